// Typed rows of a cantilever («Консоль») and check 8 (п. 8.4.1 and
// appendix Ж of СП 16.13330.2017) through Check_profil with the window's
// flags: the rows the user types at the sections of one loading read as
// that loading. A row of the free end (no moment; the shear of a load at
// the tip, none of a load spread along) adds no diagram: the load item
// explains it, and no moment at the free end is read into the other rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "checks/coefficients/elastic_ltb.h"
#include "checks/coefficients/phi_b.h"
#include "checks/drivers/check_profil.h"
#include "checks/global_catalogue.h"
#include "sectiondata/section_props_i.h"
#include "tests/check_drivers/driver_fixture.h"
#include "tests/checks/ltb_reference.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using driver_testing::Project;
using driver_testing::RowOf;
using Forces = project::SelectProfData::Forces;

// A rolled cantilever of series Б in C245, the window's flags, one element,
// the load item and its flange given.
struct Cantilever : Project {
    Cantilever(const char* name, double L, int load, int flange) : name(name) {
        data->Series = sectiondata::kSeriesB;
        SetSteel("C245");
        driver_testing::WindowFlags(*this);
        data->SupportScheme = 1;
        data->G1_Count = 0;
        data->G1_Load = load;
        data->QyPosition = flange;
        AddElement(L);
    }
    double Check8(const std::vector<Forces>& rows) {
        data->RsuCount[0] = 0;
        for (const Forces& f : rows) AddRow(0, f);
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        std::uint8_t flag = 0;
        Check_profil(ctx, RowOf(sectiondata::kSeriesB, name), 0, flag);
        return utilisation->factor[checks::kBending][8];
    }
    const checks::PhiBResult& Record() const { return checks::GlobalConditionRecord().lateral_torsional; }
    checks::ElasticLtbSection Section() {
        sectiondata::SectionRecord rec;
        checks::GlobalCatalogue().SetProfil(sectiondata::kSeriesB);
        checks::GlobalCatalogue().SetSectionFromRow(rec, RowOf(sectiondata::kSeriesB, name));
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(rec, props);
        return checks::ElasticSectionOfPlates(checks::IPlates(rec), props, 206000);
    }
    const char* name;
};

constexpr double kE = 206000;
constexpr double kG = 78000;  // table Г.10 of СП 16.13330.2017

// A rolled I as plates with the catalogue's Iy, Ix and It.
struct Rolled {
    double H, b, tw, tf, Iy, Ix, It;
};
// 30Б1: H 298, b 149, tw 5.5, tf 8; the catalogue's Iy 442 cm⁴ and Ix
// 6318.22 cm⁴, It = 1.29/3·Σb·t³ = 85781 mm⁴.
constexpr Rolled k30B1{298, 149, 5.5, 8, 4.42e6, 63182200, 85781};
// 40Б1 of the catalogue: H 396, b 199, tw 7, tf 11, Iy 1447.14 cm⁴, Ix
// 20018.83 cm⁴, It 28.2949 cm⁴.
constexpr Rolled k40B1{396, 199, 7, 11, 14471400, 200188300, 282949};

// λ of the tests' own Ritz model (tests/checks/ltb_reference.h): a rolled
// cantilever clamped at 0, a load P at the free end on a flange (0 upper,
// 1 lower), downward positive, and a moment M0 at the free end (positive
// sagging) that follows the diagram or is applied by forces along the
// flanges.
double TipLoadFactor(const Rolled& section, double L, double P, int flange, double M0 = 0,
                     bool byFlanges = false) {
    using namespace ltb_reference;
    PlatesSection s = RolledPlatesSection(section.H, section.b, section.tw, section.tf);
    s.p.Iy = section.Iy;
    s.p.Ix = section.Ix;
    s.p.It = section.It;
    const Constants c = ConstantsOf(s, 1);
    Energy r{kE * s.p.Iy,
             kE * c.Iw,
             kG * s.p.It,
             2 * c.zj,
             L,
             true,
             [P, L, M0](double x) { return M0 - P * (L - x); }};
    r.points = {{L, P}};
    r.e = LoadHeight(flange, 1, c.hc, c.hb) - c.zs;
    if (byFlanges) r.flangeEndMoment = M0;
    return CriticalLoadFactor(r);
}
double TipLoadFactor(double L, double P, int flange) {
    return TipLoadFactor(k30B1, L, P, flange);
}

// 30Б1, 6 m, «Сосредоточенная на конце консоли», the row at the root of a
// tip load of 10 kN (My ∓60 kN·m, Qz 10: the load explains it) and the row
// of its free end (My 0, Qz 10), as users type it, after it or before it:
// check 8 is the root row's alone. It read the free end's row as the root
// of a cantilever under a moment of 60 kN·m at its free end and made the
// root row that moment: × 5.4 on the lower flange (0.653 → 3.516, φb 0.168,
// «Mcr,упр» 17.07 kN·m where the member's is 121.6), × 1.9 on the upper.
// The root row alone by table Ж.2 (rolled, no restraints: α = (It/Iy)·
// (l/h)² = 12.12 with the catalogue's It):
//  - the load on the side it comes from (downward on the upper flange, the
//    uplift on the lower): ψ = 1 + 0.16·12.12 = 2.939, φ1 = 2.939·(4.42/
//    63.1822)·(298/6000)²·206000/240 = 0.435 = φb, check 8 = 60e6/(0.435·
//    424041.6·240) = 1.3553;
//  - on the other side: ψ = 6.2 + 0.08·12.12 = 7.170, φ1 = 1.062, φb =
//    0.68 + 0.21·1.062 = 0.903, check 8 = 60e6/(0.903·424041.6·240) =
//    0.6529;
// each at least 1/λ of the real member (the tip load at its flange, the
// Ritz model).
TEST(TypedCantileverRows, TheFreeEndsRowOfATipLoadAddsNothing) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const struct {
        const char* what;
        int flange;
        double My;      // of the root row, kN·m; Qz 10 kN
        double check8;  // by hand
    } cases[] = {
        {"downward, upper flange", 0, -60, 1.3553},     {"downward, lower flange", 1, -60, 0.6529},
        {"uplift, upper flange", 0, 60, 0.6529},        {"uplift, lower flange", 1, 60, 1.3553},
        {"downward, centre of the section", 2, -60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Forces root{0, c.My, 10, 0, 0}, tip{0, 0, 10, 0, 0};
        Cantilever alone("30Б1", 6000, 0, c.flange);
        const double u = alone.Check8({root});
        if (c.check8 > 0) {
            EXPECT_NEAR(u, c.check8, 2e-4);
        }
        if (c.flange < 2) {
            const double P = c.My < 0 ? 1e4 : -1e4;
            EXPECT_GE(u, (1 - 0.005) / TipLoadFactor(6000, P, c.flange));
        }
        Cantilever after("30Б1", 6000, 0, c.flange), before("30Б1", 6000, 0, c.flange);
        EXPECT_NEAR(after.Check8({root, tip}), u, 1e-9) << "3.516 and 2.593 before";
        EXPECT_NEAR(before.Check8({tip, root}), u, 1e-9);
        EXPECT_NEAR(before.Record().PhiB, alone.Record().PhiB, 1e-12);
        EXPECT_EQ(before.Record().ElasticBound, alone.Record().ElasticBound);
    }
}

// Braced at l_c = 2 m the elastic bound governs: the compressed (lower)
// flange held at 2 and 4 m, the tip load on the upper flange buckles the
// member under P_cr = 9.53 kN, so check 8 = 10/9.53 = 1.049 with the root
// row alone (φ1 = Mcr/(Wc·Ry) = 57.2/101.77 = 0.562 below 0.85, the rule's
// φb above it), and so with the free end's row in either order (1.208
// before: the moment at the free end read into the root row).
TEST(TypedCantileverRows, ABracedTipLoadKeepsItsBoundWithTheFreeEndsRow) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const Forces root{0, -60, 10, 0, 0}, tip{0, 0, 10, 0, 0};
    Cantilever probe("30Б1", 6000, 0, 0);
    const checks::ElasticLtbSection s = probe.Section();
    checks::ElasticLtbMember real;
    real.length = 6000;
    real.supports = {{0, true}};
    real.moment = [](double x) { return -(6000 - x); };
    real.points = {{6000, 1, s.z1}};
    real.braces = {{2000, s.z2}, {4000, s.z2}};
    real.elements = 48;
    const double pcr = checks::ElasticCriticalFactor(s, real);
    EXPECT_NEAR(pcr / 1000, 9.53, 0.02);
    for (const std::vector<Forces>& rows :
         {std::vector<Forces>{root}, std::vector<Forces>{root, tip}, std::vector<Forces>{tip, root}}) {
        SCOPED_TRACE(rows.size() == 1  ? "the root row"
                     : rows[0][1] == 0 ? "the free end first"
                                       : "the root first");
        Cantilever p("30Б1", 6000, 0, 0);
        p.data->l_c[0] = 2000;
        const double u = p.Check8(rows);
        EXPECT_NEAR(u, 10000 / pcr, 0.01 * 10000 / pcr);
        EXPECT_EQ(p.Record().ElasticBound, 1);
        EXPECT_EQ(p.Record().Reading, checks::kReadingCantileverRoot);
    }
}

// The rounding of the forces a user types: a row of a cantilever under
// «Сосредоточенная на конце консоли» whose moment is Q·l within 2 % (and
// 0.01 kN·m) is the root of that load alone; beyond it the row's moment is
// not the load's, and the row may be the free end of another loading.
// 40Б1 (catalogue: Iy 1447.14, Ix 20018.83 cm⁴, It 28.2949 cm⁴, h 396 mm,
// Wx = 20018.83/19.8 = 1011.05 cm³), C245, 9 m, Q 10 kN, root rows
// My = −k·90 kN·m.
//  - Inside the tolerance (k 0.99, 1.01) the load alone by table Ж.2 (no
//    restraints, α = 1.54·(It/Iy)·(l/h)² = 1.54·0.019552·516.53 = 15.553):
//    on the upper flange ψ = 1 + 0.16·15.553 = 3.488, φ1 = 3.488·(1447.14/
//    20018.83)·(396/9000)²·206000/240 = 0.419 = φb, 90e6/(0.419·1011052·
//    240) = 0.8852; on the lower ψ = 6.2 + 0.08·15.553 = 7.444, φ1 = 0.894,
//    φb = 0.68 + 0.21·0.894 = 0.868, 0.4273; check 8 that times k, the
//    residue read as a moment at the free end adding at most its 2 %.
//  - Beyond it (k 0.95, 1.05) the row may be the free end of an uplift Q
//    with the row's moment there (the root then (1 − k)·90 kN·m, within the
//    row): check 8 at least 1/λ of that member, our Ritz model, the moment
//    at the free end applied either way. Read as the load alone (the
//    tolerance widened to 20 %, a mutant) the lower flange's k 0.95 gave
//    0.4059 for 2.3287.
TEST(TypedCantileverRows, ARowIsTheTipLoadsOwnWithinTheRoundingOfItsForces) {
    testing_support::ScriptedMessageBoxes boxes;
    boxes.AllowAny();
    const double hand[] = {0.8852, 0.4273};  // the upper, the lower flange
    const double Q = 10, l = 9;
    for (const int flange : {0, 1})
        for (const double k : {0.99, 1.01, 0.95, 1.05}) {
            SCOPED_TRACE(testing::Message() << "flange " << flange << ", k " << k);
            Cantilever p("40Б1", 9000, 0, flange);
            const double u = p.Check8({{0, -k * Q * l, Q, 0, 0}});
            if (std::fabs(k - 1) < 0.02) {
                EXPECT_GE(u, k * hand[flange] - 5e-4);
                EXPECT_LE(u, 1.02 * k * hand[flange] + 5e-4);
                continue;
            }
            const double M0 = -k * Q * l * 1e6;
            const double lambda = std::min(TipLoadFactor(k40B1, 9000, -Q * 1000, flange, M0, false),
                                           TipLoadFactor(k40B1, 9000, -Q * 1000, flange, M0, true));
            EXPECT_GE(u, (1 - 0.005) / lambda);
        }
}

}  // namespace
