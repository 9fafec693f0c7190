// The scheme of the member beside the pages: after every change of the
// section, of the design-force row, of the scheme's options or of a load
// model the section is looked up, drawn as a short 3-D piece with the view
// of its family, the scheme frame's fields are written, and the forces of
// the shown design-force row are drawn over the member.
//
// The redraw runs in two halves. The first looks the section up and takes
// its inputs and properties (the load models receive the section from
// there); a failed look-up ends the redraw with the empty framed picture, a
// refused input with the picture as it was. The second draws.
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "checks/global_catalogue.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/fitted_picture.h"
#include "drawings/member_views.h"
#include "loads/load_frame_core.h"
#include "mainwindow/scheme_section.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "project/model_takeover.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/perforation_opening.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"

namespace {

// The member is drawn four times the height of its web (or tube) long
// unless the real-scale box asks for the model's length.
constexpr float kLengthFactor = 4.0f;
constexpr int kMarginRolled = 60;  // rolled, perforated and composed members
constexpr int kMarginOther = 70;   // tubes and welded beams

// The oblique view; the rack model turns it by 60 degrees.
constexpr int kViewOblique = 3;
constexpr int kViewRack = 7;

}  // namespace

void TSelectProfilSectForm::BindSchemeHandlers() {
    TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
    f.CheckBox_Centr->OnClick = [this] { Draw_RSU_Frame1CheckBox_CentrClick(); };
    f.CheckBox_Side->OnClick = [this] { Draw_RSU_Frame1CheckBox_SideClick(); };
    f.CheckListBox_Show->OnClickCheck = [this] { Draw_RSU_Frame1CheckListBox_ShowClick(); };
    f.CheckBox_RealScale->OnClick = [this] { Draw_RSU_Frame1CheckBox_RealScaleClick(); };
    Hooks.SchemeShowList = [this](const QStringList& items, const std::vector<bool>& checked, int width,
                                  bool realScaleVisible) {
        // The list stays inside the scheme beside the pages (a 1280 × 800
        // screen leaves it no more): where two columns of its items would
        // be wider, they stand in one.
        TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
        const QMargins margins = f.layout()->contentsMargins();
        const int room = f.maximumWidth() - margins.left() - margins.right();
        f.CheckListBox_Show->SetColumns(2);
        f.SetShowList(items, checked, std::min(width, room), realScaleVisible);
        if (f.CheckListBox_Show->width() > room) {
            f.CheckListBox_Show->SetColumns(1);
            f.SetShowList(items, checked, std::min(width, room), realScaleVisible);
        }
    };
}

void TSelectProfilSectForm::Draw_RSU_Frame1CheckBox_CentrClick() {
    Draw_RSU_Frame1->CheckBox_CentrClick();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::Draw_RSU_Frame1CheckBox_SideClick() {
    Draw_RSU_Frame1->CheckBox_SideClick();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::Draw_RSU_Frame1CheckListBox_ShowClick() {
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::Draw_RSU_Frame1CheckBox_RealScaleClick() {
    Draw_prof_ax(State.ShownItem);
}

bool TSelectProfilSectForm::LookUpSchemeSection(int row, mainwindow::SchemeSection& out) {
    project::SelectProfData& d = *ProfData;
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    out = mainwindow::SchemeSection{};
    out.kind = d.SectionKind;
    // A row outside the loaded series (or no series at all): the scheme is
    // emptied rather than left showing another section.
    const auto failed = [this] {
        Draw_RSU_Frame1->ClearPicture();
        return false;
    };
    const auto rolled = [&](int series) {
        d.Series = series;
        out.series = series;
        return checks::LoadGlobalSeries(series) && catalogue.SetSectionFromRow(CurrentSection, row) == 0;
    };
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated: {
            if (!rolled(d.SeriesItem + d.DvutavrBase)) return failed();
            if (d.SectionKind == project::kSectionRolledI) {
                out.section = CurrentSection;
                sectiondata::Get_param_sect_comm(sectiondata::kKindISection, CurrentSection, out.props);
                out.height = CurrentSection.hw + 2 * CurrentSection.t1;
                out.lowerWidth = CurrentSection.b2;
                return true;
            }
            // The inputs of the perforated web serve this redraw only (the
            // report's pictures take the run's values).
            double k = 0, angle = 0;
            if (FixedSchemeInputs) {
                k = FixedSchemeInputs->perforK;
                angle = FixedSchemeInputs->perforAngle;
            } else {
                if (project::ParseEntry(project::kPerforKRange, gui::FromQ(Label_attit->text()),
                                        gui::FromQ(ComboBox_attit->Text()), &k) != 0)
                    return false;
                if (common::ParseRange(gui::FromQ(Label_alfa->text()), gui::FromQ(Edit_alfa->Text()),
                                       project::kPerforAlfaRange.min, project::kPerforAlfaRange.max,
                                       &angle) != 0)
                    return false;
            }
            const sectiondata::SectionRecord& s = CurrentSection;
            out.section = s;
            out.perforK = k;
            out.perforAngle = angle;
            // The section the check forms: the parent re-welded higher by the
            // opening's half-height; the picture shows that height too.
            const double parentHeight = s.hw + s.t1 + s.t2;
            const double c = sectiondata::PerforationHalfHeight(k, parentHeight);
            sectiondata::PerforatedTeeProps tee;
            sectiondata::PerforatedSectionProps(s, out.props, c, tee);
            // The web is cut and welded again, none of it removed: a metre
            // of the member weighs a metre of its parent.
            out.steelArea = tee.Aparent;
            out.height = parentHeight + c;
            out.lowerWidth = s.b2;
            return true;
        }
        case project::kSectionTube:
            out.series = d.Series;
            if (!checks::LoadGlobalSeries(d.Series) ||
                catalogue.SetSectionFromTubeRow(CurrentSection, d.Series, row, 0) != 0)
                return failed();
            out.section = CurrentSection;
            sectiondata::Get_param_sect_comm(State.TubeShape, CurrentSection, out.props);
            out.height = out.props.H;
            out.lowerWidth = 0;
            return true;
        case project::kSectionWeldedI: {
            // A welded section that the window has not set (or a project
            // brought without one) has nothing to draw: its properties would
            // be a program error at every redraw.
            const sectiondata::SectionRecord& w = WeldedSection;
            const bool plates = std::isfinite(w.tw + w.hw + w.b1 + w.t1 + w.b2 + w.t2) && w.tw > 0 &&
                                w.hw > 0 && w.b1 > 0 && w.t1 > 0 && w.b2 > 0 && w.t2 > 0;
            if (!w.IsFilled() || !plates) return failed();
            out.section = WeldedSection;
            sectiondata::Get_param_sect(WeldedSection, out.props);
            out.height = out.props.H;
            out.lowerWidth = WeldedSection.b2;
            return true;
        }
        case project::kSectionComposed: {
            out.plateT = d.PlateThickness;
            out.plateB = d.PlateWidth;
            out.composedKind = d.ComposedKind;
            const bool onTee = d.ComposedKind == 0 || d.ComposedKind == 1;
            if (!rolled(d.SeriesItem + (onTee ? d.TavrBase : d.DvutavrBase))) return failed();
            out.section = CurrentSection;
            sectiondata::AddPlateToSection(onTee ? sectiondata::kKindTee : sectiondata::kKindISection,
                                           CurrentSection, out.plateB, out.plateT, out.props,
                                           onTee ? d.ComposedKind : 2);
            out.height = out.props.H;
            out.lowerWidth = out.plateB;
            return true;
        }
        default:
            return failed();
    }
}

void TSelectProfilSectForm::DrawSchemeMember(const mainwindow::SchemeSection& s) {
    const project::SelectProfData& d = *ProfData;
    TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
    gui::Image& image = *f.Image1;
    const bool showAxes = f.CheckListBox_Show->Checked(2);
    const int view =
        d.RsuSource == project::kRsuTyped || d.RsuSource == project::kRsuBeamModel ? kViewOblique : kViewRack;
    // The hidden box still gives the rack's height with typed design forces.
    double realLength = 0;
    if (f.CheckBox_RealScale->Checked())
        realLength = d.RsuSource == project::kRsuBeamModel ? f.BeamLength : f.RackHeight;

    switch (s.kind) {
        case project::kSectionRolledI:
            drawings::Draw3d_dvutavr(image, s.section, view, kLengthFactor, kMarginRolled, showAxes, false, 0,
                                     0, realLength);
            break;
        case project::kSectionTube:
            drawings::Draw3d_tube(image, s.section, s.series, view, kLengthFactor, kMarginOther, showAxes,
                                  realLength);
            break;
        case project::kSectionWeldedI:
            drawings::Draw3d_weld_dvutavr(image, s.section, view, kLengthFactor, kMarginOther, showAxes,
                                          realLength);
            break;
        case project::kSectionPerforated:
            // The view expands the parent's web itself.
            drawings::Draw3d_dvutavr(image, s.section, view, kLengthFactor, kMarginRolled, showAxes, true,
                                     s.perforK, s.perforAngle, realLength);
            break;
        case project::kSectionComposed:
            if (s.composedKind == 0 || s.composedKind == 1)
                drawings::Draw3d_comp_plate(image, s.section, view, kLengthFactor, kMarginRolled, showAxes,
                                            realLength, s.plateT, s.plateB, s.composedKind);
            else
                drawings::Draw3d_comp_dvutavr(image, s.section, view, kLengthFactor, kMarginRolled, showAxes,
                                              false, 0, 0, realLength, s.plateT, s.plateB);
            break;
        default:
            break;
    }

    // The fields the load routines read.
    const int e = std::clamp(State.CurrentElement, 0, project::kMaxElements - 1);
    f.ElemLength = d.L[static_cast<std::size_t>(e)];
    f.SectHeight = s.height;
    f.PlateT = d.PlateThickness;
    f.PlateB = d.PlateWidth;
    f.ComposedKind = d.ComposedKind;
    f.SectionKind = d.SectionKind;
    f.SeriesItem = d.SeriesItem;
    f.SeriesCode = d.Series;
    f.QyPlace = d.QyPosition;
    f.Section = CurrentSection;
}

void TSelectProfilSectForm::HandSectionToModels(const mainwindow::SchemeSection& s) {
    TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
    TBalkaLoadFrame& beam = *BalkaLoadFrame1;
    beam.SetLowerWidth(s.lowerWidth);
    const double steelArea = s.steelArea > 0 ? s.steelArea : s.props.A;
    beam.PutParamSect(s.props, steelArea);
    f.BeamLength = beam.Model.L;
    f.BeamBracingSteps = {beam.Model.BracingStepXY, beam.Model.BracingStepUpper, beam.Model.BracingStepLower};
    // The rack's frame, once it stands on its page.
    if (auto* rack = dynamic_cast<LoadFrameCore*>(RackLoadFrame1)) {
        rack->Model.Section.W = s.lowerWidth;
        rack->PutParamSect(s.props, steelArea);
        const loads::LoadModel& m = rack->Model;
        f.RackHeight = m.L;
        f.RegionCount = std::clamp(m.RegionCount, 0, static_cast<int>(f.RegionLengths.size()));
        f.RackTopRestraint = m.XYTopRestraint;
        for (int r = 0; r < f.RegionCount; ++r)
            f.RegionLengths[static_cast<std::size_t>(r)] = m.RegionLengths[static_cast<std::size_t>(r)];
    }
}

void TSelectProfilSectForm::DrawModelCase() {
    LoadFrameCore* frame = ModelFrame();
    if (frame == nullptr) return;
    // The self-weight cases take the mass per metre of the section just
    // handed over; the case being edited is stored before it is drawn.
    frame->Correct_Weight();
    int caseIndex = 0;
    const loads::CaseLoads& c = frame->Model.GetRegion(frame->Fields(), caseIndex);
    const std::vector<loads::SupportRecord>& supports = frame->Model.Supports;
    TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
    if (frame->IsRack()) {
        f.Draw_load_rack(caseIndex, c.QLoads, c.NLoads, c.PointLoads, supports, c.NEccentricities,
                         c.PointEccentricities);
    } else {
        // The beam model's point loads hang from the place the model keeps
        // for all of them, whatever the window's item says.
        f.QyPlace = project::PointLoadItem(frame->Model);
        f.Draw_load_balka(caseIndex, c.QLoads, c.NLoads, c.PointLoads, supports, c.PlaceCodes, c.Distances);
    }
}

void TSelectProfilSectForm::Draw_prof_ax(int row) {
    // The plate of a composed beam, read before the section is looked up.
    if (!TakeSchemePlateInputs()) return;
    mainwindow::SchemeSection section;
    if (!LookUpSchemeSection(row, section)) return;
    HandSectionToModels(section);

    TDraw_RSU_Frame& f = *Draw_RSU_Frame1;
    const bool typed = ProfData->RsuSource == project::kRsuTyped;
    if (typed) {
        const std::array<double, 6> row6 = GetLoadFromRSU();
        for (std::size_t i = 0; i < 5; ++i) f.RsuLoad[i] = row6[i];
        f.SavedQ = row6[5];
        f.GroupBox_q_bal->setVisible(row6[5] != 0);
    }
    // The member and its forces or load case (the model keeps RsuLoad,
    // SavedQ and the q group as they are), the view fitted to all of them;
    // the measuring runs repeat the model's self-weight renewal and the
    // storing of its case, which come out the same each time.
    drawings::DrawFitted(*f.Image1, [&] {
        DrawSchemeMember(section);
        if (typed)
            f.Draw_load();
        else
            DrawModelCase();
    });
    // The model of the source as the project file writes it.
    if (ProfData->RsuSource == project::kRsuBeamModel)
        GetDataBeam(BeamHeader, BeamArrays);
    else if (ProfData->RsuSource == project::kRsuRackModel)
        GetDataRack(RackHeader, RackArrays);
}
