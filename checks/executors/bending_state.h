#pragma once
// The state of one run of the bending checks (bending.cpp) and of one design
// row, shared by the run (bending.cpp) and the numbered checks
// (bending_checks.cpp). Units: N, N*mm, mm, MPa.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "checks/check_records.h"
#include "checks/coefficients/elastic_ltb.h"
#include "checks/coefficients/phi_b.h"
#include "checks/executors/executor.h"
#include "checks/executors/i_section_frame.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/section_record.h"

namespace checks::bending {

// Positions of the bending list.
enum Check : int {
    kStrength = 0,
    kWebShear = 1,
    kFlangeShear = 2,
    kWebShearSupport = 3,
    kFlangeShearSupport = 4,
    kWebLocalLoad = 5,
    kWebEquivalent = 6,
    kFlangeEquivalent = 7,
    kLateralTorsional = 8,
    kStability = 9,
    kWebSlenderness = 10,
    kWebStability = 11,
    kStiffeners = 12,
    kStiffenerStep = 13,
    kPerforatedPoints13 = 14,  // (М.20): the cut edges of the tees
    kPerforatedPoints24 = 15,  // (М.21): the faces of their flanges
    kPerforatedShear = 16,
    kFlangeLocal = 17,
    kUpperFlangeSlenderness = 18,
    kLowerFlangeSlenderness = 19,
    kDeflection = 20,
    kWelds = kWeldCheckPosition,
};

// A compressive stress of a flange or a web edge counts beyond 0.5 MPa.
inline constexpr double kCompressedStress = -0.5;

// The moment a cantilever's load explains is taken 2 % larger than |Q|·l
// (or |Q|·l/2): the rounding of the forces (rows of a model are rounded to
// 10 N and 10 N·m, typed ones to what the user wrote) makes no end moment.
inline constexpr double kEndMomentMargin = 1.02;

// The web slenderness from which п. 8.5.8 bounds the plastic moment by the
// web's stability (up to 5.5).
inline constexpr double kPlasticWebSlendernessFrom = 2.2;

// The two flanges as the checks take them: flange 1 is the one at the face
// from which y0 is measured. A composed beam takes its plate as a flange
// (with the thickness of flange 2 added for an I-beam with a plate); r is
// the root radius on that flange's side (0 for a plate).
struct Flanges {
    double b1 = 0, t1 = 0, Ry1 = 0, r1 = 0, A1 = 0;
    double b2 = 0, t2 = 0, Ry2 = 0, r2 = 0, A2 = 0;
};

// A fibre of the section whose normal stress formulas (105) and (106) judge
// by the steel it lies in: on the side of flange 1 or 2, d from the neutral
// axis, Ry of its part (a composed beam's plate or its rolled profile).
struct Fibre {
    int side = 1;
    double d = 0;
    double Ry = 0;
    bool plate = false;
};

// The flange stresses and forces of a row (formula (44) and п. 9.4).
struct FlangeStresses {
    double outer1 = 0, outer2 = 0;  // largest magnitude at the outer faces, tips included
    double tip1 = 0, tip2 = 0;      // the more compressed tip of each outer face
    double mid1 = 0, mid2 = 0;      // at the mid-planes, from N and My
    double tau1 = 0, tau2 = 0;      // shear in the plane of the flanges
    double Mz1 = 0, Mz2 = 0;        // the minor-axis moment each flange carries
    double Nf1 = 0, Nf2 = 0;        // normal forces of the flanges
    // An I-beam with a plate (composed kind 2): its own flange 2 at its face
    // against the plate, of the profile's steel, as outer2.
    double inner2 = 0;
};

// Everything a design row gives.
struct Row {
    int index = -1;
    int e = 0;  // element
    Flanges fl;
    double hw = 0;   // h_w: the web height (perforated: hw + c)
    double hwn = 0;  // the web height through an opening (perforated: hw - c)
    double hef = 0;  // h_w less the root radii
    double Aw = 0;   // tw h_w, the web of the support section
    double AfMin = 0;
    double lambdaW = 0;                         // λ̄w
    double lambdaF1Bar = 0, lambdaF2Bar = 0;    // flange overhangs λ̄f1, λ̄f2
    double lambdaF1 = 0, lambdaF2 = 0;          // flanges as struts between restraints
    double lambdaF1Bar2 = 0, lambdaF2Bar2 = 0;  // λ̄f1', λ̄f2'
    double phiF1 = 0, phiF2 = 0;
    // Forces: N signed (tension positive; 0 is taken as -0.0001 N), M = |My|
    // at least 100 N*mm, the others as absolute values; My is M with the
    // sign of the row's moment (positive compresses flange 1), for the
    // stresses of the faces and of the web edges.
    double N = 0, M = 0, Qz = 0, Mz = 0, Qy = 0;
    double My = 0;
    double q = 0, q0 = 0, L = 0;    // qz Krn γn, qz γn (N/mm), element length
    std::array<double, 4> sigma{};  // at the four stress points
    double sw1 = 0, sw2 = 0, sMin = 0, sMax = 0, alphaW = 1;
    double W1 = 0, W2 = 0, Wmin = 0, RyWmin = 0;
    // The outer faces of flange 1 and 2 and, of a composed beam, the
    // profile's face against its plate (a tee's stem end, an I-beam's flange
    // 2 under the plate): each of its own steel. Wmin and RyWmin are those
    // of the fibre where a moment first reaches its Ry (the least W·Ry).
    std::array<Fibre, 3> fibres{};
    int fibreCount = 2;
    double Wc = 0, Wt = 0, RyC = 0;
    double m = 0;
    double phiE = 0, mEf = 0;
    PhiBResult phiBRecord{};
    double phiB = 0, phiYc = 0, c = 0;  // the record of Fun_c
    double lambdaUwB = 0, lambdaUw = 0, hd = 0, Ad = 0;
    // Flange loading in the plane of the flanges by qy_index, and the Ry
    // that judges My there (of the steels that carry it, the weaker).
    double AfY = 0, Wy = 0, Ify = 0, Sfy = 0, tfy = 0, RyMy = 0;
    double fu = 0;      // the deflection limit of the row
    double limitN = 0;  // N of the row's limit l/N
    FlangeStresses fs;
};

// σa, σb and the areas A_a, A_b of the plastic moment of unequal flanges:
// kept from the last row with a compressed face.
struct PlasticFlangeState {
    double sa = 0, sb = 0, Aa = 0, Ab = 0;
};

// Per element: slenderness and buckling coefficients of both planes.
struct ElementValues {
    double lambdaX = 0, lambdaY = 0, lambdaXBar = 0, lambdaYBar = 0, phiX = 0, phiY = 0;
};

// The critical moment of a reading's diagram (ElasticLtbProblem), by the
// parameters of the diagram: a factor of its loads at which the member was
// found stable, and the critical factor itself, NaN until the run that last
// read it (`run`) solved it.
struct CriticalMoment {
    std::vector<double> key;
    double stableAt = 0;
    double exact = 0;
    int run = 0;
};

// A diagram of the beam model read in a run: its key and its largest moments
// of either sense (N·mm; the sagging one at least 0, the hogging one at most
// 0).
struct DiagramRead {
    const MemberDiagram* diagram = nullptr;
    std::vector<double> key;
    double sagging = 0, hogging = 0;
};

}  // namespace checks::bending

namespace checks {

// What the runs over one input found of the member's elastic
// lateral-torsional stability, which depends on the section and the
// diagrams alone: the keys of the model's diagrams, and where each reading's
// member is stable. A run over another section or other diagrams starts it
// anew. The critical moment a run solved serves that run alone: another run
// solves it again where it needs it, as it would without the memo (its
// factor is found from the run's own question), so that a run's factors
// never depend on the runs before it.
struct LateralTorsionalMemo {
    std::optional<ElasticLtbSection> elastic;
    std::shared_ptr<const std::vector<MemberDiagram>> rowDiagrams, combinationDiagrams;
    std::vector<bending::CriticalMoment> criticalMoments;
    // The places in criticalMoments by a hash of their keys.
    std::unordered_multimap<std::uint64_t, std::size_t> criticalMomentPlaces;
    std::vector<bending::DiagramRead> diagramKeys;
    // The stations of the last diagram hashed, and their hash.
    std::vector<double> hashedStations;
    std::uint64_t stationsHash = 0;
    int runs = 0;  // the runs that have read it

    // The memo of the input, made where it has none.
    static LateralTorsionalMemo& Of(CheckInput& input) {
        if (!input.lateral_torsional_memo)
            input.lateral_torsional_memo = std::make_shared<LateralTorsionalMemo>();
        return *input.lateral_torsional_memo;
    }
};

}  // namespace checks

namespace checks::bending {

// One run of Bending_CV.
struct Run {
    Run(ConditionRecord& r, CheckInput& in, const ISectionFrame& fr, ExecutorResults& res,
        ExecutorElements& el)
        : record(r),
          input(in),
          f(fr),
          results(res),
          elements(el),
          g(r.governing),
          memo(LateralTorsionalMemo::Of(in)),
          memoRun(++memo.runs),
          elastic(memo.elastic),
          criticalMoments(memo.criticalMoments),
          criticalMomentPlaces(memo.criticalMomentPlaces),
          diagramKeys(memo.diagramKeys),
          hashedStations(memo.hashedStations),
          stationsHash(memo.stationsHash) {}

    ConditionRecord& record;
    CheckInput& input;
    const ISectionFrame& f;
    ExecutorResults& results;
    ExecutorElements& elements;
    GoverningCaseBlock& g;
    int count = 0;  // positions of the list

    int type = kTypeISection;       // CheckSectionType
    int curveType = kTypeISection;  // 1 for every I-family section (composed beams included)
    bool composed = false;
    bool perforated = false;
    sectiondata::SectionRecord s{};
    sectiondata::SectionProps p{};  // with the plate, or of the expanded section
    sectiondata::PerforatedTeeProps tees{};

    // Steel values: of the member at the governing thickness, of the web,
    // and of the plate of a composed beam (else the member's).
    double Ry = 0, Ryw = 0, Rs = 0, Ryn = 0, Ru = 0, E = 0, sqrtRyE = 0;
    double RyPlate = 0, RuPlate = 0, RsPlate = 0, RynPlate = 0;
    double RynReport = 0;

    std::array<ElementValues, kMaxElements> el{};
    double sigmaLoc = 0;

    // The plastic permission P of the member (formula (105)), and the state
    // S of the row under check: each row is decided by its own conditions in
    // the strength pass, and the stability pass checks it in the state its
    // strength was decided in. After the strength pass, and for the report,
    // S of the run is 1 when every bending row was decided by formula (105).
    int P = 0;
    int S = 0;
    std::array<std::uint8_t, kMaxDesignRows> rowPlastic{};
    std::array<double, kMaxDesignRows> rowBeta{};
    // β, cx, cy, n of the last evaluation of formula (105); β of the row
    // under check in the stability pass.
    double beta105 = 1, cx105 = 1, cy105 = 1, n105 = 1;
    // λ̄b and δ of the compressed flange: kept until a row renews them.
    double lambdaB = 0, delta = 1;
    PlasticFlangeState strengthFlanges, webStabilityFlanges;

    // The step limit of the stiffeners of the current row.
    double aMax = 0;
    bool aMaxFlangeExamined = false;
    double aMaxLambdaB = 0, aMaxDelta = 0;
    bool stiffenerWarningShown = false;

    // φb of each design row, computed once for both passes: a place for each
    // row of the run (some 700 bytes each), none for rows it does not have.
    std::vector<std::optional<std::pair<double, PhiBResult>>> phiBOfRow;
    // The largest sagging and the largest hogging moment of the bending
    // rows of each element (N·mm), gathered at the first row that asks: every
    // row reads the envelope of its element, which its run never changes.
    mutable std::vector<std::array<double, 2>> elementEnvelopes;
    // The memo of the input and this run's number in it; of the memo, the
    // elastic constants of the section (checked once a run), the critical
    // moments of the diagrams already read (equal parameters, equal
    // moments), and the model's diagrams already read with their keys.
    LateralTorsionalMemo& memo;
    int memoRun = 0;
    bool elasticChecked = false;
    std::optional<ElasticLtbSection>& elastic;
    using CriticalMoment = bending::CriticalMoment;
    std::vector<CriticalMoment>& criticalMoments;
    std::unordered_multimap<std::uint64_t, std::size_t>& criticalMomentPlaces;
    // Problems of unit loads of one member (a cantilever's constant moment
    // and its load kind), whose combinations are the readings of its rows.
    struct LtbBasis {
        std::vector<double> key;
        std::vector<ElasticLtbProblem> problems;
    };
    std::vector<LtbBasis> ltbBases;
    // The problem of the reading at hand, assembled or combined in place.
    std::optional<ElasticLtbProblem> ltbProblem;
    using DiagramRead = bending::DiagramRead;
    std::vector<DiagramRead>& diagramKeys;
    std::vector<double>& hashedStations;
    std::uint64_t& stationsHash;

    bool nonFinite = false;
    // The design row under check: a factor that rises is recorded with it
    // (ConditionRecord::check_rows), so that the report prints each check
    // with its own forces; -1 where no single row gives the factor.
    int rowIndex = -1;

    bool Perform(int k) const { return k < count && input.perform[static_cast<std::size_t>(k)] == 1; }
    double Result(int k) const { return results[static_cast<std::size_t>(k)]; }
    // True when u replaces the factor of position k (strictly larger). A
    // factor that is no finite number never enters; it ends the run.
    bool Rises(int k, double u) {
        if (!std::isfinite(u)) {
            nonFinite = true;
            return false;
        }
        offers.Offer(k, rowIndex, u);
        return u > results[static_cast<std::size_t>(k)];
    }
    void Replace(int k, double u, int element) {
        results[static_cast<std::size_t>(k)] = u;
        elements[static_cast<std::size_t>(k)] = element;
        record.check_rows[static_cast<std::size_t>(k)] = rowIndex;
        if (k >= 0 && k < kMaxChecksPerKind) recorded[static_cast<std::size_t>(k)] = rowIndex >= 0;
    }
    // The factors each row offered, and the positions whose factor this
    // run recorded with its row: the governing row is the row of the
    // largest factor that tells rows apart.
    RowOffers offers;
    RowsRecorded recorded{};
    void Enter(int k, double u, int element) {
        if (Rises(k, u)) Replace(k, u, element);
    }
};

// Check 0 and, for a perforated web, checks 14 to 16 (strength pass).
void CheckStrength(Run& run, const Row& row);
// Checks of the stability pass in their order; CheckWebAndStiffeners returns
// 0, or kStatusInputFault after the step boxes of checks 12 and 13.
void CheckShearAndLocal(Run& run, const Row& row);     // 1 to 6
void ComputeFlangeStresses(const Run& run, Row& row);  // before check 7
void CheckFlanges(Run& run, const Row& row);           // 7, 8 with 9, 17, 18, 19
void CheckLateralTorsional(Run& run, const Row& row);  // 8 with 9
void CheckDeflection(Run& run, const Row& row);        // 20
int CheckWebAndStiffeners(Run& run, const Row& row);   // 10 to 13

// λ̄b and δ of a flange compressed between restraints l apart (п. 8.4.4,
// table 11): λ̄b = sqrt(Ry/E) l/b, δ = 0.35 + 0.0032 b/t + (0.76 - 0.02 b/t) b/hf.
void FlangeLateralValues(const Run& run, double l, double b, double t, double& lambdaB, double& delta);

// The plastic bending resistance of an I-section with a web that may buckle
// plastically (п. 8.2.3, 9.1.1): the utilisation M/(M_pl γc), with the
// closed form for equal flanges. 999 when M_pl is no capacity (0 or less);
// 0 for a web up to λ̄w = 2.2, which the condition does not bound.
double PlasticWebUtilisation(const Run& run, const Row& row, PlasticFlangeState& state, double tau,
                             double alpha, double* plasticMoment = nullptr);

}  // namespace checks::bending
