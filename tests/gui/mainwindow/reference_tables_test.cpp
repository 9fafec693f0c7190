// The reference windows from which the user takes the class of an element
// and the limit slendernesses of tables 32 and 33 of СП 16.13330.2017, the
// picture of effective-length factors and the two help texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mainwindow/algorithm_help_forms.h"
#include "mainwindow/help_class_form.h"
#include "mainwindow/help_flex_comp_form.h"
#include "mainwindow/help_flex_tens_form.h"
#include "mainwindow/help_koeff_length_form.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using platform::kIdNo;
using platform::kIdYes;
constexpr int kQuestion = platform::kMbYesNo | platform::kMbIconQuestion;
const char* const kNoClass = "Класс не выбран. Продолжить/Выйти (Да/Нет)";
const char* const kNoFactors = "Коэффициенты предельной гибкости не выбраны. Продолжить/Выйти (Да/Нет)";
const char* const kNoLimit = "Предельная гибкость не выбрана. Продолжить/Выйти (Да/Нет)";

// The grid row whose number column reads `number`, -1 when none does.
int RowOf(gui::StringGrid& grid, const QString& number) {
    for (int row = 0; row < grid.RowCount(); ++row)
        if (grid.Cell(0, row) == number) return row;
    return -1;
}
int ColumnOf(gui::StringGrid& grid, const QString& title) {
    for (int col = 0; col < grid.ColCount(); ++col)
        if (grid.Cell(col, 0) == title) return col;
    return -1;
}

class ReferenceTableTest : public testing::Test {
  protected:
    ReferenceTableTest() {
        // The remembered choices live for the whole run of the program; each
        // test starts as the program does.
        THelpClassForm::ChosenRow = -1;
        THelp_FlexCompForm::ChosenRow = -1;
        THelp_FlexTensForm::ChosenRow = -1;
        THelp_FlexTensForm::ChosenCol = -1;
    }
    testing_support::ScriptedMessageBoxes boxes;
};

enum class Picker { Class, Table32, Table33 };

struct PickCase {
    const char* name;
    Picker picker;
    const char* number;  // the row chosen by its number; nullptr: none chosen
    const char* column;  // table 33: the title of the column chosen
    int textColumn;      // >= 0: this column is chosen instead
    const char* question;
    int answer;
    int result;  // the modal result: 0 the window stays open
    double first, second;  // ChosenClass, FlexA and FlexB, or FlexTensValue
};

const PickCase kPickCases[] = {
    {"ClassRow2", Picker::Class, " 2.", nullptr, -1, nullptr, 0, gui::kMrOk, 1, 0},
    {"ClassNoneNoCloses", Picker::Class, nullptr, nullptr, -1, kNoClass, kIdNo, gui::kMrCancel, -1, 0},
    {"ClassNoneYesStays", Picker::Class, nullptr, nullptr, -1, kNoClass, kIdYes, gui::kMrNone, -1, 0},
    // Table 32, position 4 "Основные колонны": λu = 180 − 60α.
    {"Table32Row4", Picker::Table32, "  4.", nullptr, -1, nullptr, 0, gui::kMrOk, 180, 60},
    // Position 3, upper chords not fixed during erection: λu = 220.
    {"Table32Row3", Picker::Table32, "  3.", nullptr, -1, nullptr, 0, gui::kMrOk, 220, 0},
    {"Table32Heading", Picker::Table32, " 1.", nullptr, -1, kNoFactors, kIdNo, gui::kMrCancel, 0, 0},
    {"Table32HeadingYesStays", Picker::Table32, " 2.", nullptr, -1, kNoFactors, kIdYes, gui::kMrNone, 0, 0},
    {"Table32None", Picker::Table32, nullptr, nullptr, -1, kNoFactors, kIdNo, gui::kMrCancel, 0, 0},
    // Table 33, position 5 "Прочие элементы связей" under static loads: 400.
    {"Table33Row5Static", Picker::Table33, "  5.", " статических", -1, nullptr, 0, gui::kMrOk, 400, 0},
    // Position 1 under cranes and trains: 250.
    {"Table33Row1Cranes", Picker::Table33, "  1.", " от кранов (см. прим. 4) и железнодорожных составов", -1,
     nullptr, 0, gui::kMrOk, 250, 0},
    // Position 3 has no value under static loads.
    {"Table33Dash", Picker::Table33, "  3.", " статических", -1, kNoLimit, kIdNo, gui::kMrCancel, 0, 0},
    {"Table33TextColumn", Picker::Table33, "  5.", nullptr, 1, kNoLimit, kIdYes, gui::kMrNone, 0, 0},
    {"Table33None", Picker::Table33, nullptr, nullptr, -1, kNoFactors, kIdNo, gui::kMrCancel, 0, 0},
};

class PickTest : public ReferenceTableTest, public testing::WithParamInterface<PickCase> {};

TEST_P(PickTest, TakesTheChosenValueOrAsks) {
    const PickCase& c = GetParam();
    if (c.question) boxes.Expect(c.question, " ", kQuestion, c.answer);

    THelpClassForm classForm;
    THelp_FlexCompForm compForm;
    THelp_FlexTensForm tensForm;
    gui::Form* form = nullptr;
    gui::StringGrid* grid = nullptr;
    std::function<void(int, int)> choose;
    std::function<void()> accept;
    std::function<std::pair<double, double>()> taken;
    switch (c.picker) {
        case Picker::Class:
            form = &classForm;
            grid = classForm.StringGrid_class;
            classForm.FormShow();
            choose = [&](int col, int row) {
                bool ok = true;
                classForm.StringGrid_classSelectCell(col, row, ok);
            };
            accept = [&] { classForm.BitBtnApply->Click(); };
            taken = [&] { return std::pair<double, double>(classForm.ChosenClass, 0); };
            break;
        case Picker::Table32:
            form = &compForm;
            grid = compForm.StringGrid_FlexComp;
            compForm.FormShow();
            choose = [&](int col, int row) {
                bool ok = true;
                compForm.StringGrid_FlexCompSelectCell(col, row, ok);
            };
            accept = [&] { compForm.ButtonApp->Click(); };
            taken = [&] { return std::pair(compForm.FlexA, compForm.FlexB); };
            break;
        case Picker::Table33:
            form = &tensForm;
            grid = tensForm.StringGrid_FlexTens;
            tensForm.FormShow();
            choose = [&](int col, int row) {
                bool ok = true;
                tensForm.StringGrid_FlexTensSelectCell(col, row, ok);
            };
            accept = [&] { tensForm.BitBtn_Apply->Click(); };
            taken = [&] { return std::pair<double, double>(tensForm.FlexTensValue, 0); };
            break;
    }
    if (c.number) {
        const int row = RowOf(*grid, c.number);
        ASSERT_GE(row, 0) << c.number;
        const int col = c.textColumn >= 0 ? c.textColumn : c.column ? ColumnOf(*grid, c.column) : 0;
        ASSERT_GE(col, 0) << c.column;
        choose(col, row);
    }
    accept();
    boxes.VerifyAllShown();
    EXPECT_EQ(form->ModalResult(), c.result);
    EXPECT_EQ(taken(), std::pair(c.first, c.second));
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickTest, testing::ValuesIn(kPickCases),
                         [](const testing::TestParamInfo<PickCase>& i) { return std::string(i.param.name); });

// Each showing clears the result; the remembered row is taken again by
// "Принять" without a new click, through the real modal showings.
TEST_F(ReferenceTableTest, ASecondShowingTakesThePreviousChoice) {
    THelp_FlexCompForm comp;
    QTimer::singleShot(0, [&] {
        bool ok = true;
        comp.StringGrid_FlexCompSelectCell(1, RowOf(*comp.StringGrid_FlexComp, "  5."), ok);
        comp.ButtonApp->Click();
    });
    ASSERT_EQ(comp.ShowModal(), gui::kMrOk);
    ASSERT_EQ(comp.FlexA, 210);  // table 32, position 5: 210 − 60α
    comp.FlexA = comp.FlexB = -7;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(comp.FlexA, 0) << "the showing resets the result";
        comp.ButtonApp->Click();
    });
    ASSERT_EQ(comp.ShowModal(), gui::kMrOk);
    EXPECT_EQ(comp.FlexA, 210);
    EXPECT_EQ(comp.FlexB, 60);

    THelp_FlexTensForm tens;
    QTimer::singleShot(0, [&] {
        bool ok = true;
        gui::StringGrid& g = *tens.StringGrid_FlexTens;
        tens.StringGrid_FlexTensSelectCell(ColumnOf(g, " статических"), RowOf(g, "  4."), ok);
        tens.BitBtn_Apply->Click();
    });
    ASSERT_EQ(tens.ShowModal(), gui::kMrOk);
    QTimer::singleShot(0, [&] { tens.BitBtn_Apply->Click(); });
    ASSERT_EQ(tens.ShowModal(), gui::kMrOk);
    EXPECT_EQ(tens.FlexTensValue, 300);  // table 33, position 4, static loads

    THelpClassForm cls;
    QTimer::singleShot(0, [&] {
        bool ok = true;
        cls.StringGrid_classSelectCell(0, 2, ok);
        cls.BitBtnApply->Click();
    });
    ASSERT_EQ(cls.ShowModal(), gui::kMrOk);
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(cls.ChosenClass, -1) << "the showing resets the result";
        cls.BitBtnApply->Click();
    });
    ASSERT_EQ(cls.ShowModal(), gui::kMrOk);
    EXPECT_EQ(cls.ChosenClass, 2);

    // "Отменить" closes and leaves the reset result.
    QTimer::singleShot(0, [&] { cls.BitBtnCancel->Click(); });
    EXPECT_EQ(cls.ShowModal(), gui::kMrCancel);
    EXPECT_EQ(cls.ChosenClass, -1);
}

// The colour drawn at the bottom-right corner of a cell (clear of its text),
// as "#rrggbb" within the rounding of the image.
QString CornerColour(gui::StringGrid& grid, int col, int row) {
    const QImage image = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    return image.pixelColor(cell.right() - 2, cell.bottom() - 2).name();
}
QString Drawn(const QColor& colour) {
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(colour);
    return one.pixelColor(0, 0).name();
}

// The chosen value cell of table 33 is drawn highlighted; a chosen dash, a
// chosen text cell and every other cell stay white.
TEST_F(ReferenceTableTest, Table33HighlightsOnlyAChosenValueCell) {
    THelp_FlexTensForm tens;
    tens.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tens));
    gui::StringGrid& g = *tens.StringGrid_FlexTens;
    const QString white = Drawn(Qt::white);
    const QString chosen = Drawn(QApplication::palette().color(QPalette::Midlight));
    ASSERT_NE(chosen, white);
    const int statics = ColumnOf(g, " статических");
    bool ok = true;

    tens.StringGrid_FlexTensSelectCell(statics, RowOf(g, "  5."), ok);
    EXPECT_EQ(CornerColour(g, statics, RowOf(g, "  5.")), chosen);
    EXPECT_EQ(CornerColour(g, statics + 1, RowOf(g, "  5.")), white);
    EXPECT_EQ(CornerColour(g, statics, RowOf(g, "  4.")), white);

    tens.StringGrid_FlexTensSelectCell(statics, RowOf(g, "  3."), ok);
    EXPECT_EQ(CornerColour(g, statics, RowOf(g, "  3.")), white) << "a dash holds no value";
    EXPECT_EQ(CornerColour(g, statics, RowOf(g, "  5.")), white);
    EXPECT_EQ(g.Cell(statics, RowOf(g, "  3.")), "   -");
    EXPECT_EQ(g.Cell(statics, RowOf(g, "  5.")), "  400");
}

TEST_F(ReferenceTableTest, ClassTableHighlightsTheChosenRow) {
    THelpClassForm cls;
    cls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cls));
    const QString chosen = Drawn(QApplication::palette().color(QPalette::Midlight));
    bool ok = true;
    cls.StringGrid_classSelectCell(1, 1, ok);
    for (int col : {0, 1}) {
        EXPECT_EQ(CornerColour(*cls.StringGrid_class, col, 1), chosen);
        EXPECT_EQ(CornerColour(*cls.StringGrid_class, col, 0), Drawn(Qt::white));
    }
}

// Table 32 shows each limit as A-Bα, or A alone, and a blank for a heading;
// its long rows are taller than a short one.
TEST_F(ReferenceTableTest, Table32ShowsTheLimitsAsTheTablePrintsThem) {
    THelp_FlexCompForm comp;
    comp.FormShow();
    gui::StringGrid& g = *comp.StringGrid_FlexComp;
    EXPECT_EQ(g.Cell(2, RowOf(g, "  4.")), "  180-60α");
    EXPECT_EQ(g.Cell(2, RowOf(g, "  7.")), "  150");
    EXPECT_EQ(g.Cell(2, RowOf(g, " 1.")), " ");
    EXPECT_EQ(g.rowHeight(0), 49);
    EXPECT_EQ(g.rowHeight(RowOf(g, "  4.")), 20) << "16 characters: one line";
    EXPECT_EQ(g.rowHeight(RowOf(g, "  6.")), 40) << "over 140 characters: two lines";
}

// The picture of effective-length factors: the eight schemes with their μ,
// each drawn in its own column.
TEST(EffectiveLengthPicture, ShowsEightSchemesWithTheirFactors) {
    QStringList mu;
    for (const mainwindow::EffectiveLengthScheme& s : mainwindow::kEffectiveLengthSchemes) mu << s.mu;
    EXPECT_EQ(mu, (QStringList{"1,0", "0,7", "0,5", "2,0", "1,0", "2,0", "0,725", "1,12"}));

    THelpKoeffLengthForm form;
    EXPECT_EQ(form.Caption(),
              "Коэффициенты расчетной длины колонн в зависимости от закрепления концов и вида нагрузки ");
    const QImage picture = form.Image1->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // Every scheme column holds a drawing: dark pixels above the row of μ.
    const int heading = 180, columns = 8;
    const int width = (picture.width() - heading) / columns;
    for (int i = 0; i < columns; ++i) {
        int dark = 0;
        for (int x = heading + i * width + 4; x < heading + (i + 1) * width - 4; ++x)
            for (int y = 4; y < picture.height() - 50; ++y)
                if (qGray(picture.pixel(x, y)) < 100) ++dark;
        EXPECT_GT(dark, 200) << "scheme " << i + 1;
    }
}

TEST(AlgorithmHelp, TextsAreFilledWhenTheWindowsAreCreated) {
    THelp_Algor_Form algor;
    THelp_delta_Alg_1Form delta;
    EXPECT_EQ(algor.Caption(), "");
    EXPECT_EQ(delta.Caption(), "");
    const QStringList a = algor.Memo_delta->toPlainText().split('\n');
    ASSERT_EQ(a.size(), 9);
    EXPECT_EQ(a[0], "  Алгоритм 1 - Алгоритм подбора сечений сжато-изгибаемых и изгибаемых элементов. ");
    EXPECT_TRUE(a[1].contains("Здания с каркасами из рам переменного сечения"));
    EXPECT_EQ(a[8],
              "  Исходный вариант - вариант сечения без внесения модификаций для удовлетворения условий "
              "устойчивасти");
    const QStringList d = delta.Memo_delta->toPlainText().split('\n');
    ASSERT_EQ(d.size(), 10);
    EXPECT_EQ(d[9], "  δ_λ = 1.25 ÷ 2.5 для тонкостенных двутавров.");
    EXPECT_FALSE(algor.Memo_delta->isReadOnly());

    QTimer::singleShot(0, [&] { algor.BitBtn1->Click(); });
    EXPECT_EQ(algor.ShowModal(), gui::kMrCancel);
}

// Every line of the two help texts shows whole when the window opens: the
// memo needs no scrolling either way; the window, without a caption of its
// own, is titled with the program's name.
TEST(AlgorithmHelp, EveryLineShowsWholeWhenTheWindowOpens) {
    THelp_Algor_Form algor;
    THelp_delta_Alg_1Form delta;
    for (gui::Form* form : {static_cast<gui::Form*>(&algor), static_cast<gui::Form*>(&delta)}) {
        QPlainTextEdit* memo = form == &algor ? algor.Memo_delta : delta.Memo_delta;
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << memo->toPlainText().toStdString();
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << memo->toPlainText().toStdString();
        EXPECT_EQ(form->windowTitle(), "Ворник");
        form->hide();
    }
}

}  // namespace
