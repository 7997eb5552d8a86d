#pragma once
// The unreachable-code check: CODE_NOT_REACHABLE for the first statement
// after a raise statement, an exit statement without WHEN or a return
// statement of the same sequence of statements.

#include "parser/event_code_types.hpp"

namespace Scrutor::Vorn::Code_Not_Reachable {

// The statement action; Event is the parser's statement event. A label
// makes the code after it reachable again; a raise, an exit without WHEN and
// a return end what is reachable; every other kind is just a statement.
void At_Statement(Ada95::Statement_Kind Event);

// Held around the parse of one sequence of statements: the sequence starts
// reachable, and the flags of the sequence around it come back however the
// parse of the sequence ends.
class Sequence_Guard {
public:
    Sequence_Guard();
    ~Sequence_Guard();
    Sequence_Guard(const Sequence_Guard&) = delete;
    Sequence_Guard& operator=(const Sequence_Guard&) = delete;

private:
    bool Saved_Reachable;
    bool Saved_Return_Reachable;
};

// The statements action: Continuation parses the sequence.
template <class Continuation>
void Exempt_Statements(Continuation&& Parse_Sequence)
{
    Sequence_Guard guard;
    Parse_Sequence();
}

} // namespace Scrutor::Vorn::Code_Not_Reachable
