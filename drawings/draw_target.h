#pragma once
// Where every picture goes: the screen image handed to the drawing routine,
// or, while the report builds its pictures, the report's picture. One
// process-wide switch; only the report's scope object turns it to the
// report, and back however the report ends.
#include <QByteArray>
#include <QPicture>
#include <cstdint>
#include <memory>

#include "platform/qt/canvas.h"

namespace drawings {

struct DrawTargetRecord {
    std::uint8_t ToScreen = 1;           // 1 the routine's image, 0 the report canvas
    std::unique_ptr<QPicture> Metafile;  // the report's picture, kept after the report
    int Width = 700;                     // size of a report picture, px
    int Height = 450;
    // The canvas drawing into Metafile; exists only around one report picture.
    std::unique_ptr<gui::Canvas> ReportMetafileCanvas;
    // Attached to every report canvas as it is made (tests read the report's
    // pictures with it); null: none.
    gui::CanvasRecorder* ReportRecorder = nullptr;
    // While a picture is measured before it is drawn, every primitive goes
    // to this canvas (one without a device) instead; null: none.
    gui::Canvas* Measuring = nullptr;
};

DrawTargetRecord& DrawTarget();

// The report's pictures: the constructor begins a 500 x 300 picture and
// turns the target to it; each further picture gets a new canvas (a new
// font of 8 pt, 11 px); the destructor ends the canvas and turns the target
// back to the screen, however the report ends.
class ReportPictureScope {
  public:
    ReportPictureScope();
    ~ReportPictureScope();
    ReportPictureScope(const ReportPictureScope&) = delete;
    ReportPictureScope& operator=(const ReportPictureScope&) = delete;

    // Starts the next picture on a new canvas (the previous one is dropped).
    void NewPicture();
    // Ends the picture drawn since the last start and gives it as PNG,
    // rendered sharp (no antialiasing) at `scale` times its size. Empty when
    // no picture is open.
    QByteArray PicturePng(int scale = 3);
};

// A recorded picture of W x H rendered sharp to PNG at `scale`, on white.
QByteArray RenderPicturePng(const QPicture& picture, int width, int height, int scale);

}  // namespace drawings
