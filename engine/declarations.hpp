#pragma once
// Declaration scopes: objects, types and exceptions tracked per scope and
// reported as UNUSED_DECLARATION or EXCEPTION_NOT_RAISED when their scope
// closes.

namespace Scrutor::Vorn::Declarations {

// Empties every scope (at the start of each check).
void Reset();
// EXCEPTION_NOT_RAISED for the library-level exceptions of a pair.
void Report_Library_Exceptions();

// The scope actions of the checks parser; each calls its continuation once.
void Block_Scope();
void Entry_Body_Scope();
void Loop_Scope();
void Package_Body_Scope();
void Subprogram_Body_Scope();
void Task_Body_Scope();

} // namespace Scrutor::Vorn::Declarations
