// The report command: after a check or selection run, the Word report of
// that run from the templates beside the program, written into a new file
// of the user's own report folder and opened by the desktop's word processor.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

#include "checks/check_records.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/core/version_text.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"
#include "report/out_report.h"
#include "sectiondata/common/messages.h"

namespace {

// A name no file has yet: "Отчет <date> <time>.docx", numbered when the
// second is taken already.
QString FreshReportPath(const QString& folder) {
    const QString stem = "Отчет " + QDateTime::currentDateTime().toString("dd.MM.yyyy HH-mm-ss");
    QString path = folder + "/" + stem + ".docx";
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + "/" + stem + " (" + QString::number(n) + ").docx";
    return path;
}

// The user's own report folder, "vornik/reports" in the per-user data folder
// (~/.local/share on Linux, AppData\Local on Windows), readable and writable
// by its owner alone. Never a fixed folder of the shared temporary folder:
// there other users read the reports and may create the folder first.
// Empty when it cannot be made.
QString ReportFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    const QString program = base + "/vornik";
    const QString folder = program + "/reports";
    if (!QDir().mkpath(folder)) return {};
    constexpr QFileDevice::Permissions kOwnerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& f : {program, folder})
        if (!QFile::setPermissions(f, kOwnerOnly)) return {};
    return folder;
}

}  // namespace

void TSelectProfilSectForm::BindReportHandlers() {
    NOutReport->OnClick = [this] { NOutReportClick(); };
    BitBtn_OutWord->OnClick = [this] { BitBtn_OutWordClick(); };
}

void TSelectProfilSectForm::BitBtn_OutWordClick() {
    NOutReportClick();
}

void TSelectProfilSectForm::NOutReportClick() {
    // The results of rows whose model was edited since are no report of it.
    FollowModelEdits();
    if (State.ReportAllowed == 0) {
        const std::string member = ProfData->RsuSource == project::kRsuBeamModel ? "балки" : "стойки";
        platform::MessageBox(
            ModelRowsStale() ? "Отчет не выводится: модель " + member +
                                   " изменена после расчета. Выполните расчет модели " + member +
                                   " кнопкой «Выполнить расчет и создать РСУ», затем проверку либо "
                                   "подбор сечения"
                             : std::string("Отчет не выводится. Необходимо выполнить подбор, либо проверку "
                                           "сечения"),
            "", platform::kMbOk | platform::kMbIconWarning);
        return;
    }
    // A run that stopped before its checks (a thickness outside the steel's
    // ranges) left no results: its report would print a section of zeros.
    if (!State.ReportRefusal.empty()) {
        platform::MessageBox(State.ReportRefusal, "", platform::kMbOk | platform::kMbIconWarning);
        return;
    }
    // Everything the report reads, as the run left it.
    report::ReportSnapshot snapshot = report::TakeSnapshot(
        *ProfData, State, Utilisation, checks::GlobalConditionRecord(),
        {TabSheet_KI_CT->TabVisible(), TabSheet_KI_CC->TabVisible(), TabSheet_KI_CB->TabVisible(),
         TabSheet_KI_B->TabVisible(), TabSheet_KI_TB->TabVisible()});
    snapshot.versionText = platform::VersionText(gui::ProgramFileService().Stamp());
    if (ProfData->RsuSource != project::kRsuTyped && Hooks.ReportLoadModel)
        snapshot.model = Hooks.ReportLoadModel();

    const QString folder = ReportFolder();
    if (folder.isEmpty()) {
        platform::MessageBox("Не удалось создать папку для отчетов в папке данных пользователя", "",
                             platform::kMbOk | platform::kMbIconError);
        return;
    }
    const QString path = FreshReportPath(folder);
    int result = 0;
    {
        // The pictures switch the drawing target for this report only.
        std::unique_ptr<report::ReportPictures> pictures =
            Hooks.ReportPictures ? Hooks.ReportPictures(snapshot) : nullptr;
        if (!pictures) pictures = std::make_unique<report::NoReportPictures>();
        result = report::OutReport(
            snapshot, *pictures, gui::FromQ(gui::ProgramFileService().Folder()) + "report", gui::FromQ(path));
    }
    if (result != 0) return;
    // The message log keeps the file's place, so that the report can be
    // found again after the word processor is closed.
    common::LogInfo("Отчет записан в файл " + gui::FromQ(QDir::toNativeSeparators(path)));
    if (!gui::DesktopService().OpenDocument(path))
        platform::MessageBox(
            "Отчет записан в файл " + gui::FromQ(path) + ". Откройте его в текстовом редакторе.", "",
            platform::kMbOk | platform::kMbIconInformation);
}
