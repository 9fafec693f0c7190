#pragma once
// The fixed parts of the packages we write: content types, relationships,
// the document skeleton, settings and our style set.
#include <pugixml.hpp>
#include <string>

namespace docx::parts {

inline constexpr const char* kMainDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
inline constexpr const char* kMainTemplateType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
inline constexpr const char* kRelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kRelStyles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kRelImage =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
inline constexpr const char* kNsRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kNsContentTypes = "http://schemas.openxmlformats.org/package/2006/content-types";

extern const char* const kDocumentContentTypes;
extern const char* const kTemplateContentTypes;
extern const char* const kPackageRelationships;
extern const char* const kDocumentRelationships;
extern const char* const kDocumentSkeleton;
extern const char* const kSettings;
extern const char* const kStyles;
// The definition of the table style of every report table (a w:style).
extern const char* const kReportTableStyle;

// The XML of a document without indentation; its declaration as read.
std::string Serialize(const pugi::xml_document& document);

}  // namespace docx::parts
