#pragma once
// The steel of a check run and the classification of its design rows into
// element kinds (centrally tensioned, centrally compressed, compressed-bent,
// bending, tension-bent), СП 16.13330.2017 п. 7.1, 8.2, 9.1: a row with a
// relative eccentricity m_ef above 20 is bent, a compressed row whose
// eccentricity stays within the random one e_a = i/20 + lef/750 is
// centrally compressed.
#include <array>
#include <cstdint>

#include "checks/check_records.h"
#include "sectiondata/section_record.h"

namespace checks {

using KindFlags = std::array<std::uint8_t, kElementKindCount>;

// The thickness that selects the steel's resistances: the thicker flange of
// an I-section or tee (the plate of a composed beam when it is not thinner),
// the wall of a tube.
double GoverningThickness(const SectionSlot& slot, const CheckInput& input);

// Properties of the section in slot 0 by its CheckSectionType. Returns the
// status of the property routines (0 = computed; otherwise they have shown
// their box and `p` is zeroed).
int SlotSectionProps(const ConditionRecord& record, sectiondata::SectionProps& p);

// The steel of the run and the element kinds of every design row.
// Writes steel_grade, range_from, range_to, governing_thickness and
// row_kinds of the record and the five kind flags. The kind flags of an
// earlier run are cleared before anything else, also when the run stops.
// Returns:
//   kStatusPassed;
//   kStatusThicknessBelow / kStatusThicknessAbove (11 / 12) when the
//     governing thickness lies outside the grade's ranges (no box);
//   kStatusUnknownGrade (13) after "Стали <key> нет в списке сталей";
//   kStatusAborted when the section is refused by the property routines or
//     has no area (after their box or "SetConditionCheck:Программная
//     ошибка. Площадь сечения равна нулю");
//   kStatusBeamModelRow (99) after its box when a design row of the beam
//     model is not a bending row.
int SetConditionCheck(ConditionRecord& record, const CheckInput& input, KindFlags& kindPresent);

// The element kind of a force pair (N in N, tension positive; M in N*mm;
// i and lef in mm), or -1. The thresholds are the zero bands of the input.
// A compressed pair with a moment above the band is compressed-bent (bent
// when m_ef > 20); with `randomEccentricity` a pair whose eccentricity
// |M/N| stays within e_a = i/20 + lef/750 is centrally compressed (the
// classification of the design rows never asks for it: a moment within e_a
// is a moment of every section).
int ClassifyDesignRow(const CheckInput& input, double N, double M, double i, double lef, double mEf,
                      bool randomEccentricity = false);

// Sets the flag of `kind` in kindPresent and in the row's row_kinds, only for
// an element class of 1 to 3; -1 sets nothing.
void MarkElementKind(ConditionRecord& record, int row, int kind, const CheckInput& input,
                     KindFlags& kindPresent);

}  // namespace checks
