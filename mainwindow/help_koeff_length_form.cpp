/*
 * Draws the effective-length schemes of table 30 with QPainter. DrawEffectiveLengthTable splits
 * its area into a heading column and eight equal columns, each showing one scheme from
 * kEffectiveLengthSchemes above its μ. DrawScheme draws each scheme from its foot kind, head kind
 * and load kind: first the buckled shape from Shape, then the member, then the supports from
 * DrawFoot and DrawHead, and last the load at the point DrawHead returns. EffectiveLengthPicture
 * paints the table into its whole rect at a fixed size built from the layout constants, and the
 * form only hosts that widget.
 */
#include "mainwindow/help_koeff_length_form.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

THelpKoeffLengthForm* HelpKoeffLengthForm = nullptr;

namespace mainwindow {

using End = ColumnEnd;
using Load = AxialLoad;

// The order is the column order, left to right. μ is kept as text with a decimal comma, exactly as
// it is printed.
const std::array<EffectiveLengthScheme, 8> kEffectiveLengthSchemes = {{
    {End::Pinned, End::Pinned, Load::AtHead, "1,0"},
    {End::Fixed, End::Pinned, Load::AtHead, "0,7"},
    {End::Fixed, End::Fixed, Load::AtHead, "0,5"},
    {End::Fixed, End::Free, Load::AtHead, "2,0"},
    {End::Fixed, End::SlidingFixed, Load::AtHead, "1,0"},
    {End::Pinned, End::SlidingFixed, Load::AtHead, "2,0"},
    {End::Pinned, End::Pinned, Load::GrowingDown, "0,725"},
    {End::Fixed, End::Free, Load::GrowingDown, "1,12"},
}};

namespace {

constexpr int kHeadingWidth = 180;
constexpr int kSchemeWidth = 110;
// At the natural size, DrawEffectiveLengthTable computes a column width of (180 + 8·110 − 180) / 8
// = 110 and a scheme row of 304 − 44 = 260, so these constants are the sizes the schemes are drawn
// for.
constexpr int kSchemeHeight = 260;
constexpr int kMuHeight = 44;
constexpr double kPi = std::numbers::pi;

// Ground line from x1 to x2 at y with short strokes on its outer side
// (below when `below`, else above).
void HatchH(QPainter& p, double x1, double x2, double y, bool below) {
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    const double d = below ? 6 : -6;
    // Strokes start 4 px in and repeat every 5 px, each slanting 4 px left. For example, a 32 px
    // line from cx−16 gets strokes at cx−12, −7, −2, 3, 8 and 13.
    for (double x = x1 + 4; x <= x2; x += 5) p.drawLine(QPointF(x, y), QPointF(x - 4, y + d));
}

// A wall at x from y1 to y2 with its strokes to the right.
void HatchV(QPainter& p, double x, double y1, double y2) {
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    for (double y = y1 + 4; y <= y2; y += 5) p.drawLine(QPointF(x, y), QPointF(x + 5, y - 4));
}

void Hinge(QPainter& p, double x, double y) {
    // Filled white so the hinge hides the line ends beneath it. The brush is then reset so later
    // shapes stay unfilled.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), 3, 3);
    p.setBrush(Qt::NoBrush);
}

void ArrowDown(QPainter& p, double x, double yFrom, double yTo) {
    p.drawLine(QPointF(x, yFrom), QPointF(x, yTo));
    QPainterPath head;
    head.moveTo(x, yTo);
    // The head is a filled triangle 9 px long and 8 px wide, with its tip at yTo.
    head.lineTo(x - 4, yTo - 9);
    head.lineTo(x + 4, yTo - 9);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void DrawFoot(QPainter& p, End end, double cx, double y) {
    if (end == End::Fixed) {
        HatchH(p, cx - 16, cx + 16, y, true);
        return;
    }
    // A hinge on a fixed bearing.
    p.drawLine(QPointF(cx, y), QPointF(cx - 10, y + 16));
    p.drawLine(QPointF(cx, y), QPointF(cx + 10, y + 16));
    HatchH(p, cx - 15, cx + 15, y + 16, true);
    Hinge(p, cx, y);
}

// Returns the x at which the head's load arrow meets the member.
double DrawHead(QPainter& p, End end, double cx, double y) {
    switch (end) {
        case End::Pinned:
            // A hinge held sideways by a link to a wall.
            p.drawLine(QPointF(cx, y), QPointF(cx + 26, y));
            Hinge(p, cx + 26, y);
            HatchV(p, cx + 29, y - 10, y + 10);
            Hinge(p, cx, y);
            return cx;
        case End::SlidingFixed: {
            // A rigid plate under rollers: it sways but does not turn.
            QPen thick = p.pen();
            thick.setWidthF(3);
            p.save();
            p.setPen(thick);
            p.drawLine(QPointF(cx - 22, y), QPointF(cx + 12, y));
            p.restore();
            Hinge(p, cx - 5, y - 4);
            Hinge(p, cx + 7, y - 4);
            HatchH(p, cx - 10, cx + 12, y - 8, false);
            // The load meets the plate on its left part, away from the rollers.
            return cx - 19;
        }
        case End::Fixed:
            HatchH(p, cx - 16, cx + 16, y, false);
            return cx - 12;
        case End::Free:
            return cx;
    }
    return cx;
}

// The buckled shape as a fraction of its largest sway, over t = 0 at the
// foot to 1 at the head.
double Shape(End foot, End head, double t) {
    const bool fixedFoot = foot == End::Fixed;
    switch (head) {
        case End::Pinned:
            // sin(πt)(1 − cos πt)/2 peaks at about 0.65 (at t = 2/3: 0.866 × 0.75 ≈ 0.6495), so
            // dividing by 0.65 brings its peak to about 1, like the other shapes.
            return fixedFoot ? std::sin(kPi * t) * (1 - std::cos(kPi * t)) / 2 / 0.65 : std::sin(kPi * t);
        case End::Fixed:
            // Zero at both ends and 1 at mid-height.
            return (1 - std::cos(2 * kPi * t)) / 2;
        case End::Free:
            return 1 - std::cos(kPi * t / 2);
        case End::SlidingFixed:
            // Both forms run from 0 at the foot to 1 at the head. The first starts flat at the
            // fixed foot; the second rises straight from the hinged one.
            return fixedFoot ? (1 - std::cos(kPi * t)) / 2 : std::sin(kPi * t / 2);
    }
    return 0;
}

void DrawScheme(QPainter& p, const EffectiveLengthScheme& s, const QRectF& cell) {
    // Example with a 260 px cell: the member runs from 78 px to 220 px below the top. That leaves
    // room above for the head support and the 46 px arrow, and below for the foot and the "Nmax"
    // label 22 px under it.
    const double cx = cell.center().x() - 6;
    const double yTop = cell.top() + 78;
    const double yBot = cell.bottom() - 40;

    // The buckled shape, dashed, to the left of the member.
    QPen dashed(QColor(0, 0, 160));
    dashed.setStyle(Qt::DashLine);
    p.save();
    p.setPen(dashed);
    QPainterPath shape;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // The shape sways up to 20 px to the left of the member, drawn through 41 points from foot
        // to head.
        const QPointF point(cx - 20 * Shape(s.foot, s.head, t), yBot - t * (yBot - yTop));
        if (i == 0)
            shape.moveTo(point);
        else
            shape.lineTo(point);
    }
    p.drawPath(shape);
    p.restore();

    // The member.
    QPen member = p.pen();
    member.setWidthF(2);
    p.save();
    p.setPen(member);
    p.drawLine(QPointF(cx, yTop), QPointF(cx, yBot));
    p.restore();

    DrawFoot(p, s.foot, cx, yBot);
    const double xLoad = DrawHead(p, s.head, cx, yTop);

    if (s.load == Load::AtHead) {
        // The arrow stops 2 px above a SlidingFixed head and 4 px above any other head, so its tip
        // does not cover the support.
        ArrowDown(p, xLoad, yTop - 46, yTop - (s.head == End::SlidingFixed ? 2 : 4));
        p.drawText(QPointF(xLoad + 5, yTop - 36), "N");
    } else {
        // The axial load grows linearly from the head to Nmax at the foot.
        QPainterPath diagram;
        diagram.moveTo(cx + 4, yTop);
        diagram.lineTo(cx + 30, yBot);
        diagram.lineTo(cx + 4, yBot);
        p.save();
        p.setBrush(QColor(220, 220, 220));
        p.drawPath(diagram);
        p.restore();
        for (double f : {0.35, 0.65, 0.95}) {
            const double y = yTop + f * (yBot - yTop);
            // x lies on the sloping side of the diagram at that height, so the arrows at 35, 65
            // and 95 % of the height move outward as the load grows.
            const double x = cx + 4 + f * 26;
            ArrowDown(p, x - 4, y - 14, y);
        }
        p.drawText(QPointF(cx + 12, yBot + 22), "Nmax");
    }
}

}  // namespace

void DrawEffectiveLengthTable(QPainter& p, const QRect& area) {
    // The painter's state is saved and later restored, so the caller's pen, brush and font are
    // left as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.setPen(Qt::black);
    const double columnWidth = (area.width() - kHeadingWidth) / 8.0;
    const double schemeHeight = area.height() - kMuHeight;
    const QRectF heading(area.left(), area.top(), kHeadingWidth, schemeHeight);
    const QRectF muHeading(area.left(), area.top() + schemeHeight, kHeadingWidth, kMuHeight);
    p.drawText(heading.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
               "Схема закрепления и вид нагрузки");
    QFont font = p.font();
    QFont large = font;
    // Only the μ heading and the μ values use the larger font; it is reset before the schemes are
    // drawn.
    large.setPointSizeF(font.pointSizeF() * 1.3);
    p.setFont(large);
    p.drawText(muHeading, Qt::AlignCenter, "μ");
    for (std::size_t i = 0; i < kEffectiveLengthSchemes.size(); ++i) {
        const double x = area.left() + kHeadingWidth + static_cast<double>(i) * columnWidth;
        p.drawText(QRectF(x, muHeading.top(), columnWidth, kMuHeight), Qt::AlignCenter,
                   kEffectiveLengthSchemes[i].mu);
    }
    p.setFont(font);
    for (std::size_t i = 0; i < kEffectiveLengthSchemes.size(); ++i) {
        const double x = area.left() + kHeadingWidth + static_cast<double>(i) * columnWidth;
        DrawScheme(p, kEffectiveLengthSchemes[i], QRectF(x, area.top(), columnWidth, schemeHeight));
    }
    // The grid of the table.
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the right and bottom edges fall inside the area.
    p.drawRect(QRectF(area).adjusted(0, 0, -1, -1));
    p.drawLine(QPointF(area.left(), area.top() + schemeHeight), QPointF(area.right(), area.top() + schemeHeight));
    for (int i = 0; i < 8; ++i) {
        // The first of these lines separates the heading column from the first scheme.
        const double x = area.left() + kHeadingWidth + i * columnWidth;
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    p.restore();
}

EffectiveLengthPicture::EffectiveLengthPicture(QWidget* parent) : QWidget(parent) {
    // Fixed at 1060 × 304, the size the table layout is computed for.
    setFixedSize(sizeHint());
}

QSize EffectiveLengthPicture::sizeHint() const {
    return {kHeadingWidth + 8 * kSchemeWidth, kSchemeHeight + kMuHeight};
}

void EffectiveLengthPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawEffectiveLengthTable(painter, rect());
}

}  // namespace mainwindow

THelpKoeffLengthForm::THelpKoeffLengthForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Коэффициенты расчетной длины колонн в зависимости от закрепления концов и вида нагрузки ");
    auto* outer = new QVBoxLayout(this);
    Image1 = new mainwindow::EffectiveLengthPicture;
    outer->addWidget(Image1);
    // The form is fixed to fit the picture.
    setFixedSize(sizeHint());
}

THelpKoeffLengthForm::~THelpKoeffLengthForm() {
    if (HelpKoeffLengthForm == this) HelpKoeffLengthForm = nullptr;
}
