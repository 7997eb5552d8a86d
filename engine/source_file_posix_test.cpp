#include "engine/source_file.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
    std::ifstream In("/proc/self/cmdline", std::ios::binary);
    const std::string Expected((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(Expected.empty());
    Scrutor::Vorn::Source_File Source;
    Source.Open("/proc/self/cmdline");
    EXPECT_EQ(Expected, Source.Next_Line());
    EXPECT_TRUE(Source.At_End());
}

} // namespace
