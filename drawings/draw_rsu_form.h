#pragma once
// The window "РСУ на участке конструктивного элемента": one design-force
// row of one element as force and moment symbols on a short piece of the
// member (the first section of the chosen series drawn four web heights
// long), or the diagram of normal stresses over the section's height.
//
// Callers write the fields, set Mode, show the window when it is hidden
// (its showing draws once) and call Draw_All or Draw_Epur. The report draws
// the force picture with the window hidden, into its own picture.
#include <QGroupBox>
#include <array>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/types.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/image.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

class TDrawRSUForm : public gui::Form {
  public:
    static constexpr int kImageWidth = 489;
    static constexpr int kImageHeight = 335;
    static constexpr int kClientWidth = 505;
    static constexpr int kClientHeight = 424;

    explicit TDrawRSUForm(QWidget* parent = nullptr);
    ~TDrawRSUForm() override;

    // --- Controls -------------------------------------------------------------
    gui::Image* Image_DRsu;
    gui::CheckBox* CheckBox_SignLoad;
    gui::CheckBox* CheckBox_sysc;
    gui::Button* BitBtn_Close;
    QGroupBox* GroupBox_q_bal;
    gui::CheckBox* CheckBox_Centr;
    gui::CheckBox* CheckBox_Side;

    // --- Fields the callers write ---------------------------------------------
    int DesignHeight = 0;   // px, the window's height when it was made
    double ElemLength = 0;  // mm, length L of the element
    double SectHeight = 0;  // mm, height of the drawn section
    int SectionKind = 0;    // 0 rolled, 1 tube, 2 welded, 3 perforated, 4 composed
    int SeriesItem = 0;     // item of the main window's series list
    int SeriesCode = 0;     // tubes: 8, 9, 10; recomputed for the other kinds
    // N, My, Qz, Mz, Qy (kN, kN*m) and q (kN/m) of the row, as the caller gave them.
    std::array<double, 6> RsuLoad{};
    double SavedQ = 0;     // kN/m, the caller's q
    double AddMoment = 0;  // kN*m, added to My: - q L^2 / 8 at the supports
    double AddShear = 0;   // kN, added to Qz: - q L / 2 in the middle
    double DrawnQ = 0;     // kN/m, the q the band shows (0 under a load option)
    sectiondata::SectionRecord Section{};
    drawings::ArrowShape Arrow{};
    double PerforK = 0;      // expansion ratio of a perforated web
    double PerforAngle = 0;  // degrees
    double SigmaTop = 0;     // MPa, upper fibre
    double SigmaBottom = 0;  // MPa, lower fibre
    double PlateT = 0;       // mm, plate of a composed beam
    double PlateB = 0;
    int RolledSeriesBase = 11;  // 11 the I-beams of ГОСТ Р 57837, 0 those of the ТУ
    int TeeSeriesBase = 35;     // of the tees of composed beams
    int Mode = 0;               // 0 design forces, 1 stress diagram
    int ComposedKind = 0;       // 0, 1 tee with a plate below / above, 2 I-beam with a plate below
    int SectionIndex = 0;       // row of the shown section in its series

    // --- Handlers and entry points -------------------------------------------
    void FormShow();
    // The force picture of the row in the fields.
    void Draw_All();
    // The stress diagram of SigmaTop and SigmaBottom (on the screen).
    void Draw_Epur();
    // Looks the section up by SectionKind, draws the member and its loads,
    // the view fitted to both.
    void Draw_beam(bool showValues, bool showAxes);
    // The q band and the force and moment symbols over the member just drawn.
    void Draw_load(gui::Image& image, bool showValues);
    void CheckBox_CentrClick();
    void CheckBox_SideClick();
    void CheckBox_SignLoadClick();
    void CheckBox_syscClick();
    void BitBtn_CloseClick();
    // Hatching strokes (no command runs it); a step below 1 draws nothing.
    void Shtrih(drawings::TRect segment, float step, float dirX, float dirY);

    // The callers' protocol after the fields and Mode are written: the window
    // shown when it is hidden (its showing draws once), then the drawing.
    // ShowStresses writes the two stresses and Mode 1 itself.
    void ShowDesignForces();
    void ShowStresses(double sigmaTop, double sigmaBottom);

  private:
    // The drawn q, the added moment and shear from SavedQ and the options,
    // then the member with its loads.
    void ApplyLoadOptions();
    // The picture emptied to its white framed field (a failed look-up).
    void ClearPicture();
    // Looks the section up and draws the member; false when the look-up
    // fails (nothing drawn).
    bool DrawMember(bool showAxes);
};

extern TDrawRSUForm* DrawRSUForm;

namespace drawings {
// The window's own catalogue object; only Draw_beam loads series into it.
sectiondata::TStandartProfil& DrawRsuCatalogue();
}  // namespace drawings
