#include "report/out_report.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "checks/executors/bending_state.h"
#include "platform/core/message_box.h"
#include "platform/docx/package.h"
#include "report/placeholders.h"
#include "report/report_files.h"
#include "report/report_fillers.h"
#include "report/report_format.h"
#include "report/report_values.h"
#include "sectiondata/steels.h"

namespace report {

namespace {

constexpr const char* kBlank = " ";

std::string Whole(long long n) {
    return std::to_string(n);
}

// Step 8: the load cases of the model with their pictures and factors, and
// the table of combinations.
void WriteModel(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures) {
    const int source = s.Data().RsuSource;
    if (source == project::kRsuTyped) {
        doc.ReplaceText(kBlank, "%BALKA_OR_RACK");
        return;
    }
    if (source != project::kRsuBeamModel && source != project::kRsuRackModel) return;
    doc.InsertFileAt(kModelFile, "%BALKA_OR_RACK");
    const ReportModel model = s.model.value_or(ReportModel{});
    const int cases = static_cast<int>(model.cases.size());
    for (int i = 0; i < cases; ++i) {
        const ReportLoadCase& c = model.cases[static_cast<std::size_t>(i)];
        doc.PastePictureAt(pictures.LoadCase(i), "%ZAGRUGH");
        doc.ReplaceText("Коэффициент надежности по нагрузке " + General(c.gamma_f), "%KOEFF_F");
        doc.ReplaceText("Понижающий коэффициент " + General(c.psi), "%KOEFF_LOW");
        doc.ReplaceText(i + 1 < cases ? "%ZAGRUGH\n%KOEFF_F\n%KOEFF_LOW\n%NEXT_ZAGRUGH" : kBlank,
                        "%NEXT_ZAGRUGH");
    }
    if (model.combinations.empty()) {
        doc.ReplaceText("Комбинации не заданы. ", "%TABL_COMBIN");
        return;
    }
    static constexpr const char* kKindSuffix[] = {" C", " L", " S"};
    std::vector<std::string> lines{"*-"};
    std::string heading = "№ комб.";
    for (int j = 0; j < cases; ++j) {
        const int kind = model.cases[static_cast<std::size_t>(j)].kind;
        heading.append("|").append(Whole(j + 1)).append(kind >= 0 && kind <= 2 ? kKindSuffix[kind] : "");
    }
    lines.push_back(heading);
    for (std::size_t c = 0; c < model.combinations.size(); ++c) {
        std::string row = Whole(static_cast<long long>(c) + 1);
        for (int j = 0; j < cases; ++j) {
            const auto& factors = model.combinations[c];
            const std::size_t ji = static_cast<std::size_t>(j);
            row.append("|").append(General(ji < factors.size() ? factors[ji] : 0.0));
        }
        lines.push_back(row);
    }
    lines.push_back("*-");
    doc.InsertTablesAt(lines, "%TABL_COMBIN");
}

// Step 11: one section per result page shown, numbered from table 3 on.
void WriteCheckSections(ReportDocument& doc, const ReportSnapshot& s) {
    const project::SelectProfData& d = s.Data();
    const int kind = d.SectionKind, series = d.Series;
    int table = 2;
    bool weldsShown = false;  // the run's one weld result, shown once
    // The bending section shows the welds where its own run computed them: a
    // run whose bending rows are tension-bent rows, checked for their
    // lateral-torsional stability alone, did not.
    const bool bendingShowsWelds =
        s.pagesShown[checks::kBending] &&
        s.utilisation.factor[checks::kBending][static_cast<std::size_t>(checks::bending::kWelds)] >= 0;
    // The welds of a welded I-beam whose rows are centrally tensioned or
    // compressed alone (the run checked them itself) follow the last of
    // those two sections: no later section shows them.
    const bool laterSectionShowsWelds =
        s.pagesShown[checks::kCompressedBent] || s.pagesShown[checks::kTensionBent] || bendingShowsWelds;

    struct Section {
        int elementKind;
        const char* file;
        const char* number;
        void (*filler)(ReportDocument&, const ReportSnapshot&);
    };
    // The weld file `weld` at `slot` with the welds of `values` when `show`
    // (and the kind has a weld file), else the slot blanked.
    auto placeWelds = [&](const std::string& weld, bool show, std::string_view slot,
                          const ReportSnapshot& values) {
        if (weld.empty() || !show) {
            doc.ReplaceText(kBlank, slot);
            return;
        }
        doc.InsertFileAt(weld, slot);
        Report_Welds(doc, values);
        weldsShown = true;
    };
    auto write = [&](const Section& section, bool secondPass) {
        // Each kind's section prints what its own executor computed.
        const ReportSnapshot ks = s.OfKind(section.elementKind);
        if (!s.pagesShown[static_cast<std::size_t>(section.elementKind)]) {
            doc.ReplaceText(kBlank, section.file);
            return;
        }
        // The tension-bent section is written once: where its first pass
        // inserted the section, the second pass adds only what follows it
        // (the welds of a welded I-beam) at the slot that section ends with.
        // The tension-bent kind has no weld position of its own: the welds
        // the run checked (itself, when no kind of its rows did) are shown
        // here unless an earlier section showed them, never a table of zeros.
        if (secondPass && !CheckSectionFile(section.elementKind, kind, series, false).empty()) {
            placeWelds(WeldFile(true, kind, d.ComposedKind), WeldsComputed(s) && !weldsShown, section.file,
                       s);
            return;
        }
        const std::string file = CheckSectionFile(section.elementKind, kind, series, secondPass);
        if (!file.empty())
            doc.InsertFileAt(file, section.file);
        else if (section.elementKind != checks::kTensionBent)
            doc.ReplaceText(kBlank, section.file);  // a section with no file of its kind shows nothing
        // (the first tension-bent pass of a composed beam keeps its slot for the second pass)
        // The sections of central tension and compression of an I-section end
        // in a weld slot.
        if ((section.elementKind == checks::kCentrallyTensioned ||
             section.elementKind == checks::kCentrallyCompressed) &&
            kind != project::kSectionTube && !file.empty()) {
            const bool last = section.elementKind == checks::kCentrallyCompressed ||
                              !s.pagesShown[checks::kCentrallyCompressed];
            placeWelds(WeldFile(false, kind, d.ComposedKind),
                       WeldsComputed(s) && !weldsShown && !laterSectionShowsWelds && last, "%FILE_CHECK_WELD",
                       s);
        }
        // The welds of a compressed-bent welded I-section follow its section
        // (check 14 names them), unless the bending section follows and
        // shows them: the run keeps one weld result.
        if (section.elementKind == checks::kCompressedBent &&
            (kind == project::kSectionRolledI || kind == project::kSectionWeldedI)) {
            placeWelds(WeldFile(false, kind, d.ComposedKind), WeldsComputed(s) && !bendingShowsWelds,
                       "%FILE_CHECK_WELD", ks);
        }
        if (section.elementKind == checks::kBending ||
            (section.elementKind == checks::kTensionBent && secondPass)) {
            // The bending section of a run whose bending rows are tension-bent
            // rows alone (checked for their lateral-torsional stability) has no
            // welds computed either. The tension-bent kind computes no welds:
            // its second pass shows those of the run (checked by another kind,
            // or by the run itself), with their values, not the kind's empty
            // weld record.
            const bool computed =
                secondPass ? WeldsComputed(s) && !weldsShown : bendingShowsWelds && WeldsComputed(ks);
            placeWelds(WeldFile(secondPass, kind, d.ComposedKind), computed, "%FILE_CHECK_WELD",
                       secondPass ? s : ks);
        }
        section.filler(doc, ks);
        doc.ReplaceText(Whole(++table), section.number);
    };
    write({checks::kCentrallyTensioned, "%FILE_CENTR_TENS", "%NUM_TABL_CT", Report_CentrTension}, false);
    write({checks::kCentrallyCompressed, "%FILE_CENTR_COMP", "%NUM_TABL_CC", Report_CentrCompress}, false);
    write({checks::kCompressedBent, "%FILE_COMP_BEND", "%NUM_TABL_CB", Report_CompressBending}, false);
    write({checks::kTensionBent, "%FILE_TENSION_BEND", "%NUM_TABL_TB", Report_TensionBending}, false);
    write({checks::kBending, "%FILE_BEND", "%NUM_TABL_B", Report_Bending}, false);
    write({checks::kTensionBent, "%FILE_TENSION_BEND", "%NUM_TABL_TB", Report_TensionBending}, true);
}

// Step 12: the settings of the design, those of the run from its input.
void WriteSettings(ReportDocument& doc, const ReportSnapshot& s) {
    const project::SelectProfData& d = s.Data();
    const checks::CheckInput& in = s.RunInput();
    doc.ReplaceText(Whole(d.ElementCount), "%NUM_PART");
    doc.ReplaceText(Whole(in.element_class), "%CLASS");
    doc.ReplaceText(sectiondata::SteelName(s.record.SteelGrade()), "%MATERIAL");
    doc.ReplaceText(General(in.gamma_m), "%GAMMA_M");
    doc.ReplaceText(Fixed(in.gamma_c, 2), "%GAMMA_C");
    doc.ReplaceText(Fixed(in.gamma_n, 2), "%GAMMA_N");

    std::string type;
    switch (d.SectionKind) {
        case project::kSectionRolledI:
            type = "Прокатный двутавр";
            break;
        case project::kSectionTube:
            type = d.Series == 8    ? "Квадратная труба"
                   : d.Series == 9  ? "Прямоугольная труба"
                   : d.Series == 10 ? "Круглая труба"
                                    : "";
            break;
        case project::kSectionWeldedI:
            type = "Сварной двутавр";
            break;
        case project::kSectionPerforated:
            type = "Сквозной двутавр";
            break;
        case project::kSectionComposed:
            type = d.ComposedKind == 0 || d.ComposedKind == 1 ? "Тавр"
                   : d.ComposedKind == 2                      ? "Прокатный двутавр"
                                                              : "";
            break;
        default:
            break;
    }
    if (!type.empty()) doc.ReplaceText(type, "%TYPE_SECT");

    const bool limits = d.SizeLimitsOn == 1;
    doc.ReplaceText(limits && d.LimitHeight != 0 ? General(d.LimitHeight) : "нет", "%MAX_HEIGHT");
    doc.ReplaceText(d.SectionKind == project::kSectionTube ? "сечения" : "полки", "%POLKI");
    doc.ReplaceText(limits && d.LimitWidth != 0 ? General(d.LimitWidth) : "нет", "%MAX_WIDTH");
    doc.ReplaceText(General(in.lambda_u_a), "%LAM1");
    doc.ReplaceText(General(in.lambda_u_b), "%LAM2");
    doc.ReplaceText(General(in.lambda_u_tension), "%LAM_TENS");
    doc.ReplaceText(kBlank, "%FILE_CHECK_WELD");
}

int Elements(const project::SelectProfData& d) {
    return std::clamp(d.ElementCount, 0, project::kMaxElements);
}
int Rows(const project::SelectProfData& d, int e) {
    return std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows);
}

// The design rows the run's record holds for the project's rows: one per
// row, two for a row with qz; -1 beyond what a record holds.
int DesignRowsOf(const project::SelectProfData& d) {
    int n = 0;
    for (int e = 0; e < Elements(d); ++e)
        for (int r = 0; r < Rows(d, e); ++r)
            n += d.qz[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] != 0 ? 2 : 1;
    return n > checks::kMaxDesignRows ? -1 : n;
}

// Step 13: lengths of the elements, mm, a row per element as the table of
// design forces has: its columns stay five at any number of elements, so
// the table keeps to the width of the page and no length is broken.
void WriteElementTable(ReportDocument& doc, const ReportSnapshot& s) {
    const project::SelectProfData& d = s.Data();
    const int count = Elements(d);
    // The restraint step of the compressed flange is the lef of φb of the
    // I-sections and of the composed beams.
    const bool iSection =
        d.SectionKind == project::kSectionRolledI || d.SectionKind == project::kSectionWeldedI ||
        d.SectionKind == project::kSectionPerforated || d.SectionKind == project::kSectionComposed;
    std::vector<std::string> lines{"*-"};
    std::string heading = "Элемент|Длина, мм";
    heading += iSection ? "|Расчетная длина в пл. стенки (XZ), мм|Расчетная длина в пл. поясов (XY), мм"
                          "|Шаг раскреплений сжатого пояса, мм"
                        : "|Расчетная длина в пл. XZ, мм|Расчетная длина в пл. XY, мм";
    lines.push_back(heading);
    for (int e = 0; e < count; ++e) {
        const std::size_t i = static_cast<std::size_t>(e);
        std::string row = Whole(e + 1);
        for (double length : {d.L[i], d.lef_XZ[i], d.lef_XY[i]}) row.append("|").append(Fixed(length, 0));
        if (iSection) row.append("|").append(Fixed(d.l_c[i] > 0 ? d.l_c[i] : d.lef_XY[i], 0));
        lines.push_back(row);
    }
    lines.push_back("*-");
    doc.InsertTablesAt(lines, "%TABL_PARAM");
}

// Step 14: the design forces of every element times the run's γn, as the
// checks took them: a row without qz is the run's own design row (γn and a
// load model's self-weight part rescaled to the mass of the checked section,
// m/m0 of the run, as the checks applied them), with a sentence that says
// so; a row with qz, which the checks split into a moment row and a shear
// row, as stored times γn; and a sentence on the beam model's deflection
// rescaled.
// m and m0 of the ratio m/m0: the mass per metre of the section under
// check, A·ρ (ρ = 7850 kg/m³, A the steel of a metre of the member: the
// section's own, a perforated web's parent's, since the cut web is welded
// again with none of it removed), and the mass the model's section was
// given.
std::string MassesOfTheRatio(const project::SelectProfData& d, double ratio) {
    constexpr double kSteelDensity = 7850e-6;  // kg/m per mm² of section
    const double m0 = d.ModelUnitMass, m = ratio * m0;
    if (!(m0 > 0)) return "";
    return " (m = A·ρ = " + Fixed(m, 2) +
           " кг/м — масса 1 м проверяемого сечения, A = " + Fixed(m / kSteelDensity, 0) +
           " мм², ρ = 7850 кг/м³; m0 = " + General(m0) + " кг/м — масса 1 м сечения расчетной модели)";
}

void WriteDesignForceTable(ReportDocument& doc, const ReportSnapshot& s) {
    const project::SelectProfData& d = s.Data();
    const double gammaN = s.RunInput().gamma_n;
    const double ratio = s.record.model_mass_ratio;
    const bool model = d.RsuSource == project::kRsuBeamModel || d.RsuSource == project::kRsuRackModel;
    const bool fromRecord = DesignRowsOf(d) == s.record.row_count;
    const bool rescaled = model && fromRecord && std::isfinite(ratio) && ratio != 1;
    std::vector<std::string> lines{"*-", "|N кН|My кН*м|Qz кН|Mz кН*м|Qy кН|qz кН/м"};
    int n = 0;  // the design row of the record
    for (int e = 0; e < Elements(d); ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        lines.push_back("№ РСУ| Элемент " + Whole(e + 1));
        for (int r = 0; r < Rows(d, e); ++r) {
            const std::size_t ri = static_cast<std::size_t>(r);
            const auto& stored = d.Rsu[ei][ri];
            std::array<double, 5> f = {stored[project::kRsuN] * gammaN, stored[project::kRsuMy] * gammaN,
                                       stored[project::kRsuQz] * gammaN, stored[project::kRsuMz] * gammaN,
                                       stored[project::kRsuQy] * gammaN};
            const bool withQz = d.qz[ei][ri] != 0;
            if (fromRecord && !withQz) {
                const checks::DesignRow& row = s.record.rows[static_cast<std::size_t>(n)];
                f = {row.N, row.My, row.Qz, row.Mz, row.Qy};
            }
            n += withQz ? 2 : 1;
            std::string line = Whole(r + 1);
            for (double v : f) line.append("|").append(Fixed(v, 1));
            line.append("|").append(Fixed(d.qz[ei][ri] * gammaN, 1));
            lines.push_back(line);
        }
    }
    lines.push_back("*-");
    if (rescaled)
        lines.push_back(std::string("Усилия расчетной модели от собственного веса ") +
                        (d.RsuSource == project::kRsuRackModel ? "стойки" : "балки") +
                        " пересчитаны на массу проверяемого сечения: умножены на отношение его массы к массе "
                        "сечения модели m/m0 = " +
                        Fixed(ratio, 3) + MassesOfTheRatio(d, ratio) + ".");
    // The rows that the own weight of the section checked takes from another
    // combination or point of the model.
    std::string moved;
    const checks::CheckInput& run = s.RunInput();
    for (int r = 0; model && fromRecord && r < Rows(d, 0) && r < run.kModelRowsMoved; ++r) {
        const std::size_t ri = static_cast<std::size_t>(r);
        if (run.model_row_combination[ri] <= 0) continue;
        moved += std::string(moved.empty() ? "" : ", ") + "№ " + Whole(r + 1) + " — сочетание " +
                 Whole(run.model_row_combination[ri]) + ", x = " + Fixed(run.model_row_x[ri], 2) + " м";
    }
    if (!moved.empty())
        lines.push_back(
            "Строки РСУ, наибольшие усилия которых с собственным весом проверяемого сечения дает другое "
            "сочетание расчетной модели или другая точка балки, взяты по ним: " +
            moved + ".");
    // The model's deflection as the deflection check took it: that of the
    // combination that governs for the section checked, its self-weight
    // part grown with m/m0, the whole with I0/Ix.
    // f0 and fg signed by the sense of f: a combination that lifts the
    // model's section may bend a heavier one down.
    const double Ix = s.record.governing.GrossProps().Ix;
    const double f0 = run.model_deflection_f0, fg = run.model_deflection_fg;
    const auto term = [](double v) {
        std::string t = Fixed(v, 3);
        return v < 0 ? std::string("(").append(t).append(")") : t;
    };
    const std::string of = run.model_deflection_combination >= 0
                               ? " (сочетание " + Whole(run.model_deflection_combination + 1) + ")"
                               : "";
    if (d.RsuSource == project::kRsuBeamModel && d.CorrectedDeflection != 0 &&
        std::isfinite(d.CorrectedDeflection) && std::isfinite(f0) && std::isfinite(fg) && d.ModelI0 > 0 &&
        Ix > 0 && std::isfinite(ratio))
        lines.push_back("Прогиб расчетной модели" + of + " f0 = " + Fixed(f0, 3) +
                        " мм, в том числе от собственного веса fg = " + Fixed(fg, 3) +
                        " мм, пересчитан на массу и жесткость проверяемого сечения: f = ((m/m0 − 1)·fg + "
                        "f0)·I0/Ix = ((" +
                        Fixed(ratio, 3) + " − 1)·" + term(fg) + " + " + term(f0) + ")·" +
                        Fixed(d.ModelI0 / 1e4, 1) + "/" + Fixed(Ix / 1e4, 1) + " = " +
                        Fixed(std::fabs(d.CorrectedDeflection), 2) +
                        " мм (I0 — момент инерции сечения модели, Ix — проверяемого сечения, см⁴).");
    doc.InsertTablesAt(lines, "%TABL_RSU");
}

// Step 15: a picture per design-force row with its caption; the forces as
// stored.
void WriteDesignForcePictures(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures) {
    const project::SelectProfData& d = s.Data();
    for (int e = 0; e < Elements(d); ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        for (int r = 0; r < Rows(d, e); ++r) {
            const std::size_t ri = static_cast<std::size_t>(r);
            const auto& f = d.Rsu[ei][ri];
            const std::array<double, 6> forces = {f[project::kRsuN],  f[project::kRsuMy], f[project::kRsuQz],
                                                  f[project::kRsuMz], f[project::kRsuQy], d.qz[ei][ri]};
            doc.PastePictureAt(pictures.DesignForceRow(e, r, forces, d.L[ei]), "%PICTURE_RSU");
            doc.ReplaceText(
                "Элемент " + Whole(e + 1) + "; РСУ №" + Whole(r + 1) + "\n%PICTURE_RSU\n%NEXT_RSU",
                "%NEXT_RSU");
        }
    }
    doc.ReplaceText(kBlank, "%PICTURE_RSU");
    doc.ReplaceText(kBlank, "%NEXT_RSU");
}

}  // namespace

int WriteReportSteps(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures) {
    const project::SelectProfData& d = s.Data();
    if (const int failed = doc.NewDocument(kMainTemplate); failed != 0) return failed;
    doc.ReplaceText(s.versionText, "%VERS");
    doc.PastePictureAt(pictures.Member(), "%PICTURE_0");
    WriteModel(doc, s, pictures);

    // Step 10: the section parameters.
    const std::string parameters = SectionParameterFile(d.SectionKind, d.Series);
    if (!parameters.empty()) doc.InsertFileAt(parameters, "%FILE_SECT_PARAM");
    Report_SectParam(doc, s);

    WriteCheckSections(doc, s);
    WriteSettings(doc, s);
    WriteElementTable(doc, s);
    WriteDesignForceTable(doc, s);
    WriteDesignForcePictures(doc, s, pictures);
    return 0;
}

int WriteReport(ReportDocument& doc, const ReportSnapshot& s, ReportPictures& pictures) {
    if (const int failed = WriteReportSteps(doc, s, pictures); failed != 0) return failed;
    // No placeholder reaches the user: a slot that no step filled (a text
    // that does not apply, a file that could not be read) becomes a blank.
    for (std::string_view name : PlaceholderNames()) doc.ReplaceText(kBlank, name);
    return 0;
}

int OutReport(const ReportSnapshot& s, ReportPictures& pictures, const std::string& templateFolder,
              const std::string& outputPath) {
    constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
    std::string fault;
    try {
        DocxReportDocument doc(templateFolder);
        const int result = WriteReport(doc, s, pictures);
        if (result != 0) return result;
        doc.Document().SaveAs(outputPath);
        return 0;
    } catch (const std::exception& e) {
        fault = e.what();
    } catch (...) {
        fault = "программная ошибка";
    }
    platform::MessageBox("Отчет " + outputPath + " не создан: " + fault, "Ошибка при создании документа",
                         kErrorBox);
    return kOutReportFailed;
}

}  // namespace report
