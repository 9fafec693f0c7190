// The rack's load cases: the height with its self-weight case, a refused or
// repeated height, adding a second self-weight case, deleting a case, choosing
// among 100 cases, the self-weight load following the section, the load
// table keeping each load's eccentricity, "Заменить" and deleting everything.
#include "tests/gui/loads/rack_frame_fixture.h"

namespace {

using namespace loads_test;

std::string HeightRangeText(const std::string& typed) {
    return "Заданное значение (" + typed + ") выходит за рамки допустимого диапазона (0.10 : 100.00)";
}

// Own weight 40.82 kg/m · 9.81e-3 = 0.4004442 kN/m down the rack: "-0.400" in the fields,
// -0.4 kN/m stored over the whole 6 m with e = 0, in case 1: permanent, γf 1.05,
// reduction 1, the self-weight flag set. The region table shows one region of 6 m.
TEST_F(RackFrameTest, AHeightMakesCaseOneTheSelfWeightCase) {
    EXPECT_TRUE(frame.PageControl_BoundCond->isHidden());
    frame.Model.RegionsApplied = 1;
    frame.Edit_excentr_N->SetText("25");  // left over from an edit: the self weight acts on the axis
    ApplyHeight("6");
    EXPECT_FALSE(frame.PageControl_BoundCond->isHidden());
    EXPECT_FALSE(frame.PageControl_TabLoads->isHidden());
    EXPECT_EQ(frame.Model.L, 6);
    ASSERT_EQ(frame.Model.CaseCount, 1);
    const loads::LoadCase& c = frame.Model.Cases[0];
    EXPECT_EQ(c.Kind, 0);
    EXPECT_EQ(c.SelfWeight, 1);
    EXPECT_DOUBLE_EQ(c.GammaF, 1.05);
    EXPECT_DOUBLE_EQ(c.Reduction, 1);
    const loads::CaseLoads stored = Stored(0);
    ASSERT_EQ(stored.NLoads.size(), 1u);
    EXPECT_EQ(stored.NLoads[0].Start, 0);
    EXPECT_EQ(stored.NLoads[0].Length, 6);
    EXPECT_DOUBLE_EQ(stored.NLoads[0].Value1, -0.4);
    EXPECT_DOUBLE_EQ(stored.NLoads[0].Value2, -0.4);
    EXPECT_EQ(stored.NEccentricities, std::vector<double>({0}));
    EXPECT_TRUE(stored.QLoads.empty());
    EXPECT_TRUE(stored.PointLoads.empty());
    EXPECT_EQ(frame.Edit_n1->Text(), "-0.400");
    EXPECT_EQ(frame.Edit_gamma_f->Text(), "1.05");
    EXPECT_FALSE(frame.Label_Weight->isHidden());
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_N);
    EXPECT_FALSE(frame.TabSheet_Point->TabVisible());
    // Locked as the beam's: «Заменить» too (it stayed enabled).
    EXPECT_FALSE(frame.BitBtn_Replace->isEnabled());
    EXPECT_FALSE(frame.BitBtn_Add->isEnabled());
    // Region 1 takes the height and has to be applied again.
    EXPECT_EQ(frame.Model.RegionLengths[0], 6);
    EXPECT_EQ(frame.Model.RegionsApplied, 0);
    EXPECT_EQ(RowTexts(*frame.StringGrid_koeff, 1), QStringList({"1", "6", "", ""}));
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButtonApp_Constr), LoadFrameCore::kGlyphToDo);
}

// The usual second case: added while the self-weight case (its n page alone)
// is current, it opens on the point loads with all three entry tabs, so the
// point typed next and "Добавить" go to the new case as a point load with its
// e. A new project from the self-weight case opens there too.
TEST_F(RackFrameTest, ANewCaseOpensOnThePointLoads) {
    ApplyHeight("6");
    ASSERT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_N);
    ASSERT_FALSE(frame.TabSheet_Point->TabVisible());
    AddCase(1);
    ASSERT_EQ(frame.Model.CurrentCase, 1);
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_Point);
    for (gui::TabSheet* page : {frame.TabSheet_Point, frame.TabSheet_q, frame.TabSheet_N})
        EXPECT_TRUE(page->TabVisible()) << page->Caption().toStdString();
    EXPECT_EQ(frame.type_region, LoadFrameCore::kPointLoads);
    EXPECT_EQ(frame.PageControl_TabLoads->ActivePage(), frame.TabSheet_TabPoint);
    EXPECT_TRUE(frame.TabSheet_TabPoint->TabVisible());
    EXPECT_FALSE(frame.TabSheet_TabN->TabVisible());

    // The user types the point shown and adds it, choosing no page.
    frame.Edit_X0Load->SetText("4");
    frame.Edit_Fz->SetText("5");
    frame.Edit_Fx->SetText("-20");
    frame.Edit_excentr_Load->SetText("30");
    frame.BitBtn_AddClick();
    frame.Put_beam_data();
    const loads::CaseLoads stored = Stored(1);
    ASSERT_EQ(stored.PointLoads.size(), 1u);
    EXPECT_EQ(stored.PointLoads[0].X, 4);
    EXPECT_EQ(stored.PointLoads[0].Q, 5);
    EXPECT_EQ(stored.PointLoads[0].N, -20);
    EXPECT_EQ(stored.PointEccentricities, std::vector<double>({30}));
    EXPECT_TRUE(stored.NLoads.empty());
    EXPECT_EQ(Stored(0).NLoads.size(), 1u) << "the self-weight case keeps its load alone";

    ChooseCase(0);
    ASSERT_FALSE(frame.TabSheet_Point->TabVisible());
    frame.InitRack();
    EXPECT_EQ(frame.PageControl_Load->ActivePage(), frame.TabSheet_Point);
    EXPECT_TRUE(frame.TabSheet_Point->TabVisible());
}

// "0.05" and "150" are out of range: the previous height stays (0 in a new model) with its
// cases, and nothing is asked. The height the model has changes nothing and asks nothing.
// A new height drops every case, support and combination, after the question.
// Changed when the height came to be judged before the question: "150" and the same
// height asked first whether every case and support might be deleted, and deleted nothing.
TEST_F(RackFrameTest, RefusedRepeatedAndNewHeights) {
    boxes.Expect(HeightRangeText("0.05"), FieldCaption("Высота стойки, м"), kErrorBox);
    ApplyHeight("0.05");
    EXPECT_EQ(frame.Model.L, 0);
    EXPECT_EQ(frame.Model.CaseCount, 0);

    ApplyHeight("6");
    AddCase(1);
    AddPoint("3", "5", "0");
    frame.SpeedButtonFix_Free->click();
    boxes.Expect(HeightRangeText("150"), FieldCaption("Высота стойки, м"), kErrorBox);
    ApplyHeight("150");
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.Model.L, 6);
    ApplyHeight("6");
    frame.Put_beam_data();
    EXPECT_EQ(frame.Model.CaseCount, 2);
    EXPECT_EQ(Stored(0).NLoads.size(), 1u) << "no second self-weight load";
    EXPECT_EQ(Stored(1).PointLoads.size(), 1u);
    EXPECT_EQ(frame.Model.Supports.size(), 1u);

    SetCombinations({{"1", "1"}});
    ASSERT_EQ(frame.Model.Combinations.Set, 1);
    boxes.Expect(kHeightQuestion, "", kQuestionBox, platform::kIdYes);
    ApplyHeight("8");
    EXPECT_EQ(frame.Model.L, 8);
    EXPECT_EQ(frame.Model.CaseCount, 1);
    EXPECT_EQ(Stored(0).NLoads.at(0).Length, 8);
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.Model.Combinations.Set, 0);
    EXPECT_EQ(frame.Model.Combinations.Count, 0);
    EXPECT_FALSE(frame.TabSheet_Combin->TabVisible());
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButton_CallCombin), LoadFrameCore::kGlyphToDo);
    EXPECT_EQ(frame.Model.RegionLengths[0], 8);
}

// Deleting the only case leaves an empty ordinary case 1 to edit (the case shown is stored
// again). With the self-weight case then made case 2, a further self-weight case is
// refused naming it.
TEST_F(RackFrameTest, OneSelfWeightCaseOnly) {
    ApplyHeight("6");
    boxes.Expect("Удалить загружение №1?", "", kQuestionBox, platform::kIdYes);
    frame.SpeedButtonDeleteClick();
    ASSERT_EQ(frame.Model.CaseCount, 1);
    EXPECT_EQ(frame.Model.Cases[0].SelfWeight, 0);
    EXPECT_TRUE(Stored(0).NLoads.empty());
    EXPECT_TRUE(frame.Label_Weight->isHidden());
    AddQ("0", "6", "2");
    AddCase(0, "1.05", "1", true);
    ASSERT_EQ(frame.Model.CaseCount, 2);
    EXPECT_EQ(frame.Model.Cases[1].SelfWeight, 1);
    EXPECT_EQ(Stored(1).NLoads.size(), 1u);
    boxes.Expect("В списке загружений уже есть загружение \"Собственный вес\" (№ 2)", "", kErrorBox);
    AddCase(0, "1.05", "1", true);
    EXPECT_EQ(frame.Model.CaseCount, 2);
    EXPECT_EQ(Stored(0).QLoads.size(), 1u);
}

// Deleting case 2 of 4: cases 3 and 4 become 2 and 3 with their kinds, factors, loads and
// eccentricities; case 1 is shown.
TEST_F(RackFrameTest, DeletingCaseTwoOfFour) {
    ApplyHeight("6");
    AddCase(1, "1.2", "0.9");
    AddPoint("1", "5", "-10", "10");
    AddCase(2, "1.3", "0.7");
    AddQ("0", "2", "3");
    AddCase(0, "1.1", "1");
    AddN("0", "6", "-2", "15");
    frame.Put_beam_data();
    ChooseCase(1);
    boxes.Expect("Удалить загружение №2?", "", kQuestionBox, platform::kIdYes);
    frame.SpeedButtonDeleteClick();
    ASSERT_EQ(frame.Model.CaseCount, 3);
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "3");
    EXPECT_EQ(frame.ComboBox_num_zagr->count(), 3);
    EXPECT_EQ(frame.ComboBox_num_zagr->ItemIndex(), 0);
    EXPECT_EQ(frame.Model.CurrentCase, 0);
    EXPECT_EQ(frame.Model.Working.NLoads.size(), 1u) << "case 1, the self weight, is shown";
    EXPECT_EQ(frame.Model.Cases[1].Kind, 2);
    EXPECT_DOUBLE_EQ(frame.Model.Cases[1].GammaF, 1.3);
    EXPECT_DOUBLE_EQ(frame.Model.Cases[1].Reduction, 0.7);
    ASSERT_EQ(Stored(1).QLoads.size(), 1u);
    EXPECT_EQ(Stored(1).QLoads[0].Value1, 3);
    EXPECT_EQ(frame.Model.Cases[2].Kind, 0);
    ASSERT_EQ(Stored(2).NLoads.size(), 1u);
    EXPECT_EQ(Stored(2).NLoads[0].Value1, -2);
    EXPECT_EQ(Stored(2).NEccentricities, std::vector<double>({15}));
}

// 100 cases: case 57 is loaded when chosen; a 101st is refused.
TEST_F(RackFrameTest, ChoosingAmongAHundredCases) {
    ApplyHeight("6");
    for (int k = 2; k <= 100; ++k) {
        AddCase(0);
        AddPoint(QString::number(0.05 * k), QString::number(k), "0", QString::number(k));
    }
    frame.Put_beam_data();
    ASSERT_EQ(frame.Model.CaseCount, 100);
    ChooseCase(56);
    EXPECT_EQ(frame.Model.CurrentCase, 56);
    ASSERT_EQ(frame.Model.Working.PointLoads.size(), 1u);
    EXPECT_DOUBLE_EQ(frame.Model.Working.PointLoads[0].Q, 57);
    EXPECT_EQ(frame.Model.Working.PointEccentricities, std::vector<double>({57}));
    EXPECT_EQ(RowTexts(*frame.StringGrid_Loads, 1, 1), QStringList({"2.85", "57", "0", "0", "57"}));
    boxes.Expect("Количество загружений достигло предельного количества 100", " ", kErrorBox);
    AddCase(0);
    EXPECT_EQ(frame.Model.CaseCount, 100);
}

// A new section renews the self-weight load also when another case is current:
// 6000 mm² · 7850e-6 = 47.1 kg/m, 47.1 · 9.81e-3 = 0.462051 -> -0.462 kN/m. When the
// self-weight case is current its fields and its row show the value too; "Заменить" on it
// takes the section's value whatever was typed.
TEST_F(RackFrameTest, TheSelfWeightLoadFollowsTheSection) {
    ApplyHeight("6");
    AddCase(1);
    AddQ("0", "6", "1");
    frame.PutParamSect(RackSection(6000));
    frame.Correct_Weight();
    EXPECT_DOUBLE_EQ(Stored(0).NLoads.at(0).Value1, -0.462);
    EXPECT_DOUBLE_EQ(Stored(0).NLoads.at(0).Value2, -0.462);
    EXPECT_EQ(frame.Model.Working.QLoads.size(), 1u) << "the current case keeps its own loads";

    ChooseCase(0);
    frame.PutParamSect(RackSection(5200));
    frame.Correct_Weight();
    EXPECT_EQ(frame.Edit_n1->Text(), "-0.400");
    EXPECT_EQ(RowTexts(*frame.StringGrid_N, 1, 3), QStringList({"-0.400", "-0.400", "0"}));
    EXPECT_DOUBLE_EQ(Stored(0).NLoads.at(0).Value1, -0.4);

    frame.PutParamSect(RackSection(6000));
    frame.StringGrid_N->setFocus();
    frame.StringGrid_LoadsSelectCell(1, 1);
    frame.Edit_n1->SetText("-5");
    frame.BitBtn_ReplaceClick();
    frame.Put_beam_data();
    EXPECT_DOUBLE_EQ(Stored(0).NLoads.at(0).Value1, -0.462);
}

TEST_F(RackFrameTest, ReplacingWithoutARow) {
    ApplyHeight("6");
    AddCase(1);
    AddPoint("3", "5", "0");
    frame.SelectedRow = 0;
    boxes.Expect("Не выбрана строка таблицы", " ", kErrorBox);
    frame.BitBtn_ReplaceClick();
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 1u);
}

// The load table dialog edits no eccentricity: every n load and point load keeps its own
// through the dialog's deleted rows, a row added there gets 0.
TEST_F(RackFrameTest, TheLoadTableKeepsEachLoadsEccentricity) {
    ApplyHeight("6");
    AddCase(1);
    AddN("0", "1", "-1", "10");
    AddN("1", "2", "-2", "20");
    AddN("2", "3", "-3", "30");
    AddPoint("4", "0", "-50", "45");
    WhenShown([this] {
        table.PageControl_zagr->SetActivePage(table.TabSheet_N);
        table.StringGrid_NSelectCell(1, 2);
        table.SpeedButtonDeleteClick();
        table.SpeedButton_AddClick();
        gui::StringGrid& g = *table.StringGrid_N;
        const int last = g.RowCount() - 1;
        for (const auto& [col, text] : {std::pair{1, "4"}, {2, "5"}, {3, "-4"}, {4, "-4"}})
            g.SetCell(col, last, text);
        table.BitBtn_ApplyClick();
    });
    frame.SpeedButtonTablClick();
    const loads::CaseLoads stored = Stored(1);
    ASSERT_EQ(stored.NLoads.size(), 3u);
    EXPECT_EQ(
        std::vector<double>({stored.NLoads[0].Value1, stored.NLoads[1].Value1, stored.NLoads[2].Value1}),
        std::vector<double>({-1, -3, -4}));
    EXPECT_EQ(stored.NEccentricities, std::vector<double>({10, 30, 0}));
    EXPECT_EQ(stored.PointEccentricities, std::vector<double>({45}));
    EXPECT_EQ(RowTexts(*frame.StringGrid_N, 2, 1), QStringList({"2", "3", "-3", "-3", "30"}));
}

// "Удалить все загружения": no case, no support, no load, no combination; the regions stay.
// Deleting a case afterwards does nothing.
TEST_F(RackFrameTest, DeletingEverything) {
    ApplyHeight("6");
    AddCase(1);
    AddPoint("3", "5", "0");
    frame.SpeedButtonFix_Free->click();
    SetCombinations({{"1", "1"}});
    frame.Model.RegionCount = 1;
    boxes.Expect("Удалить все загружения и опоры?", "", kQuestionBox, platform::kIdYes);
    frame.BitBtn_DeleteZagrClick();
    EXPECT_EQ(frame.Model.CaseCount, 0);
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "0");
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_EQ(frame.StringGrid_Constr->RowCount(), 1);
    EXPECT_TRUE(frame.Model.Working.PointLoads.empty());
    EXPECT_EQ(frame.StringGrid_Loads->RowCount(), 1);
    EXPECT_EQ(frame.Model.Combinations.Set, 0);
    EXPECT_EQ(frame.Model.Combinations.Count, 0);
    EXPECT_FALSE(frame.TabSheet_Combin->TabVisible());
    EXPECT_EQ(frame.Model.RegionCount, 1);
    frame.SpeedButtonDeleteClick();  // no box: there is no case
    EXPECT_EQ(frame.Model.CaseCount, 0);
}

// A new project resets the cases, the loads, the supports, the combinations, l_c and the
// scheme steps, and hides the pages until a height is applied; the regions, their
// factors, the applied flag and the XY top restraint go too, with the schemes that set
// them and the region table that showed them (they stayed, and showed in the table of
// the next rack, while New left them). A project read back shows its l_c and its regions.
TEST_F(RackFrameTest, ANewProjectAndAProjectReadBack) {
    ApplyHeight("6");
    AddCase(1);
    AddPoint("3", "5", "0");
    frame.SpeedButtonFix_Pin->click();
    frame.SpeedButton_XY_fix_pin->click();
    Regions({{"6", "0.7", "0.7"}});
    frame.Edit_step_down->SetText("1.5");
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    SetCombinations({{"1", "1"}});

    frame.InitRack();
    EXPECT_EQ(frame.Model.L, 0);
    EXPECT_EQ(frame.Model.CaseCount, 0);
    EXPECT_EQ(frame.Model.CurrentCase, 0);
    EXPECT_TRUE(frame.Model.Supports.empty());
    EXPECT_TRUE(frame.Model.Working.PointLoads.empty());
    EXPECT_EQ(frame.Model.Combinations.Set, 0);
    EXPECT_EQ(frame.Model.Lc, 0);
    EXPECT_EQ(frame.Model.SchemeRestraintSteps, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(frame.Edit_Length->Text(), "0");
    EXPECT_EQ(frame.Edit_step_down->Text(), "0");
    EXPECT_EQ(frame.Edit_num_zagr->Text(), "0");
    EXPECT_TRUE(frame.PageControl_BoundCond->isHidden());
    EXPECT_EQ(frame.Model.RegionCount, 0);
    EXPECT_EQ(frame.Model.MuXZ[0], 0);
    EXPECT_EQ(frame.Model.RegionsApplied, 0);
    EXPECT_EQ(frame.Model.XYTopRestraint, 0);
    EXPECT_FALSE(frame.SpeedButtonFix_Pin->isChecked());
    EXPECT_FALSE(frame.SpeedButton_XY_fix_pin->isChecked());
    EXPECT_EQ(frame.StringGrid_koeff->RowCount(), 2);
    EXPECT_EQ(frame.StringGrid_koeff->Cell(1, 1), "");
    EXPECT_EQ(frame.StringGrid_koeff->Cell(2, 1), "");

    frame.Model.L = 6;
    frame.Model.Lc = 2.5;
    frame.Model.RegionCount = 1;
    frame.Model.RegionLengths[0] = 6;
    frame.Model.MuXZ[0] = 0.7;
    frame.Model.MuXY[0] = 2;
    frame.Fill_field();
    EXPECT_EQ(frame.Edit_step_down->Text(), "2.5");
    EXPECT_FALSE(frame.PageControl_BoundCond->isHidden());
    EXPECT_EQ(frame.StringGrid_koeff->Cell(1, 1), "6");
    EXPECT_EQ(frame.StringGrid_koeff->Cell(2, 1), "0.7");
    EXPECT_EQ(frame.StringGrid_koeff->Cell(3, 1), "2");
}

}  // namespace
