#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <utility>

#include "platform/core/cp1251.h"
#include "platform/core/message_log.h"
#include "platform/core/number_text.h"
#include "platform/core/version_text.h"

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

// A magnitude of 10^15 and more has no meaningful decimals: the fixed text
// gives the general one, so a report paragraph shows 1E100 kN·m once, not
// as 1E100 beside a 101-digit number; below that bound the decimals stay.
TEST(NumberText, FixedTextOfVeryLargeMagnitudesIsTheGeneralOne) {
    SetDecimalSeparator(',');
    const std::tuple<double, int, const char*> cases[] = {
        {1e100, 1, "1E100"},
        {-1e100, 3, "-1E100"},
        {2.5e15, 0, "2,5E15"},
        {1e15, 2, "1E15"},
        {999999999999999.0, 0, "999999999999999"},
        {123456.789, 2, "123456,79"},
    };
    for (const auto& [x, decimals, text] : cases) EXPECT_EQ(FormatFixed(x, decimals), text) << x;
    SetDecimalSeparator('.');
    // The text reads back as the number.
    EXPECT_EQ(ParsePlainNumber(FormatFixed(-3.25e20, 2)), -3.25e20);
}

// The general format: at most 15 significant digits, no trailing zeros, an
// exponent only far from 1, the user's separator.
TEST(NumberText, GeneralFormat) {
    SetDecimalSeparator(',');
    const std::pair<double, const char*> cases[] = {
        {250, "250"},         {0.8, "0,8"},      {1.0, "1"},       {-0.0, "0"},
        {0.1 + 0.2, "0,3"},   {1.0 / 3, "0,333333333333333"}, {1e20, "1E20"},
        {1.5e-7, "1,5E-7"},   {-12.5, "-12,5"},  {123456789012345.0, "123456789012345"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(FormatGeneral(x), text) << x;
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "0");
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatGeneral(0.95), "0.95");
}

// The version text of the program file's stamp: the month in the genitive,
// the hour unpadded, the minutes in two digits, a closing blank.
TEST(VersionText, DateAndTimeOfTheProgramFile) {
    EXPECT_EQ(VersionText(FileStamp{2024, 3, 5, 14, 7, 0}), "Версия 4.1.2 от 5 марта 2024 г, 14:07 ");
    EXPECT_EQ(VersionText(FileStamp{2023, 12, 31, 9, 0, 59}), "Версия 4.1.2 от 31 декабря 2023 г, 9:00 ");
    EXPECT_EQ(VersionText(FileStamp{2020, 1, 1, 0, 10, 0}), "Версия 4.1.2 от 1 января 2020 г, 0:10 ");
    EXPECT_EQ(VersionText(std::nullopt), "Версия неизвестна");
    EXPECT_EQ(VersionText(FileStamp{2024, 13, 1, 0, 0, 0}), "Версия неизвестна");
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
