#pragma once
// The class of an element by its stress-strain state (classes 1 to 3 of
// СП 16.13330.2017, 4.2.7): a table of three rows from which the user takes
// one with "Принять".
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"

class THelpClassForm : public gui::Form {
  public:
    explicit THelpClassForm(QWidget* parent = nullptr);
    ~THelpClassForm() override;

    // The row taken by the last showing (0..2 for class 1..3), -1 when none.
    int ChosenClass = -1;
    // The row the user chose last, kept for the whole run so that "Принять"
    // in a later showing takes it again; -1 before the first choice.
    static inline int ChosenRow = -1;

    void FormShow();
    void StringGrid_classDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect);
    void StringGrid_classSelectCell(int ACol, int ARow, bool& CanSelect);
    void BitBtnApplyClick();
    void BitBtnCancelClick();

    gui::StringGrid* StringGrid_class;
    gui::Button* BitBtnApply;
    gui::Button* BitBtnCancel;
};

extern THelpClassForm* HelpClassForm;
