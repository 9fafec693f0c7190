#pragma once
// The result page of a load frame ("Результаты"), shared by the beam and the
// rack frame: the list of load cases and combinations, the list of the seven
// result quantities, the line width and the chart of the chosen quantity
// along the member. The frame fills the case list, evaluates the curves and
// binds the case list's change; this page draws what it is given.
#include <QColor>
#include <QLabel>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "loads/model/load_records.h"
#include "loads/model/result_curves.h"
#include "platform/qt/controls.h"
#include "platform/qt/line_chart.h"

// The chart output settings of a load frame: a colour for every curve
// (white: each series keeps its own colour) and the path of the picture file.
struct ChartOutputSettings {
    QColor Colour = QColor(255, 255, 255);
    QString Path;
};

class LoadResultPage : public QWidget {
  public:
    explicit LoadResultPage(loads::ModelKind kind, QWidget* parent = nullptr);

    // The seven items of ListBox1 in column order, with the beam's or the
    // rack's names of the two outer stress points.
    static QStringList QuantityItems(loads::ModelKind kind);
    // The left axis title of a result column ("N, Н" ... "σ2, МПа").
    static QString AxisTitle(int column);

    // Refills the case list: "Загружение " + k for k = 1 ... caseCount, then
    // "Сочетание " + j for j = 1 ... combinationCount; no item chosen, nothing runs.
    void FillCaseList(int caseCount, int combinationCount);
    // The page as a new project shows it: no case in the list, no quantity
    // chosen, the line width of 2 and an empty chart.
    void Reset();
    // Takes new result curves; the chart's point count becomes theirs.
    void SetCurves(loads::ResultCurves curves);

    // Takes the selection of ListBox1 and, when something is chosen, redraws.
    void ListBox1Click();
    // Draws the chosen columns (the first five; a single selection gives one)
    // over the first pointCount points, the first column's extremes in the title.
    void DrawOut(int count, int pointCount, const std::vector<int>& columns);

    QLabel* Label_num_zagr_rez;
    gui::ComboBox* ComboBox_num_zagr_rez;
    QLabel* Label_note;
    gui::ListBox* ListBox1;
    QLabel* Label_LineWidth;
    QSpinBox* CSpinEditLineWidth;
    gui::LineChart* Chart1;

    ChartOutputSettings TData3;
    // The result curves of the last evaluation and the point count the chart
    // uses (the analysis command sets it to 0 before its first run).
    loads::ResultCurves Curves;
    int ChartPointCount = 0;
    // The chosen columns of ListBox1, in order.
    std::vector<int> Selection;
};
