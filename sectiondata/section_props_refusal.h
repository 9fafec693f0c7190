#pragma once
// Shared by the section-property routines: how a record is refused, and the
// dimension tests that decide it.
#include <cmath>
#include <string>

#include "platform/core/message_box.h"
#include "sectiondata/section_props.h"
#include "sectiondata/section_record.h"

namespace sectiondata::props_detail {

inline void ShowError(const std::string& text) {
    platform::MessageBox(text, kSectPropsCaption, platform::kMbOk | platform::kMbIconError);
}

// A refused record: the error box (when there is a text), a zeroed result, the status.
inline int Refuse(SectionProps& p, int status, const std::string& text) {
    if (!text.empty()) ShowError(text);
    p = SectionProps{};
    return status;
}

inline bool NonNegative(double x) { return std::isfinite(x) && x >= 0; }
inline bool Positive(double x) { return std::isfinite(x) && x > 0; }

}  // namespace sectiondata::props_detail
