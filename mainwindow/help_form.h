#pragma once
// The help window: shows a PDF manual that lies beside the program. It stays
// open beside the main window and is reused for both manuals; it keeps the
// last manual shown.
#include <QString>

#include "platform/qt/form.h"

class QPdfDocument;
class QPdfView;

class THelpForm : public gui::Form {
  public:
    explicit THelpForm(QWidget* parent = nullptr);
    ~THelpForm() override;

    // Loads the PDF file at `path` into the viewer. False when it cannot be
    // read as a PDF; the viewer then keeps the manual it showed.
    bool Navigate(const QString& path);
    // The file shown, empty before the first manual.
    QString Shown() const { return shown_; }

    QPdfDocument* PdfDocument1;
    QPdfView* PdfView1;

  private:
    QString shown_;
};

extern THelpForm* HelpForm;
