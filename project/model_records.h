#pragma once
// The load models as the project file carries them: the two model headers
// that the main window keeps, the 32-byte records of the loads and supports,
// and the references through which the model streams reach the arrays of a
// model wherever they live (a plain record of this file, or a load frame).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "loads/model/load_records.h"

namespace project {

inline constexpr int kModelCapacity = 100;  // store capacity p of a model
inline constexpr int kModelMaxCases = 100;
inline constexpr int kModelMaxSupports = 100;
inline constexpr int kRackMaxRegions = 100;
inline constexpr int kOffsetColumns = 7;  // 0 regions, 1 q loads, 4 n loads, 5 point loads

// The 32-byte records of the load store: four doubles each, kept raw.
using loads::LinearRange;    // start, length (m), value at the start and at the end
using loads::PointLoad;      // position (m), N, Q (kN), My (kN*m)
using loads::SupportRecord;  // position (m), TX, TZ, RY (1e30 fixed, 0 free)

using OffsetRow = std::array<std::int32_t, kOffsetColumns>;

// The beam model's values that the main window keeps: 128 bytes.
struct BeamModelHeader {
    std::int32_t CaseCount = 0;  // q
    std::array<std::uint8_t, 4> Open4{};
    double Length = 0;                  // m
    std::int32_t Capacity = 0;          // p
    std::int32_t SupportCount = 0;      // s
    std::int32_t CombinationCount = 0;  // r
    // Where the model's point loads act: the place code + 1 (1 the whole
    // section, 2 the upper flange, 3 the lower flange); 0, as a file of an
    // earlier build has it, when the file does not say.
    std::int32_t PointLoadPlace = 0;
    double BracingStepXY = 0;     // m
    double BracingStepUpper = 0;  // m, upper flange
    double BracingStepLower = 0;  // m, lower flange
    std::array<std::uint8_t, 72> Open56{};

    static constexpr std::size_t kSize = 128;
    static constexpr std::size_t kOffCaseCount = 0, kOffOpen4 = 4, kOffLength = 8, kOffCapacity = 16,
                                 kOffSupportCount = 20, kOffCombinationCount = 24, kOffPointLoadPlace = 28,
                                 kOffBracingStepXY = 32, kOffBracingStepUpper = 40, kOffBracingStepLower = 48,
                                 kOffOpen56 = 56;
    using Bytes = std::array<std::uint8_t, kSize>;
    Bytes ToBytes() const;
    static BeamModelHeader FromBytes(const std::uint8_t* in);
    bool operator==(const BeamModelHeader&) const = default;
};

// The rack model's values that the main window keeps: 2,512 bytes.
struct RackModelHeader {
    std::int32_t CaseCount = 0;  // q
    std::array<std::uint8_t, 4> Open4{};
    double Height = 0;                  // m
    std::int32_t Capacity = 0;          // p
    std::int32_t SupportCount = 0;      // s
    std::int32_t CombinationCount = 0;  // r
    std::int32_t RegionCount = 0;       // storeys, at least 1 in a model that has been set up
    std::array<double, kRackMaxRegions> RegionLengths{};  // m
    std::array<double, kRackMaxRegions> MuXZ{};
    std::array<double, kRackMaxRegions> MuXY{};
    std::int32_t RegionsApplied = 0;
    std::array<std::uint8_t, 4> Open2436{};
    double Lc = 0;  // bracing step of the compressed flange, m
    std::int32_t TopRestrainedXY = 0;
    std::array<std::uint8_t, 60> Open2452{};

    static constexpr std::size_t kSize = 2512;
    static constexpr std::size_t kOffCaseCount = 0, kOffOpen4 = 4, kOffHeight = 8, kOffCapacity = 16,
                                 kOffSupportCount = 20, kOffCombinationCount = 24, kOffRegionCount = 28,
                                 kOffRegionLengths = 32, kOffMuXZ = 832, kOffMuXY = 1632,
                                 kOffRegionsApplied = 2432, kOffOpen2436 = 2436, kOffLc = 2440,
                                 kOffTopRestrainedXY = 2448, kOffOpen2452 = 2452;
    using Bytes = std::array<std::uint8_t, kSize>;
    Bytes ToBytes() const;
    static RackModelHeader FromBytes(const std::uint8_t* in);
    bool operator==(const RackModelHeader&) const = default;
};

static_assert(sizeof(LinearRange) == 32 && sizeof(PointLoad) == 32 && sizeof(SupportRecord) == 32);
static_assert(BeamModelHeader::kOffOpen56 + 72 == BeamModelHeader::kSize);
static_assert(RackModelHeader::kOffMuXY + 8 * kRackMaxRegions == RackModelHeader::kOffRegionsApplied);
static_assert(RackModelHeader::kOffOpen2452 + 60 == RackModelHeader::kSize);

// Where the entries of one model array live: entry i is a T stored at
// base + i * stride, so a slot can name a plain array or one member of an
// array of records. Entries are copied with memcpy: the memory behind a slot
// may hold any trivially copyable type of T's size and layout.
template <typename T>
class ArraySlot {
  public:
    static_assert(std::is_trivially_copyable_v<T>);
    ArraySlot() = default;
    template <typename U>
    static ArraySlot Of(U* first, std::size_t count) {
        static_assert(sizeof(U) == sizeof(T) && std::is_trivially_copyable_v<U>);
        return Raw(first, count, sizeof(U));
    }
    template <typename U, std::size_t N>
    static ArraySlot Of(std::array<U, N>& array) {
        return Of(array.data(), N);
    }
    // The member at `memberOffset` of each record of an array of records.
    template <typename Record, std::size_t N>
    static ArraySlot OfMember(std::array<Record, N>& records, std::size_t memberOffset) {
        static_assert(std::is_trivially_copyable_v<Record>);
        return Raw(reinterpret_cast<unsigned char*>(records.data()) + memberOffset, N, sizeof(Record));
    }

    std::size_t size() const { return size_; }
    T Get(std::size_t i) const {
        T value;
        std::memcpy(&value, base_ + i * stride_, sizeof(T));
        return value;
    }
    void Set(std::size_t i, const T& value) const { std::memcpy(base_ + i * stride_, &value, sizeof(T)); }

  private:
    static ArraySlot Raw(void* first, std::size_t count, std::size_t stride) {
        ArraySlot s;
        s.base_ = static_cast<unsigned char*>(first);
        s.size_ = first == nullptr ? 0 : count;
        s.stride_ = stride;
        return s;
    }

    unsigned char* base_ = nullptr;
    std::size_t size_ = 0;
    std::size_t stride_ = sizeof(T);
};

// A model array whose length the file decides (the supports, the
// combination matrix): a view of its entries and a way to give it n zero
// entries.
template <typename T>
class VectorSlot {
  public:
    VectorSlot() = default;
    template <typename U>
    static VectorSlot Of(std::vector<U>& v) {
        static_assert(sizeof(U) == sizeof(T) && std::is_trivially_copyable_v<U>);
        VectorSlot s;
        s.view_ = [&v] { return ArraySlot<T>::Of(v.data(), v.size()); };
        s.resize_ = [&v](std::size_t n) { v.assign(n, U{}); };
        return s;
    }
    bool Bound() const { return static_cast<bool>(view_); }
    ArraySlot<T> View() const { return view_ ? view_() : ArraySlot<T>{}; }
    ArraySlot<T> Resize(std::size_t n) const {
        if (!resize_) return {};
        resize_(n);
        return view_();
    }

  private:
    std::function<ArraySlot<T>()> view_;
    std::function<void(std::size_t)> resize_;
};

// The references of the main window to a model's arrays, one per slot of
// the model stream, in the order the stream stores them. The beam fills
// PlaceCodes and Distances (arrays 3 and 4), the rack PointEccentricities
// and NEccentricities.
struct ModelArrayRefs {
    ArraySlot<LinearRange> Regions;         // 1: p records
    ArraySlot<LinearRange> QLoads;          // 2: p records
    ArraySlot<std::int32_t> PlaceCodes;     // 3, beam: p place codes of the q loads
    ArraySlot<double> Distances;            // 4, beam: p distances b of the q loads, mm
    ArraySlot<double> PointEccentricities;  // 3, rack: p eccentricities of the point loads, mm
    ArraySlot<double> NEccentricities;      // 4, rack: p eccentricities of the n loads, mm
    ArraySlot<LinearRange> NLoads;          // 5: p records
    ArraySlot<PointLoad> PointLoads;        // 6: p records
    VectorSlot<SupportRecord> Supports;     // 7: s records
    ArraySlot<std::int32_t> CaseKinds;      // 8: q kinds, 0 permanent, 1 long-term, 2 short-term
    ArraySlot<std::uint8_t> SelfWeight;     // 9: q flags
    ArraySlot<double> GammaF;               // 10: q load factors
    ArraySlot<double> Reduction;            // 11: q reduction factors
    ArraySlot<OffsetRow> OffsetRows;        // 12: rows 1 to q of the store's offsets table
    VectorSlot<double> Combinations;        // 13: r x q coefficients, combination by combination
};

// A load model kept as a plain record: the arrays of a store of capacity
// 100, the cases, the supports and the combinations. The window keeps one
// for the beam and one for the rack until the load frames own their models;
// a project read from a file is held in them before it is committed.
struct LoadModelArrays {
    std::array<LinearRange, kModelCapacity> Regions{};
    std::array<LinearRange, kModelCapacity> QLoads{};
    std::array<std::int32_t, kModelCapacity> PlaceCodes{};
    std::array<double, kModelCapacity> Distances{};
    std::array<double, kModelCapacity> PointEccentricities{};
    std::array<double, kModelCapacity> NEccentricities{};
    std::array<LinearRange, kModelCapacity> NLoads{};
    std::array<PointLoad, kModelCapacity> PointLoads{};
    std::vector<SupportRecord> Supports;
    std::array<std::int32_t, kModelMaxCases> CaseKinds{};
    std::array<std::uint8_t, kModelMaxCases> SelfWeight{};
    std::array<double, kModelMaxCases> GammaF{};
    std::array<double, kModelMaxCases> Reduction{};
    std::array<OffsetRow, kModelMaxCases> OffsetRows{};              // rows 1 to 100
    std::vector<double> Combinations = std::vector<double>(1, 0.0);  // 1 x 1 after a reset

    // References to every slot of this record.
    ModelArrayRefs Refs();
};

// A model as New leaves it: no case, no support, no combination, the store
// empty with capacity 100.
void ResetModel(BeamModelHeader& header, LoadModelArrays& arrays);
void ResetModel(RackModelHeader& header, LoadModelArrays& arrays);

// What a project file may hold as a number. The readers refuse a file with
// any other in a place they read, and the writers refuse to store one there:
// a project that was saved opens again.
inline bool StoredNumberIsSound(double v) {
    return std::isfinite(v);
}

// Whether a header read from a project can be taken into a model: at most
// 100 cases and 100 supports, the store capacity 100, no negative count of
// combinations, the rack 0 to 100 regions, every number finite.
bool ModelHeaderIsSound(const BeamModelHeader& h);
bool ModelHeaderIsSound(const RackModelHeader& h);

// Copies every entry of every slot (the lengths of the supports and the
// combinations included) from one model's references to another's.
void CopyModelArrays(const ModelArrayRefs& from, const ModelArrayRefs& to);

}  // namespace project
