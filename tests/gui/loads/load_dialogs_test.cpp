// The load table dialog, the load case dialog and the uniform load dialog:
// their checks with every message in order, the rows with their sources,
// the capacity of the store, the paste, and the results the frames read.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "loads/define_q_bal_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using namespace loads_test;
using loads::LinearRange;
using loads::PointLoad;
using testing_support::ShownBox;

// --- Load table dialog --------------------------------------------------------

class TablZagrTest : public testing::Test {
  protected:
    // Case 3 (short-term) of a 6 m member with γf 1.2 and reduction 0.5.
    void Open(std::vector<LinearRange> q, std::vector<LinearRange> n, std::vector<PointLoad> p,
              std::array<int, 3> room = {100, 100, 100}) {
        q_ = std::move(q);
        n_ = std::move(n);
        p_ = std::move(p);
        form.PutLoadRegion(2, kinds_, q_, n_, p_, 6, 1.2, 0.5, room);
        form.FormShow();
    }
    // Replaces the data rows of a grid by the given texts.
    static void Type(gui::StringGrid& g, const std::vector<QStringList>& rows) {
        g.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            g.SetCell(0, static_cast<int>(r) + 1, QString::number(r + 1));
            for (int c = 0; c < rows[r].size(); ++c) g.SetCell(c + 1, static_cast<int>(r) + 1, rows[r][c]);
        }
    }

    testing_support::ScriptedMessageBoxes boxes;
    TTablZagrForm form;
    std::vector<std::int32_t> kinds_{0, 1, 2};
    std::vector<LinearRange> q_, n_;
    std::vector<PointLoad> p_;
};

TEST_F(TablZagrTest, TheCaseIsShownWithItsLoadsFactorsAndKind) {
    EXPECT_EQ(form.Caption(), "Таблицы нагрузок");
    Open({{0, 2, 3, 5}}, {{1, 0.5, -2, -2}}, {});
    EXPECT_EQ(form.Label_zagr->text(), "Заружение 3");
    EXPECT_EQ(form.ComboBox_type_zagr->Items(),
              QStringList({"Постоянное", "Временное длительное", "Временное кратковр."}));
    EXPECT_EQ(form.ComboBox_type_zagr->ItemIndex(), 2);
    EXPECT_EQ(form.Edit_gamma_f->Text(), "1.2");
    EXPECT_EQ(form.Edit_koef_low->Text(), "0.5");
    EXPECT_EQ(RowTexts(*form.StringGrid_q, 0),
              QStringList({"№", "X1, м", "X2, м", "q_1, кН/м", "q_2, кН/м"}));
    EXPECT_EQ(RowTexts(*form.StringGrid_N, 0),
              QStringList({"№", "X1, м", "X2, м", "n_1, кН/м", "n_2, кН/м"}));
    EXPECT_EQ(RowTexts(*form.StringGrid_Loads, 0), QStringList({"№", "X, м", "Q, кН", "N, кН", "My, кН*м"}));
    EXPECT_EQ(DataRows(*form.StringGrid_q, 0), std::vector<QStringList>({{"1", "0", "2", "3", "5"}}));
    EXPECT_EQ(DataRows(*form.StringGrid_N, 0), std::vector<QStringList>({{"1", "1", "1.5", "-2", "-2"}}));
    EXPECT_EQ(form.StringGrid_Loads->RowCount(), 1);
    EXPECT_EQ(form.PageControl_zagr->ActivePage(), form.TabSheet_N) << "the last table with rows is active";
    EXPECT_EQ(form.PageControl_zagr->Page(0)->Caption(), "Погонные поперечные");
    EXPECT_EQ(form.PageControl_zagr->Page(1)->Caption(), "Распределённые продольные");
    EXPECT_EQ(form.PageControl_zagr->Page(2)->Caption(), "Сосредоточенные");
    // Every column title whole ("q_1, кН/м" was cut to "q_1, к…"): its text
    // and the cell's margins, 3 px either side, and the grid line.
    constexpr int kCellPadding = 7;
    for (gui::StringGrid* g : {form.StringGrid_q, form.StringGrid_N, form.StringGrid_Loads})
        for (int c = 0; c < g->ColCount(); ++c)
            EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(g->Cell(c, 0)) + kCellPadding)
                << g->Cell(c, 0).toStdString();
}

struct TableCase {
    const char* name;
    std::vector<QStringList> q, n, points;
    QString reduction;
    std::optional<ShownBox> box;  // the refusal; none: accepted
};

const std::vector<TableCase> kTableCases = {
    {"RangesMayTouch", {{"0", "2", "1", "1"}, {"2", "5", "2", "2"}}, {}, {}, "1", std::nullopt},
    {"RangeStartsBeforeThePreviousEnd",
     {{"0", "2", "1", "1"}, {"1.5", "3", "2", "2"}},
     {},
     {},
     "1",
     ShownBox{
         "Координата начала участка X1 =1.5 не должна быть меньше координаты конца предыдущего участка 2",
         " ", kErrorBox}},
    {"NRangeOfNoLength",
     {},
     {{"3", "3", "1", "1"}},
     {},
     "1",
     ShownBox{"Координата конца участка X2 =3 должна быть больше координаты начала участка 3", " ",
              kErrorBox}},
    {"RangeBeyondTheMember",
     {{"0", "6.5", "1", "1"}},
     {},
     {},
     "1",
     ShownBox{"Координата конца участка X2 =6.5 не должна быть больше длины балки 6", " ", kErrorBox}},
    {"PointAtTheEndInAnyOrder", {}, {}, {{"6", "1", "0", "0"}, {"2", "1", "0", "0"}}, "1", std::nullopt},
    {"PointBeyondTheEnd",
     {},
     {},
     {{"6.1", "1", "0", "0"}},
     "1",
     ShownBox{"Координата приложения нагрузки X =6.1 не должна быть больше длины балки 6", " ", kErrorBox}},
    {"PointPositionNoNumber",
     {},
     {},
     {{"abc", "1", "0", "0"}},
     "1",
     ShownBox{"Строка (abc) не может быть преобразована в число", NotANumberCaption("X, м"), kErrorBox}},
    // Load values keep to the range of the frame's own fields, ±10⁶ (kN,
    // kN/m, kN·m): the bound is taken, beyond it the range box.
    {"LoadsAtTheirBounds",
     {{"0", "6", "1e6", "-1e6"}},
     {{"0", "6", "-1000000", "0"}},
     {{"3", "1000000", "-1e6", "1e6"}},
     "1",
     std::nullopt},
    {"QBeyondTheRange",
     {{"0", "6", "1e300", "1"}},
     {},
     {},
     "1",
     ShownBox{"Заданное значение (1e300) выходит за рамки допустимого диапазона (-1000000.00 : 1000000.00)",
              FieldCaption("q_1, кН/м"), kErrorBox}},
    {"NBeyondTheRange",
     {},
     {{"0", "6", "0", "-1000001"}},
     {},
     "1",
     ShownBox{
         "Заданное значение (-1000001) выходит за рамки допустимого диапазона (-1000000.00 : 1000000.00)",
         FieldCaption("n_2, кН/м"), kErrorBox}},
    {"PointMomentBeyondTheRange",
     {},
     {},
     {{"2", "1", "0", "1e308"}},
     "1",
     ShownBox{"Заданное значение (1e308) выходит за рамки допустимого диапазона (-1000000.00 : 1000000.00)",
              FieldCaption("My, кН*м"), kErrorBox}},
    {"ReductionAboveOne",
     {},
     {},
     {},
     "1.2",
     ShownBox{"Заданное значение (1.2) выходит за рамки допустимого диапазона (больше 0, не больше 1.00)",
              FieldCaption("Понижающий коэффициент"), kErrorBox}},
};

class TablZagrAccept : public TablZagrTest, public testing::WithParamInterface<TableCase> {};

// A refusal leaves the dialog open and the case as it was; "Выйти без
// изменений" afterwards gives back exactly the loads handed in.
TEST_P(TablZagrAccept, ChecksTheTablesInOrder) {
    const TableCase& c = GetParam();
    Open({{0, 1, 9, 9}}, {}, {{1, 0, 5, 0}});
    Type(*form.StringGrid_q, c.q);
    Type(*form.StringGrid_N, c.n);
    Type(*form.StringGrid_Loads, c.points);
    form.Edit_koef_low->SetText(c.reduction);
    if (c.box) boxes.Expect(c.box->text, c.box->caption, c.box->flags);
    form.BitBtn_ApplyClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(form.Accepted, !c.box.has_value());
    if (c.box) {
        form.BitBtnCancelClick();
        EXPECT_FALSE(form.Accepted);
        ASSERT_EQ(form.QLoads.size(), 1u);
        EXPECT_EQ(form.QLoads[0].Value1, 9);
        EXPECT_EQ(form.PointLoads.size(), 1u);
        EXPECT_EQ(form.Reduction, 0.5);
    } else {
        EXPECT_EQ(form.QLoads.size(), c.q.size());
        EXPECT_EQ(form.PointLoads.size(), c.points.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TablZagrAccept, testing::ValuesIn(kTableCases),
                         [](const testing::TestParamInfo<TableCase>& i) {
                             return std::string(i.param.name);
                         });

// Composed beam: q rows U, D and LR; the middle one deleted and a row added.
// The accepted rows name their sources 0, 2 and -1, so the frame keeps the
// places U and LR with their loads.
TEST_F(TablZagrTest, AcceptedRowsNameTheirSources) {
    Open({{0, 2, 1, 1}, {2, 1, 2, 2}, {3, 1, 3, 3}}, {}, {});
    form.PageControl_zagr->SetActivePage(form.TabSheet_q);
    form.StringGrid_qSelectCell(1, 2);
    form.SpeedButtonDeleteClick();
    EXPECT_EQ(DataRows(*form.StringGrid_q, 0),
              std::vector<QStringList>({{"1", "0", "2", "1", "1"}, {"3", "3", "4", "3", "3"}}))
        << "the numbers move with their rows";
    form.SpeedButton_AddClick();
    EXPECT_EQ(RowTexts(*form.StringGrid_q, 3), QStringList({"3", "0", "0", "0", "0"}));
    EXPECT_EQ(form.StringGrid_q->Row(), 1);
    form.StringGrid_q->SetCell(1, 3, "4");
    form.StringGrid_q->SetCell(2, 3, "6");
    form.StringGrid_q->SetCell(3, 3, "7");
    form.ComboBox_type_zagr->SetItemIndex(1);
    form.Edit_gamma_f->SetText("1,3");
    form.BitBtn_ApplyClick();
    ASSERT_TRUE(form.Accepted);
    EXPECT_EQ(form.Sources[TTablZagrForm::kTableQ], std::vector<int>({0, 2, -1}));
    ASSERT_EQ(form.QLoads.size(), 3u);
    EXPECT_EQ(form.QLoads[1].Start, 3);
    EXPECT_EQ(form.QLoads[2].Length, 2);
    EXPECT_EQ(form.QLoads[2].Value1, 7);
    EXPECT_EQ(form.Kind, 1);
    EXPECT_EQ(form.GammaF, 1.3);
    EXPECT_EQ(form.Reduction, 0.5);
}

// A table holds at most the 100 records of the frame's working arrays; an
// accept may not take a kind past what the store has room for over all cases.
TEST_F(TablZagrTest, TheStoresCapacityIsKept) {
    std::vector<PointLoad> points;
    for (int i = 0; i < 100; ++i) points.push_back({0.05 * i, 0, 1, 0});
    Open({{0, 1, 1, 1}}, {}, points, {1, 100, 100});
    form.PageControl_zagr->SetActivePage(form.TabSheet_Loads);
    boxes.Expect(
        "Нарушение программного ограничения. Суммарное количество сосредоточенных нагрузок превысило 100",
        " ", kErrorBox);
    form.SpeedButton_AddClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(form.StringGrid_Loads->RowCount(), 101);

    // The other cases hold 99 q loads: a second one is refused, the dialog stays.
    form.PageControl_zagr->SetActivePage(form.TabSheet_q);
    form.SpeedButton_AddClick();
    form.StringGrid_q->SetCell(1, 2, "1");
    form.StringGrid_q->SetCell(2, 2, "2");
    boxes.Expect(
        "Нарушение программного ограничения. Суммарное количество поперечных погонных нагрузок превысило 100",
        " ", kErrorBox);
    form.BitBtn_ApplyClick();
    boxes.VerifyAllShown();
    EXPECT_FALSE(form.Accepted);
    EXPECT_EQ(form.QLoads.size(), 1u);
}

// Two lines of three cells at row 2, column 1 fill rows 2 and 3, columns 1
// to 3; an empty cell becomes "0"; no row is added.
TEST_F(TablZagrTest, APasteFillsExistingRowsOnly) {
    testing_support::FakeClipboard clipboard;
    Open({}, {}, {{1, 0, 1, 0}, {2, 0, 1, 0}, {3, 0, 1, 0}});
    form.StringGrid_Loads->SetCurrentCell(1, 2);
    clipboard.text = "4\t5\t\r\n4.5\t6\t7\r\n8\t8\t8\n";
    // 3 lines from row 2 of rows 1 to 3: the third is not taken, and the box says so.
    boxes.Expect("В таблице нет места для всех строк из буфера: не вставлено строк - 1 из 3", "Информация",
                 platform::kMbOk | platform::kMbIconWarning);
    form.SpeedButtonPasteFromClipboardClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(DataRows(*form.StringGrid_Loads),
              std::vector<QStringList>({{"1", "1", "0", "0"}, {"4", "5", "0", "0"}, {"4.5", "6", "7", "0"}}));

    // Ctrl+V goes into the grid that has the key, whatever page is active.
    form.StringGrid_N->SetRowCount(2);
    form.StringGrid_N->SetCurrentCell(3, 1);
    clipboard.text = "-1\t-2";
    QTest::keyClick(form.StringGrid_N, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(RowTexts(*form.StringGrid_N, 1, 3), QStringList({"-1", "-2"}));
}

// --- Load case dialog ---------------------------------------------------------

struct PlusCase {
    const char* name;
    std::function<void(TZagrPlusForm&)> act;  // what the user does before "Выполнить"
    std::optional<ShownBox> box;
    int kind;
    bool selfWeight;
    double gammaF, reduction;
};

void ChooseKind(TZagrPlusForm& f, int item) {
    f.ComboBox_type_zagr->SetItemIndex(item);
    f.ComboBox_type_zagrChange();
}

const std::vector<PlusCase> kPlusCases = {
    {"FirstUse", [](TZagrPlusForm&) {}, std::nullopt, 0, false, 1.1, 1},
    {"ShortTermAfterSelfWeightInTheList",
     [](TZagrPlusForm& f) {
         ChooseKind(f, 3);
         ChooseKind(f, 2);
     },
     std::nullopt, 2, false, 1.1, 1},
    {"BoxAfterLongTermWithItsOwnFactor",
     [](TZagrPlusForm& f) {
         ChooseKind(f, 1);
         f.Edit_gamma_f->SetText("1.3");
         f.CheckBox_Weight->click();
     },
     std::nullopt, 0, true, 1.05, 1},
    // The list's "Собственный вес" without the box is the self-weight case.
    {"SelfWeightInTheListWithoutTheBox",
     [](TZagrPlusForm& f) {
         ChooseKind(f, 3);
         f.Edit_koef_low->SetText("0.8");
     },
     std::nullopt, 0, true, 1.05, 1},
    {"ReductionAboveOneIsTaken", [](TZagrPlusForm& f) { f.Edit_koef_low->SetText("1.5"); }, std::nullopt, 0,
     false, 1.1, 1.5},
    {"GammaZero", [](TZagrPlusForm& f) { f.Edit_gamma_f->SetText("0"); },
     ShownBox{"Заданное значение (0) выходит за рамки допустимого диапазона (больше 0)",
              FieldCaption("Коэффициент надежности по нагрузке"), kErrorBox},
     -1, false, 0, 0},
    {"GammaNoNumber", [](TZagrPlusForm& f) { f.Edit_gamma_f->SetText("abc"); },
     ShownBox{"Строка (abc) не может быть преобразована в число",
              NotANumberCaption("Коэффициент надежности по нагрузке"), kErrorBox},
     -1, false, 0, 0},
};

class ZagrPlus : public testing::TestWithParam<PlusCase> {
  protected:
    testing_support::ScriptedMessageBoxes boxes;
    TZagrPlusForm form;
};

TEST_P(ZagrPlus, GivesTheNewCase) {
    const PlusCase& c = GetParam();
    EXPECT_EQ(form.ComboBox_type_zagr->Text(), "Постоянное");
    EXPECT_EQ(form.Edit_gamma_f->Text(), "1.1");
    EXPECT_EQ(form.Edit_koef_low->Text(), "1");
    form.FormShow();
    c.act(form);
    if (c.box) boxes.Expect(c.box->text, c.box->caption, c.box->flags);
    form.BitBtnDoneClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(form.Kind, c.kind);
    if (c.kind < 0) return;
    EXPECT_EQ(form.SelfWeight, c.selfWeight);
    EXPECT_DOUBLE_EQ(form.GammaF, c.gammaF);
    EXPECT_DOUBLE_EQ(form.Reduction, c.reduction);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZagrPlus, testing::ValuesIn(kPlusCases),
                         [](const testing::TestParamInfo<PlusCase>& i) { return std::string(i.param.name); });

// After a self-weight case the next showing unchecks the box and frees the
// list and the fields, which keep their texts; "Отменить" gives no kind.
TEST(ZagrPlusShowing, StartsUncheckedAndCancelGivesNoKind) {
    TZagrPlusForm form;
    EXPECT_EQ(form.Caption(), "Добавить загружение");
    WhenShown([&] {
        form.CheckBox_Weight->click();
        form.BitBtnDone->Click();
    });
    EXPECT_EQ(form.ShowModal(), gui::kMrOk);
    EXPECT_TRUE(form.SelfWeight);

    WhenShown([&] {
        EXPECT_EQ(form.Kind, -1);
        EXPECT_FALSE(form.CheckBox_Weight->Checked());
        EXPECT_TRUE(form.ComboBox_type_zagr->isEnabled());
        EXPECT_FALSE(form.Edit_gamma_f->isReadOnly());
        EXPECT_FALSE(form.Edit_koef_low->isReadOnly());
        EXPECT_EQ(form.ComboBox_type_zagr->Text(), "Постоянное");
        EXPECT_EQ(form.Edit_gamma_f->Text(), "1.05");
        EXPECT_EQ(form.Edit_koef_low->Text(), "1");
        form.BitBtnCancel->Click();
    });
    EXPECT_EQ(form.ShowModal(), gui::kMrCancel);
    EXPECT_EQ(form.Kind, -1);
}

// --- Uniform load dialog --------------------------------------------------------

// L = 6000 mm, q = 10 kN/m: M = qL²/8 = 10·6²/8 = 45 kN·m, Q = qL/2 = 30 kN.
TEST(DefineQBal, GivesTheMomentAndShearOfASimpleBeam) {
    TDefineQBalForm form;
    EXPECT_EQ(form.Caption(), "Задание распределенной нагрузки на балке");
    form.CurrentElementLength = [] { return 6000.0; };
    form.FormShow();
    EXPECT_EQ(form.Edit_Len->Text(), "6000");
    EXPECT_FALSE(form.Edit_Len->isEnabled());
    EXPECT_FALSE(form.Edit_qb->isEnabled());

    form.ComboBox_opora->SetItemIndex(1);
    form.ComboBox_oporaChange();
    EXPECT_EQ(form.ComboBox_opora->Text(), "Шарнирное на концах");

    form.Edit_qa->SetText("10");
    form.Edit_qaChange();
    EXPECT_EQ(form.Edit_qb->Text(), "10");
    form.BitBtn_ApplyClick();
    EXPECT_DOUBLE_EQ(form.Mmax, 45);
    EXPECT_DOUBLE_EQ(form.Qmax, 30);

    form.BitBtn_CloseClick();
    EXPECT_EQ(form.Mmax, 0);
    EXPECT_EQ(form.Qmax, 0);
}

}  // namespace
