/*
 * Writes and reads a project's archive streams. The "SELECTPROF" stream holds the fixed data
 * block, the material records and up to three optional records, and it is followed by one model
 * stream, the beam's or the rack's, chosen by RsuSource. Each writer first runs the checks that
 * the matching reader applies, so a project the reader would refuse fails to save with a refusal
 * message and no bytes are written. Records pass through PieceWriter and PieceReader, which turn
 * fixed records into little-endian bytes and stop at the first short transfer. A reader checks
 * that the stream's remaining size equals what its values announce before it trusts any count.
 * ProjectImage receives what a read produces, and its ProjectSource view feeds the writers.
 */
#include "project/project_streams.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "project/entry_ranges.h"
#include "sectiondata/common/byte_io.h"
#include "sectiondata/common/messages.h"

namespace project {
namespace {

using common::GetLE;
using common::PutLE;
using sectiondata::MaterialRecord;
using sectiondata::SectionRecord;
using sectiondata::WeldParamRecord;

// On-disk size of a record of four doubles (LinearRange, PointLoad, SupportRecord): one value each
// at offsets 0, 8, 16 and 24.
constexpr std::int64_t kRecord32 = 32;
// The writer copies the record's four "open" bytes in at this offset before WriteTo fills the
// record, and the reader copies them back out of the same place.
constexpr std::size_t kMaterialOpenOffset = 12;  // bytes 12..15 of a material record
// Seven "open" bytes of the shown section record are kept at this offset, copied in before WriteTo
// on save and copied out on load.
constexpr std::size_t kShownSectionOpenOffset = 81;
// Seven "open" bytes of the weld parameter record start here, handled the same way as the shown
// section's.
constexpr std::size_t kWeldParamOpenOffset = 1;
// Highest material index. The first "SELECTPROF" value is the stored record count minus one, and
// it may not exceed this.
constexpr int kMaxMaterialIndex = kMaterialTableSize - 1;

// --- Fixed records as file bytes ------------------------------------------------------

void Put(std::uint8_t* out, const LinearRange& r) {
    // Field order here must match Get and kRecord32: Start, Length, Value1, Value2 as doubles.
    PutLE(out, 0, r.Start);
    PutLE(out, 8, r.Length);
    PutLE(out, 16, r.Value1);
    PutLE(out, 24, r.Value2);
}
void Put(std::uint8_t* out, const PointLoad& r) {
    PutLE(out, 0, r.X);
    PutLE(out, 8, r.N);
    PutLE(out, 16, r.Q);
    PutLE(out, 24, r.My);
}
void Put(std::uint8_t* out, const SupportRecord& r) {
    PutLE(out, 0, r.X);
    PutLE(out, 8, r.TX);
    PutLE(out, 16, r.TZ);
    PutLE(out, 24, r.RY);
}
void Put(std::uint8_t* out, const OffsetRow& row) {
    // Each column is an int32 at a 4-byte step, so a row takes 4 * kOffsetColumns bytes, as
    // kDiskSize states.
    for (std::size_t c = 0; c < row.size(); ++c) PutLE(out, 4 * c, row[c]);
}
template <typename T>
requires std::is_arithmetic_v<T>
void Put(std::uint8_t* out, T value) {
    // An arithmetic value takes exactly sizeof(T) bytes, for example 4 for an int32 or 8 for a
    // double.
    PutLE(out, 0, value);
}

void Get(const std::uint8_t* in, LinearRange& r) {
    // Reads the fields in the same order and at the same offsets as the matching Put.
    r = {GetLE<double>(in, 0), GetLE<double>(in, 8), GetLE<double>(in, 16), GetLE<double>(in, 24)};
}
void Get(const std::uint8_t* in, PointLoad& r) {
    r = {GetLE<double>(in, 0), GetLE<double>(in, 8), GetLE<double>(in, 16), GetLE<double>(in, 24)};
}
void Get(const std::uint8_t* in, SupportRecord& r) {
    r = {GetLE<double>(in, 0), GetLE<double>(in, 8), GetLE<double>(in, 16), GetLE<double>(in, 24)};
}
void Get(const std::uint8_t* in, OffsetRow& row) {
    for (std::size_t c = 0; c < row.size(); ++c) row[c] = GetLE<std::int32_t>(in, 4 * c);
}
template <typename T>
requires std::is_arithmetic_v<T>
void Get(const std::uint8_t* in, T& value) {
    value = GetLE<T>(in, 0);
}

// Per-type record size used by both Entries methods, so writing and reading step through a piece
// identically. ModelArrayBytes adds up the same sizes, for example 4 + 8 per load for a beam's
// place code and distance.
template <typename T>
constexpr std::int64_t kDiskSize = std::is_arithmetic_v<T>        ? static_cast<std::int64_t>(sizeof(T))
                                   : std::is_same_v<T, OffsetRow> ? 4 * kOffsetColumns
                                                                  : kRecord32;

// --- Pieces of a stream -------------------------------------------------------------------

// A buffer that only grows: the block of half a megabyte is not allocated
// and cleared anew for every stream.
class Scratch {
  public:
    // The buffer is replaced only when a larger size is asked for. Old contents are not kept, new
    // bytes are left uninitialised, and an earlier pointer becomes invalid after a larger request.
    std::uint8_t* Get(std::size_t n) {
        if (n > capacity_) {
            bytes_ = std::make_unique_for_overwrite<std::uint8_t[]>(n);
            capacity_ = n;
        }
        return bytes_.get();
    }

  private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    std::size_t capacity_ = 0;
};

// Every PieceReader shares this one buffer, so a pointer returned by Bytes is valid only until the
// next Bytes call of any reader. Writers use a separate buffer.
Scratch& ReadScratch() {
    static Scratch scratch;
    return scratch;
}
Scratch& WriteScratch() {
    static Scratch scratch;
    return scratch;
}

// Writes the pieces of one stream in order; the first short write ends it.
class PieceWriter {
  public:
    explicit PieceWriter(Stream stream) : stream_(stream) {}
    bool ok() const { return ok_; }

    // Once one write comes up short, later pieces are skipped, so callers check ok() once after
    // the last piece.
    void Bytes(const std::uint8_t* data, std::int64_t size, std::int64_t count) {
        if (ok_ && StreamWrite(data, size, count, stream_) != count) ok_ = false;
    }
    // The first n entries of a slot, as records of their file size.
    template <typename T>
    void Entries(const ArraySlot<T>& slot, std::int64_t n) {
        if (!ok_) return;
        // A count below zero or beyond the slot's size fails the writer instead of reading past
        // the slot.
        if (n < 0 || static_cast<std::uint64_t>(n) > slot.size()) {
            ok_ = false;  // the window's arrays do not hold what the header announces
            return;
        }
        constexpr std::int64_t size = kDiskSize<T>;
        // The buffer is zeroed first, so any byte of a record that Put leaves unwritten goes to
        // the file as 0.
        buffer_.assign(static_cast<std::size_t>(n * size), 0);
        for (std::int64_t i = 0; i < n; ++i)
            Put(buffer_.data() + i * size, slot.Get(static_cast<std::size_t>(i)));
        Bytes(buffer_.data(), size, n);
    }

  private:
    Stream stream_;
    bool ok_ = true;
    std::vector<std::uint8_t> buffer_;
};

// Reads the pieces of one stream in order; the first short read ends it.
class PieceReader {
  public:
    explicit PieceReader(Stream stream) : stream_(stream) {}
    bool ok() const { return ok_; }

    // The bytes of the next piece; valid until the next call.
    const std::uint8_t* Bytes(std::int64_t size, std::int64_t count) {
        // After a failed read, every later piece returns null without touching the stream.
        if (!ok_) return nullptr;
        // The request is sized as size * count, for example 32 bytes times the capacity for the q
        // loads.
        std::uint8_t* buffer = ReadScratch().Get(static_cast<std::size_t>(size * count));
        if (StreamRead(buffer, size, count, stream_) != count) {
            ok_ = false;
            return nullptr;
        }
        return buffer;
    }
    template <typename T, std::size_t N>
    void Entries(std::array<T, N>& out, std::int64_t n) {
        Entries(out.data(), n);
    }
    template <typename T>
    void Entries(std::vector<T>& out, std::int64_t n) {
        // The vector is resized to n before filling, so out[i] is valid for every record read.
        out.assign(static_cast<std::size_t>(n), T{});
        Entries(out.data(), n);
    }

  private:
    template <typename T>
    void Entries(T* out, std::int64_t n) {
        constexpr std::int64_t size = kDiskSize<T>;
        // A count of 0 reads nothing and leaves `out` as it was. A short read also leaves it
        // unchanged and marks the reader failed.
        const std::uint8_t* in = n > 0 ? Bytes(size, n) : nullptr;
        if (in == nullptr) return;
        for (std::int64_t i = 0; i < n; ++i) Get(in + i * size, out[i]);
    }

    Stream stream_;
    bool ok_ = true;
};

// --- Checks of what a file holds ------------------------------------------------------------

bool Finite(double v) {
    // In these checks, "finite" means whatever StoredNumberIsSound accepts.
    return StoredNumberIsSound(v);
}
template <std::size_t N>
bool AllFinite(const std::array<double, N>& values, std::size_t n = N) {
    // Only the first min(n, N) values are checked. For example, with 3 elements only L[0], L[1]
    // and L[2] are judged, and the unused tail may hold anything.
    return std::all_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(n, N)), Finite);
}
bool Finite(const LinearRange& r) {
    return Finite(r.Start) && Finite(r.Length) && Finite(r.Value1) && Finite(r.Value2);
}
bool Finite(const PointLoad& r) {
    return Finite(r.X) && Finite(r.N) && Finite(r.Q) && Finite(r.My);
}
bool Finite(const SupportRecord& r) {
    return Finite(r.X) && Finite(r.TX) && Finite(r.TZ) && Finite(r.RY);
}
template <typename Range>
bool AllRecordsFinite(const Range& records) {
    return std::all_of(records.begin(), records.end(), [](const auto& r) { return Finite(r); });
}

// A text field of `size` bytes ends within it.
bool Terminated(const std::uint8_t* field, std::size_t size) {
    // The field must hold a zero byte within its `size` bytes. A 10-byte name with no zero is
    // refused.
    return std::memchr(field, 0, size) != nullptr;
}

bool Finite(const MaterialRecord& m) {
    return Finite(m.E) && Finite(m.G) && Finite(m.nu) && Finite(m.Ry) && Finite(m.Run) && Finite(m.gamma_m) &&
           Finite(m.density);
}
bool Finite(const WeldParamRecord& w) {
    return Finite(w.Rwf) && Finite(w.Rwz) && Finite(w.Rwy) && Finite(w.Rws) && Finite(w.beta_f) &&
           Finite(w.beta_z) && Finite(w.gamma_wf) && Finite(w.gamma_wz);
}
bool Finite(const SectionRecord& s) {
    return Finite(s.tw) && Finite(s.hw) && Finite(s.b1) && Finite(s.t1) && Finite(s.b2) && Finite(s.t2) &&
           Finite(s.extra1) && Finite(s.extra2) && Finite(s.extra3) && Finite(s.extra4);
}
bool Finite(const WeldedSectionSettings& w) {
    const double values[] = {w.gamma_c,
                             w.lambda0,
                             w.EdgeStep,
                             w.delta_lambda,
                             w.delta_w,
                             w.delta_f,
                             w.RoundHeight,
                             w.PlateList,
                             w.RoundWidth,
                             w.MinFlangeThickness,
                             w.MaxFlangeThickness,
                             w.MinWebThickness,
                             w.MaxWebThickness,
                             w.MinFlangeWidth,
                             w.MaxFlangeWidth,
                             w.MinWebHeight,
                             w.MaxWebHeight};
    return std::all_of(std::begin(values), std::end(values), [](double v) { return Finite(v); });
}

// The block as read: counts within the tables, codes within their lists,
// texts terminated, and every number that the program reads finite.
bool BlockIsSound(const SelectProfData& d, const std::uint8_t* raw) {
    using B = SelectProfData;
    if (d.ElementCount < 0 || d.ElementCount > kMaxElements) return false;
    for (std::int32_t n : d.RsuCount)
        if (n < 0 || n > kMaxRsuRows) return false;
    // The source of the design forces must be one of the codes from kRsuTyped to kRsuRackModel.
    if (d.RsuSource < kRsuTyped || d.RsuSource > kRsuRackModel) return false;
    if (!Terminated(raw + B::kOffGrade, d.Grade.size()) ||
        !Terminated(raw + B::kOffPlateGrade, d.PlateGrade.size()) ||
        !Terminated(raw + B::kOffProfileMaterial, 10) || !Terminated(raw + B::kOffPlateMaterial, 10))
        return false;

    const auto elements = static_cast<std::size_t>(d.ElementCount);
    // Only the entries of the ElementCount elements in use are judged for each per-element length
    // and factor array.
    for (const auto* values : {&d.L, &d.lef_XZ, &d.lef_XY, &d.mu_XZ, &d.mu_XY, &d.l_c})
        if (!AllFinite(*values, elements)) return false;
    for (std::size_t e = 0; e < elements; ++e) {
        const auto rows = static_cast<std::size_t>(d.RsuCount[e]);
        // Only the RsuCount rows of each element are judged, together with their qz and x values.
        for (std::size_t r = 0; r < rows; ++r)
            if (!AllFinite(d.Rsu[e][r]) || !Finite(d.qz[e][r]) || !Finite(d.ModelRsuX[e][r])) return false;
    }
    // The self-weight rows are shared by all elements by row index, so every row is checked
    // whatever the counts.
    for (const auto& row : d.ModelSelfWeightRsu)
        if (!AllFinite(row)) return false;
    const double settings[] = {d.gamma_c,
                               d.Strela,
                               d.DeltaLimitN,
                               d.EdgeStep,
                               d.PerforK,
                               d.PerforAlfa,
                               d.ModelI0,
                               d.ModelUnitMass,
                               d.ModelRestraintStep1,
                               d.ModelRestraintStep2,
                               d.ModelDeflection,
                               d.CorrectedDeflection,
                               d.ModelSelfWeightDeflection,
                               d.ModelMaxSpan,
                               d.PlateThickness,
                               d.PlateWidth,
                               d.kf,
                               d.Rwf,
                               d.ModelMaxima[0],
                               d.ModelMaxima[1],
                               d.ModelMaxima[2],
                               d.Krn,
                               d.FlexCompA,
                               d.FlexCompB,
                               d.FlexTens,
                               d.LimitWidth,
                               d.LimitHeight,
                               d.Ry,
                               d.Ru,
                               d.RangeFrom,
                               d.RangeTo,
                               d.gamma_m,
                               d.gamma_n};
    return std::all_of(std::begin(settings), std::end(settings), [](double v) { return Finite(v); }) &&
           Finite(d.ProfileMaterial) && Finite(d.PlateMaterial);
}

// Only the shown-section kinds 0 to 4 and 7 are accepted. Any other value makes the stream
// unsound.
bool ShownKindKnown(std::int32_t kind) {
    return kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 7;
}

// The values of "SELECTPROF": they decide which records follow.
bool SelectProfValuesAreSound(const StreamValues& v) {
    // v[0] is the last material index, v[1] the current one (no higher than v[0]), v[2] the
    // section kind, v[3] the shown kind and v[4] a 0/1 flag for the weld parameters. For example,
    // {3, 2, …} announces 4 material records with the third one current.
    return v[0] >= 0 && v[0] <= kMaxMaterialIndex && v[1] >= 0 && v[1] <= v[0] && v[2] >= 0 &&
           v[2] <= kSectionComposed && ShownKindKnown(v[3]) && (v[4] == 0 || v[4] == 1);
}

// A save refused before any byte is written: the log line, and the cause
// for the caller's message.
void RefuseSave(const std::string& why, std::string* refusal) {
    // The cause is logged in every case, and it is also handed to the caller only when `refusal`
    // is non-null.
    common::LogInfo(why + ": проект не записан");
    if (refusal != nullptr) *refusal = why;
}
void RefuseUnsoundProject(std::string* refusal) {
    RefuseSave(
        "В проекте есть значения, которые файл проекта не принимает (не конечные числа или коды вне "
        "допустимых)",
        refusal);
}

// The arrays of a model read from a file: codes within their lists, the
// offsets rows non-decreasing within the store, numbers finite.
bool ModelArraysAreSound(const LoadModelArrays& m, int q, std::int64_t combinations, bool beam) {
    // The beam and the rack share these record arrays. What follows depends on the kind: place
    // codes and distances for a beam, eccentricities for a rack.
    for (const auto* records : {&m.Regions, &m.QLoads, &m.NLoads})
        if (!AllRecordsFinite(*records)) return false;
    if (!AllRecordsFinite(m.PointLoads) || !AllRecordsFinite(m.Supports)) return false;
    if (beam) {
        // Place codes run from -1 (no place written) to 9.
        for (std::int32_t code : m.PlaceCodes)
            if (code < -1 || code > 9) return false;
        if (!AllFinite(m.Distances)) return false;
    } else if (!AllFinite(m.PointEccentricities) || !AllFinite(m.NEccentricities)) {
        return false;
    }
    const auto cases = static_cast<std::size_t>(q);
    // Each case's kind must be 0, 1 or 2, and its self-weight flag no more than 1.
    for (std::size_t k = 0; k < cases; ++k)
        if (m.CaseKinds[k] < 0 || m.CaseKinds[k] > 2 || m.SelfWeight[k] > 1) return false;
    if (!AllFinite(m.GammaF, cases) || !AllFinite(m.Reduction, cases)) return false;
    // Within each column the offsets may not fall from one case to the next and may not pass the
    // capacity, starting from 0. For example, 0, 5, 5, 12 passes, while 5 followed by 3 fails.
    for (std::size_t c = 0; c < static_cast<std::size_t>(kOffsetColumns); ++c) {
        std::int32_t previous = 0;
        for (std::size_t k = 0; k < cases; ++k) {
            const std::int32_t v = m.OffsetRows[k][c];
            if (v < previous || v > kModelCapacity) return false;
            previous = v;
        }
    }
    // With no combinations, the matrix may have any size, so the 1 x 1 matrix a reset leaves
    // passes. Otherwise it must hold exactly r * q values.
    return (combinations == 0 || static_cast<std::int64_t>(m.Combinations.size()) == combinations) &&
           std::all_of(m.Combinations.begin(), m.Combinations.end(), [](double v) { return Finite(v); });
}

// --- Model streams ----------------------------------------------------------------------------

struct ModelCounts {
    std::int32_t q = 0, p = 0, r = 0, s = 0;
};

// Bytes of the arrays of a model with the given counts, after its header.
std::int64_t ModelArrayBytes(const ModelCounts& n, bool withArrays3And4, bool beam) {
    // A model with no cases is its header alone. Otherwise the sum follows the piece order of
    // WriteModel and ReadModelArrays: four capacity-sized 32-byte arrays, the optional third and
    // fourth arrays, the supports, then per case 4 + 1 + 8 + 8 bytes plus an offsets row, then r *
    // q doubles. For example, r = 3 and q = 2 add 48 bytes.
    if (n.q == 0) return 0;
    const std::int64_t p = n.p, q = n.q;
    std::int64_t bytes = 4 * p * kRecord32;  // regions, q loads, n loads, point loads
    // A beam stores an int32 place code and a double distance per load, a rack two double
    // eccentricities.
    if (withArrays3And4) bytes += beam ? p * (4 + 8) : p * (8 + 8);
    bytes += static_cast<std::int64_t>(n.s) * kRecord32;
    bytes += q * (4 + 1 + 8 + 8 + 4 * kOffsetColumns);
    if (n.r > 0) bytes += static_cast<std::int64_t>(n.r) * q * 8;
    return bytes;
}

// Counts of the header against the stream's values and the capacities.
bool CountsAreSound(const ModelCounts& n, const StreamValues& v) {
    // The header's counts must equal the values the stream was opened with. The capacity must be
    // exactly kModelCapacity, so load arrays are always stored at full capacity.
    return v[0] == n.q && v[1] == n.p && v[2] == n.r && n.q >= 0 && n.q <= kModelMaxCases && n.s >= 0 &&
           n.s <= kModelMaxSupports && n.p == kModelCapacity && n.r >= 0;
}

// The reader's checks on what a writer is about to store: the arrays are
// copied as the stream will hold them (the supports and the combinations
// cut to their counts) and judged as the reader judges them. False when
// they are unsound; a value outside the window's range is named in `field`.
template <typename Header>
bool ModelToWriteIsSound(const StreamValues& values, const Header& h, const ModelArrayRefs& a,
                         std::optional<std::string>& field) {
    constexpr bool beam = std::is_same_v<Header, BeamModelHeader>;
    const ModelCounts n{h.CaseCount, h.Capacity, h.CombinationCount, h.SupportCount};
    // A model with no cases writes only its header, so no arrays need judging.
    if (!CountsAreSound(n, values)) return false;
    if (n.q == 0) return true;
    // The copy is made on the heap and cut to the lengths the stream will hold. A source shorter
    // than its announced supports or coefficients is refused instead of padded.
    auto arrays = std::make_unique<LoadModelArrays>();
    CopyModelArrays(a, arrays->Refs());
    if (arrays->Supports.size() < static_cast<std::size_t>(n.s)) return false;
    arrays->Supports.resize(static_cast<std::size_t>(n.s));
    const std::int64_t coefficients = n.r > 0 ? static_cast<std::int64_t>(n.r) * n.q : 0;
    if (static_cast<std::int64_t>(arrays->Combinations.size()) < coefficients) return false;
    arrays->Combinations.resize(static_cast<std::size_t>(coefficients));
    if (!ModelArraysAreSound(*arrays, n.q, coefficients, beam)) return false;
    // A field out of the window's range is reported but does not make the arrays unsound.
    // ModelCanBeWritten turns it into a named refusal.
    field = OutOfRangeField(h, *arrays);
    return true;
}

// What a model writer refuses before any byte is written: a header or
// arrays the reader would refuse, with the cause for the caller's message.
template <typename Header>
bool ModelCanBeWritten(const StreamValues& values, const Header& h, const ModelArrayRefs& a,
                       std::string* refusal) {
    // In the reader's order: the header, its ranges, then the arrays.
    if (!ModelHeaderIsSound(h)) {
        RefuseUnsoundProject(refusal);
        return false;
    }
    std::optional<std::string> field = OutOfRangeField(h);
    if (!field && !ModelToWriteIsSound(values, h, a, field)) {
        RefuseUnsoundProject(refusal);
        return false;
    }
    if (field) {
        RefuseSave(*field, refusal);
        return false;
    }
    return true;
}

bool WriteModel(ArchiveHandle archive, const char* name, const StreamValues& values,
                const std::uint8_t* header, std::int64_t headerSize, const ModelCounts& n,
                const ModelArrayRefs& a, bool beam) {
    int status = 0;
    // The stream is opened with the same values the checks were run against, so the reader's
    // CountsAreSound sees them unchanged.
    Stream stream = StreamOpenWrite(archive, name, 0, values, status);
    if (stream == nullptr) {
        ShowArchiveError(status);
        return false;
    }
    PieceWriter w(stream);
    // The header goes first, followed by the arrays in exactly the order ReadModelArrays reads
    // them and ModelArrayBytes counts them.
    w.Bytes(header, headerSize, 1);
    if (n.q > 0) {
        if (n.q > kModelMaxCases || n.s < 0 || n.r < 0) return false;
        w.Entries(a.Regions, n.p);
        w.Entries(a.QLoads, n.p);
        if (beam) {
            w.Entries(a.PlaceCodes, n.p);
            w.Entries(a.Distances, n.p);
        } else {
            w.Entries(a.PointEccentricities, n.p);
            w.Entries(a.NEccentricities, n.p);
        }
        w.Entries(a.NLoads, n.p);
        w.Entries(a.PointLoads, n.p);
        // Supports and combinations are written cut to their counts through View, s records and r
        // * q values.
        if (n.s > 0) w.Entries(a.Supports.View(), n.s);
        w.Entries(a.CaseKinds, n.q);
        w.Entries(a.SelfWeight, n.q);
        w.Entries(a.GammaF, n.q);
        w.Entries(a.Reduction, n.q);
        w.Entries(a.OffsetRows, n.q);
        if (n.r > 0) w.Entries(a.Combinations.View(), static_cast<std::int64_t>(n.r) * n.q);
    }
    // The stream is closed only after every piece has been fully written.
    if (!w.ok()) return false;
    StreamClose(stream);
    return true;
}

// Opens a model stream. A missing stream (or one whose writing was never
// finished) leaves the model as it was: `present` is false then. A stream
// whose data lies outside the file fails.
Stream OpenModel(ArchiveHandle archive, const char* name, StreamValues& values, bool& present, bool& failed) {
    int status = 0;
    Stream stream = StreamOpenRead(archive, name, 0, values, status);
    present = stream != nullptr;
    // A stream that cannot be opened counts as missing unless the archive reports damage. Only
    // damage makes the read fail.
    failed = status == kArchiveDamaged;
    return stream;
}

bool ReadModelArrays(PieceReader& in, const ModelCounts& n, bool withArrays3And4, bool beam,
                     LoadModelArrays& m) {
    // A model with no cases carries no arrays after its header.
    if (n.q == 0) return in.ok();
    in.Entries(m.Regions, n.p);
    in.Entries(m.QLoads, n.p);
    if (withArrays3And4) {
        if (beam) {
            in.Entries(m.PlaceCodes, n.p);
            in.Entries(m.Distances, n.p);
        } else {
            in.Entries(m.PointEccentricities, n.p);
            in.Entries(m.NEccentricities, n.p);
        }
    }
    in.Entries(m.NLoads, n.p);
    in.Entries(m.PointLoads, n.p);
    if (n.s > 0) in.Entries(m.Supports, n.s);
    in.Entries(m.CaseKinds, n.q);
    in.Entries(m.SelfWeight, n.q);
    in.Entries(m.GammaF, n.q);
    in.Entries(m.Reduction, n.q);
    in.Entries(m.OffsetRows, n.q);
    // The combination matrix is replaced only when the model has
    // combinations; otherwise it stays as a reset leaves it (1 x 1).
    const std::int64_t coefficients = n.r > 0 ? static_cast<std::int64_t>(n.r) * n.q : 0;
    // Without combinations the matrix is not read, leaving the one the arrays were created with.
    if (coefficients > 0) in.Entries(m.Combinations, coefficients);
    // The arrays are judged only after all pieces are read, since the counts of one piece bound
    // the checks of another.
    return in.ok() && ModelArraysAreSound(m, n.q, coefficients, beam);
}

// Reads a model stream into `header` and `model`. A missing stream (or one
// whose writing never ended) leaves the model as it was, without supports.
// A header whose values the window would not take refuses the file with
// the field named in `refusal`.
template <typename Header>
bool ReadModel(ArchiveHandle archive, const char* name, Header& header, LoadModelArrays& model, bool& read,
               std::string& refusal) {
    constexpr bool beam = std::is_same_v<Header, BeamModelHeader>;
    StreamValues v{};
    bool present = false, failed = false;
    Stream stream = OpenModel(archive, name, v, present, failed);
    // A missing model stream is no error: the model keeps its arrays and its support count becomes
    // 0.
    if (!present) {
        header.SupportCount = 0;
        return !failed;
    }
    // Enough bytes for a header must remain before it is read and decoded.
    if (StreamRemaining(stream) < static_cast<std::int64_t>(Header::kSize)) return false;
    PieceReader in(stream);
    const std::uint8_t* bytes = in.Bytes(Header::kSize, 1);
    if (bytes == nullptr) return false;
    const Header h = Header::FromBytes(bytes);
    const ModelCounts n{h.CaseCount, h.Capacity, h.CombinationCount, h.SupportCount};
    // Beam files of another format version carry no place codes and distances.
    const bool withArrays3And4 = !beam || v[3] == 1;
    // The exact remaining size must match the counts, so a stream with bytes missing or left over
    // fails before any array is read.
    if (!CountsAreSound(n, v) || !ModelHeaderIsSound(h) ||
        StreamRemaining(stream) != ModelArrayBytes(n, withArrays3And4, beam))
        return false;
    if (std::optional<std::string> field = OutOfRangeField(h)) {
        refusal = *field;
        return false;
    }
    // Everything is read into a local copy and moved into the image only after every check passes,
    // so a failed read leaves the image's model as it was.
    LoadModelArrays arrays;
    if (!ReadModelArrays(in, n, withArrays3And4, beam, arrays)) return false;
    if (n.q > 0) {
        // Range checks on the arrays apply only when the model has cases, since otherwise no
        // arrays were read.
        if (std::optional<std::string> field = OutOfRangeField(h, arrays)) {
            refusal = *field;
            return false;
        }
    }
    StreamClose(stream);
    header = h;
    model = std::move(arrays);
    read = true;
    return true;
}

}  // namespace

// --- The image ------------------------------------------------------------------------------

ProjectImage::ProjectImage() : data(std::make_unique<SelectProfData>()) {
    // Both models start from their reset state, which is also what a missing model stream leaves
    // them in.
    ResetModel(beamHeader, beam);
    ResetModel(rackHeader, rack);
}

// The large block is kept: it is destroyed and rebuilt in place to its default values. The image
// is then replaced by a fresh one that owns the same block, so every other member returns to its
// default without reallocating the block.
void ProjectImage::Reset() {
    std::unique_ptr<SelectProfData> block = std::move(data);
    std::destroy_at(block.get());
    std::construct_at(block.get());
    *this = ProjectImage(std::move(block));
}

ProjectImage::ProjectImage(std::unique_ptr<SelectProfData> block) : data(std::move(block)) {
    ResetModel(beamHeader, beam);
    ResetModel(rackHeader, rack);
}

// Gathers the image's parts into one ProjectSource for WriteProjectStreams, with the models given
// through their Refs().
ProjectSource ProjectImage::Source() {
    return ProjectSource{
        *data,     materials,     weldSettings, shownSection, shownSectionKind, shownSectionOpen,
        weldParam, weldParamOpen, beamHeader,   beam.Refs(),  rackHeader,       rack.Refs()};
}

// The current index is clamped to 1..kMaxMaterialIndex and then counts itself, so at least two
// records are stored. For example, current 0 gives 2 records and current 5 gives 6.
int StoredMaterialCount(const MaterialTable& materials) {
    return std::clamp(materials.current, 1, kMaxMaterialIndex) + 1;
}

// --- Writers ----------------------------------------------------------------------------------

bool WriteSelectProf(ArchiveHandle archive, const ProjectSource& src, std::string* refusal) {
    const SelectProfData& d = src.data;
    const int records = StoredMaterialCount(src.materials);
    StreamValues values{};
    values[0] = records - 1;
    values[1] = src.materials.current;
    values[2] = d.SectionKind;
    values[3] = src.shownSectionKind;
    values[4] = d.WeldParamsSet;
    // The block is written into the shared write buffer so that its raw bytes can be judged by
    // BlockIsSound exactly as the reader will see them.
    std::uint8_t* block = WriteScratch().Get(SelectProfData::kSize);
    d.WriteTo(block);
    std::vector<std::uint8_t> materials(static_cast<std::size_t>(records) * MaterialRecord::kSize, 0);
    bool materialsSound = true;
    for (int i = 0; i < records; ++i) {
        std::uint8_t* out = materials.data() + static_cast<std::size_t>(i) * MaterialRecord::kSize;
        const auto e = static_cast<std::size_t>(i);
        // The open bytes go in first and WriteTo fills the record afterwards.
        std::memcpy(out + kMaterialOpenOffset, src.materials.open[e].data(), 4);
        src.materials.records[e].WriteTo(out);
        // Each record must have its 10-byte name terminated and all its numbers finite, or the
        // whole save is refused.
        materialsSound = materialsSound && Terminated(out, 10) && Finite(src.materials.records[e]);
    }
    // What the reader would refuse is not written: the save fails instead.
    if (!SelectProfValuesAreSound(values) || !BlockIsSound(d, block) || !materialsSound ||
        (values[2] == kSectionWeldedI && !Finite(src.weldSettings)) ||
        (values[3] > 0 && !Finite(src.shownSection)) || (values[4] == 1 && !Finite(src.weldParam))) {
        RefuseUnsoundProject(refusal);
        return false;
    }
    // A count beyond its table is named first. Only then is a value outside the window's range
    // named.
    std::optional<std::string> field = DamagedCountField(d);
    if (!field) field = OutOfRangeField(d);
    if (field) {
        RefuseSave(*field, refusal);
        return false;
    }

    int status = 0;
    Stream stream = StreamOpenWrite(archive, kStreamSelectProf, 0, values, status);
    if (stream == nullptr) {
        ShowArchiveError(status);
        return false;
    }
    PieceWriter w(stream);
    // Piece order is the block, the material records, then each optional record the values
    // announce. ReadSelectProf expects the same order and sizes.
    w.Bytes(block, static_cast<std::int64_t>(SelectProfData::kSize), 1);
    w.Bytes(materials.data(), MaterialRecord::kSize, records);

    if (values[2] == kSectionWeldedI) {
        const WeldedSectionSettings::Bytes settings = src.weldSettings.ToBytes();
        w.Bytes(settings.data(), WeldedSectionSettings::kSize, 1);
    }
    if (values[3] > 0) {
        // The record starts zeroed, so any byte that neither the open bytes nor WriteTo fill is
        // stored as 0.
        SectionRecord::Bytes shown{};
        std::memcpy(shown.data() + kShownSectionOpenOffset, src.shownSectionOpen.data(), 7);
        src.shownSection.WriteTo(shown.data());
        w.Bytes(shown.data(), SectionRecord::kSize, 1);
    }
    if (values[4] == 1) {
        WeldParamRecord::Bytes weld{};
        std::memcpy(weld.data() + kWeldParamOpenOffset, src.weldParamOpen.data(), 7);
        src.weldParam.WriteTo(weld.data());
        w.Bytes(weld.data(), WeldParamRecord::kSize, 1);
    }
    if (!w.ok()) return false;
    StreamClose(stream);
    return true;
}

bool WriteDataBeam(ArchiveHandle archive, const BeamModelHeader& h, const ModelArrayRefs& arrays,
                   std::string* refusal) {
    StreamValues values{};
    values[0] = h.CaseCount;
    values[1] = h.Capacity;
    values[2] = h.CombinationCount;
    // Version 1 tells the reader that this beam stream carries place codes and distances. A rack
    // stream leaves this value 0, and its reader does not consult it.
    values[3] = 1;  // format version
    if (!ModelCanBeWritten(values, h, arrays, refusal)) return false;
    const BeamModelHeader::Bytes header = h.ToBytes();
    return WriteModel(archive, kStreamDataBeam, values, header.data(), BeamModelHeader::kSize,
                      {h.CaseCount, h.Capacity, h.CombinationCount, h.SupportCount}, arrays, true);
}

bool WriteDataRack(ArchiveHandle archive, const RackModelHeader& h, const ModelArrayRefs& arrays,
                   std::string* refusal) {
    StreamValues values{};
    values[0] = h.CaseCount;
    values[1] = h.Capacity;
    values[2] = h.CombinationCount;
    if (!ModelCanBeWritten(values, h, arrays, refusal)) return false;
    const RackModelHeader::Bytes header = h.ToBytes();
    return WriteModel(archive, kStreamDataRack, values, header.data(), RackModelHeader::kSize,
                      {h.CaseCount, h.Capacity, h.CombinationCount, h.SupportCount}, arrays, false);
}

// The "SELECTPROF" stream is written first, then only one model stream: the rack's when the forces
// come from the rack model, the beam's otherwise. ReadProjectStreams makes the same choice.
bool WriteProjectStreams(ArchiveHandle archive, const ProjectSource& source, std::string* refusal) {
    if (!WriteSelectProf(archive, source, refusal)) {
        common::LogInfo("Ошибка при записи проекта в архив ");
        return false;
    }
    if (source.data.RsuSource == kRsuRackModel) {
        if (!WriteDataRack(archive, source.rackHeader, source.rackArrays, refusal)) {
            common::LogInfo("Ошибка при записи данных о стойке в архив ");
            return false;
        }
    } else if (!WriteDataBeam(archive, source.beamHeader, source.beamArrays, refusal)) {
        common::LogInfo("Ошибка при записи данных о балке в архив ");
        return false;
    }
    return true;
}

// --- Readers ----------------------------------------------------------------------------------

bool ReadSelectProf(ArchiveHandle archive, ProjectImage& image) {
    StreamValues v{};
    int status = 0;
    Stream stream = StreamOpenRead(archive, kStreamSelectProf, 0, v, status);
    if (stream == nullptr) return false;
    // The values decide which records follow; each is checked before its
    // size is trusted.
    if (!SelectProfValuesAreSound(v)) return false;
    // For example, v = {3, …, kSectionWeldedI, 0, 1} expects the block, 4 material records, the
    // welded settings and the weld parameters, but no shown section.
    const int records = v[0] + 1;
    const std::int64_t expected = static_cast<std::int64_t>(SelectProfData::kSize) +
                                  records * static_cast<std::int64_t>(MaterialRecord::kSize) +
                                  (v[2] == kSectionWeldedI ? WeldedSectionSettings::kSize : 0) +
                                  (v[3] > 0 ? SectionRecord::kSize : 0) +
                                  (v[4] == 1 ? WeldParamRecord::kSize : 0);
    if (StreamRemaining(stream) != expected) return false;

    PieceReader in(stream);
    const std::uint8_t* block = in.Bytes(static_cast<std::int64_t>(SelectProfData::kSize), 1);
    if (block == nullptr) return false;
    // The block is read into image.data before it is judged, so after a false return the image
    // holds what was read so far.
    image.data->ReadFrom(block);
    // A count beyond its table is damage, named with its field.
    if (std::optional<std::string> field = DamagedCountField(*image.data)) {
        image.refusal = *field;
        return false;
    }
    // The block's own section kind and weld flag must agree with the stream values that decided
    // which records follow.
    if (!BlockIsSound(*image.data, block) || image.data->SectionKind != v[2] ||
        image.data->WeldParamsSet != v[4])
        return false;
    // A value the window would not take reaches no check through a file.
    if (std::optional<std::string> field = OutOfRangeField(*image.data)) {
        image.refusal = *field;
        return false;
    }

    const std::uint8_t* materials = in.Bytes(MaterialRecord::kSize, records);
    if (materials == nullptr) return false;
    for (int i = 0; i < records; ++i) {
        const std::uint8_t* m = materials + static_cast<std::size_t>(i) * MaterialRecord::kSize;
        const auto e = static_cast<std::size_t>(i);
        // Each 10-byte name must be terminated before the record is decoded.
        if (!Terminated(m, 10)) return false;
        image.materials.records[e] = MaterialRecord::FromBytes(m);
        if (!Finite(image.materials.records[e])) return false;
        std::memcpy(image.materials.open[e].data(), m + kMaterialOpenOffset, 4);
    }
    // The current index and count are set only after every material record has passed.
    image.materials.current = v[1];
    image.materialCount = records;
    image.shownSectionKind = v[3];

    if (v[2] == kSectionWeldedI) {
        const std::uint8_t* settings = in.Bytes(WeldedSectionSettings::kSize, 1);
        if (settings == nullptr) return false;
        image.weldSettings.ReadFrom(settings);
        // The flag is set before the finite check, so it stays set if that check then fails.
        image.hasWeldSettings = true;
        if (!Finite(image.weldSettings)) return false;
    }
    if (v[3] > 0) {
        const std::uint8_t* shown = in.Bytes(SectionRecord::kSize, 1);
        if (shown == nullptr) return false;
        image.shownSection = SectionRecord::FromBytes(shown);
        std::memcpy(image.shownSectionOpen.data(), shown + kShownSectionOpenOffset, 7);
        if (!Finite(image.shownSection)) return false;
    }
    if (v[4] == 1) {
        const std::uint8_t* weld = in.Bytes(WeldParamRecord::kSize, 1);
        if (weld == nullptr) return false;
        image.weldParam = WeldParamRecord::FromBytes(weld);
        std::memcpy(image.weldParamOpen.data(), weld + kWeldParamOpenOffset, 7);
        image.hasWeldParam = true;
        if (!Finite(image.weldParam)) return false;
    }
    StreamClose(stream);
    return true;
}

bool ReadDataBeam(ArchiveHandle archive, ProjectImage& image) {
    return ReadModel(archive, kStreamDataBeam, image.beamHeader, image.beam, image.beamRead, image.refusal);
}

bool ReadDataRack(ArchiveHandle archive, ProjectImage& image) {
    return ReadModel(archive, kStreamDataRack, image.rackHeader, image.rack, image.rackRead, image.refusal);
}

bool ReadProjectStreams(ArchiveHandle archive, ProjectImage& image) {
    if (!ReadSelectProf(archive, image)) {
        common::LogInfo("Ошибка при чтении проекта из архива ");
        return false;
    }
    // The model stream to read is chosen by the RsuSource of the block just read, matching the
    // writer's choice.
    if (image.data->RsuSource == kRsuRackModel) {
        if (!ReadDataRack(archive, image)) {
            common::LogInfo("Ошибка при чтении данных о стойке из архива ");
            return false;
        }
    } else if (!ReadDataBeam(archive, image)) {
        common::LogInfo("Ошибка при чтении данных о балке из архива ");
        return false;
    }
    return true;
}

}  // namespace project
