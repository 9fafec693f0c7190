#include "tests/gui/support/fake_services.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedFileDialogs::ScriptedFileDialogs() : previous_(gui::SetFileDialogService(this)) {}

ScriptedFileDialogs::~ScriptedFileDialogs() {
    for (const Entry& e : script_)
        ADD_FAILURE() << "Expected " << (e.save ? "save" : "open") << " dialog was not shown";
    gui::SetFileDialogService(previous_);
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpen(std::optional<QString> answer) {
    script_.push_back({false, answer.has_value(), answer.value_or(QString())});
    return *this;
}

ScriptedFileDialogs& ScriptedFileDialogs::ExpectSave(std::optional<QString> answer) {
    script_.push_back({true, answer.has_value(), answer.value_or(QString())});
    return *this;
}

std::optional<QString> ScriptedFileDialogs::Answer(bool save, const gui::FileDialogOptions& options) {
    shown_.push_back(options);
    if (script_.empty() || script_.front().save != save) {
        ADD_FAILURE() << "Unexpected " << (save ? "save" : "open")
                      << " dialog: " << options.title.toStdString();
        return std::nullopt;
    }
    const Entry entry = script_.front();
    script_.pop_front();
    if (!entry.chosen) return std::nullopt;
    return entry.path;
}

std::optional<QString> ScriptedFileDialogs::OpenFileName(QWidget*, const gui::FileDialogOptions& options) {
    return Answer(false, options);
}

std::optional<QString> ScriptedFileDialogs::SaveFileName(QWidget*, const gui::FileDialogOptions& options) {
    return Answer(true, options);
}

FakeClipboard::FakeClipboard() : previous_(gui::SetClipboardService(this)) {}
FakeClipboard::~FakeClipboard() {
    gui::SetClipboardService(previous_);
}

MemoryRecentFileStore::MemoryRecentFileStore() : previous_(gui::SetRecentFileService(this)) {}
MemoryRecentFileStore::~MemoryRecentFileStore() {
    gui::SetRecentFileService(previous_);
}

QString MemoryRecentFileStore::Read(const QString& name) {
    auto it = values.find(name);
    return it == values.end() ? QString() : it->second;
}

FakeDesktop::FakeDesktop() : previous_(gui::SetDesktopService(this)) {}
FakeDesktop::~FakeDesktop() {
    gui::SetDesktopService(previous_);
}

bool FakeDesktop::OpenUrl(const QString& url) {
    urls << url;
    return accepts;
}

bool FakeDesktop::OpenDocument(const QString& path) {
    documents << path;
    return accepts;
}

FakeProgramFile::FakeProgramFile() : previous_(gui::SetProgramFileService(this)) {}
FakeProgramFile::~FakeProgramFile() {
    gui::SetProgramFileService(previous_);
}

}  // namespace testing_support
