#pragma once
// The findings sink: the four calls through which the engine hands its
// findings to the front end that started the check. Each front end
// implements it (the console with its findings store, the windowed program
// with its findings lists and result tree).

#include "engine/finding_kinds.hpp"

#include <string_view>

namespace Scrutor {

class Findings_Sink {
public:
    virtual ~Findings_Sink() = default;

    // Every later finding belongs to File.
    virtual void Set_Current_File(std::string_view File) = 0;
    // Line 0 means the whole file, Column No_Column no column; Text is the
    // finding's source line as the line reader kept it, or empty.
    virtual void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text) = 0;
    virtual void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view Text) = 0;
    // A style command took effect in the file just parsed.
    virtual void Note_Style_Command() = 0;
};

} // namespace Scrutor
