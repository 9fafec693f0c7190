// The rack's design forces, combinations and result views: the refusals of
// "Выполнить расчет и создать РСУ" in order with their boxes and pages, the
// envelope of a cantilever and of a rack of three regions by hand through the
// frame, the combination page and command, a combination's curves, and the
// routines that nothing binds.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "tests/gui/loads/rack_frame_fixture.h"

namespace {

using namespace loads_test;

const char* const kNoBracing = "Не заданы раскрепления, РСУ не создаются";
const char* const kNoCombinations = "Не заданы сочетания загружений, РСУ не создаются";

// Forces within round-off; positions exactly (they are result points).
void ExpectEntry(const loads::RsuEntry& got, const loads::RsuEntry& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(got.N, want.N, 1e-6 * (std::fabs(want.N) + 1));
    EXPECT_NEAR(got.Qz, want.Qz, 1e-6 * (std::fabs(want.Qz) + 1));
    EXPECT_NEAR(got.My, want.My, 1e-6 * (std::fabs(want.My) + 1));
    EXPECT_EQ(got.x, want.x);
}

class RackAnalysisTest : public RackFrameTest {
  protected:
    RackAnalysisTest() { ApplyHeight("6"); }

    // The one region of the rack applied with the factors of its schemes.
    void OneRegion() {
        Regions({{"6", "2", "1"}});
        ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    }
};

// Refusals in order. Combinations set without applied regions: the bracing box and the
// region page, nothing analysed. No combinations (also without regions): the warning box,
// then the analysis of case 1 and its chart. Without supports the analysis refuses with
// its box and shows the supports page.
TEST_F(RackAnalysisTest, RefusalsInOrder) {
    frame.SpeedButtonFix_Free->click();
    SetCombinations({{"1"}});
    boxes.Expect(kNoBracing, " ", kErrorBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Constr);
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->count(), 0) << "nothing analysed";

    frame.Model.Combinations = {};
    boxes.Expect(kNoCombinations, " ", kWarningBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl1->ActivePage(), frame.TabSheetResult);
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->itemText(0), "Загружение 1");
    EXPECT_GT(frame.ResultPage->Curves.Count(), 1000);

    OneRegion();
    SetCombinations({{"1"}});
    frame.SpeedButtonFix_Free->click();  // raised: the supports stay
    frame.DeleteSupp();
    boxes.Expect("На стойке не заданы опоры", " ", kErrorBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Constr);
    EXPECT_EQ(frame.RackRsu.Regions, 0) << "nothing created";
}

// The cantilever of the envelope's hand calculation built through the frame: case 1 (C,
// γf 1.1) P at 6 m with Q = 10 kN, N = -100 kN, e = 800 mm; case 2 (S, γf 1.4, reduction
// 0.5) q = 2 kN/m; case 3 the self weight n = -0.4 kN/m (γf 1.05); ψ = (1, 0.9, 0.9); the
// rack fixed at the foot (Fix-Free). The self-weight case of the height is deleted first,
// so the case with the point load is case 1 and its point at 6000 mm is a result point.
//   Nmin at 0: N = -110 000 - 0.945 * 2400 = -112 268 -> -112 270, Q = 11 000 + 1.26 * 12 000
//   = 26 120, My = 1.1 (80 - 60) - 1.26 * 36 = -23.36 kN*m; its self-weight part, what
//   the self weight adds to the combination, 0.945 * -2400 = -2268 (γf alone, -2520, was
//   more than the row holds).
//   Mmax at 6000: 1.1 * 80 = 88 kN*m with Q = 11 000, N = -110 000.
//   Largest deflection at the top: 69.903 - 34.951 - 0.45 * 15.728 = 27.874 mm.
TEST_F(RackAnalysisTest, TheCantileverByHand) {
    AddCase(0, "1.1", "1");
    AddPoint("6", "10", "-100", "800");
    AddCase(2, "1.4", "0.5");
    AddQ("0", "6", "2");
    ChooseCase(0);
    boxes.Expect("Удалить загружение №1?", "", kQuestionBox, platform::kIdYes);
    frame.SpeedButtonDeleteClick();
    AddCase(0, "1.05", "1", true);
    frame.SpeedButtonFix_Free->click();
    OneRegion();
    SetCombinations({{"1", "0.9", "0.9"}});

    ASSERT_TRUE(frame.BitBtn_CreateRSUClick());
    const loads::RackRsu& e = frame.RackRsu;
    ASSERT_EQ(e.Regions, 1);
    ExpectEntry(e.Envelope[0][loads::kRackNmin], {-112270, 26120, -23360, 0, 0, 0}, "Nmin");
    ExpectEntry(e.SelfWeightParts[0][loads::kRackNmin], {-2268, 0, 0, 0, 0, 0}, "Nmin self");
    ExpectEntry(e.Envelope[0][loads::kRackMmax], {-110000, 11000, 88000, 0, 0, 6000}, "Mmax");
    EXPECT_NEAR(e.MaxDeflection, 27.874, 1e-3);
    EXPECT_EQ(e.LongestSpan, 6000);
    EXPECT_DOUBLE_EQ(e.MassAtRun, 40.82);
    // Case 1 is current with its own loads, and the results page shows it.
    EXPECT_EQ(frame.Model.CurrentCase, 0);
    EXPECT_EQ(frame.ComboBox_num_zagr->ItemIndex(), 0);
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 1u);
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->count(), 4);
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->itemText(3), "Сочетание 1");
    EXPECT_EQ(frame.PageControl1->ActivePage(), frame.TabSheetResult);
}

// The run shows case 1, the self weight of the height: its locked fields
// show its load as when the height made it, n = −40.82·9.81e-3 = −0.400 kN/m
// from 0 to the top at 6 m (X2 showed 0 beside the table's 6).
TEST_F(RackAnalysisTest, TheSelfWeightCaseShowsItsLoadAfterTheRun) {
    AddCase(0, "1.1", "1");
    AddPoint("6", "10", "-100");
    frame.SpeedButtonFix_Free->click();
    OneRegion();
    SetCombinations({{"1", "1"}});
    ASSERT_TRUE(frame.BitBtn_CreateRSUClick());
    ASSERT_EQ(frame.ComboBox_num_zagr->ItemIndex(), 0);
    ASSERT_FALSE(frame.Label_Weight->isHidden());
    EXPECT_EQ(frame.Edit_x0n->Text(), "0");
    EXPECT_EQ(frame.Edit_Len_n->Text(), "6");
    EXPECT_EQ(frame.StringGrid_N->Cell(2, 1), "6");
    EXPECT_EQ(frame.Edit_n1->Text(), "-0.400");
    EXPECT_EQ(frame.Edit_n2->Text(), "-0.400");
}

// Three regions 2/2/2 applied on the Fix-Free rack (lateral supports at 2 and 4 m), the
// self-weight case alone with ψ = 1: N(x) = 1.05 * -0.4 * (6000 - x) N. Each region's
// Nmin lies at its lowest point, the one above the boundary support for the upper two:
//   region 0 at 0: -2520; region 1 at 2000.6: -0.42 * 3999.4 = -1679.7 -> -1680 (self part
//   R1 -1680); region 2 at 4000.6: -0.42 * 1999.4 = -839.7 -> -840.
TEST_F(RackAnalysisTest, ThreeRegionsByHand) {
    frame.SpeedButtonFix_Free->click();
    Regions({{"2", "2", "1"}, {"4", "2", "1"}, {"6", "2", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    SetCombinations({{"1"}});
    ASSERT_TRUE(frame.BitBtn_CreateRSUClick());
    const loads::RackRsu& e = frame.RackRsu;
    ASSERT_EQ(e.Regions, 3);
    const double want[3][3] = {{-2520, 0, -2520}, {-1680, 2000.6f, -1680}, {-840, 4000.6f, -840}};
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(e.Envelope[r][loads::kRackNmin].N, want[r][0], 1e-6);
        EXPECT_EQ(e.Envelope[r][loads::kRackNmin].x, want[r][1]);
        EXPECT_NEAR(e.SelfWeightParts[r][loads::kRackNmin].N, want[r][2], 1e-6);
    }
    EXPECT_EQ(e.LongestSpan, 2000);
}

// A scheme of the plane XZ on the three regions removed the boundary supports: the regions
// count as not applied until "Принять" restores them.
TEST_F(RackAnalysisTest, ASchemeAfterTheRegionsNeedsThemAppliedAgain) {
    Regions({{"2", "2", "1"}, {"4", "2", "1"}, {"6", "2", "1"}});
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    SetCombinations({{"1"}});
    frame.SpeedButtonFix_Free->click();
    boxes.Expect(kNoBracing, " ", kErrorBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    SupportsPage();
    ASSERT_TRUE(frame.SpeedButtonApp_ConstrClick());
    EXPECT_TRUE(frame.BitBtn_CreateRSUClick());
}

// Two cases with γf 1.05 (the self weight) and 1.2 (q = 2 kN/m), combination (1, 0.9):
// every value of the combination's curves is 1.05 × value₁ + 1.2 × 0.9 × value₂ of the
// normative curves of the cases, the deflection included. By hand at the foot:
// N = 1.05 * -2400 = -2520, Q = 1.08 * 12 000 = 12 960, My = 1.08 * -36 = -38.88 kN*m.
TEST_F(RackAnalysisTest, ACombinationsCurves) {
    AddCase(1, "1.2", "1");
    AddQ("0", "6", "2");
    frame.SpeedButtonFix_Free->click();
    SetCombinations({{"1", "0.9"}});
    ASSERT_TRUE(frame.BitBtn_CalculateClick());
    auto show = [this](int item) {
        frame.ResultPage->ComboBox_num_zagr_rez->SetItemIndex(item);
        frame.ComboBox_num_zagr_rezChange();
        return frame.ResultPage->Curves;
    };
    const loads::ResultCurves one = show(0);
    const loads::ResultCurves two = show(1);
    const loads::ResultCurves sum = show(2);
    ASSERT_EQ(sum.Count(), one.Count());
    ASSERT_EQ(sum.Count(), two.Count());
    for (int i = 0; i < sum.Count(); ++i)
        for (int c = 0; c < loads::kResultColumns; ++c) {
            const double want = 1.05 * one.Values[i][c] + 1.08 * two.Values[i][c];
            ASSERT_NEAR(sum.Values[i][c], want, 1e-4 * (std::fabs(want) + 1))
                << "point " << i << " column " << c;
        }
    EXPECT_NEAR(sum.Values[0][loads::kResultN], -2520, 0.01);
    EXPECT_NEAR(sum.Values[0][loads::kResultQ], 12960, 0.01);
    EXPECT_NEAR(sum.Values[0][loads::kResultMy], -38880, 0.01);
    // Its extremes are its own: the smallest N is the combination's, rounded.
    EXPECT_EQ(sum.Min[loads::kResultN], -2520);
    EXPECT_EQ(sum.MinAt[loads::kResultN], 0);
    // The case selector is left as it was; the combination comes from the store.
    EXPECT_EQ(frame.Model.CurrentCase, 1);
}

// The combination page: a case of kind 2 in the third column reads "3 S"; the dialog's
// "Выйти без изменений" keeps the combinations and their page; text typed into the page's
// grid is gone when the page is shown again.
TEST_F(RackAnalysisTest, TheCombinationPage) {
    AddCase(1, "1.2", "1");
    AddCase(2, "1.4", "1");
    SetCombinations({{"1", "0.9", "0.9"}, {"1", "1", "0"}});
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Combin);
    EXPECT_EQ(LoadFrameCore::GlyphOf(frame.SpeedButton_CallCombin), LoadFrameCore::kGlyphApplied);
    gui::StringGrid& g = *frame.StringGrid_Combin;
    EXPECT_EQ(RowTexts(g, 0), QStringList({"№ комб.", "1 C", "2 L", "3 S"}));
    EXPECT_EQ(DataRows(g, 0), std::vector<QStringList>({{"1", "1", "0.9", "0.9"}, {"2", "1", "1", "0"}}));

    WhenShown([this] { combinations.BitBtn1->Click(); });
    frame.SpeedButton_CallCombinClick();
    EXPECT_EQ(frame.Model.Combinations.Count, 2);
    EXPECT_TRUE(frame.TabSheet_Combin->TabVisible());

    g.SetCell(2, 1, "5");
    frame.PageControl_BoundCond->SetActivePage(frame.TabSheet_Combin);
    frame.PageControl_BoundCondChange();
    EXPECT_EQ(g.Cell(2, 1), "0.9");
    EXPECT_EQ(frame.Model.Combinations.At(0, 1, 3), 0.9);
}

// The routines that no control invokes: CheckBox_TyClick does nothing, BitBtn_InsertClick
// reads the current table back, BitBtnOutEMFClick saves the chart under the first free
// name of the form NN.
TEST_F(RackAnalysisTest, RoutinesThatNothingBinds) {
    AddCase(1);
    AddPoint("3", "5", "0");
    frame.CheckBox_TyClick();
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 1u);

    frame.StringGrid_Loads->SetCell(2, 1, "7");
    frame.BitBtn_InsertClick();
    ASSERT_EQ(frame.Model.Working.PointLoads.size(), 1u);
    EXPECT_EQ(frame.Model.Working.PointLoads[0].Q, 7);

    frame.SpeedButtonFix_Free->click();
    ASSERT_TRUE(frame.BitBtn_CalculateClick());
    QTemporaryDir dir;
    frame.ResultPage->TData3.Path = dir.filePath("chart.emf");
    EXPECT_EQ(frame.BitBtnOutEMFClick(), dir.filePath("chart00.svg"));
    EXPECT_EQ(frame.BitBtnOutEMFClick(), dir.filePath("chart01.svg"));
    QFile svg(dir.filePath("chart00.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

}  // namespace
