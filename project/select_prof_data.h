#pragma once
// The project data of one member as the main window holds it: the block that
// is stored byte for byte at the head of the project stream "SELECTPROF", the
// settings of the welded I-section design saved beside it, and the state of
// the main window that several commands share. Plain data; no windows.
//
// The block's layout is part of the project file format: every field lives at
// a fixed offset, little-endian, and the stretches the layout leaves open are
// kept as bytes so that a block read from a file is written back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "project/model_diagrams.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

namespace project {

inline constexpr int kMaxElements = 100;  // elements of a member
inline constexpr int kMaxRsuRows = 50;    // design-force rows per element
inline constexpr int kRsuForces = 5;      // N, My, Qz, Mz, Qy
inline constexpr int kElementKinds = 5;   // stress states of a design row

// Order of the five forces of a design-force row.
enum RsuForce : int { kRsuN = 0, kRsuMy = 1, kRsuQz = 2, kRsuMz = 3, kRsuQy = 4 };

// SectionKind values.
enum SectionKindValue : std::int32_t {
    kSectionRolledI = 0,     // "Двутавры прокатные"
    kSectionTube = 1,        // "Профили гнутые замкнутые и трубы"
    kSectionWeldedI = 2,     // "Двутавры сварные"
    kSectionPerforated = 3,  // "Балки с перфорированной стенкой"
    kSectionComposed = 4,    // "Составные балки"
};

// RsuSource values: where the design forces come from.
enum RsuSourceValue : std::int32_t {
    kRsuTyped = 0,      // "Задаются пользователем"
    kRsuBeamModel = 1,  // "Из расчетной модели балки"
    kRsuRackModel = 2,  // "Из расчетной модели стойки"
};

// A zero-terminated single-byte (CP1251) text kept in a fixed field.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    return std::string(field.data(), strnlen(field.data(), N));
}

// Stores CP1251 bytes with their terminator; false (field unchanged) when
// they do not fit.
template <std::size_t N>
bool SetFieldText(std::array<char, N>& field, const std::string& bytes) {
    if (bytes.size() >= N) return false;
    field.fill(0);
    std::memcpy(field.data(), bytes.data(), bytes.size());
    return true;
}

// The whole input of one project: 494,568 bytes in the project file.
// Lengths of elements are kept in mm although the tables show them in m.
struct SelectProfData {
    using Forces = std::array<double, kRsuForces>;
    using ElementValues = std::array<double, kMaxElements>;
    using RowValues = std::array<std::array<double, kMaxRsuRows>, kMaxElements>;

    std::int32_t ElementCount = 0;  // 0..100
    std::array<std::uint8_t, 4> Open4{};
    std::array<std::int32_t, kMaxElements> RsuCount{};  // 0..50 per element
    double gamma_c = 0;                                 // working-condition coefficient
    ElementValues L{};                                  // mm
    ElementValues lef_XZ{};                             // mm
    ElementValues lef_XY{};                             // mm
    ElementValues mu_XZ{};
    ElementValues mu_XY{};
    std::array<std::array<Forces, kMaxRsuRows>, kMaxElements> Rsu{};  // kN, kN*m: N, My, Qz, Mz, Qy
    RowValues qz{};                                                   // kN/m
    ElementValues l_c{};                                              // mm; 0 = the effective length lef_XY
    double Strela = 0;                                                // camber, mm
    double DeltaLimitN = 0;          // N of the deflection limit l/N; 0 = by СП 20.13330, Д.2.1
    double EdgeStep = 0;             // stiffener step a, mm
    double PerforK = 0;              // expansion ratio of a perforated web
    double PerforAlfa = 0;           // cutting angle of a perforated web, degrees
    std::int32_t QyPosition = 0;     // 0 upper flange, 1 lower flange, 2 whole section
    std::int32_t SupportScheme = 0;  // 0 "Балка", 1 "Консоль"
    std::int32_t WeldParamsSet = 0;
    std::int32_t WeldKind = 0;
    std::int32_t WeldCheckCount = 0;
    std::int32_t DvutavrBase = 0;  // 11 ГОСТ Р 57837, 0 ТУ 24107-016-00186269-2021
    std::int32_t TavrBase = 0;     // 35, 41, or 0 after New
    std::int32_t SeparatePlateMaterial = 0;
    std::array<std::uint8_t, 288> Open245288{};
    double ModelI0 = 0;
    double ModelUnitMass = 0;
    RowValues ModelRsuX{};  // m
    std::array<Forces, kMaxRsuRows> ModelSelfWeightRsu{};
    double ModelRestraintStep1 = 0;  // mm
    double ModelRestraintStep2 = 0;  // mm
    std::int32_t G1_Count = 0;
    std::int32_t G1_Load = 0;
    double ModelDeflection = 0;            // mm
    double CorrectedDeflection = 0;        // mm
    double ModelSelfWeightDeflection = 0;  // mm
    double ModelMaxSpan = 0;               // mm
    std::int32_t EdgeArrangement = 0;      // -1 not designed, 0 one-sided, 1 paired
    std::int32_t ComposedKind = 0;         // 0, 1 tee with a plate below / above, 2 I-beam with a plate below
    double PlateThickness = 0;             // mm
    double PlateWidth = 0;                 // mm
    double kf = 0;                         // fillet weld leg, mm
    double Rwf = 0;                        // MPa
    std::array<double, 3> ModelMaxima{};
    std::int32_t RsuSource = 0;
    std::array<std::uint8_t, 4> Open287716{};
    std::int32_t PlateStandard = 0;
    std::array<char, 12> PlateGrade{};  // CP1251, empty = not set
    sectiondata::MaterialRecord ProfileMaterial{};
    sectiondata::MaterialRecord PlateMaterial{};
    // Bytes 12..15 of the two material records, which their layout leaves open.
    std::array<std::uint8_t, 4> ProfileMaterialOpen{};
    std::array<std::uint8_t, 4> PlateMaterialOpen{};
    std::array<std::uint8_t, 186508> Open287880{};
    std::int32_t GammaNItem = 0;
    std::int32_t ProfileStandard = 0;
    std::int32_t EdgeStepGiven = 0;
    std::int32_t SimpleBeam = 0;
    std::array<std::uint8_t, 4> Open474404{};
    double Krn = 0;  // factor from design to characteristic load
    std::array<std::uint8_t, 20000> Open474416{};
    double FlexCompA = 0;  // limit slenderness of compressed elements: A - B*alpha
    double FlexCompB = 0;
    double FlexTens = 0;     // limit slenderness of tensioned elements
    double LimitWidth = 0;   // mm, 0 = no limit
    double LimitHeight = 0;  // mm, 0 = no limit
    std::array<std::int32_t, kElementKinds> CheckCount{};
    std::array<std::uint8_t, 4> Open494476{};
    std::int32_t SectionKind = 0;
    std::int32_t Series = 0;
    std::int32_t SeriesItem = 0;
    std::array<std::uint8_t, 4> Open494492{};
    std::int32_t Gruppa = 0;
    std::int16_t ElementClass = 0;
    std::array<char, 10> Grade{};  // CP1251, empty = not set
    double Ry = 0;                 // MPa, of the last check
    double Ru = 0;                 // MPa, of the last check
    double RangeFrom = 0;          // mm
    double RangeTo = 0;            // mm
    double gamma_m = 0;
    double gamma_n = 0;
    std::uint8_t SizeLimitsOn = 0;
    std::array<std::uint8_t, 7> Open494561{};

    // Not stored: the self-weight part of the five forces of each row of each
    // element as the last take-over of a model gave them. The stored table
    // ModelSelfWeightRsu holds one row set for all elements (for the rack
    // the last region's); the rack's rows of every region follow their own
    // parts from here. Zeros until a model is taken over (a model source
    // read from a file is run again before its forces count as obtained).
    std::array<std::array<Forces, kMaxRsuRows>, kMaxElements> ModelSelfWeightOfRow{};

    // File image.
    static constexpr std::size_t kSize = 494568;
    static constexpr std::size_t kOffElementCount = 0, kOffOpen4 = 4, kOffRsuCount = 8, kOffGammaC = 408,
                                 kOffL = 416, kOffLefXZ = 1216, kOffLefXY = 2016, kOffMuXZ = 2816,
                                 kOffMuXY = 3616, kOffRsu = 4416, kOffQz = 204416, kOffLc = 244416,
                                 kOffStrela = 245216, kOffDeltaLimitN = 245224, kOffEdgeStep = 245232,
                                 kOffPerforK = 245240, kOffPerforAlfa = 245248, kOffQyPosition = 245256,
                                 kOffSupportScheme = 245260, kOffWeldParamsSet = 245264,
                                 kOffWeldKind = 245268, kOffWeldCheckCount = 245272, kOffDvutavrBase = 245276,
                                 kOffTavrBase = 245280, kOffSeparatePlateMaterial = 245284,
                                 kOffOpen245288 = 245288, kOffModelI0 = 245576, kOffModelUnitMass = 245584,
                                 kOffModelRsuX = 245592, kOffModelSelfWeightRsu = 285592,
                                 kOffModelRestraintStep1 = 287592, kOffModelRestraintStep2 = 287600,
                                 kOffG1Count = 287608, kOffG1Load = 287612, kOffModelDeflection = 287616,
                                 kOffCorrectedDeflection = 287624, kOffModelSelfWeightDeflection = 287632,
                                 kOffModelMaxSpan = 287640, kOffEdgeArrangement = 287648,
                                 kOffComposedKind = 287652, kOffPlateThickness = 287656,
                                 kOffPlateWidth = 287664, kOffKf = 287672, kOffRwf = 287680,
                                 kOffModelMaxima = 287688, kOffRsuSource = 287712, kOffOpen287716 = 287716,
                                 kOffPlateStandard = 287720, kOffPlateGrade = 287724,
                                 kOffProfileMaterial = 287736, kOffPlateMaterial = 287808,
                                 kOffOpen287880 = 287880, kOffGammaNItem = 474388,
                                 kOffProfileStandard = 474392, kOffEdgeStepGiven = 474396,
                                 kOffSimpleBeam = 474400, kOffOpen474404 = 474404, kOffKrn = 474408,
                                 kOffOpen474416 = 474416, kOffFlexCompA = 494416, kOffFlexCompB = 494424,
                                 kOffFlexTens = 494432, kOffLimitWidth = 494440, kOffLimitHeight = 494448,
                                 kOffCheckCount = 494456, kOffOpen494476 = 494476, kOffSectionKind = 494480,
                                 kOffSeries = 494484, kOffSeriesItem = 494488, kOffOpen494492 = 494492,
                                 kOffGruppa = 494496, kOffElementClass = 494500, kOffGrade = 494502,
                                 kOffRy = 494512, kOffRu = 494520, kOffRangeFrom = 494528,
                                 kOffRangeTo = 494536, kOffGammaM = 494544, kOffGammaN = 494552,
                                 kOffSizeLimitsOn = 494560, kOffOpen494561 = 494561;
    // Where the open bytes of a material record lie inside it.
    static constexpr std::size_t kMaterialOpenOffset = 12;

    // Offsets of the rows of the element tables.
    static constexpr std::size_t RsuOffset(int element, int row, int force) {
        return kOffRsu + 2000 * static_cast<std::size_t>(element) + 40 * static_cast<std::size_t>(row) +
               8 * static_cast<std::size_t>(force);
    }
    static constexpr std::size_t QzOffset(int element, int row) {
        return kOffQz + 400 * static_cast<std::size_t>(element) + 8 * static_cast<std::size_t>(row);
    }
    static constexpr std::size_t ModelRsuXOffset(int element, int row) {
        return kOffModelRsuX + 400 * static_cast<std::size_t>(element) + 8 * static_cast<std::size_t>(row);
    }

    // Writes every field at its offset into `out` (kSize bytes), open bytes included.
    void WriteTo(std::uint8_t* out) const;
    std::vector<std::uint8_t> ToBytes() const;
    // Replaces every field from a file image of kSize bytes, open bytes included.
    // The values are taken as they stand; their ranges are checked by the reader
    // of the project file.
    void ReadFrom(const std::uint8_t* in);

    // The member and plate grades as CP1251 bytes up to their terminator.
    std::string GradeBytes() const { return FieldText(Grade); }
    std::string PlateGradeBytes() const { return FieldText(PlateGrade); }
};

// Settings of the two design algorithms of a welded I-section, stored after
// the material records when the section is a welded I-beam: 216 bytes.
// Lengths in mm.
struct WeldedSectionSettings {
    double gamma_c = 0;       // copy of the block's gamma_c
    double lambda0 = 0;       // initial slenderness of the web
    double EdgeStep = 0;      // stiffener step a
    double delta_lambda = 0;  // factor of algorithm 1
    double delta_w = 0;       // factor of algorithm 1; 0 when the field holds "*"
    double delta_f = 0;       // factor of algorithm 1
    double RoundHeight = 0;   // rounding step of the web height
    double PlateList = 0;     // 0.0 full, 1.0 reduced plate list of ГОСТ 19903-74*
    double RoundWidth = 0;    // rounding step of the flange width
    double MinFlangeThickness = 0;
    double MaxFlangeThickness = 0;
    double MinWebThickness = 0;
    double MaxWebThickness = 0;
    double MinFlangeWidth = 0;
    double MaxFlangeWidth = 0;
    double MinWebHeight = 0;
    double MaxWebHeight = 0;
    std::uint8_t OwnLimits = 0;  // 1 when the size limits above apply
    std::array<std::uint8_t, 79> Open137{};

    static constexpr std::size_t kSize = 216;
    static constexpr std::size_t kOffGammaC = 0, kOffLambda0 = 8, kOffEdgeStep = 16, kOffDeltaLambda = 24,
                                 kOffDeltaW = 32, kOffDeltaF = 40, kOffRoundHeight = 48, kOffPlateList = 56,
                                 kOffRoundWidth = 64, kOffMinFlangeThickness = 72,
                                 kOffMaxFlangeThickness = 80, kOffMinWebThickness = 88,
                                 kOffMaxWebThickness = 96, kOffMinFlangeWidth = 104, kOffMaxFlangeWidth = 112,
                                 kOffMinWebHeight = 120, kOffMaxWebHeight = 128, kOffOwnLimits = 136,
                                 kOffOpen137 = 137;
    using Bytes = std::array<std::uint8_t, kSize>;

    void WriteTo(std::uint8_t* out) const;
    Bytes ToBytes() const;
    void ReadFrom(const std::uint8_t* in);
};

// State of the main window kept beside the block, in memory only (the shown
// section and its kind are saved with the project by the stream writer).
struct MainWindowState {
    std::int32_t CurrentElement = 0;            // element whose design-force rows are shown (0-based)
    std::int32_t ShownItem = 0;                 // row of the loaded series that the frames show
    sectiondata::SectionRecord ShownSection{};  // section of the last check run
    std::int32_t ShownSectionKind = 0;          // its section family code, 0 = none
    // The bytes the layouts of the shown section (81..87) and of the weld
    // parameters (1..7) leave open, as a project file gave them.
    std::array<std::uint8_t, 7> ShownSectionOpen{};
    std::array<std::uint8_t, 7> WeldParamOpen{};
    std::uint8_t ProjectModified = 0;
    std::uint8_t ReportAllowed = 0;  // a check or selection has run
    // Why the last run gives no report although it ran: a check stopped by
    // a thickness outside the steel's ranges made none of its checks (its
    // report would print a section of zeros). Empty for a run whose checks
    // were made.
    std::string ReportRefusal;
    std::uint8_t LoadsEdited = 0;
    std::uint8_t LengthsApplied = 0;
    std::uint8_t RsuApplied = 0;
    // 1 when the plate-width rules of a composed beam may ask their
    // questions; 0 from New and while Open fills the window.
    std::int32_t PlateWidthPrompts = 0;
    std::int32_t TubeShape = 0;        // 2 square, 3 rectangular, 4 round
    std::int32_t TubeOrientation = 0;  // rectangular tube: 0 as listed, 1 turned by 90 degrees
    std::array<std::uint8_t, kElementKinds> KindsPresent{};
    std::uint8_t ThicknessRangeHit = 0;
    std::uint8_t AllWithinLimits = 0;
    // Candidates of the last selection passed over because the beam model's
    // rows are no bending rows for them (m_ef of the section).
    std::int32_t SkippedNotBending = 0;
    // 1 when the beam model's forces were taken over from a cantilever with
    // both point loads at its tip and distributed loads: every check judges
    // its lateral-torsional stability with both load kinds. Set by the
    // take-over, derived again from the model a project file holds.
    std::uint8_t CantileverBothLoads = 0;
    // 1 when that cantilever carries transverse point loads (alone or with
    // distributed ones): a row's moment is then explained up to |Q|·l by its
    // loads, whichever load kind is judged. Set and derived as above.
    std::uint8_t CantileverPointLoads = 0;
    // The beam model's own moment diagrams of its rows (DiagramsOfTakenOverRows),
    // by which the check bounds φb: set by the take-over and derived again
    // from the model a project file holds; none for typed forces or the rack.
    BeamModelDiagrams ModelDiagrams;
    std::string SectionName;  // catalogue name of the section of the last run (UTF-8)
    std::string ProjectPath;  // UTF-8
    std::string ModelName;    // UTF-8
};

}  // namespace project
