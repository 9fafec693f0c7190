#pragma once
// An elastic critical moment of lateral-torsional buckling of the tests' own,
// independent of the engine's finite elements: thin-walled beams of plates
// (their constants by hand formulas) and the Ritz method with sine and
// cosine series (a different method, basis and search from the engine's).
// Mcr = C1 π² E Iz/l² (sqrt(Iw/Iz + l² G It/(π² E Iz) + a²) - a) of the
// classical formula and the Ritz method agree within the classical
// formula's own accuracy (phi_b_test.cpp, ElasticReference).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sectiondata/section_props_i.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

namespace ltb_reference {

using sectiondata::SectionProps;

// A plate is (b, t, z) with z the depth of its mid-plane below the face of
// flange 1; group 1 and 2 are the flanges and what is fixed to them, group
// 0 the web.
struct Plate {
    double b, t, z;
    int group;
};

struct PlatesSection {
    std::vector<Plate> plates;
    SectionProps p;
};

inline PlatesSection Plates(std::vector<Plate> plates) {
    PlatesSection r{std::move(plates), {}};
    double A = 0, Az = 0, It = 0, H = 0;
    for (const Plate& q : r.plates) {
        A += q.b * q.t;
        Az += q.b * q.t * q.z;
        It += std::max(q.b, q.t) * std::pow(std::min(q.b, q.t), 3) / 3;
        H = std::max(H, q.z + q.t / 2);
    }
    r.p.A = A;
    r.p.H = H;
    r.p.y0 = Az / A;
    r.p.It = It;
    for (const Plate& q : r.plates) {
        r.p.Ix += q.b * std::pow(q.t, 3) / 12 + q.b * q.t * std::pow(q.z - r.p.y0, 2);
        r.p.Iy += q.t * std::pow(q.b, 3) / 12;
    }
    return r;
}

// The height of the load over the centroid, in the frame with the
// compressed flange (1 or 2) up, by the load's place (0 upper = flange 1,
// 1 lower = flange 2, 2 the centroid): hc on the compressed flange, hb on
// the other, 0 at the centroid.
inline double LoadHeight(int loadFlange, int compressed, double hc, double hb) {
    if (loadFlange == 2) return 0.0;
    const int loaded = loadFlange == 0 ? 1 : 2;
    return loaded == compressed ? hc : hb;
}

// A welded I: web hw x tw between flange 1 (b1 x t1) and flange 2.
inline PlatesSection WeldedPlatesSection(double tw, double hw, double b1, double t1, double b2, double t2) {
    return Plates({{b1, t1, t1 / 2, 1}, {tw, hw, t1 + hw / 2, 0}, {b2, t2, t1 + hw + t2 / 2, 2}});
}

// The section `name` of the series loaded in `catalogue` (none: an empty
// record) as plates (no fillets) with the catalogue section's own Ix, Iy
// and It.
inline PlatesSection CatalogueSection(const sectiondata::TStandartProfil& catalogue,
                                      const std::string& name) {
    int row = 0;
    while (row < catalogue.Count && catalogue.Name(row) != name) ++row;
    sectiondata::SectionRecord r{};
    catalogue.SetSectionFromRow(r, row);
    sectiondata::SectionProps p{};
    sectiondata::Get_param_sect(r, p);
    PlatesSection s = WeldedPlatesSection(r.tw, r.hw, r.b1, r.t1, r.b2, r.t2);
    s.p.Ix = p.Ix;
    s.p.Iy = p.Iy;
    s.p.It = p.It;
    return s;
}

// A rolled I as plates (no fillets), its torsion constant 1.29/3 Σ b t³.
inline PlatesSection RolledPlatesSection(double H, double b, double tw, double tf) {
    PlatesSection r = WeldedPlatesSection(tw, H - 2 * tf, b, tf, b, tf);
    r.p.It *= 1.29;
    return r;
}

// The elastic critical load factor of a beam by the Ritz method: lateral
// deflection u and twist φ as series of N terms, the second variation of the
// total potential
//   ½∫ (E Iz u''² + E Iw φ''² + G It φ'²) dx + λ ∫ m u'' φ dx
//   + ½ λ ∫ m βx φ'² dx − ½ λ e (Σ P φ(xP)² + ∫ q φ² dx)
//   + ½ Σ k (u(xb) − a φ(xb))² (the braces),
// m the moment diagram of the unit load (positive where it compresses the
// flange βx is taken toward; it may change its sign along the length), βx =
// 2 zj the Wagner factor toward the compressed flange, e the height of the
// loads above the shear centre against their direction. The smallest λ
// where the form stops being positive definite (bisection on a Cholesky
// factorisation) is the critical load factor. Forks at both ends: sin(iπx/L);
// a cantilever fixed at x = 0 (no deflection, slope, twist or warping) and
// free at x = L: 1 − cos((2i − 1)πx/(2L)) (sin of the twist where Iw = 0,
// the root then being free to warp).
struct Energy {
    double EIz, EIw, GIt, betaX;
    double L;
    bool cantilever;
    std::function<double(double)> m;
    double q = 0;
    std::vector<std::pair<double, double>> points{};  // (x, P)
    double e = 0;
    // A cantilever's moment at its free end applied by forces along the
    // flanges: their struts' M·∫u'·φ' differs from the form above by M·u'·φ
    // at the free end, − M(L)·u'(L)·φ(L) in the form's bracket.
    double flangeEndMoment = 0;
    // Braces: (x, a), the point at the height a above the shear centre held
    // against lateral deflection at x (u − a·φ = 0), each by a spring of
    // `braceStiffness` times E·Iz/L³, stiff enough to hold it to 1e-5 of
    // the result. terms: the series' length.
    std::vector<std::pair<double, double>> braces{};
    double braceStiffness = 1e6;
    int terms = 12;
    // Loads each at its own height above the shear centre (besides `points`
    // and `q`, which stand at e): point loads P (downward positive) at x,
    // and loads q over x1..x2 (a Gauss point of a cell takes q where it lies
    // inside the range: ranges that end on the cells' edges are exact).
    struct PointAt {
        double x, P, e;
    };
    struct SpreadAt {
        double x1, x2, q, e;
    };
    std::vector<PointAt> pointsAt{};
    std::vector<SpreadAt> spreadsAt{};
};

inline double CriticalLoadFactor(const Energy& r) {
    const int n = r.terms, N = 2 * n;
    constexpr int cells = 400;
    auto k = [&](int i) { return r.cantilever ? (2 * i + 1) * M_PI / (2 * r.L) : (i + 1) * M_PI / r.L; };
    auto cosine = [&](bool twist) { return r.cantilever && !(twist && r.EIw == 0); };
    struct Shape {
        double f, f1, f2;
    };
    auto shape = [&](int i, double x, bool twist) {
        const double ki = k(i), c = std::cos(ki * x), s = std::sin(ki * x);
        return cosine(twist) ? Shape{1 - c, ki * s, ki * ki * c} : Shape{s, ki * c, -ki * ki * s};
    };
    std::vector<double> K(N * N, 0.0), G(N * N, 0.0);
    const double gx[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, gw[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
    const double dx = r.L / cells;
    std::vector<Shape> u(n), t(n);
    for (int c = 0; c < cells; ++c)
        for (int g = 0; g < 3; ++g) {
            const double x = (c + 0.5) * dx + gx[g] * dx / 2, w = gw[g] * dx / 2, mx = r.m(x);
            double qe = r.q * r.e;
            for (const Energy::SpreadAt& sa : r.spreadsAt)
                if (x >= sa.x1 && x <= sa.x2) qe += sa.q * sa.e;
            for (int i = 0; i < n; ++i) {
                u[i] = shape(i, x, false);
                t[i] = shape(i, x, true);
            }
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    K[i * N + j] += w * r.EIz * u[i].f2 * u[j].f2;
                    K[(n + i) * N + n + j] += w * (r.EIw * t[i].f2 * t[j].f2 + r.GIt * t[i].f1 * t[j].f1);
                    const double cross = w * mx * u[i].f2 * t[j].f;
                    G[i * N + n + j] += cross;
                    G[(n + j) * N + i] += cross;
                    G[(n + i) * N + n + j] += w * (-mx * r.betaX * t[i].f1 * t[j].f1 + qe * t[i].f * t[j].f);
                }
        }
    if (r.cantilever && r.flangeEndMoment != 0)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double v = -r.flangeEndMoment * shape(i, r.L, false).f1 * shape(j, r.L, true).f;
                G[i * N + n + j] += v;
                G[(n + j) * N + i] += v;
            }
    const double spring = r.braceStiffness * r.EIz / (r.L * r.L * r.L);
    for (const auto& [xb, a] : r.braces)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double ui = shape(i, xb, false).f, uj = shape(j, xb, false).f;
                const double ti = shape(i, xb, true).f, tj = shape(j, xb, true).f;
                K[i * N + j] += spring * ui * uj;
                K[i * N + n + j] -= spring * a * ui * tj;
                K[(n + j) * N + i] -= spring * a * ui * tj;
                K[(n + i) * N + n + j] += spring * a * a * ti * tj;
            }
    for (const auto& [xp, P] : r.points)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                G[(n + i) * N + n + j] += P * r.e * shape(i, xp, true).f * shape(j, xp, true).f;
    for (const Energy::PointAt& pa : r.pointsAt)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                G[(n + i) * N + n + j] += pa.P * pa.e * shape(i, pa.x, true).f * shape(j, pa.x, true).f;
    auto definite = [&](double lambda) {
        std::vector<double> A(N * N);
        for (int i = 0; i < N * N; ++i) A[i] = K[i] - lambda * G[i];
        for (int j = 0; j < N; ++j) {
            double d = A[j * N + j];
            for (int s = 0; s < j; ++s) d -= A[j * N + s] * A[j * N + s];
            if (!(d > 0)) return false;
            d = std::sqrt(d);
            for (int i = j + 1; i < N; ++i) {
                double v = A[i * N + j];
                for (int s = 0; s < j; ++s) v -= A[i * N + s] * A[j * N + s];
                A[i * N + j] = v / d;
            }
            A[j * N + j] = d;
        }
        return true;
    };
    double lo = 0, hi = 1;
    while (definite(hi)) {
        lo = hi;
        hi *= 2;
    }
    for (int it = 0; it < 60; ++it) {
        const double mid = (lo + hi) / 2;
        (definite(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// The sectional constants of a plates section with its compressed flange
// up (z upward from the centroid): the heights hc, hb of the compressed and
// the other flange group, the shear centre zs, Iw and zj as ClassicalMcr
// takes them.
struct Constants {
    double hc, hb, zs, Iw, zj;
};
inline Constants ConstantsOf(const PlatesSection& s, int compressed) {
    double ic = 0, ib = 0, icz = 0, ibz = 0, wagner = 0;
    for (const Plate& q : s.plates) {
        const double z = compressed == 1 ? s.p.y0 - q.z : q.z - s.p.y0;
        const double iz = q.t * std::pow(q.b, 3) / 12;
        wagner += q.b * q.t * (z * z * z + z * q.t * q.t / 4) + z * iz;
        if (q.group == compressed) {
            ic += iz;
            icz += iz * z;
        } else if (q.group != 0) {
            ib += iz;
            ibz += iz * z;
        }
    }
    const double hc = icz / ic, hb = ibz / ib, h = hc - hb;
    const double zs = hc - h * ib / (ic + ib);
    return {hc, hb, zs, ic * ib * h * h / (ic + ib), zs - wagner / (2 * s.p.Ix)};
}

}  // namespace ltb_reference
