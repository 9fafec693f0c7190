// The graph window: its defaults, the export of the last report picture and
// the plot routines on the recorder.
#include "drawings/out_graphic_form.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "drawings/draw_target.h"
#include "drawings/plot_routines.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

using namespace drawings;

namespace {

TEST(OutGraphicForm, ControlsAndDefaults) {
    TOutGraphicForm form;
    EXPECT_EQ(form.Caption(), "Построение графика");
    EXPECT_EQ(form.size(), QSize(959, 446));
    EXPECT_EQ(form.Edit_pict_x->Text(), "280");
    EXPECT_EQ(form.Edit_pict_y->Text(), "180");
    EXPECT_EQ(form.Edit_size_X->Text(), "300");
    EXPECT_EQ(form.Edit_size_Y->Text(), "200");
    EXPECT_EQ(form.Edit_t_name->Text(), "t (сек)");
    EXPECT_EQ(form.Edit_t_format->Text(), "%7.3f");
    EXPECT_EQ(form.Edit_Y_format->Text(), "%7.0f");
    EXPECT_EQ(form.GroupBox_t->title(), "Задание оси времени");
    EXPECT_EQ(form.ComboBox_font->currentText(), "Arial Cyr");
    EXPECT_EQ(form.ComboBox_height->currentText(), "20");
    EXPECT_TRUE(form.SpeedButton_italic->isChecked());
    EXPECT_FALSE(form.SpeedButton_bold->isChecked());
    EXPECT_EQ(form.NExport->text(), "Экспорт графика");
    EXPECT_EQ(form.ToolButtonSaveAs->toolTip(), "Сохранить как...");
    form.Show();
    form.NExit->Click();
    EXPECT_FALSE(form.Visible());
}

// Before any report picture the export asks nothing and writes nothing (the
// scripted dialogs fail on a dialog); after one it offers the graph's name
// and writes the picture as SVG of 500 x 300.
TEST(OutGraphicForm, ExportWritesTheLastReportPicture) {
    testing_support::ScriptedFileDialogs dialogs;
    TOutGraphicForm form;
    DrawTarget().Metafile.reset();
    form.NExportClick();
    EXPECT_TRUE(dialogs.Shown().empty());

    {
        ReportPictureScope scope;
        scope.NewPicture();
        DrawTarget().ReportMetafileCanvas->Rectangle(10, 10, 200, 100);
        scope.PicturePng();
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.svg");
    form.Edit_name->SetText("Балка");
    dialogs.ExpectSave(path);
    form.ToolButtonExport->Click();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].defaultSuffix, "svg");
    EXPECT_EQ(dialogs.Shown()[0].filter, "Графические файлы (*.svg)");
    EXPECT_EQ(dialogs.Shown()[0].directory, "Балка");
    QSvgRenderer svg(path);
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(500, 300));

    // The user cancels: nothing is written.
    QFile::remove(path);
    dialogs.ExpectSave(std::nullopt);
    form.NExportClick();
    EXPECT_FALSE(QFile::exists(path));

    // A folder that does not exist: the failure is said, not passed over.
    const QString lost = dir.filePath("no such folder/picture.svg");
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Не удалось записать файл " + lost.toStdString() + ".", " ",
                 platform::kMbOk | platform::kMbIconError);
    dialogs.ExpectSave(lost);
    form.NExportClick();
    boxes.VerifyAllShown();
    EXPECT_FALSE(QFile::exists(lost));
}

TEST(PlotRoutines, NumberTextDropsTrailingZeros) {
    const std::pair<QString, QString> cases[] = {
        {"12.500", "12.5"}, {"12.000", "12."},          {"   7.250", "7.25"},
        {"120", "120"},     {"           1.0", "  1."},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NumberText(in), out) << in.toStdString();
}

// A format from an edit field is only ever one number conversion.
TEST(PlotRoutines, FormatsTakeOneNumberConversionOnly) {
    EXPECT_EQ(FormatPlotNumber("%7.3f", 1.5), "  1.500");
    EXPECT_EQ(FormatPlotNumber("%-6.1f", 2.25), "2.2   ");
    EXPECT_EQ(FormatPlotNumber("%.2e", 1500), "1.50e+03");
    for (const char* unsafe : {"%s", "%n", "%7.3f%s", "x%f", "%99999f"})
        EXPECT_EQ(FormatPlotNumber(unsafe, 2.5), "2.5") << unsafe;
}

// Scale 2 px per unit, origin row 100, marker size 4 around (10, 10): the
// square's corners (8, 8) and (12, 12) are pixels (16, 84) and (24, 76); the
// triangle's apex (10, 12) -> (20, 76), its base at y 9 -> 82 from x 8.268
// -> 16 to 11.732 -> 23. Each marker leaves the current point as it was.
TEST(PlotRoutines, MarkersAroundTheCurrentPoint) {
    gui::Canvas canvas;
    gui::CanvasRecorder rec;
    canvas.AttachRecorder(&rec);
    PlotState& p = Plot();
    p = PlotState{};
    p.scale = 2;
    p.origin = 100;
    p.markerSize = 4;
    Gf_MoveTo(10, 10);
    struct Case {
        char code;
        int lines, ellipses;
    };
    const Case cases[] = {{'0', 0, 0}, {'A', 0, 1}, {'B', 4, 0}, {'C', 3, 0}, {'D', 2, 0},
                          {'E', 2, 0}, {'F', 6, 0}, {'G', 6, 0}, {'H', 4, 1}, {'I', 2, 1},
                          {'J', 2, 1}, {'K', 3, 1}, {'Z', 6, 0}};
    for (const Case& c : cases) {
        rec.Clear();
        p.marker = c.code;
        Gf_Marker(canvas);
        EXPECT_EQ(rec.Of(gui::CanvasOp::Polyline).size(), static_cast<std::size_t>(c.lines)) << c.code;
        EXPECT_EQ(rec.Of(gui::CanvasOp::Ellipse).size(), static_cast<std::size_t>(c.ellipses)) << c.code;
        EXPECT_EQ(p.x, 10);
        EXPECT_EQ(p.y, 10);
    }
    rec.Clear();
    Gf_Square(canvas);
    const auto square = rec.Of(gui::CanvasOp::Polyline);
    EXPECT_EQ(square[0].points[0], QPoint(16, 84));
    EXPECT_EQ(square[1].points[1], QPoint(24, 76));
    rec.Clear();
    Gf_Triangle(canvas, 1);
    const auto triangle = rec.Of(gui::CanvasOp::Polyline);
    EXPECT_EQ(triangle[0].points, (std::vector<QPoint>{{20, 76}, {16, 82}}));
    EXPECT_EQ(triangle[1].points, (std::vector<QPoint>{{16, 82}, {23, 82}}));
    rec.Clear();
    Gf_Circle(canvas, 2);
    EXPECT_EQ(rec.Of(gui::CanvasOp::Ellipse)[0].points, (std::vector<QPoint>{{16, 76}, {24, 84}}));
    EXPECT_EQ(rec.Of(gui::CanvasOp::Ellipse)[0].state.brushStyle, gui::BrushStyle::Clear);
    EXPECT_EQ(canvas.State().brushStyle, gui::BrushStyle::Solid);
    p = PlotState{};
}

// A series of three points: a line to each later point with its marker and
// the series' name after the last; the axis labels at every step.
TEST(PlotRoutines, SeriesAndAxes) {
    TOutGraphicForm form;
    gui::Canvas canvas;
    gui::CanvasRecorder rec;
    canvas.AttachRecorder(&rec);
    PlotState& p = Plot();
    p = PlotState{};
    p.scale = 1;
    p.origin = 200;
    p.markerSize = 2;
    p.marker = 'D';
    form.Arguments = {0, 1, 2};
    form.Series = {{"v", "м", {1, 3, 2}}};
    form.SeriesToDraw = {0};
    form.PointCount = 3;
    PlotSettings settings;
    settings.argumentScale = 0.1;  // 10 plot units per argument unit
    settings.yFactor = 10;
    settings.valueFactor = 7;  // pFunc sets it to 1
    form.pFunc(canvas, settings);
    const auto lines = rec.Of(gui::CanvasOp::Polyline);
    ASSERT_EQ(lines.size(), 2u + 2 * 2);  // two segments, each with a cross
    EXPECT_EQ(lines[0].points, (std::vector<QPoint>{{0, 190}, {10, 170}}));
    EXPECT_EQ(rec.Texts(), QStringList{"v"});
    EXPECT_EQ(settings.valueFactor, 1);

    rec.Clear();
    PlotAxis axis;
    axis.end = 30;
    axis.step = 10;
    axis.factor = 0.5;
    axis.format = "%7.3f";
    axis.name = "t (сек)";
    form.pAx_X(canvas, axis);
    EXPECT_EQ(rec.Texts(), (QStringList{"0.", "5.", "10.", "15.", "t (сек)"}));
    axis.step = 0;  // would never advance
    rec.Clear();
    form.pAx_Y(canvas, axis);
    EXPECT_EQ(rec.Texts(), QStringList{"t (сек)"});
    p = PlotState{};
}

}  // namespace
