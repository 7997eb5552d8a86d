// Test helpers for Windows: the test keys of the (Wine) registry are emptied.

#include "foundation/test_support.hpp"

#include <windows.h>

namespace Test_Support {

void Fresh_Registry()
{
    for (HKEY Root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        RegDeleteTreeA(Root, Test_Key.c_str());
        RegDeleteTreeA(Root, Log_Key.c_str());
    }
    RegDeleteValueA(HKEY_CURRENT_USER, "Ossory Test Value");
    Windows::Registry::Set_Root(Windows::Registry::Root_Key::Current_User);
}

std::string Registry_File(Windows::Registry::Root_Key) { return std::string(); }

} // namespace Test_Support
