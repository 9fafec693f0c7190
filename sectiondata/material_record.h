#pragma once
// The material of a member and the parameters of its welds: plain records
// copied whole between the windows, the project file and the check engine.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sectiondata {

// 72 bytes in the project file.
struct MaterialRecord {
    // Grade key as the material dialog lists it, CP1251 bytes, zero-terminated
    // ("C345Б-1" is 8 bytes in CP1251). The table suffix is kept apart.
    std::array<char, 10> gradeKey{};
    std::int16_t standardIndex = 0;
    double E = 0;
    double G = 0;
    double nu = 0;
    double Ry = 0;   // design yield resistance of the range that holds 20 mm, MPa
    double Run = 0;  // normative tensile strength of that range, MPa
    double gamma_m = 0;
    double density = 0;  // kg/m3

    static constexpr std::size_t kSize = 72;
    static constexpr std::size_t kOffGradeKey = 0, kOffStandardIndex = 10, kOffE = 16, kOffG = 24, kOffNu = 32,
                                 kOffRy = 40, kOffRun = 48, kOffGammaM = 56, kOffDensity = 64;
    using Bytes = std::array<std::uint8_t, kSize>;

    // The key as CP1251 bytes up to its terminator.
    std::string GradeKeyBytes() const;
    // Stores CP1251 bytes; returns false (and leaves the key unchanged) when
    // they do not fit with their terminator.
    bool SetGradeKeyBytes(const std::string& cp1251);

    Bytes ToBytes() const;
    void WriteTo(std::uint8_t* out) const;  // leaves the reserved bytes 12..15 as they are
    static MaterialRecord FromBytes(const std::uint8_t* in);
};

// 72 bytes in the project file.
struct WeldParamRecord {
    std::uint8_t set = 0;  // 1: the weld dialog has accepted values
    double Rwf = 0;
    double Rwz = 0;
    double Rwy = 0;
    double Rws = 0;
    double beta_f = 0;
    double beta_z = 0;
    double gamma_wf = 0;
    double gamma_wz = 0;

    static constexpr std::size_t kSize = 72;
    static constexpr std::size_t kOffSet = 0, kOffRwf = 8, kOffRwz = 16, kOffRwy = 24, kOffRws = 32,
                                 kOffBetaF = 40, kOffBetaZ = 48, kOffGammaWf = 56, kOffGammaWz = 64;
    using Bytes = std::array<std::uint8_t, kSize>;

    Bytes ToBytes() const;
    void WriteTo(std::uint8_t* out) const;  // leaves the reserved bytes 1..7 as they are
    static WeldParamRecord FromBytes(const std::uint8_t* in);
};

}  // namespace sectiondata
