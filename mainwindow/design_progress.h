#pragma once
// The progress of a long run of the engine (the welded design): a modal
// progress dialog with a cancel button, shown once the run has lasted about
// a second.
#include <QProgressDialog>
#include <QWidget>
#include <memory>

class DesignProgressDialog {
  public:
    explicit DesignProgressDialog(QWidget* parent) : parent_(parent) {}
    ~DesignProgressDialog();
    DesignProgressDialog(const DesignProgressDialog&) = delete;
    DesignProgressDialog& operator=(const DesignProgressDialog&) = delete;

    // `done` of `total` steps; false once the user has cancelled.
    bool Report(int done, int total);
    // The dialog of the running command, or null.
    QProgressDialog* Dialog() const { return dialog_.get(); }

  private:
    QWidget* parent_;
    std::unique_ptr<QProgressDialog> dialog_;
};
