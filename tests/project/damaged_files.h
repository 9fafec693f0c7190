#pragma once
// Damaged project files, one table for the reader's tests and the window's:
// each file is a sample project with one fault, the outcome of reading it
// and the blue line of the stream that fails.
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tests/project/project_samples.h"

namespace damaged_files {

using Bytes = std::vector<std::uint8_t>;
using project::ProjectImage;
using project_samples::FileOf;
using project_samples::ReadOutcome;
using project_samples::SampleProject;
using project_samples::SampleShape;

template <typename T>
T At(const Bytes& b, std::size_t offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}
template <typename T>
void Put(Bytes& b, std::size_t offset, T v) {
    std::memcpy(b.data() + offset, &v, sizeof v);
}
// Directory entry e: name at 68 + 104e, start +32, end +36, values +40.
inline std::size_t Entry(int e) {
    return 68 + 104 * static_cast<std::size_t>(e);
}

// The sample the damage is done to: a rolled I-beam whose forces come from
// the beam model (q 3, s 2, r 2) with the shown section and the weld
// parameters. "SELECTPROF" [104,068, 598,940) (494,712 + 88 + 72 bytes),
// "DATABEAM" [598,940, 613,327) (128 + 14,000 + 64 + 147 + 48); in the
// model, the case kinds at 598,940 + 128 + 14,000 + 64 = 613,132, the flags
// at 613,144, the offsets rows at 613,147 + 24 + 24 = 613,195, the place
// codes at 598,940 + 128 + 6,400 = 605,468.
inline constexpr std::size_t kProf = 104068;
inline constexpr std::size_t kBeam = 598940;
inline constexpr std::size_t kEnd = 613327;

inline Bytes DamageBase() {
    SampleShape shape;
    shape.source = 1;
    ProjectImage p = SampleProject(shape);
    return FileOf(p);
}

inline Bytes RackBase() {
    SampleShape shape;
    shape.source = 2;
    ProjectImage p = SampleProject(shape);
    return FileOf(p);
}

struct Damage {
    const char* what;
    std::function<Bytes()> file;
    ReadOutcome outcome;
    const char* line;  // the blue line of the stream that failed
    // The refusal that names the field of a damaged count or code; nullptr
    // where the file is only called damaged.
    const char* refusal = nullptr;
};

inline constexpr const char* kProfLine = "Ошибка при чтении проекта из архива ";
inline constexpr const char* kBeamLine = "Ошибка при чтении данных о балке из архива ";
inline constexpr const char* kRackLine = "Ошибка при чтении данных о стойке из архива ";

inline Bytes Truncated(std::size_t size) {
    Bytes b = DamageBase();
    b.resize(size);
    return b;
}
template <typename T>
std::function<Bytes()> With(std::initializer_list<std::pair<std::size_t, T>> changes,
                            Bytes (*base)() = DamageBase) {
    std::vector<std::pair<std::size_t, T>> list(changes);
    return [list, base] {
        Bytes b = base();
        for (const auto& [offset, value] : list) Put(b, offset, value);
        return b;
    };
}

inline const double kNaN = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();

inline std::vector<Damage> Damages() {
    const std::size_t v0 = Entry(0) + 40, v1 = Entry(1) + 40;
    return {
        {"empty file", [] { return Bytes{}; }, ReadOutcome::ArchiveRefused, nullptr},
        {"cut at 67", [] { return Truncated(67); }, ReadOutcome::ArchiveRefused, nullptr},
        {"cut at 104,067", [] { return Truncated(104067); }, ReadOutcome::ArchiveRefused, nullptr},
        {"cut inside SELECTPROF", [] { return Truncated(kProf + 300000); }, ReadOutcome::StreamsRefused,
         kProfLine},
        {"cut inside DATABEAM", [] { return Truncated(kBeam + 1000); }, ReadOutcome::StreamsRefused,
         kBeamLine},
        {"one byte short", [] { return Truncated(kEnd - 1); }, ReadOutcome::StreamsRefused, kBeamLine},
        {"marker 2", With<std::int32_t>({{0, 2}}), ReadOutcome::ArchiveRefused, nullptr},
        {"1001 entries in use", With<std::int32_t>({{32, 1001}}), ReadOutcome::ArchiveRefused, nullptr},
        {"-1 entries in use", With<std::int32_t>({{32, -1}}), ReadOutcome::ArchiveRefused, nullptr},
        {"entry past the file", With<std::int32_t>({{Entry(0) + 36, kEnd + 1}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"entry ending before it starts", With<std::int32_t>({{Entry(0) + 36, kProf - 1}}),
         ReadOutcome::StreamsRefused, kProfLine},
        {"model entry starting in the directory", With<std::int32_t>({{Entry(1) + 32, 100}}),
         ReadOutcome::StreamsRefused, kBeamLine},
        {"SELECTPROF missing",
         [] {
             Bytes b = DamageBase();
             b[Entry(0) + 9] = 'X';
             return b;
         },
         ReadOutcome::StreamsRefused, kProfLine},
        // A count beyond its table names its field (they were only called
        // damage before).
        {"ElementCount 101", With<std::int32_t>({{kProf + 0, 101}}), ReadOutcome::StreamsRefused, kProfLine,
         "Значение поля \"Количество элементов\" в проекте (101) не входит в список допустимых значений (0 : "
         "100)"},
        {"ElementCount -1", With<std::int32_t>({{kProf + 0, -1}}), ReadOutcome::StreamsRefused, kProfLine,
         "Значение поля \"Количество элементов\" в проекте (-1) не входит в список допустимых значений (0 : "
         "100)"},
        {"RsuCount 51", With<std::int32_t>({{kProf + 8 + 4 * 99, 51}}), ReadOutcome::StreamsRefused,
         kProfLine,
         "Значение поля \"Элемент №100: Количество РСУ\" в проекте (51) не входит в список допустимых "
         "значений (0 : 50)"},
        {"RsuSource 3", With<std::int32_t>({{kProf + 287712, 3}}), ReadOutcome::StreamsRefused, kProfLine},
        {"ComposedKind 3 of a composed beam",
         With<std::int32_t>({{kProf + 494480, 4}, {v0 + 8, 4}, {kProf + 287652, 3}}),
         ReadOutcome::StreamsRefused, kProfLine,
         "Значение поля \"Составные балки\" в проекте (3) не входит в список допустимых значений (0, 1, 2)"},
        {"grade without terminator",
         [] {
             Bytes b = DamageBase();
             std::memset(b.data() + kProf + 494502, 'A', 10);
             return b;
         },
         ReadOutcome::StreamsRefused, kProfLine},
        {"value 0 = 10", With<std::int32_t>({{v0 + 0, 10}}), ReadOutcome::StreamsRefused, kProfLine},
        {"value 0 = 2 without a third record", With<std::int32_t>({{v0 + 0, 2}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"value 1 above value 0", With<std::int32_t>({{v0 + 4, 2}}), ReadOutcome::StreamsRefused, kProfLine},
        {"value 2 not the section kind", With<std::int32_t>({{v0 + 8, 1}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"value 3 = 5", With<std::int32_t>({{v0 + 12, 5}}), ReadOutcome::StreamsRefused, kProfLine},
        {"value 4 not WeldParamsSet", With<std::int32_t>({{kProf + 245264, 0}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"gamma_c NaN", With<double>({{kProf + 408, kNaN}}), ReadOutcome::StreamsRefused, kProfLine},
        {"L of element 1 infinite", With<double>({{kProf + 416, kInf}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"N of a counted row NaN", With<double>({{kProf + 4416, kNaN}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"Ry of a material record NaN", With<double>({{kProf + 494568 + 72 + 40, kNaN}}),
         ReadOutcome::StreamsRefused, kProfLine},
        {"shown section height infinite", With<double>({{kProf + 494712 + 8, -kInf}}),
         ReadOutcome::StreamsRefused, kProfLine},
        {"weld Rwf NaN", With<double>({{kProf + 494712 + 88 + 8, kNaN}}), ReadOutcome::StreamsRefused,
         kProfLine},
        {"q = 101", With<std::int32_t>({{kBeam + 0, 101}, {v1 + 0, 101}}), ReadOutcome::StreamsRefused,
         kBeamLine},
        {"q differs from the directory", With<std::int32_t>({{v1 + 0, 2}}), ReadOutcome::StreamsRefused,
         kBeamLine},
        {"p = 99", With<std::int32_t>({{kBeam + 16, 99}, {v1 + 4, 99}}), ReadOutcome::StreamsRefused,
         kBeamLine},
        {"s = 101", With<std::int32_t>({{kBeam + 20, 101}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"r huge", With<std::int32_t>({{kBeam + 24, 0x7fffffff}, {v1 + 8, 0x7fffffff}}),
         ReadOutcome::StreamsRefused, kBeamLine},
        {"r = -1", With<std::int32_t>({{kBeam + 24, -1}, {v1 + 8, -1}}), ReadOutcome::StreamsRefused,
         kBeamLine},
        {"member length NaN", With<double>({{kBeam + 8, kNaN}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"region start infinite", With<double>({{kBeam + 128, kInf}}), ReadOutcome::StreamsRefused,
         kBeamLine},
        {"case kind 3", With<std::int32_t>({{613132, 3}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"self-weight flag 2", With<std::uint8_t>({{613144, 2}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"offsets row above p", With<std::int32_t>({{613195, 101}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"offsets row decreasing", With<std::int32_t>({{613195 + 28 + 4, 0}, {613195 + 4, 1}}),
         ReadOutcome::StreamsRefused, kBeamLine},
        {"place code 10", With<std::int32_t>({{605468, 10}}), ReadOutcome::StreamsRefused, kBeamLine},
        {"rack regions 101", With<std::int32_t>({{kBeam + 28, 101}}, RackBase), ReadOutcome::StreamsRefused,
         kRackLine},
        // A count below 0 was read (the window took it as one region).
        {"rack regions -1", With<std::int32_t>({{kBeam + 28, -1}}, RackBase), ReadOutcome::StreamsRefused,
         kRackLine},
    };
}

}  // namespace damaged_files
