#include "platform/qt/image.h"

#include <QPainter>
#include <algorithm>

namespace gui {

Image::Image(int width, int height, QWidget* parent)
    : QWidget(parent),
      picture_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32),
      canvas_(&picture_) {
    picture_.fill(Qt::white);
    canvas_.OnChanged = [this] { update(); };
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Image::ClearFramed() {
    canvas_.SetPenColor(0x000000);
    canvas_.SetBrushColor(0xFFFFFF);
    canvas_.FillRect(0, 0, picture_.width(), picture_.height());
    canvas_.Rectangle(0, 0, picture_.width(), picture_.height());
}

Colour Image::PixelAt(int x, int y) const {
    if (!picture_.valid(x, y)) return 0;
    return FromQColor(picture_.pixelColor(x, y));
}

QSize Image::sizeHint() const {
    return picture_.size();
}

QSize Image::minimumSizeHint() const {
    return {16, 16};
}

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (width() >= picture_.width() && height() >= picture_.height()) {
        p.drawImage(0, 0, picture_);
        return;
    }
    // Less room than the picture: scaled down whole, keeping its proportions.
    const QImage scaled = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(0, 0, scaled);
}

}  // namespace gui
