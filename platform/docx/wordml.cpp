#include "platform/docx/wordml.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/utf8.h"

namespace docx::wordml {

namespace {

bool Is(pugi::xml_node n, const char* name) {
    return std::strcmp(n.name(), name) == 0;
}
bool IsElement(pugi::xml_node n) {
    return n.type() == pugi::node_element;
}

// Elements inside a paragraph whose runs belong to the paragraph's text.
bool IsRunContainer(pugi::xml_node n) {
    for (const char* name : {"w:hyperlink", "w:smartTag", "w:ins", "w:customXml", "w:fldSimple", "w:sdt",
                             "w:sdtContent", "w:bdo", "w:dir", "w:moveTo"})
        if (Is(n, name)) return true;
    return false;
}

void CollectRuns(pugi::xml_node container, std::vector<pugi::xml_node>& runs) {
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling()) {
        if (!IsElement(c)) continue;
        if (Is(c, "w:r"))
            runs.push_back(c);
        else if (IsRunContainer(c))
            CollectRuns(c, runs);
    }
}

void SetText(pugi::xml_node t, std::string_view text) {
    while (pugi::xml_node c = t.first_child()) t.remove_child(c);
    t.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
    pugi::xml_attribute space = t.attribute("xml:space");
    if (!space) space = t.append_attribute("xml:space");
    space.set_value("preserve");
}

void CopyAttributes(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_attribute a = from.first_attribute(); a; a = a.next_attribute()) {
        // Identifiers that must stay unique in the document are not copied.
        if (std::strcmp(a.name(), "w14:paraId") == 0 || std::strcmp(a.name(), "w14:textId") == 0) continue;
        to.append_attribute(a.name()).set_value(a.value());
    }
}

bool HasContent(pugi::xml_node run) {
    for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling())
        if (IsElement(c) && !Is(c, "w:rPr")) return true;
    return false;
}

bool HoldsSectionBreak(pugi::xml_node paragraph) {
    return static_cast<bool>(paragraph.child("w:pPr").child("w:sectPr"));
}

// Moves `element` and every later child of its run into a new run after it,
// with the same properties. Nothing happens when only properties come
// before it.
void SplitRunBefore(pugi::xml_node run, pugi::xml_node element) {
    bool contentBefore = false;
    for (pugi::xml_node c = run.first_child(); c && c != element; c = c.next_sibling())
        if (IsElement(c) && !Is(c, "w:rPr")) contentBefore = true;
    if (!contentBefore) return;
    pugi::xml_node second = run.parent().insert_child_after("w:r", run);
    CopyAttributes(run, second);
    if (pugi::xml_node rPr = run.child("w:rPr")) second.append_copy(rPr);
    for (pugi::xml_node c = element; c;) {
        pugi::xml_node next = c.next_sibling();
        second.append_move(c);
        c = next;
    }
}

// Makes character `offset` of the paragraph's text the first of a run.
void EnsureRunBoundary(pugi::xml_node paragraph, std::size_t offset) {
    ParagraphText pt = ReadParagraph(paragraph);
    for (Atom& a : pt.atoms) {
        if (a.start + a.length <= offset) continue;
        if (a.start >= offset) {
            SplitRunBefore(a.run, a.element);
            return;
        }
        const std::string text = a.element.text().get();
        const std::size_t k = offset - a.start;
        pugi::xml_node rest = a.run.insert_child_after("w:t", a.element);
        SetText(a.element, std::string_view(text).substr(0, k));
        SetText(rest, std::string_view(text).substr(k));
        SplitRunBefore(a.run, rest);
        return;
    }
}

// A new paragraph after `paragraph` with its attributes and properties; a
// section break moves to the new paragraph, which now ends the section.
pugi::xml_node NewParagraphAfter(pugi::xml_node paragraph) {
    pugi::xml_node next = paragraph.parent().insert_child_after("w:p", paragraph);
    CopyAttributes(paragraph, next);
    if (pugi::xml_node pPr = paragraph.child("w:pPr")) {
        next.append_copy(pPr);
        if (pugi::xml_node sect = pPr.child("w:sectPr")) pPr.remove_child(sect);
    }
    return next;
}

// Moves `node` (a run or a container of runs anywhere inside the paragraph)
// and everything after it into a new paragraph after this one; the
// containers around `node` are repeated there.
pugi::xml_node SplitParagraphBefore(pugi::xml_node paragraph, pugi::xml_node node) {
    pugi::xml_node next = NewParagraphAfter(paragraph);
    if (!node) return next;
    std::vector<pugi::xml_node> chain;  // node, its container, ..., the paragraph's child
    for (pugi::xml_node x = node; x && x != paragraph; x = x.parent()) chain.push_back(x);
    std::vector<pugi::xml_node> copies(chain.size());
    pugi::xml_node target = next;
    for (std::size_t i = chain.size() - 1; i >= 1; --i) {
        pugi::xml_node copy = target.append_child(chain[i].name());
        CopyAttributes(chain[i], copy);
        for (pugi::xml_node c = chain[i].first_child(); c; c = c.next_sibling()) {
            const std::string_view name = c.name();
            if (IsElement(c) && name.size() > 2 && name.substr(name.size() - 2) == "Pr") copy.append_copy(c);
        }
        copies[i] = copy;
        target = copy;
    }
    for (std::size_t i = 0; i < chain.size(); ++i) {
        pugi::xml_node destination = i + 1 < chain.size() ? copies[i + 1] : next;
        for (pugi::xml_node x = i == 0 ? chain[0] : chain[i].next_sibling(); x;) {
            pugi::xml_node following = x.next_sibling();
            destination.append_move(x);
            x = following;
        }
    }
    return next;
}

// Splits the paragraph so that characters from `offset` on stand in a new
// paragraph after it, which is returned.
pugi::xml_node SplitParagraphAt(pugi::xml_node paragraph, std::size_t offset) {
    EnsureRunBoundary(paragraph, offset);
    const ParagraphText pt = ReadParagraph(paragraph);
    pugi::xml_node first;
    for (const Atom& a : pt.atoms)
        if (a.start >= offset) {
            first = a.run;
            break;
        }
    return SplitParagraphBefore(paragraph, first);
}

pugi::xml_node NewRun(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node rPr) {
    pugi::xml_node run = before ? parent.insert_child_before("w:r", before) : parent.append_child("w:r");
    if (rPr) run.append_copy(rPr);
    return run;
}

// Text into a run: pieces of text with a w:tab for every tab.
void AppendRunText(pugi::xml_node run, std::string_view text) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', from);
        const std::string_view piece =
            text.substr(from, tab == std::string_view::npos ? text.npos : tab - from);
        if (!piece.empty()) SetText(run.append_child("w:t"), piece);
        if (tab == std::string_view::npos) break;
        run.append_child("w:tab");
        from = tab + 1;
    }
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', from);
        lines.push_back(text.substr(from, lf == std::string::npos ? std::string::npos : lf - from));
        if (lf == std::string::npos) return lines;
        from = lf + 1;
    }
}

// The schema's order of run properties: a property is inserted at its place.
constexpr const char* kRunPropertyOrder[] = {
    "w:rStyle",
    "w:rFonts",
    "w:b",
    "w:bCs",
    "w:i",
    "w:iCs",
    "w:caps",
    "w:smallCaps",
    "w:strike",
    "w:dstrike",
    "w:outline",
    "w:shadow",
    "w:emboss",
    "w:imprint",
    "w:noProof",
    "w:snapToGrid",
    "w:vanish",
    "w:webHidden",
    "w:color",
    "w:spacing",
    "w:w",
    "w:kern",
    "w:position",
    "w:sz",
    "w:szCs",
    "w:highlight",
    "w:u",
    "w:effect",
    "w:bdr",
    "w:shd",
    "w:fitText",
    "w:vertAlign",
    "w:rtl",
    "w:cs",
    "w:em",
    "w:lang",
    "w:eastAsianLayout",
    "w:specVanish",
    "w:oMath",
};

int RunPropertyRank(const char* name) {
    const auto* end = std::end(kRunPropertyOrder);
    const auto* it = std::find_if(std::begin(kRunPropertyOrder), end,
                                  [&](const char* n) { return std::strcmp(n, name) == 0; });
    return static_cast<int>(it - std::begin(kRunPropertyOrder));
}

// Switches a run property on (a value for w:vertAlign), keeping the order.
void SetRunProperty(pugi::xml_node rPr, const char* name, const char* value = nullptr) {
    pugi::xml_node existing = rPr.child(name);
    if (!existing) {
        const int rank = RunPropertyRank(name);
        pugi::xml_node before;
        for (pugi::xml_node c = rPr.first_child(); c; c = c.next_sibling())
            if (IsElement(c) && RunPropertyRank(c.name()) > rank) {
                before = c;
                break;
            }
        existing = before ? rPr.insert_child_before(name, before) : rPr.append_child(name);
    }
    existing.remove_attribute("w:val");
    if (value) existing.append_attribute("w:val").set_value(value);
}

void SetParagraphStyle(pugi::xml_node paragraph, const std::string& style) {
    if (style.empty()) return;
    pugi::xml_node pPr = paragraph.child("w:pPr");
    if (!pPr) pPr = paragraph.prepend_child("w:pPr");
    pugi::xml_node pStyle = pPr.child("w:pStyle");
    if (!pStyle) pStyle = pPr.prepend_child("w:pStyle");
    pStyle.remove_attribute("w:val");
    pStyle.append_attribute("w:val").set_value(style.c_str());
}

pugi::xml_node NewParagraph(pugi::xml_node parent, pugi::xml_node before, pugi::xml_node pPr,
                            const std::string& style) {
    pugi::xml_node p = before ? parent.insert_child_before("w:p", before) : parent.append_child("w:p");
    if (pPr) p.append_copy(pPr);
    SetParagraphStyle(p, style);
    return p;
}

// Writes formatted text as paragraphs before `before`; each line feed starts
// a new paragraph. Returns the paragraphs written.
std::vector<pugi::xml_node> WriteRichParagraphs(pugi::xml_node parent, pugi::xml_node before,
                                                const RichText& text, pugi::xml_node pPr, pugi::xml_node rPr,
                                                const std::string& style) {
    std::vector<pugi::xml_node> written{NewParagraph(parent, before, pPr, style)};
    for (const Span& span : text) {
        const std::vector<std::string> lines = SplitLines(Sanitize(span.text));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0) written.push_back(NewParagraph(parent, before, pPr, style));
            if (lines[i].empty()) continue;
            pugi::xml_node run = NewRun(written.back(), pugi::xml_node(), rPr);
            if (span.bold || span.italic || span.position != Span::Position::kBaseline) {
                pugi::xml_node props = run.child("w:rPr");
                if (!props) props = run.prepend_child("w:rPr");
                if (span.bold) {
                    SetRunProperty(props, "w:b");
                    SetRunProperty(props, "w:bCs");
                }
                if (span.italic) {
                    SetRunProperty(props, "w:i");
                    SetRunProperty(props, "w:iCs");
                }
                if (span.position != Span::Position::kBaseline)
                    SetRunProperty(props, "w:vertAlign",
                                   span.position == Span::Position::kSubscript ? "subscript" : "superscript");
            }
            AppendRunText(run, lines[i]);
        }
    }
    return written;
}

// The characters a cell's text takes. A span that is a placeholder (a "%"
// name, kept whole in its span) counts as the value it will become, up to
// 20 characters.
std::size_t CodePoints(const RichText& text) {
    std::size_t n = 0;
    for (const Span& s : text) {
        std::size_t k = 0;
        for (unsigned char c : s.text)
            if ((c & 0xC0) != 0x80) ++k;
        n += !s.text.empty() && s.text[0] == '%' ? std::max<std::size_t>(k, 20) : k;
    }
    return n;
}

// One table of our style: the columns [first, last) of the padded rows,
// with column 0 repeated in front when `first` is not 0.
pugi::xml_node WriteTable(pugi::xml_node parent, pugi::xml_node before,
                          const std::vector<std::vector<RichText>>& rows, std::size_t first, std::size_t last,
                          bool fullWidth, int textWidth) {
    std::vector<std::size_t> columns;
    if (first > 0) columns.push_back(0);
    for (std::size_t c = first; c < last; ++c) columns.push_back(c);

    pugi::xml_node tbl = before ? parent.insert_child_before("w:tbl", before) : parent.append_child("w:tbl");
    pugi::xml_node tblPr = tbl.append_child("w:tblPr");
    tblPr.append_child("w:tblStyle").append_attribute("w:val").set_value(kReportTableStyle);
    pugi::xml_node width = tblPr.append_child("w:tblW");
    width.append_attribute("w:w").set_value(fullWidth ? "5000" : "0");
    width.append_attribute("w:type").set_value(fullWidth ? "pct" : "auto");
    pugi::xml_node look = tblPr.append_child("w:tblLook");
    for (const auto& [name, value] : {std::pair{"w:val", "06A0"},
                                      {"w:firstRow", "1"},
                                      {"w:lastRow", "0"},
                                      {"w:firstColumn", "1"},
                                      {"w:lastColumn", "0"},
                                      {"w:noHBand", "1"},
                                      {"w:noVBand", "1"}})
        look.append_attribute(name).set_value(value);

    // Column widths from the longest text of each column (twips: a
    // character of the 12 pt face, bold in the heading, and the cell
    // margins); Word fits them again to the content, other readers keep
    // them. A table wider than the text is narrowed, a full-width one
    // shared out over the text.
    constexpr double kLeast = 500;
    std::vector<double> natural;
    for (std::size_t c : columns) {
        std::size_t longest = 0;
        for (const auto& row : rows) longest = std::max(longest, CodePoints(row[c]));
        natural.push_back(std::max(kLeast, 150.0 * static_cast<double>(longest) + 300));
    }
    // Narrow columns (numbers of a few digits) keep their width and the
    // wide ones give way: scaled with the rest, the "№" column of a check
    // table fell below two digits and broke "10" over two lines.
    constexpr double kNarrow = 1100;  // up to five characters
    double total = 0, narrow = 0;
    std::size_t wide = 0;
    for (double w : natural) {
        total += w;
        if (w <= kNarrow)
            narrow += w;
        else
            ++wide;
    }
    const bool keepNarrow = wide > 0 && narrow + kLeast * static_cast<double>(wide) <= textWidth;
    const double room = keepNarrow ? textWidth - narrow : textWidth;
    const double shared = keepNarrow ? total - narrow : total;
    const double scale = fullWidth || total > textWidth ? room / shared : 1.0;
    std::vector<int> widths;
    for (double w : natural) {
        const double fitted = keepNarrow && w <= kNarrow ? w : w * scale;
        widths.push_back(static_cast<int>(std::max(fullWidth ? 1.0 : kLeast, fitted)));
    }
    pugi::xml_node grid = tbl.append_child("w:tblGrid");
    for (int w : widths) grid.append_child("w:gridCol").append_attribute("w:w").set_value(w);

    for (const auto& row : rows) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        for (std::size_t i = 0; i < columns.size(); ++i) {
            pugi::xml_node tc = tr.append_child("w:tc");
            pugi::xml_node tcW = tc.append_child("w:tcPr").append_child("w:tcW");
            tcW.append_attribute("w:w").set_value(widths[i]);
            tcW.append_attribute("w:type").set_value("dxa");
            WriteRichParagraphs(tc, pugi::xml_node(), row[columns[i]], pugi::xml_node(), pugi::xml_node(),
                                {});
        }
    }
    return tbl;
}

}  // namespace

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const std::optional<std::uint32_t> cp = platform::NextUtf8CodePoint(text, i);
        if (!cp || (*cp < 0x20 && *cp != '\t' && *cp != '\n') || *cp == 0xFFFE || *cp == 0xFFFF) continue;
        out.append(text.substr(start, i - start));
    }
    return out;
}

ParagraphText ReadParagraph(pugi::xml_node paragraph) {
    ParagraphText out;
    std::vector<pugi::xml_node> runs;
    CollectRuns(paragraph, runs);
    for (pugi::xml_node run : runs) {
        for (pugi::xml_node e = run.first_child(); e; e = e.next_sibling()) {
            if (!IsElement(e) || Is(e, "w:rPr") || Is(e, "w:lastRenderedPageBreak")) continue;
            if (Is(e, "w:t")) {
                const std::string_view t = e.text().get();
                if (t.empty()) continue;
                out.atoms.push_back({run, e, out.text.size(), t.size()});
                out.text.append(t);
                continue;
            }
            const char ch = Is(e, "w:tab") ? '\t' : (Is(e, "w:br") || Is(e, "w:cr")) ? '\n' : '\x01';
            out.atoms.push_back({run, e, out.text.size(), 1});
            out.text.push_back(ch);
        }
    }
    return out;
}

std::string Text(pugi::xml_node paragraph) {
    return ReadParagraph(paragraph).text;
}

void CollectBlockParagraphs(pugi::xml_node block, std::vector<pugi::xml_node>& out) {
    if (Is(block, "w:p")) {
        out.push_back(block);
        return;
    }
    for (const char* container : {"w:tbl", "w:tr", "w:tc", "w:sdt", "w:sdtContent", "w:customXml"})
        if (Is(block, container)) {
            CollectParagraphs(block, out);
            return;
        }
}

void CollectParagraphs(pugi::xml_node container, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node c = container.first_child(); c; c = c.next_sibling())
        if (IsElement(c)) CollectBlockParagraphs(c, out);
}

Continuation ReplaceRange(pugi::xml_node paragraph, std::size_t start, std::size_t end,
                          std::string_view text) {
    const std::vector<std::string> lines = SplitLines(Sanitize(text));
    EnsureRunBoundary(paragraph, end);
    EnsureRunBoundary(paragraph, start);
    const ParagraphText pt = ReadParagraph(paragraph);

    std::vector<pugi::xml_node> matched;  // the runs of [start, end)
    pugi::xml_node after;                 // the first run from `end` on
    pugi::xml_node formatRun;             // the run of the character at `start`
    for (const Atom& a : pt.atoms) {
        if (a.start < start) {
            formatRun = a.run;  // the formatting before the place, unless a character stands there
            continue;
        }
        if (a.start == start) formatRun = a.run;
        if (a.start < end) {
            if (matched.empty() || matched.back() != a.run) matched.push_back(a.run);
        } else if (!after) {
            after = a.run;
        }
    }
    pugi::xml_node parent = paragraph, before;
    if (!matched.empty()) {
        parent = matched.front().parent();
        before = matched.front();
    } else if (after) {
        parent = after.parent();
        before = after;
    }
    const pugi::xml_node rPr = formatRun ? formatRun.child("w:rPr") : pugi::xml_node();

    std::vector<pugi::xml_node> lineRuns;
    for (const std::string& line : lines) {
        pugi::xml_node run = NewRun(parent, before, rPr);
        AppendRunText(run, line);
        lineRuns.push_back(run);
    }
    for (pugi::xml_node run : matched) run.parent().remove_child(run);

    Continuation result;
    pugi::xml_node current = paragraph;
    for (std::size_t i = 1; i < lineRuns.size(); ++i) {
        result.finished.push_back(current);
        current = SplitParagraphBefore(current, lineRuns[i]);
    }
    for (pugi::xml_node run : lineRuns)
        if (!HasContent(run)) run.parent().remove_child(run);
    result.paragraph = current;
    result.offset = (lines.size() == 1 ? start : 0) + lines.back().size();
    return result;
}

Inherited::Inherited(pugi::xml_node pPr, pugi::xml_node rPr) {
    if (pPr) {
        pugi::xml_node copy = holder_.append_copy(pPr);
        if (pugi::xml_node sect = copy.child("w:sectPr")) copy.remove_child(sect);
    }
    if (rPr) holder_.append_copy(rPr);
}

int TextWidth(pugi::xml_node body) {
    const pugi::xml_node sect = body.child("w:sectPr");
    const int page = sect.child("w:pgSz").attribute("w:w").as_int(0);
    const int left = sect.child("w:pgMar").attribute("w:left").as_int(0);
    const int right = sect.child("w:pgMar").attribute("w:right").as_int(0);
    const int width = page - left - right;
    return page > 0 && width > 1000 ? width : kTextWidthTwips;
}

std::vector<pugi::xml_node> WriteBlocks(pugi::xml_node parent, pugi::xml_node before,
                                        const std::vector<Block>& blocks, const Inherited* inherited,
                                        int textWidth) {
    std::vector<pugi::xml_node> written;
    const pugi::xml_node pPr = inherited ? inherited->ParagraphProperties() : pugi::xml_node();
    const pugi::xml_node rPr = inherited ? inherited->RunProperties() : pugi::xml_node();
    for (const Block& block : blocks) {
        if (block.kind == Block::Kind::kParagraph) {
            for (pugi::xml_node p : WriteRichParagraphs(parent, before, block.text, pPr, rPr, block.style))
                written.push_back(p);
            continue;
        }
        std::size_t columns = 0;
        for (const auto& row : block.rows) columns = std::max(columns, row.size());
        if (columns == 0) continue;
        std::vector<std::vector<RichText>> rows = block.rows;
        for (auto& row : rows) row.resize(columns);  // short rows are padded
        // Word takes at most 63 columns: a wider table goes in pieces, each
        // with the first column again, an empty paragraph between them.
        const std::size_t perPiece = static_cast<std::size_t>(kMaxTableColumns) - 1;
        std::size_t first = 0;
        while (first < columns) {
            const std::size_t last = first == 0
                                         ? std::min(columns, static_cast<std::size_t>(kMaxTableColumns))
                                         : std::min(columns, first + perPiece);
            if (first > 0) written.push_back(NewParagraph(parent, before, pugi::xml_node(), {}));
            written.push_back(WriteTable(parent, before, rows, first, last, block.fullWidth, textWidth));
            first = last;
        }
    }
    return written;
}

void KeepCellEndingInParagraph(pugi::xml_node cell) {
    if (!Is(cell, "w:tc")) return;
    pugi::xml_node last;
    for (pugi::xml_node c = cell.last_child(); c; c = c.previous_sibling())
        if (IsElement(c)) {
            last = c;
            break;
        }
    if (!last || !Is(last, "w:p")) cell.append_child("w:p");
}

Continuation InsertBlocks(pugi::xml_node paragraph, std::size_t start, std::size_t end, BlockSource& source) {
    const ParagraphText pt = ReadParagraph(paragraph);
    pugi::xml_node rPr;
    for (const Atom& a : pt.atoms)
        if (a.start <= start && start < a.start + a.length) {
            rPr = a.run.child("w:rPr");
            break;
        }
    const Inherited inherited(paragraph.child("w:pPr"), rPr);
    pugi::xml_node parent = paragraph.parent();
    Continuation result;

    if (start == 0 && end == pt.text.size() && !HoldsSectionBreak(paragraph)) {
        // The placeholder is the whole paragraph: the blocks take its place.
        for (pugi::xml_node n : source.Write(parent, paragraph, inherited))
            CollectBlockParagraphs(n, result.finished);
        parent.remove_child(paragraph);
        KeepCellEndingInParagraph(parent);
        return result;
    }

    ReplaceRange(paragraph, start, end, "");
    pugi::xml_node second = SplitParagraphAt(paragraph, start);
    const std::vector<pugi::xml_node> written = source.Write(parent, second, inherited);
    if (ReadParagraph(paragraph).atoms.empty() && !HoldsSectionBreak(paragraph))
        parent.remove_child(paragraph);
    else
        result.finished.push_back(paragraph);
    for (pugi::xml_node n : written) CollectBlockParagraphs(n, result.finished);
    if (ReadParagraph(second).atoms.empty() && !HoldsSectionBreak(second)) {
        parent.remove_child(second);
        KeepCellEndingInParagraph(parent);
    } else {
        result.paragraph = second;
        result.offset = 0;
    }
    return result;
}

}  // namespace docx::wordml
