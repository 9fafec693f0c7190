// The numbered check lists: counts, exact texts and which list applies.
#include "checks/check_titles.h"

#include <gtest/gtest.h>

namespace {

using namespace checks;

// For each of lists 1 to 13, count must equal the size of its titles vector. The expected array is
// zero-based, so list n reads expected[n - 1].
TEST(CheckTitles, CountsOfTheThirteenLists) {
    const int expected[] = {3, 3, 15, 15, 22, 14, 22, 16, 10, 16, 24, 24, 24};
    const auto& lists = GetCheckTitleLists();
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(lists.List(n).count, expected[n - 1]) << n;
        EXPECT_EQ(static_cast<int>(lists.List(n).titles.size()), expected[n - 1]) << n;
    }
}

// Titles are compared byte for byte, so the punctuation, the double space of list 5 position 20
// and symbols such as · ≤ φ must match exactly. Positions are zero-based.
TEST(CheckTitles, TextsAreKeptExactly) {
    const auto& lists = GetCheckTitleLists();
    struct Case {
        int list, position;
        const char* title;
    };
    const Case cases[] = {
        {1, 0, "Прочность, п. 7.1.1 ф.(5)"},
        {3, 14, "Стенка на действие фиктивной поперечной силы Qfic п. 7.1.6, ф.(42)"},
        {5, 12, "Проверка ребер жесткости п. 8.5.9."},
        {5, 17, "Местная устойчивость сжатого пояса, п. 8.5.18."},
        {5, 20, "Предельный прогиб,  табл. Д.1 СП 20.13330"},
        {7, 13, "Устойчивость стенки при c·φy > φe, п. 9.4"},
        // In Russian with the report's symbols, as its twin above (it read
        // "с*fi_y <= fi_e", and the welded design's box showed it).
        {7, 14, "Устойчивость стенки при c·φy ≤ φe, п. 9.4"},
        // The tension-bent tube's rows name the input forces and the table
        // they use (before: "от Qy/Qx" and "табл. 32" beside λu = 400 of
        // table 33).
        {10, 1, "Прочность по касательным напряжениям от Qz, п. 8.2.1, ф. (42)"},
        {10, 2, "Прочность по касательным напряжениям от Qy, п. 8.2.1, ф. (42)"},
        {10, 12, "Предельная гибкость в пл. XZ, п. 10.4.1, табл. 33 (при сжатии табл. 32)"},
        {10, 13, "Предельная гибкость в пл. YZ, п. 10.4.1, табл. 33 (при сжатии табл. 32)"},
        {11, 17, "По максимальному катету шва внешней полки в соединении со стенкой, п. 14.1.7а"},
        {13, 23, "По минимальному катету шва пластины в соединении с нижней полкой, п. 14.1.7б."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lists.List(c.list).Title(c.position), c.title) << c.list << "/" << c.position;
}

// Titles of one to three spaces hold their places so that later checks keep their numbers. An
// empty string is a separate value: it appears inside list 8 at position 15 and also comes back
// for position 3 of the three-title list 1.
TEST(CheckTitles, BlankPositionsKeepTheNumbering) {
    const auto& lists = GetCheckTitleLists();
    for (int k = 3; k <= 7; ++k) EXPECT_EQ(lists.List(4).Title(k), "   ") << k;
    EXPECT_EQ(lists.List(8).Title(8), "  ");
    EXPECT_EQ(lists.List(8).Title(15), "");
    EXPECT_EQ(lists.List(11).Title(8), " ");
    EXPECT_EQ(lists.List(12).Title(0), " ");
    EXPECT_EQ(lists.List(12).Title(4),
              "По металлу шва стенки в соединении с пластиной, п. 7.1.6, ф.(193), (194)");
    EXPECT_EQ(lists.List(1).Title(3), "");  // outside the list
}

// Non-tube kinds map to odd lists and tubes to the next even list, with kind 2 on lists 7 and 8
// and kind 3 on lists 5 and 6. Weld lists are 11 for kind 2 and 12 or 13 for kind 4, by the second
// argument: 0 and 1 give 12, 2 gives 13. Kinds 0 and 1 give 0.
TEST(CheckTitles, WhichListApplies) {
    struct Case {
        int kind;
        bool tube;
        int list;
    };
    const Case cases[] = {{0, false, 1}, {0, true, 2},  {1, false, 3}, {1, true, 4},  {2, false, 7},
                          {2, true, 8},  {3, false, 5}, {3, true, 6},  {4, false, 9}, {4, true, 10}};
    for (const auto& c : cases) EXPECT_EQ(CheckListNumber(c.kind, c.tube), c.list) << c.kind << c.tube;
    EXPECT_EQ(WeldListNumber(2, -1), 11);
    EXPECT_EQ(WeldListNumber(4, 0), 12);
    EXPECT_EQ(WeldListNumber(4, 1), 12);
    EXPECT_EQ(WeldListNumber(4, 2), 13);
    EXPECT_EQ(WeldListNumber(0, -1), 0);
    EXPECT_EQ(WeldListNumber(1, -1), 0);
}

}  // namespace
