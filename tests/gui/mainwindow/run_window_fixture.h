#pragma once
// A main window as the program shows it first (a new project of a rolled
// I-beam), with helpers that enter a member the way a user does: elements
// typed into the length table, design forces typed into their table, the
// steel picked in the material dialog, a series and a section picked.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/gui/mainwindow/input_window_fixture.h"

namespace run_test {

using input_test::kErrorBox;
using input_test::kWarningBox;
using input_test::WhenShown;

// The condition texts of a run.
inline constexpr const char* kNotAll =
    "При заданных условиях не все условия прочности и устойчивости удовлетворяются";
inline constexpr const char* kSatisfied = "Условия прочности и устойчивости удовлетворяются";

// The questions of «Новый» and «Открыть» before a project is closed.
inline constexpr int kAsk = platform::kMbYesNo | platform::kMbIconQuestion;
inline constexpr const char* kClose = "Закрыть текущий проект?";
inline constexpr const char* kSaveFirst = "Текущий проект не сохранен, сохранить?";

// A window started as the fixture's is: the tables in the lef mode, as New
// leaves them, then shown.
inline void StartWindow(TSelectProfilSectForm& x) {
    x.RadioGroup_mu->SetItemIndex(0);
    x.ResetLengthAndRsuTables();
    x.FormShow();
}

// One design-force row as typed: N, My, Qz, Mz, Qy (kN, kN*m), qz (kN/m).
using TypedRow = std::array<QString, 6>;

// The user chooses a cell and types over its text, leaving the editor open:
// nothing is committed until a command reads the grid.
inline void TypeIntoCell(gui::StringGrid& grid, int col, int row, const QString& text) {
    const QModelIndex index = grid.model()->index(row, col);
    grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    grid.edit(index);
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") opens no editor";
    editor->selectAll();
    QTest::keyClicks(editor, text);
    ASSERT_TRUE(grid.EditorOpen());
}

class RunWindowTest : public input_test::InputWindowTest {
  protected:
    RunWindowTest() { w.FormShow(); }

    // One element of length L (m) with both effective lengths L and no
    // restraint step, and its design-force rows typed into the table.
    void TypeMember(const QString& length, const std::vector<TypedRow>& rows) {
        SetElements({{length, length, length, "0"}});
        w.BitBtn_ApplyLenClick();
        for (const TypedRow& row : rows) {
            w.BitBtn_Add_RSUClick();
            const int r = w.StringGrid_RSU->RowCount() - 1;
            for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, r, row[static_cast<std::size_t>(c)]);
        }
        w.BitBtn_ApplyRSUClick();
    }

    // The steel as the user picks it: standard `standard` of the kind's list
    // and the grade, applied.
    void ChooseSteel(int standard, const QString& grade) {
        WhenShown([this, standard, grade] {
            material.ComboBox_gost->SetItemIndex(standard);
            material.ComboBox_gostChange();
            material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf(grade));
            material.ComboBox_steelChange();
            material.BitBtn_OK->Click();
        });
        w.BitBtnMaterial->Click();
    }

    // A series of ГОСТ Р 57837 picked in the main window's list (0 Б, 1 Ш,
    // 2 К, 3 С, 4 ДБ, 5 ДК), then a section picked in the frame's list.
    void ChooseSeries(int item) {
        w.ComboBox_Dvutavr->SetItemIndex(item);
        w.ComboBox_DvutavrChange();
    }
    void ChooseSection(const QString& designation) {
        gui::ComboBox* list = w.SectSelectCom_ParamFrame1->ComboBox_profil;
        const int row = list->Items().indexOf(designation);
        ASSERT_GE(row, 0) << designation.toStdString();
        list->SetItemIndex(row);
        w.SectSelectCom_ParamFrame1ComboBox_profilChange();
    }

    // The welded beam the design's window tests design: 6 m, restrained
    // every 1 m, My = 300 kN·m, Qz = 200 kN, C255, the stiffener step 1000
    // mm, welds of 6 mm (Rwf 180 MPa), algorithm 1; the design not yet run.
    void PrepareWeldedDesign() {
        SetElements({{"6", "6", "6", "1"}});
        w.BitBtn_ApplyLenClick();
        w.BitBtn_Add_RSUClick();
        const QString row[6] = {"0", "300", "200", "0", "0", "0"};
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[c]);
        w.BitBtn_ApplyRSUClick();
        w.RadioButton_Weld->SetChecked(true);
        ChooseSteel(0, "С255");
        w.RadioGroup_CheckEdge->SetItemIndex(1);
        w.LabeledEdit_a->SetText("1000");
        w.Sect_Param_WeldFrame1->Edit_kf_dvut->SetText("6");
        w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
        d().WeldParamsSet = 1;
        d().Rwf = 180;
        w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
        w.ComboBox_Alg->SetItemIndex(1);
    }

    QStringList Lines(const gui::RichText* box) const {
        QStringList out;
        for (const gui::RichText::Line& l : box->Lines()) out << l.text;
        return out;
    }
    QStringList Colours(const gui::RichText* box) const {
        QStringList out;
        for (const gui::RichText::Line& l : box->Lines())
            out << (l.colour == QColor(Qt::red) ? "red" : "black");
        return out;
    }
};

}  // namespace run_test
