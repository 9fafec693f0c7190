#pragma once
// The values the section fillers print, each with its source in the
// snapshot of the run (a slot of the governing-case or weld block, the copy
// of the run's input, the utilisation table, the project), the factor that
// turns the stored unit into the printed one, and its number format. The
// fillers write the tables in their order; the flags and quantities they
// branch on are read here as well, so that no filler reads a slot itself.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/report_document.h"
#include "report/report_snapshot.h"

namespace report {

// The number texts of the report.
enum class NumberStyle {
    kGeneral,    // shortest text, up to 15 significant digits
    kFixed,      // exactly `digits` decimals
    kRounded,    // RoundTo `digits` decimals, then general
    kAbsolute,   // |x|, general
    kFixed0Of9,  // no decimals, up to 9 digits; exponent form beyond
    kWhole,      // a whole number
    // `digits` decimals, more where fewer than three significant digits
    // would show (a small section's 2.94 cm², 6.94 cm⁴, from which its
    // slenderness is recomputed, not 2.9 and 7)
    kFixedSignificant,
};
struct NumberFormat {
    NumberStyle style = NumberStyle::kGeneral;
    int digits = 0;
};
std::string FormatNumber(double x, NumberFormat format);

// Where a value comes from.
struct ValueSource {
    enum class From {
        kGoverning,  // a slot of the governing-case block
        kWeld,       // a slot of the weld block
        kRead,       // read by a function (input copy, project, results)
    };
    static constexpr int kNoSlot = -1;  // no slot holds it: 0
    static constexpr int kSameSlot = -2;

    From from = From::kGoverning;
    int slot = kNoSlot;
    int tubeSlot = kSameSlot;  // the slot of tubes when it differs
    double (*read)(const ReportSnapshot&) = nullptr;
};

struct ReportValue {
    std::string_view name;
    ValueSource source;
    double unit = 1;  // times the stored value
    NumberFormat format;
    // A text in place of the number; nothing is written when it gives none.
    std::optional<std::string> (*text)(const ReportSnapshot&) = nullptr;
};

// The value in the printed unit, and its text (none: nothing to write).
double ValueOf(const ReportSnapshot& s, const ReportValue& v);
std::optional<std::string> TextOf(const ReportSnapshot& s, const ReportValue& v);
// Every value of a table in its order.
void WriteValues(ReportDocument& doc, const ReportSnapshot& s, std::span<const ReportValue> values);

bool IsTube(const ReportSnapshot& s);
// Why the stability check of line n of a tube's compressed-bent section
// (formula (121) or (120), п. 9.2.10) does not apply where its δ is not
// above 0, with δ and its inputs; none where it applies.
std::optional<std::string> TubeStabilityNotApplicable(const ReportSnapshot& s, int n);
// The moments of a row (report names: Mx the row's My, My its Mz) as the
// checks of a round tube take them: the resultant sqrt(Mx² + My²) in the
// place of the larger, the other 0; other sections keep both.
void RoundTubeMoments(const ReportSnapshot& s, double& mx, double& my);

// The design row whose forces gave the factor of position k of the check
// list of element kind `kind`, when the run recorded one of that kind (the
// kinds of a run record in turn; a row of another kind is none); else null.
const checks::DesignRow* RowOfKindCheck(const ReportSnapshot& s, int kind, int k);

// The tables, each in the order its section writes it.
enum class ValueTable {
    kSectionParameters,
    kCentrTension,
    kCentrCompress,
    kCompressedBent,
    kTensionBent,
    kBending,
    kFormula105,      // the branch of formula (105), from "%N%" on
    kFormula106,      // the branch of formula (106), from "%N%" on
    kWebPanel,        // the web panel with its stresses
    kWelds,           // the weld computation
    kSignOfN,         // single steps of the bent sections: the sign of N,
    kPlasticity,      // the plastic state,
    kWebStiffener,    // λ̄w with the limit above which stiffeners are needed,
    kSupportScheme,   // the support scheme
    kLocalStability,  // the webs and the compressed walls or flanges of their checks' rows
};
std::span<const ReportValue> Values(ValueTable table);
inline void WriteValues(ReportDocument& doc, const ReportSnapshot& s, ValueTable table) {
    WriteValues(doc, s, Values(table));
}

// The factor of the bending check of stiffeners that marks a section whose
// plastic deformations are taken into account.
inline constexpr double kPlasticStiffenerMark = 2.0;

// The values the fillers branch on or write one by one.
bool Formula105(const ReportSnapshot& s);  // the strength check used formula (105)
bool StiffenerStepGiven(const ReportSnapshot& s);
double StiffenerStep(const ReportSnapshot& s);  // a of the run's input, mm
double GoverningN(const ReportSnapshot& s);     // N of the governing row, N
double GoverningMx(const ReportSnapshot& s);    // My of the governing row, kN·m
double GoverningMy(const ReportSnapshot& s);    // Mz of the governing row, kN·m
double PlasticN(const ReportSnapshot& s);       // |N| of formula (105), N
double PhiB(const ReportSnapshot& s);
// φb of the bending check came from the rule of monosymmetric sections.
bool LateralTorsionalMonosymmetric(const ReportSnapshot& s);
// The record of φb of the bending check, with the steps of its rule.
const checks::PhiBResult& LateralTorsionalRecord(const ReportSnapshot& s);
// φb of formula (111) of a compressed-bent I-section was recorded with the
// steps of its rule (the check was made).
bool OutOfPlanePhiBRecorded(const ReportSnapshot& s);
// The snapshot with φb of formula (111) in the places of the bending
// check's φb (its record, its slots φ1, ψ, h, lef and Wcx) and the scheme
// its rule takes (a beam whose compressed flange is restrained at points
// dividing the span, any load), so that its steps print as the bending
// section prints its own; unchanged where none was recorded.
ReportSnapshot WithOutOfPlanePhiB(const ReportSnapshot& s);
int WebCase(const ReportSnapshot& s);  // 0 slenderness only, 1 the panel
// The middle of the web (τ0/(Rs·γc)) gave the factor of the web's
// equivalent-stress check of the bending section, not formula (44) at an edge.
bool WebEquivalentAtMiddle(const ReportSnapshot& s);
// The compressed flange by п. 8.4.6 (plastic deformations) gave the factor
// of the bending section's lateral-torsional check, not formula (69).
bool LateralTorsionalPlastic(const ReportSnapshot& s);
bool StepCheckMade(const ReportSnapshot& s);
double WebNoCheckLimit(const ReportSnapshot& s);  // 3.2, 3.5 or 2.5
double LambdaB(const ReportSnapshot& s);
double LambdaUb(const ReportSnapshot& s);
double StepMax(const ReportSnapshot& s);  // amax, mm
// The governing element of the kind of the run's largest factor, from 0.
int GoverningElementOfRun(const ReportSnapshot& s);
// The weld factor of weld check k (0..23); -1 when not computed.
double WeldFactor(const ReportSnapshot& s, int k);
// The weld position (0..23) of line `line` (from 1) of the weld table of the
// section: the welded I-beam's 16 lines, the composed beam's 8; -1 beyond.
int WeldPositionOfLine(const ReportSnapshot& s, int line);
// Whether the run computed the web-to-flange welds (the computation always
// writes the section's Ix, above 0): a block that no check filled holds
// zeros, which are no factors.
bool WeldsComputed(const ReportSnapshot& s);

}  // namespace report
