#pragma once
// The word lists that every Ada parser instance consults (attribute
// designators, the words of embedded SQL, the Boolean literal names and the
// predefined type names), and their standard contents. An owner builds them
// at start-up; the parser copies them into its own lookup tables when it is
// created.

#include "foundation/text_list.hpp"

namespace Ada95 {

struct Word_Lists {
    Text::List Attribute_Names;          // the 81 language-defined designators
    Text::List Extended_Attribute_Names; // the 46 implementation-defined ones
    Text::List Boolean_Literal_Names;    // FALSE, TRUE
    Text::List Predefined_Type_Names;    // BOOLEAN ... WIDE_STRING
    // The words of embedded SQL (SQL_Words): EXEC, the words that start an
    // SQL statement besides SELECT, and FROM, INSERT and INTO.
    Text::List SQL_Exec_Words;
    Text::List SQL_Clause_Words;
    Text::List SQL_From_Words;
    Text::List SQL_Insert_Words;
    Text::List SQL_Into_Words;
};

// The lists with their standard contents, in the order given, built anew
// by each call.
Word_Lists Standard_Word_Lists();

} // namespace Ada95
