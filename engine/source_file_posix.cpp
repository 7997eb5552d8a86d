#include "engine/source_file.hpp"

#include "foundation/posix_names.hpp"

namespace Scrutor::Vorn {

std::FILE* Open_For_Reading(const std::string& Name)
{
    return std::fopen(Posix_Names::Resolve(Name).c_str(), "rb");
}

} // namespace Scrutor::Vorn
