#include "platform/qt/page_control.h"

#include <QResizeEvent>
#include <QTabBar>
#include <cstdlib>

namespace gui {

TabSheet::TabSheet(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {}

void TabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    if (owner_ && tabVisible_) owner_->setTabText(owner_->indexOf(this), owner_->TabText(this));
}

// A hidden page's tab is taken out of the tab bar, not merely hidden: the
// bar's wheel, Ctrl+Tab and scroll arrows, and its layout, then know only
// the visible tabs (a hidden tab of the bar stays reachable by the wheel and
// the keys and leaves the bar scrolled wrong). The page keeps its index here.
void TabSheet::SetTabVisible(bool visible) {
    if (!owner_) {
        tabVisible_ = visible;
        return;
    }
    if (visible == tabVisible_) return;
    tabVisible_ = visible;
    PageControl& o = *owner_;
    o.quiet_ = true;
    if (visible)
        o.insertTab(o.TabPosition(this), this, o.TabText(this));
    else
        o.removeTab(o.indexOf(this));
    o.quiet_ = false;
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
    if (!page->tabVisible_) removeTab(indexOf(page));  // the page stays a child of the control
    quiet_ = false;
}

namespace {

// A caption on two lines, broken at the space nearest its middle; a caption
// of one word stays on one line.
QString TwoLines(const QString& caption) {
    const QString text = caption.trimmed();
    const int middle = static_cast<int>(text.size()) / 2;
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    if (best < 0) return caption;
    return text.left(best).trimmed() + '\n' + text.mid(best + 1).trimmed();
}

}  // namespace

void PageControl::SetWrapCaptions(bool wrap) {
    wrapCaptions_ = wrap;
    FitCaptions();
}

QString PageControl::TabText(const TabSheet* page) const {
    return wrapped_ ? TwoLines(page->caption_) : page->caption_;
}

void PageControl::FitCaptions() {
    if (fitting_) return;
    fitting_ = true;
    const auto setTexts = [this](bool wrapped) {
        wrapped_ = wrapped;
        for (const TabSheet* p : pages_)
            if (p->tabVisible_) setTabText(indexOf(p), TabText(p));
    };
    bool wrap = false;
    if (wrapCaptions_) {
        setTexts(false);
        wrap = tabBar()->sizeHint().width() > width();
    }
    if (wrap != wrapped_ || wrapCaptions_) setTexts(wrap);
    fitting_ = false;
}

void PageControl::resizeEvent(QResizeEvent* event) {
    if (wrapCaptions_ && event->size().width() != event->oldSize().width()) FitCaptions();
    QTabWidget::resizeEvent(event);
}

void PageControl::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    if (wrapCaptions_) FitCaptions();
}

void PageControl::tabRemoved(int index) {
    QTabWidget::tabRemoved(index);
    if (wrapCaptions_) FitCaptions();
}

int PageControl::TabPosition(const TabSheet* page) const {
    int position = 0;
    for (const TabSheet* p : pages_) {
        if (p == page) break;
        if (p->tabVisible_) ++position;
    }
    return position;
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
    return Page(ActivePageIndex());
}

int PageControl::ActivePageIndex() const {
    return IndexOf(static_cast<const TabSheet*>(currentWidget()));
}

void PageControl::SetActivePage(TabSheet* page) {
    SetActivePageIndex(IndexOf(page));
}

void PageControl::SetActivePageIndex(int index) {
    TabSheet* page = Page(index);
    if (!page || !page->tabVisible_) return;
    quiet_ = true;
    setCurrentWidget(page);
    quiet_ = false;
}

}  // namespace gui
