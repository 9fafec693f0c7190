#pragma once
// The design forces of a load model taken over into the project: the beam
// model becomes one element, the rack model one element per region. Each
// element gets the rows of its envelope (at most seven, one per criterion
// that passes its sign test and is not a repeat of a row already taken),
// its lengths, effective lengths and restraint steps, and the project gets
// the model values the checks correct the deflection and the self weight
// with. The grids and controls are the window's.
#include "loads/model/beam_envelope.h"
#include "loads/model/load_model.h"
#include "loads/model/rack_rsu.h"
#include "project/select_prof_data.h"

namespace project {

// The beam: element count 1, lengths from the member length and the
// bracing steps (lef_XY the XY step when above 0, else L; restraint steps 1
// and 2 the flange steps when above 0, else lef_XY; l_c 0), the plate-load
// maxima and the section values of the run.
// False, with `d` unchanged, when a value to take over is no number.
bool TakeOverBeamRsu(const loads::LoadModel& model, const loads::RsuEnvelope& envelope, SelectProfData& d);

// The rack: one element per region of the run, L the region's length, lef
// its length times μ_XZ and μ_XY, l_c the model's l_c when above 0, else the
// region's own length (the compressed flange is restrained at the region's
// ends, and a cantilever column's flange over its whole length, whatever μ
// its buckling takes). Restraint steps 1 and 2 are not written; the
// plate-load values are 0.
// False, with `d` unchanged, when a value to take over is no number.
bool TakeOverRackRsu(const loads::LoadModel& model, const loads::RackRsu& rsu, SelectProfData& d);

// Item of "Количество закреплений сжатого пояса в пролете" for a beam of
// length L (mm) whose upper flange is restrained every `step` mm: k = L/step
// below 2 "Без закреплений" (0), 2 to 3 "Одно в середине" (2), from 3 on
// "Два и более, делящие пролет на равные части" (1).
int BeamRestraintCountItem(double length, double step);

// Whether the beam counts as simply supported ("Разрезная балка"): it is
// statically determinate in its plane of bending, held by two transverse
// restraints and no restraint of rotation (a beam on two supports, with or
// without overhangs) or by one support that holds both (a cantilever). Its
// moments then follow from statics alone and none redistributes; a further
// restraint (a third support, a clamped end) makes the beam continuous.
bool BeamIsSimplySupported(const loads::LoadModel& model);

// A model on a single support that holds its rotation (a clamp, rigid or
// elastic) is a cantilever: «Схема опирания» «Консоль» (a beam, or a rack
// clamped at its foot alone).
inline bool ModelIsCantilever(const loads::LoadModel& model) {
    return model.Supports.size() == 1 && model.Supports.front().RY > 0;
}

// The loads of a cantilever model by the kinds of table Ж.2 of СП 16.13330:
// transverse point loads (at the free end or inside it, judged with the tip
// load), distributed loads (a load over a length, the beam's own weight),
// both, or none. Moments are judged by the check, row by row. A rack's own
// weight acts along it and is no transverse load.
enum class CantileverLoads { kNone, kTipPoint, kDistributed, kBoth };
CantileverLoads ClassifyCantileverLoads(const loads::LoadModel& model);

// Items of «Поперечная нагрузка приложена…».
inline constexpr int kLoadOnUpperFlange = 0;
inline constexpr int kLoadOnLowerFlange = 1;
inline constexpr int kLoadOnWholeSection = 2;

// The item of «Поперечная нагрузка приложена…» of the place where a beam
// model's point loads act (one place for all of them).
inline int PointLoadItem(const loads::LoadModel& model) {
    return model.PointLoadPlace == loads::kPlaceUpperFlange   ? kLoadOnUpperFlange
           : model.PointLoadPlace == loads::kPlaceLowerFlange ? kLoadOnLowerFlange
                                                              : kLoadOnWholeSection;
}

// The item of «Поперечная нагрузка приложена…» that a beam model's loads
// give: the most destabilising place that a transverse load of its
// combinations takes. A load pointing towards the beam's axis from its
// flange (a downward load on the upper flange, an upward one on the lower
// flange or on the plates) lowers the critical moment most, a load on the
// whole section less, one pointing away from its flange least. The point
// loads act at the model's PointLoadPlace. A q load whose place the model
// does not tell takes `shownItem`, the item the user chose; a model without
// transverse loads gives `shownItem`.
int ModelLoadFlangeItem(const loads::LoadModel& model, int shownItem);

// The item of a place code of the beam model's loads (a q load's own, the
// point loads' one of the model): "U" the upper flange, "D" and the plates
// that lie on the lower flange the lower, "A" the whole section; `unknown`
// for a code that names no place (−1: a q load of a table that wrote none,
// as a file of an earlier build holds it).
int LoadItemOfPlace(int code, int unknown);

}  // namespace project
