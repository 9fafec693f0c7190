// The beam model runs with one section; the check of another scales the
// model's deflection to it: the self-weight part of each combination with
// m/m0, the whole with I0/I. Which combination deflects most depends on the
// section's own weight: under a wind uplift a heavy roof beam deflects most
// downwards under snow, a light one upwards under the wind. The check takes
// the combination that governs for the section it checks, so that a section
// gives over a model run with any other section what it gives over its own
// model, and a selection takes what it takes over the model of each
// candidate. (It scaled the one deflection of the model's own governing
// combination: over a model run with 50Б1 the selection took 18Б1 at
// 31.06 mm, the snow's deflection of 50Б1 scaled, where 18Б1 deflects
// 47.03 mm under the wind, 1.333 of its limit.)
//
// The roof beams: series Б, C245, the window's flags; a simple span l, both
// flanges braced every 1 m; case 1 the own weight of the model's section
// (mass per metre · 9.81·10⁻³ kN/m to three decimals, γf 1.05), case 2 q 0.5
// kN/m (γf 1.2), case 3 snow 1.0 kN/m (γf 1.4), case 4 wind w kN/m upwards
// (γf 1.4), all on the upper flange, reduction factors 1; combinations
// (1, 1, 1, 0) and (1, 1, 0, 1). The deflection is the model's, Σ ψ·v of
// the cases at their normative values (γf enters no deflection); its limit
// l/N of СП 20.13330 table Д.1 (l 7.5 m: N = 200 + 50·1.5/6 = 212.5).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/check_status.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "loads/model/beam_envelope.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/model_takeover_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

constexpr int kBending = checks::kBending;
constexpr std::size_t kDeflection = 20;  // check 20 of the bending list

struct Roof {
    double span;  // m
    double wind;  // kN/m, upwards negative
};

using driver_testing::PropsOf;

// What «Проверить» of a section shows: its status, the deflection of check
// 20 and its factor, and the largest factor of all.
struct Shown {
    int status = -1;
    double f = 0;
    double deflection = 0;
    double largest = 0;
};

// The project of a roof beam whose model ran with `section`, taken over as
// the window takes it.
struct RoofProject : driver_testing::Project {
    RoofProject(const Roof& roof, const std::string& section) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(
            driver_testing::RoofBeamModel(PropsOf(section), roof.span, roof.wind), *this, 0));
    }
    Shown Check(const std::string& name) { return Check(driver_testing::RowOf(sectiondata::kSeriesB, name)); }
    Shown Check(int row) {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::int32_t best = -1;
        double mass = 0;
        Shown s;
        s.status = checks::Executive(ctx, row, 0, best, mass);
        s.f = std::fabs(data->CorrectedDeflection);
        s.deflection = utilisation->factor[kBending][kDeflection];
        s.largest = utilisation->max_factor;
        return s;
    }
    // «Подобрать»: the section taken.
    std::string Select() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::int32_t best = -1;
        double mass = 0;
        EXPECT_EQ(checks::Executive(ctx, -1, 0, best, mass), checks::kStatusPassed);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        return checks::GlobalCatalogue().Name(best);
    }
};

// The lightest section of series Б that passes over its own model (of equal
// masses the first in the catalogue).
std::string LightestOverItsOwnModel(const Roof& roof) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    std::vector<int> rows(static_cast<std::size_t>(catalogue.Count));
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        return catalogue.GetRow(a)[sectiondata::kColMass] < catalogue.GetRow(b)[sectiondata::kColMass];
    });
    for (const int row : rows) {
        const std::string name = catalogue.Name(row);
        RoofProject own(roof, name);
        if (own.Check(row).status == checks::kStatusPassed) return name;
    }
    return "";
}

// The roof beam of 7.5 m under a wind uplift of 3.15 kN/m, the model
// run with 50Б1. By hand (ГОСТ Р 57837: 18Б1 A 19.58 cm², Ix 1062.74 cm⁴;
// 18Б2 23.95, 1316.96; 20Б1 27.16, 1844.26; 50Б1 92.38, 36841.89), E 206000,
// l⁴ = 7500⁴ = 3.1641e15 mm⁴, each section over its own model:
//   18Б1: own weight 19.58·0.785·9.81e-3 = 0.151 kN/m; the wind's combination
//         q = 0.151 + 0.5 − 3.15 = −2.499 (the snow's 1.651):
//         f = 5·2.499·l⁴/(384·206000·10627400) = 47.03 mm, 47.03/(7500/212.5)
//         = 1.333, failed;
//   18Б2: q = 0.184 + 0.5 − 3.15 = −2.466, f = 37.45 mm, 1.061, failed;
//   20Б1: q = 0.209 + 0.5 − 3.15 = −2.441, f = 26.47 mm, 0.750.
// The model of 50Б1 (own weight 0.711 kN/m) gives the wind's combination
// f0 = 5·1.939·l⁴/(384·206000·368418900) = 1.0526 mm with the own weight's
// part fg = −5·0.711·l⁴/(…) = −0.3860 mm; for 18Б1 m/m0 = 19.58/92.38 =
// 0.21195: (1.0526 − 0.78805·(−0.3860))·36841.89/1062.74 = 47.04 mm.
TEST(ModelDeflectionSections, ASectionOverAHeavierModelDeflectsUnderItsOwnCombination) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    RoofProject p({7.5, -3.15}, "50Б1");
    const Shown s18 = p.Check("18Б1");
    EXPECT_EQ(s18.status, checks::kStatusFailed) << "shown passing at 31.06 mm, 0.880";
    EXPECT_NEAR(s18.f, 47.03, 0.02);
    EXPECT_NEAR(s18.deflection, 1.3326, 0.0006);
    // What the report prints beside f: the wind's combination (the second)
    // with its own-weight part, f = (f0 + (m/m0 − 1)·fg)·I0/Ix.
    const checks::CheckInput& in = checks::GlobalConditionRecord().input;
    EXPECT_EQ(in.model_deflection_combination, 1);
    EXPECT_NEAR(in.model_deflection_f0, 1.0526, 0.0005);
    EXPECT_NEAR(in.model_deflection_fg, -0.3860, 0.0005);
    const Shown s18b = p.Check("18Б2");
    EXPECT_EQ(s18b.status, checks::kStatusFailed);
    EXPECT_NEAR(s18b.f, 37.45, 0.02);
    const Shown s20 = p.Check("20Б1");
    EXPECT_EQ(s20.status, checks::kStatusPassed);
    EXPECT_NEAR(s20.f, 26.47, 0.02);
    EXPECT_NEAR(s20.deflection, 0.750, 0.0006);
    EXPECT_EQ(p.Select(), "20Б1") << "18Б1 before";
    // The model's own section: the snow's combination of 50Б1, 5·(0.711 +
    // 0.5 + 1.0)·l⁴/(384·206000·368418900) = 1.200 mm, as the model gave it.
    const Shown s50 = p.Check("50Б1");
    EXPECT_NEAR(s50.f, 1.200, 0.001);
    EXPECT_EQ(checks::GlobalConditionRecord().input.model_deflection_combination, 0);
    EXPECT_EQ(s50.f, std::fabs(p.data->ModelDeflection)) << "the model's own deflection, to the last bit";
}

// Roof beams of 6, 7.5 and 9 m under uplifts of 2.4, 3.15 and 4 kN/m, each
// model run with a heavier (50Б1) and a lighter (14Б1) section: every
// section checked gives the deflection and the largest factor that it gives
// over its own model, to 0.5 % (the rows are rounded to 10 N and N·m, their
// own-weight parts to 1), and the selection over either takes the lightest
// section that passes over its own model.
TEST(ModelDeflectionSections, EverySectionGivesWhatItGivesOverItsOwnModel) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const double span : {6.0, 7.5, 9.0})
        for (const double wind : {-2.4, -3.15, -4.0}) {
            const Roof roof{span, wind};
            SCOPED_TRACE("l " + std::to_string(span) + " m, w " + std::to_string(wind) + " kN/m");
            RoofProject heavier(roof, "50Б1"), lighter(roof, "14Б1");
            for (const char* name : {"16Б1", "18Б1", "18Б2", "20Б1", "25Б1", "30Б1"}) {
                SCOPED_TRACE(name);
                RoofProject own(roof, name);
                const Shown expected = own.Check(name);
                ASSERT_GT(expected.f, 0);
                for (RoofProject* over : {&heavier, &lighter}) {
                    const Shown got = over->Check(name);
                    EXPECT_EQ(got.status, expected.status);
                    EXPECT_NEAR(got.f, expected.f, 0.005 * expected.f);
                    EXPECT_NEAR(got.largest, expected.largest, 0.005 * expected.largest);
                }
            }
            const std::string lightest = LightestOverItsOwnModel(roof);
            ASSERT_FALSE(lightest.empty());
            EXPECT_EQ(heavier.Select(), lightest) << "over the model of 50Б1";
            EXPECT_EQ(lighter.Select(), lightest) << "over the model of 14Б1";
        }
}

// The rows likewise: a span of 12 m (pin, roller, both flanges braced every
// 2 m), case 1 the own weight of the model's section (γf 1.05), case 2 q
// 1 kN/m (γf 1.2), case 3 P 3 kN at 4 m (γf 1.2); combinations (1, 1, 0),
// (1, 0.5, 1), (0.5, 1, 1), (0, 1, 1), (1, 0, 1): the own weight in some of
// them only, so which gives the largest moment and shear depends on the
// section's weight. The model run with 60Б1 takes its rows from (1, 1, 0)
// (own weight about 1 kN/m); for 20Б1 (0.209 kN/m) the largest moment is
// (0.5, 1, 1)'s: q = 0.5·1.05·0.209 + 1.2 = 1.3097 kN/m, P = 3.6 kN,
// M(x) = (12 − x)·(q·x/2 + P/3) for x ≥ 4 m, largest at x = (6q − 1.2)/q
// = 5.084 m: 6.916·(3.329 + 1.2) = 31.33 kN·m, and its support shear
// 6q + 3.6·8/12 = 10.26 kN. Before, the rows of (1, 1, 0) scaled to 20Б1:
// (1.05·0.209 + 1.2)·12²/8 = 25.55 kN·m and 8.52 kN. Every factor of every
// section checked over a model run with 60Б1 or 14Б1 is that over its own
// model, to 0.5 % (the deflection check is left out: this test is of the
// rows; the deflection limit l/20).
struct SpanProject : driver_testing::Project {
    explicit SpanProject(const std::string& section) {
        project::SelectProfData& d = *data;
        d.Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        d.DeltaLimitN = 20;
        const loads::LoadModel m = driver_testing::PartOwnWeightSpanModel(PropsOf(section));
        EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, *this, 0));
    }
    // «Проверить» of `name`: the factors of the bending kind; the largest
    // My and |Qz| of the design rows checked.
    std::vector<double> Check(const std::string& name, double& My, double& Qz) {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::int32_t best = -1;
        double mass = 0;
        checks::Executive(ctx, driver_testing::RowOf(sectiondata::kSeriesB, name), 0, best, mass);
        const checks::ConditionRecord& r = checks::GlobalConditionRecord();
        My = Qz = 0;
        for (int i = 0; i < r.row_count; ++i) {
            My = std::max(My, r.rows[static_cast<std::size_t>(i)].My);
            Qz = std::max(Qz, std::fabs(r.rows[static_cast<std::size_t>(i)].Qz));
        }
        const auto& f = utilisation->factor[kBending];
        return {f.begin(), f.begin() + data->CheckCount[kBending]};
    }
};

TEST(ModelDeflectionSections, TheRowsAreThoseOfTheCombinationsThatGiveThemForTheSectionChecked) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    SpanProject heavier("60Б1"), lighter("14Б1");
    double My = 0, Qz = 0;
    heavier.Check("20Б1", My, Qz);
    EXPECT_NEAR(My, 31.33, 0.02) << "25.55 before";
    EXPECT_NEAR(Qz, 10.26, 0.02) << "8.52 before";
    for (const char* name : {"20Б1", "25Б1", "30Б1", "35Б1", "40Б1", "50Б1"}) {
        SCOPED_TRACE(name);
        SpanProject own(name);
        double ownMy = 0, ownQz = 0;
        const std::vector<double> expected = own.Check(name, ownMy, ownQz);
        for (SpanProject* over : {&heavier, &lighter}) {
            const std::vector<double> got = over->Check(name, My, Qz);
            EXPECT_NEAR(My, ownMy, 0.005 * ownMy);
            EXPECT_NEAR(Qz, ownQz, 0.005 * ownQz);
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t k = 0; k < got.size(); ++k) {
                if (k == kDeflection) continue;
                EXPECT_NEAR(got[k], expected[k], 0.005 * std::fabs(expected[k])) << "check " << k;
            }
        }
    }
}

}  // namespace
