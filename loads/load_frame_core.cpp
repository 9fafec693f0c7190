/*
 * Implements the editing frame shared by the beam and the rack; the model kind picks captions,
 * tables and the kind-only fields, which later code checks against null. Applying a member length
 * rebuilds the model with a self-weight case 1. Loads typed into the entry fields go through
 * InsertToGridFromText into a table row, and LoadDataFromGrid_param then reads the whole table
 * back into Model.Working, which Put_beam_data stores for the current case. Switching cases stores
 * the shown case, reads the chosen one and rebuilds the tables, while supports live in
 * Model.Supports for every case. Combinations come from the combination dialog, results from
 * loads::CalculateExecute or the combination curves onto ResultPage, and Draw_beam paints the
 * current case into Image1.
 */
#include "loads/load_frame_core.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/types.h"
#include "loads/comb_load_form.h"
#include "loads/load_texts.h"
#include "loads/model/bracing_step.h"
#include "loads/model/combination_curves.h"
#include "loads/model/result_curves.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "platform/core/message_box.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace {

using loadsui::Number;
using loadsui::NumberText;
using loadsui::ParseLoadValue;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
using loads::kRestrained;
// Two loads or supports closer than this (m) stand at one position.
constexpr double kSamePosition = 0.001;

// Shows a refusal in an error box with a blank caption; every caller returns right after it,
// leaving the model as it was.
void Refuse(const std::string& text) {
    common::Ask_message(text, " ", kErrorBox);
}

// The caption in the title row (row 0) of a column, passed to the parsers so that a refused cell
// is named by its column heading.
std::string Title(gui::StringGrid& g, int col) {
    return gui::FromQ(g.Cell(col, 0));
}

std::string TextOf(const gui::Edit* e) {
    return gui::FromQ(e->Text());
}

// An entry field with its label, starting at 0 and at most 90 px wide; its label is placed
// separately, by AddFieldRows or BuildLayout.
gui::LabeledEdit* NewField(const QString& caption, const QString& text = "0") {
    auto* e = new gui::LabeledEdit(caption, text);
    e->setMaximumWidth(90);
    return e;
}

gui::Button* NewToolButton(const QString& caption, const QString& hint) {
    auto* b = new gui::Button(caption);
    b->setToolTip(hint);
    // A sign («+», «−») on a square button: the style's least width of a
    // button is meant for words, and the case row then leaves the frame
    // room on a 1280 × 800 screen.
    if (caption.size() == 1)
        b->setFixedWidth(std::max(b->sizeHint().height(), b->fontMetrics().horizontalAdvance(caption) + 16));
    return b;
}

// A table with only its title row; column 0 holds the row numbers, 30 px wide. Editing is on, so
// cells can be typed over, and they are checked when the table is read back.
gui::StringGrid* NewTable(int cols) {
    auto* g = new gui::StringGrid(cols, 1);
    g->SetColWidth(0, 30);
    // The columns widen to their titles and values: a narrow start leaves
    // the entry fields beside the table room on a 1280 × 800 screen.
    g->SetDefaultColWidth(50);
    g->SetEditing(true);
    // Every column in sight: the page scrolls where the window is too
    // narrow for the table.
    g->SetShowAllColumns(true);
    return g;
}

void SetTitles(gui::StringGrid& g, const QStringList& titles) {
    // Columns at least as wide as their titles and values: nothing is cut.
    g.SetFitColumnsToText(true);
    g.SetColCount(static_cast<int>(titles.size()));
    for (int c = 0; c < titles.size(); ++c) g.SetCell(c, 0, titles[c]);
}

// Reads a row of a q or n table: X1, X2 (> 0), the two values; 0 or the
// status of the parser that refused a cell (its box shown).
int ReadRangeRow(gui::StringGrid& g, int r, loads::LinearRange& range) {
    // The four cells are parsed left to right and the chain stops at the first refusal, whose
    // status is returned with range untouched. X2 need only be positive here; whether it lies
    // after X1 is for the caller to check.
    auto cell = [&g, r](int col) { return gui::FromQ(g.Cell(col, r)); };
    double x1 = 0, x2 = 0, v1 = 0, v2 = 0;
    int status = 0;
    if ((status = common::ParseNonNegative(Title(g, 1), cell(1), &x1)) ||
        (status = common::ParsePositive(Title(g, 2), cell(2), &x2)) ||
        (status = ParseLoadValue(Title(g, 3), cell(3), &v1)) ||
        (status = ParseLoadValue(Title(g, 4), cell(4), &v2)))
        return status;
    // The range keeps its start and length, not its end: X1 = 1, X2 = 4 gives Start 1, Length 3,
    // and an X2 below X1 gives a negative length.
    range = {x1, x2 - x1, v1, v2};
    return 0;
}

// Reads a row of the point-load table: position, Q, N, My.
int ReadPointRow(gui::StringGrid& g, int r, loads::PointLoad& load) {
    auto cell = [&g, r](int col) { return gui::FromQ(g.Cell(col, r)); };
    double x = 0, q = 0, n = 0, my = 0;
    int status = 0;
    if ((status = common::ParseNonNegative(Title(g, 1), cell(1), &x)) ||
        (status = ParseLoadValue(Title(g, 2), cell(2), &q)) ||
        (status = ParseLoadValue(Title(g, 3), cell(3), &n)) ||
        (status = ParseLoadValue(Title(g, 4), cell(4), &my)))
        return status;
    // The load takes its fields as X, N, Q, My, while the table shows Q before N; InsertPoint
    // builds it in the same order.
    load = {x, n, q, my};
    return 0;
}

// A position as its field shows it: the general text where it reads back
// as the very value, else all 17 digits (a length such as 20/3 shown with 15
// digits would lie beyond the member and be refused).
QString ExactPosition(double x) {
    const QString text = Number(x);
    // Number may write a decimal comma; only the copy under test gets a point, and the text
    // returned keeps Number's form.
    return QString(text).replace(',', '.').toDouble() == x ? text : QString::number(x, 'g', 17);
}

// A grid emptied to its title row.
void EmptyTable(gui::StringGrid& g) {
    g.SetRowCount(1);
}

// Adds the label and the field of each edit as rows of a form grid.
void AddFieldRows(QGridLayout* grid, std::initializer_list<gui::LabeledEdit*> edits, int& row) {
    // Null edits, the fields that the other member kind does not create, are passed over without
    // taking a row, so one list serves both the beam and the rack.
    for (gui::LabeledEdit* e : edits) {
        if (e == nullptr) continue;
        grid->addWidget(e->EditLabel, row, 0);
        grid->addWidget(e, row, 1);
        ++row;
    }
}

}  // namespace

// Place codes by index of the place list: GetIndexPlace looks up the first six, and the last four
// are blanks. Index 0 is the whole section; from index 3 on, a q row read from the table carries a
// plate distance b.
const std::array<const char*, 10> LoadFrameCore::PlaceCodes = {"A", "U", "D", "LR", "L",
                                                               "R", " ", " ", " ",  " "};

// A single non-printing character stored in the restrained cells of the support table; reading a
// table back compares cells with it, and DisplayText shows it as a tick.
QString LoadFrameCore::RestraintMark() {
    return QString(QChar(0x0007));
}

// Reads the number that SetGlyph keeps in the button's "glyph" property; a button never given one
// reads 0.
int LoadFrameCore::GlyphOf(const gui::Button* button) {
    return button->property("glyph").toInt();
}

// kGlyphApplied gets the dialog's apply icon and any other number the reload icon; the number
// itself is kept for GlyphOf.
void LoadFrameCore::SetGlyph(gui::Button* button, int glyph) {
    button->setProperty("glyph", glyph);
    button->setIcon(button->style()->standardIcon(glyph == kGlyphApplied ? QStyle::SP_DialogApplyButton
                                                                         : QStyle::SP_BrowserReload));
}

// Kind-only controls are created only for their kind: the eccentricity fields for the rack, and
// the place list and the plate distance b for the beam. Every later use of them checks for null
// first.
LoadFrameCore::LoadFrameCore(loads::ModelKind kind, QWidget* parent) : QFrame(parent), Model(kind) {
    const bool rack = kind == loads::ModelKind::Rack;

    PageControl1 = new gui::PageControl;
    TabSheetModel = PageControl1->AddPage("  Расчетная модель       ");
    TabSheetResult = PageControl1->AddPage("   Результаты   ");
    ResultPage = new LoadResultPage(kind);
    // The result page's case list and chart list call back into the frame, which does the solving.
    ResultPage->ComboBox_num_zagr_rez->OnChange = [this] { ComboBox_num_zagr_rezChange(); };
    ResultPage->ListBox1->OnClick = [this] { ListBox1Click(); };

    // Case controls.
    Label_Length = new QLabel(rack ? "Высота стойки, м" : "Длина балки, м");
    Edit_Length = new gui::Edit("0");
    Edit_Length->setMaximumWidth(80);
    SpeedButton_Apply = new gui::Button("Принять");
    // The length button starts in the to-do state; Fill_field and SpeedButton_ApplyClick switch it
    // to applied.
    SetGlyph(SpeedButton_Apply, kGlyphToDo);
    Label_num_zagr = new QLabel("Количество загружений");
    Edit_num_zagr = new gui::Edit("0");
    // Read-only: the count is written by the case commands and never typed.
    Edit_num_zagr->setReadOnly(true);
    Edit_num_zagr->setMaximumWidth(50);
    Label_case = new QLabel("Загружение №");
    ComboBox_num_zagr = new gui::ComboBox({"1"}, 0, gui::ComboBox::Style::DropDownList);
    SpeedButton_Add = NewToolButton("+", "Добавить загружение");
    SpeedButtonDelete = NewToolButton("−", "Удалить загружение");
    Label_type_zagr = new QLabel("Вид загружения");
    ComboBox_type_zagr = new gui::ComboBox(loadsui::CaseKindItems(), 0, gui::ComboBox::Style::DropDownList);
    ComboBox_type_zagr->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // every kind whole
    Label_gamma_f = new QLabel(loads::kGammaFLabel);
    Edit_gamma_f = new gui::Edit("1.1");
    Label_koef_low = new QLabel(loads::kReductionLabel);
    Edit_koef_low = new gui::Edit("1");
    for (gui::Edit* e : {Edit_gamma_f, Edit_koef_low}) e->setMaximumWidth(60);
    Label_Weight = new QLabel("<Собственный вес>");
    Label_Weight->setVisible(false);
    SpeedButtonTabl = NewToolButton("Таблица", "Редактировать таблицу нагрузок");
    BitBtn_DeleteZagr = new gui::Button("Удалить все загружения");
    SpeedButton_CallCombin = new gui::Button("Задать сочетания загружений");
    SetGlyph(SpeedButton_CallCombin, kGlyphToDo);
    BitBtn_CreateRSU = new gui::Button("Выполнить расчет и создать РСУ");
    BitBtn_Calculate = new gui::Button("Выполнить расчет");
    BitBtn_Calculate->setVisible(false);
    BitBtnOutEMF = new gui::Button("Вывод графика");
    BitBtnOutEMF->setVisible(false);
    // Draw_beam paints the picture of the current case into this hidden image.
    Image1 = new gui::Image(70, 56, this);
    Image1->setVisible(false);

    // Pages of the model.
    PageControl_BoundCond = new gui::PageControl;
    TabSheet_Loads = PageControl_BoundCond->AddPage("Нагрузки в загружении");
    TabSheet_Constr =
        PageControl_BoundCond->AddPage(rack ? "Опоры и коэффициенты расчетных длин участков" : "Опоры");
    TabSheet_Raskrep = PageControl_BoundCond->AddPage("Раскрепления");
    TabSheet_Combin = PageControl_BoundCond->AddPage("Таблица сочетаний");
    // Shown only while combinations exist: Fill_field and SpeedButton_CallCombinClick show it, and
    // DropCombinations hides it.
    TabSheet_Combin->SetTabVisible(false);
    // The rack's long supports caption takes two lines where one would
    // make the bar scroll.
    PageControl_BoundCond->SetWrapCaptions(true);
    StringGrid_Combin = new gui::StringGrid(1, 1);
    StringGrid_Combin->SetCell(0, 0, "№ комб.");
    // The default first: it lays every column out anew.
    StringGrid_Combin->SetDefaultColWidth(40);
    StringGrid_Combin->SetColWidth(0, 65);
    // The veto flag is left untouched, so every cell may be selected.
    StringGrid_Combin->OnSelectCell = [this](int col, int row, bool&) {
        StringGrid_CombinSelectCell(col, row);
    };

    if (!rack) {
        Label_place = new QLabel("Нагрузки приложены");
        ComboBox_place = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
    }

    PageControl_Load = new gui::PageControl;
    TabSheet_Point = PageControl_Load->AddPage("Сосредоточенные нагрузки");
    TabSheet_q = PageControl_Load->AddPage("Погонная поперечная нагрузка");
    TabSheet_N = PageControl_Load->AddPage("Распределенная продольная нагрузка");
    Edit_X0Load = NewField(rack ? "Отметка, м" : "Позиция, м");
    Edit_Fz = NewField("Q, кН");
    Edit_Fx = NewField("N, кН");
    Edit_My = NewField("My, кН*м");
    if (rack) Edit_excentr_Load = NewField("Эксцентриситет, мм");
    Edit_x0 = NewField("Позиция начала участка X1, м");
    Edit_Len = NewField("Позиция конца участка X2, м");
    Edit_p1 = NewField(rack ? "q_1, кН/м" : "q1, кН/м");
    Edit_p2 = NewField(rack ? "q_2, кН/м" : "q2, кН/м");
    if (!rack) Edit_dist = NewField("Расстояние от края плиты b, мм");
    CheckBox_Linear = new gui::CheckBox("Линейное изменение нагрузки");
    Edit_x0n = NewField("Позиция начала участка X1, м");
    Edit_Len_n = NewField("Позиция конца участка X2, м");
    Edit_n1 = NewField("n_1, кН/м");
    Edit_n2 = NewField("n_2, кН/м");
    if (rack) Edit_excentr_N = NewField("Эксцентриситет, мм");
    CheckBox_Linear_n = new gui::CheckBox("Линейное изменение нагрузки");
    BitBtn_Add = new gui::Button("Добавить");
    BitBtn_Replace = new gui::Button("Заменить");
    BitBtnDelete = new gui::Button("Удалить ");

    Edit_X0Constr = NewField(rack ? "Отметка, м" : "Позиция сечения, м");
    CheckBox_Tx = new gui::CheckBox("TX");
    CheckBox_Tz = new gui::CheckBox("TZ");
    CheckBox_Ry = new gui::CheckBox("RY");

    PageControl_TabLoads = new gui::PageControl;
    // The beam's q table has seven columns, with the place code and b after the two values; the
    // rack's has six, the last being the eccentricity e.
    StringGrid_Loads = NewTable(5);
    StringGrid_q = NewTable(rack ? 6 : 7);
    StringGrid_N = NewTable(5);
    StringGrid_Constr = NewTable(5);
    TabSheet_TabPoint = PageControl_TabLoads->AddPage("Сосредоточенные нагрузки");
    TabSheet_TabQ = PageControl_TabLoads->AddPage("Погонные поперечные нагрузки");
    TabSheet_TabN = PageControl_TabLoads->AddPage("Распределенные продольные нагрузки");
    TabSheet_TabConstr = PageControl_TabLoads->AddPage("Опоры");
    const std::pair<gui::TabSheet*, gui::StringGrid*> tables[4] = {{TabSheet_TabPoint, StringGrid_Loads},
                                                                   {TabSheet_TabQ, StringGrid_q},
                                                                   {TabSheet_TabN, StringGrid_N},
                                                                   {TabSheet_TabConstr, StringGrid_Constr}};
    for (const auto& [page, grid] : tables) {
        (new QVBoxLayout(page))->addWidget(grid);
        // Every table shares one handler, which records SelectedRow and copies that row into the
        // entry fields.
        grid->OnSelectCell = [this](int col, int row, bool&) { StringGrid_LoadsSelectCell(col, row); };
    }
    // The restrained mark is kept as the cell's text and shown as a tick.
    StringGrid_Constr->DisplayText = [](int col, int row, const QString& text) {
        // The title row and columns 0 and 1 show their text as it is; only the TX, TZ and RY cells
        // of data rows are translated.
        return row > 0 && col >= 2 && text == RestraintMark() ? QStringLiteral("✓") : text;
    };
    SetTableTitles();
    // SetTableTitles leaves the beam's q table alone, and SetQTableColumns gives it its seven
    // titles and widths.
    if (!rack) SetQTableColumns();

    BuildLayout();

    // Events that stay with the frame.
    CheckBox_Linear->OnClick = [this] { CheckBox_LinearClick(); };
    CheckBox_Linear_n->OnClick = [this] { CheckBox_Linear_nClick(); };
    Edit_p1->OnChange = [this] { Edit_p1Change(); };
    Edit_n1->OnChange = [this] { Edit_n1Change(); };
    PageControl_BoundCond->OnChange = [this] { PageControl_BoundCondChange(); };
    // Routed hands the event's name, together with the handler to run, to RouteEvent when one is
    // set; without it the handler runs at once.
    SpeedButton_CallCombin->OnClick =
        Routed("SpeedButton_CallCombinClick", [this] { SpeedButton_CallCombinClick(); });
    BitBtn_Calculate->OnClick = [this] { BitBtn_CalculateClick(); };
    // Run once so that the second value fields start hidden and mirroring the first, as for an
    // unchecked box.
    CheckBox_LinearClick();
    CheckBox_Linear_nClick();
}

LoadFrameCore::~LoadFrameCore() = default;

// Places the controls: three rows of length, case and factor fields sit above the model pages,
// which stand side by side with the load tables, and the commands sit in the corner of the tab
// bar.
void LoadFrameCore::BuildLayout() {
    auto* top = new QGridLayout;
    top->addWidget(Label_Length, 0, 0);
    top->addWidget(Edit_Length, 0, 1);
    top->addWidget(SpeedButton_Apply, 0, 2);
    top->addWidget(Label_num_zagr, 0, 3);
    top->addWidget(Edit_num_zagr, 0, 4);
    top->addWidget(BitBtn_DeleteZagr, 0, 5, 1, 2);
    top->addWidget(Label_case, 1, 0);
    auto* cases = new QHBoxLayout;
    cases->addWidget(ComboBox_num_zagr);
    cases->addWidget(SpeedButton_Add);
    cases->addWidget(SpeedButtonDelete);
    cases->addWidget(SpeedButtonTabl);
    top->addLayout(cases, 1, 1, 1, 2);
    top->addWidget(Label_type_zagr, 1, 3);
    // The kind's list as wide as its longest kind, the self-weight mark under
    // it: the frame stays narrow enough for a 1280 × 800 screen.
    ComboBox_type_zagr->setMinimumWidth(ComboBox_type_zagr->sizeHint().width());
    top->addWidget(ComboBox_type_zagr, 1, 4, 1, 3);
    top->addWidget(Label_gamma_f, 2, 0, 1, 2);
    top->addWidget(Edit_gamma_f, 2, 2);
    top->addWidget(Label_koef_low, 2, 3);
    top->addWidget(Edit_koef_low, 2, 4);
    top->addWidget(Label_Weight, 2, 5, 1, 2);
    // Column 7 takes all the spare width, so the fields keep their size at the left.
    top->setColumnStretch(7, 1);

    // Loads page: the place list, the three entry pages and the buttons.
    auto* loadsPage = new QVBoxLayout(TabSheet_Loads);
    if (Label_place != nullptr) {
        auto* place = new QHBoxLayout;
        place->addWidget(Label_place);
        place->addWidget(ComboBox_place, 1);
        loadsPage->addLayout(place);
    }
    // Each entry page gets its fields in label-field rows, the linear box across both columns
    // below them, and a stretching last row that keeps them at the top.
    auto addEntryPage = [](gui::TabSheet* page, std::initializer_list<gui::LabeledEdit*> edits,
                           gui::CheckBox* linear) {
        auto* grid = new QGridLayout(page);
        int row = 0;
        AddFieldRows(grid, edits, row);
        if (linear != nullptr) grid->addWidget(linear, row++, 0, 1, 2);
        grid->setRowStretch(row, 1);
    };
    addEntryPage(TabSheet_Point, {Edit_X0Load, Edit_Fz, Edit_Fx, Edit_My, Edit_excentr_Load}, nullptr);
    addEntryPage(TabSheet_q, {Edit_x0, Edit_Len, Edit_p1, Edit_p2, Edit_dist}, CheckBox_Linear);
    addEntryPage(TabSheet_N, {Edit_x0n, Edit_Len_n, Edit_n1, Edit_n2, Edit_excentr_N}, CheckBox_Linear_n);
    loadsPage->addWidget(PageControl_Load);
    auto* buttons = new QHBoxLayout;
    for (gui::Button* b : {BitBtn_Add, BitBtn_Replace, BitBtnDelete}) buttons->addWidget(b);
    buttons->addStretch();
    loadsPage->addLayout(buttons);
    loadsPage->addStretch();

    // Supports page: the position and the three restraints; the frames add the rest.
    auto* constr = new QVBoxLayout(TabSheet_Constr);
    auto* position = new QHBoxLayout;
    position->addWidget(Edit_X0Constr->EditLabel);
    position->addWidget(Edit_X0Constr);
    for (gui::CheckBox* c : {CheckBox_Tx, CheckBox_Tz, CheckBox_Ry}) position->addWidget(c);
    position->addStretch();
    constr->addLayout(position);

    new QVBoxLayout(TabSheet_Raskrep);
    (new QVBoxLayout(TabSheet_Combin))->addWidget(StringGrid_Combin);

    auto* pages = new QHBoxLayout;
    pages->addWidget(PageControl_BoundCond, 1);
    pages->addWidget(PageControl_TabLoads, 1);
    // The commands beside the tabs of the model and its results: in sight
    // on both pages, and no row of the page's height goes to them (the rack
    // needs all of it on a 1280 × 800 screen).
    auto* commands = new QWidget;
    auto* commandRow = new QHBoxLayout(commands);
    commandRow->setContentsMargins(0, 0, 2, 0);
    for (gui::Button* b : {SpeedButton_CallCombin, BitBtn_CreateRSU, BitBtn_Calculate, BitBtnOutEMF})
        commandRow->addWidget(b);
    PageControl1->setCornerWidget(commands, Qt::TopRightCorner);

    auto* model = new QVBoxLayout(TabSheetModel);
    model->addLayout(top);
    model->addLayout(pages, 1);
    (new QVBoxLayout(TabSheetResult))->addWidget(ResultPage);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PageControl1);
}

// Titles per kind; the rack's point, q and n tables get a sixth column for e. SetTitles also sets
// the column count from the number of titles.
void LoadFrameCore::SetTableTitles() {
    if (IsRack()) {
        SetTitles(*StringGrid_Loads, {"№", "Отметка, м", "Q, кН", "N, кН", "My, кН*м", "e, мм"});
        SetTitles(*StringGrid_q, {"№", "X1, м", "X2, м", "q_1, кН/м", "q_2, кН/м", "e, мм"});
        SetTitles(*StringGrid_N, {"№", "X1, м", "X2, м", "n_1, кН/м", "n_2, кН/м", "e, мм"});
        SetTitles(*StringGrid_Constr, {"№", "Отметка, м", "TX", "TZ", "RY"});
    } else {
        SetTitles(*StringGrid_Loads, {"№", "Позиция, м", "Q, кН", "N, кН", "My, кН*м"});
        SetTitles(*StringGrid_N, {"№", "X1, м", "X2, м", "n_1, кН/м", "n_2, кН/м"});
        SetTitles(*StringGrid_Constr, {"№", "Позиция, м", "TX", "TZ", "RY"});
    }
}

// Rebuilds the beam's q table from scratch: the rows are cut back to the title row, then seven
// columns are set, with the narrow place column (5) at 20 px and b in mm (6).
void LoadFrameCore::SetQTableColumns() {
    gui::StringGrid& g = *StringGrid_q;
    g.SetRowCount(1);
    g.SetDefaultColWidth(50);
    SetTitles(g, {"№", "X1, м", "X2, м", "q1, кН/м", "q2, кН/м", QString(QChar(0x21CA)), "b, мм"});
    g.SetColWidth(0, 30);
    g.SetColWidth(5, 20);
}

loads::CaseFields LoadFrameCore::Fields() const {
    // The case fields exactly as shown, with the factors still as text, handed to the model when
    // it stores, retypes or creates a case.
    loads::CaseFields f;
    f.KindIndex = ComboBox_type_zagr->ItemIndex();
    f.SelfWeightShown = WeightShown();
    f.GammaF = TextOf(Edit_gamma_f);
    f.Reduction = TextOf(Edit_koef_low);
    return f;
}

gui::Handler LoadFrameCore::Routed(const std::string& event, gui::Handler handler) {
    return [this, event, handler = std::move(handler)] {
        if (RouteEvent)
            RouteEvent(event, handler);
        else
            handler();
    };
}

std::string LoadFrameCore::MemberWord() const {
    return IsRack() ? "стойки" : "балки";
}

// Both texts end with the length the model holds, not the one in the length field.
std::string LoadFrameCore::EndBeyondMemberText() const {
    return "Координата конца участка выходит за пределы " + MemberWord() + ", длина которой равна " +
           NumberText(Model.L);
}

std::string LoadFrameCore::PlaceBeyondMemberText(bool withUnit) const {
    return "Значение позиции выходит за пределы " + MemberWord() + ", длина которой равна " +
           NumberText(Model.L) + (withUnit ? " м." : "");
}

std::string LoadFrameCore::LabelOf(const gui::LabeledEdit* edit) const {
    return gui::FromQ(edit->EditLabel->text());
}

void LoadFrameCore::ClearChartSelection() {
    // Called before loads change: with Selection empty, CSpinEditLineWidthChange draws nothing, so
    // a chart of the old loads is not redrawn.
    ResultPage->Selection.clear();
    ResultPage->ChartPointCount = 0;
}

void LoadFrameCore::PutParamSect(const sectiondata::SectionProps& props, double steelArea) {
    Model.PutParamSect(props, steelArea);
}

int LoadFrameCore::RoomFor(int kind) const {
    // How many records of one kind the current case may hold: the store's capacity less what the
    // other cases use.
    const int column = kind == kQLoads   ? loads::kOffsetQLoads
                       : kind == kNLoads ? loads::kOffsetNLoads
                                         : loads::kOffsetPointLoads;
    const loads::Depo& s = Model.Store;
    const int c = Model.CurrentCase;
    // Start(column, n) is where case n begins in that column, so Start at CaseCount is the total
    // used, and the current case's share is the difference of its two starts. A new case, not
    // stored yet, owns nothing.
    const int total = s.Start(column, Model.CaseCount);
    const int own = c >= 0 && c < Model.CaseCount ? s.Start(column, c + 1) - s.Start(column, c) : 0;
    // Example: with capacity 100, 40 records in use and 10 of them in the current case, the room
    // is 100 − 30 = 70, then capped at kStoreCapacity.
    return std::min(s.Capacity - (total - own), loads::kStoreCapacity);
}

gui::StringGrid* LoadFrameCore::GridOf(int kind) const {
    // kNone or any unknown kind gives null.
    switch (kind) {
        case kQLoads:
            return StringGrid_q;
        case kNLoads:
            return StringGrid_N;
        case kPointLoads:
            return StringGrid_Loads;
        case kSupports:
            return StringGrid_Constr;
        default:
            return nullptr;
    }
}

gui::TabSheet* LoadFrameCore::EntryPageOf(int kind) const {
    // Anything but q or n, supports included, gives the point-load page.
    return kind == kQLoads ? TabSheet_q : kind == kNLoads ? TabSheet_N : TabSheet_Point;
}

gui::TabSheet* LoadFrameCore::TablePageOf(int kind) const {
    switch (kind) {
        case kQLoads:
            return TabSheet_TabQ;
        case kNLoads:
            return TabSheet_TabN;
        case kPointLoads:
            return TabSheet_TabPoint;
        case kSupports:
            return TabSheet_TabConstr;
        default:
            return nullptr;
    }
}

// --- Row writers -----------------------------------------------------------------

void LoadFrameCore::BeamRegionToGrid_param(int kind, int row, double b, int place,
                                           const loads::LinearRange& range, double e) {
    // Only q and n rows go here; row -1 appends a row, and any other row is overwritten in place.
    if (kind != kQLoads && kind != kNLoads) return;
    gui::StringGrid& g = *GridOf(kind);
    if (row == -1) {
        row = g.RowCount();
        g.SetRowCount(row + 1);
    }
    // Column 0 numbers the row by its position; the end cell shows Start + Length, so a range of
    // Start 2 and Length 1.5 shows 2 and 3.5.
    g.SetCell(0, row, QString::number(row));
    g.SetCell(1, row, Number(range.Start));
    g.SetCell(2, row, Number(range.Start + range.Length));
    g.SetCell(3, row, Number(range.Value1));
    g.SetCell(4, row, Number(range.Value2));
    if (IsRack()) {
        // A rack q load has no eccentricity: its e cell holds a dash, which reading the table back
        // never parses.
        g.SetCell(5, row, kind == kQLoads ? QStringLiteral("-") : Number(e));
    } else if (kind == kQLoads) {
        // The place of a q load as the user chose it: the whole section or a
        // flange ("A", "U", "D") for every section, the plates with their b
        // for a composed beam only. The table is what is read back and
        // saved, so a place left out here would be lost.
        const bool composed = SectionKind == 4;
        const bool known = place >= 0 && place < static_cast<int>(PlaceCodes.size()) &&
                           (composed || place <= loads::kPlaceLowerFlange);
        g.SetCell(5, row, known ? QString(PlaceCodes[static_cast<std::size_t>(place)]) : QString());
        g.SetCell(6, row, composed ? Number(b) : QString());
    }
}

void LoadFrameCore::LoadToGrid_param(int row, const loads::PointLoad& load, double e) {
    gui::StringGrid& g = *StringGrid_Loads;
    if (row == -1) {
        row = g.RowCount();
        g.SetRowCount(row + 1);
    }
    g.SetCell(0, row, QString::number(row));
    g.SetCell(1, row, Number(load.X));
    g.SetCell(2, row, Number(load.Q));
    g.SetCell(3, row, Number(load.N));
    g.SetCell(4, row, Number(load.My));
    // Only the rack's point table has the sixth column, e.
    if (IsRack()) g.SetCell(5, row, Number(e));
}

void LoadFrameCore::ConstraintToGrid_param(int row, const loads::SupportRecord& support) {
    gui::StringGrid& g = *StringGrid_Constr;
    if (row == -1) {
        row = g.RowCount();
        g.SetRowCount(row + 1);
    }
    // Only a value equal to kRestrained counts as restrained; anything else shows a blank.
    auto mark = [](double k) { return k == kRestrained ? RestraintMark() : QStringLiteral(" "); };
    g.SetCell(0, row, QString::number(row));
    g.SetCell(1, row, Number(support.X));
    g.SetCell(2, row, mark(support.TX));
    g.SetCell(3, row, mark(support.TZ));
    g.SetCell(4, row, mark(support.RY));
}

void LoadFrameCore::LoadDataToGrid_param(int kind) {
    const loads::CaseLoads& w = Model.Working;
    // A parallel list shorter than the loads gives 0 for the missing entries: place index 0 (the
    // whole section, "A"), distance 0 or eccentricity 0.
    auto at = [](const auto& values, std::size_t i) {
        return i < values.size() ? values[i] : std::decay_t<decltype(values[0])>{};
    };
    // Rows are only appended, so callers empty the table first.
    switch (kind) {
        case kQLoads:
            for (std::size_t i = 0; i < w.QLoads.size(); ++i)
                BeamRegionToGrid_param(kQLoads, -1, at(w.Distances, i), at(w.PlaceCodes, i), w.QLoads[i]);
            break;
        case kNLoads:
            for (std::size_t i = 0; i < w.NLoads.size(); ++i)
                BeamRegionToGrid_param(kNLoads, -1, 0, 0, w.NLoads[i], at(w.NEccentricities, i));
            break;
        case kPointLoads:
            for (std::size_t i = 0; i < w.PointLoads.size(); ++i)
                LoadToGrid_param(-1, w.PointLoads[i], at(w.PointEccentricities, i));
            break;
        case kSupports:
            // Supports come from Model.Supports, outside the case's working set.
            for (const loads::SupportRecord& s : Model.Supports) ConstraintToGrid_param(-1, s);
            break;
        default:
            break;
    }
}

// --- Reading a table back ---------------------------------------------------------

int LoadFrameCore::GetIndexPlace(const QString& code) {
    // Only the six codes are searched; a blank or unknown cell gives -1, which the caller then
    // keeps as the load's place.
    for (int i = 0; i < 6; ++i)
        if (code == PlaceCodes[static_cast<std::size_t>(i)]) return i;
    return -1;
}

int LoadFrameCore::LoadDataFromGrid_param() {
    // Reads the table of the current kind back into the model and returns 0, a parser's status, or
    // 1 after a refusal shown here. Each row is checked as the entry fields would check it. A
    // table holding only its title row gives empty lists, so deleting the last row clears that
    // kind of load.
    gui::StringGrid* grid = CurrentGrid();
    if (grid == nullptr) return 0;
    gui::StringGrid& g = *grid;
    const bool rack = IsRack();
    auto cell = [&g](int col, int row) { return gui::FromQ(g.Cell(col, row)); };
    // Everything is read into new lists; the working set changes only when
    // every cell has been read.
    std::vector<loads::LinearRange> ranges;
    std::vector<std::int32_t> places;
    std::vector<double> parallel;  // b of q loads, e of the rack's n and point loads
    std::vector<loads::PointLoad> points;
    std::vector<loads::SupportRecord> supports;
    for (int r = 1; r < g.RowCount(); ++r) {
        int status = 0;
        switch (type_region) {
            case kQLoads:
            case kNLoads: {
                loads::LinearRange range{};
                if ((status = ReadRangeRow(g, r, range))) return status;
                // A cell typed over in the table holds as the fields do: the
                // load ends after its start and on the member.
                if (!(range.Length > 0)) {
                    Refuse("Координата конца участка должна быть больше координаты начала участка " +
                           NumberText(range.Start));
                    return 1;
                }
                if (!loads::OnMember(range.Start + range.Length, Model.L)) {
                    Refuse(EndBeyondMemberText());
                    return 1;
                }
                ranges.push_back(range);
                // The beam's q rows keep a place and b; b is read, and must be positive, only for
                // the plate places (index 3 and up), otherwise 0 is kept. The rack's n rows keep
                // their eccentricity, and the rack's q rows and the beam's n rows keep nothing
                // beside the range.
                if (type_region == kQLoads && !rack) {
                    const int place = GetIndexPlace(g.Cell(5, r));
                    double b = 0;
                    if (place >= 3 && (status = common::ParsePositive(Title(g, 6), cell(6, r), &b)))
                        return status;
                    places.push_back(place);
                    parallel.push_back(b);
                } else if (type_region == kNLoads && rack) {
                    double e = 0;
                    if ((status = common::ParseNumberField(Title(g, 5), cell(5, r), &e))) return status;
                    parallel.push_back(e);
                }
                break;
            }
            case kPointLoads: {
                loads::PointLoad load{};
                if ((status = ReadPointRow(g, r, load))) return status;
                if (!loads::OnMember(load.X, Model.L)) {
                    Refuse(PlaceBeyondMemberText(true));
                    return 1;
                }
                points.push_back(load);
                if (rack) {
                    double e = 0;
                    if ((status = common::ParseNumberField(Title(g, 5), cell(5, r), &e))) return status;
                    parallel.push_back(e);
                }
                break;
            }
            case kSupports: {
                double x = 0;
                if ((status = common::ParseNonNegative(Title(g, 1), cell(1, r), &x))) return status;
                if (!loads::OnMember(x, Model.L)) {
                    Refuse(PlaceBeyondMemberText(false));
                    return 1;
                }
                auto restraint = [&](int col) {
                    // A cell counts as restrained only when it holds the mark exactly.
                    return g.Cell(col, r) == RestraintMark() ? kRestrained : 0.0;
                };
                supports.push_back({x, restraint(2), restraint(3), restraint(4)});
                break;
            }
            default:
                return 0;
        }
    }
    // Only the lists of the kind read are replaced; the parallel lists that belong to the other
    // member kind stay as they were.
    loads::CaseLoads& w = Model.Working;
    switch (type_region) {
        case kQLoads:
            w.QLoads = std::move(ranges);
            if (!rack) {
                w.PlaceCodes = std::move(places);
                w.Distances = std::move(parallel);
            }
            break;
        case kNLoads:
            w.NLoads = std::move(ranges);
            if (rack) w.NEccentricities = std::move(parallel);
            break;
        case kPointLoads:
            w.PointLoads = std::move(points);
            if (rack) w.PointEccentricities = std::move(parallel);
            break;
        case kSupports:
            Model.Supports = std::move(supports);
            // The new supports are announced through SupportsChanged.
            SupportsChanged();
            break;
        default:
            break;
    }
    return 0;
}

int LoadFrameCore::LoadDataFromGrid_ToText() {
    // Copies the selected row into the entry fields so it can be edited and replaced; a selection
    // outside the data rows does nothing and returns 0. A cell that no longer parses returns the
    // parser's status, with the fields partly filled or not filled at all.
    gui::StringGrid* grid = CurrentGrid();
    if (grid == nullptr || SelectedRow < 1 || SelectedRow >= grid->RowCount()) return 0;
    gui::StringGrid& g = *grid;
    const int r = SelectedRow;
    auto cell = [&g, r](int col) { return gui::FromQ(g.Cell(col, r)); };
    int status = 0;
    switch (type_region) {
        case kQLoads:
        case kNLoads: {
            loads::LinearRange range{};
            if ((status = ReadRangeRow(g, r, range))) return status;
            const bool q = type_region == kQLoads;
            (q ? Edit_x0 : Edit_x0n)->SetText(Number(range.Start));
            (q ? Edit_Len : Edit_Len_n)->SetText(Number(range.Start + range.Length));
            (q ? Edit_p1 : Edit_n1)->SetText(Number(range.Value1));
            (q ? Edit_p2 : Edit_n2)->SetText(Number(range.Value2));
            (q ? CheckBox_Linear : CheckBox_Linear_n)->SetChecked(range.Value1 != range.Value2);
            if (!q && Edit_excentr_N != nullptr) {
                double e = 0;
                if ((status = common::ParseNumberField(Title(g, 5), cell(5), &e))) return status;
                Edit_excentr_N->SetText(Number(e));
            }
            // For the beam's q load the place list follows the row's code, and b shows, copied
            // verbatim from the cell, only for the plate places.
            if (q && Edit_dist != nullptr) {
                Edit_dist->setVisible(false);
                const int place = GetIndexPlace(g.Cell(5, r));
                if (place >= 0 && place < ComboBox_place->Count()) ComboBox_place->SetItemIndex(place);
                if (place >= 3) {
                    Edit_dist->setVisible(true);
                    Edit_dist->SetText(g.Cell(6, r));
                }
            }
            break;
        }
        case kPointLoads: {
            loads::PointLoad load{};
            double e = 0;
            if ((status = ReadPointRow(g, r, load))) return status;
            if (Edit_excentr_Load != nullptr && (status = common::ParseNumberField(Title(g, 5), cell(5), &e)))
                return status;
            Edit_X0Load->SetText(Number(load.X));
            Edit_Fz->SetText(Number(load.Q));
            Edit_Fx->SetText(Number(load.N));
            Edit_My->SetText(Number(load.My));
            if (Edit_excentr_Load != nullptr) Edit_excentr_Load->SetText(Number(e));
            break;
        }
        case kSupports: {
            double x = 0;
            if ((status = common::ParseNonNegative(Title(g, 1), cell(1), &x))) return status;
            Edit_X0Constr->SetText(Number(x));
            gui::CheckBox* boxes[3] = {CheckBox_Tx, CheckBox_Tz, CheckBox_Ry};
            for (int i = 0; i < 3; ++i) {
                const bool restrained = g.Cell(2 + i, r) == RestraintMark();
                boxes[i]->SetChecked(restrained);
                // Row r of the table is support r − 1, since the table is filled from
                // Model.Supports in order; the restraints read here are also written straight back
                // to the model.
                if (static_cast<std::size_t>(r - 1) < Model.Supports.size()) {
                    loads::SupportRecord& s = Model.Supports[static_cast<std::size_t>(r - 1)];
                    (i == 0 ? s.TX : i == 1 ? s.TZ : s.RY) = restrained ? kRestrained : 0;
                }
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

// --- The single-load editor -------------------------------------------------------

void LoadFrameCore::InsertToGridFromText(int row) {
    // Row -1 adds a row and any other row is replaced. No result is returned, and the callers
    // reread the whole table either way.
    ClearChartSelection();
    if (type_region < 0) {
        Refuse(std::string(IsRack() ? "RackLoadFrame:" : "") +
               "InsertToGridFromText: Прогаммная ошибка: type_region<0");
        return;
    }
    // A new row must fit the store: its room for this kind in this case.
    if (row == -1 && type_region != kSupports && CurrentGrid() != nullptr &&
        CurrentGrid()->RowCount() - 1 >= RoomFor(type_region)) {
        // Example: with room for 10 records and a table of 11 rows (10 records), a new row is
        // refused, while a replacement is always allowed. Supports are capped in InsertSupport
        // instead.
        const loadsui::LoadKindWord word = type_region == kQLoads   ? loadsui::LoadKindWord::QLoads
                                           : type_region == kNLoads ? loadsui::LoadKindWord::NLoads
                                                                    : loadsui::LoadKindWord::PointLoads;
        loadsui::ShowCapacityMessage(word, Model.Store.Capacity);
        return;
    }
    switch (type_region) {
        case kQLoads:
        case kNLoads:
            InsertQOrN(type_region, row);
            break;
        case kPointLoads:
            InsertPoint(row);
            break;
        case kSupports:
            InsertSupport(row);
            break;
        default:
            break;
    }
}

bool LoadFrameCore::InsertQOrN(int kind, int row) {
    // Checks the q or n fields and writes the load into the given row or a new one; it returns
    // false after any refusal, with the table unchanged.
    gui::StringGrid& g = *GridOf(kind);
    const bool q = kind == kQLoads;
    // h is the row just above the new one: the last row when appending, the row before it when
    // replacing.
    const int h = row == -1 ? g.RowCount() - 1 : row - 1;
    double previousEnd = 0;
    if (q && ComboBox_place != nullptr) {
        // The first row from the top with the place chosen: for any kind but
        // the composed beam no row carries a place, so the previous end is 0.
        const int place = ComboBox_place->ItemIndex();
        const QString code = place >= 0 && place < static_cast<int>(PlaceCodes.size())
                                 ? QString(PlaceCodes[static_cast<std::size_t>(place)])
                                 : QString();
        int found = -1;
        for (int j = 0; j <= h && !code.isEmpty(); ++j) {
            if (g.Cell(5, j) == code) {
                found = j;
                break;
            }
        }
        // found starts from 1 because row 0 is the title; the end of that row becomes the least
        // allowed start. With X2 = 3 there, a start of 2 is refused and a start of 3 accepted.
        if (found >= 1) {
            double x1 = 0;
            if (common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(1, found)), &x1) ||
                common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(2, found)), &previousEnd))
                return false;
        }
    } else if (h >= 1) {
        // Without a place list, the new load must start at or after the end of the row above it,
        // which is the last row when appending.
        if (common::ParseNonNegative(Title(g, 2), gui::FromQ(g.Cell(2, h)), &previousEnd)) return false;
    }

    // The q and n pages have the same four fields, and the kind picks which set is read.
    gui::LabeledEdit* fields[4] = {q ? Edit_x0 : Edit_x0n, q ? Edit_Len : Edit_Len_n, q ? Edit_p1 : Edit_n1,
                                   q ? Edit_p2 : Edit_n2};
    double x1 = 0, x2 = 0, v1 = 0, v2 = 0, b = 0, e = 0;
    if (common::ParseNonNegative(LabelOf(fields[0]), TextOf(fields[0]), &x1) ||
        common::ParseNonNegative(LabelOf(fields[1]), TextOf(fields[1]), &x2) ||
        ParseLoadValue(LabelOf(fields[2]), TextOf(fields[2]), &v1) ||
        ParseLoadValue(LabelOf(fields[3]), TextOf(fields[3]), &v2))
        return false;
    int place = 0;
    if (q && ComboBox_place != nullptr) {
        place = ComboBox_place->ItemIndex();
        // For a place index of 2 or more, b comes from its field and may be any number; below
        // that, b stays 0.
        if (place >= 2 && common::ParseNumberField(LabelOf(Edit_dist), TextOf(Edit_dist), &b)) return false;
    }
    if (!q && Edit_excentr_N != nullptr &&
        common::ParseNumberField(LabelOf(Edit_excentr_N), TextOf(Edit_excentr_N), &e))
        return false;

    const std::string busy = "На этом участке нагрузка уже задана. ";
    if (x1 < previousEnd) {
        Refuse(busy +
               "Координата начала участка не должна быть меньше координаты конца предыдущего участка (" +
               NumberText(previousEnd) + ") ");
        return false;
    }
    if (x2 <= x1) {
        Refuse(busy + "Координата конца участка должна быть больше координаты начала участка " +
               NumberText(x1));
        return false;
    }
    // A place at the member's end shown with 15 digits (a length of 20/3 m)
    // may lie a rounding beyond it: it is the end.
    if (!loads::OnMember(x2, Model.L)) {
        Refuse(EndBeyondMemberText());
        return false;
    }
    x2 = std::min(x2, Model.L);
    if (x2 <= x1) {  // a start beyond the end, within the rounding
        Refuse(busy + "Координата конца участка должна быть больше координаты начала участка " +
               NumberText(x1));
        return false;
    }
    // The range is stored with its length: x1 = 1 and x2 = 4 are written back as 1 and 4 through
    // Start + Length.
    BeamRegionToGrid_param(kind, row, b, place, {x1, x2 - x1, v1, v2}, e);
    return true;
}

bool LoadFrameCore::InsertPoint(int row) {
    // Checks the point fields and writes the load; it returns false after any refusal, with the
    // table unchanged.
    double x = 0, q = 0, n = 0, my = 0, e = 0;
    if (common::ParseNonNegative(LabelOf(Edit_X0Load), TextOf(Edit_X0Load), &x) ||
        ParseLoadValue(LabelOf(Edit_Fz), TextOf(Edit_Fz), &q) ||
        ParseLoadValue(LabelOf(Edit_Fx), TextOf(Edit_Fx), &n) ||
        ParseLoadValue(LabelOf(Edit_My), TextOf(Edit_My), &my))
        return false;
    if (Edit_excentr_Load != nullptr &&
        common::ParseNumberField(LabelOf(Edit_excentr_Load), TextOf(Edit_excentr_Load), &e))
        return false;
    if (q == 0 && n == 0 && my == 0) {
        Refuse("Значение сил и момента не могут одновременно задаваться нулевыми");
        return false;
    }
    if (!loads::OnMember(x, Model.L)) {
        Refuse(PlaceBeyondMemberText(true));
        return false;
    }
    x = std::min(x, Model.L);  // the end shown with 15 digits
    gui::StringGrid& g = *StringGrid_Loads;
    // Any other point load within 1 mm (kSamePosition) of the new position is refused. The row
    // being replaced is left out of the search, and row -1 matches no row.
    for (int j = 1; j < g.RowCount(); ++j) {
        if (j == row) continue;
        double xj = 0;
        if (common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(1, j)), &xj)) return false;
        if (std::fabs(xj - x) < kSamePosition) {
            Refuse(IsRack() ? "В загружении уже есть нагрузки в позиции " + NumberText(xj)
                            : std::string("В загружении уже есть нагрузки в такой же позиции"));
            return false;
        }
    }
    LoadToGrid_param(row, {x, n, q, my}, e);
    return true;
}

bool LoadFrameCore::InsertSupport(int row) {
    // A support needs at least one held degree of freedom.
    const bool tx = CheckBox_Tx->Checked(), tz = CheckBox_Tz->Checked(), ry = CheckBox_Ry->Checked();
    if (!tx && !tz && !ry) {
        Refuse("Ни одна степень свободы не закреплена");
        return false;
    }
    double x = 0;
    if (common::ParseNonNegative(LabelOf(Edit_X0Constr), TextOf(Edit_X0Constr), &x)) return false;
    if (!loads::OnMember(x, Model.L)) {
        Refuse(PlaceBeyondMemberText(false));
        return false;
    }
    x = std::min(x, Model.L);  // the end shown with 15 digits
    gui::StringGrid& g = *StringGrid_Constr;
    int target = row;
    for (int j = 1; j < g.RowCount(); ++j) {
        if (j == row) continue;
        double xj = 0;
        if (common::ParseNonNegative(Title(g, 1), gui::FromQ(g.Cell(1, j)), &xj)) return false;
        if (std::fabs(xj - x) < kSamePosition) {
            // A support within 1 mm asks to be replaced: yes makes its row the target, overwriting
            // it instead of adding a second support at that place, and no drops the entry.
            const int answer =
                common::Ask_message("В модели уже есть опора в позиции " + NumberText(xj) + ". Заместить?",
                                    " ", platform::kMbYesNo | platform::kMbIconQuestion);
            if (answer != platform::kIdYes) return false;
            target = j;
        }
    }
    // The cap applies only when a support would be added.
    if (target == -1 && g.RowCount() - 1 >= loads::kMaxSupports) {
        Refuse("Нарушение программного ограничения. Количество опор превысило " +
               std::to_string(loads::kMaxSupports));
        return false;
    }
    ConstraintToGrid_param(target, {x, tx ? kRestrained : 0, tz ? kRestrained : 0, ry ? kRestrained : 0});
    return true;
}

void LoadFrameCore::BitBtn_AddClick() {
    // The whole table is reread even when the new row was refused, so Model.Working matches the
    // table.
    InsertToGridFromText(-1);
    LoadDataFromGrid_param();
}

void LoadFrameCore::BitBtn_ReplaceClick() {
    const gui::StringGrid* g = CurrentGrid();
    // Replacing needs a data row selected; row 0 is the title.
    if (g == nullptr || SelectedRow < 1 || SelectedRow >= g->RowCount()) {
        Refuse("Не выбрана строка таблицы");
        return;
    }
    InsertToGridFromText(SelectedRow);
    LoadDataFromGrid_param();
}

void LoadFrameCore::BitBtnDeleteClick() {
    ClearChartSelection();
    gui::StringGrid* grid = CurrentGrid();
    const int r = SelectedRow;
    if (grid != nullptr && r >= 1 && r < grid->RowCount()) {
        gui::StringGrid& g = *grid;
        // Cells from column 1 on move up one row and the last row goes; column 0 keeps its
        // numbers, which count by position anyway.
        for (int i = r; i + 1 < g.RowCount(); ++i)
            for (int c = 1; c < g.ColCount(); ++c) g.SetCell(c, i, g.Cell(c, i + 1));
        g.SetRowCount(g.RowCount() - 1);
    }
    // A table cell that no longer reads stops here before the case is stored; otherwise the
    // shorter list is stored at once.
    if (LoadDataFromGrid_param() != 0) return;
    Put_beam_data();
}

void LoadFrameCore::StringGrid_LoadsSelectCell(int, int row) {
    // Row 0 is recorded too, and Replace and Delete then treat it as no selection.
    SelectedRow = row;
    if (row > 0) LoadDataFromGrid_ToText();
}

// Choosing a cell of the combination table has no effect.
void LoadFrameCore::StringGrid_CombinSelectCell(int, int) {}

// --- Pages ---------------------------------------------------------------------------

void LoadFrameCore::ChangeRegion(int kind) {
    SelectedRow = 0;  // a row of another table is no row of this one
    // All four table pages are hidden and only the kind's page comes back; kNone shows none.
    for (int k : {kPointLoads, kQLoads, kNLoads, kSupports}) TablePageOf(k)->SetTabVisible(false);
    gui::TabSheet* page = TablePageOf(kind);
    if (page == nullptr) return;
    page->SetTabVisible(true);
    PageControl_TabLoads->SetActivePage(page);
    // The place list shows the place of the loads whose page came up: of
    // the point loads the model's, whatever case or page showed it before.
    if (kind == kPointLoads || kind == kQLoads) ShowPlaceOfLoads();
    // The supports table is rebuilt from Model.Supports at each visit, so it shows the model's
    // supports whichever case is current.
    if (kind == kSupports) {
        EmptyTable(*StringGrid_Constr);
        LoadDataToGrid_param(kSupports);
    }
}

void LoadFrameCore::PageControl_BoundCondChange() {
    // The page decides type_region: supports directly, loads through the entry page that is up.
    // The Raskrep page changes nothing here.
    gui::TabSheet* page = PageControl_BoundCond->ActivePage();
    if (page == TabSheet_Constr) {
        type_region = kSupports;
        ChangeRegion(kSupports);
    } else if (page == TabSheet_Loads) {
        PageControl_LoadChange();
    } else if (page == TabSheet_Combin) {
        FillCombinationPage();
    }
}

void LoadFrameCore::FillCombinationPage() {
    // Column k is case k, titled by its number and kind, and row r is combination r, with ψ of
    // case k taken from t.At(r − 1, k − 1). With 3 cases and 2 combinations the grid is 4 columns
    // by 3 rows. A table not set shows no rows, whatever its Count.
    const int cases = Model.CaseCount;
    const loads::CombinationTable& t = Model.Combinations;
    gui::StringGrid& g = *StringGrid_Combin;
    const int rows = t.Set ? std::max(t.Count, 0) : 0;
    g.SetColCount(cases + 1);
    g.SetRowCount(rows + 1);
    g.SetCell(0, 0, "№ комб.");
    for (int k = 1; k <= cases; ++k) g.SetCell(k, 0, TCombLoadForm::CaseTitle(k, Model.Cases[k - 1].Kind));
    for (int r = 1; r <= rows; ++r) {
        g.SetCell(0, r, QString::number(r));
        for (int k = 1; k <= cases; ++k) g.SetCell(k, r, Number(t.At(r - 1, k - 1, cases)));
    }
}

void LoadFrameCore::PageControl_LoadChange() {
    // Every page other than the point and q pages counts as the n page.
    gui::TabSheet* page = PageControl_Load->ActivePage();
    if (page == TabSheet_Point) {
        type_region = kPointLoads;
    } else if (page == TabSheet_q) {
        type_region = kQLoads;
    } else {
        type_region = kNLoads;
    }
    if (ComboBox_place != nullptr) {
        // The self-weight case's load acts on the whole section: no place
        // shows beside «<Собственный вес>».
        const bool place = type_region != kNLoads;
        Label_place->setVisible(place && !WeightShown());
        ComboBox_place->setVisible(place && !WeightShown());
    }
    ChangeRegion(type_region);
}

void LoadFrameCore::CheckBox_LinearClick() {
    // Unchecked, the second value is hidden and copied from the first, so a constant load keeps
    // Value1 equal to Value2; the two change handlers below keep the copy current.
    const bool linear = CheckBox_Linear->Checked();
    Edit_p2->setVisible(linear);
    if (!linear) Edit_p2->SetText(Edit_p1->Text());
}

void LoadFrameCore::CheckBox_Linear_nClick() {
    const bool linear = CheckBox_Linear_n->Checked();
    Edit_n2->setVisible(linear);
    if (!linear) Edit_n2->SetText(Edit_n1->Text());
}

void LoadFrameCore::Edit_p1Change() {
    if (!CheckBox_Linear->Checked()) Edit_p2->SetText(Edit_p1->Text());
}

void LoadFrameCore::Edit_n1Change() {
    if (!CheckBox_Linear_n->Checked()) Edit_n2->SetText(Edit_n1->Text());
}

// --- Cases ------------------------------------------------------------------------------

int LoadFrameCore::Put_beam_data() {
    // The current working set is stored with the case fields as shown, and the model's status is
    // returned.
    return Model.Put_beam_data(Fields());
}

void LoadFrameCore::Set_type_zagr(int c) {
    Model.Set_type_zagr(c, Fields());
}

int LoadFrameCore::PutZagrToDepo() {
    // The store takes the kind, the flag and both factors with the records.
    return Put_beam_data();
}

int LoadFrameCore::Get_beam_data(int k) {
    // A case the model cannot read returns 1 before any control changes. A kind outside 0–2 leaves
    // the kind list unchosen, and a self-weight case hides the place list.
    if (Model.Get_beam_data(k) != 0) return 1;
    const loads::LoadCase& c = Model.Cases[static_cast<std::size_t>(k)];
    ComboBox_type_zagr->SetItemIndex(c.Kind >= 0 && c.Kind <= 2 ? c.Kind : -1);
    Edit_gamma_f->SetText(Number(c.GammaF));
    Edit_koef_low->SetText(Number(c.Reduction));
    Label_Weight->setVisible(c.SelfWeight != 0);
    if (Label_place != nullptr) {
        Label_place->setVisible(c.SelfWeight == 0);
        ComboBox_place->setVisible(c.SelfWeight == 0);
    }
    return 0;
}

void LoadFrameCore::FillCaseList(int count, int current) {
    // The list never goes empty: with no case it still offers "1". The index is clamped, so a
    // count of 0 and a current of 3 give the single item at index 0.
    QStringList items;
    for (int i = 1; i <= std::max(count, 1); ++i) items << QString::number(i);
    ComboBox_num_zagr->SetItems(items);
    ComboBox_num_zagr->SetItemIndex(std::clamp(current, 0, static_cast<int>(items.size()) - 1));
}

int LoadFrameCore::NewBalka() {
    // The model makes the case from the shown fields; a refusal returns its status before anything
    // is shown.
    ClearChartSelection();
    if (const int status = Model.NewCase(Fields())) return status;
    ShowNewCase();
    return 0;
}

void LoadFrameCore::ShowNewCase() {
    // A new case starts as an ordinary one, on its point loads: the tabs a
    // self-weight case hid come back, so that the page control can activate
    // the point loads.
    SetSelfWeightAppearance(false);
    // The list gets one item more than the stored cases, for the new case that is not stored yet.
    FillCaseList(Model.CaseCount + 1, Model.CurrentCase);
    // type_region is cleared before the page change below sets it again from the page that is up.
    type_region = kNone;
    for (gui::LabeledEdit* e : {Edit_X0Load, Edit_Fz, Edit_Fx, Edit_My, Edit_x0, Edit_Len, Edit_p1, Edit_p2,
                                Edit_x0n, Edit_Len_n, Edit_n1, Edit_n2})
        e->SetText("0");
    for (gui::StringGrid* g : {StringGrid_Loads, StringGrid_q, StringGrid_N}) EmptyTable(*g);
    PageControl1->SetActivePage(TabSheetModel);
    PageControl_Load->SetActivePage(TabSheet_Point);
    PageControl_BoundCondChange();
    CheckBox_LinearClick();
    CheckBox_Linear_nClick();
}

void LoadFrameCore::DropCombinations() {
    // The flag, the count and the table go together: a count left behind
    // would set the flag again when the project is saved and opened.
    Model.Combinations = loads::CombinationTable{};
    TabSheet_Combin->SetTabVisible(false);
    SetGlyph(SpeedButton_CallCombin, kGlyphToDo);
}

void LoadFrameCore::DeleteZagr() {
    // No case is left: the store is emptied and the next case stored is case 1.
    Model.CaseCount = 0;
    Model.CurrentCase = 0;
    Model.Cases = {};
    // The store keeps its capacity through the reset; everything else in it goes.
    const std::int32_t capacity = Model.Store.Capacity;
    Model.Store = loads::Depo{};
    Model.Store.Capacity = capacity;
    // The combinations, the supports and the working set's loads go with the cases; the length
    // stays.
    DropCombinations();
    Edit_num_zagr->SetText("0");
    DeleteSupp();
    DeleteLoad();
}

void LoadFrameCore::DeleteSupp() {
    // Supports go for all cases at once, and the change is announced through SupportsChanged.
    Model.Supports.clear();
    EmptyTable(*StringGrid_Constr);
    Edit_X0Constr->SetText("0");
    for (gui::CheckBox* c : {CheckBox_Tx, CheckBox_Tz, CheckBox_Ry}) c->SetChecked(false);
    SupportsChanged();
}

void LoadFrameCore::DeleteLoad() {
    loads::CaseLoads& w = Model.Working;
    // The case's loads and their parallel lists go; Regions, the member's stiffness along its
    // length, stays.
    w.QLoads.clear();
    w.PlaceCodes.clear();
    w.Distances.clear();
    w.NLoads.clear();
    w.NEccentricities.clear();
    w.PointLoads.clear();
    w.PointEccentricities.clear();
    for (gui::StringGrid* g : {StringGrid_Loads, StringGrid_q, StringGrid_N}) EmptyTable(*g);
    for (gui::LabeledEdit* e : {Edit_X0Load, Edit_Fz, Edit_Fx, Edit_My, Edit_x0, Edit_Len, Edit_p1, Edit_p2})
        e->SetText("0");
}

void LoadFrameCore::SetSelfWeightAppearance(bool selfWeight) {
    // The beam's own weight is a q load; the rack's acts along it (n).
    gui::TabSheet* own = IsRack() ? TabSheet_N : TabSheet_q;
    gui::CheckBox* linear = IsRack() ? CheckBox_Linear_n : CheckBox_Linear;
    Label_Weight->setVisible(selfWeight);
    if (Label_place != nullptr) {
        Label_place->setVisible(!selfWeight);
        ComboBox_place->setVisible(!selfWeight);
    }
    // For a self-weight case only the page of the member's own weight stays visible; an ordinary
    // case sees all three pages.
    for (gui::TabSheet* page : {TabSheet_Point, TabSheet_q, TabSheet_N})
        page->SetTabVisible(!selfWeight || page == own);
    if (selfWeight) {
        PageControl_Load->SetActivePage(own);
        linear->SetChecked(false);
    }
    // For the self-weight case the entry pages, the kind and both factors are locked, and the
    // frame sets their values itself.
    PageControl_Load->setEnabled(!selfWeight);
    Edit_gamma_f->setReadOnly(selfWeight);
    Edit_koef_low->setReadOnly(selfWeight);
    for (QWidget* w : {static_cast<QWidget*>(ComboBox_type_zagr), static_cast<QWidget*>(SpeedButtonTabl),
                       static_cast<QWidget*>(BitBtn_Add), static_cast<QWidget*>(BitBtnDelete)})
        w->setEnabled(!selfWeight);
    // The self-weight case's one load follows the section by itself, and its
    // fields are locked: there is nothing to replace it with, in the rack as
    // in the beam (the rack's «Заменить» stayed enabled, after «Открыть» as
    // well).
    BitBtn_Replace->setEnabled(!selfWeight);
}

void LoadFrameCore::ResetFrame() {
    // The fields a new case reads start from their initial texts.
    ComboBox_type_zagr->SetItemIndex(loads::kCasePermanent);
    Edit_gamma_f->SetText("1.1");
    Edit_koef_low->SetText("1");
    ClearChartSelection();
    // Model.Reset comes after the case fields are reset and before any code below reads the model.
    Model.Reset();

    // Nothing of the model before shows in the fields it leaves behind: the
    // entry fields the new case does not set, the loads' linear boxes, the
    // combination table and the results.
    for (gui::LabeledEdit* e : {Edit_excentr_Load, Edit_excentr_N, Edit_dist})
        if (e != nullptr) e->SetText("0");
    for (gui::CheckBox* c : {CheckBox_Linear, CheckBox_Linear_n}) c->setChecked(false);
    FillCombinationPage();  // the reset model has no case and no combination
    ResultPage->Reset();

    Edit_num_zagr->SetText("0");
    DropCombinations();
    PageControl_BoundCond->SetActivePage(TabSheet_Loads);
    // type_region, the selection and the supports are cleared before ShowNewCase offers an empty
    // case 1.
    type_region = kNone;
    SelectedRow = 0;
    DeleteSupp();
    ShowNewCase();
    SetGlyph(SpeedButton_Apply, kGlyphToDo);
    Edit_Length->SetText(Number(Model.L));
    // Applying a length shows the pages of the loads.
    PageControl_BoundCond->setVisible(false);
    PageControl_TabLoads->setVisible(false);
}

void LoadFrameCore::Fill_field() {
    // Shows a model already held in Model, with its length taken as applied.
    Edit_Length->SetText(Number(Model.L));
    SetGlyph(SpeedButton_Apply, kGlyphApplied);
    PageControl_BoundCond->setVisible(true);
    PageControl_TabLoads->setVisible(true);
    Edit_num_zagr->SetText(QString::number(Model.CaseCount));
    // With cases present, case 1 is read into the working set and shown through the same path as
    // choosing it in the list.
    if (Model.CaseCount > 0) {
        FillCaseList(Model.CaseCount, 0);
        if (Get_beam_data(0) != 0) return;
        // The working set now holds case 1: it is the current case.
        Model.CurrentCase = 0;
        ComboBox_num_zagr->SetItemIndex(0);
        ComboBox_num_zagrChange();
    }
    loads::CombinationTable& t = Model.Combinations;
    // The flag follows the count that was read: a positive count comes with a table set and shown,
    // and a zero or negative count leaves none.
    if (t.Count <= 0) {
        t.Set = 0;
    } else {
        t.Set = 1;
        TabSheet_Combin->SetTabVisible(true);
        SetGlyph(SpeedButton_CallCombin, kGlyphApplied);
        // The combination table shows the combinations read, whichever page is up.
        FillCombinationPage();
    }
    // The page that is up sets type_region again, then FillBracingFields runs.
    PageControl_BoundCondChange();
    FillBracingFields();
}

// --- Combinations, analysis and results ------------------------------------------------

void LoadFrameCore::SpeedButton_CallCombinClick() {
    // The current case is stored first, so the dialog gets the current count and kinds.
    PutZagrToDepo();
    if (CombLoadForm == nullptr) {
        common::Show_program_error("SpeedButton_CallCombinClick: окно сочетаний загружений не создано");
        return;
    }
    TCombLoadForm& dialog = *CombLoadForm;
    const int cases = Model.CaseCount;
    std::vector<std::int32_t> kinds;
    for (int k = 0; k < cases; ++k) kinds.push_back(Model.Cases[static_cast<std::size_t>(k)].Kind);
    loads::CombinationTable& t = Model.Combinations;
    dialog.PutZagr(cases, kinds, t.Set, t.Psi, t.Count);
    dialog.ShowModal();
    int applied = 0, count = 0;
    dialog.GetComb(applied, count);
    // Only an accepted dialog changes the table; otherwise the old combinations stay. Accepting
    // with no rows gives Count 0, Set 0 and a one-element Psi of 0, hides the tab and puts the
    // button back to its to-do glyph.
    if (applied == 1) {
        // No rows accepted is no combination.
        t.Count = std::max(count, 0);
        t.Set = t.Count > 0 ? 1 : 0;
        t.Psi = t.Count > 0 ? dialog.Matrix : std::vector<double>(1, 0.0);
        TabSheet_Combin->SetTabVisible(t.Set != 0);
        if (t.Set) PageControl_BoundCond->SetActivePage(TabSheet_Combin);
        SetGlyph(SpeedButton_CallCombin, t.Set ? kGlyphApplied : kGlyphToDo);
    }
    PageControl_BoundCondChange();
}

bool LoadFrameCore::BitBtn_CalculateClick() {
    ResultPage->ChartPointCount = 0;
    // The shown case is stored first when a length has been applied.
    if (!Model.Working.Regions.empty() && Model.L > 0) Put_beam_data();
    if (Model.Supports.empty()) {
        Refuse(std::string(IsRack() ? "На стойке" : "На балке") + " не заданы опоры");
        PageControl_BoundCond->SetActivePage(TabSheet_Constr);
        return false;
    }
    ResultPage->ListBox1->SetItemIndex(3);
    ResultPage->ListBox1->SetSelected(3, true);
    PageControl1->SetActivePage(TabSheetResult);
    const loads::CombinationTable& t = Model.Combinations;
    // The result list offers the cases, then the combinations if set; choosing entry 0 solves case
    // 1 at once.
    ResultPage->FillCaseList(Model.CaseCount, t.Set ? t.Count : 0);
    ResultPage->ComboBox_num_zagr_rez->SetItemIndex(0);
    ComboBox_num_zagr_rezChange();
    return true;
}

int LoadFrameCore::CalculateExecute(int caseIndex) {
    // The result points are taken from the working set before solving, so they belong to the case
    // being solved.
    const std::vector<float> positions =
        loads::ResultPositions(Model.Working, Model.Supports, Model.L, loads::kResultPointsPerRegion);
    // The solver works on a copy of Sums: only a solved run replaces them, and any other status
    // leaves the old sums and the result page as they were.
    loads::PlateSums sums = Sums;
    const int status = loads::CalculateExecute(Kind(), Model.Working, Model.Supports, Model.Section,
                                               caseIndex, Solver, sums);
    if (status != loads::kRunSolved) return status;
    Sums = sums;
    loads::ResultCurves curves;
    loads::GetResult(Solver, positions, Model.Section, curves);
    ResultPage->SetCurves(std::move(curves));
    ListBox1Click();
    PageControl1->SetActivePage(TabSheetResult);
    return status;
}

void LoadFrameCore::ComboBox_num_zagr_rezChange() {
    const int i = ResultPage->ComboBox_num_zagr_rez->ItemIndex();
    if (i < 0) return;
    const int cases = Model.CaseCount;
    // Result entries below CaseCount are cases and the rest are combinations, so with 3 cases
    // entry 4 is combination c = 1. A case not shown in the editor is first made current, so the
    // working set solved is that case's.
    if (i < cases) {
        if (ComboBox_num_zagr->ItemIndex() != i) {
            ComboBox_num_zagr->SetItemIndex(i);
            ComboBox_num_zagrChange();
        }
        CalculateExecute(i);
        return;
    }
    // A combination: every case solved from the store and summed with γf·ψ
    // at the result points of the current case.
    const int c = i - cases;
    if (c >= Model.Combinations.Count) return;
    // The result points are those of the current case, whichever combination is summed.
    const std::vector<float> positions =
        loads::ResultPositions(Model.Working, Model.Supports, Model.L, loads::kResultPointsPerRegion);
    loads::ResultCurves curves;
    // A failure leaves the chart as it was.
    if (loads::CombinationCurves(Model, c, positions, Solver, curves) != 0) return;
    ResultPage->SetCurves(std::move(curves));
    ListBox1Click();
}

void LoadFrameCore::ListBox1Click() {
    ResultPage->ListBox1Click();
}

void LoadFrameCore::CSpinEditLineWidthChange() {
    // Redraws the chosen curves with the new setting; nothing is drawn without a selection.
    if (ResultPage->Selection.empty()) return;
    ResultPage->DrawOut(static_cast<int>(ResultPage->Selection.size()), ResultPage->ChartPointCount,
                        ResultPage->Selection);
}

void LoadFrameCore::ComboBoxKoeffChange() {
    CSpinEditLineWidthChange();
}

void LoadFrameCore::BitBtn_InsertClick() {
    // Rereads the current table into the model, taking in any cells typed over in it.
    LoadDataFromGrid_param();
}

QString LoadFrameCore::BitBtnOutEMFClick() {
    // The name's extension, or the whole name when it has none, gives way to
    // a two-digit number.
    const QString path = ResultPage->TData3.Path;
    const int slash = static_cast<int>(path.lastIndexOf('/'));
    const int dot = static_cast<int>(path.lastIndexOf('.'));
    // Examples: "/work/beam.dat" gives the stem "/work/beam" and the first name
    // "/work/beam00.svg". For "/work/beam" there is no dot, so the stem is "/work/" and the name
    // "/work/00.svg".
    const QString stem = dot > slash ? path.left(dot) : path.left(slash + 1);
    auto nameOf = [&stem](int n) {
        char digits[12];  // any int
        // %.2d pads to at least two digits, so 7 gives 07.
        std::snprintf(digits, sizeof digits, "%.2d", n);
        return stem + QString::fromLatin1(digits) + ".svg";
    };
    QString name = nameOf(99);
    // The first of 00–99 whose file cannot be opened for reading is taken; when all 100 open, 99
    // is overwritten.
    for (int n = 0; n <= 99; ++n) {
        QFile existing(nameOf(n));
        if (!existing.open(QIODevice::ReadOnly)) {
            name = nameOf(n);
            break;
        }
    }
    gui::LineChart& chart = *ResultPage->Chart1;
    // A chart under 100 px either way is drawn at 700 × 450, and is resized to that size first.
    const QSize size = chart.width() >= 100 && chart.height() >= 100 ? chart.size() : QSize(700, 450);
    if (chart.size() != size) chart.resize(size);
    QSvgGenerator svg;
    svg.setFileName(name);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle("Результаты");
    QPainter painter;
    // An empty name tells the caller that the picture could not be written.
    if (!painter.begin(&svg)) return {};
    chart.render(&painter);
    painter.end();
    return name;
}

int LoadFrameCore::ComparePointLoads(const loads::PointLoad& a, const loads::PointLoad& b) {
    // Ordered by position alone, so loads at the same X compare equal.
    return a.X < b.X ? -1 : a.X > b.X ? 1 : 0;
}

int LoadFrameCore::CompareSupports(const loads::SupportRecord& a, const loads::SupportRecord& b) {
    return a.X < b.X ? -1 : a.X > b.X ? 1 : 0;
}

// --- Case commands ----------------------------------------------------------------------

bool LoadFrameCore::Confirm(const std::string& text) {
    // Anything but Yes counts as no.
    return common::Ask_message(text, "", platform::kMbYesNo | platform::kMbIconQuestion) == platform::kIdYes;
}

double LoadFrameCore::SelfWeightIntensity() const {
    // The member's own weight: mass per metre (kg/m) · 9.81 m/s² · 10⁻³ kN/N.
    return Model.Section.MassPerMetre * 9.81 * 0.001;
}

void LoadFrameCore::EnterSelfWeightLoad() {
    // Fills the entry page of the member's own weight as if typed and adds it through
    // BitBtn_AddClick, so it passes the same checks and capacity test as any other load.
    const bool rack = IsRack();
    gui::TabSheet* page = rack ? TabSheet_N : TabSheet_q;
    page->SetTabVisible(true);
    PageControl_Load->SetActivePage(page);
    PageControl_LoadChange();
    // The rack's own weight acts down along it, against positive n.
    const double w = SelfWeightIntensity();
    // Three decimals: 0.2943 kN/m shows as 0.294, or −0.294 on the rack.
    const QString value = gui::ToQ(platform::FormatFixed(rack ? -w : w, 3));
    // The load spans the member as applied, whatever the length field shows.
    (rack ? Edit_x0n : Edit_x0)->SetText("0");
    // Its end reads back as the very length.
    (rack ? Edit_Len_n : Edit_Len)->SetText(ExactPosition(Model.L));
    (rack ? Edit_n1 : Edit_p1)->SetText(value);
    (rack ? Edit_n2 : Edit_p2)->SetText(value);
    if (Edit_excentr_N != nullptr) Edit_excentr_N->SetText("0");
    (rack ? CheckBox_Linear_n : CheckBox_Linear)->SetChecked(false);
    // The own weight acts on the whole section, whatever place the user
    // gave the other q loads; the list shows theirs again afterwards.
    if (ComboBox_place != nullptr) ComboBox_place->SetItemIndex(loads::kPlaceWholeSection);
    BitBtn_AddClick();
    if (ComboBox_place != nullptr) ShowPlaceOfLoads();
}

int LoadFrameCore::ParseBracingStep(const std::string& label, const std::string& text, double* step) {
    // A step of 0 is accepted as it is; any other step must lie within kLeastBracingStep and
    // kMostBracingStep, checked by ParseRange on the same text.
    if (const int status = common::ParseNonNegative(label, text, step); status != 0) return status;
    if (*step == 0) return 0;
    return common::ParseRange(label, text, loads::kLeastBracingStep, loads::kMostBracingStep, step);
}

void LoadFrameCore::ShowBracingStep(gui::Edit* field, double step) {
    field->SetText(Number(step));
}

void LoadFrameCore::SpeedButton_ApplyClick() {
    const loads::CaseLoads& w = Model.Working;
    // The model has content when any case is stored or the working set holds loads or supports.
    const bool content = Model.CaseCount > 0 || !w.QLoads.empty() || !w.NLoads.empty() ||
                         !w.PointLoads.empty() || !Model.Supports.empty();
    double length = 0;
    // The length is judged before anything is asked: a length refused keeps
    // the model, deletes nothing and asks nothing, and the field shows the
    // length the model keeps (the question announced a deletion that the
    // refusal then did not make).
    if (common::ParseRange(gui::FromQ(Label_Length->text()), TextOf(Edit_Length), loads::kLeastMemberLength,
                           loads::kMostMemberLength, &length) != 0) {
        Edit_Length->SetText(Number(Model.L));
        return;
    }
    // The applied length is the first region's length; before any region exists, it is Model.L.
    const double previous = w.Regions.empty() ? Model.L : w.Regions.front().Length;
    const bool changed = length != previous;
    // The length the model has keeps the model as it is: nothing to ask.
    if (!changed && content) {
        Edit_Length->SetText(Number(Model.L));
        return;
    }
    if (content && !Confirm("При изменении длины " + MemberWord() +
                            " все загружения и опоры будут удалены. Продолжить выполнение?")) {
        // The model keeps its length, and the field shows the length it
        // keeps: the one typed over it was not taken.
        Edit_Length->SetText(Number(Model.L));
        return;
    }
    // An unchanged length on an empty model goes on without deleting anything and sets up case 1
    // again.
    if (changed) DeleteZagr();

    Model.L = length;
    Model.CurrentCase = 0;
    // One region over the whole member, with the section's EI at both ends.
    Model.Working.Regions.assign(1, {0, length, Model.Section.EI, Model.Section.EI});
    SetGlyph(SpeedButton_Apply, kGlyphApplied);
    PageControl_BoundCond->setVisible(true);
    PageControl_TabLoads->setVisible(true);

    // Case 1 becomes the self-weight case.
    ComboBox_type_zagr->SetItemIndex(loads::kCasePermanent);
    ComboBox_type_zagrChange();
    EnterSelfWeightLoad();
    SetSelfWeightAppearance(true);
    Edit_gamma_f->SetText("1.05");
    Edit_koef_low->SetText("1");
    // The case record matches the fields just set: permanent, self-weight, γf 1.05 and reduction
    // 1.
    Model.Cases[0] = {loads::kCasePermanent, 1, 1.05, 1};
    FillCaseList(1, 0);
    Put_beam_data();
    Edit_num_zagr->SetText("1");
    // LengthApplied is told whether the length really changed.
    LengthApplied(changed);
}

void LoadFrameCore::SpeedButton_AddClick() {
    if (Model.Combinations.Set) {
        if (!Confirm(
                "При добавлении загружений существующие сочетания будут удалены. Продолжить выполнение?"))
            return;
        DropCombinations();
    }
    if (ZagrPlusForm == nullptr) {
        common::Show_program_error("SpeedButton_AddClick: окно добавления загружения не создано");
        return;
    }
    TZagrPlusForm& dialog = *ZagrPlusForm;
    dialog.ShowModal();
    // A negative kind from the dialog returns with nothing added.
    if (dialog.Kind < 0) return;
    if (dialog.SelfWeight) {
        // Only one self-weight case is allowed: stored cases are searched first, then the current
        // case if it shows as self-weight without being stored.
        int own = -1;
        for (int k = 0; k < Model.CaseCount && own < 0; ++k)
            if (Model.Cases[static_cast<std::size_t>(k)].SelfWeight) own = k;
        if (own < 0 && WeightShown()) own = Model.CurrentCase;
        if (own >= 0) {
            common::Ask_message("В списке загружений уже есть загружение \"Собственный вес\" (№ " +
                                    std::to_string(own + 1) + ")",
                                "", kErrorBox);
            return;
        }
    }
    if (NewBalka() != 0) return;

    // A kind outside 0–2 leaves the list unchosen and the case record's kind as NewCase made it.
    const int kind = dialog.Kind >= 0 && dialog.Kind <= 2 ? dialog.Kind : -1;
    ComboBox_type_zagr->SetItemIndex(kind);
    ComboBox_type_zagrChange();
    if (dialog.SelfWeight) EnterSelfWeightLoad();
    SetSelfWeightAppearance(dialog.SelfWeight);
    Edit_gamma_f->SetText(Number(dialog.GammaF));
    Edit_koef_low->SetText(Number(dialog.Reduction));
    loads::LoadCase& c = Model.Cases[static_cast<std::size_t>(Model.CurrentCase)];
    if (kind >= 0) c.Kind = kind;
    c.SelfWeight = dialog.SelfWeight ? 1 : 0;
    c.GammaF = dialog.GammaF;
    c.Reduction = dialog.Reduction;
    // The count shown includes the new case, which the next Put_beam_data stores; for the own
    // weight that happens just below.
    Edit_num_zagr->SetText(QString::number(Model.CurrentCase + 1));
    if (dialog.SelfWeight) Put_beam_data();
}

void LoadFrameCore::SpeedButtonDeleteClick() {
    if (Model.CaseCount == 0) return;  // no case to delete
    if (Model.Combinations.Set) {
        if (!Confirm(
                "При удалении загружений существующие сочетания будут также удалены. Продолжить выполнение?"))
            return;
        DropCombinations();
    }
    // The case is the one chosen in the list, which may be the new case that is not stored yet.
    const int k = ComboBox_num_zagr->ItemIndex();
    if (!Confirm("Удалить загружение №" + std::to_string(k + 1) + "?")) return;
    if (k >= 0 && k < Model.CaseCount) {
        Model.DeleteCase(k);
    } else {
        // The new case, not stored yet, is dropped.
        Model.CurrentCase = 0;
    }
    // After a deletion, case 1 is read back into the editor when a case remains; otherwise the
    // loads are cleared.
    if (Model.CaseCount > 0) {
        if (Get_beam_data(0) != 0) return;
    } else {
        DeleteLoad();
    }
    // The combination tab shows only while more than one case remains.
    TabSheet_Combin->SetTabVisible(Model.CaseCount > 1);
    FillCaseList(Model.CaseCount, 0);
    Model.CurrentCase = 0;
    if (Model.CaseCount == 0) {
        Label_Weight->setVisible(false);
        ComboBox_type_zagr->SetItemIndex(loads::kCasePermanent);
        ComboBox_type_zagrChange();
    }
    // When a case remains, the usual path first stores the working set, which now holds case 1
    // read above, and then shows it.
    ComboBox_num_zagrChange();
    Edit_num_zagr->SetText(QString::number(Model.CaseCount));
}

void LoadFrameCore::ComboBox_num_zagrChange() {
    // The page is settled first, and then the shown case is stored before its fields are cleared.
    // Model.CurrentCase changes only at the end, so the store and the steps below still see the
    // previous case as current.
    PageControl_BoundCondChange();
    const int k = ComboBox_num_zagr->ItemIndex();
    if (!Model.Working.Regions.empty() && Model.L > 0) Put_beam_data();
    // Choosing a case is never refused: the report steps through all of them.
    for (gui::LabeledEdit* e : {Edit_X0Load, Edit_Fz, Edit_Fx, Edit_My, Edit_excentr_Load, Edit_x0, Edit_Len,
                                Edit_p1, Edit_p2, Edit_x0n, Edit_Len_n, Edit_n1, Edit_n2, Edit_excentr_N})
        if (e != nullptr) e->SetText("0");
    for (gui::StringGrid* g : {StringGrid_Loads, StringGrid_q, StringGrid_N}) EmptyTable(*g);
    if (Get_beam_data(k) != 0) return;

    LoadDataToGrid_param(kNLoads);
    LoadDataToGrid_param(kPointLoads);
    LoadDataToGrid_param(kQLoads);
    TabSheet_TabConstr->SetTabVisible(false);
    PageControl_BoundCond->SetActivePage(TabSheet_Loads);
    const loads::CaseLoads& w = Model.Working;
    // The page that comes up prefers q loads, then point loads, then n loads, so a case with n and
    // point loads opens on its point loads.
    int kind = kNone;
    if (!w.NLoads.empty()) kind = kNLoads;
    if (!w.PointLoads.empty()) kind = kPointLoads;
    if (!w.QLoads.empty()) kind = kQLoads;
    if (kind != kNone) {
        EntryPageOf(kind)->SetTabVisible(true);
        PageControl_Load->SetActivePage(EntryPageOf(kind));
        type_region = kind;
        ChangeRegion(kind);
    } else {
        PageControl_LoadChange();
    }
    // The self-weight look and fields follow the case just read.
    const bool selfWeight = Model.Cases[static_cast<std::size_t>(k)].SelfWeight != 0;
    SetSelfWeightAppearance(selfWeight);
    if (selfWeight) ShowSelfWeightLoad();
    Model.CurrentCase = k;
    SelectedRow = 0;
}

void LoadFrameCore::ShowSelfWeightLoad() {
    // The case's one load, as its locked fields showed it when it was made.
    const bool rack = IsRack();
    const std::vector<loads::LinearRange>& own = rack ? Model.Working.NLoads : Model.Working.QLoads;
    if (own.empty()) return;
    const loads::LinearRange& load = own.front();
    (rack ? Edit_x0n : Edit_x0)->SetText(Number(load.Start));
    (rack ? Edit_Len_n : Edit_Len)->SetText(ExactPosition(load.Start + load.Length));
    // Both value fields show Value1, since the own weight is constant along the member.
    const QString value = gui::ToQ(platform::FormatFixed(load.Value1, 3));
    (rack ? Edit_n1 : Edit_p1)->SetText(value);
    (rack ? Edit_n2 : Edit_p2)->SetText(value);
}

void LoadFrameCore::ComboBox_type_zagrChange() {
    // A kind change brings back the point and n pages that a self-weight case hid, resets γf to
    // 1.1 for any listed kind, and stores the kind for the current case.
    TabSheet_Point->SetTabVisible(true);
    TabSheet_N->SetTabVisible(true);
    const int kind = ComboBox_type_zagr->ItemIndex();
    if (kind >= 0 && kind <= 2) Edit_gamma_f->SetText("1.1");
    Set_type_zagr(Model.CurrentCase);
}

void LoadFrameCore::SpeedButtonTablClick() {
    if (TablZagrForm == nullptr) {
        common::Show_program_error("SpeedButtonTablClick: окно таблиц нагрузок не создано");
        return;
    }
    TTablZagrForm& dialog = *TablZagrForm;
    int caseIndex = 0;
    // GetRegion gives the working set to edit and the index of its case, which may be the new case
    // not stored yet; the kind list then reaches that index.
    loads::CaseLoads& w = Model.GetRegion(Fields(), caseIndex);
    std::vector<std::int32_t> kinds;
    for (int k = 0; k < std::max(Model.CaseCount, caseIndex + 1); ++k)
        kinds.push_back(Model.Cases[static_cast<std::size_t>(k)].Kind);
    const loads::LoadCase& c = Model.Cases[static_cast<std::size_t>(caseIndex)];
    // Each kind's room in the store limits how many rows the dialog may hold.
    dialog.PutLoadRegion(caseIndex, kinds, w.QLoads, w.NLoads, w.PointLoads, Model.L, c.GammaF, c.Reduction,
                         {RoomFor(kQLoads), RoomFor(kNLoads), RoomFor(kPointLoads)});
    dialog.ShowModal();
    if (dialog.Accepted) {
        // What the store keeps beside a load follows the load's own row: a
        // row added in the dialog gets the whole section ("A") and 0.
        const loads::CaseLoads old = w;
        // Rebuilds a parallel list in the dialog's row order. Sources holds, for each new row, the
        // old row it came from, or a negative index for an added row, which gets 0. Old places {3,
        // 0} with sources {1, -1, 0} give {0, 0, 3}.
        auto carry = [](const auto& values, const std::vector<int>& sources) {
            std::decay_t<decltype(values)> out;
            for (int s : sources)
                out.push_back(s >= 0 && static_cast<std::size_t>(s) < values.size()
                                  ? values[static_cast<std::size_t>(s)]
                                  : 0);
            return out;
        };
        w.QLoads = dialog.QLoads;
        w.NLoads = dialog.NLoads;
        w.PointLoads = dialog.PointLoads;
        if (IsRack()) {
            w.NEccentricities = carry(old.NEccentricities, dialog.Sources[TTablZagrForm::kTableN]);
            w.PointEccentricities =
                carry(old.PointEccentricities, dialog.Sources[TTablZagrForm::kTablePoint]);
        } else {
            w.PlaceCodes = carry(old.PlaceCodes, dialog.Sources[TTablZagrForm::kTableQ]);
            w.Distances = carry(old.Distances, dialog.Sources[TTablZagrForm::kTableQ]);
        }
        Edit_gamma_f->SetText(Number(dialog.GammaF));
        Edit_koef_low->SetText(Number(dialog.Reduction));
        Put_beam_data();
    }
    for (gui::StringGrid* g : {StringGrid_Loads, StringGrid_q, StringGrid_N}) EmptyTable(*g);
    LoadDataToGrid_param(kQLoads);
    LoadDataToGrid_param(kNLoads);
    LoadDataToGrid_param(kPointLoads);
    // Each kind with rows becomes the shown kind in turn, with its first row in the fields; the
    // order leaves q loads shown when present, then point loads, then n loads.
    for (int kind : {kNLoads, kPointLoads, kQLoads}) {
        if (GridOf(kind)->RowCount() < 2) continue;
        PageControl_Load->SetActivePage(EntryPageOf(kind));
        type_region = kind;
        ChangeRegion(kind);
        SelectedRow = 1;
        LoadDataFromGrid_ToText();
    }
    if (dialog.Accepted) {
        // The dialog's kind goes to the case only when accepted, after the tables are rebuilt, and
        // it is shown in the list only when it is 0–2.
        Model.Cases[static_cast<std::size_t>(caseIndex)].Kind = dialog.Kind;
        ComboBox_type_zagr->SetItemIndex(dialog.Kind >= 0 && dialog.Kind <= 2 ? dialog.Kind : -1);
    }
}

void LoadFrameCore::BitBtn_DeleteZagrClick() {
    // The supports go too; the list is left offering case 1, with the ordinary look.
    if (!Confirm("Удалить все загружения и опоры?")) return;
    DeleteZagr();
    FillCaseList(1, 0);
    SetSelfWeightAppearance(false);
}

void LoadFrameCore::Correct_Weight() {
    // The model's own-weight load is renewed at once; the fields and the table change only while
    // the self-weight case is shown.
    const double w = SelfWeightIntensity();
    Model.SetSelfWeightLoad(w);
    if (!WeightShown()) return;
    const bool rack = IsRack();
    const double value = rack ? -w : w;
    const QString text = gui::ToQ(platform::FormatFixed(value, 3));
    (rack ? Edit_n1 : Edit_p1)->SetText(text);
    (rack ? Edit_n2 : Edit_p2)->SetText(text);
    gui::StringGrid& g = rack ? *StringGrid_N : *StringGrid_q;
    if (g.RowCount() > 1) {
        // Row 1 holds the case's single load, and its two value cells take the new intensity.
        g.SetCell(3, 1, text);
        g.SetCell(4, 1, text);
    }
    loads::CaseLoads& working = Model.Working;
    std::vector<loads::LinearRange>& own = rack ? working.NLoads : working.QLoads;
    if (own.empty()) return;  // no load of its own to renew
    // Rounded to three places, as the text shows it, so the table and the working set agree.
    own.front().Value1 = own.front().Value2 = common::RoundTo(value, 3);
    if (!rack) {
        // For the beam, the place lists are padded to the length of the loads (place -1, distance
        // 0), and the own weight's place is the whole section.
        working.PlaceCodes.resize(std::max(working.PlaceCodes.size(), working.QLoads.size()), -1);
        working.Distances.resize(std::max(working.Distances.size(), working.QLoads.size()), 0.0);
        working.PlaceCodes.front() = loads::kPlaceWholeSection;
    }
    Put_beam_data();
}

// --- The picture of the current case ------------------------------------------------------

namespace {

constexpr int kMargin = 30;       // px left and right of the member
constexpr int kLoadSpacing = 40;  // px, widest step between the arrows of a q or n load
constexpr int kArrowHead = 10;    // px

// Largest absolute value of a field over records; 0 for none.
template <class Records, class Field>
double LargestOf(const Records& records, Field field) {
    // 0 for no records, which ScaleFor turns into a zero scale.
    double largest = 0;
    for (const auto& r : records) largest = std::max(largest, std::fabs(field(r)));
    return largest;
}

double ScaleFor(int height, double divisor, double largest) {
    // Pixels per unit such that the largest value spans (height − 30)/divisor px: a height of 56,
    // a divisor of 2 and a largest Q of 10 kN give 1.3 px/kN, so a 10 kN arrow is 13 px long.
    return largest > 0 ? (height - 30) / (divisor * largest) : 0;
}

// An arrow from (x1, y1) to its tip (x2, y2): the shaft and an open head.
void Arrow(gui::Canvas& c, int x1, int y1, int x2, int y2) {
    drawings::ArrowShape arrow;
    drawings::Init_arrow(arrow, {x1, y1, x2, y2}, 0, kArrowHead);
    drawings::Calc_arrow(arrow);
    const std::array<QPoint, 3> shaft = {QPoint(arrow.shaft[0].X, arrow.shaft[0].Y),
                                         QPoint(arrow.shaft[1].X, arrow.shaft[1].Y),
                                         QPoint(arrow.shaft[2].X, arrow.shaft[2].Y)};
    std::array<QPoint, 4> head{};
    for (std::size_t i = 0; i < head.size(); ++i)
        head[i] = QPoint(arrow.headPolygon[i].X, arrow.headPolygon[i].Y);
    c.Polyline(shaft, 1);
    c.Polyline(head, 3);
}

void WhiteText(gui::Canvas& c, int x, int y, const QString& text) {
    // The clear brush leaves the picture behind the text visible.
    c.SetBrushStyle(gui::BrushStyle::Clear);
    c.SetFontColor(drawings::clWhite);
    c.TextOut(x, y, text);
}

}  // namespace

void LoadFrameCore::Draw_beam() {
    // Paints the current case in layers: background, member by region, axis, n loads, supports,
    // point loads, and q loads on top. Nothing is drawn without a positive length and a positive
    // stiffness.
    const loads::CaseLoads& w = Model.Working;
    const double length = Model.L;
    const double stiffest =
        LargestOf(w.Regions, [](const loads::LinearRange& r) { return std::max(r.Value1, r.Value2); });
    if (!(length > 0) || !(stiffest > 0)) return;
    gui::Canvas& c = Image1->Canvas();
    const int width = Image1->ImageWidth(), height = Image1->ImageHeight();
    // Pixels per metre: a 700 px image and L = 6 m give (700 − 60)/6 ≈ 106.7 px/m; the axis runs
    // at mid-height.
    PictureScale = (width - 2 * kMargin) / length;
    PictureAxis = height / 2;
    auto px = [this](double x) { return drawings::ToPixel(kMargin + x * PictureScale); };

    c.SetBrushColor(drawings::clGray);
    c.FillRect(0, 0, width, height);
    // Each region as deep as the root of its stiffness: the stiffest end is L/30.
    c.SetBrushColor(drawings::clGreen);
    c.SetPenColor(drawings::clLime);
    for (const loads::LinearRange& r : w.Regions) {
        // Half-depth in px is L/30 · √(EI/EImax) · scale / 2. With L = 6 at 106.7 px/m, the
        // stiffest end is 21.3 px deep, and an end a quarter as stiff is half as deep.
        const double d1 = length / 30 * std::sqrt(std::max(r.Value1, 0.0) / stiffest) * PictureScale / 2;
        const double d2 = length / 30 * std::sqrt(std::max(r.Value2, 0.0) / stiffest) * PictureScale / 2;
        const int xs = px(r.Start), xe = px(r.Start + r.Length);
        const std::array<QPoint, 4> bar = {
            QPoint(xs, drawings::ToPixel(PictureAxis - d1)), QPoint(xe, drawings::ToPixel(PictureAxis - d2)),
            QPoint(xe, drawings::ToPixel(PictureAxis + d2)), QPoint(xs, drawings::ToPixel(PictureAxis + d1))};
        c.Polygon(bar, 3);
    }
    c.SetPenColor(drawings::clWhite);
    c.Polyline(std::array<QPoint, 2>{QPoint(kMargin, PictureAxis), QPoint(px(length), PictureAxis)}, 1);

    // Each load kind has its own scale: n loads over height/7, point loads over height/2, q loads
    // over height/4.
    const double nScale = ScaleFor(height, 7, LargestOf(w.NLoads, [](const loads::LinearRange& r) {
                                       return std::max(std::fabs(r.Value1), std::fabs(r.Value2));
                                   }));
    for (const loads::LinearRange& n : w.NLoads)
        Draw_N(drawings::clNavy, drawings::clSkyBlue, kLoadSpacing, nScale, n);
    for (std::size_t i = 0; i < Model.Supports.size(); ++i) Draw_opora(static_cast<int>(i));
    // PointScale is kept in the member for Draw_load.
    PointScale = ScaleFor(height, 2, LargestOf(w.PointLoads, [](const loads::PointLoad& p) { return p.Q; }));
    for (std::size_t i = 0; i < w.PointLoads.size(); ++i) Draw_load(static_cast<int>(i));
    const double qScale = ScaleFor(height, 4, LargestOf(w.QLoads, [](const loads::LinearRange& r) {
                                       return std::max(std::fabs(r.Value1), std::fabs(r.Value2));
                                   }));
    for (const loads::LinearRange& q : w.QLoads)
        Draw_q_or_kp("q=", drawings::clRed, kLoadSpacing, qScale, q, 1);
}

void LoadFrameCore::Shtrih(QPoint from, QPoint to, int a, int b, int c) {
    if (c < 1) return;  // a step below one pixel would never advance
    gui::Canvas& canvas = Image1->Canvas();
    // Strokes are drawn every c px along the line from one point to the other, each c px long in
    // the direction (b, a): a = 1, b = −1, c = 5 draws strokes 5 px left and 5 px down.
    const double dx = to.x() - from.x(), dy = to.y() - from.y();
    const double d = std::sqrt(dx * dx + dy * dy);
    for (double t = 0; t <= d; t += c) {
        const QPoint p(drawings::ToPixel(from.x() + (d > 0 ? t * dx / d : 0)),
                       drawings::ToPixel(from.y() + (d > 0 ? t * dy / d : 0)));
        canvas.Polyline(std::array<QPoint, 2>{p, QPoint(p.x() + b * c, p.y() + a * c)}, 1);
    }
}

void LoadFrameCore::Draw_opora(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Model.Supports.size()) return;
    const loads::SupportRecord& s = Model.Supports[static_cast<std::size_t>(i)];
    gui::Canvas& c = Image1->Canvas();
    c.SetBrushColor(drawings::clSilver);
    c.SetPenColor(drawings::clBlue);
    const int x = drawings::ToPixel(kMargin + s.X * PictureScale), y = PictureAxis;
    constexpr int kSize = 21, kStep = 5;
    // TZ with RY draws a clamp, TZ alone a hinge and RY alone two walls; TX alone draws only the
    // dot on the axis.
    const bool tz = s.TZ != 0, ry = s.RY != 0;
    if (tz && ry) {
        // A clamped end: a wall across the axis.
        c.Polyline(std::array<QPoint, 2>{QPoint(x, y - kSize), QPoint(x, y + kSize)}, 1);
        Shtrih(QPoint(x, y - kSize), QPoint(x, y + kSize), 1, -1, kStep);
    } else if (tz) {
        // A hinge: a triangle under the point, hatched under its base.
        const std::array<QPoint, 4> triangle = {QPoint(x, y), QPoint(x + kSize / 2, y + kSize),
                                                QPoint(x - kSize / 2, y + kSize), QPoint(x, y)};
        c.Polygon(triangle, 3);
        Shtrih(QPoint(x - kSize / 2, y + kSize), QPoint(x + kSize / 2, y + kSize), 1, -1, kStep);
    } else if (ry) {
        // Rotation held only: two walls beside the point.
        for (int side : {-1, 1}) {
            const int xs = x + side * 5;
            c.Polyline(std::array<QPoint, 2>{QPoint(xs, y - kSize), QPoint(xs, y + kSize)}, 1);
            Shtrih(QPoint(xs, y - kSize), QPoint(xs, y + kSize), 1, side, kStep);
        }
    }
    c.Ellipse(x - 3, y - 3, x + 3, y + 3);
}

void LoadFrameCore::Draw_load(int i) {
    const std::vector<loads::PointLoad>& points = Model.Working.PointLoads;
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return;
    const loads::PointLoad& p = points[static_cast<std::size_t>(i)];
    gui::Canvas& c = Image1->Canvas();
    // Only Q and My are drawn; a positive Q points up from the axis.
    c.SetPenColor(drawings::clMaroon);
    c.SetBrushColor(drawings::clMaroon);
    const int x = drawings::ToPixel(kMargin + p.X * PictureScale), y = PictureAxis;
    if (p.Q != 0) {
        const int top = drawings::ToPixel(y - p.Q * PointScale);
        Arrow(c, x, y, x, top);
        WhiteText(c, x + 2, top, "Py=" + Number(p.Q));
    }
    if (p.My != 0) {
        constexpr int kRadius = 30;
        c.SetPenColor(drawings::clMaroon);
        c.Arc(x - kRadius, y - kRadius, x + kRadius, y + kRadius, x, y - kRadius, x, y + kRadius);
        // The head at the upper end for a positive moment, else at the lower.
        const int end = p.My > 0 ? y - kRadius : y + kRadius;
        Arrow(c, x + kArrowHead, end, x, end);
        c.SetBrushColor(drawings::clMaroon);
        c.Ellipse(x - 3, y - 3, x + 3, y + 3);
        WhiteText(c, x - kRadius, y + kRadius / 2, "Mz=" + Number(p.My));
    }
}

void LoadFrameCore::Draw_q_or_kp(const QString& label, gui::Colour colour, int spacing, double scale,
                                 const loads::LinearRange& load, int direction) {
    // A load that is zero at both ends draws nothing.
    if (load.Value1 == 0 && load.Value2 == 0) return;
    gui::Canvas& c = Image1->Canvas();
    c.SetPenColor(colour);
    c.SetBrushColor(colour);
    const int y = PictureAxis;
    const double xs = kMargin + load.Start * PictureScale;
    const double span = load.Length * PictureScale;
    auto lineAt = [&](double t) {  // t from 0 to 1 along the load
        const double v = load.Value1 + (load.Value2 - load.Value1) * t;
        return drawings::ToPixel(y - direction * v * scale);
    };
    // An arrow every `spacing` px, at most one per pixel of the picture's
    // width: a load far longer than the picture shows would draw without end.
    const double wanted = std::ceil(std::fabs(span) / std::max(spacing, 1));
    // Example: a span of 200 px at 40 px spacing gives 5 steps, so arrows stand at t = 0, 0.2, …
    // 1, six in all.
    const int steps =
        wanted >= 1 ? static_cast<int>(std::min(wanted, std::max(1.0, 1.0 * Image1->ImageWidth()))) : 1;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const int x = drawings::ToPixel(xs + span * t);
        const int top = lineAt(t);
        // A point where the load line meets the axis gets no arrow.
        if (top == y) continue;
        // A direction of 0 or more draws arrows from the axis to the load line; a negative one
        // draws them from the line to the axis and hatches under the line.
        if (direction >= 0)
            Arrow(c, x, y, x, top);
        else
            Arrow(c, x, top, x, y);
    }
    const QPoint a(drawings::ToPixel(xs), lineAt(0)), b(drawings::ToPixel(xs + span), lineAt(1));
    c.Polyline(std::array<QPoint, 2>{a, b}, 1);
    if (direction < 0) Shtrih(a, b, -1, 0, 5);
    // The label gives the start value, placed above whichever is higher of the line and the axis.
    WhiteText(c, a.x(), std::min(a.y(), y) - 12, label + Number(load.Value1));
}

void LoadFrameCore::Draw_N(gui::Colour pen, gui::Colour brush, int spacing, double scale,
                           const loads::LinearRange& load) {
    if (load.Value1 == 0 && load.Value2 == 0) return;
    gui::Canvas& c = Image1->Canvas();
    c.SetPenColor(pen);
    c.SetBrushColor(brush);
    const int y = PictureAxis;
    const int xs = drawings::ToPixel(kMargin + load.Start * PictureScale);
    const int xe = drawings::ToPixel(kMargin + (load.Start + load.Length) * PictureScale);
    // The band's height follows Value1 on the n scale, above the axis for a positive value.
    const int top = drawings::ToPixel(y - load.Value1 * scale);
    c.Rectangle(xs, std::min(top, y), xe, std::max(top, y));
    const int steps = std::max(
        1, static_cast<int>(std::ceil(std::abs(xe - xs) / static_cast<double>(std::max(spacing, 1)))));
    // Dividers stand inside the band, one at each step between its ends: a band 100 px long at 40
    // px spacing gets 3 steps and 2 dividers.
    for (int k = 1; k < steps; ++k) {
        const int x = xs + (xe - xs) * k / steps;
        c.Polyline(std::array<QPoint, 2>{QPoint(x, top), QPoint(x, y)}, 1);
    }
    WhiteText(c, xs, std::min(top, y) - 12, "N=" + Number(load.Value1));
}
