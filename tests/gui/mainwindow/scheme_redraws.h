#pragma once
// Counts the redraws of the main window's scheme: every redraw, also one that
// ends in the empty picture, begins by clearing the whole image.
#include <QPoint>
#include <algorithm>
#include <vector>

#include "drawings/draw_rsu_frame.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/qt/canvas.h"

namespace scheme_test_support {

inline int WholeClears(const gui::CanvasRecorder& rec, const gui::Image& image) {
    const std::vector<QPoint> whole{{0, 0}, {image.Picture().width(), image.Picture().height()}};
    const std::vector<gui::CanvasRecord> fills = rec.Of(gui::CanvasOp::FillRect);
    return static_cast<int>(std::count_if(fills.begin(), fills.end(),
                                          [&](const gui::CanvasRecord& r) { return r.points == whole; }));
}

class SchemeRedraws {
  public:
    explicit SchemeRedraws(TSelectProfilSectForm& w) : image_(*w.Draw_RSU_Frame1->Image1) {
        image_.Canvas().AttachRecorder(&rec_);
    }
    ~SchemeRedraws() { image_.Canvas().AttachRecorder(nullptr); }
    SchemeRedraws(const SchemeRedraws&) = delete;
    SchemeRedraws& operator=(const SchemeRedraws&) = delete;

    int Count() const { return WholeClears(rec_, image_); }
    void Reset() { rec_.Clear(); }

  private:
    gui::Image& image_;
    gui::CanvasRecorder rec_;
};

}  // namespace scheme_test_support
