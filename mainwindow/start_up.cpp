#include "mainwindow/start_up.h"

#include <QWidget>
#include <memory>

#include "drawings/draw_rsu_form.h"
#include "drawings/out_graphic_form.h"
#include "loads/comb_load_form.h"
#include "loads/define_q_bal_form.h"
#include "loads/rack_load_frame.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "mainwindow/about_prog_form.h"
#include "mainwindow/add_limit_form.h"
#include "mainwindow/advanced_gamma_forms.h"
#include "mainwindow/algorithm_help_forms.h"
#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/help_class_form.h"
#include "mainwindow/help_flex_comp_form.h"
#include "mainwindow/help_flex_tens_form.h"
#include "mainwindow/help_form.h"
#include "mainwindow/help_koeff_length_form.h"
#include "mainwindow/preferences_form.h"
#include "mainwindow/rich_report_form.h"
#include "mainwindow/select_mod_param_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/weld_param_form.h"
#include "platform/qt/services.h"

namespace startup {

std::string RawCommandLine;

namespace {
std::vector<std::unique_ptr<QWidget>> g_windows;  // in the order of creation
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& a : arguments) {
        if (!line.empty()) line += ' ';
        line += '"' + a + '"';
    }
    return line;
}

std::string CommandLinePath(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    if (line[first] == '"') {
        const std::size_t closing = line.find('"', first + 1);
        if (closing != std::string::npos) return line.substr(first + 1, closing - first - 1);
    }
    // No quotation marks around it: the text as it stands.
    const std::size_t last = line.find_last_not_of(' ');
    return line.substr(first, last - first + 1);
}

namespace {
// Creates one window, keeps it and sets its process-wide pointer.
template <typename Window>
void Create(Window*& pointer) {
    auto window = std::make_unique<Window>();
    pointer = window.get();
    g_windows.push_back(std::move(window));
}
}  // namespace

void CreateWindows() {
    Create(SelectProfilSectForm);
    // The program ends when its main window closes, whichever other window
    // stays open beside it.
    const std::size_t others = g_windows.size();
    Create(AboutProgForm);
    Create(Add_LimitForm);
    Create(Advanced_gamma_cForm);
    Create(Advanced_gamma_nForm);
    Create(Define_Material_VELTForm);
    Create(DefineQBalForm);
    DefineQBalForm->CurrentElementLength = [] {
        const project::SelectProfData& d = *SelectProfilSectForm->ProfData;
        const int e = SelectProfilSectForm->State.CurrentElement;
        return e >= 0 && e < static_cast<int>(d.L.size()) ? d.L[static_cast<std::size_t>(e)] : 0.0;
    };
    Create(Help_FlexCompForm);
    Create(Help_FlexTensForm);
    Create(HelpClassForm);
    Create(HelpKoeffLengthForm);
    Create(PreferencesForm);
    Create(RichReportForm);
    Create(HelpForm);
    Create(Help_Algor_Form);
    Create(Help_delta_Alg_1Form);
    Create(DrawRSUForm);
    SelectProfilSectForm->BindDesignForceWindow(*DrawRSUForm);
    Create(SelectMod_ParamForm);
    Create(OutGraphicForm);
    Create(RackLoadFrame);
    Create(TablZagrForm);
    Create(ZagrPlusForm);
    Create(CombLoadForm);
    Create(Weld_ParamForm);
    for (std::size_t i = others; i < g_windows.size(); ++i)
        g_windows[i]->setAttribute(Qt::WA_QuitOnClose, false);
}

void DestroyWindows() {
    while (!g_windows.empty()) g_windows.pop_back();
}

}  // namespace startup

// --- Creation, first showing and destruction of the main window -------------

namespace {
const char* const kRecentNames[5] = {"MRU1", "MRU2", "MRU3", "MRU4", "MRU5"};
}

void TSelectProfilSectForm::FormCreate() {
    // The recent project list: created with five empty places for a user who
    // has none yet.
    gui::RecentFileStore& store = gui::RecentFileService();
    if (!store.Exists())
        for (const char* name : kRecentNames) store.Write(name, QString());
    for (int i = 0; i < 5; ++i) RecentList[static_cast<std::size_t>(i)] = store.Read(kRecentNames[i]);
}

void TSelectProfilSectForm::FormDestroy() {
    gui::RecentFileStore& store = gui::RecentFileService();
    for (int i = 0; i < 5; ++i) store.Write(kRecentNames[i], RecentList[static_cast<std::size_t>(i)]);
}

void TSelectProfilSectForm::FormShow() {
    project::SelectProfData& d = *ProfData;
    BalkaLoadFrame1->ConfigForm_profil(0);
    State.ShownItem = 0;

    // The first I-beam series of ГОСТ Р 57837.
    ComboBox_Dvutavr->SetItemIndex(0);
    ComboBox_Dvutavr_TU->SetItemIndex(0);
    PageControl_Dvutavr->SetActivePage(TabSheet_GOST);
    d.DvutavrBase = 11;
    d.TavrBase = 35;

    // The result lists; no results yet.
    ComboBox_TypeElemChange();
    PageControl_Data->SetActivePage(TabSheet_Common);
    TabSheet_KI->SetTabVisible(false);
    TabSheet_Weld->SetTabVisible(false);

    Panel_mater->clear();
    State.LoadsEdited = 0;
    Label_alfa->setText("Угол  α, град");
    Label_mass_weld->clear();
    SectSelectCom_ParamFrame1->Button_Apply->setVisible(false);
    WindowReady = 1;
    Draw_prof_ax(0);

    if (startup::RawCommandLine.empty()) NNewClick();

    d.SeriesItem = ComboBox_Dvutavr->ItemIndex();
    d.Series = d.SeriesItem + d.DvutavrBase;
    State.ShownItem = 0;
    Show_prof(0);
    MuModeShown = RadioGroup_mu->ItemIndex();

    for (QLabel* l : {Label_mass, Label_conditions, Label_add_conditions, Label_edge, Label_edge_step,
                      Label_edge_param, Label_mass_c, Label_conditions_c, Label_add_conditions_c,
                      Label_edge_c, Label_edge_step_c, Label_edge_param_c})
        l->clear();

    // The design forces are typed by the user; choosing the item chosen
    // already runs nothing, so the window is arranged for it here.
    RadioGroup_Loads->SetItemIndex(0);
    RadioGroup_LoadsClick();
    PageControl_Data->SetActivePage(TabSheet_Common);

    // The project named on the command line. New's steps come first, so that
    // a file that cannot be opened leaves New's project.
    if (!startup::RawCommandLine.empty()) {
        NewProject();
        if (Hooks.OpenProjectFromCommandLine) Hooks.OpenProjectFromCommandLine();
    }
}
