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

    // An action of the parser's list (SCRUTOR_PARSER_ACTIONS) records its
    // name, with the accessor's value when it has data, or for a scope its
    // name and then the continuation's events between braces.
#define SCRUTOR_RECORD(Action) \
    void Action(Recording_Parser&) { Record(#Action); }
#define SCRUTOR_RECORD_DATA(Action, Accessor) \
    void Action(Recording_Parser& p) { Record_Data(p, #Action, p.Accessor()); }
#define SCRUTOR_RECORD_SCOPE(Action, Continuation) \
    void Action(Recording_Parser& p) { Scope(#Action, [&] { p.Continuation(); }); }
    SCRUTOR_PARSER_ACTIONS(SCRUTOR_RECORD, SCRUTOR_RECORD_DATA, SCRUTOR_RECORD_SCOPE)
#undef SCRUTOR_RECORD
#undef SCRUTOR_RECORD_DATA
#undef SCRUTOR_RECORD_SCOPE

private:
    template <class T> void Record_Data(Recording_Parser&, const char* name, const T& data) { Record(name, data); }
    // A statement event also goes to on_statement.
    void Record_Data(Recording_Parser& p, const char* name, Statement_Kind code);
    // The entry events: "Name:First,Second" (an empty name for a positional
    // actual).
    void Record_Data(Recording_Parser& p, const char* name, const Entry_Names& names);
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
    "Problem", SCRUTOR_PARSER_ACTIONS(SCRUTOR_RECORDED_NAME, SCRUTOR_RECORDED_NAME_WITH, SCRUTOR_RECORDED_NAME_WITH)};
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
