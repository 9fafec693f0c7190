#pragma once
// A main window with its material and weld dialogs, strict scripted message
// boxes and a private recent-file store, for the tests of the input commands.
#include <gtest/gtest.h>

#include <QTimer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/define_material_velt_form.h"
#include "mainwindow/select_profil_sect_form.h"
#include "mainwindow/weld_param_form.h"
#include "platform/core/cp1251.h"
#include "platform/core/message_box.h"
#include "tests/gui/support/fake_services.h"
#include "tests/support/scripted_message_boxes.h"

namespace input_test {

inline constexpr int kErrorBox = platform::kMbOk | platform::kMbIconError;
inline constexpr int kWarningBox = platform::kMbOk | platform::kMbIconWarning;

inline std::string Cp(const std::string& utf8) {
    return platform::Utf8ToCp1251(utf8);
}

// Runs `action` once the next modal dialog is up (the action must close it).
inline void WhenShown(std::function<void()> action) {
    QTimer::singleShot(0, [action = std::move(action)] { action(); });
}

class InputWindowTest : public testing::Test {
  protected:
    InputWindowTest() {
        Define_Material_VELTForm = &material;
        Weld_ParamForm = &weld;
        // The tables start in the lef mode, as New leaves them.
        w.RadioGroup_mu->SetItemIndex(0);
        w.ResetLengthAndRsuTables();
    }

    project::SelectProfData& d() { return *w.ProfData; }

    // Elements typed into the length table (texts of L, lef_XZ, lef_XY, l_c)
    // and committed, each with the design-force rows given (N, My, Qz, Mz,
    // Qy, qz per row) stored directly.
    void SetElements(const std::vector<std::vector<QString>>& lengths) {
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            w.BitBtn_AddElemClick();
            for (int c = 0; c < 4; ++c)
                w.StringGrid_Length->SetCell(c + 1, static_cast<int>(i) + 1,
                                             lengths[i][static_cast<std::size_t>(c)]);
        }
    }
    void SetRows(int element, const std::vector<std::array<double, 6>>& rows) {
        const std::size_t e = static_cast<std::size_t>(element);
        d().RsuCount[e] = static_cast<int>(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t f = 0; f < 5; ++f) d().Rsu[e][r][f] = rows[r][f];
            d().qz[e][r] = rows[r][5];
        }
    }

    testing_support::MemoryRecentFileStore recent;
    testing_support::ScriptedMessageBoxes boxes;
    TSelectProfilSectForm w;
    TDefine_Material_VELTForm material;
    TWeld_ParamForm weld;
};

}  // namespace input_test
