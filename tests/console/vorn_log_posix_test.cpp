// The log records of a console run, with the log configured through the
// registry file of the Linux target: the analysis, the irregular names
// handed to the check, the check.

#include "foundation/testing/test_support.hpp"
#include "tests/console/program_runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

// The messages of the log's records after its two header records.
std::vector<std::string> Messages_After_Header(const fs::path& File)
{
    const std::string Text = Test_Support::Read_Bytes(File);
    static const std::regex Record(R"( \d{1,5}\.\d{4} \(([0-9A-F]{4}|[0-9A-F]{8})\) => (.*)\r)");
    std::vector<std::string> Messages;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find('\n', Start)) != std::string::npos; Start = End + 1) {
        std::smatch Match;
        const std::string Line = Text.substr(Start, End - Start);
        Messages.push_back(std::regex_match(Line, Match, Record) ? Match[2].str() : "line: " + Line);
    }
    if (Messages.size() >= 2) Messages.erase(Messages.begin(), Messages.begin() + 2);
    return Messages;
}

// A scratch folder whose registry file names the log vorn.log in it.
class Vorn_Log : public ::testing::Test {
protected:
    Vorn_Log()
    {
        Test_Support::Write_Bytes(Folder / "current_user.reg",
                                  "REGEDIT4\n\n[Software\\Ossory\\Vorn]\n\"Log\"=\"" + Log_File.string() + "\"\n");
    }

    // The console run with Arguments in the folder From, with the log or,
    // Logged false, without one.
    End_To_End::Run_Result Run(const std::vector<std::string>& Arguments, const fs::path& From,
                               bool Logged = true) const
    {
        return End_To_End::Run_Program(
            VORN_PROGRAM, Arguments, From.string(),
            {{"OSSORY_REGISTRY_CURRENT_USER", (Folder / (Logged ? "current_user.reg" : "none.reg")).string()},
             {"OSSORY_REGISTRY_LOCAL_MACHINE", (Folder / "none.reg").string()}});
    }

    const Test_Support::Scratch_Folder Scratch;
    const fs::path Folder = Scratch.Native_Path();
    const fs::path Log_File = Folder / "vorn.log";
};

TEST_F(Vorn_Log, Analysis_Irregular_Names_And_Check)
{
    Test_Support::Write_Bytes(Folder / "lib/names.ads",
                              "package Names is\n   Max_count, Min_count : Integer := 0;\nend Names;\n");
    Test_Support::Write_Bytes(Folder / "src/marked.adb", "--> STYLE : TORVANE\n"
                                                         "with Names;\n"
                                                         "procedure Marked is\n"
                                                         "begin\n"
                                                         "   Names.Max_count := Names.Min_count;\n"
                                                         "end Marked;\n");
    const std::string Lib = (Folder / "lib").string();
    const End_To_End::Run_Result R = Run({"marked.adb", Lib}, Folder / "src");
    EXPECT_EQ(R.Output, "VORN completed successfully.\n");
    EXPECT_EQ(R.Errors, "");
    EXPECT_EQ(Messages_After_Header(Log_File),
              (std::vector<std::string>{"Torvane_Unit.Analyse (marked.adb, " + Lib + ")",
                                        "Irregular Specification Name => Min_count",
                                        "Irregular Specification Name => Max_count", "Start", "Check: marked.adb"}));
}

// A specification is checked alone whatever it holds; its analysis parses
// it only for what it can tell, which here is the record of its failure:
// that record is there when a log is open, and the findings are the same
// without one.
TEST_F(Vorn_Log, A_Specification_Nested_Too_Deep_Leaves_The_Analysis_Record)
{
    std::string Deep = "package Deep is\n   X : constant Integer :=\n";
    for (int Line = 0; Line < 45; ++Line) Deep += std::string(10, '(') + "\n";
    Deep += "1";
    for (int Line = 0; Line < 45; ++Line) Deep += std::string(10, ')') + "\n";
    Test_Support::Write_Bytes(Folder / "src/deep.ads", Deep + ";\nend Deep;\n");
    const End_To_End::Run_Result Logged = Run({"deep.ads", ""}, Folder / "src");
    const End_To_End::Run_Result Unlogged = Run({"deep.ads", ""}, Folder / "src", false);
    EXPECT_EQ(Logged.Output, "VORN \"deep.ads/43/0\" Internal Error\n");
    EXPECT_EQ(Unlogged.Output, Logged.Output);
    EXPECT_EQ(Unlogged.Errors, "");
    const std::vector<std::string> Messages = Messages_After_Header(Log_File);
    ASSERT_GE(Messages.size(), 2u);
    EXPECT_EQ(Messages[0], "Torvane_Unit.Analyse (deep.ads, )");
    EXPECT_EQ(Messages[1], "Torvane_Unit.Analyse (deep.ads): Exception = TORVANE_UNIT.A95.NESTING_TOO_DEEP");
}

} // namespace
