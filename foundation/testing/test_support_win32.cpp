// Test helpers for Windows: the test program's keys of the (Wine) registry
// are emptied.

#include "foundation/testing/test_support.hpp"

#include <windows.h>

namespace Test_Support {

unsigned long Process_Id() { return GetCurrentProcessId(); }

void Fresh_Registry(const std::vector<std::string>& Keys)
{
    for (HKEY Root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        for (const std::string& Key : Keys) RegDeleteTreeA(Root, Key.c_str());
    Windows::Registry::Set_Root(Windows::Registry::Root_Key::Current_User);
}

void Fresh_Registry()
{
    RegDeleteValueA(HKEY_CURRENT_USER, "Ossory Test Value");
    Fresh_Registry({Test_Key, Log_Key});
}

std::string Registry_File(Windows::Registry::Root_Key) { return std::string(); }

} // namespace Test_Support
