// The welded design's side of the window: the options of the design read
// from their controls once per command, and the progress dialog through
// which a long design reports and can be stopped.
#include "mainwindow/design_progress.h"

#include "mainwindow/select_profil_sect_form.h"

DesignProgressDialog::DesignProgressDialog(QWidget* parent)
    : parent_(parent), boxes_(platform::SetMessageBoxService(this)) {}

DesignProgressDialog::~DesignProgressDialog() {
    platform::SetMessageBoxService(boxes_);
}

bool DesignProgressDialog::Report(int done, int total) {
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>("Подбор сечения сварного двутавра", "Прервать", 0, total,
                                                    parent_);
        dialog_->setWindowTitle("Ворник");
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(ShowAfterMs);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setValue(0);
    }
    if (dialog_->maximum() != total) dialog_->setMaximum(total);
    done_ = done;
    // A modal dialog takes the user's events while it is set (the cancel button).
    dialog_->setValue(done);
    cancelled_ = cancelled_ || dialog_->wasCanceled();
    return !cancelled_;
}

int DesignProgressDialog::Show(const std::string& text, const std::string& caption, int flags) {
    QProgressDialog* d = dialog_.get();
    bool wasShown = false;
    if (d) {
        cancelled_ = cancelled_ || d->wasCanceled();
        wasShown = d->isVisible();
        // A modal progress dialog that comes up over the box (its own timer
        // runs inside the box's event loop) would take the box's input:
        // reset() stops that timer.
        d->reset();
        d->hide();
    }
    int answer = 0;
    if (boxes_) {
        answer = boxes_->Show(text, caption, flags);
    } else {
        platform::SetMessageBoxService(nullptr);
        answer = platform::MessageBox(text, caption, flags);
        platform::SetMessageBoxService(this);
    }
    if (d && dialog_.get() == d) {
        if (wasShown) d->show();
        d->setValue(done_);
    }
    return answer;
}

// --- The main window -----------------------------------------------------------

void TSelectProfilSectForm::ReadWeldedDesignOptions() {
    checks::WeldedDesignOptions& o = WeldedDesignOptionsOfCommand;
    o.algorithm = ComboBox_Alg->ItemIndex();
    o.draft = CheckBox_Draft->Checked();
    o.sectionForm = RadioGroup_SimmSect->ItemIndex();
    o.equalWidths = CheckBox_equWidth->Checked();
    const TSect_Param_WeldFrame& f = *Sect_Param_WeldFrame1;
    const gui::CheckBox* const keep[6] = {f.CheckBox_b1, f.CheckBox_h1, f.CheckBox_b,
                                          f.CheckBox_h,  f.CheckBox_b2, f.CheckBox_h2};
    for (std::size_t i = 0; i < 6; ++i) o.keep[i] = keep[i]->Checked() ? 1 : 0;
}

checks::WeldedDesignOptions TSelectProfilSectForm::WeldedOptions() const {
    return WeldedDesignOptionsOfCommand;
}

bool TSelectProfilSectForm::DesignProgress(int done, int total) {
    if (!DesignProgressBox) DesignProgressBox = std::make_unique<DesignProgressDialog>(this);
    return DesignProgressBox->Report(done, total);
}
