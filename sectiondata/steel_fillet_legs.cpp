// Minimum legs of fillet welds, СП 16.13330.2017 table 38 (clause 14.1.7).
#include <algorithm>
#include <array>
#include <utility>

#include "sectiondata/steels.h"

namespace sectiondata {
namespace {

using LegRow = std::array<double, 7>;

// Upper bounds of the thickness classes of the thicker welded element.
constexpr LegRow kThicknessClasses = {5, 10, 16, 22, 32, 40, 80};

// Tee joints with fillet welds on both sides, lap and corner joints, by Ryn.
constexpr LegRow kBothSidesManualUpTo285 = {4, 4, 4, 5, 5, 6, 6};
constexpr LegRow kBothSidesManualUpTo390 = {4, 5, 6, 7, 8, 9, 10};
constexpr LegRow kBothSidesManualOver390 = {5, 6, 7, 8, 9, 10, 12};
constexpr LegRow kBothSidesAutoUpTo285 = {3, 4, 4, 5, 5, 6, 6};
constexpr LegRow kBothSidesAutoUpTo390 = {3, 4, 5, 6, 7, 8, 9};
constexpr LegRow kBothSidesAutoOver390 = {4, 5, 6, 7, 8, 9, 10};
// Tee joints with fillet welds on one side, any steel.
constexpr LegRow kOneSideManual = {5, 6, 7, 8, 9, 10, 12};
constexpr LegRow kOneSideAuto = {4, 5, 6, 7, 8, 9, 10};

CurrentMaterialSource& Source() {
    static CurrentMaterialSource source;
    return source;
}

std::size_t ThicknessClass(double t) {
    for (std::size_t i = 0; i < kThicknessClasses.size(); ++i) {
        if (t <= kThicknessClasses[i]) return i;
    }
    return kThicknessClasses.size() - 1;  // thicker than 80 mm: the last class
}

}  // namespace

void SetCurrentMaterialSource(CurrentMaterialSource source) {
    Source() = std::move(source);
}

double MinFilletLegForGrade(std::string_view key, short kind, short variant, double t1, double t2,
                            int* status) {
    const double t = std::max(t1, t2);
    SteelRangeRecord range;
    *status = CheckThickness(key, t, &range, false);
    const bool automatic = variant == 1;
    const LegRow* row = nullptr;
    if (kind == 0 || kind == 1) {
        if (*status == kUnknownGrade) {
            // No Ryn to choose by: the row of the strongest steels asks the most.
            row = automatic ? &kBothSidesAutoOver390 : &kBothSidesManualOver390;
        } else if (range.Ryn <= 285) {
            row = automatic ? &kBothSidesAutoUpTo285 : &kBothSidesManualUpTo285;
        } else if (range.Ryn <= 390) {
            row = automatic ? &kBothSidesAutoUpTo390 : &kBothSidesManualUpTo390;
        } else {
            row = automatic ? &kBothSidesAutoOver390 : &kBothSidesManualOver390;
        }
    } else {
        row = automatic ? &kOneSideAuto : &kOneSideManual;
    }
    return (*row)[ThicknessClass(t)];
}

double MinFilletLeg(int /*unused*/, short kind, short variant, double t1, double t2, int* status) {
    const MaterialRecord* material = Source() ? Source()() : nullptr;
    const std::string key = material != nullptr ? material->GradeKeyBytes() : std::string();
    return MinFilletLegForGrade(key, kind, variant, t1, t2, status);
}

}  // namespace sectiondata
