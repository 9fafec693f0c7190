#include "report/report_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "checks/report_slots.h"
#include "report/report_format.h"
#include "sectiondata/steels.h"

namespace report {

namespace rs = checks::report_slots;
namespace ws = checks::weld_slots;

namespace {

using From = ValueSource::From;

// The row records hold kN and kN*m; the report prints N and N*mm.
constexpr double kN = 1000;
constexpr double kNmm = 1e6;
constexpr double kCm2 = 0.01;  // mm² to cm²
constexpr double kCm4 = 1e-4;  // mm⁴ to cm⁴

constexpr NumberFormat kGen{NumberStyle::kGeneral, 0};
constexpr NumberFormat kAbs{NumberStyle::kAbsolute, 0};
constexpr NumberFormat kWholeNumber{NumberStyle::kWhole, 0};
constexpr NumberFormat kFixed0Of9{NumberStyle::kFixed0Of9, 0};
constexpr NumberFormat Round(int d) {
    return {NumberStyle::kRounded, d};
}
constexpr NumberFormat Fix(int d) {
    return {NumberStyle::kFixed, d};
}

constexpr ValueSource Slot(int slot, int tubeSlot = ValueSource::kSameSlot) {
    return {From::kGoverning, slot, tubeSlot, nullptr};
}
constexpr ValueSource Weld(int slot) {
    return {From::kWeld, slot, ValueSource::kSameSlot, nullptr};
}
constexpr ValueSource Read(double (*read)(const ReportSnapshot&)) {
    return {From::kRead, ValueSource::kNoSlot, ValueSource::kSameSlot, read};
}
constexpr ValueSource kNoValue = Slot(ValueSource::kNoSlot);

const checks::GoverningCaseBlock& G(const ReportSnapshot& s) {
    return s.record.governing;
}
double At(const ReportSnapshot& s, int slot) {
    return G(s).Get(slot);
}

int ElementOfLargestFactor(const ReportSnapshot& s) {
    return std::clamp(static_cast<int>(s.utilisation.max_element), 0, checks::kMaxElements - 1);
}

// Readers of the run's input, the project and the results.
double GammaC(const ReportSnapshot& s) {
    return s.RunInput().gamma_c;
}
double LengthXz(const ReportSnapshot& s) {
    return s.RunInput().lef_xz[static_cast<std::size_t>(ElementOfLargestFactor(s))];
}
double LengthXy(const ReportSnapshot& s) {
    return s.RunInput().lef_xy[static_cast<std::size_t>(ElementOfLargestFactor(s))];
}
double PlateWidth(const ReportSnapshot& s) {
    return s.Data().PlateWidth;
}
double PlateThickness(const ReportSnapshot& s) {
    return s.Data().PlateThickness;
}
double NumberOfLargestFactorElement(const ReportSnapshot& s) {
    return ElementOfLargestFactor(s) + 1;
}
double NumberOfGoverningElement(const ReportSnapshot& s) {
    return GoverningElementOfRun(s) + 1;
}
double GrossArea(const ReportSnapshot& s) {
    return G(s).GrossProps().A;
}
double GrossIx(const ReportSnapshot& s) {
    return G(s).GrossProps().Ix;
}
double GrossIy(const ReportSnapshot& s) {
    return G(s).GrossProps().Iy;
}
double GrossIt(const ReportSnapshot& s) {
    return G(s).GrossProps().It;
}
// c·φy of 9.2.4, from both values before rounding.
double CPhiY(const ReportSnapshot& s) {
    return At(s, rs::kOutOfPlaneC) * At(s, rs::kPhiY);
}
double PerforationA(const ReportSnapshot& s) {
    return s.RunInput().perforation_e;
}
// s of the perforation: the horizontal projection of an inclined edge of an
// opening (the pitch of the openings is 2·(a + s); printing the pitch as s
// made the shear formula irreproducible).
double PerforationS(const ReportSnapshot& s) {
    return s.RunInput().perforation_s;
}

// The quantities of φb (appendix Ж) of the bending check.
double PhiBAlpha(const ReportSnapshot& s) {
    return s.record.lateral_torsional.Alpha;
}
double PhiBPhi2(const ReportSnapshot& s) {
    return s.record.lateral_torsional.Phi2;
}
double PhiBPsiMono(const ReportSnapshot& s) {
    return s.record.lateral_torsional.PsiMono;
}
double PhiBNRatio(const ReportSnapshot& s) {
    return s.record.lateral_torsional.NRatio;
}
double PhiBH1(const ReportSnapshot& s) {
    return s.record.lateral_torsional.H1;
}
double PhiBH2(const ReportSnapshot& s) {
    return s.record.lateral_torsional.H2;
}

// Texts.
std::optional<std::string> SectionName(const ReportSnapshot& s) {
    return s.sectionName;
}
std::optional<std::string> SteelOfCase(const ReportSnapshot& s) {
    return sectiondata::SteelName(G(s).GradeText());
}
// The thickness range of the run's steel; an upper bound of 1000 mm is open.
std::optional<std::string> ThicknessRange(const ReportSnapshot& s) {
    const double from = s.record.range_from, to = s.record.range_to;
    if (to == 1000) return "свыше " + General(from);
    return "от " + General(from) + " до " + General(to);
}
std::optional<std::string> LessOrMore(const ReportSnapshot& s) {
    return At(s, rs::kLambdaW) <= At(s, rs::kWebSlendernessLimit) ? "<" : ">";
}
std::optional<std::string> SignOfN(const ReportSnapshot& s) {
    return GoverningN(s) < -10 ? "<0" : "=0";
}
std::optional<std::string> Plasticity(const ReportSnapshot& s) {
    return Formula105(s) ? "пластика допускается" : "пластика не допускается";
}
std::optional<std::string> SupportScheme(const ReportSnapshot& s) {
    return s.RunInput().support_scheme == 0 ? "Балка" : "Консоль";
}
std::optional<std::string> GammaUOfBending(const ReportSnapshot&) {
    return "1.3";
}
// The design row whose forces gave the factor of position k of the kind's
// check list, when the run recorded it; else null (the governing row's
// forces are printed).
const checks::DesignRow* RowOfCheck(const ReportSnapshot& s, int k) {
    if (k < 0 || k >= checks::kMaxChecksPerKind) return nullptr;
    const int i = s.record.check_rows[static_cast<std::size_t>(k)];
    if (i < 0 || i >= s.record.row_count || i >= checks::kMaxDesignRows) return nullptr;
    return &s.record.rows[static_cast<std::size_t>(i)];
}
// The row whose forces give the strength factor, when the run recorded it.
const checks::DesignRow* StrengthRow(const ReportSnapshot& s) {
    const int i = s.record.strength_row;
    if (i < 0 || i >= s.record.row_count || i >= checks::kMaxDesignRows) return nullptr;
    return &s.record.rows[static_cast<std::size_t>(i)];
}
// N of the formula branch: |N| of formula (105), or the signed N; "0"
// below 0.001 N. The strength check's own row, else the governing one.
std::optional<std::string> BranchN(const ReportSnapshot& s) {
    const checks::DesignRow* row = StrengthRow(s);
    double n = Formula105(s) ? PlasticN(s) : GoverningN(s);
    if (row) n = Formula105(s) ? std::fabs(row->N) * kN : row->N * kN;
    return std::fabs(n) < 0.001 ? "0" : Rounded(n, 0);
}
// N of the stability check (109) (plane 0) or (111) (plane 1) from its own
// row, else of the governing one.
std::optional<std::string> StabilityN(const ReportSnapshot& s, std::size_t plane) {
    const int i = s.record.stability_rows[plane];
    const double n = i >= 0 && i < s.record.row_count && i < checks::kMaxDesignRows
                         ? s.record.rows[static_cast<std::size_t>(i)].N * kN
                         : GoverningN(s);
    return Rounded(n, 0);
}
std::optional<std::string> StabilityNXz(const ReportSnapshot& s) {
    return StabilityN(s, 0);
}
std::optional<std::string> StabilityNYz(const ReportSnapshot& s) {
    return StabilityN(s, 1);
}
// The shear (kN) of the row of formula (42) (k = 0), (54) (1) or (55) (2)
// of the bending I-section check: Qz, for (55) Qy; else the governing row's.
double ShearOfRow(const ReportSnapshot& s, std::size_t k) {
    const int i = s.record.shear_rows[k];
    const bool own = i >= 0 && i < s.record.row_count && i < checks::kMaxDesignRows;
    if (k == 2)
        return own ? s.record.rows[static_cast<std::size_t>(i)].Qy : At(s, rs::kGoverningRow + rs::kRowQy);
    return own ? s.record.rows[static_cast<std::size_t>(i)].Qz : At(s, rs::kGoverningRow + rs::kRowQz);
}
double ShearQz(const ReportSnapshot& s) {
    return ShearOfRow(s, 0);
}
double SupportQz(const ReportSnapshot& s) {
    return ShearOfRow(s, 1);
}
double SupportQy(const ReportSnapshot& s) {
    return ShearOfRow(s, 2);
}
// Mx and My (kN*m) of the strength check's row, else of the governing one.
double BranchMx(const ReportSnapshot& s) {
    const checks::DesignRow* row = StrengthRow(s);
    return row ? row->My : At(s, rs::kGoverningRow + rs::kRowMy);
}
double BranchMy(const ReportSnapshot& s) {
    const checks::DesignRow* row = StrengthRow(s);
    return row ? row->Mz : At(s, rs::kGoverningRow + rs::kRowMz);
}

// The forces (kN, kN*m) of the checks of the compressed-bent (kind 2) and
// tension-bent (kind 4) I-sections that print the row of their own factor:
// the shear of formula (42) (position 1 of both lists) and of (44) (3 of
// kind 2, 2 of kind 4), N and Mx of formula (107) (4 of kind 2, 3 of kind 4),
// N and My of formula (116) (7 of kind 2). The row counts only when it is of
// the kind (the record is one for the run, and both kinds record positions 1
// to 4); else the governing row's.
template <int kind, int k, int governingSlot, double checks::DesignRow::*force>
double ForceOfCheck(const ReportSnapshot& s) {
    const checks::DesignRow* row = RowOfCheck(s, k);
    const auto i = row ? static_cast<std::size_t>(row - s.record.rows.data()) : 0;
    const bool own = row && s.record.row_kinds[i][static_cast<std::size_t>(kind)] == 1;
    return own ? row->*force : At(s, rs::kGoverningRow + governingSlot);
}
using checks::DesignRow;
constexpr auto CompressedShearQ = ForceOfCheck<checks::kCompressedBent, 1, rs::kRowQz, &DesignRow::Qz>;
constexpr auto TensionShearQ = ForceOfCheck<checks::kTensionBent, 1, rs::kRowQz, &DesignRow::Qz>;
constexpr auto CompressedEquivalentQ = ForceOfCheck<checks::kCompressedBent, 3, rs::kRowQz, &DesignRow::Qz>;
constexpr auto TensionEquivalentQ = ForceOfCheck<checks::kTensionBent, 2, rs::kRowQz, &DesignRow::Qz>;
constexpr auto CompressedFibreN = ForceOfCheck<checks::kCompressedBent, 4, rs::kRowN, &DesignRow::N>;
constexpr auto CompressedFibreMx = ForceOfCheck<checks::kCompressedBent, 4, rs::kRowMy, &DesignRow::My>;
constexpr auto TensionFibreN = ForceOfCheck<checks::kTensionBent, 3, rs::kRowN, &DesignRow::N>;
constexpr auto TensionFibreMx = ForceOfCheck<checks::kTensionBent, 3, rs::kRowMy, &DesignRow::My>;
constexpr auto BiaxialN = ForceOfCheck<checks::kCompressedBent, 7, rs::kRowN, &DesignRow::N>;
constexpr auto BiaxialMy = ForceOfCheck<checks::kCompressedBent, 7, rs::kRowMz, &DesignRow::Mz>;

// The web-stability factors of the compressed-bent I-section (i = 0: c·φy >
// φe, 1: c·φy <= φe): the condition, λ̄uw and μ of each factor's own row;
// where the run recorded none, the slots of the last rise.
const checks::WebStabilityOfCheck* WebStability(const ReportSnapshot& s, std::size_t i) {
    const checks::WebStabilityOfCheck& w = s.record.web_stability[i];
    return w.limit > 0 ? &w : nullptr;
}
template <std::size_t i>
double WebCPhiY(const ReportSnapshot& s) {
    const auto* w = WebStability(s, i);
    return w ? w->cPhiY : CPhiY(s);
}
template <std::size_t i>
double WebPhiE(const ReportSnapshot& s) {
    const auto* w = WebStability(s, i);
    return w ? w->phiE : At(s, rs::kPhiE);
}
template <std::size_t i>
double WebLimit(const ReportSnapshot& s) {
    const auto* w = WebStability(s, i);
    return w ? w->limit : At(s, rs::kWebLimitOf94);
}
template <std::size_t i>
double WebMu(const ReportSnapshot& s) {
    const auto* w = WebStability(s, i);
    return w ? w->mu : At(s, rs::kWebLimitK);
}

constexpr int kRow = rs::kGoverningRow;

// clang-format off
constexpr ReportValue kSectionParameters[] = {
    {"%NUM_SECT", kNoValue, 1, kGen, SectionName},
    {"%HW_", Slot(rs::kSectionHw), 1, Fix(0)},
    {"%HEF_", Slot(rs::kEffectiveWebHeight), 1, Fix(0)},
    {"%BEF", Slot(rs::kEffectiveOverhang), 1, Fix(0)},
    {"%STEEL", kNoValue, 1, kGen, SteelOfCase},
    {"%NUMEL", Read(NumberOfLargestFactorElement), 1, kWholeNumber},
    {"%HSECT", Slot(rs::kHeight), 1, kGen},
    {"%WP_", Read(PlateWidth), 1, kGen},
    {"%TP_", Read(PlateThickness), 1, kGen},
    {"%BSECT", Slot(rs::kWidth), 1, kGen},
    {"%TW", Slot(rs::kSectionTw), 1, kGen},
    {"%TB", Slot(rs::kSectionT1), 1, kGen},
    {"%LEN_XZ", Read(LengthXz), 1, Fix(0)},
    {"%LEN_YZ", Read(LengthXy), 1, Fix(0)},
    {"%THICK%", kNoValue, 1, kGen, ThicknessRange},
    {"%RYN%", Slot(rs::kRyn), 1, Fix(0)},
    {"%RY%", Slot(rs::kRy), 1, Fix(0)},
    {"%RS%", Slot(rs::kRs), 1, Fix(0)},
    {"%NELEM", Read(NumberOfGoverningElement), 1, kWholeNumber},
    {"%AN_", Read(GrossArea), kCm2, Fix(1)},
    {"%I4Y", Read(GrossIy), kCm4, Round(0)},
    {"%I4X", Read(GrossIx), kCm4, Round(0)},
    {"%AD_", Slot(rs::kElementArea), kCm2, Fix(1)},
    {"%IT", Read(GrossIt), kCm4, Fix(0)},
    {"%AF_", Slot(rs::kFlangeToWebArea), 1, Fix(2)},
    {"%AlFA_F", Slot(rs::kFlangeToWebArea), 1, Fix(2)},
    {"%R_STAB", Slot(rs::kRatioR), 1, Fix(2)},
    {"%AlFA_STAB", Slot(rs::kAlphaPlastic), 1, Fix(2)},
    {"%LAMB_UW", Slot(rs::kLambdaUw), 1, Fix(2)},
    {"%LAMB_W", Slot(rs::kLambdaW), 1, Fix(2)},
    {"%LAMB_UF", Slot(rs::kLambdaUf), 1, Fix(2)},
    {"%LAMB_F1", Slot(rs::kLambdaF1), 1, Fix(2)},
    {"%LAMB_F2", Slot(rs::kLambdaF2), 1, Fix(2)},
    {"%LAMB_F", Slot(rs::kLambdaF), 1, Fix(2)},
    {"%LAMBX", Slot(rs::kLambdaX), 1, Fix(2)},
    {"%LAMB_X", Slot(rs::kLambdaXBar), 1, Fix(2)},
    {"%LAMBY", Slot(rs::kLambdaY), 1, Fix(2)},
    {"%LAMB_Y", Slot(rs::kLambdaYBar), 1, Fix(2)},
    {"%_FI_X", Slot(rs::kPhiX), 1, Fix(2)},
    {"%_FI_Y", Slot(rs::kPhiY), 1, Fix(2)},
    {"%_FI_E%", Slot(rs::kPhiE), 1, Fix(2)},
    {"%_FI_EY", Slot(rs::kPhiEy), 1, Fix(2)},
    {"%_FI_EXY", Slot(rs::kPhiExy), 1, Fix(2)},
};

constexpr ReportValue kCentrTension[] = {
    {"%NT%", Slot(rs::kTensionRow + rs::kRowN), kN, Round(-3)},
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%GAMMA_C", Read(GammaC), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%K%", Slot(rs::kSlendernessK), 1, Round(2)},
    {"%LAMBDAX", Slot(rs::kLambdaX), 1, Round(2)},
    {"%LAMBDAUX", Slot(rs::kLambdaUx), 1, Round(2)},
    {"%LAMBDAY", Slot(rs::kLambdaY), 1, Round(2)},
    {"%LAMBDAUY", Slot(rs::kLambdaUy), 1, Round(2)},
};

constexpr ReportValue kCentrCompress[] = {
    {"%N%", Slot(rs::kCompressionRow + rs::kRowN), kN, Round(-3)},
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%AR%", Slot(rs::kStabilityArea), 1, Round(0)},
    {"%FI_E%", Slot(rs::kPhiE), 1, Round(3)},
    {"%GAMMA_C", Read(GammaC), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%K%", Slot(rs::kSlendernessK), 1, Round(2)},
    {"%KX%", Slot(rs::kWebLimitK), 1, Round(2)},
    {"%KY%", Slot(rs::kFlangeLimitK), 1, Round(2)},
    {"%LAMBDAW", Slot(rs::kLambdaW), 1, Round(2)},
    {"%LAMBDAUW", Slot(rs::kLambdaUw), 1, Round(2)},
    {"%LAMBDAX", Slot(rs::kLambdaX), 1, Round(2)},
    {"%LAMBDAUX", Slot(rs::kLambdaUx), 1, Round(2)},
    {"%LAMBDAY", Slot(rs::kLambdaY), 1, Round(2)},
    {"%LAMBDAUY", Slot(rs::kLambdaUy), 1, Round(2)},
    {"%LAMBDAF", Slot(rs::kLambdaF), 1, Round(2)},
    {"%LAMBDAUF", Slot(rs::kLambdaUf), 1, Round(2)},
    {"%FI_Y", Slot(rs::kPhiY), 1, Round(2)},
    {"%FI_X", Slot(rs::kPhiX), 1, Round(2)},
    {"%ASTEP", Slot(rs::kStiffenerStep), 1, Round(0)},
    {"%HEF", Slot(rs::kEffectiveWebHeight), 1, Round(0)},
};

// The values of the compressed-bent sections, in their order. The static
// moments: Sx of the half section; compressed-bent tubes keep Sx and Sy
// apart.
constexpr auto kCompressedBentValues = std::to_array<ReportValue>({
    {"%N_XZ%", kNoValue, 1, kGen, StabilityNXz},
    {"%N_YZ%", kNoValue, 1, kGen, StabilityNYz},
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%AR%", Slot(rs::kStabilityArea), 1, Round(0)},
    {"%FI_E%", Slot(rs::kPhiE), 1, Round(3)},
    {"%QY", Slot(kRow + rs::kRowQz), kN, Round(0)},
    {"%QX", Slot(kRow + rs::kRowQy), kN, Round(0)},
    {"%SY%", Slot(ValueSource::kNoSlot, rs::kStaticMoment), 1, Round(0)},
    {"%SX%", Slot(rs::kStaticMoment, rs::kTubeSx), 1, Round(0)},
    {"%IY", Slot(rs::kIy), 1, Round(0)},
    {"%IX", Slot(rs::kIx), 1, Round(0)},
    {"%TW", Slot(rs::kTw), 1, kGen},
    {"%TF", Slot(rs::kTf), 1, kGen},
    {"%GAMMA_C", Read(GammaC), 1, kGen},
    {"%AW%", Slot(rs::kWebArea), 1, Round(0)},
    {"%AF%", Slot(rs::kFlangeArea), 1, Round(0)},
    {"%SIGXW", Slot(rs::kWebSigmaX), 1, kAbs},
    {"%SIGYW", Slot(rs::kWebSigmaY), 1, kAbs},
    {"%TAUW", Slot(rs::kWebTau), 1, kAbs},
    {"%SIGXF", Slot(rs::kFlangeSigmaX), 1, kAbs},
    {"%SIGYF", Slot(rs::kFlangeSigmaY), 1, kAbs},
    {"%TAUF", Slot(rs::kFlangeTau), 1, kAbs},
    {"%GAMMA_U", Slot(rs::kGammaU), 1, kGen},
    {"%DELTA4", Slot(rs::kDelta107), 1, kGen},
    {"%WTN", Slot(rs::kTensileFibreModulus), 1, kGen},
    {"%RU", Slot(rs::kRu), 1, kGen},
    {"%RS", Slot(rs::kRs), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%RYW", Slot(rs::kRyWeb), 1, kGen},
    {"%N%", Slot(kRow + rs::kRowN), kN, Round(0)},
    {"%MX", Slot(kRow + rs::kRowMy), kNmm, Round(0)},
    {"%MY", Slot(kRow + rs::kRowMz), kNmm, Round(0)},
    {"%FI_B", Slot(rs::kPhiB), 1, Round(2)},
    {"%FI_Y", Slot(rs::kPhiY), 1, Round(2)},
    {"%FI_EY", Slot(rs::kPhiEy), 1, Round(2)},
    {"%FI_EXY", Slot(rs::kPhiExy), 1, Round(2)},
    {"%C%", Slot(rs::kOutOfPlaneC), 1, Round(2)},
    {"%CFI_Y", Read(CPhiY), 1, Round(2)},
    {"%ASTEP", Slot(rs::kStiffenerStep), 1, Round(0)},
    {"%HEF", Slot(rs::kEffectiveWebHeight), 1, Round(0)},
    {"%K%", Slot(rs::kSlendernessK), 1, Round(2)},
    {"%KX%", Slot(rs::kWebLimitK), 1, Round(2)},
    {"%KY%", Slot(rs::kFlangeLimitK), 1, Round(2)},
    {"%LAMBDA_UW_M", Slot(rs::kWebLimitOf94), 1, Round(2)},
    {"%LAMBDA_UW%", Slot(rs::kLambdaUw), 1, Round(2)},
    {"%LAMBDA_UF%", Slot(rs::kLambdaUf), 1, Round(2)},
    {"%WCX", Slot(rs::kWcx), 1, Round(0)},
    {"%WY", Slot(rs::kWy), 1, Round(0)},
    {"%LAMBDAW", Slot(rs::kLambdaW), 1, Round(2)},
    {"%KRIT_LAMBDAW", Slot(rs::kWebSlendernessLimit), 1, Round(2)},
    {"%LESS_OR_MOOR_ 9", kNoValue, 1, kGen, LessOrMore},
    {"%SIGMA1W", Slot(rs::kWebEdgeStress), 1, Round(0)},
    {"%LAMBDAF", Slot(rs::kLambdaF), 1, Round(2)},
    {"%LAMBDAUF", Slot(rs::kLambdaUf), 1, Round(2)},
    {"%DELTAB", Slot(rs::kDeflection), 1, Round(1)},
    {"%DELTAUB", Slot(rs::kDeflectionLimit), 1, Round(1)},
    {"%FI_1", Slot(rs::kPhi1), 1, Round(2)},
    {"%PSI", Slot(rs::kPsi), 1, Round(2)},
    {"%H%", Slot(rs::kPhiBHeight), 1, Round(1)},
    {"%LEF", Slot(rs::kPhiBLength), 1, Round(0)},
    {"%E%", Slot(rs::kModulusE), 1, Round(0)},
    {"%LAMBDAX", Slot(rs::kLambdaX), 1, Round(2)},
    {"%LAMBDAY", Slot(rs::kLambdaY), 1, Round(2)},
    {"%LAMBDAUX", Slot(rs::kLambdaUx), 1, Round(2)},
    {"%LAMBDAUY", Slot(rs::kLambdaUy), 1, Round(2)},
    {"%FI_RECT_EZ%", Slot(rs::kTubePhiE120), 1, Round(2)},
    {"%FI_RECT_EY%", Slot(rs::kTubePhiE121), 1, Round(2)},
    {"%W_ZMIN", Slot(rs::kTubeW120), 1, Round(2)},
    {"%W_YMIN", Slot(rs::kTubeW121), 1, Round(2)},
    {"%C_Y%", Slot(rs::kTubeC120), 1, Round(2)},
    {"%C_Z%", Slot(rs::kTubeC121), 1, Round(2)},
    {"%DEL_Y", Slot(rs::kTubeDelta120), 1, Round(2)},
    {"%DEL_Z", Slot(rs::kTubeDelta121), 1, Round(2)},
    // The forces of the row of each check's own factor (I-sections).
    {"%BENT_SHEAR_Q%", Read(CompressedShearQ), kN, Round(0)},
    {"%FIBRE_N%", Read(CompressedFibreN), kN, Round(0)},
    {"%FIBRE_MX%", Read(CompressedFibreMx), kNmm, Round(0)},
    {"%BIAX_N%", Read(BiaxialN), kN, Round(0)},
    {"%BIAX_MY%", Read(BiaxialMy), kNmm, Round(0)},
    {"%EQV_Q%", Read(CompressedEquivalentQ), kN, Round(0)},
    // The web-stability checks, each of its own row.
    {"%WEB_A_CFI_Y%", Read(WebCPhiY<0>), 1, Round(2)},
    {"%WEB_A_FI_E%", Read(WebPhiE<0>), 1, Round(3)},
    {"%WEB_A_LAMBDA_UW%", Read(WebLimit<0>), 1, Round(2)},
    {"%WEB_A_K%", Read(WebMu<0>), 1, Round(2)},
    {"%WEB_B_CFI_Y%", Read(WebCPhiY<1>), 1, Round(2)},
    {"%WEB_B_FI_E%", Read(WebPhiE<1>), 1, Round(3)},
    {"%WEB_B_LAMBDA_UW%", Read(WebLimit<1>), 1, Round(2)},
    {"%WEB_B_K%", Read(WebMu<1>), 1, Round(2)},
});

// The same values of the tension-bent sections: tubes keep Sx where
// I-sections do, and neither has Sy.
constexpr auto kTensionBentValues = [] {
    auto values = kCompressedBentValues;
    for (ReportValue& v : values) {
        if (v.name == "%SY%") v.source = kNoValue;
        if (v.name == "%SX%") v.source = Slot(rs::kStaticMoment);
        if (v.name == "%FIBRE_N%") v.source = Read(TensionFibreN);
        if (v.name == "%FIBRE_MX%") v.source = Read(TensionFibreMx);
        if (v.name == "%EQV_Q%") v.source = Read(TensionEquivalentQ);
        if (v.name == "%BENT_SHEAR_Q%") v.source = Read(TensionShearQ);
        // δ and Wxn,t of (107), unrounded in this kind, to the digits the
        // compressed-bent kind computes with.
        if (v.name == "%DELTA4") v.format = Round(3);
        if (v.name == "%WTN") v.format = Round(0);
    }
    return values;
}();

constexpr ReportValue kBending[] = {
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%QY", Slot(kRow + rs::kRowQz), kN, Round(0)},
    {"%SHEAR_QY%", Read(ShearQz), kN, Round(0)},
    {"%SUPPORT_QY%", Read(SupportQz), kN, Round(0)},
    {"%SUPPORT_QX%", Read(SupportQy), kN, Round(0)},
    {"%QX", Slot(kRow + rs::kRowQy), kN, Round(0)},
    {"%SY%", kNoValue, 1, Round(0)},
    {"%SX%", Slot(rs::kStaticMoment), 1, Round(0)},
    {"%IY", Slot(rs::kIy), 1, Round(0)},
    {"%IX", Slot(rs::kIx), 1, Round(0)},
    {"%TW", Slot(rs::kTw), 1, kGen},
    {"%TF", Slot(rs::kTf), 1, kGen},
    {"%GAMMA_C", Read(GammaC), 1, kGen},
    {"%AW%", Slot(rs::kWebArea), 1, Round(0)},
    {"%AF%", Slot(rs::kFlangeArea), 1, Round(0)},
    {"%SIGXW", Slot(rs::kWebSigmaX), 1, kAbs},
    {"%SIGYW", Slot(rs::kWebSigmaY), 1, kAbs},
    {"%TAUW", Slot(rs::kWebTau), 1, kAbs},
    {"%SIGXF", Slot(rs::kFlangeSigmaX), 1, kAbs},
    {"%SIGYF", Slot(rs::kFlangeSigmaY), 1, kAbs},
    {"%TAUF", Slot(rs::kFlangeTau), 1, kAbs},
    {"%RS", Slot(rs::kRs), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%RYW", Slot(rs::kRyWeb), 1, kGen},
    {"%N%", Slot(kRow + rs::kRowN), kN, Round(0)},
    {"%MX", Slot(kRow + rs::kRowMy), kNmm, Round(0)},
    {"%MY", Slot(kRow + rs::kRowMz), kNmm, Round(0)},
    {"%FI_B", Slot(rs::kPhiB), 1, Round(2)},
    {"%WCX", Slot(rs::kWcx), 1, Round(0)},
    {"%WY", Slot(rs::kWy), 1, Round(0)},
    {"%LAMBDAW", Slot(rs::kLambdaW), 1, Round(2)},
    {"%KRIT_LAMBDAW", Slot(rs::kWebSlendernessLimit), 1, Round(2)},
    {"%LESS_OR_MOOR_ 9", kNoValue, 1, kGen, LessOrMore},
    {"%SIGMA1W", Slot(rs::kWebEdgeStress), 1, Round(0)},
    {"%LAMBDAF", Slot(rs::kLambdaF), 1, Round(2)},
    {"%LAMBDAUF", Slot(rs::kLambdaUf), 1, Round(2)},
    {"%DELTAB", Slot(rs::kDeflection), 1, Round(1)},
    {"%DELTAUB", Slot(rs::kDeflectionLimit), 1, Round(1)},
    {"%FI_1", Slot(rs::kPhi1), 1, Round(2)},
    {"%PSI", Slot(rs::kPsi), 1, Round(2)},
    {"%H%", Slot(rs::kPhiBHeight), 1, Round(1)},
    {"%LEF", Slot(rs::kPhiBLength), 1, Round(0)},
    {"%E%", Slot(rs::kModulusE), 1, Round(0)},
    {"%ALPHA_B%", Read(PhiBAlpha), 1, Round(2)},
    {"%FI_2%", Read(PhiBPhi2), 1, Round(2)},
    {"%MONO_PSI%", Read(PhiBPsiMono), 1, Round(3)},
    {"%MONO_N%", Read(PhiBNRatio), 1, Round(3)},
    {"%MONO_H1%", Read(PhiBH1), 1, Round(1)},
    {"%MONO_H2%", Read(PhiBH2), 1, Round(1)},
    {"%AlFA_F", Slot(rs::kFlangeToWebArea), 1, Fix(2)},
    {"%R_STAB", Slot(rs::kRatioR), 1, Fix(2)},
    {"%AlFA_STAB", Slot(rs::kAlphaPlastic), 1, Fix(2)},
    {"%VALUE_N", kNoValue, 1, kGen, SignOfN},
    {"%IND_PLAST", kNoValue, 1, kGen, Plasticity},
    {"%LAMBDA_W", Slot(rs::kLambdaW), 1, Round(2)},
    {"%DEL_LAMB", Slot(rs::kStiffenerLimit), 1, Round(2)},
    {"%SCHEMA_CONSTR", kNoValue, 1, kGen, SupportScheme},
    {"%M13", Slot(rs::kPerforM13), 1, Round(0)},
    {"%M24", Slot(rs::kPerforM24), 1, Round(0)},
    {"%Q13", Slot(rs::kPerforQ13), 1, kFixed0Of9},
    {"%Q24", Slot(rs::kPerforQ24), 1, kFixed0Of9},
    {"%QPERF", Slot(rs::kPerforQ), 1, kFixed0Of9},
    {"%WX%", Slot(rs::kPerforW), 1, kFixed0Of9},
    {"%WMAX", Slot(rs::kPerforWmax), 1, kFixed0Of9},
    {"%WMIN", Slot(rs::kPerforWmin), 1, kFixed0Of9},
    {"%HEF", Slot(rs::kEffectiveWebHeight), 1, kGen},
    {"%A_PERF", Read(PerforationA), 1, kGen},
    {"%S_PERF", Read(PerforationS), 1, kGen},
    {"%RU", Slot(rs::kRu), 1, kGen},
    {"%GAMMA_U", kNoValue, 1, kGen, GammaUOfBending},
};

constexpr ReportValue kFormula105[] = {
    {"%STR_N%", kNoValue, 1, kGen, BranchN},
    {"%STR_MX%", Read(BranchMx), kNmm, Round(0)},
    {"%STR_MY%", Read(BranchMy), kNmm, Round(0)},
    {"%BETA", Slot(rs::kBeta), 1, Round(2)},
    {"%N_POW", Slot(rs::kPlasticExponent), 1, kGen},
    {"%CX", Slot(rs::kCx), 1, Round(2)},
    {"%CY", Slot(rs::kCy), 1, Round(2)},
    {"%W_XN", Slot(rs::kWxMin), 1, Round(0)},
    {"%W_YN", Slot(rs::kWyMin), 1, Round(0)},
};
constexpr ReportValue kFormula106[] = {
    {"%STR_N%", kNoValue, 1, kGen, BranchN},
    {"%STR_MX%", Read(BranchMx), kNmm, Round(0)},
    {"%STR_MY%", Read(BranchMy), kNmm, Round(0)},
    {"%Y%", Slot(rs::kFibreY), 1, Round(2)},
    {"%X%", Slot(rs::kFibreX), 1, Round(2)},
};

constexpr ReportValue kWebPanel[] = {
    {"%SIG_STAB", Slot(rs::kPanelSigma), 1, Round(1)},
    {"%SIG_CR", Slot(rs::kPanelSigmaCr), 1, Round(1)},
    {"%TAU_STAB", Slot(rs::kPanelTau), 1, Round(1)},
    {"%TAU_CR", Slot(rs::kPanelTauCr), 1, Round(1)},
    {"%SIG_LOC%", Slot(rs::kPanelSigmaLoc), 1, Round(1)},
    {"%SIG_LOC_CR", Slot(rs::kPanelSigmaLocCr), 1, Round(1)},
};

constexpr ReportValue kSignOfN[] = {{"%VALUE_N", kNoValue, 1, kGen, SignOfN}};
constexpr ReportValue kPlasticity[] = {{"%IND_PLAST", kNoValue, 1, kGen, Plasticity}};
constexpr ReportValue kWebStiffener[] = {
    {"%LAMBDA_W", Slot(rs::kLambdaW), 1, Round(2)},
    {"%DEL_LAMB", Slot(rs::kStiffenerLimit), 1, Round(2)},
};
constexpr ReportValue kSupportScheme[] = {{"%SCHEMA_CONSTR", kNoValue, 1, kGen, SupportScheme}};

constexpr ReportValue kWelds[] = {
    {"%WQ", Weld(ws::kQz), 1, Round(0)},
    {"%WTEXT", Weld(ws::kT1), 1, Round(2)},
    {"%WTINT", Weld(ws::kT2), 1, Round(2)},
    {"%WSEXT", Weld(ws::kS1), 1, Round(0)},
    {"%WSINT", Weld(ws::kS2), 1, Round(0)},
    {"%WI", Weld(ws::kIx), 1, Round(0)},
    {"%VDOWN", Weld(ws::kF), 1, Round(2)},
    {"%WRTV", Weld(ws::kV2), 1, Round(2)},
    {"%WN", Weld(ws::kNw), 1, kGen},
    {"%BETAF", Weld(ws::kBetaF), 1, kGen},
    {"%BETAZ", Weld(ws::kBetaZ), 1, kGen},
    {"%KF", Weld(ws::kKf), 1, kGen},
    {"%RWZ", Weld(ws::kRwz), 1, kGen},
    {"%RWF", Weld(ws::kRwf), 1, kGen},
    {"%T_W", Weld(ws::kTw), 1, kGen},
    {"%T_F1", Weld(ws::kT1Thickness), 1, kGen},
    {"%T_F2", Weld(ws::kT2Thickness), 1, kGen},
    {"%T_P", Weld(ws::kTp), 1, kGen},
    {"%KUFFW", Weld(ws::kLegMin), 1, kGen},
    {"%KUFF1", Weld(ws::kLegMin + 1), 1, kGen},
    {"%KUFF2", Weld(ws::kLegMin + 2), 1, kGen},
    {"%KUFFP", Weld(ws::kLegMin + 3), 1, kGen},
};
// clang-format on

}  // namespace

std::string FormatNumber(double x, NumberFormat f) {
    switch (f.style) {
        case NumberStyle::kGeneral:
            return General(x);
        case NumberStyle::kFixed:
            return Fixed(x, f.digits);
        case NumberStyle::kRounded:
            return Rounded(x, f.digits);
        case NumberStyle::kAbsolute:
            return General(std::fabs(x));
        case NumberStyle::kWhole:
            return std::isfinite(x) ? std::to_string(std::llround(x)) : "0";
        case NumberStyle::kFixed0Of9: {
            // Up to nine digits before the separator in fixed notation, else
            // nine significant digits with an exponent: 1.23456789E+9.
            if (!std::isfinite(x)) return "0";
            if (std::fabs(std::nearbyint(x)) < 1e9) return Fixed(x, 0);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.8E", x);
            std::string text = buffer;
            const std::size_t e = text.find('E');
            const int exponent = std::atoi(text.c_str() + e + 1);
            std::string mantissa = text.substr(0, e);
            std::replace(mantissa.begin(), mantissa.end(), '.', platform::DecimalSeparator());
            return mantissa + (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
        }
    }
    return General(x);
}

bool IsTube(const ReportSnapshot& s) {
    return s.Data().SectionKind == project::kSectionTube;
}

double ValueOf(const ReportSnapshot& s, const ReportValue& v) {
    const ValueSource& src = v.source;
    double stored = 0;
    switch (src.from) {
        case From::kGoverning: {
            const int slot = IsTube(s) && src.tubeSlot != ValueSource::kSameSlot ? src.tubeSlot : src.slot;
            stored = slot >= 0 && slot < checks::GoverningCaseBlock::kSlots ? At(s, slot) : 0.0;
            break;
        }
        case From::kWeld:
            stored = src.slot >= 0 && src.slot < checks::WeldResultBlock::kSlots
                         ? s.record.welds.Get(src.slot)
                         : 0.0;
            break;
        case From::kRead:
            stored = src.read ? src.read(s) : 0.0;
            break;
    }
    return stored * v.unit;
}

std::optional<std::string> TextOf(const ReportSnapshot& s, const ReportValue& v) {
    if (v.text) return v.text(s);
    return FormatNumber(ValueOf(s, v), v.format);
}

void WriteValues(ReportDocument& doc, const ReportSnapshot& s, std::span<const ReportValue> values) {
    for (const ReportValue& v : values)
        if (const auto text = TextOf(s, v)) doc.ReplaceText(*text, v.name);
}

std::span<const ReportValue> Values(ValueTable table) {
    switch (table) {
        case ValueTable::kSectionParameters:
            return kSectionParameters;
        case ValueTable::kCentrTension:
            return kCentrTension;
        case ValueTable::kCentrCompress:
            return kCentrCompress;
        case ValueTable::kCompressedBent:
            return kCompressedBentValues;
        case ValueTable::kTensionBent:
            return kTensionBentValues;
        case ValueTable::kBending:
            return kBending;
        case ValueTable::kFormula105:
            return kFormula105;
        case ValueTable::kFormula106:
            return kFormula106;
        case ValueTable::kWebPanel:
            return kWebPanel;
        case ValueTable::kWelds:
            return kWelds;
        case ValueTable::kSignOfN:
            return kSignOfN;
        case ValueTable::kPlasticity:
            return kPlasticity;
        case ValueTable::kWebStiffener:
            return kWebStiffener;
        case ValueTable::kSupportScheme:
            return kSupportScheme;
    }
    return {};
}

bool Formula105(const ReportSnapshot& s) {
    return G(s).FormulaFlag() == 1;
}
bool StiffenerStepGiven(const ReportSnapshot& s) {
    return s.RunInput().stiffener_step_given != 0;
}
double StiffenerStep(const ReportSnapshot& s) {
    return s.RunInput().stiffener_step;
}
double GoverningN(const ReportSnapshot& s) {
    return At(s, rs::kGoverningRow + rs::kRowN) * kN;
}
double PlasticN(const ReportSnapshot& s) {
    return At(s, rs::kPlasticN);
}
double PhiB(const ReportSnapshot& s) {
    return At(s, rs::kPhiB);
}
bool LateralTorsionalMonosymmetric(const ReportSnapshot& s) {
    return s.record.lateral_torsional.PsiMono != 0;
}
int WebCase(const ReportSnapshot& s) {
    return G(s).LowInt(rs::kWebCase);
}
bool StepCheckMade(const ReportSnapshot& s) {
    return G(s).Byte(rs::kStepCheck, rs::kStepCheckByte) != 0;
}
double WebNoCheckLimit(const ReportSnapshot& s) {
    return At(s, rs::kWebNoCheckLimit);
}
double LambdaB(const ReportSnapshot& s) {
    return At(s, rs::kLambdaB);
}
double LambdaUb(const ReportSnapshot& s) {
    return At(s, rs::kLambdaUb);
}
double StepMax(const ReportSnapshot& s) {
    return At(s, rs::kStepMax);
}

int GoverningElementOfRun(const ReportSnapshot& s) {
    const checks::GoverningCaseBlock& g = G(s);
    const bool tube = IsTube(s);
    int e = 0;
    switch (s.utilisation.max_kind) {
        case checks::kCentrallyTensioned:
            e = g.TensionElement();
            break;
        case checks::kCentrallyCompressed:
            e = g.CompressionElement();
            break;
        case checks::kCompressedBent:
            // Tubes have no governing row of their own: the row of the
            // largest |My| stands for it.
            e = tube ? g.MomentRowElement() : g.GoverningElement();
            break;
        case checks::kBending:
            e = tube ? g.MomentRowElement() : g.HighInt(checks::GoverningCaseBlock::kSlotGoverningElement);
            break;
        case checks::kTensionBent:
            e = tube ? g.MomentRowElement() : g.TensionElement();
            break;
        default:
            break;
    }
    return std::clamp(e, 0, checks::kMaxElements - 1);
}

bool WeldsComputed(const ReportSnapshot& s) {
    return s.record.welds.Get(ws::kIx) > 0;
}

double WeldFactor(const ReportSnapshot& s, int k) {
    if (k < 0 || ws::kFactors + k >= checks::WeldResultBlock::kSlots) return -1;
    return s.record.welds.Get(ws::kFactors + k);
}

}  // namespace report
