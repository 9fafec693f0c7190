// The analysis and the design force combinations of the beam frame, end to
// end: a model typed through the frame gives the envelope that the engine
// gives for the same model built directly, the result page shows a case and
// a combination, and the refusals go to their pages.
//
// The model: 6 m on supports at 0 (TX, TZ), 3 and 6 m (TZ), two spans of
// l = 3 m. Case 1 the self-weight, g = 0.385 kN/m (γf 1.05); case 2
// long-term q = 10 kN/m over both spans (γf 1.2); one combination ψ = (1, 1).
// A continuous beam of two equal spans under a uniform load w has the
// moment -w·l²/8 over the middle support and the largest span moment
// 9/128·w·l² at 3l/8 from the end supports.
#include "loads/model/beam_envelope.h"
#include "tests/gui/loads/balka_frame_fixture.h"

namespace {

using namespace loads_test;

class BalkaAnalysisTest : public BalkaFrameTest {
  protected:
    BalkaAnalysisTest() {
        ApplyLength("6");
        frame.RadioGroup_SupCount->SetItemIndex(2);
        AddCase(1, "1.2");
        AddQ("0", "6", "10");
    }
    void Brace(const QString& step) {
        frame.Edit_muXY->SetText(step);
        frame.SpeedButtonAppStepClick();
    }
    // The first row the dialog offers, by the kinds of the cases, accepted.
    void AcceptDefaultCombination() {
        WhenShown([this] {
            combinations.SpeedButton_Add->Click();
            combinations.BitBtn_Apply->Click();
        });
        frame.SpeedButton_CallCombinClick();
    }
    loads::ResultCurves& curves() { return frame.ResultPage->Curves; }
    void ChooseResult(int item) {
        frame.ResultPage->ComboBox_num_zagr_rez->SetItemIndex(item);
        frame.ComboBox_num_zagr_rezChange();
    }
};

// The same model through the engine's own steps.
loads::LoadModel DirectModel() {
    loads::LoadModel m(loads::ModelKind::Beam);
    m.PutParamSect(TestSection());
    m.Reset();
    m.L = 6;
    m.Working.Regions = {{0, 6, 0, 0}};
    m.Working.QLoads = {{0, 6, 0.385, 0.385}};
    m.Working.PlaceCodes = {-1};
    m.Working.Distances = {0};
    EXPECT_EQ(m.Put_beam_data({0, true, "1.05", "1"}), 0);
    // A new case stores the current one with the fields it is given.
    EXPECT_EQ(m.NewCase({0, true, "1.05", "1"}), 0);
    m.Working.QLoads = {{0, 6, 10, 10}};
    m.Working.PlaceCodes = {-1};
    m.Working.Distances = {0};
    EXPECT_EQ(m.Put_beam_data({1, false, "1.2", "1"}), 0);
    m.Supports = {{0, 1e30, 1e30, 0}, {3, 0, 1e30, 0}, {6, 0, 1e30, 0}};
    m.Combinations = {1, 1, {1, 1}};
    m.BracingStepXY = m.BracingStepUpper = m.BracingStepLower = 3;
    m.CurrentCase = 0;
    return m;
}

void ExpectSameEntry(const loads::RsuEntry& a, const loads::RsuEntry& b, int slot) {
    EXPECT_DOUBLE_EQ(a.N, b.N) << slot;
    EXPECT_DOUBLE_EQ(a.Qz, b.Qz) << slot;
    EXPECT_DOUBLE_EQ(a.My, b.My) << slot;
    EXPECT_DOUBLE_EQ(a.x, b.x) << slot;
}

// Combination: w = 1.05·0.385 + 1.2·10 = 12.40425 kN/m; over the middle
// support -w·9/8 = -13.9548 kN·m, kept as R10 = -13 950 N·m at 3000 mm; in
// the spans 9/128·w·9 = 7.8496 kN·m, kept as 7 850 N·m.
TEST_F(BalkaAnalysisTest, TheEnvelopeIsTheEnginesForTheSameModel) {
    Brace("3");
    AcceptDefaultCombination();
    int created = 0;
    frame.OnEnvelopeCreated = [&created] { ++created; };
    frame.BitBtn_CreateRSU->Click();
    ASSERT_EQ(created, 1);

    loads::RsuEnvelope expected;
    ASSERT_EQ(loads::CreateBeamEnvelope(DirectModel(), expected), loads::kEnvelopeCreated);
    const loads::RsuEnvelope& e = frame.Envelope;
    for (int slot = 0; slot < loads::kRsuSlots; ++slot) {
        ExpectSameEntry(e.Criteria[slot], expected.Criteria[slot], slot);
        ExpectSameEntry(e.SelfWeightParts[slot], expected.SelfWeightParts[slot], slot);
    }
    EXPECT_DOUBLE_EQ(e.MaxDeflection, expected.MaxDeflection);
    EXPECT_DOUBLE_EQ(e.SelfWeightDeflection, expected.SelfWeightDeflection);
    EXPECT_DOUBLE_EQ(e.SupportMomentRatio, expected.SupportMomentRatio);
    EXPECT_DOUBLE_EQ(e.MassAtCreation, 39.25);
    EXPECT_DOUBLE_EQ(e.InertiaAtCreation, 1e8);

    EXPECT_EQ(e.Criteria[loads::kRsuMmin].My, -13950);
    EXPECT_EQ(e.Criteria[loads::kRsuMmin].x, 3000);
    EXPECT_EQ(e.Criteria[loads::kRsuMmax].My, 7850);
    EXPECT_EQ(e.LongestSpan, 3000);
}

// Case 1 normative: -0.385·9/8 = -0.433125 kN·m → -433 N·m. Case 2:
// -10·9/8 = -11 250 and 9/128·90 = 6.328 kN·m → 6 328. The combination:
// -13 954.78 → -13 955 and 9/128·12.40425·9 = 7 849.57 → 7 850.
TEST_F(BalkaAnalysisTest, TheResultPageShowsCasesAndCombinations) {
    Brace("3");
    AcceptDefaultCombination();
    frame.BitBtn_CreateRSU->Click();
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->Items(),
              QStringList({"Загружение 1", "Загружение 2", "Сочетание 1"}));
    EXPECT_EQ(frame.PageControl1->ActivePage(), frame.TabSheetResult);
    EXPECT_EQ(frame.Model.CurrentCase, 0) << "case 1 is current after the run";
    EXPECT_EQ(frame.ResultPage->Selection, std::vector<int>({3}));
    EXPECT_TRUE(frame.ResultPage->Chart1->Title().startsWith("Прогиб δ, max="));
    EXPECT_EQ(curves().Min[loads::kResultMy], -433);

    ChooseResult(2);
    EXPECT_EQ(curves().Min[loads::kResultMy], -13955);
    EXPECT_EQ(curves().MinAt[loads::kResultMy], 3000);
    EXPECT_EQ(curves().Max[loads::kResultMy], 7850);

    // A new line width waits for the next drawing, which the unbound
    // handlers make.
    frame.ResultPage->CSpinEditLineWidth->setValue(5);
    EXPECT_EQ(frame.ResultPage->Chart1->SeriesWidth(0), 2);
    frame.CSpinEditLineWidthChange();
    EXPECT_EQ(frame.ResultPage->Chart1->SeriesWidth(0), 5);
    frame.ResultPage->CSpinEditLineWidth->setValue(7);
    frame.ComboBoxKoeffChange();
    EXPECT_EQ(frame.ResultPage->Chart1->SeriesWidth(0), 7);

    ChooseResult(1);
    EXPECT_EQ(frame.Model.CurrentCase, 1);
    EXPECT_EQ(frame.ComboBox_num_zagr->ItemIndex(), 1);
    EXPECT_EQ(curves().Min[loads::kResultMy], -11250);
    EXPECT_EQ(curves().Max[loads::kResultMy], 6328);
}

TEST_F(BalkaAnalysisTest, RefusalsShowTheirPage) {
    frame.OnEnvelopeCreated = [] { ADD_FAILURE() << "nothing was created"; };
    // Combinations without bracing: the bracing page.
    AcceptDefaultCombination();
    boxes.Expect("Не заданы раскрепления, РСУ не создаются", " ", kErrorBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Raskrep);

    // No combinations: the analysis runs all the same.
    frame.DropCombinations();
    boxes.Expect("Не заданы сочетания загружений, РСУ не создаются", " ", kWarningBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl1->ActivePage(), frame.TabSheetResult);
    EXPECT_EQ(frame.ResultPage->ComboBox_num_zagr_rez->Items(),
              QStringList({"Загружение 1", "Загружение 2"}));

    // No supports: the supports page.
    Brace("3");
    AcceptDefaultCombination();
    frame.PageControl1->SetActivePage(frame.TabSheetModel);
    frame.DeleteSupp();
    boxes.Expect("На балке не заданы опоры", " ", kErrorBox);
    EXPECT_FALSE(frame.BitBtn_CreateRSUClick());
    EXPECT_EQ(frame.PageControl_BoundCond->ActivePage(), frame.TabSheet_Constr);
    boxes.VerifyAllShown();
}

// One span of 6 m under its own weight sags everywhere: its largest
// deflection is the 0 over the supports, which the analysis leaves as -0.
// The chart's title reads "max=0" (it read "max=-0").
TEST_F(BalkaFrameTest, TheDeflectionTitleOfASaggingSpanReadsMax0) {
    ApplyLength("6");
    frame.RadioGroup_SupCount->SetItemIndex(1);
    ASSERT_TRUE(frame.BitBtn_CalculateClick());
    EXPECT_TRUE(frame.ResultPage->Chart1->Title().startsWith("Прогиб δ, max=0, x="))
        << frame.ResultPage->Chart1->Title().toStdString();
    EXPECT_LT(frame.ResultPage->Curves.Min[loads::kResultDeflection], 0) << "the span sags";
}

}  // namespace
