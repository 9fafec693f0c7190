#pragma once
// An Office Open XML package: the named parts of a zip file, read from and
// written to bytes, and written to disk atomically.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace docx {

// A fault of a package, of its XML or of writing it; the text names the
// fault for the user.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Package {
  public:
    // The parts of a zip archive. Refuses (Error) what is no zip file, an
    // archive whose entries cannot be read back whole, and one that would
    // unpack to more than kMaxUnpackedBytes.
    static Package FromZip(const std::string& bytes);
    // The zip archive; the content-type list first, already compressed
    // media stored as they are.
    std::string ToZip() const;

    bool Has(const std::string& name) const { return parts_.count(name) != 0; }
    // The part's bytes; Error when there is no such part.
    const std::string& Get(const std::string& name) const;
    // Adds a part at the end or replaces its bytes in place.
    void Set(const std::string& name, std::string bytes);
    const std::vector<std::string>& Names() const { return order_; }

    static constexpr std::size_t kMaxUnpackedBytes = std::size_t{1} << 30;
    static constexpr std::size_t kMaxParts = 200000;

  private:
    std::vector<std::string> order_;
    std::unordered_map<std::string, std::string> parts_;
};

// The whole file; Error naming the fault when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Whether a file of that name can be opened for reading.
bool FileReadable(const std::string& path);
// Writes the bytes into a new file beside `path`, flushes it to the disk
// and renames it over `path`: a failure leaves any earlier file intact and
// no temporary file behind. Error naming the fault on failure.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace docx
