#include "loads/rack_load_frame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "loads/load_texts.h"
#include "loads/model/bracing_step.h"
#include "loads/model/rack_regions.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/common/number_input.h"

namespace {

using loadsui::Number;

constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
// A region rises at least this much (m); a rise typed as exactly 0.01 passes.
constexpr double kMinRise = loads::kLeastRegionRise;
// The last top equals the height when they agree within this (m).
constexpr double kTopTolerance = loads::kRegionTopTolerance;
// Two supports closer than this (m) stand at one position (the editor's rule).
constexpr double kSamePosition = 0.001;
using loads::kRestrained;
// The title of the region table's column of top elevations.
const char* const kTopTitle = "Отметка верха, м";

void Refuse(const std::string& text) {
    common::Ask_message(text, " ", kErrorBox);
}

gui::Button* NewSchemeButton(const QString& hint) {
    // The lower end over the upper one: three schemes in a row leave the
    // tables beside them room on a 1280 × 800 screen.
    QString text = hint;
    text.replace(" – ", " –\n");
    auto* b = new gui::Button(text);
    b->setToolTip(hint);
    b->setCheckable(true);
    // Each scheme keeps room for its picture at any window size.
    b->setMinimumSize(std::max(72, b->sizeHint().width()), 48);
    return b;
}

bool Empty(gui::StringGrid& g, int col, int row) {
    return g.Cell(col, row).isEmpty();
}

}  // namespace

TRackLoadFrame* RackLoadFrame = nullptr;

TRackLoadFrame::~TRackLoadFrame() {
    if (RackLoadFrame == this) RackLoadFrame = nullptr;
}

TRackLoadFrame::TRackLoadFrame(QWidget* parent) : LoadFrameCore(loads::ModelKind::Rack, parent) {
    // The rack has no bracing page of its own: l_c sits on the region page.
    TabSheet_Raskrep->SetTabVisible(false);

    // Support schemes of the two planes.
    SpeedButtonFix_Free = NewSchemeButton("Заделка – свободно");
    SpeedButtonFix_Pin = NewSchemeButton("Заделка – шарнир");
    SpeedButtonFix_Fix = NewSchemeButton("Заделка – заделка");
    SpeedButtonPin_Pin = NewSchemeButton("Шарнир – шарнир");
    SpeedButtonPin_Fix = NewSchemeButton("Шарнир – заделка");
    SpeedButton_XY_fix = NewSchemeButton("Заделка – свободно");
    SpeedButton_XY_fix_pin = NewSchemeButton("Заделка – шарнир");
    SpeedButton_XY_fix_fix = NewSchemeButton("Заделка – заделка");
    SpeedButton_XY_pin_pin = NewSchemeButton("Шарнир – шарнир");
    SpeedButton_XY_pin_fix = NewSchemeButton("Шарнир – заделка");
    xzGroup_ = {SpeedButtonFix_Free, SpeedButtonFix_Pin, SpeedButtonFix_Fix, SpeedButtonPin_Pin,
                SpeedButtonPin_Fix};
    xyGroup_ = {SpeedButton_XY_fix, SpeedButton_XY_fix_pin, SpeedButton_XY_fix_fix, SpeedButton_XY_pin_pin,
                SpeedButton_XY_pin_fix};
    GroupBox_Scheme = new QGroupBox(" Схема опирания внизу и вверху ");
    PageControl2 = new gui::PageControl;
    TabSheet_XZ = PageControl2->AddPage("В плоскости XZ");
    TabSheet_XY = PageControl2->AddPage("В плоскости XY");
    // Three schemes with the lower end fixed over the two with it pinned:
    // the frame then leaves room for the tables beside it on a 1280 × 800
    // screen.
    for (const auto& [page, group] : {std::pair{TabSheet_XZ, xzGroup_}, std::pair{TabSheet_XY, xyGroup_}}) {
        auto* rows = new QGridLayout(page);
        for (std::size_t i = 0; i < group.size(); ++i)
            rows->addWidget(group[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
        rows->setColumnStretch(3, 1);
    }
    (new QVBoxLayout(GroupBox_Scheme))->addWidget(PageControl2);
    // The schemes are never squeezed: the region table below gives way.
    PageControl2->setMinimumHeight(PageControl2->sizeHint().height());
    GroupBox_Scheme->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The region table with its buttons, then l_c.
    StringGrid_koeff = new gui::StringGrid(4, 2);
    StringGrid_koeff->SetEditing(true);
    StringGrid_koeff->SetColWidth(0, 55);
    StringGrid_koeff->SetDefaultColWidth(95);
    StringGrid_koeff->SetFitColumnsToText(true);
    StringGrid_koeff->SetShowAllColumns(true);
    const QStringList titles = {"Участок", kTopTitle, "μ_XZ", "μ_XY"};
    for (int c = 0; c < titles.size(); ++c) StringGrid_koeff->SetCell(c, 0, titles[c]);
    BitBtn_AddElem = new gui::Button("Добавить участок");
    BitBtn_DelElem = new gui::Button("Удалить участок");
    SpeedButtonApp_Constr = new gui::Button("Принять");
    SetGlyph(SpeedButtonApp_Constr, kGlyphToDo);
    Label_step_down = new QLabel("Шаг раскрепления сжатого пояса l_с*, м");
    Edit_step_down = new gui::Edit("0");
    Edit_step_down->setMaximumWidth(80);
    Edit_step_down->setToolTip(
        "Должен быть задан для вычисления fi_b изгибаемых и сжато-изгибаемых элементов");
    Label2 = new QLabel("*При нулевом значении принимается  равным длине участка стойки");
    Label2->setWordWrap(true);

    // The schemes with the support entry on the page; the supports they
    // make, the region table with its buttons and l_c in the tables' column
    // beside it, under the supports. On one page the schemes, the regions and
    // l_c were taller than a 1280 × 800 screen leaves the model: the page
    // scrolled them out of sight.
    auto* constr = static_cast<QVBoxLayout*>(TabSheet_Constr->layout());
    constr->insertWidget(0, GroupBox_Scheme);
    constr->addStretch();
    auto* tables = static_cast<QVBoxLayout*>(TabSheet_TabConstr->layout());
    tables->setStretchFactor(StringGrid_Constr, 1);
    for (gui::StringGrid* g : {StringGrid_Constr, StringGrid_koeff}) g->SetPreferredRows(2);
    tables->addWidget(StringGrid_koeff, 1);
    auto* regionButtons = new QHBoxLayout;
    for (gui::Button* b : {BitBtn_AddElem, BitBtn_DelElem, SpeedButtonApp_Constr})
        regionButtons->addWidget(b);
    regionButtons->addStretch();
    tables->addLayout(regionButtons);
    auto* step = new QHBoxLayout;
    step->addWidget(Label_step_down);
    step->addWidget(Edit_step_down);
    step->addStretch();
    tables->addLayout(step);
    tables->addWidget(Label2);
    // The page comes with its tables however it is shown: the program shows
    // it too (a refusal that points at the regions or the supports), and the
    // regions stand in the tables' column.
    QObject::connect(PageControl_BoundCond, &QTabWidget::currentChanged, this, [this](int) {
        gui::Dispatch([this] {
            if (PageControl_BoundCond->ActivePage() != TabSheet_Constr ||
                PageControl_TabLoads->ActivePage() == TabSheet_TabConstr)
                return;
            type_region = kSupports;
            ChangeRegion(kSupports);
        });
    });

    // The auxiliary page: the number of regions of the table.
    TabSheet_dummy = new gui::TabSheet("Вспомогательная страница");
    PageControl_BoundCond->AddPage(TabSheet_dummy);
    TabSheet_dummy->SetTabVisible(false);
    CSpinEdit_Etagh = new QSpinBox;
    CSpinEdit_Etagh->setRange(1, loads::kMaxRackRegions);
    CSpinEdit_Etagh->setValue(1);
    BitBtn_ApplyConstr = new gui::Button("Принять");
    auto* dummy = new QHBoxLayout(TabSheet_dummy);
    dummy->addWidget(CSpinEdit_Etagh);
    dummy->addWidget(BitBtn_ApplyConstr);
    dummy->addStretch();
    // Like the spin of the original form, a change of its value (the
    // program's too) lays the table out again.
    QObject::connect(CSpinEdit_Etagh, &QSpinBox::valueChanged, this,
                     [this](int) { gui::Dispatch([this] { CSpinEdit_EtaghChange(); }); });

    // The events that the main window takes over (it redraws the scheme
    // after the frame's handler).
    BitBtn_Add->OnClick = Routed("BitBtn_AddClick", [this] { BitBtn_AddClick(); });
    BitBtnDelete->OnClick = Routed("BitBtnDeleteClick", [this] { BitBtnDeleteClick(); });
    BitBtn_Replace->OnClick = Routed("BitBtn_ReplaceClick", [this] { BitBtn_ReplaceClick(); });
    ComboBox_num_zagr->OnChange = Routed("ComboBox_num_zagrChange", [this] { ComboBox_num_zagrChange(); });
    SpeedButton_Apply->OnClick = Routed("SpeedButton_ApplyClick", [this] { SpeedButton_ApplyClick(); });
    SpeedButton_Add->OnClick = Routed("SpeedButton_AddClick", [this] { SpeedButton_AddClick(); });
    SpeedButtonDelete->OnClick = Routed("SpeedButtonDeleteClick", [this] { SpeedButtonDeleteClick(); });
    SpeedButtonApp_Constr->OnClick =
        Routed("SpeedButtonApp_ConstrClick", [this] { SpeedButtonApp_ConstrClick(); });
    BitBtn_ApplyConstr->OnClick = Routed("BitBtn_ApplyConstrClick", [this] { BitBtn_ApplyConstrClick(); });
    struct Scheme {
        gui::Button* button;
        const char* event;
        void (TRackLoadFrame::*handler)();
    };
    const Scheme schemes[] = {
        {SpeedButtonFix_Free, "SpeedButtonFix_FreeClick", &TRackLoadFrame::SpeedButtonFix_FreeClick},
        {SpeedButtonFix_Pin, "SpeedButtonFix_PinClick", &TRackLoadFrame::SpeedButtonFix_PinClick},
        {SpeedButtonFix_Fix, "SpeedButtonFix_FixClick", &TRackLoadFrame::SpeedButtonFix_FixClick},
        {SpeedButtonPin_Pin, "SpeedButtonPin_PinClick", &TRackLoadFrame::SpeedButtonPin_PinClick},
        {SpeedButtonPin_Fix, "SpeedButtonPin_FixClick", &TRackLoadFrame::SpeedButtonPin_FixClick},
        {SpeedButton_XY_fix, "SpeedButton_XY_fixClick", &TRackLoadFrame::SpeedButton_XY_fixClick},
        {SpeedButton_XY_fix_pin, "SpeedButton_XY_fix_pinClick", &TRackLoadFrame::SpeedButton_XY_fix_pinClick},
        {SpeedButton_XY_fix_fix, "SpeedButton_XY_fix_fixClick", &TRackLoadFrame::SpeedButton_XY_fix_fixClick},
        {SpeedButton_XY_pin_pin, "SpeedButton_XY_pin_pinClick", &TRackLoadFrame::SpeedButton_XY_pin_pinClick},
        {SpeedButton_XY_pin_fix, "SpeedButton_XY_pin_fixClick", &TRackLoadFrame::SpeedButton_XY_pin_fixClick},
    };
    for (const Scheme& s : schemes)
        s.button->OnClick = Routed(s.event, [this, handler = s.handler] { (this->*handler)(); });
    // The frame's own commands that change the model: the main window runs
    // them as they are and follows the model with the rows made of it.
    ComboBox_type_zagr->OnChange = Routed("ComboBox_type_zagrChange", [this] { ComboBox_type_zagrChange(); });
    SpeedButtonTabl->OnClick = Routed("SpeedButtonTablClick", [this] { SpeedButtonTablClick(); });
    BitBtn_DeleteZagr->OnClick = Routed("BitBtn_DeleteZagrClick", [this] { BitBtn_DeleteZagrClick(); });
    // The frame's own events.
    PageControl_Load->OnChange = [this] { PageControl_LoadChange(); };
    BitBtn_AddElem->OnClick = [this] { BitBtn_AddElemClick(); };
    BitBtn_DelElem->OnClick = [this] { BitBtn_DelElemClick(); };
    StringGrid_koeff->OnSelectCell = [this](int col, int row, bool&) {
        StringGrid_LoadsSelectCell(col, row);
    };
    BitBtn_CreateRSU->OnClick = [this] {
        if (BitBtn_CreateRSUClick() && OnRsuCreated) OnRsuCreated();
    };

    Model.CurrentCase = -1;  // no model until the first reset
}

// --- Set-up ------------------------------------------------------------------------------

void TRackLoadFrame::InitRack() {
    ResetFrame();
    Edit_step_down->SetText(Number(Model.Lc));
    // The regions of the rack before, their factors and the schemes that set
    // them are none of the new rack's.
    Model.RegionCount = 0;
    Model.RegionLengths = {};
    Model.MuXZ = {};
    Model.MuXY = {};
    Model.RegionsApplied = 0;
    Model.XYTopRestraint = 0;
    SetGlyph(SpeedButtonApp_Constr, kGlyphToDo);
    RaiseScheme(xzGroup_, xzDown_);
    RaiseScheme(xyGroup_, xyDown_);
    PageControl2->SetActivePage(TabSheet_XZ);
    {
        const QSignalBlocker quiet(CSpinEdit_Etagh);
        CSpinEdit_Etagh->setValue(1);
    }
    gui::StringGrid& g = *StringGrid_koeff;
    g.SetRowCount(2);
    g.SetCell(1, 0, kTopTitle);
    for (int c = 0; c < g.ColCount(); ++c) g.SetCell(c, 1, "");
}

void TRackLoadFrame::RaiseScheme(const std::array<gui::Button*, 5>& group, gui::Button*& down) {
    down = nullptr;
    for (gui::Button* b : group) b->setChecked(false);
}

void TRackLoadFrame::SupportsChanged() {
    if (Model.Supports.empty()) RaiseScheme(xzGroup_, xzDown_);
}

void TRackLoadFrame::FillBracingFields() {
    Edit_step_down->SetText(Number(Model.Lc));
    SetGlyph(SpeedButtonApp_Constr, Model.RegionsApplied ? kGlyphApplied : kGlyphToDo);
    // The region table shows the regions read, whichever page is up.
    if (Model.RegionCount >= 1) ShowRegions();
}

void TRackLoadFrame::LengthApplied(bool changed) {
    // Region 1 takes the height; the regions have to be applied again.
    Model.RegionLengths[0] = Model.L;
    Model.RegionsApplied = 0;
    SetGlyph(SpeedButtonApp_Constr, kGlyphToDo);
    if (changed) {
        // A step is a part of the height it was typed for (3 m on a rack of
        // 3 m restrains its ends only, on one of 6 m its middle as well): the
        // new rack starts from 0, its regions' own lengths, and the scheme's
        // steps are taken again from the new height.
        Model.Lc = 0;
        Model.SchemeRestraintSteps = {};
        Edit_step_down->SetText("0");
    }
    gui::StringGrid& g = *StringGrid_koeff;
    if (g.RowCount() < 2) g.SetRowCount(2);
    g.SetCell(0, 1, "1");
    g.SetCell(1, 1, Number(Model.L));
    g.SetCell(2, 1, "");
    g.SetCell(3, 1, "");
}

loads::CaseLoads& TRackLoadFrame::GetRegion(int& caseIndex) {
    return Model.GetRegion(Fields(), caseIndex);
}

void TRackLoadFrame::BitBtn_ReplaceClick() {
    // The self-weight case has its editor locked ("Добавить" disabled): its
    // one load is replaced by the value of the current section.
    if (!BitBtn_Add->isEnabled() && SelectedRow > 0) {
        const QString value = gui::ToQ(platform::FormatFixed(-SelfWeightIntensity(), 3));
        Edit_n1->SetText(value);
        Edit_n2->SetText(value);
    }
    LoadFrameCore::BitBtn_ReplaceClick();
}

// --- Regions -------------------------------------------------------------------------------

void TRackLoadFrame::PageControl_BoundCondChange() {
    if (PageControl_BoundCond->ActivePage() != TabSheet_Constr) {
        LoadFrameCore::PageControl_BoundCondChange();
        return;
    }
    type_region = kSupports;
    ChangeRegion(kSupports);
    ShowRegions();
}

void TRackLoadFrame::ShowRegions() {
    CSpinEdit_EtaghChange();
    gui::StringGrid& g = *StringGrid_koeff;
    const int count = std::clamp(Model.RegionCount, 0, loads::kMaxRackRegions);
    g.SetRowCount(std::max(count, 1) + 1);
    // Setting the spin lays the table out again when its value changes.
    CSpinEdit_Etagh->setValue(std::clamp(Model.RegionCount, 1, loads::kMaxRackRegions));
    double top = 0;
    for (int r = 1; r <= count; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        top += Model.RegionLengths[i];
        g.SetCell(0, r, QString::number(r));
        g.SetCell(1, r, Number(top));
        g.SetCell(2, r, Number(Model.MuXZ[i]));
        g.SetCell(3, r, Number(Model.MuXY[i]));
    }
}

void TRackLoadFrame::CSpinEdit_EtaghChange() {
    gui::StringGrid& g = *StringGrid_koeff;
    const int n = TableRegions();
    g.SetRowCount(n + 1);
    if (n == 1) {
        g.SetCell(1, 0, "Высота, м");
        g.SetCell(0, 1, "1");
        g.SetCell(1, 1, Number(Model.L));
        return;
    }
    g.SetCell(1, 0, kTopTitle);
    for (int r = 1; r <= n; ++r) {
        g.SetCell(0, r, QString::number(r));
        for (int c = 1; c <= 3; ++c) g.SetCell(c, r, "");
    }
    g.SetCell(1, n, Number(Model.L));
}

void TRackLoadFrame::BitBtn_AddElemClick() {
    if (TableRegions() < loads::kMaxRackRegions) CSpinEdit_Etagh->setValue(TableRegions() + 1);
}

void TRackLoadFrame::BitBtn_DelElemClick() {
    if (TableRegions() > 1) CSpinEdit_Etagh->setValue(TableRegions() - 1);
}

bool TRackLoadFrame::ReadRegions(const std::string& emptyTopText, RegionRows& rows) const {
    gui::StringGrid& g = *StringGrid_koeff;
    const int n = TableRegions();
    const double height = Model.L;
    const std::string topLabel = gui::FromQ(g.Cell(1, 0));
    rows = {};
    double previous = 0;
    for (int r = 1; r <= n; ++r) {
        const std::string number = std::to_string(r);
        if (Empty(g, 1, r)) {
            Refuse(emptyTopText + number);
            return false;
        }
        double top = 0;
        if (common::ParsePositive(topLabel, gui::FromQ(g.Cell(1, r)), &top) != 0) return false;
        // The rise is compared with a margin for the decimal texts: 3.01 - 3.0 is
        // 0.00999... in binary.
        if (top - previous < kMinRise - loads::kRegionRiseMargin) {
            Refuse("Отметка участка стойки " + number + " должна быть больше предыдущей отметки");
            return false;
        }
        if (r == n && std::fabs(top - height) > kTopTolerance) {
            Refuse("Отметка последнего участка стойки должна быть равна длине стойки");
            return false;
        }
        double xz = 0, xy = 0;
        if (Empty(g, 2, r)) {
            Refuse("Не задан коэффициент расчетной длины XZ участка стойки " + number);
            return false;
        }
        if (common::ParsePositive("μ_XZ", gui::FromQ(g.Cell(2, r)), &xz) != 0) return false;
        if (Empty(g, 3, r)) {
            Refuse("Не задан коэффициент расчетной длины XY участка стойки " + number);
            return false;
        }
        if (common::ParsePositive("μ_XY", gui::FromQ(g.Cell(3, r)), &xy) != 0) return false;
        // The region becomes an element whose lef = μ·l the element table
        // takes from 0.01 to 1000 m and no shorter than l/10: a μ beyond
        // that is refused where it is typed (the table refused it after the
        // run, and every save with it).
        for (const auto& [cell, mu] : {std::pair{"μ_XZ", xz}, std::pair{"μ_XY", xy}}) {
            const double length = top - previous;
            if (loads::RegionMuHolds(mu, length)) continue;
            const loads::MuBounds b = loads::RegionMuBounds(length);
            Refuse("Значение поля \"" + std::string(cell) + "\" участка стойки " + number + " (" +
                   loadsui::NumberText(mu) + ") выходит за рамки допустимого диапазона (" +
                   platform::FormatFixed(b.min, 2) + " : " + platform::FormatFixed(b.max, 2) +
                   "): " + loads::RegionMuRule(length));
            return false;
        }
        rows.tops.push_back(top);
        rows.muXZ.push_back(xz);
        rows.muXY.push_back(xy);
        previous = top;
    }

    // The boundary supports must fit the support list: a refusal changes nothing.
    int added = 0;
    for (int r = 0; r + 1 < n; ++r) {
        const double x = rows.tops[static_cast<std::size_t>(r)];
        const bool standing = std::any_of(Model.Supports.begin(), Model.Supports.end(),
                                          [x](const auto& s) { return std::fabs(s.X - x) < kSamePosition; });
        if (!standing) ++added;
    }
    if (static_cast<int>(Model.Supports.size()) + added > loads::kMaxSupports) {
        Refuse("Нарушение программного ограничения. Количество опор превысило " +
               std::to_string(loads::kMaxSupports) + ". Участки стойки не приняты");
        return false;
    }
    return true;
}

bool TRackLoadFrame::ReadBracingStep(const RegionRows& rows, double& lc) const {
    lc = Model.Lc;
    // 0 takes each region's own length; a step refused leaves the field
    // showing the step the model keeps.
    if (ParseBracingStep(gui::FromQ(Label_step_down->text()), gui::FromQ(Edit_step_down->Text()), &lc) != 0) {
        ShowBracingStep(Edit_step_down, Model.Lc);
        return false;
    }
    // The compressed flange is restrained at least at the ends of each
    // region: a longer step is no step of this rack.
    const int count = static_cast<int>(rows.tops.size());
    double below = 0;
    for (int r = 0; r < count; ++r) {
        const double length = rows.tops[static_cast<std::size_t>(r)] - below;
        below = rows.tops[static_cast<std::size_t>(r)];
        if (lc <= length + loads::kStepOverLengthTolerance) continue;
        const std::string member =
            count == 1 ? "высоты стойки" : "длины участка " + std::to_string(r + 1) + " стойки";
        Refuse("Значение поля \"" + gui::FromQ(Label_step_down->text()) + "\" (" + gui::FromQ(Number(lc)) +
               ") больше " + member + " (" + gui::FromQ(Number(length)) + " м). Шаг раскрепления не принят.");
        ShowBracingStep(Edit_step_down, Model.Lc);
        return false;
    }
    return true;
}

void TRackLoadFrame::StoreRegions(const RegionRows& rows) {
    const int n = static_cast<int>(rows.tops.size());
    Model.RegionCount = n;
    double below = 0;
    for (int r = 0; r < n; ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        Model.RegionLengths[i] = rows.tops[i] - below;
        Model.MuXZ[i] = rows.muXZ[i];
        Model.MuXY[i] = rows.muXY[i];
        below = rows.tops[i];
    }
}

void TRackLoadFrame::AddSupport(double x, bool tx, bool tz, bool ry) {
    Edit_X0Constr->SetText(Number(x));
    CheckBox_Tx->SetChecked(tx);
    CheckBox_Tz->SetChecked(tz);
    CheckBox_Ry->SetChecked(ry);
    BitBtn_AddClick();
}

void TRackLoadFrame::AddBoundarySupports() {
    // The supports table shows the model's supports; the editor works on it.
    type_region = kSupports;
    ChangeRegion(kSupports);
    const loads::SupportRecord boundary{0, 0, kRestrained, 0};
    double top = 0;
    for (int r = 0; r + 1 < Model.RegionCount; ++r) {
        top += Model.RegionLengths[static_cast<std::size_t>(r)];
        // A boundary support (TZ alone) standing there, the one an earlier
        // «Принять» placed: replacing it with itself is nothing to ask the
        // user about. Only a support of other restraints, one the user
        // placed, is asked for. The table's rows are the model's supports.
        const auto own = std::find_if(Model.Supports.begin(), Model.Supports.end(), [&](const auto& s) {
            return std::fabs(s.X - top) < kSamePosition && s.TX == boundary.TX && s.TZ == boundary.TZ &&
                   s.RY == boundary.RY;
        });
        if (own == Model.Supports.end()) {
            AddSupport(top, false, true, false);
            continue;
        }
        loads::SupportRecord placed = boundary;
        placed.X = top;
        ConstraintToGrid_param(static_cast<int>(own - Model.Supports.begin()) + 1, placed);
        LoadDataFromGrid_param();
    }
}

bool TRackLoadFrame::SpeedButtonApp_ConstrClick() {
    // Everything typed is judged before anything changes or is asked: a
    // refused l_c shows its one box and leaves the regions and supports as
    // they were.
    RegionRows rows;
    double lc = 0;
    if (!ReadRegions("Не задана отметка участка ", rows) || !ReadBracingStep(rows, lc)) return false;
    StoreRegions(rows);
    AddBoundarySupports();
    // No L/10 rule here: l_c is the restraint step of the compressed flange
    // (φb), not an effective length; the region's lef_XY is μ_XY·l.
    Model.Lc = lc;
    ShowBracingStep(Edit_step_down, lc);
    auto& steps = Model.SchemeRestraintSteps;
    if (steps[0] == 0) steps[0] = Model.L;
    if (steps[1] == 0) steps[1] = steps[0];
    Model.RegionsApplied = 1;
    SetGlyph(SpeedButtonApp_Constr, kGlyphApplied);
    return true;
}

void TRackLoadFrame::BitBtn_ApplyConstrClick() {
    RegionRows rows;
    if (!ReadRegions("Не задана отметка стойки ", rows)) return;
    StoreRegions(rows);
    AddBoundarySupports();
}

// --- Support schemes --------------------------------------------------------------------------

bool TRackLoadFrame::PressInGroup(const std::array<gui::Button*, 5>& group, gui::Button*& down,
                                  gui::Button* clicked) {
    down = down == clicked ? nullptr : clicked;
    for (gui::Button* b : group) b->setChecked(b == down);
    return down == clicked;
}

// top: 0 no top support, 1 TZ, 2 TZ and RY.
void TRackLoadFrame::XZScheme(gui::Button* button, bool bottomRy, bool bottomTx, int top, double mu) {
    if (!PressInGroup(xzGroup_, xzDown_, button)) return;
    // Every support goes, the region boundaries' included.
    type_region = kSupports;
    ChangeRegion(kSupports);
    StringGrid_Constr->SetRowCount(1);
    Model.Supports.clear();
    AddSupport(0, bottomTx, true, bottomRy);
    if (top > 0) AddSupport(Model.L, false, true, top == 2);
    if (TableRegions() == 1) {
        Model.MuXZ[0] = mu;
        StringGrid_koeff->SetCell(2, 1, Number(mu));
    }
    // Without its boundary supports a rack of several regions is no longer
    // as applied.
    if (Model.RegionCount >= 2) {
        Model.RegionsApplied = 0;
        SetGlyph(SpeedButtonApp_Constr, kGlyphToDo);
    }
}

void TRackLoadFrame::SpeedButtonFix_FreeClick() {
    XZScheme(SpeedButtonFix_Free, true, true, 0, 2.0);
}
void TRackLoadFrame::SpeedButtonFix_PinClick() {
    XZScheme(SpeedButtonFix_Pin, true, true, 1, 0.7);
}
void TRackLoadFrame::SpeedButtonFix_FixClick() {
    XZScheme(SpeedButtonFix_Fix, true, true, 2, 0.5);
}
void TRackLoadFrame::SpeedButtonPin_PinClick() {
    XZScheme(SpeedButtonPin_Pin, false, true, 1, 1.0);
}
void TRackLoadFrame::SpeedButtonPin_FixClick() {
    XZScheme(SpeedButtonPin_Fix, false, true, 2, 0.7);
}

void TRackLoadFrame::XYScheme(gui::Button* button, double mu, int topRestraint) {
    if (PressInGroup(xyGroup_, xyDown_, button) && TableRegions() == 1) {
        Model.MuXY[0] = mu;
        StringGrid_koeff->SetCell(3, 1, Number(mu));
    }
    Model.XYTopRestraint = topRestraint;
}

void TRackLoadFrame::SpeedButton_XY_fixClick() {
    XYScheme(SpeedButton_XY_fix, 2.0, 0);
}
void TRackLoadFrame::SpeedButton_XY_fix_pinClick() {
    XYScheme(SpeedButton_XY_fix_pin, 0.7, 1);
}
void TRackLoadFrame::SpeedButton_XY_fix_fixClick() {
    XYScheme(SpeedButton_XY_fix_fix, 0.5, 1);
}
void TRackLoadFrame::SpeedButton_XY_pin_pinClick() {
    XYScheme(SpeedButton_XY_pin_pin, 1.0, 1);
}
void TRackLoadFrame::SpeedButton_XY_pin_fixClick() {
    XYScheme(SpeedButton_XY_pin_fix, 0.7, 1);
}

// --- Design forces ----------------------------------------------------------------------------

bool TRackLoadFrame::BitBtn_CreateRSUClick() {
    // One command: a box that the analysis would show again is shown once.
    platform::MessageBoxCommandScope scope;
    const loads::CombinationTable& t = Model.Combinations;
    const bool combinations = t.Set != 0 && t.Count > 0;
    if (combinations && Model.RegionsApplied == 0) {
        const loads::RackRsuMessage m = loads::RackRsuRefusalMessage(Model, loads::kRackRsuNoBracing);
        common::Ask_message(m.Text, " ", m.Flags);
        TabSheet_Constr->SetTabVisible(true);
        PageControl_BoundCond->SetActivePage(TabSheet_Constr);
        return false;
    }
    if (!combinations) {
        const loads::RackRsuMessage m = loads::RackRsuRefusalMessage(Model, loads::kRackRsuNoCombinations);
        common::Ask_message(m.Text, " ", m.Flags);
        BitBtn_CalculateClick();
        ListBox1Click();
        return false;
    }
    // The analysis step stores the case, makes case 1 current and shows it;
    // without supports it shows its box and the supports page.
    if (!BitBtn_CalculateClick()) return false;
    const int outcome = loads::CreateRackRsu(Model, RackRsu);
    ListBox1Click();
    if (outcome == loads::kRackRsuCreated) return true;
    const loads::RackRsuMessage m = loads::RackRsuRefusalMessage(Model, outcome);
    if (!m.Text.empty()) common::Ask_message(m.Text, " ", m.Flags);
    return false;
}
