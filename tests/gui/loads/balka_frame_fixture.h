#pragma once
// A beam model frame after a new project, with the three load dialogs as
// the program creates them, strict scripted boxes, and the section that the
// scheme redraw would hand over: A = 5000 mm², I = 1e8 mm⁴, h = 200 mm,
// y0 = 100 mm. Its mass per metre is 5000 · 7850e-6 = 39.25 kg/m, its own
// weight 39.25 · 9.81e-3 = 0.3850425 kN/m, shown as "0.385".
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "loads/balka_load_frame.h"
#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/support/scripted_message_boxes.h"

namespace loads_test {

inline sectiondata::SectionProps TestSection(double area = 5000) {
    sectiondata::SectionProps p;
    p.A = area;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    return p;
}

class BalkaFrameTest : public testing::Test {
  protected:
    BalkaFrameTest() {
        TablZagrForm = &table;
        ZagrPlusForm = &plus;
        CombLoadForm = &combinations;
        frame.InitBalka();
        frame.PutParamSect(TestSection());
    }

    // "Принять" beside the length; a model with cases asks first.
    void ApplyLength(const QString& text) {
        frame.Edit_Length->SetText(text);
        frame.SpeedButton_ApplyClick();
    }
    // The entry page of a kind made active as the user does.
    void Entry(int kind) {
        frame.PageControl_Load->SetActivePage(kind == LoadFrameCore::kQLoads   ? frame.TabSheet_q
                                              : kind == LoadFrameCore::kNLoads ? frame.TabSheet_N
                                                                               : frame.TabSheet_Point);
        frame.PageControl_LoadChange();
    }
    void SupportsPage() {
        frame.PageControl_BoundCond->SetActivePage(frame.TabSheet_Constr);
        frame.PageControl_BoundCondChange();
    }
    // Fills the entry fields of a kind and presses "Добавить".
    void AddPoint(const QString& x, const QString& q, const QString& n = "0", const QString& my = "0") {
        Entry(LoadFrameCore::kPointLoads);
        frame.Edit_X0Load->SetText(x);
        frame.Edit_Fz->SetText(q);
        frame.Edit_Fx->SetText(n);
        frame.Edit_My->SetText(my);
        frame.BitBtn_AddClick();
    }
    // A q load at the place of the given index of the place list.
    void AddQ(const QString& x1, const QString& x2, const QString& q1, int place = 0,
              const QString& b = "0") {
        Entry(LoadFrameCore::kQLoads);
        frame.ComboBox_place->SetItemIndex(place);
        frame.ComboBox_placeChange();
        frame.Edit_x0->SetText(x1);
        frame.Edit_Len->SetText(x2);
        frame.Edit_p1->SetText(q1);
        frame.Edit_p1Change();
        frame.Edit_dist->SetText(b);
        frame.BitBtn_AddClick();
    }
    void AddN(const QString& x1, const QString& x2, const QString& n1) {
        Entry(LoadFrameCore::kNLoads);
        frame.Edit_x0n->SetText(x1);
        frame.Edit_Len_n->SetText(x2);
        frame.Edit_n1->SetText(n1);
        frame.Edit_n1Change();
        frame.BitBtn_AddClick();
    }
    void AddSupport(const QString& x, bool tx, bool tz, bool ry) {
        SupportsPage();
        frame.Edit_X0Constr->SetText(x);
        frame.CheckBox_Tx->SetChecked(tx);
        frame.CheckBox_Tz->SetChecked(tz);
        frame.CheckBox_Ry->SetChecked(ry);
        frame.BitBtn_AddClick();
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
    // The stored loads of case k.
    loads::CaseLoads Stored(int k) const { return frame.Model.CaseAt(k); }

    testing_support::ScriptedMessageBoxes boxes;
    TTablZagrForm table;
    TZagrPlusForm plus;
    TCombLoadForm combinations;
    TBalkaLoadFrame frame;
};

}  // namespace loads_test
