#pragma once
// Linux backend helper: one registry root kept as a text file in the
// registry-export form, so that a person can read and edit it:
//
//   REGEDIT4
//
//   [Software\Ossory\Vorn]
//   "Log"="/var/log/vorn.log"
//   "Log Limit"=dword:000186a0
//
// The optional first line REGEDIT4; for each key a header naming the key
// below the root ("[]" is the root itself); then its values: "name" (or @
// for the default value) = a string in quotes with \\ and \" escaped,
// dword: and eight hexadecimal digits, hex: bytes (REG_BINARY) or hex(N):
// bytes of type N, separated by commas; a line ending in "\" continues a
// list of bytes. A key exists when it has a header or a key below it has.
// Key and value names compare ignoring letter case; a later line for the
// same value wins.
//
// Changes keep every other line of the file as it stands (blank lines,
// lines this reader does not understand), so editing by hand and by the
// program can go together.

#include <cstdint>
#include <string>
#include <vector>

namespace Registry_File {

struct Value {
    std::uint32_t Type = 0;
    std::string Data;
};

class Document {
public:
    // Reads Text; each line that cannot be read is kept as it stands and
    // described in Problems ("line 3: ...").
    static Document Parse(const std::string& Text, std::vector<std::string>& Problems);

    // The file's text after the changes.
    std::string Text() const;

    // True for a valid key path: "" (the root) or names separated by "\",
    // none of them empty.
    static bool Valid_Path(const std::string& Path);

    bool Key_Exists(const std::string& Path) const;
    // The value, or null when the key or the value is missing.
    const Value* Find(const std::string& Path, const std::string& Name) const;

    // Adds a header for Path unless the key exists.
    void Create_Key(const std::string& Path);
    // Replaces the value, or adds it to the key's section (or a new one).
    void Set(const std::string& Path, const std::string& Name, const Value& New_Value);

    // The line that stores a value, in the form the file uses.
    static std::string Format(const std::string& Name, const Value& V);

private:
    enum class Kind { Other, Header, Entry };
    struct Line {
        std::string Raw; // the physical lines, joined by "\n"
        Kind What = Kind::Other;
        std::string Key;  // the section's key (header and entry lines)
        std::string Name; // entry lines
        Value Data;       // entry lines
    };
    void Start_If_Empty();
    // Appends a section header for Path, a blank line before it (an empty
    // file first gets its version line).
    void Append_Header(const std::string& Path);
    std::vector<Line> Lines;
};

} // namespace Registry_File
