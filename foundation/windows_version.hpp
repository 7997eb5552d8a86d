#pragma once
// String values of the version block of the module file that holds this
// code, so that a program (or a library built from these sources) reports
// its own product name and version. Programs get their block from the build
// (scrutor_version_block in cmake/Scrutor.cmake): on Windows a VERSIONINFO
// resource, on Linux the same strings in a section of the program file.
// Every read goes to the file again; nothing is cached.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <string>

namespace Windows::Version {

SCRUTOR_NAMED_ERROR(No_Version_Info, "WINDOWS.VERSION.NO_VERSION_INFO");

// Language (upper 16 bits) and code page (lower 16 bits) of the string table
// that is read: initially U.S. English, code page 1252 (040904E4).
constexpr std::uint32_t Initial_Translation = 0x040904E4;
std::uint32_t Translation();
void Set_Translation(std::uint32_t Value);

// The value of Key in the string table of the current translation of File's
// version block. No_Version_Info when File has no version block, the block
// cannot be read or holds no such value; std::length_error for a value of
// more than 1000 characters.
std::string Value(const std::string& Key, const std::string& File);

// The same for the module file that holds this code.
std::string Value(const std::string& Key);

// Full path of the module file that holds this code.
const std::string& Module_File();

// "ProductName", "ProductVersion" and "LegalCopyright" of Module_File.
std::string Product_Name();
std::string Product_Version();
std::string Legal_Notice();

// The query path of Key: "\StringFileInfo\", the translation in eight
// upper-case hexadecimal digits, "\" and Key.
std::string Query_Path(const std::string& Key);

} // namespace Windows::Version
