#pragma once
// The beam model's values as another section gives them. The model runs
// with one section (mass per metre m0, second moment I0); for a section of
// mass m each value of a combination at a point (a force, a moment, a
// deflection) is v + (m/m0 − 1)·vg, vg the part of it that the self-weight
// case gives (a deflection then scales with I0/I as a whole). Which
// combination and which point give the largest value depends on the
// section's own weight (under an uplift a light roof beam deflects upwards
// most, a heavy one downwards), so each combination's values are kept with
// their own self-weight parts: as lines v0 + g·vg of g = m/m0 − 1, of which
// only those that are the largest for some g are kept (the upper envelope,
// a few lines of all the points and combinations).
#include <vector>

namespace loads {

// One combination's value at one point for a section of g = m/m0 − 1:
// v0 + g·vg (v0 the value for the model's own section, vg the self-weight
// case's part of it).
struct OwnWeightLine {
    double v0 = 0;
    double vg = 0;
    int combination = -1;  // 0-based, in the model's order
    int point = -1;        // where it is read, where the keeper tells
};

// Keeps of `lines` those that are the largest of them for some g, in
// ascending vg; of equal lines the first combination's, then the first
// point's.
void KeepUpperEnvelope(std::vector<OwnWeightLine>& lines);

// The line of `lines` largest at g; of lines equal there the one of the
// smaller vg (the own weight's smaller share). A line of 0 with no
// combination when there are none.
OwnWeightLine LargestAt(const std::vector<OwnWeightLine>& lines, double g);

// A stretch of the beam whose deflection one limit governs (a span between
// two supports, an end beyond the outer support) with the length its limit
// is taken for (mm, twice an end's own length, СП 20.13330 table Д.1) and
// the lines of its largest |f| (mm, Σ ψ·reduction·v as the model combines
// its deflection; v0 ≥ 0, vg of the sign by which the own weight adds to
// |f|).
struct DeflectionSpan {
    double limitLength = 0;
    std::vector<OwnWeightLine> lines;
};

}  // namespace loads
