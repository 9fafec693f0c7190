#pragma once
// The named-stream archive of a project file (module Wrdata_check): one file
// that holds named streams of bytes, each with sixteen int32 values kept
// beside it in a directory of 1000 entries.
//
// Layout, little-endian int32 throughout:
//   header, 68 bytes at 0: marker 1, name "*" (28 bytes), entries in use,
//     16 zero bytes, 12 reserved bytes, next free data offset;
//   directory, 1000 entries of 104 bytes at 68: name (24 bytes, zero-
//     terminated, "*" = free), kind, reserved, start, end (0 while the stream
//     is written), sixteen values;
//   data from 104,068 on, each stream contiguous in [start, end).
//
// One archive is open in the process at a time. An archive opened for
// reading is read-only: it is never written, not even when it is closed.
// Everything read from a file is checked before it is used: the header, the
// directory entries in use, and each stream's bounds when it is opened.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace project {

// Status codes of the archive routines.
enum ArchiveStatus : int {
    kArchiveOk = 0,
    kArchiveWriteStreamOpen = 1,  // a write stream is already open
    kArchiveNoFreeSlot = 2,       // all 20 stream slots in use
    kArchiveNoData = 3,           // no entry of that name
    kArchiveZeroOffset = 4,       // the entry's writing was never closed
    kArchiveWriteError = 5,       // writing the header or directory failed while closing
    kArchiveDirectoryFull = 6,    // all 1000 entries in use
    kArchiveDamaged = 7,          // the entry's data lies outside the file
    kArchiveReadOnly = 8,         // a stream cannot be written into an archive opened for reading
    kArchiveBadHandle = 99,       // the handle is not the open archive
};

inline constexpr int kArchiveEntryCount = 1000;
inline constexpr int kArchiveSlotCount = 20;
inline constexpr int kArchiveValueCount = 16;
inline constexpr std::size_t kArchiveNameField = 24;  // a name of at most 23 characters and its terminator
inline constexpr std::int64_t kArchiveHeaderSize = 68;
inline constexpr std::int64_t kArchiveEntrySize = 104;
inline constexpr std::int64_t kArchiveDataStart = kArchiveHeaderSize + kArchiveEntryCount * kArchiveEntrySize;
static_assert(kArchiveDataStart == 104068);

using StreamValues = std::array<std::int32_t, kArchiveValueCount>;

// The bytes behind an archive: a file or a buffer in memory.
class ArchiveStorage {
  public:
    virtual ~ArchiveStorage() = default;
    virtual std::int64_t Size() = 0;
    // Bytes read (fewer at the end of the data or on an error).
    virtual std::size_t ReadAt(std::int64_t position, void* out, std::size_t count) = 0;
    // Bytes written (fewer on an error).
    virtual std::size_t WriteAt(std::int64_t position, const void* in, std::size_t count) = 0;
    // Everything written reaches the disk; false on an error.
    virtual bool Flush() = 0;
    // Releases the file; false when an error was reported on closing.
    virtual bool Close() = 0;
};

// An archive as its caller holds it; none when the value is 0. A handle
// names the archive that was open when it was given and no later one.
struct ArchiveHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ArchiveHandle&) const = default;
};

// Why an archive could not be opened for reading.
enum class ArchiveOpenError {
    None,
    CannotOpen,  // no such file
    NotAFile,    // the path names a folder or another thing that is not a file
    NoAccess,    // a file that cannot be read (no permission)
    Damaged,     // too short, a wrong marker or count, or a name without its terminator
};

struct StreamSlot;
using Stream = StreamSlot*;  // none: nullptr

// Creates the file (or empties it) and writes an empty header and directory.
ArchiveHandle ArchiveCreate(const std::string& path);
// A mode beginning with 'r' opens an existing archive read-only; any other
// mode creates one.
ArchiveHandle ArchiveOpen(const std::string& path, const std::string& mode, ArchiveOpenError* why = nullptr);
// The same over other storage: a buffer to read (kept by the caller while
// the archive is open), a buffer to write into, or any storage.
ArchiveHandle ArchiveOpenMemory(std::span<const std::uint8_t> bytes, ArchiveOpenError* why = nullptr);
ArchiveHandle ArchiveCreateMemory(std::vector<std::uint8_t>& bytes);
ArchiveHandle ArchiveOpenStorage(std::unique_ptr<ArchiveStorage> storage, ArchiveOpenError* why = nullptr);
ArchiveHandle ArchiveCreateStorage(std::unique_ptr<ArchiveStorage> storage);

// Closes every stream and, for an archive being written, rewrites header and
// directory and flushes the file: 0, 5 when a write failed (the file is
// closed all the same), 99 for a handle that is not the open archive.
int ArchiveClose(ArchiveHandle handle);
// Whether `handle` is the open archive.
bool ArchiveIsOpen(ArchiveHandle handle);
// The system's error number (errno) of the first write, flush or close that
// failed on the file of the archive created last; 0 when none failed.
int ArchiveSystemError();

Stream StreamOpenWrite(ArchiveHandle handle, const std::string& name, std::int32_t kind,
                       const StreamValues& values, int& status);
// The kind is not compared.
Stream StreamOpenRead(ArchiveHandle handle, const std::string& name, std::int32_t kind, StreamValues& values,
                      int& status);
// Whole items of `size` bytes written or read, or -1 when refused: no
// stream of that mode, a size not above 0, a count below 0, or more bytes
// than the stream can hold (a read past its end, a write past the 32-bit
// offsets). After a short transfer the position advances by what was moved.
std::int64_t StreamWrite(const void* buffer, std::int64_t size, std::int64_t count, Stream stream);
std::int64_t StreamRead(void* buffer, std::int64_t size, std::int64_t count, Stream stream);
// Bytes between the position of a read stream and its end; -1 for no read stream.
std::int64_t StreamRemaining(Stream stream);
// Ends the stream; a write stream gets its end offset.
void StreamClose(Stream stream);

// The text of a status code, "" for 0, 99 and unknown codes.
std::string ArchiveStatusText(int code);
// The red log line of a refused StreamOpenWrite.
void ShowArchiveError(int code);

}  // namespace project
