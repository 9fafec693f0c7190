// The elastic bound of φb on every road (check 8, п. 8.4.1 and appendix Ж
// of СП 16.13330.2017), through Check_profil with the window's flags: each
// member against the elastic critical load of its real loading by our
// solver (held to closed forms in elastic_ltb_test.cpp), 48 elements. The
// invariant: a member whose loads buckle at the factor λ has check 8 at
// least 1/λ (0.5 % for the mesh).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "checks/coefficients/elastic_ltb.h"
#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "loads/model/analysis_run.h"
#include "loads/model/beam_envelope.h"
#include "project/model_diagrams.h"
#include "project/model_takeover.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/welded_i_section.h"
#include "tests/loads_core/load_model_fixture.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;

// A project of a rolled section of series Б or a welded one, C245 (Ry 240)
// unless named, the window's flags, one element.
struct Member : Project {
    Member(const char* name, double L, int scheme, int restraints, int load, int flange, double mu = 1,
           const char* steel = "C245")
        : name(name) {
        data->Series = sectiondata::kSeriesB;
        SetSteel(steel);
        driver_testing::WindowFlags(*this);
        data->SupportScheme = scheme;
        data->G1_Count = restraints;
        data->G1_Load = load;
        data->QyPosition = flange;
        AddElement(L, mu, mu);
    }
    void Welded(double tw, double hw, double b1, double t1, double b2, double t2) {
        data->SectionKind = project::kSectionWeldedI;
        SetWelds();
        data->WeldCheckCount = 24;
        weldedSection = checks_testing::WeldedPlates(tw, hw, b1, t1, b2, t2);
        driver_testing::WindowFlags(*this);
        name = nullptr;
    }
    int Row() const { return name ? RowOf(sectiondata::kSeriesB, name) : 0; }
    double Check8() {
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        Check_profil(ctx, Row(), 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    const checks::PhiBResult& Record() const { return checks::GlobalConditionRecord().lateral_torsional; }
    // φb·Wc·Ry of the governing row, N·mm.
    double Allowed() const {
        const checks::ConditionRecord& cr = checks::GlobalConditionRecord();
        return cr.governing.Get(232) * cr.governing.Get(275) * 240;
    }
    // The elastic constants of the section, as the check takes them.
    checks::ElasticLtbSection Section() {
        sectiondata::SectionRecord rec = weldedSection;
        if (name) {
            checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
            checks::GlobalCatalogue().SetSectionFromRow(rec, Row());
        }
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(rec, props);
        return checks::ElasticSectionOfPlates(checks::IPlates(rec), props, 206000);
    }
    const char* name;
};

double Lambda(const checks::ElasticLtbSection& s, checks::ElasticLtbMember m) {
    m.elements = 48;
    return checks::ElasticCriticalFactor(s, m);
}

// Mend 3: welded 600 x 8 + 2 x 250 x 14, 9 m typed as one element (a span
// of 6 m and an overhang of 3 m), «Сосредоточенная в середине» on the upper
// flange, the row at the support My −30, Qz 10: «Разрезная балка» checked
// read it as a simple span under uplift, φb 0.921, allowed 566 kN·m against
// the elastic 439.4 kN·m of the real member (forks at 0 and 6 m, the tip
// load at 9 m on the upper flange). The hogging row is read on its
// destabilising side whatever the box says: the allowed moment stays below
// the real member's elastic critical moment, and the report says why.
// Mend 5: welded 600 x 8, upper flange 180 x 10, lower 300 x 16, 6 m fixed
// at its ends under 10 kN/m on the upper flange, typed as its rows My −30 /
// Qz 30 and My +15 / Qz 0, «Разрезная балка» unchecked: λ = 8.83 of the
// real span (forks, ends clamped in the plane: −qL²/12 at the ends), so
// check 8 ≥ 1/8.83 = 0.113 (0.082 before: the loads could rise × 12.2).
// Mend 8: 800 x 8, 200 x 10 / 400 x 20, 12 m, one restraint in mid-span,
// My −100, the box unchecked: the reading by the sign (a mutant) gave φb
// 1.000; the row's own span, braced at its middle on the compressed flange
// under the load of the list on the side it comes from, bounds it (0.426
// under a uniform load on the upper flange; the 0.337 names no
// load).
TEST(LateralTorsionalRoads, BeamsWhoseSignTellsNoDirection) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    {
        SCOPED_TRACE("a span with an overhang, typed");
        for (const int simple : {1, 0}) {
            Member p(nullptr, 9000, 0, 0, 0, 0);
            p.Welded(8, 600, 250, 14, 250, 14);
            p.data->SimpleBeam = simple;
            p.AddRow(0, {0, -30, 10, 0, 0});
            p.Check8();
            const checks::ElasticLtbSection s = p.Section();
            checks::ElasticLtbMember real;
            real.length = 9000;
            real.supports = {{0, false}, {6000, false}};
            real.moment = [](double x) { return x < 6000 ? -x / 2 : -(9000 - x); };
            real.points = {{9000, 1, s.z1}};
            const double mcr = Lambda(s, real) * 3000;
            EXPECT_NEAR(mcr, 439.4e6, 0.5e6);  // the figure
            EXPECT_LE(p.Allowed(), mcr) << "simple " << simple << ": 566 kN·m before";
            EXPECT_EQ(p.Record().Direction, checks::kDirectionUnknown);
            EXPECT_EQ(p.Record().NotSimple, simple ? 2 : 1);
        }
    }
    {
        SCOPED_TRACE("a span fixed at its ends, unequal flanges");
        Member p(nullptr, 6000, 0, 0, 0, 0);
        p.Welded(8, 600, 180, 10, 300, 16);
        p.data->SimpleBeam = 0;
        p.AddRow(0, {0, -30, 30, 0, 0});
        p.AddRow(0, {0, 15, 0, 0, 0});
        const double u = p.Check8();
        const checks::ElasticLtbSection s = p.Section();
        checks::ElasticLtbMember fixed;
        fixed.length = 6000;
        fixed.supports = {{0, false}, {6000, false}};
        fixed.moment = [](double x) { return 10 * (x * (6000 - x) / 2 - 6000.0 * 6000 / 12); };
        fixed.spreads = {{0, 6000, 10, 10, s.z1}};
        const double lambda = Lambda(s, fixed);
        EXPECT_NEAR(lambda, 8.83, 0.02);  // the figure
        EXPECT_GE(u, (1 - 0.005) / lambda);
        EXPECT_EQ(p.Record().ElasticBound, 1);
        // Typed with the box left checked, alike: the rows of both signs come
        // from no simple span.
        Member q(nullptr, 6000, 0, 0, 0, 0);
        q.Welded(8, 600, 180, 10, 300, 16);
        q.AddRow(0, {0, -30, 30, 0, 0});
        q.AddRow(0, {0, 15, 0, 0, 0});
        EXPECT_GE(q.Check8(), (1 - 0.005) / lambda);
    }
    {
        // 70Б1, 12 m fixed at its ends under 10 kN/m on the upper flange,
        // typed as its rows (−120 / Qz 60, +60) with the box left checked
        // (up to 1.79 × its elastic critical load before); 50Б2, a span of
        // 6 m and an overhang of 3 m with the tip load on the upper flange
        // (1.17 × before).
        SCOPED_TRACE("rolled beams typed with the box checked");
        Member p("70Б1", 12000, 0, 0, 1, 0);
        p.AddRow(0, {0, -120, 60, 0, 0});
        p.AddRow(0, {0, 60, 0, 0, 0});
        const double u = p.Check8();
        const checks::ElasticLtbSection s = p.Section();
        checks::ElasticLtbMember fixed;
        fixed.length = 12000;
        fixed.supports = {{0, false}, {12000, false}};
        fixed.moment = [](double x) { return 10 * (x * (12000 - x) / 2 - 12000.0 * 12000 / 12); };
        fixed.spreads = {{0, 12000, 10, 10, s.z1}};
        EXPECT_GE(u, (1 - 0.005) / Lambda(s, fixed));

        Member o("50Б2", 9000, 0, 0, 0, 0);
        o.AddRow(0, {0, -30, 10, 0, 0});
        o.Check8();
        const checks::ElasticLtbSection so = o.Section();
        checks::ElasticLtbMember overhang;
        overhang.length = 9000;
        overhang.supports = {{0, false}, {6000, false}};
        overhang.moment = [](double x) { return x < 6000 ? -x / 2 : -(9000 - x); };
        overhang.points = {{9000, 1, so.z1}};
        EXPECT_LE(o.Allowed(), Lambda(so, overhang) * 3000);
    }
    {
        SCOPED_TRACE("one restraint in mid-span, hogging, the box unchecked");
        Member p(nullptr, 12000, 0, 2, 2, 0);
        p.Welded(8, 800, 200, 10, 400, 20);
        p.data->SimpleBeam = 0;
        p.AddRow(0, {0, -100, 0, 0, 0});
        p.Check8();
        const checks::ElasticLtbSection s = p.Section();
        // The list's uniform load on the upper flange acting downward over
        // the span, hogging it (its lower flange compressed, braced at 6 m).
        checks::ElasticLtbMember span;
        span.length = 12000;
        span.supports = {{0, false}, {12000, false}};
        span.braces = {{6000, s.z2}};
        span.moment = [](double x) { return -x * (12000 - x) / 2; };
        span.spreads = {{0, 12000, 1, 1, s.z1}};
        const double mcr = Lambda(s, span) * 12000.0 * 12000 / 8;
        EXPECT_LE(p.Allowed(), mcr * 1.005);
        EXPECT_LT(p.Record().PhiB, 0.5) << "φb 1.000 read by the sign";
        EXPECT_EQ(p.Record().ElasticBound, 1);
    }
}

// Mend 4: 30Б1, cantilever 6 m, a tip load of 10 kN on the upper flange,
// l_c 2 m, row My −60, Qz 10: the bound took a cantilever of 2 m (φb 0.890,
// check 8 0.662, passing); the member's lower (compressed) flange braced at
// 2 and 4 m buckles under P_cr = 9.53 kN (10.18 with a brace at the tip
// too), so check 8 ≥ 10/9.53 = 1.049; the rule keeps l = l_c.
// Mend 6: 35Б1 in С255Б (Ry 250), «Консоль», 3 m, μ 2/2 (a column clamped
// at its foot), My −60, l_c empty: the rule took l = μ·L = 6 m (check 8
// 1.515). A cantilever whose tip is free takes its own length: п. 8.4.2,
// the moment at the free end over lef = 2l = 6 m: Mcr = π²E·Iy/lef²·√(Iw/Iy
// + lef²·G·It/(π²E·Iy)) = 102.62 kN·m, φ1 = 102.62e6/(641300·250) = 0.640,
// check 8 = 60e6/(0.640·641300·250) = 0.5848, as with μ 1. A uniform load
// with a moment at the free end, −90 / Qz 40 (the load explains 60 kN·m):
// 0.622 as the issue gives it with μ 1 (1.343 with μ 2 before).
// Welded 400 x 6 + 2 x 200 x 10, cantilever 9 m, «Сосредоточенная на конце
// консоли» on the upper flange, rows 45 / 5 and 0 / 5: the list's load
// explains both, an uplift of 5 kN at the tip (root 45 kN·m) and its free
// end. They were read as a counter moment of P·l at the tip (45 / 5 the tip,
// 0 / 5 the root; λ 0.688, check 8 ≥ 1.453); the free end's row now adds no
// moment at the free end, as it adds none to a downward tip load (there it
// multiplied check 8 by up to 5.4): check 8 is the uplift's alone, at least
// 1/λ of that member. A counter moment other than the load's own root
// moment is read as before (the diagram tests' 0.5 and 0.7·P·l).
TEST(LateralTorsionalRoads, Cantilevers) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    {
        SCOPED_TRACE("a restraint step");
        Member p("30Б1", 6000, 1, 0, 0, 0);
        p.data->l_c[0] = 2000;
        p.AddRow(0, {0, -60, 10, 0, 0});
        const double u = p.Check8();
        const checks::ElasticLtbSection s = p.Section();
        checks::ElasticLtbMember real;
        real.length = 6000;
        real.supports = {{0, true}};
        real.moment = [](double x) { return -(6000 - x); };
        real.points = {{6000, 1, s.z1}};
        real.braces = {{2000, s.z2}, {4000, s.z2}};
        const double pcr = Lambda(s, real);
        EXPECT_NEAR(pcr / 1000, 9.53, 0.02);  // the figure
        EXPECT_GE(u, (1 - 0.005) * 10000 / pcr);
        EXPECT_EQ(p.Record().Length, 2000) << "the rule's l = l_c";
        EXPECT_EQ(p.Record().BraceStep, 2000);
    }
    for (const double mu : {2.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "μ " << mu);
        Member p("35Б1", 3000, 1, 0, 0, 0, mu, "С255Б");
        p.AddRow(0, {0, -60, 0, 0, 0});
        EXPECT_NEAR(p.Check8(), 0.5848, 2e-4);
        EXPECT_EQ(p.Record().Length, 3000);
        Member q("35Б1", 3000, 1, 0, 1, 0, mu, "С255Б");
        q.AddRow(0, {0, -90, 40, 0, 0});
        EXPECT_NEAR(q.Check8(), 0.622, 5e-4) << "a uniform load with a moment at the tip: 1.343 before";
    }
    {
        SCOPED_TRACE("an uplift at the tip and the free end's row");
        Member p(nullptr, 9000, 1, 0, 0, 0);
        p.Welded(6, 400, 200, 10, 200, 10);
        p.AddRow(0, {0, 45, 5, 0, 0});
        p.AddRow(0, {0, 0, 5, 0, 0});
        const double u = p.Check8();
        Member alone(nullptr, 9000, 1, 0, 0, 0);
        alone.Welded(6, 400, 200, 10, 200, 10);
        alone.AddRow(0, {0, 45, 5, 0, 0});
        EXPECT_NEAR(u, alone.Check8(), 1e-9) << "the free end's row read as a root before: 1.453";
        const checks::ElasticLtbSection s = p.Section();
        checks::ElasticLtbMember real;
        real.length = 9000;
        real.supports = {{0, true}};
        real.moment = [](double x) { return 5000 * (9000 - x); };
        real.points = {{9000, -5000, s.z1}};
        EXPECT_GE(u, (1 - 0.005) / Lambda(s, real));
    }
}

// The beam model's cantilever of mend 1: 30Б1, 6 m, clamped at 0; case 1 a
// tip load of 7 kN, case 2 a moment of 29.4 kN·m at the tip against it (0.7·
// P·l); combinations ψ (1, 0) and (1, 1), in either order, and (1, 1)
// alone. Every row took the critical moment of the first row solved: check
// 8 0.949 (passing), 6.45 in the other order, 4.51 alone. The combination
// (1, 1) buckles under λ of its loads: the tip load P_cr = λ·7 kN (6.16 kN
// as the moment follows the diagram, as the issue measured; less where it is
// applied along the flanges, the lower taken): check 8 ≥ 1/λ ≥ 1.14, the
// same in either order.
TEST(LateralTorsionalRoads, EachModelRowByItsOwnDiagramInAnyOrder) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const auto run = [](std::vector<double> psi, int combinations) {
        Member p("30Б1", 6000, 1, 0, 0, 0);
        project::SelectProfData& d = *p.data;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        sectiondata::SectionRecord rec;
        checks::GlobalCatalogue().SetSectionFromRow(rec, p.Row());
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(rec, props);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 6);
        m.PutParamSect(props);
        // The tip load on the upper flange, as the reference below has it:
        // the model's own place of its point loads (the check once read them
        // at the window's item, 0 here; it now reads each where the model
        // puts it).
        m.PointLoadPlace = loads::kPlaceUpperFlange;
        m.Supports = {solver_test::Clamp(0)};
        loads::CaseLoads tip, moment;
        tip.PointLoads = {{6, 0, 7, 0}};
        moment.PointLoads = {{6, 0, 0, -29.4}};
        model_test::AddCases(
            m, {{tip, model_test::Fields(0, "1", "1")}, {moment, model_test::Fields(0, "1", "1")}});
        m.Combinations = {1, combinations, std::move(psi)};
        m.BracingStepXY = 6;
        loads::RsuEnvelope e;
        EXPECT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        EXPECT_TRUE(project::TakeOverBeamRsu(m, e, d));
        d.RsuSource = project::kRsuBeamModel;
        d.SupportScheme = 1;
        d.G1_Load = 0;
        d.QyPosition = 0;
        p.state.CantileverPointLoads = 1;
        p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d);
        const double u = p.Check8();
        EXPECT_EQ(p.Record().Reading, checks::kReadingModel);
        return u;
    };
    const double forward = run({1, 0, 1, 1}, 2);
    const double backward = run({1, 1, 1, 0}, 2);
    const double alone = run({1, 1}, 1);
    // Equal to the solver's 1e-7 (its bisection stops there).
    EXPECT_NEAR(backward, forward, 1e-6 * forward);
    EXPECT_NEAR(alone, forward, 1e-6 * forward);

    Member p("30Б1", 6000, 1, 0, 0, 0);
    const checks::ElasticLtbSection s = p.Section();
    checks::ElasticLtbMember real;
    real.length = 6000;
    real.supports = {{0, true}};
    real.moment = [](double x) { return 29.4e6 - 7000 * (6000 - x); };
    real.points = {{6000, 7000, s.z1}};
    const double following = Lambda(s, real);
    real.endMomentsByFlanges = true;
    const double alongFlanges = Lambda(s, real);
    EXPECT_NEAR(following * 7, 6.16, 0.03);  // the figure, kN
    EXPECT_GE(forward, (1 - 0.005) / std::min(following, alongFlanges));
    EXPECT_GE(forward, 1.14);
}

// Mend 8: a brace of the lower flange on the model road is that flange's:
// 40Б1, 9 m on two supports, 12 kN/m on the upper flange, the lower flange
// braced at 4.5 m (the upper one at the ends only). Braced at the upper
// flange's height instead (a mutant) the member would be held where its
// compressed flange is: λ rises well above the real one.
TEST(LateralTorsionalRoads, AModelBraceIsOfItsOwnFlange) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    Member p("40Б1", 9000, 0, 0, 1, 0);
    project::SelectProfData& d = *p.data;
    const double q = 12;  // N/mm
    const double L = 9000;
    d.RsuSource = project::kRsuBeamModel;
    d.ModelRestraintStep1 = L;
    d.ModelRestraintStep2 = L / 2;
    d.Rsu[0][0] = {0, q * L * L / 8 / 1e6, 0, 0, 0};
    d.ModelRsuX[0][0] = 4.5;
    d.RsuCount[0] = 1;
    project::BeamModelDiagrams md;
    md.Length = L;
    md.Supports = {{0, false}, {L, false}};
    project::ModelRowDiagram row;
    for (int i = 0; i <= 90; ++i) {
        const double x = L * i / 90;
        row.X.push_back(x);
        row.M.push_back(q * x * (L - x) / 2);
    }
    row.Loads = {{0, L, q, q, 0}};
    md.Rows = {row};
    p.state.ModelDiagrams = md;
    const double u = p.Check8();
    const checks::ElasticLtbSection s = p.Section();
    checks::ElasticLtbMember real;
    real.length = L;
    real.supports = {{0, false}, {L, false}};
    real.moment = [q, L](double x) { return q * x * (L - x) / 2; };
    real.spreads = {{0, L, q, q, s.z1}};
    real.braces = {{L / 2, s.z2}};
    const double lambda = Lambda(s, real);
    real.braces = {{L / 2, s.z1}};
    const double mutant = Lambda(s, real);
    EXPECT_GT(mutant, 1.2 * lambda);
    EXPECT_GE(u, (1 - 0.005) / lambda);
    EXPECT_EQ(p.Record().Reading, checks::kReadingModel);
}

}  // namespace

namespace {

// Mend 1 in the window's case: the beam model's cantilever of 35Б1 in
// С255Б (Ry 250), 3 m, clamped at 0, one case of γf 1.2: a moment of
// −51 kN·m at the tip (sagging: +61.2 kN·m there) and 34 kN down at 1.5 m
// (root: 61.2 − 40.8·1.5 = 0). Its rows at the root carry a residue whose
// sense chose a peak of that size: check 8 20.09, «Mcr,упр = 3138980 Н·мм».
// Now check 8 is 1/λ of the real loading: with the load at the centre of
// the section (the window's start-up item, which a model's point loads
// leave as it is) λ = 1.639, Mcr = 100.3 kN·m, check 8 0.610: a little
// below the uniform moment's 102.62 kN·m over lef = 2·3 m (п. 8.4.2, the
// moment applied along the flanges; check 8 0.5964), which the issue took
// for a lower bound: the shear of the load at 1.5 m adds its own demand.
// On the upper flange the load destabilises further: 94.8 kN·m.
TEST(LateralTorsionalRoads, AModelCantileverOfACounterMoment) {
    for (const int flange : {2, 0}) {
        SCOPED_TRACE(flange);
        testing_support::ScriptedMessageBoxes boxes;
        boxes.AllowAny();
        Member p("35Б1", 3000, 1, 0, 0, flange, 1, "С255Б");
        project::SelectProfData& d = *p.data;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        sectiondata::SectionRecord rec;
        checks::GlobalCatalogue().SetSectionFromRow(rec, p.Row());
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(rec, props);
        loads::LoadModel m = model_test::NewModel(loads::ModelKind::Beam, 3);
        m.PutParamSect(props);
        // The point loads where the reference below has them: the model's
        // own place of its point loads, the window's item alike (the check
        // once read the model's point loads at the item; it now reads each
        // where the model puts it).
        m.PointLoadPlace = flange == 0 ? loads::kPlaceUpperFlange : loads::kPlaceWholeSection;
        m.Supports = {solver_test::Clamp(0)};
        loads::CaseLoads points;
        points.PointLoads = {{3, 0, 0, -51}, {1.5, 0, 34, 0}};
        model_test::AddCases(m, {{points, model_test::Fields(0, "1.2", "1")}});
        m.Combinations = {1, 1, {1}};
        m.BracingStepXY = 3;
        loads::RsuEnvelope e;
        ASSERT_EQ(loads::CreateBeamEnvelope(m, e), loads::kEnvelopeCreated);
        ASSERT_TRUE(project::TakeOverBeamRsu(m, e, d));
        d.RsuSource = project::kRsuBeamModel;
        d.SupportScheme = 1;
        d.G1_Load = 0;
        d.QyPosition = flange;
        p.state.CantileverPointLoads = 1;
        p.state.ModelDiagrams = project::DiagramsOfTakenOverRows(m, d);
        const double u = p.Check8();
        if (flange == 2) {
            EXPECT_NEAR(u, 0.610, 0.002) << "20.09 before";
        }
        const checks::ElasticLtbSection s = p.Section();
        checks::ElasticLtbMember real;
        real.length = 3000;
        real.supports = {{0, true}};
        real.moment = [](double x) { return 61.2e6 - 40800 * std::max(1500 - x, 0.0); };
        real.points = {{1500, 40800, flange == 0 ? s.z1 : 0.0}};
        double lambda = Lambda(s, real);
        real.endMomentsByFlanges = true;
        lambda = std::min(lambda, Lambda(s, real));
        EXPECT_GE(u, (1 - 0.005) / lambda);
        if (flange == 0) {
            EXPECT_NEAR(lambda * 61.2, 94.8, 0.2);
        }
    }
}

}  // namespace

namespace {

// Each element of a typed member reads its own rows: the sign of its rows,
// the largest of either sense, tell how it is loaded (a row of both signs
// on one element is no simple span under loads of one direction), and the
// rows of the element beside it tell nothing of it. Two elements of 6 m,
// 30Б1, «Разрезная балка» cleared, each element's rows as typed; checked
// alone each gives its own check 8, and together, in either order, the
// member's check 8 is the larger of the two, credited to its element.
// Every element reading the first element's rows (a mutant) moved the
// issue's pair, (−70, 50) beside (−80, 60) and (+40, 0) on the lower
// flange, from 1.9541 to 1.7547 in that order, and the sagging rows of the
// last two cases in either order (1.4178 to 1.5244, 1.3160 to 1.5868).
TEST(LateralTorsionalRoads, EachElementReadsItsOwnRows) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    using Rows = std::vector<project::SelectProfData::Forces>;
    const struct {
        const char* what;
        int flange;
        Rows first, second;
    } cases[] = {
        {"hogging beside both signs, lower flange",
         1,
         {{0, -70, 50, 0, 0}},
         {{0, -80, 60, 0, 0}, {0, 40, 0, 0, 0}}},
        {"hogging beside both signs, upper flange",
         0,
         {{0, -70, 50, 0, 0}},
         {{0, -80, 60, 0, 0}, {0, 40, 0, 0, 0}}},
        {"sagging beside both signs, upper flange",
         0,
         {{0, 60, 0, 0, 0}},
         {{0, -40, 30, 0, 0}, {0, 55, 0, 0, 0}}},
        {"sagging beside hogging, lower flange", 1, {{0, 50, 0, 0, 0}}, {{0, -60, 40, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = [&](const std::vector<const Rows*>& elements, int* element) {
            Member p("30Б1", 6000, 0, 0, 1, c.flange);
            p.data->SimpleBeam = 0;
            for (std::size_t e = 0; e < elements.size(); ++e) {
                if (e > 0) p.AddElement(6000);
                for (const auto& f : *elements[e]) p.AddRow(static_cast<int>(e), f);
            }
            const double u = p.Check8();
            if (element) *element = static_cast<int>(p.utilisation->factor_element[checks::kBending][8]);
            return u;
        };
        const double first = run({&c.first}, nullptr), second = run({&c.second}, nullptr);
        int e12 = -1, e21 = -1;
        const double u12 = run({&c.first, &c.second}, &e12), u21 = run({&c.second, &c.first}, &e21);
        // The second element's rows govern in every case of the table.
        ASSERT_GT(second, first);
        EXPECT_NEAR(u12, second, 1e-9);
        EXPECT_NEAR(u21, second, 1e-9);
        EXPECT_EQ(e12, 1);
        EXPECT_EQ(e21, 0);
    }
}

}  // namespace
