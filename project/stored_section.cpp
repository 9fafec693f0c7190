#include "project/stored_section.h"

#include <cmath>
#include <memory>
#include <string_view>

#include "platform/core/number_text.h"
#include "sectiondata/standart_profil.h"

namespace project {
namespace {

using sectiondata::SectionRecord;
using sectiondata::TStandartProfil;

constexpr int kGostFirst = sectiondata::kSeriesB;        // 11
constexpr int kGostLast = sectiondata::kSeriesDK;        // 16
constexpr int kGostTeeFirst = sectiondata::kSeriesTeeB;  // 35
constexpr int kGostTeeLast = sectiondata::kSeriesTeeDK;  // 40
constexpr int kTeeOffset = kGostTeeFirst - kGostFirst;

struct Dimensions {
    double h, b, tw, tf;
};

bool Same(double a, double b) {
    return std::fabs(a - b) <= 1e-6;
}
bool Same(const Dimensions& a, const Dimensions& b) {
    return Same(a.h, b.h) && Same(a.b, b.b) && Same(a.tw, b.tw) && Same(a.tf, b.tf);
}

// The dimensions a record of a rolled I-beam or tee holds (the tee's height
// is its web to the stem's end plus its flange).
Dimensions OfRecord(const SectionRecord& s, bool tee) {
    return {tee ? s.hw + s.t1 : s.hw + 2 * s.t1, s.b1, s.tw, s.t1};
}
Dimensions OfRow(const double* r) {
    return {r[0], r[1], r[2], r[3]};
}

// I-beam figures of earlier tables: rows that ГОСТ Р 57837-2017 does not have
// (no replacement) and rows printed there with other dimensions (replaced by
// the row of that designation).
struct EarlierRow {
    int series;
    std::string_view designation;  // UTF-8, as the catalogue names it
    Dimensions beam;               // the I-beam's h, b, tw, tf in that table
    bool withdrawn;
};
constexpr EarlierRow kEarlierRows[] = {
    {sectiondata::kSeriesB, "20Б0", {198, 99, 4.5, 7}, true},
    {sectiondata::kSeriesB, "70Б2", {697, 260, 13, 18.5}, false},
    {sectiondata::kSeriesC, "13С1", {128, 118, 9, 9}, false},
};

// The tee cut from an I-beam: half its height, the same flange and web.
Dimensions TeeOf(const Dimensions& beam) {
    return {beam.h / 2, beam.b, beam.tw, beam.tf};
}

// "20БТ0" from "20Б0": the tee's T follows the series letters.
std::string TeeName(std::string_view beam) {
    std::size_t digits = beam.size();
    while (digits > 0 && beam[digits - 1] >= '0' && beam[digits - 1] <= '9') --digits;
    return std::string(beam.substr(0, digits)) + "Т" + std::string(beam.substr(digits));
}

std::string Described(const Dimensions& d) {
    using platform::FormatShortest;
    return "h = " + FormatShortest(d.h) + ", b = " + FormatShortest(d.b) + ", tw = " + FormatShortest(d.tw) +
           ", tf = " + FormatShortest(d.tf) + " мм";
}

// Takes the figures of row i into the record as the catalogue gives them;
// zero second-flange fields (a tee as the composed beam stores it) stay zero.
void TakeRow(SectionRecord& s, const TStandartProfil& c, int i, bool tee) {
    const double* r = c.GetRow(i);
    s.index = i;
    s.tw = r[2];
    s.b1 = r[1];
    s.t1 = r[3];
    s.hw = tee ? r[0] - r[3] : r[0] - 2 * r[3];
    if (s.b2 != 0) s.b2 = r[1];
    if (s.t2 != 0) s.t2 = r[3];
}

}  // namespace

StoredSectionLink RelinkStoredSection(SectionRecord& s) {
    const bool beam = s.kind == sectiondata::kKindISection && s.group >= kGostFirst && s.group <= kGostLast;
    const bool tee = s.kind == sectiondata::kKindTee && s.group >= kGostTeeFirst && s.group <= kGostTeeLast;
    if (!s.IsFilled() || (!beam && !tee)) return {};

    auto c = std::make_unique<TStandartProfil>();
    c->SetProfil(s.group);
    const Dimensions stored = OfRecord(s, tee);
    if (const double* r = c->GetRow(s.index); r != nullptr && Same(OfRow(r), stored)) return {};

    for (int i = 0; i < c->Count; ++i) {
        if (Same(OfRow(c->GetRow(i)), stored)) {
            TakeRow(s, *c, i, tee);
            return {StoredSectionOutcome::kRelinked, c->Name(i)};
        }
    }
    const int beamSeries = tee ? s.group - kTeeOffset : s.group;
    for (const EarlierRow& e : kEarlierRows) {
        if (e.series != beamSeries || !Same(tee ? TeeOf(e.beam) : e.beam, stored)) continue;
        const std::string name = tee ? TeeName(e.designation) : std::string(e.designation);
        if (!e.withdrawn) {
            for (int i = 0; i < c->Count; ++i) {
                if (c->Name(i) == name) {
                    TakeRow(s, *c, i, tee);
                    return {StoredSectionOutcome::kRelinked, name};
                }
            }
        }
        return {StoredSectionOutcome::kNotFound, name};
    }
    return {StoredSectionOutcome::kNotFound, Described(stored)};
}

}  // namespace project
