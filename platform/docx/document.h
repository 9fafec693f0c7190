#pragma once
// A Word document made from a template: placeholders in its main story are
// replaced by text, by the body of another document, by tables of staged
// lines and by pictures, and the result is saved as a .docx.
//
// A placeholder is found in a paragraph's text across its runs (in the body
// and in table cells however deeply nested), case-sensitively, searching
// forward from the start of the document. Text and documents replace every
// occurrence present when the call starts, in order, and never the
// occurrences they bring in themselves; tables and pictures replace the
// first occurrence only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docx/picture.h"

namespace docx {

class Document {
  public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // Makes the document a copy of the template at `path`, typed as a
    // document. 0 when done. A missing template shows "Шаблон с именем " +
    // path + " не найден", a damaged one names its fault (caption "Ошибка
    // при создании документа", error icon) and returns the button pressed.
    int NewDocument(const std::string& templatePath);
    bool IsOpen() const;

    // Every occurrence becomes the text, in the run properties where the
    // occurrence starts; a line feed starts a new paragraph, blanks stay,
    // characters that XML cannot carry are left out.
    void ReplaceText(std::string_view text, std::string_view placeholder);
    // Every occurrence gives way to the body of the document at `path`
    // (without its section properties; its pictures, links and missing
    // styles come along): a placeholder alone in its paragraph replaces the
    // paragraph, any other splits it. 0 when done; a missing file shows
    // "Файл Word с именем " + path + " не найден", a damaged one names its
    // fault, and the result is the button pressed; nothing is inserted then.
    int InsertFileAt(const std::string& path, std::string_view placeholder);
    // The staged lines (see LinesToBlocks) at the first occurrence, tables in
    // our table style; the lines are cleared whether or not the placeholder
    // was found. No lines: the placeholder only goes.
    void InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder);
    // The picture in a paragraph of its own at the first occurrence; no
    // picture: the occurrence only goes. Error when the bytes are no PNG.
    void PastePictureAt(const std::optional<Picture>& picture, std::string_view placeholder);

    // The document as .docx bytes; Error when it cannot be made.
    std::string SaveToBytes() const;
    // Writes the document to `path` through a new file beside it that is
    // renamed over it; Error naming the fault, the old file intact.
    void SaveAs(const std::string& path) const;

    // The text of every paragraph of the main story in order (for readers
    // and tests).
    std::vector<std::string> ParagraphTexts() const;

    // The layer's own state (defined in document.cpp).
    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace docx
