// The subunits of an analysed file's body stubs: where each is found, what
// it uses, and when it counts as not read.

#include "unit_analysis/subunit_reader.hpp"

#include "unit_analysis/folder_identity.hpp"
#include "unit_analysis/testing/test_tree.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace Torvane_Unit;
using Unit_Tests::Test_Tree;

// A subunit's uses: "o:a*2,b t:c e:d r:a,e", names in order, a count above 1
// after "*"; "-" for a stub whose subunit was not read.
std::string Image(const Scrutor::Subunit_Names* Uses)
{
    if (Uses == nullptr) return "-";
    std::string S;
    const auto Counts = [&](const char* Kind, const std::unordered_map<std::string, int>& Names) {
        const std::map<std::string, int> Sorted(Names.begin(), Names.end());
        S += S.empty() ? "" : " ";
        S += Kind;
        for (const auto& [Name, Count] : Sorted)
            S += (S.back() == ':' ? "" : ",") + Name + (Count > 1 ? "*" + std::to_string(Count) : "");
    };
    Counts("o:", Uses->Objects);
    Counts("t:", Uses->Types);
    Counts("e:", Uses->Exceptions);
    S += " r:";
    const std::set<std::string> References(Uses->References.begin(), Uses->References.end());
    for (const std::string& Name : References) S += (S.back() == ':' ? "" : ",") + Name;
    return S;
}

// The table of the last analysis, a stub a line.
std::string Table()
{
    std::string S;
    const Scrutor::Subunit_Uses& Uses = Stub_Subunits();
    for (std::size_t Stub = 0; Stub < Uses.Count(); ++Stub) S += Image(Uses.Of_Stub(Stub)) + "\n";
    return S;
}

class Subunits : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Initialise(); }
    void SetUp() override { Reference_Folders().Clear(); }
    void TearDown() override { Reference_Folders().Clear(); }
    Test_Tree T;
};

TEST_F(Subunits, A_Subunit_Uses_What_It_Does_Not_Declare)
{
    T.Write("p.adb", "package body P is\n   procedure Bump (Step : Integer := Default) is separate;\nend P;\n");
    T.Write("p-bump.adb", "with Helper;\n"
                          "separate (P)\n"
                          "procedure Bump (Step : Integer := Default) is\n"
                          "   Local : Integer := Counter;\n"
                          "   type Local_Type is range 0 .. 9;\n"
                          "   Failed : exception;\n"
                          "   package Inner is\n"
                          "      Visible : Integer := 0;\n"
                          "   private\n"
                          "      Hidden : Integer := 0;\n"
                          "   end Inner;\n"
                          "begin\n"
                          "   Local := Local + Step;\n"
                          "   for I in 1 .. Limit loop\n"
                          "      Total := Total + I;\n"
                          "   end loop;\n"
                          "   declare\n"
                          "      Counter : Local_Type := 0;\n"
                          "   begin\n"
                          "      Counter := Counter + 1;\n"
                          "   end;\n"
                          "   Hidden := Visible;\n"
                          "   raise Failed;\n"
                          "   raise Lost;\n"
                          "   Log;\n"
                          "   Helper.Go (Level'First);\n"
                          "end Bump;\n");
    Analyse(T / "p.adb", "");
    // Not what it declares (Local, Local_Type, Failed, Visible, I, the
    // block's Counter), and not its profile's Default, which the stub
    // holds too; a private part's Hidden is not filed, as in the check.
    EXPECT_EQ(Table(), "o:counter,go,helper,hidden,level,limit,log,step,total*2 t:go,i,integer*3,level,limit,step "
                       "e:lost r:counter,go,helper,hidden,i,integer,level,limit,local,local_type,log,step,total,"
                       "visible\n");
}

// Where each stub's subunit is found, in the order of the stubs: beside
// its parent, along the path, later in the same file; what a subunit of a
// subunit uses is its parent's too. Not read: a subunit not found, one
// whose own stub's subunit is not, one whose parse ends early, a protected
// body, and a file that holds another unit.
TEST_F(Subunits, Each_Stub_Of_A_File_Finds_Its_Subunit_Or_None)
{
    const auto Sub = [](const char* Parent, const char* Kind, const char* Name, const char* Inside = "") {
        return std::string("separate (") + Parent + ")\n" + Kind + " " + Name + " is\n" + Inside + "begin\n   Uses_" +
               Name + ";\nend " + Name + ";\n";
    };
    T.Write("src/p.adb", "package body P is\n"
                         "   procedure A is separate;\n"
                         "   procedure B is separate;\n"
                         "   procedure C is separate;\n"
                         "   package body D is separate;\n"
                         "   package body F is separate;\n"
                         "   procedure H is separate;\n"
                         "   procedure S is separate;\n"
                         "   protected body Pb is separate;\n"
                         "   procedure Op is separate;\n"
                         "   procedure W is separate;\n"
                         "end P;\n" +
                             Sub("P", "procedure", "H", "   procedure K is separate;\n"));
    T.Write("src/p-a.adb", Sub("P", "procedure", "A"));
    T.Write("lib/p-b.adb", Sub("P", "procedure", "B"));
    T.Write("src/p-d.adb", Sub("P", "package body", "D", "   procedure E is separate;\n"));
    T.Write("src/p-d-e.adb", Sub("P.D", "procedure", "E"));
    T.Write("src/p-f.adb", Sub("P", "package body", "F", "   procedure G is separate;\n"));
    T.Write("src/p-h-k.adb", Sub("P.H", "procedure", "K"));
    T.Write("src/p-s.adb", "separate (P)\nprocedure S is\nbegin\n   Uses_S;\n   null\nend S;\n");
    T.Write("src/p-pb.adb", "separate (P)\nprotected body Pb is\n   procedure Op is\n   begin\n      Uses_Op;\n"
                            "   end Op;\nend Pb;\n");
    T.Write("src/p-w.adb", Sub("Q", "procedure", "W"));
    const std::string Rows = "o:uses_a t: e: r:uses_a\n"
                             "o:uses_b t: e: r:uses_b\n"
                             "-\n"
                             "o:uses_d,uses_e t: e: r:uses_d,uses_e\n"
                             "-\n"
                             "o:uses_h,uses_k t: e: r:uses_h,uses_k\n"
                             "-\n"
                             "-\n"
                             "-\n"
                             "-\n"
                             "o:uses_k t: e: r:uses_k\n";
    Analyse(T / "src/p.adb", T / "lib");
    EXPECT_EQ(Table(), Rows);
    // The same without the rest of the analysis; and for a file whose
    // subunit names its stubs' parent P.D, those of its own stub.
    Read_Subunits(T / "src/p.adb", T / "lib");
    EXPECT_EQ(Table(), Rows);
    Analyse(T / "src/p-d.adb", "");
    EXPECT_EQ(Table(), "o:uses_e t: e: r:uses_e\n");
    // Without the path, and with reference folders in its place.
    Analyse(T / "src/p.adb", "");
    EXPECT_EQ(Table().substr(0, 26), "o:uses_a t: e: r:uses_a\n-\n");
    Set_Reference_Path(T / "lib");
    Analyse(T / "src/p.adb", "");
    EXPECT_EQ(Table(), Rows);
}

// A file without stubs has none, also when the word stands in a comment or
// a string; a file that names no subunit's parent, none either.
TEST_F(Subunits, A_File_Without_Stubs_Has_None)
{
    T.Write("p.adb", "package body P is\n   -- procedure A is separate;\n   S : String := \"separate\";\nend P;\n");
    T.Write("p-a.adb", "separate (P)\nprocedure A is\nbegin\n   null;\nend A;\n");
    Analyse(T / "p.adb", "");
    EXPECT_EQ(Table(), "");
    Read_Subunits(T / "p.adb", "");
    EXPECT_EQ(Table(), "");
    Read_Subunits(T / "missing.adb", "");
    EXPECT_EQ(Table(), "");
}

// The word SEPARATE is found in any letter case wherever it stands in a
// line: from its first column on, across each place in two groups of eight
// bytes, up to the end of the line.
TEST_F(Subunits, A_Stub_Is_Found_Wherever_Its_Word_Stands)
{
    T.Write("p-a.adb", "separate (P)\nprocedure A is\nbegin\n   null;\nend A;\n");
    const char* const Spellings[] = {"separate", "SEPARATE", "SePaRaTe"};
    for (const char* Spelling : Spellings)
        for (std::size_t Before = 0; Before <= 17; ++Before)
            for (const char* After : {";", "\n;"}) {
                const std::string Stub = "procedure A is\n" + std::string(Before, ' ') + Spelling + After;
                T.Write("p.adb", "package body P is\n" + Stub + "\nend P;\n");
                Read_Subunits(T / "p.adb", "");
                EXPECT_EQ(Table(), "o: t: e: r:\n") << Stub;
            }
}

// Also where the word stands across the end of the first 64 KiB of a file,
// which is looked through in blocks before its lines are read.
TEST_F(Subunits, A_Stub_Is_Found_Across_The_Blocks_Of_Its_File)
{
    T.Write("p-a.adb", "separate (P)\nprocedure A is\nbegin\n   null;\nend A;\n");
    const std::string Stub_Line = "procedure A is\n";
    for (std::size_t Into = 0; Into <= 8; ++Into) {
        // Comment lines fill the file up to the word, which begins Into bytes
        // before the end of the block.
        const std::size_t Word_At = 64 * 1024 - Into;
        std::string Text = "package body P is\n";
        while (Text.size() + 80 < Word_At - Stub_Line.size()) Text += "--" + std::string(76, '-') + "\n";
        Text += "--" + std::string(Word_At - Stub_Line.size() - Text.size() - 3, '-') + "\n";
        Text += Stub_Line + "separate;\nend P;\n";
        ASSERT_EQ(Text.find("separate"), Word_At);
        T.Write("p.adb", Text);
        Read_Subunits(T / "p.adb", "");
        EXPECT_EQ(Table(), "o: t: e: r:\n") << Into;
    }
}

} // namespace
