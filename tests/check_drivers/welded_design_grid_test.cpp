// The welded I-section design against a search of its own: for beams with
// and without restraints and with a span load, beams whose lateral-torsional
// stability governs (12 m with the compressed flange free, restrained in the
// middle and every 4 m; cantilevers with a load at the end and along), columns,
// compressed-bent and tension-bent members, in C255, C345 and C390, with welds
// of 6 and 8 mm (8 mm asks for plates of at least 8 / 1.2 = 6.7 mm), the size
// limits off and on and every algorithm, the designed section is compared with
// the lightest doubly symmetric section of a 10 mm grid that passes the whole
// check the window runs (web heights and flange widths by 10 mm, thicknesses
// of the plate list within the limits, flanges wider than thick). A design
// may be lighter than the grid (its rounding step is 5 mm) but not much
// heavier; its flanges are at least three times as wide as thick; it shows a
// section that fails only where no section of the grid passes. Each member in
// each steel is a case of its own (a test of its own under CTest), so that the
// sweep of 540 designs runs side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/welded_design.h"
#include "platform/core/message_box.h"
#include "sectiondata/plates.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;
using welded_testing::kSteels;
using welded_testing::Steel;
using welded_testing::WeldedProject;

// The full set in an optimised build, the sanitized build of CI among them
// (its libraries are instrumented, the test programs' own files are not: see
// cmake/VornikHelpers.cmake); a representative part of it in a debug build,
// where every check run costs ten times as much.
#ifdef NDEBUG
constexpr bool kFullSet = true;
#else
constexpr bool kFullSet = false;
#endif

// One element: L (mm), the row N, My, Qz (kN, kN·m), qz (kN/m), the step of
// the restraints of the compressed flange (0: none between the supports),
// and the window's settings of the lateral-torsional stability: the
// restraints in the span (0 none, 1 two and more, 2 one in the middle), the
// scheme (0 a beam, 1 a cantilever) and the load (a beam without restraints:
// 0 concentrated, 1 distributed; one in the middle: 2 distributed; a
// cantilever: 0 at its end, 1 distributed).
struct Member {
    const char* name;
    double L;
    SelectProfData::Forces forces;
    double qz;
    double restraints;
    int inSpan = 0, scheme = 0, load = 0;
};
const Member kMembers[] = {
    // The lateral-torsional stability governs: qz L²/8 = 20·144/8 = 360 kN·m,
    // qz L/2 = 120 kN, the flange free over 12 m, 6 m and 4 m.
    {"beam 12 m qz 20, free", 12000, {0, 360, 120, 0, 0}, 20, 0, 0, 0, 1},
    {"beam 12 m qz 20, one restraint in the middle", 12000, {0, 360, 120, 0, 0}, 20, 6000, 2, 0, 2},
    {"beam 12 m qz 20, restraints every 4 m", 12000, {0, 360, 120, 0, 0}, 20, 4000, 1, 0, 0},
    // Cantilevers of 4 m: 50 kN at the end (My 200 kN·m at the support), and
    // 25 kN/m along (My 25·16/2 = 200 kN·m, Qz 100 kN).
    {"cantilever 4 m, 50 kN at its end", 4000, {0, 200, 50, 0, 0}, 0, 0, 0, 1, 0},
    {"cantilever 4 m, 25 kN/m", 4000, {0, 200, 100, 0, 0}, 0, 0, 0, 1, 1},
    // Tension-bent: both faces of the start section in tension.
    {"tension-bent 6 m N 2000 My 50", 6000, {2000, 50, 20, 0, 0}, 0, 1000},
    {"beam 6 m My 150, restrained", 6000, {0, 150, 100, 0, 0}, 0, 1000},
    // qz L²/8 = 33.333·36/8 = 150 kN·m: the support part keeps 0.0015 kN·m.
    {"beam 6 m qz 33.333, free", 6000, {0, 150, 100, 0, 0}, 33.333, 0},
    {"beam 12 m My 1000, restrained", 12000, {0, 1000, 330, 0, 0}, 0, 1000},
    // qz L²/8 = 30·324/8 = 1215 kN·m, qz L/2 = 270 kN.
    {"beam 18 m qz 30, restrained", 18000, {0, 1215, 270, 0, 0}, 30, 1000},
    {"column 3 m N 2000 My 200", 3000, {-2000, 200, 70, 0, 0}, 0, 1000},
    {"column 6 m N 1000", 6000, {-1000, 0, 0, 0, 0}, 0, 1000},
    {"column 12 m N 200", 12000, {-200, 0, 0, 0, 0}, 0, 1000},
    {"compressed-bent 6 m N 500 My 200", 6000, {-500, 200, 67, 0, 0}, 0, 1000},
    {"compressed-bent 12 m N 2000 My 800", 12000, {-2000, 800, 133.3, 0, 0}, 0, 1000},
};

std::string Plates(const SectionRecord& s);

WeldedProject& SetUpMember(WeldedProject& p, const Member& m, double kf, bool limits) {
    p.data->kf = kf;
    p.weldedSettings.OwnLimits = limits ? 1 : 0;
    p.weldedSettings.EdgeStep = 1000;
    const int e = p.AddElement(m.L);
    p.data->l_c[e] = m.restraints;
    p.data->EdgeStepGiven = 1;
    p.data->G1_Count = m.inSpan;
    p.data->SupportScheme = m.scheme;
    p.data->G1_Load = m.load;
    p.AddRow(e, m.forces, m.qz);
    return p;
}

double Area(const SectionRecord& s) {
    return s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2;
}

// φ of curve a of СП 16.13330.2017 п. 7.1.3, which no other curve exceeds.
double PhiA(double l) {
    if (l <= 0.4) return 1;
    const double d = 9.87 * (1 - 0.03 + 0.06 * l) + l * l;
    return std::min(1.0, 0.5 * (d - std::sqrt(d * d - 39.48 * l * l)) / (l * l));
}

// What no section that passes can lack, with a wide margin (Ry up to 1.3
// times its value at 20 mm for thin plates, the plastic modulus): the
// strength of the gross section under N, My and Qz, the stability under N
// at curve a at the smaller radius of gyration and out of the web's plane
// with c at most 1 / (1 + 0.65 mx), the lateral-torsional stability of a
// bent member with φb well above its largest, the weld legs at most 1.2 t,
// and the web and the flange overhang within twice the ratios of the code.
bool Possible(const Member& m, double Ry, double kf, double tw, double hw, double b, double t) {
    // The weld legs: at most 1.2 t of the thinner part joined (п. 14.1.7а).
    if (kf > 1.2 * std::min(tw, t)) return false;
    const double R = 1.3 * Ry;
    const double N = std::abs(m.forces[0]) * 1e3, M = std::abs(m.forces[1]) * 1e6;
    const double Q = std::abs(m.forces[2]) * 1e3;
    const double A = 2 * b * t + hw * tw;
    const double d = (hw + t) / 2;
    if (N > R * A || M > R * (2 * b * t * d + tw * hw * hw / 4) || Q > 0.58 * R * hw * tw) return false;
    const double k = std::sqrt(206000 / (0.8 * Ry));
    if (hw / tw > 13 * k || (b - tw) / (2 * t) > 2 * k) return false;
    if (m.forces[0] >= 0 && M > 0) {
        // The lateral-torsional stability (п. 8.4.1, Appendix Ж): M <= φb W Ry
        // with φb of φ1 = ψ (Iy/Ix) (H/l)² E/Ry; here ψ the largest of tables
        // Ж.1, Ж.2 for the scheme (whatever the load and its flange) times
        // 1.5, α of a braced flange (the larger of the two), 0.8 Ry and the
        // plastic modulus.
        const double l = m.restraints > 0 ? m.restraints : m.L;
        const double h = hw + t, H = hw + 2 * t;
        const double lt = l * t / (h * b);
        const double alpha = 8 * lt * lt * (1 + 0.5 * h * tw * tw * tw / (b * t * t * t));
        const double braced =
            alpha <= 40 ? 2.25 + 0.07 * alpha : 3.6 + 0.04 * alpha - 0.000035 * alpha * alpha;
        double psi = 0;
        if (m.scheme == 1)
            psi = std::max(alpha <= 28 ? 6.2 + 0.08 * alpha : 7 + 0.05 * alpha, 1.42 * std::sqrt(alpha));
        else if (m.inSpan == 0)
            psi = 1.37 * (std::sqrt(0.95 * alpha + 6.09 * 0.55 * 0.55 + 5.78) + 2.47 * 0.55);
        else if (m.inSpan == 1)
            psi = braced;
        else
            psi = 1.75 * braced;
        const double Ix = tw * hw * hw * hw / 12 + 2 * (b * t * t * t / 12 + b * t * d * d);
        const double Iy = t * b * b * b / 6 + hw * tw * tw * tw / 12;
        const double phi1 = 1.5 * psi * Iy / Ix * (H / l) * (H / l) * 206000 / (0.8 * Ry);
        const double phiB = phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
        if (M > phiB * R * (2 * b * t * d + tw * hw * hw / 4)) return false;
    }
    if (m.forces[0] < 0) {
        const double Ix = tw * hw * hw * hw / 12 + 2 * (b * t * t * t / 12 + b * t * d * d);
        const double Iy = t * b * b * b / 6 + hw * tw * tw * tw / 12;
        const double root = std::sqrt(0.8 * Ry / 206000);
        if (N > R * A * PhiA(m.L / std::sqrt(std::min(Ix, Iy) / A) * root)) return false;
        // Out of the web's plane (п. 9.2.4, 9.2.5): c = β / (1 + α mx) with
        // β <= 1 and α >= 0.65 up to mx = 5.
        const double mx = M * A / (N * Ix / (hw / 2 + t));
        if (mx <= 5 && N > R * A * PhiA(m.L / std::sqrt(Iy / A) * root) / (1 + 0.65 * mx)) return false;
    }
    return true;
}

// The lightest section of the grid that passes the whole check the window
// runs; area 0 when none does. Lightest first: for every web height and
// web and flange thickness the widths are visited from the narrowest
// possible one up. Sections lighter than knownFailingBelow are known to fail
// (as are the lighter ones of the grid without limits); `known` is the
// lightest passing section of the grid without limits, the answer when it
// lies within them.
struct GridResult {
    SectionRecord section{};
    double area = 0;
    int checks = 0;
};
GridResult LightestOnGrid(const Member& m, const Steel& steel, double kf, bool limits,
                          double knownFailingBelow, const GridResult& known) {
    // The lightest passing section without the limits lies within them.
    const project::WeldedSectionSettings defaults = welded_testing::DefaultSettings();
    const SectionRecord& k = known.section;
    if (known.area > 0 && k.hw >= defaults.MinWebHeight && k.hw <= defaults.MaxWebHeight &&
        k.tw >= defaults.MinWebThickness && k.tw <= defaults.MaxWebThickness &&
        k.b1 >= defaults.MinFlangeWidth && k.b1 <= defaults.MaxFlangeWidth &&
        k.t1 >= defaults.MinFlangeThickness && k.t1 <= defaults.MaxFlangeThickness)
        return known;
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    WeldedProject p(steel.grade, steel.Ry);
    SetUpMember(p, m, kf, limits);
    const project::WeldedSectionSettings& w = p.weldedSettings;
    std::vector<double> webs, flanges;
    for (const double t : sectiondata::PlateThicknessList(sectiondata::kPlateListReduced)) {
        if (!limits || (t >= w.MinWebThickness && t <= w.MaxWebThickness)) webs.push_back(t);
        if (!limits || (t >= w.MinFlangeThickness && t <= w.MaxFlangeThickness)) flanges.push_back(t);
    }
    const double hLo = limits ? w.MinWebHeight : 100, hHi = limits ? w.MaxWebHeight : 1500;
    const double bLo = limits ? w.MinFlangeWidth : 40, bHi = limits ? w.MaxFlangeWidth : 1000;
    struct Line {
        double area, tw, hw, t, b;
        bool operator>(const Line& o) const { return area > o.area; }
    };
    std::vector<Line> heap;
    for (double hw = hLo; hw <= hHi; hw += 10)
        for (const double tw : webs)
            for (const double t : flanges) {
                // Flanges wider than the web and its welds, and wider than
                // thick (the check refuses any other).
                double b =
                    std::max({bLo, 10 * std::floor((tw + 2 * kf) / 10) + 10, 10 * std::floor(t / 10) + 10});
                while (b <= bHi && !Possible(m, steel.Ry, kf, tw, hw, b, t)) b += 10;
                if (b <= bHi) heap.push_back({2 * b * t + hw * tw, tw, hw, t, b});
            }
    std::make_heap(heap.begin(), heap.end(), std::greater<>());
    GridResult r;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        Line l = heap.back();
        heap.pop_back();
        if (!Possible(m, steel.Ry, kf, l.tw, l.hw, l.b, l.t)) continue;
        if (l.area >= knownFailingBelow) {
            p.weldedSection = {l.tw, l.hw, l.b, l.t, l.b, l.t, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
            ++r.checks;
            if (welded_testing::WholeCheck(p) == checks::kStatusPassed) {
                r.section = p.weldedSection;
                r.area = l.area;
                return r;
            }
        }
        if (l.b + 10 <= bHi) {
            l.b += 10;
            l.area = 2 * l.b * l.t + l.hw * l.tw;
            heap.push_back(l);
            std::push_heap(heap.begin(), heap.end(), std::greater<>());
        }
    }
    return r;
}

std::string Plates(const SectionRecord& s) {
    char text[96];
    std::snprintf(text, sizeof text, "%g x %g / %g x %g / %g x %g", s.hw, s.tw, s.b1, s.t1, s.b2, s.t2);
    return text;
}

// A case of the sweep: one member in one steel, with both welds, the size
// limits off and on and every algorithm.
struct GridCase {
    const Member* member;
    const Steel* steel;
};

std::vector<GridCase> GridCases() {
    std::vector<GridCase> cases;
    for (const Member& m : kMembers)
        for (const Steel& steel : kSteels) cases.push_back({&m, &steel});
    return cases;
}

// A member's name as a name of its cases: its words run together, each from
// a capital ("beam 12 m qz 20, free": Beam12MQz20Free).
std::string CaseName(const char* name) {
    std::string id;
    bool wordStart = true;
    for (const char* c = name; *c != 0; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            wordStart = true;
            continue;
        }
        id += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return id;
}

class WeldedDesignGrid : public testing::TestWithParam<GridCase> {};

TEST_P(WeldedDesignGrid, EveryDesignIsNearTheLightestPassingSectionOfTheGrid) {
    const Member& m = *GetParam().member;
    const Steel& steel = *GetParam().steel;
    // In a debug build: C345, without limits at kf 6 and with them at kf 8,
    // the members whose grid search is short.
    if (!kFullSet && (std::string(steel.grade) != "C345" || m.L > 6000))
        GTEST_SKIP() << "a debug build designs the members up to 6 m in C345";
    std::vector<double> ratios;
    int designs = 0, refusals = 0;
    double designSeconds = 0, worstDesign = 0;
    std::string worst;
    for (const double kf : {6.0, 8.0}) {
        GridResult unlimited;  // of this member, steel and weld
        for (const bool limits : {false, true}) {
            if (!kFullSet && (kf == 6) == limits) continue;
            // The grid within the limits is a part of the grid without
            // them: none of its sections lighter than the lightest passing
            // one without limits passes.
            const GridResult grid = LightestOnGrid(m, steel, kf, limits, limits ? unlimited.area : 0,
                                                   limits ? unlimited : GridResult{});
            if (!limits) unlimited = grid;
            for (const int algorithm : {0, 1, 2}) {
                const std::string what = std::string(steel.grade) + ", " + m.name + ", kf " +
                                         std::to_string(static_cast<int>(kf)) + (limits ? ", limits" : "") +
                                         ", algorithm " + std::to_string(algorithm);
                SCOPED_TRACE(what);
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                WeldedProject p(steel.grade, steel.Ry);
                SetUpMember(p, m, kf, limits);
                p.host.options.algorithm = algorithm;
                const SectionRecord user = p.weldedSection;
                double mass = 0;
                const auto start = std::chrono::steady_clock::now();
                const int status = checks::WeldedSectionSelection(p.ctx, mass);
                const double seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                designSeconds += seconds;
                worstDesign = std::max(worstDesign, seconds);
                ++designs;
                if (status != checks::kStatusPassed) {
                    ++refusals;
                    if (status != checks::kStatusFailed) {
                        EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
                    }
                    EXPECT_EQ(grid.area, 0) << "no section passed; the grid has " << Plates(grid.section);
                    continue;
                }
                const SectionRecord s = p.weldedSection;
                EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
                    << Plates(s) << ": " << welded_testing::FailingChecks(*p.utilisation);
                EXPECT_GT(s.b1, s.tw + 2 * kf) << Plates(s);
                EXPECT_GT(s.b2, s.tw + 2 * kf) << Plates(s);
                EXPECT_GE(s.b1, 3 * s.t1) << Plates(s);
                EXPECT_GE(s.b2, 3 * s.t2) << Plates(s);
                if (grid.area > 0) {
                    const double ratio = Area(s) / grid.area;
                    ratios.push_back(ratio);
                    EXPECT_LE(ratio, 1.25) << Plates(s) << " against " << Plates(grid.section);
                    if (ratio >= *std::max_element(ratios.begin(), ratios.end()))
                        worst = what + ": " + Plates(s) + " against " + Plates(grid.section);
                }
            }
        }
    }
    // The median of each case (in place of the whole sweep's, when it ran in
    // one case): at most 1.10 in every case holds the whole sweep's to it too.
    ASSERT_FALSE(ratios.empty());
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf(
        "welded design against the grid: %d designs, %d without a passing section; mass ratio median %.3f, "
        "worst %.3f (%s); design time mean %.1f ms, worst %.1f ms\n",
        designs, refusals, median, ratios.back(), worst.c_str(), 1e3 * designSeconds / designs,
        1e3 * worstDesign);
    EXPECT_LE(median, 1.10);
}

INSTANTIATE_TEST_SUITE_P(Members, WeldedDesignGrid, testing::ValuesIn(GridCases()),
                         [](const testing::TestParamInfo<GridCase>& i) {
                             return std::string(i.param.steel->grade) + "_" + CaseName(i.param.member->name);
                         });

// Designs that reported failure while a section passes, or gave a heavier
// load a lighter section, each against sections shown to pass the whole
// check the window runs (one element, the rows given, restraints of the
// compressed flange every l_c mm, 0 none, welds of kf mm):
//   - C440 (plates from 8 mm), a column of 6 m with three rows, welds of
//     6 mm: table 38 asks 6 mm of a joint of plates up to 10 mm and 7 mm
//     beyond (Ryn over 390 MPa), so its plates are of 8 and 10 mm, and the
//     window of the sections that pass is narrow; the design showed
//     500 x 10 / 330 x 10 failing (1.009) where 520 x 10 / 320 x 10, of the
//     same mass, passes;
//   - C345, a beam of 9 m with its compressed flange free, welds of 4 mm:
//     only plates up to 5 mm take them (table 38: 4 mm up to 5 mm, 5 mm
//     beyond), and the design showed 505 x 4 / 285 x 8 failing its welds
//     (5/4 = 1.25) where the tall thin web 1110 x 5 with flanges 240 x 5
//     passes: its λ̄w = 222·√(Ry/E) is high, but the web's stress under
//     220 kN·m is low and check 10 holds it to 6·√(Ry/σ) (п. 8.5.3);
//   - C345, 5 m, N -172, My 344 kN·m (0.86 of N -200, My 400), the flange
//     free, welds of 6 mm: the design gave 370 x 5 / 260 x 12 (63.5 kg/m)
//     where 450 x 5 / 250 x 10 (56.9 kg/m) passed, and 0.94 of the load
//     got 455 x 5 / 265 x 10 (59.5 kg/m). Since φ1 of (111) takes h between
//     the flanges' axes (formula (Ж.1) of a welded section) that section
//     fails (111) by 1.015; 450 x 5 / 260 x 10 (58.5 kg/m) passes.
// Each design passes and is at most 1 % heavier than the section shown.
struct NamedCase {
    const char* what;
    const char* grade;
    double Ry, L, kf, restraints;
    std::vector<SelectProfData::Forces> rows;
    SectionRecord passing;
};

SectionRecord Symmetric(double hw, double tw, double b, double t) {
    return {tw, hw, b, t, b, t, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

WeldedProject& SetUpRows(WeldedProject& p, double L, double kf, double restraints,
                         const std::vector<SelectProfData::Forces>& rows) {
    p.data->kf = kf;
    const int e = p.AddElement(L);
    p.data->l_c[e] = restraints;
    p.data->EdgeStepGiven = 1;
    for (const SelectProfData::Forces& r : rows) p.AddRow(e, r);
    return p;
}

TEST(WeldedDesignGrid, ADesignPassesWhereASectionPasses) {
    const NamedCase cases[] = {
        {"C440 column 6 m, three rows, kf 6",
         "C440",
         430,
         6000,
         6,
         1000,
         {{-1950, 0, 0, 0, 0}, {-1560, 195, 58.5, 0, 0}, {-1170, 0, 0, 39, 9.75}},
         Symmetric(520, 10, 320, 10)},
        {"C345 free beam 9 m, kf 4",
         "C345",
         320,
         9000,
         4,
         0,
         {{0, 220, 97.78, 0, 0}},
         Symmetric(1110, 5, 240, 5)},
        {"C345 free 5 m, N -172, My 344",
         "C345",
         320,
         5000,
         6,
         0,
         {{-172, 344, 0, 0, 0}},
         Symmetric(450, 5, 260, 10)},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p(c.grade, c.Ry);
        SetUpRows(p, c.L, c.kf, c.restraints, c.rows);
        p.weldedSection = c.passing;
        ASSERT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
            << welded_testing::FailingChecks(*p.utilisation);
        double mass = 0;
        ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
        const SectionRecord s = p.weldedSection;
        EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
            << Plates(s) << ": " << welded_testing::FailingChecks(*p.utilisation);
        EXPECT_LE(Area(s), 1.01 * Area(c.passing)) << Plates(s);
    }
}

// The free beam of 5 m above under N -200, My 400 kN·m times 0.84 to 0.96:
// a heavier load never gets a section lighter by more than 2 % (0.86 got
// 63.5 kg/m, 0.94 59.5 kg/m). In a debug build the two loads whose order
// was reversed.
TEST(WeldedDesignGrid, AHeavierLoadGetsNoLighterSection) {
    std::vector<double> scales = {0.84, 0.86, 0.88, 0.90, 0.92, 0.94, 0.96};
    if (!kFullSet) scales = {0.86, 0.94};
    double previous = 0;
    for (const double k : scales) {
        SCOPED_TRACE(k);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        WeldedProject p("C345", 320);
        SetUpRows(p, 5000, 6, 0, {{-200 * k, 400 * k, 0, 0, 0}});
        double mass = 0;
        ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
        EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed);
        const double area = Area(p.weldedSection);
        EXPECT_GE(area, 0.98 * previous) << Plates(p.weldedSection);
        previous = area;
    }
}

// C440 asks by table 38 a leg of 6 mm of every joint of its plates (from 8
// mm; Ryn 440 MPa over 390: 6 mm up to 10 mm): welds of 4 mm fail every
// section alike (6/4 = 1.5), and the design says so, keeping the user's
// section, where it showed the lightest of them (50 x 8 / 105 x 8) ranked by
// that factor. Welds of 6 mm design a section.
TEST(WeldedDesignGrid, WeldsThatNoPlateTakesAreNamed) {
    {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(
            "Подбор сечения не выполнен: катет поясных швов kf = 4 мм меньше наименьшего катета по табл. 38 "
            "СП 16.13330.2017 при любых толщинах листов, которые допускают сталь С440 и настройки подбора (6 "
            "мм "
            "при листах толщиной 8 мм). Сечение сварного двутавра оставлено без изменений.",
            " ", platform::kMbOk | platform::kMbIconError);
        WeldedProject p("C440", 430);
        SetUpRows(p, 6000, 4, 1000, {{-1000, 0, 0, 0, 0}});
        const SectionRecord user = p.weldedSection;
        double mass = 0;
        EXPECT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusInputFault);
        EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
    }
    testing_support::ScriptedMessageBoxes boxes;
    WeldedProject p("C440", 430);
    SetUpRows(p, 6000, 6, 1000, {{-1000, 0, 0, 0, 0}});
    double mass = 0;
    EXPECT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
}

}  // namespace
