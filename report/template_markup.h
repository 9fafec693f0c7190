#pragma once
// The markup in which the report's documents are written (report/templates),
// packed into Word files at build time. One line is one block:
//
//   // a comment            not written
//   (an empty line)         not written
//   # Heading               heading of level 1; "## " level 2, "### " level 3
//   | cell | cell |         a table row (it must end with its closing bar);
//                           adjacent rows make one table; a paragraph that
//                           starts with a bar writes it "\|"
//   any other text          a paragraph
//
// Inside a line: *italic*, **bold**, _{subscript}, ^{superscript} (no
// index inside an index), and placeholders: "%" followed by a name of the
// registry, the longest that fits, kept in one run. A backslash takes the
// next character as it stands (\\ \| \* \_ \^ \{ \} \% \# \/); "\%" may not
// be followed by a letter, a digit or "_", which would make a name.
// Anything else that looks like markup is refused: a bare "_" or "^", an
// unmatched brace or emphasis, an unknown escape, a "%" that starts no
// registry name or a name that runs on into letters.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docx/blocks.h"

namespace report {

struct MarkupError {
    int line = 0;  // from 1
    std::string message;
};

// The blocks of the markup, or nothing and the first fault in `error`.
std::optional<std::vector<docx::Block>> ParseTemplateMarkup(std::string_view text, MarkupError& error);

// The placeholder names that the markup holds, in order of appearance
// (repeats included); nothing when it does not parse.
std::optional<std::vector<std::string>> MarkupPlaceholders(std::string_view text, MarkupError& error);

}  // namespace report
