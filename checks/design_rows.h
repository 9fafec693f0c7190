#pragma once
// The design rows of one check run: every design-force row of the project
// ("РСУ", kN and kN*m) becomes one design row of the condition record with
// γn applied, or two when the row carries a distributed load qz. Forces
// that a load model (the beam or the rack) derived are corrected for the
// self-weight of the section under check.
#include <array>
#include <cstdint>
#include <span>

#include "checks/check_records.h"

namespace checks {

// One design-force row of the project as the rows are built from it.
struct DesignForceRow {
    std::int32_t element = 0;             // 0-based element index
    double length = 0;                    // L of the element, mm
    std::array<double, 5> forces{};       // N, My, Qz, Mz, Qy (kN, kN*m; tension positive)
    double qz = 0;                        // distributed load, kN/m; 0 = none
    std::array<double, 5> self_weight{};  // the model's self-weight part of each force
};

struct DesignRowSettings {
    double gamma_n = 1;       // reliability coefficient
    double Krn = 1;           // factor from design to characteristic load
    bool beam_model = false;  // the forces come from a load model (beam or rack)
    double mass_ratio = 1;    // m/m0: mass per metre of the section over the model's
};

// Number of design rows that `rows` give (one per row, two with qz).
int CountDesignRows(std::span<const DesignForceRow> rows);

// Fills rows, row_element, qz_krn, qz_rows and row_count of the record.
// Returns kStatusPassed, or kStatusInputFault after an error box when the
// rows would be more than the record holds (nothing is written then).
int BuildDesignRows(ConditionRecord& record, std::span<const DesignForceRow> rows,
                    const DesignRowSettings& settings);

}  // namespace checks
