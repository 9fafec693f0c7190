#include "loads/load_result_page.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "sectiondata/common/numeric.h"

namespace {

// Curves drawn at most at once: Series1 to Series5.
constexpr int kDrawnSeries = 5;
// The width of the curves until the user sets another.
constexpr int kStartLineWidth = 2;

// A zero of either sign reads 0 (the deflection over a support is -0 where
// the span beside it sags).
double Unsigned0(double v) {
    return v == 0 ? 0.0 : v;
}

QString TitleText(const QString& item, double max, double maxAt, double min, double minAt) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, ", max=%g, x=%g;  min=%g, x=%g", Unsigned0(max),
                  Unsigned0(common::RoundTo(maxAt, 0)), Unsigned0(min), Unsigned0(common::RoundTo(minAt, 0)));
    return item + QString::fromUtf8(buffer);
}

}  // namespace

LoadResultPage::LoadResultPage(loads::ModelKind kind, QWidget* parent) : QWidget(parent) {
    Label_num_zagr_rez = new QLabel(QStringLiteral("Загружения и сочетания загружений*"), this);
    ComboBox_num_zagr_rez = new gui::ComboBox({}, -1, gui::ComboBox::Style::DropDownList, this);
    Label_note = new QLabel(
        QStringLiteral("* Результаты по загружениям выводятся для нормативных нагрузок, по сочетаниям - для "
                       "расчетных нагрузок"),
        this);
    Label_note->setWordWrap(true);

    ListBox1 = new gui::ListBox(this);
    ListBox1->SetMultiSelect(false);
    // Two columns of items.
    ListBox1->setFlow(QListView::TopToBottom);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->Clear();
    for (const QString& item : QuantityItems(kind)) ListBox1->Add(item);
    // Two columns of four rows on a fixed grid.
    const QFontMetrics metrics(ListBox1->font());
    int itemWidth = 0;
    for (int i = 0; i < ListBox1->Count(); ++i)
        itemWidth = std::max(itemWidth, metrics.horizontalAdvance(ListBox1->Item(i)));
    const QSize cell(itemWidth + 16, metrics.height() + 4);
    ListBox1->setGridSize(cell);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFixedSize(2 * cell.width() + 2 * ListBox1->frameWidth() + 6,
                           4 * cell.height() + 2 * ListBox1->frameWidth() + 6);
    ListBox1->OnClick = [this] { ListBox1Click(); };

    Label_LineWidth = new QLabel(QStringLiteral("Толщина линии"), this);
    CSpinEditLineWidth = new QSpinBox(this);
    CSpinEditLineWidth->setRange(1, 20);
    CSpinEditLineWidth->setValue(kStartLineWidth);  // applies at the next drawing: a change redraws nothing

    Chart1 = new gui::LineChart(this);
    Chart1->SetBottomAxisTitle(QStringLiteral("X, мм"));
    for (int i = 0; i < gui::LineChart::kSeriesCount; ++i) Chart1->SetSeriesWidth(i, 2);

    auto* top = new QGridLayout;
    top->addWidget(Label_num_zagr_rez, 0, 0);
    top->addWidget(ComboBox_num_zagr_rez, 1, 0);
    top->addWidget(ListBox1, 0, 1, 3, 1);
    auto* width = new QHBoxLayout;
    width->addWidget(Label_LineWidth);
    width->addWidget(CSpinEditLineWidth);
    width->addStretch();
    top->addLayout(width, 2, 0);
    top->setColumnStretch(2, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(Chart1, 1);
    page->addWidget(Label_note);
}

QStringList LoadResultPage::QuantityItems(loads::ModelKind kind) {
    QStringList items{QStringLiteral("Продольная сила N"), QStringLiteral("Перерезывающая сила Q"),
                      QStringLiteral("Изгибающий момент My"), QStringLiteral("Прогиб δ"),
                      QStringLiteral("Напряжение в ц.т σ0")};
    if (kind == loads::ModelKind::Rack) {
        items << QStringLiteral("Напряжение в правой точке σ1")
              << QStringLiteral("Напряжение в левой точке σ2");
    } else {
        items << QStringLiteral("Напряжение в верхней точке σ1")
              << QStringLiteral("Напряжение в нижней точке σ2");
    }
    return items;
}

QString LoadResultPage::AxisTitle(int column) {
    static const char* const kTitles[loads::kResultColumns] = {"N, Н",    "Q, Н",    "My, Н·м", "δ, мм",
                                                               "σ0, МПа", "σ1, МПа", "σ2, МПа"};
    return column >= 0 && column < loads::kResultColumns ? QString::fromUtf8(kTitles[column]) : QString();
}

void LoadResultPage::FillCaseList(int caseCount, int combinationCount) {
    QStringList items;
    for (int k = 1; k <= caseCount; ++k) items << QStringLiteral("Загружение ") + QString::number(k);
    for (int j = 1; j <= combinationCount; ++j) items << QStringLiteral("Сочетание ") + QString::number(j);
    ComboBox_num_zagr_rez->SetItems(items);
}

void LoadResultPage::Reset() {
    ComboBox_num_zagr_rez->SetItems({});
    ListBox1->SetItemIndex(-1);
    for (int i = 0; i < ListBox1->Count(); ++i) ListBox1->SetSelected(i, false);
    CSpinEditLineWidth->setValue(kStartLineWidth);
    for (int s = 0; s < gui::LineChart::kSeriesCount; ++s) Chart1->ClearSeries(s);
    Chart1->SetTitle({});
    Chart1->SetLeftAxisTitle({});
    Chart1->update();
    Curves = {};
    ChartPointCount = 0;
    Selection.clear();
}

void LoadResultPage::SetCurves(loads::ResultCurves curves) {
    Curves = std::move(curves);
    ChartPointCount = Curves.Count();
}

void LoadResultPage::ListBox1Click() {
    Selection.clear();
    for (int i = 0; i < ListBox1->Count() && i < loads::kResultColumns; ++i)
        if (ListBox1->Selected(i)) Selection.push_back(i);
    if (!Selection.empty()) DrawOut(static_cast<int>(Selection.size()), ChartPointCount, Selection);
}

void LoadResultPage::DrawOut(int count, int pointCount, const std::vector<int>& columns) {
    count = std::min<int>(count, static_cast<int>(columns.size()));
    if (count < 1 || columns[0] < 0 || columns[0] >= loads::kResultColumns) return;
    // The curves hold what was evaluated last: never read past them.
    pointCount = std::clamp(pointCount, 0, Curves.Count());

    for (int i = 0; i < gui::LineChart::kSeriesCount; ++i) {
        Chart1->SetSeriesWidth(i, CSpinEditLineWidth->value());
        const bool own = TData3.Colour == QColor(255, 255, 255);
        Chart1->SetSeriesColour(i, own ? gui::LineChart::DefaultColour(i) : TData3.Colour);
    }
    for (int s = 0; s < kDrawnSeries; ++s) Chart1->ClearSeries(s);
    const int drawn = std::min(count, kDrawnSeries);
    for (int p = 0; p < pointCount; ++p) {
        for (int s = 0; s < drawn; ++s) {
            const int column = columns[static_cast<std::size_t>(s)];
            if (column < 0 || column >= loads::kResultColumns) continue;
            Chart1->AddPoint(s, Curves.Positions[static_cast<std::size_t>(p)],
                             Curves.Values[static_cast<std::size_t>(p)][static_cast<std::size_t>(column)]);
        }
    }
    const int c = columns[0];
    Chart1->SetTitle(
        TitleText(ListBox1->Item(c), Curves.Max[c], Curves.MaxAt[c], Curves.Min[c], Curves.MinAt[c]));
    Chart1->SetLeftAxisTitle(AxisTitle(c));
    Chart1->update();
}
