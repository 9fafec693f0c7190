#include "loads/model/beam_envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "loads/model/envelope_extreme.h"
#include "loads/model/result_curves.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"

namespace loads {

namespace {

// Starting values of the tested fields: any combined value passes them
// (a finite start would keep itself as the result of a member whose values
// all lie beyond it, as N of a column under 1500 kN does past 1e6 N).
constexpr double kCriterionStart = std::numeric_limits<double>::infinity();

// Forces of a criterion to tens (N, N*m), of its self-weight part to units;
// an exact half goes up; a residue rounded to zero is 0, never -0.
double R10(double v) {
    return common::RoundTo(v, -1) + 0.0;
}
double R1(double v) {
    return common::RoundTo(v, 0) + 0.0;
}

// A result point (a float, mm) lies at a reaction's position when they agree
// within 1e-3 mm; beyond about 16 m a float's own rounding is coarser than
// that and widens the tolerance by its relative size.
bool SamePosition(double point, double reaction) {
    return std::fabs(point - reaction) <= 1e-3 + 1.2e-7 * std::fabs(reaction);
}

// One load case solved once: its curves at the run's result points, its
// reactions and plate-load sums. A case without loads stays unsolved and
// counts as zero.
bool Finite(double v) {
    return std::isfinite(v);
}
bool Finite(const ReactionRecord& r) {
    return Finite(r.Rv) && Finite(r.Rc);
}
bool Finite(const RsuEntry& e) {
    return Finite(e.N) && Finite(e.Qz) && Finite(e.My) && Finite(e.Qy) && Finite(e.Mz) && Finite(e.x);
}
template <typename Range>
bool AllFinite(const Range& values) {
    return std::all_of(std::begin(values), std::end(values), [](const auto& v) { return Finite(v); });
}

// Every value of an envelope is a number.
bool EnvelopeIsFinite(const RsuEnvelope& e) {
    const double values[] = {e.MaxDeflection,         e.LongestSpan,
                             e.SelfWeightDeflection,  e.SupportMomentRatio,
                             e.MaxPlateMomentSum,     e.MaxPlateLoadSum,
                             e.MaxLowerFlangeLoadSum, e.GoverningDeflection,
                             e.DeflectionLimitLength, e.GoverningSelfWeightDeflection};
    return AllFinite(e.Criteria) && AllFinite(e.SelfWeightParts) && AllFinite(values);
}

int NotFinite() {
    common::Ask_message(kTextResultsNotFinite, " ", platform::kMbOk | platform::kMbIconError);
    return kEnvelopeNotFinite;
}

// A stretch of the beam whose deflection one limit governs: from a beam end
// or support to the next support or end (mm), with the length its limit is
// taken for.
struct DeflectionSegment {
    double to = 0;
    double limitLength = 0;
    double deflection = 0;  // largest |f| in it
    // The self weight's part of that deflection: what the self-weight case
    // adds (ψ·reduction of its deflection) at the point and in the
    // combination that give it, positive where it adds to |f|.
    double selfWeightDeflection = 0;
    // The lines of its largest deflection for a section of another own
    // weight, over the combinations.
    std::vector<OwnWeightLine> lines;
};

// The segments between the supports at `supports` (mm, ascending) of a beam
// of length `length` (mm): a span between two supports by its length, an
// end beyond the outer support by twice its length (СП 20.13330 table Д.1,
// note to cantilevers).
std::vector<DeflectionSegment> DeflectionSegments(const std::vector<double>& supports, double length) {
    std::vector<DeflectionSegment> segments;
    double from = 0;
    for (std::size_t k = 0; k <= supports.size(); ++k) {
        const double to = k < supports.size() ? supports[k] : length;
        const bool end = k == 0 || k == supports.size();
        if (to - from > 1e-3) segments.push_back({to, end ? 2 * (to - from) : to - from, 0, 0, {}});
        from = to;
    }
    return segments;
}

struct SolvedCase {
    bool Solved = false;
    std::vector<ResultRow> Rows;
    std::vector<ReactionRecord> Reactions;
    PlateSums Sums;
};

}  // namespace

int CreateBeamEnvelope(const LoadModel& model, RsuEnvelope& envelope) {
    const CombinationTable& table = model.Combinations;
    const bool combinationsSet = table.Set != 0 && table.Count > 0;
    if (combinationsSet && !model.BracingApplied()) {
        common::Ask_message("Не заданы раскрепления, РСУ не создаются", " ",
                            platform::kMbOk | platform::kMbIconError);
        return kEnvelopeNoBracing;
    }
    if (!combinationsSet) {
        common::Ask_message("Не заданы сочетания загружений, РСУ не создаются", " ",
                            platform::kMbOk | platform::kMbIconWarning);
        return kEnvelopeNoCombinations;
    }
    if (model.Supports.empty()) {
        common::Ask_message("На балке не заданы опоры", " ", platform::kMbOk | platform::kMbIconError);
        return kEnvelopeNoSupports;
    }

    // All cases are sampled at one set of points: those of the current case,
    // the point loads of every case and both ends of the beam.
    const int cases = std::clamp(model.CaseCount, 0, kMaxCases);
    const bool currentStored = model.CurrentCase >= 0 && model.CurrentCase < cases;
    std::vector<CaseLoads> stored;
    for (int k = 0; k < cases; ++k) stored.push_back(model.CaseAt(k));
    const CaseLoads& shown =
        currentStored ? stored[static_cast<std::size_t>(model.CurrentCase)] : model.Working;
    const std::vector<float> positions =
        EnvelopePositions(shown, stored, model.Supports, model.L, kResultPointsPerRegion);
    if (positions.empty()) return kEnvelopeNoResults;
    const std::size_t points = positions.size();
    const std::vector<std::size_t> partner = JumpPartners(positions, shown, stored, model.Supports, model.L);

    // Each case is solved once, whatever its ψ; the combinations reuse its curves.
    TMultiSupportBeam solver;
    std::vector<SolvedCase> solved(static_cast<std::size_t>(cases));
    const SolvedCase* first = nullptr;
    for (int k = 0; k < cases; ++k) {
        SolvedCase& s = solved[static_cast<std::size_t>(k)];
        const int status = CalculateExecute(ModelKind::Beam, model.CaseAt(k), model.Supports, model.Section,
                                            k, solver, s.Sums);
        if (status == kRunNoLoads) continue;  // its box was shown; adds nothing
        if (status != kRunSolved) return kEnvelopeCaseFailed;
        ResultCurves curves;
        GetResult(solver, positions, model.Section, curves);
        s.Rows = std::move(curves.Values);
        s.Reactions.assign(solver.Reactions().begin(), solver.Reactions().end());
        if (!RowsAreFinite(s.Rows) || !AllFinite(s.Reactions)) return NotFinite();
        s.Solved = true;
        if (first == nullptr) first = &s;
    }
    if (first == nullptr) return kEnvelopeNoResults;
    const std::vector<ReactionRecord>& layout = first->Reactions;  // the same supports in every case

    RsuEnvelope e;
    e.MassAtCreation = model.Section.MassPerMetre;
    e.InertiaAtCreation = model.Section.I;
    e.Criteria[kRsuMaxReaction].Qz = -1;  // any |Rv| passes
    // The extreme of each criterion over the combinations, the same
    // whatever their order (envelope_extreme.h).
    std::array<EnvelopeCandidate, kRsuSlots> kept{};

    // The first self-weight case at its design value (γf alone).
    const int selfWeight = model.SelfWeightCase();
    std::vector<ResultRow> selfRows(points, ResultRow{});
    std::vector<ReactionRecord> selfReactions(layout.size());
    if (selfWeight >= 0) {
        const SolvedCase& s = solved[static_cast<std::size_t>(selfWeight)];
        const double gammaF = model.Cases[selfWeight].GammaF;
        if (s.Solved) {
            for (std::size_t i = 0; i < points; ++i) {
                for (int column = 0; column < kResultColumns; ++column)
                    selfRows[i][column] = static_cast<float>(s.Rows[i][column] * gammaF);
                e.SelfWeightDeflection =
                    std::max(e.SelfWeightDeflection, std::fabs(double{s.Rows[i][kResultDeflection]}));
            }
            for (std::size_t r = 0; r < std::min(layout.size(), s.Reactions.size()); ++r)
                selfReactions[r] = {s.Reactions[r].X, s.Reactions[r].Rv * gammaF, s.Reactions[r].Rc * gammaF};
        }
    }
    MomentsAtSections(selfRows, positions, partner, model.Supports, model.L, model.Section);

    // Spans between the beam's ends and the reactions.
    std::vector<double> bounds;
    for (const ReactionRecord& r : layout) bounds.push_back(r.X);
    bounds.push_back(0);
    bounds.push_back(model.L * 1000);
    std::sort(bounds.begin(), bounds.end());
    for (std::size_t i = 1; i < bounds.size(); ++i)
        e.LongestSpan = std::max(e.LongestSpan, bounds[i] - bounds[i - 1]);

    // The segment of each result point (a point at a support counts for the
    // segment that ends there).
    std::vector<double> supportPositions;
    for (const ReactionRecord& r : layout) supportPositions.push_back(r.X);
    std::sort(supportPositions.begin(), supportPositions.end());
    std::vector<DeflectionSegment> segments = DeflectionSegments(supportPositions, model.L * 1000);
    std::vector<std::size_t> segmentOf(points, 0);
    for (std::size_t i = 0; i < points && !segments.empty(); ++i) {
        std::size_t k = 0;
        while (k + 1 < segments.size() && positions[i] > segments[k].to + 1e-3) ++k;
        segmentOf[i] = k;
    }
    const bool selfSolved = selfWeight >= 0 && solved[static_cast<std::size_t>(selfWeight)].Solved;

    // The result points at each reaction, found once.
    std::vector<std::vector<std::size_t>> atReaction(layout.size());
    for (std::size_t r = 0; r < layout.size(); ++r)
        for (std::size_t i = 0; i < points; ++i)
            if (SamePosition(positions[i], layout[r].X)) atReaction[r].push_back(i);

    // The combination's values are summed case by case in doubles and held
    // in 4-byte floats, each rounded once: the same floats whatever the order
    // of the cases (a float sum case by case could differ in its last bit,
    // and a value at a tie of the criteria with it).
    std::vector<ResultRow> combined(points);
    std::vector<std::array<double, kResultColumns>> sum(points);
    std::vector<double> deflection(points);
    std::vector<std::vector<OwnWeightLine>> combinationLines(segments.size());
    std::vector<double> largestOfCombination(segments.size());
    std::vector<ReactionRecord> reactions(layout.size());
    for (int c = 0; c < table.Count; ++c) {
        std::fill(sum.begin(), sum.end(), std::array<double, kResultColumns>{});
        std::fill(deflection.begin(), deflection.end(), 0.0);
        for (std::size_t r = 0; r < layout.size(); ++r) reactions[r] = {layout[r].X, 0, 0};
        PlateSums sums;
        // The self-weight case's share of this combination: its parts are
        // what it adds to the combination's forces (ψ·γf of its curves), none
        // where the combination leaves it out; the check scales them with the
        // mass of each section, so a part the forces do not hold would take
        // load off a lighter section.
        const double selfPsi = selfWeight >= 0 ? table.At(c, selfWeight, cases) : 0.0;
        for (int k = 0; k < cases; ++k) {
            const SolvedCase& s = solved[static_cast<std::size_t>(k)];
            const double psi = table.At(c, k, cases);
            if (!s.Solved || psi == 0) continue;  // adds nothing
            const double f = model.Cases[k].GammaF * psi;
            // The deflection is combined without γf.
            const double fv = psi * model.Cases[k].Reduction;
            sums.PlateMomentSum += s.Sums.PlateMomentSum * f;
            sums.PlateLoadSum += s.Sums.PlateLoadSum * f;
            sums.LowerFlangeLoadSum += s.Sums.LowerFlangeLoadSum * f;
            for (std::size_t i = 0; i < points; ++i) {
                for (int column = 0; column < kResultColumns; ++column)
                    sum[i][column] += s.Rows[i][column] * f;
                deflection[i] += s.Rows[i][kResultDeflection] * fv;
            }
            for (std::size_t r = 0; r < std::min(layout.size(), s.Reactions.size()); ++r) {
                reactions[r].Rv += s.Reactions[r].Rv * f;
                reactions[r].Rc += s.Reactions[r].Rc * f;
            }
        }
        for (std::size_t i = 0; i < points; ++i)
            for (int column = 0; column < kResultColumns; ++column)
                combined[i][column] = static_cast<float>(sum[i][column]);
        MomentsAtSections(combined, positions, partner, model.Supports, model.L, model.Section);
        // A sum of finite parts may still overflow: a NaN or an infinity
        // would slip past the comparisons below.
        if (!RowsAreFinite(combined) || !AllFinite(deflection) || !AllFinite(reactions) ||
            !Finite(sums.PlateMomentSum) || !Finite(sums.PlateLoadSum) || !Finite(sums.LowerFlangeLoadSum))
            return NotFinite();
        e.MaxPlateMomentSum = std::max(e.MaxPlateMomentSum, sums.PlateMomentSum);
        e.MaxPlateLoadSum = std::max(e.MaxPlateLoadSum, sums.PlateLoadSum);
        e.MaxLowerFlangeLoadSum = std::max(e.MaxLowerFlangeLoadSum, sums.LowerFlangeLoadSum);
        for (double v : deflection) e.MaxDeflection = std::max(e.MaxDeflection, std::fabs(v));
        // Each point's deflection as a line in the own weight of the
        // section (f + g·fg, either sign of f): a combination without the
        // self-weight case gives the same largest |f| to every section.
        const bool ownWeightActs = selfSolved && selfPsi != 0;
        for (std::vector<OwnWeightLine>& lines : combinationLines) lines.clear();
        std::fill(largestOfCombination.begin(), largestOfCombination.end(), 0.0);
        for (std::size_t i = 0; i < points && !segments.empty(); ++i) {
            const std::size_t k = segmentOf[i];
            if (!ownWeightActs) {
                largestOfCombination[k] = std::max(largestOfCombination[k], std::fabs(deflection[i]));
                continue;
            }
            const double fg = selfPsi * model.Cases[selfWeight].Reduction *
                              solved[static_cast<std::size_t>(selfWeight)].Rows[i][kResultDeflection];
            const int point = static_cast<int>(i);
            combinationLines[k].push_back({deflection[i], fg, c, point});
            combinationLines[k].push_back({-deflection[i], -fg, c, point});
        }
        for (std::size_t k = 0; k < segments.size(); ++k) {
            std::vector<OwnWeightLine>& lines = combinationLines[k];
            if (!ownWeightActs) lines.push_back({largestOfCombination[k], 0.0, c, -1});
            KeepUpperEnvelope(lines);
            segments[k].lines.insert(segments[k].lines.end(), lines.begin(), lines.end());
        }
        for (std::size_t i = 0; i < points && !segments.empty(); ++i) {
            DeflectionSegment& g = segments[segmentOf[i]];
            const double selfPart =
                selfSolved ? std::copysign(1.0, deflection[i]) * selfPsi * model.Cases[selfWeight].Reduction *
                                 solved[static_cast<std::size_t>(selfWeight)].Rows[i][kResultDeflection]
                           : 0.0;
            // Of equal deflections the smaller self-weight part, whatever the
            // order of the combinations (as the rows, envelope_extreme.h).
            const double f = std::fabs(deflection[i]);
            if (!(f > g.deflection || (f == g.deflection && f > 0 && selfPart < g.selfWeightDeflection)))
                continue;
            g.deflection = f;
            g.selfWeightDeflection = selfPart;
        }

        // Point criteria of this combination, in ascending position: each
        // keeps the point of its extreme, unrounded, the first of equal
        // ones (a point strictly beyond the slot's rounded value replaced it,
        // so that a slot crept along points within the rounding of 10 N or
        // N·m, with their other forces, as the rounding had it). At a support
        // or a point load a row takes the shear of the side where it is
        // larger (with its self-weight part): the moment there acts with
        // both, and the span side alone would pass a web that the overhang's
        // shear overstresses (п. 8.2.1, (44)). Every row's shear, the largest
        // shear's included, has the sign of the diagram on that side.
        std::array<RsuEntry, kRsuSlots> slots{};
        std::array<RsuEntry, kRsuSlots> parts{};
        std::array<double, kRsuSlots> exact{};
        std::array<bool, kRsuSlots> taken{};
        slots[kRsuMaxReaction].Qz = -1;
        slots[kRsuMmax].My = -kCriterionStart;
        slots[kRsuMmin].My = kCriterionStart;
        slots[kRsuNmax].N = -kCriterionStart;
        slots[kRsuNmin].N = kCriterionStart;
        double sigmaMax = -kCriterionStart;
        double sigmaMin = kCriterionStart;
        for (std::size_t i = 0; i < points; ++i) {
            const ResultRow& v = combined[i];
            const ResultRow& sw = selfRows[i];
            const std::size_t qi = ShearSide(combined, partner, i);
            // `value`: the unrounded tested value, oriented so that larger is further.
            auto take = [&](int slot, double value) {
                slots[slot] = {R10(v[kResultN]),
                               R10(combined[qi][kResultQ]),
                               R10(v[kResultMy]),
                               0,
                               0,
                               SectionPosition(positions, partner, i)};
                exact[slot] = value;
                taken[slot] = true;
                if (selfWeight < 0) return;
                parts[slot] = {R1(selfPsi * sw[kResultN]),
                               R1(selfPsi * selfRows[qi][kResultQ]),
                               R1(selfPsi * sw[kResultMy]),
                               0,
                               0,
                               0};
            };
            // Whether `value` (oriented) lies beyond the slot's kept one.
            auto beyond = [&](int slot, double value) { return !taken[slot] || value > exact[slot]; };
            const double shear = std::fabs(combined[qi][kResultQ]);
            if (shear > 0 && beyond(kRsuMaxShear, shear)) take(kRsuMaxShear, shear);
            if (beyond(kRsuMmax, v[kResultMy])) take(kRsuMmax, v[kResultMy]);
            if (beyond(kRsuMmin, -v[kResultMy])) take(kRsuMmin, -v[kResultMy]);
            for (int column : {kResultSigma1, kResultSigma2}) {
                if (v[column] > sigmaMax) {
                    sigmaMax = v[column];
                    take(kRsuSigmaMax, sigmaMax);
                }
                if (v[column] < sigmaMin) {
                    sigmaMin = v[column];
                    take(kRsuSigmaMin, -sigmaMin);
                }
            }
            if (beyond(kRsuNmax, v[kResultN])) take(kRsuNmax, v[kResultN]);
            if (beyond(kRsuNmin, -v[kResultN])) take(kRsuNmin, -v[kResultN]);
        }

        // The largest reaction, with N and My of the first point at its support
        // (unrounded; its position stays 0), and the moments over the supports.
        RsuEntry& reaction = slots[kRsuMaxReaction];
        RsuEntry& reactionSelf = parts[kRsuMaxReaction];
        for (std::size_t r = 0; r < reactions.size(); ++r) {
            if (std::fabs(reactions[r].Rv) > reaction.Qz) {
                reaction.Qz = std::fabs(reactions[r].Rv);
                exact[kRsuMaxReaction] = reaction.Qz;
                taken[kRsuMaxReaction] = true;
                if (selfWeight >= 0) reactionSelf.Qz = std::fabs(selfPsi * selfReactions[r].Rv);
                if (!atReaction[r].empty()) {
                    const std::size_t i = atReaction[r].front();
                    reaction.N = combined[i][kResultN];
                    reaction.My = combined[i][kResultMy];
                    if (selfWeight >= 0) {
                        reactionSelf.N = selfPsi * selfRows[i][kResultN];
                        reactionSelf.My = selfPsi * selfRows[i][kResultMy];
                    }
                }
            }
            for (std::size_t i : atReaction[r])
                e.SupportMomentRatio =
                    std::max(e.SupportMomentRatio, std::fabs(double{combined[i][kResultMy]}));
        }

        // This combination's extremes against those of the others. The
        // rounded value of a slot, oriented so that larger is further; of a
        // stress and a reaction the unrounded one.
        const std::array<std::pair<double, ExtremeOf>, kRsuSlots> tested = {{
            {std::fabs(slots[kRsuMaxShear].Qz), ExtremeOf::Qz},
            {slots[kRsuMaxReaction].Qz, ExtremeOf::Reaction},
            {slots[kRsuMmax].My, ExtremeOf::My},
            {-slots[kRsuMmin].My, ExtremeOf::My},
            {exact[kRsuSigmaMax], ExtremeOf::Stress},
            {exact[kRsuSigmaMin], ExtremeOf::Stress},
            {slots[kRsuNmax].N, ExtremeOf::N},
            {-slots[kRsuNmin].N, ExtremeOf::N},
        }};
        for (int slot = 0; slot < kRsuSlots; ++slot) {
            const EnvelopeCandidate candidate{taken[slot], slots[slot], parts[slot], tested[slot].first,
                                              exact[slot]};
            if (ReplacesKept(candidate, kept[slot], tested[slot].second)) kept[slot] = candidate;
        }
    }
    for (int slot = 0; slot < kRsuSlots; ++slot) {
        if (!kept[slot].Set) continue;
        e.Criteria[slot] = kept[slot].Row;
        e.SelfWeightParts[slot] = kept[slot].SelfWeight;
    }

    for (DeflectionSegment& g : segments) {
        KeepUpperEnvelope(g.lines);
        e.Deflections.push_back({g.limitLength, std::move(g.lines)});
    }

    // The segment whose deflection is nearest its limit; without any
    // deflection the longest span.
    e.DeflectionLimitLength = e.LongestSpan;
    double governing = 0;
    for (const DeflectionSegment& g : segments) {
        const double ratio = g.deflection * common::SpanDeflectionLimitN(g.limitLength) / g.limitLength;
        if (ratio > governing) {
            governing = ratio;
            e.GoverningDeflection = g.deflection;
            e.DeflectionLimitLength = g.limitLength;
            e.GoverningSelfWeightDeflection = g.selfWeightDeflection;
        }
    }

    const double spanMoment =
        std::max(std::fabs(e.Criteria[kRsuMmax].My), std::fabs(e.Criteria[kRsuMmin].My));
    if (spanMoment > 0) e.SupportMomentRatio /= spanMoment;
    if (!EnvelopeIsFinite(e)) return NotFinite();
    envelope = e;
    return kEnvelopeCreated;
}

}  // namespace loads
