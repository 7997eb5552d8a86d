/*
 * Exercises the doubly linked list through two instances, one of int with the default element
 * behaviour and one of strings with its own comparison and release. Of builds short int lists, and
 * Trace turns a list into text such as "1,2,3" while checking its links and length, so comparing
 * contents also tests the chain. The string instance counts releases in a static that outlives a
 * test, so a test that reads the count must first set it to zero.
 */
#include "engine/generic_list.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Supplies only the required Name; equality, release and copying come from Default_Traits.
struct Int_Traits : Generic_List::Default_Traits<int> {
    static constexpr const char* Name = "TEST.INT_LIST";
};
using Int_List = Generic_List::Item<int, Int_Traits>;

// Names compared without regard to case, as the engine's name lists are.
struct Name_Traits : Generic_List::Default_Traits<std::string> {
    static constexpr const char* Name = "TEST.NAME_LIST";
    static bool Equal(const std::string& A, const std::string& B)
    {
        // Equal sizes keep B[i] in range in the loop below.
        if (A.size() != B.size()) return false;
        for (size_t i = 0; i < A.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
                return false;
        return true;
    }
    // Static because the list calls Release on the traits type, without an object; every Name_List
    // therefore adds to the same count.
    static int Releases;
    static void Release(std::string& S)
    {
        ++Releases;
        S.clear();
    }
};
int Name_Traits::Releases = 0;
using Name_List = Generic_List::Item<std::string, Name_Traits>;

// The values front to back, and checks that walking back along Previous
// visits the same nodes and that Length agrees.
template <class L>
std::string Trace(const L& List)
{
    std::string forward;
    int count = 0;
    for (auto* n = List.First_Node(); n != nullptr; n = n->Next, ++count) {
        if (!forward.empty()) forward += ",";
        if constexpr (std::is_same_v<typename L::Element_Type, int>) forward += std::to_string(n->Value);
        else forward += n->Value;
    }
    std::string backward;
    for (auto* n = List.Last_Node(); n != nullptr; n = n->Previous) {
        std::string v;
        if constexpr (std::is_same_v<typename L::Element_Type, int>) v = std::to_string(n->Value);
        else v = n->Value;
        // Each value goes in front of the text so far, so 1,2,3 walked from the back grows as "3",
        // "2,3", "1,2,3" and can be compared with the forward text.
        backward = backward.empty() ? v : v + "," + backward;
    }
    EXPECT_EQ(forward, backward) << "links disagree";
    EXPECT_EQ(count, List.Length());
    EXPECT_EQ(List.Is_Empty(), count == 0);
    EXPECT_EQ(List.First_Node() == nullptr, List.Last_Node() == nullptr);
    return forward;
}

Int_List Of(std::initializer_list<int> Values)
{
    Int_List l;
    for (int v : Values) l.Append(v);
    return l;
}

TEST(Generic_List, Append_Prepend_Insert_Keep_The_Chain)
{
    Int_List l;
    EXPECT_EQ(Trace(l), "");
    l.Append(2);
    // A single node must be both ends of the list.
    EXPECT_EQ(l.First_Node(), l.Last_Node());
    l.Append(3);
    l.Prepend(1);
    EXPECT_EQ(Trace(l), "1,2,3");
    l.Insert_Before(0, l.First_Node());
    // Inserting before the last node leaves the last node as it was: 9 lands ahead of 3, and Last
    // stays 3.
    l.Insert_Before(9, l.Last_Node());
    EXPECT_EQ(Trace(l), "0,1,2,9,3");
    EXPECT_EQ(l.First(), 0);
    EXPECT_EQ(l.Last(), 3);
    *l.Last_Access() = 4;
    // First and Last return copies, but the pointer from Last_Access reaches the value in the
    // list, so the 4 shows here.
    EXPECT_EQ(Trace(l), "0,1,2,9,4");

    Int_List p;
    p.Prepend(7);
    EXPECT_EQ(p.First_Node(), p.Last_Node());
    EXPECT_EQ(Trace(p), "7");
}

TEST(Generic_List, Errors_Carry_The_Instance_Name_And_Leave_The_List_Alone)
{
    Int_List l;
    EXPECT_THROW(l.First(), Int_List::No_Elements);
    EXPECT_THROW(l.Last_Access(), Int_List::No_Elements);
    EXPECT_THROW(l.Remove_First(), Int_List::No_Elements);
    EXPECT_THROW(l.Remove_Last(), Int_List::No_Elements);
    l.Append(5);
    EXPECT_THROW(l.Insert_Before(1, nullptr), Int_List::Not_In_List);
    // Remove takes its handle by reference to advance it, so a null needs a variable.
    Int_List::Node_Access none = nullptr;
    EXPECT_THROW(l.Remove(none), Int_List::Not_In_List);
    // The failed calls threw before touching a link or the count.
    EXPECT_EQ(Trace(l), "5");

    // Catching by the base type shows that name() finds the instance's own text through virtual
    // dispatch.
    try {
        l.Element(2);
        FAIL();
    } catch (const Exceptions::Named_Error& e) {
        EXPECT_STREQ(e.name(), "TEST.INT_LIST.NO_ELEMENTS");
    }
    EXPECT_STREQ(Int_List::Not_In_List().name(), "TEST.INT_LIST.NOT_IN_LIST");
    EXPECT_STREQ(Name_List::No_Elements().name(), "TEST.NAME_LIST.NO_ELEMENTS");
}

TEST(Generic_List, Element_By_Position)
{
    Int_List l = Of({10, 20, 30});
    EXPECT_EQ(l.Element(1), l.First());
    EXPECT_EQ(l.Element(2), 20);
    EXPECT_EQ(l.Element(l.Length()), l.Last());
    // Positions count from 1, so 0 is out of range and 4 is one past the three values.
    for (int bad : {0, -1, 4}) EXPECT_THROW(l.Element(bad), Int_List::No_Elements) << bad;
}

TEST(Generic_List, Remove_Hands_Back_The_Next_Node)
{
    Int_List l = Of({1, 2, 3, 4, 5, 6});
    // Remove every second node while walking.
    Int_List::Node_Access n = l.First_Node();
    // Remove moves n on to the following node, and the step at the top then skips that one: 2 goes
    // and n is at 3, 4 goes and n is at 5, 6 goes and n is null, which ends the loop.
    while (n != nullptr) {
        n = n->Next;
        if (n != nullptr) l.Remove(n);
    }
    EXPECT_EQ(Trace(l), "1,3,5");
    Int_List::Node_Access last = l.Last_Node();
    l.Remove(last);
    EXPECT_EQ(last, nullptr);
    l.Remove_First();
    EXPECT_EQ(Trace(l), "3");
    l.Remove_Last();
    EXPECT_EQ(Trace(l), "");
    l.Append(8); // still usable
    EXPECT_EQ(Trace(l), "8");
}

TEST(Generic_List, Splice_Moves_Nodes)
{
    struct Case {
        std::initializer_list<int> source, target;
        bool at_end;
        const char* expect;
    };
    const Case cases[] = {
        {{1, 2}, {}, false, "1,2"},     // empty target takes all, whatever At_End says
        {{1, 2}, {}, true, "1,2"},
        {{}, {3}, true, "3"},           // empty source changes nothing
        {{1, 2}, {3, 4}, true, "3,4,1,2"},
        {{1, 2}, {3, 4}, false, "1,2,3,4"},
    };
    for (const Case& c : cases) {
        Int_List source = Of(c.source), target = Of(c.target);
        // Null when the source is empty, hence the test before it is read.
        auto* kept = source.First_Node();
        Int_List::Splice(source, target, c.at_end);
        EXPECT_EQ(Trace(target), c.expect);
        EXPECT_EQ(Trace(source), "");
        if (kept != nullptr) {
            EXPECT_EQ(kept->Value, 1) << "handles stay valid";
        }
    }
}

TEST(Generic_List, Splicing_A_List_Into_Itself_Leaves_It_Intact)
{
    Int_List l = Of({1, 2, 3});
    // Without Splice's check for the same list, its closing reset of Source would empty this one.
    Int_List::Splice(l, l, true);
    Int_List::Splice(l, l, false);
    EXPECT_EQ(Trace(l), "1,2,3");
    l.Clear();
    EXPECT_EQ(Trace(l), "");
}

TEST(Generic_List, Copies_Share_Nothing)
{
    Name_List a;
    a.Append("Alpha");
    a.Append("Beta");
    Name_List b = a;
    EXPECT_NE(b.First_Node(), a.First_Node());
    b.Append("Gamma");
    *b.First_Access() = "Changed";
    EXPECT_EQ(Trace(a), "Alpha,Beta");
    EXPECT_EQ(Trace(b), "Changed,Beta,Gamma");

    a = b; // assignment replaces the old values
    EXPECT_EQ(Trace(a), "Changed,Beta,Gamma");
    a = a;
    EXPECT_EQ(Trace(a), "Changed,Beta,Gamma");

    Name_List moved = std::move(b);
    EXPECT_EQ(Trace(moved), "Changed,Beta,Gamma");

    std::string value = "Local";
    moved.Append(value);
    value = "Other";
    EXPECT_EQ(moved.Last(), "Local");
    std::string first = moved.First();
    first = "X";
    EXPECT_EQ(moved.First(), "Changed");
}

TEST(Generic_List, Removal_And_Clear_Release_Every_Value)
{
    // Earlier lists of this instance may already have raised the shared count.
    Name_Traits::Releases = 0;
    {
        Name_List l;
        // The temporary strings made from the literals add nothing to the count, as only the list
        // calls Release.
        for (const char* s : {"a", "b", "c", "d", "e"}) l.Append(s);
        l.Remove_First();
        l.Remove_Last();
        EXPECT_TRUE(l.Remove_First_Match([](const std::string& s) { return s == "c"; }));
        // One release each for a, e and c.
        EXPECT_EQ(Name_Traits::Releases, 3);
    } // b and d freed on destruction
    EXPECT_EQ(Name_Traits::Releases, 5);
}

TEST(Generic_List, Set_Operations)
{
    // The left list is copied whole, so its second 1 stays; the second 3 is dropped because the
    // result already holds the first.
    EXPECT_EQ(Trace(Int_List::Plus_List(Of({1, 2, 1}), Of({2, 3, 3}))), "1,2,1,3");
    Int_List l = Of({1, 2});
    EXPECT_EQ(Trace(Int_List::Plus_Element(l, 2)), "1,2");
    EXPECT_EQ(Trace(Int_List::Plus_Element(l, 5)), "1,2,5");
    EXPECT_EQ(Trace(Int_List::Minus_Element(Of({1, 2, 1, 3}), 1)), "2,3");
    EXPECT_EQ(Trace(Int_List::Minus_List(Of({1, 2, 3, 2}), Of({2, 9}))), "1,3");
    EXPECT_EQ(Trace(Int_List::Minus_List(l, l)), "");
    EXPECT_EQ(Trace(l), "1,2") << "operands unchanged";

    Name_List names;
    names.Append("Text_IO");
    EXPECT_TRUE(names.Contains("TEXT_IO"));
    EXPECT_FALSE(names.Contains("Text"));
    // The names match without regard to case, so nothing is appended and the spelling already in
    // the list stays.
    EXPECT_EQ(Trace(Name_List::Plus_Element(names, "text_io")), "Text_IO");
}

TEST(Generic_List, Exists_And_Remove_First_Match_Stop_At_The_First_Hit)
{
    Int_List l = Of({4, 7, 8, 7});
    int tested = 0;
    EXPECT_TRUE(l.Exists([&](int v) { ++tested; return v == 7; }));
    // 4 fails and the first 7 holds, so 8 and the later 7 are not tested.
    EXPECT_EQ(tested, 2);
    EXPECT_FALSE(l.Exists([](int v) { return v > 100; }));
    EXPECT_TRUE(l.Remove_First_Match([](int v) { return v == 7; }));
    EXPECT_EQ(Trace(l), "4,8,7");
    EXPECT_FALSE(l.Remove_First_Match([](int v) { return v == 1; }));
    EXPECT_EQ(Trace(l), "4,8,7");
    Int_List empty;
    EXPECT_FALSE(empty.Exists([](int) { return true; }));
    EXPECT_FALSE(empty.Remove_First_Match([](int) { return true; }));
}

TEST(Generic_List, To_Array)
{
    // An empty list returns before its first index is checked, so even -5 passes.
    EXPECT_TRUE(Int_List().To_Array(-5).empty());
    std::vector<int> a = Of({3, 1, 2}).To_Array(0);
    EXPECT_EQ(a, (std::vector<int>{3, 1, 2}));
    EXPECT_THROW(Of({1}).To_Array(-1), std::out_of_range);
    // The second value would need an index one above the largest int32_t; a single value would
    // still fit.
    EXPECT_THROW(Of({1, 2}).To_Array(std::numeric_limits<int32_t>::max()), std::out_of_range);
}

} // namespace
