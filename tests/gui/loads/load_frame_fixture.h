#pragma once
// What the beam and rack frame fixtures share: the three load dialogs as the
// program creates them, strict scripted boxes, and the steps a user takes in
// any model frame (an entry page, the supports page, a case through the load
// case dialog, the choice of a case, combinations through their dialog).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "sectiondata/section_record.h"
#include "tests/gui/loads/case_dialogs.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/loads/frame_steps.h"
#include "tests/support/scripted_message_boxes.h"

namespace loads_test {

// The section that the scheme redraw hands over to a model frame in the tests:
// I = 1e8 mm⁴, h = 200 mm, y0 = 100 mm and the given area (mm²).
inline sectiondata::SectionProps FrameSection(double area) {
    sectiondata::SectionProps p;
    p.A = area;
    p.Ix = 1e8;
    p.H = 200;
    p.y0 = 100;
    return p;
}

template <class Frame>
class LoadFrameTest : public testing::Test {
  protected:
    // The entry page of a kind made active as the user does.
    void Entry(int kind) { ShowEntryPage(frame, kind); }
    // The supports page (the rack's regions too) made active as the user does.
    void SupportsPage() { ShowSupportsPage(frame); }
    // "Добавить загружение" through the load case dialog: item of its kind
    // list, γf and reduction texts.
    void AddCase(int kind, const QString& gammaF = "1.1", const QString& reduction = "1",
                 bool selfWeight = false) {
        AnswerCaseDialog(plus, kind, gammaF, reduction, selfWeight);
        frame.SpeedButton_AddClick();
    }
    void ChooseCase(int index) {
        frame.ComboBox_num_zagr->SetItemIndex(index);
        frame.ComboBox_num_zagrChange();
    }
    // The combination dialog accepted with these rows of ψ.
    void SetCombinations(const std::vector<QStringList>& rows) {
        AnswerCombinationDialog(combinations, rows);
        frame.SpeedButton_CallCombinClick();
    }
    // The stored loads of case k.
    loads::CaseLoads Stored(int k) const { return frame.Model.CaseAt(k); }

    testing_support::ScriptedMessageBoxes boxes;
    LoadDialogs dialogs;
    TTablZagrForm& table = dialogs.table;
    TZagrPlusForm& plus = dialogs.plus;
    TCombLoadForm& combinations = dialogs.combinations;
    Frame frame;
};

}  // namespace loads_test
