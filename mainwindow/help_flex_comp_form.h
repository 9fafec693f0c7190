#pragma once
// Limit slenderness of compressed members, table 32 of СП 16.13330.2017:
// the user takes a row, whose limit λu = A − B·α the main window shows.
#include <QLabel>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"

class THelp_FlexCompForm : public gui::Form {
  public:
    explicit THelp_FlexCompForm(QWidget* parent = nullptr);
    ~THelp_FlexCompForm() override;

    // The limit A − B·α of the row taken by the last showing; both 0 when
    // nothing was taken.
    double FlexA = 0;
    double FlexB = 0;
    // The grid row the user chose last (>= 1), kept for the whole run; -1
    // before the first choice.
    static inline int ChosenRow = -1;

    void FormShow();
    void StringGrid_FlexCompDrawCell(int ACol, int ARow, QPainter& painter, const QRect& rect, bool selected);
    void StringGrid_FlexCompSelectCell(int ACol, int ARow, bool& CanSelect);
    void ButtonAppClick();
    void BitBtnCancelClick();

    QLabel* Label1;
    gui::StringGrid* StringGrid_FlexComp;
    gui::Button* ButtonApp;
    gui::Button* BitBtnCancel;
};

extern THelp_FlexCompForm* Help_FlexCompForm;
