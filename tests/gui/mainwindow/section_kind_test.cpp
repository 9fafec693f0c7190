// The section kind and its series chosen in the main window: the controls and
// pages of each kind, the tube kinds, the two families of rolled I-beams,
// the beam with a perforated web, and the steel that stays consistent with
// the kind's tables.
#include "sectiondata/catalogue_data.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::RunWindowTest;
using run_test::WhenShown;

constexpr int kQuestion = platform::kMbYesNo | platform::kMbIconQuestion;

struct KindCase {
    const char* name;
    gui::RadioButton* TSelectProfilSectForm::*button;
    int sectionKind;
    bool weldPage, perforPage, sectionPage, addLimitEnabled, weldParams, stepNote;
};

const KindCase kKinds[] = {
    {"Welded", &TSelectProfilSectForm::RadioButton_Weld, 2, true, false, false, true, true, true},
    {"Perforated", &TSelectProfilSectForm::RadioButtonPerfor, 3, false, true, true, true, false, true},
    {"Tubes", &TSelectProfilSectForm::RadioButton_Tube, 1, false, false, true, false, false, false},
};

class SectionKindTest : public RunWindowTest {};
class KindChoice : public SectionKindTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindChoice, ShowsTheControlsOfTheKindAndClearsTheRunFlag) {
    const KindCase& c = GetParam();
    w.State.ReportAllowed = 1;
    w.State.ProjectModified = 0;
    w.TabSheet_KI->SetTabVisible(true);
    (w.*c.button)->SetChecked(true);
    boxes.VerifyAllShown();
    EXPECT_EQ(d().SectionKind, c.sectionKind);
    EXPECT_EQ(w.TabSheet_Weld->TabVisible(), c.weldPage);
    EXPECT_EQ(w.TabSheetPerfor->TabVisible(), c.perforPage);
    EXPECT_EQ(w.TabSheet_sect_prof->TabVisible(), c.sectionPage);
    EXPECT_EQ(w.CheckBoxAddLimit->isEnabled(), c.addLimitEnabled);
    EXPECT_EQ(!w.SpeedButton_WeldParam->isHidden(), c.weldParams);
    EXPECT_EQ(!w.Label_step_prim->isHidden(), c.stepNote);
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0) << "the results were another kind's";
    EXPECT_EQ(w.State.ProjectModified, 1);

    // Back to the rolled I-beam: its controls again.
    w.RadioButton_Dvutavr->SetChecked(true);
    EXPECT_EQ(d().SectionKind, 0);
    EXPECT_TRUE(w.CheckBoxAddLimit->isEnabled());
    EXPECT_FALSE(w.TabSheet_Weld->TabVisible());
    EXPECT_FALSE(w.TabSheetPerfor->TabVisible());
    EXPECT_TRUE(w.TabSheet_sect_prof->TabVisible());
    EXPECT_EQ(d().Series, 11) << "the series of the lists";
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "10Б1");
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindChoice, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

struct TubeCase {
    int item;
    int series;
    int shape;
    const char* caption;
};

class TubeKind : public SectionKindTest, public testing::WithParamInterface<TubeCase> {};

TEST_P(TubeKind, GivesTheSeriesShapeAndCaption) {
    w.RadioButton_Tube->SetChecked(true);
    w.ComboBox_Tube->SetItemIndex(GetParam().item);
    w.ComboBox_TubeChange();
    EXPECT_EQ(d().Series, GetParam().series);
    EXPECT_EQ(w.State.TubeShape, GetParam().shape);
    EXPECT_EQ(w.RadioButton_Tube->text(), GetParam().caption);
    // The frame shows the first size of the kind.
    const TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    EXPECT_EQ(f.TabSheet_CYL->TabVisible(), GetParam().series == 10);
    EXPECT_EQ(f.TabSheet_StandTube->TabVisible(), GetParam().series != 10);
    EXPECT_TRUE(w.CurrentSection.IsFilled());
    EXPECT_EQ(w.CurrentSection.group, 0);
}

INSTANTIATE_TEST_SUITE_P(Tubes, TubeKind,
                         testing::Values(TubeCase{0, 8, 2, "Профили гнутые замкнутые ГОСТ 30245"},
                                         TubeCase{1, 9, 3, "Профили гнутые замкнутые ГОСТ 30245"},
                                         TubeCase{2, 10, 4, "Трубы сварные ГОСТ Р 58064"}));

// The tubes' button names the standard of the tube kind chosen while tubes
// are chosen; any other kind of section gives it its general words back (it
// kept «Трубы сварные ГОСТ Р 58064» beside rolled I-beams after round
// tubes), and tubes chosen again name their standard again.
TEST_F(SectionKindTest, TheTubeCaptionFollowsTheKindChosen) {
    const char* const general = "Профили гнутые замкнутые и трубы";
    for (gui::RadioButton* other :
         {w.RadioButton_Dvutavr, w.RadioButton_Weld, w.RadioButtonPerfor, w.RadioButton_ComposedBeam}) {
        SCOPED_TRACE(other->text().toStdString());
        w.RadioButton_Tube->SetChecked(true);
        w.ComboBox_Tube->SetItemIndex(2);
        w.ComboBox_TubeChange();
        ASSERT_EQ(w.RadioButton_Tube->text(), "Трубы сварные ГОСТ Р 58064");
        other->SetChecked(true);
        EXPECT_EQ(w.RadioButton_Tube->text(), general);
        w.RadioButton_Tube->SetChecked(true);
        EXPECT_EQ(w.RadioButton_Tube->text(), "Трубы сварные ГОСТ Р 58064") << "the round tubes of the list";
        w.ComboBox_Tube->SetItemIndex(0);
        w.ComboBox_TubeChange();
        EXPECT_EQ(w.RadioButton_Tube->text(), "Профили гнутые замкнутые ГОСТ 30245");
        other->SetChecked(true);
        EXPECT_EQ(w.RadioButton_Tube->text(), general);
    }
}

TEST_F(SectionKindTest, TheSeriesIndexIsOneForBothFamilies) {
    ChooseSeries(2);  // "Колонный (К)"
    EXPECT_EQ(d().Series, 13);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "15К1");
    w.PageControl_Dvutavr->SetActivePage(w.TabSheet_TU);
    w.PageControl_DvutavrChange();
    EXPECT_EQ(w.ComboBox_Dvutavr_TU->Text(), "Широкополочный (Ш)");
    EXPECT_EQ(d().Series, 2);
    w.PageControl_Dvutavr->SetActivePage(w.TabSheet_GOST);
    w.PageControl_DvutavrChange();
    EXPECT_EQ(d().Series, 13);
    EXPECT_EQ(w.State.ProjectModified, 1);
}

// The ТУ 24107 I-beams are compiled in without rows: the section pane says
// in one line that their sortament is not included, in place of the list; a
// family with rows shows its list and no such line.
TEST_F(SectionKindTest, AFamilyWithoutRowsSaysItsSortamentIsNotIncluded) {
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    const QString missing = "Сортамент ТУ 24107-016-00186269-2021 в программу не включен";
    w.PageControl_Dvutavr->SetActivePage(w.TabSheet_TU);
    w.PageControl_DvutavrChange();
    ASSERT_LE(d().Series, 5) << "a ТУ series";
    ASSERT_TRUE(sectiondata::catalogue::RolledSeriesRows(d().Series).empty())
        << "the catalogue now lists ТУ rows: this test has done its work";
    EXPECT_FALSE(f.Label_profil_missing->isHidden());
    EXPECT_EQ(f.Label_profil_missing->text(), missing);
    EXPECT_TRUE(f.ComboBox_profil->isHidden()) << "no list of another family under the ТУ page";

    w.PageControl_Dvutavr->SetActivePage(w.TabSheet_GOST);
    w.PageControl_DvutavrChange();
    EXPECT_GT(f.ComboBox_profil->Count(), 0);
    EXPECT_FALSE(f.ComboBox_profil->isHidden());
    EXPECT_TRUE(f.Label_profil_missing->isHidden());
}

TEST_F(SectionKindTest, ASeriesPickedInTheFrameIsTheMainWindowsSeries) {
    w.State.ProjectModified = 0;
    w.SectSelectCom_ParamFrame1->RadioGroupGOST57837->SetItemIndex(4);
    EXPECT_EQ(w.ComboBox_Dvutavr->ItemIndex(), 4);
    EXPECT_EQ(w.ComboBox_Dvutavr_TU->ItemIndex(), 4);
    EXPECT_EQ(d().Series, 15);
    EXPECT_EQ(w.State.ShownItem, 0);
    EXPECT_EQ(w.State.ProjectModified, 0) << "picks in the frame leave the project as it was";
}

TEST_F(SectionKindTest, APerforatedBeamAsksBeforeItClearsTheDesignForces) {
    TypeMember("6", {{"-100", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "12"}});
    boxes.Expect("При выборе балки с перфорированной стенкой будут обнулены все РСУ. Продолжить? ", " ",
                 kQuestion, platform::kIdNo);
    w.RadioButtonPerfor->SetChecked(true);
    boxes.VerifyAllShown();
    EXPECT_EQ(d().SectionKind, 0) << "No: the member stays a rolled I-beam";
    EXPECT_TRUE(w.RadioButton_Dvutavr->Checked());
    EXPECT_EQ(d().RsuCount[0], 2);

    boxes.Expect("При выборе балки с перфорированной стенкой будут обнулены все РСУ. Продолжить? ", " ",
                 kQuestion, platform::kIdYes);
    w.RadioButtonPerfor->SetChecked(true);
    boxes.VerifyAllShown();
    EXPECT_EQ(d().SectionKind, 3);
    EXPECT_EQ(d().RsuCount[0], 1) << "only the row with a distributed load stays";
    EXPECT_EQ(d().qz[0][0], 12);
}

TEST_F(SectionKindTest, AProjectBeingFilledKeepsItsDesignForcesAndSizeLimits) {
    TypeMember("6", {{"-100", "0", "0", "0", "0", "0"}});
    w.CheckBoxAddLimit->SetChecked(true);
    w.WindowReady = 0;  // as while a project is opened
    w.RadioButtonPerfor->SetChecked(true);
    boxes.VerifyAllShown();
    EXPECT_EQ(d().SectionKind, 3);
    EXPECT_EQ(d().RsuCount[0], 1);
    EXPECT_EQ(d().Rsu[0][0][project::kRsuN], -100);
    EXPECT_TRUE(w.CheckBoxAddLimit->Checked());
    EXPECT_EQ(d().SizeLimitsOn, 1);
}

TEST_F(SectionKindTest, TheAngleOfThePerforatedWebIsReadInItsRange) {
    w.RadioButtonPerfor->SetChecked(true);
    w.Edit_alfa->SetText("70");
    w.Edit_alfaEnter();
    boxes.VerifyAllShown();
    w.Edit_alfa->SetText("70.5");
    boxes.Expect("Заданное значение (70.5) выходит за рамки допустимого диапазона (40.00 : 70.00)",
                 "Поле \"Угол  α, град\"", platform::kMbOk | platform::kMbIconError);
    w.Edit_alfaEnter();
    boxes.VerifyAllShown();
    // The silent refresh of the perforation pictures on a series pick asks
    // nothing about the angle; the scheme's redraw reads it again and
    // refuses it once more (leaving its picture as it was).
    boxes.Expect("Заданное значение (70.5) выходит за рамки допустимого диапазона (40.00 : 70.00)",
                 "Поле \"Угол  α, град\"", platform::kMbOk | platform::kMbIconError);
    w.SectSelectCom_ParamFrame1->RadioGroupGOST57837->SetItemIndex(1);
    boxes.VerifyAllShown();
}

// The steel kept by a kind change is the steel the next run looks up: its
// panel, label and table suffix follow the kind's tables, and a grade those
// tables do not offer is given up.
struct SteelCase {
    const char* name;
    int standard;
    const char* grade;
    gui::RadioButton* TSelectProfilSectForm::*kind;
    const char* panel;  // the grade shown: the Cyrillic С of the standards
    const char* key;    // the grade stored: the Latin C kept
    const char* label;
    const char* suffix;
    double ry;  // Ry of the range holding 20 mm of the new table, MPa; 0 = no steel
};

const SteelCase kSteels[] = {
    // C345 of ГОСТ 27772-2015 table 5 (C345BG) for tubes: table 4 (C345G),
    // 10-20 mm: Ry = 315 MPa.
    {"KeptInTheTubeTable", 0, "С345", &TSelectProfilSectForm::RadioButton_Tube, "С345", "C345",
     "ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G", 315},
    // C255Б of СП 16.13330.2017 table В.4 serves rolled sections only.
    {"GivenUpForTubes", 2, "С255Б", &TSelectProfilSectForm::RadioButton_Tube, "", "",
     "ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G", 0},
    // C245 of table 5 for a welded section: table 4 (C245G), 3.9-30 mm: 230.
    {"KeptInTheWeldedTable", 0, "С245", &TSelectProfilSectForm::RadioButton_Weld, "С245", "C245",
     "ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G", 230},
};

class SteelOfKind : public SectionKindTest, public testing::WithParamInterface<SteelCase> {};

TEST_P(SteelOfKind, PanelLabelAndSuffixNameTheSteelOfTheNextRun) {
    const SteelCase& c = GetParam();
    ChooseSteel(c.standard, c.grade);
    (w.*c.kind)->SetChecked(true);
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Panel_mater->text(), c.panel);
    EXPECT_EQ(w.Label_steel->text(), c.label);
    EXPECT_EQ(w.ProfileSteelSuffix, c.suffix);
    EXPECT_EQ(d().GradeBytes(), input_test::Cp(c.key));
    EXPECT_EQ(w.Materials.Current().GradeKeyBytes(), input_test::Cp(c.key));
    if (c.ry > 0) {
        EXPECT_EQ(w.Materials.Current().Ry, c.ry);
    } else {
        // Without a steel the check asks for one first.
        TypeMember("3", {{"-100", "0", "0", "0", "0", "0"}});
        boxes.Expect("Установите материал", "Материал не установлен", run_test::kWarningBox);
        WhenShown([this] { material.BitBtn_Cancel->Click(); });
        boxes.AllowAny();
        w.BitBtnCheck->Click();
        EXPECT_EQ(boxes.Shown().front().text, "Установите материал");
    }
}

INSTANTIATE_TEST_SUITE_P(Steels, SteelOfKind, testing::ValuesIn(kSteels),
                         [](const testing::TestParamInfo<SteelCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
