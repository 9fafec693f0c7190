// Tension-bent tubes (kind 4), СП 16.13330.2017: strength п. 9.1.1 by
// formula (105) or (106), shear and reduced stresses п. 8.2.1, the
// tensioned wall п. 9.1.3 formula (107), stability п. 9.2.10 formulas (120)
// and (121), the walls п. 9.4.7, limiting slenderness table 33 and the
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

// Positions of the tube list of tension-bent elements.
enum TensionBentTubeCheck : int {
    kStrength = 0,
    kShearQz = 1,
    kShearQy = 2,
    kLocalLoad = 3,
    kEquivalent = 4,
    kTensionWall = 5,
    kStabilityMy = 6,
    kStabilityMz = 7,
    kWallRatio = 8,
    kWalls = 9,
    kFaceWalls = 10,
    kSlendernessXZ = 12,
    kSlendernessYZ = 13,
    kBraceOuter = 14,
    kBraceInner = 15,
};

constexpr const char* kRoundTensionBent = "1100000000001100";

// A moment above this (N*mm) enters the stability of its plane.
constexpr double kMomentFloor = 100.0;
}  // namespace

int CheckTensionBentTube(TubeRun& run) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    ConditionRecord& record = run.record;
    run.SetRoundPositions(kRoundTensionBent);
    const double Ry = f.Ry, Rs = f.Rs, E = f.E, gc = in.gamma_c;
    const double k = SlendernessLimitFactor(in);
    const double sigmaLoc = TubeLocalStress(f, in);
    const double hF = f.hFlat;
    const double bFlat = f.B - 2 * f.r;
    const double h = f.H;
    const double bMax = f.B;
    const double Af = f.round ? f.H * f.t : f.B * f.tp;

    BeginBentReport(run, Af / (f.t * f.H));
    record.local_stability = ConditionRecord::LocalStabilityOfCheck{};
    double maxN = 0, maxQz = 0;
    // The formula (105) or (106) each row's strength took in pass 0, for
    // its walls in pass 1.
    std::array<std::uint8_t, kMaxDesignRows> rowFormula{};
    // The formula of the row that holds the strength factor: the report
    // prints the strength by it.
    int strengthFormula = 1;
    double plasticN = 0, plasticCx = 0, plasticCy = 0;

    // Pass 2 writes the governing case of the report: the row of the largest
    // factor of every check, whatever plane its moment lies in.
    int governing = -1;
    for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2) governing = run.Governing();
        for (int i = 0; i < record.row_count; ++i) {
            if (!TubeRowOfKind(record, i, kTensionBent)) continue;
            if (pass == 2 && i != governing) continue;
            const int e = TubeRowElement(record, i);
            const std::size_t ei = static_cast<std::size_t>(e);
            const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
            run.SetRow(i);
            RowFlatSlots(run);

            const EccentricRow q = EccentricRowQuantities(run, i, e);
            const double N = q.N, absN = q.absN;
            const double cPhi = q.c * q.phiC;
            // Limits of the walls by the stresses at their ends (п. 9.4.7)
            // and their effective areas; a round tube keeps its whole area.
            double lambdaUwB = 0, lambdaUfB = 0, lambdaWe = 0, lambdaFe = 0, AdX = f.A, AdY = f.A;
            if (!f.round) {
                const double sw1 = N / f.A + q.My * (f.y0 - f.tp - f.r) / f.Ix;
                const double sw2 = N / f.A - q.My * (h - f.y0 - f.tp - f.r) / f.Ix;
                const double sw3 = N / f.A + q.Mz * (bMax / 2 - f.tp - f.r) / f.Iy;
                const double sw4 = N / f.A - q.Mz * (bMax - bMax / 2 - f.tp - f.r) / f.Iy;
                // The webs of each plane against the flanges of that plane:
                // the walls of width B for My, those of height H for Mz.
                lambdaUwB = Fun_lambda_uw_bend(q.My, q.Qz, Ry, Ry, E, Rs, hF, f.t, Af, gc);
                lambdaUfB = Fun_lambda_uw_bend(q.Mz, q.Qy, Ry, Ry, E, Rs, bFlat, f.t, f.H * f.t, gc);
                lambdaWe =
                    Fun_lambda_uw_ecc(f.type, f.lambdaXBar[ei], q.mX, std::min(sw1, sw2), std::max(sw1, sw2),
                                      std::fabs(q.Qz) / (f.t * f.H), cPhi - q.phiEX, Ry, gc, lambdaUwB);
                lambdaFe =
                    Fun_lambda_uw_ecc(f.type, f.lambdaYBar[ei], q.mY, std::min(sw3, sw4), std::max(sw3, sw4),
                                      std::fabs(q.Qy) / (f.t * f.B), cPhi - q.phiEY, Ry, gc, lambdaUfB);
                AdX = EccentricWallArea(f, lambdaWe, f.lambdaW, f.lambdaXBar[ei], hF);
                AdY = EccentricWallArea(f, lambdaFe, f.lambdaF, f.lambdaYBar[ei], bFlat);
            }

            if (pass == 2) {
                run.Slot(205, lambdaWe);
                EccentricGoverningSlots(
                    run, row, q, e, false,
                    {q.phiEX, q.mEfX, q.phiB, q.phiC, cPhi, q.mX, plasticCx, plasticCy, plasticN}, AdX);
                continue;
            }

            if (pass == 0) {
                // 1, 3–5. The formula of the row: the walls of each plane the
                // row bends (table 19) and the shear of either plane.
                const double sigmaN = absN / f.A;
                const int formula = TubePlasticFormulaApplies(f, in, N, q.My, q.Qz, q.Mz, q.Qy, lambdaUwB,
                                                              lambdaUfB, Ry, Rs, gc)
                                        ? 1
                                        : 0;
                rowFormula[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(formula);
                // 6. Strength, whatever the flag of position 0.
                if (formula == 1) {
                    double n = 0, cx = 0, cy = 0;
                    Fun_cx_cy_n(0, f.type, f.slot, n, cx, cy);
                    plasticN = n;
                    plasticCx = cx;
                    plasticCy = cy;
                    const double beta = 1.0;
                    const double u = std::pow(sigmaN / (Ry * gc), n) +
                                     std::fabs(q.My) / (cx * beta * f.WxMin) / (Ry * gc) +
                                     std::fabs(q.Mz) / (cy * f.WyMin) / (Ry * gc);
                    if (run.Offer(kStrength, u, e)) {
                        strengthFormula = 1;
                        run.Slot(286, n);
                        run.Slot(281, beta);
                        run.Slot(282, cx);
                        run.Slot(283, cy);
                        run.Slot(285, absN);
                    }
                } else {
                    const double sigmaT = N / f.A - q.My * f.y0 / f.Ix;
                    const double sigmaB = N / f.A + q.My * (h - f.y0) / f.Ix;
                    const double sigmaZ = std::fabs(q.Mz) / f.WyMin;
                    const double u = std::max({std::fabs(sigmaT + sigmaZ), std::fabs(sigmaT - sigmaZ),
                                               std::fabs(sigmaB + sigmaZ), std::fabs(sigmaB - sigmaZ)}) /
                                     (Ry * gc);
                    if (run.Offer(kStrength, u, e)) {
                        strengthFormula = 0;
                        run.Slot(257, absN);
                    }
                    // The fibres of formula (106) for the report: the
                    // distances that give the least moduli.
                    run.Slot(287, f.Ix / f.WxMin);
                    run.Slot(288, f.Iy / f.WyMin);
                }
                // 7. The extreme rows (kN, kN*m as stored): the most tensioned
                //    row (a row of the same force writes its values again).
                if (row.N > maxN) {
                    maxN = row.N;
                    ExtremeRowSlots(run, 125, row, false, row.My);
                }
                if (row.N > 0 && row.N == maxN) {
                    ExtremeRowSlots(run, 125, row, false, row.My);
                    run.Slot(289, f.A);
                }
                if (std::fabs(row.Qz) > maxQz) {
                    maxQz = std::fabs(row.Qz);
                    ExtremeRowSlots(run, 132, row, false, row.My);
                }
                // 8. Every row.
                EveryRowSlots(run, strengthFormula, bFlat);
                continue;
            }

            // Pass 1.
            if (run.Perform(kShearQz)) {
                const double tau1 = std::fabs(q.Qz) * f.p.Sx / (2 * f.Ix * f.t);
                const double u = f.round ? RoundTubeShearFactor(f, q.Qz, q.Qy, gc) : tau1 / (Rs * gc);
                if (run.Offer(kShearQz, u, e)) {
                    if (f.round) run.Slot(report_slots::kRoundTubeShearArea, f.A);
                    run.Slot(258, std::fabs(q.Qz));
                    run.Slot(261, f.p.Sx);
                    run.Slot(263, f.Iy);
                    run.Slot(262, f.Ix);
                    run.Slot(264, f.t);
                }
            }
            if (run.Perform(kShearQy)) OfferTubeShearXY(run, kShearQy, q.Qy, e);
            if (run.Perform(kLocalLoad)) run.Offer(kLocalLoad, sigmaLoc / (Ry * gc), e);
            if (run.Perform(kEquivalent)) OfferTubeEquivalent(run, kEquivalent, q, sigmaLoc, e);
            if (run.Perform(kTensionWall) && f.Ryn > 440) {
                // п. 9.1.3, formula (107), with Ru/γu. A tensile force
                // never raises the moment: δ = 1 (the 1 - 0.1·N·λ̄²/(A·Ry)
                // of a compressive force would fail a long member in
                // tension by its length alone).
                const double u = std::fabs(N / f.A + std::fabs(q.My) / f.Wx) * kGammaU / (f.Ru * gc);
                run.Offer(kTensionWall, u, e);
            }
            double n = 0, cx = 0, cy = 0;
            Fun_cx_cy_n(0, f.type, f.slot, n, cx, cy);
            // The areas of formulas (120), (121): reduced when a wall exceeds
            // its raised limit; the whole area when the position does not run.
            const bool reducedX = !f.round && q.gammaW * lambdaWe < f.lambdaW;
            const bool reducedY = !f.round && q.gammaF * lambdaFe < f.lambdaF;
            if (run.Perform(kStabilityMy) && std::fabs(q.My) > kMomentFloor) {
                // δ = 1: a tensile force never raises the moment.
                const double delta = 1;
                run.Offer(
                    kStabilityMy,
                    TubeInPlaneStability(f, gc, q.My, cx, delta, f.Wx, absN, q.phiEX, reducedX ? AdX : f.A),
                    e);
            }
            if (run.Perform(kStabilityMz) && std::fabs(q.Mz) > kMomentFloor) {
                const double delta = 1;
                run.Offer(
                    kStabilityMz,
                    TubeInPlaneStability(f, gc, q.Mz, cy, delta, f.Wy, absN, q.phiEY, reducedY ? AdY : f.A),
                    e);
            }
            if (run.Perform(kWallRatio)) run.Offer(kWallRatio, f.lambdaW / 2.3, e);
            // The walls as in a bent member: tension only lessens the
            // compression that N, My and Mz leave in them, so the limits of
            // bending hold (п. 8.5.1, 8.5.8, 8.5.18, 8.5.19), with N in the
            // stresses, and a row at the bound of bending (m_ef = 20) is
            // judged alike on either side of it.
            if (!f.round && (run.Perform(kWalls) || run.Perform(kFaceWalls))) {
                const std::array<TubeWall, 4> walls = TubeWalls(f, N, q.My, q.Mz);
                // The row's own formula (105) or (106), as its strength took it.
                const int formulaOfRow = rowFormula[static_cast<std::size_t>(i)];
                if (run.Perform(kWalls))
                    OfferTubeWebs(run, kWalls, formulaOfRow, walls, q.My, q.Qz, q.Mz, q.Qy, sigmaLoc, true,
                                  e);
                if (run.Perform(kFaceWalls))
                    OfferCompressedWalls(run, kFaceWalls, kFaceWalls, formulaOfRow, walls, q.My, q.Mz,
                                         lambdaUwB, lambdaUfB, e);
            }
            run.Slot(316, k);
            // Table 33: a tensioned row is held to the limiting slenderness
            // of tensioned elements, not to the 180 - 60 α of compressed
            // ones (the wall factors above keep theirs); the limit used goes
            // to the report.
            EccentricRow limits = q;
            if (q.N > 0) limits.lambdaUx = limits.lambdaUy = in.lambda_u_tension;
            EccentricSlendernessChecks(run, limits, e, k, kSlendernessXZ);
            const int status = EccentricBraceChecks(run, q, e, kBraceOuter);
            if (status != 0) return status;
            run.TrackGoverning(i);
        }
    }
    EccentricSlendernessOfChecks(run, kSlendernessXZ);
    return 0;
}

}  // namespace checks
