#pragma once
// Checks of centrally tensioned (kind 0) and centrally compressed (kind 1)
// I-sections, СП 16.13330.2017: strength п. 7.1.1, stability п. 7.1.3,
// local stability of the web and the flanges п. 7.3.2 to 7.3.11, transverse
// stiffeners п. 7.3.3 and 8.5.9, limiting slenderness tables 32 and 33.
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// γu of п. 7.1.1 for the strength by Ru of steels with Ryn > 440 MPa.
inline constexpr double kGammaU = 1.3;

// The resistance of the strength check: Ry for Ryn <= 440 MPa, else Ru/γu.
double AxialStrengthResistance(const ISectionFrame& frame);

// f of the limiting slenderness: 1.0 when the responsibility item is 0 or 1
// and the structure group below 3, else 1.1.
double SlendernessLimitFactor(const CheckInput& input);

// The checks of list 1 (kind 0) and of list 3 (kind 1) over the design rows
// of the kind; they fill the results, their elements, the report slots of
// the kind and copy the input into the record at the end.
void CheckTensionI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                   ExecutorResults& results, ExecutorElements& elements);
void CheckCompressionI(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
                       ExecutorResults& results, ExecutorElements& elements);

}  // namespace checks
