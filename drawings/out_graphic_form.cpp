#include "drawings/out_graphic_form.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "drawings/draw_target.h"
#include "drawings/plot_routines.h"
#include "platform/core/message_box.h"
#include "platform/qt/services.h"

using namespace drawings;

TOutGraphicForm* OutGraphicForm = nullptr;

namespace {

gui::Edit* NewEdit(const QString& text = {}) {
    auto* e = new gui::Edit(text);
    e->setFixedWidth(70);
    return e;
}

// A group of axis inputs: Начало, Масштаб, Имя, Позиция, Формат.
QGroupBox* AxisGroup(const QString& title, std::array<gui::Edit*, 5> edits) {
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    const char* const labels[5] = {"Начало", "Масштаб", "Имя", "Позиция", "Формат"};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels[i]), i, 0);
        grid->addWidget(edits[static_cast<std::size_t>(i)], i, 1);
    }
    return box;
}

}  // namespace

TOutGraphicForm::TOutGraphicForm(QWidget* parent) : gui::Form(parent) {
    setObjectName("OutGraphicForm");
    SetCaption("Построение графика");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    MainMenu1 = new QMenuBar(this);
    QMenu* file = MainMenu1->addMenu("Файл");
    NOpen = new gui::MenuItem("Открыть", this);
    NSave = new gui::MenuItem("Сохранить", this);
    NSaveAs = new gui::MenuItem("Сохранить как", this);
    NView = new gui::MenuItem("Посмотреть", this);
    NExport = new gui::MenuItem("Экспорт графика", this);
    NTime = new gui::MenuItem("Зависимость от времени", this);
    NTrajectory = new gui::MenuItem("Траектория", this);
    NExit = new gui::MenuItem("Выход", this);
    file->addAction(NOpen);
    file->addAction(NSave);
    file->addAction(NSaveAs);
    file->addSeparator();
    file->addAction(NView);
    file->addAction(NExport);
    file->addSeparator();
    file->addAction(NTime);
    file->addAction(NTrajectory);
    file->addSeparator();
    file->addAction(NExit);
    outer->setMenuBar(MainMenu1);

    ToolBar1 = new QToolBar(this);
    ToolButtonOpen = new gui::MenuItem("Открыть", this);
    ToolButtonSaveAs = new gui::MenuItem("Сохранить как...", this);
    ToolButtonView = new gui::MenuItem("Посмотреть график", this);
    ToolButtonExport = new gui::MenuItem("Экспорт графика", this);
    for (gui::MenuItem* b : {ToolButtonOpen, ToolButtonSaveAs, ToolButtonView, ToolButtonExport}) {
        b->setToolTip(b->text());
        ToolBar1->addAction(b);
    }
    outer->addWidget(ToolBar1);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 4, 8, 4);
    auto* sizes = new QGridLayout;
    Edit_name = NewEdit();
    Edit_pict_x = NewEdit("280");
    Edit_pict_y = NewEdit("180");
    Edit_x0 = NewEdit("10");
    Edit_size_X = NewEdit("300");
    Edit_y0 = NewEdit("10");
    Edit_size_Y = NewEdit("200");
    Edit_step_X = NewEdit("20");
    Edit_step_Y = NewEdit("20");
    const struct {
        const char* label;
        gui::Edit* first;
        gui::Edit* second;
    } rows[] = {{"Имя графика", Edit_name, nullptr},
                {"Размеры рисунка", Edit_pict_x, Edit_pict_y},
                {"X0 и размер  поля по X", Edit_x0, Edit_size_X},
                {"Y0 и размер поля по Y", Edit_y0, Edit_size_Y},
                {"Шаг сетки по X и по Y", Edit_step_X, Edit_step_Y}};
    int r = 0;
    for (const auto& row : rows) {
        sizes->addWidget(new QLabel(row.label), r, 0);
        sizes->addWidget(row.first, r, 1);
        if (row.second) sizes->addWidget(row.second, r, 2);
        ++r;
    }
    CheckBox_legend = new gui::CheckBox("Поместить легенду");
    CheckBox_Max = new gui::CheckBox("Указать макс./мин.");
    sizes->addWidget(CheckBox_legend, r++, 0, 1, 3);
    sizes->addWidget(CheckBox_Max, r++, 0, 1, 3);
    body->addLayout(sizes);

    Edit_t_null = NewEdit("0.0");
    Edit_t_scale = NewEdit();
    Edit_t_name = NewEdit("t (сек)");
    Edit_t_pos = NewEdit("0");
    Edit_t_format = NewEdit("%7.3f");
    GroupBox_t =
        AxisGroup("Задание оси времени", {Edit_t_null, Edit_t_scale, Edit_t_name, Edit_t_pos, Edit_t_format});
    body->addWidget(GroupBox_t);
    GroupBox_X = new QGroupBox("Задание оси Х");
    body->addWidget(GroupBox_X);
    Edit_Y_null = NewEdit("0.0");
    Edit_Y_scale = NewEdit();
    Edit_Y_name = NewEdit();
    Edit_Y_pos = NewEdit("0.0");
    Edit_Y_format = NewEdit("%7.0f");
    GroupBox_Y =
        AxisGroup("Задание оси Y", {Edit_Y_null, Edit_Y_scale, Edit_Y_name, Edit_Y_pos, Edit_Y_format});
    body->addWidget(GroupBox_Y);

    GroupBox_font = new QGroupBox(" Шрифт ");
    auto* font = new QGridLayout(GroupBox_font);
    ComboBox_font = new gui::ComboBox({"Arial Cyr", "Times New Roman Cyr", "Courier"});
    ComboBox_font->setEditable(true);
    ComboBox_font->setEditText("Arial Cyr");
    ComboBox_height = new gui::ComboBox({"8", "9", "10", "11", "12", "14", "16", "20", "24", "28", "32"});
    ComboBox_height->setEditable(true);
    ComboBox_height->setEditText("20");
    SpeedButton_bold = new QToolButton;
    SpeedButton_bold->setText("B");
    SpeedButton_bold->setCheckable(true);
    SpeedButton_italic = new QToolButton;
    SpeedButton_italic->setText("I");
    SpeedButton_italic->setCheckable(true);
    SpeedButton_italic->setChecked(true);
    font->addWidget(ComboBox_font, 0, 0, 1, 2);
    font->addWidget(ComboBox_height, 1, 0, 1, 2);
    font->addWidget(SpeedButton_bold, 2, 0);
    font->addWidget(SpeedButton_italic, 2, 1);
    body->addWidget(GroupBox_font);
    outer->addLayout(body);

    Memo1 = new gui::RichText;
    outer->addWidget(Memo1, 1);
    setFixedSize(959, 446);

    OnShow = [this] { FormShow(); };
    NExport->OnClick = [this] { NExportClick(); };
    ToolButtonExport->OnClick = [this] { NExportClick(); };
    NExit->OnClick = [this] { NExitClick(); };
}

TOutGraphicForm::~TOutGraphicForm() {
    if (OutGraphicForm == this) OutGraphicForm = nullptr;
}

void TOutGraphicForm::FormShow() {
    shown_ = false;
}

void TOutGraphicForm::NExportClick() {
    DrawTargetRecord& t = DrawTarget();
    if (!t.Metafile) return;
    gui::FileDialogOptions options;
    options.title = "Экспорт графика";
    options.filter = "Графические файлы (*.svg)";
    options.defaultSuffix = "svg";
    options.directory = Edit_name->Text();  // the name offered
    options.overwritePrompt = true;
    const std::optional<QString> path = gui::FileDialogService().SaveFileName(this, options);
    if (!path) return;
    // The recorded picture replayed into a vector picture of its own size in
    // pixels (the generator writes millimetres at its resolution; the file
    // states the pixels, as the viewBox does).
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(t.Width, t.Height));
    svg.setViewBox(QRect(0, 0, t.Width, t.Height));
    svg.setTitle(Edit_name->Text());
    QPainter painter;
    if (!painter.begin(&svg)) return;
    painter.drawPicture(0, 0, *t.Metafile);
    painter.end();
    QByteArray data = buffer.data();
    static const QRegularExpression kSize(R"re(<svg width="[^"]*" height="[^"]*")re");
    const QRegularExpressionMatch m = kSize.match(QString::fromUtf8(data.left(512)));
    if (m.hasMatch())
        data.replace(m.captured(0).toUtf8(),
                     QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(t.Width).arg(t.Height).toUtf8());
    // A file that cannot be written is said so; the old file, if any, stays.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        platform::MessageBox("Не удалось записать файл " + path->toStdString() + ".", " ",
                             platform::kMbOk | platform::kMbIconError);
}

void TOutGraphicForm::NExitClick() {
    Close();
}

void TOutGraphicForm::pFunc(gui::Canvas& canvas, PlotSettings& settings) {
    for (const int series : SeriesToDraw) {
        settings.valueFactor = 1.0;
        g_fun_out(canvas, settings, series);
    }
}

void TOutGraphicForm::g_fun_out(gui::Canvas& canvas, const PlotSettings& settings, int series) {
    if (series < 0 || series >= static_cast<int>(Series.size())) return;
    const PlotSeries& data = Series[static_cast<std::size_t>(series)];
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(PointCount, 0)), Arguments.size(), data.values.size()});
    if (n == 0) return;
    double x = settings.xBase, y = settings.yBase;
    double largest = -std::numeric_limits<double>::infinity(), smallest = -largest;
    for (std::size_t i = 0; i < n; ++i) {
        const double argument = Arguments[i];
        if (!settings.logarithmicArgument)
            x = (argument - settings.argumentOrigin) / settings.argumentScale + settings.xBase;
        else if (argument > 0)  // no logarithm: the previous x stays
            x = (std::log10(argument) - settings.argumentOrigin) / settings.argumentScale + settings.xBase;
        const double value = data.values[i] * settings.valueFactor;
        y = (value - settings.yOrigin) * settings.yFactor + settings.yBase;
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
        if (i == 0) {
            Gf_MoveTo(x, y);
        } else {
            Gf_LineTo(canvas, x, y);
            Gf_Marker(canvas);
        }
    }
    Gf_Text(canvas, x, y, data.name);
}

void TOutGraphicForm::pText(gui::Canvas& canvas) {
    for (const PlotText& t : Texts) Gf_Text(canvas, t.x, t.y, t.text);
}

namespace {

// The positions of an axis's labels; none for a step that would not advance,
// and at most ten thousand.
std::vector<double> AxisPositions(const PlotAxis& axis) {
    std::vector<double> out;
    if (!(axis.step > 0) || !std::isfinite(axis.start) || !std::isfinite(axis.end)) return out;
    for (int i = 0; i < 10000; ++i) {
        const double p = axis.start + i * axis.step;
        if (p > axis.end) break;
        out.push_back(p);
    }
    return out;
}

double AxisValue(const PlotAxis& axis, double position) {
    const double v = (position - axis.start) * axis.factor + axis.origin;
    return axis.logarithmic ? std::pow(10.0, v) : v;
}

}  // namespace

void TOutGraphicForm::pAx_X(gui::Canvas& canvas, const PlotAxis& axis) {
    for (const double p : AxisPositions(axis))
        Gf_NumberText(canvas, p, axis.position,
                      QString::fromStdString(FormatPlotNumber(axis.format, AxisValue(axis, p))));
    Gf_Text(canvas, axis.end, axis.position, axis.name);
}

void TOutGraphicForm::pAx_Y(gui::Canvas& canvas, const PlotAxis& axis) {
    PlotAxis linear = axis;
    linear.logarithmic = false;
    for (const double p : AxisPositions(linear))
        Gf_Text(canvas, axis.position, p,
                QString::fromStdString(FormatPlotNumber(axis.format, AxisValue(linear, p))));
    Gf_Text(canvas, axis.position, axis.end, axis.name);
}
