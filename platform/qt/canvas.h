#pragma once
// A drawing surface with its own pen, brush and font, kept between calls:
// the picture routines rely on the state that earlier calls left.
//
// Rules of every back end:
//  - colours are 0x00BBGGRR;
//  - Rectangle and Ellipse cover x1 .. x2 - 1 and y1 .. y2 - 1 (the right and
//    bottom edge excluded); FillRect fills left .. right - 1 and top ..
//    bottom - 1 with the brush and no outline;
//  - Polygon fills by the odd-even rule and outlines with the pen;
//  - TextOut places the top-left corner of the text and paints its
//    background with the brush only while the brush is solid;
//  - a pen of width 1 is one pixel; nothing is antialiased (text neither).
// A new canvas: a black pen of width 1, a white solid brush, black DejaVu
// Sans at 8 pt (11 px at 96 dpi), neither italic nor bold.
//
// Back ends: a QImage painted call by call (the screen pictures), a QPicture
// painted through one open painter (the report pictures, replayed later at
// any scale), or no device at all. A recorder attached to any of them keeps
// every primitive with its whole-pixel points, its text and the state it
// was drawn with (the tests read pictures from it).
#include <QColor>
#include <QFont>
#include <QPicture>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

namespace gui {

using Colour = std::uint32_t;  // 0x00BBGGRR

enum class BrushStyle { Solid, Clear };

struct CanvasState {
    Colour penColour = 0x000000;
    int penWidth = 1;
    Colour brushColour = 0xFFFFFF;
    BrushStyle brushStyle = BrushStyle::Solid;
    Colour fontColour = 0x000000;
    int fontSize = 8;  // points
    bool italic = false;
    bool bold = false;
    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

enum class CanvasOp { FillRect, Rectangle, Polygon, Polyline, Ellipse, Arc, TextOut };

// One primitive as drawn. Rectangles are two points (left-top, right-bottom
// as passed); an arc its bounds and then its start and end points; a text
// its corner.
struct CanvasRecord {
    CanvasOp op;
    std::vector<QPoint> points;
    QString text;
    CanvasState state;
};

class CanvasRecorder {
  public:
    std::vector<CanvasRecord> records;
    void Clear() { records.clear(); }
    // The records of one primitive, in drawing order.
    std::vector<CanvasRecord> Of(CanvasOp op) const;
    // Texts written, in order.
    QStringList Texts() const;
};

// The font a canvas writes its texts in with this state.
QFont CanvasFont(const CanvasState& state);
// The box a recorded text covers (empty for any other record).
QRect TextBox(const CanvasRecord& text);

// The Qt colour of a 0x00BBGGRR value, and back.
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);
// The pixel size of a font of `points` at 96 dpi (8 pt -> 11 px).
int FontPixelSize(int points);

class Canvas {
  public:
    // No device: only an attached recorder sees the primitives.
    Canvas();
    // Paints onto `image`, a painter per call (the image stays free between
    // calls); no antialiasing.
    explicit Canvas(QImage* image);
    // Records onto `picture` through one painter, open until Finish() or the
    // canvas is destroyed.
    explicit Canvas(QPicture* picture);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const CanvasState& State() const { return state_; }
    // Pen, brush and font as another canvas holds them.
    void SetState(const CanvasState& s) { state_ = s; }
    void SetPenColor(Colour c) { state_.penColour = c; }
    void SetPenWidth(int w) { state_.penWidth = w; }
    // Giving a clear brush a colour makes it solid, as the window system's
    // brushes do (a picture that sets only the colour fills).
    void SetBrushColor(Colour c) {
        state_.brushColour = c;
        state_.brushStyle = BrushStyle::Solid;
    }
    void SetBrushStyle(BrushStyle s) { state_.brushStyle = s; }
    void SetFontColor(Colour c) { state_.fontColour = c; }
    void SetFontSize(int points) { state_.fontSize = points; }
    void SetFontItalic(bool on) { state_.italic = on; }
    void SetFontBold(bool on) { state_.bold = on; }

    void FillRect(int left, int top, int right, int bottom);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Points 0 .. lastIndex (held within the points given; a negative last
    // index draws nothing).
    void Polygon(std::span<const QPoint> points, int lastIndex);
    void Polyline(std::span<const QPoint> points, int lastIndex);
    void Ellipse(int x1, int y1, int x2, int y2);
    // The elliptic arc inscribed in the bounds, counter-clockwise from the
    // ray towards (x3, y3) to the ray towards (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void TextOut(int x, int y, const QString& text);

    // The recorder sees every later primitive (null detaches it).
    void AttachRecorder(CanvasRecorder* recorder) { recorder_ = recorder; }
    CanvasRecorder* Recorder() const { return recorder_; }
    // From now on every primitive is also kept on the canvas itself, until
    // the next call: a drawing that goes over a picture reads what lies
    // under it (the values of the loads keep clear of the member's lines).
    void RestartDrawnLog() {
        drawn_.clear();
        keepDrawn_ = true;
    }
    // The primitives since the last RestartDrawnLog (none before it).
    const std::vector<CanvasRecord>& Drawn() const { return drawn_; }
    // Runs after every primitive (the image widget repaints).
    std::function<void()> OnChanged;
    // Ends the picture's painter; later primitives are only recorded.
    void Finish();

  private:
    template <typename Paint>
    void Draw(CanvasOp op, std::vector<QPoint> points, const QString& text, Paint paint);
    void Prepare(QPainter& p) const;

    CanvasState state_;
    QImage* image_ = nullptr;
    std::unique_ptr<QPainter> picturePainter_;
    CanvasRecorder* recorder_ = nullptr;
    bool keepDrawn_ = false;
    std::vector<CanvasRecord> drawn_;
};

}  // namespace gui
