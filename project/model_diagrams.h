#pragma once
// The beam model's own moment diagrams of the design-force rows it handed
// to the project: for each row the combination that gave it, its moment
// along the whole member and its transverse loads with the flange each acts
// on. The check of lateral-torsional stability bounds φb by the elastic
// critical moment of that diagram (a row alone cannot tell where its loads
// stand, which way they act, or what moment a cantilever carries at its
// free end).
#include <array>
#include <vector>

#include "loads/model/own_weight_lines.h"

namespace loads {
class LoadModel;
struct RsuEnvelope;
}  // namespace loads

namespace project {

struct SelectProfData;

// The place of a load whose code names none (a q load of a table that
// wrote no place): the item of «Поперечная нагрузка приложена…», where the
// rule of φb reads it.
inline constexpr int kLoadAtTheItem = -1;

// A transverse load of a combination: a point load (X1 = X2, Q1 its force
// in N) or a load over X1..X2 (Q1..Q2, N/mm); positions in mm from the
// member's start, downward positive; where the model puts it: on the upper
// flange (0), the lower flange (1, the plates under it included) or the
// whole section (2) (a point load at the model's place of its point loads,
// a q load at its own), or, where its code names no place, at the item
// (kLoadAtTheItem). SelfWeight marks a load of the self-weight case: the
// own weight of the section the model ran with, which the check of another
// section scales with its mass.
struct ModelDiagramLoad {
    double X1 = 0, X2 = 0, Q1 = 0, Q2 = 0;
    int Flange = 2;
    bool SelfWeight = false;
};

// One row's combination: its moment at stations along the member (mm, N·mm,
// positive where the upper flange is compressed), its axial force there (N,
// tension positive) and its loads. Empty when no combination gives the row.
// MSelf and NSelf are the self-weight case's part of M and N at the same
// stations (ψ·γf of that case in this combination, as the rows' self-weight
// parts are): the diagram of a section of mass m is M + (m/m0 − 1)·MSelf.
// Empty where the combination leaves that case out or the model has none.
// Q and QSelf: its shear there (N, of the side of a support or a point load
// where it is the larger, as the envelope takes it) and the self-weight
// case's part of it.
struct ModelRowDiagram {
    std::vector<double> X;
    std::vector<double> M;
    std::vector<double> N;
    std::vector<double> MSelf;
    std::vector<double> NSelf;
    std::vector<double> Q;
    std::vector<double> QSelf;
    std::vector<ModelDiagramLoad> Loads;
    int Combination = -1;  // 0-based, in the model's order
    // The other combinations that give the row as well (a load beyond a
    // cantilever's section changes nothing there): each a diagram of the
    // row, whatever the order of the combinations.
    std::vector<ModelRowDiagram> AlsoGiving;
};

// The criteria of the beam model's rows that the section's own weight may
// carry to another combination or point, in the order the take-over takes
// them: the largest N, the least N, the largest |Qz|, the largest My, the
// least My.
enum ModelRowCriterion : int {
    kRowNmax = 0,
    kRowNmin = 1,
    kRowMaxShear = 2,
    kRowMmax = 3,
    kRowMmin = 4,
};
inline constexpr int kModelRowCriteria = 5;

// The diagrams of the rows of the beam model's element (row s of element 0,
// in the order of the rows), with the member's length (mm) and supports (mm;
// clamped where the model is a cantilever on a single clamped support).
struct BeamModelDiagrams {
    double Length = 0;
    struct Support {
        double X = 0;
        bool Clamp = false;
    };
    std::vector<Support> Supports;
    std::vector<ModelRowDiagram> Rows;
    // Every combination's diagram, in the model's order: the stability of
    // the member is read for each at its own largest moment, whether or not
    // it gave a row (a combination inside the envelope may buckle first).
    std::vector<ModelRowDiagram> Combinations;
    // The model's deflection for a section of another own weight: each
    // segment's lines of every combination's deflection with its own
    // self-weight part, for the section the model ran with (the project's
    // m0 and I0); the check takes the largest after scaling. Empty without
    // the run they belong to.
    std::vector<loads::DeflectionSpan> Deflections;
    // Each criterion of the rows over every combination and station, as
    // lines in the own weight (N, −N, |Q| in N; My, −My in N·mm), each of its
    // combination and station; and the criterion each row stands for (the
    // first it holds in the take-over's order; −1 none, as a row edited
    // since).
    std::array<std::vector<loads::OwnWeightLine>, kModelRowCriteria> RowCriteria;
    std::vector<int> RowCriterion;
};

// The diagrams of the rows the take-over wrote into `d` from `model` (call
// it right after TakeOverBeamRsu with the envelope taken over as `run`, and
// after a project with a beam model is opened, as the rows are derived
// again, without one). A row whose N, My and |Qz| at its section no
// combination reproduces (to the rounding of the rows, 0.02 kN and kN·m;
// the shear of the side of a support or a point load that the envelope
// takes) gets an empty diagram; an unsolvable model gives no rows. The
// deflections are those of the run; without it none (the rows of a project
// opened count as not obtained until its model is run again). Shows no
// message.
BeamModelDiagrams DiagramsOfTakenOverRows(const loads::LoadModel& model, const SelectProfData& d,
                                          const loads::RsuEnvelope* run = nullptr);

// The deflection the beam model gives a section of mass per metre m (as
// m/m0, `massRatio`) and major second moment `Ix` (mm⁴), with the
// segment's limit length and the parts the check's report prints: f =
// (f0 + (m/m0 − 1)·fg)·I0/Ix, of the segment whose (f − camber)/f_u is the
// largest (f_u = l/N, N given or of СП 20.13330 table Д.1 by l), f0 and fg
// those of the combination and point that give f. Without deflections that
// reproduce the project's (the governing |f| and its limit length for the
// model's own section), the project's single deflection and its self-weight
// part, scaled alike (combination −1).
struct SectionDeflection {
    double f = 0;            // mm
    double f0 = 0;           // mm
    double fg = 0;           // mm
    double limitLength = 0;  // mm
    int combination = -1;
};
SectionDeflection BeamModelDeflection(const BeamModelDiagrams& diagrams, const SelectProfData& d,
                                      double massRatio, double Ix);

// Where each row of the beam model stands for a section of mass m (as
// m/m0, `massRatio`): the combination and station of the diagrams' rows
// criterion that is the largest for that section, where it lies beyond the
// row's own value grown with m/m0 by more than the rows' rounding (0.02 kN
// and kN·m); a combination of −1 where the row stands as it is (the model's
// own section, a row of no criterion). One place per row of the diagrams.
struct ModelRowPlace {
    int combination = -1;
    int station = -1;
};
std::vector<ModelRowPlace> ModelRowPlaces(const BeamModelDiagrams& diagrams, const SelectProfData& d,
                                          double massRatio);

// The row of the beam model at `place` (combination and station of the
// diagrams): its forces N, My, Qz, Mz, Qy (kN, kN·m) and their self-weight
// parts, as the take-over writes a row, and its position (m).
struct ModelRowAt {
    std::array<double, 5> forces{};
    std::array<double, 5> selfWeight{};
    double x = 0;
};
ModelRowAt ModelRowAtPlace(const BeamModelDiagrams& diagrams, const ModelRowPlace& place);

}  // namespace project
