#include "drawings/draw_rsu_form.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawings/design_force_symbols.h"
#include "drawings/fitted_picture.h"
#include "drawings/member_views.h"
#include "drawings/primitives.h"
#include "sectiondata/perforation_opening.h"

using namespace drawings;

TDrawRSUForm* DrawRSUForm = nullptr;

namespace drawings {
sectiondata::TStandartProfil& DrawRsuCatalogue() {
    static sectiondata::TStandartProfil catalogue;
    return catalogue;
}
}  // namespace drawings

namespace {
constexpr const char* kForcesCaption = "РСУ на участке конструктивного элемента";
constexpr const char* kStressCaption = "Эпюра нормальных напряжений";

// The piece of the member: the view routines' length factor, not the
// element's length.
constexpr int kView = 3;
constexpr float kLengthFactor = 4.0f;
constexpr int kMargin = 70;
}  // namespace

TDrawRSUForm::TDrawRSUForm(QWidget* parent) : gui::Form(parent) {
    setObjectName("DrawRSUForm");
    SetCaption(kForcesCaption);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    Image_DRsu = new gui::Image(kImageWidth, kImageHeight);
    column->addWidget(Image_DRsu, 0, Qt::AlignHCenter);

    auto* options = new QHBoxLayout;
    CheckBox_SignLoad = new gui::CheckBox("Отобразить значения нагрузок");
    CheckBox_SignLoad->setChecked(true);
    CheckBox_sysc = new gui::CheckBox("Отобразить систему координат");
    options->addWidget(CheckBox_SignLoad);
    options->addWidget(CheckBox_sysc);
    options->addStretch(1);
    column->addLayout(options);

    auto* bottom = new QHBoxLayout;
    GroupBox_q_bal = new QGroupBox(" РСУ учетом распределенных нагрузок ");
    auto* group = new QHBoxLayout(GroupBox_q_bal);
    group->setContentsMargins(8, 2, 8, 2);
    CheckBox_Centr = new gui::CheckBox("В центре элемента");
    CheckBox_Side = new gui::CheckBox(" На краях элемента (на опорах)");
    group->addWidget(CheckBox_Centr);
    group->addWidget(CheckBox_Side);
    bottom->addWidget(GroupBox_q_bal, 1);
    BitBtn_Close = new gui::Button("Закрыть");
    BitBtn_Close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    bottom->addWidget(BitBtn_Close, 0, Qt::AlignBottom);
    column->addLayout(bottom);
    column->addStretch(1);

    // A dialog border: the client area is fixed.
    setFixedSize(kClientWidth, kClientHeight);
    DesignHeight = kClientHeight;

    OnShow = [this] { FormShow(); };
    CheckBox_Centr->OnClick = [this] { CheckBox_CentrClick(); };
    CheckBox_Side->OnClick = [this] { CheckBox_SideClick(); };
    CheckBox_SignLoad->OnClick = [this] { CheckBox_SignLoadClick(); };
    CheckBox_sysc->OnClick = [this] { CheckBox_syscClick(); };
    BitBtn_Close->OnClick = [this] { BitBtn_CloseClick(); };
}

TDrawRSUForm::~TDrawRSUForm() {
    if (DrawRSUForm == this) DrawRSUForm = nullptr;
}

void TDrawRSUForm::FormShow() {
    if (Mode != 0)
        Draw_Epur();
    else
        Draw_All();
}

void TDrawRSUForm::ShowDesignForces() {
    if (!Visible()) Show();
    Draw_All();
}

void TDrawRSUForm::ShowStresses(double sigmaTop, double sigmaBottom) {
    SigmaTop = sigmaTop;
    SigmaBottom = sigmaBottom;
    Mode = 1;
    if (!Visible()) Show();
    Draw_Epur();
}

void TDrawRSUForm::Draw_All() {
    // The caller's q stays in RsuLoad: the options change only what is drawn,
    // so drawing again (as the showing of the window does) keeps it.
    SavedQ = RsuLoad[5];
    SetCaption(kForcesCaption);
    CheckBox_SignLoad->setVisible(true);
    CheckBox_sysc->setVisible(true);
    if (SavedQ == 0) {
        GroupBox_q_bal->setVisible(false);
    } else {
        GroupBox_q_bal->setVisible(true);
        setFixedHeight(DesignHeight);
    }
    ApplyLoadOptions();
}

void TDrawRSUForm::ApplyLoadOptions() {
    // The distributed load on a simply supported element of length L (mm).
    const double L = ElemLength;
    AddMoment = 0;
    AddShear = 0;
    DrawnQ = SavedQ;
    // The typed My and Qz include q (the largest moment at the middle, the
    // largest shear at the supports); the options show the two rows the
    // check takes: the middle, My with Qz - q L / 2, and the supports,
    // My - q L^2 / 8 with Qz.
    if (CheckBox_Centr->Checked()) {
        AddShear = -SavedQ * L * 0.5 * 0.001;  // - q L / 2, kN
        DrawnQ = 0;
    }
    if (CheckBox_Side->Checked()) {
        AddMoment = -L * (SavedQ * L) * 0.125 * 1e-6;  // - q L^2 / 8, kN*m
        DrawnQ = 0;
    }
    Draw_beam(CheckBox_SignLoad->Checked(), CheckBox_sysc->Checked());
}

void TDrawRSUForm::CheckBox_CentrClick() {
    if (CheckBox_Centr->Checked()) CheckBox_Side->SetChecked(false);
    ApplyLoadOptions();
}

void TDrawRSUForm::CheckBox_SideClick() {
    if (CheckBox_Side->Checked()) CheckBox_Centr->SetChecked(false);
    ApplyLoadOptions();
}

void TDrawRSUForm::CheckBox_SignLoadClick() {
    Draw_beam(CheckBox_SignLoad->Checked(), CheckBox_sysc->Checked());
}

void TDrawRSUForm::CheckBox_syscClick() {
    Draw_beam(CheckBox_SignLoad->Checked(), CheckBox_sysc->Checked());
}

void TDrawRSUForm::BitBtn_CloseClick() {
    Close();
}

void TDrawRSUForm::ClearPicture() {
    ClearTargetPicture(*Image_DRsu);
}

void TDrawRSUForm::Draw_beam(bool showValues, bool showAxes) {
    gui::Image& image = *Image_DRsu;
    bool found = false;
    // The member and its forces, the view fitted to all of them.
    DrawFitted(image, [&] {
        found = DrawMember(showAxes);
        if (found) Draw_load(image, showValues);
    });
    if (!found) ClearPicture();
}

bool TDrawRSUForm::DrawMember(bool showAxes) {
    gui::Image& image = *Image_DRsu;
    sectiondata::TStandartProfil& cat = DrawRsuCatalogue();
    Pc_SetBrushColor(image, clBlack);
    Pc_SetPenColor(image, clBlack);
    // The first section of the series stands for the member (the composed
    // beam: the shown one); a row outside the series leaves the picture
    // empty, as the scheme does.
    const auto rolled = [&](int series, int row) {
        SeriesCode = series;
        cat.SetProfil(SeriesCode);
        return cat.SetSectionFromRow(Section, row) == 0;
    };
    bool found = false;
    switch (SectionKind) {
        case 0:
            found = rolled(SeriesItem + RolledSeriesBase, 0);
            if (!found) break;
            Draw3d_dvutavr(image, Section, kView, kLengthFactor, kMargin, showAxes, false, 0, 0, 0);
            SectHeight = Section.hw + 2 * Section.t1;
            break;
        case 1:
            cat.SetProfil_Tube(SeriesCode);
            found = cat.SetSectionFromTubeRow(Section, SeriesCode, 0, 0) == 0;
            if (!found) break;
            Draw3d_tube(image, Section, SeriesCode, kView, kLengthFactor, kMargin, showAxes, 0);
            // The tube's height, as the scheme takes it.
            SectHeight = Section.hw;
            break;
        case 2:
            // The first rolled I-beam stands for the welded one.
            found = rolled(sectiondata::kSeriesB, 0);
            if (!found) break;
            Draw3d_weld_dvutavr(image, Section, kView, kLengthFactor, kMargin, showAxes, 0);
            SectHeight = Section.hw + Section.t1 + Section.t2;
            break;
        case 3:
            found = rolled(SeriesItem + RolledSeriesBase, 0);
            if (!found) break;
            // The view expands the parent's web by the openings' half-height:
            // the beam checked is that much higher.
            Draw3d_dvutavr(image, Section, kView, kLengthFactor, kMargin, showAxes, true, PerforK,
                           PerforAngle, 0);
            SectHeight = Section.hw + Section.t1 + Section.t2 +
                         sectiondata::PerforationHalfHeight(PerforK, Section.hw + Section.t1 + Section.t2);
            break;
        case 4:
            if (ComposedKind == 0 || ComposedKind == 1) {
                found = rolled(SeriesItem + TeeSeriesBase, SectionIndex);
                if (!found) break;
                Draw3d_comp_plate(image, Section, kView, kLengthFactor, kMargin, showAxes, 0, PlateT, PlateB,
                                  ComposedKind);
                SectHeight = Section.hw + Section.t1 + PlateT;
            } else if (ComposedKind == 2) {
                found = rolled(SeriesItem + RolledSeriesBase, SectionIndex);
                if (!found) break;
                Draw3d_comp_dvutavr(image, Section, kView, kLengthFactor, kMargin, showAxes, false, 0, 0, 0,
                                    PlateT, PlateB);
                SectHeight = Section.hw + 2 * Section.t1 + PlateT;
            }
            break;
        default:
            break;
    }
    return found;
}

void TDrawRSUForm::Draw_load(gui::Image& image, bool showValues) {
    double xc = 0, yc = 0, Ld = 0;
    Get_view_origin(xc, yc, Ld);
    DesignForceRow row;
    row.N = RsuLoad[0];
    row.My = RsuLoad[1] + AddMoment;
    row.Qz = RsuLoad[2] + AddShear;
    row.Mz = RsuLoad[3];
    row.Qy = RsuLoad[4];
    row.q = DrawnQ;
    // The band stands on the upper face for a downward load, on the lower
    // face for an upward one.
    row.bandY = DrawnQ > 0 ? yc - SectHeight / 2 : yc + SectHeight / 2;
    row.label = "qz =";
    row.showValues = showValues;
    DrawDesignForceRow(image, Arrow, row);
}

void TDrawRSUForm::Draw_Epur() {
    gui::Image& image = *Image_DRsu;
    const int W = image.ImageWidth(), H = image.ImageHeight();
    double m = std::max(std::fabs(SigmaTop), std::fabs(SigmaBottom));
    if (m < 1) m = 1;
    const double g = H * 0.5 / (2 * m);  // px per MPa

    SetCaption(kStressCaption);
    GroupBox_q_bal->setVisible(false);
    CheckBox_SignLoad->setVisible(false);
    CheckBox_sysc->setVisible(false);

    gui::Canvas& c = image.Canvas();
    c.SetPenColor(clBlack);
    c.SetBrushColor(clWhite);
    c.FillRect(0, 0, W, H);
    c.Rectangle(0, 0, W, H);
    const int x0 = W / 2;
    Pc_TextOut(image, 10, H - 20, "Нормальные напряжения (МПа)");
    // The upper fibre at 40 px, the lower one at H - 60 px, whatever the
    // section; positive stresses right of the axis.
    const int xTop = ToPixel(x0 + SigmaTop * g), xBottom = ToPixel(x0 + SigmaBottom * g);
    const std::array<QPoint, 5> outline = {QPoint(x0, 40), QPoint(x0, H - 60), QPoint(xBottom, H - 60),
                                           QPoint(xTop, 40), QPoint(x0, 40)};
    c.Polyline(outline, 4);
    Pc_DimLineValue1(image, x0, 40, xTop, 40, 0, -1, SigmaTop, 1);
    Pc_DimLineValue1(image, xBottom, H - 60, x0, H - 60, 0, 1, SigmaBottom, 1);
}

void TDrawRSUForm::Shtrih(TRect segment, float step, float dirX, float dirY) {
    DrawHatching(*Image_DRsu, segment, step, dirX, dirY);
}
