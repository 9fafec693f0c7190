// The design settings that act at once: γc typed or taken from its table,
// γn, the class of the element, the limit slendernesses, the effective-length
// factors, the stiffener options and the options of the welded I-section
// design. The rest of the settings are read with the input.
#include <QLabel>

#include "mainwindow/advanced_gamma_forms.h"
#include "mainwindow/algorithm_help_forms.h"
#include "mainwindow/gamma_ranges.h"
#include "mainwindow/help_class_form.h"
#include "mainwindow/help_flex_comp_form.h"
#include "mainwindow/help_flex_tens_form.h"
#include "mainwindow/help_koeff_length_form.h"
#include "mainwindow/input_text.h"
#include "mainwindow/select_profil_sect_form.h"
#include "platform/qt/text.h"
#include "sectiondata/common/number_input.h"

namespace {

QString NumberText(double x) {
    return gui::ToQ(mainwindow::FloatToText(x));
}

// The coefficient a γ picker leaves, shown in its list when one was taken.
// The list's text is read with the input; setting it runs nothing.
void TakePicked(double picked, gui::ComboBox* list) {
    if (picked > 0) list->SetText(NumberText(picked));
}

}  // namespace

void TSelectProfilSectForm::BindSettingsHandlers() {
    // γc is read when an item is picked or the typing ends, not at every key:
    // "0,95" is no refused "0," on its way.
    ComboBox_gamma_c->OnSelect = [this] { ComboBox_gamma_cChange(); };
    ComboBox_gamma_c->OnExit = [this] { ComboBox_gamma_cChange(); };
    BitBtn_Advance_gamma_c->OnClick = [this] { BitBtn_Advance_gamma_cClick(); };
    BitBtn_Advance_gamma_n->OnClick = [this] { BitBtn_Advance_gamma_nClick(); };
    RadioGroup_class->OnClick = [this] { RadioGroup_classClick(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtn_flex_tens->OnClick = [this] { BitBtn_flex_tensClick(); };
    BitBtn_flex_comp->OnClick = [this] { BitBtn_flex_compClick(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    RadioGroup_CheckEdge->OnClick = [this] { RadioGroup_CheckEdgeClick(); };
    CheckBox_edge_choose->OnClick = [this] { CheckBox_edge_chooseClick(); };
    CheckBox_gib->OnClick = [this] { CheckBox_gibClick(); };
    RadioGroup_SimmSect->OnClick = [this] { RadioGroup_SimmSectClick(); };
    ComboBox_Alg->OnChange = [this] { ComboBox_AlgChange(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

// --- γc and γn -----------------------------------------------------------------------

void TSelectProfilSectForm::ComboBox_gamma_cChange() {
    // A refused text (no number, or outside the range of γc) leaves the
    // coefficient as it was.
    double value = 0;
    if (common::ParseRange(gui::FromQ(Label_koeff_uslovij->text()), gui::FromQ(ComboBox_gamma_c->Text()),
                           mainwindow::kGammaCMin, mainwindow::kGammaCMax, &value) != 0)
        return;
    ProfData->gamma_c = value;
}

void TSelectProfilSectForm::BitBtn_Advance_gamma_cClick() {
    if (Advanced_gamma_cForm != nullptr) {
        Advanced_gamma_cForm->ShowModal();
        TakePicked(Advanced_gamma_cForm->Picked, ComboBox_gamma_c);
    }
    State.ProjectModified = 1;
}

void TSelectProfilSectForm::BitBtn_Advance_gamma_nClick() {
    if (Advanced_gamma_nForm != nullptr) {
        Advanced_gamma_nForm->ShowModal();
        TakePicked(Advanced_gamma_nForm->Picked, ComboBox_gamma_n);
    }
    State.ProjectModified = 1;
}

// --- Class of the element and limit slendernesses ---------------------------------------

void TSelectProfilSectForm::RadioGroup_classClick() {
    ProfData->ElementClass = RadioGroup_class->ItemIndex() + 1;
}

void TSelectProfilSectForm::BitBtn4Click() {
    if (HelpClassForm != nullptr) HelpClassForm->ShowModal();
    State.ProjectModified = 1;
    // Choosing the item runs the class handler when the class changes.
    if (HelpClassForm != nullptr && HelpClassForm->ChosenClass >= 0)
        RadioGroup_class->SetItemIndex(HelpClassForm->ChosenClass);
}

// Table 32 of compressed elements, although the button's name says tension.
void TSelectProfilSectForm::BitBtn_flex_tensClick() {
    if (Help_FlexCompForm != nullptr) {
        Help_FlexCompForm->ShowModal();
        const double a = Help_FlexCompForm->FlexA;
        const double b = Help_FlexCompForm->FlexB;
        if (a != 0) {
            Edit1->SetText(NumberText(a));
            Edit2->SetText(NumberText(b));
            // A limit without the α term shows no "- B * α".
            for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Edit2}) w->setVisible(b != 0);
        }
    }
    State.ProjectModified = 1;
}

// Table 33 of tensioned elements, although the button's name says compression.
void TSelectProfilSectForm::BitBtn_flex_compClick() {
    if (Help_FlexTensForm != nullptr) {
        Help_FlexTensForm->ShowModal();
        const double value = Help_FlexTensForm->FlexTensValue;
        if (value != 0) Edit_Tens->SetText(NumberText(value));
    }
    State.ProjectModified = 1;
}

void TSelectProfilSectForm::BitBtn3Click() {
    if (HelpKoeffLengthForm != nullptr) HelpKoeffLengthForm->ShowModal();
}

// --- Stiffeners ----------------------------------------------------------------------------

void TSelectProfilSectForm::RadioGroup_CheckEdgeClick() {
    const bool stepGiven = RadioGroup_CheckEdge->ItemIndex() == 1;
    LabeledEdit_a->setVisible(stepGiven);
    CheckBox_edge_choose->setVisible(stepGiven);
    if (!stepGiven) CheckBox_edge_choose->SetChecked(false);
}

void TSelectProfilSectForm::CheckBox_edge_chooseClick() {
    RadioGroup_1_or_2->setVisible(CheckBox_edge_choose->Checked());
}

// --- Options of the welded I-section design (kept for the run, never saved) -----------------

void TSelectProfilSectForm::CheckBox_gibClick() {
    const bool flexible = CheckBox_gib->Checked();
    Edit_d_lambda->SetText(flexible ? "1.25" : "1.0");
    Edit_d_w->SetText(flexible ? "0.75" : "1.0");
    Edit_d_f->SetText(flexible ? "1.15" : "1.0");
}

void TSelectProfilSectForm::RadioGroup_SimmSectClick() {
    if (RadioGroup_SimmSect->ItemIndex() == 1) {
        CheckBox_equWidth->setEnabled(true);
    } else {
        CheckBox_equWidth->SetChecked(true);
        CheckBox_equWidth->setEnabled(false);
    }
}

void TSelectProfilSectForm::ComboBox_AlgChange() {
    // Algorithm 2 designs symmetric sections only.
    if (ComboBox_Alg->ItemIndex() == 2) {
        GroupBox_Set_1->setEnabled(false);
        RadioGroup_SimmSect->SetItemIndex(0);
    } else {
        GroupBox_Set_1->setEnabled(true);
    }
}

void TSelectProfilSectForm::BitBtn1Click() {
    if (Help_delta_Alg_1Form != nullptr) Help_delta_Alg_1Form->ShowModal();
}

void TSelectProfilSectForm::BitBtn2Click() {
    if (Help_Algor_Form != nullptr) Help_Algor_Form->ShowModal();
}

// --- Handlers of controls that are never shown ------------------------------------------------

void TSelectProfilSectForm::ComboBox_n_partChange() {
    ComboBox_TypeElemChange();
}

void TSelectProfilSectForm::BitBtnAddLimitClick() {}

void TSelectProfilSectForm::NPreferencesClick() {}

// The edits of the welded-section frame are bound to the frame's own
// handler; these run it and redraw the scheme of the welded section.
void TSelectProfilSectForm::WeldFrameEditLeft() {
    Sect_Param_WeldFrame1->Edit_h2Exit();
    Draw_prof_ax(-1);
}

void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_b1Exit() {
    WeldFrameEditLeft();
}
void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_h1Exit() {
    WeldFrameEditLeft();
}
void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_h_1Exit() {
    WeldFrameEditLeft();
}
void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_bExit() {
    WeldFrameEditLeft();
}
void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_b2Exit() {
    WeldFrameEditLeft();
}
void TSelectProfilSectForm::Sect_Param_WeldFrame1Edit_h2Exit() {
    WeldFrameEditLeft();
}
