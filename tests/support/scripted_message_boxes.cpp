#include "tests/support/scripted_message_boxes.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedMessageBoxes::ScriptedMessageBoxes() { previous_ = platform::SetMessageBoxService(this); }

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    if (!verified_) VerifyAllShown();
    platform::SetMessageBoxService(previous_);
}

ScriptedMessageBoxes& ScriptedMessageBoxes::Expect(const std::string& text, const std::string& caption,
                                                   int flags, int answer) {
    script_.push_back({text, caption, flags, answer, false});
    return *this;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::ExpectContaining(const std::string& fragment, int answer) {
    script_.push_back({fragment, "", 0, answer, true});
    return *this;
}

ScriptedMessageBoxes& ScriptedMessageBoxes::AllowAny(int answer) {
    allowAny_ = true;
    anyAnswer_ = answer;
    return *this;
}

int ScriptedMessageBoxes::Show(const std::string& text, const std::string& caption, int flags) {
    shown_.push_back({text, caption, flags});
    if (script_.empty()) {
        if (allowAny_) return anyAnswer_;
        ADD_FAILURE() << "Unexpected message box\n  caption: [" << caption << "]\n  text: [" << text
                      << "]\n  flags: " << flags;
        return platform::kIdCancel;
    }
    Entry expected = script_.front();
    script_.pop_front();
    if (expected.fragmentOnly) {
        EXPECT_NE(text.find(expected.text), std::string::npos)
            << "Message box text [" << text << "] lacks [" << expected.text << "]";
    } else {
        EXPECT_EQ(text, expected.text) << "caption: [" << caption << "]";
        EXPECT_EQ(caption, expected.caption) << "text: [" << text << "]";
        EXPECT_EQ(flags, expected.flags) << "text: [" << text << "]";
    }
    return expected.answer;
}

void ScriptedMessageBoxes::VerifyAllShown() {
    verified_ = true;
    for (const Entry& e : script_) ADD_FAILURE() << "Expected message box was not shown: [" << e.text << "]";
    script_.clear();
}

}  // namespace testing_support
