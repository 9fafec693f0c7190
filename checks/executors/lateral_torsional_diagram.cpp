#include "checks/executors/lateral_torsional_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "checks/executors/i_section_frame.h"

namespace checks::bending {

namespace {

// A diagram the row allows, the direction of its load for the rule, and for
// a cantilever the share of a moment at its free end in the root moment.
struct Reading {
    int kind = kReadingNone;
    std::uint8_t direction = kDirectionBySign;
    double share = 0;
    ElasticLtbMember member;
    double peak = 0;  // the largest moment of the row's sense in the diagram, N·mm
    double endMoment = 0, loadPlace = 0;
    // The parameters of the diagram's shape: equal keys, equal diagrams up to
    // the positive factor `scale` of their loads (a moment, a force, or 1 for
    // a diagram of the model), so that equal keys give equal critical
    // factors times the scale.
    std::vector<double> key;
    double scale = 1;
    // A cantilever's diagram of its load kind (1 a load at the free end, 2
    // a load spread along) and the moment at its free end: endMoment times
    // a unit constant moment and basisLoad times the unit load, over the
    // member braced at braceStep at the height braceZ, the load at loadZ.
    int basis = 0;
    double basisLoad = 0, braceStep = 0, braceZ = 0, loadZ = 0;
    // A uniform moment of this sense between forks, without braces: its
    // critical moment in closed form.
    double uniformSense = 0;
    int combination = -1;  // the beam model's combination of the diagram
};

double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// The height above the centroid of the load flange (0 flange 1, 1 flange 2,
// 2 the whole section: its centroid).
double LoadHeight(const ElasticLtbSection& sec, int flange) {
    return flange == 0 ? sec.z1 : flange == 1 ? sec.z2 : 0.0;
}

// Whether a load of the flange acts downward when it is taken on the side
// it comes from (a load at the centroid destabilises on the side of the
// shear centre it lies away from).
bool DestabilisingDown(const ElasticLtbSection& sec, int flange) {
    if (flange == 0) return true;
    if (flange == 1) return false;
    return sec.zs <= 0;
}

// The largest value of sense s of a diagram at the points given (the ends
// and the corners of a diagram whose pieces are straight or rise to their
// ends).
double PeakOf(const std::function<double(double)>& m, std::initializer_list<double> at, double s) {
    double peak = 0;
    for (const double x : at) peak = std::max(peak, s * m(x));
    return peak;
}

// The rule of appendix Ж with the load kind and the direction of the load.
double RulePhiB(const Run& run, const Row& row, std::uint8_t load, std::uint8_t direction, PhiBResult& out) {
    const CheckInput& input = run.input;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    // The restraint steps as the project gives them (0: none) and the
    // element's length, of which one restraint in mid-span leaves half.
    const bool noStep = input.restraint_step_empty[ei] != 0;
    const double given1 = noStep ? 0.0 : input.restraint_step_1[ei];
    const double given2 = noStep ? 0.0 : input.restraint_step_2[ei];
    // A cantilever whose compressed flange has no step is free over its own
    // length whatever μ_XY (the factor of its flexural buckling, 2 for a
    // column clamped at its foot, would double it): the rule's l is the
    // cantilever's length (table Ж.2 takes it as such).
    const bool cantilever = input.support_scheme == kSchemeCantilever;
    const double lefXY = cantilever && noStep ? row.L : input.lef_xy[ei];
    // φ1 = σcr/Ry and formula (69) resists with φb·Ry: one Ry in both, that
    // of the compressed flange's steel (the plate of a composed beam may be
    // of another grade or thickness range than its profile).
    const double Ry = row.RyC > 0 ? row.RyC : run.Ry;
    const double phiB =
        run.composed ? Fun_phi_b_composed(run.type, run.s, input.plate_width, input.plate_thickness, row.My,
                                          row.N, lefXY, given1, given2, run.p, Ry, run.E,
                                          input.support_scheme, input.restraints_in_span, load,
                                          input.load_flange, out, input.composed_kind, row.L, direction)
                     : Fun_phi_b(run.type, run.s, row.My, row.N, lefXY, given1, given2, run.p, Ry, run.E,
                                 input.support_scheme, input.restraints_in_span, load, input.load_flange, out,
                                 row.L, direction);
    out.Ry = Ry;
    return phiB;
}

// A cantilever: the rule of its load kind, and with a moment at its free
// end of the sense of the root moment (its share m of the root moment), φ1
// of the load and of the constant moment combined, the lower kept.
// The rule of a row for a load kind and a direction, kept: the readings of
// a row ask it again and again for a few of them.
struct RuleCache {
    struct Entry {
        std::uint8_t load, direction;
        double phiB;
        PhiBResult record;
    };
    // Their storage kept from one reading to the next (LeastOfReadings makes
    // one cache at a time).
    std::vector<Entry>& entries = Storage();
    RuleCache() { entries.clear(); }
    static std::vector<Entry>& Storage() {
        thread_local std::vector<Entry> storage;
        return storage;
    }
    double Get(const Run& run, const Row& row, std::uint8_t load, std::uint8_t direction, PhiBResult& out) {
        for (const Entry& e : entries)
            if (e.load == load && e.direction == direction) {
                out = e.record;
                return e.phiB;
            }
        const double phiB = RulePhiB(run, row, load, direction, out);
        entries.push_back({load, direction, phiB, out});
        return phiB;
    }
};

double CantileverRulePhiB(const Run& run, const Row& row, std::uint8_t direction, double share,
                          PhiBResult& out, RuleCache& rules) {
    double phiB = rules.Get(run, row, run.input.load_kind, direction, out);
    if (share > 0) {
        PhiBResult moment;
        rules.Get(run, row, kCantileverMoment, direction, moment);
        const double blended = Fun_phi_b_end_moment(out, share, moment);
        if (blended < phiB) {
            moment.RowMoment = row.M;
            out = moment;
            phiB = blended;
        }
    }
    return phiB;
}

// The free length of the compressed flange that the rule takes: its
// restraint step, or lef; of one restraint in mid-span without a step half
// the element.
double RuleLength(const Run& run, const Row& row) {
    const CheckInput& input = run.input;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    const bool flange1 = row.sigma[0] < row.sigma[2];
    const double step = flange1 ? input.restraint_step_1[ei] : input.restraint_step_2[ei];
    const bool typed = input.restraint_step_empty[ei] == 0 && step > 0;
    if (input.support_scheme == kSchemeBeam && input.restraints_in_span == kRestraintMidSpan && !typed)
        return row.L / 2;
    return typed ? step : input.lef_xy[ei];
}

// The largest moments of either sense of the element's bending rows, N·mm:
// the sagging one (positive, compressing flange 1) and the hogging one
// (negative), each 0 where no row has that sense.
struct RowEnvelope {
    double sagging = 0, hogging = 0;
};
RowEnvelope EnvelopeOfElement(const Run& run, const Row& row) {
    const ConditionRecord& record = run.record;
    if (run.elementEnvelopes.empty()) {
        run.elementEnvelopes.assign(kMaxElements, {0.0, 0.0});
        for (int i = 0; i < record.row_count; ++i) {
            const std::size_t ri = static_cast<std::size_t>(i);
            if (record.row_kinds[ri][kBending] != 1) continue;
            const double m = record.rows[ri].My * 1e6;
            std::array<double, 2>& e = run.elementEnvelopes[static_cast<std::size_t>(RowElement(record, i))];
            e[0] = std::max(e[0], m);
            e[1] = std::min(e[1], m);
        }
    }
    const std::array<double, 2>& e =
        run.elementEnvelopes[static_cast<std::size_t>(std::clamp(row.e, 0, kMaxElements - 1))];
    RowEnvelope env{e[0], e[1]};
    env.sagging = std::max(env.sagging, row.My);
    env.hogging = std::min(env.hogging, row.My);
    return env;
}

// Why the sign of a beam's moment does not tell the direction of its load.
enum NotSimple : int {
    kSimpleBeam = 0,
    kContinuousBeam = 1,   // «Разрезная балка» unchecked
    kHoggingRow = 2,       // a hogging row: an overhang, a fixed end or a continuous beam under gravity
    kRowsOfBothSigns = 3,  // rows of both signs: no simple span under loads of one direction
};

// Simple beams and beams whose moments the rows alone give: the list's load
// kind over the span l (forks at its ends), with one restraint in mid-span a
// span of 2l braced at its middle on the compressed flange, with restraints
// dividing the span a part of it under a uniform moment («Любая»: the least
// favourable load of a part between restraints). The direction of the load
// by the sign of the moment in a simple beam that sags; in any other the
// sign does not tell it: a beam not simply supported (a continuous beam, a
// beam fixed at its ends), a hogging row (a simple span hogs only under an
// upward load, but a beam with an overhang hogs over its support under
// gravity, and so do a fixed end and a continuous beam), or rows of both
// signs (which no simple span under loads of one direction gives). Then the
// load is taken on the side it comes from, and the span may carry moments
// at its ends: a uniform moment over it (as a span between loaded
// neighbours carries), and equal end moments of the rows' one sense with the
// load that brings the middle to their other (a span fixed at its ends
// under a uniform load: −q·l²/12 at the ends, +q·l²/24 in the middle), of
// the list's kind and spread uniformly: the largest load per unit of peak
// moment that the rows allow.
void BeamReadings(const Run& run, const Row& row, std::vector<Reading>& readings, int& why) {
    const CheckInput& input = run.input;
    const ElasticLtbSection& sec = *run.elastic;
    const double s = Sign(row.My);
    const double Mr = row.M;
    const bool flange1 = row.sigma[0] < row.sigma[2];
    const double zc = flange1 ? sec.z1 : sec.z2;
    const double l = RuleLength(run, row);
    const int restraints = input.restraints_in_span;
    const int load = input.load_kind;
    const int flange = input.load_flange > 1 ? 2 : input.load_flange;
    const RowEnvelope env = EnvelopeOfElement(run, row);
    // A residue within the check's zero band has no sign.
    const double band = 0.02 * std::max(env.sagging, -env.hogging) + 1e4;
    why = input.simple_beam == 0                      ? kContinuousBeam
          : row.My < -band                            ? kHoggingRow
          : env.hogging < -band && env.sagging > band ? kRowsOfBothSigns
                                                      : kSimpleBeam;
    const bool simple = why == kSimpleBeam;

    const double span = restraints == kRestraintMidSpan ? 2 * l : l;
    ElasticLtbMember m;
    m.length = span;
    m.supports = {{0, false}, {span, false}};
    if (restraints == kRestraintMidSpan) m.braces = {{l, zc}};

    Reading item;
    item.kind = simple ? kReadingItem : kReadingItemUnknown;
    item.direction = simple ? kDirectionBySign : kDirectionUnknown;
    const bool down = simple ? s > 0 : DestabilisingDown(sec, flange);
    const double d = down ? 1.0 : -1.0;
    const double z = LoadHeight(sec, flange);
    item.member = m;
    if (restraints == kRestraintsEqualParts) {
        item.kind = kReadingUniformMoment;
        item.member.moment = [s, Mr](double) { return s * Mr; };
        item.uniformSense = s;
    } else if (load == 0) {
        const double P = 4 * Mr / span;
        item.member.moment = [s, Mr, span](double x) { return s * Mr * std::min(x, span - x) / (span / 2); };
        item.member.points = {{span / 2, d * P, z}};
    } else if (load == 1 && restraints == kRestraintMidSpan) {
        // At the quarter points: both, the less favourable reading.
        const double P = 4 * Mr / span;
        item.member.moment = [s, Mr, span](double x) {
            return s * Mr * std::min({x / (span / 4), 1.0, (span - x) / (span / 4)});
        };
        item.member.points = {{span / 4, d * P, z}, {3 * span / 4, d * P, z}};
    } else {
        const double q = 8 * Mr / (span * span);
        item.member.moment = [s, Mr, span](double x) { return s * Mr * 4 * x * (span - x) / (span * span); };
        item.member.spreads = {{0, span, d * q, d * q, z}};
    }
    item.peak = Mr;
    item.scale = Mr;
    item.key = {0, double(restraints), double(load), double(flange), s, span, d, double(item.kind), zc};
    readings.push_back(std::move(item));

    if (simple || restraints == kRestraintsEqualParts) return;
    Reading uniform;
    uniform.kind = kReadingUniformMoment;
    uniform.direction = kDirectionUnknown;
    uniform.member = m;
    uniform.member.moment = [s, Mr](double) { return s * Mr; };
    if (m.braces.empty()) uniform.uniformSense = s;
    uniform.peak = Mr;
    uniform.scale = Mr;
    uniform.key = {1, double(restraints), s, span, zc};
    readings.push_back(std::move(uniform));

    // End moments of the rows' one sense, the middle at their other: a
    // downward load hogs the ends (the rows' hogging moment) and sags the
    // middle (their sagging one), an upward load the other way round.
    const double rise = env.sagging - env.hogging;
    const double ends = d > 0 ? env.hogging : env.sagging;
    // Without moments at the ends the span is the list item's.
    if (!(rise > band) || !(std::fabs(ends) > band)) return;
    // The flange the middle compresses holds its restraint there (with no
    // moment there, the flange the row compresses).
    const double middle = ends + d * rise;
    const double zMid = middle > band ? sec.z1 : middle < -band ? sec.z2 : zc;
    const bool pointItem = load == 0 || (load == 1 && restraints == kRestraintMidSpan);
    for (const bool spread : {true, false}) {
        if (!spread && !pointItem) continue;
        Reading r;
        r.kind = kReadingEndMoments;
        r.direction = kDirectionUnknown;
        r.member = m;
        if (restraints == kRestraintMidSpan) r.member.braces = {{l, zMid}};
        if (spread) {
            const double q = 8 * rise / (span * span);
            r.member.moment = [ends, d, q, span](double x) { return ends + d * q * x * (span - x) / 2; };
            r.member.spreads = {{0, span, d * q, d * q, z}};
        } else if (load == 0) {
            const double P = 4 * rise / span;
            r.member.moment = [ends, d, P, span](double x) {
                return ends + d * P * std::min(x, span - x) / 2;
            };
            r.member.points = {{span / 2, d * P, z}};
        } else {
            const double P = 4 * rise / span;
            r.member.moment = [ends, d, P, span](double x) {
                return ends + d * P * std::min({x, span / 4, span - x});
            };
            r.member.points = {{span / 4, d * P, z}, {3 * span / 4, d * P, z}};
        }
        r.endMoment = ends;
        r.peak = s > 0 ? env.sagging : -env.hogging;
        r.scale = rise;
        r.key = {5,   double(restraints), double(spread ? 9 : load), double(flange), span, d, ends / rise,
                 zMid};
        readings.push_back(std::move(r));
    }
}

// A cantilever of length l clamped at x = 0, its free end at l, with the
// list's load kind (a point load at the free end, or a load spread over its
// length) of the row's |Q| acting downward (d = 1) or upward (d = −1) and a
// moment M0 at the free end: the root moment M0 − d·|Q|·l (or − d·|Q|·l/2).
Reading CantileverReading(const Run& run, double l, bool tip, double Q, double d, double M0, int flange) {
    const ElasticLtbSection& sec = *run.elastic;
    const double z = LoadHeight(sec, flange);
    Reading r;
    r.member.length = l;
    r.member.supports = {{0, true}};
    if (tip) {
        r.member.moment = [M0, d, Q, l](double x) { return M0 - d * Q * (l - x); };
        if (Q > 0) r.member.points = {{l, d * Q, z}};
    } else {
        const double q = Q / l;
        r.member.moment = [M0, d, q, l](double x) { return M0 - d * q * (l - x) * (l - x) / 2; };
        if (Q > 0) r.member.spreads = {{0, l, d * q, d * q, z}};
    }
    r.direction = d > 0 ? kDirectionDown : kDirectionUp;
    r.endMoment = M0;
    r.basis = tip ? 1 : 2;
    r.basisLoad = tip ? d * Q : d * Q / l;
    r.loadZ = z;
    r.scale = Q * l + std::fabs(M0);
    r.key = {2, l, double(tip), Q * l / r.scale, d, M0 / r.scale, double(flange)};
    return r;
}

// The largest magnitude of a cantilever reading's diagram: at its root, at
// its free end or under its point load.
double LargestMagnitude(const Reading& r) {
    const double l = r.member.length;
    return std::max(PeakOf(r.member.moment, {0.0, l, r.loadPlace}, 1.0),
                    PeakOf(r.member.moment, {0.0, l, r.loadPlace}, -1.0));
}

// The share of the moment at the free end in the root moment for the blend
// of the rule: of the same sense and not above it; a larger moment at the
// free end is a constant moment at the least; a counter moment none.
double EndShare(double M0, double root) {
    if (M0 == 0 || root == 0 || Sign(M0) != Sign(root)) return 0;
    return std::min(M0 / root, 1.0);
}

// Braces of a flange at the height z every `step` (mm) from 0 inside the
// length l; the step placed, which is never below 10 mm nor l/1000: the
// entry takes no shorter step, braces closer hold a flange no better than a
// continuous restraint does, and each would add a node to the mesh (a
// larger step errs on the safe side).
double PlaceBraces(double step, double l, double z, std::vector<ElasticLtbBrace>& braces) {
    constexpr double kLeastStep = 10;
    constexpr int kMostBraces = 1000;
    const double placed = std::max({step, kLeastStep, l / kMostBraces});
    if (!std::isfinite(placed) || !std::isfinite(l)) return placed;
    int n = 0;
    for (double x = placed; x < l * (1 - 1e-9) && n <= kMostBraces; x += placed, ++n)
        braces.push_back({x, z});
    return placed;
}

// The restraint step of the row's compressed flange where it braces a
// cantilever inside its length l (0: none), and the height of that flange.
double CantileverBraceStep(const Run& run, const Row& row, double l, double& z) {
    const CheckInput& input = run.input;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    const bool flange1 = row.sigma[0] < row.sigma[2];
    z = flange1 ? run.elastic->z1 : run.elastic->z2;
    const double step = flange1 ? input.restraint_step_1[ei] : input.restraint_step_2[ei];
    if (input.restraint_step_empty[ei] != 0 || !(step > 0) || step >= l * (1 - 1e-9)) return 0;
    return step;
}

// The readings of a cantilever's row, over the cantilever's whole length (its
// tip is free: μ_XY, which a column's flexural buckling takes as 2, does not
// lengthen it), clamped at its root, its compressed flange braced laterally at
// its restraint step l_c from the root where one is given (the rule keeps l_c
// as its free length). Typed rows: the list's load kind tells where the load
// stands (at the free end, or spread along), so a root moment other than its
// load's, |Q|·l (|Q|·l/2), is a moment at the free end of either sense; the row
// is read at the root with its load acting downward or upward, and where the
// load alone does not explain it also at the free end (the sign of the moment
// then tells no direction); where the load alone explains it and another row of
// the element is the root of the row read at the free end (a counter moment,
// whatever its size), that reading too, unless that row has no moment: the free
// end of the load itself (a tip load's shear there), which tells no other
// diagram; such a row is read at the free end of its load alone. The rows of a
// model whose diagram was not given: its loads, point loads anywhere or loads
// spread along, explain a root moment up to |Q|·l (|Q|·l/2); such a row is read
// as its load alone, of the sign's direction, at the free end (spread along)
// with the row's moment; a larger one carries a moment at the free end of its
// sense. Either way another row of the element may be the free end's: with no
// shear beyond a point load inside the length, or with the row's own shear (the
// load at the free end), it reveals the diagram. Only diagrams whose moments
// stay within the element's rows count (the rows are its design forces); where
// none does, every reading is taken and the least favourable kept.
void CantileverReadings(const Run& run, const Row& row, std::vector<Reading>& readings) {
    const CheckInput& input = run.input;
    const ConditionRecord& record = run.record;
    const double l = row.L;
    double zBrace = 0;
    const double step = CantileverBraceStep(run, row, l, zBrace);
    const bool modelRows = input.beam_model_rows != 0;
    const bool pointLoads = input.both_cantilever_loads != 0 || input.cantilever_point_loads != 0;
    const bool tip = modelRows ? pointLoads : input.load_kind == kCantileverTip;
    const int flange = input.load_flange > 1 ? 2 : input.load_flange;
    const double My = row.My;
    const double Q = row.Qz;
    const double s = Sign(My);
    const double z = LoadHeight(*run.elastic, flange);

    // 2 % and 0.01 kN·m for the rounding of the forces.
    const double alone = 0.02 * row.M + 1e4;
    const double explained = tip ? Q * l : Q * l / 2;
    // Typed rows that the list's load explains by itself: the root of that
    // load alone (either direction), or the free end of a load at the tip
    // (no moment, the load's shear). The item's reading then holds: the
    // free end's row is no root of a moment at a free end, nor the free end
    // of another row's diagram, and adds nothing.
    const bool explainedRoot =
        !modelRows && (std::fabs(My + explained) <= alone || std::fabs(My - explained) <= alone);
    const bool tipFreeEnd = !modelRows && tip && Q > 0 && row.M <= 1e4 && explained > alone;

    // The largest moment of the element's rows, and the rows themselves.
    double largest = 0;
    std::vector<std::pair<double, double>> others;  // My, |Qz| of the other rows
    for (int i = 0; i < record.row_count; ++i) {
        const std::size_t ri = static_cast<std::size_t>(i);
        if (record.row_kinds[ri][kBending] != 1 || RowElement(record, i) != row.e) continue;
        const double m = record.rows[ri].My * 1e6;
        largest = std::max(largest, std::fabs(m));
        const bool freeEndRow = explainedRoot && std::fabs(m) <= alone;
        if (i != row.index && !freeEndRow) others.emplace_back(m, std::fabs(record.rows[ri].Qz) * 1000);
    }
    largest = std::max(largest, row.M);
    const double within = 1.02 * largest + 1e4;

    std::vector<Reading> all;
    std::vector<bool> fitting;  // of each of all
    auto consider = [&](Reading r, int kind, double root) {
        r.kind = kind;
        r.peak = PeakOf(r.member.moment, {0.0, r.member.length, r.loadPlace}, s);
        r.share = EndShare(r.endMoment, root);
        if (step > 0) {
            r.braceStep = step;
            r.braceZ = zBrace;
            r.key.push_back(PlaceBraces(step, l, zBrace, r.member.braces) / l);
            r.key.push_back(zBrace);
        }
        fitting.push_back(LargestMagnitude(r) <= within);
        all.push_back(std::move(r));
    };
    const double down = s < 0 ? 1.0 : -1.0;  // by the sign: a cantilever hogs under a downward load
    if (modelRows) {
        if (row.M <= 1.02 * explained + 1e4) {
            const double load = tip ? row.M / l : 2 * row.M / l;
            Reading r = CantileverReading(run, l, tip, load, down, 0, flange);
            r.direction = kDirectionBySign;
            consider(std::move(r), kReadingCantileverRoot, My);
        } else {
            Reading r = CantileverReading(run, l, tip, Q, down, My + down * explained, flange);
            r.direction = kDirectionBySign;
            consider(std::move(r), kReadingCantileverRoot, My);
        }
    } else {
        std::vector<Reading> root;
        bool explainedAlone = false;
        for (const double d : {1.0, -1.0}) {
            if (tipFreeEnd) break;       // read at the free end alone, below
            if (Q == 0 && d < 0) break;  // a moment alone: one reading
            const double M0 = My + d * explained;
            root.push_back(CantileverReading(run, l, tip, Q, d, M0, flange));
            if (std::fabs(M0) <= alone && LargestMagnitude(root.back()) <= within) {
                // The load alone explains the row: the sign tells its direction.
                explainedAlone = true;
                root.back().direction = kDirectionBySign;
                root = {root.back()};
                break;
            }
        }
        for (Reading& r : root) consider(std::move(r), kReadingCantileverRoot, My);
        if (tip && Q > 0)
            for (const double d : {1.0, -1.0}) {
                // Where the load alone explains the row, the row is read at
                // the free end too where another row is that reading's root.
                const double rootMoment = My - d * Q * l;
                bool confirmed = !explainedAlone;
                for (const auto& [M0, Qt] : others)
                    confirmed = confirmed || (std::fabs(M0 - rootMoment) <=
                                                  0.02 * std::max(row.M, std::fabs(rootMoment)) + 1e4 &&
                                              std::fabs(Qt - Q) <= 0.02 * Q + 10);
                if (confirmed)
                    consider(CantileverReading(run, l, true, Q, d, My, flange), kReadingCantileverTip,
                             rootMoment);
            }
    }
    // Another row as the free end: a point load Q at a from the root with
    // the other row's moment M0 beyond it (M0 − d·Q·a at the root), no shear
    // beyond it; or the load at the free end, the other row with the same
    // shear.
    if (Q > 0)
        for (const auto& [M0, Qt] : others)
            for (const double d : {1.0, -1.0}) {
                double a = (M0 - My) / (d * Q);
                const bool inside = a > 0 && a < 0.98 * l && Qt <= 0.02 * Q + 10;
                const bool atTip = std::fabs(a - l) * Q <= alone && std::fabs(Qt - Q) <= 0.02 * Q + 10;
                if (!inside && !atTip) continue;
                if (atTip) a = l;
                Reading r;
                r.member.length = l;
                r.member.supports = {{0, true}};
                r.member.moment = [M0, d, Q, a](double x) { return M0 - d * Q * std::max(a - x, 0.0); };
                r.member.points = {{a, d * Q, z}};
                r.member.momentStraightBetweenNodes = true;
                r.direction = d > 0 ? kDirectionDown : kDirectionUp;
                r.endMoment = M0;
                r.loadPlace = atTip ? 0 : a;
                r.scale = Q * l + std::fabs(M0);
                r.key = {3, l, a / l, Q * l / r.scale, d, M0 / r.scale, double(flange)};
                consider(std::move(r), kReadingCantileverPair, My);
            }
    if (std::find(fitting.begin(), fitting.end(), true) != fitting.end()) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (fitting[i]) readings.push_back(std::move(all[i]));
        return;
    }
    // No diagram stays within the rows: every one, and the point load at
    // the distance |M|/|Q| from the root that the row gives alone.
    readings = std::move(all);
    all.clear();
    if (Q > 0) {
        const double a = std::min(row.M / Q, l);
        Reading r;
        r.member.length = l;
        r.member.supports = {{0, true}};
        r.member.moment = [down, Q, a](double x) { return -down * Q * std::max(a - x, 0.0); };
        r.member.points = {{a, down * Q, z}};
        r.member.momentStraightBetweenNodes = true;
        r.direction = kDirectionBySign;
        r.loadPlace = a;
        r.scale = Q;
        r.key = {4, l, a / l, down, double(flange)};
        consider(std::move(r), kReadingCantileverRoot, My);
        readings.push_back(std::move(all.back()));
    }
}

// The key of a model's diagram: its content (supports, moments and loads)
// hashed (word by word), so that the rows of one combination share
// their critical factor and the rows of two never do, in whatever order the
// combinations come.
std::uint64_t MixWord(std::uint64_t w) {
    // splitmix64's finaliser.
    w = (w ^ (w >> 30)) * 0xbf58476d1ce4e5b9ULL;
    w = (w ^ (w >> 27)) * 0x94d049bb133111ebULL;
    return w ^ (w >> 31);
}
void HashInto(std::uint64_t& h, double v) {
    std::uint64_t w = 0;
    std::memcpy(&w, &v, sizeof v);
    h = (h ^ MixWord(w)) * 1099511628211ULL;
}
// The words of v hashed in four interleaved lanes (their chains independent,
// so that they overlap), then folded.
std::uint64_t HashWords(const std::vector<double>& v, std::uint64_t seed) {
    std::uint64_t lanes[4] = {seed, seed ^ 0x9e3779b97f4a7c15ULL, seed ^ 0xc2b2ae3d27d4eb4fULL,
                              seed ^ 0x165667b19e3779f9ULL};
    const std::size_t n = v.size();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t j = 0; j < 4; ++j) {
            std::uint64_t w = 0;
            std::memcpy(&w, &v[i + j], sizeof w);
            lanes[j] = (lanes[j] ^ MixWord(w)) * 1099511628211ULL;
        }
    for (; i < n; ++i) {
        std::uint64_t w = 0;
        std::memcpy(&w, &v[i], sizeof w);
        lanes[0] = (lanes[0] ^ MixWord(w)) * 1099511628211ULL;
    }
    std::uint64_t h = MixWord(n);
    for (const std::uint64_t lane : lanes) h = MixWord(h ^ lane) * 1099511628211ULL;
    return h;
}
// The stations of the model's diagrams are alike: their hash is kept for the
// next diagram whose stations are the same, bit for bit.
std::vector<double> DiagramKey(Run& run, const MemberDiagram& d) {
    std::uint64_t h = 14695981039346656037ULL;
    HashInto(h, d.length);
    for (const ElasticLtbSupport& sp : d.supports) {
        HashInto(h, sp.x);
        HashInto(h, sp.clamp ? 1 : 0);
    }
    const bool sameStations =
        run.hashedStations.size() == d.x.size() &&
        (d.x.empty() || std::memcmp(run.hashedStations.data(), d.x.data(), d.x.size() * sizeof(double)) == 0);
    if (!sameStations) {
        run.hashedStations = d.x;
        run.stationsHash = HashWords(d.x, 0x243f6a8885a308d3ULL);
    }
    h = MixWord(h ^ run.stationsHash) * 1099511628211ULL;
    h = MixWord(h ^ HashWords(d.M, 0x13198a2e03707344ULL)) * 1099511628211ULL;
    for (const MemberDiagram::Load& q : d.loads) {
        HashInto(h, q.x1);
        HashInto(h, q.x2);
        HashInto(h, q.q1);
        HashInto(h, q.q2);
        HashInto(h, q.flange);
    }
    return {7, double(h >> 32), double(h & 0xffffffffULL), double(d.x.size()), double(d.loads.size())};
}

// A reading made anew in `r`, the storage of its lists kept (a run reads
// every combination of a model in one).
void ClearReading(Reading& r) {
    std::vector<double> key = std::move(r.key);
    std::vector<ElasticLtbSupport> supports = std::move(r.member.supports);
    std::vector<ElasticLtbBrace> braces = std::move(r.member.braces);
    std::vector<ElasticLtbPointLoad> points = std::move(r.member.points);
    std::vector<ElasticLtbSpreadLoad> spreads = std::move(r.member.spreads);
    r = Reading{};
    key.clear();
    supports.clear();
    braces.clear();
    points.clear();
    spreads.clear();
    r.key = std::move(key);
    r.member.supports = std::move(supports);
    r.member.braces = std::move(braces);
    r.member.points = std::move(points);
    r.member.spreads = std::move(spreads);
}

// The beam model's diagram of the row's combination: its supports (a clamp
// where the model is a cantilever on one support), the braces of its flanges
// at their steps, its loads each on its own flange. The direction of the load for
// the rule is that of the model's loads; a cantilever's share of the moment
// at its free end is read off the diagram. Where several combinations give
// the row, each is a reading.
bool ModelReading(Run& run, const Row& row, const MemberDiagram& d, Reading& r) {
    const CheckInput& input = run.input;
    ClearReading(r);
    if (d.x.size() < 2 || d.x.size() != d.M.size() || !(d.length > 0) || d.supports.empty()) return false;
    const ElasticLtbSection& sec = *run.elastic;
    const std::size_t ei = static_cast<std::size_t>(row.e);
    r.kind = kReadingModel;
    r.combination = d.combination;
    r.member.length = d.length;
    r.member.supports = d.supports;
    const Run::DiagramRead* known = nullptr;
    for (const Run::DiagramRead& read : run.diagramKeys)
        if (read.diagram == &d) known = &read;
    if (known == nullptr) {
        Run::DiagramRead read;
        read.diagram = &d;
        read.key = DiagramKey(run, d);
        // In four running extremes of their own, then of them all (the
        // largest of values is that of their parts).
        std::array<double, 4> sagging{}, hogging{};
        const std::size_t n = d.M.size();
        std::size_t i = 0;
        for (; i + 4 <= n; i += 4)
            for (std::size_t j = 0; j < 4; ++j) {
                sagging[j] = std::max(sagging[j], d.M[i + j]);
                hogging[j] = std::min(hogging[j], d.M[i + j]);
            }
        for (; i < n; ++i) {
            sagging[0] = std::max(sagging[0], d.M[i]);
            hogging[0] = std::min(hogging[0], d.M[i]);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            read.sagging = std::max(read.sagging, sagging[j]);
            read.hogging = std::min(read.hogging, hogging[j]);
        }
        run.diagramKeys.push_back(std::move(read));
        known = &run.diagramKeys.back();
    }
    r.key = known->key;
    const auto braces = [&](double step, double z) {
        if (!(step > 0) || step >= d.length * (1 - 1e-9)) return;
        r.key.push_back(PlaceBraces(step, d.length, z, r.member.braces));
        r.key.push_back(z);
    };
    braces(input.restraint_step_1[ei], sec.z1);
    braces(input.restraint_step_2[ei], sec.z2);
    // The diagram outlives the readings of the run (the check's input holds it).
    const std::vector<double>& xs = d.x;
    const std::vector<double>& ms = d.M;
    // The stations' interval of the last call is tried first, then the
    // next few: the assembly asks along the member.
    r.member.moment = [&xs, &ms, k = std::size_t{1}](double x) mutable {
        if (x <= xs.front()) return ms.front();
        if (x >= xs.back()) return ms.back();
        if (!(xs[k - 1] <= x && x < xs[k])) {
            // A few stations on, else searched: the first station beyond x.
            std::size_t steps = 0;
            while (xs[k - 1] <= x && k + 1 < xs.size() && xs[k] <= x && steps < 8) {
                ++k;
                ++steps;
            }
            if (!(xs[k - 1] <= x && x < xs[k]))
                k = static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin());
        }
        const double t = (x - xs[k - 1]) / (xs[k] - xs[k - 1]);
        return ms[k - 1] + t * (ms[k] - ms[k - 1]);
    };
    // Each load at its own place: the window's item is the rule's alone (a
    // load of another combination may have set it). A load whose place the
    // model does not tell stands at the item, as the rule reads it: the two
    // never read one load at two places.
    const int item = input.load_flange > 1 ? 2 : input.load_flange;
    double total = 0, magnitude = 0;
    for (const MemberDiagram::Load& q : d.loads) {
        const double z = LoadHeight(sec, q.flange < 0 ? item : q.flange);
        r.key.push_back(z);
        const double resultant = q.x2 <= q.x1 ? q.q1 : (q.q1 + q.q2) / 2 * (q.x2 - q.x1);
        if (q.x2 <= q.x1)
            r.member.points.push_back({q.x1, q.q1, z});
        else
            r.member.spreads.push_back({q.x1, q.x2, q.q1, q.q2, z});
        total += resultant;
        magnitude += std::fabs(resultant);
    }
    // Loads that cancel out to the rounding of their sum tell no direction:
    // the rule takes the less favourable one, as where they cancel exactly.
    const double band = 1e-9 * magnitude;
    r.direction = total > band ? kDirectionDown : total < -band ? kDirectionUp : kDirectionUnknown;
    r.peak = Sign(row.My) > 0 ? known->sagging : std::max(0.0, -known->hogging);
    r.scale = 1;
    if (input.support_scheme == kSchemeCantilever && d.supports.size() == 1) {
        const double clamp = d.supports.front().x;
        const double free = clamp <= d.length / 2 ? d.length : 0.0;
        r.endMoment = r.member.moment(free);
        r.share = EndShare(r.endMoment, r.member.moment(clamp));
    }
    return true;
}

// The readings of the beam model's diagrams of the row (none where the
// take-over gave none).
void ModelReadings(Run& run, const Row& row, std::vector<Reading>& readings) {
    const CheckInput& input = run.input;
    if (!input.member_diagrams || row.index < 0 ||
        static_cast<std::size_t>(row.index) >= input.member_diagrams->size())
        return;
    const MemberDiagram& d = (*input.member_diagrams)[static_cast<std::size_t>(row.index)];
    Reading r;
    if (!ModelReading(run, row, d, r)) return;
    readings.push_back(std::move(r));
    for (const MemberDiagram& other : d.alternatives) {
        Reading a;
        if (ModelReading(run, row, other, a)) readings.push_back(std::move(a));
    }
}

// The problem of a cantilever's reading of its load kind: the combination
// of the problems of a unit constant moment and of the unit load over the
// same member, built once per member; that of any other reading assembled.
// Either in the run's own problem, whose storage serves every reading.
ElasticLtbProblem& ReadingProblem(Run& run, const Reading& r) {
    if (r.basis == 0) {
        if (run.ltbProblem)
            run.ltbProblem->Assemble(*run.elastic, r.member);
        else
            run.ltbProblem.emplace(*run.elastic, r.member);
        return *run.ltbProblem;
    }
    const double l = r.member.length;
    const std::vector<double> key = {double(r.basis), l, r.braceStep, r.braceZ, r.loadZ};
    Run::LtbBasis* found = nullptr;
    for (Run::LtbBasis& b : run.ltbBases)
        if (b.key == key) found = &b;
    if (found == nullptr) {
        ElasticLtbMember constant;
        constant.length = l;
        constant.supports = r.member.supports;
        constant.braces = r.member.braces;
        constant.moment = [](double) { return 1.0; };
        ElasticLtbMember load = constant;
        const double z = r.loadZ;
        if (r.basis == 1) {
            load.moment = [l](double x) { return -(l - x); };
            load.points = {{l, 1, z}};
        } else {
            load.moment = [l](double x) { return -(l - x) * (l - x) / 2; };
            load.spreads = {{0, l, 1, 1, z}};
        }
        run.ltbBases.push_back(
            {key, {ElasticLtbProblem(*run.elastic, constant), ElasticLtbProblem(*run.elastic, load)}});
        found = &run.ltbBases.back();
        // K is the member's, whatever its loads: whether its supports hold
        // it is told once for every combination.
        found->problems[0].Valid();
    }
    if (run.ltbProblem)
        run.ltbProblem->Combine(found->problems[0], r.endMoment, found->problems[1], r.basisLoad);
    else
        run.ltbProblem =
            ElasticLtbProblem::Combined(found->problems[0], r.endMoment, found->problems[1], r.basisLoad);
    return *run.ltbProblem;
}

// The elastic critical moment of the reading where it lies below what the
// rule allows (φ1 of the rule's φb, and 0.001 more for the rounding of φ1
// down), else NaN: the stability of the member at that moment is one
// factorisation, the critical moment itself a bisection. The diagrams
// already solved keep their critical factor times their scale, or that of
// a factor they were found stable at: a row takes the factor of its own
// diagram times its own peak.
double CriticalMomentBelow(Run& run, const Reading& r, double allowed) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!(r.peak > 0) || !(allowed > 0) || !(r.scale > 0)) return kNaN;
    // The factor of the loads at which the row's peak reaches `allowed`, in
    // units of the scale.
    const double asked = allowed / r.peak * r.scale;
    const double toMoment = r.peak / r.scale;
    Run::CriticalMoment* known = nullptr;
    // A hash of the key's words (splitmix64's finaliser on each).
    std::uint64_t hash = r.key.size();
    for (const double v : r.key) {
        std::uint64_t w = 0;
        std::memcpy(&w, &v, sizeof v);
        w = (w ^ (w >> 30)) * 0xbf58476d1ce4e5b9ULL;
        w = (w ^ (w >> 27)) * 0x94d049bb133111ebULL;
        hash = (hash ^ w ^ (w >> 31)) * 0x9e3779b97f4a7c15ULL;
    }
    const auto places = run.criticalMomentPlaces.equal_range(hash);
    for (auto it = places.first; it != places.second && known == nullptr; ++it)
        if (run.criticalMoments[it->second].key == r.key) known = &run.criticalMoments[it->second];
    if (known != nullptr) {
        // Of another run's, only where the member is stable holds: a
        // critical moment it solved is solved again from this run's question.
        if (known->run != run.memoRun) {
            known->exact = kNaN;
            known->run = run.memoRun;
        }
        if (!std::isnan(known->exact)) return known->exact < asked ? known->exact * toMoment : kNaN;
        if (known->stableAt >= asked) return kNaN;
    } else {
        run.criticalMomentPlaces.emplace(hash, run.criticalMoments.size());
        run.criticalMoments.push_back({r.key, 0, kNaN, run.memoRun});
        known = &run.criticalMoments.back();
    }
    if (r.uniformSense != 0) {
        // A uniform moment of the scale: its critical moment in closed form.
        known->exact = UniformMomentMcr(*run.elastic, r.member.length, r.uniformSense);
        return known->exact < asked ? known->exact * toMoment : kNaN;
    }
    // A moment at a free end: how it is applied is not known (forces along
    // the flanges, or a moment that follows the diagram alone); the less
    // favourable of the two, of one assembly.
    const double factor = allowed / r.peak;
    bool endMoment = false;
    const double L = r.member.length;
    for (const double end : {0.0, L}) {
        bool held = false;
        for (const auto& sp : r.member.supports) held = held || std::fabs(sp.x - end) <= 1e-9 * L;
        endMoment = endMoment || (!held && std::fabs(r.member.moment(end)) > 1e-6 * r.peak);
    }
    ElasticLtbProblem& problem = ReadingProblem(run, r);
    const double exact = problem.CriticalFactorBelow(factor, endMoment && problem.HasEndMoments());
    // Stable at the factor (or held nowhere: no critical factor to tell).
    if (!(exact < std::numeric_limits<double>::infinity())) {
        known->stableAt = asked;
        return kNaN;
    }
    known->exact = exact * r.scale;
    return known->exact < asked ? known->exact * toMoment : kNaN;
}

// φ1 of which п. Ж.1 makes φb: φb itself up to 0.85, else (φb − 0.68)/0.21.
double Phi1OfPhiB(double phiB) {
    return phiB <= 0.85 ? phiB : (std::min(phiB, 1.0) - 0.68) / 0.21;
}

// The elastic constants of the run's section, computed once a run: the
// memo of the input serves it where it was made for the same constants and
// the same diagrams, else it is made anew.
void EnsureElasticSection(Run& run) {
    if (run.elasticChecked) return;
    run.elasticChecked = true;
    const CheckInput& input = run.input;
    const ElasticLtbSection section =
        ElasticSectionOfPlates(PhiBPlates(run.type, run.s, input.plate_width, input.plate_thickness, run.p,
                                          run.composed, input.composed_kind),
                               run.p, run.E);
    LateralTorsionalMemo& memo = run.memo;
    const bool same = memo.elastic && std::memcmp(&*memo.elastic, &section, sizeof section) == 0 &&
                      memo.rowDiagrams == input.member_diagrams &&
                      memo.combinationDiagrams == input.combination_diagrams;
    if (same) return;
    memo.elastic = section;
    memo.rowDiagrams = input.member_diagrams;
    memo.combinationDiagrams = input.combination_diagrams;
    memo.criticalMoments.clear();
    memo.criticalMomentPlaces.clear();
    memo.diagramKeys.clear();
    memo.hashedStations.clear();
    memo.stationsHash = 0;
}

// φb of the row read with each of `readings` (the rule of its reading bounded
// by the reading's elastic critical moment), the least kept with its record.
// Only a φb below `ceiling` can matter to the caller: a critical moment is
// sought only below it.
double LeastOfReadings(Run& run, const Row& row, const std::vector<Reading>& readings, int notSimple,
                       double braceStep, double ceiling, PhiBResult& bestRecord) {
    const CheckInput& input = run.input;
    const bool cantilever = input.support_scheme == kSchemeCantilever;
    double best = std::numeric_limits<double>::infinity();
    RuleCache rules;
    for (const Reading& r : readings) {
        PhiBResult rec;
        const double rule = cantilever ? CantileverRulePhiB(run, row, r.direction, r.share, rec, rules)
                                       : rules.Get(run, row, input.load_kind, r.direction, rec);
        double phiB = rule;
        rec.Reading = r.kind;
        if (r.direction == kDirectionUnknown && r.kind != kReadingModel) rec.NotSimple = notSimple;
        rec.BraceStep = braceStep;
        rec.RulePhiB = rule;
        rec.EndMoment = r.endMoment;
        rec.LoadPlace = r.loadPlace;
        rec.Combination = r.combination + 1;
        const double WcRy = row.Wc * row.RyC;
        // Only a critical moment below the rule, the lowest φb of the
        // readings so far and the ceiling can change the result.
        const double mcr =
            CriticalMomentBelow(run, r, (Phi1OfPhiB(std::min({rule, best, ceiling})) + 0.001) * WcRy);
        // A critical moment of 0 is no member's (its supports or its
        // diagram are not those of a member): no bound.
        if (std::isfinite(mcr) && mcr > 0) {
            // φ1 = Mcr/(Wc·Ry), not rounded, and φb of it rounded down:
            // never above elastic buckling, and the rows of one diagram
            // bounded alike whatever their moments.
            const double phi1 = mcr / WcRy;
            const double bound =
                phi1 <= 0.85 ? phi1 : std::min(std::floor((0.68 + 0.21 * phi1) * 1000) / 1000, 1.0);
            rec.ElasticMcr = mcr;
            rec.ElasticPhi1 = phi1;
            if (bound < rule) {
                phiB = bound;
                rec.ElasticBound = 1;
                rec.PhiB = bound;
            }
        }
        if (phiB < best) {
            best = phiB;
            bestRecord = rec;
        }
    }
    return best;
}

}  // namespace

void RowPhiB(Run& run, Row& row) {
    const std::size_t ri = static_cast<std::size_t>(row.index);
    // A place for each row of the run, made at its first φb.
    if (run.phiBOfRow.empty())
        run.phiBOfRow.resize(static_cast<std::size_t>(std::clamp(run.record.row_count, 0, kMaxDesignRows)));
    if (ri < run.phiBOfRow.size() && run.phiBOfRow[ri]) {
        row.phiB = run.phiBOfRow[ri]->first;
        row.phiBRecord = run.phiBOfRow[ri]->second;
        return;
    }
    const CheckInput& input = run.input;
    const bool cantilever = input.support_scheme == kSchemeCantilever;
    const bool iSection = run.type == kTypeISection || (run.type == kTypeTeeComposed && run.composed);
    if (!iSection) {
        row.phiB = RulePhiB(run, row, input.load_kind, kDirectionBySign, row.phiBRecord);
    } else {
        EnsureElasticSection(run);
        std::vector<Reading> readings;
        int notSimple = kSimpleBeam;
        ModelReadings(run, row, readings);
        if (readings.empty()) {
            if (cantilever)
                CantileverReadings(run, row, readings);
            else
                BeamReadings(run, row, readings, notSimple);
        }
        // A row whose moment lies within the check's zero band has no sense
        // (the sign of a residue, a model's support row of 1e-6 N·mm, says
        // nothing): its diagram's largest moment of either sense is its peak,
        // else a critical moment of that residue's scale would be the bound.
        if (std::fabs(row.My) <= input.m_zero * 1e6)
            for (Reading& r : readings) {
                constexpr int kSamples = 200;
                const double L = r.member.length;
                for (int i = 0; i <= kSamples; ++i)
                    r.peak = std::max(r.peak, std::fabs(r.member.moment(L * i / kSamples)));
                r.peak = std::max(r.peak, std::fabs(r.member.moment(r.loadPlace)));
            }
        double braceStep = 0;
        if (cantilever && readings.empty() == false && readings.front().kind != kReadingModel) {
            double z = 0;
            braceStep = CantileverBraceStep(run, row, row.L, z);
        }

        PhiBResult bestRecord;
        double best = LeastOfReadings(run, row, readings, notSimple, braceStep,
                                      std::numeric_limits<double>::infinity(), bestRecord);
        if (readings.empty()) {
            best = RulePhiB(run, row, input.load_kind, kDirectionBySign, bestRecord);
        }
        row.phiB = best;
        row.phiBRecord = bestRecord;
    }
    if (ri < run.phiBOfRow.size()) run.phiBOfRow[ri] = std::make_pair(row.phiB, row.phiBRecord);
}

bool CombinationPhiB(Run& run, Row& row, const MemberDiagram& d, double ceiling) {
    const bool iSection = run.type == kTypeISection || (run.type == kTypeTeeComposed && run.composed);
    if (!iSection) return false;
    EnsureElasticSection(run);
    // One reading, its storage kept from one combination to the next.
    thread_local std::vector<Reading> readings(1);
    if (!ModelReading(run, row, d, readings.front())) return false;
    PhiBResult record;
    row.phiB = LeastOfReadings(run, row, readings, kSimpleBeam, 0, ceiling, record);
    record.CombinationMoment = row.My;
    row.phiBRecord = record;
    return true;
}

}  // namespace checks::bending
