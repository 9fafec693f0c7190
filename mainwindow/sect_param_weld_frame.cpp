#include "mainwindow/sect_param_weld_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "mainwindow/input_text.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"

namespace {

// Smallest plates the frame accepts, mm: a smaller value is refused.
constexpr double kMinPlateSize = 10.0;
constexpr double kMinThickness = 1.0;

// The widest dimension the edits show whole: four digits and a decimal,
// with a digit to spare.
const QString kDimensionSample = "00000.0";

// A dimension exactly as the record holds it: the text reads back as the
// same value.
QString DimensionText(double x) {
    return gui::ToQ(mainwindow::ExactText(x));
}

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
        {Label_b2, Edit_b2, CheckBox_h2, "Ширина нижней полки"},
        {Label_h2, Edit_h2, CheckBox_b2, "Толщина нижней полки"},
    };
    int r = 0;
    for (const Row& row : rows) {
        row.label = new QLabel(row.caption);
        row.edit = new gui::Edit("0");
        row.edit->setMaximumWidth(60);
        row.edit->FitWidthTo(kDimensionSample);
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
    Edit_kf_dvut->FitWidthTo(kDimensionSample);
    grid->addWidget(Label_kf_dvut, r, 0);
    grid->addWidget(Edit_kf_dvut, r, 1);
    ++r;
    BitBtn_Apply = new gui::Button("Принять");
    BitBtn_Apply->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    grid->addWidget(BitBtn_Apply, r, 0, 1, 2, Qt::AlignLeft);
    outer->addWidget(GroupBox1);

    Image1 = new gui::Image(174, 214);
    // The sketch keeps its design size: the page scrolls where room ends.
    Image1->setMinimumSize(Image1->ImageWidth(), Image1->ImageHeight());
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
    Image1->ClearFramed();
}

void TSect_Param_WeldFrame::Check_Original() {
    ClearImage();
    for (gui::Edit* e : {Edit_b1, Edit_h1, Edit_h_1, Edit_b, Edit_b2, Edit_h2}) e->SetText("0");
}

void TSect_Param_WeldFrame::Weld_Change() {
    if (Section == nullptr) return;
    const sectiondata::SectionRecord& s = *Section;
    Edit_b->SetText(DimensionText(s.tw));
    Edit_h_1->SetText(DimensionText(s.hw));
    Edit_b1->SetText(DimensionText(s.b1));
    Edit_h1->SetText(DimensionText(s.t1));
    Edit_b2->SetText(DimensionText(s.b2));
    Edit_h2->SetText(DimensionText(s.t2));
    Edit_kf_dvut->SetText(DimensionText(kf));
}

void TSect_Param_WeldFrame::Write_sect() {
    for (gui::Edit* e : {Edit_b1, Edit_h1, Edit_h_1, Edit_b, Edit_b2, Edit_h2}) e->SetText("0");
    Weld_Change();
    // The edits show the record's values exactly: the record is the section
    // on show. A value below the frame's bounds (a stored or designed
    // section) is refused when the section is next read.
    if (Section == nullptr) return;
    sectiondata::SectionRecord& s = *Section;
    s.filled = 1;
    s.group = -1;
    s.index = -1;
    s.orientation = 0;
    if (DrawSketch) DrawSketch(*this);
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
        double lowest;  // mm; 0 for the weld leg, whose absence the run reports
    };
    // Read into temporaries: a refused field leaves the record's values.
    double b1 = 0, t1 = 0, hw = 0, tw = 0, b2 = 0, t2 = 0, leg = 0;
    const Field fields[] = {
        {Label_b1, Edit_b1, &b1, kMinPlateSize},   {Label_h1, Edit_h1, &t1, kMinThickness},
        {Label_h_1, Edit_h_1, &hw, kMinPlateSize}, {Label_b, Edit_b, &tw, kMinThickness},
        {Label_b2, Edit_b2, &b2, kMinPlateSize},   {Label_h2, Edit_h2, &t2, kMinThickness},
        {Label_kf_dvut, Edit_kf_dvut, &leg, 0},
    };
    for (const Field& f : fields) {
        const std::string label = gui::FromQ(f.label->text());
        const std::string text = gui::FromQ(f.edit->Text().trimmed());
        // The weld leg within its range, 0 until given.
        const int status = f.value == &leg ? project::ParseEntry(project::kWeldLegRange, label, text, f.value)
                                           : common::ParseNonNegative(label, text, f.value);
        if (status != 0) return status;
        // A plate thinner or narrower than the bound is no section to check
        // (raising it silently would check a larger section than typed).
        if (*f.value < f.lowest) {
            platform::MessageBox("Заданное значение (" + text + ") меньше нижней границы " +
                                     platform::FormatFixed(f.lowest, 0) + " мм",
                                 "Поле \"" + label + "\"", platform::kMbOk | platform::kMbIconError);
            return 1;
        }
    }
    s.b1 = b1;
    s.t1 = t1;
    s.hw = hw;
    s.tw = tw;
    s.b2 = b2;
    s.t2 = t2;
    kf = leg;
    s.filled = 1;
    s.group = -1;
    s.index = -1;
    s.orientation = 0;
    return 0;
}

int TSect_Param_WeldFrame::ReadWeldLeg() {
    double leg = 0;
    const int status = project::ParseEntry(project::kWeldLegRange, gui::FromQ(Label_kf_dvut->text()),
                                           gui::FromQ(Edit_kf_dvut->Text().trimmed()), &leg);
    if (status == 0) kf = leg;
    return status;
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
