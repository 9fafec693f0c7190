// The project streams: the file of a project byte for byte as the layout
// tables give it, round trips of every section kind and source, and damaged
// files refused before anything is kept.
#include "project/project_streams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/message_log.h"
#include "tests/project/damaged_files.h"
#include "tests/project/project_samples.h"

namespace fs = std::filesystem;
using namespace project;
using project_samples::FileOf;
using project_samples::ReadBytes;
using project_samples::ReadOutcome;
using project_samples::SampleProject;
using project_samples::SampleShape;

namespace {

using damaged_files::Bytes;

using damaged_files::At;
using damaged_files::Entry;
using damaged_files::Put;

std::string EntryName(const Bytes& b, int e) {
    return reinterpret_cast<const char*>(b.data() + Entry(e));
}
std::int32_t Value(const Bytes& b, int e, int v) {
    return At<std::int32_t>(b, Entry(e) + 40 + 4 * static_cast<std::size_t>(v));
}
std::int32_t StreamSize(const Bytes& b, int e) {
    return At<std::int32_t>(b, Entry(e) + 36) - At<std::int32_t>(b, Entry(e) + 32);
}

class StreamsTest : public ::testing::Test {
  protected:
    StreamsTest() { previousSink = platform::SetMessageLogSink(&log); }
    ~StreamsTest() override { platform::SetMessageLogSink(previousSink); }

    std::vector<std::string> LogTexts() const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines()) out.push_back(l.text);
        return out;
    }

    platform::HeadlessLogSink log;
    platform::MessageLogSink* previousSink = nullptr;
};

// A new project saved at once: "SELECTPROF" holds the block and two
// material records, 494,568 + 2 x 72 = 494,712 bytes from 104,068, to
// 598,780; "DATABEAM" the 128-byte header of a model without cases, with
// q 0, p 100, r 0, version 1; the file 598,780 + 128 = 598,908 bytes.
// The image holds the settings a new project's fields give it: the writer
// refuses values outside the window's entry ranges, as the reader does.
TEST_F(StreamsTest, NewProjectFollowsTheLayout) {
    const fs::path dir = fs::path(::testing::TempDir()) / "streams_new";
    fs::create_directories(dir);
    const fs::path file = dir / "new.pwkS";
    ProjectImage fresh;
    project_samples::SetEntrySettings(*fresh.data);
    ArchiveHandle a = ArchiveOpen(file.string(), "w");
    ASSERT_TRUE(a);
    ASSERT_TRUE(WriteProjectStreams(a, fresh.Source()));
    ASSERT_EQ(ArchiveClose(a), kArchiveOk);

    std::ifstream in(file, std::ios::binary);
    const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove_all(dir);
    ASSERT_EQ(b.size(), 598908u);
    EXPECT_EQ(At<std::int32_t>(b, 0), 1);
    EXPECT_EQ(At<std::int32_t>(b, 32), 2);
    EXPECT_EQ(At<std::int32_t>(b, 64), 598908);

    EXPECT_EQ(EntryName(b, 0), "SELECTPROF");
    EXPECT_EQ(At<std::int32_t>(b, Entry(0) + 24), 0);
    EXPECT_EQ(At<std::int32_t>(b, Entry(0) + 32), 104068);
    EXPECT_EQ(At<std::int32_t>(b, Entry(0) + 36), 598780);
    const std::int32_t selectProf[16] = {1, 0, 0, 0, 0};
    for (int v = 0; v < 16; ++v) EXPECT_EQ(Value(b, 0, v), selectProf[v]) << v;

    EXPECT_EQ(EntryName(b, 1), "DATABEAM");
    EXPECT_EQ(At<std::int32_t>(b, Entry(1) + 32), 598780);
    EXPECT_EQ(At<std::int32_t>(b, Entry(1) + 36), 598908);
    const std::int32_t dataBeam[16] = {0, 100, 0, 1};
    for (int v = 0; v < 16; ++v) EXPECT_EQ(Value(b, 1, v), dataBeam[v]) << v;
    EXPECT_EQ(At<std::int32_t>(b, 598780 + 0), 0);     // q
    EXPECT_EQ(At<std::int32_t>(b, 598780 + 16), 100);  // p
    EXPECT_EQ(EntryName(b, 2), "*");
}

// Sizes of the streams by the records stored: "SELECTPROF" 494,712, plus
// 216 for a welded I-beam, 88 for a shown section, 72 for weld parameters;
// the beam 128 + 14,000 + 32s + 49q + 8rq and the rack 2,512 + 14,400 +
// 32s + 49q + 8rq when q > 0 (p = 100: 4 x 3,200 of records, 400 + 800 or
// 800 + 800 beside them; per case 4 + 1 + 8 + 8 + 28 = 49).
TEST_F(StreamsTest, StreamSizesFollowTheRecordsStored) {
    const struct {
        int kind, source;
        bool optional;
        int q, s, r;
        std::int32_t selectProf, model;
    } cases[] = {
        {0, 0, false, 0, 0, 0, 494712, 128},
        {2, 0, true, 1, 0, 0, 494712 + 216 + 88 + 72, 128 + 14000 + 49},
        {1, 1, true, 3, 2, 0, 494712 + 160, 128 + 14000 + 64 + 147},  // supports, no combination
        {4, 1, false, 2, 1, 4, 494712, 128 + 14000 + 32 + 98 + 64},
        {3, 2, true, 3, 2, 2, 494712 + 160, 2512 + 14400 + 64 + 147 + 48},
        {2, 2, false, 100, 100, 100, 494712 + 216, 2512 + 14400 + 3200 + 4900 + 80000},
    };
    for (const auto& c : cases) {
        SampleShape shape;
        shape.sectionKind = c.kind;
        shape.source = c.source;
        shape.optional = c.optional;
        shape.cases = c.q;
        shape.supports = c.s;
        shape.combinations = c.r;
        ProjectImage p = SampleProject(shape);
        const Bytes b = FileOf(p);
        ASSERT_FALSE(b.empty());
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " source " << c.source << " q " << c.q);
        EXPECT_EQ(At<std::int32_t>(b, 32), 2);
        EXPECT_EQ(StreamSize(b, 0), c.selectProf);
        EXPECT_EQ(EntryName(b, 1), c.source == 2 ? "DATARACK" : "DATABEAM");
        EXPECT_EQ(StreamSize(b, 1), c.model);
        EXPECT_EQ(b.size(), 104068u + static_cast<std::size_t>(c.selectProf + c.model));
        EXPECT_EQ(Value(b, 1, 3), c.source == 2 ? 0 : 1) << "only the beam stream has a version";
    }
}

// A welded I-beam with every optional record: the settings follow the two
// material records, then the shown section, then the weld parameters.
// From 104,068 + 494,568 = 598,636: materials at 598,636 and 598,708, the
// settings at 598,780 (lambda0 at +8), the section at 598,996, the weld
// parameters at 599,084 (Rwf at +8).
TEST_F(StreamsTest, OptionalRecordsFollowTheMaterialsInOrder) {
    SampleShape shape;
    shape.sectionKind = 2;
    ProjectImage p = SampleProject(shape);
    const Bytes b = FileOf(p);
    EXPECT_EQ(Value(b, 0, 2), 2);
    EXPECT_EQ(Value(b, 0, 3), 1);
    EXPECT_EQ(Value(b, 0, 4), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 598708)), "C345");
    EXPECT_EQ(At<double>(b, 598708 + 40), 340.0);  // Ry of entry 1
    EXPECT_EQ(b[598708 + 15], 5) << "open bytes of a material record";
    EXPECT_EQ(At<double>(b, 598780 + 8), 125.0);
    EXPECT_EQ(At<double>(b, 598996 + 8), 500.0);  // hw
    EXPECT_EQ(b[598996 + 87], 1) << "open bytes of the section";
    EXPECT_EQ(At<double>(b, 599084 + 8), 215.0);
    EXPECT_EQ(b[599084 + 7], 13) << "open bytes of the weld parameters";
}

// Every section kind with every source, with and without the optional
// records: read back equal, and written again to the same bytes.
TEST_F(StreamsTest, RoundTripsKeepEveryByte) {
    for (int kind = 0; kind <= 4; ++kind)
        for (int source = 0; source <= 2; ++source)
            for (bool optional : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " source " << source << " optional " << optional);
                SampleShape shape;
                shape.sectionKind = kind;
                shape.source = source;
                shape.optional = optional;
                ProjectImage p = SampleProject(shape);
                const Bytes first = FileOf(p);
                ProjectImage read;
                ASSERT_EQ(ReadBytes(first, read), ReadOutcome::Read);
                EXPECT_TRUE(project_samples::SameProject(p, read));
                EXPECT_EQ(read.hasWeldSettings, kind == 2);
                EXPECT_EQ(read.hasWeldParam, optional);
                EXPECT_EQ(FileOf(read), first);
            }
    EXPECT_TRUE(log.Lines().empty());
}

// The model streams as older or incomplete files hold them.
TEST_F(StreamsTest, ModelStreamVariants) {
    SampleShape shape;
    shape.source = 1;
    ProjectImage p = SampleProject(shape);
    const Bytes b = FileOf(p);
    const std::size_t beam = 104068 + 494712 + 88 + 72;
    ASSERT_EQ(At<std::int32_t>(b, Entry(1) + 32), static_cast<std::int32_t>(beam));

    // A version other than 1 has no place codes and distances (100 x 4 +
    // 100 x 8 = 1,200 bytes after the regions and q loads); they read as 0.
    Bytes older(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(beam + 128 + 6400));
    older.insert(older.end(), b.begin() + static_cast<std::ptrdiff_t>(beam + 128 + 7600), b.end());
    Put<std::int32_t>(older, Entry(1) + 36, At<std::int32_t>(b, Entry(1) + 36) - 1200);
    Put<std::int32_t>(older, Entry(1) + 40 + 12, 0);
    ProjectImage read;
    ASSERT_EQ(ReadBytes(older, read), ReadOutcome::Read);
    ProjectImage expected = SampleProject(shape);
    expected.beam.PlaceCodes.fill(0);
    expected.beam.Distances.fill(0);
    EXPECT_TRUE(project_samples::SameModel(read.beam, expected.beam));

    // Without a model stream the model stays as New left it, with no support.
    Bytes none = b;
    std::memcpy(none.data() + Entry(1), "OTHER", 6);
    ProjectImage withoutModel;
    withoutModel.beamHeader.SupportCount = 5;
    ASSERT_EQ(ReadBytes(none, withoutModel), ReadOutcome::Read);
    EXPECT_FALSE(withoutModel.beamRead);
    EXPECT_EQ(withoutModel.beamHeader.SupportCount, 0);
    EXPECT_EQ(withoutModel.beamHeader.CaseCount, 0);
    EXPECT_TRUE(project_samples::SameModel(withoutModel.beam, LoadModelArrays{}));

    // A stream whose writing never ended (end offset 0) counts as missing.
    Bytes unfinished = b;
    Put<std::int32_t>(unfinished, Entry(1) + 36, 0);
    ProjectImage unfinishedRead;
    EXPECT_EQ(ReadBytes(unfinished, unfinishedRead), ReadOutcome::Read);
    EXPECT_FALSE(unfinishedRead.beamRead);
}

// A file whose current material lies past entry 1 keeps it when written
// again: the records up to the current one are stored.
TEST_F(StreamsTest, CurrentMaterialBeyondTheSecondIsStored) {
    ProjectImage p = SampleProject({});
    p.materials.current = 3;
    p.materials.records[3].SetGradeKeyBytes("C390");
    const Bytes b = FileOf(p);
    EXPECT_EQ(Value(b, 0, 0), 3);
    EXPECT_EQ(Value(b, 0, 1), 3);
    ProjectImage read;
    ASSERT_EQ(ReadBytes(b, read), ReadOutcome::Read);
    EXPECT_EQ(read.materials.Current().GradeKeyBytes(), "C390");
}

using namespace damaged_files;

TEST_F(StreamsTest, DamagedFilesAreRefused) {
    // The sample itself reads, and its offsets are those of the comment.
    const Bytes base = DamageBase();
    ASSERT_EQ(base.size(), kEnd);
    ProjectImage good;
    ASSERT_EQ(ReadBytes(base, good), ReadOutcome::Read);
    ASSERT_EQ(At<std::int32_t>(base, 613132 + 4), 1);  // kind of case 2
    ASSERT_EQ(At<std::int32_t>(base, 613195 + 28 + 4), 1);
    ASSERT_EQ(At<std::int32_t>(base, 605468 + 4), 0);
    ProjectImage goodRack;
    ASSERT_EQ(ReadBytes(RackBase(), goodRack), ReadOutcome::Read);

    for (const Damage& d : Damages()) {
        log.Clear();
        ProjectImage image;
        EXPECT_EQ(ReadBytes(d.file(), image), d.outcome) << d.what;
        EXPECT_EQ(image.refusal, d.refusal != nullptr ? d.refusal : "") << d.what;
        if (d.line == nullptr)
            EXPECT_TRUE(log.Lines().empty()) << d.what;
        else
            EXPECT_EQ(LogTexts(), std::vector<std::string>{d.line}) << d.what;
    }
}

// A stored value that the window refuses at entry refuses the project, with
// the field and the range the window states for it (lengths in m as the
// element table shows them); a value at its bound reads. The ranges are
// those of the window's fields: γn 0.8..1.3, γc 0.5..1.2, Krn 0.7..1.0, the
// slenderness limits 120..220, 0..60 and 150..400, the element table
// 0.01..1000 m (0 = not given) and μ up to 1000, typed design forces
// ±10⁶ kN, kN·m, the stiffener step 10..10⁶ mm (0 = not given).
TEST_F(StreamsTest, StoredValuesOutsideTheEntryRangesRefuseTheProject) {
    // The sample's elements: L 6000 + e mm, lef_XZ = L (μ 1), lef_XY 3000 + e
    // (μ 0.5); typed forces.
    const struct {
        const char* what;
        std::size_t offset;  // in the block
        double value;
        const char* field;  // nullptr: the project reads
        const char* range;
    } cases[] = {
        {"γn 1.5", 494552, 1.5, "Коэффициент надежности по ответственности  γn", "0.80 : 1.30"},
        {"γn at 1.3", 494552, 1.3, nullptr, nullptr},
        {"γc 0.4", 408, 0.4, "Коэффициент условий работы   γc", "0.50 : 1.20"},
        {"Krn 1.01", 474408, 1.01, "Коэффициент перехода к нормативной нагрузке", "0.70 : 1.00"},
        {"tension limit 4.6e79", 494432, 4.6e79, "Коэфф. предельной гибкости при растяжении",
         "150.00 : 400.00"},
        {"compression limit 119", 494416, 119, "Коэфф. 1 предельной гибкости при сжатии", "120.00 : 220.00"},
        {"compression limit B 61", 494424, 61, "Коэфф. 2 предельной гибкости при сжатии", "0.00 : 60.00"},
        {"L of element 1, 1e308 mm", 416, 1e308, "Элемент №1: Длина L, м", "0.01 : 1000.00"},
        {"L of element 2, 5 mm", 416 + 8, 5, "Элемент №2: Длина L, м", "0.01 : 1000.00"},
        {"L at 1000 m", 416, 1e6, nullptr, nullptr},
        {"lef_XY of element 1, 2e6 mm", 2016, 2e6, "Элемент №1: lef_XY, м", "0.00 : 1000.00"},
        // The range's lower bound reads 0.01 since a given l_c is at least
        // 10 mm (0 stays "not given").
        {"l_c of element 1, -1 mm", 244416, -1, "Элемент №1: l_с*, м", "0.01 : 1000.00"},
        {"l_c of element 1, 1e-321 mm", 244416, 1e-321, "Элемент №1: l_с*, м", "0.01 : 1000.00"},
        {"l_c of element 1, 0.1 mm", 244416, 0.1, "Элемент №1: l_с*, м", "0.01 : 1000.00"},
        {"l_c of element 2, 9.99 mm", 244416 + 8, 9.99, "Элемент №2: l_с*, м", "0.01 : 1000.00"},
        {"l_c at 10 mm", 244416, 10, nullptr, nullptr},
        {"l_c 0 (not given)", 244416, 0, nullptr, nullptr},
        {"μ_XZ 1e9", 2816, 1e9, "Элемент №1: μ_XZ", "0.00 : 1000.00"},
        {"My 1e100 kN·m", 4416 + 8, 1e100, "Элемент №1, РСУ №1: My, кН*м", "-1000000.00 : 1000000.00"},
        {"N at -1e6 kN", 4416, -1e6, nullptr, nullptr},
        {"qz 1.5e6 kN/m", 204416, 1.5e6, "Элемент №1, РСУ №1: qz, кН/м", "-1000000.00 : 1000000.00"},
        {"stiffener step 1e-320 mm", 245232, 1e-320, "Шаг поперечных ребер (мм)   ", "10.00 : 1000000.00"},
        {"stiffener step 1e308 mm", 245232, 1e308, "Шаг поперечных ребер (мм)   ", "10.00 : 1000000.00"},
        {"stiffener step 0 (not given)", 245232, 0, nullptr, nullptr},
    };
    SampleShape shape;
    shape.source = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectImage sample = SampleProject(shape);
        Bytes bytes = FileOf(sample);
        ASSERT_FALSE(bytes.empty());
        damaged_files::Put<double>(bytes, damaged_files::kProf + c.offset, c.value);
        log.Clear();
        ProjectImage image;
        if (c.field == nullptr) {
            EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
            EXPECT_TRUE(image.refusal.empty());
            continue;
        }
        EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::StreamsRefused);
        EXPECT_EQ(LogTexts(), std::vector<std::string>{damaged_files::kProfLine});
        EXPECT_NE(image.refusal.find(std::string("Значение поля \"") + c.field + "\" в проекте ("),
                  std::string::npos)
            << image.refusal;
        EXPECT_NE(image.refusal.find(std::string("выходит за рамки допустимого диапазона (") + c.range + ")"),
                  std::string::npos)
            << image.refusal;
    }
    // The design forces of a model are its results, not typed values.
    shape.source = 1;
    ProjectImage model = SampleProject(shape);
    Bytes bytes = FileOf(model);
    damaged_files::Put<double>(bytes, damaged_files::kProf + 4416 + 8, 5e6);
    ProjectImage image;
    EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
}

// The model header's values that the window refuses at entry refuse the
// project with the field, its value and its range or list: a bracing step
// is 0 (none) or 0.01 to 1000 m (a tiny step put a brace, and a node of the
// stability analysis, at every step: 1e-321 is one flipped byte of a 0);
// the beam's place of its point loads is the item of its list + 1 (1..3),
// or 0 in a file of an earlier build. The writer stores none of them.
TEST_F(StreamsTest, ModelHeaderValuesOutsideTheEntryRangesRefuseTheProject) {
    using damaged_files::kBeam;
    constexpr const char* kSteps = "выходит за рамки допустимого диапазона (0.01 : 1000.00)";
    constexpr const char* kPlaces = "не входит в список допустимых значений (0, 1, 2, 3)";
    constexpr const char* kPlace = "Сосредоточенные нагрузки: Нагрузки приложены";
    const struct {
        const char* what;
        bool rack;
        std::size_t offset;  // in the header
        bool integer;
        double value;
        const char* field;  // nullptr: the project reads
        const char* value_text;
        const char* bounds;
    } cases[] = {
        {"XY step 1e-321 m", false, 32, false, 1e-321, "Шаг раскрепления в пл XY Lef_XY*, м", nullptr,
         kSteps},
        {"XY step 0.1 mm", false, 32, false, 1e-4, "Шаг раскрепления в пл XY Lef_XY*, м", "0.0001", kSteps},
        {"XY step 9.99 mm", false, 32, false, 0.00999, "Шаг раскрепления в пл XY Lef_XY*, м", "0.00999",
         kSteps},
        {"XY step -1 m", false, 32, false, -1, "Шаг раскрепления в пл XY Lef_XY*, м", "-1", kSteps},
        {"XY step 1001 m", false, 32, false, 1001, "Шаг раскрепления в пл XY Lef_XY*, м", "1001", kSteps},
        {"upper step 1e-321 m", false, 40, false, 1e-321, "Шаг раскрепления верхнего пояса, м", nullptr,
         kSteps},
        {"lower step 5 mm", false, 48, false, 0.005, "Шаг раскрепления нижнего пояса, м", "0.005", kSteps},
        {"XY step at 10 mm", false, 32, false, 0.01, nullptr, nullptr, nullptr},
        {"steps 0", false, 40, false, 0, nullptr, nullptr, nullptr},
        // Changed when the steps came to be held to the beam (the window
        // takes no step longer than the beam): 1000 m read on the 6 m beam.
        {"lower step 1000 m on the 6 m beam", false, 48, false, 1000, "Шаг раскрепления нижнего пояса, м",
         "1000", "выходит за рамки допустимого диапазона (0.01 : 6.00)"},
        {"lower step at 6 m, the beam's length", false, 48, false, 6, nullptr, nullptr, nullptr},
        {"place 4", false, 28, true, 4, kPlace, "4", kPlaces},
        {"place 255", false, 28, true, 255, kPlace, "255", kPlaces},
        {"place -1", false, 28, true, -1, kPlace, "-1", kPlaces},
        {"place 2^31 - 1", false, 28, true, 2147483647.0, kPlace, "2147483647", kPlaces},
        {"place -2^31", false, 28, true, -2147483648.0, kPlace, "-2147483648", kPlaces},
        {"place 0 (an earlier build)", false, 28, true, 0, nullptr, nullptr, nullptr},
        {"place 1", false, 28, true, 1, nullptr, nullptr, nullptr},
        {"place 2", false, 28, true, 2, nullptr, nullptr, nullptr},
        {"place 3", false, 28, true, 3, nullptr, nullptr, nullptr},
        {"rack l_c 1e-321 m", true, 2440, false, 1e-321, "Шаг раскрепления сжатого пояса l_с*, м", nullptr,
         kSteps},
        {"rack l_c 1 mm", true, 2440, false, 0.001, "Шаг раскрепления сжатого пояса l_с*, м", "0.001",
         kSteps},
        {"rack l_c at 10 mm", true, 2440, false, 0.01, nullptr, nullptr, nullptr},
        {"rack l_c 0", true, 2440, false, 0, nullptr, nullptr, nullptr},
    };
    const Bytes beam = damaged_files::DamageBase();
    const Bytes rack = damaged_files::RackBase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = c.rack ? rack : beam;
        if (c.integer)
            Put<std::int32_t>(bytes, kBeam + c.offset, static_cast<std::int32_t>(c.value));
        else
            Put<double>(bytes, kBeam + c.offset, c.value);
        log.Clear();
        ProjectImage image;
        if (c.field == nullptr) {
            EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
            EXPECT_TRUE(image.refusal.empty()) << image.refusal;
            continue;
        }
        EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::StreamsRefused);
        EXPECT_EQ(LogTexts(),
                  std::vector<std::string>{c.rack ? damaged_files::kRackLine : damaged_files::kBeamLine});
        const std::string named = std::string("Значение поля \"") + c.field + "\" в проекте (";
        EXPECT_EQ(image.refusal.rfind(named, 0), 0u) << image.refusal;
        if (c.value_text != nullptr) {
            EXPECT_EQ(image.refusal.find(named + c.value_text + ") "), 0u) << image.refusal;
        }
        EXPECT_NE(image.refusal.find(c.bounds), std::string::npos) << image.refusal;
    }

    // What the reader refuses is not written: the save names the field.
    for (const bool rackSource : {false, true}) {
        SampleShape shape;
        shape.source = rackSource ? 2 : 1;
        ProjectImage sample = SampleProject(shape);
        if (rackSource)
            sample.rackHeader.Lc = 1e-4;
        else
            sample.beamHeader.PointLoadPlace = 4;
        std::vector<std::uint8_t> bytes;
        const project::ArchiveHandle a = project::ArchiveCreateMemory(bytes);
        std::string refusal;
        EXPECT_FALSE(project::WriteProjectStreams(a, sample.Source(), &refusal));
        project::ArchiveClose(a);
        EXPECT_NE(refusal.find(rackSource ? "Шаг раскрепления сжатого пояса l_с*, м" : kPlace),
                  std::string::npos)
            << refusal;
    }
}

// Every number of a model's header and arrays that the window bounds at
// entry refuses the project beyond its range, named with the field, its
// value and the range; a value at each edge inside reads. The ranges are
// the window's: the beam's length and the rack's height 0.1 to 100 m (0
// before a length is applied), a rack region 0.01 to 100 m (0 where none was
// given; a rise of 0.01 m less the comparison's margin of 1e-9 m and a top
// 1e-6 m above the height pass the window), μ of a region and the factors
// γf and reduction of a case positive (the parser's floor 1e-6 refused, 0 a
// μ not given), ψ 0 to 10, a load value ±10⁶; a place on the member, 0 to
// its length, a load's end after its start; the flags 0 or 1. A length of
// 1e-5 m drew the load picture for 8 s and 1e-321 m for 23 s before
// anything refused it; a q load 10³⁰⁰ m long on the 6 m beam drew for 87 s
// and was reported; ψ -1 reversed its case's loads without a word. Records
// past a case's loads are none of the model's and are not judged.
//
// The beam sample (DamageBase: L 6 m, q 3, s 2, r 2; case 2 holds the only
// q, n and point loads, each first in its array, at 0.25 m): in the stream
// the regions at 128 (32 bytes each), the q loads at 3,328, the n loads at
// 7,728, the point loads at 10,928 (X, N, Q, My), the supports at 14,128,
// γf at 14,207, the reduction factors at 14,231, ψ at 14,339 (combination
// by combination). The rack sample (RackBase: H 6 m, regions 3 + 3 m
// accepted, μ_XZ 1 and 2, μ_XY 1 and 0.7, l_c 1.5 m): the height at 8, the
// region count at 28, the region lengths at 32, μ_XZ at 832, μ_XY at 1,632,
// the flags at 2,432 and 2,448, l_c at 2,440; the point loads at 2,512 +
// 11,200 = 13,712 and the supports at 16,912.
//
// What the window's «Принять» holds together is judged together: a bracing
// step is no longer than its member (the window refuses it; a beam's XY
// step of 1000 m on 6 m was reported with lef_XY 1000 m); accepted regions
// each rise at least 0.01 m and make the height within the window's 1e-6 m
// (a height of 10 m or a region of 0 under accepted regions of 3 + 3 m ended
// the report command in «Программная ошибка» naming no field), and μ of
// each gives lef = μ·l within the element table's 0.01–1000 m and not below
// l/10 (μ 0.1 to 1000/l: on 3 m, 0.10 to 333.33; on 1 cm, from 1), which
// the table refused after the run, blocking every save. The beam without
// steps and the rack whose regions are not accepted hold a length or a
// region alone at its edge (a new length drops the steps and the accepted
// regions).
TEST_F(StreamsTest, ModelNumbersOutsideTheWindowsRangesRefuseTheProject) {
    constexpr const char* kLength = "0.10 : 100.00";
    constexpr const char* kOnBeam = "0.00 : 6.00";
    constexpr const char* kPositive = "больше 0";
    constexpr const char* kPsi = "0.00 : 10.00";
    constexpr const char* kLoad = "-1000000.00 : 1000000.00";
    constexpr const char* kRegion = "0.01 : 100.00";
    constexpr const char* kMu3m = "0.10 : 333.33";
    constexpr const char* kNotTheHeight = "не равно высоте стойки";
    enum class Base { Beam, EmptyBeam, Rack, UnbracedBeam, OpenRack };
    const struct {
        const char* what;
        Base base;
        std::size_t offset;  // in the stream
        bool integer;
        double value;
        const char* field;  // nullptr: the project reads
        const char* shown;  // the value as the refusal shows it
        const char* range;
        // Numbers patched with the first, for a rack kept whole.
        std::vector<std::pair<std::size_t, double>> also = {};
        // The range names the window's rule in place of a range.
        bool rule = false;
    } cases[] = {
        // The beam's length.
        {"length 1e-5 m", Base::Beam, 8, false, 1e-5, "Длина балки, м", "1E-5", kLength},
        {"length 1e-8 m", Base::Beam, 8, false, 1e-8, "Длина балки, м", "1E-8", kLength},
        {"length 1e-321 m", Base::Beam, 8, false, 1e-321, "Длина балки, м", nullptr, kLength},
        {"length 0.0999 m", Base::EmptyBeam, 8, false, 0.0999, "Длина балки, м", "0.0999", kLength},
        {"length -6 m", Base::Beam, 8, false, -6, "Длина балки, м", "-6", kLength},
        {"length 100.001 m", Base::Beam, 8, false, 100.001, "Длина балки, м", "100.001", kLength},
        // Changed with the steps held to the beam: the beam's steps (3,
        // 2 and 1.5 m) are refused on a beam of 0.1 m; the empty beam has
        // none, as after a new length.
        {"length 1e308 m", Base::Beam, 8, false, 1e308, "Длина балки, м", "1E308", kLength},
        {"length at 0.1 m, no case", Base::EmptyBeam, 8, false, 0.1, nullptr, nullptr, nullptr},
        {"length 0, no case", Base::EmptyBeam, 8, false, 0, nullptr, nullptr, nullptr},
        // The length at its edge with the member's regions of the three
        // cases (0 to the length, as the window makes them: the sample's
        // are 0 to 6 m).
        {"length at 100 m",
         Base::Beam,
         8,
         false,
         100,
         nullptr,
         nullptr,
         nullptr,
         {{128 + 8, 100}, {128 + 32 + 8, 100}, {128 + 64 + 8, 100}}},
        // A model whose places lie beyond a shorter length: the member's
        // region of case 1 (0 to 6 m) first (the sample's region of case 1
        // lay from 0.25 to 0.75 m before, which no window makes).
        {"length 0.5 m under loads to 2.28 m", Base::UnbracedBeam, 8, false, 0.5,
         "Загружение №1, участок балки: X2, м", "6", "0.00 : 0.50"},
        // A length beyond the member's region, its loads and supports (all
        // within 6 m): the window never makes it, and the element of 12 m
        // carried the forces of the analysis of 6 m.
        {"length 12 m over the member of 6 m", Base::Beam, 8, false, 12,
         "Загружение №1, участок балки: X2, м", "6", "12.00 : 12.00"},
        {"region of case 2 from 0.5 to 6 m",
         Base::Beam,
         128 + 32,
         false,
         0.5,
         "Загружение №2, участок балки: X1, м",
         "0.5",
         "0.00 : 0.00",
         {{128 + 32 + 8, 5.5}}},
        {"region of case 3 ending at 5.99 m", Base::Beam, 128 + 64 + 8, false, 5.99,
         "Загружение №3, участок балки: X2, м", "5.99", "6.00 : 6.00"},
        // The factors of a case.
        {"γf -1.2", Base::Beam, 14207 + 8, false, -1.2, "Загружение №2: Коэффициент надежности по нагрузке",
         "-1.2", kPositive},
        {"γf 0", Base::Beam, 14207, false, 0, "Загружение №1: Коэффициент надежности по нагрузке", "0",
         kPositive},
        {"γf 1e-6", Base::Beam, 14207 + 16, false, 1e-6, "Загружение №3: Коэффициент надежности по нагрузке",
         "1E-6", kPositive},
        {"γf 1.1e-6", Base::Beam, 14207, false, 1.1e-6, nullptr, nullptr, nullptr},
        {"γf 1e300", Base::Beam, 14207, false, 1e300, nullptr, nullptr, nullptr},
        {"reduction -1", Base::Beam, 14231 + 8, false, -1, "Загружение №2: Понижающий коэффициент", "-1",
         kPositive},
        {"reduction 1.5 of a stored case", Base::Beam, 14231, false, 1.5, nullptr, nullptr, nullptr},
        // ψ, combination 1 case 2 and combination 2 case 3.
        {"ψ -1", Base::Beam, 14339 + 8, false, -1, "Таблица сочетаний: сочетание №1, загружение №2", "-1",
         kPsi},
        {"ψ 10.001", Base::Beam, 14339 + 40, false, 10.001, "Таблица сочетаний: сочетание №2, загружение №3",
         "10.001", kPsi},
        {"ψ -1e-300", Base::Beam, 14339, false, -1e-300, "Таблица сочетаний: сочетание №1, загружение №1",
         "-1E-300", kPsi},
        {"ψ 1e308", Base::Beam, 14339, false, 1e308, "Таблица сочетаний: сочетание №1, загружение №1",
         "1E308", kPsi},
        {"ψ at 10", Base::Beam, 14339 + 40, false, 10, nullptr, nullptr, nullptr},
        {"ψ at 0", Base::Beam, 14339 + 8, false, 0, nullptr, nullptr, nullptr},
        // The q load from 0.25 m, 1 m long.
        {"q X1 -0.001 m", Base::Beam, 3328, false, -0.001,
         "Загружение №2, Погонные поперечные нагрузки №1: X1, м", "-0.001", kOnBeam},
        {"q length 1e300 m", Base::Beam, 3328 + 8, false, 1e300,
         "Загружение №2, Погонные поперечные нагрузки №1: X2, м", "1E300", "0.25 : 6.00"},
        {"q length 5.7500001 m", Base::Beam, 3328 + 8, false, 5.7500001,
         "Загружение №2, Погонные поперечные нагрузки №1: X2, м", "6.0000001", "0.25 : 6.00"},
        {"q length 0", Base::Beam, 3328 + 8, false, 0,
         "Загружение №2, Погонные поперечные нагрузки №1: X2, м", "0.25", "0.25 : 6.00"},
        {"q length -1 m", Base::Beam, 3328 + 8, false, -1,
         "Загружение №2, Погонные поперечные нагрузки №1: X2, м", "-0.75", "0.25 : 6.00"},
        {"q ending at 6 m", Base::Beam, 3328 + 8, false, 5.75, nullptr, nullptr, nullptr},
        {"q1 -1000001 kN/m", Base::Beam, 3328 + 16, false, -1000001,
         "Загружение №2, Погонные поперечные нагрузки №1: q1, кН/м", "-1000001", kLoad},
        {"q2 1e308 kN/m", Base::Beam, 3328 + 24, false, 1e308,
         "Загружение №2, Погонные поперечные нагрузки №1: q2, кН/м", "1E308", kLoad},
        {"q1 at -1e6 kN/m", Base::Beam, 3328 + 16, false, -1e6, nullptr, nullptr, nullptr},
        // The n load from 0.25 m, 2 m long.
        {"n length 6 m", Base::Beam, 7728 + 8, false, 6,
         "Загружение №2, Распределенные продольные нагрузки №1: X2, м", "6.25", "0.25 : 6.00"},
        {"n2 2e6 kN/m", Base::Beam, 7728 + 24, false, 2e6,
         "Загружение №2, Распределенные продольные нагрузки №1: n_2, кН/м", "2000000", kLoad},
        // The point load at 0.25 m.
        {"point at 6.001 m", Base::Beam, 10928, false, 6.001,
         "Загружение №2, Сосредоточенные нагрузки №1: Позиция, м", "6.001", kOnBeam},
        {"point at -1 m", Base::Beam, 10928, false, -1,
         "Загружение №2, Сосредоточенные нагрузки №1: Позиция, м", "-1", kOnBeam},
        {"point at 6 m", Base::Beam, 10928, false, 6, nullptr, nullptr, nullptr},
        {"point N -1e7 kN", Base::Beam, 10928 + 8, false, -1e7,
         "Загружение №2, Сосредоточенные нагрузки №1: N, кН", "-10000000", kLoad},
        {"point My 1e100 kN·m", Base::Beam, 10928 + 24, false, 1e100,
         "Загружение №2, Сосредоточенные нагрузки №1: My, кН*м", "1E100", kLoad},
        // The supports at 0.25 and 0.30 m.
        {"support 2 at 6.5 m", Base::Beam, 14128 + 32, false, 6.5, "Опора №2: Позиция, м", "6.5", kOnBeam},
        {"support 1 at -1e-300 m", Base::Beam, 14128, false, -1e-300, "Опора №1: Позиция, м", "-1E-300",
         kOnBeam},
        {"support at 6 m", Base::Beam, 14128 + 32, false, 6, nullptr, nullptr, nullptr},
        // Records past the loads of the cases are none of the model's.
        {"q load 51 (none of the model's) at -5 m", Base::Beam, 3328 + 32 * 50, false, -5, nullptr, nullptr,
         nullptr},
        {"region 51 (none of the model's) 1e300 m long", Base::Beam, 128 + 32 * 50 + 8, false, 1e300, nullptr,
         nullptr, nullptr},
        // The rack's height, regions and their μ, and flags.
        {"height 1e-8 m", Base::Rack, 8, false, 1e-8, "Высота стойки, м", "1E-8", kLength},
        {"height 1e308 m", Base::Rack, 8, false, 1e308, "Высота стойки, м", "1E308", kLength},
        // Changed with the accepted regions held to the height: the edges
        // of a height and of a region alone on the rack whose regions wait
        // for «Принять» (accepted, they no longer make the height).
        {"height at 100 m",
         Base::OpenRack,
         8,
         false,
         100,
         nullptr,
         nullptr,
         nullptr,
         {{2512 + 8, 100}, {2512 + 32 + 8, 100}, {2512 + 64 + 8, 100}}},
        {"height 12 m over the member of 6 m", Base::OpenRack, 8, false, 12,
         "Загружение №1, участок стойки: X2, м", "6", "12.00 : 12.00"},
        {"region 2 of 5 mm", Base::Rack, 32 + 8, false, 0.005, "Участок №2: длина участка, м", "0.005",
         kRegion},
        {"region 1 of 0.0099 m", Base::Rack, 32, false, 0.0099, "Участок №1: длина участка, м", "0.0099",
         kRegion},
        {"region 1 of -3 m", Base::Rack, 32, false, -3, "Участок №1: длина участка, м", "-3", kRegion},
        {"region 2 of 100.001 m", Base::Rack, 32 + 8, false, 100.001, "Участок №2: длина участка, м",
         "100.001", kRegion},
        {"region 1 at 0.01 m less the margin", Base::OpenRack, 32, false, 0.01 - 1e-9, nullptr, nullptr,
         nullptr},
        {"region 2 at 100 m and the tolerance", Base::OpenRack, 32 + 8, false, 100 + 1e-6, nullptr, nullptr,
         nullptr},
        {"region 1 of 0 (not given)", Base::OpenRack, 32, false, 0, nullptr, nullptr, nullptr},
        // Accepted regions: as the window takes them, 1 cm (3 and 3.01 m
        // less the margin, μ 1: lef 0.01 m) then the rest to the height;
        // the last top within 1e-6 m of the height.
        // (l_c 0, the regions' own lengths: the sample's 1.5 m is above a
        // region of 1 cm.)
        {"accepted regions 0.01 m less the margin + the rest",
         Base::Rack,
         32,
         false,
         0.01 - 1e-9,
         nullptr,
         nullptr,
         nullptr,
         {{32 + 8, 6 - (0.01 - 1e-9)}, {2440, 0}}},
        {"accepted regions ending 1e-6 m above the height", Base::Rack, 32 + 8, false, 3 + 1e-6, nullptr,
         nullptr, nullptr},
        {"accepted regions ending 1e-6 m below the height", Base::Rack, 32 + 8, false, 3 - 1e-6, nullptr,
         nullptr, nullptr},
        // ... and what the window's «Принять» cannot leave.
        {"accepted regions under a height of 10 m",
         Base::Rack,
         8,
         false,
         10,
         "Участок №2: Отметка верха, м",
         "6",
         kNotTheHeight,
         {},
         true},
        {"accepted regions under a height of 0.5 m",
         Base::Rack,
         8,
         false,
         0.5,
         "Участок №2: Отметка верха, м",
         "6",
         kNotTheHeight,
         {},
         true},
        {"accepted region 2 of 0", Base::Rack, 32 + 8, false, 0, "Участок №2: длина участка, м", "0",
         kRegion},
        {"accepted region 2 of 3.00001 m",
         Base::Rack,
         32 + 8,
         false,
         3.00001,
         "Участок №2: Отметка верха, м",
         "6.00001",
         kNotTheHeight,
         {},
         true},
        {"accepted regions 100 + 100 m on 6 m",
         Base::Rack,
         32,
         false,
         100,
         "Участок №2: Отметка верха, м",
         "200",
         kNotTheHeight,
         {{32 + 8, 100}},
         true},
        {"accepted rack of region count 0 (read as one of 3 m)",
         Base::Rack,
         28,
         true,
         0,
         "Участок №1: Отметка верха, м",
         "3",
         kNotTheHeight,
         {},
         true},
        {"accepted rack of region count 1 (3 m)",
         Base::Rack,
         28,
         true,
         1,
         "Участок №1: Отметка верха, м",
         "3",
         kNotTheHeight,
         {},
         true},
        {"accepted rack of region count 3 (3 + 3 + 0)", Base::Rack, 28, true, 3,
         "Участок №3: длина участка, м", "0", kRegion},
        {"accepted rack of one region of its height",
         Base::Rack,
         28,
         true,
         1,
         nullptr,
         nullptr,
         nullptr,
         {{32, 6}}},
        {"region 3 beyond the count", Base::Rack, 32 + 16, false, 1e-300, nullptr, nullptr, nullptr},
        {"μ_XZ of region 1 -1", Base::Rack, 832, false, -1, "Участок №1: μ_XZ", "-1", kPositive},
        {"μ_XY of region 2 1e-6", Base::Rack, 1632 + 8, false, 1e-6, "Участок №2: μ_XY", "1E-6", kPositive},
        // Changed with μ held to the element table: any positive μ, or 0
        // where none was given, is read of regions that wait for «Принять».
        {"μ_XZ of region 2 1.1e-6", Base::OpenRack, 832 + 8, false, 1.1e-6, nullptr, nullptr, nullptr},
        {"μ_XY of region 1 0 (not given)", Base::OpenRack, 1632, false, 0, nullptr, nullptr, nullptr},
        {"μ_XZ of region 1 400, not accepted", Base::OpenRack, 832, false, 400, nullptr, nullptr, nullptr},
        // μ of accepted regions of 3 m: 0.1 to 1000/3; of 1 cm, 1 to 1000.
        {"accepted μ_XZ of region 2 1.1e-6", Base::Rack, 832 + 8, false, 1.1e-6, "Участок №2: μ_XZ", "1.1E-6",
         kMu3m},
        {"accepted μ_XY of region 1 0", Base::Rack, 1632, false, 0, "Участок №1: μ_XY", "0", kMu3m},
        {"accepted μ_XZ of region 1 400 (lef 1200 m)", Base::Rack, 832, false, 400, "Участок №1: μ_XZ", "400",
         kMu3m},
        {"accepted μ_XY of region 2 1001", Base::Rack, 1632 + 8, false, 1001, "Участок №2: μ_XY", "1001",
         kMu3m},
        {"accepted μ_XZ of region 2 1e300", Base::Rack, 832 + 8, false, 1e300, "Участок №2: μ_XZ", "1E300",
         kMu3m},
        {"accepted μ_XY of region 1 2e-6", Base::Rack, 1632, false, 2e-6, "Участок №1: μ_XY", "2E-6", kMu3m},
        {"accepted μ_XY of region 1 0.099 (lef below l/10)", Base::Rack, 1632, false, 0.099,
         "Участок №1: μ_XY", "0.099", kMu3m},
        {"accepted μ_XY of region 1 at 0.1", Base::Rack, 1632, false, 0.1, nullptr, nullptr, nullptr},
        {"accepted μ_XZ of region 2 at 1000/3", Base::Rack, 832 + 8, false, 1000.0 / 3, nullptr, nullptr,
         nullptr},
        {"accepted μ_XZ of region 2 333.34", Base::Rack, 832 + 8, false, 333.34, "Участок №2: μ_XZ", "333.34",
         kMu3m},
        {"accepted μ_XY 0.7 of a 1 cm region (lef 7 mm)",
         Base::Rack,
         1632,
         false,
         0.7,
         "Участок №1: μ_XY",
         "0.7",
         "1.00 : 1000.00",
         {{32, 0.01 - 1e-9}, {32 + 8, 6 - (0.01 - 1e-9)}}},
        {"accepted μ_XZ 1000 of a 1 cm region (lef 10 m)",
         Base::Rack,
         832,
         false,
         1000,
         nullptr,
         nullptr,
         nullptr,
         {{32, 0.01 - 1e-9}, {32 + 8, 6 - (0.01 - 1e-9)}, {2440, 0}}},
        {"accepted μ_XZ 1000.01 of a 1 cm region",
         Base::Rack,
         832,
         false,
         1000.01,
         "Участок №1: μ_XZ",
         "1000.01",
         "1.00 : 1000.00",
         {{32, 0.01 - 1e-9}, {32 + 8, 6 - (0.01 - 1e-9)}}},
        // l_c of the rack: no longer than its height.
        {"l_c 6.5 m on the 6 m rack", Base::Rack, 2440, false, 6.5, "Шаг раскрепления сжатого пояса l_с*, м",
         "6.5", "0.01 : 6.00"},
        {"l_c at 6 m, the rack's height", Base::OpenRack, 2440, false, 6, nullptr, nullptr, nullptr},
        // ... and, with the regions accepted («Принять» took the step with
        // them), no longer than a region: 4 m over regions of 3 + 3 m was
        // read, and the check refused the element later.
        {"accepted l_c 4 m over regions of 3 + 3 m", Base::Rack, 2440, false, 4,
         "Шаг раскрепления сжатого пояса l_с*, м", "4", "0.01 : 3.00"},
        {"accepted l_c 6 m over regions of 3 + 3 m", Base::Rack, 2440, false, 6,
         "Шаг раскрепления сжатого пояса l_с*, м", "6", "0.01 : 3.00"},
        {"accepted l_c at 3 m, the regions' length", Base::Rack, 2440, false, 3, nullptr, nullptr, nullptr},
        {"accepted l_c 3.5 m over regions of 2.5 + 3.5 m",
         Base::Rack,
         2440,
         false,
         3.5,
         "Шаг раскрепления сжатого пояса l_с*, м",
         "3.5",
         "0.01 : 2.50",
         {{32, 2.5}, {32 + 8, 3.5}}},
        {"l_c 4 m over regions of 3 + 3 m not accepted", Base::OpenRack, 2440, false, 4, nullptr, nullptr,
         nullptr},
        // A beam's steps likewise.
        {"XY step 1000 m on the 6 m beam", Base::Beam, 32, false, 1000, "Шаг раскрепления в пл XY Lef_XY*, м",
         "1000", "0.01 : 6.00"},
        {"upper step 6.001 m", Base::Beam, 40, false, 6.001, "Шаг раскрепления верхнего пояса, м", "6.001",
         "0.01 : 6.00"},
        {"XY step at 6 m", Base::Beam, 32, false, 6, nullptr, nullptr, nullptr},
        {"regions applied 2", Base::Rack, 2432, true, 2, "Участки стойки и раскрепление приняты", "2",
         "0, 1"},
        {"top restrained -1", Base::Rack, 2448, true, -1, "Верх стойки закреплен в пл XY", "-1", "0, 1"},
        {"rack point at 6.5 m", Base::Rack, 13712, false, 6.5,
         "Загружение №2, Сосредоточенные нагрузки №1: Отметка, м", "6.5", kOnBeam},
        {"rack support 2 at 7 m", Base::Rack, 16912 + 32, false, 7, "Опора №2: Отметка, м", "7", kOnBeam},
    };
    SampleShape empty;
    empty.source = 1;
    empty.cases = 0;
    ProjectImage emptySample = SampleProject(empty);
    emptySample.beamHeader.BracingStepXY = emptySample.beamHeader.BracingStepUpper =
        emptySample.beamHeader.BracingStepLower = 0;
    SampleShape beamShape;
    beamShape.source = 1;
    ProjectImage unbraced = SampleProject(beamShape);
    unbraced.beamHeader.BracingStepXY = unbraced.beamHeader.BracingStepUpper =
        unbraced.beamHeader.BracingStepLower = 0;
    SampleShape rackShape;
    rackShape.source = 2;
    ProjectImage open = SampleProject(rackShape);
    open.rackHeader.RegionsApplied = 0;
    const Bytes bases[] = {damaged_files::DamageBase(), FileOf(emptySample), damaged_files::RackBase(),
                           FileOf(unbraced), FileOf(open)};
    for (const Bytes& b : bases) ASSERT_FALSE(b.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = bases[static_cast<int>(c.base)];
        const std::size_t at = damaged_files::kBeam + c.offset;
        if (c.integer)
            Put<std::int32_t>(bytes, at, static_cast<std::int32_t>(c.value));
        else
            Put<double>(bytes, at, c.value);
        for (const auto& [offset, value] : c.also) Put<double>(bytes, damaged_files::kBeam + offset, value);
        log.Clear();
        ProjectImage image;
        if (c.field == nullptr) {
            EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
            EXPECT_TRUE(image.refusal.empty()) << image.refusal;
            continue;
        }
        EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::StreamsRefused);
        const bool rack = c.base == Base::Rack || c.base == Base::OpenRack;
        EXPECT_EQ(LogTexts(),
                  std::vector<std::string>{rack ? damaged_files::kRackLine : damaged_files::kBeamLine});
        const std::string named = std::string("Значение поля \"") + c.field + "\" в проекте (";
        EXPECT_EQ(image.refusal.rfind(named, 0), 0u) << image.refusal;
        if (c.shown != nullptr) {
            EXPECT_EQ(image.refusal.find(named + c.shown + ") "), 0u) << image.refusal;
        }
        if (c.rule) {
            // The rule as the window's box states it.
            EXPECT_NE(image.refusal.find(std::string(") ") + c.range + " ("), std::string::npos)
                << image.refusal;
            EXPECT_NE(image.refusal.find("отметка последнего участка стойки должна быть равна длине стойки"),
                      std::string::npos)
                << image.refusal;
            continue;
        }
        // The region count is judged by the regions it gives.
        const bool list = c.integer && c.offset != 28;
        EXPECT_NE(image.refusal.find(std::string(list ? "не входит в список допустимых значений ("
                                                      : "выходит за рамки допустимого диапазона (") +
                                     c.range + ")"),
                  std::string::npos)
            << image.refusal;
        // A μ refused by the element table's range names its rule.
        if (std::string(c.field).find("μ_") != std::string::npos && c.range != kPositive) {
            EXPECT_NE(image.refusal.find("расчетная длина μ·l участка длиной"), std::string::npos)
                << image.refusal;
        }
    }

    // What the reader refuses is not written: the save names the field, and
    // the file is not made.
    const struct {
        const char* what;
        int source;
        void (*spoil)(ProjectImage&);
        const char* field;
    } spoiled[] = {
        {"the beam 1e-5 m long", 1, [](ProjectImage& p) { p.beamHeader.Length = 1e-5; }, "Длина балки, м"},
        {"ψ -1", 1, [](ProjectImage& p) { p.beam.Combinations[1] = -1; },
         "Таблица сочетаний: сочетание №1, загружение №2"},
        {"a support beyond the typed source's beam", 0, [](ProjectImage& p) { p.beam.Supports[1].X = 7; },
         "Опора №2: Позиция, м"},
        {"γf 0 of the rack", 2, [](ProjectImage& p) { p.rack.GammaF[0] = 0; },
         "Загружение №1: Коэффициент надежности по нагрузке"},
        {"μ_XY -0.7 of the rack", 2, [](ProjectImage& p) { p.rackHeader.MuXY[1] = -0.7; },
         "Участок №2: μ_XY"},
    };
    for (const auto& c : spoiled) {
        SCOPED_TRACE(c.what);
        SampleShape shape;
        shape.source = c.source;
        ProjectImage sample = SampleProject(shape);
        c.spoil(sample);
        std::vector<std::uint8_t> bytes;
        const project::ArchiveHandle a = project::ArchiveCreateMemory(bytes);
        std::string refusal;
        EXPECT_FALSE(project::WriteProjectStreams(a, sample.Source(), &refusal));
        project::ArchiveClose(a);
        EXPECT_EQ(refusal.rfind(std::string("Значение поля \"") + c.field + "\" в проекте (", 0), 0u)
            << refusal;
    }
}

// Each stored choice just outside its list and each typed entry beyond its
// range refuses the project with the field as the window labels it, and
// the list or range; the codes at the ends of their lists read. The lists:
// the class 1..3, the group 1..4, the support scheme 0/1, the restraints
// 0..2, the load kind of the list the scheme and the restraints make (the
// sample's beam without restraints 0/1; three kinds with one restraint in
// the middle, one with restraints at equal steps, two for a cantilever:
// the window's test of «Открыть» goes through them all), the level of the
// load 0..2, the item of γn
// 0..2, the step given 0/1, the stiffener arrangement -1..1, the composed
// kind 0..2, the weld kind 0/1, the deflection limit 0, 120, 150, ..., 350,
// the series bases 0/11 and 0/35/41, the series item -1..5 and the series
// code of the kind (base - 1 .. base + 5, 8..10 for tubes, -1 welded); the
// counts 0..100 elements, 0..50 rows, 0..30 checks, 0..24 weld checks. The
// ranges: camber ±1000 mm, k 1.1..1.7, plate 2..200 x 10..5000 mm, weld leg
// 1..100 mm (0 not given), size limits 0..10000 mm, Rwf 180..340 MPa (0).
TEST_F(StreamsTest, StoredChoicesOutsideTheirListsRefuseTheProject) {
    enum class Type { I16, I32, F64 };
    const struct {
        const char* what;
        int kind;  // SectionKind of the sample
        std::size_t offset;
        Type type;
        double value;
        const char* field;  // nullptr: the project reads
        const char* list;   // the list or the range named
    } cases[] = {
        {"class 0", 0, 494500, Type::I16, 0, "Класс элементов конструкции по НДС", "(1, 2, 3)"},
        {"class -1", 0, 494500, Type::I16, -1, "Класс элементов конструкции по НДС", "(1, 2, 3)"},
        {"class 4", 0, 494500, Type::I16, 4, "Класс элементов конструкции по НДС", "(1, 2, 3)"},
        {"class 32767", 0, 494500, Type::I16, 32767, "Класс элементов конструкции по НДС", "(1, 2, 3)"},
        {"class 3", 0, 494500, Type::I16, 3, nullptr, nullptr},
        {"group 5", 0, 494496, Type::I32, 5, "Группа конструкций (Приложение В)", "(1, 2, 3, 4)"},
        {"group 1e9", 0, 494496, Type::I32, 1e9, "Группа конструкций (Приложение В)", "(1, 2, 3, 4)"},
        {"group 4", 0, 494496, Type::I32, 4, nullptr, nullptr},
        {"support scheme -1", 0, 245260, Type::I32, -1, "Схема опирания", "(0, 1)"},
        {"support scheme 2", 0, 245260, Type::I32, 2, "Схема опирания", "(0, 1)"},
        {"support scheme 1e9", 0, 245260, Type::I32, 1e9, "Схема опирания", "(0, 1)"},
        {"restraints 3", 0, 287608, Type::I32, 3, "Количество закреплений сжатого пояса в пролете",
         "(0, 1, 2)"},
        // Changed when the load kinds came to be judged by the list of the
        // project's own scheme and restraints (a beam without restraints has
        // two): a 2 was read in every state, opened with nothing chosen and
        // was checked as another kind.
        {"load kind 3", 0, 287612, Type::I32, 3, "Вид нагрузки в пролете", "(0, 1)"},
        {"load kind -1", 0, 287612, Type::I32, -1, "Вид нагрузки в пролете", "(0, 1)"},
        {"load kind 2 without restraints", 0, 287612, Type::I32, 2, "Вид нагрузки в пролете", "(0, 1)"},
        {"load kind 1 without restraints", 0, 287612, Type::I32, 1, nullptr, nullptr},
        {"load level 3", 0, 245256, Type::I32, 3, "Поперечная нагрузка приложена", "(0, 1, 2)"},
        {"load level 1e9", 0, 245256, Type::I32, 1e9, "Поперечная нагрузка приложена", "(0, 1, 2)"},
        {"load level 2", 0, 245256, Type::I32, 2, nullptr, nullptr},
        {"item of γn 3", 0, 474388, Type::I32, 3, "Коэффициент надежности по ответственности  γn",
         "(0, 1, 2)"},
        {"step given -1", 0, 474396, Type::I32, -1, "Шаг ребер задан", "(0, 1)"},
        {"step given 1e9", 0, 474396, Type::I32, 1e9, "Шаг ребер задан", "(0, 1)"},
        {"stiffener arrangement -2", 0, 287648, Type::I32, -2, "Подобрать ребра жесткости", "(-1, 0, 1)"},
        {"stiffener arrangement -1", 0, 287648, Type::I32, -1, nullptr, nullptr},
        {"composed kind 3", 4, 287652, Type::I32, 3, "Составные балки", "(0, 1, 2)"},
        {"weld kind 2", 0, 245268, Type::I32, 2, "Вид сварки", "(0, 1)"},
        {"deflection limit l/100", 0, 245224, Type::F64, 100, "Относительный предельный прогиб балки",
         "(0, 120, 150, 200, 250, 300, 350)"},
        {"deflection limit l/350", 0, 245224, Type::F64, 350, nullptr, nullptr},
        {"I-beam base 12", 0, 245276, Type::I32, 12, "Двутавры прокатные", "(0, 11)"},
        {"tee base 36", 0, 245280, Type::I32, 36, "Тавр + пластина", "(0, 35, 41)"},
        {"series item 6", 0, 494488, Type::I32, 6, "Серия профилей", "(-1 : 5)"},
        {"series item -2", 0, 494488, Type::I32, -2, "Серия профилей", "(-1 : 5)"},
        {"series 17 of ГОСТ Р 57837", 0, 494484, Type::I32, 17, "Серия профилей", "(10 : 16)"},
        {"series 16 of ГОСТ Р 57837", 0, 494484, Type::I32, 16, nullptr, nullptr},
        {"tube series 11", 1, 494484, Type::I32, 11, "Серия профилей", "(8, 9, 10)"},
        {"welded series 0", 2, 494484, Type::I32, 0, "Серия профилей", "(-1)"},
        {"tee series 41 of base 35", 4, 494484, Type::I32, 41, "Серия профилей", "(34 : 40)"},
        {"check count 31", 0, 494456 + 8, Type::I32, 31, "Количество проверок", "(0 : 30)"},
        {"weld check count 25", 0, 245272, Type::I32, 25, "Количество проверок сварных швов", "(0 : 24)"},
        {"element count 101", 0, 0, Type::I32, 101, "Количество элементов", "(0 : 100)"},
        {"rows of element 100: 51", 0, 8 + 4 * 99, Type::I32, 51, "Элемент №100: Количество РСУ", "(0 : 50)"},
        // Typed entries.
        {"camber 1001 mm", 0, 245216, Type::F64, 1001, "Строительный подъем, мм", "(-1000.00 : 1000.00)"},
        {"camber -1e308 mm", 0, 245216, Type::F64, -1e308, "Строительный подъем, мм", "(-1000.00 : 1000.00)"},
        {"camber -1000 mm", 0, 245216, Type::F64, -1000, nullptr, nullptr},
        {"k 1.75", 3, 245240, Type::F64, 1.75, "Степень развития профиля", "(1.10 : 1.70)"},
        {"k -1", 3, 245240, Type::F64, -1, "Степень развития профиля", "(1.10 : 1.70)"},
        {"k of a rolled beam is not read", 0, 245240, Type::F64, -1, nullptr, nullptr},
        {"plate 1e308 mm thick", 4, 287656, Type::F64, 1e308, "Толщина пластины, мм", "(2.00 : 200.00)"},
        {"plate -1 mm thick", 4, 287656, Type::F64, -1, "Толщина пластины, мм", "(2.00 : 200.00)"},
        {"plate 5001 mm wide", 4, 287664, Type::F64, 5001, "Ширина пластины, мм", "(10.00 : 5000.00)"},
        {"weld leg 1e308 mm", 4, 287672, Type::F64, 1e308, "Катет сварного шва, мм", "(1.00 : 100.00)"},
        {"weld leg -1 mm, welded", 2, 287672, Type::F64, -1, "Катет сварного шва, мм", "(1.00 : 100.00)"},
        {"weld leg 0 (not given)", 2, 287672, Type::F64, 0, nullptr, nullptr},
        {"flange width limit -1 mm", 0, 494440, Type::F64, -1, "Ширина полки, мм", "(0.00 : 10000.00)"},
        {"height limit 1e308 mm", 0, 494448, Type::F64, 1e308, "Высота профиля, мм", "(0.00 : 10000.00)"},
        {"Rwf -1 MPa", 0, 287680, Type::F64, -1, "Rwf, табл. Г.2. СП 16.13330.2017", "(180.00 : 340.00)"},
        {"Rwf 1e308 MPa", 0, 287680, Type::F64, 1e308, "Rwf, табл. Г.2. СП 16.13330.2017",
         "(180.00 : 340.00)"},
        {"Rwf 0 (not set)", 0, 287680, Type::F64, 0, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SampleShape shape;
        shape.sectionKind = c.kind;
        ProjectImage sample = SampleProject(shape);
        Bytes bytes = FileOf(sample);
        ASSERT_FALSE(bytes.empty());
        {
            // The sample itself reads.
            ProjectImage image;
            ASSERT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
        }
        const std::size_t at = damaged_files::kProf + c.offset;
        if (c.type == Type::I16)
            damaged_files::Put<std::int16_t>(bytes, at, static_cast<std::int16_t>(c.value));
        if (c.type == Type::I32)
            damaged_files::Put<std::int32_t>(bytes, at, static_cast<std::int32_t>(c.value));
        if (c.type == Type::F64) damaged_files::Put<double>(bytes, at, c.value);
        log.Clear();
        ProjectImage image;
        if (c.field == nullptr) {
            EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::Read);
            EXPECT_TRUE(image.refusal.empty()) << image.refusal;
            continue;
        }
        EXPECT_EQ(ReadBytes(bytes, image), ReadOutcome::StreamsRefused);
        EXPECT_EQ(LogTexts(), std::vector<std::string>{damaged_files::kProfLine});
        EXPECT_EQ(image.refusal.find(std::string("Значение поля \"") + c.field + "\" в проекте ("), 0u)
            << image.refusal;
        EXPECT_NE(image.refusal.find(c.list), std::string::npos) << image.refusal;
    }
}

// --- Writing ---------------------------------------------------------------------------------

// Every number a file carries (the doubles, and the floats of the shown
// section), set to a value that is no number or to the
// largest magnitudes: the writers either refuse the project (the caller's
// save fails and the old file stays) or write a file that reads back equal.
// A save that the reader then refuses would lose the user's project.
TEST_F(StreamsTest, EveryStoredNumberSavesOnlyWhatReadsBack) {
    // Stores the value in the field (a float field of the shown section
    // rounds it) and gives back what the field holds.
    using Field = double (*)(ProjectImage&, double);
    SampleShape plain, welded, rack;
    welded.sectionKind = kSectionWeldedI;
    rack.source = kRsuRackModel;
#define FIELD(shape, expr)                                                       \
    {                                                                            \
#expr, shape, [](ProjectImage& p, double v) -> double {                        \
         return static_cast<double>(expr = static_cast<std::remove_cvref_t<decltype(expr)>>(v)); \
     } \
    }
#define MATERIAL(shape, rec)                                                              \
    FIELD(shape, rec.E), FIELD(shape, rec.G), FIELD(shape, rec.nu), FIELD(shape, rec.Ry), \
        FIELD(shape, rec.Run), FIELD(shape, rec.gamma_m), FIELD(shape, rec.density)
#define RANGE(shape, rec) \
    FIELD(shape, rec.Start), FIELD(shape, rec.Length), FIELD(shape, rec.Value1), FIELD(shape, rec.Value2)
#define MODEL(shape, m)                                                                                      \
    RANGE(shape, p.m.Regions[0]), RANGE(shape, p.m.QLoads[0]), RANGE(shape, p.m.NLoads[0]),                  \
        FIELD(shape, p.m.PointLoads[0].X), FIELD(shape, p.m.PointLoads[0].N),                                \
        FIELD(shape, p.m.PointLoads[0].Q), FIELD(shape, p.m.PointLoads[0].My),                               \
        FIELD(shape, p.m.Supports[0].X), FIELD(shape, p.m.Supports[0].TX), FIELD(shape, p.m.Supports[1].TZ), \
        FIELD(shape, p.m.Supports[1].RY), FIELD(shape, p.m.GammaF[0]), FIELD(shape, p.m.Reduction[2]),       \
        FIELD(shape, p.m.Combinations[0]), FIELD(shape, p.m.Combinations[5])
    const struct {
        const char* name;
        SampleShape shape;
        Field field;
    } fields[] = {
        // The block.
        FIELD(plain, p.data->gamma_c),
        FIELD(plain, p.data->L[0]),
        FIELD(plain, p.data->lef_XZ[1]),
        FIELD(plain, p.data->lef_XY[2]),
        FIELD(plain, p.data->mu_XZ[0]),
        FIELD(plain, p.data->mu_XY[0]),
        FIELD(plain, p.data->Rsu[0][0][0]),
        FIELD(plain, p.data->Rsu[1][1][1]),
        FIELD(plain, p.data->Rsu[2][0][2]),
        FIELD(plain, p.data->Rsu[0][1][3]),
        FIELD(plain, p.data->Rsu[0][0][4]),
        FIELD(plain, p.data->qz[0][1]),
        FIELD(plain, p.data->l_c[0]),
        FIELD(plain, p.data->Strela),
        FIELD(plain, p.data->DeltaLimitN),
        FIELD(plain, p.data->EdgeStep),
        FIELD(plain, p.data->PerforK),
        FIELD(plain, p.data->PerforAlfa),
        FIELD(plain, p.data->ModelI0),
        FIELD(plain, p.data->ModelUnitMass),
        FIELD(plain, p.data->ModelRsuX[1][0]),
        FIELD(plain, p.data->ModelSelfWeightRsu[0][1]),
        FIELD(plain, p.data->ModelSelfWeightRsu[49][4]),
        FIELD(plain, p.data->ModelRestraintStep1),
        FIELD(plain, p.data->ModelRestraintStep2),
        FIELD(plain, p.data->ModelDeflection),
        FIELD(plain, p.data->CorrectedDeflection),
        FIELD(plain, p.data->ModelSelfWeightDeflection),
        FIELD(plain, p.data->ModelMaxSpan),
        FIELD(plain, p.data->PlateThickness),
        FIELD(plain, p.data->PlateWidth),
        FIELD(plain, p.data->kf),
        FIELD(plain, p.data->Rwf),
        FIELD(plain, p.data->ModelMaxima[0]),
        FIELD(plain, p.data->ModelMaxima[1]),
        FIELD(plain, p.data->ModelMaxima[2]),
        MATERIAL(plain, p.data->ProfileMaterial),
        MATERIAL(plain, p.data->PlateMaterial),
        FIELD(plain, p.data->Krn),
        FIELD(plain, p.data->FlexCompA),
        FIELD(plain, p.data->FlexCompB),
        FIELD(plain, p.data->FlexTens),
        FIELD(plain, p.data->LimitWidth),
        FIELD(plain, p.data->LimitHeight),
        FIELD(plain, p.data->Ry),
        FIELD(plain, p.data->Ru),
        FIELD(plain, p.data->RangeFrom),
        FIELD(plain, p.data->RangeTo),
        FIELD(plain, p.data->gamma_m),
        FIELD(plain, p.data->gamma_n),
        // The material records, the welded-section settings, the shown
        // section and the weld parameters.
        MATERIAL(plain, p.materials.records[0]),
        MATERIAL(plain, p.materials.records[1]),
        FIELD(welded, p.weldSettings.gamma_c),
        FIELD(welded, p.weldSettings.lambda0),
        FIELD(welded, p.weldSettings.EdgeStep),
        FIELD(welded, p.weldSettings.delta_lambda),
        FIELD(welded, p.weldSettings.delta_w),
        FIELD(welded, p.weldSettings.delta_f),
        FIELD(welded, p.weldSettings.RoundHeight),
        FIELD(welded, p.weldSettings.PlateList),
        FIELD(welded, p.weldSettings.RoundWidth),
        FIELD(welded, p.weldSettings.MinFlangeThickness),
        FIELD(welded, p.weldSettings.MaxFlangeThickness),
        FIELD(welded, p.weldSettings.MinWebThickness),
        FIELD(welded, p.weldSettings.MaxWebThickness),
        FIELD(welded, p.weldSettings.MinFlangeWidth),
        FIELD(welded, p.weldSettings.MaxFlangeWidth),
        FIELD(welded, p.weldSettings.MinWebHeight),
        FIELD(welded, p.weldSettings.MaxWebHeight),
        FIELD(plain, p.shownSection.tw),
        FIELD(plain, p.shownSection.hw),
        FIELD(plain, p.shownSection.b1),
        FIELD(plain, p.shownSection.t1),
        FIELD(plain, p.shownSection.b2),
        FIELD(plain, p.shownSection.t2),
        FIELD(plain, p.shownSection.extra1),
        FIELD(plain, p.shownSection.extra2),
        FIELD(plain, p.shownSection.extra3),
        FIELD(plain, p.shownSection.extra4),
        FIELD(plain, p.weldParam.Rwf),
        FIELD(plain, p.weldParam.Rwz),
        FIELD(plain, p.weldParam.Rwy),
        FIELD(plain, p.weldParam.Rws),
        FIELD(plain, p.weldParam.beta_f),
        FIELD(plain, p.weldParam.beta_z),
        FIELD(plain, p.weldParam.gamma_wf),
        FIELD(plain, p.weldParam.gamma_wz),
        // The model headers and the arrays of both models.
        FIELD(plain, p.beamHeader.Length),
        FIELD(plain, p.beamHeader.BracingStepXY),
        FIELD(plain, p.beamHeader.BracingStepUpper),
        FIELD(plain, p.beamHeader.BracingStepLower),
        FIELD(rack, p.rackHeader.Height),
        FIELD(rack, p.rackHeader.RegionLengths[0]),
        FIELD(rack, p.rackHeader.RegionLengths[99]),
        FIELD(rack, p.rackHeader.MuXZ[0]),
        FIELD(rack, p.rackHeader.MuXY[1]),
        FIELD(rack, p.rackHeader.Lc),
        MODEL(plain, beam),
        FIELD(plain, p.beam.Distances[0]),
        MODEL(rack, rack),
        FIELD(rack, p.rack.PointEccentricities[0]),
        FIELD(rack, p.rack.NEccentricities[99]),
    };
#undef MODEL
#undef RANGE
#undef MATERIAL
#undef FIELD
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308};
    for (const auto& f : fields)
        for (double value : values) {
            SCOPED_TRACE(testing::Message() << f.name << " = " << value);
            ProjectImage p = SampleProject(f.shape);
            const double stored = f.field(p, value);
            Bytes bytes;
            log.Clear();
            const bool saved = project_samples::WriteFileOf(p, bytes);
            if (!saved) {
                // Refused before the stream, with the reason and the stream's
                // line: a number that is not finite, or one the window refuses
                // at entry (which the reader refuses too); the limit of the
                // deflection is a choice of its list since lists are judged.
                ASSERT_EQ(log.Lines().size(), 2u);
                const std::string& line = log.Lines()[0].text;
                if (!std::isfinite(stored))
                    EXPECT_NE(line.find("не конечные числа"), std::string::npos) << line;
                else
                    EXPECT_TRUE(line.find("выходит за рамки допустимого диапазона") != std::string::npos ||
                                line.find("не входит в список допустимых значений") != std::string::npos)
                        << line;
                continue;
            }
            ProjectImage read;
            ASSERT_EQ(ReadBytes(bytes, read), ReadOutcome::Read) << "saved, then refused";
            EXPECT_TRUE(project_samples::SameProject(p, read));
        }
}

// A write that comes up short fails the writer with the stream's blue line
// only; the stream's end records what reached the file.
TEST_F(StreamsTest, ShortWritesFailWithTheBlueLine) {
    ProjectImage p = SampleProject({});
    const struct {
        std::size_t limit;
        const char* line;
    } cases[] = {{104068 + 1000, "Ошибка при записи проекта в архив "},
                 {104068 + 494872 + 100, "Ошибка при записи данных о балке в архив "}};
    for (const auto& c : cases) {
        log.Clear();
        Bytes bytes;
        const ArchiveHandle a =
            ArchiveCreateStorage(std::make_unique<project_samples::LimitedMemoryStorage>(bytes, c.limit));
        ASSERT_TRUE(a);
        EXPECT_FALSE(WriteProjectStreams(a, p.Source()));
        EXPECT_EQ(ArchiveClose(a), kArchiveOk);
        EXPECT_EQ(LogTexts(), std::vector<std::string>{c.line});
        EXPECT_EQ(log.Lines()[0].colour, platform::LogColour::Blue);
    }
    // The stream closed with the archive ends where its bytes end.
    Bytes bytes;
    const ArchiveHandle a =
        ArchiveCreateStorage(std::make_unique<project_samples::LimitedMemoryStorage>(bytes, 104068 + 4));
    int status = -1;
    Stream s = StreamOpenWrite(a, "S", 0, StreamValues{}, status);
    EXPECT_EQ(StreamWrite("0123456789", 1, 10, s), 4);
    ASSERT_EQ(ArchiveClose(a), kArchiveOk);
    EXPECT_EQ(At<std::int32_t>(bytes, Entry(0) + 36), 104072);
    EXPECT_EQ(At<std::int32_t>(bytes, 64), 104072);
}

// A refused write stream: the red line of the archive, then the blue one;
// the model stream is not attempted.
TEST_F(StreamsTest, RefusedWriteStreamsLogBothLines) {
    ProjectImage p = SampleProject({});
    Bytes bytes;
    const ArchiveHandle a = ArchiveCreateMemory(bytes);
    int status = -1;
    ASSERT_NE(StreamOpenWrite(a, "OTHER", 0, StreamValues{}, status), nullptr);
    EXPECT_FALSE(WriteProjectStreams(a, p.Source()));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Ошибка при открытии данных на запись: Данные уже открыты на запись");
    EXPECT_EQ(log.Lines()[0].colour, platform::LogColour::Red);
    EXPECT_EQ(log.Lines()[1].text, "Ошибка при записи проекта в архив ");
    EXPECT_EQ(log.Lines()[1].colour, platform::LogColour::Blue);
    ArchiveClose(a);
}

}  // namespace
