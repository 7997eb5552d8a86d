/*
 * Checks Text::List through its public calls: building, inserting at both ends, deleting,
 * searching, comparing and copying. The tests build short lists, change them and compare the
 * contents, often through Joined, which flattens a list into comma-separated text. Positions count
 * from 1, Index answers 0 when nothing matches, and reading an element outside the list throws
 * Not_In_List.
 */
#include "foundation/text_list.hpp"

#include <gtest/gtest.h>

namespace {

std::string Joined(const Text::List& L)
{
    std::string result;
    for (const std::string& item : L) {
        // The comma depends on the text so far, not on the position, so an empty first item would
        // vanish; the lists joined here hold no empty items.
        if (!result.empty()) result += ',';
        result += item;
    }
    return result;
}

} // namespace

TEST(Text_List, Empty_And_Cleared_Lists)
{
    Text::List l = Text::List::Empty_List();
    // The second pass runs the same checks on a list that was filled and then cleared, so Clear
    // must bring back the state of Empty_List.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(0, l.Length());
        EXPECT_TRUE(l.Is_Empty());
        EXPECT_THROW(l.First(), Text::Not_In_List);
        EXPECT_THROW(l.Last_String(), Text::Not_In_List);
        EXPECT_TRUE(l.To_Array().empty());
        EXPECT_FALSE(l.Contains("a", true));
        EXPECT_EQ(0, l.Index("a", 1, true));
        l.Append("a");
        l.Append("b");
        l.Clear();
    }
    // Caught by hand because EXPECT_THROW would check the type but not the name the exception
    // carries.
    try {
        l.Element(1);
        FAIL();
    } catch (const Exceptions::Named_Error& e) {
        EXPECT_STREQ("TEXT.NOT_IN_LIST", e.name());
    }
}

TEST(Text_List, Element_By_Position)
{
    Text::List l = Text::List::To_List({"a", "b", "c"});
    EXPECT_EQ("a", l.First_String());
    EXPECT_EQ("c", l.Last());
    EXPECT_EQ("c", l.Element(3));
    EXPECT_EQ("b", l.Element_String(2));
    // The bad positions are the two just below the first element and the one just past the third.
    for (int bad : {0, -1, 4}) EXPECT_THROW(l.Element(bad), Text::Not_In_List) << bad;
}

TEST(Text_List, Insertion_At_Both_Ends)
{
    Text::List l;
    l.Append_String("a");
    // Working on a copy keeps l at the single item a for the append further down.
    Text::List front = l;
    // The array goes in as a block and keeps its order: x,y,a and not y,x,a.
    front.Prepend_Array({"x", "y"});
    EXPECT_EQ("x,y,a", Joined(front));
    l.Append_Array({"x", "y"});
    EXPECT_EQ("a,x,y", Joined(l));
    l.Prepend("p");
    l.Prepend_String("q");
    EXPECT_EQ("q,p,a,x,y", Joined(l));
    EXPECT_EQ(5, l.Length());

    Text::List ab = Text::List::To_List({"a", "b"});
    // The list is its own source here, so the append has to stop after the two original items and
    // not follow the growing end.
    ab.Append_List(ab);
    EXPECT_EQ("a,b,a,b", Joined(ab));
    ab.Append_List(Text::List::To_List({"c"}));
    EXPECT_EQ("a,b,a,b,c", Joined(ab));
}

TEST(Text_List, Delete_Removes_The_First_Match_Only)
{
    Text::List l = Text::List::To_List({"a", "abc", "b", "abc"});
    l.Delete("abc", true);
    EXPECT_EQ("a,b,abc", Joined(l));
    l.Delete("absent", true);
    EXPECT_EQ(3, l.Length());
    l.Delete("ABC", true);
    EXPECT_EQ("a,b,abc", Joined(l));
    l.Delete("ABC", false);
    EXPECT_EQ("a,b", Joined(l));

    Text::List one = Text::List::To_List({"only"});
    one.Delete("only", true);
    EXPECT_TRUE(one.Is_Empty());
    EXPECT_THROW(one.First(), Text::Not_In_List);
    // Deleting the sole item must reset both ends, or this append would link to an element that is
    // gone.
    one.Append("again");
    EXPECT_EQ("again", one.Last());
}

TEST(Text_List, Index_And_Contains)
{
    Text::List l = Text::List::To_List({"a", "b", "a"});
    EXPECT_EQ(1, l.Index("a", 1, true));
    EXPECT_EQ(3, l.Index("a", 2, true));
    EXPECT_EQ(0, l.Index("a", 4, true));
    // A start below 1 searches from the first element, while a start past the end finds nothing.
    EXPECT_EQ(1, l.Index("a", -3, true));
    EXPECT_EQ(2, l.Index_String("B", 1, false));
    EXPECT_EQ(0, l.Index_String("B", 1, true));
    EXPECT_TRUE(l.Contains_String("A", false));
    EXPECT_FALSE(l.Contains("A", true));
    // An empty string matches only an item that is itself empty, as the append below shows.
    EXPECT_FALSE(l.Contains("", true));
    l.Append("");
    EXPECT_TRUE(l.Contains("", true));
}

TEST(Text_List, Copies_Are_Deep)
{
    Text::List source = Text::List::To_List({"a", "b"});
    Text::List copy = source;
    copy.Append("c");
    EXPECT_EQ("a,b", Joined(source));
    EXPECT_EQ(2, source.Length());
    copy = source;
    EXPECT_TRUE(copy.Equal(source, true));

    Text::Text_Array array = source.To_Array();
    array[0] = "changed";
    EXPECT_EQ("a", source.First());
}

TEST(Text_List, Equality)
{
    const Text::List ab = Text::List::To_List({"a", "b"});
    EXPECT_FALSE(ab.Equal(Text::List::To_List({"b", "a"}), true));
    EXPECT_TRUE(ab.Equal(Text::List::To_List({"A", "B"}), false));
    EXPECT_FALSE(ab.Equal(Text::List::To_List({"A", "B"}), true));
    EXPECT_FALSE(ab.Equal(Text::List::To_List({"a"}), true));
    EXPECT_TRUE(Text::List().Equal(Text::List(), true));
}

TEST(Text_List, From_String_Tables)
{
    static const char* const words[] = {"FALSE", "TRUE"};
    EXPECT_EQ("FALSE,TRUE", Joined(Text::List::To_List_From_Strings(words)));
    EXPECT_TRUE(Text::List::To_List_From_Strings(Text::String_Access_Array{}).Is_Empty());
    // A null entry is refused with an exception, unlike an empty table, which gives an empty list.
    EXPECT_THROW(Text::List::To_List_From_Strings(Text::String_Access_Array{"a", nullptr}),
                 std::invalid_argument);
}
