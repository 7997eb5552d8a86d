/*
 * Reads registry-export text into a list of lines and answers and changes keys and values on that
 * list, all in memory. Each line holds its raw text next to what was decoded from it: lookups use
 * the decoded part, and Text writes the raw parts back, so a line that no change touched comes out
 * as it was read, apart from its line ending. A change must therefore update both parts together,
 * with Format as the counterpart of the parsing helpers. Searches for values run from the end,
 * which makes the later of two equal lines win.
 */
#include "foundation/registry_file.hpp"

#include "foundation/text.hpp"

namespace Registry_File {

namespace {

bool Is_Blank(char Ch) { return Ch == ' ' || Ch == '\t'; }

std::string Trimmed(const std::string& S)
{
    std::size_t First = 0, Last = S.size();
    while (First < Last && Is_Blank(S[First])) ++First;
    while (Last > First && Is_Blank(S[Last - 1])) --Last;
    return S.substr(First, Last - First);
}

void Skip_Blanks(const std::string& S, std::size_t& Pos)
{
    while (Pos < S.size() && Is_Blank(S[Pos])) ++Pos;
}

// Gives -1 for a character that is no hexadecimal digit, which callers test before using the
// value.
int Hex_Value(char Ch)
{
    if (Ch >= '0' && Ch <= '9') return Ch - '0';
    if (Ch >= 'a' && Ch <= 'f') return Ch - 'a' + 10;
    if (Ch >= 'A' && Ch <= 'F') return Ch - 'A' + 10;
    return -1;
}

// A number of 1 to Max_Digits hexadecimal digits, the whole of Text.
bool Parse_Hex(const std::string& Text, std::size_t Max_Digits, std::uint32_t& Result)
{
    // Callers allow at most 8 digits, so the result fits in 32 bits.
    if (Text.empty() || Text.size() > Max_Digits) return false;
    Result = 0;
    for (char Ch : Text) {
        int V = Hex_Value(Ch);
        if (V < 0) return false;
        Result = Result * 16 + static_cast<std::uint32_t>(V);
    }
    return true;
}

// A string in quotes at S[Pos], with \\ and \" escaped; Pos moves past it.
bool Parse_Quoted(const std::string& S, std::size_t& Pos, std::string& Result)
{
    // Appends to Result, so the caller passes an empty string; on failure a part of the text may
    // already be in it.
    if (Pos >= S.size() || S[Pos] != '"') return false;
    for (++Pos; Pos < S.size(); ++Pos) {
        char Ch = S[Pos];
        if (Ch == '"') {
            ++Pos;
            return true;
        }
        if (Ch == '\\') {
            // A backslash before any other character is refused, so "C:\path" fails and has to be
            // written "C:\\path".
            if (Pos + 1 >= S.size() || (S[Pos + 1] != '\\' && S[Pos + 1] != '"')) return false;
            Ch = S[++Pos];
        }
        Result += Ch;
    }
    // The text ended before a closing quote was found.
    return false;
}

// Bytes written as two-digit hexadecimal numbers separated by commas.
bool Parse_Bytes(const std::string& Text, std::string& Result)
{
    std::string List = Trimmed(Text);
    // No bytes at all is a valid list: "hex:" gives an empty value.
    if (List.empty()) return true;
    std::size_t Start = 0;
    for (;;) {
        std::size_t Comma = List.find(',', Start);
        std::uint32_t Byte;
        // Without a further comma, Comma is npos and substr stops at the end of the list. An empty
        // item, as in "01,,02" or after a trailing comma, fails because Parse_Hex wants at least
        // one digit.
        if (!Parse_Hex(Trimmed(List.substr(Start, Comma - Start)), 2, Byte)) return false;
        Result += static_cast<char>(Byte);
        if (Comma == std::string::npos) return true;
        Start = Comma + 1;
    }
}

// The data after "=": a string, a dword or a list of bytes.
bool Parse_Data(const std::string& Text, Value& Result)
{
    std::size_t Pos = 0;
    if (!Text.empty() && Text[0] == '"') {
        Result.Type = 1;
        if (!Parse_Quoted(Text, Pos, Result.Data)) return false;
        Skip_Blanks(Text, Pos);
        // The stored data includes the terminating NUL, so "1" in quotes becomes two bytes; Format
        // takes it off again.
        Result.Data += '\0';
        // Anything but blanks after the closing quote makes the line unreadable.
        return Pos == Text.size();
    }
    if (Text.compare(0, 6, "dword:") == 0) {
        std::uint32_t V;
        if (!Parse_Hex(Trimmed(Text.substr(6)), 8, V)) return false;
        Result.Type = 4;
        // Stored low byte first whatever the machine's byte order: 000186a0 becomes a0 86 01 00.
        for (int I = 0; I < 4; ++I) Result.Data += static_cast<char>((V >> (8 * I)) & 0xFF);
        return true;
    }
    if (Text.compare(0, 4, "hex:") == 0) {
        Result.Type = 3;
        return Parse_Bytes(Text.substr(4), Result.Data);
    }
    if (Text.compare(0, 4, "hex(") == 0) {
        // For "hex(2):25,00" Close is 5, the type is the digit between the brackets and the bytes
        // start at position 7.
        std::size_t Close = Text.find("):", 4);
        if (Close == std::string::npos || !Parse_Hex(Text.substr(4, Close - 4), 8, Result.Type)) return false;
        return Parse_Bytes(Text.substr(Close + 2), Result.Data);
    }
    return false;
}

bool Same(const std::string& L, const std::string& R) { return Text::Equal(L, R, false); }

std::string Quoted(const std::string& S)
{
    std::string Result = "\"";
    for (char Ch : S) {
        if (Ch == '\\' || Ch == '"') Result += '\\';
        Result += Ch;
    }
    return Result + '"';
}

// A line break inside quotes would split the entry into two physical lines, so Format writes such
// a string as bytes.
bool Has_Line_Break(const std::string& S) { return S.find_first_of("\r\n") != std::string::npos; }

// Width is a minimum: 10 with width 2 gives "0a", 11 with width 1 gives "b", and a longer number
// is not cut. The loop runs at least once, so zero gives a digit.
std::string Hex_Digits(std::uint32_t V, int Width)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Result;
    do {
        Result.insert(Result.begin(), Digits[V & 0xF]);
        V >>= 4;
    } while (V != 0);
    if (static_cast<int>(Result.size()) < Width) Result.insert(0, Width - Result.size(), '0');
    return Result;
}

} // namespace

bool Document::Valid_Path(const std::string& Path)
{
    if (Path.empty()) return true;
    if (Path.front() == '\\' || Path.back() == '\\' || Path.find("\\\\") != std::string::npos) return false;
    // Control characters, a line break among them, could not stand in a one-line header. The cast
    // lets bytes above 0x7F pass where char is signed.
    for (char Ch : Path)
        if (static_cast<unsigned char>(Ch) < 0x20) return false;
    return true;
}

// Works in two passes: the text is split into physical lines, then each is classified as header,
// entry or other. A line that cannot be read stays in the list as Other, where lookups pass over
// it and Text still writes it.
Document Document::Parse(const std::string& Text, std::vector<std::string>& Problems)
{
    std::vector<std::string> Physical;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string::npos) End = Text.size();
        std::string Line = Text.substr(Start, End - Start);
        // Windows line ends are accepted, but Text writes a plain "\n" after each line.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Physical.push_back(Line);
        Start = End + 1;
    }

    Document D;
    bool In_Section = false;
    std::string Section;
    for (std::size_t I = 0; I < Physical.size(); ++I) {
        Line L;
        L.Raw = Physical[I];
        // Taken before continuation lines are consumed, so a problem names the line where the
        // entry begins.
        std::size_t Number = I + 1;
        std::string T = Trimmed(Physical[I]);
        if (T.empty() || (I == 0 && T == "REGEDIT4")) {
            D.Lines.push_back(L);
            continue;
        }
        if (T[0] == '[') {
            // A header without its closing bracket is given the path "\", which Valid_Path
            // rejects, so both kinds of bad header take the same branch.
            std::string Path = T.size() >= 2 && T.back() == ']' ? T.substr(1, T.size() - 2) : std::string("\\");
            if (Valid_Path(Path)) {
                L.What = Kind::Header;
                L.Key = Section = Path;
                In_Section = true;
            } else {
                Problems.push_back("line " + std::to_string(Number) + ": not a key: " + T);
                // Otherwise the values below a bad header would be added to the key before it.
                In_Section = false;
            }
            D.Lines.push_back(L);
            continue;
        }
        // name = data
        std::size_t Pos = 0;
        std::string Name;
        // "@" leaves Name empty, and the empty name is how the default value is stored and looked
        // up.
        bool Ok = T[0] == '@' ? (++Pos, true) : Parse_Quoted(T, Pos, Name);
        Skip_Blanks(T, Pos);
        Ok = Ok && Pos < T.size() && T[Pos] == '=';
        std::string Data = Ok ? Trimmed(T.substr(Pos + 1)) : std::string();
        if (Ok && Data.compare(0, 3, "hex") == 0) {
            // "hex:01,02,\" followed by "  ff" becomes "hex:01,02,ff". A backslash on the last
            // line of the text has nothing to join, stays in the data and makes it unreadable.
            while (!Data.empty() && Data.back() == '\\' && I + 1 < Physical.size()) {
                Data.pop_back();
                L.Raw += "\n" + Physical[++I];
                Data += Trimmed(Physical[I]);
            }
        }
        Ok = Ok && Parse_Data(Data, L.Data);
        if (!Ok) {
            Problems.push_back("line " + std::to_string(Number) + ": not a value: " + T);
            // Parse_Data may have filled in a part before it failed.
            L.Data = Value();
        } else if (!In_Section) {
            Problems.push_back("line " + std::to_string(Number) + ": value outside a key: " + T);
            L.Data = Value();
        } else {
            L.What = Kind::Entry;
            L.Key = Section;
            L.Name = Name;
        }
        D.Lines.push_back(L);
    }
    return D;
}

std::string Document::Text() const
{
    std::string Result;
    for (const Line& L : Lines) {
        Result += L.Raw;
        Result += '\n';
    }
    return Result;
}

bool Document::Key_Exists(const std::string& Path) const
{
    if (Path.empty()) return true;
    // The closing backslash limits the match to whole names: "Soft" does not match
    // "Software\Ossory", but "Software" does.
    std::string Below = Text::To_Lower(Path) + "\\";
    for (const Line& L : Lines) {
        if (L.What != Kind::Header) continue;
        if (Same(L.Key, Path) || Text::To_Lower(L.Key).compare(0, Below.size(), Below) == 0) return true;
    }
    return false;
}

// The pointer leads into Lines, so a later Set or Create_Key may leave it dangling.
const Value* Document::Find(const std::string& Path, const std::string& Name) const
{
    for (auto L = Lines.rbegin(); L != Lines.rend(); ++L)
        if (L->What == Kind::Entry && Same(L->Key, Path) && Same(L->Name, Name)) return &L->Data;
    return nullptr;
}

// Text with nothing but blank lines counts as empty and is replaced by the version line.
// Afterwards Lines has at least one element, which Append_Header needs for back().
void Document::Start_If_Empty()
{
    for (const Line& L : Lines)
        if (!Trimmed(L.Raw).empty()) return;
    Lines.clear();
    Line Version;
    Version.Raw = "REGEDIT4";
    Lines.push_back(Version);
}

// Path must be one that Valid_Path accepts for Parse to read the header back.
void Document::Append_Header(const std::string& Path)
{
    Start_If_Empty();
    if (!Trimmed(Lines.back().Raw).empty()) Lines.push_back(Line());
    Line Header;
    Header.What = Kind::Header;
    Header.Key = Path;
    Header.Raw = "[" + Path + "]";
    Lines.push_back(Header);
}

void Document::Create_Key(const std::string& Path)
{
    if (!Key_Exists(Path)) Append_Header(Path);
}

// Looks for the line that Find would return and rewrites it; otherwise adds an entry to the key's
// last section, or to a new section at the end.
void Document::Set(const std::string& Path, const std::string& Name, const Value& New_Value)
{
    for (auto L = Lines.rbegin(); L != Lines.rend(); ++L) {
        if (L->What == Kind::Entry && Same(L->Key, Path) && Same(L->Name, Name)) {
            L->Data = New_Value;
            // Keeps the name as the file spells it, and puts a single line in place of a list that
            // ran over several.
            L->Raw = Format(L->Name, New_Value);
            return;
        }
    }
    Line Entry;
    Entry.What = Kind::Entry;
    Entry.Key = Path;
    Entry.Name = Name;
    Entry.Data = New_Value;
    Entry.Raw = Format(Name, New_Value);
    // After the last value of the key's last section, before the blank lines
    // that close it.
    std::size_t Header = Lines.size();
    for (std::size_t I = Lines.size(); I-- > 0;)
        if (Lines[I].What == Kind::Header && Same(Lines[I].Key, Path)) {
            Header = I;
            break;
        }
    // Also reached for a key that exists only as the parent of another, since it has no header of
    // its own.
    if (Header == Lines.size()) {
        Append_Header(Path);
        Lines.push_back(Entry);
        return;
    }
    // With [A] at index 2, a value at 3, a blank at 4 and [B] at 5, At runs to 5 and steps back to
    // 4, so the blank line still parts the sections.
    std::size_t At = Header + 1;
    while (At < Lines.size() && Lines[At].What != Kind::Header) ++At;
    while (At > Header + 1 && Trimmed(Lines[At - 1].Raw).empty()) --At;
    Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(At), Entry);
}

std::string Document::Format(const std::string& Name, const Value& V)
{
    std::string Result = Name.empty() ? "@=" : Quoted(Name) + "=";
    // Quotes are used only when the one NUL is the last byte, because Parse_Data adds exactly that
    // one; other strings would not read back the same.
    if (V.Type == 1 && !V.Data.empty() && V.Data.back() == '\0'
        && V.Data.find('\0') == V.Data.size() - 1 && !Has_Line_Break(V.Data))
        return Result + Quoted(V.Data.substr(0, V.Data.size() - 1));
    if (V.Type == 4 && V.Data.size() == 4) {
        std::uint32_t D = 0;
        // Reverses the byte order of Parse_Data: a0 86 01 00 gives 000186a0. The cast keeps a byte
        // such as a0 from being sign-extended over the higher ones.
        for (int I = 3; I >= 0; --I) D = (D << 8) | static_cast<unsigned char>(V.Data[I]);
        return Result + "dword:" + Hex_Digits(D, 8);
    }
    // Also takes strings and dwords that did not fit their own form, so their type is kept in the
    // brackets.
    Result += V.Type == 3 ? std::string("hex:") : "hex(" + Hex_Digits(V.Type, 1) + "):";
    for (std::size_t I = 0; I < V.Data.size(); ++I) {
        if (I > 0) Result += ',';
        Result += Hex_Digits(static_cast<unsigned char>(V.Data[I]), 2);
    }
    return Result;
}

} // namespace Registry_File
