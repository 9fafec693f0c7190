// The main window's side of the two load frames: their models into the
// headers and array references the project file writes, a model read from a
// project back into its frame, the frames' commands that change the scheme
// (run, then the scheme redrawn), the design forces of a model taken over as
// the project's elements and rows, and the model of the source for the
// report.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "checks/check_records.h"
#include "checks/coefficients/phi_b.h"
#include "mainwindow/byte_imprint.h"
#include "mainwindow/input_text.h"
#include "mainwindow/scheme_section.h"
#include "mainwindow/select_mod_param_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace {

// The results of the frame are no numbers: nothing is taken over and the
// project's design forces stay.
void ResultsNotFiniteBox() {
    platform::MessageBox(loads::kTextResultsNotFinite, " ", platform::kMbOk | platform::kMbIconError);
}

using project::ArraySlot;
using project::ModelArrayRefs;
using project::VectorSlot;

constexpr int kRsuColumnsWithX = 8;  // number, N, My, Qz, Mz, Qy, qz, x

// The slots every model has, referring to the frame's own arrays.
ModelArrayRefs CommonRefs(loads::LoadModel& m) {
    ModelArrayRefs r;
    loads::Depo& s = m.Store;
    r.Regions = ArraySlot<project::LinearRange>::Of(s.Regions);
    r.QLoads = ArraySlot<project::LinearRange>::Of(s.QLoads);
    r.NLoads = ArraySlot<project::LinearRange>::Of(s.NLoads);
    r.PointLoads = ArraySlot<project::PointLoad>::Of(s.PointLoads);
    r.Supports = VectorSlot<project::SupportRecord>::Of(m.Supports);
    r.CaseKinds = ArraySlot<std::int32_t>::OfMember(m.Cases, offsetof(loads::LoadCase, Kind));
    r.SelfWeight = ArraySlot<std::uint8_t>::OfMember(m.Cases, offsetof(loads::LoadCase, SelfWeight));
    r.GammaF = ArraySlot<double>::OfMember(m.Cases, offsetof(loads::LoadCase, GammaF));
    r.Reduction = ArraySlot<double>::OfMember(m.Cases, offsetof(loads::LoadCase, Reduction));
    r.OffsetRows = ArraySlot<project::OffsetRow>::Of(s.OffsetRows);
    r.Combinations = VectorSlot<double>::Of(m.Combinations.Psi);
    return r;
}

// The header values both models share.
template <typename Header>
void PutCommonHeader(const loads::LoadModel& m, Header& h) {
    h.CaseCount = m.CaseCount;
    h.Capacity = m.Store.Capacity;
    h.SupportCount = static_cast<std::int32_t>(m.Supports.size());
    h.CombinationCount = m.Combinations.Count;
}

// A header read from a project into its model: the counts, the supports
// (which the reader has put in place) and the combination matrix of slot
// 12. False, with the box shown and the model unchanged, when the header or
// the matrix is damaged.
template <typename Header>
bool TakeCommonHeader(const Header& h, const ModelArrayRefs& refs, loads::LoadModel& m) {
    const ArraySlot<double> matrix = refs.Combinations.View();
    const std::size_t coefficients =
        project::ModelHeaderIsSound(h) ? static_cast<std::size_t>(h.CombinationCount) * h.CaseCount : 0;
    if (!project::ModelHeaderIsSound(h) || matrix.size() < coefficients) {
        platform::MessageBox("Данные расчетной модели в проекте повреждены. Модель не загружена.", " ",
                             platform::kMbOk | platform::kMbIconError);
        return false;
    }
    std::vector<double> psi(std::max<std::size_t>(coefficients, 1), 0.0);
    for (std::size_t i = 0; i < coefficients; ++i) psi[i] = matrix.Get(i);
    m.CaseCount = h.CaseCount;
    m.Store.Capacity = h.Capacity;
    m.Combinations.Count = h.CombinationCount;
    m.Combinations.Psi = std::move(psi);
    m.Supports.resize(static_cast<std::size_t>(h.SupportCount));
    return true;
}

// --- What the design forces of a model follow ------------------------------------

using mainwindow::Append;

// A factor of the case being edited as its field reads: the stored value
// while the field shows it, else the text as a run would read it (a comma
// for the point, blanks left out), NaN for a text that is no number (no
// box: nothing is run).
double FieldValue(const std::string& text, double stored) {
    if (text == platform::FormatGeneral(stored)) return stored;
    std::string clean;
    for (const char c : text)
        if (c != ' ') clean.push_back(c == ',' ? '.' : c);
    // A number this long would show its box; it is no factor anyway.
    if (clean.size() >= 100) return std::nan("");
    int error = 0;
    const double v = common::EvaluateExpression(clean, &error);
    return error == 0 ? v : std::nan("");
}

// What of a load model the design forces made of it follow: every value
// the analysis, the envelope and the take-over read (the length, each case
// with its kind, factors and loads, the supports, the combinations, the
// bracing and the rack's regions), the case being edited as the frame shows
// it (its loads, its kind and the factors as their fields read: a run
// stores them first). Left out are the section's own values, which the
// scheme redraw hands the model at every pick of a section: the stiffness
// of its regions (a member of one section over its length takes forces
// that do not depend on it) and the intensity of its own weight. The check
// carries the rows over to the section under check by its mass and second
// moment (as a selection does for every section it tries), so a new
// section is no edit of the model.
std::string RowsImprint(const LoadFrameCore& frame) {
    const loads::LoadModel& m = frame.Model;
    const bool rack = frame.IsRack();
    std::string out;
    Append(out, m.L);
    const int stored = std::clamp(m.CaseCount, 0, loads::kMaxCases);
    // A case being made is stored by the run first: its loads count.
    const bool caseBeingMade =
        m.CurrentCase >= stored && m.CurrentCase < loads::kMaxCases && !m.Working.Regions.empty() && m.L > 0;
    const int cases = stored + (caseBeingMade ? 1 : 0);
    Append(out, cases);
    const loads::CaseFields fields = frame.Fields();
    for (int k = 0; k < cases; ++k) {
        const loads::LoadCase& c = m.Cases[static_cast<std::size_t>(k)];
        const bool current = k == m.CurrentCase;
        Append(out, current && fields.KindIndex >= 0 && fields.KindIndex <= 2 ? fields.KindIndex : c.Kind);
        Append(out, c.SelfWeight);
        Append(out, current ? FieldValue(fields.GammaF, c.GammaF) : c.GammaF);
        Append(out, current ? FieldValue(fields.Reduction, c.Reduction) : c.Reduction);
        loads::CaseLoads loads = current ? m.Working : m.CaseAt(k);
        // The own weight follows the section: its place and stretch count,
        // its intensity does not.
        std::vector<loads::LinearRange>& own = rack ? loads.NLoads : loads.QLoads;
        if (c.SelfWeight != 0 && !own.empty()) own.front().Value1 = own.front().Value2 = 0;
        Append(out, loads.QLoads);
        Append(out, loads.NLoads);
        Append(out, loads.PointLoads);
        if (rack) {
            Append(out, loads.NEccentricities);
            Append(out, loads.PointEccentricities);
        } else {
            Append(out, loads.PlaceCodes);
            Append(out, loads.Distances);
        }
    }
    Append(out, m.Supports);
    Append(out, m.Combinations.Set);
    Append(out, m.Combinations.Count);
    Append(out, m.Combinations.Psi);
    for (double step : {m.BracingStepXY, m.BracingStepUpper, m.BracingStepLower}) Append(out, step);
    Append(out, m.BracingAtEndsOnly);
    if (!rack) Append(out, m.PointLoadPlace);
    if (rack) {
        const int regions = std::clamp(m.RegionCount, 0, loads::kMaxRackRegions);
        Append(out, regions);
        for (int r = 0; r < regions; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            for (double v : {m.RegionLengths[ri], m.MuXZ[ri], m.MuXY[ri]}) Append(out, v);
        }
        Append(out, m.RegionsApplied);
        Append(out, m.XYTopRestraint);
        Append(out, m.Lc);
        Append(out, m.SchemeRestraintSteps);
    }
    return out;
}

}  // namespace

void TSelectProfilSectForm::BindModelFrameHandlers() {
    TBalkaLoadFrame& beam = *BalkaLoadFrame1;
    beam.BitBtn_CreateRSU->OnClick = [this] { BalkaLoadFrame1BitBtn_CreateRSUClick(); };
    using Forwarder = void (TSelectProfilSectForm::*)();
    static const std::map<std::string, Forwarder> beamEvents{
        {"BitBtn_AddClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddClick},
        {"BitBtnDeleteClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtnDeleteClick},
        {"BitBtn_ReplaceClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceClick},
        {"BitBtn_AddZClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddZClick},
        {"BitBtn_ReplaceZClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceZClick},
        {"BitBtn_DeleteZClick", &TSelectProfilSectForm::BalkaLoadFrame1BitBtn_DeleteZClick},
        {"ComboBox_num_zagrChange", &TSelectProfilSectForm::BalkaLoadFrame1ComboBox_num_zagrChange},
        {"ComboBox_type_zagrChange", &TSelectProfilSectForm::BalkaLoadFrame1ComboBox_type_zagrChange},
        {"SpeedButton_ApplyClick", &TSelectProfilSectForm::BalkaLoadFrame1SpeedButton_ApplyClick},
        {"SpeedButtonTablClick", &TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonTablClick},
        {"PageControl_LoadChange", &TSelectProfilSectForm::BalkaLoadFrame1PageControl_LoadChange},
        {"RadioGroup_SupCountClick", &TSelectProfilSectForm::BalkaLoadFrame1RadioGroup_SupCountClick},
        {"SpeedButtonAppStepClick", &TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonAppStepClick},
    };
    // Whatever a command of the frame changed of the model, the rows made of
    // it follow.
    beam.RouteEvent = [this](const std::string& event, const gui::Handler& handler) {
        const auto it = beamEvents.find(event);
        if (it != beamEvents.end())
            (this->*(it->second))();
        else
            handler();
        FollowModelEdits();
    };

    TRackLoadFrame& rack = *RackLoadFrame1;
    rack.BitBtn_CreateRSU->OnClick = [this] { RackLoadFrame1BitBtn_CreateRSUClick(); };
    static const std::map<std::string, Forwarder> rackEvents{
        {"SpeedButton_ApplyClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_ApplyClick},
        {"SpeedButton_AddClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_AddClick},
        {"SpeedButtonDeleteClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonDeleteClick},
        {"ComboBox_num_zagrChange", &TSelectProfilSectForm::RackLoadFrame1ComboBox_num_zagrChange},
        {"BitBtn_AddClick", &TSelectProfilSectForm::RackLoadFrame1BitBtn_AddClick},
        {"BitBtnDeleteClick", &TSelectProfilSectForm::RackLoadFrame1BitBtnDeleteClick},
        {"BitBtn_ReplaceClick", &TSelectProfilSectForm::RackLoadFrame1BitBtn_ReplaceClick},
        {"SpeedButtonApp_ConstrClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonApp_ConstrClick},
        {"BitBtn_ApplyConstrClick", &TSelectProfilSectForm::RackLoadFrame1BitBtn_ApplyConstrClick},
        {"SpeedButtonFix_FreeClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FreeClick},
        {"SpeedButtonFix_PinClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_PinClick},
        {"SpeedButtonFix_FixClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FixClick},
        {"SpeedButtonPin_PinClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_PinClick},
        {"SpeedButtonPin_FixClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_FixClick},
        {"SpeedButton_XY_fixClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fixClick},
        {"SpeedButton_XY_fix_pinClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_pinClick},
        {"SpeedButton_XY_fix_fixClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_fixClick},
        {"SpeedButton_XY_pin_pinClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_pinClick},
        {"SpeedButton_XY_pin_fixClick", &TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_fixClick},
    };
    rack.RouteEvent = [this](const std::string& event, const gui::Handler& handler) {
        const auto it = rackEvents.find(event);
        if (it != rackEvents.end())
            (this->*(it->second))();
        else
            handler();
        FollowModelEdits();
    };

    // A new project resets both models and points the references at them.
    // The frames' reset makes the list picker when it is missing (a window
    // made without the start-up's windows has none); the frames' library
    // does not reach the main window's picker, so the window makes it here.
    Hooks.ResetLoadModels = [this] {
        SelectMod_ParamFormOrNew(this);
        BalkaLoadFrame1->InitBalka();
        RackLoadFrame1->InitRack();
        GetDataBeam(BeamHeader, BeamArrays);
        GetDataRack(RackHeader, RackArrays);
    };
    Hooks.RenewModelHeaders = [this] { RenewModelHeaders(); };
    Hooks.Fill_field_balka = [this](const project::BeamModelHeader& h, const project::ModelArrayRefs& r) {
        Fill_field_balka(h, r);
    };
    Hooks.Fill_field_rack = [this](const project::RackModelHeader& h, const project::ModelArrayRefs& r) {
        Fill_field_rack(h, r);
    };

    // The report prints the cases and combinations of the model the design
    // forces come from.
    Hooks.ReportLoadModel = [this]() -> std::optional<report::ReportModel> {
        const LoadFrameCore* frame = ModelFrame();
        if (frame == nullptr) return std::nullopt;
        const loads::LoadModel& m = frame->Model;
        const int cases = std::clamp(m.CaseCount, 0, loads::kMaxCases);
        report::ReportModel r;
        for (int k = 0; k < cases; ++k) {
            const loads::LoadCase& c = m.Cases[static_cast<std::size_t>(k)];
            r.cases.push_back({c.Kind, c.GammaF, c.Reduction});
        }
        if (m.Combinations.Set != 0)
            for (int j = 0; j < m.Combinations.Count; ++j) {
                std::vector<double>& row = r.combinations.emplace_back();
                for (int k = 0; k < cases; ++k) row.push_back(m.Combinations.At(j, k, cases));
            }
        return r;
    };
}

// --- Headers and references ------------------------------------------------------

void TSelectProfilSectForm::GetDataBeam(project::BeamModelHeader& h, project::ModelArrayRefs& refs) {
    loads::LoadModel& m = BalkaLoadFrame1->Model;
    PutCommonHeader(m, h);
    h.Length = m.L;
    // The file keeps a step of the ends only as the length it stands for
    // (a step of 0 there is bracing not applied).
    const auto stored = [&m](double step) { return m.BracingAtEndsOnly ? m.L : step; };
    h.BracingStepXY = stored(m.BracingStepXY);
    h.BracingStepUpper = stored(m.BracingStepUpper);
    h.BracingStepLower = stored(m.BracingStepLower);
    h.PointLoadPlace = m.PointLoadPlace + 1;
    refs = CommonRefs(m);
    refs.PlaceCodes = ArraySlot<std::int32_t>::Of(m.Store.PlaceCodes);
    refs.Distances = ArraySlot<double>::Of(m.Store.Distances);
}

void TSelectProfilSectForm::GetDataRack(project::RackModelHeader& h, project::ModelArrayRefs& refs) {
    loads::LoadModel& m = RackLoadFrame1->Model;
    PutCommonHeader(m, h);
    h.Height = m.L;
    h.RegionCount = m.RegionCount;
    // The entries beyond the region count keep what they held.
    const int regions = std::clamp(m.RegionCount, 0, project::kRackMaxRegions);
    for (int r = 0; r < regions; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        h.RegionLengths[ri] = m.RegionLengths[ri];
        h.MuXZ[ri] = m.MuXZ[ri];
        h.MuXY[ri] = m.MuXY[ri];
    }
    h.RegionsApplied = m.RegionsApplied;
    h.TopRestrainedXY = m.XYTopRestraint;
    h.Lc = m.Lc;
    refs = CommonRefs(m);
    refs.PointEccentricities = ArraySlot<double>::Of(m.Store.PointEccentricities);
    refs.NEccentricities = ArraySlot<double>::Of(m.Store.NEccentricities);
}

void TSelectProfilSectForm::Fill_field_balka(const project::BeamModelHeader& h,
                                             const project::ModelArrayRefs& refs) {
    TBalkaLoadFrame& f = *BalkaLoadFrame1;
    loads::LoadModel& m = f.Model;
    if (!TakeCommonHeader(h, refs, m)) return;
    m.L = h.Length;
    // A step of the ends only is kept in the file as the length it stands
    // for: read back it is the step typed, 0, as before saving (the field
    // showed the length after «Открыть»). A step typed as the length means
    // the ends only too.
    const bool endsOnly = h.Length > 0 && h.BracingStepXY == h.Length && h.BracingStepUpper == h.Length &&
                          h.BracingStepLower == h.Length;
    m.BracingStepXY = endsOnly ? 0 : h.BracingStepXY;
    m.BracingStepUpper = endsOnly ? 0 : h.BracingStepUpper;
    m.BracingStepLower = endsOnly ? 0 : h.BracingStepLower;
    m.BracingAtEndsOnly = endsOnly;
    // A file of an earlier build does not say where the point loads act:
    // they acted at the place of «Поперечная нагрузка приложена…», which
    // the project keeps, and that place becomes theirs.
    const std::int32_t place = h.PointLoadPlace - 1;
    if (place >= loads::kPlaceWholeSection && place <= loads::kPlaceLowerFlange) {
        m.PointLoadPlace = place;
    } else {
        const std::int32_t item = ProfData->QyPosition;
        m.PointLoadPlace = item == project::kLoadOnUpperFlange   ? loads::kPlaceUpperFlange
                           : item == project::kLoadOnLowerFlange ? loads::kPlaceLowerFlange
                                                                 : loads::kPlaceWholeSection;
    }
    f.Fill_field();
}

void TSelectProfilSectForm::Fill_field_rack(const project::RackModelHeader& h,
                                            const project::ModelArrayRefs& refs) {
    TRackLoadFrame& f = *RackLoadFrame1;
    loads::LoadModel& m = f.Model;
    if (!TakeCommonHeader(h, refs, m)) return;
    m.L = h.Height;
    // A model whose regions were never applied has one region. The
    // project's elements stay as they were saved: the take-over of the
    // model's design forces makes one of each region, and until then the
    // elements typed before the source was chosen are kept.
    const int regions = std::max(h.RegionCount, 1);
    m.RegionCount = regions;
    for (int r = 0; r < regions; ++r) {
        const auto ri = static_cast<std::size_t>(r);
        m.RegionLengths[ri] = h.RegionLengths[ri];
        m.MuXZ[ri] = h.MuXZ[ri];
        m.MuXY[ri] = h.MuXY[ri];
    }
    m.Lc = h.Lc;
    m.RegionsApplied = h.RegionsApplied;
    m.XYTopRestraint = h.TopRestrainedXY;
    f.Fill_field();
}

void TSelectProfilSectForm::RenewModelHeaders() {
    // The model of a model source as it stands (a change that no redraw
    // followed included); the other header stays as the last New, Open or
    // redraw left it, with the model read from the project.
    if (ProfData->RsuSource == project::kRsuBeamModel)
        GetDataBeam(BeamHeader, BeamArrays);
    else if (ProfData->RsuSource == project::kRsuRackModel)
        GetDataRack(RackHeader, RackArrays);
}

// --- The design forces of a model taken over ------------------------------------------

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_CreateRSUClick() {
    TBalkaLoadFrame& f = *BalkaLoadFrame1;
    if (!f.BitBtn_CreateRSUClick()) return;  // the frame has said why
    project::SelectProfData& d = *ProfData;
    if (!project::TakeOverBeamRsu(f.Model, f.Envelope, d)) {
        ResultsNotFiniteBox();
        return;
    }
    modelRows_ = {};
    // The place of the transverse load is the model's: the most
    // destabilising flange that a load of its combinations takes (before the
    // kind of a cantilever's load, which is judged with it).
    const int flange = project::ModelLoadFlangeItem(f.Model, ComboBox_index_Qy->ItemIndex());
    if (ComboBox_index_Qy->ItemIndex() != flange) ComboBox_index_Qy->SetItemIndex(flange);
    d.QyPosition = flange;
    const int scheme = TakeSupportScheme(f.Model);
    // «Разрезная балка» by the supports: a beam on two supports, with or
    // without overhangs, and a cantilever on its one clamp are statically
    // determinate (no moment redistributes); a continuous beam is not.
    ShowTakenOverDesignForces(project::BeamRestraintCountItem(d.L[0], d.ModelRestraintStep1),
                              project::BeamIsSimplySupported(f.Model));
    // After the restraints in the span: a new item of theirs makes the load
    // list anew.
    State.CantileverBothLoads = 0;
    State.CantileverPointLoads = 0;
    if (scheme == 1) TakeCantileverLoadKind(f.Model);
    DeriveModelDiagrams(&f.Envelope);
    KeepModelRowsOrigin();
}

int TSelectProfilSectForm::TakeSupportScheme(const loads::LoadModel& model) {
    // The support scheme of the lateral-torsional checks is the model's: a
    // cantilever model (a beam, or a rack clamped at its foot alone) is
    // checked as «Консоль», any other as «Балка» (a later choice of the user
    // stays until the next take-over).
    const int scheme = project::ModelIsCantilever(model) ? 1 : 0;
    if (RadioGroup_Schema_constr->ItemIndex() != scheme) {
        RadioGroup_Schema_constr->SetItemIndex(scheme);
        RadioGroup_Schema_constrClick();
    }
    ProfData->SupportScheme = scheme;
    return scheme;
}

// «Вид нагрузки» of a cantilever taken over is the model's (table Ж.2 of
// СП 16.13330): a point load at the tip alone «Сосредоточенная на конце
// консоли», distributed loads alone «Равномерно распределенная»; with both
// every check judges either kind and keeps the larger factor of check 8
// (State.CantileverBothLoads), and the list shows the kind that governed
// the section checked: until the first check, the kind of the lower φb of
// the section shown. A model without transverse loads leaves it as it was.
void TSelectProfilSectForm::TakeCantileverLoadKind(const loads::LoadModel& model) {
    constexpr int kTip = 0;
    constexpr int kDistributed = 1;
    project::SelectProfData& d = *ProfData;
    int item = ComboBox_G1_Load->ItemIndex();
    switch (project::ClassifyCantileverLoads(model)) {
        case project::CantileverLoads::kNone:
            return;
        case project::CantileverLoads::kTipPoint:
            State.CantileverPointLoads = 1;
            item = kTip;
            break;
        case project::CantileverLoads::kDistributed:
            item = kDistributed;
            break;
        case project::CantileverLoads::kBoth:
            State.CantileverBothLoads = 1;
            State.CantileverPointLoads = 1;
            item = MoreSevereCantileverLoad(kTip, kDistributed);
            break;
    }
    if (ComboBox_G1_Load->ItemIndex() != item) ComboBox_G1_Load->SetItemIndex(item);
    d.G1_Load = item;
}

void TSelectProfilSectForm::DeriveCantileverBothLoads() {
    const bool rack = ProfData->RsuSource == project::kRsuRackModel;
    const loads::LoadModel& m = rack ? RackLoadFrame1->Model : BalkaLoadFrame1->Model;
    const bool model = rack || ProfData->RsuSource == project::kRsuBeamModel;
    const bool cantilever = model && project::ModelIsCantilever(m);
    const project::CantileverLoads kinds =
        cantilever ? project::ClassifyCantileverLoads(m) : project::CantileverLoads::kNone;
    State.CantileverBothLoads = kinds == project::CantileverLoads::kBoth ? 1 : 0;
    State.CantileverPointLoads =
        kinds == project::CantileverLoads::kBoth || kinds == project::CantileverLoads::kTipPoint ? 1 : 0;
}

void TSelectProfilSectForm::DeriveModelDiagrams(const loads::RsuEnvelope* run) {
    // The check bounds φb by the elastic critical moment of each row's own
    // diagram, and takes the deflection of the section it checks from every
    // combination's; rows of any other source have none (the check reads
    // their diagram from the rows and the lists).
    State.ModelDiagrams = ProfData->RsuSource == project::kRsuBeamModel
                              ? project::DiagramsOfTakenOverRows(BalkaLoadFrame1->Model, *ProfData, run)
                              : project::BeamModelDiagrams{};
}

int TSelectProfilSectForm::MoreSevereCantileverLoad(int tip, int distributed) {
    const project::SelectProfData& d = *ProfData;
    // The root moment (the row of the largest |My|) tells the compressed flange.
    double M = 0, N = 0;
    for (int r = 0; r < std::clamp(d.RsuCount[0], 0, project::kMaxRsuRows); ++r) {
        const project::SelectProfData::Forces& row = d.Rsu[0][static_cast<std::size_t>(r)];
        if (std::fabs(row[project::kRsuMy]) > std::fabs(M)) {
            M = row[project::kRsuMy] * 1e6;  // N*mm
            N = row[project::kRsuN] * 1e3;   // N
        }
    }
    mainwindow::SchemeSection section;
    // Without a section shown the tip load, for most cantilevers the less
    // favourable one.
    if (M == 0 || !LookUpSchemeSection(State.ShownItem, section)) return tip;
    // ψ scales φ1 alike for both kinds: any Ry and E compare them.
    constexpr double kRy = 240, kE = 2.06e5;
    const double lef = d.lef_XY[0];
    // The restraint steps the check takes: the beam model's bracing, a
    // rack's l_c.
    const bool rack = d.RsuSource == project::kRsuRackModel;
    const double step1 = rack ? d.l_c[0] : d.ModelRestraintStep1;
    const double step2 = rack ? d.l_c[0] : d.ModelRestraintStep2;
    const auto phiB = [&](int load) {
        checks::PhiBResult record;
        const auto scheme = static_cast<std::uint8_t>(1);
        // The restraints item the check reads with the load kind.
        const auto restraints = static_cast<std::uint8_t>(std::max(ComboBox_G1_Count->ItemIndex(), 0));
        const auto kind = static_cast<std::uint8_t>(load);
        const auto flange = static_cast<std::uint8_t>(d.QyPosition);
        if (section.kind == project::kSectionComposed)
            return checks::Fun_phi_b_composed(
                section.composedKind == 2 ? checks::kTypeISection : checks::kTypeTeeComposed, section.section,
                section.plateB, section.plateT, M, N, lef, step1, step2, section.props, kRy, kE, scheme,
                restraints, kind, flange, record, section.composedKind);
        return checks::Fun_phi_b(checks::kTypeISection, section.section, M, N, lef, step1, step2,
                                 section.props, kRy, kE, scheme, restraints, kind, flange, record);
    };
    return phiB(distributed) < phiB(tip) ? distributed : tip;
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_CreateRSUClick() {
    TRackLoadFrame& f = *RackLoadFrame1;
    if (!f.BitBtn_CreateRSUClick()) return;  // the frame has said why
    if (!project::TakeOverRackRsu(f.Model, f.RackRsu, *ProfData)) {
        ResultsNotFiniteBox();
        return;
    }
    modelRows_ = {};
    // A rack clamped at its foot alone bends as a cantilever: its flange
    // is restrained at the foot only, over its whole length (l_c), and its
    // φb is a cantilever's, with the kind of its loads.
    const int scheme = TakeSupportScheme(f.Model);
    State.CantileverBothLoads = 0;
    State.CantileverPointLoads = 0;
    State.ModelDiagrams = {};
    // A column is no beam of the model: «Разрезная балка» stays the typed
    // member's.
    ShowTakenOverDesignForces(0, TypedSimpleBeam);
    if (scheme == 1) TakeCantileverLoadKind(f.Model);
    KeepModelRowsOrigin();
}

// --- Rows that follow their model -------------------------------------------------------

std::string TSelectProfilSectForm::ModelRowsImprint() const {
    const LoadFrameCore* frame = ModelFrame();
    return frame != nullptr ? RowsImprint(*frame) : std::string();
}

void TSelectProfilSectForm::KeepModelRowsOrigin() {
    modelRows_ = {ProfData->RsuSource, ModelRowsImprint(), false};
}

bool TSelectProfilSectForm::ModelRowsStale() const {
    return modelRows_.stale && modelRows_.source == ProfData->RsuSource;
}

void TSelectProfilSectForm::FollowModelEdits() {
    // Only rows shown as obtained from the model of the source follow it.
    if (modelRows_.stale || modelRows_.source != ProfData->RsuSource || ModelFrame() == nullptr ||
        !TabSheet_Part->TabVisible() || ModelRowsImprint() == modelRows_.imprint)
        return;
    modelRows_.stale = true;
    // As in a project just opened: the design forces count as not obtained
    // until the model is run again, and no result of the rows before is left
    // to read as this member's.
    TabSheet_Part->SetTabVisible(false);
    HideResults();
    State.ModelDiagrams = {};
    common::LogInfo(std::string("Модель ") +
                    (ProfData->RsuSource == project::kRsuBeamModel ? "балки" : "стойки") +
                    " изменена после создания РСУ: РСУ и коэффициенты использования сброшены. Выполните "
                    "расчет модели кнопкой «Выполнить расчет и создать РСУ».");
}

void TSelectProfilSectForm::ShowTakenOverDesignForces(int restraintCountItem, bool simplySupported) {
    const project::SelectProfData& d = *ProfData;
    const auto text = [](double x) { return gui::ToQ(mainwindow::FloatToText(x)); };
    const int elements = std::clamp(d.ElementCount, 0, project::kMaxElements);

    // Lengths in m. The commit reads columns 2 and 3 as factors μ when the
    // table shows factors: they then get lef / L, so that the committed
    // effective lengths are the model's.
    gui::StringGrid& lengths = *StringGrid_Length;
    const bool mu = RadioGroup_mu->ItemIndex() == 1;
    lengths.SetRowCount(elements + 1);
    for (int e = 0; e < elements; ++e) {
        const auto ei = static_cast<std::size_t>(e);
        const double L = d.L[ei];
        const auto factor = [L](double lef) { return L > 0 ? lef / L : 0.0; };
        lengths.SetCell(0, e + 1, QString::number(e + 1));
        lengths.SetCell(1, e + 1, text(L / 1000));
        lengths.SetCell(2, e + 1, text(mu ? factor(d.lef_XZ[ei]) : d.lef_XZ[ei] / 1000));
        lengths.SetCell(3, e + 1, text(mu ? factor(d.lef_XY[ei]) : d.lef_XY[ei] / 1000));
        if (lengths.ColCount() > 4) lengths.SetCell(4, e + 1, text(d.l_c[ei] / 1000));
    }
    State.CurrentElement = 0;

    gui::StringGrid& rows = *StringGrid_RSU;
    rows.SetColCount(kRsuColumnsWithX);
    rows.SetCell(7, 0, "X сеч., м");
    const int count = std::clamp(d.RsuCount[0], 0, project::kMaxRsuRows);
    rows.SetRowCount(count + 1);
    for (int s = 0; s < count; ++s) {
        const auto si = static_cast<std::size_t>(s);
        rows.SetCell(0, s + 1, QString::number(s + 1));
        for (int c = 0; c < project::kRsuForces; ++c)
            rows.SetCell(c + 1, s + 1, text(d.Rsu[0][si][static_cast<std::size_t>(c)]));
        rows.SetCell(6, s + 1, text(d.qz[0][si]));
        // The position to the cm, as the table shows it later: the point of
        // the analysis (3.0006 m) would widen the column for good.
        rows.SetCell(7, s + 1, text(common::RoundTo(d.ModelRsuX[0][si], 2)));
    }

    // The design forces are obtained.
    TabSheet_Part->SetTabVisible(true);
    // Setting an item runs nothing: the load list follows the new count.
    if (ComboBox_G1_Count->ItemIndex() != restraintCountItem) {
        ComboBox_G1_Count->SetItemIndex(restraintCountItem);
        ComboBox_G1_CountChange();
    }
    CheckBox_razrez->SetChecked(simplySupported);
    State.LoadsEdited = 0;
    // The rows are the project's: the element selection of the commit below
    // must not read the grid back over them.
    State.RsuApplied = 1;
    OutRSU(1);
    BitBtn_ApplyLenClick();
}

// --- Forwarders of the beam frame -------------------------------------------------------

namespace {

template <typename Frame, typename Handler>
void Forward(TSelectProfilSectForm& w, Frame& frame, Handler handler, bool redraw) {
    (frame.*handler)();
    if (redraw) w.Draw_prof_ax(w.State.ShownItem);
    w.FollowModelEdits();
}

}  // namespace

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtn_AddClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtnDeleteClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtnDeleteClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtn_ReplaceClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_AddZClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtn_AddClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_ReplaceZClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtn_ReplaceClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_DeleteZClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtnDeleteClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1ComboBox_num_zagrChange() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::ComboBox_num_zagrChange, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1ComboBox_type_zagrChange() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::ComboBox_type_zagrChange, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButton_ApplyClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButton_ApplyClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonTablClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButtonTablClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1PageControl_LoadChange() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::PageControl_LoadChange, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1RadioGroup_SupCountClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::RadioGroup_SupCountClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonAppStepClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButtonAppStepClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1Edit_p1Change() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::Edit_p1Change, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1Edit_n1Change() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::Edit_n1Change, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1CheckBox_LinearClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::CheckBox_LinearClick, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1CheckBox_Linear_nClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::CheckBox_Linear_nClick, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1BitBtn_InsertClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::BitBtn_InsertClick, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1ListBox1Click() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::ListBox1Click, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1CSpinEditLineWidthChange() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::CSpinEditLineWidthChange, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1PageControl_BoundCondChange() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::PageControl_BoundCondChange, false);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButton_AddClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButton_AddClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButtonDeleteClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButtonDeleteClick, true);
}

void TSelectProfilSectForm::BalkaLoadFrame1SpeedButton_CallCombinClick() {
    Forward(*this, *BalkaLoadFrame1, &TBalkaLoadFrame::SpeedButton_CallCombinClick, true);
}

// --- Forwarders of the rack frame (every one redraws) --------------------------------------

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_ApplyClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_ApplyClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_AddClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_AddClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonDeleteClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonDeleteClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1ComboBox_num_zagrChange() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::ComboBox_num_zagrChange, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_AddClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtn_AddClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtnDeleteClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtnDeleteClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_ReplaceClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtn_ReplaceClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonApp_ConstrClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonApp_ConstrClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_ApplyConstrClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtn_ApplyConstrClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FreeClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonFix_FreeClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_PinClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonFix_PinClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonFix_FixClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonFix_FixClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_PinClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonPin_PinClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButtonPin_FixClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButtonPin_FixClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fixClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_XY_fixClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_pinClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_XY_fix_pinClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_fix_fixClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_XY_fix_fixClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_pinClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_XY_pin_pinClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1SpeedButton_XY_pin_fixClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::SpeedButton_XY_pin_fixClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_AddZClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtn_AddClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_ReplaceZClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtn_ReplaceClick, true);
}

void TSelectProfilSectForm::RackLoadFrame1BitBtn_DeleteZClick() {
    Forward(*this, *RackLoadFrame1, &TRackLoadFrame::BitBtnDeleteClick, true);
}
