// The table of element lengths: typing, adding, deleting, pasting and
// committing the elements of the member, and switching the effective lengths
// between lengths lef and factors mu.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mainwindow/element_rows.h"
#include "mainwindow/grid_number_paste.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/core/message_box.h"
#include "platform/qt/text.h"
#include "project/entry_ranges.h"
#include "sectiondata/common/number_input.h"
#include "sectiondata/common/numeric.h"

namespace {

using project::kMaxElements;

constexpr int kLengthColumns = 5;  // number, L, lef_XZ (mu_XZ), lef_XY (mu_XY), l_c
constexpr int kRsuColumns = 7;

QString Trimmed(double x, int digits) {
    return gui::ToQ(common::FormatFixedTrimmed(x, 7, digits));
}

// The field name of a cell in the parser's boxes: the element and the
// column title ("Элемент №2: Длина L, м").
std::string ElementCellLabel(int element, const QString& title) {
    return "Элемент №" + std::to_string(element) + ": " + gui::FromQ(title);
}

// The lengths of the table (m) and its factors μ keep to the entry ranges,
// which the project reader applies as well: a member of a kilometre at
// most, a length L that is given at least 0.01 m. Every accepted value is
// written back as a text the table reads again.
constexpr double kMaxTableValue = project::kMaxTableValue;
constexpr double kMinLength = project::kLengthRange.min;

// A value beyond its range gets the range box of every other field, from
// the same parser: "(0.01 : 1000.00)" of a length, "(0.00 : 1000.00)" of a
// factor. A length of 0 is one not given (the table's checks name it).
int ParseTableValue(const std::string& label, const std::string& text, bool length, double* out) {
    double value = 0;
    if (common::ParseNonNegative(label, text, &value) != 0) return 1;
    if (!(length && value == 0) &&
        common::ParseRange(label, text, length ? kMinLength : 0, kMaxTableValue, &value) != 0)
        return 1;
    *out = value;
    return 0;
}

}  // namespace

void TSelectProfilSectForm::ResetLengthAndRsuTables() {
    RadioGroup_muClick();
    SelectedElementRow = -1;
    const bool tube = ProfData->SectionKind == project::kSectionTube;
    StringGrid_Length->SetColCount(tube ? kLengthColumns - 1 : kLengthColumns);
    StringGrid_Length->SetRowCount(std::clamp(ProfData->ElementCount, 0, kMaxElements) + 1);
    StringGrid_Length->SetCell(0, 0, "Элемент");
    StringGrid_Length->SetCell(1, 0, "Длина L, м");
    if (!tube) StringGrid_Length->SetCell(4, 0, "l_с*, м");  // Cyrillic "с"

    StringGrid_RSU->SetColCount(kRsuColumns);
    SelectedRsuRow = -1;
    StringGrid_RSU->SetRowCount(1);
    const char* const titles[kRsuColumns] = {"№",        "N, кН",  "My, кН*м", "Qz, кН",
                                             "Mz, кН*м", "Qy, кН", "qz, кН/м"};
    for (int c = 0; c < kRsuColumns; ++c) StringGrid_RSU->SetCell(c, 0, titles[c]);

    // The current element keeps its design forces on show: the table is
    // filled again from the project data.
    const int elements = std::clamp(ProfData->ElementCount, 0, kMaxElements);
    if (State.CurrentElement < 0 || State.CurrentElement >= std::max(elements, 1)) State.CurrentElement = 0;
    FillRsuGrid();
    StringGrid_LengthMySelect(State.CurrentElement + 1);
    if (ProfData->RsuCount[static_cast<std::size_t>(State.CurrentElement)] > 0) StringGrid_RSUMySelect(1);
}

bool TSelectProfilSectForm::ReadRow_Len(bool countNewRow) {
    if (SelectedElementRow >= 0) return true;
    project::SelectProfData& d = *ProfData;
    gui::StringGrid& grid = *StringGrid_Length;
    const int n = std::clamp(d.ElementCount, 0, kMaxElements);
    const bool mu = RadioGroup_mu->ItemIndex() == 1;
    // The whole table is read before anything is stored: a refused cell
    // leaves every element as it was. Rows missing from the grid keep their
    // stored values.
    const int rows = std::min(n, grid.RowCount() - 1);
    std::vector<std::array<double, 4>> values(static_cast<std::size_t>(std::max(rows, 0)));
    bool allRead = true;
    for (int i = 1; i <= rows && allRead; ++i) {
        std::array<double, 4>& v = values[static_cast<std::size_t>(i - 1)];
        for (int c = 0; c < 4 && allRead; ++c)
            allRead =
                ParseTableValue(ElementCellLabel(i, grid.Cell(c + 1, 0)), gui::FromQ(grid.Cell(c + 1, i)),
                                c == 0 || c == 3 || !mu, &v[static_cast<std::size_t>(c)]) == 0;
    }
    if (allRead) {
        for (int i = 1; i <= rows; ++i) {
            const std::array<double, 4>& v = values[static_cast<std::size_t>(i - 1)];
            for (int c = 0; c < 4; ++c) grid.SetCell(c + 1, i, Trimmed(v[static_cast<std::size_t>(c)], 3));
            const std::size_t e = static_cast<std::size_t>(i - 1);
            // Each length as the cell now shows it, the mm the project
            // file keeps (the effective lengths of the μ mode, μ·L, are
            // kept so when the table is validated).
            d.L[e] = mainwindow::KeptLengthMm(v[0]);
            d.l_c[e] = mainwindow::KeptLengthMm(v[3]);
            if (mu) {
                d.mu_XZ[e] = v[1];
                d.mu_XY[e] = v[2];
                d.lef_XZ[e] = v[1] * d.L[e];
                d.lef_XY[e] = v[2] * d.L[e];
            } else {
                d.lef_XZ[e] = mainwindow::KeptLengthMm(v[1]);
                d.lef_XY[e] = mainwindow::KeptLengthMm(v[2]);
            }
        }
        // The columns as wide as the values they show now: a model's length
        // read in full (3.33333333333333 of a 10/3 m region) widened them
        // for good, and the page beside them scrolled sideways.
        grid.FitColumnsToTexts();
    }
    if (countNewRow) d.ElementCount = std::min(n + 1, kMaxElements);
    return allRead;
}

int TSelectProfilSectForm::Check_Len() {
    std::string message;
    if (mainwindow::CheckElementLengths(*ProfData, RadioGroup_mu->ItemIndex() == 1, &message) == 0) return 0;
    platform::MessageBox(message, "", platform::kMbOk | platform::kMbIconError);
    return 1;
}

void TSelectProfilSectForm::StringGrid_LengthMySelect(int row) {
    StringGrid_Length->SetSelection({0, row, kLengthColumns - 1, row});
    SelectedElementRow = row;
}

// Pending design-force rows belong to CurrentElement: they are committed to
// it before another element is shown. False when the commit was refused
// (its box has said why); the rows then stay on show.
bool TSelectProfilSectForm::CommitRowsBeforeElementChange() {
    StringGrid_RSU->CommitEditor();
    if (State.RsuApplied == 0) BitBtn_ApplyRSUClick();
    return State.RsuApplied != 0;
}

void TSelectProfilSectForm::StringGrid_LengthSelectCell(int ACol, int ARow) {
    if (!CommitRowsBeforeElementChange()) {
        StringGrid_LengthMySelect(State.CurrentElement + 1);  // the element whose rows stay on show
        return;
    }
    StringGrid_LengthMySelect(ARow);
    StringGrid_Length->SetEditing(ACol != 0 && ARow != 0 && ProfData->RsuSource == project::kRsuTyped);
    OutRSU(ARow);
}

// The user chose a cell: as StringGrid_LengthSelectCell, the grid keeping
// the cell the user chose. False when the choice is refused.
bool TSelectProfilSectForm::LengthCellChosen(int ACol, int ARow) {
    if (!CommitRowsBeforeElementChange()) return false;
    SelectedElementRow = ARow;
    StringGrid_Length->SetEditing(ACol != 0 && ARow != 0 && ProfData->RsuSource == project::kRsuTyped);
    OutRSU(ARow);
    return true;
}

void TSelectProfilSectForm::LengthCellEdited() {
    State.LengthsApplied = 0;
    State.ProjectModified = 1;
    HideResults();
}

void TSelectProfilSectForm::RadioGroup_muClick() {
    if (muSwitching_) return;
    const int chosen = RadioGroup_mu->ItemIndex();
    if (chosen < 0) return;
    gui::StringGrid& grid = *StringGrid_Length;
    const int rows = std::min(std::clamp(ProfData->ElementCount, 0, kMaxElements), grid.RowCount() - 1);

    // What the switch changes, to be put back when a row cannot be converted.
    struct Saved {
        int row;
        QString xz, xy;
    };
    std::vector<Saved> saved;
    for (int i = 0; i <= rows; ++i) saved.push_back({i, grid.Cell(2, i), grid.Cell(3, i)});
    const std::string labelL = gui::FromQ(grid.Cell(1, 0));
    const std::string labelXZ = gui::FromQ(grid.Cell(2, 0));
    const std::string labelXY = gui::FromQ(grid.Cell(3, 0));

    const bool toMu = chosen == 1;
    grid.SetCell(2, 0, toMu ? "μ_XZ" : "lef_XZ, м");
    grid.SetCell(3, 0, toMu ? "μ_XY" : "lef_XY, м");
    bool failed = false;
    if (toMu != (MuModeShown == 1)) {
        for (int i = 1; i <= rows && !failed; ++i) {
            double L = 0, xz = 0, xy = 0;
            failed = common::ParseNonNegative(labelL, gui::FromQ(grid.Cell(1, i)), &L) != 0 ||
                     common::ParseNonNegative(labelXZ, gui::FromQ(grid.Cell(2, i)), &xz) != 0 ||
                     common::ParseNonNegative(labelXY, gui::FromQ(grid.Cell(3, i)), &xy) != 0;
            if (failed) break;
            if (toMu) {
                if (L == 0 && (xz != 0 || xy != 0)) {
                    platform::MessageBox(
                        "Элемент №" + std::to_string(i) + " - значение длины L задано равным нулю", "",
                        platform::kMbOk | platform::kMbIconError);
                    failed = true;
                } else if (L != 0) {
                    grid.SetCell(2, i, Trimmed(xz / L, 4));  // mu = lef / L
                    grid.SetCell(3, i, Trimmed(xy / L, 4));
                }
            } else {
                grid.SetCell(2, i, Trimmed(xz * L, 4));  // lef = mu * L
                grid.SetCell(3, i, Trimmed(xy * L, 4));
            }
        }
    }
    if (failed) {
        // The table stays as it was, in the mode it was shown in.
        for (const Saved& s : saved) {
            grid.SetCell(2, s.row, s.xz);
            grid.SetCell(3, s.row, s.xy);
        }
        muSwitching_ = true;
        RadioGroup_mu->SetItemIndex(MuModeShown);
        muSwitching_ = false;
        return;
    }
    MuModeShown = chosen;
}

void TSelectProfilSectForm::BitBtn_AddElemClick() {
    project::SelectProfData& d = *ProfData;
    const int n = std::clamp(d.ElementCount, 0, kMaxElements);
    if (n >= kMaxElements) {
        platform::MessageBox("Количество элементов не может быть больше " + std::to_string(kMaxElements), " ",
                             platform::kMbOk | platform::kMbIconError);
        return;
    }
    gui::StringGrid& grid = *StringGrid_Length;
    const int newRow = n + 1;
    grid.SetRowCount(newRow + 1);
    grid.SetCell(0, newRow, QString::number(newRow));
    for (int c = 1; c < grid.ColCount(); ++c) grid.SetCell(c, newRow, "0.0");
    // The new element starts empty: no lengths, no design forces.
    mainwindow::ClearElement(d, n);
    State.ModelDiagrams = {};

    SelectedElementRow = -1;
    ReadRow_Len(true);
    StringGrid_LengthMySelect(d.ElementCount);
    Label_plane->setText("Количество элементов " + QString::number(d.ElementCount));
    State.ProjectModified = 1;
    HideResults();
    State.LengthsApplied = 0;
    GroupBox_RSU->setVisible(false);
}

void TSelectProfilSectForm::BitBtn_DelElemClick() {
    project::SelectProfData& d = *ProfData;
    const int count = std::clamp(d.ElementCount, 0, kMaxElements);
    const int s = SelectedElementRow;
    if (s <= 0 || s > count) {
        platform::MessageBox("Элемент не выбран", " ", platform::kMbOk | platform::kMbIconWarning);
        return;
    }
    gui::StringGrid& grid = *StringGrid_Length;
    for (int i = s; i < grid.RowCount() - 1; ++i)
        for (int c = 1; c < grid.ColCount(); ++c) grid.SetCell(c, i, grid.Cell(c, i + 1));
    grid.SetRowCount(grid.RowCount() - 1);
    // The element goes with its own design-force rows; the later elements
    // move up with theirs.
    const int removed = s - 1;
    mainwindow::RemoveElement(d, removed);
    State.ModelDiagrams = {};
    State.ProjectModified = 1;
    HideResults();

    // The design-force table follows its element.
    if (State.CurrentElement > removed) {
        --State.CurrentElement;
        GroupBox_RSU->setTitle(" Расчетные сочетания усилий на элементе " +
                               QString::number(State.CurrentElement + 1) + " ");
    } else if (State.CurrentElement == removed) {
        State.CurrentElement = std::clamp(removed, 0, std::max(d.ElementCount - 1, 0));
        FillTab_RSU();
        State.RsuApplied = 1;  // the rows shown are the stored ones
    }
    const int next = std::min(s, d.ElementCount);
    if (next > 0)
        StringGrid_LengthMySelect(next);
    else
        SelectedElementRow = 0;
}

void TSelectProfilSectForm::BitBtn_ApplyLenClick() {
    project::SelectProfData& d = *ProfData;
    if (d.ElementCount <= 0) return;
    // A commit is all or nothing: a refused cell (its box has named it) or a
    // table that does not validate leaves the elements as they were, and
    // the table pending.
    const std::array<project::SelectProfData::ElementValues, 6> kept = {d.L,     d.lef_XZ, d.lef_XY,
                                                                        d.mu_XZ, d.mu_XY,  d.l_c};
    SelectedElementRow = -1;
    const bool read = ReadRow_Len(false);
    StringGrid_LengthMySelect(d.ElementCount);
    Label_plane->setText("Количество элементов ");
    if (!read || Check_Len() != 0) {
        d.L = kept[0];
        d.lef_XZ = kept[1];
        d.lef_XY = kept[2];
        d.mu_XZ = kept[3];
        d.mu_XY = kept[4];
        d.l_c = kept[5];
        State.LengthsApplied = 0;
        return;
    }
    Label_plane->setText("Количество элементов " + QString::number(d.ElementCount));
    State.ProjectModified = 1;
    HideResults();
    State.LengthsApplied = 1;
    GroupBox_RSU->setVisible(true);
    StringGrid_LengthSelectCell(1, 1);
}

void TSelectProfilSectForm::SpeedButtonPaste_LengthClick() {
    if (mainwindow::PasteNumbersFromClipboard(*StringGrid_Length)) LengthCellEdited();
}
