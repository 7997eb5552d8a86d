#include "engine/subunit_uses.hpp"

#include <gtest/gtest.h>

namespace {

using Scrutor::Subunit_Names;
using Scrutor::Subunit_Uses;
namespace Subunits = Scrutor::Vorn::Subunits;

Subunit_Names Named(const std::string& Object, const std::string& Reference)
{
    Subunit_Names N;
    ++N.Objects[Object];
    N.References.insert(Reference);
    return N;
}

// The stubs of a file take their subunits' uses in order; a stub past the
// last, and any stub of a file without uses, has none; the guard gives the
// state before it back.
TEST(Subunit_Uses, Each_Stub_Takes_Its_Own_In_Order)
{
    Subunit_Uses Uses;
    Uses.Add_Stub(Named("a", "p"));
    Uses.Add_Stub(std::nullopt);
    Uses.Add_Stub(Named("c", "r"));
    {
        const Subunits::File_Guard Outer(&Uses);
        const Subunit_Names* First = Subunits::Next_Stub();
        ASSERT_NE(First, nullptr);
        EXPECT_EQ(1u, First->Objects.count("a"));
        {
            const Subunits::File_Guard Inner(nullptr);
            EXPECT_EQ(Subunits::Next_Stub(), nullptr);
        }
        EXPECT_EQ(Subunits::Next_Stub(), nullptr);
        EXPECT_EQ(Subunits::Next_Stub(), Uses.Of_Stub(2));
        EXPECT_EQ(Subunits::Next_Stub(), nullptr);
    }
    EXPECT_EQ(Subunits::Next_Stub(), nullptr);
}

TEST(Subunit_Uses, Merged_Uses_Add_Their_Counts)
{
    Subunit_Names N = Named("a", "p");
    Subunit_Names M = Named("a", "q");
    ++M.Types["t"];
    M.Exceptions["e"] = 2;
    N.Merge(M);
    EXPECT_EQ(2, N.Objects["a"]);
    EXPECT_EQ(1, N.Types["t"]);
    EXPECT_EQ(2, N.Exceptions["e"]);
    EXPECT_EQ((std::unordered_set<std::string>{"p", "q"}), N.References);
    Subunit_Names Many;
    Many.Objects["a"] = 2147483647;
    N.Merge(Many);
    EXPECT_EQ(2147483647, N.Objects["a"]);
}

} // namespace
