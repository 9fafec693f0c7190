#pragma once
// The main window: the whole input of one member on the pages of one page
// control, the run and report buttons under it, the message log at the
// bottom, the scheme frame at the right, a tool bar and the main menu. The
// controls are public members under the program's names, so that the
// handlers of every command can reach them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checks/check_records.h"
#include "checks/engine_host.h"
#include "loads/balka_load_frame.h"
#include "loads/rack_load_frame.h"
#include "mainwindow/design_progress.h"
#include "mainwindow/result_layout.h"
#include "mainwindow/sect_param_weld_frame.h"
#include "mainwindow/sect_select_com_param_frame.h"
#include "platform/qt/controls.h"
#include "platform/qt/image.h"
#include "platform/qt/page_control.h"
#include "platform/qt/rich_text.h"
#include "platform/qt/string_grid.h"
#include "project/material_table.h"
#include "project/model_records.h"
#include "project/project_streams.h"
#include "project/select_prof_data.h"
#include "project/stream_archive.h"
#include "report/report_pictures.h"
#include "report/report_snapshot.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

class TDraw_RSU_Frame;
class TDrawRSUForm;
namespace mainwindow {
struct SchemeSection;
}

// The window implements the engine's host: the few control states and pages
// that the check drivers read or set.
class TSelectProfilSectForm : public QMainWindow, public checks::EngineHost {
  public:
    // The caption the window carries until a project names it.
    static constexpr const char* kInitialCaption = "Ворник, v.4.1.2";

    explicit TSelectProfilSectForm(QWidget* parent = nullptr);
    ~TSelectProfilSectForm() override;

    // --- Project data and the state beside it --------------------------------
    std::unique_ptr<project::SelectProfData> ProfData;  // zero bytes at creation
    project::WeldedSectionSettings WeldSettings;
    project::MainWindowState State;
    sectiondata::SectionRecord WeldedSection;  // the welded I-section of the window
    sectiondata::WeldParamRecord WeldParam;
    std::int32_t WindowReady = 0;       // 1 while the window takes user actions
    std::int32_t MuModeShown = 0;       // 0 lef, 1 mu in the length table
    std::array<QString, 5> RecentList;  // newest first, "" for an unused place

    // --- Steels and welds beside the block ------------------------------------
    // Ten material records and the current index: the material dialog writes
    // entry 1 and makes it current; the project file keeps entries 0 and 1.
    project::MaterialTable Materials;
    // Steel-table suffixes ("BG", "R", "G" or empty) that the check run
    // appends to the member and plate grades to look their steels up.
    std::string ProfileSteelSuffix;
    std::string PlateSteelSuffix;

    // --- Tables of element lengths and design forces -------------------------
    // Grid row of the chosen element (>= 1), or -1 while a table is read.
    std::int32_t SelectedElementRow = -1;
    // Grid row of the chosen design-force row (>= 1), 0 or -1 when none.
    std::int32_t SelectedRsuRow = -1;
    // «Разрезная балка» as the user set it for typed design forces: a model
    // source sets the box from its own supports, the return to typed forces
    // brings this back.
    bool TypedSimpleBeam = true;
    // m/m0 of the rows the design-force table shows: a model's rows as the
    // last run checked them (1: as the model gave them).
    double ShownRowsMassRatio = 1;

    // Calls into parts of the program that other pieces own (the scheme and
    // section pictures, the sources of the design forces, the composed beam,
    // the project file and the load models). Each is optional; its owner
    // binds it.
    struct WindowHooks {
        // The entries of the scheme frame's check list with their checks, its
        // width, and whether its real-scale box is shown (bound by the window
        // to its scheme frame; the choice of the design-force source calls it).
        std::function<void(const QStringList& items, const std::vector<bool>& checked, int width,
                           bool realScaleVisible)>
            SchemeShowList;
        // The two pictures of the beam with a perforated web.
        std::function<void(const sectiondata::SectionRecord& section,
                           const mainwindow::PerforationSizes& sizes, double alfa, bool showSizes)>
            DrawPerforation;
        // The list of design-force sources: 3 all three, 2 the user and the
        // beam model, 1 the same two disabled.
        std::function<void(int variant)> RadioGroup_Loads_Fill;
        // The composed beam: the second section frame applied again after a
        // run or when a project is filled.
        std::function<void()> SectSelectCom_ParamFrame2Button_ApplyClick0;
        // Project commands: opening the project named on the command line,
        // resetting both load models (and pointing BeamArrays and RackArrays
        // at them), renewing the model headers just before a project is
        // written, and loading the models just read into their frames.
        std::function<void()> OpenProjectFromCommandLine;
        std::function<void()> ResetLoadModels;
        std::function<void()> RenewModelHeaders;
        std::function<void(const project::BeamModelHeader&, const project::ModelArrayRefs&)> Fill_field_balka;
        std::function<void(const project::RackModelHeader&, const project::ModelArrayRefs&)> Fill_field_rack;
        // The design-force window: whether it is shown, whether it shows a
        // stress diagram, drawing the stress diagram, and showing and drawing
        // the forces of a row (N, My, Qz, Mz, Qy, qz) in `mode` (0 forces).
        std::function<bool()> RsuWindowVisible;
        std::function<bool()> RsuWindowShowsStresses;
        std::function<void(const std::array<double, 6>& forces, int mode)> ShowDesignForces;
        // The stress diagram of the upper and lower fibre stresses (MPa) of
        // a section of height `height` (mm) in the design-force window,
        // shown when it is hidden (bound with the window; the stress command
        // calls it).
        std::function<void(double sigmaTop, double sigmaBottom, double height)> ShowStressDiagram;
        // The load cases of the model source, through the model frame: the
        // current case's index (-1 with no model frame) and making case
        // `index` current (its case selector's change). Bound by the window
        // to the frame of the source; unbound, the report has no load-case
        // pictures.
        std::function<int()> ModelCurrentCase;
        std::function<void(int index)> ModelSelectCase;
        // The report: the load model of a model source, read through the
        // load frames (no model while none can be read), and the pictures of
        // one report from the drawings (none while unbound).
        std::function<std::optional<report::ReportModel>()> ReportLoadModel;
        std::function<std::unique_ptr<report::ReportPictures>(const report::ReportSnapshot&)> ReportPictures;
    };
    WindowHooks Hooks;

    // While the report draws its pictures: the perforation values of the run,
    // taken by the scheme redraw in place of its inputs, and the plate of a
    // composed beam kept as stored (so that no input box can stop a report
    // half-way and no field edited since the run changes the section drawn).
    struct SchemeInputValues {
        double perforK = 0;
        double perforAngle = 0;
    };
    std::optional<SchemeInputValues> FixedSchemeInputs;

    // Binds the design-force window to the window's hooks (start-up does).
    void BindDesignForceWindow(TDrawRSUForm& form);

    // --- Section frames and results -------------------------------------------
    // The frame section type and the record the standard-section frames work
    // on (normally CurrentSection), shared by both frames.
    SectionFrameLink FrameLink;
    // The section of the section pages: the row the frames show.
    sectiondata::SectionRecord CurrentSection;
    // Results of the last run, with the applicability flags of the checks
    // (rows 0..4 by element kind, row 6 the welds) that the engine performs.
    checks::UtilisationTable Utilisation;
    bool ContinuousBeamWarningShown = false;
    bool StrongSteelWarningShown = false;

    // --- Events of the window ------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormDestroy();
    // Closing the window: whether it may close, after the question about
    // unsaved changes (a project that was to be saved and was not keeps it
    // open).
    void FormCloseQuery(bool& CanClose);
    bool CheckModified();
    bool FormShown() const { return formShown_; }

    // --- Handlers ------------------------------------------------------------
    void BitBtnExitClick();
    void NExitClick();

    // --- Menu "Справка" ---------------------------------------------------------
    // The user manual and the worked examples in the help window; the about box.
    void NHelpCaptClick();
    void NExampleClick();
    void NRefProgClick();

    // --- The report ------------------------------------------------------------
    // "Вывести отчет в формате Word": after a check or selection, the report
    // of that run written into a new file of the temporary folder and handed
    // to the desktop's word processor.
    void NOutReportClick();
    void BitBtn_OutWordClick();

    // --- Project commands ---------------------------------------------------
    // Resets the window to a new project: 0 done, 1 when the user kept the
    // current project or the save asked for did not succeed.
    int NewProject();
    void NNewClick();
    // Saves the project; true when the file was written.
    bool NSaveClick();
    void NSaveAsClick();
    void NOpenClick();
    // mode 0: the open dialog; 1: the path on the command line; 2:
    // `recentPath`, a recent project.
    void OpenProject(int mode, const QString& recentPath = {});
    // Names the model after `path` while it is "Untitled".
    void ModelName(const QString& path);
    // The file name of `path` without its folder and its last extension.
    static QString ModelNameOf(const QString& path);
    void InitTemp();
    void NFileClick();
    void NMRU1Click(gui::MenuItem* sender);

    // --- Load models as the project file carries them -----------------------
    // The headers the window keeps and the references to the models' arrays.
    // Until the load frames own their models, the arrays are the two plain
    // records below.
    project::BeamModelHeader BeamHeader;
    project::RackModelHeader RackHeader;
    project::ModelArrayRefs BeamArrays;
    project::ModelArrayRefs RackArrays;
    project::LoadModelArrays BeamModel;
    project::LoadModelArrays RackModel;
    // The archive that Open and Save keep open (read-only).
    project::ArchiveHandle CurrentArchive;
    // The model of a frame into a header and the references to the frame's
    // arrays; a header read from a project back into its frame (a damaged
    // header is refused with a box and changes nothing). RenewModelHeaders
    // runs just before a project is written.
    void GetDataBeam(project::BeamModelHeader& header, project::ModelArrayRefs& refs);
    void GetDataRack(project::RackModelHeader& header, project::ModelArrayRefs& refs);
    void Fill_field_balka(const project::BeamModelHeader& header, const project::ModelArrayRefs& refs);
    void Fill_field_rack(const project::RackModelHeader& header, const project::ModelArrayRefs& refs);
    void RenewModelHeaders();

    // --- Source of the design forces and the stress diagram -----------------
    // The window rearranged for the source chosen in RadioGroup_Loads.
    void RadioGroup_LoadsClick();
    // The scheme redrawn for the source just chosen (not while a project is
    // being filled).
    void RedrawForNewSource();
    void RadioGroup_Loads_Set(int item);
    // The sources offered for the section kind: 3 all three, 2 the user and
    // the beam model, 1 the same two disabled.
    void RadioGroup_Loads_Fill(int variant);
    // The load kinds of the lateral-stability check for the support scheme
    // and the restraints in the span.
    void ComboBox_G1_CountChange();
    void RadioGroup_Schema_constrClick();
    void ComboBox_index_QyChange();
    // "Эпюра напряжений ": the stresses of the extreme fibres under N and My
    // of the chosen row into the design-force window.
    void BitBtn_EpurClick();
    // Bound to no control: marks the typed loads as not taken over.
    void Edit_NChange();

    // --- Load frames: the design forces taken over and the forwarded commands --
    // "Выполнить расчет и создать РСУ" of each frame: the frame's command,
    // then its envelope becomes the project's elements and rows.
    void BalkaLoadFrame1BitBtn_CreateRSUClick();
    void RackLoadFrame1BitBtn_CreateRSUClick();
    // «Схема опирания» of a model taken over: «Консоль» for a model on one
    // clamp, else «Балка»; the item set.
    int TakeSupportScheme(const loads::LoadModel& model);
    // «Вид нагрузки» of a cantilever model taken over, from its loads.
    void TakeCantileverLoadKind(const loads::LoadModel& model);
    // Of the two items, the load kind of the lower φb of the section shown.
    int MoreSevereCantileverLoad(int tip, int distributed);
    // State.CantileverBothLoads and CantileverPointLoads of a project
    // opened, from the model of its source (the file keeps no mark of them).
    void DeriveCantileverBothLoads();
    // State.ModelDiagrams: the beam model's own moment diagrams of the rows
    // it gave (after its take-over, with the deflections of the envelope
    // `run` taken over, and as a project with its forces is opened);
    // none for any other source of the design forces.
    void DeriveModelDiagrams(const loads::RsuEnvelope* run = nullptr);
    // The design forces of a model follow the model they were made of. An
    // edit of the model since its take-over (its loads, cases, combinations,
    // supports, length, restraints) makes them stale: they count as not
    // obtained, as those of a project just opened do, and the results of
    // the run made with them are taken away, until the model is run again.
    // Run after every command of a load frame and before every run and
    // report.
    void FollowModelEdits();
    // The rows of the model source went stale since its take-over.
    bool ModelRowsStale() const;
    // The beam frame's commands that change the scheme: the frame's handler,
    // then the scheme redrawn (PageControl_LoadChange and the unbound
    // editing forwarders without the redraw).
    void BalkaLoadFrame1BitBtn_AddClick();
    void BalkaLoadFrame1BitBtnDeleteClick();
    void BalkaLoadFrame1BitBtn_ReplaceClick();
    void BalkaLoadFrame1BitBtn_AddZClick();
    void BalkaLoadFrame1BitBtn_ReplaceZClick();
    void BalkaLoadFrame1BitBtn_DeleteZClick();
    void BalkaLoadFrame1ComboBox_num_zagrChange();
    void BalkaLoadFrame1ComboBox_type_zagrChange();
    void BalkaLoadFrame1SpeedButton_ApplyClick();
    void BalkaLoadFrame1SpeedButtonTablClick();
    void BalkaLoadFrame1PageControl_LoadChange();
    void BalkaLoadFrame1RadioGroup_SupCountClick();
    void BalkaLoadFrame1SpeedButtonAppStepClick();
    void BalkaLoadFrame1Edit_p1Change();
    void BalkaLoadFrame1Edit_n1Change();
    void BalkaLoadFrame1CheckBox_LinearClick();
    void BalkaLoadFrame1CheckBox_Linear_nClick();
    void BalkaLoadFrame1BitBtn_InsertClick();
    void BalkaLoadFrame1ListBox1Click();
    void BalkaLoadFrame1CSpinEditLineWidthChange();
    void BalkaLoadFrame1PageControl_BoundCondChange();
    void BalkaLoadFrame1SpeedButton_AddClick();
    void BalkaLoadFrame1SpeedButtonDeleteClick();
    void BalkaLoadFrame1SpeedButton_CallCombinClick();
    // The rack frame's commands that change the scheme, each followed by the
    // redraw; the last three (bound to no control) add, replace and delete
    // through the frame's load buttons.
    void RackLoadFrame1SpeedButton_ApplyClick();
    void RackLoadFrame1SpeedButton_AddClick();
    void RackLoadFrame1SpeedButtonDeleteClick();
    void RackLoadFrame1ComboBox_num_zagrChange();
    void RackLoadFrame1BitBtn_AddClick();
    void RackLoadFrame1BitBtnDeleteClick();
    void RackLoadFrame1BitBtn_ReplaceClick();
    void RackLoadFrame1SpeedButtonApp_ConstrClick();
    void RackLoadFrame1BitBtn_ApplyConstrClick();
    void RackLoadFrame1SpeedButtonFix_FreeClick();
    void RackLoadFrame1SpeedButtonFix_PinClick();
    void RackLoadFrame1SpeedButtonFix_FixClick();
    void RackLoadFrame1SpeedButtonPin_PinClick();
    void RackLoadFrame1SpeedButtonPin_FixClick();
    void RackLoadFrame1SpeedButton_XY_fixClick();
    void RackLoadFrame1SpeedButton_XY_fix_pinClick();
    void RackLoadFrame1SpeedButton_XY_fix_fixClick();
    void RackLoadFrame1SpeedButton_XY_pin_pinClick();
    void RackLoadFrame1SpeedButton_XY_pin_fixClick();
    void RackLoadFrame1BitBtn_AddZClick();
    void RackLoadFrame1BitBtn_ReplaceZClick();
    void RackLoadFrame1BitBtn_DeleteZClick();

    // --- Section kind and series ----------------------------------------------
    void RadioButton_DvutavrClick();
    void RadioButton_TubeClick();
    void RadioButton_WeldClick();
    void RadioButtonPerforClick();
    void ComboBox_TubeChange();
    void PageControl_DvutavrChange();
    void ComboBox_DvutavrChange();
    void ComboBox_Dvutavr_TUChange();
    void SectSelectCom_ParamFrame1RadioGroupGOST57837Click();
    void SectSelectCom_ParamFrame1RadioGroup_TUClick();
    void SectSelectCom_ParamFrame1ComboBox_profilChange();
    // The rectangular tube turned or not: the orientation every check uses.
    void SectSelectCom_ParamFrame1RadioGroup_orientClick();
    // The perforated-beam pictures from the typed angle and ratio (a refused
    // value shows the parser's box).
    void Edit_alfaEnter();
    void Edit_alfaKeyDown(int key);
    void CheckBox_Show_sizeClick();
    // Size limits on and off; the welded section accepted in its frame.
    void CheckBoxAddLimitClick();
    void Sect_Param_WeldFrame1BitBtn_ApplyClick();

    // --- Composed beam ---------------------------------------------------------
    void RadioButton_ComposedBeamClick();
    void ComboBox_ComposedBeamChange();
    void SectSelectCom_ParamFrame2RadioGroupGOST57837Click();
    void SectSelectCom_ParamFrame2RadioGroup_TUClick();
    void SectSelectCom_ParamFrame2RadioGroup_Tavr_GOSTClick();
    void SectSelectCom_ParamFrame2RadioGroup_Tavr_TUClick();
    void SectSelectCom_ParamFrame2PageControl_StandDvutChange();
    void SectSelectCom_ParamFrame2PageControl_TavrChange();
    void SectSelectCom_ParamFrame2ComboBox_profilChange();
    void SectSelectCom_ParamFrame2ComboBox_TavrChange();
    // The series of the second frame applied again (after a run, when a
    // project is filled, and by "Применить").
    void SectSelectCom_ParamFrame2Button_ApplyClick0();
    // "Применить": the series applied again with the plate-width questions.
    void BitBtn_CompApplyClick();
    // The lists of the invisible panel (no control shows them).
    void ComboBox_Dvutavr_compChange();
    void ComboBox_Tavr_compChange();
    // The properties of the rolled part with its plate in StringGrid_Comp.
    void Fill_param_comp();
    // The plate width w kept in step with the flange width b of the rolled
    // part (a plate below, or above a tee): questions only while
    // State.PlateWidthPrompts is 1, a Yes writes the width into its edit.
    // False when the tee is too narrow for a plate above it (after its box).
    // «Отмена» in a question leaves w as typed and sets *cancelled.
    bool PlateWidthRules(bool upperPlate, double b, double& w, bool* cancelled = nullptr);
    // The plate's edits show the plate of the section again (its stored
    // thickness, width and weld leg).
    void ShowStoredPlate();

    // --- Design settings ---------------------------------------------------------
    // γc read when an item is picked or its editing ends.
    void ComboBox_gamma_cChange();
    void BitBtn_Advance_gamma_cClick();
    void BitBtn_Advance_gamma_nClick();
    void RadioGroup_classClick();
    void BitBtn4Click();
    // Table 32 (compressed elements) and table 33 (tensioned elements).
    void BitBtn_flex_tensClick();
    void BitBtn_flex_compClick();
    void BitBtn3Click();
    void RadioGroup_CheckEdgeClick();
    void CheckBox_edge_chooseClick();
    void CheckBox_gibClick();
    void RadioGroup_SimmSectClick();
    void ComboBox_AlgChange();
    void BitBtn1Click();
    void BitBtn2Click();
    // Handlers of controls that are never shown or bound elsewhere.
    void ComboBox_n_partChange();
    void BitBtnAddLimitClick();
    void NPreferencesClick();
    void Sect_Param_WeldFrame1Edit_b1Exit();
    void Sect_Param_WeldFrame1Edit_h1Exit();
    void Sect_Param_WeldFrame1Edit_h_1Exit();
    void Sect_Param_WeldFrame1Edit_bExit();
    void Sect_Param_WeldFrame1Edit_b2Exit();
    void Sect_Param_WeldFrame1Edit_h2Exit();

    // --- Result pages ----------------------------------------------------------
    // The numbered check lists of the section kind with their applicability
    // flags, and the tables of lengths and design forces laid out anew.
    void ComboBox_TypeElemChange();
    // Shows catalogue row `row` (tubes: the tube row) of the loaded series in
    // its frame and the factors of the last run beside the check lists.
    void Show_prof(int row);
    // The pictures of the beam with a perforated web (section kind 3 only).
    void Show_prof_perfor(int row, bool showSizes, double alfa, double k);
    // The scheme of the member for catalogue row `row` (scheme_redraw.cpp):
    // the section looked up, the member drawn with the forces of the shown
    // design-force row.
    void Draw_prof_ax(int row);
    // The scheme frame's controls: each redraws the scheme (the q options
    // first make the other option give way).
    void Draw_RSU_Frame1CheckBox_CentrClick();
    void Draw_RSU_Frame1CheckBox_SideClick();
    void Draw_RSU_Frame1CheckListBox_ShowClick();
    void Draw_RSU_Frame1CheckBox_RealScaleClick();

    // --- Check and selection commands -------------------------------------------
    void BitBtnCheckClick();
    void BitBtnExecClick();
    // item -1: a selection over the series (or the welded design); item >= 0
    // with variant: the check of one section (tubes: size and wall).
    void SectChecking(int item, int variant);

    // --- The engine's host ----------------------------------------------------
    void SetWeldCheckPageVisible(bool visible) override;
    void ClearWeldResults() override;
    void AddWeldResultLine(const std::string& line, bool red) override;
    std::string ExpansionRatioText() const override;
    void ActivateDataPage(DataPage page) override;
    void SelectionRuns(bool running) override;
    // While the check runs of a selection last: the weld page and its
    // result box stay as they are.
    bool SelectionRunsHidden = false;
    checks::WeldedDesignOptions WeldedOptions() const override;
    bool DesignProgress(int done, int total) override;
    // The welded-design options of the running command, read from their
    // controls once per command; the progress dialog of a long design.
    void ReadWeldedDesignOptions();
    checks::WeldedDesignOptions WeldedDesignOptionsOfCommand;
    std::unique_ptr<DesignProgressDialog> DesignProgressBox;

    // --- The input between the controls and the project data ----------------
    // Reads every input control into ProfData (and WeldSettings for a welded
    // I-beam). 0: all read; above 0: a box has named the refused input, the
    // fields read before it hold their new values, the later ones their old.
    [[nodiscard]] int Read_data();
    // Writes ProfData back into the controls and applies the length table.
    void Fill_field();
    // True when the weld leg and the weld parameters are set; otherwise a box
    // says why (and the weld dialog is offered for missing parameters).
    [[nodiscard]] bool CheckWeld();
    // SeriesItem and Series of a composed beam from its series lists.
    void ReadComposedSeries();

    // --- Element length table ------------------------------------------------
    // Lays both tables out: titles, column counts, ElementCount + 1 rows of
    // lengths, the design-force table emptied to its title row.
    void ResetLengthAndRsuTables();
    // Reads the counted rows of the length grid into ProfData while
    // SelectedElementRow is negative; `countNewRow` counts one more element.
    // False when a cell was refused.
    bool ReadRow_Len(bool countNewRow);
    [[nodiscard]] int Check_Len();
    void StringGrid_LengthMySelect(int row);
    void StringGrid_LengthSelectCell(int ACol, int ARow);
    void RadioGroup_muClick();
    void BitBtn_AddElemClick();
    void BitBtn_DelElemClick();
    void BitBtn_ApplyLenClick();
    void SpeedButtonPaste_LengthClick();
    // Commits the tables the user has changed since their last commit:
    // false when a commit was refused (its box has said why) and the command
    // that asked must end. Every command that runs on the tables calls it
    // first.
    [[nodiscard]] bool CommitPendingTables();

    // --- Design-force table --------------------------------------------------
    void OutRSU(int n);
    void FillTab_RSU();
    // The rows of CurrentElement from the project data into the grid.
    void FillRsuGrid();
    void StringGrid_RSUMySelect(int row);
    void StringGrid_RSUSelectCell(int ACol, int ARow);
    // Reads the counted rows of CurrentElement from the grid; `countNewRow`
    // counts one more row. False when a cell was refused.
    bool ReadRow_RSU(bool countNewRow);
    [[nodiscard]] int Check_RSU();
    void BitBtn_Add_RSUClick();
    void BitBtn_Del_RSUClick();
    void BitBtn_ApplyRSUClick();
    void SpeedButtonPaste_RSUClick();
    // N, My, Qz, Mz, Qy (kN, kN*m) and qz (kN/m) of the chosen row of
    // CurrentElement, from ProfData; zeros when no counted row is chosen.
    std::array<double, 6> GetLoadFromRSU() const;
    void BitBtn_DrawClick();
    // Table layout by section kind: 0 rolled and composed, 1 tubes, 2 welded,
    // 3 perforated web (design forces reduced to distributed loads).
    void Config_RSU(int kind);
    void ComboBox_RSUChange();

    // --- Member and plate steel, weld parameters -----------------------------
    void BitBtnMaterialClick();
    void BitBtnMaterial_plateClick();
    void CheckBox_same_materialClick();
    void SpeedButton_WeldParamClick();
    void Set_Label_steel();
    void Set_Label_steel_plate();

    // --- Menu ----------------------------------------------------------------
    QMenu* NFile;
    gui::MenuItem* NNew;
    gui::MenuItem* NOpen;
    gui::MenuItem* NSave;
    gui::MenuItem* NSaveAs;
    gui::MenuItem* NPreferences;
    QAction* NMRUSeparator;
    gui::MenuItem* NMRU1;
    gui::MenuItem* NMRU2;
    gui::MenuItem* NMRU3;
    gui::MenuItem* NMRU4;
    gui::MenuItem* NMRU5;
    QAction* N2;
    gui::MenuItem* NExit;
    QMenu* NTools;
    gui::MenuItem* NUndo;
    gui::MenuItem* NRedo;
    QAction* NToolsSeparator;
    gui::MenuItem* NOutReport;
    QMenu* NRef;
    gui::MenuItem* NHelpCapt;
    gui::MenuItem* NExample;
    QAction* N1;
    gui::MenuItem* NRefProg;
    std::array<gui::MenuItem*, 5> RecentItems() const { return {NMRU1, NMRU2, NMRU3, NMRU4, NMRU5}; }

    // --- Tool bar ------------------------------------------------------------
    QToolBar* ToolBar1;
    QToolButton* ToolButtonNew;
    QToolButton* ToolButtonOpen;
    QToolButton* ToolButtonSave;
    QToolButton* ToolButtonSaveAs;
    QToolButton* ToolButtonUndo;
    QToolButton* ToolButtonRedo;
    QToolButton* ToolButtonOutReport;

    // --- Pages ---------------------------------------------------------------
    gui::PageControl* PageControl_Data;
    gui::TabSheet* TabSheet_Common;
    gui::TabSheet* TabSheet_Part;
    gui::TabSheet* TabSheet_sect_prof;
    gui::TabSheet* TabSheet_KI;
    gui::TabSheet* TabSheet_Weld;
    gui::TabSheet* TabSheetPerfor;
    gui::TabSheet* TabSheet_KonstrParam;
    gui::TabSheet* TabSheet_BeamModel;
    gui::TabSheet* TabSheet_sect_comp;
    gui::TabSheet* TabSheet_Kolonn;
    gui::TabSheet* TabSheet_RackModel;

    // --- Under the pages, the log, the scheme --------------------------------
    gui::Button* BitBtnExec;
    gui::Button* BitBtnCheck;
    gui::Button* BitBtn_OutWord;
    gui::Button* BitBtnExit;
    gui::Button* BitBtnAddLimit;  // never shown
    QGroupBox* GroupBox_Out;
    gui::RichText* RichEditOut;
    TDraw_RSU_Frame* Draw_RSU_Frame1;

    // --- "Общие данные" ------------------------------------------------------
    QGroupBox* GroupBox_SectKind;
    gui::RadioButton* RadioButton_Dvutavr;
    gui::RadioButton* RadioButton_Weld;
    gui::RadioButton* RadioButtonPerfor;
    gui::RadioButton* RadioButton_Tube;
    gui::RadioButton* RadioButton_ComposedBeam;
    gui::PageControl* PageControl_Dvutavr;
    gui::TabSheet* TabSheet_GOST;
    gui::TabSheet* TabSheet_TU;
    gui::ComboBox* ComboBox_Dvutavr;
    gui::ComboBox* ComboBox_Dvutavr_TU;
    gui::ComboBox* ComboBox_Tube;
    gui::ComboBox* ComboBox_ComposedBeam;
    gui::CheckBox* CheckBox_same_material;  // never shown
    QGroupBox* GroupBox11;                  // never shown
    gui::ComboBox* ComboBox_Dvutavr_comp;
    gui::ComboBox* ComboBox_Tavr_comp;
    gui::CheckBox* CheckBoxAddLimit;
    QGroupBox* GroupBox_AddLimit;
    QLabel* Label_width;
    gui::Edit* Edit_width;
    QLabel* Label_height;
    gui::Edit* Edit_height;
    QLabel* Label1;
    QGroupBox* GroupBox3;
    QLabel* Label_span;
    gui::Edit* Edit_span;
    QLabel* Label_span_note;
    QLabel* Label_strela;
    gui::Edit* Edit_strela;
    QLabel* Label_Delta_lim;
    gui::ComboBox* ComboBox_Delta_lim;
    gui::RadioGroup* RadioGroup_Loads;
    QGroupBox* GroupBox_Edge;
    gui::RadioGroup* RadioGroup_CheckEdge;
    gui::LabeledEdit* LabeledEdit_a;
    gui::CheckBox* CheckBox_edge_choose;
    gui::RadioGroup* RadioGroup_1_or_2;
    gui::PageControl* PageControl_material;
    gui::TabSheet* TabSheet_profil;
    gui::TabSheet* TabSheet_plate;
    QLabel* Label_steel;
    gui::Panel* Panel_mater;
    gui::Button* BitBtnMaterial;
    gui::Button* SpeedButton_WeldParam;
    QLabel* Label_steel_plate;
    gui::Panel* Panel_mater_plate;
    gui::Button* BitBtnMaterial_plate;
    QLabel* Label_plane;

    // --- " Длины элементов и расчетные сочетания усилий" ---------------------
    QLabel* Label_GridLen;
    gui::StringGrid* StringGrid_Length;
    gui::Button* BitBtn_ApplyLen;
    QGroupBox* GroupBox_Button_Len;
    gui::Button* BitBtn_AddElem;
    gui::Button* BitBtn_DelElem;
    gui::Button* SpeedButtonPaste_Length;
    gui::RadioGroup* RadioGroup_mu;
    gui::Button* BitBtn3;
    QLabel* Label_step_prim;
    QLabel* Label_step_prim_zero;
    QLabel* Label_message_length;
    QLabel* Label_RsuAsChecked;  // under the design-force table: the rows shown are the rows checked
    QGroupBox* GroupBox_RSU;
    gui::StringGrid* StringGrid_RSU;
    gui::Button* BitBtn_ApplyRSU;
    gui::Button* BitBtn_Draw;
    gui::Button* BitBtn_Epur;
    QGroupBox* GroupBox_Button_RSU;
    gui::Button* BitBtn_Add_RSU;
    gui::Button* BitBtn_Del_RSU;
    gui::Button* SpeedButtonPaste_RSU;

    // --- "Стандартные сечения" -----------------------------------------------
    TSectSelectCom_ParamFrame* SectSelectCom_ParamFrame1;
    QLabel* Label_mass;
    QLabel* Label_conditions;
    QLabel* Label_add_conditions;
    QLabel* Label_edge;
    QLabel* Label_edge_step;
    QLabel* Label_edge_param;

    // --- " Коэффициенты использования" ---------------------------------------
    gui::PageControl* PageControl_KI;
    gui::TabSheet* TabSheet_KI_CT;
    gui::TabSheet* TabSheet_KI_CC;
    gui::TabSheet* TabSheet_KI_CB;
    gui::TabSheet* TabSheet_KI_B;
    gui::TabSheet* TabSheet_KI_TB;
    gui::TabSheet* TabSheet_WeldCheck;
    gui::ListBox* ListBox_KI_CT;
    gui::ListBox* ListBox_KI_CC;
    gui::ListBox* ListBox_KI_CB;
    gui::ListBox* ListBox_KI_B;
    gui::ListBox* ListBox_KI_TB;
    gui::ListBox* ListBox_KI_Weld;
    gui::RichText* RichEdit_KI_CT;
    gui::RichText* RichEdit_KI_CC;
    gui::RichText* RichEdit_KI_CB;
    gui::RichText* RichEdit_KI_B;
    gui::RichText* RichEdit_KI_TB;
    gui::RichText* RichEdit_KI_Weld;
    // Under the checks and factors of each stress state: the note of a
    // factor marked with kSupercriticalMark, shown while one is.
    std::array<QLabel*, checks::kElementKindCount> Label_KI_Note{};

    // --- "Параметры сечения сварного двутавра" -------------------------------
    QGroupBox* GroupBox_Set_1;
    gui::LabeledEdit* LabeledEdit_lambda0;
    QLabel* Label_delta;
    gui::Edit* Edit_d_lambda;
    gui::Edit* Edit_d_w;
    gui::Edit* Edit_d_f;
    gui::CheckBox* CheckBox_gib;
    gui::CheckBox* CheckBox_equWidth;
    gui::Button* BitBtn1;
    gui::RadioGroup* RadioGroup_SimmSect;
    QGroupBox* GroupBox10;
    QLabel* Label_h;
    gui::Edit* Edit_round_h;
    QLabel* Label_round_width;
    gui::Edit* Edit_round_width;
    QLabel* Label_Alg;
    gui::ComboBox* ComboBox_Alg;
    gui::Button* BitBtn2;
    gui::CheckBox* CheckBox_Draft;
    gui::RadioGroup* RadioGroup_sort;
    gui::CheckBox* CheckBox_ind_minimax;
    QGroupBox* GroupBox9;
    QLabel* Label_min_tpol;
    gui::Edit* Edit_min_tpol;
    QLabel* Label_max_tpol;
    gui::Edit* Edit_max_tpol;
    QLabel* Label_min_bpol;
    gui::Edit* Edit_min_bpol;
    QLabel* Label_max_bpol;
    gui::Edit* Edit_max_bpol;
    QLabel* Label_min_tsten;
    gui::Edit* Edit_min_tsten;
    QLabel* Label_max_tsten;
    gui::Edit* Edit_max_tsten;
    QLabel* Label_min_hsten;
    gui::Edit* Edit_min_hsten;
    QLabel* Label_max_hsten;
    gui::Edit* Edit_max_hsten;
    QLabel* Label_mass_weld;
    QLabel* Label_edge_weld;
    QLabel* Label_edge_param_weld;
    TSect_Param_WeldFrame* Sect_Param_WeldFrame1;

    // --- "Параметры балки с перфорированной стенкой" -------------------------
    QLabel* Label_attit;
    gui::ComboBox* ComboBox_attit;
    QLabel* Label_alfa;
    gui::Edit* Edit_alfa;
    gui::CheckBox* CheckBox_Show_size;
    gui::Image* Image_Balka;  // the side view of the perforated web
    gui::Image* Image_perfor;

    // --- "Конструктивные параметры " -----------------------------------------
    QLabel* Label_gamma_n;
    gui::ComboBox* ComboBox_gamma_n;
    gui::Button* BitBtn_Advance_gamma_n;
    QLabel* Label_koeff_uslovij;
    gui::ComboBox* ComboBox_gamma_c;
    gui::Button* BitBtn_Advance_gamma_c;
    QGroupBox* GroupBox_Flex;
    QGroupBox* GroupBox_FlexComp;
    gui::Button* BitBtn_flex_tens;
    gui::Edit* Edit1;
    QLabel* Label4;
    gui::Edit* Edit2;
    QLabel* Label5;
    QGroupBox* GroupBox_FlexTens;
    gui::Button* BitBtn_flex_comp;
    gui::Edit* Edit_Tens;
    QGroupBox* GroupBox_bend;
    gui::RadioGroup* RadioGroup_class;
    gui::Button* BitBtn4;
    gui::CheckBox* CheckBox_razrez;
    QGroupBox* GroupBox_Stability;
    gui::RadioGroup* RadioGroup_Schema_constr;
    QLabel* Label_G1_Count;
    gui::ComboBox* ComboBox_G1_Count;
    QLabel* Label_G1_Load;
    gui::ComboBox* ComboBox_G1_Load;
    gui::ComboBox* ComboBox_index_Qy;
    QLabel* Label_Krn;
    gui::Edit* Edit_Krn;
    gui::RadioGroup* RadioGroup_gruppa;  // never shown

    // --- Model pages ---------------------------------------------------------
    TBalkaLoadFrame* BalkaLoadFrame1;
    TRackLoadFrame* RackLoadFrame1;

    // --- "Составные сечения" -------------------------------------------------
    TSectSelectCom_ParamFrame* SectSelectCom_ParamFrame2;
    QLabel* Label_thick_comp;
    gui::Edit* Edit_thick_comp;
    QLabel* Label_width_comp;
    gui::Edit* Edit_width_comp;
    QLabel* Label_kf_comp;
    gui::Edit* Edit_kf_comp;
    QLabel* Label_CompDvut;
    gui::StringGrid* StringGrid_Comp;
    gui::Button* BitBtn_CompApply;
    QLabel* Label_mass_c;
    QLabel* Label_conditions_c;
    QLabel* Label_add_conditions_c;
    QLabel* Label_edge_c;
    QLabel* Label_edge_step_c;
    QLabel* Label_edge_param_c;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Shows the manual of that file name from the program's folder.
    void OpenManual(const QString& fileName);
    void BindInputHandlers();
    void BindSectionHandlers();
    void BindProjectHandlers();
    // New's questions (0 go on, 1 the user keeps the project or the save he
    // asked for failed) and its reset of the window.
    int AskToCloseProject();
    void ResetToNewProject();
    // The stability settings of the start-up and no values of a load model.
    void ResetStabilitySettings();
    // The fields, lists and tables of the pages as at start-up (New), but
    // the steels and γn.
    void ResetPagesToStartUp();
    // The welded I-section offered at start: web 500 x 8 mm, both flanges
    // 300 x 20 mm, welds with an 8 mm leg, shown in its frame.
    void SetStartUpWeldedSection();
    // The items of γc (1.0) and of the expansion ratio (1.5) at start-up.
    static constexpr int kStartUpGammaCItem = 2;
    static constexpr int kStartUpExpansionItem = 6;
    // What the fields show at start-up: the constructor builds them so and
    // «Новый» puts them back so.
    static constexpr const char* kStartUpStiffenerStep = "500";  // mm
    static constexpr const char* kStartUpKrn = "0.725";
    static constexpr const char* kStartUpLambda0 = "100";
    // mm, the rounding of the web's height and of the flanges' width
    static constexpr const char* kStartUpRoundingStep = "5";
    static constexpr int kStartUpSortItem = 1;                     // the shortened range of plate thicknesses
    static constexpr const char* kStartUpPerforationAngle = "60";  // degrees
    static constexpr const char* kStartUpComposedPlateThickness = "10";  // mm
    static constexpr const char* kStartUpComposedPlateWidth = "200";     // mm
    static constexpr const char* kStartUpComposedWeldLeg = "8";          // mm
    static constexpr const char* kTubeCaption = "Профили гнутые замкнутые и трубы";
    // The mark beside a factor of a web in the supercritical stage, and the
    // note under the page that says what it means.
    static constexpr const char* kSupercriticalMark = " *";
    static constexpr const char* kSupercriticalNote =
        "* стенка в закритической стадии: A_d в проверке устойчивости";
    static constexpr const char* kBeamModelLengthNote =
        "Расчетные длины принимаются по условиям раскреплений, заданных в модели балки";
    // The size limits of the welded design: their captions and start-up values.
    struct SizeLimit {
        QLabel* TSelectProfilSectForm::*label;
        gui::Edit* TSelectProfilSectForm::*edit;
        const char* caption;
        const char* value;
    };
    static const SizeLimit kSizeLimits[8];
    // The weld checks listed for the section kind and the composed kind.
    void FillWeldList();
    // The item of ComboBox_index_Qy at start-up: the load on the whole section.
    static constexpr int kStartUpLoadLevel = 2;
    // A project read from a file into the window's data and models.
    void CommitProject(project::ProjectImage& image);
    // The save failed: the box, the project stays modified.
    // `systemError`: the errno that stopped the save, 0 when it was not the system's;
    // `refusal`: a value of the project that the file would not take, named.
    bool SaveFailed(const QString& path, int systemError = 0, const std::string& refusal = {});
    void BindReportHandlers();
    void BindSchemeHandlers();
    // The section sketches of the section frames and of the perforated beam.
    void BindSketchHandlers();
    // The model frame's current case, and its choice, for the report.
    void BindModelCaseHooks();
    // The load frame of the model the design forces come from (the rack's
    // once its frame stands on its page); none for typed design forces.
    LoadFrameCore* ModelFrame() const;
    // The section handed to the load frames, the beam's first, and their
    // model values to the scheme frame.
    void HandSectionToModels(const mainwindow::SchemeSection& s);
    // The current case of the model source over the member just drawn.
    void DrawModelCase();
    void BindLoadSourceHandlers();
    void BindModelFrameHandlers();
    // Every user edit of the project's data marks the project modified; the
    // controls that only change a view do not.
    void BindChangeMarks();
    std::vector<const QWidget*> ViewOnlyControls() const;
    // The user's choices in a group whose buttons were made anew.
    void MarkChoicesOf(gui::RadioGroup* group);
    // The load models as New, Open or Save left them, and a project whose
    // models changed since then marked modified.
    std::string ModelFingerprint() const;
    void KeepModelsAsSaved();
    void NoteModelEdits();
    std::string modelsAsSaved_;
    // The grids and controls after a model's design forces were taken over:
    // the count item of the restraints in the span and "Разрезная балка".
    void ShowTakenOverDesignForces(int restraintCountItem, bool simplySupported);
    // The model the rows of a take-over were made of: its source, what it
    // held then (ModelRowsImprint), and whether an edit since has made them
    // stale. Forgotten when the source is switched (and so by New and Open).
    struct ModelRowsOrigin {
        std::int32_t source = project::kRsuTyped;
        std::string imprint;
        bool stale = false;
    };
    ModelRowsOrigin modelRows_;
    // What the rows of the model source follow of it, as it stands.
    std::string ModelRowsImprint() const;
    // The model of the source as its rows were just taken over.
    void KeepModelRowsOrigin();
    // The section of the scheme looked up with its properties (false: the
    // redraw ends; a failed look-up has cleared the picture).
    bool LookUpSchemeSection(int row, mainwindow::SchemeSection& out);
    void DrawSchemeMember(const mainwindow::SchemeSection& s);
    void BindComposedHandlers();
    void BindSettingsHandlers();
    // A section picked in the second frame's tee or I-beam list.
    void ComposedSectionChosen(bool tee);
    // A series item of a hidden list: the series of that base shown.
    void HiddenSeriesListChanged(int item, const gui::ComboBox* frameList, int base);
    // The plate of a composed beam read for the scheme; false when a value
    // was refused (its box has said why).
    bool TakeSchemePlateInputs();
    // The weld frame's edit left: the frame's handler, then the scheme.
    void WeldFrameEditLeft();
    // The steel panel, its label and table suffix for the grade list of the
    // section kind, kept to the steel the next run uses.
    void ShowSteelOfKind(int gradeList);
    // Steps the four kind handlers share.
    void CommonKindSteps(int gradeList);
    // The item the series lists show, on the active family page.
    int SeriesIndex() const;
    void ShowSeriesIndex(int item);
    void SeriesChosen(int item);
    void SeriesListChanged(int item, bool gost);
    bool CommitTablesAndConfirmLoads();
    // The perforated-beam pictures without boxes for a bad angle; false when
    // the angle or the ratio is not valid.
    bool RefreshPerforationSilently();
    // The frames show the pages of the section kind (and tube series).
    void ShowSectionFramePages(int sectionKind, int series);
    // The stored section (State.ShownSection) back into its frame.
    void ShowStoredSection();
    // The result texts of a run, by its status.
    void ShowRunResult(int status, bool selection, int best, double mass);
    // A check of a section that the frames do not define is refused.
    bool RefuseWithoutSection();
    bool UpperPlateFitsShownTee();
    void ShowRowsAsChecked(double massRatio);
    bool LengthCellChosen(int ACol, int ARow);
    bool CommitRowsBeforeElementChange();
    void RsuCellChosen(int ACol, int ARow);
    // A cell typed, pasted or cleared: the table is pending and the results
    // no longer belong to the input.
    void LengthCellEdited();
    void RsuCellEdited();
    void RedrawScheme();
    // The results of the last run taken away: the page of utilisation
    // factors, the mass and condition texts, the report.
    void HideResults();
    void BuildMenuAndToolBar();
    QWidget* BuildCommonPage();
    QWidget* BuildLengthPage();
    QWidget* BuildStandardSectionPage();
    QWidget* BuildResultPage();
    QWidget* BuildWeldedPage();
    QWidget* BuildPerforatedPage();
    QWidget* BuildDesignParameterPage();
    QWidget* BuildComposedPage();

    std::unique_ptr<gui::RichTextLogSink> logSink_;
    platform::MessageLogSink* previousLogSink_ = nullptr;
    bool formShown_ = false;
    bool muSwitching_ = false;                     // a failed mode switch puts the radio group back
    sectiondata::MaterialRecord keyedMaterial_{};  // the current material with its table suffix
};

// The windows of the program, each created once at start-up and reused.
extern TSelectProfilSectForm* SelectProfilSectForm;

// The welded I-section of the main window, through which the section frames
// reach it; set by the main window's constructor.
extern sectiondata::SectionRecord* CurrentWeldedSection;
