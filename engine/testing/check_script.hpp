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
// below: a word alone ("seq"), or a word, ":" and its argument ("st:Raise",
// "call:E(P,_)"). A script with a word that is none fails with the list of
// them all (Script_Help).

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
#include "parser/event_codes.hpp"

#include <gtest/gtest.h>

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

namespace V = Scrutor::Vorn;
namespace CNR = Scrutor::Vorn::Code_Not_Reachable;
namespace D = Scrutor::Vorn::Declarations;
namespace G = Scrutor::Vorn::Granularity;
namespace NP = Scrutor::Vorn::Null_Pointer;
namespace NSC = Scrutor::Vorn::Non_Short_Circuit;
namespace REC = Scrutor::Vorn::Recursive_Entry_Call;
namespace U = Scrutor::Vorn::Units;
using Arg = Script_Word::Argument;

// The statement kind and the declaration class of a script's argument, and
// the entry profile "N(P,Q)" of an entry or call word (check_script.cpp);
// each fails the script for an argument that names none.
void Statement(Script_State& S, Arg Kind);
void Declaration_Class(Script_State& S, Arg Class);
void Entry_Or_Call(Script_State& S, Arg Profile, bool Is_Entry);
// A body stub whose subunit was read, with the uses "o=N,t=N,e=N,r=N" (an
// object, a type mark, a raised exception, a reference; each as often as
// it is named).
void Subunit_Stub(Script_State& S, Arg Uses);

inline const Script_Word Words[] = {
    // If statements.
    {"if",          [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::If); },     "IF of an if statement"},
    {"then",        [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Then); },   "a THEN of it"},
    {"elsif",       [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Elsif); },  "an ELSIF of it"},
    {"else",        [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::Else); },   "its ELSE"},
    {"endif",       [](Script_State&, Arg) { NP::At_If(Ada95::If_Point::End_If); }, "its END IF"},
    // Expressions.
    {"{",           NSC::Start_Condition,                   "a checked expression starts"},
    {"}",           NSC::End_Condition,                     "it ends"},
    {"and",         NSC::At_And,                            "the operator AND"},
    {"or",          NSC::At_Or,                             "the operator OR"},
    {"andthen",     V::At_And_Then,                         "AND THEN"},
    {"orelse",      V::At_Or_Else,                          "OR ELSE"},
    {"rel",         "OP",     V::At_Relation,               "a relational operator"},
    {"=null",       "N",      V::At_Equal_Null,             "N compared with NULL by \"=\" (after rel)"},
    {"/=null",      "N",      V::At_Not_Equal_Null,         "N compared with NULL by \"/=\" (after rel)"},
    {"op",          "N",      NSC::At_Operand,              "an operand"},
    {"acc",         "N",      V::At_Access,                 "a name not followed by \":=\", \",\" or \")\""},
    {"ref",         "N",      NP::At_Name_Reference,        "a name followed by \":=\", \",\" or \")\""},
    {"[",           NSC::Open_Parenthesis,                  "a name's parameter or index list opens"},
    {"]",           NSC::Close_Parenthesis,                 "it closes"},
    // Granularity.
    {"(",           G::Enter,                               "a bracketed list opens"},
    {")",           G::Leave,                               "it closes"},
    {",",           G::Check,                               "a comma of it"},
    {"+",           G::At_Adding_Operator,                  "an adding operator"},
    {"*",           G::At_Multiplying_Operator,             "a multiplying operator"},
    {"..",          G::Other_Content,                       "a range"},
    {"size",        G::At_Size_Attribute,                   "the attribute Size"},
    // Statements.
    {"st",          "K",      Statement,                    "a statement event by its kind's name (st:Raise)"},
    {"seq",         [](Script_State& S, Arg) { S.Sequences.push_back(std::make_unique<CNR::Sequence_Guard>()); },
                                                            "a sequence of statements begins"},
    {"end",         [](Script_State& S, Arg) { S.Sequences.pop_back(); },
                                                            "it ends"},
    // Declarations.
    {"decl",        "N",      [](Script_State& S, Arg N) { D::Declare_Name(S.Place(N)); },
                                                            "an object's identifier"},
    {"class",       "C",      Declaration_Class,            "its class: const, exc, ren or var"},
    {"type",        "N",      [](Script_State& S, Arg N) { D::Declare_Type(S.Place(N)); },
                                                            "a type's name"},
    {"loop",        "N",      [](Script_State& S, Arg N) { D::Declare_Loop_Parameter(S.Place(N)); },
                                                            "a loop parameter"},
    {"private",     [](Script_State& S, Arg) { S.Private_Parts.push_back(std::make_unique<D::Private_Part_Guard>()); },
                                                            "a private part begins"},
    {"endprivate",  [](Script_State& S, Arg) { S.Private_Parts.pop_back(); },
                                                            "it ends"},
    {"useo",        "N",      D::Use_Object,                "a use of an object"},
    {"uset",        "N",      D::Use_Name,                  "a use of a type"},
    {"usee",        "N",      D::Use_Exception,             "a use of an exception"},
    {"open",        D::Open_Scope,                          "a declaration region opens"},
    {"close",       D::Close_Scope,                         "it closes"},
    {"overloading", [](Script_State&, Arg) { V::State().Current_Style.No_Declaration_Overloading = true; },
                                                            "the style rule of overloaded declarations on"},
    {"variables",   [](Script_State&, Arg) { V::State().Current_Style.No_Variable_In_Specification = true; },
                                                            "the style rule of variables in a specification on"},
    // Entries.
    {"task",        [](Script_State& S, Arg) {
                        D::Open_Scope();
                        S.Task_Bodies.push_back(std::make_unique<REC::Task_Body_Guard>());
                    },                                      "a task body's region opens"},
    {"endtask",     [](Script_State& S, Arg) {
                        S.Task_Bodies.pop_back();
                        D::Close_Scope();
                    },                                      "it closes"},
    {"begin",       REC::At_Statements,                     "BEGIN of a body"},
    {"entry",       "N(P,Q)", [](Script_State& S, Arg P) { Entry_Or_Call(S, P, true); },
                                                            "an entry declaration"},
    {"call",        "N(P,_)", [](Script_State& S, Arg P) { Entry_Or_Call(S, P, false); },
                                                            "a call statement (_ a positional actual, no list: none)"},
    // Units.
    {"unit",        "N",      [](Script_State& S, Arg N) { U::Add_Declared_Unit(S.Place(N)); },
                                                            "a declared unit"},
    {"with",        "N",      [](Script_State& S, Arg N) { U::Add_With_Unit(S.Place(N)); },
                                                            "a with'ed unit"},
    {"refer",       "N",      U::Add_Reference,             "a reference"},
    {"box",         "N",      U::Add_Box_Default_Name,      "a formal subprogram with a box default"},
    {"stub",        "N",      [](Script_State&, Arg N) {
                        D::At_Body_Stub();
                        U::At_Body_Stub(N);
                    },                                      "a body stub of N whose subunit was not read (both checks)"},
    {"sub",         "o=N,t=N,e=N,r=N", Subunit_Stub,         "a body stub whose subunit uses these (both checks)"},
    {"file",        U::Start_File,                          "the driver starts the unit check's file"},
    {"endspec",     [](Script_State&, Arg) { U::End_Specification(true); },
                                                            "the specification of a pair ends"},
    {"unreadspec",  [](Script_State&, Arg) { U::End_Specification(false); },
                                                            "it ends, never read: it could not be opened"},
    {"reportbody",  U::Report_Body,                         "the unit check reports the body"},
    {"reportspec",  U::Report_Specification,                "and the specification"},
    {"libexc",      D::Report_Library_Exceptions,           "the library-level exception report"},
};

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
