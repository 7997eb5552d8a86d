// Every finding kind end to end, from its sample (engine/testing/
// kind_samples.hpp): the presets find the kinds they claim, the console
// finds its default kinds and no other, each defect is silenced by its
// keyword, and no check carries anything from one file to the next.

#include "console/findings_store.hpp"
#include "engine/comment_commands.hpp"
#include "engine/testing/kind_samples.hpp"
#include "engine/testing/test_fixtures.hpp"
#include "foundation/strings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using namespace Engine_Testing::Kind_Samples;
using Scrutor::Defect_Kind;
using Scrutor::Style_Kind;

class Finding_Kinds : public Engine_Testing::Engine_Test {
protected:
    // The findings of one file (a pair when Specification is given) checked
    // as the console checks it, one per line: "FILE L:C Message", FILE the
    // name of the finding's file without its folder. The specification of
    // a pair is the file's name ending in "s" unless Spec_Name names it.
    std::string Check(const char* File, const std::string& Text, const char* Specification = nullptr,
                      const char* Spec_Name = nullptr)
    {
        return Check_Up_To(0, File, Text, Specification, Spec_Name);
    }

    // The same in a run whose finding limit is Limit (0: none), as the
    // windowed program runs its checks: the check ends at the Limit-th
    // finding, without its closing reports.
    std::string Check_Up_To(int Limit, const char* File, const std::string& Text,
                            const char* Specification = nullptr, const char* Spec_Name = nullptr)
    {
        const std::string body = Write(File, Text);
        Scrutor::Start(Limit, Scrutor::Console_Sink());
        if (Specification != nullptr) {
            std::string spec_name = Spec_Name != nullptr ? Spec_Name : File;
            if (Spec_Name == nullptr) spec_name.replace(spec_name.size() - 1, 1, "s");
            Scrutor::Check_Pair(Write(spec_name, Specification), body, Text::List(), Text::List(),
                                Scrutor::Console_Switches(false));
        } else {
            Scrutor::Check_File(body, Text::List(), Scrutor::Console_Switches(false));
        }
        std::string out;
        while (Scrutor::Next_Error())
            out += std::filesystem::path(Scrutor::Error_File()).filename().string() + " " +
                   std::to_string(Scrutor::Error_Line()) + ":" + std::to_string(Scrutor::Error_Column()) + " " +
                   Scrutor::Error_Text() + "\n";
        return out;
    }

    static std::string Title(Style_Kind K) { return Strings::Image_To_Title(Scrutor::Image(K)); }
    static std::string Title(Defect_Kind K) { return Strings::Image_To_Title(Scrutor::Image(K)); }

    // How many of the lines of Findings report Message.
    static int Count(const std::string& Findings, const std::string& Message)
    {
        int n = 0;
        for (std::string::size_type p = 0; (p = Findings.find(" " + Message + "\n", p)) != std::string::npos; ++p) ++n;
        return n;
    }

    // The line of the first finding reporting Message (0: none).
    static int Line_Of(const std::string& Findings, const std::string& Message)
    {
        const auto p = Findings.find(" " + Message + "\n");
        if (p == std::string::npos) return 0;
        const auto start = Findings.rfind('\n', p);
        const std::string line = Findings.substr(start == std::string::npos ? 0 : start + 1);
        return std::stoi(line.substr(line.find(' ') + 1));
    }
};

// Each preset's style command finds exactly the kinds the samples say it
// claims; a value left out of a preset, or a rule the grammar or the checks
// never signal, shows here.
TEST_F(Finding_Kinds, Each_Preset_Finds_The_Kinds_It_Claims)
{
    const struct {
        const char* Command;
        unsigned Claim;
    } Presets[] = {{"Torvane", BY_TORVANE}, {"Torvane_95", BY_TORVANE_95}, {"Ossory", BY_OSSORY}};
    std::string expected, found;
    for (const Style_Sample& S : Style_Samples) {
        for (const auto& P : Presets) {
            const std::string head = std::string(Scrutor::Image(S.Key)) + " by " + P.Command + ": ";
            expected += head + ((S.Claimed_By & P.Claim) != 0 ? "found" : "not found") + "\n";
            const std::string findings = Check(S.File, std::string("-->Style: ") + P.Command + "\n" + S.Text);
            found += head + (Count(findings, Title(S.Key)) > 0 ? "found" : "not found") + "\n";
        }
    }
    EXPECT_EQ(expected, found);
}

// Without a style command the console checks the rules of its default
// kinds (Console_Default) and no other.
TEST_F(Finding_Kinds, The_Console_Finds_Its_Default_Kinds_And_No_Other)
{
    std::string expected, found;
    for (const Style_Sample& S : Style_Samples) {
        const std::string head = std::string(Scrutor::Image(S.Key)) + ": ";
        expected += head + (Scrutor::Console_Default(S.Key) ? "found" : "not found") + "\n";
        found += head + (Count(Check(S.File, S.Text), Title(S.Key)) > 0 ? "found" : "not found") + "\n";
    }
    EXPECT_EQ(expected, found);
}

// Each defect kind is found in its sample, and a mark of its keyword on the
// finding's line silences that finding; a kind without a keyword is
// silenced by none.
TEST_F(Finding_Kinds, Each_Defect_Is_Found_And_Silenced_By_Its_Keyword)
{
    std::string expected, found;
    for (const Defect_Sample& S : Defect_Samples) {
        if (S.File == nullptr) continue;
        const std::string message = Title(S.Key);
        const std::string findings = Check(S.File, S.Text, S.Specification);
        const int count = Count(findings, message);
        expected += std::string(Scrutor::Image(S.Key)) + ": found" +
                    (S.Keyword ? ", one less with its mark\n" : ", silenced by no keyword\n");
        found += std::string(Scrutor::Image(S.Key)) + (count > 0 ? ": found" : ": not found");
        if (count == 0) {
            found += "\n";
            continue;
        }
        // The text with a mark of Keyword at the end of the finding's line.
        auto Marked = [&](const std::string& Keyword) {
            std::string marked = S.Text;
            std::string::size_type end = 0;
            for (int line = 1; line <= Line_Of(findings, message); ++line) end = marked.find('\n', end) + 1;
            marked.insert(end - 1, " --> " + Keyword + ": kept");
            return Count(Check(S.File, marked, S.Specification), message);
        };
        if (S.Keyword != nullptr) {
            const int left = Marked(S.Keyword);
            found += left == count - 1 ? ", one less with its mark" : ", " + std::to_string(left) + " with its mark";
        } else {
            std::string silencing;
            for (int K = 0; K < static_cast<int>(Scrutor::Vorn::Comment_Keyword::KEYWORD_STYLE); ++K) {
                const std::string keyword =
                    std::string(Scrutor::Vorn::Image(static_cast<Scrutor::Vorn::Comment_Keyword>(K))).substr(8);
                if (Marked(keyword) != count) silencing += " " + keyword;
            }
            found += silencing.empty() ? ", silenced by no keyword" : ", silenced by" + silencing;
        }
        found += "\n";
    }
    EXPECT_EQ(expected, found);
}

// The body of a pair and its specification bear marks of a defect's
// keyword on the line of the defect its sample gives: the defect takes the
// body's own mark, and the specification's is left, reported as unused
// under the specification.
TEST_F(Finding_Kinds, A_Defect_Of_The_Body_Takes_Its_Own_Mark_Before_The_Specifications)
{
    // Text with a mark of Keyword at the end of line Line (empty lines added
    // when it is shorter).
    auto Marked = [](std::string Text, int Line, const std::string& Keyword) {
        std::string::size_type end = 0;
        for (int line = 1; line <= Line; ++line) {
            if (end == Text.size()) Text += "\n";
            end = Text.find('\n', end) + 1;
        }
        return Text.insert(end - 1, " --> " + Keyword + ": kept");
    };
    std::string expected, found;
    for (const Defect_Sample& S : Defect_Samples) {
        if (S.File == nullptr || S.Keyword == nullptr) continue;
        const std::string image = Scrutor::Image(S.Key);
        const int line = Line_Of(Check(S.File, S.Text, S.Specification), Title(S.Key));
        std::string spec_name = S.File;
        if (S.Specification != nullptr) spec_name.replace(spec_name.size() - 1, 1, "s");
        else spec_name = "pair_specification.ads";
        const char* const specification =
            S.Specification != nullptr ? S.Specification : "package Pair_Specification is\nend Pair_Specification;\n";
        expected += image + ": silenced, unused " + spec_name + ":" + std::to_string(line) + "\n";

        Scrutor::Check_Switches switches = Scrutor::Console_Switches(false);
        switches.Report_Marks = true;
        Scrutor::Start(0, Sink);
        Scrutor::Check_Pair(Write(spec_name, Marked(specification, line, S.Keyword)),
                            Write(S.File, Marked(S.Text, line, S.Keyword)), Text::List(), Text::List(), switches);
        // Whether the defect was reported, and each unused mark with the
        // file it stands under.
        std::string file, unused;
        bool reported = false;
        for (std::string::size_type start = 0, end; start < Sink.Trace.size(); start = end + 1) {
            end = Sink.Trace.find('\n', start);
            const std::string entry = Sink.Trace.substr(start, end - start);
            if (entry.rfind("file ", 0) == 0) file = entry.substr(5);
            if (entry.rfind("defect " + image + " ", 0) == 0) reported = true;
            const std::string mark = "style SUPERFLUOUS_CODE_MARK ";
            if (entry.rfind(mark, 0) == 0)
                unused += " " + file + ":" + entry.substr(mark.size(), entry.find(':', mark.size()) - mark.size());
        }
        Sink.Trace.clear();
        found += image + (reported ? ": reported" : ": silenced") + ", unused" + unused + "\n";
    }
    EXPECT_EQ(expected, found);
}

// Every sample, the style samples under the richest preset: Sample(I) is
// the style sample of kind I, then the defect samples.
constexpr int Sample_Count = Scrutor::Style_Kind_Count + Scrutor::Defect_Kind_Count;

struct Sample_Text {
    const char* File = nullptr;
    std::string Text;
    const char* Specification = nullptr;
};

Sample_Text Sample(int I)
{
    if (I < Scrutor::Style_Kind_Count) {
        const Style_Sample& S = Style_Samples[I];
        return {S.File, std::string("-->Style: Torvane_95\n") + S.Text, nullptr};
    }
    const Defect_Sample& S = Defect_Samples[I - Scrutor::Style_Kind_Count];
    if (S.File == nullptr) return {};
    return {S.File, S.Text, S.Specification};
}

// Each sample's findings stand under the sample's own name, and as the
// body of a pair a sample that is checked alone keeps them: a check that
// reports findings of the body under the specification's name shows here.
// The pair may add findings of its own to the body's (units that the
// specification does not declare); its specification gives none.
TEST_F(Finding_Kinds, Each_Finding_Stands_Under_The_File_It_Belongs_To)
{
    const char* const specification = "package Pair_Specification is\nend Pair_Specification;\n";
    std::string expected, kept, elsewhere;
    for (int I = 0; I < Sample_Count; ++I) {
        const Sample_Text S = Sample(I);
        if (S.File == nullptr) continue;
        const std::string alone = Check(S.File, S.Text, S.Specification);
        const std::string paired =
            S.Specification != nullptr ? alone : Check(S.File, S.Text, specification, "pair_specification.ads");
        expected += alone;
        // The findings of the pair that the sample gives alone; those under
        // another file.
        const std::string own = std::string(S.File) + " ";
        for (std::string::size_type start = 0, end; start < paired.size(); start = end + 1) {
            end = paired.find('\n', start);
            const std::string line = paired.substr(start, end + 1 - start);
            if (line.compare(0, own.size(), own) != 0) elsewhere += line;
            else if (("\n" + alone).find("\n" + line) != std::string::npos) kept += line;
        }
    }
    EXPECT_EQ("", elsewhere);
    EXPECT_EQ(expected, kept);
}

// Each sample checked after the one before it and after each of its own
// lines cut in the middle (a file that ends within a statement, an
// expression or a declaration, with the checks' structures still open)
// gives what it gives alone, columns included: whatever a check or the
// parser keeps for a file is reset before the next. So it does after a
// check ended early, which skips the closing reports: by the finding
// limit at each of its findings, and by a line over 400 characters after
// each of its lines. A check that forgets its state in its own closing
// report, and not in the driver's reset of its level, shows here.
TEST_F(Finding_Kinds, No_Check_Carries_State_From_One_File_To_The_Next)
{
    const std::string over_long = "-- " + std::string(400, 'x') + "\n";
    std::string alone[Sample_Count];
    for (int I = 0; I < Sample_Count; ++I) {
        const Sample_Text S = Sample(I);
        if (S.File != nullptr) alone[I] = Check(S.File, S.Text, S.Specification);
    }
    std::string differences;
    auto Expect_Alone = [&](int I, const std::string& After) {
        const Sample_Text S = Sample(I);
        if (S.File == nullptr) return;
        const std::string found = Check(S.File, S.Text, S.Specification);
        if (found != alone[I])
            differences += std::string(S.File) + " after " + After + ":\n" + found + "instead of\n" + alone[I];
    };
    for (int I = 0; I < Sample_Count; ++I) {
        const Sample_Text S = Sample(I);
        if (S.File == nullptr) continue;
        (void)Check(S.File, S.Text, S.Specification);
        Expect_Alone((I + 1) % Sample_Count, S.File);
        int line = 1;
        for (std::string::size_type start = 0; start < S.Text.size(); ++line) {
            const std::string::size_type end = S.Text.find('\n', start);
            const std::string cut = S.Text.substr(0, start + (end - start) / 2);
            (void)Check(S.File, cut, S.Specification);
            const std::string after = std::string(S.File) + " cut in line " + std::to_string(line);
            Expect_Alone(I, after);
            Expect_Alone((I + 1) % Sample_Count, after);
            // The check ended by a line over 400 characters after the cut,
            // and after the whole line.
            for (const std::string& before : {cut + "\n", S.Text.substr(0, end + 1)}) {
                (void)Check(S.File, before + over_long, S.Specification);
                const std::string ended = std::string(S.File) + " ended by a long line after " +
                                          (before.size() > cut.size() + 1 ? "line " : "the cut in line ") +
                                          std::to_string(line);
                Expect_Alone(I, ended);
                Expect_Alone((I + 1) % Sample_Count, ended);
            }
            start = end + 1;
        }
        // The check ended by the finding limit at each of its findings.
        const auto findings = static_cast<int>(std::count(alone[I].begin(), alone[I].end(), '\n'));
        for (int limit = 1; limit <= findings; ++limit) {
            (void)Check_Up_To(limit, S.File, S.Text, S.Specification);
            const std::string ended = std::string(S.File) + " ended at finding " + std::to_string(limit);
            Expect_Alone(I, ended);
            Expect_Alone((I + 1) % Sample_Count, ended);
        }
    }
    EXPECT_EQ("", differences);
}

} // namespace
