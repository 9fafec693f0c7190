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
// the one its steps end with. Ry is the line's own where it prints one (the
// compressed flange's steel of a composed beam, and Ry,My of the term of
// My), else the heading's: a composed beam whose plate is compressed prints
// the plate's Ry beside the heading's Ry of the profile.
void ExpectLineGivesItsFactor(const Item8& item) {
    SCOPED_TRACE(item.text);
    ASSERT_NE(item.line.find("По ф. (69)"), std::string::npos);
    const double Mx = Number(item.line, "Mx"), My = Number(item.line, "My"), phiB = Number(item.line, "φb");
    const double Wcx = Number(item.line, "Wcx"), Wy = Number(item.line, "Wy");
    const double lineRy = Number(item.line, "Ry"), lineRyMy = Number(item.line, "Ry,My");
    const double Ry = std::isnan(lineRy) ? item.Ry : lineRy, RyMy = std::isnan(lineRyMy) ? Ry : lineRyMy;
    ASSERT_FALSE(std::isnan(Mx) || std::isnan(My) || std::isnan(phiB) || std::isnan(Wcx) || std::isnan(Wy) ||
                 std::isnan(Ry) || std::isnan(item.gc) || std::isnan(item.factor));
    ASSERT_GT(phiB, 0) << "a φb of 0 gives no factor";
    const double u = std::fabs(Mx) / (phiB * Wcx * Ry * item.gc) + std::fabs(My) / (Wy * RyMy * item.gc);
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

// ψ of the steps of a doubly symmetric section under restraints in the span
// recomputed from what they print: the row's formula at the printed α (ψ =
// k·ψ1 of one restraint in mid-span, ψ = 2,25 + 0,07·α of two and more),
// φ1 = ψ·(Iy/Ix)·(h/lef)²·E/Ry of the printed inputs and Ry of the (69)
// line, and φb of that φ1 (п. Ж.1) where no elastic bound follows.
void ExpectRestrainedStepsRecompute(const Item8& item) {
    SCOPED_TRACE(item.steps);
    const std::string& t = item.steps;
    const double psi = Number(t, "ψ"), alpha = Number(t, "α"), phi1 = Number(t, "φ1");
    const double Iy = Number(t, "Iy"), Ix = Number(t, "Ix"), h = Number(t, "h"), lef = Number(t, "lef");
    const double E = Number(t, "E");
    ASSERT_FALSE(std::isnan(psi) || std::isnan(alpha) || std::isnan(phi1) || std::isnan(Iy) ||
                 std::isnan(Ix) || std::isnan(h) || std::isnan(lef) || std::isnan(E));
    ASSERT_LE(alpha, 40);
    const bool midSpan = t.find("ψ = k·ψ1") != std::string::npos;
    ASSERT_TRUE(midSpan || t.find("ψ = 2,25 + 0,07·α") != std::string::npos) << "the formula of ψ";
    const double k = midSpan ? Number(t, "k") : 1.0;
    EXPECT_NEAR(k * (2.25 + 0.07 * alpha), psi, 0.005 + k * 0.07 * 0.005 + 1e-9)
        << "ψ of the formula printed";
    const double phi1Of = psi * (Iy / Ix) * (h / lef) * (h / lef) * E / item.Ry;
    EXPECT_NEAR(phi1Of, phi1, phi1Of * 0.005 / psi + 0.0005 + 1e-9) << "φ1 of (Ж.1)";
    if (t.find("Mcr,упр") == std::string::npos) {
        EXPECT_NEAR(PhiBOfPhi1(phi1), std::stod(StepsPhiB(t)), 0.0006) << "φb of φ1";
    }
}

// The project of a rolled I-beam of series Б in C255Б under one row: a
// simple span of L, «Два и более» restraints of the compressed flange,
// «Любая» load on the flange given (QyPosition), the restraints `step` apart
// as lef_XY (μ_XY) or as the element's restraint step l_c.
report::ReportSnapshot TwoOrMoreRestraintsRun(const char* name, double L, int flange, double step, bool asLc,
                                              project::SelectProfData::Forces row) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C255Б");
    project::SelectProfData& d = *p.data;
    d.SupportScheme = 0;
    d.G1_Count = 1;
    d.G1_Load = 0;
    d.QyPosition = flange;
    d.SimpleBeam = 1;
    const int e = asLc ? p.AddElement(L) : p.AddElement(L, 1, step / L);
    if (asLc) d.l_c[e] = step;
    p.AddRow(e, row);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return report_test::CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, name), 0);
}

// «Два и более» with restraints exactly half the span apart: the check
// takes the larger φb of the row of two and more restraints and of the row
// of one restraint in mid-span (restraints at most half the span apart are
// never weaker than one in mid-span), and item 8 prints the row and the
// formula of the ψ it took. Rolled 30Б1 of C255Б (It 85782, Iy 4420000, Ix
// 63182200 mm⁴, h 298 mm, Wcx 424042 mm³, Ry 250 MPa), row My = 80 kN·m,
// Qz = 30 kN, the restraints given as lef_XY or as l_c, either flange:
//   6 m, 3 m apart: α = 1.54·(85782/4420000)·(3000/298)² = 3.03, ψ1 = 2.25 +
//   0.07·3.03 = 2.462; two and more: φ1 = 2.462·(4420000/63182200)·(298/
//   3000)²·206000/250 = 1.400, φb = 0.68 + 0.21·1.400 = 0.974; one in
//   mid-span (the larger, every load of its row φb = 1): ψ = 1.75·2.462 =
//   4.31, φ1 = 2.451, φb = 1, check 8 = 80e6/(1·424042·250) = 0.75. Before,
//   the steps printed ψ = 4.31 beside «ψ = 2,25 + 0,07·α», which gives
//   2.462, φ1 1.400, φb 0.974 and 0.77.
//   12 m, 6 m apart: α = 12.12, ψ1 = 3.098; two and more: φ1 = 0.441; one
//   in mid-span, the load of its row of the least φb: on the upper flange
//   ψ = 1.14·3.098 = 3.532, φ1 = φb = 0.502, check 8 = 80e6/(0.502·424042·
//   250) = 1.50; on the lower flange ψ = 1.3·3.098 = 4.028, φ1 = 0.573,
//   bounded by the uniform moment over 6 m between forks, Mcr = π/l·√(E·Iy·
//   G·It·(1 + π²·E·Iw/(G·It·l²))) with Iw = If·hf²/2, If = 8·149³/12 =
//   2205400 mm⁴, hf = 290 mm: 54.57 kN·m, φb = 54.57e6/(424042·250) =
//   0.515, check 8 = 80e6/54.57e6 = 1.47.
TEST(LateralTorsionalItem, TwoOrMoreRestraintsPrintTheRowOfThePsiTaken) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    struct Member {
        double L;
        int flange;
        const char *phiB, *factor;
    };
    for (const Member& m : {Member{6000, 1, "1", "0.75"}, Member{6000, 0, "1", "0.75"},
                            Member{12000, 0, "0.502", "1.50"}, Member{12000, 1, "0.515", "1.47"}})
        for (const bool asLc : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << m.L << " mm, flange " << m.flange << (asLc ? ", l_c" : ", lef_XY"));
            const Item8 item = ItemOf(
                ReportText(TwoOrMoreRestraintsRun("30Б1", m.L, m.flange, m.L / 2, asLc, {0, 80, 30, 0, 0})));
            ASSERT_FALSE(item.text.empty());
            ExpectLineGivesItsFactor(item);
            ExpectRestrainedStepsRecompute(item);
            EXPECT_EQ(Printed(item.line, "φb"), m.phiB);
            EXPECT_EQ(item.factorText, m.factor);
            EXPECT_NE(item.steps.find("одно закрепление в середине пролета"), std::string::npos);
            EXPECT_NEAR(Number(item.steps, "lef"), m.L / 2, 0.5);
        }
}

// The issue's composed beam: 25Б2 with a plate 160×12 under it (kind 2),
// C345, 11 m, l_c 9.73 m, the load on the upper flange, the row My 105.741
// kN·m, Qz 135.84 kN, qz 13.9 kN/m, which the check takes as two rows: the
// support's My − qz·L²/8 = 105.741 − 13.9·11²/8 = −104.4965 kN·m and the
// span's 105.741 kN·m. Whatever the load kind, «Разрезная балка» and the
// restraints in the span, item 8 prints the moment of the reading that gave
// its factor beside that reading's φb and Wcx, and they recompute to it:
// the check keeps the moments with the record of its factor (the sagging
// moment beside the hogging peak's φb 0.162 and Wcx 672274 would read 3.04
// beside 3.00; the hogging row gives 104496500/(0.162·672274·320) = 3.00).
TEST(LateralTorsionalItem, ThePrintedMomentIsThatOfTheFactorsReading) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    for (const int load : {0, 1})
        for (const bool simple : {true, false})
            for (const int restraints : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << "load " << load << (simple ? ", simple" : ", continuous")
                                                << ", restraints " << restraints);
                driver_testing::Project p;
                project::SelectProfData& d = *p.data;
                d.SectionKind = project::kSectionComposed;
                d.Series = sectiondata::kSeriesB;
                d.ComposedKind = 2;
                d.PlateWidth = 160;
                d.PlateThickness = 12;
                p.SetSteel("C345");
                p.SetWelds();
                d.QyPosition = 0;
                d.G1_Load = load;
                d.G1_Count = restraints;
                d.SimpleBeam = simple ? 1 : 0;
                const int e = p.AddElement(11000);
                d.l_c[e] = 9730;
                p.AddRow(e, {0, 105.741, 135.84, 0, 0}, 13.9);
                checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
                const Item8 item = ItemOf(ReportText(report_test::CheckAndSnapshot(
                    p, driver_testing::RowOf(sectiondata::kSeriesB, "25Б2"), 0)));
                ASSERT_FALSE(item.text.empty());
                ExpectLineGivesItsFactor(item);
                const double Mx = Number(item.line, "Mx");
                EXPECT_TRUE(std::fabs(Mx - 105741000) <= 0.5 || std::fabs(Mx + 104496500) <= 0.5) << Mx;
            }
}

// A beam without lateral-torsional resistance: φb of its rule is 0 and
// formula (69) divides by the least φb, 0.001, which the (69) line prints
// and the steps end with. The welded I of web 600 × 8, flange 1 60 × 6 and
// flange 2 300 × 20 of C245 (Ry 240) as a span of 600 m (the longest the
// tables take is 1000 m) under My = −20 kN·m, «Равномерно распределенная»
// on the upper flange: the more developed flange 2 compressed, φ1 =
// ψ·(Iy/Ix)·(2·h·h1/lef²)·E/Ry = 106.47·(45133600/479146152)·(2·613·153.1/
// 600000²)·206000/240 = 0.0045, to two decimals 0, φb = min(φ1; 1) = 0;
// Wcx = Ix/(H − y0) = 479146152/163.11 = 2937745 mm³, check 8 =
// 20e6/(0.001·2937745·240) = 28.37. Before, the line printed φb = 0 beside
// the factor 28.37.
TEST(LateralTorsionalItem, APhiBOfZeroPrintsThePhiBItsFactorDividesBy) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Item8 item = ItemOf(ReportText(report_test::PhiBRun({60, 6, 300, 20, 600000, -20, 0, 0, 1, 0})));
    ASSERT_FALSE(item.text.empty());
    ExpectLineGivesItsFactor(item);
    EXPECT_EQ(Printed(item.line, "φb"), "0.001");
    EXPECT_NE(item.steps.find("φb = min(φ1; 1) = 0."), std::string::npos) << "the rule's φb";
    EXPECT_NEAR(Number(item.line, "Wcx"), 2937745, 1);
    EXPECT_EQ(item.factorText, "28.37");
}

// Formula (111) with c of formula (113) (mx ≥ 10) prints the φb its c took,
// to three decimals by the program's rule, in its line, in the line of φb
// under it and at the end of the steps, and c recomputes from the printed
// mx, φy and φb. The welded I of web 300 × 6, flange 1 200 × 10 and flange
// 2 200 × 16 of C245 (Ry 240), 4 m, N = −10 kN, My = 40 kN·m (flange 1, the
// smaller, compressed): the rule of table Ж.1 of restraints dividing the
// span, α = 8·(4000·10/(313·200))²·(1 + 0.5·313·6³/(200·10³)) = 3.82, ψ =
// 2.25 + 0.07·3.82 = 2.517, φ1 = ψ·(Iy/Ix)·(2·h·hc/lef²)·E/Ry = 2.517·
// (13338733/136054123)·(2·313·182.9/4000²)·206000/240 = 1.516, φb = 0.68 +
// 0.21·1.516 = 0.998; c = 1/(1 + mx·φy/φb) = 1/(1 + 38.67·0.609/0.998) =
// 0.041.
TEST(LateralTorsionalItem, FormulaOneElevenPrintsThePhiBItsCTook) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    driver_testing::Project p;
    report_test::MakeWelded(p, "C245", 300, 6, 200, 10, 200, 16);
    p.AddRow(p.AddElement(4000), {-10, 40, 0, 0, 0});
    const std::string report = ReportText(report_test::CheckAndSnapshot(p, 0, 0));
    const std::size_t from = report.find("6) Устойчивость из плоскости действия момента, п. 9.2.4, ф. (111)");
    ASSERT_NE(from, std::string::npos);
    const std::string item = report.substr(from, report.find("7) ", from) - from);
    SCOPED_TRACE(item);
    const std::size_t c = item.find("ф. (113) при mx ≥ 10");
    ASSERT_NE(c, std::string::npos);
    const double mx = Number(item, "mx", c), phiY = Number(item, "φy", c), phiB = Number(item, "φb", c);
    const double cPrinted = Number(item, "c");
    EXPECT_NEAR(phiB, 0.998, 1e-9);
    EXPECT_NEAR(1 / (1 + mx * phiY / phiB), cPrinted, 0.0005 + 0.0006 * cPrinted);
    const std::size_t line = item.find("Коэффициент φb при расчете по ф. (111)");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(Printed(item.substr(line), "φb"), "0.998");
    EXPECT_EQ(StepsPhiB(item.substr(line)), "0.998");
    EXPECT_NEAR(Number(item, "φ1", line), 1.516, 0.0005);
}

}  // namespace
