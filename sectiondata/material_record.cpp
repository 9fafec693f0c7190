#include "sectiondata/material_record.h"

#include <cstring>

#include "sectiondata/common/byte_io.h"

namespace sectiondata {

using common::GetLE;
using common::PutLE;

std::string MaterialRecord::GradeKeyBytes() const {
    const std::size_t len = strnlen(gradeKey.data(), gradeKey.size());
    return std::string(gradeKey.data(), len);
}

bool MaterialRecord::SetGradeKeyBytes(const std::string& cp1251) {
    if (cp1251.size() >= gradeKey.size()) return false;
    gradeKey.fill(0);
    std::memcpy(gradeKey.data(), cp1251.data(), cp1251.size());
    return true;
}

void MaterialRecord::WriteTo(std::uint8_t* out) const {
    std::memcpy(out + kOffGradeKey, gradeKey.data(), gradeKey.size());
    PutLE(out, kOffStandardIndex, standardIndex);
    PutLE(out, kOffE, E);
    PutLE(out, kOffG, G);
    PutLE(out, kOffNu, nu);
    PutLE(out, kOffRy, Ry);
    PutLE(out, kOffRun, Run);
    PutLE(out, kOffGammaM, gamma_m);
    PutLE(out, kOffDensity, density);
}

MaterialRecord::Bytes MaterialRecord::ToBytes() const {
    Bytes bytes{};
    WriteTo(bytes.data());
    return bytes;
}

MaterialRecord MaterialRecord::FromBytes(const std::uint8_t* in) {
    MaterialRecord r;
    std::memcpy(r.gradeKey.data(), in + kOffGradeKey, r.gradeKey.size());
    r.gradeKey.back() = 0;  // a key read from a file always ends within its field
    r.standardIndex = GetLE<std::int16_t>(in, kOffStandardIndex);
    r.E = GetLE<double>(in, kOffE);
    r.G = GetLE<double>(in, kOffG);
    r.nu = GetLE<double>(in, kOffNu);
    r.Ry = GetLE<double>(in, kOffRy);
    r.Run = GetLE<double>(in, kOffRun);
    r.gamma_m = GetLE<double>(in, kOffGammaM);
    r.density = GetLE<double>(in, kOffDensity);
    return r;
}

void WeldParamRecord::WriteTo(std::uint8_t* out) const {
    PutLE(out, kOffSet, set);
    PutLE(out, kOffRwf, Rwf);
    PutLE(out, kOffRwz, Rwz);
    PutLE(out, kOffRwy, Rwy);
    PutLE(out, kOffRws, Rws);
    PutLE(out, kOffBetaF, beta_f);
    PutLE(out, kOffBetaZ, beta_z);
    PutLE(out, kOffGammaWf, gamma_wf);
    PutLE(out, kOffGammaWz, gamma_wz);
}

WeldParamRecord::Bytes WeldParamRecord::ToBytes() const {
    Bytes bytes{};
    WriteTo(bytes.data());
    return bytes;
}

WeldParamRecord WeldParamRecord::FromBytes(const std::uint8_t* in) {
    WeldParamRecord r;
    r.set = GetLE<std::uint8_t>(in, kOffSet);
    r.Rwf = GetLE<double>(in, kOffRwf);
    r.Rwz = GetLE<double>(in, kOffRwz);
    r.Rwy = GetLE<double>(in, kOffRwy);
    r.Rws = GetLE<double>(in, kOffRws);
    r.beta_f = GetLE<double>(in, kOffBetaF);
    r.beta_z = GetLE<double>(in, kOffBetaZ);
    r.gamma_wf = GetLE<double>(in, kOffGammaWf);
    r.gamma_wz = GetLE<double>(in, kOffGammaWz);
    return r;
}

static_assert(MaterialRecord::kOffDensity + 8 == MaterialRecord::kSize);
static_assert(WeldParamRecord::kOffGammaWz + 8 == WeldParamRecord::kSize);

}  // namespace sectiondata
