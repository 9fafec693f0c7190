#pragma once
// Little-endian field access at explicit byte offsets, for records that live
// in files. Never map a struct onto file bytes: read and write field by field.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace common {

static_assert(std::endian::native == std::endian::little, "file images assume a little-endian host");

template <typename T>
void PutLE(std::uint8_t* base, std::size_t offset, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(base + offset, &value, sizeof(T));
}

template <typename T>
T GetLE(const std::uint8_t* base, std::size_t offset) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, base + offset, sizeof(T));
    return value;
}

}  // namespace common
