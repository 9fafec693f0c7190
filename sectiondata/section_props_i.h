#pragma once
// Properties of I-sections: welded and rolled I-sections, the beam with a
// perforated (cut and re-welded) web, and the net section less rows of holes.
// Statuses, caption and the rule for refused records: section_props.h.
#include <array>
#include <cstdint>

#include "sectiondata/section_props.h"
#include "sectiondata/section_record.h"

namespace sectiondata {

// The tee chord of a perforated beam: each half of the parent section less
// the strip of web that the cut gives away, and the expanded section.
struct PerforatedTeeProps {
    double a = 0;     // height added to the parent section
    double c = 0;     // depth of each tee: H/2 - a/2 of the parent
    double f = 0;     // tee centroid from the parent's horizontal centroidal axis
    double Itee = 0;  // second moment of one tee about its own horizontal axis
    double Atee = 0;  // area of one tee
    double Hp = 0;    // height of the perforated section: H + a
    double Ip = 0;    // second moment of the perforated section
    double Wf = 0;    // section modulus of a tee at its flange face
    double Ww = 0;    // section modulus of a tee at the cut edge of its web
    // Area of the parent: the steel of a metre of the member (the cut web is
    // welded again, none of it removed).
    double Aparent = 0;
};

// Properties of an I-section: welded when s.group < 0 (from its six plates),
// rolled when 0 <= s.group <= 1000 (from the catalogue row s.index of series
// s.group). y0 of a welded section is rounded to 0.1 mm before Ix is formed;
// A, Ix, Iy and It are whole numbers.
// Statuses: kPropsOk; kPropsGroupOutOfRange (box "Get_param_sect:Программная
// ошибка. Номер группы стандартного сечения > 1000"); kPropsRowNotFound (row
// outside the series; box unless the catalogue already showed its own);
// kPropsInvalidDimensions (negative or non-finite plates, zero area or zero
// Iy; box).
int Get_param_sect(const SectionRecord& s, SectionProps& p);

// Properties of the perforated beam made from the parent s whose web is cut
// and re-welded a mm higher; fills t and rewrites p (A, Ix, H, y0, the
// stress-point heights, the half section's Sx, the flanges' hf, yF1, SxF1,
// SxF2 and the web's edges of the expanded section through an opening; Iy,
// It, B and the rest are the parent's). a must lie within 0 <= a <= hw of
// the parent: a deeper cut would leave the tees a negative web.
// Statuses: those of Get_param_sect; kPropsInvalidPerforation (box). On a
// refusal both p and t are zeroed.
int PerforatedSectionProps(const SectionRecord& s, SectionProps& p, double a, PerforatedTeeProps& t);

// Hole groups, in the order flange 1, flange 2, web near flange 1, web near
// flange 2.
enum HoleGroup : int { kHolesFlange1 = 0, kHolesFlange2 = 1, kHolesWeb1 = 2, kHolesWeb2 = 3 };

// Properties of s less four groups of holes: d diameters, n counts; web holes
// lie at first + i*pitch from the inner face of their flange (a first position
// or pitch of 0 puts the whole group at a quarter of hw from that flange).
// Reduces A, y0, yF1, Ix, Iy, Sx, SxF1, SxF2 and moves the stress points and
// web edges with the net centroid.
// Statuses: those of Get_param_sect; kPropsInvalidHoles (negative or
// non-finite values, a web hole outside the web, no net section left; box).
int NetSectionWithHoles(const SectionRecord& s, SectionProps& p, const std::array<double, 4>& d,
                        const std::array<std::int32_t, 4>& n, const std::array<double, 4>& first,
                        const std::array<double, 4>& pitch);

}  // namespace sectiondata
