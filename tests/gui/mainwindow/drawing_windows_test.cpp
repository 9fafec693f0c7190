// The window's pictures outside the scheme: the section sketches of a fresh
// start and of the perforated page, the design-force window through the
// window's hooks, and the report's pictures (member, load cases, design-force
// rows) read back from the report canvas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "drawings/draw_rsu_form.h"
#include "drawings/draw_rsu_frame.h"
#include "drawings/draw_target.h"
#include "drawings/geometry/types.h"
#include "drawings/out_graphic_form.h"
#include "loads/load_frame_core.h"
#include "mainwindow/start_up.h"
#include "mainwindow/window_report_pictures.h"
#include "tests/gui/drawings/picture_records.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using picture_test::WithPen;

class DrawingWindowsTest : public run_test::RunWindowTest {
  protected:
    DrawingWindowsTest() {
        DrawRSUForm = &form;
        w.BindDesignForceWindow(form);
        form.Image_DRsu->Canvas().AttachRecorder(&formRec);
        drawings::DrawTarget().ReportRecorder = &report;
    }
    ~DrawingWindowsTest() override {
        drawings::DrawTarget().ReportRecorder = nullptr;
        DrawRSUForm = nullptr;
    }
    gui::CheckListBox& Items() { return *w.Draw_RSU_Frame1->CheckListBox_Show; }
    std::vector<bool> Checks() {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i) out.push_back(Items().Checked(i));
        return out;
    }
    std::unique_ptr<report::ReportPictures> Pictures() {
        report::ReportSnapshot s;
        s.data = std::make_shared<project::SelectProfData>(*w.ProfData);
        s.state = w.State;
        return mainwindow::MakeReportPictures(w, form, s);
    }

    TDrawRSUForm form;
    gui::CanvasRecorder formRec;
    gui::CanvasRecorder report;
};

// The page "Стандартные сечения" of a fresh start shows 10Б1 to scale in
// its 150 x 199 sketch: the web at x 74 (s = 1.69, X = 28, the web from
// 28 + 43.0 to 28 + 49.9) is grey below the axes, white beside it. The
// welded frame has its 174 x 214 sketch.
TEST_F(DrawingWindowsTest, FreshStartShowsTheSketchOf10B1) {
    gui::Image& sketch = *w.SectSelectCom_ParamFrame1->Image_stand;
    EXPECT_EQ(sketch.ImageWidth(), 150);
    EXPECT_EQ(sketch.ImageHeight(), 199);
    EXPECT_EQ(sketch.PixelAt(74, 150), drawings::clMedGray);
    EXPECT_EQ(sketch.PixelAt(40, 110), drawings::clWhite);
    EXPECT_EQ(w.Sect_Param_WeldFrame1->Image1->ImageWidth(), 174);
    EXPECT_EQ(w.Sect_Param_WeldFrame1->Image1->ImageHeight(), 214);
}

// The same on a screen (the test runs under a virtual X server too): the
// program started as a user starts it, the page chosen, the sketch read
// from what the window shows.
TEST(DrawingWindowsOnScreen, FreshStartShowsTheSketchOf10B1) {
    testing_support::MemoryRecentFileStore recent;
    testing_support::ScriptedMessageBoxes boxes;
    startup::CreateWindows();
    SelectProfilSectForm->show();
    SelectProfilSectForm->PageControl_Data->SetActivePage(SelectProfilSectForm->TabSheet_sect_prof);
    QApplication::processEvents();
    gui::Image* sketch = SelectProfilSectForm->SectSelectCom_ParamFrame1->Image_stand;
    EXPECT_TRUE(sketch->isVisible());
    const QImage shown = sketch->grab().toImage();
    ASSERT_GE(shown.width(), 150);
    EXPECT_EQ(gui::FromQColor(shown.pixelColor(74, 150)), drawings::clMedGray);
    EXPECT_EQ(gui::FromQColor(shown.pixelColor(40, 110)), drawings::clWhite);
    EXPECT_FALSE(DrawRSUForm->Visible());
    EXPECT_FALSE(OutGraphicForm->Visible());
    startup::DestroyWindows();
}

// The perforated page: the section and its side view at one scale, the
// dimensions and the cut angle with the box "Показать размеры".
TEST_F(DrawingWindowsTest, PerforatedPageDrawsBothSketches) {
    gui::CanvasRecorder side;
    w.Image_Balka->Canvas().AttachRecorder(&side);
    w.ProfData->SectionKind = project::kSectionPerforated;
    w.ProfData->Series = sectiondata::kSeriesB;
    w.Show_prof_perfor(20, true, 60, 1.5);
    EXPECT_TRUE(side.Texts().contains("α = 60"));
    EXPECT_GE(side.Of(gui::CanvasOp::Polygon).size(), 4u);
    EXPECT_EQ(w.Image_perfor->ImageHeight(), w.Image_Balka->ImageHeight());
    w.Image_Balka->Canvas().AttachRecorder(nullptr);
}

// "Показать РСУ" on the second row of a 6 m element: the window shows the
// row on a piece of the shown series with the element's length; choosing
// another row while it is open redraws it. The stress hook turns it to
// the diagram of the section height it gives.
TEST_F(DrawingWindowsTest, DesignForceWindowThroughTheHooks) {
    TypeMember("6", {{"10", "20", "5", "0", "0", "0"}, {"-30", "0", "0", "0", "0", "4"}});
    w.StringGrid_RSUSelectCell(1, 2);
    EXPECT_FALSE(w.Hooks.RsuWindowVisible());
    w.BitBtn_DrawClick();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(w.Hooks.RsuWindowVisible());
    EXPECT_FALSE(w.Hooks.RsuWindowShowsStresses());
    EXPECT_EQ(form.RsuLoad, (std::array<double, 6>{-30, 0, 0, 0, 0, 4}));
    EXPECT_EQ(form.ElemLength, 6000);
    EXPECT_EQ(form.SectionKind, 0);
    EXPECT_EQ(form.SeriesCode, 11);
    EXPECT_EQ(form.SectionIndex, w.State.ShownItem);
    EXPECT_EQ(form.Mode, 0);
    EXPECT_TRUE(formRec.Texts().contains("qz =4 кН/м"));

    w.StringGrid_RSUSelectCell(1, 1);
    EXPECT_EQ(form.RsuLoad[0], 10);

    // The piece drawn is 10Б1, h = 100 mm; the diagram takes the height given.
    EXPECT_EQ(form.SectHeight, 100);
    w.Hooks.ShowStressDiagram(-100, 100, 1040);
    EXPECT_TRUE(w.Hooks.RsuWindowShowsStresses());
    EXPECT_EQ(form.SigmaBottom, 100);
    EXPECT_EQ(form.SectHeight, 1040);
    form.Close();
}

// The member picture: the coordinate system and no loads (the row chosen
// has N); the check list as the user left it afterwards.
TEST_F(DrawingWindowsTest, MemberPictureHasAxesAndNoLoads) {
    TypeMember("6", {{"100", "0", "0", "0", "0", "0"}});
    w.StringGrid_RSUSelectCell(1, 1);
    Items().SetChecked(0, false);
    Items().SetChecked(2, false);
    const std::vector<bool> before = Checks();
    {
        std::unique_ptr<report::ReportPictures> pictures = Pictures();
        EXPECT_EQ(drawings::DrawTarget().ToScreen, 0);
        const std::optional<docx::Picture> p = pictures->Member();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->pixelWidth, 1500);
        EXPECT_EQ(p->pixelHeight, 900);
        EXPECT_EQ(p->png.substr(1, 3), "PNG");
        EXPECT_TRUE(report.Texts().contains("X"));
        EXPECT_TRUE(WithPen(report.records, drawings::clRed).empty());
        const auto rects = report.Of(gui::CanvasOp::Rectangle);
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects[0].points, (std::vector<QPoint>{{0, 0}, {500, 300}}));
    }
    EXPECT_EQ(drawings::DrawTarget().ToScreen, 1);
    EXPECT_EQ(Checks(), before);
}

// Three load cases of the beam model, each made current through the model
// frame and drawn by the redraw with its title; the user's case is current
// again afterwards.
TEST_F(DrawingWindowsTest, LoadCasePicturesFollowTheCases) {
    LoadFrameCore& f = *w.BalkaLoadFrame1;
    f.Edit_Length->SetText("6");
    f.SpeedButton_ApplyClick();
    ASSERT_EQ(f.Model.NewCase(f.Fields()), 0);
    ASSERT_EQ(f.Model.NewCase(f.Fields()), 0);
    f.FillCaseList(3, 2);
    w.ProfData->RsuSource = project::kRsuBeamModel;
    w.Hooks.ModelSelectCase(1);  // the user's case
    ASSERT_EQ(w.Hooks.ModelCurrentCase(), 1);
    {
        std::unique_ptr<report::ReportPictures> pictures = Pictures();
        for (int i = 0; i < 3; ++i) {
            report.Clear();
            ASSERT_TRUE(pictures->LoadCase(i));
            EXPECT_EQ(report.Texts().filter("Загружение"),
                      QStringList{"Нагрузки на балке. Загружение " + QString::number(i + 1)});
        }
        EXPECT_EQ(w.Hooks.ModelCurrentCase(), 2);
    }
    EXPECT_EQ(w.Hooks.ModelCurrentCase(), 1);
    EXPECT_EQ(f.ComboBox_num_zagr->ItemIndex(), 1);

    // Without a way to choose a case there is no load-case picture.
    w.Hooks.ModelSelectCase = nullptr;
    EXPECT_FALSE(Pictures()->LoadCase(0));
}

// A design-force row: drawn into its 500 x 300 picture by the design-force
// window, which stays hidden and keeps its own image and fields.
TEST_F(DrawingWindowsTest, DesignForceRowPictureLeavesTheWindowAlone) {
    form.RsuLoad = {1, 2, 3, 4, 5, 0};
    formRec.Clear();
    {
        std::unique_ptr<report::ReportPictures> pictures = Pictures();
        ASSERT_TRUE(pictures->DesignForceRow(0, 0, {100, 0, 0, 0, 0, 0}, 6000));
        EXPECT_EQ(report.Of(gui::CanvasOp::Rectangle)[0].points, (std::vector<QPoint>{{0, 0}, {500, 300}}));
        EXPECT_EQ(report.Texts().count("100"), 2);  // at both ends
    }
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(formRec.records.empty());
    EXPECT_EQ(form.RsuLoad, (std::array<double, 6>{1, 2, 3, 4, 5, 0}));
}

// A picture that fails half-way: once the report is over the target is the
// screen again, the check list as before and the user's case current.
TEST_F(DrawingWindowsTest, FailedPictureRestoresTheWindow) {
    Items().SetChecked(1, false);
    const std::vector<bool> before = Checks();
    int current = 2;
    w.Hooks.ModelCurrentCase = [&] { return current; };
    w.Hooks.ModelSelectCase = [&](int i) {
        if (i == 0) throw std::runtime_error("frame refused");
        current = i;
    };
    {
        std::unique_ptr<report::ReportPictures> pictures = Pictures();
        ASSERT_TRUE(pictures->LoadCase(1));
        EXPECT_THROW(pictures->LoadCase(0), std::runtime_error);
        EXPECT_TRUE(w.FixedSchemeInputs.has_value());
    }
    EXPECT_EQ(drawings::DrawTarget().ToScreen, 1);
    EXPECT_FALSE(drawings::DrawTarget().ReportMetafileCanvas);
    EXPECT_EQ(Checks(), before);
    EXPECT_EQ(current, 2);
    EXPECT_FALSE(w.FixedSchemeInputs.has_value());
}

}  // namespace

namespace {

// The beam model's cases through the window's hooks: chosen as in the
// frame's case list; no frame, no case, for typed design forces.
TEST_F(DrawingWindowsTest, ModelCasesThroughTheBeamFrame) {
    LoadFrameCore& f = *w.BalkaLoadFrame1;
    f.Edit_Length->SetText("6");
    f.SpeedButton_ApplyClick();
    // The self-weight case 1 and two more, the third current.
    ASSERT_EQ(f.Model.NewCase(f.Fields()), 0);
    ASSERT_EQ(f.Model.NewCase(f.Fields()), 0);
    f.FillCaseList(3, 2);
    EXPECT_EQ(w.Hooks.ModelCurrentCase(), -1);
    w.ProfData->RsuSource = project::kRsuBeamModel;
    EXPECT_EQ(w.Hooks.ModelCurrentCase(), 2);
    w.Hooks.ModelSelectCase(0);
    EXPECT_EQ(w.Hooks.ModelCurrentCase(), 0);
    EXPECT_EQ(f.ComboBox_num_zagr->ItemIndex(), 0);
    w.Hooks.ModelSelectCase(7);  // no such case
    EXPECT_EQ(w.Hooks.ModelCurrentCase(), 0);
}

}  // namespace

namespace {

// With the beam model as the source the redraw hands the section to the
// model and draws its current case over the member. The fresh start shows
// 10Б1 (A = 10.32 cm² by the catalogue): the self-weight case 1 carries
// 1032 · 7850e-6 kg/m · 9.81e-3 = 0.0795 kN/m, entered as 0.079. A new,
// empty case 2 shows its title only. The model's length and bracing reach
// the scheme frame; the typed design forces stay as they were.
TEST_F(DrawingWindowsTest, ModelSourceDrawsTheCurrentCaseOnTheScheme) {
    TDraw_RSU_Frame& scheme = *w.Draw_RSU_Frame1;
    gui::CanvasRecorder rec;
    scheme.Image1->Canvas().AttachRecorder(&rec);
    LoadFrameCore& f = *w.BalkaLoadFrame1;
    f.Edit_Length->SetText("6");
    f.SpeedButton_ApplyClick();
    f.Model.BracingStepXY = 2;

    rec.Clear();
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_TRUE(rec.Texts().filter("Загружение").isEmpty()) << "typed design forces: no load case";
    scheme.RsuLoad = {1, 2, 3, 4, 5, 0};
    scheme.SavedQ = 7;

    w.ProfData->RsuSource = project::kRsuBeamModel;
    scheme.SetShowList({"Нагрузки", "Значения", "Оси", "Опоры", "Связи", "Отметки"},
                       {true, true, true, true, true, true}, 254, true);
    rec.Clear();
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(rec.Texts().filter("Загружение"), QStringList{"Нагрузки на балке. Загружение 1"});
    EXPECT_TRUE(rec.Texts().contains("qz =0.079 кН/м")) << rec.Texts().join(" | ").toStdString();
    const loads::CaseLoads first = f.Model.CaseAt(0);
    ASSERT_FALSE(first.QLoads.empty());
    EXPECT_DOUBLE_EQ(first.QLoads[0].Value1, 0.079);
    EXPECT_EQ(scheme.BeamLength, 6);
    EXPECT_EQ(scheme.BeamBracingSteps, (std::array<double, 3>{2, 0, 0}));
    EXPECT_EQ(scheme.RsuLoad, (std::array<double, 6>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(scheme.SavedQ, 7);

    ASSERT_EQ(f.Model.NewCase(f.Fields()), 0);
    f.FillCaseList(2, 1);
    rec.Clear();
    w.Draw_prof_ax(w.State.ShownItem);
    EXPECT_EQ(rec.Texts().filter("Загружение"), QStringList{"Нагрузки на балке. Загружение 2"});
    EXPECT_TRUE(rec.Texts().filter("qz").isEmpty());
    scheme.Image1->Canvas().AttachRecorder(nullptr);
}

}  // namespace
