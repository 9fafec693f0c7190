// The two commands the program exists for: the check of the section the user
// has chosen and the selection of the lightest section of the series, with
// the display of their outcome; and the window's side of the engine's host.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/check_status.h"
#include "checks/check_titles.h"
#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_context.h"
#include "checks/drivers/executive.h"
#include "checks/drivers/welded_design.h"
#include "checks/executors/weld_checks.h"
#include "checks/global_catalogue.h"
#include "checks/report_slots.h"
#include "mainwindow/input_text.h"
#include "mainwindow/sect_select_com_param_frame.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/plates.h"
#include "sectiondata/steels.h"

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;

QString NumberText(double x) {
    return gui::ToQ(mainwindow::FloatToText(x));
}
// A result printed in fixed notation with `decimals` decimals at most.
QString ResultText(double x, int decimals) {
    return gui::ToQ(mainwindow::FixedText(x, decimals));
}
std::string Fixed(double x, int decimals) {
    return platform::FormatFixed(x, decimals);
}

// The refusal of a run without design forces; with a model as their
// source it says how to get them, and why the rows it gave are gone when the
// model was edited since.
std::string WithoutDesignForces(const char* run, std::int32_t source, bool stale) {
    const bool model = source == project::kRsuBeamModel || source == project::kRsuRackModel;
    const std::string member = source == project::kRsuBeamModel ? "балки" : "стойки";
    std::string text = std::string(run) +
                       (model && stale ? " не выполняется: модель " + member + " изменена после создания РСУ."
                                       : std::string(" не выполняется, т.к. РСУ не получены."));
    if (model) text += " Выполните расчет модели " + member + " кнопкой «Выполнить расчет и создать РСУ».";
    return text;
}

// The names of the result pages, by element kind.
constexpr const char* kKindPages[checks::kElementKindCount] = {
    "Центрально-растянутый", "Центрально-сжатый", "Сжато-изгибаемый", "Изгибаемый", "Растянуто-изгибаемый"};

// What helps a check of the I-section lists that a designed section fails,
// by element kind and position: 'r' the restraints of the compressed flange
// and the effective lengths (stability and slenderness out of the web's
// plane, the lateral-torsional stability), 's' the stiffener step (the
// stiffeners, the stability of a bent web between them), 'w' the weld leg;
// '.' the section itself. The stability of the web of a compressed element
// (п. 7.3.2) and of a compressed-bent one (п. 9.4) compares its slenderness
// with a limit the stiffener step does not enter: a thicker web helps, which
// the weld leg or the size limits may forbid.
constexpr const char* kWhatHelps[checks::kElementKindCount] = {
    ".r.",                     // tension
    ".r..ssss..r...s",         // compression
    "......rrsssss....r...w",  // compressed-bent
    "........rrssss.......w",  // bending
    "....rss.r.",              // tension-bent
};

// Bending check 11 at the user's stiffener step, п. 8.5.3: of its panel's
// stresses the step decides the critical shear and local stresses, not σcr
// (formula (75) takes h_ef alone). Once σ/σcr fails by itself no step can
// help.
constexpr int kBentWebPanel = 11;
bool StepCannotHelpPanel(const project::SelectProfData& d, const checks::ConditionRecord& cr) {
    if (d.EdgeStepGiven == 0) return false;
    const auto& kept = cr.kind_records[checks::kBending];
    const checks::WebPanelResult& panel = (kept ? *kept : cr).web_panel;
    const double gc = d.gamma_c > 0 ? d.gamma_c : 1.0;
    return panel.SigmaCr > 0 && checks::FactorFails(panel.Sigma / panel.SigmaCr / gc);
}

// What a welded design whose section fails says: that no section passed
// every check within the design's settings, the checks the shown section
// fails with their factors as the result pages number and show them, and
// what the user can change: the weld leg as well when it keeps the shown
// section from a thicker plate the steel and the settings allow
// (`legsConfine`), and not the stiffener step where no step can help. `draft`: the start variant was asked
// for.
std::string FailedDesignText(const project::SelectProfData& d, const checks::UtilisationTable& u,
                             const checks::ConditionRecord& cr, bool draft, bool sizeLimits,
                             bool legsConfine) {
    const checks::CheckTitleLists& titles = checks::GetCheckTitleLists();
    std::string lines;
    bool restraints = false, stiffeners = false, welds = legsConfine;
    for (int k = 0; k < checks::kElementKindCount; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        const checks::CheckTitleList& list = titles.List(checks::CheckListNumber(k, false));
        const int count = std::clamp(d.CheckCount[ki], 0, checks::kMaxChecksPerKind);
        int number = 0;
        for (int j = 0; j < count; ++j) {
            const std::size_t ji = static_cast<std::size_t>(j);
            if (u.perform_flags[ki][ji] != 1) continue;
            ++number;
            const double f = u.factor[ki][ji];
            if (!checks::UtilisationTable::IsComputed(f) || !(common::RoundTo(u.StatusFactor(k, j), 2) > 1))
                continue;
            lines += "\n«" + std::string(kKindPages[k]) + "» " + std::to_string(number) + ". " +
                     list.Title(j) + " — " + mainwindow::FixedText(common::RoundTo(f, 2), 2);
            const std::string_view helps = kWhatHelps[ki];
            switch (j < static_cast<int>(helps.size()) ? helps[ji] : '.') {
                case 'r':
                    restraints = true;
                    break;
                case 's':
                    if (!(k == checks::kBending && j == kBentWebPanel && StepCannotHelpPanel(d, cr)))
                        stiffeners = true;
                    break;
                case 'w':
                    welds = true;
                    break;
                default:
                    break;
            }
        }
    }
    // The welds, by the lines of their page.
    const int weldList = checks::WeldListNumber(d.SectionKind, d.ComposedKind);
    if (weldList != 0) {
        const checks::CheckTitleList& list = titles.List(weldList);
        const auto& flags = u.perform_flags[checks::UtilisationTable::kWeldPerformRow];
        int number = 0;
        for (int k = 0; k < std::min(d.WeldCheckCount, checks::kWeldPositions); ++k) {
            if (flags[static_cast<std::size_t>(k)] != 1) continue;
            ++number;
            const double f = cr.welds.Get(checks::weld_slots::kFactors + k);
            if (!checks::FactorFails(f)) continue;
            lines += "\n«Проверки сварных швов» " + std::to_string(number) + ". " + list.Title(k) + " — " +
                     mainwindow::FixedText(common::RoundTo(f, 2), 2);
            welds = true;
        }
    }
    std::string text =
        draft ? "Показан исходный вариант сечения, полученный алгоритмами подбора без исправления по "
                "проверкам. Не выполняются:"
              : "Подбор сварного двутавра не нашел сечения, удовлетворяющего всем проверкам при заданных "
                "настройках. Показано сечение, наименее не удовлетворяющее проверкам. Не выполняются:";
    text += lines;
    if (draft) return text;
    std::vector<std::string> changes;
    if (restraints) changes.emplace_back("раскрепления сжатого пояса и расчетные длины");
    if (stiffeners) changes.emplace_back("шаг ребер жесткости");
    if (welds) changes.emplace_back("катет сварных швов");
    if (sizeLimits) changes.emplace_back("ограничения на размеры сечения");
    // Nothing named by the checks that fail: the general advice, without the
    // stiffener step when the checks listed do not read it.
    if (changes.empty()) {
        changes = {"раскрепления сжатого пояса и расчетные длины", "ограничения на размеры сечения"};
        if (lines.empty()) changes.emplace_back("шаг ребер жесткости");
    }
    text += "\nИзмените ";
    for (std::size_t i = 0; i < changes.size(); ++i)
        text += (i == 0 ? "" : i + 1 == changes.size() ? " или " : ", ") + changes[i];
    text += " и повторите подбор.";
    return text;
}

bool ReportableStatus(int status) {
    return status == checks::kStatusPassed || status == checks::kStatusFailed ||
           status == checks::kStatusThicknessBelow || status == checks::kStatusThicknessAbove;
}

}  // namespace

// --- The engine's host -----------------------------------------------------------

// The check runs of a selection show nothing: a welded design makes
// hundreds of them, and the page and its box drawn for each cost more than
// the checks themselves. The weld page is hidden, as the first run would
// hide it, until the final check of the section chosen shows it.
void TSelectProfilSectForm::SelectionRuns(bool running) {
    if (running) TabSheet_WeldCheck->SetTabVisible(false);
    SelectionRunsHidden = running;
}

void TSelectProfilSectForm::SetWeldCheckPageVisible(bool visible) {
    if (!SelectionRunsHidden) TabSheet_WeldCheck->SetTabVisible(visible);
}

void TSelectProfilSectForm::ClearWeldResults() {
    if (!SelectionRunsHidden) RichEdit_KI_Weld->Clear();
}

void TSelectProfilSectForm::AddWeldResultLine(const std::string& line, bool red) {
    if (!SelectionRunsHidden)
        RichEdit_KI_Weld->Append(gui::ToQ(line), red ? QColor(Qt::red) : QColor(Qt::black));
}

std::string TSelectProfilSectForm::ExpansionRatioText() const {
    return gui::FromQ(ComboBox_attit->Text());
}

void TSelectProfilSectForm::ActivateDataPage(DataPage page) {
    switch (page) {
        case DataPage::kWeldedSection:
            PageControl_Data->SetActivePage(TabSheet_Weld);
            break;
        case DataPage::kComposedSection:
            PageControl_Data->SetActivePage(TabSheet_sect_comp);
            break;
        case DataPage::kSectionProfile:
            PageControl_Data->SetActivePage(TabSheet_sect_prof);
            break;
    }
}

// --- Commands ----------------------------------------------------------------------

bool TSelectProfilSectForm::CommitPendingTables() {
    // What the editors hold counts as typed.
    StringGrid_Length->CommitEditor();
    StringGrid_RSU->CommitEditor();
    // The rows shown belong to CurrentElement: they go first, before the
    // lengths' commit shows element 1.
    if (State.RsuApplied == 0) BitBtn_ApplyRSUClick();
    if (State.RsuApplied == 0) return false;
    // An empty table has nothing to commit.
    if (State.LengthsApplied == 0 && ProfData->ElementCount > 0) BitBtn_ApplyLenClick();
    return State.LengthsApplied != 0 || ProfData->ElementCount <= 0;
}

// Commits the tables not yet applied; false when a commit was refused, or
// when loads were edited and the user declines to go on with the design
// forces made before.
bool TSelectProfilSectForm::CommitTablesAndConfirmLoads() {
    if (!CommitPendingTables()) return false;
    return State.LoadsEdited != 1 ||
           platform::MessageBox(
               "Значения нагрузок были изменены, но в РСУ не включены. Продолжить выполнение c "
               "прежними РСУ?",
               "", platform::kMbYesNo | platform::kMbIconQuestion) != platform::kIdNo;
}

bool TSelectProfilSectForm::RefuseWithoutSection() {
    // A family compiled in without rows has no section to choose: the check
    // says so as the selection does.
    const project::SelectProfData& d = *ProfData;
    if (d.SectionKind == project::kSectionRolledI || d.SectionKind == project::kSectionPerforated ||
        d.SectionKind == project::kSectionComposed) {
        if (const std::optional<QString> missing = TSectSelectCom_ParamFrame::MissingSortament(d.Series)) {
            platform::MessageBox(gui::FromQ(*missing), " ", kErrorBox);
            return false;
        }
    }
    platform::MessageBox("Расчет не выполняется, т.к. не выбрано сечение.", "", kErrorBox);
    return false;
}

// A tee whose flange is too narrow for an upper plate is refused before
// the run: no result of a section that cannot be built.
bool TSelectProfilSectForm::UpperPlateFitsShownTee() {
    const project::SelectProfData& d = *ProfData;
    if (d.ComposedKind != 1) return true;
    sectiondata::SectionRecord tee;
    if (!checks::LoadGlobalSeries(d.Series) ||
        checks::GlobalCatalogue().SetSectionFromRow(tee, State.ShownItem) != 0)
        return true;
    // The check asks nothing of the width: only the refusal may show.
    const std::int32_t prompts = std::exchange(State.PlateWidthPrompts, 0);
    double width = d.PlateWidth;
    const bool fits = PlateWidthRules(true, tee.b1, width);
    State.PlateWidthPrompts = prompts;
    return fits;
}

void TSelectProfilSectForm::BitBtnCheckClick() {
    platform::MessageBoxCommandScope scope;
    project::SelectProfData& d = *ProfData;
    // Rows of a model edited since they were made are never checked.
    FollowModelEdits();
    // Results of an earlier run never outlive a command that checks nothing.
    HideResults();
    if (!TabSheet_Part->TabVisible()) {
        platform::MessageBox(WithoutDesignForces("Расчет", d.RsuSource, ModelRowsStale()), "", kErrorBox);
        return;
    }
    if (Read_data() > 0) return;
    if (d.GradeBytes().empty() || d.ProfileMaterial.GradeKeyBytes().empty()) {
        platform::MessageBox("Установите материал", "Материал не установлен", kWarningBox);
        BitBtnMaterialClick();
    } else {
        d.ProfileMaterial = Materials.Current();
    }
    if (CheckBox_same_material->Checked() && d.PlateGradeBytes().empty()) {
        platform::MessageBox("Установите материал стенки/пластины ", "Материал не установлен", kWarningBox);
        BitBtnMaterial_plateClick();
    }
    if (!CommitTablesAndConfirmLoads()) return;
    Label_edge->clear();

    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated: {
            // The row the frame shows; without one there is nothing to check
            // (item -1 would ask for a selection).
            const int row = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
            if (row < 0) {
                RefuseWithoutSection();
                return;
            }
            SectChecking(row, 1);
            break;
        }
        case project::kSectionTube: {
            const TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame1;
            const int shape = ComboBox_Tube->ItemIndex();
            const gui::ComboBox* sizes[] = {f.ComboBox_h_b_square, f.ComboBox_h_b_rect, f.ComboBox_Cyl_D};
            const gui::ComboBox* walls[] = {f.ComboBox_t_square, f.ComboBox_t_rect, f.ComboBox_Cyl_t};
            if (shape < 0 || shape > 2) {
                RefuseWithoutSection();
                return;
            }
            const int size = sizes[shape]->ItemIndex();
            const int wall = walls[shape]->ItemIndex();
            // Only a wall of the chosen size names a tube of the catalogue.
            sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
            const int series = sectiondata::kSeriesSquareTube + shape;
            if (!(catalogue.TubesLoaded() && catalogue.TubeSeries == series))
                catalogue.SetProfil_Tube(series);
            if (size < 0 || wall < 0 || catalogue.FindTubeRowIndex(size, wall) < 0) {
                RefuseWithoutSection();
                return;
            }
            SectChecking(size, wall);
            break;
        }
        case project::kSectionWeldedI:
            // The section checked is the one the frame shows: its typed
            // plates and weld leg, or its box and no run.
            if (Sect_Param_WeldFrame1->Read_sect() > 0) return;
            d.kf = Sect_Param_WeldFrame1->kf;
            if (!CheckWeld()) return;
            SectChecking(0, 0);
            break;
        case project::kSectionComposed:
            if (!CheckWeld()) return;
            ReadComposedSeries();
            if (State.ShownItem < 0) {
                RefuseWithoutSection();
                return;
            }
            if (!UpperPlateFitsShownTee()) return;
            SectChecking(State.ShownItem, 1);
            break;
        default:
            return;
    }
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::BitBtnExecClick() {
    platform::MessageBoxCommandScope scope;
    project::SelectProfData& d = *ProfData;
    FollowModelEdits();
    HideResults();
    if (!TabSheet_Part->TabVisible()) {
        platform::MessageBox(WithoutDesignForces("Подбор", d.RsuSource, ModelRowsStale()), "", kErrorBox);
        return;
    }
    if (d.GradeBytes().empty()) {
        platform::MessageBox("Установите материал", "Материал не установлен", kWarningBox);
        BitBtnMaterialClick();
    }
    if (CheckBox_same_material->Checked() && d.PlateGradeBytes().empty()) {
        platform::MessageBox("Установите материал", "Материал стенки/пластины не установлен", kWarningBox);
        BitBtnMaterial_plateClick();
    }
    if (!CommitTablesAndConfirmLoads()) return;
    // A design or a selection with welds takes the weld values the window
    // shows, as a check does.
    if (d.SectionKind == project::kSectionWeldedI) {
        if (Sect_Param_WeldFrame1->ReadWeldLeg() > 0) return;
        d.kf = Sect_Param_WeldFrame1->kf;
    }
    if ((d.SectionKind == project::kSectionWeldedI || d.SectionKind == project::kSectionComposed) &&
        !CheckWeld())
        return;
    for (QLabel* l : {Label_mass, Label_mass_weld, Label_conditions, Label_edge}) l->clear();
    for (QLabel* l : {Label_edge_step, Label_edge_weld, Label_edge_param_weld}) l->setText(" ");
    TabSheet_KI->SetTabVisible(false);
    PageControl_Data->SetActivePage(TabSheet_Common);
    State.ReportAllowed = 0;
    SectChecking(-1, -1);
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::SectChecking(int item, int variant) {
    platform::MessageBoxCommandScope scope;
    project::SelectProfData& d = *ProfData;
    if (Read_data() > 0) return;
    // A family compiled in without rows offers no section to check or select.
    if (d.SectionKind == project::kSectionRolledI || d.SectionKind == project::kSectionPerforated ||
        d.SectionKind == project::kSectionComposed) {
        if (const std::optional<QString> missing = TSectSelectCom_ParamFrame::MissingSortament(d.Series)) {
            platform::MessageBox(gui::FromQ(*missing), " ", kErrorBox);
            return;
        }
    }
    if (checks::SizeLimitsApply(d) && d.LimitWidth == 0 && d.LimitHeight == 0) {
        platform::MessageBox("Необходимо задать ограничения на размеры профиля", " ", kErrorBox);
        return;
    }

    State.AllWithinLimits = 0;
    checks::CheckContext ctx{d,
                             State,
                             Materials,
                             WeldParam,
                             WeldSettings,
                             WeldedSection,
                             CurrentSection,
                             Utilisation,
                             ContinuousBeamWarningShown,
                             StrongSteelWarningShown,
                             ProfileSteelSuffix,
                             PlateSteelSuffix,
                             *this};
    std::int32_t best = -1;
    double mass = 0;
    int status = 0;
    ReadWeldedDesignOptions();
    try {
        status = checks::Executive(ctx, item, variant, best, mass);
    } catch (...) {
        DesignProgressBox.reset();
        platform::MessageBox("Executive:Программная ошибка", " ", kErrorBox);
        // The results of the run are incomplete: nothing to report on.
        HideResults();
        return;
    }
    DesignProgressBox.reset();
    // A cantilever loaded both at its tip and along its length is checked
    // with either load kind: the list shows the one that governed.
    if (ComboBox_G1_Load->ItemIndex() != d.G1_Load && d.G1_Load >= 0 && d.G1_Load < ComboBox_G1_Load->Count())
        ComboBox_G1_Load->SetItemIndex(d.G1_Load);
    // A cantilever whose check 8 a moment at its free end decided: the list
    // has no item for it, the log names it.
    if (ReportableStatus(status) && d.SupportScheme == 1 &&
        checks::GlobalConditionRecord().lateral_torsional.RuleKind == checks::PhiBResult::kEndMoment)
        common::LogInfo(
            "Устойчивость консоли по изгибно-крутильной форме (проверка 8) определил момент на свободном "
            "конце: момент РСУ больше произведения поперечной силы на длину консоли, φb принят по упругому "
            "критическому моменту постоянного момента (lef = 2·l)");
    ShowRunResult(status, item < 0, best, mass);
}

void TSelectProfilSectForm::ShowRunResult(int status, bool selection, int best, double mass) {
    project::SelectProfData& d = *ProfData;
    const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
    Label_add_conditions->clear();
    Label_add_conditions_c->clear();
    State.ReportRefusal.clear();
    const std::string steel = sectiondata::SteelName(cr.SteelGrade());

    // Outcomes that have no results to show: the engine's box, or ours for a
    // run that was cut short, has said why. Earlier results are taken away
    // so that nothing reads as a pass.
    if (!ReportableStatus(status)) {
        if (status == checks::kStatusAborted)
            platform::MessageBox(
                "Проверка сечения прервана. Сечение не может считаться удовлетворяющим условиям прочности и "
                "устойчивости.",
                " ", kErrorBox);
        HideResults();
        return;
    }

    if (!selection && status > checks::kStatusFailed) {
        // A thickness outside the steel's ranges in a check: the section with
        // the reason, no result pages.
        const bool below = status == checks::kStatusThicknessBelow;
        const std::string text = "Толщина профиля " + Fixed(cr.governing_thickness, 1) +
                                 (below ? " мм меньше нижней границы " : " мм превышает верхнюю границу ") +
                                 Fixed(below ? cr.range_from : cr.range_to, 0) + " мм для стали " + steel;
        // The section first: showing it lays its pages out anew.
        Show_prof(best);
        switch (d.SectionKind) {
            case project::kSectionComposed:
                Label_mass_c->setText(gui::ToQ(text));
                PageControl_Data->SetActivePage(TabSheet_sect_comp);
                break;
            case project::kSectionWeldedI:
                Label_mass_weld->setText(gui::ToQ(text));
                PageControl_Data->SetActivePage(TabSheet_Weld);
                break;
            default:
                Label_add_conditions->setText(gui::ToQ(text));
                PageControl_Data->SetActivePage(TabSheet_sect_prof);
                break;
        }
        State.ReportAllowed = 1;
        State.ReportRefusal = "Отчет не выводится: проверки сечения не выполнены. " + text;
        return;
    }

    // A welded design whose section fails: what it found and what to
    // change, in place of the words of a catalogue selection. The box comes
    // once the section it speaks of is shown.
    const bool weldedDesign = selection && d.SectionKind == project::kSectionWeldedI;
    std::string failed;
    if (status != checks::kStatusPassed)
        failed =
            weldedDesign
                ? FailedDesignText(
                      d, Utilisation, cr, WeldedDesignOptionsOfCommand.draft, WeldSettings.OwnLimits != 0,
                      checks::WeldLegsConfinePlates(
                          WeldSettings,
                          checks::CompleteGradeKey(Materials.Current().GradeKeyBytes(), ProfileSteelSuffix),
                          d.kf, Utilisation, WeldedSection))
                : "При заданных условиях не все условия прочности и устойчивости удовлетворяются";

    // The section.
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionTube:
            Show_prof(best);
            TabSheet_sect_prof->SetTabVisible(true);
            PageControl_Data->SetActivePage(TabSheet_sect_prof);
            break;
        case project::kSectionWeldedI:
            Show_prof(best);
            break;
        case project::kSectionPerforated:
            Show_prof(best);
            CheckBox_Show_size->SetChecked(true);
            Show_prof_perfor(best, true, d.PerforAlfa, d.PerforK);
            TabSheet_sect_prof->SetTabVisible(true);
            PageControl_Data->SetActivePage(TabSheet_sect_prof);
            break;
        case project::kSectionComposed:
            // A selection may have changed the plate.
            Edit_thick_comp->SetText(NumberText(d.PlateThickness));
            Edit_width_comp->SetText(NumberText(d.PlateWidth));
            Edit_kf_comp->SetText(NumberText(d.kf));
            if (Hooks.SectSelectCom_ParamFrame2Button_ApplyClick0)
                Hooks.SectSelectCom_ParamFrame2Button_ApplyClick0();
            Show_prof(best);
            TabSheet_sect_comp->SetTabVisible(true);
            PageControl_Data->SetActivePage(TabSheet_sect_comp);
            break;
        default:
            break;
    }
    if (!failed.empty()) platform::MessageBox(failed, " ", kErrorBox);
    BitBtnCheck->setEnabled(true);
    TabSheet_KI->SetTabVisible(true);
    Sect_Param_WeldFrame1->setVisible(true);

    const QString massText = "Масса профиля " + ResultText(common::RoundTo(mass, 1), 1);
    for (QLabel* l : {Label_mass_c, Label_mass, Label_mass_weld}) l->setText(massText);
    const std::string note = State.ThicknessRangeHit != 0
                                 ? "Возможно, из-за ограничения на толщиу проката для выбранного материала."
                                 : "";
    for (QLabel* l : {Label_edge, Label_edge_step, Label_edge_param, Label_edge_weld, Label_edge_param_weld})
        l->setText(" ");

    // Stiffeners: the smallest step of the three designs, their largest
    // width and thickness rounded up to the sheet assortment.
    if (d.EdgeArrangement >= 0) {
        double a = 1e30, b = 0, t = 0;
        for (const checks::StiffenerGroup& g : cr.stiffener_groups) {
            a = std::min(a, g.step);
            b = std::max(b, g.width);
            t = std::max(t, g.thickness);
        }
        b = sectiondata::RoundToPlateThickness(b, sectiondata::kPlateListFull);
        t = sectiondata::RoundToPlateThickness(t, RadioGroup_sort->ItemIndex());
        const std::string prefix = RadioGroup_1_or_2->ItemIndex() == 1 ? "Парные симметричные ребра с шагом "
                                                                       : "Односторонние ребра с шагом ";
        if (a < 1e6) {
            const QString step = gui::ToQ(prefix) + ResultText(a, 1) + " мм";
            Label_edge_step->setText(step);
            Label_edge_weld->setText(step);
            const QString param = "Ширина выступающей части " + ResultText(b, 1) + " мм; " + "толщина " +
                                  ResultText(t, 1) + " мм.";
            Label_edge_param->setText(param);
            Label_edge_param_weld->setText(param);
        } else {
            Label_edge_step->setText("Ребра не требуются");
            Label_edge_weld->setText("Ребра не требуются");
        }
    }

    QString conditions;
    // Only limits that bound the selection are named (a tube project may
    // hold limits the window disables for tubes).
    const bool limits = checks::SizeLimitsApply(d);
    if (State.AllWithinLimits == 1 && status == checks::kStatusPassed) {
        conditions = limits ? "При заданных ограничениях на размеры сечения условия прочности и устойчивости "
                              "удовлетворяются"
                            : "Условия прочности и устойчивости удовлетворяются";
    } else if (selection) {
        conditions = (limits ? QString("При заданных ограничениях на размеры сечения условия прочности и "
                                       "устойчивости не удовлетворяются. ")
                             : QString("Условия прочности и устойчивости не удовлетворяются. ")) +
                     gui::ToQ(note);
        const QString shown =
            !weldedDesign ? QString("Показаны КИ для последнего проверенного профиля сортамента. ")
            : WeldedDesignOptionsOfCommand.draft
                ? QString("Показаны КИ исходного варианта сечения. ")
                : QString(
                      "Подбор не нашел сечения, удовлетворяющего всем проверкам: показаны КИ "
                      "сечения, наименее не удовлетворяющего им. ");
        Label_add_conditions->setText(shown);
        Label_add_conditions_c->setText(shown);
    } else {
        conditions = "Условия прочности и устойчивости не удовлетворяются";
    }
    if (selection && State.SkippedNotBending > 0) {
        // Candidates the beam model's rows do not fit as a bending element
        // (the deeper sections, whose m_ef falls to 20 or below) were passed
        // over.
        const QString skipped =
            "Сечения, для которых РСУ из расчета балки не соответствуют изгибаемому элементу (m_ef <= 20), "
            "пропущены (" +
            QString::number(State.SkippedNotBending) +
            "). Чтобы проверить их на эти РСУ, переключите опцию на панели \"Расчетные сочетания усилий\" "
            "и задайте расчетные длины.";
        for (QLabel* l : {Label_add_conditions, Label_add_conditions_c})
            l->setText(l->text().trimmed().isEmpty() ? skipped : l->text() + " " + skipped);
    }
    Label_conditions->setText(conditions);
    Label_conditions_c->setText(conditions);
    State.ReportAllowed = 1;
    // The design-force table shows the rows as the run checked them.
    ShowRowsAsChecked(cr.model_mass_ratio);
}
