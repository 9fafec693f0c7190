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
// How far a value may move from where it was written, and the room it keeps
// from every line, px.
constexpr int kReach = 120;
constexpr int kMargin = 2;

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
                                    int reach, int margin, const std::vector<gui::CanvasRecord>& under) {
    // A shape with the box of the pixels it may cover (a quick refusal of
    // the far ones): a wide pen covers pixels beside its line.
    struct Obstacle {
        const gui::CanvasRecord* shape;
        int wide;
        QRect bounds;
    };
    const auto obstacle = [](const gui::CanvasRecord& r) {
        const int wide = std::max(r.state.penWidth - 1, 0);
        QRect bounds;
        const std::size_t n =
            r.op == gui::CanvasOp::Arc ? std::min<std::size_t>(r.points.size(), 2) : r.points.size();
        for (std::size_t i = 0; i < n; ++i) bounds |= QRect(r.points[i], QSize(1, 1));
        return Obstacle{&r, wide, bounds.adjusted(-wide, -wide, wide, wide)};
    };
    const auto isShape = [](const gui::CanvasRecord& r) {
        return r.op == gui::CanvasOp::Polyline || r.op == gui::CanvasOp::Polygon ||
               r.op == gui::CanvasOp::Arc || r.op == gui::CanvasOp::Ellipse;
    };
    std::vector<Obstacle> own;
    for (const gui::CanvasRecord& r : records)
        if (isShape(r)) own.push_back(obstacle(r));
    // What lies under the picture: polygons by their edges only (closed
    // polylines), the texts as texts placed before.
    std::vector<gui::CanvasRecord> outlines;
    std::vector<QRect> underTexts;
    for (const gui::CanvasRecord& r : under) {
        if (r.op == gui::CanvasOp::TextOut) {
            underTexts.push_back(gui::TextBox(r));
        } else if (r.op == gui::CanvasOp::Polygon) {
            gui::CanvasRecord edges = r;
            edges.op = gui::CanvasOp::Polyline;
            if (!edges.points.empty()) edges.points.push_back(edges.points.front());
            outlines.push_back(std::move(edges));
        } else if (isShape(r)) {
            outlines.push_back(r);
        }
    }
    std::vector<Obstacle> below;
    for (const gui::CanvasRecord& r : outlines) below.push_back(obstacle(r));

    const auto meets = [](const std::vector<Obstacle>& shapes, const QRect& grown) {
        return std::any_of(shapes.begin(), shapes.end(), [&](const Obstacle& o) {
            return o.bounds.intersects(grown) &&
                   BoxMeetsShape(grown.adjusted(-o.wide, -o.wide, o.wide, o.wide), *o.shape);
        });
    };
    const auto nearText = [](const std::vector<QRect>& texts, const QRect& at) {
        const QRect apart = at.adjusted(-kGap, -kGap, kGap, kGap);
        return std::any_of(texts.begin(), texts.end(), [&](const QRect& p) { return p.intersects(apart); });
    };

    std::vector<QPoint> places;
    std::vector<QRect> placed;
    for (const gui::CanvasRecord& r : records) {
        if (r.op != gui::CanvasOp::TextOut) continue;
        const QRect box = gui::TextBox(r);
        QPoint chosen = box.topLeft();
        // Clear of everything where a place is in reach; else clear of the
        // picture's own symbols and texts at least (a value crossed by the
        // member's edge is still read, one over an arrow is not). Within
        // the picture where such a place is near enough, else anywhere near.
        bool found = false;
        for (const bool withUnder : {true, false}) {
            if (!withUnder && below.empty() && underTexts.empty()) break;
            for (const bool withinArea : {true, false}) {
                for (const QPoint& move : Moves(reach)) {
                    const QRect at = box.translated(move);
                    if (withinArea && !area.contains(at)) continue;
                    const QRect grown = at.adjusted(-margin, -margin, margin, margin);
                    if (meets(own, grown) || nearText(placed, at)) continue;
                    if (withUnder && (meets(below, grown) || nearText(underTexts, at))) continue;
                    chosen = at.topLeft();
                    found = true;
                    break;
                }
                if (found) break;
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
    p.places = ClearTextPlaces(rec.records, QRect(0, 0, W, H), kReach, kMargin, real->Drawn());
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
