#pragma once
// Helpers of the section-property tests: a record of properties with every
// field set (to show that a refused record leaves nothing behind) and the
// check that a refused record left a zeroed one.
#include <gtest/gtest.h>

#include <array>

#include "sectiondata/section_record.h"

namespace section_props_test {

using sectiondata::SectionProps;

inline constexpr std::array<double SectionProps::*, 47> kDoubleFields = {
    &SectionProps::A,         &SectionProps::Ix,        &SectionProps::Iy,        &SectionProps::Ixy,
    &SectionProps::It,        &SectionProps::H,         &SectionProps::B,         &SectionProps::y0,
    &SectionProps::z0,        &SectionProps::ysc,       &SectionProps::zsc,       &SectionProps::k1,
    &SectionProps::k2,        &SectionProps::P1y,       &SectionProps::P1z,       &SectionProps::P2y,
    &SectionProps::P2z,       &SectionProps::P3y,       &SectionProps::P3z,       &SectionProps::P4y,
    &SectionProps::P4z,       &SectionProps::Reserved1, &SectionProps::Reserved2, &SectionProps::Reserved3,
    &SectionProps::Reserved4, &SectionProps::yWeb1,     &SectionProps::yWeb2,     &SectionProps::Reserved5,
    &SectionProps::Sx,        &SectionProps::SxF1,      &SectionProps::SxF2,      &SectionProps::Sy,
    &SectionProps::SyW1,      &SectionProps::SyW2,      &SectionProps::hf,        &SectionProps::yF1,
    &SectionProps::R,         &SectionProps::Alpha,     &SectionProps::I1,        &SectionProps::I2,
    &SectionProps::Iw,        &SectionProps::Sb1,       &SectionProps::Sb2,       &SectionProps::W1,
    &SectionProps::W2,        &SectionProps::W3,        &SectionProps::W4,
};

// A new field must join the list above.
static_assert(sizeof(SectionProps) == kDoubleFields.size() * sizeof(double) + 8);

inline SectionProps Stale() {
    SectionProps p;
    for (auto field : kDoubleFields) p.*field = 777.0;
    p.Orientation = 7;
    return p;
}

inline void ExpectZeroed(const SectionProps& p) {
    for (std::size_t i = 0; i < kDoubleFields.size(); ++i)
        EXPECT_EQ(p.*kDoubleFields[i], 0.0) << "field " << i;
    EXPECT_EQ(p.Orientation, 0);
}

}  // namespace section_props_test
