/*
 * Builds and runs the distributed-load dialog. The constructor lays out the length, support, load
 * and constant/linear controls, and hides the linear-load controls. Each showing reads the current
 * element's length through CurrentElementLength. Applying parses qy and derives the hinged-beam
 * moment and shear from it, and cancelling zeroes both results.
 */
#include "loads/define_q_bal_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "loads/load_texts.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

TDefineQBalForm* DefineQBalForm = nullptr;

TDefineQBalForm::TDefineQBalForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Задание распределенной нагрузки на балке");

    Label1 = new QLabel("Длина участка балки, мм ");
    Edit_Len = new gui::Edit;
    Edit_Len->setEnabled(false);
    Label2 = new QLabel("Вид опирания балки");
    ComboBox_opora =
        new gui::ComboBox({"Шарнирное на концах", "Консольное"}, 0, gui::ComboBox::Style::DropDownList);
    Label_Q = new QLabel("Равномерно распределенная расчетная нагрузка qy в плоскости YZ, кН/м ");
    Edit_qa = new gui::Edit("0");
    RadioGroup_const = new gui::RadioGroup({}, {"Постоянная по длине", "Линейно меняется по длине"}, 0);
    // Only a constant load is offered: the choice and the qb controls are hidden, though qb still
    // follows qa.
    RadioGroup_const->setVisible(false);
    Label_qa = new QLabel("qy в сечении A");
    Label_qb = new QLabel("qy в сечении B");
    Edit_qb = new gui::Edit;
    for (QWidget* w :
         {static_cast<QWidget*>(Label_qa), static_cast<QWidget*>(Label_qb), static_cast<QWidget*>(Edit_qb)})
        w->setVisible(false);
    BitBtn_Apply = new gui::Button("Применить");
    BitBtn_Close = new gui::Button("Отменить");

    RadioGroup_const->OnClick = [this] { RadioGroup_constClick(); };
    Edit_qa->OnChange = [this] { Edit_qaChange(); };
    ComboBox_opora->OnChange = [this] { ComboBox_oporaChange(); };
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    BitBtn_Close->OnClick = [this] { BitBtn_CloseClick(); };
    OnShow = [this] { FormShow(); };

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit_Len, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox_opora, 1, 1);
    grid->addWidget(Label_Q, 2, 0);
    grid->addWidget(Edit_qa, 2, 1);
    grid->addWidget(RadioGroup_const, 3, 0, 1, 2);
    grid->addWidget(Label_qa, 4, 0);
    grid->addWidget(Label_qb, 5, 0);
    grid->addWidget(Edit_qb, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_Apply);
    buttons->addWidget(BitBtn_Close);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

TDefineQBalForm::~TDefineQBalForm() {
    // The global pointer is cleared only when it points at this dialog.
    if (DefineQBalForm == this) DefineQBalForm = nullptr;
}

void TDefineQBalForm::FormShow() {
    // Without a length callback the length is 0, so applying then gives M and Q of 0.
    L = CurrentElementLength ? CurrentElementLength() : 0;
    Edit_Len->SetText(loadsui::Number(L));
    RadioGroup_constClick();
}

void TDefineQBalForm::RadioGroup_constClick() {
    Edit_qb->setEnabled(RadioGroup_const->ItemIndex() == 1);
}

void TDefineQBalForm::Edit_qaChange() {
    // While the load is constant, qb copies qa on every change, so the two stay equal.
    if (RadioGroup_const->ItemIndex() == 0) Edit_qb->SetText(Edit_qa->Text());
}

void TDefineQBalForm::ComboBox_oporaChange() {
    // Only a beam hinged at both ends is offered.
    ComboBox_opora->SetItemIndex(0);
}

void TDefineQBalForm::BitBtn_ApplyClick() {
    // A refused qy returns with the dialog still open and Mmax, Qmax as they were.
    if (common::ParseNumberField(gui::FromQ(Label_Q->text()), gui::FromQ(Edit_qa->Text()), &q) != 0) return;
    // Simply supported beam under a uniform load: M = qL²/8 at midspan, Q = qL/2 at the supports.
    Mmax = common::RoundTo(0.125 * q * L * L * 1e-6, 2);
    // L is in mm, hence 10⁻³ for Q and 10⁻⁶ for M: q = 10 kN/m over 6000 mm gives Q = 30 kN and M
    // = 45 kN·m, both passed through RoundTo with 2.
    Qmax = common::RoundTo(0.5 * q * L * 0.001, 2);
    SetModalResult(gui::kMrOk);
}

void TDefineQBalForm::BitBtn_CloseClick() {
    // Cancelling zeroes both results, so a caller reading them after a cancel finds 0.
    Mmax = 0;
    Qmax = 0;
    SetModalResult(gui::kMrCancel);
    Close();
}
