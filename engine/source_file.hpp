#pragma once
// The source file under check, read whole into memory and handed out one
// physical line at a time. A line ends at LF; a CR right before the LF is
// dropped, so CR LF and LF files give the same lines and columns.

#include "foundation/named_error.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace Scrutor::Vorn {

// The file cannot be opened or read.
SCRUTOR_NAMED_ERROR(Source_Name_Error, "SCRUTOR.VORN.SOURCE_FILE.NAME_ERROR");

class Source_File {
public:
    // Opens and reads Name; throws Source_Name_Error when it cannot.
    void Open(const std::string& Name);
    void Close();
    bool Is_Open() const { return Open_; }
    bool At_End() const { return Position_ >= Data_.size(); }

    // The next physical line without its line end; empty at the end.
    std::string_view Next_Line();

private:
    std::string Data_;
    size_t Position_ = 0;
    bool Open_ = false;
};

// Opens Name for binary reading, as the platform names files (on Linux
// without regard to letter case, with "\" or "/" between folders); null
// when it cannot.
std::FILE* Open_For_Reading(const std::string& Name);

} // namespace Scrutor::Vorn
