#pragma once
// Declaration scopes: objects, types and exceptions tracked per scope and
// reported as UNUSED_DECLARATION or EXCEPTION_NOT_RAISED when their scope
// closes.

namespace Scrutor::Vorn::Declarations {

// Empties every scope (at the start of each check).
void Reset();
// EXCEPTION_NOT_RAISED for the library-level exceptions of a pair.
void Report_Library_Exceptions();

} // namespace Scrutor::Vorn::Declarations
