// The section kind of the member and its series: the five kind buttons, the
// rolled I-beam families and series, the tube kinds, the series and item
// controls of the standard-section frame, and the pictures of the beam with
// a perforated web.
#include <QLabel>
#include <algorithm>

#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/steels.h"

namespace {

// Grade lists of the material dialog by section kind.
constexpr int kGradeListRolled = 0;
constexpr int kGradeListTube = 1;
constexpr int kGradeListWelded = 2;
constexpr int kGradeListPerforated = 3;

// The grade as shown: the Cyrillic С and К of the standards.
QString Utf8Grade(const std::string& cp1251) {
    return gui::ToQ(sectiondata::GradeName(cp1251));
}

}  // namespace

void TSelectProfilSectForm::BindSectionHandlers() {
    RadioButton_Dvutavr->OnClick = [this] { RadioButton_DvutavrClick(); };
    RadioButton_Tube->OnClick = [this] { RadioButton_TubeClick(); };
    // The caption names the tubes' standard while tubes are chosen; another
    // kind of section gives it its general words back (it named the round
    // tubes' standard with a rolled I-beam chosen).
    QObject::connect(RadioButton_Tube, &QRadioButton::toggled, RadioButton_Tube, [this](bool checked) {
        if (!checked) RadioButton_Tube->setText(kTubeCaption);
    });
    RadioButton_Weld->OnClick = [this] { RadioButton_WeldClick(); };
    RadioButtonPerfor->OnClick = [this] { RadioButtonPerforClick(); };
    ComboBox_Tube->OnChange = [this] { ComboBox_TubeChange(); };
    PageControl_Dvutavr->OnChange = [this] { PageControl_DvutavrChange(); };
    ComboBox_Dvutavr->OnChange = [this] { ComboBox_DvutavrChange(); };
    ComboBox_Dvutavr_TU->OnChange = [this] { ComboBox_Dvutavr_TUChange(); };
    SectSelectCom_ParamFrame1->RadioGroupGOST57837->OnClick = [this] {
        SectSelectCom_ParamFrame1RadioGroupGOST57837Click();
    };
    SectSelectCom_ParamFrame1->RadioGroup_TU->OnClick = [this] {
        SectSelectCom_ParamFrame1RadioGroup_TUClick();
    };
    SectSelectCom_ParamFrame1->ComboBox_profil->OnChange = [this] {
        SectSelectCom_ParamFrame1ComboBox_profilChange();
    };
    SectSelectCom_ParamFrame1->RadioGroup_orient->OnClick = [this] {
        SectSelectCom_ParamFrame1RadioGroup_orientClick();
    };
    Edit_alfa->OnEnter = [this] { Edit_alfaEnter(); };
    Edit_alfa->OnKeyDown = [this](int key) { Edit_alfaKeyDown(key); };
    ComboBox_attit->OnSelect = [this] { Edit_alfaEnter(); };
    CheckBox_Show_size->OnClick = [this] { CheckBox_Show_sizeClick(); };
    CheckBoxAddLimit->OnClick = [this] { CheckBoxAddLimitClick(); };
    Sect_Param_WeldFrame1->BitBtn_Apply->OnClick = [this] { Sect_Param_WeldFrame1BitBtn_ApplyClick(); };
    BitBtnCheck->OnClick = [this] { BitBtnCheckClick(); };
    BitBtnExec->OnClick = [this] { BitBtnExecClick(); };
    NNew->OnClick = [this] { NNewClick(); };
}

// --- Steel of the section kind -------------------------------------------------

void TSelectProfilSectForm::ShowSteelOfKind(int gradeList) {
    project::SelectProfData& d = *ProfData;
    const QString grade = Utf8Grade(d.GradeBytes());
    if (Define_Material_VELTForm != nullptr)
        Define_Material_VELTForm->Set_Material_name(gradeList, d.ProfileStandard, grade);

    // The steel stays only when this kind's tables offer it; the panel, the
    // label and the table suffix then name the steel the next run looks up.
    const QStringList offered = TDefine_Material_VELTForm::Grades(gradeList, d.ProfileStandard);
    std::string suffix;
    TDefine_Material_VELTForm::SuffixOf(gradeList, d.ProfileStandard, &suffix);
    sectiondata::SteelRecord steel;
    const bool kept = !grade.isEmpty() && offered.contains(grade) &&
                      sectiondata::GetSteel(d.GradeBytes() + suffix, &steel) == sectiondata::kSteelOk;
    if (kept) {
        // The values of the range holding 20 mm, from this kind's table.
        const std::size_t range =
            static_cast<std::size_t>(TDefine_Material_VELTForm::RangeHolding20mm(steel));
        for (sectiondata::MaterialRecord* m : {&Materials.Current(), &d.ProfileMaterial}) {
            if (m->GradeKeyBytes() != d.GradeBytes()) continue;
            m->Ry = steel.Ry[range];
            m->Run = steel.Run[range];
            m->standardIndex = static_cast<std::int16_t>(d.ProfileStandard);
        }
        Panel_mater->setText(grade);
    } else {
        // The kind's tables do not hold the steel: none is set until the user
        // chooses one for this kind.
        if (!grade.isEmpty()) {
            const std::string stored = d.GradeBytes();
            project::SetFieldText(d.Grade, "");
            for (sectiondata::MaterialRecord* m : {&Materials.Current(), &d.ProfileMaterial})
                if (m->GradeKeyBytes() == stored) m->SetGradeKeyBytes("");
        }
        if (offered.isEmpty() && TDefine_Material_VELTForm::Grades(gradeList, 0).size() > 0)
            d.ProfileStandard = 0;
        Panel_mater->clear();
    }
    Set_Label_steel();
}

// --- Choosing the section kind ---------------------------------------------------

void TSelectProfilSectForm::CommonKindSteps(int gradeList) {
    project::SelectProfData& d = *ProfData;
    // The results of the last run belong to another section.
    HideResults();
    RadioGroup_1_or_2->setVisible(false);
    RadioGroup_Loads->setVisible(true);
    ShowSteelOfKind(gradeList);
    // Unchecked without its handler: a stored setting stays as stored.
    CheckBox_same_material->SetCheckedQuietly(false);
    CheckBox_same_material->setVisible(false);
    d.SeparatePlateMaterial = 0;
    CheckBox_same_materialClick();
}

void TSelectProfilSectForm::RadioButton_DvutavrClick() {
    if (!RadioButton_Dvutavr->Checked()) return;
    project::SelectProfData& d = *ProfData;
    const bool filling = WindowReady == 0;
    d.SectionKind = project::kSectionRolledI;
    FrameLink.SectionType = TSectSelectCom_ParamFrame::kTypeISection;
    PageControl_Dvutavr->setVisible(true);
    ComboBox_Tube->setVisible(false);
    ComboBox_ComposedBeam->setVisible(false);
    TabSheet_Weld->SetTabVisible(false);
    TabSheetPerfor->SetTabVisible(false);
    Label_step_prim->setVisible(true);
    CheckBoxAddLimit->setVisible(true);
    CheckBoxAddLimit->setEnabled(true);
    if (!filling) CheckBoxAddLimit->SetChecked(false);
    SpeedButton_WeldParam->setVisible(false);
    CommonKindSteps(kGradeListRolled);
    Label_add_conditions->setText(" ");
    ComboBox_TypeElemChange();
    Config_RSU(0);
    State.LoadsEdited = 0;
    State.ReportAllowed = 0;  // the results of another kind are not this member's
    // The series of the lists (a tube kind before has left its own); a
    // project being filled brings its own.
    if (!filling) {
        d.SeriesItem = SeriesIndex();
        d.Series = d.DvutavrBase + d.SeriesItem;
    }
    Show_prof(0);
    Draw_prof_ax(State.ShownItem);
    State.ProjectModified = 1;
    if (Hooks.RadioGroup_Loads_Fill) Hooks.RadioGroup_Loads_Fill(3);
}

void TSelectProfilSectForm::RadioButton_TubeClick() {
    if (!RadioButton_Tube->Checked()) return;
    project::SelectProfData& d = *ProfData;
    const bool filling = WindowReady == 0;
    d.SectionKind = project::kSectionTube;
    ComboBox_Tube->setVisible(true);
    PageControl_Dvutavr->setVisible(false);
    ComboBox_ComposedBeam->setVisible(false);
    TabSheet_Weld->SetTabVisible(false);
    TabSheetPerfor->SetTabVisible(false);
    TabSheet_sect_prof->SetTabVisible(true);
    TabSheet_sect_comp->SetTabVisible(false);
    Label_step_prim->setVisible(false);
    CheckBoxAddLimit->setVisible(true);
    CheckBoxAddLimit->setEnabled(false);
    if (!filling) CheckBoxAddLimit->SetChecked(false);
    CheckBox_edge_choose->setVisible(false);
    SpeedButton_WeldParam->setVisible(false);
    CommonKindSteps(kGradeListTube);
    // The series before the lists: a round tube has lists of its own.
    const int item = ComboBox_Tube->ItemIndex();
    if (item >= 0 && item <= 2) {
        d.Series = sectiondata::kSeriesSquareTube + item;
        State.TubeShape = 2 + item;
        RadioButton_Tube->setText(item == 2 ? "Трубы сварные ГОСТ Р 58064"
                                            : "Профили гнутые замкнутые ГОСТ 30245");
    }
    ComboBox_TypeElemChange();
    Config_RSU(1);
    State.LoadsEdited = 0;
    State.ReportAllowed = 0;
    Show_prof(0);
    Draw_prof_ax(0);
    State.ProjectModified = 1;
    if (Hooks.RadioGroup_Loads_Fill) Hooks.RadioGroup_Loads_Fill(3);
}

void TSelectProfilSectForm::RadioButton_WeldClick() {
    if (!RadioButton_Weld->Checked()) return;
    project::SelectProfData& d = *ProfData;
    d.SectionKind = project::kSectionWeldedI;
    FrameLink.SectionType = TSectSelectCom_ParamFrame::kTypeISection;
    PageControl_Dvutavr->setVisible(false);
    ComboBox_Tube->setVisible(false);
    ComboBox_ComposedBeam->setVisible(false);
    TabSheet_Weld->SetTabVisible(true);
    TabSheetPerfor->SetTabVisible(false);
    TabSheet_sect_prof->SetTabVisible(false);
    TabSheet_sect_comp->SetTabVisible(false);
    Label_step_prim->setVisible(true);
    CheckBoxAddLimit->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label_width, Edit_width, Label_height, Edit_height})
        w->setEnabled(false);
    CheckBox_edge_choose->setVisible(false);
    // A project being filled keeps the source it was saved with.
    if (WindowReady != 0) RadioGroup_Loads->SetItemIndex(0);
    SpeedButton_WeldParam->setVisible(true);
    CommonKindSteps(kGradeListWelded);
    ComboBox_TypeElemChange();
    Config_RSU(2);
    State.LoadsEdited = 0;
    State.ReportAllowed = 0;
    Draw_prof_ax(0);
    State.ProjectModified = 1;
    if (Hooks.RadioGroup_Loads_Fill) Hooks.RadioGroup_Loads_Fill(3);
}

void TSelectProfilSectForm::RadioButtonPerforClick() {
    if (!RadioButtonPerfor->Checked()) return;
    project::SelectProfData& d = *ProfData;
    const bool filling = WindowReady == 0;
    d.SectionKind = project::kSectionPerforated;
    PageControl_Dvutavr->setVisible(true);
    ComboBox_Tube->setVisible(false);
    ComboBox_ComposedBeam->setVisible(false);
    TabSheet_Weld->SetTabVisible(false);
    TabSheetPerfor->SetTabVisible(true);
    TabSheet_sect_prof->SetTabVisible(true);
    Label_step_prim->setVisible(true);
    CheckBoxAddLimit->setVisible(true);
    CheckBoxAddLimit->setEnabled(true);
    if (!filling) CheckBoxAddLimit->SetChecked(false);
    CheckBox_edge_choose->setVisible(false);
    SpeedButton_WeldParam->setVisible(false);
    CommonKindSteps(kGradeListPerforated);
    ComboBox_TypeElemChange();
    if (!filling) {
        if (d.ElementCount > 0 &&
            platform::MessageBox(
                "При выборе балки с перфорированной стенкой будут обнулены все РСУ. Продолжить? ", " ",
                platform::kMbYesNo | platform::kMbIconQuestion) == platform::kIdNo) {
            RadioButton_Dvutavr->SetChecked(true);
            return;
        }
        Config_RSU(3);
    }
    // A project being filled keeps its stored design forces as they are.
    State.LoadsEdited = 0;
    State.ReportAllowed = 0;
    if (!filling) {
        d.SeriesItem = SeriesIndex();
        d.Series = d.DvutavrBase + d.SeriesItem;
    }
    Show_prof(0);
    Draw_prof_ax(State.ShownItem);
    if (!RefreshPerforationSilently()) return;
    State.ProjectModified = 1;
    if (Hooks.RadioGroup_Loads_Fill) Hooks.RadioGroup_Loads_Fill(2);
}

// --- Tube kinds, families and series -------------------------------------------------

void TSelectProfilSectForm::ComboBox_TubeChange() {
    project::SelectProfData& d = *ProfData;
    const int item = ComboBox_Tube->ItemIndex();
    if (item < 0 || item > 2) return;
    d.Series = sectiondata::kSeriesSquareTube + item;
    State.TubeShape = 2 + item;
    RadioButton_Tube->setText(item == 2 ? "Трубы сварные ГОСТ Р 58064"
                                        : "Профили гнутые замкнутые ГОСТ 30245");
    HideResults();  // the results of the last run belong to another series
    Show_prof(0);
    Draw_prof_ax(0);
    State.ProjectModified = 1;
    ComboBox_TypeElemChange();
}

void TSelectProfilSectForm::PageControl_DvutavrChange() {
    project::SelectProfData& d = *ProfData;
    if (PageControl_Dvutavr->ActivePage() == TabSheet_GOST) {
        d.DvutavrBase = sectiondata::kSeriesB;
        ComboBox_DvutavrChange();
    } else {
        d.DvutavrBase = sectiondata::kSeriesTuU;
        ComboBox_Dvutavr_TUChange();
    }
}

int TSelectProfilSectForm::SeriesIndex() const {
    const bool tu = PageControl_Dvutavr->ActivePage() == TabSheet_TU;
    return (tu ? ComboBox_Dvutavr_TU : ComboBox_Dvutavr)->ItemIndex();
}

void TSelectProfilSectForm::ShowSeriesIndex(int item) {
    ComboBox_Dvutavr->SetItemIndex(item);
    ComboBox_Dvutavr_TU->SetItemIndex(item);
}

namespace {

// The series list of one family picked: the frame shows that family only.
void ShowFamilyPage(TSectSelectCom_ParamFrame& frame, bool gost) {
    gui::TabSheet* shown = gost ? frame.TabSheet_GOST57837 : frame.TabSheet_TU;
    gui::TabSheet* hidden = gost ? frame.TabSheet_TU : frame.TabSheet_GOST57837;
    shown->SetTabVisible(true);
    hidden->SetTabVisible(false);
    frame.PageControl_StandDvut->SetActivePage(shown);
}

}  // namespace

void TSelectProfilSectForm::ComboBox_DvutavrChange() {
    SeriesListChanged(ComboBox_Dvutavr->ItemIndex(), true);
}

void TSelectProfilSectForm::ComboBox_Dvutavr_TUChange() {
    SeriesListChanged(ComboBox_Dvutavr_TU->ItemIndex(), false);
}

// A series picked in the list of one standard: both lists show the item and
// the frame shows that standard's family page.
void TSelectProfilSectForm::SeriesListChanged(int item, bool gost) {
    project::SelectProfData& d = *ProfData;
    if (item < 0) return;
    // The results of the last run belong to another series.
    HideResults();
    d.SeriesItem = item;
    ShowSeriesIndex(item);
    ShowFamilyPage(*SectSelectCom_ParamFrame1, gost);
    State.ShownItem = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    Draw_prof_ax(State.ShownItem);
    d.Series = d.DvutavrBase + d.SeriesItem;
    SectSelectCom_ParamFrame1->ShowMissingSortament(SectSelectCom_ParamFrame1->ComboBox_profil, d.Series);
    Show_prof(0);
    State.ProjectModified = 1;
    Edit_alfaEnter();
}

// --- Series and items of the standard-section frame ------------------------------------

void TSelectProfilSectForm::SectSelectCom_ParamFrame1RadioGroupGOST57837Click() {
    SectSelectCom_ParamFrame1->RadioGroupGOST57837Click();
    SeriesChosen(SectSelectCom_ParamFrame1->RadioGroupGOST57837->ItemIndex());
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame1RadioGroup_TUClick() {
    SectSelectCom_ParamFrame1->RadioGroup_TUClick();
    SeriesChosen(SectSelectCom_ParamFrame1->RadioGroup_TU->ItemIndex());
}

// A rolled series chosen in either standard's group of the first frame.
void TSelectProfilSectForm::SeriesChosen(int item) {
    project::SelectProfData& d = *ProfData;
    ShowSeriesIndex(item);
    HideResults();
    d.SeriesItem = item;
    d.Series = d.DvutavrBase + d.SeriesItem;
    State.ShownItem = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    Draw_prof_ax(State.ShownItem);
    if (d.SectionKind == project::kSectionPerforated) RefreshPerforationSilently();
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame1RadioGroup_orientClick() {
    SectSelectCom_ParamFrame1->RadioGroup_orientClick();
    State.TubeOrientation = SectSelectCom_ParamFrame1->RadioGroup_orient->ItemIndex() == 1 ? 1 : 0;
}

void TSelectProfilSectForm::SectSelectCom_ParamFrame1ComboBox_profilChange() {
    project::SelectProfData& d = *ProfData;
    HideResults();
    SectSelectCom_ParamFrame1->ComboBox_profilChange();
    d.SeriesItem = SeriesIndex();
    d.Series = d.DvutavrBase + d.SeriesItem;
    State.ShownItem = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    Draw_prof_ax(State.ShownItem);
    if (d.SectionKind == project::kSectionPerforated) RefreshPerforationSilently();
}

// --- Beam with a perforated web -----------------------------------------------------------

bool TSelectProfilSectForm::RefreshPerforationSilently() {
    // The angle is read without a box: a text that is no number, or an angle
    // outside 40..70 degrees, leaves the pictures as they are.
    std::string text = gui::FromQ(Edit_alfa->Text());
    std::replace(text.begin(), text.end(), ',', '.');
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    int error = 0;
    const double alfa = common::EvaluateExpression(text, &error);
    if (error != 0 || alfa < 40 || alfa > 70) return false;
    double k = 0;
    if (project::ParseEntry(project::kPerforKRange, gui::FromQ(Label_attit->text()),
                            gui::FromQ(ComboBox_attit->Text()), &k) != 0)
        return false;
    Show_prof_perfor(State.ShownItem, CheckBox_Show_size->Checked(), alfa, k);
    return true;
}

void TSelectProfilSectForm::Edit_alfaEnter() {
    project::SelectProfData& d = *ProfData;
    double alfa = 0;
    if (common::ParseRange(gui::FromQ(Label_alfa->text()), gui::FromQ(Edit_alfa->Text()),
                           project::kPerforAlfaRange.min, project::kPerforAlfaRange.max, &alfa) != 0)
        return;
    double k = 0;
    if (project::ParseEntry(project::kPerforKRange, gui::FromQ(Label_attit->text()),
                            gui::FromQ(ComboBox_attit->Text()), &k) != 0)
        return;
    if (d.SectionKind != project::kSectionRolledI && d.SectionKind != project::kSectionPerforated) return;
    State.ShownItem = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    Show_prof_perfor(State.ShownItem, CheckBox_Show_size->Checked(), alfa, k);
    d.SeriesItem = SeriesIndex();
    d.Series = d.DvutavrBase + d.SeriesItem;
    State.ShownItem = SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::Edit_alfaKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) Edit_alfaEnter();
}

void TSelectProfilSectForm::CheckBox_Show_sizeClick() {
    Edit_alfaEnter();
}

// --- Size limits and the welded section's "Принять" -------------------------------------

void TSelectProfilSectForm::CheckBoxAddLimitClick() {
    const bool on = CheckBoxAddLimit->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox_AddLimit, Label_width, Edit_width,
                                                      Label_height, Edit_height})
        w->setEnabled(on);
    ProfData->SizeLimitsOn = on ? 1 : 0;
}

void TSelectProfilSectForm::Sect_Param_WeldFrame1BitBtn_ApplyClick() {
    Sect_Param_WeldFrame1->BitBtn_ApplyClick();
    ProfData->kf = Sect_Param_WeldFrame1->kf;
    HideResults();
    Draw_prof_ax(-1);
}
