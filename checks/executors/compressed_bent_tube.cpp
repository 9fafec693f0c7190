// Compressed-bent tubes (kind 2), СП 16.13330.2017: strength п. 9.1.1 by
// formula (105) or (106), the tensioned fibre п. 9.1.3 formula (107), shear
// and reduced stresses п. 8.2.1, in-plane stability п. 9.2.10 formulas (120)
// and (121), the walls п. 9.4.7, limiting slenderness table 32 and the
// restraining elements п. 8.4.5.
#include <algorithm>
#include <cmath>

#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/plastic_coefficients.h"
#include "checks/executors/axial_checks_i.h"
#include "checks/executors/tube_frame.h"
#include "checks/report_slots.h"
#include "sectiondata/common/numeric.h"

namespace checks {

using common::RoundTo;

namespace {

// Positions of the tube list of compressed-bent elements.
enum CompressedBentTubeCheck : int {
    kStrength = 0,
    kShearQz = 1,
    kShearQy = 2,
    kLocalLoad = 3,
    kEquivalent = 4,
    kTensionFibre = 5,
    kStabilityXZ = 6,  // the moment My beside φe of the plane XY: listed as (121), plane XY
    kStabilityXY = 7,  // the moment Mz beside φe of the plane XZ: listed as (120), plane XZ
    kWallRatio = 8,
    kWallsXZ = 9,
    kWallsXY = 10,
    kSlendernessXZ = 11,
    kSlendernessXY = 12,
    kBraceOuter = 13,
    kBraceInner = 14,
};

constexpr const char* kRoundCompressedBent = "1100001100011000";

// One reading of formula (121) or (120): the moment of the formula's own
// plane (its term with c, δ and W) and the moment of the other plane, by
// which the φ of the axial term is φe of that plane or its central φ.
// The coefficient of the axial term (п. 9.2.10): φe of the other plane, by
// п. 9.2.2 with the moment of that plane; with no moment there (none that
// the program counts) the central φ of that plane (п. 7.1.3). The moment of
// the formula's own plane enters once, by its own term with c and δ.
struct StabilityReading {
    double own = 0, other = 0;  // N*mm
    double phi = 0;
    bool central = true;
    double factor = 0;
};
StabilityReading ReadStability(const TubeFrame& f, const CheckInput& in, double own, double other,
                               double phiE, double phiCentral, double c, double delta, double W, double absN,
                               double A) {
    StabilityReading r;
    r.own = own;
    r.other = other;
    r.central = !MomentCounted(in, other);
    r.phi = r.central ? phiCentral : phiE;
    r.factor = TubeInPlaneStability(f, in.gamma_c, own, c, delta, W, absN, r.phi, A);
    return r;
}
// Formula (121) (own plane XZ) or (120) (own plane XY) of a row. A square
// or rectangular tube takes the row's own moments. A round tube takes the
// larger of its resultant put wholly in the formula's own plane and wholly
// in the other plane (RoundTubeResultant): the resultant's plane lies
// between the two.
StabilityReading TubeStability(const TubeFrame& f, const CheckInput& in, const EccentricRow& q, bool planeXZ,
                               double phiCentralOther, double c, double delta, double W, double A) {
    const double phiEOther = planeXZ ? q.phiEY : q.phiEX;
    if (!f.round) {
        const double own = planeXZ ? q.My : q.Mz, other = planeXZ ? q.Mz : q.My;
        return ReadStability(f, in, own, other, phiEOther, phiCentralOther, c, delta, W, q.absN, A);
    }
    const double M = planeXZ ? q.planeMy : q.planeMz;
    const StabilityReading inOwn =
        ReadStability(f, in, M, 0, phiEOther, phiCentralOther, c, delta, W, q.absN, A);
    const StabilityReading inOther =
        ReadStability(f, in, 0, M, phiEOther, phiCentralOther, c, delta, W, q.absN, A);
    return inOther.factor > inOwn.factor ? inOther : inOwn;
}

// The inputs of the φ and δ of a stability check (formula (121): position
// 0, (120): position 1) that gave its factor, with the moments it took
// (kN·m), for the report.
void RecordTubeStability(ConditionRecord& record, int position, const TubeFrame& f, const StabilityReading& r,
                         const PhiETerms& otherPhiE, double lambdaBarCentral, double delta, double absN,
                         double lambdaBar) {
    ConditionRecord::TubeStabilityOfCheck& t = record.tube_stability[static_cast<std::size_t>(position)];
    t.central = r.central ? 1 : 0;
    t.phi_e = t.central != 0 ? PhiETerms{} : otherPhiE;
    t.phi = r.phi;
    t.lambda_bar_central = lambdaBarCentral;
    t.delta = delta;
    t.n = absN;
    t.lambda_bar = lambdaBar;
    t.area = f.A;
    t.ry = f.Ry;
    t.own_moment = r.own / 1e6;
    t.other_moment = r.other / 1e6;
}

// The limit of п. 9.4.7 of a pair of walls read in one plane: the walls
// are the flanges or the webs of that plane, the limit runs with the m of
// that plane from the value of central compression (п. 7.3.2) lowered up to
// m = 5 to the limit that bending in that plane gives the walls at m = 20.
struct WallReading {
    int plane = 0;       // 0 the plane XZ (My), 1 the plane XY (Mz)
    double m = 0;        // relative eccentricity of the plane
    double lambda2 = 0;  // λ̄ of the member in the plane
    double bent = 0;     // the limit of the walls in bending of the plane
};
double ReadingLimit(const TubeFrame& f, const EccentricRow& q, const WallReading& r) {
    return Fun_lambda_uf_ecc(f.type, q.lambdaG, r.lambda2, r.bent, r.m);
}

// The limit of a pair of walls (п. 9.4.7). Each pair is a flange in one
// plane and a web in the other: the walls of width B are the flanges of the
// plane XZ and the webs of the plane XY, those of height H the reverse. A
// wall takes the m of the plane whose moment compresses it: under My alone
// the walls of width B are flanges at m_x (not at m_y = 0, which held them to
// the limit of central compression however far My had taken them towards
// bending) and those of height H webs at m_x; under both moments the two
// readings of a pair are weighted by the m of their planes, the part of the
// walls' stress that each moment brings, so that no reading jumps in or out
// as a moment grows from nothing. A moment within its zero band weighs nothing.
struct WallLimit {
    double value = 0;
    ConditionRecord::TubeWallLimit record{};
};
WallLimit PairLimit(const TubeFrame& f, const CheckInput& in, const EccentricRow& q, const WallReading& xz,
                    const WallReading& xy) {
    const double wX = MomentCounted(in, q.My) ? q.mX : 0.0;
    const double wY = MomentCounted(in, q.Mz) ? q.mY : 0.0;
    auto single = [&](const WallReading& r) {
        const double value = ReadingLimit(f, q, r);
        return WallLimit{value,
                         {Fun_lambda_uf_cent(f.type, q.lambdaG), q.lambdaG, std::clamp(r.lambda2, 0.8, 4.0),
                          r.m, r.bent, value, r.plane}};
    };
    if (wY <= 0) return single(wX > 0 || q.mX >= q.mY ? xz : xy);
    if (wX <= 0) return single(xy);
    // Both readings with their weights, so that the report shows the limit
    // with what it is computed from.
    WallLimit w = single(xz);
    const double valueXY = ReadingLimit(f, q, xy);
    w.record.weighted = 1;
    w.record.reading_xz = w.value;
    w.record.w_xz = wX;
    w.record.w_xy = wY;
    w.record.xy = {std::clamp(xy.lambda2, 0.8, 4.0), xy.m, xy.bent, valueXY};
    w.value = (wX * w.record.reading_xz + wY * valueXY) / (wX + wY);
    w.record.value = w.value;
    return w;
}

// The limit of the walls of a plane's flanges in bending of that plane
// (п. 8.5.19, as the bending checks take them): by the stress of the more
// compressed flange, or with plastic deformations by the limit of the webs
// that hold it.
double FlangeBentLimit(const TubeFrame& f, int formula, double sigma1, double sigma2, double M,
                       double lambdaUwBend) {
    return Fun_lambda_uw_bend_box(formula, f.Ry, std::min({sigma1, sigma2, 0.0}),
                                  WebLimitOfPlane(M, lambdaUwBend));
}

// The positions a row bent beyond m_ef = 20 in every plane of its moments
// keeps (the bending run checks the plane of each moment, п. 9.2.2): the
// N term out of the plane of a moment (п. 9.2.10, φ of the other plane:
// position 6 beside My, 7 beside Mz) and table 32 (11, 12).
const char* BeyondMefPositions(const CheckInput& in, const EccentricRow& q) {
    const double band = in.m_zero * 1e6;
    const bool my = std::fabs(q.planeMy) > band, mz = std::fabs(q.planeMz) > band;
    if (my && mz) return "0000001100011";
    return my ? "0000001000011" : "0000000100011";
}

}  // namespace

int CheckCompressedBentTube(TubeRun& run) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    ConditionRecord& record = run.record;
    run.SetRoundPositions(kRoundCompressedBent);
    const double Ry = f.Ry, Rs = f.Rs, E = f.E, gc = in.gamma_c;
    const double k = SlendernessLimitFactor(in);
    const double sigmaLoc = TubeLocalStress(f, in);
    const double hF = f.hFlat, bF = f.bFlat;
    const double wallRatio = (f.B * f.tp) / (f.H * f.t);  // flange over web walls

    BeginBentReport(run, wallRatio);
    double maxQz = 0, minN = 0;
    // The formula of the row that holds the strength factor: the report
    // prints the strength by it (each row takes (105) or (106) by itself).
    int strengthFormula = 1;
    // n, c_x, c_y of the last row that used the plastic formula (0 until one did).
    double plasticN = 0, plasticCx = 0, plasticCy = 0;
    // Whether each row took the plastic formula in pass 0, for its walls in
    // pass 1.
    std::array<std::uint8_t, kMaxDesignRows> rowPlastic{};

    // Pass 2 writes the governing case of the report: the row of the largest
    // factor of every check, whatever plane its moment lies in (a row of
    // My = 0 governs as well as any other).
    int governing = -1;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2) governing = run.Governing();
        for (int i = 0; i < record.row_count; ++i) {
            if (!TubeRowOfKind(record, i, kCompressedBent)) continue;
            if (pass == 2 && i != governing) continue;
            const int e = TubeRowElement(record, i);
            const std::size_t ei = static_cast<std::size_t>(e);
            const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
            run.SetRow(i);
            RowFlatSlots(run);

            const EccentricRow q = EccentricRowQuantities(run, i, e);
            const double N = q.N, absN = q.absN;
            run.LimitRow(RowLimitedToKind(record, i, kCompressedBent) ? BeyondMefPositions(in, q) : nullptr);
            // The webs of each plane against the flanges of that plane: the
            // walls of height H for My, those of width B for Mz.
            double lambdaUwB = 0, lambdaUfB = 0;
            if (!f.round) {
                lambdaUwB = Fun_lambda_uw_bend(q.My, q.Qz, Ry, Ry, E, Rs, hF, f.t, f.B * f.tp, gc);
                lambdaUfB = Fun_lambda_uw_bend(q.Mz, q.Qy, Ry, Ry, E, Rs, bF, f.t, f.H * f.t, gc);
            }
            // The plastic formula (105) or the elastic (106), taken in pass
            // 0: the walls of each plane the row bends (п. 8.2.3, table 19)
            // and the shear.
            if (pass == 0)
                rowPlastic[static_cast<std::size_t>(i)] =
                    TubePlasticFormulaApplies(f, in, N, q.My, q.Qz, q.Mz, q.Qy, lambdaUwB, lambdaUfB, Ry, Rs,
                                              gc)
                        ? 1
                        : 0;
            const int formula = rowPlastic[static_cast<std::size_t>(i)];
            // Limits of the walls (п. 9.4.7) and their effective areas; a
            // round tube has no flat walls and keeps its whole area.
            double lambdaWe = 0, lambdaFe = 0, AdX = f.A, AdY = f.A;
            WallLimit limitW, limitF;
            if (!f.round) {
                const double nA = N / f.A;
                const double bentB = FlangeBentLimit(f, formula, nA - q.My * f.y0 / f.Ix,
                                                     nA + q.My * (f.H - f.y0) / f.Ix, q.My, lambdaUwB);
                const double bentH = FlangeBentLimit(f, formula, nA - q.Mz * f.z0 / f.Iy,
                                                     nA + q.Mz * (f.B - f.z0) / f.Iy, q.Mz, lambdaUfB);
                const double lXZ = f.lambdaXBar[ei], lXY = f.lambdaYBar[ei];
                // The walls of height H: webs of the plane XZ, flanges of XY.
                limitW = PairLimit(f, in, q, {0, q.mX, lXZ, lambdaUwB}, {1, q.mY, lXY, bentH});
                // The walls of width B: flanges of the plane XZ, webs of XY.
                limitF = PairLimit(f, in, q, {0, q.mX, lXZ, bentB}, {1, q.mY, lXY, lambdaUfB});
                lambdaWe = limitW.value;
                lambdaFe = limitF.value;
                AdX = EccentricWallArea(f, lambdaWe, f.lambdaW, f.lambdaXBar[ei], hF);
                AdY = EccentricWallArea(f, lambdaFe, f.lambdaF, f.lambdaYBar[ei], bF);
            }

            if (pass == 2) {
                EccentricGoverningSlots(
                    run, row, q, e, true,
                    {q.phiEX, q.mEfX, q.phiB, q.phiC, q.c * q.phiC, q.mX, plasticCx, plasticCy, plasticN},
                    AdX);
                continue;
            }

            if (pass == 0) {
                const double sigmaN = absN / f.A;
                const bool plasticApplies = formula == 1;
                if (plasticApplies) {
                    double n = 0, cx = 0, cy = 0;
                    Fun_cx_cy_n(0, f.type, f.slot, n, cx, cy);
                    plasticN = n;
                    plasticCx = cx;
                    plasticCy = cy;
                    const double u = std::pow(sigmaN / (Ry * gc), n) +
                                     std::fabs(q.My) / (cx * f.WxMin * Ry * gc) +
                                     std::fabs(q.Mz) / (cy * f.WyMin * Ry * gc);
                    if (run.Offer(kStrength, u, e)) {
                        strengthFormula = 1;
                        run.Slot(286, n);
                        run.Slot(281, 1.0);
                        run.Slot(282, cx);
                        run.Slot(283, cy);
                        run.Slot(285, absN);
                    }
                } else {
                    const double sigmaT = N / f.A - q.My * f.y0 / f.Ix;
                    const double sigmaB = N / f.A + (f.H - f.y0) * q.My / f.Ix;
                    const double sigmaZ = std::fabs(q.Mz) / f.WyMin;
                    const double u = std::max({std::fabs(sigmaT + sigmaZ), std::fabs(sigmaT - sigmaZ),
                                               std::fabs(sigmaB + sigmaZ), std::fabs(sigmaB - sigmaZ)}) /
                                     (Ry * gc);
                    run.Slot(287, f.Ix / f.WxMin);
                    run.Slot(288, f.Iy / f.WyMin);
                    if (run.Offer(kStrength, u, e)) {
                        strengthFormula = 0;
                        run.Slot(257, absN);
                    }
                }

                // 7, 8. The rows of the largest |Qz| and of the smallest N
                // (compressed rows only).
                if (std::fabs(row.Qz) > maxQz) {
                    maxQz = std::fabs(row.Qz);
                    ExtremeRowSlots(run, 132, row, true, row.My);
                }
                if (row.N < minN) {
                    minN = row.N;
                    ExtremeRowSlots(run, 125, row, true, row.My);
                    run.Slot(289, f.A);
                    run.Slot(290, f.A);
                    run.Slot(260, f.p.Sx);
                    run.Slot(261, f.p.Sy);
                    run.Slot(262, f.Ix);
                    run.Slot(263, f.Iy);
                }
                // 9. Every row.
                EveryRowSlots(run, strengthFormula, bF);
                continue;
            }

            // Pass 1.
            if (run.Perform(kShearQz) &&
                run.Offer(kShearQz,
                          f.round ? RoundTubeShearFactor(f, q.Qz, q.Qy, gc)
                                  : std::fabs(q.Qz) * f.p.Sx / (f.Ix * 2 * f.t) / (Rs * gc),
                          e) &&
                f.round)
                run.Slot(report_slots::kRoundTubeShearArea, f.A);
            if (run.Perform(kShearQy)) OfferTubeShearXY(run, kShearQy, q.Qy, e);
            if (run.Perform(kLocalLoad)) run.Offer(kLocalLoad, sigmaLoc / (Ry * gc), e);
            if (run.Perform(kEquivalent)) OfferTubeEquivalent(run, kEquivalent, q, sigmaLoc, e);
            if (run.Perform(kTensionFibre) && f.Ryn > 440) {
                // п. 9.1.3, formula (107), with Ru/γu.
                const double delta = TubeDelta(f, absN, f.lambdaXBar[ei]);
                const double W5 = f.Ix / f.y0;
                const double u =
                    delta <= 0 ? kTubeNoResistance
                               : std::fabs(N / f.A + std::fabs(q.My) / (delta * W5)) * kGammaU / (f.Ru * gc);
                if (run.Offer(kTensionFibre, u, e)) {
                    run.Slot(197, kGammaU);
                    run.Slot(199, f.Ru);
                    run.Slot(310, delta);
                    run.Slot(277, W5);
                }
            }
            run.Slot(316, k);
            double n = 0, cx = 0, cy = 0;
            Fun_cx_cy_n(0, f.type, f.slot, n, cx, cy);
            if (run.Perform(kStabilityXZ)) {
                // п. 9.2.10, formula (121): the axial force with φe of the
                // plane XY, My with c_x and δx.
                const double delta = TubeDelta(f, absN, f.lambdaXBar[ei]);
                const double A6 = (f.round || f.lambdaW <= q.gammaW * lambdaWe) ? f.A : AdX;
                const StabilityReading r = TubeStability(f, in, q, true, f.phiY[ei], cx, delta, f.Wx, A6);
                if (run.Offer(kStabilityXZ, r.factor, e)) {
                    run.Slot(239, delta);
                    run.Slot(236, r.phi);
                    RecordTubeStability(run.record, 0, f, r, q.phiETermsY, f.lambdaYBar[ei], delta, absN,
                                        f.lambdaXBar[ei]);
                    run.Slot(237, f.Wx);
                    run.Slot(266, A6);  // the area used
                }
            }
            if (run.Perform(kStabilityXY)) {
                // п. 9.2.10, formula (120): the axial force with φe of the
                // plane XZ, Mz with c_y and δy.
                const double delta = TubeDelta(f, absN, f.lambdaYBar[ei]);
                const double A7 = (f.round || f.lambdaF <= q.gammaF * lambdaFe) ? f.A : AdY;
                const StabilityReading r = TubeStability(f, in, q, false, f.phiX[ei], cy, delta, f.Wy, A7);
                if (run.Offer(kStabilityXY, r.factor, e)) {
                    run.Slot(235, r.phi);
                    run.Slot(240, delta);
                    RecordTubeStability(run.record, 1, f, r, q.phiETermsX, f.lambdaXBar[ei], delta, absN,
                                        f.lambdaYBar[ei]);
                    run.Slot(238, f.Wy);
                    run.Slot(267, A7);  // the area used
                }
            }
            run.Slot(252, cx);
            run.Slot(253, cy);
            if (run.Perform(kWallRatio)) run.Offer(kWallRatio, f.lambdaW / 2.3, e);
            if (run.Perform(kWallsXZ)) {
                if (run.Offer(kWallsXZ, f.lambdaW / lambdaWe, e)) {
                    run.Slot(317, 1.0);
                    run.Slot(205, lambdaWe);
                    run.record.tube_wall_limits[0] = limitW.record;
                }
            }
            if (run.Perform(kWallsXY)) {
                if (run.Offer(kWallsXY, f.lambdaF / lambdaFe, e)) {
                    run.Slot(318, 1.0);
                    run.Slot(207, lambdaFe);
                    run.record.tube_wall_limits[1] = limitF.record;
                }
            }
            if (!f.round && (run.Perform(kWallsXZ) || run.Perform(kWallsXY))) {
                // The limits above follow the web of each plane by its m; a
                // wall that the moment of the other plane compresses as a
                // flange is also held by its stress (п. 8.5.18, 8.5.19): each
                // wall by its own slenderness and the stress that N, My and Mz
                // give at its more compressed end.
                const std::array<CompressedWall, 2> entered =
                    OfferCompressedWalls(run, kWallsXZ, kWallsXY, formula, TubeWalls(f, N, q.My, q.Mz), q.My,
                                         q.Mz, lambdaUwB, lambdaUfB, e);
                // A wall that entered was held by its stress, not by the
                // limit of п. 9.4.7: the report prints the limit that gave
                // the factor with what it is read from.
                for (int walls = 0; walls < 2; ++walls) {
                    const CompressedWall& c = entered[static_cast<std::size_t>(walls)];
                    if (!c.compressed) continue;
                    run.Slot(walls == 0 ? 317 : 318, 1.0);
                    run.Slot(walls == 0 ? 205 : 207, c.limit);
                    ConditionRecord::TubeWallLimit& r =
                        run.record.tube_wall_limits[static_cast<std::size_t>(walls)];
                    r = {};
                    r.value = c.limit;
                    r.by_stress = 1;
                    r.plastic = formula == 1 ? 1 : 0;
                    r.ry = Ry;
                    r.sigma = c.sigma;
                    r.psi = c.psi;
                    r.k = c.k;
                    r.lambda_uw = c.lambdaUw;
                }
            }
            EccentricSlendernessChecks(run, q, e, k, kSlendernessXZ);
            const int status = EccentricBraceChecks(run, q, e, kBraceOuter);
            if (status != 0) return status;
            run.TrackGoverning(i);
        }
    }
    EccentricSlendernessOfChecks(run, kSlendernessXZ);
    return 0;
}

}  // namespace checks
