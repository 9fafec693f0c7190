#pragma once
// Beam models taken over into a benchmark project as the window takes them:
// the rows of the model's envelope, the scheme and the load flange it sets,
// and the diagrams of the rows and of every combination that check 8 reads.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_project.h"
#include "checks/check_applicability.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"

namespace bench_support {

// One load case of a model: its loads and its γf.
struct ModelCase {
    loads::CaseLoads loads;
    std::string gammaF;
};

inline loads::CaseLoads SpreadLoad(double from, double to, double q, int place = loads::kPlaceUpperFlange) {
    loads::CaseLoads c;
    c.QLoads = {{from, to - from, q, q}};
    c.PlaceCodes = {place};
    c.Distances = {0};
    return c;
}

inline loads::CaseLoads PointLoad(double x, double Q, double M) {
    loads::CaseLoads c;
    c.PointLoads = {{x, 0, Q, M}};
    return c;
}

// A beam model of length L (m) over `props` with the cases and the
// combinations given (ψ of each case, combination after combination), its
// point loads on the upper flange, braced at its ends; with `selfWeight`
// its first case is the self-weight case.
inline loads::LoadModel BeamModel(const sectiondata::SectionProps& props, double L,
                                  const std::vector<loads::SupportRecord>& supports,
                                  const std::vector<ModelCase>& cases, const std::vector<double>& psi,
                                  bool selfWeight = false) {
    loads::LoadModel m(loads::ModelKind::Beam);
    m.PutParamSect(props);
    m.Reset();
    m.L = L;
    m.PointLoadPlace = loads::kPlaceUpperFlange;
    m.Supports = supports;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const loads::CaseFields fields{0, selfWeight && k == 0, cases[k].gammaF, "1"};
        if (k > 0) m.NewCase(fields);
        loads::CaseLoads w = cases[k].loads;
        w.Regions = {{0, m.L, 0, 0}};
        m.Working = w;
        m.Put_beam_data(fields);
    }
    m.Combinations = {1, cases.empty() ? 0 : static_cast<int>(psi.size() / cases.size()), psi};
    m.BracingStepXY = m.L;
    return m;
}

// A cantilever of length L (m) clamped at 0 with `caseCount` cases and
// `combinationCount` combinations, drawn by a fixed rule: case 1 a load of
// 3 kN/m over the length (γf 1.05) in every combination; the others in turn
// a point load down somewhere along it (γf 1.2), a moment at the free end of
// either sense (γf 1), an uplift over the length (γf 1.4), a load over its
// outer part on the lower flange (γf 1.2) and a point load up (γf 1.2), each
// of ψ 0, 0.7, 0.9 or 1 in a combination by a fixed pseudo-random sequence.
// With `selfWeight` case 1 is the member's own weight of `props` (mass per
// metre · 9.81·10⁻³ kN/m at the whole section), which the check of another
// section scales with its mass.
inline loads::LoadModel ModelCantilever(const sectiondata::SectionProps& props, double L, int caseCount,
                                        int combinationCount, bool selfWeight = false) {
    constexpr double kHeld = 1e30;
    const double own = std::round(props.A * 7850e-6 * 9.81) / 1000;
    std::vector<ModelCase> cases = {
        {selfWeight ? SpreadLoad(0, L, own, loads::kPlaceWholeSection) : SpreadLoad(0, L, 3), "1.05"}};
    for (int k = 1; k < caseCount; ++k) {
        const double f = k % 7;
        switch (k % 5) {
            case 1:
                cases.push_back(
                    {PointLoad(L * (0.4 + 0.1 * f) > L ? L : L * (0.4 + 0.1 * f), 4 + f, 0), "1.2"});
                break;
            case 2:
                cases.push_back({PointLoad(L, 0, (k % 2 == 0 ? 1 : -1) * (5.0 + k)), "1"});
                break;
            case 3:
                cases.push_back({SpreadLoad(0, L, -(1 + 0.1 * k)), "1.4"});
                break;
            case 4:
                cases.push_back({SpreadLoad(L * f / 10, L, 1 + 0.2 * k, loads::kPlaceLowerFlange), "1.2"});
                break;
            default:
                cases.push_back({PointLoad(0.8 * L, -(2 + k / 5.0), 0), "1.2"});
                break;
        }
    }
    std::vector<double> psi;
    std::uint32_t seed = 12345;
    constexpr double kPsi[] = {0, 0.7, 0.9, 1, 0, 1};
    for (int c = 0; c < combinationCount; ++c)
        for (int k = 0; k < caseCount; ++k) {
            seed = seed * 1664525u + 1013904223u;
            psi.push_back(k == 0 ? 1.0 : kPsi[(seed >> 16) % 6]);
        }
    return BeamModel(props, L, {{0, kHeld, kHeld, kHeld}}, cases, psi, selfWeight);
}

// The model's rows and diagrams in the project, as the window takes them
// over; false when the model gives no design forces.
inline bool TakeOverModel(Project& p, const loads::LoadModel& m) {
    project::SelectProfData& d = *p.data;
    loads::RsuEnvelope e;
    if (loads::CreateBeamEnvelope(m, e) != loads::kEnvelopeCreated || !project::TakeOverBeamRsu(m, e, d))
        return false;
    d.RsuSource = project::kRsuBeamModel;
    d.QyPosition = project::ModelLoadFlangeItem(m, 0);
    d.SupportScheme = project::ModelIsCantilever(m) ? 1 : 0;
    d.G1_Count = project::BeamRestraintCountItem(d.L[0], d.ModelRestraintStep1);
    d.SimpleBeam = project::BeamIsSimplySupported(m) ? 1 : 0;
    if (d.SupportScheme == 1) {
        const project::CantileverLoads kinds = project::ClassifyCantileverLoads(m);
        const bool both = kinds == project::CantileverLoads::kBoth;
        p.state.CantileverBothLoads = both ? 1 : 0;
        p.state.CantileverPointLoads = both || kinds == project::CantileverLoads::kTipPoint ? 1 : 0;
        d.G1_Load = kinds == project::CantileverLoads::kDistributed ? 1 : 0;
    }
    p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d, &e);
    return true;
}

// The project's steel, C245 of E 206000, and the checks the window performs
// by default for its section kind.
inline void SteelC245AndWindowFlags(Project& p) {
    project::SelectProfData& d = *p.data;
    sectiondata::MaterialRecord steel;
    steel.SetGradeKeyBytes("C245");
    steel.E = 206000;
    d.ProfileMaterial = steel;
    p.materials.records[0] = steel;
    for (int g = 0; g < checks::kElementKindCount; ++g) {
        const std::string_view flags = checks::CheckApplicability(g, d.SectionKind, d.Series);
        d.CheckCount[static_cast<std::size_t>(g)] = static_cast<std::int32_t>(flags.size());
        p.SetPerformFlags(g, flags);
    }
}

}  // namespace bench_support
