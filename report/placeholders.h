#pragma once
// The registry of placeholder names: every word beginning with "%" that the
// report's documents may hold and that the report replaces. The template
// packer refuses any other "%" name, and the report's last step blanks
// whatever registry name is still left, so that no "%" name reaches the user.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace report {

// Every name, the longer of two names that begin alike before the shorter.
const std::vector<std::string_view>& PlaceholderNames();
bool IsPlaceholder(std::string_view name);

// The longest registry name that `text` holds at `position`; empty when
// none does.
std::string_view LongestPlaceholderAt(std::string_view text, std::size_t position);

// The slot of the n-th performed check of a check section: "%Coeff_0" and n
// for n up to 9, "%Coeff_" and n from 10 on.
std::string CoefficientPlaceholder(int n);
// The slot of the n-th weld factor of a weld table: "%WCHECK_" and n in two
// digits.
std::string WeldFactorPlaceholder(int n);
// The largest n with a slot in the registry.
inline constexpr int kMaxCoefficientSlots = 30;

}  // namespace report
