#pragma once
// The camber and the deflection limit l/N of a beam. Created at start-up;
// no command shows it.
#include <QLabel>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

class TAdd_LimitForm : public gui::Form {
  public:
    explicit TAdd_LimitForm(QWidget* parent = nullptr);
    ~TAdd_LimitForm() override;

    double Strela = 0;       // camber, mm
    double DeltaLimitN = 0;  // N of the limit l/N; 0 by СП 20.13330, table Д.1

    void FormShow();
    void BitBtn_ApplyClick();
    void BitBtn_CloseClick();

    QLabel* Label_strela;
    gui::Edit* Edit_strela;
    QLabel* Label2;
    gui::ComboBox* ComboBox_Delta_lim;
    gui::Button* BitBtn_Apply;
    gui::Button* BitBtn_Close;
};

extern TAdd_LimitForm* Add_LimitForm;
