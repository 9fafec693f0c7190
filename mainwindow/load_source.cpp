// Where the design forces come from (typed by the user, the beam model or
// the rack model) and the window's arrangement for each; the lists of the
// lateral-stability conditions of bent elements, the place of the
// transverse load, the stress diagram of a design-force row and the
// unbound loads flag.
#include <QStringList>
#include <vector>

#include "mainwindow/scheme_section.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/stress_diagram.h"

namespace {

constexpr int kMessageWidth = 250;
constexpr int kTypedListWidth = 250;
constexpr int kModelListWidth = 400;

constexpr int kTypedRsuColumns = 7;  // number, N, My, Qz, Mz, Qy, qz

// The design-force table as the user types rows into it. Typed rows have no
// place along a model: the table takes their 7 columns, as their commit
// leaves it, and its columns the width of what they show now. The model's
// «X сеч., м» and its long numbers took the room of the typing buttons.
void ShowRowsForTyping(gui::StringGrid& grid) {
    grid.SetColCount(kTypedRsuColumns);
    grid.FitColumnsToTexts();
}

}  // namespace

void TSelectProfilSectForm::BindLoadSourceHandlers() {
    RadioGroup_Loads->OnClick = [this] { RadioGroup_LoadsClick(); };
    Hooks.RadioGroup_Loads_Fill = [this](int variant) { RadioGroup_Loads_Fill(variant); };
    ComboBox_G1_Count->OnChange = [this] { ComboBox_G1_CountChange(); };
    RadioGroup_Schema_constr->OnClick = [this] { RadioGroup_Schema_constrClick(); };
    ComboBox_index_Qy->OnChange = [this] { ComboBox_index_QyChange(); };
    BitBtn_Epur->OnClick = [this] { BitBtn_EpurClick(); };
}

void TSelectProfilSectForm::RadioGroup_LoadsClick() {
    const int k = RadioGroup_Loads->ItemIndex();
    Label_message_length->setFixedWidth(kMessageWidth);
    const bool wasTyped = ProfData->RsuSource == project::kRsuTyped;
    // The beam model's diagrams belong to the rows of its take-over: typed
    // rows have none, and a model's rows wait for its next take-over.
    if (k >= 0 && k <= 2) State.ModelDiagrams = {};
    // The results on screen were those of the rows of the source before (a
    // model's wait for its next take-over as well): they are no result of
    // the new source's member. The rows of the model before follow it no
    // longer.
    if ((k == 1 || k == 2) || (k == 0 && !wasTyped)) {
        HideResults();
        modelRows_ = {};
    }
    if (k == 0) {
        ProfData->RsuSource = project::kRsuTyped;
        // The model's supports set the box while it was the source; the
        // typed member has its own.
        if (!wasTyped) CheckBox_razrez->SetChecked(TypedSimpleBeam);
        TabSheet_Part->SetTabVisible(true);
        TabSheet_BeamModel->SetTabVisible(false);
        TabSheet_RackModel->SetTabVisible(false);
        CheckBox_razrez->setEnabled(true);
        RadioGroup_mu->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Label_step_prim, Label_GridLen, StringGrid_Length,
                                                          GroupBox_Button_Len, GroupBox_Button_RSU,
                                                          BitBtn_ApplyLen, BitBtn_ApplyRSU})
            w->setVisible(true);
        if (!wasTyped) ShowRowsForTyping(*StringGrid_RSU);
        Label_message_length->setVisible(false);
        if (Hooks.SchemeShowList)
            Hooks.SchemeShowList({"РСУ", "Значения нагрузок", "Систему координат"}, {true, true, true},
                                 kTypedListWidth, false);
        RedrawForNewSource();
        return;
    }
    if (k != 1 && k != 2) return;
    if (wasTyped) TypedSimpleBeam = CheckBox_razrez->Checked();
    const bool beam = k == 1;
    ProfData->RsuSource = beam ? project::kRsuBeamModel : project::kRsuRackModel;
    // Until the model creates them the design forces count as not obtained.
    TabSheet_Part->SetTabVisible(false);
    gui::TabSheet* page = beam ? TabSheet_BeamModel : TabSheet_RackModel;
    (beam ? TabSheet_RackModel : TabSheet_BeamModel)->SetTabVisible(false);
    // The page control activates only a page whose tab is shown.
    page->SetTabVisible(true);
    CheckBox_razrez->setEnabled(false);
    RadioGroup_mu->setEnabled(false);
    Label_GridLen->setVisible(true);
    StringGrid_Length->setVisible(true);
    if (Hooks.SchemeShowList)
        Hooks.SchemeShowList({"Нагрузки", "Значения нагрузок", "Систему координат", "Опоры", "Раскрепления",
                              "Позиции нагрузок и опор"},
                             {true, true, true, true, false, false}, kModelListWidth, true);
    PageControl_Data->SetActivePage(page);
    Label_step_prim->setVisible(true);
    // The message takes the place of the hidden editing buttons.
    Label_message_length->setText(
        beam ? "Длина и расчетные длины принимаются по условиям, заданным в модели балки"
             : "Длины и расчетные длины принимаются по условиям, заданным в модели стойки");
    Label_message_length->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox_Button_Len, GroupBox_Button_RSU,
                                                      BitBtn_ApplyLen, BitBtn_ApplyRSU})
        w->setVisible(false);
    RedrawForNewSource();
}

void TSelectProfilSectForm::RedrawForNewSource() {
    // The scheme shows the new source's forces or loads at once. Not while a
    // project is being filled: the redraw would record the load frame's
    // model over the one just read, before the frame is filled with it (the
    // filling redraws at its end).
    if (WindowReady != 0) Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::RadioGroup_Loads_Set(int item) {
    RadioGroup_Loads->SetItemIndex(item);
}

void TSelectProfilSectForm::RadioGroup_Loads_Fill(int variant) {
    const int kept = RadioGroup_Loads->ItemIndex();
    QStringList items{"Задаются пользователем", "Из расчета балки"};
    if (variant == 3) items << "Из расчета стойки";
    RadioGroup_Loads->SetItems(items);
    MarkChoicesOf(RadioGroup_Loads);  // the list made its buttons anew
    RadioGroup_Loads->setEnabled(variant != 1);
    if (kept < RadioGroup_Loads->Count()) {
        RadioGroup_Loads->SetItemIndex(kept);
        return;
    }
    // The chosen source is no longer offered (the rack for a beam with a
    // perforated web or a composed beam): the design forces are typed again.
    // The list has moved its choice to its last item, so choosing item 0
    // runs the source handler.
    RadioGroup_Loads->SetItemIndex(0);
}

void TSelectProfilSectForm::RadioGroup_Schema_constrClick() {
    const bool beam = RadioGroup_Schema_constr->ItemIndex() == 0;
    Label_G1_Count->setVisible(beam);
    ComboBox_G1_Count->setVisible(beam);
    Label_G1_Load->setText(beam ? "Вид нагрузки в пролете" : "Вид нагрузки");
    ComboBox_G1_CountChange();
}

void TSelectProfilSectForm::ComboBox_G1_CountChange() {
    QStringList items;
    int chosen = 0;
    if (RadioGroup_Schema_constr->ItemIndex() != 0) {
        items = {"Сосредоточенная на конце консоли", "Равномерно распределенная"};
        chosen = 1;
    } else if (ComboBox_G1_Count->ItemIndex() == 1) {
        items = {"Любая"};
        chosen = 0;
    } else if (ComboBox_G1_Count->ItemIndex() == 2) {
        items = {"Сосредоточенная в середине", "Сосредоточенная в четверти", "Равномерно распределенная"};
        chosen = 2;
    } else {
        // Without restraints table Ж.1 knows one point load, in mid-span
        // (two at the quarter points are no such load).
        items = {"Сосредоточенная в середине", "Равномерно распределенная"};
        chosen = 1;
    }
    ComboBox_G1_Load->SetItems(items);
    ComboBox_G1_Load->SetItemIndex(chosen);
}

void TSelectProfilSectForm::ComboBox_index_QyChange() {
    ProfData->QyPosition = ComboBox_index_Qy->ItemIndex();
    Draw_prof_ax(State.ShownItem);
}

void TSelectProfilSectForm::BitBtn_EpurClick() {
    if (ProfData->RsuSource == project::kRsuTyped) {
        const int kept = SelectedRsuRow;
        BitBtn_ApplyRSUClick();
        SelectedRsuRow = kept;
        // Refused rows have no diagram: it would show the stored row, not
        // the table.
        if (State.RsuApplied == 0) return;
    }
    mainwindow::SchemeSection section;
    if (!LookUpSchemeSection(State.ShownItem, section)) return;
    const std::array<double, 6> row = GetLoadFromRSU();
    // A section without area or second moment has no diagram.
    const std::optional<mainwindow::FibreStresses> s =
        mainwindow::ExtremeFibreStresses(section.props, row[0], row[1]);
    if (!s) return;
    // The diagram spans the height the two fibre stresses are taken at.
    if (Hooks.ShowStressDiagram) Hooks.ShowStressDiagram(s->top, s->bottom, section.props.H);
}

void TSelectProfilSectForm::Edit_NChange() {
    State.LoadsEdited = 1;
}
