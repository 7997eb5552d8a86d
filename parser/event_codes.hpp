#pragma once
// The codes that pass between the parser and its owners: the kind of the
// statement just recognised, the point reached in an if statement, the class
// of an object declaration, the way a file is parsed and the kind of body
// whose statements are parsed. Each code keeps the byte value that the
// owners' checks were written against; the names are what the productions
// signal and what the actions compare with.

#include "parser/event_code_types.hpp"

#include <cstdint>
#include <string_view>

namespace Ada95 {

// The statement just recognised, read through the parser's Statement_Event
// when the At_Statement action runs. Each is signalled at the point named.
enum class Statement_Kind : std::uint8_t {
    Abort = 0,       // after ABORT, before the names
    Accept = 1,      // after ACCEPT, before the entry name
    Assignment = 2,  // after ":=", before the expression
    Block = 3,       // after DECLARE, or when BEGIN is next
    Case = 4,        // after CASE, before the selecting expression
    Exit_When = 5,   // exit with a condition: after WHEN, before the condition
    Delay = 6,       // after DELAY
    Entry_Call = 7,  // an entry call that opens a select statement, after its parameters
    Exit = 8,        // exit without a condition: after EXIT and the optional loop name
    For_Loop = 9,    // after FOR, before the loop parameter
    Goto = 10,       // after GOTO, before the label name
    If = 11,         // after IF, before If_Point::If
    Label = 12,      // after the label's identifier, before ">>"
    Loop = 13,       // a plain loop: after LOOP
    Null = 14,       // after NULL
    Call = 15,       // a statement that begins with a name and has no ":="
    Raise = 16,      // after RAISE, before the exception name
    // 17 is never signalled.
    Return = 18,     // after RETURN and the At_Return action
    Select = 19,     // after SELECT
    While_Loop = 20, // after WHILE, before the condition
};

// The point reached in an if statement, read through the parser's If_Event
// when the At_If action runs. An if statement gives If, Then, then for each
// ELSIF Elsif and Then, Else when it has an else part, and End_If; nested if
// statements nest these sequences.
enum class If_Point : std::uint8_t {
    If = 0,     // after IF, before the first condition
    End_If = 1, // after END IF
    Then = 2,   // after each THEN
    Elsif = 3,  // after ELSIF, before its condition
    Else = 4,   // after ELSE
};

// The class of an object declaration, read through the parser's
// Declaration_Class when the At_Declaration action runs.
enum class Declaration_Kind : std::uint8_t {
    Constant = 0,           // a constant or named number
    Exception = 1,          // an exception declaration
    Exception_Renaming = 2, // a renaming of one exception
    Variable = 3,           // a variable, or an object renaming
};

// The body whose declarative part and statements Body_Part parses.
enum class Body_Kind : std::uint8_t {
    Block = 0,
    Entry_Body = 1,
    Package_Body = 2,
    Task_Body = 3,
    Subprogram_Body = 4,
};

// The code's name as written above ("Null", "End_If", "Single_File"); "?"
// for a byte that names no code.
std::string_view Name_Of(Statement_Kind Kind);
std::string_view Name_Of(If_Point Point);
std::string_view Name_Of(Declaration_Kind Kind);
std::string_view Name_Of(Parse_Mode Mode);
std::string_view Name_Of(Body_Kind Kind);

} // namespace Ada95
