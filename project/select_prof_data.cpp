/*
 * Converts the project block and the welded-section settings to and from their fixed little-endian
 * file images. VisitBlock and VisitSettings list each field with its offset once. A Writer or
 * Reader functor is passed to that list, so WriteTo and ReadFrom share one field order. The
 * functors pick a path by field type: numbers go through PutLE/GetLE, material records through
 * their own byte methods, byte arrays through memcpy, and other arrays element by element.
 * Compile-time checks tie each offset to the one before it plus that field's size, so a layout
 * edit that leaves a gap or overlap does not build.
 */
#include "project/select_prof_data.h"

#include <type_traits>

#include "sectiondata/common/byte_io.h"

namespace project {
namespace {

using sectiondata::MaterialRecord;

// Size of a field in the file image.
template <typename T>
struct DiskSize {
    // Only numbers reach the primary template; any other field type needs its own specialization,
    // or the build stops here.
    static_assert(std::is_arithmetic_v<T>);
    // The file width of a number is its in-memory size: 8 for double, 4 for int32, 2 for int16, 1
    // for a byte.
    static constexpr std::size_t value = sizeof(T);
};
template <typename E, std::size_t N>
struct DiskSize<std::array<E, N>> {
    // Nested arrays multiply through. Rsu is 100 × 50 × 5 doubles = 200000 bytes, which is kOffQz
    // − kOffRsu (204416 − 4416).
    static constexpr std::size_t value = N * DiskSize<E>::value;
};
template <>
struct DiskSize<MaterialRecord> {
    // A material record takes its width from its own kSize constant, not from sizeof. The chain
    // below pins it to 72, the gap from kOffProfileMaterial to kOffPlateMaterial.
    static constexpr std::size_t value = MaterialRecord::kSize;
};

template <typename T>
inline constexpr std::size_t kDiskSize = DiskSize<std::remove_cv_t<T>>::value;

// Used only in the fallback branches, to reject field types that are neither numbers, material
// records nor std::array.
template <typename T>
struct IsStdArray : std::false_type {};
template <typename E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

// Writes a field at its offset.
struct Writer {
    // Start of the image; offsets are absolute from here, and the buffer must hold the whole
    // image.
    std::uint8_t* out;

    template <typename T>
    void operator()(std::size_t offset, const T& value) const {
        // The branches are resolved at compile time, so each field type instantiates exactly one
        // write path.
        if constexpr (std::is_arithmetic_v<T>) {
            common::PutLE(out, offset, value);
        } else if constexpr (std::is_same_v<T, MaterialRecord>) {
            value.WriteTo(out + offset);
        } else {
            // Anything else fails the build here instead of being written wrongly.
            static_assert(IsStdArray<T>::value);
            using E = typename T::value_type;
            if constexpr (std::is_arithmetic_v<E> && sizeof(E) == 1) {
                // Byte arrays are copied verbatim. This covers both the open stretches and the
                // CP1251 text fields, so bytes after a text terminator also survive a round trip.
                std::memcpy(out + offset, value.data(), value.size());
            } else {
                // Recursion at stride kDiskSize. For Rsu[e][r][f] this gives kOffRsu + 2000·e +
                // 40·r + 8·f, the same value RsuOffset computes.
                for (std::size_t i = 0; i < value.size(); ++i) (*this)(offset + i * kDiskSize<E>, value[i]);
            }
        }
    }
};

// Reads a field from its offset.
struct Reader {
    // Source image; it is read without bounds checks, so it must hold the whole image (kSize bytes
    // of the type being read).
    const std::uint8_t* in;

    template <typename T>
    void operator()(std::size_t offset, T& value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            value = common::GetLE<T>(in, offset);
        } else if constexpr (std::is_same_v<T, MaterialRecord>) {
            // The whole record is replaced from its bytes, so no earlier value of the field
            // survives.
            value = MaterialRecord::FromBytes(in + offset);
        } else {
            static_assert(IsStdArray<T>::value);
            using E = typename T::value_type;
            if constexpr (std::is_arithmetic_v<E> && sizeof(E) == 1) {
                // Copies the full array, terminators and trailing bytes included; no text
                // validation happens here.
                std::memcpy(value.data(), in + offset, value.size());
            } else {
                for (std::size_t i = 0; i < value.size(); ++i) (*this)(offset + i * kDiskSize<E>, value[i]);
            }
        }
    }
};

using B = SelectProfData;

// Every field of the block with its offset, in file order. One list serves
// both directions, so writing and reading cannot drift apart.
template <typename Block, typename Op>
void VisitBlock(Block& b, const Op& op) {
    op(B::kOffElementCount, b.ElementCount);
    op(B::kOffOpen4, b.Open4);
    op(B::kOffRsuCount, b.RsuCount);
    op(B::kOffGammaC, b.gamma_c);
    op(B::kOffL, b.L);
    op(B::kOffLefXZ, b.lef_XZ);
    op(B::kOffLefXY, b.lef_XY);
    op(B::kOffMuXZ, b.mu_XZ);
    op(B::kOffMuXY, b.mu_XY);
    op(B::kOffRsu, b.Rsu);
    op(B::kOffQz, b.qz);
    op(B::kOffLc, b.l_c);
    op(B::kOffStrela, b.Strela);
    op(B::kOffDeltaLimitN, b.DeltaLimitN);
    op(B::kOffEdgeStep, b.EdgeStep);
    op(B::kOffPerforK, b.PerforK);
    op(B::kOffPerforAlfa, b.PerforAlfa);
    op(B::kOffQyPosition, b.QyPosition);
    op(B::kOffSupportScheme, b.SupportScheme);
    op(B::kOffWeldParamsSet, b.WeldParamsSet);
    op(B::kOffWeldKind, b.WeldKind);
    op(B::kOffWeldCheckCount, b.WeldCheckCount);
    op(B::kOffDvutavrBase, b.DvutavrBase);
    op(B::kOffTavrBase, b.TavrBase);
    op(B::kOffSeparatePlateMaterial, b.SeparatePlateMaterial);
    op(B::kOffOpen245288, b.Open245288);
    op(B::kOffModelI0, b.ModelI0);
    op(B::kOffModelUnitMass, b.ModelUnitMass);
    op(B::kOffModelRsuX, b.ModelRsuX);
    op(B::kOffModelSelfWeightRsu, b.ModelSelfWeightRsu);
    op(B::kOffModelRestraintStep1, b.ModelRestraintStep1);
    op(B::kOffModelRestraintStep2, b.ModelRestraintStep2);
    op(B::kOffG1Count, b.G1_Count);
    op(B::kOffG1Load, b.G1_Load);
    op(B::kOffModelDeflection, b.ModelDeflection);
    op(B::kOffCorrectedDeflection, b.CorrectedDeflection);
    op(B::kOffModelSelfWeightDeflection, b.ModelSelfWeightDeflection);
    op(B::kOffModelMaxSpan, b.ModelMaxSpan);
    op(B::kOffEdgeArrangement, b.EdgeArrangement);
    op(B::kOffComposedKind, b.ComposedKind);
    op(B::kOffPlateThickness, b.PlateThickness);
    op(B::kOffPlateWidth, b.PlateWidth);
    op(B::kOffKf, b.kf);
    op(B::kOffRwf, b.Rwf);
    op(B::kOffModelMaxima, b.ModelMaxima);
    op(B::kOffRsuSource, b.RsuSource);
    op(B::kOffOpen287716, b.Open287716);
    op(B::kOffPlateStandard, b.PlateStandard);
    op(B::kOffPlateGrade, b.PlateGrade);
    op(B::kOffProfileMaterial, b.ProfileMaterial);
    // These four bytes fall inside the record written just above. When writing, this step must
    // come after the record so the kept open bytes overwrite its bytes 12..15. The chain checks
    // below skip this field because it overlaps the record.
    op(B::kOffProfileMaterial + B::kMaterialOpenOffset, b.ProfileMaterialOpen);
    op(B::kOffPlateMaterial, b.PlateMaterial);
    // Same overlay for the plate record; the order rule above applies.
    op(B::kOffPlateMaterial + B::kMaterialOpenOffset, b.PlateMaterialOpen);
    op(B::kOffOpen287880, b.Open287880);
    op(B::kOffGammaNItem, b.GammaNItem);
    op(B::kOffProfileStandard, b.ProfileStandard);
    op(B::kOffEdgeStepGiven, b.EdgeStepGiven);
    op(B::kOffSimpleBeam, b.SimpleBeam);
    op(B::kOffOpen474404, b.Open474404);
    op(B::kOffKrn, b.Krn);
    op(B::kOffOpen474416, b.Open474416);
    op(B::kOffFlexCompA, b.FlexCompA);
    op(B::kOffFlexCompB, b.FlexCompB);
    op(B::kOffFlexTens, b.FlexTens);
    op(B::kOffLimitWidth, b.LimitWidth);
    op(B::kOffLimitHeight, b.LimitHeight);
    op(B::kOffCheckCount, b.CheckCount);
    op(B::kOffOpen494476, b.Open494476);
    op(B::kOffSectionKind, b.SectionKind);
    op(B::kOffSeries, b.Series);
    op(B::kOffSeriesItem, b.SeriesItem);
    op(B::kOffOpen494492, b.Open494492);
    op(B::kOffGruppa, b.Gruppa);
    op(B::kOffElementClass, b.ElementClass);
    op(B::kOffGrade, b.Grade);
    op(B::kOffRy, b.Ry);
    op(B::kOffRu, b.Ru);
    op(B::kOffRangeFrom, b.RangeFrom);
    op(B::kOffRangeTo, b.RangeTo);
    op(B::kOffGammaM, b.gamma_m);
    op(B::kOffGammaN, b.gamma_n);
    op(B::kOffSizeLimitsOn, b.SizeLimitsOn);
    // ModelSelfWeightOfRow is not in this list. It is never written to the image, and ReadFrom
    // leaves its current contents untouched.
    op(B::kOffOpen494561, b.Open494561);
}

// Each field begins where the one before it ends, and the last ends at the
// block size: no gap, no overlap.
#define VORNIK_FOLLOWS(Type, next, prev, member) \
    static_assert(Type::next == Type::prev + kDiskSize<decltype(Type::member)>, #next " follows " #member)

// Each check reads: next offset = previous offset + previous field's file size. Here that is 0 + 4
// = 4.
VORNIK_FOLLOWS(B, kOffOpen4, kOffElementCount, ElementCount);
VORNIK_FOLLOWS(B, kOffRsuCount, kOffOpen4, Open4);
VORNIK_FOLLOWS(B, kOffGammaC, kOffRsuCount, RsuCount);
VORNIK_FOLLOWS(B, kOffL, kOffGammaC, gamma_c);
VORNIK_FOLLOWS(B, kOffLefXZ, kOffL, L);
VORNIK_FOLLOWS(B, kOffLefXY, kOffLefXZ, lef_XZ);
VORNIK_FOLLOWS(B, kOffMuXZ, kOffLefXY, lef_XY);
VORNIK_FOLLOWS(B, kOffMuXY, kOffMuXZ, mu_XZ);
VORNIK_FOLLOWS(B, kOffRsu, kOffMuXY, mu_XY);
VORNIK_FOLLOWS(B, kOffQz, kOffRsu, Rsu);
VORNIK_FOLLOWS(B, kOffLc, kOffQz, qz);
VORNIK_FOLLOWS(B, kOffStrela, kOffLc, l_c);
VORNIK_FOLLOWS(B, kOffDeltaLimitN, kOffStrela, Strela);
VORNIK_FOLLOWS(B, kOffEdgeStep, kOffDeltaLimitN, DeltaLimitN);
VORNIK_FOLLOWS(B, kOffPerforK, kOffEdgeStep, EdgeStep);
VORNIK_FOLLOWS(B, kOffPerforAlfa, kOffPerforK, PerforK);
VORNIK_FOLLOWS(B, kOffQyPosition, kOffPerforAlfa, PerforAlfa);
VORNIK_FOLLOWS(B, kOffSupportScheme, kOffQyPosition, QyPosition);
VORNIK_FOLLOWS(B, kOffWeldParamsSet, kOffSupportScheme, SupportScheme);
VORNIK_FOLLOWS(B, kOffWeldKind, kOffWeldParamsSet, WeldParamsSet);
VORNIK_FOLLOWS(B, kOffWeldCheckCount, kOffWeldKind, WeldKind);
VORNIK_FOLLOWS(B, kOffDvutavrBase, kOffWeldCheckCount, WeldCheckCount);
VORNIK_FOLLOWS(B, kOffTavrBase, kOffDvutavrBase, DvutavrBase);
VORNIK_FOLLOWS(B, kOffSeparatePlateMaterial, kOffTavrBase, TavrBase);
VORNIK_FOLLOWS(B, kOffOpen245288, kOffSeparatePlateMaterial, SeparatePlateMaterial);
VORNIK_FOLLOWS(B, kOffModelI0, kOffOpen245288, Open245288);
VORNIK_FOLLOWS(B, kOffModelUnitMass, kOffModelI0, ModelI0);
VORNIK_FOLLOWS(B, kOffModelRsuX, kOffModelUnitMass, ModelUnitMass);
VORNIK_FOLLOWS(B, kOffModelSelfWeightRsu, kOffModelRsuX, ModelRsuX);
VORNIK_FOLLOWS(B, kOffModelRestraintStep1, kOffModelSelfWeightRsu, ModelSelfWeightRsu);
VORNIK_FOLLOWS(B, kOffModelRestraintStep2, kOffModelRestraintStep1, ModelRestraintStep1);
VORNIK_FOLLOWS(B, kOffG1Count, kOffModelRestraintStep2, ModelRestraintStep2);
VORNIK_FOLLOWS(B, kOffG1Load, kOffG1Count, G1_Count);
VORNIK_FOLLOWS(B, kOffModelDeflection, kOffG1Load, G1_Load);
VORNIK_FOLLOWS(B, kOffCorrectedDeflection, kOffModelDeflection, ModelDeflection);
VORNIK_FOLLOWS(B, kOffModelSelfWeightDeflection, kOffCorrectedDeflection, CorrectedDeflection);
VORNIK_FOLLOWS(B, kOffModelMaxSpan, kOffModelSelfWeightDeflection, ModelSelfWeightDeflection);
VORNIK_FOLLOWS(B, kOffEdgeArrangement, kOffModelMaxSpan, ModelMaxSpan);
VORNIK_FOLLOWS(B, kOffComposedKind, kOffEdgeArrangement, EdgeArrangement);
VORNIK_FOLLOWS(B, kOffPlateThickness, kOffComposedKind, ComposedKind);
VORNIK_FOLLOWS(B, kOffPlateWidth, kOffPlateThickness, PlateThickness);
VORNIK_FOLLOWS(B, kOffKf, kOffPlateWidth, PlateWidth);
VORNIK_FOLLOWS(B, kOffRwf, kOffKf, kf);
VORNIK_FOLLOWS(B, kOffModelMaxima, kOffRwf, Rwf);
VORNIK_FOLLOWS(B, kOffRsuSource, kOffModelMaxima, ModelMaxima);
VORNIK_FOLLOWS(B, kOffOpen287716, kOffRsuSource, RsuSource);
VORNIK_FOLLOWS(B, kOffPlateStandard, kOffOpen287716, Open287716);
VORNIK_FOLLOWS(B, kOffPlateGrade, kOffPlateStandard, PlateStandard);
VORNIK_FOLLOWS(B, kOffProfileMaterial, kOffPlateGrade, PlateGrade);
// The second record follows the first after the record's size of 72 bytes. The open bytes inside
// the records have no link in this chain.
VORNIK_FOLLOWS(B, kOffPlateMaterial, kOffProfileMaterial, ProfileMaterial);
VORNIK_FOLLOWS(B, kOffOpen287880, kOffPlateMaterial, PlateMaterial);
VORNIK_FOLLOWS(B, kOffGammaNItem, kOffOpen287880, Open287880);
VORNIK_FOLLOWS(B, kOffProfileStandard, kOffGammaNItem, GammaNItem);
VORNIK_FOLLOWS(B, kOffEdgeStepGiven, kOffProfileStandard, ProfileStandard);
VORNIK_FOLLOWS(B, kOffSimpleBeam, kOffEdgeStepGiven, EdgeStepGiven);
VORNIK_FOLLOWS(B, kOffOpen474404, kOffSimpleBeam, SimpleBeam);
VORNIK_FOLLOWS(B, kOffKrn, kOffOpen474404, Open474404);
VORNIK_FOLLOWS(B, kOffOpen474416, kOffKrn, Krn);
VORNIK_FOLLOWS(B, kOffFlexCompA, kOffOpen474416, Open474416);
VORNIK_FOLLOWS(B, kOffFlexCompB, kOffFlexCompA, FlexCompA);
VORNIK_FOLLOWS(B, kOffFlexTens, kOffFlexCompB, FlexCompB);
VORNIK_FOLLOWS(B, kOffLimitWidth, kOffFlexTens, FlexTens);
VORNIK_FOLLOWS(B, kOffLimitHeight, kOffLimitWidth, LimitWidth);
VORNIK_FOLLOWS(B, kOffCheckCount, kOffLimitHeight, LimitHeight);
VORNIK_FOLLOWS(B, kOffOpen494476, kOffCheckCount, CheckCount);
VORNIK_FOLLOWS(B, kOffSectionKind, kOffOpen494476, Open494476);
VORNIK_FOLLOWS(B, kOffSeries, kOffSectionKind, SectionKind);
VORNIK_FOLLOWS(B, kOffSeriesItem, kOffSeries, Series);
VORNIK_FOLLOWS(B, kOffOpen494492, kOffSeriesItem, SeriesItem);
VORNIK_FOLLOWS(B, kOffGruppa, kOffOpen494492, Open494492);
VORNIK_FOLLOWS(B, kOffElementClass, kOffGruppa, Gruppa);
VORNIK_FOLLOWS(B, kOffGrade, kOffElementClass, ElementClass);
VORNIK_FOLLOWS(B, kOffRy, kOffGrade, Grade);
VORNIK_FOLLOWS(B, kOffRu, kOffRy, Ry);
VORNIK_FOLLOWS(B, kOffRangeFrom, kOffRu, Ru);
VORNIK_FOLLOWS(B, kOffRangeTo, kOffRangeFrom, RangeFrom);
VORNIK_FOLLOWS(B, kOffGammaM, kOffRangeTo, RangeTo);
VORNIK_FOLLOWS(B, kOffGammaN, kOffGammaM, gamma_m);
VORNIK_FOLLOWS(B, kOffSizeLimitsOn, kOffGammaN, gamma_n);
VORNIK_FOLLOWS(B, kOffOpen494561, kOffSizeLimitsOn, SizeLimitsOn);
// The last field must end exactly at the block size: 494561 + 7 = 494568.
static_assert(B::kSize == B::kOffOpen494561 + kDiskSize<decltype(B::Open494561)>, "block size");
// Fixes the total so that a change in any field size also shows up against the literal file size.
static_assert(B::kSize == 494568);
// RsuOffset(99, 49, 4) = 4416 + 198000 + 1960 + 32 = 204408; the value's 8 bytes then end at
// kOffQz = 204416.
static_assert(B::RsuOffset(99, 49, 4) + 8 == B::kOffQz, "last design-force value ends the table");
// QzOffset(99, 49) = 204416 + 39600 + 392 = 244408; plus 8 gives kOffLc = 244416.
static_assert(B::QzOffset(99, 49) + 8 == B::kOffLc, "last qz ends the table");
// 245592 + 39600 + 392 = 285584; plus 8 gives 285592, where the self-weight table begins.
static_assert(B::ModelRsuXOffset(99, 49) + 8 == B::kOffModelSelfWeightRsu, "last position ends the table");
static_assert(B::kMaterialOpenOffset == MaterialRecord::kOffStandardIndex + 2 &&
                  B::kMaterialOpenOffset + 4 == MaterialRecord::kOffE,
              "the open bytes of a material record lie between its standard index and E");

using W = WeldedSectionSettings;

// Same single-list pattern for the 216-byte settings image; the offsets are relative to the
// settings' own start.
template <typename Settings, typename Op>
void VisitSettings(Settings& s, const Op& op) {
    op(W::kOffGammaC, s.gamma_c);
    op(W::kOffLambda0, s.lambda0);
    op(W::kOffEdgeStep, s.EdgeStep);
    op(W::kOffDeltaLambda, s.delta_lambda);
    op(W::kOffDeltaW, s.delta_w);
    op(W::kOffDeltaF, s.delta_f);
    op(W::kOffRoundHeight, s.RoundHeight);
    op(W::kOffPlateList, s.PlateList);
    op(W::kOffRoundWidth, s.RoundWidth);
    op(W::kOffMinFlangeThickness, s.MinFlangeThickness);
    op(W::kOffMaxFlangeThickness, s.MaxFlangeThickness);
    op(W::kOffMinWebThickness, s.MinWebThickness);
    op(W::kOffMaxWebThickness, s.MaxWebThickness);
    op(W::kOffMinFlangeWidth, s.MinFlangeWidth);
    op(W::kOffMaxFlangeWidth, s.MaxFlangeWidth);
    op(W::kOffMinWebHeight, s.MinWebHeight);
    op(W::kOffMaxWebHeight, s.MaxWebHeight);
    op(W::kOffOwnLimits, s.OwnLimits);
    op(W::kOffOpen137, s.Open137);
}

// The chain shows that OwnLimits is one byte at 136, so Open137 starts at an odd offset. The file
// has no alignment padding, which is why offsets and not struct layout decide placement.
VORNIK_FOLLOWS(W, kOffLambda0, kOffGammaC, gamma_c);
VORNIK_FOLLOWS(W, kOffEdgeStep, kOffLambda0, lambda0);
VORNIK_FOLLOWS(W, kOffDeltaLambda, kOffEdgeStep, EdgeStep);
VORNIK_FOLLOWS(W, kOffDeltaW, kOffDeltaLambda, delta_lambda);
VORNIK_FOLLOWS(W, kOffDeltaF, kOffDeltaW, delta_w);
VORNIK_FOLLOWS(W, kOffRoundHeight, kOffDeltaF, delta_f);
VORNIK_FOLLOWS(W, kOffPlateList, kOffRoundHeight, RoundHeight);
VORNIK_FOLLOWS(W, kOffRoundWidth, kOffPlateList, PlateList);
VORNIK_FOLLOWS(W, kOffMinFlangeThickness, kOffRoundWidth, RoundWidth);
VORNIK_FOLLOWS(W, kOffMaxFlangeThickness, kOffMinFlangeThickness, MinFlangeThickness);
VORNIK_FOLLOWS(W, kOffMinWebThickness, kOffMaxFlangeThickness, MaxFlangeThickness);
VORNIK_FOLLOWS(W, kOffMaxWebThickness, kOffMinWebThickness, MinWebThickness);
VORNIK_FOLLOWS(W, kOffMinFlangeWidth, kOffMaxWebThickness, MaxWebThickness);
VORNIK_FOLLOWS(W, kOffMaxFlangeWidth, kOffMinFlangeWidth, MinFlangeWidth);
VORNIK_FOLLOWS(W, kOffMinWebHeight, kOffMaxFlangeWidth, MaxFlangeWidth);
VORNIK_FOLLOWS(W, kOffMaxWebHeight, kOffMinWebHeight, MinWebHeight);
VORNIK_FOLLOWS(W, kOffOwnLimits, kOffMaxWebHeight, MaxWebHeight);
VORNIK_FOLLOWS(W, kOffOpen137, kOffOwnLimits, OwnLimits);
// 137 + 79 = 216, the settings size.
static_assert(W::kSize == W::kOffOpen137 + kDiskSize<decltype(W::Open137)>, "settings size");
static_assert(W::kSize == 216);

#undef VORNIK_FOLLOWS

}  // namespace

// `out` must hold kSize bytes. The offsets cover the whole block, so the image is built entirely
// from this object's fields.
void SelectProfData::WriteTo(std::uint8_t* out) const {
    VisitBlock(*this, Writer{out});
}

std::vector<std::uint8_t> SelectProfData::ToBytes() const {
    // The vector is zero-filled at full size before the fields are written into it.
    std::vector<std::uint8_t> bytes(kSize, 0);
    WriteTo(bytes.data());
    return bytes;
}

// Every stored field is replaced with no range check. Only in-memory members such as
// ModelSelfWeightOfRow keep their values.
void SelectProfData::ReadFrom(const std::uint8_t* in) {
    VisitBlock(*this, Reader{in});
}

void WeldedSectionSettings::WriteTo(std::uint8_t* out) const {
    VisitSettings(*this, Writer{out});
}

WeldedSectionSettings::Bytes WeldedSectionSettings::ToBytes() const {
    // Value-initialization zeroes the array before the fields are written.
    Bytes bytes{};
    WriteTo(bytes.data());
    return bytes;
}

// `in` must hold 216 bytes; each field, Open137 included, is overwritten.
void WeldedSectionSettings::ReadFrom(const std::uint8_t* in) {
    VisitSettings(*this, Reader{in});
}

}  // namespace project
