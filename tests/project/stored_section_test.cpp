// A stored catalogue section is found again by its dimensions when the row
// at its stored index is another section. Rows of ГОСТ Р 57837-2017 series
// 11 (Б) as this catalogue holds them: 18Б2 row 8, 20Б1 row 9, 30Б2 row 17,
// 70Б2 row 46, 70Б4 row 48; an earlier table had 20Б0 at row 9 and so every
// later row one place further, 70Б2 with a 13 mm web and 13С1 (series 14,
// row 0) as 128 x 118.
#include "project/stored_section.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_message_boxes.h"

namespace {

using project::RelinkStoredSection;
using project::StoredSectionOutcome;
using sectiondata::SectionRecord;

// A record as the catalogue writes it: hw is the clear web (h - 2 tf for an
// I-beam, h - tf for a tee); the composed beam stores a tee without its
// second flange (b2 = t2 = 0).
SectionRecord Record(int kind, int group, int index, double h, double b, double tw, double tf,
                     bool secondFlange = true) {
    SectionRecord s;
    s.kind = static_cast<std::uint8_t>(kind);
    s.group = group;
    s.index = index;
    s.tw = tw;
    s.b1 = b;
    s.t1 = tf;
    s.hw = kind == sectiondata::kKindTee ? h - tf : h - 2 * tf;
    if (secondFlange) {
        s.b2 = b;
        s.t2 = tf;
    }
    s.filled = 1;
    return s;
}

constexpr int kI = sectiondata::kKindISection;
constexpr int kTee = sectiondata::kKindTee;

TEST(StoredSection, FoundAgainByItsDimensions) {
    struct Case {
        const char* what;
        SectionRecord stored;
        StoredSectionOutcome outcome;
        std::string name;
        int index;                  // after the call
        double hw, b1, tw, b2, t2;  // after the call
    };
    const Case cases[] = {
        {"20Б1 stored at its earlier row 10", Record(kI, 11, 10, 200, 100, 5.5, 8),
         StoredSectionOutcome::kRelinked, "20Б1", 9, 184, 100, 5.5, 100, 8},
        {"70Б4 stored at its earlier row 49, past the end", Record(kI, 11, 49, 710, 262, 17, 25),
         StoredSectionOutcome::kRelinked, "70Б4", 48, 660, 262, 17, 262, 25},
        {"30Б2 at its row", Record(kI, 11, 17, 300, 150, 6.5, 9), StoredSectionOutcome::kKept, "", 17, 282,
         150, 6.5, 150, 9},
        // 70Б2 of the earlier table: tw 13 becomes the standard's 12.5 mm.
        {"70Б2 with a 13 mm web", Record(kI, 11, 47, 697, 260, 13, 18.5), StoredSectionOutcome::kRelinked,
         "70Б2", 46, 660, 260, 12.5, 260, 18.5},
        // 13С1 of the earlier table 128 x 118: now 126.5 x 114, hw = 126.5 - 18.
        {"13С1 as 128 x 118", Record(kI, 14, 0, 128, 118, 9, 9), StoredSectionOutcome::kRelinked, "13С1", 0,
         108.5, 114, 9, 114, 9},
        {"20Б0, no row of the standard", Record(kI, 11, 9, 198, 99, 4.5, 7), StoredSectionOutcome::kNotFound,
         "20Б0", 9, 184, 99, 4.5, 99, 7},
        {"a section no table had", Record(kI, 11, 3, 333, 111, 5, 7), StoredSectionOutcome::kNotFound,
         "h = 333, b = 111, tw = 5, tf = 7 мм", 3, 319, 111, 5, 111, 7},
        // Tees of the composed beam: half the I-beam, no second flange.
        {"30БТ2 at its earlier row 18", Record(kTee, 35, 18, 150, 150, 6.5, 9, false),
         StoredSectionOutcome::kRelinked, "30БТ2", 17, 141, 150, 6.5, 0, 0},
        {"70БТ2 with a 13 mm web", Record(kTee, 35, 47, 348.5, 260, 13, 18.5, false),
         StoredSectionOutcome::kRelinked, "70БТ2", 46, 330, 260, 12.5, 0, 0},
        {"20БТ0", Record(kTee, 35, 9, 99, 99, 4.5, 7), StoredSectionOutcome::kNotFound, "20БТ0", 9, 92, 99,
         4.5, 99, 7},
        // Records that are no row of the ГОСТ Р 57837 series stay as stored.
        {"welded", Record(kI, -1, -1, 500, 200, 8, 12), StoredSectionOutcome::kKept, "", -1, 476, 200, 8, 200,
         12},
        {"ТУ series", Record(kI, 1, 3, 400, 180, 8, 12), StoredSectionOutcome::kKept, "", 3, 376, 180, 8, 180,
         12},
    };
    testing_support::ScriptedMessageBoxes boxes;  // the lookup shows nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SectionRecord s = c.stored;
        const project::StoredSectionLink link = RelinkStoredSection(s);
        EXPECT_EQ(link.outcome, c.outcome);
        EXPECT_EQ(link.name, c.name);
        EXPECT_EQ(s.index, c.index);
        EXPECT_EQ(s.group, c.stored.group);
        EXPECT_EQ(s.kind, c.stored.kind);
        EXPECT_DOUBLE_EQ(s.hw, c.hw);
        EXPECT_EQ(s.b1, c.b1);
        EXPECT_EQ(s.tw, c.tw);
        EXPECT_EQ(s.b2, c.b2);
        EXPECT_EQ(s.t2, c.t2);
        if (c.outcome != StoredSectionOutcome::kRelinked) {
            EXPECT_EQ(s.ToBytes(), c.stored.ToBytes());
        }
    }
}

TEST(StoredSection, RecordsWithoutARowAreKept) {
    SectionRecord empty = Record(kI, 11, 9, 198, 99, 4.5, 7);
    empty.filled = 0;
    SectionRecord tube;
    tube.kind = sectiondata::kKindSquareTube;
    tube.group = 11;
    tube.index = 9;
    tube.filled = 1;
    for (SectionRecord s : {empty, tube}) {
        const SectionRecord before = s;
        EXPECT_EQ(RelinkStoredSection(s).outcome, StoredSectionOutcome::kKept);
        EXPECT_EQ(s.ToBytes(), before.ToBytes());
    }
}

}  // namespace
