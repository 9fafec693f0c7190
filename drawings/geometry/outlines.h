#pragma once
// Outline points of every section shape: in pixels for the section sketches
// (2-D, cut to whole pixels) and in mm for the member views (3-D at z = 0).
#include <array>
#include <span>

#include "drawings/geometry/types.h"
#include "drawings/geometry/view.h"
#include "sectiondata/section_record.h"

namespace drawings {

using sectiondata::SectionRecord;

// I-section without fillets, 13 points: X the left edge of flange 1, XB of
// flange 2, Y the top; s pixels per mm. Flange 2 may differ from flange 1.
void PointsDvutavr(int Y, int XB, int X, const SectionRecord& sect, float s, std::array<TPoint, 13>& out);
void PointsWeldDvutavr(int Y, int XB, int X, const SectionRecord& sect, float s, std::array<TPoint, 13>& out);
// Rolled I-section with four root fillets of radius r (mm), 21 points; flange
// 2 is drawn as flange 1.
void PointsDvutavrR(int Y, int XB, int X, const SectionRecord& sect, double r, float s,
                    std::array<TPoint, 21>& out);
// Tee without fillets, 9 points.
void PointsTavr(int Y, int unused, int X, const SectionRecord& sect, float s, std::array<TPoint, 9>& out);
// Rolled tee with two fillets, 13 points: flag 0 flange at the top, otherwise
// stem at the top and flange at the bottom.
void PointsTavrR(int Y, int unused, int X, const SectionRecord& sect, double r, float s,
                 std::array<TPoint, 13>& out, int flag);

// 3-D outlines in mm at z = 0.
// The welded I-section with web and flange 2 centred on flange 1, 13 points.
void PointsWeldDvutavr3d(const SectionRecord& sect, std::array<Point3d, 13>& out);
// The rolled I-section with its fillets, 21 points.
void PointsDvutavr3d(const SectionRecord& sect, double r, std::array<Point3d, 21>& out);
// The rolled tee of a composed beam, 13 points (flag as PointsTavrR).
void PointsComp3d(const SectionRecord& sect, double r, std::array<Point3d, 13>& out, int flag);
// A plate of width bp centred on a face of width a, five points from
// out[first]: flag 0 from y down to y + t, otherwise above y = 0 (0 .. -t).
// Nothing is written when the five places are not all in out.
void PointsPlate(double a, double y, double t, double bp, int first, std::span<Point3d> out, int flag);
// A bent tube H high and B wide: R the distance of a corner's tangent points
// from the corner, d the offset of its middle point, e the inset of the
// whole outline; 13 points.
void PointsRectTube(double H, double B, double R, double d, double e, std::array<Point3d, 13>& out);
// A circle of radius a - b: count points from (0, r), point count = point
// 0, point count + 1 the centre. Nothing is written for count < 1 or when
// out has fewer than count + 2 places.
void PointsCircle(int count, double a, double b, std::span<Point3d> out);
// count + 1 points of an arc of `radius` from `start` over `sweep` degrees.
// Nothing is written for count < 1 or when out has fewer places.
void ArcPoints(int count, std::span<Point3d> out, double radius, double sweep, double start);

}  // namespace drawings
