#pragma once
// Projects for the tests of the project file, the fuzz target's seeds and
// the benchmark: a project of any section kind and source with its models,
// written to bytes by the writers and read back, and a comparison of two
// projects over everything a file carries.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "project/project_streams.h"
#include "project/stream_archive.h"

namespace project_samples {

struct SampleShape {
    int sectionKind = 0;   // SectionKind
    int source = 0;        // RsuSource
    bool optional = true;  // shown section and weld parameters stored
    int elements = 3;
    int rows = 2;                                   // design-force rows per element
    int cases = 3, supports = 2, combinations = 2;  // of the model of the source (the beam for source 0)
};

// The beam carries place codes and distances beside its q loads, the rack
// eccentricities beside its point and n loads. Every place lies on the
// member of 6 m, as the window keeps them (the readers refuse a place
// beyond it): starts from `seed` to seed + 2.97 m, the longest stretch
// 2 m; the supports 0.05 m apart. The member's region of every case is the
// member, 0 to 6 m, as the window makes it (the readers refuse a region
// that does not end at the length: it held stretches of 0.5 m before).
inline void FillModel(project::LoadModelArrays& m, bool beam, int cases, int supports, int combinations,
                      double seed) {
    for (int i = 0; i < project::kModelCapacity; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double v = seed + 0.03 * i;
        m.Regions[k] = {0, 6, 2.06e13, 2.06e13};
        m.QLoads[k] = {v, 1.0, -2.5, -3.5};
        if (beam) {
            m.PlaceCodes[k] = i % 7 - 1;
            m.Distances[k] = 10.0 * i;
        } else {
            m.PointEccentricities[k] = 0.25 * i;
            m.NEccentricities[k] = -0.5 * i;
        }
        m.NLoads[k] = {v, 2.0, 1.5, 0.5};
        m.PointLoads[k] = {v, -100, 10, 5};
    }
    m.Supports.clear();
    for (int i = 0; i < supports; ++i) m.Supports.push_back({seed + 0.05 * i, 1e30, 1e30, i % 2 ? 1e30 : 0});
    for (int k = 0; k < cases; ++k) {
        const auto c = static_cast<std::size_t>(k);
        m.CaseKinds[c] = k % 3;
        m.SelfWeight[c] = k == 1 ? 1 : 0;
        m.GammaF[c] = k == 1 ? 1.05 : 1.1 + 0.1 * (k % 3);
        m.Reduction[c] = 1.0 - 0.001 * k;
        // Case k holds region k and k % 2 loads of each kind.
        const std::int32_t start = k == 0 ? 0 : m.OffsetRows[c - 1][1];
        m.OffsetRows[c] = {k + 1, std::min(start + k % 2, 100), 0,
                           0,     std::min(start + k % 2, 100), std::min(start + k % 2, 100),
                           0};
    }
    if (combinations > 0) {
        m.Combinations.assign(static_cast<std::size_t>(combinations) * static_cast<std::size_t>(cases), 0.0);
        for (std::size_t i = 0; i < m.Combinations.size(); ++i)
            m.Combinations[i] = 0.05 * static_cast<double>(i % 21);
    }
}

// The settings a project holds whenever the window saves it, within the
// ranges it takes at entry (γ, the factor to characteristic loads, the
// slenderness limits of a new project): an image left all zero is refused.
inline void SetEntrySettings(project::SelectProfData& d) {
    d.gamma_c = 1;
    d.gamma_n = 1;
    d.Krn = 1;
    d.FlexCompA = 120;
    d.FlexCompB = 0;
    d.FlexTens = 400;
    // The choices of the window's lists: group 1, class 1, the series list
    // of ГОСТ Р 57837 on its first item.
    d.Gruppa = 1;
    d.ElementClass = 1;
    d.DvutavrBase = 11;
    d.Series = 11;
}

// A project with distinct values in every part a file carries.
inline project::ProjectImage SampleProject(const SampleShape& shape) {
    project::ProjectImage p;
    project::SelectProfData& d = *p.data;
    d.ElementCount = shape.elements;
    d.gamma_c = 0.95;
    d.gamma_n = 1.1;
    for (int e = 0; e < shape.elements; ++e) {
        const auto i = static_cast<std::size_t>(e);
        d.RsuCount[i] = shape.rows;
        d.L[i] = 6000 + e;
        d.lef_XZ[i] = 6000 + e;
        d.lef_XY[i] = 3000 + e;
        d.mu_XZ[i] = 1;
        d.mu_XY[i] = 0.5;
        d.l_c[i] = 1500;
        for (int r = 0; r < shape.rows; ++r) {
            const auto j = static_cast<std::size_t>(r);
            d.Rsu[i][j] = {-100.0 - e, 50.0 + r, 20.0, 5.0 + e, 2.0};
            d.qz[i][j] = 10.5;
            d.ModelRsuX[i][j] = 0.25 * r;
        }
    }
    d.SectionKind = shape.sectionKind;
    // The series as the window reads it for the kind: the third list item
    // of ГОСТ Р 57837 (base 11) or of its tees (base 35), the rectangular
    // tubes (9), none for the welded beam.
    d.DvutavrBase = 11;
    d.TavrBase = 35;
    d.SeriesItem = shape.sectionKind == 2 ? -1 : 2;
    d.Series = shape.sectionKind == 1 ? 9 : shape.sectionKind == 2 ? -1 : shape.sectionKind == 4 ? 37 : 13;
    d.ComposedKind = shape.sectionKind == 4 ? 1 : 0;
    d.PerforK = 1.3;
    d.PlateThickness = 12;
    d.PlateWidth = 250;
    d.kf = 6;
    d.Rwf = 215;
    d.RsuSource = shape.source;
    d.WeldParamsSet = shape.optional ? 1 : 0;
    d.Gruppa = 1;
    d.ElementClass = 1;
    d.FlexCompA = 180;
    d.FlexCompB = 60;
    d.FlexTens = 400;
    d.Krn = 0.8;
    d.PerforAlfa = 55;
    d.Open287880[1000] = 0x5a;  // an open stretch keeps what a file held
    std::memcpy(d.Grade.data(), "C345", 5);
    for (int m = 0; m < 2; ++m) {
        sectiondata::MaterialRecord& r = p.materials.records[static_cast<std::size_t>(m)];
        r.SetGradeKeyBytes(m == 0 ? "C255" : "C345");
        r.E = 206000;
        r.G = 78000;
        r.nu = 0.3;
        r.Ry = 240 + 100 * m;
        r.Run = 370 + 100 * m;
        r.gamma_m = 1.025;
        r.density = 7850;
        p.materials.open[static_cast<std::size_t>(m)] = {1, 2, 3, static_cast<std::uint8_t>(4 + m)};
    }
    p.materials.current = 1;
    p.materialCount = 2;
    p.hasWeldSettings = shape.sectionKind == 2;
    p.weldSettings.gamma_c = 0.95;
    p.weldSettings.lambda0 = 125;
    p.weldSettings.MaxWebHeight = 1500;
    p.weldSettings.OwnLimits = 1;
    p.weldSettings.Open137[3] = 9;
    if (shape.optional) {
        p.shownSectionKind = shape.sectionKind == 4 ? 7 : shape.sectionKind == 1 ? 3 : 1;
        p.shownSection.tw = 8;
        p.shownSection.hw = 500;
        p.shownSection.b1 = p.shownSection.b2 = 300;
        p.shownSection.t1 = p.shownSection.t2 = 20;
        p.shownSection.kind = 1;
        p.shownSection.filled = 1;
        p.shownSectionOpen = {7, 6, 5, 4, 3, 2, 1};
        p.hasWeldParam = true;
        p.weldParam.set = 1;
        p.weldParam.Rwf = 215;
        p.weldParam.Rwz = 166.5;
        p.weldParam.beta_f = 0.7;
        p.weldParam.beta_z = 1;
        p.weldParamOpen = {1, 1, 2, 3, 5, 8, 13};
    }
    // The beam model; the rack model when the forces come from the rack.
    if (shape.source == 2) {
        project::RackModelHeader& h = p.rackHeader;
        h.CaseCount = shape.cases;
        h.Height = 6;
        h.SupportCount = shape.supports;
        h.CombinationCount = shape.combinations;
        h.RegionCount = 2;
        h.RegionLengths[0] = h.RegionLengths[1] = 3;
        // Accepted regions carry the factors «Принять» took: each positive,
        // its lef = μ·l one the element table takes (the sample had μ_XZ 0
        // of region 2 and μ_XY 0 of region 1, which no accepted rack holds
        // and the reader now refuses).
        h.MuXZ[0] = 1;
        h.MuXZ[1] = 2;
        h.MuXY[0] = 1;
        h.MuXY[1] = 0.7;
        h.RegionsApplied = 1;
        h.Lc = 1.5;
        h.TopRestrainedXY = 1;
        h.Open2452[59] = 0x11;
        FillModel(p.rack, false, shape.cases, shape.supports, shape.combinations, 0.125);
        p.rackRead = true;
    } else {
        project::BeamModelHeader& h = p.beamHeader;
        h.CaseCount = shape.cases;
        h.Length = 6;
        h.SupportCount = shape.supports;
        h.CombinationCount = shape.combinations;
        h.BracingStepXY = 3;
        h.BracingStepUpper = 2;
        h.BracingStepLower = 1.5;
        h.Open56[0] = 0x22;
        FillModel(p.beam, true, shape.cases, shape.supports, shape.combinations, 0.25);
        p.beamRead = true;
    }
    return p;
}

// The file of a project, written through a memory archive; empty when the
// writers refuse.
inline bool WriteFileOf(project::ProjectImage& p, std::vector<std::uint8_t>& bytes) {
    const project::ArchiveHandle a = project::ArchiveCreateMemory(bytes);
    const bool ok = project::WriteProjectStreams(a, p.Source());
    if (project::ArchiveClose(a) != project::kArchiveOk || !ok) bytes.clear();
    return !bytes.empty();
}
inline std::vector<std::uint8_t> FileOf(project::ProjectImage& p) {
    std::vector<std::uint8_t> bytes;
    WriteFileOf(p, bytes);
    return bytes;
}

// Memory that takes at most `limit` bytes: writes beyond it come up short,
// as on a full disk.
class LimitedMemoryStorage : public project::ArchiveStorage {
  public:
    LimitedMemoryStorage(std::vector<std::uint8_t>& bytes, std::size_t limit)
        : bytes_(bytes), limit_(limit) {}
    std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
    std::size_t ReadAt(std::int64_t position, void* out, std::size_t count) override {
        const auto from = static_cast<std::size_t>(position);
        if (from >= bytes_.size()) return 0;
        const std::size_t n = std::min(count, bytes_.size() - from);
        std::memcpy(out, bytes_.data() + from, n);
        return n;
    }
    std::size_t WriteAt(std::int64_t position, const void* in, std::size_t count) override {
        const auto from = static_cast<std::size_t>(position);
        const std::size_t n = from >= limit_ ? 0 : std::min(count, limit_ - from);
        if (bytes_.size() < from + n) bytes_.resize(from + n);
        std::memcpy(bytes_.data() + from, in, n);
        return n;
    }
    bool Flush() override { return true; }
    bool Close() override { return true; }

  private:
    std::vector<std::uint8_t>& bytes_;
    std::size_t limit_;
};

enum class ReadOutcome { Read, ArchiveRefused, StreamsRefused };

// Reads a project file from bytes into `image`.
inline ReadOutcome ReadBytes(const std::vector<std::uint8_t>& bytes, project::ProjectImage& image) {
    const project::ArchiveHandle a = project::ArchiveOpenMemory(bytes);
    if (!a) return ReadOutcome::ArchiveRefused;
    const bool ok = project::ReadProjectStreams(a, image);
    project::ArchiveClose(a);
    return ok ? ReadOutcome::Read : ReadOutcome::StreamsRefused;
}

// The same entries in every slot, bit for bit.
inline bool SameModel(const project::LoadModelArrays& a, const project::LoadModelArrays& b) {
    auto same = [](const auto& x, const auto& y) {
        return x.size() == y.size() &&
               (x.size() == 0 || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    return same(a.Regions, b.Regions) && same(a.QLoads, b.QLoads) && same(a.PlaceCodes, b.PlaceCodes) &&
           same(a.Distances, b.Distances) && same(a.PointEccentricities, b.PointEccentricities) &&
           same(a.NEccentricities, b.NEccentricities) && same(a.NLoads, b.NLoads) &&
           same(a.PointLoads, b.PointLoads) && same(a.Supports, b.Supports) &&
           same(a.CaseKinds, b.CaseKinds) && same(a.SelfWeight, b.SelfWeight) && same(a.GammaF, b.GammaF) &&
           same(a.Reduction, b.Reduction) && same(a.OffsetRows, b.OffsetRows) &&
           same(a.Combinations, b.Combinations);
}

template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
    return a.ToBytes() == b.ToBytes();
}

// Two projects are the same when a file carries the same for both: the
// block, the stored material records and the current index, the records of
// the section kind and flags, and the model of the source.
inline bool SameProject(const project::ProjectImage& a, const project::ProjectImage& b) {
    static std::vector<std::uint8_t> blockA(project::SelectProfData::kSize),
        blockB(project::SelectProfData::kSize);
    a.data->WriteTo(blockA.data());
    b.data->WriteTo(blockB.data());
    if (blockA != blockB) return false;
    if (a.materials.current != b.materials.current) return false;
    const int stored = project::StoredMaterialCount(a.materials);
    for (int i = 0; i < stored; ++i) {
        const auto e = static_cast<std::size_t>(i);
        if (!SameBytes(a.materials.records[e], b.materials.records[e]) ||
            a.materials.open[e] != b.materials.open[e])
            return false;
    }
    if (a.data->SectionKind == project::kSectionWeldedI && !SameBytes(a.weldSettings, b.weldSettings))
        return false;
    if (a.shownSectionKind != b.shownSectionKind) return false;
    if (a.shownSectionKind > 0 &&
        (!SameBytes(a.shownSection, b.shownSection) || a.shownSectionOpen != b.shownSectionOpen))
        return false;
    if (a.data->WeldParamsSet == 1 &&
        (!SameBytes(a.weldParam, b.weldParam) || a.weldParamOpen != b.weldParamOpen))
        return false;
    if (a.data->RsuSource == project::kRsuRackModel)
        return a.rackHeader.ToBytes() == b.rackHeader.ToBytes() && SameModel(a.rack, b.rack);
    return a.beamHeader.ToBytes() == b.beamHeader.ToBytes() && SameModel(a.beam, b.beam);
}

}  // namespace project_samples
