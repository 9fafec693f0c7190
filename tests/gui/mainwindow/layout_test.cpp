// The window shows its numbers and titles whole: number fields wide enough
// for their values, the γm caption of the material dialog, and grid columns
// as wide as their titles.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "loads/balka_load_frame.h"
#include "loads/model/rack_rsu.h"
#include "loads/rack_load_frame.h"
#include "mainwindow/sect_param_weld_frame.h"
#include "platform/qt/string_grid.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

// Whether an edit shows `text` whole: its contents inside the frame, less
// its text margins and the 2 px it keeps on either side of the text.
bool ShowsWhole(const QLineEdit* edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 4 >=
           edit->fontMetrics().horizontalAdvance(text);
}

// The texts a window shows cut: a label, check box or radio button narrower
// than its text, a wrapped label shorter than its lines, a group box
// narrower than its title, a tab narrower than its caption. Widgets the
// window hides or scrolls away are not counted; a scrolled page shows its
// texts whole when scrolled to.
QStringList CutTexts(QWidget* root) {
    // A grid cell's text margins, 3 px either side, and its grid line.
    constexpr int kCellPadding = 7;
    QStringList cut;
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const bool whole = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                         : l->width() >= l->sizeHint().width();
        if (!whole) cut << l->text();
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(root) || b->text().isEmpty()) continue;
        if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) continue;
        if (b->width() < b->sizeHint().width()) cut << b->text();
    }
    for (QGroupBox* g : root->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(root) || g->title().isEmpty()) continue;
        if (g->width() < g->fontMetrics().horizontalAdvance(g->title())) cut << g->title();
    }
    for (gui::StringGrid* g : root->findChildren<gui::StringGrid*>()) {
        if (!g->isVisibleTo(root)) continue;
        // A column past the grid's right edge is cut too.
        int right = 0;
        for (int c = 0; c < g->ColCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            right += g->columnWidth(c);
            if (g->columnWidth(c) > 0 &&
                (g->columnWidth(c) < g->fontMetrics().horizontalAdvance(g->Cell(c, 0)) + kCellPadding ||
                 right > g->viewport()->width()))
                cut << g->Cell(c, 0);
        }
    }
    for (QTabBar* t : root->findChildren<QTabBar*>()) {
        if (!t->isVisibleTo(root)) continue;
        for (int i = 0; i < t->count(); ++i) {
            const QSize text = t->fontMetrics().size(0, t->tabText(i));
            if (t->isTabVisible(i) &&
                (t->tabRect(i).width() < text.width() || t->tabRect(i).height() < text.height()))
                cut << t->tabText(i);
        }
    }
    return cut;
}

// The window inside its frame on a 1280 × 800 screen: the frame's borders
// leave 1264 px of the width (the tests took 1270 before, which left the
// last 6 px of a page unchecked), 690 px of height. And the size the window
// opens at on a larger screen.
const QSize kSmallScreen(1264, 690);
const QSize kOpeningSize(1340, 690);

// The rack of model_test::TwoRegionRack at 20/3 m, in two regions of 10/3 m
// with the roller between them: its take-over writes the lengths in full
// (3.33333333333333 m), which widened the length table's columns for good.
void RackInThirds(loads::LoadModel& m) {
    model_test::TwoRegionRack(m);
    const loads::LoadModel six = m;
    const double height = 20.0 / 3;
    m.Reset();
    m.L = height;
    m.Working.Regions = {{0, height, 0, 0}};
    m.RegionCount = 2;
    m.RegionLengths[0] = m.RegionLengths[1] = height / 2;
    m.MuXZ = six.MuXZ;
    m.MuXY = six.MuXY;
    m.RegionsApplied = 1;
    m.Supports = {solver_test::Pin(0), solver_test::Roller(height / 2)};
    loads::CaseLoads point;
    point.PointLoads = {{height, -100, 10, 0}};
    point.PointEccentricities = {0};
    loads::CaseLoads weight;
    weight.NLoads = {{0, height, -0.4, -0.4}};
    weight.NEccentricities = {0};
    loads::CaseLoads snow;
    snow.QLoads = {{0, height, 2, 2}};
    model_test::AddCases(m, {{point, model_test::Fields(0, "1.1", "1")},
                             {weight, model_test::Fields(0, "1.05", "1", true)},
                             {snow, model_test::Fields(2, "1.4", "0.5")}});
    m.Combinations = six.Combinations;
}

class LayoutTest : public run_test::RunWindowTest {
  protected:
    LayoutTest() {
        w.resize(kOpeningSize);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    ~LayoutTest() override { w.hide(); }

    // Lays a hidden page out as it is when shown.
    void ShowPage(gui::TabSheet* page) {
        page->SetTabVisible(true);
        w.PageControl_Data->SetActivePage(page);
        QApplication::processEvents();
    }
};

TEST_F(LayoutTest, NumberFieldsOfTheWindowShowTheirValuesWhole) {
    for (gui::TabSheet* page :
         {w.TabSheet_Common, w.TabSheet_Weld, w.TabSheetPerfor, w.TabSheet_KonstrParam}) {
        ShowPage(page);
        for (const gui::Edit* e : page->findChildren<gui::Edit*>()) {
            if (!e->isVisible()) continue;
            EXPECT_TRUE(ShowsWhole(e, "1000.00")) << e->objectName().toStdString() << " on "
                                                  << page->Caption().toStdString() << ": " << e->width();
        }
    }
    // The welded section's plates: four digits and a decimal.
    ShowPage(w.TabSheet_Weld);
    const TSect_Param_WeldFrame& f = *w.Sect_Param_WeldFrame1;
    for (const gui::Edit* e :
         {f.Edit_b1, f.Edit_h1, f.Edit_h_1, f.Edit_b, f.Edit_b2, f.Edit_h2, f.Edit_kf_dvut})
        EXPECT_TRUE(ShowsWhole(e, "1250.5")) << e->width();
}

// The window at its opening size on a 1600 × 1000 screen (1340 × 690) and
// on a 1280 × 800 screen (1264 × 690 inside the window frame; 1270 before,
// which the frame's borders do not leave): every page,
// the beam and rack models with their tables open, shows its texts whole;
// a page with less room than it needs scrolls.
TEST_F(LayoutTest, EveryPageShowsItsTextsWholeAtBothOpeningSizes) {
    for (LoadFrameCore* f : {static_cast<LoadFrameCore*>(w.BalkaLoadFrame1),
                             static_cast<LoadFrameCore*>(w.RackLoadFrame1)}) {
        f->Edit_Length->SetText("6");
        f->SpeedButton_ApplyClick();
    }
    w.RackLoadFrame1->PageControl_BoundCond->SetActivePage(w.RackLoadFrame1->TabSheet_Constr);
    for (const QSize size : {kOpeningSize, kSmallScreen}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(w.size(), size) << "the window fits the screen";
        for (int p = 0; p < w.PageControl_Data->PageCount(); ++p) {
            gui::TabSheet* page = w.PageControl_Data->Page(p);
            ShowPage(page);
            const QStringList cut = CutTexts(&w);
            EXPECT_TRUE(cut.isEmpty()) << size.width() << " × " << size.height() << ", "
                                       << page->Caption().toStdString() << ": " << cut.join(" | ").toStdString();
        }
    }
}

// The welded section's page shows whole from a 1280 × 800 screen on: its
// dimensions with their «не менять при подборе» boxes, «Принять», the sketch
// and the size limits stand inside the page without scrolling.
TEST_F(LayoutTest, TheWeldedPageShowsWholeWithoutScrolling) {
    w.RadioButton_Weld->SetChecked(true);
    const TSect_Param_WeldFrame& f = *w.Sect_Param_WeldFrame1;
    for (const QSize size : {kSmallScreen, kOpeningSize}) {
        w.resize(size);
        ShowPage(w.TabSheet_Weld);
        QApplication::processEvents();
        auto* scroll = w.TabSheet_Weld->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << size.width();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << size.width();
        const QRect seen = scroll->viewport()->rect();
        const QWidget* shown[] = {f.Edit_b1,  f.Edit_h1,     f.Edit_h_1,    f.Edit_b,      f.Edit_b2,
                                  f.Edit_h2,  f.Edit_kf_dvut, f.CheckBox_b1, f.CheckBox_h1, f.CheckBox_h,
                                  f.CheckBox_b, f.CheckBox_h2, f.CheckBox_b2, f.BitBtn_Apply, f.Image1,
                                  w.Edit_max_hsten, w.CheckBox_ind_minimax, w.RadioGroup_sort};
        for (const QWidget* x : shown) {
            const QRect r(x->mapTo(scroll->viewport(), QPoint(0, 0)), x->size());
            EXPECT_TRUE(seen.contains(r)) << size.width() << ": " << x->metaObject()->className() << " at "
                                          << r.x() << ", " << r.y() << " size " << r.width() << " × "
                                          << r.height();
        }
    }
}

// The tab bars of the window that show: none scrolls with its arrows, and
// its last tab ends inside it. Names the bars that do not.
QStringList ScrollingTabBars(QWidget* root) {
    QStringList scrolling;
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(root) || bar->count() == 0) continue;
        bool arrows = false;
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            arrows = arrows || arrow->isVisible();
        if (arrows || bar->tabRect(bar->count() - 1).right() > bar->width())
            scrolling << bar->tabText(bar->count() - 1).replace('\n', ' ');
    }
    return scrolling;
}

// The user chooses a page by its tab.
void ClickTab(gui::PageControl& pages, gui::TabSheet* page) {
    QTabBar* bar = pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages.indexOf(page)).center());
}

// Every page shows whole on a 1280 × 800 screen (1264 × 690 inside the
// window's frame) and at the opening size of a larger one, for every
// section kind and every source of the design forces, with the results'
// page shown as a check shows it (rows of every stress state) and the
// model's design forces taken over (the design-force grid with its «X сеч.,
// м»): no page scrolls sideways, no tab bar scrolls (the pages', the
// results', the models' load, support and combination pages, the standards
// of the section frames) and no text or grid column is cut. Each model has
// a case of its own loads and its combinations, so that all its load tabs
// and its table of combinations show; the models' inner pages are visited
// too.
// (Before: at 1264 «Общие данные» needed 893 px in 890, the models' three
// load tabs 694 px in 409, «ТУ 24107-016-00186269-2021» of the composed
// page 318 px in 215, and the design-force grid's columns 483 px in 456.
// The rack is one of 20/3 m: its rows page needed 972 px in 890, the
// length table as wide as the lengths its take-over wrote in full.)
TEST_F(LayoutTest, EveryPageShowsWholeWithoutScrollingSideways) {
    {
        loads::LoadModel& m = w.BalkaLoadFrame1->Model;
        m.Reset();
        m.L = 6;
        loads::CaseLoads q;
        q.QLoads = {{0, 6, 10, 10}};
        q.PlaceCodes = {-1};
        q.Distances = {0};
        loads::CaseLoads point;
        point.PointLoads = {{3, 20, 0, 0}};
        model_test::AddCases(
            m, {{q, model_test::Fields(0, "1.2", "1")}, {point, model_test::Fields(1, "1.3", "1")}});
        m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
        m.Combinations = {1, 1, {1, 0.9}};
        m.BracingStepXY = 3;
        m.BracingStepUpper = 3;
        m.CurrentCase = 0;
        w.BalkaLoadFrame1->Fill_field();
        RackInThirds(w.RackLoadFrame1->Model);
        w.RackLoadFrame1->Fill_field();
    }
    const std::pair<gui::RadioButton*, const char*> kinds[] = {{w.RadioButton_Dvutavr, "rolled"},
                                                               {w.RadioButton_Weld, "welded"},
                                                               {w.RadioButtonPerfor, "perforated"},
                                                               {w.RadioButton_Tube, "tube"},
                                                               {w.RadioButton_ComposedBeam, "composed"}};
    // The larger screen too in an optimised build (CI's sanitized build
    // among them); in a debug build, where every redraw costs many times as
    // much, the 1280 × 800 screen.
#if defined(NDEBUG)
    const std::vector<QSize> sizes{kSmallScreen, kOpeningSize};
#else
    const std::vector<QSize> sizes{kSmallScreen};
#endif
    std::set<gui::TabSheet*> seen;
    bool takenOver[3] = {false, false, false};
    for (const QSize& size : sizes) {
        w.resize(size);
        for (int source = 0; source < 3; ++source) {
            for (const auto& [kind, name] : kinds) {
                // The perforated beam asks before it clears the design forces.
                if (kind == w.RadioButtonPerfor && d().ElementCount > 0)
                    boxes.Expect(
                        "При выборе балки с перфорированной стенкой будут обнулены все РСУ. Продолжить? ",
                        " ", platform::kMbYesNo | platform::kMbIconQuestion, platform::kIdYes);
                kind->SetChecked(true);
                w.RadioGroup_Loads->SetItemIndex(source);
                // The model's design forces, as «Выполнить расчет и создать РСУ» takes them over.
                const int rsuSource = d().RsuSource;
                if (rsuSource == project::kRsuBeamModel) w.BalkaLoadFrame1->BitBtn_CreateRSU->Click();
                if (rsuSource == project::kRsuRackModel) w.RackLoadFrame1->BitBtn_CreateRSU->Click();
                if (rsuSource != project::kRsuTyped && w.StringGrid_RSU->ColCount() == 8 &&
                    w.TabSheet_Part->TabVisible())
                    takenOver[rsuSource] = true;
                // The results of rows of every stress state, with the welds.
                w.TabSheet_KI->SetTabVisible(true);
                for (int i = 0; i < w.PageControl_KI->PageCount(); ++i)
                    w.PageControl_KI->Page(i)->SetTabVisible(true);
                QApplication::processEvents();
                for (int p = 0; p < w.PageControl_Data->PageCount(); ++p) {
                    gui::TabSheet* page = w.PageControl_Data->Page(p);
                    if (!page->TabVisible()) continue;
                    w.PageControl_Data->SetActivePage(page);
                    seen.insert(page);
                    // A model's page with each of its inner pages in turn (the
                    // frames take the section kind's settings only for the
                    // composed beam).
                    std::vector<std::pair<gui::PageControl*, gui::TabSheet*>> inner{{nullptr, nullptr}};
                    const bool innerPages =
                        kind == w.RadioButton_Dvutavr || kind == w.RadioButton_ComposedBeam;
                    for (LoadFrameCore* f : {static_cast<LoadFrameCore*>(w.BalkaLoadFrame1),
                                             static_cast<LoadFrameCore*>(w.RackLoadFrame1)}) {
                        if (!innerPages || !page->isAncestorOf(f)) continue;
                        for (gui::PageControl* pages : {f->PageControl_BoundCond, f->PageControl1})
                            for (int i = 0; i < pages->PageCount(); ++i)
                                if (pages->Page(i)->TabVisible()) inner.emplace_back(pages, pages->Page(i));
                    }
                    for (const auto& [pages, innerPage] : inner) {
                        if (pages != nullptr) ClickTab(*pages, innerPage);
                        // The scroll area follows the page's layout an event later.
                        QApplication::processEvents();
                        QApplication::processEvents();
                        const std::string where =
                            std::to_string(size.width()) + ", source " + std::to_string(source) + ", " +
                            name + ", " + page->Caption().toStdString() +
                            (innerPage != nullptr ? " / " + innerPage->Caption().toStdString() : "");
                        const QStringList scrolling = ScrollingTabBars(&w);
                        EXPECT_TRUE(scrolling.isEmpty())
                            << where << ": the tab bar scrolls, " << scrolling.join(" | ").toStdString();
                        if (auto* scroll = page->findChild<QScrollArea*>()) {
                            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
                                << where << ": needs " << scroll->widget()->minimumSizeHint().width()
                                << " px in " << scroll->viewport()->width();
                        }
                        const QStringList cut = CutTexts(&w);
                        EXPECT_TRUE(cut.isEmpty()) << where << ": " << cut.join(" | ").toStdString();
                    }
                    if (inner.size() > 1) ClickTab(*inner[1].first, inner[1].second);
                }
            }
        }
    }
    // Every page but the column's, which the window never shows, with both
    // models' design forces taken over.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(w.PageControl_Data->PageCount() - 1));
    EXPECT_EQ(seen.count(w.TabSheet_Kolonn), 0u);
    EXPECT_TRUE(takenOver[project::kRsuBeamModel]);
    EXPECT_TRUE(takenOver[project::kRsuRackModel]);
}

// The widgets of `root` that show and lie, wholly or in part, outside what
// the scroll area `scroll` shows, by class and place.
QStringList OutOfSight(QWidget* root, const QScrollArea* scroll) {
    QStringList out;
    const QRect seen = scroll->viewport()->rect();
    for (const QWidget* x : root->findChildren<QWidget*>()) {
        if (!x->isVisible() || x->width() == 0 || x->height() == 0) continue;
        const QRect r(x->mapTo(scroll->viewport(), QPoint(0, 0)), x->size());
        if (!seen.contains(r))
            out << QString("%1 «%2» at %3, %4 size %5 × %6")
                       .arg(x->metaObject()->className(), x->objectName())
                       .arg(r.x())
                       .arg(r.y())
                       .arg(r.width())
                       .arg(r.height());
    }
    return out;
}

// Both model pages show whole without scrolling on a 1280 × 800 screen
// (1264 × 690 inside the window's frame) and at the opening size of a
// larger one: on the model and its results, and on each inner page as the
// user opens it by its tab, every control of the frame lies inside what the
// page shows; the rack's supports and regions with their «Принять», l_c and
// both commands are among them. The region page that a refusal brings up
// shows its tables too. (Before: the rack's model needed 593 px of the 461
// its page shows; the region table, l_c, «Задать сочетания загружений» and
// «Выполнить расчет и создать РСУ» lay below the fold.)
TEST_F(LayoutTest, TheModelPagesShowWholeWithoutScrolling) {
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    {
        loads::LoadModel& m = beam.Model;
        m.Reset();
        m.L = 6;
        loads::CaseLoads q;
        q.QLoads = {{0, 6, 10, 10}};
        q.PlaceCodes = {-1};
        q.Distances = {0};
        model_test::AddCases(m, {{q, model_test::Fields(0, "1.2", "1")}});
        m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
        m.Combinations = {1, 1, {1}};
        m.CurrentCase = 0;
        beam.Fill_field();
        model_test::TwoRegionRack(rack.Model);
        rack.Fill_field();
    }
    const struct {
        LoadFrameCore* frame;
        gui::TabSheet* page;
        int source;
    } models[] = {{&beam, w.TabSheet_BeamModel, project::kRsuBeamModel},
                  {&rack, w.TabSheet_RackModel, project::kRsuRackModel}};
    for (const QSize size : {kSmallScreen, kOpeningSize}) {
        w.resize(size);
        for (const auto& [f, page, source] : models) {
            w.RadioGroup_Loads->SetItemIndex(source);
            ShowPage(page);
            auto* scroll = page->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr);
            for (gui::TabSheet* outer : {f->TabSheetModel, f->TabSheetResult}) {
                ClickTab(*f->PageControl1, outer);
                std::vector<gui::TabSheet*> inner{nullptr};
                if (outer == f->TabSheetModel)
                    for (int i = 0; i < f->PageControl_BoundCond->PageCount(); ++i)
                        if (f->PageControl_BoundCond->Page(i)->TabVisible())
                            inner.push_back(f->PageControl_BoundCond->Page(i));
                for (gui::TabSheet* innerPage : inner) {
                    if (innerPage != nullptr) ClickTab(*f->PageControl_BoundCond, innerPage);
                    QApplication::processEvents();
                    QApplication::processEvents();
                    const std::string where =
                        std::to_string(size.width()) + ", " + page->Caption().toStdString() + " / " +
                        outer->Caption().toStdString() +
                        (innerPage != nullptr ? " / " + innerPage->Caption().toStdString() : "");
                    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible())
                        << where << ": needs " << f->minimumSizeHint().height() << " px in "
                        << scroll->viewport()->height();
                    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << where;
                    const QStringList hidden = OutOfSight(f, scroll);
                    EXPECT_TRUE(hidden.isEmpty()) << where << ": " << hidden.join("; ").toStdString();
                    EXPECT_TRUE(f->SpeedButton_CallCombin->isVisible()) << where;
                    EXPECT_TRUE(f->BitBtn_CreateRSU->isVisible()) << where;
                    if (innerPage == rack.TabSheet_Constr) {
                        for (const QWidget* x : std::initializer_list<const QWidget*>{
                                 rack.StringGrid_Constr, rack.StringGrid_koeff, rack.BitBtn_AddElem,
                                 rack.SpeedButtonApp_Constr, rack.Edit_step_down, rack.Label2})
                            EXPECT_TRUE(x->isVisible()) << where << ": " << x->metaObject()->className();
                    }
                }
            }
        }
    }
    // The regions not applied: «Выполнить расчет и создать РСУ» from the
    // load page refuses and shows the region page with its tables.
    w.resize(kSmallScreen);
    ShowPage(w.TabSheet_RackModel);
    ClickTab(*rack.PageControl1, rack.TabSheetModel);
    ClickTab(*rack.PageControl_BoundCond, rack.TabSheet_Loads);
    rack.Model.RegionsApplied = 0;
    const loads::RackRsuMessage refusal = loads::RackRsuRefusalMessage(rack.Model, loads::kRackRsuNoBracing);
    boxes.Expect(refusal.Text, " ", refusal.Flags);
    QTest::mouseClick(rack.BitBtn_CreateRSU, Qt::LeftButton);
    boxes.VerifyAllShown();
    QApplication::processEvents();
    EXPECT_EQ(rack.PageControl_BoundCond->ActivePage(), rack.TabSheet_Constr);
    for (const QWidget* x : std::initializer_list<const QWidget*>{
             rack.StringGrid_Constr, rack.StringGrid_koeff, rack.SpeedButtonApp_Constr, rack.Edit_step_down})
        EXPECT_TRUE(x->isVisible()) << x->metaObject()->className();
    EXPECT_TRUE(OutOfSight(&rack, w.TabSheet_RackModel->findChild<QScrollArea*>()).isEmpty());
}

// The beam model's point loads page, its list «Нагрузки приложены» with the
// note under the fields that their place is common to every case, shows
// whole on a 1280 × 800 screen and at the opening size: nothing scrolls,
// nothing lies out of sight, no text is cut.
TEST_F(LayoutTest, TheBeamsPointLoadsPageShowsItsPlaceAndNoteWhole) {
    TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    {
        loads::LoadModel& m = beam.Model;
        m.Reset();
        m.L = 6;
        loads::CaseLoads p;
        p.PointLoads = {{3, 0, 20, 0}};
        model_test::AddCases(m, {{p, model_test::Fields(0, "1.2", "1")}});
        m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
        m.PointLoadPlace = loads::kPlaceUpperFlange;
        m.CurrentCase = 0;
        beam.Fill_field();
    }
    w.RadioGroup_Loads->SetItemIndex(project::kRsuBeamModel);
    for (const QSize size : {kSmallScreen, kOpeningSize}) {
        w.resize(size);
        ShowPage(w.TabSheet_BeamModel);
        ClickTab(*beam.PageControl1, beam.TabSheetModel);
        ClickTab(*beam.PageControl_BoundCond, beam.TabSheet_Loads);
        ClickTab(*beam.PageControl_Load, beam.TabSheet_Point);
        QApplication::processEvents();
        QApplication::processEvents();
        const std::string where = std::to_string(size.width()) + " × " + std::to_string(size.height());
        ASSERT_EQ(beam.PageControl_Load->ActivePage(), beam.TabSheet_Point) << where;
        EXPECT_EQ(beam.ComboBox_place->Text(), "К верхнему поясу") << where;
        for (const QWidget* x : std::initializer_list<const QWidget*>{beam.Label_place, beam.ComboBox_place,
                                                                      beam.Label_point_place_note})
            EXPECT_TRUE(x->isVisible()) << where << ": " << x->metaObject()->className();
        auto* scroll = w.TabSheet_BeamModel->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << where;
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << where;
        const QStringList hidden = OutOfSight(&beam, scroll);
        EXPECT_TRUE(hidden.isEmpty()) << where << ": " << hidden.join("; ").toStdString();
        const QStringList cut = CutTexts(&beam);
        EXPECT_TRUE(cut.isEmpty()) << where << ": " << cut.join(" | ").toStdString();
    }
}

// The page of lengths and design forces at a step of the user's road, as
// the user opens it by its tab: it does not scroll sideways, every button
// it shows lies wholly inside what it shows, and no text or column of its
// grids is cut. Names what does not.
void ExpectRowsPageWhole(TSelectProfilSectForm& w, const std::string& step) {
    ASSERT_TRUE(w.TabSheet_Part->TabVisible()) << step;
    ClickTab(*w.PageControl_Data, w.TabSheet_Part);
    // The scroll area follows the page's layout an event later.
    QApplication::processEvents();
    QApplication::processEvents();
    auto* scroll = w.TabSheet_Part->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible())
        << step << ": needs " << scroll->widget()->minimumSizeHint().width() << " px in "
        << scroll->viewport()->width();
    const QRect seen = scroll->viewport()->rect();
    int buttons = 0;
    for (const QAbstractButton* b : scroll->widget()->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        ++buttons;
        const QRect r(b->mapTo(scroll->viewport(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(seen.contains(r))
            << step << ": «" << b->text().toStdString() << "» at " << r.x() << ", " << r.y() << " size "
            << r.width() << " × " << r.height() << " in " << seen.width() << " × " << seen.height();
    }
    EXPECT_GT(buttons, 0) << step;
    const QStringList cut = CutTexts(w.TabSheet_Part);
    EXPECT_TRUE(cut.isEmpty()) << step << ": " << cut.join(" | ").toStdString();
}

// The page of lengths and design forces shows whole on a 1280 × 800 screen
// (1264 × 690 inside the window's frame) at every step of a user who runs
// the rack model, types the design forces instead, and runs the model
// again: the model's rows with their «X сеч., м» without the typing
// buttons, the typed rows' table of 7 columns with its buttons. (Before:
// after the switch to «Задаются пользователем» the grid kept the model's 8
// columns beside the typed rows' buttons, the page scrolled sideways and
// «Вставить из буфера» was cut.)
TEST_F(LayoutTest, TheRowsPageShowsWholeAtEveryStepOfAModelRunAndASwitch) {
    w.resize(kSmallScreen);
    loads_test::LoadDialogs dialogs;
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    ChooseSteel(0, "С255");
    ChooseSeries(2);
    ChooseSection("25К1");
    // A rack of 6 m on a pin and a roller, a point load at mid-height.
    w.RadioGroup_Loads->Button(project::kRsuRackModel)->click();
    rack.Edit_Length->SetText("6");
    rack.SpeedButton_Apply->Click();
    loads_test::AnswerCaseDialog(dialogs.plus, 1, "1", "1");
    rack.SpeedButton_Add->Click();
    loads_test::AddPoint(rack, "3", "8", "-200");
    loads_test::AnswerCombinationDialog(dialogs.combinations, {{"1", "1"}});
    rack.SpeedButton_CallCombin->Click();
    rack.SpeedButtonPin_Pin->Click();
    rack.SpeedButton_XY_pin_pin->Click();
    loads_test::ShowSupportsPage(rack);
    rack.SpeedButtonApp_Constr->Click();
    boxes.VerifyAllShown();

    for (const char* run : {"the rack's rows", "the rack's rows run again"}) {
        rack.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(w.StringGrid_RSU->ColCount(), 8) << run;
        EXPECT_FALSE(w.BitBtn_Add_RSU->isVisible()) << run;
        ExpectRowsPageWhole(w, run);

        w.RadioGroup_Loads->Button(project::kRsuTyped)->click();
        EXPECT_EQ(w.StringGrid_RSU->ColCount(), 7) << run << ", then typed: no «X сеч., м» for typed rows";
        EXPECT_TRUE(w.SpeedButtonPaste_RSU->isVisible()) << run << ", then typed";
        ExpectRowsPageWhole(w, std::string(run) + ", then typed");
        w.BitBtn_Add_RSUClick();
        ExpectRowsPageWhole(w, std::string(run) + ", then typed, a row added");

        w.RadioGroup_Loads->Button(project::kRsuRackModel)->click();
        EXPECT_FALSE(w.TabSheet_Part->TabVisible()) << "the rows wait for the model's run";
    }
}

// The rows page after a rack run shows whole on a 1280 × 800 screen (1264 ×
// 690 inside the window's frame) and in a window of 1280 × 800, as the
// beam's: a user who typed a member's rows first (long numbers), then runs
// a rack of 20/3 m in two regions of 10/3 m and checks it in a heavier
// section, so that the self-weight note stands under the rows. (Before: the
// length table kept the width of the lengths its take-over wrote in full,
// 3.33333333333333 m, and the rows' table that of the typed rows: the page
// needed 1022 px in 890 and in 906, «X сеч., м» and the note were cut.)
TEST_F(LayoutTest, TheRowsPageOfARackShowsWholeAfterItsRunAndACheck) {
    loads_test::LoadDialogs dialogs;
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    ChooseSteel(2, "С255Б");
    ChooseSeries(2);
    ChooseSection("30К1");
    TypeMember("6", {{"-12345.67", "-12345.67", "-12345.67", "-1234.56", "-1234.56", "-123.45"}});
    w.RadioGroup_Loads->Button(project::kRsuRackModel)->click();
    loads_test::PinnedRackOfTopLoadAndQ(rack, dialogs, "20/3", "10/3");
    rack.SpeedButtonApp_Constr->Click();
    boxes.VerifyAllShown();

    for (const QSize size : {kSmallScreen, QSize(1280, 800)}) {
        const std::string at = std::to_string(size.width()) + " × " + std::to_string(size.height());
        w.resize(size);
        ChooseSeries(2);
        ChooseSection("30К1");
        rack.BitBtn_CreateRSU->Click();
        boxes.VerifyAllShown();
        ASSERT_EQ(w.StringGrid_RSU->ColCount(), 8) << at;
        ExpectRowsPageWhole(w, at + ", the rack's rows");
        ChooseSeries(1);
        ChooseSection("40Ш1");
        w.BitBtnCheck->Click();
        boxes.VerifyAllShown();
        EXPECT_TRUE(w.Label_RsuAsChecked->isVisibleTo(w.TabSheet_Part)) << at << ": the self-weight note";
        ExpectRowsPageWhole(w, at + ", checked in 40Ш1");
        // The other element's rows.
        w.StringGrid_LengthSelectCell(1, 2);
        ExpectRowsPageWhole(w, at + ", element 2");
    }
}

// The lines of a column of factors that it does not show whole.
QStringList CutLines(const gui::RichText* column) {
    QStringList cut;
    const int margin = static_cast<int>(std::ceil(column->document()->documentMargin()));
    const int room = column->viewport()->width() - 2 * margin;
    for (const gui::RichText::Line& l : column->Lines())
        if (column->fontMetrics().horizontalAdvance(l.text) > room) cut << l.text;
    return cut;
}

// Every page of factors a run shows, its list of checks and its column of
// factors: neither scrolls sideways, every line shows whole, and the note
// under the page shows whole where a factor carries its mark.
void ExpectFactorPagesWhole(TSelectProfilSectForm& w, const std::string& run) {
    const std::pair<gui::TabSheet*, std::pair<gui::ListBox*, gui::RichText*>> pages[] = {
        {w.TabSheet_KI_CT, {w.ListBox_KI_CT, w.RichEdit_KI_CT}},
        {w.TabSheet_KI_CC, {w.ListBox_KI_CC, w.RichEdit_KI_CC}},
        {w.TabSheet_KI_CB, {w.ListBox_KI_CB, w.RichEdit_KI_CB}},
        {w.TabSheet_KI_B, {w.ListBox_KI_B, w.RichEdit_KI_B}},
        {w.TabSheet_KI_TB, {w.ListBox_KI_TB, w.RichEdit_KI_TB}},
        {w.TabSheet_WeldCheck, {w.ListBox_KI_Weld, w.RichEdit_KI_Weld}}};
    w.TabSheet_KI->SetTabVisible(true);
    w.PageControl_Data->SetActivePage(w.TabSheet_KI);
    int shown = 0;
    for (const auto& [page, boxes] : pages) {
        if (!page->TabVisible()) continue;
        ++shown;
        w.PageControl_KI->SetActivePage(page);
        QApplication::processEvents();
        QApplication::processEvents();
        const auto& [list, column] = boxes;
        const std::string where = run + ", " + page->Caption().toStdString();
        EXPECT_FALSE(column->horizontalScrollBar()->isVisible()) << where << ": " << column->width() << " px";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << where;
        EXPECT_TRUE(CutLines(column).isEmpty())
            << where << ": " << CutLines(column).join(" | ").toStdString();
        const QStringList cut = CutTexts(page);
        EXPECT_TRUE(cut.isEmpty()) << where << ": " << cut.join(" | ").toStdString();
    }
    EXPECT_GT(shown, 0) << run;
}

// The factors of a run show whole beside their checks on a 1280 × 800
// screen (1264 × 690 inside the window's frame). After a welded design the
// deflection line reads "  - (нет qz)": the column of 70 px scrolled
// sideways, 10 px short.
TEST_F(LayoutTest, TheFactorsOfAWeldedDesignShowWholeBesideTheirChecks) {
    w.resize(kSmallScreen);
    PrepareWeldedDesign();
    w.BitBtnExec->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(w.TabSheet_KI_B->TabVisible());
    ASSERT_TRUE(Lines(w.RichEdit_KI_B).contains("  - (нет qz)"));
    ExpectFactorPagesWhole(w, "welded design");
}

// A web in the supercritical stage: its factor carries a mark and the note
// under the page explains it, both whole (the words beside the factor were
// wider than the page left the column). «Новый» takes the note away.
// 40Б1, 1 m, N = -800 kN (the check commands' tests: λ̄w = 1.67 above
// λ̄uw = 1.39).
TEST_F(LayoutTest, TheNoteOfASupercriticalWebShowsWholeUnderItsFactors) {
    w.resize(kSmallScreen);
    TypeMember("1", {{"-800", "0", "0", "0", "0", "0"}});
    ChooseSteel(2, "С255Б");
    ChooseSeries(0);
    ChooseSection("40Б1");
    w.BitBtnCheck->Click();
    boxes.VerifyAllShown();
    ASSERT_TRUE(Lines(w.RichEdit_KI_CC).contains(" 1.2 *"));
    ExpectFactorPagesWhole(w, "supercritical web");
    EXPECT_TRUE(w.Label_KI_Note[1]->isVisible());

    boxes.Expect(run_test::kClose, " ", run_test::kAsk, platform::kIdYes);
    boxes.Expect(run_test::kSaveFirst, " ", run_test::kAsk, platform::kIdNo);
    w.NNewClick();
    boxes.VerifyAllShown();
    for (const QLabel* note : w.Label_KI_Note) EXPECT_TRUE(note->isHidden());
}

// The closed list of composed beams shows its item whole at both opening
// sizes: the two tees, which differ only in their last word (the list cut
// both to «Тавр+пластина, приваренная к стенке»), look different.
TEST_F(LayoutTest, TheClosedListOfComposedBeamsShowsItsItemWhole) {
    w.RadioButton_ComposedBeam->SetChecked(true);
    gui::ComboBox& list = *w.ComboBox_ComposedBeam;
    for (const QSize size : {kSmallScreen, kOpeningSize}) {
        w.resize(size);
        ShowPage(w.TabSheet_Common);
        std::vector<QImage> looks;
        for (int item = 0; item < list.Count(); ++item) {
            list.SetItemIndex(item);
            QApplication::processEvents();
            const QRect room = list.TextRect();
            const QRect text = list.fontMetrics().boundingRect(
                room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, list.Text().trimmed());
            EXPECT_TRUE(room.contains(text))
                << size.width() << ", " << list.Text().toStdString() << ": " << text.width() << " × "
                << text.height() << " in " << room.width() << " × " << room.height();
            looks.push_back(list.grab().toImage());
        }
        EXPECT_NE(looks[0], looks[1]) << size.width() << ": the two tees look the same";
    }
}

// Pictures keep their design size: the welded section's sketch (174 × 214)
// and the rack's support schemes, which take room however small the window.
TEST_F(LayoutTest, TheWeldedSketchAndTheRackSchemesKeepTheirSize) {
    TRackLoadFrame& rack = *w.RackLoadFrame1;
    rack.Edit_Length->SetText("6");
    rack.SpeedButton_ApplyClick();
    for (const QSize size : {kOpeningSize, kSmallScreen}) {
        w.resize(size);
        ShowPage(w.TabSheet_Weld);
        EXPECT_GE(w.Sect_Param_WeldFrame1->Image1->width(), 174);
        EXPECT_GE(w.Sect_Param_WeldFrame1->Image1->height(), 214);

        ShowPage(w.TabSheet_RackModel);
        rack.PageControl_BoundCond->SetActivePage(rack.TabSheet_Constr);
        for (gui::PageControl* planes : {rack.PageControl2})
            for (gui::TabSheet* plane : {rack.TabSheet_XZ, rack.TabSheet_XY}) {
                planes->SetActivePage(plane);
                QApplication::processEvents();
                for (gui::Button* b : plane->findChildren<gui::Button*>()) {
                    EXPECT_TRUE(b->isVisible()) << b->toolTip().toStdString();
                    EXPECT_GE(b->height(), 40) << b->toolTip().toStdString();
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->toolTip().toStdString();
                }
            }
    }
}

TEST_F(LayoutTest, TheMaterialDialogShowsDensityAndGammaM) {
    material.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&material));
    EXPECT_TRUE(ShowsWhole(material.Edit_dens, "7850"));
    EXPECT_TRUE(ShowsWhole(material.Edit_gamma_m, "1.025"));
    EXPECT_TRUE(ShowsWhole(material.Edit_E, "206000"));

    // "γ" stands in the blanks of the caption, right before its "m": γm.
    const QString caption = material.Label_gamma_m->text();
    ASSERT_TRUE(caption.endsWith("    m"));
    const QFontMetrics metrics = material.Label_gamma_m->fontMetrics();
    const int captionLeft = material.Label_gamma_m->mapTo(&material, QPoint(0, 0)).x();
    const int gammaLeft = material.Label11->mapTo(&material, QPoint(0, 0)).x() + material.Label11->indent();
    const int gammaRight = gammaLeft + metrics.horizontalAdvance("γ");
    const int mLeft = captionLeft + metrics.horizontalAdvance(caption.left(caption.size() - 1));
    const int wordsRight = captionLeft + metrics.horizontalAdvance(caption.trimmed().chopped(1).trimmed());
    EXPECT_GT(gammaLeft, wordsRight) << "after the words";
    EXPECT_LE(gammaRight, mLeft) << "before the m";
    EXPECT_GE(gammaRight, mLeft - 2) << "next to the m";
    material.hide();
}

TEST_F(LayoutTest, GridColumnsAreAsWideAsTheirTitles) {
    TypeMember("3", {{"-600", "-1234.5", "0", "12", "0", "0"}});
    ShowPage(w.TabSheet_Part);
    for (gui::StringGrid* grid : {w.StringGrid_Length, w.StringGrid_RSU})
        for (int c = 0; c < grid->ColCount(); ++c) {
            const QString title = grid->Cell(c, 0);
            EXPECT_GT(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(title))
                << title.toStdString();
        }
    // The steel's table of the material dialog.
    material.Set_Material(0, 1);
    material.FormShow();
    for (int c = 0; c < material.StringGrid_Prop->ColCount(); ++c) {
        const QString title = material.StringGrid_Prop->Cell(c, 0);
        EXPECT_GT(material.StringGrid_Prop->columnWidth(c),
                  material.StringGrid_Prop->fontMetrics().horizontalAdvance(title))
            << title.toStdString();
    }
}

}  // namespace
