#include "checks/design_rows.h"

#include <string>

#include "checks/check_status.h"
#include "platform/core/message_box.h"

namespace checks {

int CountDesignRows(std::span<const DesignForceRow> rows) {
    int count = 0;
    for (const DesignForceRow& row : rows) count += (row.qz != 0) ? 2 : 1;
    return count;
}

int BuildDesignRows(ConditionRecord& record, std::span<const DesignForceRow> rows,
                    const DesignRowSettings& settings) {
    const int count = CountDesignRows(rows);
    if (count > kMaxDesignRows) {
        platform::MessageBox("Расчет не выполняется: число расчетных сочетаний усилий (" +
                                 std::to_string(count) + ") больше допустимого (" +
                                 std::to_string(kMaxDesignRows) +
                                 "). Строка РСУ с распределенной нагрузкой qz дает два расчетных сочетания.",
                             "", platform::kMbOk | platform::kMbIconError);
        return kStatusInputFault;
    }

    const double gn = settings.gamma_n;
    // The beam model assumed a section of mass m0; its self-weight parts grow
    // with m/m0 for the section under check.
    const double selfWeightFactor = settings.mass_ratio - 1.0;
    int n = 0;
    for (const DesignForceRow& row : rows) {
        const double N = row.forces[0] * gn;
        const double My = row.forces[1] * gn;
        const double Qz = row.forces[2] * gn;
        const double Mz = row.forces[3] * gn;
        const double Qy = row.forces[4] * gn;
        if (row.qz == 0) {
            DesignRow d{N, 0.0, My, Qz, Mz, Qy};
            if (settings.beam_model) {
                d.N += selfWeightFactor * row.self_weight[0] * gn;
                d.My += selfWeightFactor * row.self_weight[1] * gn;
                d.Qz += selfWeightFactor * row.self_weight[2] * gn;
                d.Mz += selfWeightFactor * row.self_weight[3] * gn;
                d.Qy += selfWeightFactor * row.self_weight[4] * gn;
            }
            record.rows[n] = d;
            record.row_element[n] = row.element;
            record.qz_krn[n] = {0.0, 0.0};
            record.qz_rows[n] = {0.0, 0.0};
            ++n;
            continue;
        }
        // A distributed load gives the moment row and the shear row of the
        // element: My less qz*L^2/8 and Qz less qz*L/2 (L in mm).
        const double L = row.length;
        const double krn = settings.Krn * row.qz * gn;
        const double q = row.qz * gn;
        record.rows[n] = DesignRow{N, 0.0, My - row.qz * L * L * gn * 1e-6 / 8, Qz, Mz, Qy};
        record.rows[n + 1] = DesignRow{N, 0.0, My, Qz - row.qz * L * gn * 0.001 / 2, Mz, Qy};
        for (int k = n; k < n + 2; ++k) {
            record.row_element[k] = row.element;
            record.qz_krn[k] = {krn, krn};
            record.qz_rows[k] = {q, q};
        }
        n += 2;
    }
    record.row_count = n;
    return kStatusPassed;
}

}  // namespace checks
