/*
 * Builds a fixed-size settings window and keeps a global pointer to it, which the destructor
 * clears.
 */
#include "mainwindow/preferences_form.h"

TPreferencesForm* PreferencesForm = nullptr;

TPreferencesForm::TPreferencesForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Установка файлов XML");
    setFixedSize(320, 200);
}

TPreferencesForm::~TPreferencesForm() {
    // Clears the global pointer only if it points to this window, so destroying another instance
    // leaves it unchanged.
    if (PreferencesForm == this) PreferencesForm = nullptr;
}
