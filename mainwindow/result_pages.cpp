// The pages of utilisation factors: the numbered check lists of the section
// kind with the checks that apply, the section shown in its frame with the
// factors of the last run beside the lists, and the pictures of the beam
// with a perforated web.
#include <algorithm>
#include <cmath>

#include "checks/check_status.h"
#include "checks/check_titles.h"
#include "checks/global_catalogue.h"
#include "mainwindow/input_text.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/qt/text.h"
#include "sectiondata/common/numeric.h"

namespace {

// The engine's catalogue object holding `series` (rolled or tube), loaded
// when another one is there.
bool UseGlobalSeries(int series) {
    return checks::LoadGlobalSeries(series);
}

// The frame's pages of closed profiles, round tubes, I-beams and tees hidden.
void HideFramePages(TSectSelectCom_ParamFrame& f) {
    for (gui::TabSheet* page :
         {f.TabSheet_StandTube, f.TabSheet_CYL, f.TabSheet_Standart, f.TabSheet_TavrStandart})
        page->SetTabVisible(false);
}

// Whether check `position` of element kind `kind` is the deflection of a
// beam whose design forces are typed with no distributed load qz: the
// deflection of typed forces is that of qz alone, so it is not checked.
bool DeflectionNeedsQz(const project::SelectProfData& d, int kind, int position) {
    if (kind != checks::kBending || d.RsuSource != project::kRsuTyped) return false;
    const bool tube = d.SectionKind == project::kSectionTube;
    const std::string& title =
        checks::GetCheckTitleLists().List(checks::CheckListNumber(kind, tube)).Title(position);
    if (title.rfind("Предельный прогиб", 0) != 0) return false;
    for (int e = 0; e < std::clamp(d.ElementCount, 0, project::kMaxElements); ++e)
        for (int r = 0; r < std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows); ++r)
            if (d.qz[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] != 0) return false;
    return true;
}

}  // namespace

void TSelectProfilSectForm::ComboBox_TypeElemChange() {
    project::SelectProfData& d = *ProfData;
    gui::ListBox* const lists[] = {ListBox_KI_CT, ListBox_KI_CC, ListBox_KI_CB, ListBox_KI_B, ListBox_KI_TB};
    for (gui::ListBox* list : lists) list->Clear();
    ListBox_KI_Weld->Clear();

    const int kind = d.SectionKind;
    const checks::CheckTitleLists& titles = checks::GetCheckTitleLists();
    if (kind >= project::kSectionRolledI && kind <= project::kSectionComposed) {
        const bool tube = kind == project::kSectionTube;
        for (int k = 0; k < checks::kElementKindCount; ++k) {
            const std::size_t ki = static_cast<std::size_t>(k);
            const checks::CheckTitleList& list = titles.List(checks::CheckListNumber(k, tube));
            const int count = std::min(list.count, checks::kMaxChecksPerKind);
            d.CheckCount[ki] = count;
            const std::string_view flags = mainwindow::CheckApplicability(k, kind, d.Series);
            int number = 0;
            for (int j = 0; j < checks::kMaxChecksPerKind; ++j) {
                const bool applies = j < count && static_cast<std::size_t>(j) < flags.size() &&
                                     flags[static_cast<std::size_t>(j)] == '1';
                Utilisation.perform_flags[ki][static_cast<std::size_t>(j)] = applies ? 1 : 0;
                if (applies) lists[k]->Add(QString::number(++number) + ". " + gui::ToQ(list.Title(j)));
            }
        }
        FillWeldList();
    }
    ResetLengthAndRsuTables();
}

// The welds of the section kind, and of a composed beam of its kind: a tee
// with a plate and an I-beam with a plate have welds of their own.
void TSelectProfilSectForm::FillWeldList() {
    project::SelectProfData& d = *ProfData;
    ListBox_KI_Weld->Clear();
    const int weldList = checks::WeldListNumber(d.SectionKind, d.ComposedKind);
    if (weldList == 0) return;
    const checks::CheckTitleList& list = checks::GetCheckTitleLists().List(weldList);
    const int count = std::min(list.count, checks::kMaxChecksPerKind);
    d.WeldCheckCount = count;
    const std::string_view flags = mainwindow::WeldApplicability(d.SectionKind, d.ComposedKind);
    auto& row = Utilisation.perform_flags[checks::UtilisationTable::kWeldPerformRow];
    int number = 0;
    for (int j = 0; j < checks::kMaxChecksPerKind; ++j) {
        const bool applies = j < count && static_cast<std::size_t>(j) < flags.size() &&
                             flags[static_cast<std::size_t>(j)] == '1';
        row[static_cast<std::size_t>(j)] = applies ? 1 : 0;
        if (applies) ListBox_KI_Weld->Add(QString::number(++number) + ". " + gui::ToQ(list.Title(j)));
    }
}

void TSelectProfilSectForm::Show_prof(int row) {
    project::SelectProfData& d = *ProfData;
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    TSectSelectCom_ParamFrame& f1 = *SectSelectCom_ParamFrame1;
    TSectSelectCom_ParamFrame& f2 = *SectSelectCom_ParamFrame2;
    State.ShownItem = row;
    TabSheet_Weld->SetTabVisible(false);
    TabSheet_sect_prof->SetTabVisible(false);
    TabSheet_sect_comp->SetTabVisible(false);
    HideFramePages(f1);

    FrameLink.Section = &CurrentSection;
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated:
            TabSheet_sect_prof->SetTabVisible(true);
            if (!UseGlobalSeries(d.Series) || catalogue.SetSectionFromRow(CurrentSection, row) != 0) return;
            f1.TabSheet_Standart->SetTabVisible(true);
            FrameLink.SectionType = TSectSelectCom_ParamFrame::kTypeISection;
            f1.DvutavrBase = d.DvutavrBase;
            f1.Check_Original();
            f1.Write_sect();
            break;
        case project::kSectionTube: {
            TabSheet_sect_prof->SetTabVisible(true);
            if (d.Series < sectiondata::kSeriesSquareTube || d.Series > sectiondata::kSeriesRoundTube) return;
            (d.Series == sectiondata::kSeriesRoundTube ? f1.TabSheet_CYL : f1.TabSheet_StandTube)
                ->SetTabVisible(true);
            FrameLink.SectionType =
                TSectSelectCom_ParamFrame::kTypeSquareTube + (d.Series - sectiondata::kSeriesSquareTube);
            const int orientation = d.Series == sectiondata::kSeriesRectTube ? State.TubeOrientation : 0;
            if (!UseGlobalSeries(d.Series) ||
                catalogue.SetSectionFromTubeRow(CurrentSection, d.Series, row, orientation) != 0)
                return;
            f1.Check_Original();
            f1.Write_sect();
            break;
        }
        case project::kSectionWeldedI:
            FrameLink.SectionType = TSectSelectCom_ParamFrame::kTypeISection;
            TabSheet_Weld->SetTabVisible(true);
            PageControl_Data->SetActivePage(TabSheet_Weld);
            Sect_Param_WeldFrame1->kf = d.kf;
            Sect_Param_WeldFrame1->Write_sect();
            break;
        case project::kSectionComposed: {
            TabSheet_sect_comp->SetTabVisible(true);
            PageControl_Data->SetActivePage(TabSheet_sect_comp);
            HideFramePages(f2);
            f2.ComposedKind = d.ComposedKind;
            const bool tee = d.ComposedKind == 0 || d.ComposedKind == 1;
            FrameLink.SectionType =
                tee ? TSectSelectCom_ParamFrame::kTypeTee : TSectSelectCom_ParamFrame::kTypeISection;
            if (!UseGlobalSeries(d.Series) || catalogue.SetSectionFromRow(CurrentSection, row) != 0) return;
            if (tee) {
                f2.TabSheet_TavrStandart->SetTabVisible(true);
                f2.TavrBase = d.TavrBase;
            } else {
                f2.TabSheet_Standart->SetTabVisible(true);
                f2.DvutavrBase = d.DvutavrBase;
            }
            f2.Check_Original();
            f2.Write_sect();
            break;
        }
        default:
            return;
    }

    // The factors of the last run beside the lists of the kinds present.
    gui::TabSheet* const pages[] = {TabSheet_KI_CT, TabSheet_KI_CC, TabSheet_KI_CB, TabSheet_KI_B,
                                    TabSheet_KI_TB};
    gui::RichText* const columns[] = {RichEdit_KI_CT, RichEdit_KI_CC, RichEdit_KI_CB, RichEdit_KI_B,
                                      RichEdit_KI_TB};
    for (gui::TabSheet* page : pages) page->SetTabVisible(false);
    State.AllWithinLimits = 1;
    for (int k = 0; k < checks::kElementKindCount; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        if (State.KindsPresent[ki] == 0) continue;
        pages[k]->SetTabVisible(true);
        PageControl_KI->SetActivePage(pages[k]);
        columns[k]->Clear();
        const int count = std::clamp(d.CheckCount[ki], 0, checks::kMaxChecksPerKind);
        for (int j = 0; j < count; ++j) {
            const std::size_t ji = static_cast<std::size_t>(j);
            const double f = Utilisation.factor[ki][ji];
            const double rounded = common::RoundTo(f, 2);
            // A factor that is no number is a failed check as well. A
            // position that takes the status of another (a supercritical web
            // beside the stability checks with A_d) is red as that one is.
            const double statusFactor = Utilisation.StatusFactor(k, j);
            const bool red = !std::isfinite(f) || checks::FactorFails(statusFactor);
            if (red) State.AllWithinLimits = 0;
            if (Utilisation.perform_flags[ki][ji] != 1) continue;
            QString text = std::isfinite(f) && f >= 0 ? " " + gui::ToQ(mainwindow::FixedText(rounded, 2))
                                                      : QString("  -");
            if (f < 0 && DeflectionNeedsQz(d, k, j)) text += " (нет qz)";
            if (Utilisation.status_of[ki][ji] >= 0)
                text += kSupercriticalMark;  // the note under the page says what it means
            columns[k]->Append(text, red ? QColor(Qt::red) : QColor(Qt::black));
        }
    }
}

void TSelectProfilSectForm::Show_prof_perfor(int row, bool showSizes, double alfa, double k) {
    const project::SelectProfData& d = *ProfData;
    if (d.SectionKind != project::kSectionPerforated) return;
    State.ShownItem = row;
    if (!UseGlobalSeries(d.Series) || checks::GlobalCatalogue().SetSectionFromRow(CurrentSection, row) != 0)
        return;
    const sectiondata::SectionRecord& s = CurrentSection;
    const mainwindow::PerforationSizes sizes =
        mainwindow::PerforationPictureSizes(s.hw + s.t1 + s.t2, alfa, k);
    if (Hooks.DrawPerforation) Hooks.DrawPerforation(s, sizes, alfa, showSizes);
}

void TSelectProfilSectForm::ShowSectionFramePages(int sectionKind, int series) {
    TSectSelectCom_ParamFrame& f1 = *SectSelectCom_ParamFrame1;
    switch (sectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated:
            f1.TabSheet_Standart->SetTabVisible(true);
            f1.TabSheet_StandTube->SetTabVisible(false);
            f1.TabSheet_CYL->SetTabVisible(false);
            break;
        case project::kSectionTube:
            f1.TabSheet_Standart->SetTabVisible(false);
            f1.TabSheet_StandTube->SetTabVisible(series == sectiondata::kSeriesSquareTube ||
                                                 series == sectiondata::kSeriesRectTube);
            f1.TabSheet_CYL->SetTabVisible(series == sectiondata::kSeriesRoundTube);
            break;
        case project::kSectionComposed:
            SectSelectCom_ParamFrame2->TabSheet_StandTube->SetTabVisible(false);
            SectSelectCom_ParamFrame2->TabSheet_CYL->SetTabVisible(false);
            break;
        default:
            break;
    }
}

void TSelectProfilSectForm::ShowStoredSection() {
    const project::SelectProfData& d = *ProfData;
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionTube:
        case project::kSectionPerforated:
            FrameLink.Section = &State.ShownSection;
            FrameLink.SectionType = State.ShownSectionKind;
            SectSelectCom_ParamFrame1->Check_Original();
            SectSelectCom_ParamFrame1->Write_sect();
            TabSheet_sect_prof->SetTabVisible(true);
            // The stored rectangular tube brings its orientation back.
            if (State.ShownSectionKind == TSectSelectCom_ParamFrame::kTypeRectTube)
                State.TubeOrientation = State.ShownSection.orientation == 1 ? 1 : 0;
            // The stored rolled I-section is the row the scheme and the load
            // models take (the self weight of the rack or beam model follows it),
            // not the first row of the series that the reset left shown.
            if (State.ShownSectionKind == TSectSelectCom_ParamFrame::kTypeISection &&
                State.ShownSection.group == d.Series && State.ShownSection.index >= 0)
                State.ShownItem = State.ShownSection.index;
            break;
        case project::kSectionWeldedI:
            FrameLink.SectionType = State.ShownSectionKind;
            Sect_Param_WeldFrame1->kf = d.kf;
            Sect_Param_WeldFrame1->Check_Original();
            Sect_Param_WeldFrame1->Write_sect();
            Sect_Param_WeldFrame1->setVisible(true);
            break;
        case project::kSectionComposed:
            FrameLink.Section = &State.ShownSection;
            FrameLink.SectionType = State.ShownSectionKind;
            SectSelectCom_ParamFrame2->Check_Original();
            SectSelectCom_ParamFrame2->Write_sect();
            TabSheet_sect_comp->SetTabVisible(true);
            if (Hooks.SectSelectCom_ParamFrame2Button_ApplyClick0)
                Hooks.SectSelectCom_ParamFrame2Button_ApplyClick0();
            break;
        default:
            break;
    }
}
