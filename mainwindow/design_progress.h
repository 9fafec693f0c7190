#pragma once
// The progress of a long run of the engine (the welded design): a modal
// progress dialog with a cancel button, shown once the run has lasted about
// a second. While it lives, every message box of the run is shown with the
// progress dialog out of the way, so that the box takes the user's input.
#include <QProgressDialog>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/core/message_box.h"

class DesignProgressDialog : private platform::MessageBoxService {
  public:
    explicit DesignProgressDialog(QWidget* parent);
    ~DesignProgressDialog() override;
    DesignProgressDialog(const DesignProgressDialog&) = delete;
    DesignProgressDialog& operator=(const DesignProgressDialog&) = delete;

    // `done` of `total` steps; false once the user has cancelled.
    bool Report(int done, int total);
    // The dialog of the running command, or null.
    QProgressDialog* Dialog() const { return dialog_.get(); }

    // How long a run lasts before the dialog comes up (a second; tests shorten it).
    static inline int ShowAfterMs = 1000;

  private:
    // A box of the run: the progress dialog is hidden and its pending show
    // stopped while the box is up, then it comes back as it was.
    int Show(const std::string& text, const std::string& caption, int flags) override;

    QWidget* parent_;
    std::unique_ptr<QProgressDialog> dialog_;
    platform::MessageBoxService* boxes_;  // the service the boxes go on to
    int done_ = 0;
    bool cancelled_ = false;
};
