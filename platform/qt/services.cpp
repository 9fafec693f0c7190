#include "platform/qt/services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSettings>
#include <QUrl>
#include <algorithm>

#include "platform/core/message_box.h"

namespace gui {
namespace {

QSettings RecentSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kRecentFileOrganisation);
}

// The save dialog keeps a name as typed or refuses it: the dialog reads a
// «"» as the quotes around several names (a"b.pwkS would be saved as
// b.pwkS) and * or ? as a pattern for its list, so a name with one of them,
// or with a control character, is refused with a message and the dialog
// stays open for another name.
class SaveDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    void accept() override {
        if (const auto* name = findChild<QLineEdit*>("fileNameEdit");
            name != nullptr && !NameKept(name->text())) {
            platform::MessageBox(kRefusedFileName, " ", platform::kMbOk | platform::kMbIconWarning);
            return;
        }
        QFileDialog::accept();
    }

  private:
    static bool NameKept(const QString& typed) {
        return std::none_of(typed.begin(), typed.end(), [](QChar c) {
            return c == u'"' || c == u'*' || c == u'?' || c.category() == QChar::Other_Control;
        });
    }
};

class QtFileDialogs : public FileDialogs {
  public:
    std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& o) override {
        QFileDialog dialog(parent, o.title, o.directory, o.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(o.defaultSuffix);
        return Run(dialog);
    }

    std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& o) override {
        SaveDialog dialog(parent, o.title, o.directory, o.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(o.defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
        return Run(dialog);
    }

  private:
    static std::optional<QString> Run(QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().first());
    }
};

class QtClipboardText : public ClipboardText {
  public:
    QString Text() override { return QGuiApplication::clipboard()->text(); }
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

class QtDesktopLauncher : public DesktopLauncher {
  public:
    bool OpenUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool OpenDocument(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

class QtProgramFile : public ProgramFile {
  public:
    QString Path() override { return QCoreApplication::applicationFilePath(); }
    QString Folder() override { return DataFolderOf(QCoreApplication::applicationDirPath()); }
    std::optional<FileStamp> Stamp() override {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QDateTime changed = file.fileTime(QFileDevice::FileModificationTime).toLocalTime();
        file.close();
        if (!changed.isValid()) return std::nullopt;
        const QDate d = changed.date();
        const QTime t = changed.time();
        return FileStamp{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
    }
};

template <typename Service, typename QtService>
struct Slot {
    Service* current = nullptr;
    Service& Get() {
        static QtService fallback;
        return current ? *current : fallback;
    }
    Service* Set(Service* service) {
        Service* previous = current;
        current = service;
        return previous;
    }
};

Slot<FileDialogs, QtFileDialogs> g_fileDialogs;
Slot<ClipboardText, QtClipboardText> g_clipboard;
Slot<RecentFileStore, SettingsRecentFileStore> g_recentFiles;
Slot<DesktopLauncher, QtDesktopLauncher> g_desktop;
Slot<ProgramFile, QtProgramFile> g_programFile;

}  // namespace

QString DataFolderOf(const QString& programFolder) {
    const auto withSeparator = [](QString folder) {
        if (!folder.endsWith('/')) folder += '/';
        return folder;
    };
    // The packed report templates mark a data folder.
    const QDir beside(programFolder);
    if (beside.exists(QStringLiteral("report"))) return withSeparator(beside.absolutePath());
    const QDir installed(QDir::cleanPath(beside.absoluteFilePath(QStringLiteral("../share/vornik"))));
    if (installed.exists(QStringLiteral("report"))) return withSeparator(installed.absolutePath());
    return withSeparator(beside.absolutePath());
}

bool SettingsRecentFileStore::Exists() {
    return !RecentSettings().allKeys().isEmpty();
}

QString SettingsRecentFileStore::Read(const QString& name) {
    return RecentSettings().value(name, QString()).toString();
}

void SettingsRecentFileStore::Write(const QString& name, const QString& value) {
    QSettings settings = RecentSettings();
    settings.setValue(name, value);
    settings.sync();
}

QString SettingsRecentFileStore::Location() {
    return RecentSettings().fileName();
}

FileDialogs& FileDialogService() {
    return g_fileDialogs.Get();
}
FileDialogs* SetFileDialogService(FileDialogs* service) {
    return g_fileDialogs.Set(service);
}
ClipboardText& ClipboardService() {
    return g_clipboard.Get();
}
ClipboardText* SetClipboardService(ClipboardText* service) {
    return g_clipboard.Set(service);
}
RecentFileStore& RecentFileService() {
    return g_recentFiles.Get();
}
RecentFileStore* SetRecentFileService(RecentFileStore* service) {
    return g_recentFiles.Set(service);
}
DesktopLauncher& DesktopService() {
    return g_desktop.Get();
}
DesktopLauncher* SetDesktopService(DesktopLauncher* service) {
    return g_desktop.Set(service);
}
ProgramFile& ProgramFileService() {
    return g_programFile.Get();
}
ProgramFile* SetProgramFileService(ProgramFile* service) {
    return g_programFile.Set(service);
}

}  // namespace gui
