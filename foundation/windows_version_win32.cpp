// Windows backend of Windows.Version: the version-information functions.

#include "foundation/windows_version.hpp"

#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace Windows::Version {

std::string Value(const std::string& Key, const std::string& File)
{
    DWORD Ignored = 0;
    DWORD Size = GetFileVersionInfoSizeA(File.c_str(), &Ignored);
    if (Size == 0) throw No_Version_Info();
    std::vector<char> Block(Size);
    if (!GetFileVersionInfoA(File.c_str(), 0, Size, Block.data())) throw No_Version_Info();
    std::string Path = Query_Path(Key);
    char* Data = nullptr;
    UINT Length = 0;
    if (!VerQueryValueA(Block.data(), Path.c_str(), reinterpret_cast<void**>(&Data), &Length) || !Data)
        throw No_Version_Info();
    // The length counts the terminating NUL; stop at the first NUL in any case.
    std::size_t Count = strnlen(Data, Length);
    if (Count > 1000) throw std::length_error("version value longer than 1000 characters");
    return std::string(Data, Count);
}

} // namespace Windows::Version
