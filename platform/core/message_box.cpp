#include "platform/core/message_box.h"

#include <cstdio>
#include <map>
#include <utility>

namespace platform {
namespace {

MessageBoxService* g_service = nullptr;
MessageBoxDeferral* g_deferral = nullptr;
int g_scopeDepth = 0;
std::map<std::pair<std::string, std::string>, int> g_shownInScope;

int DefaultAnswer(int flags) {
    switch (ButtonsOf(flags)) {
        case kMbYesNo:
        case kMbYesNoCancel:
            return kIdYes;
        default:
            return kIdOk;
    }
}

}  // namespace

MessageBoxService* SetMessageBoxService(MessageBoxService* service) {
    MessageBoxService* previous = g_service;
    g_service = service;
    return previous;
}

MessageBoxService* GetMessageBoxService() { return g_service; }

int MessageBox(const std::string& text, const std::string& caption, int flags) {
    if (g_deferral != nullptr && !(g_deferral->questionsPass_ && ButtonsOf(flags) != kMbOk)) {
        g_deferral->boxes_.push_back({text, caption, flags});
        return DefaultAnswer(flags);
    }
    std::pair<std::string, std::string> key;
    if (g_scopeDepth > 0) {
        key = {text, caption};
        auto it = g_shownInScope.find(key);
        if (it != g_shownInScope.end()) return it->second;
    }
    int answer;
    if (g_service) {
        answer = g_service->Show(text, caption, flags);
    } else {
        std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
        answer = DefaultAnswer(flags);
    }
    if (g_scopeDepth > 0) g_shownInScope.emplace(std::move(key), answer);
    return answer;
}

MessageBoxCommandScope::MessageBoxCommandScope() : outermost_(g_scopeDepth == 0) {
    ++g_scopeDepth;
    if (outermost_) g_shownInScope.clear();
}

MessageBoxCommandScope::~MessageBoxCommandScope() {
    --g_scopeDepth;
    if (outermost_) g_shownInScope.clear();
}

MessageBoxDeferral::MessageBoxDeferral(bool questionsPass)
    : outer_(g_deferral), questionsPass_(questionsPass) {
    g_deferral = this;
}

MessageBoxDeferral::~MessageBoxDeferral() {
    Take();
}

std::vector<MessageBoxDeferral::Box> MessageBoxDeferral::Take() {
    if (active_) {
        active_ = false;
        // Deferrals end in the reverse order of their start.
        if (g_deferral == this) g_deferral = outer_;
    }
    return std::move(boxes_);
}

void MessageBoxDeferral::Show(const std::vector<Box>& boxes) {
    for (const Box& b : boxes) MessageBox(b.text, b.caption, b.flags);
}

}  // namespace platform
