#pragma once
// The report's pictures drawn by the window: the member and the load cases
// in the scheme, each design-force row in the design-force window, each
// into a new report picture rendered to PNG.
#include <memory>

#include "project/select_prof_data.h"
#include "report/report_pictures.h"
#include "report/report_snapshot.h"

class TSelectProfilSectForm;
class TDrawRSUForm;

namespace mainwindow {

// The section fields of the design-force window from the project: the kind,
// the series, the perforation, the plate and the shown row, Mode 0.
void WriteDesignForceSection(TDrawRSUForm& form, const project::SelectProfData& d, int shownItem);

// For one report. While it lives the drawing target is the report's picture
// and the scheme takes the run's perforation values; destroyed (however the
// report ends), it turns the target back to the screen and restores the
// scheme's three check-list items, the model's current case and the
// design-force window's fields.
std::unique_ptr<report::ReportPictures> MakeReportPictures(TSelectProfilSectForm& window, TDrawRSUForm& form,
                                                           const report::ReportSnapshot& snapshot);

}  // namespace mainwindow
