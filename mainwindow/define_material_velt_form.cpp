#include "mainwindow/define_material_velt_form.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

TDefine_Material_VELTForm* Define_Material_VELTForm = nullptr;

namespace {

// Grades as ГОСТ 27772-2015 and СП 16.13330.2017 write them: Cyrillic С, К,
// Б and П (the keys of the steel tables keep a Latin C and K).
const QStringList kShapesTable5 = {"С245", "С255", "С345", "С345К", "С355", "С355-1", "С375", "С390"};
const QStringList kBeamsTable7 = {"С245Б", "С255Б", "С345Б", "С345Б-1", "С355Б", "С390Б", "С440Б"};
const QStringList kBeamsTableV4 = {"С255Б", "С255Б-1", "С345Б", "С345Б-1",
                                   "С355Б", "С355Б-1", "С390Б", "С440Б"};
const QStringList kUniversalTable4 = {"С235",   "С245",  "С255",   "С345", "С345К", "С355", "С355-1",
                                      "С355-К", "С355П", "С390-1", "С390", "С440",  "С550", "С590"};
const QStringList kUniversalTableV3 = kUniversalTable4 + QStringList{"С690"};

const char* const kStandardTable5 = "ГОСТ 27772-2015, Таблица 5, фасонный прокат";
const char* const kStandardTable7 = "ГОСТ Р 57837–2017, Таблица 7, фасонный прокат";
const char* const kStandardV4 = "СП 16.13330.2017, Таблица В.4, двутавры";
const char* const kStandardTable4 = "ГОСТ 27772-2015, Таблица 4, универсальный прокат";
const char* const kStandardV3Tubes = "СП 16.13330.2017, Таблица В.3, трубы";
const char* const kStandardV3Universal = "СП 16.13330.2017, Таблица В.3, универсальный прокат";

struct StandardRow {
    const char* name;
    const QStringList* grades;
    const char* suffix;
};

// The rows of a list kind: 0, 3, 4 rolled, perforated and composed sections,
// 1 tubes, 2 welded sections and the web or plate of a beam.
std::vector<StandardRow> RowsOf(int kind) {
    switch (kind) {
        case 0:
        case 3:
        case 4:
            return {{kStandardTable5, &kShapesTable5, "BG"},
                    {kStandardTable7, &kBeamsTable7, "R"},
                    {kStandardV4, &kBeamsTableV4, ""}};
        case 1:
            return {{kStandardTable4, &kUniversalTable4, "G"}, {kStandardV3Tubes, &kUniversalTableV3, ""}};
        case 2:
            return {{kStandardTable4, &kUniversalTable4, "G"},
                    {kStandardV3Universal, &kUniversalTableV3, ""}};
        default:
            return {};
    }
}

QString Number(double x) {
    return gui::ToQ(platform::FormatShortest(x));
}

std::string LabelText(const QLabel* label) {
    return gui::FromQ(label->text());
}

}  // namespace

QStringList TDefine_Material_VELTForm::Standards(int kind) {
    QStringList names;
    for (const StandardRow& row : RowsOf(kind)) names << row.name;
    return names;
}

QStringList TDefine_Material_VELTForm::Grades(int kind, int standard) {
    const std::vector<StandardRow> rows = RowsOf(kind);
    if (standard < 0 || standard >= static_cast<int>(rows.size())) return {};
    return *rows[static_cast<std::size_t>(standard)].grades;
}

bool TDefine_Material_VELTForm::SuffixOf(int kind, int standard, std::string* suffix) {
    const std::vector<StandardRow> rows = RowsOf(kind);
    if (standard < 0 || standard >= static_cast<int>(rows.size())) return false;
    *suffix = rows[static_cast<std::size_t>(standard)].suffix;
    return true;
}

int TDefine_Material_VELTForm::RangeHolding20mm(const sectiondata::SteelRecord& steel) {
    const int count = std::clamp(steel.count, 1, sectiondata::kSteelMaxRanges);
    // Range k - 1 runs from bound k - 1 up to bound k inclusive: the first
    // bound at or above 20 mm closes the range that holds it. A grade whose
    // ranges all end below 20 mm takes its last (thickest) range; a grade
    // whose first bound already lies at or above 20 mm its first.
    for (int k = 0; k <= count; ++k)
        if (steel.bounds[static_cast<std::size_t>(k)] >= 20) return std::max(k - 1, 0);
    return count - 1;
}

TDefine_Material_VELTForm::TDefine_Material_VELTForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Выбрать материал");
    resize(536, 271);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    Label1 = new QLabel("Номер");
    Edit_Num = new gui::Edit("1");
    Edit_Num->setReadOnly(true);
    Edit_Num->setMaximumWidth(40);
    Label2 = new QLabel("Сталь");
    ComboBox_gost = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
    ComboBox_steel = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
    // A grade typed with the Latin C or K finds the grade the list writes
    // with the Cyrillic letters.
    ComboBox_steel->TypedText = [](const QString& typed) {
        return gui::ToQ(sectiondata::GradeLettersAsWritten(gui::FromQ(typed)));
    };
    top->addWidget(Label1, 0, 0);
    top->addWidget(Edit_Num, 0, 1);
    top->addWidget(Label2, 1, 0);
    top->addWidget(ComboBox_gost, 1, 1, 1, 2);
    top->addWidget(ComboBox_steel, 1, 3);
    top->setColumnStretch(2, 1);
    outer->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    GroupBox1 = new QGroupBox(" Упругие свойства ");
    auto* elastic = new QGridLayout(GroupBox1);
    Label3 = new QLabel("Модуль Юнга, E (МПа)");
    Edit_E = new gui::Edit("206000");
    Label4 = new QLabel("Модуль сдвига, G (МПа)");
    Edit_G = new gui::Edit("79200");
    Label5 = new QLabel("Коэффициент Пуассона, nu");
    Edit_nu = new gui::Edit("0.3");
    elastic->addWidget(Label3, 0, 0);
    elastic->addWidget(Edit_E, 0, 1);
    elastic->addWidget(Label4, 1, 0);
    elastic->addWidget(Edit_G, 1, 1);
    elastic->addWidget(Label5, 2, 0);
    elastic->addWidget(Edit_nu, 2, 1);
    left->addWidget(GroupBox1);
    auto* other = new QGridLayout;
    Label9 = new QLabel("Плотность (кг/м3)");
    Edit_dens = new gui::Edit("7850");
    Label_gamma_m = new QLabel("Коэффициент надежности по материалу    m");
    Label11 = new QLabel("γ");  // stands before the "m" of the caption
    Edit_gamma_m = new gui::Edit("1.025");
    // The "γ" stands in the blanks of the caption, just before its "m":
    // both labels share one cell, the γ indented to end where the m begins.
    const QString caption = Label_gamma_m->text();
    const QFontMetrics metrics = Label_gamma_m->fontMetrics();
    Label_gamma_m->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label11->setIndent(metrics.horizontalAdvance(caption.left(caption.size() - 1)) -
                       metrics.horizontalAdvance(Label11->text()));
    other->addWidget(Label9, 0, 0);
    other->addWidget(Edit_dens, 0, 1);
    other->addWidget(Label_gamma_m, 1, 0);
    other->addWidget(Label11, 1, 0);
    other->addWidget(Edit_gamma_m, 1, 1);
    left->addLayout(other);
    for (gui::Edit* e : {Edit_E, Edit_G, Edit_nu, Edit_dens, Edit_gamma_m}) {
        e->setReadOnly(true);
        e->setMaximumWidth(70);
        e->FitWidthTo("0000000");
    }
    middle->addLayout(left);

    GroupBox_Prop = new QGroupBox;
    auto* prop = new QVBoxLayout(GroupBox_Prop);
    StringGrid_Prop = new gui::StringGrid(3, 2);
    StringGrid_Prop->SetNumberColumn(false);
    StringGrid_Prop->SetFitColumnsToText(true);
    StringGrid_Prop->SetColWidth(0, 138);
    StringGrid_Prop->SetColWidth(1, 60);
    StringGrid_Prop->SetColWidth(2, 56);
    prop->addWidget(StringGrid_Prop);
    middle->addWidget(GroupBox_Prop, 1);
    outer->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    BitBtn_OK = new gui::Button("Применить");
    BitBtn_Cancel = new gui::Button("Выход");
    BitBtn_OK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    buttons->addStretch(1);
    buttons->addWidget(BitBtn_OK);
    buttons->addWidget(BitBtn_Cancel);
    outer->addLayout(buttons);

    OnShow = [this] { FormShow(); };
    ComboBox_gost->OnChange = [this] { ComboBox_gostChange(); };
    ComboBox_steel->OnChange = [this] { ComboBox_steelChange(); };
    BitBtn_OK->OnClick = [this] { BitBtn_OKClick(); };
    BitBtn_Cancel->OnClick = [this] { BitBtn_CancelClick(); };
}

TDefine_Material_VELTForm::~TDefine_Material_VELTForm() {
    if (Define_Material_VELTForm == this) Define_Material_VELTForm = nullptr;
}

void TDefine_Material_VELTForm::Set_Material(int kind, int standard) {
    ComboBox_gost->SetItems(Standards(kind));
    ComboBox_steel->SetItems(Grades(kind, standard));
    std::string suffix;
    if (SuffixOf(kind, standard, &suffix)) Suffix = suffix;
    ComboBox_gost->SetItemIndex(standard);
    ComboBox_steel->SetItemIndex(ComboBox_steel->Count() > 0 ? 0 : -1);
    ListKind = kind;
}

void TDefine_Material_VELTForm::Set_Material_name(int kind, int standard, const QString& grade) {
    Set_Material(kind, standard);
    // A grade written with either letters is the list's grade.
    const QString shown = gui::ToQ(sectiondata::GradeName(sectiondata::GradeOfName(gui::FromQ(grade))));
    const int index = ComboBox_steel->Items().indexOf(shown);
    if (index >= 0) ComboBox_steel->SetItemIndex(index);
}

void TDefine_Material_VELTForm::FormShow() {
    ComboBox_steelChange();
    StringGrid_Prop->SetColCount(3);
    StringGrid_Prop->SetCell(0, 0, "Толщина проката, мм");
    StringGrid_Prop->SetCell(1, 0, "  Ryn");
    StringGrid_Prop->SetCell(2, 0, "  Run");
}

void TDefine_Material_VELTForm::ComboBox_gostChange() {
    Set_Material(ListKind, ComboBox_gost->ItemIndex());
    ComboBox_steelChange();
}

void TDefine_Material_VELTForm::ComboBox_steelChange() {
    const QString grade = ComboBox_steel->Text();
    const std::string key = sectiondata::GradeOfName(gui::FromQ(grade)) + Suffix;
    sectiondata::SteelRecord steel;
    if (grade.isEmpty() || sectiondata::GetSteel(key, &steel) != sectiondata::kSteelOk) {
        // The steel shown must be the steel used: the list goes back to the
        // grade whose values the dialog holds.
        platform::MessageBox(
            "Марка стали " + gui::FromQ(grade) + " не найдена в таблицах сталей; материал не изменен", " ",
            platform::kMbOk | platform::kMbIconError);
        const int previous = ComboBox_steel->Items().indexOf(shownGrade_);
        if (previous >= 0) ComboBox_steel->SetItemIndex(previous);
        return;
    }
    Steel = steel;
    TableKey = key;
    shownGrade_ = grade;

    Edit_gamma_m->SetText("1.025");
    GroupBox_Prop->setTitle(" Нормативные сопротивления стали " + grade + ", МПа");
    const int count = std::clamp(Steel.count, 0, sectiondata::kSteelMaxRanges);
    StringGrid_Prop->SetRowCount(count + 1);
    for (int p = 0; p < count; ++p) {
        const double a = Steel.bounds[static_cast<std::size_t>(p)];
        const double b = Steel.bounds[static_cast<std::size_t>(p + 1)];
        QString range;
        if (p == 0 && a == 1)
            range = " ≤ " + Number(b);
        else if (p == 0)
            range = "От " + Number(a) + " до " + Number(b) + " включ.";
        else if (b < 1000)
            range = "Св. " + Number(a) + " до " + Number(b) + " включ.";
        else
            range = "Св. " + Number(a);
        StringGrid_Prop->SetCell(0, p + 1, range);
        StringGrid_Prop->SetCell(1, p + 1, Number(Steel.Ryn[static_cast<std::size_t>(p)]));
        StringGrid_Prop->SetCell(2, p + 1, Number(Steel.Run[static_cast<std::size_t>(p)]));
    }
    Read_Mater();
}

void TDefine_Material_VELTForm::Read_Mater() {
    if (Materials == nullptr) return;
    Materials->current = kDialogEntry;
    sectiondata::MaterialRecord& m = Materials->records[kDialogEntry];
    if (common::ParsePositive(LabelText(Label3), gui::FromQ(Edit_E->Text()), &m.E) != 0) return;
    if (common::ParseNonNegative(LabelText(Label4), gui::FromQ(Edit_G->Text()), &m.G) != 0) return;
    if (common::ParsePositive(LabelText(Label5), gui::FromQ(Edit_nu->Text()), &m.nu) != 0) return;
    if (common::ParseNonNegative(LabelText(Label9), gui::FromQ(Edit_dens->Text()), &m.density) != 0) return;
    if (common::ParseNonNegative(LabelText(Label_gamma_m), gui::FromQ(Edit_gamma_m->Text()), &m.gamma_m) != 0)
        return;
    const std::size_t range = static_cast<std::size_t>(RangeHolding20mm(Steel));
    m.Ry = Steel.Ry[range];
    m.Run = Steel.Run[range];
    m.SetGradeKeyBytes(sectiondata::GradeOfName(gui::FromQ(ComboBox_steel->Text())));
    m.standardIndex = static_cast<std::int16_t>(ComboBox_gost->ItemIndex());
    Edit_Num->SetText("1");
}

void TDefine_Material_VELTForm::BitBtn_OKClick() {
    SetModalResult(gui::kMrOk);
}

void TDefine_Material_VELTForm::BitBtn_CancelClick() {
    SetModalResult(gui::kMrCancel);
}
