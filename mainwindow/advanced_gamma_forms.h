#pragma once
// The working-condition coefficient γc from table 1 of СП 16.13330.2017 and
// the reliability coefficient γn from table 2 of ГОСТ 27751-2014, taken from
// a table instead of typed. Each dialog is shown modally; afterwards Picked
// holds the coefficient of the row taken, 0 after "Отменить" and -1 when the
// dialog was left without a choice.
#include <QLabel>
#include <cstdint>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"

class QPainter;
class QRect;

class TAdvanced_gamma_cForm : public gui::Form {
  public:
    explicit TAdvanced_gamma_cForm(QWidget* parent = nullptr);
    ~TAdvanced_gamma_cForm() override;

    double Picked = -1.0;
    // The coefficient of each grid row (row 0, the heading, has none: 0).
    std::vector<double> RowValue;
    // The row selected last in the run of the program, -1 before the first
    // selection; a later showing keeps it selected.
    static inline std::int32_t PickerRow = -1;

    void FormShow();
    void StringGrid_gamma_cDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect);
    void StringGrid_gamma_cSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click();
    void BitBtnCancelClick();

    QLabel* Label1;
    gui::StringGrid* StringGrid_gamma_c;
    gui::Button* BitBtn1;
    gui::Button* BitBtnCancel;
};

class TAdvanced_gamma_nForm : public gui::Form {
  public:
    explicit TAdvanced_gamma_nForm(QWidget* parent = nullptr);
    ~TAdvanced_gamma_nForm() override;

    double Picked = -1.0;
    std::vector<double> RowValue;
    static inline std::int32_t PickerRow = -1;

    void FormShow();
    void StringGrid_gamma_nDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect);
    void StringGrid_gamma_nSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn1Click();
    void BitBtnCancelClick();

    QLabel* Label1;
    gui::StringGrid* StringGrid_gamma_n;
    gui::ListBox* ListBox1;
    gui::Button* BitBtn1;
    gui::Button* BitBtnCancel;
};

extern TAdvanced_gamma_cForm* Advanced_gamma_cForm;
extern TAdvanced_gamma_nForm* Advanced_gamma_nForm;
