#include "report/report_files.h"

#include <algorithm>

#include "checks/check_records.h"

namespace report {

namespace {

constexpr int kRoundTubeSeries = 10;

// The stem of a kind's files: I-section, round tube, closed profile.
std::string Family(int sectionKind, int series, const char* ibeam, const char* round, const char* rect) {
    if (sectionKind == 1) return series == kRoundTubeSeries ? round : rect;
    return ibeam;
}

}  // namespace

std::string SectionParameterFile(int sectionKind, int series) {
    switch (sectionKind) {
        case 0:
        case 2:
        case 3:
            return "Select_Ibeam_sect_param.docx";
        case 1:
            return series == kRoundTubeSeries ? "Select_Circ_sect_param.docx" : "Select_Rect_sect_param.docx";
        case 4:
            return "Select_Comp_sect_param.docx";
        default:
            return {};
    }
}

std::string CheckSectionFile(int elementKind, int sectionKind, int series, bool secondPass) {
    if (sectionKind < 0 || sectionKind > 4) return {};
    const bool composed = sectionKind == 4, perforated = sectionKind == 3;
    switch (elementKind) {
        case checks::kCentrallyTensioned:
            if (composed) return {};
            return Family(sectionKind, series, "Report_Ibeam_centr_tension.docx",
                          "Report_circ_centr_tension.docx", "Report_rect_centr_tension.docx");
        case checks::kCentrallyCompressed:
            if (composed) return {};
            return Family(sectionKind, series, "Report_Ibeam_centr_compress.docx",
                          "Report_circ_centr_compress.docx", "Report_rect_centr_compress.docx");
        case checks::kCompressedBent:
            if (composed) return {};
            if (perforated) return "Select_Ibeam_compress_bending.docx";
            return Family(sectionKind, series, "Report_Ibeam_compress_bending.docx",
                          "Report_circ_compress_bending.docx", "Report_rect_compress_bending.docx");
        case checks::kBending:
            if (perforated) return "Report_Ibeam_bending_perfor.docx";
            return Family(sectionKind, series, "Report_Ibeam_bending.docx", "Report_Circ_bending.docx",
                          "Report_Rect_bending.docx");
        case checks::kTensionBent:
            if (secondPass)
                return Family(sectionKind, series, "Select_Ibeam_tension_bending.docx",
                              "Select_Circ_tension_bending.docx", "Select_Rect_tension_bending.docx");
            // A composed beam has no first-pass file: its second pass supplies it.
            if (composed) return {};
            if (perforated) return "Select_Ibeam_tension_bending.docx";
            return Family(sectionKind, series, "Report_Ibeam_tension_bending.docx",
                          "Report_circ_tension_bending.docx", "Report_rect_tension_bending.docx");
        default:
            return {};
    }
}

std::string WeldFile(bool secondPass, int sectionKind, int composedKind) {
    if (sectionKind == 2) return secondPass ? "Report_CheckWeld.docx" : "Report_CheckWeld_Ibeam.docx";
    if (sectionKind != 4) return {};
    if (secondPass) return "Report_CheckWeld.docx";
    if (composedKind == 0 || composedKind == 1) return "Report_CheckWeld_CompTavr.docx";
    if (composedKind == 2) return "Report_CheckWeld_CompDvutavr.docx";
    return {};
}

std::vector<std::string> BuilderFiles() {
    std::vector<std::string> files = {kMainTemplate, kModelFile};
    auto add = [&](const std::string& f) {
        if (!f.empty() && std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    };
    for (int kind = 0; kind <= 4; ++kind)
        for (int series : {8, 9, 10}) {
            add(SectionParameterFile(kind, series));
            for (int g = 0; g < checks::kElementKindCount; ++g)
                for (bool second : {false, true}) add(CheckSectionFile(g, kind, series, second));
            for (int composed : {0, 1, 2})
                for (bool second : {false, true}) add(WeldFile(second, kind, composed));
        }
    return files;
}

std::string CompressBendingCheckFile(int n) {
    return std::string("Report_Ibeam_compress_bending%check") + (n < 10 ? "0" : "") + std::to_string(n) +
           ".docx";
}

std::string BendingLineFile(int n) {
    return std::string("Report_Ibeam_bending%Line_") + (n < 10 ? "0" : "") + std::to_string(n) + ".docx";
}

std::string TensionBentLineFile(int n) {
    return std::string("Report_Ibeam_tension_bending%Line_0") + std::to_string(n) + ".docx";
}

std::vector<std::string> CheckExtraFiles() {
    std::vector<std::string> files = {kCentrCompressCheck05, kFormula105File,       kFormula106File,
                                      kRectBending04File105, kRectBending04File106, kStepBlockFile105,
                                      kStepBlockFile106,     kPhiBLessFile,         kPhiBMoreFile,
                                      kPhiBMonoFile,         kWebSlendernessFile,   kWebPanelFile,
                                      kStiffenerStepFile105, kStiffenerStepFile106, kStiffenerNeedFile};
    for (int n : {4, 7, 8, 9, 10}) files.push_back(CompressBendingCheckFile(n));
    for (int n : {3, 7, 9, 12}) files.push_back(BendingLineFile(n));
    for (int n : {3, 5, 6}) files.push_back(TensionBentLineFile(n));
    files.push_back(kTubeFibreFile);
    // The web's equivalent stresses of the bending section.
    files.push_back(kWebEquivalentEdgeFile);
    files.push_back(kWebEquivalentMiddleFile);
    // Lateral-torsional stability and the plastic web of the bending section.
    files.push_back(kLateralTorsionalFile);
    files.push_back(kLateralTorsionalPlasticFile);
    files.push_back(kWebPlasticFile);
    // The steps of φb.
    for (const char* f : {kPhiBRestrainedFile, kPhiBCantileverFile, kPhiBLargerPhi1File, kPhiBLargerBlendFile,
                          kPhiBSmallerReducedFile, kPhiBSmallerFile, kPhiBCentreFile, kPhiBCentreUpperFile,
                          kPhiBEndMomentFile})
        files.push_back(f);
    return files;
}

}  // namespace report
