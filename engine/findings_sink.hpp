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

// A sink that hands each call to a package's free function of the same
// form, for a front end whose findings store is a package of such functions.
template <void (*Set_Current_File_F)(std::string_view),
          void (*Add_Defect_F)(Defect_Kind, int, int, std::string_view),
          void (*Add_Style_Violation_F)(Style_Kind, int, int, std::string_view), void (*Note_Style_Command_F)()>
class Function_Sink final : public Findings_Sink {
public:
    void Set_Current_File(std::string_view File) override { Set_Current_File_F(File); }
    void Add_Defect(Defect_Kind Kind, int Line, int Column, std::string_view Text) override
    {
        Add_Defect_F(Kind, Line, Column, Text);
    }
    void Add_Style_Violation(Style_Kind Kind, int Line, int Column, std::string_view Text) override
    {
        Add_Style_Violation_F(Kind, Line, Column, Text);
    }
    void Note_Style_Command() override { Note_Style_Command_F(); }
};

} // namespace Scrutor
