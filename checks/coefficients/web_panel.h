#pragma once
// Local stability of a web panel between two transverse stiffeners,
// СП 16.13330.2017 п. 8.5.2 to 8.5.5: the critical stresses σcr (formula
// (75), table 12), τcr (formula (76)) and σloc,cr (formula (80), tables 13
// and 14), and the utilisation of a panel under normal, shear and local
// stresses (formula (79)). Units: N, N*mm, mm, MPa.
#include "sectiondata/section_props.h"
#include "sectiondata/section_record.h"

namespace checks {

// What Fun_web_panel found, for the report.
struct WebPanelResult {
    double Ratio = 0;  // the utilisation
    double M1 = 0;     // moments at the two ends of the panel
    double M2 = 0;
    double Q = 0;      // shear force
    double N = 0;      // axial force
    double Sigma = 0;  // compressive stress at the more compressed web edge (0 when none is compressed)
    double SigmaCr = 0;
    double Tau = 0;  // mean shear stress
    double TauCr = 0;
    double SigmaLoc = 0;  // the local stress passed in
    double SigmaLocCr = 0;
    // What the critical stresses are computed from: the panel's web (h_ef,
    // tw, a) and compressed flange (bf, tf), λ̄w = h_ef/tw·√(Ry/E), c_cr of
    // table 12 by δ = 0.8·(bf/h_ef)·(tf/tw)³; of τcr the smaller side d, λ̄d
    // and μ, the larger side over the smaller; of σloc,cr c1 (table 13 by
    // ρ = 1.04·l_ef/h_ef and a/h_ef) and c2 (table 14 by δ); Ry, Rs, E.
    double HEf = 0, Tw = 0, A = 0, Bf = 0, Tf = 0, LambdaW = 0, Delta = 0, CCr = 0;
    double D = 0, LambdaD = 0, Mu = 0, Rho = 0, C1 = 0, C2 = 0, Ry = 0, Rs = 0, E = 0;
};

// The terms of the critical stresses, each filled by the function that
// takes it (when given): λ̄w, δ and c_cr of σcr; d, λ̄d and μ of τcr; ρ, c1
// and c2 of σloc,cr.
struct WebBucklingTerms {
    double LambdaW = 0, Delta = 0, CCr = 0;
    double D = 0, LambdaD = 0, Mu = 0;
    double Rho = 0, C1 = 0, C2 = 0;
};

// c_cr of table 12 by δ = 0.8 (bf/h_ef)(tf/tw)³; δ goes to *deltaOut (when
// given) only when it lies between 0.8 and 30.
double Fun_c_cr(double hEf, double bf, double tf, double tw, float* deltaOut = nullptr);
double Fun_sigma_cr(double Ry, double E, double hEf, double bf, double tf, double tw,
                    WebBucklingTerms* terms = nullptr);
// τcr of the panel hw x a (d the smaller side).
double Fun_tau_cr(double Ry, double Rs, double E, double hw, double tw, double a,
                  WebBucklingTerms* terms = nullptr);
// σloc,cr; the callers pass β = 0.8.
double Fun_sigma_loc_cr(double Ry, double E, double hEf, double lEf, double beta, double bf, double tf,
                        double tw, double a, WebBucklingTerms* terms = nullptr);

// Utilisation of a panel of length a; sEnd gives the web height at the
// second end. loadFlange 0: the local load acts on flange 1, 1: on flange 2.
// A panel whose web has no compressed edge is still checked for shear
// buckling with the local stress. NaN when the section has no properties.
// `props`, when given, are the properties of the member's section (a
// composed beam's, with its plate): the panel is then prismatic and s holds
// its web and its two flanges; otherwise they are those of the I-section s.
double Fun_web_panel(const sectiondata::SectionRecord& s, const sectiondata::SectionRecord& sEnd,
                     double sigmaLoc, double lEf, double M1, double M2, double Q, double N, double Ry,
                     double Rs, double E, double a, int loadFlange, double gammaC, WebPanelResult& out,
                     const sectiondata::SectionProps* props = nullptr);

// A panel whose web height changes linearly from the hw of s to the hw of
// sEnd: the trapezoidal mean of five equally spaced sections.
double Fun_web_panel_tapered(const sectiondata::SectionRecord& s, const sectiondata::SectionRecord& sEnd,
                             double sigmaLoc, double lEf, double M1, double M2, double Q, double Ry,
                             double Rs, double E, double a, int loadFlange, double gammaC);

}  // namespace checks
