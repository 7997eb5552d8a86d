#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

// Runs the in-parser checks on one line of source, as the productions do:
// Accept_Identifier runs Check_Identifier, then Check gives the problems.
struct Checker : Recorder {
    Checker() { actions.muted = {"Add_Reference", "Use_Object", "Use_Name"}; }
    // Parsing an empty source is what hands mode, style, switches and irregular names to the
    // parser, so it must come before Set_Line puts in the text to scan. The trace starts empty for
    // each call, which lets one Checker serve many cases. No token of the line is accepted yet;
    // the caller does that.
    Recording_Parser& Start(const std::string& line, const Style_Options& style,
                            const Text::List& irregular = Text::List(), Parse_Mode mode = Parse_Mode::Single_File)
    {
        actions.trace.clear();
        actions.Set_Source("");
        parser.Parse(mode, style, Parse_Switches(), irregular);
        parser.Set_Line(line);
        return parser;
    }
};

} // namespace

TEST(Style_Checks, Regular_Names)
{
    // Empty names and lone underscores pass, as they hold no word that could break the rule.
    for (const char* name : {"Text_IO", "TEXT_IO", "Text_Io", "X_1", "Abc2def", "", "A", "_", "Ä_Öl"})
        EXPECT_TRUE(Is_Regular_Name(name)) << name;
    // Either a word starts with a small letter, as in Abc_def, or the letters after its first
    // character mix the cases, as in TeXt.
    for (const char* name : {"text_io", "TeXt", "Abc_def", "A1b2C", "a", "Xß_e"})
        EXPECT_FALSE(Is_Regular_Name(name)) << name;
}

namespace {

// The rule word by word, as it is stated.
bool Regular_Word_By_Word(std::string_view name)
{
    std::size_t i = 0;
    // Running up to and including size() is harmless: there the word is empty and i moves past the
    // end. An empty name takes just this one pass.
    while (i <= name.size()) {
        std::size_t end = name.find('_', i);
        if (end == std::string_view::npos) end = name.size();
        // Empty words, from a leading, doubled or final underscore, are passed over.
        if (i < end) {
            if (Text::Is_Lower_Letter(name[i])) return false;
            // The case of the letters after the first character: 0 while undecided, 1 for upper, 2
            // for lower. In A1b2C the digits are skipped, b sets 2, and C with 1 makes the name
            // irregular.
            int word_case = 0;
            for (std::size_t k = i + 1; k < end; ++k) {
                const int letter_case = Text::Is_Upper_Letter(name[k]) ? 1 : Text::Is_Lower_Letter(name[k]) ? 2 : 0;
                if (letter_case == 0) continue;
                if (word_case == 0) word_case = letter_case;
                else if (letter_case != word_case) return false;
            }
        }
        i = end + 1;
    }
    return true;
}

} // namespace

TEST(Style_Checks, Regular_Names_Follow_The_Rule_Word_By_Word)
{
    // Every name of up to five of these characters (Latin-1 letters of
    // both cases, the letters without a case and signs among them).
    const char alphabet[] = {'A', 'a', 'z', '_', '1', '\xC4', '\xE4', '\xDF', '\xD7', '\xF7', '\xFF', '\xC0'};
    constexpr std::size_t n = sizeof alphabet;
    std::string name;
    for (std::size_t length = 0; length <= 5; ++length) {
        // The number of names of this length, 12 to the power of length: 1 for the empty name and
        // 248832 for five characters.
        std::size_t total = 1;
        for (std::size_t i = 0; i < length; ++i) total *= n;
        name.assign(length, ' ');
        for (std::size_t code = 0; code < total; ++code) {
            std::size_t rest = code;
            // Reads code as a number in base n, lowest digit first, so each code gives a different
            // name. With length 2, code 14 gives the digits 2 and 1, hence "za".
            for (std::size_t i = 0; i < length; ++i, rest /= n) name[i] = alphabet[rest % n];
            // Stops at the first difference, since one mistake in the rule could show up in
            // thousands of names.
            ASSERT_EQ(Is_Regular_Name(name), Regular_Word_By_Word(name)) << name;
        }
    }
}

TEST(Style_Checks, Each_Casing_Mode_Of_Identifiers)
{
    struct Case {
        Casing_Mode mode;
        const char* name;
        bool passes;
    } cases[] = {
        {Casing_Mode::Any_Case, "tExT", true},
        {Casing_Mode::Lower_Case, "text_io", true},
        {Casing_Mode::Lower_Case, "text_Io", false},
        {Casing_Mode::Upper_Case, "TEXT_IO", true},
        {Casing_Mode::Upper_Case, "TEXT_iO", false},
        {Casing_Mode::Upper_Case, "\xC4\xE4", false}, // a Latin-1 small letter
        {Casing_Mode::Regular_Case, "Text_IO", true},
        {Casing_Mode::Regular_Case, "text_io", false},
    };
    Checker c;
    for (const Case& k : cases) {
        // Starting from NONE and setting one field keeps other rules from adding problems of their
        // own.
        Style_Options style = NONE;
        style.Identifier_Casing = k.mode;
        c.Start(k.name, style).Skip_Identifier();
        EXPECT_EQ(k.passes ? "" : "Problem(Bad_Identifier_Case@0:1)", c.actions.trace) << k.name;
    }
}

TEST(Style_Checks, Irregular_Names_Pass_Only_As_Written)
{
    Checker c;
    Style_Options style = NONE;
    style.Identifier_Casing = Casing_Mode::Regular_Case;
    Text::List listed;
    listed.Append("text_io");
    c.Start("text_io", style, listed).Skip_Identifier();
    EXPECT_EQ("", c.actions.trace);
    Text::List upper;
    upper.Append("TEXT_IO");
    // The list is compared with case: TEXT_IO in it does not excuse text_io, which then falls
    // under regular casing again.
    c.Start("text_io", style, upper).Skip_Identifier();
    EXPECT_EQ("Problem(Bad_Identifier_Case@0:1)", c.actions.trace);
}

TEST(Style_Checks, Keywords_And_Attributes)
{
    Checker c;
    Style_Options style = NONE;
    style.Keyword_Casing = Casing_Mode::Lower_Case;
    style.Attribute_Casing = Casing_Mode::Upper_Case;
    auto& p = c.Start("Begin 'Range First Img Size Identity", style);
    EXPECT_TRUE(p.Accept_Keyword(Ada_Keyword::KEYWORD_BEGIN));
    EXPECT_EQ("Problem(Bad_Keyword_Case@0:1)", c.actions.trace);
    c.actions.trace.clear();
    // Steps over the apostrophe to reach Range.
    p.Advance();
    EXPECT_TRUE(p.Is_Attribute());
    EXPECT_TRUE(p.Accept_Attribute()) << "RANGE is a designator";
    // Range is a keyword as well as an attribute name, so both rules apply to it: not lower case
    // as a keyword, not upper case as an attribute.
    EXPECT_EQ("Problem(Bad_Keyword_Case@0:8) Problem(Bad_Attribute_Case@0:8)", c.actions.trace)
        << "keyword and attribute casing";
    c.actions.trace.clear();
    EXPECT_TRUE(p.Accept_Attribute());
    EXPECT_FALSE(p.Is_Attribute()) << "Img only with the implementation-defined names";
    EXPECT_FALSE(p.Accept_Attribute());
    // Img was refused and is still the next token; this passes it so that Size and Identity can be
    // tested.
    p.Advance();
    EXPECT_TRUE(p.Accept_Attribute());
    EXPECT_TRUE(p.Accept_Attribute());
    // Size and Identity also run an action of their own, each after its casing problem.
    EXPECT_EQ("Problem(Bad_Attribute_Case@0:14) Problem(Bad_Attribute_Case@0:24) At_Size_Attribute "
              "Problem(Bad_Attribute_Case@0:29) Use_Exception()",
              c.actions.trace);

    Checker g;
    g.actions.Set_Source("");
    Parse_Switches gnat;
    gnat.Gnat_Extensions = true;
    // Start passes default switches, so the parser is set up by hand here to turn the extensions
    // on.
    g.parser.Parse(Parse_Mode::Single_File, NONE, gnat);
    g.parser.Set_Line("Img");
    EXPECT_TRUE(g.parser.Accept_Attribute());
}

TEST(Style_Checks, Prefix_Letters_Decide_The_Casing_Of_Prefixed_Names)
{
    Checker c;
    struct Case {
        const char* name;
        const char* problems;
    } cases[] = {
        {"E_Red", "Problem(Not_Upper_Case@0:1)"},      // the enumeration rule wants upper case
        {"E_RED", ""},
        {"X_Bad_name", ""},                            // never casing-checked
        {"C_max", "Problem(Bad_Identifier_Case@0:1)"}, // constants: regular case
        {"True", "Problem(Not_Upper_Case@0:1)"},       // a Boolean literal name
        {"TRUE", ""},
        {"Q_Abc", ""},                                 // no rule has Q
    };
    for (const Case& k : cases) {
        c.Start(k.name, TORVANE).Skip_Identifier();
        EXPECT_EQ(k.problems, c.actions.trace) << k.name;
    }
    // Without its suffix the name is P_NODE, which is in upper case as the access-type rule wants.
    c.Start("P_NODE_class", TORVANE_95).Skip_Identifier();
    EXPECT_EQ("", c.actions.trace) << "the class suffix is left out of the casing test";
    c.Start("P_Node_class", TORVANE_95).Skip_Identifier();
    EXPECT_EQ("Problem(Not_Upper_Case@0:1)", c.actions.trace) << "the access-type rule wants upper case";
}

TEST(Style_Checks, Naming_Prefixes_Of_Declared_Names)
{
    Checker c;
    struct Case {
        const Style_Options* style;
        const char* name;
        // Null stands for Check_Prefix, with the constant rule for names starting with c or C and
        // the enumeration literal rule for the rest.
        void (Recording_Parser::*check)();
        const char* problems;
    } cases[] = {
        {&TORVANE, "E_RED", nullptr, ""},
        {&TORVANE, "RED", nullptr, "Problem(Bad_Name_Prefix@0:1)"},
        {&TORVANE, "c_Max", nullptr, "Problem(Bad_Name_Prefix@0:1)"}, // the letter is compared with case
        {&TORVANE, "C_Max", &Recording_Parser::Check_No_Prefix, "Problem(Bad_Name_Prefix@0:1)"},
        {&TORVANE, "X_Max", &Recording_Parser::Check_No_Prefix, ""},
        {&TORVANE, "Max", &Recording_Parser::Check_No_Prefix, ""},
        {&TORVANE, "My_Type", &Recording_Parser::Check_Type_Mark_Name, ""},
        {&TORVANE_95, "My_Type", &Recording_Parser::Check_Type_Mark_Name, "Problem(Bad_Name_Prefix@0:1)"},
        {&TORVANE_95, "J_Guard", &Recording_Parser::Check_Type_Mark_Name, ""},
        {&TORVANE, "INTEGER", &Recording_Parser::Check_Type_Mark_Name, ""},
        {&TORVANE_95, "SP_Node", &Recording_Parser::Check_Any_Type_Prefix, ""},
        {&TORVANE_95, "Node", &Recording_Parser::Check_Any_Type_Prefix, "Problem(Bad_Name_Prefix@0:1)"},
    };
    for (const Case& k : cases) {
        auto& p = c.Start(k.name, *k.style);
        Style_Options quiet = *k.style;
        // The name is read with its casing rule off and the trace cleared, and then the full style
        // is put back, so that only the check under test can leave a problem.
        quiet.Identifier_Casing = Casing_Mode::Any_Case;
        p.Set_Parser_Style(quiet);
        p.Skip_Identifier();
        c.actions.trace.clear();
        p.Set_Parser_Style(*k.style);
        if (k.check)
            (p.*k.check)();
        else if (k.name[0] == 'c' || k.name[0] == 'C')
            p.Check_Prefix(k.style->Constant_Prefix, false);
        else
            p.Check_Prefix(k.style->Enumeration_Literal_Prefix, false);
        EXPECT_EQ(k.problems, c.actions.trace) << k.name;
    }
    auto& p = c.Start("Integer", TORVANE);
    p.Skip_Identifier();
    c.actions.trace.clear();
    p.Check_Type_Mark_Name();
    EXPECT_EQ("Problem(Not_Upper_Case@0:1)", c.actions.trace) << "a predefined type name in upper case";
}

// A prefix rule of the blank letter asks for no prefix, and with its upper
// case flag for a name in upper case: for a kind of declared name, and for
// any type's name once the rules before it have found no prefix.
TEST(Style_Checks, A_Blank_Prefix_Letter_Asks_Only_For_Upper_Case)
{
    Checker c;
    Style_Options style = NONE;
    // The fields are the prefix letter and the flag that asks for upper case.
    style.Constant_Prefix = {' ', true};
    style.Enumeration_Literal_Prefix = {' ', false};
    style.Type_Prefix = {'T', false};
    style.Access_Type_Prefix = {' ', true};
    enum Check { CONSTANT, LITERAL, ANY_TYPE };
    const struct {
        const char* name;
        Check check;
        const char* problems;
    } cases[] = {
        {"Max", CONSTANT, "Problem(Not_Upper_Case@0:1)"},
        {"MAX", CONSTANT, ""},
        {"Red", LITERAL, ""},
        {"T_Node", ANY_TYPE, ""},
        {"Node", ANY_TYPE, "Problem(Not_Upper_Case@0:1)"},
        {"NODE", ANY_TYPE, ""},
    };
    for (const auto& k : cases) {
        auto& p = c.Start(k.name, NONE);
        // The name is accepted under NONE, before the style under test is set, so that only the
        // check called below judges it.
        p.Skip_Identifier();
        c.actions.trace.clear();
        p.Set_Parser_Style(style);
        if (k.check == CONSTANT) p.Check_Prefix(style.Constant_Prefix, false);
        else if (k.check == LITERAL) p.Check_Prefix(style.Enumeration_Literal_Prefix, false);
        else p.Check_Any_Type_Prefix();
        EXPECT_EQ(k.problems, c.actions.trace) << k.name;
    }
}

TEST(Style_Checks, Type_Name_Checks_Use_The_Saved_Name)
{
    Checker c;
    auto& p = c.Start("Node T_NODE T_NODE_PTR", TORVANE_95);
    p.Skip_Identifier();
    p.Check_Type_Name();
    EXPECT_EQ("", c.actions.trace) << "no saved name: an anonymous type";
    // From here the checks go by Node, whatever identifiers are accepted after it; that is why the
    // problem below is at column 1 and not at T_NODE in column 6.
    p.Save_Last_Name();
    p.Skip_Identifier(); // a later name of the definition
    p.Check_Type_Name();
    EXPECT_EQ("Problem(Bad_Name_Prefix@0:1)", c.actions.trace) << "at the type's own name";
    EXPECT_EQ("Node", p.Last_Name());
    c.actions.trace.clear();
    p.Skip_Identifier();
    // Replaces the saved name with T_NODE_PTR, which starts at column 13.
    p.Save_Last_Name();
    p.Check_Access_Type_Name();
    EXPECT_EQ("", c.actions.trace) << "T_ ... _PTR under extended naming";
    p.Check_Extension_Name();
    EXPECT_EQ("", c.actions.trace) << "T is the type prefix";
    Style_Options plain = TORVANE_95;
    plain.Extended_Type_Naming = false;
    p.Set_Parser_Style(plain);
    p.Check_Access_Type_Name();
    EXPECT_EQ("Problem(Bad_Name_Prefix@0:13)", c.actions.trace) << "without extended naming P is wanted";
    // With no saved name left, the check has nothing to judge and stays silent, as at the start of
    // the test.
    p.Forget_Saved_Name();
    c.actions.trace.clear();
    p.Check_Private_Type_Name();
    EXPECT_EQ("", c.actions.trace);
}

TEST(Style_Checks, Known_Package_Names_Keep_Their_Casing)
{
    Recorder r;
    r.actions.muted = {"Add_Reference", "Use_Object", "Declared_In_Specification", "Add_With_Unit",
                       "At_With_Clause_Name", "At_Statement", "At_Operand", "At_Access",
                       "Add_Declared_Unit"};
    const char* wrong = "with Text_IO;\nprocedure A is begin text_io.Put; end A;\n";
    // Column 22 is where text_io begins. Its small letters break regular casing too, but a package
    // known from the with clause gets just the one problem.
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ Problem(Package_Name_Case_Differs@2:22) } }",
              r.Parse(wrong, TORVANE))
        << "the package name's problem and no casing problem";
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ } }",
              r.Parse("with Text_IO;\nprocedure A is begin Text_IO.Put; end A;\n", TORVANE));
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ } }",
              r.Parse("procedure A is begin other_pkg.Put; end A;\n", TORVANE))
        << "relaxed casing of unknown prefixes in a single file";
    // Outside single-file mode the unknown prefix is held to the casing rule, so the same source
    // now gives a problem.
    EXPECT_EQ("Subprogram_Body_Scope{ At_Statements Statements_Scope{ Problem(Bad_Identifier_Case@1:22) } }",
              r.Parse("procedure A is begin other_pkg.Put; end A;\n", TORVANE, Parse_Mode::Specification_Of_Pair));
}

TEST(Style_Checks, Portable_Characters)
{
    Checker c;
    Style_Options style = NONE;
    style.Check_Portable_Characters = true;
    c.Start("Gr\xFC\xDF", style).Skip_Identifier();
    // Both problems carry the column where the name starts, not that of the character.
    EXPECT_EQ("Problem(Non_Portable_Character@0:1) Problem(Non_Portable_Character@0:1)", c.actions.trace)
        << "once per character";
    // Names of every length up to 24, with a Latin-1 letter at each place
    // or none.
    for (std::size_t n = 1; n <= 24; ++n)
        for (std::size_t at = 0; at <= n; ++at) {
            std::string name(n, 'a');
            name[0] = 'A';
            // When at equals n the name stays plain and no problem is expected; at 0 replaces the
            // capital itself.
            if (at < n) name[at] = '\xE9';
            c.Start(name, style).Skip_Identifier();
            EXPECT_EQ(at < n ? "Problem(Non_Portable_Character@0:1)" : "", c.actions.trace) << name;
        }
}

TEST(Style_Checks, Parameter_Modes)
{
    Recorder r;
    r.actions.muted = {"Add_Reference", "Use_Object", "Declared_In_Specification",
                       "Add_Declared_Unit", "Use_Name", "Granularity_Enter", "Granularity_Leave",
                       "At_Library_Package_Specification"};
    auto modes = [](Mode_Rule rule) {
        Style_Options s = NONE;
        s.Procedure_Parameter_Modes = rule;
        s.Function_Parameter_Modes = rule;
        s.Generic_Object_Modes = rule;
        return s;
    };
    struct Case {
        Mode_Rule rule;
        const char* source;
        const char* problems;
    } cases[] = {
        {Mode_Rule::Explicit_In, "procedure P (A : in T; B : in out T; C : out T; D : T);",
         "Problem(Wrong_Parameter_Mode@2:51)"},
        {Mode_Rule::Implicit_In, "procedure P (A : in T; B : in out T; C : out T; D : T);",
         "Problem(Wrong_Parameter_Mode@2:18)"},
        {Mode_Rule::Consistent_Mode, "procedure P (A : in T; B : T);", "Problem(Wrong_Parameter_Mode@2:26)"},
        {Mode_Rule::Consistent_Mode, "procedure P (A : in out T; B : T; C : in T);",
         "Problem(Wrong_Parameter_Mode@2:39)"},
        {Mode_Rule::Explicit_In, "function F (A : T) return T;", "Problem(Wrong_Parameter_Mode@2:15)"},
        {Mode_Rule::Implicit_In, "function F (A : in T) return T;", "Problem(Wrong_Parameter_Mode@2:17)"},
        {Mode_Rule::Any_Mode, "procedure P (A : in T; B : in out T; C : out T; D : T);", ""},
        // The formal objects of a generic unit.
        {Mode_Rule::Explicit_In, "generic A : in T; B : in out T; C : T; package G is end G;",
         "Problem(Wrong_Parameter_Mode@2:35)"},
        {Mode_Rule::Implicit_In, "generic A : in T; B : in out T; C : T; package G is end G;",
         "Problem(Wrong_Parameter_Mode@2:13)"},
        {Mode_Rule::Any_Mode, "generic A : in T; B : in out T; C : T; package G is end G;", ""},
    };
    for (const Case& k : cases) {
        std::string source = std::string(k.source) + "\n";
        EXPECT_EQ(k.problems, r.Parse("private\n" + source, modes(k.rule))) << k.source;
    }
}
