#include "platform/qt/services.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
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

// The detail columns of a file dialog's list in Russian words and numbers.
class RussianFileColumns : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        const QFileInfo info = files->fileInfo(source);
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        switch (index.column()) {
            case 1:
                return info.isDir() ? QString() : SizeText(russian, info.size());
            case 2:
                if (info.isDir()) return QStringLiteral("Папка");
                return info.suffix().isEmpty() ? QStringLiteral("Файл")
                                               : QStringLiteral("Файл ") + info.suffix().toUpper();
            default:
                return russian.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
        }
    }

  private:
    static QString SizeText(const QLocale& russian, qint64 bytes) {
        static const char* const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ"};
        if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" Б");
        double size = static_cast<double>(bytes) / 1024.0;
        int unit = 0;
        while (size >= 1024.0 && unit < 3) {
            size /= 1024.0;
            ++unit;
        }
        return russian.toString(size, 'f', 1) + ' ' + QString::fromUtf8(kUnits[unit]);
    }
};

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
        ShowFileColumnsInRussian(dialog);
        return Run(dialog);
    }

    std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& o) override {
        SaveDialog dialog(parent, o.title, o.directory, o.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(o.defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
        ShowFileColumnsInRussian(dialog);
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

void ShowFileColumnsInRussian(QFileDialog& dialog) {
    // The proxy needs Qt's own dialog (a native one keeps its own columns).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new RussianFileColumns(&dialog));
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
