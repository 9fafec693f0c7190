#include <gtest/gtest.h>

#include "platform/core/cp1251.h"
#include "platform/core/message_log.h"
#include "platform/core/number_text.h"

using namespace platform;

TEST(Cp1251, RoundTripsCyrillicAndPunctuation) {
    const std::string utf8 = "С345Б-1 Ёё №5 «Ворник» — тест";
    const std::string bytes = Utf8ToCp1251(utf8);
    EXPECT_EQ(bytes.size(), 29u);  // one byte a character
    EXPECT_EQ(Cp1251ToUtf8(bytes), utf8);
}

TEST(Cp1251, KnownBytes) {
    // Code page 1251: А = C0, я = FF, Ё = A8, ё = B8, № = B9, Б = C1.
    EXPECT_EQ(Utf8ToCp1251("АяЁё№Б"), std::string("\xC0\xFF\xA8\xB8\xB9\xC1"));
    EXPECT_EQ(Cp1251ToUtf8("\xC3\xCE\xD1\xD2"), "ГОСТ");
}

TEST(Cp1251, UnmappableAndMalformedInput) {
    EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
    EXPECT_EQ(Utf8ToCp1251(std::string("x\xD0")), "x?");  // truncated sequence
    EXPECT_EQ(Cp1251ToUtf8(std::string("\x98")), "\xEF\xBF\xBD");  // undefined byte
}

TEST(NumberText, FormatsWithTheUserSeparator) {
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFixed(2.5, 2), "2,50");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0,00");
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFixed(1234.5678, 1), "1234.6");
    EXPECT_EQ(FormatFixed(7, 0), "7");
}

TEST(NumberText, ParsesPlainNumbersWhateverTheLocale) {
    EXPECT_EQ(ParsePlainNumber("2.5"), 2.5);
    EXPECT_EQ(ParsePlainNumber("2,5"), 2.5);
    EXPECT_EQ(ParsePlainNumber("-1e3"), -1000.0);
    EXPECT_EQ(ParsePlainNumber("+4"), 4.0);
    for (const char* bad : {"", "abc", "1.5x", "nan", "inf", "1e999", "++1", "1..2"})
        EXPECT_FALSE(ParsePlainNumber(bad).has_value()) << bad;
}

TEST(MessageLog, LinesKeepTheirColour) {
    HeadlessLogSink sink;
    MessageLogSink* previous = SetMessageLogSink(&sink);
    AppendLogLine("ошибка", LogColour::Red);
    AppendLogLine("сведения", LogColour::Blue);
    SetMessageLogSink(previous);
    ASSERT_EQ(sink.Lines().size(), 2u);
    EXPECT_EQ(sink.Lines()[0], (HeadlessLogSink::Line{"ошибка", LogColour::Red}));
    EXPECT_EQ(sink.Lines()[1], (HeadlessLogSink::Line{"сведения", LogColour::Blue}));
}
