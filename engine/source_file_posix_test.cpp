#include "engine/source_file.hpp"

#include "engine/test_fixtures.hpp"

#include <filesystem>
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
        Scrutor::Check_File(name, Text::List(), false, false, false, true, Ada95::NONE);
        EXPECT_EQ(Sink.Trace, "file " + std::filesystem::path(name).filename().string() +
                                  "\ndefect SYNTAX_ERROR 1:1 |garbage;|\n"
                                  "file " + std::filesystem::path(name).filename().string() +
                                  "\nstyle NO_STYLE_CHECKS 0:-\n")
            << name;
        Sink.Trace.clear();
    }
}

} // namespace
