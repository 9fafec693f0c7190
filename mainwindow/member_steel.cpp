// The steel of the member and of the web or plate, and the weld parameters.
#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/weld_param_form.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "platform/qt/text.h"
#include "sectiondata/common/messages.h"
#include "sectiondata/steels.h"

namespace {

// The grade as shown: the Cyrillic С and К of the standards.
QString Utf8Grade(const std::string& cp1251) {
    return gui::ToQ(sectiondata::GradeName(cp1251));
}

struct SteelLabel {
    const char* text;
    const char* suffix;
};

}  // namespace

void TSelectProfilSectForm::BitBtnMaterialClick() {
    project::SelectProfData& d = *ProfData;
    if (Define_Material_VELTForm == nullptr) {
        common::Show_program_error("BitBtnMaterialClick: окно выбора материала не создано");
        return;
    }
    TDefine_Material_VELTForm& dialog = *Define_Material_VELTForm;
    dialog.Materials = &Materials;
    TabSheet_profil->SetTabVisible(true);
    dialog.Set_Material_name(d.SectionKind, d.ProfileStandard, Utf8Grade(d.GradeBytes()));
    dialog.SetCaption("Выбор материала");
    dialog.ShowModal();

    // The grade shown is the grade of the record taken.
    const sectiondata::MaterialRecord& taken = Materials.Current();
    Panel_mater->setText(Utf8Grade(taken.GradeKeyBytes()));
    State.ProjectModified = 1;
    project::SetFieldText(d.Grade, taken.GradeKeyBytes());
    d.ProfileStandard = taken.standardIndex;
    d.ProfileMaterial = taken;
    Set_Label_steel();
}

void TSelectProfilSectForm::BitBtnMaterial_plateClick() {
    project::SelectProfData& d = *ProfData;
    if (Define_Material_VELTForm == nullptr) {
        common::Show_program_error("BitBtnMaterial_plateClick: окно выбора материала не создано");
        return;
    }
    TDefine_Material_VELTForm& dialog = *Define_Material_VELTForm;
    // The member's material stays current: the whole table is put back.
    const project::MaterialTable kept = Materials;
    dialog.Materials = &Materials;
    TabSheet_plate->SetTabVisible(true);
    dialog.Set_Material_name(2, d.PlateStandard, Utf8Grade(d.PlateGradeBytes()));
    dialog.SetCaption("Выбор материала стенки/пластины");
    dialog.ShowModal();

    const sectiondata::MaterialRecord taken = Materials.Current();
    Panel_mater_plate->setText(Utf8Grade(taken.GradeKeyBytes()));
    State.ProjectModified = 1;
    project::SetFieldText(d.PlateGrade, taken.GradeKeyBytes());
    d.PlateStandard = taken.standardIndex;
    d.PlateMaterial = taken;
    Set_Label_steel_plate();
    Materials = kept;
}

void TSelectProfilSectForm::CheckBox_same_materialClick() {
    project::SelectProfData& d = *ProfData;
    if (!CheckBox_same_material->Checked()) {
        d.SeparatePlateMaterial = 0;
        TabSheet_profil->SetCaption("Материал");
        TabSheet_plate->SetTabVisible(false);
        return;
    }
    d.SeparatePlateMaterial = 1;
    TabSheet_plate->SetTabVisible(true);
    const bool welded = d.SectionKind == project::kSectionWeldedI;
    TabSheet_profil->SetCaption(welded ? "Материал полок" : "Материал профиля");
    TabSheet_plate->SetCaption(welded ? "Материал стенки" : "Материал пластины");
    if (Define_Material_VELTForm != nullptr)
        Define_Material_VELTForm->Set_Material_name(2, d.PlateStandard, Utf8Grade(d.PlateGradeBytes()));
    // The panel shows the plate grade in use (empty until one is chosen).
    Panel_mater_plate->setText(Utf8Grade(d.PlateGradeBytes()));
    Set_Label_steel_plate();
}

void TSelectProfilSectForm::SpeedButton_WeldParamClick() {
    if (Weld_ParamForm == nullptr) {
        common::Show_program_error("SpeedButton_WeldParamClick: окно параметров сварных швов не создано");
        return;
    }
    project::SelectProfData& d = *ProfData;
    Weld_ParamForm->Materials = &Materials;
    // The dialog edits a copy: the record changes only when it is accepted.
    // It shows the project's kind of welding (the dialog's own is the one
    // it last showed, of a project opened or made since perhaps).
    if (!Weld_ParamForm->EditRecord(WeldParam, d.WeldKind)) return;
    d.WeldKind = Weld_ParamForm->WeldKind;
    d.WeldParamsSet = 1;
    d.Rwf = WeldParam.Rwf;
    State.ProjectModified = 1;
}

void TSelectProfilSectForm::Set_Label_steel() {
    const project::SelectProfData& d = *ProfData;
    static const SteelLabel kShapes[] = {
        {"ГОСТ 27772-2015, Таблица 5, фасонный прокат", "BG"},
        {"ГОСТ Р 57837–2017, Таблица 7, фасонный прокат", "R"},
        {"СП 16.13330.2017, Таблица В.4, двутавры", ""},
    };
    static const SteelLabel kTubes[] = {
        {"ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G"},
        {"СП 16.13330.2017, Таблица В.3, трубы", ""},
    };
    static const SteelLabel kWelded[] = {
        {"ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G"},
        {"СП 16.13330.2017, Таблица В.3, универсальный прокат", ""},
    };
    const SteelLabel* labels = nullptr;
    int count = 0;
    switch (d.SectionKind) {
        case project::kSectionRolledI:
        case project::kSectionPerforated:
        case project::kSectionComposed:
            labels = kShapes;
            count = 3;
            break;
        case project::kSectionTube:
            labels = kTubes;
            count = 2;
            break;
        case project::kSectionWeldedI:
            labels = kWelded;
            count = 2;
            break;
        default:
            return;
    }
    if (d.ProfileStandard < 0 || d.ProfileStandard >= count) return;
    Label_steel->setText(labels[d.ProfileStandard].text);
    ProfileSteelSuffix = labels[d.ProfileStandard].suffix;
}

void TSelectProfilSectForm::Set_Label_steel_plate() {
    static const SteelLabel kPlate[] = {
        {"ГОСТ 27772-2015, Таблица 4, универсальный прокат", "G"},
        {"СП 16.13330.2017, Таблица В.3, универсальный прокат", ""},
    };
    const int standard = ProfData->PlateStandard;
    if (standard < 0 || standard > 1) return;
    Label_steel_plate->setText(kPlate[standard].text);
    PlateSteelSuffix = kPlate[standard].suffix;
}
