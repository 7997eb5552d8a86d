// Linux only: problems of the registry files reach the log.

#include "foundation/log.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/windows_registry.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Log_Posix, A_Malformed_Registry_File_Is_Recorded)
{
    Test_Support::Fresh_Registry();
    // Problems gathered before this test would otherwise be recorded too and upset the count of
    // lines.
    Windows::Registry::Take_Problems();
    Test_Support::Scratch_Folder Scratch;
    std::string User_File = Test_Support::Registry_File(Windows::Registry::Root_Key::Current_User);
    Test_Support::Write_File(User_File, "REGEDIT4\n\n[" + Test_Support::Log_Key + "]\n\"Log\"=\"" + Scratch.Path()
                                            + "/check.log\"\n\"Log Limit\"=100\n");
    {
        Log::Log_Object Log;
        Log.Start(false);
        Log.Put("after");
    }
    std::vector<std::string> Lines = Test_Support::Lines_Of(Test_Support::Read_File(Scratch.Path() + "/check.log"));
    // Two header lines, then the problem from Start, then the record put.
    ASSERT_EQ(4u, Lines.size());
    EXPECT_NE(std::string::npos, Lines[2].find(") => Registry file " + User_File
                                               + ", line 5: not a value: \"Log Limit\"=100"));
    EXPECT_NE(std::string::npos, Lines[3].find(") => after"));
    Test_Support::Fresh_Registry();
}

} // namespace
