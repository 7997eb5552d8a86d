/*
 * Checks how whole compilation units are parsed: context clauses, library units, subunits, bodies
 * and stubs, together with style rules on use clauses, end names and task handlers. Each test
 * hands Ada source to a recorder, whose Parse or Trace returns the events as one string in order,
 * with braces showing where a scope opens and closes. Other results, such as the unit flags, the
 * parent's name and the syntax message, stay in the recorder's parser and must be read before the
 * next parse. Recorders are reused from case to case, so state carried over can show up as a
 * failure.
 */
#include "parser/testing/focused_recorder.hpp"
#include "parser/testing/grammar_test_support.hpp"
#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// Only the unit-level events: declared units, with clauses, scopes and
// problems.
struct Unit_Recorder : Recorder {
    Unit_Recorder()
    {
        // The filter works by exclusion, so an event missing from this list reaches the traces.
        // That is why the function body below shows At_Return Start_Condition End_Condition inside
        // its scope. A new parser event raised by these sources would have to be muted here or
        // added to the expected strings.
        actions.muted = {"Declared_In_Specification", "Add_Reference", "Use_Object", "Use_Name",
                         "At_Operand", "At_Access", "At_Name_Reference", "At_Statement",
                         "At_Statements", "Statements_Scope", "Granularity_Enter",
                         "Granularity_Leave", "Granularity_Check", "Open_Parenthesis",
                         "Close_Parenthesis", "Declare_Name", "At_Declaration", "Other_Content",
                         "Instantiation_Start", "Instantiation_End", "Declare_Type",
                         "At_Exception_Part", "At_Exception_Handler"};
    }
};

} // namespace

// Not every unit is expected to give Add_Declared_Unit: private package P.Q yields just the signal
// with its full name, and a subunit just its scope. A protected body opens no scope, so its trace
// is empty although it parses.
TEST(Units, Every_Form_Of_Compilation_Unit_Parses)
{
    Unit_Recorder r;
    // Declared locally because the rows also carry the two flags; inside this test it hides the
    // Case of the testing namespace.
    struct Case {
        const char* source;
        const char* events;
        bool flag_1, flag_2;
    } cases[] = {
        {"procedure Main is begin null; end Main;",
         "Add_Declared_Unit(Main) Subprogram_Body_Scope{ }", true, true},
        {"function F return Integer is begin return 0; end F;",
         "Add_Declared_Unit(F) Subprogram_Body_Scope{ At_Return Start_Condition End_Condition }",
         false, true},
        {"procedure P (X : Integer);", "Add_Declared_Unit(P)", false, true},
        {"package P is\nend P;", "Add_Declared_Unit(P) At_Library_Package_Specification(P)", false, true},
        {"package body P is\nend P;", "Add_Declared_Unit(P) Package_Body_Scope{ }", false, false},
        {"package P is\nend P;\npackage body P is\nend P;",
         "Add_Declared_Unit(P) At_Library_Package_Specification(P) Add_Declared_Unit(P) Package_Body_Scope{ }", false,
         false},
        {"private package P.Q is\nend P.Q;", "At_Library_Package_Specification(P.Q)", false, true},
        {"package P is new G (A);", "Add_Declared_Unit(P)", false, true},
        {"procedure P is new G;", "Add_Declared_Unit(P)", true, true},
        {"generic\npackage G is\nend G;", "Add_Declared_Unit(G) At_Library_Package_Specification(G)", false, true},
        {"package R renames P.Q;", "Add_Declared_Unit(R)", false, true},
        {"separate (P) procedure Q is begin null; end Q;", "Subprogram_Body_Scope{ }", false, true},
        {"separate (P.R) package body Q is end Q;", "Package_Body_Scope{ }", false, false},
        {"separate (P) task body T is begin null; end T;", "Task_Body_Scope{ }", false, false},
        {"separate (P) protected body O is end O;", "", false, false},
        {"pragma Ada_95;\nprocedure Main is begin null; end Main;\npragma Inline (Main);",
         "Add_Declared_Unit(Main) Subprogram_Body_Scope{ }", true, true},
        // Configuration pragmas alone.
        {"pragma No_Body;", "", true, true},
        {"pragma Ada_95;\npragma Restrictions (No_Abort_Statements);", "", true, true},
        {"procedure A is begin null; end A;\nprocedure B is begin null; end B;",
         "Add_Declared_Unit(A) Subprogram_Body_Scope{ } Add_Declared_Unit(B) "
         "Subprogram_Body_Scope{ }",
         true, true},
    };
    for (const auto& c : cases) {
        // This parse has to come first, since the two checks after it read the flags it left in
        // the parser.
        EXPECT_EQ(c.events, r.Parse(c.source)) << c.source;
        EXPECT_EQ(c.flag_1, r.parser.Unit_Flag_1()) << c.source;
        EXPECT_EQ(c.flag_2, r.parser.Unit_Flag_2()) << c.source;
    }
}

// A library unit that is a package specification is signalled after its IS,
// by its full name, whatever it declares; a package specification within
// declarations, an instance and a renaming are none.
TEST(Units, A_Library_Package_Specification_Is_Signalled_By_Its_Full_Name)
{
    // Problem is kept beside the signal so that a source expected to give an empty trace cannot
    // pass by failing to parse.
    Focused_Recorder r({"At_Library_Package_Specification", "Problem"});
    const Case cases[] = {
        {"package P is\n package Inner is\n end Inner;\n generic\n package G is\n end G;\n"
         "private\n package Hidden is\n end Hidden;\nend P;",
         "At_Library_Package_Specification(P)"},
        {"generic\n type T is private;\n with package F is new G (<>);\n with procedure Put (X : T);\n"
         "package Top.C is\nend Top.C;",
         "At_Library_Package_Specification(Top.C)"},
        {"private package P.C is\nend P.C;", "At_Library_Package_Specification(P.C)"},
        {"package A is\nend A;\npackage B.C is\nend B.C;\npackage body A is\nend A;",
         "At_Library_Package_Specification(A) At_Library_Package_Specification(B.C)"},
        {"package I is new G (A);", ""},
        {"package R renames P;", ""},
        {"generic\n type T is private;\nprocedure Swap (A, B : in out T);", ""},
        {"package body P is\n package Inner is\n end Inner;\nend P;", ""},
        {"procedure M is\n generic\n package G is\n end G;\nbegin\n declare\n  package B is\n  end B;\n"
         " begin\n  null;\n end;\nend M;",
         ""},
        {"function \"+\" (L, R : T) return T is\n generic\n package G is\n end G;\nbegin\n return L;\nend \"+\";", ""},
    };
    // These sources are complete compilations, so they go to Trace as they stand, without the
    // In_Package wrapper that single declarations need.
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(c.source)) << c.source;
}

// A subunit names its parent after SEPARATE; a library unit has none. The
// name is that of the last compilation unit.
TEST(Units, A_Subunit_Keeps_Its_Parents_Name)
{
    Unit_Recorder r;
    // Blanks around the dot do not survive: Outer . Inner is expected as Outer.Inner. The last two
    // rows try both orders of a subunit and a library unit: the procedure R coming second leaves
    // an empty name, while the subunit coming second leaves P.
    const std::pair<const char*, const char*> cases[] = {
        {"separate (P) procedure Q is begin null; end Q;", "P"},
        {"separate (P.R) package body Q is end Q;", "P.R"},
        {"with X; separate (Outer . Inner) task body T is begin null; end T;", "Outer.Inner"},
        {"package body P is\n procedure Q is separate;\nend P;", ""},
        {"separate (P) procedure Q is begin null; end Q;\nprocedure R is begin null; end R;", ""},
        {"procedure R is begin null; end R;\nseparate (P) procedure Q is begin null; end Q;", "P"},
    };
    for (const auto& [source, parent] : cases) {
        r.Parse(source);
        // The rows share one recorder, so the empty name expected for package body P also requires
        // that Outer.Inner from the row before has been dropped.
        EXPECT_EQ(parent, r.parser.Subunit_Parent_Name()) << source;
    }
}

TEST(Units, Compilation_Units_That_Do_Not_Parse)
{
    Unit_Recorder r;
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"use Lists;\nprocedure P is begin null; end P;", "Syntax error"},
        {"private package body P is end P;", "Identifier expected"},
        {"procedure P is end P;", "begin expected"},
        {"with;", "Identifier expected"},
        {"with A\nprocedure P is begin null; end P;", "Symbol ; expected"},
        {"separate P procedure Q is begin null; end Q;", "Symbol ( expected"},
        {"separate (P) X;", "Syntax error"},
        // Bodies are found among declarations only.
        {"package P is\n procedure Q is begin null; end Q;\nend P;", "Syntax error"},
        {"task body T is begin null; end T;", "Syntax error"},
        // A function instantiation is no proper body.
        {"separate (P) function F is new G;", "Syntax error"},
        {"end;", "Syntax error"},
        {"pragma Ada_95;\nwith A;", "Syntax error"},
        {"pragma Ada_95;\nend;", "Syntax error"},
    };
    for (const auto& c : cases) {
        std::string trace = r.Parse(c.source);
        EXPECT_TRUE(Failed(trace)) << c.source << ": " << trace;
        // The trace from Parse gives a syntax error's position but not its text, so the wording is
        // taken from the parser, which still holds the result of this parse.
        EXPECT_EQ(c.message, r.parser.Syntax_Error_Message()) << c.source;
    }
}

// Position 3:1 is the END of P on the third line. The error thus comes after the whole of Q, whose
// scope has already opened and closed in the trace.
TEST(Units, A_Package_Body_In_A_Library_Package_Specification_Ends_The_Unit)
{
    Unit_Recorder r;
    // The body is parsed; the END of the specification then starts no unit.
    EXPECT_EQ("Add_Declared_Unit(P) At_Library_Package_Specification(P) Add_Declared_Unit(Q) Package_Body_Scope{ } "
              "Problem(Syntax_Error_Found@3:1)",
              r.Parse("package P is\n package body Q is end Q;\nend P;"));
}

TEST(Units, With_Clauses_Report_Simple_Names_And_Every_Full_Name)
{
    Recorder r;
    // A plain Recorder with its own list is used because Unit_Recorder mutes Add_Reference and
    // Granularity_Check, both of which are expected here.
    r.actions.muted = {"Declared_In_Specification", "Add_Declared_Unit", "Subprogram_Body_Scope",
                       "At_Statements", "Statements_Scope", "At_Statement", "Use_Object",
                       "At_Operand", "At_Access", "At_Name_Reference"};
    // A simple name gives Add_With_Unit, while a selected one gives Add_Reference for its last
    // part; both are followed by At_With_Clause_Name with the full name. Granularity_Check stands
    // for the comma between Ada.Text_IO and Lists, and the second clause, having no comma, has
    // none.
    EXPECT_EQ("Add_Reference(Text_IO) At_With_Clause_Name(Ada.Text_IO) Granularity_Check "
              "Add_With_Unit(Lists) At_With_Clause_Name(Lists) Add_With_Unit(Maps) "
              "At_With_Clause_Name(Maps)",
              r.Parse("with Ada.Text_IO, Lists;\nwith Maps;\nprocedure P is begin null; end P;"));

    // Only the simple name joins the file's known package names.
    Style_Options style = NONE;
    style.Check_Package_Names = true;
    // These names are added to the ones muted above, so the second comparison sees the naming
    // problem without the with clause events already checked.
    r.actions.muted.insert({"Add_Reference", "Add_With_Unit", "At_With_Clause_Name",
                            "Granularity_Check", "At_Call", "Use_Name"});
    EXPECT_EQ("Problem(Package_Name_Case_Differs@3:22)",
              r.Parse("with Ada.Text_IO, Lists;\nwith Maps;\n"
                      "procedure P is begin LISTS.Put; text_io.Put; Maps.Put; end P;",
                      style));
}

TEST(Units, Each_Use_Clause_Naming_Packages_Is_Reported_Once_When_Forbidden)
{
    Recorder r;
    r.actions.muted = {"Declared_In_Specification", "Add_Declared_Unit", "Subprogram_Body_Scope",
                       "At_Statements", "Statements_Scope", "At_Statement", "Use_Object",
                       "At_Operand", "At_Access", "At_Name_Reference", "Add_With_Unit",
                       "At_With_Clause_Name", "Use_Name"};
    Style_Options style = NONE;
    style.No_Package_Use_Clause = true;
    const char* source = "with A, B;\nuse A, B;\nuse type B.T;\nuse A;\n"
                         "procedure P is begin null; end P;";
    // The problem is placed at the word USE and comes before the clause's names, so use A, B gives
    // one problem at 2:1 for two packages. Each package named in such a clause reaches
    // Add_Reference twice. use type B.T draws no problem and refers once to B and once to T. The
    // leading Granularity_Check belongs to the comma of the with clause.
    EXPECT_EQ("Granularity_Check Problem(Package_Use_Clause_Used@2:1) Add_Reference(A) Add_Reference(A) "
              "Granularity_Check Add_Reference(B) Add_Reference(B) Add_Reference(B) "
              "Add_Reference(T) Problem(Package_Use_Clause_Used@4:1) Add_Reference(A) Add_Reference(A)",
              r.Parse(source, style));
    // The same source without the style option must be free of problems, which ties the reports
    // above to No_Package_Use_Clause.
    EXPECT_EQ("", Problems_Of(r.Parse(source)));
    // Pragmas may stand between the clauses.
    EXPECT_EQ("", Problems_Of(r.Parse("with A;\npragma Elaborate (A);\nuse A;\npragma List (On);\n"
                                      "with B;\nprocedure P is begin null; end P;")));
}

// After the first with clause, with clauses, use clauses and pragmas follow
// in any order, each read as it is read anywhere; a use clause before the
// first with clause is still no context clause.
TEST(Units, Context_Items_Stand_In_Any_Order_After_The_First_With_Clause)
{
    Recorder r;
    r.actions.muted = {"Declared_In_Specification", "Add_Declared_Unit", "Subprogram_Body_Scope", "At_Statements",
                       "Statements_Scope", "At_Statement", "Use_Object", "At_Operand", "At_Access",
                       "At_Name_Reference", "At_With_Clause_Name", "Use_Name", "Granularity_Enter",
                       "Granularity_Leave", "Granularity_Check"};
    Style_Options style = NONE;
    style.No_Package_Use_Clause = true;
    const char* const unit = "procedure P is begin null; end P;";
    const Case cases[] = {
        {"with A; use A;\npragma Elaborate_All (A);\nuse B;\n",
         "Add_With_Unit(A) Problem(Package_Use_Clause_Used@1:9) Add_Reference(A) Add_Reference(A) Add_Reference(A) "
         "Problem(Package_Use_Clause_Used@3:1) Add_Reference(B) Add_Reference(B)"},
        {"with A;\npragma Elaborate (A);\nuse type A.T;\npragma List (Off);\nuse A;\nwith B;\npragma Pure;\n"
         "with C; use C;\n",
         "Add_With_Unit(A) Add_Reference(A) Add_Reference(A) Add_Reference(T) Add_Reference(Off) "
         "Problem(Package_Use_Clause_Used@5:1) Add_Reference(A) Add_Reference(A) Add_With_Unit(B) Add_With_Unit(C) "
         "Problem(Package_Use_Clause_Used@8:9) Add_Reference(C) Add_Reference(C)"},
        {"use A;\nwith A;\n", "Problem(Syntax_Error_Found@1:1)"},
        {"with A; use A;\npragma Elaborate (A) use B;\n",
         "Add_With_Unit(A) Problem(Package_Use_Clause_Used@1:9) Add_Reference(A) Add_Reference(A) Add_Reference(A) "
         "Problem(Syntax_Error_Found@2:22)"},
    };
    // The procedure is appended after the clauses so that they lead up to a library unit. As it
    // comes last, it does not shift the positions expected for them.
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Parse(c.source + std::string(unit), style)) << c.source;
}

TEST(Units, Scope_Actions_Wrap_Their_Continuations_In_Nesting_Order)
{
    Recorder r;
    r.actions.muted = {"Declared_In_Specification", "Add_Reference", "Use_Object", "Use_Name",
                       "At_Operand", "At_Access", "Declare_Name", "At_Declaration",
                       "Other_Content", "Problem"};
    // The six closing braces in a row end, from the inside out, the loop's statements, the loop,
    // the block's statements, the block, Q's statements and Q itself; only then do the statements
    // of P begin. At_Statement(Block) and At_Statement(For_Loop) come before the scope they
    // announce. The loop's statements have a Statements_Scope but no At_Statements, unlike those
    // after a BEGIN.
    EXPECT_EQ("Add_Declared_Unit(P) Subprogram_Body_Scope{ Add_Declared_Unit(Q) "
              "Package_Body_Scope{ At_Statements Statements_Scope{ At_Statement(Block) Block_Scope{ "
              "At_Statements Statements_Scope{ At_Statement(For_Loop) Loop_Scope{ "
              "Declare_Loop_Parameter(I) Statements_Scope{ At_Statement(Null) } } } } } } "
              "At_Statements Statements_Scope{ At_Statement(Null) } }",
              r.Parse("procedure P is\n package body Q is\n begin\n  declare\n   X : Integer;\n"
                      "  begin\n   for I in 1 .. 2 loop\n    null;\n   end loop;\n  end;\n"
                      " end Q;\nbegin\n null;\nend P;\n"));
}

TEST(Units, Bodies_Stubs_And_Instantiations_Among_Declarations)
{
    Unit_Recorder r;
    // Each stub names its own body.
    EXPECT_EQ("Add_Declared_Unit(P) Package_Body_Scope{ Add_Declared_Unit(Q) At_Body_Stub(Q) "
              "Add_Declared_Unit(R) Subprogram_Body_Scope{ } Add_Declared_Unit(I) "
              "Add_Declared_Unit(S) At_Body_Stub(S) Task_Body_Scope{ } At_Body_Stub(U) At_Body_Stub(V) "
              "At_Body_Stub(+) }",
              r.Parse("package body P is\n procedure Q (X : Integer := R) is separate;\n"
                      " procedure R is begin null; end R;\n package I is new G;\n"
                      " package body S is separate;\n task body T is begin null; end T;\n"
                      " task body U is separate;\n protected body V is separate;\n"
                      " function \"+\" (L, R : T) return T is separate;\n"
                      " X : Integer;\nend P;\n"));
    // A package body may go without BEGIN; other bodies may not.
    EXPECT_FALSE(Failed(r.Parse("package body P is\n X : Integer;\nend P;")));
    // The trace is not needed here; the parse is run for the message it leaves in the parser.
    r.Parse("package body P is\n procedure Q is\n X : Integer;\n end Q;\nend P;");
    EXPECT_EQ("begin expected", r.parser.Syntax_Error_Message());
}

// A wrong name is reported where it stands, a missing one at the END itself: in the one-line
// procedures these are columns 32 and 28. Letter case does not matter, so a.b may end with A.B,
// but the whole name must be repeated, so A alone does not close A.B.
TEST(Units, Body_End_Names_Are_Checked_When_Asked)
{
    Unit_Recorder r;
    Style_Options style = NONE;
    style.Check_End_Names = true;
    struct Case {
        const char* source;
        const char* problems;
    } cases[] = {
        {"procedure P is begin null; end P;", ""},
        {"procedure P is begin null; end Q;", "Problem(Wrong_Unit_End_Name@1:32)"},
        {"procedure P is begin null; end;", "Problem(Missing_Unit_End_Name@1:28)"},
        {"package body a.b is end A.B;", ""},
        {"package body A.B is end A;", "Problem(Wrong_Unit_End_Name@1:25)"},
        {"function \"+\" (L, R : T) return T is begin return L; end \"+\";", ""},
        // A block has no name to repeat.
        {"procedure P is begin begin null; end; end P;", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.problems, Problems_Of(r.Parse(c.source, style))) << c.source;
        // Repeating each source without the style shows that end names are judged only on request.
        EXPECT_EQ("", Problems_Of(r.Parse(c.source))) << "unchecked: " << c.source;
    }
}

TEST(Units, A_Task_Body_Without_An_Others_Handler_Is_Reported_When_Handlers_Are_Required)
{
    Unit_Recorder r;
    Style_Options style = NONE;
    style.Handle_Task_Exceptions = true;
    auto task = [](const std::string& handlers) {
        return "package body P is\ntask body T is\nbegin\nnull;\n" + handlers + "end T;\nend P;\n";
    };
    struct Case {
        const char* handlers;
        const char* problems;
    } cases[] = {
        {"", "Problem(Task_Body_Without_Handler@5:1)"},
        {"exception when Constraint_Error => null;\n", "Problem(Task_Body_Without_Handler@6:1)"},
        {"exception when others => null;\n", ""},
        {"exception when E : others => null;\n", ""},
        {"exception when Constraint_Error => null; when others => null;\n", ""},
        // Each handled sequence has its own flag: a block in a handler
        // neither clears nor lends the task body's.
        {"exception when others =>\n declare begin null;\n"
         " exception when Constraint_Error => null; end;\n",
         ""},
        {"exception when Constraint_Error =>\n begin null;\n"
         " exception when others => null; end;\n",
         "Problem(Task_Body_Without_Handler@8:1)"},
        {"exception when others =>\n accept E do null; end E;\n", ""},
    };
    for (const auto& c : cases) {
        // Handlers are spliced into a complete package body, since a task body alone is not
        // accepted as a library unit. Problems_Of leaves the scope and declaration events out of
        // the comparison.
        EXPECT_EQ(c.problems, Problems_Of(r.Parse(task(c.handlers), style))) << c.handlers;
        EXPECT_EQ("", Problems_Of(r.Parse(task(c.handlers)))) << "unchecked: " << c.handlers;
    }
    // Only task bodies are judged.
    EXPECT_EQ("", Problems_Of(r.Parse("procedure P is begin null; end P;", style)));
}

// The parent's name of a subunit stands in a bracketed list.
TEST(Units, The_Parent_Of_A_Subunit_Reaches_The_Granularity_Actions)
{
    // Granularity_Check is recorded as well, to show that the dot in Parent.Child does not act as
    // a list separator; the brackets give Enter and Leave with nothing between them.
    Focused_Recorder r({"Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Problem"});
    EXPECT_EQ("Granularity_Enter Granularity_Leave",
              r.Trace("separate (Parent.Child)\nprocedure X is\nbegin\n   null;\nend X;\n"));
}
