#include "engine/source_file.hpp"

#include "engine/test_fixtures.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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

// An input that cannot tell its size, such as a pipe, is read in pieces
// to its end.
TEST_F(Source_File_Names, A_Pipe_Is_Read_To_Its_End)
{
    const std::string Pipe = (Folder / "pipe.adb").string();
    ASSERT_EQ(0, ::mkfifo(Pipe.c_str(), 0600));
    const std::string Line(3000, 'p');
    std::thread Writer([&] {
        std::ofstream Out(Pipe, std::ios::binary);
        for (int I = 0; I < 5; ++I) Out << Line << '\n';
    });
    Scrutor::Vorn::Source_File Source;
    Source.Open(Pipe);
    Writer.join();
    int Lines = 0;
    while (!Source.At_End()) {
        EXPECT_EQ(Line, Source.Next_Line());
        ++Lines;
    }
    EXPECT_EQ(5, Lines);
}

} // namespace
