/*
 * Shows table 32 as a read-only grid: the first row holds the titles, and grid row r holds
 * kRows[r-1], so every index into kRows is the grid row minus one. FormShow refills the cells on
 * each showing and clears FlexA and FlexB. A click records the row in the static ChosenRow.
 * "Принять" copies A and B of that row and closes with OK only when A is non-zero; otherwise it
 * asks whether to stay. The constructor routes the grid's draw and select events and both buttons
 * to the member handlers.
 */
#include "mainwindow/help_flex_comp_form.h"

#include <QVBoxLayout>
#include <array>
#include <tuple>

#include "mainwindow/reference_tables.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"

THelp_FlexCompForm* Help_FlexCompForm = nullptr;

namespace {

// One row of table 32. A heading row has A and B both 0, and LimitText and ButtonAppClick use that
// to tell it from a row with a limit.
struct FlexCompRow {
    const char* number;
    const char* text;
    double A, B;  // λu = A − B·α; 0, 0 for a heading
};

// СП 16.13330.2017, table 32.
const std::array<FlexCompRow, 11> kRows = {{
    {" 1.", "Пояса, опорные раскосы и стойки, передающие опорные реакции:", 0, 0},
    {"   ",
     "а) плоских ферм, структурных конструкций и пространственных конструкций из труб или парных уголков "
     "высотой до 50 м",
     180, 60},
    {"   ",
     "б) пространственных конструкций из одиночных уголков, а также пространственных конструкций из труб "
     "и парных уголков высотой св. 50 м",
     120, 0},
    {" 2.", "Элементы, кроме указанных в позициях 1 и 7:", 0, 0},
    {"   ",
     "а) плоских ферм, сварных пространственных и структурных конструкций из одиночных уголков, "
     "пространственных и структурных конструкций из труб и парных уголков",
     210, 60},
    {"   ", "б) пространственных и структурных конструкций из одиночных уголков с болтовыми соединениями", 220,
     40},
    {"  3.",
     "Верхние пояса ферм, не закрепленные в процессе монтажа (предельную гибкость после завершения монтажа "
     "следует принимать по позиции 1)",
     220, 0},
    {"  4.", "Основные колонны", 180, 60},
    {"  5.",
     "Второстепенные колонны (стойки фахверка, фонарей и т.п.), элементы решетки колонн, элементы "
     "вертикальных связей между колоннами (ниже балок крановых путей)",
     210, 60},
    {"  6.",
     "Элементы связей, кроме указанных в позиции 5, а также стержни, служащие для уменьшения расчетной "
     "длины сжатых стержней, и другие ненагруженные элементы, кроме указанных в позиции 7",
     200, 0},
    {"  7.",
     "Сжатые и ненагруженные элементы пространственных конструкций таврового и крестового сечений, "
     "подверженные воздействию ветровых нагрузок, при проверке гибкости в вертикальной плоскости",
     150, 0},
}};

const QStringList kTitles = {" Номер", "                        Элементы конструкций", " Коэффициент λu"};

QString Number(double x) {
    return gui::ToQ(platform::FormatShortest(x));
}

// "  180-60α", "  220", or " " for a heading.
QString LimitText(const FlexCompRow& r) {
    // An A of 0 marks a heading, so its limit cell is left blank. Rows whose B is 0, such as item
    // 1 "б)", show only A, e.g. 120.
    if (r.A == 0) return " ";
    if (r.B != 0) return "  " + Number(r.A) + "-" + Number(r.B) + "α";
    return "  " + Number(r.A);
}

}  // namespace

THelp_FlexCompForm::THelp_FlexCompForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Выбор коэффициентов предельной гибкости сжатых элементов");

    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel("Таблица 32. Предельная гибкость сжатых элементов  (СП 16.13330.2017)");
    outer->addWidget(Label1);

    // Three columns, with one title row above the eleven table rows.
    StringGrid_FlexComp = new gui::StringGrid(3, 1 + static_cast<int>(kRows.size()));
    StringGrid_FlexComp->SetNumberColumn(false);
    StringGrid_FlexComp->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_FlexComp->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList texts;
    for (const FlexCompRow& r : kRows) texts << r.text;
    mainwindow::LayOutTable(*StringGrid_FlexComp, {{61, 833, 117}, 49, 1, 140, 20}, kTitles, texts,
                            "Times New Roman", QFont::Serif);
    outer->addWidget(StringGrid_FlexComp);

    std::tie(ButtonApp, BitBtnCancel) = mainwindow::AddButtonRow(*outer, "Принять", "Отменить");
    // The size is fixed to what the layout asks for once the grid and the buttons are in it, so
    // the form cannot be resized.
    setFixedSize(sizeHint());

    OnShow = [this] { FormShow(); };
    StringGrid_FlexComp->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect,
                                             bool selected) {
        StringGrid_FlexCompDrawCell(col, row, painter, rect, selected);
    };
    StringGrid_FlexComp->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid_FlexCompSelectCell(col, row, canSelect);
    };
    ButtonApp->OnClick = [this] { ButtonAppClick(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
}

THelp_FlexCompForm::~THelp_FlexCompForm() {
    // The global is cleared only when it still points at this form, so destroying another instance
    // leaves it alone.
    if (Help_FlexCompForm == this) Help_FlexCompForm = nullptr;
}

void THelp_FlexCompForm::FormShow() {
    // Cleared on each showing, so a showing closed by cancel leaves 0, 0 and not the limit taken
    // before.
    FlexA = 0;
    FlexB = 0;
    gui::StringGrid& g = *StringGrid_FlexComp;
    for (int col = 0; col < kTitles.size(); ++col) g.SetCell(col, 0, kTitles[col]);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        g.SetCell(0, row, kRows[i].number);
        g.SetCell(1, row, kRows[i].text);
        g.SetCell(2, row, LimitText(kRows[i]));
    }
}

void THelp_FlexCompForm::StringGrid_FlexCompDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect,
                                                     bool selected) {
    const QString text = StringGrid_FlexComp->Cell(ACol, ARow);
    // Only the text column wraps its long descriptions. The other columns draw plainly, and the
    // title row (ARow 0) is never shown as selected.
    if (ACol == 1)
        mainwindow::DrawWrappedCell(painter, rect, text, false);
    else
        mainwindow::DrawPlainCell(painter, rect, text, selected && ARow > 0, *StringGrid_FlexComp);
}

void THelp_FlexCompForm::StringGrid_FlexCompSelectCell(int, int ARow, bool&) {
    // Any row is stored, the title row 0 included, and the column is ignored. ButtonAppClick sorts
    // out which rows carry a limit.
    ChosenRow = ARow;
}

void THelp_FlexCompForm::ButtonAppClick() {
    const char* const question = "Коэффициенты предельной гибкости не выбраны. Продолжить/Выйти (Да/Нет)";
    // Grid row 1 is kRows[0]. A ChosenRow of -1 or 0 gives an index below zero and falls through
    // to the question.
    const int index = ChosenRow - 1;
    if (index >= 0 && index < static_cast<int>(kRows.size())) {
        FlexA = kRows[static_cast<std::size_t>(index)].A;
        FlexB = kRows[static_cast<std::size_t>(index)].B;
        // Example: grid row 2 is item 1 "а)" with A 180 and B 60, so the form closes with OK. Grid
        // row 1 is the heading of item 1 with A 0, so FlexA and FlexB stay 0 and the question
        // follows.
        if (FlexA != 0) {
            SetModalResult(gui::kMrOk);
            return;
        }
    }
    // No row, or a heading row.
    if (platform::MessageBox(question, " ", platform::kMbYesNo | platform::kMbIconQuestion) == platform::kIdNo)
        SetModalResult(gui::kMrCancel);
}

void THelp_FlexCompForm::BitBtnCancelClick() {
    SetModalResult(gui::kMrCancel);
}
