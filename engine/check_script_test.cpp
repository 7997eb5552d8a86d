// The script of parser events that the checks' tests play
// (engine/testing/check_script.hpp): where its failures stand.

#include "engine/testing/check_script.hpp"

#include <gtest/gtest-spi.h>

#include <functional>
#include <string>

namespace {

using Check_Script = Engine_Testing::Check_Script_Test;

// The failures that Play gives, each as "FILE:LINE: the first line of its
// message".
std::string Failures_Of(const std::function<void()>& Play)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        Play();
    }
    std::string failures;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& r = results.GetTestPartResult(i);
        std::string message = r.message();
        // ADD_FAILURE_AT's own first line.
        if (message.rfind("Failed\n", 0) == 0) message.erase(0, 7);
        if (!failures.empty()) failures += '\n';
        failures += std::string(r.file_name() ? r.file_name() : "") + ":" + std::to_string(r.line_number()) +
                    ": " + message.substr(0, message.find('\n'));
    }
    return failures;
}

TEST_F(Check_Script, A_Failing_Script_Names_The_Line_Of_The_Test_That_Plays_It)
{
    const struct {
        std::function<void()> play;
        int line;
        const char* message;
    } cases[] = {
        {[this] { Expect_Script("seq st:Return st:Assignment end"); }, __LINE__, "the script"},
        {[this] { Expect_More("seq st:Raise st:Null end"); }, __LINE__, "the script"},
        {[this] { Play("seq nothing end"); }, __LINE__, "unknown script event nothing"},
        {[this] { Expect_Script("seq st:Nothing end"); }, __LINE__, "no statement kind Nothing"},
    };
    for (const auto& c : cases) {
        const std::string at = std::string(__FILE__) + ":" + std::to_string(c.line) + ": ";
        const std::string failures = Failures_Of(c.play);
        EXPECT_EQ(at + c.message, failures.substr(0, failures.find('\n'))) << failures;
    }
    EXPECT_EQ("", Failures_Of([this] { Expect_Script("seq st:Return st:Assignment!CNR end"); }));
}

} // namespace
