#pragma once
// What the two design algorithms of a welded I-section receive besides the
// settings and the section: the forces of one design-force row and the
// member's steel; and the statuses they return.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace checks {

// The forces of one design-force row in N and N*mm, tension positive.
struct DesignForces {
    double N = 0;
    double My = 0;
    double Qz = 0;
    double Mz = 0;
    double Qy = 0;
};

// The member's steel: the grade key with its table suffix (CP1251) and the
// modulus E, MPa.
struct DesignSteel {
    std::string key;
    double E = 0;
};

// Dimensions held at their start values by algorithm 1, in this order:
// flange 1 width, flange 1 thickness, web thickness, web height, flange 2
// width, flange 2 thickness.
enum KeepFlag : int {
    kKeepB1 = 0,
    kKeepT1 = 1,
    kKeepTw = 2,
    kKeepHw = 3,
    kKeepB2 = 4,
    kKeepT2 = 5,
};
using KeepFlags = std::array<std::uint8_t, 6>;

// Statuses of the algorithms (0 designed; 13, the unknown grade, is the
// steel lookup's own).
inline constexpr int kDesignNothingToDo = -1;        // algorithm 1: no bending moment
inline constexpr int kDesignLimitsNotMet = 3;        // the size limits cannot be met
inline constexpr int kDesignThicknessOutside = 100;  // a plate outside the grade's thickness span
inline constexpr int kDesignBentElement = 1001;      // algorithm 2: the element is bent

// x held between lo and hi (hi wins when the two cross), as the size
// limits of the settings clamp a plate.
inline double HeldBetween(double x, double lo, double hi) {
    return std::min(std::max(x, lo), hi);
}

// Mass of a welded I-section per mm of length, kg/mm, at 7.85e-6 kg/mm3.
inline double PlateMassPerMm(double tw, double hw, double b1, double t1, double b2, double t2) {
    return (b2 * t2 + b1 * t1 + hw * tw) * 7.85e-6;
}

}  // namespace checks
