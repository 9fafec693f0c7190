#pragma once
// The load table dialog of both load frames ("Таблицы нагрузок"): all loads
// of one load case as three tables (distributed transverse q, distributed
// longitudinal n, point loads) with the case's kind, γf and reduction
// factor. It edits copies of the frame's loads; an accepted showing leaves
// the new loads here with each row's source, the index of the record in the
// arrays handed in (-1 for an added row), so that the frame can carry what it
// keeps beside its loads (place codes and distances, eccentricities).
#include <QLabel>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "loads/model/load_records.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"

class TTablZagrForm : public gui::Form {
  public:
    // The three tables, in the order of their pages.
    enum Table : int { kTableQ = 0, kTableN = 1, kTablePoint = 2 };

    explicit TTablZagrForm(QWidget* parent = nullptr);
    ~TTablZagrForm() override;

    // What the frame hands over. `room` is the number of records of each
    // table (q, n, point) that the case may hold: the store's capacity less
    // what the other cases hold of that kind.
    void PutLoadRegion(int caseIndex, std::span<const std::int32_t> kinds,
                       std::span<const loads::LinearRange> q, std::span<const loads::LinearRange> n,
                       std::span<const loads::PointLoad> points, double length, double gammaF,
                       double reduction, std::array<int, 3> room = {100, 100, 100});

    // Results of an accepted showing (Accepted true); else the values handed in.
    bool Accepted = false;
    std::vector<loads::LinearRange> QLoads;
    std::vector<loads::LinearRange> NLoads;
    std::vector<loads::PointLoad> PointLoads;
    // Per record of the three lists: its index in the arrays handed in, -1 when added.
    std::array<std::vector<int>, 3> Sources;
    int Kind = 0;
    double GammaF = 0;
    double Reduction = 0;
    // The selected row of each table (0 = none).
    std::array<int, 3> SelectedRows{};

    void FormShow();
    void BitBtn_ApplyClick();
    void BitBtnCancelClick();
    void SpeedButton_AddClick();
    void SpeedButtonDeleteClick();
    void SpeedButtonPasteFromClipboardClick();
    void StringGrid_LoadsKeyDown(gui::StringGrid& grid, int key, Qt::KeyboardModifiers shift);
    void StringGrid_qSelectCell(int col, int row);
    void StringGrid_NSelectCell(int col, int row);
    void StringGrid_LoadsSelectCell(int col, int row);
    void StringGrid_LoadsFixedCellClick(int col, int row);

    // The grid of a table and the table of the active page.
    gui::StringGrid* Grid(int table) const;
    int ActiveTable() const;

    QLabel* Label_zagr;
    QLabel* Label_type_zagr;
    gui::ComboBox* ComboBox_type_zagr;
    QLabel* Label_gamma_f;
    gui::Edit* Edit_gamma_f;
    QLabel* Label_koef_low;
    gui::Edit* Edit_koef_low;
    gui::PageControl* PageControl_zagr;
    gui::TabSheet* TabSheet_q;
    gui::TabSheet* TabSheet_N;
    gui::TabSheet* TabSheet_Loads;
    gui::StringGrid* StringGrid_q;
    gui::StringGrid* StringGrid_N;
    gui::StringGrid* StringGrid_Loads;
    gui::Button* SpeedButton_Add;
    gui::Button* SpeedButtonDelete;
    gui::Button* SpeedButtonPasteFromClipboard;
    gui::Button* BitBtn_Apply;
    gui::Button* BitBtnCancel;

  private:
    double length_ = 0;
    std::array<int, 3> room_{100, 100, 100};
    // The source of each data row of each grid (row r at index r - 1).
    std::array<std::vector<int>, 3> rowSources_;
};

extern TTablZagrForm* TablZagrForm;
