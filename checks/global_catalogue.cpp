#include "checks/global_catalogue.h"

namespace checks {

sectiondata::TStandartProfil& GlobalCatalogue() {
    // Built on first use, so that it never depends on the order in which
    // modules initialise their constant data.
    static sectiondata::TStandartProfil catalogue;
    return catalogue;
}

bool LoadGlobalSeries(int series) {
    using sectiondata::TStandartProfil;
    TStandartProfil& catalogue = GlobalCatalogue();
    if (TStandartProfil::IsRolledSeries(series)) {
        if (!(catalogue.RolledLoaded() && catalogue.Series == series)) catalogue.SetProfil(series);
        return catalogue.RolledLoaded() && catalogue.Series == series;
    }
    if (TStandartProfil::IsTubeSeries(series)) {
        if (!(catalogue.TubesLoaded() && catalogue.TubeSeries == series)) catalogue.SetProfil_Tube(series);
        return catalogue.TubesLoaded() && catalogue.TubeSeries == series;
    }
    return false;
}

}  // namespace checks
