#include "loads/model/bar_solver.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sectiondata/common/numeric.h"

namespace loads {

namespace {

// Elements of the longest segment at most, and elements per member length:
// a finer mesh only loses digits (the condition number grows with the fourth
// power of the element count) while Hermite elements with consistent linear
// loads already give exact nodal values and N, Q, M under uniform EI.
constexpr int kMaxDensity = 50;
constexpr int kElementsPerMember = 500;

// Ranges laid end to end are told apart from a free list to this precision (m).
constexpr double kJoinTolerance = 1e-9;

// Coefficient thresholds of the stationary-point equations.
constexpr double kSmall = 1e-6;

const char* const kTextNonFinite = "В исходных данных расчета есть нечисловое или бесконечное значение";
const char* const kTextNoEI =
    "Не задана изгибная жесткость сечения EI: она должна быть больше 0 по всей длине";
const char* const kTextNoEA = "Не задана продольная жесткость сечения EA: она должна быть больше 0";
const char* const kTextNoLength = "Не задана длина расчетной модели: она должна быть больше 0";
const char* const kTextEquilibrium = "Сумма реакций опор не равна сумме нагрузок: решение неточно";

bool Finite(const LinearRange& r) {
    return std::isfinite(r.Start) && std::isfinite(r.Length) && std::isfinite(r.Value1) &&
           std::isfinite(r.Value2);
}

bool AllFinite(std::span<const LinearRange> ranges) {
    return std::all_of(ranges.begin(), ranges.end(), Finite);
}

bool AllFinite(std::span<const PointLoad> loads) {
    return std::all_of(loads.begin(), loads.end(), [](const PointLoad& p) {
        return std::isfinite(p.X) && std::isfinite(p.N) && std::isfinite(p.Q) && std::isfinite(p.My);
    });
}

bool AllFinite(std::span<const SupportRecord> supports) {
    return std::all_of(supports.begin(), supports.end(), [](const SupportRecord& s) {
        return std::isfinite(s.X) && std::isfinite(s.TX) && std::isfinite(s.TZ) && std::isfinite(s.RY);
    });
}

// A restraint as the solver uses it: below 0 rigid (the penalty), else the
// spring as it stands.
double Spring(double value, double penalty) {
    return value < 0 ? penalty : value;
}

// Two restraints at one boundary: rigid stays rigid, springs add.
double CombineRestraints(double a, double b, double penalty) {
    if (a < 0 || b < 0 || a >= penalty || b >= penalty) return penalty;
    return a + b;
}

// Walks one range array along the member. Each range begins where the one
// before it ends (the arrays are laid end to end from 0), so a range skipped
// or used up within the tolerance never shifts the ranges after it.
class RangeCursor {
  public:
    explicit RangeCursor(std::vector<LinearRange> ranges) : ranges_(std::move(ranges)) {}
    bool Done() const { return index_ >= ranges_.size(); }
    double End() const { return start_ + ranges_[index_].Length; }
    void Next() {
        start_ += ranges_[index_].Length;
        ++index_;
    }
    // Skips the ranges that end within `reach` of pos.
    void SkipEndingWithin(double pos, double reach) {
        while (!Done() && End() - pos <= reach) Next();
    }
    // Cuts the piece [pos, pos + a] (CutPiece): the values of the current range at
    // both ends, zeros past the last range. The range is used up when the cut ends
    // within the tolerance of its end.
    LinearRange CutPiece(double pos, double a, double tolerance) {
        if (Done()) return LinearRange{pos, a, 0, 0};
        const LinearRange& r = ranges_[index_];
        const LinearRange piece{pos, a, ValueAt(r, pos - start_), ValueAt(r, pos + a - start_)};
        if (std::fabs(End() - (pos + a)) < tolerance) Next();
        return piece;
    }

  private:
    std::vector<LinearRange> ranges_;
    std::size_t index_ = 0;
    double start_ = 0;
};

double Quantity(const BarValues& v, int q) {
    switch (static_cast<BarQuantity>(q)) {
        case BarQuantity::U:
            return v.U;
        case BarQuantity::V:
            return v.V;
        case BarQuantity::Theta:
            return v.Theta;
        case BarQuantity::N:
            return v.N;
        case BarQuantity::Q:
            return v.Q;
        case BarQuantity::M:
            return v.M;
    }
    return 0;
}

// Factorises rows 0..2 of the window over columns up to `cols` and runs the
// forward step on them.
int FactorRows(FactorWindow& w, FactorRhs& r, int cols, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        double d = w[i][i];
        for (int k = 0; k < i; ++k) d -= w[k][i] * w[k][i];
        // Written so that a NaN pivot fails as well.
        if (!(d >= tolerance)) return 1;
        w[i][i] = std::sqrt(d);
        for (int j = i + 1; j < cols; ++j) {
            double s = w[i][j];
            for (int k = 0; k < i; ++k) s -= w[k][i] * w[k][j];
            w[i][j] = s / w[i][i];
        }
        double s = r[i];
        for (int k = 0; k < i; ++k) s -= w[k][i] * r[k];
        r[i] = s / w[i][i];
    }
    return 0;
}

}  // namespace

void CalcStiffness(BarElement& e) {
    const double L = e.Length();
    const double EI1 = e.EIRange.Value1;
    const double g = (e.EIRange.Value2 - EI1) / EI1;
    const double c3 = EI1 / (L * L * L);
    const double c2 = EI1 / (L * L);
    const double c1 = EI1 / L;
    const double EA1 = e.EARange.Value1;
    const double EA2 = e.EARange.Value2;
    // Exact axial stiffness of a bar whose EA varies linearly.
    const double ka = std::fabs(EA1 - EA2) < 0.01 ? EA1 / L : (EA2 - EA1) / (L * std::log(EA2 / EA1));

    auto& K = e.K;
    K = {};
    K[kV1][kV1] = (12 + 6 * g) * c3;
    K[kV1][kTheta1] = (6 + 2 * g) * c2;
    K[kV1][kV2] = -(12 + 6 * g) * c3;
    K[kV1][kTheta2] = (6 + 4 * g) * c2;
    K[kTheta1][kTheta1] = (4 + g) * c1;
    K[kTheta1][kV2] = -(6 + 2 * g) * c2;
    K[kTheta1][kTheta2] = (2 + g) * c1;
    K[kU1][kU1] = ka;
    K[kU1][kU2] = -ka;
    K[kV2][kV2] = (12 + 6 * g) * c3;
    K[kV2][kTheta2] = -(6 + 4 * g) * c2;
    K[kTheta2][kTheta2] = (4 + 3 * g) * c1;
    K[kU2][kU2] = ka;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < i; ++j) K[i][j] = K[j][i];
}

void CalcLoads(BarElement& e) {
    const double L = e.Length();
    const double q1 = e.QRange.Value1, q2 = e.QRange.Value2;
    const double n1 = e.NRange.Value1, n2 = e.NRange.Value2;
    const double m1 = e.MRange.Value1, m2 = e.MRange.Value2;
    auto& p = e.p;
    p[kV1] = (0.7 * q1 + 0.3 * q2) * L / 2 - (m1 + m2) / 2;
    p[kTheta1] = (q1 / 20 + q2 / 30) * L * L + (m1 - m2) * L / 12;
    p[kU1] = -(n1 / 3 + n2 / 6) * L;
    p[kV2] = (0.3 * q1 + 0.7 * q2) * L / 2 + (m1 + m2) / 2;
    p[kTheta2] = -(q1 / 30 + q2 / 20) * L * L + (m2 - m1) * L / 12;
    p[kU2] = -(n1 / 6 + n2 / 3) * L;
}

BarValues ValuesAt(const BarElement& e, double x) {
    const double L = e.Length();
    const double s = (x - e.Start()) / L;
    const double s2 = s * s, s3 = s2 * s;
    const double q1 = e.QRange.Value1, q2 = e.QRange.Value2;
    const double n1 = e.NRange.Value1, n2 = e.NRange.Value2;
    const double m1 = e.MRange.Value1, m2 = e.MRange.Value2;
    const auto& f = e.f;
    const auto& d = e.d;
    BarValues v;
    v.N = -f[kU1] - L * (n1 * s + (n2 - n1) * s2 / 2);
    v.Q = f[kV1] - L * (q1 * s + (q2 - q1) * s2 / 2);
    v.M = -f[kTheta1] + f[kV1] * L * s - L * L * (q1 * s2 / 2 + (q2 - q1) * s3 / 6) +
          L * (m1 * s + (m2 - m1) * s2 / 2);
    v.U = d[kU1] + (d[kU2] - d[kU1]) * s;
    v.V = (1 - 3 * s2 + 2 * s3) * d[kV1] + (s - 2 * s2 + s3) * L * d[kTheta1] + (3 * s2 - 2 * s3) * d[kV2] +
          (s3 - s2) * L * d[kTheta2];
    v.Theta = ((6 * s2 - 6 * s) * d[kV1] + (6 * s - 6 * s2) * d[kV2]) / L +
              (1 - 4 * s + 3 * s2) * d[kTheta1] + (3 * s2 - 2 * s) * d[kTheta2];
    return v;
}

void CalcExtremes(BarElement& e) {
    for (int i = 0; i < 6; ++i) {
        double s = e.p[i];
        for (int j = 0; j < 6; ++j) s += e.K[i][j] * e.d[j];
        e.f[i] = s;
    }
    const auto& f = e.f;
    const auto& d = e.d;
    const double L = e.Length();
    const double x0 = e.Start();
    const double x1 = x0 + L;
    const BarValues atStart{-f[kU1], f[kV1], -f[kTheta1], d[kU1], d[kV1], d[kTheta1]};
    const BarValues atEnd{f[kU2], -f[kV2], f[kTheta2], d[kU2], d[kV2], d[kTheta2]};

    // Stationary points of each quantity inside the element, as fractions ξ of its length.
    struct Candidates {
        std::array<double, 2> xi{};
        int count = 0;
        void push_back(double x) { xi[static_cast<std::size_t>(count++)] = x; }
    };
    std::array<Candidates, kBarQuantities> candidates;
    const double a = 6 * (d[kV1] - d[kV2]) + 3 * L * (d[kTheta1] + d[kTheta2]);
    const double b = 6 * (d[kV2] - d[kV1]) - 4 * L * d[kTheta1] - 2 * L * d[kTheta2];
    const double c = L * d[kTheta1];
    auto& cv = candidates[static_cast<int>(BarQuantity::V)];
    if (std::fabs(a) < kSmall) {
        if (std::fabs(b) > kSmall) cv.push_back(-c / b);
    } else if (b * b - 4 * a * c >= 0) {
        const double r = std::sqrt(b * b - 4 * a * c);
        cv.push_back((-b + r) / (2 * a));
        cv.push_back((-b - r) / (2 * a));
    }
    if (std::fabs(6 * (d[kV1] - d[kV2]) / L + 3 * (d[kTheta1] + d[kTheta2])) > kSmall)
        candidates[static_cast<int>(BarQuantity::Theta)].push_back(-b / (2 * a));
    const double n1 = e.NRange.Value1, n2 = e.NRange.Value2;
    if (n1 * n2 < 0) candidates[static_cast<int>(BarQuantity::N)].push_back(n1 / (n1 - n2));
    const double q1 = e.QRange.Value1, q2 = e.QRange.Value2;
    if (q1 * q2 < 0) candidates[static_cast<int>(BarQuantity::Q)].push_back(q1 / (q1 - q2));
    const double m1 = e.MRange.Value1, m2 = e.MRange.Value2;
    const double A = L * (q2 - q1) / 2;
    const double B = L * q1 - (m2 - m1);
    const double C = -(f[kV1] + m1);
    auto& cm = candidates[static_cast<int>(BarQuantity::M)];
    if (std::fabs(L * (q2 - q1)) < kSmall) {
        if (std::fabs(B) > kSmall) cm.push_back(-C / B);
    } else if (B * B - 4 * A * C >= 0) {
        const double r = std::sqrt(B * B - 4 * A * C);
        cm.push_back((-B + r) / (2 * A));
        cm.push_back((-B - r) / (2 * A));
    }

    for (int q = 0; q < kBarQuantities; ++q) {
        const double vs = Quantity(atStart, q);
        const double ve = Quantity(atEnd, q);
        ExtremeValue& mx = e.Extremes[2 * q];
        ExtremeValue& mn = e.Extremes[2 * q + 1];
        if (vs > ve) {
            mx = {vs, x0};
            mn = {ve, x1};
        } else {
            mx = {ve, x1};
            mn = {vs, x0};
        }
        for (int i = 0; i < candidates[q].count; ++i) {
            const double xi = candidates[q].xi[static_cast<std::size_t>(i)];
            if (!(xi > 0 && xi < 1)) continue;
            const double x = x0 + xi * L;
            const double v = Quantity(ValuesAt(e, x), q);
            if (v < mn.Value) mn = {v, x};
            if (v > mx.Value) mx = {v, x};
        }
    }
}

int FactorFrontBlock(FactorWindow& w, FactorRhs& r, double pivotTolerance) {
    if (FactorRows(w, r, 6, pivotTolerance) != 0) return 1;
    for (int i = 3; i < 6; ++i) {
        for (int j = i; j < 6; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += w[k][i] * w[k][j];
            w[i][j] -= s;
        }
        double s = 0;
        for (int k = 0; k < 3; ++k) s += w[k][i] * r[k];
        r[i] -= s;
    }
    return 0;
}

int SolveLastBlock(FactorWindow& w, FactorRhs& r, double pivotTolerance, std::array<double, 3>& x) {
    if (FactorRows(w, r, 3, pivotTolerance) != 0) return 1;
    for (int i = 2; i >= 0; --i) {
        double s = r[i];
        for (int j = i + 1; j < 3; ++j) s -= w[i][j] * x[j];
        x[i] = s / w[i][i];
    }
    return 0;
}

std::vector<LinearRange> NormaliseRanges(std::span<const LinearRange> ranges, double memberLength) {
    bool endToEnd = true;
    double next = 0;
    for (const LinearRange& r : ranges) {
        if (r.Length < 0 || std::fabs(r.Start - next) > kJoinTolerance) {
            endToEnd = false;
            break;
        }
        next = r.Start + r.Length;
    }
    if (endToEnd) return {ranges.begin(), ranges.end()};
    if (!(memberLength > 0)) return {};

    // Every start and end within the member is a breakpoint; between two
    // breakpoints the covering ranges add up.
    std::vector<double> cuts{0.0, memberLength};
    for (const LinearRange& r : ranges) {
        if (!(r.Length > 0)) continue;
        cuts.push_back(std::clamp(r.Start, 0.0, memberLength));
        cuts.push_back(std::clamp(r.Start + r.Length, 0.0, memberLength));
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<double> points;
    for (double c : cuts)
        if (points.empty() || c - points.back() > kJoinTolerance) points.push_back(c);
    points.back() = std::max(points.back(), memberLength);

    std::vector<LinearRange> out;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double a = points[i];
        const double b = points[i + 1];
        LinearRange piece{a, b - a, 0, 0};
        for (const LinearRange& r : ranges) {
            if (!(r.Length > 0)) continue;
            if (r.Start <= a + kJoinTolerance && r.Start + r.Length >= b - kJoinTolerance) {
                piece.Value1 += ValueAt(r, a - r.Start);
                piece.Value2 += ValueAt(r, b - r.Start);
            }
        }
        out.push_back(piece);
    }
    return out;
}

bool EquilibriumHolds(const EquilibriumSums& s, double relativeTolerance) {
    const double lever = s.LengthMm > 0 ? (s.AbsM + s.AbsRc) / s.LengthMm : 0.0;
    const double bound = relativeTolerance * (s.AbsF + s.AbsRv + lever + 1.0);
    return std::fabs(s.SumRv - s.SumF) <= bound;
}

TMultiSupportBeam::TMultiSupportBeam() = default;

void TMultiSupportBeam::Clear() {
    segments_.clear();
    boundaryLoads_.clear();
    boundarySupports_.clear();
    nodeLoad_.clear();
    nodeSpring_.clear();
    band_.clear();
    y_.clear();
    x_.clear();
    nodes_.clear();
    elements_.clear();
    reactions_.clear();
    segmentCount_ = 0;
    max_ = {};
    min_ = {};
    equilibrium_ = {};
    failureText_.clear();
}

int TMultiSupportBeam::CheckInput(std::span<const LinearRange> regions, std::span<const LinearRange> n,
                                  std::span<const LinearRange> q, std::span<const LinearRange> m,
                                  std::span<const PointLoad> loads, std::span<const SupportRecord> supports,
                                  double EA) {
    if (!AllFinite(regions) || !AllFinite(n) || !AllFinite(q) || !AllFinite(m) || !AllFinite(loads) ||
        !AllFinite(supports) || !std::isfinite(EA)) {
        failureText_ = kTextNonFinite;
        return kInvalidInput;
    }
    // The stiffness matrix divides by EI at each element's start.
    for (const LinearRange& r : regions) {
        if (!(r.Value1 > 0 && r.Value2 > 0)) {
            failureText_ = kTextNoEI;
            return kInvalidInput;
        }
    }
    if (!(EA > 0)) {
        failureText_ = kTextNoEA;
        return kInvalidInput;
    }
    const bool negativeRegion =
        std::any_of(regions.begin(), regions.end(), [](const LinearRange& r) { return r.Length < 0; });
    if (negativeRegion || !(memberLength_ > 0)) {
        failureText_ = kTextNoLength;
        return kInvalidInput;
    }
    return kSolved;
}

int TMultiSupportBeam::Calculate(std::span<const LinearRange> regions, std::span<const LinearRange> nRanges,
                                 std::span<const LinearRange> qRanges, std::span<const LinearRange> mRanges,
                                 std::span<const PointLoad> loads, std::span<const SupportRecord> supports,
                                 double EA) {
    Clear();
    memberLength_ = 0;
    for (const LinearRange& r : regions) memberLength_ += r.Length;
    int status = CheckInput(regions, nRanges, qRanges, mRanges, loads, supports, EA);
    if (status == kSolved) {
        const std::vector<LinearRange> n = NormaliseRanges(nRanges, memberLength_);
        const std::vector<LinearRange> q = NormaliseRanges(qRanges, memberLength_);
        const std::vector<LinearRange> m = NormaliseRanges(mRanges, memberLength_);
        status = DivideIntoSegments(regions, n, q, m, loads, supports, EA);
    }
    if (status == kSolved) {
        BuildMesh();
        status = SolveMesh();
    }
    if (status == kSolved) {
        BackSubstitution();
        MakeReactions();
        MakeElementResults();
        const bool balanced = CheckEquilibrium();
        // Loads near the largest double give infinite or NaN results; the
        // equilibrium sums may miss them (they see only reactions and loads)
        // or fail on them, which would blame the solution instead.
        if (!ResultsAreFinite()) {
            failureText_ = kTextResultsNotFinite;
            status = kResultsNotFinite;
        } else if (!balanced) {
            status = kNotInEquilibrium;
        }
    }
    // The working arrays of the division and the factorisation go on every path.
    segments_ = {};
    boundaryLoads_ = {};
    boundarySupports_ = {};
    nodeLoad_ = {};
    nodeSpring_ = {};
    band_ = {};
    y_ = {};
    x_ = {};
    if (status != kSolved) {
        const std::string text = failureText_;
        const double length = memberLength_;
        Clear();
        failureText_ = text;
        memberLength_ = length;
    }
    return status;
}

int TMultiSupportBeam::DivideIntoSegments(std::span<const LinearRange> regions,
                                          const std::vector<LinearRange>& nIn,
                                          const std::vector<LinearRange>& qIn,
                                          const std::vector<LinearRange>& mIn,
                                          std::span<const PointLoad> loads,
                                          std::span<const SupportRecord> supports, double EA) {
    const double L = memberLength_;
    const double tolerance = 0.001 * L;
    RangeCursor ea({LinearRange{0, L, EA, EA}});
    RangeCursor ei({regions.begin(), regions.end()});
    RangeCursor n(nIn), q(qIn), m(mIn);
    std::size_t iLoad = 0, iSupport = 0;

    // Every load and support within the tolerance of a boundary goes to it:
    // loads add up, restraints combine per direction.
    auto takeBoundary = [&](double pos) {
        PointLoad load{pos, 0, 0, 0};
        while (iLoad < loads.size() && std::fabs(loads[iLoad].X - pos) <= tolerance) {
            load.N += loads[iLoad].N;
            load.Q += loads[iLoad].Q;
            load.My += loads[iLoad].My;
            ++iLoad;
        }
        SupportRecord support{pos, 0, 0, 0};
        while (iSupport < supports.size() && std::fabs(supports[iSupport].X - pos) <= tolerance) {
            const SupportRecord& s = supports[iSupport];
            support.TX = s.TX == 0 ? support.TX : CombineRestraints(support.TX, s.TX, penalty_);
            support.TZ = s.TZ == 0 ? support.TZ : CombineRestraints(support.TZ, s.TZ, penalty_);
            support.RY = s.RY == 0 ? support.RY : CombineRestraints(support.RY, s.RY, penalty_);
            ++iSupport;
        }
        boundaryLoads_.push_back(load);
        boundarySupports_.push_back(support);
    };

    double pos = 0;
    takeBoundary(pos);
    while (true) {
        // A region of no length makes no segment (it would give an element of no length).
        ei.SkipEndingWithin(pos, 0);
        if (ei.Done()) break;
        double a = ei.End() - pos;
        // Load ranges not longer than the tolerance are skipped for good.
        for (RangeCursor* c : {&n, &q, &m}) {
            c->SkipEndingWithin(pos, tolerance);
            if (!c->Done()) a = std::min(a, c->End() - pos);
        }
        if (iLoad < loads.size()) a = std::min(a, loads[iLoad].X - pos);
        if (iSupport < supports.size()) a = std::min(a, supports[iSupport].X - pos);
        if (a < 0) return kNegativeSegment;

        Segment s;
        s.Length = a;
        s.EA = ea.CutPiece(pos, a, tolerance);
        s.EI = ei.CutPiece(pos, a, tolerance);
        s.N = n.CutPiece(pos, a, tolerance);
        s.Q = q.CutPiece(pos, a, tolerance);
        s.M = m.CutPiece(pos, a, tolerance);
        segments_.push_back(s);
        pos += a;
        takeBoundary(pos);
    }
    segmentCount_ = static_cast<int>(segments_.size());
    if (segments_.empty()) {
        failureText_ = kTextNoLength;
        return kInvalidInput;
    }
    return kSolved;
}

void TMultiSupportBeam::BuildMesh() {
    double longest = 0;
    for (const Segment& s : segments_) longest = std::max(longest, s.Length);
    const int byMember = static_cast<int>(std::floor(kElementsPerMember * longest / memberLength_));
    const int density = std::max(1, std::min({density_, kMaxDensity, byMember}));

    std::size_t elementCount = 0;
    std::vector<int> counts;
    for (const Segment& s : segments_) {
        counts.push_back(std::max(1, static_cast<int>(common::RoundTo(s.Length * density / longest, 0))));
        elementCount += static_cast<std::size_t>(counts.back());
    }
    elements_.resize(elementCount);
    nodes_.assign(elementCount + 1, 0.0);
    nodeLoad_.assign(3 * (elementCount + 1), 0.0);
    nodeSpring_.assign(3 * (elementCount + 1), 0.0);

    std::size_t node = 0;
    auto boundaryNode = [&](std::size_t b, std::size_t at) {
        const PointLoad& load = boundaryLoads_[b];
        const SupportRecord& support = boundarySupports_[b];
        nodeLoad_[3 * at + 0] += -load.Q * 1000;
        nodeLoad_[3 * at + 1] += -load.My * 1'000'000;
        nodeLoad_[3 * at + 2] += load.N * 1000;
        nodeSpring_[3 * at + 0] = Spring(support.TZ, penalty_);
        nodeSpring_[3 * at + 1] = Spring(support.RY, penalty_);
        nodeSpring_[3 * at + 2] = Spring(support.TX, penalty_);
    };
    boundaryNode(0, 0);
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        const int k = counts[i];
        const double h = 1000 * s.Length / k;
        for (int j = 0; j < k; ++j) {
            const double t0 = s.Length * j / k;
            const double t1 = j + 1 == k ? s.Length : s.Length * (j + 1) / k;
            BarElement& e = elements_[node];
            const double start = nodes_[node];
            auto local = [&](const LinearRange& piece) {
                return LinearRange{start, h, ValueAt(piece, t0), ValueAt(piece, t1)};
            };
            e = BarElement{};
            e.EIRange = local(s.EI);
            e.EARange = local(s.EA);
            e.QRange = local(s.Q);
            e.NRange = local(s.N);
            e.MRange = local(s.M);
            CalcStiffness(e);
            CalcLoads(e);
            ++node;
            nodes_[node] = j + 1 == k ? 1000 * (s.EI.Start + s.Length) : start + h;
        }
        boundaryNode(i + 1, node);
    }
}

int TMultiSupportBeam::SolveMesh() {
    const std::size_t count = elements_.size();
    band_.assign(3 * count, {});
    y_.assign(3 * count, 0.0);
    x_.assign(3 * (count + 1), 0.0);
    FactorWindow w{};
    FactorRhs r{};
    for (std::size_t e = 0; e < count; ++e) {
        const BarElement& el = elements_[e];
        for (int i = 0; i < 6; ++i)
            for (int j = i; j < 6; ++j) w[i][j] += el.K[i][j];
        for (int i = 0; i < 3; ++i) {
            nodeLoad_[3 * e + i] -= el.p[i];
            nodeLoad_[3 * (e + 1) + i] -= el.p[3 + i];
        }
        for (int i = 0; i < 3; ++i) {
            r[i] += nodeLoad_[3 * e + i];
            w[i][i] += nodeSpring_[3 * e + i];
        }
        if (FactorFrontBlock(w, r, pivotTolerance_) != 0) return kPivotFailure;
        for (int i = 0; i < 3; ++i) {
            band_[3 * e + i] = w[i];
            y_[3 * e + i] = r[i];
        }
        // The window moves on by one node.
        FactorWindow next{};
        FactorRhs nextR{};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) next[i][j] = w[3 + i][3 + j];
            nextR[i] = r[3 + i];
        }
        w = next;
        r = nextR;
    }
    for (int i = 0; i < 3; ++i) {
        r[i] += nodeLoad_[3 * count + i];
        w[i][i] += nodeSpring_[3 * count + i];
    }
    std::array<double, 3> last{};
    if (SolveLastBlock(w, r, pivotTolerance_, last) != 0) return kPivotFailure;
    for (int i = 0; i < 3; ++i) x_[3 * count + i] = last[i];
    return kSolved;
}

void TMultiSupportBeam::BackSubstitution() {
    for (std::size_t e = elements_.size(); e-- > 0;) {
        for (int i = 2; i >= 0; --i) {
            const auto& row = band_[3 * e + i];
            double s = y_[3 * e + i];
            for (int j = i + 1; j < 6; ++j) s -= row[j] * x_[3 * e + j];
            x_[3 * e + i] = s / row[i];
        }
    }
}

void TMultiSupportBeam::MakeReactions() {
    for (std::size_t node = 0; node < nodes_.size(); ++node) {
        const double kv = nodeSpring_[3 * node + 0];
        const double kt = nodeSpring_[3 * node + 1];
        if (kv == 0 && kt == 0) continue;
        // A free direction reacts with 0 (not with -0).
        reactions_.push_back(
            {nodes_[node], kv == 0 ? 0.0 : -kv * x_[3 * node + 0], kt == 0 ? 0.0 : -kt * x_[3 * node + 1]});
    }
}

void TMultiSupportBeam::MakeElementResults() {
    for (std::size_t e = 0; e < elements_.size(); ++e) {
        BarElement& el = elements_[e];
        for (int i = 0; i < 6; ++i) el.d[i] = x_[3 * e + i];
        CalcExtremes(el);
        for (int q = 0; q < kBarQuantities; ++q) {
            const ExtremeValue& mx = el.Extremes[2 * q];
            const ExtremeValue& mn = el.Extremes[2 * q + 1];
            if (e == 0 || mx.Value > max_[q].Value) max_[q] = mx;
            if (e == 0 || mn.Value < min_[q].Value) min_[q] = mn;
        }
    }
}

bool TMultiSupportBeam::CheckEquilibrium() {
    EquilibriumSums s;
    for (const BarElement& e : elements_) {
        const double L = e.Length();
        s.SumF += (e.QRange.Value1 + e.QRange.Value2) / 2 * L;
        s.AbsF += (std::fabs(e.QRange.Value1) + std::fabs(e.QRange.Value2)) / 2 * L;
        s.AbsM += (std::fabs(e.MRange.Value1) + std::fabs(e.MRange.Value2)) / 2 * L;
    }
    for (const PointLoad& b : boundaryLoads_) {
        s.SumF += b.Q * 1000;
        s.AbsF += std::fabs(b.Q) * 1000;
        s.AbsM += std::fabs(b.My) * 1'000'000;
    }
    for (const ReactionRecord& r : reactions_) {
        s.SumRv += r.Rv;
        s.AbsRv += std::fabs(r.Rv);
        s.AbsRc += std::fabs(r.Rc);
    }
    s.LengthMm = memberLength_ * 1000;
    equilibrium_ = s;
    if (EquilibriumHolds(s, equilibriumTolerance_)) return true;
    failureText_ = kTextEquilibrium;
    return false;
}

bool TMultiSupportBeam::ResultsAreFinite() const {
    auto finite = [](const auto& values) {
        return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    auto extremes = [](const auto& values) {
        return std::all_of(values.begin(), values.end(),
                           [](const ExtremeValue& v) { return std::isfinite(v.Value) && std::isfinite(v.X); });
    };
    for (const BarElement& e : elements_)
        if (!finite(e.d) || !finite(e.f) || !extremes(e.Extremes)) return false;
    for (const ReactionRecord& r : reactions_)
        if (!std::isfinite(r.Rv) || !std::isfinite(r.Rc)) return false;
    const EquilibriumSums& q = equilibrium_;
    return extremes(max_) && extremes(min_) &&
           finite(std::array<double, 6>{q.SumRv, q.SumF, q.AbsF, q.AbsRv, q.AbsM, q.AbsRc});
}

BarValues TMultiSupportBeam::GetValuesAt(double x) const {
    if (elements_.empty() || !(x >= nodes_.front())) return {};
    // The first element whose end is at or after x.
    const auto end = std::lower_bound(nodes_.begin() + 1, nodes_.end(), x);
    if (end == nodes_.end()) return {};
    return ValuesAt(elements_[static_cast<std::size_t>(end - nodes_.begin() - 1)], x);
}

}  // namespace loads
