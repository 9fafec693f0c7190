/*
 * Writes the beam and rack model headers to fixed little-endian byte images at the offsets each
 * header declares, and reads them back. It also checks whether a header read from a project can be
 * taken into a model, resets a model to its empty state, and copies one model's arrays to another
 * through slot references. FromBytes checks nothing, so ModelHeaderIsSound must pass before a
 * header read from bytes is used. The open byte runs are read and written as they stand, so a
 * header read and then written again carries the same bytes there.
 */
#include "project/model_records.h"

#include <algorithm>
#include <cmath>

#include "sectiondata/common/byte_io.h"

namespace project {
namespace {

using common::GetLE;
using common::PutLE;

// Copies a fixed run of bytes unchanged; the buffer must reach offset + N.
template <std::size_t N>
void PutBytes(std::uint8_t* out, std::size_t offset, const std::array<std::uint8_t, N>& bytes) {
    std::memcpy(out + offset, bytes.data(), N);
}
template <std::size_t N>
void GetBytes(const std::uint8_t* in, std::size_t offset, std::array<std::uint8_t, N>& bytes) {
    std::memcpy(bytes.data(), in + offset, N);
}
// Stores each value in 8 consecutive bytes: for example, 100 region lengths written from offset 32
// end at 832, which is exactly kOffMuXZ.
template <std::size_t N>
void PutDoubles(std::uint8_t* out, std::size_t offset, const std::array<double, N>& values) {
    for (std::size_t i = 0; i < N; ++i) PutLE(out, offset + 8 * i, values[i]);
}
template <std::size_t N>
void GetDoubles(const std::uint8_t* in, std::size_t offset, std::array<double, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = GetLE<double>(in, offset + 8 * i);
}

// Copies only min(from, to) entries, and entries of `to` beyond that keep their values. A slot
// made from a null pointer has size 0 and takes part in no copy.
template <typename T>
void CopySlot(const ArraySlot<T>& from, const ArraySlot<T>& to) {
    const std::size_t n = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < n; ++i) to.Set(i, from.Get(i));
}
// Does nothing unless both slots are bound. Otherwise the destination is first resized to the
// source's length (zero entries) and then overwritten, so both end with equal lengths. Resize
// returns a fresh view because assign may move the vector's storage.
template <typename T>
void CopySlot(const VectorSlot<T>& from, const VectorSlot<T>& to) {
    if (!from.Bound() || !to.Bound()) return;
    const ArraySlot<T> source = from.View();
    CopySlot(source, to.Resize(source.size()));
}

// Checks all N entries, including those past RegionCount, so stale non-finite values in unused
// entries also fail.
template <std::size_t N>
bool AllFinite(const std::array<double, N>& values) {
    return std::all_of(values.begin(), values.end(), StoredNumberIsSound);
}

// Capacity must be exactly 100, not merely at most 100. CombinationCount is bounded only from
// below here.
template <typename Header>
bool CountsAreSound(const Header& h) {
    return h.CaseCount >= 0 && h.CaseCount <= kModelMaxCases && h.SupportCount >= 0 &&
           h.SupportCount <= kModelMaxSupports && h.Capacity == kModelCapacity && h.CombinationCount >= 0;
}

}  // namespace

// Adds the header's doubles to the count checks: the length and the three bracing steps must be
// finite.
bool ModelHeaderIsSound(const BeamModelHeader& h) {
    return CountsAreSound(h) && StoredNumberIsSound(h.Length) && StoredNumberIsSound(h.BracingStepXY) &&
           StoredNumberIsSound(h.BracingStepUpper) && StoredNumberIsSound(h.BracingStepLower);
}

bool ModelHeaderIsSound(const RackModelHeader& h) {
    return CountsAreSound(h) && h.RegionCount >= 0 && h.RegionCount <= kRackMaxRegions &&
           StoredNumberIsSound(h.Height) && StoredNumberIsSound(h.Lc) && AllFinite(h.RegionLengths) &&
           AllFinite(h.MuXZ) && AllFinite(h.MuXY);
}

// Starts from a zeroed buffer; the fields and open runs together cover every byte from 0 to 128,
// so no byte is left unwritten.
BeamModelHeader::Bytes BeamModelHeader::ToBytes() const {
    Bytes b{};
    PutLE(b.data(), kOffCaseCount, CaseCount);
    PutBytes(b.data(), kOffOpen4, Open4);
    PutLE(b.data(), kOffLength, Length);
    PutLE(b.data(), kOffCapacity, Capacity);
    PutLE(b.data(), kOffSupportCount, SupportCount);
    PutLE(b.data(), kOffCombinationCount, CombinationCount);
    PutLE(b.data(), kOffPointLoadPlace, PointLoadPlace);
    PutLE(b.data(), kOffBracingStepXY, BracingStepXY);
    PutLE(b.data(), kOffBracingStepUpper, BracingStepUpper);
    PutLE(b.data(), kOffBracingStepLower, BracingStepLower);
    PutBytes(b.data(), kOffOpen56, Open56);
    return b;
}

// `in` must point to at least kSize bytes.
BeamModelHeader BeamModelHeader::FromBytes(const std::uint8_t* in) {
    BeamModelHeader h;
    h.CaseCount = GetLE<std::int32_t>(in, kOffCaseCount);
    GetBytes(in, kOffOpen4, h.Open4);
    h.Length = GetLE<double>(in, kOffLength);
    h.Capacity = GetLE<std::int32_t>(in, kOffCapacity);
    h.SupportCount = GetLE<std::int32_t>(in, kOffSupportCount);
    h.CombinationCount = GetLE<std::int32_t>(in, kOffCombinationCount);
    h.PointLoadPlace = GetLE<std::int32_t>(in, kOffPointLoadPlace);
    h.BracingStepXY = GetLE<double>(in, kOffBracingStepXY);
    h.BracingStepUpper = GetLE<double>(in, kOffBracingStepUpper);
    h.BracingStepLower = GetLE<double>(in, kOffBracingStepLower);
    GetBytes(in, kOffOpen56, h.Open56);
    return h;
}

// The three arrays of 100 doubles fill 32..2432; the fields after them and the trailing open run
// bring the image to 2512 bytes.
RackModelHeader::Bytes RackModelHeader::ToBytes() const {
    Bytes b{};
    PutLE(b.data(), kOffCaseCount, CaseCount);
    PutBytes(b.data(), kOffOpen4, Open4);
    PutLE(b.data(), kOffHeight, Height);
    PutLE(b.data(), kOffCapacity, Capacity);
    PutLE(b.data(), kOffSupportCount, SupportCount);
    PutLE(b.data(), kOffCombinationCount, CombinationCount);
    PutLE(b.data(), kOffRegionCount, RegionCount);
    PutDoubles(b.data(), kOffRegionLengths, RegionLengths);
    PutDoubles(b.data(), kOffMuXZ, MuXZ);
    PutDoubles(b.data(), kOffMuXY, MuXY);
    PutLE(b.data(), kOffRegionsApplied, RegionsApplied);
    PutBytes(b.data(), kOffOpen2436, Open2436);
    PutLE(b.data(), kOffLc, Lc);
    PutLE(b.data(), kOffTopRestrainedXY, TopRestrainedXY);
    PutBytes(b.data(), kOffOpen2452, Open2452);
    return b;
}

RackModelHeader RackModelHeader::FromBytes(const std::uint8_t* in) {
    RackModelHeader h;
    h.CaseCount = GetLE<std::int32_t>(in, kOffCaseCount);
    GetBytes(in, kOffOpen4, h.Open4);
    h.Height = GetLE<double>(in, kOffHeight);
    h.Capacity = GetLE<std::int32_t>(in, kOffCapacity);
    h.SupportCount = GetLE<std::int32_t>(in, kOffSupportCount);
    h.CombinationCount = GetLE<std::int32_t>(in, kOffCombinationCount);
    h.RegionCount = GetLE<std::int32_t>(in, kOffRegionCount);
    GetDoubles(in, kOffRegionLengths, h.RegionLengths);
    GetDoubles(in, kOffMuXZ, h.MuXZ);
    GetDoubles(in, kOffMuXY, h.MuXY);
    h.RegionsApplied = GetLE<std::int32_t>(in, kOffRegionsApplied);
    GetBytes(in, kOffOpen2436, h.Open2436);
    h.Lc = GetLE<double>(in, kOffLc);
    h.TopRestrainedXY = GetLE<std::int32_t>(in, kOffTopRestrainedXY);
    GetBytes(in, kOffOpen2452, h.Open2452);
    return h;
}

// Every slot points into this record's own storage, so the references stay valid only while the
// record lives at this address. Both the beam's and the rack's slots 3 and 4 are bound, so one
// record can serve either model.
ModelArrayRefs LoadModelArrays::Refs() {
    ModelArrayRefs r;
    r.Regions = ArraySlot<LinearRange>::Of(Regions);
    r.QLoads = ArraySlot<LinearRange>::Of(QLoads);
    r.PlaceCodes = ArraySlot<std::int32_t>::Of(PlaceCodes);
    r.Distances = ArraySlot<double>::Of(Distances);
    r.PointEccentricities = ArraySlot<double>::Of(PointEccentricities);
    r.NEccentricities = ArraySlot<double>::Of(NEccentricities);
    r.NLoads = ArraySlot<LinearRange>::Of(NLoads);
    r.PointLoads = ArraySlot<PointLoad>::Of(PointLoads);
    r.Supports = VectorSlot<SupportRecord>::Of(Supports);
    r.CaseKinds = ArraySlot<std::int32_t>::Of(CaseKinds);
    r.SelfWeight = ArraySlot<std::uint8_t>::Of(SelfWeight);
    r.GammaF = ArraySlot<double>::Of(GammaF);
    r.Reduction = ArraySlot<double>::Of(Reduction);
    r.OffsetRows = ArraySlot<OffsetRow>::Of(OffsetRows);
    r.Combinations = VectorSlot<double>::Of(Combinations);
    return r;
}

// Capacity is set to kModelCapacity so that a reset header passes CountsAreSound. The arrays
// return to their defaults, which leaves Combinations with a single zero entry.
void ResetModel(BeamModelHeader& header, LoadModelArrays& arrays) {
    header = BeamModelHeader{};
    header.Capacity = kModelCapacity;
    arrays = LoadModelArrays{};
}

void ResetModel(RackModelHeader& header, LoadModelArrays& arrays) {
    header = RackModelHeader{};
    header.Capacity = kModelCapacity;
    arrays = LoadModelArrays{};
}

// Walks the slots in the stream's order. A fixed slot unbound on either side copies nothing, and
// so does a vector slot unbound on either side.
void CopyModelArrays(const ModelArrayRefs& from, const ModelArrayRefs& to) {
    CopySlot(from.Regions, to.Regions);
    CopySlot(from.QLoads, to.QLoads);
    CopySlot(from.PlaceCodes, to.PlaceCodes);
    CopySlot(from.Distances, to.Distances);
    CopySlot(from.PointEccentricities, to.PointEccentricities);
    CopySlot(from.NEccentricities, to.NEccentricities);
    CopySlot(from.NLoads, to.NLoads);
    CopySlot(from.PointLoads, to.PointLoads);
    CopySlot(from.Supports, to.Supports);
    CopySlot(from.CaseKinds, to.CaseKinds);
    CopySlot(from.SelfWeight, to.SelfWeight);
    CopySlot(from.GammaF, to.GammaF);
    CopySlot(from.Reduction, to.Reduction);
    CopySlot(from.OffsetRows, to.OffsetRows);
    CopySlot(from.Combinations, to.Combinations);
}

}  // namespace project
