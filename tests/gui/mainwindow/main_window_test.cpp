// The main window as the program creates and first shows it: pages,
// controls, captions, list items and initial values, the hidden controls,
// the defaults of the first showing and the recent project list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>

#include "drawings/draw_rsu_form.h"
#include "drawings/out_graphic_form.h"
#include "loads/comb_load_form.h"
#include "loads/define_q_bal_form.h"
#include "loads/rack_load_frame.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "mainwindow/about_prog_form.h"
#include "mainwindow/add_limit_form.h"
#include "mainwindow/advanced_gamma_forms.h"
#include "mainwindow/algorithm_help_forms.h"
#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/help_class_form.h"
#include "mainwindow/help_flex_comp_form.h"
#include "mainwindow/help_flex_tens_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/help_koeff_length_form.h"
#include "mainwindow/preferences_form.h"
#include "mainwindow/rich_report_form.h"
#include "mainwindow/select_mod_param_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/qt/string_grid.h"
#include "mainwindow/start_up.h"
#include "mainwindow/weld_param_form.h"
#include "sectiondata/common/messages.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

namespace {

using Window = TSelectProfilSectForm;

// Appends a marker "chosen N" after the items, so one list comparison checks both the items and
// the selected index. For example, items {"a", "b"} with index 1 become {"a", "b", "chosen 1"}. An
// index of -1 would show as "chosen -1".
QStringList Chosen(const QStringList& items, int index) {
    QStringList out = items;
    out << QString("chosen %1").arg(index);
    return out;
}
// Each overload of Of gives a list-like control the same shape: its items, then the chosen-index
// marker. Expectations can therefore join several controls with + into one flat list.
QStringList Of(const gui::ComboBox* c) {
    return Chosen(c->Items(), c->ItemIndex());
}
QStringList Of(const gui::RadioGroup* g) {
    return Chosen(g->Items(), g->ItemIndex());
}
// Pages are read by index up to PageCount, so pages whose tab is hidden are included. The marker
// is the active page's index among all pages, not its position among the visible tabs.
QStringList Of(const gui::PageControl* p) {
    QStringList captions;
    for (int i = 0; i < p->PageCount(); ++i) captions << p->Page(i)->Caption();
    return Chosen(captions, p->ActivePageIndex());
}
// Hidden actions are dropped entirely, so hiding an item shortens the list rather than leaving a
// gap. Separators read as "-". The action's own visible flag is used, so the result does not
// depend on the menu being open.
QStringList VisibleItems(const QMenu* menu) {
    QStringList captions;
    for (const QAction* a : menu->actions())
        if (a->isVisible()) captions << (a->isSeparator() ? "-" : a->text());
    return captions;
}

// One parameterised case: a readable label, a reader that pulls texts from a freshly built window,
// and the list it must equal exactly. Order, empty items and trailing spaces all count.
struct Expectation {
    // Only a description for the table; the generated test names use the entry's index instead.
    const char* control;
    std::function<QStringList(Window&)> actual;
    QStringList expected;
};

// Items of the composed-section series combos plus their marker. The hidden-controls case appends
// this list twice, once for each of the two combos that carry these items.
const QStringList kSeriesComp = {"Балочный нормальный",     "Балочный широкополочный", "Колонный", "Свайный",
                                 "Дополнительный балочный", "Дополнительный колонный", "chosen 0"};

// Texts, list items and initial values as the program gives them.
const Expectation kExpectations[] = {
    {"window caption", [](Window& w) { return QStringList{w.windowTitle()}; }, {"Ворник, v.4.1.2"}},
    {"PageControl_Data",
     [](Window& w) { return Of(w.PageControl_Data); },
     {"Общие данные", " Длины элементов и расчетные сочетания усилий", "Стандартные сечения",
      " Коэффициенты использования", "Параметры сечения сварного двутавра",
      "Параметры балки с перфорированной стенкой", "Конструктивные параметры ", "Расчетная модель балки",
      "Составные сечения", "Расчетная модель колонны", "Расчетная модель стойки", "chosen 2"}},
    {"section kind buttons",
     [](Window& w) {
         // The five section-kind buttons are read in a fixed order, with a suffix on each checked
         // one. The expectation therefore also proves that only the first button starts checked.
         QStringList out;
         for (const gui::RadioButton* r : {w.RadioButton_Dvutavr, w.RadioButton_Weld, w.RadioButtonPerfor,
                                           w.RadioButton_Tube, w.RadioButton_ComposedBeam})
             out << r->text() + (r->Checked() ? " (checked)" : "");
         return out;
     },
     {"Двутавры прокатные (checked)", "Двутавры сварные", "Балки с перфорированной стенкой",
      "Профили гнутые замкнутые и трубы", "Составные балки"}},
    {"PageControl_Dvutavr",
     [](Window& w) { return Of(w.PageControl_Dvutavr); },
     {"ГОСТ Р 57837", "ТУ 24107-016-00186269-2021", "chosen 0"}},
    {"ComboBox_Dvutavr",
     [](Window& w) { return Of(w.ComboBox_Dvutavr); },
     {"Балочный нормальный (Б)", "Балочный широкополочный (Ш)", "Колонный (К)", "Свайный (С)",
      "Дополнительный балочный (ДБ)", "Дополнительный колонный (ДК)", "chosen 0"}},
    {"ComboBox_Dvutavr_TU",
     [](Window& w) { return Of(w.ComboBox_Dvutavr_TU); },
     {"Узкополочный (У)", "Нормальный (Б)", "Широкополочный (Ш)", "Среднеполочный (Д)", "Колонный (К)",
      "Свайный (С)", "chosen 0"}},
    {"ComboBox_Tube",
     [](Window& w) { return Of(w.ComboBox_Tube); },
     {"Квадратные", "Прямоугольные ", "Круглые", "chosen 0"}},
    {"ComboBox_ComposedBeam",
     [](Window& w) { return Of(w.ComboBox_ComposedBeam); },
     {"Тавр+пластина, приваренная к стенке снизу  ", "Тавр+пластина, приваренная к стенке сверху ",
      "Двутавр+пластина, приваренная снизу", "chosen 0"}},
    {"size limits",
     [](Window& w) {
         // The limits group starts disabled while its check box is off. Both edits read "0", which
         // the note label describes as no limit.
         return QStringList{w.CheckBoxAddLimit->text(),
                            w.GroupBox_AddLimit->title(),
                            w.GroupBox_AddLimit->isEnabled() ? "enabled" : "disabled",
                            w.Label_width->text(),
                            w.Edit_width->Text(),
                            w.Label_height->text(),
                            w.Edit_height->Text(),
                            w.Label1->text()};
     },
     {"Учитывать ограничения на размеры сечения", " Ограничения на размеры сечений ", "disabled",
      "Ширина полки, мм", "0", "Высота профиля, мм", "0", "* 0 означает, что ограничение не задано "}},
    {"deflection check",
     [](Window& w) {
         // Labels and edits are read in screen order, then the limit combo is appended through Of.
         // The first combo item, the code reference, being chosen is part of the expectation.
         return QStringList{w.GroupBox3->title(),      w.Label_span->text(),   w.Edit_span->Text(),
                            w.Label_span_note->text(), w.Label_strela->text(), w.Edit_strela->Text(),
                            w.Label_Delta_lim->text()} +
                Of(w.ComboBox_Delta_lim);
     },
     {"Проверка ограничений по прогибу ", "Размер пролета здания*, м", "0",
      "*При нулевом значении равен пролету балки", "Строительный подъем, мм", "0",
      "Относительный предельный прогиб балки", "По СП 20.13330, Д.2.1", "l/120", "l/150", "l/200", "l/250",
      "l/300", "l/350", "chosen 0"}},
    {"RadioGroup_Loads",
     [](Window& w) { return QStringList{w.RadioGroup_Loads->title()} + Of(w.RadioGroup_Loads); },
     {"Расчетные сочетания усилий ", "Задаются пользователем", "Из расчетной модели балки",
      "Из расчетной модели стойки", "chosen 0"}},
    {"stiffeners",
     [](Window& w) {
         // The caption of LabeledEdit_a lives in its separate EditLabel, so caption and value are
         // read one after the other. The step defaults to "500". The two radio groups that follow
         // each close with their own marker.
         return QStringList{w.GroupBox_Edge->title(), w.LabeledEdit_a->EditLabel->text(),
                            w.LabeledEdit_a->Text(), w.CheckBox_edge_choose->text()} +
                Of(w.RadioGroup_CheckEdge) + Of(w.RadioGroup_1_or_2);
     },
     {"Ребра жесткости ", "Шаг поперечных ребер (мм)   ", "500", "Подобрать ребра жесткости",
      "Шаг ребер не задан", "Шаг ребер задан", "chosen 0", "Односторонние", "Парные симметричные",
      "chosen 0"}},
    {"materials",
     [](Window& w) {
         // The material tabs come first, so their "chosen 0" marker sits right after the two tab
         // captions. The last entry records whether the lengths message label uses a bold font.
         return Of(w.PageControl_material) +
                QStringList{w.BitBtnMaterial->text(), w.SpeedButton_WeldParam->text(),
                            w.BitBtnMaterial_plate->text(), w.Label_plane->text(),
                            w.Label_plane->font().bold() ? "bold" : "plain"};
     },
     {"Материал профиля", "Материал пластины", "chosen 0", "Выбрать/изменить материал",
      "Параметры сварных швов", "Выбрать/изменить материал", "Длины участков не заданы ", "bold"}},
    {"lengths page",
     [](Window& w) {
         // At creation the lengths grid has 5 columns and accepts editing. RadioGroup_mu is
         // appended last, so "chosen 1" closes the list: its second item, the coefficient μ, is
         // selected before the window is first shown. MuModeShown is checked separately after the
         // first showing.
         return QStringList{w.Label_GridLen->text(),
                            QString::number(w.StringGrid_Length->ColCount()),
                            w.StringGrid_Length->Editing() ? "editable" : "read-only",
                            w.BitBtn_ApplyLen->text(),
                            w.BitBtn_AddElem->text(),
                            w.BitBtn_DelElem->text(),
                            w.SpeedButtonPaste_Length->text(),
                            w.RadioGroup_mu->title(),
                            w.BitBtn3->text(),
                            w.Label_step_prim->text(),
                            w.Label_step_prim_zero->text(),
                            w.Label_message_length->text()} +
                Of(w.RadioGroup_mu);
     },
     {"Длины и расчетные длины элементов, м", "5", "editable", "Завершить задание длин", "Добавить элемент",
      "Удалить элемент", "Вставить из буфера", " Способ задания расчетной длины ",
      "Значения μ для различных схем закрепления", "*l_c - шаг раскрепления сжатого пояса",
      "При нулевом значении принимается l_c = lef_XY",
      "Расчетные длины принимаются по условиям раскреплений, заданных в модели балки", "Расчетная длина lef",
      "Коэффициент расчетной длины  μ  ", "chosen 1"}},
    {"design-force group",
     [](Window& w) {
         // The grid size is formatted "columns x rows", so "7 x 4" means 7 columns and 4 rows at
         // creation.
         return QStringList{
             w.GroupBox_RSU->title(),
             QString("%1 x %2").arg(w.StringGrid_RSU->ColCount()).arg(w.StringGrid_RSU->RowCount()),
             w.StringGrid_RSU->Editing() ? "editable" : "read-only",
             w.BitBtn_ApplyRSU->text(),
             w.BitBtn_Draw->text(),
             w.BitBtn_Epur->text(),
             w.BitBtn_Add_RSU->text(),
             w.BitBtn_Del_RSU->text(),
             w.SpeedButtonPaste_RSU->text()};
     },
     {" Расчетные сочетания усилий на элементе ", "7 x 4", "editable", "Завершить задание РСУ на элементе",
      "Показать РСУ", "Эпюра напряжений ", "Добавить РСУ", "Удалить РСУ", "Вставить из буфера"}},
    {"PageControl_KI",
     [](Window& w) { return Of(w.PageControl_KI); },
     {"Центрально-растянутый", "Центрально-сжатый", "Сжато-изгибаемый", "Изгибаемый", "Растянуто-изгибаемый",
      "Проверки сварных швов", "chosen 1"}},
    {"welded settings",
     [](Window& w) {
         // Edits are compared as text, so "1.0" and "100" must match the formatting exactly, not
         // just the value. The empty string before ComboBox_Alg's marker is a fourth combo item
         // without text, and Of keeps it.
         return QStringList{w.GroupBox_Set_1->title(),
                            w.LabeledEdit_lambda0->EditLabel->text(),
                            w.LabeledEdit_lambda0->Text(),
                            w.Edit_d_lambda->Text(),
                            w.Edit_d_w->Text(),
                            w.Edit_d_f->Text(),
                            w.CheckBox_gib->text(),
                            w.CheckBox_gib->Checked() ? "checked" : "unchecked",
                            w.CheckBox_equWidth->text(),
                            w.CheckBox_equWidth->Checked() ? "checked" : "unchecked",
                            w.RadioGroup_SimmSect->title()} +
                Of(w.RadioGroup_SimmSect) +
                QStringList{w.GroupBox10->title(),       w.Label_h->text(),          w.Edit_round_h->Text(),
                            w.Label_round_width->text(), w.Edit_round_width->Text(), w.Label_Alg->text()} +
                Of(w.ComboBox_Alg) + QStringList{w.CheckBox_Draft->text(), w.RadioGroup_sort->title()} +
                Of(w.RadioGroup_sort);
     },
     {" Настройки для алгоритма 1 ",
      "Начальная гибкость стенки",
      "100",
      "1.0",
      "1.0",
      "1.0",
      "Гибкая стенка",
      "unchecked",
      "Равная ширина полок",
      "checked",
      " Сечение ",
      "Симметричное ",
      "Моносимметричное",
      "chosen 0",
      " Шаг округления (мм) ",
      "Высоты стенки",
      "5",
      "Ширины полки",
      "5",
      "Метод подбора",
      "0. Алгоритмы 1 и 2",
      "1. Алгоритм 1",
      "2. Алгоритм 2",
      "",
      "chosen 0",
      "Отобразить исходный вариант",
      " Толщины листов ",
      "Полный сортамент по ГОСТ 19903-74* ",
      "Сокращенный сортамент по ГОСТ 19903-74* ",
      "chosen 1"}},
    {"welded size limits",
     [](Window& w) {
         // Each limit label is paired with its edit so that every row reads "label = value", for
         // example "Мин. толщина полки = 10". The rows keep the group's order: thickness and width
         // of the flange, then thickness and height of the web, each as min then max.
         QStringList out{w.CheckBox_ind_minimax->text(), w.GroupBox9->title()};
         const std::pair<QLabel*, gui::Edit*> rows[] = {
             {w.Label_min_tpol, w.Edit_min_tpol},   {w.Label_max_tpol, w.Edit_max_tpol},
             {w.Label_min_bpol, w.Edit_min_bpol},   {w.Label_max_bpol, w.Edit_max_bpol},
             {w.Label_min_tsten, w.Edit_min_tsten}, {w.Label_max_tsten, w.Edit_max_tsten},
             {w.Label_min_hsten, w.Edit_min_hsten}, {w.Label_max_hsten, w.Edit_max_hsten}};
         // Structured bindings unpack each pair. The loop output keeps the order of the rows
         // array.
         for (const auto& [label, edit] : rows) out << label->text() + " = " + edit->Text();
         return out;
     },
     {"Учитывать ограничения на размеры", " Ограничения на размеры (мм) ", "Мин. толщина полки = 10",
      "Макс. толщина полки = 40", "Мин. ширина полки = 200", "Макс. ширина полки = 800",
      "Мин. толщина стенки = 6", "Макс. толщина стенки = 20", "Мин. высота стенки = 300",
      "Макс. высота стенки = 1000"}},
    {"perforated beam",
     [](Window& w) {
         // Both Of and Text() are read. The list ends with the marker "chosen 6" and then the
         // shown text "1.5", and the two must agree: item 6 of the seven items is "1.5".
         return QStringList{w.Label_attit->text()} + Of(w.ComboBox_attit) +
                QStringList{w.ComboBox_attit->Text(), w.Label_alfa->text(), w.Edit_alfa->Text(),
                            w.CheckBox_Show_size->text()};
     },
     {"Степень развития профиля", "1.2", "1.25", "1.3", "1.35", "1.4", "1.45", "1.5", "chosen 6", "1.5",
      "Угол α, град", "60", "Показать размеры"}},
    {"coefficients",
     [](Window& w) {
         // Several items carry trailing spaces, such as "1.1 " and "0.8  ", which the exact
         // comparison keeps. In both combos index 2 is chosen, and Text() reads "1.0", the item at
         // that index.
         return QStringList{w.Label_gamma_n->text()} + Of(w.ComboBox_gamma_n) +
                QStringList{w.ComboBox_gamma_n->Text(), w.BitBtn_Advance_gamma_n->text(),
                            w.Label_koeff_uslovij->text()} +
                Of(w.ComboBox_gamma_c) +
                QStringList{w.ComboBox_gamma_c->Text(), w.BitBtn_Advance_gamma_c->text()};
     },
     {"Коэффициент надежности по ответственности  γn", "1.2", "1.1 ", "1.0", "0.8  ", "chosen 2", "1.0",
      "Расширенный выбор (ГОСТ 27751-2014)  ", "Коэффициент условий работы   γc", "0.90 ", "0.95 ", "1.0",
      "1.05 ", "1.10 ", "chosen 2", "1.0", "Выбор по табл. 1 СП 16.13330.2017        "}},
    {"slenderness limits",
     [](Window& w) {
         // Edit1 and Edit2 share one entry, which is "read-only" only when both are read-only. The
         // texts are in read order, so the expected table-32 reference belongs to
         // BitBtn_flex_tens, which is read right after the compressed-elements group title.
         return QStringList{w.GroupBox_Flex->title(),
                            w.GroupBox_FlexComp->title(),
                            w.BitBtn_flex_tens->text(),
                            w.Label4->text(),
                            w.Edit1->isReadOnly() && w.Edit2->isReadOnly() ? "read-only" : "editable",
                            w.GroupBox_FlexTens->title(),
                            w.BitBtn_flex_comp->text(),
                            w.Edit_Tens->isReadOnly() ? "read-only" : "editable"};
     },
     {" Предельные гибкости λu  ", " Для сжатых элементов  ", "Выбор по табл. 32 СП 16.13330.2017", "-",
      "read-only", " Для растянутых элементов  ", "Выбор по табл. 33 СП 16.13330.2017", "read-only"}},
    {"bent elements",
     [](Window& w) {
         // Six lists are joined. RadioGroup_class, RadioGroup_Schema_constr and the three combos
         // each close with their own marker. ComboBox_index_Qy has no label read before its items.
         return QStringList{w.GroupBox_bend->title(), w.RadioGroup_class->title()} + Of(w.RadioGroup_class) +
                QStringList{w.BitBtn4->text(), w.CheckBox_razrez->text(),
                            w.CheckBox_razrez->Checked() ? "checked" : "unchecked",
                            w.GroupBox_Stability->title(), w.RadioGroup_Schema_constr->title()} +
                Of(w.RadioGroup_Schema_constr) + QStringList{w.Label_G1_Count->text()} +
                Of(w.ComboBox_G1_Count) + QStringList{w.Label_G1_Load->text()} + Of(w.ComboBox_G1_Load) +
                Of(w.ComboBox_index_Qy) + QStringList{w.Label_Krn->text(), w.Edit_Krn->Text()};
     },
     // «Сосредоточенная в середине» without restraints read «Сосредоточенная»
     // before: table Ж.1 knows a single point load in mid-span only.
     {" Параметры изгибаемых элементов  ",
      "  Класс элементов конструкции по НДС  ",
      "1",
      "2",
      "3",
      "chosen 0",
      "Расширенный выбор",
      "Разрезная балка",
      "checked",
      " Условия расчета устойчивости изгибаемых элементов ",
      "Схема опирания",
      "Балка",
      "Консоль",
      "chosen 0",
      " Количество закреплений сжатого пояса в пролете",
      "Без закреплений",
      "Два и более, делящие пролет на равные части",
      "Одно в середине",
      "chosen 0",
      "Вид нагрузки в пролете",
      "Сосредоточенная в середине",
      "Равномерно распределенная",
      "chosen 1",
      "Поперечная нагрузка приложена к верхнему поясу  ",
      "Поперечная нагрузка приложена к нижнему поясу",
      "Поперечная нагрузка приложена ко всему сечению",
      "chosen 2",
      "Коэффициент перехода к нормативной нагрузке",
      "0.725"}},
    {"composed beam",
     [](Window& w) {
         // "2 x 4" is the composed-section grid's column and row count at creation. The three
         // plate edits default to "10", "200" and "8".
         return QStringList{
             w.Label_thick_comp->text(),
             w.Edit_thick_comp->Text(),
             w.Label_width_comp->text(),
             w.Edit_width_comp->Text(),
             w.Label_kf_comp->text(),
             w.Edit_kf_comp->Text(),
             w.Label_CompDvut->text(),
             QString("%1 x %2").arg(w.StringGrid_Comp->ColCount()).arg(w.StringGrid_Comp->RowCount()),
             w.BitBtn_CompApply->text()};
     },
     {"Толщина пластины, мм", "10", "Ширина пластины, мм", "200", "Катет сварного шва, мм", "8",
      "Геометрические характеристики составного сечения", "2 x 4", "Применить"}},
    {"buttons under the pages",
     [](Window& w) {
         // The trailing space in the first button's text is part of the expectation.
         return QStringList{w.BitBtnExec->text(), w.BitBtnCheck->text(), w.BitBtn_OutWord->text(),
                            w.BitBtnExit->text()};
     },
     {"Выполнить подбор сечения ", "Выполнить расчет для заданного сечения", "Вывести отчет в формате Word",
      "Выход"}},
    {"hidden controls",
     [](Window& w) {
         // These controls are never shown, yet they are built with texts and items, and this case
         // reads them on an unshown window. Their staying hidden once the window is shown is
         // checked by HiddenControlsStayHiddenWhenTheWindowIsShown.
         return QStringList{w.BitBtnAddLimit->text(), w.RadioGroup_gruppa->title(), w.GroupBox11->title(),
                            w.CheckBox_same_material->text()} +
                Of(w.RadioGroup_gruppa) + Of(w.ComboBox_Dvutavr_comp) + Of(w.ComboBox_Tavr_comp);
     },
     QStringList{"Задать или изменить ограничения", "Группа конструкций (Приложение В) ",
                 "Невидимая панель  ", "Материал профиля и пластины различный", "1", "2", "3", "4",
                 "chosen 0"} +
         kSeriesComp + kSeriesComp},
    {"menu Файл",
     [](Window& w) { return QStringList{w.NFile->title()} + VisibleItems(w.NFile); },
     {"Файл", "Новый", "Открыть", "Сохранить", "Сохранить как", "-", "Выход"}},
    {"menu Инструменты",
     [](Window& w) { return QStringList{w.NTools->title()} + VisibleItems(w.NTools); },
     {"Инструменты", "-", "Вывод отчета"}},
    {"menu Справка",
     [](Window& w) { return QStringList{w.NRef->title()} + VisibleItems(w.NRef); },
     {"Справка", "Руководство пользователя", "Примеры решения задач", "-", "О программе"}},
    {"tool bar",
     [](Window& w) {
         // Each tool button reads as "text | tool tip", so both strings are checked in one entry
         // per button.
         QStringList out;
         for (const QToolButton* b : {w.ToolButtonNew, w.ToolButtonOpen, w.ToolButtonSave, w.ToolButtonSaveAs,
                                      w.ToolButtonOutReport})
             out << b->text() + " | " + b->toolTip();
         return out;
     },
     {"Новый | Новый проект", "Открыть | Открыть проект", "Сохранить | Сохранить проект",
      "Сохранить как | Сохранить проект под другим именем", "Вывод отчета | Вывести отчет в формате Word"}},
};

// Fixture shared by all window tests, the parameterised ones included. Its store is constructed
// before the window in each test body and destroyed after it, so the window can read it at
// creation and write it at destruction.
class MainWindowTest : public testing::Test {
  protected:
    // In-memory recent-file store. values maps a key such as "MRU1" to a path, and Exists() is
    // false until something has been stored.
    testing_support::MemoryRecentFileStore recent;
};

// Combines the fixture with the table parameter, so each entry of kExpectations builds its own
// window over its own store.
class MainWindowTexts : public MainWindowTest, public testing::WithParamInterface<Expectation> {};

TEST_P(MainWindowTexts, AsTheProgramGivesThem) {
    // The window is never shown here, so every value is the one set at construction, before the
    // first-showing defaults replace some of them.
    Window w;
    EXPECT_EQ(GetParam().actual(w), GetParam().expected);
}

// The table is fed in order of its entries.
INSTANTIATE_TEST_SUITE_P(Controls, MainWindowTexts, testing::ValuesIn(kExpectations),
                         [](const testing::TestParamInfo<Expectation>& info) {
                             // Names are "Case0", "Case1" and so on, because the labels hold
                             // spaces and Cyrillic letters, which are not allowed in gtest
                             // parameter names. Inserting an entry renumbers all later cases.
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(MainWindowTest, AtCreationTheStandardSectionPageIsShown) {
    Window w;
    // Before any showing, page index 2 is active, matching "chosen 2" in the PageControl_Data
    // expectation.
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_sect_prof);
    EXPECT_EQ(w.PageControl_Data->ActivePage()->Caption(), "Стандартные сечения");
    EXPECT_FALSE(w.TabSheet_Kolonn->TabVisible()) << "the column-model page has no visible tab";
    // Every page other than the column-model one must show its tab. Streaming i names the failing
    // page.
    for (int i = 0; i < w.PageControl_Data->PageCount(); ++i)
        if (w.PageControl_Data->Page(i) != w.TabSheet_Kolonn) {
            EXPECT_TRUE(w.PageControl_Data->Page(i)->TabVisible()) << i;
        }
    // The column-model page is tenth of the eleven pages.
    EXPECT_EQ(w.TabSheet_Kolonn->PageIndex(), 9);
}

TEST_F(MainWindowTest, UndoAndRedoAreNeitherInTheMenuNorOnTheToolBar) {
    // The window is shown and exposed first, because a widget inside an unshown window always
    // reports itself as invisible. Without this, the tool button checks would pass trivially.
    Window w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Each of the two items must be both hidden and disabled, and absent from the visible entries
    // of the Tools menu.
    for (gui::MenuItem* item : {w.NUndo, w.NRedo}) {
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
        EXPECT_FALSE(VisibleItems(w.NTools).contains(item->text()));
    }
    // The shortcuts stay assigned even though both items are hidden and disabled.
    EXPECT_EQ(w.NUndo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(w.NRedo->shortcut(), QKeySequence("Ctrl+Y"));
    EXPECT_FALSE(w.ToolButtonUndo->isVisible());
    EXPECT_FALSE(w.ToolButtonRedo->isVisible());
    // These two checks confirm the tool bar itself is visible, so the hidden Undo and Redo buttons
    // are hidden on their own.
    EXPECT_TRUE(w.ToolButtonNew->isVisible());
    EXPECT_TRUE(w.ToolButtonOutReport->isVisible());
    // The hidden menu items of the File menu.
    EXPECT_FALSE(w.NPreferences->isVisible());
    EXPECT_EQ(w.NPreferences->text(), "Установки");
    EXPECT_FALSE(w.NMRUSeparator->isVisible());
    // With a fresh store every recent entry is empty. Neither these items nor their separator
    // show.
    for (gui::MenuItem* mru : w.RecentItems()) EXPECT_FALSE(mru->isVisible());
}

TEST_F(MainWindowTest, HiddenControlsStayHiddenWhenTheWindowIsShown) {
    // isVisibleTo(page) judges visibility relative to a page, so it works for pages that are not
    // the current tab. Plain isVisible would be false for any control on an unshown page.
    Window w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.BitBtnAddLimit->isVisible());
    EXPECT_FALSE(w.RadioGroup_gruppa->isVisibleTo(w.TabSheet_KonstrParam));
    EXPECT_FALSE(w.GroupBox11->isVisibleTo(w.TabSheet_Common));
    EXPECT_FALSE(w.CheckBox_same_material->isVisibleTo(w.TabSheet_Common));
    // A control that is meant to show must pass the same test, so the hidden results above are not
    // an artefact of the method.
    EXPECT_TRUE(w.RadioButton_Dvutavr->isVisibleTo(w.TabSheet_Common));
}

// The log must hold exactly one line after the first showing. It is then cleared, and one info
// line and one error line are written through the common log functions.
TEST_F(MainWindowTest, MessageLogIsReadOnlyAndShowsTheLogLines) {
    Window w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.RichEditOut->isReadOnly());
    EXPECT_TRUE(w.RichEditOut->font().fixedPitch());
    // The first showing starts a new project, which says so in the log.
    ASSERT_EQ(w.RichEditOut->LineCount(), 1);
    EXPECT_EQ(w.RichEditOut->Lines()[0].text, "Новый проект");
    w.RichEditOut->Clear();
    common::LogInfo("Новый проект");
    common::LogError("Ошибка");
    w.RichEditOut->setFocus();
    // Keys typed into the focused log must not change its text, which proves it is read-only for
    // real input and not only by its flag.
    QTest::keyClicks(w.RichEditOut, "xyz");
    EXPECT_EQ(w.RichEditOut->toPlainText(), "Новый проект\nОшибка");
    ASSERT_EQ(w.RichEditOut->LineCount(), 2);
    // Info lines are drawn in blue (0, 0, 255) and errors in red (255, 0, 0).
    EXPECT_EQ(w.RichEditOut->Lines()[0].colour, QColor(0, 0, 255));
    EXPECT_EQ(w.RichEditOut->Lines()[1].colour, QColor(255, 0, 0));
}

TEST_F(MainWindowTest, ProjectDataStartAsZeroBytes) {
    Window w;
    // Before any showing, the project data serialise to exactly kSize zero bytes. The global
    // CurrentWeldedSection already points at this window's section.
    EXPECT_EQ(w.ProfData->ToBytes(), std::vector<std::uint8_t>(project::SelectProfData::kSize, 0));
    EXPECT_EQ(CurrentWeldedSection, &w.WeldedSection);
    EXPECT_EQ(w.Label_steel->text(), "");
    EXPECT_EQ(w.Label_steel_plate->text(), "");
}

TEST_F(MainWindowTest, FirstShowingSetsTheDefaults) {
    Window w;
    // Texts are placed in the two labels before showing, so the checks below can prove that the
    // first showing clears them.
    w.Label_mass->setText("Масса");
    w.Label_conditions_c->setText("x");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // FormShown must be true before the defaults are read; otherwise the checks would read
    // construction values.
    ASSERT_TRUE(w.FormShown());

    const project::SelectProfData& d = *w.ProfData;
    // 11 is both DvutavrBase and Series, the first series of the standard shown on the GOST tab.
    EXPECT_EQ(d.DvutavrBase, 11);
    EXPECT_EQ(d.TavrBase, 0) << "35 at first, then the new project's 0";
    EXPECT_EQ(d.SeriesItem, 0);
    EXPECT_EQ(d.Series, 11) << "the first I-beam series of ГОСТ Р 57837";
    EXPECT_EQ(w.State.ShownItem, 0);
    EXPECT_EQ(w.State.LoadsEdited, 0);
    EXPECT_EQ(w.WindowReady, 1);
    EXPECT_EQ(w.MuModeShown, 0) << "a new project gives effective lengths lef";

    // After the first showing the Common page is active, whereas at creation the standard-sections
    // page was. The KI and Weld tabs become hidden.
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_Common);
    EXPECT_FALSE(w.TabSheet_KI->TabVisible());
    EXPECT_FALSE(w.TabSheet_Weld->TabVisible());
    EXPECT_EQ(w.PageControl_Dvutavr->ActivePage(), w.TabSheet_GOST);
    // The first showing changes the caption of Label_alfa, which has a double space before α; at
    // creation it has a single space.
    EXPECT_EQ(w.Label_alfa->text(), "Угол  α, град");
    EXPECT_EQ(w.Label_mass->text(), "");
    EXPECT_EQ(w.Label_conditions_c->text(), "");
    EXPECT_EQ(w.RadioGroup_Loads->ItemIndex(), 0);

    // The welded I-section: web 500 x 8 mm, both flanges 300 x 20 mm.
    const sectiondata::SectionRecord& s = w.WeldedSection;
    // The section is filled with the default welded I-section: web height and thickness, then
    // width and thickness of each flange.
    EXPECT_EQ(s.hw, 500);
    EXPECT_EQ(s.tw, 8);
    EXPECT_EQ(s.b1, 300);
    EXPECT_EQ(s.t1, 20);
    EXPECT_EQ(s.b2, 300);
    EXPECT_EQ(s.t2, 20);
    EXPECT_EQ(s.group, -1);
    EXPECT_EQ(s.index, -1) << "the frame reads the shown section back as a welded one";
    EXPECT_EQ(s.orientation, 0);
    EXPECT_EQ(s.kind, sectiondata::kKindISection);
    EXPECT_EQ(s.flag, 0);
    EXPECT_TRUE(s.IsFilled());

    // The beam model frame stands on its page, configured for the section
    // kind 0 and reset by the new project.
    const TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
    // The beam model frame must sit inside the beam-model page, not float as a separate window.
    EXPECT_TRUE(w.TabSheet_BeamModel->isAncestorOf(&beam));
    EXPECT_EQ(beam.ComboBox_place->Items(),
              QStringList({"Ко всему сечению, A", "К верхнему поясу", "К нижнему поясу"}));
    EXPECT_EQ(beam.ComboBox_place->Text(), "Ко всему сечению, A") << "the point loads' page of the new case";
    EXPECT_EQ(beam.Model.CurrentCase, 0) << "-1 until the model is reset";
    EXPECT_EQ(beam.Model.CaseCount, 0);
    // Beam length reads "0" after the new project resets the model.
    EXPECT_EQ(beam.Edit_Length->Text(), "0");
}

TEST_F(MainWindowTest, FirstShowingRunsOnce) {
    // The page is changed after the first showing, and the window is then hidden and shown again.
    // If the defaults ran again, the active page would return to the Common page.
    Window w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.PageControl_Data->SetActivePage(w.TabSheet_KonstrParam);
    w.hide();
    w.show();
    EXPECT_EQ(w.PageControl_Data->ActivePage(), w.TabSheet_KonstrParam);
}

// A click on "Выход" closes the window once the user has said so.
TEST_F(MainWindowTest, ExitButtonClosesTheWindow) {
    // The scripted boxes are set up before the window, so they answer any message box it raises.
    // Expect registers the exact text, the caption " ", the buttons and icon, and the Yes answer.
    testing_support::ScriptedMessageBoxes boxes;
    Window w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // ProjectModified is cleared, and the script lists only the close question.
    w.State.ProjectModified = 0;
    boxes.Expect("Закрыть текущий проект?", " ", platform::kMbYesNo | platform::kMbIconQuestion,
                 platform::kIdYes);
    QTest::mouseClick(w.BitBtnExit, Qt::LeftButton);
    // VerifyAllShown fails if the expected box never appeared, so the window must really ask
    // before closing.
    boxes.VerifyAllShown();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, RecentListIsCreatedWithFiveEmptyPlacesForANewUser) {
    // The fresh store holds nothing, so the window meets a new user.
    ASSERT_FALSE(recent.Exists());
    Window w;
    // Creating the window alone writes exactly five keys, MRU1 to MRU5, each with an empty path.
    ASSERT_EQ(recent.values.size(), 5u);
    for (const char* name : {"MRU1", "MRU2", "MRU3", "MRU4", "MRU5"}) {
        ASSERT_TRUE(recent.values.count(name)) << name;
        EXPECT_EQ(recent.values[name], "");
    }
    for (const QString& entry : w.RecentList) EXPECT_EQ(entry, "");
}

TEST_F(MainWindowTest, RecentListIsReadAtCreationAndWrittenBackAtDestruction) {
    // The store holds only MRU1 and MRU3, so MRU2 is missing.
    recent.values = {{"MRU1", "/home/инженер/Балка.pwkS"}, {"MRU3", "/tmp/Стойка.pwkS"}};
    {
        Window w;
        EXPECT_EQ(w.RecentList[0], "/home/инженер/Балка.pwkS");
        EXPECT_EQ(w.RecentList[1], "") << "a missing value reads as empty";
        EXPECT_EQ(w.RecentList[2], "/tmp/Стойка.pwkS");
        EXPECT_EQ(recent.values.size(), 2u) << "an existing list is not rewritten at creation";
        // Two empty slots in the middle show that empty entries are written too, not skipped.
        w.RecentList = {"/a.pwkS", "/b.pwkS", "", "", "/e.pwkS"};
    }
    const std::map<QString, QString> expected = {
        {"MRU1", "/a.pwkS"}, {"MRU2", "/b.pwkS"}, {"MRU3", ""}, {"MRU4", ""}, {"MRU5", "/e.pwkS"}};
    // After destruction the store holds all five keys, each taking the matching RecentList slot.
    EXPECT_EQ(recent.values, expected);
}

// Each argument is wrapped in double quotes, and the arguments are joined by single spaces. Spaces
// inside an argument stay inside its quotes, and no arguments give an empty line.
TEST(StartUp, CommandLineHoldsTheArgumentsInQuotationMarks) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{}, ""},
        {{"/home/инженер/Балка 1.pwkS"}, "\"/home/инженер/Балка 1.pwkS\""},
        {{"a.pwkS", "b"}, "\"a.pwkS\" \"b\""},
    };
    for (const Case& c : cases) EXPECT_EQ(startup::CommandLineOf(c.arguments), c.line);
}

// The project opened at start: the first argument, its quotation marks taken
// off only when both stand around it.
TEST(StartUp, TheCommandLineNamesItsFirstArgument) {
    // Each case pairs a command line with the path expected from it.
    struct Case {
        std::string line;
        std::string path;
    };
    // Blank lines give an empty path, and a quote on one side only stays in the path. A pair of
    // quotes around nothing gives "".
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\"/home/инженер/Балка 1.pwkS\"", "/home/инженер/Балка 1.pwkS"},
        {"\"/tmp/a.pwkS\" \"/tmp/b.pwkS\"", "/tmp/a.pwkS"},
        {"/tmp/a.pwkS", "/tmp/a.pwkS"},
        {"\"/tmp/a.pwkS", "\"/tmp/a.pwkS"},
        {"/tmp/a.pwkS\"", "/tmp/a.pwkS\""},
        {"\"\"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(startup::CommandLinePath(c.line), c.path) << c.line;
    // Round trip: the path is the first argument only, dots in the file name survive, and the
    // second argument is ignored.
    EXPECT_EQ(startup::CommandLinePath(startup::CommandLineOf({"/tmp/x.y.pwkS", "-extra"})), "/tmp/x.y.pwkS");
}

TEST(StartUp, WindowsAreCreatedOnceMainWindowFirst) {
    // The store is declared before CreateWindows, so it outlives the main window, which writes to
    // it when destroyed.
    testing_support::MemoryRecentFileStore recent;
    // Builds the main window and every secondary window, and sets their global pointers.
    startup::CreateWindows();
    ASSERT_NE(SelectProfilSectForm, nullptr);
    EXPECT_EQ(SelectProfilSectForm->windowTitle(), "Ворник, v.4.1.2");
    // Expected caption of each secondary window. Three windows have an empty caption.
    const std::vector<std::pair<gui::Form*, QString>> windows = {
        {AboutProgForm, "О программе"},
        {Add_LimitForm, "Задание ограничений на прогиб"},
        {Advanced_gamma_cForm, "Расширенный выбор коэффициента условий работы "},
        {Advanced_gamma_nForm, "Расширенный выбор коэффициента надежности по ответственности"},
        {Define_Material_VELTForm, "Выбрать материал"},
        {DefineQBalForm, "Задание распределенной нагрузки на балке"},
        {Help_FlexCompForm, "Выбор коэффициентов предельной гибкости сжатых элементов"},
        {Help_FlexTensForm, "Выбор коэффициентов предельной гибкости растянутых элементов"},
        {HelpClassForm, "Классы элементов конструкций"},
        {HelpKoeffLengthForm,
         "Коэффициенты расчетной длины колонн в зависимости от закрепления концов и вида нагрузки "},
        {PreferencesForm, "Установка файлов XML"},
        {RichReportForm, ""},
        {HelpForm, "Справка"},
        {Help_Algor_Form, ""},
        {Help_delta_Alg_1Form, ""},
        {DrawRSUForm, "РСУ на участке конструктивного элемента"},
        {SelectMod_ParamForm, "Выбрать сечение"},
        {OutGraphicForm, "Построение графика"},
        {TablZagrForm, "Таблицы нагрузок"},
        {ZagrPlusForm, "Добавить загружение"},
        {CombLoadForm, "Сочетания загружений"},
        {Weld_ParamForm, "Параметры сварных швов"},
    };
    for (const auto& [window, caption] : windows) {
        ASSERT_NE(window, nullptr) << caption.toStdString();
        EXPECT_EQ(window->Caption(), caption);
        // No secondary window may end the program when closed. The main window keeps this
        // attribute, as checked below.
        EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose)) << "only the main window ends the program";
        EXPECT_FALSE(window->Visible()) << caption.toStdString();
    }
    // The hidden staging window starts empty and its button does nothing; the
    // free-standing rack frame is another frame than the page's, never shown.
    EXPECT_TRUE(RichReportForm->RichEditOut->toPlainText().isEmpty());
    // The staging window's button is clicked while the window is hidden, and its text must still
    // be empty afterwards.
    RichReportForm->Button1->Click();
    EXPECT_TRUE(RichReportForm->RichEditOut->toPlainText().isEmpty());
    EXPECT_FALSE(RichReportForm->Visible());
    ASSERT_NE(RackLoadFrame, nullptr);
    // The standalone rack frame must be a different object from the one embedded in the main
    // window.
    EXPECT_NE(RackLoadFrame, SelectProfilSectForm->RackLoadFrame1);
    EXPECT_FALSE(RackLoadFrame->isVisible());
    EXPECT_FALSE(RackLoadFrame->testAttribute(Qt::WA_QuitOnClose));
    // The design-force window answers the window's hooks.
    ASSERT_TRUE(SelectProfilSectForm->Hooks.RsuWindowVisible);
    EXPECT_FALSE(SelectProfilSectForm->Hooks.RsuWindowVisible());
    ASSERT_TRUE(SelectProfilSectForm->Hooks.ReportPictures);
    EXPECT_TRUE(SelectProfilSectForm->testAttribute(Qt::WA_QuitOnClose));
    // The uniform load dialog reads the current element's length (mm).
    SelectProfilSectForm->ProfData->L[1] = 4500;
    SelectProfilSectForm->State.CurrentElement = 1;
    DefineQBalForm->FormShow();
    EXPECT_EQ(DefineQBalForm->Edit_Len->Text(), "4500");
    // Destroying the windows resets each sampled global pointer to null.
    startup::DestroyWindows();
    EXPECT_EQ(SelectProfilSectForm, nullptr);
    EXPECT_EQ(HelpForm, nullptr);
    EXPECT_EQ(SelectMod_ParamForm, nullptr);
    EXPECT_EQ(CombLoadForm, nullptr);
    EXPECT_EQ(DrawRSUForm, nullptr);
    EXPECT_EQ(OutGraphicForm, nullptr);
    EXPECT_EQ(RichReportForm, nullptr);
    EXPECT_EQ(RackLoadFrame, nullptr);
    EXPECT_EQ(Advanced_gamma_cForm, nullptr);
    // The store still holds five keys after the main window is gone.
    EXPECT_EQ(recent.values.size(), 5u) << "the recent list is written when the main window goes";
}

// Every text a window or dialog shows: captions, labels, buttons, group
// titles, tabs, list items, headers and tool tips.
QStringList ShownTexts(QWidget* root) {
    // The list starts with the window's own title.
    QStringList texts{root->windowTitle()};
    // findChildren searches the whole widget tree, so nested labels, buttons, groups, tab bars and
    // combos are all read. Every widget contributes its tool tip, empty or not.
    for (QWidget* x : root->findChildren<QWidget*>()) {
        texts << x->toolTip();
        if (auto* l = qobject_cast<QLabel*>(x)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(x)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(x)) texts << g->title();
        if (auto* t = qobject_cast<QTabBar*>(x))
            for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
        if (auto* c = qobject_cast<QComboBox*>(x))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        // Grids contribute only row 0 (their headers), read column by column.
        if (auto* g = dynamic_cast<gui::StringGrid*>(x))
            for (int col = 0; col < g->ColCount(); ++col) texts << g->Cell(col, 0);
    }
    // Actions add both their text and their tool tip, which covers menus and tool buttons.
    for (QAction* a : root->findChildren<QAction*>()) texts << a->text() << a->toolTip();
    // Empty strings from missing tool tips or captions are removed, so they never reach the word
    // checks.
    texts.removeAll(QString());
    return texts;
}

// The windows speak finished Russian: no English word (symbols of the code
// such as Rwf or lef, font names and «Word» are no words of ours) and none
// of the misspellings users once met.
TEST(StartUp, EveryWindowSpeaksFinishedRussian) {
    // The store is declared first, so it outlives the windows.
    testing_support::MemoryRecentFileStore recent;
    startup::CreateWindows();
    // The seventeen windows whose shown texts are checked.
    const std::vector<QWidget*> windows = {
        SelectProfilSectForm, AboutProgForm,    Advanced_gamma_cForm, Advanced_gamma_nForm, Define_Material_VELTForm,
        DefineQBalForm,       Help_FlexCompForm, Help_FlexTensForm,   HelpClassForm,        HelpKoeffLengthForm,
        HelpForm,             DrawRSUForm,      OutGraphicForm,       TablZagrForm,         ZagrPlusForm,
        CombLoadForm,         Weld_ParamForm};
    // Allowed words must match a whole run of Latin letters. "lef" passes, but a longer run such
    // as "lefX" would be flagged. In "lef_XY", "XY" is too short for the pattern.
    const QStringList symbols = {"Word", "Lef", "lef", "Rwf", "Rwz", "Run", "Rwy", "mailto",
                                 "Arial", "Cyr", "Times", "New", "Roman", "Courier"};
    // Unlike the Latin words, these are found as substrings anywhere in a text, so entries with
    // spaces, digits or punctuation work too.
    const QStringList typos = {"Сочетния", "коэффицинты", "последего", "привареннная", "сортамет",
                               "полки )", "полки)", "Прокатной двутавр", "ребрер", "максималаьному",
                               "8.5.18, 8.5.18", "fi_y", "beta_", "gamma_w", "сврных", "Untitled", "1e16"};
    // Only runs of three or more Latin letters count as words, which lets short symbols through.
    const QRegularExpression latinWord("[A-Za-z]{3,}");
    QStringList found;
    for (QWidget* w : windows)
        for (const QString& text : ShownTexts(w)) {
            // globalMatch walks every match in the text. Each unlisted word is reported together
            // with the whole text it came from.
            for (auto it = latinWord.globalMatch(text); it.hasNext();) {
                const QString word = it.next().captured();
                if (!symbols.contains(word)) found << word + " in «" + text + "»";
            }
            for (const QString& typo : typos)
                if (text.contains(typo)) found << typo + " in «" + text + "»";
        }
    // The same text can be found more than once, so duplicates are removed. Each finding then
    // appears once, on its own line, in the failure message.
    found.removeDuplicates();
    EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
    // The windows are destroyed while the store still exists.
    startup::DestroyWindows();
}

}  // namespace
