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
    // A welded I-beam prints its whole weld list (the legs with the strength)
    // wherever its welds are shown.
    if (sectionKind == 2) return "Report_CheckWeld_Ibeam.docx";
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

namespace {

std::string LineFile(const char* stem, int n) {
    return std::string(stem) + "%Line_" + (n < 10 ? "0" : "") + std::to_string(n) + ".docx";
}

}  // namespace

std::string CheckLineFile(int elementKind, int sectionKind, int series, int n) {
    constexpr const char* kBent = "Report_Ibeam_bending";
    constexpr const char* kPerforated = "Report_Ibeam_bending_perfor";
    constexpr const char* kCompressed = "Report_Ibeam_compress_bending";
    constexpr const char* kCompressedPerforated = "Select_Ibeam_compress_bending";
    constexpr const char* kTensioned = "Report_Ibeam_tension_bending";
    constexpr const char* kTensionedSecond = "Select_Ibeam_tension_bending";
    const bool perforated = sectionKind == 3, composed = sectionKind == 4;
    if (sectionKind < 0 || sectionKind > 4) return {};
    if (sectionKind == 1) {
        // The lines of a tube's bent kinds that print values of their own
        // (a check not made prints none): one file for a line that reads
        // alike in every kind. The limiting slenderness of both planes is
        // made with every row of its kind and keeps its line in the section.
        const bool round = series == kRoundTubeSeries;
        const bool bent = elementKind == checks::kBending || elementKind == checks::kCompressedBent ||
                          elementKind == checks::kTensionBent;
        if (!bent) return {};
        // The shear by the resultant Q of a round tube (check 2).
        if (round && n == 2) return LineFile("Report_Circ_bending", 2);
        if (elementKind == checks::kCompressedBent) {
            // The stability by (121) and (120): checks 6 and 7 of a closed
            // profile, 3 and 4 of a round tube.
            if (n == (round ? 3 : 6)) return LineFile("Report_rect_compress_bending", 6);
            if (n == (round ? 4 : 7)) return LineFile("Report_rect_compress_bending", 7);
            // The shear Qz with Rs (2) and the walls of both planes by п.
            // 9.4.7 (8, 9) of a closed profile.
            if (!round && (n == 2 || n == 8 || n == 9)) return LineFile("Report_rect_compress_bending", n);
        }
        // A closed profile's shear Qz of the bending and tension-bent kinds
        // (2), the shear Qx (3) and the walls by formula (44) (4).
        if (!round && n >= 2 && n <= 4) return LineFile("Report_Rect_bending", n);
        return {};
    }
    switch (elementKind) {
        case checks::kBending:
            switch (n) {
                case 2:
                case 3:
                case 4:
                case 5:
                case 7:
                case 9:
                case 11:
                    return LineFile(kBent, n);
                case 12:
                    // The perforated web's (М.20); the flange of the others.
                    return perforated ? LineFile(kPerforated, 12) : LineFile(kBent, 12);
                case 13:
                case 14:
                    return perforated ? LineFile(kPerforated, n) : std::string();
                case 15:
                    return perforated ? LineFile(kBent, 12) : std::string();
                default:
                    return {};
            }
        case checks::kCompressedBent:
            if (composed) return {};
            switch (n) {
                case 2:
                case 3:
                    return LineFile(perforated ? kCompressedPerforated : kCompressed, n);
                case 5:
                case 6:
                case 11:
                case 12:
                case 13:
                    return LineFile(kCompressed, n);
                default:
                    return {};
            }
        case checks::kTensionBent:
            switch (n) {
                case 2:
                case 3:
                    // The section of a composed or perforated beam (with the
                    // net Ix of its own) is the second pass's file.
                    return LineFile(composed || perforated ? kTensionedSecond : kTensioned, n);
                case 7:
                case 8:
                    // The limiting slenderness of both planes (lines 5 and 6
                    // are the local stability of the web and the flanges,
                    // %LOCAL_WEB% and %LOCAL_WALL%).
                    return LineFile(kTensioned, n);
                default:
                    return {};
            }
        default:
            return {};
    }
}

std::string CheckLinePlaceholder(int elementKind, int n) {
    const char* letter = elementKind == checks::kBending          ? "B"
                         : elementKind == checks::kCompressedBent ? "C"
                         : elementKind == checks::kTensionBent    ? "T"
                                                                  : nullptr;
    if (letter == nullptr) return {};
    return std::string("%LINE_") + letter + (n < 10 ? "0" : "") + std::to_string(n) + "%";
}

std::vector<std::string> CheckExtraFiles() {
    std::vector<std::string> files = {kCentrCompressCheck05, kFormula105File,       kFormula106File,
                                      kRectBending04File105, kRectBending04File106, kStepBlockFile105,
                                      kStepBlockFile106,     kPhiBLessFile,         kPhiBMoreFile,
                                      kPhiBMonoFile,         kWebSlendernessFile,   kWebPanelFile,
                                      kStiffenerStepFile105, kStiffenerStepFile106, kStiffenerNeedFile};
    for (int n : {4, 7, 8, 9, 10}) files.push_back(CompressBendingCheckFile(n));
    // The lines of the checks with their values, each file once.
    auto add = [&](const std::string& f) {
        if (!f.empty() && std::find(files.begin(), files.end(), f) == files.end()) files.push_back(f);
    };
    for (int g : {checks::kBending, checks::kCompressedBent, checks::kTensionBent})
        for (int kind = 0; kind <= 4; ++kind)
            for (int series : {9, 10})
                for (int n = 1; n <= checks::kMaxChecksPerKind; ++n) add(CheckLineFile(g, kind, series, n));
    files.push_back(kPerforationOpeningsFile);
    for (const char* f :
         {kLocalWebSlendernessFile, kLocalWebBoxFile, kLocalWebPanelFile, kLocalWallFile, kLocalFlangeFile})
        files.push_back(f);
    files.push_back(kTubeFibreFile);
    files.push_back(kTensionFibreFile);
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
