// Grammar: expressions.
// Included by ada95_parser_impl.hpp.
//
// Each level has two entries: the plain form parses from the current token,
// the continuation form goes on after a leading identifier that its caller
// has taken (with the rest of that name, then the operators). The ladder is
// permissive: an empty factor, and with it an empty expression, is accepted
// and consumes nothing.

namespace Ada95 {

// expression ::= relation {logical_operator relation}
template <class A>
bool Ada95_Parser<A>::Expression()
{
    if (!Relation()) return false;
    Logical_Tail();
    return true;
}

// expression_continuation ::= relation_continuation {logical_operator relation}
template <class A>
bool Ada95_Parser<A>::Expression_Continuation()
{
    (void)Relation_Continuation();
    Logical_Tail();
    return true;
}

// logical_tail ::= {AND relation} | {AND THEN relation} | {OR relation}
//                | {OR ELSE relation} | {XOR relation}
// One kind of operator per chain; the action comes between the operator and
// the relation on its right.
template <class A>
void Ada95_Parser<A>::Logical_Tail()
{
    if (this->Accept_Keyword(K::KEYWORD_AND)) {
        if (this->Accept_Keyword(K::KEYWORD_THEN)) {
            do {
                actions_.At_And_Then(*this);
                this->Must(&Self::Relation);
                if (!this->Accept_Keyword(K::KEYWORD_AND)) break;
                this->Expect_Keyword(K::KEYWORD_THEN);
            } while (true);
        } else {
            do {
                actions_.At_And(*this);
                this->Must(&Self::Relation);
            } while (this->Accept_Keyword(K::KEYWORD_AND));
        }
    } else if (this->Accept_Keyword(K::KEYWORD_OR)) {
        if (this->Accept_Keyword(K::KEYWORD_ELSE)) {
            do {
                actions_.At_Or_Else(*this);
                this->Must(&Self::Relation);
                if (!this->Accept_Keyword(K::KEYWORD_OR)) break;
                this->Expect_Keyword(K::KEYWORD_ELSE);
            } while (true);
        } else {
            do {
                actions_.At_Or(*this);
                this->Must(&Self::Relation);
            } while (this->Accept_Keyword(K::KEYWORD_OR));
        }
    } else if (this->Accept_Keyword(K::KEYWORD_XOR)) {
        do {
            this->Must(&Self::Relation);
        } while (this->Accept_Keyword(K::KEYWORD_XOR));
    }
}

// relation ::= name ("=" | "/=") simple_expression
//            | simple_expression [relational_operator simple_expression
//                                 | [NOT] IN range_or_type_mark]
// A leading name of identifiers, selectors and .all is reported before the
// operator, so that its comparison with NULL can be signalled; the prefix of
// an attribute is not reported.
template <class A>
bool Ada95_Parser<A>::Relation()
{
    if (!Accept_Referenced_Identifier()) {
        (void)Simple_Expression();
        Relational_Tail();
        return true;
    }
    Take_Token_Text(st_.Current_Name);
    while (this->Accept_Symbol(S::Dot)) {
        if (Accept_Referenced_Identifier()) {
            // After .all the selectors start a new name, as in a name's suffixes.
            if (!st_.Current_Name.empty()) st_.Current_Name += '.';
            st_.Current_Name += this->Token_Text();
        } else {
            Signal_Operand();
            if (!Selector()) return false;
        }
    }
    if (this->Is_Symbol(S::Apostrophe)) {
        // The prefix of an attribute or of a qualified expression, which is
        // no operand: the name's suffixes take it as they take it anywhere.
        return Relation_Continuation();
    }
    Signal_Operand();
    Signal_Name_Use();
    if (this->Accept_Symbol(S::Equal)) {
        actions_.At_Relation(*this);
        if (this->Is_Keyword(K::KEYWORD_NULL)) actions_.At_Equal_Null(*this);
        this->Must(&Self::Simple_Expression);
    } else if (this->Accept_Symbol(S::Not_Equal)) {
        actions_.At_Relation(*this);
        if (this->Is_Keyword(K::KEYWORD_NULL)) actions_.At_Not_Equal_Null(*this);
        this->Must(&Self::Simple_Expression);
    } else {
        (void)Simple_Expression_Continuation();
        Relational_Tail();
    }
    return true;
}

// relation_continuation ::= simple_expression_continuation [relational tail]
template <class A>
bool Ada95_Parser<A>::Relation_Continuation()
{
    (void)Simple_Expression_Continuation();
    Relational_Tail();
    return true;
}

// relational_tail ::= [relational_operator simple_expression | [NOT] IN range_or_type_mark]
template <class A>
void Ada95_Parser<A>::Relational_Tail()
{
    if (this->Accept_Symbol_In({S::Equal, S::Not_Equal, S::Less, S::Less_Equal, S::Greater,
                                S::Greater_Equal})) {
        actions_.At_Relation(*this);
        this->Must(&Self::Simple_Expression);
    } else if (this->Accept_Keyword(K::KEYWORD_IN)) {
        this->Must(&Self::Range_Or_Type_Mark);
    } else if (this->Accept_Keyword(K::KEYWORD_NOT)) {
        this->Expect_Keyword(K::KEYWORD_IN);
        this->Must(&Self::Range_Or_Type_Mark);
    }
}

// simple_expression ::= ["+" | "-"] term {binary_adding_operator term}
template <class A>
bool Ada95_Parser<A>::Simple_Expression()
{
    if (this->Accept_Symbol_In({S::Plus, S::Minus}))
        this->Must(&Self::Term);
    else
        (void)Term();
    Adding_Tail();
    return true;
}

// simple_expression_continuation ::= term_continuation {binary_adding_operator term}
template <class A>
bool Ada95_Parser<A>::Simple_Expression_Continuation()
{
    (void)Term_Continuation();
    Adding_Tail();
    return true;
}

// adding_tail ::= {("&" | "+" | "-") term}
template <class A>
void Ada95_Parser<A>::Adding_Tail()
{
    while (this->Accept_Symbol_In({S::Ampersand, S::Plus, S::Minus})) {
        actions_.At_Adding_Operator(*this);
        this->Must(&Self::Term);
    }
}

// term ::= factor {multiplying_operator factor}
template <class A>
bool Ada95_Parser<A>::Term()
{
    (void)Factor();
    Multiplying_Tail();
    return true;
}

// term_continuation ::= factor_continuation {multiplying_operator factor}
template <class A>
bool Ada95_Parser<A>::Term_Continuation()
{
    (void)Factor_Continuation();
    Multiplying_Tail();
    return true;
}

// multiplying_tail ::= {("*" | "/" | MOD | REM) factor}
template <class A>
void Ada95_Parser<A>::Multiplying_Tail()
{
    while (this->Accept_Symbol_In({S::Star, S::Slash}) ||
           this->Accept_Keyword_In({K::KEYWORD_MOD, K::KEYWORD_REM})) {
        actions_.At_Multiplying_Operator(*this);
        this->Must(&Self::Factor);
    }
}

// factor ::= [primary] [NOT primary | highest_precedence_operator primary]
template <class A>
bool Ada95_Parser<A>::Factor()
{
    (void)this->Try(&Self::Primary);
    Factor_Tail();
    return true;
}

// factor_continuation ::= name_continuation [factor tail]
template <class A>
bool Ada95_Parser<A>::Factor_Continuation()
{
    (void)Name_Continuation();
    Factor_Tail();
    return true;
}

// factor_tail ::= [NOT primary | highest_precedence_operator primary]
// A NOT in front of IN belongs to a membership test, which the relational
// tail then reads as IN.
template <class A>
void Ada95_Parser<A>::Factor_Tail()
{
    if (this->Accept_Keyword(K::KEYWORD_NOT)) {
        if (!this->Is_Keyword(K::KEYWORD_IN)) this->Must(&Self::Primary);
    } else if (this->Try(&Self::Highest_Precedence_Operator)) {
        this->Must(&Self::Primary);
    }
}

// highest_precedence_operator ::= ABS | NOT | "**"
template <class A>
bool Ada95_Parser<A>::Highest_Precedence_Operator()
{
    if (this->Accept_Keyword_In({K::KEYWORD_ABS, K::KEYWORD_NOT})) return true;
    return this->Lead_Symbol(S::Double_Star);
}

// primary ::= NULL | identifier name_continuation
//           | name | allocator | aggregate | numeric_literal
// A parenthesised expression is an aggregate of one positional component; a
// string literal is a name.
template <class A>
bool Ada95_Parser<A>::Primary()
{
    if (this->Accept_Keyword(K::KEYWORD_NULL)) return true;
    if (this->Accept_Identifier()) {
        actions_.Add_Reference(*this);
        actions_.Use_Object(*this);
        Take_Token_Text(st_.Current_Name);
        (void)Name_Continuation();
        actions_.Use_Name(*this);
        return true;
    }
    return this->Any_Of(&Self::Name, &Self::Allocator, &Self::Aggregate, &Self::Numeric_Literal);
}

// range_or_type_mark ::= simple_expression [".." simple_expression]
template <class A>
bool Ada95_Parser<A>::Range_Or_Type_Mark()
{
    (void)Simple_Expression();
    if (this->Accept_Symbol(S::Double_Dot)) {
        actions_.Other_Content(*this);
        this->Must(&Self::Simple_Expression);
    } else {
        // The expression was a type mark.
        actions_.Use_Name(*this);
    }
    return true;
}

} // namespace Ada95
