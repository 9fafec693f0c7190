#include "mainwindow/sect_param_weld_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "mainwindow/input_text.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

namespace {

// Smallest plates the frame accepts, mm: a width or height below them is
// raised silently.
constexpr double kMinPlateSize = 10.0;
constexpr double kMinThickness = 1.0;

}  // namespace

TSect_Param_WeldFrame::TSect_Param_WeldFrame(sectiondata::SectionRecord*& section, QWidget* parent)
    : QFrame(parent), Section(section) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    GroupBox1 = new QGroupBox(" Параметры сечения (мм) ");
    auto* grid = new QGridLayout(GroupBox1);
    struct Row {
        QLabel*& label;
        gui::Edit*& edit;
        gui::CheckBox*& box;
        const char* caption;
    };
    const Row rows[] = {
        {Label_b1, Edit_b1, CheckBox_b1, "Ширина верхней полки"},
        {Label_h1, Edit_h1, CheckBox_h1, "Толщина верхней полки"},
        {Label_h_1, Edit_h_1, CheckBox_h, "Высота стенки "},
        {Label_b, Edit_b, CheckBox_b, "Толщина стенки"},
        {Label_b2, Edit_b2, CheckBox_h2, "Ширина нижней полки )"},
        {Label_h2, Edit_h2, CheckBox_b2, "Толщина нижней полки)"},
    };
    int r = 0;
    for (const Row& row : rows) {
        row.label = new QLabel(row.caption);
        row.edit = new gui::Edit("0");
        row.edit->setMaximumWidth(60);
        row.box = new gui::CheckBox;
        grid->addWidget(row.label, r, 0);
        grid->addWidget(row.edit, r, 1);
        grid->addWidget(row.box, r, 2);
        ++r;
    }
    for (gui::CheckBox* box : {CheckBox_b1, CheckBox_h2, CheckBox_b2})
        box->setToolTip("Не менять значение при подборе");
    CheckBox_b2->setEnabled(false);
    Label_kf_dvut = new QLabel("Катет сварного шва, мм");
    Edit_kf_dvut = new gui::Edit("8");
    Edit_kf_dvut->setMaximumWidth(60);
    grid->addWidget(Label_kf_dvut, r, 0);
    grid->addWidget(Edit_kf_dvut, r, 1);
    ++r;
    BitBtn_Apply = new gui::Button("Принять");
    BitBtn_Apply->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    grid->addWidget(BitBtn_Apply, r, 0, 1, 2, Qt::AlignLeft);
    outer->addWidget(GroupBox1);

    Image1 = new QLabel;
    Image1->setMinimumSize(180, 180);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    outer->addWidget(Image1, 1);

    // Enter moves along the six dimensions; leaving one redraws the sketch.
    gui::Edit* const order[] = {Edit_b1, Edit_h1, Edit_h_1, Edit_b, Edit_b2, Edit_h2};
    for (int i = 0; i < 6; ++i) {
        gui::Edit* next = order[(i + 1) % 6];
        order[i]->OnKeyDown = [next](int key) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) next->setFocus();
        };
        order[i]->OnExit = [this] { Edit_h2Exit(); };
    }
    BitBtn_Apply->OnClick = [this] { BitBtn_ApplyClick(); };
    ClearImage();
}

void TSect_Param_WeldFrame::ClearImage() {
    const QSize size = Image1->size().expandedTo(QSize(180, 180));
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    Image1->setPixmap(picture);
}

void TSect_Param_WeldFrame::Check_Original() {
    ClearImage();
    for (gui::Edit* e : {Edit_b1, Edit_h1, Edit_h_1, Edit_b, Edit_b2, Edit_h2}) e->SetText("0");
}

void TSect_Param_WeldFrame::Weld_Change() {
    if (Section == nullptr) return;
    const sectiondata::SectionRecord& s = *Section;
    auto fixed = [](double x, int decimals) { return gui::ToQ(platform::FormatFixed(x, decimals)); };
    Edit_b->SetText(fixed(s.tw, 1));
    Edit_h_1->SetText(fixed(s.hw, 0));
    Edit_b1->SetText(fixed(s.b1, 0));
    Edit_h1->SetText(fixed(s.t1, 0));
    Edit_b2->SetText(fixed(s.b2, 0));
    Edit_h2->SetText(fixed(s.t2, 0));
    Edit_kf_dvut->SetText(gui::ToQ(mainwindow::FloatToText(kf)));
}

void TSect_Param_WeldFrame::Write_sect() {
    for (gui::Edit* e : {Edit_b1, Edit_h1, Edit_h_1, Edit_b, Edit_b2, Edit_h2}) e->SetText("0");
    Weld_Change();
    DrawSect();
}

int TSect_Param_WeldFrame::Read_sect() {
    if (Section == nullptr) return 0;
    sectiondata::SectionRecord& s = *Section;
    s.filled = 0;
    s.group = -1;
    struct Field {
        const QLabel* label;
        const gui::Edit* edit;
        double* value;
    };
    const Field fields[] = {
        {Label_b1, Edit_b1, &s.b1},         {Label_h1, Edit_h1, &s.t1}, {Label_h_1, Edit_h_1, &s.hw},
        {Label_b, Edit_b, &s.tw},           {Label_b2, Edit_b2, &s.b2}, {Label_h2, Edit_h2, &s.t2},
        {Label_kf_dvut, Edit_kf_dvut, &kf},
    };
    for (const Field& f : fields) {
        const int status =
            common::ParseNonNegative(gui::FromQ(f.label->text()), gui::FromQ(f.edit->Text()), f.value);
        if (status != 0) return status;
    }
    s.filled = 1;
    s.group = -1;
    s.index = -1;
    s.orientation = 0;
    s.b1 = std::max(s.b1, kMinPlateSize);
    s.b2 = std::max(s.b2, kMinPlateSize);
    s.hw = std::max(s.hw, kMinPlateSize);
    s.tw = std::max(s.tw, kMinThickness);
    s.t1 = std::max(s.t1, kMinThickness);
    s.t2 = std::max(s.t2, kMinThickness);
    return 0;
}

void TSect_Param_WeldFrame::DrawSect(bool /*flag*/) {
    if (Read_sect() > 0) return;
    if (DrawSketch) DrawSketch(*this);
}

void TSect_Param_WeldFrame::BitBtn_ApplyClick() {
    if (Read_sect() > 0) return;
    if (DrawSketch) DrawSketch(*this);
}

void TSect_Param_WeldFrame::Edit_h2Exit() {
    DrawSect();
    BitBtn_Apply->setEnabled(true);
}
