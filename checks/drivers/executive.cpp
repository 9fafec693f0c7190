#include "checks/drivers/executive.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "checks/check_status.h"
#include "checks/drivers/check_profil.h"
#include "checks/drivers/design_values.h"
#include "checks/drivers/welded_design.h"
#include "checks/executors/perforation.h"
#include "checks/global_catalogue.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/standart_profil.h"
#include "sectiondata/steels.h"

namespace checks {

using project::SelectProfData;
using sectiondata::SectionRecord;
using sectiondata::TStandartProfil;

namespace {

constexpr double kPlateDensity = 7.85e-6;  // kg/mm3
// Sizes are compared with the limits to within this, mm.
constexpr double kLimitTolerance = 1e-6;

// The mass column of a tube row by its series.
int TubeMassColumn(int series) {
    switch (series) {
        case sectiondata::kSeriesSquareTube:
            return 6;
        case sectiondata::kSeriesRectTube:
            return 7;
        default:
            return 3;
    }
}

double TotalLength(const SelectProfData& d) {
    double sum = 0;
    const int n = std::clamp(d.ElementCount, 0, project::kMaxElements);
    for (int e = 0; e < n; ++e) sum += d.L[static_cast<std::size_t>(e)];
    return sum;
}

// The plate of a composed candidate and its weld leg.
struct Plate {
    double width = 0;
    double thickness = 0;
    double leg = 0;
};

std::string CurrentGradeKey(const CheckContext& ctx) {
    return CompleteGradeKey(ctx.materials.Current().GradeKeyBytes(), ctx.memberSteelSuffix);
}

Plate PlateOf(const CheckContext& ctx, const SectionRecord& s) {
    Plate p;
    ComposedPlateSize(ctx.data.ComposedKind, s, CurrentGradeKey(ctx), p.width, p.thickness, p.leg);
    return p;
}

// Writes a composed candidate's plate into the project; its welds get the
// larger of the leg the command started with and the plate's own.
void UsePlate(CheckContext& ctx, const Plate& p, double startLeg) {
    ctx.data.PlateWidth = p.width;
    ctx.data.PlateThickness = p.thickness;
    ctx.data.kf = std::max(startLeg, p.leg);
}

// The overall width and height of a candidate as built, mm.
struct Envelope {
    double width = 0;
    double height = 0;
};

Envelope SectionEnvelope(const CheckContext& ctx, const SectionRecord& s, double expansionRatio,
                         const Plate& plate) {
    const SelectProfData& d = ctx.data;
    Envelope e{s.b1, s.hw + 2 * s.t1};
    if (d.SectionKind == project::kSectionPerforated) e.height += PerforationHeight(expansionRatio, s);
    if (d.SectionKind == project::kSectionComposed) {
        // A tee is hw + t1 high; the I-beam's lower flange may be the wider.
        if (d.ComposedKind != 2)
            e.height = s.hw + s.t1;
        else
            e.width = std::max(e.width, s.b2);
        e.width = std::max(e.width, plate.width);
        e.height += plate.thickness;
    }
    return e;
}

void RecordLargestFactor(CheckContext& ctx) {
    UtilisationTable& u = ctx.utilisation;
    u.max_factor = 0;
    u.max_element = -1;
    u.max_kind = -1;
    for (int g = 0; g < kElementKindCount; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        const int count = std::clamp(ctx.data.CheckCount[gi], 0, kMaxChecksPerKind);
        for (int k = 0; k < count; ++k) {
            const std::size_t ki = static_cast<std::size_t>(k);
            if (u.factor[gi][ki] > u.max_factor) {
                u.max_factor = u.factor[gi][ki];
                u.max_element = static_cast<std::int32_t>(u.factor_element[gi][ki]);
                u.max_kind = g;
            }
        }
    }
}

// Loads the series the section kind needs into the global catalogue.
// Returns 0, or kStatusInputFault after a box.
int LoadSeries(CheckContext& ctx) {
    SelectProfData& d = ctx.data;
    TStandartProfil& catalogue = GlobalCatalogue();
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated:
            catalogue.SetProfil(d.Series);
            if (!catalogue.RolledLoaded()) return kStatusInputFault;  // the loader has shown its box
            break;
        case project::kSectionTube:
            catalogue.SetProfil_Tube(d.Series);
            if (!catalogue.TubesLoaded()) return kStatusInputFault;
            break;
        case project::kSectionComposed: {
            const int series =
                (d.ComposedKind == 2 ? sectiondata::kSeriesB : sectiondata::kSeriesTeeB) + d.SeriesItem;
            d.Series = series;
            catalogue.SetProfil(series);
            if (!catalogue.RolledLoaded()) return kStatusInputFault;
            break;
        }
        case project::kSectionWeldedI:
            return kStatusPassed;
        default:
            common::Show_program_error("Executive: неизвестный вид сечения " + std::to_string(d.SectionKind));
            return kStatusInputFault;
    }
    if (catalogue.Count <= 0) {
        platform::MessageBox("В выбранной серии сортамента нет сечений", "",
                             platform::kMbOk | platform::kMbIconError);
        return kStatusInputFault;
    }
    return kStatusPassed;
}

// Mass per metre of catalogue row i (tubes: tube row), kg/m.
double CatalogueMassPerMetre(const SelectProfData& d, int i, int tubeRow) {
    const TStandartProfil& catalogue = GlobalCatalogue();
    if (d.SectionKind == project::kSectionTube) {
        const double* row = catalogue.GetTubeRow(tubeRow);
        return row != nullptr ? row[TubeMassColumn(catalogue.TubeSeries)] : 0.0;
    }
    const double* row = catalogue.GetRow(i);
    return row != nullptr ? row[sectiondata::kColMass] : 0.0;
}

// The check runs of a selection told to the host while they last, also when
// the selection stops early.
class SelectionRunsScope {
  public:
    explicit SelectionRunsScope(EngineHost& host) : host_(host) { host_.SelectionRuns(true); }
    ~SelectionRunsScope() { host_.SelectionRuns(false); }
    SelectionRunsScope(const SelectionRunsScope&) = delete;
    SelectionRunsScope& operator=(const SelectionRunsScope&) = delete;

  private:
    EngineHost& host_;
};

// The model's diagrams kept for every candidate of a selection, while it
// runs (its winner is checked with diagrams made anew).
class KeptDiagramsScope {
  public:
    explicit KeptDiagramsScope(CheckContext& ctx) : ctx_(ctx) {
        ctx_.keptDiagrams = {true, false, {}, {}, 1};
    }
    ~KeptDiagramsScope() { ctx_.keptDiagrams = {}; }
    KeptDiagramsScope(const KeptDiagramsScope&) = delete;
    KeptDiagramsScope& operator=(const KeptDiagramsScope&) = delete;

  private:
    CheckContext& ctx_;
};

// What a selection asks of the check of a candidate, while it runs.
class CandidateScope {
  public:
    CandidateScope(CheckContext& ctx, SelectionCandidate role) : ctx_(ctx) { ctx_.candidate = role; }
    ~CandidateScope() { ctx_.candidate = kWholeRun; }
    CandidateScope(const CandidateScope&) = delete;
    CandidateScope& operator=(const CandidateScope&) = delete;

  private:
    CheckContext& ctx_;
};

}  // namespace

void ComposedPlateSize(int composedKind, const SectionRecord& s, const std::string& gradeKey, double& width,
                       double& thickness, double& weldLeg) {
    using common::RoundUpToStep;
    int status = 0;
    switch (composedKind) {
        case 0:
            width = RoundUpToStep(s.b1 + 190, 10);
            thickness = RoundUpToStep(0.65 * s.t1, 5);
            weldLeg = sectiondata::MinFilletLegForGrade(gradeKey, 0, 0, s.tw, thickness, &status);
            break;
        case 1:
            width = RoundUpToStep(s.b1 - 200, 10);
            thickness = RoundUpToStep(1.7 * s.t1, 5);
            weldLeg = sectiondata::MinFilletLegForGrade(gradeKey, 0, 0, s.tw, thickness, &status);
            break;
        case 2:
            width = RoundUpToStep(s.b2 + 190, 10);
            thickness = RoundUpToStep(0.8 * s.t2, 5);
            weldLeg = sectiondata::MinFilletLegForGrade(gradeKey, 0, 0, s.t2, thickness, &status);
            break;
        default:
            break;
    }
}

bool SizeLimitsApply(const SelectProfData& d) {
    // Tubes and the welded design have no size limits.
    return d.SizeLimitsOn != 0 &&
           (d.SectionKind == project::kSectionRolledI || d.SectionKind == project::kSectionPerforated ||
            d.SectionKind == project::kSectionComposed);
}

int Executive(CheckContext& ctx, int row, int step, std::int32_t& best, double& mass) {
    platform::MessageBoxCommandScope scope;
    SelectProfData& d = ctx.data;
    TStandartProfil& catalogue = GlobalCatalogue();

    // Start of every call.
    ctx.state.ThicknessRangeHit = 0;
    ctx.state.SkippedNotBending = 0;
    ctx.continuousBeamWarningShown = false;
    ctx.strongSteelWarningShown = false;
    ctx.utilisation.MarkAllNotComputed();
    best = -1;
    mass = 0;

    // A value that is no number stops the command before any run.
    if (!DesignValuesAreNumbers(d) || !DesignFactorsInRange(d)) return kStatusInputFault;
    int status = LoadSeries(ctx);
    if (status != kStatusPassed) return status;

    const int kind = d.SectionKind;
    const bool tube = kind == project::kSectionTube;
    const bool composed = kind == project::kSectionComposed;
    const bool welded = kind == project::kSectionWeldedI;
    const bool selection = row < 0;
    const double length = TotalLength(d);
    const double startLeg = d.kf;
    const double startPlateWidth = d.PlateWidth;
    const double startPlateThickness = d.PlateThickness;
    // A command that stops leaves the project's plate as it found it.
    auto stop = [&](int s) {
        if (composed && selection) {
            d.PlateWidth = startPlateWidth;
            d.PlateThickness = startPlateThickness;
            d.kf = startLeg;
        }
        return s;
    };
    auto totalMass = [&](double massPerMetre, const Plate* plate) {
        double m = massPerMetre * length / 1000;
        if (plate != nullptr) m += plate->thickness * kPlateDensity * plate->width * length;
        return m;
    };

    int finalRow = 0;   // catalogue row, or tube size
    int finalStep = 0;  // tube wall
    // The candidates' checks and the design's runs are no result to show.
    std::optional<SelectionRunsScope> selectionRuns;
    if (selection) selectionRuns.emplace(ctx.host);
    if (welded) {
        if (selection) {
            // A design that found no section passing every check shows the
            // one that failed least.
            status = WeldedSectionSelection(ctx, mass);
            if (status != kStatusPassed && status != kStatusFailed) return status;
        } else {
            const SectionRecord& s = ctx.weldedSection;
            mass = (s.b2 * s.t2 + s.b1 * s.t1 + s.hw * s.tw) * kPlateDensity * length;
            status = kStatusPassed;
        }
    } else if (selection) {
        double expansionRatio = 0;
        if (kind == project::kSectionPerforated) {
            status = ReadExpansionRatio(ctx, expansionRatio);
            if (status != kStatusPassed) return status;
        }
        const bool limitsOn = SizeLimitsApply(d);
        const double widthLimit = d.LimitWidth;
        const double heightLimit = d.LimitHeight;

        bool found = false;
        double bestMass = 1e12;
        int bestRow = -1, bestStep = 0;
        // The section shown when nothing passes: the last one checked whose
        // thicknesses lie within the steel's ranges, else the first checked.
        int fallbackRow = -1, fallbackStep = 0;
        int fitting = 0;  // candidates within the size limits
        // With the beam model's rows, whether a row is a bending row depends
        // on the section (m_ef): a candidate for which it is not cannot be
        // checked and is passed over; its box is kept for the case that no
        // candidate could be checked.
        std::vector<platform::MessageBoxDeferral::Box> notBendingBoxes;
        const KeptDiagramsScope keptDiagrams(ctx);
        for (int i = 0; i < catalogue.Count; ++i) {
            int walls = 1;
            Plate plate;
            if (tube) {
                if (catalogue.GetTubeThicknesses(i, walls) == nullptr || walls <= 0)
                    return stop(kStatusFailed);
            } else {
                SectionRecord s{};
                if (catalogue.SetSectionFromRow(s, i) != 0) {
                    common::Show_program_error("Executive: нет сечения с номером " + std::to_string(i));
                    return stop(kStatusInputFault);
                }
                if (composed) {
                    plate = PlateOf(ctx, s);
                    if (plate.width < 2 * s.tw) continue;
                }
                // The whole section as built: the perforated web raised, the
                // plate of a composed beam below its height and beside the
                // widest flange.
                const Envelope size = SectionEnvelope(ctx, s, expansionRatio, plate);
                if (limitsOn) {
                    if (widthLimit > 0 && size.width > widthLimit + kLimitTolerance) continue;
                    if (heightLimit > 0 && size.height > heightLimit + kLimitTolerance) continue;
                }
                if (composed) UsePlate(ctx, plate, startLeg);
            }
            ++fitting;
            for (int j = 0; j < walls; ++j) {
                ctx.state.SectionName = catalogue.Name(i);
                std::uint8_t thicknessFlag = 0;
                std::vector<platform::MessageBoxDeferral::Box> boxes;
                const double m = totalMass(CatalogueMassPerMetre(d, i, catalogue.FindTubeRowIndex(i, j)),
                                           composed ? &plate : nullptr);
                {
                    platform::MessageBoxDeferral deferral;
                    // Only whether the candidate passes counts, and not even
                    // that where it is no lighter than a section that passed.
                    const CandidateScope candidate(
                        ctx, found && !(m < bestMass) ? kCandidateNotTaken : kCandidateVerdict);
                    status = Check_profil(ctx, i, j, thicknessFlag);
                    boxes = deferral.Take();
                }
                if (status == kStatusBeamModelRow) {
                    ++ctx.state.SkippedNotBending;
                    if (notBendingBoxes.empty()) notBendingBoxes = std::move(boxes);
                    continue;
                }
                platform::MessageBoxDeferral::Show(boxes);
                if (StopsCommand(status)) return stop(status);
                if (thicknessFlag == 0) {
                    fallbackRow = i;
                    fallbackStep = j;
                } else {
                    ctx.state.ThicknessRangeHit = 1;
                    if (fallbackRow < 0) {
                        fallbackRow = i;
                        fallbackStep = j;
                    }
                }
                if (status != kStatusPassed) continue;
                if (m < bestMass) {
                    bestMass = m;
                    bestRow = i;
                    bestStep = j;
                    found = true;
                }
            }
        }
        if (fallbackRow < 0) {
            // No candidate could be checked: nothing is shown as selected.
            if (ctx.state.SkippedNotBending > 0) {
                ctx.state.SkippedNotBending = 0;
                platform::MessageBoxDeferral::Show(notBendingBoxes);
                return stop(kStatusBeamModelRow);
            }
            platform::MessageBox(fitting == 0 && limitsOn
                                     ? "Ни одно сечение выбранной серии сортамента не удовлетворяет заданным "
                                       "ограничениям на размеры сечения. Сечение не подобрано."
                                     : "Ни одно сечение выбранной серии сортамента не может быть проверено. "
                                       "Сечение не подобрано.",
                                 "", platform::kMbOk | platform::kMbIconError);
            return stop(kStatusNothingFits);
        }
        if (found) {
            status = kStatusPassed;
            finalRow = bestRow;
            finalStep = bestStep;
        } else {
            status = kStatusFailed;
            finalRow = fallbackRow;
            finalStep = fallbackStep;
        }
    } else {
        finalRow = row;
        finalStep = step;
        status = kStatusPassed;
    }

    selectionRuns.reset();

    // The section shown and its final check, which alone fills the table:
    // the kinds it does not run keep no factor of an earlier candidate.
    ctx.utilisation.MarkAllNotComputed();
    std::uint8_t thicknessFlag = 0;
    int finalStatus = kStatusPassed;
    if (welded) {
        best = -1;
        ctx.state.SectionName.assign(1, ' ');  // the welded section has no designation
        finalStatus = WeldedSectionCheck(ctx, thicknessFlag);
    } else {
        const int tubeRow = tube ? catalogue.FindTubeRowIndex(finalRow, finalStep) : -1;
        if ((tube && tubeRow < 0) || (!tube && catalogue.GetRow(finalRow) == nullptr)) {
            common::Show_program_error("Executive: в загруженной серии сортамента нет сечения с номером " +
                                       std::to_string(finalRow));
            return stop(kStatusInputFault);
        }
        best = tube ? tubeRow : finalRow;
        ctx.state.SectionName = catalogue.Name(finalRow);
        const Plate* plate = nullptr;
        Plate finalPlate;
        if (composed) {
            if (selection) {
                SectionRecord s{};
                catalogue.SetSectionFromRow(s, finalRow);
                finalPlate = PlateOf(ctx, s);
                if (finalPlate.width <= 2 * s.tw) finalPlate.width = 2 * s.tw;
                UsePlate(ctx, finalPlate, startLeg);
            } else {
                finalPlate.width = d.PlateWidth;
                finalPlate.thickness = d.PlateThickness;
            }
            plate = &finalPlate;
        }
        mass = totalMass(CatalogueMassPerMetre(d, finalRow, tubeRow), plate);
        finalStatus = Check_profil(ctx, finalRow, finalStep, thicknessFlag);
    }
    if (thicknessFlag != 0) ctx.state.ThicknessRangeHit = 1;
    if (finalStatus != kStatusPassed) status = finalStatus;

    RecordLargestFactor(ctx);
    return status;
}

}  // namespace checks
