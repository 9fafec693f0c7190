// Speed of the welded design and of the selection as the user waits for
// them: the member typed into the main window's tables (or derived from its
// beam model), the click on «Выполнить подбор сечения», the design or the
// scan of the series with its progress, the final check and the results
// shown (offscreen). The members of welded_design_bench's engine, one row
// each: С345, welds of 6 mm, both algorithms; a beam of 9 m whose
// compressed flange is free between the supports, My 250 kN·m, Qz 110 kN; a
// column of 6 m, N −800 kN. The model cantilevers of selection_bench (6 m,
// 10 cases and 40 combinations, 20 and 100) selected in series Б. The
// window is to add little to the engine itself.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <clocale>
#include <cstdlib>

#include "bench/bench_model.h"
#include "bench/bench_project.h"
#include "checks/global_catalogue.h"
#include "loads/balka_load_frame.h"
#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/sect_param_weld_frame.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/weld_param_form.h"
#include "platform/core/message_log.h"
#include "platform/core/number_text.h"
#include "platform/qt/dispatcher.h"

namespace {

// The main window of a new project with a welded I-section of steel С345
// (ГОСТ 27772-2015), one element of L m with no restraint step, one row of
// N, My, Qz, the stiffener step 1000 mm given, welds of 6 mm (Rwf 180 MPa).
struct DesignWindow {
    TDefine_Material_VELTForm material;
    TWeld_ParamForm weld;
    TSelectProfilSectForm w;

    DesignWindow(const QString& L, const QString& N, const QString& My, const QString& Qz) {
        Define_Material_VELTForm = &material;
        Weld_ParamForm = &weld;
        w.RadioGroup_mu->SetItemIndex(0);
        w.ResetLengthAndRsuTables();
        w.FormShow();
        w.BitBtn_AddElemClick();
        const QString lengths[4] = {L, L, L, "0"};
        for (int c = 0; c < 4; ++c) w.StringGrid_Length->SetCell(c + 1, 1, lengths[c]);
        w.BitBtn_ApplyLenClick();
        w.BitBtn_Add_RSUClick();
        const QString row[6] = {N, My, Qz, "0", "0", "0"};
        for (int c = 0; c < 6; ++c) w.StringGrid_RSU->SetCell(c + 1, 1, row[c]);
        w.BitBtn_ApplyRSUClick();
        w.RadioButton_Weld->SetChecked(true);
        // The steel as the user picks it in the material dialog.
        QTimer::singleShot(0, [this] {
            material.ComboBox_gost->SetItemIndex(0);
            material.ComboBox_gostChange();
            material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf("С345"));
            material.ComboBox_steelChange();
            material.BitBtn_OK->Click();
        });
        w.BitBtnMaterial->Click();
        w.RadioGroup_CheckEdge->SetItemIndex(1);
        w.LabeledEdit_a->SetText("1000");
        w.Sect_Param_WeldFrame1->Edit_kf_dvut->SetText("6");
        w.Sect_Param_WeldFrame1BitBtn_ApplyClick();
        w.ProfData->WeldParamsSet = 1;
        w.ProfData->Rwf = 180;
        w.WeldParam = {1, 180, 166.5, 0, 0, 0.7, 1.0, 0, 0};
        w.ComboBox_Alg->SetItemIndex(0);
    }
};

// Log lines dropped.
class SilentLog : public platform::MessageLogSink {
  public:
    SilentLog() : previous_(platform::SetMessageLogSink(this)) {}
    ~SilentLog() override { platform::SetMessageLogSink(previous_); }
    SilentLog(const SilentLog&) = delete;
    SilentLog& operator=(const SilentLog&) = delete;
    void Append(const std::string&, platform::LogColour) override {}

  private:
    platform::MessageLogSink* previous_;
};

void DesignThroughTheWindow(benchmark::State& state, const QString& L, const QString& N, const QString& My,
                            const QString& Qz) {
    DesignWindow window(L, N, My, Qz);
    bench_support::SilentBoxes silent;
    SilentLog log;
    const sectiondata::SectionRecord start = window.w.WeldedSection;
    for (auto _ : state) {
        window.w.WeldedSection = start;
        window.w.BitBtnExec->Click();
        if (window.w.Label_conditions->text() != "Условия прочности и устойчивости удовлетворяются")
            state.SkipWithError("the design gave no section that passes");
    }
}

void BM_WindowDesignFreeBeamOneRow(benchmark::State& state) {
    DesignThroughTheWindow(state, "9", "0", "250", "110");
}
BENCHMARK(BM_WindowDesignFreeBeamOneRow)->Unit(benchmark::kMillisecond);

void BM_WindowDesignColumnOneRow(benchmark::State& state) {
    DesignThroughTheWindow(state, "6", "-800", "0", "0");
}
BENCHMARK(BM_WindowDesignColumnOneRow)->Unit(benchmark::kMillisecond);

// The main window of a new project: a rolled I-beam of series Б in С245
// (ГОСТ 27772-2015), the design forces from the beam model, the model a
// cantilever of 6 m of `cases` cases and `combinations` combinations
// (bench_model.h) run with «Выполнить расчет и создать РСУ».
struct ModelSelectionWindow {
    TDefine_Material_VELTForm material;
    TWeld_ParamForm weld;
    TSelectProfilSectForm w;
    bool ready = false;

    ModelSelectionWindow(int cases, int combinations) {
        Define_Material_VELTForm = &material;
        Weld_ParamForm = &weld;
        w.FormShow();
        QTimer::singleShot(0, [this] {
            material.ComboBox_gost->SetItemIndex(0);
            material.ComboBox_gostChange();
            material.ComboBox_steel->SetItemIndex(material.ComboBox_steel->Items().indexOf("С245"));
            material.ComboBox_steelChange();
            material.BitBtn_OK->Click();
        });
        w.BitBtnMaterial->Click();
        w.ComboBox_Dvutavr->SetItemIndex(0);
        w.ComboBox_DvutavrChange();
        gui::ComboBox* list = w.SectSelectCom_ParamFrame1->ComboBox_profil;
        list->SetItemIndex(list->Items().indexOf("30Б1"));
        w.SectSelectCom_ParamFrame1ComboBox_profilChange();
        w.RadioGroup_Loads->Button(1)->click();
        TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
        beam.InitBalka();
        sectiondata::SectionRecord rec;
        checks::GlobalCatalogue().SetSectionFromRow(rec, bench_support::RowOfSeriesB("30Б1"));
        sectiondata::SectionProps props;
        sectiondata::Get_param_sect(rec, props);
        beam.Model = bench_support::ModelCantilever(props, 6, cases, combinations);
        beam.Model.CurrentCase = 0;
        beam.Fill_field();
        beam.BitBtn_CreateRSU->Click();
        ready = w.TabSheet_Part->TabVisible();
    }
};

void SelectionThroughTheWindow(benchmark::State& state) {
    bench_support::SilentBoxes silent;
    SilentLog log;
    ModelSelectionWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!window.ready) {
        state.SkipWithError("the model gave no design forces");
        return;
    }
    for (auto _ : state) {
        window.w.BitBtnExec->Click();
        if (window.w.Label_conditions->text() != "Условия прочности и устойчивости удовлетворяются")
            state.SkipWithError("the selection took no section that passes");
    }
}
BENCHMARK(SelectionThroughTheWindow)
    ->Name("BM_WindowSelectionFromModelCantilever")
    ->Args({10, 40})
    ->Args({20, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char dirTemplate[] = "/tmp/vornik-bench-XXXXXX";
    if (const char* dir = mkdtemp(dirTemplate)) setenv("XDG_CONFIG_HOME", dir, 1);
    setenv("LC_ALL", "C", 1);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    platform::SetDecimalSeparator('.');
    gui::Application app(argc, argv);
    std::setlocale(LC_ALL, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
