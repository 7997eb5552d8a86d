#pragma once
// The two parsers of unit analysis: the Ada parser instance A95 with the
// actions of unit analysis, and the comment-command tokenizer Cmd, which
// knows the style command's words only.

#include "foundation/enum_rows.hpp"
#include "parser/ada95_parser.hpp"
#include "parser/keyword_parser.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Torvane_Unit {

struct Unit_Actions;
using Unit_Parser = Ada95::Ada95_Parser<Unit_Actions>;

// What unit analysis does at the parser's events; every other event is the
// empty one of Null_Actions. The scope actions call their continuations,
// so that the parse of each scope goes on as in any other instance; those
// of bodies also follow which bodies are open (Library_Units).
struct Unit_Actions : Ada95::Null_Actions {
    // The line source (Read_Source_Line): a view of the line, which stays
    // as it is until two more lines have been asked for.
    void Read_Source_Line(Unit_Parser& P, int Max, std::string_view Quotes, std::string_view& Line,
                          int& Line_Number);
    // Collect_Bad_Identifier: an identifier that failed the casing rule is
    // put at the front of the collected names, once per spelling.
    void Report_Problem(Unit_Parser& P);
    // Reference_Action: a declared name that was collected moves to the
    // referenced names; a marked dependency ends here.
    void Declared_In_Specification(Unit_Parser& P);
    // Dependency_Action: the full name of a with'ed unit joins the
    // dependency list.
    void At_With_Clause_Name(Unit_Parser& P);
    // Stop_Action: a dependency is read up to its first private part.
    void At_Private_Part(Unit_Parser& P);
    // A unit declared by a simple name after a body has begun, noted at
    // library level.
    void Add_Declared_Unit(Unit_Parser& P);
    // A library unit that is a package specification, noted.
    void At_Library_Package_Specification(Unit_Parser& P);

    // What the subunits of body stubs use (Subunit_Reader): declarations,
    // uses and references, regions and body stubs.
    void Declare_Name(Unit_Parser& P);
    void At_Declaration(Unit_Parser& P);
    void Declare_Type(Unit_Parser& P);
    void Declare_Loop_Parameter(Unit_Parser& P);
    void Use_Object(Unit_Parser& P);
    void Use_Name(Unit_Parser& P);
    void Use_Exception(Unit_Parser& P);
    void At_Pragma(Unit_Parser& P);
    void Add_Reference(Unit_Parser& P);
    void At_Body_Stub(Unit_Parser& P);

    void Package_Body_Scope(Unit_Parser& P);
    void Subprogram_Body_Scope(Unit_Parser& P);
    void Task_Body_Scope(Unit_Parser& P);
    void Entry_Body_Scope(Unit_Parser& P);
    void Block_Scope(Unit_Parser& P);
    void Loop_Scope(Unit_Parser& P);
    void Private_Part_Scope(Unit_Parser& P);
};

// The words of the unit-marking command.
enum class Command_Keyword : std::uint8_t {
    KEYWORD_STYLE,
    KEYWORD_NONE,
    KEYWORD_TORVANE,
    KEYWORD_TORVANE_95,
    KEYWORD_OSSORY,
};
constexpr int Command_Keyword_Count = static_cast<int>(Command_Keyword::KEYWORD_OSSORY) + 1;
static_assert(Enum_Rows::Counts<Command_Keyword, Command_Keyword_Count>(), "Command_Keyword_Count counts every enumerator");

enum class Command_Symbol : std::uint8_t { Colon };
constexpr int Command_Symbol_Count = static_cast<int>(Command_Symbol::Colon) + 1;
static_assert(Enum_Rows::Counts<Command_Symbol, Command_Symbol_Count>(), "Command_Symbol_Count counts every enumerator");

// The literal's image, such as "KEYWORD_TORVANE_95", and the symbol's text.
const char* Image(Command_Keyword Keyword);
const char* Symbol_Image(Command_Symbol Symbol);
// The tokenizer tables of the keywords and symbols, made when the program
// is built (parser/kernel_tables.hpp).
const Text_Parser::Tables& Command_Kernel_Tables();

struct Command_Words {
    using Keyword = Command_Keyword;
    using Symbol = Command_Symbol;
    static constexpr int Keyword_Count = Command_Keyword_Count;
    static constexpr int Symbol_Count = Command_Symbol_Count;
    static constexpr int Line_Limit = 255;
    static constexpr bool Latin_1 = false;
    static std::string_view Keyword_Image(Keyword K) { return Image(K); }
    static std::string_view Symbol_Image(Symbol S) { return Torvane_Unit::Symbol_Image(S); }
    static const Text_Parser::Tables& Kernel_Tables() { return Command_Kernel_Tables(); }
};

// The comment-command tokenizer: its line source delivers nothing, so its
// input is exactly the text set into it.
using Command_Parser = Ada95::Keyword_Parser<Command_Words>;

Unit_Parser& A95();
Command_Parser& Cmd();

// Whether the source open in the package state holds Word (lower-case ASCII
// letters) in any letter case in the text that the parser reads of it: the
// pieces that its line source gives, each without its comment. Reads it to
// its end (or to Word).
bool Source_Holds_Word(std::string_view Word);

// False when the bytes of file Name, as stored, do not hold Word (lower-case
// ASCII letters) in any letter case, so that no text the parser reads of it
// does; true otherwise, and also for a file that cannot be read, tells no
// size or may hold unwritten parts, which only its lines can tell. Reads it
// in blocks, without lines.
bool File_May_Hold_Word(const std::string& Name, std::string_view Word);

// Which of the words SEPARATE and TORVANE the file Name, open in the package
// state and not yet read from, may hold, as File_May_Hold_Word tells it:
// searched in the source's buffer when that holds the whole file, else in
// the file's bytes read again in blocks. A file without SEPARATE holds no
// body stub and no subunit; one without TORVANE carries no unit-marking
// command.
struct Words_Held {
    bool Separate = true;
    bool Torvane = true;
};
Words_Held Words_In_Open_Source(const std::string& Name);
// The same for Word alone (lower-case ASCII letters).
bool Open_Source_May_Hold_Word(const std::string& Name, std::string_view Word);

// Interprets the text after "-->" of a comment: STYLE ":" TORVANE or
// TORVANE_95 marks the unit, and outside a dependency forgets the names
// collected so far. Anything else, and any failure while the text is read,
// has no effect.
void Parse_Command(std::string_view Text);

} // namespace Torvane_Unit

// The parser is compiled once, in unit_actions.cpp.
extern template class Ada95::Ada95_Parser<Torvane_Unit::Unit_Actions>;
