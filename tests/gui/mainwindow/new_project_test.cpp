// «Новый» after a whole project: every field, list and table of the pages
// and of both model frames shows what a fresh start shows.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <iostream>
#include <vector>

#include "loads/comb_load_form.h"
#include "loads/tabl_zagr_form.h"
#include "loads/zagr_plus_form.h"
#include "tests/gui/loads/dialog_support.h"
#include "tests/gui/mainwindow/run_window_fixture.h"
#include "tests/gui/mainwindow/widget_states.h"

namespace {

constexpr int kAsk = platform::kMbYesNo | platform::kMbIconQuestion;

class NewProjectTest : public run_test::RunWindowTest {
  protected:
    NewProjectTest() {
        TablZagrForm = &table;
        ZagrPlusForm = &plus;
        CombLoadForm = &combinations;
    }
    ~NewProjectTest() override {
        TablZagrForm = nullptr;
        ZagrPlusForm = nullptr;
        CombLoadForm = nullptr;
    }

    void AnswerCaseDialog(int kind, const QString& gammaF, const QString& reduction) {
        loads_test::WhenShown([this, kind, gammaF, reduction] {
            plus.ComboBox_type_zagr->SetItemIndex(kind);
            plus.ComboBox_type_zagrChange();
            plus.Edit_gamma_f->SetText(gammaF);
            plus.Edit_koef_low->SetText(reduction);
            plus.BitBtnDone->Click();
        });
    }
    void AnswerCombinationDialog(const std::vector<QStringList>& rows) {
        loads_test::WhenShown([this, rows] {
            gui::StringGrid& g = *combinations.StringGrid_Combin;
            g.SetRowCount(static_cast<int>(rows.size()) + 1);
            for (int r = 0; r < static_cast<int>(rows.size()); ++r)
                for (int c = 0; c < rows[r].size(); ++c) g.SetCell(c + 1, r + 1, rows[r][c]);
            combinations.BitBtn_Apply->Click();
        });
    }

    // A simply supported beam model through the frame's controls: its
    // length, the self weight as case 1, case 2 (long-term, γf 1.2) with q
    // over the whole length on the upper flange, one span, the restraint
    // step typed and applied, one combination ψ = 1, 1, its design forces
    // taken over.
    void BeamModel(const QString& length, const QString& q, const QString& step) {
        w.RadioGroup_Loads->Button(1)->click();
        TBalkaLoadFrame& beam = *w.BalkaLoadFrame1;
        beam.Edit_Length->SetText(length);
        beam.SpeedButton_Apply->Click();
        AnswerCaseDialog(1, "1.2", "1");
        beam.SpeedButton_Add->Click();
        beam.PageControl_Load->SetActivePage(beam.TabSheet_q);
        w.BalkaLoadFrame1PageControl_LoadChange();
        beam.Edit_x0->SetText("0");
        beam.Edit_Len->SetText(length);
        beam.Edit_p1->SetText(q);
        beam.Edit_p1Change();
        beam.BitBtn_Add->Click();
        beam.RadioGroup_SupCount->Button(1)->click();
        beam.PageControl_BoundCond->SetActivePage(beam.TabSheet_Raskrep);
        beam.Edit_muXY->SetText(step);
        beam.SpeedButtonAppStep->Click();
        AnswerCombinationDialog({{"1", "1"}});
        beam.SpeedButton_CallCombin->Click();
        beam.BitBtn_CreateRSU->Click();
    }

    // The rack of 8 m through its frame's controls: the self weight as case
    // 1, case 2 with q 12.5 kN/m and N -100 kN at the top, Pin-Pin, regions
    // 4 + 4 m, l_c 2 m, one combination, its design forces taken over.
    void RackModel() {
        w.RadioGroup_Loads->Button(2)->click();
        TRackLoadFrame& rack = *w.RackLoadFrame1;
        rack.Edit_Length->SetText("8");
        rack.SpeedButton_Apply->Click();
        AnswerCaseDialog(1, "1.2", "1");
        rack.SpeedButton_Add->Click();
        rack.PageControl_Load->SetActivePage(rack.TabSheet_q);
        rack.PageControl_LoadChange();
        rack.Edit_x0->SetText("0");
        rack.Edit_Len->SetText("8");
        rack.Edit_p1->SetText("12.5");
        rack.Edit_p1Change();
        rack.BitBtn_Add->Click();
        rack.PageControl_Load->SetActivePage(rack.TabSheet_Point);
        rack.PageControl_LoadChange();
        rack.Edit_X0Load->SetText("8");
        rack.Edit_Fx->SetText("-100");
        rack.Edit_excentr_Load->SetText("20");
        rack.BitBtn_Add->Click();
        rack.SpeedButtonPin_Pin->Click();
        rack.SpeedButton_XY_pin_pin->Click();
        rack.PageControl_BoundCond->SetActivePage(rack.TabSheet_Constr);
        rack.PageControl_BoundCondChange();
        rack.BitBtn_AddElem->Click();
        const std::vector<QStringList> regions{{"4", "1", "0.7"}, {"8", "2", "1"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) rack.StringGrid_koeff->SetCell(c + 1, r + 1, regions[r][c]);
        rack.Edit_step_down->SetText("2");
        rack.SpeedButtonApp_Constr->Click();
        AnswerCombinationDialog({{"1", "0.8"}});
        rack.SpeedButton_CallCombin->Click();
        rack.BitBtn_CreateRSU->Click();
    }

    TTablZagrForm table;
    TZagrPlusForm plus;
    TCombLoadForm combinations;
};

// Every field of `root` that the user can change, changed as the user does:
// a text typed at the end of each edit, another item picked in each list,
// each check box clicked, the last unchecked radio button of each group
// clicked, each spin box stepped up. Buttons that run commands are left alone.
void ChangeEveryField(QWidget& root) {
    std::vector<QPointer<QWidget>> widgets;
    for (QWidget* w : root.findChildren<QWidget*>()) widgets.emplace_back(w);
    for (const QPointer<QWidget>& p : widgets) {
        QWidget* w = p.data();
        if (w == nullptr || !w->isEnabled()) continue;
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() < 2) continue;
            const int item = c->currentIndex() == c->count() - 1 ? 0 : c->count() - 1;
            c->setCurrentIndex(item);
            Q_EMIT c->activated(item);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) ||
                qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            e->end(false);
            QTest::keyClicks(e, "7");
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            b->click();
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            if (!r->isChecked()) r->click();
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            s->stepUp();
        }
    }
}

TEST_F(NewProjectTest, Explore) {
    TSelectProfilSectForm fresh;
    fresh.RadioGroup_mu->SetItemIndex(0);
    fresh.ResetLengthAndRsuTables();
    fresh.FormShow();
    for (TSelectProfilSectForm* x : {&fresh, &w}) {
        x->resize(1264, 690);
        x->show();
    }
    QApplication::processEvents();
    ChooseSteel(0, "С255");
    ChooseSeries(0);
    ChooseSection("35Б1");
    BeamModel("6", "25", "1");
    boxes.AllowAny();
    w.BitBtnCheck->Click();
    std::cerr << "factor " << w.Utilisation.factor[checks::kBending][8] << "\n";
    RackModel();
    w.PageControl_Data->SetActivePage(w.TabSheet_RackModel);
    for (QScrollArea* a : w.TabSheet_RackModel->findChildren<QScrollArea*>()) {
        std::cerr << "rack scroll max " << a->verticalScrollBar()->maximum() << "\n";
        a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
    }
    w.RadioGroup_Loads->Button(0)->click();
    {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        closer.start(20);
        ChangeEveryField(w);
    }
    w.NNewClick();
    QApplication::processEvents();
    std::cerr << widget_states::Differences(widget_states::Of(fresh, {fresh.RichEditOut}),
                                           widget_states::Of(w, {w.RichEditOut}));
}

}  // namespace
