// The design of a welded I-section from the window: the design options read
// from their controls, the winner shown in the weld frame with its mass, and
// the progress dialog that a long design shows.
//
// The member: one element of 6 m with restraints every 1 m, stiffeners given
// every 1000 mm, one row My = 300 kN·m, Qz = 200 kN; steel C255 of ГОСТ
// 27772-2015 table 4 (Ry 240 MPa at 20 mm), welds of kf = 6 mm. Algorithm 1
// (data/welded_design_reference.py of the driver tests): from
// hw0 = (3·100·3·10⁸/(2·240))^(1/3) = 572.36 mm the web 640 x 5 mm and both
// flanges 175 x 10 mm; mass (2·175·10 + 640·5)·7.85e-6·6000 = 315.6 kg.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/executive.h"
#include "mainwindow/design_progress.h"
#include "platform/qt/qt_message_box.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::RunWindowTest;

// The user at the screen while real boxes come up in the event loop: each
// box that is the active modal window is noted (its text, and whether a
// progress dialog stood visible beside it, which would take its input) and
// its first button clicked with the mouse once the user has read it for
// `readMs`. A box that is not the active
// modal window cannot be clicked: after 5 s it is closed so that the test
// ends, and the note says so.
class UserAtTheScreen {
  public:
    explicit UserAtTheScreen(int readMs = 0)
        : readMs_(readMs), previous_(platform::SetMessageBoxService(&real_)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
        poll_.start(20);
        QObject::connect(&rescue_, &QTimer::timeout, [this] { Rescue(); });
        rescue_.start(5000);
    }
    ~UserAtTheScreen() { platform::SetMessageBoxService(previous_); }
    UserAtTheScreen(const UserAtTheScreen&) = delete;
    UserAtTheScreen& operator=(const UserAtTheScreen&) = delete;

    QStringList texts;          // of the boxes clicked
    int progressBesideBox = 0;  // boxes that had a visible progress dialog beside them
    int stuck = 0;              // boxes closed by the rescue

  private:
    static bool ProgressVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) return true;
        return false;
    }
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
        if (box != reading_) {
            reading_ = box;
            read_.start();
        }
        if (read_.elapsed() < readMs_) return;
        reading_ = nullptr;
        texts << box->text();
        if (ProgressVisible()) ++progressBesideBox;
        QPushButton* first = qobject_cast<QPushButton*>(box->buttons().front());
        QTest::mouseClick(first, Qt::LeftButton);
        rescue_.start(5000);
    }
    void Rescue() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                ++stuck;
                box->reject();
            }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) p->cancel();
    }

    int readMs_;
    QMessageBox* reading_ = nullptr;
    QElapsedTimer read_;
    gui::QtMessageBoxService real_;
    platform::MessageBoxService* previous_;
    QTimer poll_;
    QTimer rescue_;
};

class WeldedDesignWindow : public RunWindowTest {
  protected:
    void SetUp() override { PrepareWeldedDesign(); }
    TSect_Param_WeldFrame& frame() { return *w.Sect_Param_WeldFrame1; }
};

// The design with the progress dialog up at once and no stiffener step
// given: the slender web of the design (λw = 640/5·√(240/206000) = 4.37,
// above 3.2 of п. 8.5.1) brings the warning in the middle of the run. The
// design holds it back while it corrects the section; with the web held
// to 4-5 mm and at least 700 mm high by the size limits (λw >= 700/5 ·
// 0.0341 = 4.78; the least height is set since the design searches the
// plates: a lower web of 5 mm passes) it cannot satisfy п. 8.5.1, so the warning
// comes after the rows, with the check of the section that failed least, then
// the box that says the design found no section passing every check (the
// warning used to interrupt the run and the failing section was designed; then
// the design refused with a box and kept the user's section, which showed
// nothing of what kept it from passing). Each box is the window that takes the
// input, no progress dialog stands beside it, one click closes it. A first row
// of tension alone (algorithm 1 has no moment to design for) brings the dialog
// up before the row of the design.
TEST_F(WeldedDesignWindow, ABoxInTheMiddleOfTheDesignTakesTheClickAndTheDesignGoesOn) {
    w.BitBtn_Add_RSUClick();
    const QString rows[2][6] = {{"100", "0", "0", "0", "0", "0"}, {"0", "300", "200", "0", "0", "0"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, r + 1, rows[r][c]);
    w.BitBtn_ApplyRSUClick();
    w.RadioGroup_CheckEdge->SetItemIndex(0);
    w.CheckBox_ind_minimax->SetChecked(true);
    w.Edit_min_tsten->SetText("4");
    w.Edit_max_tsten->SetText("5");
    w.Edit_min_hsten->SetText("700");
    const double hw = w.WeldedSection.hw;
    const int showAfter = DesignProgressDialog::ShowAfterMs;
    DesignProgressDialog::ShowAfterMs = 0;
    {
        UserAtTheScreen user;
        w.BitBtnExec->Click();
        ASSERT_EQ(user.texts.size(), 2);
        EXPECT_EQ(user.texts[0], "Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1");
        EXPECT_TRUE(
            user.texts[1].startsWith("Подбор сварного двутавра не нашел сечения, удовлетворяющего всем "
                                     "проверкам при заданных настройках."))
            << user.texts[1].toStdString();
        EXPECT_EQ(user.progressBesideBox, 0);
        EXPECT_EQ(user.stuck, 0);
    }
    DesignProgressDialog::ShowAfterMs = showAfter;
    EXPECT_NE(w.WeldedSection.hw, hw);
    EXPECT_GE(w.WeldedSection.hw, 700);
    EXPECT_EQ(w.DesignProgressBox, nullptr);
}

// The same member in steel C255, the web held to 4-5 mm and at least 700 mm high, no stiffener
// step: no section passes. The section that failed least is shown, a web of 700 x 5: λ̄w =
// 700/5·√(240/206000) = 140·0.034133 = 4.779 (Ry 240 MPa of a 5 mm plate, table В.3), above 3.2
// of п. 8.5.1 and 8.5.9 (4.779/3.2 = 1.49): the web's stability and its stiffeners fail,
// checks 10 and 11 of the bending page. The box says so, the checks with their factors as the
// page shows them, and what to change: the stiffener step (the web's checks) and the size
// limits (they are on). The labels say the same in place of the catalogue's words
// «Показаны КИ для последнего проверенного профиля сортамента.».
TEST_F(WeldedDesignWindow, AFailingDesignSaysSoAndWhatToChange) {
    w.RadioGroup_CheckEdge->SetItemIndex(0);
    w.CheckBox_ind_minimax->SetChecked(true);
    w.Edit_min_tsten->SetText("4");
    w.Edit_max_tsten->SetText("5");
    w.Edit_min_hsten->SetText("700");
    boxes.Expect("Шаг ребер не задан. Устойчивость стенки оценивается по п. 8.5.1", "Изгибаемые элементы",
                 run_test::kWarningBox);
    boxes.Expect(
        "Подбор сварного двутавра не нашел сечения, удовлетворяющего всем проверкам при заданных настройках. "
        "Показано сечение, наименее не удовлетворяющее проверкам. Не выполняются:\n"
        "«Изгибаемый» 10. Проверка устойчивости стенки, п. 8.5.3, 8.5.6, 8.5.7. — 1.49\n"
        "«Изгибаемый» 11. Проверка ребер жесткости п. 8.5.9. — 1.49\n"
        "Измените шаг ребер жесткости или ограничения на размеры сечения и повторите подбор.",
        " ", run_test::kErrorBox);
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.WeldedSection.hw, 700);
    EXPECT_EQ(w.WeldedSection.tw, 5);
    const QString shown =
        "Подбор не нашел сечения, удовлетворяющего всем проверкам: показаны КИ сечения, "
        "наименее не удовлетворяющего им. ";
    EXPECT_EQ(w.Label_add_conditions->text(), shown);
    EXPECT_EQ(w.Label_add_conditions_c->text(), shown);
    EXPECT_TRUE(w.TabSheet_KI_B->TabVisible());
}

// What the weld frame shows at the moment each box comes (the boxes are
// answered by the service below it, the test's scripted boxes).
class WeldFrameAtEachBox : public platform::MessageBoxService {
  public:
    explicit WeldFrameAtEachBox(TSect_Param_WeldFrame& frame)
        : frame_(frame), below_(platform::SetMessageBoxService(this)) {}
    ~WeldFrameAtEachBox() override { platform::SetMessageBoxService(below_); }
    WeldFrameAtEachBox(const WeldFrameAtEachBox&) = delete;
    WeldFrameAtEachBox& operator=(const WeldFrameAtEachBox&) = delete;

    int Show(const std::string& text, const std::string& caption, int flags) override {
        const TSect_Param_WeldFrame& f = frame_;
        shown.push_back({text,
                         {f.Edit_h_1->Text(), f.Edit_b->Text(), f.Edit_b1->Text(), f.Edit_h1->Text(),
                          f.Edit_b2->Text(), f.Edit_h2->Text()}});
        return below_->Show(text, caption, flags);
    }
    // The box's text and the frame's hw, tw, b1, t1, b2, t2 beside it.
    std::vector<std::pair<std::string, QStringList>> shown;

  private:
    TSect_Param_WeldFrame& frame_;
    platform::MessageBoxService* below_;
};

// The failing design above after the user has typed a section of his own
// (web 600 x 8, flanges 200 x 12) and applied it: when the box that speaks
// of the section found comes, the weld frame shows that section (web 700 x
// 5), not the user's (it showed his section behind the box and the found
// one only after it was closed).
TEST_F(WeldedDesignWindow, AFailingDesignsBoxComesWithItsSectionShown) {
    TSect_Param_WeldFrame& f = frame();
    for (const auto& [edit, text] : {std::pair{f.Edit_h_1, "600"},
                                     {f.Edit_b, "8"},
                                     {f.Edit_b1, "200"},
                                     {f.Edit_h1, "12"},
                                     {f.Edit_b2, "200"},
                                     {f.Edit_h2, "12"}})
        edit->SetText(text);
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    w.RadioGroup_CheckEdge->SetItemIndex(0);
    w.CheckBox_ind_minimax->SetChecked(true);
    w.Edit_min_tsten->SetText("4");
    w.Edit_max_tsten->SetText("5");
    w.Edit_min_hsten->SetText("700");
    boxes.AllowAny();
    WeldFrameAtEachBox at(f);
    w.BitBtnExec->Click();
    const sectiondata::SectionRecord& s = w.WeldedSection;
    ASSERT_EQ(s.hw, 700);
    ASSERT_EQ(s.tw, 5);
    const QStringList found{QString::number(s.hw), QString::number(s.tw), QString::number(s.b1),
                            QString::number(s.t1), QString::number(s.b2), QString::number(s.t2)};
    int failedBoxes = 0;
    for (const auto& [text, fields] : at.shown) {
        if (text.rfind("Подбор сварного двутавра не нашел сечения", 0) != 0) continue;
        ++failedBoxes;
        EXPECT_EQ(fields.join(" ").toStdString(), found.join(" ").toStdString()) << text;
    }
    EXPECT_EQ(failedBoxes, 1);
}

// A free beam of 9 m in С345 under My 280 kN·m, stiffeners every 1000 mm,
// welds of kf = 4 mm: table 38 takes 4 mm for plates of 4-5 mm and 5 mm from
// 6 mm (Ryn up to 430 MPa), so every plate of the design is 4 or 5 mm thick,
// and no such section passes: the tall thin web fails its panel between the
// stiffeners under the bending stress alone, σ/σcr above 1 (п. 8.5.3,
// formula (75) takes h_ef, not the step), and its flange buckles locally.
// The box names the weld leg that keeps the plates thin, not the stiffener
// step, which cannot help (it said «Измените шаг ребер жесткости…»). With
// kf = 5 mm the flanges may be thicker and the design passes.
TEST_F(WeldedDesignWindow, AWeldLegThatKeepsThePlatesThinIsNamedInPlaceOfTheStep) {
    const QString length[4] = {"9", "9", "9", "0"};
    for (int c = 0; c < 4; ++c) w.StringGrid_Length->SetCell(c + 1, 1, length[c]);
    w.BitBtn_ApplyLenClick();
    const QString row[6] = {"0", "280", "0", "0", "0", "0"};
    for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[c]);
    w.BitBtn_ApplyRSUClick();
    ChooseSteel(0, "С345");
    const std::string failed = "Подбор сварного двутавра не нашел сечения";
    for (const char* kf : {"4", "5"}) {
        SCOPED_TRACE(kf);
        frame().Edit_kf_dvut->SetText(kf);
        w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
        testing_support::ScriptedMessageBoxes shown;
        shown.AllowAny();
        w.BitBtnExec->Click();
        std::string box;
        for (const testing_support::ShownBox& b : shown.Shown())
            if (b.text.rfind(failed, 0) == 0) box = b.text;
        const sectiondata::SectionRecord& s = w.WeldedSection;
        if (std::string(kf) == "4") {
            ASSERT_FALSE(box.empty());
            EXPECT_LE(std::max({s.tw, s.t1, s.t2}), 5);
            EXPECT_TRUE(box.ends_with("\nИзмените катет сварных швов и повторите подбор.")) << box;
        } else {
            EXPECT_TRUE(box.empty()) << box;
            EXPECT_GT(std::max(s.t1, s.t2), 5);
        }
    }
}

// A column of 4 m in С345, N −400 kN, My 50 kN·m, welds of kf = 4 mm: table
// 38 takes 4 mm for plates of 4-5 mm and 5 mm from 6 mm, so no plate of the
// design is thicker than 5 mm, and the web fails its stability of п. 9.4
// (λ̄w against λ̄uw of the compressed-bent element, which no stiffener step
// enters): a step of 500 or 300 mm or none fails alike. The box names the
// web's check and the weld leg that keeps the plates thin, never the
// stiffener step (it advised «шаг ребер жесткости»). With kf = 5 mm the
// flanges may be 6 mm thick and the design passes.
TEST_F(WeldedDesignWindow, AWebThatFailsItsStabilityInCompressionAndBendingIsNotSentToTheStep) {
    ChooseSteel(0, "С345");
    w.ComboBox_Alg->SetItemIndex(0);
    const QString length[4] = {"4", "4", "4", "0"};
    for (int c = 0; c < 4; ++c) w.StringGrid_Length->SetCell(c + 1, 1, length[c]);
    w.BitBtn_ApplyLenClick();
    const QString row[6] = {"-400", "50", "0", "0", "0", "0"};
    for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[c]);
    w.BitBtn_ApplyRSUClick();
    const std::string failed = "Подбор сварного двутавра не нашел сечения";
    struct Case {
        const char* kf;
        const char* step;  // empty: no step given
    };
    for (const Case c : {Case{"4", "500"}, Case{"4", "300"}, Case{"4", ""}, Case{"5", "500"}}) {
        SCOPED_TRACE(std::string("kf ") + c.kf + ", step " + c.step);
        frame().Edit_kf_dvut->SetText(c.kf);
        w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
        w.RadioGroup_CheckEdge->SetItemIndex(*c.step ? 1 : 0);
        if (*c.step) w.LabeledEdit_a->SetText(c.step);
        testing_support::ScriptedMessageBoxes shown;
        shown.AllowAny();
        w.BitBtnExec->Click();
        std::string box;
        for (const testing_support::ShownBox& b : shown.Shown())
            if (b.text.rfind(failed, 0) == 0) box = b.text;
        const sectiondata::SectionRecord& s = w.WeldedSection;
        if (std::string(c.kf) == "4") {
            ASSERT_FALSE(box.empty());
            EXPECT_LE(std::max({s.tw, s.t1, s.t2}), 5);
            // In Russian with the report's symbols (it read «с*fi_y <= fi_e»).
            EXPECT_NE(box.find("Устойчивость стенки при c·φy ≤ φe, п. 9.4"), std::string::npos) << box;
            EXPECT_NE(box.find(", п. 9.4 — "), std::string::npos) << box;
            EXPECT_EQ(box.find("шаг ребер"), std::string::npos) << box;
            EXPECT_TRUE(box.ends_with("катет сварных швов и повторите подбор.")) << box;
        } else {
            EXPECT_TRUE(box.empty()) << box;
            EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
            EXPECT_GT(std::max(s.t1, s.t2), 5);
        }
    }
}

// The missing weld leg is said before the first row: one box, no progress
// dialog, the welded-section page shown, the user's section untouched.
TEST_F(WeldedDesignWindow, AMissingWeldLegIsSaidBeforeTheDesignStarts) {
    d().kf = 0;
    frame().Edit_kf_dvut->SetText("0");
    boxes.Expect("Не задан катет сварных швов", " ", run_test::kErrorBox);
    const double hw = w.WeldedSection.hw;
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(w.DesignProgressBox, nullptr);
    EXPECT_EQ(w.WeldedSection.hw, hw);
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Weld);
}

// The leg the field shows is the leg a design uses, with no «Принять» step
// between (before, a field showing 6 over a project leg of 0 stopped the
// design with «Не задан катет сварных швов»).
TEST_F(WeldedDesignWindow, TheWeldLegFieldIsInEffectWithoutAccept) {
    d().kf = 0;
    frame().Edit_kf_dvut->SetText("6");
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    EXPECT_EQ(d().kf, 6);
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
}

// Algorithm 1 designs web 640 x 5 and flanges 175 x 10 (315.6 kg on 6 m); the design makes it
// as light as its checks allow, so the winner is no heavier (it used to be that section). The
// frame shows the winner's plates and the label its mass, (hw tw + b1 t1 + b2 t2)·7.85e-6·6000.
TEST_F(WeldedDesignWindow, TheWinnerAndItsMassAreShown) {
    w.BitBtnExec->Click();
    const auto& s = w.WeldedSection;
    EXPECT_EQ(frame().Edit_h_1->Text(), QString::number(s.hw));
    EXPECT_EQ(frame().Edit_b->Text(), QString::number(s.tw));
    EXPECT_EQ(frame().Edit_b1->Text(), QString::number(s.b1));
    EXPECT_EQ(frame().Edit_h1->Text(), QString::number(s.t1));
    EXPECT_EQ(frame().Edit_b2->Text(), QString::number(s.b2));
    EXPECT_EQ(frame().Edit_h2->Text(), QString::number(s.t2));
    const double mass = (s.hw * s.tw + s.b1 * s.t1 + s.b2 * s.t2) * 7.85e-6 * 6000;
    EXPECT_LE(mass, 315.6);
    EXPECT_EQ(w.Label_mass_weld->text(), "Масса профиля " + QString::number(std::round(mass * 10) / 10));
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Weld);
    EXPECT_TRUE(w.TabSheet_KI->TabVisible());
    EXPECT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
    // The progress dialog of the command is gone with it.
    EXPECT_EQ(w.DesignProgressBox, nullptr);
}

// The box beside the web height ("Не менять значение при подборе") holds the typed 700 mm.
TEST_F(WeldedDesignWindow, ATickedBoxHoldsItsDimension) {
    frame().Edit_h_1->SetText("700");
    w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
    frame().CheckBox_h->SetChecked(true);
    w.BitBtnExec->Click();
    EXPECT_EQ(frame().Edit_h_1->Text(), "700");
    EXPECT_EQ(w.WeldedSection.hw, 700);
}

// The options of a new project's controls are the engine's defaults.
TEST_F(WeldedDesignWindow, ANewProjectsControlsAreTheDefaultOptions) {
    w.ComboBox_Alg->SetItemIndex(0);
    w.ReadWeldedDesignOptions();
    const checks::WeldedDesignOptions read = w.WeldedOptions();
    const checks::WeldedDesignOptions defaults{};
    EXPECT_EQ(read.algorithm, defaults.algorithm);
    EXPECT_EQ(read.draft, defaults.draft);
    EXPECT_EQ(read.sectionForm, defaults.sectionForm);
    EXPECT_EQ(read.equalWidths, defaults.equalWidths);
    EXPECT_EQ(read.keep, defaults.keep);
}

// The window as a design sees it when nothing is drawn: the options of the
// command that the window read, no page, no result box, no progress.
class DrawingNothing : public checks::EngineHost {
  public:
    explicit DrawingNothing(const checks::WeldedDesignOptions& options) : options_(options) {}
    void SetWeldCheckPageVisible(bool) override {}
    void ClearWeldResults() override {}
    void AddWeldResultLine(const std::string&, bool) override {}
    std::string ExpansionRatioText() const override { return {}; }
    void ActivateDataPage(DataPage) override {}
    checks::WeldedDesignOptions WeldedOptions() const override { return options_; }

  private:
    checks::WeldedDesignOptions options_;
};

// The lines every result page and the weld page of the window show.
QStringList AllShownLines(TSelectProfilSectForm& w) {
    QStringList out;
    for (const gui::RichText* box : {w.RichEdit_KI_CT, w.RichEdit_KI_CC, w.RichEdit_KI_CB, w.RichEdit_KI_B,
                                     w.RichEdit_KI_TB, w.RichEdit_KI_Weld})
        for (const gui::RichText::Line& l : box->Lines())
            out << (l.colour == QColor(Qt::red) ? "red " : "black ") + l.text;
    return out;
}

// The welded design through the window costs what the design itself costs:
// the check runs of the design draw nothing there (each run used to hide and
// show the weld page and clear and fill its result box, about 1 ms a run
// against some 0.02 ms of the check itself, a design of a few hundred runs
// taking seconds). Two members in С345 with welds of 6 mm, both algorithms:
// a beam of 9 m whose compressed flange is free between the supports, My
// 250 kN·m, Qz 110 kN; a column of 6 m, N −800 kN. The engine designs the
// same member over the window's own data with a host that draws nothing;
// the window's command, from the click to the shown result, takes at most
// 1.5 times the engine's design (the best of each, taken in turn, so that a
// stall of the machine decides neither; the runs go on, up to eight of each,
// until the best ones compare or the bound has failed eight times: a loaded
// machine stalls single runs, while the drawing this bound guards against
// costs every run, some fifty times the check). The window shows the section the
// engine designed, with the engine's factors, and its pages show what a
// check of that section shows.
TEST_F(WeldedDesignWindow, TheWindowsDesignCostsWhatTheEnginesDesignCostsAndShowsItsResult) {
    ChooseSteel(0, "С345");
    w.ComboBox_Alg->SetItemIndex(0);
    struct Member {
        const char* name;
        bool timed;
        QString length[4];
        QString row[6];
    };
    const Member members[] = {
        {"free beam", true, {"9", "9", "9", "0"}, {"0", "250", "110", "0", "0", "0"}},
        {"column", false, {"6", "6", "6", "0"}, {"-800", "0", "0", "0", "0", "0"}},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        for (int c = 0; c < 4; ++c) w.StringGrid_Length->SetCell(c + 1, 1, m.length[c]);
        w.BitBtn_ApplyLenClick();
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, m.row[c]);
        w.BitBtn_ApplyRSUClick();
        const sectiondata::SectionRecord start = w.WeldedSection;

        qint64 window = std::numeric_limits<qint64>::max();
        qint64 engine = std::numeric_limits<qint64>::max();
        sectiondata::SectionRecord designed{};
        checks::UtilisationTable engineTable = w.Utilisation;
        const int kMaxRepetitions = 9;
        for (int repetition = 0; repetition < kMaxRepetitions; ++repetition) {
            if (repetition > 3 && (!m.timed || window <= 1.5 * engine)) break;
            // The engine on the project data the window read for its command
            // (the first command reads it), then the window again.
            QElapsedTimer clock;
            if (repetition > 0) {
                designed = start;
                engineTable = w.Utilisation;
                DrawingNothing host(w.WeldedOptions());
                checks::CheckContext ctx{*w.ProfData,
                                         w.State,
                                         w.Materials,
                                         w.WeldParam,
                                         w.WeldSettings,
                                         designed,
                                         w.CurrentSection,
                                         engineTable,
                                         w.ContinuousBeamWarningShown,
                                         w.StrongSteelWarningShown,
                                         w.ProfileSteelSuffix,
                                         w.PlateSteelSuffix,
                                         host};
                std::int32_t best = 0;
                double mass = 0;
                clock.start();
                const int status = checks::Executive(ctx, -1, -1, best, mass);
                engine = std::min(engine, clock.nsecsElapsed());
                ASSERT_EQ(status, checks::kStatusPassed);
            }
            w.WeldedSection = start;
            clock.start();
            w.BitBtnExec->Click();
            if (repetition > 0) window = std::min(window, clock.nsecsElapsed());
            boxes.VerifyAllShown();
            ASSERT_EQ(w.Label_conditions->text(), run_test::kSatisfied);
        }
        RecordProperty(std::string(m.name) + " window ms", std::to_string(window / 1000000.0));
        RecordProperty(std::string(m.name) + " engine ms", std::to_string(engine / 1000000.0));
        if (m.timed) {
            EXPECT_LE(window, 1.5 * engine)
                << "window " << window / 1e6 << " ms, engine " << engine / 1e6 << " ms";
        }

        const sectiondata::SectionRecord& s = w.WeldedSection;
        EXPECT_EQ(std::vector<double>({s.hw, s.tw, s.b1, s.t1, s.b2, s.t2}),
                  std::vector<double>(
                      {designed.hw, designed.tw, designed.b1, designed.t1, designed.b2, designed.t2}));
        EXPECT_EQ(w.Utilisation.factor, engineTable.factor);
        EXPECT_EQ(w.Utilisation.weld_factor, engineTable.weld_factor);

        // The pages of the design are those of a check of its section.
        ASSERT_TRUE(w.TabSheet_WeldCheck->TabVisible());
        const QStringList shown = AllShownLines(w);
        EXPECT_FALSE(w.RichEdit_KI_Weld->Lines().empty());
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.Utilisation.factor, engineTable.factor);
        EXPECT_TRUE(w.TabSheet_WeldCheck->TabVisible());
        EXPECT_EQ(AllShownLines(w), shown);
    }
}

TEST(DesignProgress, AModalDialogAfterASecondThatCancelStops) {
    QWidget parent;
    DesignProgressDialog progress(&parent);
    EXPECT_EQ(progress.Dialog(), nullptr);
    EXPECT_TRUE(progress.Report(1, 10));
    QProgressDialog* dialog = progress.Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->minimumDuration(), 1000);
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->maximum(), 10);
    EXPECT_EQ(dialog->value(), 1);
    EXPECT_TRUE(progress.Report(2, 10));
    dialog->cancel();
    EXPECT_FALSE(progress.Report(3, 10));
}

// A box raised while the dialog's show is still pending (its own timer would
// bring it up inside the box's event loop, over the box, and the box would
// take no input): the box stays the active modal window and one click closes
// it; afterwards the dialog comes up and reports on.
TEST(DesignProgress, ABoxWhileTheDialogIsPendingOrUpTakesTheInput) {
    QWidget parent;
    parent.show();
    const int showAfter = DesignProgressDialog::ShowAfterMs;
    DesignProgressDialog::ShowAfterMs = 100;
    {
        UserAtTheScreen user(300);
        DesignProgressDialog progress(&parent);
        EXPECT_TRUE(progress.Report(1, 10));
        // Pending: the box comes before the dialog's 100 ms, the click 300 ms later.
        EXPECT_EQ(platform::MessageBox("Первый", "", platform::kMbOk | platform::kMbIconWarning),
                  platform::kIdOk);
        QTest::qWait(200);
        EXPECT_TRUE(progress.Report(2, 10));
        ASSERT_NE(progress.Dialog(), nullptr);
        EXPECT_TRUE(progress.Dialog()->isVisible());
        // Up: put away for the box and back after it.
        EXPECT_EQ(platform::MessageBox("Второй", "", platform::kMbYesNo | platform::kMbIconQuestion),
                  platform::kIdYes);
        EXPECT_TRUE(progress.Dialog()->isVisible());
        EXPECT_EQ(progress.Dialog()->value(), 2);
        EXPECT_TRUE(progress.Report(3, 10));
        EXPECT_EQ(user.texts, (QStringList{"Первый", "Второй"}));
        EXPECT_EQ(user.progressBesideBox, 0);
        EXPECT_EQ(user.stuck, 0);
    }
    DesignProgressDialog::ShowAfterMs = showAfter;
}

}  // namespace
