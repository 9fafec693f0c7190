// Packs the report's documents from their markup (report/templates/*.txt)
// into Word files: "<name>.dotx.txt" gives the template "<name>.dotx",
// "<name>.docx.txt" the document "<name>.docx". Any fault of the markup
// (an unknown placeholder or markup) stops the build with the file and line.
//
//   pack_report_templates <source folder> <output folder>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/docx/blocks.h"
#include "platform/docx/package.h"
#include "report/template_markup.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_report_templates <source folder> <output folder>\n";
        return 2;
    }
    const fs::path source = argv[1], output = argv[2];
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(source, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    if (ec) {
        std::cerr << source.string() << ": " << ec.message() << "\n";
        return 1;
    }
    std::sort(files.begin(), files.end());
    fs::create_directories(output, ec);
    if (ec) {
        std::cerr << output.string() << ": " << ec.message() << "\n";
        return 1;
    }

    int failures = 0;
    for (const fs::path& file : files) {
        const std::string target = file.stem().string();  // "<name>.docx" or "<name>.dotx"
        const std::string kind = fs::path(target).extension().string();
        if (kind != ".docx" && kind != ".dotx") {
            std::cerr << file.string() << ": the name must end in .docx.txt or .dotx.txt\n";
            ++failures;
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        report::MarkupError error;
        const auto blocks = report::ParseTemplateMarkup(text.str(), error);
        if (!blocks) {
            std::cerr << file.string() << ":" << error.line << ": " << error.message << "\n";
            ++failures;
            continue;
        }
        try {
            docx::WriteFileAtomically((output / target).string(),
                                      docx::BuildPackage(*blocks, kind == ".dotx"));
        } catch (const docx::Error& e) {
            std::cerr << (output / target).string() << ": " << e.what() << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
