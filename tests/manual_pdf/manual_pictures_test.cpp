// The two manuals rendered at build time, read back by poppler's tools: every
// picture their Markdown names is embedded in the PDF, in the order of the
// text, with the pixel size of its PNG file, on a page between the text just
// before it and the text just after it. The program exits with 77, which
// CTest counts as skipped, where pdfimages or pdftotext is missing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/manual_files.h"
#include "tests/support/external_tools.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Find;
using testing_support::ReadText;
using testing_support::RunProgram;

std::string Squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::stringstream s(line);
    for (std::string w; s >> w;) words.push_back(w);
    return words;
}

std::string Joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
    std::string out;
    for (auto it = from; it != to; ++it) out += (out.empty() ? "" : " ") + *it;
    return out;
}

// A source line as the rendered page prints it: without the marks of
// headings, list items, emphasis and code.
std::string PrintedText(std::string line) {
    line = std::regex_replace(line, std::regex("^\\s*(#+|[-*])\\s+"), "");
    line = std::regex_replace(line, std::regex("[*`]"), "");
    return Squeezed(line);
}

struct Picture {
    std::string file;    // beside the Markdown, as its link names it
    std::string before;  // the last words printed before it
    std::string after;   // the first words printed after it
};

// Every picture of a Markdown source in the order of its text.
std::vector<Picture> PicturesOf(const fs::path& markdown) {
    std::vector<std::string> lines;
    std::stringstream s(ReadText(markdown));
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    const std::regex link("^!\\[[^\\]]*\\]\\(([^)]+)\\)\\s*$");
    std::vector<Picture> pictures;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, link)) continue;
        Picture p{m[1].str(), {}, {}};
        for (size_t j = i; j-- > 0 && p.before.empty();) {
            const std::vector<std::string> w = Words(PrintedText(lines[j]));
            if (!w.empty()) p.before = Joined(w.end() - std::min<size_t>(w.size(), 3), w.end());
        }
        for (size_t j = i + 1; j < lines.size() && p.after.empty(); ++j) {
            const std::vector<std::string> w = Words(PrintedText(lines[j]));
            if (!w.empty()) p.after = Joined(w.begin(), w.begin() + std::min<size_t>(w.size(), 3));
        }
        pictures.push_back(p);
    }
    return pictures;
}

// Width and height of a PNG file from its header chunk.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& file) {
    const std::string bytes = ReadText(file);
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
        return v;
    };
    return {be32(16), be32(20)};
}

struct EmbeddedImage {
    int page;
    uint32_t width, height;
};

// The images of a PDF as `pdfimages -list` lists them, in page order; soft
// masks (the alpha of a picture) are not pictures of their own.
std::vector<EmbeddedImage> ImagesOf(const fs::path& pdf, const fs::path& scratch) {
    const fs::path list = scratch / "images.txt";
    if (RunProgram({Find("pdfimages"), "-list", pdf.string()}, list) != 0) return {};
    std::vector<EmbeddedImage> images;
    std::stringstream s(ReadText(list));
    for (std::string line; std::getline(s, line);) {
        std::stringstream row(line);
        int page = 0, num = 0;
        std::string type;
        uint32_t width = 0, height = 0;
        if (row >> page >> num >> type >> width >> height && type == "image")
            images.push_back({page, width, height});
    }
    return images;
}

// The text of each page (pdftotext ends every page with a form feed).
std::vector<std::string> PagesOf(const fs::path& pdf, const fs::path& scratch) {
    const fs::path text = scratch / "text.txt";
    if (RunProgram({Find("pdftotext"), "-enc", "UTF-8", pdf.string(), "-"}, text) != 0) return {};
    std::vector<std::string> pages;
    std::stringstream s(ReadText(text));
    for (std::string page; std::getline(s, page, '\f');) pages.push_back(Squeezed(page));
    return pages;
}

// The first page from `from` on (1-based) whose text holds the words; 0 when none does.
int PageHolding(const std::vector<std::string>& pages, const std::string& words, int from) {
    for (int p = std::max(from, 1); p <= static_cast<int>(pages.size()); ++p)
        if (pages[p - 1].find(words) != std::string::npos) return p;
    return 0;
}

struct ManualCase {
    const char* name;
    const char* source;
    const char* pdf;
    size_t pictures;  // what the source names, counted by hand
};

void PrintTo(const ManualCase& c, std::ostream* os) {
    *os << c.source;
}

const ManualCase kManuals[] = {
    {"UserManual", "user-manual.md", mainwindow::kUserManualFile, 5},
    {"Examples", "examples.md", mainwindow::kExamplesFile, 1},
};

class ManualPictures : public testing::TestWithParam<ManualCase> {};

TEST_P(ManualPictures, EveryPictureStandsAtItsPlace) {
    const fs::path source = fs::path(VORNIK_MANUAL_SOURCES) / GetParam().source;
    const fs::path pdf = fs::path(VORNIK_MANUAL_DIR) / GetParam().pdf;
    const fs::path scratch = fs::temp_directory_path() / ("vornik-manual-" + std::to_string(::getpid()));
    fs::create_directories(scratch);

    const std::vector<Picture> pictures = PicturesOf(source);
    ASSERT_EQ(pictures.size(), GetParam().pictures) << "the pictures the source names";
    const std::vector<EmbeddedImage> images = ImagesOf(pdf, scratch);
    const std::vector<std::string> pages = PagesOf(pdf, scratch);
    fs::remove_all(scratch);
    ASSERT_EQ(images.size(), pictures.size()) << "pictures embedded in " << pdf;
    ASSERT_GT(pages.size(), 1u);

    int from = 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i].file);
        const auto [width, height] = PngSize(source.parent_path() / pictures[i].file);
        ASSERT_GT(width, 0u) << "the picture file is a PNG";
        EXPECT_EQ(images[i].width, width);
        EXPECT_EQ(images[i].height, height);
        const int before = PageHolding(pages, pictures[i].before, from);
        const int after = PageHolding(pages, pictures[i].after, std::max(before, 1));
        ASSERT_GT(before, 0) << "printed: " << pictures[i].before;
        ASSERT_GT(after, 0) << "printed: " << pictures[i].after;
        EXPECT_LE(before, images[i].page) << pictures[i].before;
        EXPECT_GE(after, images[i].page) << pictures[i].after;
        from = before;
    }
}

INSTANTIATE_TEST_SUITE_P(Manuals, ManualPictures, testing::ValuesIn(kManuals),
                         [](const testing::TestParamInfo<ManualCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace

int main(int argc, char** argv) {
    if (Find("pdfimages").empty() || Find("pdftotext").empty()) {
        std::cout << "pdfimages or pdftotext is not installed: the manuals' pictures are not read back\n";
        return 77;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
