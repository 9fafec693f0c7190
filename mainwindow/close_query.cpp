// Closing the main window: the question about unsaved changes, which may
// keep the window open.
#include <QCloseEvent>
#include <string>

#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"

namespace {
constexpr int kQuestion = platform::kMbIconQuestion;
}

bool TSelectProfilSectForm::CheckModified() {
    NoteModelEdits();
    if (State.ProjectModified == 1) {
        // A project without a file of its own is the window's «Новый проект»,
        // not the internal name that marks it.
        const std::string where =
            State.ModelName == "Untitled" ? "новом проекте" : "проекте " + State.ModelName;
        const int answer = platform::MessageBox("Изменения в " + where + " не сохранены. Сохранить ?",
                                                "Сохранение проекта в архиве", platform::kMbYesNoCancel | kQuestion);
        // The window closes only when the project was really saved: a
        // cancelled dialog or a failed write keeps it open.
        if (answer == platform::kIdYes) return NSaveClick();
        if (answer != platform::kIdNo) return false;
        return platform::MessageBox("Текущий проект будет закрыт без сохранения! Закрыть проект?", " ",
                                    platform::kMbYesNo | kQuestion) == platform::kIdYes;
    }
    return platform::MessageBox("Закрыть текущий проект?", " ", platform::kMbYesNo | kQuestion) ==
           platform::kIdYes;
}

void TSelectProfilSectForm::FormCloseQuery(bool& CanClose) {
    CanClose = CheckModified();
}

void TSelectProfilSectForm::closeEvent(QCloseEvent* event) {
    // A question that fails to be answered keeps the window, and the project.
    bool canClose = false;
    gui::Dispatch([&] { FormCloseQuery(canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}
