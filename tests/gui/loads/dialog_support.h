#pragma once
// Shared pieces of the load dialog and frame tests: the box flags, the
// grid's cells as a table of texts, and an action run once a modal dialog
// is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/string_grid.h"

namespace loads_test {

inline constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
inline constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;
inline constexpr int kQuestionBox = platform::kMbYesNo | platform::kMbIconQuestion;
inline constexpr int kInfoBox = platform::kMbOk | platform::kMbIconInformation;

// The range box of the number parser for a value below 0.
inline std::string NegativeText(const std::string& typed) {
    return "Заданное значение (" + typed + ") выходит за рамки допустимого диапазона (не меньше 0)";
}
// The range box of the number parser for a value outside min : max, the
// bounds as the box states them (in one place: their format is the
// parser's).
inline const std::string kBracingStepBounds = "0.01 : 1000.00";  // m, the models' bracing steps
inline const std::string kMemberLengthBounds = "0.10 : 100.00";  // m, the beam's length, the rack's height
inline std::string OutOfRangeText(const std::string& typed, const std::string& bounds) {
    return "Заданное значение (" + typed + ") выходит за рамки допустимого диапазона (" + bounds + ")";
}
// The parser's box for a text that is no number.
inline std::string NotANumberText(const std::string& typed) {
    return "Строка (" + typed + ") не может быть преобразована в число";
}
inline std::string FieldCaption(const std::string& label) {
    return "Поле \"" + label + "\"";
}
inline std::string NotANumberCaption(const std::string& label) {
    return "Недопустимое числовое значение в поле \"" + label + "\"";
}

// The texts of one row of a grid from column `from` on.
inline QStringList RowTexts(gui::StringGrid& g, int row, int from = 0) {
    QStringList r;
    for (int c = from; c < g.ColCount(); ++c) r << g.Cell(c, row);
    return r;
}

// Every row of a grid from row 1 on, from column `from` on.
inline std::vector<QStringList> DataRows(gui::StringGrid& g, int from = 1) {
    std::vector<QStringList> rows;
    for (int r = 1; r < g.RowCount(); ++r) rows.push_back(RowTexts(g, r, from));
    return rows;
}

// Runs `action` once the next modal dialog is up. The action must close it;
// a dialog left open fails the test and is closed, so that the test ends.
inline void WhenShown(std::function<void()> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        action();
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->reject();
        }
    });
}

}  // namespace loads_test
