#include "sectiondata/standart_profil.h"

#include "platform/core/cp1251.h"

namespace sectiondata {

TStandartProfil::TStandartProfil()
    : Table(kMaxRows, Row{}),
      AuxTable(kMaxRows, std::array<double, kAuxColumns>{}),
      Names(kMaxNames),
      TubeTable(kMaxTubeRows, TubeRow{}),
      Thicknesses(kMaxNames, 0.0) {}

void TStandartProfil::SetProfil(int series) {
    Count = 0;
    Series = series;
    rolledLoaded_ = false;
    tubesLoaded_ = false;
}
const std::string* TStandartProfil::GetNames(int& count) const {
    count = Count;
    return Names.data();
}
std::string TStandartProfil::Name(int i) const { return (i >= 0 && i < Count) ? Names[i] : std::string(); }
std::string TStandartProfil::NameCp1251(int i) const { return platform::Utf8ToCp1251(Name(i)); }
const double* TStandartProfil::GetRow(int) const { return nullptr; }
int TStandartProfil::SetSectionFromRow(SectionRecord&, int) const { return 1; }
int TStandartProfil::FindFirstNotLess(double, int) const { return -1; }
int TStandartProfil::ChooseByCriticalParameter(SectionRecord&, double, double, double, double, double, double,
                                               double, bool) {
    return 1;
}
void TStandartProfil::SetProfil_Tube(int series) {
    Count = 0;
    Series = series;
    rolledLoaded_ = false;
    tubesLoaded_ = false;
}
const double* TStandartProfil::SetParamProfil_Tube(int, int) const { return nullptr; }
int TStandartProfil::FindTubeRowIndex(int, int) const { return -1; }
int TStandartProfil::FindTubeSizeAndStep(int, int&, int&) const { return 1; }
const double* TStandartProfil::GetTubeRow(int) const { return nullptr; }
const double* TStandartProfil::GetTubeThicknesses(int, int& count) {
    count = 0;
    return nullptr;
}
int TStandartProfil::SetSectionFromTubeRow(SectionRecord&, int, int, int) const { return 1; }
std::string TStandartProfil::TubeSizeName(int, const double*) { return {}; }
bool TStandartProfil::IsIBeamSeries(int series) { return (series >= 0 && series <= 5) || (series >= 11 && series <= 16); }
bool TStandartProfil::IsTeeSeries(int series) { return series >= 35 && series <= 46; }
bool TStandartProfil::IsTubeSeries(int series) { return series >= 8 && series <= 10; }
int TStandartProfil::FindSizeOfRow(int) const { return -1; }
int TStandartProfil::FirstRowOfSize(int) const { return -1; }
int TStandartProfil::WallsOfSize(int, int) const { return 0; }

int ParentSeriesOf(int series) {
    if (TStandartProfil::IsIBeamSeries(series)) return series;
    if (series >= 35 && series <= 40) return series - 24;
    if (series >= 41 && series <= 46) return series - 41;
    return -1;
}

}  // namespace sectiondata
