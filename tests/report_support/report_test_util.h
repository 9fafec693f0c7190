#pragma once
// Doubles and snapshots for the tests of the report: a document that
// records the builder's calls, a picture source that records what it was
// asked for, and hand-set snapshots of a checked column and a welded beam.
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/report_document.h"
#include "report/report_pictures.h"
#include "report/report_snapshot.h"

namespace driver_testing {
struct Project;
struct ComposedSetting;
}  // namespace driver_testing

namespace report_test {

// Every call as one line: "new NAME", "%X := text", "%X <- FILE", "%X <-
// table", "%X <- picture", "%X <- no picture"; staged table lines kept by
// placeholder.
class RecordingDocument : public report::ReportDocument {
  public:
    int NewDocument(const std::string& templateName) override;
    void ReplaceText(std::string_view text, std::string_view placeholder) override;
    int InsertFileAt(const std::string& fileName, std::string_view placeholder) override;
    void InsertTablesAt(std::vector<std::string>& lines, std::string_view placeholder) override;
    void PastePictureAt(const std::optional<docx::Picture>& picture, std::string_view placeholder) override;

    // The calls before the last step, which blanks every registry name in
    // the registry's order (checked here).
    std::vector<std::string> Steps() const;
    // The steps that mention a placeholder beginning with one of `prefixes`.
    std::vector<std::string> Steps(const std::vector<std::string>& prefixes) const;

    int newDocumentResult = 0;
    std::vector<std::string> calls;
    std::map<std::string, std::vector<std::string>> tables;
};

// Pictures of a fixed PNG, recording each request as "member", "case I",
// "row E R N=... L=...".
class FakePictures : public report::ReportPictures {
  public:
    std::optional<docx::Picture> Member() override;
    std::optional<docx::Picture> LoadCase(int index) override;
    std::optional<docx::Picture> DesignForceRow(int element, int row, const std::array<double, 6>& forces,
                                                double length) override;
    std::vector<std::string> requests;

  private:
    docx::Picture Make();
};

// A snapshot of section kind `kind` (series, composed kind), pages shown as
// given, perform flags of the kind's family, every factor "not computed",
// one element of 3 m with one row, γ all 1, typed design forces.
report::ReportSnapshot BaseSnapshot(int kind, int series, int composedKind, std::array<bool, 5> pages);

// The check command over catalogue row `row` of the project's series (a
// tube: wall `step`; a welded section: 0, 0) with the perform flags the
// window sets, and the snapshot the report command takes after it.
report::ReportSnapshot CheckAndSnapshot(driver_testing::Project& p, int row, int step);
// Makes `p` a welded I-section of `steel` (web hw x tw, flanges b1 x t1 and
// b2 x t2) with the welds of the weld tests, Qy shared by both flanges.
void MakeWelded(driver_testing::Project& p, const char* steel, double hw, double tw, double b1, double t1,
                double b2, double t2);

// The check command over a rolled or composed section of series `series`
// named `name` in C390Б (the driver project's steel), one element of length
// L (μXY given) with one row (qz given), `prepare` setting the project's
// further data; and over a tube of series `series` (size, wall) in C245 of
// class `elementClass`, one element of `length` (μXY given) with the rows
// given.
report::ReportSnapshot RolledRun(int kind, int series, const std::string& name, double L,
                                 project::SelectProfData::Forces forces,
                                 void (*prepare)(driver_testing::Project&) = nullptr, double muXY = 1,
                                 double qz = 0);
report::ReportSnapshot TubeSectionRun(int series, const std::string& size, double wall,
                                      std::initializer_list<project::SelectProfData::Forces> rows,
                                      int elementClass = 1, double length = 3000, double muXY = 1);

// The 20К2 column of ГОСТ Р 57837 under N = -600 kN, checked as centrally
// compressed (the factors by hand in the source).
report::ReportSnapshot CheckedColumn();
// A welded I-beam with every result page shown, two elements, factors of
// every performed check set, a beam model of three cases and two
// combinations.
report::ReportSnapshot WeldedBeamEveryPage();

// Snapshots of check runs of the engine (the check command over one
// section, the result pages of the kinds it reached), each from a hand case
// of the check tests:
// the 20К2 column of C255Б, L = 3 m, N = -600 kN;
report::ReportSnapshot ColumnRun();
// the welded beam (web 1000 x 10, flanges 2 x 300 x 20, C245, kf = 6 mm)
// under My = 1500 kN*m and Qz = 1000 kN, L = 6 m, no stiffeners (the
// warning of the web is shown);
report::ReportSnapshot WeldedBeamRun();
// the welded column (web 400 x 8, flanges 2 x 250 x 12, C245) under
// N = -500 kN, My = 100 kN*m, Qz = 200 kN, L = 6 m;
report::ReportSnapshot CompressedBentColumnRun();
// the rectangular tube 200x100x6 of C245 under N = -100 kN, effective
// lengths 6 m in the plane XZ and 3 m in the plane XY.
report::ReportSnapshot TubeColumnRun();

// Runs for the tracing of every printed formula (their factors are the
// engine's; the report test recomputes each from the numbers printed
// beside it): a rolled 30Б1 beam of C390Б under My = 100 kN*m and
// Qz = 60 kN over 6 m; the composed tee 30БТ1 with a plate 200 x 10 below
// under My = 40 kN*m, Qz = 30 kN; the perforated 30Б1 (k = 1.5, 60°)
// under My = 80 kN*m, Qz = 40 kN; the rolled 30Б1 tension-bent under
// N = 200 kN, My = 50 kN*m, Qz = 20 kN over 3 m; the rectangular tube
// 200x100x6 of C245 bent under My = 30 kN*m, Qz = 20 kN over 3 m; the welded
// column of CompressedBentColumnRun under two rows, N = -800 kN with
// My = 60 kN*m and N = -300 kN with My = 150 kN*m, Qz = 100 kN (the first
// governs the run, the second the strength); the
// welded beam of WeldedBeamRun with forces from the beam model, whose
// self-weight part (My 20 kN*m, Qz 10 kN of a section of 100 kg/m) is
// rescaled to the checked section; the welded beam of WeldedBeamRun under
// two rows, My = 1500 kN*m with Qz = 100 kN (governs the run and the
// strength) and My = 100 kN*m with Qz = 600 kN (governs the shear).
report::ReportSnapshot RolledBeamRun();
report::ReportSnapshot ComposedTeeRun();
report::ReportSnapshot PerforatedBeamRun();
report::ReportSnapshot TensionBentRun();
// A compressed row bent beyond m_ef = 20 (30Б1, L 3 m, N = -10 kN,
// My = 40 kN*m: m = 38.5): a bending section, and a compressed-bent one with
// (111) and the limiting slenderness alone.
report::ReportSnapshot CompressedBeyondMefRun();
report::ReportSnapshot TubeBendingRun();
report::ReportSnapshot CompressedBentTwoRowsRun();
report::ReportSnapshot BeamModelRun();
report::ReportSnapshot BendingTwoRowsRun();
// The welded beam of WeldedBeamRun with transverse stiffeners 2000 mm
// apart and the forces in the plane of the flanges on the upper flange,
// under two rows: My = 200 kN*m with Qz = 1000 kN, Mz = 5 kN*m, Qy = 50 kN
// (the middle of the web gives the equivalent-stress check; the shear of
// the loaded flange) and My = 1200 kN*m with Qz = 100 kN (the bending and
// the lateral-torsional check).
report::ReportSnapshot StiffenedBeamRun();
// The welded beam of WeldedBeamRun of class 2, a simple beam, under
// My = 1950 kN*m with Qz = 100 kN: plastic deformations are taken into
// account (formula (105)).
report::ReportSnapshot PlasticBeamRun();
// A welded beam of C345 whose web (1000 x 8, Ryw = 340 MPa) is of another
// thickness range than its flanges (2 x 300 x 18, Ry = 320 MPa), under
// My = 1500 kN*m with Qz = 800 kN.
report::ReportSnapshot WebOfItsOwnRangeRun();

// Runs that reach every weld section, each of two rows whose second (the
// larger shear) governs the welds: the welded beam of WeldedBeamRun with a
// web 1000 x 12 (stable without stiffeners, so that the run goes on past
// the bending checks) under My = 1500 kN*m, Qz = 100 kN (governs the
// strength) and a tension-bent row N = 200 kN, My = 100 kN*m, Qz = 600 kN,
// so that the report holds the weld sections of the bending and of the
// tension-bent pass; the rolled 30Б1 with
// a plate 200 x 10 under its lower flange (composed kind 2) under My =
// 80 kN*m, Qz = 40 kN and My = 20 kN*m, Qz = 120 kN; the tee 30БТ1 turned
// over with its plate 200 x 10 on top (composed kind 1) under My = 40 kN*m,
// Qz = 30 kN and My = 10 kN*m, Qz = 50 kN.
report::ReportSnapshot WeldRowsRun();
report::ReportSnapshot ComposedPlateRun();
report::ReportSnapshot ComposedTeeTurnedRun();
// Runs of the less travelled kinds: the welded column of unequal flanges
// (web 400 x 8, flanges 300 x 12 and 200 x 10, C245) under N = -800 kN over
// 6 m, centrally compressed; the welded column of a slender web (web 900 x 6,
// flanges 2 x 300 x 14) under N = -600 kN, whose web asks for stiffeners; the
// 20К2 column of ColumnRun under N = 600 kN, centrally tensioned; the
// perforated 30Б1 of PerforatedBeamRun under N = -150 kN, My = 50 kN*m,
// Qz = 30 kN and under N = 150 kN with the same moment (3 m); the composed
// tee of ComposedTeeRun under N = 100 kN, My = 40 kN*m, Qz = 30 kN.
report::ReportSnapshot UnequalFlangesColumnRun();
// φb of formula (111) with the steps of its rule: the welded column of 12 m
// (web 600 x 8, flanges 2 x 200 x 10, C255) under N = -100 kN, My = 150
// kN*m, and a welded column of 8 m of unequal flanges (web 300 x 6, upper
// flange 150 x 16 compressed, lower 200 x 6, C245) under N = -100 kN, My =
// 40 kN*m, whose rule (0.549) lies above the elastic critical moment of a
// uniform moment over its length (φb 0.522).
report::ReportSnapshot LongCompressedBentColumnRun();
report::ReportSnapshot UnequalFlangesCompressedBentRun();
// The welded column of CompressedBentColumnRun over 24 m under two
// tension-bent rows, N = 10 kN with My = 1 kN*m and N = 50 kN with My = 20
// kN*m: its slenderness (411.68/400 = 1.03, the same in both rows) stands
// above every other factor; the heading names the second row.
report::ReportSnapshot SlenderTensionBentTwoRowsRun();
report::ReportSnapshot SlenderWebColumnRun();
report::ReportSnapshot TensionedColumnRun();
report::ReportSnapshot PerforatedCompressedBentRun();
report::ReportSnapshot PerforatedTensionBentRun();
// The perforated 30Б1 of PerforatedCompressedBentRun centrally compressed
// (N = -300 kN over 3 m) and tensioned (N = 300 kN over 6 m): the section
// through an opening in every line, the section between openings in the
// lines of the limiting slenderness.
report::ReportSnapshot PerforatedColumnRun();
report::ReportSnapshot PerforatedTensionedRun();
report::ReportSnapshot ComposedTensionBentRun();
// The composed tee of ComposedTeeRun over 3 m, compressed-bent (N = -200 kN,
// My = 20 kN*m, Qz = 30 kN) and centrally compressed (N = -200 kN): the
// whole section with its plate in both.
report::ReportSnapshot ComposedCompressedBentRun();
report::ReportSnapshot ComposedColumnRun();
// The welded beam of WeldedBeamRun under a bending row (My = 1500 kN*m,
// Qz = 100 kN) and a compressed-bent row (N = -300 kN, My = 300 kN*m,
// Qz = 600 kN): two check sections, each from its own kind's values.
report::ReportSnapshot TwoKindsRun();
// The welded column of CompressedBentColumnRun of C550 (Ryn above 440 MPa:
// the strength by formula (6), Ru/γu) under N = -1500 kN, centrally
// compressed.
report::ReportSnapshot HighStrengthAxialColumnRun();
// The rectangular tube 200x100x6 of C245 under a large shear and a small
// moment, bent (My = 2 kN*m, Qz = 150 kN) and compressed-bent (N = -50 kN
// with the same): the shear at the neutral axis gives formula (44) its factor.
report::ReportSnapshot TubeShearBendingRun();
report::ReportSnapshot TubeShearCompressedBentRun();
// The welded column of CompressedBentColumnRun under a compressed-bent row
// (N = -500 kN, My = 100 kN*m, Qz = 200 kN) and a tension-bent one (N = 200
// kN, My = 50 kN*m, Qz = 20 kN): each section prints its own kind's rows.
report::ReportSnapshot CompressedAndTensionBentRun();
// The stability coefficients with their inputs: the rolled 30Б1 of C390Б,
// L = 6 m (or `length` mm), N = -300 kN, My = 40 kN*m, Qz = 10 kN, Mz = 5 kN*m, Qy = 2 kN
// (φe, c, φey and φexy, the flange limit), and the square tube 200x200x8 of
// C245, L = 3 m, N = -300 kN, My = 40 kN*m, Qz = 10 kN, Mz = 20 kN*m, Qy =
// 5 kN (φe and δ of both stability checks).
report::ReportSnapshot RolledCompressedBentRun(double length = 6000);
report::ReportSnapshot SquareTubeCompressedBentRun();

// Runs of the welded column of CompressedBentColumnRun (web 400 x 8,
// flanges 2 x 250 x 12) in C550 (Ryn 540 > 440 MPa: formula (107) is
// checked), two rows of one element of 6 m, whose checks take their factors
// from different rows:
// compressed-bent, transverse stiffeners at a = 1000 mm, rows N = -800 kN,
// My = 60 kN*m, Qz = 200 kN, Mz = 10 kN*m (governs the shear (42)) and
// N = -300 kN, My = 150 kN*m, Qz = 50 kN, Mz = 30 kN*m (governs (107));
report::ReportSnapshot CompressedBentHighStrengthRun();
// tension-bent, rows N = 400 kN, My = 60 kN*m, Qz = 200 kN (governs the
// shear (42)) and N = 100 kN, My = 150 kN*m, Qz = 50 kN (governs (107) and
// the run).
report::ReportSnapshot TensionBentHighStrengthRun();
// Formula (105) (class 2, plastic deformations allowed) from the first of
// two rows, the second of a shear so large (τ > 0.5 Rs) that its own
// strength formula is (106) and its shear at the neutral axis governs the
// check (44): the welded column of CompressedBentColumnRun under
// N = -500 kN, My = 100 kN*m, Qz = 200 kN, Mz = 10 kN*m and N = -50 kN,
// My = 1 kN*m, Qz = 500 kN; the rolled 30Б1 of TensionBentRun under
// N = 200 kN, My = 50 kN*m, Qz = 20 kN, Mz = 5 kN*m and N = 20 kN,
// My = 1 kN*m, Qz = 300 kN.
report::ReportSnapshot CompressedBentPlasticRun();
report::ReportSnapshot TensionBentPlasticRun();
// Both web-stability checks of the compressed-bent I-section from different
// rows: the welded column of CompressedBentColumnRun braced out of plane
// (μ_XY = 0.1, lef = 600 mm) under N = -1000 kN, My = 20 kN*m; N = -300 kN,
// My = 100 kN*m (c·φy > φe) and N = -200 kN, My = 150 kN*m (c·φy <= φe),
// Qz = 50 kN each.
report::ReportSnapshot CompressedBentWebChecksRun();
// The welded column of CompressedBentColumnRun of class 2 under N = -100 kN,
// My = 150 kN*m, Qz = 20 kN: m > 5, the web check takes the plastic-web
// ratio of the strength check.
report::ReportSnapshot CompressedBentPlasticWebRun();
// The welded column of CompressedBentColumnRun lightly loaded and slender
// out of plane (μ_XY = 1.5, lef = 9 m) under N = -100 kN, My = 50 kN*m,
// Qz = 20 kN: the web and flange limits are raised by μ = 1.25.
report::ReportSnapshot CompressedBentRaisedLimitsRun();

// The packed documents of the build.
std::string TemplateFolder();

// Runs of the tube reports for the tracing of their printed formulas: the
// round tube 159 x 6 of C245 bent under My = 20 kN*m, Qz = 20 kN over 3 m;
// the same tube compressed-bent under N = -200 kN, My = 10 kN*m, Qz = 5 kN
// over 3 m; the rectangular tube 200x100x6 of C245 over 3 m under two
// compressed-bent rows, N = -400 kN with My = 5 kN*m, Qz = 100 kN (governs
// the shear and the stability) and N = -50 kN with My = 25 kN*m, Qz = 10 kN
// (governs the strength); the same tube under two tension-bent rows,
// N = 300 kN with My = 5 kN*m, Qz = 100 kN (the shear) and N = 100 kN with
// My = 25 kN*m, Qz = 10 kN (the strength) (a run keeps to one element
// kind: the kinds of a run share the report slots); the rectangular tube of
// TubeBendingRun as a member of class 2 (the plastic formulas); the round
// tube 159 x 6 centrally compressed over 3 m by N = -50 kN (the governing
// row: its slenderness factor comes first) and N = -150 kN (the strength and
// the stability).
report::ReportSnapshot RoundTubeBendingRun();
report::ReportSnapshot RoundTubeCompressedBentRun();
report::ReportSnapshot TubeCompressedBentTwoRowsRun();
// A welded column (web 400 x 10, flanges 2 x 300 x 16, C255) whose stocky web
// needs no stiffeners while its in-plane stability fails.
report::ReportSnapshot FailingStockyColumnRun();
// A rectangular and a round tube compressed-bent with shear in both planes.
report::ReportSnapshot TubeShearOfBothPlanesRun();
report::ReportSnapshot RoundTubeResultantShearRun();
// The round tube 219 x 6 of C245 over 6 m with μ 1 in the plane XZ and 0.5
// in the plane XY, compressed-bent by N = -300 kN, My = 19.8 and Mz = 26.4
// kN*m (the resultant 33 kN*m): formula (120) takes the resultant in the
// long plane XZ (its φe), formula (121) in the plane XZ as its own moment.
report::ReportSnapshot RoundTubeUnequalLengthsRun();
report::ReportSnapshot TubeTensionBentTwoRowsRun();
report::ReportSnapshot TubePlasticBendingRun();
report::ReportSnapshot RoundTubeColumnRun();
// The square tube 350 x 350 x 6 of C245 (walls slender under central
// compression: the stability takes the area of their effective width) over
// 3 m, centrally compressed by N = -1000 kN, and compressed-bent by
// N = -800 kN, My = 100 kN*m, Qz = 50 kN.
report::ReportSnapshot TubeSlenderColumnRun();
report::ReportSnapshot TubeSlenderCompressedBentRun();
// The round tube 159 x 6 of C245 over 3 m tension-bent by N = 200 kN,
// My = 10 kN*m, Qz = 20 kN (the shear) and N = 100 kN, My = 15 kN*m,
// Qz = 5 kN (the strength).
report::ReportSnapshot RoundTubeTensionBentRun();
// The rolled 20К2 of C255Б in two elements centrally compressed, 3 m by
// N = -600 kN and 6 m by N = -400 kN (the second gives the largest factor).
report::ReportSnapshot TwoElementsColumnRun();

// Runs of members whose forces come from the load models, and of a typed
// member under a distributed load (the deflection line and the rows a
// distributed load gives):
// the rolled 30Б1 of C390Б as a simple beam of 6 m from the beam model
// (a model section of 25 kg/m and I0 = 5e7 mm⁴, a self-weight case and
// 10 kN/m of imposed load, γf 1.05 and 1.2);
// the welded beam (web 500 x 8, flanges 2 x 200 x 12, C245) as a beam of
// two spans of 6 m from the beam model (a model section of 60 kg/m and
// I0 = 3.5e8 mm⁴, 20 kN/m of imposed load);
// the 20К2 column of C255Б of a rack model of two regions of 3 m
// (μ_XZ 1 and 2, μ_XY 0.7 and 1) under N = -110 kN, My = 33 kN*m,
// Qz = 11 kN;
// the rolled 30Б1 of C390Б over 6 m under a typed row My = 90 kN*m,
// Qz = 60 kN with qz = 20 kN/m (Krn = 0.8).
report::ReportSnapshot BeamModelRolledRun();
report::ReportSnapshot BeamModelTwoSpansRun();
report::ReportSnapshot RackColumnRun();
report::ReportSnapshot TypedDistributedLoadRun();
// The perforated 30Б1 (k = 1.5, 60°) as the simple beam of 6 m of
// BeamModelRolledRun: the deflection rescaled to the expanded section.
report::ReportSnapshot BeamModelPerforatedRun();
// The typed row of TypedDistributedLoadRun with a camber of 10 mm.
report::ReportSnapshot TypedDistributedLoadCamberRun();
// A rectangular tube 160 x 120 x 5 of C245, compressed-bent, of three
// elements: 3 m under N = -50 kN, My = 20 kN·m; 6 m under N = -300 kN, My =
// 2 kN·m; 3 m (lef in XY 1.5 m) under N = -20 kN, My = 1 kN·m.
report::ReportSnapshot ThreeElementsColumnRun();
// The 20К2 column of C255Б of `count` elements, element i of 10 + 0.25·i m
// under N = -100 kN.
report::ReportSnapshot ManyElementsColumnRun(int count);
// 20Ш1 (tf = 9 mm) of C255Б with a plate 200 x 12 under its lower flange,
// 6 m under My = 60 kN·m, Qz = 40 kN: profile and plate in two thickness
// ranges of the steel.
report::ReportSnapshot ComposedTwoRangesRun();

// Checks not made and the values of the tube's stability: the rolled 40Б1
// of C390Б tension-bent in both planes (N = 400 kN, My = 110 kN*m, Qz =
// 70 kN, Mz = 6 kN*m, Qy = 3 kN) over 6 m, lef 6 m in the plane XZ and 3 m
// in the plane XY; the square tube 40x40x2 of C245 over 3 m, compressed-bent
// far beyond its strength (N = -300 kN, My = 30 kN*m, Mz = 10 kN*m).
report::ReportSnapshot TensionBentBothPlanesRun();
report::ReportSnapshot OverloadedSquareTubeRun();
// Tubes of C245 whose rows leave some checks of a section to another
// kind's (rows as N, My, Qz, with qz in kN/m where given): the round tube
// 73 x 4 over 2 m (lef 1 m in the plane XY) under (-1.9, 1.6, 0.1) and
// (4.3, -0.3, 0); the rectangular tube 120 x 60 x 5.5 over 7 m (lef 3.5 m
// in XY) under (-4.5, -2.4, 3.0), (0, -6.1, 16.8) and (23.8, 12.6, 0.2); the
// square tube 100 x 100 x 5 over 3 m under (-6.1, 1.3, 0.1) and (-3.5, 0.2,
// 1.1; qz 0.1); the rectangular tube 200 x 100 x 6 over 3 m tension-bent by
// (50, 5, 10) and (30, 8, 0; qz 2).
report::ReportSnapshot SmallRoundTubeMixedRowsRun();
report::ReportSnapshot RectTubeThreeKindsRun();
report::ReportSnapshot SquareTubeKeptBendingRun();
report::ReportSnapshot RectTubeTensionBentKeptRun();
// The rolled 30Б1 of C390Б as a cantilever of 3 m under a typed row
// My = -45 kN*m, Qz = 30 kN with qz = 10 kN/m (Krn = 0.8): its deflection
// limit takes the span of twice its length.
report::ReportSnapshot TypedCantileverRun();
// The welded beam of StiffenedBeamRun (1000 x 10 + 2 x 300 x 20 of C245,
// stiffeners 2000 mm apart) over 6 m, tension-bent: N = 200 kN, My =
// 1200 kN*m, Qz = 300 kN; its web is the panel between the stiffeners.
report::ReportSnapshot StiffenedTensionBentRun();

}  // namespace report_test

namespace report_test {

// The welded beam of the φb steps (web 600 x 8, C245, one element of L with
// the load in the span described by the beam model's stability settings,
// one row of My kN·m and Qz kN): flanges b1 x t1 and b2 x t2; lc the
// element's restraint step (mm, 0 none).
struct PhiBSetting {
    double b1, t1, b2, t2, L, My;
    int scheme, restraints, load, loadFlange;
    double Qz = 0, lc = 0;
    bool simple = true;  // «Разрезная балка»
};
report::ReportSnapshot PhiBRun(const PhiBSetting& g);
// The same settings on a rolled I-beam of series Б (`name`) in C255Б: b1 to
// t2 are not read.
report::ReportSnapshot RolledPhiBRun(const char* name, const PhiBSetting& g);

// RolledPhiBRun with a second row `other` in the same element, typed before
// or after the setting's row.
report::ReportSnapshot RolledPhiBRunOfRows(const char* name, const PhiBSetting& g, bool otherFirst,
                                           project::SelectProfData::Forces other);
// The welded beam of PlasticBeamRun (class 2) under two rows, My = 1950 and
// 1500 kN·m with Qz = 100 kN, the lighter typed first or last.
report::ReportSnapshot PlasticBeamOfRowsRun(bool lighterFirst);
// A typed «Консоль» of 6 m, «Сосредоточенная на конце консоли» on the lower
// flange: the rolled 35Б1 of C255Б, or the welded I-section of C255 (web
// 400 x 6, flanges 2 x 200 x 10), with the rows given.
report::ReportSnapshot TipLoadedCantileverRun(bool welded,
                                              std::initializer_list<project::SelectProfData::Forces> rows);
// The rolled 35Б1 of C255Б as a simple span of 6 m of the beam model,
// braced at its ends only, taken over as the window takes it: case 1 its
// self weight (0.406 kN/m, γf 1.05), case 2 q = 12 kN/m on the lower flange
// (γf 1.2), case 3 moments of 60 kN·m at both supports bending the span
// uniformly (γf 1); the combinations (1, 1, 0), (1, 0.5, 0), (0, 0, 1),
// (0, 0, 0.5), or the same in reverse. The transverse load's item is the
// one the take-over sets (the model's), or the lower flange chosen after it.
report::ReportSnapshot BeamModelUniformMomentRun(bool reversed, bool lowerFlangeItem);
// The same span checked as 35Б1 over a model run with `modelSection`: case
// 1 the own weight of that section as the window enters it (mass per metre ·
// 9.81·10⁻³ kN/m to three decimals, γf 1.05), cases 2 and 3 as above; the
// combinations (1, 1, 0), (1, 0.5, 0), (1, 0, 1), (0, 0, 0.5).
report::ReportSnapshot BeamModelOwnWeightRun(const char* modelSection);
// The roof beam of driver_testing::RoofBeamModel (7.5 m, wind −3.15 kN/m),
// series Б, C245, the window's flags, the model run with `modelSection` and
// taken over as the window takes it; `checked` checked.
report::ReportSnapshot RoofBeamRun(const char* modelSection, const char* checked);
// The span of driver_testing::PartOwnWeightSpanModel (12 m, the own weight
// in some combinations only), series Б, C245, the window's flags, the
// deflection limit l/20, the model run with `modelSection`; `checked`
// checked.
report::ReportSnapshot PartOwnWeightSpanRun(const char* modelSection, const char* checked);
// A span of 7.5 m braced every 1 m under its own weight and a wind uplift of
// 1 kN/m (γf 1.4) in one combination, series Б, C245, the window's flags,
// the model run with `modelSection`; `checked` checked.
report::ReportSnapshot UpliftSpanRun(const char* modelSection, const char* checked);
// The rolled 35Б4 of C245 as a cantilever of 11 m of the beam model (its
// point loads on the lower flange), taken over as the window takes it: case
// 1 a load of 5 kN down at the free end (γf 1.2), case 2 a moment
// `tipMoment` kN·m there (γf 1; 20 hogs the cantilever as the load does);
// the combinations given.
report::ReportSnapshot BeamModelTipCantileverRun(double tipMoment,
                                                 std::vector<std::array<double, 2>> combinations);

}  // namespace report_test

namespace report_test {

// Two elements of the rolled section `name` of series `series` in C390Б
// whose checks take their factors from different elements: element 1 of L1
// (μXY given) under N = sign·300 kN, My = 40 kN·m, Qz = 40 kN; element 2 of
// 7 m under N = sign·100 kN, My = 150 kN·m, Qz = 40 kN.
report::ReportSnapshot TwoElementsBentRun(int series, const char* name, double L1, double muXY1, double sign);
// A tee of series БТ (`tee`) with a plate bp x tp (composed kind given) of
// `steel`, one element of L with the scheme, the restraints in the span and
// the load's flange items given, one row.
report::ReportSnapshot ComposedTeeOfPlateRun(const char* tee, int composedKind, double bp, double tp,
                                             const char* steel, double L, int scheme, int restraints,
                                             int loadFlange, project::SelectProfData::Forces forces);
// The welded I-section of C345 (web 950 x 14, upper flange 120 x 10, lower
// 400 x 10) over 6 m under My = -500 kN·m, Qz = 100 kN: the wide lower flange
// compressed.
report::ReportSnapshot WeldedUnequalFlangesHoggingRun();
// The composed beam of a setting (driver_fixture.h) through the check
// command.
report::ReportSnapshot ComposedSettingRun(const driver_testing::ComposedSetting& c);

}  // namespace report_test
