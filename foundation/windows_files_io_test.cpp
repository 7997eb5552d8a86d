/*
 * Checks buffered files on real files in a scratch folder: a test puts bytes on disk and reads
 * them through a Handle, or writes through a Handle and then looks at the disk. Positions count
 * from 1 and the buffer holds 500 bytes, so several inputs end at or near a multiple of 500. A
 * writing handle keeps bytes back until the buffer fills, it is flushed or closed, or its last
 * copy goes, so the inner blocks decide when contents can be compared. They also release the file,
 * since an open writer shuts other handles out.
 */
#include "foundation/windows_files_io.hpp"

#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

namespace {

using Windows::Files::Io::Handle;
namespace Io = Windows::Files::Io;
using Test_Support::Read_File;
using Test_Support::Write_File;

class Files_Io : public ::testing::Test {
protected:
    std::string Name(const std::string& File = "file.txt") const { return Scratch / File; }

    // Every line of a file with the given bytes, read until End_Of_File.
    std::vector<std::string> Lines_Of(const std::string& Bytes)
    {
        Write_File(Name(), Bytes);
        Handle File = Handle::Open(Name(), false);
        // The limit of 100 lines ends the loop even if End_Of_File never turns true, so such a
        // failure shows as a wrong list and not as a hang.
        std::vector<std::string> Lines;
        while (!File.End_Of_File() && Lines.size() < 100) Lines.push_back(File.Get_Line());
        EXPECT_EQ("", File.Get_Line()); // at the end, every time
        EXPECT_EQ("", File.Get_Line());
        return Lines;
    }

    std::uint64_t Size_Of(const std::string& File) const
    {
        // The size comes from the file system and not from the handle, so bytes that still wait in
        // a buffer are not counted. The tests use this to see when a write happens.
        return std::filesystem::file_size(Test_Support::Native(Name(File)));
    }

    Test_Support::Scratch_Folder Scratch;
};

using Lines = std::vector<std::string>;

// CR LF is one line end but LF CR is two, so "a\n\rb" has an empty line between a and b. CR, LF,
// VT and FF each end a line on their own. A line end that closes the file starts no further line:
// "a\nb\n" gives two lines, and an empty file gives none.
TEST_F(Files_Io, Line_Ends)
{
    struct Case {
        std::string Bytes;
        Lines Expected;
    } Cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\vb", {"a", "b"}},
        {"a\fb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"last line without end", {"last line without end"}},
        {std::string(499, 'x') + "\r\ny", {std::string(499, 'x'), "y"}}, // CR byte 500, LF byte 501
        {std::string(499, 'x') + "\n\ny", {std::string(499, 'x'), "", "y"}},
        {std::string(1200, 'l') + "\r\nz", {std::string(1200, 'l'), "z"}},
        {std::string(1000, 'm'), {std::string(1000, 'm')}}, // a multiple of the buffer, no line end
    };
    // Only the first 20 bytes label a failure, because some inputs are longer than 1000 bytes.
    for (const Case& C : Cases) EXPECT_EQ(C.Expected, Lines_Of(C.Bytes)) << C.Bytes.substr(0, 20);
}

TEST_F(Files_Io, Put_Line_Writes_Cr_Lf_Through_The_Buffer)
{
    {
        Handle File = Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read);
        EXPECT_EQ(1, File.Position());
        EXPECT_TRUE(File.End_Of_File());
        File.Put_Line("first");
        File.Put("se");
        File.Put("");
        File.Put_Line("cond");
        // "first" and "second" with their line ends take 7 + 8 = 15 bytes, so the next byte has
        // position 16, although nothing is on disk yet.
        EXPECT_EQ(16, File.Position());
        EXPECT_EQ("", File.Get_Line()); // a writing handle reads nothing
        EXPECT_EQ(0u, Size_Of("file.txt")); // all still in the buffer
    }
    EXPECT_EQ("first\r\nsecond\r\n", Read_File(Name()));
}

TEST_F(Files_Io, The_Buffer_Is_Written_When_It_Is_Full)
{
    Handle File = Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::None);
    // One byte short of a full buffer, so nothing may be written yet.
    File.Put(std::string(499, 'a'));
    EXPECT_EQ(0u, Size_Of("file.txt"));
    // The 500th byte fills the buffer, which is written at once and does not wait for the next
    // Put.
    File.Put("b");
    EXPECT_EQ(500u, Size_Of("file.txt"));
    File.Put(std::string(1001, 'c')); // two more full buffers and one byte
    EXPECT_EQ(1500u, Size_Of("file.txt"));
    File.Flush();
    EXPECT_EQ(1501u, Size_Of("file.txt"));
    // 499 + 1 + 1001 = 1501 bytes were put, and the position is that of the byte after them.
    EXPECT_EQ(1502, File.Position());
}

TEST_F(Files_Io, Create_Empties_Or_Refuses_An_Existing_File)
{
    Write_File(Name(), "old contents");
    EXPECT_THROW(Handle::Create(Name(), Io::Existing_File::Refuse, Io::Sharing::Read), Io::Creation_Failure);
    EXPECT_EQ("old contents", Read_File(Name()));
    // Closing the temporary handle releases the file before Read_File looks at it.
    Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read).Close();
    EXPECT_EQ("", Read_File(Name()));
    // Create makes a file but no folders, so a missing folder is a failure.
    EXPECT_THROW(Handle::Create(Scratch / "nowhere\\file.txt", Io::Existing_File::Empty, Io::Sharing::Read),
                 Io::Creation_Failure);
}

TEST_F(Files_Io, Append_Starts_At_The_End)
{
    Write_File(Name(), "0123456789");
    {
        Handle File = Handle::Open(Name(), true);
        // Ten bytes are there already, so the first appended byte gets position 11.
        EXPECT_EQ(11, File.Position());
        File.Put("abc");
        EXPECT_EQ(14, File.Position());
        EXPECT_THROW(File.Reset(), Io::Wrong_Mode);
        EXPECT_THROW(File.Set_Position(1), Io::Wrong_Mode);
    }
    EXPECT_EQ("0123456789abc", Read_File(Name()));
    // Opening requires an existing file in both modes; appending does not create one.
    EXPECT_THROW(Handle::Open(Name("missing.txt"), false), Io::File_Not_Found);
    EXPECT_THROW(Handle::Open(Name("missing.txt"), true), Io::File_Not_Found);
    EXPECT_THROW(Handle::Open(Scratch.Path(), false), Io::File_Not_Found); // a directory
}

TEST_F(Files_Io, Positioning_Inside_And_Outside_The_Buffer)
{
    std::string Bytes;
    for (int I = 0; I < 1200; ++I) Bytes += static_cast<char>('A' + I % 26);
    // The line feed is byte 1201, so the whole file is a single line of 1200 letters.
    Bytes += "\n";
    Write_File(Name(), Bytes);
    Handle File = Handle::Open(Name(), false);
    File.Set_Position(27);
    EXPECT_EQ(27, File.Position());
    // Position 27 is index 26, which leaves 1200 - 26 = 1174 letters of the line.
    EXPECT_EQ(Bytes.substr(26, 1174), File.Get_Line());
    EXPECT_TRUE(File.End_Of_File());
    File.Set_Position(500); // the byte just before the last buffer's first byte
    // Position 500 is index 499, which leaves 1200 - 499 = 701 letters.
    EXPECT_EQ(Bytes.substr(499, 701), File.Get_Line());
    File.Reset();
    EXPECT_EQ(1, File.Position());
    EXPECT_EQ(Bytes.substr(0, 1200), File.Get_Line());
    File.Set_Position(5000); // beyond the end
    EXPECT_TRUE(File.End_Of_File());
    EXPECT_EQ("", File.Get_Line());
    // Positions start at 1, so 0 is refused, while a position beyond the end is accepted and reads
    // as the end of the file.
    EXPECT_THROW(File.Set_Position(0), std::out_of_range);
}

TEST_F(Files_Io, Copies_Share_One_File)
{
    Handle First = Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read);
    {
        Handle Second = First;
        EXPECT_TRUE(Second == First);
        Second.Put("abc");
    }
    EXPECT_EQ(0u, Size_Of("file.txt")); // a copy went, the file stays open
    Handle Third;
    Third = First;
    Third = Third; // assigning a handle to itself keeps the block
    First = Third;
    // The three bytes went in through Second, yet First has moved too: position and buffer belong
    // to the shared block and not to a copy.
    EXPECT_EQ(4, First.Position());
    Third.Close(); // closes every copy
    EXPECT_EQ(3u, Size_Of("file.txt"));
    EXPECT_THROW(First.Put("x"), Io::Bad_Handle);
    EXPECT_THROW(First.Close(), Io::Bad_Handle);
    EXPECT_THROW(First.Position(), Io::Bad_Handle);
    EXPECT_TRUE(First.End_Of_File()); // still answers from the block
    // Putting an empty wide string does nothing, so it does not throw even on a closed file.
    EXPECT_NO_THROW(First.Put_Wide(u""));
    // A closed handle still refers to its block and so differs from one that was never made.
    EXPECT_FALSE(First == Handle());
}

TEST_F(Files_Io, The_Last_Copy_Writes_And_Closes)
{
    {
        Handle File = Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read);
        File.Put("pending");
    }
    EXPECT_EQ("pending", Read_File(Name()));
    // The temporary handle goes at the end of this statement, which writes the "!" and releases
    // the file for the next line.
    Handle::Open(Name(), true).Put("!");
    EXPECT_EQ("pending!", Read_File(Name()));
    Handle Reopened = Handle::Open(Name(), false); // nothing holds the file any more
    EXPECT_EQ("pending!", Reopened.Get_Line());
}

TEST_F(Files_Io, A_Handle_That_Was_Never_Made)
{
    Handle None;
    // A closed handle can still answer this from its block; a handle that was never made has no
    // block, so the same question throws.
    EXPECT_THROW(None.End_Of_File(), Io::Bad_Handle);
    EXPECT_THROW(None.Get_Line(), Io::Bad_Handle);
    EXPECT_THROW(None.Put("x"), Io::Bad_Handle);
    EXPECT_THROW(None.Flush(), Io::Bad_Handle);
    EXPECT_THROW(None.Close(), Io::Bad_Handle);
    EXPECT_NO_THROW(None.Put_Wide(u""));
    Handle Copy = None;
    EXPECT_TRUE(Copy == None);
}

TEST_F(Files_Io, Bytes_Put_Into_A_Reading_Handle_Are_Refused)
{
    Write_File(Name(), "contents\n");
    Handle File = Handle::Open(Name(), false);
    EXPECT_THROW(File.Put("lost"), Io::Wrong_Mode);
    EXPECT_THROW(File.Put_Line("lost"), Io::Wrong_Mode);
    EXPECT_THROW(File.Put_Wide(u"lost"), Io::Wrong_Mode);
    // The refused calls have neither moved the reading position nor touched the buffer, so the
    // line is still read from its start.
    EXPECT_EQ("contents", File.Get_Line());
    File.Close();
    EXPECT_EQ("contents\n", Read_File(Name()));
}

TEST_F(Files_Io, Wide_Lines)
{
    {
        Handle File = Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read);
        File.Put_Line_Wide(u"\u00E9t\u00E9");
        File.Put_Wide(u"\u20AC");
        File.Put_Wide(u"\r\n"); // two line ends in a wide file
    }
    // Each character takes two bytes, low byte first, with no mark at the start of the file.
    // Put_Line_Wide ends a line with a line feed alone, unlike Put_Line. That makes 4 + 1 + 2 = 7
    // characters, and the length 14 is given because the literal contains zero bytes.
    EXPECT_EQ(std::string("\xE9\0t\0\xE9\0\n\0\xAC\x20\r\0\n\0", 14), Read_File(Name()));
    Handle File = Handle::Open(Name(), false);
    EXPECT_EQ(u"\u00E9t\u00E9", File.Get_Line_Wide());
    EXPECT_EQ(u"\u20AC", File.Get_Line_Wide());
    // The CR has ended the line before, so the LF after it ends an empty one.
    EXPECT_EQ(u"", File.Get_Line_Wide());
    EXPECT_TRUE(File.End_Of_File());

    Write_File(Name("odd.txt"), std::string("a\0b\n\0c\0", 7));
    Handle Odd = Handle::Open(Name("odd.txt"), false);
    EXPECT_THROW(Odd.Get_Line_Wide(), Io::End_Error); // "a\0b" then the low byte of a line end
}

TEST_F(Files_Io, Wide_Lines_Across_Buffers)
{
    // A line end split over two buffers: its low byte is byte 500.
    std::u16string Long(249, u'x');
    std::string Bytes;
    Bytes += 'y'; // one byte ahead shifts every character by one
    for (char16_t Ch : Long) Bytes += static_cast<char>(Ch), Bytes += '\0';
    // The 'y' and 249 characters of two bytes fill 1 + 498 = 499 bytes, so the line feed is byte
    // 500 and its zero byte is byte 501.
    Bytes += std::string("\n\0z\0", 4);
    Write_File(Name(), Bytes);
    Handle File = Handle::Open(Name(), false);
    // Skips the 'y'; from position 1 the bytes would pair up wrongly.
    File.Set_Position(2);
    EXPECT_EQ(Long, File.Get_Line_Wide());
    EXPECT_EQ(u"z", File.Get_Line_Wide());
    EXPECT_TRUE(File.End_Of_File());
}

TEST_F(Files_Io, Wide_Names)
{
    std::u16string Wide;
    // The step through unsigned char keeps a byte above 0x7F from being sign-extended: 0xE9
    // becomes 0x00E9 and not 0xFFE9.
    for (char Ch : Name("caf")) Wide += static_cast<char16_t>(static_cast<unsigned char>(Ch));
    Wide += u"\u00E9.txt";
    {
        Handle File = Handle::Create_Wide(Wide, Io::Existing_File::Empty, Io::Sharing::Read);
        File.Put_Line("wide");
    }
    EXPECT_EQ("wide", Handle::Open_Wide(Wide, false).Get_Line());
    EXPECT_THROW(Handle::Open_Wide(Wide + u"x", false), Io::File_Not_Found);
}

TEST_F(Files_Io, A_Writer_Excludes_Other_Handles)
{
    Write_File(Name(), "kept\r\n");
    {
        Handle Writer = Handle::Open(Name(), true);
        EXPECT_THROW(Handle::Open(Name(), false), Io::File_Not_Found);
        EXPECT_THROW(Handle::Open(Name(), true), Io::File_Not_Found);
        EXPECT_THROW(Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read), Io::Creation_Failure);
    }
    EXPECT_EQ("kept\r\n", Read_File(Name())); // the refused Create did not empty it
    Handle Reader = Handle::Open(Name(), false);
    Handle Second_Reader = Handle::Open(Name(), false); // readers share
    // The exclusion works both ways: open readers keep out an appending handle and a Create.
    EXPECT_THROW(Handle::Open(Name(), true), Io::File_Not_Found);
    EXPECT_THROW(Handle::Create(Name(), Io::Existing_File::Empty, Io::Sharing::Read), Io::Creation_Failure);
    EXPECT_EQ("kept", Second_Reader.Get_Line());
    EXPECT_EQ("kept\r\n", Read_File(Name()));
}

} // namespace
