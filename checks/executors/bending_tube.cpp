// Bent tubes (kind 3), СП 16.13330.2017: strength п. 9.1.1 formula (105)
// with п. 8.2.3 or the elastic sum of ratios, shear п. 8.2.1 formula (42),
// the support section п. 8.2.3, local and reduced stresses п. 8.2.1 and
// 8.2.2, the restraining elements п. 8.4.5, stability of the walls п. 8.5.1
// to 8.5.9, 8.5.18 and 8.5.19, and the deflection limit of СП 20.13330
// table Д.1.
#include <algorithm>
#include <cmath>

#include "checks/check_status.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/phi_b.h"
#include "checks/coefficients/plastic_coefficients.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/executors/tube_frame.h"
#include "checks/report_slots.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/numeric.h"

namespace checks {

namespace {

// Positions of the tube list of bent elements.
enum BendingTubeCheck : int {
    kStrength = 0,
    kShearXZ = 1,
    kShearXY = 2,
    kSupportXZ = 3,
    kSupportXY = 4,
    kLocalLoad = 5,
    kEquivalentXZ = 6,
    kEquivalentXY = 7,
    kLateralTorsional = 8,
    kBraces = 9,
    kWallsXZ = 10,
    kStiffenersNeeded = 11,
    kWallsXY = 12,
    kDeflection = 13,
};

constexpr const char* kRoundBending = "11000000000001";
// The position a compressed-bent or tension-bent row keeps of its bending:
// the deflection (its kind checks the shear of both planes by formula (42)).
constexpr const char* kKeptOfBending = "00000000000001";
constexpr const char* kCaption = "Изгибаемые элементы";

// N of the limit deflection L/N: the given one, else by the span.
double DeflectionLimitN(const CheckInput& in, double span) {
    return in.deflection_limit > 0 ? in.deflection_limit : common::SpanDeflectionLimitN(span);
}

}  // namespace

int CheckBendingTube(TubeRun& run) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    ConditionRecord& record = run.record;
    GoverningCaseBlock& g = run.Block();
    run.SetRoundPositions(kRoundBending);
    const double Ry = f.Ry, Rs = f.Rs, E = f.E, gc = in.gamma_c;
    const double hF = f.hFlat;
    const double h = f.H;
    const double sqrtERy = 1.0 / f.sqrtRyE;

    int formula = 1;  // 1 while formula (105) is admissible; it only falls
    const double sigmaLoc = TubeLocalStress(f, in);
    // The wall area over the web walls (the wall of width B, or D t of a round tube).
    const double Af = f.round ? f.H * f.t : f.B * f.tp;

    BeginBentReport(run, Af / (f.t * f.H));
    record.local_stability = ConditionRecord::LocalStabilityOfCheck{};
    double minN = 0, maxQz = 0;
    double plasticN = 0, plasticCx = 0, plasticCy = 0;

    // Pass -1 settles the formula of the member over every row (it only
    // falls), so that the strength of each row in pass 0 and the walls in
    // pass 1 use the same formula whatever the order of the rows.
    // Pass 2 writes the governing case of the report: the row of the largest
    // factor of every check, whatever plane its moment lies in.
    int governing = -1;
    for (int pass = -1; pass < 3; ++pass) {
        if (pass == 2) governing = run.Governing();
        for (int i = 0; i < record.row_count; ++i) {
            if (!TubeRowOfKind(record, i, kBending)) continue;
            if (pass == 2 && i != governing) continue;
            // A compressed-bent or tension-bent row keeps its deflection
            // alone: its own run checks its strength and its walls, and it
            // takes no part in the formula of the bent rows.
            const bool kept = RowLimitedToKind(record, i, kBending);
            if (kept && pass <= 0) continue;
            run.LimitRow(kept ? kKeptOfBending : nullptr);
            const int e = TubeRowElement(record, i);
            const std::size_t ei = static_cast<std::size_t>(e);
            const DesignRow& row = record.rows[static_cast<std::size_t>(i)];
            run.SetRow(i);
            RowFlatSlots(run);

            // Quantities of the row.
            const double N = row.N * 1000.0, Qz = row.Qz * 1000.0, Qy = row.Qy * 1000.0;
            double My = row.My * 1e6, Mz = row.Mz * 1e6;
            if (f.round) RoundTubeResultant(My, Mz);
            const double absN = std::fabs(N);
            const double q = std::fabs(record.qz_krn[static_cast<std::size_t>(i)][0]);
            const double L = in.length[ei];
            const double sigmaW1 = N / f.A + My * (f.y0 - f.tp - f.r) / f.Ix;
            const double sigmaW2 = N / f.A - My * (h - f.y0 - f.tp - f.r) / f.Ix;
            const double mX = N == 0 ? 20.0 : std::fabs(My / N) * f.A / f.Wx;
            std::array<double, 2> phiE{};
            Fun_phi_e(f.type, f.slot, My, N, 0, in.lef_xz[ei], f.p, Ry, E, phiE);
            PhiBResult phiBResult;
            const double phiB = Fun_phi_b(f.type, f.slot, My, N, in.lef_xy[ei], in.restraint_step_1[ei],
                                          in.restraint_step_2[ei], f.p, Ry, E, in.support_scheme,
                                          in.restraints_in_span, in.load_kind, in.load_flange, phiBResult);
            std::array<double, 3> cRecord{};
            Fun_c(f.type, f.slot, My, N, in.lef_xy[ei], in.restraint_step_1[ei], in.restraint_step_2[ei], f.p,
                  Ry, E, cRecord, phiB);
            const double cPhi = cRecord[2] * cRecord[1];
            double lambdaUwB = 0, lambdaUfB = 0, lambdaUwE = 0, Ar = f.A;
            if (!f.round) {
                // The webs of each plane against the flanges of that plane:
                // the walls of height H for My, those of width B for Mz.
                lambdaUwB = Fun_lambda_uw_bend(My, Qz, Ry, Ry, E, Rs, hF, f.t, Af, gc);
                lambdaUfB = Fun_lambda_uw_bend(Mz, Qy, Ry, Ry, E, Rs, f.bFlat, f.t, f.H * f.t, gc);
                lambdaUwE = Fun_lambda_uw_ecc(f.type, f.lambdaXBar[ei], mX, std::min(sigmaW1, sigmaW2),
                                              std::max(sigmaW1, sigmaW2), std::fabs(Qz) / (f.t * f.H),
                                              cPhi - phiE[1], Ry, gc, lambdaUwB);
                const double hR = sqrtERy * f.t *
                                  (lambdaUwE - (lambdaUwE - 1.2 - 0.15 * std::min(f.lambdaXBar[ei], 3.5)) *
                                                   (f.lambdaW / lambdaUwE - 1));
                // A wall that keeps its whole height reduces nothing: Ad ≤ A.
                Ar = f.A - 2 * f.t * std::max(f.H - hR, 0.0);
            }

            // Forces in the plane of the flanges need their distribution.
            if (!kept && (std::fabs(Mz) > 1000 || std::fabs(Qy) > 10) && in.qy_index == -1) {
                platform::MessageBox(
                    "Изгибающий момент в плоскости поясов не равен нулю. На вкладке Данные о нагрузках "
                    "необходимо задать распределение усилий по поясам",
                    kCaption, platform::kMbOk | platform::kMbIconError);
                return kStatusInputFault;
            }

            if (pass == 2) {
                ExtremeRowSlots(run, 139, row, false, 0);
                run.Slot(254, std::fabs(My));
                run.Slot(255, std::fabs(Mz));
                run.Slot(257, absN);
                run.Slot(205, lambdaUwE);
                run.Slot(207, f.lambdaUf[ei]);
                run.Slot(124, Ar);
                MomentRecordSlots(
                    run, e,
                    {phiE[1], phiE[0], cRecord[0], cRecord[1], cPhi, mX, plasticCx, plasticCy, plasticN});
                g.SetFormulaFlag(formula);
                run.Slot(114, f.H);
                run.Slot(115, f.B);
                run.Slot(123, f.B - 2 * f.r);
                run.Slot(289, f.A);
                run.Slot(261, f.p.Sx);
                run.Slot(263, f.Iy);
                run.Slot(262, f.Ix);
                run.Slot(264, f.t);
                // The fibres of formula (106) for the report: the
                // distances that give the least moduli.
                run.Slot(287, f.Ix / f.WxMin);
                run.Slot(288, f.Iy / f.WyMin);
                // The compressed walls' limit of their own check.
                if (run.Perform(kWallsXY) && run.Result(kWallsXY) > 0)
                    run.Slot(207, record.local_stability.wall_limit);
                continue;
            }

            if (pass <= 0) {
                double rhoW = 2, rhoF = 2;  // a round tube: not met
                // 2. Outer fibres.
                const double sigmaO1 = N / f.A - My * f.y0 / f.Ix;
                const double sigmaO2 = N / f.A + My * (h - f.y0) / f.Ix;
                const double sigmaOMax = std::max(std::fabs(sigmaO1), std::fabs(sigmaO2));
                if (sigmaOMax > g.Get(246)) {
                    run.Slot(246, sigmaOMax);
                    run.Slot(241, TubeStressRatio(sigmaO1, sigmaO2));
                }
                // 1, 3. The webs (table 19) and the compressed flanges of
                // each plane the row bends.
                if (!f.round) {
                    const PlasticWallRatios walls =
                        TubePlasticWallRatios(f, N, My, Qz, Mz, Qy, lambdaUwB, lambdaUfB, gc);
                    rhoW = walls.web;
                    rhoF = walls.flange;
                }
                // 4. Shear of the walls.
                const double tauXZ = std::fabs(Qz) / (f.t * f.H);
                const double tauXY = std::fabs(Qy) / (f.t * f.B);
                // 5. The formula flag only falls.
                const bool plasticWork = in.simple_beam != 0 && in.element_class > 1;
                if (absN / f.A > 0.1 * Ry) {
                    if (!plasticWork) formula = 0;
                } else if (!(rhoW <= 1 && rhoF <= 1 && plasticWork)) {
                    formula = 0;
                }
                // A row whose strength cannot take formula (105) makes the
                // member elastic too.
                const bool admits105 = f.Ryn <= 440 && in.element_class != 1 && tauXZ <= 0.9 * Rs &&
                                       tauXY <= 0.9 * Rs && in.reserved_flag_a == 0;
                if (pass < 0) {
                    if (!admits105) formula = 0;
                    continue;
                }
                // 6. Strength, whatever the flag of position 0.
                if (admits105 && formula == 1) {
                    // Formula (105) with β of п. 8.2.3.
                    const double beta = tauXZ <= 0.5 * Rs
                                            ? 1.0
                                            : 1 - 0.2 * std::pow(tauXZ / Rs, 4) / (Af / (f.t * f.H) + 0.25);
                    double n = 0, cx = 0, cy = 0;
                    Fun_cx_cy_n(0, f.type, f.slot, n, cx, cy);
                    plasticN = n;
                    plasticCx = cx;
                    plasticCy = cy;
                    const double u = std::pow(absN / (f.A * Ry * gc), n) +
                                     std::fabs(My) / (cx * beta * f.WxMin * Ry * gc) +
                                     std::fabs(Mz) / (cy * f.WyMin * Ry * gc);
                    if (run.Rises(kStrength, u)) {
                        run.Slot(286, n);
                        run.Slot(281, beta);
                        run.Slot(282, cx);
                        run.Slot(283, cy);
                        run.Slot(285, absN);
                    }
                    run.Offer(kStrength, u, e);
                } else {
                    const double u = absN / (f.A * Ry * gc) + std::fabs(My) / (f.WxMin * Ry * gc) +
                                     std::fabs(Mz) / (f.WyMin * Ry * gc);
                    run.Offer(kStrength, u, e);
                    formula = 0;
                }
                // 7. The extreme rows (kN, kN*m as stored).
                if (row.N < minN) {
                    minN = row.N;
                    ExtremeRowSlots(run, 125, row, false, 0);
                }
                if (std::fabs(row.Qz) > maxQz) {
                    maxQz = std::fabs(row.Qz);
                    ExtremeRowSlots(run, 132, row, false, 0);
                }
                continue;
            }

            // Pass 1.
            if (run.Perform(kShearXZ)) {
                const double tau1 = std::fabs(Qz) * f.p.Sx / (2 * f.Ix * f.t);
                run.Slot(247, std::max(g.Get(247), tau1));
                const double u = f.round ? RoundTubeShearFactor(f, Qz, Qy, gc) : tau1 / (Rs * gc);
                if (run.Offer(kShearXZ, u, e)) {
                    run.Slot(258, std::fabs(Qz));
                    if (f.round) run.Slot(report_slots::kRoundTubeShearArea, f.A);
                }
            }
            if (run.Perform(kShearXY) && OfferTubeShearXY(run, kShearXY, Qy, e)) run.Slot(259, std::fabs(Qy));
            if (run.Perform(kSupportXZ)) {
                if (formula == 1)
                    run.Offer(kSupportXZ, std::fabs(Qz) / (2 * f.t * f.H * Rs * gc), e);
                else
                    run.Fix(kSupportXZ, 0);
            }
            if (run.Perform(kSupportXY)) {
                if (formula == 1)
                    run.Offer(kSupportXY, std::fabs(Qy) / (2 * f.t * f.B * Rs * gc), e);
                else
                    run.Fix(kSupportXY, 0);
            }
            double sigmaY[2] = {0, 0};
            TubeTransverseStresses(f, in, sigmaLoc, 0, sigmaY[0], sigmaY[1]);
            if (run.Perform(kLocalLoad)) {
                // п. 8.2.2: a wall without stiffeners under a local load.
                if (in.stiffener_step_given != 0) {
                    run.Fix(kLocalLoad, 0);
                } else if (in.element_class > 1) {
                    run.Fix(kLocalLoad, 999.0);
                } else {
                    run.Offer(kLocalLoad, std::max(std::fabs(sigmaY[0]), std::fabs(sigmaY[1])) / (Ry * gc),
                              e);
                }
            }
            if (run.Perform(kEquivalentXZ) || run.Perform(kEquivalentXY)) {
                // Formula (44) in the walls of height H (the part of the
                // plane XZ: My, Qz, the local load) and in those of width B
                // (the plane XY: Mz, Qy), each with the stress the other
                // moment adds at its face.
                EquivalentStress xz, xy;
                TubeEquivalentParts(f, in, N, My, Qz, Mz, Qy, sigmaLoc, xz, xy);
                // Position 6 takes the walls of both planes, as the
                // compressed-bent and tension-bent kinds do: the walls that
                // the moment bends in their own plane are those of height H
                // under My and those of width B under Mz, and a square tube
                // is the same whichever of its planes the moment acts in.
                if (run.Perform(kEquivalentXZ))
                    OfferTubeEquivalentParts(run, kEquivalentXZ, xz, xy, Qz, Qy, e);
                if (run.Perform(kEquivalentXY)) run.Offer(kEquivalentXY, xy.factor, e);
            }
            if (run.Perform(kLateralTorsional)) run.Fix(kLateralTorsional, -1.0);

            // The walls at the faces of flange 1 and flange 2 (of width B),
            // compressed at either end by N, My and Mz.
            const std::array<TubeWall, 4> walls = TubeWalls(f, N, My, Mz);
            auto compressedWall = [&](const TubeWall& w) {
                return std::min(w.end1, w.end2) < in.n_zero_large_neg;
            };
            const bool compressed1 = !f.round && compressedWall(walls[0]);
            const bool compressed2 = !f.round && compressedWall(walls[1]);

            if (run.Perform(kBraces)) {
                // п. 8.4.5: the restraining elements need their capacity.
                const double capacity =
                    in.brace_flag_1 == 0 ? in.brace_force_a : in.brace_length_a * in.brace_force_b;
                if (capacity == 0) {
                    platform::MessageBox(
                        "Для выполнения проверки 10 должны быть заданы предельные значения несущей "
                        "способности "
                        "закрепляющих элементов",
                        kCaption, platform::kMbOk | platform::kMbIconError);
                    return kStatusInputFault;
                }
                const double Nf = f.B * f.tp * Ry + 0.25 * f.t * f.H * Ry;
                double lambdaC = 0, Nuse = 0;
                if (compressed1) {
                    lambdaC = f.lambdaP1[ei];
                    Nuse = Nf;
                }
                if (compressed2) {
                    lambdaC = f.lambdaP2[ei];
                    Nuse = Nf;
                }
                if (Nuse > 0)
                    run.Offer(kBraces,
                              TubeBraceFactor(f, in, lambdaC, Nuse, in.brace_flag_1 != 0, in.brace_length_a),
                              e);
                else
                    run.Fix(kBraces, std::max(run.Result(kBraces), 0.0));
            }
            if (run.Perform(kWallsXZ)) {
                // The webs of each plane a moment bends (п. 8.5.1 for an
                // elastic member, formula (80) of п. 8.5.8 for one designed
                // with plastic deformations, classes 2 and 3). Beyond 3.5 an
                // elastic member's webs need stiffeners, which a closed
                // profile cannot have.
                const double elastic =
                    OfferTubeWebs(run, kWallsXZ, formula, walls, My, Qz, Mz, Qy, sigmaLoc, false, e);
                if (formula != 1) {
                    run.Slot(297, sigmaLoc < 1.0 ? 3.5 : 2.5);
                    if (elastic >= 1) {
                        platform::MessageBox(
                            "Для выполнения проверки 11 (устойчивость стенки) необходимо задать шаг ребер",
                            kCaption, platform::kMbOk | platform::kMbIconError);
                        return kStatusAborted;
                    }
                } else if (record.local_stability.web_form == 2) {
                    const ConditionRecord::LocalStabilityOfCheck& r = record.local_stability;
                    run.Slot(203, r.web_flange_ratio);
                    run.Slot(307, 1.0);
                    run.Slot(308, r.web_alpha);
                }
            }
            if (run.Perform(kStiffenersNeeded)) {
                // п. 8.5.9: the value of the last row, by the webs of each
                // plane whose moment counts (the walls of height H under My,
                // those of width B under Mz; without either moment those of
                // height H), as the web check takes them.
                const bool planeXY = MomentCounted(in, Mz);
                const double lambdaWeb =
                    std::max(MomentCounted(in, My) || !planeXY ? f.lambdaW : 0.0, planeXY ? f.lambdaF : 0.0);
                const double u = formula == 1 ? 10.0 : (N <= -10 ? lambdaWeb / 2.3 : lambdaWeb / 3.2);
                run.Fix(kStiffenersNeeded, u);
                run.SetElement(kStiffenersNeeded, e);
            }
            if (run.Perform(kWallsXY)) {
                // п. 8.5.18, 8.5.19: every wall that N, My and Mz leave
                // compressed, by its own slenderness and the stress at its more
                // compressed end.
                OfferCompressedWalls(run, kWallsXY, kWallsXY, formula, walls, My, Mz, lambdaUwB, lambdaUfB,
                                     e);
                if (run.Result(kWallsXY) > 0) run.Slot(207, record.local_stability.wall_limit);
            }
            if (run.Perform(kDeflection)) {
                // СП 20.13330 table Д.1: a cantilever by the span of 2L; the
                // deflection of the beam model as that model gives it.
                double deflection = 0, span = 0;
                if (in.model_span > 0) {
                    deflection = std::fabs(in.model_deflection) - in.camber;
                    span = in.model_span;
                } else if (in.support_scheme == kSchemeCantilever) {
                    deflection = std::fabs(q * L * L * L * L / (8 * E * f.Ix)) - in.camber;
                    span = 2 * L;
                } else {
                    deflection = std::fabs(5 * q * L * L * L * L / (384 * E * f.Ix)) - in.camber;
                    span = L;
                }
                const double limit = span / DeflectionLimitN(in, span);
                // The deflection and limit printed are those of the factor.
                if (run.Result(kDeflection) <= 0 || run.Rises(kDeflection, deflection / limit)) {
                    run.Slot(279, deflection);
                    run.Slot(280, limit);
                    run.record.deflection_limit = {span, DeflectionLimitN(in, span)};
                }
                if (deflection > 0) run.Offer(kDeflection, deflection / limit, e);
            }
            run.TrackGoverning(i);
        }
    }
    return 0;
}

}  // namespace checks
