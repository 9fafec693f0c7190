#pragma once
// Modal message boxes as a replaceable service. The window layer installs a
// service that shows real dialogs; tests install a scripted responder.
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Button identifiers returned by MessageBox (the values of the classic
// desktop message box, which callers compare against).
enum MessageBoxResult : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdYes = 6,
    kIdNo = 7,
};

// Style flags: one button set or-ed with one icon.
enum MessageBoxFlags : int {
    kMbOk = 0x0,
    kMbOkCancel = 0x1,
    kMbYesNoCancel = 0x3,
    kMbYesNo = 0x4,
    kMbIconError = 0x10,
    kMbIconQuestion = 0x20,
    kMbIconWarning = 0x30,
    kMbIconInformation = 0x40,
};

inline int ButtonsOf(int flags) { return flags & 0x0F; }
inline int IconOf(int flags) { return flags & 0xF0; }

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows a modal box with UTF-8 text and caption; returns the button pressed.
    virtual int Show(const std::string& text, const std::string& caption, int flags) = 0;
};

// Installs the service used by MessageBox; returns the previous one.
// Without a service, boxes are written to stderr and answered with the
// default button (OK, Yes).
MessageBoxService* SetMessageBoxService(MessageBoxService* service);
MessageBoxService* GetMessageBoxService();

// Shows a modal box through the installed service.
int MessageBox(const std::string& text, const std::string& caption, int flags);

// While a scope is alive (one user command, such as a selection scan), a box
// with the same text and caption as one already shown in the scope is not
// shown again; it returns the answer given the first time. Scopes nest: the
// outermost one owns the memory.
class MessageBoxCommandScope {
public:
    MessageBoxCommandScope();
    ~MessageBoxCommandScope();
    MessageBoxCommandScope(const MessageBoxCommandScope&) = delete;
    MessageBoxCommandScope& operator=(const MessageBoxCommandScope&) = delete;

private:
    bool outermost_;
};

// While a deferral is alive, boxes are kept instead of shown and answered
// with their default button (OK, Yes); the owner decides afterwards whether
// they are shown (Show) or dropped. For runs whose boxes only matter when
// the run counts, such as one candidate of a selection. Deferrals nest: the
// innermost one keeps the boxes. A deferral that lets questions pass keeps
// only the boxes with OK alone and shows every box that asks something.
// A kept box is never counted as shown in the command scope.
class MessageBoxDeferral {
  public:
    struct Box {
        std::string text;
        std::string caption;
        int flags = 0;
    };
    explicit MessageBoxDeferral(bool questionsPass = false);
    ~MessageBoxDeferral();
    MessageBoxDeferral(const MessageBoxDeferral&) = delete;
    MessageBoxDeferral& operator=(const MessageBoxDeferral&) = delete;

    // Ends the deferral (later boxes are shown again) and hands over the
    // boxes kept, in the order they came.
    std::vector<Box> Take();
    // Shows kept boxes through MessageBox.
    static void Show(const std::vector<Box>& boxes);

  private:
    MessageBoxDeferral* outer_;
    bool questionsPass_;
    bool active_ = true;
    std::vector<Box> boxes_;
    friend int MessageBox(const std::string&, const std::string&, int);
};

}  // namespace platform
