#pragma once
// Reading the numbers that the user types into edit fields. A field may use
// a comma or a point as the decimal separator, may contain blanks and may be
// a simple arithmetic expression of numbers joined by + - * /, which is
// evaluated. A refused text raises one modal box that names the field.
//
// Conversion never depends on the process locale: "2.5" and "2,5" read the
// same under every locale.
#include <string>
#include <string_view>

namespace common {

// Evaluates numbers joined by + - * / (no parentheses); * and / bind before
// + and -, each level left to right. Blanks are ignored; a single sign may
// stand before a number ("-5", "2*-3" = -6). A number is read with "." as its
// point (1.5e3, 2E-2 and .5 are numbers). Sets *error to 0 and returns the
// value, or sets *error to 1 and returns 0 for: a character that belongs to
// no number or operator, a number that does not convert, an operator without
// an operand on either side ("5*", "*5", "5**2"), a division by zero, and a
// result that is not finite. An empty text gives 0 without error.
// A number of 100 characters or more shows the box "Выражение (<text>)
// слишком длинное " and gives 1 with *error = 1.
double EvaluateExpression(std::string_view text, int* error);

// Reads an edit field. Every "," of the text becomes "." and every blank is
// removed; the rest is evaluated. Returns 0 and stores the value, or returns
// 1 after the box "Строка (<cleaned text>) не может быть преобразована в
// число" captioned "Недопустимое числовое значение в поле "<label>"". A
// refused field leaves *value unchanged. The label is the field's caption as
// the user sees it (UTF-8).
int ParseNumberField(const std::string& label, std::string_view text, double* value);

// ParseNumberField followed by a range test. On a value outside the range
// they show the box "Заданное значение (<text as typed, its decimal
// separators the user's>) выходит за рамки допустимого диапазона (<range>)"
// captioned "Поле "<label>"" and return 1;
// *value is then left unchanged as well.
//   ParsePositive:    refused when value <= 1e-6; range "больше 0".
//   ParseRangeUpper:  refused when value <= 1e-6 or value > max;
//                     range "больше 0, не больше <max>".
//   ParseRange:       refused when value < min or value > max (both bounds
//                     allowed); range "<min> : <max>".
//   ParseNonNegative: refused when value < 0; range "не меньше 0".
// min and max are shown with two decimals and the user's decimal separator.
int ParsePositive(const std::string& label, std::string_view text, double* value);
// The largest value ParsePositive and ParseRangeUpper refuse: a positive
// value is above it.
inline constexpr double kPositiveFloor = 1e-6;
int ParseRangeUpper(const std::string& label, std::string_view text, double max, double* value);
int ParseRange(const std::string& label, std::string_view text, double min, double max, double* value);
int ParseNonNegative(const std::string& label, std::string_view text, double* value);

}  // namespace common
