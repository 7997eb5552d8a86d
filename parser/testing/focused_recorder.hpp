#pragma once
// Test support for the grammar's tests: a recording parser that keeps only
// the events a test names, so that a trace shows what the test is about,
// and the check of a table of cases against it.

#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace Ada95::Testing {

// Wraps declarations in a package specification.
inline std::string In_Package(const std::string& declarations)
{
    return "package P is\n" + declarations + "\nend P;\n";
}

// Wraps statements in a procedure body.
inline std::string In_Procedure(const std::string& statements)
{
    return "procedure M is\nbegin\n" + statements + "\nend M;\n";
}

// Every name the recording actions can write into a trace.
inline const char* const All_Recorded_Names[] = {
    "Problem", "At_Statement", "At_If", "Start_Condition", "End_Condition", "At_Operand",
    "At_And_Then", "At_Or_Else", "At_And", "At_Or", "At_Relation", "At_Equal_Null",
    "At_Not_Equal_Null", "At_Access", "At_Name_Reference", "Open_Parenthesis",
    "Close_Parenthesis", "At_Call", "At_Entry_Declaration", "At_Statements", "Declare_Name",
    "Declare_Loop_Parameter", "Declare_Type", "At_Declaration", "At_Private_Part", "Use_Name",
    "Use_Object", "Use_Exception", "At_Pragma", "Add_Declared_Unit", "Add_With_Unit",
    "At_With_Clause_Name", "Add_Reference", "Declared_In_Specification", "At_Box_Default",
    "Granularity_Enter", "Granularity_Leave", "Granularity_Check", "Other_Content",
    "At_Adding_Operator", "At_Multiplying_Operator", "At_Size_Attribute", "Renaming_Start",
    "Renaming_End", "Instantiation_Start", "Instantiation_End", "At_Exception_Part",
    "At_Exception_Handler", "At_Pragma_Argument", "At_Return", "Statements_Scope",
    "Block_Scope", "Entry_Body_Scope", "Loop_Scope", "Package_Body_Scope",
    "Subprogram_Body_Scope", "Task_Body_Scope",
};

// A recorder that writes only the named events (scope names included, which
// then show their braces).
struct Focused_Recorder : Recorder {
    explicit Focused_Recorder(std::initializer_list<const char*> kept)
    {
        for (const char* name : All_Recorded_Names) actions.muted.insert(name);
        for (const char* name : kept) actions.muted.erase(name);
    }
    // The trace of Source, with the syntax-error message appended when the
    // parse ended at one.
    std::string Trace(const std::string& source, const Style_Options& style = NONE,
                      Parse_Mode mode = Parse_Mode::Single_File, bool is_adq = false)
    {
        bool syntax_error = false;
        actions.on_problem = [&syntax_error](Recording_Parser& p) {
            if (p.Problem_Code() == Parser_Problem::Syntax_Error_Found) syntax_error = true;
        };
        std::string trace = Parse(source, style, mode, is_adq);
        actions.on_problem = nullptr;
        if (syntax_error) trace += " [" + parser.Syntax_Error_Message() + "]";
        return trace;
    }
};


// Expects the trace of each case's source, made a whole source by Wrap,
// under Style.
template <std::size_t N>
void Expect_Traces(Focused_Recorder& r, const Case (&cases)[N], const Style_Options& style = NONE,
                   std::string (*wrap)(const std::string&) = In_Package)
{
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Trace(wrap(c.source), style)) << c.source;
}

// A style with a prefix letter for each kind of type, none of them upper
// case: T, P for access types, F for access-to-subprogram types, J for task
// and protected types.
inline Style_Options Type_Kind_Prefixes()
{
    Style_Options s = NONE;
    s.Type_Prefix = {'T', false};
    s.Access_Type_Prefix = {'P', false};
    s.Access_To_Subprogram_Prefix = {'F', false};
    s.Task_Type_Prefix = {'J', false};
    s.Protected_Type_Prefix = {'J', false};
    return s;
}

} // namespace Ada95::Testing
