#pragma once
// A short piece of the member in an oblique parallel projection: a prism of
// its real cross-section with shaded side faces and an end face, and on
// request an axis tripod; one view per section family. The views clear and
// frame the whole picture first and draw their faces in a fixed order
// without a depth test: the order makes the picture. Each view leaves the
// projection (view.h) and the member's centre and drawn length behind for
// the symbols drawn on it afterwards.
#include <array>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/symbols.h"
#include "drawings/geometry/types.h"
#include "platform/qt/image.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

namespace drawings {

using sectiondata::SectionRecord;

// The views' own catalogue object: the rolled views read the root radius of
// the section's row from it.
sectiondata::TStandartProfil& Draw3dCatalogue();
// The catalogue row of a rolled record (its series loaded into
// Draw3dCatalogue when another one is there); null for no rolled row.
const double* Draw3dCatalogueRow(const SectionRecord& section);
// The arrow record of the axis tripods and crosses and of the moment symbol.
ArrowShape& ViewArrow();

// Rolled I-beam; perforated: `section` is the parent beam, drawn with its
// web expanded by the openings' half-height c (the beam h + c high that
// is checked), angle in degrees. realLength in m (0: lengthFactor x hw).
void Draw3d_dvutavr(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                    int margin, bool showAxes, bool perforated, double k, double angle, double realLength);
// Composed beam of kind 2: the I-beam with a plate on the outer face of
// flange 2 (mm).
void Draw3d_comp_dvutavr(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                         int margin, bool showAxes, bool perforated, double k, double angle,
                         double realLength, double plateT, double plateB);
// Composed beams of kinds 0 and 1: the tee with a plate at the end of its stem.
void Draw3d_comp_plate(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                       int margin, bool showAxes, double realLength, double plateT, double plateB,
                       int composedKind);
// Welded I-beam (the flanges may differ).
void Draw3d_weld_dvutavr(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                         int margin, bool showAxes, double realLength);
// Series 8, 9: the bent tube; 10: the round tube; any other: nothing at all.
void Draw3d_tube(gui::Image& image, const SectionRecord& section, int series, int viewType,
                 float lengthFactor, int margin, bool showAxes, double realLength);
void Draw3d_rect_tube(gui::Image& image, const SectionRecord& section, int series, int viewType,
                      float lengthFactor, int margin, bool showAxes, double realLength);
void Draw3d_round_tube(gui::Image& image, const SectionRecord& section, int viewType, float lengthFactor,
                       int margin, bool showAxes, double realLength);

// The side face between outline points i and j in `colour`, outlined with the
// current pen.
void Fill_face(gui::Image& image, const TPoint* nearPoints, const TPoint* farPoints, int i, int j,
               TColor colour);
// The axis tripod with its origin at (x, y).
void Draw_axes3d(gui::Image& image, int viewType, int x, int y);
// A force symbol from ForcePoints3d (x, y in pixels); filled: in the pen's
// colour, otherwise white. kind 1 (the shear in the web's plane) writes a
// negative value above the tip.
void Draw_force3d(gui::Image& image, const std::array<Point3d, 9>& points, double value, bool showValue,
                  int kind, int filled);
// A position mark with its coordinate.
void Draw_mark3d(gui::Image& image, const std::array<Point3d, 2>& points, double value);
// A moment arc with its head at the start for a positive value.
void Draw_moment3d(gui::Image& image, const std::array<Point3d, 20>& points, double value, bool showValue);
// The centre (mm) and drawn length (mm) of the last member view.
void Get_view_origin(double& centreX, double& centreY, double& drawnLength);

}  // namespace drawings
