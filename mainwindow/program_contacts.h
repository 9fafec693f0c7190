#pragma once
// Who makes the program and how to reach them, as the about box shows it.
// Kept here, in one place; an empty text hides its line in the about box.
namespace mainwindow {

struct ProgramContacts {
    const char* developer = "";      // shown after "Разработчик: "
    const char* webCaption = "";     // the caption of the developer's web page
    const char* webAddress = "";     // the page it opens
    const char* developerMail = "";  // shown beside "mailto:"
    const char* author = "";
    const char* authorPhone = "";
    const char* authorMail = "";
};

inline constexpr ProgramContacts kProgramContacts = {
    .developer = "проект «Ворник»",
};

}  // namespace mainwindow
