#pragma once
// Which sub-document each part of the report inserts, by section kind (0
// rolled, 1 tube, 2 welded, 3 perforated, 4 composed), tube series (10 round,
// other closed profiles) and composed kind. An empty name: nothing to insert.
#include <string>
#include <vector>

namespace report {

inline constexpr const char* kMainTemplate = "Tessavel.dotx";
inline constexpr const char* kModelFile = "Model_zagrugh.docx";

// The section parameters.
std::string SectionParameterFile(int sectionKind, int series);

// A check section of element kind 0..4; `secondPass` the second pass of the
// tension-bent kind (4).
std::string CheckSectionFile(int elementKind, int sectionKind, int series, bool secondPass);

// The weld checks after the compressed-bent or bending section, or after the
// second tension-bent pass (`secondPass`), or after the section of central
// tension or compression of a welded I-beam whose run checked its welds
// itself: the whole list of a welded I-beam in every place.
std::string WeldFile(bool secondPass, int sectionKind, int composedKind);

// Every file the builder may insert (sub-documents of the sections' own
// values excepted), each once.
std::vector<std::string> BuilderFiles();

// The sub-documents the check sections insert for a particular check or
// case.
inline constexpr const char* kCentrCompressCheck05 = "Report_Ibeam_centr_compression%check05.docx";
inline constexpr const char* kFormula105File = "Report_Ibeam_bending%Form105.docx";
inline constexpr const char* kFormula106File = "Report_Ibeam_bending%Form106.docx";
inline constexpr const char* kRectBending04File105 = "Report_rect_bending%check_04_105.docx";
inline constexpr const char* kRectBending04File106 = "Report_rect_bending%check_04_106.docx";
// The local stability of the webs and of the compressed walls or flanges, as
// the check of bent and tension-bent tubes and of tension-bent I-sections
// recorded them: a web by its slenderness, a box's webs by formula (80), a
// web panel between stiffeners, a compressed wall of a tube, a flange
// overhang of an I-section.
inline constexpr const char* kLocalWebSlendernessFile = "Report_local%web_slenderness.docx";
inline constexpr const char* kLocalWebBoxFile = "Report_local%web_box.docx";
inline constexpr const char* kLocalWebPanelFile = "Report_local%web_panel.docx";
inline constexpr const char* kLocalWallFile = "Report_local%wall.docx";
inline constexpr const char* kLocalFlangeFile = "Report_local%flange.docx";
inline constexpr const char* kStepBlockFile105 = "Report_Ibeam_bending%Calc_step_12_105.docx";
inline constexpr const char* kStepBlockFile106 = "Report_Ibeam_bending%Calc_step_12_106.docx";
inline constexpr const char* kPhiBLessFile = "Report_Ibeam_bending%Calc_fi_b_less.docx";
inline constexpr const char* kPhiBMoreFile = "Report_Ibeam_bending%Calc_fi_b_more.docx";
// φb of a section with one axis of symmetry (a composed beam, unequal
// flanges): φ1 and φ2 of its two flanges.
inline constexpr const char* kPhiBMonoFile = "Report_Ibeam_bending%Calc_fi_b_mono.docx";
// The other rules of unequal flanges: restraints in the span, a cantilever.
inline constexpr const char* kPhiBRestrainedFile = "Report_Ibeam_bending%Calc_fi_b_restrained.docx";
inline constexpr const char* kPhiBCantileverFile = "Report_Ibeam_bending%Calc_fi_b_cantilever.docx";
inline constexpr const char* kPhiBEndMomentFile = "Report_Ibeam_bending%Calc_fi_b_end_moment.docx";
// The step from φ1 and φ2 to φb of п. Ж.3, by the flange compressed.
inline constexpr const char* kPhiBLargerPhi1File = "Report_Ibeam_bending%Calc_fi_b_larger_phi1.docx";
inline constexpr const char* kPhiBLargerBlendFile = "Report_Ibeam_bending%Calc_fi_b_larger_blend.docx";
inline constexpr const char* kPhiBSmallerReducedFile = "Report_Ibeam_bending%Calc_fi_b_smaller_reduced.docx";
inline constexpr const char* kPhiBSmallerFile = "Report_Ibeam_bending%Calc_fi_b_smaller.docx";
// A load at the centre of the section: its ψ, or the upper flange's value.
inline constexpr const char* kPhiBCentreFile = "Report_Ibeam_bending%Calc_fi_b_centre.docx";
inline constexpr const char* kPhiBCentreUpperFile = "Report_Ibeam_bending%Calc_fi_b_centre_upper.docx";
inline constexpr const char* kWebSlendernessFile = "Report_Ibeam_bending%Calc_stab_10_1.docx";
inline constexpr const char* kWebPanelFile = "Report_Ibeam_bending%Calc_stab_10_2.docx";
inline constexpr const char* kStiffenerStepFile105 = "Report_Ibeam_bending%Calc_step_11_105.docx";
inline constexpr const char* kStiffenerStepFile106 = "Report_Ibeam_bending%Calc_step_11_106.docx";
inline constexpr const char* kStiffenerNeedFile = "Report_Ibeam_bending%Calc_edge_11.docx";
// The web's equivalent stresses of the bending section: formula (44) at an
// edge, or τ0/(Rs·γc) at the middle, whichever gave the factor.
inline constexpr const char* kWebEquivalentEdgeFile = "Report_Ibeam_bending%Calc_eq_edge.docx";
inline constexpr const char* kWebEquivalentMiddleFile = "Report_Ibeam_bending%Calc_eq_middle.docx";
// Lateral-torsional stability of the bending section: formula (69), or the
// compressed flange by п. 8.4.6 with plastic deformations.
inline constexpr const char* kLateralTorsionalFile = "Report_Ibeam_bending%Calc_lt_elastic.docx";
inline constexpr const char* kLateralTorsionalPlasticFile = "Report_Ibeam_bending%Calc_lt_plastic.docx";
// The web of the bending section with plastic deformations (п. 8.5.8).
inline constexpr const char* kWebPlasticFile = "Report_Ibeam_bending%Calc_stab_10_3.docx";
// The line of check n of a check section with its formula and values, a
// sub-document inserted at CheckLinePlaceholder when the check was made (a
// check not made prints no values: its line says so); empty where the
// section writes check n in place. By element kind (bending, compressed-bent,
// tension-bent), section kind and tube series, as CheckSectionFile.
std::string CheckLineFile(int elementKind, int sectionKind, int series, int n);
// "%LINE_" + B (bending), C (compressed-bent) or T (tension-bent) + n in two
// digits + "%"; empty for another kind.
std::string CheckLinePlaceholder(int elementKind, int n);
// The openings of a perforated web (a, s and the moduli of the tee), which
// only its checks (М.20) to (М.22) read.
inline constexpr const char* kPerforationOpeningsFile = "Report_Ibeam_bending_perfor%Openings.docx";
// The tensioned fibre of a compressed-bent box, formula (107).
inline constexpr const char* kTubeFibreFile = "Report_rect_compress_bending%check04.docx";
// The compressed-bent check of number n: 4, 7, 8, 9 or 10.
std::string CompressBendingCheckFile(int n);
// The tensioned fibre of a tension-bent I-section, formula (107) with δ = 1.
inline constexpr const char* kTensionFibreFile = "Report_Ibeam_tension_bending%check04.docx";

// Every sub-document of the check sections, each once.
std::vector<std::string> CheckExtraFiles();

}  // namespace report
