// Why a file could not be written, in the words that the project's save and
// the report command share: the same system error gives the same cause in
// both (the report command called a read-only disk a folder without rights,
// and the kernel's /proc and /sys two different things).
#include "platform/qt/write_failure.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "tests/support/files_as_nobody.h"

namespace {

using test_support::FilesAsNobody;

std::string Before(const QString& target) {
    return gui::CauseBeforeWriting(target).toStdString();
}

// Read and look into, for owner, group and others.
constexpr QFileDevice::Permissions kReadAndLookIn = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                    QFileDevice::ReadOther | QFileDevice::ExeOther;

class WriteFailure : public testing::Test {
  protected:
    WriteFailure() {
        QFile plain(Path("plain"));
        EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
        // Others may look into the test's folder, as into a user's.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | kReadAndLookIn);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString Shown() const { return QDir::toNativeSeparators(QFileInfo(dir.path()).absoluteFilePath()); }

    QTemporaryDir dir;
};

// The system's error of the failed step, named in Russian. A refusal in a
// folder that is there and whose rights allow a new file is its file
// system's (as the kernel's), not a missing folder's nor the rights'.
TEST_F(WriteFailure, EachSystemErrorHasItsCause) {
    const QString takesNoFiles = "в папке " + Shown() + " нельзя создавать файлы";
    const struct {
        int error;
        QString target;
        QString cause;
    } cases[] = {
        {EROFS, Path("new.docx"), "диск доступен только для чтения"},
        {ENOSPC, Path("new.docx"), "на диске недостаточно места"},
        {EDQUOT, Path("new.docx"), "на диске недостаточно места"},
        {EACCES, Path("new.docx"), takesNoFiles},
        {EPERM, Path("new.docx"), takesNoFiles},
        {ENOENT, Path("new.docx"), takesNoFiles},
        {ENOENT, Path("missing/new.docx"), "папка не найдена"},
        {ENOTDIR, Path("plain/new.docx"), "папка не найдена"},
        {ETXTBSY, Path("new.docx"), "файл занят другой программой"},
        {EBUSY, Path("new.docx"), "файл занят другой программой"},
        {EISDIR, Path("new.docx"), "под этим именем на диске папка"},
        // The save left these two to the system's English text; they are
        // named as the report command named them.
        {ENAMETOOLONG, Path("new.docx"), "слишком длинное имя файла"},
        {EIO, Path("new.docx"), "ошибка ввода-вывода диска"},
        // Rare causes: the system's own text.
        {EFBIG, Path("new.docx"), QString::fromLocal8Bit(std::strerror(EFBIG))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gui::WriteFailureCause(c.error, c.target).toStdString(), c.cause.toStdString())
            << c.error << " " << c.target.toStdString();
}

// A folder whose rights forbid writing (read-only for everyone) is named
// as such, whatever the system's error of the step; an existing file
// without write rights in a folder with them names the file.
TEST_F(WriteFailure, MissingRightsAreNamedAsRights) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    ASSERT_TRUE(QFile::setPermissions(Path("locked"), kReadAndLookIn));
    {
        QFile file(Path("kept.docx"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::setPermissions(
        Path("kept.docx"), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    std::string locked, lockedBefore, kept, keptBefore;
    {
        const FilesAsNobody nobody;
        ASSERT_TRUE(nobody.Binding()) << "root could not take the rights of nobody";
        locked = gui::WriteFailureCause(EACCES, Path("locked/new.docx")).toStdString();
        lockedBefore = gui::CauseBeforeWriting(Path("locked/new.docx")).toStdString();
        kept = gui::WriteFailureCause(EACCES, Path("kept.docx")).toStdString();
        keptBefore = gui::CauseBeforeWriting(Path("kept.docx")).toStdString();
    }
    QFile::setPermissions(Path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(locked, "нет прав на запись в папку");
    EXPECT_EQ(lockedBefore, "нет прав на запись в папку");
    EXPECT_EQ(kept, "нет прав на запись в этот файл");
    EXPECT_EQ(keptBefore, "нет прав на запись в этот файл");
}

// Before the writing, in the same words: a folder that is missing, a file
// in the place of the folder, a folder under the target's name (the report
// command had words of its own for these three); a writable folder gives no
// cause and keeps nothing of the trial.
TEST_F(WriteFailure, CauseBeforeWritingLooksAtTheFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.docx"));
    EXPECT_EQ(Before(Path("missing/new.docx")), "папка не найдена");
    EXPECT_EQ(Before(Path("plain/new.docx")), "папка не найдена");
    EXPECT_EQ(Before(Path("folder.docx")), "под этим именем на диске папка");
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(Before(Path("new.docx")), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// The folders of the kernel's own file systems take no files: each is
// refused before the writing with one cause, its folder named, for root and
// for a user without rights alike (/proc was called a folder that takes no
// files, /proc/self, /proc/1 and /proc/sys one without rights, /sys either
// by who asked), and after a failed step by any error they answer with.
TEST(WriteFailureOfTheKernel, EverySystemFolderGivesOneCause) {
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir() || !QFileInfo(QStringLiteral("/sys/kernel")).isDir())
        GTEST_SKIP() << "no /proc or /sys here";
    const QString name = "vornik_" + QString::number(::getpid()) + ".docx";
    const char* const folders[] = {"/proc", "/proc/self", "/proc/1", "/proc/sys", "/proc/sys/kernel",
                                   "/sys",  "/sys/kernel"};
    for (const bool asNobody : {false, true}) {
        for (const char* folder : folders) {
            SCOPED_TRACE(std::string(folder) + (asNobody ? ", as nobody" : ""));
            const QString target = QString(folder) + "/" + name;
            const std::string cause = "в папке " + std::string(folder) + " нельзя создавать файлы";
            std::string before, afterAccess, afterMissing, afterReadOnly;
            {
                std::optional<FilesAsNobody> nobody;
                if (asNobody) {
                    nobody.emplace();
                    ASSERT_TRUE(nobody->Binding()) << "root could not take the rights of nobody";
                }
                before = Before(target);
                afterAccess = gui::WriteFailureCause(EACCES, target).toStdString();
                afterMissing = gui::WriteFailureCause(ENOENT, target).toStdString();
                afterReadOnly = gui::WriteFailureCause(EROFS, target).toStdString();
            }
            EXPECT_EQ(before, cause);
            EXPECT_EQ(afterAccess, cause);
            EXPECT_EQ(afterMissing, cause);
            EXPECT_EQ(afterReadOnly, cause);
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

}  // namespace
