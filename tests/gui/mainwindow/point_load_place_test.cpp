// The beam model's point loads stand where the user put them: the model
// holds one place for all of them, «Нагрузки приложены» on their page shows
// it on every case, and choosing another one while any case holds point
// loads asks first, naming the cases whose loads move. Before, the list sat
// on each case's page as if it were the case's own, and choosing it for
// case 3 silently moved case 2's load to the other flange.
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/global_catalogue.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/geometry/types.h"
#include "loads/comb_load_form.h"
#include "loads/zagr_plus_form.h"
#include "platform/qt/canvas.h"
#include "project/model_takeover.h"
#include "tests/checks/ltb_reference.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/support/fake_services.h"

namespace {

using run_test::kAsk;
using run_test::kErrorBox;

constexpr int kLateralTorsional = 8;  // check 8 of the bent I-section (п. 8.4.1)

const std::string kMoveToLower =
    "Место приложения сосредоточенных нагрузок общее для всех загружений: сосредоточенные нагрузки "
    "загружений № 2, 3 будут приложены не к верхнему поясу, а к нижнему поясу. Продолжить выполнение?";

class PointLoadPlaceTest : public run_test::RunWindowTest {
  protected:
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    loads_test::LoadDialogs dialogs;
    QTemporaryDir temp;

    void ShowPointPage() {
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Loads);
        beam.PageControl_BoundCond->OnChange();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_Point);
        beam.PageControl_Load->OnChange();
    }
    void PickPlace(int item) {
        beam.ComboBox_place->SetItemIndex(item);
        beam.ComboBox_place->OnChange();
    }
    void AddPoint(const QString& x, const QString& q) {
        ShowPointPage();
        beam.Edit_X0Load->SetText(x);
        beam.Edit_Fz->SetText(q);
        beam.Edit_Fx->SetText("0");
        beam.Edit_My->SetText("0");
        beam.BitBtn_Add->Click();
    }
    void ChooseCase(int k) {
        beam.ComboBox_num_zagr->SetItemIndex(k);
        beam.ComboBox_num_zagr->OnChange();
    }
    // What the point loads' page of every case reads, each case shown by
    // the user in turn ("-" for the self-weight case, which has no list).
    std::vector<std::string> ShownOnEveryCase() {
        std::vector<std::string> shown;
        for (int k = 0; k < beam.Model.CaseCount; ++k) {
            ChooseCase(k);
            if (beam.ComboBox_place->isHidden()) {
                shown.push_back("-");
                continue;
            }
            EXPECT_EQ(beam.PageControl_Load->ActivePage(), beam.TabSheet_Point) << "case " << k + 1;
            shown.push_back(beam.ComboBox_place->Text().toStdString());
        }
        return shown;
    }
    // «Выполнить расчет и создать РСУ», then «Выполнить расчет для заданного
    // сечения» (the box of a check that fails when `fails`); check 8.
    double RunAndCheck8(bool fails) {
        beam.BitBtn_CreateRSU->Click();
        EXPECT_TRUE(w.TabSheet_Part->TabVisible()) << "the run made its rows";
        if (fails) boxes.Expect(run_test::kNotAll, " ", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ReportAllowed, 1) << "the check ran";
        return w.Utilisation.factor[checks::kBending][kLateralTorsional];
    }
    // Case 2 on the scheme, the window's «Поперечная нагрузка приложена…»
    // at `item`: the tip of its point load's Q arrow (green, 9 points) as
    // the last fitting of the picture draws it.
    QPoint ArrowTipOfCaseTwo(int item) {
        gui::CanvasRecorder rec;
        gui::Canvas& canvas = w.Draw_RSU_Frame1->Image1->Canvas();
        canvas.AttachRecorder(&rec);
        ChooseCase(1);
        w.ComboBox_index_Qy->SetItemIndex(item);
        w.ComboBox_index_QyChange();
        canvas.AttachRecorder(nullptr);
        QPoint tip;
        int arrows = 0;
        for (const gui::CanvasRecord& r : rec.Of(gui::CanvasOp::Polygon))
            if (r.state.brushColour == drawings::clGreen && r.points.size() == 9) {
                tip = r.points[0];
                ++arrows;
            }
        EXPECT_GT(arrows, 0) << "the point load's arrow is drawn";
        return tip;
    }
    bool LogSays(const std::string& line) const {
        for (const auto& l : w.RichEditOut->Lines())
            if (l.text.toStdString() == line) return true;
        return false;
    }
};

// The tests' own elastic critical load factor (ltb_reference.h, Ritz series,
// not the engine's finite elements) of 35Б1 as plates with its catalogue's
// Ix, Iy and It, 9 m on forks at both ends: P (N, downward positive) at
// mid-span on the upper or the lower flange (its mid-plane), its own
// weight q (N/mm) at the centroid.
double InverseLambda(double P, bool onUpperFlange, double q) {
    using namespace ltb_reference;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    const PlatesSection s = CatalogueSection(checks::GlobalCatalogue(), "35Б1");
    const Constants c = ConstantsOf(s, 1);
    const double L = 9000;
    Energy r{206000 * s.p.Iy, 206000 * c.Iw, 78000 * s.p.It, 2 * c.zj, L, false, [L, P, q](double x) {
                 return P * std::min(x, L - x) / 2 + q * x * (L - x) / 2;
             }};
    r.pointsAt = {{L / 2, P, (onUpperFlange ? c.hc : c.hb) - c.zs}};
    r.spreadsAt = {{0, L, q, -c.zs}};
    r.terms = 24;
    return 1 / CriticalLoadFactor(r);
}

// The member on a newcomer's road: «Новый», «Из расчета балки», 35Б1
// of С345, 9 m, one span; case 2 P 20 kN at 4.5 m on the upper flange (γf
// 1.2), case 3 P −15 kN at 4.5 m (γf 1.4) where «К нижнему поясу» is then
// chosen; combinations (1, 1, 0) and (1, 0, 1), braced at the ends only.
// The box names cases 2 and 3. Before, nothing asked: the list said «К
// нижнему поясу» for case 2 as well and check 8 passed at 0.86.
//
// By hand (п. 8.4.1, appendix Ж of СП 16.13330.2017; 35Б1: h 346, b 174,
// tw 6, tf 9, Ix 11 094.49 cm⁴, Iy 791.54 cm⁴, Wx 641.3 cm³; Ry 340 MPa):
// own weight 0.406·1.05 = 0.4263 kN/m. Table Ж.1 without restraints with
// the window's load kind «Равномерно распределенная» (C1 1.13, C2 0.46):
// It = 1.29/3·(328·6³ + 2·174·9³) = 139 552 mm⁴, α = (It/Iy)(l/h)² =
// 13.955/791.54·(9000/346)² = 11.93, √(0.95α + 6.09·C2² + 5.78) = 4.2898;
// Iy/Ix·(h/l)²·E/Ry = 0.063888.
// «Нет», every load where the user put it: (1, 1, 0) sags, P on the upper
// flange it comes from: ψ = 1.13·(4.2898 − 2.47·0.46) = 3.5635, φ1 = 0.228
// = φb (≤ 0.85); M = 20·1.2·9/4 + 0.4263·9²/8 = 58.32 kN·m; check 8 =
// 58.32e6/(0.228·641 300·340) = 1.1731 (the 1.175 with φ1 0.2277
// unrounded).
// «Да», both loads on the lower flange, the log says so and the rows made
// before are taken: (1, 1, 0) has P on the far side, ψ = 1.13·(4.2898 +
// 1.1362) = 6.1313, φb = 0.392, 58.32e6/(0.392·641 300·340) = 0.6823;
// (1, 0, 1) hogs, M = 4.316 − 1.4·15·9/4 = −42.93 kN·m, the uplift on the
// compressed lower flange it comes from: φb = 0.228, 42.93e6/(0.228·641
// 300·340) = 0.8635, which governs.
// Each is at least the reference's own 1/λ of its loads at their heights
// (the elastic bound, here not the lower φb). The place comes back after
// save, «Новый» and «Открыть» on every case.
TEST_F(PointLoadPlaceTest, AnotherPlaceAsksAndTheLoadsStayWhereTheUserPutThem) {
    w.NNewClick();
    boxes.VerifyAllShown();
    w.RadioGroup_Loads->Button(1)->click();
    ChooseSteel(0, "С345");
    ChooseSeries(0);
    ChooseSection("35Б1");
    beam.Edit_Length->SetText("9");
    beam.SpeedButton_Apply->Click();
    beam.RadioGroup_SupCount->Button(1)->click();
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1.2", "1");
    beam.SpeedButton_Add->Click();
    ShowPointPage();
    PickPlace(loads::kPlaceUpperFlange);  // no point load yet: nothing asked
    AddPoint("4.5", "20");
    loads_test::AnswerCaseDialog(dialogs.plus, 2, "1.4", "1");
    beam.SpeedButton_Add->Click();
    AddPoint("4.5", "-15");
    EXPECT_EQ(beam.ComboBox_place->Text(), "К верхнему поясу") << "case 3's page shows the model's place";

    boxes.Expect(kMoveToLower, "", kAsk, platform::kIdNo);
    PickPlace(loads::kPlaceLowerFlange);
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.ComboBox_place->Text(), "К верхнему поясу") << "«Нет» keeps the place";
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceUpperFlange);
    EXPECT_EQ(ShownOnEveryCase(), (std::vector<std::string>{"-", "К верхнему поясу", "К верхнему поясу"}));

    // The picture hangs case 2's load from the place the model keeps,
    // whatever the window's item says.
    const QPoint upperTip = ArrowTipOfCaseTwo(project::kLoadOnUpperFlange);
    EXPECT_EQ(ArrowTipOfCaseTwo(project::kLoadOnLowerFlange), upperTip);
    EXPECT_EQ(ArrowTipOfCaseTwo(project::kLoadOnWholeSection), upperTip);

    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1", "0"}, {"1", "0", "1"}});
    beam.SpeedButton_CallCombin->Click();
    beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
    beam.Edit_muXY->SetText("0");
    beam.SpeedButtonAppStep->Click();
    const double atUpper = RunAndCheck8(true);
    EXPECT_NEAR(atUpper, 1.1731, 0.0005);
    EXPECT_GE(atUpper, InverseLambda(24000, true, 0.4263));

    // «Нет» after the run moves nothing: the rows and the results stay.
    ChooseCase(1);  // the run shows case 1, the self weight, which has no point loads' page
    ShowPointPage();
    boxes.Expect(kMoveToLower, "", kAsk, platform::kIdNo);
    PickPlace(loads::kPlaceLowerFlange);
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.ModelRowsStale());
    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.ReportAllowed, 1);

    // «Да» moves both loads, and says so.
    boxes.Expect(kMoveToLower, "", kAsk, platform::kIdYes);
    PickPlace(loads::kPlaceLowerFlange);
    boxes.VerifyAllShown();
    EXPECT_TRUE(LogSays("Сосредоточенные нагрузки загружений № 2, 3 приложены к нижнему поясу."));
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceLowerFlange);
    EXPECT_TRUE(w.ModelRowsStale()) << "the rows made with the loads on the upper flange";
    EXPECT_GT(ArrowTipOfCaseTwo(project::kLoadOnUpperFlange).y(), upperTip.y())
        << "drawn on the lower flange";
    const double atLower = RunAndCheck8(false);
    EXPECT_NEAR(atLower, 0.8635, 0.0005);
    EXPECT_GE(atLower, std::max(InverseLambda(24000, false, 0.4263), InverseLambda(-21000, false, 0.4263)));
    EXPECT_EQ(ShownOnEveryCase(), (std::vector<std::string>{"-", "К нижнему поясу", "К нижнему поясу"}));

    // Saved, «Новый», «Открыть»: the place the model keeps, on every case.
    const QString path = temp.filePath("place.pwkS");
    {
        testing_support::ScriptedFileDialogs files;
        files.ExpectSave(path);
        w.NSaveAsClick();
    }
    boxes.Expect(run_test::kClose, " ", kAsk, platform::kIdYes);
    w.NNewClick();
    boxes.VerifyAllShown();
    ShowPointPage();
    EXPECT_EQ(beam.ComboBox_place->Text(), "Ко всему сечению, A") << "«Новый»: the model's own default";
    w.OpenProject(2, path);
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.Model.PointLoadPlace, loads::kPlaceLowerFlange);
    EXPECT_EQ(ShownOnEveryCase(), (std::vector<std::string>{"-", "К нижнему поясу", "К нижнему поясу"}));
}

}  // namespace
