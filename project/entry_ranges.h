#pragma once
// The ranges of the values the window takes at entry. The window refuses a
// typed value outside them, and the project reader refuses a file that
// holds one: a value the window keeps out reaches no check through a file.
#include <optional>
#include <string>
#include <string_view>

#include "loads/model/bracing_step.h"
#include "loads/model/load_model.h"
#include "loads/model/load_records.h"
#include "loads/model/rack_regions.h"
#include "project/model_records.h"
#include "project/select_prof_data.h"

namespace project {

// One range as the window states it: the field's caption, the bounds in the
// unit the field shows and the factor from that unit to the stored one (1000
// for lengths shown in m and kept in mm). With zeroAllowed, 0 stands for "not
// given" beside the range. A positive range is that of a factor the window
// reads as positive (ParsePositive): above common::kPositiveFloor, without
// an upper bound; its bounds stand unused.
struct EntryRange {
    const char* field;
    double min;
    double max;
    double toStored = 1;
    bool zeroAllowed = false;
    bool positive = false;

    // Whether a stored value lies within the range.
    bool Holds(double stored) const;
    // The bounds as the parser's range box states them ("0,80 : 1,30").
    std::string Text() const;
};

// γn and γc are the factors of ГОСТ 27751 (0.8 to 1.2, more for special
// structures) and of СП 16.13330.2017 table 1 (0.75 to 1.1, with room for the
// special cases of other codes): a value outside is a typing slip.
inline constexpr EntryRange kGammaNRange{"Коэффициент надежности по ответственности  γn", 0.8, 1.3};
inline constexpr EntryRange kGammaCRange{"Коэффициент условий работы   γc", 0.5, 1.2};
inline constexpr EntryRange kKrnRange{"Коэффициент перехода к нормативной нагрузке", 0.7, 1.0};
// Limit slenderness, СП 16.13330.2017 tables 32 and 33.
inline constexpr EntryRange kFlexCompARange{"Коэфф. 1 предельной гибкости при сжатии", 120, 220};
inline constexpr EntryRange kFlexCompBRange{"Коэфф. 2 предельной гибкости при сжатии", 0, 60};
inline constexpr EntryRange kFlexTensRange{"Коэфф. предельной гибкости при растяжении", 150, 400};
inline constexpr EntryRange kPerforAlfaRange{"Угол alfa, град", 40, 70};

// The element table in m: a member of a kilometre at most, far beyond any
// real one; a length L that is given is at least 0.01 m (10 mm), 0 leaves it
// not given. The factors μ reach 1000 as well.
inline constexpr double kMaxTableValue = 1000;
inline constexpr EntryRange kLengthRange{"Длина L, м", 0.01, kMaxTableValue, 1000, true};
inline constexpr EntryRange kEffectiveLengthRange{"lef, м", 0, kMaxTableValue, 1000};
// A restraint step l_c that is given is a bracing step of at least 10 mm.
inline constexpr EntryRange kRestraintStepRange{"l_с*, м", loads::kLeastBracingStep, kMaxTableValue, 1000,
                                                true};
inline constexpr EntryRange kMuRange{"μ", 0, kMaxTableValue};
// A rack's regions become elements of this table: the rack holds them to it.
static_assert(kLengthRange.min == loads::kLeastTableLength && kMaxTableValue == loads::kMostTableLength &&
              kMuRange.max == loads::kMostTableMu);

// The bracing steps of the load models (m, as their fields show them): 0
// where none is given (the beam's ends only), else the range of l_c.
inline constexpr EntryRange kBeamStepXYRange{"Шаг раскрепления в пл XY Lef_XY*, м", loads::kLeastBracingStep,
                                             loads::kMostBracingStep, 1, true};
inline constexpr EntryRange kBeamStepUpperRange{"Шаг раскрепления верхнего пояса, м",
                                                loads::kLeastBracingStep, loads::kMostBracingStep, 1, true};
inline constexpr EntryRange kBeamStepLowerRange{"Шаг раскрепления нижнего пояса, м", loads::kLeastBracingStep,
                                                loads::kMostBracingStep, 1, true};
inline constexpr EntryRange kRackStepRange{"Шаг раскрепления сжатого пояса l_с*, м", loads::kLeastBracingStep,
                                           loads::kMostBracingStep, 1, true};

// Typed design forces (kN, kN*m, kN/m) as the model's loads.
inline constexpr EntryRange kDesignForceRange{"РСУ", -loads::kMaxLoadValue, loads::kMaxLoadValue};

// The load models (m, kN, as their fields and tables show them). The member:
// 0 until a length is applied.
inline constexpr EntryRange kBeamLengthRange{"Длина балки, м", loads::kLeastMemberLength,
                                             loads::kMostMemberLength, 1, true};
inline constexpr EntryRange kRackHeightRange{"Высота стойки, м", loads::kLeastMemberLength,
                                             loads::kMostMemberLength, 1, true};
// A region (storey) of the rack: the rise between two tops of its table,
// each at least 0.01 m, the last top within 1e-6 m of the height; 0 in a
// rack whose regions were never given. μ of a region is positive as its
// cell reads it, or 0 where none was given; of accepted regions, within
// the range whose lef = μ·l the element table takes (RegionMuHolds).
inline constexpr EntryRange kRackRegionLengthRange{
    "длина участка, м", loads::kLeastRegionRise - loads::kRegionRiseMargin,
    loads::kMostMemberLength + loads::kRegionTopTolerance, 1, true};
inline constexpr EntryRange kRackMuRange{"μ", 0, 0, 1, true, true};
// The factors of a load case as "Коэффициент надежности по нагрузке" and
// "Понижающий коэффициент" read them for a stored case: positive.
inline constexpr EntryRange kGammaFRange{loads::kGammaFLabel, 0, 0, 1, false, true};
inline constexpr EntryRange kReductionRange{loads::kReductionLabel, 0, 0, 1, false, true};
// The values of the loads of a model (kN, kN/m, kN*m), as the load fields
// and tables take them.
inline constexpr EntryRange kModelLoadRange{"нагрузка", -loads::kMaxLoadValue, loads::kMaxLoadValue};
// ψ of a case in a combination, as the combination table takes it.
inline constexpr EntryRange kCombinationFactorRange{"Таблица сочетаний", 0, loads::kMaxCombinationFactor};

// The step of the transverse stiffeners, mm: the lengths of the element
// table; 0 only where the step is given ("Шаг ребер задан").
inline constexpr EntryRange kEdgeStepRange{"Шаг поперечных ребер (мм)   ", 10, kMaxTableValue * 1000, 1,
                                           true};

// The other typed entries, in the unit the field shows (mm unless named).
// Camber: a metre either way is beyond any beam's; a negative camber is a
// sag the deflection check adds.
inline constexpr EntryRange kCamberRange{"Строительный подъем, мм", -1000, 1000};
// The building's span, m, as the lengths of the element table; 0 takes the
// beam's own span.
inline constexpr EntryRange kBuildingSpanRange{"Размер пролета здания*, м", 0, kMaxTableValue};
// Expansion ratio h/h0 of a perforated web: the list offers 1.2 to 1.5; a
// ratio of 1.1 or 1.7 is still a castellated beam, while 1 cuts no hole
// and 2 leaves no web between the tees.
inline constexpr EntryRange kPerforKRange{"Степень развития профиля", 1.1, 1.7};
// The plate of a composed beam: plates of 2 to 200 mm and strips of 10 mm
// to 5 m (ГОСТ 19903 rolls sheets up to 3.8 m wide).
inline constexpr EntryRange kPlateThicknessRange{"Толщина пластины, мм", 2, 200};
inline constexpr EntryRange kPlateWidthRange{"Ширина пластины, мм", 10, 5000};
// Leg kf of a fillet weld (СП 16.13330.2017, 14.1.7 and table 38: 3 mm at
// least, at most 1.2 t of plates up to 200 mm); 0 where none is given yet.
inline constexpr EntryRange kWeldLegRange{"Катет сварного шва, мм", 1, 100, 1, true};
// Size limits of the section; 0 = no limit.
inline constexpr EntryRange kLimitWidthRange{"Ширина полки, мм", 0, 10000};
inline constexpr EntryRange kLimitHeightRange{"Высота профиля, мм", 0, 10000};
// Rwf as the weld dialog takes it (table Г.2); 0 before the dialog.
inline constexpr EntryRange kRwfRange{"Rwf, табл. Г.2. СП 16.13330.2017", 180, 340, 1, true};

// Reads a typed entry within its range (ParseRange with the field's bounds,
// its box on a refusal); with zeroAllowed, 0 reads as "not given" as well.
int ParseEntry(const EntryRange& range, const std::string& label, std::string_view text, double* value);

// A stored choice: the position of an item in its list (or a code the list
// stands for). `values` lists the codes; without them the codes run from
// `first` to `last`. The codes are those of the window's lists in every
// state they take (the list of a kind of load grows with a restraint in
// the middle of the span): a code that some state writes is never refused.
struct EntryChoice {
    const char* field;
    int first = 0;
    int last = 0;
    const int* values = nullptr;
    int count = 0;

    bool Holds(double stored) const;
    // The codes as a list ("1, 2, 3"), or their bounds ("0 : 30") when many.
    std::string Text() const;
};

inline constexpr EntryChoice kElementClassChoice{"Класс элементов конструкции по НДС", 1, 3};
inline constexpr EntryChoice kGruppaChoice{"Группа конструкций (Приложение В)", 1, 4};
inline constexpr EntryChoice kSupportSchemeChoice{"Схема опирания", 0, 1};
inline constexpr EntryChoice kG1CountChoice{"Количество закреплений сжатого пояса в пролете", 0, 2};
// The load list follows the scheme and the restraints in the span: a beam
// with one restraint in the middle offers three kinds ("Сосредоточенная в
// середине", "... в четверти", "Равномерно распределенная"), a beam
// restrained at equal steps one ("Любая"), a beam without restraints and a
// cantilever two; the list is titled "Вид нагрузки" for a cantilever.
inline constexpr EntryChoice kG1LoadChoice{"Вид нагрузки в пролете", 0, 2};
// The load list of a support scheme and restraints item (both within their
// lists): the codes its items stand for, and its title.
EntryChoice G1LoadChoiceOf(int supportScheme, int restraints);
inline constexpr EntryChoice kQyPositionChoice{"Поперечная нагрузка приложена", 0, 2};
// Where the beam model's point loads act, as its header keeps it: the item
// of the list + 1, or 0 where a file of an earlier build does not say.
inline constexpr EntryChoice kPointLoadPlaceChoice{"Сосредоточенные нагрузки: Нагрузки приложены", 0, 3};
inline constexpr EntryChoice kGammaNItemChoice{"Коэффициент надежности по ответственности  γn", 0, 2};
inline constexpr EntryChoice kEdgeStepGivenChoice{"Шаг ребер задан", 0, 1};
inline constexpr EntryChoice kEdgeArrangementChoice{"Подобрать ребра жесткости", -1, 1};
inline constexpr EntryChoice kComposedKindChoice{"Составные балки", 0, 2};
inline constexpr EntryChoice kWeldKindChoice{"Вид сварки", 0, 1};
inline constexpr int kDeltaLimitValues[] = {0, 120, 150, 200, 250, 300, 350};
inline constexpr EntryChoice kDeltaLimitChoice{"Относительный предельный прогиб балки", 0, 0,
                                               kDeltaLimitValues, 7};
// The series families: rolled I-beams of ГОСТ Р 57837 (11) or of the ТУ (0);
// tees cut from either (35, 41), 0 until the composed beam shows them.
inline constexpr int kDvutavrBaseValues[] = {0, 11};
inline constexpr EntryChoice kDvutavrBaseChoice{"Двутавры прокатные", 0, 0, kDvutavrBaseValues, 2};
inline constexpr int kTavrBaseValues[] = {0, 35, 41};
inline constexpr EntryChoice kTavrBaseChoice{"Тавр + пластина", 0, 0, kTavrBaseValues, 3};
// The item of a series list (six series in each; -1 with none picked).
inline constexpr EntryChoice kSeriesItemChoice{"Серия профилей", -1, 5};
// The numbers of listed checks: the lists hold at most 30 checks per kind
// and 24 weld checks.
inline constexpr EntryChoice kCheckCountChoice{"Количество проверок", 0, 30};
inline constexpr EntryChoice kWeldCheckCountChoice{"Количество проверок сварных швов", 0, 24};
// The counts of the element tables.
inline constexpr EntryChoice kElementCountChoice{"Количество элементов", 0, kMaxElements};
inline constexpr EntryChoice kRsuCountChoice{"Количество РСУ", 0, kMaxRsuRows};
// The rack's flags: its regions and bracing applied («Принять» beside the
// regions), its top restrained in the plane XY (the scheme of that plane).
inline constexpr EntryChoice kRackRegionsAppliedChoice{"Участки стойки и раскрепление приняты", 0, 1};
inline constexpr EntryChoice kRackTopRestraintChoice{"Верх стойки закреплен в пл XY", 0, 1};

// The first count of a block outside its table, as a message naming the
// field ("Значение поля "..." в проекте (...) не входит в список допустимых
// значений (...)"); nothing when every count holds. A block with such a
// count is damaged: nothing else of it is judged.
std::optional<std::string> DamagedCountField(const SelectProfData& d);

// The first value of a block that lies outside the range the window takes
// for it, or a choice outside its list, as a message naming the field, the
// value and the range ("Значение поля "..." в проекте (...) выходит за рамки
// допустимого диапазона (...)", "... не входит в список допустимых значений
// (...)"); nothing when every value holds. Fields the window reads only for
// some section kinds or sources are judged only then; the design forces of
// a model are the model's results and are not judged.
std::optional<std::string> OutOfRangeField(const SelectProfData& d);

// The same of a model's header: the member's length, its bracing steps (no
// longer than the member) and, of the beam, the place of its point loads; of
// the rack, its regions (those its count gives, at least one: the window
// reads one of a rack whose regions were never given) and their factors μ,
// its two flags, and its l_c no longer than the height nor, with the regions
// accepted, than any of them. Accepted regions («Принять») are those of the window's
// table: each rises at least 0.01 m, together they make the height (within
// the window's tolerance), and μ of each gives an lef = μ·l that the element
// table takes.
std::optional<std::string> OutOfRangeField(const BeamModelHeader& h);
std::optional<std::string> OutOfRangeField(const RackModelHeader& h);

// The same of a model's arrays, for a header that holds (its counts sound):
// of every stored case, γf and the reduction factor, its member region, the
// stretches, places and values of its loads; the supports' places; ψ of
// every cell of the combination table. A place lies on the member, 0 to its
// length (a load's end, its start plus its length, within a billionth of the
// length for the rounding of the sum); a distributed load has a length; the
// member's region of a case is the member, from 0 to the length. The
// EI of the regions is the section's and the place codes, distances b and
// eccentricities take no range; the records past a case's loads are none
// of the model's.
std::optional<std::string> OutOfRangeField(const BeamModelHeader& h, const LoadModelArrays& m);
std::optional<std::string> OutOfRangeField(const RackModelHeader& h, const LoadModelArrays& m);

}  // namespace project
