#include "drawings/draw_rsu_frame.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawings/design_force_symbols.h"
#include "drawings/geometry/symbols.h"
#include "drawings/geometry/view.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "platform/core/number_text.h"
#include "sectiondata/perforation_opening.h"

using namespace drawings;

namespace drawings {
sectiondata::TStandartProfil& DrawRsuFrameCatalogue() {
    static sectiondata::TStandartProfil catalogue;
    return catalogue;
}
}  // namespace drawings

TDraw_RSU_Frame::TDraw_RSU_Frame(QWidget* owner) : QFrame(owner) {
    setObjectName("Draw_RSU_Frame1");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(4);
    Image1 = new gui::Image(kImageWidth, kImageHeight);
    column->addWidget(Image1, 1);

    auto* bottom = new QGridLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel("Отобразить");
    CheckListBox_Show = new gui::CheckListBox;
    CheckListBox_Show->SetColumns(2);
    CheckListBox_Show->SetItemHeight(15);
    CheckListBox_Show->SetItems({"Нагрузки", "Значения нагрузок", "Систему координат"});
    for (int i = 0; i < 3; ++i) CheckListBox_Show->SetChecked(i, true);
    FitShowList(254);
    CheckBox_RealScale = new gui::CheckBox("Отобразить балку/стойку в реальном масштабе");
    CheckBox_RealScale->setVisible(false);

    GroupBox_q_bal = new QGroupBox(" РСУ c учетом распределенных нагрузок ");
    auto* options = new QVBoxLayout(GroupBox_q_bal);
    options->setContentsMargins(15, 4, 4, 4);
    options->setSpacing(0);
    CheckBox_Centr = new gui::CheckBox("В центре элемента");
    CheckBox_Side = new gui::CheckBox(" На краях элемента (на опорах)");
    options->addWidget(CheckBox_Centr);
    options->addWidget(CheckBox_Side);
    // Its title and options whole, whatever the font.
    const QSize need = GroupBox_q_bal->sizeHint().expandedTo(
        {GroupBox_q_bal->fontMetrics().horizontalAdvance(GroupBox_q_bal->title()) + 24, 0});
    GroupBox_q_bal->setFixedSize(need.expandedTo({225, 68}));

    bottom->addWidget(Label1, 0, 0);
    bottom->addWidget(CheckListBox_Show, 1, 0);
    bottom->addWidget(CheckBox_RealScale, 2, 0);
    // Under the list: the frame stays as narrow as its widest text.
    bottom->addWidget(GroupBox_q_bal, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    bottom->setColumnStretch(2, 1);
    column->addLayout(bottom);
}

void TDraw_RSU_Frame::SetShowList(const QStringList& items, const std::vector<bool>& checked, int width,
                                  bool realScaleVisible) {
    CheckListBox_Show->SetItems(items);
    for (std::size_t i = 0; i < checked.size(); ++i)
        CheckListBox_Show->SetChecked(static_cast<int>(i), checked[i]);
    FitShowList(width);
    CheckBox_RealScale->setVisible(realScaleVisible);
}

void TDraw_RSU_Frame::FitShowList(int width) {
    // The width asked for, but never less than the items need to show whole:
    // the widest item in each column, the spacing between and the margins.
    int widest = 0;
    for (int i = 0; i < CheckListBox_Show->Count(); ++i)
        widest = std::max(widest, CheckListBox_Show->ItemBox(i)->sizeHint().width());
    const int columns = CheckListBox_Show->Columns();
    const int need = columns * widest + (columns - 1) * 8 + 4;
    CheckListBox_Show->setFixedWidth(std::max(width, need));
}

void TDraw_RSU_Frame::ClearPicture() {
    ClearTargetPicture(*Image1);
}

void TDraw_RSU_Frame::CheckBox_CentrClick() {
    if (CheckBox_Centr->Checked()) CheckBox_Side->SetChecked(false);
}

void TDraw_RSU_Frame::CheckBox_SideClick() {
    if (CheckBox_Side->Checked()) CheckBox_Centr->SetChecked(false);
}

void TDraw_RSU_Frame::Draw_load() {
    gui::Image& image = *Image1;
    const bool showValues = CheckListBox_Show->Checked(1);
    if (!CheckListBox_Show->Checked(0)) return;  // the bare member

    AddMoment = 0;
    AddShear = 0;
    RsuLoad[5] = SavedQ;
    // The typed My and Qz are the extreme values with qz included (the
    // largest moment at the middle, the largest shear at the supports of a
    // simply supported element); the check takes the middle as My with
    // Qz - q L / 2 and the supports as My - q L^2 / 8 with Qz. The options
    // show these two rows.
    const double L = ElemLength;
    if (CheckBox_Centr->Checked()) {
        AddMoment = 0;
        AddShear = -SavedQ * L * 0.5 * 0.001;  // - q L / 2, kN with L in mm
        RsuLoad[5] = 0;
    }
    if (CheckBox_Side->Checked()) {
        AddMoment = -SavedQ * L * L * 0.125 * 1e-6;  // - q L^2 / 8, kN*m with L in mm
        AddShear = 0;
        RsuLoad[5] = 0;
    }

    double xc = 0, yc = 0, Ld = 0;
    Get_view_origin(xc, yc, Ld);
    DesignForceRow row;
    row.N = RsuLoad[0];
    row.Qz = RsuLoad[2] + AddShear;
    row.Qy = RsuLoad[4];
    row.My = RsuLoad[1] + AddMoment;
    row.Mz = RsuLoad[3];
    row.q = RsuLoad[5];
    row.bandY = QyPlace == 0 ? yc - SectHeight / 2 : (QyPlace == 1 ? yc + SectHeight / 2 : yc);
    row.label = "qz =";
    row.showValues = showValues;
    DrawDesignForceRow(image, Arrow, row);
}

void TDraw_RSU_Frame::Draw_beam0(bool showAxes) {
    gui::Image& image = *Image1;
    sectiondata::TStandartProfil& cat = DrawRsuFrameCatalogue();
    Pc_SetPenColor(image, clBlack);
    Pc_SetBrushColor(image, clBlack);
    bool drawn = true;
    switch (SectionKind) {
        case 0:
        case 3:
            SeriesCode = SeriesItem + sectiondata::kSeriesB;
            cat.SetProfil(SeriesCode);
            if (cat.SetSectionFromRow(Section, 0) != 0) return;
            if (SectionKind == 0) {
                Draw3d_dvutavr(image, Section, 3, 4.0f, 70, showAxes, false, 0, 0, 0);
            } else {
                Draw3d_dvutavr(image, Section, 3, 4.0f, 70, showAxes, true, 1.5, 60, 0);
            }
            break;
        case 1:
            cat.SetProfil_Tube(SeriesCode);
            if (cat.SetSectionFromTubeRow(Section, SeriesCode, 0, 0) != 0) return;
            Draw3d_tube(image, Section, SeriesCode, 3, 4.0f, 70, showAxes, 0);
            break;
        case 2:
            // The first rolled I-beam stands for the welded one.
            SeriesCode = sectiondata::kSeriesB;
            cat.SetProfil(SeriesCode);
            if (cat.SetSectionFromRow(Section, 0) != 0) return;
            Draw3d_weld_dvutavr(image, Section, 3, 4.0f, 70, showAxes, 0);
            break;
        default:
            drawn = false;
            break;
    }
    if (drawn) SectHeight = Section.hw + 2 * Section.t1;
    // The perforated beam is the openings' half-height higher than its parent.
    if (drawn && SectionKind == 3) SectHeight += sectiondata::PerforationHalfHeight(1.5, SectHeight);
    Draw_load();
}

void TDraw_RSU_Frame::Shtrih(TRect segment, float step, float dirX, float dirY) {
    DrawHatching(*Image1, segment, step, dirX, dirY);
}
