#pragma once
// The material dialog: the user chooses the source table (standard) and the
// grade of the steel of the member or of the web or plate; the dialog shows
// the grade's thickness ranges with Ryn and Run and writes the chosen
// material into entry 1 of the material table, which becomes current.
#include <QGroupBox>
#include <QLabel>
#include <string>

#include "project/material_table.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"
#include "sectiondata/steels.h"

class TDefine_Material_VELTForm : public gui::Form {
  public:
    // The entry of the material table that the dialog writes.
    static constexpr int kDialogEntry = 1;

    explicit TDefine_Material_VELTForm(QWidget* parent = nullptr);
    ~TDefine_Material_VELTForm() override;

    // The material table the dialog writes (the main window's); nothing is
    // written while it is null.
    project::MaterialTable* Materials = nullptr;

    // The standards and grades of a grade list (the section kind; 2 also for
    // the web or plate of a welded or composed beam): fills both lists,
    // selects the standard and the first grade, takes the table suffix of
    // the standard and remembers the list. Looks nothing up.
    void Set_Material(int kind, int standard);
    // Set_Material, then selects the grade whose text equals `grade` (UTF-8),
    // or the first grade when none does. Changes no record.
    void Set_Material_name(int kind, int standard, const QString& grade);

    // Handlers.
    void FormShow();
    void ComboBox_gostChange();
    // Looks the shown grade up, shows its ranges and writes entry 1. A grade
    // whose key the steel tables do not hold is refused with a box and the
    // list goes back to the grade in use; nothing else changes.
    void ComboBox_steelChange();
    // Entry 1 of the material table from the fields and the looked-up steel.
    void Read_Mater();
    void BitBtn_OKClick();
    void BitBtn_CancelClick();

    // State kept between showings.
    int ListKind = 0;
    std::string Suffix;    // table suffix of the chosen standard: "BG", "R", "G" or ""
    std::string TableKey;  // grade + suffix of the shown steel, CP1251
    sectiondata::SteelRecord Steel;

    // The standards and grades of a list kind, as the dialog offers them.
    static QStringList Standards(int kind);
    static QStringList Grades(int kind, int standard);
    // The table suffix of (kind, standard); false when the pair has no grades.
    static bool SuffixOf(int kind, int standard, std::string* suffix);
    // Index of the range of `steel` that holds 20 mm: the range ending at or
    // above 20 mm; the last range when all end below it.
    static int RangeHolding20mm(const sectiondata::SteelRecord& steel);

    QLabel* Label1;
    gui::Edit* Edit_Num;
    QLabel* Label2;
    gui::ComboBox* ComboBox_gost;
    gui::ComboBox* ComboBox_steel;
    QGroupBox* GroupBox1;
    QLabel* Label3;
    gui::Edit* Edit_E;
    QLabel* Label4;
    gui::Edit* Edit_G;
    QLabel* Label5;
    gui::Edit* Edit_nu;
    QLabel* Label9;
    gui::Edit* Edit_dens;
    QLabel* Label_gamma_m;
    QLabel* Label11;
    gui::Edit* Edit_gamma_m;
    QGroupBox* GroupBox_Prop;
    gui::StringGrid* StringGrid_Prop;
    gui::Button* BitBtn_OK;
    gui::Button* BitBtn_Cancel;

  private:
    QString shownGrade_;  // the grade whose steel was last looked up
};

extern TDefine_Material_VELTForm* Define_Material_VELTForm;
