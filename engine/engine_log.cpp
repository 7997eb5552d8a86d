#include "engine/engine_log.hpp"

namespace Scrutor::Vorn {

// The process-wide log is not part of the build yet; records are dropped,
// as they are when no log file is configured.
void Log_Put(std::string_view) {}
void Log_Exception(std::string_view, const std::exception*) {}

} // namespace Scrutor::Vorn
