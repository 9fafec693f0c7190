#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace test_support {

// As root, the file accesses of this thread are judged as those of the user
// nobody while it lives (the file-system user id; root regains its rights
// after): permissions then bind a save as they bind a user. Inactive for
// other users, whom they bind already.
class FilesAsNobody {
  public:
    FilesAsNobody() {
        if (::geteuid() != 0) return;
        ::setfsuid(kNobody);
        active_ = ::setfsuid(kNobody) == static_cast<int>(kNobody);
    }
    ~FilesAsNobody() {
        if (active_) ::setfsuid(0);
    }
    FilesAsNobody(const FilesAsNobody&) = delete;
    FilesAsNobody& operator=(const FilesAsNobody&) = delete;
    // Whether permissions bind this thread now.
    bool Binding() const { return ::geteuid() != 0 || active_; }

  private:
    static constexpr uid_t kNobody = 65534;
    bool active_ = false;
};

}  // namespace test_support
