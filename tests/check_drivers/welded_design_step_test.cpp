// The welded I-section design where the user gives the stiffener step, and
// the loads a design is asked for. With the step a given, check 12 of a bent
// web (СП 16.13330.2017 п. 8.5.9) holds a to 2 h_ef once λ̄w > 3.2, to 2.5
// h_ef below, and to 3 h_ef beside a compressed flange stable between its
// restraints: at a = 1000 mm a 5 mm web of С345 fails it from 400 to 495 mm
// with narrow flanges, and passes from 500 mm, or at 335 mm beside a flange
// wide enough. The design used to start above that band and never went
// below it (500 x 5 / 45 x 5 where 335 x 5 / 85 x 5 passes, 17 % lighter),
// and a heavier load could get a lighter section.
//
// Each design is compared with the lightest section of a grid of this
// test's own that passes the whole check the window runs (Check_profil with
// the window's flags), by the design's own rounding steps; and each member
// is designed for a sweep of its loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/welded_design.h"
#include "sectiondata/plates.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;
using welded_testing::WeldedProject;

// Every member and load in an optimised build (CI's sanitized build among
// them: its test programs' own files are compiled without the sanitizers,
// see cmake/VornikHelpers.cmake); in a debug build, where a check run costs
// ten times as much, two beams and three loads of each sweep.
#if defined(NDEBUG)
constexpr bool kFullSet = true;
#else
constexpr bool kFullSet = false;
#endif

// One element of L (mm), restraints of the compressed flange every l_c mm
// (0: none), a beam (scheme 0) or a cantilever (1) with its load item, the
// stiffener step of 1000 mm given or not, welds of kf mm, one row N, My, Qz
// (kN, kN·m).
struct Member {
    const char* name;
    const char* grade;
    double Ry;  // at 20 mm
    double L, lc;
    int scheme, load;
    bool stepGiven;
    double kf;
    SelectProfData::Forces forces;
    double largest = 1.2;  // of the loads designed for: beyond, no section of the plates kf allows passes
};

WeldedProject& SetUpMember(WeldedProject& p, const Member& m, double scale) {
    p.data->Krn = 0.725;
    p.data->kf = m.kf;
    const int e = p.AddElement(m.L);
    p.data->l_c[e] = m.lc;
    p.data->SupportScheme = m.scheme;
    p.data->G1_Load = m.load;
    p.data->EdgeStepGiven = m.stepGiven ? 1 : 0;
    SelectProfData::Forces f = m.forces;
    for (double& v : f) v *= scale;
    p.AddRow(e, f);
    return p;
}

double Area(const SectionRecord& s) {
    return s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2;
}

std::string Plates(const SectionRecord& s) {
    char text[96];
    std::snprintf(text, sizeof text, "%g x %g / %g x %g / %g x %g", s.hw, s.tw, s.b1, s.t1, s.b2, s.t2);
    return text;
}

SectionRecord Symmetric(double hw, double tw, double b, double t) {
    return {tw, hw, b, t, b, t, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

struct Designed {
    int status = 0;
    SectionRecord section{};
    int whole = 0;  // the window's check of the section designed
};
Designed Design(const Member& m, double scale) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    WeldedProject p(m.grade, m.Ry);
    SetUpMember(p, m, scale);
    Designed d;
    double mass = 0;
    d.status = checks::WeldedSectionSelection(p.ctx, mass);
    d.section = p.weldedSection;
    d.whole = welded_testing::WholeCheck(p);
    return d;
}

// The lightest doubly symmetric section that passes the whole check: web
// heights and flange widths by 5 mm (the design's rounding steps), web and
// flange thicknesses 4 to 12 mm of the reduced plate list (the design may
// take others: it can only be lighter), flanges wider than the web and its
// welds and at least three times as wide as thick, visited lightest first.
// Left out, as no section that passes has them (Ry at most 345 MPa of the
// thinnest plates, the plastic modulus): M > 1.2·Wpl·345 or Q > 0.58·345·hw·tw;
// with the step given to a bending row, h_ef below a/(3·1.005) (check 12 at
// two decimals against 3 h_ef, the largest limit of п. 8.5.9).
SectionRecord LightestOnGrid(const Member& m, double scale, int& checks) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    WeldedProject p(m.grade, m.Ry);
    SetUpMember(p, m, scale);
    const double M = std::abs(m.forces[1]) * 1e6 * scale, Q = std::abs(m.forces[2]) * 1e3 * scale;
    const double N = std::abs(m.forces[0]) * 1e3 * scale;
    constexpr double R = 345;
    const double leastHeight = m.stepGiven && m.forces[0] == 0 ? 1000 / (3 * 1.005) : 50;
    std::vector<double> thicknesses;
    for (const double t : sectiondata::PlateThicknessList(sectiondata::kPlateListReduced))
        if (t >= 4 && t <= 12) thicknesses.push_back(t);
    struct Line {
        double area, hw, tw, t, b;
        bool operator>(const Line& o) const { return area > o.area; }
    };
    std::vector<Line> heap;
    for (double hw = 5 * std::ceil(leastHeight / 5); hw <= 1500; hw += 5)
        for (const double tw : thicknesses)
            for (const double t : thicknesses) {
                if (m.kf > 1.2 * std::min(tw, t) || Q > 0.58 * R * hw * tw) continue;
                double b = std::max(5 * std::floor((tw + 2 * m.kf) / 5) + 5, 5 * std::ceil(3 * t / 5));
                auto strong = [&](double w) {
                    const double Wpl = w * t * (hw + t) + tw * hw * hw / 4;
                    return N <= R * (2 * w * t + hw * tw) && M <= 1.2 * R * Wpl;
                };
                while (b <= 1000 && !strong(b)) b += 5;
                if (b <= 1000) heap.push_back({2 * b * t + hw * tw, hw, tw, t, b});
            }
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        Line l = heap.back();
        heap.pop_back();
        p.weldedSection = Symmetric(l.hw, l.tw, l.b, l.t);
        ++checks;
        if (welded_testing::WholeCheck(p) == checks::kStatusPassed) return p.weldedSection;
        if (l.b + 5 <= 1000) {
            l.b += 5;
            l.area = 2 * l.b * l.t + l.hw * l.tw;
            heap.push_back(l);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    }
    return {};
}

// С345 (Ry 340 MPa of a 5 mm plate, table В.3), a beam of 3 m, restraints
// every 1000 mm, stiffeners every a = 1000 mm, kf 6, My 40 kN·m, Qz 50 kN.
// √(Ry/E) = √(340/206000) = 0.040626; check 12 (the step against its limit):
//   - 495 x 5 / 45 x 5: λ̄w = 99·0.040626 = 4.02 > 3.2, the flange of 45 mm
//     not stable over 1000 mm: 1000/(2·495) = 1.0101;
//   - 400 x 5 / 45 x 5: λ̄w = 80·0.040626 = 3.250 > 3.2: 1000/800 = 1.25;
//   - 335 x 5 / 45 x 5: λ̄w = 67·0.040626 = 2.722: 1000/(2.5·335) = 1.194;
//   - 335 x 5 / 85 x 5, the flange stable between its restraints: 1000/(3·335)
//     = 0.995, and the section passes.
// The design was 500 x 5 / 45 x 5, 2950 mm² (23.2 kg/m); it is now within
// 5 % of the lightest section of the grid, 335 x 5 / 85 x 5 (2525 mm²).
TEST(WeldedDesignStep, TheDesignGoesBelowTheBandOfWebsThatFailTheStep) {
    const Member beam{
        "C345 beam 3 m, My 40, Qz 50", "C345", 320, 3000, 1000, 0, 0, true, 6, {0, 40, 50, 0, 0}};
    const struct {
        SectionRecord s;
        double factor;
    } stiffeners[] = {{Symmetric(495, 5, 45, 5), 1000.0 / 990},
                      {Symmetric(400, 5, 45, 5), 1.25},
                      {Symmetric(335, 5, 45, 5), 1000 / (2.5 * 335)},
                      {Symmetric(335, 5, 85, 5), 1000.0 / 1005}};
    for (const auto& c : stiffeners) {
        SCOPED_TRACE(Plates(c.s));
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p(beam.grade, beam.Ry);
        SetUpMember(p, beam, 1);
        p.weldedSection = c.s;
        const int status = welded_testing::WholeCheck(p);
        EXPECT_NEAR(p.utilisation->factor[checks::kBending][12], c.factor, 1e-4);
        EXPECT_EQ(status == checks::kStatusPassed, c.factor < 1);
    }
    int checks = 0;
    const SectionRecord grid = LightestOnGrid(beam, 1, checks);
    ASSERT_GT(Area(grid), 0);
    EXPECT_LE(Area(grid), 2525);  // 335 x 5 / 85 x 5 passes
    const Designed d = Design(beam, 1);
    ASSERT_EQ(d.status, checks::kStatusPassed);
    EXPECT_EQ(d.whole, checks::kStatusPassed) << Plates(d.section);
    EXPECT_LE(Area(d.section), 1.05 * Area(grid)) << Plates(d.section) << " against " << Plates(grid);
}

// Members with the step given and not, each designed and compared with the
// lightest section of the grid: the beam above and a 2 m cantilever under a
// moment at its end (the design was 500 x 5 / 145 x 5 where 355 x 5 / 165 x
// 5 passes, 1.15 times as heavy), free and restrained beams whose lightest
// sections lie at the edge of a web's band (4 and 5 mm webs at λ̄w 3.2, or
// tall enough for a = 3 h_ef), a compressed-bent column with 4 mm welds
// (plates of 4 and 5 mm by table 38).
const Member kMembers[] = {
    {"C345 beam 3 m, My 40, Qz 50", "C345", 320, 3000, 1000, 0, 0, true, 6, {0, 40, 50, 0, 0}},
    {"C345 cantilever 2 m, My -80 at its end", "C345", 320, 2000, 0, 1, 0, true, 6, {0, -80, 0, 0, 0}},
    {"C345 beam 8 m, My 17, Qz 7", "C345", 320, 8000, 1000, 0, 0, true, 5, {0, 17, 7, 0, 0}},
    {"C255 beam 2 m, N -242, My 103, kf 4", "C255", 240, 2000, 1000, 0, 0, true, 4, {-242, 103, 13, 0, 0}},
    {"C345 beam 7 m, My 77, Qz 23, no step, kf 4",
     "C345",
     320,
     7000,
     1000,
     0,
     0,
     false,
     4,
     {0, 77, 23, 0, 0}},
    {"C345 column 4 m, N -200, My 60, kf 4",
     "C345",
     320,
     4000,
     1000,
     0,
     0,
     true,
     4,
     {-200, 60, 0, 0, 0},
     1.1},
    {"C255 beam 4 m, N -52, My 81, no step, kf 4", "C255", 240, 4000, 0, 0, 0, false, 4, {-52, 81, 47, 0, 0}},
};

TEST(WeldedDesignStep, EveryDesignIsWithinFivePercentOfTheLightestSectionOfTheGrid) {
    for (std::size_t i = 0; i < std::size(kMembers); ++i) {
        // In a debug build the two beams whose grid is short.
        if (!kFullSet && i != 0 && i != 2) continue;
        const Member& m = kMembers[i];
        SCOPED_TRACE(m.name);
        int checks = 0;
        const SectionRecord grid = LightestOnGrid(m, 1, checks);
        ASSERT_GT(Area(grid), 0);
        const Designed d = Design(m, 1);
        ASSERT_EQ(d.status, checks::kStatusPassed);
        EXPECT_EQ(d.whole, checks::kStatusPassed) << Plates(d.section);
        EXPECT_LE(Area(d.section), 1.05 * Area(grid)) << Plates(d.section) << " against " << Plates(grid);
        std::printf("%s: %s against %s of the grid (%d check runs)\n", m.name, Plates(d.section).c_str(),
                    Plates(grid).c_str(), checks);
    }
}

// Each member designed for its loads times 0.80 to 1.20 by 0.02 (the
// column with 4 mm welds to 1.10: beyond, no section of 4 and 5 mm plates
// passes): every design passes, and none is lighter by more than 2 % than
// the design of a smaller load (С345, 3 m, My 50 → 52 gave 23.6 → 19.4
// kg/m; the 8 m beam 0.88 → 1.02 gave 2750 → 2525 mm²).
TEST(WeldedDesignStep, AHeavierLoadGetsNoLighterSection) {
    std::vector<double> scales;
    for (int i = 0; i <= 20; ++i) scales.push_back(0.80 + 0.02 * i);
    if (!kFullSet) scales = {0.86, 0.88, 1.02};
    for (std::size_t i = 0; i < std::size(kMembers); ++i) {
        if (!kFullSet && i != 0 && i != 2) continue;
        const Member& m = kMembers[i];
        double heaviest = 0, heaviestAt = 0;
        for (const double k : scales) {
            if (k > m.largest + 1e-9) break;
            SCOPED_TRACE(std::string(m.name) + " times " + std::to_string(k));
            const Designed d = Design(m, k);
            ASSERT_EQ(d.status, checks::kStatusPassed);
            EXPECT_EQ(d.whole, checks::kStatusPassed) << Plates(d.section);
            EXPECT_GE(Area(d.section), 0.98 * heaviest)
                << Plates(d.section) << " lighter than the design at " << heaviestAt;
            if (Area(d.section) > heaviest) {
                heaviest = Area(d.section);
                heaviestAt = k;
            }
        }
    }
}

// Members whose design at a load k was heavier by more than 2 % than the
// design at k + 0.02, by a lighter section that passes the whole check at
// k as well (the test checks it: the check is monotone in the load), so the
// design of k missed it: cantilevers of С245 and С345 with a free
// compressed flange under a force at their end (My = F·L, Qz = F):
//   - 6 m, С345, kf 4, F 3.33 kN (My 20): k 1.16 gave 140 x 4 / 180 x 5,
//     2360 mm², where 130 x 5 / 165 x 5, 2300 mm², passes (the lightening
//     thinned the web first and left the ridge of flanges wide enough for
//     the lateral-torsional stability and narrow enough for their own);
//   - 7 m, С245, kf 4, the step given, F 1.14 kN (My 8): k 0.86 gave 500 x
//     4 / 105 x 4, 2840 mm², where 400 x 5 / 85 x 4, 2680 mm², passes (the
//     check runs of the search spent on webs below a/3 = 333 mm, which
//     check 12 fails whatever their flanges);
//   - 5 m, С345, kf 5, F 2.4 kN (My 12): k 1.16 gave 70 x 5 / 125 x 5,
//     1600 mm², where 80 x 5 / 70 x 8, 1520 mm², passes (the search kept
//     no section of 8 mm flanges to lighten: 100 x 5 / 85 x 8 lay 16 %
//     above the section lightened before the search);
//   - 4 m, С245, kf 4, F 6.25 kN (My 25): k 1.00 gave 145 x 4 / 125 x 6,
//     2080 mm², where 155 x 4 / 50 x 14, 2020 mm², passes (as the last: the
//     search kept no section of 14 mm flanges).
//   - 8 m, С245, kf 4, a moment of 12 kN·m at the end: k 0.82 gave 60 x 14
//     / 135 x 5, 2190 mm², where 70 x 14 / 140 x 4, 2100 mm², passes (the
//     short thick web stiffens the section in torsion; the lightening goes
//     one plate at a time and never reached it);
//   - columns of one element, the flange restrained every 1000 mm, kf 6:
//     9 m, С345, N 300 kN: k 0.84 gave 130 x 5 / 245 x 8, 4570 mm², where
//     140 x 5 / 260 x 6, 3820 mm², passes (16 % lighter); 6 m, С245, N 300
//     kN: k 1.06 gave 105 x 5 / 210 x 6, 3045 mm², where 110 x 6 / 225 x 5,
//     2910 mm², passes; 9 m, С345, N 100 kN, My 20, the step given: k 1.06
//     gave 130 x 5 / 230 x 8, 4330 mm², where 240 x 5 / 250 x 6, 4200 mm²,
//     passes;
//   - a compressed-bent beam, 3 m, С345, kf 4, the step given, N 200 kN, My
//     30, Qz 20: k 1.14 gave 255 x 5 / 165 x 5, 2925 mm², where 335 x 4 / 150
//     x 5, 2840 mm², passes (a 4 mm web just tall enough for its stiffeners
//     at the step, whose flanges a web check failed at 155 mm, a check that
//     cannot tell wider from narrower).
// Hand-checkable: area at k + 0.02 >= 0.98 x area at k, both passing.
struct Reversal {
    Member member;
    double k;
};
const Reversal kReversals[] = {
    {{"C345 cantilever 6 m, F 3.33, kf 4", "C345", 320, 6000, 0, 1, 0, false, 4, {0, -20, 3.33, 0, 0}}, 1.16},
    {{"C245 cantilever 7 m, F 1.14, step, kf 4", "C245", 240, 7000, 0, 1, 0, true, 4, {0, -8, 1.14, 0, 0}},
     0.86},
    {{"C345 cantilever 5 m, F 2.4, kf 5", "C345", 320, 5000, 0, 1, 0, false, 5, {0, -12, 2.4, 0, 0}}, 1.16},
    {{"C245 cantilever 4 m, F 6.25, kf 4", "C245", 240, 4000, 0, 1, 0, false, 4, {0, -25, 6.25, 0, 0}}, 1.00},
    {{"C245 cantilever 8 m, My -12 at its end, kf 4",
      "C245",
      240,
      8000,
      0,
      1,
      2,
      false,
      4,
      {0, -12, 0, 0, 0}},
     0.82},
    {{"C345 column 9 m, N -300, kf 6", "C345", 320, 9000, 1000, 0, 0, false, 6, {-300, 0, 0, 0, 0}}, 0.84},
    {{"C245 column 6 m, N -300, kf 6", "C245", 240, 6000, 1000, 0, 0, false, 6, {-300, 0, 0, 0, 0}}, 1.06},
    {{"C345 column 9 m, N -100, My 20, step, kf 6",
      "C345",
      320,
      9000,
      1000,
      0,
      0,
      true,
      6,
      {-100, 20, 4.444, 0, 0}},
     1.06},
    {{"C345 compressed-bent 3 m, N -200, My 30, step, kf 4",
      "C345",
      320,
      3000,
      0,
      0,
      1,
      true,
      4,
      {-200, 30, 20, 0, 0}},
     1.14},
};

// The lighter sections of those members at k, found by a search of every
// section of the 5 mm grid (webs to 600 mm, plates of the reduced list to 25
// mm) lightest first: each is the lightest there. Each passes the whole
// check at k, and the design of k is no heavier.
struct Lightest {
    std::size_t reversal;  // of kReversals
    double hw, tw, b, t;
};
const Lightest kLightest[] = {
    {4, 70, 14, 140, 4}, {5, 140, 5, 260, 6}, {6, 110, 6, 225, 5}, {7, 240, 5, 250, 6}, {8, 335, 4, 150, 5},
};

TEST(WeldedDesignStep, TheNextLoadGetsNoLighterSection) {
    for (std::size_t i = 0; i < std::size(kReversals); ++i) {
        // In a debug build the first two (one of each cause).
        if (!kFullSet && i > 1) continue;
        const Reversal& r = kReversals[i];
        SCOPED_TRACE(std::string(r.member.name) + " times " + std::to_string(r.k));
        const Designed at = Design(r.member, r.k);
        const Designed next = Design(r.member, r.k + 0.02);
        ASSERT_EQ(at.status, checks::kStatusPassed);
        ASSERT_EQ(next.status, checks::kStatusPassed);
        EXPECT_EQ(at.whole, checks::kStatusPassed) << Plates(at.section);
        EXPECT_EQ(next.whole, checks::kStatusPassed) << Plates(next.section);
        EXPECT_GE(Area(next.section), 0.98 * Area(at.section))
            << Plates(next.section) << " at " << r.k + 0.02 << " against " << Plates(at.section);
        // The check is monotone in the load: the larger load's section
        // passes the smaller load.
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p(r.member.grade, r.member.Ry);
        SetUpMember(p, r.member, r.k);
        p.weldedSection = next.section;
        EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed) << Plates(next.section);
    }
}

TEST(WeldedDesignStep, TheDesignIsNoHeavierThanTheLightestSectionOfOtherThicknesses) {
    for (const Lightest& l : kLightest) {
        const Reversal& r = kReversals[l.reversal];
        SCOPED_TRACE(std::string(r.member.name) + " times " + std::to_string(r.k));
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p(r.member.grade, r.member.Ry);
        SetUpMember(p, r.member, r.k);
        const SectionRecord lightest = Symmetric(l.hw, l.tw, l.b, l.t);
        p.weldedSection = lightest;
        ASSERT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed) << Plates(lightest);
        const Designed d = Design(r.member, r.k);
        ASSERT_EQ(d.status, checks::kStatusPassed);
        EXPECT_EQ(d.whole, checks::kStatusPassed) << Plates(d.section);
        EXPECT_LE(Area(d.section), Area(lightest)) << Plates(d.section) << " against " << Plates(lightest);
    }
}

// A row whose axial force lies within its zero band (|N| below 0.05 kN) is a
// bending row, as the checks classify it, and designs the same section as
// at N = 0:
//   - the 7 m cantilever of the step above at k 0.86: the design with the
//     step given leaves out the webs below a/(3·1.005) = 332 mm that check
//     12 fails for it (a residue of N = ±0.01 kN once kept those webs, and
//     the search spent its runs on them);
//   - a С345 beam, 9 m, the compressed flange free, My 160, Qz 71.1, the step
//     given, kf 4 (plates of 4 and 5 mm): the section of N = 0 is a tall thin
//     web at low stress, which passes the residue row too (checked below); a
//     residue of N = -0.01 kN once made the design take the row as
//     compressed, with the web ratio of a compressed web, and it found no
//     section at all.
TEST(WeldedDesignStep, AnAxialResidueWithinItsBandDesignsAsNoAxialForce) {
    const Reversal beam{{"C345 beam 9 m, My 160, Qz 71.1, step, kf 4",
                         "C345",
                         320,
                         9000,
                         0,
                         0,
                         0,
                         true,
                         4,
                         {0, 160, 71.11, 0, 0}},
                        1.0};
    for (const Reversal& r : {kReversals[1], beam}) {
        SCOPED_TRACE(r.member.name);
        const Designed none = Design(r.member, r.k);
        ASSERT_EQ(none.status, checks::kStatusPassed);
        for (const double n : {0.01, -0.01}) {
            SCOPED_TRACE(n);
            Member m = r.member;
            m.forces[0] = n / r.k;
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            WeldedProject p(m.grade, m.Ry);
            SetUpMember(p, m, r.k);
            p.weldedSection = none.section;
            EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed) << Plates(none.section);
            const Designed residue = Design(m, r.k);
            ASSERT_EQ(residue.status, checks::kStatusPassed);
            EXPECT_EQ(residue.whole, checks::kStatusPassed) << Plates(residue.section);
            EXPECT_EQ(Plates(residue.section), Plates(none.section));
        }
    }
}

}  // namespace
