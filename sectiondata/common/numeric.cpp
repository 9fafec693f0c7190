#include "sectiondata/common/numeric.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <new>

#include "platform/core/number_text.h"

namespace common {

namespace {

// 10^digits as std::pow gives it, looked up for the digit counts in use:
// RoundTo runs for nearly every intermediate value of every check.
constexpr int kTenPowerMin = -20;
constexpr int kTenPowerMax = 20;
double TenPower(int digits) {
    static const std::array<double, kTenPowerMax - kTenPowerMin + 1> kPowers = [] {
        std::array<double, kTenPowerMax - kTenPowerMin + 1> t{};
        for (int d = kTenPowerMin; d <= kTenPowerMax; ++d)
            t[static_cast<std::size_t>(d - kTenPowerMin)] = std::pow(10.0, d);
        return t;
    }();
    if (digits < kTenPowerMin || digits > kTenPowerMax) return std::pow(10.0, digits);
    return kPowers[static_cast<std::size_t>(digits - kTenPowerMin)];
}

}  // namespace

double RoundTo(double x, int digits) {
    const double p = TenPower(digits);
    const double s = x * p;
    const double f = std::floor(s);
    const double c = std::ceil(s);
    return (s - f < c - s) ? f / p : c / p;
}

// Floor and ceiling of doubles: a quotient beyond the 32-bit range must not wrap.
double RoundUpToStep(double x, double step) {
    if (!(step > 0)) return x;
    return step * std::ceil(x / step);
}

double RoundDownToStep(double x, double step) {
    if (!(step > 0)) return x;
    return step * std::floor(x / step);
}

double Interpolate(const double* xs, const double* ys, double x, int n) {
    if (n < 1) return 0.0;
    if (x < xs[0]) return ys[0];
    for (int i = 1; i < n; ++i) {
        if (x < xs[i]) return ys[i] - (xs[i] - x) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]);
    }
    return ys[n - 1];
}

double SpanDeflectionLimitN(double span) {
    static constexpr double kSpans[] = {1000, 3000, 6000, 12000, 24000};
    static constexpr double kLimitN[] = {120, 150, 200, 250, 300};
    return Interpolate(kSpans, kLimitN, span, 5);
}

std::string FormatFixedTrimmed(double x, int precision, int digits) {
    if (digits < 0) digits = 0;
    double value = x;
    // The fixed format shows at most `precision` significant digits.
    if (precision > 0 && precision < 18 && value != 0 && std::isfinite(value)) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const int decimals = precision - magnitude;
        if (decimals < digits) value = RoundTo(value, decimals);
    }
    std::string text = platform::FormatFixed(value, digits);
    const std::size_t sep = text.find(platform::DecimalSeparator());
    // An exponent form has no trailing zeros to blank.
    if (sep == std::string::npos || text.find('E') != std::string::npos) return text;
    // Blank out trailing zeros, keeping the first digit after the separator.
    for (std::size_t i = text.size() - 1; i > sep + 1 && text[i] == '0'; --i) text[i] = ' ';
    return text;
}

void SigmaAtPoints(const sectiondata::SectionProps* p, const double f[6], double out[4]) {
    if (!(p->A > 0)) {
        out[0] = out[1] = out[2] = out[3] = 0.0;
        return;
    }
    const double N = f[0];
    const double M = f[2];
    const double Mz = f[4];
    const double top = N / p->A - M * p->y0 / p->Ix;
    const double bottom = N / p->A + M * (p->H - p->y0) / p->Ix;
    // The horizontal coordinate of each point is taken from the flange on the
    // same side as its vertical part: out[0], out[1] at flange 1's corners
    // (P4, P3), out[2], out[3] at flange 2's (P2, P1). With equal flanges this
    // is the same as pairing the points in their stored order.
    out[0] = top - Mz * p->P4z / p->Iy;
    out[1] = top - Mz * p->P3z / p->Iy;
    out[2] = bottom - Mz * p->P2z / p->Iy;
    out[3] = bottom - Mz * p->P1z / p->Iy;
}

namespace {
int g_liveBlocks = 0;

template <typename T>
T** AllocMatrix(int rows, int cols, int* status) {
    if (rows < 0 || cols < 0) {
        *status = kAllocNegativeSize;
        return nullptr;
    }
    // An empty matrix still gets a row block (of at least one pointer) so that
    // the caller can free it like any other.
    const long long rowBytes = static_cast<long long>(rows > 0 ? rows : 1) * sizeof(T*);
    const long long dataCount = static_cast<long long>(rows) * cols;
    const long long dataBytes = (dataCount > 0 ? dataCount : 1) * static_cast<long long>(sizeof(T));
    if (rowBytes > 0x7fffffff || dataBytes > 0x7fffffff) {
        *status = kAllocNoMemory;
        return nullptr;
    }
    T** rowBlock = static_cast<T**>(AllocBlock(static_cast<int>(rowBytes), status));
    if (!rowBlock) return nullptr;
    T* data = static_cast<T*>(AllocBlock(static_cast<int>(dataBytes), status));
    if (!data) {
        void* block = rowBlock;
        FreeBlock(&block);
        return nullptr;
    }
    rowBlock[0] = data;
    for (int i = 0; i < rows; ++i) rowBlock[i] = data + static_cast<long long>(i) * cols;
    *status = kAllocOk;
    return rowBlock;
}

template <typename T>
int FreeMatrix(T*** matrix) {
    if (!matrix || !*matrix) return 0;
    void* data = (*matrix)[0];
    FreeBlock(&data);
    void* rows = *matrix;
    FreeBlock(&rows);
    *matrix = nullptr;
    return 0;
}
}  // namespace

void* AllocBlock(int bytes, int* status) {
    if (bytes < 0) {
        *status = kAllocNegativeSize;
        return nullptr;
    }
    void* block = std::malloc(bytes > 0 ? static_cast<std::size_t>(bytes) : 1);
    if (!block) {
        *status = kAllocNoMemory;
        return nullptr;
    }
    ++g_liveBlocks;
    *status = kAllocOk;
    return block;
}

int FreeBlock(void** block) {
    if (block && *block) {
        std::free(*block);
        *block = nullptr;
        --g_liveBlocks;
    }
    return 0;
}

int LiveBlockCount() { return g_liveBlocks; }

double** ALLOCMAT(int rows, int cols, int* status) { return AllocMatrix<double>(rows, cols, status); }
float** AllocFloatMatrix(int rows, int cols, int* status) { return AllocMatrix<float>(rows, cols, status); }
int FREEMAT(double*** matrix) { return FreeMatrix(matrix); }
int FreeFloatMatrix(float*** matrix) { return FreeMatrix(matrix); }

int CompareDouble(const double* a, const double* b) { return *a < *b ? -1 : (*a > *b ? 1 : 0); }
int CompareFloat(const float* a, const float* b) { return *a < *b ? -1 : (*a > *b ? 1 : 0); }

}  // namespace common
