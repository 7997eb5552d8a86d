#pragma once
// Runs a program of the system as a user runs it from a shell: with its
// arguments, in a given current folder, its standard output and standard
// error caught separately.

#include <string>
#include <utility>
#include <vector>

namespace End_To_End {

struct Run_Result {
    int Status = -1;        // the exit status; -1 when the program could not be run or was stopped
    std::string Output;     // standard output, bytes as written
    std::string Errors;     // standard error
    bool Timed_Out = false; // the program was stopped at the time limit
    long Peak_Memory_Kb = 0; // the most memory the program held at once (resident), in KiB
};

// Program is a file name of this platform; Folder empty keeps the current
// folder. Environment holds variables set for the program alone. With a
// Time_Limit above 0 a program still running after that many seconds is
// killed, and the result tells what it wrote until then.
Run_Result Run_Program(const std::string& Program, const std::vector<std::string>& Arguments,
                       const std::string& Folder = "",
                       const std::vector<std::pair<std::string, std::string>>& Environment = {},
                       int Time_Limit = 0);

// The console's line for one finding, as the tests expect it:
// VORN "FILE/LINE/COLUMN" Kind.
inline std::string Finding_Line(const std::string& File, int Line, int Column, const std::string& Kind)
{
    return "VORN \"" + File + "/" + std::to_string(Line) + "/" + std::to_string(Column) + "\" " + Kind;
}

// A file name given to the build (a Linux name) as this platform names it:
// on Windows under Wine, "/x/y" is "Z:\x\y".
std::string Platform_Name(const std::string& Build_Name);

} // namespace End_To_End
