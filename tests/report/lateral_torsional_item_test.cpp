// Item 8 of the bending report, the lateral-torsional stability of
// п. 8.4.1 of СП 16.13330.2017 (formula (69) with φb of appendix Ж), prints
// the values of the reading that gave its factor: the design row, or the
// combination of the beam model read at its own largest moment where no row
// gives it. A reviewer who takes the printed Mx, My, φb, Wcx, Wy, Ry and γc
// gets the printed factor, and the φb that the steps of appendix Ж end with
// is the one of the (69) line. Each member is checked through Check_profil
// with the window's flags and reported by the report builder as the report
// command does; the hand values are in the comment above each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include "checks/global_catalogue.h"
#include "platform/docx/package.h"
#include "report/out_report.h"
#include "sectiondata/section_props_i.h"
#include "sectiondata/standart_profil.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/report_support/report_test_util.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using Rows = std::initializer_list<project::SelectProfData::Forces>;

// The report's paragraphs, one a line.
std::string ReportText(const report::ReportSnapshot& s) {
    docx_test::TempFolder folder;
    report_test::FakePictures pictures;
    const std::string path = folder.File("report.docx");
    EXPECT_EQ(report::OutReport(s, pictures, report_test::TemplateFolder(), path), 0);
    std::string text;
    for (const std::string& line : docx_test::Outline(docx::ReadFileBytes(path))) text += line + "\n";
    return text;
}

// The number printed after "name = " in `text` from `from` on; NaN where
// there is none.
double Number(const std::string& text, const std::string& name, std::size_t from = 0) {
    const std::size_t at = text.find(name + " = ", from);
    if (at == std::string::npos) return NAN;
    static const std::regex number(R"(^-?[0-9]+(?:\.[0-9]+)?)");
    std::smatch m;
    const std::string rest = text.substr(at + name.size() + 3);
    return std::regex_search(rest, m, number) ? std::stod(m[0]) : NAN;
}
// The text printed after "name = " up to the next separator.
std::string Printed(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + " = ");
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + name.size() + 3;
    return text.substr(from, text.find_first_of(",; ", from) - from);
}

// Item 8 of the bending section of a report: its text, the (69) line, and
// Ry and γc of the section's heading.
struct Item8 {
    std::string text;    // from "8) " to the factor
    std::string line;    // the (69) line, or the line of п. 8.4.6
    std::string steps;   // the lines after it
    std::string forces;  // the heading of the section's checks
    double Ry = NAN, gc = NAN, factor = NAN;
    std::string tableFactor, factorText;  // of the section's table and of the item
};
Item8 ItemOf(const std::string& report) {
    Item8 item;
    const std::size_t section = report.find("Изгибаемый элемент (двутавр)\ntable");
    if (section == std::string::npos) return item;
    const std::string cell = "[8][Устойчивость по изгибно-крутильной форме, п. 8.4.1][";
    if (const std::size_t table = report.find(cell, section); table != std::string::npos) {
        const std::size_t from = table + cell.size();
        item.tableFactor = report.substr(from, report.find(']', from) - from);
    }
    const std::size_t heading = report.find("Проверки при определяющих сочетаниях усилий:", section);
    if (heading != std::string::npos) {
        item.forces = report.substr(heading, report.find('\n', heading) - heading);
        item.Ry = Number(item.forces, "Ry");
        item.gc = Number(item.forces, "γc");
    }
    const std::size_t at = report.find("8) Устойчивость по изгибно-крутильной форме", section);
    const std::string closing = "Коэффициент использования ";
    const std::size_t end = report.find(closing, at);
    if (at == std::string::npos || end == std::string::npos) return item;
    item.text = report.substr(at, report.find('\n', end) - at);
    static const std::regex number(R"(^-?[0-9]+\.[0-9]+)");
    std::smatch m;
    const std::string rest = report.substr(end + closing.size(), 16);
    if (std::regex_search(rest, m, number)) {
        item.factorText = m[0];
        item.factor = std::stod(m[0]);
    }
    const std::size_t line = item.text.find('\n') + 1;
    const std::size_t lineEnd = item.text.find('\n', line);
    item.line = item.text.substr(line, lineEnd - line);
    item.steps = item.text.substr(lineEnd + 1);
    return item;
}

// The φb that the steps of appendix Ж end with: "φb = φ1 = X", "φb = X",
// or the φb taken of the elastic critical moment, "принято φb = X".
std::string StepsPhiB(const std::string& steps) {
    static const std::regex phiB(R"(φb = (?:φ1 = )?(-?[0-9]+(?:\.[0-9]+)?)(?![0-9,]))");
    std::string last = "(none)";
    for (auto it = std::sregex_iterator(steps.begin(), steps.end(), phiB); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

// Formula (69) of the printed values gives the printed factor (to its two
// decimals, with the rounding of φb to three), and the (69) line's φb is
// the one its steps end with.
void ExpectLineGivesItsFactor(const Item8& item) {
    SCOPED_TRACE(item.text);
    ASSERT_NE(item.line.find("По ф. (69)"), std::string::npos);
    const double Mx = Number(item.line, "Mx"), My = Number(item.line, "My"), phiB = Number(item.line, "φb");
    const double Wcx = Number(item.line, "Wcx"), Wy = Number(item.line, "Wy");
    ASSERT_FALSE(std::isnan(Mx) || std::isnan(My) || std::isnan(phiB) || std::isnan(Wcx) || std::isnan(Wy) ||
                 std::isnan(item.Ry) || std::isnan(item.gc) || std::isnan(item.factor));
    ASSERT_GT(phiB, 0) << "a φb of 0 gives no factor";
    const double u =
        std::fabs(Mx) / (phiB * Wcx * item.Ry * item.gc) + std::fabs(My) / (Wy * item.Ry * item.gc);
    EXPECT_NEAR(u, item.factor, 0.005 + u * (0.0005 / phiB + 1e-6)) << "formula (69) of the printed values";
    EXPECT_EQ(item.tableFactor, item.factorText) << "the factor of the section's table";
    EXPECT_EQ(Printed(item.line, "φb"), StepsPhiB(item.steps)) << "the φb of the (69) line and of its steps";
}

// φb of φ1 by п. Ж.1, to three decimals.
double PhiBOfPhi1(double phi1) {
    return phi1 <= 0.85 ? phi1 : std::min(0.68 + 0.21 * phi1, 1.0);
}

// A typed «Консоль» of 6 m under «Сосредоточенная на конце консоли» on the
// lower flange with the rows (My, Qz) = (−60, 10) at its root and (0, 10) at
// its tip: the tip row adds nothing, and item 8 is that of the root row
// alone whatever the order of the rows, also where tension-bent rows without
// My (kept for their other bending checks, after the last row that reads
// φb) come last. Table Ж.2, the load at the tip on the lower flange: ψ =
// 6,2 + 0,08·α.
//   35Б1 of C255Б (tf 9 mm, Ry 250; It 139552 mm⁴, Iy 7915400 mm⁴, Ix
//   110944900 mm⁴, h 346 mm, Wcx 641300 mm³): α = 1.54·(139552/7915400)·
//   (6000/346)² = 8.165, ψ = 6.853, φ1 = 6.853·(7915400/110944900)·
//   (346/6000)²·206000/250 = 1.340, φb = 0.68 + 0.21·1.340 = 0.961, check 8
//   60e6/(0.961·641300·250) = 0.389.
//   Welded 400 x 6 with flanges 2 x 200 x 10 of C255 (Ry 240): h = 410 mm,
//   α = 8·(6000·10/(410·200))²·(1 + 0.5·410·6³/(200·10³)) = 5.231, ψ =
//   6.618, Iy = 2·10·200³/12 + 400·6³/12 = 13340533 mm⁴, Ix = 6·400³/12 +
//   2·(200·10³/12 + 2000·205²) = 200133333 mm⁴, φ1 = 6.618·(13340533/
//   200133333)·(410/6000)²·206000/240 = 1.768, φb = min(1.051, 1) = 1, Wcx =
//   Ix/210 = 953016 mm³, check 8 60e6/(953016·240) = 0.262.
// The report printed «φb = 0» in the (69) line and «при φ1 ≤ 0,85 φb = φ1 =
// 0» under «φ1 = 1.768» with the tip row (or a kept row) last: the φb of the
// last row, not of the row of the factor.
TEST(LateralTorsionalItem, ACantileversTipRowChangesNoLineOfIt) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();  // the runs' own notes are not the subject
    struct Section {
        bool welded;
        const char* phiB;
        double phi1, factor;
    };
    for (const Section& c : {Section{false, "0.961", 1.34, 0.389}, Section{true, "1", 1.768, 0.262}}) {
        SCOPED_TRACE(c.welded ? "welded" : "35Б1");
        const Item8 alone =
            ItemOf(ReportText(report_test::TipLoadedCantileverRun(c.welded, {{0, -60, 10, 0, 0}})));
        ASSERT_FALSE(alone.text.empty());
        ExpectLineGivesItsFactor(alone);
        EXPECT_EQ(Printed(alone.line, "φb"), c.phiB);
        EXPECT_NEAR(Number(alone.steps, "φ1"), c.phi1, 0.0005);
        EXPECT_NEAR(PhiBOfPhi1(Number(alone.steps, "φ1")), std::stod(c.phiB), 0.0006);
        EXPECT_NEAR(alone.factor, c.factor, 0.005);
        EXPECT_NE(alone.line.find("Mx = -60000000 Н·мм, My = 0 Н·мм"), std::string::npos);
        const struct {
            const char* what;
            Rows rows;
        } orders[] = {
            {"root row, tip row", {{0, -60, 10, 0, 0}, {0, 0, 10, 0, 0}}},
            {"tip row, root row", {{0, 0, 10, 0, 0}, {0, -60, 10, 0, 0}}},
            {"root row, two kept tension-bent rows",
             {{0, -60, 10, 0, 0}, {20, 0, 10, 1, 0.5}, {20, 0, 10, 1, 0.5}}},
        };
        for (const auto& o : orders) {
            SCOPED_TRACE(o.what);
            const Item8 item = ItemOf(ReportText(report_test::TipLoadedCantileverRun(c.welded, o.rows)));
            ExpectLineGivesItsFactor(item);
            EXPECT_EQ(item.text, alone.text) << "item 8 of the root row alone";
        }
    }
}

// The rolled 35Б1 of C255Б as a simple span of the beam model
// (BeamModelUniformMomentRun): combination 3 (0, 0, 1) bends the span by a
// uniform 60 kN·m without shear, inside the envelope of combination 1
// (1.05·0.406 + 1.2·12)·6²/8 = 66.72 kN·m, and gives no row; read at its own
// largest moment it governs check 8. The (69) line prints its moment,
// 60 000 000 N·mm, and its φb, not the governing row's 66 720 000 N·mm with
// that row's φb (0.726, which gave 0.57 under the factor 0.58); the forces of
// the heading stay the governing row's.
//   The model's item, the whole section: the rule gives φ1 = 0.726 (ψ =
//   1.13·√(0.95·5.30 + 5.78) = 3.716 of table Ж.1 at α = (It/Iy)·(l/h)² =
//   5.30, the load at the centre of the section), above the elastic bound of
//   a uniform moment over a span of 6 m with fork ends (closed form, G =
//   78000 MPa of СП 16.13330 table Г.10): Mcr = π/L·√(E·Iy·G·It·(1 +
//   π²·E·Iw/(G·It·L²))), Iw = If·hf²/2 of the flanges If = 9·174³/12 =
//   3951018 mm⁴, hf = 346 − 9 = 337 mm: Iw = 2.2436e11 mm⁶, Mcr = 102.62e6
//   N·mm, φ1 = Mcr/(641300·250) = 0.640 = φb, check 8
//   60e6/(0.640·641300·250) = 0.585.
//   The lower flange chosen: with no transverse load in combination 3 the
//   load is taken on the side it comes from (upward on the lower flange), ψ
//   = 1.13·(√(0.95·5.30 + 6.09·0.46² + 5.78) − 2.47·0.46) = 2.647, φ1 =
//   2.647·(7915400/110944900)·(346/6000)²·206000/250 = 0.518 = φb below the
//   bound: the rule governs, check 8 60e6/(0.518·641300·250) = 0.72.
TEST(LateralTorsionalItem, ACombinationThatGivesNoRowPrintsItsOwnMomentAndPhiB) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord sec{};
    sectiondata::SectionProps props{};
    checks::GlobalCatalogue().SetSectionFromRow(sec, driver_testing::RowOf(sectiondata::kSeriesB, "35Б1"));
    sectiondata::Get_param_sect(sec, props);
    const double E = 206000, G = 78000, L = 6000;
    const double If = sec.t1 * sec.b1 * sec.b1 * sec.b1 / 12, hf = props.H - sec.t1;
    const double Iw = If * hf * hf / 2;
    const double mcr =
        M_PI / L *
        std::sqrt(E * props.Iy * G * props.It * (1 + M_PI * M_PI * E * Iw / (G * props.It * L * L)));
    EXPECT_NEAR(mcr, 102.62e6, 0.01e6);

    for (const bool lower : {false, true}) {
        std::string first;
        for (const bool reversed : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (lower ? "lower flange" : "whole section") << (reversed ? ", reversed" : ""));
            const Item8 item = ItemOf(ReportText(report_test::BeamModelUniformMomentRun(reversed, lower)));
            ASSERT_FALSE(item.text.empty());
            ExpectLineGivesItsFactor(item);
            EXPECT_NE(item.line.find("Mx = 60000000 Н·мм, My = 0 Н·мм"), std::string::npos);
            EXPECT_NE(item.forces.find("Mx = 66720000 Н·мм"), std::string::npos) << item.forces;
            const std::string combination = std::to_string(reversed ? 2 : 3);
            if (!lower) {
                EXPECT_EQ(Printed(item.line, "φb"), "0.64");
                EXPECT_NEAR(item.factor, 0.58, 1e-9);
                EXPECT_NEAR(Number(item.steps, "Mcr,упр"), mcr, 0.002 * mcr);
                EXPECT_NE(item.steps.find("сочетания " + combination +
                                          " по модели балки, наибольший момент сочетания M = 60000000 Н·мм"),
                          std::string::npos);
            } else {
                EXPECT_EQ(Printed(item.line, "φb"), "0.518");
                EXPECT_NEAR(item.factor, 0.72, 1e-9);
                EXPECT_NE(item.steps.find("Устойчивость проверена по сочетанию " + combination +
                                          " модели балки при его наибольшем моменте M = 60000000 Н·мм."),
                          std::string::npos);
            }
            if (first.empty()) first = item.line;
            EXPECT_EQ(item.line, first) << "the (69) line of the other order";
        }
    }
}

// The span above checked as 35Б1 over models run with 35Б1 itself, with
// the heavier 50Б1 and with the lighter 20Б1, combination 3 now (1, 0, 1):
// the end moments with the own weight. Item 8 prints the moment of the
// combination that gave its factor with the own weight of 35Б1, whatever
// section the model ran with: at mid-span 60 kN·m of the end moments and
// 1.05·w·6²/8 of the own weight, w = A·7850·10⁻⁶·9.81·10⁻³ kN/m of 35Б1's A
// (the model's own weight was entered to three decimals and is scaled by
// the masses: within 0.0005·m/m0 kN/m, 6000 N·mm at most). Combination 1,
// (1.05·w + 14.4)·4.5 kN·m, gives the largest row, read with φb 0.726
// (0.57 with 35Б1's weight); combination 3, near a uniform moment, is read
// with the φb of about 0.64 of its elastic critical moment and governs with
// about 0.60. Before, over the model of 50Б1 the line printed the moment of
// 50Б1's own weight, 1.6·10⁶ N·mm more.
TEST(LateralTorsionalItem, TheModelOfAnotherSectionPrintsTheMomentOfTheSectionChecked) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    sectiondata::SectionRecord sec{};
    sectiondata::SectionProps props{};
    checks::GlobalCatalogue().SetSectionFromRow(sec, driver_testing::RowOf(sectiondata::kSeriesB, "35Б1"));
    sectiondata::Get_param_sect(sec, props);
    const double w = props.A * 7850e-6 * 9.81e-3;
    const double M = 60e6 + 1.05 * w * 4.5e6;
    std::string factor;
    for (const char* model : {"35Б1", "50Б1", "20Б1"}) {
        SCOPED_TRACE(std::string("the model run with ") + model);
        const Item8 item = ItemOf(ReportText(report_test::BeamModelOwnWeightRun(model)));
        ASSERT_FALSE(item.text.empty());
        ExpectLineGivesItsFactor(item);
        EXPECT_NEAR(Number(item.line, "Mx"), M, 6000) << item.line;
        const std::size_t named = item.steps.find("сочетания 3 ");
        const std::size_t moment = item.steps.find("M = ", named);
        ASSERT_NE(named, std::string::npos) << item.steps;
        ASSERT_NE(moment, std::string::npos) << item.steps;
        EXPECT_NEAR(Number(item.steps, "M", moment - 1), M, 6000) << item.steps;
        if (factor.empty()) factor = item.factorText;
        EXPECT_EQ(item.factorText, factor) << "the factor over the model of 35Б1";
    }
}

// Members whose governing row is followed by a lighter one, each in both
// orders of its two rows (rolled 30Б1 of C255Б, «Консоль» of 6 m): a
// moment at the free end beside a distributed load (the root row −28.6
// kN·m with the shear of half a uniform load, m = 0.5: φ1 of the two
// diagrams combined, 0.325), and a tip load of 10 kN on the upper flange
// whose root moment, 30 kN·m, is half of |Q|·l (a counter moment at the
// free end: φb of the elastic critical moment of the diagram, below the
// rule's 0.418). The lighter row (−5, 1) read alone gives another φb: the
// report printed it (0.208, 0.211) beside the factors 0.83 and 2.24.
TEST(LateralTorsionalItem, EveryReadingPrintsItsOwnPhiBBesideItsFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    struct Member {
        const char* what;
        report_test::PhiBSetting setting;
        const char* marker;  // a step of the reading that gives the factor
    };
    const Member members[] = {
        {"moment at the free end beside a load",
         {0, 0, 0, 0, 6000, -28.6, 1, 0, 1, 2, 28.6 / 6},
         "φ1 = 1/((1 − m)/φ1,q + m/φ1,M)"},
        {"tip load and a counter moment", {0, 0, 0, 0, 6000, -30, 1, 0, 0, 0, 10}, "принято φb = "},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.what);
        std::string first;
        for (const bool lighterFirst : {false, true}) {
            SCOPED_TRACE(lighterFirst ? "lighter row first" : "lighter row last");
            const report::ReportSnapshot s =
                report_test::RolledPhiBRunOfRows("30Б1", m.setting, lighterFirst, {0, -5, 1, 0, 0});
            const Item8 item = ItemOf(ReportText(s));
            ASSERT_FALSE(item.text.empty());
            EXPECT_NE(item.steps.find(m.marker), std::string::npos) << item.steps;
            ExpectLineGivesItsFactor(item);
            if (first.empty()) first = item.text;
            EXPECT_EQ(item.text, first) << "item 8 of the other order";
        }
    }
}

// The welded beam of class 2 (web 1000 x 10, flanges 2 x 300 x 20, C245,
// 6 m) under two rows, 1950 and 1500 kN·m (Qz 100 kN), in both orders: the
// line of п. 8.4.6 prints the moment of the row of its factor and the
// values of that row. By hand: Ix = 10·1000³/12 + 2·(300·20³/12 + 6000·
// 510²) = 3954.93e6 mm⁴, Wxn,min = Ix/520 = 7605641 mm³; c1x = 1950e6/
// (7605641·240) = 1.068; δ = 1 − 0.6·(c1x − 1)/(cx − 1) of the printed cx;
// λ̄b = √(240/206000)·6000/300 = 0.683, λ̄ub = 0.35 + 0.0032·15 + (0.76 −
// 0.02·15)·300/1020 = 0.533, and the factor λ̄b/(δ·λ̄ub).
TEST(LateralTorsionalItem, ThePlasticBranchPrintsTheRowOfItsFactor) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    std::string first;
    for (const bool lighterFirst : {false, true}) {
        SCOPED_TRACE(lighterFirst ? "lighter row first" : "lighter row last");
        const Item8 item = ItemOf(ReportText(report_test::PlasticBeamOfRowsRun(lighterFirst)));
        ASSERT_NE(item.line.find("При пластических деформациях, п. 8.4.6"), std::string::npos) << item.text;
        EXPECT_NEAR(Number(item.line, "Mx"), 1950e6, 0.5);
        const double c1x = Number(item.line, "c1x"), cx = Number(item.line, "cx");
        const double delta = Number(item.line, "δ"), lambdaB = Number(item.line, "λ̄b");
        const double lambdaUb = Number(item.line, "λ̄ub");
        EXPECT_NEAR(c1x, 1950e6 / (7605641 * 240.0), 0.0006);
        EXPECT_NEAR(lambdaB, std::sqrt(240 / 206000.0) * 6000 / 300, 0.0006);
        EXPECT_NEAR(lambdaUb, 0.35 + 0.0032 * 15 + (0.76 - 0.02 * 15) * 300 / 1020, 0.0006);
        EXPECT_NEAR(delta, 1 - 0.6 * (c1x - 1) / (cx - 1), 0.002);
        const double u = lambdaB / (delta * lambdaUb);
        EXPECT_NEAR(u, item.factor, 0.005 + 0.002 * u);
        if (first.empty()) first = item.text;
        EXPECT_EQ(item.text, first) << "item 8 of the other order";
    }
}

}  // namespace
