// The two model headers byte for byte, each value at its offset written out
// by hand as little-endian bytes (IEEE 754 doubles: 6.0 = 0x4018000000000000,
// 3.0 = 0x4008..., 2.0 = 0x4000..., 1.5 = 0x3FF8..., 0.7 = 0x3FE6666666666666),
// the bytes the layout leaves open kept as they were read.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "project/model_records.h"

namespace {

template <std::size_t N>
void Put(std::array<std::uint8_t, N>& b, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    for (std::uint8_t v : bytes) b[offset++] = v;
}

constexpr std::initializer_list<std::uint8_t> kSix{0, 0, 0, 0, 0, 0, 0x18, 0x40};
constexpr std::initializer_list<std::uint8_t> kThree{0, 0, 0, 0, 0, 0, 0x08, 0x40};
constexpr std::initializer_list<std::uint8_t> kTwo{0, 0, 0, 0, 0, 0, 0x00, 0x40};
constexpr std::initializer_list<std::uint8_t> kOneHalf{0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
constexpr std::initializer_list<std::uint8_t> kPointSeven{0x66, 0x66, 0x66, 0x66, 0x66, 0x66, 0xE6, 0x3F};

TEST(ModelHeaderBytes, Beam) {
    project::BeamModelHeader h;
    h.CaseCount = 3;
    h.Length = 6;
    h.Capacity = 100;
    h.SupportCount = 2;
    h.CombinationCount = 4;
    h.BracingStepXY = 1.5;
    h.BracingStepUpper = 3;
    h.BracingStepLower = 2;
    h.Open4[1] = 0x5A;
    h.Open56[5] = 0xAB;

    std::array<std::uint8_t, 128> want{};
    Put(want, 0, {3, 0, 0, 0, 0, 0x5A, 0, 0});
    Put(want, 8, kSix);
    Put(want, 16, {100, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0});
    Put(want, 32, kOneHalf);
    Put(want, 40, kThree);
    Put(want, 48, kTwo);
    want[61] = 0xAB;
    EXPECT_EQ(h.ToBytes(), want);
    EXPECT_EQ(project::BeamModelHeader::FromBytes(want.data()), h);
}

TEST(ModelHeaderBytes, Rack) {
    project::RackModelHeader h;
    h.CaseCount = 2;
    h.Height = 6;
    h.Capacity = 100;
    h.SupportCount = 1;
    h.CombinationCount = 1;
    h.RegionCount = 2;
    h.RegionLengths[0] = h.RegionLengths[1] = 3;
    h.RegionLengths[2] = 6;  // an entry beyond the count is written as it stands
    h.MuXZ[1] = 2;
    h.MuXY[0] = 0.7;
    h.RegionsApplied = 1;
    h.Lc = 1.5;
    h.TopRestrainedXY = 1;
    h.Open2436[0] = 0x01;
    h.Open2452[59] = 0x11;

    std::array<std::uint8_t, 2512> want{};
    Put(want, 0, {2, 0, 0, 0, 0, 0, 0, 0});
    Put(want, 8, kSix);
    Put(want, 16, {100, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    Put(want, 32, kThree);
    Put(want, 40, kThree);
    Put(want, 48, kSix);
    Put(want, 832 + 8, kTwo);
    Put(want, 1632, kPointSeven);
    Put(want, 2432, {1, 0, 0, 0, 1, 0, 0, 0});
    Put(want, 2440, kOneHalf);
    Put(want, 2448, {1, 0, 0, 0});
    want[2511] = 0x11;
    EXPECT_EQ(h.ToBytes(), want);
    EXPECT_EQ(project::RackModelHeader::FromBytes(want.data()), h);
}

}  // namespace
