/*
 * Edits the factors of load combinations, one grid row per combination and one column per load
 * case. The caller hands in the cases, their kinds and any accepted matrix through PutZagr before
 * the form is shown. FormShow builds the grid from that data. The user then adds, deletes or
 * pastes rows. BitBtn_ApplyClick parses every cell into Matrix, sets Applied to 1 and closes with
 * OK. GetComb afterwards reports whether a table was accepted and how many rows it has.
 */
#include "loads/comb_load_form.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "loads/load_texts.h"
#include "loads/model/load_records.h"
#include "platform/qt/grid_paste.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

// Global handle to the form; the destructor sets it back to null when it names the form being
// destroyed.
TCombLoadForm* CombLoadForm = nullptr;

namespace {

gui::Button* NewToolButton(const QString& caption, const QString& hint) {
    auto* b = new gui::Button(caption);
    b->setToolTip(hint);
    return b;
}

}  // namespace

TCombLoadForm::TCombLoadForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Сочетания загружений");
    resize(560, 360);

    Label_cases = new QLabel("Загружения->");
    Label_none = new QLabel(
        "Сочетания загружений не заданы. «Добавить строку» предложит сочетание по видам загружений");
    Label_none->setWordWrap(true);
    Label_none->setVisible(false);
    StringGrid_Combin = new gui::StringGrid(2, 2);
    StringGrid_Combin->SetDefaultColWidth(34);
    StringGrid_Combin->SetColWidth(0, 65);
    StringGrid_Combin->SetDefaultRowHeight(20);
    StringGrid_Combin->SetEditing(true);
    StringGrid_Combin->OnSelectCell = [this](int col, int row, bool&) {
        StringGrid_CombinSelectCell(col, row);
    };
    StringGrid_Combin->OnKeyDown = [this](int key, Qt::KeyboardModifiers shift) {
        StringGrid_CombinKeyDown(key, shift);
    };

    // The legend of the kind letters, in two columns.
    ListBox2 = new gui::ListBox;
    for (const char* item : {"Загружения:", "C - постоянное", "  ", "L - длительное", "S - кратковременное"})
        ListBox2->Add(item);
    ListBox2->setFlow(QListView::TopToBottom);
    ListBox2->setWrapping(true);
    const QFontMetrics metrics(ListBox2->font());
    ListBox2->setGridSize(QSize(metrics.horizontalAdvance("S - кратковременное") + 16, metrics.height() + 4));
    ListBox2->setFixedHeight(3 * (metrics.height() + 4) + 2 * ListBox2->frameWidth() + 6);

    SpeedButton_Add = NewToolButton("Добавить строку", "Добавить строку в таблицу");
    SpeedButtonDelete = NewToolButton("Удалить строку", "Удалить строку из таблицы");
    SpeedButtonPasteFromClipboard = NewToolButton("Вставить из буфера", "Вставить таблицу из буфера обмена");
    BitBtn_Apply = new gui::Button("Принять изменения");
    BitBtn1 = new gui::Button("Выйти без изменений");
    SpeedButton_Add->OnClick = [this] { SpeedButton_AddClick(); };
    SpeedButtonDelete->OnClick = [this] { SpeedButtonDeleteClick(); };
    SpeedButtonPasteFromClipboard->OnClick = [this] { SpeedButtonPasteFromClipboardClick(); };
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    OnShow = [this] { FormShow(); };

    auto* tools = new QHBoxLayout;
    for (gui::Button* b : {SpeedButton_Add, SpeedButtonDelete, SpeedButtonPasteFromClipboard})
        tools->addWidget(b);
    tools->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_Apply);
    buttons->addWidget(BitBtn1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(tools);
    outer->addWidget(Label_cases);
    outer->addWidget(StringGrid_Combin, 1);
    outer->addWidget(Label_none);
    outer->addWidget(ListBox2);
    outer->addLayout(buttons);
}

TCombLoadForm::~TCombLoadForm() {
    if (CombLoadForm == this) CombLoadForm = nullptr;
}

// Copies the input data; a negative case count is stored as 0. When applied is not 1 it returns 0
// and leaves CombCount as it was. Otherwise it stores the count clamped at 0 and returns the count
// as passed.
int TCombLoadForm::PutZagr(int caseCount, std::span<const std::int32_t> caseKinds, int applied,
                           std::span<const double> existingMatrix, int combCount) {
    CaseCount = std::max(caseCount, 0);
    CaseKinds.assign(caseKinds.begin(), caseKinds.end());
    Applied = applied;
    ExistingMatrix.assign(existingMatrix.begin(), existingMatrix.end());
    if (applied != 1) return 0;
    CombCount = std::max(combCount, 0);
    return combCount;
}

void TCombLoadForm::GetComb(int& applied, int& combCount) const {
    applied = Applied;
    combCount = CombCount;
}

// Kind indices follow the letters of CaseTitle: 0 C, 1 L, 2 S. C is always 1. The first L is 1 and
// every later one 0.95. For S the first is 1, the second 0.9 and the rest 0.7, so three S cases
// get 1, 0.9 and 0.7.
double TCombLoadForm::DefaultFactor(int kind, int sameKindBefore) {
    switch (kind) {
        case 0:
            return 1;
        case 1:
            return sameKindBefore == 0 ? 1 : 0.95;
        case 2:
            return sameKindBefore == 0 ? 1 : sameKindBefore == 1 ? 0.9 : 0.7;
        default:
            return 0;  // a case of no known kind enters no combination by default
    }
}

// Number 3 with kind 2 gives "3 S"; a kind outside 0..2 gives the bare number.
QString TCombLoadForm::CaseTitle(int number, int kind) {
    static const char* const kLetters[3] = {" C", " L", " S"};
    QString title = QString::number(number);
    if (kind >= 0 && kind <= 2) title += kLetters[kind];
    return title;
}

void TCombLoadForm::FormShow() {
    gui::StringGrid& g = *StringGrid_Combin;
    // Column 0 holds the combination numbers and row 0 the titles, so the grid has one column more
    // than there are cases.
    g.SetColCount(CaseCount + 1);
    g.SetCell(0, 0, "№ комб.");
    // Cases past the end of CaseKinds count as kind -1: no letter and, on the first added row,
    // factor 0.
    auto kindOf = [this](int k) { return k < static_cast<int>(CaseKinds.size()) ? CaseKinds[k] : -1; };
    for (int j = 1; j <= CaseCount; ++j) g.SetCell(j, 0, CaseTitle(j, kindOf(j - 1)));

    // The table shows the combinations the model holds, and no other: a
    // row offered here for a model without any read as held, while
    // «Выполнить расчет и создать РСУ» found none until «Принять
    // изменения». The combination by the kinds is offered by «Добавить
    // строку».
    const int rows = Applied == 1 ? std::max(CombCount, 0) : 0;
    g.SetRowCount(rows + 1);
    for (int i = 1; i <= rows; ++i) {
        g.SetCell(0, i, QString::number(i));
        for (int j = 1; j <= CaseCount; ++j) {
            // The matrix is row-major with CaseCount factors per combination. With 3 cases,
            // combination 2 case 1 is entry 3. Entries past the end show as 0.
            const std::size_t at = static_cast<std::size_t>(i - 1) * CaseCount + (j - 1);
            g.SetCell(j, i, loadsui::Number(at < ExistingMatrix.size() ? ExistingMatrix[at] : 0));
        }
    }
    ShowWhetherEmpty();
    // A close without «Принять изменения» now reports nothing applied; only BitBtn_ApplyClick sets
    // 1 again.
    Applied = 0;
}

void TCombLoadForm::ShowWhetherEmpty() {
    // Row 0 is the title row, so fewer than two rows means no combinations.
    Label_none->setVisible(StringGrid_Combin->RowCount() < 2);
}

void TCombLoadForm::SpeedButton_AddClick() {
    gui::StringGrid& g = *StringGrid_Combin;
    // Checked before the row is added, so only a grid with no combinations gets the by-kind row.
    const bool first = g.RowCount() < 2;
    g.SetRowCount(g.RowCount() + 1);
    const int last = g.RowCount() - 1;
    // Every row is renumbered, which also numbers the new one.
    for (int i = 1; i <= last; ++i) g.SetCell(0, i, QString::number(i));
    auto kindOf = [this](int k) { return k < static_cast<int>(CaseKinds.size()) ? CaseKinds[k] : -1; };
    if (first) {
        // The first combination: every case by its kind.
        int seen[3] = {0, 0, 0};
        for (int j = 1; j <= CaseCount; ++j) {
            const int kind = kindOf(j - 1);
            // seen counts earlier cases of the same kind. With kinds S, S, C the row gets 1, 0.9
            // and 1.
            const int before = kind >= 0 && kind <= 2 ? seen[kind]++ : 0;
            g.SetCell(j, last, loadsui::Number(DefaultFactor(kind, before)));
        }
    } else {
        // Later rows prefill only the C cases with 1.
        for (int j = 1; j <= CaseCount; ++j)
            if (kindOf(j - 1) == 0) g.SetCell(j, last, "1");
    }
    ShowWhetherEmpty();
}

void TCombLoadForm::SpeedButtonDeleteClick() {
    gui::StringGrid& g = *StringGrid_Combin;
    const int r = SelectedRow;
    if (r < 1 || r >= g.RowCount()) return;  // the title row stays; a stale row is none
    // Each following row, numbers included, moves up one, then the last row is dropped.
    for (int i = r; i + 1 < g.RowCount(); ++i)
        for (int j = 0; j < g.ColCount(); ++j) g.SetCell(j, i, g.Cell(j, i + 1));
    g.SetRowCount(g.RowCount() - 1);
    ShowWhetherEmpty();
}

void TCombLoadForm::BitBtn_ApplyClick() {
    gui::StringGrid& g = *StringGrid_Combin;
    // Set before parsing and reset to 0 on a bad cell, so a failed read reports no combinations.
    CombCount = g.RowCount() - 1;
    // Read into a new table; the accepted one stays until every cell is read.
    std::vector<double> read(static_cast<std::size_t>(CombCount) * CaseCount, 0.0);
    for (int r = 1; r <= CombCount; ++r) {
        for (int c = 1; c <= CaseCount; ++c) {
            const std::string label = "Ячейка (" + std::to_string(r) + "," + std::to_string(c);
            double value = 0;
            // A negative factor gets the parser's own box; one above the
            // model's largest factor the range box.
            const std::string text = gui::FromQ(g.Cell(c, r));
            // Both checks run per cell: first non-negative, then 0..kMaxCombinationFactor. The
            // first failure stops the read with the form still open, and Matrix and Applied keep
            // their earlier values.
            if (common::ParseNonNegative(label, text, &value) != 0 ||
                common::ParseRange(label, text, 0, loads::kMaxCombinationFactor, &value) != 0) {
                CombCount = 0;
                return;
            }
            read[static_cast<std::size_t>(r - 1) * CaseCount + (c - 1)] = value;
        }
    }
    // Matrix is replaced only after every cell parsed.
    Matrix = std::move(read);
    Applied = 1;
    SetModalResult(gui::kMrOk);
}

void TCombLoadForm::BitBtn1Click() {
    Close();
}

void TCombLoadForm::StringGrid_CombinSelectCell(int, int row) {
    // Remembered for SpeedButtonDeleteClick, which checks it again against the current row count.
    SelectedRow = row;
}

void TCombLoadForm::StringGrid_CombinKeyDown(int key, Qt::KeyboardModifiers shift) {
    // Ctrl+V pastes the clipboard into the grid as the paste button does.
    if (key == Qt::Key_V && (shift & Qt::ControlModifier))
        gui::PasteExcelDataFromClipboard(*StringGrid_Combin);
}

void TCombLoadForm::SpeedButtonPasteFromClipboardClick() {
    gui::PasteExcelDataFromClipboard(*StringGrid_Combin);
}
