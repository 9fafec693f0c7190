#pragma once
// The geometry of a beam with a perforated web: the web of a rolled parent
// is cut along a zigzag line with sloped edges at angle α and re-welded
// higher, which leaves hexagonal openings in the web.
#include "checks/check_records.h"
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

}  // namespace checks
