#pragma once
// The records through which the check engine is driven and through which it
// reports: the input of one check run, the condition record that the engine
// fills (section, steels, design rows and the report blocks of the governing
// case and of the welds) and the table of utilisation factors of the last run.
//
// Units: design rows in kN and kN*m (gamma_n included), lengths in mm,
// stresses in MPa.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "checks/coefficients/elastic_ltb.h"
#include "checks/coefficients/limiting_slenderness.h"
#include "checks/coefficients/phi_b.h"
#include "checks/coefficients/stability_coefficients.h"
#include "checks/coefficients/web_panel.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

namespace checks {

class EngineHost;
struct LateralTorsionalMemo;  // checks/executors/bending_state.h

// Stress state of a design row; also the index of the check lists, of the
// results and of the result pages.
enum ElementKind : std::int32_t {
    kCentrallyTensioned = 0,
    kCentrallyCompressed = 1,
    kCompressedBent = 2,
    kBending = 3,
    kTensionBent = 4,
};
inline constexpr int kElementKindCount = 5;
// The byte of ConditionRecord::row_kinds after the kinds' own: 1 + the kind
// whose run makes for the row only the checks its other kind lacks (0: none).
inline constexpr int kRowLimitedKind = 5;

// The engine's code of a section family, the first argument of the
// coefficient functions.
enum CheckSectionType : std::int32_t {
    kTypeISection = 1,     // rolled, welded, perforated, I-beam with a plate
    kTypeSquareTube = 2,   // bent closed square profile
    kTypeRectTube = 3,     // bent closed rectangular profile
    kTypeRoundTube = 4,    // welded round tube
    kTypeSolidRect = 5,    // a solid rectangle (a flange or a stiffener)
    kTypeChannel = 6,      // channel-like section
    kTypeTeeComposed = 7,  // tee with a plate
};

// Fixed capacities of a check run.
inline constexpr int kMaxElements = 100;
inline constexpr int kMaxDesignRows = 200;
inline constexpr int kMaxChecksPerKind = 30;
// The position "Поясные сварные швы" of the I-section lists of the
// compressed-bent and bending kinds: the flange-to-web welds.
inline constexpr int kWeldCheckPosition = 21;
inline constexpr int kMaxResults = 50;
inline constexpr int kMaxPerformFlags = 100;

// The input of one check run. A value-initialised record (CheckInput{})
// holds zeros everywhere but the constants the driver sets on every run
// (stiffener plate 10 x 100 mm, the zero bands of forces and moments, no
// composed beam), so a fresh record is always the starting point.
struct CheckInput {
    double gamma_c = 0;           // working-condition coefficient
    double gamma_n = 0;           // reliability coefficient (already in the design rows)
    double lambda_u_a = 0;        // A of the limiting slenderness A - B*alpha (compression)
    double lambda_u_b = 0;        // B of A - B*alpha
    double lambda_u_tension = 0;  // limiting slenderness of tensioned members
    std::int32_t gamma_n_item = 0;
    std::int32_t element_class = 0;    // 1..3
    std::int32_t structure_group = 0;  // 1..4
    double gamma_m = 0;
    double stiffener_step = 0;               // mm
    double stiffener_thickness = 10;         // mm, always 10
    double stiffener_width = 100;            // mm, always 100
    std::int32_t stiffener_arrangement = 0;  // <0 none, 0 one-sided, other paired
    std::uint8_t brace_flag_1 = 0;
    std::uint8_t brace_flag_2 = 0;
    std::uint8_t holes_present = 0;
    std::int32_t reserved_int_a = 0;
    std::int32_t web_welds = 0;    // -1 rolled, 1 welded / tee-based composed, 0 I-beam with a plate
    std::int32_t plate_welds = 0;  // -1 rolled, 0 welded / tee-based composed, 1 I-beam with a plate
    std::int32_t reserved_int_b = 0;
    double weld_leg = 0;  // kf, mm
    std::array<double, 4> holes_diameter{};
    std::array<double, 4> holes_first{};
    std::array<double, 4> holes_pitch{};
    std::array<std::int32_t, 4> holes_count{};
    double perforation_k = 0;
    double perforation_angle = 0;  // degrees
    double perforation_e = 0;      // mm
    double perforation_s = 0;      // mm
    double perforation_c = 0;      // mm
    double reserved_real_a = 0;
    double reserved_real_b = 0;
    double reserved_real_c = 0;
    double brace_force_a = 0;  // never filled by the driver
    double brace_force_b = 0;  // never filled by the driver
    double flange_slope = 0;   // degrees, always 0
    double model_span = 0;
    double model_deflection = 0;
    // The parts of model_deflection for the report, f = (f0 + (m/m0 − 1)·fg)·I0/Ix:
    // the model's deflection and its self-weight part of the combination
    // (0-based; −1 the project's single deflection) that governs for the
    // section checked.
    double model_deflection_f0 = 0;
    double model_deflection_fg = 0;
    std::int32_t model_deflection_combination = -1;
    // The beam model's rows (row s of its element) that the own weight of the
    // section checked carries to another combination or point of the model,
    // for the report: that combination, 1-based (0: the row as taken over),
    // and the position (m).
    static constexpr int kModelRowsMoved = 8;
    std::array<std::int32_t, kModelRowsMoved> model_row_combination{};
    std::array<double, kModelRowsMoved> model_row_x{};
    double plate_width = 0;      // mm, composed beam
    double plate_thickness = 0;  // mm, composed beam
    std::int32_t reserved_int_c = 0;
    std::int32_t reserved_int_d = 0;
    std::array<double, kMaxElements> length{};            // L, mm
    std::array<double, kMaxElements> lef_xz{};            // effective length in the plane of the web, mm
    std::array<double, kMaxElements> lef_xy{};            // effective length in the plane of the flanges, mm
    std::array<double, kMaxElements> restraint_step_1{};  // mm
    std::array<double, kMaxElements> restraint_step_2{};  // mm
    double brace_length_a = 0;                            // never filled by the driver
    double brace_length_b = 0;                            // never filled by the driver
    double camber = 0;                                    // mm
    double deflection_limit = 0;                          // N of l/N; 0 = by the table
    double n_zero_large_neg = -0.5;                       // kN
    double n_zero_large = 0.5;                            // kN
    double n_zero_neg = -0.05;                            // kN: N below it is compression
    double n_zero = 0.05;                                 // kN: N above it is tension
    double m_zero = 5e-5;                                 // kN*m: a moment above it counts
    std::array<double, 3> model_local_max{};
    std::int32_t composed_kind = -1;  // 0..2 for a composed beam, -1 otherwise
    std::int32_t reserved_int_e = 0;
    std::int32_t qy_index = 0;
    std::uint8_t support_scheme = 0;  // 0 beam, 1 cantilever
    std::uint8_t restraints_in_span = 0;
    std::uint8_t load_kind = 0;
    std::uint8_t load_flange = 0;  // 0 upper, 1 lower, 2 whole section
    std::uint8_t reserved_flag_a = 0;
    std::uint8_t reserved_flag_b = 0;
    std::uint8_t stiffener_step_given = 0;
    std::uint8_t simple_beam = 0;
    std::uint8_t brace_flag = 0;  // never filled by the driver
    std::uint8_t perforated = 0;
    std::uint8_t composed = 0;
    std::uint8_t beam_model_rows = 0;
    std::uint8_t separate_plate_steel = 0;
    // 1 for the forces of a cantilever model loaded both at its tip and
    // along its length: lateral-torsional stability is judged with either
    // load kind of table Ж.2 and the larger factor kept (the driver sets
    // load_kind to the kind that governs).
    std::uint8_t both_cantilever_loads = 0;
    // 1 for the forces of a cantilever model with transverse point loads:
    // their moment at the root reaches |Q|·l whatever load kind is judged.
    std::uint8_t cantilever_point_loads = 0;
    // 1 where the project gives the element no restraint step (the
    // executors fill l_c with lef_xy): φb of one restraint in mid-span then
    // takes the half of the element.
    std::array<std::uint8_t, kMaxElements> restraint_step_empty{};
    // The beam model's own moment diagrams of the design rows, by the index
    // of the design row, when the take-over gave them: φb is then bounded by
    // the elastic critical moment of the real diagram and loads (none, or an
    // empty diagram: the rows and the lists define it).
    std::shared_ptr<const std::vector<MemberDiagram>> member_diagrams;
    // The diagram of every combination of that model over its element (0),
    // in the model's order: check 8 reads each at its own largest moment of
    // either sense, whether or not it gave a design row.
    std::shared_ptr<const std::vector<MemberDiagram>> combination_diagrams;
    // What a selection asks of the run (SelectionCandidate): all of it, only
    // whether the section passes, or nothing but its boxes and early ends.
    std::uint8_t selection_candidate = 0;
    // What the bending runs of this input found of the member's elastic
    // lateral-torsional stability, for a later run over the same section and
    // diagrams (the runs of a cantilever's two load kinds); the bending
    // executor's own.
    std::shared_ptr<LateralTorsionalMemo> lateral_torsional_memo;
    std::int32_t element_kind = 0;
    std::int32_t check_count = 0;
    std::array<std::uint8_t, kMaxPerformFlags> perform{};
    sectiondata::WeldParamRecord weld_params{};
    sectiondata::WeldParamRecord weld_params_2{};
};

// What a selection asks of the run of a candidate section. A run that is
// shown (a check, the selection's winner) is computed whole; of a candidate
// the selection only needs to know whether it passes, and of one heavier
// than a section that has passed, nothing: it is not taken whatever it
// gives. Such runs may leave out what cannot change that.
enum SelectionCandidate : std::uint8_t {
    kWholeRun = 0,
    kCandidateVerdict = 1,   // whether it passes
    kCandidateNotTaken = 2,  // the selection will not take it
};

// One design force combination as the executors see it, kN and kN*m,
// gamma_n included; tension positive.
struct DesignRow {
    double N = 0;
    double reserved = 0;  // always 0
    double My = 0;        // about the major axis
    double Qz = 0;
    double Mz = 0;  // about the minor axis
    double Qy = 0;

    // The six values in their order {N, reserved, My, Qz, Mz, Qy}.
    std::array<double, 6> Values() const { return {N, reserved, My, Qz, Mz, Qy}; }
};

// The values of the governing case that the executors leave for the report:
// 338 slots of 8 bytes, each a double, a few holding two 32-bit integers or
// text. Slot k covers bytes 8k to 8k+7; the "low" (first) half of a slot is
// its bytes 0..3, the "high" (second) half its bytes 4..7. The executors
// write the slots their kind defines; a slot keeps the value of the last
// writer.
class GoverningCaseBlock {
  public:
    static constexpr int kSlots = 338;

    // Slots of the common frame.
    static constexpr int kSlotSectionType = 0;  // low half
    static constexpr int kSlotSection = 1;      // 1..11: the SectionRecord image
    static constexpr int kSlotGrossProps = 12;  // 12..59
    static constexpr int kSlotNetProps = 60;    // 60..107
    static constexpr int kPropsSlots = 48;
    static constexpr int kSlotCounts = 108;            // low: rows or records; high: formula flag
    static constexpr int kSlotElements = 109;          // low: tension element; high: compression element
    static constexpr int kSlotGoverningElement = 110;  // low half (compressed-bent)
    static constexpr int kSlotMomentRow = 112;         // low: element of the governing case's row
    static constexpr int kSlotGradeText = 112;         // grade key from the high half of 112 through 113
    static constexpr int kGradeTextBytes = 12;         // 11 bytes of text and the terminator
    static constexpr int kSlotStiffeners = 320;        // 320..328: three groups (step, width, thickness)

    double Get(int slot) const;
    void Set(int slot, double value);
    std::int32_t LowInt(int slot) const;
    std::int32_t HighInt(int slot) const;
    void SetLowInt(int slot, std::int32_t value);
    void SetHighInt(int slot, std::int32_t value);
    // Byte `byte` (0..7) of a slot.
    std::uint8_t Byte(int slot, int byte) const;
    void SetByte(int slot, int byte, std::uint8_t value);

    // Slot 0, low half.
    std::int32_t SectionType() const { return LowInt(kSlotSectionType); }
    void SetSectionType(std::int32_t type) { SetLowInt(kSlotSectionType, type); }
    // Slots 1..11 (slot 1 tw, 2 hw, 3 b1, 4 t1, 5 b2, 6 t2).
    sectiondata::SectionRecord Section() const;
    void SetSection(const sectiondata::SectionRecord& s);
    // Slots 12..59 and 60..107, fields in their order, Orientation in the
    // low half of the last slot.
    sectiondata::SectionProps GrossProps() const;
    void SetGrossProps(const sectiondata::SectionProps& p);
    sectiondata::SectionProps NetProps() const;
    void SetNetProps(const sectiondata::SectionProps& p);
    // Slot 108: the number of design rows (compression) or of extreme-row
    // records (3), and the formula flag (1 = formula (105)).
    std::int32_t RowOrRecordCount() const { return LowInt(kSlotCounts); }
    void SetRowOrRecordCount(std::int32_t n) { SetLowInt(kSlotCounts, n); }
    std::int32_t FormulaFlag() const { return HighInt(kSlotCounts); }
    void SetFormulaFlag(std::int32_t flag) { SetHighInt(kSlotCounts, flag); }
    // Slot 109: the element of the governing row of tension and of compression.
    std::int32_t TensionElement() const { return LowInt(kSlotElements); }
    void SetTensionElement(std::int32_t e) { SetLowInt(kSlotElements, e); }
    std::int32_t CompressionElement() const { return HighInt(kSlotElements); }
    void SetCompressionElement(std::int32_t e) { SetHighInt(kSlotElements, e); }
    // Slot 110, low half: the element of the governing row (compressed-bent).
    std::int32_t GoverningElement() const { return LowInt(kSlotGoverningElement); }
    void SetGoverningElement(std::int32_t e) { SetLowInt(kSlotGoverningElement, e); }
    // Slot 112, low half: the element of the row of the governing case that
    // the report prints (the compressed-bent I-section: of the largest |My|).
    std::int32_t MomentRowElement() const { return LowInt(kSlotMomentRow); }
    void SetMomentRowElement(std::int32_t e) { SetLowInt(kSlotMomentRow, e); }
    // The grade key (CP1251 bytes), zero-terminated, from the high half of
    // slot 112 through slot 113. A longer key is cut to 11 bytes so that the
    // text never reaches slot 114.
    std::string GradeText() const;
    void SetGradeText(const std::string& cp1251);
    // Stiffener group g (0..2) in slots 320 + 3g .. 322 + 3g.
    void SetStiffenerGroup(int g, double step, double width, double thickness);
    // Each of the three stiffener groups := (1e6, 0, 0).
    void ResetStiffenerSlots();

    // Every slot := 0.
    void Clear() { bytes_.fill(0); }
    const std::uint8_t* Bytes() const { return bytes_.data(); }

  private:
    std::array<std::uint8_t, kSlots * 8> bytes_{};
};

// The weld results for the report: 46 doubles read by slot, and per weld
// position the design row whose forces gave its factor (-1 = none), so that
// the report prints each weld check with the forces of its own row.
struct WeldResultBlock {
    static constexpr int kSlots = 46;
    static constexpr int kPositions = 24;
    std::array<double, kSlots> slots{};
    std::array<std::int32_t, kPositions> rows = NoWeldRows();

    double Get(int slot) const { return slots[static_cast<std::size_t>(slot)]; }
    void Set(int slot, double value) { slots[static_cast<std::size_t>(slot)] = value; }
    // The row of weld position k, -1 when none was recorded or k is no position.
    std::int32_t Row(int k) const {
        return k >= 0 && k < kPositions ? rows[static_cast<std::size_t>(k)] : -1;
    }
    void Clear() {
        slots.fill(0.0);
        rows = NoWeldRows();
    }

  private:
    static constexpr std::array<std::int32_t, kPositions> NoWeldRows() {
        std::array<std::int32_t, kPositions> r{};
        for (auto& i : r) i = -1;
        return r;
    }
};

// One section slot of the condition record.
struct SectionSlot {
    std::int32_t section_type = 0;  // CheckSectionType
    sectiondata::SectionRecord section{};
};

// Step, width and thickness of a group of required stiffeners; 1e6 = none.
struct StiffenerGroup {
    double step = 1e6;
    double width = 0;
    double thickness = 0;
};

// What the stability checks and the flange checks of a centrally compressed
// I-section used at the rows that gave their factors, for the report: the
// area of each plane (YZ, XZ), reduced where the web exceeds its limit, and
// each flange's λ̄f, λ̄uf and factor k.
struct AxialCompressionValues {
    std::array<double, 2> stability_area{};
    std::array<double, 2> stability_phi{};  // φy, φx of the element of each factor
    std::array<double, 2> flange_lambda{};
    std::array<double, 2> flange_limit{};
    std::array<double, 2> flange_k{};
    // The resistance of the strength check of a centrally tensioned or
    // compressed member (I-section or tube): Ry, or Ru/γu for Ryn > 440 MPa.
    double strength_resistance = 0;
};

// What the report prints beside a web-stability factor of the compressed-bent
// I-section (п. 9.4.2, 9.4.3), from the row of that factor: the condition
// c·φy against φe of the row, the limit λ̄uw and its factor μ; limit 0 where
// no factor was recorded. With m > 5 in a class 2 or 3 element the factor is
// the plastic-web ratio of the strength check when that is larger: then
// `plastic` holds it and m the row's relative eccentricity (0 otherwise).
struct WebStabilityOfCheck {
    double cPhiY = 0, phiE = 0, limit = 0, mu = 1;
    double plastic = 0, m = 0;
    // What the limit is taken from: `terms` the limit itself; the web of
    // c·φy > φe at a utilisation f109 of formula (109) of its row up to 1
    // takes the limit by the web stresses (`stress`) below f109 = 0.8 and
    // between 0.8 and 1 runs from the eccentric limit (`terms`) to it
    // (`blended` 1).
    WebLimitTerms terms{}, stress{};
    double f109 = 0;
    std::int32_t blended = 0;
};

// A check-row list with no row recorded.
constexpr std::array<std::int32_t, kMaxChecksPerKind> MakeNoRows() {
    std::array<std::int32_t, kMaxChecksPerKind> rows{};
    for (auto& r : rows) r = -1;
    return rows;
}

// The one global state of the engine: what the driver, the classification
// and the executors fill, and what the report reads after a run.
struct ConditionRecord {
    sectiondata::MaterialRecord steel{};
    sectiondata::MaterialRecord plate_steel{};
    std::int32_t section_slot = 0;
    std::int32_t section_slot_aux = 0;
    std::array<SectionSlot, 2> sections{};
    std::int32_t row_count = 0;
    std::array<DesignRow, kMaxDesignRows> rows{};
    std::array<std::array<double, 2>, kMaxDesignRows> qz_krn{};   // qz*Krn*gamma_n at both ends, kN/m
    std::array<std::array<double, 2>, kMaxDesignRows> qz_rows{};  // qz*gamma_n at both ends, kN/m
    std::array<std::int32_t, kMaxDesignRows> row_element{};
    // Byte g: the row belongs to kind g. Byte kRowLimitedKind: 1 + the kind
    // whose run is limited for the row: kind 2 of a compressed row bent
    // beyond m_ef = 20 in every plane (the bending run checks it, kind 2
    // adds (111) and table 32), kind 3 of a compressed-bent or tension-bent
    // row (its own kind checks it, bending adds the checks of its bending
    // that the kind's list lacks: the deflection, the shear of the flanges
    // and of the support section, the flanges by (44), and of a tension-bent
    // I-section bent by My the lateral-torsional stability).
    std::array<std::array<std::uint8_t, 6>, kMaxDesignRows> row_kinds{};
    CheckInput input{};
    GoverningCaseBlock governing{};
    WeldResultBlock welds{};
    std::array<char, 24> steel_grade{};
    double range_from = 0;
    double range_to = 0;
    double governing_thickness = 0;
    double stiffener_step_min = 1e6;
    std::array<StiffenerGroup, 3> stiffener_groups{};
    // The quantities of φb of the bending check's governing row, for the
    // report (cleared with the report slots).
    PhiBResult lateral_torsional{};
    AxialCompressionValues axial_compression{};
    // The record as each element kind's executor left it (null for a kind the
    // run did not reach): the kinds of a run write one set of report slots,
    // each the later over the earlier, and the report prints each kind's
    // section from the values that kind computed.
    std::array<std::shared_ptr<const ConditionRecord>, kElementKindCount> kind_records{};
    // Per position of the kind's check list: the design row whose forces gave
    // the factor, so that the report prints each check with its own forces;
    // -1 where no row was recorded (the report then prints the governing one).
    std::array<std::int32_t, kMaxChecksPerKind> check_rows = MakeNoRows();
    // Per position of the kind's check list: -1, or the position whose
    // status this one takes. A supercritical web (λ̄w above its raised
    // limit) shows λ̄w over that limit; the stability checks then take the
    // area A_d of п. 7.3.6, and their status is the web's.
    std::array<std::int32_t, kMaxChecksPerKind> status_of_check = MakeNoRows();
    // The plastic branches of the bending I-section's checks that gave their
    // factors, for the report (cleared with the report slots): the
    // lateral-torsional stability by п. 8.4.6, λ̄b/(δ·λ̄ub) with δ of formula
    // (77) from c1x and cx, and the web by п. 8.5.8, M/(M_pl·γc) (web case 2
    // of the report slots).
    struct PlasticBending {
        std::int32_t lateral = 0;  // 1: п. 8.4.6 gave the lateral-torsional factor
        double lambda_b = 0, lambda_ub = 0, c1x = 0, cx = 0, delta = 0;
        double M = 0, Mpl = 0;  // N*mm, of the web's row by п. 8.5.8
    };
    PlasticBending plastic_bending{};
    // The steel of the strength check's formula of the row of its factor
    // (an I-section's (105) or (106)), for the report (0 = not recorded;
    // cleared with the report slots). The bending run judges each fibre by
    // the Ry of the part it lies in (`part` 1 the profile, 2 a composed
    // beam's plate); the compressed-bent and tension-bent runs take one Ry
    // for the whole section (`part` 0; of a composed beam the less of its
    // parts'). Of (106) the fibre's Ry and its side (1 or 2: the flange
    // whose face it is nearer); of (105) the Ry of the term of Mx (its
    // fibre's), of the term of N (the weaker part's, over the whole area)
    // and of the term of My (of the flange or flanges that carry it).
    struct StrengthOfCheck {
        double ry = 0;
        std::int32_t side = 0;
        std::int32_t part = 0;
        double ry_n = 0, ry_my = 0;
    };
    StrengthOfCheck strength{};
    // The quantities of the two web-stability factors of the compressed-bent
    // I-section (c·φy > φe, then c·φy <= φe), each of its own row.
    std::array<WebStabilityOfCheck, 2> web_stability{};
    // The values of the element whose row gave the factors of the
    // compressed-bent I-section's out-of-plane stability (111) and of its two
    // slenderness checks, which a member of several elements takes from
    // another element than the governing one, for the report (0 = not
    // recorded; cleared with the report slots).
    struct CompressedBentOfCheck {
        double phi_y = 0;     // φy of formula (111)
        double lambda_x = 0;  // λx of the slenderness in the plane of the web
        double lambda_y = 0;  // λy of the slenderness in the plane of the flanges
        double area_111 = 0;  // A of formula (111): the gross area, or A_d of a web beyond its limit
        // φb of formula (111) with the steps of its rule (the short rule of
        // appendix Ж: table Ж.1 for a flange with restraints dividing the
        // span) and of its elastic bound.
        PhiBResult phi_b{};
        // The inputs of the coefficients each stability check printed, of
        // the row of its factor: φe of (109), c of (111), and φey with the
        // c of (116) (c with the effective length in the plane of the web).
        PhiETerms phi_e{};
        CTerms c{};
        PhiETerms phi_ey{};
        CTerms c_xy{};
        // λ̄uf of the flange factor (п. 9.4.7): the limit of table 10 at λ̄
        // (held to 0.8..4), λ̄x (held), m (mx of the row, held at its cap),
        // the limit of the bent flange and the limit taken.
        struct FlangeLimit {
            double central = 0, lambda_bar = 0, lambda_bar_x = 0, m = 0, bent = 0, value = 0;
        } flange_limit{};
    };
    CompressedBentOfCheck compressed_bent_of_check{};
    // The inputs of the coefficients of the compressed-bent tube's stability
    // checks 6 (formula (121)) and 7 (formula (120)), of the row of each
    // factor: the φ of the axial term (φe of the other plane, or φ of
    // central compression when that plane has no moment: `central` 1) and
    // δ = 1 − 0.1·|N|·λ̄²/(A·Ry) with its |N|, λ̄, A, Ry (п. 9.2.10).
    struct TubeStabilityOfCheck {
        PhiETerms phi_e{};
        std::int32_t central = 0;
        double phi = 0, lambda_bar_central = 0;
        double delta = 0, n = 0, lambda_bar = 0, area = 0, ry = 0;
        // The moments the check took (kN·m): of its own plane (the term with
        // c and δ) and of the other plane (the φ of the axial term); a round
        // tube's resultant in the plane that gave the larger factor.
        double own_moment = 0, other_moment = 0;
    };
    std::array<TubeStabilityOfCheck, 2> tube_stability{};
    // The point of formula (44) of a tube that gave its factor: the walls
    // (0 those of height H, in the plane XZ; 1 those of width B, in the plane
    // XY), the end of the wall (0 on the side of the centre's smaller
    // coordinate, 1 the other) at `distance` from the centre of gravity, and
    // τ0 = |Q|·S/(I·2·t) of those walls' own shear at their neutral axis.
    struct TubeEquivalentOfCheck {
        std::int32_t walls = -1;
        std::int32_t end = 0;
        double distance = 0, q = 0, s = 0, i = 0, t = 0;
    };
    TubeEquivalentOfCheck tube_equivalent{};
    // λ̄uw and λ̄uf of a compressed-bent tube's walls (п. 9.4.7) of the row of
    // each factor, 0 of the walls of height H, 1 of those of width B: the
    // limit of central compression at λ̄ (of the plane of the smaller φ),
    // lowered by 0.01·(1.3·λ̄2 + 5.3)·m up to m = 5, towards the limit the
    // walls have in bending of that plane up to m = 20; m and λ̄2 (held to
    // 0.8..4) of the plane whose moment the limit follows (0 XZ, 1 XY).
    // Where the limit weighted the readings of both planes (weighted 1), the
    // fields above hold the reading of the plane XZ with its value in
    // reading_xz, `xy` the reading of the plane XY, and w_xz, w_xy their
    // weights. Walls that N, My and Mz compress as a flange are held by
    // their stress instead where that gives the factor (п. 8.5.18, 8.5.19;
    // by_stress 1): Ry, σ1 at their more compressed end, ψ of their ends with
    // kψ, and of a member with plastic deformations (plastic 1) λ̄uw,b of
    // their webs.
    struct TubeWallLimit {
        double central = 0, lambda_bar = 0, lambda_bar2 = 0, m = 0, bent = 0, value = 0;
        std::int32_t plane = 0;
        std::int32_t weighted = 0;
        double reading_xz = 0, w_xz = 0, w_xy = 0;
        struct Reading {
            double lambda_bar2 = 0, m = 0, bent = 0, value = 0;
        } xy{};
        std::int32_t by_stress = 0, plastic = 0;
        double ry = 0, sigma = 0, psi = 1, k = 4, lambda_uw = 0;
    };
    std::array<TubeWallLimit, 2> tube_wall_limits{};
    // The deflection check's limit fu = l/N: the span l (a cantilever's
    // twice its length, the beam model's longest span) and N (given, or of
    // СП 20.13330 table Д.1 by l).
    struct DeflectionLimit {
        double span = 0, n = 0;
    };
    DeflectionLimit deflection_limit{};
    // The web panel between stiffeners whose formula (80) gave the factor of
    // the web's stability of a bending or tension-bent I-section, with what
    // its critical stresses come from.
    WebPanelResult web_panel{};
    // What the local stability of the webs and of the compressed walls or
    // flanges was judged by, of the row of each factor, for the report: the
    // webs of a bent or tension-bent tube and the web of a tension-bent
    // I-section (form 1 λ̄ against the limit of п. 8.5.1, 2 formula (80) of
    // п. 8.5.8, 3 the panel between the given stiffeners; 0 not recorded),
    // and the compressed wall of a bent or tension-bent tube or the flange
    // overhang of a tension-bent I-section (п. 8.5.18, 8.5.19): its
    // slenderness and width, the stress at its more compressed end, the
    // stress ratio ψ of its ends with the coefficient k it gives, and the
    // limit taken (cleared with the report slots).
    struct LocalStabilityOfCheck {
        std::int32_t web_form = 0;
        std::int32_t web_plane = 0;  // 0: the walls of height H under My; 1: those of width B under Mz
        double web_size = 0;         // the height of the webs (a tube's H or B)
        double web_lambda = 0, web_limit = 0;
        double web_moment = 0, web_flat = 0, web_thickness = 0, web_flange_ratio = 0, web_alpha = 0;
        std::int32_t wall_made = 0;
        std::int32_t wall_plastic = 0;  // the limit of a member with plastic deformations
        double wall_lambda = 0, wall_width = 0, wall_sigma = 0, wall_psi = 1, wall_k = 4, wall_limit = 0;
        double wall_lambda_uw = 0;  // λ̄uw of the plastic limit
    };
    LocalStabilityOfCheck local_stability{};
    // m/m0 of the run's design rows: the mass per metre of the section under
    // check over the beam model's, by which the model's self-weight forces
    // were rescaled (1 for typed forces).
    double model_mass_ratio = 1;
    EngineHost* weld_log = nullptr;  // the main window's weld result box
    std::int32_t weld_check_count = 0;
    std::array<std::uint8_t, kMaxChecksPerKind> weld_perform{};

    // The steel grade key as text (up to its terminator).
    std::string SteelGrade() const;
    // Stores the key cut to 23 bytes and terminated.
    void SetSteelGrade(const std::string& key);
};

// The engine's one condition record for the whole run of the program.
// True when the run of `kind` makes for design row `row` only the checks
// its other kind lacks.
inline bool RowLimitedToKind(const ConditionRecord& record, int row, int kind) {
    return record.row_kinds[static_cast<std::size_t>(row)][kRowLimitedKind] == kind + 1;
}

ConditionRecord& GlobalConditionRecord();

// At the start of every check run: the report blocks (governing case and
// welds) lose the values of an earlier run.
void ClearReportSlots(ConditionRecord& record);

// The results of the last run, held by the main window.
struct UtilisationTable {
    static constexpr int kPerformRows = 7;  // rows 0..4 kinds, 6 welds (5 unused)
    static constexpr int kWeldPerformRow = 6;

    std::array<std::array<std::int32_t, kMaxChecksPerKind>, kPerformRows> perform_flags{};
    std::array<std::array<double, kMaxChecksPerKind>, kElementKindCount> factor{};
    std::array<std::array<double, kMaxChecksPerKind>, kElementKindCount> factor_element{};
    // Per kind and position: -1, or the position whose status the position
    // takes (ConditionRecord::status_of_check of the kind's run).
    std::array<std::array<std::int32_t, kMaxChecksPerKind>, kElementKindCount> status_of{};
    double max_factor = -1;
    std::int32_t max_element = -1;
    std::int32_t max_kind = -1;
    // The largest factor of the flange-to-web welds of the last run (-1: not
    // computed; a section without such welds) and its element: checked by
    // the compressed-bent or bending run at kWeldCheckPosition, or by the
    // run itself when no kind present checks them.
    double weld_factor = -1;
    std::int32_t weld_element = -1;

    // Every factor and its element -1 (not computed); the perform flags stay.
    UtilisationTable() { MarkAllNotComputed(); }
    // Start of every check or selection: factors, elements and the largest
    // factor become "not computed" (-1); the perform flags stay.
    void MarkAllNotComputed();
    static bool IsComputed(double factor) { return factor != -1.0; }
    // The factor that decides the status of a position: its own, or that of
    // the position whose status it takes.
    double StatusFactor(int kind, int k) const;
};

}  // namespace checks
