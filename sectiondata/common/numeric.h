#pragma once
// Small numeric helpers used throughout the program: decimal rounding,
// rounding to steps, piecewise-linear lookup, fixed-point text, the normal
// stresses at the four stress points of a section, matrices with status
// codes and sort comparators.
#include <string>

#include "sectiondata/section_record.h"

namespace common {

// x rounded to `digits` decimals (digits may be negative: -2 rounds to
// hundreds). An exact half goes toward +infinity: 2.5 -> 3, -2.5 -> -2.
double RoundTo(double x, int digits);

// The nearest multiple of `step` at or above (at or below) x. The step must
// be above 0; a step of 0 or less returns x unchanged.
double RoundUpToStep(double x, double step);
double RoundDownToStep(double x, double step);

// Piecewise-linear lookup in a table with ascending keys, held at the end
// values outside it. n < 1 gives 0.
double Interpolate(const double* xs, const double* ys, double x, int n);

// N of the deflection limit l/N of a beam of span l (mm), СП 20.13330 table
// Д.1: the column of 12 m -> l/250 and 24 m -> l/300, held at l/300 beyond
// (the other column reaches l/300 at 36 m: neither is more lenient past
// 24 m) and at l/120 below 1 m. A cantilever takes l as twice its length.
double SpanDeflectionLimitN(double span);

// x in fixed notation with `digits` decimals (at most `precision`
// significant digits), the user's decimal separator, and each trailing zero
// after the separator replaced by a blank while one digit stays after it:
// 12.5 with 3 decimals gives "12.5  ", 100 with 0 decimals gives "100".
std::string FormatFixedTrimmed(double x, int precision, int digits);

// Normal stresses (MPa) at the four stress points of a section for forces
// f = {N, reserved, M, Qz, Mz, Qy} in N and N*mm. out[0], out[1] lie on the
// side of flange 1, out[2], out[3] on the side of flange 2. A section
// without area gives zeros.
void SigmaAtPoints(const sectiondata::SectionProps* p, const double f[6], double out[4]);

// Status codes of the allocators.
inline constexpr int kAllocOk = 0;
inline constexpr int kAllocNoMemory = 12;
inline constexpr int kAllocNegativeSize = 15;

void* AllocBlock(int bytes, int* status);
int FreeBlock(void** block);
// Number of blocks from AllocBlock not yet released.
int LiveBlockCount();

// A matrix as row pointers into one data block. rows or cols of 0 give a
// valid empty matrix (status 0); negative sizes give null and status 15.
double** ALLOCMAT(int rows, int cols, int* status);
float** AllocFloatMatrix(int rows, int cols, int* status);
int FREEMAT(double*** matrix);
int FreeFloatMatrix(float*** matrix);

int CompareDouble(const double* a, const double* b);
int CompareFloat(const float* a, const float* b);

}  // namespace common
