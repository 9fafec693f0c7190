#pragma once
// Limit slenderness of tensioned members, table 33 of СП 16.13330.2017: the
// user takes one value cell (a row under one kind of load).
#include <QLabel>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"

class THelp_FlexTensForm : public gui::Form {
  public:
    explicit THelp_FlexTensForm(QWidget* parent = nullptr);
    ~THelp_FlexTensForm() override;

    // The limit slenderness λu taken by the last showing; 0 when none.
    double FlexTensValue = 0;
    // The grid cell the user chose last, kept for the whole run; -1 before
    // the first choice.
    static inline int ChosenRow = -1;
    static inline int ChosenCol = -1;

    void FormShow();
    void Fill_Grid();
    void StringGrid_FlexTensDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect);
    void StringGrid_FlexTensSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtn_ApplyClick();
    void BitBtnCancelClick();

    QLabel* Label1;
    gui::StringGrid* StringGrid_FlexTens;
    gui::ListBox* ListBox1;  // the notes of the table
    gui::Button* BitBtn_Apply;
    gui::Button* BitBtnCancel;

  private:
    // The value of (col, row): 0 for a text column, a title or a dash.
    static double ValueAt(int col, int row);
};

extern THelp_FlexTensForm* Help_FlexTensForm;
