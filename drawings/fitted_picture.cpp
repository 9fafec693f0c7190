#include "drawings/fitted_picture.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "drawings/draw_target.h"
#include "drawings/geometry/view.h"
#include "drawings/primitives.h"

namespace drawings {

namespace {

// The room kept free along the picture's edge, px.
constexpr int kEdge = 2;
// Texts and symbols of a fixed pixel size do not shrink with the view: a few
// measurements bring them in.
constexpr int kMaxFits = 4;

// The box of everything drawn but the picture's clearing and frame.
QRect ContentBox(const std::vector<gui::CanvasRecord>& records) {
    QRect box;
    for (const gui::CanvasRecord& r : records) {
        switch (r.op) {
            case gui::CanvasOp::FillRect:
            case gui::CanvasOp::Rectangle:
                break;
            case gui::CanvasOp::TextOut:
                box |= gui::TextBox(r);
                break;
            case gui::CanvasOp::Arc:
                // The bounds; the start and end points only aim the rays.
                box |= QRect(r.points[0], r.points[1]).normalized();
                break;
            default:
                for (const QPoint& p : r.points) box |= QRect(p, QSize(1, 1));
                break;
        }
    }
    return box;
}

// Runs `draw` on a canvas without a device that starts in the state of the
// real one, and gives what it drew.
std::vector<gui::CanvasRecord> Measure(gui::Canvas& real, const std::function<void()>& draw) {
    gui::Canvas dry;
    dry.SetState(real.State());
    gui::CanvasRecorder rec;
    dry.AttachRecorder(&rec);
    DrawTargetRecord& t = DrawTarget();
    struct Restore {
        DrawTargetRecord& t;
        ~Restore() { t.Measuring = nullptr; }
    } restore{t};
    t.Measuring = &dry;
    draw();
    return std::move(rec.records);
}

}  // namespace

void DrawFitted(gui::Image& image, const std::function<void()>& draw) {
    ViewFitAdjustment& adjustment = CurrentFitAdjustment();
    struct Reset {
        ViewFitAdjustment& a;
        ~Reset() { a = {}; }
    } reset{adjustment};
    adjustment = {};
    gui::Canvas* real = SelectCanvas(image);
    int W = 0, H = 0;
    TargetSize(image, W, H);
    const QRect room(kEdge, kEdge, W - 2 * kEdge, H - 2 * kEdge);
    if (real && room.width() > 0 && room.height() > 0) {
        for (int i = 0; i < kMaxFits; ++i) {
            const QRect box = ContentBox(Measure(*real, draw));
            if (box.isEmpty() || room.contains(box)) break;
            // Smaller about the centre until the content fits the room, then
            // the content centred: p -> (p - W/2) f + W/2 - (c - W/2) f.
            const double f = std::min({1.0, static_cast<double>(room.width()) / box.width(),
                                       static_cast<double>(room.height()) / box.height()});
            const double cx = box.left() + box.width() / 2.0 - W / 2.0;
            const double cy = box.top() + box.height() / 2.0 - H / 2.0;
            adjustment.factor *= f;
            adjustment.dx = adjustment.dx * f - cx * f;
            adjustment.dy = adjustment.dy * f - cy * f;
        }
    }
    draw();
}

}  // namespace drawings
