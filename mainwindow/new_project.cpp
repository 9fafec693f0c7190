// New: the window reset to an empty project of a rolled I-beam, with the
// defaults that the commands rely on.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "drawings/draw_rsu_frame.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"

int TSelectProfilSectForm::NewProject() {
    InitTemp();
    if (AskToCloseProject() != 0) return 1;
    ResetToNewProject();
    return 0;
}

int TSelectProfilSectForm::AskToCloseProject() {
    // What was entered before any element exists (a model's length, loads,
    // supports and combinations not yet run, a typed field) is as much the
    // user's work as the elements: a modified project is never dropped
    // without the question; an untouched one without elements has nothing
    // to lose.
    NoteModelEdits();
    if (ProfData->ElementCount <= 0 && State.ProjectModified != 1) return 0;
    const int ask = platform::kMbYesNo | platform::kMbIconQuestion;
    if (platform::MessageBox("Закрыть текущий проект?", " ", ask) == platform::kIdNo) return 1;
    // A save the user asked for that does not succeed keeps the project.
    if (State.ProjectModified == 1 &&
        platform::MessageBox("Текущий проект не сохранен, сохранить?", " ", ask) == platform::kIdYes &&
        !NSaveClick())
        return 1;
    return 0;
}

void TSelectProfilSectForm::ResetToNewProject() {
    project::SelectProfData& d = *ProfData;
    State.ModelName = "Untitled";
    State.ProjectModified = 0;
    State.ReportAllowed = 0;
    State.LoadsEdited = 0;
    State.LengthsApplied = 1;
    State.RsuApplied = 1;
    State.PlateWidthPrompts = 0;
    State.CantileverBothLoads = 0;
    State.CantileverPointLoads = 0;
    State.ModelDiagrams = {};

    GroupBox_RSU->setVisible(false);
    CheckBoxAddLimit->SetChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_width, Edit_width, Label_height, Edit_height})
        w->setEnabled(false);
    GroupBox_bend->setVisible(true);

    d.SectionKind = project::kSectionRolledI;
    d.ElementCount = 0;
    d.Strela = 0;
    d.DeltaLimitN = 0;
    d.ProfileStandard = 0;
    Set_Label_steel();
    d.WeldParamsSet = 0;
    d.WeldKind = 0;
    d.RsuSource = project::kRsuTyped;
    d.DvutavrBase = 11;
    d.SeparatePlateMaterial = 0;
    d.TavrBase = 0;
    d.ComposedKind = 0;
    // The rolled series the list shows: the series of the project before (a
    // tee of a composed beam, a tube) is no rolled one, and «Открыть» fills
    // the window without the kind choice taking the series from the list.
    d.SeriesItem = std::max(ComboBox_Dvutavr->ItemIndex(), 0);
    d.Series = d.DvutavrBase + d.SeriesItem;
    d.Rwf = 0;
    d.kf = 0;
    d.ModelMaxima[0] = 0;
    d.RsuCount.fill(0);
    WeldParam.set = 0;
    SpeedButton_WeldParam->setVisible(false);

    ResetPagesToStartUp();

    // The rolled I-beam with its first series.
    if (RadioButton_Dvutavr->Checked())
        RadioButton_DvutavrClick();
    else
        RadioButton_Dvutavr->SetChecked(true);
    ComboBox_DvutavrChange();

    Label_plane->setText("Длины элементов не заданы");
    CheckBox_razrez->SetChecked(true);
    if (RadioGroup_mu->ItemIndex() == 0)
        RadioGroup_muClick();
    else
        RadioGroup_mu->SetItemIndex(0);

    // Slenderness limits of table 32 (compression, 120) and table 33
    // (tension, 400) of СП 16.13330.2017 until others are chosen.
    Edit1->SetText("120");
    Edit2->SetText("0");
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Edit2}) w->setVisible(false);
    Edit_Tens->SetText("400");

    TabSheet_KI->SetTabVisible(false);
    State.ShownSectionKind = 0;
    ResetStabilitySettings();
    ComboBox_TypeElemChange();
    // The plain model records that the project file reads and writes, then
    // the models of the load frames.
    project::ResetModel(BeamHeader, BeamModel);
    project::ResetModel(RackHeader, RackModel);
    BeamArrays = BeamModel.Refs();
    RackArrays = RackModel.Refs();
    // The place list of the beam model's q loads is that of the rolled
    // I-beam (a composed beam before has left its own); the reset after it
    // shows the new case's point loads.
    BalkaLoadFrame1->ConfigForm_profil(d.SectionKind);
    if (Hooks.ResetLoadModels) Hooks.ResetLoadModels();
    // Typed design forces, with their scheme list shown afresh also when
    // they were the source already.
    TypedSimpleBeam = true;
    if (RadioGroup_Loads->ItemIndex() == 0)
        RadioGroup_LoadsClick();
    else
        RadioGroup_Loads->SetItemIndex(0);
    for (QLabel* l : {Label_mass, Label_conditions, Label_add_conditions, Label_edge, Label_edge_step,
                      Label_edge_param, Label_mass_weld, Label_edge_weld, Label_edge_param_weld})
        l->clear();
    PageControl_Data->SetActivePage(TabSheet_Common);
    PageControl_Dvutavr->SetActivePage(TabSheet_GOST);
    PageControl_DvutavrChange();
    // Every page opens at its top.
    for (QScrollArea* area : PageControl_Data->findChildren<QScrollArea*>()) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
    // The kind and series handlers above mark the project as changed; a new
    // project has nothing to save until the user changes it.
    State.ProjectModified = 0;
    KeepModelsAsSaved();
}

// The fields, lists and tables of the pages as a fresh start shows them;
// the handlers that New runs after this make the pages of the rolled
// I-beam. The steels and γn, which a series of members shares, stay, and so
// do the options of the welded design that live only in the window.
void TSelectProfilSectForm::ResetPagesToStartUp() {
    // «Общие данные»: the series and kinds of every section kind, the size
    // limits, the deflection check, the stiffeners.
    for (gui::ComboBox* list : {ComboBox_Dvutavr, ComboBox_Dvutavr_TU, ComboBox_Tube, ComboBox_ComposedBeam,
                                ComboBox_Dvutavr_comp, ComboBox_Tavr_comp, ComboBox_Delta_lim})
        list->SetItemIndex(0);
    for (gui::Edit* e : {Edit_width, Edit_height, Edit_span, Edit_strela}) e->SetText("0");
    RadioButton_Tube->setText(kTubeCaption);
    // The stiffeners: no step given, the step to design with in its field.
    RadioGroup_CheckEdge->SetItemIndexQuietly(0);
    LabeledEdit_a->SetText(kStartUpStiffenerStep);
    CheckBox_edge_choose->SetChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEdit_a, CheckBox_edge_choose})
        w->setVisible(true);
    RadioGroup_1_or_2->SetItemIndexQuietly(0);
    PageControl_material->SetActivePage(TabSheet_profil);

    // The length page's note of a model source.
    Label_message_length->setText(kBeamModelLengthNote);

    // «Конструктивные параметры» (γn stays).
    ComboBox_gamma_c->SetItemIndex(kStartUpGammaCItem);
    Edit_Krn->SetText(kStartUpKrn);
    RadioGroup_gruppa->SetItemIndexQuietly(0);
    RadioGroup_class->SetItemIndexQuietly(0);

    // The welded I-section: its plates and weld leg of the start, the
    // settings of its design that the project keeps. The options of the
    // design that no project keeps (the algorithm, a flexible web, a
    // symmetric section, equal flange widths, the algorithms' own variant
    // shown, the plate sizes the design keeps) stay as the user chose them for as long as the program runs,
    // through «Новый» and «Открыть» alike; the factors of a flexible web
    // are those its option gives.
    LabeledEdit_lambda0->SetText(kStartUpLambda0);
    CheckBox_gibClick();
    RadioGroup_SimmSectClick();
    for (gui::Edit* e : {Edit_round_h, Edit_round_width}) e->SetText(kStartUpRoundingStep);
    ComboBox_AlgChange();
    RadioGroup_sort->SetItemIndexQuietly(kStartUpSortItem);
    CheckBox_ind_minimax->setChecked(false);
    for (const SizeLimit& s : kSizeLimits) (this->*s.edit)->SetText(s.value);
    WeldSettings = project::WeldedSectionSettings{};
    SetStartUpWeldedSection();

    // The beam with a perforated web.
    ComboBox_attit->SetItemIndex(kStartUpExpansionItem);
    Edit_alfa->SetText(kStartUpPerforationAngle);

    // The composed beam: its plate and the frame of its rolled part.
    Edit_thick_comp->SetText(kStartUpComposedPlateThickness);
    Edit_width_comp->SetText(kStartUpComposedPlateWidth);
    Edit_kf_comp->SetText(kStartUpComposedWeldLeg);
    for (int r = 0; r < StringGrid_Comp->RowCount(); ++r)
        for (int c = 0; c < StringGrid_Comp->ColCount(); ++c) StringGrid_Comp->SetCell(c, r, "");

    // Both section frames without the choices of the member before.
    for (TSectSelectCom_ParamFrame* frame : {SectSelectCom_ParamFrame1, SectSelectCom_ParamFrame2})
        frame->ClearChoices();
    SectSelectCom_ParamFrame2->PageControl2->SetActivePage(SectSelectCom_ParamFrame2->TabSheet_StandTube);

    // No results: the factors' pages empty and hidden, the weld page left
    // as the start shows it.
    State.KindsPresent.fill(0);
    TabSheet_WeldCheck->SetTabVisible(true);
    for (gui::TabSheet* page :
         {TabSheet_KI_CT, TabSheet_KI_CC, TabSheet_KI_CB, TabSheet_KI_B, TabSheet_KI_TB})
        page->SetTabVisible(false);
    for (gui::RichText* column :
         {RichEdit_KI_CT, RichEdit_KI_CC, RichEdit_KI_CB, RichEdit_KI_B, RichEdit_KI_TB, RichEdit_KI_Weld})
        column->Clear();

    // How the pictures show the member (its sizes, the scheme's options) is
    // no part of a project: the user's choice stays for the run.
}

void TSelectProfilSectForm::SetStartUpWeldedSection() {
    // Web 500 x 8 mm, both flanges 300 x 20 mm, welds with an 8 mm leg.
    WeldedSection = sectiondata::SectionRecord{};
    WeldedSection.tw = 8;
    WeldedSection.hw = 500;
    WeldedSection.b1 = 300;
    WeldedSection.t1 = 20;
    WeldedSection.b2 = 300;
    WeldedSection.t2 = 20;
    WeldedSection.group = -1;
    WeldedSection.index = 0;
    WeldedSection.orientation = 0;
    WeldedSection.kind = sectiondata::kKindISection;
    WeldedSection.flag = 0;
    WeldedSection.filled = 1;
    Sect_Param_WeldFrame1->kf = 8;
    Sect_Param_WeldFrame1->Write_sect();
}

// A new member is checked for stability under the start-up settings, not
// under those of the member before it: a beam, no restraints of the
// compressed flange in the span, a distributed load over the whole
// section. Nothing a load model handed over outlives its project either.
void TSelectProfilSectForm::ResetStabilitySettings() {
    project::SelectProfData& d = *ProfData;
    RadioGroup_Schema_constr->SetItemIndex(0);  // "Балка": its handler runs on a change
    ComboBox_G1_Count->SetItemIndex(0);         // "Без закреплений"
    ComboBox_G1_CountChange();                  // "Равномерно распределенная"
    ComboBox_index_Qy->SetItemIndex(kStartUpLoadLevel);
    d.SupportScheme = 0;
    d.G1_Count = 0;
    d.G1_Load = ComboBox_G1_Load->ItemIndex();
    d.QyPosition = kStartUpLoadLevel;

    d.ModelI0 = 0;
    d.ModelUnitMass = 0;
    for (auto& row : d.ModelRsuX) row.fill(0);
    for (auto& row : d.ModelSelfWeightRsu) row.fill(0);
    d.ModelRestraintStep1 = 0;
    d.ModelRestraintStep2 = 0;
    d.ModelDeflection = 0;
    d.CorrectedDeflection = 0;
    d.ModelSelfWeightDeflection = 0;
    d.ModelMaxSpan = 0;
    d.ModelMaxima.fill(0);
}

void TSelectProfilSectForm::NNewClick() {
    if (NewProject() != 0) return;
    setWindowTitle("Ворник, v4.1.2 - [Новый проект]");
    common::LogInfo("Новый проект");
}
