// The rows of a beam model carry the member's own weight of the section the
// model assumed (m0); the check grows that part with m/m0 for the section
// it checks. The part is what the self-weight case adds to the row's
// combination: ψ·γf of its forces, ψ·reduction of its deflection, none
// where the combination leaves it out. So the rows checked are those of the
// loads with the own weight of the section checked, whatever section the
// model ran with.
//
// A simple span of 6 m (pin, roller), the model run with 30Б1 (A0, Ix0):
// case 1 its own weight w0 = A0·7850e-6·9.81e-3 kN/m (γf 1.05, reduction 1),
// case 2 q = 10 kN/m (γf 1.2, reduction 0.5); one combination (ψ, 1). For a
// section of A and Ix, by hand:
//   My at mid-span = (1.2·10 + ψ·1.05·w0·A/A0)·6²/8 kN·m,
//   f = 5·(0.5·10 + ψ·w0·A/A0)·6000⁴/(384·206000·Ix) mm.
// With ψ 0 the rows hold no own weight, and a lighter section checked must
// not take off a weight they never held (it did: the part was γf of the own
// weight whatever the combination, and 25Б1 was checked for 53.70 kN·m of
// the 54.00 its loads give).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "loads/model/beam_envelope.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/loads_core/load_model_fixture.h"

namespace {

using driver_testing::Project;

using driver_testing::PropsOf;

TEST(ModelSelfWeightRows, TheRowsCheckedCarryTheOwnWeightOfTheSectionChecked) {
    const sectiondata::SectionProps p0 = PropsOf("30Б1");
    const double w0 = p0.A * 7850e-6 * 9.81e-3;  // kN/m
    for (const double psi : {0.0, 0.5, 1.0}) {
        Project pr;
        project::SelectProfData& d = *pr.data;
        pr.SetSteel("C245");
        driver_testing::WindowFlags(pr);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
        m.PutParamSect(p0);
        m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
        loads::CaseLoads own, live;
        own.QLoads = {{0, 6, w0, w0}};
        own.PlaceCodes = {loads::kPlaceWholeSection};
        own.Distances = {0};
        live.QLoads = {{0, 6, 10, 10}};
        live.PlaceCodes = {loads::kPlaceUpperFlange};
        live.Distances = {0};
        model_test::AddCases(m, {{own, model_test::Fields(0, "1.05", "1", true)},
                                 {live, model_test::Fields(1, "1.2", "0.5")}});
        m.Combinations = {1, 1, {psi, 1}};
        m.BracingStepXY = 1;  // braced: the strength governs, not this test's subject
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, d));
        d.RsuSource = project::kRsuBeamModel;
        for (const char* name : {"25Б1", "30Б1", "35Б1"}) {
            SCOPED_TRACE(std::string(name) + ", ψ of the own weight " + std::to_string(psi));
            const sectiondata::SectionProps p = PropsOf(name);
            const double ratio = p.A / p0.A;
            std::uint8_t flag = 0;
            checks::Check_profil(pr.ctx, driver_testing::RowOf(sectiondata::kSeriesB, name), 0, flag);
            const checks::ConditionRecord& r = checks::GlobalConditionRecord();
            double My = 0;
            for (int i = 0; i < r.row_count; ++i) My = std::max(My, r.rows[static_cast<std::size_t>(i)].My);
            // The rows' rounding: 10 N·m, the parts' 1 N·m.
            EXPECT_NEAR(My, (1.2 * 10 + psi * 1.05 * w0 * ratio) * 36 / 8, 0.015);
            const double f = 5 * (0.5 * 10 + psi * w0 * ratio) * std::pow(6000.0, 4) / (384 * 206000 * p.Ix);
            EXPECT_NEAR(std::fabs(d.CorrectedDeflection), f, 2e-3 * f);
        }
    }
}

}  // namespace
