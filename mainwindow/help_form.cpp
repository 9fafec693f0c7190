/*
 * Holds one PDF document in a multi-page viewer fitted to the window's width. Navigate swaps in a
 * newly loaded document and records its path.
 */
#include "mainwindow/help_form.h"

#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("Справка");
    setModal(false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PdfDocument1 = new QPdfDocument(this);
    PdfView1 = new QPdfView(this);
    PdfView1->setPageMode(QPdfView::PageMode::MultiPage);
    PdfView1->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    PdfView1->setDocument(PdfDocument1);
    outer->addWidget(PdfView1);
    resize(848, 562);
}

THelpForm::~THelpForm() {
    if (HelpForm == this) HelpForm = nullptr;
}

bool THelpForm::Navigate(const QString& path) {
    // Loaded apart first, so that a file that fails leaves the manual shown.
    auto* document = new QPdfDocument(this);
    // A file that loads but has no pages is rejected as well.
    if (document->load(path) != QPdfDocument::Error::None || document->pageCount() < 1) {
        delete document;
        return false;
    }
    // The view is pointed at the new document before the old one is deleted, so it never refers to
    // a deleted document.
    PdfView1->setDocument(document);
    delete PdfDocument1;
    PdfDocument1 = document;
    shown_ = path;
    return true;
}
