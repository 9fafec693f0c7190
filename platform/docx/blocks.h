#pragma once
// Content of a document as our builders write it: paragraphs of formatted
// text and tables of such text, with the one style set of our templates.
#include <string>
#include <string_view>
#include <vector>

namespace docx {

// A stretch of text with one formatting; a placeholder is always a span of
// its own, so that it stays in one run.
struct Span {
    enum class Position { kBaseline, kSubscript, kSuperscript };
    std::string text;  // UTF-8; a line feed starts a new paragraph, a tab is a tab
    bool italic = false;
    bool bold = false;
    Position position = Position::kBaseline;
    bool operator==(const Span&) const = default;
};
using RichText = std::vector<Span>;

struct Block {
    enum class Kind { kParagraph, kTable };
    Kind kind = Kind::kParagraph;
    std::string style;                        // paragraph style: "" Normal, "Heading1" ... "Heading3"
    RichText text;                            // a paragraph's text
    std::vector<std::vector<RichText>> rows;  // a table's cells, row by row
    bool fullWidth = false;                   // a table across the text width; else fitted to its text
    bool operator==(const Block&) const = default;

    static Block Paragraph(RichText text, std::string style = {});
    static Block Table(std::vector<std::vector<RichText>> rows);
};

// Word's limit of columns in a table: a wider table is written as several
// tables of at most this many columns, each repeating the first column.
inline constexpr int kMaxTableColumns = 63;
// The text width of our A4 page, twips.
inline constexpr int kTextWidthTwips = 11906 - 1701 - 850;
// The table style of every table: borders, bold heading row and first
// column, columns fitted to their content.
inline constexpr const char* kReportTableStyle = "ReportTable";

// A new package of the blocks in our style set (A4): a template (.dotx)
// when `isTemplate`, else a document (.docx). Error when the XML cannot be
// made.
std::string BuildPackage(const std::vector<Block>& blocks, bool isTemplate);

// The blanks around every separator of a staged table line removed: none at
// the start of the line, none directly before or after a separator; blanks
// inside a cell and at the end of the line stay. "  x  |  y z |w" gives
// "x|y z|w".
std::string SqueezeSeparators(std::string_view line, char separator);

// Staged lines into blocks: a line beginning with "*-" opens a table and the
// next such line closes it; the lines between are rows with their cells
// split at "|" after SqueezeSeparators. Any other line is a paragraph, as it
// stands. Lines of a table that is never closed stay paragraphs (squeezed).
std::vector<Block> LinesToBlocks(const std::vector<std::string>& lines);

}  // namespace docx
