// The check of a chosen section and the selection over a series from the
// main window: the factors by stress state (red above 1), the mass, the
// condition texts, every refusal and status box, and the flag that allows
// the report.
//
// The member of most cases: a column of ГОСТ Р 57837 К series, one element
// 3 m long with lef = 3 m in both planes, steel C255Б of СП 16.13330.2017
// table В.4 (Ry = 250 MPa up to 10 mm, 240 MPa over 10 up to 20 mm),
// E = 206000 MPa, γc = γn = 1, limit slenderness 120.
#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "checks/check_records.h"
#include "sectiondata/catalogue_data.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::kErrorBox;
using run_test::kNotAll;
using run_test::kSatisfied;
using run_test::kWarningBox;
using run_test::RunWindowTest;
using run_test::WhenShown;

const char* const kNoSection = "Расчет не выполняется, т.к. не выбрано сечение.";

class CheckCommandTest : public RunWindowTest {
  protected:
    // The К column with one compression row of N kN, of C255Б unless
    // another steel is given.
    void KColumn(const QString& n, int standard = 2, const QString& grade = "С255Б") {
        TypeMember("3", {{n, "0", "0", "0", "0", "0"}});
        ChooseSteel(standard, grade);
        ChooseSeries(2);
    }
};

// 20К2 (ГОСТ Р 57837): A = 63.53 cm², ix = 86.15 mm, iy = 50.21 mm,
// tf = 12 mm -> Ry = 240 MPa; sqrt(Ry/E) = 0.034133.
//   λx = 3000/86.15 = 34.82, λ̄x = 1.1886; curve b (α 0.04, β 0.09):
//     δ = 9.87(1 - 0.04 + 0.09·1.1886) + 1.1886² = 11.944,
//     φx = 0.5(δ - sqrt(δ² - 39.48·λ̄x²))/λ̄x² = 0.928;
//   λy = 3000/50.21 = 59.75, λ̄y = 2.0394; curve c (α 0.04, β 0.14):
//     δ = 16.452, φy = 0.737.
//   N = 600 kN: strength 600000/(6353·240) = 0.39; stability in the plane of
//   the flanges 600000/(0.737·6353·240) = 0.53, of the web
//   600000/(0.928·6353·240) = 0.42; web λ̄w = (176 - 2·13)/8·0.034133 = 0.640
//   against λ̄uw = 1.2 + 0.35·2.0394 = 1.914 (table 9): 0.33; flanges
//   λ̄f = ((200 - 8)/2 - 13)/12·0.034133 = 0.236 against
//   λ̄uf = 0.36 + 0.10·2.0394 = 0.564 (table 10): 0.42; slenderness
//   59.75/120 = 0.50 and 34.82/120 = 0.29 (table 32).
//   Mass 49.9 kg/m · 3 m = 149.7 kg.
TEST_F(CheckCommandTest, ACompressedRolledIBeamShowsItsFactorsMassAndConditions) {
    KColumn("-600");
    ChooseSection("20К2");
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();

    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_TRUE(w.TabSheet_KI_CC->TabVisible());
    for (gui::TabSheet* other : {w.TabSheet_KI_CT, w.TabSheet_KI_CB, w.TabSheet_KI_B, w.TabSheet_KI_TB})
        EXPECT_FALSE(other->TabVisible());
    ASSERT_EQ(w.ListBox_KI_CC->Count(), 9);
    EXPECT_EQ(w.ListBox_KI_CC->Item(0), "1. Прочность, п. 7.1.1 ф.(5)");
    EXPECT_EQ(w.ListBox_KI_CC->Item(8), "9. Предельная гибкость в плоскости стенки (XZ), табл. 32");
    EXPECT_EQ(Lines(w.RichEdit_KI_CC),
              (QStringList{" 0.39", " 0.53", " 0.42", " 0.33", "  -", " 0.42", " 0.42", " 0.5", " 0.29"}));
    EXPECT_EQ(Colours(w.RichEdit_KI_CC), QStringList(9, "black"));
    EXPECT_EQ(w.Label_mass->text(), "Масса профиля 149.7");
    EXPECT_EQ(w.Label_conditions->text(), kSatisfied);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "20К2");
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_sect_prof);
    EXPECT_EQ(w.State.ReportAllowed, 1);
    EXPECT_EQ(w.State.AllWithinLimits, 1);

    // The results page as the user sees it.
    if (const char* shot = std::getenv("VORNIK_RESULT_SCREENSHOT")) {
        w.resize(1340, 690);
        w.PageControl_Data->SetActivePage(w.TabSheet_KI);
        w.grab().save(QString::fromLocal8Bit(shot), "PNG");
        w.PageControl_Data->SetActivePage(w.TabSheet_sect_prof);
        w.grab().save(QString::fromLocal8Bit(shot) + ".section.png", "PNG");
    }
}

// The deflection of typed design forces is that of their distributed load
// qz: a beam of 30Б1 (6 m, My = 50 kN·m, Qz = 20 kN) without qz shows why
// its deflection line has no factor; with qz = 10 kN/m its deflection
// 5·8·6000⁴/(384·206000·63182200) = 10.4 mm (Krn = 0.8) has one.
TEST_F(CheckCommandTest, ADeflectionNotCheckedSaysThatQzIsMissing) {
    boxes.AllowAny();  // the beam's own warnings are not the subject
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("30Б1");
    TypeMember("6", {{"0", "50", "20", "0", "0", "0"}});
    for (const char* qz : {"0", "10"}) {
        SCOPED_TRACE(std::string("qz = ") + qz);
        w.StringGrid_RSU->SetCell(6, 1, qz);
        w.BitBtn_ApplyRSUClick();
        w.BitBtnCheck->Click();
        ASSERT_TRUE(w.TabSheet_KI_B->TabVisible());
        int line = -1;
        for (int i = 0; i < w.ListBox_KI_B->Count(); ++i)
            if (w.ListBox_KI_B->Item(i).contains("Предельный прогиб")) line = i;
        ASSERT_GE(line, 0);
        const QString shown = Lines(w.RichEdit_KI_B).value(line);
        if (std::string(qz) == "0")
            EXPECT_EQ(shown, "  - (нет qz)");
        else
            EXPECT_FALSE(shown.contains("-")) << shown.toStdString();
    }
}

// The same column with N = 1600 kN: strength 1600000/(6353·240) = 1.05,
// stability 1600000/(0.737·6353·240) = 1.42 and 1600000/(0.928·6353·240)
// = 1.13, all red; the other factors do not depend on N here.
TEST_F(CheckCommandTest, FactorsAboveOneAreRedAndTheConditionsAreNotMet) {
    KColumn("-1600");
    ChooseSection("20К2");
    boxes.Expect(kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();

    EXPECT_EQ(Lines(w.RichEdit_KI_CC),
              (QStringList{" 1.05", " 1.42", " 1.13", " 0.33", "  -", " 0.42", " 0.42", " 0.5", " 0.29"}));
    EXPECT_EQ(Colours(w.RichEdit_KI_CC),
              (QStringList{"red", "red", "red", "black", "black", "black", "black", "black", "black"}));
    EXPECT_EQ(w.Label_conditions->text(), "Условия прочности и устойчивости не удовлетворяются");
    EXPECT_EQ(w.Label_mass->text(), "Масса профиля 149.7");
    EXPECT_EQ(w.State.AllWithinLimits, 0);
    EXPECT_EQ(w.State.ReportAllowed, 1) << "a failing section is reported as well";
}

// A supercritical web of a centrally compressed member shows λ̄w/(k·λ̄uw)
// above 1 with a mark, and the note under the page says that the stability
// checks take A_d; the factor is black as they are (it showed
// λ̄w/(2·λ̄uw)). The words stood beside the factor before: wider than the
// column, they made it scroll sideways. 40Б1 (ГОСТ Р 57837: h 396, tw 7,
// tf 11 -> Ry 240 MPa of C255Б, r 16, A = 72.16 cm², iy = 44.78 mm), 1 m,
// N = -800 kN: λ̄w = (396 - 22 - 32)/7·0.034133 = 1.6676, λ̄y = 1000/44.78
// ·0.034133 = 0.762, λ̄uw = 1.3 + 0.15·0.762² = 1.3871 (table 9), k = 1:
// 1.20; strength 800000/(7216·240) = 0.46; A_d = 7216 - (342 - 281.5)·7 =
// 6792 mm² (formula (34)), φy = 0.934: 800000/(0.934·6792·240) = 0.53.
TEST_F(CheckCommandTest, ASupercriticalWebShowsItsRatioAndTheStabilityStatus) {
    TypeMember("1", {{"-800", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("40Б1");
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();

    const QStringList lines = Lines(w.RichEdit_KI_CC);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], " 0.46");
    EXPECT_EQ(lines[1], " 0.53");
    EXPECT_EQ(lines[3], " 1.2 *") << "the words moved to the note under the page";
    const QLabel& note = *w.Label_KI_Note[1];
    EXPECT_EQ(note.text(), "* стенка в закритической стадии: A_d в проверке устойчивости");
    EXPECT_FALSE(note.isHidden());
    EXPECT_EQ(Colours(w.RichEdit_KI_CC), QStringList(9, "black"));
    EXPECT_EQ(w.Label_conditions->text(), kSatisfied);
    EXPECT_EQ(w.State.AllWithinLimits, 1);
}

// The stiffener texts: a blank without stiffener design; "no stiffeners
// needed" when the web of 20К2 (λ̄w = 0.64, below 2.3) asks for none.
TEST_F(CheckCommandTest, StiffenerTextsFollowTheStiffenerDesign) {
    KColumn("-600");
    ChooseSection("20К2");
    w.BitBtnCheck->Click();
    EXPECT_EQ(w.Label_edge_step->text(), " ");
    EXPECT_EQ(w.Label_edge_param->text(), " ");

    w.CheckBox_edge_choose->SetChecked(true);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Label_edge_step->text(), "Ребра не требуются");
    EXPECT_EQ(w.Label_edge_weld->text(), "Ребра не требуются");
    EXPECT_EQ(w.Label_edge_param->text(), " ");
}

// Picking an item in the frame fills the section record, and that record is
// the section the check runs on.
// Stiffeners advised for a slender web: 35ДБ1 (h 349, tw 5.8, tf 8.5,
// r 10.2) of C440Б, СП 16.13330.2017 table В.4 (Ry = 430 MPa up to 20 mm):
//   hw = 349 - 2·8.5 = 332, hef = 332 - 2·10.2 = 311.6,
//   λ̄w = 311.6/5.8·√(430/206000) = 2.45 ≥ 2.3, so stiffeners are advised;
//   step 2.5·hw = 830 mm;
//   one-sided (8.5.9): bh = hef/20 + 50 = 65.58 -> 68 mm in the sheet list,
//     ts = 2·65.58·√(430/206000) = 5.99 -> 6 mm;
//   paired: bh = hef/30 + 40 = 50.39 -> 52 mm, ts = 4.60 -> 5 mm.
struct StiffenerTextCase {
    const char* name;
    int arrangement;  // item of "Односторонние" / "Парные симметричные"
    const char* step;
    const char* sizes;
};

class StiffenerTexts : public CheckCommandTest, public testing::WithParamInterface<StiffenerTextCase> {};

TEST_P(StiffenerTexts, TheAdvisedStiffenersAreNamedWithTheirStepAndSheetSizes) {
    const StiffenerTextCase& c = GetParam();
    TypeMember("3", {{"-100", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С440Б");
    ChooseSeries(4);
    ChooseSection("35ДБ1");
    w.CheckBox_edge_choose->SetChecked(true);
    w.RadioGroup_1_or_2->SetItemIndex(c.arrangement);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();

    EXPECT_EQ(w.Label_edge_step->text(), c.step);
    EXPECT_EQ(w.Label_edge_weld->text(), c.step);
    EXPECT_EQ(w.Label_edge_param->text(), c.sizes);
    EXPECT_EQ(w.Label_edge_param_weld->text(), c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, StiffenerTexts,
    testing::Values(StiffenerTextCase{"OneSided", 0, "Односторонние ребра с шагом 830 мм",
                                      "Ширина выступающей части 68 мм; толщина 6 мм."},
                    StiffenerTextCase{"Paired", 1, "Парные симметричные ребра с шагом 830 мм",
                                      "Ширина выступающей части 52 мм; толщина 5 мм."}),
    [](const testing::TestParamInfo<StiffenerTextCase>& i) { return std::string(i.param.name); });

TEST_F(CheckCommandTest, TheSectionPickedInTheFrameIsTheOneChecked) {
    KColumn("-600");
    ChooseSeries(1);
    ChooseSection("20Ш1");
    // 20Ш1: h 194, b 150, tw 6, tf 9.
    const sectiondata::SectionRecord& s = w.CurrentSection;
    EXPECT_TRUE(s.IsFilled());
    EXPECT_EQ(s.group, 12);
    EXPECT_EQ(s.index, 1);
    EXPECT_EQ(s.tw, 6);
    EXPECT_EQ(s.hw, 194 - 2 * 9);
    EXPECT_EQ(s.b1, 150);
    EXPECT_EQ(s.t1, 9);
    EXPECT_EQ(s.b2, 150);
    EXPECT_EQ(s.t2, 9);

    boxes.AllowAny();
    w.BitBtnCheck->Click();
    const sectiondata::SectionRecord& run = w.State.ShownSection;
    EXPECT_EQ(run.group, 12);
    EXPECT_EQ(run.index, 1);
    EXPECT_EQ(run.tw, s.tw);
    EXPECT_EQ(run.hw, s.hw);
    EXPECT_EQ(run.b1, s.b1);
    EXPECT_EQ(run.t1, s.t1);
}

// A rectangular tube 200×100×6 of ГОСТ 30245-2012 turned in the frame
// ("Направление оси Y") is checked turned: under N = -100 kN over 3 m its
// weak axis buckles in the plane XZ, i = sqrt(576.3e4/3363) = 41.396 mm,
// λ̄ = 72.470·0.0341328 = 2.4736, φ = 0.808 (curve a), C245 of table В.3:
// 1e5/(0.808·3363·240) = 0.15334.
TEST_F(CheckCommandTest, ARectangularTubeIsCheckedAsTheUserTurnedIt) {
    TypeMember("3", {{"-100", "0", "0", "0", "0", "0"}});
    w.RadioButton_Tube->SetChecked(true);
    w.ComboBox_Tube->SetItemIndex(1);
    w.ComboBox_TubeChange();
    ChooseSteel(1, "С245");
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    f.ComboBox_h_b_rect->SetItemIndex(f.ComboBox_h_b_rect->Items().indexOf("200*100"));
    f.ComboBox_h_b_rectChange();
    f.ComboBox_t_rect->SetItemIndex(f.ComboBox_t_rect->Items().indexOf("6"));
    f.ComboBox_t_rectChange();
    f.RadioGroup_orient->SetItemIndex(1);
    EXPECT_EQ(w.State.TubeOrientation, 1);

    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.ShownSection.orientation, 1);
    EXPECT_EQ(w.State.ShownSection.hw, 100);
    EXPECT_NEAR(w.Utilisation.factor[1][1], 0.15334, 5e-5);
    EXPECT_EQ(f.RadioGroup_orient->ItemIndex(), 1);

    f.RadioGroup_orient->SetItemIndex(0);
    EXPECT_EQ(w.State.TubeOrientation, 0);
}

// Selection over the К series with N = 800 kN (hand values as above, φ by
// curve c about the minor axis decides):
//   15К2 (31.5 kg/m, iy 37.46, Ry 250): φy = 0.600, 800000/(0.600·4014·250) = 1.33;
//   15К3 (39.1 kg/m, iy 37.97, Ry 240): φy = 0.618, 800000/(0.618·4984·240) = 1.08;
//   20К1 (41.4 kg/m, h 196, iy 49.95, Ry 250): φy = 0.728, 800000/(0.728·5269·250) = 0.83;
//   15К4 (46.8 kg/m, h 160, iy 38.41, Ry 240): φy = 0.623, 800000/(0.623·5964·240) = 0.90.
// Without limits 20К1 is the lightest that passes; with the height limited to
// 190 mm it is 15К4; with 155 mm nothing passes and 15К3, the last section
// checked, is shown.
struct SelectionCase {
    const char* name;
    const char* heightLimit;  // nullptr: no size limits
    const char* section;
    const char* mass;
    const char* conditions;
    bool fails;
};

class Selection : public CheckCommandTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, TheLightestPassingSectionWithinTheLimits) {
    const SelectionCase& c = GetParam();
    KColumn("-800");
    if (c.heightLimit != nullptr) {
        w.CheckBoxAddLimit->SetChecked(true);
        w.Edit_height->SetText(c.heightLimit);
    }
    if (c.fails) boxes.Expect(kNotAll, " ", kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();

    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), c.section);
    EXPECT_EQ(w.Label_mass->text(), c.mass);
    EXPECT_EQ(w.Label_conditions->text(), c.conditions);
    EXPECT_EQ(w.Label_add_conditions->text(),
              c.fails ? "Показаны КИ для последнего проверенного профиля сортамента. " : "");
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 1);
    EXPECT_EQ(d().SizeLimitsOn, c.heightLimit != nullptr ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    KSeries, Selection,
    testing::Values(
        SelectionCase{"NoLimits", nullptr, "20К1", "Масса профиля 124.2", kSatisfied, false},
        SelectionCase{"Height190", "190", "15К4", "Масса профиля 140.4",
                      "При заданных ограничениях на размеры сечения условия прочности и устойчивости "
                      "удовлетворяются",
                      false},
        SelectionCase{"Height155", "155", "15К3", "Масса профиля 117.3",
                      "При заданных ограничениях на размеры сечения условия прочности и устойчивости "
                      "не удовлетворяются. ",
                      true}),
    [](const testing::TestParamInfo<SelectionCase>& i) { return std::string(i.param.name); });

// A selection that no section passes while the steel's thickness ranges
// ruled some out: C245 of ГОСТ 27772-2015 table 5 is given for flanges from
// 4 to 40 mm, while the К series goes up to 40К13 with tf = 85 mm. No
// section carries 100 000 kN, so the last one checked within the ranges
// (tf at most 40 mm) is shown with the hint about the rolled thickness.
TEST_F(CheckCommandTest, AFailedSelectionNamesTheThicknessLimitOfTheSteel) {
    KColumn("-100000", 0, "С245");
    boxes.Expect(kNotAll, " ", kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();

    EXPECT_EQ(w.State.ThicknessRangeHit, 1);
    EXPECT_EQ(w.Label_conditions->text(),
              "Условия прочности и устойчивости не удовлетворяются. Возможно, из-за ограничения на толщиу "
              "проката для выбранного материала.");
    EXPECT_EQ(w.Label_add_conditions->text(), "Показаны КИ для последнего проверенного профиля сортамента. ");
    EXPECT_LE(w.State.ShownSection.t1, 40);
    EXPECT_GE(w.State.ShownSection.t1, 4);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 1);
}

// --- Refusals: one box, nothing run, no earlier result left ----------------------

struct RefusalCase {
    const char* name;
    std::function<void(TSelectProfilSectForm&)> prepare;
    bool selection;
    const char* text;
    const char* caption;
    int flags;
};

const RefusalCase kRefusals[] = {
    {"CheckWithoutDesignForces", [](TSelectProfilSectForm& w) { w.TabSheet_Part->SetTabVisible(false); },
     false, "Расчет не выполняется, т.к. РСУ не получены.", "", kErrorBox},
    {"SelectionWithoutDesignForces", [](TSelectProfilSectForm& w) { w.TabSheet_Part->SetTabVisible(false); },
     true, "Подбор не выполняется, т.к. РСУ не получены.", "", kErrorBox},
    {"CheckWithoutASectionInTheList",
     [](TSelectProfilSectForm& w) { w.SectSelectCom_ParamFrame1->ComboBox_profil->SetItemIndex(-1); }, false,
     kNoSection, "", kErrorBox},
    {"SizeLimitsOnWithoutLimits",
     [](TSelectProfilSectForm& w) {
         w.CheckBoxAddLimit->SetChecked(true);
         w.Edit_width->SetText("0");
         w.Edit_height->SetText("0");
     },
     true, "Необходимо задать ограничения на размеры профиля", " ", kErrorBox},
    {"TubeWithoutAKind",
     [](TSelectProfilSectForm& w) {
         w.RadioButton_Tube->SetChecked(true);
         w.ComboBox_Tube->SetItemIndex(-1);
     },
     false, kNoSection, "", kErrorBox},
    {"TubeWithoutAWall",
     [](TSelectProfilSectForm& w) {
         w.RadioButton_Tube->SetChecked(true);
         w.SectSelectCom_ParamFrame1->ComboBox_t_square->SetItemIndex(-1);
     },
     false, kNoSection, "", kErrorBox},
};

class CommandRefusal : public CheckCommandTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CommandRefusal, OneBoxAndNothingRuns) {
    const RefusalCase& c = GetParam();
    // C345 of ГОСТ 27772-2015 serves rolled sections and tubes alike.
    KColumn("-600", 0, "С345");
    ChooseSection("20К2");
    GetParam().prepare(w);
    w.State.ReportAllowed = 1;
    w.Label_mass->setText("earlier");
    boxes.Expect(c.text, c.caption, c.flags);
    (c.selection ? w.BitBtnExec : w.BitBtnCheck)->Click();
    boxes.VerifyAllShown();
    // No result, mass or report of an earlier run survives a command that
    // checked nothing (a refused check once left them, so the window showed
    // factors that belonged to no section).
    EXPECT_EQ(w.Label_mass->text(), "");
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(CheckCommandTest, EditedLoadsAreConfirmedBeforeTheRun) {
    KColumn("-600");
    ChooseSection("20К2");
    w.State.LoadsEdited = 1;
    boxes.Expect(
        "Значения нагрузок были изменены, но в РСУ не включены. Продолжить выполнение c прежними РСУ?", "",
        platform::kMbYesNo | platform::kMbIconQuestion, platform::kIdNo);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.Label_mass->text(), "");
}

TEST_F(CheckCommandTest, WithoutASteelTheMaterialDialogOpensAndTheRunUsesItsChoice) {
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSeries(2);
    ChooseSection("20К2");
    boxes.Expect("Установите материал", "Материал не установлен", kWarningBox);
    WhenShown([this] {
        material.ComboBox_gost->SetItemIndex(2);
        material.ComboBox_gostChange();
        material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf("С255Б"));
        material.ComboBox_steelChange();
        material.BitBtn_OK->Click();
    });
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(Lines(w.RichEdit_KI_CC).mid(0, 3), (QStringList{" 0.39", " 0.53", " 0.42"}));
    EXPECT_EQ(w.State.ReportAllowed, 1);
}

// --- Statuses of the engine ------------------------------------------------------

// 30К19 has flanges 69 mm thick; C345Б of table В.4 ends at 60 mm.
TEST_F(CheckCommandTest, AThicknessAboveTheSteelsRangesIsNamedBesideTheSection) {
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С345Б");
    ChooseSeries(2);
    ChooseSection("30К19");
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Label_add_conditions->text(),
              "Толщина профиля 69.0 мм превышает верхнюю границу 60 мм для стали С345Б");
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_sect_prof);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "30К19");
    EXPECT_FALSE(w.TabSheet_KI->TabVisible()) << "no result pages for this outcome";
    EXPECT_EQ(w.State.ReportAllowed, 1);
    // No check was made: the report says so, where it printed a section of
    // zeros (Ry 0, «Сталь []», every table 0).
    boxes.Expect(
        "Отчет не выводится: проверки сечения не выполнены. Толщина профиля 69.0 мм превышает верхнюю "
        "границу 60 мм для стали С345Б",
        "", kWarningBox);
    w.NOutReportClick();
    boxes.VerifyAllShown();
    // A run whose checks were made reports again.
    ChooseSteel(2, "С390Б");
    w.BitBtnCheck->Click();
    EXPECT_TRUE(w.State.ReportRefusal.empty());
}

// 10Б1 has flanges 5.7 mm thick; C355 of ГОСТ 27772-2015 table 5 (key
// C355BG) begins at 8 mm. The steel is named without its table suffix.
TEST_F(CheckCommandTest, AThicknessBelowTheSteelsRangesIsNamedBesideTheSection) {
    TypeMember("3", {{"-100", "0", "0", "0", "0", "0"}});
    ChooseSteel(0, "С355");
    ChooseSeries(0);
    ChooseSection("10Б1");
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Label_add_conditions->text(),
              "Толщина профиля 5.7 мм меньше нижней границы 8 мм для стали С355");
    EXPECT_EQ(w.State.ReportAllowed, 1);
}

// Each outcome without results: the engine's box (or, for a run cut short,
// the window's own) and nothing that reads as a pass; no report.
class NoResultStatus : public CheckCommandTest {
  protected:
    // The results of an earlier run stand on show when the check starts.
    void CheckAfterAnEarlierPass() {
        w.State.ReportAllowed = 1;
        w.Label_conditions->setText(kSatisfied);
        w.Label_mass->setText("Масса профиля 1");
        w.TabSheet_KI->SetTabVisible(true);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ReportAllowed, 0);
        EXPECT_FALSE(w.TabSheet_KI->TabVisible());
        EXPECT_EQ(w.Label_conditions->text(), "") << "an earlier pass is not left on show";
        EXPECT_EQ(w.Label_mass->text(), "");
    }
};

TEST_F(NoResultStatus, AnUnknownSteelStopsWithTheEnginesBoxOnly) {
    KColumn("-600");
    ChooseSection("20К2");
    // A grade key that no table holds.
    w.Materials.Current().SetGradeKeyBytes("C999");
    d().ProfileMaterial.SetGradeKeyBytes("C999");
    // The grade named in the standards' letters (the stored key keeps its Latin C).
    boxes.Expect("Стали С999 нет в списке сталей", "", kErrorBox);
    CheckAfterAnEarlierPass();
}

TEST_F(NoResultStatus, ARunCutShortSaysSo) {
    // A welded section whose 1 mm web lies below the ranges of C345 of
    // ГОСТ 27772-2015 table 4 (from 2 mm) while its 20 mm flanges lie within.
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С345");
    w.Sect_Param_WeldFrame1->Edit_b->SetText("1");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    d().WeldParamsSet = 1;
    d().Rwf = 180;
    w.WeldParam.set = 1;
    w.WeldParam.Rwf = 180;
    boxes.AllowAny();
    CheckAfterAnEarlierPass();
    bool cutShort = false;
    for (const testing_support::ShownBox& b : boxes.Shown())
        cutShort = cutShort || b.text.find("Проверка сечения прервана") != std::string::npos;
    EXPECT_TRUE(cutShort);
}

// A box service that fails inside the run, as a fault of the engine would.
class FailingBoxes : public testing_support::ScriptedMessageBoxes {
  public:
    int Show(const std::string& text, const std::string& caption, int flags) override {
        if (text.find("Для неразрезной балки") != std::string::npos) throw std::runtime_error("fault");
        return ScriptedMessageBoxes::Show(text, caption, flags);
    }
};

TEST_F(NoResultStatus, AFaultInsideTheRunIsCaughtAndAllowsNoReport) {
    KColumn("-600");
    ChooseSection("20К2");
    // Class 2 for a continuous beam: the run warns, and the warning fails.
    w.RadioGroup_class->SetItemIndex(1);
    w.CheckBox_razrez->SetChecked(false);
    FailingBoxes failing;
    failing.Expect("Executive:Программная ошибка", " ", kErrorBox);
    w.State.ReportAllowed = 1;
    w.TabSheet_KI->SetTabVisible(true);
    w.BitBtnCheck->Click();
    failing.VerifyAllShown();
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
}

// The ТУ 24107 I-beams are compiled in without rows: a check there says that
// the family is not included, as the selection and the section pane do
// (before, it said that no section was chosen), and it leaves every frame of
// the input as enabled as it was.
TEST_F(CheckCommandTest, ACheckOnTheTuFamilySaysItsSortamentIsNotIncluded) {
    KColumn("-600");
    w.PageControl_Dvutavr->SetActivePage(w.TabSheet_TU);
    w.PageControl_DvutavrChange();
    ASSERT_TRUE(sectiondata::catalogue::RolledSeriesRows(d().Series).empty())
        << "the catalogue now lists ТУ rows: this test has done its work";
    const std::vector<QWidget*> frames = {w.RadioGroup_Loads,  w.GroupBox_RSU,  w.StringGrid_RSU,
                                          w.StringGrid_Length, w.GroupBox_bend, w.GroupBox_Button_RSU,
                                          w.BitBtnCheck,       w.BitBtnExec,    w.BitBtnMaterial};
    std::vector<bool> enabled;
    for (QWidget* f : frames) enabled.push_back(f->isEnabled());
    boxes.Expect("Сортамент ТУ 24107-016-00186269-2021 в программу не включен", " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i]->isEnabled(), enabled[i]) << frames[i]->objectName().toStdString() << " " << i;
    EXPECT_TRUE(w.GroupBox_RSU->isEnabled());
}

// --- The report flag after each command --------------------------------------------

class ReportFlag;

struct FlagCase {
    const char* name;
    std::function<void(ReportFlag&)> command;
    int reportAllowed;
};

class ReportFlag : public CheckCommandTest, public testing::WithParamInterface<FlagCase> {
  public:
    void Section(const QString& name) { ChooseSection(name); }
    void Series(int item) { ChooseSeries(item); }
    TSelectProfilSectForm& Window() { return w; }
};

const FlagCase kFlagCases[] = {
    {"CheckThatPasses", [](ReportFlag& t) { t.Window().BitBtnCheck->Click(); }, 1},
    {"SelectionThatFinds", [](ReportFlag& t) { t.Window().BitBtnExec->Click(); }, 1},
    {"PickingAnItemInTheFrame", [](ReportFlag& t) { t.Section("20К3"); }, 0},
    {"PickingASeriesInTheFrame",
     [](ReportFlag& t) { t.Window().SectSelectCom_ParamFrame1->RadioGroupGOST57837->SetItemIndex(0); }, 0},
    {"ChoosingAnotherSectionKind", [](ReportFlag& t) { t.Window().RadioButton_Tube->SetChecked(true); }, 0},
    // The results shown belong to another series: they are taken away.
    {"ChoosingTheSeriesInTheMainWindow", [](ReportFlag& t) { t.Series(1); }, 0},
    {"AddingADesignForceRow", [](ReportFlag& t) { t.Window().BitBtn_Add_RSUClick(); }, 0},
};

TEST_P(ReportFlag, AfterTheCommand) {
    KColumn("-600");
    ChooseSection("20К2");
    w.State.ReportAllowed = 1;
    GetParam().command(*this);
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.ReportAllowed, GetParam().reportAllowed);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReportFlag, testing::ValuesIn(kFlagCases),
                         [](const testing::TestParamInfo<FlagCase>& i) { return std::string(i.param.name); });

// --- What a selection leaves behind -------------------------------------------------

// Series Б, C245, L 3 m, height limit 300 mm: nothing passes and 30Б2 is
// shown; it fails tension first (1.2e6/(4678·240) = 1.069) and never runs
// the compressed-bent kind. Its pages, and the largest factor the report
// heads its tables by, are what «Проверить» gives for 30Б2.
TEST_F(CheckCommandTest, ASelectionShowsTheFactorsOfTheShownSectionAlone) {
    TypeMember("3", {{"1200", "0", "0", "0", "0", "0"},
                     {"-400", "240", "120", "0", "0", "0"},
                     {"0", "480", "200", "0", "0", "0"}});
    ChooseSteel(0, "С245");
    ChooseSeries(0);
    w.CheckBoxAddLimit->SetChecked(true);
    w.Edit_height->SetText("300");
    boxes.AllowAny();
    w.BitBtnExec->Click();
    ASSERT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "30Б2");
    EXPECT_EQ(Lines(w.RichEdit_KI_CT).value(0), " 1.07");
    const gui::RichText* const pages[] = {w.RichEdit_KI_CT, w.RichEdit_KI_CC, w.RichEdit_KI_CB,
                                          w.RichEdit_KI_B, w.RichEdit_KI_TB};
    std::vector<QStringList> selected;
    for (const gui::RichText* page : pages) selected.push_back(Lines(page));
    const checks::UtilisationTable table = w.Utilisation;
    EXPECT_EQ(table.max_kind, 0);

    w.BitBtnCheck->Click();
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(selected[k], Lines(pages[k])) << "kind " << k;
    EXPECT_EQ(table.factor, w.Utilisation.factor);
    EXPECT_EQ(table.max_factor, w.Utilisation.max_factor);
    EXPECT_EQ(table.max_kind, w.Utilisation.max_kind);
    EXPECT_EQ(table.max_element, w.Utilisation.max_element);
}

// No row of series Б is 40 mm wide or less (10Б1 is 55 mm): the selection
// says so and shows nothing as selected.
TEST_F(CheckCommandTest, ASelectionThatNoSectionFitsSaysSo) {
    TypeMember("1", {{"10", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    w.CheckBoxAddLimit->SetChecked(true);
    w.Edit_width->SetText("40");
    boxes.Expect(
        "Ни одно сечение выбранной серии сортамента не удовлетворяет заданным ограничениям на размеры "
        "сечения. "
        "Сечение не подобрано.",
        "", kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.Label_mass->text(), "");
    EXPECT_EQ(w.Label_conditions->text(), "");
    EXPECT_EQ(w.State.ReportAllowed, 0);
}

// A tube project read with the limits on (the window offers none for
// tubes): the selection names no limits. 200×100×6 tubes carry N = -100 kN
// over 3 m (see the turned tube above).
TEST_F(CheckCommandTest, ATubeSelectionSaysNothingOfSizeLimits) {
    TypeMember("3", {{"-100", "0", "0", "0", "0", "0"}});
    w.RadioButton_Tube->SetChecked(true);
    w.ComboBox_Tube->SetItemIndex(1);
    w.ComboBox_TubeChange();
    ChooseSteel(1, "С245");
    d().SizeLimitsOn = 1;  // as a project file holds it
    d().LimitWidth = 0;
    d().LimitHeight = 0;
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Label_conditions->text(), kSatisfied);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
}

// The beam model's rows N +40 kN, My 100 kN·m, Qz 60 kN on 6 m, C255Б: the
// deeper sections are no bending elements for them (m_ef <= 20) and are
// passed over (before, the first of them ended the selection with the box
// and no section); a lighter one passes, and the window says what was
// skipped and why.
TEST_F(CheckCommandTest, ASelectionOnBeamModelRowsNamesTheSkippedSections) {
    TypeMember("6", {{"40", "100", "60", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    d().RsuSource = project::kRsuBeamModel;
    d().ModelRestraintStep1 = 6000;
    d().ModelRestraintStep2 = 6000;
    boxes.AllowAny();
    w.BitBtnExec->Click();
    for (const testing_support::ShownBox& b : boxes.Shown())
        EXPECT_EQ(b.text.find("РСУ на балке не соответствует"), std::string::npos);
    EXPECT_EQ(w.Label_conditions->text(), kSatisfied);
    EXPECT_GT(w.State.SkippedNotBending, 0);
    EXPECT_TRUE(w.Label_add_conditions->text().startsWith(
        "Сечения, для которых РСУ из расчета балки не соответствуют изгибаемому элементу (m_ef <= 20), "
        "пропущены ("));
}

// One restraint of the compressed flange in mid-span («Одно в середине»)
// with the restraint step left at 0 in the element table: the flange is free
// over half of the element (before, the check filled the empty step with lef
// and took the whole span: φb 0.300, check 8 2.52, red). 30Б1 of С255Б (Ry
// 250 at 8 mm), a simple beam of 9 m, My = 80 kN·m, uniform load on the
// upper flange: l = 4500, α = 1.54·(It/Iy)·(l/h)² = 1.54·(85782/4.42e6)·
// (4500/298)² = 6.82, ψ = 1.14·(2.25 + 0.07·6.82) = 3.10924, φ1 = 3.10924·
// (4.42e6/63182200)·(298/4500)²·206000/250 = 0.786 = φb; check 8 = 80e6/
// (0.786·424041.6·250) = 0.96011, shown 0.96 and black. The same with 4.5 m
// typed as the step, and with the step empty and lef_XY = 4.5 m (μ 0.5: half
// of lef would be 2.25 m).
TEST_F(CheckCommandTest, OneRestraintInMidSpanWithTheStepLeftEmpty) {
    boxes.AllowAny();  // the beam's own warnings are not the subject
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("30Б1");
    struct Case {
        const char* what;
        QString lxy, step;
    };
    TypeMember("9", {{"0", "80", "0", "0", "0", "0"}});
    for (const Case& c : {Case{"step empty", "9", "0"}, Case{"4.5 m typed", "9", "4.5"},
                          Case{"step empty, lef_XY 4.5 m", "4.5", "0"}}) {
        SCOPED_TRACE(c.what);
        w.StringGrid_Length->SetCell(3, 1, c.lxy);
        w.StringGrid_Length->SetCell(4, 1, c.step);
        w.BitBtn_ApplyLenClick();
        ASSERT_EQ(d().ElementCount, 1);
        ASSERT_EQ(d().l_c[0], c.step == "0" ? 0.0 : 4500.0);
        ASSERT_EQ(d().lef_XY[0], c.lxy == "9" ? 9000.0 : 4500.0);
        w.RadioGroup_Schema_constr->SetItemIndex(0);
        w.RadioGroup_Schema_constrClick();
        w.ComboBox_G1_Count->SetItemIndex(2);
        w.ComboBox_G1_CountChange();
        w.ComboBox_G1_Load->SetItemIndex(2);
        w.ComboBox_index_Qy->SetItemIndex(0);
        w.ComboBox_index_QyChange();
        w.BitBtnCheck->Click();
        ASSERT_TRUE(w.TabSheet_KI_B->TabVisible());
        EXPECT_NEAR(w.Utilisation.factor[checks::kBending][8], 0.96011, 2e-5);
        int line = -1;
        for (int i = 0; i < w.ListBox_KI_B->Count(); ++i)
            if (w.ListBox_KI_B->Item(i).contains("Устойчивость по изгибно-крутильной форме")) line = i;
        ASSERT_GE(line, 0);
        EXPECT_EQ(Lines(w.RichEdit_KI_B).value(line).trimmed(), "0.96");
        EXPECT_EQ(Colours(w.RichEdit_KI_B).value(line), "black");
        EXPECT_NEAR(checks::GlobalConditionRecord().governing.Get(232), 0.786, 1e-12);
    }
}

}  // namespace
