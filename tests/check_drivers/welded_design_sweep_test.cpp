// The welded I-section design over a grid of beams and columns as engineers
// ask for them: a design that reports a section hands over one that passes
// the whole check the window runs on it (it used to leave aside the
// lateral-torsional stability of a beam and the stiffeners at the user's
// step); a design that finds no such section says so by its status and shows
// the one that failed least; a design that refuses keeps the user's section;
// the designs that pass keep their number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/welded_design.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using project::SelectProfData;
using sectiondata::SectionRecord;
using welded_testing::kSteels;
using welded_testing::Steel;
using welded_testing::WeldedProject;

// One element of one design-force row: L (mm), N, My, Qz (kN, kN·m), qz (kN/m).
struct Member {
    const char* name;
    double L;
    SelectProfData::Forces forces;
    double qz;
    bool beam;
};
const Member kMembers[] = {
    {"beam 6 m 150", 6000, {0, 150, 100, 0, 0}, 0, true},
    {"beam 6 m 150 with qz", 6000, {0, 150, 100, 0, 0}, 33.333, true},
    {"beam 6 m 400", 6000, {0, 400, 270, 0, 0}, 0, true},
    {"beam 12 m 1000", 12000, {0, 1000, 330, 0, 0}, 0, true},
    {"column 3 m N 2000 My 200", 3000, {-2000, 200, 70, 0, 0}, 0, false},
    {"column 6 m N 1000", 6000, {-1000, 0, 0, 0, 0}, 0, false},
    {"column 12 m N 200", 12000, {-200, 0, 0, 0, 0}, 0, false},
    {"column 12 m N 2000 My 800", 12000, {-2000, 800, 133.3, 0, 0}, 0, false},
};

struct Outcome {
    int passing = 0;
    int failingButDesigned = 0;
    int refused = 0;
};

// 3 steels x 8 members x 2 algorithms x limits off / on: 96 designs. Beams
// take algorithms 0 and 1, columns 0 and 2.
TEST(WeldedDesignSweep, ADesignedSectionPassesItsChecksAndARefusalKeepsTheUsersSection) {
    Outcome outcome;
    for (const Steel& steel : kSteels)
        for (const Member& m : kMembers)
            for (const int algorithm : {0, m.beam ? 1 : 2})
                for (const bool limits : {false, true}) {
                    const std::string what = std::string(steel.grade) + ", " + m.name + ", algorithm " +
                                             std::to_string(algorithm) + (limits ? ", limits" : "");
                    SCOPED_TRACE(what);
                    testing_support::ScriptedMessageBoxes boxes;
                    boxes.AllowAny();
                    WeldedProject p(steel.grade, steel.Ry);
                    p.host.options.algorithm = algorithm;
                    p.weldedSettings.OwnLimits = limits ? 1 : 0;
                    p.weldedSettings.EdgeStep = 1000;
                    const int e = p.AddElement(m.L);
                    p.data->l_c[e] = 1000;
                    p.data->EdgeStepGiven = 1;
                    p.AddRow(e, m.forces, m.qz);
                    const SectionRecord user = p.weldedSection;
                    double mass = 0;
                    const int design = checks::WeldedSectionSelection(p.ctx, mass);
                    if (design != checks::kStatusPassed && design != checks::kStatusFailed) {
                        ++outcome.refused;
                        EXPECT_EQ(p.weldedSection.ToBytes(), user.ToBytes());
                        continue;
                    }
                    const int status = welded_testing::WholeCheck(p);
                    EXPECT_EQ(status == checks::kStatusPassed, design == checks::kStatusPassed);
                    if (status == checks::kStatusPassed) {
                        ++outcome.passing;
                    } else {
                        ++outcome.failingButDesigned;
                        const SectionRecord& s = p.weldedSection;
                        ADD_FAILURE()
                            << "designed " << s.hw << " x " << s.tw << " / " << s.b1 << " x " << s.t1 << " / "
                            << s.b2 << " x " << s.t2 << " fails: status " << status;
                    }
                }
    std::printf("welded design sweep: %d passing, %d failing but designed, %d refused\n", outcome.passing,
                outcome.failingButDesigned, outcome.refused);
    EXPECT_EQ(outcome.failingButDesigned, 0);
    EXPECT_EQ(outcome.passing + outcome.failingButDesigned + outcome.refused, 96);
    // A design that refused every member would pass the checks above. Since
    // the design searches the allowed plates before it gives up, every member
    // of this sweep has a passing section and none is refused (88 of 96 passed
    // while the rounds alone decided).
    EXPECT_EQ(outcome.passing, 96);
}

}  // namespace
