// The defect checks end to end: each fixture is checked as the console
// checks it (its switches, its findings store), alone or as a specification
// and body pair, and the findings are compared as the console keeps them.

#include "console/findings_store.hpp"
#include "engine/check_driver.hpp"
#include "engine/engine_state.hpp"
#include "engine/instances.hpp"
#include "engine/source_guard.hpp"
#include "engine/testing/test_fixtures.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

struct Source {
    std::string Name;
    Lines Text;

    // "L:C" of the Nth occurrence of What on line L, plus Offset columns.
    std::string At(int Line, const std::string& What, int Nth = 1, int Offset = 0) const
    {
        const std::string& l = Text.at(static_cast<size_t>(Line - 1));
        std::string::size_type p = std::string::npos;
        for (int i = 0; i < Nth; ++i) p = l.find(What, p == std::string::npos ? 0 : p + 1);
        EXPECT_NE(p, std::string::npos) << What << " not on line " << Line;
        return std::to_string(Line) + ":" + std::to_string(static_cast<int>(p) + 1 + Offset);
    }
};

// The engine initialised once and a scratch folder for the sources.
class Defect_Checks : public Engine_Testing::Engine_Test {
protected:
    using Engine_Test::Write;
    // Writes the source's lines, each ended by LF; returns the path.
    std::string Write(const Source& S)
    {
        std::string content;
        for (const std::string& l : S.Text) content += l + "\n";
        return Write(S.Name, content);
    }

    // The findings, one per line: "file L:C Message" (C "-" for none).
    static std::string Findings()
    {
        std::string out;
        while (Scrutor::Next_Error()) {
            out += fs::path(Scrutor::Error_File()).filename().string() + " " + std::to_string(Scrutor::Error_Line()) +
                   ":" +
                   (Scrutor::Error_Column() == Scrutor::No_Column ? std::string("-")
                                                                   : std::to_string(Scrutor::Error_Column())) +
                   " " + Scrutor::Error_Text() + "\n";
        }
        return out;
    }

    std::string Check_Single(const Source& S)
    {
        Scrutor::Console_Check_Single(Write(S), Text::List(), false);
        return Findings();
    }

    std::string Check_Pair(const Source& Spec, const Source& Body)
    {
        const std::string spec = Write(Spec);
        Scrutor::Console_Check_Pair(spec, Write(Body), Text::List(), Text::List(), false);
        return Findings();
    }

    // One expected finding line.
    static std::string F(const Source& S, const std::string& Place, const char* Message)
    {
        return S.Name + " " + Place + " " + Message + "\n";
    }
};

TEST_F(Defect_Checks, Code_After_A_Return_Is_Not_Reachable)
{
    const Source s{"stop_early.adb",
                   {"procedure Stop_Early is",
                    "   X : Integer := 0;",
                    "begin",
                    "   return;",
                    "   X := 1;",
                    "   return;",
                    "end Stop_Early;"}};
    EXPECT_EQ(Check_Single(s), F(s, s.At(5, ":="), "Code Not Reachable") + F(s, s.At(6, "return"), "Code Not Reachable"));
}

TEST_F(Defect_Checks, A_Pointer_Known_To_Be_Null_Is_Dereferenced)
{
    const Source spec{"lists.ads",
                      {"package Lists is",
                       "   type Ptr is access Integer;",
                       "   procedure Show (P : Ptr; V : out Integer);",
                       "   procedure Count (P : Ptr; V : out Integer);",
                       "end Lists;"}};
    const Source body{"lists.adb",
                      {"package body Lists is",
                       "   procedure Show (P : Ptr; V : out Integer) is",
                       "   begin",
                       "      if P = null then",
                       "         V := P.all;",
                       "      else",
                       "         V := P.all;",
                       "      end if;",
                       "   end Show;",
                       "   procedure Count (P : Ptr; V : out Integer) is",
                       "   begin",
                       "      if P /= null then",
                       "         V := P.all;",
                       "      else",
                       "         V := P.all;",
                       "      end if;",
                       "   end Count;",
                       "end Lists;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(body, body.At(5, "all"), "Null Pointer") + F(body, body.At(15, "all"), "Null Pointer"));
}

TEST_F(Defect_Checks, A_Size_Attribute_Alone_In_A_Parameter_List)
{
    const Source s{"copy_bits.adb",
                   {"procedure Copy_Bits (Target, Source : in out Integer) is",
                    "   procedure Copy (A, B : in out Integer; Bits : Natural) is",
                    "   begin",
                    "      A := B + Bits;",
                    "   end Copy;",
                    "   Mask : String (1 .. Source'Size) := (others => ' ');",
                    "begin",
                    "   Copy (Target, Source, Source'Size);",
                    "   Copy (Target, Source, Source'Size / 8);",
                    "   Copy (Source'Size, Target, 8);",
                    "   Copy (Target, Source, Mask'Length);",
                    "end Copy_Bits;"}};
    // A range beside the Size attribute makes it no bare Size.
    EXPECT_EQ(Check_Single(s), F(s, s.At(8, ")"), "Wrong Granularity") + F(s, s.At(10, ","), "Wrong Granularity"));
}

TEST_F(Defect_Checks, A_Plain_And_Whose_Later_Operand_Uses_A_Bounded_Index)
{
    const Source s{"is_blank.adb",
                   {"function Is_Blank (A : String; I : Positive) return Boolean is",
                    "begin",
                    "   if I <= A'Last and A (I) = ' ' then",
                    "      return True;",
                    "   end if;",
                    "   if I <= A'Last and then A (I) = ' ' then",
                    "      return True;",
                    "   end if;",
                    "   return False;",
                    "end Is_Blank;"}};
    EXPECT_EQ(Check_Single(s), F(s, s.At(3, "A (I)", 1, 3), "Non Short Circuit"));
}

// A choice of an array aggregate that is a subtype indication with a range
// constraint is read as its range: the file gives what it gives with the
// plain range, and the check goes on to its end.
TEST_F(Defect_Checks, An_Aggregate_Choice_May_Be_A_Subtype_With_A_Range)
{
    struct Form {
        const char* Target;
        const char* Constrained;
        const char* Plain;
    };
    const Form forms[] = {
        {"F", "(Mid range Tue .. Wed => True, others => False)", "(Tue .. Wed => True, others => False)"},
        {"F", "(Day range Mon .. Tue | Thu => True, others => False)", "(Mon .. Tue | Thu => True, others => False)"},
        {"F", "(Thu | Day range Mon .. Tue => True, others => False)", "(Thu | Mon .. Tue => True, others => False)"},
        {"G", "(Day range Mon .. Tue => (Mid range Tue .. Wed => 1, others => 0), others => (others => 0))",
         "(Mon .. Tue => (Tue .. Wed => 1, others => 0), others => (others => 0))"},
    };
    auto source = [](const std::string& Target, const std::string& Aggregate) {
        return Source{"main.adb",
                      {"procedure Main is",
                       "   type Day is (Mon, Tue, Wed, Thu);",
                       "   subtype Mid is Day range Tue .. Wed;",
                       "   type Flags is array (Day) of Boolean;",
                       "   type Grid is array (Day, Mid) of Integer;",
                       "   F : Flags := (others => False);",
                       "   G : Grid := (others => (others => 0));",
                       "   M : Mid := Tue;",
                       "begin",
                       "   " + Target + " := " + Aggregate + ";",
                       "   return;",
                       "   M := Mid'Succ (F'Length + G'Length + M'Size);",
                       "end Main;"}};
    };
    for (const Form& f : forms) {
        const Source plain = source(f.Target, f.Plain);
        const std::string expected = Check_Single(plain);
        EXPECT_EQ(expected, F(plain, plain.At(12, ":="), "Code Not Reachable")) << f.Plain;
        EXPECT_EQ(Check_Single(source(f.Target, f.Constrained)), expected) << f.Constrained;
    }
    // A real syntax error after such a choice is still reported at its token.
    const Source wrong = source("F", "(Mid range Tue .. Wed => True, others => False) False");
    EXPECT_EQ(Check_Single(wrong), F(wrong, wrong.At(10, "False)", 1, 7), "Syntax Error"));
}

// A slice whose range is a subtype indication with a range constraint is
// read as the slice of that range, in an expression and as a target: the
// file gives what it gives with the plain range, and the check goes on to
// its end.
TEST_F(Defect_Checks, A_Slice_May_Be_Bounded_By_A_Subtype_With_A_Range)
{
    struct Form {
        const char* Constrained;
        const char* Plain;
    };
    const Form forms[] = {
        {"T := S (Positive range 2 .. 3);", "T := S (2 .. 3);"},
        {"S (Positive range 1 .. 2) := T;", "S (1 .. 2) := T;"},
        {"T := S (Index range Index'First .. 2);", "T := S (Index'First .. 2);"},
        {"S (Index range T'Range) := T & \"\";", "S (T'Range) := T & \"\";"},
    };
    auto source = [](const std::string& Statement) {
        return Source{"main.adb",
                      {"procedure Main is",
                       "   subtype Index is Positive range 1 .. 5;",
                       "   S : String (Index) := \"abcde\";",
                       "   T : String (1 .. 2) := \"xy\";",
                       "begin",
                       "   " + Statement,
                       "   return;",
                       "   T := S (1 .. 2);",
                       "end Main;"}};
    };
    for (const Form& f : forms) {
        const Source plain = source(f.Plain);
        const std::string expected = Check_Single(plain);
        EXPECT_EQ(expected, F(plain, plain.At(8, ":="), "Code Not Reachable")) << f.Plain;
        EXPECT_EQ(Check_Single(source(f.Constrained)), expected) << f.Constrained;
    }
    // A real syntax error after such a range is still reported at its token.
    const Source wrong = source("T := S (Positive range 2 .. 3 4);");
    EXPECT_EQ(Check_Single(wrong), F(wrong, wrong.At(6, "4"), "Syntax Error"));
}

// Both bounds of a slice that a later operand of a plain AND reads are
// reported, whether the slice's range stands alone or constrains a subtype,
// each at its own name: a bound that is a number reports nothing, and the
// name of the other bound is reported at that name.
TEST_F(Defect_Checks, Both_Bounds_Of_A_Slice_After_A_Plain_And)
{
    struct Case {
        const char* Statement;
        std::vector<const char*> Reported; // at their second occurrence
    };
    const Case cases[] = {
        {"if Lo <= Hi and Buf (Lo .. Hi) = Text then", {"Lo", "Hi"}},
        {"if Lo <= Hi and Buf (Positive range Lo .. Hi) = Text then", {"Lo", "Hi"}},
        {"Ok := Lo <= Hi and Buf (Lo .. Hi) = Text;", {"Lo", "Hi"}},
        {"Ok := Lo <= Hi and Buf (Positive range Lo .. Hi) = Text;", {"Lo", "Hi"}},
        {"if Lo <= Hi and Buf (Lo .. 3) = Text then", {"Lo"}},
        {"if Lo <= Hi and Buf (Positive range Lo .. 3) = Text then", {"Lo"}},
        {"Ok := Lo <= Hi and Buf (1 .. Hi) = Text;", {"Hi"}},
        {"Ok := Lo <= Hi and Buf (Positive range 1 .. Hi) = Text;", {"Hi"}},
    };
    for (const Case& c : cases) {
        const bool is_if = std::string(c.Statement).compare(0, 3, "if ") == 0;
        const Source s{"match.adb",
                       {"function Match (Buf, Text : String; Lo, Hi : Positive) return Boolean is",
                        "   Ok : Boolean := False;",
                        "begin",
                        std::string("   ") + c.Statement,
                        is_if ? "      Ok := True;" : "   null;",
                        is_if ? "   end if;" : "   null;",
                        "   return Ok;",
                        "end Match;"}};
        std::string expected;
        for (const char* name : c.Reported) expected += F(s, s.At(4, name, 2), "Non Short Circuit");
        EXPECT_EQ(Check_Single(s), expected) << c.Statement;
    }
}

// A pragma before the first alternative of a case or select statement,
// before a later select alternative, before the first exception handler or
// among the items of a protected body is read as a pragma: the file gives
// what it gives with the pragma left out, and the check goes on to its end.
TEST_F(Defect_Checks, Pragmas_Before_Alternatives_And_Handlers_And_Among_Protected_Items)
{
    struct Form {
        Lines Declarations;
        Lines Statements;
    };
    const Form forms[] = {
        {{},
         {"case X is", "   pragma Warnings (Off);", "   pragma Warnings (On);", "   when others => X := 2;",
          "end case;"}},
        {{}, {"begin", "   X := 2;", "exception", "   pragma Warnings (Off);", "   when others => X := 3;", "end;"}},
        {{"task T is",
          "   entry A;",
          "   entry B;",
          "end T;",
          "task body T is",
          "begin",
          "   select",
          "      pragma Warnings (Off);",
          "      accept A;",
          "   or",
          "      pragma Warnings (Off);",
          "      pragma Warnings (On);",
          "      when X > 0 =>",
          "         pragma Warnings (On);",
          "         accept B;",
          "   or",
          "      terminate;",
          "   end select;",
          "exception",
          "   when others => null;",
          "end T;"},
         {"select", "   pragma Warnings (Off);", "   T.A;", "or", "   pragma Warnings (Off);", "   delay 1.0;",
          "end select;"}},
        {{"protected P is",
          "   procedure Q;",
          "end P;",
          "protected body P is",
          "   pragma Warnings (Off);",
          "   procedure Q is",
          "   begin",
          "      X := 2;",
          "   end Q;",
          "   pragma Warnings (On);",
          "end P;"},
         {"P.Q;"}},
    };
    // The form's source; without its pragmas, each pragma's line is left
    // empty, so that the findings keep their places.
    auto source = [](const Form& F, bool Pragmas) {
        Source s{"main.adb", {"procedure Main is", "   X : Integer := 0;"}};
        auto add = [&](const Lines& Part, const std::string& Indent) {
            for (const std::string& l : Part) {
                const bool pragma = l.find("pragma") != std::string::npos;
                s.Text.push_back(pragma && !Pragmas ? "--" : Indent + l);
            }
        };
        add(F.Declarations, "   ");
        s.Text.push_back("begin");
        add(F.Statements, "   ");
        for (const char* l : {"   return;", "   X := 1;", "end Main;"}) s.Text.push_back(l);
        return s;
    };
    for (const Form& f : forms) {
        const Source plain = source(f, false);
        const std::string expected = Check_Single(plain);
        const int last = static_cast<int>(plain.Text.size()) - 1;
        EXPECT_EQ(expected, F(plain, plain.At(last, ":="), "Code Not Reachable")) << plain.Text.at(2);
        EXPECT_EQ(Check_Single(source(f, true)), expected) << plain.Text.at(2);
    }
    // A real syntax error after such a pragma is still reported at its token.
    const Source wrong = source({{}, {"case X is", "   pragma Warnings (Off) when others => null;", "end case;"}}, true);
    EXPECT_EQ(Check_Single(wrong), F(wrong, wrong.At(5, "when"), "Syntax Error"));
}

// A name that a tasking statement reads and nothing else names is used:
// in a select alternative's guard of any form, after ABORT and after
// REQUEUE. The formal of a named association stays no use of the object of
// its name.
TEST_F(Defect_Checks, Names_Used_Only_By_Tasking_Statements_Are_Used)
{
    struct Form {
        Lines Declaration; // of the name that only the statement uses
        const char* Statement;
    };
    const Lines ready = {"Ready : Boolean := True;"};
    const Form forms[] = {
        {ready, "when Ready => accept Start;"},
        {ready, "when Count > 0 and Ready => accept Start;"},
        {ready, "when not Ready => accept Start;"},
        {{"task type Worker;", "task body Worker is", "begin", "   null;", "exception", "   when others => null;",
          "end Worker;", "Worker_1 : Worker;"},
         "accept Start; abort Worker_1;"},
        {{"protected type Gate is", "   entry Pass;", "end Gate;", "protected body Gate is",
          "   entry Pass when True is", "   begin", "      null;", "   end Pass;", "end Gate;", "Gate_1 : Gate;"},
         "accept Start do requeue Gate_1.Pass; end Start;"},
    };
    auto source = [](const Form& F) {
        Source s{"main.adb",
                 {"procedure Main is", "   Count : Integer := 1;", "   Item : Integer := 0;",
                  "   procedure Show (Item : Integer) is", "   begin", "      null;", "   end Show;"}};
        for (const std::string& l : F.Declaration) s.Text.push_back("   " + l);
        for (const std::string& l : Lines{"task Server is", "   entry Start;", "end Server;", "task body Server is",
                                          "begin", "   select", "      " + std::string(F.Statement), "   or",
                                          "      terminate;", "   end select;", "exception",
                                          "   when others => null;", "end Server;"})
            s.Text.push_back("   " + l);
        for (const char* l : {"begin", "   Show (Item => Count);", "   Server.Start;", "end Main;"})
            s.Text.push_back(l);
        return s;
    };
    for (const Form& f : forms) {
        const Source s = source(f);
        EXPECT_EQ(Check_Single(s), F(s, s.At(3, "Item"), "Unused Declaration")) << f.Statement;
    }
}

// The index of an entry family uses what it names: a type named only
// there, the bounds of its range, a unit named only in its subtype mark.
TEST_F(Defect_Checks, Names_Used_Only_By_An_Entry_Family_Index_Are_Used)
{
    const char* const families[] = {"entry Take (Colour);", "entry Take (Colour range Red .. Red);",
                                    "entry Take (Low .. High)(X : Integer);", "entry Take (Kinds.Index);"};
    for (const char* family : families) {
        const Source spec{"servers.ads", {"package Servers is", "   procedure Run;", "end Servers;"}};
        const Source body{"servers.adb",
                          {"with Kinds;",
                           "package body Servers is",
                           "   type Colour is (Red, Green);",
                           "   Low : constant Integer := 1;",
                           "   High : constant Integer := 2;",
                           "   Spare : Integer := 0;",
                           "   task Server is",
                           std::string("      ") + family,
                           "   end Server;",
                           "   task body Server is",
                           "   begin",
                           "      null;",
                           "   exception",
                           "      when others => null;",
                           "   end Server;",
                           "   procedure Run is",
                           "   begin",
                           "      null;",
                           "   end Run;",
                           "end Servers;"}};
        // What the index does not name stays unused: the objects, then the
        // types, then the units.
        const auto Names = [&](const char* Name) { return body.Text[7].find(Name) != std::string::npos; };
        std::string expected;
        if (!Names("Low"))
            expected += F(body, body.At(4, "Low"), "Unused Declaration") + F(body, body.At(5, "High"), "Unused Declaration");
        expected += F(body, body.At(6, "Spare"), "Unused Declaration");
        if (!Names("Colour")) expected += F(body, body.At(3, "Colour"), "Unused Declaration");
        if (!Names("Kinds")) expected += F(body, body.At(1, "Kinds"), "Unused Unit");
        EXPECT_EQ(Check_Pair(spec, body), expected) << family;
    }
}

// A pragma before the first variant of a variant part, or among the with
// and use clauses of a context clause in any order after its first with
// clause, is read as a pragma: the file gives what it gives with the pragma
// left out, and the check goes on to its end.
TEST_F(Defect_Checks, Pragmas_Before_The_First_Variant_And_Among_Context_Items)
{
    struct Form {
        Lines Context;
        Lines Declarations;
    };
    const Form forms[] = {
        {{},
         {"type R (D : Integer) is record", "   case D is", "      pragma List (Off);", "      pragma List (On);",
          "      when 0 => A : Integer;", "      when others => null;", "   end case;", "end record;",
          "V : R (0) := (D => 0, A => 1);"}},
        {{"with Ada.Calendar; use type Ada.Calendar.Time;", "pragma Elaborate_All (Ada.Calendar);",
          "use type Ada.Calendar.Day_Duration;"},
         {}},
        {{"with Ada.Calendar;", "pragma Elaborate_All (Ada.Calendar);", "use type Ada.Calendar.Time;",
          "pragma Warnings (Off);", "with Ada.Text_IO;", "use type Ada.Text_IO.Count;", "pragma Warnings (On);",
          "use type Ada.Text_IO.Positive_Count;", "with Ada.Strings;", "pragma Warnings (Off);"},
         {}},
    };
    // The form's source; without its pragmas, each pragma's line is left
    // empty, so that the findings keep their places.
    auto source = [](const Form& F, bool Pragmas) {
        Source s{"main.adb", {}};
        auto add = [&](const Lines& Part, const std::string& Indent) {
            for (const std::string& l : Part) {
                const bool pragma = l.find("pragma") != std::string::npos;
                s.Text.push_back(pragma && !Pragmas ? "--" : Indent + l);
            }
        };
        add(F.Context, "");
        for (const char* l : {"procedure Main is", "   X : Integer := 0;"}) s.Text.push_back(l);
        add(F.Declarations, "   ");
        for (const char* l : {"begin", "   return;", "   X := V.A;", "end Main;"}) s.Text.push_back(l);
        if (F.Declarations.empty()) s.Text.at(s.Text.size() - 2) = "   X := 1;";
        return s;
    };
    for (const Form& f : forms) {
        const Source plain = source(f, false);
        const std::string expected = Check_Single(plain);
        const int last = static_cast<int>(plain.Text.size()) - 1;
        EXPECT_EQ(expected, F(plain, plain.At(last, ":="), "Code Not Reachable")) << plain.Text.at(0);
        EXPECT_EQ(Check_Single(source(f, true)), expected) << plain.Text.at(0);
    }
    // A use clause before the first with clause is still a syntax error, and
    // so is a real error after such a pragma, each at its token.
    const Source first_use = source({{"use type Ada.Calendar.Time;", "with Ada.Calendar;"}, {}}, true);
    EXPECT_EQ(Check_Single(first_use), F(first_use, first_use.At(1, "use"), "Syntax Error"));
    const Source wrong = source({{}, {"type R (D : Integer) is record", "   case D is", "      pragma List (Off) when 0 =>",
                                      "         A : Integer;", "   end case;", "end record;"}},
                                true);
    EXPECT_EQ(Check_Single(wrong), F(wrong, wrong.At(5, "when"), "Syntax Error"));
}

// The prefix of an attribute is no operand, at the head of a relation as
// anywhere else; a plain name used again on the right still is.
TEST_F(Defect_Checks, An_Attribute_Prefix_Is_No_Operand_Wherever_It_Stands)
{
    const Source s{"probe.adb",
                   {"procedure Probe (S : String; N : Integer) is",
                    "   function F (X : String) return Integer is",
                    "   begin",
                    "      return X'Length;",
                    "   end F;",
                    "begin",
                    "   if S'Length > 0 or F (S) = 1 then",
                    "      null;",
                    "   end if;",
                    "   while S'First < N and F (S) > 2 loop",
                    "      null;",
                    "   end loop;",
                    "   if N + S'Length > 0 or F (S) = 1 then",
                    "      null;",
                    "   end if;",
                    "   if N > 0 or S (N) = 'a' then",
                    "      null;",
                    "   end if;",
                    "end Probe;"}};
    EXPECT_EQ(Check_Single(s), F(s, s.At(16, "(N)", 1, 1), "Non Short Circuit"));
}

TEST_F(Defect_Checks, A_Null_Comparison_Guards_Nothing_Without_A_Short_Circuit)
{
    const Source spec{"guards.ads",
                      {"package Guards is",
                       "   type Ptr is access Integer;",
                       "   function Positive_At (X : Ptr) return Boolean;",
                       "end Guards;"}};
    const Source body{"guards.adb",
                      {"package body Guards is",
                       "   function Positive_At (X : Ptr) return Boolean is",
                       "   begin",
                       "      if X /= null and X.all > 0 then",
                       "         return True;",
                       "      end if;",
                       "      if X = null or else X.all <= 0 then",
                       "         return False;",
                       "      end if;",
                       "      return X /= null and then X.all > 0;",
                       "   end Positive_At;",
                       "end Guards;"}};
    // The non-short-circuit finding comes first, then the null pointer.
    EXPECT_EQ(Check_Pair(spec, body),
              F(body, body.At(4, "all"), "Non Short Circuit") + F(body, body.At(4, "all"), "Null Pointer"));
}

TEST_F(Defect_Checks, A_Task_Calling_Its_Own_Entry)
{
    const Source spec{"servers.ads", {"package Servers is", "   procedure Run;", "end Servers;"}};
    const Source body{"servers.adb",
                      {"package body Servers is",
                       "   task T is",
                       "      entry E (X : Integer);",
                       "   end T;",
                       "   task body T is",
                       "   begin",
                       "      E (1);",
                       "      E (X => 2);",
                       "      declare",
                       "      begin",
                       "         E (3);",
                       "      end;",
                       "   exception",
                       "      when others => null;",
                       "   end T;",
                       "   procedure Run is",
                       "   begin",
                       "      T.E (4);",
                       "   end Run;",
                       "end Servers;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(body, body.At(7, ")"), "Recursive Entry Call") +
                                          F(body, body.At(8, ")"), "Recursive Entry Call"));
}

TEST_F(Defect_Checks, Units_Named_In_A_Pair_And_Never_Referenced)
{
    const Source spec{"greeting.ads",
                      {"with Ada.Text_IO;",
                       "with Interfaces;",
                       "with System;",
                       "package Greeting is",
                       "   procedure Hello;",
                       "end Greeting;"}};
    const Source body{"greeting.adb",
                      {"with Ada.Strings;",
                       "with Calendar;",
                       "package body Greeting is",
                       "   procedure Helper is",
                       "   begin",
                       "      null;",
                       "   end Helper;",
                       "   procedure Hello is",
                       "   begin",
                       "      Ada.Text_IO.Put_Line (\"Hello\");",
                       "   end Hello;",
                       "end Greeting;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(body, body.At(4, "Helper"), "Unused Unit") +
                                          F(body, body.At(2, "Calendar"), "Unused Unit") +
                                          F(spec, spec.At(2, "Interfaces"), "Unused Unit"));
    // Checked alone, a file gets no unit findings.
    EXPECT_EQ(Check_Single(body), "");
}

TEST_F(Defect_Checks, Declarations_Left_Unused_When_Their_Body_Ends)
{
    const Source s{"locals.adb",
                   {"procedure Locals is",
                    "   A, B : Integer := 0;",
                    "   Unused_Constant : constant Integer := 1;",
                    "   type Colour is (Red, Green);",
                    "   Failure : exception;",
                    "   Raised : exception;",
                    "   Imported : exception;",
                    "   pragma Import (Ada, Imported);",
                    "begin",
                    "   for I in 1 .. 3 loop",
                    "      B := B + 1;",
                    "   end loop;",
                    "   raise Raised;",
                    "end Locals;"}};
    EXPECT_EQ(Check_Single(s), F(s, s.At(2, "A"), "Unused Declaration") +
                                   F(s, s.At(3, "Unused_Constant"), "Unused Declaration") +
                                   F(s, s.At(4, "Colour"), "Unused Declaration") +
                                   F(s, s.At(5, "Failure"), "Exception Not Raised"));
}

TEST_F(Defect_Checks, Library_Level_Exceptions_Are_Reported_After_The_Pair)
{
    const Source spec{"errors.ads",
                      {"package Errors is", "   Busy, Idle : exception;", "   procedure Fail;", "end Errors;"}};
    const Source body{"errors.adb",
                      {"package body Errors is",
                       "   procedure Fail is",
                       "   begin",
                       "      raise Busy;",
                       "   end Fail;",
                       "end Errors;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(spec, spec.At(2, "Idle"), "Exception Not Raised"));
    EXPECT_EQ(Check_Single(spec), "");
}

// The generic unit of a formal package and the default of a formal
// subprogram are uses of what they name; the formal's name of a named
// generic association is none, so a declaration of that name stays unused.
TEST_F(Defect_Checks, Names_That_Generic_Formal_Parts_And_Actuals_Use)
{
    const Source spec{"sorts.ads",
                      {"with Gen_Lists;",
                       "with Helper;",
                       "package Sorts is",
                       "   generic",
                       "      with package L is new Gen_Lists (<>);",
                       "      with procedure Finish is Helper.Go;",
                       "   procedure Walk;",
                       "   procedure Run;",
                       "end Sorts;"}};
    const Source body{"sorts.adb",
                      {"package body Sorts is",
                       "   procedure Show (N : Integer) is",
                       "   begin",
                       "      null;",
                       "   end Show;",
                       "   generic",
                       "      with procedure Action (N : Integer) is Show;",
                       "   procedure Each;",
                       "   procedure Each is",
                       "   begin",
                       "      Action (1);",
                       "   end Each;",
                       "   procedure Walk is",
                       "   begin",
                       "      Finish;",
                       "   end Walk;",
                       "   procedure Run is",
                       "      procedure Show_Each is new Each;",
                       "   begin",
                       "      Show_Each;",
                       "   end Run;",
                       "end Sorts;"}};
    EXPECT_EQ(Check_Pair(spec, body), "");
    // A named actual: the type named like the formal is still unused, the
    // one named by the actual is used.
    const Source main{"main.adb",
                      {"with Buffers;",
                       "procedure Main is",
                       "   type Size is range 1 .. 10;",
                       "   type Item is range 1 .. 10;",
                       "   package Buf is new Buffers (Size => 10, Element => Item);",
                       "begin",
                       "   Buf.Clear;",
                       "end Main;"}};
    EXPECT_EQ(Check_Single(main), F(main, main.At(3, "Size"), "Unused Declaration"));
}

// The private part of a nested package ends at that package's END: what
// the region around it declares after it is filed and reported again.
TEST_F(Defect_Checks, A_Private_Part_Ends_With_Its_Package)
{
    const Source spec{"queues.ads",
                      {"package Queues is",
                       "   package Inner is",
                       "      procedure Put;",
                       "   private",
                       "      Failed : exception;",
                       "   end Inner;",
                       "   Overflow, Underflow : exception;",
                       "   procedure Push;",
                       "private",
                       "   Lost : exception;",
                       "end Queues;"}};
    const Source body{"queues.adb",
                      {"package body Queues is",
                       "   package body Inner is",
                       "      procedure Put is",
                       "      begin",
                       "         null;",
                       "      end Put;",
                       "   end Inner;",
                       "   procedure Push is",
                       "   begin",
                       "      raise Overflow;",
                       "   end Push;",
                       "end Queues;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(spec, spec.At(7, "Underflow"), "Exception Not Raised"));
    const Source main{"main.adb",
                      {"procedure Main is",
                       "   package Inner is",
                       "      procedure Put;",
                       "   private",
                       "      Hidden : Integer := 0;",
                       "   end Inner;",
                       "   package body Inner is",
                       "      procedure Put is",
                       "      begin",
                       "         null;",
                       "      end Put;",
                       "   end Inner;",
                       "   Unused : Integer := 0;",
                       "begin",
                       "   Inner.Put;",
                       "end Main;"}};
    EXPECT_EQ(Check_Single(main), F(main, main.At(13, "Unused"), "Unused Declaration"));
}

// A subunit, which the check of its parent does not read, may use every
// declaration and unit visible at its stub: none of them is reported. What
// comes after the stub, and the stub's own unit, still are.
TEST_F(Defect_Checks, What_A_Subunit_May_Use_Is_No_Unused_Declaration)
{
    const Source spec{"p.ads", {"package P is", "   Failed : exception;", "   procedure Run;", "end P;"}};
    const Source body{"p.adb",
                      {"with Helper;",
                       "package body P is",
                       "   Counter : Integer := 0;",
                       "   type Level is range 0 .. 9;",
                       "   Lost : exception;",
                       "   procedure Log is",
                       "   begin",
                       "      null;",
                       "   end Log;",
                       "   procedure Bump is separate;",
                       "   procedure Idle is separate;",
                       "   Later : Integer := 0;",
                       "   procedure Run is",
                       "   begin",
                       "      Bump;",
                       "   end Run;",
                       "end P;"}};
    EXPECT_EQ(Check_Pair(spec, body),
              F(body, body.At(12, "Later"), "Unused Declaration") + F(body, body.At(11, "Idle"), "Unused Unit"));
}

// Each suppression keyword on a line with two defects of its kind silences
// the first and leaves the second.
TEST_F(Defect_Checks, A_Suppression_Mark_Silences_One_Defect_Of_Its_Kind_On_Its_Line)
{
    const Source cnr{"twice.adb",
                     {"procedure Twice is", "begin", "   return; return; return; --> CNR: kept", "end Twice;"}};
    EXPECT_EQ(Check_Single(cnr), F(cnr, cnr.At(3, "return", 3), "Code Not Reachable"));

    const Source ud{"locals.adb",
                    {"procedure Locals is",
                     "   A, B : Integer; --> UD: kept",
                     "   E1, E2 : exception; --> ENR: kept",
                     "begin",
                     "   null;",
                     "end Locals;"}};
    EXPECT_EQ(Check_Single(ud), F(ud, ud.At(2, "B"), "Unused Declaration") + F(ud, ud.At(3, "E2"), "Exception Not Raised"));

    const Source wg{"bits.adb",
                    {"procedure Bits (X, Y : Integer) is",
                     "   procedure Copy (A, B : Integer) is",
                     "   begin",
                     "      null;",
                     "   end Copy;",
                     "begin",
                     "   Copy (X'Size, Y'Size); --> WG: kept",
                     "end Bits;"}};
    EXPECT_EQ(Check_Single(wg), F(wg, wg.At(7, ")"), "Wrong Granularity"));

    const Source nsc{"scan.adb",
                     {"function Scan (A : String; I : Positive) return Boolean is",
                      "begin",
                      "   return I <= A'Last and A (I) = ' ' and A (I) = 'x'; --> NSC: kept",
                      "end Scan;"}};
    EXPECT_EQ(Check_Single(nsc), F(nsc, nsc.At(3, "A (I)", 2, 3), "Non Short Circuit"));

    const Source np_spec{"nulls.ads",
                         {"package Nulls is",
                          "   type Ptr is access Integer;",
                          "   procedure Show (P : Ptr; V : out Integer);",
                          "end Nulls;"}};
    const Source np_body{"nulls.adb",
                         {"package body Nulls is",
                          "   procedure Show (P : Ptr; V : out Integer) is",
                          "   begin",
                          "      if P = null then",
                          "         V := P.all + P.all; --> NP: kept",
                          "      end if;",
                          "   end Show;",
                          "end Nulls;"}};
    EXPECT_EQ(Check_Pair(np_spec, np_body), F(np_body, np_body.At(5, "all", 2), "Null Pointer"));

    const Source rec_spec{"servers.ads", {"package Servers is", "end Servers;"}};
    const Source rec_body{"servers.adb",
                          {"package body Servers is",
                           "   task T is",
                           "      entry E (X : Integer);",
                           "   end T;",
                           "   task body T is",
                           "   begin",
                           "      E (1); E (2); --> REC: kept",
                           "   exception",
                           "      when others => null;",
                           "   end T;",
                           "end Servers;"}};
    EXPECT_EQ(Check_Pair(rec_spec, rec_body), F(rec_body, rec_body.At(7, ")", 2), "Recursive Entry Call"));

    const Source uu_spec{"greeting.ads", {"package Greeting is", "end Greeting;"}};
    const Source uu_body{"greeting.adb",
                         {"with Calendar, Interfaces; --> UU: kept", "package body Greeting is", "end Greeting;"}};
    EXPECT_EQ(Check_Pair(uu_spec, uu_body), F(uu_body, uu_body.At(1, "Interfaces"), "Unused Unit"));
}

// Marks of one kind on the same line of a specification and its body: each
// file's finding there is silenced by its own file's mark, and the check is
// clean.
TEST_F(Defect_Checks, Marks_On_One_Line_Of_Both_Files_Silence_Each_Files_Own_Finding)
{
    const Source enr_spec{"p.ads",
                          {"package P is", "   procedure Run;", "   Lost : exception; --> ENR: raised by the clients",
                           "end P;"}};
    const Source enr_body{"p.adb",
                          {"package body P is",
                           "   procedure Run is",
                           "      Local_Error : exception; --> ENR: kept",
                           "   begin",
                           "      null;",
                           "   end Run;",
                           "end P;"}};
    EXPECT_EQ(Check_Pair(enr_spec, enr_body), "");
    const Source uu_spec{"q.ads", {"with Text_IO; --> UU: for the clients", "package Q is", "   procedure Run;", "end Q;"}};
    const Source uu_body{"q.adb",
                         {"with Calendar; --> UU: kept",
                          "package body Q is",
                          "   procedure Run is",
                          "   begin",
                          "      null;",
                          "   end Run;",
                          "end Q;"}};
    EXPECT_EQ(Check_Pair(uu_spec, uu_body), "");
}

// Deep nesting: the checks keep their ends matched past their tables.
TEST_F(Defect_Checks, If_Statements_Nested_Past_The_Table_Of_Conditions)
{
    Source s{"deep.adb", {"procedure Deep (X : access Integer; V : out Integer) is", "begin", "   if X = null then"}};
    for (int i = 0; i < 305; ++i) s.Text.push_back("   if V = " + std::to_string(i) + " then");
    s.Text.push_back("   V := X.all;");
    const int inner = static_cast<int>(s.Text.size());
    for (int i = 0; i < 305; ++i) s.Text.push_back("   end if;");
    s.Text.push_back("   V := X.all;");
    const int outer = static_cast<int>(s.Text.size());
    s.Text.insert(s.Text.end(), {"   end if;", "   V := X.all;", "end Deep;"});
    EXPECT_EQ(Check_Single(s), F(s, s.At(inner, "all"), "Null Pointer") + F(s, s.At(outer, "all"), "Null Pointer"));

    // An ELSIF chain longer than the table.
    Source chain{"chain.adb", {"procedure Chain (X : access Integer; V : out Integer) is", "begin", "   if X = null then",
                               "      V := 0;"}};
    for (int i = 0; i < 400; ++i) chain.Text.push_back("   elsif V = " + std::to_string(i) + " then V := X.all;");
    chain.Text.insert(chain.Text.end(), {"   end if;", "   if X = null then", "      V := X.all;", "   end if;",
                                         "end Chain;"});
    const int last = static_cast<int>(chain.Text.size()) - 2;
    EXPECT_EQ(Check_Single(chain), F(chain, chain.At(last, "all"), "Null Pointer"));
}

TEST_F(Defect_Checks, Declarative_Regions_Nested_Past_The_Limit)
{
    // 35 nested blocks, each with an unused variable: the innermost ones
    // share the deepest depth and are reported when the deepest of the
    // filed regions closes; each outer one when its own block ends.
    Source s{"blocks.adb", {"procedure Blocks is", "begin"}};
    for (int i = 1; i <= 35; ++i) {
        s.Text.push_back("   declare");
        s.Text.push_back("      V" + std::to_string(i) + " : Integer;");
        s.Text.push_back("   begin");
    }
    s.Text.push_back("   null;");
    for (int i = 0; i < 35; ++i) s.Text.push_back("   end;");
    s.Text.push_back("end Blocks;");
    std::string expected;
    // The body is depth 1, so blocks 29 to 35 are filed at the deepest
    // depth, in declaration order.
    for (int i = 29; i <= 35; ++i) expected += F(s, s.At(2 + 3 * (i - 1) + 2, "V"), "Unused Declaration");
    for (int i = 28; i >= 1; --i) expected += F(s, s.At(2 + 3 * (i - 1) + 2, "V"), "Unused Declaration");
    EXPECT_EQ(Check_Single(s), expected);
}

TEST_F(Defect_Checks, An_Empty_Alternative_Of_A_Select_Keeps_The_Reachability_Around_It)
{
    const Source spec{"servers.ads", {"package Servers is", "end Servers;"}};
    const Source body{"servers.adb",
                      {"package body Servers is",
                       "   task T is",
                       "      entry E;",
                       "   end T;",
                       "   task body T is",
                       "   begin",
                       "      loop",
                       "         exit;",
                       "         select",
                       "            accept E;",
                       "         or",
                       "            terminate;",
                       "         end select;",
                       "         return;",
                       "      end loop;",
                       "   exception",
                       "      when others => null;",
                       "   end T;",
                       "end Servers;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(body, body.At(9, "select"), "Code Not Reachable") +
                                          F(body, body.At(14, "return"), "Code Not Reachable"));
}

// The preparation pass (the windowed program's) parses specifications with
// the preparation parser before the checks of a run; the designators of
// formal subprograms with a box default are then never unused units.
TEST_F(Defect_Checks, Formal_Subprograms_Of_The_Preparation_Pass_Are_No_Unused_Units)
{
    auto generic = [](const std::string& Formal) {
        return Source{"sorting.ads",
                      {"generic",
                       "   type Item is private;",
                       "   with function " + Formal + " (X : Item) return String is <>;",
                       "   with function \"<\" (L, R : Item) return Boolean is <>;",
                       "package Sorting is",
                       "end Sorting;"}};
    };
    const Source spec{"shapes.ads", {"package Shapes is", "end Shapes;"}};
    const Source body{"shapes.adb",
                      {"package body Shapes is",
                       "   function Image (X : Integer) return String is",
                       "   begin",
                       "      return \"\";",
                       "   end Image;",
                       "end Shapes;"}};
    using namespace Scrutor;
    // A run: Start, the preparation pass over the generic, then the pair.
    auto run = [&](const Source& Prepared) {
        Start(0, Console_Sink());
        Vorn::Engine_State& state = Vorn::State();
        {
            const Vorn::Source_Guard Open(state.Source, Write(Prepared));
            state.Line_Count = 0;
            Vorn::A95_Prepare().Parse(Ada95::Parse_Mode::Single_File, Ada95::NONE);
        }
        const std::string spec_path = Write(spec);
        Scrutor::Check_Pair(spec_path, Write(body), Text::List(), Text::List(), Console_Switches(false));
        return Findings();
    };
    EXPECT_EQ(run(generic("Image")), "");
    // The names compare with their exact case.
    EXPECT_EQ(run(generic("IMAGE")), F(body, body.At(2, "Image"), "Unused Unit"));
    // A run starts without the names of the run before.
    EXPECT_EQ(run(spec), F(body, body.At(2, "Image"), "Unused Unit"));
}

// The style findings of the declaration check, with the console's rules.
TEST_F(Defect_Checks, Variables_In_A_Specification_And_Names_Declared_Again)
{
    const Source spec{"config.ads",
                      {"package Config is",
                       "   Count : Integer;",
                       "   Flag : aliased Boolean;",
                       "   Table : array (1 .. 2) of Integer;",
                       "   Limit : constant Integer := 3;",
                       "   procedure Run;",
                       "private",
                       "   Hidden : Integer;",
                       "end Config;"}};
    const Source body{"config.adb",
                      {"package body Config is",
                       "   procedure Run is",
                       "      Count : Integer := 0;",
                       "   begin",
                       "      Count := Count + Limit + Table (1);",
                       "      Flag := Hidden = 0;",
                       "   end Run;",
                       "end Config;"}};
    EXPECT_EQ(Check_Pair(spec, body), F(spec, spec.At(2, "Integer"), "No Variable In Specification") +
                                          F(spec, spec.At(3, "aliased"), "No Variable In Specification") +
                                          F(spec, spec.At(4, ":"), "No Variable In Specification") +
                                          F(body, body.At(3, "Count"), "No Declaration Overloading"));
}

// A FOR loop's parameter and the objects of an entry body belong to
// regions of their own: each hides an object of the region around it (a
// declaration overloading another), and what its region uses is its own.
TEST_F(Defect_Checks, Loops_And_Entry_Bodies_Open_Regions_Of_Their_Own)
{
    const Source s{"guarded.adb",
                   {"procedure Guarded is",
                    "   I : Integer := 0;",
                    "   Count : Integer := 0;",
                    "   protected Lock is",
                    "      entry Seize;",
                    "   end Lock;",
                    "   protected body Lock is",
                    "      entry Seize when True is",
                    "         Count : Integer := 1;",
                    "      begin",
                    "         Count := Count + 1;",
                    "      end Seize;",
                    "   end Lock;",
                    "begin",
                    "   for I in 1 .. 3 loop",
                    "      Lock.Seize;",
                    "      Count := Count + I;",
                    "   end loop;",
                    "end Guarded;"}};
    EXPECT_EQ(Check_Single(s), F(s, s.At(9, "Count"), "No Declaration Overloading") +
                                   F(s, s.At(15, "I"), "No Declaration Overloading") +
                                   F(s, s.At(2, "I"), "Unused Declaration"));
}

} // namespace
