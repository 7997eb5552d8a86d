// Linux only: failures of the system calls must not leak the file.

#include "foundation/windows_files_io.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Windows::Files::Io::Handle;
namespace Io = Windows::Files::Io;

std::size_t Open_Files()
{
    std::size_t Count = 0;
    for (auto& Entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)Entry;
        ++Count;
    }
    return Count;
}

TEST(Files_Io_Posix, AFailingCloseStillClosesTheFile)
{
    std::size_t Before = Open_Files();
    Handle Full = Handle::Open("/dev/full", true);
    Full.Put("no room for this");
    EXPECT_THROW(Full.Close(), Io::End_Error);
    EXPECT_THROW(Full.Close(), Io::Bad_Handle);
    EXPECT_EQ(Before, Open_Files());
}

TEST(Files_Io_Posix, AFailingFirstReadDoesNotLeakTheFile)
{
    std::size_t Before = Open_Files();
    EXPECT_THROW(Handle::Open("/proc/self/mem", false), Io::End_Error);
    EXPECT_EQ(Before, Open_Files());
}

TEST(Files_Io_Posix, TheLastHolderSwallowsAFailingClose)
{
    std::size_t Before = Open_Files();
    {
        Handle Full = Handle::Open("/dev/full", true);
        Full.Put("no room for this");
    }
    EXPECT_EQ(Before, Open_Files());
}

} // namespace
