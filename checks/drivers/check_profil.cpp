#include "checks/drivers/check_profil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "checks/check_status.h"
#include "checks/condition_check.h"
#include "checks/design_rows.h"
#include "checks/drivers/design_values.h"
#include "checks/executors/i_section_executor.h"
#include "checks/executors/perforation.h"
#include "checks/executors/tube_executor.h"
#include "checks/executors/weld_checks.h"
#include "checks/global_catalogue.h"
#include "checks/report_slots.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "project/entry_ranges.h"
#include "project/model_diagrams.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/steels.h"

namespace checks {

using project::SelectProfData;
using sectiondata::SectionProps;
using sectiondata::SectionRecord;

namespace {

constexpr double kSteelDensity = 7850e-6;  // kg/m per mm2 of section

#if defined(__GLIBC__)
// A check run of many rows allocates and frees some hundred kilobytes (the
// φb of every row, the records of its kinds). glibc hands the top of its
// heap back to the system whenever more than 128 kB lie free there, and
// takes it again at the next run: a selection or a welded design of
// thousands of runs spent a third of its time in those system calls and
// the page faults after them. The heap keeps what it has up to 64 MB and
// serves blocks of up to 32 MB from itself.
const bool kHeapKeptBetweenRuns = [] {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
}();
#endif

void ShowError(const std::string& text, const std::string& caption = "") {
    platform::MessageBox(text, caption, platform::kMbOk | platform::kMbIconError);
}

// The names of the element kinds in the messages.
const char* KindName(int kind) {
    static const char* const kNames[kElementKindCount] = {"центрально-растянутый", "центрально-сжатый",
                                                          "сжато-изгибаемый", "изгибаемый",
                                                          "растянуто-изгибаемый"};
    return (kind >= 0 && kind < kElementKindCount) ? kNames[kind] : "";
}

void ShowNotVerified(int kind, bool tube) {
    const std::string what =
        tube ? "Проверки труб и гнутых профилей для элементов вида \"" : "Проверки элементов вида \"";
    platform::MessageBox(what + KindName(kind) +
                             "\" в программе пока не выполняются. Сечение не проверено и не может считаться "
                             "удовлетворяющим условиям прочности и устойчивости.",
                         "", platform::kMbOk | platform::kMbIconWarning);
}

// Section slot 0 by the section kind of the project: the record, its
// CheckSectionType and the weld codes of the input.
struct PlacedSection {
    SectionRecord s{};
    int type = kTypeISection;
    int webWelds = -1;
    int plateWelds = -1;
};

int PlaceSection(CheckContext& ctx, int row, int step, PlacedSection& out) {
    const SelectProfData& d = ctx.data;
    sectiondata::TStandartProfil& catalogue = GlobalCatalogue();
    auto missingRow = [&]() {
        common::Show_program_error(
            "Check_profil: в загруженной серии сортамента нет сечения с номером " + std::to_string(row) +
            (d.SectionKind == project::kSectionTube ? ", толщиной стенки " + std::to_string(step)
                                                    : std::string()));
        return kStatusInputFault;
    };
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated:
            if (catalogue.SetSectionFromRow(out.s, row) != 0) return missingRow();
            out.type = kTypeISection;
            return kStatusPassed;
        case project::kSectionTube: {
            // A rectangular tube is checked as the user turned it.
            const bool turned =
                catalogue.TubeSeries == sectiondata::kSeriesRectTube && ctx.state.TubeOrientation == 1;
            const int tubeRow = catalogue.FindTubeRowIndex(row, step);
            if (tubeRow < 0 ||
                catalogue.SetSectionFromTubeRow(out.s, catalogue.TubeSeries, tubeRow, turned ? 1 : 0) != 0)
                return missingRow();
            out.type = catalogue.TubeSeries == sectiondata::kSeriesSquareTube ? kTypeSquareTube
                       : catalogue.TubeSeries == sectiondata::kSeriesRectTube ? kTypeRectTube
                                                                              : kTypeRoundTube;
            return kStatusPassed;
        }
        case project::kSectionWeldedI:
            out.s = ctx.weldedSection;
            out.type = kTypeISection;
            out.webWelds = 1;
            out.plateWelds = 0;
            return kStatusPassed;
        case project::kSectionComposed:
            if (catalogue.SetSectionFromRow(out.s, row) != 0) return missingRow();
            if (d.ComposedKind == 2) {
                out.type = kTypeISection;
                out.webWelds = 0;
                out.plateWelds = 1;
            } else {
                out.type = kTypeTeeComposed;
                out.webWelds = 1;
                out.plateWelds = 0;
            }
            return kStatusPassed;
        default:
            common::Show_program_error("Check_profil: неизвестный вид сечения " +
                                       std::to_string(d.SectionKind));
            return kStatusInputFault;
    }
}

// The project's element table and design-force rows within their capacities.
bool ProjectCountsValid(const SelectProfData& d) {
    if (d.ElementCount < 0 || d.ElementCount > project::kMaxElements) return false;
    for (int e = 0; e < d.ElementCount; ++e) {
        const int n = d.RsuCount[static_cast<std::size_t>(e)];
        if (n < 0 || n > project::kMaxRsuRows) return false;
    }
    return true;
}

// `places`: where the beam model's rows stand for the section under check
// (ModelRowPlaces; empty: as they are).
std::vector<DesignForceRow> ProjectDesignForceRows(const SelectProfData& d,
                                                   const project::BeamModelDiagrams& md,
                                                   const std::vector<project::ModelRowPlace>& places) {
    std::vector<DesignForceRow> rows;
    const bool beamModel = d.RsuSource == project::kRsuBeamModel;
    const bool rackModel = d.RsuSource == project::kRsuRackModel;
    for (int e = 0; e < d.ElementCount; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        for (int r = 0; r < d.RsuCount[ei]; ++r) {
            const std::size_t ri = static_cast<std::size_t>(r);
            DesignForceRow row;
            row.element = e;
            row.length = d.L[ei];
            row.forces = d.Rsu[ei][ri];
            row.qz = d.qz[ei][ri];
            if (beamModel) row.self_weight = d.ModelSelfWeightRsu[ri];
            // The combination and point that give the row's criterion with
            // the own weight of this section.
            if (beamModel && e == 0 && ri < places.size() && places[ri].combination >= 0) {
                const project::ModelRowAt at = project::ModelRowAtPlace(md, places[ri]);
                row.forces = at.forces;
                row.self_weight = at.selfWeight;
            }
            // Each region of the rack has its own self-weight parts.
            if (rackModel) row.self_weight = d.ModelSelfWeightOfRow[ei][ri];
            rows.push_back(row);
        }
    }
    return rows;
}

// A diagram of the beam model as the check reads it, with the own weight of
// the section under check: the model ran with the section of mass m0, and
// the self-weight case's part of its moments, axial forces and loads grows
// with m/m0 (`massRatio`), as the rows' self-weight parts do (BuildDesignRows).
// At a ratio of 1 the model's values are taken as they are. Filled in place,
// the storage of `m` kept (a selection makes each candidate's diagrams in
// those of the candidate before).
void FillMemberDiagram(const project::BeamModelDiagrams& md, const project::ModelRowDiagram& one, double rowX,
                       double massRatio, MemberDiagram& m) {
    m.length = md.Length;
    m.supports.clear();
    for (const auto& sp : md.Supports) m.supports.push_back({sp.X, sp.Clamp});
    m.x.assign(one.X.begin(), one.X.end());
    m.M.assign(one.M.begin(), one.M.end());
    m.N.assign(one.N.begin(), one.N.end());
    const double grow = massRatio - 1;
    if (grow != 0 && one.MSelf.size() == m.M.size())
        for (std::size_t i = 0; i < m.M.size(); ++i) m.M[i] += grow * one.MSelf[i];
    if (grow != 0 && one.NSelf.size() == m.N.size())
        for (std::size_t i = 0; i < m.N.size(); ++i) m.N[i] += grow * one.NSelf[i];
    m.loads.clear();
    for (const project::ModelDiagramLoad& q : one.Loads) {
        const double f = q.SelfWeight ? massRatio : 1.0;
        m.loads.push_back({q.X1, q.X2, f * q.Q1, f * q.Q2, q.Flange});
    }
    m.rowX = rowX;
    m.combination = one.Combination;
}

// The beam model's diagrams apply while the project's rows are the model's:
// one element, a diagram for each of its rows.
bool ModelDiagramsApply(const CheckContext& ctx) {
    const project::SelectProfData& d = ctx.data;
    const project::BeamModelDiagrams& md = ctx.state.ModelDiagrams;
    return d.RsuSource == project::kRsuBeamModel && d.ElementCount == 1 && !md.Rows.empty() &&
           md.Rows.size() == static_cast<std::size_t>(d.RsuCount[0]);
}

// m/m0 as the model's diagrams feel it: 1 where no combination holds the
// self-weight case (the diagrams are then those of every section), and for
// the section the model ran with, whose mass the model computed in another
// order of the same factors (a ratio a few units of the last place off 1).
double DiagramMassRatio(const CheckContext& ctx, double massRatio) {
    const project::BeamModelDiagrams& md = ctx.state.ModelDiagrams;
    const bool ownWeight = std::any_of(md.Combinations.begin(), md.Combinations.end(),
                                       [](const project::ModelRowDiagram& c) { return !c.MSelf.empty(); });
    if (!ownWeight || !std::isfinite(massRatio) || std::fabs(massRatio - 1) <= 1e-12) return 1.0;
    return massRatio;
}

// Storage for `count` diagrams: that of `kept` where nothing else holds it
// (the check that read it has ended), else new.
std::shared_ptr<std::vector<MemberDiagram>> DiagramStorage(std::shared_ptr<std::vector<MemberDiagram>> kept,
                                                           std::size_t count) {
    if (!kept || kept.use_count() != 1) kept = std::make_shared<std::vector<MemberDiagram>>();
    kept->resize(count);
    return kept;
}

// The beam model's own diagrams of its rows, one design row each (the beam
// model is one element whose rows carry no qz): each kept where the row's
// moment is the diagram's at the row's section (rows edited since the
// take-over have none). In `storage` where it may be reused.
std::shared_ptr<std::vector<MemberDiagram>> ModelDiagramsOfRows(
    const CheckContext& ctx, double massRatio, const std::vector<project::ModelRowPlace>& places,
    std::shared_ptr<std::vector<MemberDiagram>> storage) {
    const project::SelectProfData& d = ctx.data;
    const project::BeamModelDiagrams& md = ctx.state.ModelDiagrams;
    if (!ModelDiagramsApply(ctx)) return nullptr;
    auto diagrams = DiagramStorage(std::move(storage), md.Rows.size());
    const double grow = massRatio - 1;
    std::vector<const project::ModelRowDiagram*> giving;
    for (std::size_t s = 0; s < md.Rows.size(); ++s) {
        MemberDiagram& m = (*diagrams)[s];
        // A row carried to another combination or point by the own weight
        // of this section: that combination's diagram, read there.
        if (s < places.size() && places[s].combination >= 0) {
            const project::ModelRowDiagram& c =
                md.Combinations[static_cast<std::size_t>(places[s].combination)];
            FillMemberDiagram(md, c, c.X[static_cast<std::size_t>(places[s].station)], massRatio, m);
            m.alternatives.clear();
            continue;
        }
        const project::ModelRowDiagram& r = md.Rows[s];
        const double x = d.ModelRsuX[0][s] * 1000;
        // The row's station is the float of its position, as the take-over
        // put it among the stations: the position in double may lie just
        // beyond it (2000.5 mm beside a support) and find the next station,
        // another moment.
        const double station = static_cast<float>(x);
        const std::size_t k = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(
            std::lower_bound(r.X.begin(), r.X.end(), station) - r.X.begin(), 0,
            std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(r.X.size()) - 1, 0)));
        const auto near = [](double M, double My) { return std::fabs(M - My) <= 0.02 * std::fabs(My) + 5e4; };
        // The model's own values tell whether the row is the diagram's.
        const bool given = r.X.size() >= 2 && r.X.size() == r.M.size() && d.qz[0][s] == 0 &&
                           near(r.M[k], d.Rsu[0][s][project::kRsuMy] * 1e6);
        if (!given) {
            m = MemberDiagram{};
            continue;
        }
        // Of the combinations that give it there, those that still give it
        // with the own weight of the section under check: two that met with
        // the model's own weight part where one of them holds more of the
        // self-weight case.
        giving.clear();
        giving.push_back(&r);
        for (const project::ModelRowDiagram& other : r.AlsoGiving) giving.push_back(&other);
        if (grow != 0) {
            const double My =
                (d.Rsu[0][s][project::kRsuMy] + grow * d.ModelSelfWeightRsu[s][project::kRsuMy]) * 1e6;
            const auto givesIt = [&](const project::ModelRowDiagram* c) {
                if (c->M.size() != r.X.size()) return false;
                const double own = c->MSelf.size() == c->M.size() ? c->MSelf[k] : 0.0;
                return near(c->M[k] + grow * own, My);
            };
            // None of them where the rounding of the rows parts them all:
            // every one is read, as the model gave them.
            if (std::any_of(giving.begin(), giving.end(), givesIt))
                giving.erase(std::remove_if(giving.begin(), giving.end(),
                                            [&](const project::ModelRowDiagram* c) { return !givesIt(c); }),
                             giving.end());
        }
        FillMemberDiagram(md, *giving.front(), x, massRatio, m);
        m.alternatives.resize(giving.size() - 1);
        for (std::size_t a = 1; a < giving.size(); ++a)
            FillMemberDiagram(md, *giving[a], x, massRatio, m.alternatives[a - 1]);
    }
    return diagrams;
}

// The diagram of every combination of the beam model, while its rows are
// the project's.
std::shared_ptr<std::vector<MemberDiagram>> ModelDiagramsOfCombinations(
    const CheckContext& ctx, double massRatio, std::shared_ptr<std::vector<MemberDiagram>> storage) {
    const project::BeamModelDiagrams& md = ctx.state.ModelDiagrams;
    if (!ModelDiagramsApply(ctx) || md.Combinations.empty()) return nullptr;
    auto diagrams = DiagramStorage(std::move(storage), md.Combinations.size());
    for (std::size_t c = 0; c < md.Combinations.size(); ++c)
        FillMemberDiagram(md, md.Combinations[c], 0, massRatio, (*diagrams)[c]);
    return diagrams;
}

void FillCheckInput(const CheckContext& ctx, const PlacedSection& placed, double expansionRatio,
                    double massRatio, const project::SectionDeflection& deflection,
                    const std::vector<project::ModelRowPlace>& places, CheckInput& in) {
    const SelectProfData& d = ctx.data;
    in.gamma_c = d.gamma_c;
    in.gamma_n = d.gamma_n;
    in.lambda_u_a = d.FlexCompA;
    in.lambda_u_b = d.FlexCompB;
    in.lambda_u_tension = d.FlexTens;
    in.gamma_n_item = d.GammaNItem;
    in.element_class = d.ElementClass;
    in.structure_group = d.Gruppa;
    in.gamma_m = d.gamma_m;
    in.stiffener_step = d.EdgeStep;
    in.stiffener_arrangement = d.EdgeArrangement;
    in.web_welds = placed.webWelds;
    in.plate_welds = placed.plateWelds;
    in.weld_leg = d.kf;
    // The model's span and deflection belong to the beam model's forces
    // alone: a project may keep them from a model after its forces were
    // typed again (or come from the rack), and check 20 would then judge a
    // deflection of 0. The span is that of the segment whose deflection
    // governs for this section.
    const bool beamModel = d.RsuSource == project::kRsuBeamModel;
    in.model_span = beamModel ? deflection.limitLength : 0;
    in.model_deflection = beamModel ? d.CorrectedDeflection : 0;
    if (beamModel) {
        in.model_deflection_f0 = deflection.f0;
        in.model_deflection_fg = deflection.fg;
        in.model_deflection_combination = deflection.combination;
    }
    for (std::size_t s = 0; s < places.size() && s < in.model_row_combination.size(); ++s) {
        if (places[s].combination < 0) continue;
        in.model_row_combination[s] = places[s].combination + 1;
        in.model_row_x[s] = project::ModelRowAtPlace(ctx.state.ModelDiagrams, places[s]).x;
    }
    // Typed forces and the rack model give every element its own restraint
    // step l_c; the beam model gives the steps of its flange bracing.
    const bool elementSteps = d.RsuSource == project::kRsuTyped || d.RsuSource == project::kRsuRackModel;
    for (int e = 0; e < d.ElementCount; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        in.length[ei] = d.L[ei];
        in.lef_xz[ei] = d.L[ei] * d.mu_XZ[ei];
        in.lef_xy[ei] = d.L[ei] * d.mu_XY[ei];
        in.restraint_step_1[ei] = elementSteps ? d.l_c[ei] : d.ModelRestraintStep1;
        in.restraint_step_2[ei] = elementSteps ? d.l_c[ei] : d.ModelRestraintStep2;
        // The models always give a step (their bracing, or lef_XY); a typed
        // element may leave it empty.
        in.restraint_step_empty[ei] = in.restraint_step_1[ei] == 0 || in.restraint_step_2[ei] == 0 ? 1 : 0;
    }
    in.camber = d.Strela;
    in.deflection_limit = d.DeltaLimitN;
    in.model_local_max = d.ModelMaxima;
    if (d.SectionKind == project::kSectionPerforated) {
        in.perforated = 1;
        in.perforation_k = expansionRatio;
        in.perforation_angle = d.PerforAlfa;
    }
    if (d.SectionKind == project::kSectionComposed) {
        in.composed = 1;
        in.composed_kind = d.ComposedKind;
        in.plate_width = d.PlateWidth;
        in.plate_thickness = d.PlateThickness;
    } else {
        in.composed_kind = -1;
    }
    in.qy_index = d.QyPosition;
    in.load_flange = static_cast<std::uint8_t>(d.QyPosition);
    in.support_scheme = static_cast<std::uint8_t>(d.SupportScheme);
    in.restraints_in_span = static_cast<std::uint8_t>(d.G1_Count);
    in.load_kind = static_cast<std::uint8_t>(d.G1_Load);
    // A cantilever model (a beam, or a rack clamped at its foot) with both
    // tip and distributed loads: neither kind of table Ж.2 describes it
    // alone, and which gives the lower φb depends on the section and the
    // loaded flange.
    const bool model = d.RsuSource == project::kRsuBeamModel || d.RsuSource == project::kRsuRackModel;
    in.both_cantilever_loads = ctx.state.CantileverBothLoads != 0 && model && d.SupportScheme == 1 ? 1 : 0;
    in.cantilever_point_loads = ctx.state.CantileverPointLoads != 0 && model && d.SupportScheme == 1 ? 1 : 0;
    // The model's diagrams with the own weight of this section. A selection
    // keeps them for the next candidate: as they are where its mass gives
    // the same ratio, else remade in their storage.
    CheckContext::KeptDiagrams& kept = ctx.keptDiagrams;
    const double ratio = DiagramMassRatio(ctx, massRatio);
    if (!(kept.keep && kept.made && kept.massRatio == ratio)) {
        std::shared_ptr<std::vector<MemberDiagram>> rows =
            ModelDiagramsOfRows(ctx, ratio, places, std::move(kept.rows));
        std::shared_ptr<std::vector<MemberDiagram>> combinations =
            ModelDiagramsOfCombinations(ctx, ratio, std::move(kept.combinations));
        if (kept.keep) kept = {true, true, rows, combinations, ratio};
        in.member_diagrams = std::move(rows);
        in.combination_diagrams = std::move(combinations);
    } else {
        in.member_diagrams = kept.rows;
        in.combination_diagrams = kept.combinations;
    }
    in.selection_candidate = ctx.candidate;
    in.stiffener_step_given = d.EdgeStepGiven != 0 ? 1 : 0;
    in.simple_beam = d.SimpleBeam != 0 ? 1 : 0;
    in.beam_model_rows = d.RsuSource == project::kRsuBeamModel ? 1 : 0;
    in.separate_plate_steel = d.SeparatePlateMaterial != 0 ? 1 : 0;
    // The weld parameters from the valid flag through γwf, twice.
    sectiondata::WeldParamRecord w = ctx.weldParams;
    w.gamma_wz = 0;
    in.weld_params = w;
    in.weld_params_2 = w;
}

// The class of the element by its stress-strain state asks for plastic work
// that a continuous beam or a high-strength steel does not allow.
void ShowClassWarnings(CheckContext& ctx) {
    const SelectProfData& d = ctx.data;
    if (d.ElementClass <= 1) return;
    const std::string cls = std::to_string(d.ElementClass);
    const std::string tail = "\nРасчет будет выполняться в предположении упругой работы стали.";
    const int flags = platform::kMbOk | platform::kMbIconWarning;
    if (!d.SimpleBeam && !ctx.continuousBeamWarningShown) {
        ctx.continuousBeamWarningShown = true;
        platform::MessageBox(
            "Для неразрезной балки задан класс элементов конструкции по НДС \"" + cls + "\". " + tail,
            "Противоречивые условия", flags);
    }
    const std::string key = CompleteGradeKey(ctx.materials.Current().GradeKeyBytes(), ctx.memberSteelSuffix);
    sectiondata::SteelRangeRecord at10;
    const int status = sectiondata::CheckThickness(key, 10, &at10, false);
    if (status != sectiondata::kUnknownGrade && at10.Ryn > 440 && !ctx.strongSteelWarningShown) {
        ctx.strongSteelWarningShown = true;
        platform::MessageBox(
            "Для стали с Ryn > 440 МПа задан класс элементов конструкции по НДС " + cls + ". " + tail,
            "Противоречивые условия", flags);
    }
}

// Ry and Run of the governing thickness and the bounds of its range (for
// tubes the grade's whole span) go to the project data after an executor run.
void RecordSteelOfRun(CheckContext& ctx, const ConditionRecord& cr, bool tube) {
    const std::string key = cr.SteelGrade();
    const double t = cr.governing_thickness;
    int status = 0;
    const double Ry = sectiondata::GetRy(key, t, &status, false);
    if (status > 0) return;
    const double Run = sectiondata::GetRun(key, t, &status, false);
    if (status > 0) return;
    SelectProfData& d = ctx.data;
    d.Ry = Ry;
    d.Ru = Run;
    if (tube) {
        sectiondata::SteelRecord steel;
        if (sectiondata::GetSteel(key, &steel) != 0) return;
        d.RangeFrom = steel.bounds[0];
        d.RangeTo = steel.bounds[static_cast<std::size_t>(steel.count)];
    } else {
        d.RangeFrom = cr.range_from;
        d.RangeTo = cr.range_to;
    }
}

}  // namespace

std::string CompleteGradeKey(const std::string& key, const std::string& suffix) {
    if (suffix.empty()) return key;
    if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        return key;
    return key + suffix;
}

std::string EffectiveLengthFault(const SelectProfData& d) {
    const int count = std::clamp(d.ElementCount, 0, project::kMaxElements);
    for (int e = 0; e < count; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        const double L = d.L[ei];
        for (const bool xz : {true, false}) {
            const double mu = xz ? d.mu_XZ[ei] : d.mu_XY[ei];
            // !(x > 0) also refuses a factor that is no number.
            if (mu > 0 && L * mu > 0) continue;
            const char* plane = xz ? "XZ" : "XY";
            return "элемент №" + std::to_string(e + 1) + " - расчетная длина lef_" + plane +
                   " (коэффициент μ_" + plane + ") не больше нуля";
        }
    }
    return {};
}

std::string RestraintStepFault(const SelectProfData& d) {
    // A step equal to the length, typed in metres, may differ from it in
    // the last digits of its millimetres.
    constexpr double kTolerance = 1e-3;  // mm
    // The beam model's field its steps are typed in.
    constexpr const char* kBeamStepField = "Шаг раскрепления в пл XY Lef_XY*, м";
    const auto metres = [](double mm) { return platform::FormatGeneral(mm / 1000); };
    // Tubes have no compressed flange to restrain.
    if (d.SectionKind == project::kSectionTube) return {};
    const int count = std::clamp(d.ElementCount, 0, project::kMaxElements);
    if (d.RsuSource == project::kRsuBeamModel) {
        // The model's bracing steps against the beam it was taken from.
        const double L = count > 0 ? d.L[0] : 0;
        const double step = std::max(d.ModelRestraintStep1, d.ModelRestraintStep2);
        if (L > 0 && step > L + kTolerance)
            return std::string("шаг раскрепления в расчетной модели балки (поле \"") + kBeamStepField +
                   "\", " + metres(step) + " м) больше длины балки " + metres(L) + " м";
        return {};
    }
    // The rack model's field its step is typed in: the element table shows
    // the model's values and takes no entry.
    constexpr const char* kRackStepField = "Шаг раскрепления сжатого пояса l_с*, м";
    const bool rack = d.RsuSource == project::kRsuRackModel;
    for (int e = 0; e < count; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        if (!(d.L[ei] > 0 && d.l_c[ei] > d.L[ei] + kTolerance)) continue;
        const std::string element = "элемент №" + std::to_string(e + 1);
        if (rack)
            return element + " - шаг раскрепления сжатого пояса в расчетной модели стойки (поле \"" +
                   kRackStepField + "\", " + metres(d.l_c[ei]) +
                   " м) больше длины участка стойки L = " + metres(d.L[ei]) + " м";
        return element + " - шаг раскрепления сжатого пояса (поле \"l_с*, м\", " + metres(d.l_c[ei]) +
               " м) больше длины элемента L = " + metres(d.L[ei]) + " м";
    }
    return {};
}

int ReadExpansionRatio(CheckContext& ctx, double& k) {
    double value = 0;
    if (project::ParseEntry(project::kPerforKRange, kExpansionRatioLabel, ctx.host.ExpansionRatioText(),
                            &value) != 0)
        return kStatusInputFault;
    k = value;
    return kStatusPassed;
}

namespace {

// A copy of the record as kind g's executor left it, for the report of the
// kind (without the copies of the earlier kinds).
void KeepKindRecord(ConditionRecord& cr, int g) {
    auto copy = std::make_shared<ConditionRecord>(cr);
    copy->kind_records = {};
    cr.kind_records[static_cast<std::size_t>(g)] = std::move(copy);
}

// True when kind g is the own kind of a design row that a failed kind
// checked for its kept checks alone.
bool OwnKindOfKeptRows(const ConditionRecord& cr, const std::array<bool, kElementKindCount>& failedKinds,
                       int g) {
    for (int i = 0; i < cr.row_count; ++i) {
        const auto& kinds = cr.row_kinds[static_cast<std::size_t>(i)];
        const int limited = kinds[kRowLimitedKind] - 1;
        if (limited >= 0 && limited < kElementKindCount && limited != g &&
            failedKinds[static_cast<std::size_t>(limited)] && kinds[static_cast<std::size_t>(g)] == 1)
            return true;
    }
    return false;
}

// Runs the executor of the element kind in input.element_kind once; the
// results, elements and check statuses are those of this run.
int RunExecutor(ConditionRecord& cr, CheckInput& input, bool tube, std::int32_t& code,
                ExecutorResults& results, ExecutorElements& elements) {
    results = {};
    elements = {};
    code = 0;
    cr.status_of_check = MakeNoRows();
    return tube ? CheckExecuteTube(cr, input, code, results, elements)
                : Check_Execute(cr, input, code, results, elements);
}

// The flange-to-web welds of a welded or composed section. Their legs are a
// property of the section (п. 14.1.7: at most 1.2 t of the thinner part
// joined, at least the leg of table 38 for the thicker one) and their
// strength is due under the shear of every design row (п. 14.1.16), whatever
// the kinds of the rows: the compressed-bent and bending runs check them
// among their own checks; when no run of the kinds present did, they are
// checked here over every design row. The largest weld factor of the run
// and its element go into the utilisation table. kStatusFailed when a weld
// factor is above 1 at two decimals.
int MemberWelds(CheckContext& ctx, ConditionRecord& cr, const CheckInput& input) {
    UtilisationTable& u = ctx.utilisation;
    const bool checkedByKind = cr.welds.Get(weld_slots::kIx) > 0;
    if (!checkedByKind) {
        bool any = false;
        for (const std::uint8_t flag : cr.weld_perform) any = any || flag == 1;
        if (!any || cr.row_count < 1) return kStatusPassed;
        const WeldCheckResult welds = CheckWeld_CV(cr, input, 0, cr.row_count - 1);
        if (welds.status != kStatusPassed) return welds.status;
        u.weld_factor = welds.factor;
        u.weld_element = welds.element;
    } else {
        // The factor of the kind that checked them (the same welds, rows and
        // factors in either run), with its element.
        for (const int g : {kCompressedBent, kBending}) {
            const std::size_t gi = static_cast<std::size_t>(g);
            const double f = u.factor[gi][kWeldCheckPosition];
            if (UtilisationTable::IsComputed(f) && f > u.weld_factor) {
                u.weld_factor = f;
                u.weld_element = static_cast<std::int32_t>(u.factor_element[gi][kWeldCheckPosition]);
            }
        }
    }
    return UtilisationTable::IsComputed(u.weld_factor) && FactorFails(u.weld_factor) ? kStatusFailed
                                                                                     : kStatusPassed;
}

// The bent kind of a cantilever loaded both at its tip and along its length:
// run with the tip load of table Ж.2 (load kind 0), then with the
// distributed load (1), and keep the whole run (factors, record with its φb,
// load kind) whose check 8 is larger; of equal ones the larger of all its
// factors, and of those the tip run. A run that ended early is kept as it is.
int RunWithBothCantileverLoads(ConditionRecord& cr, CheckInput& input, bool tube, std::int32_t& code,
                               ExecutorResults& results, ExecutorElements& elements) {
    constexpr int kTip = 0, kDistributed = 1;
    constexpr std::size_t kLateral = 8;  // check 8 of the bent kind, I-sections and tubes alike
    const auto completed = [](int status) { return status == 0 || status == kStatusNotVerified; };
    const ConditionRecord start = cr;
    input.load_kind = kTip;
    const int tipStatus = RunExecutor(cr, input, tube, code, results, elements);
    if (!completed(tipStatus)) return tipStatus;
    ConditionRecord tipRecord = cr;
    const ExecutorResults tipResults = results;
    const ExecutorElements tipElements = elements;
    const std::int32_t tipCode = code;

    cr = start;
    input.load_kind = kDistributed;
    const int distributedStatus = RunExecutor(cr, input, tube, code, results, elements);
    if (!completed(distributedStatus)) return distributedStatus;
    const int count = std::clamp(input.check_count, 0, static_cast<int>(results.size()));
    const auto largest = [count](const ExecutorResults& r) {
        return count > 0 ? *std::max_element(r.begin(), r.begin() + count) : 0.0;
    };
    const bool distributedGoverns =
        results[kLateral] > tipResults[kLateral] ||
        (results[kLateral] == tipResults[kLateral] && largest(results) > largest(tipResults));
    if (distributedGoverns) return distributedStatus;
    cr = std::move(tipRecord);
    results = tipResults;
    elements = tipElements;
    code = tipCode;
    input.load_kind = kTip;
    return tipStatus;
}

}  // namespace

int Check_profil(CheckContext& ctx, int row, int step, std::uint8_t& thicknessFlag) {
    platform::MessageBoxCommandScope scope;
    SelectProfData& d = ctx.data;
    ConditionRecord& cr = GlobalConditionRecord();
    const bool tube = d.SectionKind == project::kSectionTube;

    // 1. A run starts afresh.
    cr.section_slot = 0;
    cr.section_slot_aux = 0;
    ClearReportSlots(cr);
    // The record's copy of the last run's input lets go of that run's model
    // diagrams: no report reads them, and a selection remakes them in their
    // own storage for its next candidate where nothing else holds it.
    cr.input.member_diagrams.reset();
    cr.input.combination_diagrams.reset();
    cr.input.lateral_torsional_memo.reset();
    ctx.state.KindsPresent.fill(0);
    ctx.utilisation.weld_factor = -1.0;
    ctx.utilisation.weld_element = -1;
    ctx.host.SetWeldCheckPageVisible(false);

    if (!ProjectCountsValid(d)) {
        ShowError(
            "Проверки не выполняются: число элементов или строк РСУ элемента вне допустимых пределов (" +
            std::to_string(project::kMaxElements) + " элементов, " + std::to_string(project::kMaxRsuRows) +
            " строк РСУ в элементе).");
        return kStatusInputFault;
    }
    if (!DesignValuesAreNumbers(d) || !DesignFactorsInRange(d)) return kStatusInputFault;

    // 2. The section under check.
    PlacedSection placed;
    int status = PlaceSection(ctx, row, step, placed);
    if (status != kStatusPassed) return status;
    const bool welded = d.SectionKind == project::kSectionWeldedI;
    const bool composed = d.SectionKind == project::kSectionComposed;
    if (welded || composed) {
        if (!(d.kf > 0)) {
            ShowError("Не задан катет сварных швов", " ");
            ctx.host.ActivateDataPage(welded ? EngineHost::DataPage::kWeldedSection
                                             : EngineHost::DataPage::kComposedSection);
            return kStatusInputFault;
        }
        ctx.host.SetWeldCheckPageVisible(true);
    }
    // A welded flange no wider than the web has no overhang to weld to: its
    // local stability (a negative overhang) would read as a pass.
    if (welded && placed.s.tw > 0 && !(placed.s.b1 > placed.s.tw && placed.s.b2 > placed.s.tw)) {
        ShowError("Проверки не выполняются: полка сварного двутавра не шире его стенки.");
        return kStatusAborted;
    }
    // A flange no wider than it is thick is no plate of an I-section: the
    // α of formula (Ж.3), which counts b·t³ for it, would give it a
    // lateral-torsional resistance it does not have.
    if (welded && !(placed.s.b1 > placed.s.t1 && placed.s.b2 > placed.s.t2)) {
        ShowError("Проверки не выполняются: полка сварного двутавра не шире своей толщины.");
        return kStatusAborted;
    }
    cr.sections[0].section_type = placed.type;
    cr.sections[0].section = placed.s;

    // 3. The shown section.
    ctx.state.ShownSection = placed.s;
    ctx.state.ShownSectionKind = placed.type;

    // 4. Properties of the section as built: the perforated beam with its web
    //    raised by the height the checks use, the composed beam with its plate.
    //    A perforated web is cut and welded again, none of it removed: a
    //    metre of the member weighs a metre of its parent (steelArea).
    double expansionRatio = 0;
    SectionProps p;
    double steelArea = 0;
    if (d.SectionKind == project::kSectionPerforated) {
        status = ReadExpansionRatio(ctx, expansionRatio);
        if (status != kStatusPassed) return status;
        sectiondata::PerforatedTeeProps tees;
        status = sectiondata::PerforatedSectionProps(placed.s, p, PerforationHeight(expansionRatio, placed.s),
                                                     tees);
        steelArea = tees.Aparent;
    } else if (composed) {
        status = sectiondata::AddPlateToSection(placed.type, placed.s, d.PlateWidth, d.PlateThickness, p,
                                                d.ComposedKind);
    } else {
        status = sectiondata::Get_param_sect_comm(placed.type, placed.s, p);
    }
    if (status != sectiondata::kPropsOk) return kStatusAborted;
    const double massPerMetre = (steelArea > 0 ? steelArea : p.A) * kSteelDensity;

    // 5. The beam model's deflection for the section under check: each
    //    combination's self-weight part grows with the mass, the whole with
    //    the stiffness, and the largest of them governs (which combination
    //    gives it depends on the section's own weight).
    const bool beamModel = d.RsuSource == project::kRsuBeamModel;
    // The rows of either model carry the self-weight of the section the
    // model assumed; they follow the section under check.
    const bool modelRows = beamModel || d.RsuSource == project::kRsuRackModel;
    const double massRatio = (modelRows && d.ModelUnitMass > 0) ? massPerMetre / d.ModelUnitMass : 1.0;
    project::SectionDeflection deflection;
    if (beamModel) deflection = project::BeamModelDeflection(ctx.state.ModelDiagrams, d, massRatio, p.Ix);
    d.CorrectedDeflection = beamModel ? deflection.f : 0;

    // 6. Design rows: those of the beam model where the own weight of this
    //    section gives their criteria (the largest moment of a sense, shear,
    //    axial force) in another combination or at another point.
    const std::vector<project::ModelRowPlace> rowPlaces =
        ModelDiagramsApply(ctx)
            ? project::ModelRowPlaces(ctx.state.ModelDiagrams, d, DiagramMassRatio(ctx, massRatio))
            : std::vector<project::ModelRowPlace>{};
    const std::vector<DesignForceRow> forceRows =
        ProjectDesignForceRows(d, ctx.state.ModelDiagrams, rowPlaces);
    DesignRowSettings rowSettings;
    rowSettings.gamma_n = d.gamma_n;
    rowSettings.Krn = d.Krn;
    rowSettings.beam_model = modelRows;
    rowSettings.mass_ratio = massRatio;
    cr.model_mass_ratio = massRatio;
    status = BuildDesignRows(cr, forceRows, rowSettings);
    if (status != kStatusPassed) return status;

    // 7. Steels: the member's, and the plate's or web's.
    const std::string memberKey = CompleteGradeKey(d.ProfileMaterial.GradeKeyBytes(), ctx.memberSteelSuffix);
    if (d.ProfileMaterial.GradeKeyBytes().empty()) {
        ShowError("Не задана марка стали");
        return kStatusUnknownGrade;
    }
    cr.steel = d.ProfileMaterial;
    if (!cr.steel.SetGradeKeyBytes(memberKey)) {
        ShowError("Стали " + sectiondata::SteelName(memberKey) + " нет в списке сталей");
        return kStatusUnknownGrade;
    }
    if (!(cr.steel.E > 0) || !std::isfinite(cr.steel.E)) {
        ShowError("Не задан модуль упругости стали " + sectiondata::SteelName(memberKey));
        return kStatusInputFault;
    }
    cr.plate_steel = cr.steel;
    if (d.SeparatePlateMaterial != 0) {
        cr.plate_steel = d.PlateMaterial;
        cr.plate_steel.SetGradeKeyBytes(
            CompleteGradeKey(d.PlateMaterial.GradeKeyBytes(), ctx.plateSteelSuffix));
    }

    // 8. Without effective lengths (or rows) the design forces were not obtained.
    if (d.ElementCount < 1 || d.mu_XZ[0] == 0 || d.mu_XY[0] == 0 || cr.row_count == 0) {
        ShowError("Проверки не выполняются, т.к. РСУ не получены.");
        return kStatusInputFault;
    }
    // Every element needs both effective lengths: a length of 0 would give
    // a slenderness of 0 and a buckling factor of 1 to a member that buckles.
    if (const std::string fault = EffectiveLengthFault(d); !fault.empty()) {
        ShowError("Проверки не выполняются: " + fault + ".");
        return kStatusInputFault;
    }
    // The compressed flange is restrained at the element's ends at least: a
    // longer step (a stale one of an earlier member) is no input of this one.
    if (const std::string fault = RestraintStepFault(d); !fault.empty()) {
        ShowError("Проверки не выполняются: " + fault + ".");
        return kStatusInputFault;
    }

    // 9. The input of the run, built fresh.
    CheckInput input{};
    FillCheckInput(ctx, placed, expansionRatio, massRatio, deflection, rowPlaces, input);

    // 10. Steel resistance and element kinds.
    status = SetConditionCheck(cr, input, ctx.state.KindsPresent);
    if (status != kStatusPassed) {
        if (status == kStatusThicknessBelow || status == kStatusThicknessAbove) thicknessFlag = 1;
        return status;
    }

    // A row counts only for an element class of 1 to 3 (a bent row would
    // take the plastic formulas of a class that is none); without one it
    // would go unchecked.
    for (int i = 0; i < cr.row_count; ++i) {
        const auto& kinds = cr.row_kinds[static_cast<std::size_t>(i)];
        if (std::none_of(kinds.begin(), kinds.begin() + kElementKindCount,
                         [](std::uint8_t k) { return k != 0; })) {
            ctx.state.KindsPresent.fill(0);
            ShowError(
                "Проверки не выполняются: не задан класс элементов конструкции по НДС (1, 2 или 3), "
                "изгибаемые элементы не могут быть проверены.");
            return kStatusInputFault;
        }
    }

    // 11. Class warnings.
    ShowClassWarnings(ctx);

    // 12. The executor of each element kind present. With more than one
    //     kind, each kind's record is kept for its section of the report (a
    //     single kind's is the record itself).
    bool notVerified = false;
    bool failed = false;
    const bool severalKinds = std::count_if(ctx.state.KindsPresent.begin(), ctx.state.KindsPresent.end(),
                                            [](std::uint8_t present) { return present != 0; }) > 1;
    // The weld settings, the same for every kind.
    cr.weld_log = &ctx.host;
    cr.weld_check_count = d.WeldCheckCount;
    for (int k = 0; k < kMaxChecksPerKind; ++k)
        cr.weld_perform[static_cast<std::size_t>(k)] =
            ctx.utilisation.perform_flags[UtilisationTable::kWeldPerformRow][static_cast<std::size_t>(k)] == 1
                ? 1
                : 0;
    // The kinds that failed: the run stops at the first, but for the own
    // kinds of the rows it checked for their kept checks alone (a failing
    // kept check never hides the checks of the row's own kind).
    std::array<bool, kElementKindCount> failedKinds{};
    for (int g = 0; g < kElementKindCount; ++g) {
        const std::size_t gi = static_cast<std::size_t>(g);
        if (!ctx.state.KindsPresent[gi]) continue;
        if (failed && !OwnKindOfKeptRows(cr, failedKinds, g)) continue;
        const int count = std::clamp(d.CheckCount[gi], 0, kMaxChecksPerKind);
        input.element_kind = g;
        input.check_count = count;
        input.perform.fill(0);
        for (int k = 0; k < count; ++k)
            input.perform[static_cast<std::size_t>(k)] =
                ctx.utilisation.perform_flags[gi][static_cast<std::size_t>(k)] == 1 ? 1 : 0;

        ExecutorResults results{};
        ExecutorElements elements{};
        std::int32_t code = 0;
        const bool bothLoads = input.both_cantilever_loads != 0 && g == kBending;
        const int executorStatus = bothLoads
                                       ? RunWithBothCantileverLoads(cr, input, tube, code, results, elements)
                                       : RunExecutor(cr, input, tube, code, results, elements);
        // The window shows the load kind that governed.
        if (bothLoads) d.G1_Load = input.load_kind;
        const bool endedEarly = executorStatus != 0 && executorStatus != kStatusNotVerified;
        thicknessFlag = (endedEarly && results[0] == kThicknessMarker) ? 1 : 0;
        for (int k = 0; k < count; ++k) {
            const std::size_t ki = static_cast<std::size_t>(k);
            ctx.utilisation.factor[gi][ki] = results[ki];
            ctx.utilisation.factor_element[gi][ki] = elements[ki];
            ctx.utilisation.status_of[gi][ki] = cr.status_of_check[ki];
        }
        RecordSteelOfRun(ctx, cr, tube);
        if (severalKinds) KeepKindRecord(cr, g);

        if (executorStatus == kStatusNotVerified) {
            notVerified = true;
            ShowNotVerified(g, tube);
            continue;
        }
        // A fault of the input (the executor has shown its box) stops the
        // command; any other early end is a run cut short.
        if (executorStatus == kStatusInputFault) return kStatusInputFault;
        if (endedEarly) return kStatusAborted;
        for (int k = 0; k < count; ++k) {
            const double u = results[static_cast<std::size_t>(k)];
            if (!std::isfinite(u)) return kStatusAborted;
            // A position may take the status of another (a supercritical
            // web: that of the stability checks with A_d).
            if (FactorFails(ctx.utilisation.StatusFactor(g, k))) failedKinds[gi] = true;
        }
        if (failedKinds[gi]) failed = true;
    }

    // 13. The welds of a welded or composed section.
    if (placed.webWelds >= 0) {
        status = MemberWelds(ctx, cr, input);
        if (status != kStatusPassed && status != kStatusFailed) return status;
        if (status == kStatusFailed) failed = true;
    }
    if (failed) return kStatusFailed;
    return notVerified ? kStatusNotVerified : kStatusPassed;
}

}  // namespace checks
