#include "platform/qt/check_list_box.h"

#include <QGridLayout>
#include <algorithm>

namespace gui {

CheckListBox::CheckListBox(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(2, 1, 2, 1);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(0);
    grid_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CheckListBox::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild(false);
}

bool CheckListBox::Checked(int index) const {
    const QCheckBox* box = ItemBox(index);
    return box && box->isChecked();
}

void CheckListBox::SetChecked(int index, bool checked) {
    if (QCheckBox* box = ItemBox(index)) box->setChecked(checked);
}

void CheckListBox::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    Rebuild(true);
}

void CheckListBox::SetItemHeight(int height) {
    itemHeight_ = std::max(height, 1);
    Rebuild(true);
}

QCheckBox* CheckListBox::ItemBox(int index) const {
    if (index < 0 || index >= static_cast<int>(boxes_.size())) return nullptr;
    return boxes_[static_cast<std::size_t>(index)];
}

void CheckListBox::Rebuild(bool keepChecks) {
    std::vector<bool> checked;
    for (QCheckBox* b : boxes_) {
        checked.push_back(b->isChecked());
        delete b;
    }
    boxes_.clear();
    const int count = static_cast<int>(items_.size());
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(items_[i], this);
        box->setFixedHeight(itemHeight_);
        if (keepChecks && static_cast<std::size_t>(i) < checked.size())
            box->setChecked(checked[static_cast<std::size_t>(i)]);
        grid_->addWidget(box, i % rows, i / rows);
        // clicked comes from the user only, not from setChecked.
        QObject::connect(box, &QCheckBox::clicked, this, [this] { Dispatch(OnClickCheck); });
        boxes_.push_back(box);
    }
}

}  // namespace gui
