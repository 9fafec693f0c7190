#pragma once
// The catalogue object of the check engine: one TStandartProfil, constructed
// with no series loaded, that the check and selection drivers, the scheme
// drawing and the main window load with the series they need. Other modules
// keep catalogue objects of their own, so loading this one never disturbs
// them.
#include "sectiondata/standart_profil.h"

namespace checks {

sectiondata::TStandartProfil& GlobalCatalogue();

// Makes `series` (rolled or tube) the loaded series of GlobalCatalogue(),
// loading it only when another one is there. False, without a message, for
// a code that names no rolled or tube series.
bool LoadGlobalSeries(int series);

}  // namespace checks
