/*
 * Throws an error type made by SCRUTOR_NAMED_ERROR and checks that its full name comes back from
 * each accessor, while a plain standard exception yields its message.
 */
#include "foundation/named_error.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
SCRUTOR_NAMED_ERROR(Sample_Error, "SAMPLE.SAMPLE_ERROR");
}

TEST(Named_Error, Carries_Its_Full_Name)
{
    try {
        throw Sample_Error();
    } catch (const Exceptions::Named_Error& e) {
        EXPECT_STREQ("SAMPLE.SAMPLE_ERROR", e.name());
        EXPECT_STREQ("SAMPLE.SAMPLE_ERROR", e.what());
        EXPECT_STREQ("SAMPLE.SAMPLE_ERROR", Exceptions::Name_Of(e));
    }
    EXPECT_STREQ("other", Exceptions::Name_Of(std::runtime_error("other")));
}
