/*
 * Checks the log in two ways: the formatting functions by tables of cases, and whole log files
 * through a fixture that works on an emptied registry and a scratch folder. A file test sets the
 * registry values with Configure, lets a log write, and reads the messages back with Messages_Of
 * or Records_Of. Configure has to come before Start, which is where the log reads its settings.
 * Most tests also let the log object go before they read the file, because records may still be
 * buffered until then.
 */
#include "foundation/log.hpp"

#include "foundation/testing/test_support.hpp"
#include "foundation/unsigned.hpp"
#include "foundation/windows_registry.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

namespace Registry = Windows::Registry;
using Registry::Root_Key;
using Test_Support::Log_Key;
using Lines = std::vector<std::string>;

// The date is arbitrary, as a record line shows only the time of day.
Windows::System_Time At(int Hour, int Minute, int Second, int Milliseconds)
{
    Windows::System_Time T;
    T.Year = 2024;
    T.Month = 5;
    T.Day = 17;
    T.Hour = static_cast<std::uint16_t>(Hour);
    T.Minute = static_cast<std::uint16_t>(Minute);
    T.Second = static_cast<std::uint16_t>(Second);
    T.Milliseconds = static_cast<std::uint16_t>(Milliseconds);
    return T;
}

TEST(Log_Format, Record_Lines)
{
    // The decimals follow from whole units of 1/16384 s: 250 ms is exactly 4096 units, 999 ms is
    // cut to 16367 and shows as .9990, and 1 ms is cut to 16 and shows as .0010. UTF-8 bytes above
    // 7F are not control characters and pass unchanged, while 7F itself becomes "?".
    struct Case {
        Windows::System_Time Time;
        std::uint32_t Thread;
        const char* Message;
        const char* Line;
    } Cases[] = {
        {At(13, 5, 7, 250), 0x0A1C, "Start", " 47107.2500 (0A1C) => Start"},
        {At(13, 5, 7, 5), 0x0A1C, "Start", " 47107.0049 (0A1C) => Start"},
        {At(0, 0, 0, 0), 0, "", " 0.0000 (0000) => "},
        {At(23, 59, 59, 999), 0xFFFF, "x", " 86399.9990 (FFFF) => x"},
        {At(0, 0, 1, 1), 0x12345, "wide", " 1.0010 (00012345) => wide"}, // an id above FFFF keeps its digits
        // Every control character of a message is shown as "?": the record
        // stays one line, and no text in it can add one of its own.
        {At(0, 0, 0, 0), 7, "a\r\nb", " 0.0000 (0007) => a??b"},
        {At(0, 0, 0, 0), 7, "x\n 99999.0000 (FFFF) => forged\ty\x7F\x1B[2J",
         " 0.0000 (0007) => x? 99999.0000 (FFFF) => forged?y??[2J"},
        {At(0, 0, 0, 0), 7, "gr\xC3\xBC\xC3\x9F \"/\\~", " 0.0000 (0007) => gr\xC3\xBC\xC3\x9F \"/\\~"},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Line, Log::Record_Line(C.Time, C.Thread, C.Message));
}

TEST(Log_Format, Overflow_Names)
{
    // Both kinds of separator end a folder name, and only the last "." starts the extension, so
    // check.old.log becomes check.old_2.log.
    struct Case {
        const char* Path;
        const char* Overflow;
    } Cases[] = {
        {"D:\\logs\\check.log", "D:\\logs\\check_2.log"},
        {"D:\\logs\\check", "D:\\logs\\check_2"},
        {"D:\\my.logs\\check", "D:\\my.logs\\check_2"}, // a "." in a folder name does not count
        {"/var/my.logs/check", "/var/my.logs/check_2"},
        {"/var/log/vorn.log", "/var/log/vorn_2.log"},
        {"check.old.log", "check.old_2.log"},
        {"check", "check_2"},
    };
    for (const Case& C : Cases) EXPECT_EQ(C.Overflow, Log::Overflow_Name(C.Path));
}

class Log_File : public ::testing::Test {
protected:
    // Emptied before and after each test, so that no setting passes from one test to another in
    // either direction.
    void SetUp() override { Test_Support::Fresh_Registry(); }
    void TearDown() override { Test_Support::Fresh_Registry(); }

    // The log's key under Root with the values given; "" leaves a value out.
    void Configure(Root_Key Root, const std::string& Path, long Limit = -1)
    {
        Registry::Set_Root(Root);
        Registry::Create_Key(Log_Key);
        if (!Path.empty()) Registry::Set_String("Log", Path);
        // A negative limit leaves the value out, which is not the same as 0: a stored 0 means that
        // the log never rotates.
        if (Limit >= 0) Registry::Set_Dword("Log Limit", static_cast<std::uint32_t>(Limit));
        Registry::Set_Root(Root_Key::Current_User);
    }

    // A log started, given the messages, and finished.
    void Run(const Lines& Messages)
    {
        // Log is local, so its file is written out and closed on return and the caller can read it
        // complete.
        Log::Log_Object Log;
        Log.Start(false);
        for (const std::string& M : Messages) Log.Put(M);
    }

    // The messages of a log file: each record line without time and thread,
    // checked for its form; the rotation lines as they stand.
    Lines Messages_Of(const std::string& Path)
    {
        // The groups are the seconds, the four decimals, the thread id and the message.
        static const std::regex Record(R"( (\d+)\.(\d{4}) \(([0-9A-F]{4}|[0-9A-F]{8})\) => (.*))");
        Lines Result;
        for (const std::string& Line : Test_Support::Lines_Of(Test_Support::Read_File(Path))) {
            std::smatch Match;
            if (std::regex_match(Line, Match, Record)) {
                EXPECT_LT(std::stoi(Match[1]), 86400);
                // An eight-digit id that begins with "0000" would have fitted in four digits.
                EXPECT_TRUE(Match[3].length() == 4 || Match[3].str().substr(0, 4) != "0000") << Line;
                Result.push_back(Match[4]);
            } else {
                // The mark tells a line without time and thread from a record with the same text.
                Result.push_back("unformed: " + Line);
            }
        }
        return Result;
    }

    // The messages after the two lines a file begins with.
    Lines Records_Of(const std::string& Path)
    {
        Lines All = Messages_Of(Path);
        // Serves a first file, with its two header lines, as well as a later one, with its two
        // rotation lines. A shorter file gives no records instead of an invalid range.
        return All.size() < 2 ? Lines() : Lines(All.begin() + 2, All.end());
    }

    // A set, since a directory is listed in no fixed order.
    std::set<std::string> Files() const
    {
        std::set<std::string> Names;
        for (auto& Entry : std::filesystem::directory_iterator(Scratch.Path()))
            Names.insert(Entry.path().filename().string());
        return Names;
    }

    // As Messages_Of returns them: these two lines carry no time or thread, hence the mark in
    // front.
    Lines Rotation_Lines(std::uint32_t Limit) const
    {
        return {"unformed: The log file reached it's maximum size of " + std::to_string(Limit) + " records",
                "unformed: These records are now stored in the file " + Overflow()};
    }

    std::string Path() const { return Scratch / "check.log"; }
    std::string Overflow() const { return Scratch / "check_2.log"; }

    Test_Support::Scratch_Folder Scratch;
};

TEST_F(Log_File, Nothing_Is_Written_Without_A_Path)
{
    // A limit alone opens no log; it takes a path under one of the two roots.
    Configure(Root_Key::Current_User, "", 5);
    Configure(Root_Key::Local_Machine, "", 5);
    Log::Log_Object Log;
    Log.Start(false);
    Log.Put("lost");
    Log.Put_Exception("Where", Registry::Key_Not_Found());
    EXPECT_TRUE(Files().empty());
}

TEST_F(Log_File, Header_Lines_And_Records)
{
    Configure(Root_Key::Current_User, Path());
    Run({"Start", "two\r\nlines", ""});
    Lines Got = Messages_Of(Path());
    // Two header lines and three records; the empty message counts as a record too.
    ASSERT_EQ(5u, Got.size());
    EXPECT_EQ("Foundation Tests version 1.0.0", Got[0]);
    EXPECT_EQ("Log created ", Got[1].substr(0, 12));
    EXPECT_GT(Got[1].size(), 14u);
    EXPECT_EQ((Lines{"Start", "two??lines", ""}), Lines(Got.begin() + 2, Got.end()));
    std::string Thread = Windows::Thread_Id() <= 0xFFFF
                           ? Unsigned::Hex_Image_16(static_cast<std::uint16_t>(Windows::Thread_Id()))
                           : Unsigned::Hex_Image_32(Windows::Thread_Id());
    // The log wrote on this same thread, so the id must match. Searching the raw text also checks
    // the CR LF, which the comparison of split lines does not show.
    EXPECT_NE(std::string::npos, Test_Support::Read_File(Path()).find(" (" + Thread + ") => Start\r\n"));
}

TEST_F(Log_File, Rotates_At_The_Limit_And_Keeps_Two_Files)
{
    Configure(Root_Key::Current_User, Path(), 5);
    Lines Records;
    for (int I = 1; I <= 10; ++I) Records.push_back("R" + std::to_string(I));
    Run(Records);
    // First file: 2 header lines and R1 .. R3; then 2 rotation lines and
    // three records per file.
    Lines Current = Rotation_Lines(5), Previous = Rotation_Lines(5);
    // R4, R7 and R10 each find five records in the file and begin a new one. The last renaming
    // replaced the file with R4 .. R6, so R1 .. R6 are gone.
    Current.push_back("R10");
    for (const char* R : {"R7", "R8", "R9"}) Previous.push_back(R);
    EXPECT_EQ(Current, Messages_Of(Path()));
    EXPECT_EQ(Previous, Messages_Of(Overflow()));
    EXPECT_EQ((std::set<std::string>{"check.log", "check_2.log"}), Files());
}

TEST_F(Log_File, A_Limit_Of_One_Rotates_At_Every_Record)
{
    // The two rotation lines alone exceed this limit, so each new file takes one record before the
    // next one rotates it. Already the second header line does so.
    Configure(Root_Key::Current_User, Path(), 1);
    Run({"R1", "R2", "R3"});
    Lines Current = Rotation_Lines(1), Previous = Rotation_Lines(1);
    Current.push_back("R3");
    Previous.push_back("R2");
    EXPECT_EQ(Current, Messages_Of(Path()));
    EXPECT_EQ(Previous, Messages_Of(Overflow()));
}

// A file name or a search path with control characters in a record, as
// both programs write them: each shows as "?", so that the record stays one
// line, counted once, and no name can end it early or forge one of its own.
TEST_F(Log_File, Control_Characters_In_A_Name_Never_End_A_Record)
{
    // Two header lines and the first two records reach the limit, and the third record rotates.
    // That is why the first two are looked for in the overflow file; a message counted as several
    // records would move them.
    Configure(Root_Key::Current_User, Path(), 4);
    Run({"Torvane_Unit.Analyse (a\nb.adb, src;x\ty\r\nz)", "Check: x.adb\n 99999.0000 (FFFF) => forged\r\ny.adb",
         "Prepare: t\tab.adb"});
    EXPECT_EQ((Lines{"Torvane_Unit.Analyse (a?b.adb, src;x?y??z)", "Check: x.adb? 99999.0000 (FFFF) => forged??y.adb"}),
              Records_Of(Overflow()));
    EXPECT_EQ((Lines{"Prepare: t?ab.adb"}), Records_Of(Path()));
}

TEST_F(Log_File, A_Limit_Of_Zero_Never_Rotates)
{
    // The 0 is a value that was read, so the default limit does not replace it.
    Configure(Root_Key::Current_User, Path(), 0);
    Test_Support::Write_File(Overflow(), "older generation");
    Run(Lines(200, "record"));
    EXPECT_EQ(202u, Messages_Of(Path()).size());
    EXPECT_EQ("older generation", Test_Support::Read_File(Overflow())); // no overflow name, nothing deleted
}

TEST_F(Log_File, The_Default_Limit)
{
    Configure(Root_Key::Current_User, Path());
    Registry::Open_Key(Log_Key);
    // A value of the wrong type counts as no limit at all and the default applies. Had the 3 been
    // taken, the twelve lines would not be in one file.
    Registry::Set_String("Log Limit", "3"); // not a REG_DWORD
    Registry::Set_Root(Root_Key::Current_User);
    Test_Support::Write_File(Overflow(), "older generation");
    Run(Lines(10, "record"));
    EXPECT_FALSE(Test_Support::Exists(Overflow())); // a limit, so the old overflow file went
    EXPECT_EQ(12u, Messages_Of(Path()).size());
}

TEST_F(Log_File, An_Existing_Log_Is_Emptied_At_Start)
{
    Configure(Root_Key::Current_User, Path(), 100);
    Test_Support::Write_File(Path(), "old records\r\n");
    Run({"new"});
    EXPECT_EQ("new", Messages_Of(Path()).back());
    // Two header lines and "new"; a line kept from the old file would make four.
    EXPECT_EQ(3u, Messages_Of(Path()).size());
}

TEST_F(Log_File, The_Machine_Key_Serves_When_The_User_Key_Has_No_Path)
{
    Configure(Root_Key::Current_User, "", 100);
    // The limit must come from the same key as the path. With 3, the header lines and R1 fill the
    // file and R2 rotates it; with the user's 100, R1 would still be there beside R2.
    Configure(Root_Key::Local_Machine, Path(), 3);
    Run({"R1", "R2"});
    EXPECT_EQ((Lines{"R2"}), Records_Of(Path()));
}

TEST_F(Log_File, The_Machine_Key_Is_Not_Asked_When_The_Users_File_Cannot_Be_Made)
{
    // The folder "missing" does not exist, so the file cannot be made. The search has ended by
    // then, and the machine's path, which would work, stays unused.
    Configure(Root_Key::Current_User, Scratch / "missing\\check.log");
    Configure(Root_Key::Local_Machine, Path());
    Run({"lost"});
    EXPECT_TRUE(Files().empty());
}

TEST_F(Log_File, Start_Restores_The_Registrys_Current_Key)
{
    Configure(Root_Key::Current_User, Path());
    // Starting from the machine root makes the restoring visible, because the log's search sets
    // the user root first and finds its path there.
    Registry::Set_Root(Root_Key::Local_Machine);
    Registry::Create_Key(Test_Support::Test_Key + "\\Current");
    Run({});
    EXPECT_EQ(Root_Key::Local_Machine, Registry::Current_Root());
    std::string Expected = Test_Support::Test_Key + "\\Current";
    // The name is plain ASCII, so copying it character by character gives the UTF-16 form.
    EXPECT_EQ(std::u16string(Expected.begin(), Expected.end()), Registry::Current_Key_Name());
}

TEST_F(Log_File, Flushing_Each_Record)
{
    Configure(Root_Key::Current_User, Path());
    Log::Log_Object Log;
    Log.Start(true);
    Log.Put("on the disk at once");
    // Read while Log still holds the file open, so the record is found only if Put has flushed it.
    EXPECT_EQ("on the disk at once", Messages_Of(Path()).back());
}

TEST_F(Log_File, Exceptions)
{
    Configure(Root_Key::Current_User, Path());
    {
        Log::Log_Object Log;
        Log.Start(false);
        // A named error shows its name once, with no detail after it.
        Log.Put_Exception("Control.Start", Registry::Key_Not_Found());
        Log.Put_Exception("Scrutor.Check_Source exception", std::runtime_error("detail"));
        // An int is not a std::exception, so there is neither a name nor a detail to show.
        Log.Put_Exception("Control.Save_As", std::make_exception_ptr(42));
        // Passed as a pointer, yet recorded like a reference, since the exception is rethrown and
        // caught by its base.
        Log.Put_Exception("Control.Scrutor", std::make_exception_ptr(Registry::Overflow()));
    }
    EXPECT_EQ((Lines{"Control.Start: Exception = WINDOWS.REGISTRY.KEY_NOT_FOUND",
                     "Scrutor.Check_Source exception: Exception = std::runtime_error: detail",
                     "Control.Save_As: Unknown Exception", "Control.Scrutor: Exception = WINDOWS.REGISTRY.OVERFLOW"}),
              Records_Of(Path()));
}

TEST_F(Log_File, Threads_Write_Whole_Records)
{
    // No rotation, so that all 200 records stay in one file with the two header lines.
    Configure(Root_Key::Current_User, Path(), 0);
    {
        Log::Log_Object Log;
        Log.Start(false);
        std::vector<std::thread> Writers;
        for (int W = 0; W < 4; ++W)
            Writers.emplace_back([&Log, W] {
                for (int I = 0; I < 50; ++I) Log.Put("W" + std::to_string(W) + " " + std::to_string(I));
            });
        for (std::thread& T : Writers) T.join();
    }
    Lines Got = Messages_Of(Path());
    ASSERT_EQ(202u, Got.size());
    // The number due next from each writer. The writers may interleave in any way, but the records
    // of one thread must keep their order, with none lost or doubled.
    int Next[4] = {0, 0, 0, 0};
    for (std::size_t I = 2; I < Got.size(); ++I) {
        // Stops the test on a garbled record before its second character is used as an index.
        ASSERT_EQ('W', Got[I][0]) << Got[I];
        int W = Got[I][1] - '0';
        EXPECT_EQ("W" + std::to_string(W) + " " + std::to_string(Next[W]++), Got[I]);
    }
}

} // namespace
