// The load and support tables of the beam frame: the checks of an entry
// with their messages, the rows as written, the reading back into the
// working set (the restraint mark, place codes and b), a bad cell, the
// store's capacity, and the place list of the composed beam.
#include <QAbstractItemModel>

#include "tests/gui/loads/balka_frame_fixture.h"

namespace {

using namespace loads_test;

// A member of 6 m; case 2 (long-term) is current and takes typed loads.
class BalkaTablesTest : public BalkaFrameTest {
  protected:
    BalkaTablesTest() {
        ApplyLength("6");
        AddCase(1);
    }
};

// L = 6 m: a point load at 6 is on the member, one at 6.5 is not; points
// closer than 0.001 m are one position, 0.002 m apart are two.
TEST_F(BalkaTablesTest, PointLoadsOnTheMemberAndApart) {
    AddPoint("6", "10");
    boxes.Expect("Значение позиции выходит за пределы балки, длина которой равна 6 м.", " ", kErrorBox);
    AddPoint("6.5", "10");
    boxes.Expect("В загружении уже есть нагрузки в такой же позиции", " ", kErrorBox);
    AddPoint("5.9995", "1");
    AddPoint("5.998", "1");
    boxes.Expect("Значение сил и момента не могут одновременно задаваться нулевыми", " ", kErrorBox);
    AddPoint("1", "0", "0", "0");
    boxes.VerifyAllShown();
    EXPECT_EQ(DataRows(*frame.StringGrid_Loads, 0),
              std::vector<QStringList>({{"1", "6", "10", "0", "0"}, {"2", "5.998", "1", "0", "0"}}));
    ASSERT_EQ(frame.Model.Working.PointLoads.size(), 2u);
    EXPECT_EQ(frame.Model.Working.PointLoads[1].X, 5.998);
    EXPECT_EQ(frame.Model.Working.PointLoads[1].Q, 1);
}

TEST_F(BalkaTablesTest, RangesEndAfterTheirStartAndOnTheMember) {
    const std::string busy = "На этом участке нагрузка уже задана. ";
    boxes.Expect(busy + "Координата конца участка должна быть больше координаты начала участка 2", " ",
                 kErrorBox);
    AddQ("2", "2", "5");
    boxes.Expect("Координата конца участка выходит за пределы балки, длина которой равна 6", " ", kErrorBox);
    AddQ("2", "6.5", "5");
    // n loads follow the row above: appended after [0, 2], [1, 3] overlaps;
    // replacing row 1 by it has nothing above.
    AddN("0", "2", "3");
    boxes.Expect(
        busy + "Координата начала участка не должна быть меньше координаты конца предыдущего участка (2) ",
        " ", kErrorBox);
    AddN("1", "3", "3");
    boxes.VerifyAllShown();
    frame.StringGrid_LoadsSelectCell(1, 1);
    frame.Edit_x0n->SetText("1");
    frame.Edit_Len_n->SetText("3");
    frame.BitBtn_ReplaceClick();
    EXPECT_EQ(DataRows(*frame.StringGrid_N, 0), std::vector<QStringList>({{"1", "1", "3", "3", "3"}}));
    ASSERT_EQ(frame.Model.Working.NLoads.size(), 1u);
    EXPECT_EQ(frame.Model.Working.NLoads[0].Start, 1);
    EXPECT_EQ(frame.Model.Working.NLoads[0].Length, 2);
    EXPECT_TRUE(frame.Model.Working.QLoads.empty());
}

// Composed beam (kind 4): on the upper flange [0, 2] then [1, 3] overlap;
// [1, 3] on the lower flange does not. Another kind writes no place, so both
// are taken (the solver sums overlaps).
TEST_F(BalkaTablesTest, OnlyLoadsOnOnePlaceOfAComposedBeamFollowEachOther) {
    frame.ConfigForm_profil(4);
    AddQ("0", "2", "1", 1);
    boxes.Expect(
        "На этом участке нагрузка уже задана. Координата начала участка не должна быть меньше координаты "
        "конца "
        "предыдущего участка (2) ",
        " ", kErrorBox);
    AddQ("1", "3", "1", 1);
    boxes.VerifyAllShown();
    AddQ("1", "3", "2", 2);
    AddQ("0", "6", "3", 3, "20");
    EXPECT_EQ(DataRows(*frame.StringGrid_q, 0),
              std::vector<QStringList>({{"1", "0", "2", "1", "1", "U", "0"},
                                        {"2", "1", "3", "2", "2", "D", "0"},
                                        {"3", "0", "6", "3", "3", "LR", "20"}}));
    const loads::CaseLoads& w = frame.Model.Working;
    EXPECT_EQ(w.PlaceCodes, std::vector<std::int32_t>({1, 2, 3}));
    EXPECT_EQ(w.Distances, std::vector<double>({0, 0, 20})) << "b only for the plates";

    // A rolled beam keeps the flange places (its list offers them too; they
    // used to be dropped, so a load on the upper flange came back from a
    // file on the whole section); the plates' place goes with the plate. A
    // new load on the upper flange follows the one there (0 to 2).
    frame.ConfigForm_profil(0);
    EXPECT_EQ(frame.StringGrid_q->RowCount(), 4) << "the case's q loads stay in the table";
    AddQ("2", "3", "1", 1);
    EXPECT_EQ(RowTexts(*frame.StringGrid_q, 4), QStringList({"4", "2", "3", "1", "1", "U", ""}));
    EXPECT_EQ(frame.Model.Working.QLoads.size(), 4u);
    EXPECT_EQ(frame.Model.Working.PlaceCodes, std::vector<std::int32_t>({1, 2, -1, 1}))
        << "without the plate no plate place is read";
    EXPECT_EQ(frame.Model.Working.Distances, std::vector<double>({0, 0, 0, 0}));
}

TEST_F(BalkaTablesTest, ASupportsRestraintsAreMarksReadBackAsRigid) {
    AddSupport("0", true, false, false);
    const QString mark(QChar(0x0007));
    EXPECT_EQ(RowTexts(*frame.StringGrid_Constr, 1), QStringList({"1", "0", mark, " ", " "}));
    EXPECT_EQ(frame.StringGrid_Constr->model()->index(1, 2).data().toString(), "✓")
        << "the mark shows as a tick";
    ASSERT_EQ(frame.Model.Supports.size(), 1u);
    EXPECT_EQ(frame.Model.Supports[0].TX, 1e30);
    EXPECT_EQ(frame.Model.Supports[0].TZ, 0);
    EXPECT_EQ(frame.Model.Supports[0].RY, 0);

    // Another support at 0: No keeps the one there, Yes replaces it.
    const std::string question = "В модели уже есть опора в позиции 0. Заместить?";
    boxes.Expect(question, " ", kQuestionBox, platform::kIdNo);
    AddSupport("0", false, true, true);
    EXPECT_EQ(frame.Model.Supports[0].TZ, 0);
    boxes.Expect(question, " ", kQuestionBox, platform::kIdYes);
    AddSupport("0", false, true, true);
    ASSERT_EQ(frame.Model.Supports.size(), 1u);
    EXPECT_EQ(frame.Model.Supports[0].TX, 0);
    EXPECT_EQ(frame.Model.Supports[0].TZ, 1e30);
    EXPECT_EQ(frame.Model.Supports[0].RY, 1e30);

    boxes.Expect("Ни одна степень свободы не закреплена", " ", kErrorBox);
    AddSupport("3", false, false, false);
    boxes.Expect("Значение позиции выходит за пределы балки, длина которой равна 6", " ", kErrorBox);
    AddSupport("7", false, true, false);
    EXPECT_EQ(frame.Model.Supports.size(), 1u);
}

// A cell that is no number stops the reading with the parser's box; the
// working set and the stored case keep their loads.
TEST_F(BalkaTablesTest, ABadCellKeepsTheLoadsThatWereRead) {
    AddQ("0", "2", "4");
    ASSERT_EQ(frame.Put_beam_data(), 0);
    frame.StringGrid_q->SetCell(3, 1, "abc");
    boxes.Expect("Строка (abc) не может быть преобразована в число", NotANumberCaption("q1, кН/м"),
                 kErrorBox);
    EXPECT_GT(frame.LoadDataFromGrid_param(), 0);
    boxes.VerifyAllShown();
    ASSERT_EQ(frame.Model.Working.QLoads.size(), 1u);
    EXPECT_EQ(frame.Model.Working.QLoads[0].Value1, 4);
    frame.Put_beam_data();
    EXPECT_EQ(Stored(1).QLoads.size(), 1u) << "the next store keeps the case's q loads";

    // A typed cell is taken by the reading that no control starts.
    frame.StringGrid_q->SetCell(3, 1, "7");
    frame.BitBtn_InsertClick();
    EXPECT_EQ(frame.Model.Working.QLoads[0].Value1, 7);
}

// A place typed over in a table cell holds as in the fields: on the member
// of 6 m, a load's end after its start. The reading stops with the fields'
// box and the working set keeps what it held (the cell was read as it
// stood before: a load to 7 m or from 3 to 2 m was kept and saved, and the
// file was then refused by its reader). An end at the length is on it.
TEST_F(BalkaTablesTest, PlacesTypedIntoTheTablesStayOnTheMember) {
    AddQ("0", "2", "4");
    AddPoint("1", "10");
    AddSupport("0", true, true, false);
    const struct {
        const char* what;
        int kind;
        gui::StringGrid* grid;
        int col;
        const char* text;
        const char* box;
    } cases[] = {
        {"q to 7 m", LoadFrameCore::kQLoads, frame.StringGrid_q, 2, "7",
         "Координата конца участка выходит за пределы балки, длина которой равна 6"},
        {"q from 3 to 2 m", LoadFrameCore::kQLoads, frame.StringGrid_q, 1, "3",
         "Координата конца участка должна быть больше координаты начала участка 3"},
        {"a point at 6.5 m", LoadFrameCore::kPointLoads, frame.StringGrid_Loads, 1, "6.5",
         "Значение позиции выходит за пределы балки, длина которой равна 6 м."},
        {"a support at 6.01 m", LoadFrameCore::kSupports, frame.StringGrid_Constr, 1, "6.01",
         "Значение позиции выходит за пределы балки, длина которой равна 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind == LoadFrameCore::kSupports)
            SupportsPage();
        else
            Entry(c.kind);
        const QString kept = c.grid->Cell(c.col, 1);
        c.grid->SetCell(c.col, 1, c.text);
        boxes.Expect(c.box, " ", kErrorBox);
        EXPECT_GT(frame.LoadDataFromGrid_param(), 0);
        boxes.VerifyAllShown();
        c.grid->SetCell(c.col, 1, kept);
    }
    const loads::CaseLoads& w = frame.Model.Working;
    ASSERT_EQ(w.QLoads.size(), 1u);
    EXPECT_EQ(w.QLoads[0].Start + w.QLoads[0].Length, 2);
    ASSERT_EQ(w.PointLoads.size(), 1u);
    EXPECT_EQ(w.PointLoads[0].X, 1);
    ASSERT_EQ(frame.Model.Supports.size(), 1u);
    EXPECT_EQ(frame.Model.Supports[0].X, 0);

    // An end at the length reads.
    Entry(LoadFrameCore::kQLoads);
    frame.StringGrid_q->SetCell(2, 1, "6");
    EXPECT_EQ(frame.LoadDataFromGrid_param(), 0);
    EXPECT_EQ(w.QLoads[0].Start + w.QLoads[0].Length, 6);
}

// Case 2 holds 60 point loads; case 3 may then take 40: the 41st is refused
// before it is written, and so is a 101st row of one case.
TEST_F(BalkaTablesTest, TheStoresCapacityIsKeptRowByRow) {
    for (int i = 0; i < 60; ++i) AddPoint(QString::number(0.01 * i), "1");
    AddCase(2);
    for (int i = 0; i < 40; ++i) AddPoint(QString::number(0.01 * i), "1");
    const std::string full =
        "Нарушение программного ограничения. Суммарное количество сосредоточенных нагрузок превысило 100";
    boxes.Expect(full, " ", kErrorBox);
    AddPoint("5", "1");
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.StringGrid_Loads->RowCount(), 41);
    EXPECT_EQ(frame.Model.Working.PointLoads.size(), 40u);
    EXPECT_EQ(frame.Put_beam_data(), 0);
}

TEST_F(BalkaTablesTest, AHundredAndFirstSupportIsRefused) {
    for (int i = 0; i < 100; ++i) AddSupport(QString::number(0.05 * i), false, true, false);
    boxes.Expect("Нарушение программного ограничения. Количество опор превысило 100", " ", kErrorBox);
    AddSupport("5.5", false, true, false);
    boxes.VerifyAllShown();
    EXPECT_EQ(frame.StringGrid_Constr->RowCount(), 101);
    EXPECT_EQ(frame.Model.Supports.size(), 100u);
    // One at a position taken replaces that support.
    boxes.Expect("В модели уже есть опора в позиции 0.05. Заместить?", " ", kQuestionBox, platform::kIdYes);
    AddSupport("0.05", true, true, false);
    EXPECT_EQ(frame.Model.Supports[1].TX, 1e30);
}

TEST_F(BalkaTablesTest, ARowSelectedIsCopiedIntoTheFields) {
    frame.ConfigForm_profil(4);
    AddQ("1", "4", "2", 3, "35");
    frame.Edit_x0->SetText("0");
    frame.ComboBox_place->SetItemIndex(0);
    frame.StringGrid_LoadsSelectCell(2, 1);
    EXPECT_EQ(frame.Edit_x0->Text(), "1");
    EXPECT_EQ(frame.Edit_Len->Text(), "4");
    EXPECT_EQ(frame.Edit_p2->Text(), "2");
    EXPECT_FALSE(frame.CheckBox_Linear->Checked());
    EXPECT_EQ(frame.ComboBox_place->ItemIndex(), 3);
    EXPECT_FALSE(frame.Edit_dist->isHidden());
    EXPECT_EQ(frame.Edit_dist->Text(), "35");

    AddSupport("2", true, true, true);
    frame.CheckBox_Ry->SetChecked(false);
    frame.StringGrid_LoadsSelectCell(1, 1);
    EXPECT_EQ(frame.Edit_X0Constr->Text(), "2");
    EXPECT_TRUE(frame.CheckBox_Ry->Checked());
}

}  // namespace
