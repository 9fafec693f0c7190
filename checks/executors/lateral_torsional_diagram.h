#pragma once
// φb of a bending row (п. 8.4.1 and appendix Ж of СП 16.13330.2017) read
// with the member's own moment diagram, and bounded by it.
//
// The tables of appendix Ж stay the rule; the diagram tells the rule what
// it cannot see in one row (the direction of the load where the sign of the
// moment does not tell it, the share of a moment at a cantilever's free
// end), and no rule may allow more than the member's elastic critical
// moment under that diagram: φ1 ≤ Mcr/(Wc·Ry), and φb not above what п. Ж.1
// makes of it. The diagram is the beam model's own where the take-over gave
// it; else the rows of the element and the lists define it (a cantilever's
// rows at its root and its free end reveal a moment there of either sense),
// and where they cannot, the less favourable of the diagrams they allow is
// taken.
#include "checks/executors/bending_state.h"

namespace checks::bending {

// φb of the row and its record (row.phiB, row.phiBRecord); computed once per
// design row of the run.
void RowPhiB(Run& run, Row& row);

// φb of a row read at the largest moment of one of the beam model's
// combinations (the row's forces are that moment's), bounded by the elastic
// critical moment of that combination's diagram `d`; only a φb below
// `ceiling` is sought exactly. False where no diagram applies (not an
// I-section, or the diagram is no member's): the row has no φb of its own.
bool CombinationPhiB(Run& run, Row& row, const MemberDiagram& d, double ceiling);

}  // namespace checks::bending
