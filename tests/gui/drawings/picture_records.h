#pragma once
// Reading pictures back from the canvas recorder: the drawing sequence as
// short words, and the records of one colour.
#include <QStringList>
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

}  // namespace picture_test
