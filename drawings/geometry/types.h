#pragma once
// Pixel points, rectangles and colours of the pictures, and the one
// conversion of a computed coordinate to a whole pixel.
#include <cstdint>

namespace drawings {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Colours as 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr TColor clBlack = RGBColor(0, 0, 0);
inline constexpr TColor clWhite = RGBColor(255, 255, 255);
inline constexpr TColor clRed = RGBColor(255, 0, 0);
inline constexpr TColor clGreen = RGBColor(0, 128, 0);
inline constexpr TColor clBlue = RGBColor(0, 0, 255);
inline constexpr TColor clPurple = RGBColor(128, 0, 128);
inline constexpr TColor clFuchsia = RGBColor(255, 0, 255);
inline constexpr TColor clMedGray = RGBColor(160, 160, 164);
inline constexpr TColor clGray = RGBColor(128, 128, 128);
inline constexpr TColor clSilver = RGBColor(192, 192, 192);
inline constexpr TColor clLime = RGBColor(0, 255, 0);
inline constexpr TColor clNavy = RGBColor(0, 0, 128);
inline constexpr TColor clMaroon = RGBColor(128, 0, 0);
inline constexpr TColor clSkyBlue = RGBColor(166, 202, 240);
// The light greys the window system gives scroll bars and button faces.
inline constexpr TColor clScrollBar = RGBColor(200, 200, 200);
inline constexpr TColor clBtnFace = RGBColor(240, 240, 240);

// Largest pixel coordinate a conversion gives; far beyond any picture, small
// enough that sums and differences of two coordinates stay within int.
inline constexpr int kPixelLimit = 1000000;

// A computed coordinate as a whole pixel: cut towards zero, held within
// +-kPixelLimit, NaN as 0 (a cast of a huge or non-finite double to int
// would be undefined).
int ToPixel(double v);

}  // namespace drawings
