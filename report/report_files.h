#pragma once
// Which sub-document each part of the report inserts, by section kind (0
// rolled, 1 tube, 2 welded, 3 perforated, 4 composed), tube series (10 round,
// other closed profiles) and composed kind. An empty name: nothing to insert.
#include <string>
#include <vector>

namespace report {

inline constexpr const char* kMainTemplate = "Tessavel.dotx";
inline constexpr const char* kModelFile = "Model_zagrugh.docx";

// The section parameters.
std::string SectionParameterFile(int sectionKind, int series);

// A check section of element kind 0..4; `secondPass` the second pass of the
// tension-bent kind (4).
std::string CheckSectionFile(int elementKind, int sectionKind, int series, bool secondPass);

// The weld checks after the bending section, or after the second
// tension-bent pass (`secondPass`).
std::string WeldFile(bool secondPass, int sectionKind, int composedKind);

// Every file the builder may insert (sub-documents of the sections' own
// values excepted), each once.
std::vector<std::string> BuilderFiles();

}  // namespace report
