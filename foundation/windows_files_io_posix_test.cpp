// Linux only: failures of the system calls must not leak the file, and a
// FIFO cannot make an opening wait.

#include "foundation/windows_files_io.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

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

// /dev/full for writing. Every process shares it, and a writer locks what
// it opens: while another test (of this build or another one) holds it,
// this one waits.
Handle Open_Full()
{
    for (int Tries = 1;; ++Tries) {
        try {
            return Handle::Open("/dev/full", true);
        } catch (const Io::File_Not_Found&) {
            if (Tries == 1000) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

TEST(Files_Io_Posix, A_Failing_Close_Still_Closes_The_File)
{
    std::size_t Before = Open_Files();
    Handle Full = Open_Full();
    Full.Put("no room for this");
    EXPECT_THROW(Full.Close(), Io::End_Error);
    EXPECT_THROW(Full.Close(), Io::Bad_Handle);
    EXPECT_EQ(Before, Open_Files());
}

TEST(Files_Io_Posix, A_Failing_First_Read_Does_Not_Leak_The_File)
{
    std::size_t Before = Open_Files();
    EXPECT_THROW(Handle::Open("/proc/self/mem", false), Io::End_Error);
    EXPECT_EQ(Before, Open_Files());
}

TEST(Files_Io_Posix, The_Last_Holder_Swallows_A_Failing_Close)
{
    std::size_t Before = Open_Files();
    {
        Handle Full = Open_Full();
        Full.Put("no room for this");
    }
    EXPECT_EQ(Before, Open_Files());
}

// A FIFO, such as a log path that names one, is refused at once for
// writing and for reading: with nobody at its other end, a plain opening
// would wait.
TEST(Files_Io_Posix, A_Fifo_Is_Refused_Without_Waiting)
{
    const std::filesystem::path Fifo =
        std::filesystem::temp_directory_path() / ("scrutor-io-fifo-" + std::to_string(::getpid()));
    std::filesystem::remove(Fifo);
    ASSERT_EQ(0, ::mkfifo(Fifo.c_str(), 0600));
    std::size_t Before = Open_Files();
    EXPECT_THROW(Handle::Create(Fifo.string(), Io::Existing_File::Empty, Io::Sharing::Read), Io::Creation_Failure);
    EXPECT_THROW(Handle::Open(Fifo.string(), false), Io::File_Not_Found);
    EXPECT_THROW(Handle::Open(Fifo.string(), true), Io::File_Not_Found);
    EXPECT_EQ(Before, Open_Files());
    std::filesystem::remove(Fifo);
}

} // namespace
