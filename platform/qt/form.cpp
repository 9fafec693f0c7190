#include "platform/qt/form.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <utility>

namespace gui {

namespace {
ModalRefusal& Refusal() {
    static ModalRefusal refusal;
    return refusal;
}
}  // namespace

ModalRefusal SetModalRefusal(ModalRefusal refusal) {
    return std::exchange(Refusal(), std::move(refusal));
}

Form::Form(QWidget* parent) : QDialog(parent) {}

int Form::ShowModal() {
    modalResult_ = kMrNone;
    if (Refusal()) {
        Refusal()(windowTitle());
        return kMrCancel;
    }
    exec();
    return modalResult_ == kMrNone ? kMrCancel : modalResult_;
}

void Form::Show() {
    show();
    raise();
    activateWindow();
}

void Form::Close() {
    close();
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    if (result != kMrNone && isModal() && isVisible()) done(result);
}

void Form::done(int result) {
    // Esc and the close box reject the dialog: that is Cancel.
    modalResult_ = result == QDialog::Rejected ? kMrCancel : result;
    QDialog::done(modalResult_);
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) Dispatch(OnShow);
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    if (OnCloseQuery) Dispatch([&] { OnCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    Dispatch(OnClose);
    QDialog::closeEvent(event);
}

}  // namespace gui
