#pragma once
// A strict message-box responder for tests: every box must be expected, in
// order; it records what was shown and answers from its script. Any box not
// in the script fails the running test.
#include <deque>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

namespace testing_support {

struct ShownBox {
    std::string text;
    std::string caption;
    int flags = 0;
};

class ScriptedMessageBoxes : public platform::MessageBoxService {
public:
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes() override;

    // The next box must have exactly this text, caption and flags.
    ScriptedMessageBoxes& Expect(const std::string& text, const std::string& caption, int flags,
                                 int answer = platform::kIdOk);
    // The next box's text must contain `fragment`; caption and flags are not compared.
    ScriptedMessageBoxes& ExpectContaining(const std::string& fragment, int answer = platform::kIdOk);
    // Any further boxes are answered with `answer` and recorded, not failed.
    ScriptedMessageBoxes& AllowAny(int answer = platform::kIdOk);

    int Show(const std::string& text, const std::string& caption, int flags) override;

    const std::vector<ShownBox>& Shown() const { return shown_; }
    std::size_t Pending() const { return script_.size(); }
    // Fails the test when expected boxes were not shown; also done on destruction.
    void VerifyAllShown();

private:
    struct Entry {
        std::string text;
        std::string caption;
        int flags = 0;
        int answer = platform::kIdOk;
        bool fragmentOnly = false;
    };
    std::deque<Entry> script_;
    std::vector<ShownBox> shown_;
    platform::MessageBoxService* previous_ = nullptr;
    bool allowAny_ = false;
    int anyAnswer_ = platform::kIdOk;
    bool verified_ = false;
};

}  // namespace testing_support
