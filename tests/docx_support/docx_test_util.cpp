/*
 * Builds small .docx packages for tests and reads them back. Body turns a list of strings into
 * body XML, and MakeDocx wraps that XML in fixed package parts and zips it. Outline unzips the
 * main part through ParseMainPart and turns each top-level paragraph or table into one text line,
 * recursing into tables nested in cells. TempFolder creates a uniquely named folder for written
 * files and removes it when destroyed, ignoring any errors.
 */
#include "tests/docx_support/docx_test_util.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "platform/docx/package_parts.h"
#include "platform/docx/wordml.h"
#include "tests/support/test_png.h"

namespace docx_test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornik-docx-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the real folder name that
    // path_ takes.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// Only &, <, > and the double quote are replaced; every other character, the apostrophe included,
// is copied unchanged.
std::string EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Paragraph(const std::string& text) {
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + EscapeXml(text) + "</w:t></w:r></w:p>";
}

std::string Body(const std::vector<std::string>& blocks) {
    std::string xml;
    // Only a non-empty string starting with '<' counts as raw XML, so an empty string becomes an
    // empty paragraph. For example, {"a", "<w:tbl>…</w:tbl>"} gives a paragraph holding "a", then
    // the table verbatim.
    for (const std::string& b : blocks) xml += !b.empty() && b[0] == '<' ? b : Paragraph(b);
    return xml;
}

std::string MakeDocx(const std::string& bodyXml, bool isTemplate) {
    docx::Package p;
    p.Set("[Content_Types].xml",
          isTemplate ? docx::parts::kTemplateContentTypes : docx::parts::kDocumentContentTypes);
    p.Set("_rels/.rels", docx::parts::kPackageRelationships);
    // The body XML goes in unescaped, and an empty w:sectPr is always appended after it as the
    // body's last child.
    p.Set("word/document.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>" +
              bodyXml + "<w:sectPr/></w:body></w:document>");
    p.Set("word/_rels/document.xml.rels", docx::parts::kDocumentRelationships);
    p.Set("word/styles.xml", docx::parts::kStyles);
    p.Set("word/settings.xml", docx::parts::kSettings);
    return p.ToZip();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state is checked after the write, so a file that cannot be opened and a write
    // that fails both throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

docx::Picture TestPicture(int w, int h, double wMm, double hMm) {
    docx::Picture p;
    p.png = testing_support::MakeTestPng(w, h);
    p.pixelWidth = w;
    p.pixelHeight = h;
    p.widthMm = wMm;
    p.heightMm = hMm;
    return p;
}

void ParseMainPart(const std::string& docxBytes, pugi::xml_document& out) {
    const docx::Package p = docx::Package::FromZip(docxBytes);
    const std::string& xml = p.Get("word/document.xml");
    // parse_ws_pcdata_single keeps a text node made only of blanks, such as the one in <w:t>
    // </w:t>, so blank runs still show in the outline.
    if (!out.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw std::runtime_error("main part is no XML");
}

namespace {

// This is declared ahead because DescribeTable calls Describe for each block in a cell, and
// Describe calls DescribeTable back for nested tables.
std::string Describe(pugi::xml_node block);

std::string DescribeParagraph(pugi::xml_node p) {
    std::string text;
    for (char c : docx::wordml::Text(p)) {
        if (c == '\x01')
            text += "[picture]";
        else
            text += c;
    }
    return text;
}

std::string DescribeTable(pugi::xml_node tbl) {
    std::string out = "table(";
    bool firstRow = true;
    for (pugi::xml_node tr : tbl.children("w:tr")) {
        if (!firstRow) out += " / ";
        firstRow = false;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            out += "[";
            bool firstBlock = true;
            for (pugi::xml_node b = tc.first_child(); b; b = b.next_sibling()) {
                // Only paragraphs and tables count as blocks, so other children of the cell, such
                // as w:tcPr, are skipped without adding a separator.
                if (std::strcmp(b.name(), "w:p") != 0 && std::strcmp(b.name(), "w:tbl") != 0) continue;
                if (!firstBlock) out += "¶";
                firstBlock = false;
                out += Describe(b);
            }
            out += "]";
        }
    }
    return out + ")";
}

std::string Describe(pugi::xml_node block) {
    // Any node that is not a table is described as a paragraph; the two callers pass only w:p or
    // w:tbl.
    return std::strcmp(block.name(), "w:tbl") == 0 ? DescribeTable(block) : DescribeParagraph(block);
}

}  // namespace

std::vector<std::string> Outline(const std::string& docxBytes) {
    pugi::xml_document d;
    ParseMainPart(docxBytes, d);
    std::vector<std::string> lines;
    // A missing w:document or w:body yields null nodes, so the loop runs zero times and the
    // outline is empty instead of throwing.
    for (pugi::xml_node b = d.child("w:document").child("w:body").first_child(); b; b = b.next_sibling())
        if (std::strcmp(b.name(), "w:p") == 0 || std::strcmp(b.name(), "w:tbl") == 0)
            lines.push_back(Describe(b));
    return lines;
}

}  // namespace docx_test
