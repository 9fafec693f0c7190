#pragma once
// The welded-section frame: the plates of a welded I-section (web, upper and
// lower flange) and the leg of the flange-to-web fillet welds are typed
// here. The frame writes them into the main window's welded section record
// and shows its sketch; the design of a welded section writes the record and
// shows it here through Write_sect.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "platform/qt/controls.h"
#include "platform/qt/image.h"
#include "sectiondata/section_record.h"

class TSect_Param_WeldFrame : public QFrame {
  public:
    // `section` is the main window's welded section record.
    explicit TSect_Param_WeldFrame(sectiondata::SectionRecord*& section, QWidget* parent = nullptr);

    // The record the frame writes (the main window's welded section); the
    // frame writes nothing while it is null.
    sectiondata::SectionRecord*& Section;
    // The weld leg kf, mm.
    double kf = 8.0;

    // The record and the weld leg into the edits, then read back (so the
    // record holds what the edits show).
    void Write_sect();
    void Weld_Change();
    // Reads the weld leg field alone into kf (a design has no plates to
    // read yet); 1 with its box when the field is refused.
    int ReadWeldLeg();
    // The edits into the record: 0, or above 0 when a field was refused (the
    // fields before it are stored, the record is left not filled).
    int Read_sect();
    void DrawSect(bool flag = false);
    // Clears the sketch and sets the six dimension edits to "0".
    void Check_Original();
    void BitBtn_ApplyClick();
    void Edit_h2Exit();

    // Draws the record into Image1 (the drawing module binds it).
    std::function<void(TSect_Param_WeldFrame& frame)> DrawSketch;

    QGroupBox* GroupBox1;
    QLabel* Label_b1;
    gui::Edit* Edit_b1;
    gui::CheckBox* CheckBox_b1;
    QLabel* Label_h1;
    gui::Edit* Edit_h1;
    gui::CheckBox* CheckBox_h1;
    QLabel* Label_h_1;
    gui::Edit* Edit_h_1;
    gui::CheckBox* CheckBox_h;
    QLabel* Label_b;
    gui::Edit* Edit_b;
    gui::CheckBox* CheckBox_b;
    QLabel* Label_b2;
    gui::Edit* Edit_b2;
    gui::CheckBox* CheckBox_h2;
    QLabel* Label_h2;
    gui::Edit* Edit_h2;
    gui::CheckBox* CheckBox_b2;
    QLabel* Label_kf_dvut;
    gui::Edit* Edit_kf_dvut;
    gui::Image* Image1;
    gui::Button* BitBtn_Apply;

  private:
    void ClearImage();
};
