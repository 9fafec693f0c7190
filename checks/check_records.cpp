#include "checks/check_records.h"

#include <algorithm>
#include <cstring>

#include "sectiondata/common/byte_io.h"

namespace checks {

using common::GetLE;
using common::PutLE;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

static_assert(SectionRecord::kSize == 11 * 8, "the section image fills slots 1..11");

namespace {

// The double fields of SectionProps in their order; Orientation follows them.
constexpr double SectionProps::*kPropsFields[] = {
    &SectionProps::A,         &SectionProps::Ix,        &SectionProps::Iy,        &SectionProps::Ixy,
    &SectionProps::It,        &SectionProps::H,         &SectionProps::B,         &SectionProps::y0,
    &SectionProps::z0,        &SectionProps::ysc,       &SectionProps::zsc,       &SectionProps::k1,
    &SectionProps::k2,        &SectionProps::P1y,       &SectionProps::P1z,       &SectionProps::P2y,
    &SectionProps::P2z,       &SectionProps::P3y,       &SectionProps::P3z,       &SectionProps::P4y,
    &SectionProps::P4z,       &SectionProps::Reserved1, &SectionProps::Reserved2, &SectionProps::Reserved3,
    &SectionProps::Reserved4, &SectionProps::yWeb1,     &SectionProps::yWeb2,     &SectionProps::Reserved5,
    &SectionProps::Sx,        &SectionProps::SxF1,      &SectionProps::SxF2,      &SectionProps::Sy,
    &SectionProps::SyW1,      &SectionProps::SyW2,      &SectionProps::hf,        &SectionProps::yF1,
    &SectionProps::R,         &SectionProps::Alpha,     &SectionProps::I1,        &SectionProps::I2,
    &SectionProps::Iw,        &SectionProps::Sb1,       &SectionProps::Sb2,       &SectionProps::W1,
    &SectionProps::W2,        &SectionProps::W3,        &SectionProps::W4,
};
constexpr int kPropsDoubles = static_cast<int>(sizeof(kPropsFields) / sizeof(kPropsFields[0]));
static_assert(kPropsDoubles + 1 == GoverningCaseBlock::kPropsSlots, "47 doubles and the orientation");

std::size_t Offset(int slot) {
    return static_cast<std::size_t>(slot) * 8;
}

}  // namespace

double GoverningCaseBlock::Get(int slot) const {
    return GetLE<double>(bytes_.data(), Offset(slot));
}
void GoverningCaseBlock::Set(int slot, double value) {
    PutLE(bytes_.data(), Offset(slot), value);
}
std::int32_t GoverningCaseBlock::LowInt(int slot) const {
    return GetLE<std::int32_t>(bytes_.data(), Offset(slot));
}
std::int32_t GoverningCaseBlock::HighInt(int slot) const {
    return GetLE<std::int32_t>(bytes_.data(), Offset(slot) + 4);
}
void GoverningCaseBlock::SetLowInt(int slot, std::int32_t value) {
    PutLE(bytes_.data(), Offset(slot), value);
}
void GoverningCaseBlock::SetHighInt(int slot, std::int32_t value) {
    PutLE(bytes_.data(), Offset(slot) + 4, value);
}

std::uint8_t GoverningCaseBlock::Byte(int slot, int byte) const {
    return bytes_[Offset(slot) + static_cast<std::size_t>(byte & 7)];
}
void GoverningCaseBlock::SetByte(int slot, int byte, std::uint8_t value) {
    bytes_[Offset(slot) + static_cast<std::size_t>(byte & 7)] = value;
}

SectionRecord GoverningCaseBlock::Section() const {
    return SectionRecord::FromBytes(bytes_.data() + Offset(kSlotSection));
}
void GoverningCaseBlock::SetSection(const SectionRecord& s) {
    // Write the whole image so that the open bytes of the record are zero.
    const SectionRecord::Bytes image = s.ToBytes();
    std::memcpy(bytes_.data() + Offset(kSlotSection), image.data(), image.size());
}

namespace {
SectionProps ReadProps(const GoverningCaseBlock& g, int first) {
    SectionProps p;
    for (int i = 0; i < kPropsDoubles; ++i) p.*kPropsFields[i] = g.Get(first + i);
    p.Orientation = g.LowInt(first + kPropsDoubles);
    return p;
}
void WriteProps(GoverningCaseBlock& g, int first, const SectionProps& p) {
    for (int i = 0; i < kPropsDoubles; ++i) g.Set(first + i, p.*kPropsFields[i]);
    g.Set(first + kPropsDoubles, 0.0);
    g.SetLowInt(first + kPropsDoubles, p.Orientation);
}
}  // namespace

SectionProps GoverningCaseBlock::GrossProps() const {
    return ReadProps(*this, kSlotGrossProps);
}
void GoverningCaseBlock::SetGrossProps(const SectionProps& p) {
    WriteProps(*this, kSlotGrossProps, p);
}
SectionProps GoverningCaseBlock::NetProps() const {
    return ReadProps(*this, kSlotNetProps);
}
void GoverningCaseBlock::SetNetProps(const SectionProps& p) {
    WriteProps(*this, kSlotNetProps, p);
}

std::string GoverningCaseBlock::GradeText() const {
    const char* first = reinterpret_cast<const char*>(bytes_.data() + Offset(kSlotGradeText) + 4);
    std::size_t n = 0;
    while (n < static_cast<std::size_t>(kGradeTextBytes) && first[n] != '\0') ++n;
    return std::string(first, n);
}

void GoverningCaseBlock::SetGradeText(const std::string& cp1251) {
    std::uint8_t* first = bytes_.data() + Offset(kSlotGradeText) + 4;
    std::memset(first, 0, kGradeTextBytes);
    const std::size_t n = std::min(cp1251.size(), static_cast<std::size_t>(kGradeTextBytes - 1));
    std::memcpy(first, cp1251.data(), n);
}

void GoverningCaseBlock::SetStiffenerGroup(int g, double step, double width, double thickness) {
    Set(kSlotStiffeners + 3 * g, step);
    Set(kSlotStiffeners + 3 * g + 1, width);
    Set(kSlotStiffeners + 3 * g + 2, thickness);
}

void GoverningCaseBlock::ResetStiffenerSlots() {
    for (int g = 0; g < 3; ++g) SetStiffenerGroup(g, 1e6, 0, 0);
}

std::string ConditionRecord::SteelGrade() const {
    std::size_t n = 0;
    while (n < steel_grade.size() && steel_grade[n] != '\0') ++n;
    return std::string(steel_grade.data(), n);
}

void ConditionRecord::SetSteelGrade(const std::string& key) {
    steel_grade.fill('\0');
    const std::size_t n = std::min(key.size(), steel_grade.size() - 1);
    std::memcpy(steel_grade.data(), key.data(), n);
}

ConditionRecord& GlobalConditionRecord() {
    static ConditionRecord record;
    return record;
}

void ClearReportSlots(ConditionRecord& record) {
    record.governing.Clear();
    record.welds.Clear();
    record.lateral_torsional = PhiBResult{};
    record.axial_compression = AxialCompressionValues{};
    record.kind_records = {};
    record.check_rows = MakeNoRows();
    record.status_of_check = MakeNoRows();
    record.plastic_bending = ConditionRecord::PlasticBending{};
    record.strength = ConditionRecord::StrengthOfCheck{};
    record.web_stability = {};
    record.compressed_bent_of_check = ConditionRecord::CompressedBentOfCheck{};
    record.tube_stability = {};
    record.tube_equivalent = ConditionRecord::TubeEquivalentOfCheck{};
    record.tube_wall_limits = {};
    record.deflection_limit = ConditionRecord::DeflectionLimit{};
    record.web_panel = WebPanelResult{};
    record.local_stability = ConditionRecord::LocalStabilityOfCheck{};
}

void UtilisationTable::MarkAllNotComputed() {
    for (auto& row : factor) row.fill(-1.0);
    for (auto& row : factor_element) row.fill(-1.0);
    for (auto& row : status_of) row.fill(-1);
    max_factor = -1.0;
    max_element = -1;
    max_kind = -1;
    weld_factor = -1.0;
    weld_element = -1;
}

double UtilisationTable::StatusFactor(int kind, int k) const {
    const auto& kindFactors = factor[static_cast<std::size_t>(kind)];
    const std::int32_t j = status_of[static_cast<std::size_t>(kind)][static_cast<std::size_t>(k)];
    if (j >= 0 && j < kMaxChecksPerKind) return kindFactors[static_cast<std::size_t>(j)];
    return kindFactors[static_cast<std::size_t>(k)];
}

}  // namespace checks
