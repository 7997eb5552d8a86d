// Grammar: expressions.
// Included by ada95_parser.hpp.

namespace Ada95 {

// MINIMAL (for the frame's tests; the grammar replaces it): an expression is
// one primary, or nothing.
// expression ::= relation {logical_operator relation}
template <class A>
bool Ada95_Parser<A>::Expression()
{
    Nesting_Guard guard(*this);
    (void)this->Try(&Self::Primary);
    return true;
}

// expression_continuation ::= relation_continuation {logical_operator relation}
template <class A>
bool Ada95_Parser<A>::Expression_Continuation()
{
    return false; // not written yet
}

// relation ::= simple_expression [relational_operator simple_expression | [NOT] IN range_or_type_mark]
template <class A>
bool Ada95_Parser<A>::Relation()
{
    return false; // not written yet
}

// relation_continuation ::= simple_expression_continuation [relational tail]
template <class A>
bool Ada95_Parser<A>::Relation_Continuation()
{
    return false; // not written yet
}

// simple_expression ::= ["+" | "-"] term {binary_adding_operator term}
template <class A>
bool Ada95_Parser<A>::Simple_Expression()
{
    return false; // not written yet
}

// simple_expression_continuation ::= term_continuation {binary_adding_operator term}
template <class A>
bool Ada95_Parser<A>::Simple_Expression_Continuation()
{
    return false; // not written yet
}

// term ::= factor {multiplying_operator factor}
template <class A>
bool Ada95_Parser<A>::Term()
{
    return false; // not written yet
}

// term_continuation ::= factor_continuation {multiplying_operator factor}
template <class A>
bool Ada95_Parser<A>::Term_Continuation()
{
    return false; // not written yet
}

// factor ::= [primary] [NOT primary | highest_precedence_operator primary]
template <class A>
bool Ada95_Parser<A>::Factor()
{
    return false; // not written yet
}

// factor_continuation ::= name_continuation [factor tail]
template <class A>
bool Ada95_Parser<A>::Factor_Continuation()
{
    return false; // not written yet
}

// highest_precedence_operator ::= ABS | NOT | "**"
template <class A>
bool Ada95_Parser<A>::Highest_Precedence_Operator()
{
    return false; // not written yet
}

// MINIMAL (for the frame's tests; the grammar replaces it).
// primary ::= NULL | identifier {suffix} | aggregate | numeric_literal | string_literal
template <class A>
bool Ada95_Parser<A>::Primary()
{
    if (this->Accept_Keyword(K::KEYWORD_NULL)) return true;
    if (this->Accept_Identifier()) {
        actions_.Add_Reference(*this);
        actions_.Use_Object(*this);
        st_.Current_Name.assign(this->Token_Text());
        (void)Name_Continuation();
        actions_.Use_Name(*this);
        return true;
    }
    return this->Any_Of(&Self::Aggregate, &Self::Numeric_Literal, &Self::String_Literal);
}

// range_or_type_mark ::= simple_expression [".." simple_expression]
template <class A>
bool Ada95_Parser<A>::Range_Or_Type_Mark()
{
    return false; // not written yet
}

} // namespace Ada95
