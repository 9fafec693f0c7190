#pragma once
// The bytes of plain values appended to an imprint of what a state holds,
// so that two states compare by their imprints: numbers and the load
// records, which have no padding.
#include <string>
#include <type_traits>
#include <vector>

namespace mainwindow {

template <typename T>
requires std::is_trivially_copyable_v<T>
void Append(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <typename T>
void Append(std::string& out, const std::vector<T>& values) {
    Append(out, values.size());
    for (const T& v : values) Append(out, v);
}

}  // namespace mainwindow
