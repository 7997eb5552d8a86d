#pragma once
// The store under Windows.Registry, one backend per platform: the Win32
// registry, or on Linux the registry files. Called only with the module's
// lock held. Not for use outside the module.

#include "foundation/windows_registry.hpp"

#include <cstdint>
#include <string>

namespace Windows::Registry::System {

// An open key: an HKEY on Windows; unused on Linux, which finds the key by
// its root and path.
using Key = std::intptr_t;

// Value types of the registry.
constexpr std::uint32_t Type_String = 1;        // REG_SZ
constexpr std::uint32_t Type_Expand_String = 2; // REG_EXPAND_SZ
constexpr std::uint32_t Type_Binary = 3;        // REG_BINARY
constexpr std::uint32_t Type_Dword = 4;         // REG_DWORD

// The current key: the root itself, or a key opened below it by Path.
struct Current {
    Root_Key Root = Root_Key::Current_User;
    bool Is_Root = true;
    std::u16string Path;
    Key Handle = 0;
};

enum class Status { Success, Not_Found, More_Data };

// An 8-bit name in the form the store's wide calls take (ANSI code page on
// Windows, Latin-1 on Linux).
std::u16string Wide_Of(const std::string& Name);

// Opens Path below Root, read-write when allowed, else read-only.
bool Open(Root_Key Root, const std::u16string& Path, Key& Opened);
// Creates (or opens) Path below Root with read-write access.
bool Create(Root_Key Root, const std::string& Path, Key& Created);
void Close(Key Opened);

// Reads value Name of Key as RegQueryValueExA does with a buffer of Capacity
// bytes: More_Data when the data does not fit. A Capacity of 0 asks only for
// the type.
Status Query(const Current& Key, const std::string& Name, std::size_t Capacity, std::uint32_t& Type,
             std::string& Data);

bool Set(const Current& Key, const std::string& Name, std::uint32_t Type, const std::string& Data);

// Records a problem of the store for Take_Problems.
void Report_Problem(const std::string& Problem);

// Linux backend: the home folder that the user database Passwd_Text (the
// text of /etc/passwd) gives the user Uid; "" when no line names Uid.
std::string Home_In_Passwd(const std::string& Passwd_Text, unsigned long Uid);

} // namespace Windows::Registry::System
