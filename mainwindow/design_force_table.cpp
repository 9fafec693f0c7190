// The table of the design force combinations of the current element:
// showing, typing, adding, deleting, pasting and committing its rows.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "checks/design_rows.h"
#include "mainwindow/element_rows.h"
#include "mainwindow/grid_number_paste.h"
#include "mainwindow/input_text.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/core/number_text.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace {

using project::kMaxElements;
using project::kMaxRsuRows;

constexpr int kRsuColumns = 7;  // number, N, My, Qz, Mz, Qy, qz
constexpr int kRsuValues = 6;

QString NumberText(double x) {
    return gui::ToQ(mainwindow::FloatToText(x));
}

// The field name of a cell in the parser's boxes: the element, the row and
// the column title ("Элемент №1, РСУ №2: N, кН").
std::string RowCellLabel(int element, int row, const QString& title) {
    return "Элемент №" + std::to_string(element + 1) + ", РСУ №" + std::to_string(row + 1) + ": " +
           gui::FromQ(title);
}

int CountedRows(const project::SelectProfData& d, int element) {
    if (element < 0 || element >= kMaxElements) return 0;
    return std::clamp(d.RsuCount[static_cast<std::size_t>(element)], 0, kMaxRsuRows);
}

}  // namespace

void TSelectProfilSectForm::OutRSU(int n) {
    if (n <= 0 || n > kMaxElements) return;
    SelectedElementRow = n;
    State.CurrentElement = n - 1;
    FillTab_RSU();
    RedrawScheme();
}

void TSelectProfilSectForm::FillTab_RSU() {
    FillRsuGrid();
    State.LoadsEdited = 0;
    // Another element's rows: no row of them is chosen yet.
    SelectedRsuRow = 0;
    StringGrid_RSU->SetSelection({});
}

void TSelectProfilSectForm::FillRsuGrid() {
    const project::SelectProfData& d = *ProfData;
    const int e = std::clamp(State.CurrentElement, 0, kMaxElements - 1);
    GroupBox_RSU->setTitle(" Расчетные сочетания усилий на элементе " + QString::number(e + 1) + " ");
    const int count = CountedRows(d, e);
    // A model's rows as the last run checked them: their self-weight part
    // rescaled to the section checked by the checks' own row builder (a row
    // with qz keeps its forces there too).
    std::vector<checks::DesignRow> checked;
    if (ShownRowsMassRatio != 1 && d.RsuSource != project::kRsuTyped && count > 0) {
        const std::size_t ei = static_cast<std::size_t>(e);
        std::vector<checks::DesignForceRow> rows(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            const std::size_t ri = static_cast<std::size_t>(r);
            checks::DesignForceRow& row = rows[ri];
            row.element = e;
            row.length = d.L[ei];
            row.forces = d.Rsu[ei][ri];
            row.self_weight = d.RsuSource == project::kRsuRackModel ? d.ModelSelfWeightOfRow[ei][ri]
                                                                    : d.ModelSelfWeightRsu[ri];
        }
        checks::DesignRowSettings settings;
        settings.beam_model = true;
        settings.mass_ratio = ShownRowsMassRatio;
        auto record = std::make_unique<checks::ConditionRecord>();
        if (checks::BuildDesignRows(*record, std::span<const checks::DesignForceRow>(rows), settings) == 0)
            checked.assign(record->rows.begin(), record->rows.begin() + count);
    }
    gui::StringGrid& grid = *StringGrid_RSU;
    grid.SetRowCount(count + 1);
    for (int r = 0; r < count; ++r) {
        const std::size_t ei = static_cast<std::size_t>(e), ri = static_cast<std::size_t>(r);
        grid.SetCell(0, r + 1, QString::number(r + 1));
        std::array<double, project::kRsuForces> forces = d.Rsu[ei][ri];
        if (!checked.empty() && d.qz[ei][ri] == 0) {
            const checks::DesignRow& c = checked[ri];
            forces = {common::RoundTo(c.N, 2), common::RoundTo(c.My, 2), common::RoundTo(c.Qz, 2),
                      common::RoundTo(c.Mz, 2), common::RoundTo(c.Qy, 2)};
        }
        for (int f = 0; f < project::kRsuForces; ++f)
            grid.SetCell(f + 1, r + 1, NumberText(forces[static_cast<std::size_t>(f)]));
        grid.SetCell(6, r + 1, NumberText(d.qz[ei][ri]));
        grid.SetCell(7, r + 1, NumberText(common::RoundTo(d.ModelRsuX[ei][ri], 2)));
    }
    // The columns as wide as this element's rows: longer numbers of rows
    // shown before (another element's, a model's take-over in full) left
    // them wider, and the page scrolled sideways.
    grid.FitColumnsToTexts();
}

void TSelectProfilSectForm::StringGrid_RSUMySelect(int row) {
    StringGrid_RSU->SetSelection({0, row, kRsuColumns - 1, row});
    SelectedRsuRow = row;
    if (row > 0) RedrawScheme();
}

void TSelectProfilSectForm::StringGrid_RSUSelectCell(int ACol, int ARow) {
    StringGrid_RSUMySelect(ARow);
    RsuCellChosen(ACol, ARow);
}

// The user chose a cell (the grid keeps it current).
void TSelectProfilSectForm::RsuCellChosen(int ACol, int ARow) {
    SelectedRsuRow = ARow;
    StringGrid_RSU->SetEditing(ACol != 0 && ARow != 0 && ProfData->RsuSource == project::kRsuTyped);
    if (ARow < 1) return;
    RedrawScheme();
    if (Hooks.RsuWindowVisible && Hooks.RsuWindowVisible()) {
        if (Hooks.RsuWindowShowsStresses && Hooks.RsuWindowShowsStresses())
            BitBtn_EpurClick();
        else
            BitBtn_DrawClick();
    }
}

bool TSelectProfilSectForm::ReadRow_RSU(bool countNewRow) {
    project::SelectProfData& d = *ProfData;
    const int e = State.CurrentElement;
    if (e < 0 || e >= kMaxElements) return false;
    const int n = CountedRows(d, e);
    gui::StringGrid& grid = *StringGrid_RSU;
    // Every row is read before anything is stored: a refused cell leaves the
    // element's rows as they were. Rows missing from the grid keep their
    // stored values.
    const int rows = std::min(n, grid.RowCount() - 1);
    std::vector<std::array<double, kRsuValues>> values(static_cast<std::size_t>(std::max(rows, 0)));
    bool allRead = true;
    for (int r = 0; r < rows && allRead; ++r) {
        std::array<double, kRsuValues>& v = values[static_cast<std::size_t>(r)];
        for (int c = 0; c < kRsuValues && allRead; ++c)
            allRead =
                common::ParseRange(RowCellLabel(e, r, grid.Cell(c + 1, 0)),
                                   gui::FromQ(grid.Cell(c + 1, r + 1)), project::kDesignForceRange.min,
                                   project::kDesignForceRange.max, &v[static_cast<std::size_t>(c)]) == 0;
    }
    if (allRead) {
        const std::size_t ei = static_cast<std::size_t>(e);
        bool changed = false;
        for (int r = 0; r < rows; ++r) {
            const std::size_t ri = static_cast<std::size_t>(r);
            for (int f = 0; f < project::kRsuForces; ++f) {
                double& stored = d.Rsu[ei][ri][static_cast<std::size_t>(f)];
                changed = changed || stored != values[ri][static_cast<std::size_t>(f)];
                stored = values[ri][static_cast<std::size_t>(f)];
            }
            changed = changed || d.qz[ei][ri] != values[ri][5];
            d.qz[ei][ri] = values[ri][5];
        }
        // Rows typed are no longer the beam model's.
        if (changed) State.ModelDiagrams = {};
        grid.SetColCount(kRsuColumns);
        State.ProjectModified = 1;
    }
    if (countNewRow) {
        d.RsuCount[static_cast<std::size_t>(e)] = std::min(n + 1, kMaxRsuRows);
        State.ModelDiagrams = {};
    }
    return allRead;
}

int TSelectProfilSectForm::Check_RSU() {
    std::string message;
    if (mainwindow::CheckRsuRows(*ProfData, State.CurrentElement, &message) == 0) return 0;
    platform::MessageBox(message, " ", platform::kMbOk | platform::kMbIconError);
    return 1;
}

void TSelectProfilSectForm::BitBtn_Add_RSUClick() {
    project::SelectProfData& d = *ProfData;
    const int e = State.CurrentElement;
    if (e < 0 || e >= std::clamp(d.ElementCount, 0, kMaxElements)) {
        platform::MessageBox("Элемент не выбран", " ", platform::kMbOk | platform::kMbIconWarning);
        return;
    }
    const int n = CountedRows(d, e);
    if (n >= kMaxRsuRows) {
        platform::MessageBox(
            "На элементе не может быть задано больше " + std::to_string(kMaxRsuRows) + " РСУ", " ",
            platform::kMbOk | platform::kMbIconError);
        return;
    }
    gui::StringGrid& grid = *StringGrid_RSU;
    const int newRow = n + 1;
    grid.SetRowCount(newRow + 1);
    grid.SetCell(0, newRow, QString::number(newRow));
    for (int c = 1; c < kRsuColumns; ++c) grid.SetCell(c, newRow, "0.0");
    if (grid.ColCount() > kRsuColumns) grid.SetCell(kRsuColumns, newRow, "");
    mainwindow::ClearRsuRow(d, e, n);  // the new row starts at zero

    SelectedRsuRow = -1;
    ReadRow_RSU(true);
    StringGrid_RSUMySelect(CountedRows(d, e));
    State.LoadsEdited = 0;
    if (Hooks.RsuWindowVisible && Hooks.RsuWindowVisible()) BitBtn_DrawClick();
    HideResults();
    State.RsuApplied = 0;
}

void TSelectProfilSectForm::BitBtn_Del_RSUClick() {
    project::SelectProfData& d = *ProfData;
    const int e = State.CurrentElement;
    const int s = SelectedRsuRow;
    if (s <= 0 || s > CountedRows(d, e)) {
        platform::MessageBox("Строка РСУ не выбрана", " ", platform::kMbOk | platform::kMbIconWarning);
        return;
    }
    gui::StringGrid& grid = *StringGrid_RSU;
    for (int i = s; i < grid.RowCount() - 1; ++i)
        for (int c = 1; c < grid.ColCount(); ++c) grid.SetCell(c, i, grid.Cell(c, i + 1));
    grid.SetRowCount(grid.RowCount() - 1);
    mainwindow::RemoveRsuRow(d, e, s - 1);
    State.ModelDiagrams = {};
    State.ProjectModified = 1;
    State.LoadsEdited = 0;
    HideResults();
}

void TSelectProfilSectForm::BitBtn_ApplyRSUClick() {
    project::SelectProfData& d = *ProfData;
    const std::size_t e = static_cast<std::size_t>(std::clamp(State.CurrentElement, 0, kMaxElements - 1));
    // A commit is all or nothing: a refused cell (its box has named it) or
    // rows that do not validate leave the element's rows as they were, and
    // the table pending.
    const auto keptForces = d.Rsu[e];
    const auto keptQz = d.qz[e];
    SelectedRsuRow = -1;
    const bool read = ReadRow_RSU(false);
    StringGrid_RSUMySelect(CountedRows(d, State.CurrentElement));
    if (!read || Check_RSU() != 0) {
        d.Rsu[e] = keptForces;
        d.qz[e] = keptQz;
        State.RsuApplied = 0;
        return;
    }
    State.ProjectModified = 1;
    HideResults();
    State.RsuApplied = 1;
}

void TSelectProfilSectForm::SpeedButtonPaste_RSUClick() {
    if (mainwindow::PasteNumbersFromClipboard(*StringGrid_RSU)) RsuCellEdited();
}

void TSelectProfilSectForm::RsuCellEdited() {
    State.RsuApplied = 0;
    State.ProjectModified = 1;
    HideResults();
}

std::array<double, 6> TSelectProfilSectForm::GetLoadFromRSU() const {
    const project::SelectProfData& d = *ProfData;
    const int e = State.CurrentElement;
    const int r = SelectedRsuRow - 1;
    if (r < 0 || r >= CountedRows(d, e)) return {};
    const std::size_t ei = static_cast<std::size_t>(e), ri = static_cast<std::size_t>(r);
    const auto& f = d.Rsu[ei][ri];
    return {f[0], f[1], f[2], f[3], f[4], d.qz[ei][ri]};
}

void TSelectProfilSectForm::BitBtn_DrawClick() {
    const int kept = SelectedRsuRow;
    (void)Read_data();  // refreshes the block; its refusal does not stop the picture
    if (ProfData->RsuSource == project::kRsuTyped) {
        BitBtn_ApplyRSUClick();
        SelectedRsuRow = kept;
        // Refused rows are not drawn: the picture would show other forces
        // than the table.
        if (State.RsuApplied == 0) return;
    }
    if (Hooks.ShowDesignForces) Hooks.ShowDesignForces(GetLoadFromRSU(), 0);
}

void TSelectProfilSectForm::Config_RSU(int kind) {
    Label_GridLen->setText("Длины и расчетные длины элементов, м");
    if (kind != 3) return;
    mainwindow::ReduceToDistributedLoads(*ProfData);
    State.ModelDiagrams = {};
    // The table shows the current element's remaining rows.
    FillTab_RSU();
}

void TSelectProfilSectForm::ComboBox_RSUChange() {
    ComboBox_TypeElemChange();
}

void TSelectProfilSectForm::ShowRowsAsChecked(double massRatio) {
    const bool model = ProfData->RsuSource != project::kRsuTyped;
    const double ratio = model && std::isfinite(massRatio) && massRatio > 0 ? massRatio : 1;
    if (ratio == ShownRowsMassRatio) return;
    ShownRowsMassRatio = ratio;
    FillRsuGrid();
    Label_RsuAsChecked->setVisible(ratio != 1);
    Label_RsuAsChecked->setText(
        ratio == 1 ? QString()
                   : "Усилия показаны с учетом собственного веса показанного сечения: усилия модели от "
                     "собственного веса умножены на отношение его массы к массе сечения модели m/m0 = " +
                         gui::ToQ(platform::FormatFixed(ratio, 3)));
}
