#pragma once
// Every event handler of the windows runs through Dispatch: an exception that
// leaves a handler is shown in an error box and the program goes on.
//
// Handlers nest: a handler that sets a control runs that control's handler.
// An exception of the inner handler is caught before it would cross Qt's
// signal code, kept, and thrown again by the control method that the outer
// handler called (RethrowPending), so that it ends the outer handler as well
// and is shown once, by the outermost Dispatch.
#include <QApplication>
#include <QTranslator>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace gui {

using Handler = std::function<void()>;

// Runs the handler when it is set. Returns false when an exception left it.
bool Dispatch(const Handler& handler);

// Throws the exception that a nested handler left, if any. The control
// methods that run handlers call it after the change.
void RethrowPending();

// Shows an exception in an error box: its message for a standard exception,
// an empty message for anything else.
void ShowException(std::exception_ptr exception) noexcept;

// The message text ShowException gives an exception.
std::string ExceptionText(std::exception_ptr exception);

// The program's name as the user reads it.
inline constexpr const char* kProgramName = "Ворник";

// Caption of the error box of an exception.
inline constexpr const char* kExceptionCaption = kProgramName;

// Installs Qt's own Russian translation (file dialogs, standard buttons,
// context menus of the edit fields) from Qt's translations folder. Returns
// the installed translator, which removes itself when destroyed, or nothing
// when the translation is not installed on this machine.
std::unique_ptr<QTranslator> InstallQtTranslation();

// The application object: catches what would otherwise leave the event loop
// through an event that is no handler of ours (painting, resizing ...), and
// titles a window or box that has no caption of its own with the program's
// name as it comes up.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace gui
