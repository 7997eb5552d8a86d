#pragma once
// A parser instance for tests: its line source reads an inline source the
// way the owners' readers do (comments blanked, empty lines skipped) and its
// actions append every event to one trace string, so that a test compares
// the events of a parse as one text.
//
// Trace format: events separated by one blank; an event is its action's
// name, followed by its data in parentheses where it has any:
//   At_Statement(Call) At_If(If) At_Operand(P.X) At_Access(P.X) At_Relation(=)
//                              codes by their names (event_codes.hpp)
//   Problem(Syntax_Error_Found@3:7)   problem @ line : column of its position
//   Block_Scope{ ... }                the events of the continuation between braces
// Actions listed in Muted are not recorded.

#include "parser/ada95_parser.hpp"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Ada95::Testing {

struct Recording_Actions;
using Recording_Parser = Ada95_Parser<Recording_Actions>;

// The events the recorder writes, an entry per action of the parser:
//   PLAIN (Action)               the action's name
//   TEXT (Action, Accessor)      the name and the accessor's value
//   OWN (Action)                 its own body (recording_actions.cpp)
//   SCOPE (Action, Continuation) the name, then the continuation's events
//                                between braces
// The recorder's actions and Recorded_Names are both made from it.
#define SCRUTOR_RECORDED_EVENTS(PLAIN, TEXT, OWN, SCOPE)         \
    OWN(At_Statement)                                            \
    TEXT(At_If, If_Event)                                        \
    PLAIN(Start_Condition)                                       \
    PLAIN(End_Condition)                                         \
    TEXT(At_Operand, Operand_Name)                               \
    PLAIN(At_And_Then)                                           \
    PLAIN(At_Or_Else)                                            \
    PLAIN(At_And)                                                \
    PLAIN(At_Or)                                                 \
    TEXT(At_Relation, Token_Text)                                \
    TEXT(At_Equal_Null, Hook_Name)                               \
    TEXT(At_Not_Equal_Null, Hook_Name)                           \
    TEXT(At_Access, Hook_Name)                                   \
    TEXT(At_Name_Reference, Hook_Name)                           \
    PLAIN(Open_Parenthesis)                                      \
    PLAIN(Close_Parenthesis)                                     \
    OWN(At_Call)                                                 \
    OWN(At_Entry_Declaration)                                    \
    PLAIN(At_Statements)                                         \
    TEXT(Declare_Name, Token_Text)                               \
    TEXT(Declare_Loop_Parameter, Token_Text)                     \
    TEXT(Declare_Type, Token_Text)                               \
    TEXT(At_Declaration, Declaration_Class)                      \
    PLAIN(At_Private_Part)                                       \
    TEXT(Use_Name, Last_Name)                                    \
    TEXT(Use_Object, Token_Text)                                 \
    TEXT(Use_Exception, Last_Name)                               \
    TEXT(At_Pragma, Last_Name)                                   \
    TEXT(Add_Declared_Unit, Token_Text)                          \
    TEXT(Add_With_Unit, Token_Text)                              \
    TEXT(At_With_Clause_Name, Operand_Name)                      \
    TEXT(Add_Reference, Token_Text)                              \
    TEXT(Declared_In_Specification, Token_Text)                  \
    TEXT(At_Box_Default, Operand_Name)                           \
    PLAIN(Granularity_Enter)                                     \
    PLAIN(Granularity_Leave)                                     \
    PLAIN(Granularity_Check)                                     \
    PLAIN(Other_Content)                                         \
    PLAIN(At_Adding_Operator)                                    \
    PLAIN(At_Multiplying_Operator)                               \
    PLAIN(At_Size_Attribute)                                     \
    PLAIN(Renaming_Start)                                        \
    PLAIN(Renaming_End)                                          \
    PLAIN(Instantiation_Start)                                   \
    PLAIN(Instantiation_End)                                     \
    PLAIN(At_Exception_Part)                                     \
    PLAIN(At_Exception_Handler)                                  \
    PLAIN(At_Pragma_Argument)                                    \
    PLAIN(At_Return)                                             \
    TEXT(At_Body_Stub, Opened_Name)                              \
    SCOPE(Statements_Scope, Statements_Continuation)             \
    SCOPE(Block_Scope, Block_Continuation)                       \
    SCOPE(Entry_Body_Scope, Entry_Body_Continuation)             \
    SCOPE(Loop_Scope, Loop_Parameter_Continuation)               \
    SCOPE(Package_Body_Scope, Package_Body_Continuation)         \
    SCOPE(Subprogram_Body_Scope, Subprogram_Body_Continuation)   \
    SCOPE(Task_Body_Scope, Task_Body_Continuation)               \
    SCOPE(Private_Part_Scope, Private_Part_Continuation)

struct Recording_Actions : Null_Actions {
    std::string trace;
    std::set<std::string> muted;
    std::vector<std::string> lines; // the source, one text per line
    std::size_t next_line = 0;
    // Called by the line source for every line it delivers (for example to
    // change the style while a parse runs).
    std::function<void(Recording_Parser&, int line_number)> on_line;
    // Called by every problem action after it is recorded.
    std::function<void(Recording_Parser&)> on_problem;
    // Called by the statement action after it is recorded.
    std::function<void(Recording_Parser&)> on_statement;
    // When set, called by every scope action in place of its continuation,
    // with the action's name and the continuation (to play an owner that
    // gets the calls wrong); the scope is then not recorded.
    std::function<void(const std::string& scope, const std::function<void()>& continuation)> on_scope;

    void Set_Source(const std::string& source);

    void Read_Source_Line(Recording_Parser& p, int max_length, std::string_view quotes,
                          std::string& line, int& line_number);
    void Report_Problem(Recording_Parser& p);

    void Record(const char* name);
    void Record(const char* name, std::string_view data);
    void Record(const char* name, int data);
    void Record(const char* name, Statement_Kind code);
    void Record(const char* name, If_Point code);
    void Record(const char* name, Declaration_Kind code);

#define SCRUTOR_RECORD(Action) \
    void Action(Recording_Parser&) { Record(#Action); }
#define SCRUTOR_RECORD_TEXT(Action, Accessor) \
    void Action(Recording_Parser& p) { Record(#Action, p.Accessor()); }
#define SCRUTOR_RECORD_OWN(Action) void Action(Recording_Parser& p);
#define SCRUTOR_RECORD_SCOPE(Action, Continuation) \
    void Action(Recording_Parser& p) { Scope(#Action, [&] { p.Continuation(); }); }
    SCRUTOR_RECORDED_EVENTS(SCRUTOR_RECORD, SCRUTOR_RECORD_TEXT, SCRUTOR_RECORD_OWN, SCRUTOR_RECORD_SCOPE)
#undef SCRUTOR_RECORD
#undef SCRUTOR_RECORD_TEXT
#undef SCRUTOR_RECORD_OWN
#undef SCRUTOR_RECORD_SCOPE

private:
    static std::string Entry_Text(Recording_Parser& p);
    template <class F> void Scope(const char* name, F continuation)
    {
        if (on_scope) {
            on_scope(name, continuation);
            return;
        }
        bool on = muted.count(name) == 0;
        if (on) Record((std::string(name) + "{").c_str());
        continuation();
        if (on) Record("}");
    }
};

// Every name a trace can hold: the problem's, then each event's.
#define SCRUTOR_RECORDED_NAME(Action) #Action,
#define SCRUTOR_RECORDED_NAME_WITH(Action, Data) #Action,
inline const char* const Recorded_Names[] = {
    "Problem", SCRUTOR_RECORDED_EVENTS(SCRUTOR_RECORDED_NAME, SCRUTOR_RECORDED_NAME_WITH, SCRUTOR_RECORDED_NAME,
                                       SCRUTOR_RECORDED_NAME_WITH)};
#undef SCRUTOR_RECORDED_NAME
#undef SCRUTOR_RECORDED_NAME_WITH

// A row of a table of cases: an inline source and the trace it must give.
struct Case {
    const char* source;
    const char* trace;
};

// A recording parser with its actions and the standard word lists.
struct Recorder {
    Recording_Actions actions;
    Recording_Parser parser;

    Recorder();
    // Parses Source (a single file unless Mode says otherwise) with Style;
    // gives the trace.
    std::string Parse(const std::string& source, const Style_Options& style = NONE,
                      Parse_Mode mode = Parse_Mode::Single_File, bool is_adq = false);
};

} // namespace Ada95::Testing

// The recording parser is compiled once, in recording_actions.cpp; the tests
// only link it.
extern template class Ada95::Ada95_Parser<Ada95::Testing::Recording_Actions>;
