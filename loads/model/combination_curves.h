#pragma once
// The curves of one combination of a load model for its result page.
#include <span>

#include "loads/model/bar_solver.h"
#include "loads/model/load_model.h"
#include "loads/model/result_curves.h"

namespace loads {

// The curves of combination c (from 0) for the result page of either model:
// every stored case solved in turn with the solver and Σ γf·ψ·(values) at the
// given result points (the current case's), the deflection included, with
// the extremes of the sum. 0; a case without loads adds nothing; any other
// failure returns its status and leaves `out`.
int CombinationCurves(const LoadModel& model, int c, std::span<const float> positions,
                      TMultiSupportBeam& solver, ResultCurves& out);

}  // namespace loads
