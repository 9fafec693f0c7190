#pragma once
// Texts and helpers shared by the load frames and their dialogs.
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "platform/core/number_text.h"
#include "platform/qt/text.h"

namespace loadsui {

// The general number text of the tables and fields ("2.5", "1E20").
inline QString Number(double x) {
    return gui::ToQ(platform::FormatGeneral(x));
}
inline std::string NumberText(double x) {
    return platform::FormatGeneral(x);
}

// The kind list of a load case: "Постоянное", "Временное длительное",
// "Временное кратковр." (C, L, S).
inline QStringList CaseKindItems() {
    return {"Постоянное", "Временное длительное", "Временное кратковр."};
}

// Load kinds as the store names them in its capacity message.
enum class LoadKindWord { QLoads, NLoads, PointLoads };

// "Нарушение программного ограничения. Суммарное количество поперечных
// погонных нагрузок превысило 100": the store's refusal of a kind taken
// past its capacity.
std::string CapacityMessage(LoadKindWord kind, int capacity);

// Shows the capacity message (caption " ", error icon).
void ShowCapacityMessage(LoadKindWord kind, int capacity);

// Reads a load value of the model (kN, kN/m, kN*m) within ±loads::kMaxLoadValue;
// a value outside gets the range box of the parser.
int ParseLoadValue(const std::string& label, std::string_view text, double* value);

}  // namespace loadsui
