// Centrally tensioned (kind 0) and centrally compressed (kind 1) tubes,
// СП 16.13330.2017: strength п. 7.1.1, stability п. 7.1.3 with the effective
// area of slender walls п. 7.3.6, local stability of the walls п. 7.3.2 to
// 7.3.11, limiting slenderness tables 32 and 33.
#include <algorithm>
#include <cmath>

#include "checks/coefficients/limiting_slenderness.h"
#include "checks/executors/axial_checks_i.h"
#include "checks/executors/tube_frame.h"

namespace checks {

namespace {

// Positions of the tube list of centrally tensioned elements.
enum TensionTubeCheck : int { kTStrength = 0, kTSlendernessXZ = 1, kTSlendernessYZ = 2 };
// Positions of the tube list of centrally compressed elements (3 to 7 are blank).
enum CompressionTubeCheck : int {
    kCStrength = 0,
    kCStabilityXZ = 1,
    kCStabilityYZ = 2,
    kCWallsXZ = 8,
    kCWallsYZ = 9,
    kCSlendernessXZ = 10,
    kCSlendernessYZ = 11,
    kCBraceOuter = 12,
    kCBraceInner = 13,
    kCWallQfic = 14,
};
// A round tube has no flat walls: no local checks of walls.
constexpr const char* kRoundCompression = "111000000011000";

// α of the limiting slenderness A - B α (table 32): taken not below 0.5.
constexpr double kAlphaFloor = 0.5;

// The resistance of the strength check (п. 7.1.1): Ry for Ryn <= 440 MPa,
// else Ru/γu (formula (6)).
double StrengthResistance(const TubeFrame& f) {
    return f.Ryn <= 440 ? f.Ry : f.Ru / kGammaU;
}

// Factor γ by which a less stressed member raises the wall limit (п. 7.3.2):
// sqrt(φ A Ry γc / N) (N already multiplied by γn), at most 1.25.
double WallFactor(double lambda, double lambdaU, double alpha, double phi, double A, double RyGc,
                  double absN) {
    if (!(lambda / lambdaU > alpha)) return 1.0;
    if (absN <= 0.1) return 1.25;
    return std::min(1.25, std::sqrt(phi * A * RyGc / absN));
}

// The slots that the reports of both kinds read for the governing row's
// element.
void AxialReportSlots(TubeRun& run, int element, double k) {
    const TubeFrame& f = run.f;
    const std::size_t e = static_cast<std::size_t>(element);
    run.FrameSlots();
    run.Block().SetGradeText(f.grade);
    run.Slot(198, f.Ryn);
    run.Slot(200, f.Ry);
    run.Slot(201, f.Ry);
    run.Slot(202, f.Rs);
    run.Slot(204, f.lambdaW);
    run.Slot(206, f.lambdaF);
    run.Slot(210, 0);
    run.Slot(211, 0);
    run.Slot(212, f.lambdaX[e]);
    run.Slot(214, f.lambdaY[e]);
    run.Slot(213, f.lambdaXBar[e]);
    run.Slot(215, f.lambdaYBar[e]);
    run.Slot(228, f.phiX[e]);
    run.Slot(230, f.phiY[e]);
    run.Slot(316, k);
}

}  // namespace

int CheckTensionTube(TubeRun& run) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    ConditionRecord& record = run.record;
    const double R = StrengthResistance(f);
    const double k = SlendernessLimitFactor(in);
    const double limit = in.lambda_u_tension;

    for (int i = 0; i < record.row_count; ++i) {
        if (!TubeRowOfKind(record, i, kCentrallyTensioned)) continue;
        const int e = TubeRowElement(record, i);
        const std::size_t ei = static_cast<std::size_t>(e);
        const double N = record.rows[static_cast<std::size_t>(i)].N * 1000.0;
        run.SetRow(i);

        if (run.Perform(kTStrength)) {
            // п. 7.1.1, formula (5) (formula (6) for Ryn > 440 MPa).
            if (run.Offer(kTStrength, std::fabs(N) / (f.A * R * in.gamma_c), e)) {
                run.Slot(256, N);
                record.axial_compression.strength_resistance = R;
            }
        }
        // Table 33.
        if (run.Perform(kTSlendernessXZ)) run.Offer(kTSlendernessXZ, f.lambdaX[ei] / (k * limit), e);
        if (run.Perform(kTSlendernessYZ)) run.Offer(kTSlendernessYZ, f.lambdaY[ei] / (k * limit), e);
        run.TrackGoverning(i);
    }

    const int gov = run.Governing();
    if (gov < 0) return 0;
    const int e = TubeRowElement(record, gov);
    const std::size_t ei = static_cast<std::size_t>(e);
    run.Block().SetTensionElement(e);
    AxialReportSlots(run, e, k);
    run.Slot(114, f.H);
    run.Slot(116, f.H);
    run.Slot(115, f.B);
    run.Slot(120, f.hFlat);
    run.Slot(123, f.bFlat);
    run.Slot(124, f.Ad0[ei]);
    run.Slot(125, record.rows[static_cast<std::size_t>(gov)].N);
    run.Slot(205, f.lambdaUw[ei]);
    run.Slot(207, f.lambdaUf[ei]);
    run.Slot(222, limit);
    run.Slot(223, limit);
    run.Slot(289, f.A);
    return 0;
}

int CheckCompressionTube(TubeRun& run) {
    const TubeFrame& f = run.f;
    const CheckInput& in = run.input;
    ConditionRecord& record = run.record;
    run.SetRoundPositions(kRoundCompression);
    const double R = StrengthResistance(f);
    const double k = SlendernessLimitFactor(in);
    const double Ry = f.Ry;
    const double gc = in.gamma_c;

    // The flat parts of the walls in the report: those of the reduced walls
    // of the last row with slender walls (the height and width printed stay
    // the section's H and B).
    double reportHFlat = f.hFlat, reportBFlat = f.bFlat;
    double lastAd = f.A;

    for (int i = 0; i < record.row_count; ++i) {
        if (!TubeRowOfKind(record, i, kCentrallyCompressed)) continue;
        const int e = TubeRowElement(record, i);
        const std::size_t ei = static_cast<std::size_t>(e);
        const double N = record.rows[static_cast<std::size_t>(i)].N * 1000.0;
        run.SetRow(i);
        const double absN = std::fabs(N);

        // 1. Limits of the walls (tables 9 and 10).
        const double lambdaM = std::max(f.lambdaXBar[ei], f.lambdaYBar[ei]);
        const double lambdaUw = Fun_lambda_uw_cent(f.type, lambdaM);
        const double lambdaUf = Fun_lambda_uf_cent(f.type, lambdaM);

        // 2. The effective area of slender walls (п. 7.3.6).
        const ReducedWalls walls = ReducedWallArea(f, lambdaUw, lambdaUf, f.lambdaXBar[ei]);
        const double Ad = walls.area;
        lastAd = Ad;
        if (walls.slender) {
            reportHFlat = walls.hc;
            reportBFlat = walls.bc;
        }

        // 3. Limiting slenderness (table 32), held at 1.0 at least.
        const double alphaX = std::max(kAlphaFloor, absN / (f.phiX[ei] * f.A * Ry * gc));
        const double lambdaUx =
            std::max(1.0, in.lambda_u_a - in.lambda_u_b * LimitingSlendernessAlpha(alphaX));
        const double alphaY = std::max(kAlphaFloor, absN / (f.phiY[ei] * f.A * Ry * gc));
        const double lambdaUy =
            std::max(1.0, in.lambda_u_a - in.lambda_u_b * LimitingSlendernessAlpha(alphaY));

        // 4. Wall factors of the walls of height H (γw) and of width B (γf).
        const double RyGc = Ry * in.gamma_c;
        const double gammaW = WallFactor(f.lambdaX[ei], lambdaUx, alphaX, f.phiX[ei], f.A, RyGc, absN);
        const double gammaF = WallFactor(f.lambdaY[ei], lambdaUy, alphaY, f.phiY[ei], f.A, RyGc, absN);

        run.Slot(289, f.A);
        run.Slot(290, f.A);

        // 6. The checks.
        if (run.Perform(kCStrength)) {
            if (run.Offer(kCStrength, absN / (f.A * R * gc), e)) {
                run.Slot(257, absN);
                record.axial_compression.strength_resistance = R;
            }
        }
        // The area of the stability checks: reduced when a wall exceeds its
        // raised limit; a round tube keeps its whole area.
        double lastArea = f.A;
        if (run.Perform(kCStabilityXZ)) {
            lastArea = (f.round || f.lambdaW <= gammaW * lambdaUw) ? f.A : Ad;
            // The area used, for the report (slot 266 of tubes).
            if (run.Offer(kCStabilityXZ, absN / (f.phiX[ei] * lastArea * Ry * gc), e)) {
                run.Slot(266, lastArea);
                record.axial_compression.stability_phi[1] = f.phiX[ei];
            }
        }
        if (run.Perform(kCStabilityYZ)) {
            lastArea = (f.round || f.lambdaF <= gammaF * lambdaUf) ? f.A : Ad;
            if (run.Offer(kCStabilityYZ, absN / (f.phiY[ei] * lastArea * Ry * gc), e)) {
                run.Slot(267, lastArea);
                record.axial_compression.stability_phi[0] = f.phiY[ei];
            }
        }
        // Local stability of the walls (п. 7.3.2, 7.3.6): with the reduced
        // area of the stability check the limit is doubled.
        auto wallCheck = [&](int position, double lambda, double lambdaU, double gamma, int gammaSlot,
                             int limitSlot) {
            if (!run.Perform(position)) return;
            if (lastArea != f.A) gamma = 2.0;
            if (run.Offer(position, lambda / (gamma * lambdaU), e)) {
                run.Slot(gammaSlot, gamma);
                run.Slot(limitSlot, lambdaU);
            }
        };
        wallCheck(kCWallsXZ, f.lambdaW, lambdaUw, gammaW, 317, 205);
        wallCheck(kCWallsYZ, f.lambdaF, lambdaUf, gammaF, 318, 207);
        if (run.Perform(kCSlendernessXZ)) {
            if (run.Offer(kCSlendernessXZ, f.lambdaX[ei] / (k * lambdaUx), e)) run.Slot(222, lambdaUx);
        }
        if (run.Perform(kCSlendernessYZ)) {
            if (run.Offer(kCSlendernessYZ, f.lambdaY[ei] / (k * lambdaUy), e)) run.Slot(223, lambdaUy);
        }

        // 7. The restraining elements need their capacity.
        if (run.Perform(kCBraceOuter) || run.Perform(kCBraceInner)) {
            const int status = RequireBraceCapacity(in, "13 и 14", "Центрально-сжатые элементы");
            if (status != 0) return status;
        }
        // 8. Restraints and the wall under Qfic are not computed for tubes.
        for (int pos : {kCBraceOuter, kCBraceInner, kCWallQfic}) run.Fix(pos, -1.0);
        run.TrackGoverning(i);
    }

    const int gov = run.Governing();
    if (gov < 0) return 0;
    const int e = TubeRowElement(record, gov);
    run.Block().SetCompressionElement(e);
    AxialReportSlots(run, e, k);
    run.Slot(114, f.H);
    run.Slot(116, f.H);
    run.Slot(115, f.B);
    run.Slot(120, reportHFlat);
    run.Slot(123, reportBFlat);
    run.Slot(124, lastAd);
    run.Slot(132, record.rows[static_cast<std::size_t>(gov)].N);
    return 0;
}

}  // namespace checks
