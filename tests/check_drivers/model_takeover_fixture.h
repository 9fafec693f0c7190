#pragma once
// The beam model's design forces taken over into a project as the main
// window takes them («Выполнить расчет и создать РСУ»): the rows of its
// envelope, then the load's place (the most destabilising place of a load
// of its combinations, from the item shown), the scheme, the restraints in
// the span, «Разрезная балка», a cantilever's load kind (with both kinds the
// tip load shown) and the model's diagrams of the rows and combinations with
// the deflections of its run. A beam's load kind stays the list's.
#include <cmath>

#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/loads_core/load_model_fixture.h"

namespace driver_testing {

// A roof beam of the beam model, a simple span of `span` m with both flanges
// braced every 1 m, analysed with the section of `props`: case 1 its own
// weight as the window enters it (mass per metre · 9.81·10⁻³ kN/m to three
// decimals, γf 1.05), case 2 q 0.5 kN/m (γf 1.2), case 3 snow 1.0 kN/m (γf
// 1.4), case 4 wind `wind` kN/m (upwards negative, γf 1.4), all on the
// upper flange, reduction factors 1; combinations (1, 1, 1, 0) and
// (1, 1, 0, 1).
inline loads::LoadModel RoofBeamModel(const sectiondata::SectionProps& props, double span, double wind) {
    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, span);
    m.PutParamSect(props);
    m.PointLoadPlace = loads::kPlaceUpperFlange;
    m.Supports = {solver_test::Pin(0), solver_test::Roller(span)};
    const auto spread = [span](double q, int place) {
        loads::CaseLoads l;
        l.QLoads = {{0, span, q, q}};
        l.PlaceCodes = {place};
        l.Distances = {0};
        return l;
    };
    const double own = std::round(props.A * 7850e-6 * 9.81) / 1000;
    model_test::AddCases(m,
                         {{spread(own, loads::kPlaceWholeSection), model_test::Fields(0, "1.05", "1", true)},
                          {spread(0.5, loads::kPlaceUpperFlange), model_test::Fields(0, "1.2", "1")},
                          {spread(1.0, loads::kPlaceUpperFlange), model_test::Fields(1, "1.4", "1")},
                          {spread(wind, loads::kPlaceUpperFlange), model_test::Fields(1, "1.4", "1")}});
    m.Combinations = {1, 2, {1, 1, 1, 0, 1, 1, 0, 1}};
    m.BracingStepXY = m.BracingStepUpper = m.BracingStepLower = 1;
    return m;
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
