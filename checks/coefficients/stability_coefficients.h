#pragma once
// Stability coefficients of СП 16.13330.2017: φ of centrally compressed
// members by the buckling curves a, b, c (п. 7.1.3, table 7, appendix Д),
// φe of in-plane stability of compressed-bent members with the shape
// coefficient η (п. 9.2.2, tables Д.2 and Д.3), the coefficient c of
// out-of-plane stability (п. 9.2.5, 9.2.6) and the conditional shear force
// Q_fic (п. 7.2.7). Pure functions; forces in N, moments in N*mm, lengths in
// mm, stresses in MPa. The first argument is the CheckSectionType.
#include <array>

#include "sectiondata/section_record.h"

namespace checks {

// φ at the conditional slenderness λ̄; plane 0 buckling in the plane of the
// web, 1 in the plane of the flanges (chooses the curve of I-sections).
// Never above 1.
double Fun_phi(int type, double lambdaBar, int plane);

// Q_fic = 7.15e-6 (2330 - E/Ry) |N| / φ, N.
double Fun_Q_fic(double E, double Ry, double N, double phi);

// φe of table Д.3 at (λ̄, m_ef), never above φ; below m_ef = 0.1, linear
// from φ at m_ef = 0.
double Fun_phi_e_tab(double lambdaBar, double mEf, double phi);

// Shape coefficient η (table Д.2).
double Fun_eta(int type, const sectiondata::SectionRecord& s, double lambdaBar, double m, int plane);
// η with the plate of a composed beam; composedKind 0..2, or -1 for other sections.
double Fun_eta_composed(int type, const sectiondata::SectionRecord& s, double lambdaBar, double m, int plane,
                        double plateWidth, double plateThickness, int composedKind);
double Fun_eta_I(double Af1, double Af2, double Aw, double lambdaBar, double m);
double Fun_eta_I_flanges(double r, double lambdaBar, double m);
double Fun_eta_box(double A1, double A2, double lambdaBar, double m);
double Fun_eta_round(double lambdaBar, double m);

// What φe is read from (п. 9.2.2, table Д.3), for the report: the relative
// eccentricity m (to 3 decimals), the shape coefficient η (table Д.2),
// m_ef = η·m and λ̄ (to 3 decimals) of the plane.
struct PhiETerms {
    double m = 0, eta = 0, mEf = 0, lambdaBar = 0, phiE = 0;
};

// φe of a compressed-bent member: out = {m_ef, φe}. M acts in the plane
// named by `plane`, lef is the effective length in that plane, p the
// properties of s. Returns 0; 1 after an error box when the section has no
// area or no second moment (out = {0, 0}, so that the check cannot pass).
// `terms`, when given, receives the inputs of φe. `curveType`, when given
// (above 0), is the section type whose buckling curve gives φ of the
// member, which bounds φe (the shape coefficient η stays that of `type`).
int Fun_phi_e(int type, const sectiondata::SectionRecord& s, double M, double N, int plane, double lef,
              const sectiondata::SectionProps& p, double Ry, double E, std::array<double, 2>& out,
              PhiETerms* terms = nullptr, int curveType = 0);
// Fun_phi_e of the equivalent I-section of a composed beam.
int Fun_phi_e_composed(int type, const sectiondata::SectionRecord& s, double plateWidth,
                       double plateThickness, double M, double N, int plane, double lef,
                       const sectiondata::SectionProps& p, double Ry, double E, std::array<double, 2>& out,
                       int composedKind);

// α and β of the coefficient c (table 21).
double Fun_alpha_c(double mx);
double Fun_beta_c(double lambdaY, double lambdaC, double phiY, double phiC);

// What c is computed from (п. 9.2.5, table 21), for the report: mx, α, β,
// φb and φy; the form: 0 formula (112) at mx <= 5, 1 linear between c5 of
// (112) at mx = 5 and c10 of (113) at mx = 10, 2 formula (113) at
// mx >= 10; `capped`: c_max of formula (114) bounds it; cFormula the value
// of the form before that bound. The bound is in force beyond λ̄y = 3.14 of
// the compressed flange's free length, and wherever β exceeds 1
// (`betaAboveOne`: λ̄y of lef, lambdaBarYOfLef, beyond λ̄c = 3.14).
struct CTerms {
    int form = 0;
    bool capped = false;
    bool betaAboveOne = false;
    double lambdaBarYOfLef = 0;
    double mx = 0, alpha = 0, beta = 0, phiB = 0, phiY = 0, c5 = 0, c10 = 0, cMax = 0, cFormula = 0, c = 0;
    // c_max of formula (114) = 2/(1 + δ + √((1 − δ)² + 16/μ·(e/h)²)) from
    // δ = 4ρ/μ, ρ = (Ix + Iy)/(A·h²), μ = 2 + 0.156·It·λy²/(A·h²): e = |M/N|,
    // h between the flanges' axes, It of the plates, λy of the compressed
    // flange's length and λ̄y of it (the bound holds beyond λ̄y = 3.14).
    double rho = 0, mu = 0, deltaMax = 0, e = 0, h = 0, It = 0, lambdaY = 0, lambdaBarY = 0, A = 0, Ix = 0,
           Iy = 0;
};

// c of out-of-plane stability of a compressed-bent I-section:
// out = {φb, φy, c}. lef is the effective length in the plane of the
// flanges, l1 and l2 the restraint steps of flange 1 and 2 (0 = not given).
// Types other than 1 give {1, 1, 1}. c is not rounded and has no floor: it
// is above 0 for every φb > 0. `terms`, when given, receives its inputs.
void Fun_c(int type, const sectiondata::SectionRecord& s, double M, double N, double lef, double l1,
           double l2, const sectiondata::SectionProps& p, double Ry, double E, std::array<double, 3>& out,
           double phiB, CTerms* terms = nullptr);
// Fun_c of the equivalent I-section of a composed beam.
void Fun_c_composed(int type, const sectiondata::SectionRecord& s, double plateWidth, double plateThickness,
                    double M, double N, double lef, double l1, double l2, const sectiondata::SectionProps& p,
                    double Ry, double E, std::array<double, 3>& out, double phiB, int composedKind);

// A tee with a plate welded to the end of its stem (composed kind 0) or to
// its flange (kind 1) as an I-section: the plate is the second flange.
sectiondata::SectionRecord TeeWithPlateAsISection(const sectiondata::SectionRecord& s, double plateWidth,
                                                  double plateThickness, int composedKind);

// The equivalent I-section of φe and c: the plate keeps its thickness.
sectiondata::SectionRecord EquivalentSectionKeepingPlateThickness(int type,
                                                                  const sectiondata::SectionRecord& s,
                                                                  double plateWidth, double plateThickness,
                                                                  int composedKind);

}  // namespace checks
