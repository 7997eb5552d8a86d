#pragma once
// The windowed program's configuration in the registry: one key per program
// below the maker's key, "Software\<company>\<product>\", with the sections
// Options, Style and Metrics as subkeys. Interactive users keep their
// settings under HKEY_CURRENT_USER and read what is missing there from
// HKEY_LOCAL_MACHINE; a service keeps them under HKEY_LOCAL_MACHINE. A value
// read while absent in both is stored with its default, so every value the
// program reads exists after its first run.
//
// Readers and writers act on the section set last. The current section is
// shared by every task of the program (start-up, actions, the search job,
// closing): a caller holds a Guard over each sequence of Set_Section and
// reads or writes, so that another task cannot move the current key in
// between. Every operation takes the lock itself as well.

#include "foundation/windows_registry.hpp"

#include <string>

namespace Settings {

// Holds the settings and the registry for a sequence of calls (recursive).
class Guard {
public:
    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    Windows::Registry::Guard Hold;
};

// Company names by selector: 0 "Velmar", 1 "Ossory".
std::string Company_Name(int Selector);

// Stores the selector and Product & "\", then Set_Section ("").
void Initialize(int Selector, const std::string& Product);

// Whether the settings live under HKEY_LOCAL_MACHINE: set from
// Windows::Is_Non_Interactive when first needed; tests set it.
bool Machine_Wide();
void Set_Machine_Wide(bool Value);

// The key path of a section: "Software\" & company & "\" & product & "\" &
// Section ("" is the product key itself, whose path ends in "\").
std::string Key_Path(const std::string& Section);
const std::string& Current_Path();

// Makes the section's key current, creating it when missing. A key that
// cannot be created or opened is no error here: the following reads give
// their defaults and the writes fail.
void Set_Section(const std::string& Section);

// The value Name of the current section; when it is absent (or of another
// type) the machine-wide key is asked, and when it is absent there too,
// Default is stored and returned. Entry_Creation_Failure of that store
// reaches the caller. Strings are read whole, whatever their length.
std::string Read_String(const std::string& Name, const std::string& Default);
// The same for a REG_DWORD, seen as a 32-bit signed value; Booleans are
// stored as 0 and 1.
int Read_Integer(const std::string& Name, int Default);

// Store a REG_SZ or a REG_DWORD in the current section;
// Windows::Registry::Entry_Creation_Failure when that fails (also when the
// section's key could not be opened).
void Write_String(const std::string& Name, const std::string& Value);
void Write_Dword(const std::string& Name, int Value);

// The current section holds Name as a REG_SZ or REG_DWORD value.
bool Value_Exists(const std::string& Name);

} // namespace Settings
