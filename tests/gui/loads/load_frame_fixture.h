#pragma once
// What the beam and rack frame fixtures share: the three load dialogs as the
// program creates them, strict scripted boxes, and the steps a user takes in
// any model frame (an entry page, the supports page, a case through the load
// case dialog, the choice of a case, combinations through their dialog).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "sectiondata/section_record.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/support/scripted_message_boxes.h"

namespace loads_test {

// The section that the scheme redraw hands over to a model frame in the tests:
// I = 1e8 mm⁴, h = 200 mm, y0 = 100 mm and the given area (mm²).
inline sectiondata::SectionProps FrameSection(double area) {
    sectiondata::SectionProps p;
    p.A = area;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    return p;
}

template <class Frame>
class LoadFrameTest : public testing::Test {
  protected:
    LoadFrameTest() {
        TablZagrForm = &table;
        ZagrPlusForm = &plus;
        CombLoadForm = &combinations;
    }

    // The entry page of a kind made active as the user does.
    void Entry(int kind) {
        frame.PageControl_Load->SetActivePage(kind == LoadFrameCore::kQLoads   ? frame.TabSheet_q
                                              : kind == LoadFrameCore::kNLoads ? frame.TabSheet_N
                                                                               : frame.TabSheet_Point);
        frame.PageControl_LoadChange();
    }
    // The supports page (the rack's regions too) made active as the user does.
    void SupportsPage() {
        frame.PageControl_BoundCond->SetActivePage(frame.TabSheet_Constr);
        frame.PageControl_BoundCondChange();
    }
    // "Добавить загружение" through the load case dialog: item of its kind
    // list, γf and reduction texts.
    void AddCase(int kind, const QString& gammaF = "1.1", const QString& reduction = "1",
                 bool selfWeight = false) {
        WhenShown([this, kind, gammaF, reduction, selfWeight] {
            plus.ComboBox_type_zagr->SetItemIndex(kind);
            plus.ComboBox_type_zagrChange();
            if (selfWeight) plus.CheckBox_Weight->SetChecked(true);
            plus.Edit_gamma_f->SetText(gammaF);
            plus.Edit_koef_low->SetText(reduction);
            plus.BitBtnDone->Click();
        });
        frame.SpeedButton_AddClick();
    }
    void ChooseCase(int index) {
        frame.ComboBox_num_zagr->SetItemIndex(index);
        frame.ComboBox_num_zagrChange();
    }
    // The combination dialog accepted with these rows of ψ.
    void SetCombinations(const std::vector<QStringList>& rows) {
        WhenShown([this, rows] {
            gui::StringGrid& g = *combinations.StringGrid_Combin;
            g.SetRowCount(static_cast<int>(rows.size()) + 1);
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                for (int c = 0; c < rows[r].size(); ++c) g.SetCell(c + 1, r + 1, rows[r][c]);
            combinations.BitBtn_Apply->Click();
        });
        frame.SpeedButton_CallCombinClick();
    }
    // The stored loads of case k.
    loads::CaseLoads Stored(int k) const { return frame.Model.CaseAt(k); }

    testing_support::ScriptedMessageBoxes boxes;
    TTablZagrForm table;
    TZagrPlusForm plus;
    TCombLoadForm combinations;
    Frame frame;
};

}  // namespace loads_test
