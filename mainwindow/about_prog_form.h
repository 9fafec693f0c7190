#pragma once
// The about box: the program's name and version, what it is for, and how to
// reach its makers.
#include <QLabel>
#include <string>

#include "mainwindow/program_contacts.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace mainwindow {

// A label that acts on a click, drawn as a link.
class LinkLabel : public QLabel {
  public:
    explicit LinkLabel(const QString& caption = {}, QWidget* parent = nullptr);
    gui::Handler OnClick;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace mainwindow

class TAboutProgForm : public gui::Form {
  public:
    explicit TAboutProgForm(QWidget* parent = nullptr);
    ~TAboutProgForm() override;

    // Fills the names and addresses; a line without a value is hidden.
    void SetContacts(const mainwindow::ProgramContacts& contacts);

    void FormShow();
    // The version text of the running program's file.
    void GetVersion(std::string& text) const;
    void Label5Click();
    void Label6Click();
    void Label_authorClick();

    QLabel* Label4;
    QLabel* Label_Prog;
    QLabel* Label3;
    QLabel* Label9;
    QLabel* Label7;
    mainwindow::LinkLabel* Label5;
    mainwindow::LinkLabel* Label6;
    gui::Edit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    mainwindow::LinkLabel* Label_author;
    gui::Edit* Edit2;

  private:
    QString webAddress_;
};

extern TAboutProgForm* AboutProgForm;
