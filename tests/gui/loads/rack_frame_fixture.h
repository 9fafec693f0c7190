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

#include "loads/rack_load_frame.h"
#include "tests/gui/loads/load_frame_fixture.h"

namespace loads_test {

inline sectiondata::SectionProps RackSection(double area = 5200) {
    return FrameSection(area);
}

// The question of a new height («выполнение»: the question read «выолнение», a typo).
inline const char* const kHeightQuestion =
    "При изменении длины стойки все загружения и опоры будут удалены. Продолжить выполнение?";

class RackFrameTest : public LoadFrameTest<TRackLoadFrame> {
  protected:
    RackFrameTest() {
        frame.InitRack();
        frame.PutParamSect(RackSection());
    }

    // "Принять" beside the height; a model with cases asks first.
    void ApplyHeight(const QString& text) {
        frame.Edit_Length->SetText(text);
        frame.SpeedButton_ApplyClick();
    }
    void AddPoint(const QString& x, const QString& q, const QString& n, const QString& e = "0") {
        loads_test::AddPoint(frame, x, q, n, e);
    }
    void AddQ(const QString& x1, const QString& x2, const QString& q1) {
        loads_test::AddQ(frame, x1, x2, q1);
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
    // The region table on the supports page: one row per region with its top
    // and factors.
    void Regions(const std::vector<QStringList>& rows) {
        SupportsPage();
        loads_test::Regions(frame, rows);
    }
};

}  // namespace loads_test
