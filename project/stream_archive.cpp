#include "project/stream_archive.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "sectiondata/common/byte_io.h"
#include "sectiondata/common/messages.h"

namespace project {

struct StreamSlot {
    std::int32_t entry = 0;
    bool free = true;
    std::int64_t position = 0;
    std::int64_t end = 0;  // read streams
    char mode = 0;         // 'w' or 'r'
};

namespace {

using common::GetLE;
using common::PutLE;

// Header fields.
constexpr std::size_t kOffMarker = 0, kOffArchiveName = 4, kOffInUse = 32, kOffNextFree = 64;
// Entry fields, from the entry's start.
constexpr std::size_t kOffEntryName = 0, kOffEntryKind = 24, kOffEntryStart = 32, kOffEntryEnd = 36,
                      kOffEntryValues = 40;
constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int32_t>::max();

// --- Storage ------------------------------------------------------------------------

// The system's error of the first failed write, flush or close of a file
// being written since the last archive was created.
int g_systemError = 0;
void NoteSystemError() {
    if (g_systemError == 0) g_systemError = errno;
}

class FileStorage final : public ArchiveStorage {
  public:
    explicit FileStorage(std::FILE* file) : file_(file) {}
    ~FileStorage() override { Close(); }

    std::int64_t Size() override {
        if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0) return -1;
        position_ = ftello(file_);
        return position_;
    }
    std::size_t ReadAt(std::int64_t position, void* out, std::size_t count) override {
        if (!SeekTo(position)) return 0;
        const std::size_t got = std::fread(out, 1, count, file_);
        position_ += static_cast<std::int64_t>(got);
        if (got < count) position_ = -1;  // where the file stands is not known after an error
        return got;
    }
    std::size_t WriteAt(std::int64_t position, const void* in, std::size_t count) override {
        if (!SeekTo(position)) return 0;
        const std::size_t put = std::fwrite(in, 1, count, file_);
        position_ += static_cast<std::int64_t>(put);
        if (put < count) {
            position_ = -1;
            NoteSystemError();
        }
        return put;
    }
    bool Flush() override {
        const bool ok = file_ != nullptr && std::fflush(file_) == 0 && ::fsync(fileno(file_)) == 0;
        if (!ok && file_ != nullptr) NoteSystemError();
        return ok;
    }
    bool Close() override {
        if (file_ == nullptr) return true;
        const bool ok = std::fclose(file_) == 0;
        if (!ok) NoteSystemError();
        file_ = nullptr;
        return ok;
    }

  private:
    // Consecutive pieces follow each other without a seek.
    bool SeekTo(std::int64_t position) {
        if (file_ == nullptr) return false;
        if (position == position_) return true;
        if (fseeko(file_, static_cast<off_t>(position), SEEK_SET) != 0) {
            position_ = -1;
            return false;
        }
        position_ = position;
        return true;
    }

    std::FILE* file_;
    std::int64_t position_ = 0;
};

class MemoryReader final : public ArchiveStorage {
  public:
    explicit MemoryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
    std::size_t ReadAt(std::int64_t position, void* out, std::size_t count) override {
        if (position < 0 || static_cast<std::uint64_t>(position) >= bytes_.size()) return 0;
        const std::size_t from = static_cast<std::size_t>(position);
        const std::size_t n = std::min(count, bytes_.size() - from);
        std::memcpy(out, bytes_.data() + from, n);
        return n;
    }
    std::size_t WriteAt(std::int64_t, const void*, std::size_t) override { return 0; }
    bool Flush() override { return true; }
    bool Close() override { return true; }

  private:
    std::span<const std::uint8_t> bytes_;
};

class MemoryWriter final : public ArchiveStorage {
  public:
    explicit MemoryWriter(std::vector<std::uint8_t>& bytes) : bytes_(bytes) { bytes_.clear(); }
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
    std::size_t ReadAt(std::int64_t position, void* out, std::size_t count) override {
        return MemoryReader(bytes_).ReadAt(position, out, count);
    }
    std::size_t WriteAt(std::int64_t position, const void* in, std::size_t count) override {
        if (position < 0) return 0;
        const std::size_t from = static_cast<std::size_t>(position);
        if (bytes_.size() < from + count) bytes_.resize(from + count);
        std::memcpy(bytes_.data() + from, in, count);
        return count;
    }
    bool Flush() override { return true; }
    bool Close() override { return true; }

  private:
    std::vector<std::uint8_t>& bytes_;
};

// --- Module state: one archive at a time ----------------------------------------------

struct OpenArchive {
    std::unique_ptr<ArchiveStorage> storage;
    bool writable = false;
    // Header and directory as they stand in memory, 104,068 bytes.
    std::vector<std::uint8_t> head;
    std::uint64_t id = 0;

    std::int32_t InUse() const { return GetLE<std::int32_t>(head.data(), kOffInUse); }
    std::int32_t NextFree() const { return GetLE<std::int32_t>(head.data(), kOffNextFree); }
    std::uint8_t* Entry(int i) {
        return head.data() + kArchiveHeaderSize + static_cast<std::int64_t>(i) * kArchiveEntrySize;
    }
    std::int32_t EntryField(int i, std::size_t offset) { return GetLE<std::int32_t>(Entry(i), offset); }
    // The entry's name equals `name` (up to its terminator, which the
    // opening made sure lies within the field).
    bool NameIs(int i, const std::string& name) {
        const char* stored = reinterpret_cast<const char*>(Entry(i) + kOffEntryName);
        return strnlen(stored, kArchiveNameField) == name.size() &&
               std::memcmp(stored, name.data(), name.size()) == 0;
    }
    int FindInUse(const std::string& name) {
        for (int i = 0; i < InUse(); ++i)
            if (NameIs(i, name)) return i;
        return -1;
    }
};

std::unique_ptr<OpenArchive> g_archive;
std::array<StreamSlot, kArchiveSlotCount> g_slots;
std::uint64_t g_lastId = 0;

bool IsOpenArchive(ArchiveHandle handle) {
    return g_archive != nullptr && handle.id == g_archive->id;
}

void FreeAllSlots() {
    for (StreamSlot& s : g_slots) s = StreamSlot{};
}

StreamSlot* FreeSlot() {
    for (StreamSlot& s : g_slots)
        if (s.free) return &s;
    return nullptr;
}

// Names longer than the field holds are cut to 23 characters, for writing
// and looking up alike.
std::string FieldName(const std::string& name) {
    const std::size_t end = std::min(name.find('\0'), kArchiveNameField - 1);
    return name.substr(0, end);
}

std::vector<std::uint8_t> EmptyHead() {
    std::vector<std::uint8_t> head(static_cast<std::size_t>(kArchiveDataStart), 0);
    PutLE<std::int32_t>(head.data(), kOffMarker, 1);
    head[kOffArchiveName] = '*';
    PutLE<std::int32_t>(head.data(), kOffNextFree, static_cast<std::int32_t>(kArchiveDataStart));
    for (int i = 0; i < kArchiveEntryCount; ++i)
        head[static_cast<std::size_t>(kArchiveHeaderSize + i * kArchiveEntrySize)] = '*';
    return head;
}

ArchiveHandle Install(std::unique_ptr<ArchiveStorage> storage, bool writable,
                      std::vector<std::uint8_t> head) {
    auto archive = std::make_unique<OpenArchive>();
    archive->storage = std::move(storage);
    archive->writable = writable;
    archive->head = std::move(head);
    archive->id = ++g_lastId;
    g_archive = std::move(archive);
    FreeAllSlots();
    return ArchiveHandle{g_archive->id};
}

// The archive open before is closed as its owner would have closed it.
void ClosePrevious() {
    if (g_archive != nullptr) ArchiveClose(ArchiveHandle{g_archive->id});
}

// The header and directory of an archive read from outside, checked.
ArchiveOpenError CheckHead(const std::vector<std::uint8_t>& head) {
    if (GetLE<std::int32_t>(head.data(), kOffMarker) != 1) return ArchiveOpenError::Damaged;
    const std::int32_t inUse = GetLE<std::int32_t>(head.data(), kOffInUse);
    if (inUse < 0 || inUse > kArchiveEntryCount) return ArchiveOpenError::Damaged;
    for (int i = 0; i < inUse; ++i) {
        const auto* name =
            reinterpret_cast<const char*>(head.data() + kArchiveHeaderSize + i * kArchiveEntrySize);
        if (strnlen(name, kArchiveNameField) == kArchiveNameField) return ArchiveOpenError::Damaged;
    }
    return ArchiveOpenError::None;
}

StreamSlot* ActiveSlot(Stream stream, char mode) {
    if (stream == nullptr || stream < g_slots.data() || stream >= g_slots.data() + g_slots.size())
        return nullptr;
    if (stream->free || stream->mode != mode || g_archive == nullptr) return nullptr;
    return stream;
}

// size * count in bytes, or -1 when refused.
std::int64_t RequestBytes(std::int64_t size, std::int64_t count) {
    if (size <= 0 || count < 0) return -1;
    if (count > 0 && size > std::numeric_limits<std::int64_t>::max() / count) return -1;
    return size * count;
}

}  // namespace

// --- Opening and closing ----------------------------------------------------------------

ArchiveHandle ArchiveCreateStorage(std::unique_ptr<ArchiveStorage> storage) {
    ClosePrevious();
    if (storage == nullptr) return {};
    std::vector<std::uint8_t> head = EmptyHead();
    const auto headerSize = static_cast<std::size_t>(kArchiveHeaderSize);
    const std::size_t directorySize = head.size() - headerSize;
    if (storage->WriteAt(0, head.data(), headerSize) != headerSize ||
        storage->WriteAt(kArchiveHeaderSize, head.data() + headerSize, directorySize) != directorySize) {
        storage->Close();
        return {};
    }
    return Install(std::move(storage), true, std::move(head));
}

ArchiveHandle ArchiveOpenStorage(std::unique_ptr<ArchiveStorage> storage, ArchiveOpenError* why) {
    ClosePrevious();
    ArchiveOpenError error = ArchiveOpenError::None;
    std::vector<std::uint8_t> head(static_cast<std::size_t>(kArchiveDataStart));
    if (storage == nullptr)
        error = ArchiveOpenError::CannotOpen;
    else if (storage->Size() < kArchiveDataStart ||
             storage->ReadAt(0, head.data(), head.size()) != head.size())
        error = ArchiveOpenError::Damaged;
    else
        error = CheckHead(head);
    if (why != nullptr) *why = error;
    if (error != ArchiveOpenError::None) {
        if (storage != nullptr) storage->Close();
        return {};
    }
    return Install(std::move(storage), false, std::move(head));
}

ArchiveHandle ArchiveCreate(const std::string& path) {
    g_systemError = 0;
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (file == nullptr) {
        NoteSystemError();
        ClosePrevious();
        return {};
    }
    return ArchiveCreateStorage(std::make_unique<FileStorage>(file));
}

ArchiveHandle ArchiveOpen(const std::string& path, const std::string& mode, ArchiveOpenError* why) {
    if (mode.empty() || mode[0] != 'r') {
        if (why != nullptr) *why = ArchiveOpenError::None;
        return ArchiveCreate(path);
    }
    struct stat info {};
    std::FILE* file = nullptr;
    ArchiveOpenError error = ArchiveOpenError::CannotOpen;
    if (::stat(path.c_str(), &info) == 0) {
        error = S_ISREG(info.st_mode) ? ArchiveOpenError::NoAccess : ArchiveOpenError::NotAFile;
        if (S_ISREG(info.st_mode)) file = std::fopen(path.c_str(), "rb");
    }
    if (file == nullptr) {
        ClosePrevious();
        if (why != nullptr) *why = error;
        return {};
    }
    return ArchiveOpenStorage(std::make_unique<FileStorage>(file), why);
}

ArchiveHandle ArchiveOpenMemory(std::span<const std::uint8_t> bytes, ArchiveOpenError* why) {
    return ArchiveOpenStorage(std::make_unique<MemoryReader>(bytes), why);
}

ArchiveHandle ArchiveCreateMemory(std::vector<std::uint8_t>& bytes) {
    return ArchiveCreateStorage(std::make_unique<MemoryWriter>(bytes));
}

int ArchiveClose(ArchiveHandle handle) {
    if (!handle && g_archive == nullptr) return kArchiveOk;
    if (!IsOpenArchive(handle)) return kArchiveBadHandle;
    for (StreamSlot& s : g_slots) StreamClose(&s);
    std::unique_ptr<OpenArchive> archive = std::move(g_archive);
    bool ok = true;
    if (archive->writable) {
        const auto headerSize = static_cast<std::size_t>(kArchiveHeaderSize);
        const std::size_t directorySize = archive->head.size() - headerSize;
        ok = archive->storage->WriteAt(0, archive->head.data(), headerSize) == headerSize &&
             archive->storage->WriteAt(kArchiveHeaderSize, archive->head.data() + headerSize,
                                       directorySize) == directorySize &&
             archive->storage->Flush();
    }
    ok = archive->storage->Close() && ok;
    return ok || !archive->writable ? kArchiveOk : kArchiveWriteError;
}

int ArchiveSystemError() {
    return g_systemError;
}

bool ArchiveIsOpen(ArchiveHandle handle) {
    return IsOpenArchive(handle);
}

// --- Streams ------------------------------------------------------------------------------

Stream StreamOpenWrite(ArchiveHandle handle, const std::string& name, std::int32_t kind,
                       const StreamValues& values, int& status) {
    if (!IsOpenArchive(handle)) {
        status = kArchiveBadHandle;
        return nullptr;
    }
    OpenArchive& a = *g_archive;
    if (!a.writable) {
        status = kArchiveReadOnly;
        return nullptr;
    }
    for (const StreamSlot& s : g_slots)
        if (!s.free && s.mode == 'w') {
            status = kArchiveWriteStreamOpen;
            return nullptr;
        }
    const std::string field = FieldName(name);
    int entry = a.FindInUse(field);
    if (entry < 0) entry = a.FindInUse("*");
    bool appended = false;
    if (entry < 0) {
        if (a.InUse() >= kArchiveEntryCount) {
            status = kArchiveDirectoryFull;
            return nullptr;
        }
        entry = a.InUse();
        appended = true;
    }
    StreamSlot* slot = FreeSlot();
    if (slot == nullptr) {
        status = kArchiveNoFreeSlot;
        return nullptr;
    }

    if (appended) PutLE<std::int32_t>(a.head.data(), kOffInUse, a.InUse() + 1);
    std::uint8_t* e = a.Entry(entry);
    std::memcpy(e + kOffEntryName, field.c_str(), field.size() + 1);
    PutLE<std::int32_t>(e, kOffEntryKind, kind);
    for (int v = 0; v < kArchiveValueCount; ++v)
        PutLE<std::int32_t>(e, kOffEntryValues + 4 * static_cast<std::size_t>(v),
                            values[static_cast<std::size_t>(v)]);
    PutLE<std::int32_t>(e, kOffEntryStart, a.NextFree());
    PutLE<std::int32_t>(e, kOffEntryEnd, 0);

    *slot = StreamSlot{entry, false, a.NextFree(), 0, 'w'};
    status = kArchiveOk;
    return slot;
}

Stream StreamOpenRead(ArchiveHandle handle, const std::string& name, std::int32_t /*kind*/,
                      StreamValues& values, int& status) {
    if (!IsOpenArchive(handle)) {
        status = kArchiveBadHandle;
        return nullptr;
    }
    OpenArchive& a = *g_archive;
    const int entry = a.FindInUse(FieldName(name));
    if (entry < 0) {
        status = kArchiveNoData;
        return nullptr;
    }
    const std::int64_t start = a.EntryField(entry, kOffEntryStart);
    const std::int64_t end = a.EntryField(entry, kOffEntryEnd);
    if (end == 0) {
        status = kArchiveZeroOffset;
        return nullptr;
    }
    if (start < kArchiveDataStart || start > end || end > a.storage->Size()) {
        status = kArchiveDamaged;
        return nullptr;
    }
    StreamSlot* slot = FreeSlot();
    if (slot == nullptr) {
        status = kArchiveNoFreeSlot;
        return nullptr;
    }
    for (int v = 0; v < kArchiveValueCount; ++v)
        values[static_cast<std::size_t>(v)] =
            a.EntryField(entry, kOffEntryValues + 4 * static_cast<std::size_t>(v));
    *slot = StreamSlot{entry, false, start, end, 'r'};
    status = kArchiveOk;
    return slot;
}

std::int64_t StreamWrite(const void* buffer, std::int64_t size, std::int64_t count, Stream stream) {
    StreamSlot* s = ActiveSlot(stream, 'w');
    const std::int64_t bytes = RequestBytes(size, count);
    if (s == nullptr || bytes < 0 || bytes > kMaxOffset - s->position) return -1;
    if (bytes == 0) return 0;
    const std::size_t put = g_archive->storage->WriteAt(s->position, buffer, static_cast<std::size_t>(bytes));
    s->position += static_cast<std::int64_t>(put);
    return static_cast<std::int64_t>(put) / size;
}

std::int64_t StreamRead(void* buffer, std::int64_t size, std::int64_t count, Stream stream) {
    StreamSlot* s = ActiveSlot(stream, 'r');
    const std::int64_t bytes = RequestBytes(size, count);
    if (s == nullptr || bytes < 0 || bytes > s->end - s->position) return -1;
    if (bytes == 0) return 0;
    const std::size_t got = g_archive->storage->ReadAt(s->position, buffer, static_cast<std::size_t>(bytes));
    s->position += static_cast<std::int64_t>(got);
    return static_cast<std::int64_t>(got) / size;
}

std::int64_t StreamRemaining(Stream stream) {
    const StreamSlot* s = ActiveSlot(stream, 'r');
    return s == nullptr ? -1 : s->end - s->position;
}

void StreamClose(Stream stream) {
    if (stream == nullptr || stream < g_slots.data() || stream >= g_slots.data() + g_slots.size() ||
        stream->free)
        return;
    if (stream->mode == 'w' && g_archive != nullptr) {
        const auto position = static_cast<std::int32_t>(stream->position);
        PutLE<std::int32_t>(g_archive->Entry(stream->entry), kOffEntryEnd, position);
        PutLE<std::int32_t>(g_archive->head.data(), kOffNextFree, position);
    }
    *stream = StreamSlot{};
}

// --- Messages -------------------------------------------------------------------------------

std::string ArchiveStatusText(int code) {
    switch (code) {
        case kArchiveWriteStreamOpen:
            return "Данные уже открыты на запись";
        case kArchiveNoFreeSlot:
            return "ALREADY_NDATA";
        case kArchiveNoData:
            return "Нет данных";
        case kArchiveZeroOffset:
            return "Нет данных (нулевое смещение)";
        case kArchiveWriteError:
            return "Ошибка записи";
        case kArchiveDirectoryFull:
            return "Каталог заполнен";
        case kArchiveDamaged:
            return "Данные повреждены";
        case kArchiveReadOnly:
            return "Архив открыт только для чтения";
        default:
            return "";
    }
}

void ShowArchiveError(int code) {
    common::LogError("Ошибка при открытии данных на запись: " + ArchiveStatusText(code));
}

}  // namespace project
