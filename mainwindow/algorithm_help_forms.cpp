#include "mainwindow/algorithm_help_forms.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

THelp_Algor_Form* Help_Algor_Form = nullptr;
THelp_delta_Alg_1Form* Help_delta_Alg_1Form = nullptr;

namespace {

const QStringList kAlgorithmLines = {
    "  Алгоритм 1 - Алгоритм подбора сечений сжато-изгибаемых и изгибаемых элементов. ",
    "  Изложен в книге \"Здания с каркасами из рам переменного сечения\"",
    " ",
    "  Алгоритм 2 - Алгоритм подбора сечений сжатых и сжато-изгибаемых элементов.",
    "  Изложен в Пособии по проектированию стальных конструкций",
    " ",
    "  Алгоритмы 1 и 2 - Отображается вариант наименьшей массы после подбора сечения по алгоритмам 1 и 2",
    " ",
    "  Исходный вариант - вариант сечения без внесения модификаций для удовлетворения условий устойчивасти",
};

const QStringList kDeltaLines = {
    "  δ_w - Коэффициент, учитывающий выключение части стенки из работы на изгиб. ",
    "  δ_w = 1.0 для сечений с устойчивой стенкой;",
    "  δ_w < 1.0 для стенки, работающей в закритической стадии.",
    " ",
    "  δ_f - Коэффициент, учитывающий ограничения по предельным свесам;",
    "  δ_f = 1.0 для двутавров с устойчивой стенкой;",
    "  δ_f = 1.15 для тонкостенных двутавров;",
    " ",
    "  δ_λ = 1.0 для двутавров с устойчивой стенкой;",
    "  δ_λ = 1.25 ÷ 2.5 для тонкостенных двутавров.",
};

// The memo with its lines and the button under it; the window has no caption.
void BuildTextWindow(gui::Form& form, const QStringList& lines, QPlainTextEdit*& memo, gui::Button*& exit) {
    form.SetCaption("");
    auto* outer = new QVBoxLayout(&form);
    memo = new QPlainTextEdit;
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(lines.join('\n'));
    // Room for every line whole: the widest line and all the lines, with the
    // memo's frame and document margins (a text cut at the edge is unread).
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, memo->fontMetrics().horizontalAdvance(line));
    const int margins = 2 * (memo->frameWidth() + static_cast<int>(memo->document()->documentMargin())) + 8;
    memo->setMinimumSize(std::max(640, widest + margins),
                         std::max(200, static_cast<int>(lines.size() + 1) * memo->fontMetrics().lineSpacing() + margins));
    outer->addWidget(memo);
    auto* buttons = new QHBoxLayout;
    exit = new gui::Button("Выход");
    exit->setIcon(form.style()->standardIcon(QStyle::SP_DialogCloseButton));
    buttons->addStretch(1);
    buttons->addWidget(exit);
    outer->addLayout(buttons);
}

}  // namespace

THelp_Algor_Form::THelp_Algor_Form(QWidget* parent) : gui::Form(parent) {
    BuildTextWindow(*this, kAlgorithmLines, Memo_delta, BitBtn1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

THelp_Algor_Form::~THelp_Algor_Form() {
    if (Help_Algor_Form == this) Help_Algor_Form = nullptr;
}

void THelp_Algor_Form::BitBtn1Click() {
    SetModalResult(gui::kMrCancel);
}

THelp_delta_Alg_1Form::THelp_delta_Alg_1Form(QWidget* parent) : gui::Form(parent) {
    BuildTextWindow(*this, kDeltaLines, Memo_delta, BitBtn1);
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

THelp_delta_Alg_1Form::~THelp_delta_Alg_1Form() {
    if (Help_delta_Alg_1Form == this) Help_delta_Alg_1Form = nullptr;
}

void THelp_delta_Alg_1Form::BitBtn1Click() {
    SetModalResult(gui::kMrCancel);
}
