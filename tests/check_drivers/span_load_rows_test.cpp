// A row with a span load qz and its own moment My = qz L²/8 splits into a
// support part, whose moment My - qz L²/8 is a rounding residue of about
// 1e-14 kN·m, and a span part. A residue within the zero band is no force:
// the support part with its shear is a bending row whose shear is checked
// (СП 16.13330.2017 п. 8.2.1 formula (42), п. 8.2.3 formula (54)), never a
// centrally compressed row with N = 0; My typed 0.01 kN·m above qz L²/8
// changes nothing but that. Through Check_profil, the selection and the
// welded design with the window's flags.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/executive.h"
#include "checks/drivers/welded_design.h"
#include "checks/global_catalogue.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/welded_design_fixture.h"
#include "tests/check_drivers/welded_design_judge.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

// Every load of the sweeps in an optimised build (CI's sanitized build
// among them: its test programs' own files are compiled without the
// sanitizers, see cmake/VornikHelpers.cmake); in a debug build, where a run
// costs ten times as much, every tenth.
#if defined(NDEBUG)
constexpr int kSweepStride = 1;
#else
constexpr int kSweepStride = 10;
#endif

using driver_testing::Factors;
using driver_testing::Project;
using driver_testing::RowOf;
using project::SelectProfData;

// Positions of the bending list: the web's shear, formulas (42) and (54).
constexpr int kWebShear = 1, kSupportShear = 3;

// A member of one element with the window's flags and the load on the whole
// section (its start-up setting): the welded section of the issue (web
// 250 x 5, flanges 450 x 25) in a steel, a rolled I-beam of series Б, or
// the square tube 200 x 200 x 5 of C245.
enum class Section { Welded, Rolled, Tube };
struct SpanProject : Project {
    int row = 0, step = 0;
    SpanProject(Section section, const char* steel, const std::string& name = "") {
        switch (section) {
            case Section::Welded:
                data->SectionKind = project::kSectionWeldedI;
                data->Series = sectiondata::kSeriesNone;
                SetSteel(steel);
                SetWelds();
                weldedSection = {5, 250, 450, 25, 450, 25, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
                break;
            case Section::Rolled:
                SetSteel(steel);
                checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
                row = RowOf(sectiondata::kSeriesB, name);
                EXPECT_GE(row, 0) << name;
                break;
            case Section::Tube:
                std::tie(row, step) = UseTube(sectiondata::kSeriesSquareTube, "200*200", 5);
                EXPECT_GE(row, 0);
                SetSteel(steel);
                break;
        }
        Flags();
    }
    void Flags() {
        data->QyPosition = 2;
        driver_testing::WindowFlags(*this);
        driver_testing::WindowWeldFlags(*this);
    }
    // One element of length L (mm) with qz (kN/m), My = qz L²/8 + extra and
    // Qz = qz L/2 as the user types them (the decimals of the values).
    void SpanRow(double L, double qz, double extra = 0) {
        AddRow(AddElement(L), TypedSpanRow(L, qz, extra), qz);
    }
    static SelectProfData::Forces TypedSpanRow(double L, double qz, double extra) {
        const double Lm = L / 1000;
        auto typed = [](double x) { return std::round(x * 1e4) / 1e4; };
        return {0, typed(qz * Lm * Lm / 8 + extra), typed(qz * Lm / 2), 0, 0};
    }
    int Check() {
        std::uint8_t flag = 0;
        return checks::Check_profil(ctx, row, step, flag);
    }
};

// The shear of the support part, by hand (Rs = 0.58 Ry of the web):
//   welded C255, web 250 x 5 (Ry 240 at 5 mm: Rs 139.2 MPa), flanges 450 x
//   25, L 6 m, qz 100.3 kN/m: My 451.35, Qz 300.9 kN. S = 450·25·137.5 +
//   5·125·62.5 = 1 585 937.5 mm³, Ix = 5·250³/12 + 2·(450·25³/12 +
//   11250·137.5²) = 433 072 917 mm⁴; (42) τ = 300 900·1 585 937.5/
//   (433 072 917·5) = 220.38 MPa: 1.5832; (54) 300 900/(250·5·139.2) = 1.7293.
//   20Б1 (h 200, tf 8, tw 5.5, Ix 1844.26 cm⁴, Sx 104.73 cm³) of С255Б
//   (Ry 250 at 8 mm: Rs 145 MPa), L 1 m, qz 300.1: My 37.5125, Qz 150.05;
//   (42) 150 050·104 730/(18 442 600·5.5) = 154.93 MPa: 1.0684; (54)
//   150 050/(184·5.5·145) = 1.0226.
// Both fail, with My = qz L²/8 (the support part's residue) and with My
// 0.01 kN·m above it alike; no row is centrally compressed. (With the
// residue both passed: the support part was a centrally compressed row with
// N = 0, its shear unchecked.)
TEST(SpanLoadRows, TheSupportPartsShearIsChecked) {
    struct Case {
        const char* what;
        bool welded;
        double L, qz, shear42, shear54;
    };
    const Case cases[] = {
        {"welded 250 x 5 / 450 x 25, 6 m", true, 6000, 100.3, 1.5832, 1.7293},
        {"20Б1, 1 m", false, 1000, 300.1, 1.0684, 1.0226},
    };
    for (const Case& c : cases)
        for (const double extra : {0.0, 0.01}) {
            SCOPED_TRACE(std::string(c.what) + (extra != 0 ? ", My + 0.01" : ""));
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();  // the web's stiffeners
            SpanProject p(c.welded ? Section::Welded : Section::Rolled, c.welded ? "C255" : "C255Б", "20Б1");
            p.SpanRow(c.L, c.qz, extra);
            EXPECT_EQ(p.Check(), checks::kStatusFailed);
            EXPECT_EQ(p.state.KindsPresent[checks::kCentrallyCompressed], 0);
            EXPECT_NEAR(p.utilisation->factor[checks::kBending][kWebShear], c.shear42, 5e-4);
            EXPECT_NEAR(p.utilisation->factor[checks::kBending][kSupportShear], c.shear54, 5e-4);
        }
}

// qz swept by 0.1 kN/m with My = qz L²/8 and Qz = qz L/2, against My typed
// 0.01 kN·m above it: the same kinds and status, every factor computed alike
// and within 1e-3 (0.01 kN·m is 2e-5 of the smallest moment). The welded
// beam of 6 m above at qz 100.0 to 129.9 (94 of these 300 loads changed
// their verdict), and the square tube 200 x 200 x 5 of C245 at 4 m, qz 20.0
// to 59.9 (tubes take the same classification).
TEST(SpanLoadRows, ATypedMomentJustAboveTheResidueChangesNothing) {
    struct Sweep {
        const char* what;
        double L, qzFrom;
        int steps;
    };
    const Sweep sweeps[] = {{"welded, 6 m", 6000, 100.0, 300}, {"square tube, 4 m", 4000, 20.0, 400}};
    for (const Sweep& s : sweeps) {
        SCOPED_TRACE(s.what);
        int different = 0;
        for (int i = 0; i < s.steps; i += kSweepStride) {
            const double qz = std::round((s.qzFrom + 0.1 * i) * 10) / 10;
            Factors f[2];
            int status[2];
            std::array<std::uint8_t, 5> kinds[2];
            for (int k = 0; k < 2; ++k) {
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                SpanProject p(s.L == 6000 ? Section::Welded : Section::Tube, s.L == 6000 ? "C255" : "C245");
                p.SpanRow(s.L, qz, k == 0 ? 0.0 : 0.01);
                status[k] = p.Check();
                f[k] = p.utilisation->factor;
                kinds[k] = p.state.KindsPresent;
            }
            bool same =
                status[0] == status[1] && kinds[0] == kinds[1] && kinds[0][checks::kCentrallyCompressed] == 0;
            for (int g = 0; g < 5; ++g)
                for (int k = 0; k < checks::kMaxChecksPerKind; ++k)
                    if ((f[0][g][k] == -1) != (f[1][g][k] == -1) || std::fabs(f[0][g][k] - f[1][g][k]) > 1e-3)
                        same = false;
            if (!same && ++different <= 3) ADD_FAILURE() << "qz " << qz;
        }
        EXPECT_EQ(different, 0);
    }
}

// The selection inherits it. Series Б, С255, L 0.9 m, qz 145.6, My 14.742,
// Qz 65.52: 14Б1 (tw 3.8, Ix 434.86 cm⁴, Sx 35.8 cm³, tf 5.6: Ry 240, Rs
// 139.2 MPa) fails its shear, (42) 65 520·35 800/(4 348 600·3.8) = 141.95
// MPa: 1.0197, and 16Б1 (tw 4, Ix 689.28, Sx 49.55: 117.75 MPa, 0.846) is
// the lightest that passes; the same with My 0.01 above. (14Б1 was selected
// with its shear unchecked.)
TEST(SpanLoadRows, TheSelectionChecksTheSupportsShear) {
    for (const double extra : {0.0, 0.01}) {
        SCOPED_TRACE(extra);
        {
            testing_support::ScriptedMessageBoxes boxes;
            boxes.AllowAny();
            SpanProject p(Section::Rolled, "C255", "14Б1");
            p.SpanRow(900, 145.6, extra);
            EXPECT_EQ(p.Check(), checks::kStatusFailed);
            EXPECT_NEAR(p.utilisation->factor[checks::kBending][kWebShear], 1.0197, 5e-4);
        }
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        SpanProject p(Section::Rolled, "C255", "14Б1");
        p.SpanRow(900, 145.6, extra);
        std::int32_t best = -1;
        double mass = 0;
        EXPECT_EQ(checks::Executive(p.ctx, -1, 0, best, mass), checks::kStatusPassed);
        EXPECT_EQ(best, RowOf(sectiondata::kSeriesB, "16Б1"));
    }
}

// A compressed or tensioned row with a shear and no moment (the support
// part of a beam-column) keeps the shear of its web: it is also the
// compressed-bent or tension-bent row of a vanishing moment, whose list
// checks (42). 30Б1 (tw 5.5, Ix 6318.22 cm⁴, Sx 237.53 cm³) of C245 (Rs
// 139.2), L 3 m, N ∓300, Qz 100 kN: 100 000·237 530/(63 182 200·5.5) =
// 68.35 MPa: 0.4910. The square tube 200 x 200 x 5 under N -300, Qz 100
// checks the shear that its bending row checks at N = 0.
TEST(SpanLoadRows, AnAxialForceKeepsTheShearOfItsRow) {
    for (const double N : {-300.0, 300.0}) {
        SCOPED_TRACE(N);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        SpanProject p(Section::Rolled, "C245", "30Б1");
        p.AddRow(p.AddElement(3000), {N, 0, 100, 0, 0});
        p.Check();
        const int bent = N < 0 ? checks::kCompressedBent : checks::kTensionBent;
        const int axial = N < 0 ? checks::kCentrallyCompressed : checks::kCentrallyTensioned;
        EXPECT_EQ(p.state.KindsPresent[bent], 1);
        EXPECT_EQ(p.state.KindsPresent[axial], 1);
        EXPECT_NEAR(p.utilisation->factor[bent][kWebShear], 0.4910, 5e-4);
    }
    double shear[2];
    for (int k = 0; k < 2; ++k) {
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        SpanProject p(Section::Tube, "C245");
        p.AddRow(p.AddElement(3000), {k == 0 ? 0.0 : -300.0, 0, 100, 0, 0});
        p.Check();
        shear[k] = p.utilisation->factor[k == 0 ? checks::kBending : checks::kCompressedBent][kWebShear];
    }
    EXPECT_GT(shear[0], 0);
    EXPECT_NEAR(shear[1], shear[0], 1e-9);
}

// The welded design inherits it: beams of a span load with My = qz L²/8 and
// 0.01 kN·m above it are designed alike by either algorithm, and the section
// designed passes the whole check of the window (its shear among them).
// Ry at 20 mm: С255 240, С345 320 MPa. (The 24 m beam got 193.8 kg/m by
// algorithm 1 with the residue and 155.9 without it, and algorithm 2 failed
// it.)
TEST(SpanLoadRows, TheWeldedDesignIsThatOfTheMomentJustAbove) {
    struct Case {
        const char* steel;
        double Ry, L, qz;
    };
    const Case cases[] = {{"C255", 240, 2000, 300}, {"C255", 240, 6000, 100.3}, {"C345", 320, 24000, 8.2}};
    for (const Case& c : cases)
        for (const int algorithm : {1, 2}) {
            SCOPED_TRACE(std::string(c.steel) + " L " + std::to_string(c.L) + " algorithm " +
                         std::to_string(algorithm));
            sectiondata::SectionRecord designed[2];
            for (int k = 0; k < 2; ++k) {
                testing_support::ScriptedMessageBoxes boxes;
                boxes.AllowAny();
                welded_testing::WeldedProject p(c.steel, c.Ry);
                p.host.options.algorithm = algorithm;
                p.AddRow(p.AddElement(c.L), SpanProject::TypedSpanRow(c.L, c.qz, k == 0 ? 0.0 : 0.01), c.qz);
                double mass = 0;
                ASSERT_EQ(checks::WeldedSectionSelection(p.ctx, mass), checks::kStatusPassed);
                designed[k] = p.weldedSection;
                EXPECT_EQ(welded_testing::WholeCheck(p), checks::kStatusPassed)
                    << welded_testing::FailingChecks(*p.utilisation);
            }
            EXPECT_EQ(designed[0].hw, designed[1].hw);
            EXPECT_EQ(designed[0].tw, designed[1].tw);
            EXPECT_EQ(designed[0].b1, designed[1].b1);
            EXPECT_EQ(designed[0].t1, designed[1].t1);
            EXPECT_EQ(designed[0].b2, designed[1].b2);
            EXPECT_EQ(designed[0].t2, designed[1].t2);
        }
}

}  // namespace
