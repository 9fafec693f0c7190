#include "loads/zagr_plus_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "loads/model/load_model.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

TZagrPlusForm* ZagrPlusForm = nullptr;

namespace {
// The fourth item of the kind list: the self-weight case.
constexpr int kSelfWeightItem = 3;
}  // namespace

TZagrPlusForm::TZagrPlusForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Добавить загружение");
    setSizeGripEnabled(false);

    Label_type_zagr = new QLabel("Вид загружения");
    ComboBox_type_zagr =
        new gui::ComboBox({"Постоянное", "Временное длительное", "Временное кратковр.", "Собственный вес"}, 0,
                          gui::ComboBox::Style::DropDownList);
    ComboBox_type_zagr->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // every kind whole
    CheckBox_Weight = new gui::CheckBox("Собственный вес");
    Label_gamma_f = new QLabel(loads::kGammaFLabel);
    Edit_gamma_f = new gui::Edit("1.1");
    Label_koef_low = new QLabel(loads::kReductionLabel);
    Edit_koef_low = new gui::Edit("1");
    BitBtnDone = new gui::Button("Выполнить");
    BitBtnCancel = new gui::Button("Отменить");

    ComboBox_type_zagr->OnChange = [this] { ComboBox_type_zagrChange(); };
    CheckBox_Weight->OnClick = [this] { CheckBox_WeightClick(); };
    BitBtnDone->OnClick = [this] { BitBtnDoneClick(); };
    BitBtnCancel->OnClick = [this] { BitBtnCancelClick(); };
    OnShow = [this] { FormShow(); };

    auto* grid = new QGridLayout;
    grid->addWidget(Label_type_zagr, 0, 0);
    grid->addWidget(ComboBox_type_zagr, 0, 1);
    grid->addWidget(CheckBox_Weight, 1, 1);
    grid->addWidget(Label_gamma_f, 2, 0);
    grid->addWidget(Edit_gamma_f, 2, 1);
    grid->addWidget(Label_koef_low, 3, 0);
    grid->addWidget(Edit_koef_low, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnDone);
    buttons->addWidget(BitBtnCancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

TZagrPlusForm::~TZagrPlusForm() {
    if (ZagrPlusForm == this) ZagrPlusForm = nullptr;
}

void TZagrPlusForm::FormShow() {
    Kind = -1;
    CheckBox_Weight->SetChecked(false);
}

void TZagrPlusForm::ComboBox_type_zagrChange() {
    const int item = ComboBox_type_zagr->ItemIndex();
    if (item >= 0 && item <= 2) Edit_gamma_f->SetText("1.1");
    if (item == kSelfWeightItem) Edit_gamma_f->SetText("1.05");
}

void TZagrPlusForm::CheckBox_WeightClick() {
    const bool weight = CheckBox_Weight->Checked();
    if (weight) {
        ComboBox_type_zagr->SetItemIndex(0);
        Edit_gamma_f->SetText("1.05");
        Edit_koef_low->SetText("1");
    }
    ComboBox_type_zagr->setEnabled(!weight);
    Edit_gamma_f->setReadOnly(weight);
    Edit_koef_low->setReadOnly(weight);
}

void TZagrPlusForm::BitBtnDoneClick() {
    // "Собственный вес" chosen in the list is the self-weight case, as if its
    // box were checked: the frames know only the three kinds of the list.
    if (ComboBox_type_zagr->ItemIndex() == kSelfWeightItem) CheckBox_Weight->SetChecked(true);
    double gammaF = 0, reduction = 0;
    if (common::ParsePositive(loads::kGammaFLabel, gui::FromQ(Edit_gamma_f->Text()), &gammaF) != 0) return;
    if (common::ParsePositive(loads::kReductionLabel, gui::FromQ(Edit_koef_low->Text()), &reduction) != 0)
        return;
    GammaF = gammaF;
    Reduction = reduction;
    Kind = ComboBox_type_zagr->ItemIndex();
    SelfWeight = CheckBox_Weight->Checked();
    SetModalResult(gui::kMrOk);
}

void TZagrPlusForm::BitBtnCancelClick() {
    Close();
}
