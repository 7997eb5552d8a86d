// Grammar: names, aggregates and literals.
// Included by ada95_parser.hpp.

namespace Ada95 {

// name ::= (identifier | string_literal) {suffix} | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Name()
{
    return false; // not written yet
}

// selector ::= ALL | simple_name | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Selector()
{
    return false; // not written yet
}

// selector_name ::= identifier | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Selector_Name()
{
    return false; // not written yet
}

// simple_name ::= identifier
template <class A>
bool Ada95_Parser<A>::Simple_Name()
{
    return false; // not written yet
}

// attribute_designator ::= attribute ["(" expression {, expression} ")"]
template <class A>
bool Ada95_Parser<A>::Attribute_Designator()
{
    return false; // not written yet
}

// actual_parameter ::= expression [".." expression]
template <class A>
bool Ada95_Parser<A>::Actual_Parameter()
{
    return false; // not written yet
}

// argument_association ::= [identifier "=>"] expression
template <class A>
bool Ada95_Parser<A>::Argument_Association()
{
    return false; // not written yet
}

// extended_component_association ::= choices "=>" expression | expression [WITH (NULL RECORD | NULL "," list | list)]
template <class A>
bool Ada95_Parser<A>::Extended_Component_Association()
{
    return false; // not written yet
}

// component_association ::= choices "=>" expression | expression
template <class A>
bool Ada95_Parser<A>::Component_Association()
{
    return false; // not written yet
}

// choice ::= OTHERS | discrete_range
template <class A>
bool Ada95_Parser<A>::Choice()
{
    return false; // not written yet
}

// discrete_range ::= simple_expression [constraint | ".." simple_expression]
template <class A>
bool Ada95_Parser<A>::Discrete_Range()
{
    return false; // not written yet
}

// allocator ::= NEW type_mark [constraint | "'" "(" aggregate_body]
template <class A>
bool Ada95_Parser<A>::Allocator()
{
    return false; // not written yet
}

// operator_symbol ::= string_literal
template <class A>
bool Ada95_Parser<A>::Operator_Symbol()
{
    if (!this->Accept_String_Literal()) return false;
    st_.Operator_Symbol_Text = this->String_Value();
    return true;
}

// string_literal ::= string_literal
template <class A>
bool Ada95_Parser<A>::String_Literal()
{
    return this->Accept_String_Literal();
}

// character_literal ::= character_literal
template <class A>
bool Ada95_Parser<A>::Character_Literal()
{
    return this->Accept_Character_Literal();
}

// numeric_literal ::= numeric_literal
template <class A>
bool Ada95_Parser<A>::Numeric_Literal()
{
    return this->Accept_Number();
}

// MINIMAL (for the frame's tests; the grammar replaces it): only "."
// selectors and the end of the name; every other suffix is not read.
// name_continuation ::= {"." selector | "(" parameters ")" | "'" attribute | "'" "(" aggregate}
template <class A>
bool Ada95_Parser<A>::Name_Continuation()
{
    while (this->Accept_Symbol(S::Dot)) {
        if (Accept_Referenced_Identifier()) {
            if (!st_.Current_Name.empty()) st_.Current_Name += '.';
            st_.Current_Name += this->Token_Text();
        } else {
            Signal_Operand();
            this->Must(&Self::Selector);
        }
    }
    Signal_Operand();
    Signal_Name_Use();
    return true;
}

// MINIMAL (for the frame's tests; the grammar replaces it).
// aggregate ::= "(" aggregate_continuation
template <class A>
bool Ada95_Parser<A>::Aggregate()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    return Aggregate_Continuation();
}

// MINIMAL (for the frame's tests; the grammar replaces it): positional
// components only.
// aggregate_continuation ::= expression {, expression} ")"
template <class A>
bool Ada95_Parser<A>::Aggregate_Continuation()
{
    this->Must(&Self::Expression);
    while (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        this->Must(&Self::Expression);
    }
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

} // namespace Ada95
