#pragma once
// The element table and the design-force rows of the project data as the
// length and design-force tables change them: removing and clearing
// elements and rows, and the validation of a committed table. Plain data;
// the windows show the messages.
#include <string>

#include "project/select_prof_data.h"

namespace mainwindow {

// Zeroes the lengths, effective lengths, factors mu, restraint step and the
// design-force rows (forces, qz, model positions, count) of an element.
void ClearElement(project::SelectProfData& d, int element);

// Removes element `element` (0-based) with its own design-force rows: every
// later element moves up by one index with its lengths and rows, the freed
// last place is cleared and ElementCount drops by one. An index outside the
// counted elements changes nothing.
void RemoveElement(project::SelectProfData& d, int element);

// Zeroes the forces, qz and model position of one design-force row.
void ClearRsuRow(project::SelectProfData& d, int element, int row);

// Removes design-force row `row` (0-based) of an element: the later rows
// move up with their forces, qz and model positions, the freed last row is
// cleared and the element's RsuCount drops by one. A row outside the
// counted rows changes nothing.
void RemoveRsuRow(project::SelectProfData& d, int element, int row);

// A beam with a perforated web carries distributed loads only: in every
// element every row loses its five forces, rows without qz are removed and
// the others keep their order.
void ReduceToDistributedLoads(project::SelectProfData& d);

// A length typed in m as the element table keeps it, in mm: to the mm its
// cell shows (three decimals of a metre). A project opened reads its
// lengths back from those texts, so the table takes every length so: what
// is checked before a save is what is checked after «Открыть» (L/2 of
// 7.315 m, 3.6575 m, is kept as the 3658 mm shown).
double KeptLengthMm(double metres);

// Validates the committed element table, element by element, and completes
// each passing element: in lef mode its factors mu, in mu mode its effective
// lengths μ·L as kept (KeptLengthMm), with μ = lef / L, the factor of the
// length kept. A typed l_c longer than its element is refused; a model's is
// the check's to refuse, naming the model's field. A beam model's lef_XY below
// L/10 is its bracing step: the message names the model's field and the
// least step. Returns 0, or 1 with the message of the first failing element
// (its earlier elements are completed).
int CheckElementLengths(project::SelectProfData& d, bool muMode, std::string* message);

// Validates the design-force rows of one element: every row needs N, My,
// Qz or qz. Returns 0, or 1 with the message of the first failing row.
int CheckRsuRows(const project::SelectProfData& d, int element, std::string* message);

}  // namespace mainwindow
