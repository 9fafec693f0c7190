#include "mainwindow/weld_param_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"
#include "sectiondata/steels.h"

TWeld_ParamForm* Weld_ParamForm = nullptr;

namespace {

const sectiondata::MaterialRecord kNoMaterial{};

// Fixed notation with the exact half rounded up, as the fields show it.
QString Fixed(double x, int decimals) {
    return gui::ToQ(platform::FormatFixed(common::RoundTo(x, decimals), decimals));
}

QString Shortest(double x) {
    return gui::ToQ(platform::FormatShortest(x));
}

std::string LabelOf(const gui::LabeledEdit* edit) {
    return gui::FromQ(edit->EditLabel->text());
}

gui::LabeledEdit* NewLabeledEdit(const QString& caption) {
    auto* e = new gui::LabeledEdit(caption);
    e->setMaximumWidth(70);
    return e;
}

}  // namespace

TWeld_ParamForm::TWeld_ParamForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Параметры сварных швов");
    resize(575, 206);

    auto* outer = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;

    GroupBox1 = new QGroupBox(" Расчетное сопротивление угловых швов (МПа) ");
    auto* fillet = new QGridLayout(GroupBox1);
    LabeledEdit_Rwf = NewLabeledEdit("Rwf, табл. Г.2. СП 16.13330.2017");
    Label_Run = new QLabel;
    Edit_Run = new gui::Edit;
    Label_Rwz = new QLabel("Rwz = 0.45Run");
    Edit_Rwz = new gui::Edit;
    for (gui::Edit* e : {Edit_Run, Edit_Rwz}) {
        e->setReadOnly(true);
        e->setMaximumWidth(70);
    }
    fillet->addWidget(LabeledEdit_Rwf->EditLabel, 0, 0);
    fillet->addWidget(LabeledEdit_Rwf, 0, 1);
    fillet->addWidget(Label_Run, 1, 0);
    fillet->addWidget(Edit_Run, 1, 1);
    fillet->addWidget(Label_Rwz, 2, 0);
    fillet->addWidget(Edit_Rwz, 2, 1);
    groups->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(" Коэффициенты ");
    auto* factors = new QGridLayout(GroupBox2);
    LabeledEdit_beta_f = NewLabeledEdit("β_f ");
    LabeledEdit_beta_z = NewLabeledEdit("β_z");
    LabeledEdit_gamma_wf = NewLabeledEdit("γ_wf");
    LabeledEdit_gamma_wz = NewLabeledEdit("γ_wz");
    int row = 0;
    for (gui::LabeledEdit* e :
         {LabeledEdit_beta_f, LabeledEdit_beta_z, LabeledEdit_gamma_wf, LabeledEdit_gamma_wz}) {
        factors->addWidget(e->EditLabel, row, 0);
        factors->addWidget(e, row++, 1);
    }
    groups->addWidget(GroupBox2);
    outer->addLayout(groups);

    auto* lower = new QHBoxLayout;
    GroupBox3 = new QGroupBox(" Расчетное сопротивление стыковых соединений ... (МПа) ");
    auto* butt = new QGridLayout(GroupBox3);
    Label_Rwy = new QLabel("Rwy=0.85Ry, табл. 4. СП 16.13330.2017");
    Edit_Rwy = new gui::Edit;
    Edit_Rwy->setReadOnly(true);
    Edit_Rwy->setMaximumWidth(70);
    butt->addWidget(Label_Rwy, 0, 0);
    butt->addWidget(Edit_Rwy, 0, 1);
    lower->addWidget(GroupBox3);
    RadioGroupVidSvarki =
        new gui::RadioGroup(" Вид сварки ", {"Ручная дуговая", "Автоматическая и механизированная"}, 0);
    lower->addWidget(RadioGroupVidSvarki);
    outer->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    BitBtn_Accept = new gui::Button("Принять ");
    BitBtn_Exit = new gui::Button("Отменить");
    BitBtn_Accept->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn_Exit->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    buttons->addStretch(1);
    buttons->addWidget(BitBtn_Accept);
    buttons->addWidget(BitBtn_Exit);
    outer->addLayout(buttons);

    OnShow = [this] { FormShow(); };
    BitBtn_Accept->OnClick = [this] { BitBtn_AcceptClick(); };
    BitBtn_Exit->OnClick = [this] { BitBtn_ExitClick(); };
}

TWeld_ParamForm::~TWeld_ParamForm() {
    if (Weld_ParamForm == this) Weld_ParamForm = nullptr;
}

const sectiondata::MaterialRecord* TWeld_ParamForm::Material() const {
    return Materials != nullptr ? &Materials->Current() : &kNoMaterial;
}

bool TWeld_ParamForm::EditRecord(sectiondata::WeldParamRecord& record, int kind) {
    Param = record;
    Param.set = 0;
    WeldParam(static_cast<short>(kind));
    if (Param.set == 0) return false;
    record = Param;
    return true;
}

int TWeld_ParamForm::WeldParam(short kind) {
    WeldKind = kind;
    return ShowModal();
}

void TWeld_ParamForm::FormShow() {
    const sectiondata::MaterialRecord& m = *Material();
    Label_Run->setText("Run для стали " + gui::ToQ(sectiondata::SteelName(m.GradeKeyBytes())));
    Edit_Run->SetText(Fixed(m.Run, 0));
    Edit_Rwz->SetText(Fixed(0.45 * m.Run, 0));  // СП 16.13330.2017, table 4: Rwz = 0.45 Run
    Edit_Rwy->SetText(
        Fixed(0.85 * m.Ry, 1));  // table 4: Rwy = 0.85 Ry for a butt weld checked by other means
    if (Param.set != 0) {
        LabeledEdit_Rwf->SetText(Shortest(Param.Rwf));
        LabeledEdit_beta_f->SetText(Shortest(Param.beta_f));
        LabeledEdit_beta_z->SetText(Shortest(Param.beta_z));
        LabeledEdit_gamma_wf->SetText(Shortest(Param.gamma_wf));
        LabeledEdit_gamma_wz->SetText(Shortest(Param.gamma_wz));
    } else {
        const sectiondata::WeldParamRecord shown = ShownDefaults(m);
        LabeledEdit_Rwf->SetText(Shortest(shown.Rwf));
        LabeledEdit_beta_f->SetText(Fixed(shown.beta_f, 1));
        LabeledEdit_beta_z->SetText(Fixed(shown.beta_z, 1));
        LabeledEdit_gamma_wf->SetText(Fixed(shown.gamma_wf, 1));
        LabeledEdit_gamma_wz->SetText(Fixed(shown.gamma_wz, 1));
    }
    RadioGroupVidSvarki->SetItemIndex(WeldKind);
}

sectiondata::WeldParamRecord TWeld_ParamForm::ShownDefaults(const sectiondata::MaterialRecord& m) {
    sectiondata::WeldParamRecord p;
    p.Rwf = 215;  // table Г.2 for the common electrodes (Э42, Э46 class)
    // As the read-only fields show them and an acceptance reads them back.
    p.Rwz = common::RoundTo(0.45 * m.Run, 0);
    p.Rwy = common::RoundTo(0.85 * m.Ry, 1);
    p.Rws = 0.58 * m.Ry;
    p.beta_f = 0.7;
    p.beta_z = 1.0;
    p.gamma_wf = 1.0;
    p.gamma_wz = 1.0;
    return p;
}

void TWeld_ParamForm::BitBtn_AcceptClick() {
    const sectiondata::MaterialRecord& m = *Material();
    sectiondata::WeldParamRecord& p = Param;
    struct Field {
        std::string label;
        QString text;
        double* value;
    };
    const Field fields[] = {
        {LabelOf(LabeledEdit_Rwf), LabeledEdit_Rwf->Text(), &p.Rwf},
        {gui::FromQ(Label_Rwz->text()), Edit_Rwz->Text(), &p.Rwz},
        {LabelOf(LabeledEdit_beta_f), LabeledEdit_beta_f->Text(), &p.beta_f},
        {LabelOf(LabeledEdit_beta_z), LabeledEdit_beta_z->Text(), &p.beta_z},
        {LabelOf(LabeledEdit_gamma_wf), LabeledEdit_gamma_wf->Text(), &p.gamma_wf},
        {LabelOf(LabeledEdit_gamma_wz), LabeledEdit_gamma_wz->Text(), &p.gamma_wz},
        {gui::FromQ(Label_Rwy->text()), Edit_Rwy->Text(), &p.Rwy},
    };
    for (const Field& f : fields)
        if (common::ParseNonNegative(f.label, gui::FromQ(f.text), f.value) != 0) return;

    // Accepted ranges, bounds included.
    struct Range {
        double value, low, high;
        const char* message;
    };
    const Range ranges[] = {
        {p.Rwf, project::kRwfRange.min, project::kRwfRange.max,
         "Заданное расчетное сопротивление шва срезу Rwf выходит за допустимые границы (180-340 МПа)"},
        {p.Rwz, 140, 340,
         "Заданное расчетное сопротивление шва срезу Rwz выходит за допустимые границы (140-340 МПа)"},
        {p.Rwy, 0.84 * m.Ry, m.Ry,
         "Заданное расчетное сопротивление стыковых соединений растяжению... Rwy выходит за допустимые "
         "границы МПа)"},
        {p.beta_f, 0.7, 1.1, "Заданный коэффициент β_f выходит за допустимые границы (0.7-1.1)"},
        {p.beta_z, 1.0, 1.15, "Заданный коэффициент β_z выходит за допустимые границы (1.0-1.15)"},
        {p.gamma_wf, 0.9, 1.0, "Заданный коэффициент γ_wf выходит за допустимые границы (0.9-1.0)"},
        {p.gamma_wz, 0.9, 1.0, "Заданный коэффициент γ_wz выходит за допустимые границы (0.9-1.0)"},
    };
    for (const Range& r : ranges) {
        if (r.value < r.low || r.value > r.high) {
            platform::MessageBox(r.message, " ", platform::kMbOk | platform::kMbIconError);
            return;
        }
    }
    p.Rws = 0.58 * m.Ry;  // СП 16.13330.2017, table 4: Rws = 0.58 Ry
    p.set = 1;
    WeldKind = RadioGroupVidSvarki->ItemIndex();
    SetModalResult(gui::kMrOk);
}

void TWeld_ParamForm::BitBtn_ExitClick() {
    SetModalResult(gui::kMrCancel);
}
