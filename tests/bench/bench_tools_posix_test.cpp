// The bench tools run as a user runs them: what parse_bench says, and the
// status it ends with, when what it is given cannot be read.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using End_To_End::Run_Program;

class Bench_Tools : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = Scratch.Native_Path();
        Test_Support::Write_Bytes(Folder / "corpus" / "main.adb", "procedure Main is\nbegin\n   null;\nend Main;\n");
    }

    std::string At(const std::string& Name) const { return (Folder / Name).string(); }

    Test_Support::Scratch_Folder Scratch;
    fs::path Folder;
};

// A folder to check that is missing or is a file names itself on standard
// error and ends the check with status 2, as a missing argument does; a
// file to parse that cannot be read is listed and ends with status 1.
TEST_F(Bench_Tools, Parse_Bench_Names_What_It_Cannot_Read)
{
    struct Case {
        std::vector<std::string> Arguments;
        std::string Output; // the first line of standard output
        std::string Errors;
        int Status;
    };
    const std::string Missing = At("missing"), File = At("corpus/main.adb"), Unread = At("missing.adb");
    const Case Cases[] = {
        {{"--check", Missing}, "", "parse_bench: the folder " + Missing + " cannot be read: No such file or directory\n",
         2},
        {{"--check", "-v", Missing},
         "",
         "parse_bench: the folder " + Missing + " cannot be read: No such file or directory\n",
         2},
        {{"--check", File}, "", "parse_bench: the folder " + File + " cannot be read: Not a directory\n", 2},
        {{"--check", At("corpus")}, "NO_STYLE_CHECKS                             1", "", 0},
        {{Unread}, Unread + "\tERROR\tcannot be read", "", 1},
        {{File, Unread}, File + "\tOK", "", 1},
        {{File}, File + "\tOK", "", 0},
    };
    for (const Case& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        const End_To_End::Run_Result R = Run_Program(PARSE_BENCH_PROGRAM, C.Arguments);
        EXPECT_EQ(R.Output.substr(0, R.Output.find('\n')), C.Output) << "parse_bench" << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << "parse_bench" << Shown;
        EXPECT_EQ(R.Status, C.Status) << "parse_bench" << Shown;
    }
}

} // namespace
