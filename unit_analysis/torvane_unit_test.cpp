// Unit analysis over fixture files: the two flags of the parse, the
// specification found, and the irregular names of marked units excused by
// the units they name in with clauses.

#include "unit_analysis/torvane_unit.hpp"

#include "unit_analysis/folder_identity.hpp"
#include "unit_analysis/testing/test_tree.hpp"


#include <gtest/gtest.h>

namespace {

using namespace Torvane_Unit;
using Unit_Tests::Test_Tree;

const std::string Sep(1, Folder_Separator);

std::string Joined_List(const Text::List& L)
{
    std::string S;
    for (const std::string& E : L) S += (S.empty() ? "" : " ") + E;
    return S;
}

class Unit_Analysis : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Initialise(); }

    // The dependencies that the analysed units name.
    void Write_Libraries()
    {
        // Unmarked: Foo_bar can be excused, FOO_baz is another spelling,
        // Hidden_x stands in the private part.
        T.Write("src/lib_b.ads", "package Lib_B is\n"
                                 "   Foo_bar : Integer := 1;\n"
                                 "   FOO_baz : Integer := 2;\n"
                                 "private\n"
                                 "   Hidden_x : Integer := 3;\n"
                                 "end Lib_B;\n");
        // Marked: read no further than its first declared name.
        T.Write("src/lib_m.ads", "--> STYLE : TORVANE\n"
                                 "package Lib_M is\n"
                                 "   Marked_x : Integer := 1;\n"
                                 "end Lib_M;\n");
        // Names Lib_D, which is never read for the analysed unit.
        T.Write("src/lib_c.ads", "with Lib_D;\n"
                                 "package Lib_C is\n"
                                 "   Regular : Integer := 1;\n"
                                 "end Lib_C;\n");
        T.Write("src/lib_d.ads", "package Lib_D is\n"
                                 "   Deep_x : Integer := 1;\n"
                                 "end Lib_D;\n");
        T.Write("lib/lib_s.ads", "package Lib_S is\n"
                                 "   type Rgb_Value_x is (Red_x, Green);\n"
                                 "   Shared_x : Integer := 1;\n"
                                 "end Lib_S;\n");
    }
    void Write_Body()
    {
        T.Write("src/p.adb", "--> STYLE : TORVANE\n"
                             "with Lib_B;\n"
                             "with Lib_M;\n"
                             "with Lib_C;\n"
                             "package body P is\n"
                             "   procedure Run is\n"
                             "      Value : Integer := 0;\n"
                             "   begin\n"
                             "      Value := Lib_B.Foo_bar + Lib_B.Foo_baz + Lib_B.Hidden_x;\n"
                             "      Value := Lib_M.Marked_x + Lib_C.Deep_x;\n"
                             "   end Run;\n"
                             "end P;\n");
    }

    Test_Tree T;
};

TEST_F(Unit_Analysis, Flags_Tell_How_A_File_Is_Checked)
{
    struct Case {
        const char* Source;
        bool Parameterless_Procedure;
        int No_Body; // -1: either
    } Cases[] = {
        {"procedure Main is\nbegin\n   null;\nend Main;\n", true, true},
        {"with Lib;\nprocedure Main;\n", true, true},
        {"procedure Run (X : Integer) is\nbegin\n   null;\nend Run;\n", false, true},
        {"function F return Integer is\nbegin\n   return 1;\nend F;\n", false, true},
        {"package P is\n   procedure Run;\nend P;\n", false, true},
        {"package body P is\n   procedure Run is\n   begin\n      null;\n   end Run;\nend P;\n", false, false},
        {"generic\nprocedure G;\n", false, true},
        {"separate (P)\nprocedure Q is\nbegin\n   null;\nend Q;\n", false, true},
        {"-- nothing but a comment\n", true, -1},
    };
    for (const Case& C : Cases) {
        T.Write("f.adb", C.Source);
        Analyse(T / "f.adb", "");
        EXPECT_EQ(Is_Parameterless_Procedure(), C.Parameterless_Procedure) << C.Source;
        if (C.No_Body >= 0) {
            EXPECT_EQ(No_Body_Found(), C.No_Body == 1) << C.Source;
        }
    }
}

TEST_F(Unit_Analysis, Plan_Checks_A_Body_With_Its_Specification_When_One_Is_Found)
{
    const std::string Body = "package body P is\nend P;\n";
    struct Case {
        const char* File;
        const char* Source;
        bool Specification_There;
        Check_Plan Plan;
    } Cases[] = {
        {"m.adb", "procedure M is\nbegin\n   null;\nend M;\n", true, Check_Plan::Alone},
        {"q.ads", "package Q is\nend Q;\n", true, Check_Plan::Alone},
        {"p.adb", Body.c_str(), true, Check_Plan::With_Specification},
        {"p.adb", Body.c_str(), false, Check_Plan::Specification_Missing},
        // A body saved as p.ads is the first file that its specification
        // search finds: it is checked once, alone.
        {"p.ads", Body.c_str(), false, Check_Plan::Alone},
        {"P.ADS", Body.c_str(), false, Check_Plan::Alone},
    };
    for (const Case& C : Cases) {
        std::filesystem::remove(T / "p.ads");
        if (C.Specification_There) T.Write("p.ads", "package P is\nend P;\n");
        T.Write(C.File, C.Source);
        Analyse(T / C.File, "");
        EXPECT_EQ(Planned_Check(), C.Plan) << C.File << (C.Specification_There ? " with p.ads" : "");
    }
}

// A file that the two flags take for a body with a specification, but for
// which none was found: only a library package body whose specification
// the file does not hold needs one; any other file is checked alone.
TEST_F(Unit_Analysis, Last_Library_Unit_Decides_Whether_A_Specification_Is_Needed)
{
    const auto Missing = Check_Plan::Specification_Missing;
    const auto Not_Needed = Check_Plan::Specification_Not_Needed;
    struct Case {
        const char* Source;
        bool Package_Body;
        bool Its_Specification;
        Check_Plan Plan;
    } Cases[] = {
        // Subprogram bodies that hold a package or task body and a function.
        {"procedure M is\n"
         "   package Inner is\n      procedure Run;\n   end Inner;\n"
         "   package body Inner is\n      procedure Run is\n      begin\n         null;\n      end Run;\n   end Inner;\n"
         "   function F return Integer is\n   begin\n      return 1;\n   end F;\n"
         "begin\n   Inner.Run;\nend M;\n",
         false, false, Not_Needed},
        {"function F (X : Integer) return Integer is\n"
         "   task T;\n   task body T is\n   begin\n      null;\n   end T;\n"
         "begin\n   return X;\nend F;\n",
         false, false, Not_Needed},
        {"procedure M is\n   protected Guard is\n      procedure Run (X : Integer);\n   end Guard;\n"
         "   protected body Guard is\n      procedure Run (X : Integer) is\n      begin\n         null;\n      end Run;\n   end Guard;\n"
         "begin\n   null;\nend M;\n",
         false, false, Not_Needed},
        // Subunits: the proper body is no library unit, whatever it holds.
        {"separate (P)\nprocedure Q is\n   package body Inner is\n   end Inner;\nbegin\n   null;\nend Q;\n", false, false,
         Not_Needed},
        {"separate (P)\npackage body Q is\n   procedure Run is\n   begin\n      null;\n   end Run;\nend Q;\n", false, false,
         Not_Needed},
        {"separate (P)\ntask body Q is\nbegin\n   null;\nend Q;\n", false, false, Not_Needed},
        {"separate (P)\nprotected body Q is\n   entry Go when True is\n   begin\n      null;\n   end Go;\nend Q;\n", false,
         false, Not_Needed},
        {"separate (P.R)\npackage body Q is\nend Q;\n", false, false, Not_Needed},
        // The specification before the body in the same file, in any letter case.
        {"package Held is\n   procedure Run;\nend Held;\n"
         "package body Held is\n   procedure Run is\n   begin\n      null;\n   end Run;\nend Held;\n",
         true, true, Not_Needed},
        {"package Held is\n   pragma Elaborate_Body;\nend Held;\npackage body HELD is\nbegin\n   null;\nend HELD;\n", true, true,
         Not_Needed},
        {"with Ada.Text_IO;\nprivate package Top.Held is\n   Count : Integer := 0;\nend Top.Held;\n"
         "package body Top.Held is\nbegin\n   Count := 1;\nend Top.Held;\n",
         true, true, Not_Needed},
        {"generic\n   type T is private;\npackage Top.Held is\n   procedure Run (X : T);\nend Top.Held;\n"
         "package body Top.Held is\n   procedure Run (X : T) is\n   begin\n      null;\n   end Run;\nend Top.Held;\n",
         true, true, Not_Needed},
        // ... whatever the specification declares: nothing, pragmas, use
        // clauses, a task, generic formals alone.
        {"package Top.Held is\nend Top.Held;\npackage body Top.Held is\n   Spare : Integer := 0;\nend Top.Held;\n", true,
         true, Not_Needed},
        {"package A.B is\n   pragma Elaborate_Body;\nend A.B;\npackage body A.B is\n   Spare : Integer := 0;\nend A.B;\n",
         true, true, Not_Needed},
        {"with Top;\npackage Top.Held is\n   use Top;\n   use type Top.Count;\nend Top.Held;\n"
         "package body Top.Held is\nend Top.Held;\n",
         true, true, Not_Needed},
        {"package Top.Held is\n   task Worker;\nend Top.Held;\n"
         "package body Top.Held is\n   task body Worker is\n   begin\n      null;\n   end Worker;\nend Top.Held;\n",
         true, true, Not_Needed},
        {"generic\n   type T is private;\n   with procedure Put (X : T);\npackage Top.Held is\nend Top.Held;\n"
         "package body Top.Held is\nend Top.Held;\n",
         true, true, Not_Needed},
        {"private package Top.Held is\nend Top.Held;\npackage body Top.Held is\nend Top.Held;\n", true, true, Not_Needed},
        // A subunit after the package body ends the file.
        {"package body P is\n   procedure Q is separate;\nend P;\n"
         "separate (P)\nprocedure Q is\n   task T;\n   task body T is\n   begin\n      null;\n   end T;\nbegin\n   null;\nend Q;\n",
         false, false, Not_Needed},
        // A library package body without its specification.
        {"package body P is\nend P;\n", true, false, Missing},
        {"package body P is\n   procedure Run is\n   begin\n      null;\n   end Run;\nbegin\n   Run;\nend P;\n", true, false, Missing},
        {"package body Top.Child is\nend Top.Child;\n", true, false, Missing},
        // ... another package's specification before it,
        {"package Other is\n   procedure Run;\nend Other;\npackage body P is\nend P;\n", true, false, Missing},
        // ... another unit that declares an item of the body's name (a
        // subprogram, a nested package or generic package, a generic formal),
        {"package A is\n   procedure B;\nend A;\n"
         "package body B is\n   Count : Integer := 0;\nbegin\n   Count := Count + 1;\nend B;\n",
         true, false, Missing},
        {"package A is\n   package B is\n   end B;\nend A;\npackage body B is\nend B;\n", true, false, Missing},
        {"package A.C is\n   generic\n   package B is\n   end B;\nend A.C;\npackage body B is\nend B;\n", true, false,
         Missing},
        {"generic\n   with procedure B;\npackage A is\nend A;\npackage body B is\nend B;\n", true, false, Missing},
        {"procedure B;\npackage body B is\nend B;\n", true, false, Missing},
        {"package B renames A;\npackage body B is\nend B;\n", true, false, Missing},
        {"package B is new G;\npackage body B is\nend B;\n", true, false, Missing},
        // ... a child's specification when the body is the parent's, and the other way round,
        {"package Top.P is\n   X : Integer;\nend Top.P;\npackage body P is\nend P;\n", true, false, Missing},
        {"package P is\n   X : Integer;\nend P;\npackage body Top.P is\nend Top.P;\n", true, false, Missing},
        // ... a subunit or a subprogram before it,
        {"separate (Q)\nprocedure R is\nbegin\n   null;\nend R;\npackage body P is\nend P;\n", true, false, Missing},
        {"procedure M (X : Integer) is\nbegin\n   null;\nend M;\npackage body P is\nend P;\n", true, false, Missing},
        // ... a stub, a syntax error in its heading or in its body.
        {"package body P is separate;\n", true, false, Missing},
        {"package body P iss\nend P;\n", true, false, Missing},
        {"package body P is\n   X : Integer := ;\nend P;\n", true, false, Missing},
        // A file that the flags send to be checked alone keeps that plan.
        {"procedure M is\nbegin\n   null;\nend M;\n", false, false, Check_Plan::Alone},
        {"package body P is\nend P;\nprocedure M (X : Integer);\n", false, false, Check_Plan::Alone},
    };
    for (const Case& C : Cases) {
        T.Write("f.adb", C.Source);
        Analyse(T / "f.adb", "");
        EXPECT_EQ(Ends_With_Package_Body(), C.Package_Body) << C.Source;
        EXPECT_EQ(Holds_Its_Specification(), C.Its_Specification) << C.Source;
        EXPECT_EQ(Planned_Check(), C.Plan) << C.Source;
        EXPECT_EQ(Specification_File(), "") << C.Source;
    }
}

// A specification found for a file that holds one before its body as well
// makes the file the body of a pair, as before.
TEST_F(Unit_Analysis, Specification_Found_Beside_A_File_That_Holds_One)
{
    const char* Source = "package P is\n   procedure Run;\nend P;\n"
                         "package body P is\n   procedure Run is\n   begin\n      null;\n   end Run;\nend P;\n";
    T.Write("src/p.adb", Source);
    T.Write("lib/p.ads", "package P is\n   procedure Run;\nend P;\n");
    Analyse(T / "src/p.adb", T / "lib");
    EXPECT_EQ(Planned_Check(), Check_Plan::With_Specification);
    EXPECT_EQ(Specification_File(), T / "lib" + Sep + "p.ads");
    Analyse(T / "src/p.adb", "");
    EXPECT_EQ(Planned_Check(), Check_Plan::Specification_Not_Needed);
}

TEST_F(Unit_Analysis, Unmarked_Unit_Finds_Its_Specification_And_Excuses_Nothing)
{
    Write_Libraries();
    T.Write("src/p.ads", "package P is\nend P;\n");
    T.Write("src/p.adb", "with Lib_B;\npackage body P is\n   X : Integer := Lib_B.Foo_bar;\nend P;\n");
    Analyse(T / "src/p.adb", T / "lib");
    EXPECT_EQ(Specification_File(), T / "src" + Sep + "p.ads");
    EXPECT_FALSE(Is_Parameterless_Procedure());
    EXPECT_FALSE(No_Body_Found());
    EXPECT_TRUE(Irregular_Specification_Names().Is_Empty());
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
    EXPECT_TRUE(Referenced_Names().Is_Empty());
}

TEST_F(Unit_Analysis, Marked_Body_With_Marked_Specification)
{
    Write_Libraries();
    Write_Body();
    T.Write("src/p.ads", "--> STYLE : TORVANE_95\n"
                         "with Lib_S;\n"
                         "package P is\n"
                         "   procedure Run;\n"
                         "   Copy : Integer := Lib_S.Shared_x;\n"
                         "end P;\n");
    Analyse(T / "src/p.adb", T / "lib");
    EXPECT_EQ(Specification_File(), T / "src" + Sep + "p.ads");
    // A name the specification uses is excused in both files, a name only
    // the body uses in the body alone; Foo_baz (declared FOO_baz), Hidden_x
    // (private part), Marked_x (marked dependency) and Deep_x (named by a
    // dependency only) are not excused.
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Shared_x");
    EXPECT_EQ(Joined_List(Irregular_Implementation_Names()), "Foo_bar Shared_x");
}

TEST_F(Unit_Analysis, Marked_Body_With_Unmarked_Specification)
{
    Write_Libraries();
    Write_Body();
    T.Write("src/p.ads", "with Lib_S;\n"
                         "with Lib_B;\n"
                         "package P is\n"
                         "   procedure Run;\n"
                         "   Copy : Lib_S.Rgb_Value_x := Lib_S.Red_x;\n"
                         "end P;\n");
    Analyse(T / "src/p.adb", T / "lib");
    // The body's names are still collected when the specification's
    // dependencies are read, so Foo_bar lands in both lists.
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Foo_bar Red_x Rgb_Value_x");
    EXPECT_EQ(Joined_List(Irregular_Implementation_Names()), "Foo_bar Red_x Rgb_Value_x");
}

TEST_F(Unit_Analysis, Marked_Body_Without_Specification)
{
    Write_Libraries();
    Write_Body();
    Analyse(T / "src/p.adb", "");
    EXPECT_EQ(Specification_File(), "");
    EXPECT_FALSE(Is_Parameterless_Procedure() || No_Body_Found());
    EXPECT_TRUE(Irregular_Specification_Names().Is_Empty());
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
}

TEST_F(Unit_Analysis, Marked_Main_Procedure_Reads_Its_Own_Units)
{
    Write_Libraries();
    T.Write("src/main.adb", "-->style:torvane_95\n"
                            "with Lib_B, Lib_S;\n"
                            "with Lib_B;\n"
                            "procedure Main is\n"
                            "   Value : Integer := Lib_B.Foo_bar + Lib_S.Shared_x;\n"
                            "   Other : Integer := Lib_B.Foo_bar;\n"
                            "begin\n"
                            "   null;\n"
                            "end Main;\n");
    Analyse(T / "src/main.adb", T / "lib");
    EXPECT_TRUE(Is_Parameterless_Procedure());
    EXPECT_EQ(Specification_File(), "");
    // Lib_B is named twice and read twice; each name is listed once.
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Shared_x Foo_bar");
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
}

// A marked subprogram body that holds a package body and a function, whose
// specification was not found, is analysed as the file checked alone that
// it is: its own with'ed units excuse its names.
TEST_F(Unit_Analysis, Marked_File_That_Needs_No_Specification_Reads_Its_Own_Units)
{
    Write_Libraries();
    T.Write("src/main.adb", "--> STYLE : TORVANE\n"
                            "with Lib_B;\n"
                            "procedure Main is\n"
                            "   package Inner is\n"
                            "   end Inner;\n"
                            "   package body Inner is\n"
                            "   end Inner;\n"
                            "   function Get return Integer is\n"
                            "   begin\n"
                            "      return Lib_B.Foo_bar + Lib_B.Foo_baz;\n"
                            "   end Get;\n"
                            "begin\n"
                            "   null;\n"
                            "end Main;\n");
    Analyse(T / "src/main.adb", T / "lib");
    ASSERT_EQ(Planned_Check(), Check_Plan::Specification_Not_Needed);
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Foo_bar");
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
}

// A marked body saved as a specification is analysed as the file checked
// alone that it is: its own with'ed units excuse its names.
TEST_F(Unit_Analysis, Marked_Body_Saved_As_A_Specification_Reads_Its_Own_Units)
{
    Write_Libraries();
    T.Write("src/p.ads", "--> STYLE : TORVANE\n"
                         "with Lib_B;\n"
                         "package body P is\n"
                         "   Value : Integer := Lib_B.Foo_bar + Lib_B.Foo_baz;\n"
                         "end P;\n");
    Analyse(T / "src/p.ads", T / "lib");
    EXPECT_EQ(Planned_Check(), Check_Plan::Alone);
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Foo_bar");
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
}

// A body saved as a specification still has its stubs' subunits read,
// whether the word SEPARATE stands in its comments too or only there.
TEST_F(Unit_Analysis, Body_Saved_As_A_Specification_Has_Its_Subunits_Read)
{
    T.Write("src/p-bump.adb", "separate (P)\nprocedure Bump is\nbegin\n   Count := Count + 1;\nend Bump;\n");
    struct Case {
        const char* Source;
        std::size_t Stubs;
        bool Read;
    } Cases[] = {
        {"-- Bump is kept separate\npackage body P is\n   Count : Integer := 0;\n   procedure Bump is separate;\nend P;\n",
         1, true},
        {"package body P is\n   Count : Integer := 0;\n   procedure Bump is SEPARATE;\nend P;\n", 1, true},
        {"package body P is\n   Count : Integer := 0;\n   procedure Lost is separate;\nend P;\n", 1, false},
        {"-- separate from the body\npackage P is\n   Count : Integer := 0; -- separate\nend P;\n", 0, false},
        {"package P is\n   Text : constant String := \"separate\";\nend P;\n", 0, false},
    };
    for (const Case& C : Cases) {
        T.Write("src/p.ads", C.Source);
        Analyse(T / "src/p.ads", "");
        EXPECT_EQ(Planned_Check(), Check_Plan::Alone) << C.Source;
        ASSERT_EQ(Stub_Subunits().Count(), C.Stubs) << C.Source;
        if (C.Stubs != 0) {
            EXPECT_EQ(Stub_Subunits().Of_Stub(0) != nullptr, C.Read) << C.Source;
        }
    }
}

TEST_F(Unit_Analysis, Syntax_Error_Keeps_What_Was_Collected)
{
    Write_Libraries();
    T.Write("src/broken.adb", "--> STYLE : TORVANE\n"
                              "with Lib_B;\n"
                              "procedure Broken is\n"
                              "   Value : Integer := Lib_B.Foo_bar;\n"
                              "begin\n"
                              "   Value := ;\n"
                              "   Value := Lib_B.Foo_baz;\n"
                              "end Broken;\n");
    Analyse(T / "src/broken.adb", "");
    EXPECT_EQ(Joined_List(Irregular_Specification_Names()), "Foo_bar");
}

TEST_F(Unit_Analysis, Names_Collected_Before_The_Mark_Are_Forgotten)
{
    T.Write("m.ads", "package M is\n"
                     "   Before_x : Integer := 1;\n"
                     "   --> STYLE : TORVANE\n"
                     "   After_x, After_X : Integer := 1;\n"
                     "   Again : Integer := After_x + After_x;\n"
                     "end M;\n");
    Parse_File(T / "m.ads", Analysed_File);
    EXPECT_TRUE(Unit_Marked());
    EXPECT_EQ(Joined_List(Collected_Names()), "After_x");
    // In a dependency the mark keeps the names and ends the parse at the
    // next declared name.
    Parse_File(T / "m.ads", Dependency_File);
    EXPECT_TRUE(Unit_Marked());
    EXPECT_EQ(Joined_List(Collected_Names()), "After_x");
}

TEST_F(Unit_Analysis, Dependency_List_Holds_Full_Names_In_Order)
{
    T.Write("d.adb", "with P, Q.R;\nwith Ada.Text_IO;\nwith P;\nprocedure D is\nbegin\n   null;\nend D;\n");
    Parse_File(T / "d.adb", Reading{});
    EXPECT_EQ(Joined_List(Dependency_List()), "P Q.R Ada.Text_IO P");
}

TEST_F(Unit_Analysis, Unit_Marking_Commands)
{
    struct Case {
        const char* Line;
        bool Marks;
    } Cases[] = {
        {"--> STYLE : TORVANE", true},
        {"-->style:torvane_95", true},
        {"X : Integer; --> Style : Torvane", true},
        {"--> STYLE : TORVANE and more words, even a ; or two", true},
        {"--> STYLE TORVANE", false},
        {"--> STYLE : NONE", false},
        {"--> STYLE : OSSORY", false},
        {"--> CNR : TORVANE", false},
        {"--> STYLE , TORVANE", false},
        {"--> TORVANE", false},
        {"X : Integer; -->", false},
        {"---> STYLE : TORVANE", false},
        {"-- > STYLE : TORVANE", false},
        {"S : String := \"--> STYLE : TORVANE\";", false},
        {"C : Character := '\"'; --> STYLE : TORVANE", true},
    };
    for (const Case& C : Cases) {
        T.Write("c.ads", std::string("package C is\n") + C.Line + "\nend C;\n");
        Parse_File(T / "c.ads", Reading{});
        EXPECT_EQ(Unit_Marked(), C.Marks) << C.Line;
    }
}

TEST_F(Unit_Analysis, Identifiers_Are_Collected_By_Exact_Spelling)
{
    T.Write("n.adb", "procedure N is\n"
                     "begin\n"
                     "   Foo_bar := FOO_bar + Foo_bar + Plain_Name;\n"
                     "end N;\n");
    Parse_File(T / "n.adb", Analysed_File);
    EXPECT_EQ(Joined_List(Collected_Names()), "FOO_bar Foo_bar");
    Parse_File(T / "n.adb", Reading{});
    EXPECT_EQ(Joined_List(Collected_Names()), "FOO_bar Foo_bar"); // no casing rule: nothing new
}

TEST_F(Unit_Analysis, File_That_Cannot_Be_Opened_Leaves_No_Earlier_Results)
{
    Write_Libraries();
    Write_Body();
    T.Write("src/p.ads", "with Lib_B;\npackage P is\nend P;\n");
    Analyse(T / "src/p.adb", "");
    ASSERT_FALSE(Is_Parameterless_Procedure() || No_Body_Found());
    ASSERT_FALSE(Irregular_Implementation_Names().Is_Empty());

    // The next file cannot be read: it is a folder.
    T.Folder("src/q.adb");
    T.Write("src/q.ads", "package Q is\nend Q;\n");
    Analyse(T / "src/q.adb", "");
    EXPECT_EQ(Specification_File(), T / "src" + Sep + "q.ads");
    EXPECT_FALSE(Unit_Marked());
    EXPECT_TRUE(Dependency_List().Is_Empty());
    EXPECT_TRUE(Irregular_Specification_Names().Is_Empty());
    EXPECT_TRUE(Irregular_Implementation_Names().Is_Empty());
    // It counts as a file without compilation units, checked alone (where
    // the check reports that it cannot be read).
    EXPECT_TRUE(Is_Parameterless_Procedure());
}

// The windowed program's "Reference Path:" text becomes the reference folders.
TEST(Reference_Path, Elements_Are_Trimmed_And_Empty_Ones_Left_Out)
{
    Initialise();
    const struct {
        const char* Path;
        const char* Folders; // joined with "|"
    } Cases[] = {
        {"", ""},
        {"C:\\ref", "C:\\ref"},
        {" C:\\a ; ;D:\\b\\* ;", "C:\\a|D:\\b\\*"},
        {";;", ""},
    };
    for (const auto& C : Cases) {
        Set_Reference_Path(C.Path);
        std::string Got;
        for (const std::string& F : Reference_Folders()) Got += (Got.empty() ? "" : "|") + F;
        EXPECT_EQ(Got, C.Folders) << C.Path;
    }
    Set_Reference_Path("");
}

} // namespace
