#include "sectiondata/common/number_input.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "tests/support/scripted_message_boxes.h"

using namespace common;

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
const std::string kLabel = "Длина элемента, м";
const std::string kNumberCaption = "Недопустимое числовое значение в поле \"Длина элемента, м\"";
const std::string kRangeCaption = "Поле \"Длина элемента, м\"";

enum class Reader { Field, Positive, RangeUpper, Range, NonNegative };

enum class Outcome {
    Accepted,    // value
    NotANumber,  // the number box with `shown` between the parentheses
    OutOfRange,  // the range box with `shown` and `range`
};

struct ParserCase {
    Reader reader;
    std::string text;
    Outcome outcome;
    double value = 0;   // when accepted
    std::string shown;  // the text the box repeats (the range box: in the user's separator)
    std::string range;  // the range of the range box, with "." as separator
    double min = 0;
    double max = 0;
};

ParserCase Accept(Reader r, std::string text, double value, double min = 0, double max = 0) {
    return {r, std::move(text), Outcome::Accepted, value, "", "", min, max};
}
ParserCase NotNumber(Reader r, std::string text, std::string shown, double min = 0, double max = 0) {
    return {r, std::move(text), Outcome::NotANumber, 0, std::move(shown), "", min, max};
}
ParserCase OutOfRange(Reader r, std::string text, std::string range, double min = 0, double max = 0) {
    std::string shown = text;
    return {r, std::move(text), Outcome::OutOfRange, 0, std::move(shown), std::move(range), min, max};
}

const std::vector<ParserCase>& Cases() {
    using R = Reader;
    static const std::vector<ParserCase> cases = {
        // Separators, blanks and numbers.
        Accept(R::Field, "1,5", 1.5),
        Accept(R::Field, "2.5", 2.5),
        Accept(R::Field, " 2 , 5 ", 2.5),
        Accept(R::Field, "1 000", 1000),
        Accept(R::Field, ".5", 0.5),
        Accept(R::Field, "1e3", 1000),
        Accept(R::Field, "2,5E+2", 250),
        Accept(R::Field, "1e308", 1e308),
        Accept(R::Field, std::string(99, '9'), 1e99),  // 99 characters are still a number
        // Expressions: * and / before + and -, each level left to right.
        Accept(R::Field, "2+3*4", 14),
        Accept(R::Field, "10/4/5", 0.5),
        Accept(R::Field, "8/2*4", 16),
        Accept(R::Field, "1-2-3", -4),
        Accept(R::Field, "2*3+4*5", 26),
        Accept(R::Field, "-2*3", -6),
        Accept(R::Field, "1e3-2", 998),
        Accept(R::Field, "1e-3*2", 0.002),
        Accept(R::Field, "1,5e-1+0,05", 0.2),
        // A sign before an operand is a sign, not an empty operand.
        Accept(R::Field, "-5", -5),
        Accept(R::Field, "+5", 5),
        Accept(R::Field, "2*-3", -6),
        Accept(R::Field, "2--3", 5),
        Accept(R::Field, "6/-4", -1.5),
        // An empty text reads as 0.
        Accept(R::Field, "", 0),
        Accept(R::Field, "   ", 0),
        // Texts that are no number; the box repeats the cleaned text.
        NotNumber(R::Field, "5/0", "5/0"),
        NotNumber(R::Field, "1..2", "1..2"),
        NotNumber(R::Field, "1,5,5", "1.5.5"),
        NotNumber(R::Field, "abc", "abc"),
        NotNumber(R::Field, "(2)", "(2)"),
        NotNumber(R::Field, "12 x", "12x"),
        NotNumber(R::Field, "0x10", "0x10"),
        NotNumber(R::Field, "1e", "1e"),
        NotNumber(R::Field, "2 м", "2м"),
        // Operators without an operand are refused, never read as 0.
        NotNumber(R::Field, "5*", "5*"),
        NotNumber(R::Field, "*5", "*5"),
        NotNumber(R::Field, "5**2", "5**2"),
        NotNumber(R::Field, "5+", "5+"),
        NotNumber(R::Field, "-", "-"),
        NotNumber(R::Field, "2*--3", "2*--3"),
        NotNumber(R::Field, "2/*3", "2/*3"),
        // Non-finite numbers and results.
        NotNumber(R::Field, "1e999", "1e999"),
        NotNumber(R::Field, "nan", "nan"),
        NotNumber(R::Field, "inf", "inf"),
        NotNumber(R::Field, "-inf", "-inf"),
        NotNumber(R::Field, "1e308*10", "1e308*10"),
        NotNumber(R::Field, "1e308+1e308", "1e308+1e308"),
        NotNumber(R::Field, "1e300/1e-300", "1e300/1e-300"),
        // ParsePositive: above 1e-6.
        Accept(R::Positive, "1,1e-6", 1.1e-6),
        Accept(R::Positive, "0,3", 0.3),
        OutOfRange(R::Positive, "1e-6", "больше 0"),
        OutOfRange(R::Positive, "0,000001", "больше 0"),
        OutOfRange(R::Positive, "", "больше 0"),
        OutOfRange(R::Positive, "-2,5", "больше 0"),
        NotNumber(R::Positive, "abc", "abc"),
        // ParseRangeUpper: above 1e-6, up to max inclusive.
        Accept(R::RangeUpper, "2,5", 2.5, 0, 2.5),
        Accept(R::RangeUpper, "2e-6", 2e-6, 0, 2.5),
        OutOfRange(R::RangeUpper, "2.51", "больше 0, не больше 2.50", 0, 2.5),
        OutOfRange(R::RangeUpper, "0", "больше 0, не больше 2.50", 0, 2.5),
        OutOfRange(R::RangeUpper, "1e-6", "больше 0, не больше 2.50", 0, 2.5),
        NotNumber(R::RangeUpper, "2,5*", "2.5*", 0, 2.5),
        // ParseRange: both bounds inclusive.
        Accept(R::Range, "120", 120, 120, 220),
        Accept(R::Range, "220", 220, 120, 220),
        Accept(R::Range, "1 2 0", 120, 120, 220),
        Accept(R::Range, "110+10", 120, 120, 220),
        OutOfRange(R::Range, "100", "120.00 : 220.00", 120, 220),
        OutOfRange(R::Range, "220,01", "120.00 : 220.00", 120, 220),
        OutOfRange(R::Range, "119.99", "120.00 : 220.00", 120, 220),
        OutOfRange(R::Range, "-5,5", "-5.00 : 5.00", -5, 5),
        Accept(R::Range, "-5", -5, -5, 5),
        // ParseNonNegative: 0 and above, no upper test.
        Accept(R::NonNegative, "", 0),
        Accept(R::NonNegative, "0", 0),
        Accept(R::NonNegative, "1e20", 1e20),
        OutOfRange(R::NonNegative, "-1e-9", "не меньше 0"),
        OutOfRange(R::NonNegative, "-0,5", "не меньше 0"),
        NotNumber(R::NonNegative, "1/0", "1/0"),
    };
    return cases;
}

int Read(const ParserCase& c, double* value) {
    switch (c.reader) {
        case Reader::Field:
            return ParseNumberField(kLabel, c.text, value);
        case Reader::Positive:
            return ParsePositive(kLabel, c.text, value);
        case Reader::RangeUpper:
            return ParseRangeUpper(kLabel, c.text, c.max, value);
        case Reader::Range:
            return ParseRange(kLabel, c.text, c.min, c.max, value);
        case Reader::NonNegative:
            return ParseNonNegative(kLabel, c.text, value);
    }
    return -1;
}

// The range as the box shows it under the given decimal separator.
std::string Localised(std::string range, char separator) {
    for (char& ch : range)
        if (ch == '.') ch = separator;
    return range;
}

// The value as the range box repeats it: as typed, with every decimal
// separator the user's, as the range beside it. (The box repeated the text
// as typed: "0,005" beside "0.01 : 1000.00".)
std::string TypedAsShown(std::string typed, char separator) {
    for (char& ch : typed)
        if (ch == '.' || ch == ',') ch = separator;
    return typed;
}

void RunTable(char separator) {
    for (const ParserCase& c : Cases()) {
        SCOPED_TRACE("text [" + c.text + "]");
        testing_support::ScriptedMessageBoxes boxes;
        if (c.outcome == Outcome::NotANumber) {
            boxes.Expect("Строка (" + c.shown + ") не может быть преобразована в число", kNumberCaption,
                         kErrorBox);
        } else if (c.outcome == Outcome::OutOfRange) {
            boxes.Expect("Заданное значение (" + TypedAsShown(c.shown, separator) +
                             ") выходит за рамки допустимого диапазона (" + Localised(c.range, separator) +
                             ")",
                         kRangeCaption, kErrorBox);
        }
        const double untouched = 4321.5;
        double value = untouched;
        const int status = Read(c, &value);
        if (c.outcome == Outcome::Accepted) {
            EXPECT_EQ(status, 0);
            EXPECT_DOUBLE_EQ(value, c.value);
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(value, untouched) << "a refused field must keep its value";
        }
    }
}

// Restores the decimal separator and the C locale after each test.
class ParserUnderSetting : public ::testing::Test {
  protected:
    void TearDown() override {
        platform::SetDecimalSeparator('.');
        std::setlocale(LC_ALL, "C");
    }
};

bool SetRussianLocale() {
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "ru_RU.CP1251", "ru_RU"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) return true;
    }
    return false;
}

}  // namespace

TEST_F(ParserUnderSetting, TableWithPointSeparator) {
    platform::SetDecimalSeparator('.');
    RunTable('.');
}

TEST_F(ParserUnderSetting, TableWithCommaSeparator) {
    platform::SetDecimalSeparator(',');
    RunTable(',');
}

TEST_F(ParserUnderSetting, TableUnderRussianLocale) {
    if (!SetRussianLocale()) GTEST_SKIP() << "no Russian locale installed";
    platform::SetDecimalSeparator(',');
    RunTable(',');
}

TEST(ParseNumberField, NumberOfHundredCharactersShowsBothBoxes) {
    const std::string digits(100, '1');
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Выражение (" + digits + ") слишком длинное ", " ", kErrorBox)
        .Expect("Строка (" + digits + ") не может быть преобразована в число", kNumberCaption, kErrorBox);
    double value = 7;
    EXPECT_EQ(ParseNumberField(kLabel, digits, &value), 1);
    EXPECT_EQ(value, 7);
}

TEST(ParseRange, TooLongNumberNeverReachesTheRangeBox) {
    const std::string text = "1+" + std::string(100, '0');
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Выражение (" + text + ") слишком длинное ", " ", kErrorBox)
        .Expect("Строка (" + text + ") не может быть преобразована в число", kNumberCaption, kErrorBox);
    double value = 7;
    EXPECT_EQ(ParseRange(kLabel, text, 0, 10, &value), 1);
    EXPECT_EQ(value, 7);
}

TEST(EvaluateExpression, DirectCallersGetNoCommaRuleAndNoBox) {
    struct Case {
        const char* text;
        int error;
        double value;
    };
    const Case cases[] = {
        {"1 000", 0, 1000}, {"", 0, 0},   {"2+3*4", 0, 14}, {"1,5", 1, 0},
        {"5/0", 1, 0},      {"5*", 1, 0}, {"1e999", 1, 0},  {"2*-3", 0, -6},
    };
    testing_support::ScriptedMessageBoxes boxes;  // none may be shown
    for (const Case& c : cases) {
        int error = -1;
        const double value = EvaluateExpression(c.text, &error);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(EvaluateExpression, TooLongNumberGivesOneWithError) {
    const std::string text = "2*" + std::string(120, '5');
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Выражение (" + text + ") слишком длинное ", " ", kErrorBox);
    int error = 0;
    EXPECT_EQ(EvaluateExpression(text, &error), 1.0);
    EXPECT_EQ(error, 1);
}
