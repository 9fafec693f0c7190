// Properties of catalogue sections: rolled I-beams, tees and tubes take the
// standards' table values (converted to mm) and the record's plates.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

SectionRecord RolledRow(int series, int row) {
    TStandartProfil catalogue;
    catalogue.SetProfil(series);
    SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromRow(s, row), 0) << series << " " << row;
    return s;
}

SectionRecord TubeRow(int series, int row, int orientation) {
    TStandartProfil catalogue;
    catalogue.SetProfil_Tube(series);
    SectionRecord s;
    EXPECT_EQ(catalogue.SetSectionFromTubeRow(s, series, row, orientation), 0) << series << " " << row;
    return s;
}

// The row of the tube h x b x t (b unused for round tubes) in its table.
int FindTube(int series, double h, double b, double t) {
    TStandartProfil catalogue;
    catalogue.SetProfil_Tube(series);
    for (int i = 0; i < catalogue.TubeCount; ++i) {
        const double* r = catalogue.GetTubeRow(i);
        if (series == kSeriesRoundTube ? (r[0] == h && r[1] == t) : (r[0] == h && r[1] == b && r[2] == t))
            return i;
    }
    ADD_FAILURE() << "no tube " << h << " x " << b << " x " << t;
    return 0;
}

int RowsOf(int series) {
    TStandartProfil catalogue;
    catalogue.SetProfil(series);
    return catalogue.Count;
}

}  // namespace

// 10Б1 of ГОСТ Р 57837: h 100, b 55, tw 4.1, tf 5.7, A 10.32 cm², Ix 171.01 cm⁴,
// Iy 15.92 cm⁴, S 19.7 cm³, r 7. From the plates: It = 1.29/3·(88.6·4.1³ +
// 2·55·5.7³) = 11385.4; SxF1 = 55·5.7·(50 - 2.85) = 14781.5.
TEST(CatalogueSections, RolledIBeam) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(Get_param_sect(RolledRow(kSeriesB, 0), p), kPropsOk);
    EXPECT_EQ(p.A, 1032);
    EXPECT_EQ(p.Ix, 1710100);
    EXPECT_EQ(p.Iy, 159200);
    EXPECT_NEAR(p.Sx, 19700, 1e-6);
    EXPECT_DOUBLE_EQ(p.H, 100);
    EXPECT_DOUBLE_EQ(p.B, 55);
    EXPECT_DOUBLE_EQ(p.R, 7);
    EXPECT_DOUBLE_EQ(p.y0, 50);
    EXPECT_DOUBLE_EQ(p.ysc, 50);
    EXPECT_DOUBLE_EQ(p.zsc, 27.5);
    EXPECT_EQ(p.It, 11385);
    EXPECT_EQ(p.SxF1, 14782);
    EXPECT_NEAR(p.hf, 94.3, 1e-9);
    EXPECT_DOUBLE_EQ(p.P1y, -50);
    EXPECT_DOUBLE_EQ(p.P4y, 50);

    // The entry point gives the same.
    SectionProps q;
    ASSERT_EQ(Get_param_sect_comm(1, RolledRow(kSeriesB, 0), q), kPropsOk);
    EXPECT_EQ(q.Ix, p.Ix);
}

// The tee 10БТ1 cut from 10Б1: height 50, area 516, I minor 15.92/2 cm⁴,
// centroid 11.827 from the flange face and I major 102911 by the tee rule
// (web, flange and the two root fillets); the end of the stem lies
// 50 - 11.827 = 38.173 from the centroid.
TEST(CatalogueSections, TeeCutFromAnIBeam) {
    ScriptedMessageBoxes boxes;
    SectionRecord s = RolledRow(kSeriesTeeB, 0);
    s.extra3 = 516;  // a frame once wrote the area here: the radius is the parent's r = 7
    SectionProps p;
    ASSERT_EQ(Get_param_sect_comm(7, s, p), kPropsOk);
    EXPECT_EQ(p.A, 516);
    EXPECT_NEAR(p.Ix, 102911, 1.0);
    EXPECT_EQ(p.Iy, 79600);
    EXPECT_NEAR(p.y0, 11.827, 1e-3);
    EXPECT_DOUBLE_EQ(p.H, 50);
    EXPECT_DOUBLE_EQ(p.B, 55);
    EXPECT_DOUBLE_EQ(p.R, 7);
    EXPECT_NEAR(p.ysc, 2.85, 1e-12);
    EXPECT_NEAR(p.P1y, 38.173, 1e-3);
    EXPECT_NEAR(p.P3y, 11.827, 1e-3);
    // The record's second flange (b2 = b, t2 = tf from the loader) does not count.
    SectionRecord frame = s;
    frame.b2 = frame.t2 = 0;
    SectionProps q;
    ASSERT_EQ(Get_param_sect_comm(7, frame, q), kPropsOk);
    EXPECT_EQ(q.A, p.A);
    EXPECT_EQ(q.Sx, p.Sx);
    EXPECT_EQ(q.It, p.It);
}

// The static moment about the centroidal axis of a tee cut from a rolled
// I-beam, by the side of its stem, which the root fillets do not reach (the
// flange side missed the fillets that the catalogue's A and y0 count); with a
// plate on the end of its stem, about the composed axis, the plate and the
// stem below it. Tee rows (h/2, b, tw, tf, r of the parent; y0 of the tee
// rule with the fillets):
//  - 30БТ1: H 149, tw 5.5, y0 32.56593 (fillets down to 8 + 13 = 21 < y0):
//    5.5·(149 - 32.56593)²/2 = 37281 (the flange side counted without the
//    fillets 35710; with them 37281 as well);
//  - 40БТ1: H 198, tw 7, y0 41.69526: 7·(198 - 41.69526)²/2 = 85509 (82529);
//  - 30БТ1 + plate 200 x 10 (A 2040 + 2000): yc = (154·2000 + 2040·32.56593)
//    /4040 = 92.68181, S = 2000·(154 - 92.68181) + 5.5·(149 - 92.68181)²/2
//    = 131359 (125429 by the flange side);
//  - 40БТ1 + plate 250 x 12, turned over (A 3608 + 3000): yc = (204·3000 +
//    3608·41.69526)/6608 = 115.38082 from the tee's flange face, S =
//    3000·(204 - 115.38082) + 7·(198 - 115.38082)²/2 = 289748 (278663).
// Each tee keeps its parent's root radius (13 and 16 mm).
TEST(CatalogueSections, StaticMomentsOfTeesBySideOfTheirStems) {
    struct Case {
        const char* parent;
        int row;
        double plateWidth, plateThickness;
        int position;
        double S, R;
    };
    TStandartProfil rolled;
    rolled.SetProfil(kSeriesB);
    auto rowOf = [&](const char* name) {
        for (int i = 0; i < rolled.Count; ++i)
            if (rolled.Name(i) == name) return i;
        return -1;
    };
    const Case cases[] = {
        {"30Б1", rowOf("30Б1"), 0, 0, 0, 37281, 13},
        {"40Б1", rowOf("40Б1"), 0, 0, 0, 85509, 16},
        {"30Б1", rowOf("30Б1"), 200, 10, 0, 131359, 13},
        {"40Б1", rowOf("40Б1"), 250, 12, 1, 289748, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parent << " + " << c.plateWidth);
        ScriptedMessageBoxes boxes;
        const SectionRecord s = RolledRow(kSeriesTeeB, c.row);
        SectionProps p;
        if (c.plateWidth > 0)
            ASSERT_EQ(AddPlateToSection(7, s, c.plateWidth, c.plateThickness, p, c.position), kPropsOk);
        else
            ASSERT_EQ(Get_param_sect_comm(7, s, p), kPropsOk);
        EXPECT_NEAR(p.Sx, c.S, 1.0);
        EXPECT_EQ(p.R, c.R);
    }
}

// Rows of the tube tables: square 40×40×2 (A 2.94 cm², I 6.94 cm⁴, R 4),
// rectangular 50×25×3 (A 3.91 cm², Ix 11.15, Iy 3.64 cm⁴), round 42×3
// (A 3.676 cm², I 7.03 cm⁴; It = π(42⁴ - 36⁴)/32 = 140594).
TEST(CatalogueSections, Tubes) {
    ScriptedMessageBoxes boxes;
    SectionProps p;
    ASSERT_EQ(
        Get_param_sect_comm(2, TubeRow(kSeriesSquareTube, FindTube(kSeriesSquareTube, 40, 40, 2), 0), p),
        kPropsOk);
    EXPECT_EQ(p.A, 294);
    EXPECT_EQ(p.Ix, 69400);
    EXPECT_EQ(p.Iy, 69400);
    EXPECT_DOUBLE_EQ(p.R, 4);
    EXPECT_DOUBLE_EQ(p.H, 40);

    // The rectangular tube takes its second moments from the table's
    // columns Ix (bending in the plane of h) and Iy; editions of the
    // standard differ in the last digit (11.15 or 11.17 cm⁴), so the values
    // are read from the loaded row and held to the standard within 0.5 %.
    const int rectRow = FindTube(kSeriesRectTube, 50, 25, 3);
    TStandartProfil catalogue;
    catalogue.SetProfil_Tube(kSeriesRectTube);
    const double tableIx = catalogue.GetTubeRow(rectRow)[8];
    const double tableIy = catalogue.GetTubeRow(rectRow)[11];
    EXPECT_NEAR(tableIx, 111500, 0.005 * 111500);
    EXPECT_NEAR(tableIy, 36400, 0.005 * 36400);

    ASSERT_EQ(Get_param_sect_comm(3, TubeRow(kSeriesRectTube, rectRow, 0), p), kPropsOk);
    EXPECT_EQ(p.A, 391);
    EXPECT_EQ(p.Ix, std::round(tableIx));
    EXPECT_EQ(p.Iy, std::round(tableIy));
    EXPECT_DOUBLE_EQ(p.H, 50);
    EXPECT_DOUBLE_EQ(p.B, 25);
    EXPECT_EQ(p.Orientation, 0);

    // Turned by 90°: the table's Iy becomes Ix, height and width exchanged.
    ASSERT_EQ(Get_param_sect_comm(3, TubeRow(kSeriesRectTube, rectRow, 1), p), kPropsOk);
    EXPECT_EQ(p.A, 391);
    EXPECT_EQ(p.Ix, std::round(tableIy));
    EXPECT_EQ(p.Iy, std::round(tableIx));
    EXPECT_DOUBLE_EQ(p.H, 25);
    EXPECT_DOUBLE_EQ(p.B, 50);
    EXPECT_EQ(p.Orientation, 1);
    EXPECT_DOUBLE_EQ(p.P3y, 12.5);
    EXPECT_DOUBLE_EQ(p.P4z, 25);

    ASSERT_EQ(Get_param_sect_comm(4, TubeRow(kSeriesRoundTube, FindTube(kSeriesRoundTube, 42, 0, 3), 0), p),
              kPropsOk);
    EXPECT_EQ(p.A, 368);
    EXPECT_EQ(p.Ix, 70300);
    EXPECT_EQ(p.It, 140594);
    EXPECT_DOUBLE_EQ(p.H, 42);

    double t = 0;
    ASSERT_EQ(Get_thick_sect(3, TubeRow(kSeriesRectTube, FindTube(kSeriesRectTube, 50, 25, 3), 1), t),
              kPropsOk);
    EXPECT_DOUBLE_EQ(t, 3);
}

// Catalogue positions that name no row are refused with one box.
TEST(CatalogueSections, RowsThatDoNotExist) {
    const char* const kIText = "Get_param_sect:Программная ошибка. Номер группы и/или номер профиля неверны";
    const char* const kCommText =
        "Get_param_sect_comm:Программная ошибка. Номер группы и/или номер профиля неверны";
    struct Case {
        const char* name;
        int kind, group, index;
        const char* text;
    };
    const Case cases[] = {
        {"row past the series", 1, kSeriesB, RowsOf(kSeriesB), kIText},
        {"negative row", 1, kSeriesB, -1, kIText},
        {"code of no series", 1, 6, 0, kIText},
        {"tee series as an I-beam", 1, kSeriesTeeB, 0, kIText},
        {"tube series as an I-beam", 1, kSeriesSquareTube, 0, kIText},
        {"tee row past the series", 7, kSeriesTeeB, RowsOf(kSeriesTeeB), kCommText},
        {"square wall past the last row", 2, 16, 40, kCommText},
        {"rectangular size not found", 3, 60, 0, kCommText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, kCaption, kErrorBox);
        SectionRecord s = RolledRow(kSeriesB, 0);
        s.b1 = s.t1 = 3;  // tube walls, where a tube kind reads them
        s.group = c.group;
        s.index = c.index;
        SectionProps p = Stale();
        EXPECT_EQ(Get_param_sect_comm(c.kind, s, p), kPropsRowNotFound);
        ExpectZeroed(p);
    }
}
