#include "platform/qt/string_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace gui {

class GridModel : public QAbstractTableModel {
  public:
    GridModel(StringGrid* grid, int cols, int rows) : grid_(grid), cols_(cols), rows_(rows) { Resize(); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::DisplayRole && grid_->DisplayText)
            return grid_->DisplayText(index.column(), index.row(), Text(index.column(), index.row()));
        if (role == Qt::DisplayRole || role == Qt::EditRole) return Text(index.column(), index.row());
        if (role == Qt::BackgroundRole && grid_->IsHeading(index.column(), index.row()))
            return grid_->palette().color(QPalette::Button);
        return {};
    }

    // Only the cell editor writes through here: a change is the user's.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        const QString text = value.toString();
        const bool changed = Text(index.column(), index.row()) != text;
        SetText(index.column(), index.row(), text);
        if (changed) grid_->CellEdited(index.column(), index.row());
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (grid_->CellEditable(index.column(), index.row())) f |= Qt::ItemIsEditable;
        return f;
    }

    QString Text(int col, int row) const {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
        return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }

    void SetText(int col, int row, const QString& text) {
        if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
        cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
        grid_->FitColumn(col, text);
    }

    void SetSize(int cols, int rows) {
        beginResetModel();
        cols_ = std::max(cols, 0);
        rows_ = std::max(rows, 0);
        Resize();
        endResetModel();
    }

    void Refresh() {
        if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }

  private:
    void Resize() {
        cells_.resize(static_cast<std::size_t>(rows_));
        for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols_));
    }

    StringGrid* grid_;
    int cols_, rows_;
    std::vector<std::vector<QString>> cells_;  // [row][col]
};

class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        grid_->editor_ = editor;
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (grid_->editor_ == editor) grid_->editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!grid_->OnDrawCell) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        const int col = index.column(), row = index.row();
        painter->save();
        Dispatch([&] { grid_->OnDrawCell(col, row, *painter, option.rect, selected); });
        painter->restore();
    }

  private:
    StringGrid* grid_;
};

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent),
      model_(std::make_unique<GridModel>(this, colCount, rowCount)),
      delegate_(new GridDelegate(this)) {
    setModel(model_.get());
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setMinimumSectionSize(12);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The room the columns ask for follows their widths.
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (showAllColumns_) updateGeometry();
    });
}

StringGrid::~StringGrid() {
    // The view lets go of the model before the model goes.
    setModel(nullptr);
}

int StringGrid::ColCount() const {
    return model_->columnCount();
}
int StringGrid::RowCount() const {
    return model_->rowCount();
}

void StringGrid::SetColCount(int count) {
    CommitEditor();
    const GridRect keep = Selection();
    quiet_ = true;
    model_->SetSize(count, RowCount());
    quiet_ = false;
    ApplyColumnWidths();
    SetSelection(keep);
    if (showAllColumns_) updateGeometry();
}

void StringGrid::SetRowCount(int count) {
    CommitEditor();
    const GridRect keep = Selection();
    quiet_ = true;
    model_->SetSize(ColCount(), count);
    quiet_ = false;
    ApplyColumnWidths();
    SetSelection(keep);
}

QString StringGrid::Cell(int col, int row) {
    CommitEditor();
    return model_->Text(col, row);
}

void StringGrid::SetCell(int col, int row, const QString& text) {
    CommitEditor();
    model_->SetText(col, row, text);
}

bool StringGrid::IsHeading(int col, int row) const {
    return (titleRow_ && row == 0) || (numberColumn_ && col == 0);
}

bool StringGrid::CellEditable(int col, int row) const {
    return editing_ && !IsHeading(col, row);
}

void StringGrid::SetEditing(bool editing) {
    if (!editing) CommitEditor();
    editing_ = editing;
}

void StringGrid::SetTitleRow(bool on) {
    titleRow_ = on;
    model_->Refresh();
}

void StringGrid::SetNumberColumn(bool on) {
    numberColumn_ = on;
    model_->Refresh();
}

int StringGrid::Col() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}
int StringGrid::Row() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void StringGrid::SetCurrentCell(int col, int row) {
    SetSelection({col, row, col, row});
}

GridRect StringGrid::Selection() const {
    const QItemSelection s = selectionModel()->selection();
    if (s.isEmpty()) {
        const int c = Col(), r = Row();
        return {c, r, c, r};
    }
    GridRect rect{s.first().left(), s.first().top(), s.first().right(), s.first().bottom()};
    for (const QItemSelectionRange& range : s) {
        rect.left = std::min(rect.left, range.left());
        rect.top = std::min(rect.top, range.top());
        rect.right = std::max(rect.right, range.right());
        rect.bottom = std::max(rect.bottom, range.bottom());
    }
    return rect;
}

void StringGrid::SetSelection(const GridRect& rect) {
    CommitEditor();
    const int cols = ColCount(), rows = RowCount();
    quiet_ = true;
    if (rect.left < 0 || rect.top < 0 || rect.left >= cols || rect.top >= rows) {
        selectionModel()->clear();
    } else {
        const QModelIndex topLeft = model_->index(rect.top, rect.left);
        const QModelIndex bottomRight = model_->index(std::clamp(rect.bottom, rect.top, rows - 1),
                                                      std::clamp(rect.right, rect.left, cols - 1));
        selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    }
    quiet_ = false;
}

void StringGrid::SetColWidth(int col, int width) {
    if (col < 0) return;
    if (setWidths_.size() <= static_cast<std::size_t>(col))
        setWidths_.resize(static_cast<std::size_t>(col) + 1);
    setWidths_[static_cast<std::size_t>(col)] = width;
    setColumnWidth(col, width);
}

void StringGrid::SetFitColumnsToText(bool on) {
    fitColumns_ = on;
    ApplyColumnWidths();
}

void StringGrid::FitColumnsToTexts() {
    const int width = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < ColCount(); ++c) setColumnWidth(c, width);
    ApplyColumnWidths();
    if (showAllColumns_) updateGeometry();
}

void StringGrid::SetShowAllColumns(bool on) {
    showAllColumns_ = on;
    updateGeometry();
}

QSize StringGrid::minimumSizeHint() const {
    QSize size = QTableView::minimumSizeHint();
    if (!showAllColumns_) return size;
    int columns = 0;
    for (int c = 0; c < ColCount(); ++c)
        if (!isColumnHidden(c)) columns += columnWidth(c);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    size.setWidth(std::max(size.width(), columns + 2 * frameWidth() + scrollBar));
    return size;
}

void StringGrid::SetPreferredRows(int rows) {
    preferredRows_ = std::max(rows, 0);
    updateGeometry();
}

QSize StringGrid::sizeHint() const {
    QSize size = QTableView::sizeHint();
    if (preferredRows_ > 0)
        size.setHeight((preferredRows_ + 1) * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    return size;
}

void StringGrid::FitColumn(int col, const QString& text) {
    if (!fitColumns_ || text.isEmpty()) return;
    // The cell's text margins and grid line on either side.
    constexpr int kPadding = 12;
    const int needed = fontMetrics().horizontalAdvance(text) + kPadding;
    if (columnWidth(col) < needed) setColumnWidth(col, needed);
}

void StringGrid::ApplyColumnWidths() {
    // A new column or row count lays the columns out at the default width.
    for (int c = 0; c < ColCount(); ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        if (i < setWidths_.size() && setWidths_[i] > 0) setColumnWidth(c, setWidths_[i]);
        if (!fitColumns_) continue;
        for (int r = 0; r < RowCount(); ++r) FitColumn(c, model_->Text(c, r));
    }
}

void StringGrid::CellEdited(int col, int row) {
    if (OnEditCell) Dispatch([&] { OnEditCell(col, row); });
}

void StringGrid::SetDefaultColWidth(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
}
void StringGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

void StringGrid::CommitEditor() {
    QWidget* editor = editor_;
    if (!editor) return;
    editor_ = nullptr;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    const bool wasQuiet = quiet_;
    quiet_ = true;
    QTableView::focusInEvent(event);
    quiet_ = wasQuiet;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown) {
        const int key = event->key();
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        Dispatch([this, key, modifiers] { OnKeyDown(key, modifiers); });
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (quiet_ || !current.isValid() || !OnSelectCell) return;
    bool canSelect = true;
    const int col = current.column(), row = current.row();
    Dispatch([&] { OnSelectCell(col, row, canSelect); });
    if (!canSelect && previous.isValid()) SetCurrentCell(previous.column(), previous.row());
}

}  // namespace gui
