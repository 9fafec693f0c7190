#include "report/report_fillers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "checks/executors/perforation.h"
#include "checks/report_slots.h"
#include "report/placeholders.h"
#include "report/report_files.h"
#include "report/report_format.h"
#include "report/report_values.h"

namespace report {

namespace {

// The factors of the checks of `kind` the run performed, in the order of
// the section's lines (line n prints the factor at n - 1); none for no kind.
std::vector<double> PerformedFactors(const ReportSnapshot& s, int kind) {
    std::vector<double> factors;
    if (kind < 0 || kind >= checks::kElementKindCount) return factors;
    const std::size_t g = static_cast<std::size_t>(kind);
    const int listed = std::clamp(s.Data().CheckCount[g], 0, checks::kMaxChecksPerKind);
    for (int k = 0; k < listed; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        if (s.utilisation.perform_flags[g][ki] == 1) factors.push_back(s.utilisation.factor[g][ki]);
    }
    return factors;
}

}  // namespace

void WriteCoefficients(ReportDocument& doc, const ReportSnapshot& s, int kind,
                       const CoefficientHook& beforeEach, const CoefficientHook& afterEach) {
    int n = 0;
    for (const double factor : PerformedFactors(s, kind)) {
        ++n;
        if (beforeEach) beforeEach(n, factor);
        doc.ReplaceText(CoefficientText(factor), CoefficientPlaceholder(n));
        if (afterEach) afterEach(n, factor);
    }
}

namespace {

bool Computed(double factor) {
    return factor >= 0;
}

// A check the run did not make prints no values of its own: its line says so.
constexpr const char* kNotMade = "Проверка не выполнялась.";

// The line of a check at `placeholder`: the sub-document with its values
// when the check was made, else that it was not.
void WriteCheckLine(ReportDocument& doc, double factor, const std::string& placeholder,
                    const std::string& file) {
    if (Computed(factor))
        doc.InsertFileAt(file, placeholder);
    else
        doc.ReplaceText(kNotMade, placeholder);
}

// The line of check n of the section of `kind` with its formula and values
// where the section keeps them in a sub-document of their own; a check not
// made says so and prints none of them. A tube's stability by (120) or
// (121) with δ ≤ 0 prints why the formula does not apply in their place.
void WriteCheckLineOf(ReportDocument& doc, const ReportSnapshot& s, int kind, int n, double factor) {
    const std::string file = CheckLineFile(kind, s.Data().SectionKind, s.Data().Series, n);
    if (file.empty()) return;
    const std::string slot = CheckLinePlaceholder(kind, n);
    if (Computed(factor) && IsTube(s)) {
        if (const std::optional<std::string> sentence = TubeStabilityNotApplicable(s, n)) {
            doc.ReplaceText(*sentence, slot);
            return;
        }
    }
    WriteCheckLine(doc, factor, slot, file);
}

// The factor of the check printed as line `line` of the section of `kind`
// (the lines count the performed checks), -1 where there is none.
double FactorOfLine(const ReportSnapshot& s, int kind, int line) {
    const std::vector<double> factors = PerformedFactors(s, kind);
    return line >= 1 && line <= static_cast<int>(factors.size()) ? factors[static_cast<std::size_t>(line - 1)]
                                                                 : -1;
}

// The welds' line, the last of the I-sections' bending and compressed-bent
// lists: a check not made says so (a rolled section has no welds).
void WriteWeldsNote(ReportDocument& doc, const ReportSnapshot& s, int kind) {
    const std::vector<double> factors = PerformedFactors(s, kind);
    if (factors.empty() || Computed(factors.back())) {
        doc.ReplaceText("", "%WELDS_NOTE%");
        return;
    }
    const int section = s.Data().SectionKind;
    const bool rolled = section == project::kSectionRolledI || section == project::kSectionPerforated;
    doc.ReplaceText(rolled ? "проверка не выполнялась (в прокатном сечении нет поясных швов); "
                           : "проверка не выполнялась; ",
                    "%WELDS_NOTE%");
}

// The local stability lines of a section (bent and tension-bent tubes,
// tension-bent I-sections): the webs at %LOCAL_WEB% by what the check
// recorded (their slenderness, formula (80) of a box, the panel between
// stiffeners) and the compressed wall or flange at %LOCAL_WALL%, each with
// the values of the row of its factor, or that it was not made.
void WriteLocalStability(ReportDocument& doc, const ReportSnapshot& s, double webFactor, double wallFactor) {
    const auto& l = s.record.local_stability;
    if (Computed(webFactor) && l.web_form > 0)
        doc.InsertFileAt(l.web_form == 2   ? kLocalWebBoxFile
                         : l.web_form == 3 ? kLocalWebPanelFile
                                           : kLocalWebSlendernessFile,
                         "%LOCAL_WEB%");
    else
        doc.ReplaceText(kNotMade, "%LOCAL_WEB%");
    if (Computed(wallFactor) && l.wall_made != 0)
        doc.InsertFileAt(IsTube(s) ? kLocalWallFile : kLocalFlangeFile, "%LOCAL_WALL%");
    else
        doc.ReplaceText(kNotMade, "%LOCAL_WALL%");
    WriteValues(doc, s, ValueTable::kLocalStability);
}

// The heading of the stiffener check: the step is checked when it is given,
// else whether stiffeners are needed.
void WriteStiffenerHeading(ReportDocument& doc, const ReportSnapshot& s) {
    doc.ReplaceText(
        StiffenerStepGiven(s) ? "Проверка шага ребер жесткости" : "Проверка необходимости ребер жесткости",
        "%CHECK_EDGE");
}

// "Ribs needed with a step of at most a mm": a as the run left it in its
// input (the given step, or the one the check chose).
std::string StepNeededSentence(const ReportSnapshot& s) {
    return "Требуется установка ребер с шагом не более " + General(StiffenerStep(s)) + " мм.";
}

// The forces of a tube's strength check: those of the row that gave its
// factor (position 0 of the list of `kind`), else of the governing row (the
// table of the branch leaves them to this for tubes).
void WriteTubeStrengthRow(ReportDocument& doc, const ReportSnapshot& s, int kind) {
    if (!IsTube(s)) return;
    const checks::DesignRow* row = RowOfKindCheck(s, kind, 0);
    double n = Formula105(s) ? PlasticN(s) : GoverningN(s);
    if (row) n = (Formula105(s) ? std::fabs(row->N) : row->N) * 1000;
    doc.ReplaceText(std::fabs(n) < 0.001 ? "0" : Rounded(n, 0), "%STR_N%");
    double mx = row ? row->My : GoverningMx(s), my = row ? row->Mz : GoverningMy(s);
    RoundTubeMoments(s, mx, my);
    doc.ReplaceText(Rounded(mx * 1e6, 0), "%STR_MX%");
    doc.ReplaceText(Rounded(my * 1e6, 0), "%STR_MY%");
}

// The formula of the strength check, (105) with plastic deformations or
// (106); the bending section adds the web check of rectangular tubes.
void WriteFormulaBranch(ReportDocument& doc, const ReportSnapshot& s, bool withRectangularTubeFile,
                        int kind) {
    // A strength check not made shows neither formula with values it
    // would have taken. A tube's bending section leaves it unmade for the
    // rows of an axial force and bending alone, whose strength is that of
    // п. 9.1.1 (their own section makes it); its table and its line name it
    // alike.
    if (!Computed(FactorOfLine(s, kind, 1))) {
        const bool tubeBending = kind == checks::kBending && IsTube(s);
        doc.ReplaceText(tubeBending                ? "п. 9.1.1, ф. (105) или (106)"
                        : kind == checks::kBending ? "п. 8.2.1"
                                                   : "п. 9.1.1",
                        "%PP_NUM");
        doc.ReplaceText(kNotMade, "%FORM_106OR106");
    }
    if (Formula105(s)) {
        doc.ReplaceText("п. 8.2.3 с учетом п. 9.1.1 ф. (105)", "%PP_NUM");
        doc.InsertFileAt(kFormula105File, "%FORM_106OR106");
        if (withRectangularTubeFile) doc.InsertFileAt(kRectBending04File105, "%RECT_BEND_04");
        WriteTubeStrengthRow(doc, s, kind);
        WriteValues(doc, s, ValueTable::kFormula105);
    } else {
        // Formula (106) of members under an axial force and bending is
        // that of п. 9.1.1; a bent member's strength is that of п. 8.2.1.
        doc.ReplaceText(kind == checks::kBending ? "п. 8.2.1 с учетом ф. (106)" : "п. 9.1.1, ф. (106)",
                        "%PP_NUM");
        doc.InsertFileAt(kFormula106File, "%FORM_106OR106");
        if (withRectangularTubeFile) doc.InsertFileAt(kRectBending04File106, "%RECT_BEND_04");
        WriteTubeStrengthRow(doc, s, kind);
        WriteValues(doc, s, ValueTable::kFormula106);
    }
}

// The deflection of the tubes' bending list.
constexpr int kTubeDeflectionPosition = 13;

// The span row of a row of a distributed load: such a row is checked as two
// design rows in this order, its support section (the shear, the moment
// less qz·l²/8) and its span (the moment, the shear less qz·l/2). Both give
// the deflection of qz, which is the span's; a row without qz is its own.
const checks::DesignRow* SpanRowOf(const ReportSnapshot& s, const checks::DesignRow* row) {
    const checks::ConditionRecord& r = s.record;
    const int count = std::clamp(r.row_count, 0, checks::kMaxDesignRows);
    for (int k = 0; k < count;) {
        const std::size_t ki = static_cast<std::size_t>(k);
        const bool pair = (r.qz_rows[ki][0] != 0 || r.qz_rows[ki][1] != 0) && k + 1 < count;
        if (pair && row == &r.rows[ki] && r.row_element[ki] == r.row_element[ki + 1]) return &r.rows[ki + 1];
        k += pair ? 2 : 1;
    }
    return row;
}

// The forces of a round tube's bending checks: of the row that gave each
// factor shown (a tie keeps the earlier row; the deflection is the span
// row's), one set for checks of one row, none where no check was made (a
// run whose rows keep only the deflection of their bending makes none of
// the others). The rows' own moments, as the other sections print them (the
// resultant each check takes follows them).
void WriteRoundTubeBendingForces(ReportDocument& doc, const ReportSnapshot& s) {
    const std::size_t g = checks::kBending;
    const int listed = std::clamp(s.Data().CheckCount[g], 0, checks::kMaxChecksPerKind);
    std::vector<std::pair<checks::DesignRow, std::vector<int>>> groups;  // a row and its lines
    const checks::GoverningCaseBlock& block = s.record.governing;
    namespace rs = checks::report_slots;
    const checks::DesignRow governing{
        block.Get(rs::kGoverningRow + rs::kRowN),  0,
        block.Get(rs::kGoverningRow + rs::kRowMy), block.Get(rs::kGoverningRow + rs::kRowQz),
        block.Get(rs::kGoverningRow + rs::kRowMz), block.Get(rs::kGoverningRow + rs::kRowQy)};
    int line = 0;
    for (int k = 0; k < listed; ++k) {
        const std::size_t ki = static_cast<std::size_t>(k);
        if (s.utilisation.perform_flags[g][ki] != 1) continue;
        ++line;
        if (!Computed(s.utilisation.factor[g][ki])) continue;
        const checks::DesignRow* row = RowOfKindCheck(s, checks::kBending, k);
        if (row != nullptr && k == kTubeDeflectionPosition) row = SpanRowOf(s, row);
        const checks::DesignRow forces = row != nullptr ? *row : governing;
        auto same = [&](const auto& group) { return group.first.Values() == forces.Values(); };
        const auto at = std::find_if(groups.begin(), groups.end(), same);
        if (at != groups.end())
            at->second.push_back(line);
        else
            groups.push_back({forces, {line}});
    }
    std::string text;
    for (const auto& [row, lines] : groups) {
        if (groups.size() > 1) {
            text += lines.size() > 1 ? "проверки " : "проверка ";
            for (std::size_t i = 0; i < lines.size(); ++i)
                text += (i > 0 ? ", " : "") + std::to_string(lines[i]);
            text += " — ";
        }
        const double n = row.N * 1000;
        text += "N = " + (std::fabs(n) < 0.001 ? std::string("0") : Rounded(n, 0)) +
                " Н, Mx = " + Rounded(row.My * 1e6, 0) + " Н·мм, My = " + Rounded(row.Mz * 1e6, 0) +
                " Н·мм, Qy = " + Rounded(row.Qz * 1000, 0) + " Н, Qx = " + Rounded(row.Qy * 1000, 0) + " Н; ";
    }
    doc.ReplaceText(text, "%CIRC_B_FORCES%");
}

// The check of formula (107), keyed by n = 4 in the compressed-bent and the
// tension-bent sections; a box has its own. Not made, it says why, never a
// line of zeros.
void WriteTensileFibreCheck(ReportDocument& doc, const ReportSnapshot& s, double factor,
                            std::string_view slot, bool tensionBent = false) {
    if (Computed(factor))
        doc.InsertFileAt(IsTube(s)     ? kTubeFibreFile
                         : tensionBent ? kTensionFibreFile
                                       : CompressBendingCheckFile(4),
                         slot);
    else
        doc.ReplaceText("Проверка не выполняется, т.к. Ryn<=440 МПа", slot);
}

// The web check i (0: c·φy > φe, 1: c·φy <= φe) of a compressed-bent
// I-section whose factor is the plastic-web ratio of the strength check (m >
// 5 in a class 2 or 3 element, п. 9.4): the sentence that says so with the
// numbers of both ratios; empty for the slenderness ratio.
std::string PlasticWebSentence(const ReportSnapshot& s, std::size_t i) {
    const checks::WebStabilityOfCheck& w = s.record.web_stability[i];
    if (!(w.plastic > 0) || !(w.limit > 0)) return {};
    const double lambdaW = s.record.governing.Get(checks::report_slots::kLambdaW);
    return "При m = " + Rounded(w.m, 2) + " > 5 в элементе класса " +
           std::to_string(s.RunInput().element_class) +
           " коэффициент принят по прочности сечения с пластическими деформациями в стенке "
           "(п. 9.1.1, 8.2.3): наибольшее по сочетаниям fpl = " +
           Rounded(w.plastic, 2) + " > λ̄w/(k·λ̄uw) = " + Rounded(lambdaW, 2) + "/(" + Rounded(w.mu, 2) + "·" +
           Rounded(w.limit, 2) + ") сочетания этой проверки.";
}

// The extras of the compressed-bent checks n = 4, 7, 8, 9 and 10.
void WriteCompressBendingExtra(ReportDocument& doc, const ReportSnapshot& s, int n, double factor) {
    const bool computed = Computed(factor);
    // (107) is the fourth check of an I-section; a box lists the shear of
    // both planes before it, so there it is the fifth.
    if (n == (IsTube(s) ? 5 : 4)) {
        WriteTensileFibreCheck(doc, s, factor, "%COMP_BEND_CHECK04");
        return;
    }
    switch (n) {
        case 7:
            if (computed)
                doc.InsertFileAt(CompressBendingCheckFile(7), "%COMP_BEND_CHECK07");
            else
                doc.ReplaceText("Проверка не выполняется, т.к. My=0", "%COMP_BEND_CHECK07");
            break;
        case 8:
            if (StiffenerStepGiven(s)) {
                if (computed)
                    doc.InsertFileAt(CompressBendingCheckFile(8), "%COMP_BEND_CHECK08");
                else
                    doc.ReplaceText("Ребра не требуются, т.к. условная гибкость стенки менее 2.3",
                                    "%COMP_BEND_CHECK08");
            } else {
                doc.ReplaceText(computed ? StepNeededSentence(s)
                                         : "Ребра не требуются, т.к. стенка не теряет устойчивость.",
                                "%COMP_BEND_CHECK08");
            }
            break;
        case 9:
            if (computed && !PlasticWebSentence(s, 0).empty())
                doc.ReplaceText(PlasticWebSentence(s, 0), "%COMP_BEND_CHECK09");
            else if (computed)
                doc.InsertFileAt(CompressBendingCheckFile(9), "%COMP_BEND_CHECK09");
            else
                doc.ReplaceText("Проверка не выполняется, т.к. не выполняется неравенство c·φy > φe",
                                "%COMP_BEND_CHECK09");
            break;
        case 10:
            if (computed && !PlasticWebSentence(s, 1).empty())
                doc.ReplaceText(PlasticWebSentence(s, 1), "%COMP_BEND_CHECK10");
            else if (computed)
                doc.InsertFileAt(CompressBendingCheckFile(10), "%COMP_BEND_CHECK10");
            else
                doc.ReplaceText("Проверка не выполняется, т.к. не выполняется неравенство c·φy ≤ φe",
                                "%COMP_BEND_CHECK10");
            break;
        default:
            break;
    }
}

// λ̄b and λ̄ub of the step limit, with formula (105) only.
void WriteCompressedFlangeSlenderness(ReportDocument& doc, const ReportSnapshot& s) {
    doc.ReplaceText(Rounded(LambdaB(s), 0), "%LAMBDA_B");
    doc.ReplaceText(Rounded(LambdaUb(s), 0), "%LAMBDA_UB");
}

// The step of the stiffeners (8.5.9) when the check was made.
void WriteStiffenerStepBlock(ReportDocument& doc, const ReportSnapshot& s) {
    if (!StepCheckMade(s)) {
        doc.ReplaceText("Проверка шага ребер не выполняется", "%CALC_STEP_12");
        return;
    }
    if (Formula105(s)) {
        doc.InsertFileAt(kStepBlockFile105, "%CALC_STEP_12");
        WriteCompressedFlangeSlenderness(doc, s);
    } else {
        doc.InsertFileAt(kStepBlockFile106, "%CALC_STEP_12");
    }
    doc.ReplaceText(Rounded(StepMax(s), 0), "%STEP_EDGE");
}

// The scheme of the lateral-torsional check as the run took it: a beam
// with the restraints of its compressed flange in the span and the load of
// the span's list, a cantilever with the load of its own list (it has no
// span restraints), and the flange the load is applied to. Nothing is
// written for a code that names none.
void WriteSchemeOfSpan(ReportDocument& doc, const ReportSnapshot& s) {
    const checks::CheckInput& in = s.RunInput();
    if (in.support_scheme != 0) {
        static constexpr const char* kLoads[] = {"Сосредоточенная на конце консоли",
                                                 "Равномерно распределенная"};
        doc.ReplaceText("", "%SCHEMA_COUNT");
        doc.ReplaceText(std::string("нагрузка: ") + kLoads[in.load_kind == 0 ? 0 : 1], "%SCHEMA_LOAD");
    } else {
        const std::string count = "закрепления сжатого пояса в пролете: ";
        const std::string load = "нагрузка в пролете: ";
        switch (in.restraints_in_span) {
            case 0:
                doc.ReplaceText(count + "Без закреплений; ", "%SCHEMA_COUNT");
                doc.ReplaceText(
                    load + (in.load_kind == 0 ? "Сосредоточенная в середине" : "Равномерно распределенная"),
                    "%SCHEMA_LOAD");
                break;
            case 1:
                doc.ReplaceText(count + "Два и более; ", "%SCHEMA_COUNT");
                doc.ReplaceText(load + "Любая", "%SCHEMA_LOAD");
                break;
            case 2: {
                doc.ReplaceText(count + "Одно в середине; ", "%SCHEMA_COUNT");
                static constexpr const char* kLoads[] = {
                    "Сосредоточенная в середине", "Сосредоточенная в четверти", "Равномерно распределенная"};
                if (in.load_kind <= 2) doc.ReplaceText(load + kLoads[in.load_kind], "%SCHEMA_LOAD");
                break;
            }
            default:
                break;
        }
    }
    // The flanges by their place, as the window names them (the load's
    // direction comes from the sign of the moment).
    static constexpr const char* kLevels[] = {"К верхнему поясу", "К нижнему поясу", "Ко всему сечению"};
    if (in.load_flange <= 2) doc.ReplaceText(kLevels[in.load_flange], "%SCHEMA_UP_DOWN");
}

// The check of the stiffeners of the bending section (n = 11), before its
// coefficient; the conclusion of the need of stiffeners after it.
void WriteStiffenerCheck(ReportDocument& doc, const ReportSnapshot& s, double factor) {
    const bool given = StiffenerStepGiven(s);
    // The conditions of the check (λ̄w against its limit) come with the
    // check; a check not made prints none of them, a step given says why
    // no stiffeners are needed beside them.
    const std::string line = CheckLinePlaceholder(checks::kBending, 11);
    if (!Computed(factor) && !given) {
        doc.ReplaceText(kNotMade, line);
        return;
    }
    doc.InsertFileAt(CheckLineFile(checks::kBending, s.Data().SectionKind, s.Data().Series, 11), line);
    if (!Computed(factor)) {
        doc.ReplaceText("Ребра не требуются, т.к. условная гибкость стенки менее 2.3", "%CALC_CHECK_11");
        return;
    }
    if (given) {
        if (Formula105(s)) {
            doc.InsertFileAt(kStiffenerStepFile105, "%CALC_CHECK_11");
            WriteCompressedFlangeSlenderness(doc, s);
        } else {
            doc.InsertFileAt(kStiffenerStepFile106, "%CALC_CHECK_11");
        }
        doc.ReplaceText(Rounded(StiffenerStep(s), 0), "%STEP_EDGE");
        doc.ReplaceText(Rounded(StepMax(s), 0), "%DEL_A");
    } else if (factor == kPlasticStiffenerMark) {
        doc.ReplaceText("Ребра необходимы, т.к. учитываются пластические деформации", "%CALC_CHECK_11");
    } else {
        doc.InsertFileAt(kStiffenerNeedFile, "%CALC_CHECK_11");
    }
}

}  // namespace

namespace {

// The inputs of the section beside its table that the table does not show:
// the lower flange of a welded I-section (its flanges may differ), the
// expansion ratio and the cutting angle of a perforated beam, as the run
// took them.
void WriteSectionInputs(ReportDocument& doc, const ReportSnapshot& s) {
    std::vector<std::string> lines{"*-", "Исходные данные сечения|Значение"};
    const sectiondata::SectionRecord sec = s.record.governing.Section();
    switch (s.Data().SectionKind) {
        case project::kSectionWeldedI:
            lines.push_back("Ширина нижнего пояса b2, мм|" + General(sec.b2));
            lines.push_back("Толщина нижнего пояса t2, мм|" + General(sec.t2));
            break;
        case project::kSectionPerforated: {
            lines.push_back("Коэффициент расширения сквозного двутавра k|" +
                            General(s.RunInput().perforation_k));
            lines.push_back("Угол резки стенки, °|" + General(s.RunInput().perforation_angle));
            // The table's section is the one through an opening; the
            // limiting slenderness takes the section between openings.
            double ix = 0, iy = 0;
            checks::RadiiBetweenOpenings(s.record.governing.GrossProps(), s.RunInput().perforation_c, sec.tw,
                                         ix, iy);
            lines.push_back("Радиусы инерции сечения между отверстиями (предельная гибкость) ix; iy, мм|" +
                            Fixed(ix, 2) + "; " + Fixed(iy, 2));
            break;
        }
        default:
            doc.ReplaceText(" ", "%SECT_INPUTS%");
            return;
    }
    lines.push_back("*-");
    doc.InsertTablesAt(lines, "%SECT_INPUTS%");
}

}  // namespace

void Report_SectParam(ReportDocument& doc, const ReportSnapshot& s) {
    WriteSectionInputs(doc, s);
    // The tables print the values of the element kind of the largest factor
    // as that kind's executor left them (a run of several kinds leaves its
    // blocks with the last kind's values), and say which kind that is.
    static constexpr const char* kKinds[] = {"Центрально-растянутый элемент", "Центрально-сжатый элемент",
                                             "Сжато-изгибаемый элемент", "Изгибаемый элемент",
                                             "Растянуто-изгибаемый элемент"};
    const int kind = s.utilisation.max_kind;
    if (kind < 0 || kind >= checks::kElementKindCount) {
        WriteValues(doc, s, ValueTable::kSectionParameters);
        doc.ReplaceText("по определяющему случаю расчета", "%PARAM_KIND%");
        return;
    }
    WriteValues(doc, s.OfKind(kind), ValueTable::kSectionParameters);
    doc.ReplaceText(
        std::string("по проверкам вида «") + kKinds[kind] + "», давшего наибольший коэффициент использования",
        "%PARAM_KIND%");
}

void Report_CentrTension(ReportDocument& doc, const ReportSnapshot& s) {
    WriteCoefficients(doc, s, checks::kCentrallyTensioned);
    WriteValues(doc, s, ValueTable::kCentrTension);
}

void Report_CentrCompress(ReportDocument& doc, const ReportSnapshot& s) {
    WriteStiffenerHeading(doc, s);
    // A supercritical web (λ̄w above k λ̄uw): its factor takes the status of
    // the stability checks, which take A_d.
    const bool supercritical =
        s.utilisation.status_of[checks::kCentrallyCompressed][static_cast<std::size_t>(3)] >= 0;
    doc.ReplaceText(supercritical
                        ? " Стенка работает в закритической стадии (λ̄w > k·λ̄uw): в проверках "
                          "устойчивости принята площадь Ad с расчетной шириной стенки по п. 7.3.6, и "
                          "выполнение условия определяют эти проверки."
                        : "",
                    "%WEB_STAGE%");
    // The fifth performed check (the stiffeners of I-sections): its
    // sub-document goes in before its coefficient, which it may hold too.
    WriteCoefficients(doc, s, checks::kCentrallyCompressed, [&](int n, double factor) {
        if (n != 5) return;
        const bool given = StiffenerStepGiven(s);
        if (Computed(factor)) {
            if (given)
                doc.InsertFileAt(kCentrCompressCheck05, "%CENTR_COMP_CHECK05");
            else
                doc.ReplaceText(StepNeededSentence(s), "%CENTR_COMP_CHECK05");
        } else {
            doc.ReplaceText(given ? "Ребра не требуются, т.к. условная гибкость стенки менее 2.3"
                                  : "Ребра не требуются, т.к. стенка не теряет устойчивость.",
                            "%CENTR_COMP_CHECK05");
        }
    });
    WriteValues(doc, s, ValueTable::kCentrCompress);
}

namespace {

// The explanation of φb with every step of its rule: the rule of the
// section and scheme, the flange compressed, the step from φ1 and φ2 to φb
// and the ψ of a load at the centre of the section.
void WritePhiBSteps(ReportDocument& doc, const ReportSnapshot& s) {
    using checks::PhiBResult;
    const PhiBResult& r = LateralTorsionalRecord(s);
    // Every rule closes with the bound by the member's own elastic critical
    // moment, where it lowered φb: at the end of the rule's last paragraph,
    // or of the paragraph of a load at the centre of the section that
    // follows it, which holds the bound's place itself (a place of its own
    // after that paragraph was an empty line where the bound did not bind).
    const bool centreFile = r.CentreLoad == 1 && r.RuleKind != PhiBResult::kMonosymmetric;
    auto closeWithTheBound = [&] {
        if (!centreFile) doc.ReplaceText("%CALC_PHB_LOAD%PHB_ELASTIC%", "%CALC_PHB_LOAD");
    };
    switch (r.RuleKind) {
        case PhiBResult::kMonosymmetric: {
            doc.InsertFileAt(kPhiBMonoFile, "%CALC_FI_B");
            const char* step = r.LargerCompressed == 1
                                   ? (r.Phi2 <= 0.85 ? kPhiBLargerPhi1File : kPhiBLargerBlendFile)
                               : r.Reduction > 0 ? kPhiBSmallerReducedFile
                                                 : kPhiBSmallerFile;
            doc.InsertFileAt(step, "%CALC_PHB_STEP");
            break;
        }
        case PhiBResult::kRestrained:
            doc.InsertFileAt(kPhiBRestrainedFile, "%CALC_FI_B");
            break;
        case PhiBResult::kCantilever:
            doc.InsertFileAt(kPhiBCantileverFile, "%CALC_FI_B");
            break;
        case PhiBResult::kEndMoment:
            doc.InsertFileAt(kPhiBEndMomentFile, "%CALC_FI_B");
            break;
        default:
            // The step of the rule (the bound by the elastic critical moment follows it).
            doc.InsertFileAt(
                (r.ElasticBound == 1 ? r.RulePhiB : PhiB(s)) <= 0.85 ? kPhiBLessFile : kPhiBMoreFile,
                "%CALC_FI_B");
            break;
    }
    closeWithTheBound();
    if (r.CentreLoad != 1)
        doc.ReplaceText("", "%CALC_PHB_LOAD");
    else if (r.RuleKind == PhiBResult::kMonosymmetric)
        doc.ReplaceText(
            " Нагрузка приложена к центру тяжести сечения: член B положения нагрузки в ψ (табл. Ж.4) принят "
            "на высоте центра тяжести, между значениями для нагрузки на сжатый и на растянутый пояс: B "
            "нагрузки на сжатый пояс плюс hc/h.",
            "%CALC_PHB_LOAD");
    else
        doc.InsertFileAt(r.C1 > 0 ? kPhiBCentreFile : kPhiBCentreUpperFile, "%CALC_PHB_LOAD");
}

}  // namespace

void Report_CompressBending(ReportDocument& doc, const ReportSnapshot& kindSnapshot) {
    // φb of formula (111) is printed with the steps of its rule as the
    // bending section prints its own φb: the same documents and values,
    // from the record of the row of that check's factor.
    const ReportSnapshot s = WithOutOfPlanePhiB(kindSnapshot);
    WriteStiffenerHeading(doc, s);
    WriteFormulaBranch(doc, s, false, checks::kCompressedBent);
    WriteCoefficients(doc, s, checks::kCompressedBent, [&](int n, double factor) {
        WriteCompressBendingExtra(doc, s, n, factor);
        WriteCheckLineOf(doc, s, checks::kCompressedBent, n, factor);
    });
    WriteWeldsNote(doc, s, checks::kCompressedBent);
    const bool phiB111 = OutOfPlanePhiBRecorded(s);
    if (phiB111)
        WritePhiBSteps(doc, s);
    else
        doc.ReplaceText("", "%CALC_FI_B");
    WriteValues(doc, s, ValueTable::kCompressedBent);
    WriteStiffenerStepBlock(doc, s);
    WriteValues(doc, s, ValueTable::kSignOfN);
    WriteValues(doc, s, ValueTable::kPlasticity);
    WriteValues(doc, s, ValueTable::kWebStiffener);
    WriteValues(doc, kindSnapshot, ValueTable::kSupportScheme);
    WriteSchemeOfSpan(doc, kindSnapshot);
    // The values of the steps of φb that this section's own table does not
    // hold, as the bending section writes them; written last, when nothing
    // else of the section is left to them.
    if (phiB111) WriteValues(doc, s, ValueTable::kBending);
}

void Report_Bending(ReportDocument& doc, const ReportSnapshot& s) {
    WriteStiffenerHeading(doc, s);
    WriteFormulaBranch(doc, s, true, checks::kBending);
    WriteRoundTubeBendingForces(doc, s);
    // The walls of a closed profile: the webs (line 5) and the compressed
    // walls (line 6).
    if (IsTube(s))
        WriteLocalStability(doc, s, FactorOfLine(s, checks::kBending, 5),
                            FactorOfLine(s, checks::kBending, 6));
    // Lateral-torsional stability: the compressed flange by п. 8.4.6 with
    // plastic deformations, else formula (69) with φb. φb above 0.85 is
    // reduced (annex Ж): its own computation; a section with one axis of
    // symmetry has φ1 and φ2 of its own (п. Ж.3). A run whose rows keep
    // only some checks of their bending (a compressed-bent row) may not
    // have made it. The computation of φb follows the check's line in its
    // paragraph: a check without it leaves no empty line.
    if (!Computed(FactorOfLine(s, checks::kBending, 8))) {
        doc.ReplaceText(kNotMade, "%CALC_LT_08");
        doc.ReplaceText("", "%CALC_FI_B");
    } else if (LateralTorsionalPlastic(s)) {
        doc.ReplaceText("", "%CALC_FI_B");
        doc.InsertFileAt(kLateralTorsionalPlasticFile, "%CALC_LT_08");
    } else {
        doc.InsertFileAt(kLateralTorsionalFile, "%CALC_LT_08");
        WritePhiBSteps(doc, s);
    }
    if (!Computed(FactorOfLine(s, checks::kBending, 6)))
        doc.ReplaceText(kNotMade, "%CALC_EQ_06");
    else
        doc.InsertFileAt(WebEquivalentAtMiddle(s) ? kWebEquivalentMiddleFile : kWebEquivalentEdgeFile,
                         "%CALC_EQ_06");
    if (!Computed(FactorOfLine(s, checks::kBending, 10))) doc.ReplaceText(kNotMade, "%CALC_STAB_10");
    switch (WebCase(s)) {
        case 0:
            doc.InsertFileAt(kWebSlendernessFile, "%CALC_STAB_10");
            doc.ReplaceText(Rounded(WebNoCheckLimit(s), 2), "%KW");
            break;
        case 1:
            doc.InsertFileAt(kWebPanelFile, "%CALC_STAB_10");
            WriteValues(doc, s, ValueTable::kWebPanel);
            break;
        case 2:
            doc.InsertFileAt(kWebPlasticFile, "%CALC_STAB_10");
            break;
        default:
            break;
    }
    WriteCoefficients(
        doc, s, checks::kBending,
        [&](int n, double factor) {
            if (n == 11)
                WriteStiffenerCheck(doc, s, factor);
            else
                WriteCheckLineOf(doc, s, checks::kBending, n, factor);
        },
        [&](int n, double factor) {
            // The need of stiffeners, concluded after the coefficient (a
            // factor the run never computed has no conclusion: its line says
            // the check was not made).
            if (n != 11 || factor == kPlasticStiffenerMark || StiffenerStepGiven(s) || !Computed(factor))
                return;
            doc.ReplaceText(factor > 1 ? "Ребра необходимы" : "Ребра не требуются", "%Concl_11");
        });
    WriteWeldsNote(doc, s, checks::kBending);
    // The openings of a perforated web, which only its checks (М.20) to
    // (М.22) read: shown with them.
    if (s.Data().SectionKind == project::kSectionPerforated) {
        bool made = false;
        for (int line = 12; line <= 14; ++line)
            made = made || Computed(FactorOfLine(s, checks::kBending, line));
        if (made)
            doc.InsertFileAt(kPerforationOpeningsFile, "%PERF_OPENINGS%");
        else
            doc.ReplaceText(" ", "%PERF_OPENINGS%");
    }
    WriteValues(doc, s, ValueTable::kBending);
    WriteSchemeOfSpan(doc, s);
}

void Report_TensionBending(ReportDocument& doc, const ReportSnapshot& s) {
    WriteFormulaBranch(doc, s, false, checks::kTensionBent);
    // The web (walls) and the compressed flanges (walls), lines 5 and 6 of
    // I-sections and closed profiles.
    WriteLocalStability(doc, s, FactorOfLine(s, checks::kTensionBent, 5),
                        FactorOfLine(s, checks::kTensionBent, 6));
    WriteCoefficients(doc, s, checks::kTensionBent, [&](int n, double factor) {
        if (n == 4) WriteTensileFibreCheck(doc, s, factor, "%TENS_BEND_CHECK04", true);
        WriteCheckLineOf(doc, s, checks::kTensionBent, n, factor);
    });
    WriteValues(doc, s, ValueTable::kTensionBent);
    WriteValues(doc, s, ValueTable::kPlasticity);
    WriteValues(doc, s, ValueTable::kWebStiffener);
}

void Report_Welds(ReportDocument& doc, const ReportSnapshot& s) {
    WriteValues(doc, s, ValueTable::kWelds);
    // The weld checks of each section in the order of its table.
    for (int line = 1; WeldPositionOfLine(s, line) >= 0; ++line)
        doc.ReplaceText(CoefficientText(WeldFactor(s, WeldPositionOfLine(s, line))),
                        WeldFactorPlaceholder(line));
}

}  // namespace report
