// The compiled-in figures checked against the geometry of their sections:
// a mistyped figure in a table shows as a value that its own dimensions
// do not give.
#include "sectiondata/catalogue_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using sectiondata::catalogue::RolledRow;
using std::numbers::pi;

// Half a unit of the last digit a figure is printed with (171.01 -> 0.005,
// 253655 -> 0.5).
double HalfUnit(double printed) {
    double unit = 1.0;
    for (int d = 0; d < 6; ++d, unit /= 10) {
        const double scaled = printed / unit;
        if (std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::fabs(scaled))) break;
    }
    return unit / 2 + 1e-9 * std::fabs(printed);
}

// Rolled I-section with parallel flanges and four root fillets of radius r
// (each fillet: area (1 - π/4) r², centroid e = r (10 - 3π)/(12 - 3π) from
// the web face and from the flange face, own second moment about its
// centroidal axis r⁴ (1 - 5π/16) - a e²). mm, mm², mm⁴, mm³.
struct IGeometry {
    double A, Ix, Iy, Sx;
};
IGeometry RolledI(double h, double b, double tw, double tf, double r) {
    const double a = (1 - pi / 4) * r * r;
    const double e = r * (10 - 3 * pi) / (12 - 3 * pi);
    const double own = std::pow(r, 4) * (1 - 5 * pi / 16) - a * e * e;
    const double hw = h - 2 * tf;
    const double yf = h / 2 - tf - e;  // fillet centroid from the major axis
    const double zf = tw / 2 + e;      // and from the minor axis
    IGeometry g;
    g.A = 2 * b * tf + hw * tw + 4 * a;
    g.Ix = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 4 * (own + a * yf * yf);
    g.Iy = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 4 * (own + a * zf * zf);
    g.Sx = b * tf * (h - tf) / 2 + tw * (h / 2 - tf) * (h / 2 - tf) / 2 + 2 * a * yf;
    return g;
}

bool FromContinuation(const RolledRow& row) {
    const std::string name = row.designation;
    return name.rfind("80Ш", 0) == 0 || name.rfind("90Ш", 0) == 0 || name.rfind("100Ш", 0) == 0;
}

TEST(CatalogueData, EveryRolledRowAgreesWithItsGeometry) {
    int rows = 0;
    for (int series = 11; series <= 16; ++series) {
        for (const RolledRow& row : sectiondata::catalogue::RolledSeriesRows(series)) {
            SCOPED_TRACE(row.designation);
            ++rows;
            const auto& v = row.v;  // h b tw tf A mass Ix Wx Sx ix Iy Wy iy r
            const IGeometry g = RolledI(v[0], v[1], v[2], v[3], v[13]);
            if (!FromContinuation(row)) {
                // ГОСТ Р 57837-2017 prints A, Ix, Iy and Sx of exactly this
                // geometry: agreement within the printing precision.
                EXPECT_NEAR(g.A / 100, v[4], HalfUnit(v[4]));
                EXPECT_NEAR(g.Ix / 1e4, v[6], HalfUnit(v[6]));
                EXPECT_NEAR(g.Iy / 1e4, v[10], HalfUnit(v[10]));
                EXPECT_NEAR(g.Sx / 1e3, v[8], HalfUnit(v[8]));
            } else {
                // 80Ш1..100Ш4 come from a table that cuts A to its last digit
                // and computes I with a slightly different fillet model (Ix
                // within 0.01 %, Iy within 0.03 % of this geometry).
                EXPECT_NEAR(g.A / 100, v[4], 2 * HalfUnit(v[4]));
                EXPECT_NEAR(g.Ix / 1e4, v[6], 1e-4 * v[6]);
                EXPECT_NEAR(g.Iy / 1e4, v[10], 3e-4 * v[10]);
            }
            // The derived figures of each row follow from its own A and I
            // (rounded from unrounded values: within one unit of the last digit).
            EXPECT_NEAR(2 * v[6] / (v[0] / 10), v[7], 2 * HalfUnit(v[7]));
            EXPECT_NEAR(std::sqrt(v[6] / v[4]) * 10, v[9], 2 * HalfUnit(v[9]));
            EXPECT_NEAR(2 * v[10] / (v[1] / 10), v[11], 2 * HalfUnit(v[11]));
            EXPECT_NEAR(std::sqrt(v[10] / v[4]) * 10, v[12], 2 * HalfUnit(v[12]));
            // Mass per metre at 7850 kg/m³.
            EXPECT_NEAR(0.785 * v[4], v[5], 2 * HalfUnit(v[5]));
        }
    }
    EXPECT_EQ(rows, 49 + 74 + 89 + 14 + 55 + 28);
}

// Rows of ГОСТ Р 57837-2017 checked by hand (A = 2 b tf + (h - 2 tf) tw +
// (4 - π) r², mass 0.785 A):
//   70Б2 697 x 260, tw 12.5, tf 18.5, r 24: 9620 + 660·12.5 + 0.8584·576
//        = 9620 + 8250 + 494.44 = 18364.44 mm² = 183.64 cm², 144.16 kg/m;
//   13С1 126.5 x 114, tw 9, tf 9, r 12: 2052 + 108.5·9 + 0.8584·144
//        = 2052 + 976.5 + 123.61 = 3152.11 mm² = 31.52 cm², 24.74 kg/m.
// 20Б0 is no row of the standard: the Б series runs 18Б2, 20Б1.
TEST(CatalogueData, RowsOfTheStandardByHand) {
    struct Row {
        int series;
        const char* designation;
        double h, b, tw, tf, A, mass, r;
    };
    const Row rows[] = {
        {11, "70Б2", 697, 260, 12.5, 18.5, 183.64, 144.16, 24},
        {14, "13С1", 126.5, 114, 9, 9, 31.52, 24.74, 12},
    };
    for (const Row& want : rows) {
        SCOPED_TRACE(want.designation);
        const auto series = sectiondata::catalogue::RolledSeriesRows(want.series);
        const auto it = std::find_if(series.begin(), series.end(), [&](const RolledRow& r) {
            return std::string(r.designation) == want.designation;
        });
        ASSERT_NE(it, series.end());
        const auto& v = it->v;
        EXPECT_EQ(v[0], want.h);
        EXPECT_EQ(v[1], want.b);
        EXPECT_EQ(v[2], want.tw);
        EXPECT_EQ(v[3], want.tf);
        EXPECT_NEAR(v[4], want.A, 0.005);
        EXPECT_NEAR(v[5], want.mass, 0.005);
        EXPECT_EQ(v[13], want.r);
    }
    const auto b = sectiondata::catalogue::RolledSeriesRows(11);
    ASSERT_EQ(b.size(), 49u);
    for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_NE(std::string(b[i].designation), "20Б0");
        if (std::string(b[i].designation) == "18Б2") {
            ASSERT_LT(i + 1, b.size());
            EXPECT_EQ(std::string(b[i + 1].designation), "20Б1");
        }
    }
}

// 10Б1 by hand: A = 2·55·5.7 + 88.6·4.1 + (4 - π)·49 = 627 + 363.26 + 42.06
// = 1032.32 mm²; Ix without fillets (55·100³ - 50.9·88.6³)/12 = 4583333.3 -
// 2950106.6 = 1633226.8 mm⁴; each fillet a = 10.5155 mm² at e = 1.5636 mm,
// 42.7364 mm from the axis, own 43.824 - 25.709 = 18.115 mm⁴:
// 4·(18.115 + 10.5155·42.7364²) = 76894 mm⁴; Ix = 1710121 mm⁴ (printed 171.01 cm⁴).
TEST(CatalogueData, HandCheckOfTheGeometry) {
    const IGeometry g = RolledI(100, 55, 4.1, 5.7, 7);
    EXPECT_NEAR(g.A, 1032.32, 0.01);
    EXPECT_NEAR(RolledI(100, 55, 4.1, 5.7, 0).Ix, 1633226.8, 0.1);
    EXPECT_NEAR(g.Ix, 1710121, 2);
}

// ---- bent closed profiles: outer corner radius R, inner R - t ----

// A b x h rectangle with four corner arcs of radius ρ: area and the second
// moments about its axes parallel to b (Ix) and to h (Iy), summed from the
// central cross, the two bands and four quarter discs (each with its
// centroid 4ρ/(3π) outside the arc's centre).
struct Rounded {
    double A, Ix, Iy;
};
double RoundedI(double w, double d, double rho) {
    const double q = pi * rho * rho / 4, e = 4 * rho / (3 * pi), c = d / 2 - rho;
    return w * std::pow(d - 2 * rho, 3) / 12 +
           2 * ((w - 2 * rho) * std::pow(rho, 3) / 12 + (w - 2 * rho) * rho * std::pow(d / 2 - rho / 2, 2)) +
           4 * (pi * std::pow(rho, 4) / 16 + q * c * c + 2 * q * c * e);
}
Rounded Profile(double h, double b, double t, double R) {
    const double bi = b - 2 * t, hi = h - 2 * t, ri = R - t;
    return {(b * h - (4 - pi) * R * R) - (bi * hi - (4 - pi) * ri * ri),
            RoundedI(b, h, R) - RoundedI(bi, hi, ri), RoundedI(h, b, R) - RoundedI(hi, bi, ri)};
}

TEST(CatalogueData, RoundedRectangleReducesToTheRectangle) {
    EXPECT_NEAR(RoundedI(60, 40, 0), 60.0 * 40 * 40 * 40 / 12, 1e-6);
    // A full disc (w = d = 2ρ): πρ⁴/4.
    EXPECT_NEAR(RoundedI(20, 20, 10), pi * 1e4 / 4, 1e-6);
}

// ГОСТ 30245-2012 prints A and mass (0.785 A) of this geometry within
// 0.03 % (cut, not rounded, in places) and I within about 1 % (the thick
// walls of narrow profiles depart most); W and i
// are derived from the printed I and A; the last column is the geometric
// area over the outer perimeter with its arcs.
TEST(CatalogueData, EveryClosedProfileRowAgreesWithItsGeometry) {
    struct Layout {
        int series, A, mass, Ix, Wx, ix, Iy, Wy, iy, last;
    };
    const Layout layouts[] = {{8, 5, 6, 7, 8, 9, 7, 8, 9, 10}, {9, 6, 7, 8, 9, 10, 11, 12, 13, 14}};
    for (const Layout& L : layouts) {
        const auto table = sectiondata::catalogue::TubeSeriesRows(L.series);
        ASSERT_GT(table.count, 0u);
        for (std::size_t k = 0; k < table.count; ++k) {
            const double* v = table.Row(k);
            const double h = v[0], b = v[1], t = v[2], R = v[3];
            SCOPED_TRACE(std::to_string(h) + "x" + std::to_string(b) + "x" + std::to_string(t));
            const Rounded g = Profile(h, b, t, R);
            EXPECT_DOUBLE_EQ(v[4], h - 2 * R);
            if (L.series == 9) {
                EXPECT_DOUBLE_EQ(v[5], b - 2 * R);
            }
            EXPECT_NEAR(g.A / 100, v[L.A], std::max(2 * HalfUnit(v[L.A]), 3e-4 * v[L.A]));
            EXPECT_NEAR(0.785 * g.A / 100, v[L.mass], std::max(2 * HalfUnit(v[L.mass]), 3e-4 * v[L.mass]));
            EXPECT_NEAR(g.Ix / 1e4, v[L.Ix], 0.015 * v[L.Ix]);
            EXPECT_NEAR(g.Iy / 1e4, v[L.Iy], 0.015 * v[L.Iy]);
            EXPECT_NEAR(2 * v[L.Ix] / (h / 10), v[L.Wx], 0.0005 + 1e-9 * v[L.Wx]);
            EXPECT_NEAR(2 * v[L.Iy] / (b / 10), v[L.Wy], 0.0005 + 1e-9 * v[L.Wy]);
            EXPECT_NEAR(std::sqrt(v[L.Ix] / v[L.A]), v[L.ix], 0.0005 + 1e-12);
            EXPECT_NEAR(std::sqrt(v[L.Iy] / v[L.A]), v[L.iy], 0.0005 + 1e-12);
            const double perimeter = 2 * (b + h) - 8 * R + 2 * pi * R;
            EXPECT_NEAR(g.A / perimeter, v[L.last], 0.0005 + 1e-12);
        }
    }
}

// Rows the source printed wrongly hold the geometry's value (hand figures:
// 260x140x10.5 printed mass 30.11 for A = 74.85 cm²: 0.785·74.85 = 58.76;
// 200x160x5.5 printed 2952 for 37.61: 29.52; 350x300x11 printed Iy 18361
// where its neighbours agree with the geometry to 0.05 %).
TEST(CatalogueData, SourceDefectsHoldTheGeometrysValue) {
    const auto rect = sectiondata::catalogue::TubeSeriesRows(9);
    auto find = [&](double h, double b, double t) -> const double* {
        for (std::size_t k = 0; k < rect.count; ++k) {
            const double* v = rect.Row(k);
            if (v[0] == h && v[1] == b && v[2] == t) return v;
        }
        return nullptr;
    };
    const double* r1 = find(260, 140, 10.5);
    ASSERT_NE(r1, nullptr);
    EXPECT_NEAR(r1[7], 58.76, 0.005);
    const double* r2 = find(200, 160, 5.5);
    ASSERT_NE(r2, nullptr);
    EXPECT_NEAR(r2[7], 29.52, 0.005);
    const double* r3 = find(350, 300, 11);
    ASSERT_NE(r3, nullptr);
    EXPECT_NEAR(r3[11], Profile(350, 300, 11, 33).Iy / 1e4, 0.01);
    EXPECT_GT(r3[11], 18800);
}

}  // namespace
