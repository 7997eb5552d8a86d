#pragma once
// The unused-unit check: units with'ed or declared in a specification and
// body pair and never referenced are reported as UNUSED_UNIT.

namespace Scrutor::Vorn::Units {

// Empties the names that the preparation pass exempted (once per run).
void Clear_Exempt_Names();
// Empties the unit lists of the file about to be parsed.
void Start_File();
// Keeps the specification's unit lists for its body.
void End_Specification();
// UNUSED_UNIT for the body of a pair, then for the specification.
void Report_Body();
void Report_Specification();

// The box-default action of the preparation parser.
void Add_Box_Default_Name();

} // namespace Scrutor::Vorn::Units
