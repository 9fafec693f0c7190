#pragma once
// What a designed welded section must pass: every check of its own check run
// but those the design does not answer for, the lateral-torsional stability
// of a beam (п. 8.4.1, 8.4.4, 8.4.6) and the checks of the stiffeners at the
// step the user gave.
#include <cstdint>
#include <string>
#include <utility>

#include "checks/check_records.h"
#include "checks/drivers/check_profil.h"
#include "sectiondata/common/numeric.h"
#include "tests/check_drivers/welded_design_fixture.h"

namespace welded_testing {

// Element kind and position of the checks left aside, by the titles of the
// I-section lists: compression "Проверка ребер жесткости" to "Толщина
// поперечных ребер" (4-7); compressed-bent "Проверка ребер жесткости" to
// "Устойчивость поперечных ребер ..." (8-12); bending "Устойчивость по
// изгибно-крутильной форме", "Устойчивость, п. 8.4.4, 8.4.6" (8, 9) and the
// two stiffener checks (12, 13); tension-bent "Необходимость укрепления
// стенки поперечными ребрами" (5).
inline constexpr std::pair<int, int> kLeftAside[] = {{1, 4}, {1, 5},  {1, 6},  {1, 7},  {2, 8},
                                                     {2, 9}, {2, 10}, {2, 11}, {2, 12}, {3, 8},
                                                     {3, 9}, {3, 12}, {3, 13}, {4, 5}};

inline bool LeftAside(int kind, int position) {
    for (const auto& [k, pos] : kLeftAside)
        if (k == kind && pos == position) return true;
    return false;
}

// The welded section of the project checked with the checks left aside
// switched off: the status of that run.
inline int CheckButLateralTorsional(WeldedProject& p) {
    const auto flags = p.utilisation->perform_flags;
    for (const auto& [kind, pos] : kLeftAside) p.utilisation->perform_flags[kind][pos] = 0;
    p.utilisation->MarkAllNotComputed();
    std::uint8_t thicknessFlag = 0;
    const int status = checks::Check_profil(p.ctx, 0, 0, thicknessFlag);
    p.utilisation->perform_flags = flags;
    return status;
}

// The checks of the table above 1 (at two decimals) that are not left
// aside, "kind/position factor" each; empty when there are none. A position
// that takes the status of another (a supercritical web beside the
// stability checks with A_d) fails with that one.
inline std::string FailingChecks(const checks::UtilisationTable& u) {
    std::string failing;
    for (int kind = 0; kind < checks::kElementKindCount; ++kind)
        for (int pos = 0; pos < checks::kMaxChecksPerKind; ++pos) {
            const double f = u.factor[kind][pos];
            if (checks::UtilisationTable::IsComputed(f) && !LeftAside(kind, pos) &&
                common::RoundTo(u.StatusFactor(kind, pos), 2) > 1)
                failing += std::to_string(kind) + "/" + std::to_string(pos) + " " + std::to_string(f) + "; ";
        }
    if (common::RoundTo(u.weld_factor, 2) > 1) failing += "welds " + std::to_string(u.weld_factor) + "; ";
    return failing;
}

}  // namespace welded_testing
