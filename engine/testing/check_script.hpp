#pragma once
// Shared by the tests of the defect checks: a script of parser events,
// played straight into the checks, with the findings each event produced
// written after it as "!KIND" (or "!KIND(text)" for the checks that report
// at a declaration, whose text the script sets to the declared name).
//
// A test writes the script as it expects it back, markers included:
//     Expect_Script("if =null:X then acc:X.!NP endif");
// The markers are stripped, the events played, the actual markers put back,
// and the two texts compared. Each script starts from reset checks. A
// script that plays otherwise, or names a word that is none, fails at the
// line of the test that plays it.
//
// Events (blank separated):
//   if then elsif else endif        the if statement's events
//   {  }                            start and end of a checked expression
//   and or andthen orelse           logical operators
//   rel:OP                          a relational operator
//   =null:N  /=null:N               N compared with NULL (after rel)
//   op:N  acc:N  ref:N              operand; name not followed / followed
//                                   by ":=", "," or ")"
//   [  ]                            a name's parameter or index list
//   (  ,  )  +  *  ..  size         granularity: brackets, comma, adding and
//                                   multiplying operator, range, Size
//   st:K                            a statement event by its kind's name
//                                   (st:Raise, st:Label, ...)
//   seq  end                        a sequence of statements begins / ends
//   decl:N  class:C                 object identifier; class const, exc,
//                                   ren or var
//   type:N  loop:N  private         type, loop parameter, private part
//   useo:N  uset:N  usee:N          uses of an object, type, exception
//   open  close                     a declaration region
//   task  endtask                   a task body region opens / closes
//   begin                           BEGIN of a body
//   entry:N(P,Q)  call:N(P,_)       entry declaration, call statement
//                                   (_ a positional actual, no list: none)
//   unit:N  with:N  refer:N         declared unit, with'ed unit, reference
//   box:N                           a formal subprogram with a box default
//   file endspec reportbody         the driver's calls of the unit check:
//   reportspec                      Start_File, End_Specification, reports
//   libexc                          the library-level exception report
//   overloading  variables          switch the style rule on

#include "engine/check_driver.hpp"
#include "engine/code_not_reachable.hpp"
#include "engine/comment_commands.hpp"
#include "engine/declarations.hpp"
#include "engine/engine_state.hpp"
#include "engine/granularity.hpp"
#include "engine/non_short_circuit.hpp"
#include "engine/null_pointer.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/testing/test_fixtures.hpp"
#include "engine/units.hpp"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Engine_Testing {

class Check_Script_Test : public Engine_Test {
protected:
    void SetUp() override
    {
        Engine_Test::SetUp();
        Scrutor::Start(0, Sink);
        Reset_Checks();
    }

    void TearDown() override
    {
        // Let every open sequence and task body restore its state.
        while (!Task_Bodies.empty()) Task_Bodies.pop_back();
        while (!Sequences.empty()) Sequences.pop_back();
        Engine_Test::TearDown();
    }

    // The checks as the driver starts a check and its file.
    static void Reset_Checks()
    {
        using namespace Scrutor::Vorn;
        Reset_Check_State();
        Start_File_Of_Checks();
        State().Current_Style = Ada95::NONE;
    }

    // Plays Script (markers stripped) and returns it with the markers of the
    // findings actually made. File and Line are the caller's: a word that
    // is none fails there.
    std::string Play(const std::string& Script, const char* File = __builtin_FILE(),
                     int Line = __builtin_LINE())
    {
        Site_File = File;
        Site_Line = Line;
        std::istringstream words(Script);
        std::string word, result;
        while (words >> word) {
            word = word.substr(0, word.find('!'));
            Sink.Trace.clear();
            Event(word);
            if (!result.empty()) result += ' ';
            result += word + Markers();
        }
        return result;
    }

    // Each script starts from reset checks; Expect_More goes on from where
    // the last one stopped. A script that plays otherwise fails at the
    // caller's line.
    void Expect_Script(const std::string& Script, const char* File = __builtin_FILE(),
                       int Line = __builtin_LINE())
    {
        Reset_Checks();
        Expect_More(Script, File, Line);
    }
    void Expect_More(const std::string& Script, const char* File = __builtin_FILE(),
                     int Line = __builtin_LINE())
    {
        const std::string played = Play(Script, File, Line);
        if (played != Script)
            ADD_FAILURE_AT(File, Line) << "the script\n  " << Script << "\nplays\n  " << played;
    }

    // Names kept alive while the checks hold views of them.
    Scrutor::Vorn::Token_Place Place(const std::string& Name)
    {
        Names.push_back(std::make_unique<std::string>(Name));
        const std::string& n = *Names.back();
        return {n, ++Line, 1, n};
    }

    std::vector<std::unique_ptr<Scrutor::Vorn::Code_Not_Reachable::Sequence_Guard>> Sequences;
    std::vector<std::unique_ptr<Scrutor::Vorn::Recursive_Entry_Call::Task_Body_Guard>> Task_Bodies;

private:
    static std::string After(const std::string& Word) { return Word.substr(Word.find(':') + 1); }

    // "N(P,Q)": the name N and the parameter names P and Q ("" when empty).
    static std::string Profile(const std::string& Text, std::vector<std::string>& Parameters)
    {
        Parameters.clear();
        const auto open = Text.find('(');
        if (open == std::string::npos) return Text;
        std::string inner = Text.substr(open + 1, Text.size() - open - 2);
        std::string::size_type from = 0;
        for (;;) {
            const auto comma = inner.find(',', from);
            const std::string p = inner.substr(from, comma - from);
            Parameters.push_back(p == "_" ? "" : p);
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
        return Text.substr(0, open);
    }

    // Plays one event of a script (check_script.cpp).
    void Event(const std::string& W);
    std::string Markers() const;

    std::vector<std::unique_ptr<std::string>> Names;
    int Line = 0;
    // The test's line that plays the script.
    const char* Site_File = "";
    int Site_Line = 0;
};

inline std::string Check_Script_Test::Markers() const
{
    // A defect is marked by the suppression keyword that silences it, the
    // declaration check's style findings by short names of their own.
    const std::pair<Scrutor::Style_Kind, const char*> Style_Markers[] = {
        {Scrutor::Style_Kind::NO_DECLARATION_OVERLOADING, "NDO"},
        {Scrutor::Style_Kind::NO_VARIABLE_IN_SPECIFICATION, "NVS"},
    };
    auto marker = [&](const std::string& Kind) {
        for (int d = 0; d < Scrutor::Defect_Kind_Count; ++d) {
            const auto defect = static_cast<Scrutor::Defect_Kind>(d);
            if (Kind == Scrutor::Image(defect) && !Scrutor::Vorn::Keyword_Text(defect).empty())
                return std::string(Scrutor::Vorn::Keyword_Text(defect));
        }
        for (const auto& s : Style_Markers)
            if (Kind == Scrutor::Image(s.first)) return std::string(s.second);
        return Kind;
    };
    std::string out;
    std::istringstream lines(Sink.Trace);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream parts(line);
        std::string what, kind;
        parts >> what >> kind;
        out += "!" + marker(kind);
        // The checks that report at a declaration give its name as the text.
        const bool at_entry = kind == Scrutor::Image(Scrutor::Defect_Kind::UNUSED_DECLARATION) ||
                              kind == Scrutor::Image(Scrutor::Defect_Kind::EXCEPTION_NOT_RAISED) ||
                              kind == Scrutor::Image(Scrutor::Defect_Kind::UNUSED_UNIT);
        const auto bar = line.find('|');
        if (at_entry && bar != std::string::npos) out += "(" + line.substr(bar + 1, line.size() - bar - 2) + ")";
    }
    return out;
}

} // namespace Engine_Testing
