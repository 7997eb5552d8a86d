#pragma once
// Helpers of the grammar tests: a recorder that parses statements or an
// expression in a procedure body and gives only their own events, and the
// checks of a table of such cases.

#include "parser/testing/recording_actions.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace Ada95::Testing {

struct Grammar_Recorder : Recorder {
    Grammar_Recorder() { actions.muted = {"Declared_In_Specification", "Add_Declared_Unit"}; }

    // Leaves out the events of the actions named.
    Grammar_Recorder& Mute(std::initializer_list<const char*> names)
    {
        for (const char* n : names) actions.muted.insert(n);
        return *this;
    }

    // Parses Statements as those of a procedure body (its first line is
    // line 2) and gives the events inside the body's statement scope, up to
    // the problem that ends a parse.
    std::string Statements(const std::string& statements, const Style_Options& style = NONE)
    {
        std::string trace = Parse("procedure T is begin\n" + statements + "\nend T;\n", style);
        // The body's own events, as far as they are recorded.
        int braces = 0;
        for (const char* head : {"Subprogram_Body_Scope{", "At_Statements", "Statements_Scope{"}) {
            const std::string h = head;
            if (trace.compare(0, h.size(), h) != 0) continue;
            trace.erase(0, h.size());
            if (!trace.empty() && trace[0] == ' ') trace.erase(0, 1);
            if (h.back() == '{') ++braces;
        }
        for (const std::string tail = " }"; braces > 0; --braces) {
            if (trace == "}") trace.clear();
            else if (trace.size() >= tail.size() &&
                     trace.compare(trace.size() - tail.size(), tail.size(), tail) == 0)
                trace.erase(trace.size() - tail.size());
        }
        return trace;
    }

    // Parses "X := Expression;" in a procedure body and gives the events of
    // the expression: those between the assignment's condition actions, or
    // up to the problem that ends the parse.
    std::string Expression(const std::string& expression, const Style_Options& style = NONE)
    {
        std::string trace = Statements("X := " + expression + ";", style);
        const std::string start = "Start_Condition";
        std::size_t from = trace.find(start);
        if (from == std::string::npos) return "unexpected: " + trace;
        trace.erase(0, from + start.size());
        std::size_t to = trace.rfind(" End_Condition");
        if (to != std::string::npos) trace.erase(to);
        if (!trace.empty() && trace[0] == ' ') trace.erase(0, 1);
        return trace;
    }
};

// The expression events without the references that every identifier makes.
struct Expression_Recorder : Grammar_Recorder {
    Expression_Recorder() { Mute({"Add_Reference", "Use_Object"}); }
};

// Expects the events of each case's expression.
template <std::size_t N> void Expect_Expressions(Grammar_Recorder& r, const Case (&cases)[N])
{
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Expression(c.source)) << c.source;
}

// Expects the events of each case's statements.
template <std::size_t N> void Expect_Statements(Grammar_Recorder& r, const Case (&cases)[N])
{
    for (const Case& c : cases) EXPECT_EQ(c.trace, r.Statements(c.source)) << c.source;
}

// The problem events of a trace alone:
// "Problem(Goto_Statement_Used@2:1) Problem(Syntax_Error_Found@3:5)".
inline std::string Problems_Of(const std::string& trace)
{
    std::string problems;
    for (std::size_t at = trace.find("Problem("); at != std::string::npos;
         at = trace.find("Problem(", at + 1)) {
        if (!problems.empty()) problems += ' ';
        problems += trace.substr(at, trace.find(')', at) - at + 1);
    }
    return problems;
}

// Whether the parse of a trace ended at a syntax error.
inline bool Failed(const std::string& trace)
{
    return trace.find("Problem(Syntax_Error_Found") != std::string::npos;
}

} // namespace Ada95::Testing
