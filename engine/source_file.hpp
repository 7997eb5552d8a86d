#pragma once
// The source file under check, handed out one physical line at a time. A
// line ends at LF; a CR right before the LF is dropped, so CR LF and LF
// files give the same lines and columns. A UTF-8 byte-order mark as the
// first three bytes is not part of the text: line 1 begins after it.
//
// The file is read in pieces into a buffer of fixed size (larger only while
// a line longer than the buffer is handed out whole), so that a source
// costs memory in proportion to its longest line, not to its size; a
// buffer grown for a long line is released when the file is closed, one of
// the fixed size is kept for the next file. Only the size the file had
// when it was opened is read: what a writer appends after that is not part
// of the source, and a file empty at opening is read as empty. (Only a file
// whose file system tells no size, as those below /proc on Linux, is read
// to its end.)
//
// Only regular files are sources. A FIFO, a socket, a device or a folder
// (after links are followed; on Windows also a pipe or a console) is never
// read: it counts as a file that cannot be opened, and opening it does not
// wait for a writer.

#include "foundation/named_error.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace Scrutor::Vorn {

// The file cannot be opened or read.
SCRUTOR_NAMED_ERROR(Source_Name_Error, "SCRUTOR.VORN.SOURCE_FILE.NAME_ERROR");

class Source_File {
public:
    Source_File() = default;
    Source_File(const Source_File&) = delete;
    Source_File& operator=(const Source_File&) = delete;
    ~Source_File() { Close(); }

    // Opens Name and reads its first piece; throws Source_Name_Error when it
    // cannot or when Name is not a regular file.
    void Open(const std::string& Name);
    void Close();
    bool Is_Open() const { return File_ != nullptr; }
    bool At_End() const { return Start_ == End_ && Ended_; }

    // The next physical line without its line end, however long (the
    // buffer grows to hold it); empty at the end. Like every operation that
    // reads, it throws Source_Name_Error when the file cannot be read.
    std::string_view Next_Line();

    // The next line, or the next part of a longer one: at most Max (1 or
    // more) characters, so that only a bounded part of a long line is ever
    // held. The rest of a longer physical line is what the next call
    // returns, as a line of its own (empty when only its line end is left).
    std::string_view Next_Line(std::size_t Max);
    // The last Next_Line (Max) gave part of a longer line.
    bool Line_Goes_On() const { return Line_Goes_On_; }
    // Passes over the rest of the current line and its line end, without
    // holding it (an unwritten part of a sparse file without reading it);
    // true when the rest holds a byte above the blank (code 32), which a
    // trim of the line's end would keep.
    bool Skip_Rest_Of_Line();

    // The views of the Next_Line operations stay valid until the next call
    // of any operation.

    // When the buffer holds every byte that is left to read (as it does
    // right after Open for a file that the first read takes whole): true,
    // and Text views those bytes until the next call of any operation.
    bool Rest_Is_Read(std::string_view& Text) const
    {
        if (File_ == nullptr || !Ended_) return false;
        Text = std::string_view(Buffer_.get() + Start_, End_ - Start_);
        return true;
    }

    // Passes over NUL bytes at the read position, in whole groups of Group
    // bytes, as long as at least one more group of them follows; the count
    // passed over. Only NULs that the file system holds as an unwritten part
    // of a sparse file count, so that a file of gigabytes of them is passed
    // over without reading it; 0 anywhere else. The bytes passed over hold
    // no line end: the current line goes on after them.
    std::uint64_t Skip_Nul_Groups(std::size_t Group);

private:
    // Makes at least Count unread bytes stand in the buffer, unless the end
    // of what is read comes first; moves the unread bytes to its front when
    // it reads, and grows it when they do not fit.
    void Ensure(std::size_t Count);
    void Read_More();
    std::string_view Take_Line(std::size_t Max);
    std::size_t Unread() const { return End_ - Start_; }

    std::FILE* File_ = nullptr;
    std::unique_ptr<char[]> Buffer_;
    std::size_t Capacity_ = 0;
    std::size_t Start_ = 0; // the unread bytes are Buffer_[Start_ .. End_)
    std::size_t End_ = 0;
    std::uint64_t Offset_ = 0;   // the file offset of the byte after Buffer_[End_ - 1]
    std::uint64_t Limit_ = 0;    // the size at opening: the offset where reading ends
    bool Ended_ = true;          // nothing is left to read from the file
    bool Sparse_ = false;        // the file may hold unwritten parts
    bool Line_Goes_On_ = false;
    std::uint64_t Hole_Begin_ = 0; // an unwritten part [Hole_Begin_, Hole_End_) found so far
    std::uint64_t Hole_End_ = 0;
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

// The platform's part of reading an open source, for Source_File.
namespace Source_System {

// The size File tells, whether it tells one at all (false only for a file
// of a file system that tells no sizes, whose files tell 0 whatever they
// hold) and whether it may hold unwritten parts; false when it cannot be
// examined.
bool Size_Of(std::FILE* File, std::uint64_t& Size, bool& Told, bool& Sparse);

// Reads up to Count bytes at Offset into Into and gives the count read,
// less than Count only at the end of the file; -1 on a failure.
long long Read_At(std::FILE* File, std::uint64_t Offset, char* Into, std::size_t Count);

// The end of the unwritten part of a sparse file that Offset lies in (its
// bytes read as NULs); Offset itself when Offset holds data or the system
// cannot tell.
std::uint64_t Hole_End(std::FILE* File, std::uint64_t Offset);

} // namespace Source_System

} // namespace Scrutor::Vorn
