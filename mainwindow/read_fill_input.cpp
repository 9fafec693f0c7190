// The whole input of the main window between its controls and the project
// data: reading with validation, filling back, and the weld data check.
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/gamma_ranges.h"
#include "mainwindow/input_text.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/weld_param_form.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/steels.h"

namespace {

using project::kMaxElements;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;

std::string LabelText(const QLabel* label) {
    return gui::FromQ(label->text());
}
std::string TextOf(const gui::Edit* edit) {
    return gui::FromQ(edit->Text());
}
std::string TextOf(const gui::ComboBox* combo) {
    return gui::FromQ(combo->Text());
}
QString NumberText(double x) {
    return gui::ToQ(mainwindow::FloatToText(x));
}

// The value a list item stands for ("1.1 " reads 1.1); nothing for a text
// that is no plain number.
std::optional<double> ItemValue(const QString& item) {
    return platform::ParsePlainNumber(gui::FromQ(item.trimmed()));
}

// The item of a list of numbers whose value is `value`, or -1.
int ItemOfValue(const gui::ComboBox* combo, double value) {
    const QStringList items = combo->Items();
    for (int i = 0; i < items.size(); ++i) {
        const std::optional<double> v = ItemValue(items[i]);
        if (v && *v == value) return i;
    }
    return -1;
}

// Shows a value in a list of numbers: its item when one stands for it,
// otherwise the value as the list's text.
void ShowValueInList(gui::ComboBox* combo, double value) {
    const int item = ItemOfValue(combo, value);
    if (item >= 0)
        combo->SetItemIndex(item);
    else
        combo->SetText(NumberText(value));
}

// Sets a radio group and runs its click handler once: through the change,
// or directly when the item stays.
void ChooseAndClick(gui::RadioGroup* group, int index) {
    const int before = group->ItemIndex();
    group->SetItemIndex(index);
    if (group->ItemIndex() == before && group->OnClick) group->OnClick();
}
void CheckAndClick(gui::CheckBox* box, bool checked) {
    const bool before = box->Checked();
    box->SetChecked(checked);
    if (box->Checked() == before && box->OnClick) box->OnClick();
}
void RunChange(const gui::ComboBox* combo) {
    if (combo->OnChange) combo->OnChange();
}

// The grade as shown: the Cyrillic С and К of the standards.
QString Utf8Grade(const std::string& cp1251) {
    return gui::ToQ(sectiondata::GradeName(cp1251));
}

// A stored item number of a list, one below the stored value for the lists
// counted from 1: any value a file may hold becomes -1 (no item) or an index
// that the list itself bounds, without overflowing.
int ItemFromOneBased(std::int32_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} - 1, -1, 1000));
}
// A stored item number kept as a real number (whole numbers only); nothing
// for a value that is no number.
std::optional<int> ItemFromReal(double value) {
    if (std::isnan(value)) return std::nullopt;
    return static_cast<int>(std::clamp(std::trunc(value), -1.0, 1000.0));
}

}  // namespace

void TSelectProfilSectForm::BindInputHandlers() {
    StringGrid_Length->OnSelectCell = [this](int col, int row, bool& canSelect) {
        canSelect = LengthCellChosen(col, row);
    };
    StringGrid_RSU->OnSelectCell = [this](int col, int row, bool&) { RsuCellChosen(col, row); };
    StringGrid_Length->OnEditCell = [this](int, int) { LengthCellEdited(); };
    StringGrid_RSU->OnEditCell = [this](int, int) { RsuCellEdited(); };
    RadioGroup_mu->OnClick = [this] { RadioGroup_muClick(); };
    BitBtn_AddElem->OnClick = [this] { BitBtn_AddElemClick(); };
    BitBtn_DelElem->OnClick = [this] { BitBtn_DelElemClick(); };
    BitBtn_ApplyLen->OnClick = [this] { BitBtn_ApplyLenClick(); };
    SpeedButtonPaste_Length->OnClick = [this] { SpeedButtonPaste_LengthClick(); };
    BitBtn_Add_RSU->OnClick = [this] { BitBtn_Add_RSUClick(); };
    BitBtn_Del_RSU->OnClick = [this] { BitBtn_Del_RSUClick(); };
    BitBtn_ApplyRSU->OnClick = [this] { BitBtn_ApplyRSUClick(); };
    SpeedButtonPaste_RSU->OnClick = [this] { SpeedButtonPaste_RSUClick(); };
    BitBtn_Draw->OnClick = [this] { BitBtn_DrawClick(); };
    BitBtnMaterial->OnClick = [this] { BitBtnMaterialClick(); };
    BitBtnMaterial_plate->OnClick = [this] { BitBtnMaterial_plateClick(); };
    CheckBox_same_material->OnClick = [this] { CheckBox_same_materialClick(); };
    SpeedButton_WeldParam->OnClick = [this] { SpeedButton_WeldParamClick(); };

    // The minimum weld leg looks the current material up by its grade key
    // with the suffix of its steel table.
    sectiondata::SetCurrentMaterialSource([this]() -> const sectiondata::MaterialRecord* {
        keyedMaterial_ = Materials.Current();
        keyedMaterial_.SetGradeKeyBytes(keyedMaterial_.GradeKeyBytes() + ProfileSteelSuffix);
        return &keyedMaterial_;
    });
}

void TSelectProfilSectForm::RedrawScheme() {
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::HideResults() {
    for (QLabel* l : {Label_mass, Label_mass_c, Label_mass_weld, Label_conditions, Label_conditions_c,
                      Label_add_conditions, Label_add_conditions_c})
        l->clear();
    TabSheet_KI->SetTabVisible(false);
    State.ReportAllowed = 0;
    // The design-force table shows the rows as given again.
    ShowRowsAsChecked(1);
}

void TSelectProfilSectForm::ReadComposedSeries() {
    project::SelectProfData& d = *ProfData;
    const TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
    if (d.ComposedKind == 0 || d.ComposedKind == 1) {
        d.SeriesItem = (d.TavrBase == 35 ? f.RadioGroup_Tavr_GOST : f.RadioGroup_Tavr_TU)->ItemIndex();
        d.Series = d.SeriesItem + d.TavrBase;
    } else {
        d.SeriesItem = (d.DvutavrBase == 0 ? f.RadioGroup_TU : f.RadioGroupGOST57837)->ItemIndex();
        d.Series = d.SeriesItem + d.DvutavrBase;
    }
}

int TSelectProfilSectForm::Read_data() {
    using common::ParseNonNegative;
    using common::ParsePositive;
    using common::ParseRange;
    using common::ParseRangeUpper;
    project::SelectProfData& d = *ProfData;

    // Every element needs its design forces.
    int withoutRows = 0;
    const int elements = std::clamp(d.ElementCount, 0, kMaxElements);
    for (int e = 0; e < elements; ++e) {
        if (d.RsuCount[static_cast<std::size_t>(e)] != 0) continue;
        platform::MessageBox("Не заданы РСУ на элементе " + std::to_string(e + 1), "", kErrorBox);
        ++withoutRows;
    }
    if (withoutRows > 0) {
        PageControl_Data->SetActivePage(TabSheet_Part);
        return withoutRows;
    }

    // "l/250" is the limit l/N with N = 250; the first item, by СП 20.13330, is 0.
    const int deltaItem = ComboBox_Delta_lim->ItemIndex();
    if (deltaItem == 0) {
        d.DeltaLimitN = 0;
    } else if (deltaItem > 0) {
        const std::optional<double> n =
            platform::ParsePlainNumber(gui::FromQ(ComboBox_Delta_lim->Text().mid(2)));
        d.DeltaLimitN = n.value_or(0);
    }

    // The building's span is checked as every number the window takes; the
    // project block has no place for it, so it is not kept.
    double buildingSpan = 0;
    if (project::ParseEntry(project::kBuildingSpanRange, LabelText(Label_span), TextOf(Edit_span),
                            &buildingSpan) != 0)
        return 1;
    if (project::ParseEntry(project::kCamberRange, LabelText(Label_strela), TextOf(Edit_strela), &d.Strela) !=
        0)
        return 1;
    // γn and γc are the factors of СП 16.13330 and ГОСТ 27751, not any
    // number: a typed γc of 10 would divide every factor by ten.
    if (ParseRange(LabelText(Label_gamma_n), TextOf(ComboBox_gamma_n), mainwindow::kGammaNMin,
                   mainwindow::kGammaNMax, &d.gamma_n) != 0)
        return 1;
    // The item follows the value read, whatever text stands for it.
    d.GammaNItem = std::max(ItemOfValue(ComboBox_gamma_n, d.gamma_n) - 1, 0);
    if (ParseRange(LabelText(Label_koeff_uslovij), TextOf(ComboBox_gamma_c), mainwindow::kGammaCMin,
                   mainwindow::kGammaCMax, &d.gamma_c) != 0)
        return 1;

    d.Gruppa = RadioGroup_gruppa->ItemIndex() + 1;
    d.ElementClass = static_cast<std::int16_t>(RadioGroup_class->ItemIndex() + 1);
    if (ComboBox_G1_Count->ItemIndex() < 0) ComboBox_G1_Count->SetItemIndex(0);
    d.G1_Count = ComboBox_G1_Count->ItemIndex();
    d.G1_Load = ComboBox_G1_Load->ItemIndex();
    d.SupportScheme = RadioGroup_Schema_constr->ItemIndex();
    d.EdgeArrangement = CheckBox_edge_choose->Checked() ? RadioGroup_1_or_2->ItemIndex() : -1;

    if (Edit1->Text().isEmpty() || Edit2->Text().isEmpty() || Edit_Tens->Text().isEmpty()) {
        platform::MessageBox("Не заданы коэффициенты предельной гибкости", "", kErrorBox);
        return 1;
    }
    if (ParseRange(LabelText(Label_Krn), TextOf(Edit_Krn), project::kKrnRange.min, project::kKrnRange.max,
                   &d.Krn) != 0)
        return 1;
    // Limit slenderness, СП 16.13330.2017 tables 32 and 33.
    for (const auto& [range, edit, value] : {std::tuple{&project::kFlexCompARange, Edit1, &d.FlexCompA},
                                             std::tuple{&project::kFlexCompBRange, Edit2, &d.FlexCompB},
                                             std::tuple{&project::kFlexTensRange, Edit_Tens, &d.FlexTens}})
        if (ParseRange(range->field, TextOf(edit), range->min, range->max, value) != 0) return 1;
    if (CheckBoxAddLimit->Checked()) {
        if (project::ParseEntry(project::kLimitWidthRange, LabelText(Label_width), TextOf(Edit_width),
                                &d.LimitWidth) != 0)
            return 1;
        if (project::ParseEntry(project::kLimitHeightRange, LabelText(Label_height), TextOf(Edit_height),
                                &d.LimitHeight) != 0)
            return 1;
    }
    d.SimpleBeam = CheckBox_razrez->Checked() ? 1 : 0;
    d.EdgeStepGiven = RadioGroup_CheckEdge->ItemIndex();

    // Without a given step the field holds the step to design with; with
    // "Шаг ребер задан" 0 is allowed as well.
    auto readEdgeStep = [this](double* step) {
        const std::string label = gui::FromQ(LabeledEdit_a->EditLabel->text());
        const std::string text = TextOf(LabeledEdit_a);
        const project::EntryRange& range = project::kEdgeStepRange;
        double value = 0;
        if (RadioGroup_CheckEdge->ItemIndex() == 1) {
            if (ParseNonNegative(label, text, &value) != 0) return 1;
            if (value == 0) {
                *step = 0;
                return 0;
            }
        }
        return ParseRange(label, text, range.min, range.max, step);
    };
    auto readRolledSeries = [this, &d] {
        const bool tu = PageControl_Dvutavr->ActivePage() == TabSheet_TU;
        d.SeriesItem = (tu ? ComboBox_Dvutavr_TU : ComboBox_Dvutavr)->ItemIndex();
        d.Series = d.SeriesItem + d.DvutavrBase;
    };
    switch (d.SectionKind) {
        case project::kSectionRolledI:
            readRolledSeries();
            if (readEdgeStep(&d.EdgeStep) != 0) return 1;
            break;
        case project::kSectionTube: {
            const int item = ComboBox_Tube->ItemIndex();
            if (item >= 0 && item <= 2) {
                d.Series = 8 + item;  // square, rectangular, round
                State.TubeShape = 2 + item;
            }
            break;
        }
        case project::kSectionWeldedI:
            d.SeriesItem = -1;
            d.Series = -1;
            if (readEdgeStep(&d.EdgeStep) != 0) return 1;
            break;
        case project::kSectionPerforated:
            readRolledSeries();
            if (readEdgeStep(&d.EdgeStep) != 0) return 1;
            if (project::ParseEntry(project::kPerforKRange, LabelText(Label_attit), TextOf(ComboBox_attit),
                                    &d.PerforK) != 0)
                return 1;
            if (ParseRange(LabelText(Label_alfa), TextOf(Edit_alfa), project::kPerforAlfaRange.min,
                           project::kPerforAlfaRange.max, &d.PerforAlfa) != 0)
                return 1;
            break;
        case project::kSectionComposed:
            ReadComposedSeries();
            if (project::ParseEntry(project::kPlateThicknessRange, LabelText(Label_thick_comp),
                                    TextOf(Edit_thick_comp), &d.PlateThickness) != 0)
                return 1;
            if (project::ParseEntry(project::kPlateWidthRange, LabelText(Label_width_comp),
                                    TextOf(Edit_width_comp), &d.PlateWidth) != 0)
                return 1;
            // The plate's welds need a leg: 0 is no entry here.
            if (ParseRange(LabelText(Label_kf_comp), TextOf(Edit_kf_comp), project::kWeldLegRange.min,
                           project::kWeldLegRange.max, &d.kf) != 0)
                return 1;
            if (readEdgeStep(&d.EdgeStep) != 0) return 1;
            break;
        default:
            break;
    }

    const sectiondata::MaterialRecord& material = Materials.Current();
    project::SetFieldText(d.Grade, material.GradeKeyBytes());
    d.gamma_m = material.gamma_m;

    if (d.SectionKind == project::kSectionWeldedI) {
        project::WeldedSectionSettings& w = WeldSettings;
        w.gamma_c = d.gamma_c;
        if (ParsePositive(gui::FromQ(LabeledEdit_lambda0->EditLabel->text()), TextOf(LabeledEdit_lambda0),
                          &w.lambda0) != 0)
            return 1;
        if (readEdgeStep(&w.EdgeStep) != 0) return 1;
        const std::string delta = LabelText(Label_delta);
        if (ParseRangeUpper(delta, TextOf(Edit_d_lambda), 2.5, &w.delta_lambda) != 0) return 1;
        if (Edit_d_w->Text().trimmed() == "*")
            w.delta_w = 0;
        else if (ParseRangeUpper(delta, TextOf(Edit_d_w), 2.0, &w.delta_w) != 0)
            return 1;
        if (ParseRangeUpper(delta, TextOf(Edit_d_f), 1.15, &w.delta_f) != 0) return 1;
        if (ParsePositive(LabelText(Label_h), TextOf(Edit_round_h), &w.RoundHeight) != 0) return 1;
        // Reported under the caption of the flange-width limit.
        if (ParsePositive(LabelText(Label_width), TextOf(Edit_round_width), &w.RoundWidth) != 0) return 1;
        w.PlateList = RadioGroup_sort->ItemIndex();
        const struct {
            const QLabel* label;
            const gui::Edit* edit;
            double* value;
        } limits[] = {
            {Label_min_tpol, Edit_min_tpol, &w.MinFlangeThickness},
            {Label_max_tpol, Edit_max_tpol, &w.MaxFlangeThickness},
            {Label_min_tsten, Edit_min_tsten, &w.MinWebThickness},
            {Label_max_tsten, Edit_max_tsten, &w.MaxWebThickness},
            {Label_min_bpol, Edit_min_bpol, &w.MinFlangeWidth},
            {Label_max_bpol, Edit_max_bpol, &w.MaxFlangeWidth},
            {Label_min_hsten, Edit_min_hsten, &w.MinWebHeight},
            {Label_max_hsten, Edit_max_hsten, &w.MaxWebHeight},
        };
        for (const auto& limit : limits)
            if (ParsePositive(LabelText(limit.label), TextOf(limit.edit), limit.value) != 0) return 1;
        w.OwnLimits = CheckBox_ind_minimax->Checked() ? 1 : 0;
    }
    return 0;
}

void TSelectProfilSectForm::Fill_field() {
    project::SelectProfData& d = *ProfData;

    ShowValueInList(ComboBox_gamma_n, d.gamma_n);
    ChooseAndClick(RadioGroup_Schema_constr, d.SupportScheme);
    ComboBox_G1_Count->SetItemIndex(d.G1_Count);
    RunChange(ComboBox_G1_Count);
    ComboBox_G1_Load->SetItemIndex(d.G1_Load);
    ShowValueInList(ComboBox_gamma_c, d.gamma_c);
    Edit_Krn->SetText(NumberText(d.Krn));
    RadioGroup_gruppa->SetItemIndex(ItemFromOneBased(d.Gruppa));
    RadioGroup_class->SetItemIndex(d.ElementClass - 1);

    // Lengths in m; in the mu mode the grid shows the factors mu.
    const int elements = std::clamp(d.ElementCount, 0, kMaxElements);
    if (StringGrid_Length->RowCount() < elements + 1) StringGrid_Length->SetRowCount(elements + 1);
    const bool mu = MuModeShown == 1;
    for (int i = 0; i < elements; ++i) {
        const std::size_t e = static_cast<std::size_t>(i);
        auto metres = [](double mm) { return gui::ToQ(common::FormatFixedTrimmed(mm / 1000, 7, 3)); };
        auto factor = [](double m) { return gui::ToQ(common::FormatFixedTrimmed(m, 7, 4)); };
        StringGrid_Length->SetCell(0, i + 1, QString::number(i + 1));
        StringGrid_Length->SetCell(1, i + 1, metres(d.L[e]));
        StringGrid_Length->SetCell(2, i + 1, mu ? factor(d.mu_XZ[e]) : metres(d.lef_XZ[e]));
        StringGrid_Length->SetCell(3, i + 1, mu ? factor(d.mu_XY[e]) : metres(d.lef_XY[e]));
        StringGrid_Length->SetCell(4, i + 1, metres(d.l_c[e]));
    }

    // The panels show the grades the project uses.
    if (Define_Material_VELTForm != nullptr)
        Define_Material_VELTForm->Set_Material_name(d.SectionKind, d.ProfileStandard,
                                                    Utf8Grade(d.GradeBytes()));
    Panel_mater->setText(Utf8Grade(d.GradeBytes()));
    Set_Label_steel();
    if (Define_Material_VELTForm != nullptr)
        Define_Material_VELTForm->Set_Material_name(2, d.PlateStandard, Utf8Grade(d.PlateGradeBytes()));
    Panel_mater_plate->setText(Utf8Grade(d.PlateGradeBytes()));
    Set_Label_steel_plate();

    CheckAndClick(CheckBoxAddLimit, d.SizeLimitsOn != 0);
    Edit_width->SetText(NumberText(d.LimitWidth));
    Edit_height->SetText(NumberText(d.LimitHeight));
    LabeledEdit_a->SetText(NumberText(std::max(d.EdgeStep, 0.0)));

    for (gui::TabSheet* page : {TabSheet_sect_comp, TabSheet_sect_prof, TabSheet_Weld, TabSheetPerfor})
        page->SetTabVisible(false);
    switch (d.SectionKind) {
        case project::kSectionRolledI:
            RadioButton_Dvutavr->SetChecked(true);
            ComboBox_Dvutavr->SetItemIndex(d.SeriesItem);
            TabSheet_sect_prof->SetTabVisible(true);
            break;
        case project::kSectionTube:
            TabSheet_sect_prof->SetTabVisible(true);
            if (d.Series >= 8 && d.Series <= 10) ComboBox_Tube->SetItemIndex(d.Series - 8);
            RadioButton_Tube->SetChecked(true);
            break;
        case project::kSectionWeldedI:
            WindowReady = 0;
            RadioButton_Weld->SetChecked(true);
            WindowReady = 1;
            TabSheet_Weld->SetTabVisible(true);
            break;
        case project::kSectionPerforated:
            RadioButtonPerfor->SetChecked(true);
            ComboBox_Dvutavr->SetItemIndex(d.SeriesItem);
            Edit_alfa->SetText(NumberText(d.PerforAlfa));
            ShowValueInList(ComboBox_attit, d.PerforK);
            TabSheet_sect_prof->SetTabVisible(true);
            TabSheetPerfor->SetTabVisible(true);
            break;
        case project::kSectionComposed:
            ComboBox_ComposedBeam->SetItemIndex(d.ComposedKind);
            if (d.ComposedKind == 2)
                ComboBox_Dvutavr_comp->SetItemIndex(d.SeriesItem);
            else
                ComboBox_Tavr_comp->SetItemIndex(d.SeriesItem);
            {
                // The composed frame's series group shows the stored series as
                // the hidden lists do; it is the one the reading takes.
                TSectSelectCom_ParamFrame& f = *SectSelectCom_ParamFrame2;
                gui::RadioGroup* group =
                    d.ComposedKind == 2 ? (d.DvutavrBase == 0 ? f.RadioGroup_TU : f.RadioGroupGOST57837)
                                        : (d.TavrBase == 35 ? f.RadioGroup_Tavr_GOST : f.RadioGroup_Tavr_TU);
                group->SetItemIndexQuietly(d.SeriesItem);
            }
            Edit_thick_comp->SetText(NumberText(d.PlateThickness));
            Edit_width_comp->SetText(NumberText(d.PlateWidth));
            Edit_kf_comp->SetText(NumberText(d.kf));
            TabSheet_sect_comp->SetTabVisible(true);
            RunChange(ComboBox_ComposedBeam);
            RadioButton_ComposedBeam->SetChecked(true);
            break;
        default:
            break;
    }
    ShowSectionFramePages(d.SectionKind, d.Series);

    Label_plane->setText(d.ElementCount == 0 ? QString("Длины элементов не заданы")
                                             : "Количество элементов " + QString::number(d.ElementCount));

    Edit1->SetText(NumberText(d.FlexCompA));
    Edit2->SetText(NumberText(d.FlexCompB));
    const bool secondFactor = d.FlexCompB != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Label4, Label5}) w->setVisible(secondFactor);
    Edit_Tens->SetText(NumberText(d.FlexTens));
    Edit_strela->SetText(NumberText(d.Strela));

    if (d.DeltaLimitN == 0) {
        ComboBox_Delta_lim->SetItemIndex(0);
    } else {
        const int item = ComboBox_Delta_lim->Items().indexOf("l/" + NumberText(d.DeltaLimitN));
        if (item >= 0) ComboBox_Delta_lim->SetItemIndex(item);
    }

    CheckBox_razrez->SetChecked(d.SimpleBeam == 1);
    // A project of the beam model keeps the model's setting only: typed
    // forces chosen later start from a simple beam, as a new project does.
    // The rack's column keeps the typed member's, which the project holds.
    TypedSimpleBeam = d.RsuSource == project::kRsuBeamModel ? true : d.SimpleBeam == 1;
    RadioGroup_CheckEdge->SetItemIndex(d.EdgeStepGiven);
    if (d.EdgeArrangement == -1) {
        CheckBox_edge_choose->SetChecked(false);
    } else {
        CheckBox_edge_choose->SetChecked(true);
        RadioGroup_1_or_2->SetItemIndex(d.EdgeArrangement);
    }

    ComboBox_TypeElemChange();

    switch (d.SectionKind) {
        case project::kSectionTube:
            RunChange(ComboBox_Tube);
            break;
        case project::kSectionComposed:
            RunChange(ComboBox_ComposedBeam);
            break;
        case project::kSectionWeldedI:
            // The rolled lists follow the stored item; a welded beam itself
            // keeps no series, as it was saved.
            RunChange(ComboBox_Dvutavr);
            d.SeriesItem = -1;
            d.Series = -1;
            break;
        default:
            RunChange(ComboBox_Dvutavr);
            break;
    }

    d.QyPosition = std::clamp(d.QyPosition, 0, 2);
    ComboBox_index_Qy->SetItemIndex(d.QyPosition);

    if (State.ShownSectionKind != 0) {
        if (d.SectionKind == project::kSectionWeldedI) WeldedSection = State.ShownSection;
        ShowStoredSection();
        if (d.SectionKind == project::kSectionComposed)
            TabSheet_sect_comp->SetTabVisible(true);
        else if (d.SectionKind != project::kSectionWeldedI)
            TabSheet_sect_prof->SetTabVisible(true);
        BitBtnCheck->setEnabled(true);
    }

    if (d.SectionKind == project::kSectionWeldedI) {
        const project::WeldedSectionSettings& w = WeldSettings;
        LabeledEdit_lambda0->SetText(NumberText(w.lambda0));
        LabeledEdit_a->SetText(NumberText(w.EdgeStep));
        Edit_d_lambda->SetText(NumberText(w.delta_lambda));
        // A factor dw of 0 was given as "*" and is shown so again: 0 itself is
        // no valid factor.
        Edit_d_w->SetText(w.delta_w == 0 ? QString("*") : NumberText(w.delta_w));
        Edit_d_f->SetText(NumberText(w.delta_f));
        Edit_round_h->SetText(NumberText(w.RoundHeight));
        Edit_round_width->SetText(NumberText(w.RoundWidth));
        if (const std::optional<int> item = ItemFromReal(w.PlateList)) RadioGroup_sort->SetItemIndex(*item);
        Edit_min_tpol->SetText(NumberText(w.MinFlangeThickness));
        Edit_max_tpol->SetText(NumberText(w.MaxFlangeThickness));
        Edit_min_tsten->SetText(NumberText(w.MinWebThickness));
        Edit_max_tsten->SetText(NumberText(w.MaxWebThickness));
        Edit_min_bpol->SetText(NumberText(w.MinFlangeWidth));
        Edit_max_bpol->SetText(NumberText(w.MaxFlangeWidth));
        Edit_min_hsten->SetText(NumberText(w.MinWebHeight));
        Edit_max_hsten->SetText(NumberText(w.MaxWebHeight));
        CheckBox_ind_minimax->SetChecked(w.OwnLimits != 0);
    }

    BitBtn_ApplyLenClick();
}

bool TSelectProfilSectForm::CheckWeld() {
    project::SelectProfData& d = *ProfData;
    // The leg a command uses is the one its field shows, with no «Принять»
    // in between: the welded frame's (read with its section) or the
    // composed beam's.
    if (d.SectionKind == project::kSectionComposed) {
        double leg = 0;
        if (common::ParseRange(LabelText(Label_kf_comp), TextOf(Edit_kf_comp), project::kWeldLegRange.min,
                               project::kWeldLegRange.max, &leg) != 0)
            return false;
        d.kf = leg;
    }
    if (d.kf == 0) {
        platform::MessageBox("Не задан катет сварных швов", " ", kErrorBox);
        // The page of the field to fill in comes up.
        if (d.SectionKind == project::kSectionWeldedI) ActivateDataPage(DataPage::kWeldedSection);
        if (d.SectionKind == project::kSectionComposed) ActivateDataPage(DataPage::kComposedSection);
        return false;
    }
    if (d.WeldParamsSet != 0 && d.Rwf > 0) return true;
    // Until the weld dialog is accepted, what it shows for the steel is in
    // effect: the values are no hidden step away.
    WeldParam = TWeld_ParamForm::ShownDefaults(Materials.Current());
    if (Weld_ParamForm != nullptr) d.WeldKind = Weld_ParamForm->WeldKind;
    d.Rwf = WeldParam.Rwf;
    return true;
}
