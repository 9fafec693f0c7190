// The project commands: Save, Save As, Open in its three modes and New with
// the outcome of the save they ask for, damaged files refused with the
// project unchanged, the recent list, the model name and the title.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

#include "mainwindow/start_up.h"
#include "project/project_streams.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/project/damaged_files.h"
#include "tests/project/project_samples.h"
#include "tests/support/files_as_nobody.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using platform::kIdNo;
using platform::kIdYes;
using Window = TSelectProfilSectForm;

using run_test::kAsk;
using run_test::kClose;
using run_test::kErrorBox;
using run_test::kSaveFirst;

Bytes FileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const QString& path, const Bytes& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes to files fail past `bytes` while it lives (as on a full disk).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &kept_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = kept_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit kept_{};
    void (*previousHandler_)(int) = nullptr;
};

class ProjectFileTest : public run_test::RunWindowTest {
  protected:
    ProjectFileTest() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test runs of other checkouts on this machine apart.
        dir = fs::path(::testing::TempDir()) / ("project_file_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ProjectFileTest() override { fs::remove_all(dir); }

    QString Path(const QString& name) const { return QString::fromStdString(dir.string()) + "/" + name; }

    // One element of 6 m with one design-force row, typed as a user types it.
    void EnterMember(Window& window) {
        if (&window == &w) {
            TypeMember("6", {{"-100", "50", "20", "5", "2", "1.5"}});
            return;
        }
        window.BitBtn_AddElemClick();
        for (int c = 1; c <= 4; ++c) window.StringGrid_Length->SetCell(c, 1, c == 4 ? "0" : "6");
        window.BitBtn_ApplyLenClick();
        window.BitBtn_Add_RSUClick();
        window.StringGrid_RSU->SetCell(1, 1, "-100");
        for (int c = 2; c <= 6; ++c) window.StringGrid_RSU->SetCell(c, 1, "0");
        window.BitBtn_ApplyRSUClick();
    }
    // Saved under `path` through the save dialog.
    void SaveTo(Window& window, const QString& path) {
        dialogs.ExpectSave(path);
        ASSERT_TRUE(window.NSaveClick());
    }
    // A window with a saved, then modified project.
    void ModifiedProjectSavedAs(const QString& path) {
        EnterMember(w);
        SaveTo(w, path);
        w.State.ProjectModified = 1;
    }
    // What Open and New must leave alone when they refuse.
    struct Snapshot {
        Bytes data;
        QString title;
        std::string path, modelName;
        std::array<QString, 5> recent;
        int modified;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take(Window& window) const {
        return {window.ProfData->ToBytes(), window.windowTitle(), window.State.ProjectPath,
                window.State.ModelName,     window.RecentList,    window.State.ProjectModified};
    }

    testing_support::ScriptedFileDialogs dialogs;
    fs::path dir;
};

// --- Round trips --------------------------------------------------------------------

// Each section kind with each source, with and without the shown section
// and the weld parameters: saved, opened in a fresh window and saved again,
// the two files are the same bytes.
class ProjectRoundTrip : public ProjectFileTest,
                         public testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(ProjectRoundTrip, SaveOpenSaveGivesTheSameBytes) {
    const auto [kind, source, optional] = GetParam();
    if ((kind == 3 || kind == 4) && source == 2)
        GTEST_SKIP() << "a beam with a perforated web or a composed beam offers no rack model";
    gui::RadioButton* kindButton[] = {w.RadioButton_Dvutavr, w.RadioButton_Tube, w.RadioButton_Weld,
                                      w.RadioButtonPerfor, w.RadioButton_ComposedBeam};
    if (kind == 4) {
        // A tee with a plate 200 x 10 welded below it, 6 mm welds.
        w.Edit_thick_comp->SetText("10");
        w.Edit_width_comp->SetText("200");
        w.Edit_kf_comp->SetText("6");
    }
    kindButton[kind]->SetChecked(true);
    EnterMember(w);
    ASSERT_EQ(w.ProfData->SectionKind, kind);

    // The models as the load frames would hand them over.
    w.ProfData->RsuSource = source;
    if (source == 2) {
        w.RackHeader.CaseCount = 3;
        w.RackHeader.Height = 6;
        w.RackHeader.SupportCount = 2;
        w.RackHeader.CombinationCount = 2;
        w.RackHeader.RegionCount = 1;  // one region: the member's one element
        w.RackHeader.RegionLengths[0] = 6;
        // The rack model lives in its frame, which the file takes it from.
        project::LoadModelArrays sample;
        project_samples::FillModel(sample, false, 3, 2, 2, 0.5);
        project::CopyModelArrays(sample.Refs(), w.RackArrays);
        w.Fill_field_rack(w.RackHeader, w.RackArrays);
        w.Draw_prof_ax(w.State.ShownItem);
    } else {
        w.BeamHeader.CaseCount = 3;
        // A model's loads and supports lie on its member: the file keeps the
        // length they were entered on (0, before any length, stood here
        // under the loads of the typed source's model, which no frame hands
        // over and the reader now refuses as places beyond the member).
        w.BeamHeader.Length = 6;
        w.BeamHeader.SupportCount = 2;
        w.BeamHeader.CombinationCount = 2;
        w.BeamHeader.BracingStepXY = 3;
        project::LoadModelArrays sample;
        project_samples::FillModel(sample, true, 3, 2, 2, 0.5);
        project::CopyModelArrays(sample.Refs(), w.BeamArrays);
        // The beam model of the source lives in its frame, which the file
        // takes it from: the frame gets it as Open gives it, and the redraw
        // that follows every model command.
        if (source == 1) {
            w.Fill_field_balka(w.BeamHeader, w.BeamArrays);
            w.Draw_prof_ax(w.State.ShownItem);
        }
    }
    if (optional) {
        // As a check run and the weld dialog leave them: the section the
        // frames show, with its frame type (a composed beam's pick in its
        // frame has set them).
        if (kind != 4) {
            w.State.ShownSection = kind == 2 ? w.WeldedSection : *w.FrameLink.Section;
            w.State.ShownSectionKind = w.FrameLink.SectionType > 0 ? w.FrameLink.SectionType : 1;
        }
        w.WeldParam.set = 1;
        w.WeldParam.Rwf = 215;
        w.ProfData->WeldParamsSet = 1;
        w.ProfData->Rwf = 215;
    }
    const QString first = Path("first.pwkS"), second = Path("second.pwkS");
    SaveTo(w, first);
    EXPECT_EQ(source == 2 ? w.RackHeader.CaseCount : w.BeamHeader.CaseCount, 3);

    Window fresh;
    fresh.FormShow();
    dialogs.ExpectOpen(first);
    fresh.NOpenClick();
    EXPECT_EQ(fresh.windowTitle(), "Ворник, v4.1.2 - [first.pwkS]");
    dialogs.ExpectSave(second);
    fresh.NSaveAsClick();
    const Bytes a = FileBytes(first), b = FileBytes(second);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "files differ";
    EXPECT_EQ(a.size(), b.size());
}

INSTANTIATE_TEST_SUITE_P(KindsSourcesRecords, ProjectRoundTrip,
                         testing::Combine(testing::Range(0, 5), testing::Range(0, 3), testing::Bool()));

// A composed beam comes back as it was saved: the tee of its series and row
// in the second frame, the plate and the properties of the composed section.
// The tee of 30Б2 (b = 150 mm) with a plate 350 x 12 below it asks nothing.
TEST_F(ProjectFileTest, ComposedBeamComesBackWithItsFrameAndGrid) {
    w.Edit_thick_comp->SetText("12");
    w.Edit_width_comp->SetText("350");
    w.Edit_kf_comp->SetText("6");
    w.RadioButton_ComposedBeam->SetChecked(true);
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame2;
    f.RadioGroup_Tavr_GOST->SetItemIndex(0);
    f.ComboBox_Tavr->SetItemIndex(17);
    w.SectSelectCom_ParamFrame2ComboBox_TavrChange();
    w.BitBtn_CompApply->Click();
    EnterMember(w);
    ASSERT_EQ(w.CurrentSection.b1, 150);
    QStringList grid;
    for (int row = 0; row < 4; ++row) grid << w.StringGrid_Comp->Cell(1, row);
    ASSERT_FALSE(grid.contains(QString()));
    SaveTo(w, Path("composed.pwkS"));

    Window fresh;
    fresh.FormShow();
    dialogs.ExpectOpen(Path("composed.pwkS"));
    fresh.NOpenClick();
    boxes.VerifyAllShown();
    const TSectSelectCom_ParamFrame& g = *fresh.SectSelectCom_ParamFrame2;
    EXPECT_EQ(fresh.ProfData->SectionKind, 4);
    EXPECT_EQ(fresh.ProfData->ComposedKind, 0);
    EXPECT_EQ(fresh.ProfData->Series, 35);
    EXPECT_TRUE(fresh.TabSheet_sect_comp->TabVisible());
    EXPECT_TRUE(g.TabSheet_TavrStandart->TabVisible());
    EXPECT_EQ(g.RadioGroup_Tavr_GOST->ItemIndex(), 0);
    EXPECT_EQ(g.ComboBox_Tavr->ItemIndex(), 17);
    EXPECT_EQ(g.ComboBox_Tavr->Text(), f.ComboBox_Tavr->Text());
    EXPECT_EQ(fresh.Edit_thick_comp->Text(), "12");
    EXPECT_EQ(fresh.Edit_width_comp->Text(), "350");
    EXPECT_EQ(fresh.Edit_kf_comp->Text(), "6");
    QStringList freshGrid;
    for (int row = 0; row < 4; ++row) freshGrid << fresh.StringGrid_Comp->Cell(1, row);
    EXPECT_EQ(freshGrid, grid);
    EXPECT_EQ(fresh.State.PlateWidthPrompts, 1) << "Open leaves the questions on";
}

// A project names its section by series and row. Files written while the
// Б series still held 20Б0 (row 9) name every later row one place further:
// 30Б2 is row 17 now, 18 in such a file. Open finds the section by its
// dimensions (h 300, b 150, tw 6.5, tf 9: hw = 282); 20Б0 (198 x 99 x 4.5
// x 7) is no section of the catalogue: Open names it and shows no section.
TEST_F(ProjectFileTest, AStoredRowOfAnEarlierCatalogueOpensAsTheSameSection) {
    struct Case {
        const char* what;
        int storedIndex;
        double h, b, tw, tf;
        const char* box;  // nullptr: none
        int shownKind, index;
        const char* shown;
    };
    const Case cases[] = {
        {"30Б2 at its earlier row", 18, 300, 150, 6.5, 9, nullptr, 1, 17, "30Б2"},
        {"20Б0", 9, 198, 99, 4.5, 7,
         "Сечение 20Б0 из проекта не найдено в сортаменте. Выберите сечение заново.", 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window saved;
        saved.FormShow();
        EnterMember(saved);
        sectiondata::SectionRecord& s = saved.State.ShownSection;
        s = {};
        s.kind = sectiondata::kKindISection;
        s.group = sectiondata::kSeriesB;
        s.index = c.storedIndex;
        s.tw = c.tw;
        s.hw = c.h - 2 * c.tf;
        s.b1 = s.b2 = c.b;
        s.t1 = s.t2 = c.tf;
        s.filled = 1;
        saved.State.ShownSectionKind = 1;
        // The lists name no section: the save stores the record above, as
        // an earlier build wrote it (a picked section would be stored in
        // its place).
        saved.SectSelectCom_ParamFrame1->ComboBox_profil->SetItemIndex(-1);
        const QString path = Path(QString("stored_%1.pwkS").arg(c.storedIndex));
        SaveTo(saved, path);

        Window fresh;
        fresh.FormShow();
        dialogs.ExpectOpen(path);
        if (c.box != nullptr) boxes.Expect(c.box, "", platform::kMbOk | platform::kMbIconWarning);
        fresh.NOpenClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(fresh.State.ShownSectionKind, c.shownKind);
        if (c.shown != nullptr) {
            EXPECT_EQ(fresh.State.ShownSection.index, c.index);
            EXPECT_EQ(fresh.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), c.shown);
        } else {
            EXPECT_FALSE(fresh.State.ShownSection.IsFilled());
            // No check runs on another section until the user picks one.
            EXPECT_EQ(fresh.SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex(), -1);
            // A steel, so that the check gets as far as the section.
            fresh.Materials.Current().SetGradeKeyBytes("C255");
            fresh.ProfData->ProfileMaterial.SetGradeKeyBytes("C255");
            boxes.Expect("Расчет не выполняется, т.к. не выбрано сечение.", "", kErrorBox);
            fresh.BitBtnCheckClick();
            boxes.VerifyAllShown();
            EXPECT_EQ(fresh.State.ReportAllowed, 0);
            EXPECT_FALSE(fresh.TabSheet_KI->TabVisible());
        }
    }
}

// --- Open and Save ----------------------------------------------------------------------

// Save of a new project asks for the file; the title, path, name, flag and
// log follow; a second Save writes the same file without a dialog.
TEST_F(ProjectFileTest, SaveNamesTheProjectAfterItsFile) {
    EnterMember(w);
    const QString path = Path("Балка.v2.pwkS");
    dialogs.ExpectSave(path);
    ASSERT_TRUE(w.NSaveClick());
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].filter, "Данные подбора сечений стального проката  (*.pwkS)");
    EXPECT_EQ(dialogs.Shown()[0].defaultSuffix, "pwkS");
    EXPECT_TRUE(dialogs.Shown()[0].overwritePrompt);
    EXPECT_EQ(w.windowTitle(), "Ворник, v4.1.2 - [Балка.v2.pwkS]");
    EXPECT_EQ(w.State.ModelName, "Балка.v2");
    EXPECT_EQ(w.State.ProjectPath, path.toStdString());
    EXPECT_EQ(w.State.ProjectModified, 0);
    EXPECT_EQ(Lines(w.RichEditOut).last(), "Проект сохранен в архиве " + path);

    w.State.ProjectModified = 1;
    ASSERT_TRUE(w.NSaveClick());  // no dialog
    EXPECT_EQ(w.State.ProjectModified, 0);
    // The section picked is stored, though no check has run: its 88 bytes
    // follow the block (598 908 bytes without them).
    EXPECT_EQ(FileBytes(path).size(), 598996u);
    EXPECT_FALSE(w.NUndo->isEnabled());
    EXPECT_FALSE(w.ToolButtonRedo->isEnabled());
}

// Save As with the dialog cancelled: the name stays "Untitled", path and
// title as they were, and the next Save asks again.
TEST_F(ProjectFileTest, CancelledSaveAsKeepsUntitled) {
    EnterMember(w);
    const QString path = Path("a.pwkS");
    SaveTo(w, path);
    const QString title = w.windowTitle();
    dialogs.ExpectSave(std::nullopt);
    w.NSaveAsClick();
    EXPECT_EQ(w.State.ModelName, "Untitled");
    EXPECT_EQ(w.State.ProjectPath, path.toStdString());
    EXPECT_EQ(w.windowTitle(), title);
    dialogs.ExpectSave(Path("b.pwkS"));
    EXPECT_TRUE(w.NSaveClick());
    EXPECT_EQ(w.windowTitle(), "Ворник, v4.1.2 - [b.pwkS]");
}

// A model named "0" asks for a file, and the file chosen names it.
TEST_F(ProjectFileTest, ModelNamedZeroAsksAndIsRenamed) {
    EnterMember(w);
    w.State.ModelName = "0";
    dialogs.ExpectSave(Path("named.pwkS"));
    ASSERT_TRUE(w.NSaveClick());
    EXPECT_EQ(w.State.ModelName, "named");
}

// The model name: the file name after the last '/', cut at its last dot,
// the whole path however long; only while the name is "Untitled".
TEST_F(ProjectFileTest, ModelNameOfAPath) {
    const QString longFolder = "/" + QString(300, 'd');
    const struct {
        QString path, name;
    } cases[] = {{"/home/u/x.y.pwkS", "x.y"},
                 {"/home/u/plain", "plain"},
                 {"/home/u.v/plain", "plain"},
                 {"relative.pwkS", "relative"},
                 {"C:\\old\\name.pwkS", "C:\\old\\name"},
                 {longFolder + "/far.pwkS", "far"}};
    for (const auto& c : cases) EXPECT_EQ(Window::ModelNameOf(c.path), c.name) << c.path.toStdString();
    w.State.ModelName = "kept";
    w.ModelName("/x/other.pwkS");
    EXPECT_EQ(w.State.ModelName, "kept");
}

// Pending table edits are committed before the project is written.
TEST_F(ProjectFileTest, SaveCommitsPendingRows) {
    EnterMember(w);
    w.BitBtn_Add_RSUClick();
    w.StringGrid_RSU->SetCell(1, 2, "-250");
    for (int c = 2; c <= 6; ++c) w.StringGrid_RSU->SetCell(c, 2, "0");
    ASSERT_EQ(w.State.RsuApplied, 0);
    const QString path = Path("rows.pwkS");
    SaveTo(w, path);
    project::ProjectImage read;
    ASSERT_EQ(project_samples::ReadBytes(FileBytes(path), read), project_samples::ReadOutcome::Read);
    EXPECT_EQ(read.data->RsuCount[0], 2);
    EXPECT_EQ(read.data->Rsu[0][1][0], -250);
}

// A value still open in a cell's editor is the value saved: N = -250 kN
// typed over -100, then L = 7.5 m over 6 (stored in mm).
TEST_F(ProjectFileTest, SaveTakesTheValueOpenInTheEditor) {
    EnterMember(w);
    const QString path = Path("editor.pwkS");
    SaveTo(w, path);
    project::ProjectImage read;

    run_test::TypeIntoCell(*w.StringGrid_RSU, 1, 1, "-250");
    ASSERT_TRUE(w.NSaveClick());
    ASSERT_EQ(project_samples::ReadBytes(FileBytes(path), read), project_samples::ReadOutcome::Read);
    EXPECT_EQ(read.data->Rsu[0][0][0], -250);

    run_test::TypeIntoCell(*w.StringGrid_Length, 1, 1, "7.5");
    ASSERT_TRUE(w.NSaveClick());
    ASSERT_EQ(project_samples::ReadBytes(FileBytes(path), read), project_samples::ReadOutcome::Read);
    EXPECT_EQ(read.data->L[0], 7500);
    EXPECT_EQ(read.data->Rsu[0][0][0], -250);
}

// A cell whose commit is refused ends Save before anything is written: the
// cell's box, then "Проект не сохраняется"; the file on disk is left as it
// was and the project stays modified. A project never saved asks for no
// file. The close question and New, answered "save", go no further.
TEST_F(ProjectFileTest, RefusedCellSavesNothing) {
    constexpr int kNotSaved = platform::kMbOk | platform::kMbIconInformation;
    struct Case {
        const char* name;
        bool forceTable;
        int col;
        const char* text;
        bool committed;  // Enter pressed: the text is in the cell, the editor closed
        const char* box;
        const char* caption;
    };
    const Case cases[] = {
        {"text in a force cell, editor open", true, 1, "abc", false,
         "Строка (abc) не может быть преобразована в число",
         "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: N, кН\""},
        {"text in a force cell, committed", true, 2, "1e", true,
         "Строка (1e) не может быть преобразована в число",
         "Недопустимое числовое значение в поле \"Элемент №1, РСУ №1: My, кН*м\""},
        {"negative length, editor open", false, 1, "-3", false,
         "Заданное значение (-3) выходит за рамки допустимого диапазона (не меньше 0)",
         "Поле \"Элемент №1: Длина L, м\""},
    };
    for (const Case& c : cases)
        for (const bool saved : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (saved ? ", saved before" : ", never saved"));
            Window window;
            window.FormShow();
            EnterMember(window);
            const QString path = Path("kept.pwkS");
            Bytes before;
            if (saved) {
                SaveTo(window, path);
                before = FileBytes(path);
                ASSERT_FALSE(before.empty());
            }
            gui::StringGrid& grid = c.forceTable ? *window.StringGrid_RSU : *window.StringGrid_Length;
            run_test::TypeIntoCell(grid, c.col, 1, c.text);
            if (c.committed) grid.CommitEditor();
            const std::size_t dialogsShown = dialogs.Shown().size();

            boxes.Expect(c.box, c.caption, kErrorBox);
            boxes.Expect("Проект не сохраняется", " ", kNotSaved);
            EXPECT_FALSE(window.NSaveClick());
            boxes.VerifyAllShown();
            EXPECT_EQ(window.State.ProjectModified, 1);
            EXPECT_EQ(dialogs.Shown().size(), dialogsShown) << "no file asked for";
            EXPECT_EQ(FileBytes(path), before) << "the file on disk as it was";
            EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), saved ? 1 : 0);
            EXPECT_TRUE(grid.Cell(c.col, 1).startsWith(c.text)) << "the cell keeps what was typed";

            // Closing, answered "save": the window stays open.
            // A project without a file of its own is named as the window names it.
            boxes.Expect(window.State.ModelName == "Untitled"
                             ? std::string("Изменения в новом проекте не сохранены. Сохранить ?")
                             : "Изменения в проекте " + window.State.ModelName + " не сохранены. Сохранить ?",
                         "Сохранение проекта в архиве", platform::kMbYesNoCancel | platform::kMbIconQuestion,
                         kIdYes);
            boxes.Expect(c.box, c.caption, kErrorBox);
            boxes.Expect("Проект не сохраняется", " ", kNotSaved);
            EXPECT_FALSE(window.CheckModified());
            boxes.VerifyAllShown();

            // New, answered "save": the project stays.
            boxes.Expect(kClose, " ", kAsk, kIdYes);
            boxes.Expect(kSaveFirst, " ", kAsk, kIdYes);
            boxes.Expect(c.box, c.caption, kErrorBox);
            boxes.Expect("Проект не сохраняется", " ", kNotSaved);
            window.NNewClick();
            boxes.VerifyAllShown();
            EXPECT_EQ(window.ProfData->ElementCount, 1);
            EXPECT_EQ(FileBytes(path), before);
            fs::remove(path.toStdString());
        }
}

// «Размер пролета здания» is read as every number field before a save: a
// text that is no number ends the save with its box naming the field, and
// nothing is asked for or written (the field took any text).
TEST_F(ProjectFileTest, ABuildingSpanThatIsNoNumberSavesNothing) {
    constexpr int kNotSaved = platform::kMbOk | platform::kMbIconInformation;
    EnterMember(w);
    w.Edit_span->SetText("abc");
    const std::size_t dialogsShown = dialogs.Shown().size();
    boxes.Expect("Строка (abc) не может быть преобразована в число",
                 "Недопустимое числовое значение в поле \"Размер пролета здания*, м\"", kErrorBox);
    boxes.Expect("Проект не сохраняется", " ", kNotSaved);
    EXPECT_FALSE(w.NSaveClick());
    boxes.VerifyAllShown();
    EXPECT_EQ(dialogs.Shown().size(), dialogsShown) << "no file asked for";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);

    w.Edit_span->SetText("24");
    SaveTo(w, Path("span.pwkS"));
    EXPECT_TRUE(fs::exists(dir / "span.pwkS"));
}

// The box of a save that failed, naming its cause: the common ones in
// Russian since the system's English text stood inside the Russian sentence,
// the system's text for the rest; none when the program itself refused.
const std::string kNoFolder = "папка не найдена";                     // ENOENT, ENOTDIR
const std::string kFolderInPlace = "под этим именем на диске папка";  // EISDIR
const std::string kNoPermission = "нет прав на запись в папку";       // EACCES
std::string FailedSaveText(const QString& path, const std::string& cause) {
    return "Не удалось сохранить проект в файл " + path.toStdString() + (cause.empty() ? "" : ": " + cause) +
           ". Файл на диске не изменен.";
}

using test_support::FilesAsNobody;

// A save that cannot write leaves the file on disk as it was, keeps the
// project modified, names the file and the system's cause in its box (here
// a file grown past the size the system allows, as on a full disk: "File
// too large"), removes its temporary file and leaves title, path and name.
// The box names the cause since saves began to say why they failed.
TEST_F(ProjectFileTest, FailedSaveKeepsTheFileOnDisk) {
    EnterMember(w);
    const QString path = Path("kept.pwkS");
    SaveTo(w, path);
    const Bytes before = FileBytes(path);
    const QString title = w.windowTitle();
    w.ProfData->Strela = 0;
    w.Edit_strela->SetText("12");
    w.State.ProjectModified = 0;

    boxes.Expect(FailedSaveText(path, std::strerror(EFBIG)), " ", kErrorBox);
    {
        const FileSizeLimit limit(200000);
        EXPECT_FALSE(w.NSaveClick());
    }
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(w.State.ProjectModified, 1);
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_EQ(Lines(w.RichEditOut).last(), "Ошибка при записи проекта в архив");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file left";

    // A folder that does not exist: nothing is written anywhere.
    const QString missing = Path("missing/new.pwkS");
    boxes.Expect(FailedSaveText(missing, kNoFolder), " ", kErrorBox);
    dialogs.ExpectSave(missing);
    w.NSaveAsClick();
    EXPECT_EQ(Lines(w.RichEditOut).last(), "Ошибка при открытии архива " + missing + " на запись");
    EXPECT_EQ(w.State.ModelName, "Untitled");
    EXPECT_EQ(w.State.ProjectPath, path.toStdString());
}

// Each way a save fails names its cause and writes nothing: a name whose
// folder is a file, a folder that is missing, a name that is a folder, a
// folder without write permission (read-only for everyone; root, who runs
// the tests in CI, saves into it as the user nobody: it ran for users only
// before), a folder that takes no files.
TEST_F(ProjectFileTest, FailedSavesNameTheirCause) {
    EnterMember(w);
    WriteFile(Path("plain"), Bytes{1, 2, 3});
    fs::create_directories(dir / "folder.pwkS");
    fs::create_directories(dir / "locked");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    const struct {
        const char* what;
        QString path;
        std::string cause;
        bool asNobody;
    } cases[] = {
        {"the folder is a file", Path("plain/new.pwkS"), kNoFolder, false},
        {"the folder is missing", Path("missing/new.pwkS"), kNoFolder, false},
        {"the name is a folder", Path("folder.pwkS"), kFolderInPlace, false},
        {"a read-only folder", Path("locked/new.pwkS"), kNoPermission, true},
        // The kernel's /proc is there and takes no file: it was named as a
        // folder not found.
        {"a folder of the kernel", "/proc/vornik_" + QString::number(::getpid()) + ".pwkS",
         "в папке /proc нельзя создавать файлы", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = [this] {
            return std::distance(fs::recursive_directory_iterator(dir), fs::recursive_directory_iterator());
        };
        const auto before = entries();
        boxes.Expect(FailedSaveText(c.path, c.cause), " ", kErrorBox);
        dialogs.ExpectSave(c.path);
        {
            std::optional<FilesAsNobody> nobody;
            if (c.asNobody) {
                nobody.emplace();
                ASSERT_TRUE(nobody->Binding()) << "root could not take the rights of nobody";
            }
            w.NSaveAsClick();
        }
        boxes.VerifyAllShown();
        EXPECT_EQ(entries(), before) << "nothing is written";
        EXPECT_EQ(w.State.ProjectModified, 1);
    }
    fs::permissions(dir / "locked", fs::perms::owner_all);
}

// A temporary file that a save killed before this program started left in
// the folder is removed by the next save into it; one of a save still
// running (changed after the start), a name of another kind and a file of
// this kind in another folder stay.
TEST_F(ProjectFileTest, TheNextSaveRemovesTemporariesOfKilledSaves) {
    EnterMember(w);
    fs::create_directories(dir / "other");
    const struct {
        fs::path file;
        bool old;
        bool stays;
    } files[] = {
        {dir / ".~pwkS-a1B2c3", true, false},     {dir / ".~pwkS-Zz9yY8", true, false},
        {dir / ".~pwkS-fresh1", false, true},     {dir / ".~pwkS-toolong1", true, true},
        {dir / "notes.~pwkS-a1B2c3", true, true}, {dir / "other" / ".~pwkS-a1B2c3", true, true},
    };
    for (const auto& f : files) {
        WriteFile(QString::fromStdString(f.file.string()), Bytes{7});
        // A save killed an hour ago.
        if (f.old) fs::last_write_time(f.file, fs::last_write_time(f.file) - std::chrono::hours(1));
    }
    SaveTo(w, Path("member.pwkS"));
    for (const auto& f : files) EXPECT_EQ(fs::exists(f.file), f.stays) << f.file;
    EXPECT_TRUE(fs::exists(dir / "member.pwkS"));
}

// Open: the project as it was saved, its title, log line and flags.
TEST_F(ProjectFileTest, OpenShowsTheProjectAsSaved) {
    EnterMember(w);
    const QString path = Path("member.pwkS");
    SaveTo(w, path);
    const Bytes saved = w.ProfData->ToBytes();

    Window fresh;
    fresh.FormShow();
    dialogs.ExpectOpen(path);
    fresh.NOpenClick();
    EXPECT_EQ(fresh.ProfData->ToBytes(), saved);
    EXPECT_EQ(fresh.windowTitle(), "Ворник, v4.1.2 - [member.pwkS]");
    EXPECT_EQ(Lines(fresh.RichEditOut).last(), "Открыт проект \"member\"");
    EXPECT_EQ(fresh.State.ProjectModified, 0);
    EXPECT_EQ(fresh.State.PlateWidthPrompts, 1);
    EXPECT_EQ(fresh.WindowReady, 1);
    EXPECT_EQ(fresh.RecentList[0], path);
    EXPECT_TRUE(project::ArchiveIsOpen(fresh.CurrentArchive));
}

// A file may hold an element without an effective length (Save refuses
// one, a file written elsewhere need not): opening it names the element and
// the plane (the element table's own refusal as the window fills it), and
// opens the project all the same, the element table pending (the check
// commands commit it first and meet the same refusal; the check itself
// refuses such an element too).
TEST_F(ProjectFileTest, OpenNamesAnElementWithoutAnEffectiveLength) {
    EnterMember(w);
    // The settings as the window reads them: the writers refuse values
    // outside the window's entry ranges, as the reader does.
    ASSERT_EQ(w.Read_data(), 0);
    project::SelectProfData& d = *w.ProfData;
    d.ElementCount = 2;
    d.L[1] = 6000;
    d.lef_XZ[1] = 6000;
    d.mu_XZ[1] = 1;
    d.lef_XY[1] = 0;
    d.mu_XY[1] = 0;
    d.RsuCount[1] = 1;
    d.Rsu[1][0] = {-100, 0, 0, 0, 0};
    // Written by the stream writers: the window's Save would refuse it.
    const QString path = Path("no_length.pwkS");
    const project::ArchiveHandle archive = project::ArchiveOpen(path.toStdString(), "w");
    ASSERT_TRUE(archive);
    const project::ProjectSource source{d,
                                        w.Materials,
                                        w.WeldSettings,
                                        w.State.ShownSection,
                                        w.State.ShownSectionKind,
                                        w.State.ShownSectionOpen,
                                        w.WeldParam,
                                        w.State.WeldParamOpen,
                                        w.BeamHeader,
                                        w.BeamArrays,
                                        w.RackHeader,
                                        w.RackArrays};
    ASSERT_TRUE(project::WriteProjectStreams(archive, source));
    ASSERT_EQ(project::ArchiveClose(archive), project::kArchiveOk);

    Window fresh;
    fresh.FormShow();
    const char* const kNoLength = "Элемент №2 - значение расчетной длины lef_XY задано равным нулю";
    boxes.Expect(kNoLength, "", kErrorBox);
    fresh.OpenProject(2, path);
    boxes.VerifyAllShown();
    EXPECT_EQ(fresh.ProfData->ElementCount, 2);
    EXPECT_EQ(fresh.State.ProjectPath, path.toStdString());
    EXPECT_EQ(fresh.ProfData->mu_XY[1], 0);
    EXPECT_EQ(fresh.State.LengthsApplied, 0) << "the table stays pending: a run commits it first";
}

// The source the project was saved with comes back: typed forces stay
// typed even when the beam model has a length; a model source selects its
// model and hands it to its frame.
TEST_F(ProjectFileTest, OpenRestoresTheSourceOfTheForces) {
    for (int source : {0, 1, 2}) {
        SCOPED_TRACE(source);
        Window first;
        first.FormShow();
        EnterMember(first);
        first.ProfData->RsuSource = source;
        first.BeamHeader.Length = 6;
        // The header of a model source comes from its frame.
        first.BalkaLoadFrame1->Model.L = 6;
        first.RackLoadFrame1->Model.L = 4;
        first.RackHeader.Height = 4;
        const QString path = Path(QString("source%1.pwkS").arg(source));
        SaveTo(first, path);

        Window fresh;
        fresh.FormShow();
        int beamFilled = 0, rackFilled = 0;
        fresh.Hooks.Fill_field_balka = [&](const project::BeamModelHeader& h,
                                           const project::ModelArrayRefs&) {
            ++beamFilled;
            EXPECT_EQ(h.Length, 6);
        };
        fresh.Hooks.Fill_field_rack = [&](const project::RackModelHeader& h, const project::ModelArrayRefs&) {
            ++rackFilled;
            EXPECT_EQ(h.Height, 4);
        };
        fresh.OpenProject(2, path);
        EXPECT_EQ(fresh.RadioGroup_Loads->ItemIndex(), source);
        EXPECT_EQ(fresh.ProfData->RsuSource, source);
        EXPECT_EQ(beamFilled, source == 1 ? 1 : 0);
        EXPECT_EQ(rackFilled, source == 2 ? 1 : 0);
    }
}

// --- Refused files ----------------------------------------------------------------------

// Every damaged file gives the box and changes nothing: data, title, path,
// name, flag and recent list stay, and the blue lines say which stream
// failed.
TEST_F(ProjectFileTest, DamagedFilesChangeNothing) {
    ModifiedProjectSavedAs(Path("good.pwkS"));
    w.State.ProjectModified = 0;
    const QString bad = Path("bad.pwkS");
    const std::string badText = bad.toStdString();
    for (const damaged_files::Damage& d : damaged_files::Damages()) {
        SCOPED_TRACE(d.what);
        WriteFile(bad, d.file());
        const Snapshot before = Take(w);
        const qsizetype lines = Lines(w.RichEditOut).size();
        boxes.Expect(kClose, " ", kAsk, kIdYes);
        if (d.refusal != nullptr)
            boxes.Expect(std::string(d.refusal) + ". Проект не открыт.", " ", kErrorBox);
        else
            boxes.Expect("Файл " + badText + " поврежден или не является файлом проекта.", " ", kErrorBox);
        w.OpenProject(2, bad);
        boxes.VerifyAllShown();
        EXPECT_TRUE(Take(w) == before);
        EXPECT_EQ(w.WindowReady, 1);
        const QStringList added = Lines(w.RichEditOut).mid(lines);
        if (d.line == nullptr)
            EXPECT_TRUE(added.isEmpty());
        else
            EXPECT_EQ(added, QStringList({d.line, "Ошибка при чтении данных из архива"}));
    }
}

// A file holding a value the window refuses at entry is refused with the
// field and the range the window states for it (lengths in m), and the
// project open stays as it was: nothing reaches a check or a picture.
TEST_F(ProjectFileTest, ValuesOutsideTheEntryRangesRefuseTheFile) {
    ModifiedProjectSavedAs(Path("good.pwkS"));
    w.State.ProjectModified = 0;
    const Bytes good = FileBytes(Path("good.pwkS"));
    const struct {
        std::size_t offset;  // in the block
        double value;
        const char* field;
        const char* shown;
        const char* range;
    } cases[] = {
        {494552, 1.5, "Коэффициент надежности по ответственности  γn", "1.5", "0.80 : 1.30"},
        {416, 1e308, "Элемент №1: Длина L, м", "1E305", "0.01 : 1000.00"},
        {494432, 4.6e79, "Коэфф. предельной гибкости при растяжении", "4.6E79", "150.00 : 400.00"},
        {2816, 1e9, "Элемент №1: μ_XZ", "1000000000", "0.00 : 1000.00"},
        {4416 + 8, 1e100, "Элемент №1, РСУ №1: My, кН*м", "1E100", "-1000000.00 : 1000000.00"},
    };
    const QString bad = Path("bad.pwkS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Bytes bytes = good;
        damaged_files::Put<double>(bytes, damaged_files::kProf + c.offset, c.value);
        WriteFile(bad, bytes);
        const Snapshot before = Take(w);
        boxes.Expect(kClose, " ", kAsk, kIdYes);
        boxes.Expect(std::string("Значение поля \"") + c.field + "\" в проекте (" + c.shown +
                         ") выходит за рамки допустимого диапазона (" + c.range + "). Проект не открыт.",
                     " ", kErrorBox);
        w.OpenProject(2, bad);
        boxes.VerifyAllShown();
        EXPECT_TRUE(Take(w) == before);
    }
    // A number of the model the file carries: the beam's length of 1e-5 m
    // (its load picture was drawn for seconds before anything refused it).
    Bytes bytes = good;
    const auto model =
        static_cast<std::size_t>(damaged_files::At<std::int32_t>(good, damaged_files::Entry(1) + 32));
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(good.data() + damaged_files::Entry(1))), "DATABEAM");
    damaged_files::Put<double>(bytes, model + 8, 1e-5);
    WriteFile(bad, bytes);
    const Snapshot before = Take(w);
    boxes.Expect(kClose, " ", kAsk, kIdYes);
    boxes.Expect(
        "Значение поля \"Длина балки, м\" в проекте (1E-5) выходит за рамки допустимого диапазона "
        "(0.10 : 100.00). Проект не открыт.",
        " ", kErrorBox);
    w.OpenProject(2, bad);
    boxes.VerifyAllShown();
    EXPECT_TRUE(Take(w) == before);
}

// A missing file, a folder named like a project and a file that cannot be
// read each say which they are, and change nothing.
TEST_F(ProjectFileTest, UnopenablePathsSayWhyAndChangeNothing) {
    ModifiedProjectSavedAs(Path("good.pwkS"));
    w.State.ProjectModified = 0;
    const QString missing = Path("nowhere.pwkS");
    const QString folder = Path("folder.pwkS");
    fs::create_directory(folder.toStdString());
    const QString locked = Path("locked.pwkS");
    WriteFile(locked, FileBytes(Path("good.pwkS")));
    fs::permissions(locked.toStdString(), fs::perms::none);
    // Where permissions do not bind (root), the locked file opens: left out.
    std::FILE* probe = std::fopen(locked.toStdString().c_str(), "rb");
    const bool lockBinds = probe == nullptr;
    if (probe != nullptr) std::fclose(probe);
    const struct {
        QString path;
        std::string box;
    } cases[] = {
        {missing, "Попытка открыть несуществующий файл: " + missing.toStdString()},
        {folder, folder.toStdString() + " не является файлом (это папка): проект не открыт"},
        {locked, "Нет прав на чтение файла " + locked.toStdString() + ": проект не открыт"},
    };
    for (const auto& c : cases) {
        if (c.path == locked && !lockBinds) continue;
        SCOPED_TRACE(c.box);
        const Snapshot before = Take(w);
        boxes.Expect(kClose, " ", kAsk, kIdYes);
        boxes.Expect(c.box, " ", kErrorBox);
        w.OpenProject(2, c.path);
        boxes.VerifyAllShown();
        EXPECT_TRUE(Take(w) == before);
    }
    EXPECT_FALSE(fs::exists(missing.toStdString()));
    fs::permissions(locked.toStdString(), fs::perms::owner_all);
}

// A project whose model stream is missing, or was never finished (its end
// offset 0), opens with the model as New leaves it and says so.
TEST_F(ProjectFileTest, AMissingModelIsNamedOnOpen) {
    ModifiedProjectSavedAs(Path("good.pwkS"));
    w.State.ProjectModified = 0;
    const Bytes good = FileBytes(Path("good.pwkS"));
    ASSERT_GT(good.size(), damaged_files::Entry(1) + 6);
    Bytes renamed = good;
    const std::string other = "OTHER";
    std::copy(other.c_str(), other.c_str() + other.size() + 1, renamed.begin() + damaged_files::Entry(1));
    Bytes unfinished = good;
    damaged_files::Put<std::int32_t>(unfinished, damaged_files::Entry(1) + 36, 0);
    for (const Bytes& bytes : {renamed, unfinished}) {
        const QString path = Path("no_model.pwkS");
        WriteFile(path, bytes);
        boxes.Expect(kClose, " ", kAsk, kIdYes);
        boxes.Expect(
            "В файле " + path.toStdString() +
                " нет данных расчетной модели балки или они записаны не полностью: модель не загружена",
            " ", platform::kMbOk | platform::kMbIconWarning);
        w.OpenProject(2, path);
        boxes.VerifyAllShown();
        EXPECT_EQ(w.State.ProjectPath, path.toStdString());
    }
}

// A value that the reader would refuse makes the save fail with its box,
// which says why (it named no cause before): a model value that is no
// number, and values no state of the window writes, as a fault elsewhere
// would leave them -- a choice outside its list and an entry beyond its
// range, named with the field, the value and the list or range as «Открыть»
// names them. The file on disk stays as it was.
TEST_F(ProjectFileTest, ANumberTheReaderRefusesIsNotSaved) {
    EnterMember(w);
    const QString path = Path("kept.pwkS");
    SaveTo(w, path);
    const Bytes before = FileBytes(path);
    const struct {
        const char* what;
        void (*set)(project::SelectProfData&);
        std::string cause;
    } cases[] = {
        {"a model deflection that is no number",
         [](project::SelectProfData& d) { d.ModelDeflection = std::numeric_limits<double>::quiet_NaN(); },
         "В проекте есть значения, которые файл проекта не принимает (не конечные числа или коды вне "
         "допустимых)"},
        // The weld dialog offers two kinds of welding.
        {"a weld kind 2", [](project::SelectProfData& d) { d.WeldKind = 2; },
         "Значение поля \"Вид сварки\" в проекте (2) не входит в список допустимых значений (0, 1)"},
        // The weld dialog takes Rwf of 180 to 340 MPa (СП 16.13330.2017, table Г.2).
        {"Rwf 500 MPa", [](project::SelectProfData& d) { d.Rwf = 500; },
         "Значение поля \"Rwf, табл. Г.2. СП 16.13330.2017\" в проекте (500) выходит за рамки допустимого "
         "диапазона (180.00 : 340.00)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto kept = std::make_unique<project::SelectProfData>(*w.ProfData);
        c.set(*w.ProfData);
        boxes.Expect("Не удалось сохранить проект в файл " + path.toStdString() + ". " + c.cause +
                         ". Файл на диске не изменен.",
                     " ", kErrorBox);
        EXPECT_FALSE(w.NSaveClick());
        boxes.VerifyAllShown();
        EXPECT_EQ(FileBytes(path), before);
        EXPECT_EQ(w.State.ProjectModified, 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
            << "no temporary file left";
        *w.ProfData = *kept;
    }
}

// --- New and Open with the save they ask for ----------------------------------------------

// New and Open (dialog, command line, recent list) on a modified project
// with elements ask both questions; answered Yes, they go on only when the
// save succeeds. A cancelled or failing save leaves everything as it was.
TEST_F(ProjectFileTest, NewAndOpenFollowTheOutcomeOfTheirSave) {
    enum class Save { Done, Cancelled, FailingFile, MissingFolder };
    enum class Command { New, OpenDialog, OpenCommandLine, OpenRecent };
    const QString other = Path("other.pwkS");
    {
        Window source;
        source.FormShow();
        EnterMember(source);
        SaveTo(source, other);
    }
    const std::string keptLine = startup::RawCommandLine;
    for (Command command : {Command::New, Command::OpenDialog, Command::OpenCommandLine, Command::OpenRecent})
        for (Save save : {Save::Done, Save::Cancelled, Save::FailingFile, Save::MissingFolder}) {
            SCOPED_TRACE(testing::Message() << "command " << int(command) << " save " << int(save));
            Window window;
            window.FormShow();
            EnterMember(window);
            ASSERT_EQ(window.State.ProjectModified, 1);
            ASSERT_EQ(window.Read_data(), 0);  // as Save reads it before it writes
            const Snapshot before = Take(window);

            boxes.Expect(kClose, " ", kAsk, kIdYes);
            boxes.Expect(kSaveFirst, " ", kAsk, kIdYes);
            const QString target = save == Save::MissingFolder ? Path("missing/x.pwkS")
                                   : save == Save::FailingFile ? QString::fromStdString(dir.string())
                                                               : Path("saved.pwkS");
            dialogs.ExpectSave(save == Save::Cancelled ? std::nullopt : std::optional<QString>(target));
            const bool fails = save == Save::FailingFile || save == Save::MissingFolder;
            if (fails)
                boxes.Expect(FailedSaveText(target, save == Save::FailingFile ? kFolderInPlace : kNoFolder),
                             " ", kErrorBox);
            const bool goesOn = save == Save::Done;
            if (goesOn && command == Command::OpenDialog) dialogs.ExpectOpen(other);
            startup::RawCommandLine = "\"" + other.toStdString() + "\"";
            switch (command) {
                case Command::New:
                    window.NNewClick();
                    break;
                case Command::OpenDialog:
                    window.NOpenClick();
                    break;
                case Command::OpenCommandLine:
                    window.OpenProject(1);
                    break;
                case Command::OpenRecent:
                    window.OpenProject(2, other);
                    break;
            }
            startup::RawCommandLine = keptLine;
            boxes.VerifyAllShown();
            EXPECT_EQ(window.WindowReady, 1);
            if (!goesOn) {
                Snapshot after = Take(window);
                EXPECT_TRUE(after == before);
                continue;
            }
            if (command == Command::New) {
                EXPECT_EQ(window.ProfData->ElementCount, 0);
                EXPECT_EQ(window.windowTitle(), "Ворник, v4.1.2 - [Новый проект]");
                EXPECT_EQ(window.State.ModelName, "Untitled");
                EXPECT_EQ(window.State.ProjectPath, Path("saved.pwkS").toStdString()) << "New keeps the path";
            } else {
                EXPECT_EQ(window.windowTitle(), "Ворник, v4.1.2 - [other.pwkS]");
                EXPECT_EQ(window.State.ProjectPath, other.toStdString());
                EXPECT_EQ(window.State.ProjectModified, 0);
            }
            EXPECT_FALSE(FileBytes(Path("saved.pwkS")).empty());
        }
}

// Open with its dialog cancelled changes nothing; the dialog offers the
// project files with their suffix.
TEST_F(ProjectFileTest, CancelledOpenChangesNothing) {
    ModifiedProjectSavedAs(Path("first.pwkS"));
    const Snapshot before = Take(w);
    boxes.Expect(kClose, " ", kAsk, kIdYes);
    boxes.Expect(kSaveFirst, " ", kAsk, kIdNo);
    dialogs.ExpectOpen(std::nullopt);
    w.NOpenClick();
    boxes.VerifyAllShown();
    EXPECT_TRUE(Take(w) == before);
    EXPECT_EQ(w.WindowReady, 1);
    ASSERT_FALSE(dialogs.Shown().empty());
    EXPECT_EQ(dialogs.Shown().back().filter, "Данные подбора сечений стального проката  (*.pwkS)");
    EXPECT_EQ(dialogs.Shown().back().defaultSuffix, "pwkS");
}

// New on a project without elements asks nothing; "No" to closing keeps
// everything, also when the command comes from a recent item.
TEST_F(ProjectFileTest, NoToClosingKeepsTheProject) {
    w.NNewClick();  // no elements: no question
    ModifiedProjectSavedAs(Path("first.pwkS"));
    w.RecentList[0] = Path("other.pwkS");
    const Snapshot before = Take(w);
    boxes.Expect(kClose, " ", kAsk, kIdNo);
    w.NNewClick();
    boxes.Expect(kClose, " ", kAsk, kIdNo);
    w.NFileClick();
    w.NMRU1->Click();
    EXPECT_TRUE(Take(w) == before);
}

// What is entered before any element exists is the user's work too: a
// model's length, a model's load, a typed field. New and Open ask before
// they drop it ("No" keeps it; they dropped it without a question before),
// and go on after "Yes" and "No" to saving. An untouched window asks nothing.
TEST_F(ProjectFileTest, NewAndOpenAskBeforeDroppingEntriesWithoutElements) {
    struct Edit {
        const char* what;
        std::function<void(Window&)> make;
        std::function<bool(Window&)> kept;
    };
    const Edit edits[] = {
        {"a model length", [](Window& x) { x.BalkaLoadFrame1->Model.L = 6; },
         [](Window& x) { return x.BalkaLoadFrame1->Model.L == 6; }},
        {"a model load",
         [](Window& x) {
             loads::LoadModel& m = x.BalkaLoadFrame1->Model;
             m.L = 6;
             m.Working.Regions = {{0, 6, 0, 0}};
             m.Working.QLoads = {{0, 6, 10, 10}};
             m.Working.PlaceCodes = {-1};
             m.Working.Distances = {0};
             ASSERT_EQ(m.Put_beam_data({1, false, "1.2", "1"}), 0);
         },
         [](Window& x) { return x.BalkaLoadFrame1->Model.CaseCount == 1; }},
        {"a typed field",
         [](Window& x) {
             x.Edit_Krn->setFocus();
             x.Edit_Krn->end(false);
             QTest::keyClicks(x.Edit_Krn, "5");
         },
         // New keeps the field's text: the project's mark tells the edit.
         [](Window& x) { return x.State.ProjectModified == 1; }},
    };
    const QString other = Path("other.pwkS");
    {
        Window source;
        source.FormShow();
        EnterMember(source);
        SaveTo(source, other);
    }
    for (const Edit& e : edits)
        for (const bool open : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.what << (open ? ", Open" : ", New"));
            Window window;
            window.FormShow();
            window.NNewClick();  // untouched: no question
            boxes.VerifyAllShown();
            e.make(window);
            ASSERT_EQ(window.ProfData->ElementCount, 0);

            boxes.Expect(kClose, " ", kAsk, kIdNo);
            open ? window.NOpenClick() : window.NNewClick();
            boxes.VerifyAllShown();
            EXPECT_TRUE(e.kept(window)) << "No keeps the entry";

            boxes.Expect(kClose, " ", kAsk, kIdYes);
            boxes.Expect(kSaveFirst, " ", kAsk, kIdNo);
            if (open) dialogs.ExpectOpen(other);
            open ? window.NOpenClick() : window.NNewClick();
            boxes.VerifyAllShown();
            EXPECT_FALSE(e.kept(window));
            EXPECT_EQ(window.ProfData->ElementCount, open ? 1 : 0);
        }
}

// A project keeps the section picked in the lists, checked or not: 35Б1 picked
// and saved before any check opens as 35Б1 (row 0 of the series, 10Б1, before),
// and the check takes it. A file that names no section (written before the
// section was kept on every save, or with none picked) opens with none chosen:
// the check refuses with its cause rather than check a section the user did
// not choose.
TEST_F(ProjectFileTest, ASectionPickedWithoutACheckIsKept) {
    EnterMember(w);
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("35Б1");
    const int row = w.SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex();
    ASSERT_EQ(w.State.ShownSectionKind, 0) << "no check has run";
    const QString picked = Path("picked.pwkS");
    SaveTo(w, picked);
    // The same project with no section picked.
    w.SectSelectCom_ParamFrame1->ComboBox_profil->SetItemIndex(-1);
    const QString none = Path("none.pwkS");
    dialogs.ExpectSave(none);
    w.NSaveAsClick();

    {
        Window fresh;
        fresh.FormShow();
        dialogs.ExpectOpen(picked);
        fresh.NOpenClick();
        boxes.VerifyAllShown();
        EXPECT_EQ(fresh.State.ShownSectionKind, 1);
        EXPECT_EQ(fresh.State.ShownSection.index, row);
        EXPECT_EQ(fresh.SectSelectCom_ParamFrame1->ComboBox_profil->Text(), "35Б1");
        EXPECT_EQ(fresh.State.ShownItem, row);
        boxes.AllowAny();
        fresh.BitBtnCheckClick();
        EXPECT_EQ(fresh.State.ReportAllowed, 1);
        EXPECT_EQ(fresh.State.ShownSection.index, row) << "the check took the section kept";
    }
    boxes.VerifyAllShown();
    Window fresh;
    fresh.FormShow();
    dialogs.ExpectOpen(none);
    fresh.NOpenClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(fresh.State.ShownSectionKind, 0);
    EXPECT_EQ(fresh.SectSelectCom_ParamFrame1->ComboBox_profil->ItemIndex(), -1);
    boxes.Expect("Расчет не выполняется, т.к. не выбрано сечение.", "", kErrorBox);
    fresh.BitBtnCheckClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(fresh.State.ReportAllowed, 0);
}

// A tube picked without a check is kept too: its size and wall come back,
// and the check takes them.
TEST_F(ProjectFileTest, ATubePickedWithoutACheckIsKept) {
    EnterMember(w);
    w.RadioButton_Tube->SetChecked(true);
    w.ComboBox_Tube->SetItemIndex(0);  // square
    w.ComboBox_TubeChange();
    ASSERT_EQ(w.ProfData->SectionKind, project::kSectionTube);
    ChooseSteel(0, "С345");
    TSectSelectCom_ParamFrame& f = *w.SectSelectCom_ParamFrame1;
    f.ComboBox_h_b_square->SetItemIndex(3);
    f.ComboBox_h_b_squareChange();
    f.ComboBox_t_square->SetItemIndex(1);
    f.ComboBox_t_squareChange();
    const QString size = f.ComboBox_h_b_square->Text(), wall = f.ComboBox_t_square->Text();
    ASSERT_EQ(w.State.ShownSectionKind, 0) << "no check has run";
    const QString path = Path("tube.pwkS");
    SaveTo(w, path);

    Window fresh;
    fresh.FormShow();
    dialogs.ExpectOpen(path);
    fresh.NOpenClick();
    boxes.VerifyAllShown();
    EXPECT_EQ(fresh.State.ShownSectionKind, TSectSelectCom_ParamFrame::kTypeSquareTube);
    const TSectSelectCom_ParamFrame& g = *fresh.SectSelectCom_ParamFrame1;
    EXPECT_EQ(g.ComboBox_h_b_square->Text(), size);
    EXPECT_EQ(g.ComboBox_t_square->Text(), wall);
    boxes.AllowAny();
    fresh.BitBtnCheckClick();
    EXPECT_EQ(fresh.State.ReportAllowed, 1);
    EXPECT_EQ(fresh.State.ShownSection.group, 3);
    EXPECT_EQ(fresh.State.ShownSection.index, 1);
}

// --- Recent list --------------------------------------------------------------------------

// The path opened goes to the top unless it is first already; a path
// further down comes again at the top, and the sixth drops out.
TEST_F(ProjectFileTest, RecentListTakesOpenedPaths) {
    const QString a = Path("a.pwkS"), b = Path("b.pwkS");
    {
        Window source;
        source.FormShow();
        EnterMember(source);
        SaveTo(source, a);
        fs::copy_file(a.toStdString(), b.toStdString());
    }
    const struct {
        const char* what;
        std::array<QString, 5> before;
        QString opened;
        std::array<QString, 5> after;
    } cases[] = {
        {"first already", {a, "/p2", "/p3", "", ""}, a, {a, "/p2", "/p3", "", ""}},
        {"new path", {"/p1", "/p2", "", "", ""}, a, {a, "/p1", "/p2", "", ""}},
        {"further down", {"/p1", a, "/p3", "/p4", "/p5"}, a, {a, "/p1", a, "/p3", "/p4"}},
        {"full list", {"/p1", "/p2", "/p3", "/p4", "/p5"}, b, {b, "/p1", "/p2", "/p3", "/p4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        w.RecentList = c.before;
        if (w.ProfData->ElementCount > 0) boxes.Expect(kClose, " ", kAsk, kIdYes);
        w.OpenProject(2, c.opened);
        EXPECT_EQ(w.RecentList, c.after);
    }
}

// Opening the File menu shows the recent items that hold a path, with the
// digit as accelerator and an '&' doubled; an item opens its own entry.
TEST_F(ProjectFileTest, RecentItemsShowAndOpenTheirPaths) {
    const QString path = Path("R&D.pwkS");
    {
        Window source;
        source.FormShow();
        EnterMember(source);
        SaveTo(source, path);
    }
    w.RecentList = {"/one.pwkS", "", path, "", ""};
    w.NFile->aboutToShow();
    EXPECT_TRUE(w.NMRUSeparator->isVisible());
    EXPECT_TRUE(w.NMRU1->isVisible());
    EXPECT_FALSE(w.NMRU2->isVisible());
    EXPECT_TRUE(w.NMRU3->isVisible());
    EXPECT_EQ(w.NMRU1->text(), "&1 /one.pwkS");
    EXPECT_EQ(w.NMRU3->text(), "&3 " + QString(path).replace("&", "&&"));

    w.NMRU3->Click();
    EXPECT_EQ(w.State.ProjectPath, path.toStdString());
    EXPECT_EQ(w.RecentList[0], path);
    // Items once shown stay shown.
    w.RecentList = {"", "", "", "", ""};
    w.NFileClick();
    EXPECT_TRUE(w.NMRU3->isVisible());
}

}  // namespace

namespace {

// A model chosen as the source and never built: the beam model has no length,
// the rack no height.
class UnbuiltModelSource : public ProjectFileTest, public testing::WithParamInterface<int> {};

// Saved with "Из расчета балки" or "Из расчета стойки" chosen and no model
// built, the project reopens with that source chosen: the list, the data, the
// model's page in place of the typed design forces, and the frame of the model
// given the stored model.
TEST_P(UnbuiltModelSource, ReopensWithItsSource) {
    const int source = GetParam();
    EnterMember(w);
    w.RadioGroup_Loads->SetItemIndex(source);
    ASSERT_EQ(w.ProfData->RsuSource, source);
    ASSERT_EQ(w.BeamHeader.Length, 0);
    ASSERT_EQ(w.RackHeader.Height, 0);
    const QString path = Path("unbuilt.pwkS");
    SaveTo(w, path);

    Window fresh;
    fresh.FormShow();
    int filled = 0;
    fresh.Hooks.Fill_field_balka = [&](const project::BeamModelHeader&, const project::ModelArrayRefs&) {
        filled += source == 1 ? 1 : 100;
    };
    fresh.Hooks.Fill_field_rack = [&](const project::RackModelHeader&, const project::ModelArrayRefs&) {
        filled += source == 2 ? 1 : 100;
    };
    fresh.OpenProject(2, path);
    EXPECT_EQ(fresh.RadioGroup_Loads->ItemIndex(), source);
    EXPECT_EQ(fresh.ProfData->RsuSource, source);
    EXPECT_EQ(filled, 1);
    EXPECT_FALSE(fresh.TabSheet_Part->TabVisible());
    EXPECT_EQ(fresh.TabSheet_BeamModel->TabVisible(), source == 1);
    EXPECT_EQ(fresh.TabSheet_RackModel->TabVisible(), source == 2);
    EXPECT_FALSE(fresh.Label_message_length->isHidden());
    EXPECT_TRUE(fresh.GroupBox_Button_Len->isHidden());
}

INSTANTIATE_TEST_SUITE_P(BeamAndRack, UnbuiltModelSource, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& i) { return i.param == 1 ? "Beam" : "Rack"; });

}  // namespace
