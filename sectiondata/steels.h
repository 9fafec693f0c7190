#pragma once
// Normative and design resistances of structural steels by grade and by
// range of rolled thickness, and the lookups that the check engine, the
// design algorithms and the material dialog use.
//
// A grade key is the grade as the material dialog lists it followed by the
// suffix of the table its values come from: none (СП 16.13330.2017 tables
// В.3 and В.4), "G" (ГОСТ 27772-2015 table 4, universal and sheet rolled
// products), "BG" (ГОСТ 27772-2015 table 5, shapes), "R" (ГОСТ Р 57837-2017
// table 7, I-beams). Keys are CP1251 bytes and compared byte for byte; the
// letters C and K of the keys are Latin (as stored projects hold them), Б and
// П Cyrillic. Everything shown writes the grade as the standards do, with
// the Cyrillic С and К (GradeName, SteelName).
//
// Thicknesses in mm, resistances in MPa.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sectiondata/material_record.h"

namespace sectiondata {

inline constexpr int kSteelMaxRanges = 9;

// Status codes of the lookups. 12 means "below" in FindRangeValues and
// CheckThickness but "above" in RangeForThickness; each caller reads the
// codes of the lookup it calls.
inline constexpr int kSteelOk = 0;
inline constexpr int kRangeBelow = 11;      // RangeForThickness: t below the first bound
inline constexpr int kRangeAbove = 12;      // RangeForThickness: t above the last bound
inline constexpr int kThicknessBelow = 12;  // FindRangeValues, CheckThickness: t below the first bound
inline constexpr int kUnknownGrade = 13;    // every lookup: the key is not in the tables
inline constexpr int kThicknessAbove = 14;  // FindRangeValues, CheckThickness: t above the last bound

// One grade key of one source table. Range k runs from bounds[k] to
// bounds[k + 1]; a thickness on an inner bound belongs to the range that
// ends there (over a up to b inclusive) and the first bound to the first
// range. Entries beyond `count` are zero.
struct SteelRecord {
    std::array<char, 12> key{};  // CP1251, zero-terminated
    std::int32_t count = 0;      // 1 to 9 ranges
    std::array<double, kSteelMaxRanges + 1> bounds{};
    std::array<double, kSteelMaxRanges + 1> Ryn{};  // normative yield resistance
    std::array<double, kSteelMaxRanges + 1> Run{};  // normative tensile strength
    std::array<double, kSteelMaxRanges + 1> Ry{};   // design yield resistance
    std::array<double, kSteelMaxRanges + 1> Ru{};   // design tensile resistance

    std::string KeyBytes() const;
};

// The values of a grade at one thickness.
struct SteelRangeRecord {
    std::array<char, 12> key{};  // CP1251, always zero-terminated
    double t = 0;
    double Ryn = 0;
    double Run = 0;
    double Ry = 0;
    double Ru = 0;

    std::string KeyBytes() const;
};

// Every grade key of the tables (CP1251), in table order.
std::vector<std::string> SteelGradeKeys();

// The grade of a key as the material dialog lists it: the key without the
// suffix of its source table ("C345BG" gives "C345", "C345Б-1R" gives
// "C345Б-1"). No grade ends in a suffix letter of its own.
std::string GradeOfKey(std::string_view key);

// The steel's name as the window, its dialogs and the report show it
// (UTF-8): the grade of the key with the Cyrillic С and К of ГОСТ 27772-2015
// and СП 16.13330.2017 ("C345KBG" gives "С345К").
std::string SteelName(std::string_view key);

// A grade (CP1251, no suffix) as shown: "C355П" gives "С355П" (UTF-8).
std::string GradeName(std::string_view grade);

// A grade as the user types it (UTF-8), with the Latin C and K of either
// case written as the Cyrillic С and К of the standards ("c345k" gives
// "с345к"); every other character stays. A list of grades finds its item
// by this text whichever letters were typed.
std::string GradeLettersAsWritten(std::string_view typed);

// The grade of the tables (CP1251, Latin C and K) that a name written with
// either letters stands for ("С345К" or "C345K" gives "C345K"); the name's
// own bytes when no grade of the tables is written so.
std::string GradeOfName(std::string_view name);

// 0 and the filled record when the key is in the tables (a key written with
// the Cyrillic С or К is found as the table's key, which the record then
// holds); 13 and the record untouched otherwise. Shows nothing.
int GetSteel(std::string_view key, SteelRecord* out);

// The values of the range that holds t: 0; 12 (t below the first bound: the
// values of the first range) or 14 (t above the last bound: the values of
// the last range). out's t and values are always written, its key is not.
int FindRangeValues(const SteelRecord* s, double t, SteelRangeRecord* out);

// GetSteel and FindRangeValues in one: 0, 12, 13 or 14. A key not in the
// tables returns 13 without a box and leaves out untouched. t = 0 stands for
// the first bound of the grade. With `show`, a thickness outside the grade's
// ranges raises an error box with an empty caption:
//   "Толщина листа <t.1> мм меньше нижней границы для стали <key>"
//   "Толщина <t.1> мм превышает верхнюю границу <last bound> мм для стали <key>"
int CheckThickness(std::string_view key, double t, SteelRangeRecord* out, bool show);

// Ry (Run) at thickness t, or 0.0 when the status of CheckThickness, stored
// in *status, is above 0.
double GetRy(std::string_view key, double t, int* status, bool show);
double GetRun(std::string_view key, double t, int* status, bool show);

// The bounds of the range that holds t into out[0], out[1]: 0; 11 (t below
// the first bound) or 12 (t above the last bound), both with out holding the
// grade's whole span; 13 (key not in the tables, out untouched).
int RangeForThickness(std::string_view key, double t, double out[2]);

// The material whose grade key MinFilletLeg reads: the current entry of the
// material table that the main window keeps. Its key must carry the suffix
// of the source table. Without a source (or when it gives null) the grade is
// taken as not in the tables.
using CurrentMaterialSource = std::function<const MaterialRecord*()>;
void SetCurrentMaterialSource(CurrentMaterialSource source);

// The minimum leg of a fillet weld (СП 16.13330.2017, table 38), mm, for the
// thicker of t1 and t2 and the steel of the current material. kind 0 and 1
// (double-sided tee, lap and corner joints) choose the row by Ryn of the
// steel at that thickness; any other kind (single-sided tee joints) by the
// variant alone. variant 1 is automatic or mechanised welding, any other
// value manual welding. *status is that of CheckThickness for the thicker
// element (12 or 14 still give a leg, with the Ryn of the nearest range).
// Above 80 mm the last thickness class (over 40 up to 80 mm) applies. A
// grade not in the tables gives 13 and, for kind 0 and 1, the leg of the
// highest strength class. The first argument is not used.
double MinFilletLeg(int unused, short kind, short variant, double t1, double t2, int* status);
// The same for a given grade key.
double MinFilletLegForGrade(std::string_view key, short kind, short variant, double t1, double t2,
                            int* status);

}  // namespace sectiondata
