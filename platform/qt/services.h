#pragma once
// Services of the desktop behind interfaces, so that tests can replace them:
// open and save dialogs, clipboard text, the store of recently used project
// files, opening an address or a document, and the program's own file.
// Each Set... installs a service and returns the previous one; nullptr
// brings back the Qt-backed service.
#include <QString>
#include <optional>

#include "platform/core/version_text.h"

class QFileDialog;
class QWidget;

namespace gui {

struct FileDialogOptions {
    QString title;
    QString filter;         // Qt form: "Текст (*.txt);;Все файлы (*)"
    QString defaultSuffix;  // appended when the name typed has none
    QString directory;
    bool overwritePrompt = true;  // save dialog: ask before replacing a file
};

// The save dialog's refusal of a name it would not keep as typed.
inline constexpr const char* kRefusedFileName =
    "Имя файла не может содержать символы \" * ? и управляющие символы: файл не был бы сохранен под этим "
    "именем. Введите другое имя.";

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual std::optional<QString> SaveFileName(QWidget* parent, const FileDialogOptions& options) = 0;
};

class ClipboardText {
  public:
    virtual ~ClipboardText() = default;
    virtual QString Text() = 0;
    virtual void SetText(const QString& text) = 0;
};

// The per-user store of the recent project list: one named set of string
// values.
class RecentFileStore {
  public:
    virtual ~RecentFileStore() = default;
    // Whether the store holds any value.
    virtual bool Exists() = 0;
    // The value, "" when it is missing.
    virtual QString Read(const QString& name) = 0;
    // Writes the value, creating the store when it is missing.
    virtual void Write(const QString& name, const QString& value) = 0;
};

class DesktopLauncher {
  public:
    virtual ~DesktopLauncher() = default;
    // A web or "mailto:" address, handed to the desktop; the result is
    // whether the desktop took it.
    virtual bool OpenUrl(const QString& url) = 0;
    // A local document (a PDF manual) in the desktop's viewer.
    virtual bool OpenDocument(const QString& path) = 0;
};

// Local date and time of a file's last change.
using FileStamp = platform::FileStamp;

class ProgramFile {
  public:
    virtual ~ProgramFile() = default;
    // The running program's own file.
    virtual QString Path() = 0;
    // The folder of the program's data (report templates, manuals), with a
    // trailing separator: DataFolderOf the program's own folder.
    virtual QString Folder() = 0;
    // The file's date and time; nothing when the file cannot be opened.
    virtual std::optional<FileStamp> Stamp() = 0;
};

// Where a program in the given folder finds its data: beside itself (a build
// folder, or a copy with its data unpacked beside it), else in
// ../share/vornik/ of an installed copy; the program's folder when neither
// holds the report templates. With a trailing separator.
QString DataFolderOf(const QString& programFolder);

// Gives a Qt file dialog the columns of its detail view in Russian: the
// type of an entry ("Папка", "Файл VPR"), its size ("12,5 КБ") and the date
// of its last change ("13.12.2026 09:40"). Qt's Russian catalogue leaves
// these to the system's MIME names and locale, English on many machines.
void ShowFileColumnsInRussian(QFileDialog& dialog);

FileDialogs& FileDialogService();
FileDialogs* SetFileDialogService(FileDialogs* service);
ClipboardText& ClipboardService();
ClipboardText* SetClipboardService(ClipboardText* service);
RecentFileStore& RecentFileService();
RecentFileStore* SetRecentFileService(RecentFileStore* service);
DesktopLauncher& DesktopService();
DesktopLauncher* SetDesktopService(DesktopLauncher* service);
ProgramFile& ProgramFileService();
ProgramFile* SetProgramFileService(ProgramFile* service);

// The settings scope of the recent project list. On Windows this is the
// per-user registry key Software\QuelmarSelectProfilSectProgram; on Linux the
// file QuelmarSelectProfilSectProgram.conf in the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config).
inline constexpr const char* kRecentFileOrganisation = "QuelmarSelectProfilSectProgram";

// The Qt-backed recent-file store (QSettings of the scope above).
class SettingsRecentFileStore : public RecentFileStore {
  public:
    bool Exists() override;
    QString Read(const QString& name) override;
    void Write(const QString& name, const QString& value) override;
    // Where the values live (a file path on Linux).
    static QString Location();
};

}  // namespace gui
