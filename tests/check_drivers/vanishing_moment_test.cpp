// A compressed member whose moment vanishes is the centrally compressed
// member: through Check_profil with the window's perform flags, a row N
// (with the shear of a rack's pinned foot) and the same row with My or Mz
// of either sign swept from 0.01 kN·m through the edge of the zero band
// (50 N·mm) down to 0 and up again. Below the band the row is centrally
// compressed, beyond it compressed-bent; the member's largest factor does
// not move by more than the moment explains (a hundredth of a kN·m on
// these members), and in particular does not drop as the moment is added.
//
// Both kinds may raise the limits of the web and the flange overhangs by
// sqrt(φ A Ry γc / N), at most 1.25 (п. 7.3.2, 7.3.8, 9.4.3, 9.4.7), only
// where λ/λu exceeds α of table 32, which is taken not below 0.5 (note 1 of
// the table) as in λu. The compressed-bent kind took the bare α =
// N/(φe A Ry γc): a stocky member under a small force (λ/λu below 0.5, α
// near 0) kept the limits of central compression without a moment and
// took them raised by 1.25 with one of 0.01 kN·m: the rack of 6 m pinned
// at its foot (a rounding residue of -0.01 kN·m at the foot) showed its
// largest factor 0.68 as a centrally compressed member and 0.64 as a
// compressed-bent one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using Forces = project::SelectProfData::Forces;

// One member of one element with the window's flags.
struct Member {
    const char* what;
    std::function<void(Project&, int& row, int& step)> make;
    double L, muXZ, muXY, lc;
    double lambdaUa, lambdaUb;  // table 32: λu = A - B α
};

struct Outcome {
    int status = 0;
    std::array<std::uint8_t, 5> kinds{};
    driver_testing::Factors factors{};
    double largest = -1;  // of every position computed
    double At(int kind, int k) const { return factors[kind][k]; }
};

// The member's element, and a second element (μ of its own, the same
// length and l_c) when `second` has rows.
Outcome RunMember(const Member& m, const std::vector<Forces>& rows, double secondMuXZ = 0,
                  double secondMuXY = 0, const std::vector<Forces>& second = {}) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    Project p;
    int row = 0, step = 0;
    m.make(p, row, step);
    p.data->FlexCompA = m.lambdaUa;
    p.data->FlexCompB = m.lambdaUb;
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p);
    auto element = [&](double muXZ, double muXY, const std::vector<Forces>& forces) {
        const int e = p.AddElement(m.L, muXZ, muXY);
        p.data->l_c[static_cast<std::size_t>(e)] = m.lc;
        for (const Forces& f : forces) p.AddRow(e, f);
    };
    element(m.muXZ, m.muXY, rows);
    if (!second.empty()) element(secondMuXZ, secondMuXY, second);
    std::uint8_t flag = 0;
    Outcome o;
    o.status = checks::Check_profil(p.ctx, row, step, flag);
    o.kinds = p.state.KindsPresent;
    o.factors = p.utilisation->factor;
    for (const auto& kind : o.factors)
        for (const double u : kind) o.largest = std::max(o.largest, u);
    return o;
}

// A rolled I-beam of a series of ГОСТ Р 57837.
auto Rolled(int series, const char* name, const char* steel) {
    return [=](Project& p, int& row, int&) {
        p.data->Series = series;
        p.SetSteel(steel);
        checks::GlobalCatalogue().SetProfil(series);
        row = driver_testing::RowOf(series, name);
        EXPECT_GE(row, 0) << name;
    };
}
auto Welded(double tw, double hw, double b, double t) {
    return [=](Project& p, int&, int&) {
        p.data->SectionKind = project::kSectionWeldedI;
        p.data->Series = sectiondata::kSeriesNone;
        p.SetSteel("C245");
        p.SetWelds();
        p.weldedSection = checks_testing::WeldedPlates(tw, hw, b, t, b, t);
    };
}
// A composed beam: a rolled part with a plate (kind 2: an I-beam with the
// plate under flange 2).
auto Composed(int series, const char* name, int kind, double bp, double tp) {
    return [=](Project& p, int& row, int&) {
        p.data->SectionKind = project::kSectionComposed;
        p.data->Series = series;
        p.data->ComposedKind = kind;
        p.data->PlateWidth = bp;
        p.data->PlateThickness = tp;
        p.SetSteel("C245");
        p.SetWelds();
        checks::GlobalCatalogue().SetProfil(series);
        row = driver_testing::RowOf(series, name);
        EXPECT_GE(row, 0) << name;
    };
}
auto Tube(int series, const char* size, double wall) {
    return [=](Project& p, int& row, int& step) {
        std::tie(row, step) = p.UseTube(series, size, wall);
        EXPECT_GE(row, 0) << size;
        p.SetSteel("C245");
    };
}

// The members, each with the factor that governs it at the joint, by hand
// (√(Ry/E) = √(240/206000) = 0.0341328 for C245 and C255Б up to 20 mm;
// C345 of 10 to 20 mm, Ry 320: √(320/206000) = 0.0394132):
//   the rack's foot, 3 m of a rack pinned at its foot (lef 3 m in XZ, 2.1 m
//   in XY, table 32 with λu = 120), N -110.5 kN, Qz -11 kN:
//   - 30К1 C255Б (b 299, tw 9, tf 14, r 18; ix 130.43, iy 75.05 mm): λy =
//     2100/75.05 = 27.98, λ̄y = 0.9550 (the larger plane; λ/λu = 0.233 <=
//     0.5: no raise); the flange λ̄f = ((299 - 9)/2 - 18)/14·0.0341328 =
//     0.30963 against table 10, 0.36 + 0.1·0.9550 = 0.45550: 0.6798 (it
//     showed 0.5438 with a moment, 0.6798/1.25);
//   - 40Ш1 C255Б (h 383, tw 9.5, tf 12.5, r 22; iy 70.27 mm): λ̄y =
//     2100/70.27·0.0341328 = 1.0200, the web λ̄w = (383 - 25 - 44)/9.5·
//     0.0341328 = 1.12819 against table 9, 1.3 + 0.15·1.0200² = 1.45605:
//     0.7748 (the centrally compressed web keeps it to 2 decimals, 0.77; it
//     showed 0.6199);
//   - 70Ш1 C345 (h 692, tw 13, tf 20, r 28; iy 65.32 mm): λ̄y =
//     2100/65.32·0.0394132 = 1.2670, λ̄w = (692 - 40 - 56)/13·0.0394132 =
//     1.80694 against 1.3 + 0.15·1.2670² = 1.54081: 1.1727, a supercritical
//     web whose A_d the stability checks take, so the member passes (it
//     showed 0.9382);
//   welded 400 × 8 + 2 × 250 × 14, C245, 3 m, μ 1/1, N -110.5 kN: A =
//   10200 mm², Iy = 2·14·250³/12 + 400·8³/12 = 36 475 400 mm⁴, iy = 59.80
//   mm, λ̄y = 3000/59.80·0.0341328 = 1.71235, λ̄w = 400/8·0.0341328 =
//   1.70664 against 1.3 + 0.15·1.71235² = 1.73982: 0.9809 (it showed 0.7847);
//   composed 30Б1 + plate 200 × 10 under flange 2, C245, 2.5 m, N -110.5
//   kN: A = 4080 + 2000 = 6080 mm², Iy = 442e4 + 10·200³/12 = 11 086 667
//   mm⁴, iy = 42.70 mm, λ̄y = 2500/42.70·0.0341328 = 1.99834, λ̄w = (298 -
//   16 - 26)/5.5·0.0341328 = 1.58873 against 1.3 + 0.15·1.99834² =
//   1.89900: 0.8366 (it showed 0.6693);
//   square tube 200 × 200 × 5, C245, 3 m, N -110.5 kN (flat 200 - 2·10 =
//   180 mm, i = 79.26 mm): λ̄ = 3000/79.26·0.0341328 = 1.29195, the walls
//   180/5·0.0341328 = 1.22878 against 1 + 0.2·1.29195 = 1.25839: 0.9765;
//   round tube 219 × 6, C245, 3 m, N -110.5 kN (i = 75.34 mm): table 32,
//   3000/75.34 = 39.82 against 180 - 60·0.5 = 150: 0.2655.
// A moment of 0.01 kN·m moves none of these by more than 0.001.
struct Case {
    Member member;
    double Qz;           // kN
    double hand;         // the member's largest factor at the joint
    int central;         // its position in the centrally compressed list
    int bent[2];         // and in the compressed-bent list (the larger of two)
    double centralStep;  // the central web kept to 2 decimals
};

// clang-format off
const Case kCases[] = {
    {{"30К1", Rolled(sectiondata::kSeriesK, "30К1", "C255Б"), 3000, 1, 0.7, 3000, 120, 0},
     -11, 0.6798, 8, {15, 16}, 0},
    {{"40Ш1", Rolled(sectiondata::kSeriesSh, "40Ш1", "C255Б"), 3000, 1, 0.7, 3000, 120, 0},
     -11, 0.7748, 3, {13, 14}, 0.01},
    {{"70Ш1", Rolled(sectiondata::kSeriesSh, "70Ш1", "C345"), 3000, 1, 0.7, 3000, 120, 0},
     -11, 1.1727, 3, {13, 14}, 0.01},
    {{"welded", Welded(8, 400, 250, 14), 3000, 1, 1, 0, 180, 60},
     0, 0.9809, 3, {13, 14}, 0.01},
    {{"composed", Composed(sectiondata::kSeriesB, "30Б1", 2, 200, 10), 2500, 1, 1, 0, 180, 60},
     0, 0.8366, 3, {13, 14}, 0.01},
    {{"square tube", Tube(sectiondata::kSeriesSquareTube, "200*200", 5), 3000, 1, 1, 0, 180, 60},
     0, 0.9765, 8, {9, 10}, 0},
    {{"round tube", Tube(sectiondata::kSeriesRoundTube, "219", 6), 3000, 1, 1, 0, 180, 60},
     0, 0.2655, 10, {11, 12}, 0},
};
// clang-format on

// My or Mz from 0.01 kN·m of either sign down through the band's edge to 0.
constexpr double kSweep[] = {-0.01, -1e-3, -5.1e-5, -4.9e-5, 0, 4.9e-5, 5.1e-5, 1e-3, 0.01};

TEST(VanishingMoment, TheCompressedBentRowMeetsTheCentrallyCompressedRow) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.member.what);
        const Outcome central = RunMember(c.member, {{-110.5, 0, c.Qz, 0, 0}});
        ASSERT_TRUE(central.kinds[checks::kCentrallyCompressed]);
        EXPECT_NEAR(central.At(checks::kCentrallyCompressed, c.central), c.hand, c.centralStep / 2 + 5e-4);
        EXPECT_NEAR(central.largest, c.hand, c.centralStep / 2 + 5e-4);
        for (const int plane : {project::kRsuMy, project::kRsuMz}) {
            for (const double M : kSweep) {
                SCOPED_TRACE(std::string(plane == project::kRsuMy ? "My " : "Mz ") + std::to_string(M));
                Forces f{-110.5, 0, c.Qz, 0, 0};
                f[static_cast<std::size_t>(plane)] = M;
                const Outcome o = RunMember(c.member, {f});
                const bool beyond = std::fabs(M) > 5e-5;
                EXPECT_EQ(o.kinds[checks::kCentrallyCompressed] != 0, !beyond);
                EXPECT_EQ(o.kinds[checks::kCompressedBent] != 0, beyond || c.Qz != 0);
                EXPECT_EQ(o.status, central.status);
                // No drop, and no step beyond what the central web's two
                // decimals and a moment of 0.01 kN·m explain.
                EXPECT_NEAR(o.largest, central.largest, c.centralStep / 2 + 1e-3);
                if (beyond) {
                    const double u = std::max(o.At(checks::kCompressedBent, c.bent[0]),
                                              o.At(checks::kCompressedBent, c.bent[1]));
                    EXPECT_NEAR(u, c.hand, 1e-3);
                }
            }
        }
    }
}

// The rack itself, its rows typed: element 1 from the pinned foot to 3 m
// (μ 1/0.7), its rows at the foot (-110.5, My, -11) and at 3 m (-110.25,
// -44.34, -18.56); element 2 above it (μ 2/1), (-110.25, -44.33, 18.56);
// l_c 3 m; the foot's My exactly 0 or a residue of ±0.01 kN·m. The row at
// 3 m of element 1 governs on every reading: its flange by п. 9.4.7 at m =
// |M/N| A/W = 44.34e6/110250·11080/1 265 011 = 3.5226, λ̄ of the plane of
// the smaller φ (XY, curve c) 0.9550 and λ̄x = 0.785 held at 0.8: λ̄uf =
// 0.45550 - (0.7·0.8 + 1.5)·0.01·3.5226 = 0.38294, and λ/λu = 0.233 <= 0.5
// raises nothing: 0.30963/0.38294 = 0.8086. (The row with a moment of 44
// kN·m had shown 0.6469, below the 0.6798 of the same force at the foot
// without one: the largest factor of the member was 0.68 with the foot's
// My 0 and 0.65 with its residue.)
TEST(VanishingMoment, TheRacksFootResidueChangesNothing) {
    const Case& rack = kCases[0];
    for (const double foot : {0.0, -0.01, 0.01}) {
        SCOPED_TRACE(foot);
        const Outcome o = RunMember(rack.member, {{-110.5, foot, -11, 0, 0}, {-110.25, -44.34, -18.56, 0, 0}},
                                    2, 1, {{-110.25, -44.33, 18.56, 0, 0}});
        EXPECT_EQ(o.status, checks::kStatusPassed);
        EXPECT_NEAR(o.largest, 0.8086, 5e-4);
        EXPECT_NEAR(o.At(checks::kCompressedBent, 15), 0.8086, 5e-4);
        EXPECT_EQ(o.kinds[checks::kCentrallyCompressed] != 0, foot == 0);
    }
}

// N of a row with a moment of 0.01 kN·m of either sign, in either plane,
// moved across its band's edge, from 49 to 51 N: within, the row is bent;
// beyond, compressed-bent with every limit of a compressed member (those
// of tables 9 and 10 and of п. 9.4.2, 9.4.7 by m do not depend on the
// force). The member's largest factor never drops as the force is added;
// it rises by those limits (a force beyond its band is a force; at m =
// |M/N| A/W = 196·3836/241 000 = 3.1 the square tube's walls, by п. 9.4.7,
// 1.22878/(1.25839 - (1.3·1.29195 + 5.3)·0.01·3.12) = 1.18, fail).
TEST(VanishingMoment, AForceAcrossItsBandNeverLowersTheLargestFactor) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.member.what);
        for (const int plane : {project::kRsuMy, project::kRsuMz}) {
            for (const double M : {-0.01, 0.01}) {
                SCOPED_TRACE(std::string(plane == project::kRsuMy ? "My " : "Mz ") + std::to_string(M));
                Forces within{-0.049, 0, 0, 0, 0};
                within[static_cast<std::size_t>(plane)] = M;
                Forces beyond = within;
                beyond[project::kRsuN] = -0.051;
                const Outcome a = RunMember(c.member, {within});
                const Outcome b = RunMember(c.member, {beyond});
                EXPECT_FALSE(a.kinds[checks::kCompressedBent]);
                EXPECT_TRUE(b.kinds[checks::kCompressedBent]);
                EXPECT_GE(b.largest, a.largest - 1e-3);
                EXPECT_FALSE(a.status == checks::kStatusFailed && b.status == checks::kStatusPassed);
            }
        }
    }
}

}  // namespace
