// The project data block and the welded-section settings are file formats:
// every field must land at the offset the project file gives it.
#include "project/select_prof_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using project::SelectProfData;
using project::WeldedSectionSettings;

namespace {

// Copies sizeof(T) bytes from the given offset with memcpy, so the offset needs no alignment and
// no pointer cast is made; nothing checks that offset plus sizeof(T) stays inside the vector.
template <typename T>
T At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// The field widths the layout uses: 2-byte and 4-byte integers, 8-byte doubles and single bytes.
// Read and the width choice in the first test both switch on it.
enum class Kind { I16, I32, F64, U8 };

// One expected field of the block: a name for failure messages, an absolute byte offset in the
// image, how to read it, and the value BlockWithDistinctScalars gave it.
struct Slot {
    const char* field;
    std::size_t offset;  // as the project file lays it out
    Kind kind;
    // Held as double so every kind compares through one EXPECT_EQ; the integers used here convert
    // exactly, e.g. -1 for EdgeArrangement.
    double value;
};

// Widens the field at s.offset to double according to its kind; U8 takes the single byte directly
// from the vector.
double Read(const std::vector<std::uint8_t>& b, const Slot& s) {
    switch (s.kind) {
        case Kind::I16:
            return At<std::int16_t>(b, s.offset);
        case Kind::I32:
            return At<std::int32_t>(b, s.offset);
        case Kind::F64:
            return At<double>(b, s.offset);
        case Kind::U8:
            return b[s.offset];
    }
    // Reached only if kind holds a value outside the four enumerators, and gives every path a
    // return value.
    return 0;
}

// Every scalar field gets a value of its own, so a field written at the
// offset of another shows up as a mismatch.
std::unique_ptr<SelectProfData> BlockWithDistinctScalars() {
    auto d = std::make_unique<SelectProfData>();
    d->ElementCount = 17;
    d->gamma_c = 0.95;
    d->Strela = 12.5;
    d->DeltaLimitN = 250;
    d->EdgeStep = 1500;
    d->PerforK = 1.45;
    d->PerforAlfa = 60;
    d->QyPosition = 2;
    d->SupportScheme = 1;
    d->WeldParamsSet = 1;
    d->WeldKind = 3;
    d->WeldCheckCount = 24;
    d->DvutavrBase = 11;
    d->TavrBase = 41;
    d->SeparatePlateMaterial = 1;
    d->ModelI0 = 1.5e8;
    d->ModelUnitMass = 36.5;
    d->ModelRestraintStep1 = 3000;
    d->ModelRestraintStep2 = 1500;
    d->G1_Count = 2;
    d->G1_Load = 1;
    d->ModelDeflection = 21.5;
    d->CorrectedDeflection = 19.25;
    d->ModelSelfWeightDeflection = 2.75;
    d->ModelMaxSpan = 6000;
    d->EdgeArrangement = -1;
    d->ComposedKind = 2;
    d->PlateThickness = 10;
    d->PlateWidth = 200;
    d->kf = 8;
    d->Rwf = 215;
    // Three consecutive doubles, expected at 287688, 287696 and 287704.
    d->ModelMaxima = {101.5, 202.5, 303.5};
    d->RsuSource = 2;
    d->PlateStandard = 1;
    d->GammaNItem = 1;
    d->ProfileStandard = 2;
    d->EdgeStepGiven = 1;
    d->SimpleBeam = 1;
    d->Krn = 0.725;
    d->FlexCompA = 180;
    d->FlexCompB = 60;
    d->FlexTens = 400;
    d->LimitWidth = 300;
    d->LimitHeight = 600;
    // Five int32 counters, one per check kind, laid out consecutively from 494456.
    d->CheckCount = {3, 15, 22, 22, 10};
    d->SectionKind = 4;
    d->Series = 13;
    d->SeriesItem = 2;
    d->Gruppa = 3;
    d->ElementClass = 2;
    d->Ry = 340;
    d->Ru = 470;
    d->RangeFrom = 10;
    d->RangeTo = 20;
    d->gamma_m = 1.025;
    d->gamma_n = 1.1;
    d->SizeLimitsOn = 1;
    return d;
}

}  // namespace

TEST(SelectProfData, ScalarFieldsLieAtTheirFileOffsets) {
    const auto d = BlockWithDistinctScalars();
    // The size is asserted first because At reads at the offsets below without any bounds check.
    const std::vector<std::uint8_t> b = d->ToBytes();
    ASSERT_EQ(b.size(), 494568u);

    // Gaps between offsets hold the element tables tested separately; for example, gamma_c at 408
    // follows the RsuCount table at 8, whose 100 int32 entries end at 408.
    const Slot slots[] = {
        {"ElementCount", 0, Kind::I32, 17},
        {"gamma_c", 408, Kind::F64, 0.95},
        {"Strela", 245216, Kind::F64, 12.5},
        {"DeltaLimitN", 245224, Kind::F64, 250},
        {"EdgeStep", 245232, Kind::F64, 1500},
        {"PerforK", 245240, Kind::F64, 1.45},
        {"PerforAlfa", 245248, Kind::F64, 60},
        {"QyPosition", 245256, Kind::I32, 2},
        {"SupportScheme", 245260, Kind::I32, 1},
        {"WeldParamsSet", 245264, Kind::I32, 1},
        {"WeldKind", 245268, Kind::I32, 3},
        {"WeldCheckCount", 245272, Kind::I32, 24},
        {"DvutavrBase", 245276, Kind::I32, 11},
        {"TavrBase", 245280, Kind::I32, 41},
        {"SeparatePlateMaterial", 245284, Kind::I32, 1},
        {"ModelI0", 245576, Kind::F64, 1.5e8},
        {"ModelUnitMass", 245584, Kind::F64, 36.5},
        {"ModelRestraintStep1", 287592, Kind::F64, 3000},
        {"ModelRestraintStep2", 287600, Kind::F64, 1500},
        {"G1_Count", 287608, Kind::I32, 2},
        {"G1_Load", 287612, Kind::I32, 1},
        {"ModelDeflection", 287616, Kind::F64, 21.5},
        {"CorrectedDeflection", 287624, Kind::F64, 19.25},
        {"ModelSelfWeightDeflection", 287632, Kind::F64, 2.75},
        {"ModelMaxSpan", 287640, Kind::F64, 6000},
        {"EdgeArrangement", 287648, Kind::I32, -1},
        {"ComposedKind", 287652, Kind::I32, 2},
        {"PlateThickness", 287656, Kind::F64, 10},
        {"PlateWidth", 287664, Kind::F64, 200},
        {"kf", 287672, Kind::F64, 8},
        {"Rwf", 287680, Kind::F64, 215},
        {"ModelMaxima[0] MaxPlateMomentSum", 287688, Kind::F64, 101.5},
        {"ModelMaxima[1] MaxPlateLoadSum", 287696, Kind::F64, 202.5},
        {"ModelMaxima[2] MaxLowerFlangeLoadSum", 287704, Kind::F64, 303.5},
        {"RsuSource", 287712, Kind::I32, 2},
        {"PlateStandard", 287720, Kind::I32, 1},
        {"GammaNItem", 474388, Kind::I32, 1},
        {"ProfileStandard", 474392, Kind::I32, 2},
        {"EdgeStepGiven", 474396, Kind::I32, 1},
        {"SimpleBeam", 474400, Kind::I32, 1},
        {"Krn", 474408, Kind::F64, 0.725},
        {"FlexCompA", 494416, Kind::F64, 180},
        {"FlexCompB", 494424, Kind::F64, 60},
        {"FlexTens", 494432, Kind::F64, 400},
        {"LimitWidth", 494440, Kind::F64, 300},
        {"LimitHeight", 494448, Kind::F64, 600},
        {"CheckCount[0] tensioned", 494456, Kind::I32, 3},
        {"CheckCount[1] compressed", 494460, Kind::I32, 15},
        {"CheckCount[2] compressed-bent", 494464, Kind::I32, 22},
        {"CheckCount[3] bending", 494468, Kind::I32, 22},
        {"CheckCount[4] tension-bent", 494472, Kind::I32, 10},
        {"SectionKind", 494480, Kind::I32, 4},
        {"Series", 494484, Kind::I32, 13},
        {"SeriesItem", 494488, Kind::I32, 2},
        {"Gruppa", 494496, Kind::I32, 3},
        {"ElementClass", 494500, Kind::I16, 2},
        {"Ry", 494512, Kind::F64, 340},
        {"Ru", 494520, Kind::F64, 470},
        {"RangeFrom", 494528, Kind::F64, 10},
        {"RangeTo", 494536, Kind::F64, 20},
        {"gamma_m", 494544, Kind::F64, 1.025},
        {"gamma_n", 494552, Kind::F64, 1.1},
        {"SizeLimitsOn", 494560, Kind::U8, 1},
    };
    // On a mismatch, the message names the field and its offset, so a shifted field shows where it
    // landed.
    for (const Slot& s : slots) EXPECT_EQ(Read(b, s), s.value) << s.field << " at " << s.offset;

    // Nothing else was set: the open stretches and every table stay zero.
    std::vector<std::uint8_t> rest = b;
    // A copy has every checked slot zeroed; comparing it to all zeros then shows that no setter
    // wrote into padding, an open stretch or a table.
    for (const Slot& s : slots) {
        // Width per kind: F64 is 8 bytes, I32 is 4, I16 is 2 and U8 is 1.
        const std::size_t width = s.kind == Kind::F64   ? 8
                                  : s.kind == Kind::I32 ? 4
                                  : s.kind == Kind::I16 ? 2
                                                        : 1;
        std::memset(rest.data() + s.offset, 0, width);
    }
    // This holds only because a new block serializes to all zero bytes, as NewBlockIsAllZeroBytes
    // checks.
    EXPECT_EQ(rest, std::vector<std::uint8_t>(b.size(), 0));
}

TEST(SelectProfData, ElementTablesAreIndexedByElementAndRow) {
    auto d = std::make_unique<SelectProfData>();
    struct Cell {
        int e, r;
    };
    // The cells reach the first element, the last element 99 and the last row 49, so a wrong
    // stride in any table would push a value out of place.
    const Cell cells[] = {{0, 0}, {3, 7}, {42, 0}, {99, 49}};
    for (const Cell& c : cells) {
        // The tag encodes element and row, e.g. element 3, row 7 gives 3007.5; each table adds its
        // own step so that no two tables share a value.
        const double tag = 1000.0 * c.e + c.r + 0.5;
        d->RsuCount[c.e] = 1 + c.r;
        d->L[c.e] = tag + 1;
        d->lef_XZ[c.e] = tag + 2;
        d->lef_XY[c.e] = tag + 3;
        d->mu_XZ[c.e] = tag + 4;
        d->mu_XY[c.e] = tag + 5;
        d->l_c[c.e] = tag + 6;
        for (int k = 0; k < 5; ++k) d->Rsu[c.e][c.r][k] = tag + 10 + k;  // N, My, Qz, Mz, Qy
        d->qz[c.e][c.r] = tag + 20;
        d->ModelRsuX[c.e][c.r] = tag + 30;
    }
    d->ModelSelfWeightRsu[0] = {1, 2, 3, 4, 5};
    d->ModelSelfWeightRsu[49] = {6, 7, 8, 9, 10};
    const std::vector<std::uint8_t> b = d->ToBytes();

    for (const Cell& c : cells) {
        const double tag = 1000.0 * c.e + c.r + 0.5;
        SCOPED_TRACE(testing::Message() << "element " << c.e << ", row " << c.r);
        // RsuCount entries are int32 at 8 + 4e; element 99 sits at 404, ending just before gamma_c
        // at 408.
        EXPECT_EQ(At<std::int32_t>(b, 8 + 4 * c.e), 1 + c.r);
        // L, lef_XZ, lef_XY, mu_XZ and mu_XY are 100 doubles each, 800 bytes apart: 416, 1216,
        // 2016, 2816, 3616.
        EXPECT_EQ(At<double>(b, 416 + 8 * c.e), tag + 1);
        EXPECT_EQ(At<double>(b, 1216 + 8 * c.e), tag + 2);
        EXPECT_EQ(At<double>(b, 2016 + 8 * c.e), tag + 3);
        EXPECT_EQ(At<double>(b, 2816 + 8 * c.e), tag + 4);
        EXPECT_EQ(At<double>(b, 3616 + 8 * c.e), tag + 5);
        EXPECT_EQ(At<double>(b, 244416 + 8 * c.e), tag + 6);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(At<double>(b, 4416 + 2000 * c.e + 40 * c.r + 8 * k), tag + 10 + k);
        // qz and ModelRsuX hold 50 doubles (400 bytes) per element; element 99, row 49 of qz is at
        // 244408 and ends exactly at l_c's 244416.
        EXPECT_EQ(At<double>(b, 204416 + 400 * c.e + 8 * c.r), tag + 20);
        EXPECT_EQ(At<double>(b, 245592 + 400 * c.e + 8 * c.r), tag + 30);
    }
    for (int k = 0; k < 5; ++k) {
        // ModelSelfWeightRsu is indexed by row only, 40 bytes a row; row 49 ends at 287592, where
        // ModelRestraintStep1 begins.
        EXPECT_EQ(At<double>(b, 285592 + 8 * k), 1 + k);
        EXPECT_EQ(At<double>(b, 285592 + 40 * 49 + 8 * k), 6 + k);
    }
}

TEST(SelectProfData, GradesAndMaterialRecordsLieAtTheirFileOffsets) {
    auto d = std::make_unique<SelectProfData>();
    // "С345" with a Cyrillic С is 0xD1 '3' '4' '5' in code page 1251.
    ASSERT_TRUE(project::SetFieldText(d->Grade,
                                      "\xD1"
                                      "345"));
    ASSERT_TRUE(project::SetFieldText(d->PlateGrade,
                                      "\xD1"
                                      "255"));
    // The later check at 494502 still expects the first grade, so a refused call must leave the
    // field as it was.
    EXPECT_FALSE(project::SetFieldText(d->Grade, "0123456789")) << "no room for the terminator";
    d->ProfileMaterial.E = 206000;
    d->ProfileMaterial.standardIndex = 1;
    d->PlateMaterial.Ry = 240;
    d->PlateMaterial.density = 7850;
    const std::vector<std::uint8_t> b = d->ToBytes();

    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 494502),
              "\xD1"
              "345");
    // The byte after the four characters must be the terminator.
    EXPECT_EQ(b[494502 + 4], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 287724),
              "\xD1"
              "255");
    // The member material record starts at 287736 and the plate record at 287808, 72 bytes later;
    // within a record, the standard index is an int16 at +10, E at +16, Ry at +40 and density at
    // +64.
    EXPECT_EQ(At<std::int16_t>(b, 287736 + 10), 1);  // member material: standard index
    EXPECT_EQ(At<double>(b, 287736 + 16), 206000);   // E
    EXPECT_EQ(At<double>(b, 287808 + 40), 240);      // plate material: Ry
    EXPECT_EQ(At<double>(b, 287808 + 64), 7850);     // density
    // Both accessors are expected to return the stored text without the terminator.
    EXPECT_EQ(d->GradeBytes(),
              "\xD1"
              "345");
    EXPECT_EQ(d->PlateGradeBytes(),
              "\xD1"
              "255");
}

TEST(SelectProfData, NewBlockIsAllZeroBytes) {
    const auto d = std::make_unique<SelectProfData>();
    // kSize is the full image length, matching the 494568 checked in the first test.
    EXPECT_EQ(d->ToBytes(), std::vector<std::uint8_t>(SelectProfData::kSize, 0));
}

TEST(SelectProfData, BytesReadFromAFileAreWrittenBackUnchanged) {
    // Arbitrary bytes everywhere, open stretches and padding included.
    std::vector<std::uint8_t> image(SelectProfData::kSize);
    // A fixed seed makes the image identical on every run.
    std::mt19937 random(20240305);
    for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
    // A material record ends its grade key within its field.
    image[287736 + 9] = 0;
    image[287808 + 9] = 0;

    auto d = std::make_unique<SelectProfData>();
    d->ReadFrom(image.data());
    EXPECT_EQ(d->ToBytes(), image);

    // Writing over an existing image leaves no byte of it behind.
    std::vector<std::uint8_t> target(SelectProfData::kSize, 0xAB);
    // The target starts as 0xAB everywhere, so any byte WriteTo skipped would show as 0xAB instead
    // of the image byte.
    d->WriteTo(target.data());
    EXPECT_EQ(target, image);
}

TEST(WeldedSectionSettings, FieldsLieAtTheirFileOffsets) {
    WeldedSectionSettings s;
    const double values[17] = {1.0, 100, 500, 1.25, 0.75, 1.15, 5,   1.0, 10,
                               10,  40,  6,   20,   200,  800,  300, 1000};
    // The pointers follow the file order, so field i is expected at byte 8 * i.
    double* fields[17] = {&s.gamma_c,
                          &s.lambda0,
                          &s.EdgeStep,
                          &s.delta_lambda,
                          &s.delta_w,
                          &s.delta_f,
                          &s.RoundHeight,
                          &s.PlateList,
                          &s.RoundWidth,
                          &s.MinFlangeThickness,
                          &s.MaxFlangeThickness,
                          &s.MinWebThickness,
                          &s.MaxWebThickness,
                          &s.MinFlangeWidth,
                          &s.MaxFlangeWidth,
                          &s.MinWebHeight,
                          &s.MaxWebHeight};
    for (int i = 0; i < 17; ++i) *fields[i] = values[i];
    s.OwnLimits = 1;
    const auto b = s.ToBytes();
    // The 17 doubles take 136 bytes, OwnLimits is the single byte at 136, and bytes 137 to 215
    // must stay zero.
    ASSERT_EQ(b.size(), 216u);
    // gamma_c, lambda0, EdgeStep, the three delta factors, RoundHeight,
    // PlateList, RoundWidth, then the eight size limits: doubles from 0 to 128.
    for (int i = 0; i < 17; ++i) {
        double v;
        std::memcpy(&v, b.data() + 8 * i, 8);
        EXPECT_EQ(v, values[i]) << "offset " << 8 * i;
    }
    EXPECT_EQ(b[136], 1);
    for (std::size_t i = 137; i < 216; ++i) EXPECT_EQ(b[i], 0) << "open byte " << i;
}

TEST(WeldedSectionSettings, BytesReadFromAFileAreWrittenBackUnchanged) {
    // The empty braces zero the array before the loop fills every byte at random.
    WeldedSectionSettings::Bytes image{};
    std::mt19937 random(77);
    for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
    WeldedSectionSettings s;
    // Reading then writing must keep every byte, including the stretch after OwnLimits that no
    // field covers.
    s.ReadFrom(image.data());
    EXPECT_EQ(s.ToBytes(), image);
}
