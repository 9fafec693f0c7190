#pragma once
// Texts cross between the engine (UTF-8 std::string) and the widgets (QString)
// here, and only here.
#include <QString>
#include <string>

namespace gui {

inline QString ToQ(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string FromQ(const QString& text) {
    return text.toStdString();
}

}  // namespace gui
