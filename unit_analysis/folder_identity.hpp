#pragma once
// What the specification search needs of the file system beyond
// Windows.Files: the separator it joins a folder and a name with, and an
// identity of a folder that is the same whichever link or junction leads to
// it, so that a walk down a folder tree never enters one folder twice.

#include <cstdint>
#include <string>

namespace Torvane_Unit {

// "\" on Windows, "/" on Linux.
extern const char Folder_Separator;

struct Folder_Id {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;

    bool operator<(const Folder_Id& Other) const
    {
        return Volume != Other.Volume ? Volume < Other.Volume : Index < Other.Index;
    }
};

// The identity of the folder Name (letter case ignored as the file system
// ignores it); false when Name is no folder that can be identified.
bool Identify_Folder(const std::string& Name, Folder_Id& Id);

} // namespace Torvane_Unit
