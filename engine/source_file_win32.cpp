#include "engine/source_file.hpp"

#include "foundation/win32_names.hpp"

namespace Scrutor::Vorn {

// Through the wide-character name, so that a path of any length is opened.
std::FILE* Open_For_Reading(const std::string& Name)
{
    return _wfopen(Win32_Names::For_System(Name).c_str(), L"rb");
}

} // namespace Scrutor::Vorn
