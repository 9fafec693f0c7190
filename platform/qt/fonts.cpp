#include "platform/qt/fonts.h"

#include <QFontDatabase>

namespace gui {

QFont FixedPitchFont(int pointSize) {
    // The platform's fixed font is fontconfig's "monospace"; the style hint
    // keeps the choice fixed-pitch where the platform names no such font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    font.setFixedPitch(true);
    if (pointSize > 0) font.setPointSize(pointSize);
    return font;
}

}  // namespace gui
