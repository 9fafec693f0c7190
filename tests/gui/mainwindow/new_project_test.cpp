// «Новый» after a whole project: every field, list and table of the pages
// and of both model frames shows what a fresh start shows, so that nothing
// of the member before (above all the restraint steps of its model) is
// taken into the next one; a restraint step longer than its member is
// refused where it is entered and by the check.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <optional>
#include <set>
#include <vector>

#include "drawings/draw_rsu_frame.h"
#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/widget_states.h"

namespace {

using run_test::kAsk;
using run_test::kClose;
using run_test::kErrorBox;
using run_test::kSaveFirst;

// Every field of `root` that the user can change, changed as the user does:
// a text typed at the end of each edit, another item picked in each list,
// each check box clicked, each radio button that is not chosen clicked, each
// spin box stepped up. Buttons that run commands are left alone; a dialog
// that a change opens is closed at once.
void ChangeEveryField(QWidget& root) {
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    closer.start(20);
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* w : root.findChildren<QWidget*>()) widgets.emplace_back(w);
    for (const QPointer<QWidget>& p : widgets) {
        QWidget* w = p.data();  // a handler may have replaced it
        if (w == nullptr || !w->isEnabled()) continue;
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() < 2) continue;
            const int item = c->currentIndex() == c->count() - 1 ? 0 : c->count() - 1;
            c->setCurrentIndex(item);
            Q_EMIT c->activated(item);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            e->end(false);
            QTest::keyClicks(e, "7");
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->click();
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (!r->isChecked()) r->click();
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            s->stepUp();
        }
    }
}

class NewProjectTest : public run_test::RunWindowTest {
  protected:
    // Both windows as the program shows its window: sized and on screen
    // (where the pages lay out and scroll). Lower than a 1280 × 800 screen
    // leaves it (1264 × 690), on which every page now shows whole: the rack's
    // page scrolls here, so that its scroll position is compared too.
    static void Show(TSelectProfilSectForm& x) {
        x.resize(1264, 560);
        x.show();
        QApplication::processEvents();
    }

    void AnswerCaseDialog(int kind, const QString& gammaF, const QString& reduction) {
        loads_test::AnswerCaseDialog(dialogs.plus, kind, gammaF, reduction);
    }
    void AnswerCombinationDialog(const std::vector<QStringList>& rows) {
        loads_test::AnswerCombinationDialog(dialogs.combinations, rows);
    }

    // The user answers New's questions: close the project, do not save it.
    void New() {
        boxes.Expect(kClose, " ", kAsk, platform::kIdYes);
        boxes.Expect(kSaveFirst, " ", kAsk, platform::kIdNo);
        w.NNewClick();
        boxes.VerifyAllShown();
    }

    // A simply supported beam model through its frame's controls: the length
    // (the self weight becomes case 1), case 2 (long-term, γf 1.2) with q
    // over the whole length, one span, «Принять» on «Раскрепления» with the
    // step typed (or with what the field shows; or not pressed at all), one
    // combination ψ = 1, 1.
    void BeamModel(const QString& length, const QString& q, std::optional<QString> step,
                   bool applyStep = true) {
        w.RadioGroup_Loads->Button(1)->click();
        TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
        beam.Edit_Length->SetText(length);
        beam.SpeedButton_Apply->Click();
        AnswerCaseDialog(1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        w.BalkaLoadFrame1PageControl_LoadChange();
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText(length);
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(1)->click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        if (step) beam.Edit_muXY->SetText(*step);
        if (applyStep) beam.SpeedButtonAppStep->Click();
        AnswerCombinationDialog({{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
    }

    // The rack of 8 m through its frame's controls: the self weight as case
    // 1, case 2 with q 12.5 kN/m and N -100 kN at the top (e 20 mm), the
    // schemes Pin-Pin in both planes, regions 4 + 4 m, l_c 2 m, one
    // combination, its design forces taken over.
    void RackModel() {
        w.RadioGroup_Loads->Button(2)->click();
        TRackLoadFrame& rack = *w.RackLoadFrame1;
        rack.Edit_Length->SetText("8");
        rack.SpeedButton_Apply->Click();
        loads_test::AddCaseOfQAndTopLoad(rack, dialogs.plus, "1", "20");  // Q and M "0", as shown
        rack.SpeedButtonPin_Pin->Click();
        rack.SpeedButton_XY_pin_pin->Click();
        loads_test::ShowSupportsPage(rack);
        loads_test::Regions(rack, {{"4", "1", "0.7"}, {"8", "2", "1"}});
        rack.Edit_step_down->SetText("2");
        rack.SpeedButtonApp_Constr->Click();
        AnswerCombinationDialog({{"1", "0.8"}});
        rack.SpeedButton_CallCombin->Click();
        rack.BitBtn_CreateRSU->Click();
    }

    loads_test::LoadDialogs dialogs;
};

// A whole session on one window, then New, against a window just started:
// a beam model braced every metre taken over and checked (35Б1 of С255), a
// rack model of two regions with its schemes, l_c and design forces, its
// page scrolled to the bottom, then every field of the window changed as a
// user changes it. After New every field, list, table, check, choice, page,
// mark and scroll position of the pages and of both model frames is what
// the fresh window shows. Only the steels and γn, which a series of members
// shares, and the choices that no project saves (the welded design's
// options, how the pictures show the member) are the user's before.
TEST_F(NewProjectTest, NewShowsEveryFieldAsAFreshStart) {
    TSelectProfilSectForm fresh;
    run_test::StartWindow(fresh);
    Show(fresh);
    Show(w);

    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    BeamModel("6", "25", "1");
    w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    boxes.AllowAny();  // the sweep below meets the boxes of every field
    RackModel();
    ASSERT_EQ(w.ProfData->ElementCount, 2);
    w.PageControl_Data->SetActivePage(w.TabSheet_RackModel);
    QScrollBar* rackScroll = w.TabSheet_RackModel->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(rackScroll->maximum(), 0) << "the rack page scrolls at this size";
    rackScroll->setValue(rackScroll->maximum());
    ChangeEveryField(w);
    const QString gammaN = w.ComboBox_gamma_n->Text();

    w.NNewClick();
    QApplication::processEvents();

    // The steels (the member's and the plate's, with their standards) and γn
    // are those of the window; the message log is its own.
    // So are the options of the welded design that no project saves (the
    // algorithm, a flexible web with the factors it gives, a symmetric
    // section, equal flange widths, the algorithms' variant shown, the
    // plate sizes the design keeps): the user's for the whole run. The fresh
    // window is given them through its own handlers, so that everything
    // they govern is compared too.
    fresh.ComboBox_Alg->SetItemIndex(w.ComboBox_Alg->ItemIndex());
    fresh.ComboBox_AlgChange();
    fresh.CheckBox_gib->SetChecked(w.CheckBox_gib->Checked());
    fresh.RadioGroup_SimmSect->SetItemIndex(w.RadioGroup_SimmSect->ItemIndex());
    fresh.CheckBox_equWidth->SetChecked(w.CheckBox_equWidth->Checked());
    fresh.CheckBox_Draft->SetChecked(w.CheckBox_Draft->Checked());
    for (auto keep : {&TSect_Param_WeldFrame::CheckBox_b1, &TSect_Param_WeldFrame::CheckBox_h1,
                      &TSect_Param_WeldFrame::CheckBox_h, &TSect_Param_WeldFrame::CheckBox_b,
                      &TSect_Param_WeldFrame::CheckBox_b2, &TSect_Param_WeldFrame::CheckBox_h2})
        (fresh.Sect_Param_WeldFrame1->*keep)->SetChecked((w.Sect_Param_WeldFrame1->*keep)->Checked());
    // How the pictures show the member is no part of a project either.
    fresh.CheckBox_Show_size->SetChecked(w.CheckBox_Show_size->Checked());
    for (auto option : {&TDraw_RSU_Frame::CheckBox_Centr, &TDraw_RSU_Frame::CheckBox_Side,
                        &TDraw_RSU_Frame::CheckBox_RealScale})
        (fresh.Draw_RSU_Frame1->*option)->SetChecked((w.Draw_RSU_Frame1->*option)->Checked());
    const auto kept = [](TSelectProfilSectForm& x) {
        return std::set<const QWidget*>{x.RichEditOut, x.Panel_mater, x.Label_steel_plate,
                                        x.Panel_mater_plate, x.ComboBox_gamma_n};
    };
    const std::string differences =
        widget_states::Differences(widget_states::Of(fresh, kept(fresh)), widget_states::Of(w, kept(w)));
    EXPECT_TRUE(differences.empty()) << "fresh start → after New:\n" << differences;
    EXPECT_EQ(w.Panel_mater->text(), "С255");
    EXPECT_EQ(w.ComboBox_gamma_n->Text(), gammaN);
    EXPECT_EQ(w.windowTitle(), "Ворник, v4.1.2 - [Новый проект]");
    // A model source chosen again opens its page at the top.
    w.RadioGroup_Loads->Button(2)->click();
    EXPECT_EQ(rackScroll->value(), 0);
}

// A beam model braced every metre, then New and the same beam without
// bracing: the «Раскрепления» fields read 0 as at start, «Принять» takes the
// beam's length, and the check finds the unbraced beam too weak (the step of
// 1 m the fields kept before made check 8 pass with 0.85).
//
// 35Б1 (ГОСТ Р 57837): H = 346 mm, bf = 174, tw = 6, tf = 9 mm, Ix =
// 11094.49 cm4, Wx = 641.3 cm3, Iy = 791.54 cm4, 41.4 kg/m; It = 0.43·(2·174·9³
// + 328·6³) = 139 552 mm4. С255 of ГОСТ 27772 (table 5) at tf = 9 mm: Ry =
// 240 MPa. Simple beam of 6 m, q = 25 kN/m with γf 1.2 and the self weight
// 0.406 kN/m with γf 1.05: q = 30.426 kN/m, M = q·l²/8 = 136.92 kN·m.
// Table Ж.1 of СП 16.13330.2017, no restraint in the span, uniform load at
// the centre of the section: α = (It/Iy)(l/H)² = 0.017631·300.71 = 5.30,
// ψ = 1.13·√(0.95α + 5.78) = 1.13·√10.815 = 3.716; φ1 = ψ(Iy/Ix)(H/l)²(E/Ry)
// = 3.716·0.071345·0.0033254·858.33 = 0.757 ≤ 0.85, φb = 0.757 (formula
// (Ж.1)). No rule allows more than the beam's elastic critical moment: the
// uniform load at the shear centre between forks buckles at C1·(π/l)·
// √(E·Iy·(G·It + π²·E·Iw/l²)), C1 = 1.13, G = 0.78e5, Iw = If·h²/2 =
// 3951018·337²/2 = 2.24356e11 (If = 9·174³/12, h = 337 between the flanges'
// mid-planes): E·Iy = 1.63057e12, G·It = 1.08851e10, π²·E·Iw/l² = 1.26708e10,
// (π/l)·√(1.63057e12·2.35559e10) = 102.62 kN·m, Mcr = 1.13·102.62 = 115.96
// kN·m; φ1 ≤ 115.96e6/(641.3e3·240) = 0.753, below the table's 0.757 (its
// (H/l)² takes the overall height, 346): φb = 0.753..0.754 (C1 of 1.13 to
// 1.132), check 8 = 136.92e6/(0.754·641.3e3·240) = 1.1797 (1.175 with the
// table's φb before the bound). (With φ1 ≤ 0.85 the factor does not depend
// on Ry.)
TEST_F(NewProjectTest, ABeamAfterABracedOneIsCheckedUnbraced) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    BeamModel("6", "25", "1");
    beam.BitBtn_CreateRSU->Click();
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    EXPECT_LE(w.Utilisation.factor[checks::kBending][8], 1.0) << "braced every metre";

    New();
    for (gui::LabeledEdit* field : {beam.Edit_muXY, beam.Edit_step_up, beam.Edit_step_down})
        EXPECT_EQ(field->Text(), "0") << field->EditLabel->text().toStdString();
    EXPECT_EQ(beam.Model.BracingStepXY, 0);

    ChooseSection("35Б1");
    BeamModel("6", "25", std::nullopt);  // «Принять» with the field as New left it
    EXPECT_EQ(beam.Model.BracingStepXY, 0)
        << "the ends only stay 0 in the model, the length standing for them (it held 6, which a later "
           "length kept as a step inside the new beam)";
    EXPECT_TRUE(beam.Model.BracingAtEndsOnly);
    beam.BitBtn_CreateRSU->Click();
    ASSERT_EQ(w.ProfData->ModelRestraintStep1, 6000);
    ASSERT_EQ(w.ComboBox_G1_Count->Text(), "Без закреплений");
    boxes.Expect(run_test::kNotAll, " ", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_NEAR(w.Utilisation.factor[checks::kBending][8], 1.1797, 0.002)
        << "bounded by the elastic critical moment (1.175 with the table's φb 0.757 before)";
}

// A restraint step longer than its member is refused where it is entered,
// naming the field and the member's length, and the step is not taken:
// «Принять» of the beam model's «Раскрепления», «Принять» of the rack's
// regions with l_c (against each region), the length table's l_c. A step the
// model kept from a longer beam (the length changed after «Принять») is
// refused by the check.
TEST_F(NewProjectTest, AStepLongerThanTheMemberIsRefused) {
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    w.RadioGroup_Loads->Button(1)->click();
    beam.Edit_Length->SetText("5");
    beam.SpeedButton_Apply->Click();
    beam.Edit_muXY->SetText("8");
    boxes.Expect(
        "Значение поля \"Шаг раскрепления в пл XY Lef_XY*, м\" (8) больше длины балки (5 м). Шаг "
        "раскрепления "
        "не принят.",
        " ", kErrorBox);
    beam.SpeedButtonAppStep->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(beam.Model.BracingStepXY, 0);
    EXPECT_EQ(beam.Edit_step_up->Text(), "0");
    EXPECT_EQ(LoadFrameCore::GlyphOf(beam.SpeedButtonAppStep), LoadFrameCore::kGlyphToDo);
    beam.Edit_muXY->SetText("5");
    beam.SpeedButtonAppStep->Click();
    EXPECT_EQ(beam.Model.BracingStepXY, 5) << "a step of the beam's length is taken";

    // The rack: l_c against each region (3 + 5 m), then a rack of one region.
    w.RadioGroup_Loads->Button(2)->click();
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    rack.Edit_Length->SetText("8");
    rack.SpeedButton_Apply->Click();
    loads_test::ShowSupportsPage(rack);
    const struct {
        std::vector<QStringList> regions;
        QString lc;
        const char* refusal;
    } racks[] = {
        {{{"3", "1", "1"}, {"8", "1", "1"}},
         "4",
         "Значение поля \"Шаг раскрепления сжатого пояса l_с*, м\" (4) больше длины участка 1 стойки (3 м). "
         "Шаг раскрепления не принят."},
        {{{"8", "1", "1"}},
         "9",
         "Значение поля \"Шаг раскрепления сжатого пояса l_с*, м\" (9) больше высоты стойки (8 м). Шаг "
         "раскрепления не принят."},
    };
    for (const auto& r : racks) {
        SCOPED_TRACE(r.lc.toStdString());
        while (rack.TableRegions() > 1) rack.BitBtn_DelElem->Click();
        loads_test::Regions(rack, r.regions);
        rack.Edit_step_down->SetText(r.lc);
        boxes.Expect(r.refusal, " ", kErrorBox);
        EXPECT_FALSE(rack.SpeedButtonApp_ConstrClick());
        boxes.VerifyAllShown();
        EXPECT_EQ(rack.Model.Lc, 0);
        EXPECT_EQ(rack.Model.RegionsApplied, 0);
    }
    rack.Edit_step_down->SetText("3");
    EXPECT_TRUE(rack.SpeedButtonApp_ConstrClick()) << "the rack's height";

    // Typed lengths: l_c of 8 m on an element of 5 m.
    w.RadioGroup_Loads->Button(0)->click();
    SetElements({{"5", "5", "5", "8"}});
    boxes.Expect("Элемент №1 - значение шага раскрепления сжатого пояса l_с* больше длины элемента L", "",
                 kErrorBox);
    w.BitBtn_ApplyLenClick();
    boxes.VerifyAllShown();
}

// A beam of 8 m braced at 8 m whose length is then made 5 m keeps no step
// of the old beam: the design forces wait for the bracing of the new one
// (changed: the step of 8 m was kept, its design forces were taken over with
// it, and the check had to refuse the run). A step longer than its beam that
// a project holds (a model saved by an earlier build) is still refused by
// the check, which names the model's field, rather than judge the beam by a
// length it does not have (such a step gave 1.63 for 1.11 on a 5 m
// cantilever).
TEST_F(NewProjectTest, TheCheckRefusesAModelStepLongerThanTheBeam) {
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    w.RadioGroup_Loads->Button(1)->click();
    beam.Edit_Length->SetText("8");
    beam.SpeedButton_Apply->Click();
    beam.Edit_muXY->SetText("8");
    beam.SpeedButtonAppStep->Click();
    ASSERT_EQ(beam.Model.BracingStepXY, 8);
    // «выполнение»: the question read «выолнение», a typo.
    boxes.Expect("При изменении длины балки все загружения и опоры будут удалены. Продолжить выполнение?", "",
                 kAsk, platform::kIdYes);
    BeamModel("5", "10", std::nullopt, false);
    boxes.VerifyAllShown();
    ASSERT_EQ(beam.Model.L, 5);
    EXPECT_FALSE(beam.Model.BracingApplied());
    EXPECT_EQ(beam.Edit_muXY->Text(), "0");
    boxes.Expect("Не заданы раскрепления, РСУ не создаются", " ", kErrorBox);
    beam.BitBtn_CreateRSU->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_Part->TabVisible()) << "no design forces";

    // The model as a project of an earlier build holds it: steps of 8 m on
    // the beam of 5 m.
    project::BeamModelHeader h;
    project::ModelArrayRefs refs;
    w.GetDataBeam(h, refs);
    h.BracingStepXY = h.BracingStepUpper = h.BracingStepLower = 8;
    w.Fill_field_balka(h, refs);
    ASSERT_EQ(beam.Model.BracingStepXY, 8);
    beam.BitBtn_CreateRSU->Click();
    ASSERT_EQ(w.ProfData->ModelRestraintStep1, 8000);
    boxes.Expect(
        "Проверки не выполняются: шаг раскрепления в расчетной модели балки (поле \"Шаг раскрепления в пл XY "
        "Lef_XY*, м\", 8 м) больше длины балки 5 м.",
        "", kErrorBox);
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.TabSheet_KI->TabVisible()) << "no factor is shown";
}

}  // namespace
