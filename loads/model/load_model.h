#pragma once
// The load model of one member, the beam (a member of length L) or the rack
// (a vertical member of height H, positions as elevations from its foot):
// its load cases, the store of the loads of all cases, the working set of
// the current case, the supports common to all cases, the combinations and
// the section values.
//
// The store keeps the records of every kind packed in case order without
// gaps; the offsets rows say where each case's records begin. The project
// streams save the store's arrays, the case arrays and the offsets rows
// whole, so they are fixed arrays of the model's capacity.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "loads/model/analysis_run.h"
#include "loads/model/load_records.h"
#include "sectiondata/section_record.h"

namespace loads {

inline constexpr int kStoreCapacity = 100;  // records of each kind over all cases
inline constexpr int kMaxCases = 100;
inline constexpr int kMaxSupports = 100;
inline constexpr int kMaxRackRegions = 100;

// Columns of an offsets row; columns 2, 3 and 6 are not used and stay 0.
inline constexpr int kOffsetColumns = 7;
enum OffsetColumn : int {
    kOffsetRegions = 0,
    kOffsetQLoads = 1,
    kOffsetNLoads = 4,
    kOffsetPointLoads = 5,
};
using OffsetRow = std::array<std::int32_t, kOffsetColumns>;

// Kinds of a load case, as the kind list offers them.
enum CaseKind : std::int32_t {
    kCasePermanent = 0,  // "Постоянное", C
    kCaseLongTerm = 1,   // "Временное длительное", L
    kCaseShortTerm = 2,  // "Временное кратковр.", S
};

// Labels under which the two factors of a case are read.
inline constexpr const char* kGammaFLabel = "Коэффициент надежности по нагрузке";
inline constexpr const char* kReductionLabel = "Понижающий коэффициент";

// One load case. The streams save the four fields as four parallel arrays
// (int32, byte, double, double), each entry read from its own place here.
struct LoadCase {
    std::int32_t Kind = kCasePermanent;
    std::uint8_t SelfWeight = 0;  // 1 for the case of the member's own weight
    double GammaF = 0;            // load factor
    double Reduction = 0;         // reduction factor
};
static_assert(std::is_trivially_copyable_v<LoadCase> && std::is_standard_layout_v<LoadCase>);

// The store of the loads of all cases. Beam: a place code and a distance b
// beside every q load; rack: an eccentricity beside every point load and
// every n load. OffsetRows[k - 1] is row k: where the records of case k
// begin, which is the end of case k - 1; case 0 begins at 0.
struct Depo {
    std::int32_t Capacity = kStoreCapacity;
    std::array<LinearRange, kStoreCapacity> Regions{};  // one per case, values EI
    std::array<LinearRange, kStoreCapacity> QLoads{};
    std::array<std::int32_t, kStoreCapacity> PlaceCodes{};
    std::array<double, kStoreCapacity> Distances{};            // mm
    std::array<double, kStoreCapacity> PointEccentricities{};  // mm
    std::array<double, kStoreCapacity> NEccentricities{};      // mm
    std::array<LinearRange, kStoreCapacity> NLoads{};
    std::array<PointLoad, kStoreCapacity> PointLoads{};
    std::array<OffsetRow, kMaxCases> OffsetRows{};  // rows 1 to 100

    // Where the records of `column` of case k begin (row k; 0 for case 0).
    int Start(int column, int k) const { return k <= 0 ? 0 : OffsetRows[k - 1][column]; }
};
static_assert(sizeof(OffsetRow) == 28);

// The combinations: ψ of case k in combination j is Psi[j * cases + k], 0
// when the case is not in it. After a reset the table is 1 x 1 with count 0.
struct CombinationTable {
    std::uint8_t Set = 0;  // 1 when the combinations are defined
    std::int32_t Count = 0;
    std::vector<double> Psi = std::vector<double>(1, 0.0);

    // ψ of case k in combination j of a model of `cases` cases; 0 outside the table.
    double At(int j, int k, int cases) const;
};

// What the frame's controls hold when a case is stored or created: the kind
// list's index, whether "<Собственный вес>" shows, and the texts of the two
// factor fields.
struct CaseFields {
    int KindIndex = 0;
    bool SelfWeightShown = false;
    std::string GammaF = "1.1";
    std::string Reduction = "1";
};

class LoadModel {
  public:
    explicit LoadModel(ModelKind kind);

    ModelKind Kind() const { return kind_; }

    double L = 0;          // beam length or rack height, m
    int CaseCount = 0;     // stored cases
    int CurrentCase = -1;  // -1 until the first reset
    std::array<LoadCase, kMaxCases> Cases{};
    Depo Store;
    CombinationTable Combinations;
    CaseLoads Working;                    // the current case as it is being edited
    std::vector<SupportRecord> Supports;  // common to all cases
    int WorkingCapacity = 0;              // 0 until the first reset, then 100
    // Bracing steps, m: in the plane XY, of the upper flange, of the lower flange.
    double BracingStepXY = 0;
    double BracingStepUpper = 0;
    double BracingStepLower = 0;
    // «Принять» took a step of 0: the flanges are braced at the beam's ends
    // only. The steps stay 0 (a later length is no step of this one) and
    // stand for the length wherever they are used.
    bool BracingAtEndsOnly = false;
    // Whether the bracing was applied: a step, or the ends only.
    bool BracingApplied() const { return BracingStepXY > 0 || BracingAtEndsOnly; }
    // The beam: where its point loads act across the section, one place for
    // all of them (kPlaceWholeSection, kPlaceUpperFlange or
    // kPlaceLowerFlange); the q loads have a place each.
    std::int32_t PointLoadPlace = kPlaceWholeSection;
    SectionValues Section;

    // The rack's regions (storeys) and bracing, edited by its region commands.
    int RegionCount = 0;
    std::array<double, kMaxRackRegions> RegionLengths{};  // m
    std::array<double, kMaxRackRegions> MuXZ{};
    std::array<double, kMaxRackRegions> MuXY{};
    std::int32_t RegionsApplied = 0;
    std::int32_t XYTopRestraint = 0;
    double Lc = 0;                                 // bracing step of the compressed flange, m
    std::array<double, 2> SchemeRestraintSteps{};  // m, not saved

    // Stores the working set as the current case: moves the later cases'
    // records when the case's counts changed, puts EI into its region, takes
    // the kind and the flag, then γf and the reduction factor (ParsePositive).
    // 0; 1 when a kind would exceed the store, when there are more than 100
    // supports (box, nothing changed) or when there is no current case to
    // store; else the parser's status (the records are stored then, the
    // number of cases is not raised).
    int Put_beam_data(const CaseFields& fields);
    // Loads case k into the working set. 1 when k is no stored case (the
    // working set stays); else 0.
    int Get_beam_data(int k);
    // Case k from the store, the working set untouched; empty for no case.
    CaseLoads CaseAt(int k) const;
    // The cases (0-based, ascending) that hold point loads: the stored ones,
    // the case being edited (or made) as its working set holds it. Every one
    // of them acts at PointLoadPlace.
    std::vector<int> CasesWithPointLoads() const;
    // The first stored case that carries the member's own weight, -1 for
    // none: the one whose part of the design forces follows the section
    // under check (the rows' self-weight parts and the diagrams' alike).
    int SelfWeightCase() const;
    // Stores the case being edited (when it has its region and L > 0; the
    // result is not examined), then hands out the working set and the
    // current case's index.
    CaseLoads& GetRegion(const CaseFields& fields, int& caseIndex);
    // The kind list's index (when it is a kind) and the flag of case c.
    void Set_type_zagr(int c, const CaseFields& fields);
    // Takes the section: A, Ix, H, y0 (mm) give EI and EA, `steelArea` (mm²)
    // the mass per metre (the steel per unit length: A, but the parent's of
    // a perforated web, cut and welded again), and EI goes into the region
    // of every stored case.
    void PutParamSect(const sectiondata::SectionProps& props, double steelArea);
    void PutParamSect(const sectiondata::SectionProps& props) { PutParamSect(props, props.A); }
    double CalcLengthBeam() const { return L; }
    // Empties the store and sets its capacity to n (0 to 100); 1 otherwise.
    int Alloc_region(int n);

    // A new project: no case, length 0, a 1 x 1 combination table, bracing 0
    // (rack: l_c and the scheme steps; its regions, factors and flags stay),
    // then a first, empty case with the fields' initial texts.
    void Reset();
    // Stores the current case and makes a new, empty case current with the
    // kind, γf (ParsePositive) and reduction (up to 1) of the fields. 0; 1 at
    // the 101st case (box); else the refusing status, nothing changed.
    int NewCase(const CaseFields& fields);
    // Removes case k: later cases and their records move down, the count
    // drops by one, case 1 (if any) is loaded and made current. Nothing for
    // a k that is no stored case.
    void DeleteCase(int k);
    // The load of every self-weight case: beam q1 = q2 = w (kN/m, 3
    // decimals) in its first q load, rack n1 = n2 = -w in its first n load.
    void SetSelfWeightLoad(double w);
    // Whether the store is sound: counts within capacity, every offsets
    // column non-decreasing within the store, one region per case, the
    // combination table of count x cases.
    bool CheckStore() const;

  private:
    void ReshapeCombinations(int oldCases, int newCases, int removedCase);

    ModelKind kind_;
};

}  // namespace loads
