#include "drawings/geometry/dim_line.h"

namespace drawings {

int Utf8Length(std::string_view text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

DimLineShape DimLineGeometry(int x1, int y1, int x2, int y2, int vertical, int side, std::string_view text,
                             int offset, int level, int dx, int dy) {
    // Points within the pixel range keep every sum below within int.
    x1 = ToPixel(x1), y1 = ToPixel(y1), x2 = ToPixel(x2), y2 = ToPixel(y2);
    // Coordinates of the sketches stay far inside int; the sums are formed
    // in double and cut once.
    const double b = 20.0 * level + offset;
    DimLineShape d;
    TPoint c1, c2;
    if (vertical == 0) {
        const TPoint e1{x1, ToPixel(y1 + side * b)};
        const TPoint e2{x2, ToPixel(y2 + side * b)};
        d.segments[0] = {TPoint{x1, y1}, e1};
        d.segments[1] = {TPoint{x2, y2}, e2};
        c1 = {x1, ToPixel(y1 + side * b - 4.0 * side)};
        c2 = {x2, ToPixel(y2 + side * b - 4.0 * side)};
        const int k = Utf8Length(text) > 2 ? 10 : 5;
        d.text = {ToPixel((c1.X + c2.X) * 0.5 - k + dx), ToPixel((c1.Y + c2.Y) * 0.5 - 14 + dy)};
    } else {
        const double reach = side * (b + 5);
        d.segments[0] = {TPoint{x1, y1}, TPoint{ToPixel(x1 + reach), y1}};
        d.segments[1] = {TPoint{x2, y2}, TPoint{ToPixel(x2 + reach), y2}};
        c1 = {ToPixel(x1 + reach - 4.0 * side), y1};
        c2 = {ToPixel(x2 + reach - 4.0 * side), y2};
        const int k = side < 0 ? -12 : 3;
        d.text = {ToPixel((c1.X + c2.X) * 0.5 + k + dx),
                  ToPixel((c1.Y + c2.Y) * 0.5 - 5 + 6.0 * (level - 1) + dy)};
    }
    d.segments[2] = {c1, c2};
    // Both ticks slant the same way ("/") whatever the orientation.
    d.segments[3] = {TPoint{c1.X + 3, c1.Y - 3}, TPoint{c1.X - 3, c1.Y + 3}};
    d.segments[4] = {TPoint{c2.X + 3, c2.Y - 3}, TPoint{c2.X - 3, c2.Y + 3}};
    return d;
}

}  // namespace drawings
