#pragma once
// A list picker: the caller fills the list and the kind and value of each
// item, shows it modally and reads the status and the list of choices.
// Created at start-up; no command of the program shows it.
#include <array>
#include <cstdint>

#include "platform/qt/controls.h"
#include "platform/qt/form.h"

// Room of the picker's tables: 999 choices and the closing -1.
inline constexpr int kSelectModCapacity = 1000;

// The picker's data, shared with its callers.
struct SelectModData {
    // The choices, ended by -1.
    std::array<std::int32_t, kSelectModCapacity> Result{};
    // Kind (0 or 1) and value of each list item, in the list's order.
    std::array<std::int32_t, kSelectModCapacity> Kind{};
    std::array<std::int32_t, kSelectModCapacity> Value{};
    // -2 after a choice; left as it was by "Отмена".
    std::int32_t Status = 0;
    // Items of kind 0 and of kind 1, counted at each showing.
    std::int32_t CountKind0 = 0;
    std::int32_t CountKind1 = 0;
};
extern SelectModData SelectMod;

class TSelectMod_ParamForm : public gui::Form {
  public:
    explicit TSelectMod_ParamForm(QWidget* parent = nullptr);
    ~TSelectMod_ParamForm() override;

    // Set by a caller before showing to allow several choices.
    std::int32_t MultiChoice = 0;

    void FormShow();
    void ListBox1Click();
    void Button_OKClick();
    void Button_Select_AllClick();
    void Button_CancelClick();
    void FormClose();
    void done(int result) override;

    gui::ListBox* ListBox1;
    gui::Button* Button_OK;
    gui::Button* Button_Cancel;
    gui::Button* Button_Select_All;

  private:
    // The result list from the selected items (their values, or their
    // indexes), ended by -1.
    void ResultFromSelection(bool values);
};

extern TSelectMod_ParamForm* SelectMod_ParamForm;

// The picker, created with `owner` as its parent when it does not exist yet.
TSelectMod_ParamForm& SelectMod_ParamFormOrNew(QWidget* owner);
