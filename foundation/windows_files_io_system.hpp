#pragma once
// The system calls under Windows.Files.Io, one backend per platform. Not for
// use outside the module.

#include <cstdint>
#include <string>

namespace Windows::Files::Io::System {

// A Win32 file handle or a file descriptor.
using File = std::intptr_t;
constexpr File No_File = -1;

// Each returns No_File on failure. Create never empties a file that another
// handle holds.
File Create(const std::string& Name, bool Fail_If_Exists, bool Share_Read);
File Create_Wide(const std::u16string& Name, bool Fail_If_Exists, bool Share_Read);
File Open(const std::string& Name, bool Append);
File Open_Wide(const std::u16string& Name, bool Append);

// Moves the file pointer to a zero-based offset; False on failure.
bool Seek(File F, std::int64_t Offset);
// Moves the file pointer to the end and gives the file's size; False on failure.
bool Seek_End(File F, std::int64_t& Size);
// False on failure; Done is the count of bytes read or written.
bool Read(File F, char* Buffer, int Count, int& Done);
bool Write(File F, const char* Buffer, int Count, int& Done);
void Flush(File F);
void Close(File F);

} // namespace Windows::Files::Io::System
