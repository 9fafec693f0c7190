#pragma once
// A rack model frame after a new project, with the three load dialogs as the
// program creates them, strict scripted boxes, and the section that the
// scheme redraw would hand over: A = 5200 mm², I = 1e8 mm⁴, h = 200 mm,
// y0 = 100 mm, so EI = 2.06e13 N·mm². Its mass per metre is
// 5200 · 7850e-6 = 40.82 kg/m, its own weight 40.82 · 9.81e-3 = 0.4004442
// kN/m, acting down the rack: n = "-0.400", stored as -0.4 kN/m.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/rack_load_frame.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/support/scripted_message_boxes.h"

namespace loads_test {

inline sectiondata::SectionProps RackSection(double area = 5200) {
    sectiondata::SectionProps p;
    p.A = area;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    return p;
}

inline const char* const kHeightQuestion =
    "При изменении длины стойки все загружения и опоры будут удалены. Продолжить выолнение?";

class RackFrameTest : public testing::Test {
  protected:
    RackFrameTest() {
        TablZagrForm = &table;
        ZagrPlusForm = &plus;
        CombLoadForm = &combinations;
        frame.InitRack();
        frame.PutParamSect(RackSection());
    }

    // "Принять" beside the height; a model with cases asks first.
    void ApplyHeight(const QString& text) {
        frame.Edit_Length->SetText(text);
        frame.SpeedButton_ApplyClick();
    }
    void Entry(int kind) {
        frame.PageControl_Load->SetActivePage(kind == LoadFrameCore::kQLoads   ? frame.TabSheet_q
                                              : kind == LoadFrameCore::kNLoads ? frame.TabSheet_N
                                                                               : frame.TabSheet_Point);
        frame.PageControl_LoadChange();
    }
    // The page "Опоры и коэффицинты расчетных длин участков" made active as the user does.
    void RegionPage() {
        frame.PageControl_BoundCond->SetActivePage(frame.TabSheet_Constr);
        frame.PageControl_BoundCondChange();
    }
    void AddPoint(const QString& x, const QString& q, const QString& n, const QString& e = "0") {
        Entry(LoadFrameCore::kPointLoads);
        frame.Edit_X0Load->SetText(x);
        frame.Edit_Fz->SetText(q);
        frame.Edit_Fx->SetText(n);
        frame.Edit_My->SetText("0");
        frame.Edit_excentr_Load->SetText(e);
        frame.BitBtn_AddClick();
    }
    void AddQ(const QString& x1, const QString& x2, const QString& q1) {
        Entry(LoadFrameCore::kQLoads);
        frame.Edit_x0->SetText(x1);
        frame.Edit_Len->SetText(x2);
        frame.Edit_p1->SetText(q1);
        frame.Edit_p1Change();
        frame.BitBtn_AddClick();
    }
    void AddN(const QString& x1, const QString& x2, const QString& n1, const QString& e = "0") {
        Entry(LoadFrameCore::kNLoads);
        frame.Edit_x0n->SetText(x1);
        frame.Edit_Len_n->SetText(x2);
        frame.Edit_n1->SetText(n1);
        frame.Edit_n1Change();
        frame.Edit_excentr_N->SetText(e);
        frame.BitBtn_AddClick();
    }
    // "Добавить загружение" through the load case dialog.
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
    // The region table: one row per region with its top and factors, then "Принять".
    void Regions(const std::vector<QStringList>& rows) {
        RegionPage();
        while (frame.TableRegions() < static_cast<int>(rows.size())) frame.BitBtn_AddElemClick();
        while (frame.TableRegions() > static_cast<int>(rows.size())) frame.BitBtn_DelElemClick();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < 3; ++c) frame.StringGrid_koeff->SetCell(c + 1, r + 1, rows[r][c]);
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
    loads::CaseLoads Stored(int k) const { return frame.Model.CaseAt(k); }

    testing_support::ScriptedMessageBoxes boxes;
    TTablZagrForm table;
    TZagrPlusForm plus;
    TCombLoadForm combinations;
    TRackLoadFrame frame;
};

}  // namespace loads_test
