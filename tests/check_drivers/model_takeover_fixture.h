#pragma once
// The beam model's design forces taken over into a project as the main
// window takes them («Выполнить расчет и создать РСУ»): the rows of its
// envelope, then the load's place (the most destabilising place of a load
// of its combinations, from the item shown), the scheme, the restraints in
// the span, «Разрезная балка», a cantilever's load kind (with both kinds the
// tip load shown) and the model's diagrams of the rows and combinations with
// the deflections of its run. A beam's load kind stays the list's. And a
// few beam models of simple spans that tests of several kinds take over.
#include <cmath>
#include <vector>

#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/loads_core/load_model_fixture.h"

namespace driver_testing {

// A load case of q kN/m over the span of `span` m, at `place`.
inline loads::CaseLoads SpreadOver(double span, double q, int place) {
    loads::CaseLoads l;
    l.QLoads = {{0, span, q, q}};
    l.PlaceCodes = {place};
    l.Distances = {0};
    return l;
}

// The window's own-weight case of a section: its mass per metre · 9.81·10⁻³
// kN/m to three decimals over the span, at the whole section, γf 1.05.
inline model_test::CaseInput OwnWeightCase(const sectiondata::SectionProps& props, double span) {
    const double own = std::round(props.A * 7850e-6 * 9.81) / 1000;
    return {SpreadOver(span, own, loads::kPlaceWholeSection), model_test::Fields(0, "1.05", "1", true)};
}

// A simple span of `span` m (pin, roller) analysed with the section of
// `props`, both flanges braced every `step` m, its point loads on the upper
// flange, with `cases` and the combinations `psi` (ψ of each case,
// combination after combination).
inline loads::LoadModel SimpleSpanModel(const sectiondata::SectionProps& props, double span, double step,
                                        const std::vector<model_test::CaseInput>& cases,
                                        const std::vector<double>& psi) {
    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, span);
    m.PutParamSect(props);
    m.PointLoadPlace = loads::kPlaceUpperFlange;
    m.Supports = {solver_test::Pin(0), solver_test::Roller(span)};
    model_test::AddCases(m, cases);
    m.Combinations = {1, static_cast<int>(psi.size() / cases.size()), psi};
    m.BracingStepXY = m.BracingStepUpper = m.BracingStepLower = step;
    return m;
}

// A roof beam of `span` m with both flanges braced every 1 m: case 1 its own
// weight (OwnWeightCase), case 2 q 0.5 kN/m (γf 1.2), case 3 snow 1.0 kN/m
// (γf 1.4), case 4 wind `wind` kN/m (upwards negative, γf 1.4), all on the
// upper flange, reduction factors 1; combinations (1, 1, 1, 0) and
// (1, 1, 0, 1).
inline loads::LoadModel RoofBeamModel(const sectiondata::SectionProps& props, double span, double wind) {
    return SimpleSpanModel(
        props, span, 1,
        {OwnWeightCase(props, span),
         {SpreadOver(span, 0.5, loads::kPlaceUpperFlange), model_test::Fields(0, "1.2", "1")},
         {SpreadOver(span, 1.0, loads::kPlaceUpperFlange), model_test::Fields(1, "1.4", "1")},
         {SpreadOver(span, wind, loads::kPlaceUpperFlange), model_test::Fields(1, "1.4", "1")}},
        {1, 1, 1, 0, 1, 1, 0, 1});
}

// A span of 12 m with both flanges braced every 2 m whose own weight acts in
// some combinations only: case 1 its own weight (OwnWeightCase), case 2 q
// 1 kN/m (γf 1.2) on the upper flange, case 3 P 3 kN at 4 m (γf 1.2);
// combinations (1, 1, 0), (1, 0.5, 1), (0.5, 1, 1), (0, 1, 1), (1, 0, 1).
inline loads::LoadModel PartOwnWeightSpanModel(const sectiondata::SectionProps& props) {
    loads::CaseLoads point;
    point.PointLoads = {{4, 0, 3, 0}};
    return SimpleSpanModel(props, 12, 2,
                           {OwnWeightCase(props, 12),
                            {SpreadOver(12, 1, loads::kPlaceUpperFlange), model_test::Fields(0, "1.2", "1")},
                            {point, model_test::Fields(1, "1.2", "1")}},
                           {1, 1, 0, 1, 0.5, 1, 0.5, 1, 1, 0, 1, 1, 1, 0, 1});
}

// False where the model gives no design forces or they are no numbers.
inline bool TakeOverAsTheWindow(const loads::LoadModel& m, Project& p, int shownLoadItem) {
    loads::RsuEnvelope e;
    if (loads::CreateBeamEnvelope(m, e) != loads::kEnvelopeCreated) return false;
    project::SelectProfData& d = *p.data;
    if (!project::TakeOverBeamRsu(m, e, d)) return false;
    d.RsuSource = project::kRsuBeamModel;
    d.QyPosition = project::ModelLoadFlangeItem(m, shownLoadItem);
    d.SupportScheme = project::ModelIsCantilever(m) ? 1 : 0;
    d.G1_Count = project::BeamRestraintCountItem(d.L[0], d.ModelRestraintStep1);
    d.SimpleBeam = project::BeamIsSimplySupported(m) ? 1 : 0;
    p.state.CantileverBothLoads = 0;
    p.state.CantileverPointLoads = 0;
    if (d.SupportScheme == 1) {
        const project::CantileverLoads kinds = project::ClassifyCantileverLoads(m);
        p.state.CantileverBothLoads = kinds == project::CantileverLoads::kBoth ? 1 : 0;
        p.state.CantileverPointLoads =
            kinds == project::CantileverLoads::kBoth || kinds == project::CantileverLoads::kTipPoint ? 1 : 0;
        d.G1_Load = kinds == project::CantileverLoads::kDistributed ? 1 : 0;
    }
    p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d, &e);
    return true;
}

}  // namespace driver_testing
