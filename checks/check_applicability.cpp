#include "checks/check_applicability.h"

namespace checks {

namespace {

// I-sections (rolled, welded, perforated, composed), by element kind; the
// bending kind of the perforated beam has its own string.
constexpr std::string_view kISection[5] = {
    "111",                     // centrally tensioned
    "111110001111000",         // centrally compressed
    "1101111110000111011001",  // compressed-bent
    "1111101110111000010011",  // bending, rolled and welded
    "1111001111",              // tension-bent: the web and the flanges that it leaves compressed
};
constexpr std::string_view kPerforatedBending = "1111101110111011110011";

// Bent closed profiles (square and rectangular) and round tubes. Closed
// profiles check the shear of both planes (Qz and Qy) in every bent kind; a
// round tube checks the resultant shear at the position of Qz.
constexpr std::string_view kClosedProfile[5] = {
    "111", "111000001111000", "1110111101111000", "11100010001011", "1110100001101100",
};
constexpr std::string_view kRoundTube[5] = {
    "111", "111000000011000", "1100001100011000", "11000000000001", "1100000000001100",
};

constexpr std::string_view kWeldedWelds = "111111110000000011111111";
constexpr std::string_view kComposedWelds = "000011110000000000110011";

}  // namespace

std::string_view CheckApplicability(int elementKind, int sectionKind, int series) {
    if (elementKind < 0 || elementKind > 4) return {};
    const std::size_t k = static_cast<std::size_t>(elementKind);
    switch (sectionKind) {
        case 0:
        case 2:
        case 4:
            return kISection[k];
        case 3:
            return elementKind == 3 ? kPerforatedBending : kISection[k];
        case 1:
            return series == 10 ? kRoundTube[k] : kClosedProfile[k];
        default:
            return {};
    }
}

std::string_view WeldApplicability(int sectionKind, int composedKind) {
    if (sectionKind == 2) return kWeldedWelds;
    if (sectionKind == 4 && composedKind >= 0 && composedKind <= 2) return kComposedWelds;
    return {};
}

}  // namespace checks
