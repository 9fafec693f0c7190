#include "platform/qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/text.h"

namespace gui {

int QtMessageBoxService::Show(const std::string& text, const std::string& caption, int flags) {
    // Over the window the user works in; a window that has just been hidden
    // (a progress dialog put away for the box) may still be the active one.
    QWidget* parent = QApplication::activeWindow();
    while (parent && !parent->isVisible()) parent = parent->parentWidget();
    QMessageBox box(parent ? parent->window() : nullptr);
    box.setWindowTitle(ToQ(caption));
    box.setText(ToQ(text));
    switch (platform::IconOf(flags)) {
        case platform::kMbIconError:
            box.setIcon(QMessageBox::Critical);
            break;
        case platform::kMbIconQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case platform::kMbIconWarning:
            box.setIcon(QMessageBox::Warning);
            break;
        case platform::kMbIconInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    struct Choice {
        QMessageBox::ButtonRole role;
        const char* caption;
        int result;
    };
    std::vector<Choice> choices;
    switch (platform::ButtonsOf(flags)) {
        case platform::kMbOkCancel:
            choices = {{QMessageBox::AcceptRole, "ОК", platform::kIdOk},
                       {QMessageBox::RejectRole, "Отмена", platform::kIdCancel}};
            break;
        case platform::kMbYesNoCancel:
            choices = {{QMessageBox::YesRole, "Да", platform::kIdYes},
                       {QMessageBox::NoRole, "Нет", platform::kIdNo},
                       {QMessageBox::RejectRole, "Отмена", platform::kIdCancel}};
            break;
        case platform::kMbYesNo:
            choices = {{QMessageBox::YesRole, "Да", platform::kIdYes},
                       {QMessageBox::NoRole, "Нет", platform::kIdNo}};
            break;
        default:
            choices = {{QMessageBox::AcceptRole, "ОК", platform::kIdOk}};
            break;
    }
    std::vector<QPushButton*> buttons;
    for (const Choice& c : choices) buttons.push_back(box.addButton(QString::fromUtf8(c.caption), c.role));
    box.setDefaultButton(buttons.front());
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return choices[i].result;
    // Closed without a button: Cancel where the box has it, else the only
    // answer it offers.
    for (const Choice& c : choices)
        if (c.result == platform::kIdCancel) return c.result;
    return choices.size() == 1 ? choices.front().result : platform::kIdNo;
}

}  // namespace gui
