#include "parser/testing/focused_recorder.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

// In Import, a Granularity_Check comes with each accepted comma, At_Pragma names the second
// argument and At_Pragma_Argument marks the third. Two arguments give one check, three give two
// and four give three; the named form with => follows the same count. Inline also checks at its
// comma, but signals no At_Pragma.
TEST(Pragmas, The_Argument_Forms_Of_Inline_Import_And_The_Others)
{
    Focused_Recorder r({"At_Pragma", "At_Pragma_Argument", "Granularity_Enter",
                        "Granularity_Check", "Granularity_Leave", "Problem"});
    const Case cases[] = {
        {"pragma Elaborate_Body;", ""},
        {"pragma Inline (Proc, \"+\");", "Granularity_Enter Granularity_Check Granularity_Leave"},
        {"pragma Inline (Pkg.Proc);", "Granularity_Enter Problem(Syntax_Error_Found@2:19) [Symbol ) expected]"},
        {"pragma Inline ();", "Granularity_Enter Problem(Syntax_Error_Found@2:16) [Identifier expected]"},
        {"pragma Pack (T);", "Granularity_Enter Granularity_Leave"},
        {"pragma Import (Intrinsic, Func, Ext_Name, Link_Name);",
         "Granularity_Enter Granularity_Check At_Pragma(Func) Granularity_Check "
         "At_Pragma_Argument Granularity_Check Granularity_Leave"},
        {"pragma Import (C, Func);", "Granularity_Enter Granularity_Check At_Pragma(Func) "
                                     "Granularity_Leave"},
        {"pragma Import (Convention => C, Entity => Func, External_Name => \"f\");",
         "Granularity_Enter Granularity_Check At_Pragma(Func) Granularity_Check "
         "At_Pragma_Argument Granularity_Leave"},
        {"pragma Import (C);", "Granularity_Enter Problem(Syntax_Error_Found@2:17) [Symbol , expected]"},
        {"pragma Import (A, B, C, D, E);",
         "Granularity_Enter Granularity_Check At_Pragma(B) Granularity_Check "
         "At_Pragma_Argument Granularity_Check Problem(Syntax_Error_Found@2:26) [Symbol ) expected]"},
        {"pragma Import;", ""},
    };
    Expect_Traces(r, cases);
}

TEST(Pragmas, The_Pragma_Name_Has_Its_Own_Casing_Rule)
{
    Style_Options s = NONE;
    s.Pragma_Casing = Casing_Mode::Upper_Case;
    Focused_Recorder r({"Problem"});
    EXPECT_EQ("", r.Trace(In_Package("pragma INLINE (P);"), s));
    EXPECT_EQ("Problem(Bad_Pragma_Case@2:8)", r.Trace(In_Package("PRAGMA inline (P);"), s));
    // A casing problem does not end the parse, so one trace holds both problems. The name is
    // matched without regard to case, and the dot in column 17 then fails the argument form of
    // Inline.
    EXPECT_EQ("Problem(Bad_Pragma_Case@2:8) Problem(Syntax_Error_Found@2:17) [Symbol ) expected]",
              r.Trace(In_Package("PRAGMA inline (P.Q);"), s))
        << "read as pragma Inline all the same";
}

TEST(Pragmas, Pragmas_Stand_Where_The_Grammar_Lists_Them)
{
    Focused_Recorder r({"Problem"});
    EXPECT_EQ("", r.Trace("pragma Ada_95;\nwith A;\npragma Elaborate (A);\nuse A;\n"
                          "package P is\n pragma Pure;\n type R is record\n X : T;\n pragma Pack (X);\n"
                          " end record;\n task T is\n pragma Priority (3);\n entry E;\n pragma Foo;\n"
                          " end T;\nend P;\npragma Bar;\n"));
    EXPECT_EQ("", r.Trace(In_Procedure("pragma Assert (X);\nnull;")));
}

// A pragma may also stand before the first alternative of a case or select
// statement, before each select alternative, before the first exception
// handler and among the items of a protected body. It is read as a pragma
// is read anywhere (its argument forms, its name's casing: "warnings" is no
// regular name), and the construct around it stays what it is.
TEST(Pragmas, Pragmas_Stand_Before_Alternatives_And_Handlers_And_Among_Protected_Items)
{
    Style_Options s = NONE;
    s.Pragma_Casing = Casing_Mode::Regular_Case;
    Focused_Recorder r({"At_Statement", "At_Pragma", "Problem"});
    const Case statements[] = {
        {"case X is\n pragma Warnings (Off);\n when others => null;\nend case;",
         "At_Statement(Case) At_Statement(Null)"},
        {"case X is\n pragma warnings (Off); pragma Import (C, F);\n when 1 => null;\n when others => null;\n"
         "end case;",
         "At_Statement(Case) Problem(Bad_Pragma_Case@4:9) At_Pragma(F) At_Statement(Null) At_Statement(Null)"},
        {"case X is\n pragma Inline (P.Q);\n when others => null;\nend case;",
         "At_Statement(Case) Problem(Syntax_Error_Found@4:18) [Symbol ) expected]"},
        {"case X is\n pragma Warnings (Off);\nend case;",
         "At_Statement(Case) Problem(Syntax_Error_Found@5:1) [Syntax error]"},
        {"begin\n null;\nexception\n pragma Warnings (Off);\n when others => null;\nend;",
         "At_Statement(Block) At_Statement(Null) At_Statement(Null)"},
        {"begin\n null;\nexception\n pragma Warnings (Off); pragma warnings (On);\n when E => null;\n"
         " when others => null;\nend;",
         "At_Statement(Block) At_Statement(Null) Problem(Bad_Pragma_Case@6:32) At_Statement(Null) "
         "At_Statement(Null)"},
        {"begin\n null;\nexception\n pragma Warnings (Off);\nend;",
         "At_Statement(Block) At_Statement(Null) Problem(Syntax_Error_Found@7:1) [Syntax error]"},
        {"select\n pragma Warnings (Off);\n accept A;\nor\n pragma Warnings (Off); pragma warnings (On);\n"
         " terminate;\nend select;",
         "At_Statement(Select) At_Statement(Accept) Problem(Bad_Pragma_Case@7:32)"},
        // Before the guard of an alternative and after it.
        {"select\n accept A;\nor\n pragma Warnings (Off);\n when Ready =>\n pragma Warnings (On);\n"
         " accept B;\nend select;",
         "At_Statement(Select) At_Statement(Accept) At_Statement(Accept)"},
        {"select\n pragma Warnings (Off);\n T.E;\nor\n pragma Warnings (Off); pragma Warnings (On);\n"
         " delay 1.0;\nend select;",
         "At_Statement(Select) At_Statement(Entry_Call) At_Statement(Delay)"},
        {"select\n pragma Warnings (Off);\n delay 1.0;\nthen abort\n null;\nend select;",
         "At_Statement(Select) At_Statement(Delay) At_Statement(Null)"},
        {"select\n accept A;\nor\n pragma Warnings (Off);\nend select;",
         "At_Statement(Select) At_Statement(Accept) Problem(Syntax_Error_Found@7:1) [Syntax error]"},
    };
    Expect_Traces(r, statements, s, In_Procedure);
    // Protected bodies are followed by the scopes they open, which needs a second set of events.
    // At_Statement is not in it, so the null statements of Q and E leave their braces empty.
    Focused_Recorder p({"At_Pragma", "Problem", "Subprogram_Body_Scope", "Entry_Body_Scope"});
    const Case protected_bodies[] = {
        {"protected body P is\n pragma Warnings (Off);\nend P;", ""},
        {"protected body P is\n pragma Warnings (Off);\n procedure Q is begin null; end Q;\n"
         " pragma Warnings (On); pragma warnings (Off);\n entry E when True is begin null; end E;\n"
         " pragma Import (C, F);\nend P;",
         "Subprogram_Body_Scope{ } Problem(Bad_Pragma_Case@5:31) Entry_Body_Scope{ } At_Pragma(F)"},
        // A protected definition keeps its pragmas directly after IS.
        {"protected P is\n procedure Q;\n pragma Inline (Q);\nend P;",
         "Problem(Syntax_Error_Found@4:2) [end expected]"},
    };
    for (const Case& c : protected_bodies)
        EXPECT_EQ(c.trace, p.Trace("package body Outer is\n" + std::string(c.source) + "\nend Outer;\n", s))
            << c.source;
}

// A pragma may stand before the first variant of a variant part, read as a
// pragma is read anywhere; the variants after it are read as they are
// without it.
TEST(Pragmas, Pragmas_Stand_Before_The_First_Variant)
{
    Style_Options s = NONE;
    s.Pragma_Casing = Casing_Mode::Regular_Case;
    Focused_Recorder r({"At_Pragma", "Declared_In_Specification", "Problem"});
    auto record = [](const std::string& Variants) {
        return "type R (D : Integer) is record\n case D is\n" + Variants + "\n end case;\nend record;";
    };
    // The P that opens each trace is the wrapping package. R is declared before its variant part
    // is read, so it precedes the problems found there. A missing semicolon is reported at the
    // token found in its place: the when in column 20.
    const Case cases[] = {
        {" pragma List (Off);\n when 0 => X : Integer;\n when others => null;",
         "Declared_In_Specification(P) Declared_In_Specification(R) Declared_In_Specification(X)"},
        {" pragma list (Off); pragma Import (C, F);\n when 0 => X : Integer; pragma Pack (X);\n"
         " when others => Y : Integer;",
         "Declared_In_Specification(P) Declared_In_Specification(R) Problem(Bad_Pragma_Case@4:9) At_Pragma(F) "
         "Declared_In_Specification(X) Declared_In_Specification(Y)"},
        {" pragma List (Off);",
         "Declared_In_Specification(P) Declared_In_Specification(R) Problem(Syntax_Error_Found@5:2) [Syntax error]"},
        {" pragma List (Off) when 0 => null;",
         "Declared_In_Specification(P) Declared_In_Specification(R) Problem(Syntax_Error_Found@4:20) "
         "[Symbol ; expected]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(In_Package(record(c.source)), s)) << c.source;
}

TEST(Embedded_Sql, Host_Variables_Count_As_Used_Where_Their_Value_Is_Read)
{
    // A host variable is a name after a colon; columns, tables and cursors leave no event. X after
    // into receives a value and is not traced, while Y in the where clause is read and is.
    // At_Statement is listed to show that an SQL statement, or even a bare "exec;", does not
    // signal one.
    Focused_Recorder r({"Use_Object", "Use_Exception", "At_Statement", "Problem"});
    const Case cases[] = {
        {"exec sql select A into :X from T where B = :Y;", "Use_Object(Y)"},
        {"exec sql update T set A = :X;", "Use_Object(X)"},
        {"exec sql insert into T values (:X);", ""},
        {"EXEC SQL SELECT A INTO :X FROM T WHERE B = :Y;", "Use_Object(Y)"},
        {"exec sql whenever sqlerror raise Db_Error;", "Use_Exception(Db_Error)"},
        {"exec sql declare C cursor for select A from T where B > :Low and B < :High;",
         "Use_Object(Low) Use_Object(High)"},
        {"exec sql commit;", ""},
        {"exec;", ""},
    };
    // The final true turns embedded SQL on. Without it exec is an ordinary name, and "exec;" would
    // be traced as a call.
    for (const Case& c : cases)
        EXPECT_EQ(c.trace, r.Trace(In_Procedure(c.source), NONE, Parse_Mode::Single_File, true)) << c.source;
    EXPECT_EQ("Use_Object(Y)",
              r.Trace("exec sql select A into :X from T where B = :Y;\n", NONE, Parse_Mode::Single_File, true))
        << "a library item";
}

TEST(Embedded_Sql, The_Statement_Keeps_Its_Own_Semicolon_And_Ends_At_The_End_Of_The_File)
{
    Focused_Recorder r({"Use_Object", "Use_Exception", "At_Statement", "Problem"});
    // The null behind each SQL statement is the probe: it is traced only if the scan stops at the
    // first semicolon and normal parsing resumes there. A raise or a colon with no name after it
    // gives neither a use nor a problem.
    const Case cases[] = {
        {"exec sql whenever sqlerror raise;\nnull;", "At_Statement(Null)"},
        {"exec sql fetch C into :;\nnull;", "At_Statement(Null)"},
        {"exec sql insert;\nnull;", "At_Statement(Null)"},
        {"exec sql insert\ninto T values (:X); null;", "At_Statement(Null)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trace, r.Trace(In_Procedure(c.source), NONE, Parse_Mode::Single_File, true)) << c.source;
    EXPECT_EQ("Use_Object(X)", r.Trace("exec sql update T set A = :X", NONE, Parse_Mode::Single_File, true))
        << "the scan ends at the end of the file";
    // Here the colon, and below it the raise, is the last token. The scan must cope with no name
    // following, and the missing semicolon is not reported either.
    EXPECT_EQ("", r.Trace("exec sql update T set A = :", NONE, Parse_Mode::Single_File, true));
    EXPECT_EQ("", r.Trace("exec sql whenever sqlerror raise", NONE, Parse_Mode::Single_File, true));
}

TEST(Embedded_Sql, Reserved_Words_Inside_Are_Not_Casing_Checked)
{
    Style_Options s = NONE;
    // SELECT, IN, AND, IS and NULL are reserved words of Ada as well, so this rule would report
    // them if it were applied to the SQL text.
    s.Keyword_Casing = Casing_Mode::Lower_Case;
    Focused_Recorder r({"Problem"});
    EXPECT_EQ("", r.Trace(In_Procedure("exec sql SELECT A FROM T WHERE B IN (1) AND C IS NULL;"),
                          s, Parse_Mode::Single_File, true));
    // This source holds no SQL, yet the switch is on: the switch alone does not suspend the casing
    // rule.
    EXPECT_EQ("Problem(Bad_Keyword_Case@3:1)", r.Trace(In_Procedure("NULL;"), s, Parse_Mode::Single_File, true))
        << "the rule applies again after the statement";
}

TEST(Embedded_Sql, Outside_An_Adq_Source_Exec_Is_An_Ordinary_Name)
{
    Focused_Recorder r({"At_Statement", "Problem"});
    EXPECT_EQ("At_Statement(Call)", r.Trace(In_Procedure("exec;")));
    // The call is signalled before its semicolon is required, so it precedes the error. With exec
    // in columns 1 to 4, the error at column 6 is the word sql.
    EXPECT_EQ("At_Statement(Call) Problem(Syntax_Error_Found@3:6) [Symbol ; expected]",
              r.Trace(In_Procedure("exec sql commit;")));
}
