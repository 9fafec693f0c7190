#pragma once
// The compiled-in catalogue of rolled sections and tubes: hot-rolled I-beams
// with parallel flange faces (ГОСТ Р 57837-2017, ТУ 24107-016-00186269-2021),
// the tees cut from them, bent closed square and rectangular profiles
// (ГОСТ 30245-2012) and welded round tubes (ГОСТ Р 58064-2018).
//
// One object holds one loaded rolled (I-beam or tee) series and one loaded
// tube series at a time. The catalogue tables carry the standards' units
// (mm for dimensions, cm², cm³, cm⁴, kg/m); every loader converts a series to
// mm, mm², mm³ and mm⁴ as it loads it, so readers of a loaded row never
// convert.
//
// Designations: `Names` holds UTF-8 text (what a window shows: `10Б1`,
// `40К19`, `10БТ1`, `40*40`, `193.7`). Where a name must go into a record or
// file, convert it with platform::Utf8ToCp1251 (NameCp1251 does so). The
// designations are written in the standards' own letters, all Cyrillic: К
// and С in the column and pile series 13 and 14 (`15К1`, `13С1`), Б, Ш, Д
// elsewhere, and Т for the tees (`10БТ1`, `35КТ1.5`).
//
// Single-threaded use: an object is loaded and read within one command.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sectiondata/section_record.h"

namespace sectiondata {

// Series codes (the `group` of a catalogue I-section's or tee's record).
enum CatalogueSeries : int {
    kSeriesNone = -1,  // nothing loaded / welded section
    // ТУ 24107-016-00186269-2021 I-beams: У, Б, Ш, Д, К, С (А-marked)
    kSeriesTuU = 0,
    kSeriesTuB = 1,
    kSeriesTuSh = 2,
    kSeriesTuD = 3,
    kSeriesTuK = 4,
    kSeriesTuC = 5,
    kSeriesSquareTube = 8,  // ГОСТ 30245-2012 square
    kSeriesRectTube = 9,    // ГОСТ 30245-2012 rectangular
    kSeriesRoundTube = 10,  // ГОСТ Р 58064-2018 welded round
    // ГОСТ Р 57837-2017 I-beams
    kSeriesB = 11,
    kSeriesSh = 12,
    kSeriesK = 13,
    kSeriesC = 14,
    kSeriesDB = 15,
    kSeriesDK = 16,
    // Tees cut from 11..16 (35..40) and from 0..5 (41..46)
    kSeriesTeeFirst = 35,
    kSeriesTeeB = 35,
    kSeriesTeeSh = 36,
    kSeriesTeeK = 37,
    kSeriesTeeC = 38,
    kSeriesTeeDB = 39,
    kSeriesTeeDK = 40,
    kSeriesTeeTuFirst = 41,
    kSeriesTeeLast = 46,
};

// Columns of a loaded rolled row (`Table`), after conversion.
enum RolledColumn : int {
    kColH = 0,     // height h, mm (tee: the tee's height, half the parent's)
    kColB = 1,     // flange width b, mm
    kColTw = 2,    // web thickness, mm
    kColTf = 3,    // flange thickness, mm
    kColA = 4,     // area, mm²
    kColMass = 5,  // kg/m
    kColIx = 6,    // second moment about the major axis (parallel to the flanges), mm⁴
    kColWx = 7,    // section modulus about the major axis, mm³
    kColSx = 8,    // static moment of the half section about the major axis, mm³
    kColIxR = 9,   // radius of gyration about the major axis, mm
    kColIy = 10,   // second moment about the minor axis, mm⁴
    kColWy = 11,   // section modulus about the minor axis, mm³
    kColIyR = 12,  // radius of gyration about the minor axis, mm
    kColR = 13,    // root radius r, mm
    kColZ0 = 14,   // tees: centroid from the outer face of the flange, mm
};

class TStandartProfil {
  public:
    static constexpr int kRowColumns = 20;
    static constexpr int kMaxRows = 300;
    static constexpr int kAuxColumns = 8;
    static constexpr int kMaxNames = 700;
    static constexpr int kTubeColumns = 30;
    static constexpr int kMaxTubeRows = 700;

    using Row = std::array<double, kRowColumns>;
    using TubeRow = std::array<double, kTubeColumns>;

    TStandartProfil();

    // ---- fields (plain data; read them, load through the operations) ----
    // Rows of the loaded rolled series; after a tube load the number of
    // distinct tube sizes.
    std::int32_t Count = 0;
    // Rows of the loaded tube series.
    std::int32_t TubeCount = 0;
    // Code of the series last requested from either loader; -1 after construction.
    std::int32_t Series = kSeriesNone;
    std::vector<Row> Table;                                 // kMaxRows rows
    std::vector<std::array<double, kAuxColumns>> AuxTable;  // kMaxRows rows, zeroed on every load
    std::vector<std::string> Names;                         // kMaxNames UTF-8 designations / size names
    std::vector<TubeRow> TubeTable;                         // kMaxTubeRows rows
    std::vector<double> Thicknesses;                        // kMaxNames walls of one tube size
    std::int32_t TubeSeries = kSeriesNone;                  // code of the tube series last loaded
    std::int32_t KeyColumns = 0;                            // 2 for tubes named by h and b, 1 for round tubes

    // ---- rolled I-beams and tees ----
    // Loads a rolled or tee series by code. A code outside the catalogue shows
    // "Ошибочный тип профиля двутавра <code>" (caption "SetProfil") and
    // leaves Count 0. A series without published rows loads empty.
    void SetProfil(int series);
    // Designations of the loaded series (rolled rows, or tube sizes after a
    // tube load); `count` receives Count.
    const std::string* GetNames(int& count) const;
    // Designation i as UTF-8; empty when i is outside 0..Count-1.
    std::string Name(int i) const;
    // Designation i as CP1251 bytes, for records and files.
    std::string NameCp1251(int i) const;
    // The 20 values of row i of the loaded rolled series; null when i is not
    // a row of it (also when the last load was a tube series).
    const double* GetRow(int i) const;
    // Fills `s` from row i: 0 done; 1 when i is not a row of the loaded
    // rolled series (s untouched).
    int SetSectionFromRow(SectionRecord& s, int i) const;
    // First row whose value in `column` is not less than x; -1 when none
    // (also for a column outside 0..19 or when no rolled series is loaded).
    int FindFirstNotLess(double x, int column) const;
    // Reloads the series of s (its group) and fills s with the first row that
    // meets every required minimum (A mm², i mm, W mm³, h, tw, tf, b mm; a
    // value not above 0 requires nothing). 0 done; 1 when the series has no
    // such row (after its box) or nothing is required.
    int ChooseByCriticalParameter(SectionRecord& s, double A, double i, double W, double h, double tw,
                                  double tf, double b, bool warn);

    // ---- tubes (series 8, 9, 10) ----
    // Loads a tube series. A code outside the catalogue shows
    // "Ошибочный тип стандартного профиля трубы: <code>" (caption
    // "SetProfil_Tube") and loads nothing.
    void SetProfil_Tube(int series);
    // The row `step` places after the first row of size `size`; null when no
    // tube series is the last load, the size is not found or the step is not
    // one of the size's walls.
    const double* SetParamProfil_Tube(int size, int step) const;
    // The same row's index; -1 where SetParamProfil_Tube gives null.
    int FindTubeRowIndex(int size, int step) const;
    // 0 with the size index and the wall step of `row`; 1 when the row is not
    // a row of the loaded tube series (size and step untouched).
    int FindTubeSizeAndStep(int row, int& size, int& step) const;
    // The values of tube row `row`; null when it is not a row of the loaded series.
    const double* GetTubeRow(int row) const;
    // Wall thicknesses of size `size` in table order (count receives their
    // number); null when the size is not found.
    const double* GetTubeThicknesses(int size, int& count);
    // Fills `s` from a tube row: group = size index, index = wall step.
    // 0 done; 1 when the row or its size is not found, when `series` is a tube
    // series other than the one loaded, or after the box
    // "Программная ошибка в StandartProfil->SetParamProfil_Tube: неизвестный профиль"
    // for a series code other than 8, 9, 10.
    int SetSectionFromTubeRow(SectionRecord& s, int series, int row, int orientation) const;

    // Size name of a tube row of series `series`: "h*b" for 8 and 9, "D" for
    // 10, numbers in their shortest text with the user's decimal separator.
    static std::string TubeSizeName(int series, const double* row);

    // ---- series classification ----
    static bool IsIBeamSeries(int series);  // 0..5, 11..16
    static bool IsTeeSeries(int series);    // 35..46
    static bool IsRolledSeries(int series) { return IsIBeamSeries(series) || IsTeeSeries(series); }
    static bool IsTubeSeries(int series);  // 8, 9, 10
    // True when the last load was a rolled (tube) series that exists.
    bool RolledLoaded() const { return rolledLoaded_; }
    bool TubesLoaded() const { return tubesLoaded_; }

  private:
    bool rolledLoaded_ = false;
    bool tubesLoaded_ = false;
    // Per tube size: its key values (h, b or D), in the order of Names.
    std::vector<std::array<double, 2>> sizeKeys_;

    int FindSizeOfRow(int row) const;
    int FirstRowOfSize(int size) const;
    int WallsOfSize(int size, int first) const;
};

// The code of the parent I-beam series of a tee series (35..40 -> 11..16,
// 41..46 -> 0..5); the code itself for an I-beam series; -1 otherwise.
int ParentSeriesOf(int series);

}  // namespace sectiondata
