// A run checks what the window shows: values typed into the cells of the
// tables without committing them, a refused table that stops the command,
// the rows of an element kept when another one is chosen, the welded
// section as typed, and no verdict left on show for another section.
//
// The member: a column of ГОСТ Р 57837 К series, 20К2, one element 3 m long
// with lef = 3 m in both planes, N = 800 kN, steel C255Б of СП 16.13330.2017
// table В.4 (Ry = 240 MPa for the 12 mm flanges), E = 206000 MPa,
// γc = γn = 1, limit slenderness 120 (table 32 with the window's factors).
// 20К2: A = 63.53 cm², ix = 86.15 mm, iy = 50.21 mm, 49.9 kg/m;
// sqrt(Ry/E) = 0.034133.
//   λx = 3000/86.15 = 34.82, λ̄x = 1.1886, φx = 0.928 (curve b);
//   λy = 3000/50.21 = 59.75, λ̄y = 2.0394, φy = 0.737 (curve c).
//   N = 800 kN: strength 800000/(6353·240) = 0.52, stability
//   800000/(0.737·6353·240) = 0.71 and 800000/(0.928·6353·240) = 0.57: the
//   section passes.
#include <QApplication>
#include <QItemSelectionModel>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "mainwindow/input_text.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/number_input.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::kErrorBox;
using run_test::kNotAll;
using run_test::kSatisfied;
using run_test::RunWindowTest;
using run_test::TypeIntoCell;
using testing_support::ShownBox;

const char* const kNotSatisfied = "Условия прочности и устойчивости не удовлетворяются";

// The user chooses a cell of the grid (a click, no typing).
void ChooseCell(gui::StringGrid& grid, int col, int row) {
    grid.selectionModel()->setCurrentIndex(grid.model()->index(row, col),
                                           QItemSelectionModel::ClearAndSelect);
}

class TypedInputTest : public RunWindowTest {
  protected:
    // The К column of the header, checked once: its results are on show.
    void CheckedColumn() {
        TypeMember("3", {{"-800", "0", "0", "0", "0", "0"}});
        ChooseSteel(2, "С255Б");
        ChooseSeries(2);
        ChooseSection("20К2");
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(w.Label_conditions->text(), kSatisfied);
        ASSERT_EQ(Lines(w.RichEdit_KI_CC).mid(0, 3), (QStringList{" 0.52", " 0.71", " 0.57"}));
    }
};

// --- A typed cell counts ----------------------------------------------------------

struct TypedCase {
    const char* name;
    bool forceTable;  // the design-force table, else the length table
    bool muMode;      // effective lengths given as factors
    int col;
    const char* text;
    std::vector<ShownBox> boxes;
    // After a run: the lines of the compression factors to compare (index,
    // text, red) and the mass; no run when empty.
    struct Line {
        int at;
        const char* text;
        bool red;
    };
    std::vector<Line> lines;
    const char* mass;
};

const TypedCase kTypedCases[] = {
    // N = 1600 kN over 800: strength 1600000/(6353·240) = 1.05, stability
    // 1600000/(0.737·6353·240) = 1.42 and 1600000/(0.928·6353·240) = 1.13.
    {"ForceTypedOverTheCommittedOne",
     true,
     false,
     1,
     "-1600",
     {{kNotAll, " ", kErrorBox}},
     {{0, " 1.05", true}, {1, " 1.42", true}, {2, " 1.13", true}},
     "Масса профиля 149.7"},
    // L = 6 m over 3 with μ = 1 in both planes: lef = 6 m, the slenderness
    // doubles: 6000/50.21 = 119.50, 119.50/120 = 1.00 (was 0.50), and
    // 6000/86.15 = 69.65, 69.65/120 = 0.58 (was 0.29); mass 49.9·6 = 299.4.
    // φy falls to 0.391 (λ̄y = 4.079): 800000/(0.391·6353·240) = 1.34 fails.
    {"LengthTypedOverTheCommittedOne",
     false,
     true,
     1,
     "6",
     {{kNotAll, " ", kErrorBox}},
     {{7, " 1", false}, {8, " 0.58", false}},
     "Масса профиля 299.4"},
    {"TextInAForceCell",
     true,
     false,
     1,
     "abc",
     {{"Строка (abc) не может быть преобразована в число",
       "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: N, кН\"", kErrorBox}},
     {},
     nullptr},
    {"NegativeLength",
     false,
     false,
     1,
     "-3",
     {{"Заданное значение (-3) выходит за рамки допустимого диапазона (не меньше 0)",
       "Поле \"Элемент №1: Длина L, м\"", kErrorBox}},
     {},
     nullptr},
    {"TextInAnEffectiveLength",
     false,
     false,
     3,
     "3m",
     {{"Строка (3m) не может быть преобразована в число",
       "Недопустимое числовое значение в поле \"Элемент №1: lef_XY, м\"", kErrorBox}},
     {},
     nullptr},
    // The typed values read, but the table does not validate.
    {"EffectiveLengthBelowATenth",
     false,
     false,
     2,
     "0.2",
     {{"Элемент №1 - значение расчетной длины lef_XZ задано менее L/10", "", kErrorBox}},
     {},
     nullptr},
    {"RowWithoutForces",
     true,
     false,
     1,
     "0",
     {{"Элемент №1, РСУ №1. Значения всех усилий заданы равными нулю", " ", kErrorBox}},
     {},
     nullptr},
};

class TypedCell : public TypedInputTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedCell, IsWhatTheCheckRunsOnOrStopsIt) {
    const TypedCase& c = GetParam();
    CheckedColumn();
    if (c.muMode) w.RadioGroup_mu->SetItemIndex(1);
    const std::vector<std::uint8_t> block = d().ToBytes();
    const QStringList factors = Lines(w.RichEdit_KI_CC);

    TypeIntoCell(c.forceTable ? *w.StringGrid_RSU : *w.StringGrid_Length, c.col, 1, c.text);
    for (const ShownBox& b : c.boxes) boxes.Expect(b.text, b.caption, b.flags);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    const QString shown = (c.forceTable ? w.StringGrid_RSU : w.StringGrid_Length)->Cell(c.col, 1);

    if (c.lines.empty()) {
        // The one box of the refused commit, and no run: the block as it was,
        // the table still pending, no results and no verdict on show.
        EXPECT_EQ(d().ToBytes(), block) << "a refused table stores nothing";
        EXPECT_EQ(c.forceTable ? w.State.RsuApplied : w.State.LengthsApplied, 0);
        EXPECT_FALSE(w.TabSheet_KI->TabVisible());
        EXPECT_EQ(w.Label_mass->text(), "");
        EXPECT_EQ(w.Label_conditions->text(), "");
        EXPECT_EQ(w.State.ReportAllowed, 0);
        EXPECT_EQ(Lines(w.RichEdit_KI_CC), factors) << "no run wrote factors";
        EXPECT_TRUE(shown.startsWith(c.text)) << "the cell keeps what was typed: " << shown.toStdString();
        return;
    }
    const QStringList lines = Lines(w.RichEdit_KI_CC);
    const QStringList colours = Colours(w.RichEdit_KI_CC);
    ASSERT_EQ(lines.size(), 9);
    for (const TypedCase::Line& l : c.lines) {
        EXPECT_EQ(lines[l.at], l.text) << "line " << l.at + 1;
        EXPECT_EQ(colours[l.at], l.red ? "red" : "black") << "line " << l.at + 1;
    }
    EXPECT_EQ(w.Label_conditions->text(), kNotSatisfied);
    EXPECT_EQ(w.Label_mass->text(), c.mass);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.LengthsApplied, 1);
    EXPECT_EQ(w.State.RsuApplied, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedCell, testing::ValuesIn(kTypedCases),
                         [](const testing::TestParamInfo<TypedCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(TypedInputTest, ARefusedTableStopsTheSelectionToo) {
    CheckedColumn();
    TypeIntoCell(*w.StringGrid_Length, 1, 1, "-3");
    boxes.Expect("Заданное значение (-3) выходит за рамки допустимого диапазона (не меньше 0)",
                 "Поле \"Элемент №1: Длина L, м\"", kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "20К2") << "no section was selected";
    EXPECT_DOUBLE_EQ(d().L[0], 3000);
}

TEST_F(TypedInputTest, APastedBlockCountsAsTyped) {
    testing_support::FakeClipboard clipboard;
    CheckedColumn();
    w.StringGrid_RSU->SetCurrentCell(1, 1);
    clipboard.text = "-1600\t0\t0\t0\t0\t0\r\n";
    w.SpeedButtonPaste_RSU->Click();
    EXPECT_EQ(w.State.RsuApplied, 0);
    EXPECT_FALSE(w.TabSheet_KI->TabVisible()) << "the results no longer belong to the table";
    boxes.Expect(kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(Lines(w.RichEdit_KI_CC).mid(0, 3), (QStringList{" 1.05", " 1.42", " 1.13"}));
}

// --- Choosing another element ---------------------------------------------------------

// Two elements, N = -1600 kN on the first and -800 kN on the second; the
// first is shown.
class TwoElements : public RunWindowTest {
  protected:
    void SetUp() override {
        SetElements({{"3", "3", "3", "0"}, {"2", "2", "2", "0"}});
        SetRows(0, {{-1600, 0, 0, 0, 0, 0}});
        SetRows(1, {{-800, 0, 0, 0, 0, 0}});
        w.BitBtn_ApplyLenClick();
        ASSERT_EQ(w.State.CurrentElement, 0);
        ASSERT_EQ(w.StringGrid_RSU->Cell(1, 1), "-1600");
    }
};

TEST_F(TwoElements, ATypedRowIsKeptWhenAnotherElementIsChosen) {
    TypeIntoCell(*w.StringGrid_RSU, 1, 1, "-500");
    ChooseCell(*w.StringGrid_Length, 1, 2);
    EXPECT_EQ(w.State.CurrentElement, 1);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "-800");
    EXPECT_DOUBLE_EQ(d().Rsu[0][0][project::kRsuN], -500);
    ChooseCell(*w.StringGrid_Length, 1, 1);
    EXPECT_EQ(w.State.CurrentElement, 0);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "-500");
    EXPECT_EQ(w.State.RsuApplied, 1);
}

TEST_F(TwoElements, ARefusedTypedRowKeepsTheChoice) {
    TypeIntoCell(*w.StringGrid_RSU, 1, 1, "abc");
    boxes.Expect("Строка (abc) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: N, кН\"", kErrorBox);
    ChooseCell(*w.StringGrid_Length, 1, 2);
    boxes.VerifyAllShown();
    EXPECT_EQ(w.State.CurrentElement, 0);
    EXPECT_EQ(w.SelectedElementRow, 1);
    EXPECT_EQ(w.StringGrid_Length->Row(), 1) << "the grid stays on the element shown";
    EXPECT_EQ(w.GroupBox_RSU->title(), " Расчетные сочетания усилий на элементе 1 ");
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "abc");
    EXPECT_DOUBLE_EQ(d().Rsu[0][0][project::kRsuN], -1600);
    EXPECT_DOUBLE_EQ(d().Rsu[1][0][project::kRsuN], -800);
    EXPECT_EQ(w.State.RsuApplied, 0);
}

// --- The welded section as typed ----------------------------------------------------------

// A welded I-section of C345 (ГОСТ 27772-2015 table 4), the window's start
// section 300×20 flanges, web 500×8, the upper flange typed 12.5 mm thick:
//   A = 300·12.5 + 500·8 + 300·20 = 13750 mm²;
//   mass 0.013750 m² · 3 m · 7850 kg/m³ = 323.8 kg.
class WeldedSection : public RunWindowTest {
  protected:
    void SetUp() override {
        TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
        w.RadioButton_Weld->SetChecked(true);
        ChooseSteel(0, "С345");
        // The weld parameters as the weld dialog accepts them, every value
        // given: a compressed welded member checks its welds too.
        d().WeldParamsSet = 1;
        d().Rwf = 180;
        w.WeldParam.set = 1;
        w.WeldParam.Rwf = 180;
        w.WeldParam.Rwz = 166.5;
        w.WeldParam.beta_f = 0.7;
        w.WeldParam.beta_z = 1.0;
    }
    TSect_Param_WeldFrame& frame() { return *w.Sect_Param_WeldFrame1; }
};

TEST_F(WeldedSection, ATypedDecimalStaysThroughTwoChecks) {
    frame().Edit_h1->SetText("12,5");
    w.BitBtnCheck->Click();
    EXPECT_EQ(w.WeldedSection.t1, 12.5);
    EXPECT_EQ(frame().Edit_h1->Text(), "12.5");
    EXPECT_EQ(w.Label_mass_weld->text(), "Масса профиля 323.8");
    w.BitBtnCheck->Click();
    EXPECT_EQ(w.WeldedSection.t1, 12.5);
    EXPECT_EQ(frame().Edit_h1->Text(), "12.5");
    EXPECT_EQ(w.Label_mass_weld->text(), "Масса профиля 323.8");
}

struct WeldedRefusalCase {
    const char* name;
    gui::Edit* TSect_Param_WeldFrame::*edit;
    const char* text;
    const char* box;
    const char* caption;
};

class WeldedRefusal : public WeldedSection, public testing::WithParamInterface<WeldedRefusalCase> {};

TEST_P(WeldedRefusal, OneBoxNamesTheFieldAndNothingIsChecked) {
    const WeldedRefusalCase& c = GetParam();
    const sectiondata::SectionRecord before = w.WeldedSection;
    (frame().*c.edit)->SetText(c.text);
    boxes.Expect(c.box, c.caption, kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.Label_mass_weld->text(), "");
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.WeldedSection.b1, before.b1);
    EXPECT_EQ(w.WeldedSection.tw, before.tw);
    EXPECT_EQ(w.WeldedSection.b2, before.b2);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WeldedRefusal,
    testing::Values(WeldedRefusalCase{"FlangeWidth5", &TSect_Param_WeldFrame::Edit_b1, "5",
                                      "Заданное значение (5) меньше нижней границы 10 мм",
                                      "Поле \"Ширина верхней полки\""},
                    WeldedRefusalCase{"WebThickness0", &TSect_Param_WeldFrame::Edit_b, "0",
                                      "Заданное значение (0) меньше нижней границы 1 мм",
                                      "Поле \"Толщина стенки\""}),
    [](const testing::TestParamInfo<WeldedRefusalCase>& i) { return std::string(i.param.name); });

// --- No verdict left for another section ----------------------------------------------------

struct ChangeCase {
    const char* name;
    std::function<void(TSelectProfilSectForm&)> change;
};

class ResultsTakenAway : public TypedInputTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(ResultsTakenAway, WithTheMassAndTheVerdict) {
    CheckedColumn();
    ASSERT_EQ(w.Label_mass->text(), "Масса профиля 149.7");
    boxes.AllowAny();
    GetParam().change(w);
    EXPECT_EQ(w.Label_mass->text(), "");
    EXPECT_EQ(w.Label_conditions->text(), "");
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ResultsTakenAway,
    testing::Values(ChangeCase{"SectionKind",
                               [](TSelectProfilSectForm& w) { w.RadioButton_Tube->SetChecked(true); }},
                    ChangeCase{"StandardTab",
                               [](TSelectProfilSectForm& w) {
                                   w.PageControl_Dvutavr->SetActivePage(w.TabSheet_TU);
                                   w.PageControl_DvutavrChange();
                               }},
                    ChangeCase{"Series",
                               [](TSelectProfilSectForm& w) {
                                   w.ComboBox_Dvutavr->SetItemIndex(1);
                                   w.ComboBox_DvutavrChange();
                               }},
                    // The typed text is committed to its cell (Enter, or leaving it).
                    ChangeCase{"TypedLength",
                               [](TSelectProfilSectForm& w) {
                                   TypeIntoCell(*w.StringGrid_Length, 1, 1, "4");
                                   w.StringGrid_Length->CommitEditor();
                               }}),
    [](const testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// --- Printed numbers ---------------------------------------------------------------------------

TEST(ResultNumbers, AreFixedNotationWithTheirDecimals) {
    struct Case {
        double x;
        int decimals;
        const char* text;
    };
    // From 10^15 on a magnitude prints with its exponent, as the general
    // text does, so one page never shows one value two ways (1.88e16 printed
    // all 17 digits before).
    const Case cases[] = {
        {149.7, 1, "149.7"}, {150, 1, "150"}, {0.996, 2, "1"},       {1.88e16, 1, "1.88E16"},
        {-0.04, 1, "0"},     {1e-7, 2, "0"},  {2.5e20, 2, "2.5E20"},
    };
    for (const Case& c : cases) EXPECT_EQ(mainwindow::FixedText(c.x, c.decimals), c.text) << c.x;
    platform::SetDecimalSeparator(',');
    EXPECT_EQ(mainwindow::FixedText(12.5, 2), "12,5");
    platform::SetDecimalSeparator('.');
}

TEST(ResultNumbers, ExactTextReadsBackAsTheValue) {
    for (const double x : {12.5, 7.96, 499.6, 300.0, 10 * (0.1 + 0.2), 1e20, 1.0 / 3})
        EXPECT_EQ(platform::ParsePlainNumber(mainwindow::ExactText(x)), x) << mainwindow::ExactText(x);
    EXPECT_EQ(mainwindow::ExactText(12.5), "12.5");
    EXPECT_EQ(mainwindow::ExactText(1e20), "100000000000000000000");
}

// Every value written back into a field reads back through the fields' own
// parser, which refuses numbers of 100 characters: 1e308 in fixed notation
// has 309 digits, 2.5e-300 over 300 decimals; they go with an exponent.
// Values that are no number show as a text the parser refuses, never "0".
TEST(ResultNumbers, WrittenBackValuesReadThroughTheFields) {
    for (const double x : {1e308, -1e308, 2.5e-300, 1e98, 1.2345678901234567e99, 0.001, 123456.789}) {
        const std::string text = mainwindow::ExactText(x);
        int error = -1;
        EXPECT_EQ(common::EvaluateExpression(text, &error), x) << text;
        EXPECT_EQ(error, 0) << text;
    }
    EXPECT_EQ(mainwindow::ExactText(1e308), "1E308");
    EXPECT_EQ(mainwindow::ExactText(2.5e-300), "2.5E-300");
    const double inf = std::numeric_limits<double>::infinity();
    for (const double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(mainwindow::FloatToText(x), "не число");
        EXPECT_EQ(mainwindow::ExactText(x), "не число");
        EXPECT_EQ(mainwindow::FixedText(x, 2), "не число");
        int error = 0;
        common::EvaluateExpression(mainwindow::FloatToText(x), &error);
        EXPECT_EQ(error, 1);
    }
}

}  // namespace
