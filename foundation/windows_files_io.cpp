#include "foundation/windows_files_io.hpp"

#include "foundation/windows_files_io_system.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Windows::Files::Io {

constexpr std::int64_t Largest_Position = std::numeric_limits<std::int32_t>::max();

// The state shared by all copies of one handle.
struct Control_Block {
    System::File File = System::No_File;
    std::int32_t Start = 0;  // zero-based file offset of the buffer's first byte
    std::int32_t Offset = 0; // bytes of the buffer consumed (reading) or filled (writing)
    std::int32_t Count = 0;  // bytes of the buffer that hold file data
    char* Buffer = nullptr;  // null once the file is closed
    std::int32_t References = 0;
    bool Writing = false;
};

namespace {

bool Is_Line_End(unsigned char Byte) { return Byte >= 10 && Byte <= 13; }

bool Is_Wide_Line_End(unsigned char Low, unsigned char High)
{
    return (High == 0 && (Is_Line_End(Low) || Low == 0x85)) || (High == 0x20 && (Low == 0x28 || Low == 0x29));
}

void Seek(Control_Block& B, std::int64_t Offset)
{
    if (!System::Seek(B.File, Offset)) throw Unexpected_Error();
}

std::int32_t File_Size(Control_Block& B)
{
    std::int64_t Size;
    if (!System::Seek_End(B.File, Size)) throw Unexpected_Error();
    if (Size > Largest_Position) throw std::out_of_range("file larger than 2147483647 bytes");
    return static_cast<std::int32_t>(Size);
}

// Reads the next Buffer_Size bytes at the file pointer.
void Refill(Control_Block& B)
{
    int Done = 0;
    if (!System::Read(B.File, B.Buffer, Buffer_Size, Done)) throw End_Error();
    B.Start += B.Count;
    B.Count = Done;
    B.Offset = 0;
}

// Writes the filled bytes of a writing handle's buffer; the buffer is empty
// again afterwards.
void Write_Buffer(Control_Block& B)
{
    if (B.Count == 0) return;
    if (B.Start + static_cast<std::int64_t>(B.Count) > Largest_Position)
        throw std::out_of_range("file larger than 2147483647 bytes");
    int Done = 0;
    if (!System::Write(B.File, B.Buffer, B.Count, Done) || Done < B.Count) throw End_Error();
    B.Start += B.Count;
    B.Offset = 0;
    B.Count = 0;
}

// The next byte; refills the buffer at once when it was the last valid one.
unsigned char Get_Byte(Control_Block& B)
{
    unsigned char Byte = static_cast<unsigned char>(B.Buffer[B.Offset]);
    if (B.Offset + 1 == B.Count)
        Refill(B);
    else
        ++B.Offset;
    return Byte;
}

// Frees the buffer and closes the file; the block stays for the copies.
void Release(Control_Block& B)
{
    delete[] B.Buffer;
    B.Buffer = nullptr;
    System::Close(B.File);
    B.File = System::No_File;
}

// Writes the buffer of a writing handle and closes the file; the file is
// closed also when writing fails.
void Close_Block(Control_Block& B)
{
    if (B.Writing) {
        try {
            Write_Buffer(B);
        } catch (...) {
            Release(B);
            throw;
        }
    }
    Release(B);
}

// One holder fewer; the last one closes the file if it is still open,
// ignoring a failure of that, and frees the block.
void Drop_Reference(Control_Block* B)
{
    if (!B || --B->References > 0) return;
    if (B->Buffer) {
        try {
            Close_Block(*B);
        } catch (...) {
        }
    }
    delete B;
}

Control_Block* Make_Block(System::File File, bool Writing)
{
    Control_Block* B = new Control_Block;
    B->File = File;
    B->Buffer = new char[Buffer_Size];
    try {
        if (Writing)
            B->Start = File_Size(*B);
        else
            Refill(*B);
    } catch (...) {
        Release(*B);
        delete B;
        throw;
    }
    B->Writing = Writing;
    B->References = 1;
    return B;
}

std::string Wide_Bytes(const std::u16string& Data)
{
    std::string Bytes;
    Bytes.reserve(Data.size() * 2);
    for (char16_t Ch : Data) {
        Bytes += static_cast<char>(Ch & 0xFF);
        Bytes += static_cast<char>(Ch >> 8);
    }
    return Bytes;
}

} // namespace

Handle::Handle(const Handle& Other) : Block(Other.Block)
{
    if (Block) ++Block->References;
}

Handle& Handle::operator=(const Handle& Other)
{
    // Take the new block before letting the old one go, so that assigning a
    // handle to itself or to a copy of itself keeps the block alive.
    Control_Block* Old = Block;
    if (Other.Block) ++Other.Block->References;
    Block = Other.Block;
    Drop_Reference(Old);
    return *this;
}

Handle::~Handle() { Drop_Reference(Block); }

Control_Block* Handle::Open_Block() const
{
    if (!Block || !Block->Buffer) throw Bad_Handle();
    return Block;
}

Handle Handle::Create(const std::string& Name, Existing_File Existing, Sharing Share)
{
    System::File F = System::Create(Name, Existing == Existing_File::Refuse, Share == Sharing::Read);
    if (F == System::No_File) throw Creation_Failure();
    return Handle(Make_Block(F, true));
}

Handle Handle::Create_Wide(const std::u16string& Name, Existing_File Existing, Sharing Share)
{
    System::File F = System::Create_Wide(Name, Existing == Existing_File::Refuse, Share == Sharing::Read);
    if (F == System::No_File) throw Creation_Failure();
    return Handle(Make_Block(F, true));
}

Handle Handle::Open(const std::string& Name, bool Append)
{
    System::File F = System::Open(Name, Append);
    if (F == System::No_File) throw File_Not_Found();
    return Handle(Make_Block(F, Append));
}

Handle Handle::Open_Wide(const std::u16string& Name, bool Append)
{
    System::File F = System::Open_Wide(Name, Append);
    if (F == System::No_File) throw File_Not_Found();
    return Handle(Make_Block(F, Append));
}

void Handle::Reset() { Set_Position(1); }

bool Handle::End_Of_File() const
{
    if (!Block) throw Bad_Handle();
    return Block->Offset == Block->Count;
}

std::string Handle::Get_Line()
{
    Control_Block& B = *Open_Block();
    std::string Line;
    for (;;) {
        const char* First = B.Buffer + B.Offset;
        const char* Last = B.Buffer + B.Count;
        const char* End = First;
        while (End < Last && !Is_Line_End(static_cast<unsigned char>(*End))) ++End;
        Line.append(First, End);
        if (End < Last) {
            B.Offset = static_cast<std::int32_t>(End - B.Buffer);
            // CR LF is one line end, also across two buffers.
            if (Get_Byte(B) == '\r' && B.Offset != B.Count && B.Buffer[B.Offset] == '\n') Get_Byte(B);
            return Line;
        }
        if (B.Count < Buffer_Size) {
            B.Offset = B.Count;
            return Line;
        }
        Refill(B);
    }
}

std::u16string Handle::Get_Line_Wide()
{
    Control_Block& B = *Open_Block();
    std::string Bytes;
    for (;;) {
        const auto* Buf = reinterpret_cast<const unsigned char*>(B.Buffer);
        std::int32_t I = B.Offset;
        std::int32_t P = I;
        while (P + 1 < B.Count && !Is_Wide_Line_End(Buf[P], Buf[P + 1])) P += 2;
        if (P + 1 < B.Count) {
            Bytes.append(B.Buffer + I, B.Buffer + P);
            B.Offset = P + 1;
            Get_Byte(B);
            break;
        }
        if (B.Count < Buffer_Size) {
            Bytes.append(B.Buffer + I, B.Buffer + B.Count);
            B.Offset = B.Count;
            break;
        }
        if ((Buffer_Size - I) % 2 == 0) {
            Bytes.append(B.Buffer + I, B.Buffer + Buffer_Size);
            Refill(B);
            continue;
        }
        // The last byte is the low half of a character whose high half opens
        // the next buffer.
        Bytes.append(B.Buffer + I, B.Buffer + Buffer_Size - 1);
        unsigned char Low = Buf[Buffer_Size - 1];
        Refill(B);
        if (B.Count == 0) {
            Bytes += static_cast<char>(Low);
            break;
        }
        unsigned char High = Get_Byte(B);
        if (Is_Wide_Line_End(Low, High)) break;
        Bytes += static_cast<char>(Low);
        Bytes += static_cast<char>(High);
    }
    if (Bytes.size() % 2 != 0) throw End_Error();
    std::u16string Line(Bytes.size() / 2, u'\0');
    for (std::size_t K = 0; K < Line.size(); ++K)
        Line[K] = static_cast<char16_t>(static_cast<unsigned char>(Bytes[2 * K])
                                        | (static_cast<unsigned char>(Bytes[2 * K + 1]) << 8));
    return Line;
}

void Handle::Put(const std::string& Data)
{
    Control_Block& B = *Open_Block();
    if (Data.empty()) return;
    // A handle open for reading has no write access: its bytes could never
    // reach the file.
    if (!B.Writing) throw Wrong_Mode();
    const char* Next = Data.data();
    std::size_t Remaining = Data.size();
    while (Remaining > 0) {
        std::size_t Room = static_cast<std::size_t>(Buffer_Size - B.Offset);
        if (Remaining < Room) {
            std::memcpy(B.Buffer + B.Offset, Next, Remaining);
            B.Offset += static_cast<std::int32_t>(Remaining);
            if (B.Offset > B.Count) B.Count = B.Offset;
            return;
        }
        std::memcpy(B.Buffer + B.Offset, Next, Room);
        Next += Room;
        Remaining -= Room;
        B.Offset = Buffer_Size;
        B.Count = Buffer_Size;
        Write_Buffer(B);
    }
}

void Handle::Put_Wide(const std::u16string& Data)
{
    if (Data.empty()) return;
    Put(Wide_Bytes(Data));
}

void Handle::Put_Line(const std::string& Data)
{
    std::string Line;
    Line.reserve(Data.size() + 2);
    Line += Data;
    Line += "\r\n";
    Put(Line);
}

void Handle::Put_Line_Wide(const std::u16string& Data) { Put_Wide(Data + u'\n'); }

void Handle::Set_Position(int New_Position)
{
    Control_Block& B = *Open_Block();
    if (B.Writing) throw Wrong_Mode();
    if (New_Position < 1) throw std::out_of_range("position below 1");
    std::int32_t Target = New_Position - 1;
    if (B.Start <= Target && Target - B.Start < B.Count) {
        B.Offset = Target - B.Start;
        return;
    }
    Seek(B, Target);
    Refill(B);
    B.Start = Target;
}

int Handle::Position() const
{
    const Control_Block& B = *Open_Block();
    return B.Start + B.Offset + 1;
}

void Handle::Flush()
{
    Control_Block& B = *Open_Block();
    if (B.Writing) Write_Buffer(B);
    System::Flush(B.File);
}

void Handle::Close() { Close_Block(*Open_Block()); }

} // namespace Windows::Files::Io
