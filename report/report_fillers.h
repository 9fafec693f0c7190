#pragma once
// The section fillers: each writes the placeholders of its section from the
// snapshot of the run. The check sections share the rule of their
// coefficient slots.
#include <functional>

#include "report/report_document.h"
#include "report/report_snapshot.h"

namespace report {

// Called with n and the factor of the n-th performed check just before its
// slot is written: a section adds what it writes for a particular check
// here (a sub-document whose slots are then filled as well).
using CoefficientHook = std::function<void(int n, double factor)>;

// The coefficient slots of element kind `kind`: n counts the performed
// checks of the kind's list (in list order, up to the number of checks
// listed), and the n-th gets its factor in fixed 2, or "-" when it was not
// computed. `afterEach` follows each slot.
void WriteCoefficients(ReportDocument& doc, const ReportSnapshot& s, int kind,
                       const CoefficientHook& beforeEach = {}, const CoefficientHook& afterEach = {});

void Report_SectParam(ReportDocument& doc, const ReportSnapshot& s);
void Report_CentrTension(ReportDocument& doc, const ReportSnapshot& s);
void Report_CentrCompress(ReportDocument& doc, const ReportSnapshot& s);
void Report_CompressBending(ReportDocument& doc, const ReportSnapshot& s);
void Report_Bending(ReportDocument& doc, const ReportSnapshot& s);
void Report_TensionBending(ReportDocument& doc, const ReportSnapshot& s);
void Report_Welds(ReportDocument& doc, const ReportSnapshot& s);

}  // namespace report
