// The design forces of a load model follow the model on the user's road,
// through the window's own handlers: an edit of the model after its rows
// were made takes the rows (they count as not obtained, as those of a
// project just opened) and the results of the run made with them away, and
// the check, the selection, the design and the report refuse, naming what to
// press, until the model is run again; a section picked is no edit (the
// check carries the rows over to it). The place list of the beam model's
// loads shows and keeps what the user gave, and every row's shear has the
// sign of the model's diagram.
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "loads/comb_load_form.h"
#include "loads/zagr_plus_form.h"
#include "project/model_takeover.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

using run_test::kAsk;
using run_test::kErrorBox;
using run_test::kWarningBox;

constexpr int kStrength = 0;  // check 1 of the bent I-section

std::string Stale(const std::string& run, const std::string& member) {
    return run + " не выполняется: модель " + member +
           " изменена после создания РСУ. Выполните расчет модели " + member +
           " кнопкой «Выполнить расчет и создать РСУ».";
}
std::string NotObtained(const std::string& run, const std::string& member) {
    return run + " не выполняется, т.к. РСУ не получены. Выполните расчет модели " + member +
           " кнопкой «Выполнить расчет и создать РСУ».";
}
std::string StaleReport(const std::string& member) {
    return "Отчет не выводится: модель " + member + " изменена после расчета. Выполните расчет модели " +
           member + " кнопкой «Выполнить расчет и создать РСУ», затем проверку либо подбор сечения";
}

class ModelRowsTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    loads_test::LoadDialogs dialogs;

    static void ApplyLength(LoadFrameCore& frame, const QString& length) {
        frame.Edit_Length->SetText(length);
        frame.SpeedButton_Apply->Click();
    }
    // A page of the beam's loads, and an item of the place list, as the
    // user picks them.
    void ShowBeamPage(int kind) {
        beam.PageControl1->SetActivePage(beam.TabSheetModel);
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Loads);
        beam.PageControl_BoundCond->OnChange();
        beam.PageControl_Load->SetActivePage(kind == LoadFrameCore::kQLoads ? beam.TabSheet_q
                                                                            : beam.TabSheet_Point);
        beam.PageControl_Load->OnChange();
    }
    void PickPlace(int item) {
        beam.ComboBox_place->SetItemIndex(item);
        beam.ComboBox_place->OnChange();
    }
    void ApplyBracing(const QString& step) {
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(step);
        beam.SpeedButtonAppStep->Click();
    }
    void AddBeamQ(const QString& length, const QString& q) {
        ShowBeamPage(LoadFrameCore::kQLoads);
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText(length);
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
    }
    void AddBeamPoint(const QString& x, const QString& q) {
        ShowBeamPage(LoadFrameCore::kPointLoads);
        beam.Edit_X0Load->SetText(x);
        beam.Edit_Fz->SetText(q);
        beam.Edit_Fx->SetText("0");
        beam.Edit_My->SetText("0");
        beam.BitBtn_Add->Click();
    }
    // The case list as the user picks it (the case shown is stored first).
    void ChooseCase(LoadFrameCore& frame, int k) {
        frame.ComboBox_num_zagr->SetItemIndex(k);
        frame.ComboBox_num_zagr->OnChange();
    }
    void Combination(const QStringList& psi) {
        loads_test::AnswerCombinationDialog(dialogs.combinations, {psi});
        beam.SpeedButton_CallCombin->Click();
    }
    // The beam as the issue has it: 6 m, one restraint in mid-span, case 2
    // (long-term, γf 1.2) q 20 kN/m on the upper flange, one span, ψ 1, 1.
    void BeamOfSixMetres() {
        ApplyLength(beam, "6");
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        ShowBeamPage(LoadFrameCore::kQLoads);
        PickPlace(loads::kPlaceUpperFlange);
        AddBeamQ("6", "20");
        beam.RadioGroup_SupCount->Button(1)->click();
        Combination({"1", "1"});
        ApplyBracing("3");
    }
    // The cantilever of 3 m clamped at 0, the self weight and case 2
    // (long-term, γf 1.2) with point loads of `p1` kN at 1.5 m and `p2` kN
    // at the tip, braced at its ends.
    void Cantilever(const QString& p1, const QString& p2) {
        ApplyLength(beam, "3");
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        AddBeamPoint("1.5", p1);
        AddBeamPoint("3", p2);
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Constr);
        beam.PageControl_BoundCondChange();
        beam.Edit_X0Constr->SetText("0");
        beam.SpeedButtonConstrFix->Click();
        beam.BitBtn_AddZ->Click();
        Combination({"1", "1"});
        ApplyBracing("0");
    }

    // The results of the run before are gone: the page of the utilisation
    // factors, the report, the rows as obtained.
    void ExpectResultsGone() {
        EXPECT_FALSE(w.TabSheet_KI->TabVisible()) << "«Коэффициенты использования»";
        EXPECT_EQ(w.State.ReportAllowed, 0);
        EXPECT_FALSE(w.TabSheet_Part->TabVisible());
    }
    // The check, the selection and the report refuse the stale rows, each
    // naming what to press; nothing runs.
    void ExpectStaleRefused(const std::string& member) {
        boxes.Expect(Stale("Расчет", member), "", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.Expect(Stale("Подбор", member), "", kErrorBox);
        w.BitBtnExec->Click();
        boxes.Expect(StaleReport(member), "", kWarningBox);
        w.NOutReportClick();
        boxes.VerifyAllShown();
        ExpectResultsGone();
    }
    // «Выполнить расчет и создать РСУ», then the check; its check 1.
    double RunAndCheck(const char* box = nullptr) {
        beam.BitBtn_CreateRSU->Click();
        EXPECT_TRUE(w.TabSheet_Part->TabVisible());
        if (box != nullptr) boxes.Expect(box, " ", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        EXPECT_TRUE(w.TabSheet_KI->TabVisible());
        return w.Utilisation.factor[checks::kBending][kStrength];
    }

    std::filesystem::path TempProject(const std::string& name) const {
        const std::filesystem::path dir =
            std::filesystem::path(::testing::TempDir()) / ("model_rows_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / name;
    }
    // The project saved as `name` in a folder of its own, «Новый» (the
    // question answered, then `afterNew`), and the file opened again.
    void SaveNewAndOpen(const std::string& name, const std::function<void()>& afterNew = {}) {
        const std::filesystem::path file = TempProject(name);
        {
            testing_support::ScriptedFileDialogs files;
            files.ExpectSave(QString::fromStdString(file.string()));
            ASSERT_TRUE(w.NSaveClick());
        }
        boxes.Expect(run_test::kClose, " ", kAsk, platform::kIdYes);
        w.NNewClick();
        boxes.VerifyAllShown();
        if (afterNew) afterNew();
        w.OpenProject(2, QString::fromStdString(file.string()));
        std::filesystem::remove_all(file.parent_path());
    }
};

// 35Б1 of С255 (Wx 641.3 cm³, Ry 250 MPa for its 9 mm flange, 41.4 kg/m:
// own weight 0.406 kN/m × γf 1.05 = 0.4263 kN/m), one span of 6 m; check 1
// of the bent I, M / (Wx·Ry), with M = q·l²/8:
//   q 20 × 1.2:               M = 24.4263·4.5 = 109.918 kN·m, 0.6856;
//   q 40 × 1.2 («Заменить»):  M = 48.4263·4.5 = 217.918 kN·m, 1.3593;
//   γf 0.6 typed for case 2:  M = 24.4263·4.5 = 109.918 kN·m, 0.6856;
//   ψ 0.5 in the combination: M = 12.4263·4.5 =  55.918 kN·m, 0.3488.
// Each edit takes the rows of the run before and the results of the check
// made with them; the old rows (0.69 where the edited model gives 1.36) are
// never checked. A project saved with rows gone stale opens with the model
// as edited, its rows not obtained. Cases looked at, a section picked and a
// support set again as it was are no edits.
TEST_F(ModelRowsTest, TheBeamsRowsFollowEveryEditOfTheModel) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    BeamOfSixMetres();
    EXPECT_NEAR(RunAndCheck(), 0.6856, 0.001);

    // Case 2's load 20 → 40 by «Заменить» (the run has shown case 1).
    ChooseCase(beam, 1);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible()) << "a case looked at is no edit";
    ShowBeamPage(LoadFrameCore::kQLoads);
    beam.StringGrid_LoadsSelectCell(1, 1);
    beam.Edit_p1->SetText("40");
    beam.Edit_p1Change();
    beam.BitBtn_Replace->Click();
    ExpectStaleRefused("балки");

    // Saved, «Новый», opened: the model as edited, its rows not obtained.
    SaveNewAndOpen("edited.pwkS", [&] { EXPECT_FALSE(w.ModelRowsStale()); });
    ASSERT_EQ(d().RsuSource, project::kRsuBeamModel);
    boxes.Expect(NotObtained("Расчет", "балки"), "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_NEAR(RunAndCheck(run_test::kNotAll), 1.3593, 0.001) << "the model as edited";

    // γf of case 2 typed, nothing pressed: the run would store it.
    ChooseCase(beam, 1);
    ASSERT_TRUE(w.TabSheet_KI->TabVisible());
    beam.Edit_gamma_f->SetText("0.6");
    ExpectStaleRefused("балки");
    EXPECT_NEAR(RunAndCheck(), 0.6856, 0.001);

    // A heavier section picked is no edit: the check carries the rows over
    // to it (its own weight by the mass, as a selection does), and gives
    // what the model run for it gives.
    ChooseSection("40Б1");
    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_FALSE(w.ModelRowsStale());
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    const checks::UtilisationTable carried = w.Utilisation;
    RunAndCheck();
    for (int j = 0; j < checks::kMaxChecksPerKind; ++j) {
        if (!checks::UtilisationTable::IsComputed(carried.factor[checks::kBending][j])) continue;
        EXPECT_NEAR(w.Utilisation.factor[checks::kBending][j], carried.factor[checks::kBending][j], 2e-4)
            << "check " << j + 1;
    }
    ChooseSection("35Б1");
    EXPECT_NEAR(RunAndCheck(), 0.6856, 0.001);

    // The other edits of the model, each after a run and a check.
    const struct {
        const char* what;
        std::function<void()> edit;
        double strength;
    } edits[] = {
        {"the combination's ψ",
         [&] {
             Combination({"1", "0.5"});
         },
         0.3488},
        {"a support",
         [&] {
             beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Constr);
             beam.PageControl_BoundCondChange();
             beam.StringGrid_LoadsSelectCell(1, 2);
             beam.CheckBox_Tx->SetChecked(true);
             beam.BitBtn_ReplaceZ->Click();
         },
         0.3488},
        {"the restraint step", [&] { ApplyBracing("2"); }, 0.3488},
        {"the place of the point loads",
         [&] {
             ChooseCase(beam, 1);  // the self weight's case has no point loads' page
             ShowBeamPage(LoadFrameCore::kPointLoads);
             PickPlace(loads::kPlaceLowerFlange);
         },
         0.3488},
        {"a case added",
         [&] {
             // «выполнение»: the question read «выолнение», a typo.
             boxes.Expect(
                 "При добавлении загружений существующие сочетания будут удалены. Продолжить "
                 "выполнение?",
                 "", kAsk, platform::kIdYes);
             loads_test::AnswerCaseDialog(dialogs.plus, 2, "1.4", "1");
             beam.SpeedButton_Add->Click();
             boxes.VerifyAllShown();
             AddBeamQ("6", "5");
         },
         -1},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        ASSERT_TRUE(w.TabSheet_KI->TabVisible());
        e.edit();
        ExpectStaleRefused("балки");
        if (e.strength > 0) {
            EXPECT_NEAR(RunAndCheck(), e.strength, 0.001);
        }
    }
    // The new case has dropped the combinations: the run makes no rows, and
    // the rows stay gone.
    boxes.Expect("Не заданы сочетания загружений, РСУ не создаются", " ", kWarningBox);
    beam.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    ExpectStaleRefused("балки");
    Combination({"1", "0.5", "0"});
    EXPECT_NEAR(RunAndCheck(), 0.3488, 0.001);

    // A new length drops the loads and the supports.
    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect("При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?", "",
                 kAsk, platform::kIdYes);
    ApplyLength(beam, "9");
    boxes.VerifyAllShown();
    ExpectStaleRefused("балки");

    // «Новый»: no rows of any model, nothing stale.
    boxes.Expect(run_test::kClose, " ", kAsk, platform::kIdYes);
    boxes.Expect(run_test::kSaveFirst, " ", kAsk, platform::kIdNo);
    w.NNewClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().RsuSource, project::kRsuTyped);
    EXPECT_FALSE(w.ModelRowsStale());
}

// The rack's rows likewise, on a welded I-section (its selection is the
// welded design): the start-up section (web 500 × 8, flanges 300 × 20) of
// С255 with welds of 6 mm, 4 m on a pin and a roller, 8 kN across at
// mid-height and N -200 kN (γf 1). A new step of its compressed flange
// («Принять» of its regions) and a load replaced take its rows. A switch of
// the source takes the results of the source before: «Из расчета стойки» →
// «Из расчета балки», and back, whose rows then wait for the rack's run.
TEST_F(ModelRowsTest, TheRacksRowsFollowItsModelAndTheSourceSwitchTakesTheResults) {
    w.RadioButton_Weld->SetChecked(true);
    ChooseSteel(0, "С255");
    w.Sect_Param_WeldFrame1->Edit_kf_dvut->SetText("6");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    d().WeldParamsSet = 1;
    d().Rwf = 180;
    w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
    w.RadioGroup_Loads->Button(2)->click();
    ApplyLength(rack, "4");
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1", "1");
    rack.SpeedButton_Add->Click();
    loads_test::AddPoint(rack, "2", "8", "-200");
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
    rack.SpeedButton_CallCombin->Click();
    rack.SpeedButtonPin_Pin->Click();
    rack.SpeedButton_XY_pin_pin->Click();
    const auto applyRegion = [&](const QString& lc) {
        loads_test::ShowSupportsPage(rack);
        rack.StringGrid_koeff->SetCell(1, 1, "4");
        rack.Edit_step_down->SetText(lc);
        rack.SpeedButtonApp_Constr->Click();
    };
    const auto runAndCheck = [&] {
        rack.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(w.State.ReportAllowed, 1);
        ASSERT_TRUE(w.TabSheet_KI->TabVisible());
    };
    applyRegion("0");
    runAndCheck();
    EXPECT_EQ(d().l_c[0], 4000);

    applyRegion("2");
    ExpectStaleRefused("стойки");
    runAndCheck();
    EXPECT_EQ(d().l_c[0], 2000) << "the rows made anew";

    // The point load of case 2 replaced (the run has shown case 1).
    ChooseCase(rack, 1);
    loads_test::ShowEntryPage(rack, LoadFrameCore::kPointLoads);
    rack.StringGrid_LoadsSelectCell(1, 1);
    rack.Edit_Fz->SetText("12");
    rack.BitBtn_Replace->Click();
    ExpectStaleRefused("стойки");
    runAndCheck();

    w.RadioGroup_Loads->Button(1)->click();
    ExpectResultsGone();
    w.RadioGroup_Loads->Button(2)->click();
    ExpectResultsGone();
    EXPECT_FALSE(w.ModelRowsStale()) << "the rows wait for the run, as after a switch";
    boxes.Expect(NotObtained("Расчет", "стойки"), "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    runAndCheck();
    w.RadioGroup_Loads->Button(0)->click();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible()) << "the typed source: the rows stay, their results go";
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
}

// The place list «Нагрузки приложены» of the beam model shows and keeps
// what the user gave at every step: on the point loads' page the one place
// of the model's point loads (it was fixed at «Ко всему сечению, A» and
// greyed there, while the take-over read the point loads at the item of
// «Поперечная нагрузка приложена…», a place the user never gave them), on
// the q loads' page the place of the q loads added next (it fell back to
// «A» at every change of the page). The take-over sets «Поперечная
// нагрузка приложена…» from the places the user gave: of the downward point
// loads of the cantilever (20 and 14 kN) and its own weight on the whole
// section, the most destabilising (a load pointing at the axis from the
// flange it acts on first, the whole section next, a load pointing away
// from its flange last): on the upper flange «к верхнему поясу», on the
// lower flange the own weight's «ко всему сечению». The place is saved with
// the project; a file of an earlier build, which does not keep it, gives
// the point loads the project's item, as they had it.
TEST_F(ModelRowsTest, ThePlaceListShowsAndKeepsWhatTheUserGave) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    ASSERT_EQ(w.ComboBox_index_Qy->ItemIndex(), project::kLoadOnWholeSection) << "as the program starts";
    ApplyLength(beam, "3");
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
    beam.SpeedButton_Add->Click();

    const auto expectList = [&](const QString& shown) {
        EXPECT_TRUE(beam.ComboBox_place->isVisibleTo(&beam));
        EXPECT_TRUE(beam.ComboBox_place->isEnabled());
        EXPECT_EQ(beam.ComboBox_place->Text(), shown);
    };
    ShowBeamPage(LoadFrameCore::kPointLoads);
    expectList("Ко всему сечению, A");
    EXPECT_EQ(beam.ComboBox_place->Count(), 3) << "a point load acts on the section or a flange";
    PickPlace(loads::kPlaceUpperFlange);
    AddBeamPoint("1.5", "20");
    expectList("К верхнему поясу");
    AddBeamPoint("3", "14");
    expectList("К верхнему поясу");
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceUpperFlange);
    ShowBeamPage(LoadFrameCore::kQLoads);
    expectList("Ко всему сечению, A");
    PickPlace(loads::kPlaceLowerFlange);
    ShowBeamPage(LoadFrameCore::kPointLoads);
    expectList("К верхнему поясу");
    ShowBeamPage(LoadFrameCore::kQLoads);
    expectList("К нижнему поясу");
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceUpperFlange) << "the q loads' place is theirs";

    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Constr);
    beam.PageControl_BoundCondChange();
    beam.Edit_X0Constr->SetText("0");
    beam.SpeedButtonConstrFix->Click();
    beam.BitBtn_AddZ->Click();
    Combination({"1", "1"});
    ApplyBracing("0");
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), project::kLoadOnUpperFlange);
    EXPECT_EQ(d().QyPosition, project::kLoadOnUpperFlange);

    // Another place of the point loads is an edit of the model. It moves
    // the loads placed before, so the window now asks first, naming case 2
    // (the box was added with the question; «Да» is the edit tested here).
    ChooseCase(beam, 1);
    ShowBeamPage(LoadFrameCore::kPointLoads);
    expectList("К верхнему поясу");
    boxes.Expect(
        "Место приложения сосредоточенных нагрузок общее для всех загружений: сосредоточенные нагрузки "
        "загружения № 2 будут приложены не к верхнему поясу, а к нижнему поясу. Продолжить выполнение?",
        "", kAsk, platform::kIdYes);
    PickPlace(loads::kPlaceLowerFlange);
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_Part->TabVisible());
    EXPECT_TRUE(w.ModelRowsStale());
    beam.BitBtn_CreateRSU->Click();
    EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), project::kLoadOnWholeSection);

    // Saved, «Новый», opened: the place as given.
    SaveNewAndOpen("places.pwkS",
                   [&] { EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceWholeSection) << "«Новый»"; });
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceLowerFlange);
    ChooseCase(beam, 1);
    ShowBeamPage(LoadFrameCore::kPointLoads);
    expectList("К нижнему поясу");

    // A model of an earlier build's file: its point loads take the
    // project's item.
    project::BeamModelHeader h;
    project::ModelArrayRefs refs;
    w.GetDataBeam(h, refs);
    ASSERT_EQ(h.PointLoadPlace, 1 + loads::kPlaceLowerFlange);
    h.PointLoadPlace = 0;
    d().QyPosition = project::kLoadOnUpperFlange;
    w.Fill_field_balka(h, refs);
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceUpperFlange);
}

// Every row taken over from the beam model has the shear of the model's
// diagram: 35Б1 (own weight 0.406 × 1.05 = 0.4263 kN/m), a cantilever of 3
// m clamped at 0, point loads P1 at 1.5 m and P2 at the tip (γf 1.2). By
// statics, Q(x) = 0.4263·(3 − x) + 1.2·(P1 [x < 1.5] + P2), M(x) =
// −0.4263·(3 − x)²/2 − 1.2·(P1·(1.5 − x)⁺ + P2·(3 − x)); at the load the
// row takes the side where |Q| is larger, the side towards the clamp.
//   Upward, P1 = −20, P2 = −14 kN: Q(0) = 1.2789 − 40.8 = −39.52, Q(1.5⁻) =
//   0.6395 − 40.8 = −40.16 (−16.16 beyond), negative on both sides; M(0) =
//   −1.918 + 36 + 50.4 = 84.48, M(1.5) = −0.480 + 25.2 = 24.72: the rows
//   |Q|max (0, 24.72, −40.16) at 1.5 m (it had +40.16) and Mmax (0, 84.48,
//   −39.52) at the clamp; the moment is nowhere negative.
//   Downward, P1 = 20, P2 = 14 kN: Q(0) = 1.2789 + 40.8 = 42.08, M(0) =
//   −1.918 − 36 − 50.4 = −88.32: one row at the clamp (Mmin repeats it).
TEST_F(ModelRowsTest, EveryRowsShearHasTheSignOfTheModelsDiagram) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads->Button(1)->click();
    struct Row {
        double My, Qz, x;
    };
    const struct {
        const char* what;
        QString p1, p2;
        std::vector<Row> rows;
    } cases[] = {
        {"upward", "-20", "-14", {{24.72, -40.16, 1.5}, {84.48, -39.52, 0}}},
        {"downward", "20", "14", {{-88.32, 42.08, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        beam.InitBalka();
        Cantilever(c.p1, c.p2);
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
        ASSERT_EQ(d().RsuCount[0], static_cast<int>(c.rows.size()));
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE(r + 1);
            const auto& row = d().Rsu[0][r];
            EXPECT_NEAR(row[project::kRsuN], 0, 1e-9);
            EXPECT_NEAR(row[project::kRsuMy], c.rows[r].My, 1e-9);
            EXPECT_NEAR(row[project::kRsuQz], c.rows[r].Qz, 1e-9);
            EXPECT_NEAR(d().ModelRsuX[0][r], c.rows[r].x, 1e-6);
            // The table shows the row as it is.
            EXPECT_EQ(w.StringGrid_RSU->Cell(3, static_cast<int>(r) + 1),
                      QString::number(c.rows[r].Qz, 'f', 2));
        }
    }
}

// The roof beam on the user's road: series Б, С245, 50Б1 shown; the
// beam model of 7.5 m on two supports, both flanges braced every 1 m; case
// 1 its own weight (the frame's, γf 1.05), case 2 q 0.5 kN/m (long-term,
// γf 1.2), case 3 snow 1.0 kN/m and case 4 wind −3.15 kN/m (short-term,
// γf 1.4), all on the upper flange; combinations (1, 1, 1, 0) and (1, 1,
// 0, 1); «Выполнить расчет и создать РСУ», then «Подобрать». The model of
// 50Б1 deflects most under the snow, 18Б1 under the wind: by hand 5·2.499·
// 7500⁴/(384·206000·10627400) = 47.03 mm (2.499 = 0.151 + 0.5 − 3.15 kN/m,
// the own weight of 18Б1 19.58 cm² · 0.785 · 9.81e-3), over l/212.5 =
// 35.29 mm: 1.333; 20Б1 (0.209 kN/m, 1844.26 cm⁴) 26.47 mm, 0.750, the
// lightest that holds over its own model. The selection took 18Б1, shown
// passing at 31.06 mm (0.880), the snow's deflection of 50Б1 scaled. The
// project saved with 18Б1 shown and opened again, its model run again (now
// with 18Б1, a lighter section than the one selected), gives the same.
TEST_F(ModelRowsTest, TheDeflectionOfASectionPickedIsItsOwn) {
    ChooseSteel(0, "С245");
    ChooseSeries(0);
    ChooseSection("50Б1");
    w.RadioGroup_Loads->Button(1)->click();
    ApplyLength(beam, "7.5");
    const struct {
        int kind;
        const char* gammaF;
        const char* q;
    } cases[] = {{1, "1.2", "0.5"}, {2, "1.4", "1"}, {2, "1.4", "-3.15"}};
    for (const auto& c : cases) {
        loads_test::AnswerCaseDialog(dialogs.plus, c.kind, c.gammaF, "1");
        beam.SpeedButton_Add->Click();
        ShowBeamPage(LoadFrameCore::kQLoads);
        PickPlace(loads::kPlaceUpperFlange);
        AddBeamQ("7.5", c.q);
    }
    beam.RadioGroup_SupCount->Button(1)->click();
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1", "1", "0"}, {"1", "1", "0", "1"}});
    beam.SpeedButton_CallCombin->Click();
    ApplyBracing("1");
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    constexpr std::size_t kDeflection = 20;
    const auto deflection = [&] { return w.Utilisation.factor[checks::kBending][kDeflection]; };

    w.BitBtnExec->Click();
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "20Б1") << "18Б1 before";
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
    EXPECT_NEAR(deflection(), 0.750, 0.001);
    ChooseSection("18Б1");
    boxes.Expect(run_test::kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_NEAR(deflection(), 1.333, 0.001) << "0.880 before";

    // Saved, «Новый», opened, the model run again with 18Б1 shown.
    SaveNewAndOpen("roof.pwkS");
    ASSERT_EQ(d().RsuSource, project::kRsuBeamModel);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "18Б1");
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    boxes.Expect(run_test::kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_NEAR(deflection(), 1.333, 0.001);
    w.BitBtnExec->Click();
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "20Б1");
    EXPECT_NEAR(deflection(), 0.750, 0.001);
}

}  // namespace
