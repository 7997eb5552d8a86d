// The script of parser events that the checks' tests play
// (engine/testing/check_script.hpp): its words and where its failures stand.

#include "engine/testing/check_script.hpp"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace {

using Check_Script = Engine_Testing::Check_Script_Test;

// The failures that Play gives, each as "FILE:LINE: message".
std::string Failures_Of(const std::function<void()>& Play)
{
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // While the reporter lives, failures on this thread go to results instead of failing the
        // running test. The inner block ends it before results is read, so later expectations
        // report as usual.
        Play();
    }
    std::string failures;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& r = results.GetTestPartResult(i);
        std::string message = r.message();
        // ADD_FAILURE_AT's own first line.
        if (message.rfind("Failed\n", 0) == 0) message.erase(0, 7);
        if (!failures.empty()) failures += '\n';
        // A failure without a file name still gives its line and message, as ":LINE: message".
        failures += std::string(r.file_name() ? r.file_name() : "") + ":" + std::to_string(r.line_number()) +
                    ": " + message;
    }
    return failures;
}

TEST_F(Check_Script, A_Failing_Script_Names_The_Line_Of_The_Test_That_Plays_It)
{
    // A row must stay on one source line: its __LINE__ is compared with the place that the failure
    // of the call beside it names.
    const struct {
        std::function<void()> play;
        int line;
        const char* message;
    } cases[] = {
        {[this] { Expect_Script("seq st:Return st:Assignment end"); }, __LINE__, "the script"},
        {[this] { Expect_More("seq st:Raise st:Null end"); }, __LINE__, "the script"},
        {[this] { Play("seq nothing end"); }, __LINE__, "unknown script event nothing"},
        {[this] { Expect_Script("seq st:Nothing end"); }, __LINE__, "no statement kind Nothing"},
        // A word that closes what the script has not opened.
        {[this] { Expect_Script("seq end end"); }, __LINE__, "end with no sequence open"},
        {[this] { Expect_Script("task endtask endtask"); }, __LINE__, "endtask with no task body open"},
        {[this] { Expect_Script("endprivate"); }, __LINE__, "endprivate with no private part open"},
    };
    for (const auto& c : cases) {
        const std::string at = std::string(__FILE__) + ":" + std::to_string(c.line) + ": ";
        const std::string failures = Failures_Of(c.play);
        // Only the first line of the first failure is compared, and it must match whole. The text
        // after it, such as further lines of the message, is shown when the row fails.
        EXPECT_EQ(at + c.message, failures.substr(0, failures.find('\n'))) << failures;
    }
    // A script whose expected reports come true gives no failure at all, so the rows above do not
    // pass merely because every script fails.
    EXPECT_EQ("", Failures_Of([this] { Expect_Script("seq st:Return st:Assignment!CNR end"); }));
}

TEST_F(Check_Script, Each_Word_Is_One_Row_Of_The_Table_And_One_Line_Of_Its_Help)
{
    namespace S = Engine_Testing::Script;
    const std::string help = Engine_Testing::Script_Help();
    std::string argument;
    for (const Engine_Testing::Script_Word& w : S::Words) {
        // A word with a non-empty Takes is written with the argument X, since Matches is given the
        // event as a script would write it.
        const std::string written = std::string(w.Word) + (*w.Takes ? ":X" : "");
        int rows = 0;
        // The row itself is among those tried, so a sum of 1 means that no other row also takes
        // the written word. What Matches leaves in argument is not looked at.
        for (const Engine_Testing::Script_Word& other : S::Words) rows += other.Matches(written, argument);
        EXPECT_EQ(1, rows) << written << " is the word of more than one row";
        // The spaces around the form keep it from being found as part of a longer word.
        EXPECT_NE(std::string::npos, help.find("  " + w.Form() + " ")) << w.Form();
        EXPECT_NE(std::string::npos, help.find(std::string(w.Help) + "\n")) << w.Form();
    }
    // With every row found above, an equal number of line ends leaves no room for a help line that
    // belongs to no row.
    EXPECT_EQ(std::size(S::Words), static_cast<std::size_t>(std::count(help.begin(), help.end(), '\n')));
    const std::string failures = Failures_Of([this] { Play("rel"); });
    EXPECT_NE(std::string::npos, failures.find("unknown script event rel")) << failures;
    EXPECT_NE(std::string::npos, failures.find(help)) << "the failure lists the words";
}

} // namespace
