#include "report/report_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "checks/coefficients/stability_coefficients.h"
#include "checks/report_slots.h"
#include "report/report_format.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/standart_profil.h"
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
constexpr NumberFormat FixSignificant(int d) {
    return {NumberStyle::kFixedSignificant, d};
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

// The slenderness table is that of one element, the one of the largest
// factor that the table names, in both planes (plane 0 XZ, 1 XY): λ =
// lef/i of the gross section, λ̄ = λ·√(Ry/E) with the Ry the table prints,
// and φ of п. 7.1.3 at that λ̄ by the section's buckling curve, as the checks
// compute them per element. The report blocks keep these values of
// whichever element wrote them last, and a tube's slot of φy holds φc.
struct ElementSlenderness {
    double lambda = 0, bar = 0, phi = 0;
};
ElementSlenderness SlendernessOfTable(const ReportSnapshot& s, int plane) {
    const sectiondata::SectionProps p = G(s).GrossProps();
    const double I = plane == 0 ? p.Ix : p.Iy;
    const double lef = plane == 0 ? LengthXz(s) : LengthXy(s);
    const double E = s.record.steel.E > 0 ? s.record.steel.E : At(s, rs::kModulusE);
    const double Ry = At(s, rs::kRy);
    if (!(I > 0) || !(p.A > 0) || !(E > 0) || !(Ry > 0) || !std::isfinite(lef)) return {};
    ElementSlenderness out;
    out.lambda = lef / std::sqrt(I / p.A);
    out.bar = out.lambda * std::sqrt(Ry / E);
    // The curve of a tee with a plate buckling in the plane of the flanges
    // is that of an I-section.
    const int type = s.record.sections[0].section_type;
    const int curve = plane == 1 && type == checks::kTypeTeeComposed && s.RunInput().composed
                          ? static_cast<int>(checks::kTypeISection)
                          : type;
    out.phi = std::max(common::RoundTo(checks::Fun_phi(curve, out.bar, plane), 3), 0.001);
    return out;
}
template <int plane>
double TableLambda(const ReportSnapshot& s) {
    return SlendernessOfTable(s, plane).lambda;
}
template <int plane>
double TableLambdaBar(const ReportSnapshot& s) {
    return SlendernessOfTable(s, plane).bar;
}
template <int plane>
double TablePhi(const ReportSnapshot& s) {
    return SlendernessOfTable(s, plane).phi;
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
// φy of formula (111) and λ of the two slenderness checks of the
// compressed-bent I-section as the element of their row gave them (a member
// of several elements), else the governing element's.
double CheckPhiY(const ReportSnapshot& s) {
    const double v = s.record.compressed_bent_of_check.phi_y;
    return v > 0 ? v : At(s, rs::kPhiY);
}
// A of formula (111) of the row of its factor: the gross area, or A_d.
double OutOfPlaneArea(const ReportSnapshot& s) {
    return s.record.compressed_bent_of_check.area_111;
}
double CheckCPhiY(const ReportSnapshot& s) {
    return At(s, rs::kOutOfPlaneC) * CheckPhiY(s);
}
double CheckLambdaX(const ReportSnapshot& s) {
    const double v = s.record.compressed_bent_of_check.lambda_x;
    return v > 0 ? v : At(s, rs::kLambdaX);
}
double CheckLambdaY(const ReportSnapshot& s) {
    const double v = s.record.compressed_bent_of_check.lambda_y;
    return v > 0 ? v : At(s, rs::kLambdaY);
}
double PerforationA(const ReportSnapshot& s) {
    return s.RunInput().perforation_e;
}
// W of the expanded section at the cut edge of an opening (points 1 and 3 of
// formula (М.20)): I/c, the edge lying c from the axis.
double PerforationCutEdgeW(const ReportSnapshot& s) {
    const double c = s.RunInput().perforation_c;
    return c > 0 ? At(s, rs::kIx) / c : 0.0;
}
// s of the perforation: the horizontal projection of an inclined edge of an
// opening (the pitch of the openings is 2·(a + s); printing the pitch as s
// made the shear formula irreproducible).
double PerforationS(const ReportSnapshot& s) {
    return s.RunInput().perforation_s;
}
double PerforationC(const ReportSnapshot& s) {
    return s.RunInput().perforation_c;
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
template <double checks::PhiBResult::*field>
double PhiBField(const ReportSnapshot& s) {
    return s.record.lateral_torsional.*field;
}
std::optional<std::string> PhiBCompressed(const ReportSnapshot& s) {
    return s.record.lateral_torsional.LargerCompressed == 1 ? "сжат более развитый пояс"
                                                            : "сжат менее развитый пояс";
}
std::optional<std::string> PhiBIyNote(const ReportSnapshot& s) {
    return s.record.lateral_torsional.LargerCompressed == 1
               ? "момент инерции сечения относительно оси симметрии"
               : "момент инерции сечения с обоими поясами, равными сжатому меньшему поясу";
}
// Why φ2 of п. Ж.3 is not reduced by table Ж.5, and beyond l/b = 25 the
// reduced φ2 of l/b = 25 that bounds it.
std::optional<std::string> PhiBNote(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (r.Extrapolated == 1) {
        std::string note = "lef/b > 25 лежит вне области п. Ж.3, правило экстраполировано";
        if (r.Phi2At25 > 0)
            note += ": φ2′ = min(φ2; " + Fixed(r.Phi2At25, 3) + "), " + Fixed(r.Phi2At25, 3) +
                    " — сниженное значение φ2 при lef/b = 25";
        return note;
    }
    if (r.NRatio <= 0.7) return "без снижения, n ≤ 0,7";
    return "без снижения, lef/b < 5";
}

// Where the direction of the load was read from: the sign of the moment (a
// simple beam sags and a cantilever under transverse loads alone hogs under
// a downward load); the loads of the beam model; the diagram of a
// cantilever that its rows define (a moment at its free end); or nowhere
// (a beam that is not simply supported), and then the less favourable side.
std::string DirectionNote(const checks::PhiBResult& r) {
    switch (r.Direction) {
        case checks::kDirectionUnknown:
            // Loads of a model's combination that cancel out tell no direction.
            if (r.Reading == checks::kReadingModel)
                return " (нагрузки " +
                       (r.Combination > 0 ? "сочетания " + std::to_string(r.Combination) + " "
                                          : std::string()) +
                       "модели балки не определяют направления; принята нагрузка, приложенная со "
                       "стороны, откуда она действует, — менее благоприятная)";
            return std::string(" (знак момента не определяет направление нагрузки: ") +
                   (r.NotSimple == 2   ? "отрицательный момент балки — над опорой консоли, у защемленного или "
                                         "неразрезного пролета он возникает от нагрузки, направленной вниз"
                    : r.NotSimple == 3 ? "строки РСУ элемента разных знаков не дает разрезной пролет под "
                                         "нагрузкой одного направления"
                                       : "балка не разрезная") +
                   "; принята нагрузка, приложенная со стороны, откуда она действует, — менее благоприятная)";
        case checks::kDirectionDown:
        case checks::kDirectionUp:
            return r.Reading == checks::kReadingModel
                       ? (r.Combination > 0
                              ? " (по нагрузкам сочетания " + std::to_string(r.Combination) + " модели балки)"
                              : std::string(" (по нагрузкам модели балки)"))
                       : " (по эпюре консоли, которую определяют строки РСУ: момент на свободном конце)";
        default:
            return " (по знаку момента)";
    }
}

// The moment diagram φb was read with and bounded by, and why.
std::string DiagramReading(const checks::PhiBResult& r) {
    using checks::PhiBDiagramReading;
    switch (r.Reading) {
        case checks::kReadingItem:
            return "нагрузка по списку «Вид нагрузки», направление по знаку момента (разрезная балка)";
        case checks::kReadingItemUnknown:
            return "нагрузка по списку «Вид нагрузки», приложенная со стороны, откуда она действует: знак "
                   "момента не определяет направление нагрузки";
        case checks::kReadingEndMoments:
            return "пролет с равными моментами на опорах Mоп = " + Rounded(r.EndMoment, 0) +
                   " Н·мм одного знака строк РСУ и нагрузкой, доводящей момент в середине до их другого "
                   "знака (как пролет, защемленный по концам): наибольшая нагрузка на единицу момента, "
                   "которую допускают строки РСУ";
        case checks::kReadingUniformMoment:
            return "постоянный момент на длине пролета или участка между закреплениями: строка РСУ не "
                   "определяет эпюру, принята менее благоприятная";
        case checks::kReadingCantileverRoot:
            return "консоль, строка РСУ у заделки: нагрузка по списку «Вид нагрузки» и момент на свободном "
                   "конце Mк = " +
                   Rounded(r.EndMoment, 0) + " Н·мм";
        case checks::kReadingCantileverTip:
            return "консоль, строка РСУ на свободном конце (Mк = " + Rounded(r.EndMoment, 0) +
                   " Н·мм): нагрузка по списку «Вид нагрузки», момент у заделки по поперечной силе строки";
        case checks::kReadingCantileverPair:
            return std::string(
                       "консоль, строки РСУ у заделки и на свободном конце: сосредоточенная нагрузка ") +
                   (r.LoadPlace > 0 ? "на расстоянии a = " + Rounded(r.LoadPlace, 0) + " мм от заделки"
                                    : "на конце") +
                   ", момент на свободном конце Mк = " + Rounded(r.EndMoment, 0) + " Н·мм";
        case checks::kReadingModel: {
            if (r.Combination <= 0) return "эпюра моментов и нагрузки сочетания по модели балки";
            std::string t =
                "эпюра моментов и нагрузки сочетания " + std::to_string(r.Combination) + " по модели балки";
            // Read at the combination's own largest moment, not at a row.
            if (r.CombinationMoment != 0)
                t += ", наибольший момент сочетания M = " + Rounded(r.CombinationMoment, 0) + " Н·мм";
            return t;
        }
        default:
            return "";
    }
}

// The reading and, for a cantilever, its length and braces.
std::string DiagramReadingOfBound(const checks::PhiBResult& r) {
    std::string t = DiagramReading(r);
    const bool cantilever =
        r.Reading >= checks::kReadingCantileverRoot && r.Reading <= checks::kReadingCantileverPair;
    if (cantilever && r.BraceStep > 0)
        t += "; консоль на всей длине, защемлена, сжатый пояс раскреплен из плоскости с шагом lc = " +
             Rounded(r.BraceStep, 0) + " мм";
    return t;
}

// The load as the rule of φb took it: the flange the window names, the
// direction and where it was read from, and the side it acts on: a load
// applied on the side it comes from destabilises, as the tables' load on
// the upper flange under a downward load.
std::string LoadSideText(const checks::PhiBResult& r, const checks::CheckInput& in) {
    if (r.Side == checks::PhiBResult::kLoadAtCentre) return "нагрузка приложена ко всему сечению";
    const bool cantilever = in.support_scheme != 0;
    const bool itsSide = r.Side == checks::PhiBResult::kLoadOnItsSide;
    std::string t = std::string("нагрузка к ") + (in.load_flange == 0 ? "верхнему" : "нижнему") +
                    " поясу, направлена " + (r.LoadUpward == 1 ? "вверх" : "вниз") + DirectionNote(r);
    if (cantilever)
        return t + (itsSide
                        ? ", приложена со стороны, откуда действует: как нагрузка к верхнему поясу табл. Ж.2"
                        : ", приложена с противоположной стороны: как нагрузка к нижнему поясу табл. Ж.2");
    // By the sign of a simple beam's moment the side it comes from is the
    // compressed flange; read otherwise, the load on a tension flange may
    // come from that side: named as the table's load it stands for.
    if (r.Direction != checks::kDirectionBySign)
        return t +
               (itsSide
                    ? ", приложена со стороны, откуда действует: как нагрузка к сжатому поясу табл. Ж.1"
                    : ", приложена с противоположной стороны: как нагрузка к растянутому поясу табл. Ж.1");
    return t + (itsSide ? " — к сжатому поясу" : " — к растянутому поясу");
}

// The formula of a line of table Ж.2.
const char* Table2Line(int line) {
    using R = checks::PhiBResult;
    switch (line) {
        case R::kPsiTip1Plus016:
            return "1 + 0,16·α";
        case R::kPsiTip07Plus02:
            return "0,7 + 0,2·α";
        case R::kPsiTip068Plus024:
            return "0,68 + 0,24·α";
        case R::kPsiTip4Plus005:
            return "4 + 0,05·α";
        case R::kPsiTip62Plus008:
            return "6,2 + 0,08·α";
        case R::kPsiTip7Plus005:
            return "7 + 0,05·α";
        case R::kPsiSpread142:
            return "1,42·√α";
        default:
            return "";
    }
}

// ψ of table Ж.2 by the line that gave it. A tip load on the side it comes
// from below α = 28 takes the smaller of 1 + 0.16α and the line that meets
// it below α = 4 (α of formula (Ж.2), rolled) or 7.5 (α of (Ж.3)): both
// lines are printed, and the one taken.
std::string Table2Psi(const checks::PhiBResult& r, bool weldedAlpha) {
    using R = checks::PhiBResult;
    const bool minRule = r.PsiLine == R::kPsiTip1Plus016 || r.PsiLine == R::kPsiTip07Plus02 ||
                         r.PsiLine == R::kPsiTip068Plus024;
    std::string t = "ψ = ";
    if (minRule)
        t += std::string("min(1 + 0,16·α; ") + (weldedAlpha ? "0,7 + 0,2·α" : "0,68 + 0,24·α") + ") = ";
    return t + Table2Line(r.PsiLine);
}

// The line of table Ж.2 of a cantilever: its load and the ψ it gave (of
// the record r).
std::string CantileverPsiLine(const checks::PhiBResult& r, const ReportSnapshot& s, bool weldedAlpha) {
    const checks::CheckInput& in = s.RunInput();
    const bool tip = in.load_kind == 0;
    std::string t = std::string("консоль, ") +
                    (tip ? "сосредоточенная нагрузка на конце" : "равномерно распределенная нагрузка");
    if (tip) t += ", " + LoadSideText(r, in);
    return t + ": " + Table2Psi(r, weldedAlpha);
}
std::optional<std::string> PhiBPsiLine(const ReportSnapshot& s) {
    // The section S_min of unequal flanges takes α of formula (Ж.3).
    return CantileverPsiLine(s.record.lateral_torsional, s, true);
}

// Restraints in the span that give a smaller φb than the same beam without
// restraints, or (restraints dividing the span into parts of at most half
// of it) than the beam with one restraint in mid-span: the rule taken is
// printed, and why.
std::optional<std::string> PhiBRestraintNote(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (r.WithoutRestraints == 2)
        return "Закрепления сжатого пояса, делящие пролет на равные части не более половины пролета, не "
               "ослабляют балку по сравнению с одним закреплением в середине пролета: по правилу двух и "
               "более закреплений φb меньше, принято φb балки с одним закреплением в середине пролета по "
               "табл. Ж.1 (нагрузка строки, дающая наименьший φb; свободная длина сжатого пояса lef = " +
               Rounded(r.Length, 0) + " мм). ";
    if (r.WithoutRestraints != 1) return std::string();
    return "Закрепление сжатого пояса в середине пролета не ослабляет балку: по правилу балки с закреплением "
           "φb меньше, чем у той же балки без закреплений в пролете, принято φb балки без закреплений "
           "(пролет lef = " +
           Rounded(r.Length, 0) + " мм). ";
}

// The restraints in the span and the load of the row of table Ж.1 whose ψ
// the record holds: the list's, or the row the check took in their place
// (a beam without restraints, or one restraint in mid-span, that the
// restraints given do not weaken), with the load of that row's list that
// gave it.
struct TableRow {
    int restraints, load;
};
TableRow TableRowOf(const checks::PhiBResult& r, const checks::CheckInput& in) {
    if (r.WithoutRestraints == 1) return {checks::kNoRestraints, r.TableLoad};
    if (r.WithoutRestraints == 2) return {checks::kRestraintMidSpan, r.TableLoad};
    return {in.restraints_in_span, in.load_kind};
}
// ψ of п. Ж.3 by its terms, each with what it comes from: D and C of table
// Ж.3, B of table Ж.4; α where C takes it (n above 0.9), of the flange it
// is computed for.
std::optional<std::string> PhiBPsiTerms(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    const bool point = TableRowOf(r, s.RunInput()).load == 0;
    const double n = r.NRatio;
    std::string t =
        ", где D = " + General(r.TermD) + " (табл. Ж.3, " +
        (point ? "сосредоточенная нагрузка в середине пролета" : "равномерно распределенная нагрузка") +
        "); C = " + Rounded(r.TermC, 3);
    const std::string mu = "μ = (1 − n)·(9,87·n + 0,385·(It/I2)·(lef/h)²) = " + Rounded(r.Mu, 3) +
                           ", It = " + Rounded(r.It, 0) + " мм⁴";
    const std::string alpha = "α = 8·(lef·t/(h·b1))²·(1 + 0,5·h·tw³/(b1·t³)) = " + Rounded(r.Alpha, 2) +
                              ", b1 = " + General(r.B1) + " мм, t = " + General(r.AlphaT) +
                              " мм, tw = " + General(r.Tw) + " мм";
    const std::string c1 = std::string(point ? "0,330" : "0,481") + "·μ";
    const std::string c2 = std::string(point ? "0,0826" : "0,1202") + "·α";
    if (n <= 0.9)
        t += " = " + c1 + " (табл. Ж.3 при n ≤ 0,9), " + mu;
    else if (n >= 1)
        t += " = " + c2 + " (табл. Ж.3 при n = 1), " + alpha;
    else
        t += " = C1 + (n − 0,9)·(C2 − C1)/0,1 (табл. Ж.3, интерполяция между n = 0,9 и n = 1), C1 = " + c1 +
             ", C2 = " + c2 + ", " + mu + ", " + alpha;
    // B of table Ж.4 by the flange compressed and the side of the load: on
    // the compressed flange δ − 1 or −δ, on the tension flange one more; a
    // load at the centre of the section takes the compressed flange's value
    // and the centroid's depth below that flange's mid-plane over h (h1 of
    // the more developed flange, h2 of the other, as printed with φ1 and φ2).
    const bool larger = r.LargerCompressed == 1;
    const bool centre = r.Side == checks::PhiBResult::kLoadAtCentre;
    const bool compressedSide = r.Side != checks::PhiBResult::kLoadOnFarSide;
    std::string rule = larger ? (compressedSide ? "δ − 1" : "δ") : (compressedSide ? "−δ" : "1 − δ");
    if (centre) rule += larger ? " + h1/h" : " + h2/h";
    const checks::CheckInput& in = s.RunInput();
    t += "; B = " + rule + " = " + Rounded(r.TermB, 3) + " (табл. Ж.4: " + LoadSideText(r, in);
    if (centre) t += ", на высоте центра тяжести сечения";
    t += std::string(", ") + (larger ? "сжат более развитый пояс" : "сжат менее развитый пояс") +
         "), δ = n + " + (point ? "0,734" : "1,145") + "·β = " + Rounded(r.Delta, 3) +
         ", β = (2·n − 1)·(0,47 − 0,035·(b1/h)·(1 + b1/h − 0,072·(b1/h)²)) = " + Rounded(r.Beta, 4) +
         ", b1 = " + General(r.B1) + " мм — ширина более развитого пояса";
    return t;
}
// ψ of table Ж.1 of a beam by its formula with what it takes: without
// restraints (and the beam without restraints that a restraint in mid-span
// does not weaken) C1 and C2 of the load, the load on the flange of the
// side it comes from taking −2,47·C2 and on the other +2,47·C2 (a load at
// the centre of the section prints its own form); two and more restraints
// the line of α; one restraint in mid-span (and the beam with one that
// restraints dividing the span do not weaken) the factor of the load and
// the flange on ψ1, the ψ of two and more restraints at the same α.
std::string BeamPsiRule(const checks::PhiBResult& r, const checks::CheckInput& in) {
    using R = checks::PhiBResult;
    const bool farSide = r.Side == R::kLoadOnFarSide;
    const std::string braced = r.Alpha <= 40 ? "2,25 + 0,07·α" : "3,6 + 0,04·α − 3,5·10⁻⁵·α²";
    const TableRow row = TableRowOf(r, in);
    if (row.restraints == checks::kNoRestraints) {
        if (r.Side == R::kLoadAtCentre) return "";
        const bool point = row.load == 0;
        const double c1 = point ? 1.37 : 1.13, c2 = point ? 0.55 : 0.46;
        return std::string("; ψ = C1·(√(0,95·α + 6,09·C2² + 5,78) ") + (farSide ? "+" : "−") +
               " 2,47·C2), C1 = " + General(c1) + ", C2 = " + General(c2) +
               (point ? " (сосредоточенная нагрузка в середине пролета)"
                      : " (равномерно распределенная нагрузка)");
    }
    if (row.restraints == checks::kRestraintsEqualParts)
        return "; ψ = " + braced + " (два и более закрепления сжатого пояса, делящие пролет на равные части)";
    if (row.restraints != checks::kRestraintMidSpan) return "";
    double k = 1.75;
    std::string load = "сосредоточенная нагрузка в середине пролета, любой пояс";
    if (row.load == 1) {
        k = farSide ? 1.6 : 1.14;
        load = std::string("сосредоточенная нагрузка в четверти пролета, ") +
               (farSide ? "нижний" : "верхний") + " пояс табл. Ж.1";
    } else if (row.load != 0) {
        k = farSide ? 1.3 : 1.14;
        load = std::string("равномерно распределенная нагрузка, ") + (farSide ? "нижний" : "верхний") +
               " пояс табл. Ж.1";
    }
    return "; ψ = k·ψ1, k = " + General(k) + " (одно закрепление в середине пролета, " + load +
           "), ψ1 = " + braced + " = " + Rounded(checks::Fun_psi_braced(r.Alpha), 3) +
           " — ψ при двух и более закреплениях";
}

// The table of ψ of a doubly symmetric section with the α it was read at:
// table Ж.2 of a cantilever, table Ж.1 of a beam; α by formula (Ж.2) of a
// rolled section, (Ж.3) of a welded one, with their inputs, as the check
// computed it (the code's factors 1.54 and 8 with restraints in the span
// and for a cantilever, 1 and 4 with the whole height otherwise, and so for
// the beam without restraints whose φb a restraint in mid-span does not
// lower).
std::optional<std::string> PhiBTable(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    const checks::CheckInput& in = s.RunInput();
    const bool cantilever = in.support_scheme != 0;
    const bool code = cantilever || (in.restraints_in_span != 0 && r.WithoutRestraints != 1);
    const sectiondata::SectionRecord sec = G(s).Section();
    std::string t = std::string(cantilever ? "табл. Ж.2" : "табл. Ж.1") + " при α = " + Rounded(r.Alpha, 2);
    if (sec.group < 0) {
        const double h = code ? sec.hw + sec.t1 : sec.hw + 2 * sec.t1;
        t += std::string(" = ") + (code ? "8" : "4") +
             "·(lef·t/(h·b))²·(1 + 0,5·h·tw³/(b·t³)), b = " + General(sec.b1) +
             " мм, t = " + General(sec.t1) + " мм, tw = " + General(sec.tw) +
             " мм, h = " + (code ? "hw + t = " : "hw + 2·t = ") + General(h) + " мм";
    } else {
        const sectiondata::SectionProps p = G(s).GrossProps();
        t += std::string(" = ") + (code ? "1,54·" : "") + "(It/Iy)·(lef/h)², It = " + Rounded(p.It, 0) +
             " мм⁴, Iy = " + Rounded(p.Iy, 0) + " мм⁴, h = " + General(p.H) + " мм";
    }
    if (cantilever)
        t += "; " + CantileverPsiLine(r, s, sec.group < 0);
    else if (r.Side != checks::PhiBResult::kLoadAtCentre)
        t += "; " + LoadSideText(r, in);
    if (!cantilever) t += BeamPsiRule(r, in);
    return t;
}

// ψ of table Ж.1 of the rule of unequal flanges with restraints in the span,
// by its formula.
std::optional<std::string> PhiBPsiRule(const ReportSnapshot& s) {
    const std::string rule = BeamPsiRule(s.record.lateral_torsional, s.RunInput());
    return rule.empty() ? std::string() : " (" + rule.substr(2) + ")";
}

// The record of φb of a cantilever's load alone, beside which the check
// judged a moment at its free end, as the check kept it with the moment's
// record (whatever reading gave the factor: a row, or a combination of the
// beam model read at its own largest moment), for the inputs of φ1,q.
// None where the check kept no such rule.
std::optional<checks::PhiBResult> CantileverLoadRecord(const ReportSnapshot& s) {
    const checks::PhiBResult& moment = s.record.lateral_torsional;
    if (moment.RuleKind != checks::PhiBResult::kEndMoment || moment.MomentShare >= 1 ||
        !(moment.LoadPhi1 > 0) || !(moment.Load.Psi > 0))
        return std::nullopt;
    // The reading of the moment's record (its direction, diagram and
    // place), the rule of the load's.
    checks::PhiBResult load = moment;
    checks::SetLoadRule(moment.Load, load);
    load.Phi1 = moment.LoadPhi1;
    return load;
}
// φ1,q with what it is computed from: ψq of table Ж.2 at αq of formula
// (Ж.2) or (Ж.3) of the cantilever of length l; of unequal flanges through
// the section S_min of the weaker flange and its critical moment.
std::string CantileverLoadPhi1(const checks::PhiBResult& q, const ReportSnapshot& s) {
    const sectiondata::SectionRecord sec = G(s).Section();
    const bool welded = sec.group < 0;
    const bool unequal = q.RuleKind == checks::PhiBResult::kCantilever;
    const double b = unequal ? q.EqB : sec.b1, t = unequal ? q.EqT : sec.t1;
    const double tw = unequal ? q.Tw : sec.tw;
    const double h = unequal ? q.EqHeight : q.Height;
    std::string alpha = "αq = " + Rounded(q.Alpha, 2) + " = ";
    if (welded || unequal)
        alpha += "8·(l·t/(hq·b))²·(1 + 0,5·hq·tw³/(b·t³)), b = " + General(b) + " мм, t = " + General(t) +
                 " мм, tw = " + General(tw) + " мм";
    else
        alpha += "1,54·(It/Iy)·(l/hq)²";
    const std::string psi = "ψq = " + Rounded(q.Psi, 3) + " по табл. Ж.2 при " + alpha +
                            ", hq = " + General(h) + " мм (" + CantileverPsiLine(q, s, welded || unequal) +
                            " при α = αq)";
    if (!unequal) return "; φ1,q = ψq·(Iy/Ix)·(hq/l)²·E/Ry, " + psi;
    return "; φ1,q = Mcr,q/(Ry·Wc,q), Wc,q = " + Rounded(q.Wc, 0) +
           " мм³ — момент сопротивления сжатого пояса, Mcr,q = " + Rounded(q.Mcr, 0) +
           " Н·мм = φ1,min·Ry·Wmin — критический момент сечения Smin (оба пояса равны более слабому), "
           "φ1,min = " +
           Rounded(q.EqPhi1, 3) + " = ψq·(Iy,min/Ix,min)·(hq/l)²·E/Ry, Iy,min = " + Rounded(q.EqIy, 0) +
           " мм⁴, Ix,min = " + Rounded(q.EqIx, 0) + " мм⁴, Wmin = " + Rounded(q.EqW, 0) + " мм³, " + psi;
}

// φb of a cantilever under a moment at its free end: the share m of that
// moment in the root moment, as the diagram of the rows or of the model
// gives it (%PHB_SHARE%).
std::optional<std::string> PhiBMomentShare(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    return "момент на свободном конце Mк = " + Rounded(std::fabs(r.EndMoment), 0) + " Н·мм того же знака (" +
           DiagramReading(r) + "), доля момента на свободном конце m = Mк/|M| = " + Rounded(r.MomentShare, 3);
}
// φ1 of the end moment combined with that of the load by the share m: the
// critical moments of the two moment diagrams add as their ordinates do.
std::optional<std::string> PhiBMomentBlend(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (r.MomentShare >= 1) return "φ1 = φ1,M = " + Rounded(r.Phi1, 3);
    // φ1,q is that of the list's load kind (the rule the check computed it
    // by; this read the share of the root moment the rows' shear explains,
    // and named a load at the free end «равномерно распределенная»).
    const bool tip = s.RunInput().load_kind == 0;
    std::string t =
        "φ1 = 1/((1 − m)/φ1,q + m/φ1,M) = " + Rounded(r.Phi1, 3) + ", φ1,q = " + Rounded(r.LoadPhi1, 3) +
        " — φ1 нагрузки по табл. Ж.2 (" +
        (tip ? "сосредоточенная нагрузка на конце консоли" : "равномерно распределенная нагрузка") +
        "; критический момент эпюры линеен по ее ординатам)";
    if (const std::optional<checks::PhiBResult> load = CantileverLoadRecord(s))
        t += CantileverLoadPhi1(*load, s);
    return t;
}

// φb as the rule of appendix Ж gives it, before the bound by the member's
// own elastic critical moment (%PHB_RULE%, the last step of each rule).
double PhiBOfTheRule(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    return r.ElasticBound == 1 ? r.RulePhiB : At(s, rs::kPhiB);
}

// φb bounded by the elastic critical moment of the member's own moment
// diagram, where the rule of appendix Ж allowed more.
std::string PhiBBound(const checks::PhiBResult& r, const ReportSnapshot& s) {
    // A combination of the beam model read at its own largest moment, where
    // the rule governs: named with that moment.
    if (r.ElasticBound != 1 && r.Reading == checks::kReadingModel && r.Combination > 0 &&
        r.CombinationMoment != 0)
        return " Устойчивость проверена по сочетанию " + std::to_string(r.Combination) +
               " модели балки при его наибольшем моменте M = " + Rounded(r.CombinationMoment, 0) + " Н·мм.";
    if (r.ElasticBound != 1) return std::string();
    return " Упругий критический момент собственной эпюры моментов элемента (" + DiagramReadingOfBound(r) +
           "): Mcr,упр = " + Rounded(r.ElasticMcr, 0) +
           " Н·мм — наибольший момент эпюры того же знака при потере устойчивости плоской формы изгиба "
           "(тонкостенный стержень с депланацией и высотой приложения нагрузки). Правило приложения Ж дает "
           "φb,Ж = " +
           Rounded(r.RulePhiB, 3) +
           ", больше допускаемого упругой устойчивостью: φ1,упр = " + Rounded(r.ElasticPhi1, 3) +
           " = Mcr,упр/(Wcx·Ry)" + ", Wcx = " + Rounded(G(s).Get(275), 0) +
           " мм³; принято φb = " + Rounded(r.PhiB, 3) + " (п. Ж.1).";
}
// The close of the steps of φb (%PHB_ELASTIC%): the bound, and a φb of 0,
// in whose place formula (69) divides by the least φb the check takes, with
// that φb.
std::optional<std::string> PhiBElastic(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    std::string t = PhiBBound(r, s);
    if (r.CheckMoments == 1 && r.PhiB < r.CheckPhiB)
        t += " Балка без сопротивления потере устойчивости плоской формы изгиба (φb = " + Rounded(r.PhiB, 3) +
             "): в ф. (69) принято наименьшее значение, на которое делит проверка, φb = " +
             Rounded(r.CheckPhiB, 3) + ".";
    return t;
}

// Texts.
// A welded I-section has no catalogue name: its plates name it.
std::optional<std::string> SectionName(const ReportSnapshot& s) {
    const bool named = s.sectionName.find_first_not_of(' ') != std::string::npos;
    if (named || s.Data().SectionKind != project::kSectionWeldedI) return s.sectionName;
    const sectiondata::SectionRecord sec = G(s).Section();
    auto plate = [](double b, double t) { return General(b) + " × " + General(t); };
    return "сварной двутавр: стенка " + plate(sec.hw, sec.tw) + ", верхний пояс " + plate(sec.b1, sec.t1) +
           ", нижний пояс " + plate(sec.b2, sec.t2) + " мм";
}
std::optional<std::string> SteelOfCase(const ReportSnapshot& s) {
    return sectiondata::SteelName(G(s).GradeText());
}
// The steel of one part of the section at that part's own thickness: its
// range (table В.5), Ryn and Ry, as the checks look them up; none where the
// grade or the thickness is not in the tables.
struct PartSteel {
    double from = 0, to = 0, Ryn = 0, Ry = 0;
};
std::optional<PartSteel> SteelOfPart(const std::string& key, double t) {
    double range[2] = {0, 0};
    sectiondata::SteelRangeRecord values;
    if (!(t > 0) || sectiondata::RangeForThickness(key, t, range) != 0 ||
        sectiondata::CheckThickness(key, t, &values, false) != 0)
        return std::nullopt;
    return PartSteel{range[0], range[1], values.Ryn, values.Ry};
}
bool Composed(const ReportSnapshot& s) {
    return s.Data().SectionKind == project::kSectionComposed;
}
// The rolled profile of a composed beam (its thicker flange) and its plate,
// each of its own steel.
std::optional<PartSteel> ProfileSteel(const ReportSnapshot& s) {
    const sectiondata::SectionRecord& sec = s.record.sections[0].section;
    return SteelOfPart(s.record.SteelGrade(), std::max(sec.t1, sec.t2));
}
std::string PlateGrade(const ReportSnapshot& s) {
    const std::string plate = s.record.plate_steel.GradeKeyBytes();
    return plate.empty() ? s.record.SteelGrade() : plate;
}
std::optional<PartSteel> PlateSteel(const ReportSnapshot& s) {
    return SteelOfPart(PlateGrade(s), s.RunInput().plate_thickness);
}
std::string RangeText(double from, double to) {
    return to == 1000 ? "свыше " + General(from) : "от " + General(from) + " до " + General(to);
}
// Ryn of the steel printed: a composed beam's that of its profile (the run
// keeps the Ryn of the thickest part, which may be the plate's).
std::optional<std::string> TableRyn(const ReportSnapshot& s) {
    if (Composed(s))
        if (const auto profile = ProfileSteel(s)) return FormatNumber(profile->Ryn, Fix(0));
    return FormatNumber(At(s, rs::kRyn), Fix(0));
}
std::optional<std::string> PlateSteelName(const ReportSnapshot& s) {
    if (!Composed(s)) return "-";
    return sectiondata::SteelName(PlateGrade(s));
}
std::optional<std::string> PlateRange(const ReportSnapshot& s) {
    const auto plate = Composed(s) ? PlateSteel(s) : std::nullopt;
    return plate ? RangeText(plate->from, plate->to) : "-";
}
std::optional<std::string> PlateRyn(const ReportSnapshot& s) {
    const auto plate = Composed(s) ? PlateSteel(s) : std::nullopt;
    return plate ? FormatNumber(plate->Ryn, Fix(0)) : "-";
}
std::optional<std::string> PlateRy(const ReportSnapshot& s) {
    const auto plate = Composed(s) ? PlateSteel(s) : std::nullopt;
    return plate ? FormatNumber(plate->Ry, Fix(0)) : "-";
}
// The thickness range of the run's steel; an upper bound of 1000 mm is open.
// A web of a range of its own (its Ryw not the Ry of the range printed)
// adds its range: "от 10 до 20; стенки от 2 до 10".
// A composed beam prints its profile's range here, its plate's in a row of
// its own.
std::optional<std::string> ThicknessRange(const ReportSnapshot& s) {
    auto range = RangeText;
    if (Composed(s))
        if (const auto profile = ProfileSteel(s)) return range(profile->from, profile->to);
    std::string text = range(s.record.range_from, s.record.range_to);
    const double ry = At(s, rs::kRy), ryw = At(s, rs::kRyWeb);
    double web[2] = {0, 0};
    if (ryw > 0 && std::fabs(ryw - ry) > 0.5 &&
        sectiondata::RangeForThickness(s.record.SteelGrade(), G(s).Section().tw, web) == 0)
        text += "; стенки " + range(web[0], web[1]);
    return text;
}
std::optional<std::string> LessOrMore(const ReportSnapshot& s) {
    return At(s, rs::kLambdaW) <= At(s, rs::kWebSlendernessLimit) ? "<" : ">";
}
// The sign of N of the governing row, beyond 10 N either way: a tension
// prints "> 0", never "= 0".
std::optional<std::string> SignOfN(const ReportSnapshot& s) {
    const double n = GoverningN(s);
    return n < -10 ? "<0" : n > 10 ? ">0" : "=0";
}
std::optional<std::string> Plasticity(const ReportSnapshot& s) {
    return Formula105(s) ? "пластика допускается" : "пластика не допускается";
}
std::optional<std::string> SupportScheme(const ReportSnapshot& s) {
    return s.RunInput().support_scheme == 0 ? "Балка" : "Консоль";
}
// Beside the deflection f of the deflection check: the camber the check
// subtracted from the deflection of the loads, when there is one.
std::optional<std::string> CamberNote(const ReportSnapshot& s) {
    const double camber = s.RunInput().camber;
    if (!(camber != 0) || !std::isfinite(camber)) return std::string();
    return " (прогиб от нагрузки за вычетом строительного подъема " + FormatNumber(camber, kGen) + " мм)";
}
// fu = l/N of the deflection check: N given, or of СП 20.13330 table Д.1
// by the span l; a cantilever's l is twice its length.
std::string DeflectionLimitInputs(const ReportSnapshot& s) {
    const auto& d = s.record.deflection_limit;
    if (!(d.span > 0 && d.n > 0)) return "";
    const checks::CheckInput& in = s.RunInput();
    // The run fills N in by the table where the project gives none.
    const bool given = s.Data().DeltaLimitN > 0;
    const bool cantilever = in.support_scheme != 0 && !(in.model_span > 0);
    std::string text = " = l/" + General(common::RoundTo(d.n, 2)) + " (";
    text += given ? "N = " + General(common::RoundTo(d.n, 2)) + " задано" : "табл. Д.1 СП 20.13330";
    if (cantilever)
        text += "; у консоли l = 2·" + General(common::RoundTo(d.span / 2, 1)) + " = " +
                General(common::RoundTo(d.span, 1)) + " мм";
    else
        text += "; пролет l = " + General(common::RoundTo(d.span, 1)) + " мм";
    return text + ")";
}
// The deflection check, f ≤ fu with both values; where the run made no
// deflection, what kept it from being made, never f = 0.
std::optional<std::string> DeflectionLine(const ReportSnapshot& s) {
    const double f = At(s, rs::kDeflection), fu = At(s, rs::kDeflectionLimit);
    if (fu > 0 && f > 0)
        return "f ≤ fu; f = " + FormatNumber(f, Round(1)) + " мм" + CamberNote(s).value_or("") +
               ", fu = " + FormatNumber(fu, Round(1)) + " мм" + DeflectionLimitInputs(s) + ";";
    const project::SelectProfData& d = s.Data();
    bool qz = false;
    for (int e = 0; e < std::clamp(d.ElementCount, 0, project::kMaxElements); ++e)
        for (int r = 0; r < std::clamp(d.RsuCount[static_cast<std::size_t>(e)], 0, project::kMaxRsuRows); ++r)
            qz = qz || d.qz[static_cast<std::size_t>(e)][static_cast<std::size_t>(r)] != 0;
    const double camber = s.RunInput().camber;
    if (d.RsuSource == project::kRsuTyped && qz && camber > 0)
        return "проверка не выполняется: прогиб от нагрузки qz не больше строительного подъема " +
               FormatNumber(camber, kGen) + " мм;";
    if (d.RsuSource == project::kRsuTyped)
        return std::string(
            "проверка не выполняется: прогиб вычисляется от распределенной нагрузки qz строк РСУ, "
            "а в строках РСУ, заданных вручную, ее нет (прогиб от сосредоточенных сил и моментов "
            "по РСУ не определяется);");
    return std::string("проверка не выполняется: прогиб расчетной модели не получен;");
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
}  // namespace

const checks::DesignRow* RowOfKindCheck(const ReportSnapshot& s, int kind, int k) {
    if (kind < 0 || kind >= checks::kElementKindCount) return nullptr;
    const checks::DesignRow* row = RowOfCheck(s, k);
    if (!row) return nullptr;
    const std::size_t i = static_cast<std::size_t>(row - s.record.rows.data());
    return s.record.row_kinds[i][static_cast<std::size_t>(kind)] == 1 ? row : nullptr;
}

namespace {
// The row whose forces give the strength factor (position 0 of every list),
// when the run recorded it.
const checks::DesignRow* StrengthRow(const ReportSnapshot& s) {
    return RowOfCheck(s, 0);
}
// The force `force` (kN, kN*m) of the row that gave the factor of position k
// of the list of element kind `kind`, where the run recorded a row of that
// kind; else the value of slot `fallback` (a governing row's).
template <int kind, int k, int fallback, double checks::DesignRow::*force>
double ForceOfCheck(const ReportSnapshot& s) {
    const checks::DesignRow* row = RowOfKindCheck(s, kind, k);
    return row ? row->*force : At(s, fallback);
}
// The forces of the check at position k as the report names them (Mx the
// row's My, My its Mz, Qy its Qz, Qx its Qy), else of the governing row.
template <int kind, int k>
constexpr auto CheckRowN = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowN, &checks::DesignRow::N>;
// A round tube's checks take the resultant of the moments in the plane of
// the larger one: its moments as they print. Its stability checks (120) and
// (121) of the compressed-bent kind put the resultant in the plane that gave
// the larger factor: the moments that check took.
template <int kind, int k>
bool RoundTubeStabilityMoments(const ReportSnapshot& s, double& mx, double& my) {
    if constexpr (kind != checks::kCompressedBent || (k != 6 && k != 7)) {
        return false;
    } else {
        if (s.record.sections[0].section_type != checks::kTypeRoundTube) return false;
        const auto& t = s.record.tube_stability[k - 6];
        if (!(t.phi > 0)) return false;
        // Position 6 (formula (121)) bends in the plane XZ (the row's My),
        // position 7 (120) in the plane XY (its Mz).
        mx = k == 6 ? t.own_moment : t.other_moment;
        my = k == 6 ? t.other_moment : t.own_moment;
        return true;
    }
}
template <int kind, int k>
double CheckRowMx(const ReportSnapshot& s) {
    double mx = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowMy, &checks::DesignRow::My>(s);
    double my = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowMz, &checks::DesignRow::Mz>(s);
    if (!RoundTubeStabilityMoments<kind, k>(s, mx, my)) RoundTubeMoments(s, mx, my);
    return mx;
}
template <int kind, int k>
double CheckRowMy(const ReportSnapshot& s) {
    double mx = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowMy, &checks::DesignRow::My>(s);
    double my = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowMz, &checks::DesignRow::Mz>(s);
    if (!RoundTubeStabilityMoments<kind, k>(s, mx, my)) RoundTubeMoments(s, mx, my);
    return my;
}
template <int kind, int k>
constexpr auto CheckRowQy = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowQz, &checks::DesignRow::Qz>;
template <int kind, int k>
constexpr auto CheckRowQx = ForceOfCheck<kind, k, rs::kGoverningRow + rs::kRowQy, &checks::DesignRow::Qy>;
// The resultant sqrt(Qy² + Qx²) of the row of position k (a round tube's shear).
template <int kind, int k>
double CheckRowResultantQ(const ReportSnapshot& s) {
    return std::hypot(CheckRowQy<kind, k>(s), CheckRowQx<kind, k>(s));
}
// The N of the row of position k of the axial kinds, else of their own
// governing row (the row record at slot `governing`).
template <int kind, int k, int governing>
constexpr auto AxialRowN = ForceOfCheck<kind, k, governing + rs::kRowN, &checks::DesignRow::N>;
constexpr int kCb = checks::kCompressedBent, kTb = checks::kTensionBent, kB = checks::kBending;
constexpr int kCt = checks::kCentrallyTensioned, kCc = checks::kCentrallyCompressed;

// N of the formula branch: |N| of formula (105), or the signed N; "0"
// below 0.001 N. The strength check's own row, else the governing one.
std::optional<std::string> BranchN(const ReportSnapshot& s) {
    if (IsTube(s)) return std::nullopt;  // the tube's filler writes the forces of its kind's row
    const checks::DesignRow* row = StrengthRow(s);
    double n = Formula105(s) ? PlasticN(s) : GoverningN(s);
    if (row) n = Formula105(s) ? std::fabs(row->N) * kN : row->N * kN;
    return std::fabs(n) < 0.001 ? "0" : Rounded(n, 0);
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
std::optional<std::string> BranchMxText(const ReportSnapshot& s) {
    if (IsTube(s)) return std::nullopt;
    return Rounded(BranchMx(s) * kNmm, 0);
}
std::optional<std::string> BranchMyText(const ReportSnapshot& s) {
    if (IsTube(s)) return std::nullopt;
    return Rounded(BranchMy(s) * kNmm, 0);
}
// The fibre of formula (106) of an I-section whose flange My does not load (My on the other flange alone):
// its term of My is 0, and the line says so beside y (it printed y of the fibre without My beside the My of
// the other flange, which did not recompute to the factor).
std::optional<std::string> FibreWithoutMyNote(const ReportSnapshot& s) {
    const checks::CheckInput& in = s.RunInput();
    if (IsTube(s) || (in.qy_index != 0 && in.qy_index != 1) || BranchMy(s) == 0) return std::string();
    // The side of the fibre (106) took, as the check recorded it: a
    // composed beam's profile face against its plate lies at neither y0
    // nor H − y0, and of a doubly symmetric section both lie at y.
    const int side = s.record.strength.side;
    const bool withoutMy = in.qy_index == 0 ? side == 2 : side == 1;
    if (!withoutMy) return std::string();
    return std::string(" — волокно пояса, не воспринимающего My (My приложен к ") +
           (in.qy_index == 0 ? "верхнему" : "нижнему") + " поясу): у него слагаемое My/Wfy = 0";
}

// Ry of the strength check's formula: that of the fibre (106) took, or of
// the term of Mx of (105), each the Ry of the part the fibre lies in (a
// composed beam's plate or profile, each at its own thickness); a tube's
// the section's.
double StrengthRy(const ReportSnapshot& s) {
    const double ry = s.record.strength.ry;
    return !IsTube(s) && ry > 0 ? ry : At(s, rs::kRy);
}
// A composed beam whose plate and profile differ in Ry names the part whose
// Ry the strength check took.
bool PartsDifferInRy(const ReportSnapshot& s) {
    if (!Composed(s)) return false;
    const auto profile = ProfileSteel(s), plate = PlateSteel(s);
    return profile && plate && std::fabs(profile->Ry - plate->Ry) > 1e-9;
}
constexpr const char* kOneRyOfParts = " — меньшее из сталей профиля и пластины, одно для всего сечения";
std::optional<std::string> FibreRyNote(const ReportSnapshot& s) {
    if (!PartsDifferInRy(s)) return std::string();
    switch (s.record.strength.part) {
        case 1:
            return " — стали профиля, в котором лежит это волокно";
        case 2:
            return " — стали пластины, в которой лежит это волокно";
        default:
            return kOneRyOfParts;
    }
}
// Of (105), the Ry of the terms of N and of My where they differ from that
// of Mx: N over the whole section by the weaker part's, My by the flange
// that carries it.
std::optional<std::string> PlasticTermsRyNote(const ReportSnapshot& s) {
    if (!PartsDifferInRy(s)) return std::string();
    const checks::ConditionRecord::StrengthOfCheck& r = s.record.strength;
    if (r.part == 0) return kOneRyOfParts;
    std::string t =
        " — стали волокна, которое момент Mx первым доводит до Ry (наименьшее Wxn·Ry; его Wxn,min)";
    if (r.ry_n > 0 && std::fabs(r.ry_n - r.ry) > 1e-9)
        t += ", в члене с N Ry,N = " + General(r.ry_n) + " МПа — меньшее из сталей профиля и пластины";
    if (r.ry_my > 0 && std::fabs(r.ry_my - r.ry) > 1e-9)
        t += ", в члене с My Ry,My = " + General(r.ry_my) + " МПа — стали пояса, воспринимающего My";
    return t;
}

// The bending I-section's checks that print the forces of their own row:
// the flanges' shear (position 2), the web's equivalent stresses (6), the
// lateral-torsional stability (8).
constexpr auto FlangeShearQy = CheckRowQx<kB, 2>;
constexpr auto WebEquivalentQz = CheckRowQy<kB, 6>;
// The lateral-torsional check takes the moments of its design row, or,
// where a combination of the beam model read at its own largest moment gave
// its factor (no row gives it), that moment in the plane of the web alone
// (the beam model bends in that plane): the Mx that recomputes with the φb
// printed beside it to the factor, not the governing row's.
const checks::PhiBResult* CombinationOfLateralTorsional(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (RowOfKindCheck(s, kB, 8) != nullptr || r.Reading != checks::kReadingModel || r.Combination <= 0 ||
        r.CombinationMoment == 0)
        return nullptr;
    return &r;
}
// The check keeps the moments of the reading that gave its factor with its
// record: those, else (a record the check did not fill) the row's.
double LateralTorsionalMy(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (r.CheckMoments == 1) return r.CheckMx / kNmm;
    if (const checks::PhiBResult* c = CombinationOfLateralTorsional(s)) return c->CombinationMoment / kNmm;
    return CheckRowMx<kB, 8>(s);
}
double LateralTorsionalMz(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    if (r.CheckMoments == 1) return r.CheckMz / kNmm;
    if (CombinationOfLateralTorsional(s) != nullptr) return 0.0;
    return CheckRowMy<kB, 8>(s);
}
// φb of formula (69) as its factor divides by it: the rule's (or its bound
// by the elastic critical moment), and in place of a φb of 0 the least the
// check divides by.
double LateralTorsionalPhiB(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    return r.CheckMoments == 1 ? r.CheckPhiB : At(s, rs::kPhiB);
}

// Ry of formula (69) (%LT_RY%): that of the compressed flange's steel, with
// which φ1 is computed too; the term of My takes the section's Ry (of a
// composed beam the less of its two steels), named apart where it differs.
std::optional<std::string> LateralTorsionalRy(const ReportSnapshot& s) {
    const checks::PhiBResult& r = s.record.lateral_torsional;
    const double section = At(s, rs::kRy);
    const double compressed = r.Ry > 0 ? r.Ry : section;
    const double minor = r.RyMy > 0 ? r.RyMy : compressed;
    std::string t = ", Ry = " + General(compressed) + " МПа";
    if (std::fabs(compressed - section) > 1e-9) t += " — стали сжатого пояса (с ним вычислен и φ1)";
    if (LateralTorsionalMz(s) != 0 && std::fabs(minor - compressed) > 1e-9)
        t += ", в члене с My Ry,My = " + General(minor) + " МПа — стали пояса, воспринимающего My";
    return t;
}

// The plastic branches of the bending section's checks (п. 8.4.6, 8.5.8).
double PlasticLambdaB(const ReportSnapshot& s) {
    return s.record.plastic_bending.lambda_b;
}
double PlasticLambdaUb(const ReportSnapshot& s) {
    return s.record.plastic_bending.lambda_ub;
}
double PlasticC1x(const ReportSnapshot& s) {
    return s.record.plastic_bending.c1x;
}
double PlasticCx(const ReportSnapshot& s) {
    return s.record.plastic_bending.cx;
}
double PlasticDelta(const ReportSnapshot& s) {
    return s.record.plastic_bending.delta;
}
double PlasticWebM(const ReportSnapshot& s) {
    return s.record.plastic_bending.M;
}
double PlasticWebMpl(const ReportSnapshot& s) {
    return s.record.plastic_bending.Mpl;
}

// The weld checks, each with the forces of the design row that gave its own
// factor (the weld run records it per position), else with the values of the
// last row that raised one of the strength positions. Positions 0-3 are the
// welds of flange 1, 4-7 those of flange 2 or of the plate, which also carry
// the local load V: √(T² + V²).
const checks::DesignRow* RowOfWeld(const ReportSnapshot& s, int k) {
    const int i = s.record.welds.Row(k);
    if (i < 0 || i >= s.record.row_count || i >= checks::kMaxDesignRows) return nullptr;
    return &s.record.rows[static_cast<std::size_t>(i)];
}
bool FlangeOneWeld(int k) {
    return k < 4;
}
// Q of the row of weld position k, N.
double WeldQ(const ReportSnapshot& s, int k) {
    const checks::DesignRow* row = RowOfWeld(s, k);
    return row ? row->Qz * kN : s.record.welds.Get(ws::kQz);
}
double WeldS(const ReportSnapshot& s, int k) {
    return s.record.welds.Get(FlangeOneWeld(k) ? ws::kS1 : ws::kS2);
}
// T = |Q|·S/I of the row of weld position k, N/mm.
double WeldT(const ReportSnapshot& s, int k) {
    const double I = s.record.welds.Get(ws::kIx);
    if (!RowOfWeld(s, k) || !(I > 0)) return s.record.welds.Get(FlangeOneWeld(k) ? ws::kT1 : ws::kT2);
    return std::fabs(WeldQ(s, k)) * WeldS(s, k) / I;
}
// √(T² + V²) of the row of weld position k (flange 2 or the plate), N/mm.
double WeldResultant(const ReportSnapshot& s, int k) {
    const double T = WeldT(s, k), V = s.record.welds.Get(ws::kF);
    return std::sqrt(T * T + V * V);
}
template <int k>
double WeldQOf(const ReportSnapshot& s) {
    return WeldQ(s, k);
}
template <int k>
double WeldTOf(const ReportSnapshot& s) {
    return WeldT(s, k);
}
template <int k>
double WeldResultantOf(const ReportSnapshot& s) {
    return WeldResultant(s, k);
}
// n of the joint of flange 1 (the weld block keeps that of flange 2 or of
// the plate): two fillet welds of a welded web, one otherwise.
double WeldsOfFlangeOne(const ReportSnapshot& s) {
    return s.RunInput().web_welds + 1;
}

// The thickness t of the largest-leg position k (16..19) as the weld run
// takes it, and the slot of the smallest leg of position k (20..23).
double LargestLegThickness(const ReportSnapshot& s, int k) {
    const checks::WeldResultBlock& w = s.record.welds;
    const bool composed = s.Data().SectionKind == project::kSectionComposed;
    const bool plateUnderFlange = composed && s.Data().ComposedKind == 2;
    switch (k) {
        case 16:
            return w.Get(ws::kTw);
        case 17:
            return w.Get(ws::kT1Thickness);
        case 18:
            return w.Get(plateUnderFlange ? ws::kT2Thickness : ws::kTw);
        default:
            return w.Get(composed ? ws::kTp : ws::kT2Thickness);
    }
}
int SmallestLegSlot(const ReportSnapshot& s, int k) {
    const bool composed = s.Data().SectionKind == project::kSectionComposed;
    const bool tee = composed && s.Data().ComposedKind != 2;
    switch (k) {
        case 20:
            return ws::kLegMin;
        case 21:
            return ws::kLegMin + 1;
        case 22:
            return ws::kLegMin + (tee ? 0 : 2);
        default:
            return ws::kLegMin + (composed ? 3 : 2);
    }
}

// The explanation of the weld check printed in line `line` of a weld table
// whose lines are not bound to one section (the weld section of the
// tension-bent pass): its formula with the numbers it takes.
std::optional<std::string> WeldLineText(const ReportSnapshot& s, int line) {
    const int k = WeldPositionOfLine(s, line);
    if (k < 0) return std::string(" ");
    const checks::WeldResultBlock& w = s.record.welds;
    const std::string number = std::to_string(line) + ") ";
    // A weld check the run did not compute (the welds of a section whose
    // rows reached no kind that checks them) has no formula to show.
    if (WeldFactor(s, k) == -1) return number + "Проверка не выполнялась.";
    const std::string factor = "; коэффициент использования " + CoefficientText(WeldFactor(s, k)) + ".";
    const std::string kf = "kf = " + General(w.Get(ws::kKf)) + " мм";
    if (k >= 16 && k < 20) {
        return number + "Наибольший катет шва, п. 14.1.7а: kf/(1,2·t) ≤ 1; " + kf +
               ", t = " + General(LargestLegThickness(s, k)) + " мм" + factor;
    }
    if (k >= 20) {
        return number + "Наименьший катет шва по табл. 38, п. 14.1.7б: kf,min/kf ≤ 1; kf,min = " +
               General(w.Get(SmallestLegSlot(s, k))) + " мм, " + kf + factor;
    }
    const bool one = FlangeOneWeld(k);
    const bool metal = k % 2 == 0;  // even positions the weld metal, odd the fusion boundary
    std::string text =
        number + (metal ? "По металлу шва" : "По металлу границы сплавления") +
        (one ? " у пояса 1" : " у пояса 2 (пластины)") + ": " + (one ? "T" : "√(T² + V²)") +
        (metal ? "/(n·βf·kf·Rwf·γc)" : "/(n·βz·kf·Rwz·γc)") +
        " ≤ 1, T = Q·S/I; Q = " + Rounded(WeldQ(s, k), 0) +
        " Н (сочетание с наибольшим коэффициентом этой проверки), S = " + Rounded(WeldS(s, k), 0) +
        " мм³, I = " + Rounded(w.Get(ws::kIx), 0) + " мм⁴, T = " + Rounded(WeldT(s, k), 2) + " Н/мм";
    if (!one)
        text += ", V = " + Rounded(w.Get(ws::kF), 2) +
                " Н/мм, √(T² + V²) = " + Rounded(WeldResultant(s, k), 2) + " Н/мм";
    text += ", n = " + General(one ? WeldsOfFlangeOne(s) : w.Get(ws::kNw));
    if (metal)
        text += ", βf = " + General(w.Get(ws::kBetaF)) + ", " + kf + ", Rwf = " + General(w.Get(ws::kRwf)) +
                " МПа";
    else
        text += ", βz = " + General(w.Get(ws::kBetaZ)) + ", " + kf + ", Rwz = " + General(w.Get(ws::kRwz)) +
                " МПа";
    return text + ", γc = " + General(GammaC(s)) + factor;
}
template <int line>
std::optional<std::string> WeldLineOf(const ReportSnapshot& s) {
    return WeldLineText(s, line);
}

// What the stability and flange checks of a centrally compressed I-section
// used at their own rows: the area and φ of each plane (YZ 0, XZ 1), each
// flange's λ̄f, λ̄uf and k (flange 1 0, flange 2 1).

template <std::array<double, 2> checks::AxialCompressionValues::*kField, std::size_t kIndex>
double AxialValue(const ReportSnapshot& s) {
    return (s.record.axial_compression.*kField)[kIndex];
}
// Ix and Iy of the net section the strength checks take (a perforated web:
// the expanded section through an opening).
double NetIx(const ReportSnapshot& s) {
    return s.record.governing.NetProps().Ix;
}
double NetIy(const ReportSnapshot& s) {
    return s.record.governing.NetProps().Iy;
}
// W_fy of the term My/W_fy of formula (106): the checks keep the lever x =
// Iyn/W_fy, which is no fibre of the section where My loads one flange
// (W_fy = t·b²/6 of that flange; x = 1118 mm in a composed beam).
double ModulusOfMy(const ReportSnapshot& s) {
    const double x = s.record.governing.Get(rs::kFibreX);
    return x > 0 ? NetIy(s) / x : 0.0;
}
// The resistance of the axial strength check: Ry, or Ru/γu for Ryn > 440 MPa.
double AxialStrengthR(const ReportSnapshot& s) {
    return s.record.axial_compression.strength_resistance;
}

// The checks of the compressed-bent (kind 2) and tension-bent (kind 4)
// I-sections that print the forces of their own row: the shear of formula
// (42) (position 1 of both lists) and of (44) (3 of kind 2, 2 of kind 4), N
// and Mx of formula (107) (4 of kind 2, 3 of kind 4), N and My of formula
// (116) (7 of kind 2).
constexpr auto CompressedShearQ = CheckRowQy<kCb, 1>;
constexpr auto TensionShearQ = CheckRowQy<kTb, 1>;
constexpr auto CompressedEquivalentQ = CheckRowQy<kCb, 3>;
constexpr auto TensionEquivalentQ = CheckRowQy<kTb, 2>;
constexpr auto CompressedFibreN = CheckRowN<kCb, 4>;
constexpr auto CompressedFibreMx = CheckRowMx<kCb, 4>;
constexpr auto TensionFibreN = CheckRowN<kTb, 3>;
constexpr auto TensionFibreMx = CheckRowMx<kTb, 3>;
constexpr auto BiaxialN = CheckRowN<kCb, 7>;
constexpr auto BiaxialMy = CheckRowMy<kCb, 7>;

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

// What λ̄uw of a web-stability check is taken from (п. 9.4.2, 9.4.3), by
// the form of its formula; "" where the run recorded none.
std::string CentralWebLimitText(double lambdaBar, double value) {
    std::string text = Rounded(value, 3);
    if (lambdaBar <= 2 && std::fabs(value - (1.3 + 0.15 * lambdaBar * lambdaBar)) < 1e-9)
        text = "1,3 + 0,15·λ̄² = " + text;
    else if (lambdaBar > 2 && std::fabs(value - std::min(1.2 + 0.35 * lambdaBar, 2.3)) < 1e-9)
        text = "1,2 + 0,35·λ̄ ≤ 2,3 = " + text;
    return text + " (табл. 9 при λ̄ = " + Rounded(lambdaBar, 3) + ")";
}
std::string LambdaMText(const checks::WebLimitTerms& t) {
    const std::string form = t.lambdaBar < 2 ? "1,3 + 0,15·λ̄x²" : "1,2 + 0,35·λ̄x ≤ 3,1";
    return "λm = " + form + " = " + Rounded(t.lambdaM, 3) + ", λ̄x = " + Rounded(t.lambdaBar, 3);
}
// The limit by the eccentricity at m >= 1 (п. 9.4.2): λm up to m = 10,
// then linear to the bent web's limit at m = 20.
std::string EccentricText(const checks::WebLimitTerms& t) {
    if (t.m <= 10) return LambdaMText(t);
    if (t.m >= 20) return "λ̄uw,b = " + Rounded(t.bend, 3) + " (стенка изгибаемого элемента, m ≥ 20)";
    return "λm + (m − 10)·(λ̄uw,b − λm)/10 при 10 < m < 20, " + LambdaMText(t) +
           ", λ̄uw,b = " + Rounded(t.bend, 3) + " (стенка изгибаемого элемента)";
}
std::string ByStressText(const checks::WebLimitTerms& t, const std::string& alphaText) {
    // k of table 24 is named k24: the line's k is the factor of the limit.
    return "min(2,4·α + 0,7; 1,42·√(k24·Ry·γc/((2 − α + √(α² + 4·β²))·|σ|))) = min(" + Rounded(t.cap, 3) +
           "; " + Rounded(t.byStress, 3) + "), " + alphaText + ", k24 = " + Rounded(t.k, 3) +
           " (коэффициент k табл. 24), β = 0,15·k24·τ/|σ| = " + Rounded(t.beta, 4) +
           ", |σ| = " + Rounded(t.sigma, 2) + " МПа, τ = " + Rounded(t.tau, 2) + " МПа";
}
std::string WebLimitText(const checks::WebLimitTerms& t) {
    const std::string alpha = "α = (σ − σ1)/σ = " + Rounded(t.alpha, 3) + ", σ = " + Rounded(t.sigmaEdge, 2) +
                              " МПа, σ1 = " + Rounded(t.sigmaOther, 2) + " МПа (кромки стенки)";
    const std::string m = ", m = " + Rounded(t.m, 3);
    switch (t.form) {
        case 1:
            return " = " + ByStressText(t, alpha) + " (п. 9.4.2 при α ≥ 1)";
        case 2:
            if (t.low < t.central)
                return " = " + EccentricText(t) + " (п. 9.4.2 при α < 0,5, не более λ̄uw = " +
                       CentralWebLimitText(t.lambdaBarCentral, t.central) + "), " + alpha + m;
            return " = " + CentralWebLimitText(t.lambdaBarCentral, t.central) + " (п. 9.4.2 при α < 0,5), " +
                   alpha;
        case 3:
            return " = λ̄uw,0,5 + (α − 0,5)·(λ̄uw,1 − λ̄uw,0,5)/0,5 (п. 9.4.2 при 0,5 ≤ α < 1), " + alpha +
                   ", λ̄uw,0,5 = " + Rounded(t.low, 3) +
                   " (λ̄uw при α < 0,5: по табл. 9 = " + CentralWebLimitText(t.lambdaBarCentral, t.central) +
                   (t.m >= 1 ? ", не более " + EccentricText(t) : std::string()) +
                   "), λ̄uw,1 = " + ByStressText(t, "α = 1") + m;
        case 4:
            return " = λ̄uw,0 + m·(λm − λ̄uw,0) (п. 9.4.2 при m < 1), λ̄uw,0 = " +
                   CentralWebLimitText(t.lambdaBarCentral, t.central) + ", " + LambdaMText(t) + m;
        case 5:
            return " = λm (п. 9.4.2 при 1 ≤ m ≤ 10), " + LambdaMText(t) + m;
        case 6:
            return " = λm + (m − 10)·(λ̄uw,b − λm)/10 (п. 9.4.2 при 10 < m < 20), " + LambdaMText(t) +
                   ", λ̄uw,b = " + Rounded(t.bend, 3) + " — предельная гибкость стенки изгибаемого элемента" +
                   m;
        case 7:
            return " = λ̄uw,b = " + Rounded(t.bend, 3) +
                   " — предельная гибкость стенки изгибаемого элемента (п. 9.4.2 при m ≥ 20)" + m;
        default:
            return "";
    }
}
template <std::size_t i>
std::optional<std::string> WebLimitInputs(const ReportSnapshot& s) {
    const checks::WebStabilityOfCheck* w = WebStability(s, i);
    if (w == nullptr || w->plastic > 0 || w->terms.form == 0) return std::string();
    const std::string f109 =
        "f109 = " + Rounded(w->f109, 3) +
        " — коэффициент проверки 5 (устойчивость в плоскости действия момента) этого сочетания";
    if (w->blended != 0)
        return " = λ̄uw,e + 5·(λ̄uw,σ − λ̄uw,e)·(1 − f109) (п. 9.4.3 при 0,8 ≤ f109 ≤ 1), " + f109 +
               ", λ̄uw,e = " + Rounded(w->terms.value, 3) + WebLimitText(w->terms) +
               "; λ̄uw,σ = " + Rounded(w->stress.value, 3) + WebLimitText(w->stress);
    if (w->stress.form != 0)
        return " = λ̄uw,σ (п. 9.4.3 при f109 < 0,8), " + f109 + ", λ̄uw,σ" + WebLimitText(w->stress);
    return WebLimitText(w->terms);
}

constexpr int kRow = rs::kGoverningRow;

// clang-format off
// The section tables print the section whose properties they print: a
// perforated beam the expanded section (its height Hp of the properties,
// the web Hp - t1 - t2), taller than its parent, which every kind checks.
bool ExpandedSection(const ReportSnapshot& s) {
    const sectiondata::SectionRecord sec = G(s).Section();
    return s.Data().SectionKind == project::kSectionPerforated &&
           G(s).GrossProps().H > sec.hw + sec.t1 + sec.t2 + 0.5;
}
double TableHeight(const ReportSnapshot& s) {
    return ExpandedSection(s) ? G(s).GrossProps().H : At(s, rs::kHeight);
}
double TableWebHeight(const ReportSnapshot& s) {
    if (!ExpandedSection(s)) return At(s, rs::kSectionHw);
    const sectiondata::SectionRecord sec = G(s).Section();
    return G(s).GrossProps().H - sec.t1 - sec.t2;
}
// b_ef of the flange overhang of λ̄f = b_ef/t_f·√(Ry/E) (п. 7.3.8): the
// overhang from the web, less the fillet r of a rolled section (h_w - h_ef =
// 2r, of a rolled tee's one fillet r; a welded web has h_ef = h_w); tubes
// print the flat width of their flanges.
// The overhang is that of the flange whose λ̄f the table prints (slot 206):
// the second flange's where that λ̄f is its λ̄f2 and not the first's (unequal
// flanges paired one flange's b_ef with the other's λ̄f). The flanges as the
// bending checks take them: a composed beam's plate is a flange of its own
// (flange 1 of a tee turned over, kind 1; flange 2 of a tee, kind 0), or
// with flange 2 of an I-beam one flange of the plate's width (kind 2).
struct OverhangFlange {
    double b = 0, t = 0;
    bool plate = false;  // a plate has no fillet
};
OverhangFlange FlangeOfTableOverhang(const ReportSnapshot& s) {
    const sectiondata::SectionRecord sec = G(s).Section();
    const bool second = At(s, rs::kLambdaF2) > 0 && At(s, rs::kLambdaF) == At(s, rs::kLambdaF2) &&
                        At(s, rs::kLambdaF) != At(s, rs::kLambdaF1);
    const double b1 = At(s, rs::kEffectiveOverhang);
    if (!Composed(s)) return second ? OverhangFlange{sec.b2, sec.t2, false} : OverhangFlange{b1, sec.t1, false};
    const checks::CheckInput& in = s.RunInput();
    const double bp = s.Data().PlateWidth, tp = in.plate_thickness;
    switch (in.composed_kind) {
        case 1:
            return second ? OverhangFlange{sec.b1, sec.t1, false} : OverhangFlange{b1, tp, b1 == bp};
        case 2:
            return second ? OverhangFlange{bp, tp + sec.t2, false} : OverhangFlange{b1, sec.t1, b1 == bp};
        default:
            return second ? OverhangFlange{bp, tp, true} : OverhangFlange{b1, sec.t1, b1 == bp};
    }
}
double TableOverhang(const ReportSnapshot& s) {
    if (IsTube(s)) return At(s, rs::kEffectiveOverhang);
    const OverhangFlange f = FlangeOfTableOverhang(s);
    if (f.b <= 0) return f.b;
    const double fillets = G(s).SectionType() == checks::kTypeTeeComposed ? 1.0 : 2.0;
    const double r =
        f.plate ? 0.0 : std::max(0.0, (TableWebHeight(s) - At(s, rs::kEffectiveWebHeight)) / fillets);
    return (f.b - At(s, rs::kSectionTw)) / 2 - r;
}
// The thickness of the flange of that overhang.
double TableOverhangThickness(const ReportSnapshot& s) {
    return FlangeOfTableOverhang(s).t;
}
// The wall of a tube: a rectangular tube keeps it in t1 (and b1), the
// square and the round ones in tw.
double TubeWall(const ReportSnapshot& s) {
    const sectiondata::SectionRecord sec = G(s).Section();
    constexpr int kRectTubeSeries = 9;
    return s.Data().Series == kRectTubeSeries ? sec.t1 : sec.tw;
}
// Rs = 0,58·Ry of the steel printed (the centrally tensioned kind leaves no
// Rs of its own); where the web has a range of its own, its Rs = 0,58·Ryw
// that the shear checks use follows.
std::optional<std::string> TableShearStrength(const ReportSnapshot& s) {
    const double ry = At(s, rs::kRy), ryw = At(s, rs::kRyWeb);
    std::string text = FormatNumber(0.58 * ry, Fix(0));
    if (ryw > 0 && std::fabs(ryw - ry) > 0.5)
        text += "; стенки " + FormatNumber(0.58 * ryw, Fix(1)) + " (0,58·Ryw, Ryw = " + FormatNumber(ryw, kGen) +
                " МПа)";
    return text;
}
// λ̄uw of the kind whose values the table prints, as its check lines print
// it: the bent web's limit of п. 8.5.1 (3,5; 3,2; 2,5), the compressed-bent
// web's of п. 9.4.2, 9.4.3; the other kinds' own.
double TableWebLimit(const ReportSnapshot& s) {
    const int kind = s.utilisation.max_kind;
    // A bent web checked by formula (80) or with plastic deformations has no
    // λ̄uw: "-".
    if (kind == checks::kBending) return At(s, rs::kWebNoCheckLimit);
    if (kind == checks::kCompressedBent && !IsTube(s)) {
        // The limit of the web check (п. 9.4.2 or 9.4.3, positions 13, 14)
        // with the larger factor, as its own line prints it.
        const auto& f = s.utilisation.factor[checks::kCompressedBent];
        const double limit = f[14] > f[13] ? WebLimit<1>(s) : WebLimit<0>(s);
        if (limit > 0) return limit;
    }
    return At(s, rs::kLambdaUw);
}

// What the stability coefficients of the compressed-bent checks come from,
// printed after each coefficient; "" where the run recorded none (a check
// not made prints no inputs of its own).
//
// φe of п. 9.2.2: table Д.3 at m_ef = η·m (η of table Д.2) and λ̄ of the
// plane of the moment.
std::string PhiEInputs(const checks::PhiETerms& t, const std::string& lambdaName) {
    if (!(t.lambdaBar > 0)) return "";
    return " (табл. Д.3 при m_ef = η·m = " + Rounded(t.eta, 3) + "·" + Rounded(t.m, 3) + " = " +
           Rounded(t.mEf, 3) + ", η по табл. Д.2, m — относительный эксцентриситет, " + lambdaName + " = " +
           Rounded(t.lambdaBar, 3) + ")";
}
// c of п. 9.2.5 by its formula and table 21, with mx, α, β, φy and φb.
std::string CInputs(const checks::CTerms& t) {
    if (!(t.phiY > 0)) return "";
    const std::string mx = "mx = " + Rounded(t.mx, 3);
    const std::string alpha = "α = " + Rounded(t.alpha, 3) + " (табл. 21: 0,7 при mx ≤ 1, 0,65 + 0,05·mx при mx > 1)";
    const std::string beta = "β = " + Rounded(t.beta, 3) + " (табл. 21: 1 при λ̄y ≤ λ̄c = 3,14, иначе √(φc/φy))";
    const std::string phis = "φy = " + Rounded(t.phiY, 3) + ", φb = " + Rounded(t.phiB, 3);
    // The value of the form, printed where c_max of (114) replaces it.
    const std::string value = t.capped ? " = " + Rounded(t.cFormula, 3) : "";
    std::string text;
    if (t.form == 0)
        text = " (п. 9.2.5, ф. (112) при mx ≤ 5: c = β/(1 + α·mx)" + value + ", " + mx + ", " + alpha + ", " + beta;
    else if (t.form == 2)
        text = " (п. 9.2.5, ф. (113) при mx ≥ 10: c = 1/(1 + mx·φy/φb)" + value + ", " + mx + ", " + phis;
    else
        text = " (п. 9.2.5 при 5 < mx < 10: c = c5·(2 − 0,2·mx) + c10·(0,2·mx − 1)" + value + ", " + mx +
               ", c5 = β/(1 + 5·α) = " + Rounded(t.c5, 3) + " по ф. (112), " + alpha + ", " + beta +
               ", c10 = 1/(1 + 10·φy/φb) = " + Rounded(t.c10, 3) + " по ф. (113), " + phis;
    // c_max of formula (114) with its inputs, where it bounds c.
    if (t.capped)
        text += "; принято c = cmax = " + Rounded(t.cMax, 3) +
                " по ф. (114): cmax = 2/(1 + δ + √((1 − δ)² + 16/μ·(e/h)²)), δ = 4·ρ/μ = " +
                Rounded(t.deltaMax, 4) + ", ρ = (Ix + Iy)/(Aбр·h²) = " + Rounded(t.rho, 4) +
                ", μ = 2 + 0,156·It·λy²/(Aбр·h²) = " + Rounded(t.mu, 3) + ", e = |M/N| = " + Rounded(t.e, 1) +
                " мм, h = " + Rounded(t.h, 1) + " мм — расстояние между осями поясов, Ix = " + Rounded(t.Ix, 0) +
                " мм⁴, Iy = " + Rounded(t.Iy, 0) + " мм⁴, Aбр = " + Rounded(t.A, 0) + " мм², It = " +
                Rounded(t.It, 0) + " мм⁴ = 0,43·Σb·t³ листов сечения, λy = " + Rounded(t.lambdaY, 2) +
                " — гибкость участка между закреплениями сжатого пояса (λ̄y = " + Rounded(t.lambdaBarY, 3) +
                (t.lambdaBarY > 3.14 ? " > 3,14)"
                                     : "; cmax ограничивает c, так как β > 1 при λ̄y = " +
                                           Rounded(t.lambdaBarYOfLef, 3) + " > λ̄c = 3,14 по расчетной длине)");
    return text + ")";
}
std::optional<std::string> PhiEOfInPlaneCheck(const ReportSnapshot& s) {
    return PhiEInputs(s.record.compressed_bent_of_check.phi_e, "λ̄x");
}
std::optional<std::string> COfOutOfPlaneCheck(const ReportSnapshot& s) {
    return CInputs(s.record.compressed_bent_of_check.c);
}
std::optional<std::string> PhiEyOfBiaxialCheck(const ReportSnapshot& s) {
    return PhiEInputs(s.record.compressed_bent_of_check.phi_ey, "λ̄y");
}
// φexy of п. 9.2.9 from φey and c (п. 9.2.5 with the moment in the plane
// of the web).
std::optional<std::string> PhiExyOfBiaxialCheck(const ReportSnapshot& s) {
    const checks::CTerms& c = s.record.compressed_bent_of_check.c_xy;
    if (!(c.phiY > 0)) return std::string();
    return " = φey·(0,6·c^(1/3) + 0,4·c^(1/4)), c = " + Rounded(c.c, 3) + CInputs(c);
}
// λ̄uf of the flange factor (п. 9.4.7): the limit of table 10 lowered by
// the eccentricity, up to m = 5; towards the bent flange's limit up to
// m = 20, that limit beyond.
std::optional<std::string> FlangeLimitInputs(const ReportSnapshot& s) {
    const auto& t = s.record.compressed_bent_of_check.flange_limit;
    if (!(t.value > 0)) return std::string();
    std::string central = Rounded(t.central, 3);
    if (std::fabs(t.central - (0.36 + 0.1 * t.lambda_bar)) < 1e-9)
        central = "0,36 + 0,10·λ̄ = " + central;
    else if (std::fabs(t.central - (0.43 + 0.08 * t.lambda_bar)) < 1e-9)
        central = "0,43 + 0,08·λ̄ = " + central;
    const std::string u5 = "λ̄uf,0 − 0,01·(1,5 + 0,7·λ̄x)·m";
    const std::string inputs = ", λ̄uf,0 = " + central + " (табл. 10), λ̄ = " + Rounded(t.lambda_bar, 3) +
                               ", λ̄x = " + Rounded(t.lambda_bar_x, 3) + " (λ̄ и λ̄x не менее 0,8 и не более 4)";
    const std::string m = ", m = " + Rounded(t.m, 3);
    const std::string bent = "λ̄uf,b = " + Rounded(t.bent, 3) + " — предельная гибкость свеса изгибаемого элемента";
    if (t.m >= 20) return " = λ̄uf,b при m ≥ 20 (п. 9.4.7), " + bent + m;
    if (t.m > 5)
        return " = λ̄uf,5 + (m − 5)·(λ̄uf,b − λ̄uf,5)/15 при 5 < m < 20 (п. 9.4.7), λ̄uf,5 = " + u5 +
               " при m = 5" + inputs + m + ", " + bent;
    return " = " + u5 + " (п. 9.4.7)" + inputs + m;
}
// φ of the axial term of a tube's stability check (п. 9.2.10) and δ of the
// moment term with their inputs; `position` 0 the check of formula (121),
// 1 of (120).
template <int kPosition>
std::optional<std::string> TubePhiInputs(const ReportSnapshot& s) {
    const auto& t = s.record.tube_stability[kPosition];
    // Formula (121) (position 0) takes φ of the plane of My, (120) of Mx.
    const std::string lambda = kPosition == 0 ? "λ̄y" : "λ̄x";
    if (!(t.phi > 0)) return std::string();
    if (t.central != 0)
        return " (φ центрального сжатия по п. 7.1.3 при " + lambda + " = " + Rounded(t.lambda_bar_central, 3) +
               ": в этой плоскости момента нет)";
    return PhiEInputs(t.phi_e, lambda);
}
// δ of the moment term, in the plane of the moment of the formula; A of
// the gross section, whatever area the axial term takes.
template <int kPosition>
std::optional<std::string> TubeDeltaInputs(const ReportSnapshot& s) {
    const auto& t = s.record.tube_stability[kPosition];
    const std::string lambda = kPosition == 0 ? "λ̄x" : "λ̄y";
    if (!(t.ry > 0)) return std::string();
    return " = 1 − 0,1·|N|·" + lambda + "²/(Aбр·Ry) (п. 9.2.10), " + lambda + " = " + Rounded(t.lambda_bar, 3) +
           ", Aбр = " + Rounded(t.area, 1) + " мм² — площадь сечения брутто";
}

}  // namespace

std::optional<std::string> TubeStabilityNotApplicable(const ReportSnapshot& s, int n) {
    const bool round = s.Data().Series == sectiondata::kSeriesRoundTube;
    const int position = n == (round ? 3 : 6) ? 0 : n == (round ? 4 : 7) ? 1 : -1;
    if (position < 0) return std::nullopt;
    const auto& t = s.record.tube_stability[static_cast<std::size_t>(position)];
    if (!(t.ry > 0) || t.delta > 0) return std::nullopt;
    // δ = 1 − 0,1·|N|·λ̄²/(A·Ry) vanishes at |N| = 10·A·Ry/λ̄².
    const std::string lambda = position == 0 ? "λ̄x" : "λ̄y";
    const double limit = t.lambda_bar > 0 ? 10 * t.area * t.ry / (t.lambda_bar * t.lambda_bar) : 0;
    return std::string("Формула ") + (position == 0 ? "(121)" : "(120)") + " неприменима: δ = " +
           Rounded(t.delta, 3) + " = 1 − 0,1·|N|·" + lambda + "²/(Aбр·Ry) ≤ 0 (п. 9.2.10) при |N| = " +
           Rounded(t.n, 0) +
           " Н, " + lambda + " = " + Rounded(t.lambda_bar, 3) + ", Aбр = " + Rounded(t.area, 1) +
           " мм² — площадь сечения брутто, Ry = " + Rounded(t.ry, 1) +
           " МПа: сжимающая сила не меньше 10·Aбр·Ry/" + lambda + "² = " + Rounded(limit, 0) +
           " Н, при которой δ обращается в нуль. Устойчивость не обеспечена, коэффициент использования "
           "условно принят 999.";
}

namespace {

// What the critical stresses of the web panel of formula (80) come from
// (п. 8.5.3, tables 12 to 14), "" where no panel gave the factor.
std::optional<std::string> SigmaCrInputs(const ReportSnapshot& s) {
    const checks::WebPanelResult& w = s.record.web_panel;
    if (!(w.HEf > 0)) return std::string();
    return " (σcr = ccr·Ry/λ̄w², ccr = " + Rounded(w.CCr, 3) +
           " по табл. 12 при δ = 0,8·(bf/hef)·(tf/tw)³ = " + Rounded(w.Delta, 3) + ", bf = " + General(w.Bf) +
           " мм, tf = " + General(w.Tf) + " мм — сжатого пояса; λ̄w = hef/tw·√(Ry/E) = " + Rounded(w.LambdaW, 4) +
           ", hef = " + Rounded(w.HEf, 1) + " мм, tw = " + General(w.Tw) + " мм, Ry = " + General(w.Ry) +
           " МПа — стали стенки, E = " + General(w.E) + " МПа)";
}
std::optional<std::string> TauCrInputs(const ReportSnapshot& s) {
    const checks::WebPanelResult& w = s.record.web_panel;
    if (!(w.HEf > 0)) return std::string();
    return " (τcr = 10,3·(1 + 0,76/μ²)·Rs/λ̄d², μ = " + Rounded(w.Mu, 4) +
           " — отношение большей стороны отсека к меньшей, a = " + General(w.A) + " мм; λ̄d = d/tw·√(Ry/E) = " +
           Rounded(w.LambdaD, 4) + ", d = " + Rounded(w.D, 1) + " мм — меньшая сторона отсека, Rs = " +
           Rounded(w.Rs, 1) + " МПа)";
}
std::optional<std::string> SigmaLocCrInputs(const ReportSnapshot& s) {
    const checks::WebPanelResult& w = s.record.web_panel;
    if (!(w.HEf > 0)) return std::string();
    return " (σloc,cr = c1·c2·Ry/λ̄w², c1 = " + Rounded(w.C1, 3) + " по табл. 13 при ρ = 1,04·lef/hef = " +
           Rounded(w.Rho, 3) + " и a/hef = " + Rounded(w.A / w.HEf, 3) + ", c2 = " + Rounded(w.C2, 3) +
           " по табл. 14 при δ и a/hef)";
}

// The point of formula (44) of a tube that gave its factor: the walls and
// the end of the wall, and τ0 with the walls' own shear.
std::optional<std::string> TubeEquivalentPoint(const ReportSnapshot& s) {
    const auto& e = s.record.tube_equivalent;
    if (e.walls < 0) return std::string(" у конца стенки");
    return std::string(" у конца ") +
           (e.walls == 0 ? "стенок высотой H (в плоскости XZ)" : "стенок шириной B (в плоскости XY)") +
           " на расстоянии " + Rounded(e.distance, 1) + " мм от центра тяжести сечения";
}
std::optional<std::string> TubeEquivalentTau0(const ReportSnapshot& s) {
    const auto& e = s.record.tube_equivalent;
    if (e.walls < 0) return std::string();
    const bool xz = e.walls == 0;
    return std::string(" этих стенок от их поперечной силы: ") + (xz ? "Qy = " : "Qx = ") + Rounded(e.q, 0) +
           " Н, " + (xz ? "Sx = " : "Sy = ") + Rounded(e.s, 0) + " мм³, " + (xz ? "Ix = " : "Iy = ") +
           Rounded(e.i, 0) + " мм⁴, t = " + General(e.t) + " мм";
}

// One reading of п. 9.4.7 of a compressed-bent tube's walls (the limit of
// central compression lowered with the m of the plane `plane`, towards the
// limit of bending of that plane at m = 20) with its inputs.
std::string TubeWallReadingText(const std::string& name, double central, double lambdaBar, int plane,
                                double lambdaBar2, double m, double bent) {
    const std::string own = plane == 0 ? "λ̄x" : "λ̄y";
    const std::string u5 = "λ̄u0 − 0,01·(1,3·" + own + " + 5,3)·m";
    const std::string inputs = ", λ̄u0 = " + Rounded(central, 3) +
                               " — предельная гибкость стенок центрально-сжатой трубы (1,2 при λ̄ ≤ 1, иначе 1 + "
                               "0,2·λ̄ ≤ 1,6), λ̄ = " +
                               Rounded(lambdaBar, 3) + " — плоскости с меньшим φ, " + own + " = " +
                               Rounded(lambdaBar2, 3) + " (не менее 0,8 и не более 4)";
    const std::string mText =
        ", m = " + Rounded(m, 3) + std::string(plane == 0 ? " (в плоскости XZ)" : " (в плоскости XY)");
    const std::string bentText = name + ",b = " + Rounded(bent, 3) + " — предельная гибкость стенок изгибаемой трубы";
    if (m >= 20) return " = " + name + ",b при m ≥ 20 (п. 9.4.7), " + bentText + mText;
    if (m > 5)
        return " = " + name + ",5 + (m − 5)·(" + name + ",b − " + name + ",5)/15 при 5 < m < 20 (п. 9.4.7), " +
               name + ",5 = " + u5 + " при m = 5" + inputs + mText + ", " + bentText;
    return " = " + u5 + " (п. 9.4.7)" + inputs + mText;
}

// λ̄uw (walls 0) and λ̄uf (walls 1) of a compressed-bent tube (п. 9.4.7)
// with their inputs.
template <int kWalls>
std::optional<std::string> TubeWallLimitInputs(const ReportSnapshot& s) {
    const auto& t = s.record.tube_wall_limits[kWalls];
    if (!(t.value > 0)) return std::string();
    const std::string name = kWalls == 0 ? "λ̄uw" : "λ̄uf";
    if (t.by_stress != 0) {
        // Walls that N, Mx and My compress at an end, held by that stress
        // as the compressed walls of a bent tube (п. 8.5.18, 8.5.19): their
        // limit, widened by √(kψ/4) where the stress falls towards the
        // other end.
        const std::string k = ", kψ = " + Rounded(t.k, 3) + " при ψ = " + Rounded(t.psi, 3) +
                              " — отношении напряжений краев стенки (4 при сжатии по всей ширине)";
        if (t.plastic != 0)
            return " = (0,675 + 0,15·λ̄uw,b)·√(kψ/4) (п. 8.5.19: стенки, сжатые от N, Mx и My, элемента с "
                   "пластическими деформациями), λ̄uw,b = " +
                   Rounded(t.lambda_uw, 3) + " — предельная гибкость стенки изгибаемого элемента (табл. 19)" + k;
        return " = 1,5·√(Ry/σ1)·√(kψ/4) (п. 8.5.18: стенки, сжатые от N, Mx и My), Ry = " + General(t.ry) +
               " МПа, σ1 = " + Rounded(std::fabs(t.sigma), 2) + " МПа — напряжение у более сжатого края стенки" + k;
    }
    if (t.weighted == 0)
        return TubeWallReadingText(name, t.central, t.lambda_bar, t.plane, t.lambda_bar2, t.m, t.bent);
    // Walls that the moments of both planes compress: the readings of each
    // plane weighted by the m of that plane.
    const std::string xz = name + "(XZ)", xy = name + "(XY)";
    return " = (wXZ·" + xz + " + wXY·" + xy +
           ")/(wXZ + wXY) (п. 9.4.7: стенки, сжатые моментами обеих плоскостей; пределы каждой плоскости "
           "взвешены по ее m), wXZ = m(XZ) = " +
           Rounded(t.w_xz, 3) + ", wXY = m(XY) = " + Rounded(t.w_xy, 3) + "; " + xz + " = " +
           Rounded(t.reading_xz, 3) +
           TubeWallReadingText(name, t.central, t.lambda_bar, 0, t.lambda_bar2, t.m, t.bent) + "; " + xy +
           " = " + Rounded(t.xy.value, 3) +
           TubeWallReadingText(name, t.central, t.lambda_bar, 1, t.xy.lambda_bar2, t.xy.m, t.xy.bent);
}

// λ̄uw and λ̄uf of a centrally compressed closed profile (п. 7.3.2) with
// the λ̄ they are read at, the larger of λ̄x and λ̄y of the element; ""
// where the slots hold another element's values.
std::optional<std::string> TubeCentralWallLimit(const ReportSnapshot& s) {
    const int type = s.record.sections[0].section_type;
    if (type != checks::kTypeSquareTube && type != checks::kTypeRectTube) return std::string();
    const double lambda = std::max(At(s, rs::kLambdaXBar), At(s, rs::kLambdaYBar));
    const double limit = lambda <= 1 ? 1.2 : std::min(1 + 0.2 * lambda, 1.6);
    if (!(lambda > 0) || std::fabs(limit - At(s, rs::kLambdaUw)) > 1e-6) return std::string();
    return " = " + std::string(lambda <= 1 ? "1,2 при λ̄ ≤ 1" : "1 + 0,2·λ̄ ≤ 1,6 при λ̄ > 1") +
           " (стенки центрально-сжатой трубы), λ̄ = " + Rounded(lambda, 3) + " — большая из λ̄x и λ̄y";
}

// c of the moment term of a tube's stability (formulas (121), (120)): c of
// table Е.1 in the plane of the moment.
template <int kPosition>
std::optional<std::string> TubeCInputs(const ReportSnapshot& s) {
    switch (s.record.sections[0].section_type) {
        case checks::kTypeRoundTube:
            return std::string(" (табл. Е.1, круглая труба)");
        case checks::kTypeSquareTube:
            return std::string(" (табл. Е.1, квадратная труба: Af/Aw = B/(2·H) = 0,5)");
        default: {
            const double H = At(s, rs::kHeight), B = At(s, rs::kWidth);
            if (!(H > 0 && B > 0)) return std::string();
            // (121) bends the walls of height H (webs), (120) those of width
            // B: the smaller of cx at Af/Aw of the plane and cy of the tube
            // turned, at the other ratio (both columns describe the plane).
            const std::string own = kPosition == 0 ? "B/(2·H)" : "H/(2·B)";
            const std::string other = kPosition == 0 ? "H/(2·B)" : "B/(2·H)";
            const double ratio = kPosition == 0 ? B / (2 * H) : H / (2 * B);
            return " (табл. Е.1: меньшее из cx при Af/Aw = " + own + " = " + Rounded(ratio, 3) +
                   " и cy трубы, повернутой на 90°, при ее Af/Aw = " + other + " = " + Rounded(1 / (4 * ratio), 3) +
                   "; H = " + General(H) +
                   " мм, B = " + General(B) + " мм)";
        }
    }
}

// A round tube's checks take the resultant of both moments in the plane of
// the larger one: the resultant of each check's own row with its parts.
std::string ResultantOf(const checks::DesignRow* row) {
    if (row == nullptr) return "";
    const double mx = row->My * 1e6, my = row->Mz * 1e6;
    return "M = √(Mx² + My²) = √(" + Rounded(mx, 0) + "² + " + Rounded(my, 0) + "²) = " +
           Rounded(std::hypot(mx, my), 0) + " Н·мм";
}
template <int kKind>
std::optional<std::string> RoundTubeResultants(const ReportSnapshot& s) {
    if (s.record.sections[0].section_type != checks::kTypeRoundTube) return std::string(" ");
    // A strength check not made took no moment (a bending section whose rows
    // keep only their deflection makes no check of a moment at all).
    const bool strengthMade = s.utilisation.factor[kKind][0] >= 0;
    if (!strengthMade && kKind == checks::kBending) return std::string(" ");
    // The stability of a compressed-bent round tube puts the resultant
    // wholly in each plane with its own effective length (the plane of the
    // resultant lies between them), (121) and (120) in the plane of the
    // larger factor; the strength and the other kinds in the plane of the
    // larger moment.
    std::string text =
        kKind == checks::kCompressedBent
            ? "Круглая труба изгибается равнодействующим моментом M = √(Mx² + My²) (любая ось ее сечения "
              "главная): в проверке прочности он принят в плоскости большего из моментов, момент другой "
              "плоскости — равным 0; в проверках устойчивости он принят целиком в каждой из плоскостей XZ и XY "
              "со своей расчетной длиной (п. 9.2.2), в ф. (121) и (120) — в той из них, где коэффициент "
              "использования больше (Mx и My проверок — такие моменты); по нему же φe и α табл. 32 обеих "
              "плоскостей"
            : "Круглая труба: в проверках прочности и устойчивости моменты обеих плоскостей заменены "
              "равнодействующим моментом в плоскости большего из них, момент другой плоскости принят равным 0 "
              "(Mx и My проверок — такие моменты)";
    const checks::DesignRow* strength = strengthMade ? RowOfKindCheck(s, kKind, 0) : nullptr;
    if (strength) text += "; прочность: " + ResultantOf(strength);
    if (kKind == checks::kCompressedBent) {
        if (const checks::DesignRow* r = RowOfKindCheck(s, kKind, 6)) text += "; ф. (121): " + ResultantOf(r);
        if (const checks::DesignRow* r = RowOfKindCheck(s, kKind, 7)) text += "; ф. (120): " + ResultantOf(r);
    }
    return text + ".";
}

// The coefficients of the compressed-bent checks, φe of п. 9.2.2 and φey,
// φexy of п. 9.2.9, belong to that kind alone: another kind's table, or a
// check not made, prints "-" (a bent beam's φe from N = 0 is no value).
template <int kSlot>
std::optional<std::string> CompressedBentCoefficient(const ReportSnapshot& s) {
    const double v = At(s, kSlot);
    if (s.utilisation.max_kind != checks::kCompressedBent || !(v > 0)) return "-";
    return FormatNumber(v, Fix(2));
}
// A slenderness the kind of the table does not compute (a bending pass of
// tension-bent rows checks their lateral-torsional stability alone) prints
// "-", not 0.
template <int kSlot>
std::optional<std::string> SlotOrDash(const ReportSnapshot& s) {
    const double v = At(s, kSlot);
    return v > 0 ? FormatNumber(v, Fix(2)) : "-";
}
// A limit that the kind of the table does not compute prints "-", not 0.
template <double (*kRead)(const ReportSnapshot&)>
std::optional<std::string> LimitOrDash(const ReportSnapshot& s) {
    const double v = kRead(s);
    return v > 0 ? FormatNumber(v, Fix(2)) : "-";
}
// λ̄w,lim of п. 8.5.9 above which the web needs transverse stiffeners; where
// the run did not determine it, its name rather than a limit of 0.
std::optional<std::string> StiffenerLimitText(const ReportSnapshot& s) {
    const double v = At(s, rs::kStiffenerLimit);
    return v > 0 ? FormatNumber(v, Round(2)) : "λ̄w,lim (не определялась)";
}
double FlangeLimitOfTable(const ReportSnapshot& s) {
    return At(s, rs::kLambdaUf);
}
double PlasticRatioR(const ReportSnapshot& s) {
    return At(s, rs::kRatioR);
}
double PlasticAlpha(const ReportSnapshot& s) {
    return At(s, rs::kAlphaPlastic);
}
// αf = Af/Aw of flange 1 and the web where the kind left none (the
// centrally tensioned one): the section's own ratio, never 0.
double FlangeToWebArea(const ReportSnapshot& s) {
    if (const double kept = At(s, rs::kFlangeToWebArea); kept > 0 || IsTube(s)) return kept;
    const sectiondata::SectionRecord sec = G(s).Section();
    const double aw = TableWebHeight(s) * sec.tw;
    return aw > 0 ? sec.b1 * sec.t1 / aw : 0.0;
}

// A_d of п. 7.3.6 is the area of the stability checks of compressed
// members; the table of a kind without them (bent, tensioned) prints "-" (a
// beam's executor leaves an A_d from the web limit of eccentric compression
// with N = 0 that no check of it uses).
std::optional<std::string> StabilityAreaOfTable(const ReportSnapshot& s) {
    const int kind = s.utilisation.max_kind;
    if (kind == checks::kBending || kind == checks::kTensionBent || kind == checks::kCentrallyTensioned)
        return "-";
    return FormatNumber(At(s, rs::kElementArea) * kCm2, FixSignificant(1));
}

constexpr ReportValue kSectionParameters[] = {
    {"%NUM_SECT", kNoValue, 1, kGen, SectionName},
    {"%HW_", Read(TableWebHeight), 1, Fix(0)},
    {"%HEF_", Slot(rs::kEffectiveWebHeight), 1, Fix(0)},
    {"%BEF", Read(TableOverhang), 1, Fix(0)},
    {"%T_EF%", Read(TableOverhangThickness), 1, kGen},
    {"%STEEL", kNoValue, 1, kGen, SteelOfCase},
    {"%NUMEL", Read(NumberOfLargestFactorElement), 1, kWholeNumber},
    {"%HSECT", Read(TableHeight), 1, kGen},
    {"%WP_", Read(PlateWidth), 1, kGen},
    {"%TP_", Read(PlateThickness), 1, kGen},
    {"%BSECT", Slot(rs::kWidth), 1, kGen},
    {"%TW", Slot(rs::kSectionTw), 1, kGen},
    {"%TB", Slot(rs::kSectionT1), 1, kGen},
    {"%LEN_XZ", Read(LengthXz), 1, Fix(0)},
    {"%LEN_YZ", Read(LengthXy), 1, Fix(0)},
    {"%THICK%", kNoValue, 1, kGen, ThicknessRange},
    {"%RYN%", Slot(rs::kRyn), 1, Fix(0), TableRyn},
    {"%RY%", Slot(rs::kRy), 1, Fix(0)},
    {"%RS%", kNoValue, 1, Fix(0), TableShearStrength},
    // The plate of a composed beam: its steel at its own thickness.
    {"%PLATE_STEEL%", kNoValue, 1, kGen, PlateSteelName},
    {"%PLATE_THICK%", kNoValue, 1, kGen, PlateRange},
    {"%PLATE_RYN%", kNoValue, 1, kGen, PlateRyn},
    {"%PLATE_RY%", kNoValue, 1, kGen, PlateRy},
    {"%NELEM", Read(NumberOfGoverningElement), 1, kWholeNumber},
    {"%AN_", Read(GrossArea), kCm2, FixSignificant(1)},
    {"%I4Y", Read(GrossIy), kCm4, FixSignificant(0)},
    {"%I4X", Read(GrossIx), kCm4, FixSignificant(0)},
    {"%AD_", Slot(rs::kElementArea), kCm2, FixSignificant(1), StabilityAreaOfTable},
    {"%IT", Read(GrossIt), kCm4, FixSignificant(0)},
    {"%AF_", Read(FlangeToWebArea), 1, Fix(2)},
    {"%AlFA_F", Read(FlangeToWebArea), 1, Fix(2)},
    {"%R_STAB", Slot(rs::kRatioR), 1, Fix(2), LimitOrDash<PlasticRatioR>},
    {"%AlFA_STAB", Slot(rs::kAlphaPlastic), 1, Fix(2), LimitOrDash<PlasticAlpha>},
    {"%LAMB_UW", Read(TableWebLimit), 1, Fix(2), LimitOrDash<TableWebLimit>},
    {"%LAMB_W", Slot(rs::kLambdaW), 1, Fix(2)},
    {"%LAMB_UF", Slot(rs::kLambdaUf), 1, Fix(2), LimitOrDash<FlangeLimitOfTable>},
    {"%LAMB_F1", Slot(rs::kLambdaF1), 1, Fix(2), SlotOrDash<rs::kLambdaF1>},
    {"%LAMB_F2", Slot(rs::kLambdaF2), 1, Fix(2), SlotOrDash<rs::kLambdaF2>},
    {"%LAMB_F", Slot(rs::kLambdaF), 1, Fix(2), SlotOrDash<rs::kLambdaF>},
    {"%LAMBX", Read(TableLambda<0>), 1, Fix(2)},
    {"%LAMB_X", Read(TableLambdaBar<0>), 1, Fix(2)},
    {"%LAMBY", Read(TableLambda<1>), 1, Fix(2)},
    {"%LAMB_Y", Read(TableLambdaBar<1>), 1, Fix(2)},
    {"%_FI_X", Read(TablePhi<0>), 1, Fix(2)},
    {"%_FI_Y", Read(TablePhi<1>), 1, Fix(2)},
    {"%_FI_E%", Slot(rs::kPhiE), 1, Fix(2), CompressedBentCoefficient<rs::kPhiE>},
    {"%_FI_EY", Slot(rs::kPhiEy), 1, Fix(2), CompressedBentCoefficient<rs::kPhiEy>},
    {"%_FI_EXY", Slot(rs::kPhiExy), 1, Fix(2), CompressedBentCoefficient<rs::kPhiExy>},
    // Tubes: φe of formulas (120) and (121) (п. 9.2.10).
    {"%TUBE_T%", Read(TubeWall), 1, kGen},
    {"%TUBE_FE120%", Slot(rs::kTubePhiE120), 1, Round(2), CompressedBentCoefficient<rs::kTubePhiE120>},
    {"%TUBE_FE121%", Slot(rs::kTubePhiE121), 1, Round(2), CompressedBentCoefficient<rs::kTubePhiE121>},
};

constexpr ReportValue kCentrTension[] = {
    {"%AXIAL_R%", Read(AxialStrengthR), 1, Round(2)},
    {"%AXIAL_N%", Read(AxialRowN<kCt, 0, rs::kTensionRow>), kN, Round(0)},
    {"%NT%", Slot(rs::kTensionRow + rs::kRowN), kN, Round(0)},
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%GAMMA_C", Read(GammaC), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%K%", Slot(rs::kSlendernessK), 1, Round(2)},
    {"%LAMBDAX", Slot(rs::kLambdaX), 1, Round(2)},
    {"%LAMBDAUX", Slot(rs::kLambdaUx), 1, Round(2)},
    {"%LAMBDAY", Slot(rs::kLambdaY), 1, Round(2)},
    {"%LAMBDAUY", Slot(rs::kLambdaUy), 1, Round(2)},
    // Tubes: N of the row of the strength check.
};

constexpr ReportValue kCentrCompress[] = {
    {"%AXIAL_R%", Read(AxialStrengthR), 1, Round(2)},
    {"%N%", Slot(rs::kCompressionRow + rs::kRowN), kN, Round(0)},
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
    // N of the strength check's row (I-sections and tubes), of the two
    // stability checks of tubes (positions 1 XZ, 2 YZ of their list).
    {"%AXIAL_N%", Read(AxialRowN<kCc, 0, rs::kCompressionRow>), kN, Round(0)},
    {"%TUBE_N01%", Read(AxialRowN<kCc, 1, rs::kCompressionRow>), kN, Round(0)},
    {"%TUBE_N02%", Read(AxialRowN<kCc, 2, rs::kCompressionRow>), kN, Round(0)},
    // Tubes: the areas of the two stability checks.
    {"%TUBE_A_XZ%", Slot(ValueSource::kNoSlot, rs::kTubeStabilityAreaXz), 1, Round(0)},
    {"%TUBE_A_YZ%", Slot(ValueSource::kNoSlot, rs::kTubeStabilityAreaXy), 1, Round(0)},
    {"%FC_YZ%", Read(AxialValue<&checks::AxialCompressionValues::stability_phi, 0>), 1, Round(2)},
    {"%FC_XZ%", Read(AxialValue<&checks::AxialCompressionValues::stability_phi, 1>), 1, Round(2)},
    {"%AR_YZ%", Read(AxialValue<&checks::AxialCompressionValues::stability_area, 0>), 1, Round(0)},
    {"%AR_XZ%", Read(AxialValue<&checks::AxialCompressionValues::stability_area, 1>), 1, Round(0)},
    {"%FL1_F%", Read(AxialValue<&checks::AxialCompressionValues::flange_lambda, 0>), 1, Round(2)},
    {"%FL2_F%", Read(AxialValue<&checks::AxialCompressionValues::flange_lambda, 1>), 1, Round(2)},
    {"%FL1_UF%", Read(AxialValue<&checks::AxialCompressionValues::flange_limit, 0>), 1, Round(2)},
    {"%FL2_UF%", Read(AxialValue<&checks::AxialCompressionValues::flange_limit, 1>), 1, Round(2)},
    {"%FL1_K%", Read(AxialValue<&checks::AxialCompressionValues::flange_k, 0>), 1, Round(2)},
    {"%FL2_K%", Read(AxialValue<&checks::AxialCompressionValues::flange_k, 1>), 1, Round(2)},
    {"%NC_YZ%", Read(AxialRowN<kCc, 1, rs::kCompressionRow>), kN, Round(0)},
    {"%NC_XZ%", Read(AxialRowN<kCc, 2, rs::kCompressionRow>), kN, Round(0)},
    {"%FROM_TUBE_UW_C%", kNoValue, 1, kGen, TubeCentralWallLimit},
};

// The values of the compressed-bent sections, in their order. The static
// moments: Sx of the half section; compressed-bent tubes keep Sx and Sy
// apart.
constexpr auto kCompressedBentValues = std::to_array<ReportValue>({
    {"%N_XZ%", Read(CheckRowN<kCb, 5>), kN, Round(0)},
    {"%N_YZ%", Read(CheckRowN<kCb, 6>), kN, Round(0)},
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
    {"%TAU0_T%", Slot(rs::kTubeShearAtAxis), 1, kAbs},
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
    {"%FI_B", Slot(rs::kPhiB), 1, Round(3)},
    {"%FI_Y", Read(CheckPhiY), 1, Round(2)},
    {"%FI_EY", Slot(rs::kPhiEy), 1, Round(3)},
    {"%FI_EXY", Slot(rs::kPhiExy), 1, Round(3)},
    {"%C%", Slot(rs::kOutOfPlaneC), 1, Round(3)},
    {"%CFI_Y", Read(CheckCPhiY), 1, Round(2)},
    {"%AR_111%", Read(OutOfPlaneArea), 1, Round(0)},
    {"%ASTEP", Slot(rs::kStiffenerStep), 1, Round(0)},
    {"%HEF", Slot(rs::kEffectiveWebHeight), 1, Round(0)},
    {"%K%", Slot(rs::kSlendernessK), 1, Round(2)},
    {"%KX%", Slot(rs::kWebLimitK), 1, Round(2)},
    {"%KY%", Slot(rs::kFlangeLimitK), 1, Round(2)},
    {"%LAMBDA_UW_M", Slot(rs::kWebLimitOf94), 1, Round(2)},
    {"%LAMBDA_UW%", Slot(rs::kLambdaUw), 1, Round(2)},
    {"%LAMBDA_UF%", Slot(rs::kLambdaUf), 1, Round(3)},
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
    {"%FI_1", Slot(rs::kPhi1), 1, Round(3)},
    {"%PSI", Slot(rs::kPsi), 1, Round(2)},
    {"%H%", Slot(rs::kPhiBHeight), 1, Round(1)},
    {"%LEF", Slot(rs::kPhiBLength), 1, Round(0)},
    {"%E%", Slot(rs::kModulusE), 1, Round(0)},
    {"%LAMBDAX", Read(CheckLambdaX), 1, Round(2)},
    {"%LAMBDAY", Read(CheckLambdaY), 1, Round(2)},
    {"%LAMBDAUX", Slot(rs::kLambdaUx), 1, Round(2)},
    {"%LAMBDAUY", Slot(rs::kLambdaUy), 1, Round(2)},
    {"%FI_RECT_EZ%", Slot(rs::kTubePhiE120), 1, Round(3)},
    {"%FI_RECT_EY%", Slot(rs::kTubePhiE121), 1, Round(3)},
    {"%W_ZMIN", Slot(rs::kTubeW120), 1, Round(2)},
    {"%W_YMIN", Slot(rs::kTubeW121), 1, Round(2)},
    {"%C_Y%", Slot(rs::kTubeC120), 1, Round(2)},
    {"%C_Z%", Slot(rs::kTubeC121), 1, Round(2)},
    {"%DEL_Y", Slot(rs::kTubeDelta120), 1, Round(3)},
    {"%DEL_Z", Slot(rs::kTubeDelta121), 1, Round(3)},
    // Tubes: the forces of the row that gave each check its factor (the
    // positions of the tube lists: 1 the shear, 5 the tensioned fibre (107),
    // 6 and 7 the stability (120) and (121)).
    {"%TUBE_Q01%", Read(CheckRowQy<kCb, 1>), kN, Round(0)},
    {"%TUBE_QR01%", Read(CheckRowResultantQ<kCb, 1>), kN, Round(0)},
    {"%TUBE_A01%", Slot(rs::kRoundTubeShearArea), 1, Round(0)},
    {"%TUBE_Q02%", Read(CheckRowQx<kCb, 2>), kN, Round(0)},
    {"%TUBE_SY02%", Slot(rs::kTubeShearXySy), 1, Round(0)},
    {"%TUBE_IY02%", Slot(rs::kTubeShearXyIy), 1, Round(0)},
    {"%TUBE_T02%", Slot(rs::kTubeShearXyT), 1, kGen},
    {"%TUBE_N05%", Read(CheckRowN<kCb, 5>), kN, Round(0)},
    {"%TUBE_MX05%", Read(CheckRowMx<kCb, 5>), kNmm, Round(0)},
    {"%TUBE_N06%", Read(CheckRowN<kCb, 6>), kN, Round(0)},
    {"%TUBE_MX06%", Read(CheckRowMx<kCb, 6>), kNmm, Round(0)},
    {"%TUBE_N07%", Read(CheckRowN<kCb, 7>), kN, Round(0)},
    {"%TUBE_MY07%", Read(CheckRowMy<kCb, 7>), kNmm, Round(0)},
    // The moment whose plane sets φe of the row: My (plane XY) of (121),
    // Mx (plane XZ) of (120).
    {"%TUBE_MY06%", Read(CheckRowMy<kCb, 6>), kNmm, Round(0)},
    {"%TUBE_MX07%", Read(CheckRowMx<kCb, 7>), kNmm, Round(0)},
    // Tubes: the areas of the stability checks (120) and (121).
    {"%TUBE_A_XZ%", Slot(ValueSource::kNoSlot, rs::kTubeStabilityAreaXz), 1, Round(0)},
    {"%TUBE_A_YZ%", Slot(ValueSource::kNoSlot, rs::kTubeStabilityAreaXy), 1, Round(0)},
    {"%NET_IX%", Read(NetIx), 1, Round(0)},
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
    {"%WEB_A_LAMBDA_UW%", Read(WebLimit<0>), 1, Round(3)},
    {"%WEB_A_K%", Read(WebMu<0>), 1, Round(2)},
    {"%WEB_B_CFI_Y%", Read(WebCPhiY<1>), 1, Round(2)},
    {"%WEB_B_FI_E%", Read(WebPhiE<1>), 1, Round(3)},
    {"%WEB_B_LAMBDA_UW%", Read(WebLimit<1>), 1, Round(3)},
    {"%WEB_B_K%", Read(WebMu<1>), 1, Round(2)},
    // The camber subtracted in the deflection line.
    {"%CAMBER_NOTE%", kNoValue, 1, kGen, CamberNote},
    // What the stability coefficients come from.
    {"%FROM_FI_E%", kNoValue, 1, kGen, PhiEOfInPlaneCheck},
    {"%FROM_C%", kNoValue, 1, kGen, COfOutOfPlaneCheck},
    {"%FROM_FI_EY%", kNoValue, 1, kGen, PhiEyOfBiaxialCheck},
    {"%FROM_FI_EXY%", kNoValue, 1, kGen, PhiExyOfBiaxialCheck},
    {"%FROM_LAMBDA_UF%", kNoValue, 1, kGen, FlangeLimitInputs},
    {"%FROM_WEB_A_UW%", kNoValue, 1, kGen, WebLimitInputs<0>},
    {"%FROM_WEB_B_UW%", kNoValue, 1, kGen, WebLimitInputs<1>},
    {"%FROM_TUBE_FE06%", kNoValue, 1, kGen, TubePhiInputs<0>},
    {"%FROM_TUBE_FE07%", kNoValue, 1, kGen, TubePhiInputs<1>},
    {"%FROM_TUBE_DEL06%", kNoValue, 1, kGen, TubeDeltaInputs<0>},
    {"%FROM_TUBE_DEL07%", kNoValue, 1, kGen, TubeDeltaInputs<1>},
    {"%FROM_TUBE_C06%", kNoValue, 1, kGen, TubeCInputs<0>},
    {"%FROM_TUBE_C07%", kNoValue, 1, kGen, TubeCInputs<1>},
    {"%FROM_TUBE_UW%", kNoValue, 1, kGen, TubeWallLimitInputs<0>},
    {"%FROM_TUBE_UF%", kNoValue, 1, kGen, TubeWallLimitInputs<1>},
    {"%TUBE_EQ_POINT%", kNoValue, 1, kGen, TubeEquivalentPoint},
    {"%TUBE_EQ_TAU0%", kNoValue, 1, kGen, TubeEquivalentTau0},
    {"%ROUND_RESULTANT%", kNoValue, 1, kGen, RoundTubeResultants<checks::kCompressedBent>},
});

// The same values of the tension-bent sections: tubes keep Sx where
// I-sections do, and neither has Sy.
constexpr auto kTensionBentValues = [] {
    auto values = kCompressedBentValues;
    for (ReportValue& v : values) {
        if (v.name == "%SY%") v.source = kNoValue;
        if (v.name == "%SX%") v.source = Slot(rs::kStaticMoment);
        // The rows of the checks of the tension-bent list (its shear at
        // position 1; the other positions print no forces of their own).
        if (v.name == "%TUBE_Q01%") v.source = Read(CheckRowQy<kTb, 1>);
        if (v.name == "%TUBE_QR01%") v.source = Read(CheckRowResultantQ<kTb, 1>);
        if (v.name == "%TUBE_Q02%") v.source = Read(CheckRowQx<kTb, 2>);
        if (v.name == "%TUBE_N05%") v.source = Read(CheckRowN<kTb, 5>);
        if (v.name == "%TUBE_MX05%") v.source = Read(CheckRowMx<kTb, 5>);
        if (v.name == "%TUBE_N06%") v.source = Read(CheckRowN<kTb, 6>);
        if (v.name == "%TUBE_MX06%") v.source = Read(CheckRowMx<kTb, 6>);
        if (v.name == "%TUBE_N07%") v.source = Read(CheckRowN<kTb, 7>);
        if (v.name == "%TUBE_MY07%") v.source = Read(CheckRowMy<kTb, 7>);
        if (v.name == "%TUBE_MY06%") v.source = Read(CheckRowMy<kTb, 6>);
        if (v.name == "%TUBE_MX07%") v.source = Read(CheckRowMx<kTb, 7>);
        if (v.name == "%FIBRE_N%") v.source = Read(TensionFibreN);
        if (v.name == "%FIBRE_MX%") v.source = Read(TensionFibreMx);
        if (v.name == "%EQV_Q%") v.source = Read(TensionEquivalentQ);
        if (v.name == "%BENT_SHEAR_Q%") v.source = Read(TensionShearQ);
        if (v.name == "%ROUND_RESULTANT%") v.text = RoundTubeResultants<checks::kTensionBent>;
        // δ and Wxn,t of (107), unrounded in this kind, to the digits the
        // compressed-bent kind computes with.
        if (v.name == "%DELTA4") v.format = Round(3);
        if (v.name == "%WTN") v.format = Round(0);
        // The element values of the compressed-bent checks are not the
        // tension-bent pass's: its own slots.
        if (v.name == "%FI_Y") v.source = Slot(rs::kPhiY);
        if (v.name == "%CFI_Y") v.source = Read(CPhiY);
        if (v.name == "%LAMBDAX") v.source = Slot(rs::kLambdaX);
        if (v.name == "%LAMBDAY") v.source = Slot(rs::kLambdaY);
    }
    return values;
}();

constexpr ReportValue kBending[] = {
    {"%ANET", Slot(rs::kNetArea), 1, Round(0)},
    {"%QY", Slot(kRow + rs::kRowQz), kN, Round(0)},
    {"%SHEAR_QY%", Read(CheckRowQy<kB, 1>), kN, Round(0)},
    {"%SUPPORT_QY%", Read(CheckRowQy<kB, 3>), kN, Round(0)},
    {"%SUPPORT_QX%", Read(CheckRowQx<kB, 4>), kN, Round(0)},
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
    {"%TAU0_T%", Slot(rs::kTubeShearAtAxis), 1, kAbs},
    {"%TUBE_EQ_POINT%", kNoValue, 1, kGen, TubeEquivalentPoint},
    {"%TUBE_EQ_TAU0%", kNoValue, 1, kGen, TubeEquivalentTau0},
    {"%ROUND_RESULTANT%", kNoValue, 1, kGen, RoundTubeResultants<checks::kBending>},
    {"%SIGXF", Slot(rs::kFlangeSigmaX), 1, kAbs},
    {"%SIGYF", Slot(rs::kFlangeSigmaY), 1, kAbs},
    {"%TAUF", Slot(rs::kFlangeTau), 1, kAbs},
    {"%RS", Slot(rs::kRs), 1, kGen},
    {"%RY%", Slot(rs::kRy), 1, kGen},
    {"%RYW", Slot(rs::kRyWeb), 1, kGen},
    {"%N%", Slot(kRow + rs::kRowN), kN, Round(0)},
    {"%MX", Slot(kRow + rs::kRowMy), kNmm, Round(0)},
    {"%MY", Slot(kRow + rs::kRowMz), kNmm, Round(0)},
    {"%FI_B", Slot(rs::kPhiB), 1, Round(3)},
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
    {"%FI_1", Slot(rs::kPhi1), 1, Round(3)},
    {"%PSI", Slot(rs::kPsi), 1, Round(2)},
    {"%H%", Slot(rs::kPhiBHeight), 1, Round(1)},
    {"%LEF", Slot(rs::kPhiBLength), 1, Round(0)},
    {"%E%", Slot(rs::kModulusE), 1, Round(0)},
    {"%ALPHA_B%", Read(PhiBAlpha), 1, Round(2)},
    {"%FI_2%", Read(PhiBPhi2), 1, Round(3)},
    {"%MONO_PSI%", Read(PhiBPsiMono), 1, Round(3)},
    {"%PHB_PSI_TERMS%", kNoValue, 1, kGen, PhiBPsiTerms},
    {"%PHB_TABLE%", kNoValue, 1, kGen, PhiBTable},
    {"%PHB_PSI_RULE%", kNoValue, 1, kGen, PhiBPsiRule},
    {"%MONO_N%", Read(PhiBNRatio), 1, Round(3)},
    {"%MONO_H1%", Read(PhiBH1), 1, Round(1)},
    {"%MONO_H2%", Read(PhiBH2), 1, Round(1)},
    {"%PHB_COMPRESSED%", kNoValue, 1, kGen, PhiBCompressed},
    {"%PHB_I1%", Read(PhiBField<&checks::PhiBResult::I1>), 1, Round(0)},
    {"%PHB_I2%", Read(PhiBField<&checks::PhiBResult::I2>), 1, Round(0)},
    {"%PHB_PHI2F%", Read(PhiBField<&checks::PhiBResult::Phi2Formula>), 1, Round(3)},
    {"%PHB_LB%", Read(PhiBField<&checks::PhiBResult::LengthToWidth>), 1, Round(2)},
    {"%PHB_NOTE%", kNoValue, 1, kGen, PhiBNote},
    {"%PHB_EQB%", Read(PhiBField<&checks::PhiBResult::EqB>), 1, Round(2)},
    {"%PHB_EQT%", Read(PhiBField<&checks::PhiBResult::EqT>), 1, Round(2)},
    {"%PHB_TW%", Read(PhiBField<&checks::PhiBResult::Tw>), 1, Round(2)},
    {"%PHB_EQIY%", Read(PhiBField<&checks::PhiBResult::EqIy>), 1, Round(0)},
    {"%PHB_IY_NOTE%", kNoValue, 1, kGen, PhiBIyNote},
    {"%PHB_EQIX%", Read(PhiBField<&checks::PhiBResult::EqIx>), 1, Round(0)},
    {"%PHB_EQW%", Read(PhiBField<&checks::PhiBResult::EqW>), 1, Round(0)},
    {"%PHB_HC%", Read(PhiBField<&checks::PhiBResult::Hc>), 1, Round(1)},
    {"%PHB_EQPHI1%", Read(PhiBField<&checks::PhiBResult::EqPhi1>), 1, Round(3)},
    {"%PHB_MCR%", Read(PhiBField<&checks::PhiBResult::Mcr>), 1, Round(0)},
    {"%PHB_C1%", Read(PhiBField<&checks::PhiBResult::C1>), 1, Round(2)},
    {"%PHB_PSI_LINE%", kNoValue, 1, kGen, PhiBPsiLine},
    {"%PHB_WR_NOTE%", kNoValue, 1, kGen, PhiBRestraintNote},
    {"%PHB_ROW_M%", Read(PhiBField<&checks::PhiBResult::RowMoment>), 1, Round(0)},
    {"%PHB_QL%", Read(PhiBField<&checks::PhiBResult::ShearTimesLength>), 1, Round(0)},
    {"%PHB_LEF2%", Read(PhiBField<&checks::PhiBResult::Lef>), 1, Round(0)},
    {"%PHB_G%", Read(PhiBField<&checks::PhiBResult::G>), 1, Round(0)},
    {"%PHB_IT%", Read(PhiBField<&checks::PhiBResult::It>), 1, Round(0)},
    {"%PHB_IW%", Read(PhiBField<&checks::PhiBResult::Iw>), 1, Round(0)},
    {"%PHB_ZJ%", Read(PhiBField<&checks::PhiBResult::Zj>), 1, Round(2)},
    {"%PHB_ZS%", Read(PhiBField<&checks::PhiBResult::Zs>), 1, Round(2)},
    {"%PHB_WAGNER%", Read(PhiBField<&checks::PhiBResult::Wagner>), 1, Round(0)},
    {"%PHB_WC%", Read(PhiBField<&checks::PhiBResult::Wc>), 1, Round(0)},
    {"%PHB_PHI1M%", Read(PhiBField<&checks::PhiBResult::MomentPhi1>), 1, Round(3)},
    {"%PHB_SHARE%", kNoValue, 1, kGen, PhiBMomentShare},
    {"%PHB_BLEND%", kNoValue, 1, kGen, PhiBMomentBlend},
    {"%PHB_ELASTIC%", kNoValue, 1, kGen, PhiBElastic},
    {"%PHB_RULE%", Read(PhiBOfTheRule), 1, Round(3)},
    {"%AlFA_F", Slot(rs::kFlangeToWebArea), 1, Fix(2)},
    {"%R_STAB", Slot(rs::kRatioR), 1, Fix(2)},
    {"%AlFA_STAB", Slot(rs::kAlphaPlastic), 1, Fix(2)},
    {"%VALUE_N", kNoValue, 1, kGen, SignOfN},
    {"%IND_PLAST", kNoValue, 1, kGen, Plasticity},
    {"%LAMBDA_W", Slot(rs::kLambdaW), 1, Round(2)},
    {"%DEL_LAMB", Slot(rs::kStiffenerLimit), 1, Round(2), StiffenerLimitText},
    {"%SCHEMA_CONSTR", kNoValue, 1, kGen, SupportScheme},
    {"%M13", Slot(rs::kPerforM13), 1, Round(0)},
    {"%M24", Slot(rs::kPerforM24), 1, Round(0)},
    {"%Q13", Slot(rs::kPerforQ13), 1, kFixed0Of9},
    {"%Q24", Slot(rs::kPerforQ24), 1, kFixed0Of9},
    {"%QPERF", Slot(rs::kPerforQ), 1, kFixed0Of9},
    {"%WX%", Slot(rs::kPerforW), 1, kFixed0Of9},
    {"%WXC%", Read(PerforationCutEdgeW), 1, kFixed0Of9},
    {"%C_PERF%", Read(PerforationC), 1, kGen},
    {"%WMAX", Slot(rs::kPerforWmax), 1, kFixed0Of9},
    {"%WMIN", Slot(rs::kPerforWmin), 1, kFixed0Of9},
    {"%HEF", Slot(rs::kEffectiveWebHeight), 1, kGen},
    {"%A_PERF", Read(PerforationA), 1, kGen},
    {"%S_PERF", Read(PerforationS), 1, kGen},
    {"%RU", Slot(rs::kRu), 1, kGen},
    {"%GAMMA_U", kNoValue, 1, kGen, GammaUOfBending},
    // Each check with its own row and values: the middle of the web's
    // equivalent stresses, the lateral-torsional check, the flanges' shear
    // and equivalent stresses.
    {"%EQ_QY%", Read(WebEquivalentQz), kN, Round(0)},
    {"%LT_MX%", Read(LateralTorsionalMy), kNmm, Round(0)},
    {"%LT_FI_B%", Read(LateralTorsionalPhiB), 1, Round(3)},
    {"%LT_MY%", Read(LateralTorsionalMz), kNmm, Round(0)},
    {"%LT_RY%", kNoValue, 1, kGen, LateralTorsionalRy},
    {"%FLANGE_QX%", Read(FlangeShearQy), kN, Round(0)},
    {"%FLANGE_TAU%", Slot(rs::kFlangeShearStress), 1, Round(2)},
    {"%FLANGE_RY%", Slot(rs::kFlangeEquivalentRy), 1, kGen},
    // The plastic branches: the compressed flange by п. 8.4.6, the web by п. 8.5.8.
    {"%LT_LAMBDA_B%", Read(PlasticLambdaB), 1, Round(3)},
    {"%LT_LAMBDA_UB%", Read(PlasticLambdaUb), 1, Round(3)},
    {"%LT_C1X%", Read(PlasticC1x), 1, Round(3)},
    {"%LT_CX%", Read(PlasticCx), 1, Round(3)},
    {"%LT_DELTA%", Read(PlasticDelta), 1, Round(3)},
    {"%WEB_M%", Read(PlasticWebM), 1, Round(0)},
    {"%WEB_MPL%", Read(PlasticWebMpl), 1, Round(0)},
    // Tubes: the forces of the row that gave each check its factor (the
    // positions of the bending tube list: 1 the shear, 10 the walls of
    // height H).
    {"%TUBE_Q01%", Read(CheckRowQy<kB, 1>), kN, Round(0)},
    {"%TUBE_QR01%", Read(CheckRowResultantQ<kB, 1>), kN, Round(0)},
    {"%TUBE_A01%", Slot(rs::kRoundTubeShearArea), 1, Round(0)},
    {"%TUBE_Q02%", Read(CheckRowQx<kB, 2>), kN, Round(0)},
    {"%TUBE_SY02%", Slot(rs::kTubeShearXySy), 1, Round(0)},
    {"%TUBE_IY02%", Slot(rs::kTubeShearXyIy), 1, Round(0)},
    {"%TUBE_T02%", Slot(rs::kTubeShearXyT), 1, kGen},
    {"%TUBE_MX10%", Read(CheckRowMx<kB, 10>), kNmm, Round(0)},
    // The camber subtracted in the deflection line.
    {"%CAMBER_NOTE%", kNoValue, 1, kGen, CamberNote},
    {"%DEFLECTION%", kNoValue, 1, kGen, DeflectionLine},
};

constexpr ReportValue kFormula105[] = {
    {"%STR_N%", kNoValue, 1, kGen, BranchN},
    {"%STR_MX%", kNoValue, 1, kGen, BranchMxText},
    {"%STR_MY%", kNoValue, 1, kGen, BranchMyText},
    {"%BETA", Slot(rs::kBeta), 1, Round(2)},
    {"%N_POW", Slot(rs::kPlasticExponent), 1, kGen},
    {"%CX", Slot(rs::kCx), 1, Round(2)},
    {"%CY", Slot(rs::kCy), 1, Round(2)},
    {"%W_XN", Slot(rs::kWxMin), 1, Round(0)},
    {"%W_YN", Slot(rs::kWyMin), 1, Round(0)},
    {"%STR_RY%", Read(StrengthRy), 1, kGen},
    {"%STR_RY_NOTE%", kNoValue, 1, kGen, PlasticTermsRyNote},
};
constexpr ReportValue kFormula106[] = {
    {"%STR_N%", kNoValue, 1, kGen, BranchN},
    {"%STR_MX%", kNoValue, 1, kGen, BranchMxText},
    {"%STR_MY%", kNoValue, 1, kGen, BranchMyText},
    {"%Y%", Slot(rs::kFibreY), 1, Round(2)},
    {"%Y_MY%", kNoValue, 1, kGen, FibreWithoutMyNote},
    {"%X%", Slot(rs::kFibreX), 1, Round(2)},
    {"%NET_IX%", Read(NetIx), 1, Round(0)},
    {"%NET_IY%", Read(NetIy), 1, Round(0)},
    {"%W_FY%", Read(ModulusOfMy), 1, Round(0)},
    {"%STR_RY%", Read(StrengthRy), 1, kGen},
    {"%STR_RY_NOTE%", kNoValue, 1, kGen, FibreRyNote},
};

constexpr ReportValue kWebPanel[] = {
    {"%SIG_STAB", Slot(rs::kPanelSigma), 1, Round(1)},
    {"%SIG_CR", Slot(rs::kPanelSigmaCr), 1, Round(1)},
    {"%TAU_STAB", Slot(rs::kPanelTau), 1, Round(1)},
    {"%TAU_CR", Slot(rs::kPanelTauCr), 1, Round(1)},
    {"%SIG_LOC%", Slot(rs::kPanelSigmaLoc), 1, Round(1)},
    {"%SIG_LOC_CR", Slot(rs::kPanelSigmaLocCr), 1, Round(1)},
    {"%FROM_SIG_CR%", kNoValue, 1, kGen, SigmaCrInputs},
    {"%FROM_TAU_CR%", kNoValue, 1, kGen, TauCrInputs},
    {"%FROM_SIG_LOC_CR%", kNoValue, 1, kGen, SigmaLocCrInputs},
};

// The local stability of the webs and of the compressed walls or flanges
// (bent and tension-bent tubes, tension-bent I-sections), of the row of
// each factor.
using LocalValues = checks::ConditionRecord::LocalStabilityOfCheck;
const LocalValues& Local(const ReportSnapshot& s) {
    return s.record.local_stability;
}
template <double LocalValues::*field>
double LocalField(const ReportSnapshot& s) {
    return Local(s).*field;
}
// The panel between the given stiffeners of a tension-bent I-section.
template <double checks::WebPanelResult::*field>
double PanelField(const ReportSnapshot& s) {
    return s.record.web_panel.*field;
}
double LocalWallSigma(const ReportSnapshot& s) {
    return std::fabs(Local(s).wall_sigma);
}
// Which webs: those of a tube's plane with the moment that bends them (the
// report's Mx is the row's My), or the web of an I-section.
std::optional<std::string> LocalWebWhat(const ReportSnapshot& s) {
    if (!IsTube(s)) return std::string("стенки");
    const bool xy = Local(s).web_plane == 1;
    return std::string(xy ? "стенок шириной " : "стенок высотой ") + General(Local(s).web_size) +
           " мм, изгибаемых моментом " + (xy ? "My" : "Mx");
}
// The limit of a compressed wall or flange overhang and what it is made of.
std::optional<std::string> LocalWallRule(const ReportSnapshot& s) {
    const auto& l = Local(s);
    const std::string uw = ", λ̄uw,b = " + Rounded(l.wall_lambda_uw, 3) +
                           " — предельная гибкость стенки изгибаемого элемента (табл. 19)";
    if (!IsTube(s)) return l.wall_plastic ? "0,17 + 0,06·λ̄uw,b" + uw : std::string("0,5·√(Ry/σ1)");
    return l.wall_plastic ? "(0,675 + 0,15·λ̄uw,b)·√(kψ/4)" + uw : std::string("1,5·√(Ry/σ1)·√(kψ/4)");
}
constexpr ReportValue kLocalStability[] = {
    {"%LOC_WEB_WHAT%", kNoValue, 1, kGen, LocalWebWhat},
    {"%LOC_WEB_LU", Read(LocalField<&LocalValues::web_limit>), 1, Round(2)},
    {"%LOC_WEB_L", Read(LocalField<&LocalValues::web_lambda>), 1, Round(3)},
    {"%LOC_WEB_M", Read(LocalField<&LocalValues::web_moment>), 1, Round(0)},
    {"%LOC_WEB_AFAW", Read(LocalField<&LocalValues::web_flange_ratio>), 1, Round(3)},
    {"%LOC_WEB_ALPHA", Read(LocalField<&LocalValues::web_alpha>), 1, Round(3)},
    {"%LOC_WEB_HEF", Read(LocalField<&LocalValues::web_flat>), 1, kGen},
    {"%LOC_WEB_T", Read(LocalField<&LocalValues::web_thickness>), 1, kGen},
    {"%LOC_SIG_LOC_CR", Read(PanelField<&checks::WebPanelResult::SigmaLocCr>), 1, Round(1)},
    {"%LOC_SIG_CR", Read(PanelField<&checks::WebPanelResult::SigmaCr>), 1, Round(1)},
    {"%LOC_SIG", Read(PanelField<&checks::WebPanelResult::Sigma>), 1, Round(1)},
    {"%LOC_TAU_CR", Read(PanelField<&checks::WebPanelResult::TauCr>), 1, Round(1)},
    {"%LOC_TAU", Read(PanelField<&checks::WebPanelResult::Tau>), 1, Round(1)},
    {"%LOC_WALL_RULE%", kNoValue, 1, kGen, LocalWallRule},
    {"%LOC_WALL_LU", Read(LocalField<&LocalValues::wall_limit>), 1, Round(3)},
    {"%LOC_WALL_L", Read(LocalField<&LocalValues::wall_lambda>), 1, Round(3)},
    {"%LOC_WALL_B", Read(LocalField<&LocalValues::wall_width>), 1, kGen},
    {"%LOC_WALL_SIG", Read(LocalWallSigma), 1, Round(2)},
    {"%LOC_WALL_PSI", Read(LocalField<&LocalValues::wall_psi>), 1, Round(3)},
    {"%LOC_WALL_K", Read(LocalField<&LocalValues::wall_k>), 1, Round(3)},
    // The panel's critical stresses with their inputs, as the bending
    // section prints them.
    {"%FROM_SIG_CR%", kNoValue, 1, kGen, SigmaCrInputs},
    {"%FROM_TAU_CR%", kNoValue, 1, kGen, TauCrInputs},
    {"%FROM_SIG_LOC_CR%", kNoValue, 1, kGen, SigmaLocCrInputs},
};

constexpr ReportValue kSignOfN[] = {{"%VALUE_N", kNoValue, 1, kGen, SignOfN}};
constexpr ReportValue kPlasticity[] = {{"%IND_PLAST", kNoValue, 1, kGen, Plasticity}};
constexpr ReportValue kWebStiffener[] = {
    {"%LAMBDA_W", Slot(rs::kLambdaW), 1, Round(2)},
    {"%DEL_LAMB", Slot(rs::kStiffenerLimit), 1, Round(2), StiffenerLimitText},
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
    // Each strength check of the welds with the forces of its own row: Q,
    // T = Q·S/I and, at flange 2 or the plate, √(T² + V²), by position
    // (P1 = position 0); n of flange 1's joint and γc.
    {"%QW_P1%", Read(WeldQOf<0>), 1, Round(0)},
    {"%QW_P2%", Read(WeldQOf<1>), 1, Round(0)},
    {"%QW_P3%", Read(WeldQOf<2>), 1, Round(0)},
    {"%QW_P4%", Read(WeldQOf<3>), 1, Round(0)},
    {"%QW_P5%", Read(WeldQOf<4>), 1, Round(0)},
    {"%QW_P6%", Read(WeldQOf<5>), 1, Round(0)},
    {"%QW_P7%", Read(WeldQOf<6>), 1, Round(0)},
    {"%QW_P8%", Read(WeldQOf<7>), 1, Round(0)},
    {"%WT_P1%", Read(WeldTOf<0>), 1, Round(2)},
    {"%WT_P2%", Read(WeldTOf<1>), 1, Round(2)},
    {"%WT_P3%", Read(WeldTOf<2>), 1, Round(2)},
    {"%WT_P4%", Read(WeldTOf<3>), 1, Round(2)},
    {"%WT_P5%", Read(WeldTOf<4>), 1, Round(2)},
    {"%WT_P6%", Read(WeldTOf<5>), 1, Round(2)},
    {"%WT_P7%", Read(WeldTOf<6>), 1, Round(2)},
    {"%WT_P8%", Read(WeldTOf<7>), 1, Round(2)},
    {"%WR_P5%", Read(WeldResultantOf<4>), 1, Round(2)},
    {"%WR_P6%", Read(WeldResultantOf<5>), 1, Round(2)},
    {"%WR_P7%", Read(WeldResultantOf<6>), 1, Round(2)},
    {"%WR_P8%", Read(WeldResultantOf<7>), 1, Round(2)},
    {"%NW1%", Read(WeldsOfFlangeOne), 1, kGen},
    {"%WGC%", Read(GammaC), 1, kGen},
    // The lines of the weld section of the tension-bent pass, whose table
    // lines mean other checks for welded and composed sections.
    {"%WLINE_1%", kNoValue, 1, kGen, WeldLineOf<1>},
    {"%WLINE_2%", kNoValue, 1, kGen, WeldLineOf<2>},
    {"%WLINE_3%", kNoValue, 1, kGen, WeldLineOf<3>},
    {"%WLINE_4%", kNoValue, 1, kGen, WeldLineOf<4>},
    {"%WLINE_5%", kNoValue, 1, kGen, WeldLineOf<5>},
    {"%WLINE_6%", kNoValue, 1, kGen, WeldLineOf<6>},
    {"%WLINE_7%", kNoValue, 1, kGen, WeldLineOf<7>},
    {"%WLINE_8%", kNoValue, 1, kGen, WeldLineOf<8>},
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
        case NumberStyle::kFixedSignificant: {
            int d = f.digits;
            if (std::isfinite(x) && x != 0) {
                const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
                d = std::clamp(2 - magnitude, f.digits, std::max(f.digits, 4));
            }
            return Fixed(x, d);
        }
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

void RoundTubeMoments(const ReportSnapshot& s, double& mx, double& my) {
    if (s.record.sections[0].section_type != checks::kTypeRoundTube) return;
    const double m = std::hypot(mx, my);
    if (std::fabs(mx) >= std::fabs(my)) {
        mx = std::copysign(m, mx);
        my = 0;
    } else {
        my = std::copysign(m, my);
        mx = 0;
    }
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
        case ValueTable::kLocalStability:
            return kLocalStability;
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
double GoverningMx(const ReportSnapshot& s) {
    return At(s, rs::kGoverningRow + rs::kRowMy);
}
double GoverningMy(const ReportSnapshot& s) {
    return At(s, rs::kGoverningRow + rs::kRowMz);
}
double PlasticN(const ReportSnapshot& s) {
    return At(s, rs::kPlasticN);
}
double PhiB(const ReportSnapshot& s) {
    return At(s, rs::kPhiB);
}
bool LateralTorsionalMonosymmetric(const ReportSnapshot& s) {
    return s.record.lateral_torsional.RuleKind == checks::PhiBResult::kMonosymmetric;
}
const checks::PhiBResult& LateralTorsionalRecord(const ReportSnapshot& s) {
    return s.record.lateral_torsional;
}
bool OutOfPlanePhiBRecorded(const ReportSnapshot& s) {
    return !IsTube(s) && s.record.compressed_bent_of_check.phi_b.PhiB > 0;
}
ReportSnapshot WithOutOfPlanePhiB(const ReportSnapshot& s) {
    ReportSnapshot t = s;
    if (!OutOfPlanePhiBRecorded(s)) return t;
    checks::PhiBResult r = s.record.compressed_bent_of_check.phi_b;
    // Table Ж.1 of restraints dividing the span takes any load on any
    // flange: its line names no side of the load.
    if (r.RuleKind == checks::PhiBResult::kDoublySymmetric) r.Side = checks::PhiBResult::kLoadAtCentre;
    t.record.lateral_torsional = r;
    checks::GoverningCaseBlock& g = t.record.governing;
    g.Set(rs::kPhi1, r.Phi1);
    g.Set(rs::kPsi, r.Psi);
    g.Set(rs::kPhiBHeight, r.Height);
    g.Set(rs::kPhiBLength, r.Length);
    g.Set(rs::kWcx, common::RoundTo(r.Wc, 0));
    // Iy, Ix and E of φ1 as the rule took them: the gross section's (the
    // section's own slots hold them only where its shear check wrote them),
    // E of the steel.
    g.Set(rs::kIy, G(s).GrossProps().Iy);
    g.Set(rs::kIx, G(s).GrossProps().Ix);
    if (!(At(s, rs::kModulusE) > 0)) g.Set(rs::kModulusE, s.record.steel.E);
    // The scheme the rule reads: a beam whose compressed flange is
    // restrained at points dividing its span, any load.
    checks::CheckInput& in = t.record.input;
    in.support_scheme = checks::kSchemeBeam;
    in.restraints_in_span = checks::kRestraintsEqualParts;
    in.load_kind = 0;
    return t;
}
int WebCase(const ReportSnapshot& s) {
    return G(s).LowInt(rs::kWebCase);
}
bool WebEquivalentAtMiddle(const ReportSnapshot& s) {
    return G(s).HighInt(rs::kWebEquivalentMiddle) == 1;
}
bool LateralTorsionalPlastic(const ReportSnapshot& s) {
    return s.record.plastic_bending.lateral == 1;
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
            // Tubes keep the element of their governing row (the row of
            // the largest factor) with the governing case.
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

int WeldPositionOfLine(const ReportSnapshot& s, int line) {
    // The welded I-beam: checks 1-8 and 17-24; the composed beam: the welds
    // of the plate (5-8) and its legs (19, 20, 23, 24).
    static constexpr int kWelded[] = {1, 2, 3, 4, 5, 6, 7, 8, 17, 18, 19, 20, 21, 22, 23, 24};
    static constexpr int kComposed[] = {5, 6, 7, 8, 19, 20, 23, 24};
    std::span<const int> checks;
    if (s.Data().SectionKind == project::kSectionWeldedI)
        checks = kWelded;
    else if (s.Data().SectionKind == project::kSectionComposed)
        checks = kComposed;
    if (line < 1 || line > static_cast<int>(checks.size())) return -1;
    return checks[static_cast<std::size_t>(line - 1)] - 1;
}

bool WeldsComputed(const ReportSnapshot& s) {
    return s.record.welds.Get(ws::kIx) > 0;
}

double WeldFactor(const ReportSnapshot& s, int k) {
    if (k < 0 || ws::kFactors + k >= checks::WeldResultBlock::kSlots) return -1;
    return s.record.welds.Get(ws::kFactors + k);
}

}  // namespace report
