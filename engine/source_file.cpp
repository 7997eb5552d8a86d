#include "engine/source_file.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The UTF-8 encoding of U+FEFF that some editors put before the text.
constexpr char Byte_Order_Mark[] = "\xEF\xBB\xBF";
constexpr std::size_t Mark_Size = sizeof Byte_Order_Mark - 1;

// The size of the buffer: what one read asks for.
constexpr std::size_t Piece_Size = 64 * 1024;

// The buffer of a smaller file that tells its size: room for it whole, a
// power of two from this size on (a few pages of memory, where a run of
// one small file touches few more).
constexpr std::size_t Least_Buffer = 4 * 1024;

// The room that a file of Limit bytes (No_Limit: a size not told) is read
// into.
std::size_t Room_For(std::uint64_t Limit)
{
    std::size_t Room = Least_Buffer;
    while (Room < Piece_Size && Room <= Limit) Room *= 2;
    return Room;
}

// What is read of a file whose file system tells no size: all of it.
constexpr std::uint64_t No_Limit = std::numeric_limits<std::uint64_t>::max();

// A line without a limit of its length.
constexpr std::size_t No_Line_Limit = std::numeric_limits<std::size_t>::max() - 2;

} // namespace

namespace Scrutor::Vorn {

void Source_File::Open(const std::string& Name)
{
    Close();
    std::FILE* f = Open_For_Reading(Name);
    if (f == nullptr) throw Source_Name_Error();
    std::uint64_t Size = 0;
    bool Told = true;
    if (!Source_System::Size_Of(f, Size, Told, Sparse_)) {
        std::fclose(f);
        throw Source_Name_Error();
    }
    File_ = f;
    Limit_ = Told ? Size : No_Limit;
    Ended_ = false;
    // The buffer of the file before serves when it has the room (and is
    // not one grown for a long line); so does one of the full size always.
    const std::size_t Room = Room_For(Limit_);
    if (Capacity_ < Room || Capacity_ > Piece_Size) {
        Buffer_.reset(new char[Room]);
        Capacity_ = Room;
    }
    try {
        // One byte beyond the mark, so that At_End is known at once.
        Ensure(Mark_Size + 1);
    } catch (...) {
        Close();
        throw;
    }
    if (Unread() >= Mark_Size && std::memcmp(Buffer_.get(), Byte_Order_Mark, Mark_Size) == 0) Start_ = Mark_Size;
}

void Source_File::Close()
{
    if (File_ != nullptr) std::fclose(File_);
    File_ = nullptr;
    // A buffer of at most the piece size serves the next file; a larger
    // one, grown for a long line, is released.
    if (Capacity_ > Piece_Size) {
        Buffer_.reset();
        Capacity_ = 0;
    }
    Start_ = End_ = 0;
    Offset_ = Limit_ = 0;
    Ended_ = true;
    Sparse_ = false;
    Line_Goes_On_ = false;
    Hole_Begin_ = Hole_End_ = 0;
}

void Source_File::Ensure(std::size_t Count)
{
    if (Unread() >= Count || Ended_) return;
    // The unread bytes (a part of a line) go to the front, so that the read
    // fills the rest of the buffer; a buffer too small for Count grows to
    // twice its size or to Count.
    const std::size_t Unread_Bytes = Unread();
    if (Capacity_ < Count) {
        const std::size_t New_Capacity = std::max(Count, 2 * Capacity_);
        std::unique_ptr<char[]> Larger(new char[New_Capacity]);
        std::memcpy(Larger.get(), Buffer_.get() + Start_, Unread_Bytes);
        Buffer_ = std::move(Larger);
        Capacity_ = New_Capacity;
    } else if (Start_ != 0 && Unread_Bytes != 0) {
        std::memmove(Buffer_.get(), Buffer_.get() + Start_, Unread_Bytes);
    }
    Start_ = 0;
    End_ = Unread_Bytes;
    while (Unread() < Count && !Ended_) Read_More();
}

// Fills the free end of the buffer (it has room) from the file.
void Source_File::Read_More()
{
    if (Offset_ >= Limit_) {
        Ended_ = true;
        return;
    }
    const std::size_t Room =
        static_cast<std::size_t>(std::min<std::uint64_t>(Capacity_ - End_, Limit_ - Offset_));
    char* Into = Buffer_.get() + End_;
    if (Sparse_ && Offset_ >= Hole_End_) {
        const std::uint64_t End = std::min(Source_System::Hole_End(File_, Offset_), Limit_);
        if (End > Offset_) {
            Hole_Begin_ = Offset_;
            Hole_End_ = End;
        }
    }
    std::size_t Count;
    if (Offset_ >= Hole_Begin_ && Offset_ < Hole_End_) {
        // An unwritten part reads as NULs without being read.
        Count = static_cast<std::size_t>(std::min<std::uint64_t>(Room, Hole_End_ - Offset_));
        std::memset(Into, 0, Count);
    } else {
        const long long Done = Source_System::Read_At(File_, Offset_, Into, Room);
        if (Done < 0) throw Source_Name_Error();
        Count = static_cast<std::size_t>(Done);
        // Short of what was asked: the file ends here (it may have shrunk
        // since it was opened).
        if (Count < Room) Ended_ = true;
    }
    End_ += Count;
    Offset_ += Count;
    if (Offset_ >= Limit_) Ended_ = true;
}

std::string_view Source_File::Next_Line() { return Take_Line(No_Line_Limit); }

std::string_view Source_File::Next_Line(std::size_t Max)
{
    return Take_Line(std::clamp<std::size_t>(Max, 1, No_Line_Limit));
}

std::string_view Source_File::Take_Line(std::size_t Max)
{
    Line_Goes_On_ = false;
    if (At_End()) return {};
    // The line end is looked for among Max characters, a CR and the LF:
    // in what the buffer holds, reading more only when that is not enough.
    const std::size_t Window = Max + 2;
    std::size_t Searched = 0;
    const char* Lf;
    for (;;) {
        const std::size_t Held = std::min(Unread(), Window);
        Lf = static_cast<const char*>(std::memchr(Buffer_.get() + Start_ + Searched, '\n', Held - Searched));
        if (Lf != nullptr || Held == Window || Ended_) break;
        Searched = Held;
        Ensure(Held + 1);
    }
    std::size_t Length;
    std::size_t Taken;
    if (Lf != nullptr) {
        Length = static_cast<std::size_t>(Lf - (Buffer_.get() + Start_));
        Taken = Length + 1;
        if (Length > 0 && Lf[-1] == '\r') --Length;
    } else {
        Length = Taken = std::min(Unread(), Window); // the last line, without a line end
    }
    if (Length > Max) {
        Length = Taken = Max;
        Line_Goes_On_ = true;
    }
    // One byte beyond the line, so that At_End is known; it may move the
    // line to the buffer's front.
    if (Unread() <= Taken) Ensure(Taken + 1);
    const char* Line = Buffer_.get() + Start_;
    Start_ += Taken;
    return {Line, Length};
}

bool Source_File::Skip_Rest_Of_Line()
{
    Line_Goes_On_ = false;
    bool Above_Blank = false;
    for (;;) {
        // An unwritten part holds NULs only: passed over without reading it.
        const std::uint64_t Position = Offset_ - Unread();
        if (Position >= Hole_Begin_ && Position < Hole_End_) {
            if (Hole_End_ - Position < Unread()) {
                Start_ += static_cast<std::size_t>(Hole_End_ - Position);
            } else {
                Offset_ = Hole_End_;
                Start_ = End_ = 0;
            }
        }
        if (Unread() == 0) {
            if (Ended_) break;
            Ensure(1);
            continue;
        }
        const char* Part = Buffer_.get() + Start_;
        const char* Lf = static_cast<const char*>(std::memchr(Part, '\n', Unread()));
        const std::size_t Count = Lf != nullptr ? static_cast<std::size_t>(Lf - Part) : Unread();
        for (std::size_t I = 0; I < Count && !Above_Blank; ++I) Above_Blank = static_cast<unsigned char>(Part[I]) > ' ';
        Start_ += Count;
        if (Lf != nullptr) {
            ++Start_;
            break;
        }
    }
    Ensure(1);
    return Above_Blank;
}

std::uint64_t Source_File::Skip_Nul_Groups(std::size_t Group)
{
    const std::uint64_t Position = Offset_ - Unread();
    if (Group == 0 || Position < Hole_Begin_ || Position >= Hole_End_) return 0;
    const std::uint64_t Groups = (Hole_End_ - Position) / Group;
    if (Groups < 2) return 0;
    const std::uint64_t Skipped = (Groups - 1) * Group;
    if (Skipped < Unread()) {
        Start_ += static_cast<std::size_t>(Skipped);
    } else {
        Offset_ = Position + Skipped;
        Start_ = End_ = 0;
        Ensure(1);
    }
    return Skipped;
}

} // namespace Scrutor::Vorn
