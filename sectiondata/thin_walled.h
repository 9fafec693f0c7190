#pragma once
// Properties of sections by the record's own kind byte, of the angle-type
// sections (single angles and pairs) and of bent thin-walled profiles (lipped
// channels, lipped Z-sections, lipped channels with a web stiffener) laid out
// as a polyline of their mid-line.
// Statuses, caption and the rule for refused records: section_props.h.
#include <span>

#include "sectiondata/section_props.h"
#include "sectiondata/section_record.h"

namespace sectiondata {

// Record kind codes of the thin-walled sections.
enum ThinWalledKind : int {
    kKindAngleFirst = 21,  // 21-24: single angles and pairs of angles
    kKindAngleLast = 24,
    kKindLippedChannel = 30,
    kKindLippedChannel2 = 31,
    kKindLippedZ = 32,
    kKindStiffenedChannel = 34,
};

// Properties by the record's kind byte: 1 I-section; 5 solid rectangle; 7 tee;
// 8, 9, 10 square, rectangular and round tubes; 21-24 angle-type sections;
// 30, 31, 32, 34 bent profiles. Ends by rounding A, It, Ix, Iy to whole numbers.
// Statuses: kPropsOk; kPropsUnknownKind (any other kind, also the
// channel-like kinds 6 and 29 that the program does not compute; box
// "Get_param_sect_prof (1):Профиль не обрабатывается"); kPropsRowNotFound
// (angle row not in the catalogue; box "Get_param_sect_prof:Программная
// ошибка. Номер группы и/или номер профиля уголка неверны");
// kPropsInvalidDimensions (box); and those of the routines it hands on to.
int Get_param_sect_prof(const SectionRecord& section, SectionProps& props);

// The catalogue values an angle-type section is built from: area a of one
// angle, its second moments l (for Ix) and m (for Iy) and product p.
struct AngleRowValues {
    double a = 0;
    double l = 0;
    double m = 0;
    double p = 0;
};

// Angle-type section of kinds 21-24 from the values of its catalogue row.
// Record: hw, tw the leg widths; b1 the thickness; t1 and b2 the centroid of
// one angle from the backs of its legs; extra1 the gap g between paired
// angles; flag3 0 two angles side by side, 1 crosswise, 2 one angle.
// Statuses: kPropsOk; kPropsInvalidDimensions (no area, negative or
// non-finite sizes, an arrangement other than 0..2; no box).
int AngleSectionProps(const SectionRecord& section, const AngleRowValues& row, SectionProps& props);

// Bent profiles of kinds 30, 31 (lipped channel), 32 (lipped Z) and 34
// (lipped channel with a web stiffener). Record: tw wall t, hw height h, b1
// upper flange b, t1 lips c, b2 inner bend radius r, extra3 lower flange b'
// (and for kind 34: t2 flat stiffener part s, extra1 stiffener depth e,
// extra4 height k of each sloped part); flag2 1 for a pair of profiles.
// sharp := the corners were treated as sharp (no reduction for rounding).
// Statuses: kPropsOk; kPropsUnknownKind (another kind; no box);
// kPropsInvalidDimensions (no wall, negative or non-finite sizes, a
// stiffener taller than the web; box).
int Get_param_sect_bent(const SectionRecord& section, SectionProps& props, bool& sharp);

// Properties of a thin-walled polyline: nodes 0..n at (u[i], v[i]), segment
// i (1..n) from node i-1 to node i of thickness t[i] (t[0] unused); w is the
// overall height for the distances from the top (the origin lies at w/2).
// Gives A, Ix (about the vertical axis), Iy, Ixy, It, y0, z0, ysc, zsc, Alpha,
// I1, I2, Iw and W1..W4.
// Statuses: kPropsOk; kPropsInvalidDimensions (n < 1, arrays shorter than
// n + 1, non-finite values, a negative thickness or no area; no box).
int PolylineSectionProps(std::span<const double> u, std::span<const double> v, std::span<const double> t,
                         double w, int n, SectionProps& props);

}  // namespace sectiondata
