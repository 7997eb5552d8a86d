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

#define SCRUTOR_RECORD(Action) \
    void Action(Recording_Parser&) { Record(#Action); }
#define SCRUTOR_RECORD_TEXT(Action, Accessor) \
    void Action(Recording_Parser& p) { Record(#Action, p.Accessor()); }
    void At_Statement(Recording_Parser& p)
    {
        Record("At_Statement", p.Statement_Event());
        if (on_statement) on_statement(p);
    }
    SCRUTOR_RECORD_TEXT(At_If, If_Event)
    SCRUTOR_RECORD(Start_Condition)
    SCRUTOR_RECORD(End_Condition)
    SCRUTOR_RECORD_TEXT(At_Operand, Operand_Name)
    SCRUTOR_RECORD(At_And_Then)
    SCRUTOR_RECORD(At_Or_Else)
    SCRUTOR_RECORD(At_And)
    SCRUTOR_RECORD(At_Or)
    SCRUTOR_RECORD_TEXT(At_Relation, Token_Text)
    SCRUTOR_RECORD_TEXT(At_Equal_Null, Hook_Name)
    SCRUTOR_RECORD_TEXT(At_Not_Equal_Null, Hook_Name)
    SCRUTOR_RECORD_TEXT(At_Access, Hook_Name)
    SCRUTOR_RECORD_TEXT(At_Name_Reference, Hook_Name)
    SCRUTOR_RECORD(Open_Parenthesis)
    SCRUTOR_RECORD(Close_Parenthesis)
    void At_Call(Recording_Parser& p) { Record("At_Call", Entry_Text(p)); }
    void At_Entry_Declaration(Recording_Parser& p) { Record("At_Entry_Declaration", Entry_Text(p)); }
    SCRUTOR_RECORD(At_Statements)
    SCRUTOR_RECORD_TEXT(Declare_Name, Token_Text)
    SCRUTOR_RECORD_TEXT(Declare_Loop_Parameter, Token_Text)
    SCRUTOR_RECORD_TEXT(Declare_Type, Token_Text)
    SCRUTOR_RECORD_TEXT(At_Declaration, Declaration_Class)
    SCRUTOR_RECORD(At_Private_Part)
    SCRUTOR_RECORD_TEXT(Use_Name, Last_Name)
    SCRUTOR_RECORD_TEXT(Use_Object, Token_Text)
    SCRUTOR_RECORD_TEXT(Use_Exception, Last_Name)
    SCRUTOR_RECORD_TEXT(At_Pragma, Last_Name)
    SCRUTOR_RECORD_TEXT(Add_Declared_Unit, Token_Text)
    SCRUTOR_RECORD_TEXT(Add_With_Unit, Token_Text)
    SCRUTOR_RECORD_TEXT(At_With_Clause_Name, Operand_Name)
    SCRUTOR_RECORD_TEXT(Add_Reference, Token_Text)
    SCRUTOR_RECORD_TEXT(Declared_In_Specification, Token_Text)
    SCRUTOR_RECORD_TEXT(At_Box_Default, Operand_Name)
    SCRUTOR_RECORD(Granularity_Enter)
    SCRUTOR_RECORD(Granularity_Leave)
    SCRUTOR_RECORD(Granularity_Check)
    SCRUTOR_RECORD(Other_Content)
    SCRUTOR_RECORD(At_Adding_Operator)
    SCRUTOR_RECORD(At_Multiplying_Operator)
    SCRUTOR_RECORD(At_Size_Attribute)
    SCRUTOR_RECORD(Renaming_Start)
    SCRUTOR_RECORD(Renaming_End)
    SCRUTOR_RECORD(Instantiation_Start)
    SCRUTOR_RECORD(Instantiation_End)
    SCRUTOR_RECORD(At_Exception_Part)
    SCRUTOR_RECORD(At_Exception_Handler)
    SCRUTOR_RECORD(At_Pragma_Argument)
    SCRUTOR_RECORD(At_Return)
#undef SCRUTOR_RECORD
#undef SCRUTOR_RECORD_TEXT

    void Statements_Scope(Recording_Parser& p) { Scope("Statements_Scope", [&] { p.Statements_Continuation(); }); }
    void Block_Scope(Recording_Parser& p) { Scope("Block_Scope", [&] { p.Block_Continuation(); }); }
    void Entry_Body_Scope(Recording_Parser& p) { Scope("Entry_Body_Scope", [&] { p.Entry_Body_Continuation(); }); }
    void Loop_Scope(Recording_Parser& p) { Scope("Loop_Scope", [&] { p.Loop_Parameter_Continuation(); }); }
    void Package_Body_Scope(Recording_Parser& p) { Scope("Package_Body_Scope", [&] { p.Package_Body_Continuation(); }); }
    void Subprogram_Body_Scope(Recording_Parser& p) { Scope("Subprogram_Body_Scope", [&] { p.Subprogram_Body_Continuation(); }); }
    void Task_Body_Scope(Recording_Parser& p) { Scope("Task_Body_Scope", [&] { p.Task_Body_Continuation(); }); }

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
