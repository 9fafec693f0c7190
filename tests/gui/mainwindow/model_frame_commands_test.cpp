// The load frames' dialog commands in the main window, with the three load
// dialogs scripted: the forwarders that no control of the frame is bound to
// run their dialog and redraw the scheme, and the rack source built through
// the rack frame's own controls up to its design forces in the project;
// the values of the rack's scheme clear of the member's lines.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/drawings/picture_records.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/scheme_redraws.h"

namespace {

constexpr int kQuestionBox = platform::kMbYesNo | platform::kMbIconQuestion;

class ModelFrameCommandsTest : public run_test::RunWindowTest {
  protected:
    void AnswerCaseDialog(int kind, const QString& gammaF, const QString& reduction) {
        loads_test::AnswerCaseDialog(dialogs.plus, kind, gammaF, reduction);
    }
    void AnswerCombinationDialog(const std::vector<QStringList>& rows) {
        loads_test::AnswerCombinationDialog(dialogs.combinations, rows);
    }

    loads_test::LoadDialogs dialogs;
    QTemporaryDir temp;
};

// "Добавить загружение", "Сочетания" and the load table of the beam frame and
// "Добавить загружение" of the rack frame, called on the main window: each
// runs its dialog, the frame takes its answer, and the scheme is redrawn once;
// a refused addition (the combinations kept) shows no dialog and redraws too.
TEST_F(ModelFrameCommandsTest, DialogForwardersRunTheirDialogAndRedraw) {
    w.RadioGroup_Loads_Set(1);
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    beam.Edit_Length->SetText("6");
    beam.SpeedButton_Apply->Click();
    ASSERT_EQ(beam.Model.L, 6);
    scheme_test_support::SchemeRedraws redraws(w);

    AnswerCaseDialog(2, "1.4", "0.5");
    w.BalkaLoadFrame1SpeedButton_AddClick();
    EXPECT_EQ(redraws.Count(), 1);
    ASSERT_EQ(beam.Model.CurrentCase, 1);
    EXPECT_EQ(beam.Model.Cases[1].Kind, 2);
    EXPECT_DOUBLE_EQ(beam.Model.Cases[1].GammaF, 1.4);
    EXPECT_DOUBLE_EQ(beam.Model.Cases[1].Reduction, 0.5);
    EXPECT_EQ(beam.Edit_num_zagr->Text(), "2");

    // Case 2's γf changed in the load table.
    loads_test::WhenShown([this] {
        dialogs.table.Edit_gamma_f->SetText("1.3");
        dialogs.table.BitBtn_Apply->Click();
    });
    w.BalkaLoadFrame1SpeedButtonTablClick();
    EXPECT_EQ(redraws.Count(), 2);
    EXPECT_TRUE(dialogs.table.Accepted);
    EXPECT_DOUBLE_EQ(beam.Model.Cases[1].GammaF, 1.3);

    AnswerCombinationDialog({{"1", "0.9"}});
    w.BalkaLoadFrame1SpeedButton_CallCombinClick();
    EXPECT_EQ(redraws.Count(), 3);
    const loads::CombinationTable& t = beam.Model.Combinations;
    EXPECT_EQ(beam.Model.CaseCount, 2) << "the case shown is stored first";
    EXPECT_EQ(t.Set, 1);
    EXPECT_EQ(t.Count, 1);
    EXPECT_EQ(t.Psi, std::vector<double>({1, 0.9}));
    EXPECT_TRUE(beam.TabSheet_Combin->TabVisible());

    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect("При добавлении загружений существующие сочетания будут удалены. Продолжить выполнение?", "",
                 kQuestionBox, platform::kIdNo);
    w.BalkaLoadFrame1SpeedButton_AddClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(redraws.Count(), 4);
    EXPECT_EQ(t.Set, 1);
    EXPECT_EQ(beam.Model.CaseCount, 2);

    // The rack: its height gives case 1 (the self weight); the dialog's case is case 2.
    w.RadioGroup_Loads_Set(2);
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    rack.Edit_Length->SetText("6");
    rack.SpeedButton_Apply->Click();
    redraws.Reset();
    AnswerCaseDialog(1, "1.2", "0.35");
    w.RackLoadFrame1SpeedButton_AddClick();
    EXPECT_EQ(redraws.Count(), 1);
    ASSERT_EQ(rack.Model.CurrentCase, 1);
    EXPECT_EQ(rack.Model.Cases[1].Kind, 1);
    EXPECT_DOUBLE_EQ(rack.Model.Cases[1].GammaF, 1.2);
    EXPECT_DOUBLE_EQ(rack.Model.Cases[1].Reduction, 0.35);
    EXPECT_EQ(rack.ComboBox_type_zagr->ItemIndex(), 1);
    // The beam's model is left alone.
    EXPECT_EQ(beam.Model.CaseCount, 2);
}

// The rack source through the rack frame's own controls: height 8 m, the
// Pin-Pin scheme (TX, TZ at 0, TZ at 8 m), regions 4 + 4 m (μ_XZ 1 and 2,
// μ_XY 0.7 and 1; TZ added at 4 m), case 1 the self weight of 20К2 (A =
// 63.53 cm²: 49.87 kg/m, 0.489 kN/m, γf 1.05), case 2 (L, γf 1.2) with q =
// 12.5 kN/m across the rack over the whole height and N = -100 kN at the
// top, one combination ψ = (1, 0.8), then "Выполнить расчет и создать РСУ".
//
// Design loads: q = 1.2 · 0.8 · 12.5 = 12 kN/m, P = 0.96 · 100 = 96 kN,
// n = 1.05 · 0.489 = 0.51345 kN/m; N(x) = -(96 + 0.51345 (8 - x)) kN.
// Two equal spans L = 4 m under q: R = 3qL/8 = 18 kN at the ends, 10qL/8 =
// 60 kN at 4 m; Q = 18 - 12x in span 1 (-30 kN at 4 m, +30 just above),
// Q = 78 - 12x in span 2; M(4) = -qL²/8 = -24 kN·m; M max = 9qL²/128 =
// 13.5 kN·m at 1.5 m and 6.5 m. Result points every 8 mm and at each support
// and 0.8 mm above it; forces rounded to tens of N (N·m). A criterion keeps
// the point of its extreme, the first of equal ones: the moment's row is the
// point nearest the peak, 1.496 m (187 · 8 mm; 1.504 m gives the same M):
// M = 13.5 - 6 · 0.004² = 13.4999. (It kept the first point where M rounds
// to 13.5, 1.472 m, M = 13.4953, before: a later point replaced it only
// when beyond its rounded value, and a row crept along the points within
// the rounding.)
//   Region 1: Nmin at 0: N = -100.1076 → -100.11, My 0, Qz 18. |Q|max at
//     4 m: N = -98.0538 → -98.05, My -24, Qz -30, the diagram's shear below
//     the support (the row kept |Q|, +30, before). Mmax at 1.496 m: N =
//     -(96 + 0.51345 · 6.504) = -99.3395 → -99.34, Qz = 18 - 12 · 1.496 =
//     0.048 → 0.05. Mmin -24 at 4 m repeats row 2's moment: no row.
//   Region 2: its first point, 4.0008 m, stands for the section at 4 m
//     above the support (region 1 ends at 4 m): Nmin there, N = -(96 +
//     0.51345 · 3.9992) = -98.0534 → -98.05, Qz = 30 - 12 · 0.0008 = 29.99,
//     My = -24 + 30 · 0.0008 = -23.976 → -23.98; |Q|max is the same row (no
//     row); Mmax by symmetry at 6.496 m: N = -(96 + 0.51345 · 1.504) =
//     -96.7722 → -96.77, Qz = 78 - 12 · 6.496 = 0.048 → 0.05.
// Elements: L 4 / 4 m, lef_XZ 4 / 8 m, lef_XY 2.8 / 4 m, l_c (0 in the
// model) the regions' lengths 4 / 4 m; longest span 4 m.
TEST_F(ModelFrameCommandsTest, RackSourceThroughTheFramesControls) {
    ChooseSeries(2);
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(2);
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    ASSERT_FALSE(w.TabSheet_Part->TabVisible());

    rack.Edit_Length->SetText("8");
    rack.SpeedButton_Apply->Click();
    ASSERT_EQ(rack.Model.CaseCount, 1);
    ASSERT_EQ(rack.Model.Working.NLoads.size(), 1u);
    ASSERT_DOUBLE_EQ(rack.Model.Working.NLoads[0].Value1, -0.489) << "the self weight of 20К2";

    loads_test::AddCaseOfQAndTopLoad(rack, dialogs.plus, "1", "0");
    ASSERT_EQ(rack.Model.CurrentCase, 1);
    ASSERT_EQ(rack.Model.Working.QLoads.size(), 1u);
    ASSERT_EQ(rack.Model.Working.PointLoads.size(), 1u);

    rack.SpeedButtonPin_Pin->Click();
    loads_test::ShowSupportsPage(rack);
    loads_test::Regions(rack, {{"4", "1", "0.7"}, {"8", "2", "1"}});
    rack.SpeedButtonApp_Constr->Click();
    ASSERT_EQ(rack.Model.RegionsApplied, 1);
    ASSERT_EQ(rack.Model.Supports.size(), 3u);

    AnswerCombinationDialog({{"1", "0.8"}});
    rack.SpeedButton_CallCombin->Click();
    ASSERT_EQ(rack.Model.Combinations.Set, 1);

    rack.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();

    ASSERT_EQ(d().ElementCount, 2);
    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
    using F = project::SelectProfData::Forces;
    const auto expectRow = [this](int e, int s, const F& want, double x) {
        SCOPED_TRACE(testing::Message() << "element " << e + 1 << " row " << s + 1);
        const F& got = d().Rsu[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)];
        EXPECT_NEAR(got[project::kRsuN], want[project::kRsuN], 1e-9);
        EXPECT_NEAR(got[project::kRsuMy], want[project::kRsuMy], 1e-9);
        EXPECT_NEAR(got[project::kRsuQz], want[project::kRsuQz], 1e-9);
        EXPECT_EQ(got[project::kRsuMz], 0);
        EXPECT_EQ(got[project::kRsuQy], 0);
        EXPECT_NEAR(d().ModelRsuX[static_cast<std::size_t>(e)][static_cast<std::size_t>(s)], x, 1e-6);
    };
    ASSERT_EQ(d().RsuCount[0], 3);
    expectRow(0, 0, {-100.11, 0, 18, 0, 0}, 0);
    expectRow(0, 1, {-98.05, -24, -30, 0, 0}, 4);
    expectRow(0, 2, {-99.34, 13.5, 0.05, 0, 0}, 1.496);
    ASSERT_EQ(d().RsuCount[1], 2);
    expectRow(1, 0, {-98.05, -23.98, 29.99, 0, 0}, 4.0008);
    expectRow(1, 1, {-96.77, 13.5, 0.05, 0, 0}, 6.496);

    const std::vector<double> L{4000, 4000}, lefXZ{4000, 8000}, lefXY{2800, 4000};
    for (std::size_t e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        EXPECT_DOUBLE_EQ(d().L[e], L[e]);
        EXPECT_DOUBLE_EQ(d().lef_XZ[e], lefXZ[e]);
        EXPECT_DOUBLE_EQ(d().lef_XY[e], lefXY[e]);
        // The model's l_c 0 is the region's length (it was lef_XY: 2.8 m
        // for the first region, a buckling length, no restraint step).
        EXPECT_DOUBLE_EQ(d().l_c[e], L[e]);
    }
    EXPECT_EQ(d().ModelMaxSpan, 4000);
    // Element 1 is shown with its three rows.
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 4);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "-100.11");
    EXPECT_EQ(w.StringGrid_RSU->Cell(7, 2), "4");
}

}  // namespace

namespace {

// Every control of a frame as the user sees it: texts of the edits and
// lists, states of the boxes and buttons, cells of the tables.
using Controls = std::map<const QWidget*, std::string>;
Controls ControlsOf(QWidget& frame) {
    Controls out;
    for (QWidget* c : frame.findChildren<QWidget*>()) {
        const std::string kind = std::string(c->metaObject()->className()) + " ";
        if (auto* e = qobject_cast<QLineEdit*>(c); e && !qobject_cast<QComboBox*>(c->parentWidget()))
            out[c] = kind + e->text().toStdString();
        else if (auto* b = qobject_cast<QComboBox*>(c))
            out[c] = kind + std::to_string(b->currentIndex()) + " " + b->currentText().toStdString();
        else if (auto* a = qobject_cast<QAbstractButton*>(c); a && a->isCheckable())
            out[c] = kind + a->text().toStdString() + (a->isChecked() ? " on" : " off");
        else if (auto* g = dynamic_cast<gui::StringGrid*>(c)) {
            std::string cells;
            for (int r = 0; r < g->RowCount(); ++r)
                for (int k = 0; k < g->ColCount(); ++k) cells += g->Cell(k, r).toStdString() + "|";
            out[c] = kind + cells;
        }
    }
    return out;
}

// The frame's controls as each of its first `cases` cases shows them, the
// case chosen as the user chooses it (`choose`), its q page shown with the
// first row picked (the row's values and place go into the fields).
std::vector<Controls> CasesShown(LoadFrameCore& f, int cases, const std::function<void(int)>& choose) {
    std::vector<Controls> all;
    for (int k = 0; k < cases; ++k) {
        f.ComboBox_num_zagr->SetItemIndex(k);
        choose(k);
        f.PageControl_Load->SetActivePage(f.TabSheet_q);
        f.PageControl_LoadChange();
        if (f.StringGrid_q->RowCount() > 1) f.StringGrid_LoadsSelectCell(1, 1);
        all.push_back(ControlsOf(f));
    }
    return all;
}

void ExpectSameControls(const std::vector<Controls>& before, const std::vector<Controls>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t k = 0; k < before.size(); ++k)
        for (const auto& [control, state] : before[k]) {
            const auto it = after[k].find(control);
            ASSERT_NE(it, after[k].end()) << state;
            EXPECT_EQ(it->second, state) << "case " << k + 1;
        }
}

}  // namespace

// A beam model set up through the frame's controls and dialogs comes back
// after Save, New and Open: every stored value (the model header and the
// project data) and every control of the frame as each case shows it, its q
// load with the place the user gave it ("К верхнему поясу") included. The
// model: 6 m, a long-term case 2 (γf 1.3, ψ 0.9) with q = 10 kN/m on the
// upper flange over the whole length and a point load of 5 kN at 2 m,
// bracing every 3 m in XY and 1.5 m of the upper flange, one combination.
TEST_F(ModelFrameCommandsTest, TheBeamModelComesBackAsSaved) {
    w.RadioGroup_Loads_Set(1);
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    beam.Edit_Length->SetText("6");
    beam.SpeedButton_Apply->Click();
    AnswerCaseDialog(1, "1.3", "0.9");
    w.BalkaLoadFrame1SpeedButton_AddClick();
    ASSERT_EQ(beam.Model.CurrentCase, 1);
    auto page = [&](gui::TabSheet* sheet) {
        beam.PageControl_Load->SetActivePage(sheet);
        w.BalkaLoadFrame1PageControl_LoadChange();
    };
    page(beam.TabSheet_q);
    beam.ComboBox_place->SetItemIndex(1);  // "К верхнему поясу"
    beam.Edit_x0->SetText("0");
    beam.Edit_Len->SetText("6");
    beam.Edit_p1->SetText("10");
    w.BalkaLoadFrame1Edit_p1Change();
    w.BalkaLoadFrame1BitBtn_AddClick();
    page(beam.TabSheet_Point);
    beam.Edit_X0Load->SetText("2");
    beam.Edit_Fz->SetText("5");
    w.BalkaLoadFrame1BitBtn_AddClick();
    beam.Edit_muXY->SetText("3");
    beam.Edit_step_up->SetText("1.5");
    w.BalkaLoadFrame1SpeedButtonAppStepClick();
    AnswerCombinationDialog({{"1", "0.9"}});
    w.BalkaLoadFrame1SpeedButton_CallCombinClick();
    ASSERT_EQ(beam.Model.Working.QLoads.size(), 1u);

    auto shown = [&] {
        return CasesShown(beam, 2, [&](int) { w.BalkaLoadFrame1ComboBox_num_zagrChange(); });
    };
    const std::vector<Controls> before = shown();
    EXPECT_EQ(beam.StringGrid_q->Cell(5, 1), "U");
    EXPECT_EQ(beam.ComboBox_place->Text(), "К верхнему поясу");

    testing_support::ScriptedFileDialogs dialogs;
    const QString path = QDir(temp.path()).filePath("beam.pwkS");
    dialogs.ExpectSave(path);
    ASSERT_TRUE(w.NSaveClick());
    // As saved (Save takes the tables in first).
    const auto header = w.BeamHeader.ToBytes();
    const auto data = w.ProfData->ToBytes();
    w.NNewClick();
    w.OpenProject(2, path);
    boxes.VerifyAllShown();

    EXPECT_EQ(w.BeamHeader.ToBytes(), header);
    const auto reopened = w.ProfData->ToBytes();
    for (std::size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(reopened[i], data[i]) << "byte " << i << " of the project data";
    ExpectSameControls(before, shown());
    EXPECT_EQ(beam.ComboBox_place->Text(), "К верхнему поясу");
}

// The rack model set up through its frame (8 m pinned at both ends, a case
// of q = 12.5 kN/m and a point load N = -100 kN with e = 20 mm at the top,
// two regions of 4 m with their μ, one combination, its design forces taken
// over) comes back after Save, New and Open: its header, the project data,
// and the loads, supports and regions of its frame, case by case.
TEST_F(ModelFrameCommandsTest, TheRackModelComesBackAsSaved) {
    ChooseSeries(2);
    ChooseSection("20К2");
    w.RadioGroup_Loads_Set(2);
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    rack.Edit_Length->SetText("8");
    rack.SpeedButton_Apply->Click();
    loads_test::AddCaseOfQAndTopLoad(rack, dialogs.plus, "0.95", "20");
    ASSERT_EQ(rack.Model.CurrentCase, 1);
    rack.SpeedButtonPin_Pin->Click();
    loads_test::ShowSupportsPage(rack);
    loads_test::Regions(rack, {{"4", "1", "0.7"}, {"8", "2", "1"}});
    rack.SpeedButtonApp_Constr->Click();
    ASSERT_EQ(rack.Model.RegionsApplied, 1);
    AnswerCombinationDialog({{"1", "0.8"}});
    rack.SpeedButton_CallCombin->Click();
    rack.BitBtn_CreateRSU->Click();  // the elements of the project come from the regions
    ASSERT_EQ(w.ProfData->ElementCount, 2);
    // What the file keeps of the model: its cases' loads and the supports and
    // regions, as the frame holds them.
    auto stored = [&] {
        std::vector<std::string> all;
        for (int k = 0; k < 2; ++k) {
            rack.ComboBox_num_zagr->SetItemIndex(k);
            w.RackLoadFrame1ComboBox_num_zagrChange();
            const loads::CaseLoads& c = rack.Model.Working;
            std::string text;
            for (const loads::LinearRange& r : c.QLoads)
                text += "q " + std::to_string(r.Start) + " " + std::to_string(r.Length) + " " +
                        std::to_string(r.Value1) + " " + std::to_string(r.Value2) + ";";
            for (const loads::PointLoad& p : c.PointLoads)
                text +=
                    "P " + std::to_string(p.X) + " " + std::to_string(p.Q) + " " + std::to_string(p.N) + ";";
            for (double e : c.PointEccentricities) text += "e " + std::to_string(e) + ";";
            all.push_back(text);
        }
        std::string fixed;
        for (const loads::SupportRecord& sp : rack.Model.Supports)
            fixed +=
                "S " + std::to_string(sp.X) + " " + std::to_string(sp.TX) + " " + std::to_string(sp.TZ) + ";";
        all.push_back(fixed);
        QString regions;
        for (int r = 0; r < rack.StringGrid_koeff->RowCount(); ++r)
            for (int k = 0; k < rack.StringGrid_koeff->ColCount(); ++k)
                regions += rack.StringGrid_koeff->Cell(k, r) + "|";
        all.push_back(regions.toStdString());
        return all;
    };
    const std::vector<std::string> before = stored();
    ASSERT_NE(before[1].find("e 20"), std::string::npos) << before[1];

    testing_support::ScriptedFileDialogs dialogs;
    const QString path = QDir(temp.path()).filePath("rack.pwkS");
    dialogs.ExpectSave(path);
    ASSERT_TRUE(w.NSaveClick());
    const auto header = w.RackHeader.ToBytes();
    const auto data = w.ProfData->ToBytes();
    boxes.Expect("Закрыть текущий проект?", " ", kQuestionBox, platform::kIdYes);
    w.NNewClick();
    ASSERT_EQ(w.RackHeader.Height, 0) << "New has emptied the model";
    w.OpenProject(2, path);
    boxes.VerifyAllShown();

    EXPECT_EQ(w.RackHeader.ToBytes(), header);
    const auto reopened = w.ProfData->ToBytes();
    for (std::size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(reopened[i], data[i]) << "byte " << i << " of the project data";
    EXPECT_EQ(stored(), before);
}

namespace {

// A checked 20К2 column of C255Б whose forces come from an 8 m rack model
// pinned at both ends (two regions, one combination of the self weight).
class SavedRackTest : public ModelFrameCommandsTest {
  protected:
    void BuildCheckedRack() {
        w.show();
        QApplication::processEvents();
        ChooseSeries(2);
        ChooseSection("20К2");
        w.RadioGroup_Loads_Set(2);
        TRackLoadFrame& rack = *w.RackLoadFrame1;
        rack.Edit_Length->SetText("8");
        rack.SpeedButton_Apply->Click();
        rack.SpeedButtonPin_Pin->Click();
        loads_test::ShowSupportsPage(rack);
        loads_test::Regions(rack, {{"4", "1", "0.7"}, {"8", "2", "1"}});
        rack.SpeedButtonApp_Constr->Click();
        AnswerCombinationDialog({{"1"}});
        rack.SpeedButton_CallCombin->Click();
        rack.BitBtn_CreateRSU->Click();
        ChooseSteel(2, "С255Б");
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(w.ProfData->ElementCount, 2);
    }
    // The n load of the self-weight case (case 1) as the frame holds it.
    double SelfWeight() {
        TRackLoadFrame& rack = *w.RackLoadFrame1;
        rack.ComboBox_num_zagr->SetItemIndex(0);
        w.RackLoadFrame1ComboBox_num_zagrChange();
        EXPECT_EQ(rack.Model.Working.NLoads.size(), 1u);
        return rack.Model.Working.NLoads.empty() ? 0 : rack.Model.Working.NLoads[0].Value1;
    }
    void Save(const QString& path) {
        dialogs.ExpectSave(path);
        w.ToolButtonSave->click();
        QApplication::processEvents();
    }
    testing_support::ScriptedFileDialogs dialogs;
};

// Save through the tool bar leaves nothing unsaved: New (the tool button)
// asks only the question it asks of every project with elements, and "Нет"
// keeps the project. A real change after the save (the steel picked again)
// makes New offer to save it first.
TEST_F(SavedRackTest, NewAfterSaveAsksOnlyToCloseAndAChangeAsksToSave) {
    BuildCheckedRack();
    Save(QDir(temp.path()).filePath("rack.pwkS"));
    EXPECT_EQ(w.State.ProjectModified, 0);
    boxes.Expect("Закрыть текущий проект?", " ", kQuestionBox, platform::kIdNo);
    w.ToolButtonNew->click();
    QApplication::processEvents();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.ProfData->ElementCount, 2) << "No keeps the project";

    ChooseSteel(2, "С255Б");
    boxes.Expect("Закрыть текущий проект?", " ", kQuestionBox, platform::kIdNo);
    w.ToolButtonNew->click();
    QApplication::processEvents();
    boxes.Expect("Закрыть текущий проект?", " ", kQuestionBox, platform::kIdYes);
    boxes.Expect("Текущий проект не сохранен, сохранить?", " ", kQuestionBox, platform::kIdNo);
    w.ToolButtonNew->click();
    QApplication::processEvents();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.ProfData->ElementCount, 0);
}

// The checked 20К2 comes back with the project, and the rack model's own
// weight follows it, not the first row of the К series that New shows:
// A = 63.53 cm² of steel of 7850 kg/m³ gives 49.87 kg/m,
// 49.87·9.81·10⁻³ = 0.489 kN/m acting down the rack (-0.489).
TEST_F(SavedRackTest, TheCheckedSectionAndItsSelfWeightComeBack) {
    BuildCheckedRack();
    ASSERT_DOUBLE_EQ(SelfWeight(), -0.489);
    const QString path = QDir(temp.path()).filePath("rack.pwkS");
    Save(path);
    boxes.Expect("Закрыть текущий проект?", " ", kQuestionBox, platform::kIdYes);
    w.ToolButtonNew->click();
    w.OpenProject(2, path);
    boxes.VerifyAllShown();

    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "20К2");
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex(), w.State.ShownItem);
    EXPECT_DOUBLE_EQ(SelfWeight(), -0.489);
}

}  // namespace

namespace {

// The records of the scheme's last picture: from its last clearing on.
std::vector<gui::CanvasRecord> LastPicture(const gui::CanvasRecorder& rec) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < rec.records.size(); ++i)
        if (rec.records[i].op == gui::CanvasOp::FillRect) from = i;
    std::vector<gui::CanvasRecord> out;
    for (std::size_t i = from; i < rec.records.size(); ++i)
        if (rec.records[i].op != gui::CanvasOp::TextOut ||
            (rec.records[i].text != "X" && rec.records[i].text != "Y" && rec.records[i].text != "Z"))
            out.push_back(rec.records[i]);
    return out;
}

}  // namespace

// The rack's scheme on the main window: a 6 m rack of 10Б1 with its self
// weight, then a second case with N -500 kN and Q 20 kN at the top. Each
// value stands clear of the member's own lines (the flanges' edges, the
// cap, the tripod), as it did of the loads' symbols. The self weight: A
// 10.32 cm² · 7850 kg/m³ = 8.1012 kg/m, · 9.81e-3 kN/kg = 0.0794728 kN/m
// down the rack; the frame types it rounded to 3 decimals, "-0.079", and
// the scheme labels the stored -0.079 as it is: "qN =-0.079 кН/м".
TEST_F(ModelFrameCommandsTest, RackSchemeValuesClearOfTheMember) {
    gui::CanvasRecorder rec;
    gui::Canvas& canvas = w.Draw_RSU_Frame1->Image1->Canvas();
    canvas.AttachRecorder(&rec);
    w.RadioGroup_Loads_Set(2);
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    rack.Edit_Length->SetText("6");
    rack.SpeedButton_Apply->Click();
    ASSERT_EQ(rack.Model.Working.NLoads.size(), 1u);
    std::vector<gui::CanvasRecord> picture = LastPicture(rec);
    EXPECT_TRUE(gui::CanvasRecorder{picture}.Texts().contains("qN =-0.079 кН/м"));
    picture_test::ExpectValuesClearOfTheMember(picture, "the self weight");

    rec.Clear();
    AnswerCaseDialog(1, "1.2", "1");
    rack.SpeedButton_Add->Click();
    loads_test::AddPoint(rack, "6", "20", "-500");
    picture = LastPicture(rec);
    const QStringList texts = gui::CanvasRecorder{picture}.Texts();
    EXPECT_TRUE(texts.contains("-500")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("20")) << texts.join(" | ").toStdString();
    picture_test::ExpectValuesClearOfTheMember(picture, "N and Q at the top");
    canvas.AttachRecorder(nullptr);
}
