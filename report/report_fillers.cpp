#include "report/report_fillers.h"

#include <algorithm>

#include "report/placeholders.h"
#include "report/report_format.h"

namespace report {

void WriteCoefficients(ReportDocument& doc, const ReportSnapshot& s, int kind,
                       const CoefficientHook& beforeEach) {
    if (kind < 0 || kind >= checks::kElementKindCount) return;
    const std::size_t g = static_cast<std::size_t>(kind);
    const int listed = std::clamp(s.Data().CheckCount[g], 0, checks::kMaxChecksPerKind);
    int n = 0;
    for (int k = 0; k < listed; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        if (s.utilisation.perform_flags[g][ki] != 1) continue;
        ++n;
        const double factor = s.utilisation.factor[g][ki];
        if (beforeEach) beforeEach(n, factor);
        doc.ReplaceText(CoefficientText(factor), CoefficientPlaceholder(n));
    }
}

// The section's own values follow the value table of each section.
void Report_SectParam(ReportDocument&, const ReportSnapshot&) {}

void Report_CentrTension(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kCentrallyTensioned);
}

void Report_CentrCompress(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kCentrallyCompressed);
}

void Report_CompressBending(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kCompressedBent);
}

void Report_Bending(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kBending);
}

void Report_TensionBending(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kTensionBent);
}

void Report_Welds(ReportDocument&, const ReportSnapshot&) {}

}  // namespace report
