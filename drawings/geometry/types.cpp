#include "drawings/geometry/types.h"

#include <cmath>

namespace drawings {

int ToPixel(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kPixelLimit) return kPixelLimit;
    if (v <= -kPixelLimit) return -kPixelLimit;
    return static_cast<int>(v);
}

}  // namespace drawings
