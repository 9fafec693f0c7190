#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/message_log.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "tests/support/scripted_message_boxes.h"

using namespace common;

TEST(RoundTo, HalvesGoTowardPlusInfinity) {
    struct Case {
        double x;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 3},        {-2.5, 0, -2},      {0.125, 2, 0.13},   {1234, -2, 1200},
        {1250, -2, 1300},   {-1250, -2, -1200}, {0.994999, 2, 0.99},
        {-0.125, 2, -0.12}, {7, 0, 7},          {1.0049, 2, 1.0},   {12345.678, -3, 12000},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.x, c.digits), c.expected) << c.x << " @" << c.digits;
}

TEST(RoundToStep, MultiplesNegativesAndLargeQuotients) {
    EXPECT_EQ(RoundUpToStep(100, 5), 100);
    EXPECT_EQ(RoundUpToStep(101, 5), 105);
    EXPECT_EQ(RoundDownToStep(101, 5), 100);
    EXPECT_EQ(RoundUpToStep(0.0, 5), 0);
    EXPECT_EQ(RoundUpToStep(-7, 5), -5);
    EXPECT_EQ(RoundDownToStep(-7, 5), -10);
    EXPECT_EQ(RoundDownToStep(-10, 5), -10);
    EXPECT_DOUBLE_EQ(RoundUpToStep(0.31, 0.1), 0.4);
    // A quotient beyond the 32-bit range must not wrap around.
    EXPECT_EQ(RoundUpToStep(1e12 + 1, 1), 1e12 + 1);
    EXPECT_EQ(RoundDownToStep(5e10, 0.5), 5e10);
    // A step that is not positive leaves the value as it is instead of dividing by zero.
    EXPECT_EQ(RoundUpToStep(7.3, 0), 7.3);
    EXPECT_EQ(RoundDownToStep(7.3, -1), 7.3);
}

TEST(Interpolate, EndsInnerKeysAndBetween) {
    const double xs[] = {0.0, 1.0, 3.0};
    const double ys[] = {10.0, 20.0, 0.0};
    EXPECT_EQ(Interpolate(xs, ys, -5, 3), 10.0);
    EXPECT_EQ(Interpolate(xs, ys, 0.0, 3), 10.0);
    EXPECT_EQ(Interpolate(xs, ys, 0.5, 3), 15.0);
    EXPECT_EQ(Interpolate(xs, ys, 1.0, 3), 20.0);
    EXPECT_EQ(Interpolate(xs, ys, 2.0, 3), 10.0);
    EXPECT_EQ(Interpolate(xs, ys, 3.0, 3), 0.0);
    EXPECT_EQ(Interpolate(xs, ys, 99, 3), 0.0);
    EXPECT_EQ(Interpolate(xs, ys, 0.5, 1), 10.0);
    EXPECT_EQ(Interpolate(nullptr, nullptr, 0.5, 0), 0.0);  // reads nothing
}

TEST(FormatFixedTrimmed, TrailingZerosAfterTheSeparatorBecomeBlanks) {
    struct Case {
        double x;
        int digits;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {12.5, 3, "12.5  ", "12,5  "}, {12, 3, "12.0  ", "12,0  "}, {7, 2, "7.0 ", "7,0 "},
        {7.25, 2, "7.25", "7,25"},      {100, 0, "100", "100"},      {6, 3, "6.0  ", "6,0  "},
        {-0.5, 2, "-0.5 ", "-0,5 "},    {1000, 1, "1000.0", "1000,0"},
    };
    for (char sep : {'.', ','}) {
        platform::SetDecimalSeparator(sep);
        for (const Case& c : cases)
            EXPECT_EQ(FormatFixedTrimmed(c.x, 10, c.digits), sep == '.' ? c.point : c.comma) << c.x;
    }
    platform::SetDecimalSeparator('.');
}

TEST(SigmaAtPoints, EachPointTakesItsOwnFlangeWidth) {
    // Unequal flanges: flange 1 of 200 mm, flange 2 of 100 mm. Values of a
    // hypothetical section; the stresses follow N/A - M*y/Ix - Mz*z/Iy.
    sectiondata::SectionProps p;
    p.A = 10000;
    p.Ix = 1e8;
    p.Iy = 1e7;
    p.H = 400;
    p.y0 = 150;
    p.P1y = -250, p.P1z = 50;
    p.P2y = -250, p.P2z = -50;
    p.P3y = 150, p.P3z = -100;
    p.P4y = 150, p.P4z = 100;
    const double f[6] = {-100e3, 0, 50e6, 0, 10e6, 0};
    double out[4];
    SigmaAtPoints(&p, f, out);
    const double n = -10.0;          // N/A
    const double top = -50e6 * 150 / 1e8;     // -75
    const double bottom = 50e6 * 250 / 1e8;   // 125
    EXPECT_DOUBLE_EQ(out[0], n + top - 10e6 * 100 / 1e7);    // flange 1, +b1/2
    EXPECT_DOUBLE_EQ(out[1], n + top + 10e6 * 100 / 1e7);    // flange 1, -b1/2
    EXPECT_DOUBLE_EQ(out[2], n + bottom + 10e6 * 50 / 1e7);  // flange 2, -b2/2
    EXPECT_DOUBLE_EQ(out[3], n + bottom - 10e6 * 50 / 1e7);  // flange 2, +b2/2

    p.A = 0;
    SigmaAtPoints(&p, f, out);
    for (double s : out) EXPECT_EQ(s, 0.0);
}

TEST(Matrices, StatusesAndRelease) {
    int status = -1;
    EXPECT_EQ(ALLOCMAT(-1, 3, &status), nullptr);
    EXPECT_EQ(status, kAllocNegativeSize);

    const int before = LiveBlockCount();
    double** m = ALLOCMAT(3, 4, &status);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(status, 0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) m[i][j] = i * 10 + j;
    EXPECT_EQ(m[2][3], 23);
    EXPECT_EQ(&m[1][0], &m[0][4]);  // one contiguous data block
    EXPECT_EQ(FREEMAT(&m), 0);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(FREEMAT(&m), 0);  // a null matrix is accepted

    double** empty = ALLOCMAT(0, 5, &status);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(status, 0);
    FREEMAT(&empty);

    float** fm = AllocFloatMatrix(2, 0, &status);
    ASSERT_NE(fm, nullptr);
    FreeFloatMatrix(&fm);
    EXPECT_EQ(LiveBlockCount(), before);

    void* block = AllocBlock(-4, &status);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(status, kAllocNegativeSize);
    EXPECT_EQ(FreeBlock(&block), 0);
}

TEST(Comparators, OrderAscending) {
    const double a = 1, b = 2;
    const float fa = 1, fb = 2;
    EXPECT_EQ(CompareDouble(&a, &b), -1);
    EXPECT_EQ(CompareDouble(&b, &a), 1);
    EXPECT_EQ(CompareDouble(&a, &a), 0);
    EXPECT_EQ(CompareFloat(&fa, &fb), -1);
    EXPECT_EQ(CompareFloat(&fb, &fb), 0);
}

TEST(Messages, ProgramErrorBoxAndColouredLogLines) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("ALLOCMAT rc=12", "Программная ошибка", platform::kMbOk | platform::kMbIconError);
    Show_program_error("ALLOCMAT rc=12");

    platform::HeadlessLogSink sink;
    auto* previous = platform::SetMessageLogSink(&sink);
    LogError("красная");
    LogInfo("синяя");
    platform::SetMessageLogSink(previous);
    ASSERT_EQ(sink.Lines().size(), 2u);
    EXPECT_EQ(sink.Lines()[0].colour, platform::LogColour::Red);
    EXPECT_EQ(sink.Lines()[1].colour, platform::LogColour::Blue);
}
