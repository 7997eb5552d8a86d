#pragma once
// File-system queries and operations on named files: existence (optionally
// with the exact letter case of the stored name), attributes, directories,
// renaming, deleting, directory searches and the current directory.
//
// Names are texts of 8-bit characters. "\" and "/" both separate folders.
// On Windows the ANSI file functions are called; on Linux the names are
// handed to the system in "/" form and resolved ignoring letter case as the
// Windows file system does. The module keeps no state: every operation may
// run on any thread at any time.

#include "foundation/named_error.hpp"

#include <cstdint>
#include <string>

namespace Windows::Files {

SCRUTOR_NAMED_ERROR(File_Not_Found, "WINDOWS.FILES.FILE_NOT_FOUND");
SCRUTOR_NAMED_ERROR(Access_Denied, "WINDOWS.FILES.ACCESS_DENIED");

// File-attribute bits of the Windows attribute word.
constexpr std::uint32_t Read_Only_Attribute = 0x01;
constexpr std::uint32_t Directory_Attribute = 0x10;
constexpr std::uint32_t Normal_Attribute = 0x80;

// Times are in the Windows file-time form: 100-nanosecond intervals since
// 1 January 1601 (UTC).
struct File_Attributes {
    std::uint32_t Attributes = 0;
    std::uint64_t Creation_Time = 0;
    std::uint64_t Last_Access_Time = 0;
    std::uint64_t Last_Write_Time = 0;
    std::uint64_t Size = 0;
};

// True when every bit set in Mask is also set in Value (a Mask of 0 always).
inline bool Flags_Set(std::uint32_t Value, std::uint32_t Mask) { return (Value & Mask) == Mask; }
inline bool Has_Directory_Flag(std::uint32_t Attributes)
{
    return Flags_Set(Attributes, Directory_Attribute);
}
inline bool Is_Read_Only(std::uint32_t Attributes)
{
    return Flags_Set(Attributes, Read_Only_Attribute);
}

// The attributes of Name; File_Not_Found when they cannot be read, whatever
// the cause. On Linux a file without the owner's write permission is
// read-only, and a file has the normal attribute when it has no other.
File_Attributes Get_Attributes(const std::string& Name);

// The same as a probe of a name that may not exist: false, and no
// exception, where Get_Attributes raises File_Not_Found.
bool Try_Get_Attributes(const std::string& Name, File_Attributes& Info);

// Has_Directory_Flag of Name's attributes; File_Not_Found passes through.
// (File_Exists and Directory_Exists probe without an exception.)
bool Is_Directory(const std::string& Name);

// True when Name denotes an existing file that is not a directory. With
// Exact_Case False letter case is ignored throughout. With Exact_Case True the
// name stored on the disk for the last component must equal the end of Name
// exactly (folders may still differ in case). Raises none of the module's
// exceptions.
bool File_Exists(const std::string& Name, bool Exact_Case);

// The same for a directory: True when Name exists and is a directory. A root
// such as "C:\" or "/" counts as an existing directory.
bool Directory_Exists(const std::string& Name, bool Exact_Case);

// Renames Old_Name to New_Name, replacing an existing file of that name;
// File_Not_Found when that fails, whatever the cause.
void Rename(const std::string& Old_Name, const std::string& New_Name);

// Deletes Name. A file that does not exist is no error; any other failure
// (a read-only file, a directory, a missing folder) raises Access_Denied.
void Delete(const std::string& Name);

// The process's current directory, whole.
std::string Current_Directory();

// One entry of a directory search, as FindFirstFileA and FindNextFileA give
// it: the stored name (without folder) and the attributes of the entry.
struct Find_Entry {
    std::string Name;
    File_Attributes Info;
};

inline bool Is_Directory_Entry(const Find_Entry& Entry)
{
    return Has_Directory_Flag(Entry.Info.Attributes);
}
inline bool Is_Read_Only_Entry(const Find_Entry& Entry)
{
    return Is_Read_Only(Entry.Info.Attributes);
}
inline const std::string& Entry_Name(const Find_Entry& Entry) { return Entry.Name; }

// True when Name is "." or "..".
inline bool Is_Dot_Entry(const std::string& Name) { return Name == "." || Name == ".."; }

// A search of one folder for the entries that match a pattern, such as
// "D:\src\*.*" or "src/Prog*.ad?": "*" stands for any run of characters, "?"
// for one, letter case is ignored, and a pattern ending in ".*" also matches
// names without a "." ("*.*" matches every entry). The entries "." and ".."
// are listed like the system lists them. With Directories_Only the search
// may leave out entries that are not directories (callers still test the
// flag). On Linux the entries come in name order, so the first found is
// stable. A search whose folder does not exist yields no entries.
class Search {
public:
    explicit Search(const std::string& Pattern, bool Directories_Only = false);
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // The next entry; False when there is none left.
    bool Next(Find_Entry& Entry);

    struct State;

private:
    State* Data;
};

} // namespace Windows::Files
