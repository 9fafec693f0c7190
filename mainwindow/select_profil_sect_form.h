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
#include <memory>

#include "mainwindow/project/select_prof_data.h"
#include "platform/qt/controls.h"
#include "platform/qt/page_control.h"
#include "platform/qt/rich_text.h"
#include "platform/qt/string_grid.h"
#include "sectiondata/material_record.h"
#include "sectiondata/section_record.h"

class TSelectProfilSectForm : public QMainWindow {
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

    // --- Events of the window ------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormDestroy();
    bool FormShown() const { return formShown_; }

    // --- Handlers ------------------------------------------------------------
    void BitBtnExitClick();
    void NExitClick();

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
    QFrame* Draw_RSU_Frame1;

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
    QFrame* SectSelectCom_ParamFrame1;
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
    QFrame* Sect_Param_WeldFrame1;

    // --- "Параметры балки с перфорированной стенкой" -------------------------
    QLabel* Label_attit;
    gui::ComboBox* ComboBox_attit;
    QLabel* Label_alfa;
    gui::Edit* Edit_alfa;
    gui::CheckBox* CheckBox_Show_size;
    QLabel* Image_Balka;
    QLabel* Image_perfor;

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
    QFrame* BalkaLoadFrame1;
    QFrame* RackLoadFrame1;

    // --- "Составные сечения" -------------------------------------------------
    QFrame* SectSelectCom_ParamFrame2;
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

  private:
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
};

// The windows of the program, each created once at start-up and reused.
extern TSelectProfilSectForm* SelectProfilSectForm;

// The welded I-section of the main window, through which the section frames
// reach it; set by the main window's constructor.
extern sectiondata::SectionRecord* CurrentWeldedSection;
