// The steel of a run and the element kinds of its design rows. The section
// is a welded I-section with a web 400 x 8 and flanges 200 x 12: A = 8000 mm2,
// Ix = 246 417 067 mm4, i_x = 175.5 mm, Iy = 2 * 12 * 200³/12 + 400 * 8³/12
// = 16 017 067 mm4, half-width 100 mm; lef = 6000 mm in both planes. With
// lef = 6000 mm the random eccentricity would be e_a = 175.5/20 + 6000/750 =
// 16.775 mm: an I-section's moment inside it is still a moment.
#include "checks/condition_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "checks/check_status.h"
#include "platform/core/message_box.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::CheckInput;
using checks::ConditionRecord;
using checks::DesignRow;
using checks::KindFlags;
using checks::SetConditionCheck;
using sectiondata::SectionRecord;

constexpr int kError = platform::kMbOk | platform::kMbIconError;
constexpr int kWarning = platform::kMbOk | platform::kMbIconWarning;

SectionRecord WeldedI(double t = 12) {
    SectionRecord s;
    s.tw = 8;
    s.hw = 400;
    s.b1 = s.b2 = 200;
    s.t1 = s.t2 = t;
    s.group = s.index = -1;
    s.kind = 1;
    s.filled = 1;
    return s;
}

struct Fixture {
    std::unique_ptr<ConditionRecord> record = std::make_unique<ConditionRecord>();
    CheckInput input{};
    KindFlags kinds{};

    explicit Fixture(const std::string& grade = "C245", SectionRecord s = WeldedI()) {
        record->steel.SetGradeKeyBytes(grade);
        record->steel.E = 206000;
        record->sections[0].section_type = checks::kTypeISection;
        record->sections[0].section = s;
        input.element_class = 1;
        input.lef_xz[0] = 6000;
    }
    void AddRow(DesignRow row, int element = 0) {
        const int i = record->row_count++;
        record->rows[i] = row;
        record->row_element[i] = element;
    }
    std::set<int> KindsOfRow(int i) const {
        std::set<int> out;
        for (int g = 0; g < 5; ++g)
            if (record->row_kinds[i][g]) out.insert(g);
        return out;
    }
};

struct ClassCase {
    const char* what;
    DesignRow row;  // kN, kN*m
    bool beamModel;
    std::set<int> kinds;
    // A compressed row bent beyond m_ef = 20 in every plane: its kind-2 run
    // makes only the checks the bending run lacks.
    bool beyondMef = false;
    // A compressed-bent or tension-bent row that is a bending row for the
    // checks of its bending its own list lacks alone (the lateral-torsional
    // stability of its My, and of a tension-bent row the web's slenderness
    // and stiffeners of п. 8.5.3, 8.5.9).
    bool keptBending = false;
};

TEST(ElementKinds, EachRowIsClassifiedByItsForces) {
    const ClassCase cases[] = {
        {"tension only", {100, 0, 0, 0, 0, 0}, false, {0}},
        {"compression only", {-100, 0, 0, 0, 0, 0}, false, {1}},
        {"N = 0.05 kN is no force", {0.05, 0, 0, 0, 0, 0}, false, {1}},
        {"N = -0.05 kN is no force", {-0.05, 0, 0, 0, 0, 0}, false, {1}},
        {"no force, beam model", {0.05, 0, 0, 0, 0, 0}, true, {3}},
        {"shear 1 kN only", {0, 0, 0, 1, 0, 0}, false, {3}},
        {"shear 0.4 kN only", {0, 0, 0, 0.4, 0, 0}, false, {1}},
        {"Mz only is bent", {0, 0, 0, 0, 2, 0}, false, {3}},
        {"Qy only is bent", {0, 0, 0, 0, 0, 1}, false, {3}},
        {"Qy 0.4 kN only", {0, 0, 0, 0, 0, 0.4}, false, {1}},
        // m = 5000 * 8000 * 212 / Ix = 34.4: m_ef > 20.
        {"small N, large My", {10, 0, 50, 0, 0, 0}, false, {3}},
        // m = 0.69: tension-bent, and a bending row for its lateral-torsional
        // stability and its web.
        {"tension with moment", {100, 0, 10, 0, 0, 0}, false, {3, 4}, false, true},
        // e = 100 mm > e_a.
        {"compression with moment", {-100, 0, 10, 0, 0, 0}, false, {2, 3}, false, true},
        // e = 10 mm and 16 mm <= e_a: still compressed-bent (they were
        // centrally compressed, and the moment was never checked).
        {"compression, small eccentricity", {-100, 0, 1, 0, 0, 0}, false, {2, 3}, false, true},
        {"compression, e just within e_a", {-100, 0, 1.6, 0, 0, 0}, false, {2, 3}, false, true},
        // m = 5000 * 8000 * 212 / Ix = 34.4 > 20: bent in the plane of the
        // moment, and compressed-bent for the checks bending lacks.
        {"small compression, large My", {-10, 0, 50, 0, 0, 0}, false, {2, 3}, true},
        // Mz with N: m_z = |Mz/N| A 100 / Iy = 100 * 8000 * 100 / Iy = 4.99
        // (m_ef below 20 whatever η of table Д.2).
        {"compression with Mz only", {-300, 0, 0, 0, 30, 0}, false, {2}},
        {"tension with Mz only", {300, 0, 0, 0, 30, 0}, false, {3, 4}, false, true},
        // My of 40 N*mm (within the band) or 1 kN*m beside Mz.
        {"compression, My in the band, Mz", {-300, 0, 4e-5, 0, 30, 0}, false, {2}},
        {"compression, small My, large Mz", {-300, 0, 1, 0, 30, 0}, false, {2, 3}, false, true},
        {"tension, small My, large Mz", {300, 0, 1, 0, 30, 0}, false, {3, 4}, false, true},
        // m_z = 5000 * 8000 * 100 / Iy = 250: bent about the minor axis.
        {"small tension, large Mz", {10, 0, 0, 0, 50, 0}, false, {3}},
        {"small compression, large Mz", {-10, 0, 0, 0, 50, 0}, false, {2, 3}, true},
        // m = 0.69 in XZ within 20, m_z = 250 beyond it: the row keeps its
        // whole compressed-bent run.
        {"compression, My within and Mz beyond m_ef 20", {-10, 0, 0.1, 0, 50, 0}, false, {2, 3}},
        // |M| = 50 N*mm: counts for the tension-bent kind, not for bending.
        {"|M| = 50 N*mm in compression", {-100, 0, 5e-5, 0, 0, 0}, false, {1}},
        // At the band: no bending, no lateral-torsional stability; the web
        // of a tension-bent row is kept.
        {"|M| = 50 N*mm in tension", {100, 0, 5e-5, 0, 0, 0}, false, {3, 4}, false, true},
        {"|M| = 50 N*mm without N", {0.01, 0, 5e-5, 0, 0, 0}, false, {1}},
        {"|M| = 60 N*mm without N", {0, 0, 6e-5, 0, 0, 0}, false, {3}},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        Fixture f;
        f.input.beam_model_rows = c.beamModel ? 1 : 0;
        f.AddRow(c.row);
        ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
        EXPECT_EQ(f.KindsOfRow(0), c.kinds);
        for (int g = 0; g < 5; ++g) EXPECT_EQ(f.kinds[g], c.kinds.count(g) ? 1 : 0) << "kind " << g;
        const int limited = c.beyondMef     ? checks::kCompressedBent + 1
                            : c.keptBending ? checks::kBending + 1
                                            : 0;
        EXPECT_EQ(f.record->row_kinds[0][checks::kRowLimitedKind], limited);
    }
}

// A row that carries a span load is bent by it: the support part of a
// small load (qz 0.1 kN/m over 7 m: its shear 0.35 kN is within the band of
// 500 N, its moment a residue) is a bending row, not the centrally
// compressed row of no force that the limiting slenderness of table 32
// failed. With an axial force beside the load the row is compressed-bent or
// tension-bent and keeps the checks of its bending (the deflection).
TEST(ElementKinds, APartOfASpanLoadIsBent) {
    struct Case {
        const char* what;
        DesignRow row;
        double qz;  // kN/m
        std::set<int> kinds;
    };
    const Case cases[] = {
        {"no force", {0, 0, 1e-15, 0.35, 0, 0}, 0, {1}},
        {"support part of a span load", {0, 0, 1e-15, 0.35, 0, 0}, 0.1, {3}},
        {"compressed-bent with a span load", {-100, 0, 10, 0, 0, 0}, 0.1, {2, 3}},
        {"compressed with a span load", {-100, 0, 0, 0.35, 0, 0}, 0.1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        Fixture f;
        f.AddRow(c.row);
        f.record->qz_krn[0] = {0.725 * c.qz, 0.725 * c.qz};
        f.record->qz_rows[0] = {c.qz, c.qz};
        ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
        EXPECT_EQ(f.KindsOfRow(0), c.kinds);
    }
}

TEST(ElementKinds, ClassifyDesignRowBoundsAreExact) {
    CheckInput in{};
    // i = 180, lef = 6000: e_a = 9 + 8 = 17 mm.
    EXPECT_EQ(checks::ClassifyDesignRow(in, 50, 0, 180, 6000, 0), checks::kCentrallyTensioned);
    EXPECT_EQ(checks::ClassifyDesignRow(in, 49.9, 0, 180, 6000, 0), -1);
    EXPECT_EQ(checks::ClassifyDesignRow(in, -50, 0, 180, 6000, 0), checks::kCentrallyCompressed);
    // An I-section: a moment above the band of 50 N*mm bends the row.
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 50, 180, 6000, 0), checks::kCentrallyCompressed);
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 51, 180, 6000, 0.001), checks::kCompressedBent);
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 17000, 180, 6000, 1), checks::kCompressedBent);
    // A tube keeps the random eccentricity.
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 17000, 180, 6000, 1, true), checks::kCentrallyCompressed);
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 17100, 180, 6000, 1, true), checks::kCompressedBent);
    EXPECT_EQ(checks::ClassifyDesignRow(in, -1000, 17100, 180, 6000, 20.5), checks::kBending);
    EXPECT_EQ(checks::ClassifyDesignRow(in, 1000, 50, 180, 6000, 20), checks::kTensionBent);
    EXPECT_EQ(checks::ClassifyDesignRow(in, 1000, 50, 180, 6000, 20.5), -1);  // |M| = 50 is no bending
}

// No kind of row, bent or axial, is marked without a class of 1 to 3 (the
// compressed-bent and tension-bent kinds would take the plastic formula
// (105) of a class "other than 1"): the driver then refuses the run. Rows
// of each kind of the table above: tension, compression, compressed-bent,
// bent, tension-bent.
TEST(ElementKinds, EveryKindNeedsAnElementClass) {
    const DesignRow rows[] = {{100, 0, 0, 0, 0, 0},
                              {-100, 0, 0, 0, 0, 0},
                              {-100, 0, 10, 0, 0, 0},
                              {0, 0, 0, 1, 0, 0},
                              {300, 0, 0, 0, 30, 0}};
    for (int cls : {0, -1, 4, 32767, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "class " << cls);
        testing_support::ScriptedMessageBoxes boxes;
        Fixture f;
        f.input.element_class = cls;
        for (const DesignRow& row : rows) f.AddRow(row);
        ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
        const bool classGiven = cls >= 1 && cls <= 3;
        EXPECT_EQ(f.kinds, classGiven ? (KindFlags{1, 1, 1, 1, 1}) : (KindFlags{0, 0, 0, 0, 0}));
        for (int i = 0; i < 5; ++i) EXPECT_EQ(f.KindsOfRow(i).empty(), !classGiven) << "row " << i;
    }
}

TEST(ElementKinds, MissingEffectiveLengthWarnsPerRowAndTakes5000mm) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Не определена расчетная длина в плоскости XZ", "", kWarning);
    boxes.Expect("Не определена расчетная длина в плоскости XZ", "", kWarning);
    Fixture f;
    f.input.lef_xz[0] = 0;
    f.AddRow({-100, 0, 1.6, 0, 0, 0});
    f.AddRow({-100, 0, 0, 0, 0, 0});
    ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
    EXPECT_EQ(f.KindsOfRow(0), (std::set<int>{2, 3}));  // and its lateral-torsional stability
    EXPECT_EQ(f.KindsOfRow(1), (std::set<int>{1}));
}

TEST(ElementKinds, BeamModelRowThatIsNotBentStopsTheRun) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect(
        "РСУ на балке не соответствует изгибаемому элементу. \nДля того, чтобы выполнить проверки на "
        "заданные "
        "РСУ, необходимо переключить опцию на панели \"Расчетные сочетания усилий\", и задать расчетные "
        "длины",
        "", kError);
    Fixture f;
    f.input.beam_model_rows = 1;
    f.AddRow({0, 0, 40, 20, 0, 0});
    f.AddRow({100, 0, 0.001, 0, 0, 0});
    EXPECT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusBeamModelRow);
}

// A compressed beam-model row bent beyond m_ef = 20 is a compressed-bent row
// too, not a pure bending row: refused with the same box. A tensioned one
// beyond m_ef = 20 stays a bending row.
TEST(ElementKinds, BeamModelRowWithCompressionIsRefused) {
    for (const double N : {-10.0, 10.0}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        if (N < 0) boxes.ExpectContaining("РСУ на балке не соответствует изгибаемому элементу.");
        Fixture f;
        f.input.beam_model_rows = 1;
        f.AddRow({N, 0, 50, 0, 0, 0});  // m = 34.4
        EXPECT_EQ(SetConditionCheck(*f.record, f.input, f.kinds),
                  N < 0 ? checks::kStatusBeamModelRow : checks::kStatusPassed);
    }
}

TEST(ConditionSteel, RangeOfTheGoverningThickness) {
    testing_support::ScriptedMessageBoxes boxes;
    Fixture f("C255");
    f.AddRow({-100, 0, 0, 0, 0, 0});
    ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
    EXPECT_EQ(f.record->SteelGrade(), "C255");
    EXPECT_EQ(f.record->governing_thickness, 12);
    EXPECT_EQ(f.record->range_from, 10);  // C255: range 10-20 mm holds 12 mm
    EXPECT_EQ(f.record->range_to, 20);

    // A composed beam takes its plate when the plate is not thinner.
    f.input.composed = 1;
    f.input.plate_thickness = 25;
    ASSERT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusPassed);
    EXPECT_EQ(f.record->governing_thickness, 25);
    EXPECT_EQ(f.record->range_from, 20);
    EXPECT_EQ(f.record->range_to, 40);
}

TEST(ConditionSteel, ThicknessOutsideTheRangesClearsTheKindsOfTheEarlierRun) {
    struct Case {
        const char* grade;
        double t;
        int status;
    };
    const Case cases[] = {{"C245", 25, checks::kStatusThicknessAbove},
                          {"C345K", 3, checks::kStatusThicknessBelow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        testing_support::ScriptedMessageBoxes boxes;
        Fixture f(c.grade, WeldedI(c.t));
        f.AddRow({-100, 0, 0, 0, 0, 0});
        f.kinds = {1, 1, 1, 1, 1};
        f.record->row_kinds[0] = {1, 1, 1, 1, 1, 0};
        EXPECT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), c.status);
        EXPECT_EQ(f.kinds, (KindFlags{0, 0, 0, 0, 0}));
        EXPECT_EQ(f.KindsOfRow(0), std::set<int>{});
    }
}

TEST(ConditionSteel, UnknownGradeIsNamed) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.Expect("Стали С999 нет в списке сталей", "", kError);
    Fixture f("C999");
    f.AddRow({-100, 0, 0, 0, 0, 0});
    EXPECT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusUnknownGrade);
}

TEST(ConditionSteel, RefusedSectionAbortsTheRun) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Недопустимые размеры сечения");
    SectionRecord s = WeldedI();
    s.tw = -8;
    Fixture f("C245", s);
    f.AddRow({-100, 0, 0, 0, 0, 0});
    EXPECT_EQ(SetConditionCheck(*f.record, f.input, f.kinds), checks::kStatusAborted);
}

}  // namespace
