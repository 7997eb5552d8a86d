#pragma once
// One small source per finding kind, for the tests that go over every kind:
// the presets, the console's defaults, the windowed Style items, the
// suppression keywords and the reset of the checks between files. Each
// table names each row's kind and follows its enumeration, so a kind added
// without its sample does not build.

#include "engine/finding_kinds.hpp"
#include "foundation/enum_rows.hpp"

namespace Engine_Testing::Kind_Samples {

// The presets of the style command, as the style samples' claims name them.
enum Preset_Claim : unsigned { BY_TORVANE = 1, BY_TORVANE_95 = 2, BY_OSSORY = 4, BY_EVERY_PRESET = 7 };

struct Style_Sample {
    Scrutor::Style_Kind Key;
    // The file's name and text; without a style command the kind is found
    // only when the check's own style has its rule.
    const char* File;
    const char* Text;
    // The presets whose style command, put before the text, finds the kind.
    unsigned Claimed_By;
};

using S = Scrutor::Style_Kind;

constexpr Style_Sample Style_Samples[] = {
    {S::CHARACTER_NOT_PORTABLE, "portable.ads", "package Caf\xe9 is\nend Caf\xe9;\n", BY_EVERY_PRESET},
    {S::HANDLE_TASK_EXCEPTIONS, "tasks.adb",
     "procedure Tasks is\n   task Worker;\n   task body Worker is\n   begin\n      null;\n   end Worker;\n"
     "begin\n   null;\nend Tasks;\n",
     BY_EVERY_PRESET},
    {S::NO_DECLARATION_OVERLOADING, "hides.adb",
     "procedure Hides is\n   X : INTEGER := 0;\n   procedure Inner is\n      X : INTEGER := 1;\n   begin\n"
     "      X := X + 1;\n   end Inner;\nbegin\n   X := X + 1;\n   Inner;\nend Hides;\n",
     BY_EVERY_PRESET},
    {S::NO_GOTO_STATEMENTS, "jumps.adb", "procedure Jumps is\nbegin\n   <<Again>> goto Again;\nend Jumps;\n",
     BY_EVERY_PRESET},
    {S::NO_PACKAGE_USE_CLAUSE, "uses.adb",
     "with Text_IO;\nuse Text_IO;\nprocedure Uses is\nbegin\n   Put_Line (\"x\");\nend Uses;\n", BY_EVERY_PRESET},
    {S::NO_VARIABLE_IN_SPECIFICATION, "vars.ads", "package Vars is\n   Count : INTEGER;\nend Vars;\n", BY_EVERY_PRESET},
    // Reported only when the check reports unused marks, which no preset
    // switches.
    {S::SUPERFLUOUS_CODE_MARK, "marks.adb", "procedure Marks is\nbegin\n   null; --> CNR: nothing\nend Marks;\n", 0},
    {S::LINE_TOO_LONG, "long.adb",
     "procedure Long is\nbegin\n   null; null; null; null; null; null; null; null; null; null; null; null; null; "
     "null; null; null; null; null; null; null; null; null; null; null; null;\nend Long;\n",
     BY_EVERY_PRESET},
    {S::BAD_ATTRIBUTE, "attributes.adb",
     "procedure Attributes is\n   X : INTEGER := INTEGER'FIRST;\nbegin\n   X := X + 1;\nend Attributes;\n",
     BY_EVERY_PRESET},
    {S::BAD_IDENTIFIER, "idents.adb",
     "procedure Idents is\n   my_var : INTEGER := 0;\nbegin\n   my_var := my_var + 1;\nend Idents;\n",
     BY_TORVANE | BY_TORVANE_95},
    {S::BAD_KEYWORD, "keywords.adb", "procedure Keywords IS\nbegin\n   null;\nend Keywords;\n", BY_EVERY_PRESET},
    {S::BAD_PRAGMA, "pragmas.ads", "package Pragmas is\n   pragma pure;\nend Pragmas;\n", BY_EVERY_PRESET},
    {S::BAD_PREFIX, "prefixes.ads", "package Prefixes is\n   Max : constant INTEGER := 1;\nend Prefixes;\n",
     BY_TORVANE | BY_TORVANE_95},
    {S::BAD_ACCESS_TYPE, "accesses.ads",
     "package Accesses is\n   type T_ITEM is tagged null record;\n   type P_ITEM is access T_ITEM'class;\n"
     "end Accesses;\n",
     BY_TORVANE_95},
    {S::IDENTIFIER_MISSING, "ends.adb", "procedure Ends is\nbegin\n   null;\nend;\n", BY_EVERY_PRESET},
    {S::INCONSISTENT_PACKAGE_NAME, "packages.adb",
     "with Text_IO;\nprocedure Packages is\nbegin\n   TEXT_IO.Put_Line (\"x\");\nend Packages;\n", BY_EVERY_PRESET},
    {S::INCONSISTENT_PARAMETER_ASSOCIATION, "associations.adb",
     "with Text_IO;\nprocedure Associations is\nbegin\n   Text_IO.Put (Item => \"x\");\n"
     "   Text_IO.Put (Text_IO.Standard_Output, Item => \"x\");\nend Associations;\n",
     BY_TORVANE | BY_TORVANE_95},
    {S::NOT_UPPERCASE, "uppers.ads", "package Uppers is\n   C_FLAG : constant BOOLEAN := True;\nend Uppers;\n",
     BY_TORVANE | BY_TORVANE_95},
    {S::WRONG_MODE, "modes.ads", "package Modes is\n   procedure Step (A : in INTEGER; B : INTEGER);\nend Modes;\n",
     BY_EVERY_PRESET},
    // The note on a file without a style command: every style command
    // takes it away.
    {S::NO_STYLE_CHECKS, "plain.adb", "procedure Plain is\nbegin\n   null;\nend Plain;\n", 0},
};
static_assert(Enum_Rows::In_Order(Style_Samples, Scrutor::Style_Kind_Count), "one sample per style kind, in its order");

struct Defect_Sample {
    Scrutor::Defect_Kind Key;
    // The file's name and text (null: no source gives the kind), and the
    // text of its specification when the two are checked as a pair.
    const char* File;
    const char* Text;
    const char* Specification;
    // The suppression keyword that silences the kind (null: none can).
    const char* Keyword;
};

using D = Scrutor::Defect_Kind;

constexpr Defect_Sample Defect_Samples[] = {
    // A failure of the checker itself.
    {D::INTERNAL_ERROR, nullptr, nullptr, nullptr, nullptr},
    {D::SYNTAX_ERROR, "broken.adb", "procedure Broken is\nbegin\n   null\nend Broken;\n", nullptr, nullptr},
    {D::ILLOGICAL_OPERATOR_RENAME, "operators.ads",
     "package Operators is\n   function \"+\" (L, R : Integer) return Integer renames \"-\";\nend Operators;\n", nullptr,
     "IOR"},
    {D::CODE_NOT_REACHABLE, "early.adb", "procedure Early is\nbegin\n   return;\n   null;\nend Early;\n", nullptr, "CNR"},
    {D::EXCEPTION_NOT_RAISED, "never.adb", "procedure Never is\n   Failed : exception;\nbegin\n   null;\nend Never;\n",
     nullptr, "ENR"},
    {D::UNUSED_UNIT, "greeting.adb", "with Calendar;\npackage body Greeting is\nend Greeting;\n",
     "package Greeting is\nend Greeting;\n", "UU"},
    {D::UNUSED_DECLARATION, "unused.adb", "procedure Unused is\n   X : Integer;\nbegin\n   null;\nend Unused;\n", nullptr,
     "UD"},
    {D::NULL_POINTER, "nulls.adb",
     "procedure Nulls is\n   type Ptr is access Integer;\n   P : Ptr := null;\n   V : Integer;\nbegin\n"
     "   if P = null then\n      V := P.all;\n   end if;\n   V := P.all;\nend Nulls;\n",
     nullptr, "NP"},
    // The declaration's expression is not checked: it gives a finding only
    // when an expression of the file before is left open.
    {D::NON_SHORT_CIRCUIT, "scan.adb",
     "procedure Scan is\n   A : String (1 .. 2) := \"ab\";\n   I : Integer := 1;\n"
     "   B : Boolean := I <= A'Last and A (I) = ' ';\nbegin\n"
     "   B := I <= A'Last and A (I) = ' ';\nend Scan;\n",
     nullptr, "NSC"},
    {D::WRONG_GRANULARITY, "bits.adb",
     "procedure Bits is\n   procedure Copy (A, B : Integer) is\n   begin\n      null;\n   end Copy;\n"
     "   X : Integer := 1;\nbegin\n   Copy (X'Size, 1);\nend Bits;\n",
     nullptr, "WG"},
    // U calls an E that its region declares only after it: a finding only
    // when the entries of the check before are left.
    {D::RECURSIVE_ENTRY_CALL, "servers.adb",
     "procedure Servers is\n   task U;\n   task body U is\n   begin\n      E;\n   exception\n"
     "      when others => null;\n   end U;\n   task T is\n      entry E;\n   end T;\n   task body T is\n"
     "   begin\n      E;\n   exception\n      when others => null;\n   end T;\nbegin\n   null;\nend Servers;\n",
     nullptr, "REC"},
};
static_assert(Enum_Rows::In_Order(Defect_Samples, Scrutor::Defect_Kind_Count),
              "one sample per defect kind, in its order");

} // namespace Engine_Testing::Kind_Samples
