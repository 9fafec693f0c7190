#pragma once
// The window "Построение графика": a general plotter of data series over an
// argument axis, and the export of the last report picture to a vector
// graphics file. The program creates it at start-up and never shows it;
// nothing fills its data.
#include <QGroupBox>
#include <QMenuBar>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/qt/canvas.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/rich_text.h"

// How g_fun_out maps a series onto the plot.
struct PlotSettings {
    double argumentOrigin = 0;
    double argumentScale = 1;  // argument units per plot unit
    double xBase = 0;
    bool logarithmicArgument = false;
    double yOrigin = 0;
    double yFactor = 1;  // plot units per value unit
    double yBase = 0;
    double valueFactor = 1;
};

// An axis of the plot: labels at every step from start to end, placed at
// `position` on the other axis.
struct PlotAxis {
    double start = 0;
    double end = 0;
    double step = 0;
    double factor = 1;  // value = (position - start) * factor + origin
    double origin = 0;
    double position = 0;
    bool logarithmic = false;  // x only: 10 raised to the value
    std::string format = "%7.3f";
    QString name;
};

struct PlotSeries {
    QString name;
    QString unit;
    std::vector<float> values;
};

struct PlotText {
    double x = 0;
    double y = 0;
    QString text;
};

class TOutGraphicForm : public gui::Form {
  public:
    explicit TOutGraphicForm(QWidget* parent = nullptr);
    ~TOutGraphicForm() override;

    // --- The data the plotting methods read (nothing fills them) -------------
    std::vector<float> Arguments;
    std::vector<PlotSeries> Series;
    std::vector<int> SeriesToDraw;  // indexes into Series
    int PointCount = 0;
    std::vector<PlotText> Texts;

    // --- Handlers -------------------------------------------------------------
    void FormShow();
    // Writes the last report picture as SVG to a file the user chooses;
    // nothing without a report picture.
    void NExportClick();
    void NExitClick();
    void N12Click() {}

    // --- Plotting methods ---------------------------------------------------------
    void pFunc(gui::Canvas& canvas, PlotSettings& settings);
    void g_fun_out(gui::Canvas& canvas, const PlotSettings& settings, int series);
    void pText(gui::Canvas& canvas);
    void pAx_X(gui::Canvas& canvas, const PlotAxis& axis);
    void pAx_Y(gui::Canvas& canvas, const PlotAxis& axis);

    // --- Controls -------------------------------------------------------------
    QMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    gui::MenuItem* NOpen;
    gui::MenuItem* NSave;
    gui::MenuItem* NSaveAs;
    gui::MenuItem* NView;
    gui::MenuItem* NExport;
    gui::MenuItem* NTime;
    gui::MenuItem* NTrajectory;
    gui::MenuItem* NExit;
    gui::MenuItem* ToolButtonOpen;
    gui::MenuItem* ToolButtonSaveAs;
    gui::MenuItem* ToolButtonView;
    gui::MenuItem* ToolButtonExport;
    gui::Edit* Edit_name;
    gui::Edit* Edit_pict_x;
    gui::Edit* Edit_pict_y;
    gui::Edit* Edit_x0;
    gui::Edit* Edit_size_X;
    gui::Edit* Edit_y0;
    gui::Edit* Edit_size_Y;
    gui::Edit* Edit_step_X;
    gui::Edit* Edit_step_Y;
    QGroupBox* GroupBox_t;
    gui::Edit* Edit_t_null;
    gui::Edit* Edit_t_scale;
    gui::Edit* Edit_t_name;
    gui::Edit* Edit_t_pos;
    gui::Edit* Edit_t_format;
    QGroupBox* GroupBox_X;
    QGroupBox* GroupBox_Y;
    gui::Edit* Edit_Y_null;
    gui::Edit* Edit_Y_scale;
    gui::Edit* Edit_Y_name;
    gui::Edit* Edit_Y_pos;
    gui::Edit* Edit_Y_format;
    gui::CheckBox* CheckBox_legend;
    gui::CheckBox* CheckBox_Max;
    QGroupBox* GroupBox_font;
    gui::ComboBox* ComboBox_font;
    gui::ComboBox* ComboBox_height;
    QToolButton* SpeedButton_bold;  // toggles
    QToolButton* SpeedButton_italic;
    gui::RichText* Memo1;

  private:
    bool shown_ = false;  // cleared at every showing; read by nothing
};

extern TOutGraphicForm* OutGraphicForm;
