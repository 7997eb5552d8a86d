// Windows backend of Windows.Registry: the Win32 registry functions.

#include "foundation/windows_registry_system.hpp"

#include <windows.h>

#include <vector>

namespace Windows::Registry::System {

namespace {

constexpr REGSAM Read_Write_Access = KEY_READ | KEY_WRITE | DELETE; // 0x3001F

HKEY Root_Handle(Root_Key Root) { return Root == Root_Key::Local_Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// A root is a predefined handle that needs no opening, so Handle is ignored when Is_Root is set.
HKEY Handle_Of(const Current& Key)
{
    return Key.Is_Root ? Root_Handle(Key.Root) : reinterpret_cast<HKEY>(Key.Handle);
}

} // namespace

std::u16string Wide_Of(const std::string& Name)
{
    // MultiByteToWideChar treats a length of 0 as an error, so an empty name is answered here.
    if (Name.empty()) return std::u16string();
    // Without a buffer the call only returns the length needed. The size is passed explicitly, so
    // no NUL is counted or added.
    int Length = MultiByteToWideChar(CP_ACP, 0, Name.data(), static_cast<int>(Name.size()), nullptr, 0);
    std::vector<wchar_t> Buffer(Length > 0 ? Length : 1);
    Length = MultiByteToWideChar(CP_ACP, 0, Name.data(), static_cast<int>(Name.size()), Buffer.data(), Length);
    // wchar_t has 16 bits on Windows, so its units can be taken over as char16_t.
    return std::u16string(reinterpret_cast<const char16_t*>(Buffer.data()), Length > 0 ? Length : 0);
}

bool Open(Root_Key Root, const std::u16string& Path, Key& Opened)
{
    HKEY Result;
    const wchar_t* Name = reinterpret_cast<const wchar_t*>(Path.c_str());
    LONG Status = RegOpenKeyExW(Root_Handle(Root), Name, 0, Read_Write_Access, &Result);
    // A key the user may only read still opens; later writes through that handle fail in Set.
    if (Status == ERROR_ACCESS_DENIED) Status = RegOpenKeyExW(Root_Handle(Root), Name, 0, KEY_READ, &Result);
    if (Status != ERROR_SUCCESS) return false;
    Opened = reinterpret_cast<Key>(Result);
    return true;
}

bool Create(Root_Key Root, const std::string& Path, Key& Created)
{
    HKEY Result;
    // The parameter is a pointer to non-const char, which a string literal cannot be passed to.
    char Class[] = "";
    if (RegCreateKeyExA(Root_Handle(Root), Path.c_str(), 0, Class, REG_OPTION_NON_VOLATILE, Read_Write_Access,
                        nullptr, &Result, nullptr)
        != ERROR_SUCCESS)
        return false;
    Created = reinterpret_cast<Key>(Result);
    return true;
}

void Close(Key Opened) { RegCloseKey(reinterpret_cast<HKEY>(Opened)); }

Status Query(const Current& Key, const std::string& Name, std::size_t Capacity, std::uint32_t& Type, std::string& Data)
{
    DWORD Value_Type = 0;
    LONG Result;
    if (Capacity == 0) {
        // Without a data pointer or size, only the type is fetched, and Data stays as it was.
        Result = RegQueryValueExA(Handle_Of(Key), Name.c_str(), nullptr, &Value_Type, nullptr, nullptr);
    } else {
        std::vector<BYTE> Buffer(Capacity);
        DWORD Size = static_cast<DWORD>(Capacity);
        Result = RegQueryValueExA(Handle_Of(Key), Name.c_str(), nullptr, &Value_Type, Buffer.data(), &Size);
        // Size now holds the bytes actually read, including a stored NUL: "abc" written with its
        // NUL gives 4.
        if (Result == ERROR_SUCCESS) Data.assign(reinterpret_cast<const char*>(Buffer.data()), Size);
    }
    Type = Value_Type;
    if (Result == ERROR_MORE_DATA) return Status::More_Data;
    // Errors other than ERROR_MORE_DATA, a refused access among them, are all reported as
    // Not_Found.
    return Result == ERROR_SUCCESS ? Status::Success : Status::Not_Found;
}

// Stores the bytes as given and adds no NUL, so for a string type the caller must include it in
// Data.
bool Set(const Current& Key, const std::string& Name, std::uint32_t Type, const std::string& Data)
{
    return RegSetValueExA(Handle_Of(Key), Name.c_str(), 0, Type, reinterpret_cast<const BYTE*>(Data.data()),
                          static_cast<DWORD>(Data.size()))
        == ERROR_SUCCESS;
}

} // namespace Windows::Registry::System
