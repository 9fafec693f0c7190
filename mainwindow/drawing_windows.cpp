// The pictures the window hands to the drawing module: the section sketches
// of the section frames and of the perforated beam, and the design-force
// window with its forces and stress diagram.
#include <algorithm>

#include "drawings/draw_rsu_form.h"
#include "drawings/section_sketches.h"
#include "loads/load_frame_core.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/window_report_pictures.h"

namespace {

// The sketch of the frame's section type in its image: the plate sketches
// while the frame draws a composed beam.
void DrawFrameSketch(TSectSelectCom_ParamFrame& f, int type) {
    if (f.Link.Section == nullptr) return;
    const sectiondata::SectionRecord& s = *f.Link.Section;
    const bool plate = f.ComposedKind >= 0;
    // No row chosen (a family without rows): no section to draw, and none
    // whose properties could be asked for.
    if (!s.IsFilled()) {
        gui::Image* const images[] = {f.Image_stand, f.Image_square, f.Image_rect, f.Image_Cyl, f.Image_tavr};
        const int types[] = {TSectSelectCom_ParamFrame::kTypeISection, TSectSelectCom_ParamFrame::kTypeSquareTube,
                             TSectSelectCom_ParamFrame::kTypeRectTube, TSectSelectCom_ParamFrame::kTypeRoundTube,
                             TSectSelectCom_ParamFrame::kTypeTee};
        for (int i = 0; i < 5; ++i)
            if (types[i] == type) images[i]->ClearFramed();
        return;
    }
    switch (type) {
        case TSectSelectCom_ParamFrame::kTypeISection:
            if (plate)
                drawings::Draw_sect_dvutavr_plate(*f.Image_stand, s, f.PlateWidth, f.PlateThickness,
                                                  f.ComposedKind);
            else
                drawings::Draw_sect_dvutavr(*f.Image_stand, s);
            break;
        case TSectSelectCom_ParamFrame::kTypeSquareTube:
            drawings::Draw_sect_square(*f.Image_square, s);
            break;
        case TSectSelectCom_ParamFrame::kTypeRectTube:
            drawings::Draw_sect_rect(*f.Image_rect, s);
            break;
        case TSectSelectCom_ParamFrame::kTypeRoundTube:
            drawings::Draw_sect_round(*f.Image_Cyl, s);
            break;
        case TSectSelectCom_ParamFrame::kTypeTee:
            if (plate)
                drawings::Draw_sect_tavr_plate(*f.Image_tavr, s, f.PlateWidth, f.PlateThickness,
                                               f.ComposedKind);
            else
                drawings::Draw_sect_tavr(*f.Image_tavr, s);
            break;
        default:
            break;
    }
}

}  // namespace

void TSelectProfilSectForm::BindSketchHandlers() {
    for (TSectSelectCom_ParamFrame* frame : {SectSelectCom_ParamFrame1, SectSelectCom_ParamFrame2})
        frame->DrawSketch = DrawFrameSketch;
    Sect_Param_WeldFrame1->DrawSketch = [](TSect_Param_WeldFrame& f) {
        if (f.Section != nullptr) drawings::Draw_weld_sect(*f.Image1, *f.Section);
    };
    // The perforated beam's section and side view at one scale: t the growth
    // of the height, aa and bb the runs of an opening's sloped and straight
    // edges, I one opening with its post, K the plain web at the left end.
    Hooks.DrawPerforation = [this](const sectiondata::SectionRecord& s,
                                   const mainwindow::PerforationSizes& sizes, double alfa, bool showSizes) {
        const float scale =
            drawings::Calc_perfor_scale(*Image_perfor, *Image_Balka, s, sizes.c, sizes.w, sizes.p);
        drawings::Draw_sect_perfor(*Image_perfor, s, sizes.c, scale, showSizes);
        drawings::Draw_side_perfor(*Image_Balka, s, sizes.c, sizes.s, sizes.dx, sizes.w, sizes.p, alfa, scale,
                                   showSizes);
    };
}

LoadFrameCore* TSelectProfilSectForm::ModelFrame() const {
    switch (ProfData->RsuSource) {
        case project::kRsuBeamModel:
            return BalkaLoadFrame1;
        case project::kRsuRackModel:
            return dynamic_cast<LoadFrameCore*>(RackLoadFrame1);
        default:
            return nullptr;
    }
}

void TSelectProfilSectForm::BindModelCaseHooks() {
    Hooks.ModelCurrentCase = [this] {
        LoadFrameCore* f = ModelFrame();
        return f ? f->Model.CurrentCase : -1;
    };
    // As the user chooses a case in the frame's list.
    Hooks.ModelSelectCase = [this](int index) {
        LoadFrameCore* f = ModelFrame();
        if (f == nullptr || index < 0 || index >= f->ComboBox_num_zagr->Count()) return;
        f->ComboBox_num_zagr->SetItemIndex(index);
        f->ComboBox_num_zagrChange();
    };
}

void TSelectProfilSectForm::BindDesignForceWindow(TDrawRSUForm& form) {
    // "Показать РСУ": the row on a piece of the shown section's series.
    Hooks.ShowDesignForces = [this, &form](const std::array<double, 6>& forces, int mode) {
        const project::SelectProfData& d = *ProfData;
        const int e = std::clamp(State.CurrentElement, 0, project::kMaxElements - 1);
        form.RsuLoad = forces;
        form.ElemLength = d.L[static_cast<std::size_t>(e)];
        mainwindow::WriteDesignForceSection(form, d, State.ShownItem);
        form.Mode = mode;
        form.ShowDesignForces();
    };
    Hooks.RsuWindowVisible = [&form] { return form.Visible(); };
    Hooks.RsuWindowShowsStresses = [&form] { return form.Mode == 1; };
    Hooks.ShowStressDiagram = [&form](double sigmaTop, double sigmaBottom, double height) {
        form.SectHeight = height;
        form.ShowStresses(sigmaTop, sigmaBottom);
    };
    Hooks.ReportPictures = [this, &form](const report::ReportSnapshot& snapshot) {
        return mainwindow::MakeReportPictures(*this, form, snapshot);
    };
}
