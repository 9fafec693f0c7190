#pragma once
// The numbered check lists: for every element kind one list for I-sections
// (rolled, welded, perforated and composed beams) and one for tubes, and
// three lists of weld checks. A check's position in its list is its index in
// the executors' results, the perform flags, the utilisation table, the
// result pages and the report. Titles are UTF-8; blank positions are texts
// of blanks that keep the numbering.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/check_records.h"

namespace checks {

struct CheckTitleList {
    std::vector<std::string> titles;
    std::int32_t count = 0;  // equals titles.size()

    // Title at a 0-based position; empty outside the list.
    const std::string& Title(int position) const;
};

// The thirteen lists in storage order: list 1 at index 0. The per-kind lists
// come in the kind order 0, 1, 3, 2, 4, I-section list before tube list;
// lists 11 to 13 are the weld lists.
struct CheckTitleLists {
    static constexpr int kListCount = 13;
    std::array<CheckTitleList, kListCount> lists;

    // List by its number 1..13.
    const CheckTitleList& List(int number) const { return lists[static_cast<std::size_t>(number - 1)]; }
};

// Built once, constant for the whole run of the program.
const CheckTitleLists& GetCheckTitleLists();

// Number (1..10) of the list of an element kind: tube lists for the tube
// section kind, I-section lists for every other section kind.
int CheckListNumber(int elementKind, bool tube);

// Number of the weld list of a section (the section kind of the project:
// 2 welded I-beam, 4 composed beam with its composed kind 0..2); 0 when the
// section has no weld list.
int WeldListNumber(int sectionKind, int composedKind);

}  // namespace checks
