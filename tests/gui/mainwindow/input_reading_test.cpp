// Reading the whole input into the project data, filling it back, and the
// check of the weld data.
#include <limits>
#include <tuple>
#include <utility>

#include "sectiondata/standart_profil.h"
#include "tests/gui/mainwindow/input_window_fixture.h"

namespace {

using input_test::Cp;
using input_test::kErrorBox;
using input_test::kWarningBox;
using input_test::WhenShown;
using project::SelectProfData;
using project::WeldedSectionSettings;

// A full project of the given section kind (composed: of the given kind).
SelectProfData Project(int kind, int composedKind = 2) {
    // Value-initialised, so every field not set below is zero; the comma pairs set element 0 and
    // element 1 of each column.
    SelectProfData p{};
    p.ElementCount = 2;
    p.L[0] = 6000, p.L[1] = 3000;
    p.lef_XZ[0] = 6000, p.lef_XZ[1] = 1500;
    p.lef_XY[0] = 3000, p.lef_XY[1] = 3000;
    p.mu_XZ[0] = 1, p.mu_XZ[1] = 0.5;
    p.mu_XY[0] = 0.5, p.mu_XY[1] = 1;
    p.l_c[0] = 0, p.l_c[1] = kind == project::kSectionTube ? 0 : 1500;  // tubes have no l_c column
    p.RsuCount[0] = 1, p.RsuCount[1] = 2;
    // Element 0 gets one design-force row and element 1 the first of its two; the second row stays
    // zero except qz[1][1]. The round trip later demands all of these unchanged.
    p.Rsu[0][0] = {-150, 80, 40, 0, 0};
    p.Rsu[1][0] = {0, 20, 0, 0, 0};
    p.qz[1][1] = 12;
    p.gamma_n = 0.8;
    p.GammaNItem = 2;  // fourth item of 1.2, 1.1, 1.0, 0.8, less one
    p.gamma_c = 0.95;
    p.Krn = 0.85;
    p.Strela = 12.5;
    p.DeltaLimitN = 250;
    p.SupportScheme = 1;
    p.G1_Count = 2;
    p.G1_Load = 0;
    p.Gruppa = 1;
    p.ElementClass = 2;
    p.SizeLimitsOn = 1;
    p.LimitWidth = 300;
    p.LimitHeight = 600;
    p.SimpleBeam = 0;
    p.EdgeStepGiven = 1;
    p.EdgeStep = 1500;
    p.EdgeArrangement = 1;
    p.FlexCompA = 180;
    p.FlexCompB = 60;
    p.FlexTens = 300;
    p.QyPosition = 1;
    p.DvutavrBase = 11;
    p.TavrBase = 35;
    p.SectionKind = kind;
    // The grade key bytes C345 match the material record the fixture makes current, so reading
    // them back from the material gives the same bytes.
    p.Grade = {'C', '3', '4', '5'};
    p.gamma_m = 1.025;
    switch (kind) {
        case project::kSectionRolledI:
            p.SeriesItem = 3, p.Series = 14;
            break;
        case project::kSectionTube:
            p.Series = 10;
            break;
        case project::kSectionWeldedI:
            p.SeriesItem = -1, p.Series = -1;
            break;
        case project::kSectionPerforated:
            p.SeriesItem = 1, p.Series = 12;
            p.PerforK = 1.35;
            p.PerforAlfa = 55;
            break;
        case project::kSectionComposed:
            p.ComposedKind = composedKind;
            p.SeriesItem = composedKind == 2 ? 4 : 2;
            p.Series = composedKind == 2 ? 15 : 37;
            p.PlateThickness = 12;
            p.PlateWidth = 250;
            p.kf = 6;
            break;
        default:
            break;
    }
    return p;
}

// Welded-section settings whose every range has its minimum below its maximum, so none of them can
// be refused when read back.
WeldedSectionSettings Welded() {
    WeldedSectionSettings w{};
    w.gamma_c = 0.95;
    w.lambda0 = 120;
    w.EdgeStep = 1500;
    w.delta_lambda = 1.5;
    w.delta_w = 0;  // given as "*"
    w.delta_f = 1.1;
    w.RoundHeight = 10;
    w.PlateList = 0;
    w.RoundWidth = 10;
    w.MinFlangeThickness = 12, w.MaxFlangeThickness = 36;
    w.MinWebThickness = 8, w.MaxWebThickness = 16;
    w.MinFlangeWidth = 250, w.MaxFlangeWidth = 600;
    w.MinWebHeight = 400, w.MaxWebHeight = 1200;
    w.OwnLimits = 1;
    return w;
}

using Fields = std::vector<std::pair<std::string, double>>;

// The values the reading of the input takes from the controls.
Fields ReadValues(const SelectProfData& p, const WeldedSectionSettings& w) {
    // The values become name and value pairs so a mismatch in EXPECT_EQ names its field; integers
    // widen to double. Which names appear depends on the kind, in the same way the reading takes
    // controls for that kind.
    Fields f = {{"DeltaLimitN", p.DeltaLimitN},
                {"Strela", p.Strela},
                {"gamma_n", p.gamma_n},
                {"GammaNItem", p.GammaNItem},
                {"gamma_c", p.gamma_c},
                {"Gruppa", p.Gruppa},
                {"ElementClass", p.ElementClass},
                {"G1_Count", p.G1_Count},
                {"G1_Load", p.G1_Load},
                {"SupportScheme", p.SupportScheme},
                {"EdgeArrangement", p.EdgeArrangement},
                {"Krn", p.Krn},
                {"FlexCompA", p.FlexCompA},
                {"FlexCompB", p.FlexCompB},
                {"FlexTens", p.FlexTens},
                {"LimitWidth", p.LimitWidth},
                {"LimitHeight", p.LimitHeight},
                {"SimpleBeam", p.SimpleBeam},
                {"EdgeStepGiven", p.EdgeStepGiven},
                {"Series", p.Series},
                {"gamma_m", p.gamma_m}};
    // A tube project has no series item or stiffener step among the values read, so neither is
    // compared for it.
    if (p.SectionKind != project::kSectionTube)
        f.insert(f.end(), {{"SeriesItem", p.SeriesItem}, {"EdgeStep", p.EdgeStep}});
    if (p.SectionKind == project::kSectionPerforated)
        f.insert(f.end(), {{"PerforK", p.PerforK}, {"PerforAlfa", p.PerforAlfa}});
    if (p.SectionKind == project::kSectionComposed)
        f.insert(f.end(), {{"PlateThickness", p.PlateThickness}, {"PlateWidth", p.PlateWidth}, {"kf", p.kf}});
    if (p.SectionKind == project::kSectionWeldedI)
        f.insert(f.end(), {{"w.gamma_c", w.gamma_c},
                           {"w.lambda0", w.lambda0},
                           {"w.EdgeStep", w.EdgeStep},
                           {"w.delta_lambda", w.delta_lambda},
                           {"w.delta_w", w.delta_w},
                           {"w.delta_f", w.delta_f},
                           {"w.RoundHeight", w.RoundHeight},
                           {"w.PlateList", w.PlateList},
                           {"w.RoundWidth", w.RoundWidth},
                           {"w.MinFlangeThickness", w.MinFlangeThickness},
                           {"w.MaxFlangeThickness", w.MaxFlangeThickness},
                           {"w.MinWebThickness", w.MinWebThickness},
                           {"w.MaxWebThickness", w.MaxWebThickness},
                           {"w.MinFlangeWidth", w.MinFlangeWidth},
                           {"w.MaxFlangeWidth", w.MaxFlangeWidth},
                           {"w.MinWebHeight", w.MinWebHeight},
                           {"w.MaxWebHeight", w.MaxWebHeight},
                           {"w.OwnLimits", w.OwnLimits}});
    return f;
}

// Overwrites every value the reading takes, so that a value not read shows.
void Scramble(SelectProfData& p, WeldedSectionSettings& w) {
    // Every field the reading may take is set to -7, a value Project and Welded never use, so a
    // field the reading skips keeps -7 and the comparison with the source names it. Fields of
    // other kinds are scrambled too but compared only when their kind is read.
    for (double* x : {&p.DeltaLimitN,
                      &p.Strela,
                      &p.gamma_n,
                      &p.gamma_c,
                      &p.Krn,
                      &p.FlexCompA,
                      &p.FlexCompB,
                      &p.FlexTens,
                      &p.LimitWidth,
                      &p.LimitHeight,
                      &p.EdgeStep,
                      &p.PerforK,
                      &p.PerforAlfa,
                      &p.PlateThickness,
                      &p.PlateWidth,
                      &p.kf,
                      &p.gamma_m,
                      &w.gamma_c,
                      &w.lambda0,
                      &w.EdgeStep,
                      &w.delta_lambda,
                      &w.delta_w,
                      &w.delta_f,
                      &w.RoundHeight,
                      &w.PlateList,
                      &w.RoundWidth,
                      &w.MinFlangeThickness,
                      &w.MaxFlangeThickness,
                      &w.MinWebThickness,
                      &w.MaxWebThickness,
                      &w.MinFlangeWidth,
                      &w.MaxFlangeWidth,
                      &w.MinWebHeight,
                      &w.MaxWebHeight})
        *x = -7;
    for (std::int32_t* x : {&p.GammaNItem, &p.Gruppa, &p.G1_Count, &p.G1_Load, &p.SupportScheme,
                            &p.EdgeArrangement, &p.SimpleBeam, &p.EdgeStepGiven, &p.Series, &p.SeriesItem})
        *x = -7;
    // ElementClass is set on its own, outside the two typed lists of pointers.
    p.ElementClass = -7;
    w.OwnLimits = 7;
    // The zeroed grade shows that the key bytes checked after reading come from the current
    // material, not from what was already stored.
    p.Grade.fill(0);
}

class InputReadingTest : public input_test::InputWindowTest {
  protected:
    // Record 1 gets the same grade bytes and gamma_m as Project and becomes the current material,
    // so the grade and gamma_m read back equal the source project.
    InputReadingTest() {
        // The member's steel as the material dialog leaves it.
        sectiondata::MaterialRecord& m = w.Materials.records[1];
        m.SetGradeKeyBytes("C345");
        m.gamma_m = 1.025;
        m.Ry = 320;
        m.Run = 470;
        w.Materials.current = 1;
    }
    // Fills the window from a project; no box may appear.
    void Show(const SelectProfData& p, const WeldedSectionSettings& settings = Welded()) {
        *w.ProfData = p;
        w.WeldSettings = settings;
        // Fill_field pushes both the project and the welded settings into the controls; the
        // reading tests below start from this state.
        w.Fill_field();
    }
};

struct KindCase {
    const char* name;
    int kind;
    int composedKind;
};

class RoundTrip : public InputReadingTest, public testing::WithParamInterface<KindCase> {};

// Every kind goes through fill, scramble and read, and must come back with each read value equal
// to the source.
TEST_P(RoundTrip, WhatIsFilledIsReadBack) {
    const SelectProfData src = Project(GetParam().kind, GetParam().composedKind);
    const WeldedSectionSettings settings = Welded();
    Show(src, settings);
    boxes.VerifyAllShown();
    // LengthsApplied of 1 shows that the filling applied the length table once.
    EXPECT_EQ(w.State.LengthsApplied, 1);

    // d() is the project data the window reads into; Read_data returns 0 when every field was
    // taken, while the refusal tests get a positive count.
    Scramble(d(), w.WeldSettings);
    ASSERT_EQ(w.Read_data(), 0);
    EXPECT_EQ(ReadValues(d(), w.WeldSettings), ReadValues(src, settings));
    EXPECT_EQ(d().GradeBytes(), "C345");
    if (src.SectionKind == project::kSectionTube) {
        EXPECT_EQ(w.State.TubeShape, 4) << "round tubes";
    }

    // The element table comes back from the length table in mm.
    for (int e = 0; e < 2; ++e) {
        // Chained assignment zeroes all six columns of both elements, so the apply click must
        // rewrite every one from the length table.
        d().L[e] = d().lef_XZ[e] = d().lef_XY[e] = d().l_c[e] = d().mu_XZ[e] = d().mu_XY[e] = 0;
    }
    w.BitBtn_ApplyLenClick();
    for (std::size_t e = 0; e < 2; ++e) {
        EXPECT_DOUBLE_EQ(d().L[e], src.L[e]) << e;
        EXPECT_DOUBLE_EQ(d().lef_XZ[e], src.lef_XZ[e]) << e;
        EXPECT_DOUBLE_EQ(d().lef_XY[e], src.lef_XY[e]) << e;
        EXPECT_DOUBLE_EQ(d().mu_XZ[e], src.mu_XZ[e]) << e;
        EXPECT_DOUBLE_EQ(d().mu_XY[e], src.mu_XY[e]) << e;
        EXPECT_DOUBLE_EQ(d().l_c[e], src.l_c[e]) << e;
    }
    // The design forces were not touched by the filling.
    EXPECT_EQ(d().RsuCount, src.RsuCount);
    EXPECT_EQ(d().Rsu, src.Rsu);
    EXPECT_EQ(d().qz, src.qz);
}

// composedKind 0 and 2 take the two branches of Project's composed case.
INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip,
                         testing::Values(KindCase{"Rolled", project::kSectionRolledI, 0},
                                         KindCase{"Tube", project::kSectionTube, 0},
                                         KindCase{"Welded", project::kSectionWeldedI, 0},
                                         KindCase{"Perforated", project::kSectionPerforated, 0},
                                         KindCase{"ComposedTee", project::kSectionComposed, 0},
                                         KindCase{"ComposedIBeam", project::kSectionComposed, 2}),
                         [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// The stored section of a rectangular-tube project brings the orientation
// of its checks back with it: the window keeps it with the radio group.
TEST_F(InputReadingTest, FillingARectangularTubeProjectBringsItsOrientationBack) {
    // Each pass starts from the opposite orientation (1 - orientation), so a filling that leaves
    // the window's orientation alone fails both the state check and the radio-group check.
    for (int orientation : {1, 0}) {
        SCOPED_TRACE(orientation);
        SelectProfData p = Project(project::kSectionTube);
        p.Series = sectiondata::kSeriesRectTube;
        sectiondata::TStandartProfil catalogue;
        catalogue.SetProfil_Tube(sectiondata::kSeriesRectTube);
        sectiondata::SectionRecord s;
        // SetSectionFromTubeRow returns 0 when row 3 of the rectangular-tube series was set into s
        // with the given orientation.
        ASSERT_EQ(catalogue.SetSectionFromTubeRow(s, sectiondata::kSeriesRectTube, 3, orientation), 0);
        w.State.ShownSection = s;
        w.State.ShownSectionKind = 3;
        w.State.TubeOrientation = 1 - orientation;
        Show(p);
        EXPECT_EQ(w.State.TubeOrientation, orientation);
        EXPECT_EQ(w.SectSelectCom_ParamFrame1->RadioGroup_orient->ItemIndex(), orientation);
    }
}

TEST_F(InputReadingTest, FillingShowsListValuesAsItemsAndOthersAsText) {
    // Each changed value takes a different path: 0.9 is not an item, so it shows as text with
    // index -1; 1.05 selects item 3; a limit of 400 leaves the preset item 3; QyPosition 5 is
    // written back as 2; FlexCompB 0 hides Edit2; a step of -1 shows as "0"; standard 1 picks the
    // steel label and the suffix "R".
    SelectProfData p = Project(project::kSectionRolledI);
    p.gamma_n = 0.9;
    p.gamma_c = 1.05;
    p.DeltaLimitN = 400;  // no item "l/400"
    p.QyPosition = 5;
    p.FlexCompB = 0;
    p.EdgeStep = -1;
    p.ProfileStandard = 1;
    w.ComboBox_Delta_lim->SetItemIndex(3);
    Show(p);
    EXPECT_EQ(w.ComboBox_gamma_n->Text(), "0.9");
    EXPECT_EQ(w.ComboBox_gamma_n->ItemIndex(), -1);
    EXPECT_EQ(w.ComboBox_gamma_c->ItemIndex(), 3);
    EXPECT_EQ(w.ComboBox_Delta_lim->ItemIndex(), 3) << "a limit not in the list leaves the list as it was";
    EXPECT_EQ(d().QyPosition, 2);
    EXPECT_EQ(w.ComboBox_index_Qy->ItemIndex(), 2);
    EXPECT_TRUE(w.Edit2->isHidden());
    EXPECT_EQ(w.LabeledEdit_a->Text(), "0");
    EXPECT_EQ(w.Label_plane->text(), "Количество элементов 2");
    EXPECT_EQ(w.Panel_mater->text(), "С345") << "the stored key C345 shown in the standard's letters";
    EXPECT_EQ(w.Label_steel->text(), "ГОСТ Р 57837–2017, Таблица 7, фасонный прокат");
    EXPECT_EQ(w.ProfileSteelSuffix, "R");

    // A second fill on the same window: 1.1 is item 1, a limit of 0 selects item 0, and zero
    // elements give the "not given" line instead of a count.
    p.gamma_n = 1.1;
    p.DeltaLimitN = 0;
    p.ElementCount = 0;
    Show(p);
    EXPECT_EQ(w.ComboBox_gamma_n->ItemIndex(), 1);
    EXPECT_EQ(w.ComboBox_Delta_lim->ItemIndex(), 0);
    EXPECT_EQ(w.Label_plane->text(), "Длины элементов не заданы");
}

// --- Refusals ---------------------------------------------------------------------

struct RefusalCase {
    // One refusal: the kind passed to Project, the change made after a clean fill, and the exact
    // text and caption of the single error box expected.
    const char* name;
    int kind;
    std::function<void(TSelectProfilSectForm&)> change;
    const char* text;
    const char* caption;
};

// Each row changes one control and expects one box. The text echoes the value as typed, with a
// comma turned into a point, and the range with two decimals, for example "1e308" against "(0.00 :
// 10000.00)". The caption carries the field's label, so a row breaks when a label changes.
const RefusalCase kRefusals[] = {
    // The building's span is a number of metres as the element lengths, 0
    // for the beam's own span (it took any text, "abc" as well).
    {"BuildingSpan", 0, [](auto& w) { w.Edit_span->SetText("abc"); },
     "Строка (abc) не может быть преобразована в число",
     "Недопустимое числовое значение в поле \"Размер пролета здания*, м\""},
    {"BuildingSpanBelowZero", 0, [](auto& w) { w.Edit_span->SetText("-6"); },
     "Заданное значение (-6) выходит за рамки допустимого диапазона (0.00 : 1000.00)",
     "Поле \"Размер пролета здания*, м\""},
    {"Camber", 0, [](auto& w) { w.Edit_strela->SetText("abc"); },
     "Строка (abc) не может быть преобразована в число",
     "Недопустимое числовое значение в поле \"Строительный подъем, мм\""},
    // γn and γc are factors of the codes, not any number (once any positive
    // number was taken, and γc = 10 divided every factor by ten).
    {"GammaN", 0, [](auto& w) { w.ComboBox_gamma_n->SetText("0"); },
     "Заданное значение (0) выходит за рамки допустимого диапазона (0.80 : 1.30)",
     "Поле \"Коэффициент надежности по ответственности  γn\""},
    // A value typed with a comma is repeated in the user's separator, the
    // range's (the box read "(1,5) … (0.80 : 1.30)").
    {"GammaNAboveItsRange", 0, [](auto& w) { w.ComboBox_gamma_n->SetText("1,5"); },
     "Заданное значение (1.5) выходит за рамки допустимого диапазона (0.80 : 1.30)",
     "Поле \"Коэффициент надежности по ответственности  γn\""},
    {"GammaC", 0, [](auto& w) { w.ComboBox_gamma_c->SetText("-1"); },
     "Заданное значение (-1) выходит за рамки допустимого диапазона (0.50 : 1.20)",
     "Поле \"Коэффициент условий работы   γc\""},
    {"GammaCOfTen", 0, [](auto& w) { w.ComboBox_gamma_c->SetText("10"); },
     "Заданное значение (10) выходит за рамки допустимого диапазона (0.50 : 1.20)",
     "Поле \"Коэффициент условий работы   γc\""},
    {"SlendernessNotTaken", 0, [](auto& w) { w.Edit_Tens->SetText(""); },
     "Не заданы коэффициенты предельной гибкости", ""},
    {"Krn", 0, [](auto& w) { w.Edit_Krn->SetText("0,6"); },
     "Заданное значение (0.6) выходит за рамки допустимого диапазона (0.70 : 1.00)",
     "Поле \"Коэффициент перехода к нормативной нагрузке\""},
    {"FlexCompA", 0, [](auto& w) { w.Edit1->SetText("100"); },
     "Заданное значение (100) выходит за рамки допустимого диапазона (120.00 : 220.00)",
     "Поле \"Коэфф. 1 предельной гибкости при сжатии\""},
    {"FlexCompB", 0, [](auto& w) { w.Edit2->SetText("61"); },
     "Заданное значение (61) выходит за рамки допустимого диапазона (0.00 : 60.00)",
     "Поле \"Коэфф. 2 предельной гибкости при сжатии\""},
    {"FlexTens", 0, [](auto& w) { w.Edit_Tens->SetText("401"); },
     "Заданное значение (401) выходит за рамки допустимого диапазона (150.00 : 400.00)",
     "Поле \"Коэфф. предельной гибкости при растяжении\""},
    // The size limits, the camber, k and the plate of a composed beam keep
    // to the ranges the reader holds a file to (they took any number, up to
    // 1e308, before): 0..10 m, ±1 m, 1.1..1.7, 2..200 mm, 10..5000 mm and a
    // weld leg of 1..100 mm.
    {"WidthLimit", 0, [](auto& w) { w.Edit_width->SetText("-5"); },
     "Заданное значение (-5) выходит за рамки допустимого диапазона (0.00 : 10000.00)",
     "Поле \"Ширина полки, мм\""},
    {"HeightLimitOf1e308", 0, [](auto& w) { w.Edit_height->SetText("1e308"); },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (0.00 : 10000.00)",
     "Поле \"Высота профиля, мм\""},
    {"CamberOf1001", 0, [](auto& w) { w.Edit_strela->SetText("1001"); },
     "Заданное значение (1001) выходит за рамки допустимого диапазона (-1000.00 : 1000.00)",
     "Поле \"Строительный подъем, мм\""},
    {"StepZeroWhileNotGiven", 0,
     [](auto& w) {
         // With the step not given (item 0), a step of 0 is refused; with the step given (item 1),
         // 0 is taken, as AStiffenerStepOfZeroNeedsTheStepGiven shows.
         w.RadioGroup_CheckEdge->SetItemIndex(0);
         w.LabeledEdit_a->SetText("0");
     },
     // The step keeps to its range, 10 mm to 1000 m as the element
     // lengths (it took any positive number, down to 1e-320 mm, before).
     "Заданное значение (0) выходит за рамки допустимого диапазона (10.00 : 1000000.00)",
     "Поле \"Шаг поперечных ребер (мм)   \""},
    {"StepBeyondItsRange", 0,
     [](auto& w) {
         // Even with the step given, a nonzero step must keep to the range, so 1e-320 is refused.
         w.RadioGroup_CheckEdge->SetItemIndex(1);
         w.LabeledEdit_a->SetText("1e-320");
     },
     "Заданное значение (1e-320) выходит за рамки допустимого диапазона (10.00 : 1000000.00)",
     "Поле \"Шаг поперечных ребер (мм)   \""},
    {"StepAboveItsRange", 0,
     [](auto& w) {
         w.RadioGroup_CheckEdge->SetItemIndex(0);
         w.LabeledEdit_a->SetText("1e308");
     },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (10.00 : 1000000.00)",
     "Поле \"Шаг поперечных ребер (мм)   \""},
    {"ExpansionRatio", 3, [](auto& w) { w.ComboBox_attit->SetText("k"); },
     "Строка (k) не может быть преобразована в число",
     "Недопустимое числовое значение в поле \"Степень развития профиля\""},
    {"ExpansionRatioOf1e308", 3, [](auto& w) { w.ComboBox_attit->SetText("1e308"); },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (1.10 : 1.70)",
     "Поле \"Степень развития профиля\""},
    {"CuttingAngle", 3, [](auto& w) { w.Edit_alfa->SetText("30"); },
     "Заданное значение (30) выходит за рамки допустимого диапазона (40.00 : 70.00)",
     "Поле \"Угол α, град\""},
    {"PlateThickness", 4, [](auto& w) { w.Edit_thick_comp->SetText("0"); },
     "Заданное значение (0) выходит за рамки допустимого диапазона (2.00 : 200.00)",
     "Поле \"Толщина пластины, мм\""},
    {"PlateThicknessOf1e308", 4, [](auto& w) { w.Edit_thick_comp->SetText("1e308"); },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (2.00 : 200.00)",
     "Поле \"Толщина пластины, мм\""},
    {"PlateWidthOf1e308", 4, [](auto& w) { w.Edit_width_comp->SetText("1e308"); },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (10.00 : 5000.00)",
     "Поле \"Ширина пластины, мм\""},
    {"WeldLeg", 4, [](auto& w) { w.Edit_kf_comp->SetText("-6"); },
     "Заданное значение (-6) выходит за рамки допустимого диапазона (1.00 : 100.00)",
     "Поле \"Катет сварного шва, мм\""},
    {"WeldLegOf1e308", 4, [](auto& w) { w.Edit_kf_comp->SetText("1e308"); },
     "Заданное значение (1e308) выходит за рамки допустимого диапазона (1.00 : 100.00)",
     "Поле \"Катет сварного шва, мм\""},
    {"WebSlenderness", 2, [](auto& w) { w.LabeledEdit_lambda0->SetText("-1"); },
     "Заданное значение (-1) выходит за рамки допустимого диапазона (больше 0)",
     "Поле \"Начальная гибкость стенки\""},
    {"DeltaLambda", 2, [](auto& w) { w.Edit_d_lambda->SetText("3"); },
     "Заданное значение (3) выходит за рамки допустимого диапазона (больше 0, не больше 2.50)",
     "Поле \"Коэффициенты \""},
    {"DeltaWEmpty", 2, [](auto& w) { w.Edit_d_w->SetText(""); },
     "Заданное значение () выходит за рамки допустимого диапазона (больше 0, не больше 2.00)",
     "Поле \"Коэффициенты \""},
    {"DeltaF", 2, [](auto& w) { w.Edit_d_f->SetText("1.2"); },
     "Заданное значение (1.2) выходит за рамки допустимого диапазона (больше 0, не больше 1.15)",
     "Поле \"Коэффициенты \""},
    {"RoundWidthUnderTheWidthLimitCaption", 2, [](auto& w) { w.Edit_round_width->SetText("0"); },
     "Заданное значение (0) выходит за рамки допустимого диапазона (больше 0)", "Поле \"Ширина полки, мм\""},
    {"MaxWebHeight", 2, [](auto& w) { w.Edit_max_hsten->SetText("x"); },
     "Строка (x) не может быть преобразована в число",
     "Недопустимое числовое значение в поле \"Макс. высота стенки\""},
};

// Refusal runs each row on a fresh fixture, so no change from an earlier row is left in the
// controls.
class Refusal : public InputReadingTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, OneBoxNamesTheField) {
    const RefusalCase& c = GetParam();
    Show(Project(c.kind));
    c.change(w);
    // The box is expected only after the change, right before Read_data; any box during Show would
    // be unexpected and fail the test.
    boxes.Expect(c.text, c.caption, kErrorBox);
    EXPECT_GT(w.Read_data(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, Refusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& i) {
                             return std::string(i.param.name);
                         });

// Item numbers read from a file are shown only through the bounds of their
// lists: the group of structures is stored counted from 1, the plate list of
// the welded settings as a real number; a value past either end leaves no
// item or the last one, a stored value that is no number leaves the choice.
struct StoredItemCase {
    // The stored group number, the stored plate list, and the item each radio group must show
    // after filling.
    const char* name;
    std::int32_t gruppa;
    double plateList;
    int gruppaItem;
    int plateListItem;
};

class StoredItems : public InputReadingTest, public testing::WithParamInterface<StoredItemCase> {};

TEST_P(StoredItems, AreShownWithinTheirLists) {
    const StoredItemCase& c = GetParam();
    SelectProfData p = Project(project::kSectionWeldedI);
    p.Gruppa = c.gruppa;
    WeldedSectionSettings settings = Welded();
    settings.PlateList = c.plateList;
    // The plate-list group is preset to item 1, so the NaN case can show that an unreadable value
    // leaves the choice where it was.
    w.RadioGroup_sort->SetItemIndex(1);
    Show(p, settings);
    EXPECT_EQ(w.RadioGroup_gruppa->ItemIndex(), c.gruppaItem);
    EXPECT_EQ(w.RadioGroup_sort->ItemIndex(), c.plateListItem);
}

// Group 3 shows item 2 because it is counted from 1; INT32_MIN shows no item (-1) and INT32_MAX
// the last item 3. Plate list 0.0 shows item 0, -1e300 no item and 1e300 item 1.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredItems,
    testing::Values(StoredItemCase{"InTheLists", 3, 0.0, 2, 0},
                    StoredItemCase{"LowestValues", std::numeric_limits<std::int32_t>::min(), -1e300, -1, -1},
                    StoredItemCase{"HighestValues", std::numeric_limits<std::int32_t>::max(), 1e300, 3, 1},
                    StoredItemCase{"NoNumber", 1, std::numeric_limits<double>::quiet_NaN(), 0, 1}),
    [](const testing::TestParamInfo<StoredItemCase>& i) { return std::string(i.param.name); });

// The camber and γn stand before Krn in the reading order and are stored; FlexCompA stands after
// it, so the reading stops at the refused Krn and FlexCompA keeps Project's 180 instead of the
// typed 150.
TEST_F(InputReadingTest, FieldsBeforeARefusalAreStoredAndLaterOnesKept) {
    Show(Project(project::kSectionRolledI));
    w.Edit_strela->SetText("7");
    w.ComboBox_gamma_n->SetItemIndex(1);
    w.Edit1->SetText("150");
    w.Edit_Krn->SetText("2");
    boxes.ExpectContaining("выходит за рамки допустимого диапазона (0.70 : 1.00)");
    EXPECT_EQ(w.Read_data(), 1);
    EXPECT_EQ(d().Strela, 7);
    EXPECT_DOUBLE_EQ(d().gamma_n, 1.1);
    EXPECT_EQ(d().FlexCompA, 180) << "read after the refused field";
}

// Three elements are claimed while element 0 and element 2 have no rows; each empty one gets its
// own box numbered from 1, Read_data counts both, and the window switches to the element page.
TEST_F(InputReadingTest, ElementsWithoutRowsAreNamedEach) {
    Show(Project(project::kSectionRolledI));
    d().ElementCount = 3;
    d().RsuCount[0] = 0;
    d().RsuCount[1] = 4;
    d().RsuCount[2] = 0;
    w.PageControl_Data->SetActivePage(w.TabSheet_Common);
    boxes.Expect("Не заданы РСУ на элементе 1", "", kErrorBox);
    boxes.Expect("Не заданы РСУ на элементе 3", "", kErrorBox);
    EXPECT_EQ(w.Read_data(), 2);
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Part);
}

TEST_F(InputReadingTest, TheGammaNItemFollowsTheValueShown) {
    // Items 1.2, 1.1, 1.0, 0.8: the item's index less one, at least 0.
    const std::pair<const char*, std::pair<double, int>> cases[] = {
        {"1.2", {1.2, 0}}, {"1.1", {1.1, 0}}, {"1", {1.0, 1}},   {"1.0", {1.0, 1}},
        {"0,8", {0.8, 2}}, {"0.8", {0.8, 2}}, {"0.9", {0.9, 0}}, {"1.15", {1.15, 0}},
    };
    Show(Project(project::kSectionRolledI));
    for (const auto& [text, expected] : cases) {
        w.ComboBox_gamma_n->SetText(text);
        ASSERT_EQ(w.Read_data(), 0) << text;
        EXPECT_DOUBLE_EQ(d().gamma_n, expected.first) << text;
        EXPECT_EQ(d().GammaNItem, expected.second) << text;
    }
}

// With the step given, a step of 0 is taken and stored as 0, while the same 0 without the step
// given is refused.
TEST_F(InputReadingTest, AStiffenerStepOfZeroNeedsTheStepGiven) {
    Show(Project(project::kSectionRolledI));
    w.RadioGroup_CheckEdge->SetItemIndex(1);
    w.LabeledEdit_a->SetText("0");
    ASSERT_EQ(w.Read_data(), 0);
    EXPECT_EQ(d().EdgeStep, 0);
    EXPECT_EQ(d().EdgeStepGiven, 1);
}

// An unchecked size limit skips its fields, so the text "x" is not refused and the stored 300
// stays.
TEST_F(InputReadingTest, UncheckedSizeLimitsKeepTheirValues) {
    Show(Project(project::kSectionRolledI));
    w.CheckBoxAddLimit->SetChecked(false);
    w.Edit_width->SetText("x");
    ASSERT_EQ(w.Read_data(), 0);
    EXPECT_EQ(d().LimitWidth, 300);
}

// --- Weld data --------------------------------------------------------------------

class CheckWeldTest : public InputReadingTest {
  protected:
    // SetUp runs after the fixture constructor, so it replaces record 1's grade, Ry and Run while
    // gamma_m stays 1.025; kf 6 and a weld Rwf of 200 are preset for each case.
    void SetUp() override {
        // Steel C245 of ГОСТ 27772-2015 table 5: Ry 240, Run 370 MPa.
        sectiondata::MaterialRecord& m = w.Materials.records[1];
        m.SetGradeKeyBytes("C245");
        m.Ry = 240;
        m.Run = 370;
        d().kf = 6;
        w.WeldParam.Rwf = 200;
    }
};

TEST_F(CheckWeldTest, WithoutAWeldLegTheCheckStops) {
    // With no weld leg, the check shows its box with a single-space caption and returns false
    // before looking at the weld parameters.
    d().kf = 0;
    boxes.Expect("Не задан катет сварных швов", " ", kErrorBox);
    EXPECT_FALSE(w.CheckWeld());
}

TEST_F(CheckWeldTest, SetParametersPass) {
    // With the parameters marked as set, the check passes with no box at all.
    d().WeldParamsSet = 1;
    d().Rwf = 200;
    EXPECT_TRUE(w.CheckWeld());
}

// Until the weld dialog is accepted, a check takes what the dialog shows
// for the steel, with no box and no hidden «Принять»: Rwf 215, Rwz =
// 0.45·Run = 0.45·370 = 166.5 → 167 (the field's whole MPa), Rwy =
// 0.85·Ry = 204.0, Rws = 0.58·Ry = 139.2, βf 0.7, βz 1.0, γwf = γwz = 1.0.
// (Before, the check asked for the dialog with «Не заданы параметры сварных
// швов» while the dialog showed these very values.)
TEST_F(CheckWeldTest, MissingParametersAreThoseTheDialogShows) {
    w.Materials.current = 1;
    // The precondition: no weld parameters set by the user, so the check must derive them from the
    // current steel.
    ASSERT_EQ(d().WeldParamsSet, 0);
    EXPECT_TRUE(w.CheckWeld());
    const sectiondata::WeldParamRecord& p = w.WeldParam;
    EXPECT_EQ(p.Rwf, 215);
    EXPECT_EQ(p.Rwz, 167);
    EXPECT_DOUBLE_EQ(p.Rwy, 204.0);
    EXPECT_DOUBLE_EQ(p.Rws, 139.2);
    EXPECT_EQ(p.beta_f, 0.7);
    EXPECT_EQ(p.beta_z, 1.0);
    EXPECT_EQ(p.gamma_wf, 1.0);
    EXPECT_EQ(p.gamma_wz, 1.0);
    // The project takes Rwf 215 while its set flag stays 0, so a later accepted dialog still
    // counts as the first setting.
    EXPECT_EQ(d().Rwf, 215);
    EXPECT_EQ(d().WeldParamsSet, 0) << "the user has set nothing";

    // The dialog accepted as it comes up gives the same record.
    sectiondata::WeldParamRecord accepted = p;
    // WhenShown clicks Accept once the dialog appears; Materials must be set before EditRecord so
    // the dialog derives its values from the same steel, and EditRecord returns true when the
    // dialog was accepted.
    WhenShown([this] { weld.BitBtn_Accept->Click(); });
    weld.Materials = &w.Materials;
    ASSERT_TRUE(weld.EditRecord(accepted, 0));
    // Each tuple holds a name, the dialog's accepted value and the value the check took; comparing
    // them as doubles covers the integer fields too.
    for (const auto& [name, shown, taken] :
         {std::tuple{"Rwf", accepted.Rwf, p.Rwf}, std::tuple{"Rwz", accepted.Rwz, p.Rwz},
          std::tuple{"Rwy", accepted.Rwy, p.Rwy}, std::tuple{"Rws", accepted.Rws, p.Rws},
          std::tuple{"beta_f", accepted.beta_f, p.beta_f}, std::tuple{"beta_z", accepted.beta_z, p.beta_z},
          std::tuple{"gamma_wf", accepted.gamma_wf, p.gamma_wf},
          std::tuple{"gamma_wz", accepted.gamma_wz, p.gamma_wz}})
        EXPECT_DOUBLE_EQ(shown, taken) << name;
}

// The composed beam's leg is the one its field shows: 8 at start-up, taken
// by the check without «Принять».
TEST_F(CheckWeldTest, TheComposedBeamTakesTheLegItsFieldShows) {
    // The composed project's leg comes from its field: with the stored kf set to 0, the check
    // reads "8" from the field and stores it.
    Show(Project(project::kSectionComposed));
    d().kf = 0;
    w.Edit_kf_comp->SetText("8");
    EXPECT_TRUE(w.CheckWeld());
    EXPECT_EQ(d().kf, 8);
    w.Edit_kf_comp->SetText("0");
    // The leg keeps to its range of 1..100 mm (any positive leg before).
    boxes.Expect("Заданное значение (0) выходит за рамки допустимого диапазона (1.00 : 100.00)",
                 "Поле \"" + w.Label_kf_comp->text().toStdString() + "\"", kErrorBox);
    EXPECT_FALSE(w.CheckWeld());
}

}  // namespace
