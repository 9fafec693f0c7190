#pragma once
// The section the scheme redraw works with: the record looked up for the
// section kind with its properties and what the pictures and the load
// models take from it.
#include "sectiondata/section_record.h"

namespace mainwindow {

struct SchemeSection {
    int kind = 0;                        // SectionKind of the project
    int series = 0;                      // catalogue series code (tubes: 8, 9, 10)
    sectiondata::SectionRecord section;  // as drawn (the parent beam of a perforated web)
    sectiondata::SectionProps props;     // of the whole section
    double steelArea = 0;   // mm² of steel per unit length where not props.A (a perforated web's parent)
    double height = 0;      // mm: hw + 2 t1, hw k + 2 t1 (perforated), or h of the properties
    double lowerWidth = 0;  // mm: b2, the plate width of a composed beam, 0 for tubes
    double perforK = 0;     // expansion ratio and cut angle (degrees) of a perforated web
    double perforAngle = 0;
    double plateT = 0;  // mm, plate of a composed beam
    double plateB = 0;
    int composedKind = 0;
};

}  // namespace mainwindow
