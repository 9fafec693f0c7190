#pragma once
// Values written clear of the symbols: a picture of loads is drawn once
// without a device, every text then takes the nearest place where its box
// crosses no line, arrow or arc of the picture and no other text, and the
// picture is drawn for real with the texts in those places (in the same
// order, so that the picture's primitives follow one another as before).
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/qt/canvas.h"
#include "platform/qt/image.h"

namespace drawings {

// Runs `draw` twice as above: a measuring pass, then the drawing on the
// image's target (the screen image, the report's picture or an outer
// measurement). The values keep clear of what the target's canvas drew since
// its picture was cleared, too. Inside another placement it only draws.
void DrawWithClearLabels(gui::Image& image, const std::function<void()>& draw);

// The position of the next text of the drawing pass, when a placement moved
// it; (x, y) untouched otherwise.
void PlacedTextPosition(int& x, int& y);

// Whether the box crosses a recorded line, polygon, arc or ellipse
// (polygons and ellipses count with their insides).
bool BoxMeetsShape(const QRect& box, const gui::CanvasRecord& shape);

// The texts' places for the recorded picture: each text, in order, at the
// nearest place to where it was written (within `reach` px) whose box,
// grown by `margin` px (and by the pen beyond one pixel), meets no shape
// and keeps 6 px from every text placed before it, within `area` where such a place is in
// reach (outside it otherwise). A text with no such place stays where it
// was. `under` is what the picture already holds (the member's view): its
// lines, the edges of its polygons, its arcs and ellipses and its texts are
// kept clear of as well, the insides of its faces are not (a value may
// stand on a face between its edges); where no place in reach is clear of
// them too, the nearest one clear of the rest is taken.
std::vector<QPoint> ClearTextPlaces(const std::vector<gui::CanvasRecord>& records, const QRect& area,
                                    int reach, int margin, const std::vector<gui::CanvasRecord>& under = {});

}  // namespace drawings
