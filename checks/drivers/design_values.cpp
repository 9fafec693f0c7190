#include "checks/drivers/design_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "sectiondata/common/number_input.h"

namespace checks {
namespace {

void NoNumberBox(const std::string& what) {
    platform::MessageBox("Проверки не выполняются: " + what + " не является конечным числом.", " ",
                         platform::kMbOk | platform::kMbIconError);
}

std::string OfElement(int e) {
    return " элемента " + std::to_string(e + 1);
}

}  // namespace

bool DesignValuesAreNumbers(const project::SelectProfData& d) {
    using project::SelectProfData;
    static const std::array<const char*, project::kRsuForces> kForces = {"N", "My", "Qz", "Mz", "Qy"};
    const bool beamModel = d.RsuSource == project::kRsuBeamModel;
    const int elements = std::clamp(d.ElementCount, 0, project::kMaxElements);
    for (int e = 0; e < elements; ++e) {
        const auto ei = static_cast<std::size_t>(e);
        const struct {
            const char* name;
            double value;
        } elementValues[] = {{"длина L", d.L[ei]},
                             {"коэффициент μXZ", d.mu_XZ[ei]},
                             {"коэффициент μXY", d.mu_XY[ei]},
                             {"шаг закреплений lc", d.l_c[ei]}};
        for (const auto& v : elementValues) {
            if (!std::isfinite(v.value)) {
                NoNumberBox(std::string(v.name) + OfElement(e));
                return false;
            }
        }
        const int rows = std::clamp(d.RsuCount[ei], 0, project::kMaxRsuRows);
        for (int r = 0; r < rows; ++r) {
            const auto ri = static_cast<std::size_t>(r);
            const std::string where = OfElement(e) + " в строке РСУ " + std::to_string(r + 1);
            for (std::size_t f = 0; f < kForces.size(); ++f) {
                if (!std::isfinite(d.Rsu[ei][ri][f])) {
                    NoNumberBox(std::string("усилие ") + kForces[f] + where);
                    return false;
                }
                if (beamModel && !std::isfinite(d.ModelSelfWeightRsu[ri][f])) {
                    NoNumberBox(std::string("усилие ") + kForces[f] + " от собственного веса" + where);
                    return false;
                }
            }
            if (!std::isfinite(d.qz[ei][ri])) {
                NoNumberBox("нагрузка qz" + where);
                return false;
            }
        }
    }
    const struct {
        const char* name;
        double value;
    } projectValues[] = {{"коэффициент γc", d.gamma_c},
                         {"коэффициент γn", d.gamma_n},
                         {"коэффициент Krn", d.Krn},
                         {"прогиб расчетной модели", d.ModelDeflection},
                         {"прогиб от собственного веса", d.ModelSelfWeightDeflection},
                         {"наибольший пролет расчетной модели", d.ModelMaxSpan},
                         {"момент инерции сечения расчетной модели", d.ModelI0},
                         {"масса сечения расчетной модели", d.ModelUnitMass},
                         {"шаг закреплений верхнего пояса", d.ModelRestraintStep1},
                         {"шаг закреплений нижнего пояса", d.ModelRestraintStep2},
                         {"нагрузка на пластины составного сечения", d.ModelMaxima[0]},
                         {"нагрузка на пластины составного сечения", d.ModelMaxima[1]},
                         {"нагрузка на нижний пояс", d.ModelMaxima[2]}};
    for (const auto& v : projectValues) {
        if (!std::isfinite(v.value)) {
            NoNumberBox(v.name);
            return false;
        }
    }
    return true;
}

bool DesignFactorsInRange(const project::SelectProfData& d) {
    // The labels of the window's fields, whose box this is.
    const struct {
        const char* label;
        double value, min, max;
    } factors[] = {{"Коэффициент надежности по ответственности  γn", d.gamma_n, kGammaNMin, kGammaNMax},
                   {"Коэффициент условий работы   γc", d.gamma_c, kGammaCMin, kGammaCMax}};
    for (const auto& f : factors) {
        double value = 0;
        if (common::ParseRange(f.label, platform::FormatGeneral(f.value), f.min, f.max, &value) != 0)
            return false;
    }
    return true;
}

}  // namespace checks
