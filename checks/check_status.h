#pragma once
// Status codes of the check engine and of its drivers (Check_profil,
// Executive). The program's own codes keep their values; "aborted", "not
// verified" and "input fault" are the outcomes that tell a failed candidate
// from a command that cannot go on.
#include "sectiondata/common/numeric.h"

namespace checks {

// Every check of every kind passes.
inline constexpr int kStatusPassed = 0;
// A check fails: its factor rounded to 2 decimals is above 1 (in a
// selection: no section passes).
inline constexpr int kStatusFailed = 1;
// The run was cut short by something about the section under check (a
// refused section, a guard such as Ix < 1 or a buckling coefficient at its
// floor, a web or flange thickness outside the steel's ranges, a NaN or an
// infinite factor). The section has failed: it never passes and never wins a
// selection, and a selection goes on with the next candidate.
inline constexpr int kStatusAborted = 2;
// An element kind of the design rows has no checks in this program yet: the
// section is not verified. Never counted as a pass; a selection goes on with
// the next candidate.
inline constexpr int kStatusNotVerified = 3;
// A selection found no section of the series it could check (none within
// the size limits): nothing is shown as selected.
inline constexpr int kStatusNothingFits = 4;
// The governing thickness lies below / above the steel's thickness ranges.
inline constexpr int kStatusThicknessBelow = 11;
inline constexpr int kStatusThicknessAbove = 12;
// The steel grade is missing or not among the grades of the tables: the
// command stops.
inline constexpr int kStatusUnknownGrade = 13;
// A design row of the beam model is not a bending row: the command stops.
inline constexpr int kStatusBeamModelRow = 99;
// A fault of the input (an unreadable field, missing design forces or weld
// leg, too many design rows, a catalogue row that does not exist): the
// command stops after its one message box.
inline constexpr int kStatusInputFault = 101;
// The user stopped a long run (the welded design): the command stops, no box,
// the project as before the command.
inline constexpr int kStatusStopped = 102;

// The marker that an executor leaves in result 0 when a thickness of the
// section lies outside the steel's ranges.
inline constexpr double kThicknessMarker = 100.0;

// Whether a utilisation factor fails its check: rounded to 2 decimals
// (exact half up) it is above 1.
inline bool FactorFails(double factor) {
    return common::RoundTo(factor, 2) > 1;
}

// True for the statuses after which a selection scan must stop.
inline bool StopsCommand(int status) {
    return status == kStatusUnknownGrade || status >= kStatusBeamModelRow;
}

}  // namespace checks
