#pragma once
// The fuzz inputs of project files, with their runs of zero bytes written
// short: a project file is mostly zeros (the open stretches of the block,
// the unused directory entries), and a mutation spent on them finds
// nothing. A zero byte is followed by a count n (LEB128, at most three
// bytes) and stands for n + 1 zeros; every other byte stands for itself.
// Any file can be written this way, so every input of the reader can still
// be reached.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zero_runs {

// Expanded files are cut at this size.
inline constexpr std::size_t kMaxExpanded = 8u << 20;

inline void Expand(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size() && out.size() < kMaxExpanded) {
        const std::uint8_t b = in[i++];
        if (b != 0) {
            out.push_back(b);
            continue;
        }
        std::size_t n = 0;
        for (int shift = 0; shift < 21 && i < in.size(); shift += 7) {
            const std::uint8_t c = in[i++];
            n |= static_cast<std::size_t>(c & 0x7f) << shift;
            if ((c & 0x80) == 0) break;
        }
        out.resize(std::min(out.size() + n + 1, kMaxExpanded), 0);
    }
}

inline std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> in) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] != 0) {
            out.push_back(in[i++]);
            continue;
        }
        std::size_t run = 1;
        while (i + run < in.size() && in[i + run] == 0 && run < (std::size_t{1} << 21)) ++run;
        i += run;
        std::size_t n = run - 1;
        out.push_back(0);
        do {
            const auto c = static_cast<std::uint8_t>(n & 0x7f);
            n >>= 7;
            out.push_back(n != 0 ? static_cast<std::uint8_t>(c | 0x80) : c);
        } while (n != 0);
    }
    return out;
}

}  // namespace zero_runs
