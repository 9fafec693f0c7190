// A composed beam of two steels («Сталь пластины»): each fibre of its
// section is judged by the Ry of the part it lies in, the plate's at the
// plate's own thickness and the rolled profile's at its flange's (ГОСТ 27772
// table 4 / СП 16.13330.2017 table В.3), through the window's check with
// its flags.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "tests/check_drivers/driver_fixture.h"

namespace {

using driver_testing::ComposedSetting;
using driver_testing::Project;

constexpr int kTee = sectiondata::kSeriesTeeB;
constexpr int kBeam = sectiondata::kSeriesB;
constexpr int kBending = 3;

struct ComposedResult {
    int status = 0;
    checks::UtilisationTable table;
    checks::ConditionRecord::StrengthOfCheck strength;
};

ComposedResult CheckComposed(const ComposedSetting& c) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the class warnings and the web's are not the subject
    Project p;
    const int row = driver_testing::MakeComposed(p, c);
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p);
    std::uint8_t flag = 0;
    ComposedResult r;
    r.status = checks::Check_profil(p.ctx, row, 0, flag);
    r.table = *p.utilisation;
    r.strength = checks::GlobalConditionRecord().strength;
    return r;
}

// The sections, with load on the whole section, 3 m, flanges restrained
// every 0.5 m, class 1:
//  - the tee 55БТ2 (of 55Б2: b 220, tw 10, tf 15.5 mm) with a plate 270 x 10
//    at the end of its stem: Ix = 128 393 669 mm⁴, its centroid 129.39 mm
//    from the flange's face, H = 283.5 mm: the plate's face 154.11 mm, the
//    stem's end at the plate 144.11 mm from the centroid (turned over, the
//    same from the other side);
//  - 50Б2 (h 496, b 199, tw 9, tf 14 mm, A 10127 mm², Ix 418 690 800 mm⁴)
//    with a plate 150 x 10 under flange 2: yc = (10127·248 + 1500·501)/
//    11627 = 280.640 mm, Ix = 418690800 + 10127·32.640² + 150·10³/12 +
//    1500·220.360² = 502 330 092 mm⁴; the top face 280.640, the plate's
//    225.360, flange 2's face under the plate 215.360 mm from the centroid;
//    with a plate 220 x 10: yc = 293.153 mm, Ix = 534 396 820 mm⁴, the
//    plate's face 212.847 and flange 2's 202.847 mm;
// and the steels (Ry, MPa): C345 at 10 mm 340, at 14 and 15.5 mm 320; C245
// 240 up to 20 mm.
// Formula (106) at each fibre over its own Ry:
//  1. 55БТ2 of C345, plate of C245, My ±225 kN·m (either way up): the
//     plate's fibre 225e6·154.11/128393669 = 270.07 MPa / 240 = 1.12530
//     (the stem's end 252.56/320 = 0.789, the flange's face 226.74/320 =
//     0.709). It passed at 270.07/320 = 0.844, with formula (44) of the
//     flanges at 0.87·270.07/240 = 0.979, up to My 229; it fails from My
//     201: 201/225·1.12530 = 1.00527 -> 1.01 (200: 1.00026 -> 1.00 passes).
//  2. 55БТ2 of C245, plate of C345, My ±150: the stem's end at the plate
//     150e6·144.11/128393669 = 168.36 MPa / 240 = 0.70152 (the plate's
//     180.05/340 = 0.5296; over the profile's Ry it took 180.05/240 = 0.750).
//  3. Equal steels, C245 both, My 150: the plate's fibre 180.05/240 =
//     0.75020, as before. One grade in two ranges, C345 both (no steel of
//     the plate's own), My 225: the plate at 10 mm 270.07/340 = 0.79433
//     (the stem's end 252.56/320 = 0.789; it took 270.07/320 = 0.844).
//  4. 50Б2 of C345, plate 150 x 10 of C245, My ±400: the plate's fibre
//     400e6·225.360/502330092 = 179.45 MPa / 240 = 0.74772 (the top
//     223.47/320 = 0.69834, which it took: 7 % less).
//  5. 50Б2 of C245, plate 150 x 10 of C345, My 400: the top face 223.47/240
//     = 0.93113 (the plate's 179.45/340 = 0.528).
//  6. 50Б2 of C245, plate 220 x 10 of C345, My 200 with Mz 10 kN·m on the
//     lower flange (flange 2, 199 x 14, with the plate under it bend in
//     their plane as two plates: Iy = (14·199³ + 10·220³)/12 = 18 067 366
//     mm⁴, Wy at the plate's tips = Iy/110 = 164 249 mm³: 60.88 MPa, none on
//     flange 1; the flange 199 wide once stood as 220 wide, 220²·24/6 =
//     193 600 mm³, 51.65 MPa, 0.53154 below): flange 2's face under the
//     plate, with the tips' stress, (200e6·202.847/534396820 + 60.88)/240 =
//     136.80/240 = 0.57000 (the plate's (79.66 + 60.88)/340 = 0.413, the top
//     109.71/240 = 0.457; over the profile's Ry the plate's fibre took
//     131.31/240 = 0.547).
// Formula (44) of the flanges (check 7), 0.87·√(σ² + 3τ²)/Ry at each face:
//  1. the plate's face 0.87·270.07/240 = 0.97901, as before;
//  6. flange 2's face under the plate with τ of Qy = 2 kN in the plane of
//     flange 2 and the plate (S = 199·14·199/8 + 220·10·220/8 = 129 803.5
//     mm³: 2000·129803.5/(18067366·24) = 0.599 MPa):
//     0.87·√(136.800² + 3·0.599²)/240 = 0.49591 (it took the plate's face
//     over the plate's Ry: 0.87·131.31/340 = 0.336).
TEST(FibreSteel, EachFibreOfAComposedBeamTakesTheRyOfItsPart) {
    struct Case {
        const char* what;
        ComposedSetting setting;
        double u106;
        double ry;        // of the fibre that gives it
        int part;         // 1 the profile, 2 the plate
        bool fails;       // the whole check
        double u44 = -1;  // of the flanges, where the case gives it by hand
    };
    // clang-format off
    const Case cases[] = {
        {"tee of C345, plate of C245 below, +My",
         {kTee, "55БТ2", 0, 270, 10, "C345", "C245", 3000, 500, 2, {0, 225, 50, 0, 0}}, 1.12530, 240, 2, true,
         0.97901},
        {"tee of C345, plate of C245 below, -My",
         {kTee, "55БТ2", 0, 270, 10, "C345", "C245", 3000, 500, 2, {0, -225, 50, 0, 0}}, 1.12530, 240, 2, true},
        {"tee of C345, plate of C245 on top, -My",
         {kTee, "55БТ2", 1, 270, 10, "C345", "C245", 3000, 500, 2, {0, -225, 50, 0, 0}}, 1.12530, 240, 2, true},
        {"tee of C345, plate of C245 on top, +My",
         {kTee, "55БТ2", 1, 270, 10, "C345", "C245", 3000, 500, 2, {0, 225, 50, 0, 0}}, 1.12530, 240, 2, true},
        {"tee of C345, plate of C245 below, My 200",
         {kTee, "55БТ2", 0, 270, 10, "C345", "C245", 3000, 500, 2, {0, 200, 50, 0, 0}}, 1.00026, 240, 2, false},
        {"tee of C345, plate of C245 below, My 201",
         {kTee, "55БТ2", 0, 270, 10, "C345", "C245", 3000, 500, 2, {0, 201, 50, 0, 0}}, 1.00527, 240, 2, true},
        {"tee of C245, plate of C345 below, +My",
         {kTee, "55БТ2", 0, 270, 10, "C245", "C345", 3000, 500, 2, {0, 150, 50, 0, 0}}, 0.70152, 240, 1, false},
        {"tee of C245, plate of C345 on top, -My",
         {kTee, "55БТ2", 1, 270, 10, "C245", "C345", 3000, 500, 2, {0, -150, 50, 0, 0}}, 0.70152, 240, 1, false},
        {"tee and plate of C245",
         {kTee, "55БТ2", 0, 270, 10, "C245", "C245", 3000, 500, 2, {0, 150, 50, 0, 0}}, 0.75020, 240, 2, false},
        {"tee and plate of C345, the plate of another range",
         {kTee, "55БТ2", 0, 270, 10, "C345", nullptr, 3000, 500, 2, {0, 225, 50, 0, 0}}, 0.79433, 340, 2, false},
        {"I-beam of C345, plate of C245, +My",
         {kBeam, "50Б2", 2, 150, 10, "C345", "C245", 3000, 500, 2, {0, 400, 50, 0, 0}}, 0.74772, 240, 2, false},
        {"I-beam of C345, plate of C245, -My",
         {kBeam, "50Б2", 2, 150, 10, "C345", "C245", 3000, 500, 2, {0, -400, 50, 0, 0}}, 0.74772, 240, 2, false},
        {"I-beam of C245, plate of C345",
         {kBeam, "50Б2", 2, 150, 10, "C245", "C345", 3000, 500, 2, {0, 400, 50, 0, 0}}, 0.93113, 240, 1, false},
        {"I-beam of C245, plate of C345, Mz on the lower flange",
         {kBeam, "50Б2", 2, 220, 10, "C245", "C345", 3000, 500, 1, {0, 200, 50, 10, 2}}, 0.57000, 240, 1, false,
         0.49591},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ComposedResult r = CheckComposed(c.setting);
        EXPECT_NEAR(r.table.factor[kBending][0], c.u106, 5e-5);
        EXPECT_EQ(r.strength.ry, c.ry);
        EXPECT_EQ(r.strength.part, c.part);
        EXPECT_EQ(r.status, c.fails ? checks::kStatusFailed : checks::kStatusPassed);
        if (c.u44 >= 0) {
            EXPECT_NEAR(r.table.factor[kBending][7], c.u44, 5e-5);
        }
    }
}

// Formula (105) of a composed beam of class 2 (50Б2 of C345 with a plate
// 150 x 10 of C245, the section of the case above, 3 m, restrained every
// 0.5 m): under My = 540 kN·m the plate's fibre is beyond its Ry
// elastically (540e6·225.360/502330092/240 = 1.0094), and the row is
// decided with plastic deformations. Its term of My takes the Ry of the
// flange that carries My, Mz/(cy·Wy·Ry·γc) with cy = 1.47 (table Е.1, an
// I-section): Mz = 5 kN·m on the upper flange (of C345, 14 mm: Ry 320; Wy
// = 199²·14/6 = 92 402 mm³) adds 5e6/(1.47·92402·320) = 0.11503; on the
// lower flange (flange 2, 199 x 14, and the plate 150 x 10 bend as two
// plates: Iy = (14·199³ + 10·150³)/12 = 12 006 532 mm⁴, Wy at the flange's
// tips = Iy/99.5 = 120 669 mm³, by the weaker of the two steels, the
// plate's Ry 240) 5e6/(1.47·120669·240) = 0.11745. (The term took the
// profile's Ry 320 on either flange, and the pair once stood as a plate
// 150 x 24, Wy 90 000 mm³: 0.11503 and 0.11811.)
TEST(FibreSteel, TheTermOfMyOfFormula105TakesTheSteelOfItsFlange) {
    const double added[] = {0.11503, 0.11745};
    for (const int flange : {0, 1}) {
        SCOPED_TRACE(flange);
        ComposedSetting c{kBeam, "50Б2", 2, 150, 10, "C345", "C245", 3000, 500, flange, {0, 540, 50, 0, 0}};
        c.cls = 2;
        const ComposedResult withoutMz = CheckComposed(c);
        c.forces[project::kRsuMz] = 5;
        const ComposedResult withMz = CheckComposed(c);
        // Both rows decided by (105): the Ry of its term of My recorded.
        EXPECT_EQ(withMz.strength.ry_my, flange == 0 ? 320 : 240);
        EXPECT_EQ(withoutMz.strength.ry_n, 240);
        const double u105 = withMz.table.factor[kBending][0],
                     withoutMz105 = withoutMz.table.factor[kBending][0];
        EXPECT_NEAR(u105 - withoutMz105, added[flange], 5e-5);
    }
}

// The tee turned over under the opposite moment is the same beam: with its
// plate of another steel every bending factor is the same (the slenderness
// of the upper and the lower flange exchange places), for a plate weaker
// and stronger than the profile.
TEST(FibreSteel, ATeeTurnedOverWithAPlateOfItsOwnSteelGivesTheSameFactors) {
    for (const auto& [profile, plate] : {std::pair{"C345", "C245"}, std::pair{"C245", "C345"}}) {
        SCOPED_TRACE(std::string(profile) + " / " + plate);
        const ComposedResult below =
            CheckComposed({kTee, "55БТ2", 0, 270, 10, profile, plate, 3000, 500, 2, {0, 150, 50, 0, 0}});
        const ComposedResult above =
            CheckComposed({kTee, "55БТ2", 1, 270, 10, profile, plate, 3000, 500, 2, {0, -150, 50, 0, 0}});
        for (int k = 0; k < 21; ++k) {
            const int mirrored = k == 18 ? 19 : k == 19 ? 18 : k;
            EXPECT_NEAR(below.table.factor[kBending][k], above.table.factor[kBending][mirrored], 1e-9) << k;
        }
    }
}

}  // namespace
