#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/core/message_box.h"
#include "tests/support/scripted_message_boxes.h"

using namespace platform;
using testing_support::ScriptedMessageBoxes;

TEST(ScriptedMessageBoxes, AnswersFromItsScriptAndRecords) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Сохранить?", "Вопрос", kMbYesNo | kMbIconQuestion, kIdNo)
        .Expect("Готово", "Инфо", kMbOk | kMbIconInformation, kIdOk);
    EXPECT_EQ(MessageBox("Сохранить?", "Вопрос", kMbYesNo | kMbIconQuestion), kIdNo);
    EXPECT_EQ(MessageBox("Готово", "Инфо", kMbOk | kMbIconInformation), kIdOk);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, "Вопрос");
    EXPECT_EQ(IconOf(boxes.Shown()[0].flags), kMbIconQuestion);
    EXPECT_EQ(ButtonsOf(boxes.Shown()[0].flags), kMbYesNo);
}

TEST(ScriptedMessageBoxes, UnexpectedBoxFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            MessageBox("Внезапно", "Ошибка", kMbOk | kMbIconError);
        },
        "Unexpected message box");
}

TEST(ScriptedMessageBoxes, ExpectedBoxNotShownFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("x", "y", kMbOk);
        },
        "was not shown");
}

TEST(ScriptedMessageBoxes, WrongTextFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("ожидали", "c", kMbOk);
            MessageBox("другое", "c", kMbOk);
        },
        "ожидали");
}

TEST(MessageBoxCommandScope, IdenticalBoxShownOnceWithinOneCommand) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Сталь не найдена", "Ошибка", kMbOk | kMbIconError, kIdOk)
        .Expect("Сталь не найдена", "Ошибка", kMbOk | kMbIconError, kIdOk);
    {
        MessageBoxCommandScope command;
        for (int candidate = 0; candidate < 5; ++candidate) MessageBox("Сталь не найдена", "Ошибка", kMbOk | kMbIconError);
        {
            MessageBoxCommandScope nested;  // inner scopes share the outer memory
            MessageBox("Сталь не найдена", "Ошибка", kMbOk | kMbIconError);
        }
    }
    // A new command shows it again.
    MessageBox("Сталь не найдена", "Ошибка", kMbOk | kMbIconError);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST(MessageBoxCommandScope, RepeatedQuestionReturnsTheFirstAnswer) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Продолжить?", "", kMbYesNo, kIdNo);
    MessageBoxCommandScope command;
    EXPECT_EQ(MessageBox("Продолжить?", "", kMbYesNo), kIdNo);
    EXPECT_EQ(MessageBox("Продолжить?", "", kMbYesNo), kIdNo);
}
