// The scheme frame: its controls, the design forces of Draw_load over a
// drawn member (read back from the recorder), the two q options, and the
// two routines no command runs.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/draw_rsu_frame.h"
#include "drawings/geometry/view.h"
#include "drawings/member_views.h"
#include "platform/core/number_text.h"
#include "tests/gui/drawings/picture_records.h"

using namespace drawings;
using picture_test::WithPen;

namespace {

// 10Б1: h 100, hw 88.6, drawn 4 hw = 354.4 long.
sectiondata::SectionRecord Beam10B1() {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    return s;
}

class SchemeFrameTest : public testing::Test {
  protected:
    SchemeFrameTest() {
        platform::SetDecimalSeparator('.');
        frame.Image1->Canvas().AttachRecorder(&rec);
        Draw3d_dvutavr(*frame.Image1, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0);
        frame.ElemLength = 6000;
        frame.SectHeight = 100;
        rec.Clear();
    }
    // The row N, My, Qz, Mz, Qy and its q.
    void Row(double N, double My, double Qz, double Mz, double Qy, double q) {
        frame.RsuLoad = {N, My, Qz, Mz, Qy, 0};
        frame.SavedQ = q;
    }
    std::vector<gui::CanvasRecord> Drawn(gui::Colour pen, gui::CanvasOp op) {
        std::vector<gui::CanvasRecord> out;
        for (const gui::CanvasRecord& r : WithPen(rec.records, pen))
            if (r.op == op) out.push_back(r);
        return out;
    }
    TDraw_RSU_Frame frame;
    gui::CanvasRecorder rec;
};

TEST_F(SchemeFrameTest, ControlsAsBuilt) {
    EXPECT_EQ(frame.Image1->ImageWidth(), 489);
    EXPECT_EQ(frame.Image1->ImageHeight(), 468);
    EXPECT_EQ(frame.Label1->text(), "Отобразить");
    EXPECT_EQ(frame.CheckListBox_Show->Items(),
              (QStringList{"Нагрузки", "Значения нагрузок", "Систему координат"}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frame.CheckListBox_Show->Checked(i));
    EXPECT_EQ(frame.CheckListBox_Show->Columns(), 2);
    EXPECT_EQ(frame.GroupBox_q_bal->title(), " РСУ c учетом распределенных нагрузок ");
    EXPECT_EQ(frame.CheckBox_Centr->text(), "В центре элемента");
    EXPECT_EQ(frame.CheckBox_Side->text(), " На краях элемента (на опорах)");
    // The preposition «в» was missing from the caption.
    EXPECT_EQ(frame.CheckBox_RealScale->text(), "Отобразить балку/стойку в реальном масштабе");
    EXPECT_FALSE(frame.CheckBox_Centr->Checked() || frame.CheckBox_Side->Checked());
    EXPECT_TRUE(frame.CheckBox_RealScale->isHidden());

    frame.SetShowList({"Нагрузки", "Значения нагрузок", "Систему координат", "Опоры", "Раскрепления",
                       "Позиции нагрузок и опор"},
                      {true, true, true, true, false, false}, 400, true);
    EXPECT_EQ(frame.CheckListBox_Show->Count(), 6);
    EXPECT_TRUE(frame.CheckListBox_Show->Checked(3));
    EXPECT_FALSE(frame.CheckListBox_Show->Checked(4));
    EXPECT_EQ(frame.CheckListBox_Show->width(), 400);
    EXPECT_FALSE(frame.CheckBox_RealScale->isHidden());
}

// The options exclude each other: checking one unchecks the other.
TEST_F(SchemeFrameTest, OptionsExcludeEachOther) {
    frame.CheckBox_Centr->OnClick = [&] { frame.CheckBox_CentrClick(); };
    frame.CheckBox_Side->OnClick = [&] { frame.CheckBox_SideClick(); };
    frame.CheckBox_Centr->SetChecked(true);
    frame.CheckBox_Side->SetChecked(true);
    EXPECT_FALSE(frame.CheckBox_Centr->Checked());
    frame.CheckBox_Centr->SetChecked(true);
    EXPECT_FALSE(frame.CheckBox_Side->Checked());
    EXPECT_TRUE(frame.CheckBox_Centr->Checked());
}

// L 6000 mm, q 10 kN/m; the typed My 60 kN*m and Qz 40 kN include q (the
// largest moment in the middle, the largest shear at the supports), as the
// check takes them: its rows are My - q L^2 / 8 with Qz, and My with
// Qz - q L / 2. "В центре элемента": My 60 and Qz 40 - 10 * 6 / 2 = 10, no
// band. " На краях элемента": My 60 - 10 * 36 / 8 = 15 and Qz 40; both
// boxes: the edge option stands. Drawing again takes nothing more off.
TEST_F(SchemeFrameTest, DistributedLoadAsMomentOrShears) {
    Row(12, 60, 40, 0, 0, 10);
    frame.CheckBox_Centr->SetChecked(true);
    frame.Draw_load();
    EXPECT_DOUBLE_EQ(frame.AddMoment, 0);
    EXPECT_DOUBLE_EQ(frame.AddShear, -30);
    EXPECT_EQ(frame.RsuLoad[5], 0);
    EXPECT_TRUE(Drawn(clPurple, gui::CanvasOp::Polyline).empty());
    EXPECT_EQ(rec.Texts().count("60"), 2);
    EXPECT_EQ(rec.Texts().count("10"), 2);
    EXPECT_EQ(rec.Texts().count("40"), 0);

    frame.CheckBox_Side->SetChecked(true);  // both boxes checked
    for (int run = 0; run < 2; ++run) {
        rec.Clear();
        frame.Draw_load();
        EXPECT_DOUBLE_EQ(frame.AddMoment, -45);
        EXPECT_DOUBLE_EQ(frame.AddShear, 0);
        EXPECT_EQ(rec.Texts().count("15"), 2);
        EXPECT_EQ(rec.Texts().count("40"), 2);
        EXPECT_EQ(rec.Texts().count("60"), 0);
    }
}

// The largest force gets the whole symbol length l = Ld / 6, the others
// (F / Fmax)^0.7 of it, both with a head of 1.1 w = 0.22 l beyond. N = 10,
// the typed Qz 35 with q 10 kN/m over 6 m: in the middle Qz 35 - 30 = 5 and
// N is the largest force; at the supports Qz 35, and (10 / 35)^0.7 = 0.41606,
// so the arrow from its point of application to its tip is
// (0.41606 + 0.22) / 1.22 = 0.5214 of what it is in the middle.
TEST_F(SchemeFrameTest, LargestForceGetsTheFullLength) {
    auto redArrowLength = [&] {
        const std::vector<gui::CanvasRecord> red = Drawn(clRed, gui::CanvasOp::Polygon);
        EXPECT_EQ(red.size(), 2u);  // far and near end
        const QPoint d = red[0].points[4] - red[0].points[0];
        return std::hypot(d.x(), d.y());
    };
    Row(10, 45, 35, 0, 0, 10);
    frame.CheckBox_Centr->SetChecked(true);
    frame.Draw_load();
    const double full = redArrowLength();
    rec.Clear();
    frame.CheckBox_Centr->SetChecked(false);
    frame.CheckBox_Side->SetChecked(true);
    frame.Draw_load();
    EXPECT_NEAR(redArrowLength() / full, 0.5214, 0.03);
}

// The forces in their colours and order, each at the far end and then at
// the near end; the moments after them with the pen and brush of their
// colour; a black pen of width 1 at the end.
TEST_F(SchemeFrameTest, ForcesInTheirColoursAndOrder) {
    Row(-10, 4, 6, -2, 3, 0);
    frame.Draw_load();
    std::vector<gui::Colour> order;
    for (const gui::CanvasRecord& r : rec.Of(gui::CanvasOp::Polygon))
        if (r.points.size() == 9) order.push_back(r.state.penColour);
    EXPECT_EQ(order, (std::vector<gui::Colour>{clRed, clRed, clGreen, clGreen, clBlue, clBlue}));
    EXPECT_EQ(Drawn(clBlue, gui::CanvasOp::Polyline).size(), 4u);   // two arcs, two shafts of My
    EXPECT_EQ(Drawn(clGreen, gui::CanvasOp::Polyline).size(), 4u);  // and of Mz
    EXPECT_EQ(rec.Texts(), (QStringList{"-10", "-10", "6", "6", "3", "3", "4", "4", "-2", "-2"}));
    EXPECT_EQ(frame.Image1->Canvas().State().penColour, clBlack);
    EXPECT_EQ(frame.Image1->Canvas().State().penWidth, 1);
    // No forces: nothing but the moments; no ratio formed.
    rec.Clear();
    Row(0, 4, 0, 0, 0, 0);
    frame.Draw_load();
    EXPECT_EQ(rec.Texts(), (QStringList{"4", "4"}));
}

// The moment values (and the q label after them) are written on the picture
// itself: the arcs leave a solid dark-blue (My) or green (Mz) brush, and a
// black value on a box of it could not be read.
TEST_F(SchemeFrameTest, MomentValuesAreReadable) {
    Row(10, 20, 5, 4, 3, 6);
    frame.Draw_load();
    const auto texts = rec.Of(gui::CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 11u);  // five forces at both ends and the q label
    for (const gui::CanvasRecord& t : texts) {
        EXPECT_EQ(t.state.brushStyle, gui::BrushStyle::Clear) << t.text.toStdString();
        EXPECT_EQ(t.state.fontColour, clBlack) << t.text.toStdString();
    }
}

// Item 0 off: the member alone; item 1 off: no numbers and no q label.
TEST_F(SchemeFrameTest, CheckListItemsGovernTheLoadsAndTheirValues) {
    Row(10, 20, 5, 0, 0, 10);
    frame.CheckListBox_Show->SetChecked(0, false);
    frame.Draw_load();
    EXPECT_TRUE(rec.records.empty());
    frame.CheckListBox_Show->SetChecked(0, true);
    frame.CheckListBox_Show->SetChecked(1, false);
    frame.Draw_load();
    EXPECT_FALSE(rec.records.empty());
    EXPECT_TRUE(rec.Texts().isEmpty());
    frame.CheckListBox_Show->SetChecked(1, true);
    rec.Clear();
    frame.Draw_load();
    EXPECT_TRUE(rec.Texts().contains("qz =10 кН/м"));
}

// The q band: its loaded face at the upper flange (0), the lower flange (1)
// or the axis (2): yc -+ h/2 apart by h / 2 * sqrt(2/3) * scale pixels; the
// band is Ld * s / 8 high, above the face with its arrows pointing down for
// q > 0, below it pointing up for q < 0.
TEST_F(SchemeFrameTest, DistributedLoadBand) {
    double s = 0, x0 = 0, y0 = 0, xc = 0, yc = 0, Ld = 0;
    GetViewScale(s, x0, y0);
    Get_view_origin(xc, yc, Ld);
    const double halfHeight = 50 * std::sqrt(2.0 / 3) * s;
    int faceY[3] = {0, 0, 0};
    for (const double q : {10.0, -4.0}) {
        for (int place = 0; place < 3; ++place) {
            SCOPED_TRACE(testing::Message() << "q " << q << " place " << place);
            rec.Clear();
            Row(0, 0, 0, 0, 0, q);
            frame.QyPlace = place;
            frame.Draw_load();
            const std::vector<gui::CanvasRecord> lines = Drawn(clPurple, gui::CanvasOp::Polyline);
            ASSERT_GE(lines.size(), 4u);
            const std::vector<QPoint>& face = lines.back().points;             // A to the far end
            const std::vector<QPoint>& edge = lines[lines.size() - 2].points;  // B to the last D
            faceY[place] = face[0].y();
            EXPECT_NEAR(std::abs(edge[0].y() - face[0].y()), Ld * s / 8, 1.5);
            EXPECT_EQ(edge[0].y() < face[0].y(), q > 0);
            // The first arrow's shaft runs from the band to the face.
            const std::vector<QPoint>& shaft = lines[0].points;
            EXPECT_EQ(shaft[1], face[0]);
            EXPECT_EQ(shaft[0].y() < shaft[1].y(), q > 0);
            for (const gui::CanvasRecord& r : lines) EXPECT_EQ(r.state.brushStyle, gui::BrushStyle::Clear);
        }
        EXPECT_NEAR(faceY[2] - faceY[0], halfHeight, 1.5);
        EXPECT_NEAR(faceY[1] - faceY[2], halfHeight, 1.5);
    }
}

// Draw_beam0: the first row of the series by kind (10Б1 for kind 0 at item
// 0), then Draw_load; SectHeight = hw + 2 t1 = 100. Another kind: no member,
// only the loads.
TEST_F(SchemeFrameTest, EarlierMemberDrawing) {
    frame.SectionKind = 0;
    frame.SeriesItem = 0;
    Row(10, 0, 0, 0, 0, 0);
    frame.Draw_beam0(true);
    EXPECT_EQ(frame.SeriesCode, sectiondata::kSeriesB);
    EXPECT_DOUBLE_EQ(frame.SectHeight, 100);
    EXPECT_EQ(rec.records[0].op, gui::CanvasOp::FillRect);
    EXPECT_EQ(rec.Of(gui::CanvasOp::Ellipse).size(), 1u);  // the tripod
    EXPECT_EQ(Drawn(clRed, gui::CanvasOp::Polygon).size(), 2u);
    double x = 0, y = 0, L = 0;
    Get_view_origin(x, y, L);
    EXPECT_NEAR(L, 354.4, 1e-9);  // 70 px margin, 4 hw

    rec.Clear();
    frame.SectionKind = 9;
    frame.Draw_beam0(false);
    EXPECT_TRUE(rec.Of(gui::CanvasOp::FillRect).empty());
    EXPECT_EQ(Drawn(clRed, gui::CanvasOp::Polygon).size(), 2u);
}

// Strokes every 3 px along (0, 0)-(10, 0), each 3 px down: at 0, 3, 6, 9.
// A step below 1 would never advance: nothing is drawn.
TEST_F(SchemeFrameTest, Hatching) {
    frame.Shtrih({0, 0, 10, 0}, 3, 0, 1);
    const std::vector<gui::CanvasRecord> strokes = rec.Of(gui::CanvasOp::Polygon);
    ASSERT_EQ(strokes.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(strokes[static_cast<std::size_t>(i)].points, (std::vector<QPoint>{{3 * i, 0}, {3 * i, 3}}));
    rec.Clear();
    frame.Shtrih({0, 0, 10, 0}, 0.5f, 0, 1);
    frame.Shtrih({0, 0, 10, 0}, std::nanf(""), 0, 1);
    EXPECT_TRUE(rec.records.empty());
}

}  // namespace
