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
#include "tests/gui/loads/load_frame_fixture.h"

namespace loads_test {

inline sectiondata::SectionProps TestSection(double area = 5000) {
    return FrameSection(area);
}

class BalkaFrameTest : public LoadFrameTest<TBalkaLoadFrame> {
  protected:
    BalkaFrameTest() {
        frame.InitBalka();
        frame.PutParamSect(TestSection());
    }

    // "Принять" beside the length; a model with cases asks first.
    void ApplyLength(const QString& text) {
        frame.Edit_Length->SetText(text);
        frame.SpeedButton_ApplyClick();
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
};

}  // namespace loads_test
