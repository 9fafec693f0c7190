#pragma once
// The flange-to-web fillet welds of a welded I-section and the welds of a
// composed beam (a tee or an I-beam with a welded plate), СП 16.13330.2017:
// the strength of the weld metal and of the fusion boundary under the shear
// flow of the design rows (п. 7.1.6, formulas (193), (194)) and the largest
// and the smallest fillet leg (п. 14.1.7, table 38).
//
// The 24 positions are those of the three weld lists of the check titles:
//   0-3   flange 1: weld metal (0, 2) and fusion boundary (1, 3) under T1
//   4-7   flange 2 or the plate: the same under V2 = sqrt(T2² + F²)
//   8-15  blank, never computed
//   16-19 largest leg: kf/(1.2 t) of the thinner joined part
//   20-23 smallest leg: kf,min (table 38) / kf
#include "checks/check_records.h"

namespace checks {

inline constexpr int kWeldPositions = 24;

// What CheckWeld_CV gives back.
struct WeldCheckResult {
    // kStatusPassed when the rows were checked; kStatusAborted after the box
    // "Неверный тип сечения элемента …" (a section that is not of the
    // I-family, or that has no bending stiffness) or a refusal of the
    // property routines; kStatusInputFault after the box that asks for the
    // weld parameters (Rwf, Rwz, βf, βz or kf not above 0). On any status
    // but kStatusPassed the weld block and the weld result box are not
    // written.
    int status = 0;
    // The largest factor of the 24 positions; -1 when no position was
    // computed (every weld perform flag clear).
    double factor = -1.0;
    // The element (0-based) of that factor; -1 when no factor was computed.
    int element = -1;
    // The design row of that factor; -1 when no factor was computed.
    int row = -1;
};

// Checks the welds of section slot 0 for design rows firstRow..lastRow of
// the record (rows of every element kind; both callers pass 0 and
// row_count - 1). Reads from the record the section, the rows, the member's
// steel (the grade of the smallest leg), the weld perform flags
// (`weld_perform`, 1 = compute the position), the number of listed weld
// positions (`weld_check_count`) and the weld result box (`weld_log`, may be
// null); from the input γc, `web_welds` (1: two welds per joint, 0: one),
// `plate_welds` and `reserved_int_b` (the joint and the welding kind of the
// leg table), `weld_leg` kf, both copies of the weld parameters, the plate of
// a composed beam and `model_local_max`[0] (a local load on flange 2 or the
// plate, N/mm).
//
// Writes the 46 slots of record.welds (intermediate values of the rows and
// the factor of every position in slots 22..45, -1 = not computed), the
// design row of every position's factor (record.welds.rows) and one
// line per listed position with its perform flag set into the weld result
// box: a blank and the factor at two decimals ("-1" when not computed), red
// above 1.00. Of equal factors the earlier row keeps its element.
WeldCheckResult CheckWeld_CV(ConditionRecord& record, const CheckInput& input, int firstRow, int lastRow);

}  // namespace checks
