#include "foundation/win32_names.hpp"

#include <windows.h>

namespace Win32_Names {

namespace {

// Below this length every file function takes a name without the prefix
// (a folder that is to be made needs room for a file name of 8.3 form).
constexpr std::size_t Short_Limit = MAX_PATH - 12;

bool Has_Device_Prefix(const std::wstring& Name)
{
    return Name.size() >= 4 && Name[0] == L'\\' && Name[1] == L'\\' && (Name[2] == L'?' || Name[2] == L'.') &&
           Name[3] == L'\\';
}

} // namespace

std::wstring Wide(std::string_view Name)
{
    if (Name.empty()) return std::wstring();
    const int Size = static_cast<int>(Name.size());
    const int Length = MultiByteToWideChar(CP_ACP, 0, Name.data(), Size, nullptr, 0);
    std::wstring Result(static_cast<std::size_t>(Length > 0 ? Length : 0), L'\0');
    if (Length > 0) MultiByteToWideChar(CP_ACP, 0, Name.data(), Size, &Result[0], Length);
    return Result;
}

std::string Narrow(std::wstring_view Name)
{
    if (Name.empty()) return std::string();
    const int Size = static_cast<int>(Name.size());
    const int Length = WideCharToMultiByte(CP_ACP, 0, Name.data(), Size, nullptr, 0, nullptr, nullptr);
    std::string Result(static_cast<std::size_t>(Length > 0 ? Length : 0), '\0');
    if (Length > 0) WideCharToMultiByte(CP_ACP, 0, Name.data(), Size, &Result[0], Length, nullptr, nullptr);
    return Result;
}

std::wstring For_System(std::wstring Name)
{
    if (Name.size() < Short_Limit || Has_Device_Prefix(Name)) return Name;
    // The full path: "/" becomes "\", "." and ".." are resolved, as the
    // system does for names without the prefix.
    DWORD Length = GetFullPathNameW(Name.c_str(), 0, nullptr, nullptr);
    if (Length == 0) return Name;
    std::wstring Full(Length, L'\0');
    Length = GetFullPathNameW(Name.c_str(), static_cast<DWORD>(Full.size()), &Full[0], nullptr);
    if (Length == 0 || Length >= Full.size()) return Name;
    Full.resize(Length);
    if (Has_Device_Prefix(Full)) return Full;
    if (Full.size() >= 2 && Full[0] == L'\\' && Full[1] == L'\\') return L"\\\\?\\UNC\\" + Full.substr(2);
    return L"\\\\?\\" + Full;
}

std::wstring For_System(std::string_view Name) { return For_System(Wide(Name)); }

} // namespace Win32_Names
