#pragma once
// A catalogue section that a project file names by its series and row
// (`SectionRecord::group` and `index`), found again in the catalogue of this
// build. A row index written by a build whose table had rows that this one no
// longer has, or had in another place, would name the wrong section; the
// section is found by its dimensions instead.
#include <string>

#include "sectiondata/section_record.h"

namespace project {

enum class StoredSectionOutcome {
    kKept,      // the stored row is the section, or the record is no rolled row of ГОСТ Р 57837
    kRelinked,  // the section stands in another row now: index (and corrected figures) updated
    kNotFound,  // no row of the series is the stored section: the record is unchanged
};

struct StoredSectionLink {
    StoredSectionOutcome outcome = StoredSectionOutcome::kKept;
    // The section that was looked for (UTF-8): its designation where known,
    // else its dimensions.
    std::string name;
};

// Finds the stored I-beam or tee of the ГОСТ Р 57837-2017 series (11-16 and
// their tees 35-40) in the catalogue: the row at the stored index when its h,
// b, tw and tf are the record's; else the row of the series with the record's
// dimensions; else the row whose figures an earlier table gave wrongly (70Б2
// with a 13 mm web, 13С1 as 128 x 118), with the dimensions corrected. Other
// records (welded sections, tubes, the ТУ series) are kept as they are.
StoredSectionLink RelinkStoredSection(sectiondata::SectionRecord& s);

}  // namespace project
