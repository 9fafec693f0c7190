#pragma once
// The drawing primitives of every picture. Each selects its canvas by the
// drawing target (the image's own canvas, or the report canvas while the
// report draws; the image is then ignored) and makes one call on it. With
// the report selected and no report canvas, nothing is drawn.
#include <span>
#include <string>

#include "drawings/geometry/types.h"
#include "platform/qt/canvas.h"
#include "platform/qt/image.h"

namespace drawings {

// The canvas the primitives draw on for `image`; null when the report is
// selected and has no canvas.
gui::Canvas* SelectCanvas(gui::Image& image);

// The size of the picture the member views fill: the image's own on the
// screen, the report picture's while the report draws.
void TargetSize(gui::Image& image, int& width, int& height);

// The picture's box, for the symbols a picture draws along a member: what
// lies wholly outside it (beyond a margin of an arrow's head) is not seen
// and not drawn, so that a member drawn far longer than the picture (a
// member of a tiny length with its loads) draws no more than the picture
// shows.
struct PictureBox {
    int width = 0;
    int height = 0;
    // Whether the box around a and b comes within `margin` pixels of the
    // picture.
    bool Meets(TPoint a, TPoint b, int margin = 20) const;
};
PictureBox PictureBoxOf(gui::Image& image);

void Pc_SetBrushColor(gui::Image& image, TColor colour);
void Pc_SetPenColor(gui::Image& image, TColor colour);
void Pc_SetPenWidth(gui::Image& image, int width);
// 0 solid, 1 clear.
void Pc_SetBrushStyle(gui::Image& image, int style);
void Pc_SetFontColor(gui::Image& image, TColor colour);
void Pc_FillRect(gui::Image& image, TRect rect);
// Points 0 .. lastIndex.
void Pc_Polygon(gui::Image& image, std::span<const TPoint> points, int lastIndex);
void Pc_Polyline(gui::Image& image, std::span<const TPoint> points, int lastIndex);
// The elliptic arc inscribed in `bounds`, counter-clockwise from the ray
// towards (startEnd.Left, startEnd.Top) to the ray towards (Right, Bottom).
void Pc_Arc(gui::Image& image, TRect startEnd, TRect bounds);
void Pc_Ellipse(gui::Image& image, int x1, int y1, int x2, int y2);
// The text (UTF-8) with its top-left corner at (x, y); on the report canvas
// the font becomes exactly italic (bold dropped).
void Pc_TextOut(gui::Image& image, int x, int y, const std::string& text);
// Pc_TextOut on the picture itself (no box in the brush's colour behind
// it); the brush keeps its style and colour for what follows.
void ClearText(gui::Image& image, int x, int y, const std::string& text);
// A dimension line with the current pen and font (geometry: dim_line.h).
void Pc_DimLine(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side,
                const std::string& text, int offset, int level, int dx, int dy);
// The same with `value` in fixed notation with `digits` decimals.
void Pc_DimLineValue(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side, double value,
                     int digits, int offset, int level);
void Pc_DimLineValue1(gui::Image& image, int x1, int y1, int x2, int y2, int vertical, int side, double value,
                      int digits);

// The whole picture (the image's, or the report's while the report draws)
// filled white and framed in black.
void ClearTargetPicture(gui::Image& image);

// Hatching strokes `step` apart along the segment (Left, Top)-(Right,
// Bottom), each from its point to step * (dirX, dirY) beyond it, drawn as
// two-point polygons; the strokes outside the picture are not drawn. A step
// below 1 (which would never advance) draws nothing.
void DrawHatching(gui::Image& image, TRect segment, float step, float dirX, float dirY);

// `value` in fixed notation with `digits` decimals after rounding to at most
// six significant digits; an integer part of more than six digits gives the
// exponent form. The user's decimal separator.
std::string DimValueText(double value, int digits);

}  // namespace drawings
