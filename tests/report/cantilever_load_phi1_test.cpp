// The report's φ1 of a cantilever's load beside a moment at its free end
// prints the ψ of table Ж.2 (СП 16.13330.2017) it came from, with α and the
// line of the table, as the rule's own line prints its ψ.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/check_records.h"
#include "platform/core/number_text.h"
#include "report/report_fillers.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/report_support/report_test_util.h"

namespace {

std::string Written(const report::ReportSnapshot& s, const std::string& name) {
    report_test::RecordingDocument doc;
    report::Report_Bending(doc, s);
    const std::string key = name + " := ";
    std::string found = "(none)";
    for (const std::string& c : doc.calls)
        if (c.rfind(key, 0) == 0) found = c.substr(key.size());
    return found;
}

// 35Б1 in С255Б, «Консоль» of 3 m, «Равномерно распределенная» at the centre
// of the section, the row My −90 kN·m, Qz 40 kN: the load explains
// |Q|·l/2 = 60 kN·m, a moment of 30 kN·m at the free end (m = 1/3). The
// load's φ1 by table Ж.2: α = 1.54·(It/Iy)·(l/h)² = 2.04 (It 139552, Iy
// 7.9154e6, h 346), ψ = 1.42·√α = 2.028, φ1,q = 2.028·(791.54/11095)·
// (346/3000)²·206000/250 = 1.586 (Ix 11095 cm⁴, Ry 250). μ_XY 2 (a column
// clamped at its foot) leaves the cantilever's free length its own 3 m: the
// line printed φ1,q alone there (its ψ recomputed over lef = 6 m).
void Prepare(driver_testing::Project& p) {
    p.SetSteel("С255Б");
    p.data->SupportScheme = 1;
    p.data->G1_Count = 0;
    p.data->G1_Load = 1;
    p.data->QyPosition = 2;
}

class CantileverLoadPhi1 : public ::testing::Test {
  protected:
    void SetUp() override { platform::SetDecimalSeparator(','); }
    void TearDown() override { platform::SetDecimalSeparator('.'); }
};

TEST_F(CantileverLoadPhi1, PrintsThePsiOfItsTable) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const double mu : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "μ " << mu);
        const report::ReportSnapshot s = report_test::RolledRun(
            project::kSectionRolledI, sectiondata::kSeriesB, "35Б1", 3000, {0, -90, 40, 0, 0}, Prepare, mu);
        const checks::PhiBResult& r = s.record.lateral_torsional;
        ASSERT_EQ(r.RuleKind, checks::PhiBResult::kEndMoment);
        EXPECT_NEAR(r.MomentShare, 1.0 / 3, 0.01);
        EXPECT_NEAR(r.LoadPhi1, 1.586, 5e-4);
        const std::string blend = Written(s, "%PHB_BLEND%");
        for (const char* piece :
             {"φ1,q = 1,586 — φ1 нагрузки по табл. Ж.2", "ψq = 2,028 по табл. Ж.2 при αq = 2,04",
              "равномерно распределенная нагрузка: ψ = 1,42·√α"})
            EXPECT_NE(blend.find(piece), std::string::npos) << piece << "\n" << blend;
    }
}

}  // namespace
