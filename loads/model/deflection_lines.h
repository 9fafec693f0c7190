#pragma once
// The beam model's deflection as another section gives it. The model runs
// with one section (mass per metre m0, second moment I0); a section of mass
// m and second moment I deflects, at each point and in each combination, by
// (f + (m/m0 − 1)·fg)·I0/I, f the combination's deflection there and fg the
// part of it that the self-weight case gives. Which combination and which
// point give the largest deflection depends on the section's own weight
// (under an uplift a light roof beam deflects upwards most, a heavy one
// downwards), so each combination's deflection is kept with its own
// self-weight part: as lines f0 + g·fg of g = m/m0 − 1, of which only those
// that are the largest for some g are kept (the upper envelope, a few lines
// of all the points and combinations).
#include <vector>

namespace loads {

// |f| of one combination at one point for a section of g = m/m0 − 1:
// f0 + g·fg (mm, Σ ψ·reduction·v as the model combines its deflection;
// f0 ≥ 0, fg of the sign by which the own weight adds to |f|).
struct DeflectionLine {
    double f0 = 0;
    double fg = 0;
    int combination = -1;  // 0-based, in the model's order
};

// A stretch of the beam whose deflection one limit governs (a span between
// two supports, an end beyond the outer support) with the length its limit
// is taken for (mm, twice an end's own length, СП 20.13330 table Д.1) and
// the lines of its largest deflection.
struct DeflectionSpan {
    double limitLength = 0;
    std::vector<DeflectionLine> lines;
};

// Keeps of `lines` those that are the largest of them for some g, in
// ascending fg; of equal lines the one of the first combination.
void KeepUpperEnvelope(std::vector<DeflectionLine>& lines);

// The line of `span` largest at g; of lines equal there the one of the
// smaller fg (the own weight's smaller share). A line of 0 with no
// combination when the span holds none.
DeflectionLine LargestDeflection(const DeflectionSpan& span, double g);

}  // namespace loads
