/*
 * Keeps the process-wide translation, builds query paths from it and supplies this module's own
 * file for lookups that name none. The two-argument Value of each backend calls Query_Path at
 * every read, so a changed translation takes effect at the next lookup.
 */
#include "foundation/windows_version.hpp"

#include "foundation/unsigned.hpp"
#include "foundation/windows.hpp"

#include <atomic>

namespace Windows::Version {

namespace {

std::atomic<std::uint32_t> Current_Translation{Initial_Translation};

} // namespace

std::uint32_t Translation() { return Current_Translation.load(); }

void Set_Translation(std::uint32_t Value) { Current_Translation.store(Value); }

// Looked up on the first call and then kept. If the lookup throws, the next call tries again.
const std::string& Module_File()
{
    // The module that holds this code: the program itself, or a library
    // built from these sources.
    static const std::string File =
        Windows::Module_Path(Windows::Module_Info_At(reinterpret_cast<const void*>(&Set_Translation)));
    return File;
}

std::string Query_Path(const std::string& Key)
{
    return "\\StringFileInfo\\" + Unsigned::Hex_Image_32(Translation()) + "\\" + Key;
}

std::string Value(const std::string& Key) { return Value(Key, Module_File()); }

std::string Product_Name() { return Value("ProductName"); }
std::string Product_Version() { return Value("ProductVersion"); }
std::string Legal_Notice() { return Value("LegalCopyright"); }

} // namespace Windows::Version
