#include "mainwindow/help_class_form.h"

#include <QVBoxLayout>
#include <tuple>

#include "mainwindow/reference_tables.h"
#include "platform/core/message_box.h"

THelpClassForm* HelpClassForm = nullptr;

namespace {

const char* const kClassRows[3][2] = {
    {" 1.",
     "НДС, при котором напряжения по всей площади сечения не превышают расчётного сопротивления стали Ry "
     "(упругое состояние сечения)"},
    {" 2.",
     "НДС, при котором в одной части сечения напряжения меньше Ry, а в другой равны Ry "
     "(упруго-пластическое состояние сечения)"},
    {" 3.",
     "НДС, при котором по всей площади сечения напряжения равны Ry (пластическое состояние сечения, "
     "условный пластический шарнир)"},
};

}  // namespace

THelpClassForm::THelpClassForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Классы элементов конструкций");

    auto* outer = new QVBoxLayout(this);
    StringGrid_class = new gui::StringGrid(2, 3);
    StringGrid_class->SetTitleRow(false);
    StringGrid_class->SetNumberColumn(false);
    StringGrid_class->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid_class->setSelectionMode(QAbstractItemView::SingleSelection);
    std::vector<mainwindow::CellText> cells;
    for (const auto& row : kClassRows) {
        cells.push_back({row[0], 53, 36});
        cells.push_back({row[1], 822, 36});
    }
    StringGrid_class->setFont(mainwindow::NamedFont("Courier New", QFont::TypeWriter, 13, cells));
    StringGrid_class->SetColWidth(0, 53);
    StringGrid_class->SetColWidth(1, 822);
    StringGrid_class->SetDefaultRowHeight(36);
    StringGrid_class->setFixedSize(53 + 822 + 4, 3 * 36 + 4);
    StringGrid_class->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid_class->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(StringGrid_class);

    std::tie(BitBtnApply, BitBtnCancel) = mainwindow::AddButtonRow(*outer, "Принять", "Отменить");
    setFixedSize(sizeHint());

    OnShow = [this] { FormShow(); };
    StringGrid_class->OnDrawCell = [this](int col, int row, QPainter& painter, const QRect& rect, bool) {
        StringGrid_classDrawCell(col, row, painter, rect);
    };
    StringGrid_class->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid_classSelectCell(col, row, canSelect);
    };
    BitBtnApply->OnClick = [this] { BitBtnApplyClick(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
}

THelpClassForm::~THelpClassForm() {
    if (HelpClassForm == this) HelpClassForm = nullptr;
}

void THelpClassForm::FormShow() {
    ChosenClass = -1;
    for (int row = 0; row < 3; ++row) {
        StringGrid_class->SetCell(0, row, kClassRows[row][0]);
        StringGrid_class->SetCell(1, row, kClassRows[row][1]);
    }
}

void THelpClassForm::StringGrid_classDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect) {
    mainwindow::DrawWrappedCell(painter, rect, StringGrid_class->Cell(ACol, ARow), ARow == ChosenRow);
}

void THelpClassForm::StringGrid_classSelectCell(int, int ARow, bool&) {
    ChosenRow = ARow;
    StringGrid_class->viewport()->update();
}

void THelpClassForm::BitBtnApplyClick() {
    if (ChosenRow < 0 || ChosenRow > 2) {
        const int answer = platform::MessageBox("Класс не выбран. Продолжить/Выйти (Да/Нет)", " ",
                                                platform::kMbYesNo | platform::kMbIconQuestion);
        if (answer == platform::kIdNo) SetModalResult(gui::kMrCancel);
        return;
    }
    ChosenClass = ChosenRow;
    SetModalResult(gui::kMrOk);
}

void THelpClassForm::BitBtnCancelClick() {
    SetModalResult(gui::kMrCancel);
}
