#pragma once
// What a designed welded section must pass: the whole check the window runs
// on it, every check it performs with the user's settings (the
// lateral-torsional stability of a beam, the weld legs and the stiffeners at
// the user's step among them).
#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/drivers/check_profil.h"
#include "sectiondata/common/numeric.h"
#include "tests/check_drivers/welded_design_fixture.h"

namespace welded_testing {

// The welded section of the project checked as the window checks it: the
// status of that run, its factors in the utilisation table.
inline int WholeCheck(WeldedProject& p) {
    p.utilisation->MarkAllNotComputed();
    std::uint8_t thicknessFlag = 0;
    return checks::Check_profil(p.ctx, 0, 0, thicknessFlag);
}

// The checks of the table above 1 (at two decimals), "kind/position factor"
// each, and the welds when the run checked them itself; empty when there
// are none. A position that takes the status of another (a supercritical
// web beside the stability checks with A_d) fails with that one.
inline std::string FailingChecks(const checks::UtilisationTable& u) {
    std::string failing;
    for (int kind = 0; kind < checks::kElementKindCount; ++kind)
        for (int pos = 0; pos < checks::kMaxChecksPerKind; ++pos) {
            const double f = u.factor[kind][pos];
            if (checks::UtilisationTable::IsComputed(f) && common::RoundTo(u.StatusFactor(kind, pos), 2) > 1)
                failing += std::to_string(kind) + "/" + std::to_string(pos) + " " + std::to_string(f) + "; ";
        }
    if (common::RoundTo(u.weld_factor, 2) > 1) failing += "welds " + std::to_string(u.weld_factor) + "; ";
    return failing;
}

}  // namespace welded_testing
