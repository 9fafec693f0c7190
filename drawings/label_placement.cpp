#include "drawings/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawings/draw_target.h"
#include "drawings/primitives.h"

namespace drawings {

namespace {

// The room between two values, px: closer, "10" and "5" read as "105".
constexpr int kGap = 6;

// The texts' places of the drawing pass, taken one per text in order.
struct Placement {
    bool measuring = false;
    bool drawing = false;
    std::vector<QPoint> places;
    std::size_t next = 0;
};

Placement& Current() {
    static Placement p;
    return p;
}

// Whether the segment a-b meets the box (its edges included).
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box) {
    // Liang-Barsky clipping of the segment against the box.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool InsidePolygon(QPointF c, const std::vector<QPoint>& pts) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const QPointF a = pts[i], b = pts[j];
        if ((a.y() > c.y()) != (b.y() > c.y()) &&
            c.x() < (b.x() - a.x()) * (c.y() - a.y()) / (b.y() - a.y()) + a.x())
            in = !in;
    }
    return in;
}

// The box as the pixels it covers, right and bottom edges inside.
QRectF PixelBox(const QRect& box) {
    return QRectF(box.left(), box.top(), box.width() - 1, box.height() - 1);
}

// Displacements within `reach`, nearest first (then upward, then leftward
// before the others at the same distance).
const std::vector<QPoint>& Moves(int reach) {
    static int madeFor = -1;
    static std::vector<QPoint> moves;
    if (madeFor == reach) return moves;
    moves.clear();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= reach * reach) moves.emplace_back(dx, dy);
    std::stable_sort(moves.begin(), moves.end(), [](const QPoint& a, const QPoint& b) {
        return a.x() * a.x() + a.y() * a.y() < b.x() * b.x() + b.y() * b.y();
    });
    madeFor = reach;
    return moves;
}

}  // namespace

bool BoxMeetsShape(const QRect& box, const gui::CanvasRecord& shape) {
    const QRectF b = PixelBox(box);
    const std::vector<QPoint>& pts = shape.points;
    switch (shape.op) {
        case gui::CanvasOp::Polyline:
        case gui::CanvasOp::Polygon: {
            if (pts.empty()) return false;
            if (pts.size() == 1) return b.contains(pts[0]);
            for (std::size_t i = 0; i + 1 < pts.size(); ++i)
                if (SegmentMeetsBox(pts[i], pts[i + 1], b)) return true;
            if (shape.op == gui::CanvasOp::Polyline) return false;
            return SegmentMeetsBox(pts.back(), pts.front(), b) || InsidePolygon(b.center(), pts);
        }
        case gui::CanvasOp::Arc:
        case gui::CanvasOp::Ellipse:
            // The bounds (an arc's start and end only aim its rays).
            return pts.size() >= 2 && PixelBox(QRect(pts[0], pts[1]).normalized()).intersects(b);
        default:
            return false;
    }
}

std::vector<QPoint> ClearTextPlaces(const std::vector<gui::CanvasRecord>& records, const QRect& area,
                                    int reach, int margin) {
    std::vector<const gui::CanvasRecord*> shapes;
    for (const gui::CanvasRecord& r : records)
        if (r.op == gui::CanvasOp::Polyline || r.op == gui::CanvasOp::Polygon || r.op == gui::CanvasOp::Arc ||
            r.op == gui::CanvasOp::Ellipse)
            shapes.push_back(&r);
    std::vector<QPoint> places;
    std::vector<QRect> placed;
    for (const gui::CanvasRecord& r : records) {
        if (r.op != gui::CanvasOp::TextOut) continue;
        const QRect box = gui::TextBox(r);
        QPoint chosen = box.topLeft();
        // Within the picture where a clear place there is near enough, else
        // anywhere near.
        bool found = false;
        for (const bool withinArea : {true, false}) {
            for (const QPoint& move : Moves(reach)) {
                const QRect at = box.translated(move);
                if (withinArea && !area.contains(at)) continue;
                const QRect grown = at.adjusted(-margin, -margin, margin, margin);
                // A wide pen covers pixels beside its line.
                const auto meets = [&](const gui::CanvasRecord* s) {
                    const int wide = std::max(s->state.penWidth - 1, 0);
                    return BoxMeetsShape(grown.adjusted(-wide, -wide, wide, wide), *s);
                };
                if (std::none_of(shapes.begin(), shapes.end(), meets) &&
                    std::none_of(placed.begin(), placed.end(), [&](const QRect& p) {
                        return p.intersects(at.adjusted(-kGap, -kGap, kGap, kGap));
                    })) {
                    chosen = at.topLeft();
                    found = true;
                    break;
                }
            }
            if (found) break;
        }
        places.push_back(chosen);
        placed.push_back(QRect(chosen, box.size()));
    }
    return places;
}

void DrawWithClearLabels(gui::Image& image, const std::function<void()>& draw) {
    Placement& p = Current();
    gui::Canvas* real = SelectCanvas(image);
    if (p.measuring || p.drawing || real == nullptr) {
        draw();
        return;
    }
    // The measuring pass on a canvas without a device, in the real one's state.
    gui::Canvas dry;
    dry.SetState(real->State());
    gui::CanvasRecorder rec;
    dry.AttachRecorder(&rec);
    DrawTargetRecord& t = DrawTarget();
    gui::Canvas* const outer = t.Measuring;
    struct Restore {
        Placement& p;
        DrawTargetRecord& t;
        gui::Canvas* outer;
        ~Restore() {
            t.Measuring = outer;
            p.measuring = false;
            p.drawing = false;
            p.places.clear();
            p.next = 0;
        }
    } restore{p, t, outer};
    t.Measuring = &dry;
    p.measuring = true;
    draw();
    t.Measuring = outer;
    p.measuring = false;

    int W = 0, H = 0;
    TargetSize(image, W, H);
    p.places = ClearTextPlaces(rec.records, QRect(0, 0, W, H));
    p.next = 0;
    p.drawing = true;
    draw();
}

void PlacedTextPosition(int& x, int& y) {
    Placement& p = Current();
    if (!p.drawing || p.next >= p.places.size()) return;
    const QPoint at = p.places[p.next++];
    x = at.x();
    y = at.y();
}

}  // namespace drawings
