// The design-force window: its controls, the load options, the member by
// section kind, the stress diagram and the drawing into a report picture.
#include "drawings/draw_rsu_form.h"

#include <gtest/gtest.h>

#include "drawings/draw_target.h"
#include "drawings/geometry/types.h"
#include "platform/core/number_text.h"
#include "tests/gui/drawings/picture_records.h"

using namespace drawings;
using picture_test::TextAt;
using picture_test::WithPen;

namespace {

class DrawRsuFormTest : public testing::Test {
  protected:
    DrawRsuFormTest() {
        platform::SetDecimalSeparator('.');
        form.Image_DRsu->Canvas().AttachRecorder(&rec);
        form.SectionKind = 0;
        form.SeriesItem = 0;
        form.RolledSeriesBase = 11;
        form.TeeSeriesBase = 35;
        form.ElemLength = 6000;
    }
    ~DrawRsuFormTest() override { platform::SetDecimalSeparator('.'); }
    void Row(double N, double My, double Qz, double q) { form.RsuLoad = {N, My, Qz, 0, 0, q}; }
    std::vector<gui::CanvasRecord> Purple() const { return WithPen(rec.records, clPurple); }

    TDrawRSUForm form;
    gui::CanvasRecorder rec;
};

TEST_F(DrawRsuFormTest, ControlsAsBuilt) {
    EXPECT_EQ(form.Caption(), "РСУ на участке конструктивного элемента");
    EXPECT_EQ(form.objectName(), "DrawRSUForm");
    EXPECT_EQ(form.Image_DRsu->ImageWidth(), 489);
    EXPECT_EQ(form.Image_DRsu->ImageHeight(), 335);
    EXPECT_EQ(form.size(), QSize(505, 424));
    EXPECT_EQ(form.DesignHeight, 424);
    EXPECT_EQ(form.CheckBox_SignLoad->text(), "Отобразить значения нагрузок");
    EXPECT_TRUE(form.CheckBox_SignLoad->Checked());
    EXPECT_EQ(form.CheckBox_sysc->text(), "Отобразить систему координат");
    EXPECT_FALSE(form.CheckBox_sysc->Checked());
    EXPECT_EQ(form.GroupBox_q_bal->title(), " РСУ учетом распределенных нагрузок ");
    EXPECT_EQ(form.CheckBox_Centr->text(), "В центре элемента");
    EXPECT_EQ(form.CheckBox_Side->text(), " На краях элемента (на опорах)");
    EXPECT_EQ(form.BitBtn_Close->text(), "Закрыть");
    EXPECT_FALSE(form.Visible());
}

// L 6000 mm, q 10 kN/m, the row N 12, My 60, Qz 40, whose My and Qz include
// q as the check takes them. "В центре элемента": My 60 with
// Qz 40 - 10 * 6 / 2 = 10, no band; " На краях элемента" instead:
// My 60 - 10 * 36 / 8 = 15 with Qz 40. Checking one unchecks the other. The
// caller's q stays 10: drawing again (as showing the window and then the
// caller do) keeps the option's picture. Neither checked: the band with
// "qz =10 кН/м".
TEST_F(DrawRsuFormTest, LoadOptionsTurnQIntoMomentOrShear) {
    Row(12, 60, 40, 10);
    form.CheckBox_Centr->SetChecked(true);
    rec.Clear();
    form.Draw_All();
    EXPECT_DOUBLE_EQ(form.AddMoment, 0);
    EXPECT_DOUBLE_EQ(form.AddShear, -30);
    EXPECT_EQ(form.RsuLoad[5], 10);
    EXPECT_TRUE(Purple().empty());
    EXPECT_EQ(rec.Texts().count("60"), 2);
    EXPECT_EQ(rec.Texts().count("40"), 0);
    EXPECT_FALSE(form.GroupBox_q_bal->isHidden());

    form.CheckBox_Side->SetChecked(true);
    EXPECT_FALSE(form.CheckBox_Centr->Checked());
    for (int run = 0; run < 2; ++run) {
        rec.Clear();
        if (run == 0) {
            form.Show();  // its showing draws, then the caller draws
        }
        form.Draw_All();
        EXPECT_DOUBLE_EQ(form.AddShear, 0) << run;
        EXPECT_DOUBLE_EQ(form.AddMoment, -45) << run;
        EXPECT_EQ(rec.Texts().count("15"), run == 0 ? 4 : 2) << run;
        EXPECT_EQ(rec.Texts().count("40"), run == 0 ? 4 : 2) << run;
        EXPECT_TRUE(Purple().empty()) << run;
    }
    form.Close();

    form.CheckBox_Side->SetChecked(false);
    rec.Clear();
    form.Draw_All();
    EXPECT_FALSE(Purple().empty());
    EXPECT_TRUE(rec.Texts().contains("qz =10 кН/м"));

    // q = 0: the group goes, nothing is added.
    Row(10, 20, 5, 0);
    form.CheckBox_Centr->SetChecked(true);
    form.Draw_All();
    EXPECT_TRUE(form.GroupBox_q_bal->isHidden());
    EXPECT_DOUBLE_EQ(form.AddMoment, 0);
}

// q < 0 stands below the lower face with its arrows pointing up; values off
// write no label and no numbers.
TEST_F(DrawRsuFormTest, UpwardLoadBelowTheMember) {
    Row(10, 0, 0, -5);
    form.Draw_All();
    const std::vector<gui::CanvasRecord> purple = Purple();
    ASSERT_FALSE(purple.empty());
    // The first arrow's shaft runs from its tail to its head: up the picture.
    const gui::CanvasRecord& shaft = purple[0];
    EXPECT_GT(shaft.points[0].y(), shaft.points[1].y());
    EXPECT_TRUE(rec.Texts().contains("qz =-5 кН/м"));

    rec.Clear();
    form.CheckBox_SignLoad->SetChecked(false);
    EXPECT_TRUE(rec.Texts().isEmpty());
    EXPECT_FALSE(Purple().empty());
}

// The member drawn for each section kind: the first section of the series
// (the composed beam: the shown one), its series code and height. 10Б1:
// hw 88.6, t 5.7; k 1.5: the beam checked, 100 + c = 100 + RoundTo(1.5 *
// 100 / 3) - 1 = 149 (the web k times the parent's, 144.3, before: not the
// beam checked); its tee: 44.3 + 5.7 with a 10 mm
// plate; 12Б1: 117.6 with the plate. A tube is its own height hw.
TEST_F(DrawRsuFormTest, MemberBySectionKind) {
    struct Case {
        int kind, composedKind, sectionIndex, seriesCode;
        int expectedCode;
        double expectedHeight;  // < 0: the tube's hw
    };
    const Case cases[] = {
        {0, 0, 7, 0, 11, 100.0}, {2, 0, 7, 0, 11, 100.0}, {3, 0, 7, 0, 11, 149.0},
        {4, 0, 0, 0, 35, 60.0},  {4, 2, 1, 0, 11, 127.6}, {1, 0, 0, 8, 8, -1},
    };
    form.PerforK = 1.5;
    form.PerforAngle = 60;
    form.PlateT = 10;
    form.PlateB = 200;
    for (const Case& c : cases) {
        form.SectionKind = c.kind;
        form.ComposedKind = c.composedKind;
        form.SectionIndex = c.sectionIndex;
        form.SeriesCode = c.seriesCode;
        form.SectHeight = 0;
        rec.Clear();
        form.Draw_beam(true, false);
        EXPECT_EQ(form.SeriesCode, c.expectedCode) << c.kind;
        const double height = c.expectedHeight < 0 ? form.Section.hw : c.expectedHeight;
        EXPECT_NEAR(form.SectHeight, height, 1e-9) << c.kind;
        EXPECT_GT(rec.Of(gui::CanvasOp::Polygon).size(), 3u) << c.kind;
    }
    // A row outside the series: the picture is emptied, the height kept.
    form.SectionKind = 4;
    form.ComposedKind = 0;
    form.SectionIndex = 5000;
    rec.Clear();
    form.Draw_beam(true, false);
    EXPECT_EQ(picture_test::Sequence(rec.records), (QStringList{"fill", "rect"}));
}

// SigmaTop -100, SigmaBottom +100 on 489 x 335: m = 100, g = 335 / 400 =
// 0.8375 px/MPa, axis x0 = 244: the outline (244, 40), (244, 275),
// (trunc(244 + 83.75) = 327, 275), (trunc(244 - 83.75) = 160, 40); the
// dimension texts with one decimal and the comma, -100 above, 100 below.
// Both 0: the scale of 1 MPa, two zero-length dimensions "0,0".
TEST_F(DrawRsuFormTest, StressDiagram) {
    platform::SetDecimalSeparator(',');
    form.SigmaTop = -100;
    form.SigmaBottom = 100;
    form.Draw_Epur();
    EXPECT_EQ(form.Caption(), "Эпюра нормальных напряжений");
    EXPECT_TRUE(form.GroupBox_q_bal->isHidden());
    EXPECT_TRUE(form.CheckBox_SignLoad->isHidden());
    EXPECT_TRUE(form.CheckBox_sysc->isHidden());
    const auto lines = rec.Of(gui::CanvasOp::Polyline);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].points,
              (std::vector<QPoint>{{244, 40}, {244, 275}, {327, 275}, {160, 40}, {244, 40}}));
    EXPECT_EQ(TextAt(rec.records, "Нормальные напряжения (МПа)"), QPoint(10, 315));
    EXPECT_LT(TextAt(rec.records, "-100,0").y(), 40);
    EXPECT_GT(TextAt(rec.records, "100,0").y(), 275);

    rec.Clear();
    form.SigmaTop = 0;
    form.SigmaBottom = 0;
    form.Draw_Epur();
    EXPECT_EQ(rec.Texts().count("0,0"), 2);
    EXPECT_EQ(rec.Of(gui::CanvasOp::Polyline)[0].points,
              (std::vector<QPoint>{{244, 40}, {244, 275}, {244, 275}, {244, 40}, {244, 40}}));
}

// The stress command's entry: the window shown with the diagram, which its
// showing draws; the forces command's entry switches back.
TEST_F(DrawRsuFormTest, EntryPointsShowTheWindow) {
    form.ShowStresses(-50, 80);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Mode, 1);
    EXPECT_EQ(form.Caption(), "Эпюра нормальных напряжений");
    form.Mode = 0;
    Row(10, 0, 0, 0);
    form.ShowDesignForces();
    EXPECT_EQ(form.Caption(), "РСУ на участке конструктивного элемента");
    form.BitBtn_Close->Click();
    EXPECT_FALSE(form.Visible());
}

// With a report picture open the force picture goes into it at 500 x 300;
// the window's own image is not touched.
TEST_F(DrawRsuFormTest, ReportPictureTakesTheDrawing) {
    Row(10, 20, 5, 10);
    gui::CanvasRecorder report;
    {
        ReportPictureScope scope;
        scope.NewPicture();
        DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
        form.Draw_All();
    }
    EXPECT_EQ(DrawTarget().ToScreen, 1);
    EXPECT_TRUE(rec.records.empty());
    const auto rects = report.Of(gui::CanvasOp::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0].points, (std::vector<QPoint>{{0, 0}, {500, 300}}));
    const QRect extent = picture_test::Extent(report.records);
    EXPECT_TRUE(QRect(0, 0, 501, 301).contains(extent)) << extent.x() << " " << extent.y();
}

}  // namespace
