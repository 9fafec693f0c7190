#pragma once
// The Word report of the last check or selection: the main template filled
// step by step with the version, the member picture, the load model, the
// section parameters, one section per result page shown, the settings, the
// element and design-force tables and a picture per design-force row.
#include <string>

#include "report/report_document.h"
#include "report/report_pictures.h"
#include "report/report_snapshot.h"

namespace report {

// A failure of the document layer, of a picture or of writing (a box has
// named it; no file is written).
inline constexpr int kOutReportFailed = -1;

// The steps on any document: 0 when complete; the main template's box
// result (above 0) when it could not be made, and nothing else is done.
// Every registry name the document still holds at the end becomes " ".
int WriteReport(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures);
// The same steps without that last clean-up.
int WriteReportSteps(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures);

// The report of the snapshot from the templates in `templateFolder`, saved
// as `outputPath` (through a file beside it). 0 when written; otherwise a
// box has said why, nothing is written, and the result is the template box's
// button or kOutReportFailed.
int OutReport(const ReportSnapshot& s, ReportPictures& pictures, const std::string& templateFolder,
              const std::string& outputPath);

}  // namespace report
