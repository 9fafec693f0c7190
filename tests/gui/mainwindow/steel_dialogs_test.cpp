// The material dialog with the member and plate steel handlers, and the weld
// parameters dialog. Expected resistances are those of the steel tables of
// СП 16.13330.2017 (В.3, В.4), ГОСТ 27772-2015 (tables 4, 5) and
// ГОСТ Р 57837-2017 (table 7) for the range that holds 20 mm.
#include <QTest>
#include <string>

#include "sectiondata/steels.h"
#include "tests/gui/mainwindow/input_window_fixture.h"

namespace {

using input_test::Cp;
using input_test::kErrorBox;
using input_test::WhenShown;

class SteelTest : public input_test::InputWindowTest {
  protected:
    // Opens the member's material dialog, picks the standard and the grade
    // as the user does, and applies.
    void ChooseMemberSteel(int standard, const QString& grade) {
        WhenShown([this, standard, grade] {
            material.ComboBox_gost->SetItemIndex(standard);
            material.ComboBox_gostChange();
            material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf(grade));
            material.ComboBox_steelChange();
            material.BitBtn_OK->Click();
        });
        w.BitBtnMaterial->Click();
    }
    void ChoosePlateSteel(int standard, const QString& grade) {
        WhenShown([this, standard, grade] {
            material.ComboBox_gost->SetItemIndex(standard);
            material.ComboBox_gostChange();
            material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf(grade));
            material.ComboBox_steelChange();
            material.BitBtn_Cancel->Click();  // "Выход" takes the choice as well
        });
        w.BitBtnMaterial_plate->Click();
    }
};

struct SteelCase {
    const char* name;
    int sectionKind;
    int standard;
    const char* grade;  // as the list shows it: the Cyrillic С and К of the standards
    const char* key;    // as the project stores it: the Latin C and K kept
    double Ry, Run;
    const char* label;
    const char* suffix;
};

const SteelCase kSteels[] = {
    // ГОСТ 27772-2015 table 5, C345 over 10 up to 20 mm: Ryn 325, Run 470, Ry 320.
    {"Table5", 0, 0, "С345", "C345", 320, 470, "ГОСТ 27772-2015, Таблица 5, фасонный прокат", "BG"},
    // ГОСТ Р 57837-2017 table 7, C345Б over 10 up to 20 mm: Ry 320, Run 470.
    {"Table7", 0, 1, "С345Б", "C345Б", 320, 470, "ГОСТ Р 57837–2017, Таблица 7, фасонный прокат", "R"},
    // СП 16.13330.2017 table В.4, C345Б over 10 up to 20 mm: Ry 315, Run 470.
    {"TableV4", 0, 2, "С345Б", "C345Б", 315, 470, "СП 16.13330.2017, Таблица В.4, двутавры", ""},
    // ГОСТ 27772-2015 table 4, C345 over 10 up to 20 mm: Ry 315, Run 470.
    {"Table4", 1, 0, "С345", "C345", 315, 470, "ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G"},
    // СП 16.13330.2017 table В.3, C345 over 10 up to 20 mm: Ry 320, Run 470.
    {"TableV3Tubes", 1, 1, "С345", "C345", 320, 470, "СП 16.13330.2017, Таблица В.3, трубы", ""},
    {"TableV3Welded", 2, 1, "С345", "C345", 320, 470, "СП 16.13330.2017, Таблица В.3, универсальный прокат",
     ""},
    {"PerforatedTable5", 3, 0, "С345", "C345", 320, 470, "ГОСТ 27772-2015, Таблица 5, фасонный прокат", "BG"},
    // Grades whose ranges all end below 20 mm take their thickest range:
    // C235 of В.3 (2-4 mm) Ry 230, Run 360; C345K of table 5 (4-10 mm, Ryn 345,
    // Run 480, Ry 340 by СП 16.13330.2017 table В.5) Ry 340, Run 480.
    {"NoRangeHolds20mmV3", 1, 1, "С235", "C235", 230, 360, "СП 16.13330.2017, Таблица В.3, трубы", ""},
    {"NoRangeHolds20mmTable5", 4, 0, "С345К", "C345K", 340, 480,
     "ГОСТ 27772-2015, Таблица 5, фасонный прокат", "BG"},
};

class MemberSteel : public SteelTest, public testing::WithParamInterface<SteelCase> {};

TEST_P(MemberSteel, TheChosenSteelIsTakenWithItsTable) {
    const SteelCase& c = GetParam();
    d().SectionKind = c.sectionKind;
    ChooseMemberSteel(c.standard, c.grade);
    EXPECT_EQ(material.Caption(), "Выбор материала");
    const sectiondata::MaterialRecord& m = d().ProfileMaterial;
    EXPECT_EQ(m.Ry, c.Ry);
    EXPECT_EQ(m.Run, c.Run);
    EXPECT_EQ(m.GradeKeyBytes(), Cp(c.key));
    EXPECT_EQ(m.standardIndex, c.standard);
    EXPECT_EQ(m.E, 206000);
    EXPECT_EQ(m.G, 79200);
    EXPECT_EQ(m.nu, 0.3);
    EXPECT_EQ(m.density, 7850);
    EXPECT_EQ(m.gamma_m, 1.025);
    EXPECT_EQ(d().GradeBytes(), Cp(c.key));
    EXPECT_EQ(d().ProfileStandard, c.standard);
    EXPECT_EQ(w.Materials.current, 1);
    EXPECT_EQ(w.Materials.records[1].ToBytes(), m.ToBytes());
    EXPECT_EQ(w.Panel_mater->text(), c.grade);
    EXPECT_EQ(w.Label_steel->text(), c.label);
    EXPECT_EQ(w.ProfileSteelSuffix, c.suffix);
    EXPECT_EQ(w.State.ProjectModified, 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, MemberSteel, testing::ValuesIn(kSteels),
                         [](const testing::TestParamInfo<SteelCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(SteelTest, TheMinimumWeldLegFindsTheSteelWithItsTableSuffix) {
    // C375 exists only in ГОСТ 27772-2015 table 5 (key "C375BG"): Ryn 375 up
    // to 10 mm. СП 16.13330.2017 table 38, tee joint with fillet welds on both
    // sides, manual welding, 285 < Ryn <= 390, thicker element 6-10 mm: 5 mm.
    d().SectionKind = 0;
    ChooseMemberSteel(0, "С375");
    int status = -1;
    EXPECT_EQ(sectiondata::MinFilletLeg(0, 0, 0, 10, 8, &status), 5);
    EXPECT_EQ(status, sectiondata::kSteelOk);
}

TEST_F(SteelTest, TheDialogShowsTheRangesOfTheGrade) {
    material.Materials = &w.Materials;
    material.Set_Material_name(0, 0, "С245");
    material.FormShow();
    const gui::StringGrid& grid = *material.StringGrid_Prop;
    auto row = [&](int r) {
        auto& g = const_cast<gui::StringGrid&>(grid);
        return QStringList{g.Cell(0, r), g.Cell(1, r), g.Cell(2, r)};
    };
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(row(0), (QStringList{"Толщина проката, мм", "  Ryn", "  Run"}));
    EXPECT_EQ(row(1), (QStringList{"От 4 до 20 включ.", "245", "370"}));
    EXPECT_EQ(row(2), (QStringList{"Св. 20 до 40 включ.", "235", "370"}));
    EXPECT_EQ(material.GroupBox_Prop->title(), " Нормативные сопротивления стали С245, МПа");
    EXPECT_EQ(material.TableKey, "C245BG");
    EXPECT_EQ(w.Materials.records[1].Ry, 240);
    EXPECT_EQ(w.Materials.records[1].Run, 370);

    // A first range from 1 mm reads "≤", a last one up to 1000 mm "Св.".
    material.Set_Material_name(0, 2, "С255Б");
    material.ComboBox_steelChange();
    EXPECT_EQ(row(1)[0], " ≤ 10");
    EXPECT_EQ(row(grid.RowCount() - 1)[0], "Св. 100");
}

// A grade typed into the dialog's list of grades is found whichever letters
// it is typed with: the Latin C and K (of either case) as the Cyrillic С and
// К the standards and the list write (before, only the Cyrillic letters found
// it; «C345» typed with the Latin C left the list on its first grade, С245).
// The project then holds the key of the tables and the panel the grade as
// written; С345 of ГОСТ 27772-2015 table 5 over 10 up to 20 mm: Ry 320.
TEST_F(SteelTest, AGradeTypedInLatinOrCyrillicLettersIsFound) {
    struct Case {
        const char* typed;
        const char* shown;
        const char* key;
    };
    const Case cases[] = {
        {"C345", "С345", "C345"},     // Latin C
        {"С345", "С345", "C345"},     // Cyrillic С
        {"c345k", "С345К", "C345K"},  // Latin, lower case
        {"С345К", "С345К", "C345K"},  // Cyrillic
    };
    d().SectionKind = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A dialog of its own: the list's search goes on from the letters
        // typed a moment before.
        TDefine_Material_VELTForm dialog;
        Define_Material_VELTForm = &dialog;
        QString first;
        WhenShown([&dialog, &c, &first] {
            dialog.ComboBox_gost->SetItemIndex(0);
            dialog.ComboBox_gostChange();
            first = dialog.ComboBox_steel->Text();
            // Each letter as its key types it (Cyrillic ones included).
            for (const QChar letter : QString::fromUtf8(c.typed))
                QTest::sendKeyEvent(QTest::Click, dialog.ComboBox_steel, Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
            dialog.BitBtn_OK->Click();
        });
        w.BitBtnMaterial->Click();
        Define_Material_VELTForm = &material;
        EXPECT_EQ(first, "С245");
        EXPECT_EQ(w.Panel_mater->text(), c.shown);
        EXPECT_EQ(d().GradeBytes(), c.key);
        EXPECT_EQ(dialog.TableKey, std::string(c.key) + "BG");
        if (std::string(c.key) == "C345") {
            EXPECT_EQ(d().ProfileMaterial.Ry, 320);
        }
    }
}

TEST_F(SteelTest, AGradeListedUnderAnotherStandardIsNotKept) {
    material.Set_Material_name(1, 1, "С345Б");
    EXPECT_EQ(material.ComboBox_steel->Text(), "С235") << "the first grade of the list";
    material.Set_Material_name(0, 1, "");
    EXPECT_EQ(material.ComboBox_steel->Text(), "С245Б");
}

TEST_F(SteelTest, AGradeWithoutSteelIsRefusedAndTheSteelInUseStays) {
    material.Materials = &w.Materials;
    material.Set_Material_name(0, 0, "С245");
    material.FormShow();
    material.ComboBox_steel->SetItems({"С245", "С999"});
    material.ComboBox_steel->SetItemIndex(1);
    boxes.Expect("Марка стали С999 не найдена в таблицах сталей; материал не изменен", " ", kErrorBox);
    material.ComboBox_steelChange();
    EXPECT_EQ(material.ComboBox_steel->Text(), "С245");
    EXPECT_EQ(w.Materials.records[1].GradeKeyBytes(), "C245");
    EXPECT_EQ(material.TableKey, "C245BG");
}

TEST_F(SteelTest, ThePlateDialogLeavesTheMembersMaterialAsItWas) {
    d().SectionKind = project::kSectionWeldedI;
    ChooseMemberSteel(1, "С345");
    const project::MaterialTable before = w.Materials;
    const auto member = d().ProfileMaterial.ToBytes();

    ChoosePlateSteel(0, "С390");
    EXPECT_EQ(material.Caption(), "Выбор материала стенки/пластины");
    // ГОСТ 27772-2015 table 4, C390 8-50 mm: Ry 380, Run 520.
    EXPECT_EQ(d().PlateGradeBytes(), "C390");
    EXPECT_EQ(d().PlateStandard, 0);
    EXPECT_EQ(d().PlateMaterial.Ry, 380);
    EXPECT_EQ(d().PlateMaterial.Run, 520);
    EXPECT_EQ(w.Panel_mater_plate->text(), "С390");
    EXPECT_EQ(w.Label_steel_plate->text(), "ГОСТ 27772-2015, Таблица 4, универсальный прокат");
    EXPECT_EQ(w.PlateSteelSuffix, "G");

    EXPECT_EQ(w.Materials.current, before.current);
    for (int i = 0; i < project::kMaterialTableSize; ++i)
        EXPECT_EQ(w.Materials.records[static_cast<std::size_t>(i)].ToBytes(),
                  before.records[static_cast<std::size_t>(i)].ToBytes())
            << i;
    EXPECT_EQ(d().ProfileMaterial.ToBytes(), member);
    EXPECT_EQ(d().GradeBytes(), "C345");
}

TEST_F(SteelTest, OneOrTwoSteelsSwitchThePages) {
    d().SectionKind = project::kSectionWeldedI;
    w.CheckBox_same_material->SetChecked(true);
    EXPECT_EQ(d().SeparatePlateMaterial, 1);
    EXPECT_TRUE(w.TabSheet_plate->TabVisible());
    EXPECT_EQ(w.TabSheet_profil->Caption(), "Материал полок");
    EXPECT_EQ(w.TabSheet_plate->Caption(), "Материал стенки");
    EXPECT_EQ(w.Panel_mater_plate->text(), "") << "no plate steel chosen yet";
    w.CheckBox_same_material->SetChecked(false);
    EXPECT_EQ(d().SeparatePlateMaterial, 0);
    EXPECT_FALSE(w.TabSheet_plate->TabVisible());
    EXPECT_EQ(w.TabSheet_profil->Caption(), "Материал");
    d().SectionKind = project::kSectionComposed;
    w.CheckBox_same_material->SetChecked(true);
    EXPECT_EQ(w.TabSheet_profil->Caption(), "Материал профиля");
    EXPECT_EQ(w.TabSheet_plate->Caption(), "Материал пластины");
}

TEST_F(SteelTest, AStandardOutsideTheKindsListLeavesTheLabel) {
    d().SectionKind = project::kSectionRolledI;
    d().ProfileStandard = 1;
    w.Set_Label_steel();
    d().SectionKind = project::kSectionTube;
    d().ProfileStandard = 2;
    w.Set_Label_steel();
    EXPECT_EQ(w.Label_steel->text(), "ГОСТ Р 57837–2017, Таблица 7, фасонный прокат");
    EXPECT_EQ(w.ProfileSteelSuffix, "R");
}

// --- Weld parameters ------------------------------------------------------------

class WeldTest : public SteelTest {
  protected:
    void SetUp() override {
        // C245 of ГОСТ 27772-2015 table 5 at 20 mm: Ry 240, Run 370.
        sectiondata::MaterialRecord& m = w.Materials.records[1];
        m.SetGradeKeyBytes("C245");
        m.Ry = 240;
        m.Run = 370;
        w.Materials.current = 1;
    }
    // Accepted weld parameters already in the project.
    void SetAccepted() {
        w.WeldParam = {};
        w.WeldParam.set = 1;
        w.WeldParam.Rwf = 200;
        w.WeldParam.Rwz = 160;
        d().WeldParamsSet = 1;
        d().Rwf = 200;
        d().WeldKind = 0;
    }
};

TEST_F(WeldTest, AcceptingTheProposalsSetsTheParameters) {
    QStringList shown;
    WhenShown([this, &shown] {
        shown << weld.Label_Run->text() << weld.Edit_Run->Text() << weld.Edit_Rwz->Text()
              << weld.Edit_Rwy->Text() << weld.LabeledEdit_Rwf->Text() << weld.LabeledEdit_beta_f->Text()
              << weld.LabeledEdit_beta_z->Text() << weld.LabeledEdit_gamma_wf->Text()
              << weld.LabeledEdit_gamma_wz->Text();
        weld.RadioGroupVidSvarki->SetItemIndex(1);
        weld.BitBtn_Accept->Click();
    });
    w.SpeedButton_WeldParam->Click();
    // Run 370; Rwz = 0.45 * 370 = 166.5 shown as 167; Rwy = 0.85 * 240 = 204.0.
    EXPECT_EQ(shown,
              (QStringList{"Run для стали С245", "370", "167", "204.0", "215", "0.7", "1.0", "1.0", "1.0"}));
    const sectiondata::WeldParamRecord& p = w.WeldParam;
    EXPECT_EQ(p.set, 1);
    EXPECT_EQ(p.Rwf, 215);
    EXPECT_EQ(p.Rwz, 167);
    EXPECT_EQ(p.Rwy, 204);
    EXPECT_DOUBLE_EQ(p.Rws, 139.2);  // 0.58 * 240
    EXPECT_EQ(p.beta_f, 0.7);
    EXPECT_EQ(p.beta_z, 1.0);
    EXPECT_EQ(p.gamma_wf, 1.0);
    EXPECT_EQ(p.gamma_wz, 1.0);
    EXPECT_EQ(d().WeldParamsSet, 1);
    EXPECT_EQ(d().WeldKind, 1);
    EXPECT_EQ(d().Rwf, 215);
    EXPECT_EQ(weld.Caption(), "Параметры сварных швов");
}

TEST_F(WeldTest, CancelLeavesTheRecordAsItWas) {
    SetAccepted();
    const auto before = w.WeldParam.ToBytes();
    WhenShown([this] {
        weld.LabeledEdit_Rwf->SetText("300");
        weld.BitBtn_Exit->Click();
    });
    w.SpeedButton_WeldParam->Click();
    EXPECT_EQ(w.WeldParam.ToBytes(), before);
    EXPECT_EQ(d().WeldParamsSet, 1);
    EXPECT_EQ(d().Rwf, 200);
}

TEST_F(WeldTest, ARefusedAcceptanceLeavesTheRecordAsItWas) {
    SetAccepted();
    const auto before = w.WeldParam.ToBytes();
    boxes.Expect("Заданный коэффициент γ_wf выходит за допустимые границы (0.9-1.0)", " ", kErrorBox);
    WhenShown([this] {
        weld.LabeledEdit_Rwf->SetText("250");
        weld.LabeledEdit_gamma_wf->SetText("0.89");
        weld.BitBtn_Accept->Click();  // refused: the dialog stays open
        EXPECT_TRUE(weld.isVisible());
        weld.BitBtn_Exit->Click();
    });
    w.SpeedButton_WeldParam->Click();
    EXPECT_EQ(w.WeldParam.ToBytes(), before);
    EXPECT_EQ(d().Rwf, 200);
}

struct WeldRangeCase {
    const char* name;
    std::function<gui::Edit*(TWeld_ParamForm&)> field;
    const char* text;
    const char* refusal;  // nullptr: accepted
    const char* caption = " ";
};

const WeldRangeCase kWeldRanges[] = {
    {"Rwf180", [](auto& f) { return f.LabeledEdit_Rwf; }, "180", nullptr},
    {"Rwf340", [](auto& f) { return f.LabeledEdit_Rwf; }, "340", nullptr},
    {"Rwf179", [](auto& f) { return f.LabeledEdit_Rwf; }, "179",
     "Заданное расчетное сопротивление шва срезу Rwf выходит за допустимые границы (180-340 МПа)"},
    {"Rwf341", [](auto& f) { return f.LabeledEdit_Rwf; }, "341",
     "Заданное расчетное сопротивление шва срезу Rwf выходит за допустимые границы (180-340 МПа)"},
    {"RwfText", [](auto& f) { return f.LabeledEdit_Rwf; }, "x",
     "Строка (x) не может быть преобразована в число",
     "Недопустимое числовое значение в поле \"Rwf, табл. Г.2. СП 16.13330.2017\""},
    {"BetaF11", [](auto& f) { return f.LabeledEdit_beta_f; }, "1.1", nullptr},
    {"BetaF069", [](auto& f) { return f.LabeledEdit_beta_f; }, "0.69",
     "Заданный коэффициент β_f выходит за допустимые границы (0.7-1.1)"},
    {"BetaZ115", [](auto& f) { return f.LabeledEdit_beta_z; }, "1.15", nullptr},
    {"BetaZ116", [](auto& f) { return f.LabeledEdit_beta_z; }, "1.16",
     "Заданный коэффициент β_z выходит за допустимые границы (1.0-1.15)"},
    {"GammaWf09", [](auto& f) { return f.LabeledEdit_gamma_wf; }, "0,9", nullptr},
    {"GammaWz101", [](auto& f) { return f.LabeledEdit_gamma_wz; }, "1.01",
     "Заданный коэффициент γ_wz выходит за допустимые границы (0.9-1.0)"},
    {"RwyBelow084Ry", [](auto& f) { return f.Edit_Rwy; }, "201.5",
     "Заданное расчетное сопротивление стыковых соединений растяжению... Rwy выходит за допустимые границы "
     "МПа)"},
    {"RwyAtRy", [](auto& f) { return f.Edit_Rwy; }, "240", nullptr},
};

class WeldRange : public WeldTest, public testing::WithParamInterface<WeldRangeCase> {};

TEST_P(WeldRange, BoundsAreIncluded) {
    const WeldRangeCase& c = GetParam();
    if (c.refusal != nullptr) boxes.Expect(c.refusal, c.caption, kErrorBox);
    WhenShown([this, &c] {
        c.field(weld)->SetText(c.text);
        weld.BitBtn_Accept->Click();
        if (weld.isVisible()) weld.BitBtn_Exit->Click();
    });
    w.SpeedButton_WeldParam->Click();
    EXPECT_EQ(d().WeldParamsSet, c.refusal == nullptr ? 1 : 0);
    EXPECT_EQ(w.WeldParam.set, c.refusal == nullptr ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Values, WeldRange, testing::ValuesIn(kWeldRanges),
                         [](const testing::TestParamInfo<WeldRangeCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(WeldTest, WithoutASteelTheShearResistanceAtTheFusionBoundaryIsRefused) {
    w.Materials = {};
    boxes.Expect("Заданное расчетное сопротивление шва срезу Rwz выходит за допустимые границы (140-340 МПа)",
                 " ", kErrorBox);
    WhenShown([this] {
        weld.BitBtn_Accept->Click();
        weld.BitBtn_Exit->Click();
    });
    w.SpeedButton_WeldParam->Click();
    EXPECT_EQ(d().WeldParamsSet, 0);
}

}  // namespace
