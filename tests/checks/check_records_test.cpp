// The check records: starting values, the slot accessors of the report
// block and the clearing at the start of a run.
#include "checks/check_records.h"

#include <gtest/gtest.h>

namespace {

using namespace checks;

// Checks that a value-initialised CheckInput starts with the stiffener sizes, the signed N limits
// and the small moment limit, composed_kind -1 and zero elsewhere, down to element 99 of lef_xy
// and perform.
TEST(CheckRecords, FreshStartingValues) {
    const CheckInput in{};
    // Pairing each value with its name lets one loop check them all and say which one failed
    // through the streamed message.
    struct Named {
        const char* name;
        double value, expected;
    };
    const Named values[] = {
        {"stiffener_thickness", in.stiffener_thickness, 10},
        {"stiffener_width", in.stiffener_width, 100},
        {"n_zero_large_neg", in.n_zero_large_neg, -0.5},
        {"n_zero_large", in.n_zero_large, 0.5},
        {"n_zero_neg", in.n_zero_neg, -0.05},
        {"n_zero", in.n_zero, 0.05},
        {"m_zero", in.m_zero, 5e-5},
        {"composed_kind", double(in.composed_kind), -1},
        {"gamma_c", in.gamma_c, 0},
        {"brace_force_a", in.brace_force_a, 0},
        {"brace_length_b", in.brace_length_b, 0},
        {"lef_xy[99]", in.lef_xy[99], 0},
        {"perform[99]", double(in.perform[99]), 0},
        {"element_kind", double(in.element_kind), 0},
    };
    for (const auto& v : values) EXPECT_EQ(v.value, v.expected) << v.name;

    // A fresh ConditionRecord has every stiffener step at 1e6 with zero width and thickness, no
    // rows, a null weld log, and zero in the sampled report slots.
    const ConditionRecord record{};
    EXPECT_EQ(record.stiffener_step_min, 1e6);
    for (const auto& g : record.stiffener_groups) {
        EXPECT_EQ(g.step, 1e6);
        EXPECT_EQ(g.width, 0);
        EXPECT_EQ(g.thickness, 0);
    }
    EXPECT_EQ(record.row_count, 0);
    EXPECT_EQ(record.weld_log, nullptr);
    EXPECT_EQ(record.governing.Get(337), 0);
    EXPECT_EQ(record.welds.Get(45), 0);

    // Every factor and factor element of each kind and check starts at -1, the same value
    // MarkAllNotComputed writes, and so do the maximum and its element and kind.
    const UtilisationTable table;
    for (int g = 0; g < kElementKindCount; ++g) {
        for (int k = 0; k < kMaxChecksPerKind; ++k) {
            EXPECT_EQ(table.factor[g][k], -1.0);
            EXPECT_EQ(table.factor_element[g][k], -1.0);
        }
    }
    EXPECT_EQ(table.max_factor, -1.0);
    EXPECT_EQ(table.max_element, -1);
    EXPECT_EQ(table.max_kind, -1);
    EXPECT_EQ(table.perform_flags[6][29], 0);
}

// Two 32-bit integers share one double slot: the count and the formula flag sit in the low and
// high halves of slot 108, and the compression element is the high half of 109. Slots 107 and 110
// are written first, so they must come back unchanged.
TEST(GoverningCaseBlock, IntegerHalvesRoundTripWithoutTouchingNeighbours) {
    GoverningCaseBlock g;
    g.Set(107, 1.5);
    g.Set(110, -2.5);
    g.SetRowOrRecordCount(3);
    g.SetFormulaFlag(1);
    g.SetTensionElement(-1);
    g.SetCompressionElement(99);
    EXPECT_EQ(g.RowOrRecordCount(), 3);
    EXPECT_EQ(g.FormulaFlag(), 1);
    EXPECT_EQ(g.TensionElement(), -1);
    EXPECT_EQ(g.CompressionElement(), 99);
    EXPECT_EQ(g.LowInt(108), 3);
    EXPECT_EQ(g.HighInt(109), 99);
    EXPECT_EQ(g.Get(107), 1.5);
    EXPECT_EQ(g.Get(110), -2.5);
    // The halves are the first and second four bytes of the slot.
    EXPECT_EQ(g.Bytes()[108 * 8], 3);
    // The formula flag 1 lands at the start of the high half of slot 108.
    EXPECT_EQ(g.Bytes()[108 * 8 + 4], 1);
    g.SetSectionType(7);
    EXPECT_EQ(g.SectionType(), 7);
}

// The moment-row element and slot 114 are written before the grade text, so the test shows that
// neither a short key nor an overlong one overwrites them.
TEST(GoverningCaseBlock, GradeTextLivesInSlots112And113) {
    GoverningCaseBlock g;
    g.SetMomentRowElement(12);
    g.Set(114, 424.0);
    const std::string key = "\xD1\x33\x34\x35\xC1G";  // С345БG in CP1251 bytes
    g.SetGradeText(key);
    EXPECT_EQ(g.GradeText(), key);
    EXPECT_EQ(g.MomentRowElement(), 12);
    EXPECT_EQ(g.Get(114), 424.0);
    // A key longer than the 11 bytes of room is cut and never reaches slot 114.
    g.SetGradeText("0123456789ABCDEF");
    // A 16-byte key keeps only its first 11 bytes, "0123456789A".
    EXPECT_EQ(g.GradeText(), "0123456789A");
    EXPECT_EQ(g.Get(114), 424.0);
    EXPECT_EQ(g.MomentRowElement(), 12);
}

// SetSection spreads the section over the first slots (tw in 1, hw in 2, t2 in 6), and Section()
// restores even the integer group and the float extra3.
TEST(GoverningCaseBlock, SectionAndPropertiesRoundTrip) {
    GoverningCaseBlock g;
    sectiondata::SectionRecord s;
    s.tw = 8;
    s.hw = 400;
    s.b1 = 200;
    s.t1 = 12;
    s.b2 = 180;
    s.t2 = 10;
    s.group = -1;
    s.index = -1;
    s.kind = 1;
    s.extra3 = 2.5f;
    s.filled = 1;
    g.SetSectionType(1);
    g.SetSection(s);
    EXPECT_EQ(g.SectionType(), 1);
    EXPECT_EQ(g.Get(1), 8);
    EXPECT_EQ(g.Get(2), 400);
    EXPECT_EQ(g.Get(6), 10);
    const auto back = g.Section();
    EXPECT_EQ(back.b2, 180);
    EXPECT_EQ(back.group, -1);
    EXPECT_EQ(back.extra3, 2.5f);
    EXPECT_EQ(back.filled, 1);

    sectiondata::SectionProps p;
    p.A = 8000;
    p.Ix = 2.4e8;
    p.Iy = 1.6e7;
    p.W4 = 77;
    p.Orientation = 1;
    g.SetGrossProps(p);
    // Changing only A before the net write tells the two blocks apart: the gross A stays 8000 in
    // slot 12 and the net A of 7000 goes to slot 60.
    p.A = 7000;
    g.SetNetProps(p);
    EXPECT_EQ(g.Get(12), 8000);
    EXPECT_EQ(g.Get(13), 2.4e8);
    EXPECT_EQ(g.Get(14), 1.6e7);
    EXPECT_EQ(g.Get(60), 7000);
    EXPECT_EQ(g.GrossProps().W4, 77);
    EXPECT_EQ(g.NetProps().Orientation, 1);
    // An orientation of 1 shows up as the low integer half of slot 59.
    EXPECT_EQ(g.LowInt(59), 1);
}

// Each report field gets a nonzero value first, so reading zero afterwards proves that
// ClearReportSlots cleared it.
TEST(ConditionRecord, ReportSlotsAreClearedAtTheStartOfARun) {
    ConditionRecord r;
    r.governing.Set(200, 240);
    r.governing.SetGradeText("C255");
    r.welds.Set(22, 0.7);
    r.row_count = 5;
    r.plastic_bending.lateral = 1;
    r.plastic_bending.Mpl = 2e9;
    ClearReportSlots(r);
    EXPECT_EQ(r.governing.Get(200), 0);
    // the plastic branches of an earlier bending run are not reported again
    EXPECT_EQ(r.plastic_bending.lateral, 0);
    EXPECT_EQ(r.plastic_bending.Mpl, 0);
    EXPECT_EQ(r.governing.GradeText(), "");
    EXPECT_EQ(r.welds.Get(22), 0);
    EXPECT_EQ(r.row_count, 5);  // only the report blocks
}

// ResetStiffenerSlots fills three groups of three slots from slot 320: a step of 1e6 in 320, 323
// and 326, each followed by a zero width and thickness.
TEST(ConditionRecord, StiffenerSlotsResetToNone) {
    GoverningCaseBlock g;
    g.ResetStiffenerSlots();
    for (int group = 0; group < 3; ++group) {
        EXPECT_EQ(g.Get(320 + 3 * group), 1e6);
        EXPECT_EQ(g.Get(321 + 3 * group), 0);
        EXPECT_EQ(g.Get(322 + 3 * group), 0);
    }
}

// MarkAllNotComputed sets the factors, their elements and the maxima back to -1 but leaves
// perform_flags alone, so the flag set beforehand is still 1.
TEST(UtilisationTable, MarkingKeepsThePerformFlags) {
    UtilisationTable t;
    t.perform_flags[3][5] = 1;
    t.factor[3][5] = 0.8;
    t.factor_element[3][5] = 2;
    t.max_factor = 0.8;
    t.max_kind = 3;
    t.MarkAllNotComputed();
    EXPECT_EQ(t.factor[3][5], -1.0);
    EXPECT_EQ(t.factor_element[3][5], -1.0);
    EXPECT_EQ(t.max_factor, -1.0);
    EXPECT_EQ(t.max_kind, -1);
    EXPECT_EQ(t.perform_flags[3][5], 1);
}

}  // namespace
