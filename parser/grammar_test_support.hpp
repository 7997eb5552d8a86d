#pragma once
// Helpers of the grammar tests: a recorder that parses statements or an
// expression in a procedure body and gives only their own events.

#include "parser/recording_actions.hpp"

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

} // namespace Ada95::Testing
