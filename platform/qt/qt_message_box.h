#pragma once
// The message-box service of the program: modal QMessageBox dialogs with
// Russian button captions, over the active window.
#include "platform/core/message_box.h"

namespace gui {

class QtMessageBoxService : public platform::MessageBoxService {
  public:
    int Show(const std::string& text, const std::string& caption, int flags) override;
};

}  // namespace gui
