#pragma once
// Controls with the event rules the windows are written against:
//  - a check box, a radio button and a radio group run their click handler
//    whenever their state really changes, whether the user or the program
//    changed it (once per change; nothing when the state stays);
//  - setting the item or text of a combo box, the text of an edit or the
//    active page of a page control runs nothing; only user actions run their
//    handlers;
//  - every handler runs through Dispatch (dispatcher.h).
// The Qt setters of the base classes keep these rules for check boxes, radio
// buttons and radio groups; for the other controls use the methods below.
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/qt/dispatcher.h"

class QButtonGroup;
class QGridLayout;

namespace gui {

class CheckBox : public QCheckBox {
  public:
    explicit CheckBox(const QString& caption = {}, QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    // Runs OnClick when the state changes.
    void SetChecked(bool checked);
    // Changes the state without running OnClick.
    void SetCheckedQuietly(bool checked);
    Handler OnClick;
};

class RadioButton : public QRadioButton {
  public:
    explicit RadioButton(const QString& caption = {}, QWidget* parent = nullptr);
    bool Checked() const { return isChecked(); }
    // Checking runs OnClick when the button was not checked; unchecking runs
    // nothing. Checking a button unchecks the other buttons of its parent.
    void SetChecked(bool checked);
    Handler OnClick;
};

// A group of radio buttons, one of which (or none, item -1) is chosen.
class RadioGroup : public QGroupBox {
  public:
    explicit RadioGroup(const QString& caption = {}, const QStringList& items = {}, int itemIndex = -1,
                        QWidget* parent = nullptr);
    int ItemIndex() const { return itemIndex_; }
    // Choosing another item runs OnClick; -1 unchoses every item and runs
    // nothing. An index past the last item chooses the last one.
    void SetItemIndex(int index);
    // Chooses the item as SetItemIndex does, without running OnClick.
    void SetItemIndexQuietly(int index);
    QStringList Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // Replaces the items; the chosen item stays (the last one when the list
    // became shorter). Runs nothing.
    void SetItems(const QStringList& items);
    void SetColumns(int columns);
    QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
    Handler OnClick;

  private:
    void Rebuild();
    void Choose(int index);

    QStringList items_;
    std::vector<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QGridLayout* grid_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool quiet_ = false;
};

// A combo box: an editable list (DropDown) or a fixed list (DropDownList).
class ComboBox : public QComboBox {
  public:
    enum class Style { DropDown, DropDownList };
    explicit ComboBox(const QStringList& items = {}, int itemIndex = -1, Style style = Style::DropDown,
                      QWidget* parent = nullptr);
    // The chosen item: the current one, or for an editable list the item whose
    // text is the edit text; -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);  // runs nothing
    QString Text() const { return currentText(); }
    // Runs nothing. An item with this exact text becomes the chosen one; an
    // editable list keeps any text, a fixed list chooses no item for a text
    // that is no item.
    void SetText(const QString& text);
    QStringList Items() const;
    int Count() const { return count(); }
    void SetItems(const QStringList& items);  // runs nothing; no item chosen
    // The user picked an item or typed into the edit.
    Handler OnChange;
    // The user picked an item from the list; when set, a pick runs it in
    // place of OnChange.
    Handler OnSelect;
    // The editing of an editable list ended: Enter, or the focus left it.
    Handler OnExit;
    // When set, the letters the user types into a fixed list to find its
    // item, closed or open, are read through it first (a grade typed with
    // the Latin C finds the item written with the Cyrillic С).
    std::function<QString(const QString&)> TypedText;

    // Opens the list; the open list of a list with TypedText reads the keys
    // through it.
    void showPopup() override;

    // Whether a fixed list, closed, breaks its item onto a second line at a
    // blank (off at creation): the list is then never narrower than its
    // widest item on two lines, nor lower than two lines, so that items
    // which differ only at their end show whole in a narrow column.
    void SetTwoLineItems(bool on);
    // Where the closed list shows the chosen item.
    QRect TextRect() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The list's size for its widest item on two lines.
    QSize TwoLineSize() const;
    bool twoLines_ = false;
    // The typed text of a key event read through TypedText; empty when the
    // event types nothing or the text stays as it is.
    QString MappedText(const QKeyEvent* event) const;
    // The open list's keys pass eventFilter (only lists with TypedText need
    // it: the filter makes the list's popup, which Qt makes on first use).
    bool viewFiltered_ = false;
};

// A single-line edit.
class Edit : public QLineEdit {
  public:
    explicit Edit(const QString& text = {}, QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }  // runs nothing
    // Never narrower than what shows `sample` whole (nor wider than its
    // maximum, which grows to that width when smaller).
    void FitWidthTo(const QString& sample);
    Handler OnChange;                          // the user edited the text
    Handler OnEnter;                           // the edit took the focus
    Handler OnExit;                            // the edit lost the focus
    std::function<void(int qtKey)> OnKeyDown;  // a key pressed in the edit

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool entered_ = false;
};

// An edit with its own caption label, which follows the edit's visibility
// and enabled state. The window's layout places the label.
class LabeledEdit : public Edit {
  public:
    explicit LabeledEdit(const QString& caption, const QString& text = {}, QWidget* parent = nullptr);
    ~LabeledEdit() override;
    QPointer<QLabel> EditLabel;
    void setVisible(bool visible) override;

  protected:
    void changeEvent(QEvent* event) override;
};

// A push button (with text, a glyph or both).
class Button : public QPushButton {
  public:
    explicit Button(const QString& caption = {}, QWidget* parent = nullptr);
    // Runs OnClick as a user click would.
    void Click();
    Handler OnClick;
};

// A sunken panel that shows one text on a background colour.
class Panel : public QLabel {
  public:
    explicit Panel(const QString& caption = {}, QWidget* parent = nullptr);
    void SetColour(const QColor& colour);
};

// A list of texts; OnClick runs when the user changes the selection.
class ListBox : public QListWidget {
  public:
    explicit ListBox(QWidget* parent = nullptr);
    void Add(const QString& text);
    void Clear();
    int Count() const { return count(); }
    QString Item(int index) const;
    QStringList Items() const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);  // runs nothing
    void SetMultiSelect(bool multi);
    bool Selected(int index) const;
    void SetSelected(int index, bool selected);  // runs nothing
    Handler OnClick;

  private:
    bool quiet_ = false;
};

// A menu item or tool-bar command.
class MenuItem : public QAction {
  public:
    explicit MenuItem(const QString& caption = {}, QObject* parent = nullptr);
    // Runs OnClick as the user's choice would.
    void Click();
    Handler OnClick;
};

}  // namespace gui
