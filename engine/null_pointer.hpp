#pragma once
// The null-pointer check: a name dereferenced where the enclosing
// conditions show it to be null.

namespace Scrutor::Vorn::Null_Pointer {

// Forgets the condition levels (at the start of each file).
void Start_File();

} // namespace Scrutor::Vorn::Null_Pointer
