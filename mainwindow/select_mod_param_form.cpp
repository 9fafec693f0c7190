/*
 * Runs a modal list picker whose input and output live in the global SelectMod. On showing, it
 * allows several choices when the list already has extended selection or MultiChoice is nonzero,
 * and it counts the items of kind 0 and of kind 1. Clicking the list writes the selected items'
 * Value entries to Result. "Выбрать" writes their indexes instead and "Выбрать все" writes every
 * index, and both set Status to -2; "Отмена" empties Result. Every close passes through done,
 * which hands FormClose to gui::Dispatch to switch multi-select off and zero MultiChoice, so
 * MultiChoice has to be set again before each showing.
 */
#include "mainwindow/select_mod_param_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

// The one picker: SelectMod_ParamFormOrNew creates it while this is null, and the destructor
// resets it only when it points at the form being destroyed.
TSelectMod_ParamForm* SelectMod_ParamForm = nullptr;
SelectModData SelectMod;

TSelectMod_ParamForm::TSelectMod_ParamForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Выбрать сечение");
    // A fixed dialog border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    ListBox1 = new gui::ListBox;
    outer->addWidget(ListBox1);
    auto* buttons = new QHBoxLayout;
    Button_OK = new gui::Button("Выбрать");
    Button_Cancel = new gui::Button("Отмена");
    Button_Select_All = new gui::Button("Выбрать все");
    buttons->addWidget(Button_OK);
    buttons->addWidget(Button_Cancel);
    buttons->addWidget(Button_Select_All);
    outer->addLayout(buttons);
    setFixedSize(320, 360);

    OnShow = [this] { FormShow(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    Button_OK->OnClick = [this] { Button_OKClick(); };
    Button_Cancel->OnClick = [this] { Button_CancelClick(); };
    Button_Select_All->OnClick = [this] { Button_Select_AllClick(); };
}

TSelectMod_ParamForm::~TSelectMod_ParamForm() {
    if (SelectMod_ParamForm == this) SelectMod_ParamForm = nullptr;
}

void TSelectMod_ParamForm::FormShow() {
    // Example: a list already in extended selection with MultiChoice 0 still gets multi-select and
    // an enabled "Выбрать все"; a single-selection list with MultiChoice 0 gets neither.
    const bool several =
        ListBox1->selectionMode() == QAbstractItemView::ExtendedSelection || MultiChoice != 0;
    ListBox1->SetMultiSelect(several);
    Button_Select_All->setEnabled(several);
    SelectMod.CountKind0 = 0;
    SelectMod.CountKind1 = 0;
    // Kind has kSelectModCapacity entries, so a list of 1200 items counts only its first 1000.
    const int n = std::min(ListBox1->Count(), kSelectModCapacity);
    for (int i = 0; i < n; ++i) {
        const std::int32_t kind = SelectMod.Kind[static_cast<std::size_t>(i)];
        if (kind == 0) ++SelectMod.CountKind0;
        if (kind == 1) ++SelectMod.CountKind1;
    }
}

void TSelectMod_ParamForm::ResultFromSelection(bool values) {
    std::size_t k = 0;
    const int n = std::min(ListBox1->Count(), kSelectModCapacity);
    // The k + 1 < size test keeps the last slot for the closing -1, so at most 999 choices are
    // written and the rest of the selection is dropped.
    for (int i = 0; i < n && k + 1 < SelectMod.Result.size(); ++i) {
        if (!ListBox1->Selected(i)) continue;
        SelectMod.Result[k++] = values ? SelectMod.Value[static_cast<std::size_t>(i)] : i;
    }
    // With nothing selected, Result[0] is -1, an empty result.
    SelectMod.Result[k] = -1;
}

void TSelectMod_ParamForm::ListBox1Click() {
    ResultFromSelection(true);
}

void TSelectMod_ParamForm::Button_OKClick() {
    ResultFromSelection(false);
    SelectMod.Status = -2;
    SetModalResult(gui::kMrOk);
}

void TSelectMod_ParamForm::Button_Select_AllClick() {
    std::size_t k = 0;
    const int n = ListBox1->Count();
    // Unlike the other loops, n is not clamped to kSelectModCapacity; the k bound alone stops it,
    // at 999 indexes from 0 to 998.
    for (int i = 0; i < n && k + 1 < SelectMod.Result.size(); ++i) SelectMod.Result[k++] = i;
    SelectMod.Result[k] = -1;
    SelectMod.Status = -2;
    SetModalResult(gui::kMrOk);
}

void TSelectMod_ParamForm::Button_CancelClick() {
    // Status is left as it was, so a caller can tell a cancel from a choice, which sets -2.
    SelectMod.Result[0] = -1;
    SetModalResult(gui::kMrCancel);
}

void TSelectMod_ParamForm::done(int result) {
    // Every way out of the window (a button's result, the close box, Esc)
    // ends here.
    gui::Dispatch([this] { FormClose(); });
    gui::Form::done(result);
}

void TSelectMod_ParamForm::FormClose() {
    ListBox1->SetMultiSelect(false);
    MultiChoice = 0;
}

TSelectMod_ParamForm& SelectMod_ParamFormOrNew(QWidget* owner) {
    // The owner is used only when the form is first created; later calls return the existing form
    // whatever owner they pass.
    if (SelectMod_ParamForm == nullptr) SelectMod_ParamForm = new TSelectMod_ParamForm(owner);
    return *SelectMod_ParamForm;
}
