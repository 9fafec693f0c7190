#pragma once
// The geometry of a beam with a perforated web: the web of a rolled parent
// is cut along a zigzag line with sloped edges at angle α and re-welded
// higher, which leaves hexagonal openings in the web.
#include "checks/check_records.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/section_record.h"

namespace checks {

// The height by which the web is raised, mm: c = RoundTo(k*h/3, 0) - 1 with
// h = hw + t1 + t2 of the parent and k the expansion ratio. The one value
// the engine forms the perforated section with (properties, self-weight,
// height limit).
double PerforationHeight(double k, const sectiondata::SectionRecord& s);

// Fills perforation_c, perforation_s, perforation_e of the input from its
// perforation_k and perforation_angle (degrees), and the hole groups: group
// 4 holds the opening (diameter 2c, first position RoundTo(k*h - 2c, 0),
// pitch 2(e + s), one opening), groups 1 to 3 none.
void PerforationGeometry(CheckInput& input, const sectiondata::SectionRecord& s);

// The member with a perforated web as every kind checks it, from its parent
// s whose web is raised by c (PerforationHeight):
// - `opening`: the section through an opening, the parent's two halves less
//   the opening's strip of web, c further apart (PerforatedSectionProps):
//   its strength and its stability (A, i, φ, m_ef, c, φb) take it; its A·φ
//   is below that of the section between openings in either plane, the
//   less favourable of the two (30Б1, k 1.5, 2 m about y: 0.769·3266 = 2512
//   against 0.696·4894 = 3406 mm²);
// - `coefficients`: the I-section of the coefficient tables (η of table Д.2,
//   n and cx of table Е.1, h and It of formula (114)): its flanges at the
//   member's height, its web of the area left at an opening, (hw - c)·tw,
//   spread over the raised height hw + c (of the two sections' ratios Af/Aw
//   the less favourable);
// - `ixBetween`, `iyBetween`: the radii of the section between openings,
//   its web whole over hw + c, the member's most slender (the opening's are
//   the larger: its area is the smaller with nearly the same I): the
//   limiting slenderness of tables 32 and 33 takes them.
struct PerforatedMember {
    sectiondata::SectionProps opening{};
    sectiondata::SectionRecord coefficients{};
    double ixBetween = 0, iyBetween = 0;
};
// Statuses: those of PerforatedSectionProps (its box shown).
int PerforatedMemberOf(const sectiondata::SectionRecord& s, double c, PerforatedMember& out);

// The radii of the section between openings from the section through an
// opening (A, Ix, Iy), the raise c and the web's tw; 0 without an area.
void RadiiBetweenOpenings(const sectiondata::SectionProps& opening, double c, double tw, double& ix,
                          double& iy);

}  // namespace checks
