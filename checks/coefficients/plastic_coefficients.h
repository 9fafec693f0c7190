#pragma once
// Coefficients of the strength check with limited plastic deformations
// (СП 16.13330.2017, table Е.1), the coefficient α of the bending resistance
// of a beam whose web may buckle plastically (table 19 / п. 8.2.3), and the
// two interpolation routines the coefficient tables rely on.
#include "sectiondata/section_record.h"

namespace checks {

// c1 (cx), c2 (cy) and the exponent n of formula (105) for a section type
// (CheckSectionType) and a bending plane (0 the plane of the web, otherwise
// the plane of the flanges).
void Fun_cx_cy_n(int plane, int type, const sectiondata::SectionRecord& s, double& n, double& c1, double& c2);

// α by the web slenderness λ̄w (held at 5.5) and τ/Rs (held at 0.9).
double Fun_alpha_tab(double lambdaW, double tauRs);

// The straight line through (x1, y1) and (x2, y2) at x, extrapolated outside;
// y1 when x1 = x2.
double InterpolateBetween(double x1, double x2, double y1, double y2, double x);

// Bilinear interpolation in a row-major table of rows x cols values with
// ascending row and column keys, held at the edges. A value on a key reads
// that key's row or column exactly.
double Interpolate2D(const double* table, int rows, int cols, const double* rowKeys, const double* colKeys,
                     double colValue, double rowValue);

}  // namespace checks
