// The standard-section frame and the welded-section frame on their own: the
// lists of every series, the catalogue values they show, the record they
// fill, and the typed plates of a welded I-section.
//
// Expected designations and values: the catalogue figures of ГОСТ Р 57837-2017
// (Ш up to 100Ш4), ГОСТ 30245-2012 (square profiles up to 400×400) and
// ГОСТ Р 58064-2018 (diameters up to 530 mm), designations as the program
// writes them: Latin K and C in the column and pile series, a Latin T in the
// tees.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <functional>

#include "mainwindow/sect_param_weld_frame.h"
#include "mainwindow/sect_select_com_param_frame.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

class SectionFrameTest : public testing::Test {
  protected:
    SectionFrameTest() : frame(link) { link.Section = &record; }

    // The record of catalogue row `row` of `series` shown with `type`.
    void ShowRow(int type, int series, int row) {
        sectiondata::TStandartProfil catalogue;
        catalogue.SetProfil(series);
        ASSERT_EQ(catalogue.SetSectionFromRow(record, row), 0);
        link.SectionType = type;
        frame.Write_sect();
    }
    // A tube record: size index and wall index of a tube series.
    void ShowTube(int type, int size, int wall, int orientation = 0) {
        record = sectiondata::SectionRecord{};
        record.group = size;
        record.index = wall;
        record.orientation = orientation;
        record.filled = 1;
        link.SectionType = type;
        frame.Write_sect();
    }
    static QStringList Column(gui::StringGrid* grid) {
        QStringList out;
        for (int r = 0; r < grid->RowCount(); ++r) out << grid->Cell(1, r);
        return out;
    }

    testing_support::ScriptedMessageBoxes boxes;
    SectionFrameLink link;
    sectiondata::SectionRecord record;
    TSectSelectCom_ParamFrame frame;
};

struct SeriesCase {
    const char* name;
    std::function<gui::ComboBox*(TSectSelectCom_ParamFrame&, SectionFrameLink&, sectiondata::SectionRecord&)>
        show;
    int count;
    const char* first;
    const char* last;
};

// I-beams and tees by their series groups; tubes by a record of the kind.
gui::ComboBox* IBeams(TSectSelectCom_ParamFrame& f, int item) {
    f.RadioGroupGOST57837->SetItemIndex(item);
    f.RadioGroupGOST57837Click();
    return f.ComboBox_profil;
}
gui::ComboBox* Tees(TSectSelectCom_ParamFrame& f, int item) {
    f.RadioGroup_Tavr_GOST->SetItemIndex(item);
    f.RadioGroup_Tavr_GOSTClick();
    return f.ComboBox_Tavr;
}
gui::ComboBox* Tubes(TSectSelectCom_ParamFrame& f, SectionFrameLink& link, sectiondata::SectionRecord& s,
                     int type) {
    s = sectiondata::SectionRecord{};
    s.filled = 1;
    link.SectionType = type;
    f.Write_sect();
    return type == 2 ? f.ComboBox_h_b_square : type == 3 ? f.ComboBox_h_b_rect : f.ComboBox_Cyl_D;
}

const SeriesCase kSeries[] = {
    {"B", [](auto& f, auto&, auto&) { return IBeams(f, 0); }, 49, "10Б1", "70Б4"},
    {"Sh", [](auto& f, auto&, auto&) { return IBeams(f, 1); }, 74, "20Ш0", "100Ш4"},
    {"K", [](auto& f, auto&, auto&) { return IBeams(f, 2); }, 89, "15К1", "40К19"},
    {"C", [](auto& f, auto&, auto&) { return IBeams(f, 3); }, 14, "13С1", "40С3"},
    {"DB", [](auto& f, auto&, auto&) { return IBeams(f, 4); }, 55, "20ДБ1", "60ДБ6"},
    {"DK", [](auto& f, auto&, auto&) { return IBeams(f, 5); }, 28, "10ДК1", "25ДК4"},
    {"TeeB", [](auto& f, auto&, auto&) { return Tees(f, 0); }, 49, "10БТ1", "70БТ4"},
    {"TeeSh", [](auto& f, auto&, auto&) { return Tees(f, 1); }, 74, "20ШТ0", "100ШТ4"},
    {"TeeK", [](auto& f, auto&, auto&) { return Tees(f, 2); }, 89, "15КТ1", "40КТ19"},
    {"TeeC", [](auto& f, auto&, auto&) { return Tees(f, 3); }, 14, "13СТ1", "40СТ3"},
    {"TeeDB", [](auto& f, auto&, auto&) { return Tees(f, 4); }, 55, "20ДБТ1", "60ДБТ6"},
    {"TeeDK", [](auto& f, auto&, auto&) { return Tees(f, 5); }, 28, "10ДКТ1", "25ДКТ4"},
    {"SquareTubes", [](auto& f, auto& l, auto& s) { return Tubes(f, l, s, 2); }, 17, "40*40", "400*400"},
    {"RectangularTubes", [](auto& f, auto& l, auto& s) { return Tubes(f, l, s, 3); }, 60, "50*25", "500*300"},
    {"RoundTubes", [](auto& f, auto& l, auto& s) { return Tubes(f, l, s, 4); }, 35, "42", "530"},
};

class EverySeries : public SectionFrameTest, public testing::WithParamInterface<SeriesCase> {};

TEST_P(EverySeries, ListsItsDesignations) {
    link.SectionType = 1;
    gui::ComboBox* list = GetParam().show(frame, link, record);
    ASSERT_EQ(list->Count(), GetParam().count);
    EXPECT_EQ(list->Items().first(), GetParam().first);
    EXPECT_EQ(list->Items().last(), GetParam().last);
    boxes.VerifyAllShown();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySeries, testing::ValuesIn(kSeries),
                         [](const testing::TestParamInfo<SeriesCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(SectionFrameTest, TheSeriesOfTheOtherStandardHaveNoRowsToPick) {
    link.SectionType = 1;
    frame.RadioGroup_TU->SetItemIndex(2);
    EXPECT_EQ(frame.ComboBox_profil->Count(), 0);
    EXPECT_EQ(frame.ComboBox_profil->ItemIndex(), -1);
    EXPECT_FALSE(record.IsFilled()) << "no row, no section";
}

// 20Ш1: h 194, b 150, tw 6, tf 9, A 39.01 cm², Ix 2689.74 cm⁴, ix 83.04 mm.
TEST_F(SectionFrameTest, AnIBeamRecordOfAnotherSeriesIsShownWithItsValues) {
    ShowRow(1, sectiondata::kSeriesSh, 1);
    EXPECT_EQ(frame.RadioGroupGOST57837->ItemIndex(), 1);
    EXPECT_EQ(frame.ComboBox_profil->Text(), "20Ш1");
    EXPECT_EQ(frame.ComboBox_profil->Count(), 74);
    EXPECT_EQ(Column(frame.StringGrid_B), (QStringList{"194", "150", "6", "9", "39", "2690", "83.0", "97"}));
    EXPECT_TRUE(record.IsFilled());
    EXPECT_EQ(record.group, sectiondata::kSeriesSh);
    EXPECT_EQ(record.index, 1);
    EXPECT_EQ(record.hw, 176);
    EXPECT_TRUE(frame.TabSheet_Standart->TabVisible());
    EXPECT_FALSE(frame.TabSheet_StandTube->TabVisible());
}

// 30Б2 (A 46.78 cm² as printed, 45.33 cm² without its root fillets) goes to
// the К row of least area not below it: 15К3 (49.84 cm²).
TEST_F(SectionFrameTest, AnotherSeriesKeepsASectionOfAboutTheSameArea) {
    ShowRow(1, sectiondata::kSeriesB, 17);
    ASSERT_EQ(frame.ComboBox_profil->Text(), "30Б2");
    frame.RadioGroupGOST57837->SetItemIndex(2);
    EXPECT_EQ(frame.ComboBox_profil->Text(), "15К3");
    EXPECT_EQ(record.group, sectiondata::kSeriesK);
    EXPECT_EQ(record.index, 2);
}

// A name typed on a Russian keyboard finds its row: the К series and its
// tees carry the standard's Cyrillic letters (they once carried a Latin K,
// so that «30К2» typed found nothing).
// Keys typed into a list as a keyboard sends them, Cyrillic included (QTest
// types ASCII only).
void TypeInto(QWidget* list, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(list, &release);
    }
}

TEST_F(SectionFrameTest, ANameTypedInCyrillicFindsItsRow) {
    ShowRow(1, sectiondata::kSeriesB, 17);
    frame.RadioGroupGOST57837->SetItemIndex(2);
    frame.ComboBox_profil->show();
    frame.ComboBox_profil->setFocus();
    TypeInto(frame.ComboBox_profil, "30К2");
    EXPECT_EQ(frame.ComboBox_profil->Text(), "30К2");
    ShowRow(7, sectiondata::kSeriesTeeK, 6);
    frame.ComboBox_Tavr->show();
    TypeInto(frame.ComboBox_Tavr, "25КТ4");
    EXPECT_EQ(frame.ComboBox_Tavr->Text(), "25КТ4");
}

// The tee 20КТ2 cut from 20К2 (h 200, b 200, tw 8, tf 12, r 13, A 63.53 cm²,
// Iy 1601.53 cm⁴, iy 50.21 mm): H = 100, A = 31.77 cm², Iz = 800.8 cm⁴,
// iz = 50.21 mm; z0 from the flange face with both root fillets
// (each r² - πr²/4 at tf + r - 2r/(3(4 - π))):
// (704·56 + 2400·6 + 72.54·14.90)/3176.5 = 17.3 mm.
TEST_F(SectionFrameTest, ATeeShowsItsValuesAboutItsAxisOfSymmetry) {
    ShowRow(7, sectiondata::kSeriesTeeK, 6);
    EXPECT_EQ(frame.RadioGroup_Tavr_GOST->ItemIndex(), 2);
    EXPECT_EQ(frame.ComboBox_Tavr->Text(), "20КТ2");
    EXPECT_EQ(Column(frame.StringGrid_Tavr),
              (QStringList{"100", "200", "8", "12", "31.8", "801", "50.2", "17.3"}));
    // One name, one axis: the values about the vertical axis are Iz and iz
    // (they were titled Iy and iy, the names of the I-beam's horizontal axis).
    EXPECT_EQ(frame.StringGrid_Tavr->Cell(0, 5), "Iz, cм4");
    EXPECT_EQ(frame.StringGrid_Tavr->Cell(0, 6), "iz, мм");
    EXPECT_EQ(frame.StringGrid_B->Cell(0, 5), "Iy, cм4");
    EXPECT_TRUE(record.IsFilled());
    EXPECT_EQ(record.kind, sectiondata::kKindTee);
    EXPECT_EQ(record.hw, 100 - 12);
    EXPECT_EQ(record.b1, 200);
    EXPECT_EQ(record.b2, 0);
    EXPECT_NEAR(record.extra3, 3176.5, 0.1);
    EXPECT_NEAR(record.extra4, 50.21, 1e-4);
    EXPECT_TRUE(frame.TabSheet_TavrStandart->TabVisible());

    // Back to the record's own series: its row stays.
    frame.RadioGroup_Tavr_GOSTClick();
    EXPECT_EQ(frame.ComboBox_Tavr->Text(), "20КТ2");
}

// Square 40×40 has walls 2 to 4 mm; 4 mm: A 5.35 cm², I 11.05 cm⁴, R 8 mm.
TEST_F(SectionFrameTest, ASmallerTubeSizeTakesItsLastWall) {
    ShowTube(2, 1, 7);  // 50×50, wall 5.5 mm
    EXPECT_EQ(frame.ComboBox_t_square->Text(), "5.5");
    frame.ComboBox_h_b_square->SetItemIndex(0);
    frame.ComboBox_h_b_squareChange();
    EXPECT_EQ(frame.ComboBox_t_square->Count(), 5);
    EXPECT_EQ(frame.ComboBox_t_square->Text(), "4");
    EXPECT_EQ(Column(frame.StringGrid_Tube), (QStringList{"40", "40", "4", "5.35", "11.05", "11.05"}));
    EXPECT_EQ(record.group, 0);
    EXPECT_EQ(record.index, 4);
    EXPECT_EQ(record.hw, 40);
    EXPECT_EQ(record.tw, 4);
    EXPECT_EQ(record.extra1, 8.0f);
}

// 50×30 has walls up to 5 mm, 50×25 up to 4 mm: the record never names a
// wall that its size does not have.
TEST_F(SectionFrameTest, ARectangularTubeKeepsAWallOfItsSizeAndTurnsWithItsAxis) {
    ShowTube(3, 1, 5, 1);  // 50×30, wall 5 mm, axis Y along the long side
    EXPECT_EQ(frame.RadioGroup_orient->ItemIndex(), 1);
    EXPECT_EQ(record.hw, 30) << "orientation 1: hw = b";
    EXPECT_EQ(record.tw, 50) << "orientation 1: tw = h";
    EXPECT_EQ(record.b1, 5);
    frame.ComboBox_h_b_rect->SetItemIndex(0);
    frame.ComboBox_h_b_rectChange();
    EXPECT_EQ(frame.ComboBox_t_rect->Text(), "4");
    EXPECT_EQ(record.index, 4);
    EXPECT_TRUE(record.IsFilled());
    frame.RadioGroup_orient->SetItemIndex(0);
    EXPECT_EQ(record.hw, 50);
    EXPECT_EQ(record.tw, 25);
}

// Round 42×4: A = π/4(42² - 34²) = 477.5 mm², I = π/64(42⁴ - 34⁴) =
// 8.715 cm⁴, W = 2I/D = 4.15 cm³.
TEST_F(SectionFrameTest, ARoundTubeShowsItsValuesAndTakesANewWall) {
    ShowTube(4, 0, 2);
    EXPECT_TRUE(frame.TabSheet_CYL->TabVisible());
    EXPECT_EQ(Column(frame.StringGrid_Cyl), (QStringList{"42", "4", "4.775", "8.715", "4.15"}));
    EXPECT_EQ(record.hw, 42);
    EXPECT_EQ(record.tw, 4);
    frame.ComboBox_Cyl_t->SetItemIndex(0);
    frame.ComboBox_Cyl_tChange();
    EXPECT_EQ(record.index, 0);
    EXPECT_EQ(record.tw, 3) << "the record follows the wall shown";
}

TEST_F(SectionFrameTest, AWallListWithoutAChoiceChangesNothing) {
    ShowTube(2, 1, 2);
    const sectiondata::SectionRecord before = record;
    const QStringList grid = Column(frame.StringGrid_Tube);
    frame.ComboBox_t_square->SetItemIndex(-1);
    frame.ComboBox_t_squareChange();
    EXPECT_EQ(Column(frame.StringGrid_Tube), grid);
    EXPECT_EQ(record.ToBytes(), before.ToBytes());
}

TEST_F(SectionFrameTest, ATypeTheFrameDoesNotHandleIsReported) {
    record.filled = 1;
    link.SectionType = 5;
    boxes.Expect("Тип профиля 5 не обрабатывается", "SeсtSelectCom_Param", kErrorBox);
    EXPECT_GT(frame.Read_sect(), 0);
    EXPECT_TRUE(record.IsFilled()) << "left as it was";
}

TEST_F(SectionFrameTest, ApplyOnlyClearsTheModifiedFlagOfACatalogueSection) {
    ShowRow(1, sectiondata::kSeriesB, 0);
    frame.Modified = true;
    frame.Button_Apply->Click();
    EXPECT_FALSE(frame.Modified);
}

// --- The welded-section frame ------------------------------------------------------

class WeldFrameTest : public testing::Test {
  protected:
    WeldFrameTest() : section(&record), frame(section) {}
    sectiondata::SectionRecord Typed(const QStringList& six) {
        gui::Edit* const edits[] = {frame.Edit_b1, frame.Edit_h1, frame.Edit_h_1,
                                    frame.Edit_b,  frame.Edit_b2, frame.Edit_h2};
        for (int i = 0; i < 6; ++i) edits[i]->SetText(six[i]);
        frame.BitBtn_ApplyClick();
        return record;
    }

    testing_support::ScriptedMessageBoxes boxes;
    sectiondata::SectionRecord record;
    sectiondata::SectionRecord* section;
    TSect_Param_WeldFrame frame;
};

// A designed or stored section is shown with the decimals it has and read
// back unchanged.
TEST_F(WeldFrameTest, AShownSectionIsReadBackAsItsEditsShowIt) {
    record.tw = 7.96;
    record.hw = 499.6;
    record.b1 = 300;
    record.t1 = 12.5;
    record.b2 = 250;
    record.t2 = 10 * (0.1 + 0.2);  // 3.0000000000000004: no short decimal of its own
    frame.kf = 6.5;
    frame.Write_sect();
    EXPECT_EQ(frame.Edit_b->Text(), "7.96");
    EXPECT_EQ(frame.Edit_h_1->Text(), "499.6");
    EXPECT_EQ(frame.Edit_b1->Text(), "300");
    EXPECT_EQ(frame.Edit_h1->Text(), "12.5");
    EXPECT_EQ(frame.Edit_kf_dvut->Text(), "6.5");
    EXPECT_TRUE(record.IsFilled());
    EXPECT_EQ(record.group, -1);
    EXPECT_EQ(record.index, -1);

    const sectiondata::SectionRecord shown = record;
    ASSERT_EQ(frame.Read_sect(), 0);
    EXPECT_EQ(record.ToBytes(), shown.ToBytes()) << "the edits read back as the values written";
    EXPECT_EQ(frame.kf, 6.5);
}

TEST_F(WeldFrameTest, ExpressionsAndCommasAreRead) {
    const sectiondata::SectionRecord s = Typed({"12+4", "20", "500", "8,5", "250", "1"});
    EXPECT_EQ(s.b1, 16);
    EXPECT_EQ(s.tw, 8.5);
    EXPECT_EQ(s.t2, 1) << "the lower bound itself is a plate";
    EXPECT_TRUE(s.IsFilled());
}

// A plate below the frame's bounds (widths and the web height 10 mm,
// thicknesses 1 mm) is refused by name, never raised to the bound: the
// record keeps its values and is no section to check.
struct SmallPlateCase {
    const char* name;
    QStringList six;  // b1, t1, hw, tw, b2, t2
    const char* text;
    const char* caption;
};

class SmallPlate : public WeldFrameTest, public testing::WithParamInterface<SmallPlateCase> {};

TEST_P(SmallPlate, IsRefusedWithItsFieldAndBound) {
    const SmallPlateCase& c = GetParam();
    record.b1 = 300;
    record.tw = 8;
    record.b2 = 300;
    boxes.Expect(c.text, c.caption, kErrorBox);
    const sectiondata::SectionRecord s = Typed(c.six);
    boxes.VerifyAllShown();
    EXPECT_FALSE(s.IsFilled());
    EXPECT_EQ(s.b1, 300);
    EXPECT_EQ(s.tw, 8);
    EXPECT_EQ(s.b2, 300);
}

INSTANTIATE_TEST_SUITE_P(Fields, SmallPlate,
                         testing::Values(SmallPlateCase{"LowerFlangeWidth5",
                                                        {"300", "20", "500", "8", "5", "20"},
                                                        "Заданное значение (5) меньше нижней границы 10 мм",
                                                        "Поле \"Ширина нижней полки\""},
                                         SmallPlateCase{"WebThickness0",
                                                        {"300", "20", "500", "0", "300", "20"},
                                                        "Заданное значение (0) меньше нижней границы 1 мм",
                                                        "Поле \"Толщина стенки\""},
                                         SmallPlateCase{"WebThicknessHalf",
                                                        {"300", "20", "500", "0,5", "300", "20"},
                                                        "Заданное значение (0,5) меньше нижней границы 1 мм",
                                                        "Поле \"Толщина стенки\""},
                                         SmallPlateCase{"WebHeight9",
                                                        {"300", "20", "9.9", "8", "300", "20"},
                                                        "Заданное значение (9.9) меньше нижней границы 10 мм",
                                                        "Поле \"Высота стенки \""}),
                         [](const testing::TestParamInfo<SmallPlateCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(WeldFrameTest, ANegativeSizeIsRefusedAndLeavesTheSectionNotFilled) {
    record.b1 = 200;
    record.hw = 400;
    boxes.ExpectContaining("выходит за рамки допустимого диапазона");
    const sectiondata::SectionRecord s = Typed({"250", "14", "-3", "8", "250", "14"});
    boxes.VerifyAllShown();
    EXPECT_FALSE(s.IsFilled());
    EXPECT_EQ(s.b1, 200) << "nothing of a refused reading is stored";
    EXPECT_EQ(s.hw, 400);
}

TEST_F(WeldFrameTest, EnterMovesAlongTheSixSizesInARing) {
    record.b1 = record.b2 = 300;
    record.t1 = record.t2 = 20;
    record.hw = 500;
    record.tw = 8;
    frame.Write_sect();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.Edit_h2->setFocus();
    QTest::keyClick(frame.Edit_h2, Qt::Key_Return);
    EXPECT_TRUE(frame.Edit_b1->hasFocus());
    QTest::keyClick(frame.Edit_b1, Qt::Key_Return);
    EXPECT_TRUE(frame.Edit_h1->hasFocus());
}

}  // namespace
