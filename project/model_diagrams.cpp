#include "project/model_diagrams.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "loads/model/bar_solver.h"
#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "loads/model/result_curves.h"
#include "platform/core/message_box.h"
#include "project/model_takeover.h"
#include "project/select_prof_data.h"
#include "sectiondata/common/numeric.h"

namespace project {

namespace {

// Stations of the diagrams: the member in 200 equal steps, both sides of
// every point load and support (x and x + L/10000, as the result points of
// the model are taken), mm.
std::vector<float> Stations(const loads::LoadModel& model, const std::vector<loads::CaseLoads>& cases) {
    const double L = model.L * 1000;
    std::vector<double> xs;
    constexpr int kSteps = 200;
    for (int i = 0; i <= kSteps; ++i) xs.push_back(L * i / kSteps);
    auto both = [&](double xm) {
        const double x = xm * 1000;
        if (x < 0 || x > L) return;
        xs.push_back(x);
        if (x + L / 10000 <= L) xs.push_back(x + L / 10000);
    };
    for (const loads::CaseLoads& c : cases)
        for (const loads::PointLoad& p : c.PointLoads) both(p.X);
    for (const loads::SupportRecord& s : model.Supports) both(s.X);
    std::vector<float> out;
    for (double x : xs) out.push_back(static_cast<float>(x));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The flange of a place code of the beam's loads (each q load's own, the
// point loads' one of the model), as the item of «Поперечная нагрузка
// приложена…» names it; a code that names no place stands where the window's
// item puts it, as the rule of φb reads it (ModelLoadFlangeItem).
int FlangeOfPlace(int place) {
    static_assert(kLoadOnUpperFlange == 0 && kLoadOnLowerFlange == 1 && kLoadOnWholeSection == 2,
                  "the places of the diagrams' loads are the items'");
    return LoadItemOfPlace(place, kLoadAtTheItem);
}

// N of the limit l/N of a segment: the project's, else by СП 20.13330
// table Д.1 for its length.
double LimitN(const SelectProfData& d, double limitLength) {
    return d.DeltaLimitN > 0 ? d.DeltaLimitN : common::SpanDeflectionLimitN(limitLength);
}

// Whether `spans` give the deflection the project holds for the model's own
// section (g = 0): the largest |f| of the segment nearest its limit by
// table Д.1, and that segment's limit length, as the envelope took them.
bool GiveTheTakenOverDeflection(const std::vector<loads::DeflectionSpan>& spans, const SelectProfData& d) {
    double governing = 0, f = 0, length = 0;
    for (const loads::DeflectionSpan& s : spans) {
        if (!(s.limitLength > 0)) return false;
        const double own = loads::LargestAt(s.lines, 0).v0;
        const double ratio = own * common::SpanDeflectionLimitN(s.limitLength) / s.limitLength;
        if (ratio > governing) {
            governing = ratio;
            f = own;
            length = s.limitLength;
        }
    }
    const auto same = [](double a, double b) {
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
    };
    if (spans.empty() || !same(f, std::fabs(d.ModelDeflection))) return false;
    return f == 0 || same(length, d.ModelMaxSpan);
}

// The value of a row's criterion (kN, kN·m as the rows hold them) in the
// criterion's unit and sense: N, −N, |Qz| in N, My, −My in N·mm.
double CriterionValue(int criterion, const SelectProfData::Forces& f) {
    switch (criterion) {
        case kRowNmax:
            return f[kRsuN] * 1000;
        case kRowNmin:
            return -f[kRsuN] * 1000;
        case kRowMaxShear:
            return std::fabs(f[kRsuQz]) * 1000;
        case kRowMmax:
            return f[kRsuMy] * 1e6;
        default:
            return -f[kRsuMy] * 1e6;
    }
}

// The take-over's sign test of a criterion for a row.
bool HoldsCriterion(int criterion, const SelectProfData::Forces& f) {
    switch (criterion) {
        case kRowNmax:
            return f[kRsuN] > 0;
        case kRowNmin:
            return f[kRsuN] < 0;
        case kRowMaxShear:
            return f[kRsuQz] != 0;
        case kRowMmax:
            return f[kRsuMy] > 0;
        default:
            return f[kRsuMy] < 0;
    }
}

// The rows' rounding in a criterion's unit (0.02 kN, 0.02 kN·m), and the
// relative rounding of large values.
bool BeyondRounding(int criterion, double value, double of) {
    const double unit = criterion == kRowMmax || criterion == kRowMmin ? 1e6 : 1e3;
    return value - of > 0.02 * unit + 1e-4 * std::fabs(of);
}

// The criteria of the rows over the combinations' diagrams, as lines in the
// own weight, and the criterion each row of `d` stands for: the first in
// the take-over's order that it holds, its value that of the criterion for
// the model's own section.
void RowCriteriaOf(BeamModelDiagrams& out, const SelectProfData& d) {
    std::array<std::vector<loads::OwnWeightLine>, kModelRowCriteria> ofCombination;
    for (const ModelRowDiagram& one : out.Combinations) {
        const auto self = [](const std::vector<double>& v, std::size_t i) { return v.empty() ? 0.0 : v[i]; };
        for (std::size_t i = 0; i < one.X.size(); ++i) {
            const int c = one.Combination, point = static_cast<int>(i);
            const double N = one.N[i], Q = one.Q[i], M = one.M[i];
            const double Ns = self(one.NSelf, i), Qs = self(one.QSelf, i), Ms = self(one.MSelf, i);
            ofCombination[kRowNmax].push_back({N, Ns, c, point});
            ofCombination[kRowNmin].push_back({-N, -Ns, c, point});
            ofCombination[kRowMaxShear].push_back({Q, Qs, c, point});
            ofCombination[kRowMaxShear].push_back({-Q, -Qs, c, point});
            ofCombination[kRowMmax].push_back({M, Ms, c, point});
            ofCombination[kRowMmin].push_back({-M, -Ms, c, point});
        }
        for (int r = 0; r < kModelRowCriteria; ++r) {
            std::vector<loads::OwnWeightLine>& lines = ofCombination[static_cast<std::size_t>(r)];
            loads::KeepUpperEnvelope(lines);
            auto& all = out.RowCriteria[static_cast<std::size_t>(r)];
            all.insert(all.end(), lines.begin(), lines.end());
            lines.clear();
        }
    }
    for (std::vector<loads::OwnWeightLine>& lines : out.RowCriteria) loads::KeepUpperEnvelope(lines);
    for (std::size_t s = 0; s < out.Rows.size(); ++s) {
        const SelectProfData::Forces& f = d.Rsu[0][s];
        int holds = -1;
        for (int r = 0; r < kModelRowCriteria && holds < 0; ++r) {
            if (!HoldsCriterion(r, f)) continue;
            const double extreme = loads::LargestAt(out.RowCriteria[static_cast<std::size_t>(r)], 0).v0;
            const double value = CriterionValue(r, f);
            if (!BeyondRounding(r, extreme, value) && !BeyondRounding(r, value, extreme)) holds = r;
        }
        out.RowCriterion.push_back(holds);
    }
}

// g = m/m0 − 1 of the ratio; 0 for the section the model ran with, whose
// mass the model computed in another order of the same factors.
double OwnWeightGrowth(double massRatio) {
    return std::isfinite(massRatio) && std::fabs(massRatio - 1) > 1e-12 ? massRatio - 1 : 0.0;
}

}  // namespace

std::vector<ModelRowPlace> ModelRowPlaces(const BeamModelDiagrams& diagrams, const SelectProfData& d,
                                          double massRatio) {
    std::vector<ModelRowPlace> places(diagrams.Rows.size());
    const double g = OwnWeightGrowth(massRatio);
    if (g == 0 || diagrams.RowCriterion.size() != diagrams.Rows.size()) return places;
    for (std::size_t s = 0; s < places.size() && s < static_cast<std::size_t>(kMaxRsuRows); ++s) {
        const int r = diagrams.RowCriterion[s];
        if (r < 0) continue;
        // The row with the own weight of the section.
        SelectProfData::Forces grown = d.Rsu[0][s];
        for (int k = 0; k < kRsuForces; ++k)
            grown[static_cast<std::size_t>(k)] += g * d.ModelSelfWeightRsu[s][static_cast<std::size_t>(k)];
        const double ownValue = CriterionValue(r, grown);
        const loads::OwnWeightLine l = loads::LargestAt(diagrams.RowCriteria[static_cast<std::size_t>(r)], g);
        if (l.combination < 0 || l.combination >= static_cast<int>(diagrams.Combinations.size())) continue;
        if (BeyondRounding(r, l.v0 + g * l.vg, ownValue)) places[s] = {l.combination, l.point};
    }
    return places;
}

ModelRowAt ModelRowAtPlace(const BeamModelDiagrams& diagrams, const ModelRowPlace& place) {
    ModelRowAt out;
    const ModelRowDiagram& c = diagrams.Combinations[static_cast<std::size_t>(place.combination)];
    const std::size_t i = static_cast<std::size_t>(place.station);
    const auto self = [&](const std::vector<double>& v) { return v.size() > i ? v[i] : 0.0; };
    out.forces = {c.N[i] / 1000, c.M[i] / 1e6, c.Q[i] / 1000, 0, 0};
    out.selfWeight = {self(c.NSelf) / 1000, self(c.MSelf) / 1e6, self(c.QSelf) / 1000, 0, 0};
    out.x = c.X[i] / 1000;
    return out;
}

SectionDeflection BeamModelDeflection(const BeamModelDiagrams& diagrams, const SelectProfData& d,
                                      double massRatio, double Ix) {
    const double stiffness = d.ModelI0 > 0 && Ix > 0 ? d.ModelI0 / Ix : 1.0;
    SectionDeflection out;
    if (!GiveTheTakenOverDeflection(diagrams.Deflections, d)) {
        out.f0 = d.ModelDeflection;
        out.fg = d.ModelSelfWeightDeflection;
        out.f = ((massRatio - 1) * out.fg + out.f0) * stiffness;
        out.limitLength = d.ModelMaxSpan;
        return out;
    }
    const double g = OwnWeightGrowth(massRatio);
    double governing = 0;
    bool found = false;
    for (const loads::DeflectionSpan& s : diagrams.Deflections) {
        const loads::OwnWeightLine l = loads::LargestAt(s.lines, g);
        const double f = (l.v0 + g * l.vg) * stiffness;
        // Check 20's own measure: (f − camber)/(l/N).
        const double ratio = (f - d.Strela) * LimitN(d, s.limitLength) / s.limitLength;
        if (found && !(ratio > governing)) continue;
        found = true;
        governing = ratio;
        out = {f, l.v0, l.vg, s.limitLength, l.combination};
    }
    return out;
}

BeamModelDiagrams DiagramsOfTakenOverRows(const loads::LoadModel& model, const SelectProfData& d,
                                          const loads::RsuEnvelope* run) {
    BeamModelDiagrams out;
    if (model.Kind() != loads::ModelKind::Beam || d.ElementCount < 1 || !(model.L > 0)) return out;
    if (run != nullptr) out.Deflections = run->Deflections;
    const int cases = std::clamp(model.CaseCount, 0, loads::kMaxCases);
    const int combinations = model.Combinations.Count;
    if (cases == 0 || combinations <= 0) return out;

    // The analysis' refusals (a support or a load outside the member of a
    // model edited since) are the model frame's to say when its own command
    // runs: here they leave the rows without diagrams, unseen.
    platform::MessageBoxDeferral unseen;

    std::vector<loads::CaseLoads> stored;
    for (int k = 0; k < cases; ++k) stored.push_back(model.CaseAt(k));
    // The row positions among the stations, so that each row is read where
    // the envelope read it.
    std::vector<float> positions = Stations(model, stored);
    const int rows = std::clamp(d.RsuCount[0], 0, kMaxRsuRows);
    for (int s = 0; s < rows; ++s) positions.push_back(static_cast<float>(d.ModelRsuX[0][s] * 1000));
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());

    // Every case with loads solved once at the stations.
    loads::TMultiSupportBeam solver;
    std::vector<std::vector<loads::ResultRow>> curves(static_cast<std::size_t>(cases));
    for (int k = 0; k < cases; ++k) {
        const loads::CaseLoads& c = stored[static_cast<std::size_t>(k)];
        if (c.QLoads.empty() && c.NLoads.empty() && c.PointLoads.empty()) continue;  // adds nothing
        loads::PlateSums sums;
        if (loads::CalculateExecute(loads::ModelKind::Beam, c, model.Supports, model.Section, k, solver,
                                    sums) != loads::kRunSolved)
            return out;
        loads::ResultCurves r;
        loads::GetResult(solver, positions, model.Section, r);
        if (!loads::RowsAreFinite(r.Values)) return out;
        curves[static_cast<std::size_t>(k)] = std::move(r.Values);
    }
    auto factor = [&](int c, int k) {
        return model.Cases[static_cast<std::size_t>(k)].GammaF * model.Combinations.At(c, k, cases);
    };
    // Σ γf·ψ·(value) of combination c at station i, column `column`.
    auto combined = [&](int c, std::size_t i, int column) {
        double v = 0;
        for (int k = 0; k < cases; ++k) {
            const auto& rowsOfCase = curves[static_cast<std::size_t>(k)];
            if (!rowsOfCase.empty()) v += factor(c, k) * rowsOfCase[i][column];
        }
        return v;
    };
    // The shears of combination c at the stations as the envelope holds them
    // (summed case by case in doubles, each rounded to a float once), for the
    // side of a jump it takes.
    auto shearsAsSummed = [&](int c) {
        std::vector<double> sum(positions.size(), 0.0);
        for (int k = 0; k < cases; ++k) {
            const auto& rowsOfCase = curves[static_cast<std::size_t>(k)];
            const double f = factor(c, k);
            if (rowsOfCase.empty() || f == 0) continue;
            for (std::size_t i = 0; i < positions.size(); ++i) sum[i] += rowsOfCase[i][loads::kResultQ] * f;
        }
        std::vector<loads::ResultRow> summed(positions.size(), loads::ResultRow{});
        for (std::size_t i = 0; i < positions.size(); ++i)
            summed[i][loads::kResultQ] = static_cast<float>(sum[i]);
        return summed;
    };
    // The two sides of each support and point load among the stations.
    const std::vector<std::size_t> partner =
        loads::JumpPartners(positions, loads::CaseLoads{}, stored, model.Supports, model.L);

    // The first self-weight case, as the envelope takes it for the rows'
    // self-weight parts.
    const int selfWeight = model.SelfWeightCase();

    out.Length = model.L * 1000;
    // The point loads all stand at the model's one place of them.
    const int pointFlange = FlangeOfPlace(model.PointLoadPlace);
    const bool cantilever = ModelIsCantilever(model);
    for (const loads::SupportRecord& sp : model.Supports)
        if (sp.TZ != 0) out.Supports.push_back({sp.X * 1000, cantilever});
    std::vector<std::vector<loads::ResultRow>> shears;
    for (int c = 0; c < combinations; ++c) shears.push_back(shearsAsSummed(c));
    for (int c = 0; c < combinations; ++c) {
        ModelRowDiagram one;
        one.Combination = c;
        for (std::size_t i = 0; i < positions.size(); ++i) {
            one.X.push_back(positions[i]);
            one.M.push_back(combined(c, i, loads::kResultMy) * 1000);  // N·m -> N·mm
            one.N.push_back(combined(c, i, loads::kResultN));
            one.Q.push_back(combined(c, loads::ShearSide(shears[static_cast<std::size_t>(c)], partner, i),
                                     loads::kResultQ));
        }
        // The self-weight case's part of them, the term of that case in the
        // sums above.
        if (selfWeight >= 0 && factor(c, selfWeight) != 0 &&
            !curves[static_cast<std::size_t>(selfWeight)].empty()) {
            const double g = factor(c, selfWeight);
            const auto& own = curves[static_cast<std::size_t>(selfWeight)];
            for (std::size_t i = 0; i < positions.size(); ++i) {
                one.MSelf.push_back(g * own[i][loads::kResultMy] * 1000);
                one.NSelf.push_back(g * own[i][loads::kResultN]);
                const std::size_t side = loads::ShearSide(shears[static_cast<std::size_t>(c)], partner, i);
                one.QSelf.push_back(g * own[side][loads::kResultQ]);
            }
        }
        // Each load where the model puts it, whatever the window's item (the
        // rule's, set by the most destabilising load of any combination), and
        // acting the way its γf·ψ·value says in this combination.
        for (int k = 0; k < cases; ++k) {
            const double g = factor(c, k);
            if (g == 0) continue;
            const loads::CaseLoads& cl = stored[static_cast<std::size_t>(k)];
            const bool own = k == selfWeight;
            for (const loads::PointLoad& p : cl.PointLoads)
                if (p.Q != 0)
                    one.Loads.push_back({p.X * 1000, p.X * 1000, g * p.Q * 1000, 0, pointFlange, own});
            for (std::size_t q = 0; q < cl.QLoads.size(); ++q) {
                const loads::LinearRange& r = cl.QLoads[q];
                if (!(r.Length > 0) || (r.Value1 == 0 && r.Value2 == 0)) continue;
                const int place = q < cl.PlaceCodes.size() ? cl.PlaceCodes[q] : loads::kPlaceWholeSection;
                // kN/m are N/mm.
                one.Loads.push_back({r.Start * 1000, (r.Start + r.Length) * 1000, g * r.Value1, g * r.Value2,
                                     FlangeOfPlace(place), own});
            }
        }
        out.Combinations.push_back(std::move(one));
    }
    for (int s = 0; s < rows; ++s) {
        ModelRowDiagram diagram;
        const SelectProfData::Forces& f = d.Rsu[0][static_cast<std::size_t>(s)];
        const float x = static_cast<float>(d.ModelRsuX[0][s] * 1000);
        const std::size_t at = static_cast<std::size_t>(
            std::lower_bound(positions.begin(), positions.end(), x) - positions.begin());
        for (int c = 0; c < combinations && at < positions.size(); ++c) {
            // N (N), Qz (N) and My (N·m) against the row's kN and kN·m; the
            // shear of the side of a jump the envelope took (the larger |Q|).
            const double N = combined(c, at, loads::kResultN) / 1000;
            const std::size_t side = loads::ShearSide(shears[static_cast<std::size_t>(c)], partner, at);
            const double Q = combined(c, side, loads::kResultQ) / 1000;
            const double M = combined(c, at, loads::kResultMy) / 1000;
            auto near = [](double a, double b) { return std::fabs(a - b) <= 0.02 + 1e-4 * std::fabs(b); };
            if (!near(N, f[kRsuN]) || !near(M, f[kRsuMy]) || !near(std::fabs(Q), std::fabs(f[kRsuQz])))
                continue;
            const ModelRowDiagram& one = out.Combinations[static_cast<std::size_t>(c)];
            if (diagram.X.empty())
                diagram = one;
            else
                diagram.AlsoGiving.push_back(one);
        }
        out.Rows.push_back(std::move(diagram));
    }
    RowCriteriaOf(out, d);
    return out;
}

}  // namespace project
