// The cause a failed save names: the common failures in Russian words of the
// program, for the system's English text stood inside the Russian message
// ("... в файл x: Read-only file system. Файл на диске не изменен.");
// the rest are left to the system's own text.
#include "project/atomic_save.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(SaveFailureCause, CommonCausesAreNamedInRussian) {
    const struct {
        int error;
        const char* cause;
    } cases[] = {
        {EROFS, "диск доступен только для чтения"},
        {ENOSPC, "на диске недостаточно места"},
        {EDQUOT, "на диске недостаточно места"},
        {EACCES, "нет прав на запись в папку"},
        {EPERM, "нет прав на запись в папку"},
        {ENOENT, "папка не найдена"},
        {ENOTDIR, "папка не найдена"},
        {ETXTBSY, "файл занят другой программой"},
        {EBUSY, "файл занят другой программой"},
        {EISDIR, "под этим именем на диске папка"},
        // Rare causes: the system's text.
        {EFBIG, ""},
        {EIO, ""},
        {ENAMETOOLONG, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(project::SaveFailureCause(c.error), c.cause) << c.error;
}

}  // namespace
