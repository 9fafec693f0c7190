/*
 * Lays out the staging form, a text box above one button, and clears the global RichReportForm
 * when that form is destroyed.
 */
#include "mainwindow/rich_report_form.h"

#include <QVBoxLayout>

TRichReportForm* RichReportForm = nullptr;

TRichReportForm::TRichReportForm(QWidget* parent) : gui::Form(parent) {
    auto* layout = new QVBoxLayout(this);
    RichEditOut = new gui::RichText(this);
    Button1 = new gui::Button("Button1", this);
    layout->addWidget(RichEditOut);
    layout->addWidget(Button1);
    Button1->OnClick = [this] { Button1Click(); };
    resize(400, 300);
    // The box starts empty.
    RichEditOut->Clear();
}

TRichReportForm::~TRichReportForm() {
    // Only the instance the global points to clears it.
    if (RichReportForm == this) RichReportForm = nullptr;
}
