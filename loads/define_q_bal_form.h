#pragma once
// A small dialog that turns a uniformly distributed design load on a simply
// supported beam segment into its largest bending moment and shear force
// ("Задание распределенной нагрузки на балке"). It is created with the
// other windows; no command shows it and nothing reads its results.
#include <QLabel>
#include <functional>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

class TDefineQBalForm : public gui::Form {
  public:
    explicit TDefineQBalForm(QWidget* parent = nullptr);
    ~TDefineQBalForm() override;

    // The length (mm) of the main window's current element, read at each showing.
    std::function<double()> CurrentElementLength;

    double L = 0;     // segment length, mm
    double Mmax = 0;  // kN*m
    double Qmax = 0;  // kN
    double q = 0;     // kN/m

    void FormShow();
    void RadioGroup_constClick();
    void Edit_qaChange();
    void ComboBox_oporaChange();
    void BitBtn_ApplyClick();
    void BitBtn_CloseClick();

    QLabel* Label1;
    gui::Edit* Edit_Len;
    QLabel* Label2;
    gui::ComboBox* ComboBox_opora;
    QLabel* Label_Q;
    gui::Edit* Edit_qa;
    gui::RadioGroup* RadioGroup_const;
    QLabel* Label_qa;
    QLabel* Label_qb;
    gui::Edit* Edit_qb;
    gui::Button* BitBtn_Apply;
    gui::Button* BitBtn_Close;
};

extern TDefineQBalForm* DefineQBalForm;
