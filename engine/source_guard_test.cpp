/*
 * Plays one Source_File through three guards in turn, one that leaves its block normally, one
 * unwound by an exception and one whose constructor throws, and expects the source closed after
 * each.
 */
#include "engine/source_guard.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <stdexcept>
#include <string>

namespace {

using Engine_Testing::Engine_Test;
using Scrutor::Vorn::Source_File;
using Scrutor::Vorn::Source_Guard;

class Source_Guards : public Engine_Test {};

TEST_F(Source_Guards, Close_The_Source_However_The_Parse_Ends)
{
    const std::string File = Write("p.adb", "first\nsecond\n");
    Source_File Source;
    {
        const Source_Guard Open(Source, File);
        ASSERT_TRUE(Source.Is_Open());
        EXPECT_EQ(Source.Next_Line(), "first");
    }
    EXPECT_FALSE(Source.Is_Open()) << "after a parse that ended";

    EXPECT_THROW(
        {
            const Source_Guard Open(Source, File);
            throw std::runtime_error("the parse failed");
        },
        std::runtime_error);
    EXPECT_FALSE(Source.Is_Open()) << "after a parse that failed";

    EXPECT_THROW(Source_Guard(Source, File + ".missing"), Scrutor::Vorn::Source_Name_Error);
    EXPECT_FALSE(Source.Is_Open()) << "after a file that could not be opened";
    // The second guard closed File with its lines unread, so a source that kept its old contents
    // would not be at its end here.
    EXPECT_TRUE(Source.At_End()) << "nothing of the earlier file is left";
}

} // namespace
