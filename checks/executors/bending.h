#pragma once
// Checks of bent I-sections (element kind 3): rolled, welded and perforated
// I-beams and the composed beams (a tee or an I-beam with a welded plate),
// СП 16.13330.2017 section 8, appendix М for perforated webs, п. 14.1 for the
// flange welds, and the deflection limits of СП 20.13330 (table Д.1).
//
// The 22 positions of the bending list:
//   0  strength, formula (105) with plastic deformations or (106)
//   1-4 shear of the web and the flanges, also in the support section
//   5  a web without stiffeners under a local load      6, 7 equivalent stresses
//   8, 9 lateral-torsional stability                    10, 11 web slenderness, web stability
//   12, 13 transverse stiffeners and their step         14-16 perforated web (М.20 - М.22)
//   17 local stability of the compressed flange         18, 19 limiting slenderness of the flanges
//   20 deflection                                       21 flange-to-web welds
#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Runs the checks of the bending list over the design rows of kind 3 with
// the frame of the run (steel, web resistance, per-element slenderness);
// adds what bending needs beyond it: the plate steel and the plate of a
// composed beam, the expanded section of a perforated web, the restraint
// steps (a step of 0 takes lef_xy), the deflection limit N (filled into the
// input by the first row), two passes over the rows (strength, then
// stability), the stiffener proposal (stiffener group 1), the report slots
// and a copy of the input in the record.
//
// Returns 0 after a complete run; the status of a steel lookup, with the
// thickness marker in result 0 when the plate of a composed beam lies
// outside its steel's ranges; kStatusInputFault after the boxes that ask for
// input (the φb settings, the distribution of Mz and Qy over the flanges, a
// real stiffener step, the weld parameters); kStatusAborted after a program
// error box, when a factor is no finite number, or when the weld checks
// refuse the section. The results hold what the rows gave up to the return.
int Bending_CV(ConditionRecord& record, CheckInput& input, const ISectionFrame& frame,
               ExecutorResults& results, ExecutorElements& elements);

// δ of п. 8.4.6 (formula (77)): 1 - 0.6 (c1 - 1)/(cx - 1), c1 held between 1
// and cx; 1 when cx is not above 1.
double PlasticStabilityReduction(double c1, double cx);

// The limiting slenderness of a compressed flange, table 32 (п. 9.4):
// 180 - 60 α with α not below 0.5 and not above 2.
double CompressedFlangeSlendernessLimit(double alpha);

// γλ of the flange slenderness limits: 1.0 when the responsibility item is 0
// or 1 and the structure group at most 3, else 1.1.
double FlangeSlendernessFactor(const CheckInput& input);

// N of the deflection limit l/N of a span l (mm), СП 20.13330 table Д.1,
// interpolated linearly and held at the table's ends.
double DeflectionLimitN(double span);

}  // namespace checks
