/*
 * Builds the geometry of a web with openings from the factor k and a section record.
 * PerforationGeometry stores the opening's size, slope and edge in the check input and describes
 * it as hole group 3. PerforatedMemberOf gets the opening-section properties, then the radii
 * between openings and an equivalent whole-web section.
 */
#include "checks/executors/perforation.h"

#include <cmath>

#include "sectiondata/common/numeric.h"
#include "sectiondata/perforation_opening.h"

namespace checks {

using common::RoundTo;

// The depth passed is the overall section depth, web plus both flanges.
double PerforationHeight(double k, const sectiondata::SectionRecord& s) {
    return sectiondata::PerforationHalfHeight(k, s.hw + s.t1 + s.t2);
}

void PerforationGeometry(CheckInput& input, const sectiondata::SectionRecord& s) {
    const double k = input.perforation_k;
    const double h = s.hw + s.t1 + s.t2;
    const sectiondata::PerforationOpening o =
        sectiondata::PerforationOpeningOf(k, input.perforation_angle, h);
    const double c = o.c;
    const double slope = o.slope;
    const double edge = o.edge;
    input.perforation_c = c;
    input.perforation_s = slope;
    input.perforation_e = edge;
    // Groups 0–2 are cleared so that only group 3 describes the opening.
    for (int g = 0; g < 3; ++g) {
        input.holes_diameter[static_cast<std::size_t>(g)] = 0;
        input.holes_first[static_cast<std::size_t>(g)] = 0;
        input.holes_pitch[static_cast<std::size_t>(g)] = 0;
        input.holes_count[static_cast<std::size_t>(g)] = 0;
    }
    input.holes_diameter[3] = 2 * c;
    // The first hole sits at k·h − 2c. For example, k = 0.5, h = 400 and c = 100 give 100.
    input.holes_first[3] = RoundTo(k * h - 2 * c, 0);
    input.holes_pitch[3] = o.pitch;
    input.holes_count[3] = 1;
}

int PerforatedMemberOf(const sectiondata::SectionRecord& s, double c, PerforatedMember& out) {
    out = PerforatedMember{};
    sectiondata::PerforatedTeeProps tees;
    const int status = sectiondata::PerforatedSectionProps(s, out.opening, c, tees);
    // On any failure status the radii and the coefficient section are not filled.
    if (status != sectiondata::kPropsOk) return status;
    RadiiBetweenOpenings(out.opening, c, s.tw, out.ixBetween, out.iyBetween);
    sectiondata::SectionRecord& e = out.coefficients;
    e = s;
    e.hw = s.hw + c;
    // Keeps e.tw·e.hw equal to s.tw·(s.hw − c). For example, hw 400, c 100 and tw 10 give e.hw 500
    // and e.tw 6.
    e.tw = e.hw > 0 ? s.tw * (s.hw - c) / e.hw : s.tw;
    return sectiondata::kPropsOk;
}

void RadiiBetweenOpenings(const sectiondata::SectionProps& opening, double c, double tw, double& ix,
                          double& iy) {
    // Between openings the web is whole over hw + c: the opening, 2c high
    // about the axis, is filled in (Iy of the opening section is the
    // parent's, whose web is c higher than the stems).
    const double A = opening.A + 2 * c * tw;
    const double Ix = opening.Ix + tw * (2 * c) * (2 * c) * (2 * c) / 12;
    const double Iy = opening.Iy + c * tw * tw * tw / 12;
    // A radius is 0 when the area or inertia is not positive.
    ix = A > 0 && Ix > 0 ? std::sqrt(Ix / A) : 0.0;
    iy = A > 0 && Iy > 0 ? std::sqrt(Iy / A) : 0.0;
}

}  // namespace checks
