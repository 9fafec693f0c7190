// New: the window reset to an empty project of a rolled I-beam, with the
// defaults that the commands rely on.
#include <QLabel>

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
    d.Rwf = 0;
    d.kf = 0;
    d.ModelMaxima[0] = 0;
    d.RsuCount.fill(0);
    WeldParam.set = 0;
    SpeedButton_WeldParam->setVisible(false);

    // The rolled I-beam with its first series.
    if (RadioButton_Dvutavr->Checked())
        RadioButton_DvutavrClick();
    else
        RadioButton_Dvutavr->SetChecked(true);
    ComboBox_DvutavrChange();

    RadioGroup_CheckEdge->SetItemIndex(0);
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
    if (Hooks.ResetLoadModels) Hooks.ResetLoadModels();
    RadioGroup_Loads->SetItemIndex(0);
    for (QLabel* l : {Label_mass, Label_conditions, Label_add_conditions, Label_edge, Label_edge_step,
                      Label_edge_param, Label_mass_weld, Label_edge_weld, Label_edge_param_weld})
        l->clear();
    PageControl_Data->SetActivePage(TabSheet_Common);
    PageControl_Dvutavr->SetActivePage(TabSheet_GOST);
    PageControl_DvutavrChange();
    // The kind and series handlers above mark the project as changed; a new
    // project has nothing to save until the user changes it.
    State.ProjectModified = 0;
    KeepModelsAsSaved();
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
