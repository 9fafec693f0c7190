#include "checks/coefficients/plastic_coefficients.h"

#include <algorithm>

#include "sectiondata/common/numeric.h"

namespace checks {

using common::Interpolate;
using common::RoundTo;

namespace {

// Table Е.1: ratio keys and the value rows read by linear interpolation.
constexpr double kK4[] = {0.25, 0.5, 1, 2};
constexpr double kK3[] = {0.5, 1, 2};
constexpr double kCI[] = {1.19, 1.12, 1.07, 1.04};   // I-section, plane of the web, Af/Aw
constexpr double kCIU[] = {1.4, 1.28, 1.18};         // I-section, unequal flanges (Af2/Af1 = 0.5)
constexpr double kCIF[] = {1.04, 1.07, 1.12, 1.19};  // I-section, plane of the flanges, Aw/Af
constexpr double kCR1[] = {1.19, 1.12, 1.07, 1.04};  // rectangular tube
constexpr double kCR2[] = {1.07, 1.12, 1.19, 1.26};

// c of a rectangular tube bent in the plane whose walls are the two walls
// of the ratio ρ = (one wall across the plane)/(the two walls in it). Both
// columns of table Е.1 describe that plane: c_x at Af/Aw = ρ, and c_y of
// the tube turned by 90°, at Af/Aw = 1/(4ρ); they agree at the keys and
// differ a little between them (linear in Af/Aw, not in ρ). The smaller is
// taken, so that the tube gives the same c in either orientation.
double RectTubeC(double rho) {
    return std::min(Interpolate(kK4, kCR1, rho, 4), Interpolate(kK4, kCR2, 1 / (4 * rho), 4));
}

// α by λ̄w (columns) and τ/Rs (rows).
constexpr double kAlphaLambda[] = {2.2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5};
constexpr double kAlphaTau[] = {0, 0.5, 0.6, 0.7, 0.8, 0.9};
constexpr double kAlphaTable[] = {
    0.24,  0.239, 0.235, 0.226, 0.213, 0.195, 0.173, 0.153,  //
    0.203, 0.202, 0.197, 0.189, 0.176, 0.158, 0.136, 0.116,  //
    0.186, 0.185, 0.181, 0.172, 0.159, 0.141, 0.119, 0.099,  //
    0.167, 0.166, 0.162, 0.152, 0.14,  0.122, 0.1,   0.08,   //
    0.144, 0.143, 0.139, 0.13,  0.117, 0.099, 0.077, 0.057,  //
    0.119, 0.118, 0.114, 0.105, 0.092, 0.074, 0.052, 0.032,  //
};

}  // namespace

void Fun_cx_cy_n(int plane, int type, const sectiondata::SectionRecord& s, double& n, double& c1,
                 double& c2) {
    const double af1 = s.b1 * s.t1;
    const double af2 = s.b2 * s.t2;
    const double aw = s.tw * s.hw;
    switch (type) {
        case 1:
            if (plane == 0) {
                const double afMax = std::max(af1, af2);
                const double afMin = std::min(af1, af2);
                const double r = afMax / aw;
                // Table Е.1 ends at Af,min/Af,max = 0.5: a smaller ratio is
                // taken as 0.5, never extrapolated (n and c would grow on).
                const double q = std::max(afMin / afMax, 0.5);
                const double cEqual = Interpolate(kK4, kCI, r, 4);
                if (afMax <= afMin) {
                    c1 = RoundTo(cEqual, 3);
                    c2 = 1.47;
                    n = 1.5;
                } else {
                    // Unequal flanges: linear in Af,min/Af,max between 1 and 0.5.
                    const double cUnequal = Interpolate(kK3, kCIU, r, 3);
                    c1 = RoundTo(cEqual + (1 - q) * (cUnequal - cEqual) / 0.5, 3);
                    c2 = 1.47;
                    n = RoundTo(1.5 + (1 - q) * (2.0 - 1.5) / 0.5, 3);
                }
            } else {
                c1 = 1.47;
                c2 = Interpolate(kK4, kCIF, aw / (af1 + af2), 4);
                n = 3.0;
            }
            return;
        case 2:
            c1 = c2 = 1.12;
            n = 1.5;
            return;
        case 3: {
            // tw is the tube's width, hw its height, b1 = t1 its wall.
            const double r = plane == 0 ? s.tw * s.b1 / (2 * s.hw * s.t1) : s.hw * s.t1 / (2 * s.tw * s.b1);
            c1 = RoundTo(RectTubeC(r), 3);
            c2 = RoundTo(RectTubeC(1 / (4 * r)), 3);
            n = 1.5;
            return;
        }
        case 4:
            c1 = c2 = 1.26;
            n = 1.5;
            return;
        default:
            c1 = c2 = 1.5;
            n = 3.0;
            return;
    }
}

double Fun_alpha_tab(double lambdaW, double tauRs) {
    return Interpolate2D(kAlphaTable, 6, 8, kAlphaTau, kAlphaLambda, std::min(lambdaW, 5.5),
                         std::min(tauRs, 0.9));
}

double InterpolateBetween(double x1, double x2, double y1, double y2, double x) {
    if (x1 == x2) return y1;
    return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

namespace {
// Index of the last key not above value (-1 below the first) and the weight
// toward the next key.
void Locate(const double* keys, int n, double value, int& index, double& weight) {
    int i = -1;
    while (i + 1 < n && keys[i + 1] <= value) ++i;
    if (i < 0) {
        index = 0;
        weight = 0;
    } else if (i >= n - 1) {
        index = n - 1;
        weight = 0;
    } else {
        index = i;
        weight = (value - keys[i]) / (keys[i + 1] - keys[i]);
    }
}
}  // namespace

double Interpolate2D(const double* table, int rows, int cols, const double* rowKeys, const double* colKeys,
                     double colValue, double rowValue) {
    if (rows < 1 || cols < 1) return 0.0;
    int i = 0, j = 0;
    double fi = 0, fj = 0;
    Locate(rowKeys, rows, rowValue, i, fi);
    Locate(colKeys, cols, colValue, j, fj);
    const int i1 = std::min(i + 1, rows - 1);
    const int j1 = std::min(j + 1, cols - 1);
    auto at = [&](int r, int c) { return table[r * cols + c]; };
    const double g = (1 - fi) * at(i, j) + fi * at(i1, j);
    const double h = (1 - fi) * at(i, j1) + fi * at(i1, j1);
    return (1 - fj) * g + fj * h;
}

}  // namespace checks
