// Speed of the scheme: the member and a design-force row of five forces
// redrawn into the scheme frame's 489 x 468 image, and one report picture
// of the same scheme rendered to PNG at three times its size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "drawings/draw_rsu_frame.h"
#include "drawings/draw_target.h"
#include "drawings/member_views.h"
#include "sectiondata/standart_profil.h"

namespace {

sectiondata::SectionRecord Beam40B2() {
    sectiondata::TStandartProfil catalogue;
    catalogue.SetProfil(sectiondata::kSeriesB);
    int row = 0;
    while (row < catalogue.Count && catalogue.Name(row) != "40Б2") ++row;
    sectiondata::SectionRecord s;
    catalogue.SetSectionFromRow(s, row);
    return s;
}

// The picture half of a redraw: the member view, then the row's forces.
void DrawScheme(TDraw_RSU_Frame& frame, const sectiondata::SectionRecord& beam) {
    drawings::Draw3d_dvutavr(*frame.Image1, beam, 3, 4.0f, 60, true, false, 0, 0, 0);
    frame.ElemLength = 6000;
    frame.SectHeight = beam.hw + 2 * beam.t1;
    frame.RsuLoad = {-250, 120, 80, 15, 10, 0};
    frame.SavedQ = 0;
    frame.Draw_load();
}

void BM_SchemeRedrawRolledBeamFiveForces(benchmark::State& state) {
    TDraw_RSU_Frame frame;
    const sectiondata::SectionRecord beam = Beam40B2();
    for (auto _ : state) {
        DrawScheme(frame, beam);
        benchmark::DoNotOptimize(frame.Image1->Picture().constBits());
    }
}
BENCHMARK(BM_SchemeRedrawRolledBeamFiveForces)->Unit(benchmark::kMillisecond);

void BM_ReportPictureToPng(benchmark::State& state) {
    TDraw_RSU_Frame frame;
    const sectiondata::SectionRecord beam = Beam40B2();
    drawings::ReportPictureScope scope;
    for (auto _ : state) {
        scope.NewPicture();
        DrawScheme(frame, beam);
        const QByteArray png = scope.PicturePng(3);
        if (png.isEmpty()) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_ReportPictureToPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
