// The result page of a load frame, offscreen: its controls and texts, the
// list handler and DrawOut with the title, axis titles, line width and the
// colour rule, over result curves worked out by hand.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "loads/load_result_page.h"
#include "loads/model/result_curves.h"

namespace {

// Three points at 0, 1000 and 2000 mm. My: 0, 812.5, -3 N·m; its extremes as the
// evaluation rounds them: max 813 at 1000.5 (title x = 1001), min -3 at 2000.
// δ: 0, -0.456, 0.2 mm, extremes -0.46 at 1000.4 (x = 1000) and 0.2 at 2000.
loads::ResultCurves HandCurves() {
    loads::ResultCurves c;
    c.Positions = {0, 1000, 2000};
    c.Values.assign(3, loads::ResultRow{});
    c.Values[1][loads::kResultMy] = 812.5f;
    c.Values[2][loads::kResultMy] = -3;
    c.Values[1][loads::kResultDeflection] = -0.456f;
    c.Values[2][loads::kResultDeflection] = 0.2f;
    c.Max[loads::kResultMy] = 813;
    c.MaxAt[loads::kResultMy] = 1000.5f;
    c.Min[loads::kResultMy] = -3;
    c.MinAt[loads::kResultMy] = 2000;
    c.Max[loads::kResultDeflection] = 0.2f;
    c.MaxAt[loads::kResultDeflection] = 2000;
    c.Min[loads::kResultDeflection] = -0.46f;
    c.MinAt[loads::kResultDeflection] = 1000.4f;
    return c;
}

void ClickItem(gui::ListBox* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace

TEST(LoadResultPage, ControlsOfTheBeamAndTheRack) {
    LoadResultPage beam(loads::ModelKind::Beam);
    EXPECT_EQ(beam.Label_num_zagr_rez->text(), "Загружения и сочетания загружений*");
    EXPECT_EQ(beam.Label_note->text(),
              "* Результаты по загружениям выводятся для нормативных нагрузок, по сочетаниям - для расчетных "
              "нагрузок");
    EXPECT_EQ(beam.ListBox1->Items(),
              QStringList({"Продольная сила N", "Перерезывающая сила Q", "Изгибающий момент My", "Прогиб δ",
                           "Напряжение в ц.т σ0", "Напряжение в верхней точке σ1",
                           "Напряжение в нижней точке σ2"}));
    EXPECT_EQ(beam.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(beam.Label_LineWidth->text(), "Толщина линии");
    EXPECT_EQ(beam.CSpinEditLineWidth->minimum(), 1);
    EXPECT_EQ(beam.CSpinEditLineWidth->maximum(), 20);
    EXPECT_EQ(beam.CSpinEditLineWidth->value(), 2);
    EXPECT_EQ(beam.TData3.Colour, QColor(255, 255, 255));
    EXPECT_EQ(beam.Chart1->BottomAxisTitle(), "X, мм");
    EXPECT_EQ(beam.Chart1->SeriesColour(0), QColor(255, 0, 0));
    EXPECT_EQ(beam.Chart1->SeriesWidth(0), 2);

    LoadResultPage rack(loads::ModelKind::Rack);
    EXPECT_EQ(rack.ListBox1->Item(5), "Напряжение в правой точке σ1");
    EXPECT_EQ(rack.ListBox1->Item(6), "Напряжение в левой точке σ2");

    beam.FillCaseList(2, 1);
    EXPECT_EQ(beam.ComboBox_num_zagr_rez->Items(),
              QStringList({"Загружение 1", "Загружение 2", "Сочетание 1"}));
}

TEST(LoadResultPage, ChoosingAQuantityDrawsItWithItsExtremes) {
    LoadResultPage page(loads::ModelKind::Beam);
    page.resize(800, 600);
    page.SetCurves(HandCurves());
    page.CSpinEditLineWidth->setValue(5);
    EXPECT_EQ(page.Chart1->SeriesWidth(0), 2);  // a new width waits for the next drawing

    ClickItem(page.ListBox1, 2);
    EXPECT_EQ(page.Selection, std::vector<int>({2}));
    EXPECT_EQ(page.Chart1->Title(), "Изгибающий момент My, max=813, x=1001;  min=-3, x=2000");
    EXPECT_EQ(page.Chart1->LeftAxisTitle(), "My, Н·м");
    EXPECT_EQ(page.Chart1->SeriesWidth(0), 5);
    EXPECT_EQ(page.Chart1->SeriesWidth(7), 5);
    const auto& points = page.Chart1->Points(0);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], QPointF(1000, 812.5));
    EXPECT_EQ(points[2], QPointF(2000, -3));
    for (int s = 1; s < 5; ++s) EXPECT_TRUE(page.Chart1->Points(s).empty());

    ClickItem(page.ListBox1, 3);
    EXPECT_EQ(page.Chart1->Title(), "Прогиб δ, max=0.2, x=2000;  min=-0.46, x=1000");
    EXPECT_EQ(page.Chart1->LeftAxisTitle(), "δ, мм");
    EXPECT_EQ(page.Chart1->Points(0)[1], QPointF(1000, -0.456f));

    QImage image(700, 450, QImage::Format_RGB32);
    page.Chart1->Render(image);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 100);
}

// A beam that sags everywhere has its largest deflection, 0, over a
// support, where the analysis leaves -0: the title reads 0, never "-0"; a
// true small value keeps its sign.
TEST(LoadResultPage, TheTitleReadsAZeroOfEitherSignAs0) {
    LoadResultPage page(loads::ModelKind::Beam);
    loads::ResultCurves c = HandCurves();
    c.Max[loads::kResultDeflection] = -0.0f;
    c.MaxAt[loads::kResultDeflection] = 0;
    c.Min[loads::kResultMy] = -0.0f;
    c.MinAt[loads::kResultMy] = -0.2f;  // a position that rounds to 0
    page.SetCurves(c);
    ClickItem(page.ListBox1, 3);
    EXPECT_EQ(page.Chart1->Title(), "Прогиб δ, max=0, x=0;  min=-0.46, x=1000");
    ClickItem(page.ListBox1, 2);
    EXPECT_EQ(page.Chart1->Title(), "Изгибающий момент My, max=813, x=1001;  min=0, x=0");
    c.Max[loads::kResultDeflection] = -0.001f;
    page.SetCurves(c);
    ClickItem(page.ListBox1, 3);
    EXPECT_TRUE(page.Chart1->Title().startsWith("Прогиб δ, max=-0.001, x=0;"))
        << page.Chart1->Title().toStdString();
}

TEST(LoadResultPage, DrawOutColoursAndPointCount) {
    LoadResultPage page(loads::ModelKind::Beam);
    page.SetCurves(HandCurves());
    // A colour other than white paints every curve in it; white gives the defaults back.
    page.TData3.Colour = QColor(0, 0, 255);
    page.DrawOut(2, 3, {2, 3});
    for (int s = 0; s < gui::LineChart::kSeriesCount; ++s)
        EXPECT_EQ(page.Chart1->SeriesColour(s), QColor(0, 0, 255));
    EXPECT_EQ(page.Chart1->Points(1).size(), 3u);  // the second chosen column in Series2
    EXPECT_EQ(page.Chart1->Points(1)[2], QPointF(2000, 0.2f));
    page.TData3.Colour = QColor(255, 255, 255);
    page.DrawOut(1, 3, {2});
    EXPECT_EQ(page.Chart1->SeriesColour(1), gui::LineChart::DefaultColour(1));
    EXPECT_TRUE(page.Chart1->Points(1).empty());

    // The analysis command sets the chart's count to 0 before its first run: nothing is
    // drawn; a count past the curves draws only what they hold.
    page.ChartPointCount = 0;
    page.ListBox1->SetSelected(2, true);
    page.ListBox1Click();
    EXPECT_TRUE(page.Chart1->Points(0).empty());
    page.DrawOut(1, 50, {2});
    EXPECT_EQ(page.Chart1->Points(0).size(), 3u);
}
