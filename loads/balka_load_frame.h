#pragma once
// The beam model frame on the main window's page "Расчетная модель балки":
// a member of length L with its load cases, loads, supports, bracing and
// combinations, the analysis of each case and combination, and the design
// force combinations (the envelope) that the main window takes over.
#include <functional>

#include "loads/load_frame_core.h"
#include "loads/model/beam_envelope.h"

class TBalkaLoadFrame : public LoadFrameCore {
  public:
    explicit TBalkaLoadFrame(QWidget* parent = nullptr);

    // The design force combinations of the last successful run of
    // "Выполнить расчет и создать РСУ".
    loads::RsuEnvelope Envelope;
    // Run after the envelope was created (the main window takes it over).
    std::function<void()> OnEnvelopeCreated;

    // A new project: an empty model, length 0, case 1 current, no combinations.
    void InitBalka();
    // The place list and the q table for the main window's section kind.
    void ConfigForm_profil(int kind);
    // The width of the second flange or of the plate (mm) that the plate
    // loads of a composed beam act on.
    void SetLowerWidth(double width) { Model.Section.W = width; }
    // Stores the case being edited and hands out the working set and the
    // current case's index.
    loads::CaseLoads& GetRegion(int& caseIndex);

    // A place picked in «Нагрузки приложены»: on the page of the point
    // loads the place of every point load of the model (asked first while
    // any case holds point loads, naming the cases whose loads move), on
    // that of the q loads the place of the q loads added next.
    void ComboBox_placeChange();
    void SpeedButtonConstrFixClick();
    void SpeedButtonConstrPinClick();
    void SpeedButtonConstrZClick();
    void SpeedButtonFreeClick();
    void CheckBox_TxClick();
    void RadioGroup_SupCountClick();
    void SpeedButtonAppStepClick();
    // "Выполнить расчет и создать РСУ": true when the envelope was created.
    bool BitBtn_CreateRSUClick();

    gui::Button* BitBtn_AddZ;
    gui::Button* BitBtn_ReplaceZ;
    gui::Button* BitBtn_DeleteZ;
    gui::Button* SpeedButtonConstrFix;
    gui::Button* SpeedButtonConstrPin;
    gui::Button* SpeedButtonConstrZ;
    gui::Button* SpeedButtonFree;
    gui::RadioGroup* RadioGroup_SupCount;
    gui::LabeledEdit* Edit_muXY;
    gui::LabeledEdit* Edit_step_up;
    gui::LabeledEdit* Edit_step_down;
    gui::Button* SpeedButtonAppStep;
    QLabel* Label_step_note;
    // On the page of the point loads: their place is the model's, one for
    // every case.
    QLabel* Label_point_place_note;

    // Set while a support preset sets the three restraint boxes.
    static bool PresetSetting;

  protected:
    void FillBracingFields() override;
    void LengthApplied(bool changed) override;
    void ShowPlaceOfLoads() override;
    // «Количество пролетов балки» shows the spans the supports make.
    void SupportsChanged() override;

  private:
    // The number of spans of the group «Количество пролетов балки» that the
    // model's supports make; 0 («Не задано») for supports of another kind.
    int SpanCountOfSupports() const;
    // The place the user last gave the q loads (the list shows it whenever
    // their page comes up again).
    int qPlace_ = loads::kPlaceWholeSection;
    // Whether the point loads of the model may go to `place`: true when no
    // case holds any, or when the user answers «Да» to the box naming the
    // cases whose loads move (the log then says where they went); «Нет»
    // shows the model's place again.
    bool PointLoadsMayMove(int place);
    // Sets the three boxes as a preset does and presses only that preset.
    void ApplyPreset(gui::Button* preset, bool tx, bool tz, bool ry);
};
