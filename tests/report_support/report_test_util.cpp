/*
 * Supplies the report tests with recording fakes and ready-made report snapshots.
 * RecordingDocument logs each document operation as one text line in `calls`. Steps checks that
 * the log ends by blanking every placeholder name and returns what came before. FakePictures
 * answers each picture request with the same test picture and logs the request. Snapshots come
 * either from BaseSnapshot, which fills the data by hand, or from a driver_testing::Project set up
 * with a section, steel, elements and rows and passed to CheckAndSnapshot, which runs
 * checks::Executive and snapshots the results. Runs that pick a catalogue row set the global
 * catalogue's series before the check.
 */
#include "tests/report_support/report_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "checks/check_applicability.h"
#include "checks/drivers/executive.h"
#include "checks/global_catalogue.h"
#include "checks/report_slots.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "platform/core/cp1251.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "report/placeholders.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/check_drivers/model_takeover_fixture.h"
#include "tests/docx_support/docx_test_util.h"
#include "tests/loads_core/load_model_fixture.h"

namespace report_test {

// Logs the template name and hands back whatever the test stored in newDocumentResult, so the test
// chooses the value the report code receives.
int RecordingDocument::NewDocument(const std::string& templateName) {
    calls.push_back("new " + templateName);
    return newDocumentResult;
}

// Logs the placeholder first, then " := " and the text, so the line starts with the placeholder
// and Steps(prefixes) can select it. A text of one space gives "name :=  ", the form Steps expects
// for the final blanking.
void RecordingDocument::ReplaceText(std::string_view text, std::string_view placeholder) {
    calls.push_back(std::string(placeholder) + " := " + std::string(text));
}

// Logs the file against the placeholder and returns 0 for every insert; no file is opened.
int RecordingDocument::InsertFileAt(const std::string& fileName, std::string_view placeholder) {
    calls.push_back(std::string(placeholder) + " <- " + fileName);
    return 0;
}

// Keeps a copy of the lines under the placeholder, then empties the caller's vector, so afterwards
// the lines live only in `tables`. A second insert at the same placeholder replaces the first
// one's lines, while `calls` records both.
void RecordingDocument::InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder) {
    calls.push_back(std::string(placeholder) + " <- table");
    tables[std::string(placeholder)] = lines;
    lines.clear();
}

void RecordingDocument::PastePictureAt(const std::optional<docx::Picture>& picture,
                                       std::string_view placeholder) {
    // Logs only whether a picture came, not its content, so tests compare the presence of each
    // picture.
    calls.push_back(std::string(placeholder) + (picture ? " <- picture" : " <- no picture"));
}

// Treats the last PlaceholderNames().size() calls as a closing pass that replaces each name, in
// that list's order, by a single space, and returns only the calls before it.
std::vector<std::string> RecordingDocument::Steps() const {
    const auto& names = report::PlaceholderNames();
    EXPECT_GE(calls.size(), names.size());
    // A log shorter than the name list has already failed the expectation above and is returned
    // whole; returning here also keeps the unsigned subtraction below from wrapping around.
    if (calls.size() < names.size()) return calls;
    // For example, 3 names and 10 calls give steps = 7: calls[7..9] are checked against the names
    // and calls[0..6] are returned.
    const std::size_t steps = calls.size() - names.size();
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(calls[steps + i], std::string(names[i]) + " :=  ") << "the last step blanks every name";
    return std::vector<std::string>(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(steps));
}

// Filters Steps() to the calls that begin with any of `prefixes`; rfind(p, 0) == 0 only looks for
// p at position 0, which makes it a starts-with test. Because it goes through Steps(), the closing
// blanking is checked here too and never appears in the result. An empty prefix list returns
// nothing, and an empty prefix keeps every call.
std::vector<std::string> RecordingDocument::Steps(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> out;
    for (const std::string& c : Steps())
        if (std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& p) { return c.rfind(p, 0) == 0; }))
            out.push_back(c);
    return out;
}

// Every request gets a picture from the same call and never std::nullopt, so the report code
// always takes its path for a present picture.
docx::Picture FakePictures::Make() {
    return docx_test::TestPicture(50, 30, 100, 60);
}

std::optional<docx::Picture> FakePictures::Member() {
    requests.push_back("member");
    return Make();
}

// Logs the case index in decimal, for example "case 3", so a test can check which load cases were
// asked for and in what order.
std::optional<docx::Picture> FakePictures::LoadCase(int index) {
    requests.push_back("case " + std::to_string(index));
    return Make();
}

// Logs the element, the row, N = f[0] and the length, each cut to an int by static_cast, which
// drops the fraction toward zero: N -599.7 and length 3000.4 give "N=-599 L=3000". The other five
// entries of f are not logged, so two rows that differ only there log alike.
std::optional<docx::Picture> FakePictures::DesignForceRow(int element, int row,
                                                          const std::array<double, 6>& f, double length) {
    std::string r = "row " + std::to_string(element) + " " + std::to_string(row) +
                    " N=" + std::to_string(static_cast<int>(f[0])) +
                    " L=" + std::to_string(static_cast<int>(length));
    requests.push_back(r);
    return Make();
}

// Builds a snapshot without running any check: one element of 3000 mm with a single typed row,
// unit coefficients, element class 1, the name 20К2, and perform flags from CheckApplicability for
// the kind and series. The caller's `pages` choose which of the five groups get a page. No factor
// is written here, so callers fill in the ones their test reads.
report::ReportSnapshot BaseSnapshot(int kind, int series, int composedKind, std::array<bool, 5> pages) {
    project::SelectProfData d;
    d.SectionKind = kind;
    d.Series = series;
    d.ComposedKind = composedKind;
    d.ElementCount = 1;
    // Chained assignment gives the length and both effective lengths the same 3000 mm; with μ = 1
    // in both planes, each effective length equals the element length.
    d.L[0] = d.lef_XZ[0] = d.lef_XY[0] = 3000;
    d.mu_XZ[0] = d.mu_XY[0] = 1;
    d.RsuCount[0] = 1;
    // The single row is N = -600 with the other four forces zero; the hand factors of
    // CheckedColumn are worked out for this axial force.
    d.Rsu[0][0] = {-600, 0, 0, 0, 0};
    d.gamma_c = d.gamma_n = d.gamma_m = 1;
    d.ElementClass = 1;
    // One count per group, in the same five-group order that the perform flags and pages use.
    d.CheckCount = {3, 15, 22, 22, 10};
    d.RsuSource = project::kRsuTyped;

    project::MainWindowState state;
    state.SectionName = "20К2";
    checks::UtilisationTable u;
    for (int g = 0; g < 5; ++g) {
        // Each group's flag string has one character per check: '1' marks a performed check and
        // any other character stores 0. Positions past the end of the string keep whatever the
        // table holds by default.
        const std::string_view flags = checks::CheckApplicability(g, kind, series);
        for (std::size_t k = 0; k < flags.size(); ++k)
            u.perform_flags[static_cast<std::size_t>(g)][k] = flags[k] == '1' ? 1 : 0;
    }
    checks::ConditionRecord record;
    record.input.gamma_c = record.input.gamma_n = record.input.gamma_m = 1;
    record.input.element_class = 1;
    record.input.lambda_u_a = 180;
    record.input.lambda_u_b = 60;
    record.input.lambda_u_tension = 300;
    // The record stores the grade as CP1251 bytes, so the UTF-8 literal is converted first.
    record.SetSteelGrade(platform::Utf8ToCp1251("С255Б"));
    // A run that computed the welds of a welded or composed section (their
    // computation always writes the section's Ix): the report shows its weld
    // sections.
    record.welds.Set(checks::weld_slots::kIx, 1);
    report::ReportSnapshot s = report::TakeSnapshot(d, state, u, record, pages);
    // A fixed version line keeps any report text built from it the same from run to run.
    s.versionText = "Версия 4.1.2 от 5 марта 2024 г, 14:07 ";
    return s;
}

// 20К2 (ГОСТ Р 57837): A = 63.53 cm², tf = 12 mm -> Ry = 240 MPa (C255Б over
// 10 up to 20 mm); N = 600 kN, φx = 0.928, φy = 0.737 (curves b and c of
// СП 16.13330.2017 table 7, λ̄x = 1.1886, λ̄y = 2.0394):
//   strength 600000/(6353·240) = 0.394;
//   stability in the plane of the flanges 600000/(0.737·6353·240) = 0.534,
//   of the web 600000/(0.928·6353·240) = 0.424;
//   web λ̄w 0.640 against λ̄uw 1.914: 0.334; the stiffeners not computed;
//   flanges λ̄f 0.236 against λ̄uf 0.564: 0.418 (both);
//   slenderness 59.75/120 = 0.498 and 34.82/120 = 0.290.
report::ReportSnapshot CheckedColumn() {
    // Kind 0 of series 2 with only the second group's page on. The hand factors below go into that
    // same group, index 1.
    report::ReportSnapshot s = BaseSnapshot(0, 2, 0, {false, true, false, false, false});
    const double A = 6353, Ry = 240, N = 600000;
    // Only the entries this column's report reads are written; entries 4 to 7 and those past 11
    // stay as BaseSnapshot left them.
    auto& f = s.utilisation.factor[1];
    f[0] = N / (A * Ry);
    f[1] = N / (0.737 * A * Ry);
    f[2] = N / (0.928 * A * Ry);
    f[3] = 0.640 / 1.914;
    f[8] = f[9] = 0.236 / 0.564;
    f[10] = 59.75 / 120;
    f[11] = 34.82 / 120;
    return s;
}

report::ReportSnapshot WeldedBeamEveryPage() {
    report::ReportSnapshot s = BaseSnapshot(2, 0, 0, {true, true, true, true, true});
    // The snapshot holds its data as a shared const object, so the data is copied here, edited,
    // and stored back as a new shared object further down. The first element keeps its 3000 mm and
    // gets a second row. The second element is 6000 mm long, with effective lengths 6000 and 2000,
    // l_c 1500, and one row carrying qz 10.
    project::SelectProfData d = s.Data();
    d.ElementCount = 2;
    d.L[1] = 6000;
    d.lef_XZ[1] = 6000;
    d.lef_XY[1] = 2000;
    d.l_c[1] = 1500;
    d.RsuCount[0] = 2;
    d.RsuCount[1] = 1;
    // Replaces the single row that BaseSnapshot set for the first element.
    d.Rsu[0][0] = {10, 150, 100, 0, 0};
    d.Rsu[0][1] = {-20, 1500, 20, 0, 0};
    d.Rsu[1][0] = {0, 300, 60, 1, 2};
    d.qz[1][0] = 10;
    d.RsuSource = project::kRsuBeamModel;
    s.data = std::make_shared<const project::SelectProfData>(d);
    s.sectionName = "Сварной двутавр";
    // Every performed check a factor of its own: 0.5 plus a hundredth per
    // list position, except the bending list's sixth performed check (its
    // position 7), 0.8234.
    for (std::size_t g = 0; g < 5; ++g)
        for (std::size_t k = 0; k < 30; ++k)
            if (s.utilisation.perform_flags[g][k] == 1)
                s.utilisation.factor[g][k] = 0.5 + 0.01 * static_cast<double>(k);
    // The loop gives each performed check 0.5 + 0.01·k, for example 0.53 at position 3 and 0.62 at
    // position 12; checks that are not performed keep their factor. This line runs after the loop,
    // so 0.8234 overwrites the 0.56 that position 6 got there.
    s.utilisation.factor[3][6] = 0.8234;
    s.model = report::ReportModel{{{0, 1.05, 1}, {1, 1.2, 0.95}, {2, 1.4, 0.9}}, {{1, 1, 0}, {1, 0.9, 0.9}}};
    return s;
}

namespace {

// The perform flags the window sets for the section's family, the weld
// checks of welded and composed beams included.
void WindowPerformFlags(driver_testing::Project& p) {
    driver_testing::WindowFlags(p);
    driver_testing::WindowWeldFlags(p, false);  // the weld count as the run left it
}

}  // namespace

// The check command over catalogue row `row` (tubes: wall `step`), and the
// snapshot the report command takes after it.
report::ReportSnapshot CheckAndSnapshot(driver_testing::Project& p, int row, int step) {
    // Sets the window's flags, then runs the check on catalogue row `row` and wall step `step`.
    // The best index and mass that the executive writes back are not used.
    WindowPerformFlags(p);
    std::int32_t best = -1;
    double mass = 0;
    checks::Executive(p.ctx, row, step, best, mass);
    std::array<bool, 5> pages{};
    // A group gets a page when any of its factors differs from -1, the value left for a check that
    // was not computed; a group whose factors are all -1 gets no page.
    for (std::size_t g = 0; g < 5; ++g)
        pages[g] = std::any_of(p.utilisation->factor[g].begin(), p.utilisation->factor[g].end(),
                               [](double f) { return f != -1; });
    // The condition record is read from the global record the executive filled, so the snapshot
    // has to be taken right after Executive, before another run replaces it.
    report::ReportSnapshot s =
        report::TakeSnapshot(*p.data, p.state, *p.utilisation, checks::GlobalConditionRecord(), pages);
    // The same fixed version line as BaseSnapshot, so snapshots from hand and from runs render
    // alike.
    s.versionText = "Версия 4.1.2 от 5 марта 2024 г, 14:07 ";
    return s;
}

void MakeWelded(driver_testing::Project& p, const char* steel, double hw, double tw, double b1, double t1,
                double b2, double t2) {
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionWeldedI;
    d.Series = sectiondata::kSeriesNone;
    p.SetSteel(steel);
    p.SetWelds();
    d.QyPosition = 2;
    d.WeldCheckCount = 24;
    // The section list starts with the web thickness and then its height, tw before hw, which is
    // the reverse of this function's parameter order. The first and second flange pairs follow;
    // the remaining entries are the same for every welded run.
    p.weldedSection = {tw, hw, b1, t1, b2, t2, -1, -1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
}

namespace {

// A welded I-beam of C245 (web hw x tw, flanges b x t) with the welds of
// the weld tests, one element of 6 m and one row (or two).
report::ReportSnapshot WeldedRun(double hw, double tw, double b, double t,
                                 project::SelectProfData::Forces forces,
                                 std::optional<project::SelectProfData::Forces> second = std::nullopt) {
    // Both flanges get the same b x t; the optional second row goes after the first on the same
    // element.
    driver_testing::Project p;
    MakeWelded(p, "C245", hw, tw, b, t, b, t);
    const int e = p.AddElement(6000);
    p.AddRow(e, forces);
    if (second) p.AddRow(e, *second);
    return CheckAndSnapshot(p, 0, 0);
}

}  // namespace

// The same column as CheckedColumn, 20К2 of C255Б, 3000 mm long under N = -600, but with the
// factors computed by the check command instead of by hand.
report::ReportSnapshot ColumnRun() {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesK;
    p.SetSteel("C255Б");
    p.AddRow(p.AddElement(3000), {-600, 0, 0, 0, 0});
    // The series is set on the global catalogue before the check reads the row that RowOf finds
    // for 20К2.
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesK, "20К2"), 0);
}

report::ReportSnapshot WeldedBeamRun() {
    return WeldedRun(1000, 10, 300, 20, {0, 1500, 1000, 0, 0});
}

report::ReportSnapshot CompressedBentColumnRun() {
    return WeldedRun(400, 8, 250, 12, {-500, 100, 200, 0, 0});
}

report::ReportSnapshot TubeColumnRun() {
    driver_testing::Project p;
    // UseTube picks the tube of the series by size and wall and returns the catalogue row and wall
    // step, which take the place of row and step in the check command.
    const auto [size, wall] = p.UseTube(sectiondata::kSeriesRectTube, "200*100", 6);
    p.SetSteel("C245");
    // The second and third AddElement arguments are μ in XZ and XY, as RackColumnRun uses them:
    // here 2 and 1.
    p.AddRow(p.AddElement(3000, 2, 1), {-100, 0, 0, 0, 0});
    return CheckAndSnapshot(p, size, wall);
}

// Sets the kind and series and the default welds, applies an optional `prepare` step, then adds
// one element of length L with μXZ 1 and the given μXY, plus one row with `qz`. The named row is
// looked up in `series` after SetProfil.
report::ReportSnapshot RolledRun(int kind, int series, const std::string& name, double L,
                                 project::SelectProfData::Forces forces,
                                 void (*prepare)(driver_testing::Project&), double muXY, double qz) {
    driver_testing::Project p;
    p.data->SectionKind = kind;
    p.data->Series = series;
    p.SetWelds();
    // `prepare` runs before the element and its row exist, so every setting it makes is already
    // present when they are added.
    if (prepare) prepare(p);
    p.AddRow(p.AddElement(L, 1, muXY), forces, qz);
    checks::GlobalCatalogue().SetProfil(series);
    return CheckAndSnapshot(p, driver_testing::RowOf(series, name), 0);
}

namespace {

// The composed tee with a plate 200 x 10 under its stem; the perforated web
// of openings at 60°.
void TeeWithPlateBelow(driver_testing::Project& p) {
    p.data->ComposedKind = 0;
    p.data->PlateWidth = 200;
    p.data->PlateThickness = 10;
}
void PerforatedAt60(driver_testing::Project& p) {
    p.data->PerforAlfa = 60;
}

}  // namespace

report::ReportSnapshot RolledBeamRun() {
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", 6000, {0, 100, 60, 0, 0});
}

report::ReportSnapshot ComposedTeeRun() {
    return RolledRun(project::kSectionComposed, sectiondata::kSeriesTeeB, "30БТ1", 6000, {0, 40, 30, 0, 0},
                     TeeWithPlateBelow);
}

report::ReportSnapshot PerforatedBeamRun() {
    return RolledRun(project::kSectionPerforated, sectiondata::kSeriesB, "30Б1", 6000, {0, 80, 40, 0, 0},
                     PerforatedAt60);
}

report::ReportSnapshot TensionBentRun() {
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", 3000, {200, 50, 20, 0, 0});
}

report::ReportSnapshot CompressedBeyondMefRun() {
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", 3000, {-10, 40, 20, 0, 0});
}

report::ReportSnapshot TubeBendingRun() {
    driver_testing::Project p;
    const auto [size, wall] = p.UseTube(sectiondata::kSeriesRectTube, "200*100", 6);
    p.SetSteel("C245");
    p.AddRow(p.AddElement(3000), {0, 30, 20, 0, 0});
    return CheckAndSnapshot(p, size, wall);
}

report::ReportSnapshot CompressedBentTwoRowsRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    const int e = p.AddElement(6000);
    // The first row governs the run (its N gives the largest factor, the
    // stability out of plane); the strength comes from the second:
    // (300000/9200 + 150e6·212/297354667)/240 = 0.58, where the first's
    // (800000/9200 + 60e6·212/297354667)/240 = 0.54.
    p.AddRow(e, {-800, 60, 100, 0, 0});
    p.AddRow(e, {-300, 150, 100, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot BendingTwoRowsRun() {
    return WeldedRun(1000, 10, 300, 20, {0, 1500, 100, 0, 0},
                     project::SelectProfData::Forces{0, 100, 600, 0, 0});
}

// A welded beam whose row is marked as coming from the beam model, with a unit mass of 100 and a
// self-weight part {0, 20, 10} for row 0 beside the row {0, 1500, 1000}.
report::ReportSnapshot BeamModelRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 1000, 10, 300, 20, 300, 20);
    project::SelectProfData& d = *p.data;
    d.RsuSource = project::kRsuBeamModel;
    d.ModelUnitMass = 100;
    d.ModelSelfWeightRsu[0] = {0, 20, 10, 0, 0};
    p.AddRow(p.AddElement(6000), {0, 1500, 1000, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot StiffenedBeamRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 1000, 10, 300, 20, 300, 20);
    project::SelectProfData& d = *p.data;
    d.QyPosition = 0;  // the upper flange carries Mz and Qy alone
    d.EdgeStepGiven = 1;
    d.EdgeStep = 2000;
    const int e = p.AddElement(6000);
    // Two rows on one 6 m element that differ in which force is large: the first has shear 1000
    // and My 200, the second My 1200 and shear 100. The stiffener step of 2000 mm is marked as
    // given.
    p.AddRow(e, {0, 200, 1000, 5, 50});
    p.AddRow(e, {0, 1200, 100, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot PlasticBeamRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 1000, 10, 300, 20, 300, 20);
    project::SelectProfData& d = *p.data;
    d.ElementClass = 2;
    d.SimpleBeam = 1;
    p.AddRow(p.AddElement(6000), {0, 1950, 100, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot WebOfItsOwnRangeRun() {
    driver_testing::Project p;
    // C345 with a web 8 mm thick and flanges 18 mm thick, so the web and the flanges differ in
    // thickness.
    MakeWelded(p, "C345", 1000, 8, 300, 18, 300, 18);
    p.AddRow(p.AddElement(6000), {0, 1500, 800, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot WeldRowsRun() {
    return WeldedRun(1000, 12, 300, 20, {0, 1500, 100, 0, 0},
                     project::SelectProfData::Forces{200, 100, 600, 0, 0});
}

namespace {

// A composed section of catalogue row `name` of `series`, kind `composedKind`,
// with a plate 200 x 10, under two rows over 6 m.
report::ReportSnapshot ComposedRun(int series, const std::string& name, int composedKind,
                                   project::SelectProfData::Forces first,
                                   project::SelectProfData::Forces second) {
    // Both rows go on one 6000 mm element in the given order; every composed kind gets the same
    // 200 x 10 plate.
    driver_testing::Project p;
    p.data->SectionKind = project::kSectionComposed;
    p.data->Series = series;
    p.data->ComposedKind = composedKind;
    p.data->PlateWidth = 200;
    p.data->PlateThickness = 10;
    p.SetWelds();
    const int e = p.AddElement(6000);
    p.AddRow(e, first);
    p.AddRow(e, second);
    checks::GlobalCatalogue().SetProfil(series);
    return CheckAndSnapshot(p, driver_testing::RowOf(series, name), 0);
}

// A welded column of C245 (web hw x tw, flanges b1 x t1 and b2 x t2), one
// element of 6 m (or L mm) with one row.
report::ReportSnapshot WeldedColumnRun(double hw, double tw, double b1, double t1, double b2, double t2,
                                       project::SelectProfData::Forces forces, const char* steel = "C245",
                                       double L = 6000) {
    // The steel and length default to C245 and 6000 mm, so most callers give only the plates and
    // the row.
    driver_testing::Project p;
    MakeWelded(p, steel, hw, tw, b1, t1, b2, t2);
    p.AddRow(p.AddElement(L), forces);
    return CheckAndSnapshot(p, 0, 0);
}

}  // namespace

report::ReportSnapshot ComposedPlateRun() {
    return ComposedRun(sectiondata::kSeriesB, "30Б1", 2, {0, 80, 40, 0, 0}, {0, 20, 120, 0, 0});
}

report::ReportSnapshot ComposedTeeTurnedRun() {
    return ComposedRun(sectiondata::kSeriesTeeB, "30БТ1", 1, {0, 40, 30, 0, 0}, {0, 10, 50, 0, 0});
}

report::ReportSnapshot UnequalFlangesColumnRun() {
    return WeldedColumnRun(400, 8, 300, 12, 200, 10, {-800, 0, 0, 0, 0});
}

report::ReportSnapshot FailingStockyColumnRun() {
    return WeldedColumnRun(400, 10, 300, 16, 300, 16, {-2500, 150, 0, 0, 0}, "C255");
}

report::ReportSnapshot LongCompressedBentColumnRun() {
    return WeldedColumnRun(600, 8, 200, 10, 200, 10, {-100, 150, 0, 0, 0}, "C255", 12000);
}

report::ReportSnapshot UnequalFlangesCompressedBentRun() {
    return WeldedColumnRun(300, 6, 150, 16, 200, 6, {-100, 40, 0, 0, 0}, "C245", 8000);
}

report::ReportSnapshot SlenderTensionBentTwoRowsRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    // A 24 m element of the welded 400 x 8 + 2 x 250 x 12 section under two small tension rows: N
    // 10 with My 1, then N 50 with My 20.
    const int e = p.AddElement(24000);
    p.AddRow(e, {10, 1, 0, 0, 0});
    p.AddRow(e, {50, 20, 0, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot SlenderWebColumnRun() {
    return WeldedColumnRun(900, 6, 300, 14, 300, 14, {-600, 0, 0, 0, 0});
}

report::ReportSnapshot TensionedColumnRun() {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesK;
    p.SetSteel("C255Б");
    p.AddRow(p.AddElement(3000), {600, 0, 0, 0, 0});
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesK, "20К2"), 0);
}

report::ReportSnapshot PerforatedCompressedBentRun() {
    return RolledRun(project::kSectionPerforated, sectiondata::kSeriesB, "30Б1", 3000, {-150, 50, 30, 0, 0},
                     PerforatedAt60);
}

report::ReportSnapshot PerforatedColumnRun() {
    return RolledRun(project::kSectionPerforated, sectiondata::kSeriesB, "30Б1", 3000, {-300, 0, 0, 0, 0},
                     PerforatedAt60);
}

report::ReportSnapshot PerforatedTensionedRun() {
    return RolledRun(project::kSectionPerforated, sectiondata::kSeriesB, "30Б1", 6000, {300, 0, 0, 0, 0},
                     PerforatedAt60);
}

report::ReportSnapshot PerforatedTensionBentRun() {
    return RolledRun(project::kSectionPerforated, sectiondata::kSeriesB, "30Б1", 3000, {150, 50, 30, 0, 0},
                     PerforatedAt60);
}

report::ReportSnapshot ComposedTensionBentRun() {
    return RolledRun(project::kSectionComposed, sectiondata::kSeriesTeeB, "30БТ1", 6000, {100, 40, 30, 0, 0},
                     TeeWithPlateBelow);
}

report::ReportSnapshot ComposedCompressedBentRun() {
    return RolledRun(project::kSectionComposed, sectiondata::kSeriesTeeB, "30БТ1", 3000, {-200, 20, 30, 0, 0},
                     TeeWithPlateBelow);
}

report::ReportSnapshot ComposedColumnRun() {
    return RolledRun(project::kSectionComposed, sectiondata::kSeriesTeeB, "30БТ1", 3000, {-200, 0, 0, 0, 0},
                     TeeWithPlateBelow);
}

report::ReportSnapshot HighStrengthAxialColumnRun() {
    return WeldedColumnRun(400, 8, 250, 12, 250, 12, {-1500, 0, 0, 0, 0}, "C550");
}

report::ReportSnapshot CompressedAndTensionBentRun() {
    return WeldedRun(400, 8, 250, 12, {-500, 100, 200, 0, 0},
                     project::SelectProfData::Forces{200, 50, 20, 0, 0});
}

report::ReportSnapshot TwoKindsRun() {
    return WeldedRun(1000, 10, 300, 20, {0, 1500, 100, 0, 0},
                     project::SelectProfData::Forces{-300, 300, 600, 0, 0});
}

std::string TemplateFolder() {
    // Returns the VORNIK_REPORT_TEMPLATES macro, which is fixed when this file is compiled, so
    // tests find the templates without any run-time setting.
    return VORNIK_REPORT_TEMPLATES;
}

// Each entry of `rows` is added in order to one element of `length` with μXZ 1 and μXY `muXY`. The
// tube's row and step from UseTube stand in for the catalogue row.
report::ReportSnapshot TubeSectionRun(int series, const std::string& size, double wall,
                                      std::initializer_list<project::SelectProfData::Forces> rows,
                                      int elementClass, double length, double muXY) {
    driver_testing::Project p;
    const auto [row, step] = p.UseTube(series, size, wall);
    p.data->ElementClass = elementClass;
    p.SetSteel("C245");
    const int e = p.AddElement(length, 1, muXY);
    for (const auto& f : rows) p.AddRow(e, f);
    return CheckAndSnapshot(p, row, step);
}

namespace {

// The welded column 400 x 8 + 2 x 250 x 12 of C550 under two rows.
report::ReportSnapshot HighStrengthColumnRun(project::SelectProfData::Forces first,
                                             project::SelectProfData::Forces second, bool stiffeners) {
    driver_testing::Project p;
    MakeWelded(p, "C550", 400, 8, 250, 12, 250, 12);
    project::SelectProfData& d = *p.data;
    // Stiffeners at a given step of 1000 mm are set only when `stiffeners` is true; without them
    // the two rows meet an unstiffened web.
    if (stiffeners) {
        d.EdgeStepGiven = 1;
        d.EdgeStep = 1000;
    }
    const int e = p.AddElement(6000);
    p.AddRow(e, first);
    p.AddRow(e, second);
    return CheckAndSnapshot(p, 0, 0);
}

}  // namespace

report::ReportSnapshot RoundTubeBendingRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "159", 6, {{0, 20, 20, 0, 0}});
}

report::ReportSnapshot RoundTubeCompressedBentRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "159", 6, {{-200, 10, 5, 0, 0}});
}

report::ReportSnapshot TubeCompressedBentTwoRowsRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6,
                          {{-400, 5, 100, 0, 0}, {-50, 25, 10, 0, 0}});
}

report::ReportSnapshot TubeShearOfBothPlanesRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6, {{-100, 5, 20, 2, 60}});
}

report::ReportSnapshot RoundTubeResultantShearRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "159", 6, {{-100, 5, 60, 2, 80}});
}

report::ReportSnapshot RoundTubeUnequalLengthsRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "219", 6, {{-300, 19.8, 0, 26.4, 0}}, 1, 6000, 0.5);
}

report::ReportSnapshot TubeTensionBentTwoRowsRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6,
                          {{300, 5, 100, 0, 0}, {100, 25, 10, 0, 0}});
}

report::ReportSnapshot TubePlasticBendingRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6, {{0, 30, 20, 0, 0}}, 2);
}

report::ReportSnapshot RoundTubeColumnRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "159", 6, {{-50, 0, 0, 0, 0}, {-150, 0, 0, 0, 0}});
}

report::ReportSnapshot TubeSlenderColumnRun() {
    return TubeSectionRun(sectiondata::kSeriesSquareTube, "350*350", 6, {{-1000, 0, 0, 0, 0}});
}

// `prepare` is a plain function pointer, so the lambda below captures nothing, which is what lets
// it convert to that pointer.
report::ReportSnapshot RolledCompressedBentRun(double length) {
    // Mz on the whole section, as the window starts (the hand values take
    // Wy = 2·Iy/b of the section; a load on one flange gives that flange's).
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", length, {-300, 40, 10, 5, 2},
                     [](driver_testing::Project& p) { p.data->QyPosition = 2; });
}

report::ReportSnapshot SquareTubeCompressedBentRun() {
    return TubeSectionRun(sectiondata::kSeriesSquareTube, "200*200", 8, {{-300, 40, 10, 20, 5}});
}

report::ReportSnapshot TubeSlenderCompressedBentRun() {
    return TubeSectionRun(sectiondata::kSeriesSquareTube, "350*350", 6, {{-800, 100, 50, 0, 0}});
}

report::ReportSnapshot RoundTubeTensionBentRun() {
    return TubeSectionRun(sectiondata::kSeriesRoundTube, "159", 6, {{200, 10, 20, 0, 0}, {100, 15, 5, 0, 0}});
}

report::ReportSnapshot TubeShearBendingRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6, {{0, 2, 150, 0, 0}});
}

report::ReportSnapshot TubeShearCompressedBentRun() {
    return TubeSectionRun(sectiondata::kSeriesRectTube, "200*100", 6, {{-50, 2, 150, 0, 0}});
}

report::ReportSnapshot CompressedBentHighStrengthRun() {
    return HighStrengthColumnRun({-800, 60, 200, 10, 0}, {-300, 150, 50, 30, 0}, true);
}

report::ReportSnapshot TensionBentHighStrengthRun() {
    return HighStrengthColumnRun({400, 60, 200, 0, 0}, {100, 150, 50, 0, 0}, false);
}

report::ReportSnapshot CompressedBentPlasticRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    project::SelectProfData& d = *p.data;
    d.ElementClass = 2;
    const int e = p.AddElement(6000);
    p.AddRow(e, {-500, 100, 200, 10, 0});
    p.AddRow(e, {-50, 1, 500, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot TensionBentPlasticRun() {
    driver_testing::Project p;
    p.data->ElementClass = 2;
    p.data->QyPosition = 2;  // Mz on the whole section, as the window starts
    p.SetWelds();
    const int e = p.AddElement(3000);
    p.AddRow(e, {200, 50, 20, 5, 0});
    p.AddRow(e, {20, 1, 300, 0, 0});
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, "30Б1"), 0);
}

report::ReportSnapshot CompressedBentWebChecksRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    const int e = p.AddElement(6000, 1, 0.1);
    p.AddRow(e, {-1000, 20, 50, 0, 0});
    p.AddRow(e, {-300, 100, 50, 0, 0});
    p.AddRow(e, {-200, 150, 50, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot CompressedBentPlasticWebRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    project::SelectProfData& d = *p.data;
    d.ElementClass = 2;
    p.AddRow(p.AddElement(6000), {-100, 150, 20, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot CompressedBentRaisedLimitsRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 400, 8, 250, 12, 250, 12);
    // Slender in both planes (λ/λu above 0.5 in each), as the raise asks.
    p.AddRow(p.AddElement(6000, 2.5, 1.5), {-100, 50, 20, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

namespace {

// What the beam model hands over for one element of length L (mm): the
// rows {N, My, Qz} (kN, kN*m) with their self-weight parts, the section the
// model was solved with (m0 kg/m, I0 mm⁴), its deflections (mm) and its
// longest span (mm), the bracing of the compressed flange every `step` mm.
struct ModelRow {
    project::SelectProfData::Forces forces;
    project::SelectProfData::Forces selfWeight;
    double x;  // m
};
// AddElement gets μXY = step / L, so μXY·L equals the bracing step: 1500/6000 = 0.25 for the 6 m
// beams. lef_XZ and lef_XY are then written directly as L and step, and l_c as 0, for element 0.
void TakeBeamModel(driver_testing::Project& p, double L, std::initializer_list<ModelRow> rows, double m0,
                   double I0, double deflection, double selfWeightDeflection, double span, double step) {
    project::SelectProfData& d = *p.data;
    d.RsuSource = project::kRsuBeamModel;
    const int e = p.AddElement(L, 1, step / L);
    d.lef_XZ[0] = L;
    d.lef_XY[0] = step;
    d.l_c[0] = 0;
    int r = 0;
    // Rows are added in the listed order, and their self-weight parts and positions x (m) are
    // stored under the same index r, so the first listed row is row 0.
    for (const ModelRow& row : rows) {
        p.AddRow(e, row.forces);
        d.ModelSelfWeightRsu[static_cast<std::size_t>(r)] = row.selfWeight;
        d.ModelRsuX[0][static_cast<std::size_t>(r)] = row.x;
        ++r;
    }
    d.ModelUnitMass = m0;
    d.ModelI0 = I0;
    // The corrected deflection starts out equal to the model's deflection.
    d.ModelDeflection = d.CorrectedDeflection = deflection;
    d.ModelSelfWeightDeflection = selfWeightDeflection;
    d.ModelMaxSpan = span;
    // Both restraint steps equal the bracing step of the compressed flange.
    d.ModelRestraintStep1 = d.ModelRestraintStep2 = step;
}

}  // namespace

// The simple beam of 6 m: the model's self weight 25 kg/m, gn = 0.24525
// kN/m, gd = 1.05·gn = 0.25751 kN/m; imposed 10 kN/m, 12 kN/m design:
// qd = 12.25751 kN/m. At the support Qz = qd·L/2 = 36.77 kN (self weight
// 0.773), at midspan My = qd·L²/8 = 55.16 kN*m (self weight 1.159).
// Deflection of the model, 5·q·L⁴/(384·E·I0) with E·I0 = 206000·5e7:
// 5·10.24525·6000⁴/(384·206000·5e7) = 16.785 mm, of the self weight alone
// 5·0.24525·6000⁴/(384·206000·5e7) = 0.4018 mm.
report::ReportSnapshot BeamModelRolledRun() {
    driver_testing::Project p;
    p.SetWelds();
    p.data->SimpleBeam = 1;
    // Row 0 sits at the support, x = 0, and carries the shear; row 1 sits at x = 3 m, midspan of
    // the 6 m beam, and carries the moment.
    TakeBeamModel(
        p, 6000,
        {{{0, 0, 36.77, 0, 0}, {0, 0, 0.773, 0, 0}, 0}, {{0, 55.16, 0, 0, 0}, {0, 1.159, 0, 0, 0}, 3}}, 25,
        5e7, 16.785, 0.4018, 6000, 1500);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, "30Б1"), 0);
}

// Two spans of 6 m (L = 12 m, the longest span 6 m): the model's self
// weight 60 kg/m, gn = 0.5886 kN/m, gd = 0.61803 kN/m; imposed 20 kN/m,
// 24 kN/m design: qd = 24.61803 kN/m, l = 6 m. At the middle support
// My = -qd·l²/8 = -110.78 kN*m (self weight -2.781) and the largest shear
// Qz = 0.625·qd·l = 92.32 kN (2.318); in the span My = 9/128·qd·l² =
// 62.31 kN*m (1.564) at 3l/8. The largest deflection of two equal spans
// 0.0054159·q·l⁴/(E·I0): 0.0054159·20.5886·6000⁴/(206000·3.5e8) = 2.0043 mm,
// of the self weight alone 0.0054159·0.5886·6000⁴/(206000·3.5e8) = 0.0573 mm.
report::ReportSnapshot BeamModelTwoSpansRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 500, 8, 200, 12, 200, 12);
    // x = 6 m is the middle support of the 12 m model, and 2.25 m is 3l/8 of a 6 m span: 3·6/8 =
    // 2.25.
    TakeBeamModel(p, 12000,
                  {{{0, -110.78, 92.32, 0, 0}, {0, -2.781, 2.318, 0, 0}, 6},
                   {{0, 62.31, 0, 0, 0}, {0, 1.564, 0, 0, 0}, 2.25}},
                  60, 3.5e8, 2.0043, 0.0573, 6000, 1500);
    return CheckAndSnapshot(p, 0, 0);
}

// The rack: the foot pinned, held at 3 m, the top free; a load of γf 1.1
// at the top, N = -100 kN and Q = 10 kN: N = -110 kN, the moment at 3 m
// 11·3 = 33 kN*m, the shear 11 kN in both regions.
report::ReportSnapshot RackColumnRun() {
    driver_testing::Project p;
    project::SelectProfData& d = *p.data;
    d.Series = sectiondata::kSeriesK;
    d.RsuSource = project::kRsuRackModel;
    p.SetSteel("C255Б");
    // lef = 3000·μ gives 3000 and 6000 mm in XZ and 2100 and 3000 mm in XY for the two elements.
    // l_c copies lef_XY, and each element gets the same row.
    const double mxz[2] = {1, 2}, mxy[2] = {0.7, 1};
    for (int e = 0; e < 2; ++e) {
        p.AddElement(3000, mxz[e], mxy[e]);
        d.lef_XZ[e] = 3000 * mxz[e];
        d.lef_XY[e] = 3000 * mxy[e];
        d.l_c[e] = d.lef_XY[e];
        p.AddRow(e, {-110, 33, 11, 0, 0});
    }
    // The longest model span is one element's 3000 mm.
    d.ModelMaxSpan = 3000;
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesK, "20К2"), 0);
}

report::ReportSnapshot BeamModelPerforatedRun() {
    driver_testing::Project p;
    // The same simple-beam model and rows as BeamModelRolledRun, applied to a perforated 30Б1 with
    // openings at 60°.
    p.data->SectionKind = project::kSectionPerforated;
    p.data->PerforAlfa = 60;
    p.SetWelds();
    p.data->SimpleBeam = 1;
    TakeBeamModel(
        p, 6000,
        {{{0, 0, 36.77, 0, 0}, {0, 0, 0.773, 0, 0}, 0}, {{0, 55.16, 0, 0, 0}, {0, 1.159, 0, 0, 0}, 3}}, 25,
        5e7, 16.785, 0.4018, 6000, 1500);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, "30Б1"), 0);
}

namespace {

// A 6 m 30Б1 beam with Krn 0.8, camber `camber` and qz 20 on its single row; the two public runs
// differ only in the camber, 0 or 10.
report::ReportSnapshot TypedDistributedLoad(double camber) {
    driver_testing::Project p;
    p.SetWelds();
    p.data->Krn = 0.8;
    p.data->Strela = camber;
    p.AddRow(p.AddElement(6000), {0, 90, 60, 0, 0}, 20);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, "30Б1"), 0);
}

}  // namespace

report::ReportSnapshot TypedDistributedLoadRun() {
    return TypedDistributedLoad(0);
}

report::ReportSnapshot TypedDistributedLoadCamberRun() {
    return TypedDistributedLoad(10);
}

// The section tables of a run of two elements: those of the element of the
// largest factor.
report::ReportSnapshot TwoElementsColumnRun() {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesK;
    p.SetSteel("C255Б");
    p.AddRow(p.AddElement(3000), {-600, 0, 0, 0, 0});
    p.AddRow(p.AddElement(6000), {-400, 0, 0, 0, 0});
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesK, "20К2"), 0);
}

}  // namespace report_test

namespace report_test {

namespace {

// The supports, restraints and load of a setting, and its one element with
// its restraint step and one row (and `other` before or after it).
void PlaceLoading(driver_testing::Project& p, const PhiBSetting& g,
                  std::optional<project::SelectProfData::Forces> other = std::nullopt,
                  bool otherFirst = false) {
    // Copies the setting's scheme, restraint count, load kind, load flange and simple-beam flag
    // into the data before the element is added.
    project::SelectProfData& d = *p.data;
    d.SupportScheme = g.scheme;
    d.G1_Count = g.restraints;
    d.G1_Load = g.load;
    d.QyPosition = g.loadFlange;
    d.SimpleBeam = g.simple ? 1 : 0;
    const int e = p.AddElement(g.L);
    // l_c is written at the index AddElement returned, so it lands on the element just added.
    d.l_c[e] = g.lc;
    // With `other`, the extra row goes before the setting's row when otherFirst is set and after
    // it otherwise, so a test can compare the two orders.
    if (other && otherFirst) p.AddRow(e, *other);
    p.AddRow(e, {0, g.My, g.Qz, 0, 0});
    if (other && !otherFirst) p.AddRow(e, *other);
}

}  // namespace

report::ReportSnapshot PhiBRun(const PhiBSetting& g) {
    driver_testing::Project p;
    // The web is fixed at 600 x 8 of C245; only the flanges come from the setting.
    MakeWelded(p, "C245", 600, 8, g.b1, g.t1, g.b2, g.t2);
    PlaceLoading(p, g);
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot RolledPhiBRun(const char* name, const PhiBSetting& g) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C255Б");
    PlaceLoading(p, g);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, name), 0);
}

report::ReportSnapshot TipLoadedCantileverRun(bool welded,
                                              std::initializer_list<project::SelectProfData::Forces> rows) {
    driver_testing::Project p;
    int row = 0;
    // Welded sections keep row 0; the rolled section looks up 35Б1 after setting series Б on the
    // global catalogue.
    if (welded) {
        MakeWelded(p, "C255", 400, 6, 200, 10, 200, 10);
    } else {
        p.data->Series = sectiondata::kSeriesB;
        p.SetSteel("C255Б");
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        row = driver_testing::RowOf(sectiondata::kSeriesB, "35Б1");
    }
    // Both variants get support scheme 1, a G1_Count of 0, load kind 0 and QyPosition 1, then one
    // 6000 mm element with the rows in order.
    project::SelectProfData& d = *p.data;
    d.SupportScheme = 1;
    d.G1_Count = 0;
    d.G1_Load = 0;
    d.QyPosition = 1;
    const int e = p.AddElement(6000);
    for (const project::SelectProfData::Forces& f : rows) p.AddRow(e, f);
    return CheckAndSnapshot(p, row, 0);
}

// Solves a 6 m pinned beam with the properties of 35Б1, taken from the catalogue through
// Get_param_sect, under three cases, and hands it over the way the window does.
report::ReportSnapshot BeamModelUniformMomentRun(bool reversed, bool lowerFlangeItem) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C255Б");
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    const int row = driver_testing::RowOf(sectiondata::kSeriesB, "35Б1");
    sectiondata::SectionRecord section{};
    sectiondata::SectionProps props{};
    checks::GlobalCatalogue().SetSectionFromRow(section, row);
    sectiondata::Get_param_sect(section, props);

    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
    m.PutParamSect(props);
    m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
    loads::CaseLoads own, q, ends;
    own.QLoads = {{0, 6, 0.406, 0.406}};
    own.PlaceCodes = {-1};
    own.Distances = {0};
    q.QLoads = {{0, 6, 12, 12}};
    q.PlaceCodes = {loads::kPlaceLowerFlange};
    q.Distances = {0};
    ends.PointLoads = {{0, 0, 0, 60}, {6, 0, 0, -60}};
    model_test::AddCases(m, {{own, model_test::Fields(0, "1.05", "1", true)},
                             {q, model_test::Fields(0, "1.2", "1")},
                             {ends, model_test::Fields(0, "1", "1")}});
    // Four combinations of three case factors, flattened row by row into psi, so {1, 1, 0} fills
    // psi[0..2]. `reversed` swaps the order of the combinations, not the factors inside one, so
    // the same four combinations arrive last first.
    std::vector<std::vector<double>> combinations = {{1, 1, 0}, {1, 0.5, 0}, {0, 0, 1}, {0, 0, 0.5}};
    if (reversed) std::reverse(combinations.begin(), combinations.end());
    std::vector<double> psi;
    for (const std::vector<double>& c : combinations) psi.insert(psi.end(), c.begin(), c.end());
    // The count is the number of combinations, here 4, and psi holds 4·3 = 12 factors.
    m.Combinations = {1, static_cast<int>(combinations.size()), psi};
    m.BracingStepXY = 6;
    // The window's take-over (the window shows the load's start-up item, the
    // whole section); the load kind of a beam without restraints at its
    // start-up item.
    p.data->G1_Load = 1;
    EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, p, 2));
    // Set after the take-over, so QyPosition 1 overrides what the take-over wrote.
    if (lowerFlangeItem) p.data->QyPosition = 1;
    return CheckAndSnapshot(p, row, 0);
}

// An 11 m cantilever of 35Б4 and C245, clamped at 0, with a tip load and a tip moment `tipMoment`
// as two cases. Each pair in `combinations` gives the factors of the two cases and is flattened
// into psi in the same way as the uniform-moment run.
report::ReportSnapshot BeamModelTipCantileverRun(double tipMoment,
                                                 std::vector<std::array<double, 2>> combinations) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C245");
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    const int row = driver_testing::RowOf(sectiondata::kSeriesB, "35Б4");
    sectiondata::SectionRecord section{};
    sectiondata::SectionProps props{};
    checks::GlobalCatalogue().SetSectionFromRow(section, row);
    sectiondata::Get_param_sect(section, props);

    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 11);
    m.PutParamSect(props);
    m.PointLoadPlace = loads::kPlaceLowerFlange;
    m.Supports = {solver_test::Clamp(0)};
    loads::CaseLoads tip, moment;
    tip.PointLoads = {{11, 0, 5, 0}};
    moment.PointLoads = {{11, 0, 0, tipMoment}};
    model_test::AddCases(
        m, {{tip, model_test::Fields(0, "1.2", "1")}, {moment, model_test::Fields(0, "1", "1")}});
    std::vector<double> psi;
    for (const std::array<double, 2>& c : combinations) psi.insert(psi.end(), c.begin(), c.end());
    m.Combinations = {1, static_cast<int>(combinations.size()), psi};
    m.BracingStepXY = 11;
    EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, p, 2));
    return CheckAndSnapshot(p, row, 0);
}

report::ReportSnapshot BeamModelOwnWeightRun(const char* modelSection) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C255Б");
    // The model is solved with the properties of modelSection while the check runs on 35Б1, so the
    // two sections can differ.
    const sectiondata::SectionProps props = driver_testing::PropsOf(modelSection);

    loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
    m.PutParamSect(props);
    m.Supports = {solver_test::Pin(0), solver_test::Roller(6)};
    // Self weight from the area, the steel density 7850 and 9.81, rounded to three decimals: A =
    // 5000 gives 5000·7850e-6·9.81e-3 = 0.38507, stored as 0.385.
    const double w = common::RoundTo(props.A * 7850e-6 * 9.81e-3, 3);
    loads::CaseLoads own, q, ends;
    own.QLoads = {{0, 6, w, w}};
    own.PlaceCodes = {loads::kPlaceWholeSection};
    own.Distances = {0};
    q.QLoads = {{0, 6, 12, 12}};
    q.PlaceCodes = {loads::kPlaceLowerFlange};
    q.Distances = {0};
    ends.PointLoads = {{0, 0, 0, 60}, {6, 0, 0, -60}};
    model_test::AddCases(m, {{own, model_test::Fields(0, "1.05", "1", true)},
                             {q, model_test::Fields(0, "1.2", "1")},
                             {ends, model_test::Fields(0, "1", "1")}});
    // Four combinations written out three factors at a time: {1, 1, 0}, {1, 0.5, 0}, {1, 0, 1} and
    // {0, 0, 0.5}.
    m.Combinations = {1, 4, {1, 1, 0, 1, 0.5, 0, 1, 0, 1, 0, 0, 0.5}};
    m.BracingStepXY = 6;
    // The window's take-over, as in BeamModelUniformMomentRun.
    p.data->G1_Load = 1;
    EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(m, p, 2));
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, "35Б1"), 0);
}

namespace {

// `model` taken over as the window takes it into a project of series Б,
// C245, the window's flags (with the deflection limit l/N, N > 0), and
// `checked` checked.
report::ReportSnapshot ModelOfSeriesBRun(const loads::LoadModel& model, const char* checked,
                                         double deflectionN = 0) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    // A limit of 0 is the default; PartOwnWeightSpanRun passes 20, a deflection limit of l/20.
    p.data->DeltaLimitN = deflectionN;
    p.SetSteel("C245");
    driver_testing::WindowFlags(p);
    // The take-over gets 0 here, where the beam-model runs above pass 2.
    EXPECT_TRUE(driver_testing::TakeOverAsTheWindow(model, p, 0));
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, checked), 0);
}

}  // namespace

report::ReportSnapshot RoofBeamRun(const char* modelSection, const char* checked) {
    // The model is built from the properties of modelSection; `checked` names the row of series Б
    // that the check command runs on.
    return ModelOfSeriesBRun(driver_testing::RoofBeamModel(driver_testing::PropsOf(modelSection), 7.5, -3.15),
                             checked);
}

report::ReportSnapshot UpliftSpanRun(const char* modelSection, const char* checked) {
    const sectiondata::SectionProps props = driver_testing::PropsOf(modelSection);
    // The second case comes from SpreadOver over 7.5 m with -1 on the upper flange and fields (1,
    // "1.4", "1"); the own-weight case and this one are combined with factors {1, 1}.
    const model_test::CaseInput wind{driver_testing::SpreadOver(7.5, -1, loads::kPlaceUpperFlange),
                                     model_test::Fields(1, "1.4", "1")};
    return ModelOfSeriesBRun(driver_testing::SimpleSpanModel(
                                 props, 7.5, 1, {driver_testing::OwnWeightCase(props, 7.5), wind}, {1, 1}),
                             checked);
}

report::ReportSnapshot PartOwnWeightSpanRun(const char* modelSection, const char* checked) {
    return ModelOfSeriesBRun(driver_testing::PartOwnWeightSpanModel(driver_testing::PropsOf(modelSection)),
                             checked, 20);
}

report::ReportSnapshot RolledPhiBRunOfRows(const char* name, const PhiBSetting& g, bool otherFirst,
                                           project::SelectProfData::Forces other) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesB;
    p.SetSteel("C255Б");
    PlaceLoading(p, g, other, otherFirst);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesB, name), 0);
}

report::ReportSnapshot PlasticBeamOfRowsRun(bool lighterFirst) {
    driver_testing::Project p;
    MakeWelded(p, "C245", 1000, 10, 300, 20, 300, 20);
    project::SelectProfData& d = *p.data;
    d.ElementClass = 2;
    d.SimpleBeam = 1;
    const int e = p.AddElement(6000);
    // The heavier row, My 1950, comes second when lighterFirst is set and first otherwise; the
    // 1500 row takes the other place.
    if (lighterFirst) p.AddRow(e, {0, 1500, 100, 0, 0});
    p.AddRow(e, {0, 1950, 100, 0, 0});
    if (!lighterFirst) p.AddRow(e, {0, 1500, 100, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

report::ReportSnapshot ThreeElementsColumnRun() {
    driver_testing::Project p;
    const auto [size, wall] = p.UseTube(sectiondata::kSeriesRectTube, "160*120", 5);
    p.SetSteel("C245");
    p.AddRow(p.AddElement(3000), {-50, 25, 10, 0, 0});
    p.AddRow(p.AddElement(6000), {-250, 8, 4, 0, 0});
    p.AddRow(p.AddElement(3000, 1, 0.5), {-20, 5, 2, 0, 0});
    return CheckAndSnapshot(p, size, wall);
}

report::ReportSnapshot ManyElementsColumnRun(int count) {
    driver_testing::Project p;
    p.data->Series = sectiondata::kSeriesK;
    p.SetSteel("C255Б");
    // Each element is 250 mm longer than the one before: count 4 gives 10000, 10250, 10500 and
    // 10750 mm, all under N = -100.
    for (int e = 0; e < count; ++e) p.AddRow(p.AddElement(10000 + 250.0 * e), {-100, 0, 0, 0, 0});
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesK);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesK, "20К2"), 0);
}

}  // namespace report_test

namespace report_test {

report::ReportSnapshot ComposedTwoRangesRun() {
    driver_testing::Project p;
    p.data->SectionKind = project::kSectionComposed;
    // A composed section of 20Ш1 from series Ш, kind 2, with a plate 200 x 12 of C255Б under one
    // row over 6 m.
    p.data->Series = sectiondata::kSeriesSh;
    p.data->ComposedKind = 2;
    p.data->PlateWidth = 200;
    p.data->PlateThickness = 12;
    p.SetSteel("C255Б");
    p.SetWelds();
    p.AddRow(p.AddElement(6000), {0, 60, 40, 0, 0});
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesSh);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesSh, "20Ш1"), 0);
}

report::ReportSnapshot TensionBentBothPlanesRun() {
    // No prepare step and μXY 0.5, with all five entries of the row nonzero.
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "40Б1", 6000, {400, 110, 70, 6, 3},
                     /*prepare=*/nullptr, /*muXY=*/0.5);
}

report::ReportSnapshot OverloadedSquareTubeRun() {
    // A 40*40 square tube with a 2 mm wall under N = -300, with nonzero second and fourth entries.
    return TubeSectionRun(sectiondata::kSeriesSquareTube, "40*40", 2, {{-300, 30, 0, 10, 0}});
}

namespace {

// A tube of C245 of one element (length, μXY given) under rows each with
// its own qz (kN/m), through the check command.
struct TubeRowWithQz {
    project::SelectProfData::Forces forces;
    // Defaults to 0, so rows listed with forces alone carry no qz.
    double qz = 0;
};
report::ReportSnapshot TubeRowsWithQzRun(int series, const std::string& size, double wall, double length,
                                         double muXY, std::initializer_list<TubeRowWithQz> rows) {
    driver_testing::Project p;
    const auto [row, step] = p.UseTube(series, size, wall);
    p.SetSteel("C245");
    const int e = p.AddElement(length, 1, muXY);
    // Each row gets its own qz, added in the listed order to the one element.
    for (const TubeRowWithQz& r : rows) p.AddRow(e, r.forces, r.qz);
    return CheckAndSnapshot(p, row, step);
}

}  // namespace

report::ReportSnapshot SmallRoundTubeMixedRowsRun() {
    // Two rows on a 2 m round tube: a compressed one, N -1.9, then a tensioned one, N 4.3.
    return TubeRowsWithQzRun(sectiondata::kSeriesRoundTube, "73", 4, 2000, 0.5,
                             {{{-1.9, 1.6, 0.1, 0, 0}}, {{4.3, -0.3, 0, 0, 0}}});
}

report::ReportSnapshot RectTubeThreeKindsRun() {
    return TubeRowsWithQzRun(sectiondata::kSeriesRectTube, "120*60", 5.5, 7000, 0.5,
                             {{{-4.5, -2.4, 3.0, 0, 0}}, {{0, -6.1, 16.8, 0, 0}}, {{23.8, 12.6, 0.2, 0, 0}}});
}

report::ReportSnapshot SquareTubeKeptBendingRun() {
    return TubeRowsWithQzRun(sectiondata::kSeriesSquareTube, "100*100", 5, 3000, 1,
                             {{{-6.1, 1.3, 0.1, 0, 0}}, {{-3.5, 0.2, 1.1, 0, 0}, 0.1}});
}

report::ReportSnapshot RectTubeTensionBentKeptRun() {
    return TubeRowsWithQzRun(sectiondata::kSeriesRectTube, "200*100", 6, 3000, 1,
                             {{{50, 5, 10, 0, 0}}, {{30, 8, 0, 0, 0}, 2}});
}

report::ReportSnapshot TypedCantileverRun() {
    // Captures nothing, so it converts to RolledRun's function-pointer `prepare`; it sets Krn 0.8
    // and support scheme 1.
    const auto cantilever = [](driver_testing::Project& p) {
        p.data->Krn = 0.8;
        p.data->SupportScheme = 1;
    };
    // A negative My of -45 with qz 10 on a 3 m element.
    return RolledRun(project::kSectionRolledI, sectiondata::kSeriesB, "30Б1", 3000, {0, -45, 30, 0, 0},
                     cantilever, /*muXY=*/1, /*qz=*/10);
}

report::ReportSnapshot StiffenedTensionBentRun() {
    driver_testing::Project p;
    MakeWelded(p, "C245", 1000, 10, 300, 20, 300, 20);
    p.data->EdgeStepGiven = 1;
    p.data->EdgeStep = 2000;
    p.AddRow(p.AddElement(6000), {200, 1200, 300, 0, 0});
    return CheckAndSnapshot(p, 0, 0);
}

}  // namespace report_test

namespace report_test {

// `sign` scales N in both rows: -1 compresses both elements and 1 puts both in tension. The first
// element has length L1 and μXY muXY1; the second is 7000 mm long with the defaults.
report::ReportSnapshot TwoElementsBentRun(int series, const char* name, double L1, double muXY1,
                                          double sign) {
    driver_testing::Project p;
    p.data->Series = series;
    p.SetWelds();
    p.AddRow(p.AddElement(L1, 1, muXY1), {sign * 300, 40, 40, 0, 0});
    p.AddRow(p.AddElement(7000), {sign * 100, 150, 40, 0, 0});
    checks::GlobalCatalogue().SetProfil(series);
    return CheckAndSnapshot(p, driver_testing::RowOf(series, name), 0);
}

report::ReportSnapshot ComposedTeeOfPlateRun(const char* tee, int composedKind, double bp, double tp,
                                             const char* steel, double L, int scheme, int restraints,
                                             int loadFlange, project::SelectProfData::Forces forces) {
    // Every setting comes from the arguments, and the tee's row is looked up in series БТ after
    // SetProfil.
    driver_testing::Project p;
    project::SelectProfData& d = *p.data;
    d.SectionKind = project::kSectionComposed;
    d.Series = sectiondata::kSeriesTeeB;
    d.ComposedKind = composedKind;
    d.PlateWidth = bp;
    d.PlateThickness = tp;
    d.SupportScheme = scheme;
    d.G1_Count = restraints;
    d.QyPosition = loadFlange;
    p.SetSteel(steel);
    p.SetWelds();
    p.AddRow(p.AddElement(L), forces);
    checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesTeeB);
    return CheckAndSnapshot(p, driver_testing::RowOf(sectiondata::kSeriesTeeB, tee), 0);
}

report::ReportSnapshot WeldedUnequalFlangesHoggingRun() {
    // A negative My of -500 on unequal flanges, 120 x 10 and 400 x 10, of C345 at the default 6000
    // mm.
    return WeldedColumnRun(950, 14, 120, 10, 400, 10, {0, -500, 100, 0, 0}, "C345");
}

report::ReportSnapshot ComposedSettingRun(const driver_testing::ComposedSetting& c) {
    driver_testing::Project p;
    // MakeComposed sets up the project from the setting and returns the catalogue row that the
    // check command runs on.
    const int row = driver_testing::MakeComposed(p, c);
    return CheckAndSnapshot(p, row, 0);
}

}  // namespace report_test
