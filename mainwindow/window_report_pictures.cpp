#include "mainwindow/window_report_pictures.h"

#include <array>
#include <functional>
#include <optional>

#include "drawings/draw_rsu_form.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/draw_target.h"
#include "mainwindow/select_profil_sect_form.h"

namespace mainwindow {

namespace {

// A report picture is 500 x 300 px, rendered at three times that.
constexpr int kRenderScale = 3;
constexpr double kMmPerPixel = 25.4 / 96;

// The design-force window's fields a report picture overwrites.
struct FormFields {
    double ElemLength, PerforK, PerforAngle, PlateT, PlateB;
    int SectionKind, SeriesItem, SeriesCode, RolledSeriesBase, TeeSeriesBase, Mode, ComposedKind,
        SectionIndex;
    std::array<double, 6> RsuLoad;

    static FormFields Of(const TDrawRSUForm& f) {
        return {f.ElemLength,  f.PerforK,      f.PerforAngle,  f.PlateT,           f.PlateB,
                f.SectionKind, f.SeriesItem,   f.SeriesCode,   f.RolledSeriesBase, f.TeeSeriesBase,
                f.Mode,        f.ComposedKind, f.SectionIndex, f.RsuLoad};
    }
    void To(TDrawRSUForm& f) const {
        f.ElemLength = ElemLength;
        f.PerforK = PerforK;
        f.PerforAngle = PerforAngle;
        f.PlateT = PlateT;
        f.PlateB = PlateB;
        f.SectionKind = SectionKind;
        f.SeriesItem = SeriesItem;
        f.SeriesCode = SeriesCode;
        f.RolledSeriesBase = RolledSeriesBase;
        f.TeeSeriesBase = TeeSeriesBase;
        f.Mode = Mode;
        f.ComposedKind = ComposedKind;
        f.SectionIndex = SectionIndex;
        f.RsuLoad = RsuLoad;
    }
};

class WindowReportPictures final : public report::ReportPictures {
  public:
    WindowReportPictures(TSelectProfilSectForm& w, TDrawRSUForm& form, const report::ReportSnapshot& s)
        : w_(w), form_(form), savedForm_(FormFields::Of(form)) {
        const gui::CheckListBox& list = *w_.Draw_RSU_Frame1->CheckListBox_Show;
        for (int i = 0; i < 3; ++i) savedItems_[static_cast<std::size_t>(i)] = list.Checked(i);
        const project::SelectProfData& d = s.Data();
        w_.FixedSchemeInputs = TSelectProfilSectForm::SchemeInputValues{d.PerforK, d.PerforAlfa};
        // The section of the design-force pictures, once for the report.
        WriteDesignForceSection(form_, d, s.state.ShownItem);
        scope_.emplace();
    }

    ~WindowReportPictures() override {
        // The screen first, so that whatever redraws below draws there.
        scope_.reset();
        w_.FixedSchemeInputs.reset();
        gui::CheckListBox& list = *w_.Draw_RSU_Frame1->CheckListBox_Show;
        for (int i = 0; i < 3; ++i) list.SetChecked(i, savedItems_[static_cast<std::size_t>(i)]);
        if (savedCase_ && w_.Hooks.ModelSelectCase) w_.Hooks.ModelSelectCase(*savedCase_);
        savedForm_.To(form_);
        if (form_.Visible()) form_.FormShow();
    }

    // Step 7: the member with its coordinate system only.
    std::optional<docx::Picture> Member() override {
        return Picture([this] {
            SetItems(false, false, true);
            w_.Draw_prof_ax(w_.State.ShownItem);
            SetItems(true, true, true);
        });
    }

    // Step 8: case `index` made current through the model frame, then the
    // scheme with its loads and their values.
    std::optional<docx::Picture> LoadCase(int index) override {
        if (!w_.Hooks.ModelSelectCase) return std::nullopt;
        if (!savedCase_ && w_.Hooks.ModelCurrentCase) savedCase_ = w_.Hooks.ModelCurrentCase();
        return Picture([this, index] {
            SetItems(true, true, true);
            w_.Hooks.ModelSelectCase(index);
            w_.Draw_prof_ax(w_.State.ShownItem);
        });
    }

    // Step 15: the row as stored on its element, in the design-force window
    // (which stays as it is on the screen).
    std::optional<docx::Picture> DesignForceRow(int, int, const std::array<double, 6>& forces,
                                                double length) override {
        return Picture([this, &forces, length] {
            form_.ElemLength = length;
            form_.RsuLoad = forces;
            form_.Mode = 0;
            form_.Draw_All();
        });
    }

  private:
    void SetItems(bool loads, bool values, bool axes) {
        gui::CheckListBox& list = *w_.Draw_RSU_Frame1->CheckListBox_Show;
        list.SetChecked(0, loads);
        list.SetChecked(1, values);
        list.SetChecked(2, axes);
    }

    std::optional<docx::Picture> Picture(const std::function<void()>& draw) {
        scope_->NewPicture();
        draw();
        const drawings::DrawTargetRecord& t = drawings::DrawTarget();
        const QByteArray png = scope_->PicturePng(kRenderScale);
        if (png.isEmpty()) return std::nullopt;
        docx::Picture p;
        p.png.assign(png.constData(), static_cast<std::size_t>(png.size()));
        p.pixelWidth = t.Width * kRenderScale;
        p.pixelHeight = t.Height * kRenderScale;
        p.widthMm = t.Width * kMmPerPixel;
        p.heightMm = t.Height * kMmPerPixel;
        return p;
    }

    TSelectProfilSectForm& w_;
    TDrawRSUForm& form_;
    FormFields savedForm_;
    std::array<bool, 3> savedItems_{};
    std::optional<int> savedCase_;
    std::optional<drawings::ReportPictureScope> scope_;
};

}  // namespace

void WriteDesignForceSection(TDrawRSUForm& form, const project::SelectProfData& d, int shownItem) {
    form.SectionKind = d.SectionKind;
    form.SeriesItem = d.SeriesItem;
    form.SeriesCode = d.Series;
    form.PerforK = d.PerforK;
    form.PerforAngle = d.PerforAlfa;
    form.PlateT = d.PlateThickness;
    form.PlateB = d.PlateWidth;
    form.RolledSeriesBase = d.DvutavrBase;
    form.TeeSeriesBase = d.TavrBase;
    form.ComposedKind = d.ComposedKind;
    form.SectionIndex = shownItem;
    form.Mode = 0;
}

std::unique_ptr<report::ReportPictures> MakeReportPictures(TSelectProfilSectForm& window, TDrawRSUForm& form,
                                                           const report::ReportSnapshot& snapshot) {
    return std::make_unique<WindowReportPictures>(window, form, snapshot);
}

}  // namespace mainwindow
