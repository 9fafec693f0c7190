#include "mainwindow/stress_diagram.h"

#include <cmath>

namespace mainwindow {

std::optional<FibreStresses> ExtremeFibreStresses(const sectiondata::SectionProps& p, double N, double My) {
    if (!(p.A > 0) || !(p.Ix > 0) || !std::isfinite(p.A) || !std::isfinite(p.Ix) || !std::isfinite(p.H) ||
        !std::isfinite(p.y0))
        return std::nullopt;
    const double axial = N * 1e3 / p.A;
    const double bending = My * 1e6 / p.Ix;
    FibreStresses s;
    s.top = axial - bending * p.y0;
    s.bottom = axial + bending * (p.H - p.y0);
    if (!std::isfinite(s.top) || !std::isfinite(s.bottom)) return std::nullopt;
    return s;
}

}  // namespace mainwindow
