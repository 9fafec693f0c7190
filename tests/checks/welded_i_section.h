#pragma once
// Welded sections for the tests of the check engine: any six plates, and
// the I-section of the coefficient tests (web 400 x 8, flanges 200 x 12)
// with its properties worked out by hand.
#include <cstdint>

#include "sectiondata/section_record.h"

namespace checks_testing {

inline constexpr double kE = 206000;
inline constexpr double kRy = 240;

// A welded section of six plates: web tw x hw between flange 1 (b1 x t1)
// and flange 2 (b2 x t2); kind 7 with b2 = t2 = 0 is a welded tee.
inline sectiondata::SectionRecord WeldedPlates(double tw, double hw, double b1, double t1, double b2,
                                               double t2, int kind = 1) {
    sectiondata::SectionRecord s;
    s.tw = tw;
    s.hw = hw;
    s.b1 = b1;
    s.t1 = t1;
    s.b2 = b2;
    s.t2 = t2;
    s.group = s.index = -1;
    s.kind = static_cast<std::uint8_t>(kind);
    s.filled = 1;
    return s;
}

inline sectiondata::SectionRecord WeldedI() {
    sectiondata::SectionRecord s;
    s.tw = 8;
    s.hw = 400;
    s.b1 = s.b2 = 200;
    s.t1 = s.t2 = 12;
    s.group = s.index = -1;
    s.kind = 1;
    s.filled = 1;
    return s;
}

inline sectiondata::SectionProps WeldedIProps() {
    sectiondata::SectionProps p;
    p.A = 8000;        // 2*200*12 + 400*8
    p.Ix = 246417067;  // 8*400^3/12 + 2*(200*12^3/12 + 2400*206^2)
    p.Iy = 16017067;   // 2*12*200^3/12 + 400*8^3/12
    p.It = 546816;     // 1.29/3 * (400*8^3 + 2*200*12^3)
    p.H = 424;
    p.B = 200;
    p.y0 = 212;
    p.P1y = p.P2y = -212;
    p.P3y = p.P4y = 212;
    p.P1z = p.P4z = 100;
    p.P2z = p.P3z = -100;
    return p;
}

}  // namespace checks_testing
