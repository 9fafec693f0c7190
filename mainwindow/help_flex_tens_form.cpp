/*
 * Shows table 33 in a grid of five columns: the number, the description, and one limit per kind of
 * load, with the notes in a list below. The choice is one cell. A click records the row and column
 * in the statics ChosenRow and ChosenCol and refills the grid, so the chosen cell is redrawn
 * highlighted. ValueAt maps a grid cell back to kRows. "Принять" stores that value in
 * FlexTensValue and closes with OK only when it is non-zero. Every refill, both on showing and on
 * each click, resets FlexTensValue to 0.
 */
#include "mainwindow/help_flex_tens_form.h"

#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "mainwindow/reference_tables.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"

THelp_FlexTensForm* Help_FlexTensForm = nullptr;

namespace {

// One row of table 33, with its three limits shown in value columns 2 to 4.
struct FlexTensRow {
    const char* number;
    const char* text;
    // Under dynamic loads applied directly to the structure, under static
    // loads, and under cranes and trains; 0 where the table gives none.
    std::array<double, 3> values;
};

// СП 16.13330.2017, table 33.
const std::array<FlexTensRow, 8> kRows = {{
    {"  1.", "Пояса и опорные раскосы плоских ферм (включая тормозные фермы) и структурных конструкций",
     {250, 400, 250}},
    {"  2.", "Элементы ферм и структурных конструкций, кроме указанных в позиции ", {350, 400, 300}},
    {"  3.", "Нижние пояса балок и ферм крановых путей", {0, 0, 150}},
    {"  4.", "Элементы вертикальных связей между колоннами (ниже балок крановых путей)", {300, 300, 200}},
    {"  5.", "Прочие элементы связей", {400, 400, 300}},
    {"  6.",
     "Пояса и опорные раскосы стоек и траверс, тяги траверс опор линий электропередачи, открытых "
     "распределительных устройств и контактных сетей транспорта",
     {250, 0, 0}},
    {"  7.",
     "Элементы опор линий электропередачи, открытых распределительных устройств и контактных сетей "
     "транспорта, кроме указанных в позициях 6 и 8",
     {350, 0, 0}},
    {"  8.",
     "Элементы пространственных конструкций таврового и крестового сечений (а в тягах траверс опор линий "
     "электропередачи и из одиночных уголков), подверженных воздействию ветровых нагрузок, при проверке "
     "гибкости в вертикальной плоскости",
     {150, 0, 0}},
}};

const QStringList kNotes = {
    "П р и м е ч а н и я",
    "1 В конструкциях, не подвергающихся динамическим воздействиям, гибкость растянутых элементов следует "
    "проверять только в вертикальных плоскостях.",
    "2 Для элементов связей (позиция 5), у которых прогиб под действием собственного веса не превышает "
    "l/150, ",
    "   при воздействии на конструкцию статических нагрузок допускается принимать λu = 500.",
    "3 Гибкость растянутых элементов, подвергнутых предварительному напряжению, не ограничивается.",
    "4 Значения предельных гибкостей следует принимать при кранах групп режимов работы 7К (в цехах "
    "металлургических производств) и 8К ",
    "   в соответствии со СП 20.13330.",
    "5 Для нижних поясов балок и ферм крановых путей при кранах групп режимов работы 1К - 6К допускается "
    "принимать λu = 200.",
    "6 К динамическим нагрузкам, приложенным непосредственно к конструкции, относятся нагрузки, "
    "принимаемые в расчетах на усталость или",
    "   с учетом коэффициентов динамичности по СП 20.13330.",
};

const QStringList kTitles = {" Номер", "                                    Элементы конструкций",
                             " динамических, приложенных непосредственно к конструкции", " статических",
                             " от кранов (см. прим. 4) и железнодорожных составов"};

}  // namespace

THelp_FlexTensForm::THelp_FlexTensForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Выбор коэффициентов предельной гибкости растянутых элементов");

    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel(
        "Таблица 33. Предельная гибкость λu растянутых элементов  при воздействии на конструкцию нагрузок "
        "(СП 16.13330.2017)");
    outer->addWidget(Label1);

    // Five columns, with one title row above the eight table rows, so grid row r is kRows[r-1].
    StringGrid_FlexTens = new gui::StringGrid(5, 1 + static_cast<int>(kRows.size()));
    StringGrid_FlexTens->SetNumberColumn(false);
    StringGrid_FlexTens->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList texts;
    for (const FlexTensRow& r : kRows) texts << r.text;
    mainwindow::LayOutTable(*StringGrid_FlexTens, {{61, 541, 163, 88, 125}, 48, 1, 130, 24}, kTitles, texts,
                            "Times New Roman", QFont::Serif);
    outer->addWidget(StringGrid_FlexTens);

    ListBox1 = new gui::ListBox;
    for (const QString& note : kNotes) ListBox1->Add(note);
    ListBox1->setFont(StringGrid_FlexTens->font());
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll bars are off, so the list is made tall enough for every note: the height of one row
    // times the number of notes, plus a small margin.
    ListBox1->setFixedHeight(ListBox1->sizeHintForRow(0) * static_cast<int>(kNotes.size()) + 6);
    // Matches the grid's width as laid out at this point, so the notes line up under the table.
    ListBox1->setFixedWidth(StringGrid_FlexTens->width());
    outer->addWidget(ListBox1);

    std::tie(BitBtn_Apply, BitBtnCancel) = mainwindow::AddButtonRow(*outer, "Принять", "Отменить");
    setFixedSize(sizeHint());

    OnShow = [this] { FormShow(); };
    // The grid's selected flag is dropped, so the highlight follows ChosenRow and ChosenCol only.
    StringGrid_FlexTens->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect, bool) {
        StringGrid_FlexTensDrawCell(col, row, painter, rect);
    };
    StringGrid_FlexTens->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid_FlexTensSelectCell(col, row, canSelect);
    };
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
}

THelp_FlexTensForm::~THelp_FlexTensForm() {
    if (Help_FlexTensForm == this) Help_FlexTensForm = nullptr;
}

void THelp_FlexTensForm::FormShow() {
    Fill_Grid();
}

void THelp_FlexTensForm::Fill_Grid() {
    // Cleared here, so FlexTensValue holds a value only between a successful "Принять" and the
    // next click or showing.
    FlexTensValue = 0;
    gui::StringGrid& g = *StringGrid_FlexTens;
    for (int col = 0; col < kTitles.size(); ++col) g.SetCell(col, 0, kTitles[col]);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        g.SetCell(0, row, kRows[i].number);
        g.SetCell(1, row, kRows[i].text);
        for (int k = 0; k < 3; ++k) {
            const double v = kRows[i].values[static_cast<std::size_t>(k)];
            // A limit of 0 is shown as a dash. For example, row 3 shows dashes under the dynamic
            // and static loads and 150 under cranes.
            g.SetCell(2 + k, row, v != 0 ? "  " + gui::ToQ(platform::FormatShortest(v)) : QString("   -"));
        }
    }
    // Forces a repaint so the highlight moves to the newly chosen cell.
    g.viewport()->update();
}

double THelp_FlexTensForm::ValueAt(int col, int row) {
    const int index = row - 1;
    // Columns 0 and 1 hold text and row 0 holds titles, so these cells, and any cell outside the
    // table, give 0, the same as a dash.
    if (col < 2 || col > 4 || index < 0 || index >= static_cast<int>(kRows.size())) return 0;
    // Example: column 3, row 2 gives kRows[1].values[1], the static-load limit 400.
    return kRows[static_cast<std::size_t>(index)].values[static_cast<std::size_t>(col - 2)];
}

void THelp_FlexTensForm::StringGrid_FlexTensDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect) {
    // A cell is highlighted only when it is the chosen one and holds a limit, so choosing a title,
    // a description or a dash highlights nothing.
    const bool chosen = ACol == ChosenCol && ARow == ChosenRow && ValueAt(ACol, ARow) != 0;
    mainwindow::DrawWrappedCell(painter, rect, StringGrid_FlexTens->Cell(ACol, ARow), chosen);
}

void THelp_FlexTensForm::StringGrid_FlexTensSelectCell(int ACol, int ARow, bool&) {
    // Stored without checks. BitBtn_ApplyClick later turns away a cell without a limit through
    // ValueAt.
    ChosenRow = ARow;
    ChosenCol = ACol;
    Fill_Grid();
}

void THelp_FlexTensForm::BitBtn_ApplyClick() {
    const int ask = platform::kMbYesNo | platform::kMbIconQuestion;
    // ChosenRow stays -1 only until the first click of the run. After that, "Принять" in a later
    // showing reuses the last cell even without a new click.
    if (ChosenRow < 0) {
        if (platform::MessageBox("Коэффициенты предельной гибкости не выбраны. Продолжить/Выйти (Да/Нет)", " ",
                                 ask) == platform::kIdNo)
            SetModalResult(gui::kMrCancel);
        return;
    }
    FlexTensValue = ValueAt(ChosenCol, ChosenRow);
    // A chosen cell with no limit, such as a dash or a description, gets its own question. In both
    // questions "Да" keeps the form open.
    if (FlexTensValue == 0) {
        if (platform::MessageBox("Предельная гибкость не выбрана. Продолжить/Выйти (Да/Нет)", " ", ask) ==
            platform::kIdNo)
            SetModalResult(gui::kMrCancel);
        return;
    }
    SetModalResult(gui::kMrOk);
}

void THelp_FlexTensForm::BitBtnCancelClick() {
    SetModalResult(gui::kMrCancel);
}
