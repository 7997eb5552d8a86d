#pragma once
// The source file held open for one parse: opened when the guard is made
// and closed when it goes, however the parse ends. The check, the
// preparation pass and unit analysis all read their files through one.

#include "engine/source_file.hpp"

#include <string>

namespace Scrutor::Vorn {

class Source_Guard {
public:
    // Opens Name in Source; Source_Name_Error when it cannot, Source
    // closed again.
    Source_Guard(Source_File& Source, const std::string& Name) : Source_(Source)
    {
        try {
            Source_.Open(Name);
        } catch (...) {
            Source_.Close();
            throw;
        }
    }
    ~Source_Guard() { Source_.Close(); }
    Source_Guard(const Source_Guard&) = delete;
    Source_Guard& operator=(const Source_Guard&) = delete;

private:
    Source_File& Source_;
};

} // namespace Scrutor::Vorn
