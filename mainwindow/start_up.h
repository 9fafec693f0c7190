#pragma once
// How the program comes up and goes down: the command line it keeps, the
// windows it creates once and reuses, and their destruction at exit.
#include <string>
#include <vector>

namespace startup {

// The command line as the program keeps it: the arguments after the
// program's own name, each in double quotation marks, separated by blanks;
// empty without arguments. A project named on the command line is the one
// argument, so the text is its path in quotation marks.
extern std::string RawCommandLine;
std::string CommandLineOf(const std::vector<std::string>& arguments);
// The project path the command line names: its first argument, without the
// quotation marks around it when both are there; empty without arguments.
std::string CommandLinePath(const std::string& line);

// Creates every window of the program once, the main window first.
void CreateWindows();
// Destroys them in the reverse order; the main window goes last.
void DestroyWindows();

}  // namespace startup
