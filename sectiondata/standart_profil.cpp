#include "sectiondata/standart_profil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/catalogue_data.h"
#include "sectiondata/common/numeric.h"

namespace sectiondata {

namespace {

constexpr double kPi = 3.141592653589793;

// Shortest plain decimal text of x (no exponent), as the boxes print numbers.
std::string PlainDecimal(double x) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    if (res.ec != std::errc()) return "0";
    return std::string(buf, res.ptr);
}

// Designation of a tee from its parent I-beam: ГОСТ Р 57837 puts a Т
// after the series letters (10Б1 -> 10БТ1, 35К1.5 -> 35КТ1.5); the ТУ
// series append it (31У3А -> 31У3АТ).
std::string TeeDesignation(int parentSeries, const std::string& parent) {
    if (parentSeries >= kSeriesB) {
        std::size_t pos = 0;
        while (pos < parent.size() && parent[pos] >= '0' && parent[pos] <= '9') ++pos;
        while (pos < parent.size() && !(parent[pos] >= '0' && parent[pos] <= '9')) ++pos;
        return parent.substr(0, pos) + "Т" + parent.substr(pos);
    }
    return parent + "Т";
}

// Key of a tube row: (h, b) of square and rectangular profiles, (D, 0) of round tubes.
std::array<double, 2> TubeKey(const double* row, int keyColumns) {
    return {row[0], keyColumns == 2 ? row[1] : 0.0};
}

}  // namespace

TStandartProfil::TStandartProfil()
    : Table(kMaxRows, Row{}),
      AuxTable(kMaxRows, std::array<double, kAuxColumns>{}),
      Names(kMaxNames),
      TubeTable(kMaxTubeRows, TubeRow{}),
      Thicknesses(kMaxNames, 0.0) {}

bool TStandartProfil::IsIBeamSeries(int series) {
    return (series >= kSeriesTuU && series <= kSeriesTuC) || (series >= kSeriesB && series <= kSeriesDK);
}
bool TStandartProfil::IsTeeSeries(int series) {
    return series >= kSeriesTeeFirst && series <= kSeriesTeeLast;
}
bool TStandartProfil::IsTubeSeries(int series) {
    return series == kSeriesSquareTube || series == kSeriesRectTube || series == kSeriesRoundTube;
}

int ParentSeriesOf(int series) {
    if (TStandartProfil::IsIBeamSeries(series)) return series;
    if (series >= kSeriesTeeB && series <= kSeriesTeeDK) return series - kSeriesTeeB + kSeriesB;
    if (series >= kSeriesTeeTuFirst && series <= kSeriesTeeLast)
        return series - kSeriesTeeTuFirst + kSeriesTuU;
    return -1;
}

// ---------------------------------------------------------------- rolled

void TStandartProfil::SetProfil(int series) {
    Count = 0;
    Series = series;
    rolledLoaded_ = false;
    tubesLoaded_ = false;  // Names now belong to this load
    for (auto& row : Table) row.fill(0.0);
    for (auto& row : AuxTable) row.fill(0.0);

    if (!IsRolledSeries(series)) {
        platform::MessageBox("Ошибочный тип профиля двутавра " + std::to_string(series), "SetProfil",
                             platform::kMbOk | platform::kMbIconError);
        return;
    }
    const int parent = ParentSeriesOf(series);
    const bool tee = IsTeeSeries(series);
    const auto rows = catalogue::RolledSeriesRows(parent);
    const int n = static_cast<int>(std::min<std::size_t>(rows.size(), kMaxRows));
    for (int i = 0; i < n; ++i) {
        std::copy(rows[i].v.begin(), rows[i].v.end(), Table[i].begin());
        const std::string name = rows[i].designation;
        Names[i] = tee ? TeeDesignation(parent, name) : name;
    }
    Count = n;

    // Units of the calculations: A cm² -> mm², I cm⁴ -> mm⁴, W and S cm³ -> mm³.
    for (int i = 0; i < n; ++i) {
        Row& r = Table[i];
        r[kColA] *= 100.0;
        r[kColIx] *= 1e4;
        r[kColIy] *= 1e4;
        r[kColWx] *= 1e3;
        r[kColWy] *= 1e3;
        r[kColSx] *= 1e3;
    }
    // Radii of gyration: a series that gives them in cm shows a ratio of about
    // 10 between sqrt(I/A) in mm and its printed radius.
    if (n > 0 && Table[0][kColA] > 0 && Table[0][kColIxR] > 0) {
        const double ratio = std::sqrt(Table[0][kColIx] / Table[0][kColA]) / Table[0][kColIxR];
        if (ratio > 9.0) {
            for (int i = 0; i < n; ++i) {
                Table[i][kColIxR] *= 10.0;
                Table[i][kColIyR] *= 10.0;
            }
        }
    }

    if (tee) {
        // A tee cut along the middle of the web: height H = h/2, the flange,
        // the web part H - tf and two root fillets (each r² - πr²/4 with its
        // centroid 2r/(3(4 - π)) short of tf + r). Distances from the outer
        // face of the flange.
        for (int i = 0; i < n; ++i) {
            Row& r = Table[i];
            const double H = r[kColH] / 2.0;
            const double b = r[kColB], tw = r[kColTw], tf = r[kColTf], rr = r[kColR];
            const double A = r[kColA], mass = r[kColMass], Ix = r[kColIx], Iy = r[kColIy];
            const double Aw = (H - tf) * tw, zw = tf + (H - tf) / 2.0;
            const double Af = tf * b, zf = tf / 2.0;
            const double Ar = rr * rr - kPi * rr * rr / 4.0;
            const double zr = tf + rr - 2.0 * rr / (3.0 * (4.0 - kPi));
            const double As = Aw + Af + 2.0 * Ar;
            const double z0 = (Aw * zw + Af * zf + 2.0 * Ar * zr) / As;
            const double Itee = Ix / 2.0 - As * (H - z0) * (H - z0);
            r[kColH] = H;
            r[kColA] = A / 2.0;
            r[kColMass] = mass / 2.0;
            r[kColIy] = Iy / 2.0;
            r[kColIx] = Itee;
            r[kColWx] = Itee / z0;
            r[kColIxR] = std::sqrt(Itee / (A / 2.0));
            r[kColSx] = (z0 - tf) * A / 2.0;
            r[kColZ0] = z0;
        }
    }
    rolledLoaded_ = true;
}

const std::string* TStandartProfil::GetNames(int& count) const {
    count = Count;
    return Names.data();
}

std::string TStandartProfil::Name(int i) const {
    return (i >= 0 && i < Count && i < kMaxNames) ? Names[i] : std::string();
}

std::string TStandartProfil::NameCp1251(int i) const {
    return platform::Utf8ToCp1251(Name(i));
}

const double* TStandartProfil::GetRow(int i) const {
    if (!rolledLoaded_ || i < 0 || i >= Count) return nullptr;
    return Table[i].data();
}

int TStandartProfil::SetSectionFromRow(SectionRecord& s, int i) const {
    const double* r = GetRow(i);
    if (r == nullptr) return 1;
    s.group = Series;
    s.index = i;
    if (IsTeeSeries(Series)) {
        s.kind = kKindTee;
        s.hw = r[kColH] - r[kColTf];
    } else {
        s.kind = kKindISection;
        s.hw = r[kColH] - 2.0 * r[kColTf];
    }
    s.flag = 0;
    s.tw = r[kColTw];
    s.b1 = s.b2 = r[kColB];
    s.t1 = s.t2 = r[kColTf];
    s.filled = 1;
    return 0;
}

int TStandartProfil::FindFirstNotLess(double x, int column) const {
    if (!rolledLoaded_ || column < 0 || column >= kRowColumns) return -1;
    for (int i = 0; i < Count; ++i)
        if (Table[i][column] - x >= 0) return i;
    return -1;
}

int TStandartProfil::ChooseByCriticalParameter(SectionRecord& s, double A, double i, double W, double h,
                                               double tw, double tf, double b, bool warn) {
    SetProfil(s.group);

    struct Requirement {
        double value;
        int column;
        const char* name;
    };
    const std::array<Requirement, 7> req{{
        {A, kColA, "площадь поперечного сечения"},
        {i, kColIxR, "радиус инерции"},
        {W, kColWx, "момент сопротивления изгибу"},
        {h, kColH, "высота сечения"},
        {tw, kColTw, "толщина стенки"},
        {tf, kColTf, "толщина полки"},
        {b, kColB, "ширина полки"},
    }};
    int critical = -1, criticalReq = -1;
    int least = 1000, leastReq = -1;
    for (int k = 0; k < static_cast<int>(req.size()); ++k) {
        if (!(req[k].value > 0)) continue;
        const int row = FindFirstNotLess(req[k].value, req[k].column);
        if (row > critical) {
            critical = row;
            criticalReq = k;
        }
        if (row < least) {
            least = row;
            leastReq = k;
        }
    }
    if (least == -1) {
        const double rounded = common::RoundTo(req[leastReq].value, 0);
        platform::MessageBox(std::string("Раздел сортамента не содержит сечения требуемого размера, "
                                         "критический параметр: ") +
                                 req[leastReq].name + " = " + PlainDecimal(rounded),
                             "", platform::kMbOk | platform::kMbIconError);
        return 1;
    }
    if (SetSectionFromRow(s, critical) != 0) return 1;
    if (critical - least > 1 && warn) {
        platform::MessageBox(
            std::string("Сечение принято по критическому параметру (") + req[criticalReq].name +
                "), номер сечения по наименее критическому параметру (" + req[leastReq].name +
                ") меньше на " + std::to_string(critical - least) + " пункта",
            "", platform::kMbOk | platform::kMbIconWarning);
    }
    return 0;
}

// ----------------------------------------------------------------- tubes

std::string TStandartProfil::TubeSizeName(int series, const double* row) {
    if (row == nullptr) return {};
    if (series == kSeriesSquareTube || series == kSeriesRectTube)
        return platform::FormatShortest(row[0]) + "*" + platform::FormatShortest(row[1]);
    if (series == kSeriesRoundTube) return platform::FormatShortest(row[0]);
    return {};
}

void TStandartProfil::SetProfil_Tube(int series) {
    Count = 0;
    Series = series;
    rolledLoaded_ = false;
    tubesLoaded_ = false;
    sizeKeys_.clear();
    for (auto& row : TubeTable) row.fill(0.0);
    TubeSeries = series;

    if (!IsTubeSeries(series)) {
        // No rows are left to read: the zeroed table would match no size anyway.
        TubeCount = 0;
        platform::MessageBox("Ошибочный тип стандартного профиля трубы: " + std::to_string(series),
                             "SetProfil_Tube", platform::kMbOk | platform::kMbIconError);
        return;
    }
    const catalogue::TubeSeriesTable data = catalogue::TubeSeriesRows(series);
    const int n = static_cast<int>(std::min<std::size_t>(data.count, kMaxTubeRows));
    const int cols = std::min(data.columns, kTubeColumns);
    for (int i = 0; i < n; ++i) std::copy(data.Row(i), data.Row(i) + cols, TubeTable[i].begin());
    TubeCount = n;

    // Columns of areas (cm² -> mm²), second moments (cm⁴ -> mm⁴), moduli
    // (cm³ -> mm³) and radii of gyration (cm -> mm).
    struct Scale {
        int column;
        double factor;
    };
    static constexpr std::array<Scale, 4> kSquare{{{5, 100.0}, {7, 1e4}, {8, 1e3}, {9, 10.0}}};
    static constexpr std::array<Scale, 7> kRect{
        {{6, 100.0}, {8, 1e4}, {9, 1e3}, {10, 10.0}, {11, 1e4}, {12, 1e3}, {13, 10.0}}};
    static constexpr std::array<Scale, 4> kRound{{{2, 100.0}, {4, 1e4}, {5, 1e3}, {6, 10.0}}};
    std::span<const Scale> scales;
    if (series == kSeriesSquareTube) {
        scales = kSquare;
        KeyColumns = 2;
    } else if (series == kSeriesRectTube) {
        scales = kRect;
        KeyColumns = 2;
    } else {
        scales = kRound;
        KeyColumns = 1;
    }
    for (int i = 0; i < n; ++i)
        for (const Scale& sc : scales) TubeTable[i][sc.column] *= sc.factor;

    // One name per size, in the order of first appearance.
    std::array<double, 2> last{0.0, 0.0};
    for (int i = 0; i < n && Count < kMaxNames; ++i) {
        const auto key = TubeKey(TubeTable[i].data(), KeyColumns);
        if (key != last) {
            Names[Count] = TubeSizeName(series, TubeTable[i].data());
            sizeKeys_.push_back(key);
            ++Count;
            last = key;
        }
    }
    tubesLoaded_ = true;
}

int TStandartProfil::FindSizeOfRow(int row) const {
    const auto key = TubeKey(TubeTable[row].data(), KeyColumns);
    for (int k = 0; k < static_cast<int>(sizeKeys_.size()); ++k)
        if (sizeKeys_[k] == key) return k;
    return -1;
}

int TStandartProfil::FirstRowOfSize(int size) const {
    for (int i = 0; i < TubeCount; ++i)
        if (TubeKey(TubeTable[i].data(), KeyColumns) == sizeKeys_[size]) return i;
    return -1;
}

int TStandartProfil::WallsOfSize(int size, int first) const {
    int walls = 0;
    while (first + walls < TubeCount &&
           TubeKey(TubeTable[first + walls].data(), KeyColumns) == sizeKeys_[size])
        ++walls;
    return walls;
}

int TStandartProfil::FindTubeRowIndex(int size, int step) const {
    if (!tubesLoaded_ || size < 0 || size >= static_cast<int>(sizeKeys_.size()) || step < 0) return -1;
    const int first = FirstRowOfSize(size);
    if (first < 0 || step >= WallsOfSize(size, first)) return -1;
    return first + step;
}

const double* TStandartProfil::SetParamProfil_Tube(int size, int step) const {
    const int row = FindTubeRowIndex(size, step);
    return row < 0 ? nullptr : TubeTable[row].data();
}

int TStandartProfil::FindTubeSizeAndStep(int row, int& size, int& step) const {
    if (!tubesLoaded_ || row < 0 || row >= TubeCount) return 1;
    const int k = FindSizeOfRow(row);
    if (k < 0) return 1;
    size = k;
    step = row - FirstRowOfSize(k);
    return 0;
}

const double* TStandartProfil::GetTubeRow(int row) const {
    int size = 0, step = 0;
    if (FindTubeSizeAndStep(row, size, step) != 0) return nullptr;
    return SetParamProfil_Tube(size, step);
}

const double* TStandartProfil::GetTubeThicknesses(int size, int& count) {
    count = 0;
    if (!tubesLoaded_ || size < 0 || size >= static_cast<int>(sizeKeys_.size())) return nullptr;
    const int first = FirstRowOfSize(size);
    if (first < 0) return nullptr;
    const int walls = std::min(WallsOfSize(size, first), kMaxNames);
    for (int k = 0; k < walls; ++k) Thicknesses[k] = TubeTable[first + k][KeyColumns];
    count = walls;
    return Thicknesses.data();
}

int TStandartProfil::SetSectionFromTubeRow(SectionRecord& s, int series, int row, int orientation) const {
    int size = 0, step = 0;
    if (FindTubeSizeAndStep(row, size, step) != 0) return 1;
    const double* r = TubeTable[row].data();
    switch (series) {
        case kSeriesSquareTube:
        case kSeriesRectTube:
        case kSeriesRoundTube:
            // A row read with another series' columns would be a different section.
            if (series != TubeSeries) return 1;
            break;
        default:
            platform::MessageBox(
                "Программная ошибка в StandartProfil->SetParamProfil_Tube: неизвестный профиль", " ",
                platform::kMbOk | platform::kMbIconError);
            return 1;
    }
    if (series == kSeriesSquareTube) {
        s.orientation = 0;
        s.hw = r[0];
        s.tw = r[2];
        s.b1 = s.t1 = s.b2 = s.t2 = 0;
        s.extra1 = static_cast<float>(r[3]);
        s.extra2 = static_cast<float>(r[10]);
        s.kind = kKindSquareTube;
    } else if (series == kSeriesRectTube) {
        s.orientation = orientation;
        if (orientation == 0) {
            s.hw = r[0];
            s.tw = r[1];
        } else {
            s.hw = r[1];
            s.tw = r[0];
        }
        s.b1 = s.t1 = r[2];
        s.b2 = s.t2 = 0;
        s.extra1 = static_cast<float>(r[3]);
        s.extra2 = static_cast<float>(r[14]);
        s.kind = kKindRectTube;
    } else {
        s.orientation = 0;
        s.hw = r[0];
        s.tw = r[1];
        s.b1 = s.t1 = s.b2 = s.t2 = 0;
        s.extra1 = static_cast<float>(r[7]);
        s.kind = kKindRoundTube;
    }
    s.group = size;
    s.index = step;
    s.filled = 1;
    return 0;
}

}  // namespace sectiondata
