#pragma once
// A dialog window created once and reused: shown modally (or, for the few
// windows that stay open beside the main window, non-modally), its OnShow
// handler runs at every showing.
#include <QDialog>
#include <functional>

#include "platform/qt/dispatcher.h"

namespace gui {

// A run without a person (the report command) never waits on a dialog: with
// a refusal installed, a modal showing tells it the form's caption and
// returns Cancel at once, the form unshown. Returns the previous refusal;
// an empty one shows forms again.
using ModalRefusal = std::function<void(const QString& caption)>;
ModalRefusal SetModalRefusal(ModalRefusal refusal);

// Results of a modal showing.
enum ModalResult : int { kMrNone = 0, kMrOk = 1, kMrCancel = 2, kMrYes = 6, kMrNo = 7 };

class Form : public QDialog {
  public:
    explicit Form(QWidget* parent = nullptr);
    // Shows the form modally until a non-zero modal result is set or the form
    // is closed (kMrCancel); returns that result.
    int ShowModal();
    // Shows the form beside its owner and returns at once.
    void Show();
    // Closes the form when OnCloseQuery allows it.
    void Close();
    int ModalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing.
    void SetModalResult(int result);
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    bool Visible() const { return isVisible(); }

    Handler OnShow;
    std::function<void(bool& canClose)> OnCloseQuery;
    Handler OnClose;

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    int modalResult_ = kMrNone;
};

}  // namespace gui
