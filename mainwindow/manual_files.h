#pragma once
// The file names of the two manuals that lie beside the program.
namespace mainwindow {

inline constexpr const char* kUserManualFile = "Руководство пользователя Ворник v.4.1.pdf";
inline constexpr const char* kExamplesFile = "Ворник v.4.1. Примеры решения задач.pdf";

}  // namespace mainwindow
