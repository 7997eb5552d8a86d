// The log of a program, configured through a registry file named by
// OSSORY_REGISTRY_CURRENT_USER: the record form, rotation at the limit and
// no more than two files.

#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The message of a record line; the line itself when it is no record.
std::string Message_Of(const std::string& Line)
{
    // A line such as " 12.0345 (01AF) => R1" yields "R1": group 1 is the hex number in the
    // parentheses, so the message is group 2.
    static const std::regex Record(R"( \d{1,5}\.\d{4} \(([0-9A-F]{4}|[0-9A-F]{8})\) => (.*))");
    std::smatch Match;
    // The whole line must match, so a malformed record comes back with the "line: " prefix and
    // fails a comparison with the plain message.
    return std::regex_match(Line, Match, Record) ? Match[2].str() : "line: " + Line;
}

class Log_End_To_End : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = Scratch.Native_Path();
        // The logs get a folder apart from the registry file, so that a test can list it and find
        // nothing but what the writer made.
        fs::create_directories(Folder / "logs");
        Registry_File = Folder / "current_user.reg";
        Test_Support::Write_Bytes(Registry_File, "REGEDIT4\n\n[Software\\Ossory\\Vorn]\n\"Log\"=\"" +
                                                     Log_File().string() + "\"\n\"Log Limit\"=dword:00000005\n");
    }

    fs::path Log_File() const { return Folder / "logs" / "vorn.log"; }
    fs::path Overflow_File() const { return Folder / "logs" / "vorn_2.log"; }

    int Run_Writer(int Records)
    {
        // The assignments before the command hold for this one process. Nothing here creates
        // none.reg, and the single quotes keep paths with spaces whole.
        std::string Command = "OSSORY_REGISTRY_CURRENT_USER='" + Registry_File.string()
                            + "' OSSORY_REGISTRY_LOCAL_MACHINE='" + (Folder / "none.reg").string() + "' '"
                            + LOG_WRITER + "'";
        for (int I = 1; I <= Records; ++I) Command += " R" + std::to_string(I);
        int Status = std::system(Command.c_str());
        // A writer ended by a signal has no exit code; -1 makes the callers' check for 0 fail.
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }

    std::vector<std::string> Messages(const fs::path& File)
    {
        std::vector<std::string> Result;
        for (const std::string& Line : Test_Support::Lines_Of(Test_Support::Read_Bytes(File))) Result.push_back(Message_Of(Line));
        return Result;
    }

    Test_Support::Scratch_Folder Scratch;
    fs::path Folder, Registry_File;
};

TEST_F(Log_End_To_End, A_Small_Run_Fits_In_One_File)
{
    ASSERT_EQ(0, Run_Writer(2));
    std::vector<std::string> Got = Messages(Log_File());
    // Two opening records and R1, R2 make 4, below the limit of 5.
    ASSERT_EQ(4u, Got.size());
    EXPECT_EQ("Vorn version 1.0.0", Got[0]);
    EXPECT_EQ("Log created ", Got[1].substr(0, 12));
    EXPECT_EQ("R1", Got[2]);
    EXPECT_EQ("R2", Got[3]);
    EXPECT_FALSE(fs::exists(Overflow_File()));
}

TEST_F(Log_End_To_End, Rotates_At_The_Limit_And_Keeps_Two_Files)
{
    ASSERT_EQ(0, Run_Writer(9));
    const std::string Reached = "line: The log file reached it's maximum size of 5 records";
    const std::string Stored = "line: These records are now stored in the file " + Overflow_File().string();
    // The opening records and R1 to R3 fill the first file. Each later file starts with the two
    // notices, which leaves room for three records: R4 to R6, then R7 to R9. The second rotation
    // displaces the file with R1 to R3.
    EXPECT_EQ((std::vector<std::string>{Reached, Stored, "R7", "R8", "R9"}), Messages(Log_File()));
    EXPECT_EQ((std::vector<std::string>{Reached, Stored, "R4", "R5", "R6"}), Messages(Overflow_File()));
    std::set<std::string> Files;
    for (auto& Entry : fs::directory_iterator(Folder / "logs")) Files.insert(Entry.path().filename().string());
    EXPECT_EQ((std::set<std::string>{"vorn.log", "vorn_2.log"}), Files);

    // A second run begins afresh: the old overflow file goes at once.
    ASSERT_EQ(0, Run_Writer(1));
    // Two opening records and R1.
    EXPECT_EQ(3u, Messages(Log_File()).size());
    EXPECT_FALSE(fs::exists(Overflow_File()));
}

TEST_F(Log_End_To_End, Without_A_Configured_Path_Nothing_Is_Written)
{
    // Replaces the configuration from SetUp, leaving out only the path.
    Test_Support::Write_Bytes(Registry_File, "REGEDIT4\n\n[Software\\Ossory\\Vorn]\n\"Log Limit\"=dword:00000005\n");
    ASSERT_EQ(0, Run_Writer(3));
    EXPECT_TRUE(fs::is_empty(Folder / "logs"));
}

} // namespace
