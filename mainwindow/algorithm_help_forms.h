#pragma once
// Two explanatory texts of the welded I-section design: the algorithms that
// can be chosen, and the factors of algorithm 1. Each shows an editable memo
// filled when the window is created and a button "Выход".
#include <QPlainTextEdit>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

class THelp_Algor_Form : public gui::Form {
  public:
    explicit THelp_Algor_Form(QWidget* parent = nullptr);
    ~THelp_Algor_Form() override;
    void BitBtn1Click();

    QPlainTextEdit* Memo_delta;
    gui::Button* BitBtn1;
};

class THelp_delta_Alg_1Form : public gui::Form {
  public:
    explicit THelp_delta_Alg_1Form(QWidget* parent = nullptr);
    ~THelp_delta_Alg_1Form() override;
    void BitBtn1Click();

    QPlainTextEdit* Memo_delta;
    gui::Button* BitBtn1;
};

extern THelp_Algor_Form* Help_Algor_Form;
extern THelp_delta_Alg_1Form* Help_delta_Alg_1Form;
