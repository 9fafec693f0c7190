#pragma once
// Reading pictures back from the canvas recorder: the drawing sequence as
// short words, and the records of one colour.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawings/geometry/types.h"
#include "platform/qt/canvas.h"

namespace picture_test {

// "fill", "rect", "line<n>" (a polyline of n points), "<c><n>" (a polygon of
// n points with brush colour c: W white, G medium grey, S scroll-bar grey,
// K black, ? other), "ellipse", "arc", "text:<text>".
inline QStringList Sequence(const std::vector<gui::CanvasRecord>& records) {
    QStringList out;
    for (const gui::CanvasRecord& r : records) {
        const QString n = QString::number(r.points.size());
        switch (r.op) {
            case gui::CanvasOp::FillRect:
                out << "fill";
                break;
            case gui::CanvasOp::Rectangle:
                out << "rect";
                break;
            case gui::CanvasOp::Polyline:
                out << "line" + n;
                break;
            case gui::CanvasOp::Ellipse:
                out << "ellipse";
                break;
            case gui::CanvasOp::Arc:
                out << "arc";
                break;
            case gui::CanvasOp::TextOut:
                out << "text:" + r.text;
                break;
            case gui::CanvasOp::Polygon: {
                const gui::Colour c = r.state.brushColour;
                const char* letter = c == drawings::clWhite       ? "W"
                                     : c == drawings::clMedGray   ? "G"
                                     : c == drawings::clScrollBar ? "S"
                                     : c == drawings::clBlack     ? "K"
                                                                  : "?";
                out << letter + n;
                break;
            }
        }
    }
    return out;
}

inline std::vector<gui::CanvasRecord> WithPen(const std::vector<gui::CanvasRecord>& records,
                                              gui::Colour pen) {
    std::vector<gui::CanvasRecord> out;
    for (const gui::CanvasRecord& r : records)
        if (r.state.penColour == pen) out.push_back(r);
    return out;
}

// Where the first text equal to `text` was written; (-1, -1) when none was.
inline QPoint TextAt(const std::vector<gui::CanvasRecord>& records, const QString& text) {
    for (const gui::CanvasRecord& r : records)
        if (r.op == gui::CanvasOp::TextOut && r.text == text) return r.points[0];
    return {-1, -1};
}

// The bounding box of every point of the polygons and polylines.
inline QRect Extent(const std::vector<gui::CanvasRecord>& records) {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    for (const gui::CanvasRecord& r : records) {
        if (r.op != gui::CanvasOp::Polygon && r.op != gui::CanvasOp::Polyline) continue;
        for (const QPoint& p : r.points) {
            x1 = std::min(x1, p.x());
            y1 = std::min(y1, p.y());
            x2 = std::max(x2, p.x());
            y2 = std::max(y2, p.y());
        }
    }
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// Whether the drawn line a-b of a pen `width` wide touches the box: the
// line sampled every quarter pixel.
inline bool LineTouches(QPointF a, QPointF b, int width, const QRect& box) {
    const int grow = width / 2;
    const QRectF area = QRectF(box.adjusted(-grow, -grow, grow, grow)).adjusted(0, 0, -1, -1);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 4)));
    for (int i = 0; i <= steps; ++i) {
        const QPointF p = a + (b - a) * (static_cast<double>(i) / steps);
        if (area.contains(p)) return true;
    }
    return false;
}

// The member's own lines: every polyline and every polygon edge of the black
// pen (the member view's faces, caps and edges, and its axis tripod).
inline std::vector<std::pair<QPoint, QPoint>> MemberSegments(const std::vector<gui::CanvasRecord>& records) {
    std::vector<std::pair<QPoint, QPoint>> out;
    for (const gui::CanvasRecord& r : records) {
        if (r.state.penColour != drawings::clBlack) continue;
        if (r.op != gui::CanvasOp::Polyline && r.op != gui::CanvasOp::Polygon) continue;
        const std::vector<QPoint>& p = r.points;
        for (std::size_t k = 0; k + 1 < p.size(); ++k) out.emplace_back(p[k], p[k + 1]);
        if (r.op == gui::CanvasOp::Polygon && p.size() > 2) out.emplace_back(p.back(), p.front());
    }
    return out;
}

// Every text's box, with a pixel around it, against the member's segments;
// `what` names the picture in the failures. Gives the number of texts.
inline int ExpectValuesClearOfTheMember(const std::vector<gui::CanvasRecord>& records,
                                        const std::string& what) {
    const auto segments = MemberSegments(records);
    EXPECT_GE(segments.size(), 20u) << what << ": the member is drawn";
    int texts = 0;
    for (const gui::CanvasRecord& t : records) {
        if (t.op != gui::CanvasOp::TextOut) continue;
        ++texts;
        const QRect clear = gui::TextBox(t).adjusted(-1, -1, 1, 1);
        for (const auto& [a, b] : segments)
            EXPECT_FALSE(LineTouches(a, b, 1, clear))
                << what << ": «" << t.text.toStdString() << "» at " << clear.x() + 1 << "," << clear.y() + 1
                << " crosses the member's line " << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
    }
    return texts;
}

}  // namespace picture_test
