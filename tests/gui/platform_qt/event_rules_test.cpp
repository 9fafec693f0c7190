// The event rules the windows rely on: which changes of a control run its
// handler. Programmatic changes of check boxes, radio buttons and radio
// groups run the click handler once per real change; programmatic changes of
// combo boxes, edits, page controls and grids run nothing; user actions run
// the handlers.
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/qt/controls.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"

using namespace gui;

namespace {

struct EventCase {
    const char* name;
    // Builds a control in `parent`, counts its handler in `runs`, and makes
    // the change.
    std::function<void(QWidget& parent, int& runs)> act;
    int expectedRuns;
};

void Show(QWidget& parent) {
    parent.resize(400, 300);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
}

CheckBox* NewCheckBox(QWidget& parent, int& runs, bool checked = false) {
    auto* c = new CheckBox("Гибкая стенка", &parent);
    c->setChecked(checked);
    c->OnClick = [&runs] { ++runs; };
    return c;
}

RadioButton* NewRadio(QWidget& parent, int& runs, bool checked = false) {
    auto* r = new RadioButton("Двутавры сварные", &parent);
    r->setChecked(checked);
    r->OnClick = [&runs] { ++runs; };
    return r;
}

RadioGroup* NewRadioGroup(QWidget& parent, int& runs) {
    auto* g = new RadioGroup("Схема опирания", {"Балка", "Консоль", "Третья"}, 0, &parent);
    g->OnClick = [&runs] { ++runs; };
    return g;
}

ComboBox* NewCombo(QWidget& parent, int& runs, ComboBox::Style style = ComboBox::Style::DropDownList) {
    auto* c = new ComboBox({"l/120", "l/150", "l/200"}, 0, style, &parent);
    c->OnChange = [&runs] { ++runs; };
    return c;
}

PageControl* NewPages(QWidget& parent, int& runs) {
    auto* p = new PageControl(&parent);
    p->AddPage("Общие данные");
    p->AddPage("Стандартные сечения");
    p->AddPage("Составные сечения");
    p->OnChange = [&runs] { ++runs; };
    return p;
}

StringGrid* NewGrid(QWidget& parent, int& runs) {
    auto* g = new StringGrid(3, 3, &parent);
    g->OnSelectCell = [&runs](int, int, bool&) { ++runs; };
    return g;
}

void ClickTab(PageControl& pages, int index) {
    QTabBar* bar = pages.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void ClickCell(StringGrid& grid, int col, int row) {
    const QRect r = grid.visualRect(grid.model()->index(row, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, r.center());
}

const EventCase kCases[] = {
    {"check box checked by the program", [](QWidget& p, int& n) { NewCheckBox(p, n)->SetChecked(true); }, 1},
    {"check box unchecked by the program",
     [](QWidget& p, int& n) { NewCheckBox(p, n, true)->SetChecked(false); }, 1},
    {"check box set to the state it has",
     [](QWidget& p, int& n) { NewCheckBox(p, n, true)->SetChecked(true); }, 0},
    {"check box checked quietly", [](QWidget& p, int& n) { NewCheckBox(p, n)->SetCheckedQuietly(true); }, 0},
    {"check box set after a quiet change to the state it took",
     [](QWidget& p, int& n) {
         CheckBox* c = NewCheckBox(p, n);
         c->SetCheckedQuietly(true);
         c->SetChecked(true);
     },
     0},
    {"check box changed after a quiet change keeps its handler",
     [](QWidget& p, int& n) {
         CheckBox* c = NewCheckBox(p, n);
         c->SetCheckedQuietly(true);
         c->SetChecked(false);
     },
     1},
    {"check box checked twice by the program",
     [](QWidget& p, int& n) {
         CheckBox* c = NewCheckBox(p, n);
         c->SetChecked(true);
         c->SetChecked(true);
     },
     1},
    {"check box clicked by the user",
     [](QWidget& p, int& n) {
         CheckBox* c = NewCheckBox(p, n);
         Show(p);
         QTest::mouseClick(c, Qt::LeftButton);
     },
     1},
    {"radio button checked by the program", [](QWidget& p, int& n) { NewRadio(p, n)->SetChecked(true); }, 1},
    {"radio button checked that is checked",
     [](QWidget& p, int& n) { NewRadio(p, n, true)->SetChecked(true); }, 0},
    {"radio button unchecked by the program",
     [](QWidget& p, int& n) { NewRadio(p, n, true)->SetChecked(false); }, 0},
    {"radio button unchecked because another one was checked",
     [](QWidget& p, int& n) {
         NewRadio(p, n, true);
         int other = 0;
         NewRadio(p, other)->SetChecked(true);
     },
     0},
    {"radio button clicked by the user",
     [](QWidget& p, int& n) {
         RadioButton* r = NewRadio(p, n);
         Show(p);
         QTest::mouseClick(r, Qt::LeftButton);
     },
     1},
    {"checked radio button clicked by the user",
     [](QWidget& p, int& n) {
         RadioButton* r = NewRadio(p, n, true);
         Show(p);
         QTest::mouseClick(r, Qt::LeftButton);
     },
     0},
    {"radio group item changed by the program",
     [](QWidget& p, int& n) { NewRadioGroup(p, n)->SetItemIndex(1); }, 1},
    {"radio group set to the item it has", [](QWidget& p, int& n) { NewRadioGroup(p, n)->SetItemIndex(0); },
     0},
    {"radio group set to no item", [](QWidget& p, int& n) { NewRadioGroup(p, n)->SetItemIndex(-1); }, 0},
    {"radio group item changed quietly",
     [](QWidget& p, int& n) { NewRadioGroup(p, n)->SetItemIndexQuietly(1); }, 0},
    {"radio group set after a quiet change to the item it took",
     [](QWidget& p, int& n) {
         RadioGroup* g = NewRadioGroup(p, n);
         g->SetItemIndexQuietly(1);
         g->SetItemIndex(1);
     },
     0},
    {"radio group changed after a quiet change keeps its handler",
     [](QWidget& p, int& n) {
         RadioGroup* g = NewRadioGroup(p, n);
         g->SetItemIndexQuietly(1);
         g->SetItemIndex(2);
     },
     1},
    {"radio group items replaced",
     [](QWidget& p, int& n) {
         NewRadioGroup(p, n)->SetItems({"А", "Б"});
     },
     0},
    {"radio group item clicked by the user",
     [](QWidget& p, int& n) {
         RadioGroup* g = NewRadioGroup(p, n);
         Show(p);
         QTest::mouseClick(g->Button(2), Qt::LeftButton);
     },
     1},
    {"radio group chosen item clicked by the user",
     [](QWidget& p, int& n) {
         RadioGroup* g = NewRadioGroup(p, n);
         Show(p);
         QTest::mouseClick(g->Button(0), Qt::LeftButton);
     },
     0},
    {"combo box item set by the program", [](QWidget& p, int& n) { NewCombo(p, n)->SetItemIndex(2); }, 0},
    {"combo box text set by the program", [](QWidget& p, int& n) { NewCombo(p, n)->SetText("l/150"); }, 0},
    {"editable combo box text set by the program",
     [](QWidget& p, int& n) { NewCombo(p, n, ComboBox::Style::DropDown)->SetText("0,9"); }, 0},
    {"combo box item picked by the user",
     [](QWidget& p, int& n) {
         ComboBox* c = NewCombo(p, n);
         Show(p);
         c->setFocus();
         QTest::keyClick(c, Qt::Key_Down);
     },
     1},
    {"editable combo box typed into by the user",
     [](QWidget& p, int& n) {
         ComboBox* c = NewCombo(p, n, ComboBox::Style::DropDown);
         Show(p);
         QTest::keyClick(c->lineEdit(), Qt::Key_7);
     },
     1},
    {"edit text set by the program",
     [](QWidget& p, int& n) {
         auto* e = new Edit("60", &p);
         e->OnChange = [&n] { ++n; };
         e->SetText("45");
     },
     0},
    {"edit typed into by the user",
     [](QWidget& p, int& n) {
         auto* e = new Edit("60", &p);
         e->OnChange = [&n] { ++n; };
         Show(p);
         QTest::keyClick(e, Qt::Key_5);
     },
     1},
    {"active page set by the program", [](QWidget& p, int& n) { NewPages(p, n)->SetActivePageIndex(2); }, 0},
    {"active page's tab hidden by the program",
     [](QWidget& p, int& n) { NewPages(p, n)->Page(0)->SetTabVisible(false); }, 0},
    {"tab chosen by the user",
     [](QWidget& p, int& n) {
         PageControl* pages = NewPages(p, n);
         Show(p);
         ClickTab(*pages, 1);
     },
     1},
    {"grid cell chosen by the program", [](QWidget& p, int& n) { NewGrid(p, n)->SetCurrentCell(1, 1); }, 0},
    {"grid selection set by the program",
     [](QWidget& p, int& n) {
         NewGrid(p, n)->SetSelection({0, 2, 2, 2});
     },
     0},
    {"grid cell chosen by the user",
     [](QWidget& p, int& n) {
         StringGrid* g = NewGrid(p, n);
         Show(p);
         ClickCell(*g, 2, 1);
     },
     1},
    {"button clicked by the user",
     [](QWidget& p, int& n) {
         auto* b = new Button("Выход", &p);
         b->OnClick = [&n] { ++n; };
         Show(p);
         QTest::mouseClick(b, Qt::LeftButton);
     },
     1},
    {"menu command chosen",
     [](QWidget& p, int& n) {
         auto* item = new MenuItem("Новый", &p);
         item->OnClick = [&n] { ++n; };
         item->trigger();
     },
     1},
};

class EventRules : public testing::TestWithParam<EventCase> {};

TEST_P(EventRules, HandlerRunsAsTheRulesSay) {
    QWidget parent;
    int runs = 0;
    GetParam().act(parent, runs);
    EXPECT_EQ(runs, GetParam().expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Controls, EventRules, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EventCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
