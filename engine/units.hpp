#pragma once
// The unused-unit check: UNUSED_UNIT for the units that a specification and
// body pair names or declares and never mentions again: packages and
// subprograms declared in the body and never referenced in it, units with'ed
// by the body and never referenced in it, and units with'ed by the
// specification and referenced in neither file. A single file gets no unit
// findings. Names collected by the preparation pass (generic formal
// subprograms with a box default) are never reported.

#include "engine/name_entry.hpp"
#include "engine/subunit_uses.hpp"

#include <string_view>

namespace Scrutor::Vorn::Units {

// Empties the names that the preparation pass exempted (once per run).
void Clear_Exempt_Names();
// Empties the unit lists of the file about to be parsed.
void Start_File();
// Keeps the specification's unit lists for its body; Read says whether the
// specification could be read at all. The body of one that could not is
// judged without it: its own unit and the units it declares, which the
// specification may declare, are not reported.
void End_Specification(bool Read);
// UNUSED_UNIT for the body of a pair, then for the specification.
void Report_Body();
void Report_Specification();

// Actions of the checks parser: a declared package or subprogram, a with'ed
// unit named by one identifier, and a reference to a name.
void Add_Declared_Unit(const Token_Place& Identifier);
void Add_With_Unit(const Token_Place& Identifier);
void Add_Reference(std::string_view Name);
// A body stub named Own_Name whose subunit was not read: the subunit may
// refer to every unit visible at the stub, which are then referenced: the
// units with'ed, and those declared before it in the regions still open
// (not those of a body closed before it), but the stub's own unit.
void At_Body_Stub(std::string_view Own_Name);
// A body stub whose subunit was read: of the units visible at the stub,
// those the subunit refers to are referenced.
void At_Subunit(const Subunit_Names& Uses);

// The box-default action of the preparation parser: Name is the generic
// formal subprogram's designator.
void Add_Box_Default_Name(std::string_view Name);

} // namespace Scrutor::Vorn::Units
