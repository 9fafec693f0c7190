#include "loads/balka_load_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <string>
#include <vector>

#include "loads/load_texts.h"
#include "loads/model/bracing_step.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

bool TBalkaLoadFrame::PresetSetting = false;

namespace {

using loadsui::Number;

using loads::kRestrained;
// A step typed as the beam's length (a text of its digits) counts as equal.
constexpr double kLengthTolerance = 1e-6;  // m

// The place of the point loads as a sentence says it.
std::string PlaceWords(int place) {
    return place == loads::kPlaceUpperFlange   ? "к верхнему поясу"
           : place == loads::kPlaceLowerFlange ? "к нижнему поясу"
                                               : "ко всему сечению";
}

// "загружения № 2", "загружений № 2, 3" of the 0-based cases.
std::string CasesWords(const std::vector<int>& cases) {
    std::string out = cases.size() == 1 ? "загружения № " : "загружений № ";
    for (std::size_t i = 0; i < cases.size(); ++i) out += (i > 0 ? ", " : "") + std::to_string(cases[i] + 1);
    return out;
}

gui::Button* NewPreset(const QString& caption, const QString& hint) {
    auto* b = new gui::Button(caption);
    b->setToolTip(hint);
    b->setCheckable(true);
    return b;
}

}  // namespace

TBalkaLoadFrame::TBalkaLoadFrame(QWidget* parent) : LoadFrameCore(loads::ModelKind::Beam, parent) {
    // Supports page: the presets, the buttons and the number of spans.
    SpeedButtonConstrFix = NewPreset("Защемление", "Защемление");
    SpeedButtonConstrPin = NewPreset("Шарнир", "Закрепление по осям Y и Z");
    SpeedButtonConstrZ = NewPreset("Опора", "Закрепление по оси Y ");
    SpeedButtonFree = NewPreset("Свободно", "Нет закреплений");
    BitBtn_AddZ = new gui::Button("Добавить");
    BitBtn_AddZ->setToolTip("Добавить опору");
    BitBtn_ReplaceZ = new gui::Button("Заменить");
    BitBtn_ReplaceZ->setToolTip("Заменить опору");
    BitBtn_DeleteZ = new gui::Button("Удалить ");
    BitBtn_DeleteZ->setToolTip("Удалить опору");
    RadioGroup_SupCount =
        new gui::RadioGroup(" Количество пролетов балки  ", {"Не задано", "1", "2", "3", "4", "5"}, 0);
    RadioGroup_SupCount->SetColumns(3);
    auto* constr = static_cast<QVBoxLayout*>(TabSheet_Constr->layout());
    auto* presets = new QHBoxLayout;
    for (gui::Button* b : {SpeedButtonConstrFix, SpeedButtonConstrPin, SpeedButtonConstrZ, SpeedButtonFree})
        presets->addWidget(b);
    presets->addStretch();
    constr->addLayout(presets);
    auto* buttons = new QHBoxLayout;
    for (gui::Button* b : {BitBtn_AddZ, BitBtn_ReplaceZ, BitBtn_DeleteZ}) buttons->addWidget(b);
    buttons->addStretch();
    constr->addLayout(buttons);
    constr->addWidget(RadioGroup_SupCount);
    constr->addStretch();

    // Bracing page.
    Edit_muXY = new gui::LabeledEdit("Шаг раскрепления в пл XY Lef_XY*, м", "0");
    Edit_step_up = new gui::LabeledEdit("Шаг раскрепления верхнего пояса, м", "0");
    Edit_step_down = new gui::LabeledEdit("Шаг раскрепления нижнего пояса, м", "0");
    for (gui::LabeledEdit* e : {Edit_step_up, Edit_step_down}) e->setReadOnly(true);
    SpeedButtonAppStep = new gui::Button("Принять");
    SetGlyph(SpeedButtonAppStep, kGlyphToDo);
    Label_step_note = new QLabel("*При нулевом значении принимается равным длине балки");
    auto* bracing = new QGridLayout;
    int row = 0;
    for (gui::LabeledEdit* e : {Edit_muXY, Edit_step_up, Edit_step_down}) {
        e->setMaximumWidth(90);
        bracing->addWidget(e->EditLabel, row, 0);
        bracing->addWidget(e, row, 1);
        ++row;
    }
    bracing->addWidget(SpeedButtonAppStep, 0, 2);
    bracing->addWidget(Label_step_note, row, 0, 1, 3);
    auto* raskrep = static_cast<QVBoxLayout*>(TabSheet_Raskrep->layout());
    raskrep->addLayout(bracing);
    raskrep->addStretch();

    // Point loads page: under the fields, that their place is the model's.
    Label_point_place_note =
        new QLabel("Место приложения сосредоточенных нагрузок общее для всех загружений");
    Label_point_place_note->setWordWrap(true);
    auto* pointPage = static_cast<QGridLayout*>(TabSheet_Point->layout());
    const int noteRow = pointPage->rowCount() - 1;  // the stretch under the fields
    pointPage->setRowStretch(noteRow, 0);
    pointPage->addWidget(Label_point_place_note, noteRow, 0, 1, 2);
    pointPage->setRowStretch(noteRow + 1, 1);

    // The events that the main window takes over (it redraws the scheme
    // after the frame's handler), in one table.
    BitBtn_Add->OnClick = Routed("BitBtn_AddClick", [this] { BitBtn_AddClick(); });
    BitBtnDelete->OnClick = Routed("BitBtnDeleteClick", [this] { BitBtnDeleteClick(); });
    BitBtn_Replace->OnClick = Routed("BitBtn_ReplaceClick", [this] { BitBtn_ReplaceClick(); });
    BitBtn_AddZ->OnClick = Routed("BitBtn_AddZClick", [this] { BitBtn_AddClick(); });
    BitBtn_DeleteZ->OnClick = Routed("BitBtn_DeleteZClick", [this] { BitBtnDeleteClick(); });
    BitBtn_ReplaceZ->OnClick = Routed("BitBtn_ReplaceZClick", [this] { BitBtn_ReplaceClick(); });
    ComboBox_num_zagr->OnChange = Routed("ComboBox_num_zagrChange", [this] { ComboBox_num_zagrChange(); });
    ComboBox_type_zagr->OnChange = Routed("ComboBox_type_zagrChange", [this] { ComboBox_type_zagrChange(); });
    SpeedButton_Apply->OnClick = Routed("SpeedButton_ApplyClick", [this] { SpeedButton_ApplyClick(); });
    SpeedButtonTabl->OnClick = Routed("SpeedButtonTablClick", [this] { SpeedButtonTablClick(); });
    PageControl_Load->OnChange = Routed("PageControl_LoadChange", [this] { PageControl_LoadChange(); });
    RadioGroup_SupCount->OnClick = Routed("RadioGroup_SupCountClick", [this] { RadioGroup_SupCountClick(); });
    SpeedButtonAppStep->OnClick = Routed("SpeedButtonAppStepClick", [this] { SpeedButtonAppStepClick(); });
    // The design force combinations go to the main window's take-over.
    BitBtn_CreateRSU->OnClick = [this] {
        if (BitBtn_CreateRSUClick() && OnEnvelopeCreated) OnEnvelopeCreated();
    };

    // The frame's own commands that change the model: the main window runs
    // them as they are and follows the model with the rows made of it.
    SpeedButton_Add->OnClick = Routed("SpeedButton_AddClick", [this] { SpeedButton_AddClick(); });
    SpeedButtonDelete->OnClick = Routed("SpeedButtonDeleteClick", [this] { SpeedButtonDeleteClick(); });
    BitBtn_DeleteZagr->OnClick = Routed("BitBtn_DeleteZagrClick", [this] { BitBtn_DeleteZagrClick(); });
    // The place of the point loads is the model's.
    ComboBox_place->OnChange = Routed("ComboBox_placeChange", [this] { ComboBox_placeChange(); });
    // The frame's own events.
    SpeedButtonConstrFix->OnClick = [this] { SpeedButtonConstrFixClick(); };
    SpeedButtonConstrPin->OnClick = [this] { SpeedButtonConstrPinClick(); };
    SpeedButtonConstrZ->OnClick = [this] { SpeedButtonConstrZClick(); };
    SpeedButtonFree->OnClick = [this] { SpeedButtonFreeClick(); };
    for (gui::CheckBox* c : {CheckBox_Tx, CheckBox_Tz, CheckBox_Ry})
        c->OnClick = [this] { CheckBox_TxClick(); };

    ConfigForm_profil(0);
    Model.CurrentCase = -1;  // no model until the first reset
}

// --- Set-up ------------------------------------------------------------------------------

void TBalkaLoadFrame::InitBalka() {
    qPlace_ = loads::kPlaceWholeSection;
    ResetFrame();
    // The restraint steps of the model before are no steps of this one:
    // «Принять» would take them for the new beam.
    for (gui::LabeledEdit* e : {Edit_muXY, Edit_step_up, Edit_step_down}) e->SetText("0");
    SetGlyph(SpeedButtonAppStep, kGlyphToDo);
    // No number of spans is chosen and no support preset is down.
    RadioGroup_SupCount->SetItemIndexQuietly(0);
    for (gui::Button* b : {SpeedButtonConstrFix, SpeedButtonConstrPin, SpeedButtonConstrZ, SpeedButtonFree})
        b->setChecked(false);
}

void TBalkaLoadFrame::ConfigForm_profil(int kind) {
    SetQTableColumns();
    SectionKind = kind;
    // The table shows the case's q loads again, with the columns of the kind.
    LoadDataToGrid_param(kQLoads);
    // The places of the kind, with the one the user gave.
    ShowPlaceOfLoads();
}

void TBalkaLoadFrame::ShowPlaceOfLoads() {
    // A point load acts on the whole section or on a flange; a q load of a
    // welded or composed beam on the plates beside.
    const bool point = PageControl_Load->ActivePage() == TabSheet_Point;
    QStringList items = SectionKind == 2 || SectionKind == 4
                            ? QStringList{"Ко всему сечению, A", "Верхний пояс, U", "Нижний пояс, D",
                                          "Плита слева и справа, LR"}
                            : QStringList{"Ко всему сечению, A", "К верхнему поясу", "К нижнему поясу"};
    if (point) items = items.mid(0, loads::kPlaceLowerFlange + 1);
    if (ComboBox_place->Items() != items) ComboBox_place->SetItems(items);
    const int place = point ? Model.PointLoadPlace : qPlace_;
    ComboBox_place->SetItemIndex(place >= 0 && place < items.size() ? place : loads::kPlaceWholeSection);
    ComboBox_place->setEnabled(true);
    // The distance from the plate's edge matters for the plates only.
    Edit_dist->setVisible(!point && ComboBox_place->ItemIndex() > 2);
}

void TBalkaLoadFrame::FillBracingFields() {
    // Braced at the ends only: the step shows 0 as it was typed, the
    // flanges the length it stands for.
    const bool ends = Model.BracingAtEndsOnly;
    Edit_muXY->SetText(Number(Model.BracingStepXY));
    Edit_step_up->SetText(Number(ends ? Model.L : Model.BracingStepUpper));
    Edit_step_down->SetText(Number(ends ? Model.L : Model.BracingStepLower));
    SetGlyph(SpeedButtonAppStep, Model.BracingApplied() ? kGlyphApplied : kGlyphToDo);
    RadioGroup_SupCount->SetItemIndexQuietly(SpanCountOfSupports());
}

int TBalkaLoadFrame::SpanCountOfSupports() const {
    // The spans between supports that restrain TZ, the first at 0 and the
    // last at the end, every support of the model among them: the beam the
    // group's items make (its supports as they were made or edited since).
    const std::vector<loads::SupportRecord>& supports = Model.Supports;
    const int spans = static_cast<int>(supports.size()) - 1;
    if (spans < 1 || spans >= RadioGroup_SupCount->Count()) return 0;
    for (const loads::SupportRecord& s : supports)
        if (s.TZ != kRestrained) return 0;
    auto at = [](double x, double where) { return std::fabs(x - where) <= kLengthTolerance; };
    if (!at(supports.front().X, 0) || !at(supports.back().X, Model.L)) return 0;
    return spans;
}

void TBalkaLoadFrame::LengthApplied(bool changed) {
    if (!changed) return;
    // A step is a part of the length it was typed for: 3 m on a beam of 3 m
    // braces its ends only, on one of 6 m its middle as well. The new beam
    // has no bracing until «Принять» of its page, and the design forces are
    // refused until then.
    Model.BracingStepXY = Model.BracingStepUpper = Model.BracingStepLower = 0;
    Model.BracingAtEndsOnly = false;
    for (gui::LabeledEdit* e : {Edit_muXY, Edit_step_up, Edit_step_down}) e->SetText("0");
    SetGlyph(SpeedButtonAppStep, kGlyphToDo);
}

loads::CaseLoads& TBalkaLoadFrame::GetRegion(int& caseIndex) {
    return Model.GetRegion(Fields(), caseIndex);
}

// --- Editing ----------------------------------------------------------------------------

void TBalkaLoadFrame::ComboBox_placeChange() {
    const int place = ComboBox_place->ItemIndex();
    const bool point = PageControl_Load->ActivePage() == TabSheet_Point;
    if (point) {
        if (place >= loads::kPlaceWholeSection && place <= loads::kPlaceLowerFlange &&
            place != Model.PointLoadPlace && PointLoadsMayMove(place))
            Model.PointLoadPlace = place;
    } else if (place >= 0) {
        qPlace_ = place;
    }
    // The distance from the plate's edge matters for the plates only.
    Edit_dist->setVisible(!point && place > 2);
}

bool TBalkaLoadFrame::PointLoadsMayMove(int place) {
    // One place holds every point load of the model: the loads the user
    // placed in any case move with it, so they are named first.
    const std::vector<int> cases = Model.CasesWithPointLoads();
    if (cases.empty()) return true;
    const std::string named = CasesWords(cases);
    const std::string question =
        "Место приложения сосредоточенных нагрузок общее для всех загружений: "
        "сосредоточенные нагрузки " +
        named + " будут приложены не " + PlaceWords(Model.PointLoadPlace) + ", а " + PlaceWords(place) +
        ". Продолжить выполнение?";
    if (!Confirm(question)) {
        ShowPlaceOfLoads();  // the place the model keeps
        return false;
    }
    common::LogInfo("Сосредоточенные нагрузки " + named + " приложены " + PlaceWords(place) + ".");
    return true;
}

void TBalkaLoadFrame::ApplyPreset(gui::Button* preset, bool tx, bool tz, bool ry) {
    // One group: a button pressed raises the others; the one down is raised
    // by a second click.
    if (preset->isChecked())
        for (gui::Button* b :
             {SpeedButtonConstrFix, SpeedButtonConstrPin, SpeedButtonConstrZ, SpeedButtonFree})
            if (b != preset) b->setChecked(false);
    PresetSetting = true;
    CheckBox_Tx->SetChecked(tx);
    CheckBox_Tz->SetChecked(tz);
    CheckBox_Ry->SetChecked(ry);
    PresetSetting = false;
}

void TBalkaLoadFrame::SpeedButtonConstrFixClick() {
    ApplyPreset(SpeedButtonConstrFix, true, true, true);
}
void TBalkaLoadFrame::SpeedButtonConstrPinClick() {
    ApplyPreset(SpeedButtonConstrPin, true, true, false);
}
void TBalkaLoadFrame::SpeedButtonConstrZClick() {
    ApplyPreset(SpeedButtonConstrZ, false, true, false);
}
void TBalkaLoadFrame::SpeedButtonFreeClick() {
    ApplyPreset(SpeedButtonFree, false, false, false);
}

void TBalkaLoadFrame::CheckBox_TxClick() {
    if (PresetSetting) return;
    for (gui::Button* b : {SpeedButtonConstrFix, SpeedButtonConstrPin, SpeedButtonConstrZ, SpeedButtonFree})
        b->setChecked(false);
}

void TBalkaLoadFrame::SupportsChanged() {
    // The group shows the spans of the supports the model holds: none once
    // they are deleted (a new length drops them), so that picking the same
    // number again makes its supports (a click on the item shown runs
    // nothing).
    RadioGroup_SupCount->SetItemIndexQuietly(SpanCountOfSupports());
}

void TBalkaLoadFrame::RadioGroup_SupCountClick() {
    const int n = RadioGroup_SupCount->ItemIndex();
    const bool supports = !Model.Supports.empty();
    if (n <= 0) {
        if (supports && Confirm("Все закрепления будут удалены. Продолжить выполнение?"))
            DeleteSupp();
        else
            SupportsChanged();  // «Нет»: the supports stay, and so do their spans
        return;
    }
    if (supports &&
        !Confirm("При задании опор многопролетной балки все закрепления будут удалены. Продолжить "
                 "выполнение?")) {
        SupportsChanged();
        return;
    }
    DeleteSupp();
    // The supports go into the supports table whatever table was being edited.
    type_region = kSupports;
    ChangeRegion(kSupports);
    const double length = Model.L;
    auto add = [this](double x, bool tx, bool tz) {
        Edit_X0Constr->SetText(Number(x));
        CheckBox_Tx->SetChecked(tx);
        CheckBox_Tz->SetChecked(tz);
        CheckBox_Ry->SetChecked(false);
        BitBtn_AddClick();
    };
    add(0, true, true);
    for (int i = 1; i < n; ++i) add(common::RoundTo(i * length / n, 3), false, true);
    add(length, false, true);
    for (gui::CheckBox* c : {CheckBox_Tx, CheckBox_Tz, CheckBox_Ry}) c->SetChecked(false);
}

void TBalkaLoadFrame::SpeedButtonAppStepClick() {
    const std::string label = LabelOf(Edit_muXY);
    // A step refused leaves the bracing applied before, and its field shows
    // the step the model keeps.
    const auto refuse = [this](const std::string& text) {
        if (!text.empty()) platform::MessageBox(text, " ", platform::kMbOk | platform::kMbIconError);
        ShowBracingStep(Edit_muXY, Model.BracingStepXY);
    };
    double step = 0;
    // 0 braces the ends only.
    if (ParseBracingStep(label, gui::FromQ(Edit_muXY->Text()), &step) != 0) return refuse({});
    const std::string typed = "Значение поля \"" + label + "\" (" + gui::FromQ(Number(step)) + ") ";
    const std::string length = gui::FromQ(Number(Model.L));
    // The flange is restrained at the ends at least, so no step is longer
    // than the beam.
    if (Model.L > 0 && step > Model.L + loads::kStepOverLengthTolerance)
        return refuse(typed + "больше длины балки (" + length + " м). Шаг раскрепления не принят.");
    // The step is the beam's lef_XY, which the element table takes no
    // shorter than L/10: a shorter one would be refused by the run and the
    // check, naming a table that takes no entry on the model's road.
    if (step > 0 && Model.L > 0 && loads::BelowTenthOfLength(step * 1000, Model.L * 1000))
        return refuse(typed + "меньше L/10 балки длиной " + length +
                      " м: расчетная длина lef_XY не может быть менее L/10. Наименьший шаг раскрепления " +
                      gui::FromQ(Number(loads::LeastStepOfLength(Model.L))) +
                      " м. Шаг раскрепления не принят.");
    ShowBracingStep(Edit_muXY, step);
    if (step == 0) {
        // The ends only: the steps stay 0 and the length stands for them
        // where they are used, so that they follow the beam they brace. A
        // beam without a length has no ends yet: nothing is applied.
        Model.BracingStepXY = Model.BracingStepUpper = Model.BracingStepLower = 0;
        Model.BracingAtEndsOnly = Model.L > 0;
        Edit_step_up->SetText(Number(Model.L));
        Edit_step_down->SetText(Number(Model.L));
        SetGlyph(SpeedButtonAppStep, Model.BracingAtEndsOnly ? kGlyphApplied : kGlyphToDo);
        return;
    }
    Model.BracingStepXY = Model.BracingStepUpper = Model.BracingStepLower = step;
    Model.BracingAtEndsOnly = false;
    Edit_step_up->SetText(Number(step));
    Edit_step_down->SetText(Number(step));
    SetGlyph(SpeedButtonAppStep, kGlyphApplied);
}

// --- Design force combinations -----------------------------------------------------------

bool TBalkaLoadFrame::BitBtn_CreateRSUClick() {
    // One command: a box that the analysis would show again is shown once.
    platform::MessageBoxCommandScope scope;
    if (!Model.Working.Regions.empty() && Model.L > 0) Put_beam_data();
    // The envelope samples every case at the result points of case 1, as
    // the analysis command leaves it current.
    loads::LoadModel atCaseOne = Model;
    if (atCaseOne.CaseCount > 0) atCaseOne.CurrentCase = 0;
    const int status = loads::CreateBeamEnvelope(atCaseOne, Envelope);
    switch (status) {
        case loads::kEnvelopeCreated:
            BitBtn_CalculateClick();
            return true;
        case loads::kEnvelopeNoBracing:
            PageControl_BoundCond->SetActivePage(TabSheet_Raskrep);
            return false;
        case loads::kEnvelopeNoCombinations:
            BitBtn_CalculateClick();
            return false;
        case loads::kEnvelopeNoSupports:
            PageControl_BoundCond->SetActivePage(TabSheet_Constr);
            return false;
        default:
            return false;
    }
}
