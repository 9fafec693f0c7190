// Every edit of the project's data marks the project modified, so that New,
// Open and closing the window ask to save it: the window's typed fields,
// radio buttons, check boxes and lists by their user signals (a change the
// program makes is no edit), and the load models by what they hold. Pure
// view controls (display options, the scheme's choices) change nothing.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "drawings/draw_rsu_frame.h"
#include "mainwindow/byte_imprint.h"
#include "mainwindow/select_profil_sect_form.h"

namespace {

using mainwindow::Append;

// What a load model holds of the project: its length, cases with their
// loads (the case being edited as the frame holds it), supports,
// combinations, bracing and regions. The stiffness of its regions follows
// the section shown and is left out: a view of another section is no edit.
std::string Fingerprint(const loads::LoadModel& m) {
    std::string out;
    Append(out, m.L);
    const int cases = std::clamp(m.CaseCount, 0, loads::kMaxCases);
    Append(out, cases);
    for (const loads::LoadCase& c : m.Cases) {
        Append(out, c.Kind);
        Append(out, c.SelfWeight);
        Append(out, c.GammaF);
        Append(out, c.Reduction);
    }
    // A case being made is not stored yet: the frame holds its loads.
    const bool caseBeingMade = m.CurrentCase < 0 || m.CurrentCase >= cases;
    for (int k = 0; k < cases + (caseBeingMade ? 1 : 0); ++k) {
        const loads::CaseLoads loads = k == m.CurrentCase || k == cases ? m.Working : m.CaseAt(k);
        Append(out, loads.QLoads);
        Append(out, loads.PlaceCodes);
        Append(out, loads.Distances);
        Append(out, loads.NLoads);
        Append(out, loads.PointLoads);
        Append(out, loads.NEccentricities);
        Append(out, loads.PointEccentricities);
    }
    Append(out, m.Supports);
    Append(out, m.Combinations.Set);
    Append(out, m.Combinations.Count);
    Append(out, m.Combinations.Psi);
    for (double step : {m.BracingStepXY, m.BracingStepUpper, m.BracingStepLower, m.Lc}) Append(out, step);
    Append(out, m.BracingAtEndsOnly);
    Append(out, m.PointLoadPlace);
    Append(out, m.RegionCount);
    Append(out, m.RegionLengths);
    Append(out, m.MuXZ);
    Append(out, m.MuXY);
    Append(out, m.RegionsApplied);
    Append(out, m.XYTopRestraint);
    return out;
}

}  // namespace

std::vector<const QWidget*> TSelectProfilSectForm::ViewOnlyControls() const {
    return {// The scheme's choices of what it shows.
            Draw_RSU_Frame1,
            // The load frames: their models are compared as a whole.
            BalkaLoadFrame1, RackLoadFrame1,
            // How the tables and pictures show the data.
            RadioGroup_mu, CheckBox_Show_size, CheckBox_Draft, SectSelectCom_ParamFrame1->CheckBox_type_sect,
            SectSelectCom_ParamFrame2->CheckBox_type_sect,
            // The options of the welded-section design, which the project
            // does not keep.
            ComboBox_Alg, CheckBox_gib, CheckBox_equWidth, RadioGroup_SimmSect};
}

void TSelectProfilSectForm::BindChangeMarks() {
    const std::vector<const QWidget*> viewOnly = ViewOnlyControls();
    const auto shown = [&viewOnly](const QObject* control) {
        for (const QObject* o = control; o != nullptr; o = o->parent())
            if (std::find(viewOnly.begin(), viewOnly.end(), o) != viewOnly.end()) return true;
        return false;
    };
    const auto mark = [this] { State.ProjectModified = 1; };
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!shown(edit)) QObject::connect(edit, &QLineEdit::textEdited, this, mark);
    for (QComboBox* list : findChildren<QComboBox*>())
        if (!shown(list)) QObject::connect(list, &QComboBox::activated, this, mark);
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr) &&
            !shown(button))
            QObject::connect(button, &QAbstractButton::clicked, this, mark);
}

void TSelectProfilSectForm::MarkChoicesOf(gui::RadioGroup* group) {
    for (int i = 0; i < group->Count(); ++i)
        QObject::connect(group->Button(i), &QAbstractButton::clicked, this,
                         [this] { State.ProjectModified = 1; });
}

std::string TSelectProfilSectForm::ModelFingerprint() const {
    return Fingerprint(BalkaLoadFrame1->Model) + Fingerprint(RackLoadFrame1->Model);
}

void TSelectProfilSectForm::KeepModelsAsSaved() {
    modelsAsSaved_ = ModelFingerprint();
}

void TSelectProfilSectForm::NoteModelEdits() {
    if (ModelFingerprint() != modelsAsSaved_) State.ProjectModified = 1;
}
