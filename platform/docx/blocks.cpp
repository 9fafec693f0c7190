#include "platform/docx/blocks.h"

#include <pugixml.hpp>

#include "platform/docx/package.h"
#include "platform/docx/package_parts.h"
#include "platform/docx/wordml.h"

namespace docx {

Block Block::Paragraph(RichText text, std::string style) {
    Block b;
    b.kind = Kind::kParagraph;
    b.text = std::move(text);
    b.style = std::move(style);
    return b;
}

Block Block::Table(std::vector<std::vector<RichText>> rows) {
    Block b;
    b.kind = Kind::kTable;
    b.rows = std::move(rows);
    return b;
}

std::string SqueezeSeparators(std::string_view line, char separator) {
    std::string out;
    out.reserve(line.size());
    bool dropBlanks = true;
    for (const char c : line) {
        if (c == separator) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out.push_back(c);
            dropBlanks = true;
        } else if (c == ' ' && dropBlanks) {
            // a blank at the start of the line or after a separator
        } else {
            out.push_back(c);
            dropBlanks = false;
        }
    }
    return out;
}

std::vector<Block> LinesToBlocks(const std::vector<std::string>& lines) {
    std::vector<Block> blocks;
    bool tableMode = false;
    std::vector<std::string> pending;  // the rows of the open table
    for (const std::string& line : lines) {
        if (line.compare(0, 2, "*-") == 0) {
            if (tableMode) {
                std::vector<std::vector<RichText>> rows;
                for (const std::string& row : pending) {
                    std::vector<RichText> cells;
                    std::size_t from = 0;
                    for (;;) {
                        const std::size_t bar = row.find('|', from);
                        cells.push_back(
                            {Span{row.substr(from, bar == std::string::npos ? bar : bar - from)}});
                        if (bar == std::string::npos) break;
                        from = bar + 1;
                    }
                    rows.push_back(std::move(cells));
                }
                if (!rows.empty()) blocks.push_back(Block::Table(std::move(rows)));
                pending.clear();
            }
            tableMode = !tableMode;
            continue;
        }
        if (tableMode)
            pending.push_back(SqueezeSeparators(line, '|'));
        else
            blocks.push_back(Block::Paragraph({Span{line}}));
    }
    for (const std::string& row : pending) blocks.push_back(Block::Paragraph({Span{row}}));
    return blocks;
}

std::string BuildPackage(const std::vector<Block>& blocks, bool isTemplate) {
    pugi::xml_document document;
    if (!document.load_string(parts::kDocumentSkeleton, pugi::parse_default | pugi::parse_declaration))
        throw Error("заготовка документа не разбирается");
    pugi::xml_node body = document.child("w:document").child("w:body");
    wordml::WriteBlocks(body, body.child("w:sectPr"), blocks, nullptr);

    Package package;
    package.Set("[Content_Types].xml",
                isTemplate ? parts::kTemplateContentTypes : parts::kDocumentContentTypes);
    package.Set("_rels/.rels", parts::kPackageRelationships);
    package.Set("word/document.xml", parts::Serialize(document));
    package.Set("word/_rels/document.xml.rels", parts::kDocumentRelationships);
    package.Set("word/styles.xml", parts::kStyles);
    package.Set("word/settings.xml", parts::kSettings);
    return package.ToZip();
}

}  // namespace docx
