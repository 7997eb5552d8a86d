/*
 * Cuts module names and paths at their first NUL, and tells libraries from the program by
 * comparing handles.
 */
#include "foundation/windows.hpp"

namespace Windows {

std::string Module_Name(const Module_Information& Info)
{
    std::string Name = Info.Module.substr(0, Info.Module.find('\0'));
    std::size_t Dot = Name.rfind('.');
    // Just the last extension goes: "a.b.dll" gives "a.b".
    return Dot == std::string::npos ? Name : Name.substr(0, Dot);
}

std::string Module_Path(const Module_Information& Info)
{
    return Info.Exe_Path.substr(0, Info.Exe_Path.find('\0'));
}

bool Is_Dll(std::uintptr_t Module) { return Module != Main_Module_Info(0).Module_Handle; }

} // namespace Windows
