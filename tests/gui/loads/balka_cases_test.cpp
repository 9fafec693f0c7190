// The member and its load cases in the beam frame: the length with its
// self-weight case, adding, choosing, retyping and deleting cases, the load
// table command, deleting everything, the self-weight load following the
// section, and a new project.
#include "tests/gui/loads/balka_frame_fixture.h"

namespace {

using namespace loads_test;

// «выполнение»: the question read «выолнение», a typo.
const char* const kLengthQuestion =
    "При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?";

// Own weight 39.25 kg/m · 9.81e-3 = 0.3850425 kN/m: "0.385" in the fields
// and 0.385 kN/m stored, over the whole 6 m, in case 1: permanent, γf 1.05,
// reduction 1, the self-weight flag set.
TEST_F(BalkaFrameTest, ALengthMakesCaseOneTheSelfWeightCase) {
    EXPECT_TRUE(frame.PageControl_BoundCond->isHidden());
    ApplyLength("6");
    EXPECT_FALSE(frame.PageControl_BoundCond->isHidden());
    EXPECT_EQ(frame.Model.L, 6);
    EXPECT_EQ(frame.Model.CaseCount, 1);
    const loads::LoadCase& c = frame.Model.Cases[0];
    EXPECT_EQ(c.Kind, 0);
    EXPECT_EQ(c.SelfWeight, 1);
    EXPECT_DOUBLE_EQ(c.GammaF, 1.05);
    EXPECT_DOUBLE_EQ(c.Reduction, 1);
    const loads::CaseLoads stored = Stored(0);
    ASSERT_EQ(stored.QLoads.size(), 1u);
    EXPECT_EQ(stored.QLoads[0].Start, 0);
    EXPECT_EQ(stored.QLoads[0].Length, 6);
    EXPECT_DOUBLE_EQ(stored.QLoads[0].Value1, 0.385);
    EXPECT_DOUBLE_EQ(stored.QLoads[0].Value2, 0.385);
    // The own weight acts on the whole section ("A"; the place column shows
    // the place of every q load so that it is saved with the model).
    EXPECT_EQ(RowTexts(*frame.StringGrid_q, 1, 1), QStringList({"0", "6", "0.385", "0.385", "A", ""}));

    // The self-weight appearance.
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "1");
    EXPECT_EQ(frame.Edit_gamma_f->Text(), "1.05");
    EXPECT_EQ(frame.Edit_koef_low->Text(), "1");
    EXPECT_FALSE(frame.Label_Weight->isHidden());
    EXPECT_TRUE(frame.Label_place->isHidden());
    EXPECT_FALSE(frame.TabSheet_Point->TabVisible());
    EXPECT_FALSE(frame.TabSheet_N->TabVisible());
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_q);
    EXPECT_FALSE(frame.PageControl_Load->isEnabled());
    EXPECT_TRUE(frame.Edit_gamma_f->isReadOnly());
    for (QWidget* w :
         {static_cast<QWidget*>(frame.ComboBox_type_zagr), static_cast<QWidget*>(frame.SpeedButtonTabl),
          static_cast<QWidget*>(frame.BitBtn_Add), static_cast<QWidget*>(frame.BitBtn_Replace),
          static_cast<QWidget*>(frame.BitBtnDelete)})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButton_Apply), LoadFrameCore::kGlyphApplied);
}

// The length is judged before the question: the same length (6.0 over 6) or
// a length refused (no number, empty) keeps the model without asking, the
// field showing the length kept. (Changed: both asked first whether every
// case and support might be deleted, a deletion that did not follow.)
TEST_F(BalkaFrameTest, TheLengthAppliedAgainOrRefusedKeepsTheModel) {
    ApplyLength("6");
    AddCase(1);
    AddPoint("2", "5");
    AddSupport("0", true, true, false);
    // The same length: nothing is asked and nothing changes.
    ApplyLength("6.0");
    EXPECT_EQ(frame.Edit_Length->Text(), "6");
    frame.Put_beam_data();
    EXPECT_EQ(frame.Model.CaseCount, 2);
    EXPECT_EQ(Stored(0).QLoads.size(), 1u) << "no second self-weight load";
    EXPECT_EQ(Stored(1).PointLoads.size(), 1u);
    // A length that is no number, or none, keeps the one there.
    boxes.Expect("Строка (abc) не может быть преобразована в число", NotANumberCaption("Длина балки, м"),
                 kErrorBox);
    ApplyLength("abc");
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Edit_Length->Text(), "6");
    boxes.Expect("Заданное значение () выходит за рамки допустимого диапазона (0.10 : 100.00)",
                 FieldCaption("Длина балки, м"), kErrorBox);
    ApplyLength("");
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CaseCount, 2);
    EXPECT_EQ(frame.Model.L, 6);
    EXPECT_EQ(frame.Model.Supports.size(), 1u);
    // No: nothing at all.
    boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdNo);
    ApplyLength("8");
    EXPECT_EQ(frame.Model.L, 6);
    // A new length: every case, support and combination goes; case 1 is the
    // self-weight case over 8 m.
    frame.Model.Combinations = {1, 1, {1, 1}};
    boxes.Expect(kLengthQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyLength("8");
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CaseCount, 1);
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.Model.Combinations.Count, 0);
    ASSERT_EQ(Stored(0).QLoads.size(), 1u);
    EXPECT_EQ(Stored(0).QLoads[0].Length, 8);
    EXPECT_EQ(frame.ComboBox_num_zagr->Items(), QStringList({"1"}));
}

TEST_F(BalkaFrameTest, AddingACaseDropsTheCombinationsOnlyWhenAsked) {
    ApplyLength("6");
    AddCase(2, "1.4", "0.5");
    ASSERT_EQ(frame.Model.CurrentCase, 1);
    EXPECT_EQ(frame.ComboBox_type_zagr->ItemIndex(), 2);
    EXPECT_EQ(frame.Edit_gamma_f->Text(), "1.4");
    EXPECT_EQ(frame.Edit_koef_low->Text(), "0.5");
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "2");
    EXPECT_EQ(frame.ComboBox_num_zagr->Items(), QStringList({"1", "2"}));
    EXPECT_TRUE(frame.Label_Weight->isHidden());
    EXPECT_TRUE(frame.BitBtn_Add->isEnabled());
    frame.Put_beam_data();
    frame.Model.Combinations = {1, 1, {1, 1}};
    frame.TabSheet_Combin->SetTabVisible(true);

    // «выполнение»: the question read «выолнение», a typo.
    const char* question =
        "При добавлении загружений существующие сочетания будут удалены. Продолжить выполнение?";
    boxes.Expect(question, "", kQuestionBox, platform::kIdNo);
    frame.SpeedButton_AddClick();
    EXPECT_EQ(frame.Model.Combinations.Set, 1);
    EXPECT_EQ(frame.Model.CurrentCase, 1);

    boxes.Expect(question, "", kQuestionBox, platform::kIdYes);
    AddCase(0);
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.Combinations.Set, 0);
    EXPECT_EQ(frame.Model.Combinations.Count, 0) << "a count left would bring them back from a file";
    EXPECT_FALSE(frame.TabSheet_Combin->TabVisible());
    EXPECT_EQ(frame.Model.CurrentCase, 2);

    // A second self-weight case is refused; so is a 101st case.
    boxes.Expect("В списке загружений уже есть загружение \"Собственный вес\" (№ 1)", "", kErrorBox);
    AddCase(0, "1.05", "1", true);
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CurrentCase, 2);
}

// The usual second case: added while the self-weight case (its q page alone)
// is current, it opens on the point loads with all three entry tabs, so the
// point typed next and "Добавить" go to the new case as a point load. A new
// project from the self-weight case opens there too.
TEST_F(BalkaFrameTest, ANewCaseOpensOnThePointLoads) {
    ApplyLength("6");
    ASSERT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_q);
    ASSERT_FALSE(frame.TabSheet_Point->TabVisible());
    AddCase(1);
    ASSERT_EQ(frame.Model.CurrentCase, 1);
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_Point);
    for (gui::TabSheet* page : {frame.TabSheet_Point, frame.TabSheet_q, frame.TabSheet_N})
        EXPECT_TRUE(page->TabVisible()) << page->Caption().toStdString();
    EXPECT_EQ(frame.type_region, LoadFrameCore::kPointLoads);
    EXPECT_EQ(frame.PageControl_TabLoads->ActivePage(), frame.TabSheet_TabPoint);
    EXPECT_TRUE(frame.TabSheet_TabPoint->TabVisible());
    EXPECT_FALSE(frame.TabSheet_TabQ->TabVisible());

    // The user types the point shown and adds it, choosing no page.
    frame.Edit_X0Load->SetText("2");
    frame.Edit_Fz->SetText("10");
    frame.BitBtn_AddClick();
    frame.Put_beam_data();
    const loads::CaseLoads stored = Stored(1);
    ASSERT_EQ(stored.PointLoads.size(), 1u);
    EXPECT_EQ(stored.PointLoads[0].X, 2);
    EXPECT_EQ(stored.PointLoads[0].Q, 10);
    EXPECT_TRUE(stored.QLoads.empty());
    EXPECT_EQ(Stored(0).QLoads.size(), 1u) << "the self-weight case keeps its load alone";

    ChooseCase(0);
    ASSERT_FALSE(frame.TabSheet_Point->TabVisible());
    frame.InitBalka();
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_Point);
    EXPECT_TRUE(frame.TabSheet_Point->TabVisible());
}

// Cases: 1 self-weight, 2 long-term with Q = 10 kN at 1 m, 3 short-term with
// 20 kN at 2 m, 4 permanent (γf 1.3) with 30 kN at 3 m.
class BalkaCasesTest : public BalkaFrameTest {
  protected:
    BalkaCasesTest() {
        ApplyLength("6");
        AddCase(1);
        AddPoint("1", "10");
        AddCase(2);
        AddPoint("2", "20");
        AddCase(0, "1.3");
        AddPoint("3", "30");
        frame.Put_beam_data();
    }
};

TEST_F(BalkaCasesTest, ChoosingACaseShowsItsLoadsAndRetypingItsKind) {
    ChooseCase(1);
    EXPECT_EQ(frame.Model.CurrentCase, 1);
    EXPECT_EQ(DataRows(*frame.StringGrid_Loads, 1), std::vector<QStringList>({{"1", "10", "0", "0"}}));
    EXPECT_EQ(frame.type_region, LoadFrameCore::kPointLoads);
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_Point);
    EXPECT_EQ(frame.ComboBox_type_zagr->ItemIndex(), 1);
    EXPECT_EQ(frame.Edit_gamma_f->Text(), "1.1");
    EXPECT_TRUE(frame.BitBtn_Add->isEnabled());
    EXPECT_EQ(Stored(3).PointLoads.size(), 1u) << "the case left was stored";

    frame.ComboBox_type_zagr->SetItemIndex(2);
    frame.ComboBox_type_zagrChange();
    EXPECT_EQ(frame.Model.Cases[1].Kind, 2);
    ChooseCase(0);
    EXPECT_FALSE(frame.Label_Weight->isHidden());
    EXPECT_EQ(frame.ComboBox_type_zagr->ItemIndex(), 0);
    EXPECT_EQ(frame.Edit_gamma_f->Text(), "1.05");
    EXPECT_EQ(frame.type_region, LoadFrameCore::kQLoads);
}

TEST_F(BalkaCasesTest, DeletingCaseThreeOfFourMovesCaseFourDown) {
    ChooseCase(2);
    boxes.Expect("Удалить загружение №3?", "", kQuestionBox, platform::kIdYes);
    frame.SpeedButtonDeleteClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CaseCount, 3);
    EXPECT_EQ(frame.Model.CurrentCase, 0);
    EXPECT_EQ(frame.ComboBox_num_zagr->Items(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "3");
    EXPECT_EQ(frame.Model.Cases[2].Kind, 0);
    EXPECT_DOUBLE_EQ(frame.Model.Cases[2].GammaF, 1.3);
    ASSERT_EQ(Stored(2).PointLoads.size(), 1u);
    EXPECT_EQ(Stored(2).PointLoads[0].Q, 30);
    EXPECT_EQ(Stored(1).PointLoads[0].Q, 10);
    EXPECT_FALSE(frame.Label_Weight->isHidden()) << "case 1, the self-weight case, is shown";
}

TEST_F(BalkaCasesTest, DeletingEverythingLeavesNoCaseAndDeletingThenDoesNothing) {
    AddSupport("0", true, true, false);
    frame.Model.Combinations = {1, 1, {1, 1, 1, 1}};
    boxes.Expect("Удалить все загружения и опоры?", "", kQuestionBox, platform::kIdYes);
    frame.BitBtn_DeleteZagrClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CaseCount, 0);
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "0");
    EXPECT_EQ(frame.ComboBox_num_zagr->Items(), QStringList({"1"}));
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.StringGrid_Constr->RowCount(), 1);
    EXPECT_EQ(frame.Model.Combinations.Set, 0) << "their factors would apply to new cases";
    EXPECT_EQ(frame.Model.Combinations.Count, 0);
    EXPECT_TRUE(frame.BitBtn_Add->isEnabled());

    frame.SpeedButtonDeleteClick();  // no case: no question, nothing changes
    EXPECT_EQ(frame.Model.CaseCount, 0);

    // The next case typed is case 1.
    AddPoint("1", "5");
    frame.Put_beam_data();
    EXPECT_EQ(frame.Model.CaseCount, 1);
    EXPECT_EQ(Stored(0).PointLoads.size(), 1u);
    EXPECT_TRUE(Stored(0).QLoads.empty());
}

// Row 3 chosen in a case of three loads is no row of a case with one.
TEST_F(BalkaCasesTest, AStaleSelectionIsNoSelection) {
    ChooseCase(1);
    AddPoint("4", "1");
    AddPoint("5", "1");
    frame.StringGrid_LoadsSelectCell(1, 3);
    ChooseCase(2);
    boxes.Expect("Не выбрана строка таблицы", " ", kErrorBox);
    frame.BitBtn_ReplaceClick();
    boxes.VerifyAllShown();
    frame.SelectedRow = 3;  // as the old program kept it
    frame.BitBtnDeleteClick();
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 1u) << "nothing is deleted";
    EXPECT_EQ(Stored(2).PointLoads.size(), 1u);
    EXPECT_EQ(Stored(1).PointLoads.size(), 3u);
}

// The load table dialog on a composed beam: q loads on the upper flange
// [0, 1], the lower flange [1, 2] and the plates [2, 3] (b = 20 mm); the
// middle row deleted and [4, 6] added: U and LR keep their places and b,
// the added row is "A".
TEST_F(BalkaFrameTest, TheLoadTableKeepsEachLoadsPlace) {
    ApplyLength("6");
    frame.ConfigForm_profil(4);
    AddCase(1);
    AddQ("0", "1", "1", 1);
    AddQ("1", "2", "2", 2);
    AddQ("2", "3", "3", 3, "20");
    WhenShown([this] {
        table.StringGrid_qSelectCell(1, 2);
        table.SpeedButtonDeleteClick();
        table.SpeedButton_AddClick();
        table.StringGrid_q->SetCell(1, 3, "4");
        table.StringGrid_q->SetCell(2, 3, "6");
        table.StringGrid_q->SetCell(3, 3, "5");
        table.StringGrid_q->SetCell(4, 3, "5");
        table.ComboBox_type_zagr->SetItemIndex(2);
        table.Edit_gamma_f->SetText("1.4");
        table.Edit_koef_low->SetText("0.35");
        table.BitBtn_Apply->Click();
    });
    frame.SpeedButtonTablClick();
    ASSERT_TRUE(table.Accepted);
    const loads::CaseLoads s = Stored(1);
    ASSERT_EQ(s.QLoads.size(), 3u);
    EXPECT_EQ(s.PlaceCodes, std::vector<std::int32_t>({1, 3, 0}));
    EXPECT_EQ(s.Distances, std::vector<double>({0, 20, 0}));
    EXPECT_EQ(s.QLoads[1].Value1, 3);
    EXPECT_EQ(s.QLoads[2].Start, 4);
    EXPECT_EQ(frame.Model.Cases[1].Kind, 2);
    EXPECT_DOUBLE_EQ(frame.Model.Cases[1].GammaF, 1.4);
    EXPECT_DOUBLE_EQ(frame.Model.Cases[1].Reduction, 0.35);
    EXPECT_EQ(frame.ComboBox_type_zagr->ItemIndex(), 2);
    EXPECT_EQ(frame.Edit_koef_low->Text(), "0.35");
    EXPECT_EQ(frame.type_region, LoadFrameCore::kQLoads);
    EXPECT_EQ(frame.SelectedRow, 1);
    EXPECT_EQ(frame.Edit_x0->Text(), "0") << "row 1 is copied into the fields";
    EXPECT_EQ(DataRows(*frame.StringGrid_q, 5),
              std::vector<QStringList>({{"U", "0"}, {"LR", "20"}, {"A", "0"}}));
}

// 100 cases: 1 self-weight, k = 2 ... 100 with Q = k kN at 1 m. Case 57
// is chosen like any other; a 101st is refused.
TEST_F(BalkaFrameTest, WithAHundredCasesCase57IsChosen) {
    ApplyLength("6");
    for (int k = 2; k <= 100; ++k) {
        AddCase(1);
        AddPoint("1", QString::number(k));
    }
    ChooseCase(56);
    EXPECT_EQ(frame.Model.CaseCount, 100);
    EXPECT_EQ(frame.Model.CurrentCase, 56);
    EXPECT_EQ(RowTexts(*frame.StringGrid_Loads, 1, 1), QStringList({"1", "57", "0", "0"}));
    boxes.Expect("Количество загружений достигло предельного количества 100", " ", kErrorBox);
    AddCase(1);
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.CurrentCase, 56);
}

// A new section (A = 10000 mm²: 78.5 kg/m, 0.770085 kN/m) renews the
// self-weight load, stored as 0.77, also while another case is current.
TEST_F(BalkaFrameTest, TheSelfWeightLoadFollowsTheSection) {
    ApplyLength("6");
    AddCase(1);
    frame.PutParamSect(TestSection(10000));
    frame.Correct_Weight();
    EXPECT_DOUBLE_EQ(Stored(0).QLoads[0].Value1, 0.77);
    EXPECT_EQ(frame.Edit_p1->Text(), "0") << "the fields belong to the case shown";
    ChooseCase(0);
    frame.PutParamSect(TestSection(5000));
    frame.Correct_Weight();
    EXPECT_EQ(frame.Edit_p1->Text(), "0.385");
    EXPECT_EQ(RowTexts(*frame.StringGrid_q, 1, 3), QStringList({"0.385", "0.385", "A", ""}));
    EXPECT_DOUBLE_EQ(Stored(0).QLoads[0].Value2, 0.385);
    EXPECT_EQ(frame.Model.Working.PlaceCodes[0], loads::kPlaceWholeSection);
}

// A model put into a frame as the project reader does (its current case
// whatever it was) is shown from case 1, which stays case 1's.
TEST_F(BalkaFrameTest, AModelReadFromAFileIsShownFromCaseOne) {
    ApplyLength("6");
    AddCase(1);
    AddPoint("2", "5");
    frame.Put_beam_data();
    frame.Model.Combinations = {0, 1, {1, 0.9}};
    frame.Model.BracingStepXY = frame.Model.BracingStepUpper = frame.Model.BracingStepLower = 2;

    TBalkaLoadFrame read;
    read.InitBalka();
    read.Model = frame.Model;
    ASSERT_EQ(read.Model.CurrentCase, 1);
    read.Fill_field();
    EXPECT_EQ(read.Edit_Length->Text(), "6");
    EXPECT_EQ(read.Edit_num_zagr->Text(), "2");
    EXPECT_EQ(read.ComboBox_num_zagr->Items(), QStringList({"1", "2"}));
    EXPECT_EQ(read.Model.CurrentCase, 0);
    EXPECT_FALSE(read.Label_Weight->isHidden());
    EXPECT_EQ(RowTexts(*read.StringGrid_q, 1, 1), QStringList({"0", "6", "0.385", "0.385", "A", ""}));
    EXPECT_EQ(read.Model.CaseAt(0).QLoads.size(), 1u);
    EXPECT_EQ(read.Model.CaseAt(1).PointLoads.size(), 1u) << "case 2 keeps its own loads";
    EXPECT_EQ(read.Model.Combinations.Set, 1) << "a stored count means combinations are set";
    EXPECT_TRUE(read.TabSheet_Combin->TabVisible());
    EXPECT_EQ(LoadFrameCore::GlyphOf(read.SpeedButton_CallCombin), LoadFrameCore::kGlyphApplied);
    EXPECT_EQ(read.Edit_muXY->Text(), "2");
    EXPECT_FALSE(read.PageControl_BoundCond->isHidden());
}

// A reduction of 1.5 left from the last project would refuse a new case:
// the reset starts from the fields' initial texts.
TEST_F(BalkaFrameTest, ANewProjectStartsFromTheInitialFields) {
    ApplyLength("6");
    AddCase(1, "1.2", "1.5");
    ASSERT_EQ(frame.Edit_koef_low->Text(), "1.5");
    frame.InitBalka();
    EXPECT_EQ(frame.Model.CaseCount, 0);
    EXPECT_EQ(frame.Model.CurrentCase, 0);
    EXPECT_EQ(frame.Model.L, 0);
    EXPECT_EQ(frame.ComboBox_num_zagr->Items(), QStringList({"1"}));
    EXPECT_EQ(frame.Edit_Length->Text(), "0");
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "0");
    EXPECT_EQ(frame.Edit_koef_low->Text(), "1");
    EXPECT_TRUE(frame.PageControl_BoundCond->isHidden());
    EXPECT_TRUE(frame.PageControl_TabLoads->isHidden());
    EXPECT_TRUE(frame.Label_Weight->isHidden());
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButton_Apply), LoadFrameCore::kGlyphToDo);
}

}  // namespace
