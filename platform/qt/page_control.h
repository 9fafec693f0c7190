#pragma once
// A page control whose pages keep their index for good: a page is shown or
// hidden by the visibility of its tab, renamed, and activated by index or by
// page. Activating a page from the program runs nothing; OnChange runs when
// the user chooses another tab. The tab bar holds the visible pages alone,
// so that no wheel, key or scroll arrow of the bar reaches a hidden page.
#include <QTabWidget>
#include <vector>

#include "platform/qt/dispatcher.h"

namespace gui {

class PageControl;

class TabSheet : public QWidget {
  public:
    explicit TabSheet(const QString& caption = {}, QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool TabVisible() const { return tabVisible_; }
    // Shows or hides the page's tab. Hiding the active page makes a
    // neighbouring visible page active; nothing runs.
    void SetTabVisible(bool visible);
    // The page's index in its page control (-1 before it is added).
    int PageIndex() const;
    PageControl* Owner() const { return owner_; }

  private:
    friend class PageControl;
    PageControl* owner_ = nullptr;
    QString caption_;
    bool tabVisible_ = true;
};

class PageControl : public QTabWidget {
  public:
    explicit PageControl(QWidget* parent = nullptr);
    TabSheet* AddPage(const QString& caption);
    void AddPage(TabSheet* page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* Page(int index) const;
    int IndexOf(const TabSheet* page) const;
    TabSheet* ActivePage() const;
    int ActivePageIndex() const;
    // Runs nothing. A page whose tab is hidden is not activated.
    void SetActivePage(TabSheet* page);
    void SetActivePageIndex(int index);
    // Where the visible tabs would not fit the bar on one line, their
    // captions break at blanks (and after the hyphens inside a word) onto
    // as few lines as make the bar fit, so that every tab stays in sight
    // without scrolling; a wider bar shows them on one line again. On by
    // default.
    void SetWrapCaptions(bool wrap);
    // While captions wrap, the control is never narrower than its bar with
    // every caption broken as far as it goes: a layout with less room
    // scrolls its page instead of the bar. On by default; a control whose
    // window cannot grow with it lets its bar scroll as the last resort.
    void SetKeepTabsInSight(bool keep);
    // The text a page's tab shows: its caption, on the lines of its bar.
    QString TabText(const TabSheet* page) const;
    QSize minimumSizeHint() const override;
    Handler OnChange;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

  private:
    friend class TabSheet;
    // Sets the tabs' texts for the control's present width.
    void FitCaptions();
    // Where a page's tab stands in the bar: the number of visible pages before it.
    int TabPosition(const TabSheet* page) const;
    // The most lines a visible caption breaks into.
    int MostLines() const;
    std::vector<TabSheet*> pages_;
    bool quiet_ = false;
    bool wrapCaptions_ = true;
    bool keepTabsInSight_ = true;
    int lines_ = 1;  // the most lines of a caption in the bar
    bool fitting_ = false;
};

}  // namespace gui
