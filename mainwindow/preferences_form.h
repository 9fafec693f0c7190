#pragma once
// An empty settings window, created at start-up; no command shows it.
#include "platform/qt/form.h"

class TPreferencesForm : public gui::Form {
  public:
    explicit TPreferencesForm(QWidget* parent = nullptr);
    ~TPreferencesForm() override;
};

extern TPreferencesForm* PreferencesForm;
