#pragma once
// Fonts asked for by their kind, not by a family name a machine may lack.
#include <QFont>

namespace gui {

// A fixed-pitch font (every character as wide as the next) of the given size
// in points: the desktop's monospace family, whatever it is called here.
QFont FixedPitchFont(int pointSize);

}  // namespace gui
