/*
 * Converts between an in-memory zip archive and a Package of named parts, and reads and writes
 * files by UTF-8 paths. FromZip unpacks each non-folder entry into a part, with limits on the
 * entry count and the total unpacked size, and rejects repeated names. Set records each new name
 * in order_, and ToZip writes the parts in that order with the content-type list moved to the
 * front. WriteFileAtomically fills a sibling file and renames it over the target. Every failure is
 * thrown as Error with a Russian message.
 */
#include "platform/docx/package.h"

#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace docx {

namespace {

// These deleters let unique_ptr discard an archive without writing it, or close an entry, on every
// exit path, throws included.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
// Finalises the zip_error_t when the scope ends, so each throw below still releases it.
struct ErrorFini {
    zip_error_t* e;
    ~ErrorFini() { zip_error_fini(e); }
};

std::string ZipErrorText(zip_error_t* e) {
    return zip_error_strerror(e);
}

// Building the path from a u8string makes the bytes count as UTF-8 rather than as the platform's
// narrow encoding.
std::filesystem::path Utf8Path(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

// The extension after the last dot is compared in lower case: "image1.JPG" gives "jpg" and true, a
// name without a dot gives false.
bool IsCompressedMedia(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "gif";
}

}  // namespace

Package Package::FromZip(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    ErrorFini fini{&error};
    // The source borrows the bytes without copying them (freep is 0), so `bytes` must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) throw Error("архив не читается: " + ZipErrorText(&error));
    std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    // When the open fails, the source still belongs to the caller and is freed here; once the open
    // succeeds, the archive owns it.
    if (!archive) {
        zip_source_free(source);
        throw Error("файл не является архивом Office Open XML (" + ZipErrorText(&error) + ")");
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // A negative count or more than kMaxParts entries stops the read before any part is unpacked.
    if (count < 0 || static_cast<std::size_t>(count) > kMaxParts)
        throw Error("архив содержит слишком много частей");

    Package package;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!rawName) throw Error("часть архива без имени");
        std::string name = rawName;
        if (name.empty() || name.back() == '/') continue;  // a folder entry
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive.get(), index, 0));
        if (!file) throw Error("часть " + name + " не читается: " + zip_strerror(archive.get()));
        std::string content;
        char buffer[65536];
        for (;;) {
            const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
            if (n < 0) throw Error("часть " + name + " повреждена: " + zip_file_strerror(file.get()));
            if (n == 0) break;
            // The running total covers all parts and is checked after every chunk, so an archive
            // that expands past kMaxUnpackedBytes stops in the middle of an entry.
            total += static_cast<std::size_t>(n);
            if (total > kMaxUnpackedBytes) throw Error("архив распаковывается в слишком большой объем");
            content.append(buffer, static_cast<std::size_t>(n));
        }
        // Set would silently overwrite a repeated name, so a repeat is refused here instead.
        if (package.Has(name)) throw Error("часть " + name + " повторяется в архиве");
        package.Set(name, std::move(content));
    }
    return package;
}

std::string Package::ToZip() const {
    zip_error_t error;
    zip_error_init(&error);
    ErrorFini fini{&error};
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw Error("архив не создается: " + ZipErrorText(&error));
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        throw Error("архив не создается: " + ZipErrorText(&error));
    }
    // zip_close frees its source; this extra reference keeps the written buffer alive so it can be
    // read back below.
    zip_source_keep(target);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, &zip_source_free);

    // The part's bytes are borrowed, not copied, and libzip reads them at zip_close, so parts_
    // must not change before then. When zip_file_add fails, the archive has not taken the source
    // and it is freed here.
    auto add = [&](const std::string& name) {
        const std::string& data = parts_.at(name);
        zip_source_t* src = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!src) return false;
        const zip_int64_t index = zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            return false;
        }
        const zip_int32_t method = IsCompressedMedia(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        return zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) == 0;
    };
    // The content-type list leads, as every reader expects it early.
    const std::string contentTypes = "[Content_Types].xml";
    // For example, parts set as "word/document.xml" and then "[Content_Types].xml" are written
    // content types first; a package without that part is written without it.
    bool ok = !Has(contentTypes) || add(contentTypes);
    for (const std::string& name : order_) {
        if (!ok) break;
        if (name != contentTypes) ok = add(name);
    }
    if (!ok) {
        const std::string text = zip_strerror(archive);
        zip_discard(archive);
        throw Error("архив не создается: " + text);
    }
    // When zip_close fails, the archive is still open, so it is discarded to free it.
    if (zip_close(archive) != 0) {
        const std::string text = zip_strerror(archive);
        zip_discard(archive);
        throw Error("архив не создается: " + text);
    }

    // The buffer is reopened and read back from its start into the returned string.
    if (zip_source_open(target) != 0) throw Error("архив не читается после записи");
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t n = zip_source_read(target, buffer, sizeof buffer);
        if (n < 0) {
            zip_source_close(target);
            throw Error("архив не читается после записи");
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    zip_source_close(target);
    return bytes;
}

const std::string& Package::Get(const std::string& name) const {
    const auto it = parts_.find(name);
    if (it == parts_.end()) throw Error("в архиве нет части " + name);
    return it->second;
}

// Replacing a part keeps its original position; only a new name is appended to order_.
void Package::Set(const std::string& name, std::string bytes) {
    const auto it = parts_.find(name);
    if (it != parts_.end()) {
        it->second = std::move(bytes);
        return;
    }
    order_.push_back(name);
    parts_.emplace(name, std::move(bytes));
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(Utf8Path(path), std::ios::binary);
    if (!in) throw Error("файл не открывается");
    // Reaching end of file is expected here; only a hard stream error (bad) counts as a read
    // failure.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("файл не читается");
    return bytes;
}

bool FileReadable(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = Utf8Path(path);
    // A directory counts as unreadable. An error from is_directory is treated as "not a directory"
    // and left for the open to decide.
    if (std::filesystem::is_directory(p, ec)) return false;
    std::ifstream in(p, std::ios::binary);
    return static_cast<bool>(in);
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path target = Utf8Path(path);
    // A fresh name beside the target: the rename stays on one file system.
    FILE* file = nullptr;
    fs::path temporary;
    // The loop tries "<path>.part0" through "<path>.part99". Mode "x" fails with EEXIST on an
    // existing file, so a leftover is skipped and never overwritten; any other error ends the
    // search at once.
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = target;
        temporary += ".part" + std::to_string(attempt);
        file = std::fopen(temporary.c_str(), "wbx");
        if (!file && errno != EEXIST) break;
    }
    if (!file) throw Error(std::string("файл не создается: ") + std::strerror(errno));
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Every step runs even after an earlier one fails, and ok keeps the combined result.
    ok = std::fflush(file) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    ok = ::fsync(fileno(file)) == 0 && ok;
#endif
    // errno is captured before fclose can change it.
    const int writeErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    std::error_code ec;
    if (!ok) {
        fs::remove(temporary, ec);
        throw Error(std::string("файл не записывается: ") + std::strerror(writeErrno));
    }
    // The rename replaces an existing target. If it fails, the temporary file is removed and the
    // target is left as it was.
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw Error("файл не записывается: " + ec.message());
    }
}

}  // namespace docx
