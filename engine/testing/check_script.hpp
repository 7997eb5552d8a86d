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
// The words of a script, blank separated, are the rows of Script::Words
// (check_script.cpp): a word alone ("seq"), or a word, ":" and its
// argument ("st:Raise", "call:E(P,_)"). A script with a word that is none
// fails with the list of them all (Script_Help).

#include "engine/check_driver.hpp"
#include "engine/code_not_reachable.hpp"
#include "engine/comment_commands.hpp"
#include "engine/declarations.hpp"
#include "engine/engine_state.hpp"
#include "engine/recursive_entry_call.hpp"
#include "engine/testing/test_fixtures.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine_Testing {

// What the words of a script play into beside the checks: the names the
// checks hold views of, the sequences and task bodies left open, and the
// test's line that plays the script.
class Script_State {
public:
    // A declared name at a line of its own, kept alive while the checks
    // hold views of it.
    Scrutor::Vorn::Token_Place Place(const std::string& Name)
    {
        Names.push_back(std::make_unique<std::string>(Name));
        const std::string& n = *Names.back();
        return {n, ++Line, 1, n};
    }
    // A fault of the script, reported at the test's line.
    void Fail(const std::string& What) const { ADD_FAILURE_AT(Site_File, Site_Line) << What; }
    // Every open sequence, task body and private part restores its state.
    void Close_All()
    {
        while (!Private_Parts.empty()) Private_Parts.pop_back();
        while (!Task_Bodies.empty()) Task_Bodies.pop_back();
        while (!Sequences.empty()) Sequences.pop_back();
    }

    std::vector<std::unique_ptr<Scrutor::Vorn::Code_Not_Reachable::Sequence_Guard>> Sequences;
    std::vector<std::unique_ptr<Scrutor::Vorn::Recursive_Entry_Call::Task_Body_Guard>> Task_Bodies;
    std::vector<std::unique_ptr<Scrutor::Vorn::Declarations::Private_Part_Guard>> Private_Parts;
    const char* Site_File = "";
    int Site_Line = 0;

private:
    std::vector<std::unique_ptr<std::string>> Names;
    int Line = 0;
};

// A word of a script: the word; the argument that follows its ":", as its
// help names it ("" for a word alone); what playing it does; its line of
// help. It plays a check's event alone, the event with the argument as its
// text, or an action of its own on the script's state.
class Script_Word {
public:
    using Argument = const std::string&;
    using Event = void (*)();
    using Event_With_Text = void (*)(std::string_view);
    using Action = void (*)(Script_State&, Argument);

    constexpr Script_Word(const char* W, Event E, const char* H) : Word(W), Help(H), Event_(E) {}
    constexpr Script_Word(const char* W, Action A, const char* H) : Word(W), Help(H), Action_(A) {}
    constexpr Script_Word(const char* W, const char* Arg, Event_With_Text E, const char* H)
        : Word(W), Takes(Arg), Help(H), With_Text_(E)
    {
    }
    constexpr Script_Word(const char* W, const char* Arg, Action A, const char* H)
        : Word(W), Takes(Arg), Help(H), Action_(A)
    {
    }

    // Whether Written is this word, and then its argument.
    bool Matches(const std::string& Written, std::string& Arg) const
    {
        const std::string word = Word;
        if (*Takes == '\0') return Written == word;
        if (Written.compare(0, word.size() + 1, word + ":") != 0) return false;
        Arg = Written.substr(word.size() + 1);
        return true;
    }
    void Play(Script_State& S, Argument Arg) const
    {
        if (Event_) Event_();
        else if (With_Text_) With_Text_(Arg);
        else Action_(S, Arg);
    }
    // "word" or "word:ARGUMENT".
    std::string Form() const { return std::string(Word) + (*Takes ? std::string(":") + Takes : ""); }

    const char* Word;
    const char* Takes = "";
    const char* Help;

private:
    Event Event_ = nullptr;
    Event_With_Text With_Text_ = nullptr;
    Action Action_ = nullptr;
};

namespace Script {

// The table of words, a row per word (check_script.cpp, so that a change of
// the parser's event codes rebuilds the table alone and not every test that
// plays a script).
struct Word_Table {
    const Script_Word* First;
    std::size_t Count;
    const Script_Word* begin() const { return First; }
    const Script_Word* end() const { return First + Count; }
    std::size_t size() const { return Count; }
};
extern const Word_Table Words;

} // namespace Script

// The words of a script with their help, a line each.
std::string Script_Help();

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
        Played.Close_All();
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
        Played.Site_File = File;
        Played.Site_Line = Line;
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

private:
    // Plays one word of a script.
    void Event(const std::string& Word);
    std::string Markers() const;

    Script_State Played;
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
