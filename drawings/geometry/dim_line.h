#pragma once
// The geometry of a dimension line of the section sketches: two extension
// lines, the dimension line, a tick at each end and the corner of its text.
#include <array>
#include <string_view>

#include "drawings/geometry/types.h"

namespace drawings {

struct DimLineShape {
    // In drawing order: extension line 1, extension line 2, the dimension
    // line C1-C2, the tick at C1, the tick at C2 (each two points).
    std::array<std::array<TPoint, 2>, 5> segments{};
    TPoint text{};  // top-left corner of the text
};

// Between P1 (x1, y1) and P2 (x2, y2): vertical 0 measures along x with
// vertical extension lines, otherwise along y with horizontal ones; side +1
// or -1 puts the line below/right or above/left; level stacks lines 20 px
// apart; offset shifts a whole set; dx, dy move the text. The text's
// length in characters (UTF-8) places it.
DimLineShape DimLineGeometry(int x1, int y1, int x2, int y2, int vertical, int side, std::string_view text,
                             int offset, int level, int dx, int dy);

// Number of characters of a UTF-8 text.
int Utf8Length(std::string_view text);

}  // namespace drawings
