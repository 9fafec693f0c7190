#include "loads/tabl_zagr_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "loads/load_texts.h"
#include "loads/model/load_model.h"
#include "platform/core/message_box.h"
#include "platform/qt/grid_paste.h"
#include "sectiondata/common/number_input.h"

TTablZagrForm* TablZagrForm = nullptr;

namespace {

using loadsui::Number;
using loadsui::NumberText;

constexpr int kRowCapacity = 100;  // the frame's working arrays hold 100 records of a kind
constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;

const loadsui::LoadKindWord kWords[3] = {loadsui::LoadKindWord::QLoads, loadsui::LoadKindWord::NLoads,
                                         loadsui::LoadKindWord::PointLoads};

void Refuse(const std::string& text) {
    platform::MessageBox(text, " ", kErrorBox);
}

std::string Title(gui::StringGrid& g, int col) {
    return gui::FromQ(g.Cell(col, 0));
}

gui::StringGrid* NewGrid(const QStringList& titles) {
    auto* g = new gui::StringGrid(5, 1);
    g->SetFitColumnsToText(true);  // titles and values whole
    for (int c = 0; c < titles.size(); ++c) g->SetCell(c, 0, titles[c]);
    g->SetColWidth(0, 30);
    g->SetEditing(true);
    return g;
}

void WriteRange(gui::StringGrid& g, int row, const loads::LinearRange& r) {
    g.SetCell(0, row, QString::number(row));
    g.SetCell(1, row, Number(r.Start));
    g.SetCell(2, row, Number(r.Start + r.Length));
    g.SetCell(3, row, Number(r.Value1));
    g.SetCell(4, row, Number(r.Value2));
}

void WritePoint(gui::StringGrid& g, int row, const loads::PointLoad& p) {
    g.SetCell(0, row, QString::number(row));
    g.SetCell(1, row, Number(p.X));
    g.SetCell(2, row, Number(p.Q));
    g.SetCell(3, row, Number(p.N));
    g.SetCell(4, row, Number(p.My));
}

// Reads the ranges of a q or n table in row order, each starting at or after
// the end of the one before. False after the first refusal's box.
bool ReadRanges(gui::StringGrid& g, double length, std::vector<loads::LinearRange>& out) {
    out.clear();
    double previousEnd = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        double x1 = 0, x2 = 0, v1 = 0, v2 = 0;
        if (common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(1, r)), &x1) != 0) return false;
        if (x1 < previousEnd) {
            Refuse("Координата начала участка X1 =" + NumberText(x1) +
                   " не должна быть меньше координаты конца предыдущего участка " + NumberText(previousEnd));
            return false;
        }
        if (common::ParseNonNegative(Title(g, 2), gui::FromQ(g.Cell(2, r)), &x2) != 0) return false;
        if (x2 <= x1) {
            Refuse("Координата конца участка X2 =" + NumberText(x2) +
                   " должна быть больше координаты начала участка " + NumberText(x1));
            return false;
        }
        if (x2 > length) {
            Refuse("Координата конца участка X2 =" + NumberText(x2) + " не должна быть больше длины балки " +
                   NumberText(length));
            return false;
        }
        // The load values take the ranges of the frame's own fields.
        if (loadsui::ParseLoadValue(Title(g, 3), gui::FromQ(g.Cell(3, r)), &v1) != 0) return false;
        if (loadsui::ParseLoadValue(Title(g, 4), gui::FromQ(g.Cell(4, r)), &v2) != 0) return false;
        previousEnd = x2;
        out.push_back({x1, x2 - x1, v1, v2});
    }
    return true;
}

// Reads the point loads in row order; they need no order.
bool ReadPoints(gui::StringGrid& g, double length, std::vector<loads::PointLoad>& out) {
    out.clear();
    for (int r = 1; r < g.RowCount(); ++r) {
        double x = 0, q = 0, n = 0, my = 0;
        if (common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(1, r)), &x) != 0) return false;
        if (x > length) {
            Refuse("Координата приложения нагрузки X =" + NumberText(x) +
                   " не должна быть больше длины балки " + NumberText(length));
            return false;
        }
        if (loadsui::ParseLoadValue(Title(g, 2), gui::FromQ(g.Cell(2, r)), &q) != 0) return false;
        if (loadsui::ParseLoadValue(Title(g, 3), gui::FromQ(g.Cell(3, r)), &n) != 0) return false;
        if (loadsui::ParseLoadValue(Title(g, 4), gui::FromQ(g.Cell(4, r)), &my) != 0) return false;
        out.push_back({x, n, q, my});
    }
    return true;
}

}  // namespace

TTablZagrForm::TTablZagrForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Таблицы нагрузок");
    resize(520, 420);

    Label_zagr = new QLabel;
    Label_type_zagr = new QLabel("Вид загружения");
    ComboBox_type_zagr = new gui::ComboBox(loadsui::CaseKindItems(), 0, gui::ComboBox::Style::DropDownList);
    Label_gamma_f = new QLabel(loads::kGammaFLabel);
    Edit_gamma_f = new gui::Edit("1.1");
    Label_koef_low = new QLabel(loads::kReductionLabel);
    Edit_koef_low = new gui::Edit("1");

    PageControl_zagr = new gui::PageControl;
    StringGrid_q = NewGrid({"№", "X1, м", "X2, м", "q_1, кН/м", "q_2, кН/м"});
    StringGrid_N = NewGrid({"№", "X1, м", "X2, м", "n_1, кН/м", "n_2, кН/м"});
    StringGrid_Loads = NewGrid({"№", "X, м", "Q, кН", "N, кН", "My, кН*м"});
    TabSheet_q = PageControl_zagr->AddPage("Погонные поперечные");
    TabSheet_N = PageControl_zagr->AddPage("Распределённые продольные");
    TabSheet_Loads = PageControl_zagr->AddPage("Сосредоточенные");
    const std::pair<gui::TabSheet*, gui::StringGrid*> pages[3] = {
        {TabSheet_q, StringGrid_q}, {TabSheet_N, StringGrid_N}, {TabSheet_Loads, StringGrid_Loads}};
    for (const auto& [page, grid] : pages) {
        auto* l = new QVBoxLayout(page);
        l->addWidget(grid);
        gui::StringGrid* g = grid;
        g->OnKeyDown = [this, g](int key, Qt::KeyboardModifiers shift) {
            StringGrid_LoadsKeyDown(*g, key, shift);
        };
    }
    StringGrid_q->OnSelectCell = [this](int col, int row, bool&) { StringGrid_qSelectCell(col, row); };
    StringGrid_N->OnSelectCell = [this](int col, int row, bool&) { StringGrid_NSelectCell(col, row); };
    StringGrid_Loads->OnSelectCell = [this](int col, int row, bool&) {
        if (col == 0)
            StringGrid_LoadsFixedCellClick(col, row);
        else
            StringGrid_LoadsSelectCell(col, row);
    };

    SpeedButton_Add = new gui::Button("Добавить строку");
    SpeedButtonDelete = new gui::Button("Удалить строку");
    SpeedButtonPasteFromClipboard = new gui::Button("Вставить из буфера");
    BitBtn_Apply = new gui::Button("Принять изменения");
    BitBtnCancel = new gui::Button("Выйти без изменений");
    SpeedButton_Add->OnClick = [this] { SpeedButton_AddClick(); };
    SpeedButtonDelete->OnClick = [this] { SpeedButtonDeleteClick(); };
    SpeedButtonPasteFromClipboard->OnClick = [this] { SpeedButtonPasteFromClipboardClick(); };
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
    OnShow = [this] { FormShow(); };

    auto* fields = new QHBoxLayout;
    fields->addWidget(Label_zagr);
    fields->addWidget(Label_type_zagr);
    fields->addWidget(ComboBox_type_zagr);
    auto* factors = new QHBoxLayout;
    factors->addWidget(Label_gamma_f);
    factors->addWidget(Edit_gamma_f);
    factors->addWidget(Label_koef_low);
    factors->addWidget(Edit_koef_low);
    auto* tools = new QHBoxLayout;
    for (gui::Button* b : {SpeedButton_Add, SpeedButtonDelete, SpeedButtonPasteFromClipboard})
        tools->addWidget(b);
    tools->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_Apply);
    buttons->addWidget(BitBtnCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(fields);
    outer->addLayout(factors);
    outer->addLayout(tools);
    outer->addWidget(PageControl_zagr, 1);
    outer->addLayout(buttons);
}

TTablZagrForm::~TTablZagrForm() {
    if (TablZagrForm == this) TablZagrForm = nullptr;
}

gui::StringGrid* TTablZagrForm::Grid(int table) const {
    return table == kTableQ ? StringGrid_q : table == kTableN ? StringGrid_N : StringGrid_Loads;
}

int TTablZagrForm::ActiveTable() const {
    const int page = PageControl_zagr->ActivePageIndex();
    return page >= kTableQ && page <= kTablePoint ? page : kTableQ;
}

void TTablZagrForm::PutLoadRegion(int caseIndex, std::span<const std::int32_t> kinds,
                                  std::span<const loads::LinearRange> q,
                                  std::span<const loads::LinearRange> n,
                                  std::span<const loads::PointLoad> points, double length, double gammaF,
                                  double reduction, std::array<int, 3> room) {
    length_ = length;
    room_ = room;
    Accepted = false;
    QLoads.assign(q.begin(), q.end());
    NLoads.assign(n.begin(), n.end());
    PointLoads.assign(points.begin(), points.end());
    const int kind = caseIndex >= 0 && caseIndex < static_cast<int>(kinds.size()) ? kinds[caseIndex] : 0;
    Kind = kind;
    GammaF = gammaF;
    Reduction = reduction;

    Label_zagr->setText("Заружение " + QString::number(caseIndex + 1));
    ComboBox_type_zagr->SetItemIndex(kind >= 0 && kind <= 2 ? kind : -1);
    const std::size_t counts[3] = {q.size(), n.size(), points.size()};
    for (int t = kTableQ; t <= kTablePoint; ++t) {
        Grid(t)->SetRowCount(static_cast<int>(counts[t]) + 1);
        rowSources_[t].resize(counts[t]);
        for (std::size_t i = 0; i < counts[t]; ++i) rowSources_[t][i] = static_cast<int>(i);
        Sources[t] = rowSources_[t];
    }
    for (std::size_t i = 0; i < q.size(); ++i) WriteRange(*StringGrid_q, static_cast<int>(i) + 1, q[i]);
    for (std::size_t i = 0; i < n.size(); ++i) WriteRange(*StringGrid_N, static_cast<int>(i) + 1, n[i]);
    for (std::size_t i = 0; i < points.size(); ++i)
        WritePoint(*StringGrid_Loads, static_cast<int>(i) + 1, points[i]);
    Edit_gamma_f->SetText(Number(gammaF));
    Edit_koef_low->SetText(Number(reduction));
    // The last table with rows stays active.
    if (!q.empty()) PageControl_zagr->SetActivePage(TabSheet_q);
    if (!n.empty()) PageControl_zagr->SetActivePage(TabSheet_N);
    if (!points.empty()) PageControl_zagr->SetActivePage(TabSheet_Loads);
}

void TTablZagrForm::FormShow() {
    SelectedRows = {0, 0, 0};
}

void TTablZagrForm::BitBtn_ApplyClick() {
    std::vector<loads::LinearRange> q, n;
    std::vector<loads::PointLoad> points;
    if (!ReadRanges(*StringGrid_q, length_, q)) return;
    if (!ReadRanges(*StringGrid_N, length_, n)) return;
    if (!ReadPoints(*StringGrid_Loads, length_, points)) return;
    double gammaF = 0, reduction = 0;
    if (common::ParsePositive(loads::kGammaFLabel, gui::FromQ(Edit_gamma_f->Text()), &gammaF) != 0) return;
    if (common::ParseRangeUpper(loads::kReductionLabel, gui::FromQ(Edit_koef_low->Text()), 1, &reduction) !=
        0)
        return;
    // No kind may go past what the store can take for this case; like the
    // store, one box names the last kind that would.
    const std::size_t counts[3] = {q.size(), n.size(), points.size()};
    int over = -1;
    for (int t = kTableQ; t <= kTablePoint; ++t)
        if (static_cast<int>(counts[t]) > room_[t]) over = t;
    if (over >= 0) {
        loadsui::ShowCapacityMessage(kWords[over], kRowCapacity);
        return;
    }
    QLoads = std::move(q);
    NLoads = std::move(n);
    PointLoads = std::move(points);
    Sources = rowSources_;
    if (ComboBox_type_zagr->ItemIndex() >= 0) Kind = ComboBox_type_zagr->ItemIndex();
    GammaF = gammaF;
    Reduction = reduction;
    Accepted = true;
    SetModalResult(gui::kMrOk);
}

void TTablZagrForm::BitBtnCancelClick() {
    Close();
}

void TTablZagrForm::SpeedButton_AddClick() {
    const int t = ActiveTable();
    gui::StringGrid& g = *Grid(t);
    if (g.RowCount() - 1 >= kRowCapacity) {
        loadsui::ShowCapacityMessage(kWords[t], kRowCapacity);
        return;
    }
    const int row = g.RowCount();
    g.SetRowCount(row + 1);
    g.SetCell(0, row, QString::number(row));
    for (int c = 1; c <= 4; ++c) g.SetCell(c, row, "0");
    rowSources_[t].push_back(-1);
    g.SetCurrentCell(std::max(g.Col(), 1), 1);
}

void TTablZagrForm::SpeedButtonDeleteClick() {
    const int t = ActiveTable();
    gui::StringGrid& g = *Grid(t);
    const int r = SelectedRows[t];
    if (r < 1 || r >= g.RowCount()) return;
    // The numbers in column 0 move with their rows.
    for (int i = r; i + 1 < g.RowCount(); ++i)
        for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, i, g.Cell(c, i + 1));
    g.SetRowCount(g.RowCount() - 1);
    rowSources_[t].erase(rowSources_[t].begin() + (r - 1));
}

void TTablZagrForm::SpeedButtonPasteFromClipboardClick() {
    gui::PasteExcelDataFromClipboard(*Grid(ActiveTable()));
}

void TTablZagrForm::StringGrid_LoadsKeyDown(gui::StringGrid& grid, int key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_V && (shift & Qt::ControlModifier)) gui::PasteExcelDataFromClipboard(grid);
}

void TTablZagrForm::StringGrid_qSelectCell(int, int row) {
    SelectedRows[kTableQ] = row;
}
void TTablZagrForm::StringGrid_NSelectCell(int, int row) {
    SelectedRows[kTableN] = row;
}
void TTablZagrForm::StringGrid_LoadsSelectCell(int, int row) {
    SelectedRows[kTablePoint] = row;
}
void TTablZagrForm::StringGrid_LoadsFixedCellClick(int, int row) {
    SelectedRows[kTablePoint] = row;
}
