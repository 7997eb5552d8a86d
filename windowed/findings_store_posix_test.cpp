// The findings store and result tree, the editor launch and the reports,
// fed through the engine's sink calls.

#include "windowed/testing/program_fixture.hpp"

#include "engine/finding_kinds.hpp"
#include "windowed/findings_store.hpp"
#include "windowed/reports.hpp"

namespace {

using namespace Windowed_Test;
namespace Stand_In = Gui_Stand_In;
using Scrutor::Defect_Kind;
using Scrutor::No_Column;
using Scrutor::Style_Kind;

// Runs each test on a started program and offers one small search to feed it. Feed_Call makes a
// single sink call, so a test can show the findings between any two of them; Feed makes all eight
// and shows the findings once at the end. Tests that need other findings make their own sink
// calls.
class Findings : public Program {
protected:
    void SetUp() override
    {
        Program::SetUp();
        Control::Start();
    }

    // The sink calls of a small search over two files, in the order the
    // engine makes them.
    static constexpr int Feed_Calls = 8;
    // Calls 0 and 4 only change the current file; the others each bring a finding. These are
    // numbered from 1 as they arrive, so calls 1, 2, 3, 5, 6 and 7 give the numbers 1 to 6 that
    // stand in square brackets in the expected trees. With the switch off, call 7 is dropped and
    // the numbers end at 5.
    static void Feed_Call(int Call)
    {
        switch (Call) {
        case 0: Error::Set_Current_File("D:\\src\\a.adb"); break;
        case 1: Error::Add_Defect(Defect_Kind::NULL_POINTER, 12, 5, "      X.all   :=  0;  "); break;
        case 2: Error::Add_Defect(Defect_Kind::NULL_POINTER, 14, No_Column, "   "); break;
        case 3: Error::Add_Style_Violation(Style_Kind::LINE_TOO_LONG, 40, 120, "Value := Compute;"); break;
        case 4: Error::Set_Current_File("D:\\src\\b,c.ads"); break;
        // Arrives after the null pointers of the first file, yet its kind comes first in the tree
        // and the reports, because the kinds keep their own order.
        case 5: Error::Add_Defect(Defect_Kind::CODE_NOT_REACHABLE, 3, 7, "raise;"); break;
        case 6: Error::Add_Defect(Defect_Kind::NULL_POINTER, 2, 1, "P.all.X := 1;"); break;
        case 7: Error::Add_Style_Violation(Style_Kind::NO_STYLE_CHECKS, 0, No_Column, ""); break;
        }
    }

    // The findings of that search handed over, then shown in the tree.
    static void Feed()
    {
        for (int Call = 0; Call < Feed_Calls; ++Call) Feed_Call(Call);
        Error::Show_Findings();
    }
};

TEST_F(Findings, The_Tree_Groups_By_Kind_And_File)
{
    Feed();
    // A kind's count adds up its files: Null Pointer has two findings in a.adb and one in b,c.ads,
    // so 3. A file item bears the number of its first finding, here 1 and 5, and the message items
    // bear none.
    EXPECT_EQ("Code Not Reachable (1)\n"
              "  D:\\src\\b,c.ads [4]\n"
              "    Line 3 at position 7 [4]\n"
              "      raise;\n"
              "Null Pointer (3)\n"
              "  D:\\src\\a.adb [1]\n"
              "    Line 12 at position 5 [1]\n"
              "      X.all := 0;\n"
              "    At line 14 [2]\n"
              "  D:\\src\\b,c.ads [5]\n"
              "    Line 2 at position 1 [5]\n"
              "      P.all.X := 1;\n"
              "Style Violations (1)\n"
              "  Line Too Long (1)\n"
              "    D:\\src\\a.adb [3]\n"
              "      Line 40 at position 120 [3]\n"
              "        Value := Compute;\n",
              Stand_In::Tree_Image());
    // The note of a file without a style command is dropped while the
    // switch is off.
    EXPECT_EQ(5, Error::Total_Count());
}

TEST_F(Findings, With_The_Switch_On_Files_Without_Style_Commands_Are_Listed)
{
    Error::Note_Style_Command(); // the first style command makes the item, checked
    EXPECT_TRUE(Stand_In::Item_Checked("List Unchecked Style"));
    EXPECT_EQ(1, Dword_Value(Root::Current_User, "Options", "List Unchecked Style"));
    Feed();
    const std::string Tree = Stand_In::Tree_Image();
    EXPECT_NE(std::string::npos, Tree.find("Style Violations (2)\n"
                                           "  Line Too Long (1)\n"
                                           "    D:\\src\\a.adb [3]\n"
                                           "      Line 40 at position 120 [3]\n"
                                           "        Value := Compute;\n"
                                           "  No Style Checks (1)\n"
                                           "    D:\\src\\b,c.ads [6]\n"))
        << Tree;
    EXPECT_EQ(6, Error::Total_Count());
    // Turned off by the user: stored, and the notes are dropped again.
    Stand_In::Choose("List Unchecked Style");
    EXPECT_EQ(0, Dword_Value(Root::Current_User, "Options", "List Unchecked Style"));
    // Empties the lists, so that the count below comes from the second feed alone.
    Error::Reset();
    Feed();
    EXPECT_EQ(5, Error::Total_Count());
    EXPECT_EQ(std::string::npos, Stand_In::Tree_Image().find("No Style Checks"));
}

TEST_F(Findings, A_New_Current_File_Starts_New_File_Items)
{
    // The search comes back to p.ads after p.adb. Finding 3 then gets a second item for that file
    // instead of joining finding 1, so the file items of a kind keep the order of arrival.
    Error::Set_Current_File("D:\\src\\p.ads");
    Error::Add_Defect(Defect_Kind::UNUSED_UNIT, 1, 6, "with Text_IO;");
    Error::Set_Current_File("D:\\src\\p.adb");
    Error::Add_Defect(Defect_Kind::UNUSED_UNIT, 2, 6, "with Calendar;");
    Error::Set_Current_File("D:\\src\\p.ads"); // the closing checks of the pair
    Error::Add_Defect(Defect_Kind::UNUSED_UNIT, 3, 6, "with System;");
    Error::Show_Findings();
    EXPECT_EQ("Unused Unit (3)\n"
              "  D:\\src\\p.ads [1]\n"
              "    Line 1 at position 6 [1]\n"
              "      with Text_IO;\n"
              "  D:\\src\\p.adb [2]\n"
              "    Line 2 at position 6 [2]\n"
              "      with Calendar;\n"
              "  D:\\src\\p.ads [3]\n"
              "    Line 3 at position 6 [3]\n"
              "      with System;\n",
              Stand_In::Tree_Image());
    // Reset empties the tree at once, without a call of Show_Findings.
    Error::Reset();
    EXPECT_EQ("", Stand_In::Tree_Image());
    EXPECT_EQ(0, Error::Total_Count());
}

// However the findings are split into batches, the tree ends the same; it
// changes only when they are shown, in one call for each batch.
TEST_F(Findings, The_Tree_Is_The_Same_In_Any_Batches)
{
    // Found below counts call 7 as a finding. With the switch off that call would add nothing, and
    // the run that shows after every call would expect a batch that never comes.
    Error::Note_Style_Command(); // with the notes of files without style commands
    Feed();
    const std::string One_Batch = Stand_In::Tree_Image();
    ASSERT_NE(std::string::npos, One_Batch.find("No Style Checks (1)")) << One_Batch;
    // Shown after call Split (and at the end), or after every call (-1).
    for (int Split = -1; Split < Feed_Calls; ++Split) {
        Error::Reset();
        // Read after Reset, because emptying the tree may count as a call too.
        int Calls = Stand_In::Tree_Calls();
        bool Found = false; // since the last batch
        for (int Call = 0; Call < Feed_Calls; ++Call) {
            Feed_Call(Call);
            Found = Found || (Call != 0 && Call != 4); // not a new current file
            EXPECT_EQ(Calls, Stand_In::Tree_Calls()) << "the tree changed before the findings were shown";
            // With Split 0 only the current file is set, so no batch is expected. With Split 4 the
            // findings of calls 1 to 3 make one batch, and those of calls 5 to 7 are left for the
            // Show_Findings after the loop.
            if (Split == -1 || Call == Split) {
                Error::Show_Findings();
                // A batch only when there is something new to show.
                EXPECT_EQ(Calls + (Found ? 1 : 0), Stand_In::Tree_Calls()) << "split " << Split << ", call " << Call;
                Calls = Stand_In::Tree_Calls();
                Found = false;
            }
        }
        Error::Show_Findings();
        EXPECT_EQ(One_Batch, Stand_In::Tree_Image()) << "shown after call " << Split;
        EXPECT_EQ(6, Error::Total_Count());
        // Nothing new: no batch.
        Calls = Stand_In::Tree_Calls();
        Error::Show_Findings();
        EXPECT_EQ(Calls, Stand_In::Tree_Calls());
    }
}

TEST(Reduce_Blanks, Makes_Every_Run_Of_Blanks_One)
{
    // Blanks at either end vanish altogether instead of shrinking to one. A tab is no blank: it
    // stays, and only the two blanks after it become one.
    const std::pair<const char*, const char*> Cases[] = {
        {"", ""}, {"   ", ""}, {"  a  b ", "a b"}, {"x", "x"}, {"a\t  b", "a\t b"}, {"if  A   then", "if A then"}};
    for (auto [In, Out] : Cases) EXPECT_EQ(Out, Error::Reduce_Blanks(In)) << '"' << In << '"';
}

TEST(Editor_Arguments, Name_The_Line_And_Column_For_The_Editor)
{
    // The third text picks the form: when it begins with the name used in the middle cases the
    // result is a move command, otherwise "/line/column". The last case has that name further back
    // and gets the plain form. A missing column becomes 1.
    EXPECT_EQ("/12/5", Error::Editor_Arguments(12, 5, "1.0.0"));
    EXPECT_EQ("/12/1", Error::Editor_Arguments(12, No_Column, "1.0.0"));
    EXPECT_EQ("-XMovAbs(12,1)", Error::Editor_Arguments(12, No_Column, "CodeWright 7"));
    EXPECT_EQ("-XMovAbs(3,40)", Error::Editor_Arguments(3, 40, "CodeWright"));
    EXPECT_EQ("/3/40", Error::Editor_Arguments(3, 40, "Edition CodeWright"));
}

TEST_F(Findings, A_Double_Click_Opens_An_Existing_File_At_The_Finding)
{
    Scratch_Folder F;
    // The file has to be there on disk, since no editor starts for a file that does not exist.
    const std::string File = F.Write("a.adb", {"procedure A is begin null; end A;"});
    Error::Set_Current_File(File);
    Error::Add_Defect(Defect_Kind::NULL_POINTER, 7, No_Column, "X.all := 1;");
    Error::Add_Defect(Defect_Kind::NULL_POINTER, 9, 4, "Y.all := 1;");
    Error::Show_Findings();
    Error::Open_In_Editor(Stand_In::Data_Of("At line 7"));
    Error::Open_In_Editor(Stand_In::Data_Of("Line 9 at position 4"));
    Error::Open_In_Editor(Stand_In::Data_Of(File)); // the file item: its first finding
    Error::Open_In_Editor(0);                       // a kind or message item
    Error::Open_In_Editor(99);                      // no such finding
    const std::vector<std::string> Expected = {File + " | /7/1", File + " | /9/4", File + " | /7/1"};
    EXPECT_EQ(Expected, Stand_In::Shell_Calls());
}

TEST_F(Findings, No_Editor_Starts_For_A_File_That_Does_Not_Exist)
{
    Error::Add_Defect(Defect_Kind::INTERNAL_ERROR, 0, No_Column, ""); // before any current file
    Error::Set_Current_File("D:\\nowhere\\gone.adb");
    Error::Add_Defect(Defect_Kind::SYNTAX_ERROR, 3, 1, "begin");
    Error::Show_Findings();
    // An item with data 0 would open nothing for another reason, so this first makes sure that the
    // item stands for a finding.
    ASSERT_NE(0, Stand_In::Data_Of("Unknown file"));
    Error::Open_In_Editor(Stand_In::Data_Of("Unknown file"));
    Error::Open_In_Editor(Stand_In::Data_Of("Line 3 at position 1"));
    EXPECT_TRUE(Stand_In::Shell_Calls().empty());
}

// Reports -------------------------------------------------------------------

const char* const Text_Report =
    "Copyright Ossory, tests of the windowed program\r\n"
    "\r\n"
    "\r\n"
    "Code Not Reachable\r\n"
    "\r\n"
    "    D:\\src\\b,c.ads\r\n"
    "        At line 3 at position 7\r\n"
    "            raise;\r\n"
    "\r\n"
    "Null Pointer\r\n"
    "\r\n"
    "    D:\\src\\a.adb\r\n"
    "        At line 12 at position 5\r\n"
    "            X.all := 0;\r\n"
    "        At line 14\r\n"
    "    D:\\src\\b,c.ads\r\n"
    "        At line 2 at position 1\r\n"
    "            P.all.X := 1;\r\n"
    "\r\n"
    "Style violations\r\n"
    "\r\n"
    "Line Too Long\r\n"
    "\r\n"
    "    D:\\src\\a.adb\r\n"
    "        At line 40 at position 120\r\n"
    "            Value := Compute;\r\n";

const char* const Csv_Report =
    "Filename,Path,Reason,Line,Column\r\n"
    "\"b,c.ads\",D:\\src,Code Not Reachable, 3, 7\r\n"
    "a.adb,D:\\src,Null Pointer, 12, 5\r\n"
    "a.adb,D:\\src,Null Pointer, 14\r\n"
    "\"b,c.ads\",D:\\src,Null Pointer, 2, 1\r\n"
    "a.adb,D:\\src,Style: Line Too Long, 40, 120\r\n";

TEST_F(Findings, The_Reports_List_Every_Kind_In_Order)
{
    Scratch_Folder F;
    Feed();
    // Only the last extension counts, in any case: "report.csv.txt" and "plain" become plain text,
    // "REPORT.CSV" comma-separated. The answers are queued, and each Save_As takes the next.
    for (const char* Name : {"report.csv.txt", "REPORT.CSV", "plain"}) Stand_In::Answer_Save_Dialog(F / Name);
    for (int I = 0; I < 3; ++I) Control::Save_As(0);
    const std::string Text = Read_File(F / "report.csv.txt");
    // The first line holds the time of the report and cannot be compared as a whole. Its start and
    // end are checked, and the rest of the file is compared from behind its CR LF.
    const size_t First_End = Text.find("\r\n");
    const std::string Header = Text.substr(0, First_End);
    EXPECT_EQ(0u, Header.find("Report created on ")) << Header;
    const std::string Tail = " by Marlock Tests version 1.0.0";
    EXPECT_EQ(Header.size() - Tail.size(), Header.rfind(Tail)) << Header;
    EXPECT_EQ(Text_Report, Text.substr(First_End + 2));
    EXPECT_EQ(Csv_Report, Read_File(F / "REPORT.CSV"));
    EXPECT_EQ(Text_Report, Read_File(F / "plain").substr(Read_File(F / "plain").find("\r\n") + 2));
    EXPECT_FALSE(Stand_In::Item_Grayed("Save As..."));
    EXPECT_TRUE(Stand_In::Message_Boxes().empty());
}

TEST(Csv_Field, Quotes_Commas_And_Quotation_Marks)
{
    const std::pair<const char*, const char*> Cases[] = {
        {"a.adb", "a.adb"}, {"b,c.ads", "\"b,c.ads\""}, {"say \"hi\".adb", "\"say \"\"hi\"\".adb\""}, {"", ""},
        {"D:\\my src", "D:\\my src"}};
    for (auto [In, Out] : Cases) EXPECT_EQ(Out, Error::Csv_Field(In)) << In;
}

TEST_F(Findings, A_Search_Without_Findings_Gives_An_Empty_Comma_Separated_Report)
{
    Scratch_Folder F;
    Error::Set_Current_File("D:\\src\\clean.adb");
    Stand_In::Answer_Save_Dialog(F / "empty.csv");
    Stand_In::Answer_Save_Dialog(F / "empty.txt");
    Control::Save_As(0);
    Control::Save_As(0);
    EXPECT_EQ("", Read_File(F / "empty.csv"));
    const std::string Text = Read_File(F / "empty.txt");
    // The plain text keeps its two header lines and one blank line; further blank lines belong to
    // the sections, and there are none here.
    EXPECT_EQ("Copyright Ossory, tests of the windowed program\r\n\r\n", Text.substr(Text.find("\r\n") + 2));
}

// A report that cannot be written says so, and the item stays usable.
TEST_F(Findings, A_Report_That_Cannot_Be_Saved_Says_So)
{
    Scratch_Folder F;
    Feed();
    const std::string Name = F / "no such folder\\report.txt";
    Stand_In::Answer_Save_Dialog(Name);
    Control::Save_As(0);
    ASSERT_EQ(1u, Stand_In::Message_Boxes().size());
    EXPECT_EQ("error: The report could not be saved as " + Name, Stand_In::Message_Boxes()[0]);
    EXPECT_FALSE(Stand_In::Item_Grayed("Save As..."));
    // Cancelling the dialog changes nothing.
    Control::Save_As(0);
    // The one queued answer was used up above; without one the dialog counts as cancelled, and no
    // second message appears.
    EXPECT_EQ(1u, Stand_In::Message_Boxes().size());
}

} // namespace
