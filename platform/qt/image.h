#pragma once
// A picture of a fixed design size drawn through its canvas. It is shown
// whole: at its own size where the layout gives the room, scaled down
// smoothly where it gives less. A resize never redraws the picture.
#include <QImage>
#include <QWidget>

#include "platform/qt/canvas.h"

namespace gui {

class Image : public QWidget {
  public:
    Image(int width, int height, QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }
    gui::Canvas& Canvas() { return canvas_; }
    int ImageWidth() const { return picture_.width(); }
    int ImageHeight() const { return picture_.height(); }
    // The picture emptied through its canvas: white, framed in black (the
    // canvas keeps the black pen and the white brush).
    void ClearFramed();
    // The colour of one pixel (0x00BBGGRR); tests sample pictures with it.
    Colour PixelAt(int x, int y) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    gui::Canvas canvas_;
};

}  // namespace gui
