// The source of the design forces in the main window: the arrangement for
// each source, the beam model's design forces taken over as the project's
// element and rows, the forwarded model commands, the model headers, the
// report's model and the stress diagram of a row.
#include <unistd.h>

#include <QLayout>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "checks/check_records.h"
#include "drawings/draw_rsu_frame.h"
#include "loads/model/load_model.h"
#include "mainwindow/select_mod_param_form.h"
#include "mainwindow/stress_diagram.h"
#include "platform/qt/check_list_box.h"
#include "project/model_records.h"
#include "project/model_takeover.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/scheme_redraws.h"
#include "tests/gui/support/fake_services.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

using run_test::kErrorBox;
using run_test::kWarningBox;

constexpr int kQuestionBox = platform::kMbYesNo | platform::kMbIconQuestion;

sectiondata::SectionProps TestSection() {
    sectiondata::SectionProps p;
    p.A = 5000;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    return p;
}

class LoadSourceTest : public run_test::RunWindowTest {
  protected:
    // A typed member: one element of 3 m with one row.
    void TypedMember() { TypeMember("3", {{"-100", "20", "5", "0", "0", "0"}}); }

    void ChooseSource(int item) { w.RadioGroup_Loads_Set(item); }

    // A cantilever model of 5 m clamped at 0 and braced at its tip only,
    // taken over: the self weight of 35Б1 (41.4 kg/m · 9.81 = 0.406 kN/m,
    // γf 1.05) when asked, and a case with γf 1.2 of a point load at the tip
    // and a load q along the whole length; the loads on the flange of
    // `loadLevel` (ComboBox_index_Qy: 0 upper, 1 lower). The point load may
    // stand at `tipAt` m in place of the tip, and a moment `tipMoment` kN·m
    // act at the tip in that case.
    // The length is `length` m where given.
    void TakeOverCantilever(bool selfWeight, double tipLoad, double q, int loadLevel, double tipAt = 5,
                            double tipMoment = 0, double length = 5) {
        w.ComboBox_index_Qy->SetItemIndex(loadLevel);
        w.ComboBox_index_QyChange();
        loads::LoadModel& m = w.BalkaLoadFrame1->Model;
        m.Reset();
        m.L = length;
        std::vector<model_test::CaseInput> input;
        if (selfWeight) {
            loads::CaseLoads own;
            own.QLoads = {{0, length, 0.406, 0.406}};
            own.PlaceCodes = {-1};
            own.Distances = {0};
            input.push_back({own, model_test::Fields(0, "1.05", "1", true)});
        }
        loads::CaseLoads live;
        if (tipLoad != 0) live.PointLoads.push_back({tipAt, 0, tipLoad, 0});
        if (tipMoment != 0) live.PointLoads.push_back({length, 0, 0, tipMoment});
        if (q != 0) {
            live.QLoads = {{0, length, q, q}};
            live.PlaceCodes = {-1};
            live.Distances = {0};
        }
        if (tipLoad != 0 || q != 0 || tipMoment != 0)
            input.push_back({live, model_test::Fields(1, "1.2", "1")});
        model_test::AddCases(m, input);
        // The point loads act where the model puts them (they took the item
        // shown before the model kept a place of theirs): at the level given.
        m.PointLoadPlace = loadLevel == project::kLoadOnUpperFlange   ? loads::kPlaceUpperFlange
                           : loadLevel == project::kLoadOnLowerFlange ? loads::kPlaceLowerFlange
                                                                      : loads::kPlaceWholeSection;
        m.Supports = {{0, 1e30, 1e30, 1e30}};
        m.Combinations = {1, 1, std::vector<double>(input.size(), 1.0)};
        m.BracingStepXY = length;
        m.CurrentCase = 0;
        w.BalkaLoadFrame1->Fill_field();
        w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    }

    // Check 8 of the bent kind after «Выполнить расчет для заданного
    // сечения» with the list «Вид нагрузки» at `item`.
    double CheckWithLoadItem(int item) {
        w.ComboBox_G1_Load->SetItemIndex(item);
        w.BitBtnCheckClick();
        EXPECT_EQ(w.State.ReportAllowed, 1);
        return w.Utilisation.factor[checks::kBending][8];
    }

    // The beam model as its frame holds it after the user's commands: a
    // simply supported beam of 6 m (TX, TZ at 0, TZ at 6; a longer beam
    // overhangs the support at 6), one long-term case q = 10 kN/m over the
    // whole length with γf 1.2, one combination ψ = 1, bracing in the plane
    // XY and of the upper flange every 3 m; the section of TestSection
    // (EI = 2.06e13 N*mm2).
    void SimpleBeam(bool withCombination = true, double length = 6) {
        TBalkaLoadFrame& f = *w.BalkaLoadFrame1;
        loads::LoadModel& m = f.Model;
        m.PutParamSect(TestSection());
        m.Reset();
        m.L = length;
        m.Working.Regions = {{0, length, 0, 0}};
        m.Working.QLoads = {{0, length, 10, 10}};
        m.Working.PlaceCodes = {-1};
        m.Working.Distances = {0};
        ASSERT_EQ(m.Put_beam_data({1, false, "1.2", "1"}), 0);
        m.Supports = {{0, 1e30, 1e30, 0}, {6, 0, 1e30, 0}};
        if (withCombination) m.Combinations = {1, 1, {1}};
        m.BracingStepXY = 3;
        m.BracingStepUpper = 3;
        m.BracingStepLower = 0;
        m.CurrentCase = 0;
        f.Fill_field();  // the controls show case 1 as the frame's commands leave them
    }

    // The rack of the take-over (its loads and supports: load_model_fixture.h)
    // as its frame holds it after the user's commands.
    void TwoRegionRack() {
        model_test::TwoRegionRack(w.RackLoadFrame1->Model);
        w.RackLoadFrame1->Fill_field();
    }

    QStringList GridRow(gui::StringGrid* g, int row) const {
        QStringList out;
        for (int c = 0; c < g->ColCount(); ++c) out << g->Cell(c, row);
        return out;
    }
    // The numbers of a row of the length table (the commit writes them
    // with three decimals).
    std::vector<double> LengthRow(int row) const {
        std::vector<double> out;
        for (int c = 0; c < w.StringGrid_Length->ColCount(); ++c)
            out.push_back(w.StringGrid_Length->Cell(c, row).trimmed().toDouble());
        return out;
    }
};

// --- The source switch ------------------------------------------------------------------

struct ShownLayout {
    int source;
    bool partTab, beamTab, rackTab;
    QStringList list;
    std::vector<bool> checks;
    int width;
    bool realScale, mu, message;
};

const QStringList kTypedList{"РСУ", "Значения нагрузок", "Систему координат"};
const QStringList kModelList{"Нагрузки", "Значения нагрузок", "Систему координат",
                             "Опоры",    "Раскрепления",      "Позиции нагрузок и опор"};
const ShownLayout kTyped{0, true, false, false, kTypedList, {true, true, true}, 250, false, true, false};
const ShownLayout kBeam{1,   false, true,  false, kModelList, {true, true, true, true, false, false},
                        400, true,  false, true};
const ShownLayout kRack{2,   false, false, true, kModelList, {true, true, true, true, false, false},
                        400, true,  false, true};

void ExpectLayout(TSelectProfilSectForm& w, const ShownLayout& want) {
    EXPECT_EQ(w.ProfData->RsuSource, want.source);
    EXPECT_EQ(w.RadioGroup_Loads->ItemIndex(), want.source);
    EXPECT_EQ(w.TabSheet_Part->TabVisible(), want.partTab);
    EXPECT_EQ(w.TabSheet_BeamModel->TabVisible(), want.beamTab);
    EXPECT_EQ(w.TabSheet_RackModel->TabVisible(), want.rackTab);
    const gui::CheckListBox& list = *w.Draw_RSU_Frame1->CheckListBox_Show;
    EXPECT_EQ(list.Items(), want.list);
    for (int i = 0; i < list.Count() && i < static_cast<int>(want.checks.size()); ++i)
        EXPECT_EQ(list.Checked(i), want.checks[static_cast<std::size_t>(i)]) << i;
    // The width the source asks for, or wider where two columns of its items
    // need more to show whole (250 px cut "Значения нагрузок" and "Систему
    // координат" in two columns); but never wider than the scheme beside the
    // pages, where the models' 400 px were cut at a 1280 × 800 screen (their
    // six items then stand in one column).
    const QMargins margins = w.Draw_RSU_Frame1->layout()->contentsMargins();
    const int room = w.Draw_RSU_Frame1->maximumWidth() - margins.left() - margins.right();
    EXPECT_GE(list.width(), std::min(want.width, room));
    EXPECT_LE(list.width(), room);
    int widest = 0;
    for (int i = 0; i < list.Count(); ++i) widest = std::max(widest, list.ItemBox(i)->sizeHint().width());
    EXPECT_GE(list.width(), list.Columns() * widest);
    EXPECT_EQ(w.Draw_RSU_Frame1->CheckBox_RealScale->isHidden(), !want.realScale);
    EXPECT_EQ(w.RadioGroup_mu->isEnabled(), want.mu);
    EXPECT_EQ(w.CheckBox_razrez->isEnabled(), want.mu);
    EXPECT_EQ(w.GroupBox_Button_Len->isHidden(), want.message);
    EXPECT_EQ(w.BitBtn_ApplyRSU->isHidden(), want.message);
    EXPECT_EQ(w.Label_message_length->isHidden(), !want.message);
    if (want.source == 1) {
        EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_BeamModel);
    } else if (want.source == 2) {
        EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_RackModel);
    }
}

// The first showing arranges the window for typed forces; each switch
// rearranges it and leaves the elements, rows and flags alone.
TEST_F(LoadSourceTest, SwitchingTheSource) {
    {
        SCOPED_TRACE("first showing");
        ExpectLayout(w, kTyped);
    }
    TypedMember();
    w.State.ProjectModified = 0;
    const project::SelectProfData before = d();
    struct Step {
        int item;
        const ShownLayout* layout;
    };
    for (const Step& s : {Step{1, &kBeam}, Step{0, &kTyped}, Step{2, &kRack}, Step{0, &kTyped}}) {
        SCOPED_TRACE(s.item);
        ChooseSource(s.item);
        ExpectLayout(w, *s.layout);
        EXPECT_EQ(d().ElementCount, 1);
        EXPECT_EQ(d().RsuCount, before.RsuCount);
        EXPECT_EQ(d().Rsu[0][0], before.Rsu[0][0]);
        EXPECT_EQ(w.State.ProjectModified, 0);
    }
    ChooseSource(1);
    EXPECT_EQ(w.Label_message_length->text(),
              "Длина и расчетные длины принимаются по условиям, заданным в модели балки");
    ChooseSource(2);
    EXPECT_EQ(w.Label_message_length->text(),
              "Длины и расчетные длины принимаются по условиям, заданным в модели стойки");
}

// The rack is not offered for a beam with a perforated web: the forces are
// typed again, and the window says so.
TEST_F(LoadSourceTest, PerforatedBeamAfterTheRack) {
    ChooseSource(2);
    w.RadioButtonPerfor->SetChecked(true);
    EXPECT_EQ(w.RadioGroup_Loads->Items(), QStringList({"Задаются пользователем", "Из расчета балки"}));
    ExpectLayout(w, kTyped);
    // The beam model stays chosen when the list shrinks.
    ChooseSource(1);
    w.RadioButton_Dvutavr->SetChecked(true);
    EXPECT_EQ(w.RadioGroup_Loads->Count(), 3);
    w.RadioButtonPerfor->SetChecked(true);
    ExpectLayout(w, kBeam);
}

// The composed beam offers the typed forces and the beam model only, and the
// choice cannot be changed; the rack chosen before gives way to typed forces.
// Another kind offers all three again.
TEST_F(LoadSourceTest, ComposedBeamAfterTheRack) {
    ChooseSource(2);
    w.ComboBox_ComposedBeam->SetItemIndex(0);
    w.RadioButton_ComposedBeam->SetChecked(true);
    EXPECT_EQ(w.RadioGroup_Loads->Items(), QStringList({"Задаются пользователем", "Из расчета балки"}));
    EXPECT_FALSE(w.RadioGroup_Loads->isEnabled());
    ExpectLayout(w, kTyped);
    w.RadioButton_Dvutavr->SetChecked(true);
    EXPECT_EQ(w.RadioGroup_Loads->Count(), 3);
    EXPECT_TRUE(w.RadioGroup_Loads->isEnabled());
}

// --- The beam model's design forces taken over --------------------------------------------

// Simply supported, l = 6 m, w = 1.2·10 = 12 kN/m: N 0 everywhere (no
// row); |Q|max = w l/2 = 36 kN, first at the left support where Qz = +36;
// M = w l²/8 = 54 kN*m at midspan; σmax at midspan, no moment is negative.
// Lengths: L = lef_XZ = 6 m, lef_XY = 3 m, restraint step 1 = 3 m: k = 2,
// "Одно в середине"; no support moment: "Разрезная балка". Deflection at
// the normative load, 5 q l⁴/384EI = 5·10·6000⁴/(384·2.06e13) = 8.1917 mm.
TEST_F(LoadSourceTest, BeamDesignForcesBecomeTheElement) {
    SetElements({{"2", "2", "2", "0"}, {"4", "4", "4", "0"}});
    w.BitBtn_ApplyLenClick();
    ASSERT_EQ(d().ElementCount, 2);
    SetRows(0, {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}});
    w.Edit_NChange();
    EXPECT_EQ(w.State.LoadsEdited, 1);
    w.CheckBox_razrez->SetChecked(false);
    ChooseSource(1);
    SimpleBeam();
    w.State.ReportAllowed = 1;

    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();

    EXPECT_EQ(d().ElementCount, 1);
    // Mmax and σmax both lie at midspan itself, Qz 0: one row. (Mmax kept the
    // first point whose M rounds to 54 kN*m before, 2.9 m or so with its own
    // Qz 1.2 kN, a row beside σmax's: a criterion crept along the points
    // within the rounding of its force.)
    ASSERT_EQ(d().RsuCount[0], 2);
    EXPECT_EQ(d().Rsu[0][1], (project::SelectProfData::Forces{0, 54, 0, 0, 0}));
    EXPECT_EQ(d().ModelRsuX[0][1], 3);
    EXPECT_EQ(d().Rsu[0][0], (project::SelectProfData::Forces{0, 0, 36, 0, 0}));
    EXPECT_EQ(d().ModelRsuX[0][0], 0);
    EXPECT_EQ(d().L[0], 6000);
    EXPECT_EQ(d().lef_XZ[0], 6000);
    EXPECT_EQ(d().lef_XY[0], 3000);
    EXPECT_DOUBLE_EQ(d().mu_XY[0], 0.5);
    EXPECT_EQ(d().l_c[0], 0);
    EXPECT_EQ(d().ModelRestraintStep1, 3000);
    EXPECT_EQ(d().ModelRestraintStep2, 3000);
    EXPECT_NEAR(d().ModelDeflection, 8.1917, 1e-3);
    EXPECT_EQ(d().ModelMaxSpan, 6000);

    EXPECT_EQ(LengthRow(1), (std::vector<double>{1, 6, 6, 3, 0}));
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 2);
    EXPECT_EQ(w.StringGrid_RSU->ColCount(), 8);
    EXPECT_EQ(w.StringGrid_RSU->Cell(7, 0), "X сеч., м");
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(GridRow(w.StringGrid_RSU, 1), QStringList({"1", "0", "0", "36", "0", "0", "0", "0"}));
    EXPECT_EQ(w.StringGrid_RSU->Cell(2, 2), "54");
    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.ComboBox_G1_Count->ItemIndex(), 2);
    EXPECT_EQ(w.ComboBox_G1_Load->Items(),
              QStringList(
                  {"Сосредоточенная в середине", "Сосредоточенная в четверти", "Равномерно распределенная"}));
    EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), 2);
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    EXPECT_EQ(w.State.LoadsEdited, 0);
    EXPECT_EQ(w.State.ReportAllowed, 0);
    EXPECT_EQ(w.State.ProjectModified, 1);
    EXPECT_EQ(w.State.CurrentElement, 0);
}

// A beam model on a single clamped support is a cantilever: the take-over
// sets «Схема опирания» to «Консоль» (its lateral-torsional stability is
// that of a cantilever, п. 8.4 and Ж.2 of СП 16.13330.2017), the load list of
// a cantilever with it; a model on two supports sets «Балка» back.
TEST_F(LoadSourceTest, ACantileverModelIsCheckedAsACantilever) {
    ChooseSource(1);
    SimpleBeam();
    loads::LoadModel& m = w.BalkaLoadFrame1->Model;
    const std::vector<loads::SupportRecord> twoSupports = m.Supports;
    m.Supports = {{0, 1e30, 1e30, 1e30}};
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_EQ(d().ElementCount, 1);
    EXPECT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 1);
    EXPECT_EQ(d().SupportScheme, 1);
    EXPECT_EQ(w.ComboBox_G1_Load->Items(),
              QStringList({"Сосредоточенная на конце консоли", "Равномерно распределенная"}));
    // The deflection limit of a cantilever is taken for twice its length.
    EXPECT_EQ(d().ModelMaxSpan, 12000);

    m.Supports = twoSupports;
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    EXPECT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 0);
    EXPECT_EQ(d().SupportScheme, 0);
}

// A cantilever taken over gets «Вид нагрузки» from the model's loads
// (table Ж.2 of СП 16.13330.2017 tells a point load at the free end from a
// distributed one), not the item it had («Равномерно распределенная» at
// start-up, which underrates a tip load). 35Б1 of C255Б, cantilever 5 m
// clamped at 0, braced at its tip only (l = 5 m):
//   α = 1.54·(It/Iy)(l/H)² (Ж.2) with It = 1.29/3·Σ b t³ = 0.43·(2·174·9³ +
//   328·6³) = 139 552 mm4, Iy = 791.54 cm4, l/H = 5000/346: α = 5.67.
//   Tip load on the upper flange: ψ = 1 + 0.16α = 1.907; on the lower flange
//   ψ = 6.2 + 0.08α = 6.654; a distributed load ψ = 1.42·√α = 3.381. For any
//   α between 1 and 28 the same order holds.
//   φ1 = ψ·(Iy/Ix)(H/l)²(E/Ry) = ψ·(791.54/11094.49)·(346/5000)²·(206000/250)
//   = ψ·0.281521: 0.537 (tip, upper flange); 1.873 -> φb = min(0.68 +
//   0.21·1.873, 1) = 1 (tip, lower flange); 0.952 -> φb = 0.68 + 0.21·0.952 =
//   0.880 (distributed). Check 8, M/(φb·Wx·Ry·γc), of the tip item over that
//   of the distributed item is 0.880/0.537 for a load on the upper flange and
//   0.880/1 for one on the lower flange, whatever the loads, except where the
//   model's point load is judged with the distributed item on the upper
//   flange: no rule allows more than the elastic critical moment of the
//   member's own diagram (the load at the tip), and that φb lies below 0.880
//   (the ratio below 0.880/0.537).
// A load of one kind takes its own item, whichever gives the larger factor
// (a tip load on the lower flange is no distributed load). With both kinds
// (the self weight and a tip load) the smaller ψ, the lower φb and the
// larger factor of check 8 is taken: the tip load for a load on the upper
// flange, the distributed load for one on the lower flange; the list shows
// it, and the check with the other item gives no larger factor.
TEST_F(LoadSourceTest, ACantileverTakesItsLoadKindFromTheModel) {
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    ChooseSource(1);
    constexpr int kTip = 0, kDistributed = 1;
    struct Case {
        const char* what;
        bool selfWeight;
        double tipLoad;  // kN at 5 m
        double q;        // kN/m over the length
        int loadLevel;   // ComboBox_index_Qy: 0 upper flange, 1 lower flange
        int item;
    };
    const Case cases[] = {
        {"a tip load", false, 15, 0, 0, kTip},
        {"a tip load on the lower flange", false, 15, 0, 1, kTip},
        {"a distributed load", false, 0, 10, 0, kDistributed},
        {"the self weight alone", true, 0, 0, 0, kDistributed},
        {"the self weight and a tip load on the upper flange", true, 15, 0, 0, kTip},
        {"the self weight and a tip load on the lower flange", true, 15, 0, 1, kDistributed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Start from the other item, so that the take-over has to set it,
        // and from restraints in the span that the take-over changes (the
        // load list is made anew then).
        w.RadioGroup_Schema_constr->SetItemIndex(1);
        w.RadioGroup_Schema_constrClick();
        w.ComboBox_G1_Count->SetItemIndex(1);
        w.ComboBox_G1_Load->SetItemIndex(1 - c.item);
        TakeOverCantilever(c.selfWeight, c.tipLoad, c.q, c.loadLevel);
        ASSERT_EQ(d().ElementCount, 1);
        ASSERT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 1);
        ASSERT_EQ(w.ComboBox_G1_Count->ItemIndex(), 0);
        EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), c.item);
        EXPECT_EQ(d().G1_Load, c.item);
        const bool both = c.selfWeight && c.tipLoad != 0;
        EXPECT_EQ(w.State.CantileverBothLoads, both ? 1 : 0);

        // Check 8 with each item alone (a model of both kinds judged as one
        // of them), and the ratio of the hand values of φb.
        boxes.AllowAny();
        w.State.CantileverBothLoads = 0;
        double factor[2] = {-1, -1};
        for (const int item : {c.item, 1 - c.item}) factor[item] = CheckWithLoadItem(item);
        EXPECT_GT(factor[c.item], 0);
        const double tableRatio = c.loadLevel == 0 ? 0.880 / 0.537 : 0.880;
        if (c.tipLoad != 0 && c.loadLevel == 0) {
            // Changed when φb came to be bounded by the member's own
            // diagram: the distributed item of a tip-loaded model is held to
            // the tip load's elastic critical moment.
            EXPECT_LT(factor[kTip] / factor[kDistributed], tableRatio);
            EXPECT_GT(factor[kTip] / factor[kDistributed], 1.0);
        } else {
            EXPECT_NEAR(factor[kTip] / factor[kDistributed], tableRatio, 1e-9);
        }
        if (!both) continue;
        // Changed when the checks came to judge both kinds of a mixed model:
        // whichever item the list shows, the check takes the larger factor,
        // the list then shows the kind that gave it, and the report's φb is
        // that kind's (0.537 for the tip on the upper flange, 0.880 for the
        // distributed load when the lower flange is loaded).
        w.State.CantileverBothLoads = 1;
        for (const int item : {kTip, kDistributed}) {
            SCOPED_TRACE(item);
            EXPECT_DOUBLE_EQ(CheckWithLoadItem(item), std::max(factor[kTip], factor[kDistributed]));
            EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), c.item);
            EXPECT_EQ(d().G1_Load, c.item);
            const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
            EXPECT_EQ(cr.input.load_kind, c.item);
            EXPECT_NEAR(cr.lateral_torsional.PhiB, c.loadLevel == 0 ? 0.537 : 0.880, 1e-3);
        }
    }
}

// Every transverse point load of a cantilever model counts with the tip
// load: 15 kN at the tip, 2 mm inside it and 0.1·l inside it, beside the
// self weight, make both kinds, and check 8 takes the tip load's φb 0.537
// on the upper flange (the hand values above; the load inside the tip
// counted as distributed before: φb 0.880, 0.61 of its check 8).
// A moment at the tip is no load of table Ж.2: the self weight and My = 75
// kN·m at the tip (γf 1.2) make a distributed model, whose root row
// carries M = 75·1.2 + 0.406·1.05·5²/2 = 95.329 kN·m, of which a uniform
// load explains |Q|·l/2 = 0.5·0.406·1.05·5·5 = 5.329 kN·m: the share m =
// 1 − 5.329/95.329 = 0.944 is a moment at the free end (0.943 when 2 % of
// the load's moment was added for the rounding of the forces). Its elastic
// critical moment, a constant moment over lef = 2·5 = 10 m: Iy = 7.9154e6,
// It = 139552 (1.29/3·Σ b·t³ of 35Б1), If = 9·174³/12 = 3951018, h = 337,
// Iw = If·h²/2 = 2.24356e11, G = 0.78e5: π²·206000·7.9154e6/1e8 = 160931.1,
// Iw/Iy = 28344.3, lef²·G·It/(π²E·Iy) = 1e8·78000·139552/1.609311e13 =
// 67638.6, Mcr = 160931.1·√95982.9 = 49.86 kN·m; φ1,M = 49.858e6/(641300·
// 250) = 0.311; with φ1,q = 0.952 of the distributed load: φ1 = 1/(0.056/
// 0.952 + 0.944/0.311) = 0.323 = φb (ψ of (Ж.1) at l = 5 m: 1.15), check 8
// = 95.329e6/(0.323·641300·250) = 1.841 (0.68 before, judged as the
// distributed load); the list keeps «Равномерно распределенная» and the log
// names the moment.
TEST_F(LoadSourceTest, ACantileverModelsPointLoadsAndTipMoment) {
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    ChooseSource(1);
    boxes.AllowAny();
    constexpr int kTip = 0, kDistributed = 1;
    for (const double at : {5.0, 4.998, 4.5}) {
        SCOPED_TRACE(at);
        TakeOverCantilever(true, 15, 0, 0, at);
        EXPECT_EQ(w.State.CantileverBothLoads, 1);
        EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kTip);
        CheckWithLoadItem(kDistributed);
        EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kTip);
        EXPECT_NEAR(checks::GlobalConditionRecord().lateral_torsional.PhiB, 0.537, 1e-3);
    }

    TakeOverCantilever(true, 0, 0, 0, 5, 75);
    EXPECT_EQ(w.State.CantileverBothLoads, 0);
    EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kDistributed);
    w.RichEditOut->Clear();
    const double factor = CheckWithLoadItem(kDistributed);
    const checks::PhiBResult& r = checks::GlobalConditionRecord().lateral_torsional;
    EXPECT_EQ(r.RuleKind, checks::PhiBResult::kEndMoment);
    EXPECT_NEAR(r.Mcr, 49.858e6, 0.005e6);
    EXPECT_NEAR(r.MomentPhi1, 0.311, 1e-12);
    EXPECT_NEAR(r.MomentShare, 0.9441, 5e-4) << "the diagram's share (0.943 with the rounding margin before)";
    EXPECT_NEAR(r.PhiB, 0.323, 1e-12);
    EXPECT_NEAR(factor, 1.841, 0.002);
    EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kDistributed);
    bool named = false;
    for (const auto& line : w.RichEditOut->Lines())
        named = named || line.text.contains("определил момент на свободном конце");
    EXPECT_TRUE(named);
}

// The beam model's own moment diagram reaches the check on the user's road
// and goes with the rows it belongs to. 35Б1 of С255 (Ry 250), a cantilever
// of 3 m clamped at 0, its self weight (0.406 kN/m, γf 1.05) and one case
// with γf 1.2 of a moment 51 kN·m at the tip and 34 kN at 1.5 m on the upper
// flange: the root row My = −(51 + 34·1.5)·1.2 − 0.406·1.05·3²/2 = −124.32
// kN·m, Qz = 34·1.2 + 0.406·1.05·3 = 42.08 kN; the tip carries 61.2 kN·m.
// Its rows alone (|Qz|·l = 126.2 ≥ |My|) read as a tip load without a moment
// (φ1 0.915 below: φb = 0.68 + 0.21·0.915 = 0.872, check 8 0.889, passing);
// its diagram tells the share of the tip moment m = 61.2/124.32 = 0.4923.
//   Tip load on the upper flange (table Ж.2): α = 1.54·(It/Iy)(l/h)² =
//   1.54·(139552/7.9154e6)·(3000/346)² = 2.04, ψ = 0.68 + 0.24·2.04 =
//   1.1696 (below 1 + 0.16α), φ1,q = 1.1696·(791.54/11095)·(346/3000)²·
//   206000/250 = 0.915.
//   Constant moment over lef = 2·3 = 6 m: π²E·Iy/lef² = 447 031 N, Iw/Iy =
//   28 344.3, lef²·G·It/(π²E·Iy) = 24 350, Mcr = 447 031·√52 694.3 = 102.62
//   kN·m, φ1,M = 102.62e6/(641 300·250) = 0.640.
//   φ1 = 1/(0.5077/0.915 + 0.4923/0.640) = 0.755 = φb; check 8 =
//   124.32e6/(0.755·641 300·250) = 1.027: it fails. (The self weight's
//   distributed kind: ψ = 1.42·√2.04 = 2.028, φ1,q = 1.586, φ1 = 0.918, φb
//   0.873, less severe.) The elastic critical moment of the diagram does
//   not lie below the rule's here (the driver tests hold this diagram to a
//   Ritz reference of its own).
// Saved and opened again the project derives the diagrams anew, as the
// report command's take-over does; «Новый» and an edited row drop them.
TEST_F(LoadSourceTest, ACantileversOwnDiagramReachesTheCheckAndGoesWithItsRows) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    ChooseSource(1);
    boxes.AllowAny();
    constexpr int kTip = 0;
    TakeOverCantilever(true, 34, 0, 0, 1.5, 51, 3);
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    ASSERT_EQ(d().RsuCount[0], 1);
    EXPECT_NEAR(d().Rsu[0][0][project::kRsuMy], -124.32, 0.01);
    EXPECT_NEAR(d().Rsu[0][0][project::kRsuQz], 42.08, 0.01);
    EXPECT_EQ(w.State.ModelDiagrams.Rows.size(), 1u);
    constexpr double kFactor = 1.027;
    EXPECT_NEAR(CheckWithLoadItem(kTip), kFactor, 0.003);
    EXPECT_NEAR(checks::GlobalConditionRecord().lateral_torsional.PhiB, 0.755, 1e-3);

    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("cantilever_diagram_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const QString path = QString::fromStdString((dir / "diagram.pwkS").string());
    {
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectSave(path);
        ASSERT_TRUE(w.NSaveClick());
    }
    w.NNewClick();
    EXPECT_TRUE(w.State.ModelDiagrams.Rows.empty()) << "«Новый»";
    w.OpenProject(2, path);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(w.State.ModelDiagrams.Rows.size(), 1u) << "opened";
    // The design forces of the model opened are made anew as the report
    // command makes them (the model's take-over), then the check.
    w.Utilisation.factor[checks::kBending][8] = 0;
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.ModelDiagrams.Rows.size(), 1u);
    EXPECT_NEAR(CheckWithLoadItem(kTip), kFactor, 0.003) << "as the report command checks it";

    // A row edited in the table is no longer the model's.
    w.StringGrid_RSU->SetCell(2, 1, "-120");
    w.BitBtn_ApplyRSU->Click();
    EXPECT_NEAR(d().Rsu[0][0][project::kRsuMy], -120, 1e-9);
    EXPECT_TRUE(w.State.ModelDiagrams.Rows.empty()) << "an edited row";
    // The row alone then reads as a tip load: 120e6/(0.872·641 300·250).
    EXPECT_NEAR(CheckWithLoadItem(kTip), 0.858, 0.003);
}

// A cantilever model with both kinds of load (the self weight and 15 kN at
// the tip) is judged with both kinds of table Ж.2 by every check, whatever
// section it runs on: check 8 is the larger of the two single-kind checks of
// that section, and the list shows the kind that gave it (of equal factors
// the tip load). By the hand values above (ψ 1 + 0.16α against 1.42√α on the
// upper flange, 6.2 + 0.08α against 1.42√α on the lower one, for every α
// of 1 to 28) a rolled I-beam ranks the kinds by the loaded flange: the tip
// load governs on the upper flange, the distributed load on the lower one
// unless both φb reach 1. So the invariant is checked over a small series
// on both flanges. A selection then takes the lightest section that passes
// with both kinds: it passes each single-kind check, while the section a
// selection with the distributed kind alone takes fails with the tip load
// (35Б1: check 8 of 0.880/0.537 = 1.64 times the distributed one, 1.22
// against 0.74 in the hand check with γn 1.1).
TEST_F(LoadSourceTest, AMixedCantileverIsJudgedWithBothLoadKindsForEverySection) {
    constexpr int kTip = 0, kDistributed = 1;
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    ChooseSource(1);
    boxes.AllowAny();
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level == 0 ? "upper flange" : "lower flange");
        TakeOverCantilever(true, 15, 0, level);
        ASSERT_EQ(w.State.CantileverBothLoads, 1);
        for (const char* section : {"25Б1", "30Б1", "35Б1", "40Б1", "45Б1"}) {
            SCOPED_TRACE(section);
            ChooseSection(section);
            w.State.CantileverBothLoads = 0;
            const double tip = CheckWithLoadItem(kTip);
            const double distributed = CheckWithLoadItem(kDistributed);
            ASSERT_GT(tip, 0);
            if (level == 0) {
                EXPECT_GT(tip, distributed);
            } else {
                EXPECT_LE(tip, distributed);
            }
            w.State.CantileverBothLoads = 1;
            for (const int item : {kTip, kDistributed}) {
                EXPECT_DOUBLE_EQ(CheckWithLoadItem(item), std::max(tip, distributed));
                const int governing = tip >= distributed ? kTip : kDistributed;
                EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), governing);
                EXPECT_EQ(checks::GlobalConditionRecord().input.load_kind, governing);
            }
        }
    }

    // The selection on the upper flange.
    TakeOverCantilever(true, 15, 0, 0);
    const auto largestFactor = [&] {
        double u = 0;
        for (int k = 0; k < d().CheckCount[checks::kBending]; ++k)
            u = std::max(u, w.Utilisation.factor[checks::kBending][static_cast<std::size_t>(k)]);
        return u;
    };
    gui::ComboBox& list = *w.SectSelectCom_ParamFrame1->ComboBox_profil;
    w.State.CantileverBothLoads = 0;
    w.ComboBox_G1_Load->SetItemIndex(kDistributed);
    w.BitBtnExec->Click();
    const QString distributedOnly = list.Text();
    w.State.CantileverBothLoads = 1;
    w.ComboBox_G1_Load->SetItemIndex(kDistributed);
    w.BitBtnExec->Click();
    const QString winner = list.Text();
    ASSERT_FALSE(winner.isEmpty());
    EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kTip);
    EXPECT_NE(winner, distributedOnly);

    w.State.CantileverBothLoads = 0;
    ChooseSection(winner);
    for (const int item : {kTip, kDistributed}) {
        SCOPED_TRACE(item);
        CheckWithLoadItem(item);
        EXPECT_LE(largestFactor(), 1.005) << winner.toStdString();
    }
    ChooseSection(distributedOnly);
    EXPECT_GT(CheckWithLoadItem(kTip), 1.005) << distributedOnly.toStdString();

    // The file keeps no mark of the mixed loads: opened again, the project
    // takes it from its model. Its design forces are then made anew as the
    // report command makes them (the model's analysis and take-over), and
    // the check with the distributed item shown judges the tip load too, on
    // the section saved.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("mixed_cantilever_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const QString path = QString::fromStdString((dir / "mixed.pwkS").string());
    {
        testing_support::ScriptedFileDialogs dialogs;
        dialogs.ExpectSave(path);
        ASSERT_TRUE(w.NSaveClick());
    }
    w.State.CantileverBothLoads = 0;
    w.OpenProject(2, path);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(w.State.CantileverBothLoads, 1);
    EXPECT_EQ(w.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), distributedOnly);
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.CantileverBothLoads, 1);
    w.State.CantileverBothLoads = 0;
    const double tipFactor = CheckWithLoadItem(kTip);
    w.State.CantileverBothLoads = 1;
    EXPECT_GT(tipFactor, 1.005);
    EXPECT_DOUBLE_EQ(CheckWithLoadItem(kDistributed), tipFactor);
    EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), kTip);
}

// Class 2 asks for plastic work (п. 8.2.3 of СП 16.13330.2017), which a
// continuous beam does not take without the moment redistribution of
// п. 8.2.10: the warning is about a continuous beam of the model only. A
// cantilever on its one clamp and a beam on two supports with an overhang
// (hinge at 0, support at 6, L 8: the moment over the support, -10·2²/2·1.2
// = -24 kN*m, follows from statics) are statically determinate (no moment
// to redistribute): no warning, «Разрезная балка» ticked. Three supports at
// 0, 3 and 6 m make the beam continuous: the warning. Back to typed forces
// the box is the typed member's own again, whatever the model set; a rack's
// column keeps the typed member's setting, warned only when that is a
// continuous beam.
TEST_F(LoadSourceTest, TheClassTwoWarningIsAboutAContinuousModelBeamOnly) {
    const std::string continuous = "Для неразрезной балки задан класс элементов конструкции по НДС \"2\"";
    const auto warned = [&] {
        bool found = false;
        for (const testing_support::ShownBox& b : boxes.Shown())
            found = found || b.text.find(continuous) != std::string::npos;
        return found;
    };
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("30Б1");
    w.RadioGroup_class->SetItemIndex(1);
    ChooseSource(1);
    SimpleBeam();
    loads::LoadModel& m = w.BalkaLoadFrame1->Model;
    const std::vector<loads::SupportRecord> twoSupports = m.Supports;
    boxes.AllowAny();

    m.Supports = {{0, 1e30, 1e30, 1e30}};
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 1);
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    w.BitBtnCheck->Click();
    EXPECT_FALSE(warned()) << "cantilever";

    SimpleBeam(true, 8);
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 0);
    double supportMoment = 0;
    for (int r = 0; r < d().RsuCount[0]; ++r)
        supportMoment = std::min(supportMoment, d().Rsu[0][static_cast<std::size_t>(r)][project::kRsuMy]);
    ASSERT_NEAR(supportMoment, -24, 0.01) << "the moment over the support";
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    w.BitBtnCheck->Click();
    EXPECT_FALSE(warned()) << "overhang";

    SimpleBeam();
    m.Supports.insert(m.Supports.begin() + 1, loads::SupportRecord{3, 0, 1e30, 0});
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    EXPECT_FALSE(w.CheckBox_razrez->Checked());
    w.BitBtnCheck->Click();
    EXPECT_TRUE(warned()) << "continuous";

    // The typed member was a simple beam (the new project's setting).
    const std::size_t before = boxes.Shown().size();
    ChooseSource(0);
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    w.BitBtnCheck->Click();
    bool again = false;
    for (std::size_t i = before; i < boxes.Shown().size(); ++i)
        again = again || boxes.Shown()[i].text.find(continuous) != std::string::npos;
    EXPECT_FALSE(again) << "typed simple beam";

    // A typed member the user made continuous stays so across a simple
    // model beam.
    w.CheckBox_razrez->SetChecked(false);
    ChooseSource(1);
    m.Supports = twoSupports;
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    ChooseSource(0);
    EXPECT_FALSE(w.CheckBox_razrez->Checked());

    // The rack's column keeps the typed member's setting: continuous here,
    // so the check warns; once the typed member is a simple beam, it does
    // not.
    const auto warnedSince = [&](std::size_t first) {
        bool found = false;
        for (std::size_t i = first; i < boxes.Shown().size(); ++i)
            found = found || boxes.Shown()[i].text.find(continuous) != std::string::npos;
        return found;
    };
    ChooseSource(2);
    TwoRegionRack();
    w.RackLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_FALSE(w.CheckBox_razrez->Checked());
    std::size_t first = boxes.Shown().size();
    w.BitBtnCheck->Click();
    EXPECT_TRUE(warnedSince(first)) << "rack, typed continuous beam";

    ChooseSource(0);
    w.CheckBox_razrez->SetChecked(true);
    ChooseSource(2);
    w.RackLoadFrame1->BitBtn_CreateRSU->Click();
    EXPECT_TRUE(w.CheckBox_razrez->Checked());
    first = boxes.Shown().size();
    w.BitBtnCheck->Click();
    EXPECT_FALSE(warnedSince(first)) << "rack, typed simple beam";
}

// The design-force table shows a model's rows as the checks took them. The
// model assumed m0 = 25.6224 kg/m; 30Б1 has A = 4080 mm², m = 4080·7850e-6
// = 32.028 kg/m, m/m0 = 1.25. With self-weight parts Qz 4 kN in row 1 and
// My 8 kN·m in row 2 (the midspan's, whose moment row was row 3 before the
// criterion kept its extreme's point), the rows checked read Qz = 36 +
// 0.25·4 = 37 and My = 54 + 0.25·8 = 56, with the line that says so; once
// the results go, the table shows the model's rows again.
TEST_F(LoadSourceTest, TheDesignForceTableShowsTheRowsAsChecked) {
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("30Б1");
    ChooseSource(1);
    SimpleBeam();
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    ASSERT_EQ(d().RsuCount[0], 2);
    ASSERT_EQ(w.StringGrid_RSU->Cell(2, 2), "54");
    d().ModelSelfWeightRsu[0] = {0, 0, 4, 0, 0};
    d().ModelSelfWeightRsu[1] = {0, 8, 0, 0, 0};
    d().ModelUnitMass = 25.6224;
    boxes.AllowAny();
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    EXPECT_NEAR(checks::GlobalConditionRecord().model_mass_ratio, 1.25, 1e-9);
    EXPECT_EQ(w.StringGrid_RSU->Cell(3, 1), "37");
    EXPECT_EQ(w.StringGrid_RSU->Cell(2, 2), "56");
    EXPECT_EQ(w.StringGrid_RSU->Cell(2, 1), "0") << "no self-weight part: as given";
    EXPECT_FALSE(w.Label_RsuAsChecked->isHidden());
    EXPECT_TRUE(w.Label_RsuAsChecked->text().contains("m/m0 = 1.250"))
        << w.Label_RsuAsChecked->text().toStdString();
    // The stored rows stay the model's.
    EXPECT_EQ(d().Rsu[0][1][project::kRsuMy], 54);

    ChooseSection("30Б2");
    EXPECT_EQ(w.StringGrid_RSU->Cell(2, 2), "54");
    EXPECT_EQ(w.StringGrid_RSU->Cell(3, 1), "36");
    EXPECT_TRUE(w.Label_RsuAsChecked->isHidden());
}

// With the table in factors μ the take-over writes lef / L, so that the
// commit gives the model's lengths (not lef·L).
TEST_F(LoadSourceTest, TakeOverInFactorMode) {
    w.RadioGroup_mu->SetItemIndex(1);
    ChooseSource(1);
    SimpleBeam();
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    EXPECT_EQ(LengthRow(1), (std::vector<double>{1, 6, 1, 0.5, 0}));
    EXPECT_EQ(d().lef_XZ[0], 6000);
    EXPECT_EQ(d().lef_XY[0], 3000);
    EXPECT_DOUBLE_EQ(d().mu_XY[0], 0.5);
    EXPECT_EQ(w.RadioGroup_mu->ItemIndex(), 1);
}

// A frame that creates nothing (no combination) leaves the project, the
// grids and the flags as they were.
TEST_F(LoadSourceTest, RefusedCreateChangesNothing) {
    TypedMember();
    ChooseSource(1);
    SimpleBeam(false);
    w.State.LoadsEdited = 1;
    const std::vector<std::uint8_t> before = d().ToBytes();
    const QStringList lengthRow = GridRow(w.StringGrid_Length, 1);
    boxes.Expect("Не заданы сочетания загружений, РСУ не создаются", " ", kWarningBox);
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().ToBytes(), before);
    EXPECT_EQ(GridRow(w.StringGrid_Length, 1), lengthRow);
    EXPECT_EQ(w.StringGrid_RSU->ColCount(), 7);
    EXPECT_FALSE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.LoadsEdited, 1);

    // The rack likewise.
    ChooseSource(2);
    TwoRegionRack();
    w.RackLoadFrame1->DropCombinations();
    const std::vector<std::uint8_t> beforeRack = d().ToBytes();
    boxes.Expect("Не заданы сочетания загружений, РСУ не создаются", " ", kWarningBox);
    w.RackLoadFrame1->BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().ToBytes(), beforeRack);
    EXPECT_EQ(GridRow(w.StringGrid_Length, 1), lengthRow);
    EXPECT_FALSE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(w.State.LoadsEdited, 1);
}

// The rack's design forces through the window, checked: element 2 of the
// region 3..6 m has one row (the hand values of the take-over: Nmin at
// 3.0006 m, N = -110 - 0.42·2.9994 = -111.26, My = -44.33, Qz = 18.56), the
// lengths of its region, and its l_c (l_c of the model being 0: the region's
// length, 3 m) is both restraint steps of the check run; element 1's too, 3 m
// (its lef_XY 0.7·3 = 2.1 m is a buckling length, no step of its flange's
// restraints: it was taken for l_c before). The rack on a pin and a prop is
// checked as «Балка».
TEST_F(LoadSourceTest, RackDesignForcesAreCheckedWithTheirOwnSteps) {
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    ChooseSource(2);
    TwoRegionRack();
    w.RackLoadFrame1->BitBtn_CreateRSU->Click();

    EXPECT_TRUE(w.TabSheet_Part->TabVisible());
    EXPECT_EQ(d().ElementCount, 2);
    EXPECT_EQ(w.StringGrid_Length->RowCount(), 3);
    EXPECT_EQ(LengthRow(1), (std::vector<double>{1, 3, 3, 2.1, 3})) << "l_c was lef_XY, 2.1 m";
    EXPECT_EQ(LengthRow(2), (std::vector<double>{2, 3, 6, 3, 3}));
    EXPECT_EQ(w.ComboBox_G1_Count->ItemIndex(), 0);
    EXPECT_TRUE(w.CheckBox_razrez->Checked())
        << "a column keeps the typed member's setting, a new project's simple beam (before, every rack "
           "unticked it)";
    EXPECT_EQ(w.State.RsuApplied, 1);
    ASSERT_EQ(d().RsuCount[1], 1);
    EXPECT_NEAR(d().Rsu[1][0][project::kRsuN], -111.26, 1e-9);
    EXPECT_NEAR(d().Rsu[1][0][project::kRsuMy], -44.33, 1e-9);
    EXPECT_NEAR(d().Rsu[1][0][project::kRsuQz], 18.56, 1e-9);
    EXPECT_NEAR(d().ModelRsuX[1][0], 3.0006, 1e-6);
    // Element 1 is shown, with the positions of its rows.
    EXPECT_EQ(w.StringGrid_RSU->ColCount(), 8);
    EXPECT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_RSU->Cell(7, 2), "3");

    boxes.AllowAny();
    w.BitBtnCheck->Click();
    const checks::CheckInput& in = checks::GlobalConditionRecord().input;
    EXPECT_EQ(in.restraint_step_1[0], 3000) << "l_c was lef_XY, 2.1 m";
    EXPECT_EQ(in.restraint_step_2[0], 3000);
    EXPECT_EQ(in.support_scheme, 0);
    EXPECT_EQ(in.restraint_step_1[1], 3000);
    EXPECT_EQ(in.restraint_step_2[1], 3000);
    EXPECT_EQ(in.lef_xz[1], 6000);
}

// Fill_field_rack and GetDataRack: three regions cut to two keep the third
// entries in the header; a header whose regions were never applied gives
// one region and one element; damaged counts are refused.
TEST_F(LoadSourceTest, RackHeaderRoundTripAndDamagedHeaders) {
    ChooseSource(2);
    TwoRegionRack();
    loads::LoadModel& m = w.RackLoadFrame1->Model;
    m.RegionCount = 3;
    m.RegionLengths[2] = 1.5;
    m.MuXZ[2] = 2.5;
    w.GetDataRack(w.RackHeader, w.RackArrays);
    m.RegionCount = 2;
    w.Draw_prof_ax(w.State.ShownItem);  // the redraw renews the header of the source
    project::RackModelHeader h = w.RackHeader;
    EXPECT_EQ(h.RegionCount, 2);
    EXPECT_EQ(h.RegionLengths[2], 1.5);
    EXPECT_EQ(h.MuXZ[2], 2.5);
    EXPECT_EQ(h.CaseCount, 3);
    EXPECT_EQ(h.Height, 6);
    EXPECT_EQ(h.SupportCount, 2);
    EXPECT_EQ(h.CombinationCount, 1);
    EXPECT_EQ(h.MuXY[0], 0.7);
    EXPECT_EQ(h.RegionsApplied, 1);
    EXPECT_EQ(w.RackArrays.NEccentricities.size(), 100u);

    // Back into a reset frame, as Open does.
    project::LoadModelArrays saved;
    project::CopyModelArrays(w.RackArrays, saved.Refs());
    w.RackLoadFrame1->InitRack();
    w.GetDataRack(w.RackHeader, w.RackArrays);
    project::CopyModelArrays(saved.Refs(), w.RackArrays);
    // The project's elements stay as it holds them (none here): the take-over
    // of the design forces makes one per region. The regions made them
    // before, which changed the elements of a project saved before its
    // take-over: typed elements were lost, or elements without lengths came.
    const int elements = d().ElementCount;
    w.Fill_field_rack(h, w.RackArrays);
    EXPECT_EQ(m.RegionCount, 2);
    EXPECT_EQ(d().ElementCount, elements);
    EXPECT_EQ(m.L, 6);
    EXPECT_EQ(m.CaseCount, 3);
    EXPECT_EQ(m.Combinations.Psi, (std::vector<double>{1, 1, 0.9}));
    EXPECT_EQ(m.MuXY[0], 0.7);

    h.RegionCount = 0;
    h.RegionLengths[0] = 4;
    w.Fill_field_rack(h, w.RackArrays);
    EXPECT_EQ(m.RegionCount, 1);
    EXPECT_EQ(d().ElementCount, elements);
    EXPECT_EQ(m.RegionLengths[0], 4);

    for (int damage = 0; damage < 3; ++damage) {
        SCOPED_TRACE(damage);
        project::RackModelHeader bad = h;
        bad.Height = 9;
        if (damage == 0) bad.RegionCount = 101;
        if (damage == 1) bad.CaseCount = 101;
        if (damage == 2) bad.MuXY[99] = std::nan("");
        boxes.Expect("Данные расчетной модели в проекте повреждены. Модель не загружена.", " ", kErrorBox);
        w.Fill_field_rack(bad, w.RackArrays);
        boxes.VerifyAllShown();
        EXPECT_EQ(m.L, 6);
        EXPECT_EQ(m.RegionCount, 1);
    }
}

// --- Forwarded commands -------------------------------------------------------------------

// Each forwarder runs the frame's handler, then redraws the scheme where the
// table says so, also after a refusal; the frame's own controls reach them.
TEST_F(LoadSourceTest, ForwardersRedrawAsTheTableSays) {
    boxes.AllowAny();
    ChooseSource(1);
    scheme_test_support::SchemeRedraws redraws(w);
    using F = void (TSelectProfilSectForm::*)();
    struct Row {
        F forwarder;
        bool redraw;
        const char* name;
    };
    const std::vector<Row> rows{
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddClick, true, "BitBtn_Add"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtnDeleteClick, true, "BitBtnDelete"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceClick, true, "BitBtn_Replace"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddZClick, true, "BitBtn_AddZ"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceZClick, true, "BitBtn_ReplaceZ"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_DeleteZClick, true, "BitBtn_DeleteZ"},
        {&TSelectProfilSectForm::BalkaLoadFrame1ComboBox_num_zagrChange, true, "ComboBox_num_zagr"},
        {&TSelectProfilSectForm::BalkaLoadFrame1ComboBox_type_zagrChange, true, "ComboBox_type_zagr"},
        {&TSelectProfilSectForm::BalkaLoadFrame1SpeedButton_ApplyClick, true, "SpeedButton_Apply"},
        {&TSelectProfilSectForm::BalkaLoadFrame1PageControl_LoadChange, false, "PageControl_Load"},
        {&TSelectProfilSectForm::BalkaLoadFrame1RadioGroup_SupCountClick, true, "RadioGroup_SupCount"},
        {&TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonAppStepClick, true, "SpeedButtonAppStep"},
        {&TSelectProfilSectForm::BalkaLoadFrame1Edit_p1Change, false, "Edit_p1"},
        {&TSelectProfilSectForm::BalkaLoadFrame1Edit_n1Change, false, "Edit_n1"},
        {&TSelectProfilSectForm::BalkaLoadFrame1CheckBox_LinearClick, false, "CheckBox_Linear"},
        {&TSelectProfilSectForm::BalkaLoadFrame1CheckBox_Linear_nClick, false, "CheckBox_Linear_n"},
        {&TSelectProfilSectForm::BalkaLoadFrame1BitBtn_InsertClick, false, "BitBtn_Insert"},
        {&TSelectProfilSectForm::BalkaLoadFrame1ListBox1Click, false, "ListBox1"},
        {&TSelectProfilSectForm::BalkaLoadFrame1CSpinEditLineWidthChange, false, "CSpinEditLineWidth"},
        {&TSelectProfilSectForm::BalkaLoadFrame1PageControl_BoundCondChange, false, "PageControl_BoundCond"},
        {&TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonDeleteClick, true, "SpeedButtonDelete"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        redraws.Reset();
        (w.*r.forwarder)();
        EXPECT_EQ(redraws.Count(), r.redraw ? 1 : 0);
    }

    // The rack's forwarders all redraw.
    using R = void (TSelectProfilSectForm::*)();
    for (R r : {&TSelectProfilSectForm::RackLoadFrame1SpeedButton_ApplyClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonDeleteClick,
                &TSelectProfilSectForm::RackLoadFrame1ComboBox_num_zagrChange,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_AddClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtnDeleteClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_ReplaceClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonApp_ConstrClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_ApplyConstrClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FreeClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_PinClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FixClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_PinClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_FixClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fixClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_pinClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_fixClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_pinClick,
                &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_fixClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_AddZClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_ReplaceZClick,
                &TSelectProfilSectForm::RackLoadFrame1BitBtn_DeleteZClick}) {
        redraws.Reset();
        (w.*r)();
        EXPECT_EQ(redraws.Count(), 1);
    }
    // A rack scheme button reaches its forwarder, which runs the frame's
    // handler: fixed at the foot and pinned at the top, μ = 0.7.
    redraws.Reset();
    w.RackLoadFrame1->SpeedButtonFix_Pin->Click();
    EXPECT_EQ(redraws.Count(), 1);
    EXPECT_EQ(w.RackLoadFrame1->Model.MuXZ[0], 0.7);

    // Through the frame's controls: a case change redraws, a load page does not;
    // "Добавить" with empty fields refuses and still redraws.
    TBalkaLoadFrame& f = *w.BalkaLoadFrame1;
    redraws.Reset();
    f.ComboBox_num_zagr->OnChange();
    EXPECT_EQ(redraws.Count(), 1);
    f.PageControl_Load->OnChange();
    EXPECT_EQ(redraws.Count(), 1);
    f.Edit_X0Load->SetText("");
    const std::size_t shown = boxes.Shown().size();
    f.PageControl_Load->SetActivePage(f.TabSheet_Point);
    f.PageControl_LoadChange();
    f.BitBtn_Add->Click();
    EXPECT_GT(boxes.Shown().size(), shown);
    EXPECT_EQ(redraws.Count(), 2);
}

// --- Headers and the report's model -------------------------------------------------------

// The beam model into its header and back: a header read from a project
// restores the frame; a damaged one is refused before anything changes.
TEST_F(LoadSourceTest, BeamHeaderRoundTripAndDamagedHeaders) {
    ChooseSource(1);
    SimpleBeam();
    project::BeamModelHeader h;
    project::ModelArrayRefs refs;
    w.GetDataBeam(h, refs);
    EXPECT_EQ(h.CaseCount, 1);
    EXPECT_EQ(h.Length, 6);
    EXPECT_EQ(h.Capacity, 100);
    EXPECT_EQ(h.SupportCount, 2);
    EXPECT_EQ(h.CombinationCount, 1);
    EXPECT_EQ(h.BracingStepXY, 3);
    EXPECT_EQ(h.BracingStepUpper, 3);
    EXPECT_EQ(h.BracingStepLower, 0);
    EXPECT_EQ(refs.GammaF.Get(0), 1.2);
    EXPECT_EQ(refs.CaseKinds.Get(0), 1);
    EXPECT_EQ(refs.Supports.View().size(), 2u);

    // A project's model: the arrays in place, then the header.
    project::LoadModelArrays saved;
    project::CopyModelArrays(refs, saved.Refs());
    const project::BeamModelHeader savedHeader = h;
    w.BalkaLoadFrame1->InitBalka();
    w.GetDataBeam(h, refs);
    ASSERT_EQ(h.CaseCount, 0);
    project::CopyModelArrays(saved.Refs(), refs);
    w.Fill_field_balka(savedHeader, refs);
    const loads::LoadModel& m = w.BalkaLoadFrame1->Model;
    EXPECT_EQ(m.CaseCount, 1);
    EXPECT_EQ(m.L, 6);
    EXPECT_EQ(m.Supports.size(), 2u);
    EXPECT_EQ(m.Combinations.Count, 1);
    EXPECT_EQ(m.Combinations.Psi, std::vector<double>{1});
    EXPECT_EQ(m.BracingStepXY, 3);
    EXPECT_EQ(w.BalkaLoadFrame1->Edit_Length->Text(), "6");

    // Braced at the ends only: the model keeps 0, the file the length (a
    // step of 0 there is bracing not applied), which reads back as the ends
    // only again, 0 in the step's field. (Changed: it read back as a step of
    // the whole beam, and the field showed the length where 0 was typed.)
    w.BalkaLoadFrame1->Edit_muXY->SetText("0");
    w.BalkaLoadFrame1->SpeedButtonAppStepClick();
    ASSERT_TRUE(m.BracingAtEndsOnly);
    project::BeamModelHeader ends;
    w.GetDataBeam(ends, refs);
    EXPECT_EQ(ends.BracingStepXY, 6);
    EXPECT_EQ(ends.BracingStepUpper, 6);
    EXPECT_EQ(ends.BracingStepLower, 6);
    w.Fill_field_balka(ends, refs);
    EXPECT_EQ(m.BracingStepXY, 0);
    EXPECT_TRUE(m.BracingAtEndsOnly);
    EXPECT_TRUE(m.BracingApplied());
    EXPECT_EQ(w.BalkaLoadFrame1->Edit_muXY->Text(), "0");
    EXPECT_EQ(w.BalkaLoadFrame1->Edit_step_up->Text(), "6");

    struct Damage {
        const char* what;
        void (*apply)(project::BeamModelHeader&);
    };
    const Damage damages[] = {
        {"101 cases", [](project::BeamModelHeader& x) { x.CaseCount = 101; }},
        {"101 supports", [](project::BeamModelHeader& x) { x.SupportCount = 101; }},
        {"capacity 99", [](project::BeamModelHeader& x) { x.Capacity = 99; }},
        {"combinations -1", [](project::BeamModelHeader& x) { x.CombinationCount = -1; }},
        {"more combinations than the matrix", [](project::BeamModelHeader& x) { x.CombinationCount = 5; }},
        {"length NaN", [](project::BeamModelHeader& x) { x.Length = std::nan(""); }},
        {"step infinite", [](project::BeamModelHeader& x) { x.BracingStepUpper = INFINITY; }},
    };
    for (const Damage& dmg : damages) {
        SCOPED_TRACE(dmg.what);
        project::BeamModelHeader bad = savedHeader;
        bad.Length = 4;
        dmg.apply(bad);
        boxes.Expect("Данные расчетной модели в проекте повреждены. Модель не загружена.", " ", kErrorBox);
        w.Fill_field_balka(bad, refs);
        boxes.VerifyAllShown();
        EXPECT_EQ(m.L, 6);
        EXPECT_EQ(m.CaseCount, 1);
        EXPECT_EQ(m.Combinations.Count, 1);
    }
}

// The report reads the cases and combinations of the beam model when it is
// the source; typed forces have no model.
TEST_F(LoadSourceTest, ReportModelOfTheSource) {
    ASSERT_TRUE(w.Hooks.ReportLoadModel);
    EXPECT_FALSE(w.Hooks.ReportLoadModel().has_value());
    ChooseSource(1);
    SimpleBeam();
    const std::optional<report::ReportModel> r = w.Hooks.ReportLoadModel();
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->cases.size(), 1u);
    EXPECT_EQ(r->cases[0].kind, 1);
    EXPECT_EQ(r->cases[0].gamma_f, 1.2);
    EXPECT_EQ(r->cases[0].psi, 1);
    EXPECT_EQ(r->combinations, std::vector<std::vector<double>>{{1}});

    ChooseSource(2);
    TwoRegionRack();
    const std::optional<report::ReportModel> rack = w.Hooks.ReportLoadModel();
    ASSERT_TRUE(rack.has_value());
    ASSERT_EQ(rack->cases.size(), 3u);
    EXPECT_EQ(rack->cases[2].kind, 2);
    EXPECT_EQ(rack->cases[2].gamma_f, 1.4);
    EXPECT_EQ(rack->cases[2].psi, 0.5);
    EXPECT_EQ(rack->combinations, (std::vector<std::vector<double>>{{1, 1, 0.9}}));
}

// New resets both models and points the window's model references at the
// frames' own arrays again: a factor set in a frame afterwards is what the
// project writer would read.
TEST_F(LoadSourceTest, NewResetsBothModels) {
    ChooseSource(1);
    SimpleBeam();
    TwoRegionRack();
    // No elements, but the models were built: New asks before it drops them
    // (it dropped them without a question before).
    const int ask = platform::kMbYesNo | platform::kMbIconQuestion;
    boxes.Expect("Закрыть текущий проект?", " ", ask, platform::kIdYes);
    boxes.Expect("Текущий проект не сохранен, сохранить?", " ", ask, platform::kIdNo);
    w.NNewClick();
    boxes.VerifyAllShown();
    for (const loads::LoadModel* m : {&w.BalkaLoadFrame1->Model, &w.RackLoadFrame1->Model}) {
        EXPECT_EQ(m->L, 0);
        EXPECT_EQ(m->CaseCount, 0);
        EXPECT_TRUE(m->Supports.empty());
        EXPECT_EQ(m->Combinations.Count, 0);
    }
    EXPECT_EQ(w.BeamHeader.CaseCount, 0);
    EXPECT_EQ(w.BeamHeader.Length, 0);
    EXPECT_EQ(w.BeamHeader.SupportCount, 0);
    EXPECT_EQ(w.RackHeader.CaseCount, 0);
    EXPECT_EQ(w.RackHeader.Height, 0);
    EXPECT_EQ(w.RackHeader.SupportCount, 0);
    w.BalkaLoadFrame1->Model.Cases[0].GammaF = 1.3;
    w.RackLoadFrame1->Model.Cases[0].GammaF = 1.4;
    EXPECT_EQ(w.BeamArrays.GammaF.Get(0), 1.3);
    EXPECT_EQ(w.RackArrays.GammaF.Get(0), 1.4);
}

// The frames' reset makes the list picker when it is missing: a window made
// without the start-up's windows has one, its own, after its first showing;
// a picker destroyed is made again by New (and by Open, which resets the
// frames the same way); one that exists is kept.
TEST_F(LoadSourceTest, FramesMakeTheListPickerWhenMissing) {
    ASSERT_NE(SelectMod_ParamForm, nullptr) << "made by the first showing";
    EXPECT_EQ(SelectMod_ParamForm->parentWidget(), &w);
    delete SelectMod_ParamForm;
    ASSERT_EQ(SelectMod_ParamForm, nullptr);
    w.NNewClick();  // no elements: no question
    ASSERT_NE(SelectMod_ParamForm, nullptr);
    EXPECT_FALSE(SelectMod_ParamForm->Visible()) << "made, not shown";
    const TSelectMod_ParamForm* made = SelectMod_ParamForm;
    w.NNewClick();
    EXPECT_EQ(SelectMod_ParamForm, made) << "made once";
}

// --- The redraw and the frames ------------------------------------------------------------

// The redraw hands the shown section to both frames (20К2: A = 63.53 cm2,
// b = 200 mm; EI = I·206000, mass A·7850e-6 kg/m) and renews the header of
// the model source only.
TEST_F(LoadSourceTest, RedrawHandsTheSectionToBothModels) {
    ChooseSeries(2);
    ChooseSection("20К2");
    for (const LoadFrameCore* f :
         {static_cast<LoadFrameCore*>(w.BalkaLoadFrame1), static_cast<LoadFrameCore*>(w.RackLoadFrame1)}) {
        const loads::SectionValues& v = f->Model.Section;
        EXPECT_NEAR(v.A, 6353, 0.01 * 6353);
        EXPECT_DOUBLE_EQ(v.EI, v.I * 206000);
        EXPECT_DOUBLE_EQ(v.EA, v.A * 206000);
        EXPECT_DOUBLE_EQ(v.MassPerMetre, v.A * 7850e-6);
        EXPECT_EQ(v.W, 200);
    }
    EXPECT_EQ(w.RackLoadFrame1->Model.Section.I, w.BalkaLoadFrame1->Model.Section.I);

    ChooseSource(1);
    w.BalkaLoadFrame1->Model.L = 7;
    w.RackLoadFrame1->Model.L = 5;
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(w.BeamHeader.Length, 7);
    EXPECT_EQ(w.RackHeader.Height, 0);
    ChooseSource(2);
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(w.RackHeader.Height, 5);
}

// With the rack as the source the redraw draws the rack's chosen case over
// the member and gives the scheme frame the rack's height and regions (6 m in
// two regions of 3 m).
TEST_F(LoadSourceTest, RackSourceDrawsItsCaseOnTheScheme) {
    TwoRegionRack();
    ChooseSource(2);
    TDraw_RSU_Frame& scheme = *w.Draw_RSU_Frame1;
    gui::CanvasRecorder rec;
    scheme.Image1->Canvas().AttachRecorder(&rec);
    for (int i : {0, 2}) {
        w.Hooks.ModelSelectCase(i);
        rec.Clear();
        w.Draw_prof_ax(w.State.ShownItem);
        EXPECT_EQ(rec.Texts().filter("Загружение"),
                  QStringList{"Нагрузки на стойке. Загружение " + QString::number(i + 1)});
    }
    scheme.Image1->Canvas().AttachRecorder(nullptr);
    EXPECT_EQ(scheme.RackHeight, 6);
    EXPECT_EQ(scheme.RegionCount, 2);
    EXPECT_EQ(scheme.RegionLengths[0], 3);
    EXPECT_EQ(scheme.RegionLengths[1], 3);
}

// Switching the source redraws the scheme at once: the rack's case 1
// appears when the rack is chosen, the typed row's forces (no load case)
// when the typed forces are chosen again; each switch is one redraw. A
// project being filled switches without a redraw (the filling redraws).
TEST_F(LoadSourceTest, SwitchRedrawsTheScheme) {
    TypedMember();
    TwoRegionRack();
    TDraw_RSU_Frame& scheme = *w.Draw_RSU_Frame1;
    gui::CanvasRecorder rec;
    scheme.Image1->Canvas().AttachRecorder(&rec);
    const QString rackCase = "Нагрузки на стойке. Загружение 1";
    struct Step {
        int item;
        bool rackCaseShown;
    };
    for (const Step& s : {Step{2, true}, Step{0, false}, Step{1, false}, Step{2, true}}) {
        SCOPED_TRACE(s.item);
        rec.Clear();
        w.RadioGroup_Loads->SetItemIndex(s.item);  // as the user's click
        EXPECT_EQ(scheme_test_support::WholeClears(rec, *scheme.Image1), 1);
        EXPECT_EQ(rec.Texts().contains(rackCase), s.rackCaseShown);
    }
    rec.Clear();
    w.WindowReady = 0;
    w.RadioGroup_Loads->SetItemIndex(0);
    w.WindowReady = 1;
    EXPECT_EQ(scheme_test_support::WholeClears(rec, *scheme.Image1), 0);
    scheme.Image1->Canvas().AttachRecorder(nullptr);
}

// The load kinds of the lateral-stability check by support scheme and
// restraints in the span, and the place of the transverse load.
TEST_F(LoadSourceTest, StabilityListsAndLoadPlace) {
    struct Case {
        int scheme, count;
        QStringList items;
        int chosen;
        bool countShown;
    };
    // Without restraints the point load of table Ж.1 is a single load in
    // mid-span: its item says so (it read «Сосредоточенная», which a user
    // with two loads at the quarter points took for theirs); the stored
    // item stays 0.
    const std::vector<Case> cases{
        {0, 0, {"Сосредоточенная в середине", "Равномерно распределенная"}, 1, true},
        {0, 1, {"Любая"}, 0, true},
        {0,
         2,
         {"Сосредоточенная в середине", "Сосредоточенная в четверти", "Равномерно распределенная"},
         2,
         true},
        {1, 0, {"Сосредоточенная на конце консоли", "Равномерно распределенная"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        w.ComboBox_G1_Count->SetItemIndex(c.count);
        w.RadioGroup_Schema_constr->SetItemIndex(c.scheme);
        w.RadioGroup_Schema_constrClick();
        EXPECT_EQ(w.ComboBox_G1_Load->Items(), c.items);
        EXPECT_EQ(w.ComboBox_G1_Load->ItemIndex(), c.chosen);
        EXPECT_EQ(w.ComboBox_G1_Count->isHidden(), !c.countShown);
        EXPECT_EQ(w.Label_G1_Load->text(), c.countShown ? "Вид нагрузки в пролете" : "Вид нагрузки");
    }

    scheme_test_support::SchemeRedraws redraws(w);
    w.State.ProjectModified = 0;
    w.ComboBox_index_Qy->SetItemIndex(1);
    w.ComboBox_index_QyChange();
    EXPECT_EQ(d().QyPosition, 1);
    EXPECT_EQ(redraws.Count(), 1);
    EXPECT_EQ(w.State.ProjectModified, 0);
}

// --- Stress diagram -----------------------------------------------------------------------

// Welded web 1000 x 10, flanges 2 x 300 x 20: A = 10 000 + 12 000 = 22 000
// mm2, I = 10·1000³/12 + 2·(300·20³/12 + 6000·510²) = 3.954933e9 mm4,
// h = 1040, y0 = 520. N 100 kN, My 200 kN*m: N/A = 4.5455, My·y0/I =
// 200e6·520/3.954933e9 = 26.296: σ1 = -21.75, σ2 = 30.84 MPa. My 0: both
// 4.545; no row chosen: both 0. The diagram spans h = 1000 + 2·20 = 1040
// mm. A row refused by its commit (text in My) has no diagram.
TEST_F(LoadSourceTest, StressDiagramOfTheChosenRow) {
    w.RadioButton_Weld->SetChecked(true);
    w.WeldedSection.tw = 10;
    w.WeldedSection.hw = 1000;
    w.WeldedSection.b1 = w.WeldedSection.b2 = 300;
    w.WeldedSection.t1 = w.WeldedSection.t2 = 20;
    TypeMember("6", {{"100", "200", "0", "0", "0", "0"}, {"100", "0", "0", "0", "0", "0"}});
    struct Shown {
        double top, bottom, height;
    };
    std::vector<Shown> shown;
    w.Hooks.ShowStressDiagram = [&shown](double top, double bottom, double height) {
        shown.push_back({top, bottom, height});
    };
    struct Case {
        int row;
        double top, bottom;
    };
    for (const Case& c : {Case{1, -21.75, 30.84}, Case{2, 4.545, 4.545}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.row);
        shown.clear();
        w.StringGrid_RSUMySelect(c.row);
        w.BitBtn_Epur->Click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0].top, c.top, 0.005);
        EXPECT_NEAR(shown[0].bottom, c.bottom, 0.005);
        EXPECT_DOUBLE_EQ(shown[0].height, 1040);
    }

    shown.clear();
    run_test::TypeIntoCell(*w.StringGrid_RSU, 2, 1, "2OO");
    w.StringGrid_RSU->CommitEditor();
    boxes.Expect("Строка (2OO) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: My, кН*м\"", kErrorBox);
    w.BitBtn_Epur->Click();
    boxes.VerifyAllShown();
    EXPECT_TRUE(shown.empty()) << "the stored row is not drawn";
    EXPECT_EQ(w.State.RsuApplied, 0);
}

// A section without area or second moment has no stresses (no NaN).
TEST(StressDiagram, SectionWithoutStiffness) {
    sectiondata::SectionProps p = TestSection();
    EXPECT_TRUE(mainwindow::ExtremeFibreStresses(p, 100, 0).has_value());
    for (auto change :
         {+[](sectiondata::SectionProps& x) { x.A = 0; }, +[](sectiondata::SectionProps& x) { x.Ix = -1; },
          +[](sectiondata::SectionProps& x) { x.A = std::nan(""); }}) {
        sectiondata::SectionProps q = p;
        change(q);
        EXPECT_FALSE(mainwindow::ExtremeFibreStresses(q, 100, 20).has_value());
    }
}

}  // namespace
