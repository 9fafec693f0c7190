// Compressed-bent (kind 2) and tension-bent (kind 4) I-sections against hand
// calculations by СП 16.13330.2017 (п. 8.2.1, 9.1.1, 9.1.3, 9.2.2, 9.4,
// tables 9, 10, 19, 32, Д.2, Д.3, Е.1).
//
// Most cases use the welded column: web 400 x 8, flanges 2 x 250 x 12, C245
// (Ry = Ry_w = 240, Ryn = 245 MPa), E = 206000 MPa, γc = 1, one element of
// L = 6000 mm, both length factors 1, restraint steps 0 (taken as lef_xy):
//   A = 9200 mm², y0 = 212 mm,
//   Ix = 8*400³/12 + 2*(250*12³/12 + 3000*206²) = 297354667 mm⁴,
//   W = Ix/212 = 1402616 mm³, ix = 179.781 mm, λx = 33.374,
//   Iy = 2*12*250³/12 + 400*8³/12 = 31267067 mm⁴, iy = 58.2974 mm, λy = 102.921,
//   sqrt(Ry/E) = 0.0341328: λ̄x = 1.13914, λ̄y = 3.51297,
//   S = 3000*206 + 8*200²/2 = 778000 mm³, Rs = 0.58*240 = 139.2 MPa,
//   λ̄w = 400/8 * 0.0341328 = 1.70664, λ̄f = (250 - 8)/2/12 * 0.0341328 = 0.34417.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "checks/check_status.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/bent_i_rows.h"
#include "checks/executors/i_section_frame.h"
#include "platform/core/message_box.h"
#include "sectiondata/standart_profil.h"
#include "tests/checks/i_section_run.h"
#include "tests/checks/welded_i_section.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using checks::DesignRow;
using checks_testing::WeldedPlates;
using sectiondata::SectionRecord;

constexpr int kError = platform::kMbOk | platform::kMbIconError;
constexpr int kWarning = platform::kMbOk | platform::kMbIconWarning;
const char* const kCaption = "Сжато-изгибаемые элементы";

SectionRecord Column() {
    return WeldedPlates(8, 400, 250, 12, 250, 12);
}

struct BentRun : checks_testing::ISectionRun {
    explicit BentRun(const SectionRecord& s, const std::string& gradeUtf8 = "C245",
                     int type = checks::kTypeISection)
        : ISectionRun(gradeUtf8, s, type) {
        input.web_welds = -1;  // no welds to check
    }
    int Run(int kind) {
        const int status = Execute(kind, kind == checks::kCompressedBent ? 22 : 10);
        EXPECT_EQ(kinds[kind], 1);
        return status;
    }
    // Kind 2 runs without checks 19 and 20 (their capacities are never
    // given), kind 4 without check 6 (its warning), unless a test enables
    // them.
    int RunCompressedBent() {
        input.perform[19] = input.perform[20] = 0;
        return Run(checks::kCompressedBent);
    }
    int RunTensionBent() {
        input.perform[6] = 0;
        return Run(checks::kTensionBent);
    }
    const checks::GoverningCaseBlock& Slots() const { return record->governing; }
};

// Kind 2, N = -500 kN, My = 100 kN*m, Qz = 200 kN.
// Check 0 by (106), class 1: σ = -500000/9200 - 1e8*212/Ix = -54.3478 - 71.2954
//   = -125.6432 MPa, /240 = 0.523513 (the face of flange 1, y0 = 212).
// By (105), class 2: |N|/A = 54.35 > 0.1 Ry, τ = 200000/3200 = 62.5 < 0.5 Rs;
//   cx (table Е.1, Af/Aw = 0.9375) = 1.12 - 0.875*0.05 = 1.076, n = 1.5:
//   (54.3478/240)^1.5 + 1e8/(1.076*1402616*240) = 0.107760 + 0.276082 = 0.383842.
// Check 1: τ = 200000*778000/(Ix*8) = 65.4107 MPa, /139.2 = 0.469904.
// Check 5 (109): m = 200*9200/1402616 = 1.312, λ̄ = 1.139; η (table Д.2 at
//   Af/Aw = 0.9375 between 0.5 and 1) = 1.53478 + 0.875*0.12722 = 1.64610;
//   m_ef = 2.15969; φe (table Д.3, λ̄ 1..1.5, m_ef 2..2.5) = 0.453818;
//   500000/(0.453818*9200*240) = 0.498987.
TEST(CompressedBentI, WeldedColumnByHand) {
    struct Case {
        int elementClass;
        double strength;
        int formula105;
    };
    const Case cases[] = {{1, 0.523513, 0}, {2, 0.383842, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elementClass);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(Column());
        run.input.element_class = c.elementClass;
        run.Element(0, 6000);
        run.AddRow(0, {-500, 0, 100, 200, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        EXPECT_EQ(run.code, 100);
        EXPECT_NEAR(run.results[0], c.strength, 5e-6);
        EXPECT_EQ(run.Slots().FormulaFlag(), c.formula105);
        EXPECT_NEAR(run.results[1], 0.469904, 5e-6);
        EXPECT_EQ(run.results[2], 0.0);  // no local load: 0, never -1
        EXPECT_EQ(run.results[4], -1);   // Ryn <= 440: no check of the tensioned fibre
        EXPECT_NEAR(run.results[5], 0.498987, 5e-5);
        EXPECT_NEAR(run.Slots().Get(229), 0.453818, 5e-6);
        EXPECT_EQ(run.Slots().Get(290), 9200);
        // λ̄w 1.71 < 2.3 and an in-plane factor below 1: no stiffeners.
        EXPECT_EQ(run.results[8], -1);
        EXPECT_EQ(run.results[12], -1);
        // No welds to check (web_welds -1): not computed. It once showed
        // My/(2 My) = 0.5 of the first row, a factor of no check.
        EXPECT_EQ(run.results[21], -1);
        for (int k = 0; k < 22; ++k) {
            if (run.results[k] != -1) {
                EXPECT_EQ(run.elements[k], 0) << k;
            }
        }
        if (c.formula105) {
            EXPECT_NEAR(run.Slots().Get(282), 1.076, 1e-12);
            EXPECT_EQ(run.Slots().Get(286), 1.5);
        } else {
            EXPECT_EQ(run.Slots().Get(287), 212);
        }
        // |N| of check 0, then the signed N of the row of the largest |My|.
        EXPECT_EQ(run.Slots().Get(257), -500000);
        EXPECT_EQ(run.Slots().Get(203), 3000.0 / 3200);
    }
}

// Kind 4, N = +500 kN, My = 100 kN*m.
// Check 0 (106): 54.3478 + 71.2954 = 125.6432 MPa, /240 = 0.523513.
// Check 4, flange 1 as a strut: s1 = 54.3478 - 1e8*206/Ix = -14.9295 MPa,
//   Nf = 3000*s1 = -44788.5 N; λ̄ = 3.4641*6000/250 * 0.0341328 = 2.83776,
//   φ (curve b) = 0.676: 44788.5/(0.676*3000*240) = 0.092021.
// Check 5: λ̄w/2.3 = 0.742017. Closing: λ̄uw (table 9 at λ̄ = 3.51) = 2.3,
//   λ̄uf (table 10) = 0.36 + 0.1*3.51297 = 0.711297.
TEST(TensionBentI, WeldedMemberByHand) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    run.Element(0, 6000);
    run.AddRow(0, {500, 0, 100, 0, 0, 0});
    ASSERT_EQ(run.RunTensionBent(), 0);
    EXPECT_NEAR(run.results[0], 0.523513, 5e-6);
    EXPECT_EQ(run.results[3], -1);
    EXPECT_NEAR(run.results[4], 0.092021, 5e-6);
    EXPECT_NEAR(run.results[5], 0.742017, 5e-6);
    EXPECT_EQ(run.results[6], -1);
    EXPECT_EQ(run.Slots().Get(287), 212);
    EXPECT_EQ(run.Slots().Get(205), 2.3);
    EXPECT_NEAR(run.Slots().Get(207), 0.711297, 5e-6);
    EXPECT_EQ(run.Slots().Get(125), 500);
    EXPECT_EQ(run.Slots().Get(316), 1.0);
    EXPECT_EQ(run.Slots().RowOrRecordCount(), 3);
}

// Formula (107) in C590 (Ry = 575, Ru = 670 MPa at 12 mm; Ryn 590 > 440):
// λ̄x = 33.374*sqrt(575/206000) = 1.76323, δ = 1 - 0.1*500000*1.76323²/(9200*575)
// = 0.970614.
//   Kind 4: a tensile force never raises the moment, δ = 1:
//   1.3*(54.3478 + 1e8/1402616)/670 = 1.3*125.6432/670 = 0.243785 (with γm in
//   place of γu it would be 0.1922).
//   Kind 2, δ = 0.971 and Wt = 1402616 rounded: 1.3*|-54.3478 + 73.4247|/670 = 0.037015;
//   check 0 is then (106) also for class 2: 125.6432/575 = 0.218510.
TEST(BentI, TensionedFibreOfAHighStrengthSteel) {
    struct Case {
        int kind;
        double N;
        int position;
        double factor;
    };
    const Case cases[] = {{checks::kTensionBent, 500, 3, 0.243785},
                          {checks::kCompressedBent, -500, 4, 0.037015}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(Column(), "C590");
        run.input.element_class = 2;
        run.input.gamma_m = 1.025;
        run.Element(0, 6000);
        run.AddRow(0, {c.N, 0, 100, 0, 0, 0});
        ASSERT_EQ(c.kind == checks::kTensionBent ? run.RunTensionBent() : run.RunCompressedBent(), 0);
        EXPECT_NEAR(run.results[c.position], c.factor, 5e-6);
        EXPECT_NEAR(run.results[0], 0.218510, 5e-6);
        EXPECT_EQ(run.Slots().FormulaFlag(), 0);
        EXPECT_EQ(run.Slots().Get(197), 1.3);
        EXPECT_EQ(run.Slots().Get(199), 670);
    }
}

// δ of formula (107) at 0 or below: C590, L = 12 m, N = -5000 kN, My = 200
// kN*m: λ̄x = 3.52646, δ = 1 - 0.1*5e6*12.4359/(9200*575) = -0.1754: the
// compressed member's own force exceeds its capacity, never a pass. A
// tensile N of the same size never raises the moment: δ = 1 and the factor
// of its stresses, (5e6/9200 + 200e6/1402616)·γu/Ru.
TEST(BentI, NoDivisionByADeltaOfZeroOrBelow) {
    for (const int kind : {checks::kCompressedBent, checks::kTensionBent}) {
        SCOPED_TRACE(kind);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(Column(), "C590");
        run.Element(0, 12000);
        const bool compressed = kind == checks::kCompressedBent;
        run.AddRow(0, {compressed ? -5000.0 : 5000.0, 0, 200, 0, 0, 0});
        ASSERT_EQ(compressed ? run.RunCompressedBent() : run.RunTensionBent(), 0);
        const int position = compressed ? 4 : 3;
        EXPECT_EQ(run.elements[position], 0);
        if (compressed) {
            EXPECT_EQ(run.results[position], 999.0);
            EXPECT_LT(run.Slots().Get(310), 0);
        } else {
            EXPECT_EQ(run.Slots().Get(310), 1.0);
            const double Ru = run.Slots().Get(199);
            EXPECT_NEAR(run.results[position], (5e6 / 9200 + 200e6 / 1402616.0) * 1.3 / Ru, 1e-4);
        }
    }
}

// The web of a tee-based composed beam under the section slot's tee alone
// (b2 = t2 = 0): nothing divides by the missing flange, no check of it gives
// a value and no box appears.
TEST(BentI, TeeOfAComposedBeamHasNoSecondFlange) {
    for (const int kind : {checks::kCompressedBent, checks::kTensionBent}) {
        SCOPED_TRACE(kind);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(WeldedPlates(8, 400, 250, 12, 0, 0, 7), "C245", checks::kTypeTeeComposed);
        run.input.composed = 1;
        run.input.composed_kind = 0;
        run.input.plate_width = 250;
        run.input.plate_thickness = 12;
        run.input.perform[21] = 0;  // the welds are the subject of their own tests
        run.Element(0, 6000);
        const bool compressed = kind == checks::kCompressedBent;
        // Both faces compressed, so that a check of flange 2 would run.
        run.AddRow(0, {compressed ? -500.0 : 500.0, 0, compressed ? 20.0 : -100.0, 10, 0, 0});
        ASSERT_EQ(compressed ? run.RunCompressedBent() : run.RunTensionBent(), 0);
        for (int k = 0; k < run.input.check_count; ++k) EXPECT_TRUE(std::isfinite(run.results[k])) << k;
        for (int slot = 0; slot < checks::GoverningCaseBlock::kSlots; ++slot) {
            // Integers of the section image, the counts, elements and the grade text.
            if ((slot >= 7 && slot <= 11) || (slot >= 108 && slot <= 113)) continue;
            EXPECT_TRUE(std::isfinite(run.Slots().Get(slot))) << slot;
        }
        if (compressed) {
            EXPECT_EQ(run.results[16], -1);
            EXPECT_GT(run.results[15], 0);
        }
        for (const int slot : {211, 219, 220, 221}) EXPECT_EQ(run.Slots().Get(slot), 0) << slot;
    }
}

// The web edges of both kinds carry the sign of the moment, each on the side
// of its flange (they once took the tensioned edge as the compressed one).
// Web 1000 x 10, flange 1 200 x 12, flange 2 400 x 20: A = 20400 mm², y0 =
// 652.5 mm (to 0.1 mm), Ix = 200*12³/12 + 2400*646.5² + 10*1000³/12 +
// 10000*140.5² + 400*20³/12 + 8000*369.5² = 3.1263827e9 mm⁴; N = -500 kN:
// N/A = -24.5098 MPa; the edges 652.5 - 12 = 640.5 mm and 1032 - 652.5 - 20 =
// 359.5 mm from the axis.
//   My = +500 kN*m: σw1 = -24.5098 - 500e6*640.5/Ix = -126.9445,
//     σw2 = -24.5098 + 500e6*359.5/Ix = 32.9848, αw = (σmin - σmax)/σmin = 1.25984;
//   My = -500 kN*m: σw1 = 77.9249, σw2 = -82.0044, αw = 1.95025.
TEST(BentI, WebEdgesCarryTheSignOfTheMoment) {
    struct Case {
        double My, sw1, sw2, alphaW;
    };
    const Case cases[] = {{500, -126.9445, 32.9848, 1.25984}, {-500, 77.9249, -82.0044, 1.95025}};
    for (const checks::BentIRowKind& kind : {checks::kCompressedBentRow, checks::kTensionBentRow}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "My " << c.My << ", kind " << kind.heightOfProps);
            testing_support::ScriptedMessageBoxes boxes;
            BentRun run(WeldedPlates(10, 1000, 200, 12, 400, 20));
            run.Element(0, 6000);
            run.AddRow(0, {-500, 0, c.My, 0, 0, 0});
            checks::ISectionFrame f;
            ASSERT_EQ(checks::PrepareISectionFrame(*run.record, run.input, f, run.results), 0);
            checks::FillRestraintSteps(run.input, *run.record, 0);
            checks::BentIRow r;
            checks::ComputeBentIRow(f, run.input, *run.record, 0, kind, r);
            EXPECT_NEAR(r.sw1, c.sw1, 1e-3);
            EXPECT_NEAR(r.sw2, c.sw2, 1e-3);
            EXPECT_NEAR(r.swMin, std::min(c.sw1, c.sw2), 1e-3);
            EXPECT_NEAR(r.alphaW, c.alphaW, 1e-5);
        }
    }
}

// Unequal flanges (250 x 12 over 200 x 12) with 3τ² above Ry_w²: the web has
// no normal resistance left, the neutral axis stays at hw/2 = 200 mm.
// α (table 19 at λ̄w held at 2.2, τ/Rs held at 0.9) = 0.119; flange 1 at
// -200 MPa, flange 2 at +100 MPa:
//   Mpl = 100*2400*200 + 200*3000*200 + 4*200²*8*0.119*240 = 204556800 N*mm,
//   ratio = 1e8/Mpl = 0.488862. Without a compressed face: no limit (0).
TEST(BentI, PlasticWebRatioWithTheWebSpentInShear) {
    checks::ISectionFrame f;
    f.hw = 400;
    f.tw = 8;
    f.b1 = 250;
    f.t1 = 12;
    f.b2 = 200;
    f.t2 = 12;
    f.Ry = f.Ryw = 240;
    f.Rs = 139.2;
    checks::BentIRow r;
    r.lambdaW = 1.7;
    r.hef = 400;
    r.tau = 140;
    r.My = 1e8;
    r.sigma = {-200, -200, 100, 100};
    EXPECT_NEAR(checks::PlasticWebRatio(f, r, 1.0), 0.488862, 5e-7);
    r.sigma = {20, 20, 100, 100};
    EXPECT_EQ(checks::PlasticWebRatio(f, r, 1.0), 0.0);
}

// The compressed flange as a strut (kind 4, check 4) with its own area and
// restraint step, N = +500 kN, My = -100 kN*m compressing flange 2.
// a) flange 2 of 250 x 10: A = 8700, y0 = 1738900/8700 = 199.9 (to 0.1 mm),
//    Ix = 12.1²*3200 + 8*400³/12 + 217.1²*2500 + 250*10³/12 + 250*12³/12
//    + 193.9²*3000 = 273814667 mm⁴;
//    s2 = 500000/8700 - 1e8*(422 - 199.9 - 5)/Ix = 57.4713 - 79.2872 = -21.8159 MPa,
//    Nf = 2500*s2 = -54539.7 N; φ (λ̄ = 2.83776) = 0.676:
//    54539.7/(0.676*2500*240) = 0.134467 (the flange-1 area would give 0.1121).
// b) equal flanges with flange 2 restrained every 2000 mm: λ̄ = 3.4641*2000/250
//    * 0.0341328 = 0.94592, φ (curve b) = 0.953; Nf = -44788.5 N:
//    44788.5/(0.953*3000*240) = 0.065274 (flange 1's φ 0.676 would give 0.0920).
TEST(TensionBentI, CompressedFlangeAsAStrutWithItsOwnAreaAndRestraint) {
    struct Case {
        const char* what;
        SectionRecord s;
        double restraint2;
        double factor;
    };
    const Case cases[] = {
        {"thinner flange 2", WeldedPlates(8, 400, 250, 12, 250, 10), 0, 0.134467},
        {"flange 2 restrained closer", Column(), 2000, 0.065274},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(c.s);
        run.Element(0, 6000);
        if (c.restraint2 > 0) {
            run.input.restraint_step_1[0] = 6000;
            run.input.restraint_step_2[0] = c.restraint2;
        }
        run.AddRow(0, {500, 0, -100, 0, 0, 0});
        ASSERT_EQ(run.RunTensionBent(), 0);
        EXPECT_NEAR(run.results[4], c.factor, 5e-6);
    }
}

// Check 6 of kind 4 is the web stability of a bent element, whatever the
// formula check 0 chose (class 1: (106), class 2: (105)): without a given
// stiffener step λ̄w/3.2 of a welded web (п. 8.5.1; 400/8·sqrt(240/206000) =
// 1.70664, 1.70664/3.2 = 0.533325), with a step the panel between the
// stiffeners (п. 8.5.3). The warning that asks for the step comes once per
// command, only when the web exceeds its limit: web 600 × 6, λ̄w = 3.41328,
// 3.41328/3.2 = 1.066650.
// (The elastic formula with a given step gave no value at all, and the
// warning came for every web, 0.53 as well: with the check among the
// window's own it would have stood in every tension-bent run.)
TEST(TensionBentI, WebStabilityWithAndWithoutAStiffenerStep) {
    struct Case {
        int elementClass;
        double web, tw, step;
        double factor;  // 0: the panel's, any positive number
    };
    const Case cases[] = {{1, 400, 8, 0, 0.533325}, {2, 400, 8, 0, 0.533325}, {1, 400, 8, 1000, 0},
                          {2, 400, 8, 1000, 0},     {1, 600, 6, 0, 1.066650}, {2, 600, 6, 0, 1.066650}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "class " << c.elementClass << ", web " << c.web << ", step " << c.step);
        testing_support::ScriptedMessageBoxes boxes;
        if (c.factor > 1)
            boxes.Expect("Для выполнения проверки устойчивости стенки необходимо задать шаг ребер",
                         "Изгибаемые элементы", kWarning);
        platform::MessageBoxCommandScope command;
        BentRun run(WeldedPlates(c.tw, c.web, 250, 12, 250, 12));
        run.input.element_class = c.elementClass;
        run.input.stiffener_step = c.step;
        run.input.stiffener_step_given = c.step > 0 ? 1 : 0;
        run.Element(0, 6000);
        run.AddRow(0, {500, 0, 100, 0, 0, 0});
        run.AddRow(0, {400, 0, 90, 0, 0, 0});
        ASSERT_EQ(run.Run(checks::kTensionBent), 0);
        EXPECT_EQ(run.Slots().FormulaFlag(), c.elementClass == 2 ? 1 : 0);
        if (c.factor > 0) {
            EXPECT_NEAR(run.results[6], c.factor, 5e-6);
        } else {
            EXPECT_TRUE(std::isfinite(run.results[6]));
            EXPECT_GT(run.results[6], 0);
        }
        boxes.VerifyAllShown();
    }
}

// τcr of the panel of a tension-bent web takes the web's steel, as the
// bending web does (п. 8.5.3, formula (76)): web 1060 × 8, flanges 2 × 260
// × 16 of C345 (Ry 340 MPa at 8 mm, 320 at 16 mm), class 2, a = 1500 mm,
// N = 100 kN, Qz = 300 kN and a moment too small to compress an edge of the
// web (N/A = 100000/16800 = 5.95 MPa): the panel is checked for shear alone,
// τ = 300000/(8·1060) = 35.377 MPa, τcr = 96.701 MPa (d = 1060, μ = 1.41509,
// λ̄d² = 132.5²·340/206000 = 28.97665): 0.36584 (the flanges' Ry in λ̄d gave
// τcr = 102.745 and 0.34432).
TEST(TensionBentI, PanelShearBucklingByTheSteelOfTheWeb) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    BentRun run(WeldedPlates(8, 1060, 260, 16, 260, 16), "C345");
    run.input.element_class = 2;
    run.input.stiffener_step = 1500;
    run.input.stiffener_step_given = 1;  // the panel is that of a given step, as in bending
    run.input.perform.fill(0);
    run.input.perform[0] = run.input.perform[6] = 1;
    run.Element(0, 6000);
    run.AddRow(0, {100, 0, 0.001, 300, 0, 0});
    ASSERT_EQ(run.Run(checks::kTensionBent), 0);
    ASSERT_EQ(run.Slots().FormulaFlag(), 1);
    EXPECT_NEAR(run.results[6], 35.377 / 96.701, 2e-4);
}

// Transverse stiffeners of kind 2 at the boundary λ̄w = 2.3: web 506 x 8 with
// E = 181500 MPa makes 506/8 * sqrt(240/181500) exactly 2.3 in binary floating
// point. L = 6000 mm, hef = 506: n = ceil(6000/1518) = 4, a = 1500 mm.
// Without a step check 8 designs it (1.0); with a given step of 1000 mm check
// 8 is 1000/1518 = 0.658762 and check 9 needs λ̄w/2.3 above 1, so it stays -1.
TEST(CompressedBentI, StiffenersAtTheSlendernessBoundary) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(WeldedPlates(8, 506, 250, 12, 250, 12));
        run.record->steel.E = 181500;
        run.input.stiffener_step_given = given ? 1 : 0;
        run.input.stiffener_step = given ? 1000 : 0;
        run.Element(0, 6000);
        run.AddRow(0, {-300, 0, 60, 0, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        EXPECT_EQ(run.results[9], -1);
        if (given) {
            EXPECT_NEAR(run.results[8], 1000.0 / 1518, 1e-12);
            EXPECT_EQ(run.record->input.stiffener_step, 1000);
        } else {
            EXPECT_EQ(run.results[8], 1.0);
            EXPECT_EQ(run.record->input.stiffener_step, 1500);
            EXPECT_EQ(run.record->stiffener_step_min, 1500);
        }
    }
}

// Stiffeners advised for the web 1000 x 10 (hef = 1000, λ̄w = 3.41): step
// RoundTo(2.5*1000) = 2500; one-sided 1000/20 + 50 = 100 mm wide and
// 2*100*0.0341328 = 6.82656 mm thick; paired 1000/30 + 40 = 73.3333 and
// 5.006145 mm; none arranged: no advice (1e6, 0, 0).
TEST(CompressedBentI, StiffenerAdviceByArrangement) {
    struct Case {
        int arrangement;
        double step, width, thickness;
    };
    const Case cases[] = {{0, 2500, 100, 6.82656}, {1, 2500, 73.3333, 5.006145}, {-1, 1e6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(WeldedPlates(10, 1000, 300, 20, 300, 20));
        run.input.stiffener_arrangement = c.arrangement;
        run.Element(0, 6000);
        run.AddRow(0, {-500, 0, 300, 0, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        EXPECT_EQ(run.results[8], 1.0);
        const checks::StiffenerGroup& group = run.record->stiffener_groups[2];
        EXPECT_EQ(group.step, c.step);
        EXPECT_NEAR(group.width, c.width, 5e-5);
        EXPECT_NEAR(group.thickness, c.thickness, 5e-6);
        EXPECT_EQ(run.Slots().Get(326), c.step);
        EXPECT_NEAR(run.Slots().Get(328), c.thickness, 5e-6);
    }
}

// Flange 1 (check 15) and flange 2 (check 16) both compressed (N = -500 kN,
// My = 1 kN*m): with m below 5 both limits are the same, so the thinner
// flange has the larger factor, and slots 206/207 show it: λ̄f of a 10 mm
// flange = 121/10 * 0.0341328 = 0.413007. Check 16 writes them only when it
// is above check 15.
TEST(CompressedBentI, FlangeSlotsShowTheLargerFlangeFactor) {
    for (const bool thinFlange1 : {false, true}) {
        SCOPED_TRACE(thinFlange1);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(thinFlange1 ? WeldedPlates(8, 400, 250, 10, 250, 12)
                                : WeldedPlates(8, 400, 250, 12, 250, 10));
        run.Element(0, 6000);
        run.AddRow(0, {-500, 0, 20, 0, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        ASSERT_GT(run.results[15], 0);
        ASSERT_GT(run.results[16], 0);
        EXPECT_EQ(run.results[15] > run.results[16], thinFlange1);
        EXPECT_NEAR(run.Slots().Get(206), 0.413007, 5e-6);
    }
}

// A member loaded far beyond its stability (N = -6000 kN, My = 200 kN*m:
// α = N/(φ A Ry) above 3) would have a limiting slenderness 180 - 60 α below 0 and a negative
// factor that passes. α of table 32 is taken at most 1, so the limit is
// 180 - 60 = 120 (it was held at 1.0, giving factors of 33 and 103 that
// misled about what to fix): check 18 = λx/120 = 6000/179.781/120 = 0.278117,
// check 17 = λy/120 = 102.921/120 = 0.857675.
TEST(CompressedBentI, LimitingSlendernessNeverBelowOne) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    run.Element(0, 6000);
    run.AddRow(0, {-6000, 0, 200, 0, 0, 0});
    ASSERT_EQ(run.RunCompressedBent(), 0);
    EXPECT_GT(run.results[5], 3);
    EXPECT_NEAR(run.results[18], 33.374 / 120, 1e-5);
    EXPECT_NEAR(run.results[17], 102.921 / 120, 1e-5);
}

// The same in tension (kind 4): a tensioned member is held to the limit of
// tensioned elements (table 33, 400 here), however far it is pulled beyond
// its strength: checks 8 and 9 are λy/400 = 102.921/400 = 0.25730 and
// λx/400 = 33.374/400 = 0.083435. (They were λy/1 and λx/1 by the limit
// 180 - 60 α of compressed members held at 1.0, which is not the limit of a
// tensioned member.)
TEST(TensionBentI, OverloadedMemberKeepsTheTensionLimit) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    run.Element(0, 6000);
    run.AddRow(0, {6000, 0, 200, 0, 0, 0});
    ASSERT_EQ(run.RunTensionBent(), 0);
    EXPECT_GT(run.results[0], 1);
    EXPECT_NEAR(run.results[8], 102.921 / 400, 1e-5);
    EXPECT_NEAR(run.results[9], 33.374 / 400, 1e-5);
}

// Limiting slenderness of tension-bent members (table 33): λ/400 where the
// limit of compressed ones, 180 - 60·max(0.5, α) = 150 at most, would fail
// them; the report's λu is the limit used.
//   Rolled 30Б1 (iy = 32.91 mm, ix = 124.44 mm), C255, L = lef = 6000 mm,
//     N = 200 kN, My = 40 kN·m: λy = 6000/32.914 = 182.29, 182.29/400 =
//     0.45573; λx = 6000/124.44 = 48.216, 0.12054.
//   Welded web 400×8, flanges 2×250×12 (iy = 58.2974, ix = 179.781 mm), C245,
//     L = 12000 mm, N = 200 kN, My = 100 kN·m: λy = 205.842, 0.51460;
//     λx = 66.748, 0.16687.
TEST(TensionBentI, SlendernessByTheLimitOfTensionedMembers) {
    struct Case {
        const char* name;
        SectionRecord section;
        const char* grade;
        double L, My, factorY, factorX;
    };
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    SectionRecord rolled;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == "30Б1") catalogue.SetSectionFromRow(rolled, i);
    ASSERT_TRUE(rolled.IsFilled());
    for (const Case& c : {Case{"Rolled", rolled, "C255", 6000, 40, 0.45573, 0.12054},
                          Case{"Welded", Column(), "C245", 12000, 100, 0.51460, 0.16687}}) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(c.section, c.grade);
        run.Element(0, c.L);
        run.AddRow(0, {200, 0, c.My, 0, 0, 0});
        ASSERT_EQ(run.RunTensionBent(), 0);
        EXPECT_NEAR(run.results[8], c.factorY, 2e-4);
        EXPECT_NEAR(run.results[9], c.factorX, 2e-4);
        EXPECT_EQ(run.Slots().Get(222), 400);
        EXPECT_EQ(run.Slots().Get(223), 400);
    }
}

// The rolled 30Б1 above as two elements, 6 m and 14 m, N = 200 kN, My = 40
// kN·m on each: the longer one governs in either order of the rows, λy =
// 14000/32.914 = 425.35 beyond the limit of table 33: 425.35/400 = 1.06338;
// λx = 14000/124.44 = 112.50, 0.28126.
TEST(TensionBentI, TheLongerElementGovernsInEitherOrderOfTheRows) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    SectionRecord rolled;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == "30Б1") catalogue.SetSectionFromRow(rolled, i);
    ASSERT_TRUE(rolled.IsFilled());
    for (bool longFirst : {false, true}) {
        SCOPED_TRACE(longFirst);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BentRun run(rolled, "C255");
        run.Element(0, 6000);
        run.Element(1, 14000);
        for (int e : longFirst ? std::array{1, 0} : std::array{0, 1}) run.AddRow(e, {200, 0, 40, 0, 0, 0});
        ASSERT_EQ(run.RunTensionBent(), 0);
        EXPECT_NEAR(run.results[8], 1.06338, 5e-4);
        EXPECT_NEAR(run.results[9], 0.28126, 2e-4);
        EXPECT_EQ(run.elements[8], 1);
    }
}

// Bookkeeping over several rows and elements.
TEST(CompressedBentI, RowsElementsAndRecords) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    for (int e = 0; e < 3; ++e) run.Element(e, 6000);
    // Element 2 has only a tension row; its restraint steps are filled too.
    run.AddRow(2, {100, 0, 0, 0, 0, 0});
    run.AddRow(1, {-500, 0, 100, 50, 0, 0});
    run.AddRow(0, {-500, 0, 100, 50, 0, 0});  // equal factors: element 1 keeps them
    run.AddRow(0, {-100, 0, 110, 10, 0, 0});  // the largest |My|, smaller factors
    ASSERT_EQ(run.RunCompressedBent(), 0);
    for (int k : {0, 1, 3, 6}) EXPECT_EQ(run.elements[k], 1) << k;
    // Without welds check 21 has no factor and so no element (its invented
    // factor 0.5 once took element 1 here).
    EXPECT_EQ(run.elements[21], -1);
    EXPECT_EQ(run.Slots().MomentRowElement(), 0);
    EXPECT_EQ(run.Slots().Get(254), 110e6);
    EXPECT_EQ(run.Slots().Get(125), -500);  // the most compressed row: the first of them
    EXPECT_EQ(run.Slots().Get(128), 50);
    // No moment in the plane of the flanges: check 7 and φey, φexy stay.
    EXPECT_EQ(run.results[7], -1);
    EXPECT_EQ(run.Slots().Get(233), 0);
    EXPECT_EQ(run.Slots().Get(234), 0);
    EXPECT_EQ(run.record->input.restraint_step_1[2], 6000);
    EXPECT_EQ(run.record->input.restraint_step_2[2], 6000);
}

// Kind 4: the governing row leaves its forces and element for the report,
// whatever row has the largest |My| (the report printed the row of the
// largest |My| as the governing case, and none at all where every My was
// 0); without any check performed the governing row is the first row of
// the kind.
TEST(TensionBentI, MomentRecordAndTheFirstRowWithoutFactors) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    run.Element(0, 6000);
    run.Element(1, 3000);
    run.AddRow(1, {300, 0, 50, 0, 0, 0});
    run.AddRow(0, {200, 0, -120, 30, 0, 0});
    run.input.perform.fill(0);
    ASSERT_EQ(run.Run(checks::kTensionBent), 0);
    // The first row (element 1, N = 300 kN, My = 50 kN·m), not the second
    // of the larger |My| = 120 kN·m.
    EXPECT_EQ(run.Slots().MomentRowElement(), 1);
    EXPECT_EQ(run.Slots().Get(139), 300);
    EXPECT_EQ(run.Slots().Get(141), 50);
    EXPECT_EQ(run.Slots().Get(254), 50e6);
    EXPECT_EQ(run.Slots().Get(125), 300);  // closing: N of the governing (first) row
    EXPECT_EQ(run.Slots().TensionElement(), 1);
    EXPECT_EQ(run.Slots().GrossProps().Ix, 297354667);
}

// The governing row is the row of the largest factor, also where that
// factor is the strength of the first pass over the rows: the member of
// WeldedMemberByHand under N = 100 kN, My = 10 kN*m (element 1) and N =
// 500 kN, My = 100 kN*m (element 2), check 5 (λ̄w/2.3, the same for every
// row) off: the strength of the second row, 0.523513, is the largest
// factor (the first row's (10870 + 7130)/240 = 0.075); the second pass
// took the first row, at which it first met that factor.
TEST(TensionBentI, TheStrengthOfALaterRowGoverns) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(Column());
    run.Element(0, 6000);
    run.Element(1, 6000);
    run.AddRow(0, {100, 0, 10, 0, 0, 0});
    run.AddRow(1, {500, 0, 100, 0, 0, 0});
    run.input.perform[5] = 0;
    ASSERT_EQ(run.RunTensionBent(), 0);
    EXPECT_NEAR(run.results[0], 0.523513, 5e-6);
    EXPECT_EQ(run.elements[0], 1);
    EXPECT_EQ(run.Slots().TensionElement(), 1);
    EXPECT_EQ(run.Slots().MomentRowElement(), 1);
    EXPECT_EQ(run.Slots().Get(125), 500);
    EXPECT_EQ(run.Slots().Get(139), 500);
    EXPECT_EQ(run.Slots().Get(141), 100);
}

// A factor that every row gives alike names no row: the slenderness of a
// long member of one element under light rows (λ and λu the same in every
// row) stands above every other factor, and the governing row, whose forces
// the report's heading prints, is the row of the largest factor that tells
// the rows apart (it was the first row, at which the slenderness was first
// met):
//   kind 4, 24 m: λy = 24000/58.2974 = 411.68 over λu = 400 of tension,
//     1.029; the second row's strength (50000/9200 + 20e6·212/297354667)/
//     240 = 0.0821 above the first's (10000/9200 + 1e6·212/Ix)/240 = 0.0075;
//   kind 2, 12 m: λy = 12000/58.2974 = 205.84 over λu = 180 − 60·0.5 = 150
//     (α below 0.5 in both rows): 1.372, λx = 12000/179.781 = 66.75, 0.445;
//     the second row (N −40 kN, My 4 kN·m) more compressed and less bent
//     than the first (−10, 5) in every other check (the limits of the web and
//     of the flanges are the lower the less the row bends).
TEST(BentI, AFactorEveryRowGivesAlikeNamesNoRow) {
    const struct {
        int kind;
        double L;
        int slenderness;
        double factor;
        DesignRow first, second;
    } cases[] = {
        {checks::kTensionBent, 24000, 8, 411.68 / 400, {10, 0, 1, 0, 0, 0}, {50, 0, 20, 0, 0, 0}},
        {checks::kCompressedBent, 12000, 17, 205.84 / 150, {-10, 0, 5, 0, 0, 0}, {-40, 0, 4, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        BentRun run(Column());
        run.Element(0, c.L);
        run.AddRow(0, c.first);
        run.AddRow(0, c.second);
        ASSERT_EQ(c.kind == checks::kTensionBent ? run.RunTensionBent() : run.RunCompressedBent(), 0);
        EXPECT_NEAR(run.results[c.slenderness], c.factor, 5e-4);
        EXPECT_EQ(*std::max_element(run.results.begin(), run.results.begin() + 22),
                  run.results[c.slenderness]);
        EXPECT_EQ(run.Slots().Get(139), c.second.N);
        EXPECT_EQ(run.Slots().Get(141), c.second.My);
    }
}

// The boxes that end a run of kind 2 (a box never ends in a pass). A member far too slender
// (φ at 0.01 or below) fails its stability, which the box says in words (it used to call this a
// program error).
TEST(CompressedBentI, BoxesEndTheRun) {
    struct Case {
        const char* what;
        void (*prepare)(BentRun&);
        const char* text;
        int status;
    };
    const Case cases[] = {
        {"far too slender", [](BentRun& r) { r.Element(0, 60000); },
         "Устойчивость стержня не обеспечена: коэффициент устойчивости не больше 0.01, элемент слишком гибок "
         "для заданных усилий. Сечение не удовлетворяет проверкам устойчивости.",
         checks::kStatusAborted},
        {"step below 1 mm",
         [](BentRun& r) {
             r.record->sections[0].section = WeldedPlates(10, 1000, 300, 20, 300, 20);
             r.input.stiffener_step_given = 1;
             r.input.stiffener_step = 0.5;
         },
         "Для выполнения проверки шага поперечных ребер необходимо задать величину шага",
         checks::kStatusInputFault},
        {"no stiffener width", [](BentRun& r) { r.input.stiffener_width = 0; },
         "Для выполнения проверки ширины поперечных ребер необходимо задать ширину ребер",
         checks::kStatusInputFault},
        {"no stiffener thickness", [](BentRun& r) { r.input.stiffener_thickness = 0; },
         "Для выполнения проверки толщины поперечных ребер необходимо задать толщину ребер",
         checks::kStatusInputFault},
        {"restraints without capacity", [](BentRun& r) { r.input.perform[20] = 1; },
         "Для выполнения проверок 20 и 21 должны быть заданы предельные значения несущей способности "
         "закрепляющих элементов",
         checks::kStatusInputFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.Expect(c.text, kCaption, kError);
        BentRun run(Column());
        run.Element(0, 6000);
        run.AddRow(0, {-500, 0, 100, 0, 0, 0});
        run.input.perform[19] = run.input.perform[20] = 0;
        c.prepare(run);
        EXPECT_EQ(run.Run(checks::kCompressedBent), c.status);
    }
}

// η of table Д.2 for I-sections of unequal flanges (λ̄ = 1, m = 1,
// Af,max/Aw = 1): at q = Af,min/Af,max = 1 family A 1.9 - 0.1 - 0.02*5 = 1.70,
// at q = 0.5 family B 1.6 - 0.01*4 = 1.56, linear between (0.75: 1.63); the
// table ends at 0.5, so q = 0.25 takes 1.56 (not the extrapolated 1.49).
TEST(ShapeCoefficient, UnequalFlangesHeldAtTheTableEnd) {
    struct Case {
        double q, eta;
    };
    const Case cases[] = {{1, 1.70}, {0.75, 1.63}, {0.5, 1.56}, {0.25, 1.56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_NEAR(checks::Fun_eta_I(1000, 1000 * c.q, 1000, 1, 1), c.eta, 1e-12);
        EXPECT_NEAR(checks::Fun_eta_I(1000 * c.q, 1000, 1000, 1, 1), c.eta, 1e-12);
    }
}

// The reduced area A_d of a compressed-bent web (п. 7.3.6, report slot
// 124), N = -100 kN, My = 100 kN*m over 6 m in C245: the stocky webs keep the
// gross area (30Б1 4080, the welded 1000 x 10 / 2 x 300 x 20 22000 mm²); the
// welded web 1800 x 6 between flanges 400 x 20 (λ̄w = 10.2398, λ̄x =
// 0.26369) is far beyond its limit (the run's λ̄uw = 3.5738): h_d =
// sqrt(206000/240)*6*(3.5738 - (10.2398/3.5738 - 1)*(3.5738 - 1.2 -
// 0.15*0.26369)) = -137 mm, so the web counts for nothing and A_d = 26800 -
// 1800*6 = 16000 mm², the flanges alone (the web was once taken off beyond
// its own area).
TEST(CompressedBentI, ReducedAreaBetweenTheFlangesAndTheGrossArea) {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    SectionRecord rolled;
    for (int i = 0; i < catalogue.Count; ++i)
        if (catalogue.Name(i) == "30Б1") catalogue.SetSectionFromRow(rolled, i);
    struct Case {
        const char* what;
        SectionRecord s;
        double A, Ad;
    };
    const Case cases[] = {
        {"rolled 30Б1", rolled, 4080, 4080},
        {"welded, stocky", WeldedPlates(10, 1000, 300, 20, 300, 20), 22000, 22000},
        {"welded, slender", WeldedPlates(6, 1800, 400, 20, 400, 20), 26800, 16000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(c.s);
        run.Element(0, 6000);
        run.AddRow(0, {-100, 0, 100, 50, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        EXPECT_EQ(run.Slots().GrossProps().A, c.A);
        EXPECT_NEAR(run.Slots().Get(124), c.Ad, 1e-6);
    }
}

// The formula flag of the report is that of the row whose factor the
// strength check keeps, and every check records the row of its own factor.
// The welded column, class 2: the first row N = -500 kN, My = 100 kN*m,
// Qz = 200 kN (formula (105), 0.383842 above); the second N = -50 kN,
// My = 1 kN*m, Qz = 500 kN has τ = 500000/3200 = 156 > 0.5·Rs = 69.6 MPa, so
// its own formula is (106): (50000/9200 + 1e6·212/Ix)/240 = (5.435 +
// 0.713)/240 = 0.0256, the strength stays the first row's. Its shear governs
// (42): 500000·778000/(Ix·8) = 163.53 MPa, /139.2 = 1.17475. Kind 4 with N of
// the opposite sign: the first row by (105) (σN = 54.35 > 24 MPa), the
// second's shear.
TEST(BentI, StrengthFormulaAndCheckRowsAreThoseOfTheFactor) {
    for (const int kind : {checks::kCompressedBent, checks::kTensionBent}) {
        SCOPED_TRACE(kind);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(Column());
        run.input.element_class = 2;
        run.Element(0, 6000);
        const double sign = kind == checks::kCompressedBent ? -1 : 1;
        run.AddRow(0, {sign * 500, 0, 100, 200, 0, 0});
        run.AddRow(0, {sign * 50, 0, 1, 500, 0, 0});
        ASSERT_EQ(kind == checks::kCompressedBent ? run.RunCompressedBent() : run.RunTensionBent(), 0);
        EXPECT_NEAR(run.results[0], 0.383842, 5e-6);
        EXPECT_EQ(run.Slots().FormulaFlag(), 1);
        EXPECT_EQ(run.record->check_rows[0], 0);
        EXPECT_NEAR(run.results[1], 1.17475, 5e-5);
        EXPECT_EQ(run.record->check_rows[1], 1);
    }
}

}  // namespace

namespace {

// Every compressed-bent row has a web factor (п. 9.4.2): at αw <= 0.5 the
// limit of central compression of table 9 with the λ̄ a centrally
// compressed member takes, the larger of the two planes (it took λ̄x, the
// slenderness in the plane of the moment, and so jumped from the centrally
// compressed member's limit at a vanishing moment), which is also where the
// interpolation above 0.5 starts, so the factor runs on through αw = 0.5
// without a step.
// Welded web 600 x 8, flanges 2 x 250 x 14, C245, L = 6000 mm, N = -1000 kN:
//   A = 11800 mm², Ix = 8*600³/12 + 2*(250*14³/12 + 3500*307²) = 803857333 mm⁴,
//   ix = 261.005 mm, λx = 22.988, λ̄x = 22.988*0.0341328 = 0.78465;
//   Iy = 2*14*250³/12 + 600*8³/12 = 36483933 mm⁴, iy = 55.604 mm, λ̄y =
//   6000/55.604*0.0341328 = 3.6831 > λ̄x;
//   λ̄w = 600/8*0.0341328 = 2.55996; table 9: λ̄uw = min(1.2 + 0.35*3.6831, 2.3) = 2.3;
//   N/A = -84.746 MPa, the web edges ±My*300/Ix: αw = 2k/(84.746 + k) with
//   k = My*300/Ix, so αw = 0.5 at k = 28.249 MPa, My = 75.69 kN*m;
//   My = 40: αw = 0.2995, My = 60: 0.4294, My = 75: 0.4963;
//   every row at αw <= 0.5: λ̄w/λ̄uw = 2.55996/2.3 = 1.11303 (μ = 1: λx/λu,x
//   = 23/150 is below αe). Just above (My 76: αw = 0.50178, My 77: 0.50646)
//   the limit runs linearly in αw from 2.3: the limits λ̄w/factor of the
//   two rows, carried back along their line to αw = 0.5, give 2.3.
TEST(CompressedBentI, WebCheckedAtEveryMomentAndContinuousAtHalf) {
    const double lambdaW = 2.55996, tableNine = 2.3;
    auto alphaW = [](double My) {
        const double k = My * 1e6 * 300 / 803857333;
        return 2 * k / (84.746 + k);
    };
    double limit[2] = {0, 0};
    for (const double My : {40.0, 60.0, 75.0, 76.0, 77.0}) {
        SCOPED_TRACE(My);
        testing_support::ScriptedMessageBoxes boxes;
        BentRun run(WeldedPlates(8, 600, 250, 14, 250, 14));
        run.Element(0, 6000);
        run.AddRow(0, {-1000, 0, My, 0, 0, 0});
        ASSERT_EQ(run.RunCompressedBent(), 0);
        EXPECT_EQ(run.results[13], -1);  // c φy <= φe: check 14
        if (My <= 75) {
            EXPECT_NEAR(run.results[14], lambdaW / tableNine, 5e-4);
        } else {
            EXPECT_LT(run.results[14], lambdaW / tableNine);
            limit[My == 76 ? 0 : 1] = lambdaW / run.results[14];
        }
    }
    const double slope = (limit[1] - limit[0]) / (alphaW(77) - alphaW(76));
    EXPECT_NEAR(limit[0] - (alphaW(76) - 0.5) * slope, tableNine, 1e-3);
}

// Stiffeners are asked for by the slenderness of the web alone (п. 9.4.4,
// 7.3.3), not by a failing stability of the member, which stiffeners do not
// cure. Welded web 400 x 10, flanges 2 x 300 x 16, C255 (Ry = 240 MPa at
// 16 mm), L = 6000 mm, N = -2500 kN, My = 150 kN*m: λ̄w = 400/10*0.0341328 =
// 1.36531 < 2.3, while the in-plane stability (109) fails (> 1).
TEST(CompressedBentI, NoStiffenersForAStockyWebOfAFailingColumn) {
    testing_support::ScriptedMessageBoxes boxes;
    BentRun run(WeldedPlates(10, 400, 300, 16, 300, 16), "C255");
    run.Element(0, 6000);
    run.AddRow(0, {-2500, 0, 150, 0, 0, 0});
    ASSERT_EQ(run.RunCompressedBent(), 0);
    EXPECT_GT(run.results[5], 1.0);
    EXPECT_EQ(run.results[8], -1);
    EXPECT_EQ(run.record->input.stiffener_step, 0);
}

}  // namespace
