#pragma once
// The main window's table of materials: ten MaterialRecords with the index
// of the current one (the member's material, or the plate or web material
// while the material dialog edits it). The fillet-leg lookup and the class
// warning of the check driver read the grade key of the current record.
#include <algorithm>
#include <array>
#include <cstdint>

#include "sectiondata/material_record.h"

namespace project {

inline constexpr int kMaterialTableSize = 10;

struct MaterialTable {
    std::array<sectiondata::MaterialRecord, kMaterialTableSize> records{};
    std::int32_t current = 0;
    // Bytes 12..15 of each record, which its layout leaves open: kept as a
    // project file gave them and written back unchanged.
    std::array<std::array<std::uint8_t, 4>, kMaterialTableSize> open{};

    // The current record; an index outside the table reads record 0.
    const sectiondata::MaterialRecord& Current() const {
        const int i = (current >= 0 && current < kMaterialTableSize) ? current : 0;
        return records[static_cast<std::size_t>(i)];
    }
    sectiondata::MaterialRecord& Current() {
        const int i = (current >= 0 && current < kMaterialTableSize) ? current : 0;
        return records[static_cast<std::size_t>(i)];
    }
};

}  // namespace project
