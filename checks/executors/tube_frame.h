#pragma once
// The frame that every run of the tube executor shares (bent closed square
// and rectangular profiles, welded round tubes): the steel at the wall
// thickness, the working section, its properties and moduli, the slenderness
// of the flat walls and per element the slenderness, the buckling
// coefficients and the wall limits of central compression. Also the keeper
// of the factors and the writer of the report slots that every kind of the
// tube family uses. Lengths in mm, stresses in MPa, forces in N.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "checks/check_records.h"
#include "checks/executors/executor.h"
#include "sectiondata/section_record.h"

namespace checks {

struct TubeFrame {
    int type = kTypeSquareTube;  // CheckSectionType of section slot 0 (2, 3 or 4)
    bool round = false;
    sectiondata::SectionRecord slot{};  // the section under check as the slot holds it
    // The working section: a square tube in the layout of a rectangular one
    // (tw the width, hw the height, b1 = t1 the wall).
    sectiondata::SectionRecord s{};
    std::string grade;  // grade key (CP1251)

    double tg = 0;  // governing (wall) thickness
    double Ry = 0, Run = 0, Rs = 0, Ryn = 0, Ru = 0, E = 0;
    double sqrtRyE = 0;  // sqrt(Ry/E)

    sectiondata::SectionProps p{};
    double A = 0, Ix = 0, Iy = 0;
    double H = 0, B = 0;  // height (walls parallel to XZ) and width
    double y0 = 0, z0 = 0;
    double r = 0;   // outer corner radius
    double t = 0;   // wall of the walls of height H (t1); of a round tube its wall
    double tp = 0;  // t': wall of the walls of width B (b1)
    double Wx = 0, Wy = 0, WxMin = 0, WyMin = 0;
    double ix = 0, iy = 0;
    double lambdaW = 0;  // λ̄w of the walls of height H (0 for a round tube)
    double lambdaF = 0;  // λ̄f of the walls of width B
    // The flat height the set-up leaves for the report and the wall checks
    // (H - 2r, or H - 2t - 2r when some element has slender walls), and the
    // flat width B - 2r. A round tube has D for both.
    double hFlat = 0, bFlat = 0;

    // Per element (index by element; filled for the elements with a design row).
    std::array<double, kMaxElements> lambdaX{}, lambdaY{};        // λx, λy
    std::array<double, kMaxElements> lambdaXBar{}, lambdaYBar{};  // λ̄x, λ̄y
    std::array<double, kMaxElements> phiX{}, phiY{};              // φx, φy
    std::array<double, kMaxElements> lambdaUw{}, lambdaUf{};      // λ̄uw, λ̄uf of central compression
    std::array<double, kMaxElements> Ad0{};                       // effective area of the tension report
    std::array<double, kMaxElements> lambdaP1{}, lambdaP2{};      // l_c sqrt(12)/B sqrt(Ry/E)
};

// The walls that slender central compression leaves effective (п. 7.3.6,
// formula (35) as the program applies it to the walls of a closed profile):
// h_ef / (t sqrt(E/Ry)) = λ̄u - (λ̄/λ̄u - 1)(λ̄u - 2.9 - 0.2 min(λ̄x, 2.3) + 0.7 λ̄u).
double SlenderWallFactor(double lambdaU, double lambdaWall, double lambdaX);

// The reduced area of central compression with both pairs of walls measured
// by their flat dimensions h_c = H - 2t - 2r and b_c = B - 2t' - 2r.
struct ReducedWalls {
    bool slender = false;  // some wall exceeds its limit
    double area = 0;       // A_d (A when no wall is slender)
    double hEf = 0, bEf = 0;
    double hc = 0, bc = 0;
};
ReducedWalls ReducedWallArea(const TubeFrame& f, double lambdaUw, double lambdaUf, double lambdaX);

// Prepares the frame of a run. Returns 0, or the status that ends the run
// early: the steel lookup's status (the grade, or a wall outside the grade's
// ranges with the thickness marker in result 0), or kStatusAborted when the
// section is refused or has no stiffness.
int PrepareTubeFrame(ConditionRecord& record, const CheckInput& input, TubeFrame& frame,
                     ExecutorResults& results, ExecutorElements& elements);

// The factors of one run of a tube kind: the largest factor per list
// position with the element where it occurs (a later row replaces it only
// with a strictly larger one), the row that raised the largest factor of the
// run, and the report slots. A factor or a slot that is no finite number is
// never stored: it marks the run as faulty (aborted).
class TubeRun {
  public:
    TubeRun(ConditionRecord& record, CheckInput& input, const TubeFrame& frame, ExecutorResults& results,
            ExecutorElements& elements);

    ConditionRecord& record;
    CheckInput& input;
    const TubeFrame& f;

    // Position k is computed: within the list, its perform flag set, for
    // a round tube one of the positions that have no flat walls in them, and
    // one of the positions the current row is limited to.
    bool Perform(int k) const;
    // Position k is one that the current row may offer to (LimitRow).
    bool RowPosition(int k) const;
    // Restricts round tubes to the positions of `positions` (a 0/1 string
    // by position).
    void SetRoundPositions(const char* positions) { roundPositions_ = positions; }
    // Restricts the offers of the current row to the positions of
    // `positions` (a 0/1 string by position; null: every position): the
    // checks that a row bent beyond m_ef = 20 keeps in its compressed-bent
    // run.
    void LimitRow(const char* positions) { rowPositions_ = positions; }

    // The design row whose forces the offers that follow come from (-1: none).
    void SetRow(int row) { row_ = row; }
    // u enters position k when it is above its factor; true when it did (the
    // row set by SetRow is then recorded as the row of position k, for the
    // report to print the check with its own forces).
    bool Offer(int k, double u, int element);
    // True when u would enter position k (u finite and above its factor).
    bool Rises(int k, double u) const;
    // A fixed value for position k; its element stays.
    void Fix(int k, double u);
    double Result(int k) const { return results_[static_cast<std::size_t>(k)]; }
    void SetElement(int k, int element) { elements_[static_cast<std::size_t>(k)] = element; }

    // After each row: the row governs when a factor rises above every factor
    // seen so far (the first row of the kind until one does).
    void TrackGoverning(int row);
    // The governing row: the row of the largest factor of every check of the
    // list that recorded its row (the checks of every pass over the rows; a
    // check every row gave the same factor names none), else the row
    // TrackGoverning found; -1 when none.
    // The row whose forces gave position k its factor in this run; -1 none.
    int RecordedRow(int k) const {
        return k >= 0 && k < kMaxChecksPerKind && recorded_[static_cast<std::size_t>(k)]
                   ? record.check_rows[static_cast<std::size_t>(k)]
                   : -1;
    }
    int Governing() const {
        return GoverningRowOfFactors(results_, record.check_rows, recorded_, count_, governing_, &offers_);
    }

    // Report slot := value; a value that is no finite number writes 0 and
    // marks the run as faulty.
    void Slot(int slot, double value);
    // Slots 0..107 (section type, section record, properties twice).
    void FrameSlots();
    GoverningCaseBlock& Block() { return record.governing; }

    void MarkFaulty() { faulty_ = true; }
    bool Faulty() const { return faulty_; }

  private:
    ExecutorResults& results_;
    ExecutorElements& elements_;
    int count_;
    const char* roundPositions_ = nullptr;
    const char* rowPositions_ = nullptr;
    RowsRecorded recorded_{};
    RowOffers offers_;
    double runningMax_ = 0;
    int governing_ = -1;
    int row_ = -1;
    bool faulty_ = false;
};

// The design rows of a kind and the row's element.
bool TubeRowOfKind(const ConditionRecord& record, int row, int kind);
int TubeRowElement(const ConditionRecord& record, int row);

// The local stress of the walls under a concentrated load: from the local
// inputs of the run (0 with the driver's inputs).
double TubeLocalStress(const TubeFrame& f, const CheckInput& input);

// The transverse stresses σy1, σy2 of a wall under the local load by the
// load code of the run: `base` selects codes base, base+1, base+2; any other
// code gives none.
void TubeTransverseStresses(const TubeFrame& f, const CheckInput& input, double sigmaLoc, int base,
                            double& sigmaY1, double& sigmaY2);

// The restraint checks need the capacity of the restraining elements
// (brace_force_b with both flags set, else brace_force_a): 0, or
// kStatusInputFault after the box naming the checks (1-based numbers).
int RequireBraceCapacity(const CheckInput& input, const char* checkNumbers, const char* caption);

// The factor of the elements restraining a compressed wall (п. 8.4.5): the
// conditional shear force of the wall force Nf at the buckling coefficient of
// λ̄ over the capacity brace_force_a, or with `byStep` 3 Q over length times
// brace_force_b.
double TubeBraceFactor(const TubeFrame& f, const CheckInput& input, double lambdaBar, double Nf, bool byStep,
                       double length);

// The stress ratio (σmin - σmax)/σmin of two edge stresses; 1.0 when the
// smaller is zero.
double TubeStressRatio(double s1, double s2);

// A moment that counts: above the zero band of the run (m_zero, kN*m).
inline bool MomentCounted(const CheckInput& in, double M) {
    return M != 0 && std::fabs(M) >= in.m_zero * 1e6;
}
// The ratios of the plastic condition of a square or rectangular tube
// (п. 8.2.3 with п. 8.5.8 and 8.5.19) over the planes the row bends; a ratio
// above 1 keeps the member elastic. Each plane by the same rule, so that a
// tube turned by 90° under the exchanged forces meets the same condition:
// the webs by formula (80) with both walls, Aw = 2 t h_f against the
// flange Af of the plane, and α of τ = |Q|/(2 t h),
//   |M| / ((Af/(2 t h_f) + α) Ry γc h_f² 2 t),
// and the flanges, held on both edges by the webs, by their λ̄ against the
// limit of a box wall of a member with plastic deformations,
// 0.675 + 0.15 λ̄uw (п. 8.5.19), at each outer fibre that is compressed.
// The plane XZ (My, Qz): webs the walls of height H (h_f the frame's
// hFlat), flanges those of width B, Af = B t'; the plane XY (Mz, Qy): webs
// the walls of width B (bFlat), flanges those of height H, Af = H t. A
// plane without a moment adds nothing; a row without any moment takes
// both. lambdaUwB, lambdaUfB: the limits of the webs of either plane.
struct PlasticWallRatios {
    double web = 0, flange = 0;
};
PlasticWallRatios TubePlasticWallRatios(const TubeFrame& f, double N, double My, double Qz, double Mz,
                                        double Qy, double lambdaUwB, double lambdaUfB, double gammaC);

// Whether a row of a compressed-bent or tension-bent tube takes the plastic
// formula (105) of п. 9.1.1: Ryn at most 440 MPa, a class other than 1,
// nothing set against it, the shear of either plane below 0.5·Rs, and σN
// above 0.1·Ry or every wall within the ratios of п. 8.2.3 (a round tube by
// σN alone).
bool TubePlasticFormulaApplies(const TubeFrame& f, const CheckInput& in, double N, double My, double Qz,
                               double Mz, double Qy, double lambdaUwB, double lambdaUfB, double Ry, double Rs,
                               double gammaC);

// The side of the larger reduced stress of formula (44) (п. 8.2.1) at the two
// ends of a wall, and the factor of the wall: the larger of 0.87 s/(Ry γc)
// at either end and τ0/(Rs γc).
struct EquivalentStress {
    double factor = 0;
    double sigmaX = 0, sigmaY = 0, tau = 0;  // of the side with the larger stress (side 2 on a tie)
    double tau0 = 0;                         // at the neutral axis
    int side = 1;                            // that side: 0 or 1, as the stresses were passed
};
// Records where formula (44) of a tube took the stresses of `e` for the
// report: the walls (0 of height H, 1 of width B), the end of the wall that
// `e` took, its distance from the centre of gravity, and the shear |Q|, S, I
// of the walls' τ0.
void RecordTubeEquivalent(ConditionRecord& record, const TubeFrame& f, int walls, const EquivalentStress& e,
                          double absQ);
EquivalentStress TubeEquivalentStress(const double sigmaX[2], const double sigmaY[2], double tau0,
                                      const double tau[2], double Ry, double Rs, double gammaC);

// The quantities of a design row of a compressed-bent or tension-bent tube
// (п. 9.2.2 to 9.2.10 and table 32): forces in N and N*mm, relative
// eccentricities, φe of both planes, the out-of-plane coefficients, the
// limiting slenderness of both planes held at 1.0 at least and the wall
// factors γw and γf, and the stresses at stress points 1 and 3.
struct EccentricRow {
    double N = 0, Qz = 0, Qy = 0, My = 0, Mz = 0, absN = 0;
    // The moment of each plane's stability (φe, m, α of table 32): the
    // row's My and Mz; of a round tube the resultant in both planes,
    // whatever its direction (see RoundTubeResultant).
    double planeMy = 0, planeMz = 0;
    double lambdaG = 0;  // λ̄ of the plane with the smaller φ
    double mX = 0, mY = 0;
    double mEfX = 0, phiEX = 0, mEfY = 0, phiEY = 0;
    PhiETerms phiETermsX, phiETermsY;  // what φe of each plane is read from
    std::array<double, 3> cRecord{};   // φb, φc, c of the out-of-plane stability
    double phiB = 0, phiC = 0, c = 0;
    double uX = 0, uY = 0;  // α of table 32 in the planes XZ and XY
    double lambdaUx = 0, lambdaUy = 0;
    double gammaW = 1, gammaF = 1;
    double sigmaP1 = 0, sigmaP3 = 0;
};
EccentricRow EccentricRowQuantities(const TubeRun& run, int row, int element);

// The area of a slender wall of an eccentrically loaded tube (п. 9.4.7 with
// п. 7.3.6): one wall of thickness t and flat size `flat` keeps
// min(t sqrt(E/Ry)(λ̄e - (λ̄/λ̄e - 1)(λ̄e - 1.2 - 0.15 min(λ̄, 3.5))), flat).
double EccentricWallArea(const TubeFrame& f, double lambdaE, double lambdaWall, double lambdaBar,
                         double flat);

// The reduced stresses of formula (44) of a row of a square or rectangular
// tube under N, My, Qz, Mz, Qy: in a wall of height H (plane XZ, transverse
// stress codes 0..2) and in a wall of width B (plane XY, codes 3..5); both
// walls take the shear.
void TubeEquivalentParts(const TubeFrame& f, const CheckInput& input, double N, double My, double Qz,
                         double Mz, double Qy, double sigmaLoc, EquivalentStress& xz, EquivalentStress& xy);
// The walls of either plane offer their factor of formula (44) to position
// k; the one that enters leaves its stresses at the wall's end (268..270)
// and τ0 at the neutral axis (273), and RecordTubeEquivalent its point.
void OfferTubeEquivalentParts(TubeRun& run, int k, const EquivalentStress& xz, const EquivalentStress& xy,
                              double Qz, double Qy, int element);
// Formula (44) of a compressed-bent or tension-bent row: both of the above.
void OfferTubeEquivalent(TubeRun& run, int k, const EccentricRow& q, double sigmaLoc, int element);
// The normal stresses at the two ends of a wall (σx of formula (44)) with
// the stress `other` that the moment of the other plane adds at the outer
// face of the wall: the two walls of the plane take it with opposite signs,
// so each end takes the sign that gives the larger reduced stress with σy.
// Every stress point takes both moments.
void AddOtherPlaneStress(double sigmaX[2], const double sigmaY[2], double other);
// |M| c/I at the outer face of the walls of the other plane, c the larger
// distance of those faces from the centroid.
double OtherPlaneStress(double M, double I, double c1, double c2);

// A round tube is bent by the resultant of its moments: every diameter is an
// axis of symmetry, so the most stressed point of the wall carries
// sqrt(My² + Mz²), not |My| and |Mz| at two points 90° apart. For the
// stresses (strength, the stress points) the resultant takes the place of
// the larger component and the other becomes 0.
// Stability is another matter when the planes XZ and XY have lengths of
// their own: the resultant bends the tube in its own plane (п. 9.2.2), whose
// effective length lies between the two given ones. Each plane is therefore
// checked with the whole resultant (EccentricRow::planeMy, planeMz: its φe,
// m and α of table 32), and formulas (120), (121) of п. 9.2.10 take the
// larger of the resultant put wholly in the plane XZ and wholly in the
// plane XY: the factors do not depend on the direction of the moment, and
// none is below that of either component alone.
void RoundTubeResultant(double& My, double& Mz);

// The shear of a round tube (п. 8.2.1, formula (42)): every direction is
// a plane of symmetry, so the resultant Q = sqrt(Qz² + Qy²) acts, and the
// thin ring carries it with τmax = Q S/(I 2t) = 2Q/A; the factor
// 2Q/(A Rs γc).
double RoundTubeShearFactor(const TubeFrame& f, double Qz, double Qy, double gammaC);

// The shear of the plane XY of a square or rectangular tube (п. 8.2.1,
// formula (42)), both walls of width B: |Qy| Sy/(Iy 2t)/(Rs γc) enters
// position k; the values of its line go to the report when it does (true).
bool OfferTubeShearXY(TubeRun& run, int k, double Qy, int element);

// δ of formulas (107), (120), (121): 1 - 0.1 |N| λ̄²/(A Ry).
double TubeDelta(const TubeFrame& f, double absN, double lambdaBar);
// A δ at 0 or below leaves no resistance: the factor of such a position.
inline constexpr double kTubeNoResistance = 999.0;
// Formulas (120), (121): (|M|/(c δ W) + |N|/(φe A))/(Ry γc), or
// kTubeNoResistance for δ <= 0.
double TubeInPlaneStability(const TubeFrame& f, double gammaC, double M, double c, double delta, double W,
                            double absN, double phiE, double A);

// The report slots of bent tubes: the start of a kind (slots 246, 247 := 0,
// three extreme-row records, slot 203, the flat-height slots 118, 121 := 0),
// the flat height and H of every row (slots 118/121 once, 119/122 always),
// and a design row as stored (kN, kN*m) into the record that begins at
// `first`: N, (reserved,) My, Qz, Mz, Qy and `last`.
void BeginBentReport(TubeRun& run, double slot203);
void RowFlatSlots(TubeRun& run);
void ExtremeRowSlots(TubeRun& run, int first, const DesignRow& row, bool withReserved, double last);

// The values of the largest-|My| record that the three bent kinds share
// (the element, the grade, the steel, slenderness, moduli, the section and
// its properties, φe, φb, φc, c, m and the plastic coefficients).
struct MomentRecord {
    double phiEX = 0, mEfX = 0, phiB = 0, phiC = 0, cPhi = 0, mX = 0;
    double plasticCx = 0, plasticCy = 0, plasticN = 0;
};
void MomentRecordSlots(TubeRun& run, int element, const MomentRecord& m);
// The governing case of an eccentric row (compressed-bent when
// `compressed`, else tension-bent) for the report: its forces, the
// thickness, its moment record, the area AdX of the walls of height H and
// the stresses N/A ∓ My·y/Ix of the outer fibres across H.
void EccentricGoverningSlots(TubeRun& run, const DesignRow& row, const EccentricRow& q, int element,
                             bool compressed, const MomentRecord& m, double AdX);
// Every row of the first pass of the compressed-bent and tension-bent kinds:
// the formula flag, Ryn, Ry, H, B, the flat width and height.
void EveryRowSlots(TubeRun& run, int formula, double flatWidth);

// The limiting slenderness of both planes (table 32) at positions `first`
// and `first` + 1 with the limits of the row, and the elements restraining
// the outer and the inner face (п. 8.4.5) at positions `braces` and
// `braces` + 1 (0, or kStatusInputFault after the box of the missing
// capacity), for compressed-bent and tension-bent rows.
void EccentricSlendernessChecks(TubeRun& run, const EccentricRow& q, int element, double k, int first);
// After the governing case is written: the slenderness of the checks at
// `first` and `first` + 1 is that of the element of each check's own row.
void EccentricSlendernessOfChecks(TubeRun& run, int first);
int EccentricBraceChecks(TubeRun& run, const EccentricRow& q, int element, int braces);

// The four flat walls of a square or rectangular tube under N, My and Mz,
// each by the stresses at its two ends (the outer fibres at the corners, both
// moments at their full stress): the walls of width B at the faces of
// flange 1 (y0 from the centroid) and flange 2, and the walls of height H at
// z0 and at B - z0.
struct TubeWall {
    bool ofHeight = false;  // a wall of height H (else of width B)
    double end1 = 0, end2 = 0;
};
std::array<TubeWall, 4> TubeWalls(const TubeFrame& f, double N, double My, double Mz);

// Local stability of a compressed flat wall of a closed section, held on
// both edges by the walls beside it (п. 8.5.18, 8.5.19): λ̄ of the wall
// against 1.5 sqrt(Ry/|σ1|) of an elastic member, 0.675 + 0.15 λ̄uw of one
// with plastic deformations (formula 1), σ1 the more compressed end. A wall
// compressed over its whole width is taken at σ1 throughout (k = 4, no credit
// for the stress falling towards its other end); a wall whose other end is
// tensioned (ψ = σ2/σ1 < 0) is held as its buckling coefficient grows,
// k = 4 - 10.1 ψ + 9.78 ψ² (the coefficient 7.81 - 6.29 ψ + 9.78 ψ² of a
// plate under a linear stress, less the gain 3.81 (1 + ψ) it has at ψ = 0),
// to 23.9 of a web in pure bending at ψ = -1, and 5.97 (1 - ψ)² beyond: the
// limit is multiplied by sqrt(k/4), so that a wall passes from the role of a
// flange to that of a web without a jump. Not compressed below `threshold`
// at either end: no factor (compressed false).
struct CompressedWall {
    bool compressed = false;
    double sigma = 0;  // σ1
    double psi = 1, k = 4;
    double limit = 0;  // λ̄ of the limit
    double factor = 0;
    double lambdaUw = 0;  // λ̄uw,b of the webs that hold the wall (the plastic limit)
};
CompressedWall CompressedWallCheck(int formula, double Ry, double lambdaWall, double end1, double end2,
                                   double lambdaUw, double threshold);
// The web limit λ̄uw of a plane for the compressed walls that its webs hold:
// that of its moment (Fun_lambda_uw_bend), and without a moment the largest,
// 5.5, which the limit reaches as the moment vanishes (the routine gives the
// walls' own λ̄ at a moment of 0).
inline double WebLimitOfPlane(double M, double lambdaUwBend) {
    return std::fabs(M) < 0.1 ? 5.5 : lambdaUwBend;
}
// Each of the four walls of a square or rectangular tube (`walls`, of N, My
// and Mz) by CompressedWallCheck (the formula of the row, λ̄uw of the plane
// whose webs hold each wall): the walls of height H into position
// `ofHeight`, those of width B into `ofWidth` (the same position when one
// takes all four), each when that position is performed; the wall that
// raises a factor goes to local_stability. Returns the check of the wall
// that entered last, of the walls of height H and of width B (compressed
// false where none did).
std::array<CompressedWall, 2> OfferCompressedWalls(TubeRun& run, int ofHeight, int ofWidth, int formula,
                                                   const std::array<TubeWall, 4>& walls, double My, double Mz,
                                                   double lambdaUwB, double lambdaUfB, int element);
// The webs of each plane whose moment counts (the walls of height H under
// My, those of width B under Mz; without either moment those of height H)
// into position k: λ̄ against 3.5 (2.5 under a local load) of п. 8.5.1, or
// with plastic deformations (formula 1) formula (80) of п. 8.5.8. `onlyCompressed`:
// a web none of whose ends is compressed is left out. Returns the largest
// λ̄/limit of the elastic rule (0 with formula 1).
double OfferTubeWebs(TubeRun& run, int k, int formula, const std::array<TubeWall, 4>& walls, double My,
                     double Qz, double Mz, double Qy, double sigmaLoc, bool onlyCompressed, int element);

// The kinds of the tube family. Each returns 0, kStatusInputFault after the
// box of a missing input, or kStatusAborted.
int CheckTensionTube(TubeRun& run);
int CheckCompressionTube(TubeRun& run);
int CheckCompressedBentTube(TubeRun& run);
int CheckBendingTube(TubeRun& run);
int CheckTensionBentTube(TubeRun& run);

}  // namespace checks
