/*
 * Gathers, for combination c, every stored case's loads, its γf and its ψ as three parallel lists,
 * and hands them to Superpose, which solves the cases and sums them at the given points.
 */
#include "loads/model/combination_curves.h"

#include <algorithm>
#include <vector>

namespace loads {

int CombinationCurves(const LoadModel& model, int c, std::span<const float> positions,
                      TMultiSupportBeam& solver, ResultCurves& out) {
    const int cases = std::clamp(model.CaseCount, 0, kMaxCases);
    std::vector<CaseLoads> loads;
    std::vector<double> gammaF;
    std::vector<double> psi;
    loads.reserve(static_cast<std::size_t>(cases));
    for (int k = 0; k < cases; ++k) {
        loads.push_back(model.CaseAt(k));
        gammaF.push_back(model.Cases[static_cast<std::size_t>(k)].GammaF);
        // A ψ outside the combination table reads 0, so such a case adds nothing to the sum.
        psi.push_back(model.Combinations.At(c, k, cases));
    }
    return Superpose(model.Kind(), loads, gammaF, psi, model.Supports, model.Section, positions, solver, out);
}

}  // namespace loads
