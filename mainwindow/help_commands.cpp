// The menu "Справка": the two manuals in the help window and the about box.
#include "mainwindow/about_prog_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/manual_files.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"
#include "sectiondata/common/messages.h"

void TSelectProfilSectForm::OpenManual(const QString& fileName) {
    // The manuals lie beside the program file, wherever it was started from.
    const QString path = gui::ProgramFileService().Folder() + fileName;
    common::LogInfo(gui::FromQ(path));
    if (HelpForm == nullptr) return;
    if (!HelpForm->Navigate(path)) {
        platform::MessageBox("Не удается открыть файл справки " + gui::FromQ(path), " ",
                             platform::kMbOk | platform::kMbIconError);
        return;
    }
    HelpForm->Show();
}

void TSelectProfilSectForm::NHelpCaptClick() {
    OpenManual(mainwindow::kUserManualFile);
}

void TSelectProfilSectForm::NExampleClick() {
    OpenManual(mainwindow::kExamplesFile);
}

void TSelectProfilSectForm::NRefProgClick() {
    if (AboutProgForm != nullptr) AboutProgForm->ShowModal();
}
