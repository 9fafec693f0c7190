#pragma once
// The records of a load model: a quantity varying linearly over a stretch of
// the member, a concentrated load and a support. The load store and the
// project streams keep them as raw arrays of four doubles, so their layout is
// fixed: four 8-byte doubles in this order, no padding.
#include <type_traits>

namespace loads {

// Which load model a routine works for: the beam (positions from the
// member's start) or the rack (elevations from its foot).
enum class ModelKind { Beam, Rack };

// The values of the model's loads (kN, kN/m, kN*m) and of the typed design
// forces reach at most 1e6 in size, far beyond any real member: larger ones
// would give results that are no numbers.
inline constexpr double kMaxLoadValue = 1e6;
// The coefficient ψ of a load case in a combination: those of СП 20.13330
// are at most 1, and a factor a user folds in (a dynamic factor) keeps it
// well below 10.
inline constexpr double kMaxCombinationFactor = 10;
// The member of a model: the beam's length and the rack's height (m) as
// their fields take them, 0.1 to 100 m.
inline constexpr double kLeastMemberLength = 0.1;
inline constexpr double kMostMemberLength = 100;
// A region (storey) of the rack rises at least kLeastRegionRise (m) above
// the one below, compared with a margin of kRegionRiseMargin for the decimal
// texts (3.01 - 3.0 is 0.00999... in binary); the last top is the rack's
// when the two agree within kRegionTopTolerance (a height typed as "20/3"
// is shown with 15 digits and never equals exactly).
inline constexpr double kLeastRegionRise = 0.01;
inline constexpr double kRegionRiseMargin = 1e-9;
inline constexpr double kRegionTopTolerance = 1e-6;

// Whether a place x (m) lies on a member of length L: 0 to L. The end of a
// stretch is its start plus its length, and a table shows a place with 15
// digits: either may exceed the place typed by a rounding
// (0.1 + (0.7 - 0.1) is 0.7000000000000001), so the end holds within a
// billionth of the length.
inline bool OnMember(double x, double L) {
    return x >= 0 && x <= L + 1e-9 * L;
}

// A stretch [Start, Start + Length] over which a value varies linearly from
// Value1 to Value2. Member regions carry the bending stiffness EI (N*mm2);
// q and n loads carry kN/m. Positions in m.
struct LinearRange {
    double Start;
    double Length;
    double Value1;
    double Value2;
};

// A concentrated load at X (m): axial force N (kN), transverse force Q (kN),
// moment My (kN*m).
struct PointLoad {
    double X;
    double N;
    double Q;
    double My;
};

// A support at X (m) with its restraints along the member (TX), across it
// (TZ) and of the rotation about Y (RY): 1e30 restrained, 0 free, a positive
// value a spring, below 0 rigid.
struct SupportRecord {
    double X;
    double TX;
    double TZ;
    double RY;
};
// The value of a restrained direction of a support.
inline constexpr double kRestrained = 1e30;

static_assert(sizeof(LinearRange) == 32 && std::is_trivially_copyable_v<LinearRange> &&
              std::is_standard_layout_v<LinearRange>);
static_assert(sizeof(PointLoad) == 32 && std::is_trivially_copyable_v<PointLoad> &&
              std::is_standard_layout_v<PointLoad>);
static_assert(sizeof(SupportRecord) == 32 && std::is_trivially_copyable_v<SupportRecord> &&
              std::is_standard_layout_v<SupportRecord>);

// The value of a range at t, measured from its start in the range's unit:
// the start value before the start or for a range of no length, the end
// value past its end, linear in between.
inline double ValueAt(const LinearRange& r, double t) {
    if (r.Length == 0 || t < 0) return r.Value1;
    if (t > r.Length) return r.Value2;
    return r.Value1 + (r.Value2 - r.Value1) * t / r.Length;
}

}  // namespace loads
