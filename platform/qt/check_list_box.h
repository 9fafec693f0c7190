#pragma once
// A list of check items laid out in columns (top to bottom, then the next
// column). A click of the user on an item's box toggles it and runs
// OnClickCheck; SetChecked and SetItems run nothing.
#include <QCheckBox>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/qt/dispatcher.h"

class QGridLayout;

namespace gui {

class CheckListBox : public QWidget {
  public:
    explicit CheckListBox(QWidget* parent = nullptr);
    // Replaces the items, all unchecked. Runs nothing.
    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool Checked(int index) const;
    // Runs nothing; an index outside the items is ignored.
    void SetChecked(int index, bool checked);
    void SetColumns(int columns);
    int Columns() const { return columns_; }
    void SetItemHeight(int height);
    // The box of item `index` (null outside the items), for the tests to click.
    QCheckBox* ItemBox(int index) const;
    Handler OnClickCheck;

  private:
    // A new layout of the items; a change of layout keeps their checks.
    void Rebuild(bool keepChecks);

    QStringList items_;
    std::vector<QCheckBox*> boxes_;
    QGridLayout* grid_;
    int columns_ = 1;
    int itemHeight_ = 15;
};

}  // namespace gui
