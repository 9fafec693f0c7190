// The bending runs over one check input keep what they found of the member's
// elastic lateral-torsional stability for the runs after them over the same
// section (the runs of a cantilever's two load kinds read the same
// diagrams). A run over another section must read nothing of it, and one
// over the same section reads it to the same end: check 8 and its critical
// moment are those of a fresh input, to the last bit.
#include <gtest/gtest.h>

#include <vector>

#include "checks/check_records.h"
#include "tests/checks/i_section_run.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks_testing::WeldedPlates;

// A typed cantilever of 6 m in C245, its load at the tip on the upper
// flange, the rows at its root (−30 kN·m) and at its tip (+30 kN·m, a
// counter moment), 10 kN of shear: the elastic bound holds φb of each
// section below its rule (as the record says).
struct Cantilever : checks_testing::ISectionRun {
    explicit Cantilever(const sectiondata::SectionRecord& s) : ISectionRun("C245", s) {
        record->plate_steel = record->steel;
        input.qy_index = 2;
        input.load_flange = 0;
        input.load_kind = 0;
        input.support_scheme = 1;
        input.web_welds = -1;
        Element(0, 6000);
        input.restraint_step_empty[0] = 1;
        AddRow(0, {0, 0, -30, 10, 0, 0});
        AddRow(0, {0, 0, 30, 10, 0, 0});
    }
    int Run() { return Execute(checks::kBending, 22); }
};

TEST(LateralTorsionalMemo, ARunOverAnotherSectionReadsNothingOfTheRunBefore) {
    testing_support::ScriptedMessageBoxes boxes;
    const std::vector<sectiondata::SectionRecord> sections = {
        WeldedPlates(10, 800, 300, 20, 300, 20), WeldedPlates(8, 500, 200, 12, 200, 12),
        WeldedPlates(8, 600, 180, 10, 300, 16), WeldedPlates(6, 400, 150, 10, 150, 10)};
    for (std::size_t a = 0; a < sections.size(); ++a)
        for (std::size_t b = 0; b < sections.size(); ++b) {
            SCOPED_TRACE(testing::Message() << "section " << a << " then " << b);
            Cantilever fresh(sections[b]);
            ASSERT_EQ(fresh.Run(), 0);
            ASSERT_EQ(fresh.record->lateral_torsional.ElasticBound, 1);
            Cantilever reused(sections[a]);
            ASSERT_EQ(reused.Run(), 0);
            reused.record->sections[0].section = sections[b];
            ASSERT_EQ(reused.Run(), 0);
            EXPECT_EQ(reused.results[8], fresh.results[8]);
            EXPECT_EQ(reused.record->lateral_torsional.ElasticMcr,
                      fresh.record->lateral_torsional.ElasticMcr);
        }
}

}  // namespace
