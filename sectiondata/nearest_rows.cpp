#include "sectiondata/nearest_rows.h"

namespace sectiondata {

int FindNearestRow(const TStandartProfil&, const SectionRecord&, const SectionProps&, int) { return 0; }
int FindNearestProfile(const TStandartProfil&, const SectionRecord&, int) { return 0; }
int FindNearestTee(const TStandartProfil&, int, const SectionRecord&, int) { return 0; }

}  // namespace sectiondata
