#pragma once
// The load-case and combination dialogs answered as a user answers them,
// once each is up (for the model frame fixtures and the window tests that
// build a model through its frame).
#include <QString>
#include <QStringList>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "platform/qt/string_grid.h"
#include "tests/gui/loads/dialog_support.h"

namespace loads_test {

// The three load dialogs as the program creates them, where the model frames
// look for them, for as long as this lives.
struct LoadDialogs {
    LoadDialogs() {
        TablZagrForm = &table;
        ZagrPlusForm = &plus;
        CombLoadForm = &combinations;
    }
    ~LoadDialogs() {
        TablZagrForm = nullptr;
        ZagrPlusForm = nullptr;
        CombLoadForm = nullptr;
    }
    LoadDialogs(const LoadDialogs&) = delete;
    LoadDialogs& operator=(const LoadDialogs&) = delete;

    TTablZagrForm table;
    TZagrPlusForm plus;
    TCombLoadForm combinations;
};

// The load case dialog answered with a kind (0 C, 1 L, 2 S), γf and
// reduction, the self-weight box ticked when asked.
inline void AnswerCaseDialog(TZagrPlusForm& plus, int kind, const QString& gammaF, const QString& reduction,
                             bool selfWeight = false) {
    WhenShown([&plus, kind, gammaF, reduction, selfWeight] {
        plus.ComboBox_type_zagr->SetItemIndex(kind);
        plus.ComboBox_type_zagrChange();
        if (selfWeight) plus.CheckBox_Weight->SetChecked(true);
        plus.Edit_gamma_f->SetText(gammaF);
        plus.Edit_koef_low->SetText(reduction);
        plus.BitBtnDone->Click();
    });
}

// The combination dialog accepted with these rows of ψ.
inline void AnswerCombinationDialog(TCombLoadForm& combinations, const std::vector<QStringList>& rows) {
    WhenShown([&combinations, rows] {
        gui::StringGrid& g = *combinations.StringGrid_Combin;
        g.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < rows[r].size(); ++c) g.SetCell(c + 1, r + 1, rows[r][c]);
        combinations.BitBtn_Apply->Click();
    });
}

}  // namespace loads_test
