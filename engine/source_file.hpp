#pragma once
// The source file under check, read whole into memory and handed out one
// physical line at a time. A line ends at LF; a CR right before the LF is
// dropped, so CR LF and LF files give the same lines and columns. A UTF-8
// byte-order mark as the first three bytes is not part of the text: line 1
// begins after it.
//
// Only regular files are sources. A FIFO, a socket, a device or a folder
// (after links are followed; on Windows also a pipe or a console) is never
// read: it counts as a file that cannot be opened, and opening it does not
// wait for a writer.

#include "foundation/named_error.hpp"

#include <cstdio>
#include <string>
#include <string_view>

namespace Scrutor::Vorn {

// The file cannot be opened or read.
SCRUTOR_NAMED_ERROR(Source_Name_Error, "SCRUTOR.VORN.SOURCE_FILE.NAME_ERROR");

class Source_File {
public:
    // Opens and reads Name; throws Source_Name_Error when it cannot or when
    // Name is not a regular file.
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
// when it cannot, or when what it opened is not a regular file. The kind of
// file is told by the open handle, so that nothing can be put in its place
// between the look and the read.
std::FILE* Open_For_Reading(const std::string& Name);

// True when Name, named as Open_For_Reading names it, exists and is not a
// regular file (after links are followed). False for a regular file and
// for a name that cannot be examined, readable or not.
bool Is_Special_File(const std::string& Name);

} // namespace Scrutor::Vorn
