#include "engine/source_file.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// The file that fstat tells empty, as it was when a writer had not yet
// filled it: its device and inode (none when the inode is 0).
std::atomic<dev_t> Told_Empty_Device{0};
std::atomic<ino_t> Told_Empty_Inode{0};

} // namespace

// Every fstat of this program: the system's, except that the file named by
// Told_Empty_* has size 0, as a look at it just before a writer filled it
// finds.
extern "C" int fstat(int Fd, struct stat* Info) noexcept
{
    using Fstat = int (*)(int, struct stat*);
    static const Fstat System_Fstat = reinterpret_cast<Fstat>(::dlsym(RTLD_NEXT, "fstat"));
    const int Result = System_Fstat(Fd, Info);
    if (Result == 0 && Told_Empty_Inode != 0 && Info->st_ino == Told_Empty_Inode && Info->st_dev == Told_Empty_Device) {
        Info->st_size = 0;
        Info->st_blocks = 0;
    }
    return Result;
}

namespace {

using Engine_Testing::Engine_Test;

class Source_File_Names : public Engine_Test {};

// On Linux a file is opened as Windows would open it: letter case ignored
// and "\" between folders; the findings keep the name as it was given.
TEST_F(Source_File_Names, Are_Resolved_As_On_Windows_And_Keep_Their_Spelling)
{
    std::filesystem::create_directories(Folder / "Sub");
    Write("Sub/PKG.ADS", "garbage;\n");
    for (const std::string& name : {(Folder / "sub" / "pkg.ads").string(), Folder.string() + "\\SUB\\Pkg.ads"}) {
        Scrutor::Start(0, Sink);
        Scrutor::Check_File(name, Text::List(), Scrutor::Check_Switches{});
        EXPECT_EQ(Sink.Trace, "file " + std::filesystem::path(name).filename().string() +
                                  "\ndefect SYNTAX_ERROR 1:1 |garbage;|\n"
                                  "file " + std::filesystem::path(name).filename().string() +
                                  "\nstyle NO_STYLE_CHECKS 0:-\n")
            << name;
        Sink.Trace.clear();
    }
}

// Only regular files are read. A FIFO without a writer, a device or a
// folder is refused at once, also behind a link; the search for a
// specification passes over the same names.
TEST_F(Source_File_Names, Only_Regular_Files_Are_Read)
{
    const std::string Fifo = (Folder / "fifo.adb").string();
    ASSERT_EQ(0, ::mkfifo(Fifo.c_str(), 0600));
    std::filesystem::create_symlink(Fifo, Folder / "to_fifo.adb");
    std::filesystem::create_symlink("/dev/zero", Folder / "zero.adb");
    std::filesystem::create_symlink("/dev/null", Folder / "null.adb");
    std::filesystem::create_directories(Folder / "folder.adb");
    Write("plain.adb", "x\n");
    std::filesystem::create_symlink(Folder / "plain.adb", Folder / "to_plain.adb");
    struct Case {
        const char* Name;
        bool Special;
    } const Cases[] = {
        {"fifo.adb", true},  {"to_fifo.adb", true}, {"zero.adb", true},     {"null.adb", true},
        {"folder.adb", true}, {"plain.adb", false}, {"to_plain.adb", false}, {"missing.adb", false},
        // Names found ignoring case.
        {"FIFO.adb", true},  {"Zero.ADB", true},    {"FOLDER.adb", true},  {"Plain.ADB", false},
        {"TO_PLAIN.adb", false},
    };
    for (const Case& C : Cases) {
        const std::string Name = (Folder / C.Name).string();
        EXPECT_EQ(C.Special, Scrutor::Vorn::Is_Special_File(Name)) << C.Name;
        Scrutor::Vorn::Source_File Source;
        if (C.Special || std::string(C.Name) == "missing.adb") {
            EXPECT_THROW(Source.Open(Name), Scrutor::Vorn::Source_Name_Error) << C.Name;
            EXPECT_FALSE(Source.Is_Open()) << C.Name;
        } else {
            Source.Open(Name);
            EXPECT_EQ("x", Source.Next_Line()) << C.Name;
        }
    }
}

// A regular file that tells a size other than its own (the files below
// /proc tell 0) is read in growing pieces to its end.
TEST_F(Source_File_Names, A_File_That_Tells_No_Size_Is_Read_To_Its_End)
{
    const std::string Expected = Test_Support::Read_Bytes("/proc/self/cmdline");
    ASSERT_FALSE(Expected.empty());
    Scrutor::Vorn::Source_File Source;
    Source.Open("/proc/self/cmdline");
    EXPECT_EQ(Expected, Source.Next_Line());
    EXPECT_TRUE(Source.At_End());
}

// A regular file that was empty when it was opened is read as empty, even
// when a writer fills it just after the reader looked at its size: only a
// file whose file system tells no size is read to its end.
TEST_F(Source_File_Names, A_File_Empty_At_Opening_Is_Read_As_Empty)
{
    const std::string Name = Write("filled.adb", "procedure Filled is\nbegin\n   null;\nend Filled;\n");
    struct stat Info;
    ASSERT_EQ(0, ::stat(Name.c_str(), &Info));
    Told_Empty_Device = Info.st_dev;
    Told_Empty_Inode = Info.st_ino;
    Scrutor::Vorn::Source_File Source;
    Source.Open(Name);
    const bool Empty = Source.At_End();
    const std::string First(Source.Next_Line());
    Told_Empty_Inode = 0;
    EXPECT_TRUE(Empty);
    EXPECT_EQ("", First);
    EXPECT_TRUE(Source.At_End());
    // Opened again, with the size it tells now, it is read whole.
    Source.Open(Name);
    EXPECT_EQ("procedure Filled is", Source.Next_Line());
}

// The unwritten part of a sparse file, NULs in the middle of a line, is
// passed over in whole groups, all of it but its last group, without being
// read: the parts of the line after it are those a full read gives.
TEST_F(Source_File_Names, The_Unwritten_Part_Of_A_Sparse_File_Is_Passed_Over)
{
    constexpr off_t Size = off_t{64} << 20;
    constexpr std::size_t Group = 400;
    const std::string Name = Write("s.adb", "ab\n");
    const int Fd = ::open(Name.c_str(), O_WRONLY);
    ASSERT_GE(Fd, 0);
    const bool Made = ::ftruncate(Fd, Size - 2) == 0 && ::pwrite(Fd, "z\n", 2, Size - 2) == 2;
    // Whether the file system tells where the data of a file is.
    const bool Told = ::lseek(Fd, 65536, SEEK_DATA) > 65536;
    ::close(Fd);
    if (!Made) GTEST_SKIP() << "the file system makes no sparse file";

    Scrutor::Vorn::Source_File Source;
    Source.Open(Name);
    EXPECT_EQ("ab", Source.Next_Line(Group));
    std::uint64_t Skipped = 0, Read = 0;
    int Parts = 0;
    std::string Last;
    while (!Source.At_End()) {
        Skipped += Source.Skip_Nul_Groups(Group);
        const std::string_view Part = Source.Next_Line(Group);
        ++Parts;
        Read += Part.size();
        Last.assign(Part);
        if (Source.At_End()) break;
        EXPECT_EQ(std::string(Group, '\0'), Part) << Parts;
    }
    // The second line: NULs and "z", in parts as they are without passing over.
    const std::uint64_t Length = static_cast<std::uint64_t>(Size) - 4;
    EXPECT_EQ(Length, Skipped + Read);
    EXPECT_EQ(0u, Skipped % Group);
    EXPECT_EQ(std::string(static_cast<std::size_t>(Length - Group * ((Length - 1) / Group)) - 1, '\0') + "z", Last);
    if (Told) {
        EXPECT_GT(Skipped, 0u);
        EXPECT_LT(Parts, 1000);
    }
    // A file without unwritten parts has nothing to pass over.
    Source.Open(Write("full.adb", std::string(5000, '\0')));
    EXPECT_EQ(0u, Source.Skip_Nul_Groups(Group));
}

} // namespace
