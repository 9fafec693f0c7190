#pragma once
// Effective-length factors μ of columns by the fixing of their ends and the
// kind of load (СП 16.13330.2017, 10.3.1, table 30): a picture of eight
// schemes, each with its buckled shape and its μ. Nothing is returned.
#include <QString>
#include <QWidget>
#include <array>

#include "platform/qt/form.h"

namespace mainwindow {

enum class ColumnEnd {
    Pinned,      // hinge, no sway
    Fixed,       // clamped
    Free,        // no restraint
    SlidingFixed  // no rotation, free to sway
};

enum class AxialLoad {
    AtHead,       // one force N at the head
    GrowingDown   // growing linearly from 0 at the head to Nmax at the foot
};

struct EffectiveLengthScheme {
    ColumnEnd foot;
    ColumnEnd head;
    AxialLoad load;
    const char* mu;  // as printed under the scheme
};

// The eight schemes, left to right.
extern const std::array<EffectiveLengthScheme, 8> kEffectiveLengthSchemes;

// Draws the table (a row of schemes over a row of μ) into `area`.
void DrawEffectiveLengthTable(QPainter& painter, const QRect& area);

// The widget that shows the table at its natural size.
class EffectiveLengthPicture : public QWidget {
  public:
    explicit EffectiveLengthPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace mainwindow

class THelpKoeffLengthForm : public gui::Form {
  public:
    explicit THelpKoeffLengthForm(QWidget* parent = nullptr);
    ~THelpKoeffLengthForm() override;

    mainwindow::EffectiveLengthPicture* Image1;
};

extern THelpKoeffLengthForm* HelpKoeffLengthForm;
