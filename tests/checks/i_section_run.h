#pragma once
// One run of the I-section executor for the tests: the condition record and
// the input of a member in a given steel (E = 206000 MPa, γc = 1, table 32
// limits 180 - 60 α and 400 in tension, ordinary responsibility, class 1,
// paired stiffeners, every check performed), its elements and design rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/condition_check.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_executor.h"
#include "platform/core/cp1251.h"
#include "sectiondata/section_record.h"

namespace checks_testing {

struct ISectionRun {
    std::unique_ptr<checks::ConditionRecord> record = std::make_unique<checks::ConditionRecord>();
    checks::CheckInput input{};
    checks::ExecutorResults results{};
    checks::ExecutorElements elements{};
    checks::KindFlags kinds{};
    std::int32_t code = 0;

    ISectionRun(const std::string& gradeUtf8, const sectiondata::SectionRecord& s,
                int type = checks::kTypeISection) {
        record->steel.SetGradeKeyBytes(platform::Utf8ToCp1251(gradeUtf8));
        record->steel.E = 206000;
        record->sections[0].section_type = type;
        record->sections[0].section = s;
        input.gamma_c = 1;
        input.lambda_u_a = 180;
        input.lambda_u_b = 60;
        input.lambda_u_tension = 400;
        input.gamma_n_item = 1;
        input.structure_group = 2;
        input.element_class = 1;
        input.stiffener_arrangement = 1;  // paired
        input.perform.fill(1);
    }
    // An element of length L with both length factors 1, the flanges
    // restrained every lc (0: at lef_xy).
    void Element(int e, double L, double lc = 0) {
        input.length[e] = L;
        input.lef_xz[e] = L;
        input.lef_xy[e] = L;
        input.restraint_step_1[e] = lc;
        input.restraint_step_2[e] = lc;
    }
    // Forces in kN and kN*m, qz in kN/m.
    void AddRow(int element, checks::DesignRow row, double qz = 0) {
        const int i = record->row_count++;
        record->rows[i] = row;
        record->row_element[i] = element;
        record->qz_krn[i][0] = qz;
        record->qz_rows[i][0] = qz;
    }
    // Classifies the design rows, then runs the checks of `kind` with
    // `count` positions.
    int Execute(int kind, int count) {
        kinds = {};
        EXPECT_EQ(checks::SetConditionCheck(*record, input, kinds), checks::kStatusPassed);
        input.element_kind = kind;
        input.check_count = count;
        return checks::Check_Execute(*record, input, code, results, elements);
    }
};

}  // namespace checks_testing
