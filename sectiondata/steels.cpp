#include "sectiondata/steels.h"

#include <algorithm>
#include <cstring>

#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/steel_grades.h"

namespace sectiondata {
namespace {

template <std::size_t N>
std::string KeyOf(const std::array<char, N>& key) {
    return std::string(key.data(), strnlen(key.data(), key.size()));
}

// Stores a key with its terminator; keys longer than the field are cut.
template <std::size_t N>
void StoreKey(std::array<char, N>& field, std::string_view key) {
    field.fill(0);
    std::memcpy(field.data(), key.data(), std::min(key.size(), N - 1));
}

// Copies one table row into the record: count + 1 bounds and count sets of
// resistances; the rest of the record is cleared.
void FillSteel(std::string_view key, const SteelGradeRanges& row, SteelRecord* out) {
    *out = SteelRecord{};
    StoreKey(out->key, key);
    out->count = row.count;
    for (int k = 0; k <= row.count; ++k) out->bounds[k] = row.bounds[k];
    for (int k = 0; k < row.count; ++k) {
        out->Ryn[k] = row.values[k].Ryn;
        out->Run[k] = row.values[k].Run;
        out->Ry[k] = row.values[k].Ry;
        out->Ru[k] = row.values[k].Ru;
    }
}

// The Latin C and K of the keys as the Cyrillic С and К (CP1251 0xD1 and
// 0xCA) that ГОСТ 27772-2015 and table В.3 write; every other byte stays.
std::string WithCyrillicLetters(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& c : out) {
        if (c == 'C') c = '\xD1';
        if (c == 'K') c = '\xCA';
    }
    return out;
}

void SetRange(const SteelRecord& s, int k, double t, SteelRangeRecord* out) {
    out->t = t;
    out->Ryn = s.Ryn[k];
    out->Run = s.Run[k];
    out->Ry = s.Ry[k];
    out->Ru = s.Ru[k];
}

}  // namespace

std::string SteelRecord::KeyBytes() const {
    return KeyOf(key);
}
std::string SteelRangeRecord::KeyBytes() const {
    return KeyOf(key);
}

std::vector<std::string> SteelGradeKeys() {
    std::vector<std::string> keys;
    for (const SteelGradeRow& row : SteelGradeTable()) keys.push_back(row.key);
    return keys;
}

std::string GradeOfKey(std::string_view key) {
    for (std::string_view suffix : {std::string_view("BG"), std::string_view("G"), std::string_view("R")}) {
        if (key.size() > suffix.size() && key.substr(key.size() - suffix.size()) == suffix) {
            key.remove_suffix(suffix.size());
            break;
        }
    }
    return std::string(key);
}

int GetSteel(std::string_view key, SteelRecord* out) {
    for (const SteelGradeRow& row : SteelGradeTable()) {
        if (row.key == key) {
            FillSteel(key, *row.ranges, out);
            return kSteelOk;
        }
    }
    // A grade written with the Cyrillic С or К is the table's grade.
    const std::string written = WithCyrillicLetters(key);
    for (const SteelGradeRow& row : SteelGradeTable()) {
        if (WithCyrillicLetters(row.key) == written) {
            FillSteel(row.key, *row.ranges, out);
            return kSteelOk;
        }
    }
    return kUnknownGrade;
}

std::string GradeName(std::string_view grade) {
    return platform::Cp1251ToUtf8(WithCyrillicLetters(grade));
}

std::string GradeLettersAsWritten(std::string_view typed) {
    std::string out;
    for (const char c : typed) {
        if (c == 'C')
            out += "С";
        else if (c == 'c')
            out += "с";
        else if (c == 'K')
            out += "К";
        else if (c == 'k')
            out += "к";
        else
            out += c;
    }
    return out;
}

std::string GradeOfName(std::string_view name) {
    const std::string bytes = platform::Utf8ToCp1251(name);
    const std::string written = WithCyrillicLetters(bytes);
    for (const SteelGradeRow& row : SteelGradeTable()) {
        const std::string grade = GradeOfKey(row.key);
        if (WithCyrillicLetters(grade) == written) return grade;
    }
    return bytes;
}

int FindRangeValues(const SteelRecord* s, double t, SteelRangeRecord* out) {
    const int count = s->count;
    if (t < s->bounds[0]) {
        SetRange(*s, 0, t, out);
        return kThicknessBelow;
    }
    for (int k = 0; k <= count; ++k) {
        if (t <= s->bounds[k]) {
            SetRange(*s, k == 0 ? 0 : k - 1, t, out);
            return kSteelOk;
        }
    }
    // Above the last bound (or not a number): the values of the last range.
    SetRange(*s, count - 1, t, out);
    return kThicknessAbove;
}

int CheckThickness(std::string_view key, double t, SteelRangeRecord* out, bool show) {
    SteelRecord s;
    const int found = GetSteel(key, &s);
    if (found != kSteelOk) return found;
    if (t == 0) t = s.bounds[0];
    const int status = FindRangeValues(&s, t, out);
    StoreKey(out->key, key);
    if (show && status == kThicknessBelow) {
        platform::MessageBox("Толщина листа " + platform::FormatFixed(t, 1) +
                                 " мм меньше нижней границы для стали " + SteelName(key),
                             "", platform::kMbOk | platform::kMbIconError);
    } else if (show && status == kThicknessAbove) {
        platform::MessageBox("Толщина " + platform::FormatFixed(t, 1) + " мм превышает верхнюю границу " +
                                 platform::FormatFixed(s.bounds[s.count], 0) + " мм для стали " +
                                 SteelName(key),
                             "", platform::kMbOk | platform::kMbIconError);
    }
    return status;
}

double GetRy(std::string_view key, double t, int* status, bool show) {
    SteelRangeRecord r;
    *status = CheckThickness(key, t, &r, show);
    return *status > 0 ? 0.0 : r.Ry;
}

double GetRun(std::string_view key, double t, int* status, bool show) {
    SteelRangeRecord r;
    *status = CheckThickness(key, t, &r, show);
    return *status > 0 ? 0.0 : r.Run;
}

int RangeForThickness(std::string_view key, double t, double out[2]) {
    SteelRecord s;
    const int found = GetSteel(key, &s);
    if (found != kSteelOk) return found;
    out[0] = s.bounds[0];
    out[1] = s.bounds[s.count];
    if (t < s.bounds[0]) return kRangeBelow;
    for (int k = 1; k <= s.count; ++k) {
        if (t <= s.bounds[k]) {
            out[0] = s.bounds[k - 1];
            out[1] = s.bounds[k];
            return kSteelOk;
        }
    }
    return kRangeAbove;  // above the last bound, or not a number
}

std::string SteelName(std::string_view key) {
    return GradeName(GradeOfKey(key));
}

}  // namespace sectiondata
