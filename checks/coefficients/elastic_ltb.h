#pragma once
// The elastic critical load of lateral-torsional buckling of a thin-walled
// I-beam (one axis of symmetry, the web's), by finite elements: the lateral
// deflection v of the shear centre and the twist φ, each a Hermite cubic
// over every element, with warping, the Wagner term of unequal flanges and
// the height of the loads above the shear centre. The second variation of
// the total potential
//   ½∫(E·Iz·v''² + E·Iw·φ''² + G·It·φ'²)dx
//   − λ·[∫M·v''·φ dx − ½∫M·βf·φ'² dx + ½ΣP·eP·φ² + ½∫q·eq·φ² dx]
// (M the moment of the loads, positive where it compresses flange 1, the
// upper one; βf = 2·zj of flange 1 compressed; eP, eq the heights of the
// loads above the shear centre, P and q positive downward) loses its
// positive definiteness at the critical factor λ of the loads: the
// smallest positive eigenvalue of K·x = λ·G·x, a small dense generalised
// eigenproblem. A point at the height a above the shear centre moves
// sideways by v − a·φ.
//
// Units: mm, N, N·mm, MPa.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "sectiondata/section_record.h"

namespace checks {

// The stiffnesses and heights of the section, heights above the centroid
// toward flange 1.
struct ElasticLtbSection {
    double EIz = 0;    // lateral bending, N·mm²
    double EIw = 0;    // warping, N·mm⁴
    double GIt = 0;    // St Venant torsion, N·mm²
    double zs = 0;     // the shear centre
    double betaF = 0;  // 2·zj with flange 1 compressed: 2·(zs − ∫z·(y² + z²)dA/(2·Ix))
    double z1 = 0;     // the mid-plane of flange 1
    double z2 = 0;     // the mid-plane of flange 2 (below the centroid: negative)
    // Of the report: the warping constant, G and the Wagner integral.
    double Iw = 0, G = 0, Wagner = 0;
};

// A horizontal plate of the section: width b, thickness t, its mid-plane at
// `depth` below the upper face; flange 1 or 2, or 0 for a vertical plate
// (the web, b its thickness and t its height).
struct SectionPlate {
    double b, t, depth;
    int flange;
};

// The constants of a section of plates: the lateral second moments I1, I2
// of the flange groups (t·b³/12 summed), h between their centres, the shear
// centre at h·I2/(I1 + I2) below flange 1's, Iw = I1·I2·h²/(I1 + I2). Iy,
// It, Ix and the centroid's depth y0 below the upper face are the section's
// own (a rolled section's fillets included); G = 0.78·10⁵ MPa at E =
// 2.06·10⁵ (table Г.10), in proportion to E.
ElasticLtbSection ElasticSectionOfPlates(const std::vector<SectionPlate>& plates,
                                         const sectiondata::SectionProps& p, double E);

// The plates of the I-section s: flange 1, the web, flange 2.
std::vector<SectionPlate> IPlates(const sectiondata::SectionRecord& s);

// The elastic critical moment of a uniform moment between forks l apart, in
// closed form: π²·E·Iz/l²·(±zj + √(zj² + Iw/Iz + l²·G·It/(π²·E·Iz))), + where
// the moment compresses flange 1 (sense > 0), − where it compresses flange 2.
double UniformMomentMcr(const ElasticLtbSection& section, double l, double sense);

// Where the member is held against lateral deflection and twist (a fork,
// free to warp and to turn about its minor axis) or clamped (deflection,
// slope, twist and warping held); free elsewhere.
struct ElasticLtbSupport {
    double x;
    bool clamp;
};
// A point of the section at the height z (above the centroid) held against
// lateral deflection at x: a brace of one flange.
struct ElasticLtbBrace {
    double x;
    double z;
};
// A point load P (N, downward positive) at x, applied at the height z.
struct ElasticLtbPointLoad {
    double x, P, z;
};
// A load q1..q2 (N/mm, downward positive) over x1..x2, applied at the height z.
struct ElasticLtbSpreadLoad {
    double x1, x2, q1, q2, z;
};

// The member from 0 to `length`, its supports and braces, and the loads at
// the factor 1 with the moment diagram they give (N·mm, positive where
// flange 1 is compressed).
struct ElasticLtbMember {
    double length = 0;
    std::vector<ElasticLtbSupport> supports;
    std::vector<ElasticLtbBrace> braces;
    std::function<double(double)> moment;
    std::vector<ElasticLtbPointLoad> points;
    std::vector<ElasticLtbSpreadLoad> spreads;
    // Elements of the mesh over the length (more where the supports, braces
    // and loads ask for nodes).
    int elements = 12;
    // How a moment at a free end is applied: by forces along the flanges
    // (its work follows the flanges' lateral slopes: a cantilever under a
    // moment at its tip alone then buckles as a beam of twice its length in
    // pure bending), or, false, as the moment diagram's second variation
    // −∫M·v''·φ alone takes it.
    bool endMomentsByFlanges = false;
    // The moment is straight between the supports, braces and loads (no
    // load spread along): the assembly takes it at the mesh's nodes alone.
    bool momentStraightBetweenNodes = false;
};

// The moment diagram of one design row's load combination on the member,
// as a load model knows it: the member's length, its supports, the moments
// at stations along it and the transverse loads with the flange they act on,
// with the own weight of the section under check (the beam model's, of the
// section it ran with, scaled to it as the rows are).
struct MemberDiagram {
    double length = 0;  // mm
    std::vector<ElasticLtbSupport> supports;
    std::vector<double> x;  // mm, ascending
    std::vector<double> M;  // N·mm at x, positive where flange 1 is compressed
    // A point load (x1 = x2, q1 the force in N) or a load over x1..x2
    // (q1..q2, N/mm), downward positive, on flange 1 (0), flange 2 (1) or the
    // whole section (2): where the model puts it, not the load flange of the
    // check's settings (that is the rule's); a load whose place the model
    // does not tell (−1) stands where the rule reads it, at that item.
    struct Load {
        double x1 = 0, x2 = 0, q1 = 0, q2 = 0;
        int flange = 2;
    };
    std::vector<Load> loads;
    double rowX = 0;  // mm, the section of the design row
    // The axial force at x (N, tension positive; empty: not known) and the
    // combination of the model that gives the diagram (0-based; -1: none).
    std::vector<double> N;
    int combination = -1;
    // The diagrams of the other combinations that give the row as well (the
    // least favourable of them all is the row's).
    std::vector<MemberDiagram> alternatives;
};

// The member assembled: K and G of K·x = λ·G·x over the DOFs its supports
// and braces leave free, in band form (the DOFs of a node together, so that
// an element couples DOFs at most 7 apart). K − λ·G is positive definite for
// every λ from 0 up to the critical factor and for none above it (Sturm's
// count of the eigenvalues below λ is 0 there): the factorisation L·D·Lᵀ of
// the band (every pivot of D positive exactly there) tells which side of it
// a factor lies on, and inverse iteration (or bisection) finds it.
class ElasticLtbProblem {
  public:
    ElasticLtbProblem(const ElasticLtbSection& section, const ElasticLtbMember& member);
    // This problem assembled anew for another member, or made the
    // combination of a and b (problems other than this one) as Combined
    // makes it: its storage kept for the next (no allocation per problem
    // where one object serves many).
    void Assemble(const ElasticLtbSection& section, const ElasticLtbMember& member);
    void Combine(const ElasticLtbProblem& a, double ca, const ElasticLtbProblem& b, double cb);

    // The supports hold the member (K positive definite).
    bool Valid();
    // Whether the member is stable at the factor λ of its loads.
    bool StableAt(double lambda);
    // Whether it is stable at λ with its moments at free ends applied as
    // the diagram alone takes them (first) and by forces along the flanges
    // (second): the rows that both share factorised once. Leaves them
    // applied as the diagram takes them.
    std::pair<bool, bool> StableEitherWay(double lambda);
    // λ to 1e-7, searched from `hint` (where the caller may know that the
    // member buckles): +infinity when no positive factor makes it buckle,
    // NaN when its supports leave it free to move.
    double CriticalFactor(double hint = 1, bool bucklesAtHint = false);

    // Whether the member buckles below λ and where: the least critical
    // factor below λ of its moments at free ends applied as they are now
    // or, `eitherWay`, of both applications (their common rows factorised
    // once; the one along the flanges solved first and the other only where
    // it buckles below that one's factor); +infinity where it is stable at
    // λ, NaN where its supports leave it free to move.
    double CriticalFactorBelow(double lambda, bool eitherWay);

    // A moment at a free end applied by forces along the flanges (true) or
    // as the diagram alone takes it: the member's own choice at first
    // (ElasticLtbMember::endMomentsByFlanges), then either without a new
    // assembly. HasEndMoments: the member has a moment at a free end.
    bool HasEndMoments() const;
    void SetEndMomentsByFlanges(bool byFlanges);

    // The problem of the loads ca·(those of a) + cb·(those of b), where a
    // and b are problems of one member (its length, supports, braces and
    // mesh alike, each with its moments at free ends as the diagram alone
    // takes them): K of a (and whether it is Valid, where a was asked), G
    // and the terms of the moments at free ends combined. G is linear in
    // the loads: no assembly.
    static ElasticLtbProblem Combined(const ElasticLtbProblem& a, double ca, const ElasticLtbProblem& b,
                                      double cb);

    // The free DOFs, and K and G whole (row-major, size x size), for a
    // check of the eigenproblem by another solver.
    int Size() const { return size_; }
    std::vector<double> DenseK() const { return k_ ? Dense(*k_) : std::vector<double>(); }
    std::vector<double> DenseG() const { return byFlanges_ ? Dense(gByFlanges_) : Dense(g_); }

  private:
    ElasticLtbProblem() = default;
    // The lower band of a symmetric matrix: row i, d places left of the
    // diagonal.
    std::size_t Band(int i, int d) const { return static_cast<std::size_t>(i) * (band_ + 1) + d; }
    std::vector<double> Dense(const std::vector<double>& band) const;
    bool FactorRows(int rows);
    bool FinishRows(int from);
    void Solve(std::vector<double>& y) const;
    void Products(const std::vector<double>& x, std::vector<double>& gx, double& xkx, double& xgx) const;

    // K (shared by the problems Combined from one), G and the factorisation.
    std::shared_ptr<std::vector<double>> k_;
    std::vector<double> g_, work_;
    // G with the moments at free ends applied along the flanges (g_ + endTerms_), once asked.
    std::vector<double> gByFlanges_;
    const double* G() const { return byFlanges_ ? gByFlanges_.data() : g_.data(); }
    std::vector<double> endTerms_;  // G of the moments at free ends along the flanges (empty: none)
    int endFirstRow_ = 0;           // the first row of endTerms_ with an entry
    bool byFlanges_ = false;
    int size_ = 0;
    int band_ = 0;
    int valid_ = -1;  // unknown until asked
};

// The critical factor λ of the member's loads: +infinity when no positive
// factor makes it buckle, NaN when its supports leave it free to move
// (no critical factor can be told).
double ElasticCriticalFactor(const ElasticLtbSection& section, const ElasticLtbMember& member);

}  // namespace checks
