#pragma once
// A small plotter on any canvas: a current point in plot units, lines and
// texts from it, and point markers. A plot point (x, y) is the pixel
// (trunc(x * scale), origin - trunc(y * scale)).
#include <QString>
#include <string>

#include "platform/qt/canvas.h"

namespace drawings {

// The plotter's module state.
struct PlotState {
    double x = 0, y = 0;    // the current point
    double scale = 0;       // pixels per plot unit
    int origin = 0;         // pixel row of y = 0
    double markerSize = 0;  // plot units
    char marker = '0';      // '0' no marker; 'A' .. 'K' see Gf_Marker
};
PlotState& Plot();

void Gf_MoveTo(double x, double y);
void Gf_LineTo(gui::Canvas& c, double x, double y);
// The text with its top-left corner at (x, y).
void Gf_Text(gui::Canvas& c, double x, double y, const QString& text);
// A number's text: trailing zeros after a point removed (the point stays
// when every decimal was 0), up to 9 leading blanks skipped.
QString NumberText(const QString& text);
void Gf_NumberText(gui::Canvas& c, double x, double y, const QString& text);

// The markers around the current point, which they leave where it was.
void Gf_Circle(gui::Canvas& c, double radius);
void Gf_Square(gui::Canvas& c);
// Apex at y + direction * size / 2, base at y - direction * size / 4.
void Gf_Triangle(gui::Canvas& c, int direction);
void Gf_Cross(gui::Canvas& c);
void Gf_Plus(gui::Canvas& c);
// By the marker code: '0' none; A circle; B square; C triangle up; D cross;
// E plus; F square and cross; G square and plus; H square and circle;
// I circle and plus; J circle and cross; K circle and triangle up; any
// other triangle up and triangle down.
void Gf_Marker(gui::Canvas& c);

// A value written by a C-style number format of the graph window (such as
// "%7.3f"): only one conversion of a double, f, e or g with an optional
// width and precision, is taken; any other format gives the general form.
std::string FormatPlotNumber(const std::string& format, double value);

}  // namespace drawings
