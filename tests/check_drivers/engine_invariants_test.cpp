// Invariants of the check engine over seeded random members of every
// section kind (rolled, welded with equal and unequal flanges, composed,
// square tube, rectangular tube both ways up, round tube) and every element
// kind, through Check_profil with the window's perform flags and its
// start-up settings:
//   - a force moved within its zero band (N 50 N, a moment 50 N·mm, a shear
//     of a row without moment 500 N) changes no verdict;
//   - an axial force of either sign added to a bending row of a doubly
//     symmetric section never lowers the factor of a condition both kinds
//     check by one formula: the strength (106), the shear (42) and the web
//     by (44) (an unequal section is left out: an axial force relieves its
//     more stressed face);
//   - the section and its loads turned upside down give the same factors;
//   - along a sweep of one input (My, the length, the width of a flange, N
//     through zero) no factor steps where none of the engine's partitions
//     lies; the partitions that step are listed with their clause.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/section_props.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;

// Every member and the whole of each sweep in an optimised build (CI's
// sanitized build among them: its test programs' own files are compiled
// without the sanitizers, see cmake/VornikHelpers.cmake); in a debug build,
// where a run costs a hundred times as much, one member of each kind and
// the sweeps of My and N near the member's own values.
#if defined(NDEBUG)
constexpr int kMembersPerShape = 6;
constexpr double kSweepHalfSpan = 0.5;  // of My and L about the member's
constexpr double kWidestFlange = 3.5;   // b2 of the sweep of the flange, in b1
constexpr double kLargestN = 0.3;       // of the sweep of N, in A Ry
constexpr bool kEverySweep = true;      // the sweeps of L and b2 as well
#else
constexpr int kMembersPerShape = 1;
constexpr double kSweepHalfSpan = 0.05;
constexpr double kWidestFlange = 1.15;
constexpr double kLargestN = 0.01;
constexpr bool kEverySweep = false;
#endif

enum class Shape {
    Rolled,
    WeldedEqual,
    WeldedUnequal,
    ComposedTee,        // a tee with a plate under its stem (composed kind 0)
    ComposedTeeTurned,  // the tee turned over, the plate on top (kind 1)
    ComposedPlate,      // an I-beam with a plate under flange 2 (kind 2)
    SquareTube,
    RectTube,
    RectTubeTurned,  // turned by the user by 90°
    RoundTube,
};
constexpr Shape kShapes[] = {Shape::Rolled,      Shape::WeldedEqual,       Shape::WeldedUnequal,
                             Shape::ComposedTee, Shape::ComposedTeeTurned, Shape::ComposedPlate,
                             Shape::SquareTube,  Shape::RectTube,          Shape::RectTubeTurned,
                             Shape::RoundTube};
const char* ShapeName(Shape s) {
    static const char* const kNames[] = {"rolled",       "welded equal",        "welded unequal",
                                         "composed tee", "composed tee turned", "composed plate",
                                         "square tube",  "rectangular tube",    "rectangular tube turned",
                                         "round tube"};
    return kNames[static_cast<int>(s)];
}
bool IsTube(Shape s) {
    return s == Shape::SquareTube || s == Shape::RectTube || s == Shape::RectTubeTurned ||
           s == Shape::RoundTube;
}
bool IsComposed(Shape s) {
    return s == Shape::ComposedTee || s == Shape::ComposedTeeTurned || s == Shape::ComposedPlate;
}

// A member of one element in C255, class 1.
struct Member {
    Shape shape = Shape::Rolled;
    int series = sectiondata::kSeriesB;
    int row = 0, step = 0;   // catalogue row (tubes: size and wall)
    SectionRecord plates{};  // of a welded section
    double plateWidth = 0, plateThickness = 0;
    double L = 6000, muXY = 1, lc = 0;
    int qyPosition = 2;
    bool stepGiven = false;
    double stepA = 0;
    bool simpleBeam = true;  // «Разрезная балка»
    // The section's capacities, the scale of its loads: N, My, Mz (N·mm),
    // the shear of its web (N), and its area (mm²).
    double Npl = 0, Mypl = 0, Mzpl = 0, Qpl = 0, A = 0;
};

struct Row {
    SelectProfData::Forces f{};  // N, My, Qz, Mz, Qy in kN, kN·m
    double qz = 0;
};

struct Outcome {
    int status = 0;
    std::array<std::uint8_t, 5> kinds{};
    driver_testing::Factors factors{};
    double weld = -1;
    // The largest factor that decides the verdict: of every position
    // computed, by the status it takes (a supercritical web takes that of
    // the stability checks), and of the welds; -1 when none was computed.
    double largest = -1;
    int largestKind = -1, largestPosition = -1;  // where it is (-1: the welds)
    double largestOfChecks = -1;                 // of the kinds' checks alone, the welds aside
};

int CheckType(Shape s) {
    switch (s) {
        case Shape::SquareTube:
            return checks::kTypeSquareTube;
        case Shape::RectTube:
        case Shape::RectTubeTurned:
            return checks::kTypeRectTube;
        case Shape::RoundTube:
            return checks::kTypeRoundTube;
        case Shape::ComposedTee:
        case Shape::ComposedTeeTurned:
            return checks::kTypeTeeComposed;
        default:
            return checks::kTypeISection;
    }
}

// The check command of the window over the member and its rows.
Outcome RunMember(const Member& m, const std::vector<Row>& rows) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the warnings of slender webs and flanges
    driver_testing::Project p;
    SelectProfData& d = *p.data;
    switch (m.shape) {
        case Shape::Rolled:
            d.SectionKind = project::kSectionRolledI;
            d.Series = m.series;
            checks::GlobalCatalogue().SetProfil(m.series);
            break;
        case Shape::WeldedEqual:
        case Shape::WeldedUnequal:
            d.SectionKind = project::kSectionWeldedI;
            d.Series = sectiondata::kSeriesNone;
            p.weldedSection = m.plates;
            break;
        case Shape::ComposedTee:
        case Shape::ComposedTeeTurned:
        case Shape::ComposedPlate:
            d.SectionKind = project::kSectionComposed;
            d.Series = m.series;
            d.ComposedKind = m.shape == Shape::ComposedTee ? 0 : m.shape == Shape::ComposedTeeTurned ? 1 : 2;
            d.PlateWidth = m.plateWidth;
            d.PlateThickness = m.plateThickness;
            checks::GlobalCatalogue().SetProfil(m.series);
            break;
        default:
            p.UseTubes(m.series);
            checks::GlobalCatalogue().SetProfil_Tube(m.series);
            p.state.TubeOrientation = m.shape == Shape::RectTubeTurned ? 1 : 0;
            break;
    }
    p.SetSteel("C255");
    p.SetWelds();
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p);
    d.QyPosition = m.qyPosition;
    d.SimpleBeam = m.simpleBeam ? 1 : 0;
    d.EdgeStepGiven = m.stepGiven ? 1 : 0;
    d.EdgeStep = m.stepA;
    const int e = p.AddElement(m.L, 1, m.muXY);
    d.l_c[static_cast<std::size_t>(e)] = m.lc;
    for (const Row& r : rows) p.AddRow(e, r.f, r.qz);
    std::uint8_t flag = 0;
    Outcome o;
    o.status = checks::Check_profil(p.ctx, m.row, m.step, flag);
    o.kinds = p.state.KindsPresent;
    o.factors = p.utilisation->factor;
    o.weld = p.utilisation->weld_factor;
    o.largest = o.weld;
    for (int g = 0; g < checks::kElementKindCount; ++g)
        for (int k = 0; k < checks::kMaxChecksPerKind; ++k) {
            if (o.factors[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)] == -1) continue;
            const double u = p.utilisation->StatusFactor(g, k);
            o.largestOfChecks = std::max(o.largestOfChecks, u);
            if (u > o.largest) {
                o.largest = u;
                o.largestKind = g;
                o.largestPosition = k;
            }
        }
    return o;
}

// Uniform draws from the generator's own numbers (the same on every
// standard library).
struct Random {
    std::mt19937 gen;
    explicit Random(unsigned seed) : gen(seed) {}
    double Uniform(double a, double b) { return a + (b - a) * (gen() / 4294967296.0); }
    int Index(int n) { return static_cast<int>(gen() % static_cast<unsigned>(n)); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
};

double RoundTo(double x, double step) {
    return std::round(x / step) * step;
}

bool SectionOf(const Member& m, SectionRecord& s) {
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    switch (m.shape) {
        case Shape::WeldedEqual:
        case Shape::WeldedUnequal:
            s = m.plates;
            return true;
        case Shape::Rolled:
        case Shape::ComposedTee:
        case Shape::ComposedTeeTurned:
        case Shape::ComposedPlate:
            catalogue.SetProfil(m.series);
            return catalogue.SetSectionFromRow(s, m.row) == 0;
        default: {
            catalogue.SetProfil_Tube(m.series);
            const int r = catalogue.FindTubeRowIndex(m.row, m.step);
            return r >= 0 && catalogue.SetSectionFromTubeRow(s, m.series, r,
                                                             m.shape == Shape::RectTubeTurned ? 1 : 0) == 0;
        }
    }
}

// The capacities of the member's section at Ry = 240 MPa.
bool WithCapacities(Member& m) {
    SectionRecord s;
    if (!SectionOf(m, s)) return false;
    sectiondata::SectionProps p;
    if (sectiondata::Get_param_sect_comm(CheckType(m.shape), s, p) != sectiondata::kPropsOk || !(p.A > 0))
        return false;
    const double Ry = 240;
    m.A = p.A;
    m.Npl = p.A * Ry;
    m.Mypl = p.Ix / std::max(p.y0, p.H - p.y0) * Ry;
    m.Mzpl = p.Iy / (p.B / 2) * Ry;
    m.Qpl = (IsTube(m.shape) ? p.A / 2 : s.hw * s.tw) * 0.58 * Ry;
    // A step of the web's stiffeners within the limits of п. 8.5.9, 9.4.4.
    m.stepA = RoundTo(s.hw * 1.5, 10);
    return true;
}

Member RandomMember(Random& rnd, Shape shape) {
    Member m;
    m.shape = shape;
    m.L = RoundTo(rnd.Uniform(1500, 12000), 100);
    m.muXY = rnd.Chance(0.5) ? 1 : 0.5;
    m.lc = rnd.Chance(0.5) ? 0 : RoundTo(m.L * rnd.Uniform(0.2, 1), 10);
    m.qyPosition = rnd.Index(3);
    m.stepGiven = rnd.Chance(0.5);
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    switch (shape) {
        case Shape::Rolled:
        case Shape::ComposedPlate:
            m.series = rnd.Chance(0.5) ? sectiondata::kSeriesB : sectiondata::kSeriesK;
            catalogue.SetProfil(m.series);
            m.row = rnd.Index(catalogue.Count);
            break;
        case Shape::ComposedTee:
        case Shape::ComposedTeeTurned:
            m.series = sectiondata::kSeriesTeeB;
            catalogue.SetProfil(m.series);
            m.row = rnd.Index(catalogue.Count);
            break;
        case Shape::WeldedEqual:
        case Shape::WeldedUnequal: {
            const double hw = RoundTo(rnd.Uniform(300, 1200), 10);
            const double tw = RoundTo(rnd.Uniform(6, 14), 1);
            const double b1 = RoundTo(rnd.Uniform(150, 450), 10);
            const double t1 = RoundTo(rnd.Uniform(10, 30), 1);
            double b2 = b1, t2 = t1;
            if (shape == Shape::WeldedUnequal) {
                b2 = RoundTo(b1 * rnd.Uniform(0.5, 3), 10);
                t2 = RoundTo(std::clamp(t1 * rnd.Uniform(0.6, 1.8), 8.0, 40.0), 1);
            }
            m.plates = {tw, hw, b1, t1, b2, t2, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
            break;
        }
        default: {
            m.series = shape == Shape::SquareTube  ? sectiondata::kSeriesSquareTube
                       : shape == Shape::RoundTube ? sectiondata::kSeriesRoundTube
                                                   : sectiondata::kSeriesRectTube;
            catalogue.SetProfil_Tube(m.series);
            m.row = rnd.Index(catalogue.Count);
            int walls = 0;
            catalogue.GetTubeThicknesses(m.row, walls);
            m.step = walls > 0 ? rnd.Index(walls) : 0;
            break;
        }
    }
    if (IsComposed(shape)) {
        m.plateWidth = RoundTo(rnd.Uniform(100, 300), 10);
        m.plateThickness = RoundTo(rnd.Uniform(8, 20), 1);
    }
    return m;
}

// Forces as the user types them: kN to 2 decimals, kN·m to 3.
double Kn(double newtons) {
    return std::round(newtons / 10) / 100;
}
double Knm(double newtonMillimetres) {
    return std::round(newtonMillimetres / 1000) / 1000;
}

// A design-force row of an element kind at a utilisation of about u;
// bending rows with Mz (on the flange the member names) when `withMz`.
Row RandomRow(Random& rnd, const Member& m, int kind, double u, bool withMz = false) {
    Row r;
    const double share = rnd.Uniform(0.2, 0.8);
    const double sign = rnd.Chance(0.5) ? 1 : -1;
    switch (kind) {
        case checks::kCentrallyTensioned:
            r.f[0] = Kn(u * m.Npl);
            break;
        case checks::kCentrallyCompressed:
            r.f[0] = -Kn(u * 0.5 * m.Npl);
            break;
        case checks::kCompressedBent:
        case checks::kTensionBent:
            r.f[0] = (kind == checks::kCompressedBent ? -1 : 1) * Kn(u * share * 0.5 * m.Npl);
            r.f[1] = sign * Knm(u * (1 - share) * m.Mypl);
            r.f[2] = Kn(rnd.Uniform(0, 0.3) * u * m.Qpl);
            if (withMz || rnd.Chance(0.3)) r.f[3] = Knm(rnd.Uniform(0.05, 0.3) * u * m.Mzpl);
            break;
        default:
            r.f[1] = sign * Knm(u * m.Mypl);
            r.f[2] = Kn(rnd.Uniform(0, 0.6) * u * m.Qpl);
            if (withMz || rnd.Chance(0.3)) r.f[3] = Knm(rnd.Uniform(0.05, 0.3) * u * m.Mzpl);
            if (rnd.Chance(0.2)) r.f[4] = Kn(rnd.Uniform(0, 0.3) * u * m.Qpl);
            break;
    }
    return r;
}

// A row of a span load as the user types it: qz to 0.1 kN/m with My =
// qz L²/8 and Qz = qz L/2 (the support part of its split is a rounding
// residue of a moment), an axial force of either sign or none.
Row SpanLoadRow(Random& rnd, const Member& m, double u, bool axial = true) {
    Row r;
    const double Lm = m.L / 1000;
    r.qz = std::max(RoundTo(u * 8 * m.Mypl / 1e6 / (Lm * Lm), 0.1), 0.1);
    r.f[1] = r.qz * Lm * Lm / 8;
    r.f[2] = r.qz * Lm / 2;
    const int side = axial ? rnd.Index(3) : 0;
    if (side != 0) r.f[0] = (side == 1 ? -1 : 1) * std::round(rnd.Uniform(0.02, 0.2) * m.Npl / 1000);
    return r;
}

// A shear without a moment: the support of a beam.
Row ShearRow(Random& rnd, const Member& m, double u) {
    Row r;
    r.f[2] = Kn(u * m.Qpl);
    if (rnd.Chance(0.3)) r.f[4] = Kn(0.3 * u * m.Qpl);
    return r;
}

std::string Describe(const Member& m, const std::vector<Row>& rows) {
    char buf[400];
    std::snprintf(
        buf, sizeof buf,
        "%s (series %d, row %d, wall %d; plates %g x %g, %g x %g, %g x %g; plate %g x %g), L %g, muXY %g, "
        "l_c %g, load position %d, step %s%g",
        ShapeName(m.shape), m.series, m.row, m.step, m.plates.hw, m.plates.tw, m.plates.b1, m.plates.t1,
        m.plates.b2, m.plates.t2, m.plateWidth, m.plateThickness, m.L, m.muXY, m.lc, m.qyPosition,
        m.stepGiven ? "" : "not given ", m.stepA);
    std::string s = buf;
    for (const Row& r : rows) {
        std::snprintf(buf, sizeof buf, "; N %.10g My %.10g Qz %.10g Mz %.10g Qy %.10g qz %.10g", r.f[0],
                      r.f[1], r.f[2], r.f[3], r.f[4], r.qz);
        s += buf;
    }
    return s;
}

// Two factors of one verdict: both computed or neither, apart by at most tol.
bool FactorsAlike(double a, double b, double tol) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if ((a == -1) != (b == -1)) return false;
    return std::fabs(a - b) <= tol + 2e-3 * std::fabs(a);
}

// What differs between two outcomes; empty when they are one verdict.
std::string Differences(const Outcome& a, const Outcome& b, double tol) {
    std::string s;
    char buf[96];
    if (a.status != b.status) {
        std::snprintf(buf, sizeof buf, " status %d / %d", a.status, b.status);
        s += buf;
    }
    for (int g = 0; g < 5; ++g) {
        if (a.kinds[g] != b.kinds[g]) {
            std::snprintf(buf, sizeof buf, " kind %d %d / %d", g, a.kinds[g], b.kinds[g]);
            s += buf;
        }
        for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
            if (!FactorsAlike(a.factors[g][k], b.factors[g][k], tol)) {
                std::snprintf(buf, sizeof buf, " %d/%d %.4f / %.4f", g, k, a.factors[g][k], b.factors[g][k]);
                s += buf;
            }
    }
    if (!FactorsAlike(a.weld, b.weld, tol)) {
        std::snprintf(buf, sizeof buf, " welds %.4f / %.4f", a.weld, b.weld);
        s += buf;
    }
    return s;
}

// The faults of a test, the first few described.
struct Faults {
    int count = 0;
    void Add(const std::string& what) {
        if (++count <= 8) ADD_FAILURE() << what;
    }
};

// The members of a test: kMembersPerShape of every shape, each with its
// capacities.
template <typename Body>
void ForMembers(unsigned seed, Body body) {
    Random rnd(seed);
    for (int n = 0; n < kMembersPerShape; ++n)
        for (const Shape shape : kShapes) {
            Member m = RandomMember(rnd, shape);
            if (!WithCapacities(m)) {
                ADD_FAILURE() << "no section: " << Describe(m, {});
                continue;
            }
            body(rnd, m);
        }
}

// A force within its zero band is no force (the classification compares N
// with 50 N, a moment with 50 N·mm, the shear of a row without moment with
// 500 N; every check takes the forces of its row): each force of a row that
// is zero, or the residue of a moment that the split of a span load leaves
// at the support, moved to either edge of its band gives the verdict of the
// row (the status, the kinds, every factor computed or not alike, and each
// within 0.05: a force within its band is still a force of the checks that
// take it, as 49 N of a slender strut or 0.49 kN of shear over the web).
TEST(EngineInvariants, AForceWithinItsZeroBandChangesNoVerdict) {
    Faults faults;
    ForMembers(20240917, [&](Random& rnd, const Member& m) {
        std::vector<Row> rows;
        for (int kind = 0; kind < checks::kElementKindCount; ++kind)
            rows.push_back(RandomRow(rnd, m, kind, rnd.Uniform(0.2, 1.2)));
        rows.push_back(SpanLoadRow(rnd, m, rnd.Uniform(0.2, 1.2)));
        rows.push_back(ShearRow(rnd, m, rnd.Uniform(0.2, 1.2)));
        for (const Row& row : rows) {
            const Outcome o = RunMember(m, {row});
            for (int c = 0; c < 5; ++c) {
                const bool residue = c == 1 && row.qz != 0;
                if (row.f[static_cast<std::size_t>(c)] != 0 && !residue) continue;
                const double band = c == 0 ? 0.049 : (c == 1 || c == 3) ? 4.9e-5 : 0.49;
                const double tol = (c == 2 || c == 4) ? 0.05 + 1.5 * 490 / m.Qpl : 0.05;
                for (const double sign : {1.0, -1.0}) {
                    Row moved = row;
                    moved.f[static_cast<std::size_t>(c)] += sign * band;
                    const std::string diff = Differences(o, RunMember(m, {moved}), tol);
                    if (!diff.empty())
                        faults.Add(Describe(m, {row}) + "\n  force " + std::to_string(c) + " moved by " +
                                   std::to_string(sign * band) + ":" + diff);
                }
            }
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// A condition that several element kinds check by one formula, by its
// position in each kind's list (-1: not checked by the kind).
struct Condition {
    const char* name;
    std::array<int, 5> position;  // centrally tensioned, compressed, compressed-bent, bending, tension-bent
};
// The checks of the bending list that a compressed-bent or tension-bent row
// keeps of its bending, checked by the bending run, are conditions of their
// own: the axial force changes none of them.
constexpr Condition kIConditions[] = {
    {"strength (106)", {0, 0, 0, 0, 0}},   {"web shear (42)", {-1, -1, 1, 1, 1}},
    {"web (44)", {-1, -1, 3, 6, 2}},       {"flange shear", {-1, -1, -1, 2, -1}},
    {"support (54)", {-1, -1, -1, 3, -1}}, {"support (55)", {-1, -1, -1, 4, -1}},
    {"deflection", {-1, -1, -1, 20, -1}},
};
constexpr Condition kTubeConditions[] = {
    {"strength (106)", {0, 0, 0, 0, 0}},
    {"shear of Qz (42)", {-1, -1, 1, 1, 1}},
    {"shear of Qy (42)", {-1, -1, 2, 2, 2}},
    {"deflection", {-1, -1, -1, 13, -1}},
};
std::vector<Condition> ConditionsOf(Shape s) {
    if (IsTube(s)) return {std::begin(kTubeConditions), std::end(kTubeConditions)};
    return {std::begin(kIConditions), std::end(kIConditions)};
}
// The largest factor of a condition over the kinds of a run; -1 none.
double ConditionFactor(const Outcome& o, const Condition& c) {
    double u = -1;
    for (int g = 0; g < 5; ++g)
        if (c.position[static_cast<std::size_t>(g)] >= 0)
            u = std::max(u, o.factors[static_cast<std::size_t>(g)][static_cast<std::size_t>(c.position[g])]);
    return u;
}
bool DoublySymmetric(Shape s) {
    return s == Shape::Rolled || s == Shape::WeldedEqual || IsTube(s);
}

// An axial force added to a bending row (a moment, a span load, a shear
// alone; Mz on the flange the member names) of a doubly symmetric section
// never lowers the factor of a condition that the kinds of both rows check
// by one formula: |σ| = |N|/A + |M|/W of (106) and the edge stresses of
// (44) grow with |N| of either sign, the shear of (42) stays. A run that
// fails stops at the failing kind, and its verdict is the larger one.
// (106) of a row whose Mz loads one flange alone is no such formula: Mz
// stresses that flange's fibre alone, and a force that relieves it (a
// tension where My compresses it) lowers the factor while the other fibre,
// without Mz, stays below it: 30Б1 under My 30, Mz 5 kN·m on the upper
// flange, (70.748 + 168.911)/240 = 0.9986, with N +30 kN (239.659 −
// 7.353)/240 = 0.9679.)
TEST(EngineInvariants, AnAxialForceNeverLowersAFactorOfTheBendingRow) {
    Faults faults;
    ForMembers(11, [&](Random& rnd, const Member& m) {
        if (!DoublySymmetric(m.shape)) return;
        const Row rows[] = {SpanLoadRow(rnd, m, rnd.Uniform(0.2, 0.8), false),
                            RandomRow(rnd, m, checks::kBending, rnd.Uniform(0.2, 0.8), true),
                            ShearRow(rnd, m, rnd.Uniform(0.2, 0.8))};
        for (const Row& row : rows) {
            const Outcome o = RunMember(m, {row});
            if (o.status != checks::kStatusPassed) continue;
            for (const double sign : {1.0, -1.0}) {
                Row axial = row;
                axial.f[0] = sign * std::round(rnd.Uniform(0.01, 0.3) * m.Npl / 1000);
                const Outcome oa = RunMember(m, {axial});
                if (oa.status == checks::kStatusFailed) continue;
                if (oa.status != checks::kStatusPassed) {
                    faults.Add(Describe(m, {axial}) + "\n  status " + std::to_string(oa.status));
                    continue;
                }
                for (const Condition& c : ConditionsOf(m.shape)) {
                    if (!IsTube(m.shape) && m.qyPosition != 2 && row.f[3] != 0 &&
                        std::string(c.name) == "strength (106)")
                        continue;
                    const double before = ConditionFactor(o, c), after = ConditionFactor(oa, c);
                    // (A shear within its band of 500 N is no force of an
                    // axial row; a bending row checks it.)
                    if (after < before - 1e-3 - 1.5 * 500 / m.Qpl)
                        faults.Add(Describe(m, {row}) + "\n  with N " + std::to_string(axial.f[0]) + ": " +
                                   c.name + " " + std::to_string(before) + " -> " + std::to_string(after));
                }
            }
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// The checks of the bending list whose factor an axial force of either
// sign cannot relieve: the shear of the web (42), of the flanges, of the
// support section (54), (55), the deflection (I-sections 1, 2, 3, 4, 20;
// tubes 1, 2, 3, 4, 13), the welds, and of a doubly symmetric section the
// strength (106) and the reduced stresses (44), whose larger face stress
// |N|/A + |M|/W grows with |N|. A compressive force relieves no stability
// of an I-section either: the lateral-torsional stability (8, 9), the
// compressed flange's overhang (17) and its slenderness (18, 19). The web
// and its stiffeners (10 to 13) of a compressed-bent I-section, and the
// walls (10 to 12) of a tube with either force, are checked by the clauses
// of their own kind (п. 9.4.2 to 9.4.4 with table 22 and п. 7.3.3, п. 9.4.7)
// in place of those of bending (п. 8.5.1 to 8.5.9): a web of λ̄w above 3.2
// without stiffeners, or a given step above 2.5 h_ef, fails as bent and
// passes as compressed-bent (up to λ̄uw = 3.8 and a step of 3 h_ef).
bool NotRelieved(const Member& m, int position, bool compression) {
    const bool doublySymmetric = DoublySymmetric(m.shape);
    if (IsTube(m.shape)) return position <= 4 || position == 13 || (doublySymmetric && position == 6);
    switch (position) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 20:
            return true;
        case 0:
        case 6:
            return doublySymmetric;
        case 8:
        case 9:
            return compression;
        case 17:
        case 18:
        case 19:
            return compression;
        default:
            return false;
    }
}

// A row without an axial force that the bending checks take (a span load,
// a moment with Mz, a shear in the plane of the flanges, a shear alone) and
// the same row with N of either sign, just beyond its band or up to 0.15
// A Ry: the largest factor with N is no smaller than the largest factor
// without it of a check that N cannot relieve, and the member that such a
// check fails without N fails with it.
TEST(EngineInvariants, AnAxialForceNeverLowersTheLargestFactor) {
    Faults faults;
    ForMembers(81, [&](Random& rnd, const Member& m) {
        Row withQy = RandomRow(rnd, m, checks::kBending, rnd.Uniform(0.2, 0.8));
        withQy.f[4] = Kn(rnd.Uniform(0.1, 0.5) * m.Qpl);
        const Row rows[] = {SpanLoadRow(rnd, m, rnd.Uniform(0.3, 1.3), false),
                            RandomRow(rnd, m, checks::kBending, rnd.Uniform(0.2, 1.2), true), withQy,
                            ShearRow(rnd, m, rnd.Uniform(0.3, 1.3))};
        for (const Row& row : rows) {
            const Outcome o = RunMember(m, {row});
            // (A flange beyond the steel's thickness ranges has no verdict.)
            if (o.status == checks::kStatusThicknessBelow || o.status == checks::kStatusThicknessAbove)
                continue;
            if (o.status != checks::kStatusPassed && o.status != checks::kStatusFailed) {
                faults.Add(Describe(m, {row}) + "\n  status " + std::to_string(o.status));
                continue;
            }
            for (const double sign : {1.0, -1.0}) {
                // The largest factor without N of the checks N cannot relieve.
                double kept = o.weld;
                int keptAt = -1;
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
                    if (NotRelieved(m, k, sign < 0) && o.factors[checks::kBending][k] > kept) {
                        kept = o.factors[checks::kBending][k];
                        keptAt = k;
                    }
                for (const double n : {0.051, std::round(rnd.Uniform(0.01, 0.15) * m.Npl / 1000)}) {
                    Row axial = row;
                    axial.f[0] = sign * n;
                    const Outcome oa = RunMember(m, {axial});
                    // (A run that fails, or stops as too slender for its stability,
                    // does not pass.)
                    if (oa.status == checks::kStatusFailed || oa.status == checks::kStatusAborted) continue;
                    char buf[200];
                    std::snprintf(
                        buf, sizeof buf,
                        "\n  with N %g: status %d -> %d, largest %.4f (%d/%d), of the checks N does "
                        "not relieve %.4f (3/%d) -> %.4f (%d/%d)",
                        axial.f[0], o.status, oa.status, o.largest, o.largestKind, o.largestPosition, kept,
                        keptAt, oa.largest, oa.largestKind, oa.largestPosition);
                    if (oa.status != checks::kStatusPassed || std::round(kept * 100) > 100 ||
                        oa.largest < kept - 1e-3)
                        faults.Add(Describe(m, {row}) + buf);
                }
            }
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// An axial row with a moment or a shear moved across the edge of its band,
// from 0.98 to 1.02 of it (50 N·mm, 500 N), of either sign: the centrally
// compressed or tensioned row becomes compressed-bent or tension-bent by a
// force of no account, and loses no check: beyond the band every condition
// checked within is checked, the member that fails within the band fails
// beyond it and the largest factor beyond is no smaller. This holds also
// where a moment makes a compressed row compressed-bent (the test once let
// that joint pass, and a compressed-bent row took its web and flange limits
// raised by μ = 1.25 where the centrally compressed row, by α of table 32
// not below 0.5, raised nothing: a welded column's flange fell from 0.90
// to 0.72 at a moment of 51 N·mm).
TEST(EngineInvariants, ACrossingOfABandsEdgeLosesNoCheck) {
    Faults faults;
    ForMembers(5081, [&](Random& rnd, const Member& m) {
        for (const int kind : {checks::kCentrallyCompressed, checks::kCentrallyTensioned}) {
            const Row base = RandomRow(rnd, m, kind, rnd.Uniform(0.2, 1.1));
            for (const int c : {1, 2, 3, 4}) {
                const double edge = (c == 1 || c == 3) ? 5e-5 : 0.5;
                const double sign = rnd.Chance(0.5) ? 1 : -1;
                Row within = base, beyond = base;
                within.f[static_cast<std::size_t>(c)] = sign * 0.98 * edge;
                beyond.f[static_cast<std::size_t>(c)] = sign * 1.02 * edge;
                const Outcome a = RunMember(m, {within});
                const Outcome b = RunMember(m, {beyond});
                if (a.status == checks::kStatusThicknessBelow || a.status == checks::kStatusThicknessAbove)
                    continue;
                char buf[200];
                std::snprintf(buf, sizeof buf,
                              "\n  force %d to %g: status %d -> %d, largest %.4f (%d/%d) -> %.4f (%d/%d)", c,
                              beyond.f[static_cast<std::size_t>(c)], a.status, b.status, a.largest,
                              a.largestKind, a.largestPosition, b.largest, b.largestKind, b.largestPosition);
                const bool failed = a.status == checks::kStatusFailed;
                if (failed && b.status == checks::kStatusPassed) faults.Add(Describe(m, {within}) + buf);
                if (b.status != checks::kStatusPassed) continue;
                if (b.largest < a.largest - 0.02) faults.Add(Describe(m, {within}) + buf);
                for (const Condition& cond : ConditionsOf(m.shape))
                    if (ConditionFactor(a, cond) >= 0 && ConditionFactor(b, cond) < 0)
                        faults.Add(Describe(m, {within}) + buf + "; " + cond.name + " lost");
            }
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// A composed beam (a tee with its plate below or on top, an I-beam with a
// plate under flange 2) is checked whole, the rolled part with its plate,
// in every kind of its rows. A centrally compressed or tensioned row, and
// the same row with My of either sign from just beyond its band (50 N·mm)
// up by 15 % a step (a sampled depth in a debug build) until the member
// fails:
//   - at the band's edge the compressed-bent row checks its strength (106)
//     and its stability in the plane of the moment (109) and out of it
//     (111) as the centrally compressed row checks them by (5) and (7): as
//     the moment vanishes m_ef runs to 0 and φe of table Д.3 to φ
//     (п. 9.2.2), mx runs to 0 and c to 1 (п. 9.2.5, c_max of formula (114)
//     at e = 0, where β of table 21 exceeds 1), within the rounding of φ to
//     3 decimals; the tension-bent row checks its strength (106) as the
//     tensioned row by (5). The composed tee's compressed-bent run once took
//     the tee without its plate and c = 1: (111) gave N/(A Ry), and a strut
//     that failed (7) passed once a moment of no account was added;
//   - up the sweep a larger moment of one sign never lowers these factors
//     (|σ| of (106) on the more stressed face grows with |M|, φe falls with
//     m_ef, c with mx), where a step leaves them computed.
TEST(EngineInvariants, AComposedBeamMeetsItsAxialKindAcrossTheMomentBand) {
#if defined(NDEBUG)
    constexpr int kSteps = 60;
    constexpr double kGrowth = 1.15;
#else
    constexpr int kSteps = 10;
    constexpr double kGrowth = 2.0;
#endif
    Faults faults;
    ForMembers(9, [&](Random& rnd, const Member& given) {
        if (!IsComposed(given.shape)) return;
        // Members short enough to pass their limiting slenderness (180 - 60 α
        // of table 32), which a moment does not change.
        Member m = given;
        m.L = RoundTo(rnd.Uniform(1000, 4000), 100);
        if (m.lc > 0) m.lc = RoundTo(m.L * rnd.Uniform(0.2, 1), 10);
        for (const int kind : {checks::kCentrallyCompressed, checks::kCentrallyTensioned}) {
            const bool compressed = kind == checks::kCentrallyCompressed;
            // The row at a utilisation of 0.3 to 0.8 of the member's own.
            Row axial = RandomRow(rnd, m, kind, 0.5);
            Outcome o = RunMember(m, {axial});
            if (o.status == checks::kStatusThicknessBelow || o.status == checks::kStatusThicknessAbove)
                return;
            if (o.largestOfChecks > 0) {
                axial.f[0] = Kn(axial.f[0] * 1000 * rnd.Uniform(0.3, 0.8) / o.largestOfChecks);
                o = RunMember(m, {axial});
            }
            // (strength, in the plane of the web, out of it) of either kind.
            const int bent = compressed ? checks::kCompressedBent : checks::kTensionBent;
            const std::vector<std::pair<int, int>> joints =
                compressed ? std::vector<std::pair<int, int>>{{0, 0}, {2, 5}, {1, 6}}
                           : std::vector<std::pair<int, int>>{{0, 0}};
            // Check 3 of the centrally compressed web within its limit: it
            // keeps its whole area.
            const double web = compressed ? o.factors[static_cast<std::size_t>(kind)][3] : 0.0;
            for (const double sign : {1.0, -1.0}) {
                std::vector<double> before(joints.size(), -1);
                bool supercriticalBefore = false;
                double my = 5.1e-5;  // kN·m, just beyond the band of 50 N·mm
                for (int step = 0; step <= kSteps;
                     ++step, my = step == 1 ? 1e-3 * m.Mypl / 1e6 : my * kGrowth) {
                    Row row = axial;
                    row.f[1] = sign * my;
                    const Outcome b = RunMember(m, {row});
                    const auto& f = b.factors[static_cast<std::size_t>(bent)];
                    char buf[160];
                    std::snprintf(buf, sizeof buf, "\n  My %.6g: status %d -> %d, largest %.4f -> %.4f",
                                  row.f[1], o.status, b.status, o.largest, b.largest);
                    if (!b.kinds[static_cast<std::size_t>(bent)]) {
                        faults.Add(Describe(m, {row}) + buf + ", no row of its bent kind");
                        break;
                    }
                    // The compressed-bent web beyond its limit (checks 13, 14).
                    const bool supercritical = compressed && (f[13] > 1 || f[14] > 1);
                    for (std::size_t j = 0; j < joints.size(); ++j) {
                        const double u = f[static_cast<std::size_t>(joints[j].second)];
                        const double c = o.factors[static_cast<std::size_t>(kind)][joints[j].first];
                        auto fault = [&](const std::string& what) {
                            faults.Add(Describe(m, {row}) + buf + ", position " +
                                       std::to_string(joints[j].second) + " " + what);
                        };
                        // Each only where computed (a failing run stops at its
                        // kind). Never below where the centrally compressed web
                        // keeps its whole area, alike where it keeps it with a
                        // margin: a supercritical web takes A_d of п. 7.3.6 by
                        // limits of their own in either kind (k of п. 7.3.2 by
                        // the plane against μ of п. 9.4.3 from φe and c φy
                        // together, both 1 where λ/λu <= α held at 0.5;
                        // reported), which no composed section has on its own.
                        const double tol = 1e-4 + 4e-3 * c;
                        const bool stockyWeb = o.largestOfChecks <= 1 && web <= 0.8;
                        if (step == 0 && u >= 0 && c >= 0 && c <= 2 &&
                            ((web <= 1 && u < c - tol) || (stockyWeb && u > c + tol)))
                            fault(std::to_string(u) + " beside " + std::to_string(c) + " without the moment");
                        // A larger moment, a larger factor; but where the web
                        // passes its limit on either side of the step (its A_d
                        // is taken at αw <= 0.5 alone, and its own factor
                        // decides beyond: the engine's partition).
                        if (u >= 0 && before[j] >= 0 && u < before[j] - 1e-9 &&
                            !(supercritical || supercriticalBefore))
                            fault("falls " + std::to_string(before[j]) + " -> " + std::to_string(u));
                        before[j] = u;
                    }
                    supercriticalBefore = supercritical;
                    // Up to the failure of the member (the welds aside: their
                    // legs are the member's own, no force changes them).
                    const bool verdict =
                        b.status == checks::kStatusPassed || b.status == checks::kStatusFailed;
                    if (!verdict || b.largestOfChecks > 1) break;
                }
            }
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// The member turned upside down: the flanges change places (a tee with its
// plate below becomes the tee turned over with the plate on top), My, Qz
// and qz change sign, a load on one flange goes to the other.
Member Mirrored(const Member& m) {
    Member r = m;
    std::swap(r.plates.b1, r.plates.b2);
    std::swap(r.plates.t1, r.plates.t2);
    if (m.shape == Shape::ComposedTee) r.shape = Shape::ComposedTeeTurned;
    if (m.shape == Shape::ComposedTeeTurned) r.shape = Shape::ComposedTee;
    if (m.qyPosition == 0) r.qyPosition = 1;
    if (m.qyPosition == 1) r.qyPosition = 0;
    return r;
}
Row Mirrored(const Row& row) {
    Row r = row;
    r.f[1] = -r.f[1];
    r.f[2] = -r.f[2];
    r.qz = -r.qz;
    return r;
}

// The mirror of the section and of its loads gives the same status, kinds
// and factors; the positions of flange 1 and flange 2 change places, so
// each kind's factors are compared as a sorted list; a tee with its plate
// below is the mirror of the tee turned over with its plate on top, in
// every kind. Left out, a fault of its own (reported): φb of the stability
// out of the plane of the moment ((111), (116)) of a welded section takes α
// of formula (Ж.3) of flange 1, whichever flange the moment compresses. The
// I-beam with a plate under flange 2 has no mirror among the sections.
TEST(EngineInvariants, TheMirrorGivesTheSameFactors) {
    Faults faults;
    ForMembers(7, [&](Random& rnd, const Member& given) {
        if (given.shape == Shape::ComposedPlate) return;
        // «Разрезная балка» unchecked: with it checked a hogging row is read
        // with its load on the side it comes from (issue 80: an overhang or
        // a fixed end under gravity), a sagging one by its sign, and the
        // mirror of a sagging beam allows less.
        Member m = given;
        m.simpleBeam = false;
        for (int kind = 0; kind <= checks::kElementKindCount; ++kind) {
            const Row row = kind < checks::kElementKindCount ? RandomRow(rnd, m, kind, rnd.Uniform(0.2, 1.2))
                                                             : SpanLoadRow(rnd, m, rnd.Uniform(0.2, 1.2));
            const Outcome o = RunMember(m, {row});
            const Outcome om = RunMember(Mirrored(m), {Mirrored(row)});
            std::string diff;
            char buf[96];
            // (The status goes with the factors left out.)
            if (o.status != om.status && m.shape != Shape::WeldedUnequal) {
                std::snprintf(buf, sizeof buf, " status %d / %d", o.status, om.status);
                diff += buf;
            }
            for (int g = 0; g < 5; ++g) {
                if (o.kinds[g] != om.kinds[g]) diff += " kind " + std::to_string(g);
                auto fa = o.factors[static_cast<std::size_t>(g)],
                     fb = om.factors[static_cast<std::size_t>(g)];
                if (m.shape == Shape::WeldedUnequal && g == checks::kCompressedBent)
                    for (const std::size_t k : {6, 7}) fa[k] = fb[k] = -1;
                std::sort(fa.begin(), fa.end());
                std::sort(fb.begin(), fb.end());
                for (std::size_t k = 0; k < fa.size(); ++k)
                    if (!FactorsAlike(fa[k], fb[k], 1e-4)) {
                        std::snprintf(buf, sizeof buf, " %d: %.5f / %.5f", g, fa[k], fb[k]);
                        diff += buf;
                    }
            }
            if (!FactorsAlike(o.weld, om.weld, 1e-4)) diff += " welds";
            if (!diff.empty()) faults.Add(Describe(m, {row}) + "\n  mirrored:" + diff);
        }
    });
    EXPECT_EQ(faults.count, 0);
}

// Where a factor may step along a sweep: the engine's named partitions.
struct Partition {
    const char* input;  // of the sweep; nullptr: every sweep
    bool tube;
    int kind;
    int position;
    const char* clause;
};
constexpr Partition kPartitions[] = {
    // μ of the limits of the web and the flanges of a compressed-bent
    // I-section: a member below its stability capacity raises them by
    // sqrt(min(φe, c φy) A Ry γc / N), at most 1.25, unless λ/λu <= α in
    // either plane, where μ = 1 (п. 9.4.3, 9.4.7 with п. 7.3.2).
    {nullptr, false, checks::kCompressedBent, 13, "web, c φy > φe: μ of п. 9.4.3"},
    {nullptr, false, checks::kCompressedBent, 14, "web, c φy <= φe: μ of п. 9.4.3"},
    {nullptr, false, checks::kCompressedBent, 15, "flange: μ of п. 9.4.7"},
    {nullptr, false, checks::kCompressedBent, 16, "inner flange: μ of п. 9.4.7"},
    // φb of a monosymmetric beam (appendix Ж, п. Ж.3 and table Ж.5) steps
    // by up to a third where its rule changes with the flanges' sizes and
    // the moment (reported).
    {nullptr, false, checks::kBending, 8, "lateral-torsional φb of п. Ж.3 (unequal flanges)"},
    // A web beyond its limit counts with its reduced area A_d of п. 7.3.6 in
    // the stability of a compressed-bent I-section, and its own factor takes
    // their status, only at a stress ratio αw <= 0.5 (or between braced
    // flanges): (109), (111), (116) step down by up to 40 % where αw passes
    // 0.5 and the web's own factor decides (reported).
    {nullptr, false, checks::kCompressedBent, 5, "stability with the A_d of a supercritical web"},
    {nullptr, false, checks::kCompressedBent, 6, "stability with the A_d of a supercritical web"},
    {nullptr, false, checks::kCompressedBent, 7, "stability with the A_d of a supercritical web"},
    // σcr of a web panel takes h_ef = 2 h_w/α for 1.4 <= α <= 4 and the whole
    // h_w beyond: it falls to a quarter where the ratio of the edge
    // stresses passes 4 (reported).
    {nullptr, false, checks::kBending, 11, "web panel: h_ef of σcr beyond α = 4"},
    {nullptr, false, checks::kTensionBent, 6, "web panel: h_ef of σcr beyond α = 4"},
    // Along N, the overhang of a flange that a tension relieves of its
    // compression: its factor of п. 8.5.18 runs as the root of its stress
    // down to 0.
    {"N", false, checks::kTensionBent, 7, "flange: the root of its stress"},
    {"N", false, checks::kBending, 17, "flange: the root of its stress"},
    // The step of the stiffeners of п. 8.5.9: 3 h_ef beside a compressed
    // flange that is stable between its restraints, else 2.5 h_ef (2 h_ef
    // for a slender web): the flange of a tension-bent row becomes
    // compressed as My grows.
    {nullptr, false, checks::kBending, 12, "stiffeners: the step of п. 8.5.9"},
    {nullptr, false, checks::kBending, 13, "stiffeners: the step of п. 8.5.9"},
};
bool AtPartition(const char* input, const Member& m, int kind, int position) {
    const bool unequal = m.plates.b1 != m.plates.b2 || m.plates.t1 != m.plates.t2 || IsComposed(m.shape);
    for (const Partition& p : kPartitions) {
        if (p.input != nullptr && std::string(p.input) != input) continue;
        if (p.kind == checks::kBending && p.position == 8 && !unequal) continue;
        if (p.tube == IsTube(m.shape) && p.kind == kind && p.position == position) return true;
    }
    return false;
}

// One sweep of an input in steps of about 1 %: every factor computed on both
// sides of a step of the same kinds moves by at most 5 % and 0.03 (a factor
// that starts where a flange or a wall begins to be compressed rises as the
// root of its stress), but at a
// partition of the list above; a condition checked on both sides by one
// formula moves by at most `conditionStep` also where the kinds change.
struct Sweep {
    const char* input;
    std::vector<double> xs;
    std::vector<Outcome> outcomes;
};
void CheckSweep(const Member& m, const Row& row, const Sweep& s, double conditionStep, Faults& faults,
                bool alongN = false) {
    auto verdict = [](const Outcome& o) {
        return o.status == checks::kStatusPassed || o.status == checks::kStatusFailed;
    };
    for (std::size_t i = 1; i < s.outcomes.size(); ++i) {
        const Outcome& a = s.outcomes[i - 1];
        const Outcome& b = s.outcomes[i];
        // A step where one side fails is compared as well: its factors where
        // both sides computed them (a failing run stops at its kind). Where
        // both fail the factors are beyond their limits, where they need not
        // move continuously (δ of (120), (121) running to 0 as N nears the
        // critical force).
        if (!verdict(a) || !verdict(b)) continue;
        if (a.status == checks::kStatusFailed && b.status == checks::kStatusFailed) continue;
        auto fault = [&](const std::string& what, double fa, double fb) {
            faults.Add(Describe(m, {row}) + "\n  " + s.input + " " + std::to_string(s.xs[i - 1]) + " -> " +
                       std::to_string(s.xs[i]) + ": " + what + " " + std::to_string(fa) + " -> " +
                       std::to_string(fb));
        };
        // Along N a factor may move as a power (up to 2) of N does.
        const double relativeN =
            alongN ? std::fabs(s.xs[i] - s.xs[i - 1]) / std::max(std::fabs(s.xs[i]), std::fabs(s.xs[i - 1]))
                   : 0.0;
        // Along N a flange or a wall that the axial force relieves of its
        // compression leaves its local stability as the root of its stress.
        auto step = [&](double fa, double fb) {
            return (alongN ? 0.08 : 0.03) + 0.05 * std::max(fa, fb) + 2 * relativeN * std::max(fa, fb);
        };
        if (a.kinds == b.kinds) {
            for (int g = 0; g < 5; ++g)
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k) {
                    const double fa = a.factors[g][k], fb = b.factors[g][k];
                    if (fa < 0 || fb < 0 || AtPartition(s.input, m, g, k)) continue;
                    if (std::fabs(fb - fa) > step(fa, fb))
                        fault(std::to_string(g) + "/" + std::to_string(k), fa, fb);
                }
            // The verdict changes where the largest factor crosses 1, by a
            // step no larger than any factor's.
            const bool partition = AtPartition(s.input, m, a.largestKind, a.largestPosition) ||
                                   AtPartition(s.input, m, b.largestKind, b.largestPosition);
            if (a.status != b.status && !partition &&
                std::fabs(b.largest - a.largest) > step(a.largest, b.largest))
                fault("the largest factor, status " + std::to_string(a.status) + " -> " +
                          std::to_string(b.status),
                      a.largest, b.largest);
        }
        if (conditionStep > 0)
            for (const Condition& c : ConditionsOf(m.shape)) {
                const double fa = ConditionFactor(a, c), fb = ConditionFactor(b, c);
                if (fa >= 0 && fb >= 0 && std::fabs(fb - fa) > conditionStep) fault(c.name, fa, fb);
                // A condition one side checks is checked by the other when
                // that side ran every kind.
                if ((fa >= 0 && fb < 0 && b.status == checks::kStatusPassed) ||
                    (fb >= 0 && fa < 0 && a.status == checks::kStatusPassed))
                    fault(std::string(c.name) + " lost", fa, fb);
            }
    }
}

// Sweeps of My and of the length (0.5 to 1.5 of the member's), of the width
// of flange 2 of a welded section (the tension flange of a beam from b1 to
// 3.5 b1, through a web compressed over more and more of its height, and the
// stiffeners at their step), and of N through zero from both sides (to 0.3
// A Ry), with Mz on the flange
// the member names: across the bands of N the kinds change (bending within
// 50 N, compressed-bent or tension-bent beyond), and the strength, shear and
// web conditions that both kinds check move by no more than N changes them,
// |ΔN|/(A Ry) with Ry >= 220 MPa.
TEST(EngineInvariants, ASweepOfOneInputStepsOnlyAtTheEnginesPartitions) {
    Faults faults;
    ForMembers(5, [&](Random& rnd, const Member& m) {
        const int kind = rnd.Chance(0.5) ? checks::kCompressedBent : checks::kTensionBent;
        const Row base = RandomRow(rnd, m, kind, rnd.Uniform(0.2, 0.7), true);
        Sweep my{"My x", {}, {}}, length{"L", {}, {}};
        const int steps = static_cast<int>(std::lround(200 * kSweepHalfSpan));
        for (int i = 0; i <= steps; ++i) {
            const double x = 1 - kSweepHalfSpan + 0.01 * i;
            Row r = base;
            r.f[1] = base.f[1] * x;
            my.xs.push_back(x);
            my.outcomes.push_back(RunMember(m, {r}));
            if (!kEverySweep) continue;
            Member ml = m;
            ml.L = std::round(m.L * x);
            length.xs.push_back(ml.L);
            length.outcomes.push_back(RunMember(ml, {base}));
        }
        CheckSweep(m, base, my, 0, faults);
        CheckSweep(m, base, length, 0, faults);

        if (kEverySweep && (m.shape == Shape::WeldedEqual || m.shape == Shape::WeldedUnequal)) {
            // A beam: My compresses flange 1, flange 2 widens from b1 to 3.5 b1.
            Member beam = m;
            beam.stepGiven = true;
            Row bent = RandomRow(rnd, m, checks::kBending, rnd.Uniform(0.3, 0.6));
            bent.f[1] = std::fabs(bent.f[1]);
            Sweep width{"b2", {}, {}};
            for (double b2 = m.plates.b1; b2 <= kWidestFlange * m.plates.b1; b2 *= 1.01) {
                beam.plates.b2 = RoundTo(b2, 1);
                width.xs.push_back(beam.plates.b2);
                width.outcomes.push_back(RunMember(beam, {bent}));
            }
            CheckSweep(beam, bent, width, 0, faults);
        }

        // N through zero: 0, the edges of the band, and steps of 1 % of A Ry,
        // the conditions alone (the other checks of a kind change with
        // N/(A Ry) by steps of their own).
        std::vector<double> ns = {0, 0.02, 0.049, 0.051, 0.1};
        for (double n = 0.01 * m.Npl / 1000; n <= kLargestN * m.Npl / 1000; n += 0.01 * m.Npl / 1000)
            ns.push_back(n);
        Row bent = RandomRow(rnd, m, checks::kBending, rnd.Uniform(0.2, 0.6), true);
        Sweep axial{"N", {}, {}};
        for (auto n = ns.rbegin(); n != ns.rend(); ++n) axial.xs.push_back(-*n);
        for (std::size_t i = 1; i < ns.size(); ++i) axial.xs.push_back(ns[i]);
        for (const double n : axial.xs) {
            Row r = bent;
            r.f[0] = n;
            axial.outcomes.push_back(RunMember(m, {r}));
        }
        double largestStep = 0;
        for (std::size_t i = 1; i < axial.xs.size(); ++i)
            largestStep = std::max(largestStep, axial.xs[i] - axial.xs[i - 1]);
        CheckSweep(m, bent, axial, 1.2 * largestStep * 1000 / (m.A * 220) + 2e-3, faults, true);
    });
    EXPECT_EQ(faults.count, 0);
}

}  // namespace
