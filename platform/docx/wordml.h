#pragma once
// WordprocessingML inside the layer: the text of a paragraph across its
// runs, splitting runs and paragraphs at a character, putting text and
// blocks in the place of a stretch of text, and writing our blocks.
// Element names carry the usual prefixes (w:, r:, wp:, a:, pic:); the
// document checks them when it opens a part.
#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docx/blocks.h"

namespace docx::wordml {

inline constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kNsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kNsWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
inline constexpr const char* kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr const char* kNsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";

// The text with what XML cannot carry removed: control characters other than
// tab and line feed, a carriage return, malformed UTF-8, U+FFFE and U+FFFF.
std::string Sanitize(std::string_view text);

// One character (or a stretch of text) of a paragraph and where it lives.
struct Atom {
    pugi::xml_node run;
    pugi::xml_node element;  // w:t, or the single-character element (w:tab ...)
    std::size_t start = 0;
    std::size_t length = 0;
};
// The text of a paragraph as search sees it: w:t texts, a tab for w:tab, a
// line feed for w:br and w:cr, and '\x01' for any other content of a run
// (pictures, fields, symbols), which no placeholder matches.
struct ParagraphText {
    std::string text;
    std::vector<Atom> atoms;
};
ParagraphText ReadParagraph(pugi::xml_node paragraph);
std::string Text(pugi::xml_node paragraph);

// The paragraphs of a stretch of the main story in document order: the
// container's own paragraphs and those of its tables, cells and content
// controls, however deep.
void CollectParagraphs(pugi::xml_node container, std::vector<pugi::xml_node>& out);
// The same for a single block (a paragraph or a table).
void CollectBlockParagraphs(pugi::xml_node block, std::vector<pugi::xml_node>& out);

// Where a search goes on after an edit: the paragraphs now standing in the
// edited paragraph's place before `paragraph`, and the paragraph and offset
// at which the search resumes (no paragraph: nothing of the edited
// paragraph is left to search).
struct Continuation {
    std::vector<pugi::xml_node> finished;
    pugi::xml_node paragraph;
    std::size_t offset = 0;
};

// Puts `text` (sanitised) in the place of characters [start, end) of the
// paragraph, in the run properties of the run where `start` lies; every line
// feed starts a new paragraph with the paragraph's properties.
Continuation ReplaceRange(pugi::xml_node paragraph, std::size_t start, std::size_t end,
                          std::string_view text);

// Paragraph and run properties that inserted content takes from the place of
// a placeholder, held as copies.
class Inherited {
  public:
    Inherited() = default;
    Inherited(pugi::xml_node pPr, pugi::xml_node rPr);
    pugi::xml_node ParagraphProperties() const { return holder_.child("w:pPr"); }
    pugi::xml_node RunProperties() const { return holder_.child("w:rPr"); }

  private:
    pugi::xml_document holder_;
};

// Writes blocks before `before` in `parent` (at its end when `before` is
// null). Paragraphs take the inherited properties; tables our table style,
// their columns as wide as their text (within `textWidth`, twips) or, for a
// full-width table, shared out over it. Returns the top-level nodes
// written, in order.
std::vector<pugi::xml_node> WriteBlocks(pugi::xml_node parent, pugi::xml_node before,
                                        const std::vector<Block>& blocks, const Inherited* inherited,
                                        int textWidth = kTextWidthTwips);

// The width of the text of the document's last section, twips; ours when
// the section does not say.
int TextWidth(pugi::xml_node body);

// What takes a placeholder's place: writes its blocks before `before` in
// `parent` and returns the top-level nodes written.
class BlockSource {
  public:
    virtual ~BlockSource() = default;
    virtual std::vector<pugi::xml_node> Write(pugi::xml_node parent, pugi::xml_node before,
                                              const Inherited& inherited) = 0;
};

// Puts blocks in the place of characters [start, end): a paragraph that holds
// nothing else gives way to them whole; otherwise the characters go and the
// paragraph is split around the blocks (a half left empty is dropped).
Continuation InsertBlocks(pugi::xml_node paragraph, std::size_t start, std::size_t end, BlockSource& source);

// A table cell's last element must be a paragraph: adds an empty one where a
// table or nothing ends the cell.
void KeepCellEndingInParagraph(pugi::xml_node cell);

}  // namespace docx::wordml
