#pragma once
// The scheme panel beside the main window's pages: the member as a short
// 3-D piece of its real section and, over it, the forces of the shown
// design-force row (or, with a load model, its current load case). A check
// list under the picture says what is shown; two options turn the row's
// distributed load into end shears or a mid-span moment.
//
// The frame draws nothing by itself: the main window's scheme redraw writes
// its fields, draws the member into Image1 and then calls one load routine.
// Its controls' clicks run the handlers the main window binds to them.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "drawings/geometry/arrow.h"
#include "drawings/geometry/types.h"
#include "loads/model/load_records.h"
#include "platform/qt/check_list_box.h"
#include "platform/qt/controls.h"
#include "platform/qt/image.h"
#include "sectiondata/section_record.h"
#include "sectiondata/standart_profil.h"

class TDraw_RSU_Frame : public QFrame {
  public:
    // The size of the picture the member views fit to.
    static constexpr int kImageWidth = 489;
    static constexpr int kImageHeight = 468;

    explicit TDraw_RSU_Frame(QWidget* owner = nullptr);

    // --- Controls -------------------------------------------------------------
    gui::Image* Image1;
    QLabel* Label1;
    // 0 loads (or the design forces), 1 values, 2 coordinate system; with a
    // model also 3 supports, 4 bracing, 5 position marks.
    gui::CheckListBox* CheckListBox_Show;
    QGroupBox* GroupBox_q_bal;
    gui::CheckBox* CheckBox_Centr;
    gui::CheckBox* CheckBox_Side;
    gui::CheckBox* CheckBox_RealScale;

    // --- Fields the scheme redraw writes before every drawing -----------------
    double ElemLength = 0;                     // mm, length of the current element
    double SectHeight = 0;                     // mm, height of the drawn section
    double PlateB = 0;                         // mm, plate of a composed beam
    double PlateT = 0;                         // mm
    double ComposedKind = 0;                   // 0, 1 tee with a plate below / above, 2 I-beam with a plate
    double BeamLength = 0;                     // m, beam model
    std::array<double, 3> BeamBracingSteps{};  // m: plane XY, upper flange, lower flange
    double RackHeight = 0;                     // m, rack model
    int RegionCount = 0;
    int RackTopRestraint = 0;
    std::array<double, 100> RegionLengths{};  // m, bottom first
    int SectionKind = 0;
    int SeriesItem = 0;
    int SeriesCode = 0;
    // N, My, Qz, Mz, Qy of the shown row (kN, kN*m) and q as drawn (kN/m).
    std::array<double, 6> RsuLoad{};
    double SavedQ = 0;     // kN/m, the row's distributed load
    double AddMoment = 0;  // kN*m, added to My: - q L^2 / 8 at the supports
    double AddShear = 0;   // kN, added to Qz: - q L / 2 in the middle
    int QyPlace = 0;       // 0 upper flange, 1 lower flange, 2 whole section
    sectiondata::SectionRecord Section{};
    drawings::ArrowShape Arrow{};

    // The design forces of RsuLoad and the q band over the member just drawn.
    void Draw_load();
    // The two options exclude each other.
    void CheckBox_CentrClick();
    void CheckBox_SideClick();
    // An earlier form of the member drawing: the first row of the series by
    // SectionKind, then Draw_load. No command runs it.
    void Draw_beam0(bool showAxes);
    // Hatching strokes `step` apart along the segment (Left, Top)-(Right,
    // Bottom), each step * (dirX, dirY) long. A step below 1 draws nothing.
    void Shtrih(drawings::TRect segment, float step, float dirX, float dirY);

    // The current load case of the beam model (positions in m, forces in kN,
    // distributed loads in kN/m) over the member just drawn: its title,
    // loads, supports, bracing and position marks as the check list says.
    // `places` and `distances` (mm) belong to the q loads one by one.
    // A side array shorter than its loads counts the rest as 0. A zero
    // bracing step becomes the beam's length (BeamBracingSteps[0]).
    void Draw_load_balka(int caseIndex, std::span<const loads::LinearRange> qLoads,
                         std::span<const loads::LinearRange> nLoads,
                         std::span<const loads::PointLoad> pointLoads,
                         std::span<const loads::SupportRecord> supports, std::span<const std::int32_t> places,
                         std::span<const double> distances);
    // The same for the rack model, with the eccentricities (mm) of its n
    // loads and point loads. It first sets BeamLength to RackHeight and
    // BeamBracingSteps[0] to 0.
    void Draw_load_rack(int caseIndex, std::span<const loads::LinearRange> qLoads,
                        std::span<const loads::LinearRange> nLoads,
                        std::span<const loads::PointLoad> pointLoads,
                        std::span<const loads::SupportRecord> supports,
                        std::span<const double> nEccentricities, std::span<const double> pointEccentricities);

    // The entries of the check list with their checks, its width, and whether
    // the real-scale box is shown (the source of the design forces decides).
    void SetShowList(const QStringList& items, const std::vector<bool>& checked, int width,
                     bool realScaleVisible);
    // The picture emptied to its white framed field.
    void ClearPicture();

  private:
    // The check list at `width`, or wider where its items need it.
    void FitShowList(int width);

    struct LoadCaseArrays {
        int caseIndex = 0;
        std::span<const loads::LinearRange> qLoads, nLoads;
        std::span<const loads::PointLoad> pointLoads;
        std::span<const loads::SupportRecord> supports;
        std::span<const std::int32_t> places;
        std::span<const double> distances, nEccentricities, pointEccentricities;
    };
    struct LoadCasePicture;
};

namespace drawings {
// The frame's own catalogue object, which only Draw_beam0 loads.
sectiondata::TStandartProfil& DrawRsuFrameCatalogue();
}  // namespace drawings
