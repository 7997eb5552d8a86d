/*
 * Checks that the parser bounds its recursion: nesting somewhat below Max_Nesting_Depth parses,
 * and far deeper nesting ends in Nesting_Too_Deep. Three generators build sources nested through
 * parentheses, blocks and range constraints, and a recorder with most actions muted parses them,
 * so that an empty trace means success. A last test covers the cap on recorded entry parameter
 * names.
 */
#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Ada95;
using namespace Ada95::Testing;

namespace {

std::string Nested_Parentheses(int depth)
{
    std::string source = "procedure A is begin\nX := ";
    // A line break follows every 50th parenthesis, at i = 49, 99 and so on, which keeps the lines
    // short at any depth.
    for (int i = 0; i < depth; ++i) source += i % 50 == 49 ? "(\n" : "(";
    source += "1";
    for (int i = 0; i < depth; ++i) source += i % 50 == 49 ? ")\n" : ")";
    source += ";\nend A;\n";
    return source;
}

std::string Nested_Blocks(int depth)
{
    std::string source = "procedure A is begin\n";
    for (int i = 0; i < depth; ++i) source += "begin\n";
    source += "null;\n";
    for (int i = 0; i < depth; ++i) source += "end;\n";
    source += "end A;\n";
    return source;
}

// A subtype whose range constraint holds Depth more, one a line.
std::string Chained_Ranges(int depth)
{
    std::string source = "package P is\nsubtype S is Integer range 1";
    for (int i = 0; i < depth; ++i) source += "\nrange 1";
    source += ";\nend P;\n";
    return source;
}

// Mutes the actions these sources set off, so that what remains in the trace, such as a problem,
// makes the comparison with "" fail.
struct Silent_Recorder : Recorder {
    Silent_Recorder()
    {
        for (const char* name :
             {"Add_Reference", "Use_Object", "Use_Name", "Declared_In_Specification",
              "Add_Declared_Unit", "At_Library_Package_Specification", "At_Statement", "At_Statements",
              "Granularity_Enter", "Granularity_Leave", "Start_Condition", "End_Condition", "At_Operand",
              "At_Access", "At_Name_Reference", "Statements_Scope", "Block_Scope", "Subprogram_Body_Scope"})
            actions.muted.insert(name);
    }
};

} // namespace

TEST(Nesting, Deep_But_Bounded_Nesting_Parses)
{
    Silent_Recorder r;
    EXPECT_EQ("", r.Parse(Nested_Parentheses(Max_Nesting_Depth - 10)));
    EXPECT_EQ("", r.Parse(Nested_Blocks(Max_Nesting_Depth / 2 - 10)));
    EXPECT_EQ("", r.Parse(Chained_Ranges(Max_Nesting_Depth - 10)));
}

TEST(Nesting, Hostile_Nesting_Ends_The_Parse_Without_A_Crash)
{
    Silent_Recorder r;
    EXPECT_THROW(r.Parse(Nested_Parentheses(100000)), Nesting_Too_Deep);
    try {
        r.Parse(Nested_Blocks(100000));
        ADD_FAILURE() << "no exception";
    } catch (const Nesting_Too_Deep& e) {
        EXPECT_STREQ("TEST.A95.NESTING_TOO_DEEP", e.name());
    }
    EXPECT_THROW(r.Parse(Chained_Ranges(100000)), Nesting_Too_Deep);
    // The same recorder is used on purpose: a depth left over from the exceptions above would make
    // this shallow source fail.
    EXPECT_EQ("", r.Parse("procedure B is begin X := ((1)); end B;\n"))
        << "the next parse starts at depth 0";
}

TEST(Nesting, Entry_Parameter_Names_Keep_At_Most_255)
{
    Recorder r;
    // Parsing an empty source sets the parser up before the names are recorded directly.
    r.Parse("");
    for (int i = 1; i <= 300; ++i) r.parser.Record_Entry_Parameter("P" + std::to_string(i));
    // The first 255 names stay and the last 45 are dropped without an error; the list counts from
    // 1.
    ASSERT_EQ(255, r.parser.Entry_Parameter_Names().Count());
    EXPECT_EQ("P1", r.parser.Entry_Parameter_Names()[1]);
    EXPECT_EQ("P255", r.parser.Entry_Parameter_Names()[255]);
}
