#pragma once
// Linear static analysis of one straight member in its plane: Euler-Bernoulli
// beam elements with an axial degree of freedom (v, θ, u per node), a mesh
// refined along the member, and a banded Cholesky factorisation that works
// element by element through a 6 x 6 window.
//
// Units inside the solver: positions handed in (ranges, loads, supports) in
// m; the mesh, the elements, the results and every result position in mm;
// forces in N, moments in N*mm, q and n in N/mm (= kN/m), distributed moments
// in N*mm/mm, EI in N*mm2, EA in N, displacements in mm, rotations in rad.
// Signs: positive q, point Q, m and point M act opposite to positive v and θ;
// positive n and point N act toward increasing position. N is positive in
// tension; M is positive when a simply supported member under positive q
// sags; Q = dM/dx - m.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "loads/model/load_records.h"

namespace loads {

// The quantities whose extremes an element and the member keep, in order.
enum class BarQuantity : int { U = 0, V = 1, Theta = 2, N = 3, Q = 4, M = 5 };
inline constexpr int kBarQuantities = 6;

struct ExtremeValue {
    double Value = 0;
    double X = 0;  // mm along the member
};

// The values at one position: N (N), Q (N), M (N*mm), u (mm), v (mm), θ (rad).
struct BarValues {
    double N = 0;
    double Q = 0;
    double M = 0;
    double U = 0;
    double V = 0;
    double Theta = 0;
};

// A support reaction at X (mm): transverse Rv (N) and moment Rc (N*mm). No
// axial reaction is computed.
struct ReactionRecord {
    double X = 0;
    double Rv = 0;
    double Rc = 0;
};

// Degrees of freedom of an element, node 1 at its start, node 2 at its end.
enum ElementDof : int { kV1 = 0, kTheta1 = 1, kU1 = 2, kV2 = 3, kTheta2 = 4, kU2 = 5 };

// One finite element. Each local range starts at the element's start (mm),
// spans its length (mm) and holds the values at its two ends.
struct BarElement {
    LinearRange EIRange{};
    LinearRange EARange{};
    LinearRange QRange{};
    LinearRange NRange{};
    LinearRange MRange{};
    std::array<double, 6> d{};                 // end displacements
    std::array<double, 6> p{};                 // load vector (enters the system as -p)
    std::array<std::array<double, 6>, 6> K{};  // stiffness, symmetric
    std::array<double, 6> f{};                 // forces the nodes exert on the element
    // Maximum, then minimum, of u, v, θ, N, Q, M.
    std::array<ExtremeValue, 2 * kBarQuantities> Extremes{};

    double Start() const { return EIRange.Start; }
    double Length() const { return EIRange.Length; }
    const ExtremeValue& Max(BarQuantity q) const { return Extremes[2 * static_cast<int>(q)]; }
    const ExtremeValue& Min(BarQuantity q) const { return Extremes[2 * static_cast<int>(q) + 1]; }
};

// Element routines. CalcStiffness: Hermite cubic for v and θ with EI varying
// linearly, the exact axial stiffness of a linearly varying EA. CalcLoads: the
// consistent loads of linear q, n and m. CalcExtremes: end forces f = K*d + p
// and the extremes at the ends and at every interior stationary point.
// ValuesAt: the values at x (mm) inside the element.
void CalcStiffness(BarElement& e);
void CalcLoads(BarElement& e);
void CalcExtremes(BarElement& e);
BarValues ValuesAt(const BarElement& e, double x);

// The 6 x 6 window of the banded factorisation U^T U (upper triangle used)
// and its right side.
using FactorWindow = std::array<std::array<double, 6>, 6>;
using FactorRhs = std::array<double, 6>;

// Factorises the first three rows of the window, runs the forward step on
// them and updates rows 3..5. 0, or 1 when a pivot is not above the
// tolerance (a NaN pivot included).
int FactorFrontBlock(FactorWindow& w, FactorRhs& r, double pivotTolerance);
// Factorises and solves the window's 3 x 3 block of the last node; x gets
// its v, θ, u. 0 or 1 as above.
int SolveLastBlock(FactorWindow& w, FactorRhs& r, double pivotTolerance, std::array<double, 3>& x);

// The copy of a range array that the division needs: ranges sorted, overlaps
// summed at every breakpoint, gaps filled with zero ranges, the part beyond
// `memberLength` (m) dropped. Ranges laid end to end from 0 come back
// unchanged.
std::vector<LinearRange> NormaliseRanges(std::span<const LinearRange> ranges, double memberLength);

// Transverse equilibrium of a solution: the sum of the vertical reactions
// against the transverse loads that the mesh carries.
struct EquilibriumSums {
    double SumRv = 0;     // N
    double SumF = 0;      // q over the elements and point Q, N
    double AbsF = 0;      // the same in absolute values
    double AbsRv = 0;     // N
    double AbsM = 0;      // applied moments, point and distributed, N*mm
    double AbsRc = 0;     // reaction moments, N*mm
    double LengthMm = 0;  // member length
};
// |SumRv - SumF| <= tolerance * (AbsF + AbsRv + (AbsM + AbsRc) / L + 1 N);
// false for a NaN.
bool EquilibriumHolds(const EquilibriumSums& s, double relativeTolerance);

// The box of any model result that is no number: the run fails and the
// previous results stay.
inline constexpr const char* kTextResultsNotFinite =
    "Результаты расчета не являются конечными числами: проверьте нагрузки";

class TMultiSupportBeam {
  public:
    // Statuses of Calculate.
    static constexpr int kSolved = 0;
    static constexpr int kPivotFailure = 1;      // the supports and springs do not hold the member
    static constexpr int kNegativeSegment = 2;   // a load or support behind the current cut
    static constexpr int kInvalidInput = 3;      // EI or EA not above 0, no length, a value not finite
    static constexpr int kNotInEquilibrium = 4;  // reactions do not balance the loads
    // Loads so large that the solution overflows: a result is not finite.
    // (5 and 6 are the refusals of CalculateExecute.)
    static constexpr int kResultsNotFinite = 7;

    TMultiSupportBeam();

    // Mesh density: the number of elements of the longest segment, capped so
    // that the system stays well conditioned (see BuildMesh).
    void SetCalcParam(int density) { density_ = density; }
    int CalcParam() const { return density_; }

    // Solves the member. The caller's arrays stay unchanged. Point loads and
    // supports must be sorted by ascending position. Ranges may come in any
    // order (they are normalised). On any status but 0 the previous results
    // are gone and FailureText() tells why for statuses 3, 4 and 7.
    int Calculate(std::span<const LinearRange> regions, std::span<const LinearRange> nRanges,
                  std::span<const LinearRange> qRanges, std::span<const LinearRange> mRanges,
                  std::span<const PointLoad> loads, std::span<const SupportRecord> supports, double EA);

    // Values at x (mm) in the first element whose span holds x (ends
    // included); zeros outside the member.
    BarValues GetValuesAt(double x) const;

    std::span<const BarElement> Elements() const { return elements_; }
    int ElementCount() const { return static_cast<int>(elements_.size()); }
    int SegmentCount() const { return segmentCount_; }
    std::span<const ReactionRecord> Reactions() const { return reactions_; }
    double MemberLength() const { return memberLength_; }  // m
    // The mesh length actually solved, mm (shorter than the member when a
    // load snapped to a boundary just before its end).
    double MeshLength() const { return nodes_.empty() ? 0.0 : nodes_.back(); }
    const ExtremeValue& Max(BarQuantity q) const { return max_[static_cast<int>(q)]; }
    const ExtremeValue& Min(BarQuantity q) const { return min_[static_cast<int>(q)]; }
    const EquilibriumSums& Equilibrium() const { return equilibrium_; }
    const std::string& FailureText() const { return failureText_; }

    double Penalty() const { return penalty_; }
    double PivotTolerance() const { return pivotTolerance_; }
    // Relative tolerance of the equilibrium test after every solve.
    void SetEquilibriumTolerance(double t) { equilibriumTolerance_ = t; }

  private:
    // One segment: its length (m) and pieces of EA, EI, n, q, m; boundary
    // loads and supports are kept per boundary.
    struct Segment {
        double Length = 0;
        LinearRange EA{}, EI{}, N{}, Q{}, M{};
    };

    void Clear();
    int CheckInput(std::span<const LinearRange> regions, std::span<const LinearRange> n,
                   std::span<const LinearRange> q, std::span<const LinearRange> m,
                   std::span<const PointLoad> loads, std::span<const SupportRecord> supports, double EA);
    int DivideIntoSegments(std::span<const LinearRange> regions, const std::vector<LinearRange>& n,
                           const std::vector<LinearRange>& q, const std::vector<LinearRange>& m,
                           std::span<const PointLoad> loads, std::span<const SupportRecord> supports,
                           double EA);
    void BuildMesh();
    int SolveMesh();
    void BackSubstitution();
    void MakeReactions();
    void MakeElementResults();
    bool CheckEquilibrium();
    bool ResultsAreFinite() const;

    double penalty_ = 1e30;
    double pivotTolerance_ = 1e-15;
    double equilibriumTolerance_ = 1e-4;
    int density_ = 0;

    // Working data of one calculation.
    std::vector<Segment> segments_;
    std::vector<PointLoad> boundaryLoads_;         // one per boundary, N, Q, M summed
    std::vector<SupportRecord> boundarySupports_;  // one per boundary, springs combined
    std::vector<double> nodeLoad_;                 // 3 per node: v, θ, u
    std::vector<double> nodeSpring_;               // 3 per node
    std::vector<std::array<double, 6>> band_;      // rows of U, diagonal in place i of row 3e + i
    std::vector<double> y_;                        // forward-substituted right side
    std::vector<double> x_;                        // solution, 3 per node

    double memberLength_ = 0;
    int segmentCount_ = 0;
    std::vector<double> nodes_;  // node positions, mm
    std::vector<BarElement> elements_;
    std::vector<ReactionRecord> reactions_;
    std::array<ExtremeValue, kBarQuantities> max_{};
    std::array<ExtremeValue, kBarQuantities> min_{};
    EquilibriumSums equilibrium_{};
    std::string failureText_;
};

}  // namespace loads
