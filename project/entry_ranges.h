#pragma once
// The ranges of the values the window takes at entry. The window refuses a
// typed value outside them, and the project reader refuses a file that
// holds one: a value the window keeps out reaches no check through a file.
#include <optional>
#include <string>

#include "loads/model/load_records.h"
#include "project/select_prof_data.h"

namespace project {

// One range as the window states it: the field's caption, the bounds in the
// unit the field shows and the factor from that unit to the stored one (1000
// for lengths shown in m and kept in mm). With zeroAllowed, 0 stands for "not
// given" beside the range.
struct EntryRange {
    const char* field;
    double min;
    double max;
    double toStored = 1;
    bool zeroAllowed = false;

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
inline constexpr EntryRange kRestraintStepRange{"l_с*, м", 0, kMaxTableValue, 1000};
inline constexpr EntryRange kMuRange{"μ", 0, kMaxTableValue};

// Typed design forces (kN, kN*m, kN/m) as the model's loads.
inline constexpr EntryRange kDesignForceRange{"РСУ", -loads::kMaxLoadValue, loads::kMaxLoadValue};

// The step of the transverse stiffeners, mm: the lengths of the element
// table; 0 only where the step is given ("Шаг ребер задан").
inline constexpr EntryRange kEdgeStepRange{"Шаг поперечных ребер (мм)   ", 10, kMaxTableValue * 1000, 1,
                                           true};

// The first value of a block that lies outside the range the window takes
// for it, as a message naming the field, the value and the range ("Значение
// поля "..." в проекте (...) выходит за рамки допустимого диапазона
// (...)"); nothing when every value holds. Fields the window reads only for
// some section kinds or sources are judged only then; the design forces of
// a model are the model's results and are not judged.
std::optional<std::string> OutOfRangeField(const SelectProfData& d);

}  // namespace project
