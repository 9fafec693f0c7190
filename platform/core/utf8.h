#pragma once
// Reading UTF-8 text one character at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The code point of the UTF-8 sequence at text[i] (i < text.size()),
// advancing i past it. Nothing for a malformed sequence (an invalid or stray
// byte, a broken or truncated sequence, an overlong form, a surrogate, a
// value beyond U+10FFFF); i then stands after the bytes read, so that the
// next call starts at the byte that broke the sequence.
std::optional<std::uint32_t> NextUtf8CodePoint(std::string_view text, std::size_t& i);

}  // namespace platform
