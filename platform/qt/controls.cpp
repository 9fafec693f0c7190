#include "platform/qt/controls.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>
#include <utility>

namespace gui {

// --- CheckBox ---------------------------------------------------------------

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    // toggled comes once per real change, from the user or the program.
    QObject::connect(this, &QCheckBox::toggled, this, [this](bool) { Dispatch(OnClick); });
}

void CheckBox::SetChecked(bool checked) {
    setChecked(checked);
    RethrowPending();
}

void CheckBox::SetCheckedQuietly(bool checked) {
    Handler kept = std::exchange(OnClick, nullptr);
    SetChecked(checked);
    OnClick = std::move(kept);
}

// --- RadioButton ------------------------------------------------------------

RadioButton::RadioButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    QObject::connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Dispatch(OnClick);
    });
}

void RadioButton::SetChecked(bool checked) {
    if (!checked && isChecked() && autoExclusive()) {
        // Qt keeps the one checked button of an exclusive set; the program may
        // leave none checked.
        setAutoExclusive(false);
        setChecked(false);
        setAutoExclusive(true);
        return;
    }
    setChecked(checked);
    RethrowPending();
}

// --- RadioGroup -------------------------------------------------------------

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int itemIndex, QWidget* parent)
    : QGroupBox(caption, parent),
      items_(items),
      group_(new QButtonGroup(this)),
      grid_(new QGridLayout(this)),
      itemIndex_(itemIndex < static_cast<int>(items.size()) ? itemIndex
                                                            : static_cast<int>(items.size()) - 1) {
    grid_->setContentsMargins(6, 2, 6, 4);
    grid_->setVerticalSpacing(2);
    Rebuild();
}

void RadioGroup::Rebuild() {
    quiet_ = true;
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    const int count = static_cast<int>(items_.size());
    const int rows = (count + columns_ - 1) / std::max(columns_, 1);
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        grid_->addWidget(b, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        buttons_.push_back(b);
        QObject::connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !quiet_) Choose(i);
        });
    }
    if (itemIndex_ >= 0) buttons_[static_cast<std::size_t>(itemIndex_)]->setChecked(true);
    quiet_ = false;
}

void RadioGroup::Choose(int index) {
    itemIndex_ = index;
    Dispatch(OnClick);
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1) index = -1;
    if (index >= Count()) index = Count() - 1;
    if (index == itemIndex_) return;
    if (index < 0) {
        quiet_ = true;
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
        quiet_ = false;
        itemIndex_ = -1;
        return;
    }
    buttons_[static_cast<std::size_t>(index)]->setChecked(true);  // toggled runs OnClick
    RethrowPending();
}

void RadioGroup::SetItemIndexQuietly(int index) {
    Handler kept = std::exchange(OnClick, nullptr);
    SetItemIndex(index);
    OnClick = std::move(kept);
}

void RadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    if (itemIndex_ >= Count()) itemIndex_ = Count() - 1;
    Rebuild();
}

void RadioGroup::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    Rebuild();
}

// --- ComboBox ---------------------------------------------------------------

ComboBox::ComboBox(const QStringList& items, int itemIndex, Style style, QWidget* parent)
    : QComboBox(parent) {
    setEditable(style == Style::DropDown);
    // The layout decides the width; the list opens as wide as its items.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    if (style == Style::DropDown) {
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);  // the text stays as typed
        QObject::connect(lineEdit(), &QLineEdit::textEdited, this,
                         [this](const QString&) { Dispatch(OnChange); });
        QObject::connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { Dispatch(OnExit); });
    }
    addItems(items);
    setCurrentIndex(itemIndex);
    QObject::connect(this, &QComboBox::activated, this,
                     [this](int) { Dispatch(OnSelect ? OnSelect : OnChange); });
}

void ComboBox::showPopup() {
    // The open list's own search reads the keys through TypedText too.
    if (TypedText && !viewFiltered_) {
        view()->installEventFilter(this);
        viewFiltered_ = true;
    }
    QComboBox::showPopup();
}

void ComboBox::SetTwoLineItems(bool on) {
    twoLines_ = on && !isEditable();
    updateGeometry();
    update();
}

QRect ComboBox::TextRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

QSize ComboBox::TwoLineSize() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        // The item broken at the blank that leaves its longer line shortest.
        const QString text = itemText(i).trimmed();
        int best = metrics.horizontalAdvance(text);
        for (int at = text.indexOf(' '); at > 0; at = text.indexOf(' ', at + 1))
            best = std::min(best, std::max(metrics.horizontalAdvance(text.left(at)),
                                           metrics.horizontalAdvance(text.mid(at + 1))));
        widest = std::max(widest, best);
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // A pixel either side for the text's own bearings.
    const QSize text(widest + 2, 2 * metrics.lineSpacing());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

QSize ComboBox::sizeHint() const {
    if (!twoLines_) return QComboBox::sizeHint();
    return TwoLineSize().expandedTo(QSize(QComboBox::sizeHint().width(), 0));
}

QSize ComboBox::minimumSizeHint() const {
    if (!twoLines_) return QComboBox::minimumSizeHint();
    return TwoLineSize();
}

void ComboBox::paintEvent(QPaintEvent* event) {
    if (!twoLines_) {
        QComboBox::paintEvent(event);
        return;
    }
    // The box as the style draws it, then the item's text broken at its
    // blanks where it is wider than the box.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString text = option.currentText;
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text.trimmed());
}

QString ComboBox::MappedText(const QKeyEvent* event) const {
    if (!TypedText || isEditable() || event->text().isEmpty() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return {};
    const QString mapped = TypedText(event->text());
    return mapped != event->text() ? mapped : QString();
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    const QString mapped = MappedText(event);
    if (mapped.isEmpty()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // The list's search (which chooses the item found and runs the user's
    // choice) with the letters read through TypedText.
    QKeyEvent read(event->type(), event->key(), event->modifiers(), mapped, event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
    QComboBox::keyPressEvent(&read);
    event->setAccepted(read.isAccepted());
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const QString mapped = MappedText(static_cast<QKeyEvent*>(event));
        if (!mapped.isEmpty()) {
            view()->keyboardSearch(mapped);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

int ComboBox::ItemIndex() const {
    if (!isEditable()) return currentIndex();
    const QString text = currentText();
    const int current = currentIndex();
    if (current >= 0 && itemText(current) == text) return current;
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text) return i;
    return -1;
}

void ComboBox::SetItemIndex(int index) {
    setCurrentIndex(index >= -1 && index < count() ? index : -1);
}

void ComboBox::SetText(const QString& text) {
    int match = -1;
    for (int i = 0; i < count() && match < 0; ++i)
        if (itemText(i) == text) match = i;
    setCurrentIndex(match);
    if (isEditable()) setEditText(text);
}

QStringList ComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
}

void ComboBox::SetItems(const QStringList& items) {
    const QString text = isEditable() ? currentText() : QString();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    if (isEditable()) setEditText(text);
}

// --- Edit -------------------------------------------------------------------

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString&) { Dispatch(OnChange); });
}

void Edit::FitWidthTo(const QString& sample) {
    // The text, the edit's own margins of 2 px on either side and its frame.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(sample) + 4 + margins.left() + margins.right(),
                     fontMetrics().height());
    const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width();
    setMinimumWidth(width);
    if (maximumWidth() < width) setMaximumWidth(width);
}

// The edit is entered when it becomes the focused control of its window and
// left when another control of the window takes the focus; switching to
// another window or opening a menu neither leaves nor enters it.
void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (entered_ || event->reason() == Qt::PopupFocusReason) return;
    entered_ = true;
    Dispatch(OnEnter);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!entered_ || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    entered_ = false;
    Dispatch(OnExit);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        const int key = event->key();
        Dispatch([this, key] { OnKeyDown(key); });
    }
    QLineEdit::keyPressEvent(event);
}

LabeledEdit::LabeledEdit(const QString& caption, const QString& text, QWidget* parent)
    : Edit(text, parent), EditLabel(new QLabel(caption, parent)) {
    EditLabel->setBuddy(this);
}

LabeledEdit::~LabeledEdit() {
    delete EditLabel.data();
}

void LabeledEdit::setVisible(bool visible) {
    Edit::setVisible(visible);
    if (EditLabel) EditLabel->setVisible(visible);
}

void LabeledEdit::changeEvent(QEvent* event) {
    Edit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && EditLabel) EditLabel->setEnabled(isEnabled());
}

// --- Button, Panel ----------------------------------------------------------

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    QObject::connect(this, &QPushButton::clicked, this, [this] { Dispatch(OnClick); });
}

void Button::Click() {
    Dispatch(OnClick);
    RethrowPending();
}

Panel::Panel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setMinimumHeight(22);
}

void Panel::SetColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

// --- ListBox ----------------------------------------------------------------

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    QObject::connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!quiet_) Dispatch(OnClick);
    });
}

void ListBox::Add(const QString& text) {
    addItem(text);
}

void ListBox::Clear() {
    quiet_ = true;
    clear();
    quiet_ = false;
}

QString ListBox::Item(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

QStringList ListBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << item(i)->text();
    return items;
}

void ListBox::SetItemIndex(int index) {
    quiet_ = true;
    setCurrentRow(index);
    quiet_ = false;
}

void ListBox::SetMultiSelect(bool multi) {
    setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* it = item(index);
    return it && it->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
    quiet_ = true;
    if (QListWidgetItem* it = item(index)) it->setSelected(selected);
    quiet_ = false;
}

// --- MenuItem ---------------------------------------------------------------

MenuItem::MenuItem(const QString& caption, QObject* parent) : QAction(caption, parent) {
    QObject::connect(this, &QAction::triggered, this, [this] { Dispatch(OnClick); });
}

void MenuItem::Click() {
    Dispatch(OnClick);
    RethrowPending();
}

}  // namespace gui
