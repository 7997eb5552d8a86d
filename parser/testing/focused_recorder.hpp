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

// A recorder that writes only the named events (scope names included, which
// then show their braces).
struct Focused_Recorder : Recorder {
    explicit Focused_Recorder(std::initializer_list<const char*> kept)
    {
        for (const char* name : Recorded_Names) actions.muted.insert(name);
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
