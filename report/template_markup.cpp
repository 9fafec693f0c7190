#include "report/template_markup.h"

#include <cctype>

#include "report/placeholders.h"

namespace report {

namespace {

using docx::Span;

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct Fault {
    std::string message;
};

// One line of inline markup into spans; placeholders become spans of their
// own and are reported to `names`.
class InlineParser {
  public:
    InlineParser(std::string_view text, std::vector<std::string>& names) : text_(text), names_(names) {}

    docx::RichText Parse() {
        while (at_ < text_.size()) Step();
        if (italic_) throw Fault{"курсив \"*\" не закрыт"};
        if (bold_) throw Fault{"полужирный \"**\" не закрыт"};
        if (position_ != Span::Position::kBaseline) throw Fault{"индекс \"{\" не закрыт"};
        Flush();
        return std::move(spans_);
    }

  private:
    void Step() {
        const char c = text_[at_];
        switch (c) {
            case '\\': {
                if (at_ + 1 >= text_.size()) throw Fault{"\"\\\" в конце строки"};
                const char next = text_[at_ + 1];
                if (std::string_view("\\|*_^{}%#/").find(next) == std::string_view::npos)
                    throw Fault{std::string("неизвестная экранировка \"\\") + next + "\""};
                if (next == '%' && at_ + 2 < text_.size() && IsNameCharacter(text_[at_ + 2]))
                    throw Fault{"за \"\\%\" следует имя: знак процента перед буквой запрещен"};
                pending_ += next;
                at_ += 2;
                return;
            }
            case '*':
                Flush();
                if (text_.compare(at_, 2, "**") == 0) {
                    bold_ = !bold_;
                    at_ += 2;
                } else {
                    italic_ = !italic_;
                    ++at_;
                }
                return;
            case '_':
            case '^': {
                if (at_ + 1 >= text_.size() || text_[at_ + 1] != '{')
                    throw Fault{std::string("\"") + c + "\" без \"{\": индекс пишется " + c +
                                "{…}, знак — \\" + c};
                if (position_ != Span::Position::kBaseline) throw Fault{"индекс внутри индекса"};
                Flush();
                position_ = c == '_' ? Span::Position::kSubscript : Span::Position::kSuperscript;
                at_ += 2;
                return;
            }
            case '{':
                throw Fault{"\"{\" без \"_\" или \"^\""};
            case '}':
                if (position_ == Span::Position::kBaseline) throw Fault{"лишняя \"}\""};
                Flush();
                position_ = Span::Position::kBaseline;
                ++at_;
                return;
            case '%': {
                const std::string_view name = LongestPlaceholderAt(text_, at_);
                if (name.empty())
                    throw Fault{"неизвестный заполнитель в \"" + std::string(text_.substr(at_, 24)) + "\""};
                const std::size_t end = at_ + name.size();
                if (IsNameCharacter(name.back()) && end < text_.size() && IsNameCharacter(text_[end]))
                    throw Fault{"заполнитель " + std::string(name) + " продолжается буквами"};
                Flush();
                spans_.push_back(Current(std::string(name)));
                names_.emplace_back(name);
                at_ = end;
                return;
            }
            default:
                pending_ += c;
                ++at_;
        }
    }

    Span Current(std::string text) const {
        Span s;
        s.text = std::move(text);
        s.italic = italic_;
        s.bold = bold_;
        s.position = position_;
        return s;
    }

    void Flush() {
        if (pending_.empty()) return;
        spans_.push_back(Current(std::move(pending_)));
        pending_.clear();
    }

    std::string_view text_;
    std::vector<std::string>& names_;
    std::size_t at_ = 0;
    std::string pending_;
    bool italic_ = false;
    bool bold_ = false;
    Span::Position position_ = Span::Position::kBaseline;
    docx::RichText spans_;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The cells of a row "| a | b |": split at every "|" not escaped.
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    std::size_t start = 1;  // after the leading "|"
    for (std::size_t i = 1; i <= row.size(); ++i) {
        if (i < row.size() && row[i] == '\\') {
            ++i;
            continue;
        }
        if (i == row.size() || row[i] == '|') {
            cells.push_back(Trim(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    // "| a | b |": the closing bar leaves an empty last piece.
    if (!cells.empty() && cells.back().empty() && row.size() > 1 && row.back() == '|' &&
        (row.size() < 2 || row[row.size() - 2] != '\\'))
        cells.pop_back();
    return cells;
}

std::optional<std::vector<docx::Block>> Parse(std::string_view text, MarkupError& error,
                                              std::vector<std::string>& names) {
    std::vector<docx::Block> blocks;
    bool inTable = false;  // the line before was a table row
    int number = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(from, end - from));
        ++number;
        from = end + 1;
        const bool row = !line.empty() && line.front() == '|';
        if (!row) inTable = false;
        try {
            if (line.empty() || line.substr(0, 2) == "//") continue;
            if (row) {
                // A row ends with its closing bar; a line that only starts
                // with one (a formula such as "|N|/(φ·A·Ry)") is refused
                // here rather than printed as a torn one-cell table: its
                // leading bar is written "\|".
                if (line.size() < 2 || line.back() != '|' || line[line.size() - 2] == '\\')
                    throw Fault{"строка таблицы не закрыта \"|\"; знак модуля в начале строки пишется \\|"};
                std::vector<docx::RichText> cells;
                for (std::string_view cell : Cells(line)) cells.push_back(InlineParser(cell, names).Parse());
                if (!inTable) {
                    blocks.push_back(docx::Block::Table({}));
                    blocks.back().fullWidth = true;  // the templates' tables span the text
                }
                blocks.back().rows.push_back(std::move(cells));
                inTable = true;
                continue;
            }
            if (line.front() == '#') {
                std::size_t level = 0;
                while (level < line.size() && line[level] == '#') ++level;
                if (level > 3 || level >= line.size() || line[level] != ' ')
                    throw Fault{"заголовок пишется \"# \", \"## \" или \"### \""};
                blocks.push_back(docx::Block::Paragraph(InlineParser(Trim(line.substr(level)), names).Parse(),
                                                        "Heading" + std::to_string(level)));
                continue;
            }
            blocks.push_back(docx::Block::Paragraph(InlineParser(line, names).Parse()));
        } catch (const Fault& f) {
            error = {number, f.message};
            return std::nullopt;
        }
    }
    return blocks;
}

}  // namespace

std::optional<std::vector<docx::Block>> ParseTemplateMarkup(std::string_view text, MarkupError& error) {
    std::vector<std::string> names;
    return Parse(text, error, names);
}

std::optional<std::vector<std::string>> MarkupPlaceholders(std::string_view text, MarkupError& error) {
    std::vector<std::string> names;
    if (!Parse(text, error, names)) return std::nullopt;
    return names;
}

}  // namespace report
