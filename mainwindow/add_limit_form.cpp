#include "mainwindow/add_limit_form.h"

#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <tuple>

#include "mainwindow/reference_tables.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"

TAdd_LimitForm* Add_LimitForm = nullptr;

TAdd_LimitForm::TAdd_LimitForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Задание ограничений на прогиб");
    auto* outer = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    Label_strela = new QLabel("Строительный подъем, мм");
    Edit_strela = new gui::Edit;
    Edit_strela->setMaximumWidth(80);
    Label2 = new QLabel("Относительный предельный прогиб балки, мм");
    ComboBox_Delta_lim = new gui::ComboBox(
        {"По СП 20.13330, Д.2.1", "l/120", "l/150", "l/200", "l/250", "l/300", "l/350"}, 0);
    fields->addWidget(Label_strela, 0, 0);
    fields->addWidget(Edit_strela, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(ComboBox_Delta_lim, 1, 1);
    outer->addLayout(fields);

    std::tie(BitBtn_Apply, BitBtn_Close) =
        mainwindow::AddButtonRow(*outer, "Применить", "Выход", QStyle::SP_DialogCloseButton);
    setFixedSize(sizeHint());

    OnShow = [this] { FormShow(); };
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    BitBtn_Close->OnClick = [this] { BitBtn_CloseClick(); };
}

TAdd_LimitForm::~TAdd_LimitForm() {
    if (Add_LimitForm == this) Add_LimitForm = nullptr;
}

void TAdd_LimitForm::FormShow() {
    Edit_strela->SetText(gui::ToQ(platform::FormatShortest(Strela)));
    if (DeltaLimitN != 0)
        ComboBox_Delta_lim->SetText("l/" + gui::ToQ(platform::FormatShortest(DeltaLimitN)));
    else
        ComboBox_Delta_lim->SetItemIndex(0);
}

void TAdd_LimitForm::BitBtn_ApplyClick() {
    // The limit: the number after "l/" of the list's text, 0 for the code's.
    double n = 0;
    if (ComboBox_Delta_lim->ItemIndex() != 0) {
        const std::string number = gui::FromQ(ComboBox_Delta_lim->Text().mid(2));
        if (common::ParseNumberField(gui::FromQ(Label2->text()), number, &n) != 0) return;
    }
    DeltaLimitN = n;
    if (project::ParseEntry(project::kCamberRange, gui::FromQ(Label_strela->text()),
                            gui::FromQ(Edit_strela->Text()), &Strela) != 0)
        return;
    SetModalResult(gui::kMrOk);
}

void TAdd_LimitForm::BitBtn_CloseClick() {
    SetModalResult(gui::kMrCancel);
}
