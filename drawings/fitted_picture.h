#pragma once
// A member picture whose view is fitted to the member and to everything
// drawn over it: load and force symbols and their texts show whole.
#include <functional>

#include "platform/qt/image.h"

namespace drawings {

// `draw` draws the member view and then what stands over it. It is first
// run on a measuring canvas; when anything of it leaves the picture (the
// image's, or the report picture's while the report draws), the view is
// fitted smaller about the picture's centre and shifted to centre the whole
// content, and measured again; then it is drawn. A picture that fits is
// drawn as the member view fits it. `draw` runs more than once: whatever
// else it does must come out the same each time.
void DrawFitted(gui::Image& image, const std::function<void()>& draw);

}  // namespace drawings
