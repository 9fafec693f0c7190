// The state a project carries between commands: every user edit of its
// data marks it modified (so that New asks to save it) while view controls
// do not; New starts a member with the start-up stability settings and
// without the values a load model left behind; the entry ranges of the
// design-force table; the refusal of a run whose forces a model must make;
// the weld titles of an I-beam with a plate.
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "drawings/draw_rsu_frame.h"
#include "loads/balka_load_frame.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

namespace fs = std::filesystem;
using run_test::kAsk;
using run_test::kClose;
using run_test::kErrorBox;
using run_test::kSaveFirst;
using run_test::RunWindowTest;
using Window = TSelectProfilSectForm;

class ProjectStateTest : public RunWindowTest {
  protected:
    ProjectStateTest() {
        dir = fs::path(::testing::TempDir()) / ("project_state_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~ProjectStateTest() override { fs::remove_all(dir); }

    // A member of one 6 m element with one row, saved: nothing is modified.
    void SavedMember() {
        TypeMember("6", {{"-100", "50", "20", "5", "2", "1.5"}});
        dialogs.ExpectSave(QString::fromStdString((dir / "member.pwkS").string()));
        ASSERT_TRUE(w.NSaveClick());
        ASSERT_EQ(w.State.ProjectModified, 0);
    }
    // The user types text at the end of a field.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    }
    // The user picks an item of a list.
    static void Pick(QComboBox* list, int item) {
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
    }

    testing_support::ScriptedFileDialogs dialogs;
    fs::path dir;
};

// --- Every edit of project data is a change ---------------------------------------------

// Each edit of a stored field, by the control the user uses, makes New ask
// the save question; a control that only changes what is shown does not.
// The load model is edited as its frame's commands leave it: its length,
// a load of a case, a support, a case's factor, a combination, a restraint
// step.
TEST_F(ProjectStateTest, EveryEditOfProjectDataMakesNewAskToSave) {
    const struct {
        const char* what;
        std::function<void(Window&)> edit;
        bool asks;
    } cases[] = {
        {"class of the element by its stress state",
         [](Window& w) { w.RadioGroup_class->Button(1)->click(); }, true},
        {"restraints of the compressed flange", [](Window& w) { Pick(w.ComboBox_G1_Count, 2); }, true},
        {"support scheme", [](Window& w) { w.RadioGroup_Schema_constr->Button(1)->click(); }, true},
        {"typed γn",
         [](Window& w) {
             w.ComboBox_gamma_n->SetText("1.0");
             Type(w.ComboBox_gamma_n->lineEdit(), "5");
         },
         true},
        {"typed Krn",
         [](Window& w) {
             w.Edit_Krn->SetText("0.8");
             Type(w.Edit_Krn, "5");
         },
         true},
        {"simply supported beam", [](Window& w) { w.CheckBox_razrez->click(); }, true},
        {"a section picked in the frame",
         [](Window& w) { Pick(w.SectSelectCom_ParamFrame1->ComboBox_profil, 3); }, true},
        {"transverse load position", [](Window& w) { Pick(w.ComboBox_index_Qy, 0); }, true},
        {"beam model: length", [](Window& w) { w.BalkaLoadFrame1->Model.L = 9; }, true},
        {"beam model: a load of case 1",
         [](Window& w) {
             w.BalkaLoadFrame1->Model.Working.QLoads.push_back({0, 9, 12, 12});
         },
         true},
        {"beam model: a support",
         [](Window& w) {
             w.BalkaLoadFrame1->Model.Supports.push_back({0, 1e30, 1e30, 0});
         },
         true},
        {"beam model: γf of a case", [](Window& w) { w.BalkaLoadFrame1->Model.Cases[0].GammaF = 1.3; }, true},
        {"beam model: a combination", [](Window& w) { w.BalkaLoadFrame1->Model.Combinations.Count = 1; },
         true},
        {"beam model: restraint step", [](Window& w) { w.BalkaLoadFrame1->Model.BracingStepXY = 3; }, true},
        {"view: the dimensions of the perforated beam", [](Window& w) { w.CheckBox_Show_size->click(); },
         false},
        {"view: lengths shown as factors μ", [](Window& w) { w.RadioGroup_mu->Button(1)->click(); }, false},
        {"view: the scheme's options",
         [](Window& w) {
             for (QCheckBox* box : w.Draw_RSU_Frame1->findChildren<QCheckBox*>()) box->click();
         },
         false},
        {"view: the section of the beam model's stiffness",
         [](Window& w) {
             loads::LoadModel& m = w.BalkaLoadFrame1->Model;
             if (m.CaseCount > 0) m.Store.Regions[0].Value1 *= 2;
             m.Section.I *= 2;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SavedMember();
        c.edit(w);
        boxes.Expect(kClose, " ", kAsk, platform::kIdYes);
        if (c.asks) boxes.Expect(kSaveFirst, " ", kAsk, platform::kIdNo);
        w.NNewClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.windowTitle(), "Ворник, v4.1.2 - [Новый проект]");
        EXPECT_EQ(w.State.ProjectModified, 0);
    }
}

// --- New starts a member afresh ------------------------------------------------------------

// After each stability setting a user may leave, and after the values a
// beam model's take-over leaves in the project, New shows the start-up
// settings (Балка, Без закреплений, Равномерно распределенная, the load on
// the whole section) and holds no model value. The steel and γ stay.
TEST_F(ProjectStateTest, NewStartsAMemberWithTheStartUpSettings) {
    const struct {
        const char* what;
        std::function<void(Window&)> set;
    } cases[] = {
        {"Консоль", [](Window& w) { w.RadioGroup_Schema_constr->SetItemIndex(1); }},
        {"Одно в середине",
         [](Window& w) {
             w.ComboBox_G1_Count->SetItemIndex(2);
             w.ComboBox_G1_CountChange();
         }},
        {"Сосредоточенная", [](Window& w) { w.ComboBox_G1_Load->SetItemIndex(0); }},
        {"load on the upper flange",
         [](Window& w) {
             w.ComboBox_index_Qy->SetItemIndex(0);
             w.ComboBox_index_QyChange();
         }},
        {"values of a model's take-over",
         [](Window& w) {
             project::SelectProfData& d = *w.ProfData;
             d.ModelMaxSpan = 9000;
             d.ModelDeflection = 46.5;
             d.CorrectedDeflection = 44;
             d.ModelSelfWeightDeflection = 3;
             d.ModelUnitMass = 57;
             d.ModelI0 = 1.1e8;
             d.ModelRestraintStep1 = d.ModelRestraintStep2 = 3000;
             d.ModelMaxima = {1, 2, 3};
             d.ModelSelfWeightRsu[0][1] = 4;
             d.ModelRsuX[0][0] = 4.5;
         }},
    };
    const Window fresh;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TypeMember("9", {{"0", "100", "0", "0", "0", "0"}});
        ChooseSteel(0, "С345");  // of the standard New shows
        w.ComboBox_gamma_n->SetText("1.1");
        ASSERT_EQ(w.Read_data(), 0);
        const std::string steel = w.Materials.Current().GradeKeyBytes();
        ASSERT_FALSE(steel.empty());
        c.set(w);
        ASSERT_EQ(w.Read_data(), 0);
        boxes.Expect(kClose, " ", kAsk, platform::kIdYes);
        boxes.Expect(kSaveFirst, " ", kAsk, platform::kIdNo);
        w.NNewClick();
        boxes.VerifyAllShown();

        EXPECT_EQ(w.RadioGroup_Schema_constr->ItemIndex(), 0);
        EXPECT_EQ(w.ComboBox_G1_Count->Text(), "Без закреплений");
        EXPECT_EQ(w.ComboBox_G1_Load->Text(), "Равномерно распределенная");
        EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), fresh.ComboBox_index_Qy->ItemIndex());
        EXPECT_EQ(w.ComboBox_index_Qy->Text(), "Поперечная нагрузка приложена ко всему сечению");
        const project::SelectProfData& d = *w.ProfData;
        EXPECT_EQ(d.SupportScheme, 0);
        EXPECT_EQ(d.G1_Count, 0);
        EXPECT_EQ(d.G1_Load, 1);
        EXPECT_EQ(d.QyPosition, 2);
        for (double v :
             {d.ModelMaxSpan, d.ModelDeflection, d.CorrectedDeflection, d.ModelSelfWeightDeflection,
              d.ModelUnitMass, d.ModelI0, d.ModelRestraintStep1, d.ModelRestraintStep2, d.ModelMaxima[0],
              d.ModelMaxima[1], d.ModelMaxima[2], d.ModelSelfWeightRsu[0][1], d.ModelRsuX[0][0]})
            EXPECT_EQ(v, 0);
        // The settings of a series of members stay.
        EXPECT_EQ(w.ComboBox_gamma_n->Text(), "1.1");
        EXPECT_EQ(w.Materials.Current().GradeKeyBytes(), steel);
    }
}

// --- Ranges of the design-force table -------------------------------------------------------

// The forces typed into the table keep to the range of the model's loads,
// ±10⁶ kN, kN·m, kN/m: a value at the bound is taken, one beyond it is
// refused with the cell named and the range stated, and the rows stay.
TEST_F(ProjectStateTest, TypedDesignForcesKeepToTheRangeOfTheModelLoads) {
    TypeMember("6", {{"-100", "50", "20", "5", "2", "1.5"}});
    const struct {
        int column;
        const char* text;
        const char* label;  // nullptr: taken
    } cases[] = {
        {2, "1000000", nullptr},
        {1, "-1e6", nullptr},
        {2, "1e100", "Элемент №1, РСУ №1: My, кН*м"},
        {1, "-1000001", "Элемент №1, РСУ №1: N, кН"},
        {6, "2e6", "Элемент №1, РСУ №1: qz, кН/м"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto kept = d().Rsu[0][0];
        w.StringGrid_RSU->SetCell(c.column, 1, c.text);
        if (c.label != nullptr)
            boxes.Expect(std::string("Заданное значение (") + c.text +
                             ") выходит за рамки допустимого диапазона (-1000000.00 : 1000000.00)",
                         std::string("Поле \"") + c.label + "\"", kErrorBox);
        w.BitBtn_ApplyRSUClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.RsuApplied, c.label == nullptr ? 1 : 0);
        if (c.label != nullptr) {
            EXPECT_EQ(d().Rsu[0][0], kept);
            w.StringGrid_RSU->SetCell(c.column, 1, "0");
            w.BitBtn_ApplyRSUClick();
        }
    }
}

// --- Runs without design forces ------------------------------------------------------------

// With a model as the source and no forces made yet (a reopened project),
// the refusal says how to make them.
TEST_F(ProjectStateTest, ARunWithoutTheModelsForcesSaysToRunTheModel) {
    TypeMember("6", {{"-100", "0", "0", "0", "0", "0"}});
    const struct {
        int source;
        const char* member;
    } cases[] = {{1, "балки"}, {2, "стойки"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        w.RadioGroup_Loads_Set(c.source);
        ASSERT_FALSE(w.TabSheet_Part->TabVisible());
        const std::string how = std::string(" Выполните расчет модели ") + c.member +
                                " кнопкой «Выполнить расчет и создать РСУ».";
        boxes.Expect("Расчет не выполняется, т.к. РСУ не получены." + how, "", kErrorBox);
        w.BitBtnCheck->Click();
        boxes.Expect("Подбор не выполняется, т.к. РСУ не получены." + how, "", kErrorBox);
        w.BitBtnExec->Click();
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ReportAllowed, 0);
        w.RadioGroup_Loads_Set(0);
    }
}

// --- Weld titles of the composed kinds -------------------------------------------------------

// The weld page lists the welds of the composed kind chosen: a tee's web to
// the plate, an I-beam's lower flange to the plate.
TEST_F(ProjectStateTest, TheWeldPageNamesTheWeldsOfTheComposedKind) {
    w.ComboBox_ComposedBeam->SetItemIndex(0);
    w.RadioButton_ComposedBeam->SetChecked(true);
    const struct {
        int kind;
        const char* first;
    } cases[] = {
        {2, "1. По металлу шва нижней полки в соединении с пластиной, п. 7.1.6, ф.(193), (194)"},
        {0, "1. По металлу шва стенки в соединении с пластиной, п. 7.1.6, ф.(193), (194)"},
        {2, "1. По металлу шва нижней полки в соединении с пластиной, п. 7.1.6, ф.(193), (194)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        w.ComboBox_ComposedBeam->SetItemIndex(c.kind);
        w.ComboBox_ComposedBeamChange();
        ASSERT_GT(w.ListBox_KI_Weld->Count(), 0);
        EXPECT_EQ(w.ListBox_KI_Weld->Item(0), c.first);
        QStringList items;
        for (int i = 0; i < w.ListBox_KI_Weld->Count(); ++i) items << w.ListBox_KI_Weld->Item(i).mid(3);
        EXPECT_EQ(items.removeDuplicates(), 0) << "every weld row has a title of its own";
    }
}

}  // namespace
