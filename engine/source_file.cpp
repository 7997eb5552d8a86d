#include "engine/source_file.hpp"

#include <cstdio>
#include <cstring>

namespace {

// The UTF-8 encoding of U+FEFF that some editors put before the text.
constexpr char Byte_Order_Mark[] = "\xEF\xBB\xBF";
constexpr std::size_t Mark_Size = sizeof Byte_Order_Mark - 1;

} // namespace

namespace Scrutor::Vorn {

void Source_File::Open(const std::string& Name)
{
    Close();
    std::FILE* f = Open_For_Reading(Name);
    if (f == nullptr) throw Source_Name_Error();
    // The file is read straight into the buffer, so the stream needs no
    // buffer of its own. The size the stream tells, and one more so that
    // the end shows at once, is read in one go; an input that tells none is
    // read in growing pieces.
    std::setvbuf(f, nullptr, _IONBF, 0);
    bool failed = false;
    std::size_t piece = 4096;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size >= 0) piece = static_cast<std::size_t>(size) + 1;
        failed = std::fseek(f, 0, SEEK_SET) != 0;
    }
    while (!failed) {
        const std::size_t used = Data_.size();
        Data_.resize(used + piece);
        const std::size_t n = std::fread(&Data_[used], 1, piece, f);
        Data_.resize(used + n);
        if (n < piece) break;
        piece = Data_.size();
    }
    failed = failed || std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Data_.clear();
        throw Source_Name_Error();
    }
    if (Data_.compare(0, Mark_Size, Byte_Order_Mark) == 0) Position_ = Mark_Size;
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
