/*
 * Exercises the registry document on text held in memory: reading, lookup, reports on bad lines,
 * changes and the written form. Most tests parse a short text, look at values through a helper
 * that joins type and bytes into one string, and compare the whole output, so an unwanted change
 * to a neighbouring line shows up as well.
 */
#include "foundation/registry_file.hpp"

#include <gtest/gtest.h>

namespace {

using Registry_File::Document;
using Registry_File::Value;

// Holds each data form once or more, including a continued list, escaped quotes in a name and a
// key whose parents have no header.
const std::string Example = "REGEDIT4\n"
                            "\n"
                            "[Software\\Ossory\\Vorn]\n"
                            "\"Log\"=\"/var/log/vorn.log\"\n"
                            "\"Log Limit\"=dword:000186a0\n"
                            "\n"
                            "[Software\\Ossory\\Marlock\\Options]\n"
                            "@=\"default\"\n"
                            "\"Quoted \\\"Name\\\"\"=\"C:\\\\Sources\\\\\"\n"
                            "\"Bytes\"=hex:01,02,\\\n"
                            "  ff\n"
                            "\"Expand\"=hex(2):25,00\n";

Document Parse(const std::string& Text, std::vector<std::string>* Problems = nullptr)
{
    std::vector<std::string> Ignored;
    return Document::Parse(Text, Problems ? *Problems : Ignored);
}

// Puts the type number before the raw bytes, so one comparison covers both; a missing value gives
// a text without a colon.
std::string Data_Of(const Document& D, const std::string& Key, const std::string& Name)
{
    const Value* V = D.Find(Key, Name);
    return V ? std::to_string(V->Type) + ":" + V->Data : "missing";
}

TEST(Registry_File, Reads_The_Export_Form)
{
    std::vector<std::string> Problems;
    Document D = Parse(Example, &Problems);
    EXPECT_TRUE(Problems.empty());
    // The explicit length keeps the terminating NUL in the expected string: 2 for "1:", 17 for the
    // path and 1 for the NUL.
    EXPECT_EQ(std::string("1:/var/log/vorn.log\0", 20), Data_Of(D, "software\\ossory\\VORN", "LOG"));
    // 0x000186a0 with the low byte first.
    EXPECT_EQ(std::string("4:\xa0\x86\x01\0", 6), Data_Of(D, "Software\\Ossory\\Vorn", "Log Limit"));
    const std::string Options = "Software\\Ossory\\Marlock\\Options";
    EXPECT_EQ(std::string("1:default\0", 10), Data_Of(D, Options, ""));
    EXPECT_EQ(std::string("1:C:\\Sources\\\0", 14), Data_Of(D, Options, "Quoted \"Name\""));
    EXPECT_EQ("3:\x01\x02\xff", Data_Of(D, Options, "Bytes"));
    EXPECT_EQ(std::string("2:%\0", 4), Data_Of(D, Options, "Expand"));
    EXPECT_EQ("missing", Data_Of(D, Options, "Log"));
    // The key exists only as a parent, and a lookup does not descend into the keys below it.
    EXPECT_EQ("missing", Data_Of(D, "Software\\Ossory", "Log"));

    for (const char* Key : {"", "Software", "SOFTWARE\\ossory", "Software\\Ossory\\Marlock"})
        EXPECT_TRUE(D.Key_Exists(Key)) << Key;
    // "Soft" and "Vor" are beginnings of real names and must not count as keys.
    for (const char* Key : {"Soft", "Software\\Ossory\\Vor", "Software\\Ossory\\Vorn\\Sub", "Other"})
        EXPECT_FALSE(D.Key_Exists(Key)) << Key;
    EXPECT_EQ(Example, D.Text()); // read, then written back unchanged
}

TEST(Registry_File, A_Later_Line_For_The_Same_Value_Wins)
{
    // The headers differ in case as well, so both sections belong to one key.
    Document D = Parse("[K]\n\"v\"=\"first\"\n[k]\n\"V\"=\"second\"\n");
    EXPECT_EQ(std::string("1:second\0", 9), Data_Of(D, "K", "v"));
}

TEST(Registry_File, Malformed_Lines_Are_Reported_And_Kept)
{
    const std::string Text = "REGEDIT4\n"
                             "[Good]\n"
                             "\"a\"=\"1\"\n"
                             "; a note\n"
                             "\"b\"=\"C:\\path\"\n" // an unescaped backslash
                             "\"c\"=dword:123456789\n"
                             "[Bad\\\\Key]\n"
                             "\"d\"=\"lost\"\n"
                             "[Open\n"
                             "[Good]\n"
                             "\"e\"=dword:1\n";
    std::vector<std::string> Problems;
    Document D = Parse(Text, &Problems);
    ASSERT_EQ(6u, Problems.size());
    EXPECT_EQ("line 4: not a value: ; a note", Problems[0]);
    EXPECT_EQ("line 5: not a value: \"b\"=\"C:\\path\"", Problems[1]);
    EXPECT_EQ("line 7: not a key: [Bad\\\\Key]", Problems[3]);
    EXPECT_EQ("line 8: value outside a key: \"d\"=\"lost\"", Problems[4]);
    EXPECT_EQ("line 9: not a key: [Open", Problems[5]);
    EXPECT_EQ(std::string("1:1\0", 4), Data_Of(D, "Good", "a"));
    EXPECT_EQ("missing", Data_Of(D, "Good", "b"));
    // One digit is enough for a dword, and the value sits in the second [Good] section, which
    // continues the same key.
    EXPECT_EQ(std::string("4:\1\0\0\0", 6), Data_Of(D, "Good", "e"));
    EXPECT_FALSE(D.Key_Exists("Bad"));
    D.Set("Good", "a", Value{1, std::string("2\0", 2)});
    std::string Expected = Text;
    // 7 is the length of the text "a"="1" with its quotes.
    Expected.replace(Expected.find("\"a\"=\"1\""), 7, "\"a\"=\"2\"");
    EXPECT_EQ(Expected, D.Text()); // the rest stands as it was
}

TEST(Registry_File, Changes_Go_Where_A_Person_Would_Put_Them)
{
    Document D = Parse("REGEDIT4\n\n[A]\n\"x\"=\"1\"\n\n[B]\n\"y\"=\"2\"\n");
    // Goes after "x" and before the blank line that closes the section.
    D.Set("a", "New", Value{4, std::string("\x0a\0\0\0", 4)});
    // The line keeps its spelling "y" although the call says "Y".
    D.Set("B", "Y", Value{1, std::string("3\0", 2)});
    // Adds nothing, as the key has a header.
    D.Create_Key("A");
    D.Create_Key("C\\D");
    D.Set("C", "z", Value{1, std::string("\0", 1)}); // C exists as the parent of C\D
    // An empty name is written as "@".
    D.Set("E", "", Value{1, std::string("e\0", 2)});
    EXPECT_EQ("REGEDIT4\n\n[A]\n\"x\"=\"1\"\n\"New\"=dword:0000000a\n\n[B]\n\"y\"=\"3\"\n\n[C\\D]\n\n[C]\n\"z\"=\"\"\n"
              "\n[E]\n@=\"e\"\n",
              D.Text());
}

TEST(Registry_File, A_New_File_Starts_With_Its_Version_Line)
{
    Document D = Parse("");
    // The root exists without a header, but its values still need a "[]" section to stand in.
    D.Set("", "At Root", Value{1, std::string("r\0", 2)});
    EXPECT_EQ("REGEDIT4\n\n[]\n\"At Root\"=\"r\"\n", D.Text());
    EXPECT_EQ(std::string("1:r\0", 4), Data_Of(Parse(D.Text()), "", "at root"));
}

// Each case is formatted, compared with the expected line and read back, so type and bytes must
// survive the round trip. The strings with a line break, without a NUL or with a NUL in the middle
// fall back to hex(1), and a dword of two bytes to hex(4). Type 11 shows that the number in
// brackets is hexadecimal. The last case does fit in quotes, with both characters escaped.
TEST(Registry_File, Values_That_A_Line_Cannot_Hold_Are_Written_As_Bytes)
{
    struct Case {
        std::uint32_t Type;
        std::string Data, Line;
    } Cases[] = {
        {1, std::string("two\nlines\0", 10), "\"v\"=hex(1):74,77,6f,0a,6c,69,6e,65,73,00"},
        {1, "no nul", "\"v\"=hex(1):6e,6f,20,6e,75,6c"},
        {1, std::string("a\0b\0", 4), "\"v\"=hex(1):61,00,62,00"},
        {4, "\x01\x02", "\"v\"=hex(4):01,02"},
        {3, "", "\"v\"=hex:"},
        {11, "\x01", "\"v\"=hex(b):01"},
        {1, std::string("\\\"\0", 3), "\"v\"=\"\\\\\\\"\""},
    };
    for (const Case& C : Cases) {
        Value V;
        V.Type = C.Type;
        V.Data = C.Data;
        EXPECT_EQ(C.Line, Document::Format("v", V));
        Document D = Parse("[K]\n" + C.Line + "\n");
        const Value* Back = D.Find("K", "v");
        // Ends the test here on a null pointer, which the next lines would dereference.
        ASSERT_NE(nullptr, Back) << C.Line;
        EXPECT_EQ(C.Type, Back->Type);
        EXPECT_EQ(C.Data, Back->Data);
    }
}

TEST(Registry_File, Key_Paths)
{
    for (const char* Path : {"", "A", "A\\B", "Software\\Ossory\\Vorn", "With Blanks\\x.y"})
        EXPECT_TRUE(Document::Valid_Path(Path)) << Path;
    // Covers an empty name at the start, at the end and in the middle, a lone separator, and a
    // control character.
    for (const char* Path : {"\\A", "A\\", "A\\\\B", "\\", "A\nB"}) EXPECT_FALSE(Document::Valid_Path(Path)) << Path;
}

} // namespace
