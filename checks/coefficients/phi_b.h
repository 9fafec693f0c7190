#pragma once
// The lateral-torsional buckling coefficient φb of bent I-sections,
// СП 16.13330.2017 п. 8.4.1 and appendix Ж: doubly symmetric sections by
// the coefficient ψ (formulas (Ж.1) to (Ж.3)), monosymmetric ones by the
// coefficients of the two flanges. Pure functions; lengths in mm, second
// moments in mm⁴, Ry and E in MPa, M in N*mm, N in N (tension positive).
// Only CheckSectionType 1 gets a computed φb; every other type gets 1.
#include <cstdint>
#include <vector>

#include "checks/coefficients/elastic_ltb.h"
#include "sectiondata/section_record.h"

namespace checks {

// The intermediate values of Fun_phi_b that the report prints. Fun_phi_b
// writes the whole record, the fields its rule does not use as 0; a type
// other than 1 or an unknown restraints code leaves it as it was.
struct PhiBResult {
    double PhiB = 0;
    double Phi1 = 0;
    double Phi2 = 0;     // monosymmetric sections only
    double Psi = 0;      // doubly symmetric sections only
    double PsiMono = 0;  // ψ of the monosymmetric rule
    double Height = 0;   // h' (doubly symmetric) or hw + t (monosymmetric)
    // Ry of φ1 = ψ·(Iy/Ix)·(h/l)²·E/Ry and of φ1 = Mcr/(Wc·Ry): that of the
    // compressed flange's steel, which formula (69) takes with φb (filled by
    // the lateral-torsional check; 0 where no check filled it).
    double Ry = 0;
    // Ry of the term of My in formula (69): of the flange that carries My,
    // of both the less (filled by the check with the record it keeps).
    double RyMy = 0;
    // The moments of the reading that gave formula (69) its factor (N·mm),
    // in the plane of the web (signed: positive where flange 1 is
    // compressed) and in the plane of the flanges: of the design row, or of
    // a combination of the beam model at its own largest moment; filled by
    // the check with the record it keeps (CheckMoments 1).
    // CheckPhiB: the φb its factor divides by (a φb of 0, a beam without
    // lateral-torsional resistance, as the least the check divides by).
    double CheckMx = 0, CheckMz = 0, CheckPhiB = 0;
    int CheckMoments = 0;
    double Length = 0;  // the length l used
    double Alpha = 0;   // α of ψ (table Ж.1) or of the monosymmetric rule
    // Monosymmetric sections: n = I1/(I1 + I2) and the distances h1, h2 of
    // the centre of gravity from the mid-planes of the larger and the
    // smaller flange, of φ1 and φ2.
    double NRatio = 0;
    double H1 = 0;
    double H2 = 0;

    // The steps of the rule, as the report prints them.
    enum Rule : int {
        kDoublySymmetric = 0,  // п. Ж.1, tables Ж.1 and Ж.2
        kMonosymmetric = 1,    // п. Ж.3, a simple beam without restraints
        kRestrained = 2,       // unequal flanges, restraints in the span: table Ж.1 by the compressed flange
        kCantilever = 3,       // unequal flanges, cantilever: the section of the weaker flange
        kEndMoment = 4,        // a cantilever under a moment at its free end: elastic Mcr in closed form
    };
    int RuleKind = kDoublySymmetric;
    int CentreLoad = 0;  // the load at the centre of the section
    // Where the load acts against its direction (taken from the sign of the
    // moment: a simple beam sags and a cantilever hogs under a downward
    // load): 0 on the side it comes from (a downward load on the upper
    // flange, an upward one on the lower: it destabilises), 1 on the other
    // side, 2 at the centre of the section. LoadUpward: the load acts upward.
    enum LoadSide : int { kLoadOnItsSide = 0, kLoadOnFarSide = 1, kLoadAtCentre = 2 };
    int Side = kLoadOnItsSide;
    int LoadUpward = 0;
    // How the direction of the load was read (PhiBLoadDirection): by the
    // sign of the moment, given (by the loads of a model or of a reading of
    // the rows), or taken on the side it comes from where nothing tells it.
    int Direction = 0;
    // The line of table Ж.2 that gave ψ of a cantilever (doubly symmetric or
    // S_min), 0 for the other rules.
    enum PsiLineKind : int {
        kPsiNotTable2 = 0,
        kPsiTip1Plus016 = 1,    // 1 + 0.16α
        kPsiTip07Plus02 = 2,    // 0.7 + 0.2α, welded, below α = 7.5
        kPsiTip068Plus024 = 3,  // 0.68 + 0.24α, rolled, below α = 4
        kPsiTip4Plus005 = 4,    // 4 + 0.05α, α above 28
        kPsiTip62Plus008 = 5,   // 6.2 + 0.08α
        kPsiTip7Plus005 = 6,    // 7 + 0.05α, α above 28
        kPsiSpread142 = 7,      // 1.42·√α
    };
    int PsiLine = kPsiNotTable2;
    // Restraints in the span: 1 when the same beam without restraints
    // gives the larger φb, 2 when one restraint in mid-span does (of
    // restraints dividing the span into parts of at most half of it); the
    // record then holds that rule and its values. TableLoad: the load of the
    // list of the rule the record holds (of a rule taken in place of the
    // list's, the load of the least φb among those it was read with).
    int WithoutRestraints = 0;
    int TableLoad = 0;
    // п. Ж.3 with the load at the centre: hc/h, the centroid's depth below
    // the compressed flange's mid-plane over h, added to B.
    double CentroidTerm = 0;
    double C1 = 0;             // of the centre-load ψ = C1·√(0.95α + 5.78), a beam without restraints
    int LargerCompressed = 0;  // unequal flanges: 1 when the more developed flange is compressed
    double I1 = 0, I2 = 0;     // lateral second moments of the larger and the smaller flange
    // п. Ж.3: φ2 of its formula before the reduction of table Ж.5, the
    // factor 1.025 − 0.015·l/b (0: not reduced), l/b of the compressed flange,
    // and l/b above 25 (the rule extrapolated). Beyond l/b = 25 (n > 0.7) φ2
    // is not above Phi2At25, the reduced φ2 of the same beam at l/b = 25 (0:
    // not used).
    double Phi2Formula = 0;
    double Reduction = 0;
    double LengthToWidth = 0;
    int Extrapolated = 0;
    double Phi2At25 = 0;
    // Restrained and cantilever rules: the flange whose section is taken
    // (the compressed one, or the weaker one of a cantilever), its Iy (and
    // of a cantilever Ix, h and W), the distance hc of the compressed flange's
    // mid-plane from the centroid, φ1 of the equivalent section, its critical
    // moment φ1·Ry·W and the real modulus Wc of the compressed flange.
    double EqB = 0, EqT = 0, EqIy = 0, EqIx = 0, EqHeight = 0, EqW = 0;
    double Hc = 0;
    double EqPhi1 = 0, Mcr = 0, Wc = 0;
    double Tw = 0;  // the web's thickness in α of those rules
    // п. Ж.3 under the names of СП 16.13330.2017: ψ = D·(B + √(B² + C)),
    // D and C of table Ж.3, B of table Ж.4; C from μ = (1 − n)·(9.87·n +
    // 0.385·(It/I2)·(l/h)²) (n ≤ 0.9) or from α (n ≥ 1); B from δ = n + k·β,
    // β = (2n − 1)·(0.47 − 0.035·(b1/h)·(1 + b1/h − 0.072·(b1/h)²)) with b1
    // the more developed flange's width; α of the flange b1 x AlphaT.
    double TermB = 0, TermC = 0, TermD = 0, Delta = 0, Beta = 0, Mu = 0;
    double B1 = 0, It = 0, AlphaT = 0;
    // A moment at the free end of a cantilever: lef = 2l, the sectorial
    // constant Iw = I1·I2·h²/(I1 + I2) (I1, I2 above: of the compressed and
    // the other flange), the shear centre zs and ∫z(x² + z²)dA (Wagner) of
    // zj = zs − Wagner/(2·Ix) (heights from the centroid toward the
    // compressed flange; zj positive when the more developed flange is
    // compressed), G, and Mcr (in Mcr above) of
    // Mcr = π²E·Iy/lef²·(zj + √(zj² + Iw/Iy + lef²·G·It/(π²E·Iy))).
    double Lef = 0, Iw = 0, Zs = 0, Wagner = 0, Zj = 0, G = 0;
    // The row's moment and its shear force times the cantilever's length,
    // when the moment is more than the load explains (filled by the check),
    // with k of the explained moment k·|Q|·l; the share m of the moment at
    // the free end, φ1 of the load kind and of the constant moment alone
    // (Phi1 above: combined).
    double RowMoment = 0, ShearTimesLength = 0, ExplainedShare = 0;
    double MomentShare = 0, LoadPhi1 = 0, MomentPhi1 = 0;
    // The rule that gave φ1 of the load (LoadPhi1), as the check computed
    // it, so that the report prints its inputs whatever reading gave the
    // factor: its kind (doubly symmetric, or the section S_min of unequal
    // flanges), the line of table Ж.2 with ψ at α over the height h, the
    // side of the load, and of S_min its section and critical moment.
    struct LoadRule {
        int RuleKind = 0, PsiLine = 0, Side = 0, LoadUpward = 0;
        double Alpha = 0, Psi = 0, Height = 0;
        double EqB = 0, EqT = 0, Tw = 0, EqHeight = 0, EqPhi1 = 0, EqIy = 0, EqIx = 0, EqW = 0, Mcr = 0,
               Wc = 0;
    };
    LoadRule Load{};

    // The bound of every rule by the member's own elastic critical moment
    // (п. Ж.1 takes φ1 as the elastic critical moment over Wc·Ry): the
    // moment diagram the bound was taken for (PhiBDiagramReading), the
    // largest moment of the row's sense at buckling, φ1 = Mcr/(Wc·Ry)
    // (rounded down to 3 decimals), φb of the rule before the bound, and 1
    // when the bound gave the lower φb.
    int Reading = 0;
    double ElasticMcr = 0;
    double ElasticPhi1 = 0;
    double RulePhiB = 0;
    int ElasticBound = 0;
    // The diagram of the reading: the moment at the free end of a
    // cantilever, the place of its point load from the root (0: at the
    // tip), both from its rows or the model.
    double EndMoment = 0;
    double LoadPlace = 0;
    // The beam model's combination whose diagram gave the reading (from 1;
    // 0: none), and where check 8 read a combination at its own largest
    // moment rather than at a design row, that moment (N·mm, signed).
    int Combination = 0;
    double CombinationMoment = 0;
    // Why the sign of a beam's moment told no direction of its load
    // (kDirectionUnknown): 1 «Разрезная балка» unchecked, 2 a hogging row, 3
    // rows of both signs in the element; 0 otherwise.
    int NotSimple = 0;
    // A cantilever whose compressed flange is braced at its restraint step
    // l_c along its length: that step (0: none).
    double BraceStep = 0;
};

// How the direction of the transverse load is taken.
enum PhiBLoadDirection : std::uint8_t {
    kDirectionBySign = 0,  // a simple beam sags and a cantilever hogs under a downward load
    kDirectionDown = 1,
    kDirectionUp = 2,
    kDirectionUnknown = 3,  // the load on the side it comes from: the less favourable
};

// The moment diagram of a row against which φb is bounded.
enum PhiBDiagramReading : int {
    kReadingNone = 0,            // no bound (not an I-section, or no critical load)
    kReadingItem = 1,            // the list's load kind, the direction by the sign of the moment
    kReadingItemUnknown = 2,     // the list's load kind on the side it comes from (not a simple beam)
    kReadingUniformMoment = 3,   // a uniform moment over the free length (not a simple beam; «Любая»)
    kReadingCantileverRoot = 4,  // a cantilever's row at its root: the load kind and an end moment
    kReadingCantileverTip = 5,   // a cantilever's row at its free end
    kReadingCantileverPair = 6,  // two rows of a cantilever: the root and the free end
    kReadingModel = 7,           // the beam model's own diagram of the row's combination
    kReadingEndMoments = 8,      // a span with end moments of the rows' one sense, its middle at their other
};

// Codes of the beam model's stability settings.
enum PhiBScheme : std::uint8_t { kSchemeBeam = 0, kSchemeCantilever = 1 };
// Load codes of a cantilever: the list offers the first two; a moment at the
// free end is judged by the check where a row's moment is more than its
// shear force explains.
enum PhiBCantileverLoad : std::uint8_t { kCantileverTip = 0, kCantileverSpread = 1, kCantileverMoment = 2 };
enum PhiBRestraints : std::uint8_t { kNoRestraints = 0, kRestraintsEqualParts = 1, kRestraintMidSpan = 2 };
enum PhiBLoadFlange : std::uint8_t { kLoadUpperFlange = 0, kLoadLowerFlange = 1, kLoadWholeSection = 2 };

// ψ of a beam whose compressed flange is restrained at two or more points
// dividing the span into equal parts (table Ж.1).
double Fun_psi_braced(double alpha);

// The largest ψ of tables Ж.1 and Ж.2 at α for the scheme and the
// restraints in the span, whatever the load, the flange it acts on or its
// height; welded: α is that of formula (Ж.3), else of (Ж.2). 0 for a beam
// with an unknown restraints code (whose φb is taken as 1).
double Fun_psi_largest(std::uint8_t scheme, std::uint8_t restraints, bool welded, double alpha);

// φb of φ1 by п. Ж.1: φ1 up to 0.85, else 0.68 + 0.21·φ1 <= 1, to 3 decimals.
double PhiBOfPhi1(double phi1);

// The short rule of the compressed-bent and tension-bent checks: braced
// compressed flange, doubly symmetric formula. l1, l2 are the restraint
// steps of flange 1 and 2 (0 = take lef). A moment within mZero (N·mm, the
// check's zero band) tells no compressed flange: the less favourable.
// `out`, when given, receives the steps of the rule that gave φb (α, ψ, φ1,
// the height and the length of a doubly symmetric section; the record of
// the full rule of unequal flanges) and of the bound by the elastic
// critical moment of a uniform moment over the length (its Mcr, φ1 and the
// modulus Wc of the compressed flange); a type other than 1 leaves it.
double Fun_phi_b_simple(int type, const sectiondata::SectionRecord& s, double M, double N, double lef,
                        double l1, double l2, const sectiondata::SectionProps& p, double Ry, double E,
                        double mZero = 0, PhiBResult* out = nullptr);

// The short rule of a composed beam (a tee or an I-beam with a plate; type
// 7 or 1, s its rolled part, p the properties of the whole section): the
// full rule of a beam restrained at equal parts for the flange the moment
// compresses, of the equivalent I-section of Fun_phi_b_composed, bounded as
// Fun_phi_b_simple bounds it by the critical moment of the whole section.
// Other types give 1.
double Fun_phi_b_simple_composed(int type, const sectiondata::SectionRecord& s, double plateWidth,
                                 double plateThickness, double M, double N, double lef, double l1, double l2,
                                 const sectiondata::SectionProps& p, double Ry, double E, int composedKind,
                                 double mZero = 0, PhiBResult* out = nullptr);

// The full rule for a beam or a cantilever. A computed φb of 0 is returned
// as 0: such a beam has no lateral-torsional resistance and must fail.
// loadFlange names the flange the load is applied to (0 upper = flange 1,
// 1 lower, 2 the whole section); the sign of M tells which way it acts.
// span: the element's length, of which one restraint in mid-span leaves
// half free when no step is given (0: lef).
// direction: how the load's direction is read (PhiBLoadDirection).
double Fun_phi_b(int type, const sectiondata::SectionRecord& s, double M, double N, double lef, double l1,
                 double l2, const sectiondata::SectionProps& p, double Ry, double E, std::uint8_t scheme,
                 std::uint8_t restraints, std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out,
                 double span = 0, std::uint8_t direction = kDirectionBySign);

// φb of a cantilever whose root moment holds the share m (0 < m <= 1) of a
// moment at its free end beside its load: φ1 of the load kind (the record
// `load`) and of the constant moment (the record `moment` of Fun_phi_b with
// kCantileverMoment) combined as their critical moments, 1/φ1 = (1 − m)/
// φ1,load + m/φ1,moment (the equivalent uniform moment of a moment diagram
// is linear in its ordinates), to 3 decimals, and φb of φ1 by п. Ж.1. The
// moment record takes m, both φ1, φ1 and φb.
double Fun_phi_b_end_moment(const PhiBResult& load, double share, PhiBResult& moment);

// The rule of a load's record kept as PhiBResult::Load, and that rule put
// back into a record (the report prints the load's inputs from it): the
// same fields either way.
PhiBResult::LoadRule LoadRuleOf(const PhiBResult& load);
void SetLoadRule(const PhiBResult::LoadRule& rule, PhiBResult& out);

// Fun_phi_b of the equivalent I-section of a composed beam; p are the
// properties of the whole composed section. The plate keeps its width.
double Fun_phi_b_composed(int type, const sectiondata::SectionRecord& s, double plateWidth,
                          double plateThickness, double M, double N, double lef, double l1, double l2,
                          const sectiondata::SectionProps& p, double Ry, double E, std::uint8_t scheme,
                          std::uint8_t restraints, std::uint8_t load, std::uint8_t loadFlange,
                          PhiBResult& out, int composedKind, double span = 0,
                          std::uint8_t direction = kDirectionBySign);

// The plates of the section whose elastic critical moment bounds φb: an
// I-section (its web as high as the section's own height leaves it: a
// perforated web expanded), a composed beam's I-beam with its plate under
// flange 2, or a tee with its plate (composedKind 1: the plate on top).
std::vector<SectionPlate> PhiBPlates(int type, const sectiondata::SectionRecord& s, double plateWidth,
                                     double plateThickness, const sectiondata::SectionProps& p, bool composed,
                                     int composedKind);

}  // namespace checks
