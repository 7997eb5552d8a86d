#pragma once
// The granularity check: WRONG_GRANULARITY when a Size attribute (a size in
// bits) stands alone, with no operator applied to it, as an element of the
// outermost parenthesised list: Copy (Target, Source, Source'Size).

namespace Scrutor::Vorn::Granularity {

// Forgets the bracket depth (at the start of each file), so that a parse
// ended early inside a list cannot silence the rest of the run.
void Start_File();

// After the "(" and after the ")" of a bracketed construct.
void Enter();
void Leave();
// After each "," of a comma-separated list.
void Check();
// After an operator, a relation, a range's ".." or a choice's "|".
void At_Adding_Operator();
void At_Multiplying_Operator();
void At_Relation();
void Other_Content();
// After the attribute designator Size.
void At_Size_Attribute();

} // namespace Scrutor::Vorn::Granularity
