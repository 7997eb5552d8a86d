// The bench tools and the windowed tests' fixture writer run as a user runs
// them: what they say, and the status they end with, when what they are
// given is no number, cannot be read or is of the wrong kind.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

    // Every name below the folder (a "/" before each), in name order.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> Names;
        for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(Folder))
            Names.push_back(Entry.path().string().substr(Folder.string().size()));
        std::sort(Names.begin(), Names.end());
        return Names;
    }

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

// The console's work in one process prints, file after file, what the
// console program prints for each file run alone: a pair with a finding, a
// body whose specification is missing, a clean file, a file that is not
// there and one without an extension. The stages each end with the count
// line; a stage it does not know gets the usage and status 2.
TEST_F(Bench_Tools, Parse_Bench_Does_The_Consoles_Work_And_Times_The_Stages)
{
    Test_Support::Write_Bytes(Folder / "corpus" / "pkg.ads", "package Pkg is\n   procedure P;\nend Pkg;\n");
    Test_Support::Write_Bytes(Folder / "corpus" / "pkg.adb",
                              "package body Pkg is\n   procedure P is\n      X : Integer;\n   begin\n      null;\n"
                              "   end P;\nend Pkg;\n");
    Test_Support::Write_Bytes(Folder / "corpus" / "lone.adb", "package body Lone is\nend Lone;\n");
    const std::vector<std::string> Files = {At("corpus/pkg.adb"), At("corpus/lone.adb"), At("corpus/main.adb"),
                                            At("corpus/gone.adb"), At("corpus/pkg")};
    std::string Expected;
    for (const std::string& File : Files) Expected += Run_Program(VORN_PROGRAM, {File, ""}).Output;
    std::vector<std::string> Arguments = {"--console", "-v"};
    Arguments.insert(Arguments.end(), Files.begin(), Files.end());
    const End_To_End::Run_Result R = Run_Program(PARSE_BENCH_PROGRAM, Arguments);
    EXPECT_NE(Expected.find("Unused Declaration"), std::string::npos);
    EXPECT_EQ(R.Output.substr(0, Expected.size()), Expected);
    EXPECT_EQ(R.Output.substr(Expected.size(), R.Output.find(" seconds ", Expected.size()) - Expected.size()),
              "files 5 lines 13 bytes 171");
    EXPECT_EQ(R.Status, 0);

    const std::string Usage = "usage: parse_bench --stage read|lines|tokens FILE...\n";
    const struct {
        std::vector<std::string> Arguments;
        std::string Counts; // standard output up to the time
        std::string Errors;
        int Status;
    } Cases[] = {
        {{"--stage", "read", At("corpus/pkg.adb"), At("corpus/main.adb")}, "files 2 lines 11 bytes 140", "lines: 11\n", 0},
        {{"--stage", "lines", At("corpus/pkg.adb")}, "files 1 lines 7 bytes 97", "characters: 90\n", 0},
        {{"--stage", "tokens", At("corpus/pkg.adb")}, "files 1 lines 7 bytes 97", "tokens: 20\n", 0},
        {{"--stage", "tokens", At("corpus/gone.adb")}, "", "parse_bench: " + At("corpus/gone.adb") + " cannot be read\n", 1},
        {{"--stage", "parse", At("corpus/pkg.adb")}, "", Usage, 2},
        {{"--stage", "read"}, "", Usage, 2},
    };
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        const End_To_End::Run_Result S = Run_Program(PARSE_BENCH_PROGRAM, C.Arguments);
        EXPECT_EQ(S.Output.substr(0, S.Output.find(" seconds ")), C.Counts) << "parse_bench" << Shown;
        EXPECT_EQ(S.Errors, C.Errors) << "parse_bench" << Shown;
        EXPECT_EQ(S.Status, C.Status) << "parse_bench" << Shown;
    }
}

// A path to parse that is no regular file gets its line, which says what
// it is, and the files after it are parsed; a FIFO is never opened (its
// open would wait for a writer), a folder never read as a file. Every line
// but the last is compared, and of the last the counts.
TEST_F(Bench_Tools, Parse_Bench_Refuses_What_Is_No_Regular_File)
{
    const std::string File = At("corpus/main.adb"), Corpus = At("corpus"), Fifo = At("fifo.adb"),
                      Linked = At("linked"), Dangling = At("dangling.adb");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(Corpus.c_str(), Linked.c_str()), 0);
    ASSERT_EQ(::symlink(At("gone.adb").c_str(), Dangling.c_str()), 0);
    const std::string Ok = File + "\tOK\n";
    const struct {
        std::vector<std::string> Arguments;
        std::string Lines; // all lines but the last
        std::string Counts; // the last line without its time
        int Status;
    } Cases[] = {
        {{Corpus, File}, Corpus + "\tERROR\tcannot be read: a folder\n" + Ok, "files 2 lines 4 bytes 43", 1},
        {{Fifo, File}, Fifo + "\tERROR\tcannot be read: a FIFO\n" + Ok, "files 2 lines 4 bytes 43", 1},
        {{"/dev/null", File}, "/dev/null\tERROR\tcannot be read: a device\n" + Ok, "files 2 lines 4 bytes 43", 1},
        {{Linked, File}, Linked + "\tERROR\tcannot be read: a folder\n" + Ok, "files 2 lines 4 bytes 43", 1},
        {{Dangling, File}, Dangling + "\tERROR\tcannot be read\n" + Ok, "files 2 lines 4 bytes 43", 1},
        {{File, Corpus, Fifo, File},
         Ok + Corpus + "\tERROR\tcannot be read: a folder\n" + Fifo + "\tERROR\tcannot be read: a FIFO\n" + Ok,
         "files 4 lines 8 bytes 86",
         1},
    };
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        const End_To_End::Run_Result R = Run_Program(PARSE_BENCH_PROGRAM, C.Arguments, "", {}, 20);
        const std::size_t Last = R.Output.rfind('\n', R.Output.size() < 2 ? 0 : R.Output.size() - 2);
        const std::string Lines = Last == std::string::npos ? "" : R.Output.substr(0, Last + 1);
        const std::string Counts = Last == std::string::npos ? R.Output : R.Output.substr(Last + 1);
        EXPECT_EQ(Lines, C.Lines) << "parse_bench" << Shown;
        EXPECT_EQ(Counts.substr(0, Counts.find(" seconds ")), C.Counts) << "parse_bench" << Shown;
        EXPECT_EQ(R.Errors, "") << "parse_bench" << Shown;
        EXPECT_EQ(R.Status, C.Status) << "parse_bench" << Shown;
        EXPECT_FALSE(R.Timed_Out) << "parse_bench" << Shown;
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

// A count that is no whole number (or too big for the shell to compare),
// too few or too many arguments, or a folder to write that exists as
// something else: the usage and status 2, nothing written. A count that is
// no number, compared as text in the awk loop that writes the files, would
// write without end: each run is ended after 5 s, with every process it
// started.
TEST_F(Bench_Tools, Make_Findings_Tree_Writes_Nothing_On_A_Wrong_Argument)
{
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/tests/windowed/make_findings_tree.sh";
    const std::string Usage = "usage: make_findings_tree.sh DIR FILES [SINGLES [OBJECTS]]\n";
    const std::string Tree = At("tree"), File = At("corpus/main.adb");
    const auto Count = [&](const std::string& Name, const std::string& Value) {
        return "make_findings_tree.sh: the count " + Name + " must be a whole number (0 or more), not \"" + Value +
               "\"\n" + Usage;
    };
    Test_Support::Write_Bytes(Folder / "file-one", "kept\n");
    const struct {
        std::vector<std::string> Arguments;
        std::string Errors;
    } Cases[] = {
        {{}, Usage},
        {{Tree}, Usage},
        {{"", "1"}, Usage},
        {{Tree, "1", "2", "3", "4"}, Usage},
        {{Tree, "abc"}, Count("FILES", "abc")},
        {{Tree, ""}, Count("FILES", "")},
        {{Tree, "-1"}, Count("FILES", "-1")},
        {{Tree, "+2"}, Count("FILES", "+2")},
        {{Tree, "1.5"}, Count("FILES", "1.5")},
        {{Tree, "1e3"}, Count("FILES", "1e3")},
        {{Tree, " 1"}, Count("FILES", " 1")},
        {{Tree, "0", "many"}, Count("SINGLES", "many")},
        {{Tree, "0", "99999999999999999999"}, Count("SINGLES", "99999999999999999999")},
        {{Tree, "0", "2", "x"}, Count("OBJECTS", "x")},
        {{File, "1"}, "make_findings_tree.sh: " + File + " exists and is no folder\n" + Usage},
        {{At("file"), "1"}, "make_findings_tree.sh: " + At("file-one") + " exists and is no folder\n" + Usage},
    };
    const std::vector<std::string> Before = Listing();
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        std::vector<std::string> Arguments{"5", "/bin/sh", Script};
        Arguments.insert(Arguments.end(), C.Arguments.begin(), C.Arguments.end());
        const End_To_End::Run_Result R = Run_Program("/usr/bin/timeout", Arguments);
        EXPECT_EQ(R.Output, "") << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << Shown;
        EXPECT_EQ(R.Status, 2) << Shown;
        EXPECT_EQ(Listing(), Before) << Shown;
        std::error_code Ignored;
        fs::remove_all(Tree, Ignored);
        fs::remove_all(Tree + "-one", Ignored);
    }
    EXPECT_EQ(Test_Support::Read_Bytes(File), "procedure Main is\nbegin\n   null;\nend Main;\n");
    EXPECT_EQ(Test_Support::Read_Bytes(Folder / "file-one"), "kept\n");

    // Counts as the tests give them, with leading zeros too.
    const End_To_End::Run_Result R = Run_Program("/usr/bin/timeout", {"5", "/bin/sh", Script, Tree, "1", "02", "003"});
    EXPECT_EQ(R.Errors, "");
    EXPECT_EQ(R.Status, 0);
    std::vector<std::string> Written = Before;
    Written.insert(Written.end(), {"/tree", "/tree-one", "/tree-one/once.adb", "/tree/done-1-02-of-003",
                                   "/tree/many_1.adb", "/tree/reach_1.adb", "/tree/reach_2.adb"});
    std::sort(Written.begin(), Written.end());
    EXPECT_EQ(Listing(), Written);
    EXPECT_EQ(Test_Support::Read_Bytes(Tree + "/many_1.adb"),
              "procedure Many_1 is\r\n   V1 : Integer;\r\n   V2 : Integer;\r\n   V3 : Integer;\r\n"
              "begin\r\n   null;\r\nend Many_1;\r\n");
}

// The windowed tests' fixture writer given no folder, or an empty name: the
// usage and status 2, nothing written, neither in the current folder nor
// at the file system's root.
TEST_F(Bench_Tools, Make_Fixture_Writes_Nothing_Without_A_Folder)
{
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/tests/windowed/make_fixture.sh";
    const bool Root_Sub = fs::exists("/sub");
    const std::vector<std::string> Before = Listing();
    for (const std::vector<std::string>& Given : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        std::vector<std::string> Arguments{Script};
        Arguments.insert(Arguments.end(), Given.begin(), Given.end());
        const End_To_End::Run_Result R = Run_Program("/bin/sh", Arguments, Folder.string());
        EXPECT_EQ(R.Output, "") << Given.size();
        EXPECT_EQ(R.Errors, "usage: make_fixture.sh DIR\n") << Given.size();
        EXPECT_EQ(R.Status, 2) << Given.size();
        EXPECT_EQ(Listing(), Before) << Given.size();
        EXPECT_EQ(fs::exists("/sub"), Root_Sub) << Given.size();
    }
}

// A console program that is missing, a folder or not executable, a time
// limit that is no number above 0 or longer than a wait can be, or too many
// arguments: one line that names the fault, then the usage, and status 2,
// before any input is run.
TEST_F(Bench_Tools, Fuzz_Replay_Checks_Its_Arguments_First)
{
    const std::string Python = On_Path("python3");
    if (Python.empty()) GTEST_SKIP() << "no python3 on PATH";
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/bench/fuzz_replay.py";
    const std::string Usage = "usage: python3 bench/fuzz_replay.py CORPUS [VORN] [SECONDS]\n";
    const std::string Corpus = At("corpus"), Stub = At("vorn-stub"), Plain = At("corpus/main.adb");
    Test_Support::Write_Bytes(Stub, "#!/bin/sh\necho \"VORN completed successfully.\"\n");
    fs::permissions(Stub, fs::perms::owner_all);
    const auto Vorn = [&](const std::string& Path, const std::string& Reason) {
        return "fuzz_replay.py: the console program " + Path + " cannot be run: " + Reason + "\n" + Usage;
    };
    const auto Limit = [&](const std::string& Seconds) {
        return "fuzz_replay.py: the time limit \"" + Seconds + "\" is no number of seconds above 0\n" + Usage;
    };
    // A wait is given to the system in milliseconds, as a 32-bit number.
    const auto Too_Long = [&](const std::string& Seconds) {
        return "fuzz_replay.py: the time limit \"" + Seconds + "\" is more than 2147483.647 seconds\n" + Usage;
    };
    const struct {
        std::vector<std::string> Arguments;
        std::string Errors;
    } Cases[] = {
        {{Corpus}, Vorn(At("build/console/vorn"), "No such file or directory")},
        {{Corpus, At("missing")}, Vorn(At("missing"), "No such file or directory")},
        {{Corpus, Corpus}, Vorn(Corpus, "a folder")},
        {{Corpus, "/dev/null"}, Vorn("/dev/null", "no regular file")},
        {{Corpus, Plain}, Vorn(Plain, "not executable")},
        {{Corpus, Stub, "abc"}, Limit("abc")},
        {{Corpus, Stub, ""}, Limit("")},
        {{Corpus, Stub, "0"}, Limit("0")},
        {{Corpus, Stub, "-1"}, Limit("-1")},
        {{Corpus, Stub, "nan"}, Limit("nan")},
        {{Corpus, Stub, "inf"}, Limit("inf")},
        {{Corpus, Stub, "2147483.648"}, Too_Long("2147483.648")},
        {{Corpus, Stub, "1e10"}, Too_Long("1e10")},
        {{Corpus, Stub, "5", "6"}, Usage},
    };
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        std::vector<std::string> Arguments{Script};
        Arguments.insert(Arguments.end(), C.Arguments.begin(), C.Arguments.end());
        // In the scratch folder, where the default console program is missing.
        const End_To_End::Run_Result R = Run_Program(Python, Arguments, Folder.string(), {}, 60);
        EXPECT_EQ(R.Output, "") << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << Shown;
        EXPECT_EQ(R.Status, 2) << Shown;
    }
}

// An input of the corpus that is a folder, a FIFO (never opened: its open
// would wait for a writer) or a link to nothing is named on standard error
// and skipped, and every input after it replayed; the run then ends with
// status 1, as after an input listed.
TEST_F(Bench_Tools, Fuzz_Replay_Names_And_Skips_An_Input_It_Cannot_Read)
{
    const std::string Python = On_Path("python3");
    if (Python.empty()) GTEST_SKIP() << "no python3 on PATH";
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/bench/fuzz_replay.py";
    const std::string Stub = At("vorn-stub"), Log = At("replayed");
    // Each run's first line goes to the log; an input that holds "Bad" is
    // one the console program writes to standard error on.
    Test_Support::Write_Bytes(Stub, "#!/bin/sh\nhead -n 1 \"$1\" >> '" + Log +
                                        "'\ngrep -q Bad \"$1\" && printf 'Bad input' >&2\n"
                                        "echo \"VORN completed successfully.\"\n");
    fs::permissions(Stub, fs::perms::owner_all);
    const auto Input = [](const std::string& Name) {
        return std::string(1, '\0') + "procedure " + Name + " is\nbegin\n   null;\nend " + Name + ";\n";
    };
    const std::string Replay = At("replay");
    Test_Support::Write_Bytes(Replay + "/a-first", Input("First"));
    Test_Support::Write_Bytes(Replay + "/b-folder/inside", Input("Inside"));
    ASSERT_EQ(::mkfifo((Replay + "/c-fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(At("gone").c_str(), (Replay + "/d-dangling").c_str()), 0);
    Test_Support::Write_Bytes(Replay + "/e-bad", Input("Bad"));
    Test_Support::Write_Bytes(Replay + "/f-empty", "");
    Test_Support::Write_Bytes(Replay + "/g-last", Input("Last"));

    const End_To_End::Run_Result R = Run_Program(Python, {Script, Replay, Stub, "20"}, "", {}, 60);
    EXPECT_EQ(R.Output, "e-bad: standard error: Bad input\n3 inputs, 1 listed\n");
    EXPECT_EQ(R.Errors, "fuzz_replay.py: the input " + Replay + "/b-folder cannot be read: a folder; skipped\n" +
                            "fuzz_replay.py: the input " + Replay + "/c-fifo cannot be read: a FIFO; skipped\n" +
                            "fuzz_replay.py: the input " + Replay +
                            "/d-dangling cannot be read: No such file or directory; skipped\n");
    EXPECT_EQ(R.Status, 1);
    EXPECT_FALSE(R.Timed_Out);
    EXPECT_EQ(Test_Support::Read_Bytes(Log), "procedure First is\nprocedure Bad is\nprocedure Last is\n");

    // Without the inputs that cannot be read or are listed, the run is clean.
    for (const char* Name : {"b-folder", "c-fifo", "d-dangling", "e-bad"}) fs::remove_all(Replay + "/" + Name);
    const End_To_End::Run_Result Clean = Run_Program(Python, {Script, Replay, Stub, "2.5"}, "", {}, 60);
    EXPECT_EQ(Clean.Output, "2 inputs, 0 listed\n");
    EXPECT_EQ(Clean.Errors, "");
    EXPECT_EQ(Clean.Status, 0);
}

// A folder that is missing or a file, a count of runs that is no whole
// number above 0 (or too big for the shell to count to), too many
// arguments, or a parse_bench that is missing or a folder: one line that
// names the fault, the usage, and status 2, before anything is parsed. An
// empty RUNS is the default.
TEST_F(Bench_Tools, Parse_Corpus_Checks_Its_Arguments_First)
{
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/bench/parse_corpus.sh";
    const std::string Usage = "usage: parse_corpus.sh FOLDER [RUNS]\n";
    const std::string Corpus = At("corpus"), File = At("corpus/main.adb"), Missing = At("missing");
    const auto Runs = [&](const std::string& Value) {
        return "parse_corpus.sh: RUNS must be a whole number above 0, not \"" + Value + "\"\n" + Usage;
    };
    const auto Bench = [&](const std::string& Path) {
        return "parse_corpus.sh: " + Path + " not found; build the tree first\n";
    };
    const struct {
        std::vector<std::string> Arguments;
        std::string Parse_Bench;
        std::string Errors;
        std::string Output; // the first line
        int Status;
    } Cases[] = {
        {{}, PARSE_BENCH_PROGRAM, Usage, "", 2},
        {{Missing}, PARSE_BENCH_PROGRAM, "parse_corpus.sh: " + Missing + " does not exist\n" + Usage, "", 2},
        {{File}, PARSE_BENCH_PROGRAM, "parse_corpus.sh: " + File + " is no folder\n" + Usage, "", 2},
        {{Corpus, "1", "2"}, PARSE_BENCH_PROGRAM, Usage, "", 2},
        {{Corpus, "abc"}, PARSE_BENCH_PROGRAM, Runs("abc"), "", 2},
        {{Corpus, "0"}, PARSE_BENCH_PROGRAM, Runs("0"), "", 2},
        {{Corpus, "00"}, PARSE_BENCH_PROGRAM, Runs("00"), "", 2},
        {{Corpus, "-1"}, PARSE_BENCH_PROGRAM, Runs("-1"), "", 2},
        {{Corpus, "+2"}, PARSE_BENCH_PROGRAM, Runs("+2"), "", 2},
        {{Corpus, "1.5"}, PARSE_BENCH_PROGRAM, Runs("1.5"), "", 2},
        {{Corpus, " 3"}, PARSE_BENCH_PROGRAM, Runs(" 3"), "", 2},
        {{Corpus, "99999999999999999999"}, PARSE_BENCH_PROGRAM, Runs("99999999999999999999"), "", 2},
        {{Corpus, "1"}, Missing, Bench(Missing), "", 2},
        {{Corpus, "1"}, Corpus, Bench(Corpus), "", 2},
        {{Corpus, "02"}, PARSE_BENCH_PROGRAM, "", "files 1: parsed 1, syntax errors 0, errors 0", 0},
        {{Corpus}, PARSE_BENCH_PROGRAM, "", "files 1: parsed 1, syntax errors 0, errors 0", 0},
        {{Corpus, ""}, PARSE_BENCH_PROGRAM, "", "files 1: parsed 1, syntax errors 0, errors 0", 0},
    };
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        std::vector<std::string> Arguments{Script};
        Arguments.insert(Arguments.end(), C.Arguments.begin(), C.Arguments.end());
        const End_To_End::Run_Result R = Run_Program("/bin/sh", Arguments, "", {{"PARSE_BENCH", C.Parse_Bench}}, 60);
        EXPECT_EQ(R.Output.substr(0, R.Output.find('\n')), C.Output) << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << Shown;
        EXPECT_EQ(R.Status, C.Status) << Shown;
    }
}

// A seed folder that exists as something else (a file, a FIFO, a link to
// nothing) or cannot be made, a COUNT that is no whole number, or too many
// arguments: one line that names the fault, the usage, and status 2, and
// nothing written; a file given as the folder is kept as it was.
TEST_F(Bench_Tools, Fuzz_Seeds_Writes_Only_Into_A_Folder)
{
    const std::string Python = On_Path("python3");
    if (Python.empty()) GTEST_SKIP() << "no python3 on PATH";
    const std::string Script = std::string(SCRUTOR_SOURCE_DIR) + "/bench/fuzz_seeds.py";
    const std::string Usage = "usage: python3 bench/fuzz_seeds.py FOLDER [COUNT]\n";
    const std::string File = At("corpus/main.adb"), Fifo = At("fifo"), Dangling = At("dangling"), Seeds = At("seeds");
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink(At("gone").c_str(), Dangling.c_str()), 0);
    const auto No_Folder = [&](const std::string& Path) {
        return "fuzz_seeds.py: " + Path + " exists and is no folder\n" + Usage;
    };
    const auto Count = [&](const std::string& Value) {
        return "fuzz_seeds.py: COUNT must be a whole number (0 or more), not \"" + Value + "\"\n" + Usage;
    };
    const struct {
        std::vector<std::string> Arguments;
        std::string Errors;
    } Cases[] = {
        {{File}, No_Folder(File)},
        {{Fifo}, No_Folder(Fifo)},
        {{Dangling}, No_Folder(Dangling)},
        {{File + "/seeds"}, "fuzz_seeds.py: the folder " + File + "/seeds cannot be made: Not a directory\n" + Usage},
        {{Seeds, "abc"}, Count("abc")},
        {{Seeds, ""}, Count("")},
        {{Seeds, "-1"}, Count("-1")},
        {{Seeds, "+2"}, Count("+2")},
        {{Seeds, " 2"}, Count(" 2")},
        {{Seeds, "1_0"}, Count("1_0")},
        {{Seeds, "1.5"}, Count("1.5")},
        {{Seeds, "1", "2"}, Usage},
    };
    const std::vector<std::string> Before = Listing();
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        std::vector<std::string> Arguments{Script};
        Arguments.insert(Arguments.end(), C.Arguments.begin(), C.Arguments.end());
        const End_To_End::Run_Result R = Run_Program(Python, Arguments, SCRUTOR_SOURCE_DIR, {}, 60);
        EXPECT_EQ(R.Output, "") << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << Shown;
        EXPECT_EQ(R.Status, 2) << Shown;
        EXPECT_FALSE(R.Timed_Out) << Shown;
        EXPECT_EQ(Listing(), Before) << Shown;
    }
    EXPECT_EQ(Test_Support::Read_Bytes(File), "procedure Main is\nbegin\n   null;\nend Main;\n");

    // A folder that is missing, and one that exists: the seeds are written.
    for (int Run = 0; Run < 2; ++Run) {
        const End_To_End::Run_Result R = Run_Program(Python, {Script, Seeds, "0"}, SCRUTOR_SOURCE_DIR, {}, 60);
        EXPECT_EQ(R.Errors, "") << "run " << Run;
        EXPECT_EQ(R.Status, 0) << "run " << Run;
        EXPECT_EQ(Test_Support::Read_Bytes(Seeds + "/seed0000").substr(0, 1), std::string(1, '\4')) << "run " << Run;
    }
}

// A count of runs that is no whole number above 0 (or more than an int
// holds), a program that is missing, a folder or not executable, or too few
// arguments: one line that names the fault, the usage, and status 2, before
// anything is run.
TEST_F(Bench_Tools, Process_Timer_Checks_Its_Arguments_First)
{
#ifndef PROCESS_TIMER_PROGRAM
    GTEST_SKIP() << "process_timer is built with the benchmarks";
#else
    const std::string Usage = "usage: process_timer RUNS PROGRAM [ARGUMENT...]\n";
    const std::string Missing = At("missing"), Plain = At("corpus/main.adb");
    const auto Runs = [&](const std::string& Value) {
        return "process_timer: RUNS must be a whole number above 0, not \"" + Value + "\"\n" + Usage;
    };
    const auto Program = [&](const std::string& Path, const std::string& Reason) {
        return "process_timer: cannot run " + Path + ": " + Reason + "\n" + Usage;
    };
    const struct {
        std::vector<std::string> Arguments;
        std::string Errors;
    } Cases[] = {
        {{}, Usage},
        {{"5"}, Usage},
        {{"abc", "/bin/true"}, Runs("abc")},
        {{"", "/bin/true"}, Runs("")},
        {{"0", "/bin/true"}, Runs("0")},
        {{"-1", "/bin/true"}, Runs("-1")},
        {{"+2", "/bin/true"}, Runs("+2")},
        {{" 2", "/bin/true"}, Runs(" 2")},
        {{"2x", "/bin/true"}, Runs("2x")},
        {{"1e3", "/bin/true"}, Runs("1e3")},
        {{"3000000000", "/bin/true"}, Runs("3000000000")},
        {{"1", Missing}, Program(Missing, "No such file or directory")},
        {{"1", "true"}, Program("true", "No such file or directory")},
        {{"1", Folder.string()}, Program(Folder.string(), "a folder")},
        {{"1", "/dev/null"}, Program("/dev/null", "no regular file")},
        {{"1", Plain}, Program(Plain, "not executable")},
    };
    for (const auto& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " [" + A + "]";
        const End_To_End::Run_Result R = Run_Program(PROCESS_TIMER_PROGRAM, C.Arguments, "", {}, 60);
        EXPECT_EQ(R.Output, "") << Shown;
        EXPECT_EQ(R.Errors, C.Errors) << Shown;
        EXPECT_EQ(R.Status, 2) << Shown;
    }

    const End_To_End::Run_Result R = Run_Program(PROCESS_TIMER_PROGRAM, {"03", "/bin/true", "ignored"}, "", {}, 60);
    EXPECT_EQ(R.Output.substr(0, 15), "runs 3  median ");
    EXPECT_EQ(R.Errors, "");
    EXPECT_EQ(R.Status, 0);
#endif
}

} // namespace
