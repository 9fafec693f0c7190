#pragma once
// What a window shows and lets the user set, widget by widget: the texts of
// its fields and labels, the items and choice of its lists, the state of its
// boxes and buttons, the cells of its tables, the pages of its page controls,
// the positions of its scroll bars, which widgets are hidden or disabled and
// the marks the program keeps on them. Two windows built by the same code
// compare key by key; a key names the widget's place in the tree.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <map>
#include <set>
#include <string>

#include "platform/qt/line_chart.h"
#include "platform/qt/page_control.h"

namespace widget_states {

// The value of one state with a short text that tells a person which widget
// it belongs to (a caption, a label's text, a hint), kept out of the key.
struct State {
    std::string value;
    std::string widget;
    bool operator==(const State& o) const { return value == o.value; }
};
using States = std::map<std::string, State>;

namespace detail {

inline std::string Utf8(const QString& s) {
    return s.toStdString();
}

// A short text that tells a person which widget a key names.
inline QString Hint(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().left(40);
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().left(40);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().left(40);
    if (!w->toolTip().isEmpty()) return w->toolTip().left(40);
    return {};
}

inline void Record(const QWidget* w, const std::string& key, const std::set<const QWidget*>& skipped,
                   States& out);

inline void Walk(const QWidget* w, const std::string& key, const std::set<const QWidget*>& skipped,
                 States& out) {
    if (skipped.count(w) != 0) return;
    Record(w, key, skipped, out);
    // Lists, tables, text boxes and spin boxes are recorded whole: their
    // inner widgets (editors, scroll bars, headers) are theirs.
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
        qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QTabBar*>(w))
        return;
    // A page is named by its caption: hiding and showing a tab moves the
    // page among its siblings. Every other widget by its class and its
    // place among the siblings of that class.
    std::map<std::string, int> seen;
    // A scroll area shows what its viewport holds; its scroll bars follow
    // the size of that and are recorded as the area's positions.
    auto* area = qobject_cast<const QAbstractScrollArea*>(w);
    for (const QObject* o : w->children()) {
        auto* child = qobject_cast<const QWidget*>(o);
        if (child == nullptr || child->isWindow()) continue;
        if (area != nullptr && child != area->viewport()) continue;
        std::string part;
        if (auto* page = dynamic_cast<const gui::TabSheet*>(child)) {
            part = "page«" + Utf8(page->Caption()) + "»";
        } else {
            const std::string cls = child->metaObject()->className();
            part = cls + "#" + std::to_string(seen[cls]++);
        }
        Walk(child, key + "/" + part, skipped, out);
    }
}

inline void Record(const QWidget* w, const std::string& key, const std::set<const QWidget*>&, States& out) {
    const std::string hint = Utf8(Hint(w));
    const std::string& at = key;
    struct Sink {
        States& out;
        const std::string& hint;
        std::string& operator[](const std::string& k) {
            State& s = out[k];
            s.widget = hint;
            return s.value;
        }
    } sink{out, hint};
    sink[at + " hidden"] = w->isHidden() ? "1" : "0";
    sink[at + " disabled"] = w->testAttribute(Qt::WA_Disabled) ? "1" : "0";
    for (const QByteArray& name : w->dynamicPropertyNames())
        if (!name.startsWith("_q_"))
            sink[at + " property " + name.toStdString()] = Utf8(w->property(name).toString());
    if (auto* l = qobject_cast<const QLabel*>(w)) sink[at + " text"] = Utf8(l->text());
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        sink[at + " text"] = Utf8(e->text());
        sink[at + " read-only"] = e->isReadOnly() ? "1" : "0";
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
        sink[at + " items"] = Utf8(items.join(" | "));
        sink[at + " item"] = std::to_string(c->currentIndex());
        sink[at + " text"] = Utf8(c->currentText());
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        sink[at + " caption"] = Utf8(b->text());
        if (b->isCheckable()) sink[at + " checked"] = b->isChecked() ? "1" : "0";
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        sink[at + " title"] = Utf8(g->title());
        if (g->isCheckable()) sink[at + " checked"] = g->isChecked() ? "1" : "0";
    }
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) sink[at + " text"] = Utf8(s->text());
    if (auto* t = qobject_cast<const QTextEdit*>(w)) sink[at + " text"] = Utf8(t->toPlainText());
    if (auto* v = qobject_cast<const QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
        const QAbstractItemModel& m = *v->model();
        sink[at + " size"] = std::to_string(m.rowCount()) + " x " + std::to_string(m.columnCount());
        std::string chosen;
        if (v->selectionModel() != nullptr)
            for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
                chosen += std::to_string(i.column()) + "," + std::to_string(i.row()) + " ";
        sink[at + " selected"] = chosen;
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.columnCount(); ++c)
                sink[at + " cell " + std::to_string(c) + "," + std::to_string(r)] =
                    Utf8(m.data(m.index(r, c)).toString());
    }
    if (auto* a = qobject_cast<const QAbstractScrollArea*>(w)) {
        sink[at + " scrolled down"] = std::to_string(a->verticalScrollBar()->value());
        sink[at + " scrolled right"] = std::to_string(a->horizontalScrollBar()->value());
    }
    if (auto* chart = dynamic_cast<const gui::LineChart*>(w)) {
        sink[at + " chart title"] = Utf8(chart->Title());
        sink[at + " chart axis"] = Utf8(chart->LeftAxisTitle());
        for (int i = 0; i < gui::LineChart::kSeriesCount; ++i)
            sink[at + " chart series " + std::to_string(i)] = std::to_string(chart->Points(i).size());
    }
    if (auto* p = dynamic_cast<const gui::PageControl*>(w)) {
        sink[at + " active page"] = std::to_string(p->ActivePageIndex());
        for (int i = 0; i < p->PageCount(); ++i)
            sink[at + " tab «" + Utf8(p->Page(i)->Caption()) + "» shown"] =
                p->Page(i)->TabVisible() ? "1" : "0";
    }
}

}  // namespace detail

// The states of `root` and every widget inside it but those `skipped` (and
// what lies inside them).
inline States Of(const QWidget& root, const std::set<const QWidget*>& skipped = {}) {
    States out;
    detail::Walk(&root, root.metaObject()->className(), skipped, out);
    return out;
}

// "key: expected → actual" for every key whose value differs or that only
// one side has.
inline std::string Differences(const States& expected, const States& actual) {
    std::string out;
    const auto name = [](const std::string& key, const State& s) {
        return key + (s.widget.empty() ? "" : " [" + s.widget + "]");
    };
    for (const auto& [key, state] : expected) {
        const auto it = actual.find(key);
        if (it == actual.end())
            out += name(key, state) + ": «" + state.value + "» → missing\n";
        else if (it->second.value != state.value)
            out += name(key, state) + ": «" + state.value + "» → «" + it->second.value + "»\n";
    }
    for (const auto& [key, state] : actual)
        if (expected.count(key) == 0) out += name(key, state) + ": missing → «" + state.value + "»\n";
    return out;
}

}  // namespace widget_states
