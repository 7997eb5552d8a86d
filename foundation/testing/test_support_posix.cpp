// Test helpers for Linux: the registry roots are scratch files.

#include "foundation/testing/test_support.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace Test_Support {

namespace {

// Kept at file scope so that the folder lasts after Fresh_Registry returns, until the next call
// replaces it or the program ends.
std::unique_ptr<Scratch_Folder> Registry_Folder;

// Before any test runs, point both roots away from the real files, so that
// a test that forgets Fresh_Registry still cannot touch them.
const bool Redirected = [] {
    // The folder is only named here, not created; the process id keeps test programs running at
    // once apart.
    std::string Nowhere = (std::filesystem::temp_directory_path() / ("scrutor-test-no-registry-" + std::to_string(::getpid()))).string();
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", (Nowhere + "/current_user.reg").c_str(), 1);
    ::setenv("OSSORY_REGISTRY_LOCAL_MACHINE", (Nowhere + "/local_machine.reg").c_str(), 1);
    return true;
}();

} // namespace

unsigned long Process_Id() { return static_cast<unsigned long>(::getpid()); }

void Fresh_Registry(const std::vector<std::string>&)
{
    (void)Redirected;
    // The key names are not needed, as the new folder holds no registry files yet. The assignment
    // also removes the earlier folder with its files.
    Registry_Folder = std::make_unique<Scratch_Folder>();
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", (Registry_Folder->Path() + "/current_user.reg").c_str(), 1);
    ::setenv("OSSORY_REGISTRY_LOCAL_MACHINE", (Registry_Folder->Path() + "/local_machine.reg").c_str(), 1);
    Windows::Registry::Set_Root(Windows::Registry::Root_Key::Current_User);
}

void Fresh_Registry() { Fresh_Registry({Test_Key, Log_Key}); }

std::string Registry_File(Windows::Registry::Root_Key Root)
{
    // Needs an earlier Fresh_Registry, which fills Registry_Folder.
    return Registry_Folder->Path()
         + (Root == Windows::Registry::Root_Key::Current_User ? "/current_user.reg" : "/local_machine.reg");
}

bool Make_Unopenable(const std::filesystem::path& Path)
{
    const auto Opens = [](const char* Name) {
        const int Fd = ::open(Name, O_RDONLY);
        if (Fd >= 0) ::close(Fd);
        return Fd >= 0;
    };
    ::chmod(Path.c_str(), 0);
    // Enough for an ordinary user; a superuser can still open the file and goes on to the link.
    if (!Opens(Path.c_str())) return true;
    const char* const Write_Only = "/proc/sys/vm/compact_memory";
    // The kernel's file must exist and refuse reading even here, or a link to it would not help.
    if (Opens(Write_Only) || ::access(Write_Only, F_OK) != 0) return false;
    std::error_code Failed;
    // The name must be free first, since create_symlink does not replace a file.
    std::filesystem::remove(Path, Failed);
    std::filesystem::create_symlink(Write_Only, Path, Failed);
    return !Failed && !Opens(Path.c_str());
}

} // namespace Test_Support
