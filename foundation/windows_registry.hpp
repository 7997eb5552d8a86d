#pragma once
// A thin reader and writer of the registry that keeps one current root and
// one current key for the whole process instead of handing out key handles.
// A caller selects a root, opens a key by its path below that root and reads
// or writes values of that key by name; opening another key or selecting a
// root closes the previous key. Key and value names ignore letter case.
//
// The current root and key are shared by every thread: a caller holds a
// Guard over each sequence of Set_Root, Open_Key and reads or writes, so
// that another thread's sequence cannot come in between. Every operation
// also takes the lock itself.
//
// On Linux each root is a text file in the registry-export form (see
// registry_file.hpp): HKEY_CURRENT_USER is
// $XDG_CONFIG_HOME/ossory/registry/current_user.reg (~/.config by default),
// HKEY_LOCAL_MACHINE /etc/ossory/registry/local_machine.reg; the environment
// variables OSSORY_REGISTRY_CURRENT_USER and OSSORY_REGISTRY_LOCAL_MACHINE
// name other files. A missing file is an empty root. Writers rewrite the file
// atomically under a lock that all processes share.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Windows::Registry {

SCRUTOR_NAMED_ERROR(Key_Not_Found, "WINDOWS.REGISTRY.KEY_NOT_FOUND");
SCRUTOR_NAMED_ERROR(Entry_Not_Found, "WINDOWS.REGISTRY.ENTRY_NOT_FOUND");
SCRUTOR_NAMED_ERROR(Wrong_Type, "WINDOWS.REGISTRY.WRONG_TYPE");
SCRUTOR_NAMED_ERROR(Overflow, "WINDOWS.REGISTRY.OVERFLOW");
SCRUTOR_NAMED_ERROR(Key_Creation_Failure, "WINDOWS.REGISTRY.KEY_CREATION_FAILURE");
SCRUTOR_NAMED_ERROR(Entry_Creation_Failure, "WINDOWS.REGISTRY.ENTRY_CREATION_FAILURE");

enum class Root_Key : std::uint8_t { Current_User = 0, Local_Machine = 1 };

// Holds the module's lock (recursive) for a sequence of operations.
class Guard {
public:
    Guard();
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
};

// Makes Root the current root and the current key; the previous key closes.
void Set_Root(Root_Key Root);
Root_Key Current_Root();

// Opens Key_Name below the current root (not below the current key) and
// makes it current; "" makes the root current. A key that can only be read
// is opened read-only. Key_Not_Found when it cannot be opened; the previous
// key then stays current.
void Open_Key(const std::string& Key_Name);
void Open_Key_Wide(const std::u16string& Key_Name);

// Open_Key that answers false where Open_Key raises Key_Not_Found, for a
// caller to whom a missing key is the usual case.
bool Try_Open_Key(const std::string& Key_Name);

// Closes the current key unless it is the root, which becomes current.
void Close_Current_Key();

// The path below the root of the current key, as it was opened or created
// ("" for the root itself); Open_Key_Wide of it makes the key current again.
std::u16string Current_Key_Name();

// The REG_DWORD value Name of the current key. Entry_Not_Found when it is
// missing or its data is longer than 4 bytes; Wrong_Type for another type.
std::uint32_t Get_Dword(const std::string& Name);

// The REG_SZ value Name of the current key without its terminating NUL;
// at most 249 characters. Overflow when the data exceeds 250 bytes (of any
// type), Entry_Not_Found when it is missing, Wrong_Type for another type.
std::string Get_String(const std::string& Name);

// The same, whatever the length of the value: the settings of the windowed
// program keep texts (search roots, reference paths) longer than Get_String
// takes. Entry_Not_Found when it is missing, Wrong_Type for another type.
std::string Get_Whole_String(const std::string& Name);

// Creates the key Path below the current root (an existing key is simply
// opened) and makes it current; Key_Creation_Failure when that fails.
void Create_Key(const std::string& Path);

// Store a REG_DWORD or a REG_SZ (with its terminating NUL) in the current
// key; Entry_Creation_Failure when that fails.
void Set_Dword(const std::string& Name, std::uint32_t Value);
void Set_String(const std::string& Name, const std::string& Value);

// 2 for a REG_SZ value, 1 for a REG_DWORD, 0 when Name is absent, on any
// error and for another type. Never raises.
int Value_Kind(const std::string& Name);

// Problems met in the store since the last call (on Linux a malformed or
// unreadable registry file, each reported once), for the log to record.
std::vector<std::string> Take_Problems();

} // namespace Windows::Registry
