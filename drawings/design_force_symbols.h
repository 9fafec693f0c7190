#pragma once
// The forces of one design-force row drawn over the member view just drawn:
// the band of the distributed load and, at both ends of the member, the
// force arrows and moment arcs (positive direction at the far end, negative
// at the near end). The scheme frame and the design-force window share it.
#include <array>
#include <string>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/view.h"
#include "platform/qt/image.h"

namespace drawings {

struct DesignForceRow {
    double N = 0, Qz = 0, Qy = 0;  // kN; Qz with the end shear of q added
    double My = 0, Mz = 0;         // kN*m; My with the mid-span moment of q added
    double q = 0;                  // kN/m as drawn; 0 draws no band
    double bandY = 0;              // model y of the face the band stands on, mm
    const char* label = "qz =";    // the band's label before its value
    bool showValues = true;
};

// A band of arrows over the projected face P[0] -> P[1] (pixels), one about
// every 20 px, each q kq pixels long with q running linearly from q1 to q2;
// the band's edge, the face, and with values its label: `label`, then
// labelValue and " кН/м". The brush is left solid.
void DrawTransverseBand(gui::Image& image, ArrowShape& arrow, const std::array<Point3d, 2>& P, double q1,
                        double q2, double kq, const std::string& label, double labelValue, bool showValues);

// `arrow` is the caller's arrow record, used for the band's arrows.
void DrawDesignForceRow(gui::Image& image, ArrowShape& arrow, const DesignForceRow& row);

}  // namespace drawings
