#pragma once
// Conversion between the single-byte Cyrillic code page 1251, in which names
// and grade keys live in records and files, and the UTF-8 shown on screen.
#include <string>
#include <string_view>

namespace platform {

std::string Cp1251ToUtf8(std::string_view bytes);
// Characters without a code-page byte become '?'.
std::string Utf8ToCp1251(std::string_view text);

}  // namespace platform
