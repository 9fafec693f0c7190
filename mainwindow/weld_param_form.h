#pragma once
// The weld parameters dialog: design resistances and coefficients of the
// fillet welds between flanges and web and of the butt welds, and the kind
// of welding. It works on its own copy of the record (`Param`); the caller
// hands a copy in and takes it back only when the dialog accepted it.
#include <QGroupBox>
#include <QLabel>

#include "project/material_table.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "sectiondata/material_record.h"

class TWeld_ParamForm : public gui::Form {
  public:
    explicit TWeld_ParamForm(QWidget* parent = nullptr);
    ~TWeld_ParamForm() override;

    // The record the dialog fills; its `set` byte is 1 after an accepted
    // showing and 0 otherwise.
    sectiondata::WeldParamRecord Param;
    // The material table whose current record gives Run and Ry.
    project::MaterialTable* Materials = nullptr;
    // Kind of welding: 0 "Ручная дуговая", 1 "Автоматическая и механизированная";
    // kept between showings.
    int WeldKind = 0;

    // Shows the dialog for `record` (its set byte cleared) with the given
    // kind of welding; true when the user accepted, `record` then holding
    // the accepted values. Cancel, the close box or a refused acceptance
    // leave `record` as it was.
    bool EditRecord(sectiondata::WeldParamRecord& record, int kind);

    // The values the dialog shows for steel `m` before the user changes any:
    // what a check takes while the dialog has never been accepted.
    static sectiondata::WeldParamRecord ShownDefaults(const sectiondata::MaterialRecord& m);

    int WeldParam(short kind);  // kind of welding, then the modal showing
    double GetParam() const { return WeldKind; }

    void FormShow();
    void BitBtn_AcceptClick();
    void BitBtn_ExitClick();

    QGroupBox* GroupBox1;
    gui::LabeledEdit* LabeledEdit_Rwf;
    QLabel* Label_Run;
    gui::Edit* Edit_Run;
    QLabel* Label_Rwz;
    gui::Edit* Edit_Rwz;
    QGroupBox* GroupBox2;
    gui::LabeledEdit* LabeledEdit_beta_f;
    gui::LabeledEdit* LabeledEdit_beta_z;
    gui::LabeledEdit* LabeledEdit_gamma_wf;
    gui::LabeledEdit* LabeledEdit_gamma_wz;
    QGroupBox* GroupBox3;
    QLabel* Label_Rwy;
    gui::Edit* Edit_Rwy;
    gui::RadioGroup* RadioGroupVidSvarki;
    gui::Button* BitBtn_Accept;
    gui::Button* BitBtn_Exit;

  private:
    const sectiondata::MaterialRecord* Material() const;
};

extern TWeld_ParamForm* Weld_ParamForm;
