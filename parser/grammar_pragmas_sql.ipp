// Grammar: pragmas and embedded sql.
// Included by ada95_parser.hpp.

namespace Ada95 {

// pragma_statement ::= PRAGMA identifier ["(" arguments ")"]
template <class A>
bool Ada95_Parser<A>::Pragma_Statement()
{
    return false; // not written yet
}

// pragma_item ::= pragma_statement ";"
template <class A>
bool Ada95_Parser<A>::Pragma_Item()
{
    return false; // not written yet
}

// pragma_list ::= {pragma_item}
template <class A>
bool Ada95_Parser<A>::Pragma_List()
{
    return false; // not written yet
}

// inline_argument ::= operator_symbol | identifier
template <class A>
bool Ada95_Parser<A>::Inline_Argument()
{
    return false; // not written yet
}

// sql_statement ::= "exec" {token} ";"
template <class A>
bool Ada95_Parser<A>::Sql_Statement()
{
    return false; // not written yet
}

} // namespace Ada95
