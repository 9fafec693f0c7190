#include "drawings/geometry/outlines.h"

#include <cmath>

#include "sectiondata/common/numeric.h"

namespace drawings {

namespace {

// The fillets' 45-degree point divides by 57.3; circles and arcs by 180/pi.
constexpr double kFilletAngle = 45 / 57.3;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The offsets of the sketches, pixels (reals) from the section's mm.
struct Offsets {
    double W1, W2, Hc, Dc, T1, HT, HTT, HT2, F;
};

Offsets OffsetsOf(const SectionRecord& sect, double s) {
    Offsets o;
    o.W1 = s * sect.b1;
    o.W2 = s * sect.b2;
    o.Hc = s * (sect.b1 + sect.tw) / 2;
    o.Dc = s * (sect.b1 - sect.tw) / 2;
    o.T1 = s * sect.t1;
    o.HT = s * (sect.hw + sect.t1);
    o.HTT = s * (sect.hw + sect.t1 + sect.t2);
    o.HT2 = s * (sect.hw + 2 * sect.t1);
    o.F = o.HT - o.T1;
    return o;
}

// The offset of the 45-degree point of a fillet of radius R from its corner.
double FilletPoint(double R, int digits) {
    return common::RoundTo(R - R * std::cos(kFilletAngle), digits);
}

TPoint Px(double x, double y) {
    return {ToPixel(x), ToPixel(y)};
}

// The 13-point I-section in any unit: X, XB, Y origins, o the offsets.
template <typename P, typename Make>
void IOutline(double Y, double XB, double X, const Offsets& o, std::array<P, 13>& out, Make make) {
    out = {make(X, Y),
           make(X + o.W1, Y),
           make(X + o.W1, Y + o.T1),
           make(X + o.Hc, Y + o.T1),
           make(X + o.Hc, Y + o.HT),
           make(XB + o.W2, Y + o.HT),
           make(XB + o.W2, Y + o.HTT),
           make(XB, Y + o.HTT),
           make(XB, Y + o.HT),
           make(X + o.Dc, Y + o.HT),
           make(X + o.Dc, Y + o.T1),
           make(X, Y + o.T1),
           make(X, Y)};
}

template <typename P, typename Make>
void IOutlineR(double Y, double XB, double X, const Offsets& o, double R, double A, std::array<P, 21>& out,
               Make make) {
    out = {make(X, Y),
           make(X + o.W1, Y),
           make(X + o.W1, Y + o.T1),
           make(X + o.Hc + R, Y + o.T1),
           make(X + o.Hc + A, Y + o.T1 + A),
           make(X + o.Hc, Y + o.T1 + R),
           make(X + o.Hc, Y + o.HT - R),
           make(XB + o.Hc + A, Y + o.HT - A),
           make(XB + o.Hc + R, Y + o.HT),
           make(XB + o.W1, Y + o.HT),
           make(XB + o.W1, Y + o.HT2),
           make(XB, Y + o.HT2),
           make(XB, Y + o.HT),
           make(X + o.Dc - R, Y + o.HT),
           make(X + o.Dc - A, Y + o.HT - A),
           make(X + o.Dc, Y + o.HT - R),
           make(X + o.Dc, Y + o.T1 + R),
           make(X + o.Dc - A, Y + o.T1 + A),
           make(X + o.Dc - R, Y + o.T1),
           make(X, Y + o.T1),
           make(X, Y)};
}

template <typename P, typename Make>
void TeeOutlineR(double Y, double X, const Offsets& o, double R, double A, std::array<P, 13>& out, int flag,
                 Make make) {
    if (flag == 0) {
        out = {make(X, Y),
               make(X + o.W1, Y),
               make(X + o.W1, Y + o.T1),
               make(X + o.Hc + R, Y + o.T1),
               make(X + o.Hc + A, Y + o.T1 + A),
               make(X + o.Hc, Y + o.T1 + R),
               make(X + o.Hc, Y + o.HT),
               make(X + o.Dc, Y + o.HT),
               make(X + o.Dc, Y + o.T1 + R),
               make(X + o.Dc - A, Y + o.T1 + A),
               make(X + o.Dc - R, Y + o.T1),
               make(X, Y + o.T1),
               make(X, Y)};
    } else {
        out = {make(X + o.Dc, Y),
               make(X + o.Hc, Y),
               make(X + o.Hc, Y + o.F - R),
               make(X + o.Hc + A, Y + o.F - A),
               make(X + o.Hc + R, Y + o.F),
               make(X + o.W1, Y + o.F),
               make(X + o.W1, Y + o.HT),
               make(X, Y + o.HT),
               make(X, Y + o.F),
               make(X + o.Dc - R, Y + o.F),
               make(X + o.Dc - A, Y + o.F - A),
               make(X + o.Dc, Y + o.F - R),
               make(X + o.Dc, Y)};
    }
}

Point3d P3(double x, double y) {
    return {x, y, 0};
}

}  // namespace

void PointsDvutavr(int Y, int XB, int X, const SectionRecord& sect, float s, std::array<TPoint, 13>& out) {
    IOutline(Y, XB, X, OffsetsOf(sect, s), out, Px);
}

void PointsWeldDvutavr(int Y, int XB, int X, const SectionRecord& sect, float s,
                       std::array<TPoint, 13>& out) {
    IOutline(Y, XB, X, OffsetsOf(sect, s), out, Px);
}

void PointsDvutavrR(int Y, int XB, int X, const SectionRecord& sect, double r, float s,
                    std::array<TPoint, 21>& out) {
    const double R = s * r;
    IOutlineR(Y, XB, X, OffsetsOf(sect, s), R, FilletPoint(R, 0), out, Px);
}

void PointsTavr(int Y, int, int X, const SectionRecord& sect, float s, std::array<TPoint, 9>& out) {
    const Offsets o = OffsetsOf(sect, s);
    const double x = X, y = Y;
    out = {Px(x, y),
           Px(x + o.W1, y),
           Px(x + o.W1, y + o.T1),
           Px(x + o.Hc, y + o.T1),
           Px(x + o.Hc, y + o.HT),
           Px(x + o.Dc, y + o.HT),
           Px(x + o.Dc, y + o.T1),
           Px(x, y + o.T1),
           Px(x, y)};
}

void PointsTavrR(int Y, int, int X, const SectionRecord& sect, double r, float s, std::array<TPoint, 13>& out,
                 int flag) {
    const double R = s * r;
    TeeOutlineR(Y, X, OffsetsOf(sect, s), R, FilletPoint(R, 0), out, flag, Px);
}

void PointsWeldDvutavr3d(const SectionRecord& sect, std::array<Point3d, 13>& out) {
    IOutline(0, (sect.b1 - sect.b2) / 2, 0, OffsetsOf(sect, 1), out, P3);
}

void PointsDvutavr3d(const SectionRecord& sect, double r, std::array<Point3d, 21>& out) {
    IOutlineR(0, 0, 0, OffsetsOf(sect, 1), r, FilletPoint(r, 2), out, P3);
}

void PointsComp3d(const SectionRecord& sect, double r, std::array<Point3d, 13>& out, int flag) {
    TeeOutlineR(0, 0, OffsetsOf(sect, 1), r, FilletPoint(r, 0), out, flag, P3);
}

void PointsPlate(double a, double y, double t, double bp, int first, std::span<Point3d> out, int flag) {
    if (first < 0 || static_cast<std::size_t>(first) + 5 > out.size()) return;
    const double xl = (a - bp) / 2;
    const double xr = (a + bp) / 2;
    const std::array<Point3d, 5> plate =
        flag == 0 ? std::array<Point3d, 5>{P3(xl, y), P3(xr, y), P3(xr, y + t), P3(xl, y + t), P3(xl, y)}
                  : std::array<Point3d, 5>{P3(xl, 0), P3(xr, 0), P3(xr, -t), P3(xl, -t), P3(xl, 0)};
    for (std::size_t i = 0; i < 5; ++i) out[static_cast<std::size_t>(first) + i] = plate[i];
}

void PointsRectTube(double H, double B, double R, double d, double e, std::array<Point3d, 13>& out) {
    const double m = d + 0.7 * e;
    out = {P3(e, R),         P3(e, H - R),     P3(m, H - m), P3(R, H - e), P3(B - R, H - e),
           P3(B - m, H - m), P3(B - e, H - R), P3(B - e, R), P3(B - m, m), P3(B - R, e),
           P3(R, e),         P3(m, m),         P3(e, R)};
}

void PointsCircle(int count, double a, double b, std::span<Point3d> out) {
    if (count < 1 || out.size() < static_cast<std::size_t>(count) + 2) return;
    const double r = a - b;
    const double step = 360 / (count * kDegreesPerRadian);
    out[0] = P3(0, r);
    double theta = 0;
    for (int i = 1; i < count; ++i) {
        theta += step;
        out[static_cast<std::size_t>(i)] = P3(r * std::sin(theta), r * std::cos(theta));
    }
    out[static_cast<std::size_t>(count)] = P3(0, r);
    out[static_cast<std::size_t>(count) + 1] = P3(0, 0);
}

void ArcPoints(int count, std::span<Point3d> out, double radius, double sweep, double start) {
    if (count < 1 || out.size() < static_cast<std::size_t>(count) + 1) return;
    double theta = start / kDegreesPerRadian;
    const double step = sweep / (count * kDegreesPerRadian);
    for (int i = 0; i <= count; ++i) {
        out[static_cast<std::size_t>(i)] = P3(radius * std::cos(theta), radius * std::sin(theta));
        theta += step;
    }
}

}  // namespace drawings
