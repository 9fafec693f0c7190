// The web of a centrally compressed I-section in the report: beyond its
// limit (λ̄w > k·λ̄uw) the report says that it is supercritical and that the
// stability checks take A_d (п. 7.3.6), beside the factor λ̄w/(k·λ̄uw); a web
// within its limit adds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_fillers.h"
#include "tests/report_support/report_test_util.h"

namespace {

// The text written to %WEB_STAGE%, or "(none)".
std::string WebStage(const report::ReportSnapshot& s) {
    report_test::RecordingDocument doc;
    report::Report_CentrCompress(doc, s);
    const std::string key = "%WEB_STAGE% := ";
    std::string found = "(none)";
    for (const std::string& c : doc.calls)
        if (c.rfind(key, 0) == 0) found = c.substr(key.size());
    return found;
}

// The welded column of a slender web, 900 x 6 with flanges 2 x 300 x 14,
// C245, N -600 kN over 3 m: λ̄w = 900/6·0.034133 = 5.12 above λ̄uw of table 9
// (at most 2.3) even raised by 1.25; the 20К2 column of C255Б under N -600 kN
// (web 0.33 of its limit) within it.
TEST(WebStage, SupercriticalWebIsNamedInTheReport) {
    const report::ReportSnapshot slender = report_test::SlenderWebColumnRun();
    EXPECT_GT(slender.utilisation.factor[1][3], 5.12 / (1.25 * 2.3));
    EXPECT_EQ(WebStage(slender),
              " Стенка работает в закритической стадии (λ̄w > k·λ̄uw): в проверках устойчивости принята "
              "площадь Ad с расчетной шириной стенки по п. 7.3.6, и выполнение условия определяют эти "
              "проверки.");
    const report::ReportSnapshot stocky = report_test::ColumnRun();
    EXPECT_LT(stocky.utilisation.factor[1][3], 1.0);
    EXPECT_EQ(WebStage(stocky), "");
}

}  // namespace
