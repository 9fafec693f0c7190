#pragma once
// Documents for the tests of the document layer and the report: packages
// made from body XML, and an outline of a document's body that shows its
// paragraphs, tables and pictures.
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/docx/document.h"
#include "platform/docx/package.h"
#include "platform/docx/picture.h"

namespace docx_test {

// A fresh folder, removed with its content at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string EscapeXml(const std::string& text);
// A paragraph of one run; blanks kept.
std::string Paragraph(const std::string& text);
// The blocks: a text is a paragraph of its own, a text starting with '<'
// raw body XML.
std::string Body(const std::vector<std::string>& blocks);
// A package of our parts around the body XML; a template when asked.
std::string MakeDocx(const std::string& bodyXml, bool isTemplate = false);
void WriteFile(const std::string& path, const std::string& bytes);

// The blocks of the body, one line each: a paragraph's text with
// "[picture]" for a picture; a table as "table(" rows ")" with the rows
// joined by " / " and each cell in brackets, its blocks joined by "¶".
std::vector<std::string> Outline(const std::string& docxBytes);
inline std::vector<std::string> Outline(const docx::Document& d) {
    return Outline(d.SaveToBytes());
}

// A picture of a test PNG of w x h pixels, wMm x hMm on the page.
docx::Picture TestPicture(int w, int h, double wMm, double hMm);

// The main part of a package, parsed.
void ParseMainPart(const std::string& docxBytes, pugi::xml_document& out);

}  // namespace docx_test
