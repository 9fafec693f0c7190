#pragma once
// The beam model's design forces taken over into a project as the main
// window takes them («Выполнить расчет и создать РСУ»): the rows of its
// envelope, then the load's place (the most destabilising place of a load
// of its combinations, from the item shown), the scheme, the restraints in
// the span, «Разрезная балка», a cantilever's load kind (with both kinds the
// tip load shown) and the model's diagrams of the rows and combinations with
// the deflections of its run. A beam's load kind stays the list's.
#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "tests/check_drivers/driver_fixture.h"

namespace driver_testing {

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
