// Section properties by kind (tubes, solid rectangle, tees, composed beams,
// governing thickness) against hand calculations and the standards' tables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"
#include "tests/sectiondata/section_props_test_util.h"
#include "tests/support/scripted_message_boxes.h"

using namespace sectiondata;
using section_props_test::ExpectZeroed;
using section_props_test::Stale;
using testing_support::ScriptedMessageBoxes;

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
const char* const kCaption = "Вычисление геометрических параметров сечения ";
const char* const kBadRow =
    "Get_param_sect_comm:Программная ошибка. Номер группы и/или номер профиля неверны";
const char* const kBadSize = "Get_param_sect_comm:Программная ошибка. Недопустимые размеры сечения";

SectionRecord Plates(double tw, double hw, double b1 = 0, double t1 = 0, double b2 = 0, double t2 = 0) {
    SectionRecord s;
    s.tw = tw;
    s.hw = hw;
    s.b1 = b1;
    s.t1 = t1;
    s.b2 = b2;
    s.t2 = t2;
    s.group = -1;
    s.index = -1;
    s.filled = 1;
    return s;
}

// A tee given by its flange 200 x 12 and its stem 8 x 188 (H = 200).
// By hand: A = 2400 + 1504 = 3904; y0 = (2400·6 + 1504·106)/3904 = 44.5246;
// Iy = 12·200³/12 + 188·8³/12 = 8008021.3.
SectionRecord PlateTee() {
    SectionRecord s = Plates(8, 188, 200, 12);
    s.kind = 7;
    return s;
}

}  // namespace

// The worked examples given by their dimensions:
//  - square tube 100 x 100 x 5: A = 100² - 90², I = (100⁴ - 90⁴)/12,
//    Sx = 100·5·47.5 + 5·45², SxF1 = 100·5·47.5;
//  - round tube D = 100, t = 5: A = π(100² - 90²)/4, I = π(100⁴ - 90⁴)/64,
//    It = 2I, Sx = A/2 · 4/(3π)·(50² + 50·45 + 45²)/95;
//  - solid rectangle 20 x 100: A = 2000, Ix = 20·100³/12, Iy = 20³·100/12;
//  - welded I-section 300 x 20 / 500 x 8 / 300 x 20.
TEST(SectionKinds, WorkedExamplesByDimensions) {
    ScriptedMessageBoxes boxes;
    struct Case {
        const char* name;
        int kind;
        SectionRecord s;
        double A, Ix, Iy, H, B, y0, Sx, SxF1, k1;
    };
    const Case cases[] = {
        {"square tube", 2, Plates(5, 100), 1900, 2865833, 2865833, 100, 100, 50, 33875, 23750,
         2 * 100 * 5 / 1900.0},
        {"round tube", 4, Plates(5, 100), 1492, 1688115, 1688115, 100, 100, 50, 22583, 0, 0.533},
        {"round tube, record kind", 10, Plates(5, 100), 1492, 1688115, 1688115, 100, 100, 50, 22583, 0,
         0.533},
        {"solid rectangle", 5, Plates(20, 100), 2000, 1666667, 66667, 100, 20, 50, 0, 0, 0},
        {"welded I", 1, Plates(8, 500, 300, 20, 300, 20), 16000, 894933333, 90021333, 540, 300, 270, 1810000,
         1560000, 0.38 * std::pow(500.0 / 300, 0.45) - 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProps p;
        ASSERT_EQ(Get_param_sect_comm(c.kind, c.s, p), kPropsOk);
        EXPECT_EQ(p.A, c.A);
        EXPECT_EQ(p.Ix, c.Ix);
        EXPECT_EQ(p.Iy, c.Iy);
        EXPECT_DOUBLE_EQ(p.H, c.H);
        EXPECT_DOUBLE_EQ(p.B, c.B);
        EXPECT_NEAR(p.y0, c.y0, 1e-9);
        EXPECT_EQ(p.Sx, c.Sx);
        EXPECT_EQ(p.SxF1, c.SxF1);
        EXPECT_NEAR(p.k1, c.k1, 1e-9);
    }
}

TEST(SectionKinds, RoundTubeDetails) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(Get_param_sect_comm(4, Plates(5, 100), p), kPropsOk);
    EXPECT_EQ(p.It, 3376230);  // π(100⁴ - 90⁴)/32
    EXPECT_EQ(p.Sy, 22583);
    EXPECT_DOUBLE_EQ(p.k2, 0.533);
    EXPECT_DOUBLE_EQ(p.hf, 95);
    // The lowest, the rightmost, the highest and the leftmost point.
    EXPECT_DOUBLE_EQ(p.P1y, -50);
    EXPECT_DOUBLE_EQ(p.P1z, 0);
    EXPECT_DOUBLE_EQ(p.P2y, 0);
    EXPECT_DOUBLE_EQ(p.P2z, 50);
    EXPECT_DOUBLE_EQ(p.P3y, 50);
    EXPECT_DOUBLE_EQ(p.P4z, -50);
}

// Torsion constants the program chooses: Bredt's 4·Am²/∮ds/t for box
// sections, Σ b·t³/3 for the tee, and the solid rectangle against the
// Saint-Venant table value β = 0.291 for sides 5:1 (It = β·h·b³).
TEST(SectionKinds, TorsionConstants) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    // Square 100 x 5: mid-line 95 x 95: 4·95⁴·5/(4·95) = 95³·5.
    ASSERT_EQ(Get_param_sect_comm(2, Plates(5, 100), p), kPropsOk);
    EXPECT_EQ(p.It, 4286875);
    // Rectangular 100 x 50 x 4: mid-line 96 x 46, Am = 4416, ∮ds/t = 2·46/4 + 2·96/4 = 71.
    SectionRecord rect = Plates(50, 100, 4, 4);
    ASSERT_EQ(Get_param_sect_comm(3, rect, p), kPropsOk);
    EXPECT_EQ(p.It, std::round(4 * 4416.0 * 4416.0 / 71));
    // Tee: (200·12³ + 188·8³)/3.
    ASSERT_EQ(Get_param_sect_comm(7, PlateTee(), p), kPropsOk);
    EXPECT_EQ(p.It, 147285);
    // Solid rectangle 20 x 100.
    ASSERT_EQ(Get_param_sect_comm(5, Plates(20, 100), p), kPropsOk);
    EXPECT_NEAR(p.It, 0.291 * 100 * 20 * 20 * 20, 0.002 * 232800);
}

// The tee of plates: its centroid, second moments and static moments. Sx
// about the centroidal axis equals the static moment of the stem below it:
// 8·(200 - 44.5246)²/2 = 96690.
TEST(SectionKinds, TeeGivenByItsPlates) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(Get_param_sect_comm(7, PlateTee(), p), kPropsOk);
    EXPECT_EQ(p.A, 3904);
    EXPECT_NEAR(p.y0, 44.52459, 1e-5);
    EXPECT_EQ(p.Ix, 13704483);  // Σ (b·h³/12 + A·d²) of flange and stem
    EXPECT_EQ(p.Iy, 8008021);
    EXPECT_DOUBLE_EQ(p.H, 200);
    EXPECT_DOUBLE_EQ(p.B, 200);
    EXPECT_DOUBLE_EQ(p.ysc, 6);
    EXPECT_EQ(p.Sx, 96690);
    EXPECT_EQ(p.SxF1, std::round(2400 * (44.52459 - 6)));
    EXPECT_EQ(p.Sy, 12 * 200 * 200 / 8 + 188 * 8 * 8 / 8);
    // End of the stem at +(H - y0); flange corners at y0.
    EXPECT_NEAR(p.P1y, 200 - 44.52459, 1e-5);
    EXPECT_NEAR(p.P3y, 44.52459, 1e-5);
    EXPECT_DOUBLE_EQ(p.P3z, 100);
    EXPECT_DOUBLE_EQ(p.P4z, -100);
}

// A plate under a solid rectangle 20 x 100: plate 100 x 10 at depth 105;
// A = 3000, centroid (2000·50 + 1000·105)/3000 = 68.333; Ix = 20·100³/12 +
// 2000·18.333² + 100·10³/12 + 1000·36.667² = 3691666.7. Turned over, the
// centroid is 110 - 68.333 = 41.667 below the plate's face.
TEST(ComposedBeam, RectangleWithPlate) {
    ScriptedMessageBoxes boxes;
    for (int position : {0, 1, 2}) {
        SCOPED_TRACE(position);
        SectionProps p;
        ASSERT_EQ(AddPlateToSection(5, Plates(20, 100), 100, 10, p, position), kPropsOk);
        EXPECT_DOUBLE_EQ(p.A, 3000);
        EXPECT_DOUBLE_EQ(p.H, 110);
        EXPECT_DOUBLE_EQ(p.B, 100);
        EXPECT_NEAR(p.Ix, 3691666.7, 1.0);
        EXPECT_NEAR(p.y0, position == 1 ? 41.6667 : 68.3333, 1e-4);
    }
}

// The shear centre of a tee with a plate under its stem, by the textbook
// rule for monosymmetric I-sections: from the mid-plane of the tee's
// flange at h_s·I2/(I1 + I2), with the flanges' own second moments about
// the web axis: I1 = 12·200³/12 = 8.0e6 (at 6 from the top), I2 = 10·250³/12
// = 13.02e6 (the plate's mid-plane at 205): 6 + 199·I2/(I1 + I2) = 129.27
// from the top; turned over, 210 - 129.27 = 80.73 from the plate's face. The
// stem adds 8021 to I1 and moves it by 0.05 mm.
// Centroid: (3904·44.5246 + 2500·205)/6404 = 107.171; Ix by the plates
// (flange, stem, plate) 52973131.
TEST(ComposedBeam, ShearCentreAndStressPointsOfATeeWithPlate) {
    ScriptedMessageBoxes boxes;
    struct Case {
        int position;
        double y0, ysc;
        double bottomHalfWidth, topHalfWidth;
    };
    const Case cases[] = {
        {0, 107.17114, 129.2656, 125, 100},
        {1, 210 - 107.17114, 80.7344, 100, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        SectionProps p;
        ASSERT_EQ(AddPlateToSection(7, PlateTee(), 250, 10, p, c.position), kPropsOk);
        EXPECT_DOUBLE_EQ(p.A, 6404);
        EXPECT_DOUBLE_EQ(p.H, 210);
        EXPECT_DOUBLE_EQ(p.B, 250);
        EXPECT_NEAR(p.Ix, 52973131, 2.0);
        EXPECT_NEAR(p.y0, c.y0, 1e-4);
        EXPECT_NEAR(p.ysc, c.ysc, 0.1);
        // Points 1, 2 on the bottom face, 3, 4 on the top face, each with
        // the width that lies there.
        EXPECT_NEAR(p.P1y, c.y0 - 210, 1e-4);
        EXPECT_DOUBLE_EQ(p.P1z, c.bottomHalfWidth);
        EXPECT_DOUBLE_EQ(p.P2z, -c.bottomHalfWidth);
        EXPECT_NEAR(p.P3y, c.y0, 1e-4);
        EXPECT_DOUBLE_EQ(p.P3z, c.topHalfWidth);
        EXPECT_DOUBLE_EQ(p.P4z, -c.topHalfWidth);
        // The plate adds its own Iy and It (they once stayed the tee's):
        // 8008021 + 10·250³/12 and 147285 + 250·10³/3.
        EXPECT_NEAR(p.Iy, 21028854.3, 0.1);
        EXPECT_NEAR(p.It, 230618.3, 0.1);
    }
}

// The composed section carries its own minor-axis, torsion and static
// values, about its own centroidal axis (the plate counted with the flange
// it lies on):
//  - 35Б2 (ГОСТ Р 57837: h 350, b 175, tw 7, tf 11, A 6314, Ix 135590100,
//    Sx 433960, Iy 9843400) with a plate 370 x 10 under flange 2: A 10014,
//    yc = (355·3700 + 175·6314)/10014 = 241.5069, d = yc - 175 = 66.5069;
//    Iy = 9843400 + 10·370³/12 = 52054233.3; It = 1.29/3·(328·7³ +
//    2·175·11³) (rounded 248692) + 370·10³/3 = 372025.3; Sx = 433960 +
//    6314/2·d + 7·d²/2 = 659403.3; SxF1 = 1925·(yc - 5.5) = 454313.3;
//    SxF2 = 1925·(344.5 - yc) + 3700·(355 - yc) = 618186.2; flange 2 with
//    the plate centred (1925·344.5 + 3700·355)/5625 = 351.4067 down: hf =
//    345.9067, yF1 = yc - 5.5 = 236.0069;
//  - the tee 200 x 12 with a stem 188 x 8 (A 3904, centroid 44.5246) with
//    a plate 250 x 10: yc = 107.1711; Sx = 2400·(yc - 6) + 8·(yc - 12)²/2
//    = 279040.9 (the plate's side: 2500·97.8289 + 8·92.8289²/2, the same);
//    the tee's flange 2400·101.1711 = 242810.7, the plate 2500·97.8289 =
//    244572.1; hf = 205 - 6 = 199; yF1 = 101.1711, or turned over (the
//    plate on top, flange 1) 97.8289 with the two flange moments exchanged.
TEST(ComposedBeam, StaticMomentsAndFlangesAboutTheComposedAxis) {
    ScriptedMessageBoxes boxes;
    TStandartProfil catalogue;
    catalogue.SetProfil(kSeriesB);
    SectionRecord rolled;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == "35Б2") catalogue.SetSectionFromRow(rolled, i);
    ASSERT_TRUE(rolled.IsFilled());
    struct Case {
        const char* name;
        int kind;
        SectionRecord s;
        double bp, tp;
        int position;
        double Iy, It, Sx, SxF1, SxF2, hf, yF1;
    };
    const Case cases[] = {
        {"35Б2 + 370 x 10", 1, rolled, 370, 10, 2, 52054233.3, 372025.3, 659403, 454313, 618186, 345.9067,
         236.0069},
        {"tee + 250 x 10", 7, PlateTee(), 250, 10, 0, 21028854.3, 230618.3, 279041, 242811, 244572, 199,
         101.1711},
        {"tee + 250 x 10 turned over", 7, PlateTee(), 250, 10, 1, 21028854.3, 230618.3, 279041, 244572,
         242811, 199, 97.8289},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProps p;
        ASSERT_EQ(AddPlateToSection(c.kind, c.s, c.bp, c.tp, p, c.position), kPropsOk);
        EXPECT_NEAR(p.Iy, c.Iy, 0.1);
        EXPECT_NEAR(p.It, c.It, 0.1);
        EXPECT_NEAR(p.Sx, c.Sx, 1);
        EXPECT_NEAR(p.SxF1, c.SxF1, 1);
        EXPECT_NEAR(p.SxF2, c.SxF2, 1);
        EXPECT_NEAR(p.hf, c.hf, 1e-4);
        EXPECT_NEAR(p.yF1, c.yF1, 1e-4);
    }
}

// The composed section turned over (position 1, the plate on top) is the
// same section seen upside down: 35Б2 + 370 x 10 keeps A, Ix, Iy, It, Sx and
// hf of the plate below (position 2); y0 and the shear centre are measured
// from the other face (H - y0: 360 - 241.5069 = 118.4931), the flange
// moments exchange places (SxF1 = 618186, SxF2 = 454313) and yF1 runs to the
// composed flange now on top: hf - 236.0069 = 109.8998.
TEST(ComposedBeam, AnIBeamWithItsPlateTurnedOverIsTheMirroredSection) {
    ScriptedMessageBoxes boxes;
    TStandartProfil catalogue;
    catalogue.SetProfil(kSeriesB);
    SectionRecord rolled;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == "35Б2") catalogue.SetSectionFromRow(rolled, i);
    ASSERT_TRUE(rolled.IsFilled());
    SectionProps below, above;
    ASSERT_EQ(AddPlateToSection(1, rolled, 370, 10, below, 2), kPropsOk);
    ASSERT_EQ(AddPlateToSection(1, rolled, 370, 10, above, 1), kPropsOk);
    for (auto [a, b] :
         {std::pair{below.A, above.A}, std::pair{below.Ix, above.Ix}, std::pair{below.Iy, above.Iy},
          std::pair{below.It, above.It}, std::pair{below.Sx, above.Sx}, std::pair{below.hf, above.hf},
          std::pair{below.H, above.H}})
        EXPECT_NEAR(a, b, 1e-6);
    EXPECT_NEAR(above.y0, 118.4931, 1e-4);
    EXPECT_NEAR(above.ysc, below.H - below.ysc, 1e-9);
    EXPECT_NEAR(above.SxF1, 618186, 1);
    EXPECT_NEAR(above.SxF2, 454313, 1);
    EXPECT_NEAR(above.yF1, 109.8998, 1e-4);
}

// An I-beam with a plate under flange 2 is a monosymmetric I-section whose
// lower flange is flange 2 and the plate: flanges 200 x 10 at 5 and 315,
// plate 300 x 12 at 326. Shear centre Σ I_i·y_i / Σ I_i of the flanges' own
// second moments: (6.667e6·5 + 6.667e6·315 + 27e6·326)/40.333e6 = 271.12.
TEST(ComposedBeam, ShearCentreOfAnIBeamWithPlate) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(AddPlateToSection(1, Plates(6, 300, 200, 10, 200, 10), 300, 12, p, 2), kPropsOk);
    EXPECT_NEAR(p.ysc, 271.12, 0.1);
    EXPECT_DOUBLE_EQ(p.H, 332);
    EXPECT_DOUBLE_EQ(p.A, 5800 + 3600);
}

// Turning a section by 90°: a square tube and a round tube keep A and their
// second moments; a rectangular tube and a solid rectangle exchange Ix and Iy.
// Rectangular tube 100 x 50 x 4 by hand: A = 5000 - 92·42 = 1136,
// I about the long side's axis (100·... ) = (50·100³ - 42·92³)/12 = 1441258.7,
// the other (100·50³ - 92·42³)/12 = 473658.7.
TEST(SectionKinds, TurningByNinetyDegrees) {
    ScriptedMessageBoxes boxes;
    struct Case {
        const char* name;
        int kind;
        SectionRecord normal, turned;
        double A, Ix, Iy;
    };
    auto turned = [](SectionRecord s) {
        std::swap(s.tw, s.hw);
        s.orientation = 1;
        return s;
    };
    const SectionRecord rectTube = Plates(50, 100, 4, 4);
    const SectionRecord square = Plates(5, 100);
    const SectionRecord solid = Plates(20, 100);
    const Case cases[] = {
        {"rectangular tube", 3, rectTube, turned(rectTube), 1136, 1441259, 473659},
        {"square tube", 2, square,
         [&] {
             SectionRecord s = square;
             s.orientation = 1;
             return s;
         }(),
         1900, 2865833, 2865833},
        {"solid rectangle", 5, solid, turned(solid), 2000, 1666667, 66667},
        {"round tube", 4, Plates(5, 100), Plates(5, 100), 1492, 1688115, 1688115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectionProps a, b;
        ASSERT_EQ(Get_param_sect_comm(c.kind, c.normal, a), kPropsOk);
        ASSERT_EQ(Get_param_sect_comm(c.kind, c.turned, b), kPropsOk);
        EXPECT_EQ(a.A, c.A);
        EXPECT_EQ(b.A, c.A);
        EXPECT_EQ(a.Ix, c.Ix);
        EXPECT_EQ(a.Iy, c.Iy);
        EXPECT_EQ(b.Ix, c.Iy);
        EXPECT_EQ(b.Iy, c.Ix);
        EXPECT_DOUBLE_EQ(b.H, a.B);
        EXPECT_DOUBLE_EQ(b.B, a.H);
        if (c.kind != 4) {
            EXPECT_EQ(b.Orientation, 1);
        }
    }
}

TEST(SectionKinds, GoverningThickness) {
    ScriptedMessageBoxes boxes;
    SectionRecord s = Plates(3.5, 100, 6, 5);
    struct Case {
        int kind;
        double thickness;
    };
    for (const Case& c : {Case{2, 3.5}, Case{4, 3.5}, Case{7, 3.5}, Case{3, 6}, Case{9, 6}}) {
        double t = -1;
        EXPECT_EQ(Get_thick_sect(c.kind, s, t), kPropsOk) << c.kind;
        EXPECT_DOUBLE_EQ(t, c.thickness) << c.kind;
    }
    s.t1 = 8;
    double t = -1;
    ASSERT_EQ(Get_thick_sect(3, s, t), kPropsOk);
    EXPECT_DOUBLE_EQ(t, 8);
    // An unknown kind gives no made-up wall.
    boxes.Expect("Программная ошибка в Get_thick_sect(1): неизвестный профиль", " ", kErrorBox);
    EXPECT_EQ(Get_thick_sect(1, s, t), kPropsUnknownKind);
    EXPECT_DOUBLE_EQ(t, 0);
}

// Refused records of the entry point and of the composed beam: each gives its
// status, its box where it has one, and a zeroed result.
TEST(SectionKinds, RefusedRecords) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SectionRecord missingTube = Plates(5, 100);
    missingTube.group = 999;
    missingTube.index = 0;
    SectionRecord notATee = PlateTee();
    notATee.group = 11;  // an I-beam series
    notATee.index = 0;
    SectionRecord missingTeeRow = PlateTee();
    missingTeeRow.group = 35;
    missingTeeRow.index = 5000;
    struct Case {
        const char* name;
        int kind;
        SectionRecord s;
        int status;
        const char* text;  // null: no box
    };
    const Case cases[] = {
        {"kind 0", 0, Plates(5, 100), kPropsUnknownKind, nullptr},
        {"record kind 8 as argument", 8, Plates(5, 100), kPropsUnknownKind, nullptr},
        {"channel-like kind 6", 6, Plates(5, 100), kPropsUnknownKind, nullptr},
        {"kind 33", 33, Plates(5, 100), kPropsUnknownKind, nullptr},
        {"catalogue tube not found", 2, missingTube, kPropsRowNotFound, kBadRow},
        {"round catalogue tube not found", 4, missingTube, kPropsRowNotFound, kBadRow},
        {"tee of an I-beam series", 7, notATee, kPropsRowNotFound, kBadRow},
        {"tee row outside the series", 7, missingTeeRow, kPropsRowNotFound, kBadRow},
        {"square wall beyond half the size", 2, Plates(60, 100), kPropsInvalidDimensions, kBadSize},
        {"round wall beyond the radius", 4, Plates(51, 100), kPropsInvalidDimensions, kBadSize},
        {"tube without wall", 2, Plates(0, 100), kPropsInvalidDimensions, kBadSize},
        {"rectangular tube, walls wider than the tube", 3, Plates(50, 100, 26, 4), kPropsInvalidDimensions,
         kBadSize},
        {"solid rectangle without width", 5, Plates(0, 100), kPropsInvalidDimensions, kBadSize},
        {"solid rectangle of NaN height", 5, Plates(20, nan), kPropsInvalidDimensions, kBadSize},
        {"tee with a negative stem", 7, Plates(-8, 188, 200, 12), kPropsInvalidDimensions, kBadSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes boxes;
        if (c.text) boxes.Expect(c.text, kCaption, kErrorBox);
        SectionProps p = Stale();
        EXPECT_EQ(Get_param_sect_comm(c.kind, c.s, p), c.status);
        ExpectZeroed(p);

        // The composed beam hands the refusal of its base section on.
        if (c.text) boxes.Expect(c.text, kCaption, kErrorBox);
        SectionProps q = Stale();
        EXPECT_EQ(AddPlateToSection(c.kind, c.s, 200, 10, q, 0), c.status);
        ExpectZeroed(q);
    }
}

TEST(ComposedBeam, RefusedPlates) {
    struct Case {
        double width, thickness;
        int position, status;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {200, 10, 3, kPropsInvalidPosition,
         "AddPlateToSection:Программная ошибка. Неверное положение пластины"},
        {200, 10, -1, kPropsInvalidPosition,
         "AddPlateToSection:Программная ошибка. Неверное положение пластины"},
        {-200, 10, 0, kPropsInvalidDimensions,
         "AddPlateToSection:Программная ошибка. Недопустимые размеры пластины"},
        {200, inf, 0, kPropsInvalidDimensions,
         "AddPlateToSection:Программная ошибка. Недопустимые размеры пластины"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, kCaption, kErrorBox);
        SectionProps p = Stale();
        EXPECT_EQ(AddPlateToSection(7, PlateTee(), c.width, c.thickness, p, c.position), c.status);
        ExpectZeroed(p);
    }
}
