/*
 * Builds and runs the main window for picking and checking steel sections: the menu and tool bar,
 * eleven data pages in PageControl_Data (each in a scroll area), the command buttons, the scheme
 * frame at the right and the message log below. The constructor builds every widget first, then
 * binds handlers through the Bind* methods, installs a log sink writing to RichEditOut, and only
 * then calls FormCreate and KeepModelsAsSaved. State is shared through globals:
 * SelectProfilSectForm, CurrentWeldedSection and the message log sink, which the destructor
 * restores. FormShow runs once, after the first non-spontaneous show.
 */
#include "mainwindow/select_profil_sect_form.h"

#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "drawings/draw_rsu_frame.h"
#include "platform/qt/fonts.h"
#include "sectiondata/steels.h"

// The running window; the destructor sets it back to null only when it still points at the window
// being destroyed.
TSelectProfilSectForm* SelectProfilSectForm = nullptr;
using Form = TSelectProfilSectForm;
// The eight min/max size limits of the welded section. Each entry holds member pointers to the
// label and edit it creates, plus its caption and start text. BuildWeldedPage walks the table in
// order and puts entry i at grid row i / 2 and column pair 2 * (i % 2), so each min sits left of
// its max: the first pair (flange thickness) fills row 0 and the last (web height) fills row 3.
const Form::SizeLimit Form::kSizeLimits[8] = {
    {&Form::Label_min_tpol, &Form::Edit_min_tpol, "Мин. толщина полки", "10"},
    {&Form::Label_max_tpol, &Form::Edit_max_tpol, "Макс. толщина полки", "40"},
    {&Form::Label_min_bpol, &Form::Edit_min_bpol, "Мин. ширина полки", "200"},
    {&Form::Label_max_bpol, &Form::Edit_max_bpol, "Макс. ширина полки", "800"},
    {&Form::Label_min_tsten, &Form::Edit_min_tsten, "Мин. толщина стенки", "6"},
    {&Form::Label_max_tsten, &Form::Edit_max_tsten, "Макс. толщина стенки", "20"},
    {&Form::Label_min_hsten, &Form::Edit_min_hsten, "Мин. высота стенки", "300"},
    {&Form::Label_max_hsten, &Form::Edit_max_hsten, "Макс. высота стенки", "1000"},
};
// The constructor sets this to the window's WeldedSection before the welded page is built, since
// TSect_Param_WeldFrame takes it at construction; the destructor clears it only while it still
// points there.
sectiondata::SectionRecord* CurrentWeldedSection = nullptr;

namespace {

using gui::Button;
using gui::CheckBox;
using gui::ComboBox;
using gui::Edit;
using gui::LabeledEdit;
using gui::RadioButton;
using gui::RadioGroup;

// The tooltip of StringGrid_RSU: the units of its columns and how a row with qz is split into the
// two combinations the check runs.
const char* const kRsuGridHint =
    "N, кН; My, кН·м; Qz, кН; Mz, кН·м; Qy, кН; qz, кН/м.\n"
    "В строке с распределенной нагрузкой qz значения My и Qz включают qz: My — наибольший момент\n"
    "(в середине элемента), Qz — наибольшая поперечная сила (на опорах). Расчет выполняется\n"
    "для двух сочетаний: My − qz·L²/8 с Qz (на опорах) и My с Qz − qz·L/2 (в середине элемента).";

// The series of rolled I-beams for ComboBox_Dvutavr on the ГОСТ tab; ComboBox_Dvutavr_TU on the ТУ
// tab uses the next list, and each starts at item 0.
const QStringList kDvutavrGost = {
    "Балочный нормальный (Б)",      "Балочный широкополочный (Ш)", "Колонный (К)", "Свайный (С)",
    "Дополнительный балочный (ДБ)", "Дополнительный колонный (ДК)"};
const QStringList kDvutavrTu = {"Узкополочный (У)",   "Нормальный (Б)", "Широкополочный (Ш)",
                                "Среднеполочный (Д)", "Колонный (К)",   "Свайный (С)"};
// One list feeds both hidden combo boxes on GroupBox11, ComboBox_Dvutavr_comp and
// ComboBox_Tavr_comp, so their item indexes match.
const QStringList kComposedSeries = {
    "Балочный нормальный",     "Балочный широкополочный", "Колонный", "Свайный",
    "Дополнительный балочный", "Дополнительный колонный"};

QLabel* NewLabel(const QString& caption, QWidget* parent = nullptr) {
    return new QLabel(caption, parent);
}

// A result line that the commands fill.
QLabel* NewResultLabel() {
    // Word wrap lets a long result break within its column rather than set the column's least
    // width to the whole line.
    auto* l = new QLabel;
    l->setWordWrap(true);
    return l;
}

// The least width of a result page's column of factors ("1.23" and its room).
constexpr int kFactorColumnWidth = 70;

// The widest value a number field of the window shows whole.
const QString kNumberSample = "00000.00";

// Every number field of the window is made here, capped at width (60 unless given) and then fitted
// to kNumberSample.
Edit* NewNumberEdit(const QString& text, int width = 60) {
    auto* e = new Edit(text);
    e->setMaximumWidth(width);
    e->FitWidthTo(kNumberSample);
    return e;
}

// label | field rows of a form.
void AddRow(QGridLayout* grid, int row, QWidget* label, QWidget* field, int col = 0) {
    grid->addWidget(label, row, col);
    grid->addWidget(field, row, col + 1);
}

// A page's contents inside a scroll area: where the window gives a page
// less room than its controls need, the page scrolls and the window keeps
// its size, and no text is cut.
QWidget* Scrolled(QWidget* contents) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // A resizable widget is stretched to fill the area while there is room; scrollbars appear only
    // when the area is smaller than the contents' least size.
    area->setWidgetResizable(true);
    area->setWidget(contents);
    return area;
}

// The layout every tab page gets: 6 px margins and 4 px between controls, installed on owner
// itself.
QVBoxLayout* Column(QWidget* owner) {
    auto* v = new QVBoxLayout(owner);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    return v;
}

}  // namespace

TSelectProfilSectForm::TSelectProfilSectForm(QWidget* parent)
    : QMainWindow(parent), ProfData(std::make_unique<project::SelectProfData>()) {
    setWindowTitle(kInitialCaption);
    // This must precede BuildWeldedPage, which hands CurrentWeldedSection to
    // TSect_Param_WeldFrame; if it were set any later, the frame would get whatever the global
    // held before.
    CurrentWeldedSection = &WeldedSection;
    // Likewise, this is set before the two TSectSelectCom_ParamFrame frames are built from
    // FrameLink on the standard and composed pages.
    FrameLink.Section = &CurrentSection;

    // Creates NExit, NHelpCapt, NExample and NRefProg, which the handler lines at the end of the
    // constructor dereference, so this has to run first.
    BuildMenuAndToolBar();

    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(4, 2, 4, 4);
    outer->setSpacing(4);

    // Pages with the buttons under them, and the scheme frame at the right.
    auto* upper = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    PageControl_Data = new gui::PageControl;
    // Eleven pages, in the order of their tabs; the captions keep their leading and trailing
    // spaces as given.
    TabSheet_Common = PageControl_Data->AddPage("Общие данные");
    TabSheet_Part = PageControl_Data->AddPage(" Длины элементов и расчетные сочетания усилий");
    TabSheet_sect_prof = PageControl_Data->AddPage("Стандартные сечения");
    TabSheet_KI = PageControl_Data->AddPage(" Коэффициенты использования");
    TabSheet_Weld = PageControl_Data->AddPage("Параметры сечения сварного двутавра");
    TabSheetPerfor = PageControl_Data->AddPage("Параметры балки с перфорированной стенкой");
    TabSheet_KonstrParam = PageControl_Data->AddPage("Конструктивные параметры ");
    TabSheet_BeamModel = PageControl_Data->AddPage("Расчетная модель балки");
    TabSheet_sect_comp = PageControl_Data->AddPage("Составные сечения");
    TabSheet_Kolonn = PageControl_Data->AddPage("Расчетная модель колонны");
    TabSheet_RackModel = PageControl_Data->AddPage("Расчетная модель стойки");

    // Each page's contents come from their own Build method, are wrapped in a scroll area and
    // placed in the tab's Column layout; the two load frames further down go in the same way,
    // without a Build method.
    Column(TabSheet_Common)->addWidget(Scrolled(BuildCommonPage()));
    Column(TabSheet_Part)->addWidget(Scrolled(BuildLengthPage()));
    Column(TabSheet_sect_prof)->addWidget(Scrolled(BuildStandardSectionPage()));
    Column(TabSheet_KI)->addWidget(Scrolled(BuildResultPage()));
    Column(TabSheet_Weld)->addWidget(Scrolled(BuildWeldedPage()));
    Column(TabSheetPerfor)->addWidget(Scrolled(BuildPerforatedPage()));
    Column(TabSheet_KonstrParam)->addWidget(Scrolled(BuildDesignParameterPage()));
    BalkaLoadFrame1 = new TBalkaLoadFrame;
    // The load frames' pages scroll where the frames need more room than
    // they get; their least size follows their tabs and tables as these
    // change (a least size fixed now would keep the room of tabs that are
    // hidden later).
    Column(TabSheet_BeamModel)->addWidget(Scrolled(BalkaLoadFrame1));
    Column(TabSheet_sect_comp)->addWidget(Scrolled(BuildComposedPage()));
    RackLoadFrame1 = new TRackLoadFrame;
    Column(TabSheet_RackModel)->addWidget(Scrolled(RackLoadFrame1));
    // TabSheet_Kolonn gets no contents here and its tab starts hidden; the rack model is shown on
    // TabSheet_RackModel through RackLoadFrame1.
    TabSheet_Kolonn->SetTabVisible(false);
    // Once the results' page joins the others their captions take two lines
    // where one would make the bar scroll (a 1280 × 800 screen).
    PageControl_Data->SetWrapCaptions(true);
    // The window does not grow past the screen for its bar: with more pages
    // shown than any section kind shows, the bar scrolls.
    PageControl_Data->SetKeepTabsInSight(false);
    // The window opens on the standard sections page.
    PageControl_Data->SetActivePage(TabSheet_sect_prof);
    left->addWidget(PageControl_Data, 1);

    auto* buttons = new QHBoxLayout;
    BitBtnExec = new Button("Выполнить подбор сечения ");
    BitBtnCheck = new Button("Выполнить расчет для заданного сечения");
    BitBtn_OutWord = new Button("Вывести отчет в формате Word");
    BitBtnExit = new Button("Выход");
    BitBtnAddLimit = new Button("Задать или изменить ограничения");
    // BitBtnAddLimit is added to the button row like the others but is hidden from the start.
    BitBtnAddLimit->hide();
    // Icons come from the current style's standard set; BitBtnAddLimit gets none.
    BitBtnExec->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    BitBtnCheck->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn_OutWord->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    BitBtnExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The row order is: run the selection, check the given section, Word report, exit, and then
    // the hidden limits button.
    for (Button* b : {BitBtnExec, BitBtnCheck, BitBtn_OutWord, BitBtnExit, BitBtnAddLimit})
        buttons->addWidget(b);
    left->addLayout(buttons);
    upper->addLayout(left, 1);

    Draw_RSU_Frame1 = new TDraw_RSU_Frame;
    // The scheme keeps its own width; the pages take the rest of the window.
    // The models' «в реальном масштабе» box, hidden until then, shows whole.
    const QMargins schemeMargins = Draw_RSU_Frame1->layout()->contentsMargins();
    // The maximum width is the largest of 260 px, the frame's least width, and the real-scale
    // box's width plus the frame's left and right margins. For example, a box 230 px wide with
    // margins of 9 and 9 needs 248, so 260 wins unless the least width is larger. The scheme is
    // added with no stretch factor while the pages' column has 1, so the pages take the spare
    // width.
    Draw_RSU_Frame1->setMaximumWidth(std::max({260, Draw_RSU_Frame1->minimumSizeHint().width(),
                                               Draw_RSU_Frame1->CheckBox_RealScale->sizeHint().width() +
                                                   schemeMargins.left() + schemeMargins.right()}));
    upper->addWidget(Draw_RSU_Frame1);
    outer->addLayout(upper, 1);

    // The message log.
    GroupBox_Out = new QGroupBox;
    auto* logLayout = new QVBoxLayout(GroupBox_Out);
    logLayout->setContentsMargins(4, 4, 4, 4);
    RichEditOut = new gui::RichText;
    // A fixed-pitch font at the default point size, with no wrapping and both scrollbars always
    // shown, so each message keeps its own line and long lines scroll sideways.
    RichEditOut->setFont(gui::FixedPitchFont(QFont().pointSize()));
    RichEditOut->setLineWrapMode(QTextEdit::NoWrap);
    RichEditOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed 84 px height: when the window grows, the upper row, added with stretch 1, takes all
    // the extra height and the log stays as it is.
    RichEditOut->setFixedHeight(84);
    logLayout->addWidget(RichEditOut);
    outer->addWidget(GroupBox_Out);

    setCentralWidget(central);
    // The start size; the scroll areas around the pages let the window be made smaller than the
    // pages' contents.
    resize(1340, 690);

    // Both exit paths, the button and the File menu item, end in close().
    BitBtnExit->OnClick = [this] { BitBtnExitClick(); };
    NExit->OnClick = [this] { NExitClick(); };
    NHelpCapt->OnClick = [this] { NHelpCaptClick(); };
    NExample->OnClick = [this] { NExampleClick(); };
    NRefProg->OnClick = [this] { NRefProgClick(); };
    // Stored in Hooks; OpenProject(1) runs only when the hook is invoked.
    Hooks.OpenProjectFromCommandLine = [this] { OpenProject(1); };
    // The Bind* calls follow every Build method, so every control created above already exists
    // when they run.
    BindInputHandlers();
    BindSectionHandlers();
    BindProjectHandlers();
    BindReportHandlers();
    BindSchemeHandlers();
    BindComposedHandlers();
    BindSettingsHandlers();
    BindSketchHandlers();
    BindModelCaseHooks();
    BindLoadSourceHandlers();
    BindModelFrameHandlers();
    BindChangeMarks();

    // The sink writes to RichEditOut, so it is made after that widget; the sink it replaces is
    // kept in previousLogSink_ for the destructor to put back.
    logSink_ = std::make_unique<gui::RichTextLogSink>(*RichEditOut);
    previousLogSink_ = platform::SetMessageLogSink(logSink_.get());

    // FormCreate runs after the handlers and the log sink are in place, so anything it sends to
    // the message log shows in RichEditOut.
    FormCreate();
    KeepModelsAsSaved();
}

TSelectProfilSectForm::~TSelectProfilSectForm() {
    // FormDestroy runs first, while the widgets and the archive still exist.
    FormDestroy();
    project::ArchiveClose(CurrentArchive);
    sectiondata::SetCurrentMaterialSource(nullptr);
    // The previous sink goes back before the body ends, because logSink_ and then, in the
    // QMainWindow destructor, RichEditOut are destroyed right after it.
    platform::SetMessageLogSink(previousLogSink_);
    // Both globals are cleared only when they still point at this window, so a newer window's
    // values survive.
    if (CurrentWeldedSection == &WeldedSection) CurrentWeldedSection = nullptr;
    if (SelectProfilSectForm == this) SelectProfilSectForm = nullptr;
}

void TSelectProfilSectForm::BuildMenuAndToolBar() {
    // Every menu item is created with the window as its parent, so the window owns and deletes it.
    auto item = [this](const QString& caption) { return new gui::MenuItem(caption, this); };

    NFile = menuBar()->addMenu("Файл");
    NNew = item("Новый");
    NOpen = item("Открыть");
    NSave = item("Сохранить");
    NSaveAs = item("Сохранить как");
    NPreferences = item("Установки");
    // NPreferences is added to the File menu but hidden.
    NPreferences->setVisible(false);
    // The five recent-file items start with empty captions; they are added hidden below, together
    // with their separator.
    NMRU1 = item("");
    NMRU2 = item("");
    NMRU3 = item("");
    NMRU4 = item("");
    NMRU5 = item("");
    NExit = item("Выход");
    NNew->setToolTip("Новый проект");
    NOpen->setToolTip("Открыть проект");
    NSave->setToolTip("Сохранить проект");
    NSaveAs->setToolTip("Сохранить проект под другим именем");
    NNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    NOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    NSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    NSaveAs->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    for (QAction* a :
         {static_cast<QAction*>(NNew), static_cast<QAction*>(NOpen), static_cast<QAction*>(NSave),
          static_cast<QAction*>(NSaveAs), static_cast<QAction*>(NPreferences)})
        NFile->addAction(a);
    // The separator over the recent items is hidden with them; N2, before "Выход", stays visible.
    NMRUSeparator = NFile->addSeparator();
    NMRUSeparator->setVisible(false);
    for (gui::MenuItem* mru : RecentItems()) {
        mru->setVisible(false);
        NFile->addAction(mru);
    }
    N2 = NFile->addSeparator();
    NFile->addAction(NExit);

    NTools = menuBar()->addMenu("Инструменты");
    NUndo = item("Отменить");
    NRedo = item("Вернуть");
    // Ctrl+Z and Ctrl+Y are assigned, but both items start disabled and hidden.
    NUndo->setShortcut(QKeySequence("Ctrl+Z"));
    NRedo->setShortcut(QKeySequence("Ctrl+Y"));
    NUndo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    NRedo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    for (gui::MenuItem* a : {NUndo, NRedo}) {
        a->setEnabled(false);
        a->setVisible(false);
        NTools->addAction(a);
    }
    NToolsSeparator = NTools->addSeparator();
    NOutReport = item("Вывод отчета");
    NOutReport->setToolTip("Вывести отчет в формате Word");
    NOutReport->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    NTools->addAction(NOutReport);

    NRef = menuBar()->addMenu("Справка");
    // The Help menu holds the user guide and the worked examples, then a separator, then "О
    // программе".
    NHelpCapt = item("Руководство пользователя");
    NExample = item("Примеры решения задач");
    NRefProg = item("О программе");
    NRef->addAction(NHelpCapt);
    NRef->addAction(NExample);
    N1 = NRef->addSeparator();
    NRef->addAction(NRefProg);

    // The tool buttons run the menu items they stand for.
    ToolBar1 = addToolBar("Панель инструментов");
    // The bar can be neither moved nor floated, and it shows each action's text beside a 16 × 16
    // icon.
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setIconSize(QSize(16, 16));
    // Adds the action to the bar and returns the QToolButton Qt makes for it, so each ToolButton*
    // member and its menu item share one QAction and one handler.
    auto button = [this](QAction* action) {
        ToolBar1->addAction(action);
        return static_cast<QToolButton*>(ToolBar1->widgetForAction(action));
    };
    ToolButtonNew = button(NNew);
    ToolButtonOpen = button(NOpen);
    ToolButtonSave = button(NSave);
    ToolButtonSaveAs = button(NSaveAs);
    ToolBar1->addSeparator();
    ToolButtonUndo = button(NUndo);
    ToolButtonRedo = button(NRedo);
    ToolButtonOutReport = button(NOutReport);
}

QWidget* TSelectProfilSectForm::BuildCommonPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(4);

    // Section kind with the series under it.
    auto* first = new QVBoxLayout;
    // "Двутавры прокатные" starts checked. All five buttons share the group box as their parent,
    // so Qt keeps only one of them checked at a time.
    GroupBox_SectKind = new QGroupBox(" Тип сечения ");
    auto* kind = new QVBoxLayout(GroupBox_SectKind);
    kind->setSpacing(3);
    RadioButton_Dvutavr = new RadioButton("Двутавры прокатные");
    RadioButton_Dvutavr->setChecked(true);
    RadioButton_Weld = new RadioButton("Двутавры сварные");
    RadioButtonPerfor = new RadioButton("Балки с перфорированной стенкой");
    RadioButton_Tube = new RadioButton(kTubeCaption);
    RadioButton_ComposedBeam = new RadioButton("Составные балки");
    for (RadioButton* r : {RadioButton_Dvutavr, RadioButton_Weld, RadioButtonPerfor, RadioButton_Tube,
                           RadioButton_ComposedBeam})
        kind->addWidget(r);

    // One tab per standard, each holding its own series list; the ГОСТ tab is active and the
    // control is at most 70 px high.
    PageControl_Dvutavr = new gui::PageControl;
    TabSheet_GOST = PageControl_Dvutavr->AddPage("ГОСТ Р 57837");
    TabSheet_TU = PageControl_Dvutavr->AddPage("ТУ 24107-016-00186269-2021");
    ComboBox_Dvutavr = new ComboBox(kDvutavrGost, 0, ComboBox::Style::DropDownList);
    ComboBox_Dvutavr_TU = new ComboBox(kDvutavrTu, 0, ComboBox::Style::DropDownList);
    Column(TabSheet_GOST)->addWidget(ComboBox_Dvutavr);
    Column(TabSheet_TU)->addWidget(ComboBox_Dvutavr_TU);
    PageControl_Dvutavr->SetActivePage(TabSheet_GOST);
    PageControl_Dvutavr->setMaximumHeight(70);
    // The standards' tabs break onto two lines where the column is
    // narrower than they are on one (a 1280 × 800 screen).
    kind->addWidget(PageControl_Dvutavr);

    ComboBox_Tube =
        new ComboBox({"Квадратные", "Прямоугольные ", "Круглые"}, 0, ComboBox::Style::DropDownList);
    ComboBox_ComposedBeam =
        new ComboBox({"Тавр+пластина, приваренная к стенке снизу  ",
                      "Тавр+пластина, приваренная к стенке сверху ", "Двутавр+пластина, приваренная снизу"},
                     0, ComboBox::Style::DropDownList);
    // The two tees differ only in their last word: the closed list shows
    // its item whole on two lines in the narrow column.
    ComboBox_ComposedBeam->SetTwoLineItems(true);
    kind->addWidget(ComboBox_Tube);
    kind->addWidget(ComboBox_ComposedBeam);
    // CheckBox_same_material sits in the kind group but is hidden from the start.
    CheckBox_same_material = new CheckBox("Материал профиля и пластины различный");
    CheckBox_same_material->hide();
    kind->addWidget(CheckBox_same_material);
    first->addWidget(GroupBox_SectKind);

    // The panel is hidden at once: its two combo boxes exist and keep a selection, but they are
    // never shown.
    GroupBox11 = new QGroupBox("Невидимая панель  ");
    auto* hidden = new QVBoxLayout(GroupBox11);
    ComboBox_Dvutavr_comp = new ComboBox(kComposedSeries, 0, ComboBox::Style::DropDownList);
    ComboBox_Tavr_comp = new ComboBox(kComposedSeries, 0, ComboBox::Style::DropDownList);
    hidden->addWidget(ComboBox_Dvutavr_comp);
    hidden->addWidget(ComboBox_Tavr_comp);
    GroupBox11->hide();
    first->addWidget(GroupBox11);

    // Label_plane is bold and starts by saying that no element lengths are set.
    Label_plane = new QLabel("Длины участков не заданы ");
    QFont bold = Label_plane->font();
    bold.setBold(true);
    Label_plane->setFont(bold);
    first->addWidget(Label_plane);
    first->addStretch(1);
    // The three columns share the width in the ratio 11 : 10 : 10.
    columns->addLayout(first, 11);

    // Size limits and the deflection check.
    auto* second = new QVBoxLayout;
    CheckBoxAddLimit = new CheckBox("Учитывать ограничения на размеры сечения");
    second->addWidget(CheckBoxAddLimit);
    GroupBox_AddLimit = new QGroupBox(" Ограничения на размеры сечений ");
    auto* limits = new QGridLayout(GroupBox_AddLimit);
    Label_width = NewLabel("Ширина полки, мм");
    Edit_width = NewNumberEdit("0");
    Label_height = NewLabel("Высота профиля, мм");
    Edit_height = NewNumberEdit("0");
    // Label1 explains that 0 in Edit_width or Edit_height means no limit, and it spans both
    // columns of the grid.
    Label1 = NewLabel("* 0 означает, что ограничение не задано ");
    AddRow(limits, 0, Label_width, Edit_width);
    AddRow(limits, 1, Label_height, Edit_height);
    limits->addWidget(Label1, 2, 0, 1, 2);
    // The limits group starts disabled, under CheckBoxAddLimit.
    GroupBox_AddLimit->setEnabled(false);
    second->addWidget(GroupBox_AddLimit);

    GroupBox3 = new QGroupBox("Проверка ограничений по прогибу ");
    auto* deflection = new QGridLayout(GroupBox3);
    Label_span = NewLabel("Размер пролета здания*, м");
    Edit_span = NewNumberEdit("0");
    Label_span_note = NewLabel("*При нулевом значении равен пролету балки");
    Label_strela = NewLabel("Строительный подъем, мм");
    Edit_strela = NewNumberEdit("0");
    Label_Delta_lim = NewLabel("Относительный предельный прогиб балки");
    // The first item takes the limit from СП 20.13330; the other six are fixed fractions of the
    // span, from l/120 to l/350.
    ComboBox_Delta_lim =
        new ComboBox({"По СП 20.13330, Д.2.1", "l/120", "l/150", "l/200", "l/250", "l/300", "l/350"}, 0,
                     ComboBox::Style::DropDownList);
    AddRow(deflection, 0, Label_span, Edit_span);
    deflection->addWidget(Label_span_note, 1, 0, 1, 2);
    AddRow(deflection, 2, Label_strela, Edit_strela);
    deflection->addWidget(Label_Delta_lim, 3, 0, 1, 2);
    deflection->addWidget(ComboBox_Delta_lim, 4, 0, 1, 2);
    second->addWidget(GroupBox3);
    second->addStretch(1);
    columns->addLayout(second, 10);

    // Source of the design forces, stiffeners, materials.
    auto* third = new QVBoxLayout;
    // There are three sources of the design forces (typed by the user, from the beam model, from
    // the rack model), and the first is selected.
    RadioGroup_Loads = new RadioGroup(
        "Расчетные сочетания усилий ",
        {"Задаются пользователем", "Из расчетной модели балки", "Из расчетной модели стойки"}, 0);
    third->addWidget(RadioGroup_Loads);

    GroupBox_Edge = new QGroupBox("Ребра жесткости ");
    auto* edge = new QGridLayout(GroupBox_Edge);
    // The step choice has no title of its own and starts at "Шаг ребер не задан".
    RadioGroup_CheckEdge = new RadioGroup("", {"Шаг ребер не задан", "Шаг ребер задан"}, 0);
    // The field starts at kStartUpStiffenerStep; AddRow puts its caption in the grid's label
    // column with the field beside it.
    LabeledEdit_a = new LabeledEdit("Шаг поперечных ребер (мм)   ", kStartUpStiffenerStep);
    LabeledEdit_a->setMaximumWidth(70);
    LabeledEdit_a->FitWidthTo(kNumberSample);
    // The caption wraps beside its field, so that the column stays narrow
    // enough for the page to show whole at 1280 × 800.
    LabeledEdit_a->EditLabel->setWordWrap(true);
    CheckBox_edge_choose = new CheckBox("Подобрать ребра жесткости");
    RadioGroup_1_or_2 = new RadioGroup("", {"Односторонние", "Парные симметричные"}, 0);
    edge->addWidget(RadioGroup_CheckEdge, 0, 0, 1, 2);
    AddRow(edge, 1, LabeledEdit_a->EditLabel, LabeledEdit_a);
    edge->addWidget(CheckBox_edge_choose, 2, 0, 1, 2);
    edge->addWidget(RadioGroup_1_or_2, 3, 0, 1, 2);
    third->addWidget(GroupBox_Edge);

    // The profile and plate materials each get a tab with a wrapped steel label, a panel and a
    // choose button; only the profile tab has the weld parameters button.
    PageControl_material = new gui::PageControl;
    TabSheet_profil = PageControl_material->AddPage("Материал профиля");
    TabSheet_plate = PageControl_material->AddPage("Материал пластины");
    {
        auto* v = Column(TabSheet_profil);
        Label_steel = new QLabel;
        Label_steel->setWordWrap(true);
        Panel_mater = new gui::Panel;
        BitBtnMaterial = new Button("Выбрать/изменить материал");
        SpeedButton_WeldParam = new Button("Параметры сварных швов");
        v->addWidget(Label_steel);
        v->addWidget(Panel_mater);
        v->addWidget(BitBtnMaterial);
        v->addWidget(SpeedButton_WeldParam);
    }
    {
        auto* v = Column(TabSheet_plate);
        Label_steel_plate = new QLabel;
        Label_steel_plate->setWordWrap(true);
        Panel_mater_plate = new gui::Panel;
        BitBtnMaterial_plate = new Button("Выбрать/изменить материал");
        v->addWidget(Label_steel_plate);
        v->addWidget(Panel_mater_plate);
        v->addWidget(BitBtnMaterial_plate);
    }
    // The profile material tab is shown first.
    PageControl_material->SetActivePage(TabSheet_profil);
    third->addWidget(PageControl_material);
    third->addStretch(1);
    columns->addLayout(third, 10);
    return page;
}

QWidget* TSelectProfilSectForm::BuildLengthPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* lengths = new QVBoxLayout;
    Label_GridLen = NewLabel("Длины и расчетные длины элементов, м");
    StringGrid_Length = new gui::StringGrid(5, 2);
    StringGrid_Length->SetEditing(true);
    // Columns as wide as their titles and values, every one in sight: the
    // design forces beside the lengths show whole at 1280 × 800, the
    // model's «X сеч., м» included.
    StringGrid_Length->SetDefaultColWidth(60);
    // Columns are fitted to their text and all of them are kept in sight, starting from a 60 px
    // default.
    StringGrid_Length->SetFitColumnsToText(true);
    StringGrid_Length->SetShowAllColumns(true);
    lengths->addWidget(Label_GridLen);
    lengths->addWidget(StringGrid_Length, 1);
    Label_step_prim = NewLabel("*l_c - шаг раскрепления сжатого пояса");
    Label_step_prim_zero = NewLabel("При нулевом значении принимается l_c = lef_XY");
    lengths->addWidget(Label_step_prim);
    lengths->addWidget(Label_step_prim_zero);
    // The three grid buttons sit in an untitled group box with 4 px margins; the RSU grid below
    // uses the same arrangement.
    GroupBox_Button_Len = new QGroupBox;
    auto* lenButtons = new QHBoxLayout(GroupBox_Button_Len);
    lenButtons->setContentsMargins(4, 4, 4, 4);
    BitBtn_AddElem = new Button("Добавить элемент");
    BitBtn_DelElem = new Button("Удалить элемент");
    SpeedButtonPaste_Length = new Button("Вставить из буфера");
    for (Button* b : {BitBtn_AddElem, BitBtn_DelElem, SpeedButtonPaste_Length}) lenButtons->addWidget(b);
    lengths->addWidget(GroupBox_Button_Len);
    Label_message_length = NewLabel(kBeamModelLengthNote);
    Label_message_length->setWordWrap(true);
    // Label_message_length holds kBeamModelLengthNote, wraps, and starts hidden.
    Label_message_length->hide();
    lengths->addWidget(Label_message_length);
    BitBtn_ApplyLen = new Button("Завершить задание длин");
    BitBtn_ApplyLen->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    lengths->addWidget(BitBtn_ApplyLen);
    // The second way, by the factor μ, is selected at start.
    RadioGroup_mu = new RadioGroup(" Способ задания расчетной длины ",
                                   {"Расчетная длина lef", "Коэффициент расчетной длины  μ  "}, 1);
    lengths->addWidget(RadioGroup_mu);
    BitBtn3 = new Button("Значения μ для различных схем закрепления");
    lengths->addWidget(BitBtn3);
    columns->addLayout(lengths, 5);

    GroupBox_RSU = new QGroupBox(" Расчетные сочетания усилий на элементе ");
    auto* rsu = new QVBoxLayout(GroupBox_RSU);
    StringGrid_RSU = new gui::StringGrid(7, 4);
    StringGrid_RSU->SetEditing(true);
    StringGrid_RSU->SetDefaultColWidth(56);
    // Column 0 is narrower (32 px) than the 56 px default of the others.
    StringGrid_RSU->SetColWidth(0, 32);
    StringGrid_RSU->SetFitColumnsToText(true);
    StringGrid_RSU->SetShowAllColumns(true);
    // The convention of a row with a distributed load, as the check reads it.
    StringGrid_RSU->setToolTip(kRsuGridHint);
    rsu->addWidget(StringGrid_RSU, 1);
    // Label_RsuAsChecked starts empty and hidden.
    Label_RsuAsChecked = new QLabel;
    Label_RsuAsChecked->setWordWrap(true);
    Label_RsuAsChecked->setVisible(false);
    rsu->addWidget(Label_RsuAsChecked);
    GroupBox_Button_RSU = new QGroupBox;
    auto* rsuButtons = new QHBoxLayout(GroupBox_Button_RSU);
    rsuButtons->setContentsMargins(4, 4, 4, 4);
    BitBtn_Add_RSU = new Button("Добавить РСУ");
    BitBtn_Del_RSU = new Button("Удалить РСУ");
    SpeedButtonPaste_RSU = new Button("Вставить из буфера");
    for (Button* b : {BitBtn_Add_RSU, BitBtn_Del_RSU, SpeedButtonPaste_RSU}) rsuButtons->addWidget(b);
    rsu->addWidget(GroupBox_Button_RSU);
    BitBtn_ApplyRSU = new Button("Завершить задание РСУ на элементе");
    BitBtn_ApplyRSU->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    rsu->addWidget(BitBtn_ApplyRSU);
    auto* rsuCommands = new QHBoxLayout;
    // "Показать РСУ" and "Эпюра напряжений" share a row under the apply button.
    BitBtn_Draw = new Button("Показать РСУ");
    BitBtn_Epur = new Button("Эпюра напряжений ");
    rsuCommands->addWidget(BitBtn_Draw);
    rsuCommands->addWidget(BitBtn_Epur);
    rsu->addLayout(rsuCommands);
    // The lengths column and the RSU group share the width in the ratio 5 : 6.
    columns->addWidget(GroupBox_RSU, 6);
    return page;
}

QWidget* TSelectProfilSectForm::BuildStandardSectionPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    // The frame gets FrameLink, whose Section was pointed at CurrentSection in the constructor,
    // and takes three of the five width shares.
    SectSelectCom_ParamFrame1 = new TSectSelectCom_ParamFrame(FrameLink);
    columns->addWidget(SectSelectCom_ParamFrame1, 3);
    auto* results = new QVBoxLayout;
    // Six result lines stacked in the right-hand column, with a stretch under them so that they
    // stay at the top.
    Label_mass = NewResultLabel();
    Label_conditions = NewResultLabel();
    Label_add_conditions = NewResultLabel();
    Label_edge = NewResultLabel();
    Label_edge_step = NewResultLabel();
    Label_edge_param = NewResultLabel();
    for (QLabel* l :
         {Label_mass, Label_conditions, Label_add_conditions, Label_edge, Label_edge_step, Label_edge_param})
        results->addWidget(l);
    results->addStretch(1);
    columns->addLayout(results, 2);
    return page;
}

QWidget* TSelectProfilSectForm::BuildResultPage() {
    PageControl_KI = new gui::PageControl;
    // Each entry refers to the window's own members, so assigning through p.page, p.list and
    // p.factors in the loop fills those members directly.
    struct ResultPage {
        gui::TabSheet*& page;
        gui::ListBox*& list;
        gui::RichText*& factors;
        const char* caption;
    };
    const ResultPage pages[] = {
        {TabSheet_KI_CT, ListBox_KI_CT, RichEdit_KI_CT, "Центрально-растянутый"},
        {TabSheet_KI_CC, ListBox_KI_CC, RichEdit_KI_CC, "Центрально-сжатый"},
        {TabSheet_KI_CB, ListBox_KI_CB, RichEdit_KI_CB, "Сжато-изгибаемый"},
        {TabSheet_KI_B, ListBox_KI_B, RichEdit_KI_B, "Изгибаемый"},
        {TabSheet_KI_TB, ListBox_KI_TB, RichEdit_KI_TB, "Растянуто-изгибаемый"},
        {TabSheet_WeldCheck, ListBox_KI_Weld, RichEdit_KI_Weld, "Проверки сварных швов"},
    };
    // Only pages that get a note advance kind, so the five force pages fill Label_KI_Note[0] to
    // [4] and the weld-check page adds nothing.
    std::size_t kind = 0;
    for (const ResultPage& p : pages) {
        p.page = PageControl_KI->AddPage(p.caption);
        auto* column = new QVBoxLayout(p.page);
        column->setContentsMargins(4, 4, 4, 4);
        column->setSpacing(4);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        // Each page is a list with a factor column beside it; the list takes the spare width, and
        // fit below sets the factor column's width.
        p.list = new gui::ListBox;
        p.factors = new gui::RichText;
        // Without wrapping, a line's width is its full text, which fit measures.
        p.factors->setLineWrapMode(QTextEdit::NoWrap);
        row->addWidget(p.list, 1);
        row->addWidget(p.factors);
        column->addLayout(row, 1);
        QLabel* note = nullptr;
        if (p.page != TabSheet_WeldCheck) {
            note = NewLabel(kSupercriticalNote);
            note->setWordWrap(true);
            note->hide();
            column->addWidget(note);
            Label_KI_Note[kind++] = note;
        }
        // The column as wide as its widest line, so that it never scrolls
        // sideways (a factor with its words was wider than a fixed column);
        // the note under the page while a factor carries its mark.
        gui::RichText* factors = p.factors;
        // Captures the widget and note pointers by value, since the local pages array and p are
        // gone by the time the signal fires.
        const auto fit = [factors, note] {
            const QTextDocument* text = factors->document();
            int widest = 0;
            bool marked = false;
            // Walks every block of the document, measuring its text in the widget's font and
            // checking whether it ends with kSupercriticalMark.
            for (QTextBlock b = text->begin(); b.isValid(); b = b.next()) {
                widest = std::max(widest, factors->fontMetrics().horizontalAdvance(b.text()));
                marked = marked || b.text().endsWith(kSupercriticalMark);
            }
            // The document's margins, the frame and the cursor's pixel.
            int width = widest + 2 * static_cast<int>(std::ceil(text->documentMargin())) +
                        2 * factors->frameWidth() + 2;
            // When the text is taller than the viewport, the vertical scrollbar takes room from
            // the width, so its extent is added.
            if (text->size().height() > factors->viewport()->height())
                width += factors->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, factors);
            // The column is never narrower than kFactorColumnWidth, so an empty document (0 + 8 +
            // 2 + 2 = 12 in the example) comes out at 70 px.
            factors->setFixedWidth(std::max(kFactorColumnWidth, width));
            if (note != nullptr) note->setVisible(marked);
        };
        // Runs once now, on the empty document, so the column starts at its least width and the
        // note starts hidden.
        fit();
        // fit reruns on every change to the text; because factors is the context object, the
        // connection ends when that widget is destroyed.
        QObject::connect(factors->document(), &QTextDocument::contentsChanged, factors, fit);
    }
    // The results open on the centrally compressed page.
    PageControl_KI->SetActivePage(TabSheet_KI_CC);
    return PageControl_KI;
}

QWidget* TSelectProfilSectForm::BuildWeldedPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* settings = new QVBoxLayout;
    GroupBox_Set_1 = new QGroupBox(" Настройки для алгоритма 1 ");
    auto* alg1 = new QGridLayout(GroupBox_Set_1);
    LabeledEdit_lambda0 = new LabeledEdit("Начальная гибкость стенки", kStartUpLambda0);
    LabeledEdit_lambda0->setMaximumWidth(60);
    LabeledEdit_lambda0->FitWidthTo(kNumberSample);
    AddRow(alg1, 0, LabeledEdit_lambda0->EditLabel, LabeledEdit_lambda0);
    Label_delta = NewLabel("Коэффициенты ");
    // δλ, δw and δf start at 1.0 in 50 px fields.
    Edit_d_lambda = NewNumberEdit("1.0", 50);
    Edit_d_w = NewNumberEdit("1.0", 50);
    Edit_d_f = NewNumberEdit("1.0", 50);
    // The three factors share a row of their own, so that the group stays
    // narrow enough for the page to show whole at 1280 × 800.
    auto* deltas = new QHBoxLayout;
    deltas->addWidget(Label_delta);
    deltas->addWidget(NewLabel("δλ"));
    deltas->addWidget(Edit_d_lambda);
    deltas->addWidget(NewLabel("δw"));
    deltas->addWidget(Edit_d_w);
    deltas->addWidget(NewLabel("δf"));
    deltas->addWidget(Edit_d_f);
    deltas->addStretch(1);
    // The factors' row spans all three columns of the group, under the start slenderness.
    alg1->addLayout(deltas, 1, 0, 1, 3);
    CheckBox_gib = new CheckBox("Гибкая стенка");
    CheckBox_equWidth = new CheckBox("Равная ширина полок");
    CheckBox_equWidth->setChecked(true);
    // BitBtn1 has no caption, only a question icon, and stands at the right of row 0.
    BitBtn1 = new Button;
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    alg1->addWidget(CheckBox_gib, 2, 0);
    alg1->addWidget(CheckBox_equWidth, 2, 1);
    alg1->addWidget(BitBtn1, 0, 2, Qt::AlignRight);
    // Column 1 takes the spare width of the group.
    alg1->setColumnStretch(1, 1);
    settings->addWidget(GroupBox_Set_1);

    // The symmetric and monosymmetric choices lie side by side; the first is selected.
    RadioGroup_SimmSect = new RadioGroup(" Сечение ", {"Симметричное ", "Моносимметричное"}, 0);
    RadioGroup_SimmSect->SetColumns(2);
    settings->addWidget(RadioGroup_SimmSect);

    GroupBox10 = new QGroupBox(" Шаг округления (мм) ");
    auto* rounding = new QGridLayout(GroupBox10);
    Label_h = NewLabel("Высоты стенки");
    // Both rounding steps start at kStartUpRoundingStep; the two pairs share row 0, the second in
    // columns 2 and 3.
    Edit_round_h = NewNumberEdit(kStartUpRoundingStep);
    Label_round_width = NewLabel("Ширины полки");
    Edit_round_width = NewNumberEdit(kStartUpRoundingStep);
    AddRow(rounding, 0, Label_h, Edit_round_h);
    AddRow(rounding, 0, Label_round_width, Edit_round_width, 2);
    settings->addWidget(GroupBox10);

    auto* alg = new QHBoxLayout;
    Label_Alg = NewLabel("Метод подбора");
    // The method list starts at "0. Алгоритмы 1 и 2"; BitBtn2 beside it carries the same question
    // icon as BitBtn1.
    ComboBox_Alg = new ComboBox({"0. Алгоритмы 1 и 2", "1. Алгоритм 1", "2. Алгоритм 2", ""}, 0,
                                ComboBox::Style::DropDownList);
    BitBtn2 = new Button;
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    alg->addWidget(Label_Alg);
    alg->addWidget(ComboBox_Alg, 1);
    alg->addWidget(BitBtn2);
    settings->addLayout(alg);
    CheckBox_Draft = new CheckBox("Отобразить исходный вариант");
    settings->addWidget(CheckBox_Draft);
    // The plate thickness range starts at kStartUpSortItem.
    RadioGroup_sort =
        new RadioGroup(" Толщины листов ",
                       {"Полный сортамент по ГОСТ 19903-74* ", "Сокращенный сортамент по ГОСТ 19903-74* "},
                       kStartUpSortItem);
    settings->addWidget(RadioGroup_sort);
    Label_mass_weld = NewResultLabel();
    Label_edge_weld = NewResultLabel();
    Label_edge_param_weld = NewResultLabel();
    settings->addWidget(Label_mass_weld);
    settings->addWidget(Label_edge_weld);
    settings->addWidget(Label_edge_param_weld);
    settings->addStretch(1);
    columns->addLayout(settings, 1);

    // The section's dimensions with their sketch, and under them the size
    // limits of the design, two to a row: the whole page shows without
    // scrolling from a 1280 × 800 screen on.
    auto* limits = new QVBoxLayout;
    // The frame is given the global pointer set in the constructor, that is, this window's
    // WeldedSection.
    Sect_Param_WeldFrame1 = new TSect_Param_WeldFrame(CurrentWeldedSection);
    limits->addWidget(Sect_Param_WeldFrame1);
    CheckBox_ind_minimax = new CheckBox("Учитывать ограничения на размеры");
    limits->addWidget(CheckBox_ind_minimax);
    GroupBox9 = new QGroupBox(" Ограничения на размеры (мм) ");
    auto* sizes = new QGridLayout(GroupBox9);
    int limit = 0;
    for (const SizeLimit& s : kSizeLimits) {
        // Assigns the new label and edit to the members the entry names, through
        // pointer-to-member, and keeps local copies for the grid.
        QLabel* label = this->*s.label = NewLabel(s.caption);
        Edit* edit = this->*s.edit = NewNumberEdit(s.value);
        // Example: entry 5 (max web thickness) goes to row 2, columns 2 and 3, beside entry 4 (min
        // web thickness) in columns 0 and 1.
        AddRow(sizes, limit / 2, label, edit, 2 * (limit % 2));
        ++limit;
    }
    limits->addWidget(GroupBox9);
    limits->addStretch(1);
    columns->addLayout(limits, 1);
    return page;
}

QWidget* TSelectProfilSectForm::BuildPerforatedPage() {
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    auto* inputs = new QGridLayout;
    Label_attit = NewLabel("Степень развития профиля");
    // Seven expansion ratios from 1.2 to 1.5, starting at kStartUpExpansionItem, in an 80 px box.
    ComboBox_attit =
        new ComboBox({"1.2", "1.25", "1.3", "1.35", "1.4", "1.45", "1.5"}, kStartUpExpansionItem);
    ComboBox_attit->setMaximumWidth(80);
    Label_alfa = NewLabel("Угол α, град");
    Edit_alfa = NewNumberEdit(kStartUpPerforationAngle, 80);
    CheckBox_Show_size = new CheckBox("Показать размеры");
    AddRow(inputs, 0, Label_attit, ComboBox_attit);
    AddRow(inputs, 1, Label_alfa, Edit_alfa);
    // The checkbox stands in row 0, column 2; column 3 stretches, so the inputs stay at the left.
    inputs->addWidget(CheckBox_Show_size, 0, 2);
    inputs->setColumnStretch(3, 1);
    v->addLayout(inputs);
    auto* pictures = new QHBoxLayout;
    // The section and the side view share one scale and one height.
    Image_perfor = new gui::Image(194, 304);
    Image_Balka = new gui::Image(530, 304);
    // Both images are top-aligned with no stretch, so they keep their sizes and the stretch after
    // them takes the spare width.
    pictures->addWidget(Image_perfor, 0, Qt::AlignTop);
    pictures->addWidget(Image_Balka, 0, Qt::AlignTop);
    pictures->addStretch(1);
    v->addLayout(pictures, 1);
    return page;
}

QWidget* TSelectProfilSectForm::BuildDesignParameterPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);

    auto* first = new QVBoxLayout;
    auto* gammas = new QGridLayout;
    Label_gamma_n = NewLabel("Коэффициент надежности по ответственности  γn");
    // γn starts at its third item, 1.0; γc starts at kStartUpGammaCItem.
    ComboBox_gamma_n = new ComboBox({"1.2", "1.1 ", "1.0", "0.8  "}, 2);
    BitBtn_Advance_gamma_n = new Button("Расширенный выбор (ГОСТ 27751-2014)  ");
    Label_koeff_uslovij = NewLabel("Коэффициент условий работы   γc");
    ComboBox_gamma_c = new ComboBox({"0.90 ", "0.95 ", "1.0", "1.05 ", "1.10 "}, kStartUpGammaCItem);
    BitBtn_Advance_gamma_c = new Button("Выбор по табл. 1 СП 16.13330.2017        ");
    // Both γ combo boxes are capped at 80 px.
    for (ComboBox* c : {ComboBox_gamma_n, ComboBox_gamma_c}) c->setMaximumWidth(80);
    gammas->addWidget(Label_gamma_n, 0, 0, 1, 2);
    gammas->addWidget(ComboBox_gamma_n, 1, 0);
    gammas->addWidget(BitBtn_Advance_gamma_n, 1, 1);
    gammas->addWidget(Label_koeff_uslovij, 2, 0, 1, 2);
    gammas->addWidget(ComboBox_gamma_c, 3, 0);
    gammas->addWidget(BitBtn_Advance_gamma_c, 3, 1);
    first->addLayout(gammas);

    GroupBox_Flex = new QGroupBox(" Предельные гибкости λu  ");
    auto* flex = new QVBoxLayout(GroupBox_Flex);
    GroupBox_FlexComp = new QGroupBox(" Для сжатых элементов  ");
    auto* comp = new QHBoxLayout(GroupBox_FlexComp);
    // BitBtn_flex_tens sits in the group for compressed elements, followed by the Edit1 – Edit2
    // range and "* α"; BitBtn_flex_comp sits in the group for tensioned elements, beside
    // Edit_Tens.
    BitBtn_flex_tens = new Button("Выбор по табл. 32 СП 16.13330.2017");
    Edit1 = NewNumberEdit("", 50);
    Label4 = NewLabel("-");
    Edit2 = NewNumberEdit("", 50);
    Label5 = NewLabel("* α");
    // These fields are read-only, so the user cannot type into them.
    for (Edit* e : {Edit1, Edit2}) e->setReadOnly(true);
    comp->addWidget(BitBtn_flex_tens);
    comp->addWidget(Edit1);
    comp->addWidget(Label4);
    comp->addWidget(Edit2);
    comp->addWidget(Label5);
    comp->addStretch(1);
    flex->addWidget(GroupBox_FlexComp);
    GroupBox_FlexTens = new QGroupBox(" Для растянутых элементов  ");
    auto* tens = new QHBoxLayout(GroupBox_FlexTens);
    BitBtn_flex_comp = new Button("Выбор по табл. 33 СП 16.13330.2017");
    Edit_Tens = NewNumberEdit("", 50);
    Edit_Tens->setReadOnly(true);
    tens->addWidget(BitBtn_flex_comp);
    tens->addWidget(Edit_Tens);
    tens->addStretch(1);
    flex->addWidget(GroupBox_FlexTens);
    first->addWidget(GroupBox_Flex);

    auto* krn = new QHBoxLayout;
    Label_Krn = NewLabel("Коэффициент перехода к нормативной нагрузке");
    // Edit_Krn starts at kStartUpKrn.
    Edit_Krn = NewNumberEdit(kStartUpKrn);
    krn->addWidget(Label_Krn);
    krn->addWidget(Edit_Krn);
    krn->addStretch(1);
    first->addLayout(krn);

    RadioGroup_gruppa = new RadioGroup("Группа конструкций (Приложение В) ", {"1", "2", "3", "4"}, 0);
    // RadioGroup_gruppa is laid out but hidden from the start.
    RadioGroup_gruppa->hide();
    first->addWidget(RadioGroup_gruppa);
    first->addStretch(1);
    columns->addLayout(first, 1);

    auto* second = new QVBoxLayout;
    GroupBox_bend = new QGroupBox(" Параметры изгибаемых элементов  ");
    auto* bend = new QGridLayout(GroupBox_bend);
    RadioGroup_class = new RadioGroup("  Класс элементов конструкции по НДС  ", {"1", "2", "3"}, 0);
    // The three classes are laid out in four columns, so they all fit in one row.
    RadioGroup_class->SetColumns(4);
    BitBtn4 = new Button("Расширенный выбор");
    CheckBox_razrez = new CheckBox("Разрезная балка");
    // CheckBox_razrez starts checked.
    CheckBox_razrez->setChecked(true);
    bend->addWidget(RadioGroup_class, 0, 0);
    // BitBtn4 sits beside the class group, aligned with its bottom edge.
    bend->addWidget(BitBtn4, 0, 1, Qt::AlignBottom);
    bend->addWidget(CheckBox_razrez, 1, 0, 1, 2);
    second->addWidget(GroupBox_bend);

    GroupBox_Stability = new QGroupBox(" Условия расчета устойчивости изгибаемых элементов ");
    auto* stability = new QVBoxLayout(GroupBox_Stability);
    RadioGroup_Schema_constr = new RadioGroup("Схема опирания", {"Балка", "Консоль"}, 0);
    RadioGroup_Schema_constr->SetColumns(2);
    Label_G1_Count = NewLabel(" Количество закреплений сжатого пояса в пролете");
    // ComboBox_G1_Count starts at "Без закреплений"; ComboBox_G1_Load starts at item 1, the
    // distributed load.
    ComboBox_G1_Count =
        new ComboBox({"Без закреплений", "Два и более, делящие пролет на равные части", "Одно в середине"}, 0,
                     ComboBox::Style::DropDownList);
    Label_G1_Load = NewLabel("Вид нагрузки в пролете");
    ComboBox_G1_Load = new ComboBox({"Сосредоточенная в середине", "Равномерно распределенная"}, 1,
                                    ComboBox::Style::DropDownList);
    // The level at which the transverse load acts starts at kStartUpLoadLevel.
    ComboBox_index_Qy = new ComboBox(
        {"Поперечная нагрузка приложена к верхнему поясу  ", "Поперечная нагрузка приложена к нижнему поясу",
         "Поперечная нагрузка приложена ко всему сечению"},
        kStartUpLoadLevel, ComboBox::Style::DropDownList);
    // The list is typed as std::initializer_list<QWidget*> because its elements are of different
    // widget types, from which a plain braced list could not deduce one element type.
    for (QWidget* w :
         std::initializer_list<QWidget*>{RadioGroup_Schema_constr, Label_G1_Count, ComboBox_G1_Count,
                                         Label_G1_Load, ComboBox_G1_Load, ComboBox_index_Qy})
        stability->addWidget(w);
    second->addWidget(GroupBox_Stability);
    second->addStretch(1);
    columns->addLayout(second, 1);
    return page;
}

QWidget* TSelectProfilSectForm::BuildComposedPage() {
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    // A second frame built on the same FrameLink as the standard-section page's frame.
    SectSelectCom_ParamFrame2 = new TSectSelectCom_ParamFrame(FrameLink);
    // On this page the frame offers the rolled part of a composed beam.
    SectSelectCom_ParamFrame2->TabSheet_Standart->SetCaption("Двутавр + пластина");
    SectSelectCom_ParamFrame2->TabSheet_TavrStandart->SetCaption("Тавр + пластина");
    // Unlike the standard page's frame, this one has its apply button hidden and opens on its
    // TabSheet_StandTube page.
    SectSelectCom_ParamFrame2->Button_Apply->hide();
    SectSelectCom_ParamFrame2->PageControl2->SetActivePage(SectSelectCom_ParamFrame2->TabSheet_StandTube);
    columns->addWidget(SectSelectCom_ParamFrame2, 3);

    auto* right = new QVBoxLayout;
    auto* plate = new QGridLayout;
    Label_thick_comp = NewLabel("Толщина пластины, мм");
    // The plate thickness, plate width and weld leg start at their kStartUp values.
    Edit_thick_comp = NewNumberEdit(kStartUpComposedPlateThickness);
    Label_width_comp = NewLabel("Ширина пластины, мм");
    Edit_width_comp = NewNumberEdit(kStartUpComposedPlateWidth);
    Label_kf_comp = NewLabel("Катет сварного шва, мм");
    Edit_kf_comp = NewNumberEdit(kStartUpComposedWeldLeg);
    AddRow(plate, 0, Label_thick_comp, Edit_thick_comp);
    AddRow(plate, 1, Label_width_comp, Edit_width_comp);
    AddRow(plate, 2, Label_kf_comp, Edit_kf_comp);
    right->addLayout(plate);
    Label_CompDvut = NewLabel("Геометрические характеристики составного сечения");
    Label_CompDvut->setWordWrap(true);
    right->addWidget(Label_CompDvut);
    StringGrid_Comp = new gui::StringGrid(2, 4);
    StringGrid_Comp->SetTitleRow(false);
    StringGrid_Comp->SetNumberColumn(false);
    StringGrid_Comp->SetDefaultColWidth(64);
    StringGrid_Comp->SetDefaultRowHeight(18);
    // A fixed size for two columns of 64 px and four rows of 18 px plus 4 px, that is 132 × 76;
    // with both scrollbars off, the grid never scrolls.
    StringGrid_Comp->setFixedSize(2 * 64 + 4, 4 * 18 + 4);
    StringGrid_Comp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid_Comp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    right->addWidget(StringGrid_Comp);
    BitBtn_CompApply = new Button("Применить");
    BitBtn_CompApply->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Left-aligned, so the button keeps its own width.
    right->addWidget(BitBtn_CompApply, 0, Qt::AlignLeft);
    Label_mass_c = NewResultLabel();
    Label_conditions_c = NewResultLabel();
    Label_add_conditions_c = NewResultLabel();
    Label_edge_c = NewResultLabel();
    Label_edge_step_c = NewResultLabel();
    Label_edge_param_c = NewResultLabel();
    // The same six result lines as the standard page, in the same order, with _c names.
    for (QLabel* l : {Label_mass_c, Label_conditions_c, Label_add_conditions_c, Label_edge_c,
                      Label_edge_step_c, Label_edge_param_c})
        right->addWidget(l);
    right->addStretch(1);
    columns->addLayout(right, 2);
    return page;
}

void TSelectProfilSectForm::showEvent(QShowEvent* event) {
    // The base handler runs first. Spontaneous show events come from the window system, such as
    // restoring a minimized window, and formShown_ blocks every later show, so FormShow runs once,
    // for the first show the program itself asks for.
    QMainWindow::showEvent(event);
    if (formShown_ || event->spontaneous()) return;
    formShown_ = true;
    // FormShow is handed to gui::Dispatch rather than called inside the show event.
    gui::Dispatch([this] { FormShow(); });
}

void TSelectProfilSectForm::BitBtnExitClick() {
    close();
}

void TSelectProfilSectForm::NExitClick() {
    close();
}
