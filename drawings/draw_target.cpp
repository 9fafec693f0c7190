#include "drawings/draw_target.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace drawings {

DrawTargetRecord& DrawTarget() {
    static DrawTargetRecord target;
    return target;
}

ReportPictureScope::ReportPictureScope() {
    DrawTargetRecord& t = DrawTarget();
    t.ReportMetafileCanvas.reset();
    t.Metafile = std::make_unique<QPicture>();
    t.Height = 300;
    t.Width = 500;
    t.Metafile->setBoundingRect(QRect(0, 0, t.Width, t.Height));
    t.ToScreen = 0;
    t.ReportMetafileCanvas = std::make_unique<gui::Canvas>(t.Metafile.get());
}

ReportPictureScope::~ReportPictureScope() {
    DrawTargetRecord& t = DrawTarget();
    t.ReportMetafileCanvas.reset();
    t.ToScreen = 1;
}

void ReportPictureScope::NewPicture() {
    DrawTargetRecord& t = DrawTarget();
    t.ReportMetafileCanvas.reset();
    if (!t.Metafile) t.Metafile = std::make_unique<QPicture>();
    // A painter begun on the picture starts it afresh.
    t.ReportMetafileCanvas = std::make_unique<gui::Canvas>(t.Metafile.get());
}

QByteArray ReportPictureScope::PicturePng(int scale) {
    DrawTargetRecord& t = DrawTarget();
    if (!t.ReportMetafileCanvas || !t.Metafile) return {};
    t.ReportMetafileCanvas.reset();
    return RenderPicturePng(*t.Metafile, t.Width, t.Height, scale);
}

QByteArray RenderPicturePng(const QPicture& picture, int width, int height, int scale) {
    scale = std::max(scale, 1);
    QImage image(std::max(width, 1) * scale, std::max(height, 1) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.scale(scale, scale);
        p.drawPicture(0, 0, picture);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace drawings
