#pragma once
// The core that the beam and the rack model frames share: the model of one
// member (a loads::LoadModel of either kind) with its bar solver, the frame's
// pages, the case controls, the single-load editor with its four tables and
// their row writers, the reading of a table back into the working set, the
// combination command, the analysis command and the result page. The tables
// are the source of truth while the user edits: every add, replace and
// delete writes a table and reads it back into the working set.
//
// The rack's differences (elevations, the e columns and fields, "стойки",
// no place list) follow from the model's kind; what the rack does in its
// own way it does by overriding the virtual steps.
#include <QFrame>
#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "loads/load_result_page.h"
#include "loads/model/analysis_run.h"
#include "loads/model/bar_solver.h"
#include "loads/model/load_model.h"
#include "platform/qt/canvas.h"
#include "platform/qt/controls.h"
#include "platform/qt/image.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"
#include "sectiondata/section_record.h"

class LoadFrameCore : public QFrame {
  public:
    // Kinds of load the editor works on (`type_region`).
    enum RegionKind : int { kNone = -1, kQLoads = 2, kNLoads = 4, kPointLoads = 5, kSupports = 6 };
    // The pictures of the "Принять" and combination buttons.
    enum Glyph : int { kGlyphApplied = 0, kGlyphToDo = 1 };

    LoadFrameCore(loads::ModelKind kind, QWidget* parent = nullptr);
    ~LoadFrameCore() override;

    loads::ModelKind Kind() const { return Model.Kind(); }
    bool IsRack() const { return Kind() == loads::ModelKind::Rack; }

    // --- The model -----------------------------------------------------------
    loads::LoadModel Model;
    loads::TMultiSupportBeam Solver;
    loads::PlateSums Sums;  // of the last solved case
    int type_region = kNone;
    // The selected row of the current table; 0 (or a row the table no longer
    // has) is none.
    int SelectedRow = 0;

    // The texts of the place codes of q loads: "A", "U", "D", "LR", "L", "R",
    // then four entries " ".
    static const std::array<const char*, 10> PlaceCodes;
    // The mark of a restrained direction in the support table.
    static QString RestraintMark();

    // What the case controls hold: the kind list's index, whether
    // "<Собственный вес>" shows, and the two factor fields.
    loads::CaseFields Fields() const;
    bool WeightShown() const { return !Label_Weight->isHidden(); }

    // --- Routed events --------------------------------------------------------
    // The events that the main window takes over (it runs the frame's handler,
    // then redraws the member scheme) go through this hook when it is set:
    // it gets the event's name and the frame's handler and must run it.
    std::function<void(const std::string& event, const gui::Handler& handler)> RouteEvent;

    // --- Section ---------------------------------------------------------------
    // The section's A, Ix, H and y0 give EI, EA and the mass per metre; EI
    // goes into every stored case.
    void PutParamSect(const sectiondata::SectionProps& props, double steelArea);
    void PutParamSect(const sectiondata::SectionProps& props) { PutParamSect(props, props.A); }

    // --- Tables and the single-load editor -------------------------------------
    // Validates the entry fields of the kind `type_region` and writes them as
    // table row `row` (-1 appends). A refusal shows its box and leaves the
    // table as it was.
    void InsertToGridFromText(int row);
    // Row writers (row -1 appends). `e` is the rack's eccentricity (mm).
    void BeamRegionToGrid_param(int kind, int row, double b, int place, const loads::LinearRange& range,
                                double e = 0);
    void LoadToGrid_param(int row, const loads::PointLoad& load, double e = 0);
    void ConstraintToGrid_param(int row, const loads::SupportRecord& support);
    // Appends the working records of one kind to its table.
    void LoadDataToGrid_param(int kind);
    // Reads the table of `type_region` back into the working set: 0, or the
    // status of the parser that refused a cell (the working set then stays
    // as it was).
    int LoadDataFromGrid_param();
    static int GetIndexPlace(const QString& code);
    // Copies the selected row of the current table into the entry fields.
    int LoadDataFromGrid_ToText();
    void BitBtn_AddClick();
    void BitBtn_ReplaceClick();
    void BitBtnDeleteClick();
    void StringGrid_LoadsSelectCell(int col, int row);
    void StringGrid_CombinSelectCell(int col, int row);
    // The table of a kind (nullptr for none) and of the current kind.
    gui::StringGrid* GridOf(int kind) const;
    gui::StringGrid* CurrentGrid() const { return GridOf(type_region); }

    // --- Pages -----------------------------------------------------------------
    void ChangeRegion(int kind);
    virtual void PageControl_BoundCondChange();
    virtual void PageControl_LoadChange();
    void CheckBox_LinearClick();
    void CheckBox_Linear_nClick();
    void Edit_p1Change();
    void Edit_n1Change();
    // The combination table of the page "Таблица сочетаний".
    void FillCombinationPage();

    // --- Cases -----------------------------------------------------------------
    // Stores the current case and starts a new, empty one; 0, else the
    // refusing status (nothing changed).
    int NewBalka();
    // Loads case k into the working set and shows its kind, factors and
    // self-weight caption; 1 when there is no such case.
    int Get_beam_data(int k);
    // Stores the working set as the current case with the controls' kind,
    // flag and factors.
    int Put_beam_data();
    void Set_type_zagr(int c);
    int PutZagrToDepo();
    void DeleteZagr();
    void DeleteSupp();
    void DeleteLoad();
    // Drops the combinations: flag and count 0, page hidden, picture "to do".
    void DropCombinations();
    // Refreshes the controls from a model just read from a project.
    void Fill_field();
    // The case list "1" ... `count` (at least "1") with `current` chosen.
    void FillCaseList(int count, int current);

    // --- Combinations, analysis and results -------------------------------------
    void SpeedButton_CallCombinClick();
    // Stores the case, fills the result list and solves case 1; false when
    // the model has no supports.
    bool BitBtn_CalculateClick();
    virtual void ComboBox_num_zagr_rezChange();
    // Solves the working set as case `caseIndex`; 0 on success, when the
    // result page shows its curves.
    int CalculateExecute(int caseIndex);
    void ListBox1Click();
    // Both redraw the chart with its remembered selection (the line width
    // applies then); no control is bound to either.
    void CSpinEditLineWidthChange();
    void ComboBoxKoeffChange();
    // Reads the current table back (bound to no control).
    void BitBtn_InsertClick();
    // Saves the result chart as an SVG picture under the first free name
    // "00.svg" ... "99.svg" (the chart settings' path with its extension, or
    // its whole name, replaced); returns the path written, empty on failure.
    QString BitBtnOutEMFClick();
    // The small picture of the current case on the hidden image Image1: the
    // member's regions as bars as deep as their stiffness, the supports,
    // the point, q and n loads, each kind scaled to its largest value.
    // Nothing calls it; the scheme the user sees is the main window's.
    void Draw_beam();
    void Draw_opora(int i);
    void Shtrih(QPoint from, QPoint to, int a, int b, int c);
    void Draw_load(int i);
    void Draw_q_or_kp(const QString& label, gui::Colour colour, int spacing, double scale,
                      const loads::LinearRange& load, int direction);
    void Draw_N(gui::Colour pen, gui::Colour brush, int spacing, double scale,
                const loads::LinearRange& load);
    gui::Image* Image1;  // 70 x 56, never shown

    // Ordering of point loads and supports by their position: -1, 0, 1.
    static int ComparePointLoads(const loads::PointLoad& a, const loads::PointLoad& b);
    static int CompareSupports(const loads::SupportRecord& a, const loads::SupportRecord& b);

    // --- Case commands ------------------------------------------------------------
    // The member's length (rack: height) applied: a new length drops every
    // case and support and makes the self-weight case 1.
    virtual void SpeedButton_ApplyClick();
    // A new case through the load case dialog.
    virtual void SpeedButton_AddClick();
    // Deletes the case chosen in the case list.
    virtual void SpeedButtonDeleteClick();
    // Stores the current case and shows the one chosen in the case list.
    virtual void ComboBox_num_zagrChange();
    virtual void ComboBox_type_zagrChange();
    // The current case's loads in the load table dialog.
    virtual void SpeedButtonTablClick();
    virtual void BitBtn_DeleteZagrClick();
    // Renews the self-weight load from the section's mass per metre.
    virtual void Correct_Weight();
    // The self-weight load per metre of the current section, kN/m.
    double SelfWeightIntensity() const;

    // --- Controls -----------------------------------------------------------------
    gui::PageControl* PageControl1;
    gui::TabSheet* TabSheetModel;
    gui::TabSheet* TabSheetResult;
    LoadResultPage* ResultPage;

    QLabel* Label_Length;
    gui::Edit* Edit_Length;
    gui::Button* SpeedButton_Apply;
    QLabel* Label_num_zagr;
    gui::Edit* Edit_num_zagr;
    QLabel* Label_case;
    gui::ComboBox* ComboBox_num_zagr;
    gui::Button* SpeedButton_Add;
    gui::Button* SpeedButtonDelete;
    QLabel* Label_type_zagr;
    gui::ComboBox* ComboBox_type_zagr;
    QLabel* Label_gamma_f;
    gui::Edit* Edit_gamma_f;
    QLabel* Label_koef_low;
    gui::Edit* Edit_koef_low;
    QLabel* Label_Weight;
    gui::Button* SpeedButtonTabl;
    gui::Button* BitBtn_DeleteZagr;
    gui::Button* SpeedButton_CallCombin;
    gui::Button* BitBtn_CreateRSU;
    gui::Button* BitBtn_Calculate;  // hidden
    gui::Button* BitBtnOutEMF;      // hidden

    gui::PageControl* PageControl_BoundCond;
    gui::TabSheet* TabSheet_Loads;
    gui::TabSheet* TabSheet_Constr;
    gui::TabSheet* TabSheet_Raskrep;
    gui::TabSheet* TabSheet_Combin;
    gui::StringGrid* StringGrid_Combin;

    // The place of a q load (beam only; nullptr for the rack).
    QLabel* Label_place = nullptr;
    gui::ComboBox* ComboBox_place = nullptr;

    gui::PageControl* PageControl_Load;
    gui::TabSheet* TabSheet_Point;
    gui::TabSheet* TabSheet_q;
    gui::TabSheet* TabSheet_N;
    gui::LabeledEdit* Edit_X0Load;
    gui::LabeledEdit* Edit_Fz;
    gui::LabeledEdit* Edit_Fx;
    gui::LabeledEdit* Edit_My;
    gui::LabeledEdit* Edit_excentr_Load = nullptr;  // rack
    gui::LabeledEdit* Edit_x0;
    gui::LabeledEdit* Edit_Len;
    gui::LabeledEdit* Edit_p1;
    gui::LabeledEdit* Edit_p2;
    gui::LabeledEdit* Edit_dist = nullptr;  // beam
    gui::CheckBox* CheckBox_Linear;
    gui::LabeledEdit* Edit_x0n;
    gui::LabeledEdit* Edit_Len_n;
    gui::LabeledEdit* Edit_n1;
    gui::LabeledEdit* Edit_n2;
    gui::LabeledEdit* Edit_excentr_N = nullptr;  // rack
    gui::CheckBox* CheckBox_Linear_n;
    gui::Button* BitBtn_Add;
    gui::Button* BitBtn_Replace;
    gui::Button* BitBtnDelete;

    gui::LabeledEdit* Edit_X0Constr;
    gui::CheckBox* CheckBox_Tx;
    gui::CheckBox* CheckBox_Tz;
    gui::CheckBox* CheckBox_Ry;

    gui::PageControl* PageControl_TabLoads;
    gui::TabSheet* TabSheet_TabPoint;
    gui::TabSheet* TabSheet_TabQ;
    gui::TabSheet* TabSheet_TabN;
    gui::TabSheet* TabSheet_TabConstr;
    gui::StringGrid* StringGrid_Loads;
    gui::StringGrid* StringGrid_q;
    gui::StringGrid* StringGrid_N;
    gui::StringGrid* StringGrid_Constr;

    // The picture of a button: kGlyphApplied or kGlyphToDo.
    static int GlyphOf(const gui::Button* button);
    static void SetGlyph(gui::Button* button, int glyph);

  protected:
    // A bracing step typed into the field `label`: 0 (none given) or within
    // the bracing steps' range; else the parser's box names the field and the
    // value, and the result is not 0.
    static int ParseBracingStep(const std::string& label, const std::string& text, double* step);
    // A bracing step's field after its «Принять»: the step the model keeps,
    // whether the one typed was taken (an empty field is 0, the ends only)
    // or refused (the model keeps the step before, and no refused text stays
    // on screen beside it).
    static void ShowBracingStep(gui::Edit* field, double step);
    // A handler for a control whose event the main window may take over.
    gui::Handler Routed(const std::string& event, gui::Handler handler);
    // Shows the case's appearance: the self-weight case with its one load,
    // fixed factors and locked editor, or an ordinary case.
    virtual void SetSelfWeightAppearance(bool selfWeight);
    // The controls of a case just made current by NewBalka or a reset.
    void ShowNewCase();
    // Enters the self-weight load into the current case as a typed load.
    void EnterSelfWeightLoad();
    // The self-weight case's locked fields show its load (from 0 to the
    // member's length, its value per metre).
    void ShowSelfWeightLoad();
    // A Yes/No question (empty caption); true for Yes.
    static bool Confirm(const std::string& text);
    // The store's room for records of a kind in the current case.
    int RoomFor(int kind) const;
    // "балки" or "стойки".
    std::string MemberWord() const;
    // The refusals of a place beyond the member, as the fields and the
    // tables say them: a stretch's end, and a position (of a load, with its
    // unit).
    std::string EndBeyondMemberText() const;
    std::string PlaceBeyondMemberText(bool withUnit) const;
    // Clears the result chart's remembered selection and point count.
    void ClearChartSelection();
    // The layout of the frame: the case controls, then the pages.
    void BuildLayout();
    // The four tables of the editor get their titles.
    void SetTableTitles();
    // The q table of the beam: 7 columns, its widths and titles.
    void SetQTableColumns();
    // A new project: the case fields at their initial texts, an empty model
    // (Model.Reset), no case stored, case 1 current, no support and no
    // combination, the pages of the model hidden until a length is applied.
    void ResetFrame();
    // The frame's own fields of a model just read (the bracing steps; the
    // beam's number of spans).
    virtual void FillBracingFields() {}
    // The place list of the load page shown, with the place the user gave
    // for its loads (the beam's; the rack has none).
    virtual void ShowPlaceOfLoads() {}
    // Run whenever the model's supports were deleted or read back from the
    // supports table.
    virtual void SupportsChanged() {}
    // Run at the end of a length (rack: height) that was applied and made
    // the self-weight case 1, `changed` when it is another length than the
    // model had: the rack renews its first region there, and the bracing
    // steps of the length before (a step is a part of the length it was
    // typed for) are dropped.
    virtual void LengthApplied(bool changed) { (void)changed; }

    std::string LabelOf(const gui::LabeledEdit* edit) const;
    // The page of the editor for a kind.
    gui::TabSheet* EntryPageOf(int kind) const;
    gui::TabSheet* TablePageOf(int kind) const;

    int SectionKind = 0;  // the main window's SectionKind (beam)
    // The picture's scales: x0 + x·PictureScale pixels for a position x (m)
    // on the axis at PictureAxis; pixels per kN of point loads.
    double PictureScale = 0;
    int PictureAxis = 0;
    double PointScale = 0;

  private:
    bool InsertQOrN(int kind, int row);
    bool InsertPoint(int row);
    bool InsertSupport(int row);
};
