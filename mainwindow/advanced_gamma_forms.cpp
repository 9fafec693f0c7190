#include "mainwindow/advanced_gamma_forms.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "mainwindow/input_text.h"
#include "mainwindow/reference_tables.h"
#include "platform/core/message_box.h"
#include "platform/qt/text.h"

TAdvanced_gamma_cForm* Advanced_gamma_cForm = nullptr;
TAdvanced_gamma_nForm* Advanced_gamma_nForm = nullptr;

namespace {

struct GammaRow {
    const char* number;  // γc: the item; γn: the class of structures
    const char* text;    // γc: the elements; γn: the level of responsibility
    const char* shown;   // γn: the text of the coefficient column; γc: none
    double value;
};

// СП 16.13330.2017, table 1. Rows 3 to 5 continue item 2.
const std::array<GammaRow, 9> kGammaC = {{
    {" 1.",
     "Балки сплошного сечения и сжатые элементы ферм перекрытий под залами театров, клубов, кинотеатров, под "
     "трибунами, под помещениями магазинов, книгохранилищ и архивов и т.п. при временной нагрузке, не "
     "превышающей вес перекрытий",
     nullptr, 0.9},
    {" 2.",
     "Колонны общественных зданий при постоянной нагрузке, равной не менее 0,8 расчетной, и опор "
     "водонапорных башен",
     nullptr, 0.95},
    {"   ", "Колонны двутаврового сечения многоэтажных зданий высотой до 150 м включительно", nullptr, 0.95},
    {"   ", "Колонны коробчатого сечения многоэтажных зданий высотой более 150 м", nullptr, 0.9},
    {"   ", "Колонны многоэтажных зданий высотой более 150 м", nullptr, 0.87},
    {" 3.", "Колонны одноэтажных производственных зданий с мостовыми кранами", nullptr, 1.05},
    {" 4.",
     "Сжатые основные элементы (кроме опорных) решетки составного таврового сечения из двух уголков в "
     "сварных фермах покрытий и перекрытий при расчете на устойчивость указанных элементов с гибкостью "
     "lambda > 60",
     nullptr, 0.8},
    {" 5.",
     "Растянутые элементы (затяжки, тяги, оттяжки, подвески) при расчете на прочность по неослабленному "
     "сечению",
     nullptr, 0.9},
    {" 6.",
     "Элементы конструкций из стали с пределом текучести до 440 Н/мм2, несущие статическую нагрузку, при "
     "расчете на прочность по сечению, ослабленному отверстиями для болтов (кроме фрикционных соединений)",
     nullptr, 1.1},
}};

// ГОСТ 27751-2014, table 2.
const std::array<GammaRow, 3> kGammaN = {{
    {"  КС-3", " Повышенный", "      1.1", 1.1},
    {"  КС-2", "  Нормальный", "      1.0", 1.0},
    {"  КС-1", " Пониженный", "      0.8", 0.8},
}};

const char* const kTitlesC[3] = {" Номер", "                                    Элементы конструкций",
                                 " Коэффициент"};
const char* const kTitlesN[3] = {"  Класс сооружений", "  Уровень ответственности",
                                 "  Минимальные значения коэффициента "};
constexpr std::array<int, 3> kWidthsC = {53, 822, 107};
constexpr std::array<int, 3> kWidthsN = {95, 202, 249};
constexpr int kLineHeight = 24;  // a row is 24 px for every started 120 characters
constexpr int kCharsPerLine = 120;
constexpr int kHeadingN = 49;

const char* const kNotesN[] = {
    "П р и м е ч а н и я",
    "Для зданий высотой более 250 м и большепролетных сооружений ",
    "(без промежуточных опор) с пролетом более 120 м коэффициент",
    " надежности по ответственности следует принимать не менее γn=1.2 ",
    "(ГОСТ 27751-2014 Надежность строительных конструкций и оснований. ",
    "Основные положения1,2).",
};

// The grid of a picker: whole rows selected, cells drawn by the dialog, the
// columns and rows of its table.
template <std::size_t N>
gui::StringGrid* NewPickerGrid(const mainwindow::TableLayout& layout, const char* const (&titles)[3],
                               const std::array<GammaRow, N>& rows, const QString& family,
                               QFont::StyleHint hint) {
    auto* grid = new gui::StringGrid(3, static_cast<int>(N) + 1);
    grid->SetNumberColumn(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList texts;
    for (const GammaRow& r : rows) texts << r.text;
    mainwindow::LayOutTable(*grid, layout, {titles[0], titles[1], titles[2]}, texts, family, hint);
    return grid;
}

// Fills the grid with the titles and rows of a table (their heights follow
// the length of their text, as laid out). Returns the coefficients by grid
// row.
template <std::size_t N>
std::vector<double> FillPickerGrid(gui::StringGrid& grid, const char* const (&titles)[3],
                                   const std::array<GammaRow, N>& rows) {
    grid.SetRowCount(static_cast<int>(N) + 1);
    std::vector<double> values(N + 1, 0.0);
    for (int col = 0; col < 3; ++col) grid.SetCell(col, 0, titles[col]);
    for (std::size_t i = 0; i < N; ++i) {
        const int row = static_cast<int>(i) + 1;
        const GammaRow& r = rows[i];
        const QString shown = r.shown ? QString(r.shown) : gui::ToQ(mainwindow::FloatToText(r.value));
        grid.SetCell(0, row, r.number);
        grid.SetCell(1, row, r.text);
        grid.SetCell(2, row, shown);
        values[i + 1] = r.value;
    }
    return values;
}

// The chosen row is drawn in the 3-D light colour, but only a row that has a
// coefficient.
bool Highlighted(int row, int pickerRow, const std::vector<double>& values) {
    return row == pickerRow && row >= 0 && static_cast<std::size_t>(row) < values.size() &&
           values[static_cast<std::size_t>(row)] > 0;
}

// "Принять": the coefficient of the chosen row, or the question when no row
// with a place in the table is chosen (Yes goes on choosing, No leaves the
// dialog with nothing taken).
void Accept(gui::Form& form, int pickerRow, const std::vector<double>& values, const char* question,
            double& picked) {
    if (pickerRow >= 0 && static_cast<std::size_t>(pickerRow) < values.size()) {
        picked = values[static_cast<std::size_t>(pickerRow)];
        form.SetModalResult(gui::kMrOk);
        return;
    }
    if (platform::MessageBox(question, " ", platform::kMbYesNo | platform::kMbIconQuestion) ==
        platform::kIdNo)
        form.SetModalResult(gui::kMrCancel);
}

}  // namespace

// --- γc ------------------------------------------------------------------------

TAdvanced_gamma_cForm::TAdvanced_gamma_cForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Расширенный выбор коэффициента условий работы ");
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel("Таблица 1. Коэффициенты условий работы (СП 16.13330.2017)");
    outer->addWidget(Label1);

    StringGrid_gamma_c =
        NewPickerGrid({{kWidthsC.begin(), kWidthsC.end()}, kLineHeight, 1, kCharsPerLine, kLineHeight, 11},
                      kTitlesC, kGammaC, "Courier New", QFont::TypeWriter);
    outer->addWidget(StringGrid_gamma_c);
    outer->addStretch(1);
    std::tie(BitBtn1, BitBtnCancel) = mainwindow::AddButtonRow(*outer, "Принять", "Отменить");
    setFixedSize(1032, 404);

    OnShow = [this] { FormShow(); };
    StringGrid_gamma_c->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect, bool) {
        StringGrid_gamma_cDrawCell(col, row, painter, rect);
    };
    StringGrid_gamma_c->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid_gamma_cSelectCell(col, row, canSelect);
    };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
}

TAdvanced_gamma_cForm::~TAdvanced_gamma_cForm() {
    if (Advanced_gamma_cForm == this) Advanced_gamma_cForm = nullptr;
}

void TAdvanced_gamma_cForm::FormShow() {
    Picked = -1.0;
    RowValue = FillPickerGrid(*StringGrid_gamma_c, kTitlesC, kGammaC);
}

void TAdvanced_gamma_cForm::StringGrid_gamma_cDrawCell(int ACol, int ARow, QPainter& painter,
                                                       const QRect& rect) {
    mainwindow::DrawWrappedCell(painter, rect, StringGrid_gamma_c->Cell(ACol, ARow),
                                Highlighted(ARow, PickerRow, RowValue), 0);
}

void TAdvanced_gamma_cForm::StringGrid_gamma_cSelectCell(int, int ARow, bool&) {
    PickerRow = ARow;
    StringGrid_gamma_c->viewport()->update();
}

void TAdvanced_gamma_cForm::BitBtn1Click() {
    Accept(*this, PickerRow, RowValue, "Коэффициент условий работы не выбран. Продолжить/Выйти (Да/Нет)",
           Picked);
}

void TAdvanced_gamma_cForm::BitBtnCancelClick() {
    Picked = 0.0;
    SetModalResult(gui::kMrCancel);
}

// --- γn ------------------------------------------------------------------------

TAdvanced_gamma_nForm::TAdvanced_gamma_nForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Расширенный выбор коэффициента надежности по ответственности");
    QFont tahoma("Tahoma");
    tahoma.setStyleHint(QFont::SansSerif);
    setFont(tahoma);
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel;
    outer->addWidget(Label1);

    StringGrid_gamma_n =
        NewPickerGrid({{kWidthsN.begin(), kWidthsN.end()}, kHeadingN, 1, kCharsPerLine, kLineHeight},
                      kTitlesN, kGammaN, "Times New Roman", QFont::Serif);
    outer->addWidget(StringGrid_gamma_n);

    ListBox1 = new gui::ListBox;
    for (const char* line : kNotesN) ListBox1->Add(line);
    outer->addWidget(ListBox1, 1);
    std::tie(BitBtn1, BitBtnCancel) = mainwindow::AddButtonRow(*outer, "Принять", "Отменить");
    setFixedSize(618, 318);

    OnShow = [this] { FormShow(); };
    StringGrid_gamma_n->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect, bool) {
        StringGrid_gamma_nDrawCell(col, row, painter, rect);
    };
    StringGrid_gamma_n->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid_gamma_nSelectCell(col, row, canSelect);
    };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
}

TAdvanced_gamma_nForm::~TAdvanced_gamma_nForm() {
    if (Advanced_gamma_nForm == this) Advanced_gamma_nForm = nullptr;
}

void TAdvanced_gamma_nForm::FormShow() {
    Picked = -1.0;
    Label1->setText(QString("Таблица 2. Коэффициенты надежности по ответственности ") + "γn" +
                    " ( ГОСТ 27751-2014))");
    RowValue = FillPickerGrid(*StringGrid_gamma_n, kTitlesN, kGammaN);
}

void TAdvanced_gamma_nForm::StringGrid_gamma_nDrawCell(int ACol, int ARow, QPainter& painter,
                                                       const QRect& rect) {
    mainwindow::DrawWrappedCell(painter, rect, StringGrid_gamma_n->Cell(ACol, ARow),
                                Highlighted(ARow, PickerRow, RowValue), 0);
}

void TAdvanced_gamma_nForm::StringGrid_gamma_nSelectCell(int, int ARow, bool&) {
    PickerRow = ARow;
    StringGrid_gamma_n->viewport()->update();
}

void TAdvanced_gamma_nForm::BitBtn1Click() {
    Accept(*this, PickerRow, RowValue,
           "Коэффициент надежности по ответственности не выбран. Продолжить/Выйти (Да/Нет)", Picked);
}

void TAdvanced_gamma_nForm::BitBtnCancelClick() {
    Picked = 0.0;
    SetModalResult(gui::kMrCancel);
}
