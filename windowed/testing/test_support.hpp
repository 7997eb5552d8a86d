#pragma once
// Helpers of the windowed program's tests: the scratch folders and the fresh
// registry of the foundation's test helpers, for the test product "Marlock
// Tests", and the product's settings read and written without the settings
// code.

#include "foundation/testing/test_support.hpp"

#include <string>

namespace Windowed_Test {

// The product name of the test program's version block, and its key.
inline const std::string Product = "Marlock Tests";
inline const std::string Product_Key = "Software\\Ossory\\" + Product;

using Test_Support::Native;
using Test_Support::Read_File;
using Test_Support::Scratch_Folder;

// Empties the test product's settings under both roots and selects
// HKEY_CURRENT_USER; on Linux both roots become empty files.
inline void Fresh_Registry() { Test_Support::Fresh_Registry({Product_Key}); }

// Reads a value below Software\Ossory\Marlock Tests\<Section> of Root
// without the settings code: its text ("" when absent), or its number.
enum class Root { Current_User, Local_Machine };
bool Has_Value(Root R, const std::string& Section, const std::string& Name);
std::string String_Value(Root R, const std::string& Section, const std::string& Name);
int Dword_Value(Root R, const std::string& Section, const std::string& Name);
void Put_String(Root R, const std::string& Section, const std::string& Name, const std::string& Value);
void Put_Dword(Root R, const std::string& Section, const std::string& Name, int Value);

} // namespace Windowed_Test
