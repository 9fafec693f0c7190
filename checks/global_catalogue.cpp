#include "checks/global_catalogue.h"

namespace checks {

sectiondata::TStandartProfil& GlobalCatalogue() {
    // Built on first use, so that it never depends on the order in which
    // modules initialise their constant data.
    static sectiondata::TStandartProfil catalogue;
    return catalogue;
}

}  // namespace checks
