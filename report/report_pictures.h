#pragma once
// Where the report's pictures come from: the drawings of the member, of the
// load cases of a model and of each design-force row. The drawings provide
// the implementation; made for one report, it switches the drawing target
// to report pictures and, destroyed, restores the drawing target, the
// scheme's check-list items and the model's current case, however the
// report ended. A picture that cannot be made is no picture: its
// placeholder goes and the captions stay.
#include <array>
#include <optional>

#include "platform/docx/picture.h"

namespace report {

class ReportPictures {
  public:
    virtual ~ReportPictures() = default;
    // The member with its coordinate system, without loads.
    virtual std::optional<docx::Picture> Member() = 0;
    // Load case `index` (from 0) of the model with its loads and values.
    virtual std::optional<docx::Picture> LoadCase(int index) = 0;
    // Design-force row `row` of element `element` (both from 0) on its
    // element: the forces as stored (N, My, Qz, Mz, Qy in kN and kN·m, qz in
    // kN/m, without γn) and the element's length L, mm.
    virtual std::optional<docx::Picture> DesignForceRow(int element, int row,
                                                        const std::array<double, 6>& forces,
                                                        double length) = 0;
};

// A source that has no pictures.
class NoReportPictures final : public ReportPictures {
  public:
    std::optional<docx::Picture> Member() override { return std::nullopt; }
    std::optional<docx::Picture> LoadCase(int) override { return std::nullopt; }
    std::optional<docx::Picture> DesignForceRow(int, int, const std::array<double, 6>&, double) override {
        return std::nullopt;
    }
};

}  // namespace report
