#pragma once
// Shared by the engine's tests: a findings sink that records its calls as
// one trace, scratch files (in the foundation's scratch folder), and the
// engine initialised once per program.

#include "engine/check_driver.hpp"
#include "engine/findings_sink.hpp"
#include "engine/initialise.hpp"
#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine_Testing {

// One line per sink call: "file NAME", "defect KIND LINE:COLUMN |TEXT|",
// "style KIND LINE:COLUMN |TEXT|" (COLUMN "-" for none), "note".
class Recording_Sink : public Scrutor::Findings_Sink {
public:
    std::string Trace;
    // Called before each finding is recorded; may throw to play a failing check.
    std::function<void(const std::string& Line)> Before_Finding;

    void Set_Current_File(std::string_view File) override
    {
        Trace += "file " + std::filesystem::path(std::string(File)).filename().string() + "\n";
    }
    void Add_Defect(Scrutor::Defect_Kind Kind, int Line, int Column, std::string_view Text) override
    {
        Record(std::string("defect ") + Scrutor::Image(Kind), Line, Column, Text);
    }
    void Add_Style_Violation(Scrutor::Style_Kind Kind, int Line, int Column, std::string_view Text) override
    {
        Record(std::string("style ") + Scrutor::Image(Kind), Line, Column, Text);
    }
    void Note_Style_Command() override { Trace += "note\n"; }

private:
    void Record(std::string Head, int Line, int Column, std::string_view Text)
    {
        Head += " " + std::to_string(Line) + ":" +
                (Column == Scrutor::No_Column ? std::string("-") : std::to_string(Column));
        if (!Text.empty()) Head += " |" + std::string(Text) + "|";
        if (Before_Finding) Before_Finding(Head);
        Trace += Head + "\n";
    }
};

class Engine_Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool done = false;
        if (!done) {
            Scrutor::Initialise();
            done = true;
        }
    }

    void SetUp() override
    {
        Scratch = std::make_unique<Test_Support::Scratch_Folder>();
        Folder = Scratch->Native_Path();
    }
    void TearDown() override { Scratch.reset(); }

    // Writes Content as it stands (no line-end translation) and returns the path.
    std::string Write(const std::string& Name, const std::string& Content)
    {
        const std::filesystem::path p = Folder / Name;
        Test_Support::Write_Bytes(p, Content);
        return p.string();
    }

    std::unique_ptr<Test_Support::Scratch_Folder> Scratch;
    std::filesystem::path Folder; // the scratch folder of the test
    Recording_Sink Sink;
};

} // namespace Engine_Testing
