#include "loads/model/analysis_run.h"

#include <cstdio>
#include <string>

#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"

namespace loads {

namespace {

void ErrorBox(const std::string& text) {
    common::Ask_message(text, " ", platform::kMbOk | platform::kMbIconError);
}

template <class T>
T At(const std::vector<T>& values, std::size_t i) {
    return i < values.size() ? values[i] : T{};
}

std::string Format(const char* format, double a, double b) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The supports hold the member when something holds it along its axis and
// either two transverse restraints or one with a rotational restraint.
bool SupportsHoldMember(std::span<const SupportRecord> supports) {
    int tx = 0, tz = 0, ry = 0;
    for (const SupportRecord& s : supports) {
        tx += s.TX != 0;
        tz += s.TZ != 0;
        ry += s.RY != 0;
    }
    return tx >= 1 && (tz >= 2 || (tz >= 1 && ry >= 1));
}

}  // namespace

int CalculateExecute(ModelKind kind, const CaseLoads& loads, std::span<const SupportRecord> supports,
                     const SectionValues& section, int caseIndex, TMultiSupportBeam& solver, PlateSums& sums,
                     bool print) {
    const bool rack = kind == ModelKind::Rack;
    const std::string caseNumber = std::to_string(caseIndex + 1);
    if (loads.QLoads.empty() && loads.NLoads.empty() && loads.PointLoads.empty()) {
        ErrorBox("В загружении " + caseNumber + " не задан ни один из видов нагрузки");
        return kRunNoLoads;
    }
    if (!SupportsHoldMember(supports)) {
        ErrorBox(rack ? "Заданные опоры стойки не исключают перемещения твердого тела"
                      : "Заданные опоры балки не исключают перемещения твердого тела");
        return kRunSupportsUnstable;
    }

    // The run works on copies: the case's loads stay as the caller keeps them.
    std::vector<LinearRange> q = loads.QLoads;
    std::vector<LinearRange> n = loads.NLoads;
    std::vector<PointLoad> points = loads.PointLoads;
    std::vector<double> pointE(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) pointE[i] = At(loads.PointEccentricities, i);
    std::vector<SupportRecord> held(supports.begin(), supports.end());
    // An empty array gets one all-zero record, which loads nothing.
    if (q.empty()) q.push_back({});
    if (n.empty()) n.push_back({});
    if (points.empty()) {
        points.push_back({});
        pointE.push_back(0);
    }
    if (held.empty()) held.push_back({});
    if (rack) {
        SortRecordsWithParallel(std::span(points), std::span(pointE));
    } else {
        SortRecords(std::span(points));
    }
    SortRecords(std::span(held));
    solver.SetCalcParam(1000);

    PlateSums plate;
    std::vector<LinearRange> m;
    if (!rack) {
        for (std::size_t i = 0; i < q.size(); ++i) {
            const std::int32_t place = At(loads.PlaceCodes, i);
            if (place == kPlaceBothPlates) {
                // A load on the plates on both sides acts twice; its moment about the web
                // has the lever from the middle of the half width to the load.
                q[i].Value1 *= 2;
                q[i].Value2 *= 2;
                const double qmax = std::max(q[i].Value1, q[i].Value2);
                plate.PlateLoadSum += qmax;
                plate.PlateMomentSum += qmax * 0.5 * (0.5 * section.W - At(loads.Distances, i));
            }
            if (place == kPlaceBothPlates || place == kPlaceLowerFlange)
                plate.LowerFlangeLoadSum += std::max(q[i].Value1, q[i].Value2);
        }
    } else {
        // Eccentric loads of the rack: a point load adds N·e (kN·m with e in mm), an n load
        // the distributed moment n·e (N·mm/mm).
        for (std::size_t i = 0; i < points.size(); ++i) points[i].My += points[i].N * pointE[i] * 0.001;
        m = n;
        for (std::size_t i = 0; i < m.size(); ++i) {
            const double e = At(loads.NEccentricities, i);
            m[i].Value1 *= e;
            m[i].Value2 *= e;
        }
    }

    const int status = solver.Calculate(loads.Regions, n, q, m, points, held, section.EA);
    if (status == TMultiSupportBeam::kPivotFailure) {
        ErrorBox(
            "Для заданного распределения продольных усилий коэффициент критической нагрузки потери "
            "устойчивости по Эйлеру больше или равен 1.0");
    } else if (status == TMultiSupportBeam::kInvalidInput || status == TMultiSupportBeam::kResultsNotFinite) {
        ErrorBox(solver.FailureText());
    } else if (status == TMultiSupportBeam::kNotInEquilibrium) {
        ErrorBox("В загружении " + caseNumber +
                 " сумма реакций опор не равна сумме нагрузок: решение неточно, результаты не выводятся");
    } else if (status != kRunSolved) {
        ErrorBox(std::string(rack ? "При расчете стойки" : "При расчете балки") +
                 " произошла программная ошибка с кодом " + std::to_string(status));
    }
    if (status != kRunSolved) return status;

    sums = plate;
    if (print) {
        printExtremum(solver);
        const double length = solver.MemberLength() * 1000;
        for (int i = 0; i <= 4; ++i) printResult(solver, length * i / 4);
        for (const ReactionRecord& r : solver.Reactions()) {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "   координата %g: Rv=%g, Rc=%g ", r.X, r.Rv, r.Rc);
            common::LogInfo(buffer);
        }
    }
    return kRunSolved;
}

void printExtremum(const TMultiSupportBeam& solver) {
    struct Line {
        const char* name;
        BarQuantity q;
    };
    const Line lines[] = {
        {"V", BarQuantity::V}, {"C", BarQuantity::Theta}, {"Q", BarQuantity::Q}, {"M", BarQuantity::M}};
    for (const Line& l : lines) {
        const ExtremeValue& mx = solver.Max(l.q);
        const ExtremeValue& mn = solver.Min(l.q);
        common::LogInfo(std::string(l.name) + Format(" max: Значение = %g при X = %g", mx.Value, mx.X));
        common::LogInfo(std::string(l.name) + Format(" min: Значение = %g при X = %g", mn.Value, mn.X));
    }
}

void printResult(const TMultiSupportBeam& solver, double x) {
    const BarValues v = solver.GetValuesAt(x);
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "Значения в точке %g: Q=%g, M=%g, R=%g, v=%g, c=%g", x, v.Q, v.M,
                  v.N, v.V, v.Theta);
    common::LogInfo(buffer);
}

}  // namespace loads
