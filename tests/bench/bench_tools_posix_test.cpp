// The bench tools run as a user runs them: what parse_bench and the fuzz
// corpus replay say, and the status they end with, when what they are given
// cannot be read.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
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

// The folder of PATH that holds an executable Program; empty when none does.
std::string On_Path(const std::string& Program)
{
    const char* Path = std::getenv("PATH");
    std::string_view Rest = Path != nullptr ? Path : "";
    while (!Rest.empty()) {
        const std::size_t End = Rest.find(':');
        const std::string Candidate = std::string(Rest.substr(0, End)) + "/" + Program;
        if (::access(Candidate.c_str(), X_OK) == 0) return Candidate;
        Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
    }
    return "";
}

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

// A corpus that is missing or no folder: one line that names it, then the
// usage, and status 2, without a Python traceback.
TEST_F(Bench_Tools, Fuzz_Replay_Names_A_Corpus_It_Cannot_Read)
{
    const std::string Python = On_Path("python3");
    if (Python.empty()) GTEST_SKIP() << "no python3 on PATH";
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/bench/fuzz_replay.py";
    const std::string Usage = "usage: python3 bench/fuzz_replay.py CORPUS [VORN] [SECONDS]\n";
    const struct {
        std::string Corpus;
        const char* Reason;
    } Cases[] = {{At("missing"), "No such file or directory"}, {At("corpus/main.adb"), "Not a directory"}};
    for (const auto& C : Cases) {
        const End_To_End::Run_Result R = Run_Program(Python, {Script, C.Corpus});
        EXPECT_EQ(R.Output, "") << C.Corpus;
        EXPECT_EQ(R.Errors, "fuzz_replay.py: the corpus folder " + C.Corpus + " cannot be read: " + C.Reason + "\n" + Usage)
            << C.Corpus;
        EXPECT_EQ(R.Status, 2) << C.Corpus;
    }
}

} // namespace
