#include "engine/source_file.hpp"

namespace Scrutor::Vorn {

std::FILE* Open_For_Reading(const std::string& Name) { return std::fopen(Name.c_str(), "rb"); }

} // namespace Scrutor::Vorn
