#include "sectiondata/nearest_rows.h"

#include <cmath>

#include "sectiondata/section_props.h"
#include "sectiondata/section_props_i.h"

namespace sectiondata {

int FindNearestRow(const TStandartProfil& catalogue, const SectionRecord& s, const SectionProps& p,
                   int criterion) {
    if (!s.IsFilled() || p.H == 0 || p.A == 0) return 0;
    double best = 1e12;
    int result = 0;
    for (int i = 0;; ++i) {
        const double* row = catalogue.GetRow(i);
        if (row == nullptr) break;
        switch (criterion) {
            case kNearestHeight:
            case kNearestFlangeWidth:
            case kNearestWebThickness:
            case kNearestFlangeThickness: {
                const double own = criterion == kNearestHeight         ? p.H
                                   : criterion == kNearestFlangeWidth  ? s.b1
                                   : criterion == kNearestWebThickness ? s.tw
                                                                       : s.t1;
                const double d = std::fabs(own - row[criterion]);
                if (d < best) {
                    best = d;
                    result = i;
                }
                break;
            }
            case kNearestArea: {
                // The smallest area not below the section's; a row within
                // 1e-6 below it counts as equal and keeps its place.
                const double d = row[kColA] - p.A;
                if ((d > 0 || std::fabs(d) < 1e-6) && std::fabs(d) < best) {
                    best = d;
                    result = i;
                }
                break;
            }
            case kNearestIx:
            case kNearestWx: {
                double own = p.Ix;
                if (criterion == kNearestWx) {
                    if (p.y0 == 0) return 0;
                    own = p.Ix / p.y0;
                }
                const double d = row[criterion] - own;
                if (d >= 0 && d < best) {
                    best = d;
                    result = i;
                }
                break;
            }
            default:
                return 0;
        }
    }
    return result;
}

int FindNearestProfile(const TStandartProfil& catalogue, const SectionRecord& s, int criterion) {
    if (!s.IsFilled()) return 0;
    SectionProps p{};
    if (Get_param_sect(s, p) != kPropsOk) return 0;
    return FindNearestRow(catalogue, s, p, criterion);
}

int FindNearestTee(const TStandartProfil& catalogue, int kind, const SectionRecord& s, int criterion) {
    if (!s.IsFilled()) return 0;
    SectionProps p{};
    if (Get_param_sect_comm(kind, s, p) != kPropsOk) return 0;
    return FindNearestRow(catalogue, s, p, criterion);
}

}  // namespace sectiondata
