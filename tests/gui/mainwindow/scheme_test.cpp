// The scheme beside the pages: the member of the shown section drawn after
// the first showing and after every change, with the forces of the shown
// design-force row, read back from the picture (pixels where the geometry
// puts a face) and from the canvas recorder.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "drawings/draw_rsu_frame.h"
#include "drawings/geometry/types.h"
#include "drawings/member_views.h"
#include "loads/load_frame_core.h"
#include "tests/gui/drawings/picture_records.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/scheme_redraws.h"

namespace {

using run_test::kErrorBox;

class SchemeTest : public run_test::RunWindowTest {
  protected:
    SchemeTest() { frame().Image1->Canvas().AttachRecorder(&rec); }
    ~SchemeTest() override { frame().Image1->Canvas().AttachRecorder(nullptr); }
    TDraw_RSU_Frame& frame() { return *w.Draw_RSU_Frame1; }
    gui::Image& image() { return *frame().Image1; }
    int CountOf(gui::Colour c) {
        int n = 0;
        const QImage& p = image().Picture();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += gui::FromQColor(p.pixelColor(x, y)) == c;
        return n;
    }
    // The first label of the tripod: "X" in the oblique view, "Y" when it
    // is turned for the rack.
    QString FirstAxisLabel() {
        const QStringList t = rec.Texts();
        for (const QString& s : t)
            if (s == "X" || s == "Y") return s;
        return {};
    }
    double DrawnLength() {
        double x = 0, y = 0, L = 0;
        drawings::Get_view_origin(x, y, L);
        return L;
    }
    // The member's extent relative to the room beside the margin: 1 when the
    // larger extent fills W - margin or H - margin.
    double FillOf(int margin) {
        std::vector<gui::CanvasRecord> member;
        for (const gui::CanvasRecord& r : rec.records)
            if (r.state.penColour == drawings::clBlack && r.op != gui::CanvasOp::Rectangle)
                member.push_back(r);
        int x1 = 1 << 20, y1 = 1 << 20, x2 = -(1 << 20), y2 = -(1 << 20);
        for (const gui::CanvasRecord& r : member) {
            if (r.op != gui::CanvasOp::Polygon && r.op != gui::CanvasOp::Polyline) continue;
            if (r.points.size() == 3 || r.points.size() == 4) continue;  // the tripod's arrows
            for (const QPoint& p : r.points) {
                x1 = std::min(x1, p.x()), x2 = std::max(x2, p.x());
                y1 = std::min(y1, p.y()), y2 = std::max(y2, p.y());
            }
        }
        return std::max((x2 - x1) / (489.0 - margin), (y2 - y1) / (468.0 - margin));
    }
    gui::CanvasRecorder rec;
};

// 10Б1 (b1 55, h 100, tf 5.7, hw 88.6) drawn 4 hw = 354.4 long in view 3:
// x' = (x - z) / sqrt2, y' = (x + z) / sqrt6 + y sqrt(2/3). x' runs from
// -L / sqrt2 to b1 / sqrt2, y' from 0 to (b1 + L) / sqrt6 + h sqrt(2/3);
// the width governs: k = ((b1 + L) / sqrt2) / (489 - 60). A pixel is
// (x' / k - x0, y' / k - y0), the box centred: x0 = (x'min + x'max) / 2k -
// 244.5, y0 = (y'min + y'max) / 2k - 234.
QPoint Pixel10B1(double x, double y, double z) {
    const double b1 = 55, h = 100, L = 354.4;
    const double r2 = std::sqrt(2.0), r6 = std::sqrt(6.0), r23 = std::sqrt(2.0 / 3);
    const double k = ((b1 + L) / r2) / 429;
    const double x0 = (-L / r2 + b1 / r2) / (2 * k) - 244.5;
    const double y0 = ((b1 + L) / r6 + h * r23) / (2 * k) - 234;
    const double xp = (x - z) / r2, yp = (x + z) / r6 + y * r23;
    return {static_cast<int>(xp / k - x0), static_cast<int>(yp / k - y0)};
}

// After the first showing: 10Б1 on white in a black frame; the cap at the
// far end (drawn last) in the scroll-bar grey over flange 1 and flange 2;
// the grey edge of flange 2 at x = b1 halfway along. No row: no forces.
TEST_F(SchemeTest, FirstShowingDrawsTheFirstRolledBeam) {
    EXPECT_EQ(frame().Section.hw, 88.6);
    EXPECT_DOUBLE_EQ(frame().SectHeight, 100);
    EXPECT_EQ(frame().SeriesCode, 11);
    for (const QPoint p : {QPoint(0, 0), QPoint(488, 0), QPoint(0, 467), QPoint(488, 467), QPoint(244, 0)})
        EXPECT_EQ(image().PixelAt(p.x(), p.y()), drawings::clBlack) << p.x() << "," << p.y();
    EXPECT_EQ(image().PixelAt(5, 5), drawings::clWhite);
    EXPECT_EQ(image().PixelAt(480, 460), drawings::clWhite);
    const QPoint flange1 = Pixel10B1(27.5, 2.85, 354.4), flange2 = Pixel10B1(27.5, 97.15, 354.4);
    EXPECT_EQ(image().PixelAt(flange1.x(), flange1.y()), drawings::clScrollBar);
    EXPECT_EQ(image().PixelAt(flange2.x(), flange2.y()), drawings::clScrollBar);
    const QPoint edge = Pixel10B1(55, 97.15, 177.2);
    EXPECT_EQ(image().PixelAt(edge.x(), edge.y()), drawings::clMedGray);
    EXPECT_GT(CountOf(drawings::clMedGray), 500);
    EXPECT_EQ(CountOf(drawings::clRed), 0);
    EXPECT_FALSE(frame().GroupBox_q_bal->isVisibleTo(&frame()));
}

// A row with N and My chosen in the table: red arrows of N and blue arcs of
// My at both ends; qz 0 keeps the options hidden; the frame takes the
// element's length.
TEST_F(SchemeTest, ChosenRowAddsItsForces) {
    TypeMember("6", {{"-100", "25", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "4"}});
    w.StringGrid_RSUSelectCell(1, 1);
    EXPECT_EQ(frame().RsuLoad[0], -100);
    EXPECT_EQ(frame().RsuLoad[1], 25);
    EXPECT_EQ(frame().ElemLength, 6000);
    EXPECT_GT(CountOf(drawings::clRed), 50);
    EXPECT_GT(CountOf(drawings::clBlue), 50);
    EXPECT_FALSE(frame().GroupBox_q_bal->isVisibleTo(&frame()));
    EXPECT_TRUE(rec.Texts().contains("-100"));
    // The second row carries only q: the options show, the band is purple.
    w.StringGrid_RSUSelectCell(1, 2);
    EXPECT_TRUE(frame().GroupBox_q_bal->isVisibleTo(&frame()));
    EXPECT_EQ(frame().SavedQ, 4);
    EXPECT_EQ(CountOf(drawings::clRed), 0);
    EXPECT_GT(CountOf(drawings::clPurple), 20);
}

struct KindCase {
    const char* what;
    int kind;
    int source;
    QString axis;   // first tripod label: X view 3, Y view 7
    int margin;     // the member fills the room beside it
    double height;  // SectHeight
    double length;  // drawn length, mm
    bool forces;    // the typed row is drawn
};

// 10Б1 h 100 (hw 88.6); perforated with k 1.5 at 60°: the beam checked, h =
// 100 + c = 100 + RoundTo(1.5 * 100 / 3) - 1 = 149 (the picture drew the web
// k times the parent's, 144.3, before: not the beam checked); e = 50, a =
// RoundTo(50 / tan 60°) = 29,
// b = RoundTo(57.74) + 2 = 60, drawn 4 * 29 + 5 * 60 = 416 long;
// the square tube 40 x 40 x 2: h 40, 160 long; the welded 500 x 8 with
// flanges 300 x 20: h 540, 2000 long; 10Б1 with a plate 10 x 80 below:
// h 110, 354.4 long.
const KindCase kKinds[] = {
    {"rolled, typed", 0, 0, "X", 60, 100, 354.4, true},
    {"rolled, rack model", 0, 2, "Y", 60, 100, 354.4, false},
    {"rolled, beam model", 0, 1, "X", 60, 100, 354.4, false},
    {"square tube", 1, 0, "X", 70, 40, 160, true},
    {"welded, beam model", 2, 1, "X", 70, 540, 2000, false},
    {"perforated", 3, 0, "X", 60, 149, 416, true},
    {"I-beam with a plate", 4, 0, "X", 60, 110, 354.4, true},
};

TEST_F(SchemeTest, ViewMarginHeightAndLoadsBySectionKindAndSource) {
    TypeMember("6", {{"-100", "0", "0", "0", "0", "0"}});
    w.StringGrid_RSUSelectCell(1, 1);
    project::SelectProfData& d = *w.ProfData;
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.what);
        d.SectionKind = c.kind;
        d.RsuSource = c.source;
        d.SeriesItem = 0;
        d.DvutavrBase = 11;
        d.Series = c.kind == 1 ? 8 : 11;
        w.State.TubeShape = 2;
        d.ComposedKind = 2;
        d.PlateThickness = 10;
        d.PlateWidth = 80;
        w.ComboBox_attit->SetText("1.5");
        w.Edit_alfa->SetText("60");
        rec.Clear();
        w.Draw_prof_ax(0);
        EXPECT_EQ(FirstAxisLabel(), c.axis);
        EXPECT_NEAR(FillOf(c.margin), 1.0, 0.004);
        EXPECT_NEAR(frame().SectHeight, c.height, 1e-9);
        EXPECT_NEAR(DrawnLength(), c.length, 1e-9);
        const bool red = std::any_of(rec.records.begin(), rec.records.end(), [](const gui::CanvasRecord& r) {
            return r.state.penColour == drawings::clRed;
        });
        EXPECT_EQ(red, c.forces);
    }
}

// The real-scale box: the beam model's length with the beam model, the rack
// model's height otherwise (also with typed forces, while the box is
// hidden); a height of 0 falls back to four times the web. The redraw
// takes both from the models' frames.
TEST_F(SchemeTest, RealLengthFromTheModels) {
    w.BalkaLoadFrame1->Model.L = 6;
    // The rack's frame, once it stands on its page, else the field itself.
    LoadFrameCore* rack = dynamic_cast<LoadFrameCore*>(w.RackLoadFrame1);
    const auto rackHeight = [&](double h) {
        if (rack)
            rack->Model.L = h;
        else
            frame().RackHeight = h;
    };
    rackHeight(3);
    frame().CheckBox_RealScale->SetChecked(true);  // redraws
    EXPECT_EQ(DrawnLength(), 3000);
    w.ProfData->RsuSource = 1;
    w.Draw_prof_ax(0);
    EXPECT_EQ(DrawnLength(), 6000);
    EXPECT_EQ(frame().BeamLength, 6);
    w.ProfData->RsuSource = 2;
    rackHeight(0);
    w.Draw_prof_ax(0);
    EXPECT_NEAR(DrawnLength(), 354.4, 1e-9);
    frame().CheckBox_RealScale->SetChecked(false);
    rackHeight(3);
    w.Draw_prof_ax(0);
    EXPECT_NEAR(DrawnLength(), 354.4, 1e-9);
}

// A row outside the series: the picture is emptied to its white framed
// field. A refused perforation input: its box, and the picture stays.
TEST_F(SchemeTest, FailedLookUpEmptiesARefusedInputKeeps) {
    EXPECT_GT(CountOf(drawings::clMedGray), 500);
    rec.Clear();
    w.Draw_prof_ax(999);
    EXPECT_EQ(picture_test::Sequence(rec.records), (QStringList{"fill", "rect"}));
    EXPECT_EQ(CountOf(drawings::clMedGray), 0);
    EXPECT_EQ(image().PixelAt(0, 0), drawings::clBlack);
    EXPECT_EQ(image().PixelAt(200, 200), drawings::clWhite);

    // A welded section without plates has nothing to draw (and no
    // properties to fail on).
    w.Draw_prof_ax(0);
    w.ProfData->SectionKind = 2;
    w.WeldedSection.hw = 0;
    rec.Clear();
    w.Draw_prof_ax(-1);
    EXPECT_EQ(picture_test::Sequence(rec.records), (QStringList{"fill", "rect"}));

    w.ProfData->SectionKind = 0;
    w.Draw_prof_ax(0);
    w.ProfData->SectionKind = 3;
    const QImage before = image().Picture().copy();
    rec.Clear();
    w.Edit_alfa->SetText("39.99");
    boxes.Expect("Заданное значение (39.99) выходит за рамки допустимого диапазона (40.00 : 70.00)",
                 "Поле \"Угол  α, град\"", kErrorBox);
    w.Draw_prof_ax(0);
    w.Edit_alfa->SetText("40");
    w.ComboBox_attit->SetText("0");
    // k keeps to its range 1.1..1.7 (any positive k before).
    boxes.Expect("Заданное значение (0) выходит за рамки допустимого диапазона (1.10 : 1.70)",
                 "Поле \"Степень развития профиля\"", kErrorBox);
    w.Draw_prof_ax(0);
    boxes.VerifyAllShown();
    EXPECT_TRUE(rec.records.empty());
    EXPECT_EQ(image().Picture(), before);
    // 40 and 70 degrees are accepted.
    w.ComboBox_attit->SetText("1.5");
    for (const char* angle : {"40", "70"}) {
        w.Edit_alfa->SetText(angle);
        rec.Clear();
        w.Draw_prof_ax(0);
        EXPECT_FALSE(rec.records.empty()) << angle;
    }
}

// A perforated 10Б1 (h 100, hw 88.6, tf 5.7, tw 4.1; catalogue A 1032 mm²,
// Ix 1 710 100 mm⁴, half-section S 19 700 mm³) with k 1.5 at 60° redraws
// with no box, though hw·k = 132.9 exceeds the parent's web: the models take
// the section the check forms, cut a = RoundTo(1.5·100/3) - 1 = 49 deep and
// re-welded that much higher. By hand, the strip tw·a leaves the middle and
// each tee (A/2 - tw·a/2 = 415.55, static moment S - tw·a²/8 = 18 469.49
// about the parent's axis) moves a/2 out:
//   A = 1032 - 49·4.1 = 831.1;  H = 100 + 49 = 149, centroid at 74.5;
//   Ix = 1 710 100 - 4.1·49³/12 + 2·49·18 469.49 + 415.55·49²/2
//      = 3 978 780.8.
// The picture draws that section too: 149 high (not the web k times the
// parent's, 132.9 + 2·5.7 = 144.3, as it did before). The web is cut and
// welded again, none of it removed: a metre of the member weighs a metre of
// its parent, 1032·7850e-6 = 8.1012 kg/m (the cut section's 831.1 mm² once
// stood for it, a fifth of the models' self-weight lost).
TEST_F(SchemeTest, PerforatedBeamHandsTheCutSectionToTheModels) {
    project::SelectProfData& d = *w.ProfData;
    d.SectionKind = 3;
    d.SeriesItem = 0;
    d.DvutavrBase = 11;
    w.ComboBox_attit->SetText("1.5");
    w.Edit_alfa->SetText("60");
    rec.Clear();
    w.Draw_prof_ax(0);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(scheme_test_support::WholeClears(rec, image()), 1);
    EXPECT_GT(CountOf(drawings::clMedGray), 500);
    EXPECT_NEAR(frame().SectHeight, 149, 1e-9);
    std::vector<const loads::LoadModel*> models{&w.BalkaLoadFrame1->Model};
    if (auto* rack = dynamic_cast<LoadFrameCore*>(w.RackLoadFrame1)) models.push_back(&rack->Model);
    for (const loads::LoadModel* m : models) {
        EXPECT_NEAR(m->Section.A, 831.1, 1e-9);
        EXPECT_NEAR(m->Section.H, 149, 1e-9);
        EXPECT_NEAR(m->Section.Y0, 74.5, 1e-9);
        EXPECT_NEAR(m->Section.I, 3978780.8, 0.1);
        EXPECT_NEAR(m->Section.MassPerMetre, 8.1012, 1e-9);
        EXPECT_NEAR(m->Section.EA, 831.1 * 206000, 1e-3);
    }
}

// The row My 60 kN*m, Qz 40 kN with qz 10 kN/m on an element of 6 m: the
// check takes My and Qz as the extremes with qz included, in two rows,
// 60 - 10 * 6^2 / 8 = 15 kN*m with 40 kN at the supports and 60 kN*m with
// 40 - 10 * 6 / 2 = 10 kN in the middle. The scheme's options label exactly
// these values.
TEST_F(SchemeTest, TheOptionsShowTheRowsTheCheckTakes) {
    TypeMember("6", {{"12", "60", "40", "0", "0", "10"}});
    w.StringGrid_RSUSelectCell(1, 1);
    struct Option {
        gui::CheckBox* box;
        const char* moment;
        const char* shear;
        const char* absent;
    };
    for (const Option& o : {Option{frame().CheckBox_Side, "15", "40", "60"},
                            Option{frame().CheckBox_Centr, "60", "10", "40"}}) {
        rec.Clear();
        o.box->SetChecked(true);
        const QStringList texts = rec.Texts();
        EXPECT_TRUE(texts.contains(o.moment)) << o.moment;
        EXPECT_TRUE(texts.contains(o.shear)) << o.shear;
        EXPECT_EQ(texts.count(o.absent), 0) << o.absent;
    }
    // The table's hint says the convention.
    const QString hint = w.StringGrid_RSU->toolTip();
    for (const char* part : {"включают qz", "My − qz·L²/8 с Qz", "My с Qz − qz·L/2"})
        EXPECT_TRUE(hint.contains(QString::fromUtf8(part))) << part;
}

// The frame's controls redraw the scheme: a click on "Систему координат"
// takes the tripod away; an option box first makes the other one give way;
// the hook of the check list's entries reaches the frame.
TEST_F(SchemeTest, FrameControlsRedraw) {
    rec.Clear();
    const auto redraws = [&] { return scheme_test_support::WholeClears(rec, *frame().Image1); };
    frame().CheckListBox_Show->ItemBox(2)->click();
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(rec.records.empty());
    EXPECT_TRUE(rec.Of(gui::CanvasOp::Ellipse).empty());
    EXPECT_FALSE(rec.Texts().contains("X"));

    frame().CheckBox_Centr->SetChecked(true);
    EXPECT_EQ(redraws(), 2);
    frame().CheckBox_Side->SetChecked(true);  // Centr gives way: one redraw each
    EXPECT_FALSE(frame().CheckBox_Centr->Checked());
    EXPECT_EQ(redraws(), 4);
    frame().CheckBox_RealScale->SetChecked(true);
    EXPECT_EQ(redraws(), 5);

    ASSERT_TRUE(w.Hooks.SchemeShowList);
    w.Hooks.SchemeShowList({"РСУ", "Значения нагрузок", "Систему координат"}, {true, true, true}, 250, false);
    EXPECT_EQ(frame().CheckListBox_Show->Items()[0], "РСУ");
    EXPECT_TRUE(frame().CheckListBox_Show->Checked(2));
    EXPECT_TRUE(frame().CheckBox_RealScale->isHidden());
}

}  // namespace
