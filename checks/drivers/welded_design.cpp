#include "checks/drivers/welded_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/design/beam_design.h"
#include "checks/design/column_design.h"
#include "checks/drivers/check_profil.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/plates.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"

namespace checks {

using project::SelectProfData;
using sectiondata::SectionRecord;

namespace {

constexpr double kSteelDensity = 7850e-6;  // kg/m per mm2 of section
constexpr double kNoMass = 1e9;            // the mass of a run that gave no section
constexpr int kMaxRounds = 20;
constexpr int kAlgorithmBeam = 0;
constexpr int kAlgorithmColumn = 1;
// A status of a design run that is no algorithm status: the run did not
// take place (the algorithm was not chosen).
constexpr int kNotRun = 1;

void ShowError(const std::string& text, const std::string& caption) {
    platform::MessageBox(text, caption, platform::kMbOk | platform::kMbIconError);
}

std::string RowPlace(int element, int row) {
    return " (элемент " + std::to_string(element + 1) + ", РСУ " + std::to_string(row + 1) + ").";
}

// What one design shares: the project, the options of the command, the
// steel, and the user's section that the design starts from.
struct Design {
    CheckContext& ctx;
    WeldedDesignOptions options;
    DesignSteel steel;
    SectionRecord userSection;
    double totalLength = 0;  // of all elements, mm
    double lefXZ = 0;        // effective lengths of the first element, mm
    double lefXY = 0;
};

// The result of one run of an algorithm with its correction rounds.
struct Run {
    int status = kNotRun;
    double mass = kNoMass;
    SectionRecord section{};
    int checkStatus = kStatusFailed;  // of the last check run (failed when none ran)
    int stopStatus = kStatusPassed;   // a status that stops the whole command
};

double Factor(const UtilisationTable& u, int kind, int position) {
    return u.factor[static_cast<std::size_t>(kind)][static_cast<std::size_t>(position)];
}

// One correction of the section by the factors of the check just run (only
// these six checks drive corrections). False when none of them fails.
bool Correct(const UtilisationTable& u, int list, SectionRecord& s) {
    auto round = [list](double t) { return sectiondata::RoundToPlateThickness(t, list); };
    // Stability in the plane of the flanges (СП 16.13330.2017 п. 7.1.3, 9.2.4):
    // thicker flanges.
    if (Factor(u, kCentrallyCompressed, 1) > 1 || Factor(u, kCompressedBent, 6) > 1) {
        s.t1 = round(s.t1 + 0.5);
        s.t2 = round(s.t2 + 0.5);
        return true;
    }
    // Local stability of the web (п. 7.3.2, 9.4): a thicker web.
    if (Factor(u, kCentrallyCompressed, 3) > 1 || Factor(u, kCompressedBent, 13) > 1 ||
        Factor(u, kCompressedBent, 14) > 1) {
        s.tw = round(s.tw + 0.5);
        return true;
    }
    // Limiting slenderness in the plane of the flanges (п. 10.4): wider
    // flanges, both when they are equal, else the narrower one.
    if (Factor(u, kCompressedBent, 17) > 1) {
        if (s.b1 == s.b2) {
            s.b1 += 5;
            s.b2 += 5;
        } else if (s.b1 < s.b2) {
            s.b1 += 5;
        } else {
            s.b2 += 5;
        }
        return true;
    }
    return false;
}

bool SamePlates(const SectionRecord& a, const SectionRecord& b) {
    return a.tw == b.tw && a.hw == b.hw && a.b1 == b.b1 && a.t1 == b.t1 && a.b2 == b.b2 && a.t2 == b.t2;
}

double MemberMass(const Design& design, const SectionRecord& s) {
    return PlateMassPerMm(s.tw, s.hw, s.b1, s.t1, s.b2, s.t2) * design.totalLength;
}

// Alg_Weld: the start section, the algorithm, then at most 20 rounds of a
// full check and one correction. status 0 settled, -1 not settled (or no
// moment for algorithm 1), or the algorithm's positive status.
Run Alg_Weld(Design& design, int algorithm, const DesignForces& forces, double lambda0, double hw0) {
    CheckContext& ctx = design.ctx;
    Run run;
    SectionRecord& s = run.section;
    s.tw = s.t1 = s.t2 = hw0 / lambda0;
    s.hw = hw0;
    s.b1 = s.b2 = hw0 / 2;
    s.group = -1;
    s.index = 0;
    s.filled = 1;

    if (algorithm == kAlgorithmBeam) {
        // A held dimension starts from the user's section.
        const SectionRecord& user = design.userSection;
        double* const plates[6] = {&s.b1, &s.t1, &s.tw, &s.hw, &s.b2, &s.t2};
        const double users[6] = {user.b1, user.t1, user.tw, user.hw, user.b2, user.t2};
        for (std::size_t i = 0; i < 6; ++i)
            if (design.options.keep[i] != 0 && users[i] > 0 && std::isfinite(users[i])) *plates[i] = users[i];
        run.status =
            Alg_Beam_Weld(ctx.weldedSettings, s, forces, design.options.keep, design.options.sectionForm,
                          design.options.equalWidths, false, design.steel);
    } else {
        run.status =
            Alg_Column_Weld(ctx.weldedSettings, s, design.lefXZ, design.lefXY, forces, 1, design.steel);
    }
    if (run.status != 0) return run;

    const int list = PlateListOf(ctx.weldedSettings);
    int round = 0;
    run.status = kDesignNothingToDo;  // unless the rounds settle
    for (; round < kMaxRounds; ++round) {
        // Only this round's check decides.
        ctx.utilisation.MarkAllNotComputed();
        ctx.weldedSection = s;
        std::uint8_t thicknessFlag = 0;
        run.checkStatus = Check_profil(ctx, 0, 0, thicknessFlag);
        if (StopsCommand(run.checkStatus)) {
            run.stopStatus = run.checkStatus;
            return run;
        }
        if (design.options.draft) {
            run.status = 0;
            break;
        }
        const SectionRecord before = s;
        if (!Correct(ctx.utilisation, list, s)) {
            run.status = 0;
            break;
        }
        // A plate at the end of its list: every later round would repeat this one.
        if (SamePlates(before, s)) break;
    }
    run.mass = MemberMass(design, s);
    return run;
}

// The box of a row that neither algorithm could design; the status the
// design ends with.
int EndByAlgorithms(const Design& design, const Run& beam, const Run& column, int element, int row) {
    const int s1 = beam.status;
    const int s2 = column.status;
    if (s1 == sectiondata::kUnknownGrade || s2 == sectiondata::kUnknownGrade) {
        ShowError("Стали " + platform::Cp1251ToUtf8(sectiondata::GradeOfKey(design.steel.key)) +
                      " нет в списке сталей",
                  "");
        return kStatusUnknownGrade;
    }
    // The steel lookup has named the thickness outside the grade's span.
    if (s1 == kDesignThicknessOutside || s2 == kDesignThicknessOutside) return kStatusInputFault;
    if (s1 == kDesignLimitsNotMet) {
        ShowError("Сечение не может быть подобрано при заданных ограничениях на размеры сечения" +
                      RowPlace(element, row),
                  " ");
    } else if (s1 == kDesignNoCompressedFlange) {
        ShowError("Сечение не может быть подобрано алгоритмом 1: в сечении нет сжатого пояса" +
                      RowPlace(element, row),
                  " ");
    } else if (s2 == kDesignBentElement) {
        ShowError("Элемент изгибаемый, алгоритм №2 неприменим", "");
    } else {
        common::Show_program_error("WeldedSectionSelection: статус алгоритмов " + std::to_string(s1) + ", " +
                                   std::to_string(s2));
    }
    return kStatusInputFault;
}

}  // namespace

DesignForces RowDesignForces(const SelectProfData& d, int e, int r, double m) {
    const std::size_t ei = static_cast<std::size_t>(e);
    const std::size_t ri = static_cast<std::size_t>(r);
    const auto& f = d.Rsu[ei][ri];
    const double gn = d.gamma_n;
    const double qz = d.qz[ei][ri];
    const double scale[5] = {1000, 1e6, 1000, 1e6, 1000};
    double v[5];
    for (int i = 0; i < 5; ++i) v[i] = scale[i] * f[static_cast<std::size_t>(i)] * gn;
    if (qz != 0) {
        // The moment without the span load's own share, qz L²/8 (qz in N/mm).
        v[1] -= qz * d.L[ei] * d.L[ei] * gn / 8;
    } else if (d.RsuSource == project::kRsuBeamModel && d.ModelUnitMass > 0) {
        const double ratio = m / d.ModelUnitMass - 1;
        const auto& own = d.ModelSelfWeightRsu[ri];
        for (int i = 0; i < 5; ++i) v[i] += ratio * own[static_cast<std::size_t>(i)] * scale[i] * gn;
    }
    return {v[0], v[1], v[2], v[3], v[4]};
}

int RowCandidate(int status1, double mass1, int status2, double mass2) {
    const bool bothUnsettled = status1 == kDesignNothingToDo && status2 == kDesignNothingToDo;
    if (mass1 <= mass2 && (status1 == 0 || bothUnsettled)) return 1;
    if (mass2 < mass1 && (status2 == 0 || bothUnsettled)) return 2;
    return 0;
}

namespace {

// Mass per metre of the user's welded section, kg/m (0 when it has no plates).
double MassPerMetre(const SectionRecord& s) {
    if (!(s.tw > 0 && s.hw > 0 && s.b1 > 0 && s.t1 > 0 && s.b2 > 0 && s.t2 > 0)) return 0;
    sectiondata::SectionProps p;
    if (sectiondata::Get_param_sect_comm(1, s, p) != sectiondata::kPropsOk) return 0;
    return p.A * kSteelDensity;
}

// The refusals before any row. kStatusPassed when the design can start.
int Refusal(Design& design) {
    CheckContext& ctx = design.ctx;
    const SelectProfData& d = ctx.data;
    const int algorithm = design.options.algorithm;
    if (algorithm < 0 || algorithm > 2) {
        ShowError("Не выбран метод подбора сечения", " ");
        return kStatusInputFault;
    }
    if (algorithm != 2 && !(ctx.weldedSettings.EdgeStep > 0)) {
        ShowError("При подборе сечения Алгоритмом 1 должен быть задан шаг ребер", " ");
        return kStatusInputFault;
    }
    if (d.ElementCount < 1 || !(design.lefXZ > 0) || !(design.lefXY > 0)) {
        ShowError("Проверки не выполняются, т.к. РСУ не получены.", "");
        return kStatusInputFault;
    }
    const std::string& key = design.steel.key;
    if (ctx.materials.Current().GradeKeyBytes().empty()) {
        ShowError("Не задана марка стали", "");
        return kStatusUnknownGrade;
    }
    sectiondata::SteelRecord grade;
    if (sectiondata::GetSteel(key, &grade) != 0) {
        ShowError("Стали " + platform::Cp1251ToUtf8(sectiondata::GradeOfKey(key)) + " нет в списке сталей",
                  "");
        return kStatusUnknownGrade;
    }
    if (!(design.steel.E > 0) || !std::isfinite(design.steel.E)) {
        ShowError("Не задан модуль упругости стали " + platform::Cp1251ToUtf8(sectiondata::GradeOfKey(key)),
                  "");
        return kStatusInputFault;
    }
    if (!(ctx.weldedSettings.lambda0 > 0) || !(ctx.weldedSettings.gamma_c > 0)) {
        common::Show_program_error("WeldedSectionSelection: не заданы параметры подбора сечения");
        return kStatusInputFault;
    }
    // Every check of the design would refuse a section without welds: said
    // once here, before any row (and before a progress dialog comes up).
    if (!(d.kf > 0)) {
        ShowError("Не задан катет сварных швов", " ");
        ctx.host.ActivateDataPage(EngineHost::DataPage::kWeldedSection);
        return kStatusInputFault;
    }
    return kStatusPassed;
}

// What a stop puts back: the values the check runs write into the project
// data, and the design settings.
struct ProjectValues {
    double Ry, Ru, RangeFrom, RangeTo, CorrectedDeflection;
    project::WeldedSectionSettings settings;

    explicit ProjectValues(const CheckContext& ctx)
        : Ry(ctx.data.Ry),
          Ru(ctx.data.Ru),
          RangeFrom(ctx.data.RangeFrom),
          RangeTo(ctx.data.RangeTo),
          CorrectedDeflection(ctx.data.CorrectedDeflection),
          settings(ctx.weldedSettings) {}
    void PutBack(CheckContext& ctx) const {
        ctx.data.Ry = Ry;
        ctx.data.Ru = Ru;
        ctx.data.RangeFrom = RangeFrom;
        ctx.data.RangeTo = RangeTo;
        ctx.data.CorrectedDeflection = CorrectedDeflection;
        ctx.weldedSettings = settings;
    }
};

// The user's section goes back unless a winner is written (whatever ends
// the design, an exception included).
class UserSectionGuard {
  public:
    explicit UserSectionGuard(CheckContext& ctx) : ctx_(ctx), section_(ctx.weldedSection) {}
    ~UserSectionGuard() {
        if (!kept_) ctx_.weldedSection = section_;
    }
    UserSectionGuard(const UserSectionGuard&) = delete;
    UserSectionGuard& operator=(const UserSectionGuard&) = delete;
    void Keep() { kept_ = true; }
    const SectionRecord& Section() const { return section_; }

  private:
    CheckContext& ctx_;
    SectionRecord section_;
    bool kept_ = false;
};

struct Candidate {
    SectionRecord section;
    bool passed;
};

}  // namespace

double StartWebHeight(const DesignForces& forces, double lambda0, double Ry) {
    const double hN = std::sqrt(lambda0 * std::abs(forces.N) / (2 * Ry));
    const double hM = std::cbrt(3 * lambda0 * std::abs(forces.My) / (2 * Ry));
    return std::max(hN, hM);
}

int WeldedSectionSelection(CheckContext& ctx, double& mass) {
    mass = 0;
    SelectProfData& d = ctx.data;
    UserSectionGuard user(ctx);
    const ProjectValues before(ctx);

    Design design{ctx, ctx.host.WeldedOptions(), {}, user.Section(), 0, 0, 0};
    const sectiondata::MaterialRecord& material = ctx.materials.Current();
    design.steel.key = CompleteGradeKey(material.GradeKeyBytes(), ctx.memberSteelSuffix);
    design.steel.E = material.E;
    const int elements = std::clamp(d.ElementCount, 0, project::kMaxElements);
    for (int e = 0; e < elements; ++e) design.totalLength += d.L[static_cast<std::size_t>(e)];
    if (elements > 0) {
        design.lefXZ = d.L[0] * d.mu_XZ[0];
        design.lefXY = d.L[0] * d.mu_XY[0];
    }
    int status = Refusal(design);
    if (status != kStatusPassed) return status;

    // Ry of the material (the range that holds 20 mm) sizes the start height.
    double Ry = material.Ry;
    if (!(Ry > 0) || !std::isfinite(Ry)) {
        int lookup = 0;
        Ry = sectiondata::GetRy(design.steel.key, 20, &lookup, false);
    }
    const double lambda0 = ctx.weldedSettings.lambda0;
    const double selfWeightMass = MassPerMetre(user.Section());
    const bool beam = design.options.algorithm != 2;
    const bool column = design.options.algorithm != 1;

    int total = 0;
    for (int e = 0; e < elements; ++e)
        total += std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows);
    std::vector<Candidate> candidates;
    int done = 0;
    for (int e = 0; e < elements; ++e) {
        const int rows = std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows);
        for (int r = 0; r < rows; ++r) {
            const DesignForces forces = RowDesignForces(d, e, r, selfWeightMass);
            const double hw0 = StartWebHeight(forces, lambda0, Ry);
            // A row without forces designs nothing.
            if (hw0 > 0 && std::isfinite(hw0)) {
                Run run1, run2;
                if (beam) {
                    run1 = Alg_Weld(design, kAlgorithmBeam, forces, lambda0, hw0);
                    if (run1.stopStatus != kStatusPassed) return run1.stopStatus;
                }
                if (column) {
                    run2 = Alg_Weld(design, kAlgorithmColumn, forces, lambda0, hw0);
                    if (run2.stopStatus != kStatusPassed) return run2.stopStatus;
                }
                switch (RowCandidate(run1.status, run1.mass, run2.status, run2.mass)) {
                    case 1:
                        candidates.push_back({run1.section, run1.checkStatus == kStatusPassed});
                        break;
                    case 2:
                        candidates.push_back({run2.section, run2.checkStatus == kStatusPassed});
                        break;
                    default:
                        break;
                }
                if (run1.status > 0 && run2.status > 0) return EndByAlgorithms(design, run1, run2, e, r);
            }
            ++done;
            if (!ctx.host.DesignProgress(done, total)) {
                before.PutBack(ctx);
                return kStatusStopped;
            }
        }
    }

    // The lightest candidate that passed its last check; when none passed,
    // the lightest of all. Of equal masses the first stays.
    const Candidate* best = nullptr;
    double bestMass = kNoMass;
    for (const bool mustPass : {true, false}) {
        for (const Candidate& c : candidates) {
            if (mustPass && !c.passed) continue;
            const double m = MemberMass(design, c.section);
            if (m < bestMass) {
                bestMass = m;
                best = &c;
            }
        }
        if (best != nullptr) break;
    }
    if (best == nullptr) {
        ShowError(
            "Подбор сечения не выполнен: ни для одного РСУ не получено сечение. Сечение сварного "
            "двутавра оставлено без изменений.",
            " ");
        return kStatusInputFault;
    }
    ctx.weldedSection = best->section;
    ctx.weldedSection.filled = 1;
    user.Keep();
    // The final check of the winner starts from a clean table: no factor of
    // a round of another candidate stays beside its own.
    ctx.utilisation.MarkAllNotComputed();
    mass = bestMass;
    ctx.host.ActivateDataPage(EngineHost::DataPage::kWeldedSection);
    return kStatusPassed;
}

}  // namespace checks
