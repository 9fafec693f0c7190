#include "sectiondata/section_record.h"

#include "sectiondata/common/byte_io.h"

namespace sectiondata {

using common::GetLE;
using common::PutLE;

void SectionRecord::WriteTo(std::uint8_t* out) const {
    PutLE(out, kOffTw, tw);
    PutLE(out, kOffHw, hw);
    PutLE(out, kOffB1, b1);
    PutLE(out, kOffT1, t1);
    PutLE(out, kOffB2, b2);
    PutLE(out, kOffT2, t2);
    PutLE(out, kOffGroup, group);
    PutLE(out, kOffIndex, index);
    PutLE(out, kOffOrientation, orientation);
    PutLE(out, kOffKind, kind);
    PutLE(out, kOffFlag, flag);
    PutLE(out, kOffFlag2, flag2);
    PutLE(out, kOffFlag3, flag3);
    PutLE(out, kOffExtra1, extra1);
    PutLE(out, kOffExtra2, extra2);
    PutLE(out, kOffExtra3, extra3);
    PutLE(out, kOffExtra4, extra4);
    PutLE(out, kOffFilled, filled);
}

SectionRecord::Bytes SectionRecord::ToBytes() const {
    Bytes bytes{};
    WriteTo(bytes.data());
    return bytes;
}

SectionRecord SectionRecord::FromBytes(const std::uint8_t* in) {
    SectionRecord r;
    r.tw = GetLE<double>(in, kOffTw);
    r.hw = GetLE<double>(in, kOffHw);
    r.b1 = GetLE<double>(in, kOffB1);
    r.t1 = GetLE<double>(in, kOffT1);
    r.b2 = GetLE<double>(in, kOffB2);
    r.t2 = GetLE<double>(in, kOffT2);
    r.group = GetLE<std::int32_t>(in, kOffGroup);
    r.index = GetLE<std::int32_t>(in, kOffIndex);
    r.orientation = GetLE<std::int32_t>(in, kOffOrientation);
    r.kind = GetLE<std::uint8_t>(in, kOffKind);
    r.flag = GetLE<std::uint8_t>(in, kOffFlag);
    r.flag2 = GetLE<std::uint8_t>(in, kOffFlag2);
    r.flag3 = GetLE<std::uint8_t>(in, kOffFlag3);
    r.extra1 = GetLE<float>(in, kOffExtra1);
    r.extra2 = GetLE<float>(in, kOffExtra2);
    r.extra3 = GetLE<float>(in, kOffExtra3);
    r.extra4 = GetLE<float>(in, kOffExtra4);
    r.filled = GetLE<std::uint8_t>(in, kOffFilled);
    return r;
}

static_assert(SectionRecord::kOffFilled + 1 <= SectionRecord::kSize);

}  // namespace sectiondata
