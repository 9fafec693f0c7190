#pragma once
// The lateral-torsional buckling coefficient φb of bent I-sections,
// СП 16.13330.2017 п. 8.4.1 and appendix Ж: doubly symmetric sections by
// the coefficient ψ (formulas (Ж.1) to (Ж.3)), monosymmetric ones by the
// coefficients of the two flanges. Pure functions; lengths in mm, second
// moments in mm⁴, Ry and E in MPa, M in N*mm, N in N (tension positive).
// Only CheckSectionType 1 gets a computed φb; every other type gets 1.
#include <cstdint>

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
    double Length = 0;   // the length l used
    double Alpha = 0;    // α of ψ (table Ж.1) or of the monosymmetric rule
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
    };
    int RuleKind = kDoublySymmetric;
    int CentreLoad = 0;        // the load at the centre of the section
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
};

// Codes of the beam model's stability settings.
enum PhiBScheme : std::uint8_t { kSchemeBeam = 0, kSchemeCantilever = 1 };
enum PhiBRestraints : std::uint8_t { kNoRestraints = 0, kRestraintsEqualParts = 1, kRestraintMidSpan = 2 };
enum PhiBLoadFlange : std::uint8_t { kLoadUpperFlange = 0, kLoadLowerFlange = 1, kLoadWholeSection = 2 };

// ψ of a beam whose compressed flange is restrained at two or more points
// dividing the span into equal parts (table Ж.1).
double Fun_psi_braced(double alpha);

// The short rule of the compressed-bent and tension-bent checks: braced
// compressed flange, doubly symmetric formula. l1, l2 are the restraint
// steps of flange 1 and 2 (0 = take lef).
double Fun_phi_b_simple(int type, const sectiondata::SectionRecord& s, double M, double N, double lef,
                        double l1, double l2, const sectiondata::SectionProps& p, double Ry, double E);

// The full rule for a beam or a cantilever. A computed φb of 0 is returned
// as 0: such a beam has no lateral-torsional resistance and must fail.
double Fun_phi_b(int type, const sectiondata::SectionRecord& s, double M, double N, double lef, double l1,
                 double l2, const sectiondata::SectionProps& p, double Ry, double E, std::uint8_t scheme,
                 std::uint8_t restraints, std::uint8_t load, std::uint8_t loadFlange, PhiBResult& out);

// Fun_phi_b of the equivalent I-section of a composed beam; p are the
// properties of the whole composed section. The plate keeps its width.
double Fun_phi_b_composed(int type, const sectiondata::SectionRecord& s, double plateWidth,
                          double plateThickness, double M, double N, double lef, double l1, double l2,
                          const sectiondata::SectionProps& p, double Ry, double E, std::uint8_t scheme,
                          std::uint8_t restraints, std::uint8_t load, std::uint8_t loadFlange,
                          PhiBResult& out, int composedKind);

}  // namespace checks
