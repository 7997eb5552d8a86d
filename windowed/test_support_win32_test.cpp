// The fresh registry of the windowed tests on Windows: the test product's
// keys are deleted under both roots of the (Wine) registry.

#include "windowed/test_support.hpp"

#include "foundation/windows_registry.hpp"

#include <windows.h>

namespace Windowed_Test {

void Fresh_Registry()
{
    const std::string Key = "Software\\Ossory\\" + Product;
    Windows::Registry::Set_Root(Windows::Registry::Root_Key::Current_User);
    for (HKEY R : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) RegDeleteTreeA(R, Key.c_str());
    for (HKEY R : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) RegDeleteKeyA(R, Key.c_str());
}

} // namespace Windowed_Test
