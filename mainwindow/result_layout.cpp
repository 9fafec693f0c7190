/*
 * Copies the perforated opening that sectiondata computes into the picture sizes, renaming its
 * fields and giving p a floor.
 */
#include "mainwindow/result_layout.h"

#include <algorithm>

#include "sectiondata/perforation_opening.h"

namespace mainwindow {

PerforationSizes PerforationPictureSizes(double h, double alfa, double k) {
    const sectiondata::PerforationOpening o = sectiondata::PerforationOpeningOf(k, alfa, h);
    PerforationSizes out;
    out.c = o.c;
    out.dx = o.slope;
    out.s = o.edge;
    out.w = o.pitch;
    // p never drops below 250: with s 200 and dx 30 it is 250, with s 300 and dx 40 it is 340.
    out.p = std::max(out.s + out.dx, 250.0);
    return out;
}

}  // namespace mainwindow
