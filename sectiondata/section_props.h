#pragma once
// Section properties by kind: the one entry through which every part of the
// program obtains the SectionProps of a section, composed beams (a tee or an
// I-beam with a plate welded to a flange), and the governing wall or web
// thickness of tubes and tees.
//
// Every routine here returns a status. 0 means the properties were computed;
// any other value means the record was refused: the routine has shown its
// error box (where one is named below), the output SectionProps is a zeroed
// record (SectionProps{}), never a half-filled one or the caller's stale
// values, and the caller must not go on with it (a check that meets a refusal
// is aborted, not passed).
#include "sectiondata/section_record.h"

namespace sectiondata {

// Status codes of the section-property routines (section_props.h,
// section_props_i.h, thin_walled.h). Chosen apart from the check statuses
// (1 failing check, 11-14 thickness and grade lookups, 99) so that a driver
// can hand them on without mixing them up.
enum SectionPropsStatus : int {
    kPropsOk = 0,
    // An I-section record whose group (series code) is above 1000.
    kPropsGroupOutOfRange = 21,
    // The catalogue has no row for the record's group and index (tube size
    // and wall not found, tee or I-beam row outside its series, series
    // unknown to the catalogue).
    kPropsRowNotFound = 22,
    // A kind argument (or record kind byte) that no routine handles.
    kPropsUnknownKind = 23,
    // Dimensions that give no section: negative or non-finite sizes, a tube
    // wall thicker than half the tube, a zero area or a zero second moment.
    kPropsInvalidDimensions = 24,
    // AddPlateToSection with a position other than 0, 1 or 2.
    kPropsInvalidPosition = 25,
    // A perforated web whose added height is negative, non-finite or larger
    // than the web height of the parent section.
    kPropsInvalidPerforation = 26,
    // Hole groups of a net section that are negative, lie outside the web or
    // leave no net section.
    kPropsInvalidHoles = 27,
};

// Caption of the error boxes of the property routines.
inline constexpr const char* kSectPropsCaption = "Вычисление геометрических параметров сечения ";

// Properties of the section s by the kind argument:
//   1      I-section, rolled (0 <= group <= 1000) or welded (group < 0)
//   2      square tube, 3 rectangular tube, 4 and 10 round tube
//          (group >= 0: catalogue size index and wall index; group < 0:
//          given by hw, tw (and b1, t1 for rectangular tubes))
//   5      solid rectangle, tw = width, hw = height
//   7      tee (group >= 0: catalogue tee series and row; group < 0: given by
//          its flange b1 x t1 and its stem tw x hw)
//   9, 21-24   by the record's own kind byte (thin_walled.h)
//   30, 31, 32, 34   bent thin-walled profiles, with Ix and Iy exchanged
// Ends by rounding A, It, Ix and Iy to whole numbers. Fields a kind does not
// define keep the caller's values (start from a zeroed record).
// Statuses: kPropsOk; kPropsUnknownKind (kinds 0, 6, 8, 11-20, 25-29, 33,
// above 34; no box); kPropsRowNotFound (box "Get_param_sect_comm:Программная
// ошибка. Номер группы и/или номер профиля неверны"); kPropsInvalidDimensions
// (box); and those of Get_param_sect and Get_param_sect_prof.
int Get_param_sect_comm(int kind, const SectionRecord& s, SectionProps& p);

// Properties of the section s of the given kind (as Get_param_sect_comm,
// in practice 1 I-beam or 7 tee) with a plate plateWidth x plateThickness on
// the outer face of its flange 2 (the end of a tee's stem). position is the
// composed kind: 0 and 2 keep flange 1 on top; 1 turns the composed section
// over so that the plate is on top (y0 and ysc are then measured from the
// plate's outer face). The plate, centred on the web, adds b³·t/12 to Iy and
// b·t³/3 to It; for an I-beam or a tee the static moments Sx, SxF1 and SxF2
// are taken about the composed axis (the plate counted with the flange it
// lies on, which is flange 1 when the section is turned over), hf runs to
// the centroid of that composed flange and yF1 is measured to the flange at
// the face y0 is measured from. z0, zsc, R, k1 and k2 keep the values of the
// base section; nothing is rounded after the plate is added but the static
// moments.
// Statuses: those of Get_param_sect_comm; kPropsInvalidPosition (position
// not 0..2, box); kPropsInvalidDimensions (negative or non-finite plate, box).
int AddPlateToSection(int kind, const SectionRecord& s, double plateWidth, double plateThickness,
                      SectionProps& p, int position);

// The thickness (mm) by which the steel's resistance of a tube or tee is
// taken: kinds 2, 4 and 7 tw; kind 3 the larger of b1 and t1; kind 9 b1.
// Statuses: kPropsOk with `thickness` set; kPropsUnknownKind for any other
// kind (box "Программная ошибка в Get_thick_sect(1): неизвестный профиль",
// caption " "), `thickness` then 0.
int Get_thick_sect(int kind, const SectionRecord& s, double& thickness);

}  // namespace sectiondata
