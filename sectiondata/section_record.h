#pragma once
// The two records that carry a cross-section through the program: its
// geometry as defined by the user, the catalogue or a design algorithm, and
// the properties computed from it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sectiondata {

// Kind codes stored in SectionRecord::kind.
enum SectionKindCode : std::uint8_t {
    kKindISection = 1,
    kKindTee = 7,
    kKindSquareTube = 8,
    kKindRectTube = 9,
    kKindRoundTube = 10,
};

// Geometry of a section described as an I-section: a web tw x hw (clear
// height) between flange 1 (b1 x t1, drawn at the top) and flange 2 (b2 x t2).
// Other kinds reuse the six numbers. Lengths in mm.
struct SectionRecord {
    double tw = 0;
    double hw = 0;
    double b1 = 0;
    double t1 = 0;
    double b2 = 0;
    double t2 = 0;
    std::int32_t group = 0;        // series code, tube size index, or -1 for plates
    std::int32_t index = 0;        // row of the series, wall index, or -1 for plates
    std::int32_t orientation = 0;  // 1: turned by 90 degrees
    std::uint8_t kind = 0;
    std::uint8_t flag = 0;
    std::uint8_t flag2 = 0;
    std::uint8_t flag3 = 0;
    float extra1 = 0;
    float extra2 = 0;
    float extra3 = 0;
    float extra4 = 0;
    std::uint8_t filled = 0;  // 1: the record holds a section

    // File image: 88 bytes, little-endian, field by field at fixed offsets.
    static constexpr std::size_t kSize = 88;
    static constexpr std::size_t kOffTw = 0, kOffHw = 8, kOffB1 = 16, kOffT1 = 24, kOffB2 = 32, kOffT2 = 40,
                                 kOffGroup = 48, kOffIndex = 52, kOffOrientation = 56, kOffKind = 60,
                                 kOffFlag = 61, kOffFlag2 = 62, kOffFlag3 = 63, kOffExtra1 = 64,
                                 kOffExtra2 = 68, kOffExtra3 = 72, kOffExtra4 = 76, kOffFilled = 80;
    using Bytes = std::array<std::uint8_t, kSize>;

    // Writes every field at its offset; bytes the layout leaves open are zero.
    Bytes ToBytes() const;
    // Writes the fields into `out` (kSize bytes) and leaves the open bytes as they are.
    void WriteTo(std::uint8_t* out) const;
    static SectionRecord FromBytes(const std::uint8_t* bytes);

    bool IsFilled() const { return filled == 1; }
};

// Properties of a SectionRecord. mm, mm2, mm3, mm4, mm6, radians.
// y is vertical (along the web, positive toward flange 1), z horizontal.
struct SectionProps {
    double A = 0;    // area, whole
    double Ix = 0;   // about the horizontal axis (plane of the web), whole
    double Iy = 0;   // about the vertical axis (plane of the flanges), whole
    double Ixy = 0;  // product of inertia (thin-walled sections only)
    double It = 0;   // torsion constant, whole
    double H = 0;    // overall height
    double B = 0;    // overall width
    double y0 = 0;   // centroid from the outer face of flange 1
    double z0 = 0;   // centroid from the left edge
    double ysc = 0;  // shear centre from the outer face of flange 1
    double zsc = 0;  // shear centre from the left edge
    double k1 = 0;
    double k2 = 0;
    // Stress points relative to the centroid: 1, 2 the corners of flange 2,
    // 3, 4 the corners of flange 1.
    double P1y = 0, P1z = 0;
    double P2y = 0, P2z = 0;
    double P3y = 0, P3z = 0;
    double P4y = 0, P4z = 0;
    double Reserved1 = 0, Reserved2 = 0, Reserved3 = 0, Reserved4 = 0;
    double yWeb1 = 0;  // web edge at flange 1 (y0 - t1)
    double yWeb2 = 0;  // web edge at flange 2 (y0 - t1 - hw)
    double Reserved5 = 0;
    double Sx = 0;    // static moment of the flange-1 side about the horizontal axis
    double SxF1 = 0;  // static moment of flange 1
    double SxF2 = 0;  // static moment of flange 2
    double Sy = 0;    // static moment of one side about the vertical axis (box sections)
    double SyW1 = 0;
    double SyW2 = 0;
    double hf = 0;   // distance between flange mid-planes
    double yF1 = 0;  // centroid from the mid-plane of flange 1
    double R = 0;    // root radius or outer corner radius
    double Alpha = 0;
    double I1 = 0, I2 = 0;
    double Iw = 0;
    double Sb1 = 0, Sb2 = 0;
    double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
    std::int32_t Orientation = 0;
};

}  // namespace sectiondata
