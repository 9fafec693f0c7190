#include "checks/executors/compressed_bent_i.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/bending.h"
#include "checks/executors/bent_i_rows.h"
#include "checks/executors/stiffeners.h"
#include "checks/executors/weld_checks.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;

namespace {

// Positions of the compressed-bent list.
enum Check : int {
    kStrength = 0,
    kWebShear = 1,
    kWebLocalStress = 2,
    kWebEquivalent = 3,
    kTensileFibre = 4,
    kStabilityXZ = 5,
    kStabilityYZ = 6,
    kStabilityBiaxial = 7,
    kStiffenersNeeded = 8,
    kStiffenerStep = 9,
    kStiffenerWidth = 10,
    kStiffenerThickness = 11,
    kStiffenersUnderForces = 12,
    kWebStabilityAbove = 13,  // c φy > φe
    kWebStabilityBelow = 14,  // c φy <= φe
    kFlange1 = 15,
    kFlange2 = 16,
    kSlendernessYZ = 17,
    kSlendernessXZ = 18,
    kRestraintOuter = 19,
    kRestraintInner = 20,
    kWelds = kWeldCheckPosition,
};

// What one run keeps beyond the shared state.
struct CompressedBentRun : BentIRun {
    using BentIRun::BentIRun;

    // The largest plastic-web ratio of check 0 and its element (checks 13, 14).
    double fplMax = -1;
    int fplElement = -1;
    // The formula flag of the last row check 0 evaluated, and of every row.
    int formulaFlag = 1;
    std::array<std::uint8_t, kMaxDesignRows> rowFlag{};
    // Per element: φe of its last row (check 5), φey and φexy (check 7).
    std::array<double, kMaxElements> phiE{}, phiEy{}, phiExy{};
    // λ̄uw,int that check 13 computed last.
    double lambdaUwInt = 0;
    bool haveLambdaUwInt = false;
    // φb' of the last Fun_c call.
    double phiBPrime = 0;
    // For the report: φe of the row that gives the factor of (109), and λu
    // of the rows that give the slenderness factors (0: none recorded).
    double phiEOfCheck = 0, lambdaUxOfCheck = 0, lambdaUyOfCheck = 0;
    // φb of the row of (111), and φey, φexy of the row of (116) (0: none).
    double phiBOfCheck = 0, phiEyOfCheck = 0, phiExyOfCheck = 0;
    double largestMz = 0;
    double k = 1;  // factor of the slenderness limits
    // Per web check (13, 14): the row of its factor had a supercritical web
    // whose A_d the stability checks took.
    std::array<bool, 2> webFactorReduced{};
};

// A row bent beyond m_ef = 20 in every plane of its moments: the bending
// run takes its strength and the stability in the plane of the moment.
bool BentBeyondMef(const ConditionRecord& record, int row) {
    return RowLimitedToKind(record, row, kCompressedBent);
}

int ShowInputBox(const char* text) {
    platform::MessageBox(text, kCompressionBendingCaption, platform::kMbOk | platform::kMbIconError);
    return kStatusInputFault;
}

// Records of the first pass for the report: the most compressed row, the
// row of the largest |Qz| and the row of the largest |My|.
struct FirstPassRecords {
    double mostCompressedN = 0, largestQz = 0, largestMy = 0;
};

void WriteFirstPassRecords(CompressedBentRun& run, const BentIRow& r, FirstPassRecords& rec) {
    GoverningCaseBlock& g = run.g;
    const DesignRow& d = run.record.rows[static_cast<std::size_t>(r.row)];
    if (r.N < rec.mostCompressedN) {
        rec.mostCompressedN = r.N;
        g.Set(114, r.H);
        g.Set(115, run.f.sectionWidth);
        g.Set(289, run.f.Anet);
        WriteBentIForceRecord(g, 125, d, r.MyLim);
    }
    if (std::fabs(r.Qz) > rec.largestQz) {
        rec.largestQz = std::fabs(r.Qz);
        WriteBentIForceRecord(g, 132, d, r.MyLim);
    }
    if (std::fabs(r.My) > rec.largestMy) {
        rec.largestMy = std::fabs(r.My);
        g.SetMomentRowElement(r.e);
        g.Set(254, r.My);
        g.Set(255, r.Mz);
        g.Set(258, r.Qz);
        g.Set(259, r.Qy);
        g.Set(257, r.N);
    }
}

// The web beyond its raised limit counts with its reduced area A_d
// (п. 7.3.6): at αw <= 0.5, where its limit is that of central compression,
// as in a centrally compressed member (a vanishing moment leaves the
// stability checks continuous), and elsewhere where the flanges are braced
// (п. 9.2.2, 9.2.4).
bool WebReduced(const CompressedBentRun& run, const BentIRow& r) {
    return r.mu * r.lambdaUwE < r.lambdaW && (r.alphaW <= 0.5 || run.input.brace_flag != 0);
}

// Check 6: stability out of the plane of the moment, formula (111).
void CheckStabilityOutOfPlane(CompressedBentRun& run, const BentIRow& r) {
    if (!run.keep.Perform(kStabilityYZ)) return;
    const double A6 = (r.alphaW <= 0.5 && WebReduced(run, r)) ? r.Ad : run.f.A;
    const double u = std::fabs(r.N) / (r.c * r.phiYPrime * A6 * run.f.Ry * run.input.gamma_c);
    if (run.keep.Rises(kStabilityYZ, u)) {
        run.g.Set(284, r.c);
        run.g.Set(230, r.phiYPrime);
        run.record.compressed_bent_of_check.phi_y = r.phiYPrime;
        run.record.compressed_bent_of_check.c = r.cTerms;
        run.record.compressed_bent_of_check.area_111 = A6;
        run.record.compressed_bent_of_check.phi_b = r.phiBRecord;
        run.phiBOfCheck = r.phiBPrime;
        run.keep.Replace(kStabilityYZ, u, r.e);
    }
}

// Checks 17 and 18: the limiting slenderness of table 32; λ and λu beside
// the factor they gave: the element of the row.
void CheckSlendernessLimits(CompressedBentRun& run, const BentIRow& r) {
    FactorKeeper& keep = run.keep;
    if (keep.Perform(kSlendernessYZ) &&
        keep.Enter(kSlendernessYZ, r.lambdaYOfLimit / (run.k * r.lambdaUy), r.e)) {
        run.lambdaUyOfCheck = r.lambdaUy;
        run.record.compressed_bent_of_check.lambda_y = r.lambdaYOfLimit;
    }
    if (keep.Perform(kSlendernessXZ) &&
        keep.Enter(kSlendernessXZ, r.lambdaXOfLimit / (run.k * r.lambdaUx), r.e)) {
        run.lambdaUxOfCheck = r.lambdaUx;
        run.record.compressed_bent_of_check.lambda_x = r.lambdaXOfLimit;
    }
}

// Checks 5 to 7: stability in the plane of the web (109), out of it (111)
// and under bending in two planes (116). Returns f5, the factor of
// formula (109) of the row, which check 13 needs also when check 5 is off.
double CheckStability(CompressedBentRun& run, const BentIRow& r) {
    const ISectionFrame& f = run.f;
    const CheckInput& in = run.input;
    GoverningCaseBlock& g = run.g;
    const std::size_t ei = static_cast<std::size_t>(r.e);
    const double RyGc = f.Ry * in.gamma_c;
    const double absN = std::fabs(r.N);
    const double cPhiY = r.c * r.phiYPrime;
    const bool reduced = WebReduced(run, r);

    // Check 5, formula (109).
    const double A5 = (reduced && (cPhiY > r.phiE || r.alphaW <= 0.5)) ? r.Ad : f.A;
    run.phiE[ei] = r.phiE;
    const double f5 = absN / (r.phiE * A5 * RyGc);
    if (run.keep.Perform(kStabilityXZ) && run.keep.Rises(kStabilityXZ, f5)) {
        g.Set(229, r.phiE);
        g.Set(290, A5);
        run.phiEOfCheck = r.phiE;
        run.record.compressed_bent_of_check.phi_e = r.phiETerms;
        run.keep.Replace(kStabilityXZ, f5, r.e);
    }

    CheckStabilityOutOfPlane(run, r);

    // Check 7, formula (116), with a moment in the plane of the flanges.
    run.phiEy[ei] = 0;
    run.phiExy[ei] = 0;
    // A moment within its zero band is none (п. 9.2.9 asks for two planes).
    if (run.keep.Perform(kStabilityBiaxial) && std::fabs(r.Mz) > in.m_zero * 1e6) {
        const double lc1 = in.restraint_step_1[ei];
        const double lc2 = in.restraint_step_2[ei];
        std::array<double, 2> pe{};
        PhiETerms peTerms;
        Fun_phi_e(f.type, f.coefficientSection, MinorAxisMomentOfStability(f, r), r.N, 1, in.lef_xy[ei],
                  f.gross, f.Ry, f.E, pe, &peTerms);
        const double phiEy = pe[1];
        run.phiEy[ei] = phiEy;
        // c with the effective length in the plane of the web.
        std::array<double, 3> pc{};
        CTerms cTerms;
        Fun_c(f.type, f.coefficientSection, r.My, r.N, in.lef_xz[ei], lc1, lc2, f.gross, f.Ry, f.E, pc,
              r.phiB, &cTerms);
        run.phiBPrime = pc[0];
        const double c2 = pc[2];
        const double phiExy = phiEy * (0.6 * std::pow(c2, 0.33333) + 0.4 * std::pow(c2, 0.25));
        run.phiExy[ei] = phiExy;
        const double A7 = (reduced && (c2 * pc[1] > phiEy || r.alphaW <= 0.5)) ? r.Ad : f.A;
        const double u = absN / (phiExy * A7 * RyGc);
        if (run.keep.Rises(kStabilityBiaxial, u)) {
            g.Set(234, phiExy);
            g.Set(233, phiEy);
            run.phiEyOfCheck = phiEy;
            run.phiExyOfCheck = phiExy;
            run.record.compressed_bent_of_check.phi_ey = peTerms;
            run.record.compressed_bent_of_check.c_xy = cTerms;
            run.keep.Replace(kStabilityBiaxial, u, r.e);
        }
    }
    return f5;
}

// Checks 8 to 11: transverse stiffeners of the web (п. 9.4.4, 7.3.3).
// Returns 0, or kStatusInputFault after the box of a missing size.
int CheckStiffeners(CompressedBentRun& run, const BentIRow& r) {
    const ISectionFrame& f = run.f;
    CheckInput& in = run.input;
    const double a = in.stiffener_step;
    if (run.keep.Perform(kStiffenersNeeded)) {
        if (!in.stiffener_step_given) {
            // A slender web is stiffened (п. 9.4.4, 7.3.3): the smallest
            // step the elements need. Stiffeners do not cure the buckling of
            // the member, so a failing stability check asks for none.
            if (r.lambdaW >= kStiffenedWebSlenderness) {
                const double step = StiffenerStepForElement(in.length[static_cast<std::size_t>(r.e)], r.hef);
                run.record.stiffener_step_min = std::min(run.record.stiffener_step_min, step);
                in.stiffener_step = run.record.stiffener_step_min;
                if (run.keep.Result(kStiffenersNeeded) < 1.0) run.keep.Replace(kStiffenersNeeded, 1.0, r.e);
            }
        } else if (r.lambdaW >= kStiffenedWebSlenderness) {
            run.keep.Enter(kStiffenersNeeded, a / (3 * r.hef), r.e);
        }
    }
    if (run.keep.Perform(kStiffenerStep) && in.stiffener_step_given &&
        r.lambdaW / kStiffenedWebSlenderness > 1) {
        if (a < 1)
            return ShowInputBox(
                "Для выполнения проверки шага поперечных ребер необходимо задать величину шага");
        run.keep.Enter(kStiffenerStep, a / (3 * r.hef), r.e);
    }
    const double bh = in.stiffener_width;
    if (run.keep.Perform(kStiffenerWidth)) {
        if (!(bh > 0))
            return ShowInputBox(
                "Для выполнения проверки ширины поперечных ребер необходимо задать ширину ребер");
        run.keep.Enter(kStiffenerWidth, RequiredStiffenerWidth(f.hw, in.stiffener_arrangement) / bh, r.e);
    }
    if (run.keep.Perform(kStiffenerThickness)) {
        const double ts = in.stiffener_thickness;
        if (!(ts > 0))
            return ShowInputBox(
                "Для выполнения проверки толщины поперечных ребер необходимо задать толщину ребер");
        run.keep.Enter(kStiffenerThickness, 2 * bh * f.sqrtRyE / ts, r.e);
    }
    return 0;
}

// Steps 3 and 4 of checks 13 and 14: in the web of a class 2 or 3 element
// with a large eccentricity (m > 5) the plastic-web ratio of check 0 stands
// in for a smaller slenderness ratio, with the element of its row; check 13
// then also reports λ̄uw,e.
void EnterWebStability(CompressedBentRun& run, const BentIRow& r, int k, double ratio, double lambdaUwInt,
                       bool reportLambdaUwE, double f5 = 0) {
    GoverningCaseBlock& g = run.g;
    const int cls = run.input.element_class;
    const bool plastic = r.m > 5 && (cls == 2 || cls == 3) && ratio < run.fplMax;
    const double u = plastic ? run.fplMax : ratio;
    if (!run.keep.Rises(k, u)) return;
    g.Set(319, lambdaUwInt);
    if (plastic && reportLambdaUwE) g.Set(205, r.lambdaUwE);
    g.Set(317, r.mu);
    // The condition, the limit and μ of this factor's own row (check 14
    // divides by λ̄uw,e of the row, whatever slot 319 keeps).
    WebStabilityOfCheck& w = run.record.web_stability[k == kWebStabilityAbove ? 0 : 1];
    w.cPhiY = r.c * r.phiYPrime;
    w.phiE = r.phiE;
    w.limit = k == kWebStabilityAbove ? lambdaUwInt : r.lambdaUwE;
    w.mu = r.mu;
    w.plastic = plastic ? run.fplMax : 0.0;
    w.m = r.m;
    // The terms of the limit (п. 9.4.3: check 13 by the utilisation of (109)).
    w.terms = r.lambdaUwETerms;
    w.stress = WebLimitTerms{};
    w.f109 = f5;
    w.blended = 0;
    if (k == kWebStabilityAbove && f5 <= 1.0) {
        w.terms = r.lambdaUwPlusTerms;
        w.stress = r.lambdaUwMinusTerms;
        w.blended = f5 >= 0.8 ? 1 : 0;
    }
    run.webFactorReduced[k == kWebStabilityAbove ? 0 : 1] =
        !plastic && WebReduced(run, r) && (k == kWebStabilityAbove || r.alphaW <= 0.5);
    run.keep.Replace(k, u, plastic ? run.fplElement : r.e);
}

// Checks 13 to 16: local stability of the web and of the flanges (п. 9.4).
void CheckLocalStability(CompressedBentRun& run, const BentIRow& r, double f5) {
    const ISectionFrame& f = run.f;
    GoverningCaseBlock& g = run.g;
    const double cPhiY = r.c * r.phiYPrime;

    if (run.keep.Perform(kWebStabilityAbove) && cPhiY > r.phiE) {
        // λ̄uw,int: the limit by the eccentricity (+1) at an in-plane
        // utilisation of 1, the limit by the web stresses (-1) at 0.8 and
        // below, linear between (п. 9.4.3).
        double lu = r.lambdaUwE;
        if (f5 >= 0.8 && f5 <= 1.0) {
            lu = r.lambdaUwPlus + 5 * (r.lambdaUwMinus - r.lambdaUwPlus) * (1 - f5);
        } else if (f5 < 0.8) {
            lu = r.lambdaUwMinus;
        }
        run.lambdaUwInt = lu;
        run.haveLambdaUwInt = true;
        EnterWebStability(run, r, kWebStabilityAbove, r.lambdaW / (r.mu * lu), lu, true, f5);
    }
    // Every row takes one of the two web checks: at αw <= 0.5 the limit of
    // п. 9.4.2 is that of central compression (table 9) with the same λ̄x as
    // above 0.5, so the factor runs on continuously through αw = 0.5.
    if (run.keep.Perform(kWebStabilityBelow) && cPhiY <= r.phiE) {
        const double ratio = r.lambdaW / (r.mu * r.lambdaUwE);
        // Slot 319 keeps the limit check 13 computed last (λ̄uw,e without one).
        const double lu = run.haveLambdaUwInt ? run.lambdaUwInt : r.lambdaUwE;
        EnterWebStability(run, r, kWebStabilityBelow, ratio, lu, false);
    }

    const auto& pn = f.net;
    const int flag = run.rowFlag[static_cast<std::size_t>(r.row)];
    auto flangeLimit = [&](double sigmaF) {
        const double lufb = Fun_lambda_uf_bend(flag, f.Ry, sigmaF, r.lambdaUwB);
        return Fun_lambda_uf_ecc(f.type, r.lambdaGov, r.lambdaXBar, lufb, r.mLim);
    };
    // The inputs of the limit beside the flange factor, for the report.
    auto recordFlangeLimit = [&](double sigmaF, double luf) {
        auto& t = run.record.compressed_bent_of_check.flange_limit;
        t.lambda_bar = std::clamp(r.lambdaGov, 0.8, 4.0);
        t.central = Fun_lambda_uf_cent(f.type, t.lambda_bar);
        t.lambda_bar_x = std::clamp(r.lambdaXBar, 0.8, 4.0);
        t.m = r.mLim;
        t.bent = Fun_lambda_uf_bend(flag, f.Ry, sigmaF, r.lambdaUwB);
        t.value = luf;
    };
    // Check 15 takes the compressed flange, whichever it is: flange 1 at
    // its mid-plane yF1, flange 2 at hf - yF1 (a negative moment compresses
    // flange 2, and a member whose check 16 is off is still checked), each
    // at its more compressed tip: Mz adds its tip stress with one sign or the
    // other, Mz (b/2)/Iy when it bends the whole section about the web's
    // axis, Mz/(b² t/6) on the flange that carries it alone.
    const double tip1 = r.N / pn.A - r.My * pn.yF1 / pn.Ix - FlangeMinorAxisOfRow(f, r, 1).tipStress;
    const double tip2 =
        r.flange2 ? (pn.hf - pn.yF1) * r.My / pn.Ix + r.N / pn.A - FlangeMinorAxisOfRow(f, r, 2).tipStress
                  : 0.0;
    auto compressedFlange = [&](double sf, double lambdaF) {
        const double luf = flangeLimit(sf);
        const double u = lambdaF / (r.mu * luf);
        if (run.keep.Rises(kFlange1, u)) {
            g.Set(206, lambdaF);
            g.Set(207, luf);
            recordFlangeLimit(sf, luf);
            g.Set(318, r.mu);  // the k of the limit, μ of this row
            run.keep.Replace(kFlange1, u, r.e);
        }
    };
    if (run.keep.Perform(kFlange1) && tip1 < 0) compressedFlange(std::fabs(tip1), r.lambdaF1Bar);
    if (run.keep.Perform(kFlange1) && r.flange2 && tip2 < 0) compressedFlange(std::fabs(tip2), r.lambdaF2Bar);
    if (run.keep.Perform(kFlange2) && r.flange2 && tip2 < 0) {
        const double sf = std::fabs(tip2);
        const double luf = flangeLimit(sf);
        const double mu2 = std::fabs(r.N) / pn.A <= 0.1 * f.Ry ? 1.0 : r.mu;
        const double u = r.lambdaF2Bar / (mu2 * luf);
        // The report shows the flange of the larger factor.
        if (u > run.keep.Result(kFlange1)) {
            g.Set(206, r.lambdaF2Bar);
            g.Set(207, luf);
            recordFlangeLimit(sf, luf);
            g.Set(318, mu2);
        }
        run.keep.Enter(kFlange2, u, r.e);
    }
}

// Checks 19 and 20: the elements restraining the flanges carry Q_fic of
// the compressed flange with a quarter of the web (п. 8.4.5, 7.2.7).
// Returns 0, or kStatusInputFault after the box of a missing capacity.
int CheckRestraints(CompressedBentRun& run, const BentIRow& r) {
    const bool outer = run.keep.Perform(kRestraintOuter);
    const bool inner = run.keep.Perform(kRestraintInner);
    if (!outer && !inner) return 0;
    const ISectionFrame& f = run.f;
    const CheckInput& in = run.input;
    const bool bothFlagged = in.brace_flag_1 != 0 && in.brace_flag_2 != 0;
    const double capacity = bothFlagged ? in.brace_force_b : in.brace_force_a;
    if (capacity == 0)
        return ShowInputBox(
            "Для выполнения проверок 20 и 21 должны быть заданы предельные значения несущей способности "
            "закрепляющих элементов");
    const std::size_t ei = static_cast<std::size_t>(r.e);
    auto restraint = [&](double b, double Af, double lc, bool flagged, double braceLength) {
        const double Nf = Af * f.Ry + 0.25 * f.tw * f.hw * f.Ryw;
        const double lambdaBar = f.sqrtRyE * lc / (0.2887 * b);
        const double phi = RoundTo(Fun_phi(kTypeSolidRect, lambdaBar, 0), 3);
        const double Q = Fun_Q_fic(f.E, f.Ry, Nf, phi);
        return flagged ? 3 * Q / (1000 * braceLength * in.brace_force_b) : Q / (1000 * in.brace_force_a);
    };
    if (outer && r.sigma[0] < 0)
        run.keep.Enter(
            kRestraintOuter,
            restraint(f.b1, f.Af1, in.restraint_step_1[ei], in.brace_flag_1 != 0, in.brace_length_a), r.e);
    if (inner && r.flange2 && r.sigma[2] < 0)
        run.keep.Enter(
            kRestraintInner,
            restraint(f.b2, f.Af2, in.restraint_step_2[ei], in.brace_flag_2 != 0, in.brace_length_b), r.e);
    return 0;
}

// Checks 1 to 21 of a row of the second pass. Returns 0 or the status that
// ends the run.
int CheckRow(CompressedBentRun& run, const BentIRow& r) {
    FactorKeeper& keep = run.keep;
    GoverningCaseBlock& g = run.g;
    if (BentBeyondMef(run.record, r.row)) {
        // Bent beyond m_ef = 20: the bending run checks the plane of the
        // moment (п. 9.2.2); the compressed member keeps (111) (п. 9.2.4 sets
        // no upper bound on mx) and the limits of table 32.
        g.Set(316, run.k);
        CheckStabilityOutOfPlane(run, r);
        CheckSlendernessLimits(run, r);
        return 0;
    }
    if (keep.Perform(kWebShear)) CheckBentIWebShear(run, r, kWebShear, false);
    // No local load is modelled: σloc = 0 (formula (46)).
    if (keep.Perform(kWebLocalStress)) keep.Enter(kWebLocalStress, 0.0, r.e);
    if (keep.Perform(kWebEquivalent)) CheckBentIWebEquivalent(run, r, kWebEquivalent);
    if (keep.Perform(kTensileFibre) && run.f.Ryn > 440) CheckBentITensileFibre(run, r, kTensileFibre, true);
    g.Set(316, run.k);
    // The limit of λ̄w above which the web is stiffened (п. 9.4.4, 7.3.3),
    // for the report beside λ̄w.
    g.Set(309, kStiffenedWebSlenderness);

    const double f5 = CheckStability(run, r);
    g.Set(315, run.input.stiffener_step);
    g.Set(120, r.hef);
    int status = CheckStiffeners(run, r);
    if (status != 0) return status;
    // Check 12 (stiffeners under concentrated forces) needs a concentrated
    // force, which the design rows never carry: it stays not computed.
    CheckLocalStability(run, r, f5);
    CheckSlendernessLimits(run, r);
    status = CheckRestraints(run, r);
    if (status != 0) return status;
    // Check 21 is the weld check of the closing alone: a section without
    // welds keeps it not computed.
    return 0;
}

// The report values of the closing: the governing row's element and
// forces, the per-element values of that element and the rest of the last
// row of the second pass.
void WriteClosingSlots(CompressedBentRun& run, int governingRow, const BentIRow& last) {
    const ISectionFrame& f = run.f;
    GoverningCaseBlock& g = run.g;
    const int ge = RowElement(run.record, governingRow);
    const std::size_t gi = static_cast<std::size_t>(ge);
    WriteFrameSlots(run.record, f);
    g.SetGoverningElement(ge);
    g.Set(117, f.hw);
    g.Set(120, last.hef);
    g.Set(123, f.b1);
    g.Set(124, last.Ad);
    WriteBentIForceRecord(g, 139, run.record.rows[static_cast<std::size_t>(governingRow)], last.MyLim);
    WriteBentISteelSlots(g, f);
    g.Set(205, last.lambdaUwE);
    g.Set(210, last.lambdaF1Bar);
    g.Set(211, last.lambdaF2Bar);
    WriteBentIElementSlots(g, f, ge, last);
    // φe and λu beside the factors they gave; the governing element's last
    // row only when the checks recorded none.
    g.Set(229, run.phiEOfCheck != 0 ? run.phiEOfCheck : run.phiE[gi]);
    if (run.lambdaUxOfCheck != 0) g.Set(222, run.lambdaUxOfCheck);
    if (run.lambdaUyOfCheck != 0) g.Set(223, run.lambdaUyOfCheck);
    g.Set(232, run.phiBOfCheck != 0 ? run.phiBOfCheck : run.phiBPrime);
    g.Set(233, run.phiExyOfCheck != 0 ? run.phiEyOfCheck : run.phiEy[gi]);
    g.Set(234, run.phiExyOfCheck != 0 ? run.phiExyOfCheck : run.phiExy[gi]);
    g.Set(244, last.WxMin);
    g.Set(245, last.WyMin);
}

}  // namespace

int CheckCompressedBentI(ConditionRecord& record, CheckInput& input, const ISectionFrame& f,
                         ExecutorResults& results, ExecutorElements& elements) {
    CompressedBentRun run(record, input, f, results, elements);
    GoverningCaseBlock& g = record.governing;
    run.k = FlangeSlendernessFactor(input);
    g.SetRowOrRecordCount(3);
    g.Set(203, f.AfMin / (f.tw * f.hw));

    // First pass: the restraint steps, the guards, check 0 and the records.
    BentIRow r;
    FirstPassRecords records;
    for (int i = 0; i < record.row_count; ++i) {
        FillRestraintSteps(input, record, i);
        if (!RowOfKind(record, i, kCompressedBent)) continue;
        if (BentIStiffnessMissing(f)) return kStatusAborted;
        ComputeBentIRow(f, input, record, i, kCompressedBentRow, r);
        run.keep.SetRow(i);
        if (BentITooSlender(r, !BentBeyondMef(record, i))) return kStatusAborted;
        run.rowFlag[static_cast<std::size_t>(i)] = 1;
        if (run.keep.Perform(kStrength) && !BentBeyondMef(record, i)) {
            const double fpl = PlasticWebRatio(f, r, input.gamma_c);
            if (fpl > run.fplMax) {
                run.fplMax = fpl;
                run.fplElement = r.e;
            }
            run.formulaFlag = CheckBentIStrength(run, r, fpl);
            run.rowFlag[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(run.formulaFlag);
        }
        WriteFirstPassRecords(run, r, records);
        if (run.keep.NonFinite()) return kStatusAborted;
    }
    // The formula of the strength factor's own row (not of the last row).
    g.SetFormulaFlag(run.strengthFormulaFlag);

    // Second pass: checks 1 to 21. The k of the flange limit is μ of the row
    // of the flange factor, 1 until one is recorded.
    g.Set(318, 1.0);
    record.stiffener_step_min = 1e6;
    BentIRow last;
    for (int i = 0; i < record.row_count; ++i) {
        if (!RowOfKind(record, i, kCompressedBent)) continue;
        ComputeBentIRow(f, input, record, i, kCompressedBentRow, r);
        run.keep.SetRow(i);
        const int status = CheckRow(run, r);
        if (status != 0) return status;
        if (std::fabs(r.Mz) > run.largestMz) {
            run.largestMz = std::fabs(r.Mz);
            g.Set(234, run.phiExy[static_cast<std::size_t>(r.e)]);
        }
        run.keep.TrackGoverning(i);
        if (run.keep.NonFinite()) return kStatusAborted;
        last = r;
    }

    // A supercritical web whose A_d the stability checks (109) and (111)
    // took takes their status (the larger of them), as in central
    // compression.
    for (const int k : {kWebStabilityAbove, kWebStabilityBelow}) {
        if (!run.keep.Perform(k) || !(run.keep.Result(k) > 1) ||
            !run.webFactorReduced[k == kWebStabilityAbove ? 0 : 1])
            continue;
        int status = -1;
        for (const int j : {kStabilityXZ, kStabilityYZ})
            if (run.keep.Perform(j) && (status < 0 || run.keep.Result(j) > run.keep.Result(status)))
                status = j;
        record.status_of_check[static_cast<std::size_t>(k)] = status;
    }

    // Stiffeners to advise for a slender web (п. 7.3.3).
    if (f.lambdaW >= kStiffenedWebSlenderness && input.stiffener_arrangement >= 0) {
        const StiffenerGroup advice = AdvisedStiffeners(f.hw, f.hwEf, input.stiffener_arrangement, f.Ry, f.E);
        record.stiffener_groups[2] = advice;
        g.SetStiffenerGroup(2, advice.step, advice.width, advice.thickness);
    }

    const int governingRow = run.keep.Governing();
    if (governingRow >= 0) {
        WriteClosingSlots(run, governingRow, last);
        // Check 21: the flange-to-web welds over all design rows.
        if (run.keep.Perform(kWelds) && input.web_welds >= 0) {
            const WeldCheckResult welds = CheckWeld_CV(record, input, 0, record.row_count - 1);
            if (welds.status != kStatusPassed) return welds.status;
            if (welds.factor > run.keep.Result(kWelds)) {
                run.keep.SetRow(welds.row);
                run.keep.Replace(kWelds, welds.factor, welds.element);
            }
        }
    }
    record.input = input;
    return 0;
}

}  // namespace checks
