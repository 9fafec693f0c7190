#pragma once
// The document the report is written into: the operations of the builder and
// the section fillers, on file names of the template folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docx/document.h"
#include "platform/docx/picture.h"

namespace report {

class ReportDocument {
  public:
    virtual ~ReportDocument() = default;
    // The report from the template; 0 when made, else the template's box
    // has been shown and its button is returned.
    virtual int NewDocument(const std::string& templateName) = 0;
    virtual void ReplaceText(std::string_view text, std::string_view placeholder) = 0;
    // 0 when inserted; else the file's box has been shown (the report goes
    // on).
    virtual int InsertFileAt(const std::string& fileName, std::string_view placeholder) = 0;
    virtual void InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder) = 0;
    virtual void PastePictureAt(const std::optional<docx::Picture>& picture,
                                std::string_view placeholder) = 0;
};

// A Word document; templates and sub-documents are looked for in `folder`.
class DocxReportDocument final : public ReportDocument {
  public:
    explicit DocxReportDocument(std::string folder) : folder_(std::move(folder)) {}
    int NewDocument(const std::string& templateName) override { return doc_.NewDocument(Path(templateName)); }
    void ReplaceText(std::string_view text, std::string_view placeholder) override {
        doc_.ReplaceText(text, placeholder);
    }
    int InsertFileAt(const std::string& fileName, std::string_view placeholder) override {
        return doc_.InsertFileAt(Path(fileName), placeholder);
    }
    void InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder) override {
        doc_.InsertTablesAt(lines, placeholder);
    }
    void PastePictureAt(const std::optional<docx::Picture>& picture, std::string_view placeholder) override {
        doc_.PastePictureAt(picture, placeholder);
    }
    const docx::Document& Document() const { return doc_; }
    std::string Path(const std::string& name) const {
        return folder_.empty() || folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
    }

  private:
    std::string folder_;
    docx::Document doc_;
};

}  // namespace report
