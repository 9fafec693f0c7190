#include "mainwindow/about_prog_form.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "platform/core/version_text.h"
#include "platform/qt/services.h"
#include "platform/qt/text.h"

TAboutProgForm* AboutProgForm = nullptr;

namespace mainwindow {

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setStyleSheet("color: blue; text-decoration: underline;");
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        gui::Dispatch(OnClick);
}

}  // namespace mainwindow

namespace {

QLabel* WrappedLabel(const QString& text) {
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TAboutProgForm::TAboutProgForm(QWidget* parent) : gui::Form(parent) {
    SetCaption("О программе");
    auto* outer = new QVBoxLayout(this);
    Label4 = new QLabel("Программа «Ворник».");
    QFont title = Label4->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    Label4->setFont(title);
    Label_Prog = new QLabel("Версия ");
    Label3 = WrappedLabel(
        "Программа подбора сечений предназначена для предварительного назначения параметров стальных "
        "конструкций на основании ограниченного набора исходных данных о конструкции, и действующих на неё "
        "нагрузок.");
    Label9 = WrappedLabel(
        "С вопросами и предложениями можете обращаться к автору и / или разработчикам по указанным ниже "
        "контактам");
    for (QLabel* l : {Label4, Label_Prog, Label3, Label9}) outer->addWidget(l);

    auto* contacts = new QGridLayout;
    Label7 = new QLabel;
    Label5 = new mainwindow::LinkLabel;
    Label6 = new mainwindow::LinkLabel("mailto:");
    Edit1 = new gui::Edit;
    Label1 = new QLabel;
    Label2 = new QLabel;
    Label_author = new mainwindow::LinkLabel("mailto:");
    Edit2 = new gui::Edit;
    for (gui::Edit* e : {Edit1, Edit2}) e->setReadOnly(true);
    contacts->addWidget(Label7, 0, 0, 1, 2);
    contacts->addWidget(Label5, 1, 0, 1, 2);
    contacts->addWidget(Label6, 2, 0);
    contacts->addWidget(Edit1, 2, 1);
    contacts->addWidget(Label1, 3, 0, 1, 2);
    contacts->addWidget(Label2, 4, 0, 1, 2);
    contacts->addWidget(Label_author, 5, 0);
    contacts->addWidget(Edit2, 5, 1);
    outer->addLayout(contacts);
    outer->addStretch(1);
    setFixedWidth(460);

    OnShow = [this] { FormShow(); };
    Label5->OnClick = [this] { Label5Click(); };
    Label6->OnClick = [this] { Label6Click(); };
    Label_author->OnClick = [this] { Label_authorClick(); };
    SetContacts(mainwindow::kProgramContacts);
}

TAboutProgForm::~TAboutProgForm() {
    if (AboutProgForm == this) AboutProgForm = nullptr;
}

void TAboutProgForm::SetContacts(const mainwindow::ProgramContacts& c) {
    const auto show = [](QWidget* w, const QString& text) { w->setVisible(!text.isEmpty()); };
    const QString developer = c.developer, author = c.author, phone = c.authorPhone;
    Label7->setText("Разработчик: " + developer);
    show(Label7, developer);
    webAddress_ = c.webAddress;
    Label5->setText(c.webCaption[0] != '\0' ? QString(c.webCaption) : webAddress_);
    show(Label5, webAddress_);
    Edit1->SetText(c.developerMail);
    show(Label6, Edit1->Text());
    show(Edit1, Edit1->Text());
    Label1->setText(author);
    show(Label1, author);
    Label2->setText(phone);
    show(Label2, phone);
    Edit2->SetText(c.authorMail);
    show(Label_author, Edit2->Text());
    show(Edit2, Edit2->Text());
    adjustSize();
}

void TAboutProgForm::FormShow() {
    std::string version;
    GetVersion(version);
    Label_Prog->setText(gui::ToQ(version));
}

void TAboutProgForm::GetVersion(std::string& text) const {
    text = platform::VersionText(gui::ProgramFileService().Stamp());
}

void TAboutProgForm::Label5Click() {
    gui::DesktopService().OpenUrl(webAddress_);
}

void TAboutProgForm::Label6Click() {
    gui::DesktopService().OpenUrl("mailto:" + Edit1->Text());
}

void TAboutProgForm::Label_authorClick() {
    gui::DesktopService().OpenUrl("mailto:" + Edit2->Text());
}
