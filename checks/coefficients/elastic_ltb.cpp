#include "checks/coefficients/elastic_ltb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace checks {

using sectiondata::SectionProps;
using sectiondata::SectionRecord;

ElasticLtbSection ElasticSectionOfPlates(const std::vector<SectionPlate>& plates, const SectionProps& p,
                                         double E) {
    double i1 = 0, i2 = 0, i1z = 0, i2z = 0, wagner = 0;
    for (const SectionPlate& q : plates) {
        const double z = p.y0 - q.depth;  // above the centroid
        const double iz = q.t * q.b * q.b * q.b / 12;
        // ∫z·(y² + z²)dA of a plate b x t at the height z: b·t·(z³ + z·t²/4) + z·Iz.
        wagner += q.b * q.t * (z * z * z + z * q.t * q.t / 4) + z * iz;
        if (q.flange == 1) {
            i1 += iz;
            i1z += iz * z;
        } else if (q.flange == 2) {
            i2 += iz;
            i2z += iz * z;
        }
    }
    ElasticLtbSection r;
    r.G = E * 0.78 / 2.06;
    if (i1 > 0 && i2 > 0) {
        r.z1 = i1z / i1;
        r.z2 = i2z / i2;
        const double h = r.z1 - r.z2;
        r.zs = r.z1 - h * i2 / (i1 + i2);
        r.Iw = i1 * i2 * h * h / (i1 + i2);
    }
    r.Wagner = wagner;
    r.betaF = 2 * (r.zs - wagner / (2 * p.Ix));
    r.EIz = E * p.Iy;
    r.EIw = E * r.Iw;
    r.GIt = r.G * p.It;
    return r;
}

std::vector<SectionPlate> IPlates(const SectionRecord& s) {
    return {
        {s.b1, s.t1, s.t1 / 2, 1}, {s.tw, s.hw, s.t1 + s.hw / 2, 0}, {s.b2, s.t2, s.t1 + s.hw + s.t2 / 2, 2}};
}

double UniformMomentMcr(const ElasticLtbSection& section, double l, double sense) {
    constexpr double kPi = 3.14159265358979323846;
    const double a = kPi * kPi * section.EIz / (l * l);
    const double zj = (sense < 0 ? -1.0 : 1.0) * section.betaF / 2;
    return a * (zj + std::sqrt(zj * zj + section.EIw / section.EIz + section.GIt / a));
}

namespace {

constexpr int kDofs = 4;  // per node: v, v', φ, φ'

// Gauss-Legendre points and weights of 4 points on [0, 1].
constexpr std::array<double, 4> kGaussX = {0.0694318442029737, 0.3300094782075719, 0.6699905217924281,
                                           0.9305681557970263};
constexpr std::array<double, 4> kGaussW = {0.1739274225687269, 0.3260725774312731, 0.3260725774312731,
                                           0.1739274225687269};

// Hermite cubics of an element of length h at ξ: values, first and second
// derivatives in x, for the end values and slopes (w0, w0', w1, w1').
struct Hermite {
    std::array<double, 4> f, d1, d2;
};
Hermite HermiteAt(double xi, double h) {
    const double x2 = xi * xi, x3 = x2 * xi;
    return {{1 - 3 * x2 + 2 * x3, h * (xi - 2 * x2 + x3), 3 * x2 - 2 * x3, h * (x3 - x2)},
            {(6 * x2 - 6 * xi) / h, 1 - 4 * xi + 3 * x2, (6 * xi - 6 * x2) / h, 3 * x2 - 2 * xi},
            {(12 * xi - 6) / (h * h), (6 * xi - 4) / h, (6 - 12 * xi) / (h * h), (6 * xi - 2) / h}};
}

// The nodes: both ends, the supports, braces and point loads and the ends
// of the spread loads, each stretch between them divided into elements of
// about length/elements.
std::vector<double> MeshNodes(const ElasticLtbMember& m) {
    const double L = m.length;
    std::vector<double> keys = {0.0, L};
    auto add = [&](double x) {
        if (x > 0 && x < L) keys.push_back(x);
    };
    for (const auto& s : m.supports) add(s.x);
    for (const auto& b : m.braces) add(b.x);
    for (const auto& p : m.points) add(p.x);
    for (const auto& q : m.spreads) {
        add(q.x1);
        add(q.x2);
    }
    std::sort(keys.begin(), keys.end());
    const double tol = 1e-9 * L;
    std::vector<double> unique;
    for (double x : keys)
        if (unique.empty() || x - unique.back() > tol) unique.push_back(x);
    if (L - unique.back() > tol) unique.push_back(L);
    unique.back() = L;
    const double step = L / std::max(1, m.elements);
    std::vector<double> nodes = {0.0};
    for (std::size_t k = 1; k < unique.size(); ++k) {
        const double a = unique[k - 1], b = unique[k];
        const int n = std::max(1, static_cast<int>(std::lround((b - a) / step)));
        for (int i = 1; i <= n; ++i) nodes.push_back(i == n ? b : a + (b - a) * i / n);
    }
    return nodes;
}

std::size_t NearestNode(const std::vector<double>& nodes, double x) {
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), x);
    if (it == nodes.begin()) return 0;
    if (it == nodes.end()) return nodes.size() - 1;
    const std::size_t k = static_cast<std::size_t>(it - nodes.begin());
    return x - nodes[k - 1] < nodes[k] - x ? k - 1 : k;
}

}  // namespace

ElasticLtbProblem::ElasticLtbProblem(const ElasticLtbSection& sec, const ElasticLtbMember& m) {
    if (!(m.length > 0) || !(sec.EIz > 0) || !(sec.GIt > 0 || sec.EIw > 0)) return;
    const std::vector<double> nodes = MeshNodes(m);
    const std::size_t nodeCount = nodes.size();
    const std::size_t n = kDofs * nodeCount;

    // The DOFs held, and v tied to φ by a brace: v = a·φ.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<bool> held(n, false);
    std::vector<double> tie(nodeCount, kNaN);
    for (const auto& s : m.supports) {
        const std::size_t k = NearestNode(nodes, s.x);
        held[kDofs * k] = held[kDofs * k + 2] = true;
        // A clamp holds the slope, and warping where the section warps.
        if (s.clamp) held[kDofs * k + 1] = true;
        if (s.clamp && sec.EIw > 0) held[kDofs * k + 3] = true;
    }
    for (const auto& b : m.braces) {
        const std::size_t k = NearestNode(nodes, b.x);
        const double a = b.z - sec.zs;
        if (held[kDofs * k]) {
            // A support holds v: the brace holds the point at a, so φ too
            // unless the brace is at the shear centre.
            if (std::fabs(a) > 1e-9) held[kDofs * k + 2] = true;
        } else if (std::isnan(tie[k])) {
            tie[k] = a;
        } else if (std::fabs(tie[k] - a) > 1e-9) {
            // Two points at different heights held: the section is held.
            held[kDofs * k] = held[kDofs * k + 2] = true;
            tie[k] = kNaN;
        }
    }
    // The reduced DOFs: each DOF of the full vector is a multiple of at most
    // one reduced DOF (v of a braced node is a·φ).
    std::vector<int> column(n, -1);
    std::vector<double> factor(n, 1.0);
    int reduced = 0;
    for (std::size_t k = 0; k < nodeCount; ++k)
        for (std::size_t d = 0; d < kDofs; ++d) {
            const std::size_t i = kDofs * k + d;
            if (held[i] || (d == 0 && !std::isnan(tie[k]))) continue;
            column[i] = reduced++;
        }
    for (std::size_t k = 0; k < nodeCount; ++k) {
        const std::size_t v = kDofs * k, phi = kDofs * k + 2;
        if (held[v] || std::isnan(tie[k]) || held[phi]) continue;  // held φ: v = a·φ = 0
        column[v] = column[phi];
        factor[v] = tie[k];
    }
    size_ = reduced;
    if (reduced == 0) {
        valid_ = 1;  // held everywhere: nothing buckles
        return;
    }

    // The half-bandwidth: the DOFs of an element lie within two nodes.
    int band = 0;
    for (std::size_t e = 0; e + 1 < nodeCount; ++e) {
        int lo = reduced, hi = -1;
        for (std::size_t i = kDofs * e; i < kDofs * (e + 2); ++i)
            if (column[i] >= 0) {
                lo = std::min(lo, column[i]);
                hi = std::max(hi, column[i]);
            }
        band = std::max(band, hi - lo);
    }
    band_ = band;
    k_.assign(static_cast<std::size_t>(reduced) * (band + 1), 0.0);
    g_ = k_;
    work_ = k_;
    // Local DOFs of an element: v0 v0' v1 v1' (indices 0 1 4 5 of the node
    // pair), φ0 φ0' φ1 φ1' (2 3 6 7); the lower band kept.
    auto assemble = [&](std::vector<double>& target, std::size_t first, const double(&ke)[8][8]) {
        for (int a = 0; a < 8; ++a) {
            const std::size_t ia = first + static_cast<std::size_t>(a);
            if (column[ia] < 0) continue;
            for (int b = 0; b < 8; ++b) {
                const std::size_t ib = first + static_cast<std::size_t>(b);
                if (column[ib] < 0 || column[ib] > column[ia] || ke[a][b] == 0) continue;
                target[Band(column[ia], column[ia] - column[ib])] += factor[ia] * factor[ib] * ke[a][b];
            }
        }
    };
    constexpr int kV[4] = {0, 1, 4, 5};
    constexpr int kPhi[4] = {2, 3, 6, 7};
    for (std::size_t e = 0; e + 1 < nodeCount; ++e) {
        const double x0 = nodes[e], h = nodes[e + 1] - x0;
        double ke[8][8] = {};
        double ge[8][8] = {};
        for (std::size_t g = 0; g < kGaussX.size(); ++g) {
            const double x = x0 + kGaussX[g] * h, w = kGaussW[g] * h;
            const Hermite s = HermiteAt(kGaussX[g], h);
            const double M = m.moment ? m.moment(x) : 0.0;
            double qe = 0;  // Σ q·e at x
            for (const auto& sp : m.spreads) {
                if (x < sp.x1 || x > sp.x2 || sp.x2 <= sp.x1) continue;
                qe += (sp.q1 + (sp.q2 - sp.q1) * (x - sp.x1) / (sp.x2 - sp.x1)) * (sp.z - sec.zs);
            }
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    ke[kV[a]][kV[b]] += w * sec.EIz * s.d2[a] * s.d2[b];
                    ke[kPhi[a]][kPhi[b]] += w * (sec.EIw * s.d2[a] * s.d2[b] + sec.GIt * s.d1[a] * s.d1[b]);
                    // 2∫M·v''·φ, symmetric.
                    const double cross = w * M * s.d2[a] * s.f[b];
                    ge[kV[a]][kPhi[b]] += cross;
                    ge[kPhi[b]][kV[a]] += cross;
                    ge[kPhi[a]][kPhi[b]] += w * (-M * sec.betaF * s.d1[a] * s.d1[b] + qe * s.f[a] * s.f[b]);
                }
        }
        assemble(k_, kDofs * e, ke);
        assemble(g_, kDofs * e, ge);
    }
    for (const auto& pl : m.points) {
        const std::size_t phi = kDofs * NearestNode(nodes, pl.x) + 2;
        if (column[phi] >= 0) g_[Band(column[phi], 0)] += pl.P * (pl.z - sec.zs);
    }
    // A moment at a free end applied by forces along the flanges: the
    // flanges' struts give M·∫v'·φ', which differs from −∫M·v''·φ by M·v'·φ
    // at that end (at a support φ = 0). xᵀGx takes −2·M·v'(end)·φ(end).
    // Kept apart, so that either application is one factorisation away.
    std::vector<double> endTerms(g_.size(), 0.0);
    bool anyEndTerm = false;
    if (m.moment) {
        for (const double end : {0.0, m.length}) {
            bool held = false;
            for (const auto& sp : m.supports) held = held || std::fabs(sp.x - end) <= 1e-9 * m.length;
            if (held) continue;
            const double M = m.moment(end);
            const std::size_t k = end == 0 ? 0 : nodeCount - 1;
            const int slope = column[kDofs * k + 1], twist = column[kDofs * k + 2];
            if (M == 0 || slope < 0 || twist < 0 || factor[kDofs * k + 1] != 1 || factor[kDofs * k + 2] != 1)
                continue;
            // At x = 0 the outward direction is −x: the term changes sign.
            const double term = end == 0 ? M : -M;
            const int i = std::max(slope, twist), j = std::min(slope, twist);
            endTerms[Band(i, i - j)] += term;
            anyEndTerm = true;
        }
    }
    if (anyEndTerm) endTerms_ = std::move(endTerms);
    if (m.endMomentsByFlanges) SetEndMomentsByFlanges(true);
}

ElasticLtbProblem ElasticLtbProblem::Combined(const ElasticLtbProblem& a, double ca,
                                              const ElasticLtbProblem& b, double cb) {
    ElasticLtbProblem r = a;
    r.byFlanges_ = false;
    for (std::size_t i = 0; i < r.g_.size() && i < b.g_.size(); ++i) r.g_[i] = ca * a.g_[i] + cb * b.g_[i];
    if (r.endTerms_.empty() && !b.endTerms_.empty()) r.endTerms_.assign(b.endTerms_.size(), 0.0);
    for (std::size_t i = 0; i < r.endTerms_.size(); ++i)
        r.endTerms_[i] = (i < a.endTerms_.size() ? ca * a.endTerms_[i] : 0.0) +
                         (i < b.endTerms_.size() ? cb * b.endTerms_[i] : 0.0);
    return r;
}

bool ElasticLtbProblem::HasEndMoments() const {
    return !endTerms_.empty();
}

void ElasticLtbProblem::SetEndMomentsByFlanges(bool byFlanges) {
    if (endTerms_.empty() || byFlanges == byFlanges_) return;
    const double sign = byFlanges ? 1.0 : -1.0;
    for (std::size_t i = 0; i < g_.size(); ++i) g_[i] += sign * endTerms_[i];
    byFlanges_ = byFlanges;
}

bool ElasticLtbProblem::Valid() {
    if (valid_ < 0) valid_ = StableAt(0) ? 1 : 0;
    return valid_ == 1;
}

bool ElasticLtbProblem::StableAt(double lambda) {
    // The Cholesky factorisation L·Lᵀ of the band of K − λ·G: it exists
    // (every pivot positive) exactly where the matrix is positive definite.
    // The diagonal keeps 1/L(i, i).
    const int n = size_, b = band_;
    const std::size_t total = k_.size();
    const double* k = k_.data();
    const double* g = g_.data();
    double* a = work_.data();
    for (std::size_t i = 0; i < total; ++i) a[i] = k[i] - lambda * g[i];
    // Entry (i, c) of the lower band, c ≤ i, at at(i)[-c]: row i's entries
    // lie left of its diagonal, one after the other.
    const auto at = [a, b](int i) { return a + static_cast<std::ptrdiff_t>(i) * (b + 1) + i; };
    for (int i = 0; i < n; ++i) {
        const int first = std::max(0, i - b);
        double* ri = at(i);
        for (int j = first; j < i; ++j) {
            const double* rj = at(j);
            double v = ri[-j];
            for (int c = first; c < j; ++c) v -= ri[-c] * rj[-c];
            ri[-j] = v * rj[-j];
        }
        double v = ri[-i];
        for (int c = first; c < i; ++c) v -= ri[-c] * ri[-c];
        if (!(v > 0)) return false;
        ri[-i] = 1 / std::sqrt(v);
    }
    return true;
}

// y := (L·Lᵀ)⁻¹·y with the factor StableAt left in work_.
void ElasticLtbProblem::Solve(std::vector<double>& y) const {
    const int n = size_, b = band_;
    for (int i = 0; i < n; ++i) {
        double v = y[static_cast<std::size_t>(i)];
        for (int k = std::max(0, i - b); k < i; ++k)
            v -= work_[Band(i, i - k)] * y[static_cast<std::size_t>(k)];
        y[static_cast<std::size_t>(i)] = v * work_[Band(i, 0)];
    }
    for (int i = n - 1; i >= 0; --i) {
        double v = y[static_cast<std::size_t>(i)];
        for (int k = i + 1; k <= std::min(n - 1, i + b); ++k)
            v -= work_[Band(k, k - i)] * y[static_cast<std::size_t>(k)];
        y[static_cast<std::size_t>(i)] = v * work_[Band(i, 0)];
    }
}

// y := A·x of a symmetric band.
void ElasticLtbProblem::Multiply(const std::vector<double>& a, const std::vector<double>& x,
                                 std::vector<double>& y) const {
    const int n = size_, b = band_;
    std::fill(y.begin(), y.end(), 0.0);
    for (int i = 0; i < n; ++i) {
        const std::size_t ri = static_cast<std::size_t>(i);
        y[ri] += a[Band(i, 0)] * x[ri];
        for (int k = std::max(0, i - b); k < i; ++k) {
            const std::size_t rk = static_cast<std::size_t>(k);
            y[ri] += a[Band(i, i - k)] * x[rk];
            y[rk] += a[Band(i, i - k)] * x[ri];
        }
    }
}

double ElasticLtbProblem::CriticalFactor(double hint) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (!Valid()) return std::numeric_limits<double>::quiet_NaN();
    if (size_ == 0) return kInf;
    // Stable at lo, not at hi = 2·lo: bracketed from the hint.
    double lo = 0, hi = hint > 0 ? hint : 1;
    if (StableAt(hi)) {
        do {
            lo = hi;
            hi *= 2;
            if (hi > 1e18) return kInf;
        } while (StableAt(hi));
    } else {
        for (lo = hi / 2; !StableAt(lo); lo /= 2) {
            hi = lo;
            if (lo < 1e-18) return 0;
        }
    }
    // Inverse iteration shifted to lo, nearer the critical factor above it
    // than to any factor of the opposite loads (lo > λcr/2): x := (K −
    // lo·G)⁻¹·G·x, with the Rayleigh quotient xᵀKx/xᵀGx. The result is
    // confirmed by the factorisation on either side of it, else the bracket
    // is halved down to 1e-7.
    StableAt(lo);
    const std::size_t n = static_cast<std::size_t>(size_);
    std::vector<double> x(n, 1.0), gx(n), kx(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = 1.0 + 0.1 * static_cast<double>(i % 7);
    double lambda = hi, previous = 0;
    for (int it = 0; it < 30; ++it) {
        Multiply(g_, x, gx);
        x = gx;
        Solve(x);
        double norm = 0;
        for (double v : x) norm = std::max(norm, std::fabs(v));
        if (!(norm > 0)) break;
        for (double& v : x) v /= norm;
        Multiply(k_, x, kx);
        Multiply(g_, x, gx);
        double xkx = 0, xgx = 0;
        for (std::size_t i = 0; i < n; ++i) {
            xkx += x[i] * kx[i];
            xgx += x[i] * gx[i];
        }
        if (!(xgx > 0)) break;
        previous = lambda;
        lambda = xkx / xgx;
        if (std::fabs(lambda - previous) <= 1e-9 * lambda) break;
    }
    if (lambda > lo && lambda < hi && StableAt(lambda * (1 - 1e-7)) && !StableAt(lambda * (1 + 1e-7)))
        return lambda;
    while (hi - lo > 1e-7 * hi) {
        const double mid = 0.5 * (lo + hi);
        (StableAt(mid) ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

std::vector<double> ElasticLtbProblem::Dense(const std::vector<double>& band) const {
    const std::size_t n = static_cast<std::size_t>(size_);
    std::vector<double> a(n * n, 0.0);
    for (int i = 0; i < size_; ++i)
        for (int d = 0; d <= std::min(i, band_); ++d) {
            const std::size_t r = static_cast<std::size_t>(i), c = static_cast<std::size_t>(i - d);
            a[r * n + c] = a[c * n + r] = band[Band(i, d)];
        }
    return a;
}

double ElasticCriticalFactor(const ElasticLtbSection& section, const ElasticLtbMember& member) {
    ElasticLtbProblem problem(section, member);
    return problem.CriticalFactor();
}

}  // namespace checks
