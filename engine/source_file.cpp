#include "engine/source_file.hpp"

#include <cstdio>
#include <cstring>

namespace Scrutor::Vorn {

void Source_File::Open(const std::string& Name)
{
    Close();
    std::FILE* f = Open_For_Reading(Name);
    if (f == nullptr) throw Source_Name_Error();
    // Read in large chunks: the stream needs no buffer of its own.
    std::setvbuf(f, nullptr, _IONBF, 0);
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) Data_.append(chunk, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Data_.clear();
        throw Source_Name_Error();
    }
    Open_ = true;
}

void Source_File::Close()
{
    Data_.clear(); // keeps its capacity for the next file
    Position_ = 0;
    Open_ = false;
}

std::string_view Source_File::Next_Line()
{
    if (At_End()) return {};
    const char* start = Data_.data() + Position_;
    size_t left = Data_.size() - Position_;
    const void* lf = std::memchr(start, '\n', left);
    size_t length = lf ? static_cast<size_t>(static_cast<const char*>(lf) - start) : left;
    Position_ += lf ? length + 1 : length;
    if (lf && length > 0 && start[length - 1] == '\r') --length;
    return {start, length};
}

} // namespace Scrutor::Vorn
