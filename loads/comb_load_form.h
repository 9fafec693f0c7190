#pragma once
// The combination dialog of both load frames ("Сочетания загружений"): a grid
// of combinations (rows) by load cases (columns) whose cells hold the factor
// ψ with which each case enters each combination (0: not in it). The frame
// hands its cases and combinations in with PutZagr, shows the dialog and
// reads GetComb; only an accepted showing gives a new table in Matrix.
#include <QLabel>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/string_grid.h"

class TCombLoadForm : public gui::Form {
  public:
    explicit TCombLoadForm(QWidget* parent = nullptr);
    ~TCombLoadForm() override;

    int CaseCount = 0;
    std::vector<std::int32_t> CaseKinds;  // 0 permanent, 1 long-term, 2 short-term
    // The caller's factors, combination by combination (CaseCount per row).
    std::vector<double> ExistingMatrix;
    // On entry 1 when the caller has combinations; on exit 1 only after an
    // accepted "Принять изменения".
    int Applied = 0;
    int CombCount = 0;
    // The table of the last accepted showing, CombCount rows of CaseCount.
    std::vector<double> Matrix;
    int SelectedRow = 0;  // the grid row last chosen by the user

    // Takes the caller's cases and combinations before the showing. Returns
    // combCount when applied is 1, else 0 (CombCount then stays).
    int PutZagr(int caseCount, std::span<const std::int32_t> caseKinds, int applied,
                std::span<const double> existingMatrix, int combCount);
    void GetComb(int& applied, int& combCount) const;

    // The factor of a case of kind `kind` in the first combination, which
    // «Добавить строку» offers on a table without any: the case's place among
    // the cases of its kind decides (permanent 1; long-term 1, then 0.95;
    // short-term 1, 0.9, then 0.7).
    static double DefaultFactor(int kind, int sameKindBefore);
    // The column title of case `number` (1-based): "3 S".
    static QString CaseTitle(int number, int kind);

    // The table of the combinations handed in by PutZagr; none without them.
    void FormShow();
    void SpeedButton_AddClick();
    void SpeedButtonDeleteClick();
    void BitBtn_ApplyClick();
    void BitBtn1Click();
    void StringGrid_CombinSelectCell(int col, int row);
    void StringGrid_CombinKeyDown(int key, Qt::KeyboardModifiers shift);
    void SpeedButtonPasteFromClipboardClick();

    QLabel* Label_cases;
    // Shown while the table holds no combination.
    QLabel* Label_none;
    gui::StringGrid* StringGrid_Combin;
    gui::ListBox* ListBox2;
    gui::Button* SpeedButton_Add;
    gui::Button* SpeedButtonDelete;
    gui::Button* SpeedButtonPasteFromClipboard;
    gui::Button* BitBtn_Apply;
    gui::Button* BitBtn1;

  private:
    void ShowWhetherEmpty();
};

extern TCombLoadForm* CombLoadForm;
