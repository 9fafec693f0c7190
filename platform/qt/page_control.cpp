#include "platform/qt/page_control.h"

#include <QTabBar>

namespace gui {

TabSheet::TabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void TabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    if (owner_) owner_->setTabText(PageIndex(), caption);
}

void TabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    if (!owner_) return;
    owner_->quiet_ = true;
    owner_->setTabVisible(PageIndex(), visible);
    owner_->quiet_ = false;
}

int TabSheet::PageIndex() const {
    return owner_ ? owner_->IndexOf(this) : -1;
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setUsesScrollButtons(true);
    tabBar()->setElideMode(Qt::ElideNone);
    QObject::connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (!quiet_) Dispatch(OnChange);
    });
}

TabSheet* PageControl::AddPage(const QString& caption) {
    auto* page = new TabSheet(caption);
    AddPage(page);
    return page;
}

void PageControl::AddPage(TabSheet* page) {
    quiet_ = true;
    page->owner_ = this;
    pages_.push_back(page);
    addTab(page, page->caption_);
    setTabVisible(PageCount() - 1, page->tabVisible_);
    quiet_ = false;
}

TabSheet* PageControl::Page(int index) const {
    return index >= 0 && index < PageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

int PageControl::IndexOf(const TabSheet* page) const {
    for (int i = 0; i < PageCount(); ++i)
        if (pages_[static_cast<std::size_t>(i)] == page) return i;
    return -1;
}

TabSheet* PageControl::ActivePage() const {
    return Page(currentIndex());
}

int PageControl::ActivePageIndex() const {
    return currentIndex();
}

void PageControl::SetActivePage(TabSheet* page) {
    SetActivePageIndex(IndexOf(page));
}

void PageControl::SetActivePageIndex(int index) {
    TabSheet* page = Page(index);
    if (!page || !page->tabVisible_) return;
    quiet_ = true;
    setCurrentIndex(index);
    quiet_ = false;
}

}  // namespace gui
