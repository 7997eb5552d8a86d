// The console program on inputs that a repository or a CI job can hold and
// that must neither hang it nor garble its lines: a source with a UTF-8
// byte-order mark, and on Linux a FIFO or a link to a device as the file
// to check, as its specification or as the registry file, and a file name
// with control characters. Each run is stopped at a time limit, so that a
// run that would hang fails instead of holding the test up.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using End_To_End::Finding_Line;

#ifdef _WIN32
const std::string Line_End = "\r\n";
#else
const std::string Line_End = "\n";
#endif

const std::string Vorn = End_To_End::Platform_Name(VORN_PROGRAM);

// Far more than any of these runs takes, far less than a hung one. Under
// Wine a Windows program may take seconds just to start on a busy machine.
#ifdef _WIN32
constexpr int Time_Limit = 60;
#else
constexpr int Time_Limit = 5;
#endif

const std::string Mark = "\xEF\xBB\xBF";

// A name that, written as given, would end a log record and forge another.
const std::string Forging = "x.adb\n 99999.0000 (FFFF) => forged record\ny";

const char* const Clean_Spec = "package Pk is\n   procedure Run;\nend Pk;\n";
const char* const Clean_Body = "package body Pk is\n"
                               "   procedure Run is\n"
                               "   begin\n"
                               "      null;\n"
                               "   end Run;\n"
                               "end Pk;\n";
const char* const Spec_With_Finding = "package Pk is\n   Counter : Integer := 0;\n   procedure Run;\nend Pk;\n";
const char* const Body_With_Finding = "package body Pk is\n"
                                      "   procedure Run is\n"
                                      "   begin\n"
                                      "      <<Again>>\n"
                                      "      goto Again;\n"
                                      "   end Run;\n"
                                      "end Pk;\n";
const char* const Marked_Main = "--> STYLE : TORVANE\n"
                                "with Names;\n"
                                "procedure Marked is\n"
                                "begin\n"
                                "   Names.Max_count := Names.Max_count + 1;\n"
                                "end Marked;\n";

class Vorn_Odd_Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The same sources, once plain and once after a byte-order mark.
        Write("src/plain.ads", Spec_With_Finding);
        Write("src/plain.adb", Body_With_Finding);
        Write("src/marked.ads", Mark + Spec_With_Finding);
        Write("src/marked.adb", Mark + Body_With_Finding);
        Write("src/main.adb", Mark + "procedure Main is\nbegin\n   goto Main;\nend Main;\n");
        Write("src/torvane.adb", Mark + Marked_Main);
        Write("lib/names.ads", Mark + "package Names is\n   Max_count : Integer := 0;\nend Names;\n");
        Write("src/clean.ads", Clean_Spec);
        Write("src/clean.adb", Clean_Body);
        Write("registry/current_user.reg", "REGEDIT4\n\n[Software\\Ossory\\Vorn]\n\"Log\"=\"" + At("vorn.log") + "\"\n");
#ifndef _WIN32
        Write("src/pk.adb", Clean_Body);
        Write("src/dz.adb", Clean_Body);
        Write("lib/pk.ads", Clean_Spec);
        Write("lib/dz.ads", Spec_With_Finding);
        // Written as given: the test's own process has no trouble with it.
        Write("src/a\nb.ads", Spec_With_Finding);
        Write("src/a\nb.adb", Body_With_Finding);
        Write("src/a\tb.txt", "not Ada\n");
        Write("src/" + Forging + ".adb", "procedure P is\nbegin\n   null;\nend P;\n");
        Fifo("src/fifo.adb");
        Fifo("src/pk.ads");
        Fifo("registry/fifo.reg");
        fs::create_symlink("/dev/zero", At("src/zero.adb"));
        fs::create_symlink("/dev/zero", At("src/dz.ads"));
        fs::create_symlink("/dev/zero", At("registry/zero.reg"));
#endif
    }
    void Write(const std::string& Name, const std::string& Content) const
    {
        Test_Support::Write_Bytes(Root / fs::path(Name).make_preferred(), Content);
    }
#ifndef _WIN32
    void Fifo(const std::string& Name) const { ASSERT_EQ(0, ::mkfifo(At(Name).c_str(), 0600)) << Name; }
#endif
    // A name below the fixture root as the user types it on this platform.
    std::string At(const std::string& Name) const { return (Root / fs::path(Name).make_preferred()).string(); }

    Test_Support::Scratch_Folder Scratch;
    const fs::path Root = Scratch.Native_Path();
};

struct Odd_Case {
    std::vector<std::string> Arguments;
    std::vector<std::string> Expected; // the lines of standard output
    int Status;
    std::string Current_User = "current_user.reg"; // the registry file, in the fixture's registry folder
    std::vector<std::string> In_Log = {};          // texts the log must hold (Linux only)
};

TEST_F(Vorn_Odd_Files, End_At_Once_With_Their_Answer)
{
    const std::string Lib = At("lib");
    const std::vector<Odd_Case> Cases = {
        // A byte-order mark is not a character of the text: the same lines
        // and columns as without it, in a pair, alone and in a marked unit
        // whose dependency has one too.
        {{"plain.adb", ""},
         {Finding_Line("plain.ads", 2, 14, "No Variable In Specification"),
          Finding_Line("plain.adb", 5, 7, "No Goto Statements")},
         1},
        {{"marked.adb", ""},
         {Finding_Line("marked.ads", 2, 14, "No Variable In Specification"),
          Finding_Line("marked.adb", 5, 7, "No Goto Statements")},
         1},
        {{"main.adb", ""}, {Finding_Line("main.adb", 3, 4, "No Goto Statements")}, 1},
        {{"torvane.adb", Lib}, {"VORN completed successfully."}, 0},
        {{"torvane.adb", ""},
         {Finding_Line("torvane.adb", 5, 10, "Bad Identifier"), Finding_Line("torvane.adb", 5, 29, "Bad Identifier")},
         1},
#ifndef _WIN32
        // A FIFO without a writer, or a link to a device that never ends, as
        // the file to check: a file that cannot be opened.
        {{"fifo.adb", ""},
         {Finding_Line("fifo.adb", 0, 0, "Internal Error")},
         1,
         "current_user.reg",
         {"Check: fifo.adb", "Scrutor.Check_Source exception: Exception = SCRUTOR.VORN.SOURCE_FILE.NAME_ERROR"}},
        {{"zero.adb", ""},
         {Finding_Line("zero.adb", 0, 0, "Internal Error")},
         1,
         "current_user.reg",
         {"Check: zero.adb", "Scrutor.Check_Source exception: Exception = SCRUTOR.VORN.SOURCE_FILE.NAME_ERROR"}},
        // As the specification beside the body: no specification, the
        // search goes on along the path.
        {{"pk.adb", Lib}, {"VORN completed successfully."}, 0},
        {{"pk.adb", ""}, {"VORN: Specification for \"pk.adb\" not found!"}, 1},
        {{"dz.adb", Lib}, {Finding_Line(At("lib/dz.ads"), 2, 14, "No Variable In Specification")}, 1},
        // As the registry file: a store that cannot be read, which the log
        // (configured in the other root) reports.
        {{"clean.adb", ""},
         {"VORN completed successfully."},
         0,
         "fifo.reg",
         {"Registry file " + At("registry/fifo.reg") + ", cannot be read: not a regular file"}},
        {{"clean.adb", ""},
         {"VORN completed successfully."},
         0,
         "zero.reg",
         {"Registry file " + At("registry/zero.reg") + ", cannot be read: not a regular file"}},
        // Control characters in a name are shown as "?" in every line, and
        // in the log's records, which no name can end early or forge.
        {{"a\nb.adb", ""},
         {Finding_Line("a?b.ads", 2, 14, "No Variable In Specification"),
          Finding_Line("a?b.adb", 5, 7, "No Goto Statements")},
         1,
         "current_user.reg",
         {"=> Torvane_Unit.Analyse (a?b.adb, )\r\n", "=> Check: a?b.ads & a?b.adb\r\n"}},
        {{Forging + ".adb", "x\ty;\r\n" + Lib},
         {"VORN completed successfully."},
         0,
         "current_user.reg",
         {"=> Torvane_Unit.Analyse (x.adb? 99999.0000 (FFFF) => forged record?y.adb, x?y;??" + Lib + ")\r\n",
          "=> Check: x.adb? 99999.0000 (FFFF) => forged record?y.adb\r\n"}},
        {{"x\r\n\x1B[2Jy.adb", ""}, {"VORN: File \"x???[2Jy.adb\" not found!"}, 1},
        {{"a\nb", ""}, {"VORN: Missing file extension for a?b"}, 1},
        {{"a\tb.txt", ""}, {"VORN: Unknown file extension for a?b.txt"}, 1},
#endif
    };
    for (const Odd_Case& C : Cases) {
        std::string Shown;
        for (const std::string& A : C.Arguments) Shown += " " + ::testing::PrintToString(A);
        std::error_code Ignored;
        fs::remove(At("vorn.log"), Ignored);
        // On Linux the log is configured in the current user's registry
        // file, or in the local machine's when that one is the odd file.
        const bool Odd_Store = C.Current_User != "current_user.reg";
        const End_To_End::Run_Result R = End_To_End::Run_Program(
            Vorn, C.Arguments, At("src"),
            {{"OSSORY_REGISTRY_CURRENT_USER", At("registry/" + C.Current_User)},
             {"OSSORY_REGISTRY_LOCAL_MACHINE", Odd_Store ? At("registry/current_user.reg") : At("registry/none.reg")}},
            Time_Limit);
        EXPECT_FALSE(R.Timed_Out) << "vorn" << Shown;
        std::string Expected;
        for (const std::string& Line : C.Expected) Expected += Line + Line_End;
        EXPECT_EQ(R.Output, Expected) << "vorn" << Shown;
        EXPECT_EQ(R.Errors, "") << "vorn" << Shown;
        EXPECT_EQ(R.Status, C.Status) << "vorn" << Shown;
        if (C.In_Log.empty()) continue;
        const std::string Log = Test_Support::Read_Bytes(At("vorn.log"));
        for (const std::string& Text : C.In_Log)
            EXPECT_NE(Log.find(Text), std::string::npos) << "vorn" << Shown << ": " << ::testing::PrintToString(Text) << "\n" << Log;
        EXPECT_EQ(Log.find("\n 99999.0000"), std::string::npos) << "vorn" << Shown << "\n" << Log;
    }
    // Nothing was written into the odd registry files.
    EXPECT_FALSE(fs::exists(At("registry/fifo.reg.lock")));
    EXPECT_FALSE(fs::exists(At("registry/zero.reg.lock")));
}

#ifndef _WIN32
// A specification that is there but cannot be opened (no read permission):
// its Internal Error alone, nothing of its body judged against it.
TEST_F(Vorn_Odd_Files, A_Specification_That_Cannot_Be_Opened_Gives_Its_Error_Alone)
{
    Write("src/locked.adb", "with Calendar;\n" + std::string(Clean_Body));
    Write("src/locked.ads", Clean_Spec);
    const std::string Spec = At("src/locked.ads");
    if (!Test_Support::Make_Unopenable(Spec)) GTEST_SKIP() << "no file here that cannot be opened";
    const End_To_End::Run_Result R =
        End_To_End::Run_Program(Vorn, {"locked.adb", ""}, At("src"),
                                {{"OSSORY_REGISTRY_CURRENT_USER", At("registry/none.reg")},
                                 {"OSSORY_REGISTRY_LOCAL_MACHINE", At("registry/none.reg")}},
                                Time_Limit);
    EXPECT_EQ(R.Output, Finding_Line("locked.ads", 0, 0, "Internal Error") + Line_End +
                            Finding_Line("locked.adb", 1, 6, "Unused Unit") + Line_End);
    EXPECT_EQ(R.Errors, "");
    EXPECT_EQ(R.Status, 1);
}
#endif

} // namespace
