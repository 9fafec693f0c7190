#include "drawings/draw_target.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <unordered_set>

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
    t.ReportMetafileCanvas->AttachRecorder(t.ReportRecorder);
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
    t.ReportMetafileCanvas->AttachRecorder(t.ReportRecorder);
}

QByteArray ReportPictureScope::PicturePng(int scale) {
    DrawTargetRecord& t = DrawTarget();
    if (!t.ReportMetafileCanvas || !t.Metafile) return {};
    t.ReportMetafileCanvas.reset();
    return RenderPicturePng(*t.Metafile, t.Width, t.Height, scale);
}

namespace {

// True when the image holds at most 256 colours (so a palette image keeps
// every one of them exactly).
bool FewColours(const QImage& image) {
    std::unordered_set<QRgb> seen;
    seen.reserve(512);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb last = line[0] + 1;
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == last) continue;
            last = line[x];
            if (seen.insert(last).second && seen.size() > 256) return false;
        }
    }
    return true;
}

}  // namespace

QByteArray RenderPicturePng(const QPicture& picture, int width, int height, int scale) {
    scale = std::max(scale, 1);
    QImage image(std::max(width, 1) * scale, std::max(height, 1) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        // Sharp at three times the size; the document smooths it when it
        // shows the picture at its own size.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.scale(scale, scale);
        p.drawPicture(0, 0, picture);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The few colours of a picture are written with a palette: exact, a
    // tenth of the bytes and several times faster than true colour; should
    // there be more than 256, true colour, lightly compressed.
    if (FewColours(image)) {
        image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
            .save(&buffer, "PNG");
    } else {
        constexpr int kPngQuality = 80;
        image.save(&buffer, "PNG", kPngQuality);
    }
    return png;
}

}  // namespace drawings
