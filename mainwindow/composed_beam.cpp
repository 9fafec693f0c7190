// The composed beam: a rolled tee or I-beam with a steel plate welded to it.
// The kind of composed beam, the series and sections of the second section
// frame, the rules that keep the plate width in step with the flange of the
// rolled part, "Применить" and the properties of the composed section.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "loads/balka_load_frame.h"
#include "mainwindow/input_text.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/catalogue_data.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/standart_profil.h"

namespace {

constexpr int kQuestionBox = platform::kMbYesNo | platform::kMbIconQuestion;
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kGradeListRolled = 0;

// The field name of the plate width in the parser's boxes.
constexpr const char* kPlateWidthField = "Ширина пластины, мм";

QString NumberText(double x) {
    return gui::ToQ(mainwindow::FloatToText(x));
}

bool IsTeeKind(int composedKind) {
    return composedKind == 0 || composedKind == 1;
}

// A series group of the frame with no item chosen yet (only the first
// I-beam group has one at start) takes the project's series item, quietly:
// the series the project records is then the one the frame shows.
void ChooseSeriesIfNone(gui::RadioGroup* group, int item) {
    if (group->ItemIndex() >= 0 || group->Count() == 0) return;
    group->SetItemIndexQuietly(std::clamp(item, 0, group->Count() - 1));
}

// The tee family the frame opens on: ГОСТ Р 57837 for the base 35, the ТУ
// family for 41 (as the user chose it, whether or not the catalogue lists
// its beams), and for a base not chosen yet (New leaves 0) the ТУ family
// unless the catalogue lists no ТУ beams to cut tees from.
bool OpensOnGostTees(int tavrBase) {
    if (tavrBase == sectiondata::kSeriesTeeFirst) return true;
    if (tavrBase == sectiondata::kSeriesTeeTuFirst) return false;
    return sectiondata::catalogue::RolledSeriesRows(sectiondata::kSeriesTuU).empty();
}

// Refusals of an upper plate on a tee too narrow for it, counted so that a
// choice of the composed kind can tell that it was refused.
int upperPlateRefusals = 0;

// A plate above, on the flange of the tee: recommended 204 mm narrower than
// the flange, at most 160 mm narrower (rounded down to 10 mm, so that the
// greatest width keeps the margin itself), and the tee is too narrow when
// the recommended width, rounded up to 10 mm, stays below 50 mm.
constexpr double kUpperPlateRecommendedMargin = 204;
constexpr double kUpperPlateLeastMargin = 160;
constexpr double kUpperPlateLeastRecommended = 50;

double UpperPlateRecommended(double b) {
    return common::RoundUpToStep(b - kUpperPlateRecommendedMargin, 10);
}

double UpperPlateGreatest(double b) {
    return common::RoundDownToStep(b - kUpperPlateLeastMargin, 10);
}

// Whether the flange b is wide enough for an upper plate whatever its width:
// the recommended width reaches 50 mm, i.e. b is wider than 244 mm.
bool TakesAnUpperPlate(double b) {
    return UpperPlateRecommended(b) >= kUpperPlateLeastRecommended;
}

// The flange every wider one takes an upper plate: 50 - 10 + 204 = 244 mm.
constexpr double kUpperPlateFlangeAbove = kUpperPlateLeastRecommended - 10 + kUpperPlateRecommendedMargin;

// An upper plate of width w fits a tee of flange b unless the recommended
// width b - 204 lies more than 10 mm from w and the flange takes no upper
// plate.
bool UpperPlateFits(double b, double w) {
    return std::fabs(w - (b - kUpperPlateRecommendedMargin)) <= 10 || TakesAnUpperPlate(b);
}

// The row of the loaded tee series nearest to `row` (by place in the list,
// the following row first at equal distance) whose flange takes an upper
// plate; -1 when none does.
int NearestTeeForUpperPlate(const sectiondata::TStandartProfil& catalogue, int row) {
    for (int step = 1; step < catalogue.Count; ++step)
        for (int candidate : {row + step, row - step}) {
            const double* r = catalogue.GetRow(candidate);
            if (r != nullptr && TakesAnUpperPlate(r[sectiondata::kColB])) return candidate;
        }
    return -1;
}

// The plate width as typed, read without a box (the pick that follows
// reads it again and names a refused text); none for a text that is no
// number within the field's range.
std::optional<double> TypedPlateWidth(const QString& text) {
    std::string typed = gui::FromQ(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    int error = 0;
    const double width = common::EvaluateExpression(typed, &error);
    if (error != 0 || !std::isfinite(width) || width < project::kPlateWidthRange.min ||
        width > project::kPlateWidthRange.max)
        return std::nullopt;
    return width;
}

// A tee chosen under a plate below that is too narrow for a plate above:
// the nearest row of its series whose flange takes an upper plate becomes
// the chosen tee (the list, the pictures, the grid and the check follow
// it), the typed plate wider than the new tee's greatest width is brought
// down to it, and one log line says which rule moved the tee and what the
// plate became. A width that is no number or a series without such a row
// leaves the tee and the plate, for the pick to refuse.
void MoveToATeeForUpperPlate(sectiondata::SectionRecord* s, gui::Edit* widthEdit) {
    if (s == nullptr || !s->IsFilled() || !sectiondata::TStandartProfil::IsTeeSeries(s->group)) return;
    const std::optional<double> typed = TypedPlateWidth(widthEdit->Text());
    if (!typed || UpperPlateFits(s->b1, *typed)) return;
    const double width = *typed;
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(s->group);
    if (!catalogue.RolledLoaded()) return;
    const int row = NearestTeeForUpperPlate(catalogue, s->index);
    if (row < 0) return;
    const double b = catalogue.GetRow(row)[sectiondata::kColB];
    const auto mm = [](double v) { return mainwindow::FloatToText(v) + " мм"; };
    std::string line = "Ширина полки тавра " + catalogue.Name(s->index) + " (" + mm(s->b1) +
                       ") недостаточна для того, чтобы ширина верхней пластины была больше " +
                       mm(kUpperPlateLeastRecommended) + " (нужна полка шире " + mm(kUpperPlateFlangeAbove) +
                       "): выбран ближайший подходящий тавр " + catalogue.Name(row) + " (ширина полки " +
                       mm(b) + ")";
    // The limit of the plate-width rules: a plate more than b - 160 wide
    // takes the greatest width.
    const double greatest = UpperPlateGreatest(b);
    if (width > b - kUpperPlateLeastMargin) {
        line += "; ширина пластины " + mm(width) + " больше наибольшей для него " + mm(greatest) +
                " и уменьшена до " + mm(greatest);
        widthEdit->SetText(NumberText(greatest));
    }
    common::LogInfo(line);
    s->index = row;
    s->b1 = b;
}

// Restores the flag when the command ends, however it ends.
class PromptsOn {
  public:
    explicit PromptsOn(std::int32_t& flag) : flag_(flag) { flag_ = 1; }
    ~PromptsOn() { flag_ = 0; }
    PromptsOn(const PromptsOn&) = delete;
    PromptsOn& operator=(const PromptsOn&) = delete;

  private:
    std::int32_t& flag_;
};

}  // namespace

void TSelectProfilSectForm::BindComposedHandlers() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    RadioButton_ComposedBeam->OnClick = [this] { RadioButton_ComposedBeamClick(); };
    ComboBox_ComposedBeam->OnChange = [this] { ComboBox_ComposedBeamChange(); };
    f.RadioGroupGOST57837->OnClick = [this] { SectSelectCom_ParamFrame2RadioGroupGOST57837Click(); };
    f.RadioGroup_TU->OnClick = [this] { SectSelectCom_ParamFrame2RadioGroup_TUClick(); };
    f.RadioGroup_Tavr_GOST->OnClick = [this] { SectSelectCom_ParamFrame2RadioGroup_Tavr_GOSTClick(); };
    f.RadioGroup_Tavr_TU->OnClick = [this] { SectSelectCom_ParamFrame2RadioGroup_Tavr_TUClick(); };
    f.PageControl_StandDvut->OnChange = [this] { SectSelectCom_ParamFrame2PageControl_StandDvutChange(); };
    f.PageControl_Tavr->OnChange = [this] { SectSelectCom_ParamFrame2PageControl_TavrChange(); };
    f.ComboBox_profil->OnChange = [this] { SectSelectCom_ParamFrame2ComboBox_profilChange(); };
    f.ComboBox_Tavr->OnChange = [this] { SectSelectCom_ParamFrame2ComboBox_TavrChange(); };
    BitBtn_CompApply->OnClick = [this] { BitBtn_CompApplyClick(); };
    // The lists of the invisible panel are never shown: their handlers are
    // not bound.
    Hooks.SectSelectCom_ParamFrame2Button_ApplyClick0 = [this] {
        SectSelectCom_ParamFrame2Button_ApplyClick0();
    };
}

// --- Choosing the composed kind of section ---------------------------------------

void TSelectProfilSectForm::RadioButton_ComposedBeamClick() {
    if (!RadioButton_ComposedBeam->Checked()) return;
    project::SelectProfData& d = *ProfData;
    const bool filling = WindowReady == 0;

    Label_step_prim->setVisible(true);
    TabSheet_Weld->SetTabVisible(false);
    TabSheetPerfor->SetTabVisible(false);
    TabSheet_sect_prof->SetTabVisible(true);
    HideResults();
    CheckBoxAddLimit->setVisible(true);
    CheckBoxAddLimit->setEnabled(true);
    // A project being filled keeps its stored size limits.
    if (!filling) CheckBoxAddLimit->SetChecked(false);
    RadioGroup_1_or_2->setVisible(false);
    RadioGroup_Loads->setVisible(true);
    SpeedButton_WeldParam->setVisible(true);
    PageControl_Dvutavr->setVisible(false);
    ComboBox_Tube->setVisible(false);
    ComboBox_ComposedBeam->setVisible(true);

    d.SectionKind = project::kSectionComposed;
    ComboBox_ComposedBeamChange();
    BalkaLoadFrame1->ConfigForm_profil(project::kSectionComposed);

    Label_add_conditions->setText(" ");
    ShowSteelOfKind(kGradeListRolled);

    // The separate plate steel stored with the project stays: the box shows
    // it and its handler shows or hides the plate's steel page (once).
    CheckBox_same_material->setVisible(false);
    CheckBox_same_material->setText("Материал профиля и пластины различный");
    const bool separate = d.SeparatePlateMaterial != 0;
    if (CheckBox_same_material->Checked() != separate)
        CheckBox_same_material->SetChecked(separate);
    else
        CheckBox_same_materialClick();

    ComboBox_TypeElemChange();
    Config_RSU(0);
    State.LoadsEdited = 0;
    Show_prof(0);
    Draw_prof_ax(State.ShownItem);
    State.ProjectModified = 1;
    if (Hooks.RadioGroup_Loads_Fill) Hooks.RadioGroup_Loads_Fill(1);
    PageControl_Data->SetActivePage(TabSheet_Common);
}

void TSelectProfilSectForm::ComboBox_ComposedBeamChange() {
    project::SelectProfData& d = *ProfData;
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    const int item = ComboBox_ComposedBeam->ItemIndex();
    if (item < 0 || item > 2) return;
    const int previous = d.ComposedKind;
    const int refusals = upperPlateRefusals;
    const bool tee = IsTeeKind(item);
    if (item == 1 && previous != 1) MoveToATeeForUpperPlate(FrameLink.Section, Edit_width_comp);
    d.ComposedKind = item;
    f.ComposedKind = item;
    FillWeldList();  // the welds of this kind
    FrameLink.SectionType =
        tee ? TSectSelectCom_ParamFrame::kTypeTee : TSectSelectCom_ParamFrame::kTypeISection;
    f.TabSheet_TavrStandart->SetTabVisible(tee);
    f.TabSheet_Standart->SetTabVisible(!tee);
    f.PageControl2->SetActivePage(tee ? f.TabSheet_TavrStandart : f.TabSheet_Standart);
    // The record may still hold a section of the other family (a tee when
    // I-beams are chosen, or back): there is nothing in this family to be
    // near, and the frame's nearest-row search would take it for one of its
    // own and refuse it with a program-error box.
    sectiondata::SectionRecord* shown = FrameLink.Section;
    if (shown != nullptr && shown->group >= 0 &&
        sectiondata::TStandartProfil::IsTeeSeries(shown->group) != tee)
        shown->filled = 0;
    ChooseSeriesIfNone(tee ? f.RadioGroup_Tavr_GOST : f.RadioGroupGOST57837, d.SeriesItem);
    ChooseSeriesIfNone(tee ? f.RadioGroup_Tavr_TU : f.RadioGroup_TU, d.SeriesItem);
    if (tee) {
        f.PageControl_Tavr->SetActivePage(OpensOnGostTees(d.TavrBase) ? f.TabSheet_Tavr_GOST
                                                                      : f.TabSheet_Tavr_TU);
        SectSelectCom_ParamFrame2PageControl_TavrChange();
        d.Series = d.SeriesItem + d.TavrBase;
    } else {
        f.PageControl_StandDvut->SetActivePage(d.DvutavrBase == sectiondata::kSeriesB ? f.TabSheet_GOST57837
                                                                                      : f.TabSheet_TU);
        SectSelectCom_ParamFrame2PageControl_StandDvutChange();
        d.Series = d.SeriesItem + d.DvutavrBase;
    }
    // The section shown, drawn and checked is the one the list keeps (the
    // tee or I-beam chosen before, when the family has it).
    Show_prof(std::max((tee ? f.ComboBox_Tavr : f.ComboBox_profil)->ItemIndex(), 0));
    State.ProjectModified = 1;
    // For a composed beam this only reads the angle and the ratio.
    if (!tee) Edit_alfaEnter();
    // The tee refused the upper plate: the kind chosen before stays chosen
    // and drawn.
    if (upperPlateRefusals != refusals && previous != item && previous >= 0 && previous <= 2) {
        ComboBox_ComposedBeam->SetItemIndex(previous);
        ComboBox_ComposedBeamChange();
    }
}

// --- Series, families and sections of the second frame ---------------------------------

void TSelectProfilSectForm::SectSelectCom_ParamFrame2RadioGroupGOST57837Click() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.RadioGroupGOST57837Click();
    ComboBox_Dvutavr_comp->SetItemIndex(f.RadioGroupGOST57837->ItemIndex());
    SectSelectCom_ParamFrame2ComboBox_profilChange();
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2RadioGroup_TUClick() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.RadioGroup_TUClick();
    ComboBox_Dvutavr_comp->SetItemIndex(f.RadioGroup_TU->ItemIndex());
    SectSelectCom_ParamFrame2ComboBox_profilChange();
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2RadioGroup_Tavr_GOSTClick() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.RadioGroup_Tavr_GOSTClick();
    const int item = f.RadioGroup_Tavr_GOST->ItemIndex();
    ComboBox_Tavr_comp->SetItemIndex(item);
    ProfData->SeriesItem = item;
    SectSelectCom_ParamFrame2ComboBox_TavrChange();
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2RadioGroup_Tavr_TUClick() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.RadioGroup_Tavr_TUClick();
    const int item = f.RadioGroup_Tavr_TU->ItemIndex();
    ComboBox_Tavr_comp->SetItemIndex(item);
    ProfData->SeriesItem = item;
    SectSelectCom_ParamFrame2ComboBox_TavrChange();
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2PageControl_StandDvutChange() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.PageControl_StandDvutChange();
    ProfData->DvutavrBase = f.DvutavrBase;
    if (f.PageControl_StandDvut->ActivePage() == f.TabSheet_GOST57837)
        SectSelectCom_ParamFrame2RadioGroupGOST57837Click();
    else
        SectSelectCom_ParamFrame2RadioGroup_TUClick();
    State.ShownItem = f.ComboBox_profil->ItemIndex();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2PageControl_TavrChange() {
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.PageControl_TavrChange();
    ProfData->TavrBase = f.TavrBase;
    if (f.PageControl_Tavr->ActivePage() == f.TabSheet_Tavr_GOST)
        SectSelectCom_ParamFrame2RadioGroup_Tavr_GOSTClick();
    else
        SectSelectCom_ParamFrame2RadioGroup_Tavr_TUClick();
    State.ShownItem = f.ComboBox_Tavr->ItemIndex();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2ComboBox_TavrChange() {
    ComposedSectionChosen(true);
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame2ComboBox_profilChange() {
    ComposedSectionChosen(false);
}

// A tee (or an I-beam) picked in the second frame's list.
void TSelectProfilSectForm::ComposedSectionChosen(bool tee) {
    project::SelectProfData& d = *ProfData;
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    for (QLabel* l : {Label_mass_c, Label_conditions_c, Label_add_conditions_c}) l->clear();
    TabSheet_KI->SetTabVisible(false);
    State.ReportAllowed = 0;

    const auto frameListChanged = [&f, tee] { tee ? f.ComboBox_TavrChange() : f.ComboBox_profilChange(); };
    frameListChanged();
    if (tee) {
        const bool gost = d.TavrBase == sectiondata::kSeriesTeeFirst;
        d.SeriesItem = (gost ? f.RadioGroup_Tavr_GOST : f.RadioGroup_Tavr_TU)->ItemIndex();
        d.Series = d.SeriesItem + d.TavrBase;
        State.ShownItem = f.ComboBox_Tavr->ItemIndex();
    } else {
        const bool gost = d.DvutavrBase != 0;
        d.SeriesItem = (gost ? f.RadioGroupGOST57837 : f.RadioGroup_TU)->ItemIndex();
        d.Series = d.SeriesItem + d.DvutavrBase;
        State.ShownItem = f.ComboBox_profil->ItemIndex();
    }

    double width = 0;
    if (project::ParseEntry(project::kPlateWidthRange, kPlateWidthField, gui::FromQ(Edit_width_comp->Text()),
                            &width) != 0)
        return;

    // The section shown is the one a later save stores with its kind; a
    // project being filled brings its own, which the frame shows next.
    const sectiondata::SectionRecord* section = FrameLink.Section;
    if (WindowReady != 0) {
        State.ShownSectionKind =
            tee ? TSectSelectCom_ParamFrame::kTypeTee : TSectSelectCom_ParamFrame::kTypeISection;
        if (section != nullptr && section != &State.ShownSection) State.ShownSection = *section;
    }

    if (section != nullptr && section->IsFilled()) {
        const bool upperPlate = tee && d.ComposedKind == 1;
        bool cancelled = false;
        if (!PlateWidthRules(upperPlate, section->b1, width, &cancelled)) return;
        // «Отмена»: the plate stays the section's.
        if (cancelled) {
            ShowStoredPlate();
            return;
        }
    }

    Draw_prof_ax(State.ShownItem);
    frameListChanged();
    Fill_param_comp();
}

// The plate width against the flange width b of the rolled part, in one
// question that names the recommended width and the limit. Questions are
// asked only while PlateWidthPrompts is 1; the width taken is written into
// its edit. False when the tee is too narrow for an upper plate.
bool TSelectProfilSectForm::PlateWidthRules(bool upperPlate, double b, double& w, bool* cancelled) {
    const bool prompts = State.PlateWidthPrompts == 1;
    if (cancelled != nullptr) *cancelled = false;
    const auto take = [&](double v) {
        Edit_width_comp->SetText(NumberText(v));
        w = v;
    };
    const auto mm = [](double v) { return mainwindow::FloatToText(v) + " мм"; };
    // A plate below: 200 mm wider than the flange, at least 160 mm wider.
    // A plate above: UpperPlateRecommended and UpperPlateGreatest.
    const double recommended = upperPlate ? UpperPlateRecommended(b) : common::RoundDownToStep(b + 200, 10);
    const double limit = upperPlate ? UpperPlateGreatest(b) : common::RoundUpToStep(b + 160, 10);
    const bool far = std::fabs(w - (upperPlate ? b - kUpperPlateRecommendedMargin : b + 200)) > 10;
    const bool breaks = upperPlate ? b - kUpperPlateLeastMargin < w : b + 160 > w;
    if (upperPlate && !UpperPlateFits(b, w)) {
        ++upperPlateRefusals;
        platform::MessageBox(
            "Ширина полки тавра недостаточна для того, чтобы ширина верхней пластины была больше 50 мм", "",
            kErrorBox);
        return false;
    }
    if (!prompts || (!far && !breaks)) return true;
    const char* const bound = upperPlate ? "наибольшая" : "наименьшая";
    if (!breaks) {
        const std::string text = "Рекомендуемая ширина пластины " + mm(recommended) + " (" + bound + " " +
                                 mm(limit) + "). Изменить?";
        if (platform::MessageBox(text, "", kQuestionBox) == platform::kIdYes) take(recommended);
        return true;
    }
    // The width breaks the limit: the recommended width, the limit itself,
    // or the width as typed.
    const std::string text = "Ширина пластины " + mm(w) +
                             (upperPlate ? " больше наибольшей " : " меньше наименьшей ") + mm(limit) +
                             ". Принять рекомендуемую " + mm(recommended) + " (Да) или " +
                             (upperPlate ? "наибольшую " : "наименьшую ") + mm(limit) + " (Нет)?";
    const int answer = platform::MessageBox(text, "", platform::kMbYesNoCancel | platform::kMbIconQuestion);
    if (answer == platform::kIdYes) take(recommended);
    if (answer == platform::kIdNo) take(limit);
    if (answer == platform::kIdCancel && cancelled != nullptr) *cancelled = true;
    return true;
}

void TSelectProfilSectForm::ShowStoredPlate() {
    const project::SelectProfData& d = *ProfData;
    Edit_thick_comp->SetText(NumberText(d.PlateThickness));
    Edit_width_comp->SetText(NumberText(d.PlateWidth));
    Edit_kf_comp->SetText(NumberText(d.kf));
}

// --- "Применить" and the second frame applied again ---------------------------------

void TSelectProfilSectForm::SectSelectCom_ParamFrame2Button_ApplyClick0() {
    const project::SelectProfData& d = *ProfData;
    const TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    if (f.TabSheet_Standart->TabVisible()) {
        if (d.DvutavrBase != 0)
            SectSelectCom_ParamFrame2RadioGroupGOST57837Click();
        else
            SectSelectCom_ParamFrame2RadioGroup_TUClick();
    } else if (d.TavrBase == sectiondata::kSeriesTeeFirst) {
        SectSelectCom_ParamFrame2RadioGroup_Tavr_GOSTClick();
    } else {
        SectSelectCom_ParamFrame2RadioGroup_Tavr_TUClick();
    }
}

void TSelectProfilSectForm::BitBtn_CompApplyClick() {
    // The plate width is settled with the user against the rolled part shown
    // before anything is applied: «Отмена» in its question leaves the
    // section, its results and the plate's fields as they were. The frame
    // is then applied again with the answer, asking nothing more.
    const project::SelectProfData& d = *ProfData;
    const sectiondata::SectionRecord* s = FrameLink.Section;
    const bool tee = IsTeeKind(d.ComposedKind);
    const std::optional<double> typed = TypedPlateWidth(Edit_width_comp->Text());
    if (s != nullptr && s->IsFilled() && s->group == d.Series &&
        sectiondata::TStandartProfil::IsTeeSeries(s->group) == tee && typed) {
        double width = *typed;
        bool cancelled = false;
        bool fits = false;
        {
            const PromptsOn prompts(State.PlateWidthPrompts);
            fits = PlateWidthRules(tee && d.ComposedKind == 1, s->b1, width, &cancelled);
        }
        if (cancelled) {
            ShowStoredPlate();
            return;
        }
        // A tee too narrow for its upper plate: the box has said so.
        if (!fits) return;
        SectSelectCom_ParamFrame2Button_ApplyClick0();
        return;
    }
    // A width that is no number, or a section not yet of this kind's
    // series: the frame applied with the questions on, the parser naming a
    // refused width.
    const PromptsOn prompts(State.PlateWidthPrompts);
    SectSelectCom_ParamFrame2Button_ApplyClick0();
}

// --- The lists of the invisible panel ----------------------------------------------------

void TSelectProfilSectForm::ComboBox_Dvutavr_compChange() {
    HiddenSeriesListChanged(ComboBox_Dvutavr_comp->ItemIndex(), SectSelectCom_ParamFrame2->ComboBox_profil,
                            sectiondata::kSeriesB);
}

void TSelectProfilSectForm::ComboBox_Tavr_compChange() {
    HiddenSeriesListChanged(ComboBox_Tavr_comp->ItemIndex(), SectSelectCom_ParamFrame2->ComboBox_Tavr,
                            sectiondata::kSeriesTeeFirst);
}

void TSelectProfilSectForm::HiddenSeriesListChanged(int item, const gui::ComboBox* frameList, int base) {
    project::SelectProfData& d = *ProfData;
    d.SeriesItem = item;
    Draw_prof_ax(frameList->ItemIndex());
    d.Series = d.SeriesItem + base;
    Show_prof(0);
    State.ProjectModified = 1;
    Edit_alfaEnter();
}

// --- Properties of the composed section ----------------------------------------------------

void TSelectProfilSectForm::Fill_param_comp() {
    const project::SelectProfData& d = *ProfData;
    gui::StringGrid& g = *StringGrid_Comp;
    const char* const captions[4] = {"A, см2", "Iy, см4", "iy, мм", "z0, мм"};
    for (int row = 0; row < 4; ++row) g.SetCell(0, row, captions[row]);

    // "Iy" of the grid is the second moment about the major axis (Ix of the
    // record); z0 the centroid from the top face (the plate's face for a
    // plate above).
    double values[4] = {NAN, NAN, NAN, NAN};
    const sectiondata::SectionRecord* s = FrameLink.Section;
    const int kind = d.ComposedKind;
    sectiondata::SectionProps p{};
    if (s != nullptr && s->IsFilled() && kind >= 0 && kind <= 2 &&
        sectiondata::AddPlateToSection(IsTeeKind(kind) ? sectiondata::kKindTee : sectiondata::kKindISection,
                                       *s, d.PlateWidth, d.PlateThickness, p,
                                       kind) == sectiondata::kPropsOk) {
        values[0] = common::RoundTo(p.A * 0.01, 1);
        values[1] = common::RoundTo(p.Ix * 0.0001, 0);
        values[2] = common::RoundTo(std::sqrt(p.Ix / p.A), 1);
        values[3] = common::RoundTo(p.y0, 1);
    }
    // A refused section or a value that is no number leaves no values of
    // another section behind.
    bool finite = true;
    for (double v : values) finite = finite && std::isfinite(v);
    for (int row = 0; row < 4; ++row) g.SetCell(1, row, finite ? NumberText(values[row]) : QString());
}

// --- The plate of the scheme --------------------------------------------------------------

bool TSelectProfilSectForm::TakeSchemePlateInputs() {
    project::SelectProfData& d = *ProfData;
    if (d.SectionKind != project::kSectionComposed) return true;
    // A report draws the plate as stored: its fields are not read.
    if (FixedSchemeInputs) return true;
    // Each value is stored as soon as it is read, so that a later refusal
    // keeps the earlier ones; a refused one keeps its old value.
    const auto read = [](const project::EntryRange& range, const QLabel* label, const gui::Edit* edit,
                         double& out) {
        double value = 0;
        if (common::ParseRange(gui::FromQ(label->text()), gui::FromQ(edit->Text()), range.min, range.max,
                               &value) != 0)
            return false;
        out = value;
        return true;
    };
    if (!read(project::kPlateThicknessRange, Label_thick_comp, Edit_thick_comp, d.PlateThickness))
        return false;
    if (!read(project::kPlateWidthRange, Label_width_comp, Edit_width_comp, d.PlateWidth)) return false;
    if (!read(project::kWeldLegRange, Label_kf_comp, Edit_kf_comp, d.kf)) return false;
    TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    f.PlateThickness = d.PlateThickness;
    f.PlateWidth = d.PlateWidth;
    f.kf = d.kf;
    Fill_param_comp();
    return true;
}
