#include "checks/coefficients/elastic_ltb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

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

// The Hermite cubics of the unit element at Gauss's points (values F,
// first derivatives D and second E in ξ, for the end values and slopes
// (w0, w0', w1, w1')), their products as G takes them: E·F, D·D, F·F.
// Over an element of length h the slopes' functions carry h, and a
// derivative in x is one in ξ over h.
struct HermiteTables {
    double EF[4][16], DD[4][16], FF[4][16];  // at point g, entry 4·a + b
    // Of a moment straight over the element, M0·(1 − ξ) + M1·ξ: Σ over the
    // points of their weights times E·F and D·D times (1 − ξ) (index 0) and
    // ξ (index 1).
    double linearEF[2][16], linearDD[2][16];
};
const HermiteTables& Tables() {
    static const HermiteTables tables = [] {
        HermiteTables t{};
        for (int g = 0; g < 4; ++g) {
            const double xi = kGaussX[static_cast<std::size_t>(g)], x2 = xi * xi, x3 = x2 * xi;
            const double F[4] = {1 - 3 * x2 + 2 * x3, xi - 2 * x2 + x3, 3 * x2 - 2 * x3, x3 - x2};
            const double D[4] = {6 * x2 - 6 * xi, 1 - 4 * xi + 3 * x2, 6 * xi - 6 * x2, 3 * x2 - 2 * xi};
            const double E[4] = {12 * xi - 6, 6 * xi - 4, 6 - 12 * xi, 6 * xi - 2};
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    t.EF[g][4 * a + b] = E[a] * F[b];
                    t.DD[g][4 * a + b] = D[a] * D[b];
                    t.FF[g][4 * a + b] = F[a] * F[b];
                }
        }
        for (int ab = 0; ab < 16; ++ab)
            for (int g = 0; g < 4; ++g) {
                const double w = kGaussW[static_cast<std::size_t>(g)],
                             xi = kGaussX[static_cast<std::size_t>(g)];
                t.linearEF[0][ab] += w * (1 - xi) * t.EF[g][ab];
                t.linearEF[1][ab] += w * xi * t.EF[g][ab];
                t.linearDD[0][ab] += w * (1 - xi) * t.DD[g][ab];
                t.linearDD[1][ab] += w * xi * t.DD[g][ab];
            }
        return t;
    }();
    return tables;
}

// The nodes: both ends, the supports, braces and point loads and the ends
// of the spread loads, each stretch between them divided into elements of
// about length/elements (keys: room for the stretches' ends).
void MeshNodes(const ElasticLtbMember& m, std::vector<double>& keys, std::vector<double>& nodes) {
    const double L = m.length;
    keys.clear();
    keys.push_back(0.0);
    keys.push_back(L);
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
    // Those more than tol apart, in place: no element is shorter than
    // L/2000. The stiffness of a cubic element grows as 1/length³, so that
    // shorter ones leave the factorisation too few digits (and braces at
    // every ulp of a damaged input would mesh into millions of them).
    const double tol = L / 2000;
    std::size_t unique = 0;
    for (const double x : keys)
        if (unique == 0 || x - keys[unique - 1] > tol) keys[unique++] = x;
    keys.resize(unique);
    if (L - keys.back() > tol) keys.push_back(L);
    keys.back() = L;
    const double step = L / std::max(1, m.elements);
    nodes.clear();
    nodes.push_back(0.0);
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const double a = keys[k - 1], b = keys[k];
        const int n = std::max(1, static_cast<int>(std::lround((b - a) / step)));
        for (int i = 1; i <= n; ++i) nodes.push_back(i == n ? b : a + (b - a) * i / n);
    }
}

// The arrays of an assembly, kept for the next: the mesh's keys and nodes,
// and of each DOF whether it is held, the reduced DOF it is a multiple of
// (-1: none) and that multiple, and of each node the height of a brace that
// ties v to φ.
struct MeshScratch {
    struct Dof {
        bool held = false;
        int column = -1;
        double factor = 1.0;
    };
    std::vector<double> keys, nodes, ties, nodeMoments;
    std::vector<Dof> dofs;
};

std::size_t NearestNode(const std::vector<double>& nodes, double x) {
    const auto it = std::lower_bound(nodes.begin(), nodes.end(), x);
    if (it == nodes.begin()) return 0;
    if (it == nodes.end()) return nodes.size() - 1;
    const std::size_t k = static_cast<std::size_t>(it - nodes.begin());
    return x - nodes[k - 1] < nodes[k] - x ? k - 1 : k;
}

// The local DOFs of an element: v0 v0' φ0 φ0' v1 v1' φ1 φ1' (the DOFs of
// its two nodes); v0 v0' v1 v1' are v's cubics 0 to 3, φ0 φ0' φ1 φ1' φ's.
// Of an entry (a, b) of the element's K and G: where its value lies in the
// element's blocks (K of v, K of φ, G of v by φ, G of φ, four by four each,
// then a zero).
struct ElementEntry {
    unsigned char k, g;
};
constexpr int kZeroEntry = 64;
constexpr auto kElementEntries = [] {
    std::array<std::array<ElementEntry, 8>, 8> t{};
    const auto place = [](int a) { return (a % 2) + 2 * (a / 4); };  // among v's or φ's four
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            const bool phiA = a % 4 >= 2, phiB = b % 4 >= 2;
            const int pa = place(a), pb = place(b);
            int k = kZeroEntry, g = kZeroEntry;
            if (!phiA && !phiB) {
                k = 4 * pa + pb;
            } else if (phiA && phiB) {
                k = 16 + 4 * pa + pb;
                g = 48 + 4 * pa + pb;
            } else {
                g = phiA ? 32 + 4 * pb + pa : 32 + 4 * pa + pb;
            }
            t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = {static_cast<unsigned char>(k),
                                                                           static_cast<unsigned char>(g)};
        }
    return t;
}();

// The half-bandwidth of a mesh whose elements have all their DOFs free:
// the eight DOFs of two nodes. No element couples DOFs further apart, so
// the band never exceeds it.
constexpr int kFullBand = 2 * kDofs - 1;

// The band of a symmetric matrix, its rows of b + 1 entries: entry (i, c),
// c ≤ i, at RowOf(a, b, i)[-c].
inline double* RowOf(double* a, int b, int i) {
    return a + static_cast<std::ptrdiff_t>(i) * (b + 1) + i;
}
inline const double* RowOf(const double* a, int b, int i) {
    return a + static_cast<std::ptrdiff_t>(i) * (b + 1) + i;
}

// The factorisation L·D·Lᵀ of rows 0 to rows − 1 of the band a (of
// half-bandwidth B, or bGiven where B is 0), in place: below the diagonal
// the entries of L·D (L's times the pivot of their column), on it 1/D;
// false at the first pivot that is not positive (the matrix is positive
// definite exactly where every pivot is). Column by column: the rows below
// a column within the band updated by the column's entries, each entry
// independently of the others, an entry (i, j) taking u(i, c)·u(j, c)/d(c)
// off for every column c before j in turn (u the entries of L·D).
template <int B>
bool FactorBand(double* a, int rows, int bGiven) {
    const int b = B > 0 ? B : bGiven;
    // The column's entries below the diagonal, the last first: those a row
    // (c + k) takes lie before its diagonal in the order of its entries.
    double u[kFullBand + 1];
    const auto column = [a, b, &u](int c, int below, double inverse) {
#pragma GCC unroll 8
        for (int k = 1; k <= below; ++k) u[b - k] = RowOf(a, b, c + k)[-c];
#pragma GCC unroll 8
        for (int k = 1; k <= below; ++k) {
            // Row c + k's entries (c + k, c + k) down to (c + k, c + 1), and the
            // column's of rows c + k down to c + 1.
            double* r = RowOf(a, b, c + k) - c - k;
            const double uk = u[b - k];
            const double* w = u + (b - k);
#pragma GCC unroll 8
            for (int m = 0; m < k; ++m) r[m] -= uk * w[m] * inverse;
        }
    };
    for (int c = 0; c < rows; ++c) {
        double* rc = RowOf(a, b, c);
        const double d = rc[-c];
        if (!(d > 0)) return false;
        const double inverse = 1 / d;
        rc[-c] = inverse;
        const int below = std::min(rows - 1 - c, b);
        if (below == b)
            column(c, b, inverse);  // of a fixed length where B is given
        else
            column(c, below, inverse);
    }
    return true;
}

// y := (L·D·Lᵀ)⁻¹·y with the factor of FactorBand, column by column:
// L·z = y, then D·w = z and Lᵀ·y = w, L's entries u/d.
template <int B>
void SolveBand(const double* a, int n, int bGiven, double* y) {
    const int b = B > 0 ? B : bGiven;
    for (int k = 0; k < n; ++k) {
        const double inverse = RowOf(a, b, k)[-k];
        const double zk = y[k];
        const int last = std::min(n - 1, k + b);
        for (int i = k + 1; i <= last; ++i) y[i] -= RowOf(a, b, i)[-k] * inverse * zk;
        y[k] = zk * inverse;
    }
    for (int k = n - 1; k >= 0; --k) {
        const double* rk = RowOf(a, b, k);
        const double yk = y[k];
        for (int i = std::max(0, k - b); i < k; ++i) y[i] -= rk[-i] * RowOf(a, b, i)[-i] * yk;
    }
}

// gx := G·x, and xᵀ·K·x and xᵀ·G·x, of the symmetric bands k and g.
template <int B>
void ProductsBand(const double* k, const double* g, int n, int bGiven, const double* x, double* gx,
                  double& xkx, double& xgx) {
    const int b = B > 0 ? B : bGiven;
    std::fill(gx, gx + n, 0.0);
    double kk = 0;
    for (int i = 0; i < n; ++i) {
        const double* ki = RowOf(k, b, i);
        const double* gi = RowOf(g, b, i);
        const double xi = x[i];
        double kRow = 0, gRow = gi[-i] * xi;
        for (int c = std::max(0, i - b); c < i; ++c) {
            kRow += ki[-c] * x[c];
            gRow += gi[-c] * x[c];
            gx[c] += gi[-c] * xi;
        }
        gx[i] += gRow;
        kk += xi * (ki[-i] * xi + 2 * kRow);
    }
    double gg = 0;
    for (int i = 0; i < n; ++i) gg += x[i] * gx[i];
    xkx = kk;
    xgx = gg;
}

}  // namespace

ElasticLtbProblem::ElasticLtbProblem(const ElasticLtbSection& sec, const ElasticLtbMember& m) {
    Assemble(sec, m);
}

void ElasticLtbProblem::Assemble(const ElasticLtbSection& sec, const ElasticLtbMember& m) {
    size_ = band_ = 0;
    valid_ = -1;
    byFlanges_ = false;
    endTerms_.clear();
    gByFlanges_.clear();
    endFirstRow_ = 0;
    if (!(m.length > 0) || !(sec.EIz > 0) || !(sec.GIt > 0 || sec.EIw > 0)) return;
    // The mesh and its DOFs in arrays kept from one assembly to the next.
    thread_local MeshScratch scratch;
    MeshNodes(m, scratch.keys, scratch.nodes);
    const std::vector<double>& nodes = scratch.nodes;
    const std::size_t nodeCount = nodes.size();
    const std::size_t n = kDofs * nodeCount;

    // The DOFs held, and v tied to φ by a brace: v = a·φ.
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    std::vector<MeshScratch::Dof>& dof = scratch.dofs;
    dof.assign(n, MeshScratch::Dof{});
    std::vector<double>& tie = scratch.ties;
    tie.assign(nodeCount, kNaN);
    for (const auto& s : m.supports) {
        const std::size_t k = NearestNode(nodes, s.x);
        dof[kDofs * k].held = dof[kDofs * k + 2].held = true;
        // A clamp holds the slope, and warping where the section warps.
        if (s.clamp) dof[kDofs * k + 1].held = true;
        if (s.clamp && sec.EIw > 0) dof[kDofs * k + 3].held = true;
    }
    for (const auto& b : m.braces) {
        const std::size_t k = NearestNode(nodes, b.x);
        const double a = b.z - sec.zs;
        if (dof[kDofs * k].held) {
            // A support holds v: the brace holds the point at a, so φ too
            // unless the brace is at the shear centre.
            if (std::fabs(a) > 1e-9) dof[kDofs * k + 2].held = true;
        } else if (std::isnan(tie[k])) {
            tie[k] = a;
        } else if (std::fabs(tie[k] - a) > 1e-9) {
            // Two points at different heights held: the section is held.
            dof[kDofs * k].held = dof[kDofs * k + 2].held = true;
            tie[k] = kNaN;
        }
    }
    // The reduced DOFs: each DOF of the full vector is a multiple of at most
    // one reduced DOF (v of a braced node is a·φ).
    int reduced = 0;
    for (std::size_t k = 0; k < nodeCount; ++k)
        for (std::size_t d = 0; d < kDofs; ++d) {
            const std::size_t i = kDofs * k + d;
            if (dof[i].held || (d == 0 && !std::isnan(tie[k]))) continue;
            dof[i].column = reduced++;
        }
    for (std::size_t k = 0; k < nodeCount; ++k) {
        const std::size_t v = kDofs * k, phi = kDofs * k + 2;
        if (dof[v].held || std::isnan(tie[k]) || dof[phi].held) continue;  // held φ: v = a·φ = 0
        dof[v].column = dof[phi].column;
        dof[v].factor = tie[k];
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
            if (dof[i].column >= 0) {
                lo = std::min(lo, dof[i].column);
                hi = std::max(hi, dof[i].column);
            }
        band = std::max(band, hi - lo);
    }
    band_ = band;
    const std::size_t entries = static_cast<std::size_t>(reduced) * (band + 1);
    // K anew, unless this problem alone holds it (a K shared with problems
    // combined from this one stays theirs).
    if (!k_ || k_.use_count() > 1)
        k_ = std::make_shared<std::vector<double>>(entries, 0.0);
    else
        k_->assign(entries, 0.0);
    std::vector<double>& k = *k_;
    g_.assign(entries, 0.0);
    work_.resize(entries);  // written whole by every factorisation
    // The element matrices of K in closed form (the integrals of the
    // cubics), those of G by Gauss's points from the unit tables, as blocks
    // of four by four: K of v (kv) and of φ (kp), G of v by φ (gc) and of φ
    // (gp), one after the other in `blocks` (and a zero after them).
    const HermiteTables& t = Tables();
    const bool anySpread = !m.spreads.empty();
    const std::size_t width = static_cast<std::size_t>(band) + 1;
    double blocks[kZeroEntry + 1];
    blocks[kZeroEntry] = 0;
    double* kBand = k.data();
    double* gBand = g_.data();
    double kLength = std::numeric_limits<double>::quiet_NaN();  // the element length of kv and kp
    // A moment straight between the nodes: taken at the nodes once.
    const bool straight = m.momentStraightBetweenNodes && m.moment && m.spreads.empty();
    std::vector<double>& nodeMoments = scratch.nodeMoments;
    if (straight) {
        nodeMoments.resize(nodeCount);
        for (std::size_t i = 0; i < nodeCount; ++i) nodeMoments[i] = m.moment(nodes[i]);
    }
    double* kv = blocks;
    double* kp = blocks + 16;
    double* gc = blocks + 32;
    double* gp = blocks + 48;
    for (std::size_t e = 0; e + 1 < nodeCount; ++e) {
        const double x0 = nodes[e], h = nodes[e + 1] - x0;
        const double h2 = h * h;
        // K: E·Iz·v''² (kv), E·Iw·φ''² + G·It·φ'² (kp); the previous
        // element's where it is as long.
        if (!(h == kLength)) {
            kLength = h;
            const double h3 = h2 * h;
            const double bend[16] = {12,  6 * h,  -12, 6 * h,  6 * h, 4 * h2, -6 * h, 2 * h2,
                                     -12, -6 * h, 12,  -6 * h, 6 * h, 2 * h2, -6 * h, 4 * h2};
            const double twist[16] = {36,  3 * h,  -36, 3 * h,  3 * h, 4 * h2, -3 * h, -h2,
                                      -36, -3 * h, 36,  -3 * h, 3 * h, -h2,    -3 * h, 4 * h2};
            const double cv = sec.EIz / h3, cw = sec.EIw / h3, ct = sec.GIt / (30 * h);
            for (int ab = 0; ab < 16; ++ab) {
                kv[ab] = cv * bend[ab];
                kp[ab] = cw * bend[ab] + ct * twist[ab];
            }
        }
        // G: the moment and the spread loads' Σq·e at Gauss's points; ∫M·v''·φ
        // (gc, v by φ: xᵀGx takes it twice) and −∫M·βf·φ'² + ∫q·e·φ² (gp).
        double wM[4], wQ[4];
        bool anyQ = false;
        for (std::size_t g = 0; g < kGaussX.size(); ++g) {
            const double x = x0 + kGaussX[g] * h;
            if (!straight) wM[g] = kGaussW[g] * (m.moment ? m.moment(x) : 0.0);
            double qe = 0;  // Σ q·e at x
            if (anySpread)
                for (const auto& sp : m.spreads) {
                    if (x < sp.x1 || x > sp.x2 || sp.x2 <= sp.x1) continue;
                    // A uniform load is q1 wherever it acts (the slope term is
                    // an exact 0 then).
                    const double q =
                        sp.q1 == sp.q2 ? sp.q1 : sp.q1 + (sp.q2 - sp.q1) * (x - sp.x1) / (sp.x2 - sp.x1);
                    qe += q * (sp.z - sec.zs);
                }
            wQ[g] = kGaussW[g] * qe;
            anyQ = anyQ || qe != 0;
        }
        // The slopes' functions carry h: s = (1, h, 1, h).
        const double inverseH = 1 / h;
        const double twistOfM = -sec.betaF * inverseH;
        // Σ over Gauss's points, four by four at once.
        double mEF[16], mDD[16], qFF[16];
        if (straight) {
            const double m0 = nodeMoments[e], m1 = nodeMoments[e + 1];
            for (int ab = 0; ab < 16; ++ab) {
                mEF[ab] = m0 * t.linearEF[0][ab] + m1 * t.linearEF[1][ab];
                mDD[ab] = m0 * t.linearDD[0][ab] + m1 * t.linearDD[1][ab];
            }
        } else {
            for (int ab = 0; ab < 16; ++ab) {
                mEF[ab] = wM[0] * t.EF[0][ab];
                mDD[ab] = wM[0] * t.DD[0][ab];
            }
            for (int g = 1; g < 4; ++g)
                for (int ab = 0; ab < 16; ++ab) {
                    mEF[ab] += wM[g] * t.EF[g][ab];
                    mDD[ab] += wM[g] * t.DD[g][ab];
                }
        }
        if (anyQ) {
            for (int ab = 0; ab < 16; ++ab) qFF[ab] = wQ[0] * t.FF[0][ab];
            for (int g = 1; g < 4; ++g)
                for (int ab = 0; ab < 16; ++ab) qFF[ab] += wQ[g] * t.FF[g][ab];
        } else {
            std::fill(qFF, qFF + 16, 0.0);
        }
        const double scale[16] = {1, h, 1, h, h, h2, h, h2, 1, h, 1, h, h, h2, h, h2};
        for (int ab = 0; ab < 16; ++ab) {
            gc[ab] = scale[ab] * inverseH * mEF[ab];
            gp[ab] = scale[ab] * (twistOfM * mDD[ab] + h * qFF[ab]);
        }
        // Into the lower bands of K and G: where the element's DOFs are all
        // free and in order (no support, brace or clamp at its nodes), its
        // lower triangle row by row.
        const std::size_t first = kDofs * e;
        const int c0 = dof[first].column;
        bool inOrder = c0 >= 0 && dof[first].factor == 1;
        for (std::size_t a = 1; a < 8 && inOrder; ++a)
            inOrder = dof[first + a].column == c0 + static_cast<int>(a) && dof[first + a].factor == 1;
        if (inOrder) {
#pragma GCC unroll 8
            for (int a = 0; a < 8; ++a) {
                const std::size_t base =
                    static_cast<std::size_t>(c0 + a) * width + static_cast<std::size_t>(a);
#pragma GCC unroll 8
                for (int b = 0; b <= a; ++b) {
                    // (Unrolled, the entries that are zero in K or G are left out.)
                    const ElementEntry& source = kElementEntries[a][b];
                    if (source.k != kZeroEntry) kBand[base - static_cast<std::size_t>(b)] += blocks[source.k];
                    if (source.g != kZeroEntry) gBand[base - static_cast<std::size_t>(b)] += blocks[source.g];
                }
            }
            continue;
        }
        for (int a = 0; a < 8; ++a) {
            const std::size_t ia = first + static_cast<std::size_t>(a);
            const int ca = dof[ia].column;
            if (ca < 0) continue;
            const std::size_t row = static_cast<std::size_t>(ca) * width + static_cast<std::size_t>(ca);
            for (int b = 0; b < 8; ++b) {
                const std::size_t ib = first + static_cast<std::size_t>(b);
                const int cb = dof[ib].column;
                if (cb < 0 || cb > ca) continue;
                const double f = dof[ia].factor * dof[ib].factor;
                const ElementEntry& source = kElementEntries[a][b];
                kBand[row - static_cast<std::size_t>(cb)] += f * blocks[source.k];
                gBand[row - static_cast<std::size_t>(cb)] += f * blocks[source.g];
            }
        }
    }
    for (const auto& pl : m.points) {
        const std::size_t phi = kDofs * NearestNode(nodes, pl.x) + 2;
        if (dof[phi].column >= 0) g_[Band(dof[phi].column, 0)] += pl.P * (pl.z - sec.zs);
    }
    // A moment at a free end applied by forces along the flanges: the
    // flanges' struts give M·∫v'·φ', which differs from −∫M·v''·φ by M·v'·φ
    // at that end (at a support φ = 0). xᵀGx takes −2·M·v'(end)·φ(end).
    // Kept apart, so that either application is one factorisation away.
    endFirstRow_ = size_;
    if (m.moment) {
        for (const double end : {0.0, m.length}) {
            bool held = false;
            for (const auto& sp : m.supports) held = held || std::fabs(sp.x - end) <= 1e-9 * m.length;
            if (held) continue;
            const double M = m.moment(end);
            const std::size_t k = end == 0 ? 0 : nodeCount - 1;
            const int slope = dof[kDofs * k + 1].column, twist = dof[kDofs * k + 2].column;
            if (M == 0 || slope < 0 || twist < 0 || dof[kDofs * k + 1].factor != 1 ||
                dof[kDofs * k + 2].factor != 1)
                continue;
            // At x = 0 the outward direction is −x: the term changes sign.
            const double term = end == 0 ? M : -M;
            const int i = std::max(slope, twist), j = std::min(slope, twist);
            if (endTerms_.empty()) endTerms_.assign(g_.size(), 0.0);
            endTerms_[Band(i, i - j)] += term;
            endFirstRow_ = std::min(endFirstRow_, i);
        }
    }
    if (m.endMomentsByFlanges) SetEndMomentsByFlanges(true);
}

ElasticLtbProblem ElasticLtbProblem::Combined(const ElasticLtbProblem& a, double ca,
                                              const ElasticLtbProblem& b, double cb) {
    ElasticLtbProblem r;
    r.Combine(a, ca, b, cb);
    return r;
}

void ElasticLtbProblem::Combine(const ElasticLtbProblem& a, double ca, const ElasticLtbProblem& b,
                                double cb) {
    k_ = a.k_;
    size_ = a.size_;
    band_ = a.band_;
    valid_ = a.valid_;
    byFlanges_ = false;
    gByFlanges_.clear();
    const std::size_t entries = a.g_.size(), both = std::min(entries, b.g_.size());
    g_.resize(entries);
    for (std::size_t i = 0; i < both; ++i) g_[i] = ca * a.g_[i] + cb * b.g_[i];
    for (std::size_t i = both; i < entries; ++i) g_[i] = a.g_[i];
    work_.resize(entries);
    // The end terms' first row: of either problem's (a coefficient 0 may
    // leave a row empty: its factorisation is shared all the same). None
    // lie before it.
    endFirstRow_ = std::min(a.endTerms_.empty() ? a.size_ : a.endFirstRow_,
                            b.endTerms_.empty() ? b.size_ : b.endFirstRow_);
    endTerms_.clear();
    if (!a.endTerms_.empty() || !b.endTerms_.empty()) {
        endTerms_.resize(std::max(a.endTerms_.size(), b.endTerms_.size()));
        const std::size_t first =
            std::min(static_cast<std::size_t>(endFirstRow_) * (band_ + 1), endTerms_.size());
        std::fill(endTerms_.begin(), endTerms_.begin() + static_cast<std::ptrdiff_t>(first), 0.0);
        for (std::size_t i = first; i < endTerms_.size(); ++i)
            endTerms_[i] = (i < a.endTerms_.size() ? ca * a.endTerms_[i] : 0.0) +
                           (i < b.endTerms_.size() ? cb * b.endTerms_[i] : 0.0);
    }
}

bool ElasticLtbProblem::HasEndMoments() const {
    return !endTerms_.empty();
}

void ElasticLtbProblem::SetEndMomentsByFlanges(bool byFlanges) {
    if (endTerms_.empty()) return;
    if (byFlanges && gByFlanges_.empty()) {
        gByFlanges_.resize(g_.size());
        for (std::size_t i = 0; i < g_.size(); ++i) gByFlanges_[i] = g_[i] + endTerms_[i];
    }
    byFlanges_ = byFlanges;
}

bool ElasticLtbProblem::Valid() {
    if (valid_ < 0) valid_ = StableAt(0) ? 1 : 0;
    return valid_ == 1;
}

bool ElasticLtbProblem::StableAt(double lambda) {
    if (size_ == 0) return true;
    const double* k = k_->data();
    const double* g = G();
    double* a = work_.data();
    for (std::size_t i = 0, total = g_.size(); i < total; ++i) a[i] = k[i] - lambda * g[i];
    return FactorRows(size_);
}

std::pair<bool, bool> ElasticLtbProblem::StableEitherWay(double lambda) {
    SetEndMomentsByFlanges(false);
    if (endTerms_.empty()) {
        const bool stable = StableAt(lambda);
        return {stable, stable};
    }
    const int b = band_;
    const std::size_t width = static_cast<std::size_t>(b) + 1;
    const double* k = k_->data();
    const double* g = g_.data();
    const double* e = endTerms_.data();
    double* a = work_.data();
    const std::size_t total = g_.size();
    // The rows before the end terms' first are alike either way: factorised
    // once, unless they are few.
    const int shared = endFirstRow_ >= size_ / 2 ? endFirstRow_ : 0;
    const std::size_t split = static_cast<std::size_t>(shared) * width;
    for (std::size_t i = 0; i < split; ++i) a[i] = k[i] - lambda * g[i];
    if (!FactorRows(shared)) return {false, false};
    for (std::size_t i = split; i < total; ++i) a[i] = k[i] - lambda * g[i];
    const bool plain = shared > 0 ? FinishRows(shared) : FactorRows(size_);
    for (std::size_t i = split; i < total; ++i) a[i] = k[i] - lambda * (g[i] + e[i]);
    const bool byFlanges = shared > 0 ? FinishRows(shared) : FactorRows(size_);
    return {plain, byFlanges};
}

// The factorisation L·D·Lᵀ of the band in work_ (K − λ·G), rows 0 to
// `rows` − 1 (FactorBand).
bool ElasticLtbProblem::FactorRows(int rows) {
    return band_ == kFullBand ? FactorBand<kFullBand>(work_.data(), rows, band_)
                              : FactorBand<0>(work_.data(), rows, band_);
}

// The rows from `from` on of the factorisation of the band in work_, those
// before it already factorised, row by row (every entry takes the same
// operations in the same order as in FactorRows).
bool ElasticLtbProblem::FinishRows(int from) {
    const int n = size_, b = band_;
    double* a = work_.data();
    for (int i = from; i < n; ++i) {
        const int first = std::max(0, i - b);
        double* ri = RowOf(a, b, i);
        for (int j = first; j < i; ++j) {
            const double* rj = RowOf(a, b, j);
            double v = ri[-j];
            for (int c = first; c < j; ++c) v -= ri[-c] * rj[-c] * RowOf(a, b, c)[-c];
            ri[-j] = v;
        }
        double d = ri[-i];
        for (int c = first; c < i; ++c) d -= ri[-c] * ri[-c] * RowOf(a, b, c)[-c];
        if (!(d > 0)) return false;
        ri[-i] = 1 / d;
    }
    return true;
}

// y := (K − λ·G)⁻¹·y with the factor of λ that StableAt left in work_.
void ElasticLtbProblem::Solve(std::vector<double>& y) const {
    if (band_ == kFullBand)
        SolveBand<kFullBand>(work_.data(), size_, band_, y.data());
    else
        SolveBand<0>(work_.data(), size_, band_, y.data());
}

// gx := G·x, and xᵀ·K·x, xᵀ·G·x.
void ElasticLtbProblem::Products(const std::vector<double>& x, std::vector<double>& gx, double& xkx,
                                 double& xgx) const {
    if (band_ == kFullBand)
        ProductsBand<kFullBand>(k_->data(), G(), size_, band_, x.data(), gx.data(), xkx, xgx);
    else
        ProductsBand<0>(k_->data(), G(), size_, band_, x.data(), gx.data(), xkx, xgx);
}

double ElasticLtbProblem::CriticalFactor(double hint, bool bucklesAtHint) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    if (!Valid()) return std::numeric_limits<double>::quiet_NaN();
    if (size_ == 0) return kInf;
    // Stable at lo, not at hi = 2·lo: bracketed from the hint. The
    // factorisation at lo is kept where it was the last one.
    double lo = 0, hi = hint > 0 ? hint : 1;
    bool factorAtLo = false;
    if (!(bucklesAtHint && hint > 0) && StableAt(hi)) {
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
        factorAtLo = true;
    }
    // Inverse iteration shifted to lo, nearer the critical factor above it
    // than to any factor of the opposite loads (lo > λcr/2): x := (K −
    // lo·G)⁻¹·G·x, with the Rayleigh quotient xᵀKx/xᵀGx. The result is
    // confirmed by the factorisation on either side of it, else the bracket
    // is halved down to 1e-7.
    if (!factorAtLo) StableAt(lo);
    const std::size_t n = static_cast<std::size_t>(size_);
    std::vector<double> x(n, 1.0), gx(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = 1.0 + 0.1 * static_cast<double>(i % 7);
    double xkx = 0, xgx = 0;
    Products(x, gx, xkx, xgx);
    double lambda = hi, previous = 0;
    for (int it = 0; it < 30; ++it) {
        x = gx;
        Solve(x);
        double norm = 0;
        for (double v : x) norm = std::max(norm, std::fabs(v));
        if (!(norm > 0)) break;
        for (double& v : x) v /= norm;
        Products(x, gx, xkx, xgx);
        if (!(xgx > 0)) continue;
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

double ElasticLtbProblem::CriticalFactorBelow(double lambda, bool eitherWay) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    bool stablePlain = true, stableByFlanges = true;
    if (eitherWay)
        std::tie(stablePlain, stableByFlanges) = StableEitherWay(lambda);
    else
        stablePlain = StableAt(lambda);
    if (stablePlain && stableByFlanges) return kInf;
    if (!Valid()) return std::numeric_limits<double>::quiet_NaN();
    // Along the flanges first where that buckles (as a rule the less
    // favourable application); the other only where it buckles below that
    // one's critical factor, else its own lies above it.
    if (eitherWay) SetEndMomentsByFlanges(!stableByFlanges);
    double exact = CriticalFactor(lambda, true);
    if (!stableByFlanges && !stablePlain) {
        SetEndMomentsByFlanges(false);
        if (!(std::isfinite(exact) && StableAt(exact)))
            exact = std::min(exact, CriticalFactor(std::min(lambda, exact), true));
    }
    return exact;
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
