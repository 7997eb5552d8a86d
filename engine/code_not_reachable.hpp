#pragma once
// The unreachable-code check: CODE_NOT_REACHABLE for the first statement
// after a raise statement, an exit statement without WHEN or a return
// statement of the same sequence of statements.

#include <cstdint>

namespace Scrutor::Vorn::Code_Not_Reachable {

// The statement action; Event is the parser's statement event (12 a label,
// 16 raise, 8 exit without WHEN, 18 return, others any statement).
void At_Statement(std::uint8_t Event);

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
