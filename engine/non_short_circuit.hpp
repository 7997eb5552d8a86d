#pragma once
// The non-short-circuit check: NON_SHORT_CIRCUIT in a checked expression
// (a condition, the expression of an assignment or of a return statement)
// whose plain AND or OR evaluates an operand that its left side guards:
//   I <= A'Last and A (I) = 0    a bound tested on the left, used as an
//                                index or parameter on the right;
//   X /= null and X.all > 0      a name compared with NULL, dereferenced
//                                later without an AND THEN (OR ELSE) between.

#include <string_view>

namespace Scrutor::Vorn::Non_Short_Circuit {

// Ends any expression left open (at the start of each file), so that a
// check ended inside a condition cannot report in the next file.
void Start_File();

// Around each checked expression.
void Start_Condition();
void End_Condition();
// A name used as an operand has been completed (without its parameter
// list; for a dereference through ALL, its prefix).
void At_Operand(std::string_view Name);
// After a plain AND or OR.
void At_And();
void At_Or();
// Around the parameter, index or attribute-argument list of a name.
void Open_Parenthesis();
void Close_Parenthesis();

// Called by the shared flow actions. Operator is the relational operator
// just accepted.
void At_And_Then();
void At_Or_Else();
void At_Relation(std::string_view Operator);
void At_Access(std::string_view Name);
void At_Equal_Null(std::string_view Name);
void At_Not_Equal_Null(std::string_view Name);

} // namespace Scrutor::Vorn::Non_Short_Circuit

namespace Scrutor::Vorn {

// The shared flow actions: each calls the non-short-circuit check first,
// then the null-pointer or the granularity check.
void At_And_Then();
void At_Or_Else();
void At_Relation(std::string_view Operator);
void At_Access(std::string_view Name);
void At_Equal_Null(std::string_view Name);
void At_Not_Equal_Null(std::string_view Name);

} // namespace Scrutor::Vorn
