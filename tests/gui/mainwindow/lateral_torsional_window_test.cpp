// The elastic bound of φb on the window's road: the beam model's own
// diagrams belong to the section checked, whenever the model was run.
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/global_catalogue.h"
#include "loads/comb_load_form.h"
#include "loads/model/analysis_run.h"
#include "loads/zagr_plus_form.h"
#include "tests/checks/ltb_reference.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

class LateralTorsionalWindowTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;

    // The beam of 6 m on two supports, its flanges braced every `step` m,
    // q (kN/m, γf 1.2) over its length on the upper flange, one
    // combination; «Выполнить расчет и создать РСУ».
    void RunBeamModel(const QString& step, const QString& q) {
        w.RadioGroup_Loads->Button(1)->click();
        beam.InitBalka();
        beam.Edit_Length->SetText("6");
        beam.SpeedButton_Apply->Click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(step);
        beam.SpeedButtonAppStep->Click();
        loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        w.BalkaLoadFrame1PageControl_LoadChange();
        beam.ComboBox_place->SetItemIndex(1);
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText("6");
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(1)->click();
        loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
        beam.BitBtn_CreateRSU->Click();
        ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    }
    double Check8() {
        w.BitBtnCheck->Click();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        return w.Utilisation.factor[checks::kBending][8];
    }

    loads_test::LoadDialogs dialogs;
};

// A newcomer's order: the beam model (6 m on two supports, braced at 3 m,
// q 20 kN/m × γf 1.2 on the upper flange) run before any steel or section
// is chosen, then 35Б1 in С255 and «Проверить». The rows of the model's
// supports carry a moment of 1e-6 N·mm: its sign chose a peak of that
// size, and the critical moment of that peak (about 6e-6 N·mm) bounded
// every row of the diagram: «Mcr,упр = 0 … принято φb = 0», check 8 685.49,
// and «Выполнить подбор сечения» found nothing in series Б. By hand: M =
// (20·1.2 + 0.406·1.05)·6²/8 = 109.918 kN·m (the section's own weight 41.4
// kg/m), one restraint in mid-span: φb = 1; check 8 = 109.918e6/(1·641300·
// 250) = 0.6856.
TEST_F(LateralTorsionalWindowTest, AModelRunBeforeAnySectionBoundsTheSectionChecked) {
    RunBeamModel("3", "20");
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    EXPECT_NEAR(Check8(), 0.6856, 2e-4);
    const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
    EXPECT_NEAR(r.PhiB, 1, 1e-12);
    EXPECT_EQ(r.ElasticBound, 0);

    w.BitBtnExec->Click();
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied) << "a section of series Б is found";
    EXPECT_LE(w.Utilisation.factor[checks::kBending][8], 1);
}

// The 30Б1 on the user's road: a beam model of 9 m on two supports,
// braced at its ends only, its point loads «ко всему сечению» (the model's
// own default); case 2 P 20 kN at 4.5 m (γf 1.2), case 3 an uplift of 2
// kN/m over the span on the lower flange (γf 1.4); the own weight (case 1)
// left out of both combinations, (0, 1, 0) and (0, 1, 1). The uplift makes
// the window's item the lower flange («Поперечная нагрузка приложена к
// нижнему поясу»), which stays the rule's; P of (0, 1, 0) still stands at
// the centroid. The tests' own Ritz model (ltb_reference.h) of 30Б1 (the
// catalogue's plates, Ix 6318.22, Iy 442 cm⁴ and It), P = 24 kN at mid-span
// at the centroid: 1/λ = 1.2550, i.e. Mcr = 54/1.2550 = 43.03 kN·m; φ1 =
// 43.03e6/(424041.6·240) = 0.423 ≤ 0.85, so check 8 = 1/λ where the bound
// governs («Сосредоточенная»). Before, the model's point loads stood at the
// window's item: P under gravity on the lower flange, check 8 0.9475 with
// «Сосредоточенная» (1.1844 with the list's item «Равномерно
// распределенная»), and «Выполнить подбор сечения» took 30Б1; 30Б2 is the
// lightest of series Б that holds.
TEST_F(LateralTorsionalWindowTest, EachLoadOfAModelCombinationStandsWhereTheModelPutsIt) {
    ChooseSteel(0, "С245");
    ChooseSeries(0);
    ChooseSection("30Б1");
    w.RadioGroup_Loads->Button(1)->click();
    beam.InitBalka();
    beam.Edit_Length->SetText("9");
    beam.SpeedButton_Apply->Click();
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
    beam.Edit_muXY->SetText("0");
    beam.SpeedButtonAppStep->Click();
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
    beam.SpeedButton_Add->Click();
    loads_test::ShowEntryPage(beam, LoadFrameCore::kPointLoads);
    beam.Edit_X0Load->SetText("4.5");
    beam.Edit_Fz->SetText("20");
    beam.Edit_Fx->SetText("0");
    beam.Edit_My->SetText("0");
    beam.BitBtn_Add->Click();
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.4", "1");
    beam.SpeedButton_Add->Click();
    loads_test::ShowEntryPage(beam, LoadFrameCore::kQLoads);
    beam.ComboBox_place->SetItemIndex(loads::kPlaceLowerFlange);
    beam.ComboBox_place->OnChange();
    beam.Edit_x0->SetText("0");
    beam.Edit_Len->SetText("9");
    beam.Edit_p1->SetText("-2");
    beam.Edit_p1Change();
    beam.BitBtn_Add->Click();
    beam.RadioGroup_SupCount->Button(1)->click();
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"0", "1", "0"}, {"0", "1", "1"}});
    beam.SpeedButton_CallCombin->Click();
    ASSERT_EQ(beam.Model.PointLoadPlace, loads::kPlaceWholeSection) << "the model's default";
    beam.BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), 1) << "the uplift on the lower flange sets the item";

    // The reference's 1/λ of (0, 1, 0), its loads at the factor 1 (N, mm).
    using namespace ltb_reference;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    const PlatesSection s = CatalogueSection(checks::GlobalCatalogue(), "30Б1");
    const Constants c = ConstantsOf(s, 1);
    const double L = 9000, P = 24000;
    Energy r{206000 * s.p.Iy, 206000 * c.Iw, 78000 * s.p.It, 2 * c.zj, L, false, [L, P](double x) {
                 return P * std::min(x, L - x) / 2;
             }};
    r.pointsAt = {{L / 2, P, -c.zs}};
    r.terms = 24;
    const double inverse = 1 / CriticalLoadFactor(r);
    EXPECT_NEAR(inverse, 1.2550, 0.0126);

    // 30Б1 fails its check 8 either way: the window says so.
    boxes.Expect(run_test::kNotAll, " ", run_test::kErrorBox);
    const double startUp = Check8();
    EXPECT_GE(startUp, (1 - 0.005) * inverse) << "1.1844 before";
    w.ComboBox_G1_Load->SetItemIndex(0);  // «Сосредоточенная»
    boxes.Expect(run_test::kNotAll, " ", run_test::kErrorBox);
    const double point = Check8();
    boxes.VerifyAllShown();
    EXPECT_NEAR(point / inverse, 1, 0.01) << "0.9475 before";
    EXPECT_EQ(checks::GlobalConditionRecord().lateral_torsional.ElasticBound, 1);

    w.BitBtnExec->Click();
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "30Б2") << "30Б1 before";
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
}

// A q load stored with no place: the q table of a file of an earlier build
// wrote none for a rolled section, and the project reader takes its code −1.
// The rule of φb (table Ж.1) reads such a load at the item «Поперечная
// нагрузка приложена…» shown; the bound of φb by the member's own elastic
// critical moment read it on the lower flange, the most favourable place of
// a gravity load. Saved, opened as the window opens a project and its
// design forces obtained («Выполнить расчет и создать РСУ»), the member is
// checked as the same member whose load carries the code of the item: one
// load, one place. 35Б1 of С255Б (Wcx 641300 mm³, Ry 250 MPa), a simple
// span of 6 m braced at its ends only, q over the span (γf 1.2, no own
// weight): M = 1.2·12·6²/8 = 64.8 kN·m. The tests' own Ritz model
// (ltb_reference.h) gives the elastic critical moment of each place:
//   «К верхнему поясу», q = −12 kN/m (an uplift hanging from the upper,
//   tension flange, which steadies the member): Mcr ≈ 161.4 kN·m, φ1 =
//   Mcr/(641300·250) ≈ 1.007 > 0.85, φb = 0.68 + 0.21·φ1 ≈ 0.891 (below the
//   rule's 0.894), check 8 = 64.8e6/(0.891·641300·250) ≈ 0.454; read on the
//   lower flange (pushing the compressed flange) the bound gave 0.7765;
//   «Ко всему сечению», q = 12 kN/m at the centroid: Mcr ≈ 116.1 kN·m, φ1 =
//   0.724 ≤ 0.85 = φb (below the rule's 0.726), check 8 = M/Mcr ≈ 0.558;
//   read on the lower flange the rule governed, 0.5567;
//   «К нижнему поясу», q = 12 kN/m: the same place either way.
TEST_F(LateralTorsionalWindowTest, AQLoadStoredWithoutAPlaceIsReadWhereTheRuleReadsIt) {
    using namespace ltb_reference;
    // The items of «Поперечная нагрузка приложена…».
    constexpr int kUpperFlange = 0, kLowerFlange = 1, kWholeSection = 2;
    sectiondata::TStandartProfil& catalogue = checks::GlobalCatalogue();
    catalogue.SetProfil(sectiondata::kSeriesB);
    const PlatesSection plates = CatalogueSection(catalogue, "35Б1");
    // The critical moment of q over the span at the place `item`, the
    // compressed flange `compressed` (2 under an uplift), by the reference.
    const double L = 6000;
    const auto reference = [&](int item, int compressed) {
        const Constants c = ConstantsOf(plates, compressed);
        const double height = LoadHeight(item, compressed, c.hc, c.hb);
        Energy r{206000 * plates.p.Iy, 206000 * c.Iw, 78000 * plates.p.It, 2 * c.zj, L, false, [L](double x) {
                     return x * (L - x) / 2;
                 }};
        r.spreadsAt = {{0, L, 1, height - c.zs}};
        r.terms = 16;
        return CriticalLoadFactor(r) * L * L / 8;  // N·mm of q = 1 N/mm
    };
    const double M = 1.2 * 12 * 36 / 8 * 1e6, WcRy = 641300.0 * 250;
    const double upper = reference(kUpperFlange, 2);
    const double centre = reference(kWholeSection, 1);
    EXPECT_NEAR(upper, 161.4e6, 0.01 * 161.4e6);
    EXPECT_NEAR(centre, 116.1e6, 0.01 * 116.1e6);
    const double phi1 = upper / WcRy;
    ASSERT_GT(phi1, 0.85);

    struct Case {
        const char* what;
        int item, code;
        double q, factor;
    };
    const Case cases[] = {
        {"an uplift, the upper flange", kUpperFlange, loads::kPlaceUpperFlange, -12,
         M / ((0.68 + 0.21 * phi1) * WcRy)},
        {"gravity, the whole section", kWholeSection, loads::kPlaceWholeSection, 12, M / centre},
        {"gravity, the lower flange", kLowerFlange, loads::kPlaceLowerFlange, 12, -1},
    };
    QTemporaryDir folder;
    testing_support::ScriptedFileDialogs files;
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    w.RadioGroup_Loads_Set(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The project saved with the load's place unknown, then named.
        const QString unknown = folder.filePath("unknown.pwkS"), named = folder.filePath("named.pwkS");
        for (const auto& [code, path] : {std::pair{-1, unknown}, std::pair{c.code, named}}) {
            w.ComboBox_index_Qy->SetItemIndex(c.item);
            w.ComboBox_index_QyChange();
            loads::LoadModel& m = beam.Model;
            m.Reset();
            m.L = 6;
            loads::CaseLoads q;
            q.QLoads = {{0, 6, c.q, c.q}};
            q.PlaceCodes = {code};
            q.Distances = {0};
            model_test::AddCases(m, {{q, model_test::Fields(1, "1.2", "1")}});
            m.Supports = {{0, 1e30, 1e30, 0}, {6, 0, 1e30, 0}};
            m.Combinations = {1, 1, {1}};
            m.BracingStepXY = 6;
            m.CurrentCase = 0;
            beam.Fill_field();
            beam.BitBtn_CreateRSU->Click();
            ASSERT_TRUE(w.TabSheet_Part->TabVisible());
            ASSERT_EQ(w.ComboBox_index_Qy->ItemIndex(), c.item);
            files.ExpectSave(path);
            w.NSaveAsClick();
        }
        // Each opened in a window of its own and checked.
        const auto checked = [&](const QString& path, int code, checks::PhiBResult& record) {
            TSelectProfilSectForm opened;
            opened.FormShow();
            files.ExpectOpen(path);
            opened.NOpenClick();
            EXPECT_EQ(opened.BalkaLoadFrame1->Model.Store.PlaceCodes.at(0), code);
            EXPECT_EQ(opened.ComboBox_index_Qy->ItemIndex(), c.item);
            // The design forces of the model opened, as the user obtains them.
            opened.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
            EXPECT_EQ(opened.ComboBox_index_Qy->ItemIndex(), c.item);
            opened.BitBtnCheck->Click();
            EXPECT_EQ(opened.State.ReportAllowed, 1);
            record = checks::GlobalConditionRecord().lateral_torsional;
            return opened.Utilisation.factor[checks::kBending][8];
        };
        checks::PhiBResult without, with;
        const double u = checked(unknown, -1, without);
        const double v = checked(named, c.code, with);
        boxes.VerifyAllShown();
        EXPECT_DOUBLE_EQ(u, v) << "check 8 of the load at the item's place";
        EXPECT_DOUBLE_EQ(without.PhiB, with.PhiB);
        EXPECT_EQ(without.ElasticBound, with.ElasticBound);
        EXPECT_DOUBLE_EQ(without.ElasticMcr, with.ElasticMcr);
        if (c.factor > 0) {
            EXPECT_NEAR(u, c.factor, 0.003 * c.factor);
            EXPECT_EQ(without.ElasticBound, 1) << "the bound of the item's place governs";
        }
    }
}

}  // namespace
