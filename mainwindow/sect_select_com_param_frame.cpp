#include "mainwindow/sect_select_com_param_frame.h"

#include <optional>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "mainwindow/input_text.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "sectiondata/catalogue_data.h"
#include "sectiondata/nearest_rows.h"

namespace {

using sectiondata::TStandartProfil;

const QStringList kTypeItems = {"0. Тип не выбран",       "1. Двутавр",       "2. Труба квадратная",
                                "3. Труба прямоугольная", "4. Труба круглая", "5. Тавр"};

// The catalogue values in the grids: fixed notation, up to three decimals.
QString General(double x) {
    return gui::ToQ(mainwindow::FixedText(x, 3));
}
QString Fixed(double x, int decimals) {
    return gui::ToQ(platform::FormatFixed(x, decimals));
}

gui::StringGrid* NewValueGrid(const QStringList& labels) {
    auto* grid = new gui::StringGrid(2, static_cast<int>(labels.size()));
    grid->SetTitleRow(false);
    grid->SetNumberColumn(true);  // column 0 holds the labels
    grid->SetDefaultColWidth(70);
    grid->SetDefaultRowHeight(20);
    for (int r = 0; r < labels.size(); ++r) grid->SetCell(0, r, labels[r]);
    grid->setFixedSize(2 * 70 + 4, static_cast<int>(labels.size()) * 20 + 4);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

// A sketch of its own size, empty until the section is drawn.
gui::Image* NewImage(int width, int height) {
    auto* image = new gui::Image(width, height);
    image->ClearFramed();
    return image;
}

gui::ComboBox* NewSizeList() {
    // Fixed lists: a size or wall that is not in the catalogue cannot be typed.
    auto* list = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
    list->setMinimumWidth(90);
    return list;
}

void ClearColumn(gui::StringGrid* grid) {
    for (int r = 0; r < grid->RowCount(); ++r) grid->SetCell(1, r, "");
}

// The line shown in place of the list of a family compiled in without rows.
QLabel* NewMissingNotice() {
    auto* notice = new QLabel;
    notice->setWordWrap(true);
    notice->setVisible(false);
    return notice;
}

void ShowProgramError() {
    platform::MessageBox("Программная ошибка в SetCom_Param: несуществующий профиль", " ",
                         platform::kMbOk | platform::kMbIconError);
}

}  // namespace

TSectSelectCom_ParamFrame::TSectSelectCom_ParamFrame(SectionFrameLink& link, QWidget* parent)
    : QFrame(parent), Link(link) {
    setMinimumSize(470, 292);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    PageControl2 = new gui::PageControl;
    TabSheet_Standart = PageControl2->AddPage("Прокатный двутавр");
    TabSheet_TavrStandart = PageControl2->AddPage("Прокатные тавры");
    TabSheet_StandTube = PageControl2->AddPage("Трубы ГОСТ 30245-2012");
    TabSheet_CYL = PageControl2->AddPage("Трубы ГОСТ Р 58064-2018");
    outer->addWidget(PageControl2, 1);

    // Rolled I-beams.
    {
        auto* row = new QHBoxLayout(TabSheet_Standart);
        auto* left = new QVBoxLayout;
        PageControl_StandDvut = new gui::PageControl;
        TabSheet_GOST57837 = PageControl_StandDvut->AddPage("ГОСТ Р 57837");
        TabSheet_TU = PageControl_StandDvut->AddPage("ТУ 24107-016-00186269-2021");
        RadioGroupGOST57837 =
            new gui::RadioGroup("",
                                {"Балочный нормальный (Б) ", "Широкополочный (Ш) ", "Колонный (К) ",
                                 "Свайный (С)", "Балочный дополнит. (ДБ) ", "Колонный дополнит. (ДК) "},
                                0);
        RadioGroup_TU = new gui::RadioGroup("",
                                            {"Узкополочный (У) ", "Нормальный (Б)", "Широкополочный (Ш) ",
                                             "Среднеполочный (Д)", "Колонный (К) ", "Свайный (С)"},
                                            -1);
        (new QVBoxLayout(TabSheet_GOST57837))->addWidget(RadioGroupGOST57837);
        (new QVBoxLayout(TabSheet_TU))->addWidget(RadioGroup_TU);
        left->addWidget(PageControl_StandDvut);
        auto* item = new QHBoxLayout;
        Label_profil = new QLabel("Номер профиля");
        ComboBox_profil = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
        item->addWidget(Label_profil);
        item->addWidget(ComboBox_profil, 1);
        left->addLayout(item);
        Label_profil_missing = NewMissingNotice();
        left->addWidget(Label_profil_missing);
        left->addStretch(1);
        row->addLayout(left, 1);
        StringGrid_B =
            NewValueGrid({"h, мм", "bf, мм", "tw, мм", "tf, мм", "A, cм2", "Iy, cм4", "iy, мм", "z0, мм"});
        row->addWidget(StringGrid_B, 0, Qt::AlignTop);
        Image_stand = NewImage(150, 199);
        row->addWidget(Image_stand, 1);
    }
    // Tees.
    {
        auto* row = new QHBoxLayout(TabSheet_TavrStandart);
        auto* left = new QVBoxLayout;
        PageControl_Tavr = new gui::PageControl;
        TabSheet_Tavr_GOST = PageControl_Tavr->AddPage("ГОСТ Р 57837");
        TabSheet_Tavr_TU = PageControl_Tavr->AddPage("ТУ 24107-016-00186269-2021");
        RadioGroup_Tavr_GOST =
            new gui::RadioGroup("",
                                {"Балочный  (БТ) ", "Широкополочный (ШТ) ", "Колонный (КТ) ", "Свайный (СТ)",
                                 "Балочный доп. (ДБТ) ", "Колонный доп. (ДКТ) "},
                                0);
        RadioGroup_Tavr_TU =
            new gui::RadioGroup("",
                                {"Узкополочный (УТ) ", "Нормальный (БТ)", "Широкополочный (ШТ) ",
                                 "Среднеполочный (ДТ)", "Колонный (КТ) ", "Свайный (СТ)"},
                                -1);
        (new QVBoxLayout(TabSheet_Tavr_GOST))->addWidget(RadioGroup_Tavr_GOST);
        (new QVBoxLayout(TabSheet_Tavr_TU))->addWidget(RadioGroup_Tavr_TU);
        left->addWidget(PageControl_Tavr);
        auto* item = new QHBoxLayout;
        Label_Tavr = new QLabel("Номер профиля");
        ComboBox_Tavr = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList);
        item->addWidget(Label_Tavr);
        item->addWidget(ComboBox_Tavr, 1);
        left->addLayout(item);
        Label_Tavr_missing = NewMissingNotice();
        left->addWidget(Label_Tavr_missing);
        left->addStretch(1);
        row->addLayout(left, 1);
        // The tee's values are about its axis of symmetry, the vertical axis
        // Z (Iy of the I-beams beside it is about the horizontal axis).
        StringGrid_Tavr =
            NewValueGrid({"h, мм", "bf, мм", "tw, мм", "tf, мм", "A, cм2", "Iz, cм4", "iz, мм", "z0, мм"});
        row->addWidget(StringGrid_Tavr, 0, Qt::AlignTop);
        Image_tavr = NewImage(165, 172);
        row->addWidget(Image_tavr, 1);
    }
    // Bent closed profiles.
    {
        auto* row = new QHBoxLayout(TabSheet_StandTube);
        PageControl_Tube = new gui::PageControl;
        TabSheet_Square = PageControl_Tube->AddPage("  Квадратное сечение  ");
        TabSheet_Rect = PageControl_Tube->AddPage("  Прямоугольное сечение ");
        {
            auto* g = new QGridLayout(TabSheet_Square);
            Label_h_b_square = new QLabel("h*b (мм)");
            ComboBox_h_b_square = NewSizeList();
            Label_t_square = new QLabel("t (мм)");
            ComboBox_t_square = NewSizeList();
            Image_square = NewImage(137, 161);
            g->addWidget(Label_h_b_square, 0, 0);
            g->addWidget(ComboBox_h_b_square, 0, 1);
            g->addWidget(Label_t_square, 1, 0);
            g->addWidget(ComboBox_t_square, 1, 1);
            g->addWidget(Image_square, 2, 0, 1, 2);
        }
        {
            auto* g = new QGridLayout(TabSheet_Rect);
            Label_h_b_rect = new QLabel("h*b (мм)");
            ComboBox_h_b_rect = NewSizeList();
            Label_t_rect = new QLabel("t (мм)");
            ComboBox_t_rect = NewSizeList();
            RadioGroup_orient =
                new gui::RadioGroup(" Направление оси Y  ", {"По короткой стороне", "По длинной стороне"}, 0);
            Image_rect = NewImage(129, 161);
            g->addWidget(Label_h_b_rect, 0, 0);
            g->addWidget(ComboBox_h_b_rect, 0, 1);
            g->addWidget(Label_t_rect, 1, 0);
            g->addWidget(ComboBox_t_rect, 1, 1);
            g->addWidget(RadioGroup_orient, 2, 0, 1, 2);
            g->addWidget(Image_rect, 0, 2, 3, 1);
        }
        row->addWidget(PageControl_Tube, 1);
        StringGrid_Tube = NewValueGrid({"h, мм", "b, мм", "t, мм", "A, cм2", "Iy, cм4", "Iz, см4"});
        row->addWidget(StringGrid_Tube, 0, Qt::AlignTop);
    }
    // Round tubes.
    {
        auto* row = new QHBoxLayout(TabSheet_CYL);
        auto* g = new QGridLayout;
        Label_Cyl_D = new QLabel("Диаметр, D (мм)");
        ComboBox_Cyl_D = NewSizeList();
        Label_Cyl_t = new QLabel("Толщина стенки t (мм)");
        ComboBox_Cyl_t = NewSizeList();
        g->addWidget(Label_Cyl_D, 0, 0);
        g->addWidget(ComboBox_Cyl_D, 0, 1);
        g->addWidget(Label_Cyl_t, 1, 0);
        g->addWidget(ComboBox_Cyl_t, 1, 1);
        g->setRowStretch(2, 1);
        row->addLayout(g);
        StringGrid_Cyl = NewValueGrid({"D, мм", "t, мм", "A, cм2", "Iy, cм4", "Wy, см3"});
        row->addWidget(StringGrid_Cyl, 0, Qt::AlignTop);
        Image_Cyl = NewImage(140, 140);
        row->addWidget(Image_Cyl, 1);
    }

    auto* bottom = new QHBoxLayout;
    Button_Apply = new gui::Button("Применить");
    // Kept hidden, outside the layout: the frame owns them all the same.
    Label_type_sect = new QLabel("Тип сечения", this);
    ComboBox_TypeSect = new gui::ComboBox(kTypeItems, 0, gui::ComboBox::Style::DropDownList, this);
    CheckBox_type_sect = new gui::CheckBox("Изменить тип сечения", this);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label_type_sect, ComboBox_TypeSect, CheckBox_type_sect})
        hidden->hide();
    bottom->addWidget(Button_Apply);
    bottom->addStretch(1);
    outer->addLayout(bottom);

    // The frame's own handlers; the main window binds its own to some of
    // these controls, which call these first.
    RadioGroupGOST57837->OnClick = [this] { RadioGroupGOST57837Click(); };
    RadioGroup_TU->OnClick = [this] { RadioGroup_TUClick(); };
    PageControl_StandDvut->OnChange = [this] { PageControl_StandDvutChange(); };
    RadioGroup_Tavr_GOST->OnClick = [this] { RadioGroup_Tavr_GOSTClick(); };
    RadioGroup_Tavr_TU->OnClick = [this] { RadioGroup_Tavr_TUClick(); };
    PageControl_Tavr->OnChange = [this] { PageControl_TavrChange(); };
    ComboBox_profil->OnChange = [this] { ComboBox_profilChange(); };
    ComboBox_Tavr->OnChange = [this] { ComboBox_TavrChange(); };
    ComboBox_h_b_square->OnChange = [this] { ComboBox_h_b_squareChange(); };
    ComboBox_t_square->OnChange = [this] { ComboBox_t_squareChange(); };
    ComboBox_h_b_rect->OnChange = [this] { ComboBox_h_b_rectChange(); };
    ComboBox_t_rect->OnChange = [this] { ComboBox_t_rectChange(); };
    RadioGroup_orient->OnClick = [this] { RadioGroup_orientClick(); };
    ComboBox_Cyl_D->OnChange = [this] { ComboBox_Cyl_DChange(); };
    ComboBox_Cyl_t->OnChange = [this] { ComboBox_Cyl_tChange(); };
    Button_Apply->OnClick = [this] { Button_ApplyClick(); };

    Check_Original();
}

void TSectSelectCom_ParamFrame::ClearChoices() {
    for (gui::TabSheet* page :
         {TabSheet_Standart, TabSheet_TavrStandart, TabSheet_StandTube, TabSheet_CYL, TabSheet_GOST57837,
          TabSheet_TU, TabSheet_Tavr_GOST, TabSheet_Tavr_TU, TabSheet_Square, TabSheet_Rect})
        page->SetTabVisible(true);
    PageControl2->SetActivePage(TabSheet_Standart);
    PageControl_StandDvut->SetActivePage(TabSheet_GOST57837);
    PageControl_Tavr->SetActivePage(TabSheet_Tavr_GOST);
    PageControl_Tube->SetActivePage(TabSheet_Square);
    RadioGroupGOST57837->SetItemIndexQuietly(0);
    RadioGroup_TU->SetItemIndexQuietly(-1);
    RadioGroup_Tavr_GOST->SetItemIndexQuietly(0);
    RadioGroup_Tavr_TU->SetItemIndexQuietly(-1);
    RadioGroup_orient->SetItemIndexQuietly(0);
    for (gui::ComboBox* list : {ComboBox_profil, ComboBox_Tavr, ComboBox_h_b_square, ComboBox_t_square,
                                ComboBox_h_b_rect, ComboBox_t_rect, ComboBox_Cyl_D, ComboBox_Cyl_t})
        list->SetItems({});
    rolledSeries_ = teeSeries_ = -1;
    for (QLabel* notice : {Label_profil_missing, Label_Tavr_missing}) {
        notice->clear();
        notice->setVisible(false);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label_profil, ComboBox_profil, Label_Tavr, ComboBox_Tavr})
        w->setVisible(true);
    for (gui::StringGrid* grid : {StringGrid_B, StringGrid_Tavr, StringGrid_Tube, StringGrid_Cyl})
        ClearColumn(grid);
    for (gui::Image* image : {Image_stand, Image_tavr, Image_square, Image_rect, Image_Cyl})
        ClearImage(image);
    ComboBox_TypeSect->SetItems(kTypeItems);
    ComboBox_TypeSect->SetItemIndex(0);
    ComboBox_TypeSect->setEnabled(true);
    CheckBox_type_sect->setChecked(false);
    Modified = false;
    // The fields the main window writes, as built: the first families of
    // ГОСТ Р 57837, no plate.
    DvutavrBase = sectiondata::kSeriesB;
    TavrBase = sectiondata::kSeriesTeeFirst;
    ComposedKind = -1;
    PlateThickness = PlateWidth = kf = 0;
}

// --- Helpers -----------------------------------------------------------------

bool TSectSelectCom_ParamFrame::UseRolledSeries(int series) {
    if (!TStandartProfil::IsRolledSeries(series)) return false;
    if (!(catalogue_.RolledLoaded() && catalogue_.Series == series)) catalogue_.SetProfil(series);
    return catalogue_.RolledLoaded() && catalogue_.Series == series;
}

bool TSectSelectCom_ParamFrame::UseTubeSeries(int series) {
    if (!TStandartProfil::IsTubeSeries(series)) return false;
    if (!(catalogue_.TubesLoaded() && catalogue_.TubeSeries == series)) catalogue_.SetProfil_Tube(series);
    return catalogue_.TubesLoaded() && catalogue_.TubeSeries == series;
}

void TSectSelectCom_ParamFrame::FillRolledList(gui::ComboBox* list, int series) {
    QStringList names;
    if (UseRolledSeries(series))
        for (int i = 0; i < catalogue_.Count; ++i) names << gui::ToQ(catalogue_.Name(i));
    list->SetItems(names);
    (list == ComboBox_profil ? rolledSeries_ : teeSeries_) = series;
    ShowMissingSortament(list, series);
}

std::optional<QString> TSectSelectCom_ParamFrame::MissingSortament(int series) {
    if (!sectiondata::catalogue::RolledSeriesRows(sectiondata::ParentSeriesOf(series)).empty()) return std::nullopt;
    const bool tu = (series >= sectiondata::kSeriesTuU && series <= sectiondata::kSeriesTuC) ||
                    (series >= sectiondata::kSeriesTeeTuFirst && series <= sectiondata::kSeriesTeeLast);
    return tu ? QString("Сортамент ТУ 24107-016-00186269-2021 в программу не включен")
              : QString("Сортамент этой серии в программу не включен");
}

void TSectSelectCom_ParamFrame::ShowMissingSortament(gui::ComboBox* list, int series) {
    // A family compiled in without rows says so in one line, in place of its
    // list: a blank list and pictures would look like a fault.
    const std::optional<QString> text = MissingSortament(series);
    const bool missing = text.has_value();
    QLabel* notice = list == ComboBox_profil ? Label_profil_missing : Label_Tavr_missing;
    QLabel* caption = list == ComboBox_profil ? Label_profil : Label_Tavr;
    notice->setText(text.value_or(QString()));
    notice->setVisible(missing);
    caption->setVisible(!missing);
    list->setVisible(!missing);
}

void TSectSelectCom_ParamFrame::FillSizes(gui::ComboBox* sizes) {
    QStringList names;
    for (int i = 0; i < catalogue_.Count; ++i) names << gui::ToQ(catalogue_.Name(i));
    sizes->SetItems(names);
}

void TSectSelectCom_ParamFrame::ClearImage(gui::Image* image) {
    image->ClearFramed();
}

bool TSectSelectCom_ParamFrame::ShowTubeRow(int series, int size, int wall) {
    if (!UseTubeSeries(series)) return false;
    const double* r = catalogue_.SetParamProfil_Tube(size, wall);
    if (r == nullptr) return false;
    struct Value {
        int column;
        double divisor;
    };
    gui::StringGrid* grid = series == sectiondata::kSeriesRoundTube ? StringGrid_Cyl : StringGrid_Tube;
    std::vector<Value> values;
    switch (series) {
        case sectiondata::kSeriesSquareTube:  // h, b, t, A, I, I
            values = {{0, 1}, {1, 1}, {2, 1}, {5, 100}, {7, 1e4}, {7, 1e4}};
            break;
        case sectiondata::kSeriesRectTube:  // h, b, t, A, Iy, Iz
            values = {{0, 1}, {1, 1}, {2, 1}, {6, 100}, {8, 1e4}, {11, 1e4}};
            break;
        default:  // D, t, A, I, W
            values = {{0, 1}, {1, 1}, {2, 100}, {4, 1e4}, {5, 1e3}};
            break;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        grid->SetCell(1, static_cast<int>(i), General(r[values[i].column] / values[i].divisor));
    return true;
}

bool TSectSelectCom_ParamFrame::ShowTubeSize(int series, gui::ComboBox* sizes, gui::ComboBox* walls) {
    const int size = std::max(sizes->ItemIndex(), 0);
    int count = 0;
    const double* thicknesses = UseTubeSeries(series) ? catalogue_.GetTubeThicknesses(size, count) : nullptr;
    if (thicknesses == nullptr || count <= 0) {
        ShowProgramError();
        return false;
    }
    const std::vector<double> t(thicknesses, thicknesses + count);
    // The record's wall, but never a wall the size does not have.
    const int recordWall = Link.Section != nullptr ? Link.Section->index : 0;
    const int wall = std::clamp(recordWall, 0, count - 1);
    if (!ShowTubeRow(series, size, wall)) {
        ShowProgramError();
        return false;
    }
    QStringList texts;
    for (double x : t) texts << General(x);
    walls->SetItems(texts);
    walls->SetItemIndex(wall);
    return true;
}

// --- Published methods -------------------------------------------------------

void TSectSelectCom_ParamFrame::Check_Original() {
    ClearImage(Image_stand);
    const int type = Link.SectionType;
    if (type >= 1 && type <= 4)
        ComboBox_TypeSect->SetItemIndex(type);
    else if (type == kTypeTee)
        ComboBox_TypeSect->SetItemIndex(5);
}

void TSectSelectCom_ParamFrame::Write_sect() {
    const int type = Link.SectionType;
    ComboBox_TypeSect->SetItems(kTypeItems);
    ComboBox_TypeSect->SetItemIndex(type > 5 ? 5 : std::max(type, 0));

    TabSheet_StandTube->SetTabVisible(false);
    TabSheet_CYL->SetTabVisible(false);
    TabSheet_TavrStandart->SetTabVisible(false);
    sectiondata::SectionRecord* s = Link.Section;
    if (s == nullptr) return;
    const bool filled = s->IsFilled();

    switch (type) {
        case kTypeISection: {
            TabSheet_Standart->SetTabVisible(s->group >= 0);
            if (!filled || s->group < 0) break;
            const int series = s->group;
            const int row = s->index;
            // The family follows the record's series when the base names the other one.
            int base = DvutavrBase;
            if (series - base < 0 || series - base > 5)
                base = series >= sectiondata::kSeriesB ? sectiondata::kSeriesB : sectiondata::kSeriesTuU;
            if (base == sectiondata::kSeriesB) {
                RadioGroupGOST57837->SetItemIndexQuietly(series - base);
                RadioGroupGOST57837Click();
            } else {
                RadioGroup_TU->SetItemIndexQuietly(series - base);
                RadioGroup_TUClick();
            }
            FillRolledList(ComboBox_profil, series);
            ComboBox_profil->SetItemIndex(row < ComboBox_profil->Count() ? row : -1);
            ComboBox_profilChange();
            break;
        }
        case kTypeSquareTube:
            TabSheet_Standart->SetTabVisible(false);
            if (s->group >= 0) {
                TabSheet_StandTube->SetTabVisible(true);
                TabSheet_Square->SetTabVisible(true);
                TabSheet_Rect->SetTabVisible(false);
                PageControl_Tube->SetActivePage(TabSheet_Square);
            }
            if (filled && s->group >= 0 && UseTubeSeries(sectiondata::kSeriesSquareTube)) {
                FillSizes(ComboBox_h_b_square);
                ComboBox_h_b_square->SetItemIndex(s->group);
                ComboBox_h_b_squareChange();
                ComboBox_t_square->SetItemIndex(std::min(s->index, ComboBox_t_square->Count() - 1));
            }
            break;
        case kTypeRectTube:
            TabSheet_Standart->SetTabVisible(false);
            if (s->group >= 0) {
                TabSheet_StandTube->SetTabVisible(true);
                TabSheet_Rect->SetTabVisible(true);
                TabSheet_Square->SetTabVisible(false);
                PageControl_Tube->SetActivePage(TabSheet_Rect);
            }
            if (filled && s->group >= 0 && UseTubeSeries(sectiondata::kSeriesRectTube)) {
                FillSizes(ComboBox_h_b_rect);
                ComboBox_h_b_rect->SetItemIndex(s->group);
                RadioGroup_orient->SetItemIndexQuietly(s->orientation == 1 ? 1 : 0);
                ComboBox_h_b_rectChange();
            }
            break;
        case kTypeRoundTube:
            TabSheet_CYL->SetTabVisible(false);
            if (filled && s->group >= 0 && UseTubeSeries(sectiondata::kSeriesRoundTube)) {
                TabSheet_CYL->SetTabVisible(true);
                FillSizes(ComboBox_Cyl_D);
                ComboBox_Cyl_D->SetItemIndex(s->group);
                ComboBox_Cyl_DChange();
            }
            break;
        case kTypeTee:
        case 15:
        case 16:
            if (filled) {
                const int series = s->group;
                const int row = s->index;
                int base = TavrBase;
                if (series - base < 0 || series - base > 5)
                    base = series >= sectiondata::kSeriesTeeTuFirst ? sectiondata::kSeriesTeeTuFirst
                                                                    : sectiondata::kSeriesTeeFirst;
                if (base == sectiondata::kSeriesTeeFirst) {
                    RadioGroup_Tavr_GOST->SetItemIndexQuietly(series - base);
                    RadioGroup_Tavr_GOSTClick();
                } else {
                    RadioGroup_Tavr_TU->SetItemIndexQuietly(series - base);
                    RadioGroup_Tavr_TUClick();
                }
                FillRolledList(ComboBox_Tavr, series);
                ComboBox_Tavr->SetItemIndex(row < ComboBox_Tavr->Count() ? row : -1);
                ComboBox_TavrChange();
            } else {
                s->index = 0;
                s->group = RadioGroup_Tavr_GOST->ItemIndex() + TavrBase;
            }
            TabSheet_TavrStandart->SetTabVisible(true);
            break;
        default:
            break;
    }

    const bool chooserEnabled = !filled;
    ComboBox_TypeSect->setEnabled(chooserEnabled);
    if (filled) DrawSect();
    CheckBox_type_sect->SetCheckedQuietly(chooserEnabled);
}

int TSectSelectCom_ParamFrame::Read_sect() {
    const int type = Link.SectionType;
    if (type != kTypeISection && type != kTypeSquareTube && type != kTypeRectTube && type != kTypeRoundTube &&
        type != kTypeTee) {
        platform::MessageBox("Тип профиля " + std::to_string(type) + " не обрабатывается",
                             "SeсtSelectCom_Param", platform::kMbOk | platform::kMbIconError);
        return 1;
    }
    sectiondata::SectionRecord* s = Link.Section;
    if (s == nullptr) return 0;
    s->filled = 0;
    switch (type) {
        case kTypeISection: {
            s->group = rolledSeries_;
            s->index = ComboBox_profil->ItemIndex();
            s->orientation = 0;
            if (s->group < 0 || !UseRolledSeries(s->group)) return 0;
            const double* r = catalogue_.GetRow(s->index);
            if (r == nullptr) return 0;  // no row chosen: nothing to check
            using namespace sectiondata;
            s->tw = r[kColTw];
            s->hw = r[kColH] - 2 * r[kColTf];
            s->b1 = s->b2 = r[kColB];
            s->t1 = s->t2 = r[kColTf];
            break;
        }
        case kTypeTee: {
            s->group = teeSeries_;
            s->index = ComboBox_Tavr->ItemIndex();
            s->orientation = 0;
            if (s->group < 0 || !UseRolledSeries(s->group)) return 0;
            const double* r = catalogue_.GetRow(s->index);
            if (r == nullptr) return 0;
            using namespace sectiondata;
            s->tw = r[kColTw];
            s->hw = r[kColH] - r[kColTf];
            s->b1 = r[kColB];
            s->t1 = r[kColTf];
            s->b2 = s->t2 = 0;
            s->extra3 = static_cast<float>(r[kColA]);
            s->extra4 = static_cast<float>(r[kColIyR]);
            s->kind = kKindTee;
            break;
        }
        case kTypeSquareTube:
        case kTypeRectTube:
        case kTypeRoundTube: {
            const int series = type == kTypeSquareTube ? sectiondata::kSeriesSquareTube
                               : type == kTypeRectTube ? sectiondata::kSeriesRectTube
                                                       : sectiondata::kSeriesRoundTube;
            const gui::ComboBox* sizes = type == kTypeSquareTube ? ComboBox_h_b_square
                                         : type == kTypeRectTube ? ComboBox_h_b_rect
                                                                 : ComboBox_Cyl_D;
            const gui::ComboBox* walls = type == kTypeSquareTube ? ComboBox_t_square
                                         : type == kTypeRectTube ? ComboBox_t_rect
                                                                 : ComboBox_Cyl_t;
            s->group = sizes->ItemIndex();
            s->index = walls->ItemIndex();
            const int orientation = type == kTypeRectTube ? std::max(RadioGroup_orient->ItemIndex(), 0) : 0;
            s->orientation = orientation;
            if (s->group < 0 || s->index < 0 || !UseTubeSeries(series)) return 0;
            // Only a wall of the chosen size: another index names no tube.
            const double* r = catalogue_.SetParamProfil_Tube(s->group, s->index);
            if (r == nullptr) return 0;
            if (type == kTypeRoundTube) {
                s->tw = r[1];
                s->hw = r[0];
                s->b1 = s->t1 = 0;
            } else if (type == kTypeSquareTube) {
                s->tw = r[2];
                s->hw = r[0];
                s->b1 = s->t1 = 0;
                s->extra1 = static_cast<float>(r[3]);
            } else {
                s->tw = orientation == 0 ? r[1] : r[0];
                s->hw = orientation == 0 ? r[0] : r[1];
                s->b1 = s->t1 = r[2];
                s->extra1 = static_cast<float>(r[3]);
            }
            s->b2 = s->t2 = 0;
            break;
        }
        default:
            break;
    }
    s->filled = 1;
    return 0;
}

void TSectSelectCom_ParamFrame::DrawSect() {
    if (Read_sect() > 0) return;
    if (DrawSketch) DrawSketch(*this, Link.SectionType);
}

// --- Series of I-beams and tees ------------------------------------------------

void TSectSelectCom_ParamFrame::RadioGroupGOST57837Click() {
    const int item = RadioGroupGOST57837->ItemIndex();
    if (item < 0) return;
    FillRolledList(ComboBox_profil, item + sectiondata::kSeriesB);
    const int nearest = Link.Section != nullptr ? sectiondata::FindNearestProfile(catalogue_, *Link.Section,
                                                                                  sectiondata::kNearestArea)
                                                : 0;
    ComboBox_profil->SetItemIndex(ComboBox_profil->Count() > 0 ? nearest : -1);
    ComboBox_profilChange();
    PageControl_StandDvut->SetActivePage(TabSheet_GOST57837);
}

void TSectSelectCom_ParamFrame::RadioGroup_TUClick() {
    const int item = RadioGroup_TU->ItemIndex();
    if (item < 0) return;
    FillRolledList(ComboBox_profil, item + sectiondata::kSeriesTuU);
    const int nearest = Link.Section != nullptr ? sectiondata::FindNearestProfile(catalogue_, *Link.Section,
                                                                                  sectiondata::kNearestArea)
                                                : 0;
    ComboBox_profil->SetItemIndex(ComboBox_profil->Count() > 0 ? nearest : -1);
    ComboBox_profilChange();
    PageControl_StandDvut->SetActivePage(TabSheet_TU);
}

void TSectSelectCom_ParamFrame::PageControl_StandDvutChange() {
    if (PageControl_StandDvut->ActivePage() == TabSheet_GOST57837) {
        DvutavrBase = sectiondata::kSeriesB;
        RadioGroupGOST57837Click();
    } else {
        DvutavrBase = sectiondata::kSeriesTuU;
        RadioGroup_TUClick();
    }
}

void TSectSelectCom_ParamFrame::RadioGroup_Tavr_GOSTClick() {
    const int item = RadioGroup_Tavr_GOST->ItemIndex();
    if (item < 0) return;
    const int series = item + sectiondata::kSeriesTeeFirst;
    FillRolledList(ComboBox_Tavr, series);
    const sectiondata::SectionRecord* s = Link.Section;
    int row = 0;
    if (s != nullptr)
        row = s->group == series
                  ? s->index
                  : sectiondata::FindNearestTee(catalogue_, kTypeTee, *s, sectiondata::kNearestArea);
    ComboBox_Tavr->SetItemIndex(row >= 0 && row < ComboBox_Tavr->Count() ? row : -1);
    ComboBox_TavrChange();
    PageControl_Tavr->SetActivePage(TabSheet_Tavr_GOST);
}

void TSectSelectCom_ParamFrame::RadioGroup_Tavr_TUClick() {
    const int item = RadioGroup_Tavr_TU->ItemIndex();
    if (item < 0) return;
    const int series = item + sectiondata::kSeriesTeeTuFirst;
    FillRolledList(ComboBox_Tavr, series);
    const sectiondata::SectionRecord* s = Link.Section;
    int row = 0;
    if (s != nullptr)
        row = s->group == series
                  ? s->index
                  : sectiondata::FindNearestTee(catalogue_, kTypeTee, *s, sectiondata::kNearestArea);
    ComboBox_Tavr->SetItemIndex(row >= 0 && row < ComboBox_Tavr->Count() ? row : -1);
    ComboBox_TavrChange();
    PageControl_Tavr->SetActivePage(TabSheet_Tavr_TU);
}

void TSectSelectCom_ParamFrame::PageControl_TavrChange() {
    if (PageControl_Tavr->ActivePage() == TabSheet_Tavr_GOST) {
        TavrBase = sectiondata::kSeriesTeeFirst;
        RadioGroup_Tavr_GOSTClick();
    } else {
        TavrBase = sectiondata::kSeriesTeeTuFirst;
        RadioGroup_Tavr_TUClick();
    }
}

void TSectSelectCom_ParamFrame::ComboBox_profilChange() {
    using namespace sectiondata;
    const double* r =
        UseRolledSeries(rolledSeries_) ? catalogue_.GetRow(ComboBox_profil->ItemIndex()) : nullptr;
    if (r == nullptr) {
        ClearColumn(StringGrid_B);
    } else {
        const QString values[] = {General(r[kColH]),    General(r[kColB]),        General(r[kColTw]),
                                  General(r[kColTf]),   Fixed(r[kColA] / 100, 0), Fixed(r[kColIx] / 1e4, 0),
                                  Fixed(r[kColIxR], 1), General(r[kColH] / 2)};
        for (int i = 0; i < 8; ++i) StringGrid_B->SetCell(1, i, values[i]);
    }
    DrawSect();
}

void TSectSelectCom_ParamFrame::ComboBox_TavrChange() {
    using namespace sectiondata;
    const double* r = UseRolledSeries(teeSeries_) ? catalogue_.GetRow(ComboBox_Tavr->ItemIndex()) : nullptr;
    if (r == nullptr) {
        ClearColumn(StringGrid_Tavr);
    } else {
        // Rows 5 and 6: the tee's second moment and radius of gyration about
        // its axis of symmetry.
        const QString values[] = {General(r[kColH]),    General(r[kColB]),        General(r[kColTw]),
                                  General(r[kColTf]),   Fixed(r[kColA] / 100, 1), Fixed(r[kColIy] / 1e4, 0),
                                  Fixed(r[kColIyR], 1), Fixed(r[kColZ0], 1)};
        for (int i = 0; i < 8; ++i) StringGrid_Tavr->SetCell(1, i, values[i]);
    }
    DrawSect();
}

// --- Tubes ---------------------------------------------------------------------

void TSectSelectCom_ParamFrame::ComboBox_h_b_squareChange() {
    if (!ShowTubeSize(sectiondata::kSeriesSquareTube, ComboBox_h_b_square, ComboBox_t_square)) return;
    DrawSect();
}

void TSectSelectCom_ParamFrame::ComboBox_t_squareChange() {
    const int size = ComboBox_h_b_square->ItemIndex();
    const int wall = ComboBox_t_square->ItemIndex();
    if (size < 0 || wall < 0) return;  // no size or wall chosen
    if (!ShowTubeRow(sectiondata::kSeriesSquareTube, size, wall)) return;
    DrawSect();
}

void TSectSelectCom_ParamFrame::ComboBox_h_b_rectChange() {
    if (!ShowTubeSize(sectiondata::kSeriesRectTube, ComboBox_h_b_rect, ComboBox_t_rect)) return;
    RadioGroup_orientClick();
}

void TSectSelectCom_ParamFrame::ComboBox_t_rectChange() {
    const int size = ComboBox_h_b_rect->ItemIndex();
    const int wall = ComboBox_t_rect->ItemIndex();
    if (size < 0 || wall < 0) return;
    if (!ShowTubeRow(sectiondata::kSeriesRectTube, size, wall)) return;
    RadioGroup_orientClick();
}

void TSectSelectCom_ParamFrame::RadioGroup_orientClick() {
    DrawSect();
}

void TSectSelectCom_ParamFrame::ComboBox_Cyl_DChange() {
    if (!ShowTubeSize(sectiondata::kSeriesRoundTube, ComboBox_Cyl_D, ComboBox_Cyl_t)) return;
    DrawSect();
}

void TSectSelectCom_ParamFrame::ComboBox_Cyl_tChange() {
    const int size = ComboBox_Cyl_D->ItemIndex();
    const int wall = ComboBox_Cyl_t->ItemIndex();
    if (size < 0 || wall < 0) return;
    if (!ShowTubeRow(sectiondata::kSeriesRoundTube, size, wall)) return;
    // The record takes the new wall with its dimensions, as its twins do.
    DrawSect();
}

void TSectSelectCom_ParamFrame::Button_ApplyClick() {
    const sectiondata::SectionRecord* s = Link.Section;
    if (Link.SectionType == kTypeISection && s != nullptr && s->b1 != s->b2) {
        platform::MessageBox("Ширина внешней и внутренней полок различна. Изменить ?", "",
                             platform::kMbYesNo | platform::kMbIconWarning);
        return;
    }
    Modified = false;
}
