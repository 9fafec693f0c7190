// Every printed line of a report reproduces the factor beside it. Reports of
// check runs of the engine over every element kind and section family are
// read back as text; in each check section the numbers printed with a
// formula are parsed and the formula recomputed from them, with the
// rounding of every printed digit carried as an interval, against the
// factor of the section's check table. The factors themselves are the
// engine's: what is checked is that a reviewer who recomputes a line gets
// the factor the report states.
//
// The formulas recomputed (the marker that finds each in its check's text):
//   (106)  |N/An ± Mx·y/Ixn ± My/Wfy|/(Ry·γc)                 "Формула (106)"
//   (105)  (|N|/(An·Ry·γc))^n + |Mx|/(cx·β·Wxn,min·Ry·γc)
//          + |My|/(cy·Wyn,min·Ry·γc)                          "Формула (105)"
//   (42)   Q·S/(Ix·tw·Rs·γc)                                  "ф. (42)"
//   (44)   0,87·√(σx² ∓ σx·σy + σy² + 3·τxy²)/(Ry·γc)          "ф. (44):\n0,87"
//   (54)   Qy/(Aw·Rs·γc), (55) Qx/(Af·Rs·γc)                  "ф. (54)", "ф. (55)"
//   (69)   |Mx|/(φb·Wcx·Ry·γc) + |My|/(Wy·Ry·γc)              "ф. (69)"
//   (Ж.1)  φ1 = ψ·(Iy/Ix)·(h/lef)²·E/Ry and φb from φ1         "по ф. (Ж.1)"
//   (Ж.3)  φ1,2 = ψ·(Iy/Ix)·(2·h·h1,2/lef²)·E/Ry              "п. Ж.3"
//   (5)    N/(An·Ry·γc); (7) N/(φ·A·Ry·γc)                    centrally compressed lines
//   (109)  |N|/(φe·A·Ry·γc); (111) |N|/(c·φy·A·Ry·γc); (116) |N|/(φexy·A·Ry·γc)
//   slenderness λ/(k·λu); local stability λ̄/(k·λ̄u); deflection f/fu;
//   the need of stiffeners λ̄w/λ̄w,lim; the perforated web (М.20) to (М.22);
//   tube walls λ̄w/λ̄uw and formula (80) of a box "(β·Af/Aw + α)"; the
//   stability of tubes (120), (121) "ф. (120):\n(", "ф. (121):\n(" (the
//   formula in a paragraph of its own after the title, as every line whose
//   check may not be made).
//   (107)  |N/An + |Mx|/(δ·Wxn,t)|·γu/(Ru·γc)                 "ф. (107)"
//   the step of the stiffeners of a compressed-bent web a/(3·hef).
// Beside the formulas: no "%" name is left, no check section appears twice,
// A_d ≤ A, the limit of λ̄w printed is the one the check used, and the
// check number 10 fits its column.
// The tables of section 3 (the section, the steel, the slenderness) are
// recomputed from what they print (λ = lef/i, λ̄, λ̄w, λ̄f, Rs = 0,58·Ry, the
// thickness range) and print what the check lines of the kind they name
// print under the same names; the headings of the check sections print
// forces of a row of table 2 and their Rs of their Ry.
// GCC 12 takes the string concatenations of this file for overlapping
// copies once it inlines them (-Wrestrict, a false positive of its
// optimiser); set before the includes, whose code the warning points into.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "checks/check_records.h"
#include "platform/docx/package.h"
#include "report/out_report.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/report_support/report_test_util.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using Lines = std::vector<std::string>;

// A printed number as the interval of the values it may stand for.
struct Range {
    double lo = 0, hi = 0;
};
Range Corners(double a, double b, double c, double d) {
    return {std::min({a, b, c, d}), std::max({a, b, c, d})};
}
Range operator+(Range a, Range b) {
    return {a.lo + b.lo, a.hi + b.hi};
}
Range operator-(Range a, Range b) {
    return {a.lo - b.hi, a.hi - b.lo};
}
Range operator*(Range a, Range b) {
    return Corners(a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi);
}
Range operator/(Range a, Range b) {
    if (b.lo <= 0 && b.hi >= 0) return {-INFINITY, INFINITY};
    return Corners(a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi);
}
Range operator*(double k, Range a) {
    return Range{k, k} * a;
}
Range operator*(Range a, double k) {
    return Range{k, k} * a;
}
Range Abs(Range a) {
    if (a.lo >= 0) return a;
    if (a.hi <= 0) return {-a.hi, -a.lo};
    return {0, std::max(-a.lo, a.hi)};
}
Range Sqrt(Range a) {
    return {std::sqrt(std::max(a.lo, 0.0)), std::sqrt(std::max(a.hi, 0.0))};
}
Range Pow(Range a, Range n) {  // a ≥ 0
    a = Abs(a);
    return Corners(std::pow(a.lo, n.lo), std::pow(a.lo, n.hi), std::pow(a.hi, n.lo), std::pow(a.hi, n.hi));
}

// "12.345" stands for 12.345 ± 0.0005; a whole number for ± 0.5, a large
// one with trailing zeros (a force rounded to thousands) for up to ± 500; a
// whole number below 10 (a coefficient such as k = 1 or φb = 1, which the
// report rounds to two decimals) for ± 0.005.
Range Printed(const std::string& text) {
    const double v = std::stod(text);
    const std::size_t dot = text.find('.');
    double half = 0.5;
    if (dot != std::string::npos) {
        half = 0.5 * std::pow(10.0, -static_cast<double>(text.size() - dot - 1));
    } else if (std::fabs(v) < 10) {
        half = 0.005;
    } else if (std::fabs(v) >= 1e5) {
        int zeros = 0;
        for (std::size_t i = text.size(); i-- > 1 && text[i] == '0' && zeros < 3;) ++zeros;
        half = 0.5 * std::pow(10.0, zeros);
    }
    return {v - half, v + half};
}

// "name = number" pairs of a text, the name being what stands before " = ".
std::map<std::string, std::string> NamedNumbers(const std::string& text) {
    static const std::regex pair(R"((\S+) = (-?[0-9]+(?:\.[0-9]+)?)(?![0-9]|\.[0-9]|E))");
    std::map<std::string, std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        while (!name.empty() && name.front() == '(') name.erase(0, 1);
        while (!name.empty() && (name.back() == ',' || name.back() == ';' || name.back() == ':'))
            name.pop_back();
        out.emplace(name, (*it)[2]);  // the first print of a name in the text
    }
    return out;
}

// One check of a section: its number, its title and factor in the check
// table, and the text that explains it.
struct CheckText {
    int number = 0;
    std::string title;
    std::string factor;  // as printed in the table: "0.52" or "-"
    std::string text;
};

struct Section {
    std::string heading;
    std::vector<CheckText> checks;
    std::string header;  // the forces and strengths the checks share
    std::string all;     // the whole section
};

// The cells of an outline table "table([a][b] / [c][d])".
std::vector<std::vector<std::string>> TableCells(const std::string& line) {
    std::vector<std::vector<std::string>> rows;
    if (line.rfind("table(", 0) != 0) return rows;
    std::vector<std::string> row;
    std::size_t at = 6;
    while (at < line.size()) {
        if (line[at] == '[') {
            const std::size_t end = line.find(']', at);
            if (end == std::string::npos) break;
            row.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else if (line.compare(at, 3, " / ") == 0) {
            rows.push_back(row);
            row.clear();
            at += 3;
        } else {
            ++at;
        }
    }
    rows.push_back(row);
    return rows;
}

// A heading of a check section: "Таблица N. …", or that of the weld
// section "Поясные сварные швы (…)".
bool SectionHeading(const std::string& line) {
    return line.rfind("Таблица ", 0) == 0 || line.rfind("Поясные сварные швы", 0) == 0;
}

// The check sections of a report outline: from a heading with its check
// table to the next heading.
std::vector<Section> CheckSections(const Lines& outline) {
    std::vector<Section> sections;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        if (!SectionHeading(outline[i])) continue;
        const auto table = TableCells(outline[i + 1]);
        if (table.empty() || table[0].empty() || table[0][0] != "№") continue;
        Section s;
        s.heading = outline[i];
        for (std::size_t r = 1; r < table.size(); ++r)
            if (table[r].size() == 3)
                s.checks.push_back({std::stoi(table[r][0]), table[r][1], table[r][2], ""});
        CheckText* current = nullptr;
        for (std::size_t j = i + 2; j < outline.size(); ++j) {
            const std::string& l = outline[j];
            if (SectionHeading(l)) break;
            s.all += l + "\n";
            if (l.rfind("Проверки при", 0) == 0) s.header += l + "\n";
            static const std::regex numbered(R"(^([0-9]+)\) )");
            std::smatch m;
            if (std::regex_search(l, m, numbered)) {
                const int n = std::stoi(m[1]);
                current = nullptr;
                for (CheckText& c : s.checks)
                    if (c.number == n) current = &c;
            }
            if (current) current->text += l + "\n";
        }
        sections.push_back(s);
    }
    return sections;
}

// The values a check's formula reads: its own text first, then the lines
// its section shares, then anything else of the section.
class Values {
  public:
    Values(const Section& s, const CheckText& c)
        : text_(c.text),
          own_(NamedNumbers(c.text)),
          shared_(NamedNumbers(s.header)),
          section_(NamedNumbers(s.all)) {}

    std::optional<Range> Find(std::initializer_list<const char*> names) const {
        for (const auto* map : {&own_, &shared_, &section_})
            for (const char* n : names)
                if (auto it = map->find(n); it != map->end()) return Printed(it->second);
        return std::nullopt;
    }
    // The value, or a failure that names what the line does not print.
    Range operator()(std::initializer_list<const char*> names) const {
        if (auto v = Find(names)) return *v;
        missing_.push_back(*names.begin());
        return {NAN, NAN};
    }
    const std::vector<std::string>& Missing() const { return missing_; }
    // Whether the check's own text prints `name`.
    bool PrintsOwn(const char* name) const { return own_.count(name) != 0; }
    // Whether the check's own text says `piece`.
    bool Has(const char* piece) const { return text_.find(piece) != std::string::npos; }

  private:
    std::string text_;
    std::map<std::string, std::string> own_, shared_, section_;
    mutable std::vector<std::string> missing_;
};

// The factors a formula may give: one, or one per sign that the printed
// absolute values leave open.
struct Factors {
    Factors(Range r) : options{r} {}  // NOLINT: a single factor
    Factors(std::vector<Range> all) : options(std::move(all)) {}
    std::vector<Range> options;
};

// A formula: the marker of its text, and the factor from the values.
struct Formula {
    const char* marker;
    std::function<Factors(const Values&)> factor;
};

// Defined below, beside the steps they serve.
bool Meets(Range printed, Range computed, double slack);
std::string Show(Range r);

Range RyGc(const Values& v) {
    return v({"Ry"}) * v({"γc"});
}

// x² of a range (its sign open).
Range Sq(Range a) {
    a = Abs(a);
    return a * a;
}

// The shear flow of a weld line from the force it prints: |Q|·S/I, N/mm.
Range WeldShearFlow(const Values& v) {
    return Abs(v({"Q"})) * v({"S"}) / v({"I"});
}

// The formulas of the check texts, in the order they are looked for (the
// first whose marker a check's text holds is recomputed).
const std::vector<Formula>& Formulas() {
    static const std::vector<Formula> formulas = {
        {"Формула (106)",
         [](const Values& v) {
             const Range n = v({"N"}) / v({"An"});
             const Range mx = v({"Mx"}) * v({"y"}) / v({"Ixn"});
             // My over the modulus that carries it, the section's or, where
             // My loads one flange, that flange's (a lever x = Iyn/Wfy is
             // no fibre of the section).
             // (A fibre of the flange that My does not load says so: its
             // term of My is 0.)
             const Range my = v.Has("слагаемое My/Wfy = 0") ? Range{0, 0} : v({"My"}) / v({"Wfy"});
             // The fibre printed takes one sign of each term: the factor
             // must be one of the four.
             std::vector<Range> all;
             for (const Range& r : {n + mx + my, n - mx + my, n + mx - my, n - mx - my})
                 all.push_back(Abs(r) / RyGc(v));
             return all;
         }},
        {"Формула (105)",
         [](const Values& v) {
             // The terms of N and My with the Ry of their own steel where the
             // line names one apart from that of Mx's fibre (a composed beam
             // of two steels).
             const Range ryN = v.PrintsOwn("Ry,N") ? v({"Ry,N"}) * v({"γc"}) : RyGc(v);
             const Range ryMy = v.PrintsOwn("Ry,My") ? v({"Ry,My"}) * v({"γc"}) : RyGc(v);
             return Pow(Abs(v({"|N|"})) / (v({"An"}) * ryN), v({"n"})) +
                    Abs(v({"Mx"})) / (v({"cx"}) * v({"β"}) * v({"Wxn,min"}) * RyGc(v)) +
                    Abs(v({"My"})) / (v({"cy"}) * v({"Wyn,min"}) * ryMy);
         }},
        // A round tube: the resultant shear over half its area.
        {"2·Q/(A·Rs·γc)",
         [](const Values& v) { return 2.0 * Abs(v({"Q"})) / (v({"A"}) * v({"Rs"}) * v({"γc"})); }},
        {"ф. (42)",
         [](const Values& v) {
             // Tubes take both walls: 2t; the shear of the plane XY Qx·Sy/Iy.
             const Range t = v.Find({"tw"}) ? v({"tw"}) : v({"t"}) * 2.0;
             if (v.PrintsOwn("Iy"))
                 return Abs(v({"Qx"})) * v({"Sy"}) / (v({"Iy"}) * t * v({"Rs"}) * v({"γc"}));
             return Abs(v({"Q", "Qy"})) * v({"S", "Sx"}) / (v({"Ix"}) * t * v({"Rs"}) * v({"γc"}));
         }},
        // (The formula in a paragraph of its own after the title, as every
        // line whose check may not be made: a tube's walls printed it in the
        // title's paragraph, and their zeros where the check was not made.)
        {"ф. (44):\n0,87",
         [](const Values& v) {
             const Range sx = v({"|σx|"}), sy = v({"|σy|"}), t = v({"|τxy|"});
             const Range base = sx * sx + sy * sy + 3.0 * (t * t);
             // The web's own resistance Ryw where the report prints it.
             const Range R = v({"Ryw", "Ry"}) * v({"γc"});
             std::vector<Range> all{0.87 * Sqrt(base - sx * sy) / R, 0.87 * Sqrt(base + sx * sy) / R};
             // The walls of a tube print τ0 = |Q|·S/(I·2·t) at the neutral
             // axis, with the shear of the walls that gave the factor (Qy of
             // those of height H with Sx, Ix; Qx of those of width B with Sy,
             // Iy): τ0 printed is that of the values beside it.
             if (v.PrintsOwn("τ0")) {
                 const Range t0 = v({"τ0"}) / (v({"Rs"}) * v({"γc"}));
                 for (Range& r : all) r = {std::max(r.lo, t0.lo), std::max(r.hi, t0.hi)};
                 const bool xz = v.PrintsOwn("Qy");
                 const Range tau0 = Abs(v({xz ? "Qy" : "Qx"})) * v({xz ? "Sx" : "Sy"}) /
                                    (v({xz ? "Ix" : "Iy"}) * v({"t"}) * 2.0);
                 EXPECT_TRUE(Meets(v({"τ0"}), tau0, 0.011)) << "τ0 of " << Show(tau0);
                 return all;
             }
             // A line that also holds the shear at the neutral axis Q·S/(Ix·tw)
             // (its own Q) takes the larger of the two conditions.
             if (v.PrintsOwn("Q") || v.PrintsOwn("Qy")) {
                 const Range t0 =
                     Abs(v({"Q", "Qy"})) * v({"S"}) / (v({"Ix"}) * v({"tw"}) * v({"Rs"}) * v({"γc"}));
                 for (Range& r : all) r = {std::max(r.lo, t0.lo), std::max(r.hi, t0.hi)};
             }
             return all;
         }},
        {"ф. (54)", [](const Values& v) { return Abs(v({"Qy"})) / (v({"Aw"}) * v({"Rs"}) * v({"γc"})); }},
        {"ф. (55)", [](const Values& v) { return Abs(v({"Qx"})) / (v({"Af"}) * v({"Rs"}) * v({"γc"})); }},
        {"ф. (69)",
         [](const Values& v) {
             // The term of My with the Ry of the flange that carries it,
             // where the line names one apart from that of φb.
             const Range ryMy = v.PrintsOwn("Ry,My") ? v({"Ry,My"}) * v({"γc"}) : RyGc(v);
             return Abs(v({"Mx"})) / (v({"φb"}) * v({"Wcx"}) * RyGc(v)) + Abs(v({"My"})) / (v({"Wy"}) * ryMy);
         }},
        {"ф. (109)", [](const Values& v) { return Abs(v({"N"})) / (v({"φe"}) * v({"A"}) * RyGc(v)); }},
        {"ф. (111)", [](const Values& v) { return Abs(v({"N"})) / (v({"c·φy"}) * v({"A"}) * RyGc(v)); }},
        {"ф. (116)", [](const Values& v) { return Abs(v({"N"})) / (v({"φexy"}) * v({"A"}) * RyGc(v)); }},
        {"λy/(k·λu)", [](const Values& v) { return v({"λy"}) / (v({"k"}) * v({"λu"})); }},
        {"λx/(k·λu)", [](const Values& v) { return v({"λx"}) / (v({"k"}) * v({"λu"})); }},
        {"λ̄f ≤ k·λ̄uf", [](const Values& v) { return v({"λ̄f"}) / (v({"k"}) * v({"λ̄uf"})); }},
        {"λ̄w ≤ k·λ̄uw", [](const Values& v) { return v({"λ̄w"}) / (v({"k"}) * v({"λ̄uw"})); }},
        {"λ̄f ≤ λ̄uf", [](const Values& v) { return v({"λ̄f"}) / v({"λ̄uf"}); }},
        // The local stability of the wall or flange, or of the web, that gave
        // the factor, by its own slenderness and limit: the walls of tubes
        // and the web and flanges of tension-bent I-sections.
        {"λ̄ ≤ λ̄u", [](const Values& v) { return v({"λ̄"}) / v({"λ̄u"}); }},
        {"f ≤ fu", [](const Values& v) { return v({"f"}) / v({"fu"}); }},
        {"λ̄w/λ̄w,lim", [](const Values& v) { return v({"λ̄w"}) / v({"λ̄w,lim"}); }},
        {"ф. (М.20)",
         [](const Values& v) {
             // Wc of the cut edge of an opening is I/c of the values printed.
             EXPECT_TRUE(Meets(v({"Wc"}), v({"I"}) / v({"c"}), 0)) << "Wc = I/c";
             return (v({"Q"}) * v({"a"}) / (v({"Wmin"}) * 4.0) + v({"M"}) / v({"Wc"})) / RyGc(v);
         }},
        {"ф. (М.21)",
         [](const Values& v) {
             return (v({"Q"}) * v({"a"}) / (v({"Wmax"}) * 4.0) + v({"M"}) / v({"W"})) * v({"γu"}) /
                    (v({"Ru"}) * v({"γc"}));
         }},
        {"ф. (М.22)",
         [](const Values& v) {
             return v({"Q"}) * 2.0 * (v({"a"}) + v({"s"})) /
                    (v({"tw"}) * v({"a"}) * v({"hef"}) * v({"Rs"}) * v({"γc"}));
         }},
        // The bending I-section's web at an edge by formula (44) with the
        // web's Ryw, and at its middle τ0 = Qy·Sx/(Ix·tw) over Rs·γc.
        {"Ryw стенки: 0,87",
         [](const Values& v) {
             const Range sx = v({"|σx|"}), sy = v({"|σy|"}), t = v({"|τxy|"});
             const Range base = sx * sx + sy * sy + 3.0 * (t * t);
             const Range R = v({"Ryw"}) * v({"γc"});
             return std::vector<Range>{0.87 * Sqrt(base - sx * sy) / R, 0.87 * Sqrt(base + sx * sy) / R};
         }},
        {"τ0/(Rs·γc)",
         [](const Values& v) {
             const Range byTau = v({"τ0"}) / (v({"Rs"}) * v({"γc"}));
             const Range byForce =
                 Abs(v({"Qy"})) * v({"Sx"}) / (v({"Ix"}) * v({"tw"}) * v({"Rs"}) * v({"γc"}));
             // Both must give the factor: the τ0 printed is that of the force printed.
             return Range{std::max(byTau.lo, byForce.lo), std::min(byTau.hi, byForce.hi)};
         }},
        // The flanges' shear in their plane, τf/(Rs·γc).
        {"τf/(Rs·γc)", [](const Values& v) { return v({"τf"}) / (v({"Rs"}) * v({"γc"})); }},
        // The web's conditional slenderness against its limit (п. 8.5.3) and
        // against λ̄uw where the web needs no other check (п. 8.5.1); the walls
        // of tubes likewise (bent п. 8.5.1, compressed-bent п. 9.4.7).
        {"λ̄w ≤ λ̄w,max", [](const Values& v) { return v({"λ̄w"}) / v({"λ̄w,max"}); }},
        {"λ̄w ≤ λ̄uw", [](const Values& v) { return v({"λ̄w"}) / v({"λ̄uw"}); }},
        // The web panel between stiffeners, formula (80).
        {"ф. (80)",
         [](const Values& v) {
             const Range s = v({"σ"}) / v({"σcr"}) + v({"σloc"}) / v({"σloc,cr"});
             const Range t = v({"τ"}) / v({"τcr"});
             return Sqrt(s * s + t * t) / v({"γc"});
         }},
        // The step of the stiffeners against its largest value.
        {"a ≤ amax", [](const Values& v) { return v({"a"}) / v({"amax"}); }},
        // Plastic deformations: the compressed flange, λ̄b/(δ·λ̄ub) with δ =
        // 1 − 0.6·(c1x − 1)/(cx − 1) of formula (77) (c1x held within 1..cx),
        // and the web, M/(Mpl·γc).
        {"λ̄b ≤ δ·λ̄ub",
         [](const Values& v) {
             const Range cx = v({"cx"});
             Range c1 = v({"c1x"});
             c1 = {std::clamp(c1.lo, 1.0, cx.hi), std::clamp(c1.hi, 1.0, cx.hi)};
             const Range delta = Range{1, 1} - 0.6 * (c1 - Range{1, 1}) / (cx - Range{1, 1});
             return v({"λ̄b"}) / (delta * v({"λ̄ub"}));
         }},
        {"M/(Mpl·γc)", [](const Values& v) { return v({"M"}) / (v({"Mpl"}) * v({"γc"})); }},
        // The walls of a bent box with plastic deformations, formula (80)
        // with both walls of the plane of the moment M (Mx or My) that bends
        // them: |M|/((β·Af/Aw + α)·Ry·γc·hef²·2t).
        {"(β·Af/Aw + α)",
         [](const Values& v) {
             const Range h = v({"hef"});
             return Abs(v({"M", "Mx"})) /
                    ((v({"β"}) * v({"Af/Aw"}) + v({"α"})) * RyGc(v) * h * h * v({"t"}) * 2.0);
         }},
        // The stability of tubes, п. 9.2.10: (|N|/(φe·A) + |M|/(c·δ·W))/(Ry·γc),
        // φe of one plane with the moment of the other: (120) φe of the plane
        // XZ with My, (121) φe of the plane XY with Mx.
        {"ф. (120):\n(",
         [](const Values& v) {
             return (Abs(v({"N"})) / (v({"φe"}) * v({"A"})) +
                     Abs(v({"My"})) / (v({"c"}) * v({"δ"}) * v({"W"}))) /
                    RyGc(v);
         }},
        {"ф. (121):\n(",
         [](const Values& v) {
             return (Abs(v({"N"})) / (v({"φe"}) * v({"A"})) +
                     Abs(v({"Mx"})) / (v({"c"}) * v({"δ"}) * v({"W"}))) /
                    RyGc(v);
         }},
        // The welds: the shear flow T = |Q|·S/I per unit length, with the
        // local load V at the welds that carry it, over the weld metal
        // n·βf·kf·Rwf·γc or the fusion boundary n·βz·kf·Rwz·γc; the largest
        // leg 1,2·t of the thinner part and the smallest leg of table 38.
        {"√(T² + V²)/(n·βf·kf·Rwf·γc)",
         [](const Values& v) {
             return Sqrt(Sq(WeldShearFlow(v)) + Sq(v({"V"}))) /
                    (v({"n"}) * v({"βf"}) * v({"kf"}) * v({"Rwf"}) * v({"γc"}));
         }},
        {"√(T² + V²)/(n·βz·kf·Rwz·γc)",
         [](const Values& v) {
             return Sqrt(Sq(WeldShearFlow(v)) + Sq(v({"V"}))) /
                    (v({"n"}) * v({"βz"}) * v({"kf"}) * v({"Rwz"}) * v({"γc"}));
         }},
        {"T/(n·βf·kf·Rwf·γc)",
         [](const Values& v) {
             return WeldShearFlow(v) / (v({"n"}) * v({"βf"}) * v({"kf"}) * v({"Rwf"}) * v({"γc"}));
         }},
        {"T/(n·βz·kf·Rwz·γc)",
         [](const Values& v) {
             return WeldShearFlow(v) / (v({"n"}) * v({"βz"}) * v({"kf"}) * v({"Rwz"}) * v({"γc"}));
         }},
        {"kf/(1,2·t)", [](const Values& v) { return v({"kf"}) / (1.2 * v({"t"})); }},
        {"kf,min/kf", [](const Values& v) { return v({"kf,min"}) / v({"kf"}); }},
        // (107), the tensioned fibre of a steel of Ryn > 440 MPa (п. 9.1.3).
        {"ф. (107)",
         [](const Values& v) {
             return Abs(v({"N"}) / v({"An"}) + Abs(v({"Mx"})) / (v({"δ"}) * v({"Wxn,t"}))) * v({"γu"}) /
                    (v({"Ru"}) * v({"γc"}));
         }},
        // The step of the stiffeners of a compressed-bent web, a ≤ 3·hef
        // (п. 9.4.4, 7.3.3).
        {"a/(3·hef) ≤ 1", [](const Values& v) { return v({"a"}) / (3.0 * v({"hef"})); }},
        // The web of a compressed-bent element of class 2 or 3 with m > 5
        // takes the plastic-web ratio of its strength check when it is the
        // larger: the factor is fpl, and the line shows the ratio it exceeds.
        {"fpl = ", [](const Values& v) { return v({"fpl"}); }},
    };
    return formulas;
}

// The centrally compressed and tensioned lines name their formula by its
// clause: (5) strength, (7) stability.
std::optional<Range> AxialFactor(const CheckText& c, const Values& v) {
    // Formula (5), for Ryn > 440 MPa (6): the resistance R printed is Ry or Ru/γu.
    if (c.title.rfind("Прочность, п. 7.1.1", 0) == 0)
        return Abs(v({"N"})) / (v({"An"}) * v({"R"}) * v({"γc"}));
    if (c.title.find("ф.(7)") != std::string::npos) {
        // The plane of the flanges, XY (the report's one name for it; the
        // tables once said YZ).
        const bool xy = c.title.find("XY") != std::string::npos;
        return Abs(v({"N"})) / (v({xy ? "φy" : "φx"}) * v({"A"}) * RyGc(v));
    }
    return std::nullopt;
}

struct Traced {
    int formulas = 0;  // the check texts recomputed
    std::set<std::string> markers;
};

// Recomputes every check text of `s` whose formula is known; each must give
// the table's factor within the rounding of the digits printed.
Traced TraceSection(const Section& s, const std::set<int>& untraced) {
    Traced out;
    SCOPED_TRACE(s.heading);
    for (const CheckText& c : s.checks) {
        if (c.factor == "-" || c.text.empty() || untraced.count(c.number)) continue;
        SCOPED_TRACE(std::to_string(c.number) + ") " + c.title + "\n" + c.text);
        const double printed = std::stod(c.factor);
        // A factor repeated in the check's own text is the table's.
        static const std::regex own(R"(оэффициент использования (-?[0-9]+\.[0-9]+))");
        std::smatch m;
        if (std::regex_search(c.text, m, own)) {
            EXPECT_EQ(m[1].str(), c.factor);
        }
        const Values v(s, c);
        std::optional<Factors> factor;
        if (const auto axial = AxialFactor(c, v)) factor = Factors(*axial);
        std::string marker = factor ? "axial" : "";
        for (const Formula& f : Formulas()) {
            if (factor) break;
            if (c.text.find(f.marker) == std::string::npos) continue;
            factor = f.factor(v);
            marker = f.marker;
        }
        if (!factor) continue;
        EXPECT_EQ(v.Missing(), std::vector<std::string>{}) << "values the line does not print";
        if (!v.Missing().empty()) continue;
        ++out.formulas;
        out.markers.insert(marker);
        // A line whose inputs give no number (a printed 0 under a fraction
        // bar: the weld lines of a kind that computed no welds printed S, I,
        // n, kf, Rwf = 0 beside a factor 0.00) recomputes to nothing.
        for (const Range& r : factor->options)
            EXPECT_TRUE(std::isfinite(r.lo) && std::isfinite(r.hi))
                << marker << ": a printed denominator is 0";
        // The table prints the factor to two decimals.
        std::string ranges;
        bool matches = false;
        for (const Range& r : factor->options) {
            ranges += " [" + std::to_string(r.lo) + ", " + std::to_string(r.hi) + "]";
            matches = matches || (printed >= r.lo - 0.005 - 1e-9 && printed <= r.hi + 0.005 + 1e-9);
        }
        EXPECT_TRUE(matches) << marker << ": " << c.factor << " is none of" << ranges;
    }
    return out;
}

// φb of φ1 (п. Ж.1) and of φ2 (table Ж.5): the value up to 0.85, else
// 0.68 + 0.21·φ ≤ 1; nondecreasing, so it maps a range by its ends.
Range PhiBOfPhi(Range phi) {
    auto f = [](double x) { return x <= 0.85 ? x : std::min(0.68 + 0.21 * x, 1.0); };
    return {f(phi.lo), f(phi.hi)};
}
// Whether a printed value may be the one computed (widened by the rounding
// of the intermediate values the code keeps to 2 or 3 decimals).
bool Meets(Range printed, Range computed, double slack = 0.0051) {
    return printed.hi + slack >= computed.lo && printed.lo - slack <= computed.hi;
}
std::string Interval(Range r) {
    return "[" + std::to_string(r.lo) + ", " + std::to_string(r.hi) + "]";
}

// φb printed beside the rule that gave `rule`: that, or where the member's
// own elastic critical moment allows less, the rule's as φb,Ж and φb of
// φ1,упр = Mcr,упр/(Wcx·Ry), rounded down, by п. Ж.1.
bool Meets(Range printed, Range computed, double slack);
Range PhiBOfPhi(Range phi);
bool Has(const std::string& text, const char* piece);
void ExpectPhiB(const std::string& t, const Values& v, Range rule, std::set<std::string>& met) {
    if (!Has(t, "Упругий критический момент собственной эпюры")) {
        EXPECT_TRUE(Meets(v({"φb"}), rule, 0.0051)) << "φb " << Interval(rule);
        return;
    }
    met.insert("φb: упругий критический момент собственной эпюры");
    EXPECT_TRUE(Meets(v({"φb,Ж"}), rule, 0.0051)) << "φb,Ж " << Interval(rule);
    const Range phi1 = v({"Mcr,упр"}) / (v({"Wcx"}) * v({"Ry"}));
    EXPECT_TRUE(Meets(v({"φ1,упр"}), phi1, 0.0011)) << "φ1,упр " << Interval(phi1);
    EXPECT_LE(v({"φ1,упр"}).lo, phi1.hi) << "rounded down";
    EXPECT_TRUE(Meets(v({"φb"}), PhiBOfPhi(v({"φ1,упр"})), 0.0011));
    EXPECT_LT(v({"φb"}).lo, v({"φb,Ж"}).hi);
}
bool Has(const std::string& text, const char* piece) {
    return text.find(piece) != std::string::npos;
}
// α of formula (Ж.3) of the flange b x t, h between the flanges' axes.
Range AlphaZh3(const Values& v) {
    const Range r = v({"lef"}) * v({"t"}) / (v({"h"}) * v({"b"}));
    const Range tw3 = v({"tw"}) * v({"tw"}) * v({"tw"});
    const Range t3 = v({"t"}) * v({"t"}) * v({"t"});
    return 8.0 * r * r * (Range{1, 1} + 0.5 * v({"h"}) * tw3 / (v({"b"}) * t3));
}

// The first number printed after `marker` with " = " before it (a value
// whose name the line prints as a formula: "B = −δ + h2/h = -0.543").
std::optional<Range> NumberAfter(const std::string& t, const std::string& marker) {
    const std::size_t at = t.find(marker);
    if (at == std::string::npos) return std::nullopt;
    static const std::regex number(R"( = (-?[0-9]+(?:\.[0-9]+)?))");
    std::smatch m;
    const std::string rest = t.substr(at + marker.size());
    if (!std::regex_search(rest, m, number)) return std::nullopt;
    return Printed(m[1]);
}

// ψ of table Ж.2 by the line printed as the one taken: a tip load on the
// side it comes from takes min(1 + 0.16α, the line below α = 7.5 or 4),
// which both are printed; the other lines alone. The rule met is added.
void TraceTable2Psi(const std::string& t, Range alpha, Range printedPsi, std::set<std::string>& met) {
    struct Line {
        const char* printed;
        double a, b;            // ψ = a + b·α, or b·√α with a < 0
        double otherA, otherB;  // the other line of the min (0, 0: none)
    };
    static const Line lines[] = {
        {"ψ = min(1 + 0,16·α; 0,7 + 0,2·α) = 1 + 0,16·α", 1, 0.16, 0.7, 0.2},
        {"ψ = min(1 + 0,16·α; 0,7 + 0,2·α) = 0,7 + 0,2·α", 0.7, 0.2, 1, 0.16},
        {"ψ = min(1 + 0,16·α; 0,68 + 0,24·α) = 1 + 0,16·α", 1, 0.16, 0.68, 0.24},
        {"ψ = min(1 + 0,16·α; 0,68 + 0,24·α) = 0,68 + 0,24·α", 0.68, 0.24, 1, 0.16},
        {"ψ = 4 + 0,05·α", 4, 0.05, 0, 0},
        {"ψ = 6,2 + 0,08·α", 6.2, 0.08, 0, 0},
        {"ψ = 7 + 0,05·α", 7, 0.05, 0, 0},
        {"ψ = 1,42·√α", -1, 1.42, 0, 0},
    };
    int found = 0;
    for (const Line& l : lines) {
        if (!Has(t, l.printed)) continue;
        ++found;
        met.insert(std::string("табл. Ж.2: ") + l.printed);
        const Range psi = l.a < 0 ? l.b * Sqrt(alpha) : Range{l.a, l.a} + l.b * alpha;
        EXPECT_TRUE(Meets(printedPsi, psi)) << l.printed << ": ψ " << Interval(psi);
        if (l.otherB > 0) {
            // The line taken is the smaller one.
            const Range other = Range{l.otherA, l.otherA} + l.otherB * alpha;
            EXPECT_LE(psi.lo, other.hi + 1e-9) << l.printed;
        }
    }
    EXPECT_EQ(found, 1) << "the line of table Ж.2: " << t;
}

// ψ of table Ж.1 of a beam by the formula printed beside it: without
// restraints C1·(√(0,95·α + 6,09·C2² + 5,78) ∓ 2,47·C2), the sign by the
// flange the load is on; with one restraint in mid-span k·ψ1 with ψ1 =
// 2,25 + 0,07·α of two and more restraints (α ≤ 40). The rule met is added.
void TraceTable1Psi(const std::string& t, const Values& v, std::set<std::string>& met) {
    for (const char* sign : {"− 2,47·C2", "+ 2,47·C2"}) {
        if (!Has(t, (std::string("ψ = C1·(√(0,95·α + 6,09·C2² + 5,78) ") + sign + ")").c_str())) continue;
        met.insert(std::string("табл. Ж.1: ψ без закреплений, ") + sign);
        const Range c1 = v({"C1"}), c2 = v({"C2"}),
                    root = Sqrt(0.95 * v({"α"}) + 6.09 * c2 * c2 + Range{5.78, 5.78});
        const Range psi = c1 * (sign[0] == '+' ? root + 2.47 * c2 : root - 2.47 * c2);
        ASSERT_EQ(v.Missing(), std::vector<std::string>{});
        EXPECT_TRUE(Meets(v({"ψ"}), psi)) << "ψ " << Interval(psi);
    }
    if (Has(t, "ψ = k·ψ1, k = ")) {
        met.insert("табл. Ж.1: ψ = k·ψ1");
        const std::optional<Range> psi1 = NumberAfter(t, "ψ1 = 2,25 + 0,07·α");
        ASSERT_TRUE(psi1) << t;
        const Range alpha = v({"α"});
        EXPECT_LE(alpha.lo, 40);
        EXPECT_TRUE(Meets(*psi1, Range{2.25, 2.25} + 0.07 * alpha)) << "ψ1";
        EXPECT_TRUE(Meets(v({"ψ"}), v({"k"}) * *psi1)) << "ψ = k·ψ1";
        ASSERT_EQ(v.Missing(), std::vector<std::string>{});
    }
}

// φ1,q of a cantilever's load beside a moment at its free end, from the
// values printed with it: ψq of the line of table Ж.2 at αq of formula
// (Ж.2) or (Ж.3), φ1 of (Ж.1), of unequal flanges through the section S_min
// and its critical moment over the compressed flange's modulus.
void TraceCantileverLoad(const std::string& t, const Values& v, std::set<std::string>& met) {
    if (!Has(t, "φ1 = 1/((1 − m)/φ1,q + m/φ1,M)")) return;
    const Range l = v({"l"}), hq = v({"hq"}), alpha = v({"αq"}), psi = v({"ψq"});
    if (Has(t, "= 1,54·(It/Iy)·(l/hq)²")) {
        const Range r = l / hq;
        EXPECT_TRUE(Meets(alpha, 1.54 * v({"It"}) / v({"Iy"}) * r * r)) << "αq";
    } else {
        const Range lt = l * v({"t"}) / (hq * v({"b"}));
        const Range tw = v({"tw"}), b = v({"b"}), tf = v({"t"});
        const Range a = 8.0 * lt * lt * (Range{1, 1} + 0.5 * hq * tw * tw * tw / (b * tf * tf * tf));
        EXPECT_TRUE(Meets(alpha, a)) << "αq " << Interval(a);
    }
    TraceTable2Psi(t, alpha, psi, met);
    const std::optional<Range> phi1q = NumberAfter(t, ", φ1,q");
    ASSERT_TRUE(phi1q) << t;
    const Range hl = hq / l;
    if (Has(t, "φ1,q = ψq·(Iy/Ix)·(hq/l)²·E/Ry")) {
        met.insert("φb: нагрузка консоли рядом с моментом на конце");
        const Range phi1 = psi * v({"Iy"}) / v({"Ix"}) * hl * hl * v({"E"}) / v({"Ry"});
        EXPECT_TRUE(Meets(*phi1q, phi1)) << "φ1,q " << Interval(phi1);
    } else {
        ASSERT_TRUE(Has(t, "φ1,q = Mcr,q/(Ry·Wc,q)")) << t;
        met.insert("φb: нагрузка консоли рядом с моментом на конце, сечение S_min");
        const Range phi1min = psi * v({"Iy,min"}) / v({"Ix,min"}) * hl * hl * v({"E"}) / v({"Ry"});
        EXPECT_TRUE(Meets(v({"φ1,min"}), phi1min, 0.0006)) << "φ1,min " << Interval(phi1min);
        EXPECT_TRUE(Meets(v({"Mcr,q"}), v({"φ1,min"}) * v({"Ry"}) * v({"Wmin"}), 0)) << "Mcr,q";
        EXPECT_TRUE(Meets(*phi1q, v({"Mcr,q"}) / (v({"Ry"}) * v({"Wc,q"})))) << "φ1,q";
    }
    ASSERT_EQ(v.Missing(), std::vector<std::string>{});
}

// Every step of φb printed against the values printed beside it: φ1 of
// (Ж.1) and φb of φ1; the ψ of a load at the centre of the section; п. Ж.3
// with n of the flanges, φ1, φ2 and the step to φb by the flange
// compressed (the reduction of table Ж.5 among them); the rule of unequal
// flanges with restraints in the span (α of the compressed flange, φ1 with
// hc) and of a cantilever (the section S_min, its critical moment, φ1 of
// it). The rules met are added to `met`.
void TracePhiB(const Section& s, std::set<std::string>& met) {
    SCOPED_TRACE(s.heading);
    for (const CheckText& line : s.checks) {
        // φb of formula (111) follows the line of its check, whose c prints
        // an α, an h and an Ix of its own: its steps are read from its
        // sentence on.
        CheckText c = line;
        if (const std::size_t at = c.text.find("Коэффициент φb при расчете по ф. (111)");
            at != std::string::npos) {
            c.text = c.text.substr(at);
            if (Has(c.text, "по ф. (Ж.1)") || Has(c.text, "закрепления сжатого пояса в пролете"))
                met.insert("φb ф. (111)");
        }
        const Values v(s, c);
        const std::string& t = c.text;
        // ψ of restraints dividing the span by the line of table Ж.1 printed
        // (α up to 40, and beyond).
        if (Has(t, "ψ = 2,25 + 0,07·α (два и более закрепления")) {
            met.insert("табл. Ж.1: ψ двух и более закреплений");
            EXPECT_TRUE(Meets(v({"ψ"}), Range{2.25, 2.25} + 0.07 * v({"α"}))) << "ψ of table Ж.1";
        }
        if (Has(t, "ψ = 3,6 + 0,04·α − 3,5·10⁻⁵·α² (два и более закрепления")) {
            met.insert("табл. Ж.1: ψ двух и более закреплений, α > 40");
            const Range a = v({"α"});
            EXPECT_GT(a.hi, 40);
            EXPECT_TRUE(Meets(v({"ψ"}), Range{3.6, 3.6} + 0.04 * a - 3.5e-5 * a * a)) << "ψ of table Ж.1";
        }
        if (Has(t, "по ф. (Ж.1)")) {
            met.insert("Ж.1");
            // A beam: α of (Ж.2) or (Ж.3) from the inputs printed beside it,
            // and ψ of two and more restraints by its line of table Ж.1.
            if (Has(t, "табл. Ж.1 при α")) {
                const Range alpha = v({"α"});
                std::optional<Range> expected;
                if (Has(t, "= 1,54·(It/Iy)·(lef/h)²") || Has(t, "= (It/Iy)·(lef/h)²")) {
                    const Range r = v({"lef"}) / v({"h"});
                    const double k = Has(t, "= 1,54·(It/Iy)·(lef/h)²") ? 1.54 : 1.0;
                    expected = k * v({"It"}) / v({"Iy"}) * r * r;
                } else if (const auto h = NumberAfter(t, "h = hw + t"); h && Has(t, "= 8·(lef·t/(h·b))²")) {
                    const Range r = v({"lef"}) * v({"t"}) / (*h * v({"b"}));
                    const Range tw3 = v({"tw"}) * v({"tw"}) * v({"tw"}), t3 = v({"t"}) * v({"t"}) * v({"t"});
                    expected = 8.0 * r * r * (Range{1, 1} + 0.5 * *h * tw3 / (v({"b"}) * t3));
                }
                if (expected) {
                    met.insert("табл. Ж.1: α");
                    EXPECT_TRUE(Meets(alpha, *expected)) << "α " << Interval(*expected);
                }
                ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            }
            const Range hl = v({"h"}) / v({"lef"});
            const Range phi1 = v({"ψ"}) * (v({"Iy"}) / v({"Ix"})) * hl * hl * v({"E"}) / v({"Ry"});
            const Range printed = v({"φ1"}), phiB = v({"φb"});
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            EXPECT_GE(printed.hi, phi1.lo) << "φ1 [" << phi1.lo << ", " << phi1.hi << "]";
            EXPECT_LE(printed.lo, phi1.hi) << "φ1 [" << phi1.lo << ", " << phi1.hi << "]";
            // φb = φ1 up to 0.85, else 0.68 + 0.21·φ1 ≤ 1 (formula (Ж.3)).
            const double p1 = (printed.lo + printed.hi) / 2;
            const double expected = p1 <= 0.85 ? p1 : std::min(0.68 + 0.21 * p1, 1.0);
            (void)phiB;
            ExpectPhiB(t, v, {expected - 0.01, expected + 0.01}, met);
            // A cantilever: α of (Ж.2) or (Ж.3) from its printed inputs and
            // ψ of the line of table Ж.2 printed.
            if (Has(t, "табл. Ж.2 при α")) {
                if (Has(t, "1,54·(It/Iy)·(lef/h)²")) {
                    const Range r = v({"lef"}) / v({"h"});
                    const Range alpha = 1.54 * v({"It"}) / v({"Iy"}) * r * r;
                    EXPECT_TRUE(Meets(v({"α"}), alpha)) << "α " << Interval(alpha);
                } else {
                    EXPECT_TRUE(Meets(v({"α"}), AlphaZh3(v))) << "α " << Interval(AlphaZh3(v));
                }
                TraceTable2Psi(t, v({"α"}), v({"ψ"}), met);
            }
            if (Has(t, "не ослабляет балку")) met.insert("φb: закрепление не ослабляет балку");
            TraceTable1Psi(t, v, met);
        }
        if (Has(t, "Нагрузка приложена к центру тяжести сечения (без плеча")) {
            met.insert("φb: центр");
            const Range psi = v({"C1"}) * Sqrt(0.95 * v({"α"}) + Range{5.78, 5.78});
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            EXPECT_TRUE(Meets(v({"ψ"}), psi)) << "ψ " << Interval(psi);
        }
        if (Has(t, "п. Ж.3")) {
            met.insert("Ж.3");
            const Range k = v({"ψ"}) * (v({"Iy"}) / v({"Ix"})) * 2.0 * v({"h"}) / (v({"lef"}) * v({"lef"})) *
                            v({"E"}) / v({"Ry"});
            const Range phi1 = k * v({"h1"}), phi2 = k * v({"h2"});
            const Range p1 = v({"φ1"}), p2 = v({"φ2"}), n = v({"n"}), phiB = v({"φb"});
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            // ψ = D·(B + √(B² + C)) of its printed terms, and B of table Ж.4
            // from δ by the flange compressed and the side of the load (a
            // load at the centre adds the centroid's depth over h).
            {
                const std::optional<Range> b = NumberAfter(t, "; B = "), d = NumberAfter(t, "δ = n + ");
                ASSERT_TRUE(b && d) << t;
                const Range B = *b, delta = *d, h = v({"h"});
                const Range psi = v({"D"}) * (B + Sqrt(B * B + v({"C"})));
                ASSERT_EQ(v.Missing(), std::vector<std::string>{});
                EXPECT_TRUE(Meets(v({"ψ"}), psi)) << "ψ " << Interval(psi);
                const Range one{1, 1};
                Range rule{NAN, NAN};
                if (Has(t, "B = δ − 1 + h1/h")) {
                    rule = delta - one + v({"h1"}) / h;
                    met.insert("Ж.3: B у центра тяжести");
                } else if (Has(t, "B = −δ + h2/h")) {
                    rule = Range{0, 0} - delta + v({"h2"}) / h;
                    met.insert("Ж.3: B у центра тяжести");
                } else if (Has(t, "B = δ − 1 =")) {
                    rule = delta - one;
                } else if (Has(t, "B = −δ =")) {
                    rule = Range{0, 0} - delta;
                } else if (Has(t, "B = δ =")) {
                    rule = delta;
                } else if (Has(t, "B = 1 − δ =")) {
                    rule = one - delta;
                }
                ASSERT_FALSE(std::isnan(rule.lo)) << "B of table Ж.4";
                EXPECT_TRUE(Meets(B, rule, 0.0015)) << "B " << Interval(rule);
            }
            EXPECT_TRUE(p1.hi >= phi1.lo && p1.lo <= phi1.hi) << "φ1 [" << phi1.lo << ", " << phi1.hi << "]";
            EXPECT_TRUE(p2.hi >= phi2.lo && p2.lo <= phi2.hi) << "φ2 [" << phi2.lo << ", " << phi2.hi << "]";
            // n of the flanges' second moments about the axis of symmetry.
            const Range nOf = v({"I1"}) / (v({"I1"}) + v({"I2"}));
            EXPECT_TRUE(Meets(n, nOf, 0)) << "n " << Interval(nOf);
            Range expected{NAN, NAN};
            if (Has(t, "Сжат более развитый пояс, φ2 ≤ 0,85")) {
                met.insert("Ж.3: φb = φ1");
                EXPECT_LE(p2.lo, 0.85);
                expected = {std::min(p1.lo, 1.0), std::min(p1.hi, 1.0)};
            } else if (Has(t, "Сжат более развитый пояс, φ2 > 0,85")) {
                met.insert("Ж.3: φb из φ1 и φ2");
                EXPECT_GT(p2.hi, 0.85);
                const Range blend = p1 * (Range{0.21, 0.21} + 0.68 * (n / p1 + (Range{1, 1} - n) / p2));
                // Never above φ1 (the transition lies above it while φ1 is elastic).
                expected = {std::min({blend.lo, p1.lo, 1.0}), std::min({blend.hi, p1.hi, 1.0})};
            } else if (Has(t, "Сжат менее развитый пояс, n > 0,7")) {
                met.insert("Ж.3: снижение φ2");
                const Range lb = v({"lef/b"}), reduced = v({"φ2′"});
                const Range r = (Range{1.025, 1.025} - 0.015 * lb) * p2;
                EXPECT_TRUE(Meets(reduced, {std::min(r.lo, 0.95), std::min(r.hi, 0.95)}))
                    << "φ2′ " << Interval(r);
                EXPECT_GT(n.hi, 0.7);
                EXPECT_TRUE(lb.hi >= 5 && lb.lo <= 25);
                expected = PhiBOfPhi(reduced);
            } else if (Has(t, "Сжат менее развитый пояс, φ2′ =")) {
                met.insert("Ж.3: φb из φ2");
                const Range lb = v({"lef/b"}), taken = v({"φ2′"});
                // The rule outside l/b ≤ 25 is said to be extrapolated; there φ2
                // is not above its reduced value at l/b = 25, which the line
                // names; elsewhere it is taken as computed. (A printed l/b of 25
                // may be a little above it.)
                if (Has(t, "правило экстраполировано"))
                    EXPECT_GT(lb.hi, 25) << Interval(lb);
                else
                    EXPECT_LE(lb.lo, 25) << Interval(lb);
                if (Has(t, "сниженное значение φ2 при lef/b = 25"))
                    EXPECT_LE(taken.lo, p2.hi);
                else
                    EXPECT_TRUE(Meets(taken, p2)) << "φ2′ " << Interval(p2);
                expected = PhiBOfPhi(taken);
            }
            ASSERT_FALSE(std::isnan(expected.lo)) << "no step from φ1 and φ2 to φb";
            (void)phiB;
            ExpectPhiB(t, v, expected, met);
        }
        if (Has(t, "Сечение с неравными поясами, закрепления сжатого пояса")) {
            met.insert("φb: закрепления, неравные пояса");
            const Range alpha = AlphaZh3(v);
            EXPECT_TRUE(Meets(v({"α"}), alpha)) << "α " << Interval(alpha);
            if (Has(t, "закрепления сжатого пояса в пролете: Два и более")) {
                EXPECT_TRUE(Meets(v({"ψ"}), Range{2.25, 2.25} + 0.07 * v({"α"}))) << "ψ of table Ж.1";
            }
            TraceTable1Psi(t, v, met);
            const Range phi1 = v({"ψ"}) * (v({"Iy"}) / v({"Ix"})) * 2.0 * v({"h"}) * v({"hc"}) /
                               (v({"lef"}) * v({"lef"})) * v({"E"}) / v({"Ry"});
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            EXPECT_TRUE(Meets(v({"φ1"}), phi1)) << "φ1 " << Interval(phi1);
            ExpectPhiB(t, v, PhiBOfPhi(v({"φ1"})), met);
        }
        if (Has(t, "Консоль с моментом на свободном конце")) {
            met.insert("φb: момент на конце консоли");
            // The moment at the free end, of the sense of the root moment
            // and not above it. (This compared the root moment with |Q|·l
            // before the diagram of the rows gave the end moment.)
            EXPECT_LE(v({"Mк"}).lo, v({"|M|"}).hi);
            const Range lef = v({"lef"}), Iy = v({"Iy"}), E = v({"E"});
            EXPECT_TRUE(Meets(lef, 2.0 * v({"l"}), 1)) << "lef = 2·l";
            const Range iw = v({"Ifc"}) * v({"Ift"}) * v({"h"}) * v({"h"}) / (v({"Ifc"}) + v({"Ift"}));
            EXPECT_TRUE(Meets(v({"Iw"}), iw, 0)) << "Iw " << Interval(iw);
            const Range zj = v({"zs"}) - v({"Wj"}) / (2.0 * v({"Ix"}));
            EXPECT_TRUE(Meets(v({"zj"}), zj, 0.011)) << "zj " << Interval(zj);
            const double pi2 = M_PI * M_PI;
            const Range base = pi2 * E * Iy / (lef * lef);
            const Range z = v({"zj"});
            const Range mcr =
                base * (z + Sqrt(z * z + v({"Iw"}) / Iy + lef * lef * v({"G"}) * v({"It"}) / (pi2 * E * Iy)));
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            EXPECT_TRUE(Meets(v({"Mcr"}), mcr, 0.0005 * mcr.hi)) << "Mcr " << Interval(mcr);
            const Range phi1M = v({"Mcr"}) / (v({"Ry"}) * v({"Wcx"}));
            EXPECT_TRUE(Meets(v({"φ1,M"}), phi1M)) << "φ1,M " << Interval(phi1M);
            // The share m of the end moment and φ1 of the load and of the
            // end moment combined by it.
            const std::optional<Range> m = NumberAfter(t, "доля момента на свободном конце m");
            ASSERT_TRUE(m) << t;
            const Range share = v({"Mк"}) / v({"|M|"});
            EXPECT_TRUE(Meets(*m, share, 0.0015)) << "m " << Interval(share);
            std::optional<Range> phi1;
            if (Has(t, "φ1 = φ1,M = ")) {
                phi1 = NumberAfter(t, "φ1 = φ1,M");
                ASSERT_TRUE(phi1);
                EXPECT_GT(m->hi, 0.999);
                EXPECT_TRUE(Meets(*phi1, v({"φ1,M"}), 0));
            } else {
                met.insert("φb: момент на конце консоли и нагрузка");
                phi1 = NumberAfter(t, "φ1 = 1/((1 − m)/φ1,q + m/φ1,M)");
                ASSERT_TRUE(phi1);
                const Range blend = Range{1, 1} / ((Range{1, 1} - *m) / v({"φ1,q"}) + *m / v({"φ1,M"}));
                EXPECT_TRUE(Meets(*phi1, blend)) << "φ1 " << Interval(blend);
            }
            ExpectPhiB(t, v, PhiBOfPhi(*phi1), met);
            TraceCantileverLoad(t, v, met);
        }
        if (Has(t, "Консоль с неравными поясами")) {
            // ψ of the line of table Ж.2 printed.
            TraceTable2Psi(t, v({"α"}), v({"ψ"}), met);
            met.insert("φb: консоль, сечение S_min");
            const Range alpha = AlphaZh3(v);
            EXPECT_TRUE(Meets(v({"α"}), alpha)) << "α " << Interval(alpha);
            const Range hl = v({"h"}) / v({"lef"});
            const Range phi1m = v({"ψ"}) * (v({"Iy,min"}) / v({"Ix,min"})) * hl * hl * v({"E"}) / v({"Ry"});
            const Range mcr = v({"φ1,min"}) * v({"Ry"}) * v({"Wmin"});
            const Range phi1 = v({"Mcr"}) / (v({"Ry"}) * v({"Wcx"}));
            ASSERT_EQ(v.Missing(), std::vector<std::string>{});
            EXPECT_TRUE(Meets(v({"φ1,min"}), phi1m, 0.0006)) << "φ1,min " << Interval(phi1m);
            EXPECT_TRUE(Meets(v({"Mcr"}), mcr, 0)) << "Mcr " << Interval(mcr);
            EXPECT_TRUE(Meets(v({"φ1"}), phi1)) << "φ1 " << Interval(phi1);
            ExpectPhiB(t, v, PhiBOfPhi(v({"φ1"})), met);
        }
    }
}

// The shear flow T printed in a weld line is |Q|·S/I of the Q printed there,
// and √(T² + V²) that of the T and V printed.
void TraceWeldForces(const Section& s, std::set<std::string>& met) {
    SCOPED_TRACE(s.heading);
    for (const CheckText& c : s.checks) {
        if (c.text.find("T = Q·S/I") == std::string::npos) continue;
        SCOPED_TRACE(c.text);
        met.insert("T = Q·S/I");
        const Values v(s, c);
        const Range flow = WeldShearFlow(v), printed = v({"T"});
        ASSERT_EQ(v.Missing(), std::vector<std::string>{});
        EXPECT_TRUE(printed.hi >= flow.lo && printed.lo <= flow.hi)
            << "T [" << flow.lo << ", " << flow.hi << "]";
        // The resultant of the line's own text (a section whose inner welds
        // print one took it for the outer welds' lines too, until a
        // cantilever's run gave them different T).
        if (const auto resultant = v.PrintsOwn("V²)") ? v.Find({"V²)"}) : std::nullopt) {
            const Range r = Sqrt(Sq(printed) + Sq(v({"V"})));
            EXPECT_TRUE(resultant->hi >= r.lo && resultant->lo <= r.hi)
                << "√(T² + V²) [" << r.lo << ", " << r.hi << "]";
        }
    }
}

// A check not made prints none of the values it would have taken: its
// text holds no "name = number" (no inputs, no zeros) and says that it was
// not made, or why (a reason with its own inputs, such as λ̄w below the
// limit that asks for stiffeners, stands in its heading). A factor of 999,
// the mark of a formula that does not apply, says so beside it.
void ExpectChecksNotMadePrintNoValues(const Section& s) {
    SCOPED_TRACE(s.heading);
    for (const CheckText& c : s.checks) {
        if (c.text.empty()) continue;
        if (c.factor == "999.00") {
            EXPECT_NE(c.text.find("неприменима"), std::string::npos) << c.text;
            EXPECT_NE(c.text.find("условно принят 999"), std::string::npos) << c.text;
            continue;
        }
        if (c.factor != "-") continue;
        // The body of the line: past its title (which names the clause and
        // may hold the conditions of a reason).
        const std::size_t colon = c.text.find(":\n");
        const std::string body = colon == std::string::npos ? c.text : c.text.substr(colon + 2);
        const bool says = body.find("роверка не выполн") != std::string::npos ||
                          body.find("не требуются") != std::string::npos;
        EXPECT_TRUE(says || c.text.find("роверка не выполн") != std::string::npos)
            << "a check not made says so:\n"
            << c.text;
        EXPECT_EQ(NamedNumbers(body), (std::map<std::string, std::string>{}))
            << "a check not made prints values:\n"
            << c.text;
    }
}

// The value of a parameter table's row `label`.
std::optional<double> TableValue(const Lines& outline, const std::string& label) {
    for (const std::string& l : outline)
        for (const auto& row : TableCells(l))
            if (row.size() == 2 && row[0] == label) {
                // "-": a value the table's kind does not compute.
                if (row[1] == "-") return std::nullopt;
                return std::stod(row[1]);
            }
    return std::nullopt;
}

void ExpectIn(const std::string& text, const std::string& piece) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

// Lines that do not yet give their factor (a report and the check's number
// in its table), left to the engine; none today.
const std::vector<std::pair<std::string, int>>& KnownUntraced() {
    static const std::vector<std::pair<std::string, int>> known = {};
    return known;
}

// The element table, a row per element: each element's cells by the
// heading of their column ("Длина, мм", ...), elements in order.
std::vector<std::map<std::string, std::string>> ElementRows(const Lines& outline) {
    std::vector<std::map<std::string, std::string>> out;
    for (const std::string& l : outline) {
        const auto table = TableCells(l);
        if (table.size() < 2 || table[0].size() < 4 || table[0][0] != "Элемент" || table[0][1] != "Длина, мм")
            continue;
        for (std::size_t r = 1; r < table.size(); ++r) {
            std::map<std::string, std::string> row;
            for (std::size_t c = 0; c < table[0].size() && c < table[r].size(); ++c)
                row[table[0][c]] = table[r][c];
            out.push_back(row);
        }
    }
    return out;
}

// The beam model's deflection as the report states it rescaled, "f =
// ((m/m0 − 1)·fg + f0)·I0/Ix = ((a − 1)·b + c)·d/e = F мм", recomputes to
// F from its printed digits, and F is the f of the deflection line.
void TraceModelDeflection(const std::string& text, std::set<std::string>& markers) {
    static const std::regex sentence(
        R"(f = \(\(m/m0 − 1\)·fg \+ f0\)·I0/Ix = \(\(([0-9.]+) − 1\)·\(?(-?[0-9.]+)\)? \+ \(?(-?[0-9.]+)\)?\)·([0-9.]+)/([0-9.]+) = ([0-9.]+) мм)");
    std::smatch m;
    if (!std::regex_search(text, m, sentence)) return;
    markers.insert("f = ((m/m0 − 1)·fg + f0)·I0/Ix");
    auto printed = [&](int i) {
        const std::string t = m[i].str();
        const std::size_t dot = t.find('.');
        const double half =
            0.5 * std::pow(10.0, -(dot == std::string::npos ? 0.0 : double(t.size() - dot - 1)));
        const double v = std::stod(t);
        return Range{v - half, v + half};
    };
    const Range f = (printed(1) - Range{1, 1}) * printed(2) + printed(3);
    const Range got = f * printed(4) / printed(5);
    const Range F = printed(6);
    EXPECT_TRUE(got.lo <= F.hi && got.hi >= F.lo)
        << m[0].str() << " recomputes to [" << got.lo << ", " << got.hi << "]";
    // The line's f is that deflection less the camber it names.
    static const std::regex line(
        R"(f ≤ fu; f = ([0-9.]+) мм(?: \(прогиб от нагрузки за вычетом строительного подъема ([0-9.]+) мм\))?)");
    std::smatch l;
    ASSERT_TRUE(std::regex_search(text, l, line)) << "a deflection line beside the rescaled deflection";
    const double camber = l[2].matched ? std::stod(l[2].str()) : 0.0;
    EXPECT_NEAR(std::stod(l[1].str()) + camber, std::stod(m[6].str()), 0.05 + 1e-9) << l[0].str();
}

// The tables of section 3 of a report (the section, the steel, the
// slenderness): each row's label and its values.
std::map<std::string, std::vector<std::string>> ParameterRows(const Lines& outline) {
    std::map<std::string, std::vector<std::string>> rows;
    bool inside = false;
    for (const std::string& l : outline) {
        if (l.rfind("3. Параметры сечения", 0) == 0) inside = true;
        if (l.rfind("4. Проверки сечения", 0) == 0) break;
        if (!inside) continue;
        for (const auto& row : TableCells(l))
            if (row.size() >= 2 && row[0] != "Параметр")
                rows.emplace(row[0], std::vector<std::string>(row.begin() + 1, row.end()));
    }
    return rows;
}

bool Overlap(Range a, Range b) {
    return a.hi >= b.lo - 1e-9 && a.lo <= b.hi + 1e-9;
}

std::string Show(Range r) {
    return "[" + std::to_string(r.lo) + ", " + std::to_string(r.hi) + "]";
}

// The parameter tables recompute from what they print, and print what the
// check lines print under the same names:
//   λ = lef/i, i = √(I/A) of the printed I and A, each plane with its own I
//   (the web's plane XZ with Ix, the flanges' plane XY with Iy);
//   λ̄ = λ·√(Ry/E) with the printed Ry, E = 206000 МПа (п. 7.1.3);
//   λ̄w = hef/tw·√(Ry/E) of an I-section (п. 7.3.2, 8.5.1: hef and tw of the
//   web, Ry that of the web's steel, the Ryw the check lines print where the
//   web has a thickness range of its own);
//   Rs = 0,58·Ry (table 2 of СП 16.13330.2017);
//   the thickest plate of the section lies in the thickness range printed;
//   λx, λy, φx, φy, φe, λ̄w, λ̄uw, λ̄f, λ̄uf, Ry and Rs each equal a value
//   that a check line prints under that name (where one does).
void TraceParameterTables(const Lines& outline, const std::vector<Section>& sections) {
    const auto rows = ParameterRows(outline);
    ASSERT_FALSE(rows.empty());
    auto cell = [&](const std::string& label, std::size_t i = 0,
                    std::size_t part = 0) -> std::optional<Range> {
        const auto it = rows.find(label);
        if (it == rows.end() || it->second.size() <= i) return std::nullopt;
        static const std::regex number(R"(^-?[0-9]+(\.[0-9]+)?$)");
        std::string v = it->second[i];
        // "a; b" cells: the part asked for.
        for (std::size_t k = 0; k < part; ++k) {
            const auto semi = v.find("; ");
            if (semi == std::string::npos) return std::nullopt;
            v = v.substr(semi + 2);
        }
        if (const auto semi = v.find("; "); semi != std::string::npos) v = v.substr(0, semi);
        if (!std::regex_match(v, number)) return std::nullopt;
        return Printed(v);
    };
    const Range E{206000, 206000};
    const auto Ry = cell("Расчетное сопротивление Ry, МПа");
    ASSERT_TRUE(Ry);
    // Rs = 0,58·Ry; a web of a range of its own adds its Rs = 0,58·Ryw
    // ("186; стенки 197.2 (0,58·Ryw, Ryw = 340 МПа)").
    std::vector<Range> shear;
    if (const auto Rs = cell("Расчетное сопротивление сдвигу Rs = 0,58·Ry, МПа")) {
        EXPECT_TRUE(Overlap(*Rs, 0.58 * *Ry))
            << "Rs " << Show(*Rs) << " against 0,58·Ry " << Show(0.58 * *Ry);
        shear.push_back(*Rs);
        static const std::regex web(R"(стенки ([0-9.]+) \(0,58·Ryw, Ryw = ([0-9.]+) МПа\))");
        std::smatch m;
        const std::string& text = rows.at("Расчетное сопротивление сдвигу Rs = 0,58·Ry, МПа")[0];
        if (std::regex_search(text, m, web)) {
            const Range rsw = Printed(m[1]), ryw = Printed(m[2]);
            EXPECT_TRUE(Overlap(rsw, 0.58 * ryw)) << "Rs of the web " << Show(rsw) << " against 0,58·Ryw";
            shear.push_back(rsw);
        }
    }
    // λ = lef/i and λ̄ = λ·√(Ry/E) in both planes.
    const auto A = cell("Площадь сечения A, см²");
    std::optional<Range> Ix = cell("Момент инерции Ix, см⁴"), Iy = cell("Момент инерции Iy, см⁴");
    if (!Ix) Ix = Iy = cell("Момент инерции Ix = Iy, см⁴");
    const std::optional<Range> I[2] = {Ix, Iy};
    for (std::size_t plane = 0; plane < 2; ++plane) {
        SCOPED_TRACE(plane == 0 ? "plane XZ" : "plane XY");
        const auto lef = cell("Расчетная длина lef, мм", plane);
        const auto lambda = cell("Гибкость λ = lef/i", plane);
        const auto bar = cell("Условная гибкость λ̄ = λ·√(Ry/E)", plane);
        ASSERT_TRUE(A && I[plane] && lef && lambda && bar);
        if (lef->hi <= 0) continue;
        // cm⁴ and cm² to mm: i = √(I·10⁴/(A·10²)).
        const Range i = Sqrt(*I[plane] * 1e4 / (*A * 100.0));
        const Range expected = *lef / i;
        EXPECT_TRUE(Overlap(*lambda, expected))
            << "λ " << Show(*lambda) << " against lef/i " << Show(expected);
        const Range expectedBar = *lambda * Sqrt(*Ry / E);
        EXPECT_TRUE(Overlap(*bar, expectedBar)) << "λ̄ " << Show(*bar) << " against " << Show(expectedBar);
    }
    // φ of a tube's slenderness table is φ of п. 7.1.3 at the λ̄ printed
    // beside it, in both planes, by curve a of table 7 (tubes): formula (8)
    // φ = 0.5·(δ − √(δ² − 39.48·λ̄²))/λ̄², δ = 9.87·(1 − 0.03 + 0.06·λ̄) + λ̄²,
    // at most 7.6/λ̄² above λ̄ = 3.8, 1 below λ̄ = 0.4; to three decimals,
    // as table Д.1 gives φ.
    if (rows.count("Толщина стенки t, мм")) {
        auto phiA = [](double l) {
            if (l < 0.4) return 1.0;
            const double l2 = l * l, delta = 9.87 * (1 - 0.03 + 0.06 * l) + l2;
            double phi = 0.5 * (delta - std::sqrt(delta * delta - 39.48 * l2)) / l2;
            if (l > 3.8) phi = std::min(phi, 7.6 / l2);
            return std::round(std::min(phi, 1.0) * 1000) / 1000;
        };
        for (std::size_t plane = 0; plane < 2; ++plane) {
            SCOPED_TRACE(plane == 0 ? "φ, plane XZ" : "φ, plane XY");
            const auto bar = cell("Условная гибкость λ̄ = λ·√(Ry/E)", plane);
            const auto phi = cell("Коэффициент устойчивости φ (п. 7.1.3)", plane);
            ASSERT_TRUE(bar && phi);
            const Range expected{phiA(bar->hi), phiA(bar->lo)};  // φ falls as λ̄ grows
            EXPECT_TRUE(Overlap(*phi, expected)) << "φ " << Show(*phi) << " against φ(λ̄) " << Show(expected);
        }
    }
    // λ̄w = hef/tw·√(R/E) of an I-section, R the web's.
    const auto hef = cell("Расчетная высота стенки hef, мм"), tw = cell("Толщина стенки tw, мм");
    const auto lambdaW = rows.count("Условная гибкость стенки λ̄w = hef/tw·√(Ry/E), Ry стали стенки")
                             ? cell("Условная гибкость стенки λ̄w = hef/tw·√(Ry/E), Ry стали стенки")
                             : cell("Условная гибкость стенки λ̄w");
    if (hef && tw && lambdaW) {
        // The web's steel: the Ryw the headings print, else the table's Ry.
        Range R = *Ry;
        for (const Section& s : sections) {
            const auto named = NamedNumbers(s.header);
            if (const auto it = named.find("Ryw"); it != named.end()) R = Printed(it->second);
        }
        const Range expected = *hef / *tw * Sqrt(R / E);
        EXPECT_TRUE(Overlap(*lambdaW, expected))
            << "λ̄w " << Show(*lambdaW) << " against hef/tw·√(R/E) " << Show(expected);
    }
    // The walls of a box: λ̄w = hef/t·√(Ry/E) of its webs, λ̄f = bef/t·√(Ry/E)
    // of its flanges, hef and bef the flat parts (п. 7.3.2, 7.3.8).
    if (const auto t = cell("Толщина стенки t, мм")) {
        const std::pair<const char*, const char*> walls[] = {
            {"Высота плоской части стенки hef, мм", "Условная гибкость стенок λ̄w (плоскость XZ)"},
            {"Ширина плоской части полки bef, мм", "Условная гибкость полок λ̄f (плоскость XY)"}};
        for (const auto& [flat, slenderness] : walls) {
            const auto b = cell(flat), l = cell(slenderness);
            if (!b || !l) continue;
            const Range expected = *b / *t * Sqrt(*Ry / E);
            EXPECT_TRUE(Overlap(*l, expected))
                << slenderness << " " << Show(*l) << " against " << Show(expected);
        }
    }
    // The thickest plate lies in the thickness range printed; a composed
    // beam's plate, printed with a range of its own, in that one.
    static const std::regex fromTo(R"(от ([0-9.]+) до ([0-9.]+))");
    const auto plateRange = rows.find("Толщина пластины: диапазон толщин, мм");
    if (plateRange != rows.end()) {
        const auto tp = cell("Толщина пластины tp, мм");
        std::smatch m;
        ASSERT_TRUE(tp && std::regex_search(plateRange->second[0], m, fromTo)) << plateRange->second[0];
        // (A thickness is printed as given: "10" is 10 mm, not 10 ± 0.5.)
        const double t = (tp->lo + tp->hi) / 2;
        EXPECT_GE(t + 1e-9, std::stod(m[1])) << plateRange->second[0];
        EXPECT_LE(t - 1e-9, std::stod(m[2])) << plateRange->second[0];
    }
    if (const auto range = rows.find("Толщина проката, мм"); range != rows.end()) {
        double thickest = 0;
        // A web of a range of its own is checked against that range below.
        const bool webOfItsOwn = range->second[0].find("стенки от") != std::string::npos;
        for (const char* label : {"Толщина стенки tw, мм", "Толщина пояса tf, мм", "Толщина пластины tp, мм",
                                  "Толщина стенки t, мм"})
            if (const auto t = cell(label);
                t && (plateRange == rows.end() || std::string(label).find("пластины") == std::string::npos) &&
                !(webOfItsOwn && std::string(label) == "Толщина стенки tw, мм"))
                thickest = std::max(thickest, (t->lo + t->hi) / 2);
        std::smatch m;
        if (thickest > 0 && std::regex_search(range->second[0], m, fromTo)) {
            EXPECT_GE(thickest, std::stod(m[1]) - 1e-9) << range->second[0];
            EXPECT_LE(thickest, std::stod(m[2]) + 1e-9) << range->second[0];
        }
        // A web of a range of its own: its tw lies in the range named for it.
        static const std::regex webRange(R"(стенки от ([0-9.]+) до ([0-9.]+))");
        const auto tw = cell("Толщина стенки tw, мм");
        if (tw && std::regex_search(range->second[0], m, webRange)) {
            EXPECT_GE(tw->lo + 0.005, std::stod(m[1])) << range->second[0];
            EXPECT_LE(tw->hi - 0.005, std::stod(m[2])) << range->second[0];
        }
    }
    // λ̄f = bef/t·√(Ry/E) of an I-section's governing overhang (п. 7.3.8),
    // t that of the flange or of the plate of a composed beam.
    const auto bef = cell("Ширина свеса пояса bef (от стенки), мм");
    const auto lambdaF = cell("Условная гибкость свеса пояса λ̄f");
    if (bef && lambdaF) {
        bool found = false;
        std::string all;
        // The thickness of that overhang's flange where the table prints it
        // (unequal flanges printed one flange's b_ef beside the other's λ̄f).
        const bool own = cell("Толщина пояса этого свеса tf, мм").has_value();
        const std::vector<const char*> labels =
            own ? std::vector<const char*>{"Толщина пояса этого свеса tf, мм"}
                : std::vector<const char*>{"Толщина пояса tf, мм", "Толщина пластины tp, мм"};
        for (const char* label : labels)
            if (const auto t = cell(label); t && t->lo > 0) {
                const Range expected = *bef / *t * Sqrt(*Ry / E);
                found = found || Overlap(*lambdaF, expected);
                all += " " + Show(expected);
            }
        EXPECT_TRUE(found) << "λ̄f " << Show(*lambdaF) << " against bef/t·√(Ry/E)" << all;
    }
    // The headings of the check sections: Rs = 0,58·Ry (or Ryw of the web)
    // of the Ry they print, and the forces those of a row of table 2 (kN and
    // kN·m of one decimal; Mx, My, Qy, Qx of the checks are My, Mz, Qz, Qy
    // of the table).
    std::vector<std::array<Range, 5>> designRows;
    for (const std::string& l : outline) {
        const auto table = TableCells(l);
        if (table.size() < 2 || table[0].size() != 7 || table[0][1] != "N кН") continue;
        const auto elements = ElementRows(outline);
        std::size_t element = 0;  // the element of the rows that follow ("№ РСУ" | "Элемент k")
        for (const auto& r : table) {
            if (r.size() == 7 && r[0] == "№ РСУ" && r[1].rfind("Элемент ", 0) == 0)
                element = std::stoul(r[1].substr(std::string("Элемент ").size())) - 1;
            if (r.size() != 7 || r[1].empty() || !std::isdigit(static_cast<unsigned char>(r[0][0]))) continue;
            std::array<Range, 5> row;
            for (std::size_t k = 0; k < 5; ++k) row[k] = Printed(r[k + 1]) * 1000.0;
            designRows.push_back(row);
            // A row with qz (kN/m) over an element of length L (its own
            // element's) is checked as two rows: at the ends My − qz·L²/8
            // with Qz, in the middle My with Qz − qz·L/2 (the typed My and Qz
            // are the extremes); qz to the rounding of its digits.
            const Range qz = Printed(r[6]);
            const double L = element < elements.size() ? std::stod(elements[element].at("Длина, мм")) : 0;
            if (std::stod(r[6]) != 0 && L > 0) {
                const double l = L / 1000;  // m
                std::array<Range, 5> ends = row, middle = row;
                ends[1] = ends[1] - qz * (l * l / 8 * 1000);
                middle[2] = middle[2] - qz * (l / 2 * 1000);
                designRows.push_back(ends);
                designRows.push_back(middle);
            }
        }
    }
    for (const Section& s : sections) {
        if (s.header.empty()) continue;
        SCOPED_TRACE(s.header);
        const auto named = NamedNumbers(s.header);
        auto get = [&](const char* n) -> std::optional<Range> {
            const auto it = named.find(n);
            if (it == named.end()) return std::nullopt;
            return Printed(it->second);
        };
        if (const auto rs = get("Rs")) {
            const auto ry = get("Ry"), ryw = get("Ryw");
            ASSERT_TRUE(ry);
            const bool byRy = Overlap(*rs, 0.58 * *ry), byRyw = ryw && Overlap(*rs, 0.58 * *ryw);
            EXPECT_TRUE(byRy || byRyw) << "Rs of the heading against 0,58·Ry";
        }
        // N in N, moments in N·mm: the table's kN and kN·m times 10³ and 10⁶.
        const std::pair<const char*, double> forces[] = {
            {"N", 1}, {"Mx", 1000}, {"Qy", 1}, {"My", 1000}, {"Qx", 1}};
        bool found = false;
        for (const auto& row : designRows) {
            bool all = true;
            for (std::size_t k = 0; k < 5; ++k)
                if (const auto v = get(forces[k].first)) all = all && Overlap(*v, row[k] * forces[k].second);
            found = found || all;
        }
        EXPECT_TRUE(found) << "the forces of the heading are no row of table 2";
    }
    // The kind whose values the tables print: its check sections print the
    // same names.
    std::string kind;
    for (const std::string& l : outline) {
        const std::string said = "Значения таблиц — по проверкам вида «";
        const std::size_t at = l.find(said);
        if (at == std::string::npos) continue;
        const std::size_t from = at + said.size();
        kind = l.substr(from, l.find("»", from) - from);
    }
    EXPECT_FALSE(kind.empty()) << "the tables say whose values they print";
    EXPECT_TRUE(std::any_of(
        sections.begin(), sections.end(),
        [&](const Section& s) { return s.heading.find(". " + kind + " (") != std::string::npos; }))
        << "no check section of the kind " << kind;
    // The values the check lines print under the same names.
    std::map<std::string, std::vector<std::string>> printed;
    for (const Section& s : sections) {
        if (s.heading.rfind("Поясные сварные швы", 0) == 0) continue;
        if (s.heading.find(". " + kind + " (") == std::string::npos) continue;
        static const std::regex pair(R"((\S+) = (-?[0-9]+(?:\.[0-9]+)?)(?![0-9]|\.[0-9]|E))");
        for (auto it = std::sregex_iterator(s.all.begin(), s.all.end(), pair); it != std::sregex_iterator();
             ++it) {
            std::string name = (*it)[1];
            while (!name.empty() && name.front() == '(') name.erase(0, 1);
            while (!name.empty() && (name.back() == ',' || name.back() == ';' || name.back() == ':'))
                name.pop_back();
            printed[name].push_back((*it)[2]);
        }
    }
    const std::pair<const char*, std::pair<const char*, std::size_t>> same[] = {
        {"λx", {"Гибкость λ = lef/i", 0}},
        {"λy", {"Гибкость λ = lef/i", 1}},
        {"φx", {"Коэффициент устойчивости φ (п. 7.1.3)", 0}},
        {"φy", {"Коэффициент устойчивости φ (п. 7.1.3)", 1}},
        {"φe", {"Коэффициент устойчивости при внецентренном сжатии φe (п. 9.2.2)", 0}},
        {"λ̄w", {"Условная гибкость стенки λ̄w = hef/tw·√(Ry/E), Ry стали стенки", 0}},
        {"λ̄w", {"Условная гибкость стенки λ̄w", 0}},
        {"λ̄w", {"Условная гибкость стенок λ̄w (плоскость XZ)", 0}},
        {"λ̄uw", {"Предельная условная гибкость стенки λ̄uw", 0}},
        {"λ̄uw", {"Предельная условная гибкость стенок λ̄uw", 0}},
        {"λ̄f", {"Условная гибкость свеса пояса λ̄f", 0}},
        {"λ̄uf", {"Предельная условная гибкость свеса пояса λ̄uf", 0}},
        {"Ry", {"Расчетное сопротивление Ry, МПа", 0}},
        {"φe", {"Коэффициенты φe формул (121); (120) (п. 9.2.10)", 0}},
    };
    // A member of several elements: the tables are those of the element of
    // the largest factor, a check line that of its own element.
    const bool oneElement = ElementRows(outline).size() == 1;
    // A perforated member's φ takes the section through an opening (the
    // table's λ); its limiting slenderness the section between openings,
    // whose radii its section inputs print: a check line's λ is lef over
    // those (the lines printed the φ's λ before that section was taken).
    const char* between = "Радиусы инерции сечения между отверстиями (предельная гибкость) ix; iy, мм";
    for (const auto& [name, where] : same) {
        const std::string n = name;
        if (!oneElement && (n == "λx" || n == "λy" || n == "φx" || n == "φy" || n == "φe")) continue;
        auto value = cell(where.first, where.second);
        if ((n == "λx" || n == "λy") && rows.count(between) != 0) {
            const auto i = cell(between, 0, where.second);
            const auto lef = cell("Расчетная длина lef, мм", where.second);
            ASSERT_TRUE(i && lef) << between;
            value = *lef / *i;
        }
        const auto it = printed.find(name);
        if (!value || it == printed.end()) continue;
        bool found = false;
        std::string all;
        for (const std::string& p : it->second) {
            found = found || Overlap(*value, Printed(p));
            all += " " + p;
        }
        EXPECT_TRUE(found) << where.first << ": " << name << " " << Show(*value)
                           << " is none of the check lines'" << all;
    }
    // αf, R, α of the plastic web (п. 8.5.8), the parts of one cell.
    const char* plastic = "Устойчивость стенки с учетом пластических деформаций: αf; R; α (п. 8.5.8)";
    const char* parts[] = {"αf", "R", "α"};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto value = cell(plastic, 0, k);
        const auto it = printed.find(parts[k]);
        if (!value || it == printed.end()) continue;
        bool found = false;
        for (const std::string& p : it->second) found = found || Overlap(*value, Printed(p));
        EXPECT_TRUE(found) << parts[k] << " " << Show(*value) << " of the plastic web";
    }
    // φe of formula (120) of tubes, the second of its cell.
    if (const auto phi121 = cell("Коэффициенты φe формул (121); (120) (п. 9.2.10)", 0, 1))
        if (const auto it = printed.find("φe"); it != printed.end()) {
            bool found = false;
            for (const std::string& p : it->second) found = found || Overlap(*phi121, Printed(p));
            EXPECT_TRUE(found) << "φe of (120) " << Show(*phi121);
        }
    // Rs: the steel's or the web's.
    if (const auto it = printed.find("Rs"); it != printed.end() && !shear.empty())
        for (const std::string& p : it->second) {
            bool found = false;
            for (const Range& r : shear) found = found || Overlap(r, Printed(p));
            EXPECT_TRUE(found) << "Rs = " << p << " of a check line is none of the table's";
        }
}

#if defined(NDEBUG)
constexpr bool kEveryZeroPlaneMember = true;
#else
constexpr bool kEveryZeroPlaneMember = false;
#endif

// A member bent in the plane of the flanges alone: a tube of C245 over 4 m
// (the rectangular 160x120x5, the square 100x100x4, the round 159x6) under
// N (kN), Mz = 15 kN·m (the square tube 8), Qy = 8 kN and My (kN·m) of the
// plane of the web; the rolled 30Б1 of C390Б over 3 m under N, Mz = 10 kN·m,
// Qy = 5 kN and My.
enum TubeOfRun { kRectTube, kSquareTube, kRoundTube };
report::ReportSnapshot ZeroMainPlaneTube(TubeOfRun tube, double n, double my) {
    switch (tube) {
        case kRectTube:
            return report_test::TubeSectionRun(9, "160*120", 5, {{n, my, 0, 15, 8}}, 1, 4000);
        case kSquareTube:
            return report_test::TubeSectionRun(8, "100*100", 4, {{n, my, 0, 8, 8}}, 1, 4000);
        default:
            return report_test::TubeSectionRun(10, "159", 6, {{n, my, 0, 15, 8}}, 1, 4000);
    }
}
report::ReportSnapshot ZeroMainPlaneRolled(double n, double my) {
    return report_test::RolledRun(project::kSectionRolledI, 11, "30Б1", 3000, {n, my, 0, 10, 5});
}

// The section, steel and slenderness tables of a report and the forces that
// each check section's heading prints, by the section's kind, with the
// value of Mx (the moment of the plane of the web) left out.
struct PrintedMember {
    std::vector<std::string> tables;
    std::map<std::string, std::string> forces;
    std::map<std::string, std::string> mx;
};
PrintedMember MemberOf(const std::string& text) {
    PrintedMember m;
    std::istringstream in(text);
    std::string kind;
    for (std::string line; std::getline(in, line);) {
        for (const char* table : {"table([Параметр][Значение] / [Сечение]",
                                  "table([Параметр][Значение] / [Сталь]", "table([Параметр][Плоскость "})
            if (line.rfind(table, 0) == 0) m.tables.push_back(line);
        if (line.rfind("Таблица ", 0) == 0) kind = line.substr(line.find(". ") + 2);
        static const std::regex mx(R"(Mx = (-?[0-9]+) Н·мм)");
        std::smatch found;
        if (line.rfind("Проверки при определяющих сочетаниях усилий:", 0) == 0 &&
            std::regex_search(line, found, mx)) {
            m.mx[kind] = found[1];
            // The forces alone: a round tube's bending section ends the line
            // with its note of the resultant moment of the strength check
            // (its own paragraph before, which a section that made no
            // strength check left empty), no force of the heading.
            const std::string forces = line.substr(0, line.find(" Круглая труба:"));
            m.forces[kind] = std::regex_replace(forces, mx, "Mx = · Н·мм");
        }
    }
    return m;
}

class TracedReportTest : public ::testing::Test {
  protected:
    Lines Outline(const report::ReportSnapshot& s, const std::string& name) {
        const std::string path = folder.File(name + ".docx");
        EXPECT_EQ(report::OutReport(s, pictures, report_test::TemplateFolder(), path), 0);
        bytes = docx::ReadFileBytes(path);
        return docx_test::Outline(bytes);
    }
    docx_test::TempFolder folder;
    testing_support::ScriptedMessageBoxes boxes;
    report_test::FakePictures pictures;
    std::string bytes;
};

struct ReportRun {
    const char* name;
    report::ReportSnapshot (*make)();
};

TEST_F(TracedReportTest, EveryFormulaLineGivesTheFactorBesideIt) {
    boxes.AllowAny();  // the runs' own warnings (webs without stiffeners) are not the subject
    std::vector<ReportRun> runs = {
        {"rolled column", report_test::ColumnRun},
        {"welded beam", report_test::WeldedBeamRun},
        {"welded compressed-bent column", report_test::CompressedBentColumnRun},
        {"rectangular tube column", report_test::TubeColumnRun},
        {"rolled beam", report_test::RolledBeamRun},
        {"composed tee with a plate", report_test::ComposedTeeRun},
        {"perforated beam", report_test::PerforatedBeamRun},
        {"rolled tension-bent", report_test::TensionBentRun},
        {"rolled compressed row bent beyond m_ef 20", report_test::CompressedBeyondMefRun},
        {"rectangular tube bent", report_test::TubeBendingRun},
        {"welded column of two rows", report_test::CompressedBentTwoRowsRun},
        {"welded beam of the beam model", report_test::BeamModelRun},
        {"welded beam of two rows", report_test::BendingTwoRowsRun},
        {"welded beam with stiffeners", report_test::StiffenedBeamRun},
        // The tension-bent web as the panel between stiffeners (formula (80)).
        {"welded tension-bent beam with stiffeners", report_test::StiffenedTensionBentRun},
        {"welded beam of class 2", report_test::PlasticBeamRun},
        {"welded beam with Ryw above Ry", report_test::WebOfItsOwnRangeRun},
        // The tube reports: round tubes bent, compressed-bent and centrally
        // compressed, a box of class 2 bent (formulas (105) and (80)), and
        // boxes whose checks come from different design rows.
        {"round tube bent", report_test::RoundTubeBendingRun},
        {"round tube compressed-bent", report_test::RoundTubeCompressedBentRun},
        {"round tube column", report_test::RoundTubeColumnRun},
        {"rectangular tube bent of class 2", report_test::TubePlasticBendingRun},
        {"rectangular tube compressed-bent of two rows", report_test::TubeCompressedBentTwoRowsRun},
        {"rectangular tube tension-bent of two rows", report_test::TubeTensionBentTwoRowsRun},
        {"welded column failing with a stocky web", report_test::FailingStockyColumnRun},
        // The shear of the plane XY of a box and the resultant of a round tube.
        {"rectangular tube with shear in both planes", report_test::TubeShearOfBothPlanesRun},
        {"round tube with shear in both planes", report_test::RoundTubeResultantShearRun},
        // A round tube whose planes have lengths of their own: (120) takes
        // the resultant in the long plane, as its φe, not the row's moments.
        {"round tube of unequal lengths", report_test::RoundTubeUnequalLengthsRun},
        // A box of slender walls: the stability checks take A_d.
        {"square tube of slender walls", report_test::TubeSlenderColumnRun},
        {"square tube of slender walls compressed-bent", report_test::TubeSlenderCompressedBentRun},
        {"round tube tension-bent of two rows", report_test::RoundTubeTensionBentRun},
        // The weld sections: of the bending and the tension-bent pass, of the
        // I-beam with a plate and of the tee turned over.
        {"welded beam with a tension-bent row", report_test::WeldRowsRun},
        {"I-beam with a plate", report_test::ComposedPlateRun},
        {"tee turned over with a plate", report_test::ComposedTeeTurnedRun},
        {"welded column of unequal flanges", report_test::UnequalFlangesColumnRun},
        // φb of (111) with the steps of its rule: equal flanges over 12 m,
        // and unequal flanges with the smaller one compressed.
        {"welded compressed-bent column of 12 m", report_test::LongCompressedBentColumnRun},
        {"welded compressed-bent column of unequal flanges", report_test::UnequalFlangesCompressedBentRun},
        // A slenderness the same in every row governs: the heading names
        // the row of the largest factor that tells the rows apart.
        {"welded tension-bent column of 24 m of two rows", report_test::SlenderTensionBentTwoRowsRun},
        {"welded column of a slender web", report_test::SlenderWebColumnRun},
        {"rolled tensioned column", report_test::TensionedColumnRun},
        {"perforated compressed-bent", report_test::PerforatedCompressedBentRun},
        {"perforated tension-bent", report_test::PerforatedTensionBentRun},
        {"perforated column", report_test::PerforatedColumnRun},
        {"perforated tensioned", report_test::PerforatedTensionedRun},
        {"composed tee tension-bent", report_test::ComposedTensionBentRun},
        {"welded beam of two kinds", report_test::TwoKindsRun},
        {"welded column of a compressed-bent and a tension-bent row",
         report_test::CompressedAndTensionBentRun},
        {"welded column of C550", report_test::HighStrengthAxialColumnRun},
        // Tubes whose formula (44) takes its factor at the neutral axis.
        {"rectangular tube under shear", report_test::TubeShearBendingRun},
        {"rectangular tube under shear compressed-bent", report_test::TubeShearCompressedBentRun},
        // (107), (116) and the stiffener step of a compressed-bent column of
        // C550 whose two rows govern different checks.
        {"welded compressed-bent column of C550", report_test::CompressedBentHighStrengthRun},
        // (107) and (42) of a tension-bent column of C550 of two rows.
        {"welded tension-bent column of C550", report_test::TensionBentHighStrengthRun},
        // (105) of both bent I-section kinds (class 2).
        {"welded compressed-bent column of class 2", report_test::CompressedBentPlasticRun},
        {"rolled tension-bent of class 2", report_test::TensionBentPlasticRun},
        // Both web-stability checks of a compressed-bent column, each from
        // its own row.
        {"welded compressed-bent column braced out of plane", report_test::CompressedBentWebChecksRun},
        // The web check of a class 2 column with m > 5 (the plastic-web ratio).
        {"welded compressed-bent column of class 2, m > 5", report_test::CompressedBentPlasticWebRun},
        // The raised limits of the web and the flange (μ = 1.25).
        {"welded compressed-bent column, raised limits", report_test::CompressedBentRaisedLimitsRun},
        // The members of the load models and a typed row under qz: the
        // deflection line and the rows of a distributed load.
        {"rolled beam of the beam model", report_test::BeamModelRolledRun},
        {"welded beam of two spans of the beam model", report_test::BeamModelTwoSpansRun},
        {"rolled column of the rack model", report_test::RackColumnRun},
        {"rolled beam under qz", report_test::TypedDistributedLoadRun},
        {"perforated beam of the beam model", report_test::BeamModelPerforatedRun},
        // The model's deflection of the combination that governs for the
        // section checked: a roof beam under a wind uplift, the model run
        // with 50Б1, 18Б1 checked (the wind's, its own-weight part negative).
        {"roof beam over the model of a heavier section",
         [] { return report_test::RoofBeamRun("50Б1", "18Б1"); }},
        // Rows that another combination gives the section checked: the span
        // of 12 m with the own weight in some combinations, the model run
        // with 60Б1, 20Б1 checked.
        // A section that the wind lifts in the model bent down by its own
        // weight: f0 against the sense of f.
        {"uplift span over the model of a lighter section",
         [] { return report_test::UpliftSpanRun("14Б1", "70Б1"); }},
        {"span of 12 m over the model of a heavier section",
         [] { return report_test::PartOwnWeightSpanRun("60Б1", "20Б1"); }},
        {"rolled beam under qz with a camber", report_test::TypedDistributedLoadCamberRun},
        // The section tables of a run of two elements.
        {"rolled column of two elements", report_test::TwoElementsColumnRun},
        // The steps of φb of unequal flanges (web 600 x 8, 300 x 16 and 180 x
        // 10): restraints in the span with the smaller flange on top and
        // compressed; a
        // cantilever with the larger flange at the bottom compressed and the
        // load at the centre; п. Ж.3 with φ2 reduced (l/b = 22.2) and with the
        // larger flange compressed, φ2 ≤ 0.85.
        {"welded beam of unequal flanges, restraints in the span",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 3000, 100, 0, 1, 0, 0});
         }},
        // (A tip load: Qz = M/l; the row carried no shear before, now the
        // mark of a moment at the free end.)
        {"welded cantilever of unequal flanges",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 3000, -100, 1, 0, 0, 2, 100.0 / 3});
         }},
        // The lines of table Ж.2 of a tip load below α = 4 and 7.5 (rolled
        // 30Б1, 3 m, α = 3.03: 0.68 + 0.24·α; welded 2 x 250 x 14, 3 m, α =
        // 0.74: 0.7 + 0.2·α), the same loads acting upward on the lower
        // flange, and a distributed one on the lower flange acting
        // downward (6.2 + 0.08α is of the tip load alone: 1.42√α).
        {"rolled cantilever, tip load",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 3000, -60, 1, 0, 0, 0, 20});
         }},
        {"rolled cantilever, tip load upward on the lower flange",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 3000, 60, 1, 0, 0, 1, 20});
         }},
        {"rolled cantilever, tip load on the lower flange",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 3000, -60, 1, 0, 0, 1, 20});
         }},
        {"welded cantilever, tip load",
         [] {
             return report_test::PhiBRun({250, 14, 250, 14, 3000, -200, 1, 0, 0, 0, 200.0 / 3});
         }},
        // A moment at the free end of a cantilever (a row without shear); of
        // unequal flanges the smaller one compressed (an upward moment on
        // the upper flange 180 x 10, 9 m): the Wagner term zj < 0.
        {"rolled cantilever, moment at the free end",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -28.6, 1, 0, 1, 2});
         }},
        // Half of the moment at the free end (the shear of half a uniform
        // load: m = 1 − |Q|·l/(2|M|) = 0.5).
        {"rolled cantilever, moment at the free end beside a load",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -28.6, 1, 0, 1, 2, 28.6 / 6});
         }},
        {"welded cantilever of unequal flanges, moment at the free end",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 9000, 100, 1, 0, 1, 2});
         }},
        // A tip load of 10 kN on the upper flange whose root moment, 30
        // kN·m, is half of |Q|·l: a counter moment of 30 kN·m at the free
        // end; the member buckles below its load (P_cr 7.7 kN), and φb is
        // that of the elastic critical moment of the diagram.
        // A hogging row of a beam that is not simply supported (the end of
        // a span fixed at its ends, q·L²/12): the sign of the moment tells
        // no direction, the load on the upper flange is taken as gravity.
        {"rolled beam not simply supported, hogging row",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -30, 0, 0, 1, 0, 30, 0, false});
         }},
        // A hogging row of a beam marked simple (an overhang or a fixed end
        // under gravity), and a cantilever braced at its step l_c.
        {"rolled beam marked simple, hogging row",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -30, 0, 0, 1, 0, 30});
         }},
        {"rolled cantilever braced at its step",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -60, 1, 0, 0, 0, 10, 2000});
         }},
        {"rolled cantilever, tip load and a counter moment at the free end",
         [] {
             return report_test::RolledPhiBRun("30Б1", {0, 0, 0, 0, 6000, -30, 1, 0, 0, 0, 10});
         }},
        // п. Ж.3 with the load at the centre of the section: B with the
        // centroid's term (web 600 x 8, 200 x 12 over 300 x 16, 6 m).
        {"welded beam of unequal flanges, centre load",
         [] {
             return report_test::PhiBRun({200, 12, 300, 16, 6000, 250, 0, 0, 1, 2});
         }},
        // One restraint in mid-span with the step typed as the whole span:
        // the beam without restraints gives the larger φb (2 x 250 x 14, 8 m).
        {"welded beam, restraint in mid-span weaker than none",
         [] {
             return report_test::PhiBRun({250, 14, 250, 14, 8000, 200, 0, 2, 2, 2, 0, 8000});
         }},
        {"welded beam of unequal flanges, φ2 reduced",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 4000, 100, 0, 0, 1, 0});
         }},
        {"welded beam of unequal flanges, larger compressed, long",
         [] {
             return report_test::PhiBRun({300, 16, 180, 10, 12000, 100, 0, 0, 1, 0});
         }},
        // ψ of table Ж.1 by its formula: without restraints a uniform load on
        // the lower flange (+2,47·C2; the upper flange's −2,47·C2 is the
        // rolled beam's), one restraint in mid-span under a load at the
        // quarter points on the lower flange (1,6·ψ1) and, of unequal
        // flanges, on the upper flange (1,14·ψ1); φ1 of a cantilever's load
        // beside a moment at the free end of unequal flanges (the section
        // S_min; the load at the centre, m = 1 − 0,51·(50/9)·9/100 = 0.745).
        {"welded beam, uniform load on the lower flange",
         [] {
             return report_test::PhiBRun({250, 14, 250, 14, 6000, 200, 0, 0, 1, 1});
         }},
        {"welded beam, restraint in mid-span, quarter-point load on the lower flange",
         [] {
             return report_test::PhiBRun({250, 14, 250, 14, 8000, 200, 0, 2, 1, 1});
         }},
        {"welded beam of unequal flanges, restraint in mid-span, quarter-point load",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 6000, 100, 0, 2, 1, 0});
         }},
        {"welded cantilever of unequal flanges, moment at the free end beside a load",
         [] {
             return report_test::PhiBRun({180, 10, 300, 16, 9000, 100, 1, 0, 1, 2, 50.0 / 9});
         }},
        // Check 8 of the row or the combination that gave it, whatever row
        // comes last: a typed cantilever's root row (−60, 10) beside its tip
        // row (0, 10) in either order, the tip load on the lower flange, and
        // then tension-bent rows without My (rows after the last that reads
        // φb); a beam model whose uniform moment of 60 kN·m (combination 3)
        // gives no row and governs, read at its own largest moment (the
        // elastic bound of the whole section's item, the rule of the lower
        // flange).
        {"rolled cantilever, root row then tip row",
         [] {
             return report_test::TipLoadedCantileverRun(false, {{0, -60, 10, 0, 0}, {0, 0, 10, 0, 0}});
         }},
        {"welded cantilever, tip row then root row",
         [] {
             return report_test::TipLoadedCantileverRun(true, {{0, 0, 10, 0, 0}, {0, -60, 10, 0, 0}});
         }},
        {"rolled cantilever, kept rows last",
         [] {
             return report_test::TipLoadedCantileverRun(
                 false, {{0, -60, 10, 0, 0}, {20, 0, 10, 1, 0.5}, {20, 0, 10, 1, 0.5}});
         }},
        {"rolled beam model, a combination without a row governs",
         [] { return report_test::BeamModelUniformMomentRun(false, false); }},
        {"rolled beam model, a combination without a row governs by the rule",
         [] { return report_test::BeamModelUniformMomentRun(true, true); }},
        // Three elements whose largest factor and governing row lie in
        // different elements: the slenderness table is one element's.
        {"column of three elements", report_test::ThreeElementsColumnRun},
        // A composed beam whose profile and plate lie in two ranges.
        {"I-beam with a plate of two ranges", report_test::ComposedTwoRangesRun},
        // Checks not made: the bending checks of tension-bent rows (their
        // lateral-torsional stability alone), and a tube whose δ of (120),
        // (121) is below 0.
        {"rolled tension-bent in both planes", report_test::TensionBentBothPlanesRun},
        {"square tube overloaded", report_test::OverloadedSquareTubeRun},
        // Tubes whose sections keep some checks of their rows and leave the
        // others to another kind's section: a compressed row bent beyond m_ef
        // = 20 (its strength and shear are the bending section's), a row of
        // each kind, compressed-bent rows and tension-bent rows under qz
        // (their bending sections keep the deflection alone). The checks not
        // made printed their inputs beside a factor "-", often zeros: Q =
        // 100 Н and A = 0 мм², Sy, Iy, t, σ, τ0 = 0, λ̄uw = λ̄uf = 0.
        {"small round tube compressed-bent and tension-bent", report_test::SmallRoundTubeMixedRowsRun},
        {"rectangular tube of three kinds", report_test::RectTubeThreeKindsRun},
        {"square tube with a kept bending table", report_test::SquareTubeKeptBendingRun},
        {"rectangular tube tension-bent with a kept bending table", report_test::RectTubeTensionBentKeptRun},
        // Each line with the values of the element, row and reading of its
        // own factor: the slenderness of a bent member of two elements
        // (35Б4, element 1 of 12 m with lef 6 m in XY, element 2 of 7 m),
        // tension-bent and compressed-bent; the lateral-torsional check of a
        // composed beam whose compressed flange is its plate, of another
        // thickness range than its profile (55БТ2 with 270 x 10 on top, a
        // span; 70БТ4 with 220 x 20 below, a cantilever); the overhang of
        // the wide lower flange of unequal flanges compressed; formula (106)
        // of a composed beam with My on its upper flange, at that flange and
        // at the plate's fibre, which carries no My; φ1,q of a model
        // cantilever's load beside a moment at its free end, read for a
        // combination that gives no row.
        {"rolled tension-bent of two elements",
         [] { return report_test::TwoElementsBentRun(sectiondata::kSeriesB, "35Б4", 12000, 0.5, 1); }},
        {"rolled compressed-bent of two elements",
         [] { return report_test::TwoElementsBentRun(sectiondata::kSeriesB, "35Б4", 12000, 0.5, -1); }},
        {"composed beam compressed at its plate",
         [] {
             return report_test::ComposedTeeOfPlateRun("55БТ2", 1, 270, 10, "C345Б", 7000, 0, 1, 0,
                                                       {0, 100, 50, 0, 0});
         }},
        {"composed cantilever compressed at its plate",
         [] {
             return report_test::ComposedTeeOfPlateRun("70БТ4", 0, 220, 20, "C345Б", 12000, 1, 0, 0,
                                                       {0, -300, 25, 0, 0});
         }},
        {"welded beam of unequal flanges, the wide one compressed",
         report_test::WeldedUnequalFlangesHoggingRun},
        {"composed beam with My on its upper flange",
         [] {
             return report_test::ComposedTeeOfPlateRun("45БТ4", 0, 210, 8, "C255Б", 7000, 0, 0, 0,
                                                       {0, -22, 27, 3.4, 0});
         }},
        {"composed beam with My on its upper flange, the plate's fibre governs",
         [] {
             return report_test::ComposedTeeOfPlateRun("45БТ4", 0, 210, 8, "C255Б", 7000, 0, 0, 0,
                                                       {0, -60, 27, 3.4, 0});
         }},
        // Composed beams of two steels («Сталь пластины»), each fibre by
        // its own part's Ry: a tee of C345 with a plate of C245 below (the
        // plate's fibre), one of C245 with a plate of C345 (the stem's end
        // at the plate), an I-beam of C345 with a plate of C245 under it,
        // the same of class 2 with My on its upper flange (formula (105)),
        // and a tee of C255Б tension-bent whose plate lies in another range
        // than its profile (the web's (44) by the profile's Ryw).
        // clang-format off
        {"composed tee of C345 with a plate of C245",
         [] {
             return report_test::ComposedSettingRun(
                 {sectiondata::kSeriesTeeB, "55БТ2", 0, 270, 10, "C345", "C245", 3000, 500, 2, {0, 225, 50, 0, 0}});
         }},
        {"composed tee of C245 with a plate of C345",
         [] {
             return report_test::ComposedSettingRun(
                 {sectiondata::kSeriesTeeB, "55БТ2", 0, 270, 10, "C245", "C345", 3000, 500, 2, {0, 150, 50, 0, 0}});
         }},
        {"I-beam of C345 with a plate of C245",
         [] {
             return report_test::ComposedSettingRun(
                 {sectiondata::kSeriesB, "50Б2", 2, 150, 10, "C345", "C245", 3000, 500, 2, {0, 400, 50, 0, 0}});
         }},
        {"I-beam of C345 with a plate of C245, class 2",
         [] {
             return report_test::ComposedSettingRun({sectiondata::kSeriesB, "50Б2", 2, 150, 10, "C345", "C245",
                                                     3000, 500, 0, {0, 500, 50, 5, 2}, 2});
         }},
        {"composed tee tension-bent of two ranges",
         [] {
             return report_test::ComposedSettingRun({sectiondata::kSeriesTeeB, "30БТ1", 0, 200, 12, "C255Б",
                                                     nullptr, 3000, 0, 2, {100, 40, 30, 0, 0}});
         }},
        // clang-format on
        {"model cantilever, a load and a moment at the free end, a combination without a row",
         [] {
             return report_test::BeamModelTipCantileverRun(20, {{1, 3}, {3, 0}});
         }},
        // Members whose moment in the plane of the web is 0 in every row, in
        // each bent kind, and the same members under My = 0.01 kN·m (compared
        // below).
        {"rectangular tube compressed-bent, My = 0", [] { return ZeroMainPlaneTube(kRectTube, -250, 0); }},
        {"rectangular tube compressed-bent, My = 0.01",
         [] { return ZeroMainPlaneTube(kRectTube, -250, 0.01); }},
        {"rolled tension-bent, My = 0", [] { return ZeroMainPlaneRolled(300, 0); }},
        {"rolled tension-bent, My = 0.01", [] { return ZeroMainPlaneRolled(300, 0.01); }},
    };
    // The other kinds and tubes of My = 0 in an optimised build (CI's
    // sanitized build among them: its test programs' own files are compiled
    // without the sanitizers); in a debug build, where a report costs ten
    // times as much, the two above.
    if (kEveryZeroPlaneMember)
        runs.insert(
            runs.end(),
            {
                {"square tube tension-bent, My = 0", [] { return ZeroMainPlaneTube(kSquareTube, 250, 0); }},
                {"square tube tension-bent, My = 0.01",
                 [] { return ZeroMainPlaneTube(kSquareTube, 250, 0.01); }},
                {"round tube bent, My = 0", [] { return ZeroMainPlaneTube(kRoundTube, 0, 0); }},
                {"round tube bent, My = 0.01", [] { return ZeroMainPlaneTube(kRoundTube, 0, 0.01); }},
                {"rolled compressed-bent, My = 0", [] { return ZeroMainPlaneRolled(-250, 0); }},
                {"rolled compressed-bent, My = 0.01", [] { return ZeroMainPlaneRolled(-250, 0.01); }},
                {"rolled bent, My = 0", [] { return ZeroMainPlaneRolled(0, 0); }},
                {"rolled bent, My = 0.01", [] { return ZeroMainPlaneRolled(0, 0.01); }},
            });
    std::set<std::string> markers;
    std::map<std::string, std::string> reports;
    for (const ReportRun& run : runs) {
        SCOPED_TRACE(run.name);
        const Lines outline = Outline(run.make(), run.name);
        std::string text;
        for (const std::string& l : outline) text += l + "\n";
        // TRACE_DUMP=1 in the environment prints every report's outline.
        if (std::getenv("TRACE_DUMP")) std::cout << "=== " << run.name << "\n" << text;
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
        // One name for one thing: the plane of the flanges is XY throughout
        // (tables 1 and 2 name it so); the welds of a plate name it a plate.
        EXPECT_EQ(text.find("YZ"), std::string::npos) << text;
        EXPECT_EQ(text.find("листа"), std::string::npos) << text;
        const std::vector<Section> sections = CheckSections(outline);
        EXPECT_FALSE(sections.empty());
        std::set<std::string> seen;
        int traced = 0;
        for (const Section& s : sections) {
            // No check section twice (their number differs, their kind not).
            const std::string kind = s.heading.substr(s.heading.find(". ") + 2);
            EXPECT_TRUE(seen.insert(kind).second) << "twice: " << kind;
            std::set<int> untraced;
            for (const auto& [name, number] : KnownUntraced())
                if (name == run.name) untraced.insert(number);
            const Traced t = TraceSection(s, untraced);
            traced += t.formulas;
            markers.insert(t.markers.begin(), t.markers.end());
            TracePhiB(s, markers);
            TraceWeldForces(s, markers);
            ExpectChecksNotMadePrintNoValues(s);
            // The heading of a bent kind names both shears of its row, as
            // the row carries them (the tension-bent kinds and the bent
            // tubes named Qy alone).
            if (s.header.find("Mx = ") != std::string::npos) {
                EXPECT_NE(s.header.find(", Qx = "), std::string::npos) << s.header;
            }
        }
        EXPECT_GT(traced, 0) << text;
        TraceModelDeflection(text, markers);
        // The tables of section 3 against themselves and the check lines.
        TraceParameterTables(outline, sections);
        // The area of the stability checks is never above the section's.
        const std::optional<double> A = TableValue(outline, "Площадь сечения A, см²");
        const std::optional<double> Ad =
            TableValue(outline, "Площадь сечения в расчете устойчивости Ad, см²");
        if (A && Ad) {
            EXPECT_LE(*Ad, *A);
        }
        reports.emplace(run.name, text);
        // The check number 10 fits its column: two digits of the 12 pt face
        // (2 × 120 twips) and the cell margins (2 × 80 twips).
        pugi::xml_document x;
        docx_test::ParseMainPart(bytes, x);
        int checkTables = 0;
        for (pugi::xpath_node t : x.select_nodes("//w:tbl")) {
            const pugi::xml_node cell = t.node().child("w:tr").child("w:tc");
            if (std::string(cell.child("w:p").child("w:r").child("w:t").text().get()) != "№") continue;
            ++checkTables;
            EXPECT_GE(t.node().child("w:tblGrid").child("w:gridCol").attribute("w:w").as_int(), 400);
        }
        EXPECT_GT(checkTables, 0);
    }
    // The formulas this table of runs reaches.
    for (const char* m : {"Формула (106)", "ф. (42)", "ф. (44):\n0,87", "ф. (109)", "ф. (69)", "λy/(k·λu)",
                          "λx/(k·λu)", "axial", "ф. (М.20)", "ф. (М.21)", "ф. (М.22)", "Ж.1", "Ж.3",
                          // every step of φb
                          "φb: центр", "Ж.3: φb = φ1", "Ж.3: φb из φ1 и φ2", "Ж.3: снижение φ2",
                          "Ж.3: φb из φ2", "φb: закрепления, неравные пояса", "φb: консоль, сечение S_min",
                          // the bending I-section's web, flanges and stiffeners
                          "Ryw стенки: 0,87", "τ0/(Rs·γc)", "τf/(Rs·γc)", "λ̄w ≤ λ̄w,max", "λ̄w ≤ λ̄uw",
                          "ф. (80)", "a ≤ amax", "ф. (55)",
                          // and its plastic branches
                          "Формула (105)", "λ̄b ≤ δ·λ̄ub", "M/(Mpl·γc)",
                          // the tube walls and the stability of tubes
                          "(β·Af/Aw + α)", "ф. (120):\n(", "ф. (121):\n(", "λ̄ ≤ λ̄u",
                          // the welds
                          "√(T² + V²)/(n·βf·kf·Rwf·γc)", "√(T² + V²)/(n·βz·kf·Rwz·γc)", "T/(n·βf·kf·Rwf·γc)",
                          "T/(n·βz·kf·Rwz·γc)", "kf/(1,2·t)", "kf,min/kf", "T = Q·S/I",
                          // the compressed- and tension-bent I-sections
                          "ф. (111)", "ф. (116)", "λ̄w ≤ k·λ̄uw", "λ̄f ≤ k·λ̄uf", "ф. (107)", "a/(3·hef) ≤ 1",
                          // the deflection of a typed row under qz and of the beam model
                          "f ≤ fu", "f = ((m/m0 − 1)·fg + f0)·I0/Ix"})
        EXPECT_TRUE(markers.count(m)) << m;
    // The steps of φb of a cantilever's table Ж.2 by the line printed, its
    // moment at the free end (alone and beside a load), B of п. Ж.3 at the
    // centroid, the beam a restraint does not weaken, and the bound by the
    // member's own elastic critical moment.
    for (const char* m :
         {"φb: момент на конце консоли", "φb: момент на конце консоли и нагрузка", "Ж.3: B у центра тяжести",
          "φb: упругий критический момент собственной эпюры", "φb: закрепление не ослабляет балку",
          "табл. Ж.2: ψ = min(1 + 0,16·α; 0,7 + 0,2·α) = 0,7 + 0,2·α",
          "табл. Ж.2: ψ = min(1 + 0,16·α; 0,68 + 0,24·α) = 0,68 + 0,24·α", "табл. Ж.2: ψ = 6,2 + 0,08·α",
          // ψ of table Ж.1 with its formula, and φ1 of a cantilever's load
          // beside a moment at its free end with its ψ, α and line of table Ж.2
          "табл. Ж.1: ψ без закреплений, − 2,47·C2", "табл. Ж.1: ψ без закреплений, + 2,47·C2",
          "табл. Ж.1: ψ = k·ψ1", "φb: нагрузка консоли рядом с моментом на конце",
          // α of (Ж.2) and (Ж.3) of a beam and ψ of restraints dividing the
          // span, which φb of (111) prints with its steps
          "табл. Ж.1: α", "табл. Ж.1: ψ двух и более закреплений",
          "табл. Ж.1: ψ двух и более закреплений, α > 40", "φb ф. (111)",
          "φb: нагрузка консоли рядом с моментом на конце, сечение S_min"})
        EXPECT_TRUE(markers.count(m)) << m;

    // A tube's bending section names its strength check alike in its table
    // and in its line, by the formula it used (the table named (105) with п.
    // 8.2.3 beside the line's (106), or beside п. 8.2.1 of a check not made).
    int tubeTitles = 0;
    for (const auto& [name, text] : reports) {
        if (text.find("Изгибаемый элемент (круглая труба)") == std::string::npos &&
            text.find("Изгибаемый элемент (прямоугольная или квадратная труба)") == std::string::npos)
            continue;
        SCOPED_TRACE(name);
        const std::string bent = text.substr(text.find("Изгибаемый элемент ("));
        const std::string row = "[1][Прочность по нормальным напряжениям, ";
        const std::size_t at = bent.find(row);
        ASSERT_NE(at, std::string::npos) << bent;
        const std::string title =
            bent.substr(at + row.size(), bent.find(']', at + row.size()) - at - row.size());
        EXPECT_NE(bent.find("\n1) Прочность по нормальным напряжениям, " + title + ":"), std::string::npos)
            << title << "\n"
            << bent;
        ++tubeTitles;
    }
    EXPECT_GT(tubeTitles, 3);

    // A member whose moment in the plane of the web is 0 prints its
    // section, steel, slenderness and forces as the same member under My =
    // 0.01 kN·m (Mx = 10000 Н·мм of the check sections) does: they printed
    // t = 0, A = 0, an empty steel, λ = 0 and the forces N = 0, Mx = 0,
    // My = 0 of no row beside the factors of the real ones, and Ry, Rs,
    // Ix, S, t or An = 0 in the check lines. The heading of the rectangular
    // tube prints its row: N = −250 kN, Mz = 15 kN·m, Qy = 8 kN as N =
    // -250000 Н, My = 15000000 Н·мм, Qx = 8000 Н.
    for (const char* member :
         {"rectangular tube compressed-bent", "square tube tension-bent", "round tube bent",
          "rolled compressed-bent", "rolled tension-bent", "rolled bent"}) {
        SCOPED_TRACE(member);
        if (!reports.count(std::string(member) + ", My = 0")) {
            EXPECT_FALSE(kEveryZeroPlaneMember);
            continue;
        }
        const std::string& zero = reports[std::string(member) + ", My = 0"];
        const PrintedMember z = MemberOf(zero);
        const PrintedMember small = MemberOf(reports[std::string(member) + ", My = 0.01"]);
        EXPECT_EQ(z.tables.size(), 3u);
        EXPECT_EQ(z.tables, small.tables);
        EXPECT_FALSE(z.forces.empty());
        for (const auto& [kind, forces] : z.forces) {
            ASSERT_TRUE(small.forces.count(kind)) << kind;
            EXPECT_EQ(forces, small.forces.at(kind)) << kind;
            EXPECT_EQ(z.mx.at(kind), "0") << kind;
            EXPECT_EQ(small.mx.at(kind), "10000") << kind;
        }
        static const std::regex zeroValue(
            R"((?:^|[ (])(Ry|Rs|Ryw|Ix|Iy|Ixn|An|A|S|Sx|Sy|t|tw|Wfy|W) = 0 (МПа|мм))");
        std::smatch found;
        EXPECT_FALSE(std::regex_search(zero, found, zeroValue)) << found.str();
    }
    ExpectIn(
        reports["rectangular tube compressed-bent, My = 0"],
        "Проверки при определяющих сочетаниях усилий: N = -250000 Н, Mx = 0 Н·мм, My = 15000000 Н·мм, Qy = 0 "
        "Н, Qx = 8000 Н;");

    // The direction of a load that the sign of the moment cannot tell, and
    // why; the diagram a cantilever's row defines.
    ExpectIn(
        reports["rolled beam not simply supported, hogging row"],
        "нагрузка к верхнему поясу, направлена вниз (знак момента не определяет направление нагрузки: "
        "балка не разрезная; принята нагрузка, приложенная со стороны, откуда она действует, — менее "
        "благоприятная), приложена со стороны, откуда действует: как нагрузка к сжатому поясу табл. Ж.1");
    ExpectIn(reports["rolled cantilever, tip load and a counter moment at the free end"],
             "момент на свободном конце Mк = 30000000 Н·мм");
    ExpectIn(reports["rolled beam marked simple, hogging row"],
             "(знак момента не определяет направление нагрузки: отрицательный момент балки — над опорой "
             "консоли, у защемленного или неразрезного пролета он возникает от нагрузки, направленной вниз; "
             "принята нагрузка, приложенная со стороны, откуда она действует, — менее благоприятная)");
    ExpectIn(reports["rolled cantilever braced at its step"],
             "консоль на всей длине, защемлена, сжатый пояс раскреплен из плоскости с шагом lc = 2000 мм");

    // The limits of λ̄w printed are those the checks use: 2.3 of п. 9.4.4
    // for the compressed-bent web, 3.2 of п. 8.5.9 for a beam web without
    // axial force; conditions read as conditions.
    ExpectIn(reports["welded compressed-bent column"], "поперечные ребра требуются при λ̄w ≥ 2.3; λ̄w = ");
    ExpectIn(reports["welded beam"], "ребра требуются при λ̄w > 3.2; λ̄w = ");
    ExpectIn(reports["rolled tension-bent"], "Поперечные ребра требуются при λ̄w > 2.3; ");
    // Formula (106) of members under N and M is that of п. 9.1.1 (not п.
    // 8.2.1 of bent members); the limiting slenderness of a tension-bent
    // member is that of table 33 (table 32 is of compressed members).
    ExpectIn(reports["welded compressed-bent column"], "п. 9.1.1, ф. (106):");
    ExpectIn(reports["rolled tension-bent"], "п. 9.1.1, ф. (106) (пластика не допускается):");
    ExpectIn(reports["welded beam"], "п. 8.2.1 с учетом ф. (106):");
    ExpectIn(reports["rectangular tube tension-bent of two rows"],
             "[Предельная гибкость в пл. XZ, табл. 33]");
    ExpectIn(reports["round tube tension-bent of two rows"], "[Предельная гибкость в пл. XZ, табл. 33]");
    // The compressed-bent welded column shows its welds (check 14 of its
    // table) in a weld section of their own, each line traced with the
    // others above: the column 400 x 8 + 2 x 250 x 12 under Qz = 200 kN,
    // S = 250·12·206 = 618000 mm³ of a flange, T = 200000·618000/297354667
    // = 415.665 N/mm.
    const std::string& cbWelds = reports["welded compressed-bent column"];
    ExpectIn(cbWelds, "14) Поясные сварные швы: коэффициент использования");
    ExpectIn(cbWelds, "Поясные сварные швы (сварной двутавр)");
    ExpectIn(cbWelds, "T = 415.67 Н/мм");
    // The run keeps one weld result: a column of a compressed-bent and a
    // tension-bent row shows its welds once.
    const std::string& twoKindsWelds = reports["welded column of a compressed-bent and a tension-bent row"];
    const std::size_t firstWelds = twoKindsWelds.find("\nПоясные сварные швы (");
    ASSERT_NE(firstWelds, std::string::npos);
    EXPECT_EQ(twoKindsWelds.find("\nПоясные сварные швы (", firstWelds + 1), std::string::npos);
    // The inputs a reviewer needs: a welded section is named by its plates
    // and shows its lower flange; a perforated beam its expansion ratio and
    // cutting angle (k = 1.5 and 60° of the run).
    ExpectIn(reports["welded column of unequal flanges"],
             "[Сечение][сварной двутавр: стенка 400 × 8, верхний пояс 300 × 12, нижний пояс 200 × 10 мм]");
    ExpectIn(reports["welded column of unequal flanges"],
             "[Ширина нижнего пояса b2, мм][200] / [Толщина нижнего пояса t2, мм][10]");
    ExpectIn(reports["perforated beam"],
             "[Коэффициент расширения сквозного двутавра k][1.5] / [Угол резки стенки, °][60]");
    // The material table prints each part's range with its own Ryn and Ry
    // (table В.4, C255Б: 1 to 10 mm Ryn 255, Ry 250 MPa; 10 to 20 mm Ryn
    // 245, Ry 240 MPa): the profile 20Ш1 of tf = 9 mm and the plate of 12 mm
    // (the table printed the plate's range and Ryn beside the profile's Ry).
    const std::string& parts = reports["I-beam with a plate of two ranges"];
    ExpectIn(parts,
             "[Толщина проката, мм][от 1 до 10] / [Нормативное сопротивление Ryn, МПа][255] / "
             "[Расчетное сопротивление Ry, МПа][250]");
    ExpectIn(parts,
             "[Сталь пластины][С255Б] / [Толщина пластины: диапазон толщин, мм][от 10 до 20] / "
             "[Нормативное сопротивление пластины Ryn, МПа][245] / [Расчетное сопротивление пластины Ry, "
             "МПа][240]");
    // A check not made says so and why, never a line of zeros: the
    // deflection of typed rows without qz (f = 0 мм, fu = 0 мм), the
    // tensioned fibre (107) of a box of C245 (Ryn = 245 ≤ 440 МПа: δ = 0,
    // W = 0 мм³, γu = 0, Ru = 0 МПа).
    for (const char* run : {"rolled beam", "rectangular tube bent", "round tube bent"}) {
        ExpectIn(reports[run],
                 "Предельный прогиб, табл. Д.1 СП 20.13330: проверка не выполняется: прогиб "
                 "вычисляется от распределенной нагрузки qz строк РСУ");
        EXPECT_EQ(reports[run].find("f = 0 мм"), std::string::npos) << run;
    }
    ExpectIn(reports["rectangular tube compressed-bent of two rows"],
             "ф. (107):\nПроверка не выполняется, т.к. Ryn<=440 МПа\nКоэффициент использования -.");
    EXPECT_EQ(reports["rectangular tube compressed-bent of two rows"].find("Ru = 0 МПа"), std::string::npos);
    // The forces of the check lines are named by the axes of the section,
    // which the report says once beside table 2's names.
    ExpectIn(reports["rolled beam"], "Mx — момент в плоскости стенки (XZ), в таблице 2 — My");
    // The composed section's height: the tee 30БТ1 (half of 30Б1, h = 298)
    // 149 mm and the plate 10 mm, 159 mm.
    ExpectIn(reports["composed tee with a plate"], "[Высота сечения h, мм][159]");
    // The tables of section 3 print the section checked and the values of
    // the kind they name.
    //   The perforated 30Б1 (h = 298, tf = 8, tw = 5.5, b = 149, r = 13) is
    //   checked as its expanded section: the (М.22) line's hef = 404 = Hp −
    //   2·8 − 2·13 gives Hp = 446, hw = 446 − 2·8 = 430 beside the expanded
    //   Ix; the overhang (149 − 5.5)/2 − 13 = 58.75 → 59 mm, λ̄f = 58.75/8·
    //   √(380/206000) = 0.315.
    const std::string& perforated = reports["perforated beam"];
    ExpectIn(perforated, "[Высота сечения h, мм][446]");
    ExpectIn(perforated, "[Высота стенки hw, мм][430]");
    ExpectIn(perforated, "[Ширина свеса пояса bef (от стенки), мм][59]");
    //   The rolled 20К2 (b = 200, tw = 8, tf = 12, hw = 176, r = 13) of
    //   C255Б, Ry = 240: bef = (200 − 8)/2 − 13 = 83 mm; tensioned, its Rs =
    //   0.58·240 = 139.2 → 139, αf = 200·12/(176·8) = 1.70, and no λ̄uf, φe.
    const std::string& tensioned = reports["rolled tensioned column"];
    ExpectIn(tensioned, "[Ширина свеса пояса bef (от стенки), мм][83]");
    ExpectIn(tensioned, "[Расчетное сопротивление сдвигу Rs = 0,58·Ry, МПа][139]");
    ExpectIn(tensioned, "[Отношение площадей пояса и стенки αf][1.70]");
    ExpectIn(tensioned, "[Предельная условная гибкость свеса пояса λ̄uf][-]");
    ExpectIn(tensioned, "[Коэффициент устойчивости при внецентренном сжатии φe (п. 9.2.2)][-]");
    ExpectIn(tensioned, "«Центрально-растянутый элемент»");
    ExpectIn(tensioned, "[Площадь сечения в расчете устойчивости Ad, см²][-]");
    //   A beam has no stability area: the Ryw beam's executor left 171.7 cm²
    //   of 188.0 from the web limit of eccentric compression.
    ExpectIn(reports["welded beam with Ryw above Ry"], "[Площадь сечения в расчете устойчивости Ad, см²][-]");
    //   The welded beam's web limit of п. 8.5.1 is 3.2 (a welded beam), its
    //   overhang (300 − 10)/2 = 145 mm. Its section 1000 x 10, 2 x 300 x 20:
    //   A = 10000 + 12000 = 22000 mm² = 220.0 cm²; Ix = 10·1000³/12 + 2·(300·
    //   20³/12 + 6000·510²) = 3954.93e6 mm⁴ = 395493 cm⁴; Iy = 2·20·300³/12 +
    //   1000·10³/12 = 90.083e6 = 9008 cm⁴; It = 1.29/3·(1000·10³ + 2·300·
    //   20³) = 2.494e6 mm⁴ = 249 cm⁴ (α = 1.29 of an I of equal flanges);
    //   αf = 6000/10000 = 0.60.
    for (const char* row : {"[Площадь сечения A, см²][220.0]", "[Момент инерции Ix, см⁴][395493]",
                            "[Момент инерции Iy, см⁴][9008]", "[Момент инерции при кручении It, см⁴][249]",
                            "[Отношение площадей пояса и стенки αf][0.60]"})
        ExpectIn(reports["welded beam"], row);
    //   The rolled 30Б1 with a plate 200 x 10 (h = 298 + 10 = 308 mm, A =
    //   40.8 + 20.0 = 60.8 cm²): the rolled flange's overhang (149 − 5.5)/2 −
    //   13 = 58.75 → 59 mm, λ̄f = 58.75/8·√(380/206000) = 0.32; the tee
    //   30БТ1 turned over prints its plate's (200 − 5.5)/2 = 97.25 → 97 mm.
    ExpectIn(reports["I-beam with a plate"], "[Высота сечения h, мм][308]");
    ExpectIn(reports["I-beam with a plate"], "[Ширина свеса пояса bef (от стенки), мм][59]");
    ExpectIn(reports["tee turned over with a plate"], "[Ширина свеса пояса bef (от стенки), мм][97]");
    ExpectIn(reports["welded beam"], "[Предельная условная гибкость стенки λ̄uw][3.20]");
    ExpectIn(reports["welded beam"], "[Ширина свеса пояса bef (от стенки), мм][145]");
    //   The web checked as a panel by formula (80) has no λ̄uw.
    ExpectIn(reports["welded beam with stiffeners"], "[Предельная условная гибкость стенки λ̄uw][-]");
    //   The web 1000 x 8 of C345 (table В.5: 2 to 10 mm Ryn 345, Ry 340)
    //   beside flanges of 18 mm (10 to 20 mm: Ryn 325, Ry 320): both ranges
    //   printed; Rs = 0.58·320 = 185.6 → 186, the web's 0.58·340 = 197.2; λ̄w =
    //   1000/8·√(340/206000) = 5.08 (by the flanges' 320 it would be 4.93).
    const std::string& web = reports["welded beam with Ryw above Ry"];
    ExpectIn(web, "[186; стенки 197.2 (0,58·Ryw, Ryw = 340 МПа)]");
    ExpectIn(web, "[Толщина проката, мм][от 10 до 20; стенки от 2 до 10]");
    ExpectIn(web, "Ry стали стенки][5.08]");
    //   The compressed-bent column of two rows prints the web limit of its
    //   web check (п. 9.4.3): the first row, σ = -800000/9200 ∓ 60e6·200/Ix
    //   = -127.31 and -46.60 MPa, αw = 0.634, runs linearly from the limit of
    //   table 9 at αw = 0.5 to 3.1 at αw = 1. Table 9 takes the λ̄ of central
    //   compression, the larger λ̄y = 6000/58.30·0.034133 = 3.513 (2.3; with
    //   λ̄x = 1.139 it was 1.49 and the limit 1.92): 2.3 + 0.268·0.8 = 2.51.
    //   A box compressed-bent prints φe of (120), (121).
    ExpectIn(reports["welded column of two rows"], "[Предельная условная гибкость стенки λ̄uw][2.51]");
    ExpectIn(reports["rectangular tube compressed-bent of two rows"],
             "[Коэффициенты φe формул (121); (120) (п. 9.2.10)][0.81; 0.78]");
    //   Two elements of 20К2: the second (6 m, N = -400 kN) gives the
    //   largest factor, 400000/(0.39·6353·240) = 0.67 above the first's
    //   600000/(0.74·6353·240) = 0.53; the tables are its: lef 6000 mm, λx =
    //   6000/√(4716e4/6353) = 6000/86.16 = 69.64.
    const std::string& twoElements = reports["rolled column of two elements"];
    ExpectIn(twoElements, "Элемент с наибольшим коэффициентом использования — 2");
    ExpectIn(twoElements, "[Расчетная длина lef, мм][6000][6000] / [Гибкость λ = lef/i][69.64]");
    //   The box 200 x 100 x 6 prints its wall: the flat parts 176 and 76 mm
    //   give λ̄w = 176/6·√(240/206000) = 1.00, λ̄f = 76/6·0.034132 = 0.43.
    ExpectIn(reports["rectangular tube bent"], "[Толщина стенки t, мм][6]");
    ExpectIn(reports["round tube bent"], "[Толщина стенки t, мм][6]");
    // The design forces of a beam model as the checks took them: the welded
    // beam of 1000 x 10 and 2 x 300 x 20 has A = 22000 mm², m = 22000 ·
    // 7.85e-3 = 172.7 kg/m against the model's 100 kg/m, m/m0 = 1.727; the
    // self-weight parts My 20 kN*m and Qz 10 kN grow by 0.727 of themselves:
    // My = 1500 + 14.54 = 1514.5, Qz = 1000 + 7.27 = 1007.3.
    ExpectIn(reports["welded beam of the beam model"], "[1][0.0][1514.5][1007.3][0.0][0.0][0.0]");
    // (m and m0 of the ratio beside it: A = 22000 mm², 22000·7.85e-3 =
    // 172.70 kg/m, of the model 100 kg/m.)
    ExpectIn(reports["welded beam of the beam model"],
             "m/m0 = 1.727 (m = A·ρ = 172.70 кг/м — масса 1 м проверяемого сечения, A = 22000 мм², ρ = 7850 "
             "кг/м³; m0 = 100 кг/м — масса 1 м сечения расчетной модели).");
    // Each check of a beam of two rows prints the forces of its own row. The
    // welded beam 1000 x 10 + 2 x 300 x 20 of C245 (Ry = 240, Rs = 0.58 Ry =
    // 139.2 MPa, γc = 1): Ix = 10·1000³/12 + 2·(300·20³/12 + 6000·510²) =
    // 3954.9e6 mm⁴, Sx = 6000·510 + 10·500·250 = 4.31e6 mm³. The first row
    // (My = 1500 kN·m, Qz = 100 kN) governs the strength: 1500e6·520/3954.9e6
    // = 197.2 MPa, 197.2/240 = 0.82; the second (My = 100 kN·m, Qz = 600 kN)
    // the shear (42): 600e3·4.31e6/(3954.9e6·10) = 65.4 MPa, 65.4/139.2 =
    // 0.47, where the first row's 100 kN gives 0.08.
    // A column of two kinds: the compressed-bent section heads with its own
    // row (N = -500 kN), not the tension-bent row the later kind wrote.
    const std::string& kinds = reports["welded column of a compressed-bent and a tension-bent row"];
    ExpectIn(kinds, "Проверки при определяющих сочетаниях усилий: N = -500000 Н (N <0)");
    ExpectIn(kinds, "Проверки при определяющих сочетаниях усилий: N = 200000 Н");
    const std::string& two = reports["welded beam of two rows"];
    ExpectIn(two, "п. 8.2.1, ф. (42)][0.47]");
    ExpectIn(two, "ф. (106)][0.82]");
    ExpectIn(two, "Qy = 600000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    // The same welded beam with stiffeners 2000 mm apart and the flange-plane
    // forces on the upper flange (300 x 20 = 6000 mm²), rows 1: My = 200
    // kN·m, Qz = 1000 kN, Mz = 5 kN·m, Qy = 50 kN and 2: My = 1200 kN·m,
    // Qz = 100 kN.
    //   The web's middle governs its equivalent stresses: τ0 = 1e6·4.31e6/
    //   (3954.9e6·10) = 109.0 MPa, 109.0/139.2 = 0.78, where the edge gives
    //   σx = 200e6·500/3954.9e6 = 25.3, τ1 = 1e6·6000·510/(3954.9e6·10) =
    //   77.4, 0.87·√(25.3² + 3·77.4²)/240 = 0.49.
    //   Formula (55) over the one flange that carries Qy: 50000/(6000·139.2)
    //   = 0.06 (not 0.03 of twice its area); its shear in its plane 1.5·
    //   50000/6000 = 12.5 MPa, 12.5/139.2 = 0.09.
    //   (69) from the second row: 1200e6/(0.93·7605641·240) = 0.71, printed
    //   with that row's Mx although the first row governs the run.
    //   The panel (80) of the first row: σ = 25.3, τ = 1e6/(10·1000) = 100.
    //   The step: λ̄w = 100·√(240/206000) = 3.41 ≥ 3.2, amax = 2·1000; the
    //   compressed flange over 6 m, λ̄b = 0.0341·6000/300 = 0.68 above δ =
    //   0.35 + 0.0032·15 + (0.76 − 0.02·15)·300/1020 = 0.53: no 3·hw;
    //   2000/2000 = 1.00.
    const std::string& stiff = reports["welded beam with stiffeners"];
    ExpectIn(stiff, "τ0 = 109 МПа, Qy = 1000000 Н");
    ExpectIn(stiff, "ф. (44)][0.78]");
    ExpectIn(stiff, "Qx = 50000 Н (сочетание с наибольшим коэффициентом этой проверки), Af = 6000 мм²");
    ExpectIn(stiff, "ф. 55][0.06]");
    ExpectIn(stiff, "τf = 12.5 МПа");
    ExpectIn(stiff, "Mx = 1200000000 Н·мм, My = 0 Н·мм (сочетание с наибольшим коэффициентом этой проверки)");
    ExpectIn(stiff, "Проверки при определяющих сочетаниях усилий: N = 0 Н, Mx = 200000000 Н·мм");
    ExpectIn(stiff, "σ = 25.3 МПа");
    ExpectIn(stiff, "τ = 100 МПа");
    ExpectIn(stiff, "a = 2000 мм, amax = 2000 мм");
    // The welded beam of class 2 under 1950 kN·m, plastic deformations taken
    // into account. The compressed flange unrestrained over 6 m (п. 8.4.6):
    // λ̄b = √(240/206000)·6000/300 = 0.683, λ̄ub = 0.35 + 0.0032·15 + (0.76 −
    // 0.02·15)·300/1020 = 0.533; c1x = 1950e6/(7605641·240) = 1.068, the
    // reserve the row uses (at most β·cx = 1.11), δ = 1 − 0.6·(1.068 − 1)/
    // (1.11 − 1) = 0.628; 0.683/(0.628·0.533) = 2.04. (It printed c1x held at
    // β·cx, δ = 0.4 and 3.20: δ fell to 0.4 the moment the row turned
    // plastic.) The web (п. 8.5.8): Mpl = 240·1000²·10·(6000/(1000·10)
    // + α), α = 0.22 (table 19 at λ̄w = 3.41): 1.97e9, 1950e6/1.97e9 = 0.99.
    // The welded beam of C345 with a web 1000 x 8 (Ryw = 340, 2 to 10 mm)
    // and flanges 300 x 18 (Ry = 320, 10 to 20 mm): Ix = 8·1000³/12 + 2·(300·
    // 18³/12 + 5400·509²) = 3465.03e6 mm⁴; at the web's edge σx = 1500e6·500/
    // Ix = 216.5, τ1 = 800e3·5400·509/(Ix·8) = 79.3, 0.87·√(216.5² +
    // 3·79.3²)/340 = 0.66 by the web's Ryw (0.70 by Ry); the middle τ0 =
    // 800e3·3.7486e6/(Ix·8) = 108.2, 108.2/(0.58·340) = 0.55 gives less.
    const std::string& ownRange = reports["welded beam with Ryw above Ry"];
    ExpectIn(ownRange, "Ry = 320 МПа, Ryw = 340 МПа");
    ExpectIn(ownRange, "Ryw = 340 МПа, γc = 1.");
    ExpectIn(ownRange, "ф. (44)][0.66]");
    const std::string& plastic = reports["welded beam of class 2"];
    ExpectIn(plastic, "λ̄b = 0.683 сжатого пояса между закреплениями, λ̄ub = 0.533");
    ExpectIn(plastic, "c1x = 1.068, cx = 1.11, δ = 0.628");
    ExpectIn(plastic, "п. 8.4.1][2.04]");
    ExpectIn(plastic, "α = 0.22, γc = 1.");
    ExpectIn(plastic, "8.5.7.][0.99]");

    // Each check of a box of two rows prints the forces of its own row. The
    // 200x100x6 of C245 (A = 3363 mm², Ix = 1703 cm⁴, Wx = 170300 mm³,
    // Sx = 111216 mm³; Ry = 240, Rs = 139.2 MPa), compressed-bent: the
    // strength from the row N = -50 kN, My = 25 kN·m, (50000/3363 +
    // 25e6/170300)/240 = (14.87 + 146.80)/240 = 0.67; the shear from the row
    // of Qz = 100 kN, 100000·111216/(17030000·12·139.2) = 0.39 (the other
    // row's 10 kN gives 0.04); (121) (φe of the plane XY with Mx; the row
    // once titled (120)) from the row N = -400 kN, My = 5 kN·m:
    // (400000/(0.81·3363) + 5e6/(1.19·0.9·170300))/240 = (146.85 + 27.41)/240
    // = 0.73, where the other row gives (18.36 + 137.07)/240 = 0.65.
    const std::string& cb = reports["rectangular tube compressed-bent of two rows"];
    ExpectIn(cb, "ф.(105) или (106)][0.67]");
    ExpectIn(cb, "ф. (42)][0.39]");
    ExpectIn(cb, "Q = 100000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    ExpectIn(cb, "ф.(121)][0.73]");
    // The row prints the moment of φe's plane (XY: My = 0 here, φe is that
    // of N alone) beside the added one.
    ExpectIn(cb,
             "N = -400000 Н, My = 0 Н·мм (по нему определен φe), Mx = 5000000 Н·мм (усилия сочетания с "
             "наибольшим коэффициентом этой проверки)");
    // Tension-bent: the strength from N = 100 kN, My = 25 kN·m, (100000/3363
    // + 25e6·100/17030000)/240 = (29.74 + 146.80)/240 = 0.74 at the fibre
    // y = 100 mm; the shear from Qz = 100 kN, 0.39 as above.
    const std::string& tb = reports["rectangular tube tension-bent of two rows"];
    ExpectIn(tb, "ф.(105) или (106)][0.74]");
    ExpectIn(tb, "где N = 100000 Н, y = 100 мм");
    ExpectIn(tb, "Qy = 100000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    // A round tube 159 x 6 (A = 2884 mm²) compressed by -50 and -150 kN:
    // the run's governing row is the first (its slenderness factor 55.42/150
    // = 0.37 comes first and the second row's factors stay below it), the
    // strength and the stability are the second's: 150000/(2884·240) = 0.22,
    // 150000/(0.89·2884·240) = 0.24 (the first row gives 0.07 and 0.08).
    const std::string& column = reports["round tube column"];
    ExpectIn(column, "Прочность, п. 7.1.1 ф.(5)][0.22]");
    ExpectIn(column, "N = -150000 Н (сочетание с наибольшим коэффициентом этой проверки), An = 2884");
    ExpectIn(column, "N = -150000 Н (сочетание с наибольшим коэффициентом этой проверки), φx = 0.89");
    // The square tube 350 x 350 x 6 (A = 8163 mm², r = 12 mm, i = 140.0 mm)
    // under N = -1000 kN over 3 m: λ̄ = 21.42·√(240/206000) = 0.73, λ̄w =
    // (350 - 24)/6·0.034132 = 1.8545 above λ̄uw = 1.2 (table 9 at λ̄ ≤ 1);
    // п. 7.3.6: hef/(t·√(E/Ry)) = 1.2 - (1.8545/1.2 - 1)·(1.2 - 2.9 -
    // 0.2·0.731 + 0.7·1.2) = 1.2 + 0.5454·1.0062 = 1.7488, hef = 1.7488·6·
    // 29.298 = 307.4 mm of the flat 350 - 2·12 = 326 mm between the bends
    // (r the outer radius: 350² - 338² - (4 - π)(12² - 6²) = 8163 mm²);
    // A_d = 8163 - 4·6·(326 - 307.4) = 7717 mm², the area the stability
    // lines print (1000000/(0.99·7717·240) = 0.55; the whole area would give
    // 0.52). The section's height stays 350 mm, the flat height printed 326.
    const std::string& slender = reports["square tube of slender walls"];
    ExpectIn(slender, "A = 7717 мм² (при гибких стенках");
    ExpectIn(slender, "ф.(7)][0.55]");
    ExpectIn(slender, "[Высота плоской части стенки hef, мм][326]");
    ExpectIn(slender, "[Высота сечения H, мм][350]");
    // The round tube 159 x 6 (A = 2884 mm², W = 106313 mm³, S = 70263 mm³,
    // I = 8451870 mm⁴) tension-bent: the strength from N = 100 kN, My = 15
    // kN·m: (100000/2884 + 15e6/106313)/240 = (34.67 + 141.09)/240 = 0.73
    // (the other row (69.35 + 94.06)/240 = 0.68); the shear from Qz = 20 kN,
    // the resultant of a round tube: 2·20000/(2884·139.2) = 0.10 (it printed
    // Qy·S/(Ix·2t) before the resultant was checked: the same 0.10).
    const std::string& roundTb = reports["round tube tension-bent of two rows"];
    ExpectIn(roundTb, "ф.(105) или (106)][0.73]");
    ExpectIn(roundTb, "где N = 100000 Н");
    ExpectIn(roundTb, "Q = 20000 Н (сочетание с наибольшим коэффициентом этой проверки), A = 2884 мм²");
    // The shear of the plane XY of the box 200 x 100 x 6 (Iy = 576.3 cm⁴),
    // Qy = 60 kN: Sy = 200·6·(50 - 3) + 6·(50 - 6)² = 68016 mm³, τ =
    // 60000·68016/(5763000·12) = 59.01 MPa, /139.2 = 0.42; the round tube 159
    // x 6 under Qz = 60 and Qy = 80 kN takes the resultant 100 kN:
    // 2·100000/(2884·139.2) = 0.50.
    ExpectIn(reports["rectangular tube with shear in both planes"],
             "Прочность по касательным напряжениям от Qy, п. 8.2.1, ф. (42)][0.42]");
    ExpectIn(reports["rectangular tube with shear in both planes"], "Qx = 60000 Н");
    ExpectIn(reports["round tube with shear in both planes"], "Q = 100000 Н");
    ExpectIn(reports["round tube with shear in both planes"], "ф. (42)][0.50]");
    // The column 400 x 10 failing in-plane stability (N = -2500 kN, My = 150
    // kN·m, L 6 m) has a web of λ̄w = 40·0.0341328 = 1.37 < 2.3: no stiffeners
    // are asked for (they were, whenever (109) exceeded 1).
    const std::string& stocky = reports["welded column failing with a stocky web"];
    ExpectIn(stocky, "Ребра не требуются");
    EXPECT_EQ(stocky.find("Требуется установка ребер"), std::string::npos);
    // A welded column of compression alone (900 x 6 + 2 x 300 x 14, kf 6 mm)
    // checks its welds too, the run itself (no kind of its rows has a weld
    // check), and the weld section follows that of central compression: the
    // largest leg of the web, 6 / (1.2·6) = 0.83 (п. 14.1.7а).
    const std::string& compressed = reports["welded column of a slender web"];
    ExpectIn(compressed, "Поясные сварные швы (сварной двутавр)");
    ExpectIn(compressed,
             "По максимальному катету шва стенки в соединении с внешней полкой, п. 14.1.7а][0.83]");
    // Each weld check prints the row of its own factor, not the row that
    // governs the strength. The beam with a web 1000 x 12 (Ix = 12·1000³/12 +
    // 2·(300·20³/12 + 6000·510²) = 4121.6e6 mm⁴), its second row
    // tension-bent (N = 200 kN, My = 100 kN·m, Qz = 600 kN): S = 300·20·510
    // = 3.06e6 mm³ at either flange; T = 600e3·3.06e6/4121.6e6 = 445.46 N/mm
    // over the weld metal of two welds 2·0.7·6·180·1 = 1512 N/mm: 0.295,
    // over the fusion boundary 2·1·6·166.5 = 1998 N/mm: 0.223 (the first
    // row's 100 kN gives T = 74.24 N/mm, 0.05 and 0.04); the strength (106)
    // stays the first row's: 1500e6·520/4121.6e6 = 189.2 MPa, 189.2/240 =
    // 0.79. The weld section says the same, once, in full after the bending
    // section (the tension-bent pass repeated its strength half).
    const std::string& welds = reports["welded beam with a tension-bent row"];
    ExpectIn(welds, "ф. (106)][0.79]");
    ExpectIn(welds, "шва стенки в соединении с внешней полкой, п. 7.1.6, ф.(193), (194)][0.29]");
    ExpectIn(welds,
             "границы сплавления шва стенки в соединении с внешней полкой, п. 7.1.6, ф.(193), (194)][0.22]");
    ExpectIn(welds, "Q = 600000 Н (сочетание с наибольшим коэффициентом этой проверки), S = 3060000 мм³");
    ExpectIn(welds, "T = 445.46 Н/мм");
    ExpectIn(welds, "Поясные сварные швы (сварной двутавр)");
    EXPECT_EQ(welds.find("Поясные сварные швы (сварной двутавр, составная балка)"), std::string::npos);
    ExpectIn(welds,
             "1) По металлу шва стенки в соединении с внешней полкой: T/(n·βf·kf·Rwf·γc) ≤ 1, T = Q·S/I; Q "
             "= 600000 Н");
    ExpectIn(two, "Q = 600000 Н (сочетание с наибольшим коэффициентом этой проверки), S = 3060000 мм³");
    // A composed beam whose rows are tension-bent alone: the run checks its
    // plate's welds itself, and the tension-bent section shows them with
    // their values (it printed Q, S, I, n, kf, Rwf = 0 beside factors 0.00,
    // the tension-bent kind's empty weld record). The tee 30БТ1 (A = 2040
    // mm²: flange 149·8 = 1192 at 4 mm, stem 141·5.5 = 775.5 at 78.5 mm,
    // fillets 72.5 at about 10.9 mm from the top) with the plate 200 x 10
    // below (2000 mm² at 154 mm): y0 = (66435 + 308000)/4040 = 92.68 mm, the
    // plate's S = 2000·(154 − 92.68) = 122640 mm³; T = 30000·S/I.
    {
        const std::string& composed = reports["composed tee tension-bent"];
        const std::size_t at = composed.find("\nПоясные сварные швы (");
        ASSERT_NE(at, std::string::npos) << composed;
        const std::string welds = composed.substr(at);
        const auto printed = NamedNumbers(welds.substr(0, welds.find("\n2) ")));
        ASSERT_TRUE(printed.count("S") && printed.count("Q")) << welds;
        EXPECT_NEAR(std::stod(printed.at("S")), 122640, 100) << welds;
        EXPECT_EQ(printed.at("Q"), "30000") << welds;
    }
    // The composed sections: the shear flow grows with |Q|, so the row of
    // the larger shear gives every weld factor (120 kN against 40 kN; 50 kN
    // against 30 kN).
    ExpectIn(reports["I-beam with a plate"],
             "Q = 120000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    ExpectIn(reports["tee turned over with a plate"],
             "Q = 50000 Н (сочетание с наибольшим коэффициентом этой проверки)");

    // The welded column 400 x 8 + 2 x 250 x 12 of C550 (Ry = 525, Ru = 625,
    // Rs = 0.58·525 = 304.5 MPa, γu = 1.3, γc = 1): A = 9200 mm², Ix =
    // 8·400³/12 + 2·(250·12³/12 + 3000·206²) = 297354667 mm⁴, Sx = 3000·206 +
    // 8·200·100 = 778000 mm³, Wxn,t = 297354667/212 = 1402616 mm³, λx =
    // 33.37, λ̄x = 33.37·√(525/206000) = 1.685.
    // Compressed-bent: the first row (N = -800 kN) governs the run, the
    // tensioned fibre (107) is the second's: δ = 1 - 0.1·300000·1.685²/
    // (9200·525) = 0.982, |-300000/9200 + 150e6/(0.982·1402616)| = |-32.61 +
    // 108.90| = 76.29 MPa, 76.29·1.3/625 = 0.16 (the first: δ = 0.953,
    // |-86.96 + 60e6/(0.953·1402616)| = 42.07 MPa, 0.09).
    const std::string& bent = reports["welded compressed-bent column of C550"];
    ExpectIn(bent, "Проверки при определяющих сочетаниях усилий: N = -800000 Н");
    ExpectIn(bent, "ф.(107)][0.16]");
    ExpectIn(
        bent,
        "N = -300000 Н, Mx = 150000000 Н·мм (усилия сочетания с наибольшим коэффициентом этой проверки)");
    // The step of its stiffeners: a = 1000 mm over 3·hef = 1200 mm, 0.83.
    ExpectIn(bent, "п. 9.4.4][0.83]");
    // Tension-bent: the second row (N = 100 kN, My = 150 kN·m) gives (107)
    // with δ = 1 (a tensile force never raises the moment): 100000/9200 +
    // 150e6/1402616 = 10.87 + 106.94 = 117.81 MPa, 117.81·1.3/625 = 0.245
    // -> 0.25; the shear (42) is the first row's: 200000·778000/
    // (297354667·8) = 65.41 MPa, 65.41/304.5 = 0.21 (the second's 50 kN:
    // 0.05). The web, λ̄w = 400/8·√(525/206000) = 2.524 against 3.2: 0.79
    // in either row, governs: the first row keeps it, in the tension-bent
    // section and in the bending section of the checks the rows keep of
    // their bending, where the support section gives 200000/(400·8·304.5)
    // = 0.21, the stiffeners of п. 8.5.9 the web's 0.79 and its slenderness
    // of п. 8.5.3 the second row's 2.524/(6·√(525/90.02)) = 0.17 (|σ| =
    // 150e6·200/297354667 - 10.87 = 90.02 MPa at the compressed edge).
    // The web's 0.79 is the same in every row and names none: the heading
    // names the row of the largest factor that tells the rows apart, the
    // second row's (107) 0.25 (the first row's shear 0.21).
    const std::string& tension = reports["welded tension-bent column of C550"];
    ExpectIn(tension, "Проверки при определяющих сочетаниях усилий: N = 100000 Н, Mx = 150000000 Н·мм");
    ExpectIn(tension, "ф. 54][0.21]");
    ExpectIn(tension, "п. 8.5.9.][0.79]");
    ExpectIn(tension, "п. 8.5.3.][0.17]");
    ExpectIn(tension, "ф.(107)][0.25]");
    ExpectIn(tension, "п. 8.2.1, ф. (42)][0.21]");
    ExpectIn(tension, "Qy = 200000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    // The welds of a welded member are checked whatever the kinds of its
    // rows: the run of tension-bent rows alone checks them itself and the
    // report shows their section after the tension-bent one (it showed
    // none: the tension-bent kind has no weld position, and a table of
    // zeros before that). The shear flow of the first row (Qz = 200 kN) at
    // flange 1: S = 250·12·206 = 618000 mm³, T = 200e3·618000/297354667 =
    // 415.67 N/mm. Its rows are bending rows for their lateral-torsional
    // stability alone, whose section lists the welds as not computed there
    // (its line says so).
    ExpectIn(tension, "Поясные сварные швы (сварной двутавр)");
    ExpectIn(tension, "T = 415.67 Н/мм");
    ExpectIn(tension, "14) Поясные сварные швы: проверка не выполнялась; коэффициент использования -.");

    // Formula (105), n = 1.5 and cx, cy of table Е.1 (cy = 1.47; cx from
    // Af/Aw by interpolation between 1.12 at 0.5 and 1.07 at 1.0). The
    // welded column: Af/Aw = 3000/3200 = 0.94, cx = 1.076, Wyn = 2·31267067/250
    // = 250137 mm³; (500000/(9200·240))^1.5 + 100e6/(1.076·1402616·240) +
    // 10e6/(1.47·250137·240) = 0.108 + 0.276 + 0.113 = 0.50.
    ExpectIn(reports["welded compressed-bent column of class 2"], "ф.(105) или (106)][0.50]");
    // 30Б1 of C390Б (Ry = 380, A = 4080 mm², Wx = 424042, Wy = 59329 mm³):
    // Af/Aw = 0.77, cx = 1.093; (200000/(4080·380))^1.5 + 50e6/(1.093·424042·
    // 380) + 5e6/(1.47·59329·380) = 0.046 + 0.284 + 0.151 = 0.48.
    ExpectIn(reports["rolled tension-bent of class 2"], "ф.(105) или (106)][0.48]");
    // Their second rows have τ = Q/(hw·tw) above 0.5·Rs (500000/3200 = 156 >
    // 69.6 MPa; 300000/(282·5.5) = 193 > 110.2 MPa): their own strength
    // formula is (106), yet the report prints (105) of the rows of the
    // strength factor. Their shear at the neutral axis governs (44), as it
    // does (42): 500000·778000/(297354667·8) = 163.5 MPa, 163.5/139.2 = 1.17
    // (the web edge: 0.87·√(6.11² + 3·129.9²)/240 = 0.82); 300000·237530/
    // (63182200·5.5) = 205.1 MPa, 205.1/220.4 = 0.93.
    ExpectIn(reports["welded compressed-bent column of class 2"], "Формула (105)");
    ExpectIn(reports["welded compressed-bent column of class 2"], "ф. (44)][1.17]");
    ExpectIn(reports["rolled tension-bent of class 2"], "Формула (105)");
    ExpectIn(reports["rolled tension-bent of class 2"], "ф. (44)][0.93]");
    // The column braced out of plane: both web checks are made, from
    // different rows, each printing the condition, λ̄uw and μ of its own row
    // (both printed the one limit of whichever check rose last, and the c·φy
    // and φe of the checks (109) and (111), so that one of them showed a limit
    // it did not use). λ̄w = 400/8·√(240/206000) = 1.71 in both.
    const std::string& braced = reports["welded compressed-bent column braced out of plane"];
    ExpectIn(braced, "п. 9.4.2:\nПри c·φy = ");
    ExpectIn(braced, "п. 9.4.3:\nПри c·φy = ");
    ExpectIn(braced, "λ̄w = 1.71, λ̄uw = ");
    // The class 2 column with m = |My/N|·A/W = 1500·9200/1402616 = 9.84 > 5:
    // its web factor is the plastic-web ratio, which the line names (it
    // printed λ̄w ≤ k·λ̄uw, 1.71/5.03 = 0.34, beside the factor of fpl).
    ExpectIn(reports["welded compressed-bent column of class 2, m > 5"],
             "При m = 9.84 > 5 в элементе класса 2");
    // The lightly loaded column: μ = min(1.25, √(c·φy·A·Ry/|N|)) = min(1.25,
    // √(0.1·9200·240/100000)) = 1.25 raises both the web and the flange limit
    // (the flange line printed k = 1 beside λ̄f/(1.25·λ̄uf)). The raise asks
    // λ/λu above α of table 32, held at 0.5, in both planes: the column is
    // 15 m in XZ, λx/λu = 83.43/150 = 0.56, and 9 m in XY, 154.38/150 = 1.03
    // (it was 6 m in XZ, 33.37/150 = 0.22, which the bare α = 0.18 of the
    // compressed-bent kind let raise and the centrally compressed kind's α
    // does not).
    const std::string& raised = reports["welded compressed-bent column, raised limits"];
    // (The line's values stand in a paragraph of their own, the factor in
    // the next: a check not made prints none of them.)
    ExpectIn(raised, "п. 9.4.7:\nλ̄f ≤ k·λ̄uf; λ̄f = 0.34, λ̄uf = ");
    ExpectIn(raised, ", k = 1.25.\nКоэффициент использования");
    // The deflection line of a beam from the beam model prints the
    // deflection of the checked beam under its loads, f = 5·(g·m/m0 +
    // p)·L⁴/(384·E·I): the model's f0 with its self-weight part grown by
    // m/m0 and the whole by I0/I. The rolled 30Б1 (A = 4080 mm², m = 4080·
    // 7.85e-3 = 32.03 kg/m, I = 63182200 mm⁴) of a model of m0 = 25 kg/m,
    // I0 = 5e7 mm⁴ over 6 m, imposed 10 kN/m and the self weight 0.24525 kN/m
    // of the model (normative): m/m0 = 1.2811, ((1.2811 − 1)·0.4018 +
    // 16.785)·5e7/63182200 = 16.898·0.79136 = 13.37 mm, and directly
    // 5·(10 + 0.24525·1.2811)·6000⁴/(384·206000·63182200) = 13.37 mm; the
    // limit of СП 20.13330 table Д.1 for a span of 6 m, l/200 = 30 mm;
    // 13.37/30 = 0.45. The table of design forces holds the forces checked:
    // Qz = 36.77 + 0.2811·0.773 = 36.99, My = 55.16 + 0.2811·1.159 = 55.49.
    const std::string& modelRolled = reports["rolled beam of the beam model"];
    // (fu with its l and N: 6000/200 = 30 mm; m and m0 beside their ratio.)
    ExpectIn(modelRolled,
             "f ≤ fu; f = 13.4 мм, fu = 30 мм = l/200 (табл. Д.1 СП 20.13330; пролет l = 6000 мм); "
             "коэффициент использования 0.45.");
    ExpectIn(modelRolled, "[1][0.0][0.0][37.0][0.0][0.0][0.0] / [2][0.0][55.5][0.0][0.0][0.0][0.0]");
    ExpectIn(modelRolled,
             "m/m0 = 1.281 (m = A·ρ = 32.03 кг/м — масса 1 м проверяемого сечения, A = 4080 мм², ρ = 7850 "
             "кг/м³; m0 = 25 кг/м — масса 1 м сечения расчетной модели).");
    ExpectIn(modelRolled,
             "f = ((m/m0 − 1)·fg + f0)·I0/Ix = ((1.281 − 1)·0.402 + 16.785)·5000.0/6318.2 = 13.37 мм");
    // The roof beam of 7.5 m under a wind uplift of 3.15 kN/m, the model run
    // with 50Б1 (own weight 0.711 kN/m, Ix 36841.89 cm⁴), 18Б1 checked (A
    // 19.58 cm², Ix 1062.74 cm⁴): 18Б1 deflects most under the wind's
    // combination, the second. Its deflection in the model of 50Б1, f0 =
    // 5·(0.711 + 0.5 − 3.15)·7500⁴/(384·206000·368418900) = −1.0526 mm, of
    // which the own weight's fg = 5·0.711·7500⁴/(…) = 0.3860 mm against |f|;
    // m/m0 = 19.58/92.38 = 0.212: (1.0526 − 0.788·(−0.3860))·36841.89/
    // 1062.74 = 47.03 mm, over l/212.5 = 35.29 mm (table Д.1 for 7.5 m: 200 +
    // 50·1.5/6): 1.33.
    const std::string& roof = reports["roof beam over the model of a heavier section"];
    ExpectIn(roof,
             "Прогиб расчетной модели (сочетание 2) f0 = 1.053 мм, в том числе от собственного веса fg = "
             "-0.386 мм");
    ExpectIn(roof,
             "f = ((m/m0 − 1)·fg + f0)·I0/Ix = ((0.212 − 1)·(-0.386) + 1.053)·36841.9/1062.7 = 47.03 мм");
    ExpectIn(roof,
             "f ≤ fu; f = 47 мм, fu = 35.3 мм = l/212.5 (табл. Д.1 СП 20.13330; пролет l = 7500 мм); "
             "коэффициент использования 1.33.");
    // The span of 7.5 m under its own weight and an uplift of 1 kN/m, the
    // model run with 14Б1 (0.103 kN/m, Ix 434.86 cm⁴), 70Б1 checked (A
    // 164.74 cm², Ix 125922.2 cm⁴): the model's 14Б1 rises, f0 =
    // 5·(0.103 − 1)·7500⁴/(384·206000·4348600) = −41.253 mm, its own
    // weight's part fg = 5·0.103·7500⁴/(…) = 4.737 mm; m/m0 = 164.74/13.39 =
    // 12.303: (11.303·4.737 − 41.253)·434.86/125922.2 = 0.04 mm downwards.
    const std::string& uplift = reports["uplift span over the model of a lighter section"];
    ExpectIn(uplift, "f0 = -41.253 мм, в том числе от собственного веса fg = 4.737 мм");
    ExpectIn(uplift, "((12.303 − 1)·4.737 + (-41.253))·434.9/125922.2 = 0.04 мм");
    // The span of 12 m, the model run with 60Б1 (its rows from (1, 1, 0)),
    // 20Б1 checked: its largest shear and moment are those of the third
    // combination, (0.5, 1, 1), q = 0.5·1.05·0.209 + 1.2 = 1.3097 kN/m and P
    // 3.6 kN at 4 m: at the support 6q + 3.6·8/12 = 10.26 kN, in the span
    // (12 − x)·(q·x/2 + 1.2) = 31.33 kN·m at x = 5.08 m (the model's station
    // at 5.10 m, 31.32). The table prints those rows; the sentence under it
    // names their combination and place.
    const std::string& part = reports["span of 12 m over the model of a heavier section"];
    ExpectIn(part, "[1][0.0][0.0][10.3][0.0][0.0][0.0] / [2][0.0][31.3]");
    ExpectIn(
        part,
        "дает другое сочетание расчетной модели или другая точка балки, взяты по ним: № 1 — сочетание 3, "
        "x = 0.00 м, № 2 — сочетание 3, x = 5.10 м");
    // The welded beam 500 x 8 + 2 x 200 x 12 (A = 8800 mm², m = 69.08 kg/m,
    // I = 8·500³/12 + 2·(200·12³/12 + 2400·256²) = 397963733 mm⁴) of a model
    // of two spans of 6 m (L = 12 m), m0 = 60 kg/m, I0 = 3.5e8 mm⁴: m/m0 =
    // 1.1513, ((0.1513·0.0573 + 2.0043)·3.5e8/397963733 = 1.77 mm, directly
    // 0.0054159·(20 + 0.5886·1.1513)·6000⁴/(206000·397963733) = 1.77 mm. The
    // limit of table Д.1 is by the span, 6 m: 6000/200 = 30 mm (not l/250 of
    // the whole 12 m, 24 mm); 1.77/30 = 0.06. The forces checked: My =
    // -110.78 − 0.1513·2.781 = -111.20, Qz = 92.32 + 0.1513·2.318 = 92.67,
    // My = 62.31 + 0.1513·1.564 = 62.55.
    const std::string& twoSpans = reports["welded beam of two spans of the beam model"];
    ExpectIn(twoSpans,
             "f ≤ fu; f = 1.8 мм, fu = 30 мм = l/200 (табл. Д.1 СП 20.13330; пролет l = 6000 мм); "
             "коэффициент использования 0.06.");
    ExpectIn(twoSpans, "[1][0.0][-111.2][92.7][0.0][0.0][0.0] / [2][0.0][62.5][0.0][0.0][0.0][0.0]");
    ExpectIn(twoSpans, "m/m0 = 1.151 (m = A·ρ = 69.08 кг/м — масса 1 м проверяемого сечения, A = 8800 мм²");
    ExpectIn(twoSpans, "m0 = 60 кг/м — масса 1 м сечения расчетной модели).");
    ExpectIn(twoSpans, "·35000.0/39796.4 = 1.77 мм");
    // A typed row of 30Б1 over 6 m, My = 90 kN·m, Qz = 60 kN with qz =
    // 20 kN/m, gives the support row (My − qz·L²/8 = 0, Qz = 60 kN) and the
    // midspan row (My = 90 kN·m, Qz − qz·L/2 = 0): the strength prints the
    // second, 90e6·149/63182200 = 212.2 MPa, 212.2/380 = 0.56; the shear the
    // first, 60000·237530/(63182200·5.5·220.4) = 0.19. The deflection under
    // the characteristic load Krn·qz = 0.8·20 = 16 kN/m: 5·16·6000⁴/(384·
    // 206000·63182200) = 20.74 mm against 6000/200 = 30 mm: 0.69.
    const std::string& typedQz = reports["rolled beam under qz"];
    ExpectIn(typedQz, "ф. (106)][0.56]");
    ExpectIn(typedQz,
             "Mx = 90000000 Н·мм, My = 0 Н·мм (усилия сочетания с наибольшим коэффициентом этой проверки)");
    ExpectIn(typedQz, "ф. (42)][0.19]");
    ExpectIn(typedQz, "Qy = 60000 Н (сочетание с наибольшим коэффициентом этой проверки)");
    ExpectIn(typedQz,
             "f ≤ fu; f = 20.7 мм, fu = 30 мм = l/200 (табл. Д.1 СП 20.13330; пролет l = 6000 мм); "
             "коэффициент использования 0.69.");
    // With a camber of 10 mm the check takes 20.74 − 10 = 10.74 mm, and the
    // line says so: 10.74/30 = 0.36.
    ExpectIn(
        reports["rolled beam under qz with a camber"],
        "f = 10.7 мм (прогиб от нагрузки за вычетом строительного подъема 10 мм), fu = 30 мм = l/200 (табл. "
        "Д.1 СП 20.13330; пролет l = 6000 мм); коэффициент использования 0.36.");
    // The rack column of two regions prints each check with the values of
    // the element that gave its factor. 20К2: ix = 3000/34.82 = 86.16 mm,
    // iy = 2100/41.83 = 50.20 mm; the lower region (lef 3000 and 2100 mm)
    // governs the run, the upper (lef 6000 and 3000 mm) the slenderness:
    // λx = 6000/86.16 = 69.64, 69.64/150 = 0.46; λy = 3000/50.20 = 59.76,
    // 59.76/150 = 0.40; and (111) with φy = 0.737 of λ̄y = 2.039 (curve c).
    // The tube 160 x 120 x 5 of three elements: the largest factor is
    // element 2's (6 m; (120) 1.37), the row of the largest |My| element
    // 1's. The slenderness table is element 2's alone: lef 6000 mm in both
    // planes beside λ = 6000/i (λ̄ and φ of that λ, above); φ in XY is no
    // longer φc of out-of-plane bending (1.00): λ̄y = 4.23 > 3.8 gives
    // 7.6/4.23² = 0.42.
    const std::string& three = reports["column of three elements"];
    ExpectIn(three, "Элемент с наибольшим коэффициентом использования — 2");
    ExpectIn(three, "Расчетные длины, гибкости и коэффициенты φ — элемента 2.");
    ExpectIn(three, "[Расчетная длина lef, мм][6000][6000] / ");
    ExpectIn(three, "[Коэффициент устойчивости φ (п. 7.1.3)][0.62][0.42]");
    const std::string& rack = reports["rolled column of the rack model"];
    // (Values and factor in paragraphs of their own, as above.)
    ExpectIn(rack, "λx = 69.64, λu = 150, k = 1.\nКоэффициент использования 0.46.");
    ExpectIn(rack, "λy = 59.75, λu = 150, k = 1.\nКоэффициент использования 0.40.");
    ExpectIn(rack, "φy = 0.74, c·φy = 0.17");
    // φb of (111) names the rule it is computed by (table Ж.1 for a flange
    // with restraints that divide the span, any load), not the scheme and
    // load of the lateral-torsional check, which it does not read (a rack
    // under a point load printed «Равномерно распределенная»).
    const std::string phiB111 = rack.substr(rack.find("Коэффициент φb при расчете по ф. (111)"));
    EXPECT_NE(
        phiB111.substr(0, phiB111.find('\n'))
            .find(" — по прил. Ж с ψ по табл. Ж.1 для сжатого пояса с закреплениями, делящими пролет на "
                  "равные части (нагрузка любая"),
        std::string::npos)
        << phiB111;
    EXPECT_EQ(phiB111.substr(0, phiB111.find('\n')).find("нагрузка в пролете"), std::string::npos);
    // The slenderness of each plane from the element of its factor. 35Б4:
    // ix = 149.35, iy = 40.57 mm; element 1: λx = 12000/149.35 = 80.35,
    // λy = 6000/40.57 = 147.89; element 2: λx = 7000/149.35 = 46.87, λy =
    // 7000/40.57 = 172.54. Tension-bent (λu 400): 80.35/400 = 0.20 of
    // element 1 and 172.54/400 = 0.43 of element 2 (it printed λx = 46.87
    // beside 0.20); compressed-bent the same λ against its λu.
    for (const char* run :
         {"rolled tension-bent of two elements", "rolled compressed-bent of two elements"}) {
        SCOPED_TRACE(run);
        ExpectIn(reports[run], "λx = 80.35, λu = ");
        ExpectIn(reports[run], "λy = 172.54, λu = ");
    }
    ExpectIn(reports["rolled tension-bent of two elements"],
             "λx = 80.35, λu = 400, k = 1.\nКоэффициент использования 0.20.");
    // Check 8 of 55БТ2 with its plate 270 x 10 on top (C345Б: the plate at
    // 10 mm Ry = 335, the profile's flange of 10 to 20 mm Ry = 315), 7 m,
    // restraints dividing the span: the compressed flange is the plate, and
    // φ1 and (69) take its Ry. φ1 = 0.766 with Ry = 315 (the same beam's
    // value of the profile's Ry) is 0.766·315/335 = 0.720 with 335; (69):
    // 1e8/(0.720·833113·335) = 0.4976 -> 0.50 (it printed φb 0.766 with the
    // heading's Ry 315 beside 0.47, which mixed the two).
    const std::string& plateOnTop = reports["composed beam compressed at its plate"];
    ExpectIn(plateOnTop, "[8][Устойчивость по изгибно-крутильной форме, п. 8.4.1][0.50]");
    ExpectIn(plateOnTop, "φb = 0.72, Wcx = 833113 мм³, Wy = 121500 мм³, Ry = 335 МПа — стали сжатого пояса");
    // The overhang of the compressed lower flange 400 x 10 of the web 950 x
    // 14: bef = (400 − 14)/2 = 193 mm, λ̄f = 193/10·√(340/206000) = 0.78 (the
    // table printed flange 1's bef = (120 − 14)/2 = 53 beside it).
    ExpectIn(reports["welded beam of unequal flanges, the wide one compressed"],
             "[Ширина свеса пояса bef (от стенки), мм][193] / [Толщина пояса этого свеса tf, мм][10] / ");
    // (106) of 45БТ4 with a plate 210 x 8 below (Ixn = 74513247 mm⁴, the
    // upper fibre 90.13 mm, the stem's end at the plate 140.87 mm and the
    // plate's fibre 148.87 mm from the centroid), My = 3.4 kN·m on the upper
    // flange alone (Wfy = 136013 mm³: 25.0 MPa), C255Б: the profile (tf 20
    // mm) Ry 240, the plate (8 mm) Ry 250: under Mx = −22 kN·m the upper
    // fibre 22e6·90.13/74513247 = 26.61 + 25.0 = 51.61 MPa: 51.61/240 = 0.215
    // (the run added My's stress to the plate's fibre too: (43.95 +
    // 25.0)/240 = 0.29); under −60 kN·m the plate's fibre 119.87/250 =
    // 0.4795 -> 0.48 against the stem's 113.43/240 = 0.4726 and the upper
    // 72.58 + 25.0 = 97.58/240 = 0.4066, the line naming its fibre and its
    // steel. (It was 0.50 = 119.87/240, the plate's fibre over the profile's
    // Ry: each fibre now takes the Ry of its own part.)
    ExpectIn(
        reports["composed beam with My on its upper flange"],
        "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф. (105) с учетом п. 8.2.3, или ф. (106)][0.22]");
    const std::string& plateFibre =
        reports["composed beam with My on its upper flange, the plate's fibre governs"];
    ExpectIn(
        plateFibre,
        "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф. (105) с учетом п. 8.2.3, или ф. (106)][0.48]");
    ExpectIn(plateFibre,
             "y = 148.87 мм — волокно пояса, не воспринимающего My (My приложен к верхнему поясу): у него "
             "слагаемое My/Wfy = 0");
    ExpectIn(plateFibre, "Ry = 250 МПа — стали пластины, в которой лежит это волокно, γc = 1.");
    // (106) of 55БТ2 of C345 with a plate 270 x 10 of C245 below (Ixn =
    // 128393669 mm⁴, the plate's fibre 154.11 mm and the stem's end 144.11
    // mm from the centroid) under 225 kN·m: the plate's fibre 225e6·154.11/
    // 128393669 = 270.07 MPa over its own Ry 240 = 1.1253 -> 1.13 (it
    // printed 0.84 = 270.07/320 with the profile's Ry); the same tee of C245
    // with a plate of C345 under 150 kN·m: the stem's end 168.36 MPa over
    // the profile's 240 = 0.70 (the plate's fibre 180.05/340 = 0.53).
    const std::string& weakerPlate = reports["composed tee of C345 with a plate of C245"];
    ExpectIn(
        weakerPlate,
        "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф. (105) с учетом п. 8.2.3, или ф. (106)][1.13]");
    ExpectIn(weakerPlate, "y = 154.11 мм, Mx = 225000000 Н·мм");
    ExpectIn(weakerPlate, "Ry = 240 МПа — стали пластины, в которой лежит это волокно, γc = 1.");
    const std::string& strongerPlate = reports["composed tee of C245 with a plate of C345"];
    ExpectIn(
        strongerPlate,
        "[1][Прочность по нормальным напряжениям, п. 9.1.1 ф. (105) с учетом п. 8.2.3, или ф. (106)][0.70]");
    ExpectIn(strongerPlate, "y = 144.11 мм, Mx = 150000000 Н·мм");
    ExpectIn(strongerPlate, "Ry = 240 МПа — стали профиля, в котором лежит это волокно, γc = 1.");
    // The tension-bent tee 30БТ1 of C255Б (tf 8 mm: Ry 250) with a plate 200
    // x 12 (Ry 240): the section's Ry is the plate's 240, its web's Ryw the
    // profile's 250, which (44) of the web takes and now prints beside it:
    // 0.87·√(154.6² + 3·30.06²)/250 = 0.568 -> 0.57 (with the heading's Ry
    // 240 the line gave 0.59).
    const std::string& tensionBent = reports["composed tee tension-bent of two ranges"];
    ExpectIn(tensionBent, "[3][Прочность стенки по эквивалентным напряжениям, п. 8.2.1 ф. (44)][0.57]");
    ExpectIn(tensionBent, "Ry = 240 МПа, Ryw = 250 МПа, γc = 1.");
    ExpectIn(tensionBent, "|τxy| = 30.06 МПа (на кромке стенки), Ryw = 250 МПа — стали стенки (профиля)");
    // φ1,q of the model cantilever 35Б4 (C245, 11 m; Iy = 15289000, Ix =
    // 207197100 mm⁴, It = 824831 mm⁴, h = 361 mm) with its inputs, read for
    // combination 1 (1, 3) at its root moment 6·11 + 3·20 = 126 kN·m (the
    // rows are those of combination 2, 198 kN·m): αq = 1.54·(824831/
    // 15289000)·(11000/361)² = 77.14; the load on the lower flange taken on
    // the side opposite to where it comes from: ψq = 7 + 0.05·77.14 =
    // 10.857; φ1,q = 10.857·(15289000/207197100)·(361/11000)²·206000/240 =
    // 0.741 (it printed 0.741 alone, named a spread load).
    const std::string& modelTip =
        reports["model cantilever, a load and a moment at the free end, a combination without a row"];
    ExpectIn(
        modelTip,
        "φ1,q = 0.741 — φ1 нагрузки по табл. Ж.2 (сосредоточенная нагрузка на конце консоли; критический "
        "момент эпюры линеен по ее ординатам); φ1,q = ψq·(Iy/Ix)·(hq/l)²·E/Ry, ψq = 10.857 по табл. Ж.2 при "
        "αq = 77.14 = 1,54·(It/Iy)·(l/hq)², hq = 361 мм");
    ExpectIn(modelTip,
             "Устойчивость проверена по сочетанию 1 модели балки при его наибольшем моменте M = -126000000");
    // The tension-bent 40Б1 under N = +400 kN, My = 110, Mz = 6 kN·m, Qz =
    // 70, Qy = 3 kN: its heading prints Qy = 70000 Н and Qx = 3000 Н (it
    // printed no Qx).
    const std::string& both = reports["rolled tension-bent in both planes"];
    ExpectIn(both.substr(both.find("Растянуто-изгибаемый элемент (двутавр)")),
             "Проверки при определяющих сочетаниях усилий: N = 400000 Н, Mx = 110000000 Н·мм, My = 6000000 "
             "Н·мм, Qy = 70000 Н, Qx = 3000 Н;");
    // The welded column of 24 m under N = 10 kN, My = 1 kN·m and N = 50 kN,
    // My = 20 kN·m: the slenderness 411.68/400 = 1.03 of both rows governs
    // the run; the heading prints the second row, of the larger strength
    // (50000/9200 + 20e6·212/297354667)/240 = 0.082 (it printed the first).
    const std::string& slenderTension = reports["welded tension-bent column of 24 m of two rows"];
    ExpectIn(slenderTension, "[1.03]");
    ExpectIn(slenderTension, "Проверки при определяющих сочетаниях усилий: N = 50000 Н, Mx = 20000000 Н·мм,");
    // φb of (111) with the steps of its rule, by hand: the welded column of
    // 12 m (web 600 x 8, flanges 2 x 200 x 10, C255: Ry = 240 MPa at 10 mm),
    // h = hw + t = 610 mm between the flanges' axes; α = 8·(12000·10/(610·
    // 200))²·(1 + 0,5·610·8³/(200·10³)) = 8·0.967482·1.780800 = 13.783
    // (Ж.3); ψ = 2.25 + 0.07·13.78 = 3.2146 (table Ж.1, restraints dividing
    // the span), 3.21; Iy = 2·10·200³/12 + 600·8³/12 = 13358933 mm⁴, Ix =
    // 8·600³/12 + 2·(200·10³/12 + 2000·305²) = 516133333 mm⁴; φ1 =
    // 3.21·(13358933/516133333)·(610/12000)²·206000/240 = 0.1843, 0.18 = φb
    // (≤ 0.85). The elastic bound does not bite: It = 0.43·(600·8³ + 2·200·
    // 10³) = 304096 mm⁴, Iw = 6666667·610²/2 = 1.2403e12 mm⁶, G = 78000 MPa:
    // Mcr = π²·206000·13358933/12000²·√(Iw/Iy + 12000²·G·It/(π²·E·Iy)) =
    // 188614·√(92847 + 125757) = 88.19 kN·m, φ1 = 88.19e6/(1664946·240) =
    // 0.220 > 0.18.
    const std::string& longColumn = reports["welded compressed-bent column of 12 m"];
    const std::string phiBLong = longColumn.substr(longColumn.find("Коэффициент φb при расчете по ф. (111)"));
    const std::string phiBSteps = phiBLong.substr(0, phiBLong.find("\n7)"));
    ExpectIn(phiBSteps, "ф. (111): φb = 0.18 — по прил. Ж с ψ по табл. Ж.1");
    ExpectIn(
        phiBSteps,
        "φ1 = 0.18 по ф. (Ж.1): φ1 = ψ·(Iy/Ix)·(h/lef)²·E/Ry, где ψ = 3.21 (табл. Ж.1 при α = 13.78 = "
        "8·(lef·t/(h·b))²·(1 + 0,5·h·tw³/(b·t³)), b = 200 мм, t = 10 мм, tw = 8 мм, h = hw + t = 610 мм; "
        "ψ = 2,25 + 0,07·α (два и более закрепления сжатого пояса, делящие пролет на равные части)), "
        "Iy = 13358933 мм⁴, Ix = 516133333 мм⁴, h = 610 мм, lef = 12000 мм, E = 206000 МПа; при φ1 ≤ "
        "0,85 φb = φ1 = 0.18.");
    EXPECT_EQ(phiBSteps.find("Упругий критический момент"), std::string::npos) << phiBSteps;
    // The welds of the tee and its plate name the plate a plate in their
    // table as in their lines (the table said «листа» and «полки с
    // пластиной»).
    ExpectIn(
        reports["composed tee with a plate"],
        "[2][По металлу границы сплавления шва стенки в соединении с пластиной, п. 7.1.6, ф.(193), (194)]");
    ExpectIn(reports["composed tee with a plate"],
             "[3][По металлу шва пластины в соединении со стенкой, п. 7.1.6, ф.(193), (194)]");
}

}  // namespace

namespace {

// A check not made prints its title, «Проверка не выполнялась.» and its
// factor "-", nothing else: the bending table of the tension-bent 40Б1
// (N = +400 kN, My = 110, Mz = 6 kN·m, Qz = 70, Qy = 3 kN; lef 6 and 3 m),
// whose rows are bending rows for the checks of their bending that the
// tension-bent list lacks alone (its line 2 printed Qy = 70000 Н and
// «сочетание с наибольшим коэффициентом этой проверки»). Of those kept, the
// support section prints its values: (54) 70000/(7·374·0.58·380) =
// 70000/(2618·220.4) = 0.121, (55) on the flange that carries Qy
// 3000/(199·11·220.4) = 0.006; and the need of stiffeners, λ̄w = (374 -
// 2·16)/7·√(380/206000) = 2.098 against 3.2: 0.66.
// The square tube 40x40x2 (A = 2.94 cm², I = 6.94 cm⁴ of its table) of
// C245 over 3 m under N = -300 kN, My = 30, Mz = 10 kN·m: i = √(69400/294)
// = 15.364 mm, λ = 3000/15.364 = 195.26, λ̄ = 195.26·√(240/206000) = 6.665
// in both planes; δ = 1 − 0.1·300000·6.665²/(294·240) = 1 − 18.887 =
// −17.887 < 0: (120) and (121) do not apply (δ vanishes at |N| =
// 10·294·240/6.665² = 15885 N); the lines said δ = −17.886 beside a factor
// 999.00 and printed φe, c and W that mean nothing there.
TEST_F(TracedReportTest, ChecksNotMadePrintThatAlone) {
    boxes.AllowAny();
    const std::vector<Section> beam = CheckSections(Outline(report_test::TensionBentBothPlanesRun(), "40b1"));
    const Section* bending = nullptr;
    for (const Section& s : beam)
        if (s.heading.find("Изгибаемый элемент") != std::string::npos) bending = &s;
    ASSERT_NE(bending, nullptr);
    const std::map<int, std::string> titles = {
        {2, "2) Прочность стенки при действии поперечной силы, п. 8.2.1, ф. (42):"}};
    for (const CheckText& c : bending->checks) {
        if (c.number == 4) {
            EXPECT_EQ(c.factor, "0.12");
        }
        if (c.number == 5) {
            EXPECT_EQ(c.factor, "0.01");
        }
        if (c.number == 11) {
            EXPECT_EQ(c.factor, "0.66");
        }
        if (!titles.count(c.number)) continue;
        EXPECT_EQ(c.factor, "-");
        EXPECT_EQ(c.text, titles.at(c.number) + "\nПроверка не выполнялась.\nКоэффициент использования -.\n");
    }
    // Its lateral-torsional stability, made, prints its values.
    for (const CheckText& c : bending->checks) {
        if (c.number == 8) {
            EXPECT_NE(c.text.find("Mx = 110000000 Н·мм"), std::string::npos) << c.text;
        }
    }

    const std::vector<Section> tube = CheckSections(Outline(report_test::OverloadedSquareTubeRun(), "tube"));
    ASSERT_FALSE(tube.empty());
    const auto number = [](const std::string& text, const std::string& name) {
        const auto values = NamedNumbers(text);
        const auto it = values.find(name);
        return it == values.end() ? NAN : std::stod(it->second);
    };
    int lines = 0;
    for (const CheckText& c : tube[0].checks) {
        if (c.number != 6 && c.number != 7) continue;
        ++lines;
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.factor, "999.00");
        EXPECT_NE(c.text.find(c.number == 6 ? "Формула (121) неприменима" : "Формула (120) неприменима"),
                  std::string::npos);
        EXPECT_NEAR(number(c.text, "δ"), -17.887, 0.003);
        EXPECT_NEAR(number(c.text, "|N|"), 300000, 0.5);
        EXPECT_NEAR(number(c.text, c.number == 6 ? "λ̄x" : "λ̄y"), 6.665, 0.0006);
        EXPECT_NEAR(number(c.text, "Aбр"), 294, 0.05);
        EXPECT_NEAR(number(c.text, "Ry"), 240, 0.05);
        EXPECT_NE(c.text.find(" = 15885 Н"), std::string::npos);
        // Nothing of the formula that does not apply.
        for (const char* name : {"φe", "c", "W", "m_ef"})
            EXPECT_TRUE(std::isnan(number(c.text, name))) << name;
    }
    EXPECT_EQ(lines, 2);
}

// The element kind of a check section by its heading: bending,
// compressed-bent or tension-bent; -1 for another.
int BentKindOf(const Section& s) {
    if (s.heading.find("Сжато-изгибаемый элемент") != std::string::npos) return checks::kCompressedBent;
    if (s.heading.find("Растянуто-изгибаемый элемент") != std::string::npos) return checks::kTensionBent;
    if (s.heading.find("Изгибаемый элемент") != std::string::npos) return checks::kBending;
    return -1;
}

// Whatever check of a tube's bent kinds a run leaves unmade, its line says
// so and prints none of the values it would have taken, in each section of
// round, square and rectangular tubes, bent, compressed-bent and
// tension-bent: each run's report again with every check of those sections
// marked not made, but the lines that print a check's values wherever the
// run has them (the limiting slenderness of both planes, one line for both
// factors, made with every row of its kind; the deflection, where the run
// has one). The tension-bent tubes make every check of their rows today;
// their lines printed Q, S, I, t, σ and τ0 beside a factor "-" where they
// would not, as the other kinds' kept tables did.
TEST_F(TracedReportTest, EveryTubeSectionSaysOfAnyCheckNotMadeThatItWasNot) {
    boxes.AllowAny();
    const ReportRun runs[] = {
        {"rectangular tube bent", report_test::TubeBendingRun},
        {"round tube bent", report_test::RoundTubeBendingRun},
        {"rectangular tube compressed-bent", report_test::TubeCompressedBentTwoRowsRun},
        {"round tube compressed-bent", report_test::RoundTubeCompressedBentRun},
        {"square tube compressed-bent", report_test::SquareTubeCompressedBentRun},
        {"rectangular tube tension-bent", report_test::TubeTensionBentTwoRowsRun},
        {"round tube tension-bent", report_test::RoundTubeTensionBentRun},
    };
    std::set<std::string> sections;  // the headings whose checks were all marked
    for (const ReportRun& run : runs) {
        SCOPED_TRACE(run.name);
        report::ReportSnapshot s = run.make();
        for (const Section& made : CheckSections(Outline(s, run.name))) {
            const int kind = BentKindOf(made);
            if (kind < 0) continue;
            std::set<int> kept;
            for (const CheckText& c : made.checks)
                if (c.title.rfind("Предельн", 0) == 0) kept.insert(c.number);
            const std::size_t g = static_cast<std::size_t>(kind);
            int line = 0;
            for (std::size_t k = 0; k < s.utilisation.factor[g].size(); ++k)
                if (s.utilisation.perform_flags[g][k] == 1 && !kept.count(++line))
                    s.utilisation.factor[g][k] = -1;
        }
        for (const Section& section : CheckSections(Outline(s, std::string(run.name) + " not made"))) {
            if (BentKindOf(section) < 0) continue;
            SCOPED_TRACE(section.heading);
            int notMade = 0;
            for (const CheckText& c : section.checks) {
                if (c.title.rfind("Предельн", 0) == 0) continue;
                EXPECT_EQ(c.factor, "-") << c.number << ") " << c.title;
                notMade += c.factor == "-" ? 1 : 0;
            }
            EXPECT_GT(notMade, 1);
            ExpectChecksNotMadePrintNoValues(section);
            sections.insert(section.heading.substr(section.heading.find(". ") + 2));
        }
    }
    EXPECT_EQ(sections,
              (std::set<std::string>{"Изгибаемый элемент (круглая труба)",
                                     "Изгибаемый элемент (прямоугольная или квадратная труба)",
                                     "Сжато-изгибаемый элемент (круглая труба)",
                                     "Сжато-изгибаемый элемент (прямоугольная или квадратная труба)",
                                     "Растянуто-изгибаемый элемент (круглая труба)",
                                     "Растянуто-изгибаемый элемент (прямоугольная или квадратная труба)"}));
}

// The tables of a report keep to the text width of its page at any number
// of elements, and no number is broken inside its cell: the element table
// has a row per element. The grid of every table is no wider than the
// text (page width less both margins), and every cell that holds a number
// is at least as wide as its digits of the 12 pt face (120 twips each) and
// the cell margins (2 × 80 twips).
TEST_F(TracedReportTest, EveryTableFitsTheTextWidthAtAnyNumberOfElements) {
    boxes.AllowAny();
    for (int count : {1, 16, 17, 20, 70}) {
        SCOPED_TRACE(std::to_string(count) + " elements");
        const Lines outline = Outline(report_test::ManyElementsColumnRun(count), "elements");
        pugi::xml_document x;
        docx_test::ParseMainPart(bytes, x);
        const pugi::xml_node sect = x.select_node("//w:body/w:sectPr").node();
        const int text = sect.child("w:pgSz").attribute("w:w").as_int() -
                         sect.child("w:pgMar").attribute("w:left").as_int() -
                         sect.child("w:pgMar").attribute("w:right").as_int();
        ASSERT_GT(text, 5000);
        int tables = 0;
        std::size_t widest = 0;
        static const std::regex number(R"(^-?[0-9]+(\.[0-9]+)?$)");
        for (pugi::xpath_node t : x.select_nodes("//w:tbl")) {
            ++tables;
            int grid = 0;
            std::size_t columns = 0;
            for (pugi::xml_node c : t.node().child("w:tblGrid").children("w:gridCol")) {
                grid += c.attribute("w:w").as_int();
                ++columns;
            }
            widest = std::max(widest, columns);
            EXPECT_LE(grid, text) << columns << " columns";
            for (pugi::xpath_node tc : t.node().select_nodes(".//w:tc")) {
                std::string content;
                for (pugi::xpath_node r : tc.node().select_nodes(".//w:t")) content += r.node().text().get();
                if (!std::regex_match(content, number)) continue;
                const int width = tc.node().child("w:tcPr").child("w:tcW").attribute("w:w").as_int();
                EXPECT_GE(width, 120 * static_cast<int>(content.size()) + 160) << content;
            }
        }
        EXPECT_GT(tables, 3);
        // The element table: one row per element under its heading.
        EXPECT_EQ(ElementRows(outline).size(), static_cast<std::size_t>(count));
        EXPECT_LE(widest, 7u);  // the design forces' table is the widest
    }
}

}  // namespace

// Every value prints what it comes from, and the inputs printed give it
// back (hand values beside them):
//   the web panel of formula (80) of the welded beam 1000 x 10, 2 x 300 x 20
//   (C245, a = 2000 mm): δ = 0.8·(300/1000)·(20/10)³ = 1.92, ccr of table
//   12 between δ = 1 (31.5) and 2 (33.3): 31.5 + 0.92·1.8 = 33.156, λ̄w =
//   1000/10·√(240/206000) = 3.4133, σcr = 33.156·240/3.4133² = 683.0 MPa;
//   μ = 2000/1000 = 2, d = 1000 mm, τcr = 10.3·(1 + 0.76/4)·139.2/3.4133² =
//   146.4 MPa; the same panel of the beam tension-bent (its web's stability
//   checked as that of a bent element, hef twice its compressed height)
//   prints its own with their inputs too;
//   the limit of a cantilever's deflection, СП 20.13330 table Д.1 by twice
//   its length: 30Б1 of 3 m, l = 6000 mm, l/200 = 30 mm; f = 0.8·10·3000⁴/
//   (8·206000·63182200) = 6.2 mm;
//   c of table Е.1 of the tube 200x100x6 in (121): the smaller of cx at
//   Af/Aw = 100/400 = 0.25 (1.19) and cy of the tube turned at 200/200 = 1
//   (1.19): 1.19; in (120): cx at 1 (1.07) and cy at 0.25 (1.07): 1.07;
//   the square tube's 1.12 (Af/Aw = 0.5);
//   the walls' limits of the same tube (п. 9.4.7): λ̄u0 = 1 + 0.2·λ̄ ≤ 1.6
//   beyond λ̄ = 1, less 0.01·(1.3·λ̄2 + 5.3)·m up to m = 5, and of central
//   compression λ̄u0 itself;
//   the resultant moment of the round tube 159 x 6 under My = 5, Mz = 2
//   kN·m: √(5² + 2²)·10⁶ = 5385165 N·mm;
//   formula (44) of the tube 200x100x6 under N = -50 kN, My = 25 kN·m,
//   Qz = 10 kN: the walls of width B governed (at their ends, y = 100 mm,
//   σx = 50000/3363 + 25e6·100/17030000 = 161.7 MPa beside 138.0 MPa at the
//   ends of the walls of height H, y = 94 mm), whose own shear Qx = 0 gives
//   them τ0 = 0 (it printed τ0 = 0 beside Qz = 10 kN, naming no walls).
TEST_F(TracedReportTest, EveryValuePrintsWhatItComesFrom) {
    boxes.AllowAny();
    const std::string num = R"((-?[0-9]+(?:\.[0-9]+)?))";
    auto number = [&](const std::string& text, const std::string& pattern) -> double {
        std::smatch m;
        if (!std::regex_search(text, m, std::regex(pattern + num))) return NAN;
        return std::stod(m[1].str());
    };
    auto text = [&](report::ReportSnapshot (*make)(), const char* name) {
        std::string all;
        for (const std::string& l : Outline(make(), name)) all += l + "\n";
        return all;
    };
    auto line = [](const std::string& all, const std::string& from) {
        const std::size_t at = all.find(from);
        return at == std::string::npos ? std::string() : all.substr(at, all.find('\n', at) - at);
    };
    // A check's title and the paragraph of its formula that follows it:
    // the walls of a compressed-bent tube and its formula (44) print their
    // values there, in a paragraph of their own as every check that may not
    // be made (they printed them in the title's paragraph, and their zeros
    // where the check was not made).
    auto check = [](const std::string& all, const std::string& from) {
        const std::size_t at = all.find(from);
        if (at == std::string::npos) return std::string();
        const std::size_t title = all.find('\n', at);
        if (title == std::string::npos) return all.substr(at);
        return all.substr(at, all.find('\n', title + 1) - at);
    };

    // (80): σcr, τcr and σloc,cr with their inputs, of the bending web and
    // of the same web panel of a tension-bent row (its section's first
    // line of (80): the bending section of that run checks its
    // lateral-torsional stability alone). The tension-bent row N = 200 kN,
    // My = 1200 kN·m, Qz = 300 kN: A = 22000 mm², Ix = 10·1000³/12 +
    // 2·(300·20³/12 + 6000·510²) = 3954.93e6 mm⁴, at the web's edges
    // 200000/22000 ∓ 1200e6·500/3954.93e6 = 9.09 ∓ 151.71: σ = 142.62 MPa
    // compressed, 160.80 MPa in tension; α = (142.62 + 160.80)/142.62 =
    // 2.1275, hef = 2·1000/2.1275 = 940.07 mm (twice the compressed
    // height); λ̄w = 94.007·√(240/206000) = 3.2087; δ = 0.8·(300/940.07)·2³ =
    // 2.042, ccr between δ = 2 (33.3) and 4 (34.6): 33.3 + 0.042/2·1.3 =
    // 33.328, σcr = 33.328·240/3.2087² = 776.9 MPa; τcr of the panel as it
    // stands, 1000 by 2000 mm, as in bending: μ = 2, d = 1000 mm, 146.4 MPa
    // (it took d and μ from hef of σcr and printed 162.6 MPa, a shear
    // resistance the added tension had raised).
    struct PanelCase {
        report::ReportSnapshot (*make)();
        double delta, ccr, lambdaW, sigmaCr, mu, d, tauCr;
    };
    const PanelCase panels[] = {
        {report_test::StiffenedBeamRun, 1.92, 33.156, 3.4133, 683.0, 2, 1000, 146.4},
        {report_test::StiffenedTensionBentRun, 2.042, 33.328, 3.2087, 776.9, 2, 1000, 146.4},
    };
    for (const PanelCase& c : panels) {
        const std::string all = text(c.make, "panel");
        const std::string panel = line(all, "√((σ/σcr");
        SCOPED_TRACE(panel);
        ASSERT_FALSE(panel.empty()) << all;
        const double ccr = number(panel, "ccr = "),
                     delta = number(panel, R"(δ = 0,8·\(bf/hef\)·\(tf/tw\)³ = )");
        const double lw = number(panel, R"(λ̄w = hef/tw·√\(Ry/E\) = )"), hef = number(panel, "hef = ");
        const double tw = number(panel, "tw = "), bf = number(panel, "bf = "), tf = number(panel, "tf = ");
        const double ry = number(panel, "Ry = "), E = number(panel, "E = ");
        EXPECT_NEAR(delta, c.delta, 0.001);
        EXPECT_NEAR(ccr, c.ccr, 0.001);
        EXPECT_NEAR(lw, c.lambdaW, 0.0001);
        EXPECT_NEAR(0.8 * bf / hef * std::pow(tf / tw, 3), delta, 0.001);
        // (hef and d print to 0.1 mm: 0.05 mm of 940 moves λ̄ by 1.7e-4.)
        EXPECT_NEAR(hef / tw * std::sqrt(ry / E), lw, 0.0002);
        EXPECT_NEAR(ccr * ry / (lw * lw), number(panel, "σcr = "), 0.5);
        EXPECT_NEAR(number(panel, "σcr = "), c.sigmaCr, 0.5);
        const double mu = number(panel, "μ = "), ld = number(panel, R"(λ̄d = d/tw·√\(Ry/E\) = )");
        const double d = number(panel, "d = "), rs = number(panel, "Rs = ");
        EXPECT_NEAR(mu, c.mu, 0.0001);
        EXPECT_NEAR(d, c.d, 0.05);
        EXPECT_NEAR(d / tw * std::sqrt(ry / E), ld, 0.0002);
        EXPECT_NEAR(10.3 * (1 + 0.76 / (mu * mu)) * rs / (ld * ld), number(panel, "τcr = "), 0.05);
        EXPECT_NEAR(number(panel, "τcr = "), c.tauCr, 0.05);
        EXPECT_NE(panel.find("c1 = "), std::string::npos);
        EXPECT_NE(panel.find("c2 = "), std::string::npos);
    }
    // fu of a cantilever: l/N with l = 2·3000 mm.
    {
        const std::string deflection =
            line(text(report_test::TypedCantileverRun, "cantilever"), "13) Предельный");
        EXPECT_NE(
            deflection.find("f = 6.2 мм, fu = 30 мм = l/200 (табл. Д.1 СП 20.13330; у консоли l = 2·3000 = "
                            "6000 мм); коэффициент использования 0.21."),
            std::string::npos)
            << deflection;
    }
    // c, the walls' limits and formula (44) of the tube 200x100x6.
    {
        const std::string all = text(report_test::TubeCompressedBentTwoRowsRun, "box");
        EXPECT_NE(all.find("c = 1.19 (табл. Е.1: меньшее из cx при Af/Aw = B/(2·H) = 0.25 и cy трубы, "
                           "повернутой на 90°, при ее Af/Aw = H/(2·B) = 1; H = 200 мм, B = 100 мм)"),
                  std::string::npos)
            << all;
        EXPECT_NE(
            all.find("c = 1.07 (табл. Е.1: меньшее из cx при Af/Aw = H/(2·B) = 1 и cy трубы, повернутой "
                     "на 90°, при ее Af/Aw = B/(2·H) = 0.25; H = 200 мм, B = 100 мм)"),
            std::string::npos)
            << all;
        // Both rows bend the tube by My alone: both pairs of walls take the
        // m and λ̄x of the plane XZ, the walls of width B as its flanges (they
        // took m of the plane XY, 0, and never reached the limit of bending);
        // the walls of width B of the second row (m = 25·3363/170300 = 9.87)
        // between m = 5 and 20.
        for (const char* from :
             {"8) Устойчивость стенок в плоскости XZ", "9) Устойчивость стенок в плоскости XY"}) {
            const std::string walls = check(all, from);
            SCOPED_TRACE(walls);
            const bool xz = walls.find("λ̄uw = ") != std::string::npos;
            const double limit = number(walls, xz ? "λ̄uw = " : "λ̄uf = ");
            const double u0 = number(walls, "λ̄u0 = "), lambda = number(walls, "λ̄ = ");
            const double own = number(walls, "λ̄x = "), m = number(walls, ", m = ");
            EXPECT_NE(walls.find(" (в плоскости XZ)"), std::string::npos);
            EXPECT_NEAR(lambda <= 1 ? 1.2 : std::min(1 + 0.2 * lambda, 1.6), u0, 0.001);
            const double u5 = u0 - 0.01 * (1.3 * own + 5.3) * std::min(m, 5.0);
            if (m <= 5) {
                EXPECT_NEAR(u5, limit, 0.006);
            } else {
                ASSERT_LT(m, 20);
                const double bent = number(walls, xz ? "λ̄uw,b = " : "λ̄uf,b = ");
                EXPECT_NEAR(u5 + (m - 5) * (bent - u5) / 15, limit, 0.006);
            }
        }
        // Formula (44) at the end of the walls of width B, where they meet
        // the inner face of the walls across them: B/2 - t = 100/2 - 6 = 44
        // mm from the centroid.
        const std::string eq = check(all, "4) Прочность стенок по приведенным");
        EXPECT_NE(
            eq.find("|τxy| = 0 МПа у конца стенок шириной B (в плоскости XY) на расстоянии 44 мм от центра "
                    "тяжести сечения, τ0 = 0 МПа этих стенок от их поперечной силы: Qx = 0 Н, Sy = "),
            std::string::npos)
            << eq;
        EXPECT_NEAR(number(eq, R"(\|σx\| = )"), 161.7, 0.05);
    }
    // The walls of the tube 160x120x5 of C245 (A = 2636 mm², Ix = 9618000,
    // Iy = 6175000 mm⁴) over 4 m under N = -250 kN, My = 25, Mz = 8 kN·m,
    // both planes held by their stress (п. 8.5.18); they printed λ̄uw = 1.33
    // and λ̄uf = 1.191 with nothing they come from. At the corners σ = N/A ∓
    // My·80/Ix ∓ Mz·60/Iy = −94.84 ∓ 207.94 ∓ 77.73 MPa: the walls of width B
    // from σ1 = −380.51 to −225.05 MPa, ψ = 0.591, kψ = 4, λ̄uf =
    // 1.5·√(240/380.51) = 1.191; those of height H from −380.51 to +35.37
    // MPa, ψ = −0.093, kψ = 4 + 10.1·0.093 + 9.78·0.093² = 5.024, λ̄uw =
    // 1.191·√(5.024/4) = 1.335. Each line recomputes from what it prints.
    {
        const std::string all = text(
            [] {
                return report_test::TubeSectionRun(9, "160*120", 5, {{-250, 25, 0, 8, 0}}, 1, 4000);
            },
            "box in both planes");
        struct Walls {
            const char* from;
            const char* name;
            double limit, psi, k;
        };
        for (const Walls& w : {Walls{"8) Устойчивость стенок в плоскости XZ", "λ̄uw = ", 1.335, -0.093, 5.024},
                               Walls{"9) Устойчивость стенок в плоскости XY", "λ̄uf = ", 1.191, 0.591, 4}}) {
            const std::string walls = check(all, w.from);
            SCOPED_TRACE(walls);
            ASSERT_NE(walls.find("= 1,5·√(Ry/σ1)·√(kψ/4) (п. 8.5.18"), std::string::npos);
            const double limit = number(walls, w.name), ry = number(walls, "Ry = "),
                         sigma = number(walls, "σ1 = ");
            const double psi = number(walls, "при ψ = "), k = number(walls, "kψ = ");
            EXPECT_NEAR(limit, w.limit, 0.006);
            EXPECT_NEAR(sigma, 380.51, 0.05);
            EXPECT_NEAR(psi, w.psi, 0.001);
            EXPECT_NEAR(k, w.k, 0.002);
            // kψ of ψ: 4 for a wall compressed throughout, 4 − 10.1·ψ +
            // 9.78·ψ² for one whose other end is tensioned (ψ ≥ −1).
            EXPECT_NEAR(psi >= 0 ? 4 : 4 - 10.1 * psi + 9.78 * psi * psi, k, 0.01);
            EXPECT_NEAR(1.5 * std::sqrt(ry / sigma) * std::sqrt(k / 4), limit, 0.006);
        }
    }
    // The same tube under N = -250 kN, My = 5, Mz = 3 kN·m, both pairs of
    // walls within their limits of п. 9.4.7, which weigh the reading of
    // each plane by its m (the line printed the limit alone). mx =
    // 5e6/250000·2636/(9618000/80) = 0.4385, my = 3e6/250000·2636/
    // (6175000/60) = 0.3074; λ̄x = 4000/60.40·√(240/206000) = 2.260, λ̄y =
    // 4000/48.40·√(240/206000) = 2.821, λ̄u0 = 1 + 0.2·2.821 = 1.564; the
    // reading of XZ 1.564 − 0.01·(1.3·2.260 + 5.3)·0.4385 = 1.5279, of XY
    // 1.564 − 0.01·(1.3·2.821 + 5.3)·0.3074 = 1.5366; the limit (0.4385·
    // 1.5279 + 0.3074·1.5366)/0.7459 = 1.5315 for both pairs (m ≤ 5: the
    // bending limits do not enter).
    {
        const std::string all = text(
            [] {
                return report_test::TubeSectionRun(9, "160*120", 5, {{-250, 5, 0, 3, 0}}, 1, 4000);
            },
            "box weighted by m");
        for (const auto& [from, name] :
             {std::pair{"8) Устойчивость стенок в плоскости XZ", std::string("λ̄uw")},
              std::pair{"9) Устойчивость стенок в плоскости XY", std::string("λ̄uf")}}) {
            const std::string walls = check(all, from);
            SCOPED_TRACE(walls);
            ASSERT_NE(walls.find("(wXZ·" + name + "(XZ) + wXY·" + name + "(XY))/(wXZ + wXY)"),
                      std::string::npos);
            const double limit = number(walls, name + " = "), wxz = number(walls, R"(wXZ = m\(XZ\) = )"),
                         wxy = number(walls, R"(wXY = m\(XY\) = )");
            const double rxz = number(walls, name + R"(\(XZ\) = )"),
                         rxy = number(walls, name + R"(\(XY\) = )");
            const double u0 = number(walls, "λ̄u0 = "), lx = number(walls, "λ̄x = "),
                         ly = number(walls, "λ̄y = ");
            EXPECT_NEAR(wxz, 0.4385, 0.001);
            EXPECT_NEAR(wxy, 0.3074, 0.001);
            EXPECT_NEAR(u0, 1.564, 0.001);
            EXPECT_NEAR(u0 - 0.01 * (1.3 * lx + 5.3) * wxz, rxz, 0.002);
            EXPECT_NEAR(u0 - 0.01 * (1.3 * ly + 5.3) * wxy, rxy, 0.002);
            EXPECT_NEAR((wxz * rxz + wxy * rxy) / (wxz + wxy), limit, 0.006);
            EXPECT_NEAR(limit, 1.5315, 0.006);
        }
    }
    // The centrally compressed 200x100x6 (lef 6 m in XZ: ix = √(17030000/3363)
    // = 71.16 mm, λ̄x = 6000/71.16·√(240/206000) = 2.878): its walls' limit
    // 1 + 0.2·2.878 = 1.576 with the λ̄ it is read at.
    {
        const std::string walls =
            line(text(report_test::TubeColumnRun, "column"), "4) Местная устойчивость стенок");
        EXPECT_NE(
            walls.find("λ̄uw = 1.58 = 1 + 0,2·λ̄ ≤ 1,6 при λ̄ > 1 (стенки центрально-сжатой трубы), λ̄ = 2.878"),
            std::string::npos)
            << walls;
    }
    // The bent 200x100x6 (C245, Ry = 240 MPa) under My = 30 kN·m: its
    // compressed walls of width B at σ1 = 30e6·100/17030000 = 176.2 MPa,
    // compressed throughout (ψ = 1, kψ = 4), λ̄u = 1.5·√(240/176.2)·√(4/4) =
    // 1.75: the limit prints the stress and kψ it is read by. (The line of
    // the compressed walls now takes every wall N, My and Mz leave
    // compressed, with ψ and kψ of its ends; it printed λ̄uf by σ alone.)
    {
        const std::string all = text(report_test::TubeBendingRun, "bent box");
        const std::size_t at = all.find("6) Устойчивость сжатых стенок");
        ASSERT_NE(at, std::string::npos) << all;
        const std::string flange = line(all.substr(at), "λ̄ ≤ λ̄u");
        const double sigma = number(flange, "σ1 = "), k = number(flange, "kψ = ");
        EXPECT_NEAR(sigma, 176.2, 0.05) << flange;
        EXPECT_NEAR(number(flange, "ψ = "), 1, 1e-9) << flange;
        EXPECT_NEAR(k, 4, 1e-9) << flange;
        EXPECT_NE(flange.find("(1,5·√(Ry/σ1)·√(kψ/4))"), std::string::npos) << flange;
        EXPECT_NEAR(1.5 * std::sqrt(240 / sigma) * std::sqrt(k / 4), number(flange, "λ̄u = "), 0.005)
            << flange;
        EXPECT_NEAR(number(flange, "λ̄u = "), 1.75, 0.005) << flange;
    }
    EXPECT_NE(text(report_test::SquareTubeCompressedBentRun, "square")
                  .find("c = 1.12 (табл. Е.1, квадратная труба: Af/Aw = B/(2·H) = 0,5)"),
              std::string::npos);
    // The round tube's resultant, of each check's own row.
    {
        const std::string round = text(report_test::RoundTubeResultantShearRun, "round");
        for (const char* check : {"прочность: ", "ф. (121): ", "ф. (120): "})
            EXPECT_NE(
                round.find(std::string(check) + "M = √(Mx² + My²) = √(5000000² + 2000000²) = 5385165 Н·мм"),
                std::string::npos)
                << check << "\n"
                << round;
    }
}

// The tables of a composed tee's compressed-bent and centrally compressed
// report print the whole section the checks took, its plate with it (the
// report has no check section of these kinds for a composed beam). 30БТ1
// (A 2040 mm², Ix 3934561 and Iy 2210000 mm⁴, its centroid 32.566 mm below
// the face of its flange) with a plate 200 x 10 at the end of its stem, C390Б
// (Ry 380 MPa), 3 m:
//   A = 2040 + 2000 = 4040 mm² -> 40.4 cm²; the centroid (154·2000 + 32.566·
//   2040)/4040 = 92.682 mm below the flange's face; Ix = 200·10³/12 + 3934561
//   + 2040·60.116² + 2000·61.318² = 18843462 mm⁴ -> 1884 cm⁴; Iy = 2210000 +
//   10·200³/12 = 8876667 mm⁴ -> 888 cm⁴;
//   λx = 3000/√(18843462/4040) = 3000/68.295 = 43.93, λy = 3000/46.874 =
//   64.00; λ̄ = λ·√(380/206000): 1.89 and 2.75.
// (Of the tee alone: 20.4 cm², 393 and 221 cm⁴, λ 68.31 and 90.86.)
TEST_F(TracedReportTest, AComposedBeamsAxialKindsPrintTheWholeSection) {
    boxes.AllowAny();
    const std::pair<const char*, report::ReportSnapshot (*)()> runs[] = {
        {"composed tee compressed-bent", report_test::ComposedCompressedBentRun},
        {"composed tee column", report_test::ComposedColumnRun}};
    for (const auto& [name, make] : runs) {
        SCOPED_TRACE(name);
        std::string text;
        for (const std::string& l : Outline(make(), name)) text += l + "\n";
        ExpectIn(text, "[Площадь сечения A, см²][40.4]");
        ExpectIn(text, "[Момент инерции Ix, см⁴][1884]");
        ExpectIn(text, "[Момент инерции Iy, см⁴][888]");
        ExpectIn(text, "[Гибкость λ = lef/i][43.93][64.00]");
        ExpectIn(text, "[Условная гибкость λ̄ = λ·√(Ry/E)][1.89][2.75]");
    }
}

// Every kind of a perforated member prints the section it checks, the one
// through an opening, never its solid parent's (which the axial kinds once
// printed: h 298, A 40.8 cm², Ix 6318 cm⁴, λ 24.11 and 91.15 at 3 m).
// 30Б1 (h 298, tw 5.5, tf 8, A 4080 mm², Ix 63 182 200, Iy 4 420 000 mm⁴,
// Sx 237 530 mm³) raised by c = RoundTo(1.5·298/3, 0) − 1 = 148 mm, C390Б
// (Ry 380 MPa):
//   h = 298 + 148 = 446 mm, hw = 282 + 148 = 430 mm; A = 4080 − 148·5.5 =
//   3266 mm² -> 32.7 cm²; Ix = Ip = 145 432 411 mm⁴ -> 14543 cm⁴ (the tees
//   worked out in the driver's tests); Iy 442 cm⁴ (the parent's);
//   ix = √(145432411/3266) = 211.02, iy = √(4420000/3266) = 36.788 mm;
//   3 m: λ = 14.22 and 81.55, λ̄ = λ·√(380/206000) = 0.61 and 3.50;
//   6 m: λ = 28.43 and 163.10, λ̄ = 1.22 and 7.00.
// Between openings (the limiting slenderness): A = 3266 + 296·5.5 = 4894,
//   Ix = 145432411 + 5.5·296³/12 = 157 318 982, Iy = 4420000 + 148·5.5³/12
//   = 4 422 052: ix = 179.29, iy = 30.06 mm.
TEST_F(TracedReportTest, APerforatedMembersKindsPrintTheSectionThroughAnOpening) {
    boxes.AllowAny();
    struct Run {
        const char* name;
        report::ReportSnapshot (*make)();
        const char *lambda, *lambdaBar;
    };
    const Run runs[] = {
        {"column", report_test::PerforatedColumnRun, "[14.22][81.55]", "[0.61][3.50]"},
        {"compressed-bent", report_test::PerforatedCompressedBentRun, "[14.22][81.55]", "[0.61][3.50]"},
        {"tension-bent", report_test::PerforatedTensionBentRun, "[14.22][81.55]", "[0.61][3.50]"},
        {"tensioned", report_test::PerforatedTensionedRun, "[28.43][163.10]", "[1.22][7.00]"},
        {"beam", report_test::PerforatedBeamRun, "[28.43][163.10]", "[1.22][7.00]"},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        std::string text;
        for (const std::string& l : Outline(r.make(), r.name)) text += l + "\n";
        ExpectIn(text, "[Высота сечения h, мм][446]");
        ExpectIn(text, "[Высота стенки hw, мм][430]");
        ExpectIn(text, "[Площадь сечения A, см²][32.7]");
        ExpectIn(text, "[Момент инерции Ix, см⁴][14543]");
        ExpectIn(text, "[Момент инерции Iy, см⁴][442]");
        ExpectIn(text, std::string("[Гибкость λ = lef/i]") + r.lambda);
        ExpectIn(text, std::string("[Условная гибкость λ̄ = λ·√(Ry/E)]") + r.lambdaBar);
        ExpectIn(
            text,
            "[Радиусы инерции сечения между отверстиями (предельная гибкость) ix; iy, мм][179.29; 30.06]");
    }
}

// The stability coefficients of the compressed-bent checks print what they
// come from, and each recomputes from what it prints (within 0.5 %).
//
// 30Б1 (ГОСТ Р 57837: h 298, b 149, A 40.8 cm², Ix 6318.22 cm⁴, ix 124.44,
// Iy 442 cm⁴, iy 32.91 mm) of C390Б (Ry 380 MPa as the report prints),
// N = -300 kN, My = 40 kN·m, Mz = 5 kN·m:
//   e = 40e6/300e3 = 133.33 mm, W = 63 182 200/149 = 424 041 mm³,
//   m = mx = 133.33·4080/424 041 = 1.283 (φe of (109) and c of (111));
//   Wy = 2·442e4/149 = 59 329 mm³, m of φey = 16.667·4080/59 329 = 1.146;
//   L = 6 m: λ̄x = 6000/124.44·√(380/206000) = 2.071, λ̄y = 7.830;
//   L = 2 m: λ̄x = 0.690, λ̄y = 2.610 (λ̄y ≤ 3.14: β = 1, no c_max);
//   α of table 21 = 0.65 + 0.05·1.283 = 0.714;
//   c = β/(1 + α·mx) (112) where mx ≤ 5; φexy = φey·(0.6·c^(1/3) + 0.4·c^(1/4));
//   λ̄uf = (0.36 + 0.10·λ̄) − 0.01·(1.5 + 0.7·λ̄x)·m, λ̄ and λ̄x held to 0.8 .. 4.
// The square tube 200x200x8 of C245 (A 5924 mm², W 356 500 mm³ as printed),
// N = -300 kN, My = 40, Mz = 20 kN·m: φe of (121) from Mz: m = 66.67·5924/
// 356 500 = 1.108, of (120) from My: m = 133.33·5924/356 500 = 2.216;
// δ = 1 − 0.1·|N|·λ̄²/(A·Ry). The slender 350x350x6 (A 8163 mm², W 914 686
// mm³), N = -800 kN, My = 100 kN·m, Mz = 0, takes φ of central compression
// in (121) and in (120) m = 125·8163/914 686 = 1.116.
TEST_F(TracedReportTest, EachStabilityCoefficientRecomputesFromTheInputsItPrints) {
    boxes.AllowAny();
    auto number = [](const std::string& text, const std::string& pattern) -> std::optional<double> {
        std::smatch m;
        if (!std::regex_search(text, m, std::regex(pattern))) return std::nullopt;
        return std::stod(m[1].str());
    };
    auto near = [](double a, double b) { return std::fabs(a - b) <= 0.005 * std::fabs(b) + 5e-4; };
    auto checkText = [](const std::vector<Section>& sections, int n) {
        for (const Section& s : sections)
            if (s.heading.find("Сжато-изгибаемый") != std::string::npos)
                for (const CheckText& c : s.checks)
                    if (c.number == n) return c.text;
        return std::string();
    };
    const std::string num = R"((-?[0-9]+(?:\.[0-9]+)?))";
    // φe of table Д.3: m_ef = η·m as printed, m and λ̄ as by hand.
    auto expectPhiE = [&](const std::string& text, const std::string& phiName, const std::string& lambdaName,
                          double m, double lambdaBar) {
        SCOPED_TRACE(phiName + "\n" + text);
        const std::string head = phiName + R"( = [0-9.]+ \(табл\. Д\.3 при m_ef = η·m = )";
        const auto eta = number(text, head + num + "·");
        const auto mPrinted = number(text, head + "[0-9.]+·" + num);
        const auto mEf = number(text, head + "[0-9.]+·[0-9.]+ = " + num);
        const auto lambda = number(text, head + "[^)]*" + lambdaName + " = " + num + R"(\))");
        ASSERT_TRUE(eta && mPrinted && mEf && lambda);
        EXPECT_TRUE(near(*eta * *mPrinted, *mEf)) << *eta << "·" << *mPrinted << " ≠ " << *mEf;
        EXPECT_TRUE(near(*mPrinted, m)) << *mPrinted << " against " << m;
        EXPECT_TRUE(near(*lambda, lambdaBar)) << *lambda << " against " << lambdaBar;
    };
    // c of п. 9.2.5 from its printed mx, α, β.
    auto expectC = [&](const std::string& text, const std::string& head, double mx) {
        SCOPED_TRACE(text);
        const auto c = number(text, head + num);
        const auto mxPrinted = number(text, "mx = " + num);
        const auto alpha = number(text, "α = " + num);
        const auto beta = number(text, "β = " + num);
        ASSERT_TRUE(c && mxPrinted && alpha && beta);
        ASSERT_NE(text.find("ф. (112) при mx ≤ 5: c = β/(1 + α·mx)"), std::string::npos);
        EXPECT_TRUE(near(*mxPrinted, mx));
        EXPECT_TRUE(near(*alpha, *mxPrinted <= 1 ? 0.7 : 0.65 + 0.05 * *mxPrinted));
        const double c112 = *beta / (1 + *alpha * *mxPrinted);
        if (const auto cmax = number(text, "принято c = cmax = " + num)) {
            // Formula (114) bounds c: the value of (112) is printed beside it.
            const auto formula = number(text, R"(c = β/\(1 \+ α·mx\) = )" + num);
            ASSERT_TRUE(formula);
            EXPECT_TRUE(near(c112, *formula));
            EXPECT_TRUE(near(*c, *cmax));
            EXPECT_LE(*cmax, *formula);
            // c_max of (114) from the inputs it prints: ρ = (Ix + Iy)/(A·h²),
            // μ = 2 + 0.156·It·λy²/(A·h²), δ = 4ρ/μ, cmax = 2/(1 + δ +
            // √((1 − δ)² + 16/μ·(e/h)²)). For the 30Б1 under N = -300 kN,
            // My = 40 kN·m: e = 40e6/3e5 = 133.3 mm, h = 298 − 8 = 290 mm
            // between the flanges' axes, It = 0.43·(2·149·8³ + 282·5.5³) =
            // 85781 mm⁴ of the plates.
            const auto rho = number(text, R"(ρ = \(Ix \+ Iy\)/\(Aбр·h²\) = )" + num);
            const auto mu = number(text, R"(μ = 2 \+ 0,156·It·λy²/\(Aбр·h²\) = )" + num);
            const auto delta = number(text, "δ = 4·ρ/μ = " + num);
            const auto e = number(text, R"(e = \|M/N\| = )" + num);
            const auto h = number(text, ", h = " + num);
            const auto ix = number(text, ", Ix = " + num), iy = number(text, ", Iy = " + num);
            const auto area = number(text, ", Aбр = " + num), it = number(text, ", It = " + num);
            const auto lambdaY = number(text, ", λy = " + num);
            ASSERT_TRUE(rho && mu && delta && e && h && ix && iy && area && it && lambdaY) << text;
            EXPECT_NEAR(*e, 133.3, 0.05);
            EXPECT_NEAR(*h, 290, 0.05);
            EXPECT_NEAR(*it, 85781, 1);
            const double ah2 = *area * *h * *h;
            EXPECT_TRUE(near((*ix + *iy) / ah2, *rho)) << *rho;
            EXPECT_TRUE(near(2 + 0.156 * *it * *lambdaY * *lambdaY / ah2, *mu)) << *mu;
            EXPECT_TRUE(near(4 * *rho / *mu, *delta)) << *delta;
            const double eh = *e / *h;
            const double c114 =
                2 / (1 + *delta + std::sqrt((1 - *delta) * (1 - *delta) + 16 / *mu * eh * eh));
            EXPECT_TRUE(near(c114, *cmax)) << c114 << " against cmax = " << *cmax;
        } else {
            EXPECT_TRUE(near(c112, *c)) << c112 << " against c = " << *c;
        }
    };
    struct RolledCase {
        double length, lambdaX, lambdaY;
        bool capped;
    };
    for (const RolledCase& rc :
         {RolledCase{6000, 2.071, 7.830, true}, RolledCase{2000, 0.690, 2.610, false}}) {
        SCOPED_TRACE("30Б1, L = " + std::to_string(rc.length));
        const std::vector<Section> sections =
            CheckSections(Outline(report_test::RolledCompressedBentRun(rc.length), "rolled"));
        const std::string c5 = checkText(sections, 5), c6 = checkText(sections, 6);
        const std::string c7 = checkText(sections, 7), c11 = checkText(sections, 11);
        expectPhiE(c5, "φe", "λ̄x", 1.283, rc.lambdaX);
        expectC(c6, "c = ", 1.283);
        EXPECT_EQ(c6.find("cmax") != std::string::npos, rc.capped) << c6;
        // (116): φey of Mz and φexy from φey and c (п. 9.2.9).
        expectPhiE(c7, "φey", "λ̄y", 1.146, rc.lambdaY);
        const auto phiEy = number(c7, "φey = " + num);
        const auto phiExy = number(c7, "φexy = " + num);
        const auto c = number(c7, R"(0,4·c\^\(1/4\)\), c = )" + num);
        ASSERT_TRUE(phiEy && phiExy && c) << c7;
        EXPECT_TRUE(near(*phiEy * (0.6 * std::cbrt(*c) + 0.4 * std::pow(*c, 0.25)), *phiExy)) << c7;
        expectC(c7.substr(c7.find("φexy")), R"(0,4·c\^\(1/4\)\), c = )", 1.283);
        // The flange limit of п. 9.4.7 by its formula (m ≤ 5).
        const auto luf = number(c11, "λ̄uf = " + num);
        const auto central = number(c11, R"(λ̄uf,0 = 0,36 \+ 0,10·λ̄ = )" + num);
        const auto lambda = number(c11, ", λ̄ = " + num);
        const auto lambdaX = number(c11, ", λ̄x = " + num);
        const auto m = number(c11, ", m = " + num);
        ASSERT_TRUE(luf && central && lambda && lambdaX && m) << c11;
        EXPECT_TRUE(near(*lambda, std::clamp(rc.lambdaY, 0.8, 4.0))) << c11;
        EXPECT_TRUE(near(*lambdaX, std::clamp(rc.lambdaX, 0.8, 4.0))) << c11;
        EXPECT_TRUE(near(*m, 1.283)) << c11;
        EXPECT_TRUE(near(*central, 0.36 + 0.1 * *lambda)) << c11;
        EXPECT_TRUE(near(*luf, *central - 0.01 * (1.5 + 0.7 * *lambdaX) * *m)) << c11;
    }
    // λ̄uw of both web checks by the form the line names (п. 9.4.2, 9.4.3):
    // α = (σ − σ1)/σ of the web edges, β = 0.15·k24·τ/|σ|, the limit by the
    // stresses min(2.4·α + 0.7, 1.42·√(k24·Ry·γc/((2 − α + √(α² + 4·β²))·|σ|)));
    // table 9: 1.3 + 0.15·λ̄² up to λ̄ = 2, 1.2 + 0.35·λ̄ ≤ 2.3 beyond; between
    // α = 0.5 and 1 linear; the web of c·φy > φe between f109 = 0.8 and 1
    // linear from the eccentric limit to the limit by the stresses.
    int webForms = 0;
    auto expectWebLimit = [&](const std::string& text, double ry, double gc) {
        SCOPED_TRACE(text);
        const auto luw = number(text, "λ̄uw = " + num);
        ASSERT_TRUE(luw);
        auto byStress = [&](const std::string& part, double a) {
            const auto k = number(part, "k24 = " + num);
            const auto beta = number(part, R"(β = 0,15·k24·τ/\|σ\| = )" + num);
            const auto sigma = number(part, R"(, \|σ\| = )" + num);
            const auto tau = number(part, ", τ = " + num);
            EXPECT_TRUE(k && beta && sigma && tau);
            if (!(k && beta && sigma && tau)) return 0.0;
            EXPECT_TRUE(near(0.15 * *k * *tau / *sigma, *beta));
            const double stress =
                1.42 * std::sqrt(*k * ry * gc / ((2 - a + std::sqrt(a * a + 4 * *beta * *beta)) * *sigma));
            return std::min(2.4 * a + 0.7, stress);
        };
        auto table9 = [&](const std::string& part) -> std::optional<double> {
            const auto low = number(part, R"(1,3 \+ 0,15·λ̄² = )" + num + R"( \(табл\. 9 при λ̄ = )");
            const auto high = number(part, R"(1,2 \+ 0,35·λ̄ ≤ 2,3 = )" + num + R"( \(табл\. 9 при λ̄ = )");
            const auto lambda = number(part, R"(\(табл\. 9 при λ̄ = )" + num);
            if (!lambda || !(low || high)) return std::nullopt;
            const double expected =
                *lambda <= 2 ? 1.3 + 0.15 * *lambda * *lambda : std::min(1.2 + 0.35 * *lambda, 2.3);
            EXPECT_TRUE(near(low ? *low : *high, expected)) << *lambda;
            return expected;
        };
        // The form of the limit itself, of the part of the line that prints it.
        auto limitOf = [&](const std::string& part) -> std::optional<double> {
            const auto alpha = number(part, R"(α = \(σ − σ1\)/σ = )" + num);
            const auto s0 = number(part, R"(\(σ − σ1\)/σ = [-0-9.]+, σ = )" + num);
            const auto s1 = number(part, "σ1 = " + num);
            if (alpha && s0 && s1) {
                EXPECT_TRUE(near((*s0 - *s1) / *s0, *alpha));
            }
            if (part.find("при α ≥ 1)") != std::string::npos && alpha) {
                ++webForms;
                return byStress(part, *alpha);
            }
            if (part.find("при 0,5 ≤ α < 1)") != std::string::npos && alpha) {
                ++webForms;
                const auto low = number(part, "λ̄uw,0,5 = " + num);
                const double atOne = byStress(part.substr(part.find("λ̄uw,1 = ")), 1.0);
                EXPECT_TRUE(low);
                if (!low) return std::nullopt;
                return *low + (*alpha - 0.5) * (atOne - *low) / 0.5;
            }
            if (part.find("при α < 0,5)") != std::string::npos) {
                ++webForms;
                return table9(part);
            }
            if (part.find("при α < 0,5, не более") != std::string::npos) {
                // λm of the eccentricity (1 ≤ m ≤ 10) below the limit of table 9.
                ++webForms;
                const auto t9 = table9(part);
                const auto lm = number(part, "λm = [^=]+= " + num);
                const auto lx = number(part, ", λ̄x = " + num);
                EXPECT_TRUE(t9 && lm && lx);
                if (!(t9 && lm && lx)) return std::nullopt;
                EXPECT_TRUE(near(*lm, *lx < 2 ? 1.3 + 0.15 * *lx * *lx : std::min(1.2 + 0.35 * *lx, 3.1)));
                return std::min(*t9, *lm);
            }
            return std::nullopt;
        };
        if (text.find("(п. 9.4.3 при 0,8 ≤ f109 ≤ 1)") != std::string::npos) {
            const auto f = number(text, "f109 = " + num);
            const auto e = number(text, "λ̄uw,e = " + num);
            const auto sg = number(text, "λ̄uw,σ = " + num);
            ASSERT_TRUE(f && e && sg);
            EXPECT_TRUE(near(*e + 5 * (*sg - *e) * (1 - *f), *luw));
            if (const auto v = limitOf(text.substr(text.find("; λ̄uw,σ = ")))) {
                EXPECT_TRUE(near(*v, *sg));
            }
            return;
        }
        if (const auto v = limitOf(text)) {
            EXPECT_TRUE(near(*v, *luw)) << *v << " against λ̄uw = " << *luw;
        }
    };
    struct WebRun {
        const char* name;
        std::function<report::ReportSnapshot()> make;
    };
    for (const WebRun& wr : {WebRun{"30Б1, 6 m", [] { return report_test::RolledCompressedBentRun(6000); }},
                             WebRun{"30Б1, 2 m", [] { return report_test::RolledCompressedBentRun(2000); }},
                             WebRun{"welded column", report_test::CompressedBentColumnRun},
                             WebRun{"welded column of two rows", report_test::CompressedBentTwoRowsRun},
                             WebRun{"welded column braced", report_test::CompressedBentWebChecksRun}}) {
        SCOPED_TRACE(wr.name);
        const std::vector<Section> sections = CheckSections(Outline(wr.make(), "web"));
        std::string header;
        for (const Section& s : sections)
            if (s.heading.find("Сжато-изгибаемый") != std::string::npos) header = s.header;
        const auto ry = number(header, "Ry = " + num);
        const auto gc = number(header, "γc = " + num);
        ASSERT_TRUE(ry && gc) << header;
        for (const int n : {9, 10}) {
            const std::string text = checkText(sections, n);
            if (text.find("λ̄uw = ") != std::string::npos) expectWebLimit(text, *ry, *gc);
        }
    }
    // Each of the forms α ≥ 1, 0.5 ≤ α < 1 and α < 0.5 was met.
    EXPECT_GE(webForms, 3);

    // Tubes: φ of the axial term and δ of the moment term of (121), (120).
    struct TubeCase {
        const char* name;
        report::ReportSnapshot (*make)();
        double m6, m7;  // m of φe of checks 6 and 7; 0: no moment in that plane
    };
    for (const TubeCase& tc :
         {TubeCase{"square tube 200x200x8", report_test::SquareTubeCompressedBentRun, 1.108, 2.216},
          TubeCase{"square tube 350x350x6", report_test::TubeSlenderCompressedBentRun, 0, 1.116}}) {
        SCOPED_TRACE(tc.name);
        const std::vector<Section> sections = CheckSections(Outline(tc.make(), "tube"));
        std::string header;
        for (const Section& s : sections)
            if (s.heading.find("Сжато-изгибаемый") != std::string::npos) header = s.header;
        const auto ry = number(header, "Ry = " + num);
        ASSERT_TRUE(ry) << header;
        for (const int n : {6, 7}) {
            const std::string text = checkText(sections, n);
            SCOPED_TRACE(text);
            const std::string own = n == 6 ? "λ̄x" : "λ̄y", other = n == 6 ? "λ̄y" : "λ̄x";
            const auto N = number(text, "N = " + num);
            const auto delta = number(text, "δ = " + num);
            const auto lambda = number(text, R"(\(п\. 9\.2\.10\), )" + own + " = " + num);
            const auto area = number(text, "Aбр = " + num);
            ASSERT_TRUE(N && delta && lambda && area);
            EXPECT_TRUE(near(1 - 0.1 * std::fabs(*N) * *lambda * *lambda / (*area * *ry), *delta));
            const double m = n == 6 ? tc.m6 : tc.m7;
            if (m > 0) {
                expectPhiE(text, "φe", other, m, *number(text, other + " = " + num));
            } else {
                EXPECT_NE(text.find("(φ центрального сжатия по п. 7.1.3 при " + other + " = "),
                          std::string::npos);
            }
        }
    }
}
