#pragma once
// Flat sketches of one cross-section, to scale and filled grey, with the
// section's axes and, for rolled I-beams, tees and the perforated beam, the
// dimension lines of its plates. They draw on the image's own canvas (the
// screen); only the dimension lines go through the drawing primitives.
//
// A sketch first clears its image to white (framed in black, except the two
// perforated sketches). A width, height or wall that the scale would divide
// by and that is not positive leaves the cleared image only.
#include "platform/qt/image.h"
#include "sectiondata/section_record.h"

namespace drawings {

using sectiondata::SectionRecord;

// Rolled I-beam (a record with no catalogue series, group < 0: the plain
// outline with its axes at the centre, no dimensions).
void Draw_sect_dvutavr(gui::Image& image, const SectionRecord& section);
// Rolled I-beam with a plate plateB x plateT (mm) welded under its lower
// flange, scaled on the plate; the plate gets no dimension.
void Draw_sect_dvutavr_plate(gui::Image& image, const SectionRecord& section, double plateB, double plateT,
                             int composedKind);
// Rolled tee, flange up.
void Draw_sect_tavr(gui::Image& image, const SectionRecord& section);
// Rolled tee with a plate welded to its stem: composedKind 0 below the stem,
// 1 the tee turned over with the plate on the stem's top.
void Draw_sect_tavr_plate(gui::Image& image, const SectionRecord& section, double plateB, double plateT,
                          int composedKind);
// Welded I-section with the web-to-flange joints and the axis tripod at the
// centroid; no dimensions.
void Draw_weld_sect(gui::Image& image, const SectionRecord& section);
// Tubes, without dimensions: square (side hw, wall tw, outer radius extra1),
// rectangular (width tw, height hw, side walls b1, top and bottom t1, outer
// radius extra1) and round (diameter hw, wall tw).
void Draw_sect_square(gui::Image& image, const SectionRecord& section);
void Draw_sect_rect(gui::Image& image, const SectionRecord& section);
void Draw_sect_round(gui::Image& image, const SectionRecord& section);

// The perforated beam: t the growth of the height (half an opening's
// height), I = 2 (aa + bb) one opening with its post, K the plain web at the
// left end (mm). The scale both pictures share, px/mm; 0 when a size it
// divides by is not positive.
float Calc_perfor_scale(const gui::Image& sectionImage, const gui::Image& sideImage,
                        const SectionRecord& section, double t, double I, double K);
// The expanded section (s 0: its own scale). The record is not changed.
void Draw_sect_perfor(gui::Image& image, const SectionRecord& section, double t, float s, bool showDims);
// The side view of the perforated web: aa the run of an opening's sloped
// edge, bb the length of its straight edge and of a post, alpha the cut
// angle in degrees.
void Draw_side_perfor(gui::Image& image, const SectionRecord& section, double t, double bb, double aa,
                      double I, double K, double alpha, float s, bool showDims);

// The axis cross: Z up and Y to the right of (x, y), 40 px each.
void Draw_axes2d(gui::Image& image, int x, int y);
void Draw_axes2d_centre(gui::Image& image);

}  // namespace drawings
