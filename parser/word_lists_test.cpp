// The standard word lists as the parser consults them.

#include "parser/word_lists.hpp"

#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Ada95;
using namespace Ada95::Testing;

// The problems of X := Y'Designator; in a procedure body.
std::string Problems_Of_Attribute(Recorder& r, const std::string& designator, bool gnat_extensions)
{
    r.actions.trace.clear();
    r.actions.Set_Source("procedure T is begin\nX := Y'" + designator + ";\nend T;\n");
    Parse_Switches switches;
    switches.Gnat_Extensions = gnat_extensions;
    r.parser.Parse(Parse_Mode::Single_File, NONE, switches);
    return r.actions.trace.find("Problem") == std::string::npos ? "" : designator;
}

TEST(Word_Lists, Every_Designator_Is_Accepted_And_The_Extended_Ones_Only_With_The_Extensions)
{
    const Word_Lists w = Standard_Word_Lists();
    EXPECT_EQ(w.Attribute_Names.Length(), 81);
    EXPECT_EQ(w.Extended_Attribute_Names.Length(), 46);
    EXPECT_EQ(w.Predefined_Type_Names.Length(), 13);
    Recorder r;
    for (const std::string& a : w.Attribute_Names) {
        EXPECT_EQ(Problems_Of_Attribute(r, a, false), "");
        EXPECT_EQ(Problems_Of_Attribute(r, a, true), "");
    }
    for (const std::string& a : w.Extended_Attribute_Names) {
        EXPECT_EQ(Problems_Of_Attribute(r, a, false), a);
        EXPECT_EQ(Problems_Of_Attribute(r, a, true), "");
    }
}

} // namespace
