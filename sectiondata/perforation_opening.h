#pragma once
// The openings of a beam with a perforated web: the web of a rolled parent
// of total height h is cut along a zigzag line whose sloped edges stand at
// angle α to the member's axis, and the two halves are welded back shifted
// so that the beam is k times as high; hexagonal openings are left between
// them. The check, the pictures of the result pages and the member view all
// take their sizes from here.
namespace sectiondata {

struct PerforationOpening {
    double e = 0;      // k h / 3, the unrounded depth of the cut, mm
    double c = 0;      // half-height of an opening: RoundTo(e, 0) - 1
    double slope = 0;  // length of a sloped edge along the member: RoundTo(e / tan α, 0)
    double edge = 0;   // length of a straight piece: RoundTo(e / sin α, 0) + 2
    double pitch = 0;  // distance between openings: 2 (edge + slope)
};

// The half-height c of an opening alone, which does not depend on the angle.
double PerforationHalfHeight(double k, double parentHeight);

// Sizes for the expansion ratio k, the angle α in degrees and the parent's
// total height h (hw + t1 + t2), in mm. The callers keep k above 0 and α
// strictly between 0 and 90 degrees (tan and sin are divisors).
PerforationOpening PerforationOpeningOf(double k, double alphaDegrees, double parentHeight);

}  // namespace sectiondata
