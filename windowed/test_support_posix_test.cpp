// The fresh registry of the windowed tests on Linux: both roots are files
// in a scratch folder of their own.

#include "windowed/test_support.hpp"

#include "foundation/windows_registry.hpp"

#include <cstdlib>

namespace Windowed_Test {

namespace {

std::unique_ptr<Scratch_Folder> Registry_Folder;

// Set before any test runs, so that no test can reach the user's settings.
const bool Redirected = [] {
    const std::string Nowhere = (std::filesystem::temp_directory_path() / "marlock-test-no-registry").string();
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", (Nowhere + "/current_user.reg").c_str(), 1);
    ::setenv("OSSORY_REGISTRY_LOCAL_MACHINE", (Nowhere + "/local_machine.reg").c_str(), 1);
    return true;
}();

} // namespace

void Fresh_Registry()
{
    (void)Redirected;
    Registry_Folder = std::make_unique<Scratch_Folder>();
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", (Registry_Folder->Path() + "/current_user.reg").c_str(), 1);
    ::setenv("OSSORY_REGISTRY_LOCAL_MACHINE", (Registry_Folder->Path() + "/local_machine.reg").c_str(), 1);
    Windows::Registry::Set_Root(Windows::Registry::Root_Key::Current_User);
}

} // namespace Windowed_Test
