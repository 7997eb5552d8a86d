// Grammar: names, aggregates and literals.
// Included by ada95_parser_impl.hpp.
//
// A name is collected in Current_Name while its first identifier and its
// "." selectors are read, and handed to the operand and name-use actions
// (Signal_Operand, Signal_Name_Use) when it ends, before its "(" and before
// the "." of .all. The outermost parameter list of a name records the formal
// names of its named associations in Entry_Parameter_Names. Every
// parenthesised list reports its brackets, commas and ranges to the
// granularity actions.

namespace Ada95 {

// name ::= (identifier | string_literal) name_continuation | character_literal
// (an operator symbol is a string literal, read as such)
template <class A>
bool Ada95_Parser<A>::Name()
{
    if (this->Accept_Identifier()) {
        Take_Token_Text(st_.Current_Name);
        return Name_Continuation();
    }
    if (this->Accept_String_Literal()) return Name_Continuation();
    return Character_Literal();
}

// name_continuation ::= {"." selector | "(" parameter {"," parameter} ")"
//                       | "'" attribute_designator | "'" "(" aggregate_continuation
//                       | string_literal}
//
// One suffix after the other; a failed alternative inside a name is a syntax
// error. The count of Entry_Parameter_Names that the name leaves is that of
// its first parameter list when only selectors stand before it, else 0; only
// the first suffix of an outermost name records parameter names.
template <class A>
bool Ada95_Parser<A>::Name_Continuation()
{
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(st_.Name_Depth);
    const bool outermost = st_.Name_Depth == 1;
    int count = 0;
    bool count_decided = false;
    for (bool first_suffix = true;; first_suffix = false) {
        if (this->Accept_Symbol(S::Dot)) {
            if (Accept_Referenced_Identifier()) {
                if (!st_.Current_Name.empty()) st_.Current_Name += '.';
                st_.Current_Name += this->Token_Text();
            } else {
                Signal_Operand();
                if (!Selector()) this->Syntax_Error("Syntax error");
            }
            continue;
        }
        if (this->Is_Symbol(S::Left_Parenthesis)) {
            const int n = Parameter_List(outermost && first_suffix);
            if (!count_decided) count = n;
            count_decided = true;
            continue;
        }
        count_decided = true;
        if (this->Accept_String_Literal()) {
            Signal_Operand();
            Signal_Name_Use();
            st_.Operator_Symbol_Text = this->String_Value();
            break;
        }
        if (this->Accept_Symbol(S::Apostrophe)) {
            actions_.Use_Name(*this);
            st_.Current_Name.clear();
            if (Is_Attribute()) {
                (void)Attribute_Designator();
                continue;
            }
            if (this->Accept_Symbol(S::Left_Parenthesis)) {
                // A qualified expression.
                actions_.Granularity_Enter(*this);
                (void)Aggregate_Continuation();
            } else if (this->Accept_Identifier() || this->Accept_Number()) {
                Signal_Problem(Parser_Problem::Unknown_Attribute, "");
            }
            break;
        }
        // The name ends here.
        Signal_Operand();
        Signal_Name_Use();
        break;
    }
    st_.Entry_Parameter_Names.Set_Count(count < Entry_Names::Capacity ? count : Entry_Names::Capacity);
    return true;
}

// parameter_list ::= "(" parameter {"," parameter} [".." expression] ")"
// The list after a name: actual parameters, indices or a slice. Record: the
// list is the first suffix of an outermost name, whose formal names go to
// Entry_Parameter_Names. Gives the number of elements.
template <class A>
int Ada95_Parser<A>::Parameter_List(bool record)
{
    actions_.Use_Name(*this);
    Signal_Operand();
    Signal_Name_Use();
    (void)this->Accept_Symbol(S::Left_Parenthesis);
    Nesting_Guard guard(*this);
    actions_.Granularity_Enter(*this);
    actions_.Open_Parenthesis(*this);
    Association_Form form = Association_Form::Undecided;
    int count = 1;
    auto slot = [&] { return record && count <= Entry_Names::Capacity ? count : 0; };
    (void)Parameter(form, slot());
    while (this->Accept_Symbol(S::Comma)) {
        ++count;
        actions_.Granularity_Check(*this);
        (void)Parameter(form, slot());
    }
    if (this->Accept_Symbol(S::Double_Dot)) {
        actions_.Other_Content(*this);
        if (!Expression()) this->Syntax_Error("Syntax error");
    }
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    actions_.Close_Parenthesis(*this);
    return count;
}

// parameter ::= (identifier | number) ("=>" actual_parameter | ".." simple_expression
//                                     | expression_continuation
//                                       [".." simple_expression | range_constraint])
//             | expression
// One element of a parameter list; never NOT_PARSED (a missing expression is
// a syntax error). Form: how the list's first association is written. Slot:
// the element's place in Entry_Parameter_Names, which takes the formal's
// name of a named association and the empty name of any other element (0:
// the list records none).
template <class A>
bool Ada95_Parser<A>::Parameter(Association_Form& form, int slot)
{
    bool named = false;
    if (this->Is_Word()) {
        if (Accept_Referenced_Identifier()) {
            if (!this->Is_Symbol_In({S::Arrow, S::Colon})) Take_Token_Text(st_.Current_Name);
        } else {
            (void)this->Accept_Number();
        }
        if (this->Accept_Symbol(S::Arrow)) {
            named = true;
            if (slot > 0) st_.Entry_Parameter_Names.Slot(slot) = st_.Last_Name;
            Check_Association(form, true);
            if (!Actual_Parameter()) this->Syntax_Error("Syntax error");
        } else if (this->Is_Symbol(S::Double_Dot)) {
            // A range whose low bound is a name or a number: the name ends
            // before the "..", an operand as the high bound is.
            Signal_Operand();
            Signal_Name_Use();
            (void)this->Accept_Symbol(S::Double_Dot);
            actions_.Other_Content(*this);
            (void)Simple_Expression();
        } else {
            Check_Association(form, false);
            (void)Expression_Continuation();
            if (this->Accept_Symbol(S::Double_Dot)) {
                actions_.Other_Content(*this);
                (void)Simple_Expression();
            } else {
                // A subtype indication with a range constraint: the discrete
                // range of a slice (S (Index range 2 .. 3)).
                this->Optional(&Self::Range_Constraint);
            }
        }
    } else {
        Check_Association(form, false);
        if (!Expression()) this->Syntax_Error("Syntax error");
    }
    Signal_Operand();
    Signal_Name_Use();
    if (slot > 0 && !named) st_.Entry_Parameter_Names.Slot(slot).clear();
    return true;
}

// selector ::= ALL | simple_name | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Selector()
{
    if (this->Accept_Keyword(K::KEYWORD_ALL)) {
        // An explicit dereference: the prefix is used through ".all".
        st_.Pending_Access_Name += '.';
        Signal_Name_Use();
        return true;
    }
    return this->Any_Of(&Self::Simple_Name, &Self::Character_Literal, &Self::Operator_Symbol);
}

// selector_name ::= identifier | character_literal | operator_symbol
template <class A>
bool Ada95_Parser<A>::Selector_Name()
{
    return this->Any_Of(&Self::Simple_Name, &Self::Character_Literal, &Self::Operator_Symbol);
}

// simple_name ::= identifier
template <class A>
bool Ada95_Parser<A>::Simple_Name()
{
    return this->Lead_Identifier();
}

// attribute_designator ::= attribute ["(" expression {"," expression} ")"]
template <class A>
bool Ada95_Parser<A>::Attribute_Designator()
{
    if (!Accept_Attribute()) return false;
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        Nesting_Guard guard(*this);
        actions_.Granularity_Enter(*this);
        actions_.Open_Parenthesis(*this);
        for (;;) {
            this->Must(&Self::Expression);
            if (this->Accept_Symbol(S::Right_Parenthesis)) break;
            this->Expect_Symbol(S::Comma);
            actions_.Granularity_Check(*this);
        }
        actions_.Granularity_Leave(*this);
        actions_.Close_Parenthesis(*this);
    }
    return true;
}

// actual_parameter ::= expression [".." expression]
template <class A>
bool Ada95_Parser<A>::Actual_Parameter()
{
    if (!Expression()) return false;
    if (this->Accept_Symbol(S::Double_Dot)) {
        actions_.Other_Content(*this);
        this->Must(&Self::Expression);
    }
    return true;
}

// argument_association ::= identifier "=>" expression | identifier expression_continuation
//                        | expression
template <class A>
bool Ada95_Parser<A>::Argument_Association()
{
    if (Accept_Referenced_Identifier()) {
        if (this->Accept_Symbol(S::Arrow))
            this->Must(&Self::Expression);
        else
            (void)Expression_Continuation();
        return true;
    }
    return Expression();
}

// aggregate ::= "(" aggregate_continuation
template <class A>
bool Ada95_Parser<A>::Aggregate()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    return Aggregate_Continuation();
}

// aggregate_continuation ::= NULL RECORD ")"
//     | NULL ["," extended_component_association {"," extended_component_association}] ")"
//     | extended_component_association {"," extended_component_association} ")"
template <class A>
bool Ada95_Parser<A>::Aggregate_Continuation()
{
    Nesting_Guard guard(*this);
    if (this->Accept_Keyword(K::KEYWORD_NULL)) {
        if (this->Accept_Keyword(K::KEYWORD_RECORD)) {
            // (null record)
        } else if (this->Accept_Symbol(S::Comma)) {
            actions_.Granularity_Check(*this);
            Must_List_Of(&Self::Extended_Component_Association);
        }
    } else {
        Must_List_Of(&Self::Extended_Component_Association);
    }
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// extended_component_association ::= component_association
//     | expression WITH (NULL RECORD | NULL "," component_associations | component_associations)
template <class A>
bool Ada95_Parser<A>::Extended_Component_Association()
{
    return Component_Association_Of(true);
}

// component_association ::= {choice ("|" | ".." simple_expression | constraint)}
//                             (OTHERS | expression) "=>" expression
//                         | expression
template <class A>
bool Ada95_Parser<A>::Component_Association()
{
    return Component_Association_Of(false);
}

// The two associations; Extended: an extension aggregate may follow the
// first expression.
template <class A>
bool Ada95_Parser<A>::Component_Association_Of(bool extended)
{
    bool choice_seen = false;
    for (;;) {
        if (choice_seen && this->Accept_Symbol(S::Arrow)) {
            this->Must(&Self::Expression);
            return true;
        }
        if (this->Accept_Keyword(K::KEYWORD_OTHERS)) {
            this->Expect_Symbol(S::Arrow);
            this->Must(&Self::Expression);
            return true;
        }
        if (!Expression()) return false;
        if (this->Accept_Symbol(S::Arrow)) {
            this->Must(&Self::Expression);
            return true;
        }
        if (this->Try(&Self::Constraint)) {
            // A subtype indication with a constraint (Mid range Tue .. Wed),
            // read as the choice of a case alternative reads it.
            choice_seen = true;
            continue;
        }
        if (this->Accept_Symbol(S::Bar)) {
            choice_seen = true;
            continue;
        }
        if (this->Accept_Symbol(S::Double_Dot)) {
            actions_.Other_Content(*this);
            this->Must(&Self::Simple_Expression);
            choice_seen = true;
            continue;
        }
        if (extended && !choice_seen && this->Accept_Keyword(K::KEYWORD_WITH)) {
            // An extension aggregate: the parent's part, then the extension.
            if (this->Accept_Keyword(K::KEYWORD_NULL)) {
                if (this->Accept_Symbol(S::Comma)) {
                    actions_.Granularity_Check(*this);
                    Must_List_Of(&Self::Component_Association);
                } else {
                    this->Skip_Keyword(K::KEYWORD_RECORD);
                }
            } else {
                Must_List_Of(&Self::Component_Association);
            }
        }
        return true;
    }
}

// choice ::= OTHERS | discrete_range
template <class A>
bool Ada95_Parser<A>::Choice()
{
    if (this->Accept_Keyword(K::KEYWORD_OTHERS)) return true;
    return Discrete_Range();
}

// discrete_range ::= simple_expression [constraint | ".." simple_expression]
template <class A>
bool Ada95_Parser<A>::Discrete_Range()
{
    (void)Simple_Expression();
    if (this->Try(&Self::Constraint)) return true;
    if (this->Accept_Symbol(S::Double_Dot)) {
        actions_.Other_Content(*this);
        this->Must(&Self::Simple_Expression);
    }
    return true;
}

// allocator ::= NEW type_mark [constraint] | NEW type_mark "'" "(" aggregate_continuation
template <class A>
bool Ada95_Parser<A>::Allocator()
{
    if (!this->Lead_Keyword(K::KEYWORD_NEW)) return false;
    bool qualified = false;
    Type_Mark(qualified);
    if (qualified) {
        // NEW T'Class'Size is no allocator.
        if (Is_Attribute()) this->Syntax_Error("Syntax error");
        if (this->Accept_Symbol(S::Left_Parenthesis)) {
            actions_.Granularity_Enter(*this);
            (void)Aggregate_Continuation();
        }
    } else {
        this->Optional(&Self::Constraint);
    }
    return true;
}

// operator_symbol ::= string_literal
template <class A>
bool Ada95_Parser<A>::Operator_Symbol()
{
    if (!this->Accept_String_Literal()) return false;
    st_.Operator_Symbol_Text = this->String_Value();
    return true;
}

// string_literal ::= '"' {character} '"'
template <class A>
bool Ada95_Parser<A>::String_Literal()
{
    return this->Lead_String_Literal();
}

// character_literal ::= "'" character "'"
template <class A>
bool Ada95_Parser<A>::Character_Literal()
{
    return this->Lead_Character_Literal();
}

// numeric_literal ::= decimal_literal | based_literal
template <class A>
bool Ada95_Parser<A>::Numeric_Literal()
{
    return this->Lead_Number();
}

} // namespace Ada95
