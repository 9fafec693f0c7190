// The result pages: the numbered check lists of each section kind, the
// factors beside them (rounded to 2 decimals, red above 1), the layout of the
// tables reset with the lists, the sizes of the perforated-beam pictures, and
// the pages a run fills, in front and reachable.
#include <QApplication>
#include <QTabBar>
#include <QWheelEvent>

#include "mainwindow/result_layout.h"
#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

using run_test::RunWindowTest;

class ResultPagesTest : public RunWindowTest {
  protected:
    std::vector<int> LineCounts() {
        std::vector<int> out;
        for (gui::ListBox* list : {w.ListBox_KI_CT, w.ListBox_KI_CC, w.ListBox_KI_CB, w.ListBox_KI_B,
                                   w.ListBox_KI_TB, w.ListBox_KI_Weld})
            out.push_back(list->Count());
        return out;
    }
};

// Lines of the lists (kinds 0 to 4, then the welds) by section kind.
struct ListCase {
    const char* name;
    int sectionKind;
    int series;
    int composedKind;
    std::vector<int> lines;
};

class CheckLists : public ResultPagesTest, public testing::WithParamInterface<ListCase> {};

TEST_P(CheckLists, ListTheChecksThatApply) {
    const ListCase& c = GetParam();
    d().SectionKind = c.sectionKind;
    d().Series = c.series;
    d().ComposedKind = c.composedKind;
    w.ComboBox_TypeElemChange();
    EXPECT_EQ(LineCounts(), c.lines);
}

// Rolled I-beam: 3, 9 (checks 0-4, 8-11), 14, 14 and 8 lines; round tube: 3,
// 5 (0, 1, 2, 10, 11), 6 (with the resultant shear, 1), 3 (0, 1, 13) and 4;
// square and rectangular tubes check the shear of both planes (position 2
// of the bent kinds, one line more in each); welded I-beam: its 16 weld
// checks; composed beams: 8 weld checks and the bending checks of the rolled
// beams. Tension-bent I-sections and closed profiles list the stability of
// the web and flanges (walls) that the row leaves compressed (I-section
// checks 6 and 7, tube positions 9 and 10): 8 lines, not 6, since a small
// tension never lifts the compression of a large moment.
INSTANTIATE_TEST_SUITE_P(Kinds, CheckLists,
                         testing::Values(ListCase{"Rolled", 0, 11, 0, {3, 9, 14, 14, 8, 0}},
                                         ListCase{"SquareTube", 1, 8, 0, {3, 7, 11, 7, 8, 0}},
                                         ListCase{"RoundTube", 1, 10, 0, {3, 5, 6, 3, 4, 0}},
                                         ListCase{"Welded", 2, -1, 0, {3, 9, 14, 14, 8, 16}},
                                         ListCase{"Perforated", 3, 11, 0, {3, 9, 14, 17, 8, 0}},
                                         ListCase{"ComposedTee", 4, 35, 0, {3, 9, 14, 14, 8, 8}},
                                         ListCase{"ComposedIBeam", 4, 11, 2, {3, 9, 14, 14, 8, 8}}),
                         [](const testing::TestParamInfo<ListCase>& i) { return std::string(i.param.name); });

TEST_F(ResultPagesTest, ListLinesAreNumberedTitlesOfTheChecksThatApply) {
    d().SectionKind = 1;
    d().Series = 10;
    w.ComboBox_TypeElemChange();
    EXPECT_EQ(w.ListBox_KI_CC->Items(),
              (QStringList{"1. Прочность, п. 7.1.1 ф.(5)",
                           "2. Устойчивость в плоскости XZ, п. 7.1.3., 7.3.5, 7.3.6 ф.(7)",
                           "3. Устойчивость в плоскости YZ, п. 7.1.3., 7.3.5, 7.3.6 ф.(7)",
                           "4. Предельная гибкость в плоскости XZ, п. 10.4.2, табл. 32",
                           "5. Предельная гибкость в плоскости YZ, п. 10.4.2, табл. 32"}));
    EXPECT_EQ(d().CheckCount, (std::array<std::int32_t, 5>{3, 15, 16, 14, 16}));
}

TEST_F(ResultPagesTest, TheComposedBeamsBendingChecksDoNotDependOnTheKindBefore) {
    d().SectionKind = 3;
    w.ComboBox_TypeElemChange();
    ASSERT_EQ(w.ListBox_KI_B->Count(), 17);
    d().SectionKind = 4;
    w.ComboBox_TypeElemChange();
    EXPECT_EQ(w.ListBox_KI_B->Count(), 14);
    const auto& flags = w.Utilisation.perform_flags[3];
    for (int j : {14, 15, 16}) EXPECT_EQ(flags[static_cast<std::size_t>(j)], 0) << j;
}

// A factor is shown at 2 decimals and red when that exceeds 1: 1.004 shows as
// 1 in black, 1.006 as 1.01 in red; a check not computed shows "  -".
TEST_F(ResultPagesTest, FactorsBesideTheListsAreRoundedAndRedAboveOne) {
    d().SectionKind = 0;
    d().Series = 11;
    w.ComboBox_TypeElemChange();
    w.Utilisation.MarkAllNotComputed();
    w.Utilisation.factor[0][0] = 1.004;
    w.Utilisation.factor[0][1] = 1.006;
    w.State.KindsPresent = {1, 0, 0, 0, 0};
    w.Show_prof(0);
    EXPECT_EQ(Lines(w.RichEdit_KI_CT), (QStringList{" 1", " 1.01", "  -"}));
    EXPECT_EQ(Colours(w.RichEdit_KI_CT), (QStringList{"black", "red", "black"}));
    EXPECT_EQ(w.State.AllWithinLimits, 0);
    EXPECT_TRUE(w.TabSheet_KI_CT->TabVisible());
    EXPECT_FALSE(w.TabSheet_KI_CC->TabVisible()) << "only the kinds of the run";
    EXPECT_EQ(w.PageControl_KI->ActivePage(), w.TabSheet_KI_CT);
}

TEST_F(ResultPagesTest, TheLastKindPresentIsInFront) {
    w.Utilisation.MarkAllNotComputed();
    w.State.KindsPresent = {1, 1, 0, 0, 0};
    w.Show_prof(0);
    EXPECT_EQ(w.PageControl_KI->ActivePage(), w.TabSheet_KI_CC);
    EXPECT_EQ(w.State.AllWithinLimits, 1);
}

// The tension-bent tube's list names the forces of the input columns (Qz,
// Qy) and the table its limiting slenderness comes from: a tensioned row is
// held to λu = 400 of table 33 (it read "от Qy/Qx" and "табл. 32").
TEST_F(ResultPagesTest, TheTensionBentTubeRowsNameTheirForcesAndTable) {
    w.RadioButton_Tube->SetChecked(true);  // rebuilds the lists
    const gui::ListBox& list = *w.ListBox_KI_TB;
    QStringList items;
    for (int i = 0; i < list.Count(); ++i) items << list.Item(i);
    const QString all = items.join("\n");
    EXPECT_TRUE(all.contains("касательным напряжениям от Qz,")) << all.toStdString();
    EXPECT_TRUE(all.contains("касательным напряжениям от Qy,")) << all.toStdString();
    EXPECT_FALSE(all.contains("Qx")) << all.toStdString();
    EXPECT_TRUE(all.contains("Предельная гибкость в пл. XZ, п. 10.4.1, табл. 33")) << all.toStdString();
    EXPECT_TRUE(all.contains("Предельная гибкость в пл. YZ, п. 10.4.1, табл. 33")) << all.toStdString();
}

// The lists laid out anew keep the current element's design forces on show.
TEST_F(ResultPagesTest, ResettingTheLayoutKeepsTheDesignForcesOfTheCurrentElement) {
    SetElements({{"3", "3", "3", "0"}, {"4", "4", "4", "0"}});
    w.BitBtn_ApplyLenClick();
    SetRows(1, {{-10, 0, 0, 0, 0, 0}, {-20, 5, 0, 0, 0, 0}});
    w.OutRSU(2);
    w.RadioButton_Tube->SetChecked(true);  // rebuilds the lists and the tables
    ASSERT_EQ(w.StringGrid_RSU->RowCount(), 3);
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 1), "-10");
    EXPECT_EQ(w.StringGrid_RSU->Cell(1, 2), "-20");
    EXPECT_EQ(w.StringGrid_RSU->Cell(2, 2), "5");
    EXPECT_EQ(w.State.CurrentElement, 1);
    w.BitBtn_ApplyRSUClick();
    EXPECT_EQ(d().RsuCount[1], 2);
    EXPECT_EQ(d().Rsu[1][1][project::kRsuMy], 5);
}

// Total height 400 mm, α 60°, k 1.5: k·h/3 = 200; c = 200 - 1 = 199;
// dx = 200/tan 60° = 115.5 -> 115; s = 200/sin 60° = 230.9 -> 231, + 2 = 233;
// w = 2(233 + 115) = 696; p = 348.
TEST(PerforationPictures, SizesOfTheOpenings) {
    const mainwindow::PerforationSizes s = mainwindow::PerforationPictureSizes(400, 60, 1.5);
    EXPECT_EQ(s.c, 199);
    EXPECT_EQ(s.dx, 115);
    EXPECT_EQ(s.s, 233);
    EXPECT_EQ(s.w, 696);
    EXPECT_EQ(s.p, 348);
    // A low beam: s + dx below 250 gives p = 250.
    EXPECT_EQ(mainwindow::PerforationPictureSizes(200, 60, 1.5).p, 250);
}

// 30Б1 (h 298): k·h/3 = 0.5·298 = 149; c = 148; dx = 149/tan 60° = 86.0 -> 86;
// s = 149/sin 60° = 172.05 -> 172, + 2 = 174; w = 520; p = 260.
TEST_F(ResultPagesTest, ThePerforatedBeamsPicturesAreDrawnForTheShownRow) {
    mainwindow::PerforationSizes drawn;
    bool sizesShown = false;
    w.Hooks.DrawPerforation = [&](const sectiondata::SectionRecord&,
                                  const mainwindow::PerforationSizes& sizes, double, bool showSizes) {
        drawn = sizes;
        sizesShown = showSizes;
    };
    w.RadioButtonPerfor->SetChecked(true);
    w.ComboBox_attit->SetItemIndex(6);  // 1.5
    ChooseSection("30Б1");
    w.CheckBox_Show_size->SetChecked(true);
    EXPECT_TRUE(sizesShown);
    EXPECT_EQ(drawn.c, 148);
    EXPECT_EQ(drawn.dx, 86);
    EXPECT_EQ(drawn.s, 174);
    EXPECT_EQ(drawn.w, 520);
    EXPECT_EQ(drawn.p, 260);
}

}  // namespace

namespace {

// The tab bar of a page control shows its visible pages alone, with the
// active one inside the bar.
void ExpectBarOfVisiblePages(const gui::PageControl& pages) {
    int visible = 0;
    for (int i = 0; i < pages.PageCount(); ++i) visible += pages.Page(i)->TabVisible() ? 1 : 0;
    const QTabBar* bar = pages.tabBar();
    EXPECT_EQ(bar->count(), visible);
    const QRect r = bar->tabRect(bar->currentIndex());
    EXPECT_GE(r.left(), 0);
    EXPECT_LE(r.right(), bar->width());
}

}  // namespace

// After the check of the 20К2 column of check_commands_test.cpp (C255Б,
// L = 3 m, N = -600 kN, a centrally compressed member) the page of the
// section and the page of the centrally compressed factors are in front, and
// the wheel over either tab bar, in both directions, reaches only pages the
// run shows (never the perforated, tube, rack or other kinds' pages).
TEST_F(ResultPagesTest, TheRunsPagesAreInFrontAndTheWheelReachesNoHiddenPage) {
    w.resize(1100, 800);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    TypeMember("3", {{"-600", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("20К2");
    w.BitBtnCheck->Click();
    ASSERT_EQ(w.State.ReportAllowed, 1);
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_sect_prof);
    EXPECT_EQ(w.PageControl_KI->ActivePage(), w.TabSheet_KI_CC);
    for (gui::PageControl* pages : {w.PageControl_Data, w.PageControl_KI}) {
        QTest::qWait(1);
        ExpectBarOfVisiblePages(*pages);
        QTabBar* bar = pages->tabBar();
        for (const int delta : {-120, 120})
            for (int n = 0; n < 15; ++n) {
                const QPoint at = bar->rect().center();
                QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(bar, &e);
                ASSERT_NE(pages->ActivePage(), nullptr);
                EXPECT_TRUE(pages->ActivePage()->TabVisible())
                    << "the wheel reached the hidden page " << pages->ActivePage()->Caption().toStdString();
            }
    }
    EXPECT_FALSE(w.TabSheetPerfor->TabVisible());
    EXPECT_FALSE(w.TabSheet_RackModel->TabVisible());
}
