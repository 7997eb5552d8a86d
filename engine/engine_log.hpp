#pragma once
// The engine's records in the process-wide log.

#include <exception>
#include <string_view>

namespace Scrutor::Vorn {

void Log_Put(std::string_view Message);
// Where & ": Exception = " & the exception's name.
void Log_Exception(std::string_view Where, const std::exception* Occurrence);

} // namespace Scrutor::Vorn
