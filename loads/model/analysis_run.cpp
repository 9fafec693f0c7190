#include "loads/model/analysis_run.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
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

double MemberLengthOf(const CaseLoads& loads) {
    double length = 0;
    for (const LinearRange& r : loads.Regions) length += r.Length;
    return length;
}

std::string Metres(double x) {
    return platform::FormatGeneral(x) + " м";
}

bool PositionsWithinMember(bool rack, const CaseLoads& loads, std::span<const SupportRecord> supports) {
    const double length = MemberLengthOf(loads);
    const double tolerance = 0.001 * length;
    const auto outside = [&](double x) { return x < -tolerance || x > length + tolerance; };
    const std::string member = rack ? "стойки" : "балки";
    const std::string range = ": координаты должны лежать в пределах от 0 до " + Metres(length);
    for (const SupportRecord& s : supports) {
        if (outside(s.X)) {
            ErrorBox("Опора с координатой " + Metres(s.X) + " лежит вне " + member + range);
            return false;
        }
    }
    for (const PointLoad& p : loads.PointLoads) {
        if (outside(p.X)) {
            ErrorBox("Сосредоточенная нагрузка с координатой " + Metres(p.X) + " лежит вне " + member + range);
            return false;
        }
    }
    for (const auto* ranges : {&loads.QLoads, &loads.NLoads}) {
        for (const LinearRange& r : *ranges) {
            if (outside(r.Start) || r.Length < 0) {
                ErrorBox("Распределенная нагрузка с началом в точке " + Metres(r.Start) + " и длиной " +
                         Metres(r.Length) + " лежит вне " + member + range);
                return false;
            }
        }
    }
    return true;
}

// The solver joins supports closer than 0.001 of the length into one: when
// the joined supports no longer hold the member, the user is told which.
bool SupportsAtDistinctPoints(bool rack, const CaseLoads& loads, std::span<const SupportRecord> supports) {
    const double tolerance = 0.001 * MemberLengthOf(loads);
    std::vector<SupportRecord> sorted(supports.begin(), supports.end());
    SortRecords(std::span(sorted));
    std::vector<SupportRecord> joined;
    for (const SupportRecord& s : sorted) {
        if (!joined.empty() && std::fabs(s.X - joined.back().X) <= tolerance) {
            SupportRecord& j = joined.back();
            j.TX = j.TX != 0 ? j.TX : s.TX;
            j.TZ = j.TZ != 0 ? j.TZ : s.TZ;
            j.RY = j.RY != 0 ? j.RY : s.RY;
            continue;
        }
        joined.push_back(s);
    }
    if (joined.size() == sorted.size() || SupportsHoldMember(joined)) return true;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (std::fabs(sorted[i].X - sorted[i - 1].X) <= tolerance) {
            ErrorBox("Опоры с координатами " + Metres(sorted[i - 1].X) + " и " + Metres(sorted[i].X) +
                     " лежат в одной точке " + (rack ? "стойки" : "балки") +
                     ": вместе с остальными они не исключают перемещения твердого тела");
            break;
        }
    }
    return false;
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

    // Positions the solver cannot place: before the start or beyond the end
    // of the member (it joins what lies within 0.001 of the length to a
    // boundary), and supports that such joining makes one point.
    if (!PositionsWithinMember(rack, loads, supports)) return kRunPositionOutside;
    if (!SupportsAtDistinctPoints(rack, loads, supports)) return kRunSupportsUnstable;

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
        // The solver takes no second-order effect of the axial force: a
        // singular system means the supports and springs do not hold the
        // member.
        ErrorBox(std::string(rack ? "Заданные опоры стойки" : "Заданные опоры балки") +
                 " не исключают перемещения твердого тела: система уравнений расчета вырождена");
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
