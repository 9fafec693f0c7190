#pragma once
// The rack (column) model frame: a vertical member of height H divided into
// regions (storeys), each with its top elevation and effective-length
// factors, with its support schemes, load cases, loads with their
// eccentricities and combinations, the analysis of each case and
// combination, and the design force combinations per region that the main
// window takes over.
#include <QLabel>
#include <QSpinBox>
#include <array>
#include <functional>
#include <vector>

#include "loads/load_frame_core.h"
#include "loads/model/rack_rsu.h"

class QGroupBox;

class TRackLoadFrame : public LoadFrameCore {
  public:
    explicit TRackLoadFrame(QWidget* parent = nullptr);
    ~TRackLoadFrame() override;

    // The design forces of the last successful run of "Выполнить расчет и
    // создать РСУ", region by region.
    loads::RackRsu RackRsu;
    // Run after the design forces were created (the main window takes them over).
    std::function<void()> OnRsuCreated;

    // A new project: height 0, no case stored, case 1 current, no
    // combinations, l_c and the scheme steps 0, no region, no scheme
    // pressed, the region table empty.
    void InitRack();
    // Keeps the section kind (the rack has no place list).
    void ConfigForm_profil(int kind) { SectionKind = kind; }
    // Stores the case being edited and hands out the working set and the
    // current case's index.
    loads::CaseLoads& GetRegion(int& caseIndex);

    // --- Regions and support schemes ---------------------------------------
    void PageControl_BoundCondChange() override;
    // Lays the region table out for the number of regions in the spin.
    void CSpinEdit_EtaghChange();
    void BitBtn_AddElemClick();
    void BitBtn_DelElemClick();
    // "Принять": regions, boundary supports, l_c; true when everything was applied.
    bool SpeedButtonApp_ConstrClick();
    // "Принять" of the auxiliary page: regions and boundary supports only.
    void BitBtn_ApplyConstrClick();
    // Support schemes in the plane XZ (supports at the foot and the top).
    void SpeedButtonFix_FreeClick();
    void SpeedButtonFix_PinClick();
    void SpeedButtonFix_FixClick();
    void SpeedButtonPin_PinClick();
    void SpeedButtonPin_FixClick();
    // Support schemes in the plane XY (factor and top restraint only).
    void SpeedButton_XY_fixClick();
    void SpeedButton_XY_fix_pinClick();
    void SpeedButton_XY_fix_fixClick();
    void SpeedButton_XY_pin_pinClick();
    void SpeedButton_XY_pin_fixClick();
    // "Заменить". Its button is disabled on the self-weight case; called
    // there, the row takes the self-weight value of the section.
    void BitBtn_ReplaceClick();
    // Bound to nothing; does nothing.
    void CheckBox_TyClick() {}

    // --- Design forces ----------------------------------------------------------
    // "Выполнить расчет и создать РСУ": true when the design forces were created.
    bool BitBtn_CreateRSUClick();

    // The number of regions the table shows (the spin's value).
    int TableRegions() const { return CSpinEdit_Etagh->value(); }

    gui::StringGrid* StringGrid_koeff;
    gui::Button* BitBtn_AddElem;
    gui::Button* BitBtn_DelElem;
    gui::Button* SpeedButtonApp_Constr;
    QLabel* Label_step_down;
    gui::Edit* Edit_step_down;
    QLabel* Label2;
    QGroupBox* GroupBox_Scheme;
    gui::PageControl* PageControl2;
    gui::TabSheet* TabSheet_XZ;
    gui::TabSheet* TabSheet_XY;
    gui::Button* SpeedButtonFix_Free;
    gui::Button* SpeedButtonFix_Pin;
    gui::Button* SpeedButtonFix_Fix;
    gui::Button* SpeedButtonPin_Pin;
    gui::Button* SpeedButtonPin_Fix;
    gui::Button* SpeedButton_XY_fix;
    gui::Button* SpeedButton_XY_fix_pin;
    gui::Button* SpeedButton_XY_fix_fix;
    gui::Button* SpeedButton_XY_pin_pin;
    gui::Button* SpeedButton_XY_pin_fix;
    // The auxiliary page, never shown: the number of regions and its "Принять".
    gui::TabSheet* TabSheet_dummy;
    QSpinBox* CSpinEdit_Etagh;
    gui::Button* BitBtn_ApplyConstr;

  protected:
    void FillBracingFields() override;
    void LengthApplied(bool changed) override;
    // A rack without supports has no support scheme: none shows pressed.
    void SupportsChanged() override;

  private:
    // Five buttons of which at most one is down; a click on the one that is
    // down raises it. Returns whether the clicked button is down afterwards.
    bool PressInGroup(const std::array<gui::Button*, 5>& group, gui::Button*& down, gui::Button* clicked);
    void XZScheme(gui::Button* button, bool bottomRy, bool bottomTx, int top, double mu);
    void XYScheme(gui::Button* button, double mu, int topRestraint);
    // The regions as the table gives them: each one's top (m) and factors.
    struct RegionRows {
        std::vector<double> tops, muXZ, muXY;
    };
    // Validates the region table, the room for its boundary supports
    // included; false after its box. Changes nothing.
    bool ReadRegions(const std::string& emptyTopText, RegionRows& rows) const;
    // Validates l_c against the regions read; false after its box (the
    // field then shows the model's step). Changes nothing else.
    bool ReadBracingStep(const RegionRows& rows, double& lc) const;
    void StoreRegions(const RegionRows& rows);
    // Puts the TZ supports at the region boundaries through the support
    // editor; a boundary support already standing there is moved to the
    // boundary without a word, any other support asks first.
    void AddBoundarySupports();
    // One support through the support editor.
    void AddSupport(double x, bool tx, bool tz, bool ry);
    // The region table shows the model's regions.
    void ShowRegions();
    // No scheme of the group is down.
    static void RaiseScheme(const std::array<gui::Button*, 5>& group, gui::Button*& down);

    std::array<gui::Button*, 5> xzGroup_{};
    std::array<gui::Button*, 5> xyGroup_{};
    gui::Button* xzDown_ = nullptr;
    gui::Button* xyDown_ = nullptr;
};

// A free-standing rack frame created at start-up beside the one on the main
// window's page; it is never shown and nothing reads it.
extern TRackLoadFrame* RackLoadFrame;
