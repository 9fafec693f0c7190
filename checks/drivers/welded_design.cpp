#include "checks/drivers/welded_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/check_status.h"
#include "checks/check_titles.h"
#include "checks/coefficients/phi_b.h"
#include "checks/design/beam_design.h"
#include "checks/design/column_design.h"
#include "checks/drivers/check_profil.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/plates.h"
#include "sectiondata/section_props.h"
#include "sectiondata/steels.h"

namespace checks {

using project::SelectProfData;
using sectiondata::SectionRecord;

namespace {

constexpr double kSteelDensity = 7850e-6;  // kg/m per mm2 of section
constexpr double kNoMass = 1e9;            // the mass of a run that gave no section
// A correction moves one plate by one step at a time (a thickness to the next
// of its list): enough rounds for a web from 4 to 20 mm and both flanges
// besides.
constexpr int kMaxRounds = 40;
constexpr int kAlgorithmBeam = 0;
constexpr int kAlgorithmColumn = 1;
// A status of a design run that is no algorithm status: the run did not
// take place (the algorithm was not chosen).
constexpr int kNotRun = 1;
// Check runs at most of one lightening of a section and of the search of
// the allowed plates.
constexpr int kLightenChecks = 250;
constexpr int kSearchChecks = 1200;
// Check runs at most of the repair of the section that failed least.
constexpr int kRepairChecks = 200;
// A section that fails by no more than this is a near miss; one lighter
// than the section found by more than kLighterBy is worth a repair.
constexpr double kNearMiss = 1.01;
constexpr double kLighterBy = 0.98;
// Check runs at most of the correction rounds of all rows together, past
// their first check each (a check of 200 rows takes up to about 0.5 ms: the
// rounds of a project of 200 rows stay within a few seconds).
constexpr int kRoundChecks = 5000;
// The steps of the search of the allowed plates: web heights, flange widths, mm.
constexpr double kSearchHeightStep = 50;
constexpr double kSearchWidthStep = 20;
// A section of the search's steps that passes may lie a step or more above
// the lightest one of the rounding steps, and the lightest of them need not
// lead there: the search goes on over the sections up to this much heavier
// than the first that passes, and keeps at most kMostFound that pass, each
// to be made as light as its checks allow. A section of the search's steps
// lies up to a step of 50 mm of its web and 20 mm of its flanges above the
// lightest of its thicknesses: of a light member more than 15 % (С345, a 5 m
// cantilever, My 13.9: 100 x 5 / 85 x 8, 1860 mm², lightens to 80 x 5 / 70 x
// 8, 1520 mm², and lay 16 % above the lightest section found before).
constexpr double kSearchMargin = 0.25;
constexpr std::size_t kMostFound = 24;
// The check runs whose results one design keeps for a section met again.
constexpr std::size_t kMostRemembered = 10000;
// A designed flange is at least this many times as wide as it is thick.
constexpr double kLeastFlangeRatio = 3;

void ShowError(const std::string& text, const std::string& caption) {
    platform::MessageBox(text, caption, platform::kMbOk | platform::kMbIconError);
}

std::string RowPlace(int element, int row) {
    return " (элемент " + std::to_string(element + 1) + ", РСУ " + std::to_string(row + 1) + ").";
}

bool SamePlates(const SectionRecord& a, const SectionRecord& b) {
    return a.tw == b.tw && a.hw == b.hw && a.b1 == b.b1 && a.t1 == b.t1 && a.b2 == b.b2 && a.t2 == b.t2;
}

// The boxes of the design runs (the steel lookups of an algorithm, the checks
// of the rounds) are held back while the runs last: they are shown only when
// the design gives no section or stops, each once. A box that asks a question
// goes through at once.
class HeldBoxes {
  public:
    // The boxes held so far, shown in their order.
    void ShowHeld() { platform::MessageBoxDeferral::Show(std::exchange(held_, {})); }

    // While one run lasts, its boxes are held.
    class During {
      public:
        explicit During(HeldBoxes& boxes) : boxes_(boxes), deferral_(true) {}
        ~During() {
            for (platform::MessageBoxDeferral::Box& b : deferral_.Take()) boxes_.Hold(std::move(b));
        }
        During(const During&) = delete;
        During& operator=(const During&) = delete;

      private:
        HeldBoxes& boxes_;
        platform::MessageBoxDeferral deferral_;
    };

  private:
    void Hold(platform::MessageBoxDeferral::Box b) {
        for (const platform::MessageBoxDeferral::Box& h : held_)
            if (h.text == b.text && h.caption == b.caption) return;
        held_.push_back(std::move(b));
    }
    std::vector<platform::MessageBoxDeferral::Box> held_;
};

// Where a designed plate must lie: within the steel's thickness span (from
// its first bound up, never past its last) and, with the limits flag, within
// the size limits of the settings, mm. No greatest web height applies to a
// designed section (algorithm 2 never cuts one); the corrections keep to it.
struct PlateBands {
    int list = 0;
    double flangeLo = 0, flangeHi = 1e9;  // flange thickness
    double webLo = 0, webHi = 1e9;        // web thickness
    double widthLo = 0, widthHi = 1e9;    // flange width
    double heightLo = 0, heightHi = 1e9;  // web height
    double widthStep = 10, heightStep = 10;
};

PlateBands BandsOf(const project::WeldedSectionSettings& w, const DesignSteel& steel) {
    PlateBands b;
    b.list = PlateListOf(w);
    sectiondata::SteelRecord grade;
    if (sectiondata::GetSteel(steel.key, &grade) == 0 && grade.count > 0) {
        b.flangeLo = b.webLo = grade.bounds[0];
        b.flangeHi = b.webHi = grade.bounds[static_cast<std::size_t>(grade.count)];
    }
    if (w.OwnLimits != 0) {
        b.flangeLo = std::max(b.flangeLo, w.MinFlangeThickness);
        b.flangeHi = std::min(b.flangeHi, w.MaxFlangeThickness);
        b.webLo = std::max(b.webLo, w.MinWebThickness);
        b.webHi = std::min(b.webHi, w.MaxWebThickness);
        b.widthLo = w.MinFlangeWidth;
        b.widthHi = w.MaxFlangeWidth;
        b.heightLo = w.MinWebHeight;
        b.heightHi = w.MaxWebHeight;
    }
    if (w.RoundWidth > 0) b.widthStep = w.RoundWidth;
    if (w.RoundHeight > 0) b.heightStep = w.RoundHeight;
    return b;
}

// t as a thickness of the plate list within lo..hi: rounded up to the list,
// up to the first thickness from lo when below it, down to the last one
// within hi when above it.
double FitThickness(double t, double lo, double hi, int list) {
    lo = std::min(lo, hi);  // limits that cross: the upper one holds, as in the algorithms
    double fit = sectiondata::RoundToPlateThickness(t, list);
    if (fit < lo - 0.01) fit = sectiondata::RoundToPlateThickness(lo, list);
    if (fit > hi + 0.01)
        for (const double v : sectiondata::PlateThicknessList(list))
            if (v <= hi + 0.01 && v >= lo - 0.01) fit = v;
    return fit;
}

// The next thickness of the list above t within hi; t when there is none.
double ThickerWithin(double t, double hi, int list) {
    const double next = sectiondata::RoundToPlateThickness(t + 0.5, list);
    return next > t && next <= hi + 0.01 ? next : t;
}

// The thickness of the list below t within lo; t when there is none.
double ThinnerWithin(double t, double lo, int list) {
    double thinner = t;
    for (const double v : sectiondata::PlateThicknessList(list))
        if (v < t - 0.01 && v >= lo - 0.01) thinner = v;
    return thinner;
}

// The least width of a flange t thick on a web of thickness tw: wider than
// the web with a weld leg kf on either side, and a plate an engineer would
// call a flange (at least kLeastFlangeRatio times its thickness), at the
// rounding step.
double LeastFlangeWidth(double tw, double t, double kf, const PlateBands& b) {
    return std::max({common::RoundUpToStep(tw + 2 * kf + 0.01, b.widthStep),
                     common::RoundUpToStep(kLeastFlangeRatio * t, b.widthStep),
                     common::RoundUpToStep(b.widthLo, b.widthStep)});
}

// The legs of the flange-to-web welds that the checks ask of the plates of a
// joint (п. 14.1.7): at least the leg of table 38 for the thicker plate
// (positions 20 to 23 of the weld list), at most 1.2 t of the thinner (16 to
// 19: the web at 16 and 18, the flanges at 17 and 19), each judged as its
// check judges it (the factor at two decimals not above 1) and only where the
// window performs it. The joints of a welded I-section, manual welding, as
// the checks take them.
struct WeldLegs {
    std::string key;
    double kf = 0;
    bool least = false, largestWeb = false, largestFlange = false;

    WeldLegs() = default;
    WeldLegs(const UtilisationTable& u, const std::string& steelKey, double leg) : key(steelKey), kf(leg) {
        const auto& perform = u.perform_flags[UtilisationTable::kWeldPerformRow];
        auto performed = [&](int k) { return perform[static_cast<std::size_t>(k)] == 1; };
        least = performed(20) || performed(21) || performed(22) || performed(23);
        largestWeb = performed(16) || performed(18);
        largestFlange = performed(17) || performed(19);
    }
    // The least leg of table 38 for the joint of a web tw and a flange t (by
    // the thicker of the two, looked up once per thickness).
    double Least(double tw, double t) const {
        const double thicker = std::max(tw, t);
        for (const auto& [thickness, leg] : leastByThickness)
            if (thickness == thicker) return leg;
        int status = 0;
        const double leg = sectiondata::MinFilletLegForGrade(key, 0, 0, thicker, thicker, &status);
        leastByThickness.emplace_back(thicker, leg);
        return leg;
    }
    mutable std::vector<std::pair<double, double>> leastByThickness;
    bool LeastFits(double tw, double t) const {
        return !least || !(kf > 0) || common::RoundTo(Least(tw, t) / kf, 2) <= 1;
    }
    bool LargestFits(double tw, double t) const {
        return (!largestWeb || common::RoundTo(kf / (1.2 * tw), 2) <= 1) &&
               (!largestFlange || common::RoundTo(kf / (1.2 * t), 2) <= 1);
    }
    // The joint of a web tw and a flange t.
    bool Fit(double tw, double t) const { return LeastFits(tw, t) && LargestFits(tw, t); }
    // Both joints of a section.
    bool Fit(const SectionRecord& s) const { return Fit(s.tw, s.t1) && Fit(s.tw, s.t2); }
};

// The plates of a section brought into their bands; a held plate stays.
void FitPlates(SectionRecord& s, const PlateBands& b, const KeepFlags& keep, double kf) {
    if (keep[kKeepTw] == 0) s.tw = FitThickness(s.tw, b.webLo, b.webHi, b.list);
    if (keep[kKeepT1] == 0) s.t1 = FitThickness(s.t1, b.flangeLo, b.flangeHi, b.list);
    if (keep[kKeepT2] == 0) s.t2 = FitThickness(s.t2, b.flangeLo, b.flangeHi, b.list);
    if (keep[kKeepB1] == 0 && s.b1 < b.widthLo) s.b1 = common::RoundUpToStep(b.widthLo, b.widthStep);
    if (keep[kKeepB2] == 0 && s.b2 < b.widthLo) s.b2 = common::RoundUpToStep(b.widthLo, b.widthStep);
    if (keep[kKeepB1] == 0 && s.b1 > b.widthHi) s.b1 = b.widthHi;
    if (keep[kKeepB2] == 0 && s.b2 > b.widthHi) s.b2 = b.widthHi;
    if (keep[kKeepHw] == 0 && s.hw < b.heightLo) s.hw = common::RoundUpToStep(b.heightLo, b.heightStep);
    // An I-section stays one: each flange wider than the web and its welds,
    // and wider than thick.
    if (keep[kKeepB1] == 0) s.b1 = std::max(s.b1, LeastFlangeWidth(s.tw, s.t1, kf, b));
    if (keep[kKeepB2] == 0) s.b2 = std::max(s.b2, LeastFlangeWidth(s.tw, s.t2, kf, b));
}

// What each check of the I-section lists asks of a section that fails it,
// by element kind and position: 'P' thicker plates (strength: the flanges,
// the web when they cannot grow), 'W' a thicker web (shear, the web's
// stresses and stability), 'F' thicker flanges (stability of the member in
// either plane, local stability of the flanges), 'S' wider flanges
// (limiting slenderness out of the plane of the web, of the flanges), 'H' a
// taller web (limiting slenderness in its plane, deflection), 'B' wider
// flanges by the square root of the factor (the lateral-torsional stability
// of a beam, п. 8.4.1, 8.4.4, 8.4.6: φb grows about as the square of the
// flange width), 'T' the web for the stiffeners at the user's step (a taller
// web when the step is given, п. 7.3.3, 8.5.9, 9.4.4; a stockier one that
// needs none otherwise), 'L' the flange welds (a plate thinner than kf / 1.2,
// п. 14.1.7); '.' nothing (the restraining elements, the stiffeners under
// concentrated forces, the perforated web).
constexpr const char* kCorrections[kElementKindCount] = {
    "PSH",                     // tension
    "PFFWTTWWFFSH..W",         // compression
    "PWWWPFFFTTWW.WWFFSH..L",  // compressed-bent
    "PWFWFWWFBB..TT...FSSHL",  // bending
    "PWWPFWWFSH",              // tension-bent
};

// The flange-to-web welds checked by the run itself, when no kind of the
// member's rows checks them: a failure of its own.
constexpr int kMemberWelds = kElementKindCount;

char CorrectionOf(int kind, int position) {
    if (kind == kMemberWelds) return 'L';
    const std::string_view list = kCorrections[static_cast<std::size_t>(kind)];
    return position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)] : '.';
}

// A check of the table that fails: its kind, position and factor.
struct Failure {
    int kind = -1;
    int position = -1;
    double factor = 0;
};

// The failing checks of the table, and the welds when the run checked them
// itself.
template <typename Visit>
void ForEachFailure(const UtilisationTable& u, Visit visit) {
    for (int kind = 0; kind < kElementKindCount; ++kind)
        for (int position = 0; position < kMaxChecksPerKind; ++position) {
            const double f = u.factor[static_cast<std::size_t>(kind)][static_cast<std::size_t>(position)];
            if (UtilisationTable::IsComputed(f) && FactorFails(u.StatusFactor(kind, position)))
                visit(Failure{kind, position, f});
        }
    const bool byKind = UtilisationTable::IsComputed(u.factor[kCompressedBent][kWeldCheckPosition]) ||
                        UtilisationTable::IsComputed(u.factor[kBending][kWeldCheckPosition]);
    if (!byKind && UtilisationTable::IsComputed(u.weld_factor) && FactorFails(u.weld_factor))
        visit(Failure{kMemberWelds, kWeldCheckPosition, u.weld_factor});
}

// The largest factor of the failing checks of the table; kNoMass for a run
// cut short (no factor above 1 to show for it).
double WorstFailure(const UtilisationTable& u, int status) {
    if (status != kStatusFailed) return kNoMass;
    double worst = 0;
    ForEachFailure(u, [&](const Failure& f) { worst = std::max(worst, f.factor); });
    return worst > 0 ? worst : kNoMass;
}

// The correction of a section that failed the check just run, a step for
// every kind of check it failed. False when nothing could change.
// mayThin: the flanges may still be made thinner and wider for their welds
// (not after a round made them thicker: each such pair would only add
// steel).
// stepGiven: the user gave the stiffener step (the checks hold the web to it).
bool Correct(const UtilisationTable& u, double kf, const PlateBands& b, const KeepFlags& keep, bool mayThin,
             bool stepGiven, SectionRecord& s) {
    bool web = false, flanges = false, plates = false, wider = false, taller = false, thinner = false;
    // A slenderness factor scales the width or the height, at most by
    // kMostScale in one round (a factor far above 1 comes from a limit that
    // the section's own stability lowers, not from its radius of gyration).
    constexpr double kMostScale = 1.25;
    double widen = 1, raise = 1, stepRaise = 1;
    ForEachFailure(u, [&](const Failure& f) {
        switch (CorrectionOf(f.kind, f.position)) {
            case 'P':
                plates = true;
                break;
            case 'W':
                web = true;
                break;
            case 'F':
                flanges = true;
                break;
            case 'S':
                wider = true;
                widen = std::clamp(f.factor, widen, kMostScale);
                break;
            case 'H':
                taller = true;
                raise = std::clamp(f.factor, raise, kMostScale);
                break;
            case 'B':
                wider = true;
                widen = std::clamp(std::sqrt(f.factor), widen, kMostScale);
                break;
            case 'T':
                // The step of the stiffeners at most 2 to 3 effective web
                // heights: the web that much taller; without a given step,
                // a web stocky enough to need none.
                if (stepGiven) {
                    taller = true;
                    stepRaise = std::clamp(f.factor, stepRaise, kMostScale);
                } else {
                    web = true;
                }
                break;
            case 'L':
                // A leg above 1.2 t of the thinner plate of a joint (п. 14.1.7а):
                // that plate thicker; else the leg is below the least of
                // table 38 for the thicker plate, or the welds are too weak
                // for the shear flow: thinner, wider flanges.
                if (kf > 1.2 * s.tw) web = true;
                if (kf > 1.2 * std::min(s.t1, s.t2)) flanges = true;
                if (kf <= 1.2 * std::min({s.tw, s.t1, s.t2}) && mayThin) thinner = true;
                break;
            default:
                break;
        }
    });
    const SectionRecord before = s;
    auto thicker = [&](double& t, int keepFlag, double hi) {
        if (keep[static_cast<std::size_t>(keepFlag)] == 0) t = ThickerWithin(t, hi, b.list);
    };
    // A web that cannot grow (held, or at its greatest height): its
    // stiffness comes from thicker flanges, and a stiffener step that it
    // cannot follow from a stockier web.
    if (taller && (keep[kKeepHw] != 0 || s.hw + b.heightStep > b.heightHi + 0.01)) {
        flanges = true;
        if (stepRaise > 1) web = true;
    }
    // Flanges that cannot widen (held, or at their greatest width): thicker.
    const bool widthsHeld = (keep[kKeepB1] != 0 || s.b1 + b.widthStep > b.widthHi + 0.01) &&
                            (keep[kKeepB2] != 0 || s.b2 + b.widthStep > b.widthHi + 0.01);
    if (wider && widthsHeld) flanges = true;
    if (flanges || plates) {
        thicker(s.t1, kKeepT1, b.flangeHi);
        thicker(s.t2, kKeepT2, b.flangeHi);
        // Strength with flanges that cannot grow: the web.
        if (plates && s.t1 == before.t1 && s.t2 == before.t2) web = true;
    }
    if (web) thicker(s.tw, kKeepTw, b.webHi);
    if (thinner && !flanges && !plates) {
        // The area of each flange kept by its width.
        auto thinned = [&](double& t, double& width, int keepT, int keepB) {
            if (keep[static_cast<std::size_t>(keepT)] != 0 || keep[static_cast<std::size_t>(keepB)] != 0)
                return;
            const double t0 = t;
            t = ThinnerWithin(t, b.flangeLo, b.list);
            if (t < t0)
                width =
                    std::min(common::RoundUpToStep(width * t0 / t, b.widthStep), std::max(width, b.widthHi));
        };
        thinned(s.t1, s.b1, kKeepT1, kKeepB1);
        thinned(s.t2, s.b2, kKeepT2, kKeepB2);
    }
    // The radius of gyration grows with the width of the flanges (out of the
    // web's plane) and with the height of the web (in it).
    if (wider) {
        auto widened = [&](double width) {
            return std::min(std::max(width + b.widthStep, common::RoundUpToStep(width * widen, b.widthStep)),
                            std::max(width, b.widthHi));
        };
        if (keep[kKeepB1] == 0) s.b1 = widened(s.b1);
        if (keep[kKeepB2] == 0) s.b2 = widened(s.b2);
    }
    if (taller && keep[kKeepHw] == 0)
        s.hw = std::min(
            std::max({s.hw + b.heightStep, common::RoundUpToStep(s.hw * std::sqrt(raise), b.heightStep),
                      common::RoundUpToStep(s.hw * stepRaise, b.heightStep)}),
            std::max(s.hw, b.heightHi));
    return !SamePlates(before, s);
}

// What the section of a run could not satisfy, for the user's box: the
// check with the largest factor, or what cut the run short.
std::string FailureText(const UtilisationTable& u, int checkStatus) {
    if (checkStatus == kStatusThicknessBelow || checkStatus == kStatusThicknessAbove)
        return "толщинам листов стали";
    Failure worst;
    ForEachFailure(u, [&](const Failure& f) {
        if (f.factor > worst.factor) worst = f;
    });
    if (worst.kind < 0) return "проверкам (проверка сечения прервана)";
    if (worst.kind == kMemberWelds) return "проверке \"Поясные сварные швы\"";
    return "проверке \"" +
           GetCheckTitleLists().List(CheckListNumber(worst.kind, false)).Title(worst.position) + "\"";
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
    PlateBands bands{};
    WeldLegs legs{};
    // The section checked so far that failed least (its largest factor above
    // 1 the smallest; of equal ones the lighter), for a design that finds no
    // section that passes.
    SectionRecord leastFailing{};
    double leastWorst = kNoMass;
    // The lightest section that failed by a hair (its largest factor at
    // most kNearMiss): a section that passes may lie a step away.
    SectionRecord nearMiss{};
    bool haveNearMiss = false;
    int roundBudget = kRoundChecks;
    // The sections judged so far: whether each passed, and the largest
    // factor of a failing one (the checks of one design never change).
    std::map<std::array<double, 6>, std::pair<bool, double>> judged;
    // What the check run of each section judged so far left: the rounds of
    // rows alike meet the same sections, and the searches come back to
    // sections whose factors they read again. A section met again takes
    // them from here in place of a run of its own.
    struct CheckRecord {
        int status = kStatusFailed;
        // The table's rows of the kinds the run filled (every other row as
        // a clean table has it) and its welds.
        struct KindRow {
            int kind = 0;
            std::array<double, kMaxChecksPerKind> factor{}, element{};
            std::array<std::int32_t, kMaxChecksPerKind> statusOf{};
        };
        std::vector<KindRow> kinds;
        double weldFactor = -1;
        std::int32_t weldElement = -1;
        double Ry = 0, Ru = 0, RangeFrom = 0, RangeTo = 0, CorrectedDeflection = 0;
        std::int32_t loadKind = 0;
        std::array<std::uint8_t, project::kElementKinds> kindsPresent{};
        SectionRecord shown{};
        std::int32_t shownKind = 0;
    };
    std::map<std::array<double, 6>, CheckRecord> checked;
};

std::array<double, 6> PlatesKey(const SectionRecord& s) {
    return {s.hw, s.tw, s.b1, s.t1, s.b2, s.t2};
}

double MemberMass(const Design& design, const SectionRecord& s);

// The check of a section of the design: the check of the welded section the
// window makes; a failing section may become the least failing one.
struct DesignVerdict {
    int status = kStatusFailed;
    bool passed = false;
};
// The check of the window on section s, or what it left when s was
// checked before in this design (the run's status, its table and the values
// it writes into the project data).
int CheckOnce(Design& design, const SectionRecord& s) {
    CheckContext& ctx = design.ctx;
    ctx.weldedSection = s;
    const std::array<double, 6> key = PlatesKey(s);
    const auto known = design.checked.find(key);
    if (known != design.checked.end()) {
        const Design::CheckRecord& r = known->second;
        UtilisationTable& u = ctx.utilisation;
        u.MarkAllNotComputed();
        for (const Design::CheckRecord::KindRow& k : r.kinds) {
            const std::size_t g = static_cast<std::size_t>(k.kind);
            u.factor[g] = k.factor;
            u.factor_element[g] = k.element;
            u.status_of[g] = k.statusOf;
        }
        u.weld_factor = r.weldFactor;
        u.weld_element = r.weldElement;
        ctx.data.Ry = r.Ry;
        ctx.data.Ru = r.Ru;
        ctx.data.RangeFrom = r.RangeFrom;
        ctx.data.RangeTo = r.RangeTo;
        ctx.data.CorrectedDeflection = r.CorrectedDeflection;
        ctx.data.G1_Load = r.loadKind;
        ctx.state.KindsPresent = r.kindsPresent;
        ctx.state.ShownSection = r.shown;
        ctx.state.ShownSectionKind = r.shownKind;
        return r.status;
    }
    std::uint8_t thicknessFlag = 0;
    const int status = WeldedSectionCheck(ctx, thicknessFlag);
    // A run that stops the command is never met again. (At most
    // kMostRemembered runs are kept, about 1 kB a kind each.)
    if (!StopsCommand(status) && design.checked.size() < kMostRemembered) {
        Design::CheckRecord& r = design.checked[key];
        r.status = status;
        const UtilisationTable& u = ctx.utilisation;
        for (int g = 0; g < kElementKindCount; ++g) {
            const std::size_t gi = static_cast<std::size_t>(g);
            const auto filled = [](const auto& row) {
                return std::any_of(row.begin(), row.end(), [](auto v) { return v != -1; });
            };
            if (filled(u.factor[gi]) || filled(u.factor_element[gi]) || filled(u.status_of[gi]))
                r.kinds.push_back({g, u.factor[gi], u.factor_element[gi], u.status_of[gi]});
        }
        r.weldFactor = u.weld_factor;
        r.weldElement = u.weld_element;
        r.Ry = ctx.data.Ry;
        r.Ru = ctx.data.Ru;
        r.RangeFrom = ctx.data.RangeFrom;
        r.RangeTo = ctx.data.RangeTo;
        r.CorrectedDeflection = ctx.data.CorrectedDeflection;
        r.loadKind = ctx.data.G1_Load;
        r.kindsPresent = ctx.state.KindsPresent;
        r.shown = ctx.state.ShownSection;
        r.shownKind = ctx.state.ShownSectionKind;
    }
    return status;
}

DesignVerdict Judge(Design& design, const SectionRecord& s) {
    DesignVerdict v;
    v.status = CheckOnce(design, s);
    v.passed = v.status == kStatusPassed;
    if (!StopsCommand(v.status))
        design.judged[PlatesKey(s)] = {v.passed, WorstFailure(design.ctx.utilisation, v.status)};
    if (!v.passed && !StopsCommand(v.status)) {
        const double worst = WorstFailure(design.ctx.utilisation, v.status);
        if (worst < design.leastWorst || (worst == design.leastWorst && worst < kNoMass &&
                                          MemberMass(design, s) < MemberMass(design, design.leastFailing))) {
            design.leastWorst = worst;
            design.leastFailing = s;
        }
        if (worst <= kNearMiss &&
            (!design.haveNearMiss || MemberMass(design, s) < MemberMass(design, design.nearMiss))) {
            design.nearMiss = s;
            design.haveNearMiss = true;
        }
    }
    return v;
}

// The result of one run of an algorithm with its correction rounds.
struct Run {
    int status = kNotRun;  // the algorithm's, or 0 passed, -1 not passed
    double mass = kNoMass;
    SectionRecord section{};
    int stopStatus = kStatusPassed;  // a status that stops the whole command
    std::string failure;             // the check a section that did not pass could not satisfy
};

double MemberMass(const Design& design, const SectionRecord& s) {
    return PlateMassPerMm(s.tw, s.hw, s.b1, s.t1, s.b2, s.t2) * design.totalLength;
}

// Alg_Weld: the start section, the algorithm, then at most kMaxRounds
// rounds of a full check and a correction; every section checked has its
// plates within their bands. status 0 when the last check passed (with the
// draft: the start section after its check), -1 when no round passed (or no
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

    // Algorithm 2 holds no dimension.
    KeepFlags keep{};
    if (algorithm == kAlgorithmBeam) {
        keep = design.options.keep;
        // A held dimension starts from the user's section.
        const SectionRecord& user = design.userSection;
        double* const plates[6] = {&s.b1, &s.t1, &s.tw, &s.hw, &s.b2, &s.t2};
        const double users[6] = {user.b1, user.t1, user.tw, user.hw, user.b2, user.t2};
        for (std::size_t i = 0; i < 6; ++i)
            if (keep[i] != 0 && users[i] > 0 && std::isfinite(users[i])) *plates[i] = users[i];
        run.status =
            Alg_Beam_Weld(ctx.weldedSettings, s, forces, design.options.keep, design.options.sectionForm,
                          design.options.equalWidths, false, design.steel);
    } else {
        run.status =
            Alg_Column_Weld(ctx.weldedSettings, s, design.lefXZ, design.lefXY, forces, 1, design.steel);
    }
    if (run.status != 0) return run;

    run.status = kDesignNothingToDo;  // unless a round passes
    bool mayThin = true;
    std::vector<SectionRecord> seen;  // a section met again ends the rounds
    for (int round = 0; round < kMaxRounds; ++round) {
        if (round > 0 && --design.roundBudget < 0) break;
        FitPlates(s, design.bands, keep, ctx.data.kf);
        if (std::any_of(seen.begin(), seen.end(), [&](const SectionRecord& v) { return SamePlates(v, s); }))
            break;
        seen.push_back(s);
        const DesignVerdict verdict = Judge(design, s);
        const int check = verdict.status;
        if (StopsCommand(check)) {
            run.stopStatus = check;
            return run;
        }
        if (design.options.draft || verdict.passed) {
            run.status = 0;
            break;
        }
        run.failure = FailureText(ctx.utilisation, check);
        if (check != kStatusFailed) break;
        const SectionRecord before = s;
        if (!Correct(ctx.utilisation, ctx.data.kf, design.bands, keep, mayThin, ctx.data.EdgeStepGiven != 0,
                     s))
            break;
        if (s.t1 > before.t1 || s.t2 > before.t2) mayThin = false;
    }
    if (run.status == 0) run.mass = MemberMass(design, s);
    return run;
}

// What a section must have to pass, whatever else its checks ask: the
// strength of its gross section under the largest axial force, moment and
// shear of the member's rows (п. 7.1.1, 8.2.1, 8.2.3 with the largest
// plastic factor), its stability under each element's largest compression
// at no worse than curve a (п. 7.1.3) and out of the web's plane under N and
// M (п. 9.2.4), the lateral-torsional stability of a bent element with
// the largest φb its scheme allows (п. 8.4.1, Appendix Ж), and the local
// stability of web and flanges within the widest ratios of the code; Ry the
// largest of the steel's plates, with a margin. Only sections that have it
// are worth a check run.
struct NecessaryConditions {
    double N = 0, M = 0, Q = 0;                     // largest |N|, |My|, |Qz|, N and N*mm
    std::vector<std::pair<double, double>> squash;  // per element: largest compression, its least lef
    double Ry = 0;                                  // the largest resistance of the steel's plates
    double E = 0;
    double webRatio = 1e9;  // hw/tw at most
    double overhang = 1e9;  // (b - tw) / (2 t) at most
    // The least Ix, mm4, that a deflection met in the search asks for: the
    // deflection of a beam goes as 1 / Ix.
    double leastIx = 0;

    static double SecondMoment(double tw, double hw, double b, double t) {
        const double d = (hw + t) / 2;
        return tw * hw * hw * hw / 12 + 2 * (b * t * t * t / 12 + b * t * d * d);
    }
    // A doubly symmetric section of web hw x tw and flanges b x t: its area,
    // second moments about the web's plane and across it, and modulus.
    struct Plates {
        double tw, hw, b, t, A, Ix, Iy, W;
    };
    static Plates PlatesOf(double tw, double hw, double b, double t) {
        const double Ix = SecondMoment(tw, hw, b, t);
        return {tw,
                hw,
                b,
                t,
                2 * b * t + hw * tw,
                Ix,
                t * b * b * b / 6 + hw * tw * tw * tw / 12,
                Ix / (hw / 2 + t)};
    }

    // φ of curve a (п. 7.1.3), which no other curve exceeds.
    static double PhiA(double l) {
        if (l <= 0.4) return 1;
        const double d = 9.87 * (1 - 0.03 + 0.06 * l) + l * l;
        return std::min(1.0, 0.5 * (d - std::sqrt(d * d - 39.48 * l * l)) / (l * l));
    }

    // The largest plastic factor c of an I-section bent in the plane of its
    // web (table Е.1).
    static constexpr double kMostPlastic = 1.2;

    // The resistances of the steel by thickness (the plates of the search);
    // Ry of a thickness not among them.
    std::vector<std::pair<double, double>> resistances;
    double RyAt(double t) const {
        for (const auto& [thickness, R] : resistances)
            if (std::abs(thickness - t) < 0.01) return R;
        return Ry;
    }

    // A doubly symmetric section of web hw x tw and flanges b x t.
    bool Hold(double tw, double hw, double b, double t) const {
        constexpr double kSlack = 1.05;
        const Plates s = PlatesOf(tw, hw, b, t);
        const double A = s.A, Ix = s.Ix, W = s.W;
        // The strength by the resistance of the thicker plate, which the
        // checks of the gross section take (that of the web for its shear).
        const double R = std::max(RyAt(std::max(tw, t)), 0.0);
        if (N > kSlack * A * R || M > kSlack * kMostPlastic * W * R ||
            Q > kSlack * 0.58 * RyAt(tw) * hw * tw || Ix < leastIx)
            return false;
        // N and M of one row together (п. 9.1.1, formula (105) with the
        // exponent 2, below that of any I-section for N / (A Ry) <= 1).
        for (const Combined& r : combined) {
            const double n = r.N / (A * R);
            if (n * n + r.M / (kMostPlastic * W * R) > kSlack) return false;
        }
        if (LateralFactor(s) > kSlack) return false;
        if (!squash.empty()) {
            const double i = std::sqrt(std::min(Ix, s.Iy) / A);
            const double slender = std::sqrt(0.8 * Ry / E);
            for (const auto& [n, lef] : squash)
                if (n > kSlack * PhiA(lef / i * slender) * A * Ry) return false;
            if (OutOfPlane(s) * outOfPlaneScale > kSlack) return false;
        }
        return hw >= leastStepHeight && hw / tw <= WebRatioOf(s) &&
               (learntWebRatio == 0 || hw / tw <= learntWebRatio);
    }

    // With the user's stiffener step a and a bending row (its axial force
    // within the zero band), check 12 of the bending list (п. 8.5.9) takes a against at
    // most 3 h_ef (h_ef = h_w of a welded web), its factor at two decimals:
    // a web below a / (3·1.005) fails it whatever its flanges. 0: no bound.
    double leastStepHeight = 0;

    // The greatest web ratio hw/tw the checks of the web can pass: that of
    // λ̄w 5.8 at the largest resistance, and of a member without compression
    // up to 6.3·√(E/σ) (check 10 of bending, п. 8.5.3: λ̄w against
    // 6·√(Ry/σ), with a margin), σ the stress of the web's edge under the
    // largest moment: a tall thin web whose stress stays low passes.
    double WebRatioOf(const Plates& s) const {
        if (!squash.empty() || !(M > 0) || !(s.Ix > 0)) return webRatio;
        const double sigma = M * (s.hw / 2) / s.Ix;
        return std::max(webRatio, 6.3 * std::sqrt(E / sigma));
    }
    // The greatest overhang (b - tw) / (2 t) of the flanges: that of λ̄f 1.0
    // at the largest resistance, and of a member without compression up to
    // 0.55·√(E/σ) (the compressed flange of a bent member, п. 8.5.18: λ̄f
    // against 0.5·√(Ry/σ), with a margin), σ the flange's stress under the
    // largest moment.
    double OverhangOf(const Plates& s) const {
        if (!squash.empty() || !(M > 0) || !(s.W > 0)) return overhang;
        return std::max(overhang, 0.55 * std::sqrt(E / (M / s.W)));
    }
    // The widest flange b x t on a web hw x tw whose overhang OverhangOf
    // allows by the stress (0 when the stress allows nothing more). With W =
    // (a + c b)/y linear in b, (b - tw)/(2 t) <= 0.55·√(E W/M) is the
    // quadratic (b - tw)² <= K (a + c b), K = 4 t² 0.3025 E/(M y).
    double WidestAtLowStress(double tw, double hw, double t) const {
        if (!squash.empty() || !(M > 0)) return 0;
        const double d = (hw + t) / 2, y = hw / 2 + t;
        const double a = tw * hw * hw * hw / 12, c = 2 * (t * t * t / 12 + t * d * d);
        const double K = 4 * t * t * 0.3025 * E / (M * y);
        const double p = 2 * tw + K * c, q = tw * tw - K * a;
        const double disc = p * p - 4 * q;
        return disc > 0 ? (p + std::sqrt(disc)) / 2 : 0;
    }

    // The largest factor of the stability out of the web's plane under N and
    // M (п. 9.2.4) that the section can have: c = β / (1 + α mx) with β, at
    // most 1, and α, at least 0.65 (table 21), at a relative eccentricity mx
    // up to 5; φ of curve a.
    double OutOfPlane(const Plates& s) const {
        const double A = s.A, W = s.W;
        const double iy = std::sqrt(s.Iy / A);
        const double slender = std::sqrt(0.8 * Ry / E);
        double most = 0;
        for (const Bent& r : bent) {
            const double mx = r.M * A / (r.N * W);
            if (mx > 5) continue;
            const double c = 1 / (1 + 0.65 * mx);
            most = std::max(most, r.N / (c * PhiA(r.lef / iy * slender) * A * Ry));
        }
        return most;
    }

    // The bent rows for the lateral-torsional stability: per element the
    // largest |My| and the length l of the compressed flange that the check
    // takes (or a shorter one); the scheme and the restraints in the span by
    // the codes of the check (PhiBScheme, PhiBRestraints).
    struct Lateral {
        double M, l;
    };
    std::vector<Lateral> lateral;
    std::uint8_t scheme = kSchemeBeam;
    std::uint8_t restraints = kNoRestraints;

    // The smallest factor of the lateral-torsional stability a doubly
    // symmetric welded section can have: M / (φb c W Ry) with φb of φ1 =
    // ψ (Iy/Ix) (h/l)² E/Ry (Appendix Ж) at the largest ψ of the scheme and
    // the restraints with a margin, α of a braced flange and the largest
    // plastic factor c. A ψ of 0 is an unknown restraints code, of which the
    // check takes φb as 1.
    double LateralFactor(const Plates& s) const {
        if (lateral.empty()) return 0;
        const double tw = s.tw, b = s.b, t = s.t, Ix = s.Ix, Iy = s.Iy, W = s.W;
        const double H = s.hw + 2 * t;
        const double h = s.hw + t;
        double most = 0;
        for (const Lateral& r : lateral) {
            if (!(r.l > 0)) continue;
            const double lt = r.l * t / (h * b);
            const double alpha = 8 * lt * lt * (1 + 0.5 * h * tw * tw * tw / (b * t * t * t));
            constexpr double kMargin = 1.3;
            const double psi = kMargin * Fun_psi_largest(scheme, restraints, true, alpha);
            const double phiB =
                psi > 0 ? PhiBOfPhi1(psi * Iy / Ix * (H / r.l) * (H / r.l) * E / RyLeast) : 1.0;
            most = std::max(most, r.M / (phiB * kMostPlastic * W * Ry));
        }
        return most;
    }
    double RyLeast = 0;  // the least resistance of the steel's plates (the largest φ1)

    // What the check runs of the search have shown: the least ratio of a
    // factor of the stability out of the web's plane to its bound above, and
    // the greatest web ratio hw/tw over the factor of the web's stability
    // (п. 9.4.2), each with a margin. The bounds they give are no longer
    // strictly necessary, but sections near them are alike: they keep the
    // search from checking many sections that fail for the same reason.
    double outOfPlaneScale = 1;
    double learntWebRatio = 0;  // 0: none learnt
    void Learn(const UtilisationTable& u, double tw, double hw, double b, double t) {
        const double f = u.factor[kCompressedBent][kOutOfPlanePosition];
        if (UtilisationTable::IsComputed(f) && f > 1) {
            const double bound = OutOfPlane(PlatesOf(tw, hw, b, t));
            if (bound > 0) {
                const double scale = std::max(1.0, 0.9 * f / bound);
                outOfPlaneScale = outOfPlaneLearnt ? std::min(outOfPlaneScale, scale) : scale;
                outOfPlaneLearnt = true;
            }
        }
        for (const int position : kWebPositions) {
            const double fw = u.factor[kCompressedBent][static_cast<std::size_t>(position)];
            if (UtilisationTable::IsComputed(fw) && fw > 1)
                learntWebRatio = std::max(learntWebRatio, 1.1 * hw / tw / fw);
        }
    }
    bool outOfPlaneLearnt = false;
    static constexpr std::size_t kOutOfPlanePosition = 6;
    static constexpr int kWebPositions[2] = {13, 14};

    // The compressed rows with a moment, of those that no other row exceeds
    // in N, M and lef together.
    struct Bent {
        double N, M, lef;
    };
    // The rows with both an axial force and a moment, |N| and |My|, of those
    // that no other row exceeds in both.
    struct Combined {
        double N, M;
    };
    std::vector<Combined> combined;
    void AddCombined(Combined r) {
        for (const Combined& o : combined)
            if (o.N >= r.N && o.M >= r.M) return;
        std::erase_if(combined, [&](const Combined& o) { return r.N >= o.N && r.M >= o.M; });
        if (combined.size() < kMostBent) combined.push_back(r);
    }
    std::vector<Bent> bent;
    void AddBent(Bent r) {
        for (const Bent& o : bent)
            if (o.N >= r.N && o.M >= r.M && o.lef >= r.lef) return;
        std::erase_if(bent, [&](const Bent& o) { return r.N >= o.N && r.M >= o.M && r.lef >= o.lef; });
        if (bent.size() < kMostBent) bent.push_back(r);
    }
    static constexpr std::size_t kMostBent = 24;
};

// The deflection of a beam in the list of the bending checks.
constexpr int kDeflectionPosition = 20;

// The outcome of a check run of a section in the search or the lightening.
enum class Trial { kFails, kPasses, kStops };

Trial TrySection(Design& design, const SectionRecord& s, int& budget, int& stopStatus) {
    --budget;
    const DesignVerdict v = Judge(design, s);
    if (StopsCommand(v.status)) {
        stopStatus = v.status;
        return Trial::kStops;
    }
    return v.passed ? Trial::kPasses : Trial::kFails;
}

// TrySection of a section the design may have judged already: its verdict
// again without a check run (and the largest factor of a failing one). A
// section whose plates the weld legs do not fit fails without one.
Trial TryKnown(Design& design, const SectionRecord& s, int& budget, int& stopStatus,
               double* worst = nullptr) {
    if (!design.legs.Fit(s)) {
        if (worst != nullptr) *worst = kNoMass;
        return Trial::kFails;
    }
    const auto known = design.judged.find(PlatesKey(s));
    if (known != design.judged.end()) {
        if (worst != nullptr) *worst = known->second.second;
        return known->second.first ? Trial::kPasses : Trial::kFails;
    }
    const Trial r = TrySection(design, s, budget, stopStatus);
    if (worst != nullptr && r != Trial::kStops) *worst = design.judged[PlatesKey(s)].second;
    return r;
}

// The thicknesses of a plate list within lo..hi, ascending.
std::vector<double> ThicknessesWithin(int list, double lo, double hi) {
    std::vector<double> out;
    for (const double v : sectiondata::PlateThicknessList(list))
        if (v >= lo - 0.01 && v <= hi + 0.01) out.push_back(v);
    return out;
}

// The section made as light as its checks allow: each plate stepped down
// (a thickness to the next of its list, a width or the height by up to 8
// rounding steps, then fewer) while the section still passes, until no
// step passes. A held plate stays; each flange stays wider than the web and
// its welds and wider than thick.
SectionRecord Lighten(Design& design, SectionRecord s, const KeepFlags& keep, int& budget, int& stopStatus) {
    const PlateBands& b = design.bands;
    const double kf = design.ctx.data.kf;
    const bool sameFlanges = s.b1 == s.b2 && s.t1 == s.t2;
    auto held = [&](int flag) { return keep[static_cast<std::size_t>(flag)] != 0; };
    // A changed dimension: 0 the web height, 1 the web thickness, 2 and 3
    // width and thickness of flange 1 (of both when they are the same), 4
    // and 5 of flange 2; 6 and 7 a flange, 8 the web made thinner and k
    // steps wider (taller) at less area; 9 and 10 the area moved between
    // the web's height and the flanges' widths.
    auto step = [&](SectionRecord& t, int dim, int k) -> bool {
        switch (dim) {
            case 0:
                if (held(kKeepHw)) return false;
                t.hw -= k * b.heightStep;
                return t.hw >= b.heightLo - 0.01 && t.hw > 0;
            case 1: {
                if (held(kKeepTw)) return false;
                const double v = ThinnerWithin(t.tw, b.webLo, b.list);
                if (k > 1 || v >= t.tw) return false;
                t.tw = v;
                return true;
            }
            case 2:
            case 4: {
                const bool first = dim == 2;
                if (held(first ? kKeepB1 : kKeepB2) || (sameFlanges && (!first || held(kKeepB2))))
                    return false;
                double& w = first ? t.b1 : t.b2;
                w -= k * b.widthStep;
                if (sameFlanges) t.b2 = t.b1;
                return w >= LeastFlangeWidth(t.tw, first ? t.t1 : t.t2, kf, b) - 0.01;
            }
            case 6:
            case 7: {
                // A thinner flange, k steps wider at less area.
                const bool first = dim == 6;
                if (held(first ? kKeepT1 : kKeepT2) || held(first ? kKeepB1 : kKeepB2) ||
                    (sameFlanges && (!first || held(kKeepT2) || held(kKeepB2))))
                    return false;
                double& th = first ? t.t1 : t.t2;
                double& w = first ? t.b1 : t.b2;
                const double v = ThinnerWithin(th, b.flangeLo, b.list);
                if (v >= th) return false;
                const double wider = std::min(w + k * b.widthStep, b.widthHi);
                if (!(wider * v < w * th) || (k > 1 && wider == b.widthHi)) return false;
                th = v;
                w = wider;
                if (sameFlanges) {
                    t.t2 = t.t1;
                    t.b2 = t.b1;
                }
                return true;
            }
            case 8: {
                // A thinner web, k steps taller at less area.
                if (held(kKeepTw) || held(kKeepHw)) return false;
                const double v = ThinnerWithin(t.tw, b.webLo, b.list);
                if (v >= t.tw) return false;
                const double taller = std::min(t.hw + k * b.heightStep, b.heightHi);
                if (!(taller * v < t.hw * t.tw) || (k > 1 && taller == b.heightHi)) return false;
                t.tw = v;
                t.hw = taller;
                return true;
            }
            case 9:
            case 10: {
                // The web k steps taller with the flanges narrower (9), or
                // the flanges k steps wider with the web shorter (10), by the
                // fewest steps that make the area less.
                if (held(kKeepHw) || held(kKeepB1) || held(kKeepB2)) return false;
                const double web = b.heightStep * t.tw, flanges = b.widthStep * (t.t1 + t.t2);
                const int m =
                    static_cast<int>(std::floor(k * (dim == 9 ? web / flanges : flanges / web))) + 1;
                const int up = dim == 9 ? k : -m, across = dim == 9 ? -m : k;
                t.hw += up * b.heightStep;
                t.b1 += across * b.widthStep;
                t.b2 += across * b.widthStep;
                return t.hw >= b.heightLo - 0.01 && t.hw <= b.heightHi + 0.01 && t.hw > 0 &&
                       t.b1 <= b.widthHi + 0.01 && t.b2 <= b.widthHi + 0.01;
            }
            default: {
                const bool first = dim == 3;
                if (held(first ? kKeepT1 : kKeepT2) || (sameFlanges && (!first || held(kKeepT2))))
                    return false;
                double& th = first ? t.t1 : t.t2;
                const double v = ThinnerWithin(th, b.flangeLo, b.list);
                if (k > 1 || v >= th) return false;
                th = v;
                if (sameFlanges) t.t2 = t.t1;
                return true;
            }
        }
    };
    // A flange no wider than the web and its two weld legs is no I-section
    // (a held width stays as the user gave it).
    const auto narrowFlange = [&](const SectionRecord& t) {
        return (!held(kKeepB1) && t.b1 < LeastFlangeWidth(t.tw, t.t1, kf, b) - 0.01) ||
               (!held(kKeepB2) && t.b2 < LeastFlangeWidth(t.tw, t.t2, kf, b) - 0.01);
    };
    for (bool improved = true; improved && budget > 0;) {
        improved = false;
        for (int dim = 0; dim < 11 && budget > 0; ++dim) {
            if (dim >= 6) {
                // A trade: the first of 1, 2, 4, ... steps wider (taller)
                // that passes.
                for (int k = 1; k <= 64 && budget > 0; k *= 2) {
                    SectionRecord t = s;
                    if (!step(t, dim, k)) break;
                    if (narrowFlange(t)) continue;
                    const Trial r = TryKnown(design, t, budget, stopStatus);
                    if (r == Trial::kStops) return s;
                    if (r == Trial::kPasses) {
                        s = t;
                        improved = true;
                        break;
                    }
                }
                continue;
            }
            for (int k = dim == 0 || dim == 2 || dim == 4 ? 8 : 1; k >= 1 && budget > 0;) {
                SectionRecord t = s;
                if (!step(t, dim, k) || narrowFlange(t)) {
                    k /= 2;
                    continue;
                }
                const Trial r = TryKnown(design, t, budget, stopStatus);
                if (r == Trial::kStops) return s;
                if (r == Trial::kPasses) {
                    s = t;
                    improved = true;
                } else {
                    k /= 2;
                }
            }
        }
    }
    return s;
}

// How each check of the I-section lists goes with the width of the flanges
// when nothing else changes, by element kind and position: '+' a wider
// flange helps (strength, the stability of the member and its slenderness,
// the lateral-torsional stability, the deflection), '-' it harms (the local
// stability of a compressed flange), 'w' it does not matter and the web
// alone decides (its shear, slenderness and stiffeners), '0' it does not
// matter, '~' it may (the stresses and stability of the web, the
// restraining elements).
constexpr const char* kWidthEffect[kElementKindCount] = {
    "+++",                     // tension
    "+++~wwww--++~~~",         // compression
    "+w~~++++wwwww~~--++~~0",  // compressed-bent
    "+w+w+~~~++~~ww~~~-+++0",  // bending
    "+w~++w~-++",              // tension-bent
};

// What a failing check run says of the flanges of the same web and
// thicknesses made wider.
struct WidthAnswer {
    double scale = 1;        // wider at least by this
    bool deadLine = false;   // no wider flange of this web and thickness passes
    bool deadWeb = false;    // no flange passes on this web (height and thickness)
    bool deadJoint = false;  // no flange of this thickness passes on a web this thick (the weld legs)
};
// With the user's step, the stiffeners of a bent web (check 12, п. 8.5.9)
// and their step (check 13) take the step against 2 or 2.5 h_ef, or against
// 3 h_ef beside a compressed flange stable between its restraints, which a
// wider flange can make so: the web does not decide alone.
constexpr int kBentStiffenersPosition = 12;
constexpr int kBentStepPosition = 13;

char WidthEffect(int kind, int position, bool stepGiven) {
    if (stepGiven && kind == kBending &&
        (position == kBentStiffenersPosition || position == kBentStepPosition))
        return '~';
    const std::string_view list = kWidthEffect[static_cast<std::size_t>(kind)];
    return position < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(position)] : '~';
}

WidthAnswer WiderFlanges(const UtilisationTable& u, double kf, double tw, double t, bool stepGiven) {
    WidthAnswer a;
    bool welds = false;
    ForEachFailure(u, [&](const Failure& f) {
        if (f.kind == kMemberWelds) {
            welds = true;
            return;
        }
        const char effect = WidthEffect(f.kind, f.position, stepGiven);
        switch (effect) {
            case '+':
                // A factor that a wider flange lowers falls at most as the
                // cube of the width (the stability out of the web's plane
                // and the lateral-torsional stability of slender members:
                // φ or φb as the square of the width, the area or the
                // modulus as the width): the cube root of the factor never
                // steps over a width that passes, and the search stays
                // lightest first (the square root stepped from 150 to 300
                // mm over flanges of 250 that passed).
                a.scale = std::max(a.scale, std::cbrt(f.factor));
                break;
            case '-':
                a.deadLine = true;
                break;
            case 'w':
                a.deadWeb = true;
                break;
            case '0':
                welds = true;
                break;
            default:
                break;
        }
    });
    // The legs of the welds: at most 1.2 t of the thinner part joined
    // (п. 14.1.7а); their least leg and the strength go by the line.
    if (welds && kf > 1.2 * std::min(tw, t)) a.deadJoint = true;
    return a;
}

// The lightest doubly symmetric sections of the allowed plates lighter than
// `upper` (kg) that pass, found lightest first among the sections that
// have the necessary conditions: web heights and flange widths by their
// rounding steps, thicknesses of the plate list, each within its bands and
// held by the keep flags. After the first that passes, the lines go on up
// to `margin` heavier than it: every section that passes there is kept
// (at most kMostFound, lightest first), each for a lightening of its own.
// False when none passed within the budget of check runs.
bool SearchPlates(Design& design, NecessaryConditions need, const KeepFlags& keep, double upper, bool fine,
                  double margin, int& budget, int& stopStatus, std::vector<SectionRecord>& found) {
    const PlateBands& b = design.bands;
    const double kf = design.ctx.data.kf;
    const bool stepGiven = design.ctx.data.EdgeStepGiven != 0;
    const SectionRecord& user = design.userSection;
    auto held = [&](int flag) { return keep[static_cast<std::size_t>(flag)] != 0; };
    // The search steps by several rounding steps: the lightening that
    // follows takes the section down by single ones. (Each check run of the
    // search is a section lighter than the first found, or at most the
    // margin heavier, with all the necessary conditions: the finer the
    // steps, the more of them.) A fine search
    // steps by the rounding steps themselves: it looks between the coarse
    // steps of a search that found nothing, where the window in which a
    // section passes is narrower than they.
    const double heightStep = fine ? b.heightStep : common::RoundUpToStep(kSearchHeightStep, b.heightStep);
    const double widthStep = fine ? b.widthStep : common::RoundUpToStep(kSearchWidthStep, b.widthStep);
    const double perMm2 = kSteelDensity * design.totalLength / 1000;  // kg per mm2 of section
    double areaUpper = upper / perMm2;

    std::vector<double> webs = ThicknessesWithin(b.list, b.webLo, b.webHi);
    std::vector<double> flanges = ThicknessesWithin(b.list, b.flangeLo, b.flangeHi);
    if (held(kKeepTw)) webs = {user.tw};
    if (held(kKeepT1) || held(kKeepT2)) flanges = {held(kKeepT1) ? user.t1 : user.t2};
    std::vector<double> heights;
    if (held(kKeepHw)) {
        heights = {user.hw};
    } else {
        const double lo = common::RoundUpToStep(std::max(b.heightLo, 50.0), b.heightStep);
        const double hi = std::min(b.heightHi, 4000.0);
        for (double h = lo; h <= hi + 0.01; h += heightStep) heights.push_back(h);
    }
    const bool heldWidth = held(kKeepB1) || held(kKeepB2);
    const double userWidth = held(kKeepB1) ? user.b1 : user.b2;

    // A line of the search: a web (height number `height` of `heights`, or
    // a height between two of them: `between`) and a flange thickness with
    // the widths of its flanges from bf up to bMax. Its least width that has
    // the necessary conditions is found when the line first comes up
    // (`settled`), and so is the line of the next web height, which is
    // heavier: the lines heavier than the section found are never laid out.
    // bPlus: the widest flange of the line known to fail only for want of
    // width (below the least width that has the conditions at first).
    // step: the step of its widths, the search's until the line is
    // bracketed, then the rounding step.
    struct Entry {
        double area;
        double hw, tw, t, bf, bMax;
        std::size_t height;
        bool between;
        bool settled;
        double bPlus, step;
        bool operator>(const Entry& o) const { return area > o.area; }
    };
    std::vector<Entry> heap;
    auto push = [&](Entry e) {
        e.area = 2 * e.bf * e.t + e.hw * e.tw;
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    // The line of a web hw x tw and flange thickness t.
    auto layAt = [&](double hw, std::size_t i, bool between, double tw, double t) {
        if (hw * tw >= areaUpper) return;
        const double bLo = heldWidth ? userWidth : LeastFlangeWidth(tw, t, kf, b);
        double bHi = heldWidth ? userWidth : std::min(b.widthHi, 2 * t * need.overhang + tw);
        const double areaWidth = (areaUpper - hw * tw) / (2 * t);
        // Wider where the flanges' stress stays low.
        if (!heldWidth) bHi = std::max(bHi, std::min(b.widthHi, need.WidestAtLowStress(tw, hw, t)));
        bHi = std::min(bHi, areaWidth);
        // The web's ratio at its least stress, under the widest flanges.
        if (hw / tw > need.WebRatioOf(NecessaryConditions::PlatesOf(tw, hw, std::max(bLo, bHi), t))) return;
        if (bHi < bLo - 0.01) return;
        push({0, hw, tw, t, bLo, bHi, i, between, false, 0, widthStep});
    };
    // The line at height number i, when the height has one.
    auto lay = [&](std::size_t i, double tw, double t) {
        if (i < heights.size()) layAt(heights[i], i, false, tw, t);
    };
    // A web and a flange whose joint the weld legs do not fit never pass.
    for (const double tw : webs)
        for (const double t : flanges)
            if (design.legs.Fit(tw, t)) lay(0, tw, t);
    // Webs (height, thickness) and pairs of web and flange thicknesses that
    // a check run has shown no flange width can make pass.
    std::set<std::pair<double, double>> deadWebs, deadJoints;
    auto dead = [](const std::set<std::pair<double, double>>& v, double a, double c) {
        return v.count(std::make_pair(a, c)) != 0;
    };
    // The webs a check run has shown to pass the checks of the web alone
    // (its slenderness, its stiffeners at the user's step).
    std::set<std::pair<double, double>> liveWebs;
    // The pairs of neighbouring search heights (the lower one) of a web
    // thickness whose limit between them was sought.
    std::set<std::pair<double, double>> bracketed;

    // A section that passed: kept; the first sets the margin.
    auto keepFound = [&](const SectionRecord& s) {
        const double area = 2 * s.b1 * s.t1 + s.hw * s.tw;
        if (found.empty()) areaUpper = std::min(areaUpper, area * (1 + margin));
        found.push_back(s);
    };
    auto section = [](double hw, double tw, double bf, double t) {
        SectionRecord s{};
        s.tw = tw;
        s.hw = hw;
        s.b1 = s.b2 = bf;
        s.t1 = s.t2 = t;
        s.group = -1;
        s.index = 0;
        s.filled = 1;
        return s;
    };
    // The checks of the web alone (its slenderness without stiffeners, its
    // stiffeners at the user's step: п. 7.3.3, 8.5.1, 8.5.9) hold a web of
    // one thickness within bands of its height whose edges need not lie on
    // the search's heights, and the lightest section may lie at such an edge
    // (a web just below λ̄w 3.2, one just tall enough for the step). Between
    // a search height where the web fails them and its neighbour where it
    // does not, the edge is found by halving, by the rounding step, with the
    // flange of the line that met it, and lines of every flange thickness
    // are laid on the edge's live height.
    auto seekEdge = [&](double hLive, double hDead, double tw, double t, double bf) {
        double live = hLive, deadAt = hDead;
        while (std::abs(deadAt - live) > b.heightStep + 0.01 && budget > 0) {
            const double mid = common::RoundTo((live + deadAt) / 2 / b.heightStep, 0) * b.heightStep;
            if (std::abs(mid - live) < 0.01 || std::abs(mid - deadAt) < 0.01) break;
            const SectionRecord s = section(mid, tw, bf, t);
            const Trial r = TrySection(design, s, budget, stopStatus);
            if (r == Trial::kStops) return false;
            if (r == Trial::kPasses) {
                keepFound(s);
                live = mid;
                continue;
            }
            const WidthAnswer answer = WiderFlanges(design.ctx.utilisation, kf, tw, t, stepGiven);
            if (answer.deadWeb)
                deadAt = mid;
            else
                live = mid;
        }
        if (std::abs(live - hLive) > 0.01)
            for (const double f : flanges)
                if (design.legs.Fit(tw, f)) layAt(live, 0, true, tw, f);
        return true;
    };
    // What a check run of a web of a search height says of its neighbours.
    auto webSeen = [&](std::size_t i, double tw, bool live, double t, double bf) {
        if (fine || held(kKeepHw)) return true;
        (live ? liveWebs : deadWebs).emplace(heights[i], tw);
        for (const std::size_t j : {i - 1, i + 1}) {
            if (j >= heights.size()) continue;  // i - 1 of 0 wraps round
            const double other = heights[j];
            const bool otherLive = dead(liveWebs, other, tw), otherDead = dead(deadWebs, other, tw);
            if (live ? !otherDead : !otherLive) continue;
            const double lower = std::min(other, heights[i]);
            if (!bracketed.emplace(lower, tw).second) continue;
            if (!seekEdge(live ? heights[i] : other, live ? other : heights[i], tw, t, bf)) return false;
        }
        return true;
    };
    while (!heap.empty() && budget > 0 && found.size() < kMostFound) {
        std::pop_heap(heap.begin(), heap.end(), std::greater<>());
        Entry e = heap.back();
        heap.pop_back();
        if (e.area >= areaUpper) break;
        if (dead(deadWebs, e.hw, e.tw) || dead(deadJoints, e.tw, e.t)) continue;
        if (!e.settled) {
            if (!e.between) lay(e.height + 1, e.tw, e.t);
            // The least width by its steps that has the conditions (they
            // only grow with the width).
            e.settled = true;
            const int steps = static_cast<int>(std::floor((e.bMax - e.bf) / widthStep + 1e-9));
            if (!need.Hold(e.tw, e.hw, e.bf + steps * widthStep, e.t)) continue;
            int lo = 0, hi = steps;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (need.Hold(e.tw, e.hw, e.bf + mid * widthStep, e.t))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            e.bf += lo * widthStep;
            e.bPlus = e.bf - widthStep;
            push(e);
            continue;
        }
        // A bound learnt since the line was settled: its least width again.
        if (!need.Hold(e.tw, e.hw, e.bf, e.t)) {
            while (e.bf + e.step <= e.bMax + 0.01 && !need.Hold(e.tw, e.hw, e.bf, e.t)) e.bf += e.step;
            if (need.Hold(e.tw, e.hw, e.bf, e.t)) push(e);
            continue;
        }
        const SectionRecord s = section(e.hw, e.tw, e.bf, e.t);
        const Trial r = TrySection(design, s, budget, stopStatus);
        if (r == Trial::kStops) return false;
        if (r == Trial::kPasses) {
            // The line ends here (its wider flanges are heavier).
            keepFound(s);
            if (!e.between && !webSeen(e.height, e.tw, true, e.t, e.bf)) return false;
            continue;
        }
        const UtilisationTable& u = design.ctx.utilisation;
        need.Learn(u, e.tw, e.hw, e.bf, e.t);
        const double deflection = u.factor[kBending][static_cast<std::size_t>(kDeflectionPosition)];
        if (UtilisationTable::IsComputed(deflection) && deflection > 1)
            need.leastIx = std::max(
                need.leastIx, 0.98 * deflection * NecessaryConditions::SecondMoment(e.tw, e.hw, e.bf, e.t));
        // The next width of the line: what the failing checks say of wider
        // flanges.
        const WidthAnswer answer = WiderFlanges(u, kf, e.tw, e.t, stepGiven);
        if (answer.deadWeb) deadWebs.emplace(e.hw, e.tw);
        if (answer.deadJoint) deadJoints.emplace(e.tw, e.t);
        if (!e.between && !webSeen(e.height, e.tw, !answer.deadWeb, e.t, e.bf)) return false;
        if (answer.deadWeb || answer.deadJoint || heldWidth) continue;
        if (answer.deadLine) {
            // Too wide for a check that a wider flange harms: the line ends
            // here unless it failed only so, after a step from a width that
            // was too narrow; then the widths between the two are halved,
            // by the rounding step (the widths that pass may lie closer
            // together than the search's step).
            if (answer.scale > 1) continue;
            e.step = b.widthStep;
            const int between = static_cast<int>(std::floor((e.bf - e.bPlus) / e.step + 1e-9)) - 1;
            if (between < 1) continue;
            e.bMax = e.bf - e.step;
            e.bf = e.bPlus + e.step * ((between + 1) / 2);
            push(e);
            continue;
        }
        if (e.bf + e.step <= e.bMax + 0.01) {
            e.bPlus = e.bf;
            e.bf = std::min(std::max(e.bf + e.step, common::RoundUpToStep(e.bf * answer.scale, e.step)),
                            e.bf + e.step * std::floor((e.bMax - e.bf) / e.step + 1e-9));
            push(e);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const SectionRecord& x, const SectionRecord& y) {
        return 2 * x.b1 * x.t1 + x.hw * x.tw < 2 * y.b1 * y.t1 + y.hw * y.tw;
    });
    return !found.empty();
}

// A section near the one that failed least, for a design that found none
// that passes within its check runs: its plates moved one step either way
// (the web height and the flange widths by their rounding steps, each
// thickness to the next of its list; flanges alike move together), to the
// lightest neighbour that passes, or else on to the neighbour that fails
// least while that falls. Held plates stay, the others within their bands,
// the flanges wider than the web and its welds, the weld legs fitting.
bool Repair(Design& design, SectionRecord s, const KeepFlags& keep, int& budget, int& stopStatus,
            SectionRecord& found) {
    const PlateBands& b = design.bands;
    const double kf = design.ctx.data.kf;
    const bool sameFlanges = s.b1 == s.b2 && s.t1 == s.t2;
    auto held = [&](int flag) { return keep[static_cast<std::size_t>(flag)] != 0; };
    auto thickness = [&](double t, int way, double lo, double hi) {
        return way > 0 ? ThickerWithin(t, hi, b.list) : ThinnerWithin(t, lo, b.list);
    };
    auto fits = [&](const SectionRecord& t) {
        return t.hw >= b.heightLo - 0.01 && t.hw <= b.heightHi + 0.01 && t.hw > 0 &&
               t.b1 >= LeastFlangeWidth(t.tw, t.t1, kf, b) - 0.01 && t.b1 <= b.widthHi + 0.01 &&
               t.b2 >= LeastFlangeWidth(t.tw, t.t2, kf, b) - 0.01 && t.b2 <= b.widthHi + 0.01 &&
               design.legs.Fit(t);
    };
    const auto start = design.judged.find(PlatesKey(s));
    double worst = start != design.judged.end() ? start->second.second : design.leastWorst;
    while (budget > 0) {
        std::vector<SectionRecord> near;
        for (const int way : {1, -1}) {
            SectionRecord t = s;
            if (!held(kKeepHw)) {
                t.hw += way * b.heightStep;
                near.push_back(t);
            }
            t = s;
            if (!held(kKeepTw)) {
                t.tw = thickness(s.tw, way, b.webLo, b.webHi);
                if (t.tw != s.tw) near.push_back(t);
            }
            for (const int flange : {1, 2}) {
                if (sameFlanges && flange == 2) break;
                const bool first = flange == 1;
                t = s;
                double& w = first ? t.b1 : t.b2;
                if (!held(first ? kKeepB1 : kKeepB2) && !(sameFlanges && held(kKeepB2))) {
                    w += way * b.widthStep;
                    if (sameFlanges) t.b2 = t.b1;
                    near.push_back(t);
                }
                t = s;
                double& th = first ? t.t1 : t.t2;
                if (!held(first ? kKeepT1 : kKeepT2) && !(sameFlanges && held(kKeepT2))) {
                    th = thickness(th, way, b.flangeLo, b.flangeHi);
                    if (sameFlanges) t.t2 = t.t1;
                    if (th != (first ? s.t1 : s.t2)) near.push_back(t);
                }
            }
        }
        const SectionRecord* passing = nullptr;
        SectionRecord next{};
        double nextWorst = worst;
        for (const SectionRecord& t : near) {
            if (!fits(t) || budget <= 0) continue;
            double w = kNoMass;
            const Trial r = TryKnown(design, t, budget, stopStatus, &w);
            if (r == Trial::kStops) return false;
            if (r == Trial::kPasses) {
                if (passing == nullptr || MemberMass(design, t) < MemberMass(design, *passing)) passing = &t;
            } else if (w < nextWorst) {
                nextWorst = w;
                next = t;
            }
        }
        if (passing != nullptr) {
            found = *passing;
            return true;
        }
        if (!(nextWorst < worst)) return false;
        worst = nextWorst;
        s = next;
    }
    return false;
}

// The sections about one that failed by a hair, lightest first and lighter
// than `upper` (kg): the web up to kScanHeights rounding steps taller or
// shorter and the flanges (alike when they are alike) up to kScanWidths
// steps wider or narrower, the thicknesses kept. A window in which sections
// pass can lie between sections that fail worse on either side (a check
// that changes its rule with the plates), where no step by step repair
// leads.
constexpr int kScanHeights = 10;
constexpr int kScanWidths = 3;
bool ScanAround(Design& design, const SectionRecord& s, const KeepFlags& keep, double upper, int& budget,
                int& stopStatus, SectionRecord& found) {
    const PlateBands& b = design.bands;
    const double kf = design.ctx.data.kf;
    const bool sameFlanges = s.b1 == s.b2 && s.t1 == s.t2;
    auto held = [&](int flag) { return keep[static_cast<std::size_t>(flag)] != 0; };
    std::vector<SectionRecord> near;
    const int heights = held(kKeepHw) ? 0 : kScanHeights;
    const int widths1 = held(kKeepB1) || (sameFlanges && held(kKeepB2)) ? 0 : kScanWidths;
    const int widths2 = sameFlanges || held(kKeepB2) ? 0 : kScanWidths;
    for (int i = -heights; i <= heights; ++i)
        for (int j = -widths1; j <= widths1; ++j)
            for (int k = -widths2; k <= widths2; ++k) {
                SectionRecord t = s;
                t.hw += i * b.heightStep;
                t.b1 += j * b.widthStep;
                t.b2 = sameFlanges ? t.b1 : t.b2 + k * b.widthStep;
                if (t.hw < b.heightLo - 0.01 || t.hw > b.heightHi + 0.01 || !(t.hw > 0)) continue;
                if (t.b1 < LeastFlangeWidth(t.tw, t.t1, kf, b) - 0.01 || t.b1 > b.widthHi + 0.01) continue;
                if (t.b2 < LeastFlangeWidth(t.tw, t.t2, kf, b) - 0.01 || t.b2 > b.widthHi + 0.01) continue;
                if (MemberMass(design, t) >= upper) continue;
                near.push_back(t);
            }
    std::stable_sort(near.begin(), near.end(), [&](const SectionRecord& x, const SectionRecord& y) {
        return MemberMass(design, x) < MemberMass(design, y);
    });
    for (const SectionRecord& t : near) {
        if (budget <= 0) return false;
        const Trial r = TryKnown(design, t, budget, stopStatus);
        if (r == Trial::kStops) return false;
        if (r == Trial::kPasses) {
            found = t;
            return true;
        }
    }
    return false;
}

// The lightest section about a designed one across its plate thicknesses.
// The lightest sections of a member can lie far apart, each on a narrow
// ridge of heights and widths, where neither the coarse search nor a step of
// one plate at a time leads: of a long cantilever that the lateral-torsional
// stability governs, a short thick web that stiffens the section in torsion
// under wide thin flanges (С245, 8 m, a moment at its end: 70 x 14 / 140 x
// 4, 2100 mm², beside 60 x 14 / 135 x 5, 2190 mm², that the lightening
// reached); of a column, plates that its slenderness and the local
// stability of its walls bound from either side (С345, 9 m, N 252 kN: 140 x
// 5 / 260 x 6, 3820 mm², beside 130 x 5 / 245 x 8, 4570 mm²). About the
// section: every web thickness of the list within its band (nearest first)
// and the flange thicknesses one step either side, each with web heights of
// kPolishHeights steps of about 3 % either way and as many of a ratio
// kPolishHeightRatio, and for each the narrowest flange that passes below
// the area of the lightest section so far: the widest such flange is judged
// first (a wider flange helps every check but the local stability of the
// flange itself), then the widths between by halving. Where a web fails at
// one of those heights whatever its flanges and not at the next, the edge
// between is sought by halving too (a 4 mm web just tall enough for the
// user's stiffener step). The lightest of them is lightened and its
// neighbourhood searched again, up to kPolishRounds times and kPolishChecks
// check runs (a tension-bent member of С245, 9 m, N 1530 kN, My 30.6: 185 x
// 5 / 290 x 12 goes to 565 x 6 / 130 x 14 over three rounds, 7030 mm² for
// 7300). Held plates stay; unlike flanges, a held height or width leave the
// section as it is.
constexpr int kPolishChecks = 1600;
constexpr int kPolishHeights = 8;
constexpr double kPolishHeightShare = 0.03;
constexpr double kPolishHeightRatio = 1.08;
constexpr int kPolishRounds = 3;

SectionRecord Polish(Design& design, const NecessaryConditions& need, SectionRecord s, const KeepFlags& keep,
                     int& budget, int& stopStatus) {
    const PlateBands& b = design.bands;
    const double kf = design.ctx.data.kf;
    const bool stepGiven = design.ctx.data.EdgeStepGiven != 0;
    auto held = [&](int flag) { return keep[static_cast<std::size_t>(flag)] != 0; };
    if (s.b1 != s.b2 || s.t1 != s.t2 || held(kKeepHw) || held(kKeepB1) || held(kKeepB2)) return s;
    auto area = [](const SectionRecord& x) { return x.hw * x.tw + x.b1 * x.t1 + x.b2 * x.t2; };
    // The thicknesses of the list about t within lo..hi, nearest first:
    // t, then `steps` either way.
    auto about = [&](double t, double lo, double hi, bool hold, int steps) {
        std::vector<double> v{t};
        double up = t, down = t;
        for (int i = 0; i < steps && !hold; ++i) {
            const double thicker = ThickerWithin(up, hi, b.list), thinner = ThinnerWithin(down, lo, b.list);
            if (thicker != up) v.push_back(up = thicker);
            if (thinner != down) v.push_back(down = thinner);
        }
        return v;
    };
    const int allWebs = static_cast<int>(sectiondata::PlateThicknessList(b.list).size());
    // Webs (height, thickness) and pairs of web and flange thicknesses that
    // a check run has shown no flange width can make pass.
    std::set<std::pair<double, double>> deadWebs, deadJoints;
    for (int round = 0; round < kPolishRounds && budget > 0; ++round) {
        // The heights about the web's.
        std::vector<double> heights;
        const double near =
            b.heightStep * std::max(1.0, std::round(kPolishHeightShare * s.hw / b.heightStep));
        for (int j = -kPolishHeights; j <= kPolishHeights; ++j)
            for (const double h :
                 {s.hw + j * near,
                  std::round(s.hw * std::pow(kPolishHeightRatio, j) / b.heightStep) * b.heightStep})
                if (std::none_of(heights.begin(), heights.end(),
                                 [&](double x) { return std::abs(x - h) < 0.01; }))
                    heights.push_back(h);
        SectionRecord best = s;
        double bestArea = area(s);
        for (const double tw : about(s.tw, b.webLo, b.webHi, held(kKeepTw), allWebs))
            for (const double t : about(s.t1, b.flangeLo, b.flangeHi, held(kKeepT1) || held(kKeepT2), 1)) {
                if (!design.legs.Fit(tw, t)) continue;
                const double bLo = LeastFlangeWidth(tw, t, kf, b);
                // The narrowest flange of a web hw x tw that passes below the
                // best area so far; false when a check run stops the command.
                auto tryHeight = [&](double hw) -> bool {
                    if (hw < b.heightLo - 0.01 || hw > b.heightHi + 0.01 || !(hw > 0)) return true;
                    if (deadJoints.count({tw, t}) != 0 || deadWebs.count({hw, tw}) != 0) return true;
                    // The widest flange lighter than the best so far.
                    const double widest = std::min(
                        b.widthHi,
                        std::floor((bestArea - 0.5 - hw * tw) / (2 * t) / b.widthStep + 1e-9) * b.widthStep);
                    // The necessary conditions only grow with the width.
                    if (widest < bLo - 0.01 || !need.Hold(tw, hw, widest, t)) return true;
                    SectionRecord trial = s;
                    trial.hw = hw;
                    trial.tw = tw;
                    trial.t1 = trial.t2 = t;
                    // A width judged: passes, fails too narrow, fails too
                    // wide, or fails at any width.
                    enum class Width { kPasses, kNarrow, kWide, kEither, kDead, kStops };
                    // (A section known to fail is checked again: what its
                    // checks say of a wider flange is read from its table.)
                    auto judge = [&](double w) {
                        trial.b1 = trial.b2 = w;
                        if (!design.legs.Fit(trial)) return Width::kDead;
                        const auto known = design.judged.find(PlatesKey(trial));
                        if (known != design.judged.end() && known->second.first) return Width::kPasses;
                        const Trial r = TrySection(design, trial, budget, stopStatus);
                        if (r == Trial::kStops) return Width::kStops;
                        if (r == Trial::kPasses) return Width::kPasses;
                        const WidthAnswer a = WiderFlanges(design.ctx.utilisation, kf, tw, t, stepGiven);
                        if (a.deadWeb) deadWebs.emplace(hw, tw);
                        if (a.deadJoint) deadJoints.emplace(tw, t);
                        if (a.deadWeb || a.deadJoint) return Width::kDead;
                        // Too narrow for one check and too wide for another
                        // goes wider: the local stability of a flange can
                        // gain from a wider flange by the member's lower
                        // stress and slenderness. A section that fails
                        // only checks that a wider flange may help or harm
                        // (the stability of a compressed web) cannot tell.
                        if (a.scale > 1) return Width::kNarrow;
                        return a.deadLine ? Width::kWide : Width::kEither;
                    };
                    // narrow: a width known (or taken) to fail too narrow;
                    // passing: a width that passes.
                    double narrow = bLo - b.widthStep, passing = widest;
                    const Width first = judge(widest);
                    if (first == Width::kStops) return false;
                    if (first == Width::kNarrow || first == Width::kDead) return true;
                    if (first == Width::kEither) {
                        // No wider flange is lighter: the next narrower.
                        if (widest - b.widthStep < bLo - 0.01) return true;
                        const Width next = judge(widest - b.widthStep);
                        if (next == Width::kStops) return false;
                        if (next != Width::kPasses) return true;
                        passing = widest - b.widthStep;
                    } else if (first == Width::kWide) {
                        // Too wide: a width that passes lies below, if any.
                        double wide = widest;
                        bool found = false;
                        while (wide - narrow > b.widthStep + 0.01 && budget > 0) {
                            const double mid =
                                narrow + std::floor((wide - narrow) / 2 / b.widthStep) * b.widthStep;
                            const Width m = judge(mid);
                            if (m == Width::kStops) return false;
                            if (m == Width::kPasses) {
                                passing = mid;
                                found = true;
                                break;
                            }
                            if (m == Width::kWide)
                                wide = mid;
                            else if (m == Width::kNarrow || m == Width::kEither)
                                narrow = mid;
                            else
                                break;
                        }
                        if (!found) return true;
                    }
                    // The narrowest that passes.
                    while (passing - narrow > b.widthStep + 0.01 && budget > 0) {
                        const double mid =
                            narrow + std::floor((passing - narrow) / 2 / b.widthStep) * b.widthStep;
                        const Width m = judge(mid);
                        if (m == Width::kStops) return false;
                        if (m == Width::kPasses)
                            passing = mid;
                        else
                            narrow = mid;
                    }
                    trial.b1 = trial.b2 = passing;
                    if (area(trial) < bestArea) {
                        best = trial;
                        bestArea = area(trial);
                    }
                    return true;
                };
                for (std::size_t i = 0; i < heights.size() && budget > 0; ++i)
                    if (!tryHeight(heights[i])) return s;
                // Where a web of this thickness fails at one height whatever
                // its flanges (its slenderness, its stiffeners) and not at the
                // next, the edge between is sought by halving, by the
                // rounding step: the lightest section may lie on it.
                std::vector<double> sorted = heights;
                std::sort(sorted.begin(), sorted.end());
                for (std::size_t i = 0; i + 1 < sorted.size() && budget > 0; ++i) {
                    const bool lowDead = deadWebs.count({sorted[i], tw}) != 0;
                    const bool highDead = deadWebs.count({sorted[i + 1], tw}) != 0;
                    if (lowDead == highDead) continue;
                    double live = lowDead ? sorted[i + 1] : sorted[i],
                           dead = lowDead ? sorted[i] : sorted[i + 1];
                    while (std::abs(dead - live) > b.heightStep + 0.01 && budget > 0) {
                        const double mid = std::round((live + dead) / 2 / b.heightStep) * b.heightStep;
                        if (std::abs(mid - live) < 0.01 || std::abs(mid - dead) < 0.01) break;
                        if (!tryHeight(mid)) return s;
                        (deadWebs.count({mid, tw}) != 0 ? dead : live) = mid;
                    }
                }
            }
        if (!(bestArea < area(s))) break;
        s = Lighten(design, best, keep, budget, stopStatus);
        if (stopStatus != kStatusPassed) break;
    }
    return s;
}

// The box of a row that neither algorithm could design; the status the
// design ends with.
int EndByAlgorithms(const Design& design, const Run& beam, const Run& column, int element, int row) {
    const int s1 = beam.status;
    const int s2 = column.status;
    if (s1 == sectiondata::kUnknownGrade || s2 == sectiondata::kUnknownGrade) {
        ShowError("Стали " + sectiondata::SteelName(design.steel.key) + " нет в списке сталей", "");
        return kStatusUnknownGrade;
    }
    // The steel lookup has named the thickness outside the grade's span.
    if (s1 == kDesignThicknessOutside || s2 == kDesignThicknessOutside) return kStatusInputFault;
    if (s1 == kDesignLimitsNotMet) {
        ShowError("Сечение не может быть подобрано при заданных ограничениях на размеры сечения" +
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

DesignForces RowDesignForces(const SelectProfData& d, int e, int r, double m, int part) {
    const std::size_t ei = static_cast<std::size_t>(e);
    const std::size_t ri = static_cast<std::size_t>(r);
    const auto& f = d.Rsu[ei][ri];
    const double gn = d.gamma_n;
    const double qz = d.qz[ei][ri];
    const double scale[5] = {1000, 1e6, 1000, 1e6, 1000};
    double v[5];
    for (int i = 0; i < 5; ++i) v[i] = scale[i] * f[static_cast<std::size_t>(i)] * gn;
    if (qz != 0) {
        // The two parts a span load qz gives the checks (qz in N/mm): at the
        // support the moment without the load's own qz L²/8, in the span the
        // shear without its qz L/2.
        if (part == 0)
            v[1] -= qz * d.L[ei] * d.L[ei] * gn / 8;
        else
            v[2] -= qz * d.L[ei] * gn / 2;
    } else if (d.RsuSource == project::kRsuBeamModel && d.ModelUnitMass > 0) {
        const double ratio = m / d.ModelUnitMass - 1;
        const auto& own = d.ModelSelfWeightRsu[ri];
        for (int i = 0; i < 5; ++i) v[i] += ratio * own[static_cast<std::size_t>(i)] * scale[i] * gn;
    }
    return {v[0], v[1], v[2], v[3], v[4]};
}

int RowDesignParts(const SelectProfData& d, int e, int r) {
    return d.qz[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] != 0 ? 2 : 1;
}

int RowCandidate(int status1, double mass1, int status2, double mass2) {
    if (status1 == 0 && (status2 != 0 || mass1 <= mass2)) return 1;
    if (status2 == 0) return 2;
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
        ShowError("Стали " + sectiondata::SteelName(key) + " нет в списке сталей", "");
        return kStatusUnknownGrade;
    }
    if (!(design.steel.E > 0) || !std::isfinite(design.steel.E)) {
        ShowError("Не задан модуль упругости стали " + sectiondata::SteelName(key), "");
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

// The refusal of a design whose weld legs no pair of the plates the steel
// and the settings allow can take (п. 14.1.7: at least the leg of table 38
// for the thicker plate, at most 1.2 t of the thinner): every section it
// could weigh would fail its welds by the same factor. Empty when some pair
// fits, or when the steel or the settings allow no plate at all.
std::string LegsRefusal(const Design& design) {
    const PlateBands& b = design.bands;
    const WeldLegs& legs = design.legs;
    const std::vector<double> webs = ThicknessesWithin(b.list, b.webLo, b.webHi);
    const std::vector<double> flanges = ThicknessesWithin(b.list, b.flangeLo, b.flangeHi);
    if (webs.empty() || flanges.empty()) return {};
    bool least = false, largest = false;
    for (const double tw : webs)
        for (const double t : flanges) {
            if (legs.Fit(tw, t)) return {};
            least = least || legs.LeastFits(tw, t);
            largest = largest || legs.LargestFits(tw, t);
        }
    const std::string kf = "катет поясных швов kf = " + platform::FormatGeneral(legs.kf) + " мм";
    const std::string plates =
        "листов, которые допускают сталь " + sectiondata::SteelName(legs.key) + " и настройки подбора";
    std::string why;
    if (!least) {
        const double thinnest = std::max(webs.front(), flanges.front());
        why = kf + " меньше наименьшего катета по табл. 38 СП 16.13330.2017 при любых толщинах " + plates +
              " (" + platform::FormatGeneral(legs.Least(webs.front(), flanges.front())) +
              " мм при листах толщиной " + platform::FormatGeneral(thinnest) + " мм)";
    } else if (!largest) {
        why = kf + " больше 1,2 толщины любых " + plates + " (п. 14.1.7 СП 16.13330.2017; не более " +
              platform::FormatGeneral(1.2 * std::min(webs.back(), flanges.back())) + " мм)";
    } else {
        why =
            "ни для одной пары " + plates + " " + kf +
            " не лежит между наименьшим катетом по табл. 38 СП 16.13330.2017 для более толстого листа и 1,2 "
            "толщины более тонкого (п. 14.1.7)";
    }
    return "Подбор сечения не выполнен: " + why + ". Сечение сварного двутавра оставлено без изменений.";
}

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

}  // namespace

bool WeldLegsConfinePlates(const project::WeldedSectionSettings& settings, const std::string& steelKey,
                           double kf, const UtilisationTable& u, const SectionRecord& s) {
    DesignSteel steel;
    steel.key = steelKey;
    const PlateBands b = BandsOf(settings, steel);
    const WeldLegs legs(u, steelKey, kf);
    const double tw = ThickerWithin(s.tw, b.webHi, b.list);
    const double t1 = ThickerWithin(s.t1, b.flangeHi, b.list);
    const double t2 = ThickerWithin(s.t2, b.flangeHi, b.list);
    return (tw > s.tw && (!legs.LeastFits(tw, s.t1) || !legs.LeastFits(tw, s.t2))) ||
           (t1 > s.t1 && !legs.LeastFits(s.tw, t1)) || (t2 > s.t2 && !legs.LeastFits(s.tw, t2));
}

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

    Design design{ctx,     ctx.host.WeldedOptions(),
                  {},      user.Section(),
                  0,       0,
                  0,       {},
                  {},      {},
                  kNoMass, {},
                  false,   kRoundChecks,
                  {},      {}};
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

    design.bands = BandsOf(ctx.weldedSettings, design.steel);
    design.legs = WeldLegs(ctx.utilisation, design.steel.key, d.kf);
    if (const std::string why = LegsRefusal(design); !why.empty()) {
        ShowError(why, " ");
        ctx.host.ActivateDataPage(EngineHost::DataPage::kWeldedSection);
        return kStatusInputFault;
    }
    HeldBoxes boxes;
    // A warning of the checks that the design held back and never showed
    // still comes up in a later check.
    const bool continuousShown = ctx.continuousBeamWarningShown;
    const bool strongSteelShown = ctx.strongSteelWarningShown;
    auto warningsNotShown = [&]() {
        ctx.continuousBeamWarningShown = continuousShown;
        ctx.strongSteelWarningShown = strongSteelShown;
    };

    int total = 0;
    for (int e = 0; e < elements; ++e)
        total += std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows);
    // Every section that passed is a candidate for the whole member (each
    // check run checks every row); of a run that did not pass, the check it
    // could not satisfy.
    std::vector<SectionRecord> candidates;
    bool anyFailing = false;
    // The first run that did not pass: its failure is named only when no
    // section failed with a factor to show (every run then was cut short).
    Run failing;
    int failingElement = 0, failingRow = 0;
    int done = 0;
    NecessaryConditions need;
    std::vector<double> squash(static_cast<std::size_t>(std::max(elements, 0)), 0.0);
    std::vector<double> lateral(static_cast<std::size_t>(std::max(elements, 0)), 0.0);
    // The kind of a row as the checks classify it, by the zero bands of its
    // forces: compressed at N up to the band's compressive edge; bending with
    // N within the band and a moment beyond that of M (the bending list, with
    // check 12 of the stiffeners, checks it). A residue of N within the band
    // adds no condition of a compressed member (it kept the tall thin webs of
    // a bending row out of the search).
    const CheckInput bands{};
    bool bendingRow = false;
    bool refusedRow = false;  // a row that neither algorithm could design
    Run refused1, refused2;
    int refusedElement = 0, refusedIndex = 0;
    for (int e = 0; e < elements; ++e) {
        const int rows = std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows);
        for (int r = 0; r < rows; ++r) {
            // A part that neither algorithm can design ends the design, unless
            // the other part of its row gives a section.
            Run ended1, ended2;
            bool ended = false, partDesigned = false;
            for (int part = 0; part < RowDesignParts(d, e, r); ++part) {
                DesignForces forces = RowDesignForces(d, e, r, selfWeightMass, part);
                need.N = std::max(need.N, std::abs(forces.N));
                need.M = std::max(need.M, std::abs(forces.My));
                need.Q = std::max(need.Q, std::abs(forces.Qz));
                if (forces.N != 0 && forces.My != 0)
                    need.AddCombined({std::abs(forces.N), std::abs(forces.My)});
                const bool compressed = forces.N <= bands.n_zero_neg * 1000;
                if (!compressed && forces.My != 0) {
                    const std::size_t ei = static_cast<std::size_t>(e);
                    lateral[ei] = std::max(lateral[ei], std::abs(forces.My));
                }
                if (!compressed && forces.N < bands.n_zero * 1000 && std::abs(forces.My) > bands.m_zero * 1e6)
                    bendingRow = true;
                if (compressed) {
                    const std::size_t ei = static_cast<std::size_t>(e);
                    squash[ei] = std::max(squash[ei], -forces.N);
                    if (forces.My != 0)
                        need.AddBent(
                            {-forces.N, std::abs(forces.My), d.L[ei] * std::min(d.mu_XZ[ei], d.mu_XY[ei])});
                }
                // The support part of a span load whose own moment takes up
                // the row's moment has none of its own to design for (what
                // is left is the rounding of the typed values).
                const double rowMoment =
                    1e6 * std::abs(d.Rsu[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)][1]) *
                    d.gamma_n;
                if (RowDesignParts(d, e, r) == 2 && part == 0 && std::abs(forces.My) < 1e-3 * rowMoment)
                    forces.My = 0;
                const double hw0 = StartWebHeight(forces, lambda0, Ry);
                // A row without forces designs nothing.
                if (!(hw0 > 0 && std::isfinite(hw0))) continue;
                Run run1, run2;
                {
                    const HeldBoxes::During held(boxes);
                    if (beam) run1 = Alg_Weld(design, kAlgorithmBeam, forces, lambda0, hw0);
                    if (column && run1.stopStatus == kStatusPassed)
                        run2 = Alg_Weld(design, kAlgorithmColumn, forces, lambda0, hw0);
                }
                for (const Run* run : {&run1, &run2}) {
                    if (run->stopStatus != kStatusPassed) {
                        boxes.ShowHeld();
                        return run->stopStatus;
                    }
                    // A run that checked a section and did not pass.
                    if (run->status == kDesignNothingToDo && !run->failure.empty()) {
                        if (!anyFailing) {
                            anyFailing = true;
                            failing = *run;
                            failingElement = e;
                            failingRow = r;
                        }
                    }
                }
                switch (RowCandidate(run1.status, run1.mass, run2.status, run2.mass)) {
                    case 1:
                        candidates.push_back(run1.section);
                        break;
                    case 2:
                        candidates.push_back(run2.section);
                        break;
                    default:
                        break;
                }
                if (run1.status > 0 && run2.status > 0) {
                    if (!ended) {
                        ended1 = run1;
                        ended2 = run2;
                    }
                    ended = true;
                } else {
                    partDesigned = true;
                }
            }
            if (ended && !partDesigned) {
                // A steel the algorithms cannot size ends the design; any
                // other refusal of theirs leaves the row to the search of
                // the plates below.
                const auto fault = [](int st) {
                    return st == sectiondata::kUnknownGrade || st == kDesignThicknessOutside;
                };
                if (fault(ended1.status) || fault(ended2.status)) {
                    boxes.ShowHeld();
                    return EndByAlgorithms(design, ended1, ended2, e, r);
                }
                if (!refusedRow) {
                    refusedRow = true;
                    refused1 = ended1;
                    refused2 = ended2;
                    refusedElement = e;
                    refusedIndex = r;
                }
            }
            ++done;
            if (!ctx.host.DesignProgress(done, total)) {
                before.PutBack(ctx);
                warningsNotShown();
                return kStatusStopped;
            }
        }
    }

    // The lightest section that passed. Of equal masses the first stays.
    const SectionRecord* best = nullptr;
    double bestMass = kNoMass;
    for (const SectionRecord& c : candidates) {
        const double m = MemberMass(design, c);
        if (m < bestMass) {
            bestMass = m;
            best = &c;
        }
    }
    // Every correction only adds steel: the section is made as light as its
    // checks allow, and the allowed plates are searched, lightest first, for
    // a lighter one (for any one when the rounds gave none).
    need.Ry = Ry;
    {
        int lookup = 0;
        const double thinnest = std::min(design.bands.webLo, design.bands.flangeLo);
        const double RyThin = sectiondata::GetRy(design.steel.key, std::max(thinnest, 2.0), &lookup, false);
        if (lookup == 0 && RyThin > 0 && std::isfinite(RyThin)) need.Ry = std::max(Ry, RyThin);
    }
    need.E = design.steel.E;
    for (const double t : sectiondata::PlateThicknessList(design.bands.list)) {
        int lookup = 0;
        const double R = sectiondata::GetRy(design.steel.key, t, &lookup, false);
        if (lookup == 0 && R > 0 && std::isfinite(R)) need.resistances.emplace_back(t, R);
    }
    {
        // The web's and the flanges' ratios at the largest resistance, with
        // a margin: λ̄w 5.5 of a bent web with stiffeners (п. 8.5.1), the
        // overhang of a compressed flange at λ̄ 4 (п. 7.3.8) or of a bent one
        // (п. 8.5.18), either raised where the flange's stress stays below
        // the resistance (a slender column's thin flanges pass at λ̄f 0.9).
        const double slenderness = std::sqrt(design.steel.E / need.Ry);
        need.webRatio = 5.8 * slenderness;
        need.overhang = 1.0 * slenderness;
    }
    {
        // The least resistance of the steel's plates (its thickest range).
        int lookup = 0;
        const double thickest = std::max(design.bands.webHi, design.bands.flangeHi);
        const double RyThick =
            sectiondata::GetRy(design.steel.key, std::min(thickest, 160.0), &lookup, false);
        need.RyLeast =
            lookup == 0 && RyThick > 0 && std::isfinite(RyThick) ? std::min(Ry, RyThick) : 0.5 * Ry;
    }
    {
        const auto& bending = ctx.utilisation.perform_flags[kBending];
        const bool stepChecked = bending[kBentStiffenersPosition] == 1;
        const double a = d.EdgeStep;  // the step the check takes
        if (bendingRow && d.EdgeStepGiven != 0 && stepChecked && a > 0)
            need.leastStepHeight = a / (3 * 1.005);
    }
    need.scheme = static_cast<std::uint8_t>(d.SupportScheme);
    need.restraints = static_cast<std::uint8_t>(d.G1_Count);
    for (int e = 0; e < elements; ++e) {
        const std::size_t ei = static_cast<std::size_t>(e);
        if (!(lateral[ei] > 0)) continue;
        // The length of the compressed flange, as the check takes it: the
        // step of its restraints; with a step left empty the effective
        // length out of the web's plane, or half the element where one
        // restraint in mid-span divides a beam. Of the steps the shorter.
        const bool typed = d.RsuSource != project::kRsuBeamModel;
        const double step1 = typed ? d.l_c[ei] : d.ModelRestraintStep1;
        const double step2 = typed ? d.l_c[ei] : d.ModelRestraintStep2;
        double l = d.L[ei] * d.mu_XY[ei];
        if ((step1 == 0 || step2 == 0) && need.scheme == kSchemeBeam && need.restraints == kRestraintMidSpan)
            l = d.L[ei] / 2;
        for (const double step : {step1, step2})
            if (step > 0) l = std::min(l, step);
        need.lateral.push_back({lateral[ei], l});
    }
    for (int e = 0; e < elements; ++e)
        if (squash[static_cast<std::size_t>(e)] > 0) {
            const std::size_t ei = static_cast<std::size_t>(e);
            need.squash.push_back({squash[ei], d.L[ei] * std::min(d.mu_XZ[ei], d.mu_XY[ei])});
        }
    // The held dimensions stay held (algorithm 2 alone holds none).
    const KeepFlags keep = design.options.algorithm != 2 ? design.options.keep : KeepFlags{};
    int stopStatus = kStatusPassed;
    int budget = kLightenChecks;
    SectionRecord result{};
    bool designed = false;
    if (design.options.draft) {
        // The start variant asked for: the algorithms' sections as they are.
        if (best != nullptr) {
            result = *best;
            designed = true;
        }
    } else {
        const HeldBoxes::During held(boxes);
        if (best != nullptr) {
            result = Lighten(design, *best, keep, budget, stopStatus);
            designed = true;
        }
        int searchBudget = kSearchChecks;
        // Each section the search found made as light as its checks allow
        // (lightest first, within one budget of check runs); the lightest
        // of them all stays.
        // A section is lightened twice: as it comes, and first with its
        // plate thicknesses held, then freely. A thinner plate that passes
        // is a large step that the lightening takes first, and it may lead
        // away from a lighter section of the same thicknesses that lies
        // only along a narrow ridge of heights and widths (a flange wide
        // enough for the lateral-torsional stability and narrow enough for
        // its own local stability: С345, a 6 m cantilever, My 23.2, Qz 3.86
        // took 150 x 5 / 180 x 5 to 140 x 4 / 180 x 5, 2360 mm², past 130 x
        // 5 / 165 x 5, 2300 mm², that a heavier load found).
        KeepFlags thicknessesHeld = keep;
        thicknessesHeld[kKeepTw] = thicknessesHeld[kKeepT1] = thicknessesHeld[kKeepT2] = 1;
        auto lightenEach = [&](const std::vector<SectionRecord>& sections) {
            int lightenBudget = 3 * kLightenChecks;
            auto take = [&](const SectionRecord& lightened) {
                if (!designed || MemberMass(design, lightened) < MemberMass(design, result)) {
                    result = lightened;
                    designed = true;
                }
            };
            for (const SectionRecord& f : sections) {
                if (stopStatus != kStatusPassed || lightenBudget <= 0) break;
                take(Lighten(design, f, keep, lightenBudget, stopStatus));
                if (stopStatus != kStatusPassed || lightenBudget <= 0) break;
                const SectionRecord held = Lighten(design, f, thicknessesHeld, lightenBudget, stopStatus);
                if (stopStatus != kStatusPassed) break;
                take(Lighten(design, held, keep, lightenBudget, stopStatus));
            }
        };
        std::vector<SectionRecord> searched;
        if (stopStatus == kStatusPassed &&
            SearchPlates(design, need, keep,
                         designed ? (1 + kSearchMargin) * MemberMass(design, result) : kNoMass, false,
                         kSearchMargin, searchBudget, stopStatus, searched))
            lightenEach(searched);
        // Nothing passed: the rest of the check runs search again by the
        // rounding steps.
        searched.clear();
        if (!designed && stopStatus == kStatusPassed && searchBudget > 0 &&
            SearchPlates(design, need, keep, kNoMass, true, kSearchMargin, searchBudget, stopStatus,
                         searched))
            lightenEach(searched);
        SectionRecord found{};
        // Nothing passed within the check runs of the search: the section
        // that failed least may be a step away from one that passes. And a
        // section found may lie far from a lighter one that failed by a
        // hair, across sections that fail (a narrow window of the plates
        // between the coarse steps of the search).
        int repairBudget = kRepairChecks;
        if (!designed && stopStatus == kStatusPassed && design.leastWorst < kNoMass) {
            const SectionRecord least = design.leastFailing;
            if (Repair(design, least, keep, repairBudget, stopStatus, found) ||
                (stopStatus == kStatusPassed &&
                 ScanAround(design, least, keep, kNoMass, repairBudget, stopStatus, found))) {
                budget = kLightenChecks;
                result = Lighten(design, found, keep, budget, stopStatus);
                designed = true;
            }
        }
        if (designed && stopStatus == kStatusPassed && design.haveNearMiss &&
            MemberMass(design, design.nearMiss) < kLighterBy * MemberMass(design, result)) {
            const SectionRecord nearMiss = design.nearMiss;
            const double upper = MemberMass(design, result);
            if ((Repair(design, nearMiss, keep, repairBudget, stopStatus, found) &&
                 MemberMass(design, found) < upper) ||
                (stopStatus == kStatusPassed &&
                 ScanAround(design, nearMiss, keep, upper, repairBudget, stopStatus, found))) {
                budget = kLightenChecks;
                result = Lighten(design, found, keep, budget, stopStatus);
            }
        }
    }
    if (designed && stopStatus == kStatusPassed && !design.options.draft) {
        const HeldBoxes::During held(boxes);
        int polishBudget = kPolishChecks;
        result = Polish(design, need, result, keep, polishBudget, stopStatus);
    }
    if (stopStatus != kStatusPassed) {
        boxes.ShowHeld();
        return stopStatus;
    }
    // Nothing passed every check: the section that failed least is shown
    // with its factors, for the user to see what the settings keep from
    // passing (the boxes of the sections on the way are not his).
    bool failingShown = false;
    if (!designed && design.leastWorst < kNoMass) {
        result = design.leastFailing;
        designed = failingShown = true;
    }
    if (!designed) {
        // What the runs met on the way explains the refusal.
        boxes.ShowHeld();
        if (refusedRow && !anyFailing)
            return EndByAlgorithms(design, refused1, refused2, refusedElement, refusedIndex);
        if (anyFailing) {
            ShowError("Подбор сечения не выполнен: не получено сечение, удовлетворяющее " + failing.failure +
                          RowPlace(failingElement, failingRow) +
                          " Сечение сварного двутавра оставлено без изменений.",
                      " ");
        } else {
            ShowError(
                "Подбор сечения не выполнен: ни для одного РСУ не получено сечение. Сечение сварного "
                "двутавра оставлено без изменений.",
                " ");
        }
        return kStatusInputFault;
    }
    bestMass = MemberMass(design, result);
    best = &result;
    ctx.weldedSection = *best;
    ctx.weldedSection.filled = 1;
    user.Keep();
    warningsNotShown();
    // The final check of the winner starts from a clean table: no factor of
    // a round of another candidate stays beside its own.
    ctx.utilisation.MarkAllNotComputed();
    mass = bestMass;
    ctx.host.ActivateDataPage(EngineHost::DataPage::kWeldedSection);
    return failingShown ? kStatusFailed : kStatusPassed;
}

int WeldedSectionCheck(CheckContext& ctx, std::uint8_t& thicknessFlag) {
    ctx.utilisation.MarkAllNotComputed();
    return Check_profil(ctx, 0, 0, thicknessFlag);
}

}  // namespace checks
