#pragma once
// The granularity check: a Size attribute alone as an element of a
// parenthesised list.

namespace Scrutor::Vorn::Granularity {

// Forgets the bracket depth (at the start of each file).
void Start_File();

} // namespace Scrutor::Vorn::Granularity
