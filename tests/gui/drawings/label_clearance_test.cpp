// Values clear of the symbols: in the scheme of the typed forces, the
// design-force window and the load cases of the beam and rack models, every
// value's box (the recorder's text box) meets no arrow, arc, band or support
// line of the loads, with a pixel between, and keeps 2 px from every other
// value's box (closer, the moment's "10" beside the torque's "5" read
// "105"), and none of the member's own lines. Lines are sampled every
// quarter pixel, a wide pen taken with the pixels beside its line.
#include <gtest/gtest.h>

#include <QFile>
#include <QPolygon>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "drawings/draw_rsu_form.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/draw_target.h"
#include "drawings/fitted_picture.h"
#include "drawings/geometry/types.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"
#include "sectiondata/standart_profil.h"
#include "tests/gui/drawings/picture_records.h"

using namespace drawings;

namespace {

constexpr double kRestrained = 1e30;

bool IsLoadColour(gui::Colour c) {
    return c == clRed || c == clGreen || c == clBlue || c == clPurple || c == clFuchsia;
}

// Every text against every load symbol and every other text; `what` names
// the picture in the failures. Gives the number of texts looked at.
int ExpectValuesClear(const std::vector<gui::CanvasRecord>& records, const std::string& what) {
    std::vector<gui::CanvasRecord> texts, shapes;
    for (const gui::CanvasRecord& r : records) {
        if (r.op == gui::CanvasOp::TextOut) texts.push_back(r);
        if ((r.op == gui::CanvasOp::Polyline || r.op == gui::CanvasOp::Polygon ||
             r.op == gui::CanvasOp::Ellipse || r.op == gui::CanvasOp::Arc) &&
            IsLoadColour(r.state.penColour))
            shapes.push_back(r);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QRect box = gui::TextBox(texts[i]);
        const QRect clear = box.adjusted(-1, -1, 1, 1);
        const std::string name = what + ": «" + texts[i].text.toStdString() + "»";
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(box.adjusted(-2, -2, 2, 2).intersects(gui::TextBox(texts[j])))
                << name << " over «" << texts[j].text.toStdString() << "»";
        for (const gui::CanvasRecord& s : shapes) {
            const std::vector<QPoint>& p = s.points;
            bool touches = false;
            if (s.op == gui::CanvasOp::Ellipse || s.op == gui::CanvasOp::Arc) {
                touches = QRect(p[0], p[1]).normalized().intersects(clear);
            } else {
                for (std::size_t k = 0; k + 1 < p.size(); ++k)
                    touches = touches || picture_test::LineTouches(p[k], p[k + 1], s.state.penWidth, clear);
                if (s.op == gui::CanvasOp::Polygon && p.size() > 2)
                    touches = touches ||
                              picture_test::LineTouches(p.back(), p.front(), s.state.penWidth, clear) ||
                              QPolygon(QList<QPoint>(p.begin(), p.end()))
                                  .containsPoint(clear.center(), Qt::OddEvenFill);
            }
            EXPECT_FALSE(touches) << name << " at " << box.x() << "," << box.y() << " " << box.width() << "x"
                                  << box.height() << " meets a symbol of pen " << std::hex
                                  << s.state.penColour << std::dec << " from " << p.front().x() << ","
                                  << p.front().y();
        }
    }
    return static_cast<int>(texts.size());
}

// With VORNIK_PICTURES set, the picture is also written there as PNG to be
// looked at.
void Keep(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("VORNIK_PICTURES")) image.save(QString(dir) + "/" + name + ".png");
}
void Keep(const QByteArray& png, const char* name) {
    if (const char* dir = std::getenv("VORNIK_PICTURES")) {
        QFile f(QString(dir) + "/" + name + ".png");
        if (f.open(QIODevice::WriteOnly)) f.write(png);
    }
}

sectiondata::SectionRecord Beam10B1() {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromRow(s, 0), 0);
    return s;
}

// The records without the tripod's axis names: they belong to the member's
// view, drawn before the loads, and are no values to be placed.
std::vector<gui::CanvasRecord> WithoutAxisNames(const std::vector<gui::CanvasRecord>& records) {
    std::vector<gui::CanvasRecord> out;
    for (const gui::CanvasRecord& r : records)
        if (r.op != gui::CanvasOp::TextOut || (r.text != "X" && r.text != "Y" && r.text != "Z"))
            out.push_back(r);
    return out;
}

class LabelClearanceTest : public testing::Test {
  protected:
    LabelClearanceTest() { platform::SetDecimalSeparator('.'); }
};

// The scheme of the typed forces (10Б1, 6 m): a tension N +50 alone (its
// value was written under its own arrowhead), and with My 60, Qz 40, Qy 10,
// Mz 5 and q 10 kN/m (the moment arcs crossed the band's label).
TEST_F(LabelClearanceTest, SchemeOfTheTypedForces) {
    struct Case {
        const char* name;
        std::array<double, 6> load;  // N, My, Qz, Mz, Qy, -
        double q;
    };
    for (const Case& c :
         {Case{"scheme_tension", {50, 0, 0, 0, 0, 0}, 0}, Case{"scheme_all", {50, 60, 40, 5, 10, 0}, 10},
          Case{"scheme_moment_and_q", {0, 60, 0, 0, 0, 0}, 10}}) {
        TDraw_RSU_Frame frame;
        gui::CanvasRecorder rec;
        frame.Image1->Canvas().AttachRecorder(&rec);
        ClearTargetPicture(*frame.Image1);
        Draw3d_dvutavr(*frame.Image1, Beam10B1(), 3, 4.0f, 60, false, false, 0, 0, 0);
        frame.ElemLength = 6000;
        frame.SectHeight = 100;
        frame.RsuLoad = c.load;
        frame.SavedQ = c.q;
        rec.Clear();
        frame.Draw_load();
        EXPECT_GE(ExpectValuesClear(rec.records, c.name), 2);
        EXPECT_EQ(rec.Texts().count("50"), c.load[0] != 0 ? 2 : 0) << c.name;
        Keep(frame.Image1->Picture(), c.name);
    }
}

// The design-force window: My 60 kN*m with the self-weight band of 10 kN/m
// (the band's arrows showed through its label, an arc crossed it), and the
// whole row.
TEST_F(LabelClearanceTest, DesignForceWindow) {
    for (const auto& [name, load] : {std::pair{"window_moment_q", std::array<double, 6>{0, 60, 0, 0, 0, 10}},
                                     std::pair{"window_all", std::array<double, 6>{50, 60, 40, 5, 10, 10}}}) {
        TDrawRSUForm form;
        gui::CanvasRecorder rec;
        form.Image_DRsu->Canvas().AttachRecorder(&rec);
        form.SectionKind = 0;
        form.SeriesItem = 0;
        form.RolledSeriesBase = 11;
        form.TeeSeriesBase = 35;
        form.ElemLength = 6000;
        form.RsuLoad = load;
        form.Draw_All();
        EXPECT_TRUE(rec.Texts().contains("qz =10 кН/м")) << name;
        EXPECT_GE(ExpectValuesClear(rec.records, name), 3);
        picture_test::ExpectValuesClearOfTheMember(WithoutAxisNames(rec.records), name);
        Keep(form.Image_DRsu->Picture(), name);
    }
}

// A load case of a 6 m model of 10Б1: the rack (fixed at the foot) or the
// simply supported beam, with its q bands, n bands and point loads.
struct LoadCase {
    const char* name;
    bool rack;
    std::vector<loads::LinearRange> q, n;
    std::vector<loads::PointLoad> p;
};

// Each case drawn as the model frame draws it, on the screen and in the
// report: at least two values, clear of the loads and of each other. With
// `axes` the coordinate system and the member's tripod are shown, and the
// values are also clear of the member's own lines (at least two of them;
// the tripod's axis names are no values).
void ExpectLoadCasesClear(const std::vector<LoadCase>& cases, bool axes) {
    const sectiondata::SectionRecord s = Beam10B1();
    using loads::SupportRecord;
    const std::vector<SupportRecord> beamSupports = {{0, kRestrained, kRestrained, 0},
                                                     {6, 0, kRestrained, 0}};
    const std::vector<SupportRecord> foot = {{0, kRestrained, kRestrained, kRestrained}};
    const auto expectClear = [axes](const std::vector<gui::CanvasRecord>& records, const std::string& what) {
        if (!axes) {
            EXPECT_GE(ExpectValuesClear(records, what), 2);
            return;
        }
        const auto values = WithoutAxisNames(records);
        EXPECT_GE(picture_test::ExpectValuesClearOfTheMember(values, what), 2);
        ExpectValuesClear(values, what);
    };
    for (const LoadCase& c : cases) {
        TDraw_RSU_Frame frame;
        frame.SetShowList({"Нагрузки", "Значения нагрузок", "Систему координат", "Опоры", "Раскрепления",
                           "Позиции нагрузок и опор"},
                          {true, true, axes, true, false, false}, 400, true);
        frame.SectHeight = s.hw + 2 * s.t1;
        frame.BeamLength = 6;
        frame.RackHeight = 6;
        frame.RegionCount = 1;
        frame.RegionLengths[0] = 6;
        const std::vector<double> e(c.p.size(), 0), en(c.n.size(), 0);
        const auto draw = [&] {
            ClearTargetPicture(*frame.Image1);
            Draw3d_dvutavr(*frame.Image1, s, c.rack ? 7 : 3, 4.0f, 60, axes, false, 0, 0, 0);
            if (c.rack)
                frame.Draw_load_rack(0, c.q, c.n, c.p, foot, en, e);
            else
                frame.Draw_load_balka(0, c.q, c.n, c.p, beamSupports, {}, {});
        };
        gui::CanvasRecorder rec;
        frame.Image1->Canvas().AttachRecorder(&rec);
        DrawFitted(*frame.Image1, draw);
        expectClear(rec.records, std::string(c.name) + " (screen)");
        Keep(frame.Image1->Picture(), c.name);
        frame.Image1->Canvas().AttachRecorder(nullptr);

        gui::CanvasRecorder report;
        ReportPictureScope scope;
        scope.NewPicture();
        DrawTarget().ReportMetafileCanvas->AttachRecorder(&report);
        DrawFitted(*frame.Image1, draw);
        expectClear(report.records, std::string(c.name) + " (report)");
        Keep(scope.PicturePng(2), (std::string(c.name) + "_report").c_str());
    }
}

// The load cases, on the screen and in the report: a tension N +50 at each
// end of a 6 m beam, with a band of 4 kN/m and a moment of 10 kN*m at
// mid-span; the rack (6 m, fixed at the foot) with qz 4 kN/m over 3.5..6 m
// and Q 5 kN at the top (the band's label lay across the head of the Q
// arrow), and with My 7 kN*m there too.
TEST_F(LabelClearanceTest, LoadCasesOfTheModels) {
    const std::vector<LoadCase> cases = {
        {"beam_tension_end", false, {}, {}, {{6, 50, 0, 0}}},
        {"beam_tension_both_ends", false, {{0, 6, 4, 4}}, {}, {{0, 50, 0, 0}, {6, 50, 0, 0}, {3, 0, 0, 10}}},
        {"rack_q_and_Q", true, {{3.5, 2.5, 4, 4}}, {}, {{6, 0, 5, 0}}},
        {"rack_q_Q_and_M", true, {{3.5, 2.5, 4, 4}}, {}, {{6, -30, 5, 7}}},
    };
    ExpectLoadCasesClear(cases, false);
}

}  // namespace

// The values clear of the member's own lines too (its faces' edges, its
// cap and its axis tripod), on the screen and in the report: the 6 m rack of
// 10Б1 with its self weight qN -0.079 kN/m alone (the value lay across both
// flanges), with N -500 and Q 20 kN at the top (both values on the front
// flange's edges), and with everything together and My 15 kN*m; the 6 m
// beam with a band of 4 kN/m, an axial band of 2 kN/m, N +50 at its end and
// Q 20 with My 10 at mid-span. Every value also stays clear of the loads.
TEST_F(LabelClearanceTest, ValuesClearOfTheMembersOwnLines) {
    const std::vector<LoadCase> cases = {
        {"rack_self_weight", true, {}, {{0, 6, -0.079, -0.079}}, {}},
        {"rack_N_and_Q", true, {}, {}, {{6, -500, 20, 0}}},
        {"rack_all", true, {{0, 6, 4, 4}}, {{0, 6, -0.079, -0.079}}, {{6, -500, 20, 15}}},
        {"beam_all", false, {{0, 6, 4, 4}}, {{0, 6, 2, 2}}, {{6, 50, 0, 0}, {3, 0, 20, 10}}},
    };
    ExpectLoadCasesClear(cases, true);
}
