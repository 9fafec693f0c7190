#pragma once
// Fakes of the desktop services for window tests. Each installs itself for
// its lifetime and puts the previous service back afterwards.
#include <QString>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/qt/services.h"

namespace testing_support {

// Answers open and save dialogs from a script; an unexpected dialog fails
// the test and is answered as cancelled.
class ScriptedFileDialogs : public gui::FileDialogs {
  public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;
    ScriptedFileDialogs& ExpectOpen(std::optional<QString> answer);
    ScriptedFileDialogs& ExpectSave(std::optional<QString> answer);
    std::optional<QString> OpenFileName(QWidget* parent, const gui::FileDialogOptions& options) override;
    std::optional<QString> SaveFileName(QWidget* parent, const gui::FileDialogOptions& options) override;
    const std::vector<gui::FileDialogOptions>& Shown() const { return shown_; }

  private:
    struct Entry {
        bool save;
        bool chosen;  // false: the user cancels
        QString path;
    };
    std::optional<QString> Answer(bool save, const gui::FileDialogOptions& options);
    std::deque<Entry> script_;
    std::vector<gui::FileDialogOptions> shown_;
    gui::FileDialogs* previous_;
};

class FakeClipboard : public gui::ClipboardText {
  public:
    FakeClipboard();
    ~FakeClipboard() override;
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }
    QString text;

  private:
    gui::ClipboardText* previous_;
};

class MemoryRecentFileStore : public gui::RecentFileStore {
  public:
    MemoryRecentFileStore();
    ~MemoryRecentFileStore() override;
    bool Exists() override { return !values.empty(); }
    QString Read(const QString& name) override;
    void Write(const QString& name, const QString& value) override { values[name] = value; }
    std::map<QString, QString> values;

  private:
    gui::RecentFileStore* previous_;
};

class FakeDesktop : public gui::DesktopLauncher {
  public:
    FakeDesktop();
    ~FakeDesktop() override;
    bool OpenUrl(const QString& url) override;
    bool OpenDocument(const QString& path) override;
    QStringList urls;
    QStringList documents;
    bool accepts = true;  // whether the desktop takes what it is handed

  private:
    gui::DesktopLauncher* previous_;
};

class FakeProgramFile : public gui::ProgramFile {
  public:
    FakeProgramFile();
    ~FakeProgramFile() override;
    QString Path() override { return path; }
    QString Folder() override { return folder; }
    std::optional<gui::FileStamp> Stamp() override { return stamp; }
    QString path = "/opt/vornik/vornik";
    QString folder = "/opt/vornik/";
    std::optional<gui::FileStamp> stamp;

  private:
    gui::ProgramFile* previous_;
};

}  // namespace testing_support
