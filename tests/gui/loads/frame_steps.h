#pragma once
// The steps a user takes in a model frame's controls, for the frame tests
// and the window tests alike: the buttons are clicked, so that in the main
// window its own handlers follow the frame's (the scheme redrawn).
#include <QString>
#include <QStringList>
#include <vector>

#include "loads/load_frame_core.h"
#include "loads/rack_load_frame.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/case_dialogs.h"

namespace loads_test {

// The entry page of a kind made active as the user does.
inline void ShowEntryPage(LoadFrameCore& frame, int kind) {
    frame.PageControl_Load->SetActivePage(kind == LoadFrameCore::kQLoads   ? frame.TabSheet_q
                                          : kind == LoadFrameCore::kNLoads ? frame.TabSheet_N
                                                                           : frame.TabSheet_Point);
    frame.PageControl_LoadChange();
}

// The supports page (the rack's regions too) made active as the user does.
inline void ShowSupportsPage(LoadFrameCore& frame) {
    frame.PageControl_BoundCond->SetActivePage(frame.TabSheet_Constr);
    frame.PageControl_BoundCondChange();
}

// A q load of the rack's current case: from x1 over the length x2 (m),
// q1 (kN/m).
inline void AddQ(TRackLoadFrame& rack, const QString& x1, const QString& x2, const QString& q1) {
    ShowEntryPage(rack, LoadFrameCore::kQLoads);
    rack.Edit_x0->SetText(x1);
    rack.Edit_Len->SetText(x2);
    rack.Edit_p1->SetText(q1);
    rack.Edit_p1Change();
    rack.BitBtn_Add->Click();
}

// A point load of the rack's current case at x (m): Q and N (kN), no
// moment, eccentricity e (mm).
inline void AddPoint(TRackLoadFrame& rack, const QString& x, const QString& q, const QString& n,
                     const QString& e = "0") {
    ShowEntryPage(rack, LoadFrameCore::kPointLoads);
    rack.Edit_X0Load->SetText(x);
    rack.Edit_Fz->SetText(q);
    rack.Edit_Fx->SetText(n);
    rack.Edit_My->SetText("0");
    rack.Edit_excentr_Load->SetText(e);
    rack.BitBtn_Add->Click();
}

// The region table as typed (the supports page shown): rows added or
// deleted to one per region, each with its top, μ_XZ and μ_XY.
inline void Regions(TRackLoadFrame& rack, const std::vector<QStringList>& rows) {
    while (rack.TableRegions() < static_cast<int>(rows.size())) rack.BitBtn_AddElem->Click();
    while (rack.TableRegions() > static_cast<int>(rows.size())) rack.BitBtn_DelElem->Click();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 3; ++c) rack.StringGrid_koeff->SetCell(c + 1, r + 1, rows[r][c]);
}

// A second case of the 8 m rack through the load case dialog: long-term,
// γf 1.2 and the given ψ, q = 12.5 kN/m over the whole length and
// N = -100 kN at the top with the given eccentricity (mm).
inline void AddCaseOfQAndTopLoad(TRackLoadFrame& rack, TZagrPlusForm& plus, const QString& reduction,
                                 const QString& eccentricity) {
    AnswerCaseDialog(plus, 1, "1.2", reduction);
    rack.SpeedButton_Add->Click();
    AddQ(rack, "0", "8", "12.5");
    AddPoint(rack, "8", "0", "-100", eccentricity);
}

// A rack as a newcomer enters it, through the frame's own controls, the
// rack model chosen: its height applied (case 1 the member's own weight,
// γf 1.05), case 2 P at the top (N -100 kN, Q 10 kN, γf 1.1), case 3 q
// 2 kN/m (short-term, γf 1.4, reduction 0.5), one combination (1, 1, 0.9),
// a pin at the foot (TX, TZ), two regions typed (μ_XZ 1 / 2, μ_XY 0.7 / 1),
// not yet accepted.
inline void PinnedRackOfTopLoadAndQ(TRackLoadFrame& rack, LoadDialogs& dialogs, const QString& height,
                                    const QString& middle) {
    rack.Edit_Length->SetText(height);
    rack.SpeedButton_Apply->Click();
    AnswerCaseDialog(dialogs.plus, 0, "1.1", "1");
    rack.SpeedButton_Add->Click();
    AddPoint(rack, height, "10", "-100");
    AnswerCaseDialog(dialogs.plus, 2, "1.4", "0.5");
    rack.SpeedButton_Add->Click();
    AddQ(rack, "0", height, "2");
    AnswerCombinationDialog(dialogs.combinations, {{"1", "1", "0.9"}});
    rack.SpeedButton_CallCombin->Click();
    ShowSupportsPage(rack);
    rack.Edit_X0Constr->SetText("0");
    rack.CheckBox_Tx->SetChecked(true);
    rack.CheckBox_Tz->SetChecked(true);
    rack.CheckBox_Ry->SetChecked(false);
    rack.BitBtn_Add->Click();
    Regions(rack, {{middle, "1", "0.7"}, {height, "2", "1"}});
}

}  // namespace loads_test
