// Behaviour of the controls beyond their event rules: radio groups and combo
// boxes as the windows read them, page controls whose pages keep their
// index, and the labelled edit.
#include "platform/qt/controls.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <set>

#include "platform/qt/page_control.h"

using namespace gui;

TEST(RadioGroup, ChoosesAnItemAndKeepsItWhenTheItemsChange) {
    RadioGroup g("Расчетные сочетания усилий ",
                 {"Задаются пользователем", "Из расчетной модели балки", "Из расчетной модели стойки"}, 0);
    int runs = 0;
    g.OnClick = [&] { ++runs; };

    g.SetItemIndex(2);
    EXPECT_EQ(g.ItemIndex(), 2);
    EXPECT_TRUE(g.Button(2)->isChecked());
    EXPECT_FALSE(g.Button(0)->isChecked());

    // The list shrinks to two entries: the last one stays chosen, nothing runs.
    g.SetItems({"Задаются пользователем", "Из расчета балки"});
    EXPECT_EQ(g.Count(), 2);
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_TRUE(g.Button(1)->isChecked());
    EXPECT_EQ(g.Button(1)->text(), "Из расчета балки");

    g.SetItemIndex(7);  // past the end: the last item, which is chosen already
    EXPECT_EQ(g.ItemIndex(), 1);
    g.SetItemIndex(-1);
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_FALSE(g.Button(0)->isChecked());
    EXPECT_FALSE(g.Button(1)->isChecked());
    EXPECT_EQ(runs, 1);
}

TEST(RadioGroup, HandlerSeesTheNewItem) {
    RadioGroup g("  Класс элементов конструкции по НДС  ", {"1", "2", "3"}, 0);
    int seen = -2;
    g.OnClick = [&] { seen = g.ItemIndex(); };
    g.SetItemIndex(2);
    EXPECT_EQ(seen, 2);
}

TEST(RadioButton, ProgramMayLeaveNoButtonChecked) {
    QWidget parent;
    auto* a = new RadioButton("Двутавры прокатные", &parent);
    auto* b = new RadioButton("Двутавры сварные", &parent);
    a->SetChecked(true);
    a->SetChecked(false);
    EXPECT_FALSE(a->Checked());
    EXPECT_FALSE(b->Checked());
    b->SetChecked(true);
    a->SetChecked(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked()) << "buttons of one parent exclude each other";
}

TEST(ComboBox, ItemIndexFollowsTheText) {
    ComboBox editable({"1.2", "1.1 ", "1.0", "0.8  "}, 2);
    EXPECT_EQ(editable.Text(), "1.0");
    EXPECT_EQ(editable.ItemIndex(), 2);

    editable.SetText("0.8  ");  // an item's exact text chooses it
    EXPECT_EQ(editable.ItemIndex(), 3);
    editable.SetText("0.9");  // a value that is no item stays as text
    EXPECT_EQ(editable.Text(), "0.9");
    EXPECT_EQ(editable.ItemIndex(), -1);
    editable.SetText("1.1");  // blanks count: "1.1 " is the item
    EXPECT_EQ(editable.ItemIndex(), -1);

    ComboBox list({"По СП 20.13330, Д.2.1", "l/120", "l/150"}, 0, ComboBox::Style::DropDownList);
    list.SetText("l/150");
    EXPECT_EQ(list.ItemIndex(), 2);
    list.SetText("l/400");
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

TEST(ComboBox, UserTypingUpdatesTheChosenItem) {
    ComboBox c({"0.90 ", "0.95 ", "1.0"}, 2);
    QString seen;
    int seenIndex = -2;
    c.OnChange = [&] {
        seen = c.Text();
        seenIndex = c.ItemIndex();
    };
    c.show();
    c.lineEdit()->clear();
    QTest::keyClicks(c.lineEdit(), "0,9");
    EXPECT_EQ(seen, "0,9");
    EXPECT_EQ(seenIndex, -1);
}

TEST(ComboBox, UserPickRunsOnSelectInPlaceOfOnChange) {
    QWidget parent;
    auto* c = new ComboBox({"1.2", "1.25", "1.5"}, 0, ComboBox::Style::DropDown, &parent);
    int changes = 0, selects = 0;
    c->OnChange = [&] { ++changes; };
    c->OnSelect = [&] { ++selects; };
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    emit c->activated(2);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(changes, 0);
    QTest::keyClick(c->lineEdit(), Qt::Key_1);
    EXPECT_EQ(changes, 1) << "typing still runs OnChange";
}

// A fixed list reads the letters typed to find an item through TypedText,
// closed or open: a Latin C typed finds the item written with the Cyrillic
// С, and the choice runs OnChange as a pick does. Without TypedText the
// list's own search finds no such item. Other keys keep their meaning.
TEST(ComboBox, TypedLettersAreReadThroughTypedText) {
    QWidget parent;
    const QStringList grades{"С245", "С345", "К390"};  // Cyrillic С and К
    auto* c = new ComboBox(grades, 0, ComboBox::Style::DropDownList, &parent);
    auto* plain = new ComboBox(grades, 0, ComboBox::Style::DropDownList, &parent);
    int changes = 0;
    c->OnChange = [&] { ++changes; };
    c->TypedText = [](QString typed) {
        return typed.replace('C', QChar(0x0421)).replace('K', QChar(0x041A));
    };
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    QTest::keyClicks(plain, "C3");
    EXPECT_EQ(plain->Text(), "С245") << "the list's own search: no item begins with the Latin C";

    QTest::keyClicks(c, "C3");
    EXPECT_EQ(c->Text(), "С345");
    EXPECT_GE(changes, 1);

    // Up and Down still step through the list.
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(c->Text(), "К390");

    // The open list (of a list of its own: a search goes on from the
    // letters typed a moment before): the letters move its current row,
    // Enter picks it.
    auto* open = new ComboBox(grades, 0, ComboBox::Style::DropDownList, &parent);
    open->TypedText = c->TypedText;
    int picks = 0;
    open->OnChange = [&] { ++picks; };
    open->show();
    open->showPopup();
    QApplication::processEvents();
    QTest::keyClicks(open->view(), "K");
    EXPECT_EQ(open->view()->currentIndex().row(), 2);
    QTest::keyClick(open->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(open->Text(), "К390");
    EXPECT_EQ(picks, 1);
}

TEST(PageControl, HiddenPagesKeepTheirIndex) {
    PageControl pages;
    TabSheet* common = pages.AddPage("Общие данные");
    TabSheet* part = pages.AddPage(" Длины элементов и расчетные сочетания усилий");
    TabSheet* prof = pages.AddPage("Стандартные сечения");
    pages.SetActivePage(prof);

    part->SetTabVisible(false);
    EXPECT_FALSE(part->TabVisible());
    EXPECT_EQ(part->PageIndex(), 1);
    EXPECT_EQ(prof->PageIndex(), 2);
    EXPECT_EQ(pages.ActivePage(), prof);

    // A page whose tab is hidden is not activated.
    pages.SetActivePage(part);
    EXPECT_EQ(pages.ActivePage(), prof);

    part->SetTabVisible(true);
    part->SetCaption("Длины");
    EXPECT_EQ(pages.tabText(1), "Длины");
    pages.SetActivePageIndex(1);
    EXPECT_EQ(pages.ActivePage(), part);

    // Hiding the active page makes a visible one active.
    part->SetTabVisible(false);
    EXPECT_NE(pages.ActivePage(), part);
    EXPECT_TRUE(pages.ActivePage() == common || pages.ActivePage() == prof);
}

// A bar too narrow for its tabs on one line shows their captions on as few
// lines as make it fit (two, balanced; then three for the longest), holds
// every tab without its scroll arrows, and makes each tab as tall as its
// lines; a wide bar, or a bar whose tabs fit once a page is hidden, shows
// them on one line again. The captions stay. (Changed: captions broke on
// two lines at most, so a bar narrower than that scrolled; the test now
// narrows the bar step by step instead of halving it.)
TEST(PageControl, WrappedCaptionsKeepEveryTabInSight) {
    QWidget parent;
    auto* pages = new PageControl(&parent);
    TabSheet* common = pages->AddPage("Общие данные");
    TabSheet* part = pages->AddPage(" Длины элементов и расчетные сочетания усилий");
    TabSheet* prof = pages->AddPage("Стандартные сечения");
    TabSheet* ki = pages->AddPage(" Коэффициенты использования");
    pages->SetWrapCaptions(true);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const auto arrowsShown = [pages] {
        for (const QToolButton* b : pages->tabBar()->findChildren<QToolButton*>())
            if (b->isVisible()) return true;
        return false;
    };
    const auto lines = [pages](int tab) { return pages->tabText(tab).count('\n') + 1; };
    const auto tallEnough = [pages] {
        for (int i = 0; i < pages->count(); ++i)
            if (pages->tabBar()->tabRect(i).height() <
                pages->tabBar()->fontMetrics().size(0, pages->tabText(i)).height())
                return false;
        return true;
    };
    // Narrows the control 10 px at a time until `until` holds.
    const auto narrowUntil = [pages](int width, const std::function<bool()>& until) {
        while (width > 0 && !until()) {
            width -= 10;
            pages->resize(width, 200);
            QApplication::processEvents();
        }
        return width;
    };

    pages->resize(2000, 200);
    QApplication::processEvents();
    const int oneLine = pages->tabBar()->sizeHint().width();
    const int twoLines = narrowUntil(oneLine + 10, [&] { return lines(1) > 1; });
    EXPECT_EQ(pages->tabText(0), "Общие\nданные");
    EXPECT_EQ(pages->tabText(1), "Длины элементов и\nрасчетные сочетания усилий");
    EXPECT_EQ(pages->tabText(3), "Коэффициенты\nиспользования");
    EXPECT_EQ(part->Caption(), " Длины элементов и расчетные сочетания усилий");
    EXPECT_FALSE(arrowsShown());
    EXPECT_TRUE(tallEnough());

    // Narrower still, the longest caption takes a third line; the two-word
    // captions stay on two.
    narrowUntil(twoLines, [&] { return lines(1) > 2; });
    EXPECT_EQ(lines(1), 3);
    EXPECT_EQ(pages->tabText(0), "Общие\nданные");
    EXPECT_FALSE(arrowsShown());
    EXPECT_TRUE(tallEnough());

    // The control asks for no less room than its bar with every caption
    // broken at each blank, and there its tabs are still in sight.
    const int least = pages->minimumSizeHint().width();
    EXPECT_LT(least, twoLines);
    pages->resize(least, 200);
    QApplication::processEvents();
    EXPECT_EQ(pages->tabText(1), "Длины\nэлементов\nи\nрасчетные\nсочетания\nусилий");
    EXPECT_FALSE(arrowsShown());
    EXPECT_TRUE(tallEnough());
    // A bar that may scroll asks for no such room.
    pages->SetKeepTabsInSight(false);
    EXPECT_LT(pages->minimumSizeHint().width(), least);
    pages->SetKeepTabsInSight(true);

    pages->resize(twoLines, 200);
    QApplication::processEvents();
    part->SetTabVisible(false);
    ki->SetTabVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(pages->tabText(0), "Общие данные") << "two tabs fit on one line";
    ki->SetTabVisible(true);
    part->SetTabVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(pages->tabText(pages->indexOf(ki)), "Коэффициенты\nиспользования");

    pages->resize(oneLine + 40, 200);
    QApplication::processEvents();
    for (TabSheet* p : {common, part, prof, ki}) EXPECT_EQ(pages->tabText(pages->indexOf(p)), p->Caption());
    EXPECT_FALSE(arrowsShown());
}

// A caption breaks after a hyphen inside a word as well as at its blanks: a
// standard's number that is wider than the bar's share takes two lines.
TEST(PageControl, CaptionsBreakAfterHyphensInsideWords) {
    QWidget parent;
    auto* pages = new PageControl(&parent);
    pages->AddPage("ГОСТ Р 57837");
    pages->AddPage("ТУ 24107-016-00186269-2021");
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    pages->resize(pages->minimumSizeHint().width(), 100);
    QApplication::processEvents();
    const QString tu = pages->tabText(1);
    EXPECT_TRUE(tu.contains("-\n")) << tu.toStdString();
    QString joined = tu;
    joined.replace("-\n", "-").replace('\n', ' ');
    EXPECT_EQ(joined, "ТУ 24107-016-00186269-2021") << "the hyphens stay, the blanks come back";
    for (const QToolButton* b : pages->tabBar()->findChildren<QToolButton*>()) EXPECT_FALSE(b->isVisible());
}

TEST(PageControl, UserChoiceRunsOnChangeWithTheNewPageActive) {
    QWidget parent;
    auto* pages = new PageControl(&parent);
    pages->AddPage("Общие данные");
    TabSheet* second = pages->AddPage("Конструктивные параметры ");
    TabSheet* seen = nullptr;
    pages->OnChange = [&] { seen = pages->ActivePage(); };
    parent.resize(500, 300);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    EXPECT_EQ(seen, second);
}

TEST(LabeledEdit, LabelFollowsTheEdit) {
    QWidget parent;
    auto* e = new LabeledEdit("Шаг поперечных ребер (мм)   ", "500", &parent);
    parent.show();
    EXPECT_EQ(e->EditLabel->text(), "Шаг поперечных ребер (мм)   ");
    EXPECT_EQ(e->Text(), "500");
    e->hide();
    EXPECT_FALSE(e->EditLabel->isVisible());
    e->show();
    EXPECT_TRUE(e->EditLabel->isVisible());
    e->setEnabled(false);
    EXPECT_FALSE(e->EditLabel->isEnabled());
}

TEST(Edit, EnterAndExitFollowTheFocus) {
    QWidget parent;
    auto* first = new Edit("60", &parent);
    auto* second = new Edit("", &parent);
    int enters = 0, exits = 0;
    first->OnEnter = [&] { ++enters; };
    first->OnExit = [&] { ++exits; };
    int lastKey = 0;
    first->OnKeyDown = [&](int key) { lastKey = key; };
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    second->setFocus(Qt::TabFocusReason);
    enters = exits = 0;
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Return);
    // Another window taking the focus and giving it back is no leaving.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    EXPECT_EQ(exits, 0);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(lastKey, Qt::Key_Return);
}

// Twelve pages of which three are visible, the active one last: what the
// user can do on the tab bar never reaches a hidden page, and the bar shows
// its three tabs from its left edge (they fit: 3 tabs of about 200 px in a
// bar of 900 px) with no empty band before them.
namespace {

struct BarAction {
    const char* name;
    void (*act)(PageControl&);
};

void Wheel(PageControl& pages, int delta) {
    QTabBar* bar = pages.tabBar();
    const QPoint at = bar->rect().center();
    QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &e);
}

void ClickScrollArrows(PageControl& pages) {
    for (QToolButton* arrow : pages.tabBar()->findChildren<QToolButton*>())
        if (arrow->isVisible() && arrow->isEnabled()) QTest::mouseClick(arrow, Qt::LeftButton);
}

const BarAction kBarActions[] = {
    {"wheel down", [](PageControl& p) { Wheel(p, -120); }},
    {"wheel up", [](PageControl& p) { Wheel(p, 120); }},
    {"Ctrl+Tab", [](PageControl& p) { QTest::keyClick(&p, Qt::Key_Tab, Qt::ControlModifier); }},
    {"Ctrl+Shift+Tab",
     [](PageControl& p) { QTest::keyClick(&p, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
    {"Ctrl+PgDown", [](PageControl& p) { QTest::keyClick(&p, Qt::Key_PageDown, Qt::ControlModifier); }},
    {"Ctrl+PgUp", [](PageControl& p) { QTest::keyClick(&p, Qt::Key_PageUp, Qt::ControlModifier); }},
    {"scroll arrows", ClickScrollArrows},
};

}  // namespace

TEST(PageControl, HiddenPagesAreNeverReachedFromTheTabBar) {
    QWidget parent;
    parent.resize(900, 300);
    auto* pages = new PageControl(&parent);
    pages->resize(900, 300);
    for (int i = 0; i < 12; ++i) pages->AddPage(QString("Страница результатов № %1").arg(i));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // All twelve first (the bar scrolled to the last), then nine hidden.
    pages->SetActivePageIndex(11);
    const std::set<int> shown = {0, 10, 11};
    for (int i = 0; i < 12; ++i) pages->Page(i)->SetTabVisible(shown.count(i) != 0);
    EXPECT_EQ(pages->ActivePageIndex(), 11);
    QTest::qWait(1);

    QTabBar* bar = pages->tabBar();
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabRect(0).left(), 0);
    for (int t = 0; t < bar->count(); ++t) EXPECT_LE(bar->tabRect(t).right(), pages->width()) << "tab " << t;

    int changes = 0;
    pages->OnChange = [&] { ++changes; };
    for (const BarAction& a : kBarActions)
        for (int n = 0; n < 4; ++n) {
            a.act(*pages);
            ASSERT_NE(pages->ActivePage(), nullptr) << a.name;
            EXPECT_EQ(shown.count(pages->ActivePageIndex()), 1u)
                << a.name << " reached hidden page " << pages->ActivePageIndex();
        }
    EXPECT_GT(changes, 0) << "the bar's actions move between the visible pages";
}

// More visible tabs than the bar holds: the active page stays in the bar
// when other pages are hidden or shown around it, and a page made active is
// scrolled into it.
TEST(PageControl, TheActivePageStaysInTheBar) {
    QWidget parent;
    parent.resize(500, 300);
    auto* pages = new PageControl(&parent);
    pages->resize(500, 300);
    for (int i = 0; i < 12; ++i) pages->AddPage(QString("Страница результатов № %1").arg(i));
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    auto expectInBar = [&](int active, const char* when) {
        QTest::qWait(1);
        QTabBar* bar = pages->tabBar();
        const QRect r = bar->tabRect(bar->currentIndex());
        EXPECT_EQ(pages->ActivePageIndex(), active) << when;
        EXPECT_GE(r.left(), 0) << when << " " << active;
        EXPECT_LE(r.right(), bar->width()) << when << " " << active;
    };
    for (const int active : {6, 11, 1}) {
        for (int i = 0; i < 12; ++i) pages->Page(i)->SetTabVisible(true);
        pages->SetActivePageIndex(active);
        expectInBar(active, "activated");
        for (int i = 0; i < 12; ++i)
            if (i != active && i % 3 == 0) pages->Page(i)->SetTabVisible(false);
        expectInBar(active, "others hidden");
        for (int i = 0; i < 12; ++i) pages->Page(i)->SetTabVisible(i == active || i % 2 == 0);
        expectInBar(active, "others shown and hidden");
    }
}
