#pragma once
// The null-pointer check: NULL_POINTER where an access value is
// dereferenced although the enclosing if statements, or the condition being
// evaluated, say that it is null (X.all in the THEN part of if X = null).
//
// Names are as the parser hands them: identifiers joined by ".", spelled as
// in the source; a dereference through ALL is handed as its prefix and one
// "." (P.Next.all as "P.Next.").

#include "parser/event_code_types.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Scrutor::Vorn::Null_Pointer {

// Forgets the condition levels (at the start of each file), so that a parse
// ended early inside an if statement cannot affect the next file.
void Start_File();

// The if-statement action at each point of an if statement.
void At_If(Ada95::If_Point Event);
// Called by the shared flow actions.
void At_And_Then();
void At_Or_Else();
void At_Equal_Null(std::string_view Name);
void At_Not_Equal_Null(std::string_view Name);
void At_Access(std::string_view Name);
// A name followed by ":=", "," or ")": assigned or passed, so forgotten.
void At_Name_Reference(std::string_view Name);

// True when Name leads to Handed: Name is a proper prefix of Handed
// (same letters, same case) followed by ".".
bool Leads_To(std::string_view Name, std::string_view Handed);
// True when some name of List leads to Handed.
bool Any_Leads_To(const std::vector<std::string>& List, std::string_view Handed);

} // namespace Scrutor::Vorn::Null_Pointer
