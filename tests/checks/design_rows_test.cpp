// Design rows from the project's design-force rows: γn, the split of a row
// with a distributed load, the beam model's self-weight correction and the
// capacity of 200 rows.
#include "checks/design_rows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "checks/check_status.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::BuildDesignRows;
using checks::ConditionRecord;
using checks::DesignForceRow;
using checks::DesignRowSettings;

DesignForceRow Row(int element, double L, std::array<double, 5> forces, double qz = 0) {
    DesignForceRow r;
    r.element = element;
    r.length = L;
    r.forces = forces;
    r.qz = qz;
    return r;
}

TEST(DesignRows, GammaNAndTheDistributedLoadSplit) {
    testing_support::ScriptedMessageBoxes boxes;
    auto record = std::make_unique<ConditionRecord>();
    const std::vector<DesignForceRow> rows = {
        Row(0, 3000, {1, 2, 3, 4, 5}),
        // qz = 10 kN/m on 6000 mm: qz L^2/8 = 45 kN*m and qz L/2 = 30 kN,
        // both times γn = 1.1 (49.5 and 33).
        Row(1, 6000, {-100, 50, 20, 0, 0}, 10),
    };
    DesignRowSettings settings;
    settings.gamma_n = 1.1;
    settings.Krn = 0.8;
    ASSERT_EQ(BuildDesignRows(*record, rows, settings), checks::kStatusPassed);
    ASSERT_EQ(record->row_count, 3);

    struct Expected {
        double N, My, Qz, Mz, Qy;
        int element;
        double qzKrn, qzRow;
    };
    const Expected expected[] = {
        {1.1, 2.2, 3.3, 4.4, 5.5, 0, 0, 0},
        {-110, 55 - 49.5, 22, 0, 0, 1, 8.8, 11},
        {-110, 55, 22 - 33, 0, 0, 1, 8.8, 11},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& d = record->rows[i];
        const Expected& e = expected[i];
        EXPECT_NEAR(d.N, e.N, 1e-9);
        EXPECT_EQ(d.reserved, 0.0);
        EXPECT_NEAR(d.My, e.My, 1e-9);
        EXPECT_NEAR(d.Qz, e.Qz, 1e-9);
        EXPECT_NEAR(d.Mz, e.Mz, 1e-9);
        EXPECT_NEAR(d.Qy, e.Qy, 1e-9);
        EXPECT_EQ(record->row_element[i], e.element);
        EXPECT_NEAR(record->qz_krn[i][0], e.qzKrn, 1e-9);
        EXPECT_NEAR(record->qz_krn[i][1], e.qzKrn, 1e-9);
        EXPECT_NEAR(record->qz_rows[i][0], e.qzRow, 1e-9);
        EXPECT_NEAR(record->qz_rows[i][1], e.qzRow, 1e-9);
    }
}

TEST(DesignRows, BeamModelSelfWeightGrowsWithTheMassOfTheSection) {
    testing_support::ScriptedMessageBoxes boxes;
    auto record = std::make_unique<ConditionRecord>();
    DesignForceRow r = Row(0, 6000, {0, 80, 40, 0, 0});
    r.self_weight = {0, 10, 4, 0, 0};
    DesignRowSettings settings;
    settings.gamma_n = 1.0;
    settings.beam_model = true;
    settings.mass_ratio = 1.5;  // the section weighs half as much again as the model assumed
    ASSERT_EQ(BuildDesignRows(*record, std::vector<DesignForceRow>{r}, settings), checks::kStatusPassed);
    EXPECT_NEAR(record->rows[0].My, 80 + 0.5 * 10, 1e-12);
    EXPECT_NEAR(record->rows[0].Qz, 40 + 0.5 * 4, 1e-12);
    EXPECT_EQ(record->rows[0].N, 0.0);

    // The correction is not applied to a row with a distributed load.
    r.qz = 2;
    ASSERT_EQ(BuildDesignRows(*record, std::vector<DesignForceRow>{r}, settings), checks::kStatusPassed);
    EXPECT_NEAR(record->rows[1].My, 80, 1e-12);
}

TEST(DesignRows, MoreThanTheRecordHoldsIsRefusedWithAMessage) {
    auto record = std::make_unique<ConditionRecord>();
    record->row_count = 7;
    // 100 rows with qz give 200 design rows: still accepted.
    std::vector<DesignForceRow> rows(100, Row(0, 1000, {-1, 0, 0, 0, 0}, 1));
    {
        testing_support::ScriptedMessageBoxes boxes;
        ASSERT_EQ(BuildDesignRows(*record, rows, DesignRowSettings{}), checks::kStatusPassed);
        EXPECT_EQ(record->row_count, 200);
    }
    rows.push_back(Row(0, 1000, {-1, 0, 0, 0, 0}));
    testing_support::ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("(201) больше допустимого (200)");
    EXPECT_EQ(BuildDesignRows(*record, rows, DesignRowSettings{}), checks::kStatusInputFault);
    EXPECT_EQ(record->row_count, 200);  // nothing written
}

}  // namespace
