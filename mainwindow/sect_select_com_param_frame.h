#pragma once
// The standard-section frame: the user picks a catalogue section (a rolled
// I-beam of ГОСТ Р 57837 or of ТУ 24107-016-00186269-2021, a tee cut from
// either family, a bent closed square or rectangular profile of
// ГОСТ 30245-2012 or a welded round tube of ГОСТ Р 58064-2018). The frame
// shows the series, the sizes of the chosen series, the section's catalogue
// values and a sketch, and keeps the section record it works on up to date
// from its controls.
//
// The main window embeds two instances (the member's section and the rolled
// part of a composed beam). Both work on one record and one frame section
// type, which the main window owns and sets before every call into either
// instance (SectionFrameLink).
#include <optional>
#include <QFrame>
#include <QLabel>
#include <cstdint>
#include <functional>

#include "platform/qt/controls.h"
#include "platform/qt/image.h"
#include "platform/qt/page_control.h"
#include "platform/qt/string_grid.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

// What the two frames and the main window share.
struct SectionFrameLink {
    // The frame section type, in the codes of the check engine's section
    // families: 0 none, 1 I-section, 2 square tube, 3 rectangular tube,
    // 4 round tube, 7 tee (15 and 16 are taken as tees by Write_sect only).
    std::int32_t SectionType = 0;
    // The record the frames read and write; nothing is written while null.
    sectiondata::SectionRecord* Section = nullptr;
};

class TSectSelectCom_ParamFrame : public QFrame {
  public:
    // Frame section types.
    static constexpr int kTypeNone = 0;
    static constexpr int kTypeISection = 1;
    static constexpr int kTypeSquareTube = 2;
    static constexpr int kTypeRectTube = 3;
    static constexpr int kTypeRoundTube = 4;
    static constexpr int kTypeTee = 7;

    explicit TSectSelectCom_ParamFrame(SectionFrameLink& link, QWidget* parent = nullptr);

    SectionFrameLink& Link;

    // --- Per instance, written by the main window ----------------------------
    std::int32_t ComposedKind = -1;  // -1 no plate drawn; 0..2 the composed beam's kind
    std::int32_t DvutavrBase = 11;   // 11 ГОСТ Р 57837, 0 ТУ
    std::int32_t TavrBase = 35;      // 35 tees of ГОСТ Р 57837, 41 of the ТУ
    double PlateThickness = 0;       // mm, for the sketch only
    double PlateWidth = 0;           // mm, for the sketch only
    double kf = 0;                   // mm, the weld leg of the plate
    // Set by nothing but the hidden type chooser; cleared by "Применить".
    bool Modified = false;

    // The catalogue object of this frame: the series it shows.
    sectiondata::TStandartProfil& Catalogue() { return catalogue_; }

    // --- Published methods ---------------------------------------------------
    // Shows the record in the frame (the record and the type are set first).
    void Write_sect();
    // Shows one line in place of `list` (the I-beams' or the tees') when the
    // family `series` is compiled in without rows; the list otherwise.
    void ShowMissingSortament(gui::ComboBox* list, int series);
    // The notice of a rolled or tee series compiled in without rows; none
    // for a series that has rows.
    static std::optional<QString> MissingSortament(int series);
    // Clears the I-beam sketch and sets the hidden type chooser to the type.
    void Check_Original();
    // The frame as built: every page shown, the first series of each
    // family chosen, no list filled, no values, no sketch, the fields the
    // main window writes as they start. Runs nothing.
    void ClearChoices();
    // The controls into the record. 0 done (a missing series, size, wall or
    // row leaves the record not filled); above 0 after the box for a type
    // the frame does not handle.
    int Read_sect();
    // Read_sect, then the sketch of the type.
    void DrawSect();

    // --- Handlers ------------------------------------------------------------
    void RadioGroupGOST57837Click();
    void RadioGroup_TUClick();
    void PageControl_StandDvutChange();
    void RadioGroup_Tavr_GOSTClick();
    void RadioGroup_Tavr_TUClick();
    void PageControl_TavrChange();
    void ComboBox_profilChange();
    void ComboBox_TavrChange();
    void ComboBox_h_b_squareChange();
    void ComboBox_t_squareChange();
    void ComboBox_h_b_rectChange();
    void ComboBox_t_rectChange();
    void RadioGroup_orientClick();
    void ComboBox_Cyl_DChange();
    void ComboBox_Cyl_tChange();
    void Button_ApplyClick();

    // Draws the sketch of the type into its image (the section pictures are
    // drawn by the drawing module; unset, the image stays as cleared).
    std::function<void(TSectSelectCom_ParamFrame& frame, int type)> DrawSketch;

    // --- Controls ------------------------------------------------------------
    gui::PageControl* PageControl2;
    gui::TabSheet* TabSheet_Standart;
    gui::TabSheet* TabSheet_TavrStandart;
    gui::TabSheet* TabSheet_StandTube;
    gui::TabSheet* TabSheet_CYL;

    gui::PageControl* PageControl_StandDvut;
    gui::TabSheet* TabSheet_GOST57837;
    gui::TabSheet* TabSheet_TU;
    gui::RadioGroup* RadioGroupGOST57837;
    gui::RadioGroup* RadioGroup_TU;
    QLabel* Label_profil;
    // One line in place of an empty list: the family's sortament is not included.
    QLabel* Label_profil_missing;
    gui::ComboBox* ComboBox_profil;
    gui::StringGrid* StringGrid_B;
    gui::Image* Image_stand;

    gui::PageControl* PageControl_Tavr;
    gui::TabSheet* TabSheet_Tavr_GOST;
    gui::TabSheet* TabSheet_Tavr_TU;
    gui::RadioGroup* RadioGroup_Tavr_GOST;
    gui::RadioGroup* RadioGroup_Tavr_TU;
    QLabel* Label_Tavr;
    QLabel* Label_Tavr_missing;
    gui::ComboBox* ComboBox_Tavr;
    gui::StringGrid* StringGrid_Tavr;
    gui::Image* Image_tavr;

    gui::PageControl* PageControl_Tube;
    gui::TabSheet* TabSheet_Square;
    gui::TabSheet* TabSheet_Rect;
    QLabel* Label_h_b_square;
    gui::ComboBox* ComboBox_h_b_square;
    QLabel* Label_t_square;
    gui::ComboBox* ComboBox_t_square;
    QLabel* Label_h_b_rect;
    gui::ComboBox* ComboBox_h_b_rect;
    QLabel* Label_t_rect;
    gui::ComboBox* ComboBox_t_rect;
    gui::RadioGroup* RadioGroup_orient;
    gui::StringGrid* StringGrid_Tube;
    gui::Image* Image_square;
    gui::Image* Image_rect;

    QLabel* Label_Cyl_D;
    gui::ComboBox* ComboBox_Cyl_D;
    QLabel* Label_Cyl_t;
    gui::ComboBox* ComboBox_Cyl_t;
    gui::StringGrid* StringGrid_Cyl;
    gui::Image* Image_Cyl;

    gui::Button* Button_Apply;
    // Never shown.
    gui::ComboBox* ComboBox_TypeSect;
    QLabel* Label_type_sect;
    gui::CheckBox* CheckBox_type_sect;

  private:
    // The rolled or tube series in the frame's catalogue, loaded when another
    // one is there. False when the series has no rows to show.
    bool UseRolledSeries(int series);
    bool UseTubeSeries(int series);
    // Fills a size list with the size names of the loaded tube series.
    void FillSizes(gui::ComboBox* sizes);
    // The sizes' handler of one tube shape: grid values and wall list of the
    // chosen size, with the record's wall index (at most the size's last).
    bool ShowTubeSize(int series, gui::ComboBox* sizes, gui::ComboBox* walls);
    // The grid values of the tube row (size, wall) of the shape.
    bool ShowTubeRow(int series, int size, int wall);
    void FillRolledList(gui::ComboBox* list, int series);
    void ClearImage(gui::Image* image);

    sectiondata::TStandartProfil catalogue_;
    int rolledSeries_ = -1;  // series whose designations ComboBox_profil lists
    int teeSeries_ = -1;     // series whose designations ComboBox_Tavr lists
};
