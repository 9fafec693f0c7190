#pragma once
// What the checks of compressed-bent (kind 2) and tension-bent (kind 4)
// I-sections share: the quantities of a design row (СП 16.13330.2017 п. 9.2,
// 9.4 with table Д.3, appendix Ж and п. 7.3.6) and the strength checks by
// formulas (42), (44), (105), (106) and (107).
//
// Units: N, N*mm, mm, MPa; tension positive, compression negative. The gross
// and net properties, the steel and the per-element slenderness of the
// prologue come from the ISectionFrame.
#include <array>
#include <cstdint>

#include "checks/check_records.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/executors/executor.h"
#include "checks/executors/factor_keeper.h"
#include "checks/executors/i_section_frame.h"

namespace checks {

// Caption of the boxes of both kinds.
inline constexpr const char* kCompressionBendingCaption = "Сжато-изгибаемые элементы";

// Where the two kinds compute the row differently.
struct BentIRowKind {
    // The height of the section: H of the gross properties (kind 2) or
    // h = hw + t1 + t2 (kind 4); the same number for every I-family section.
    bool heightOfProps = true;
    // λ̄uw also with +1 and -1 in place of c φy' - φe (kind 2, for check 13).
    bool webLimitBothSides = false;
    // The flanges as struts between their restraints, φf (kind 4).
    bool flangeStruts = false;
    // The limiting slenderness A - B α held at 1.0 at least (both kinds, as
    // for central compression): a limit of 0 or below would give an infinite
    // or a negative factor that passes.
    bool holdSlendernessLimit = false;
};
inline constexpr BentIRowKind kCompressedBentRow{true, true, false, true};
inline constexpr BentIRowKind kTensionBentRow{false, false, true, true};

// The quantities of one design row, in the order they are computed.
struct BentIRow {
    int row = -1;
    int e = 0;  // element
    double N = 0, Qz = 0, Qy = 0;
    double My = 0, Mz = 0;  // My in the plane of the web, Mz in the plane of the flanges
    double MyLim = 0;       // My, held at the input's cap when one is given
    double lambdaX = 0, lambdaY = 0, lambdaXBar = 0, lambdaYBar = 0;
    // λ of the slenderness limits (ISectionFrame::lambdaXOfLimit).
    double lambdaXOfLimit = 0, lambdaYOfLimit = 0;
    double phiX = 0, phiY = 0;  // to 3 decimals, no floor
    double hef = 0, AfMin = 0, Aw = 0, lambdaW = 0;
    double lambdaF1Bar = 0, lambdaF2Bar = 0;                    // flange overhangs
    double lambdaF1 = 0, lambdaF2 = 0;                          // flanges as struts: 3.4641 l_c / b
    double lambdaF1c = 0, lambdaF2c = 0;                        // and their λ̄
    double phiF1 = 0, phiF2 = 0;                                // φ of the struts (kind 4)
    double H = 0;                                               // the height of the kind
    double WxMin = 0, WyMin = 0;                                // net section; WyMin carries Mz
    int qyFlange = 0;                                           // the flange that carries Mz, Qy (0: both)
    double sw1 = 0, sw2 = 0, swMin = 0, swMax = 0, alphaW = 1;  // web edges
    std::array<double, 4> sigma{};                              // at the four stress points
    double Wc = 0, m = 0, mLim = 0;
    double mEf = 0, phiE = 0;                    // table Д.3
    PhiETerms phiETerms;                         // what φe is read from
    CTerms cTerms;                               // what c is computed from
    double phiB = 0;                             // appendix Ж, short rule
    PhiBResult phiBRecord;                       // its steps, for the report
    double phiBPrime = 0, phiYPrime = 0, c = 0;  // п. 9.2.5
    double alphaE = 0, alphaY = 0, alphaC = 0;
    double lambdaUx = 0, lambdaUy = 0;  // limiting slenderness A - B α (table 32)
    double mu = 1;                      // raise of the web and flange limits
    double lambdaUwB = 0, tau = 0;
    double lambdaUwE = 0, lambdaUwPlus = 0, lambdaUwMinus = 0;
    WebLimitTerms lambdaUwETerms, lambdaUwPlusTerms, lambdaUwMinusTerms;  // what each is taken from
    double hRed = 0, Ad = 0;  // web height and area reduced by п. 7.3.6
    double lambdaGov = 0;     // λ̄ in the plane of the smaller φ of the prologue
    bool flange2 = true;      // false for a section without flange 2 (b2 = t2 = 0)
};

// φb of the short rule of appendix Ж for the frame's section (of a composed
// beam, of the I-section it forms with its plate), M in the plane of the web.
double BentIPhiB(const ISectionFrame& f, double M, double N, double lef, double l1, double l2, double mZero,
                 PhiBResult* out);

// The quantities of design row i. The input holds the filled restraint
// steps of the row's element.
void ComputeBentIRow(const ISectionFrame& f, const CheckInput& input, const ConditionRecord& record, int i,
                     const BentIRowKind& kind, BentIRow& r);

// The state the strength checks of both kinds share.
struct BentIRun {
    BentIRun(ConditionRecord& rec, CheckInput& in, const ISectionFrame& fr, ExecutorResults& results,
             ExecutorElements& elements)
        : record(rec), input(in), f(fr), keep(in, results, elements, rec.check_rows), g(rec.governing) {}

    ConditionRecord& record;
    CheckInput& input;
    const ISectionFrame& f;
    FactorKeeper keep;
    GoverningCaseBlock& g;
    // n, cx, cy of the last evaluation of formula (105).
    double n105 = 1, cx105 = 1, cy105 = 1;
    // The formula of the row that gave the strength factor (1 = formula
    // (105)): the report prints that formula with that row's forces.
    int strengthFormulaFlag = 1;
};

// Where Mz and Qy act, as the bending checks take the input's qy_index: a
// transverse load on flange 1 (0) or flange 2 (1) is carried by that flange
// alone, bent about its own axis; on the whole section (any other, and a
// flange 2 the section does not have) each flange bends with the section.
// Returns 1 or 2 for a loaded flange, 0 for the whole section.
int LoadedFlange(const ISectionFrame& f, int qyIndex);

// What Mz and Qy of the row give flange 1 or 2: by the whole section, or
// all of them to the loaded flange (modulus b² t/6) and nothing to the other.
FlangeMinorAxis FlangeMinorAxisOfRow(const ISectionFrame& f, const BentIRow& r, int flange);

// The moment in the plane of the flanges that the stability under bending in
// two planes (formula (116)) takes with the whole section's Wy: Mz, or for
// a loaded flange the moment that stresses the section as Mz stresses it.
double MinorAxisMomentOfStability(const ISectionFrame& f, const BentIRow& r);

// The flanges' stresses at their outer faces in the net section (flange 1
// first).
void NetFaceStresses(const ISectionFrame& f, const BentIRow& r, double& sf1, double& sf2);

// The bending utilisation of the section with a plastic web, п. 9.1.1 with
// the resistance of п. 8.2.3 (formula (54) and its form for unequal
// flanges); fpl of kind 2, ηw of kind 4. Unequal flanges with neither face
// compressed give 0 (no limit from the web); a shear stress with
// 3τ² >= Ry_w² leaves the web no normal stress (the neutral axis at hw/2);
// a plastic moment of 0 or below gives 999.
double PlasticWebRatio(const ISectionFrame& f, const BentIRow& r, double gammaC);

// The flange ratio of п. 9.1.1 (ρf of kind 2, ηf of kind 4): the overhang
// slenderness of a compressed flange over 0.5 sqrt(Ry/|σ|).
double FlangeRatio(const ISectionFrame& f, const BentIRow& r);

// Check 0: strength by formula (105) (limited plastic deformations) or
// (106); writes its report slots when it rises. Returns the formula flag of
// the row (1 = formula (105)).
int CheckBentIStrength(BentIRun& run, const BentIRow& r, double plasticWeb);

// Shear strength of the web, formula (42), at list position k; kind 4 also
// reports Qz (slot 258).
void CheckBentIWebShear(BentIRun& run, const BentIRow& r, int k, bool reportQz);

// Equivalent stresses at both web edges, formula (44), at position k.
void CheckBentIWebEquivalent(BentIRun& run, const BentIRow& r, int k);

// Strength of the tensioned fibre of steels with Ryn > 440 MPa, formula
// (107) with γu = 1.3, at position k; `rounded`: Wt to whole mm³ and δ to 3
// decimals (kind 2). δ of 0 or below gives 999.
void CheckBentITensileFibre(BentIRun& run, const BentIRow& r, int k, bool rounded);

// A record of a design row for the report: N, My, Qz, Mz, Qy (kN, kN*m)
// from slot `first` (first + 1 is left) and My,lim in kN*m at first + 6.
void WriteBentIForceRecord(GoverningCaseBlock& g, int first, const DesignRow& d, double MyLim);

// Slots 198, 200, 201, 202 and 204: Ryn, Ry, Ry_w, Rs and λ̄w.
void WriteBentISteelSlots(GoverningCaseBlock& g, const ISectionFrame& f);

// The closing slots of element e, the element of the governing row: λx, λ̄x,
// λy, λ̄y (212 to 215), φx and φy (228, 230) of the prologue, and λu,x, λu,y
// of the last row (222, 223).
void WriteBentIElementSlots(GoverningCaseBlock& g, const ISectionFrame& f, int e, const BentIRow& last);

// The restraint steps of the flanges of the element of design row i: an
// element without one takes lef_xy for both, whatever the kind of the row.
void FillRestraintSteps(CheckInput& input, const ConditionRecord& record, int i);

// The guards of the first pass of both kinds: the box and true when the
// section has no bending stiffness or a stability coefficient (φb, φy, φe)
// is at 0.01 or below (the member is far too slender); c is none of them
// (N/c stays finite). A row whose stability in the plane of its moment is
// not checked (bent beyond m_ef = 20) is judged by φb and φy alone.
bool BentIStiffnessMissing(const ISectionFrame& f);
bool BentITooSlender(const BentIRow& r, bool inPlaneChecked = true);
inline constexpr const char* kTooSlenderText =
    "Устойчивость стержня не обеспечена: коэффициент устойчивости не больше 0.01, элемент слишком гибок "
    "для заданных усилий. Сечение не удовлетворяет проверкам устойчивости.";

}  // namespace checks
