#pragma once
// A hidden window created at start-up and never shown: its text box is a
// staging box for lines of text, and its one button does nothing. (The report
// stages the lines of its tables in memory; the box is kept empty.)
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/rich_text.h"

class TRichReportForm : public gui::Form {
  public:
    explicit TRichReportForm(QWidget* parent = nullptr);
    ~TRichReportForm() override;

    gui::RichText* RichEditOut;
    gui::Button* Button1;

    void Button1Click() {}
};

extern TRichReportForm* RichReportForm;
