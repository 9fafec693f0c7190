#include <gtest/gtest.h>

#include <cstring>

#include "sectiondata/section_record.h"

using sectiondata::SectionRecord;

TEST(SectionRecord, FieldOffsetsInTheFileImage) {
    SectionRecord r;
    r.tw = 6.5;
    r.hw = 380;
    r.b1 = 200;
    r.t1 = 12;
    r.b2 = 180;
    r.t2 = 10;
    r.group = 11;
    r.index = -1;
    r.orientation = 1;
    r.kind = 9;
    r.flag = 2;
    r.flag2 = 3;
    r.flag3 = 4;
    r.extra1 = 1.5f;
    r.extra2 = 2.5f;
    r.extra3 = 3.5f;
    r.extra4 = 4.5f;
    r.filled = 1;
    const auto bytes = r.ToBytes();
    ASSERT_EQ(bytes.size(), 88u);

    auto d = [&](std::size_t off) {
        double v;
        std::memcpy(&v, bytes.data() + off, 8);
        return v;
    };
    auto i32 = [&](std::size_t off) {
        std::int32_t v;
        std::memcpy(&v, bytes.data() + off, 4);
        return v;
    };
    auto f32 = [&](std::size_t off) {
        float v;
        std::memcpy(&v, bytes.data() + off, 4);
        return v;
    };
    EXPECT_EQ(d(0), 6.5);
    EXPECT_EQ(d(8), 380);
    EXPECT_EQ(d(16), 200);
    EXPECT_EQ(d(24), 12);
    EXPECT_EQ(d(32), 180);
    EXPECT_EQ(d(40), 10);
    EXPECT_EQ(i32(48), 11);
    EXPECT_EQ(i32(52), -1);
    EXPECT_EQ(i32(56), 1);
    EXPECT_EQ(bytes[60], 9);
    EXPECT_EQ(bytes[61], 2);
    EXPECT_EQ(bytes[62], 3);
    EXPECT_EQ(bytes[63], 4);
    EXPECT_EQ(f32(64), 1.5f);
    EXPECT_EQ(f32(68), 2.5f);
    EXPECT_EQ(f32(72), 3.5f);
    EXPECT_EQ(f32(76), 4.5f);
    EXPECT_EQ(bytes[80], 1);
    for (std::size_t i = 81; i < 88; ++i) EXPECT_EQ(bytes[i], 0) << "open byte " << i;

    const SectionRecord back = SectionRecord::FromBytes(bytes.data());
    EXPECT_EQ(std::memcmp(back.ToBytes().data(), bytes.data(), bytes.size()), 0);
    EXPECT_TRUE(back.IsFilled());
}

TEST(SectionRecord, WritingKeepsTheOpenBytes) {
    std::uint8_t image[88];
    std::memset(image, 0xAB, sizeof image);
    SectionRecord r;
    r.filled = 1;
    r.WriteTo(image);
    for (std::size_t i = 81; i < 88; ++i) EXPECT_EQ(image[i], 0xAB);
    EXPECT_EQ(image[80], 1);
}

#include "platform/core/cp1251.h"
#include "sectiondata/material_record.h"

TEST(MaterialRecord, LayoutAndCp1251KeyRoundTrip) {
    sectiondata::MaterialRecord m;
    ASSERT_TRUE(m.SetGradeKeyBytes(platform::Utf8ToCp1251("C345Б-1R")));  // 8 bytes in CP1251
    m.standardIndex = 2;
    m.E = 2.06e5;
    m.Ry = 340;
    m.density = 7850;
    const auto bytes = m.ToBytes();
    EXPECT_EQ(bytes[0], 'C');
    EXPECT_EQ(bytes[4], 0xC1);  // Б
    EXPECT_EQ(bytes[8], 0);
    std::int16_t standard;
    std::memcpy(&standard, bytes.data() + 10, 2);
    EXPECT_EQ(standard, 2);
    double e, ry, density;
    std::memcpy(&e, bytes.data() + 16, 8);
    std::memcpy(&ry, bytes.data() + 40, 8);
    std::memcpy(&density, bytes.data() + 64, 8);
    EXPECT_EQ(e, 2.06e5);
    EXPECT_EQ(ry, 340);
    EXPECT_EQ(density, 7850);
    const auto back = sectiondata::MaterialRecord::FromBytes(bytes.data());
    EXPECT_EQ(platform::Cp1251ToUtf8(back.GradeKeyBytes()), "C345Б-1R");
    EXPECT_FALSE(m.SetGradeKeyBytes("0123456789"));  // no room for the terminator
    EXPECT_EQ(platform::Cp1251ToUtf8(m.GradeKeyBytes()), "C345Б-1R");
}

TEST(WeldParamRecord, Layout) {
    sectiondata::WeldParamRecord w;
    w.set = 1;
    w.Rwf = 216;
    w.gamma_wz = 1;
    const auto bytes = w.ToBytes();
    EXPECT_EQ(bytes[0], 1);
    double rwf, gwz;
    std::memcpy(&rwf, bytes.data() + 8, 8);
    std::memcpy(&gwz, bytes.data() + 64, 8);
    EXPECT_EQ(rwf, 216);
    EXPECT_EQ(gwz, 1);
    EXPECT_EQ(sectiondata::WeldParamRecord::FromBytes(bytes.data()).Rwf, 216);
}
