#pragma once
// The load case dialog of both load frames ("Добавить загружение"): the
// kind, γf and reduction factor of a new load case, and whether it is the
// self-weight case. The controls keep their state between showings; only
// the kind result and the self-weight box are reset when it is shown.
#include <QLabel>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

class TZagrPlusForm : public gui::Form {
  public:
    explicit TZagrPlusForm(QWidget* parent = nullptr);
    ~TZagrPlusForm() override;

    // Results: the kind (0 "Постоянное", 1 "Временное длительное", 2
    // "Временное кратковр."; -1 when the dialog closed without "Выполнить"),
    // the self-weight box, γf and the reduction factor.
    int Kind = -1;
    bool SelfWeight = false;
    double GammaF = 0;
    double Reduction = 0;

    void FormShow();
    void ComboBox_type_zagrChange();
    void CheckBox_WeightClick();
    void BitBtnDoneClick();
    void BitBtnCancelClick();

    QLabel* Label_type_zagr;
    gui::ComboBox* ComboBox_type_zagr;
    gui::CheckBox* CheckBox_Weight;
    QLabel* Label_gamma_f;
    gui::Edit* Edit_gamma_f;
    QLabel* Label_koef_low;
    gui::Edit* Edit_koef_low;
    gui::Button* BitBtnDone;
    gui::Button* BitBtnCancel;
};

extern TZagrPlusForm* ZagrPlusForm;
