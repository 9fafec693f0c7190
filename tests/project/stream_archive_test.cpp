// The named-stream archive: its file layout, the stream slots and their
// bounds, and the rules that keep a read archive untouched.
#include "project/stream_archive.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/message_log.h"

namespace fs = std::filesystem;
using namespace project;

namespace {

std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
}
std::string Name(const std::vector<std::uint8_t>& b, int entry) {
    return reinterpret_cast<const char*>(b.data() + 68 + 104 * entry);
}
std::vector<std::uint8_t> FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ArchiveTest : public ::testing::Test {
  protected:
    ArchiveTest() {
        dir = fs::path(::testing::TempDir()) /
              ("archive_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        previousSink = platform::SetMessageLogSink(&log);
    }
    ~ArchiveTest() override {
        ArchiveClose(archive);
        platform::SetMessageLogSink(previousSink);
        fs::remove_all(dir);
    }

    Stream OpenWrite(const std::string& name, int expectStatus = kArchiveOk) {
        int status = -1;
        Stream s = StreamOpenWrite(archive, name, 0, values, status);
        EXPECT_EQ(status, expectStatus) << name;
        return s;
    }
    Stream OpenRead(const std::string& name, int expectStatus = kArchiveOk) {
        int status = -1;
        StreamValues got{};
        Stream s = StreamOpenRead(archive, name, 0, got, status);
        EXPECT_EQ(status, expectStatus) << name;
        return s;
    }
    void WriteStream(const std::string& name, const std::string& text) {
        Stream s = OpenWrite(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(StreamWrite(text.data(), 1, static_cast<std::int64_t>(text.size()), s),
                  static_cast<std::int64_t>(text.size()));
        StreamClose(s);
    }

    fs::path dir;
    ArchiveHandle archive;
    StreamValues values{};
    platform::HeadlessLogSink log;
    platform::MessageLogSink* previousSink = nullptr;
};

// A new archive is its header and its 1000 free entries: 68 + 1000 x 104
// = 104,068 bytes, marker 1, name "*", no entry in use, the next stream at
// 104,068.
TEST_F(ArchiveTest, NewArchiveIsHeaderAndFreeDirectory) {
    const fs::path file = dir / "new.pwkS";
    archive = ArchiveCreate(file.string());
    ASSERT_TRUE(archive);
    EXPECT_EQ(ArchiveClose(archive), kArchiveOk);

    const std::vector<std::uint8_t> b = FileBytes(file);
    ASSERT_EQ(b.size(), 104068u);
    EXPECT_EQ(I32(b, 0), 1);
    EXPECT_EQ(b[4], '*');
    EXPECT_TRUE(std::all_of(b.begin() + 5, b.begin() + 32, [](std::uint8_t c) { return c == 0; }));
    EXPECT_EQ(I32(b, 32), 0);
    EXPECT_EQ(I32(b, 64), 104068);
    for (int e : {0, 1, 999}) {
        EXPECT_EQ(Name(b, e), "*");
        const auto first = b.begin() + 68 + 104 * e;
        EXPECT_TRUE(std::all_of(first + 1, first + 104, [](std::uint8_t c) { return c == 0; })) << e;
    }
}

// Two streams of 5 and 3 bytes: entries 0 and 1 in use, [104068, 104073)
// and [104073, 104076), their values beside them; both read back.
TEST_F(ArchiveTest, StreamsFollowEachOtherAndReadBack) {
    const fs::path file = dir / "two.pwkS";
    archive = ArchiveCreate(file.string());
    values[0] = 7;
    values[15] = -3;
    WriteStream("FIRST", "abcde");
    values = {};
    WriteStream("SECOND", "xyz");
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);

    const std::vector<std::uint8_t> b = FileBytes(file);
    ASSERT_EQ(b.size(), 104076u);
    EXPECT_EQ(I32(b, 32), 2);
    EXPECT_EQ(I32(b, 64), 104076);
    EXPECT_EQ(Name(b, 0), "FIRST");
    EXPECT_EQ(I32(b, 68 + 32), 104068);
    EXPECT_EQ(I32(b, 68 + 36), 104073);
    EXPECT_EQ(I32(b, 68 + 40), 7);
    EXPECT_EQ(I32(b, 68 + 40 + 60), -3);
    EXPECT_EQ(Name(b, 1), "SECOND");
    EXPECT_EQ(I32(b, 68 + 104 + 32), 104073);
    EXPECT_EQ(I32(b, 68 + 104 + 36), 104076);

    archive = ArchiveOpen(file.string(), "r");
    ASSERT_TRUE(archive);
    int status = -1;
    StreamValues got{};
    Stream s = StreamOpenRead(archive, "FIRST", 5, got, status);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(got[0], 7);
    EXPECT_EQ(got[15], -3);
    char text[6] = {};
    EXPECT_EQ(StreamRead(text, 5, 1, s), 1);
    EXPECT_STREQ(text, "abcde");
}

// Reading exactly to the end succeeds; one byte more is refused and reads
// nothing; counts below 0, sizes not above 0 and products beyond 64 bits
// are refused before anything moves.
TEST_F(ArchiveTest, StreamReadsStayWithinTheStream) {
    std::vector<std::uint8_t> bytes;
    archive = ArchiveCreateMemory(bytes);
    WriteStream("S", "0123456789");
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);
    archive = ArchiveOpenMemory(bytes);
    ASSERT_TRUE(archive);
    Stream s = OpenRead("S");
    ASSERT_NE(s, nullptr);

    char buf[16] = {};
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 2 + 1;
    struct Case {
        const char* what;
        std::int64_t size, count;
    } refused[] = {{"one past the end", 11, 1},
                   {"count -1", 1, -1},
                   {"size 0", 0, 4},
                   {"size -8", -8, 1},
                   {"size x count overflows", huge, 4}};
    for (const Case& c : refused) {
        std::memset(buf, '#', sizeof buf);
        EXPECT_EQ(StreamRead(buf, c.size, c.count, s), -1) << c.what;
        EXPECT_EQ(buf[0], '#') << c.what;
        EXPECT_EQ(StreamRemaining(s), 10) << c.what;
    }
    EXPECT_EQ(StreamRead(buf, 2, 5, s), 5);
    EXPECT_EQ(std::string(buf, 10), "0123456789");
    EXPECT_EQ(StreamRead(buf, 1, 1, s), -1);
    EXPECT_EQ(StreamRead(buf, 1, 0, s), 0);

    // Writes are refused on a read stream, reads on a write stream.
    EXPECT_EQ(StreamWrite(buf, 1, 1, s), -1);
    EXPECT_EQ(StreamRead(buf, 1, 1, nullptr), -1);
}

// Writes refuse the same requests, and a write that would pass the 32-bit
// offsets of the directory.
TEST_F(ArchiveTest, StreamWritesRefuseBadRequests) {
    std::vector<std::uint8_t> bytes;
    archive = ArchiveCreateMemory(bytes);
    Stream s = OpenWrite("S");
    const char buf[4] = {1, 2, 3, 4};
    EXPECT_EQ(StreamWrite(buf, 1, -1, s), -1);
    EXPECT_EQ(StreamWrite(buf, 0, 1, s), -1);
    EXPECT_EQ(StreamWrite(buf, std::numeric_limits<std::int64_t>::max(), 2, s), -1);
    EXPECT_EQ(StreamWrite(buf, std::numeric_limits<std::int32_t>::max(), 1, s), -1);
    EXPECT_EQ(StreamWrite(buf, 4, 1, s), 1);
    StreamClose(s);
    EXPECT_EQ(ArchiveClose(archive), kArchiveOk);
    EXPECT_EQ(bytes.size(), 104072u);
}

// One write stream at a time (a read stream may stand beside it), 20 slots,
// 1000 entries; every refusal leaves the directory as it was.
TEST_F(ArchiveTest, SlotAndDirectoryLimits) {
    std::vector<std::uint8_t> bytes;
    archive = ArchiveCreateMemory(bytes);
    WriteStream("DONE", "x");
    Stream w = OpenWrite("A");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(OpenWrite("B", kArchiveWriteStreamOpen), nullptr);
    EXPECT_EQ(OpenRead("B", kArchiveNoData), nullptr);
    EXPECT_EQ(OpenRead("A", kArchiveZeroOffset), nullptr);

    std::vector<Stream> readers;
    for (int i = 0; i < 19; ++i) readers.push_back(OpenRead("DONE"));
    EXPECT_EQ(OpenRead("DONE", kArchiveNoFreeSlot), nullptr);
    for (Stream r : readers) StreamClose(r);
    StreamClose(w);

    // Entries 0 "DONE" and 1 "A" are in use; 998 more fill the directory.
    for (int i = 2; i < 1000; ++i) WriteStream(std::to_string(i), "");
    EXPECT_EQ(OpenWrite("FULL", kArchiveDirectoryFull), nullptr);
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);
    std::int32_t inUse;
    std::memcpy(&inUse, bytes.data() + 32, 4);
    EXPECT_EQ(inUse, 1000);
}

// Writing a name again reuses its entry: it points at the new data, and the
// old bytes stay in the file.
TEST_F(ArchiveTest, RewrittenNameAppends) {
    std::vector<std::uint8_t> bytes;
    archive = ArchiveCreateMemory(bytes);
    WriteStream("S", "old");
    WriteStream("S", "newer");
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);
    ASSERT_EQ(bytes.size(), 104068u + 3 + 5);
    EXPECT_EQ(std::string(bytes.begin() + 104068, bytes.end()), "oldnewer");
    EXPECT_EQ(I32(bytes, 32), 1);
    EXPECT_EQ(I32(bytes, 68 + 32), 104071);
    EXPECT_EQ(I32(bytes, 68 + 36), 104076);
}

// A write stream still open is closed with the archive and keeps its data;
// an archive that is never closed lists none of its streams in the file.
TEST_F(ArchiveTest, CloseEndsOpenStreamsAndAnUnclosedArchiveListsNone) {
    const fs::path closed = dir / "closed.pwkS";
    archive = ArchiveCreate(closed.string());
    Stream s = OpenWrite("S");
    StreamWrite("abc", 1, 3, s);
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);
    archive = ArchiveOpen(closed.string(), "r");
    EXPECT_NE(OpenRead("S"), nullptr);
    ArchiveClose(archive);

    std::vector<std::uint8_t> unclosed;
    archive = ArchiveCreateMemory(unclosed);
    WriteStream("S", "abc");
    const std::vector<std::uint8_t> bytes = unclosed;  // as a crash would leave the file
    archive = ArchiveOpenMemory(bytes);
    ASSERT_TRUE(archive);
    EXPECT_EQ(OpenRead("S", kArchiveNoData), nullptr);
    ArchiveClose(archive);
}

// Opening for reading: a missing file is not created; the file is never
// written, not even by closing; no stream can be written into it; a stale
// handle is refused and closes nothing.
TEST_F(ArchiveTest, ReadArchivesAreNeverWritten) {
    const fs::path missing = dir / "missing.pwkS";
    ArchiveOpenError why = ArchiveOpenError::None;
    EXPECT_FALSE(ArchiveOpen(missing.string(), "r", &why));
    EXPECT_EQ(why, ArchiveOpenError::CannotOpen);
    EXPECT_FALSE(fs::exists(missing));
    // A folder (even one named like a project) is no archive, and says so.
    const fs::path folder = dir / "folder.pwkS";
    fs::create_directory(folder);
    EXPECT_FALSE(ArchiveOpen(folder.string(), "r", &why)) << "a folder is no archive";
    EXPECT_EQ(why, ArchiveOpenError::NotAFile);
    // A file without read permission (not testable where permissions do not
    // bind, as for root).
    const fs::path locked = dir / "locked.pwkS";
    std::ofstream(locked) << "x";
    fs::permissions(locked, fs::perms::none);
    if (std::FILE* probe = std::fopen(locked.string().c_str(), "rb")) {
        std::fclose(probe);
    } else {
        EXPECT_FALSE(ArchiveOpen(locked.string(), "r", &why));
        EXPECT_EQ(why, ArchiveOpenError::NoAccess);
    }
    fs::permissions(locked, fs::perms::owner_all);

    const fs::path file = dir / "kept.pwkS";
    archive = ArchiveCreate(file.string());
    WriteStream("S", "abc");
    const ArchiveHandle written = archive;
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);
    const std::vector<std::uint8_t> before = FileBytes(file);

    archive = ArchiveOpen(file.string(), "r");
    ASSERT_TRUE(archive);
    EXPECT_EQ(ArchiveClose(written), kArchiveBadHandle);
    EXPECT_TRUE(ArchiveIsOpen(archive));
    EXPECT_EQ(OpenWrite("S", kArchiveReadOnly), nullptr);
    EXPECT_EQ(OpenWrite("T", kArchiveReadOnly), nullptr);
    EXPECT_EQ(ArchiveClose(archive), kArchiveOk);
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(ArchiveClose(ArchiveHandle{}), kArchiveOk) << "no archive open";
}

// Header and directory are checked when an archive is opened for reading.
TEST_F(ArchiveTest, DamagedHeadsAreRefused) {
    std::vector<std::uint8_t> good;
    archive = ArchiveCreateMemory(good);
    WriteStream("S", "abc");
    ASSERT_EQ(ArchiveClose(archive), kArchiveOk);

    auto with = [&good](std::size_t offset, std::int32_t value) {
        std::vector<std::uint8_t> b = good;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    std::vector<std::uint8_t> unterminated = good;
    std::memset(unterminated.data() + 68, 'A', 24);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 67)},
        {"one byte short of the directory", std::vector<std::uint8_t>(good.begin(), good.begin() + 104067)},
        {"marker 2", with(0, 2)},
        {"1001 entries in use", with(32, 1001)},
        {"-1 entries in use", with(32, -1)},
        {"a name without its terminator", unterminated},
    };
    for (const auto& c : cases) {
        ArchiveOpenError why = ArchiveOpenError::None;
        EXPECT_FALSE(ArchiveOpenMemory(c.bytes, &why)) << c.what;
        EXPECT_EQ(why, ArchiveOpenError::Damaged) << c.what;
    }

    // Entries whose data lies outside the file open as damaged.
    const struct {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    } entries[] = {{"start inside the directory", 68 + 32, 104067},
                   {"end before start", 68 + 36, 104067},
                   {"end past the file", 68 + 36, 104072}};
    for (const auto& e : entries) {
        const std::vector<std::uint8_t> b = with(e.offset, e.value);
        archive = ArchiveOpenMemory(b);
        ASSERT_TRUE(archive) << e.what;
        EXPECT_EQ(OpenRead("S", kArchiveDamaged), nullptr) << e.what;
        ArchiveClose(archive);
    }
}

// The red line of a refused write stream: the prefix and the code's text.
TEST_F(ArchiveTest, ArchiveErrorLines) {
    const char* texts[] = {"Данные уже открыты на запись",  "ALREADY_NDATA", "Нет данных",
                           "Нет данных (нулевое смещение)", "Ошибка записи", "Каталог заполнен"};
    for (int code = 1; code <= 6; ++code) ShowArchiveError(code);
    ASSERT_EQ(log.Lines().size(), 6u);
    for (int code = 1; code <= 6; ++code) {
        EXPECT_EQ(log.Lines()[static_cast<std::size_t>(code - 1)].text,
                  std::string("Ошибка при открытии данных на запись: ") + texts[code - 1]);
        EXPECT_EQ(log.Lines()[static_cast<std::size_t>(code - 1)].colour, platform::LogColour::Red);
    }
}

}  // namespace
