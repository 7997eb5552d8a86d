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
    // Repeats the steps of Recorder::Parse by hand, because that method has no parameter for
    // Gnat_Extensions.
    r.actions.trace.clear();
    r.actions.Set_Source("procedure T is begin\nX := Y'" + designator + ";\nend T;\n");
    Parse_Switches switches;
    switches.Gnat_Extensions = gnat_extensions;
    r.parser.Parse(Parse_Mode::Single_File, NONE, switches);
    // Gives the designator back rather than a flag, so that a failed comparison shows which word
    // was at fault. A problem anywhere in the procedure counts.
    return r.actions.trace.find("Problem") == std::string::npos ? "" : designator;
}

TEST(Word_Lists, Every_Designator_Is_Accepted_And_The_Extended_Ones_Only_With_The_Extensions)
{
    const Word_Lists& w = Standard_Word_Lists();
    EXPECT_EQ(w.Attribute_Names.Size(), 81u);
    EXPECT_EQ(w.Extended_Attribute_Names.Size(), 46u);
    EXPECT_EQ(w.Predefined_Type_Names.Size(), 13u);
    // One recorder serves every word, so this also relies on a parse leaving nothing behind that
    // disturbs the next.
    Recorder r;
    for (const std::string_view word : w.Attribute_Names) {
        const std::string a(word);
        EXPECT_EQ(Problems_Of_Attribute(r, a, false), "");
        EXPECT_EQ(Problems_Of_Attribute(r, a, true), "");
    }
    for (const std::string_view word : w.Extended_Attribute_Names) {
        const std::string a(word);
        // Without the extensions the word itself is expected back, which means a problem was
        // reported.
        EXPECT_EQ(Problems_Of_Attribute(r, a, false), a);
        EXPECT_EQ(Problems_Of_Attribute(r, a, true), "");
    }
}

} // namespace

namespace {

TEST(Word_Lists, Are_Looked_Up_Ignoring_Case)
{
    const Word_Lists& w = Standard_Word_Lists();
    for (const char* word : {"FALSE", "True", "true"}) EXPECT_TRUE(w.Boolean_Literal_Names.Contains_Ignoring_Case(word)) << word;
    // Near misses: the empty word and "TRU" land on a longer word, "trueX" beyond the last, and
    // "falsE_" between the two.
    for (const char* word : {"", "TRU", "trueX", "falsE_"}) EXPECT_FALSE(w.Boolean_Literal_Names.Contains_Ignoring_Case(word)) << word;
    EXPECT_TRUE(w.Predefined_Type_Names.Contains_Ignoring_Case("Wide_String"));
    EXPECT_TRUE(w.Attribute_Names.Contains_Ignoring_Case("MAX_SIZE_IN_STORAGE_ELEMENTS"));
    // 200 characters exceed Longest_Word, so the length test answers before any search.
    EXPECT_FALSE(w.Attribute_Names.Contains_Ignoring_Case(std::string(200, 'a')));
    EXPECT_TRUE(w.SQL_Clause_Words.Contains_Ignoring_Case("Order"));
    EXPECT_TRUE(w.Extended_Attribute_Names.Contains_Ignoring_Case("Elab_Body"));
    // The list holds "vads_sizs", so the usual spelling must not be found.
    EXPECT_FALSE(w.Extended_Attribute_Names.Contains_Ignoring_Case("Vads_Size"));
}

} // namespace
