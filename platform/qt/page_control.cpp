#include "platform/qt/page_control.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStringList>
#include <QTabBar>
#include <algorithm>
#include <limits>
#include <vector>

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

namespace {

// A tab bar whose tabs are as tall as their captions' lines (the bar's own
// measure counts one line).
class CaptionTabBar : public QTabBar {
  public:
    using QTabBar::QTabBar;

  protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        // The lines with a little room above and below.
        constexpr int kMargin = 2;
        const int text = fontMetrics().size(Qt::TextShowMnemonic, tabText(index)).height();
        size.setHeight(std::max(size.height(), text + 2 * kMargin));
        return size;
    }
};

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new CaptionTabBar(this));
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

// A caption cut where it may break: at a blank (which the break drops) and
// after a hyphen inside a word (which stays at the end of its line), so that
// "ТУ 24107-016-00186269-2021" may break inside its number.
struct CaptionPieces {
    std::vector<QString> pieces;
    std::vector<bool> blankAfter;  // whether a blank joins piece i to piece i + 1
};

CaptionPieces PiecesOf(const QString& caption) {
    CaptionPieces out;
    const QString text = caption.trimmed();
    QString current;
    const auto close = [&out, &current](bool blank) {
        if (current.isEmpty()) return;
        out.pieces.push_back(current);
        out.blankAfter.push_back(blank);
        current.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == ' ') {
            close(true);
            continue;
        }
        current += c;
        if (c == '-' && i + 1 < text.size() && text[i + 1] != ' ') close(false);
    }
    close(false);
    return out;
}

QString LineOf(const CaptionPieces& c, std::size_t first, std::size_t last) {
    QString line = c.pieces[first];
    for (std::size_t i = first + 1; i <= last; ++i) line += (c.blankAfter[i - 1] ? " " : "") + c.pieces[i];
    return line;
}

// The width a tab gives its text, as the tab bar measures it.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

// The caption on at most `lines` lines, broken where its widest line is
// narrowest (of equal widths, on the fewest lines); a caption of one piece,
// or one line asked for, stays as it is.
QString Wrapped(const QString& caption, int lines, const QFontMetrics& metrics) {
    const CaptionPieces c = PiecesOf(caption);
    const std::size_t n = c.pieces.size();
    if (lines <= 1 || n < 2) return caption;
    // best[i][k]: the narrowest widest line of pieces i.. on at most k lines,
    // with the end of its first line.
    const std::size_t most = std::min<std::size_t>(static_cast<std::size_t>(lines), n);
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> best(n + 1, std::vector<int>(most + 1, kNone));
    std::vector<std::vector<std::size_t>> cut(n + 1, std::vector<std::size_t>(most + 1, n));
    for (std::size_t k = 0; k <= most; ++k) best[n][k] = 0;
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t k = 1; k <= most; ++k)
            for (std::size_t last = i; last < n; ++last) {
                if (best[last + 1][k - 1] == kNone) continue;
                const int widest = std::max(TextWidth(metrics, LineOf(c, i, last)), best[last + 1][k - 1]);
                if (widest < best[i][k]) {
                    best[i][k] = widest;
                    cut[i][k] = last;
                }
            }
    std::size_t k = 1;
    while (k < most && best[0][k] > best[0][most]) ++k;
    QStringList out;
    for (std::size_t i = 0; i < n; --k) {
        const std::size_t last = cut[i][k];
        out << LineOf(c, i, last);
        i = last + 1;
    }
    return out.join('\n');
}

int PiecesCount(const QString& caption) {
    return static_cast<int>(PiecesOf(caption).pieces.size());
}

}  // namespace

void PageControl::SetWrapCaptions(bool wrap) {
    wrapCaptions_ = wrap;
    FitCaptions();
}

void PageControl::SetKeepTabsInSight(bool keep) {
    keepTabsInSight_ = keep;
    updateGeometry();
}

QString PageControl::TabText(const TabSheet* page) const {
    return Wrapped(page->caption_, lines_, tabBar()->fontMetrics());
}

int PageControl::MostLines() const {
    int most = 1;
    for (const TabSheet* p : pages_)
        if (p->tabVisible_) most = std::max(most, PiecesCount(p->caption_));
    return most;
}

void PageControl::FitCaptions() {
    if (fitting_) return;
    fitting_ = true;
    const int before = lines_;
    const auto setTexts = [this](int lines) {
        lines_ = lines;
        for (const TabSheet* p : pages_)
            if (p->tabVisible_) setTabText(indexOf(p), TabText(p));
    };
    setTexts(1);
    if (wrapCaptions_) {
        const int most = MostLines();
        while (lines_ < most && tabBar()->sizeHint().width() > width()) setTexts(lines_ + 1);
    }
    fitting_ = false;
    if (lines_ != before || wrapCaptions_) updateGeometry();
}

QSize PageControl::minimumSizeHint() const {
    QSize size = QTabWidget::minimumSizeHint();
    if (!wrapCaptions_ || !keepTabsInSight_) return size;
    // Never narrower than the bar with every caption on as many lines as it
    // breaks into: a layout with less room scrolls its page, and the tabs
    // stay in sight without the bar's scroll arrows.
    const QFontMetrics metrics = tabBar()->fontMetrics();
    int bar = tabBar()->sizeHint().width();
    for (const TabSheet* p : pages_) {
        if (!p->tabVisible_) continue;
        bar -= TextWidth(metrics, tabText(indexOf(p))) -
               TextWidth(metrics, Wrapped(p->caption_, PiecesCount(p->caption_), metrics));
    }
    size.setWidth(std::max(size.width(), bar));
    return size;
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
