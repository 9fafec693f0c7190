// The window shows its numbers and titles whole: number fields wide enough
// for their values, the γm caption of the material dialog, and grid columns
// as wide as their titles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "tests/gui/mainwindow/run_window_fixture.h"

namespace {

// Whether an edit shows `text` whole: its contents inside the frame, less
// its text margins and the 2 px it keeps on either side of the text.
bool ShowsWhole(const QLineEdit* edit, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 4 >=
           edit->fontMetrics().horizontalAdvance(text);
}

class LayoutTest : public run_test::RunWindowTest {
  protected:
    LayoutTest() {
        w.resize(1340, 690);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    ~LayoutTest() override { w.hide(); }

    // Lays a hidden page out as it is when shown.
    void ShowPage(gui::TabSheet* page) {
        page->SetTabVisible(true);
        w.PageControl_Data->SetActivePage(page);
        QApplication::processEvents();
    }
};

TEST_F(LayoutTest, NumberFieldsOfTheWindowShowTheirValuesWhole) {
    for (gui::TabSheet* page :
         {w.TabSheet_Common, w.TabSheet_Weld, w.TabSheetPerfor, w.TabSheet_KonstrParam}) {
        ShowPage(page);
        for (const gui::Edit* e : page->findChildren<gui::Edit*>()) {
            if (!e->isVisible()) continue;
            EXPECT_TRUE(ShowsWhole(e, "1000.00")) << e->objectName().toStdString() << " on "
                                                  << page->Caption().toStdString() << ": " << e->width();
        }
    }
    // The welded section's plates: four digits and a decimal.
    ShowPage(w.TabSheet_Weld);
    const TSect_Param_WeldFrame& f = *w.Sect_Param_WeldFrame1;
    for (const gui::Edit* e :
         {f.Edit_b1, f.Edit_h1, f.Edit_h_1, f.Edit_b, f.Edit_b2, f.Edit_h2, f.Edit_kf_dvut})
        EXPECT_TRUE(ShowsWhole(e, "1250.5")) << e->width();
}

TEST_F(LayoutTest, TheMaterialDialogShowsDensityAndGammaM) {
    material.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&material));
    EXPECT_TRUE(ShowsWhole(material.Edit_dens, "7850"));
    EXPECT_TRUE(ShowsWhole(material.Edit_gamma_m, "1.025"));
    EXPECT_TRUE(ShowsWhole(material.Edit_E, "206000"));

    // "γ" stands in the blanks of the caption, right before its "m": γm.
    const QString caption = material.Label_gamma_m->text();
    ASSERT_TRUE(caption.endsWith("    m"));
    const QFontMetrics metrics = material.Label_gamma_m->fontMetrics();
    const int captionLeft = material.Label_gamma_m->mapTo(&material, QPoint(0, 0)).x();
    const int gammaLeft = material.Label11->mapTo(&material, QPoint(0, 0)).x() + material.Label11->indent();
    const int gammaRight = gammaLeft + metrics.horizontalAdvance("γ");
    const int mLeft = captionLeft + metrics.horizontalAdvance(caption.left(caption.size() - 1));
    const int wordsRight = captionLeft + metrics.horizontalAdvance(caption.trimmed().chopped(1).trimmed());
    EXPECT_GT(gammaLeft, wordsRight) << "after the words";
    EXPECT_LE(gammaRight, mLeft) << "before the m";
    EXPECT_GE(gammaRight, mLeft - 2) << "next to the m";
    material.hide();
}

TEST_F(LayoutTest, GridColumnsAreAsWideAsTheirTitles) {
    TypeMember("3", {{"-600", "-1234.5", "0", "12", "0", "0"}});
    ShowPage(w.TabSheet_Part);
    for (gui::StringGrid* grid : {w.StringGrid_Length, w.StringGrid_RSU})
        for (int c = 0; c < grid->ColCount(); ++c) {
            const QString title = grid->Cell(c, 0);
            EXPECT_GT(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(title))
                << title.toStdString();
        }
    // The steel's table of the material dialog.
    material.Set_Material(0, 1);
    material.FormShow();
    for (int c = 0; c < material.StringGrid_Prop->ColCount(); ++c) {
        const QString title = material.StringGrid_Prop->Cell(c, 0);
        EXPECT_GT(material.StringGrid_Prop->columnWidth(c),
                  material.StringGrid_Prop->fontMetrics().horizontalAdvance(title))
            << title.toStdString();
    }
}

}  // namespace
