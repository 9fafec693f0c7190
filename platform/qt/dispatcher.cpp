#include "platform/qt/dispatcher.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QWidget>

#include "platform/core/message_box.h"

namespace gui {
namespace {
int g_depth = 0;
std::exception_ptr g_pending;

struct DepthGuard {
    DepthGuard() { ++g_depth; }
    ~DepthGuard() { --g_depth; }
};
}  // namespace

std::string ExceptionText(std::exception_ptr exception) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return {};
}

void ShowException(std::exception_ptr exception) noexcept {
    try {
        platform::MessageBox(ExceptionText(exception), kExceptionCaption,
                             platform::kMbOk | platform::kMbIconError);
    } catch (...) {
        // Nothing sensible is left to show with.
    }
}

bool Dispatch(const Handler& handler) {
    if (!handler) return true;
    DepthGuard guard;
    if (g_depth > 1) {
        try {
            handler();
            return true;
        } catch (...) {
            if (!g_pending) g_pending = std::current_exception();
            return false;
        }
    }
    std::exception_ptr failure;
    try {
        handler();
    } catch (...) {
        failure = std::current_exception();
    }
    // A nested handler's exception that no control method threw again.
    if (!failure) failure = g_pending;
    g_pending = nullptr;
    if (!failure) return true;
    ShowException(failure);
    return false;
}

void RethrowPending() {
    if (!g_pending) return;
    std::exception_ptr pending = g_pending;
    g_pending = nullptr;
    std::rethrow_exception(pending);
}

std::unique_ptr<QTranslator> InstallQtTranslation() {
    auto translator = std::make_unique<QTranslator>();
    // The interface is Russian whatever the user's locale, so Qt's own texts are too.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::Show && receiver->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(receiver);
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->windowTitle().isEmpty())
            widget->setWindowTitle(QString::fromUtf8(kProgramName));
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

}  // namespace gui
