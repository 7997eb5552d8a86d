// Grammar: type definitions and constraints.
// Included by ada95_parser_impl.hpp.
//
// The type definitions apply the naming rule of their kind to the name of
// the type being declared, which the type declaration saved (Check_Type_Name
// and its kin do nothing when no name is saved, as for an anonymous array).

namespace Ada95 {

// type_definition ::= array_type_definition | record_type_definition
//     | access_type_definition | enumeration_type_definition | real_type_definition
//     | integer_type_definition | derived_type_definition
template <class A>
bool Ada95_Parser<A>::Type_Definition()
{
    return this->Any_Of(&Self::Array_Type_Definition, &Self::Record_Type_Definition,
                        &Self::Access_Type_Definition, &Self::Enumeration_Type_Definition,
                        &Self::Real_Type_Definition, &Self::Integer_Type_Definition,
                        &Self::Derived_Type_Definition);
}

// enumeration_type_definition ::= "(" enumeration_literal {, enumeration_literal} ")"
template <class A>
bool Ada95_Parser<A>::Enumeration_Type_Definition()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    Check_Type_Name();
    Must_List_Of(&Self::Enumeration_Literal);
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// enumeration_literal ::= identifier | character_literal
template <class A>
bool Ada95_Parser<A>::Enumeration_Literal()
{
    if (this->Accept_Identifier()) {
        Declared_In_Specification_Check();
        Check_Prefix(style_.Enumeration_Literal_Prefix, false);
        return true;
    }
    return Character_Literal();
}

// integer_type_definition ::= MOD expression | range_constraint
template <class A>
bool Ada95_Parser<A>::Integer_Type_Definition()
{
    if (this->Accept_Keyword(K::KEYWORD_MOD)) {
        this->Must(&Self::Expression);
        return true;
    }
    return Range_Constraint();
}

// real_type_definition ::= fixed_point_constraint | floating_point_constraint
template <class A>
bool Ada95_Parser<A>::Real_Type_Definition()
{
    if (!this->Try_Any_Of(&Self::Fixed_Point_Constraint, &Self::Floating_Point_Constraint))
        return false;
    Check_Type_Name();
    return true;
}

// fixed_accuracy_definition ::= DELTA expression
template <class A>
bool Ada95_Parser<A>::Fixed_Accuracy_Definition()
{
    if (!this->Lead_Keyword(K::KEYWORD_DELTA)) return false;
    this->Must(&Self::Expression);
    return true;
}

// floating_accuracy_definition ::= DIGITS expression
template <class A>
bool Ada95_Parser<A>::Floating_Accuracy_Definition()
{
    if (!this->Lead_Keyword(K::KEYWORD_DIGITS)) return false;
    this->Must(&Self::Expression);
    return true;
}

// fixed_point_constraint ::= fixed_accuracy_definition [floating_accuracy_definition]
//                            [range_constraint]
template <class A>
bool Ada95_Parser<A>::Fixed_Point_Constraint()
{
    if (!Fixed_Accuracy_Definition()) return false;
    this->Optional(&Self::Floating_Accuracy_Definition);
    this->Optional(&Self::Range_Constraint);
    return true;
}

// floating_point_constraint ::= floating_accuracy_definition [range_constraint]
template <class A>
bool Ada95_Parser<A>::Floating_Point_Constraint()
{
    if (!Floating_Accuracy_Definition()) return false;
    this->Optional(&Self::Range_Constraint);
    return true;
}

// array_type_definition ::= ARRAY "(" discrete_range {, discrete_range} ")"
//                           OF component_definition
template <class A>
bool Ada95_Parser<A>::Array_Type_Definition()
{
    if (!this->Lead_Keyword(K::KEYWORD_ARRAY)) return false;
    Check_Type_Name();
    this->Expect_Symbol(S::Left_Parenthesis);
    actions_.Granularity_Enter(*this);
    Must_List_Of(&Self::Discrete_Range);
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    this->Expect_Keyword(K::KEYWORD_OF);
    this->Must(&Self::Component_Definition);
    return true;
}

// component_definition ::= [ALIASED] subtype_indication
template <class A>
bool Ada95_Parser<A>::Component_Definition()
{
    if (this->Accept_Keyword(K::KEYWORD_ALIASED)) {
        this->Must(&Self::Subtype_Indication);
        return true;
    }
    return Subtype_Indication();
}

// record_type_definition ::= ABSTRACT (derived_type_definition | TAGGED [LIMITED] (PRIVATE | record_definition))
//     | TAGGED [LIMITED] (PRIVATE | record_definition)
//     | LIMITED (PRIVATE | record_definition) | PRIVATE | record_definition
template <class A>
bool Ada95_Parser<A>::Record_Type_Definition()
{
    if (this->Accept_Keyword(K::KEYWORD_ABSTRACT)) {
        if (this->Is_Keyword(K::KEYWORD_NEW)) return Derived_Type_Definition();
        this->Expect_Keyword(K::KEYWORD_TAGGED);
    } else if (!this->Accept_Keyword(K::KEYWORD_TAGGED)) {
        if (this->Accept_Keyword(K::KEYWORD_LIMITED)) {
            if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
                Check_Private_Type_Name();
                return true;
            }
            this->Must(&Self::Record_Definition);
            Check_Type_Name();
            return true;
        }
        if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
            Check_Private_Type_Name();
            return true;
        }
        if (!Record_Definition()) return false;
        Check_Type_Name();
        return true;
    }
    // [ABSTRACT] TAGGED has been taken.
    this->Skip_Keyword(K::KEYWORD_LIMITED);
    if (!this->Accept_Keyword(K::KEYWORD_PRIVATE)) this->Must(&Self::Record_Definition);
    Check_Type_Name();
    return true;
}

// record_definition ::= NULL RECORD | RECORD component_list END RECORD
template <class A>
bool Ada95_Parser<A>::Record_Definition()
{
    if (this->Accept_Keyword(K::KEYWORD_NULL)) {
        this->Expect_Keyword(K::KEYWORD_RECORD);
        return true;
    }
    if (!this->Lead_Keyword(K::KEYWORD_RECORD)) return false;
    (void)Component_List();
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_RECORD);
    return true;
}

// component_list ::= {pragma ";"} (NULL ";" {pragma ";"} | variant_part {pragma ";"}
//                  | component_declaration {component_declaration} [variant_part {pragma ";"}])
template <class A>
bool Ada95_Parser<A>::Component_List()
{
    Nesting_Guard guard(*this);
    // Pragmas may stand before the components as well as after each one,
    // the variant part included.
    (void)Pragma_List();
    if (this->Accept_Keyword(K::KEYWORD_NULL)) {
        this->Expect_Symbol(S::Semicolon);
        (void)Pragma_List();
        return true;
    }
    if (Variant_Part()) {
        (void)Pragma_List();
        return true;
    }
    this->One_Or_More(&Self::Component_Declaration);
    if (Variant_Part()) (void)Pragma_List();
    return true;
}

// component_declaration ::= defining_identifier {, defining_identifier} ":"
//     component_definition [":=" expression] ";" {pragma ";"}
template <class A>
bool Ada95_Parser<A>::Component_Declaration()
{
    if (!List_Of(&Self::Defining_Identifier)) return false;
    Check_No_Prefix();
    this->Expect_Symbol(S::Colon);
    this->Must(&Self::Component_Definition);
    if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
    this->Expect_Symbol(S::Semicolon);
    (void)Pragma_List();
    return true;
}

// variant_part ::= CASE identifier IS {pragma ";"} variant {variant} END CASE ";"
// (a pragma after a variant's component is one of its component list)
template <class A>
bool Ada95_Parser<A>::Variant_Part()
{
    if (!this->Lead_Keyword(K::KEYWORD_CASE)) return false;
    this->Expect_Identifier();
    this->Expect_Keyword(K::KEYWORD_IS);
    (void)Pragma_List();
    this->One_Or_More(&Self::Variant);
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_CASE);
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// variant ::= WHEN choice {"|" choice} "=>" component_list
template <class A>
bool Ada95_Parser<A>::Variant()
{
    if (!this->Lead_Keyword(K::KEYWORD_WHEN)) return false;
    this->Must(&Self::Choice);
    while (this->Accept_Symbol(S::Bar)) this->Must(&Self::Choice);
    this->Expect_Symbol(S::Arrow);
    (void)Component_List();
    return true;
}

// discriminant_part ::= "(" "<>" ")"
//     | "(" discriminant_specification {";" discriminant_specification} ")"
template <class A>
bool Ada95_Parser<A>::Discriminant_Part()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    if (!this->Accept_Symbol(S::Box)) {
        this->Must(&Self::Discriminant_Specification);
        while (this->Accept_Symbol(S::Semicolon)) this->Must(&Self::Discriminant_Specification);
    }
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// discriminant_specification ::= identifier {, identifier} ":" [ACCESS] type_mark
//                                [":=" expression]
template <class A>
bool Ada95_Parser<A>::Discriminant_Specification()
{
    if (!this->Lead_Identifier()) return false;
    while (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        this->Expect_Identifier();
    }
    this->Expect_Symbol(S::Colon);
    this->Skip_Keyword(K::KEYWORD_ACCESS);
    Unqualified_Type_Mark();
    if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
    return true;
}

// access_type_definition ::= ACCESS (access_to_subprogram_definition
//                                    | [ALL | CONSTANT] subtype_indication)
template <class A>
bool Ada95_Parser<A>::Access_Type_Definition()
{
    if (!this->Lead_Keyword(K::KEYWORD_ACCESS)) return false;
    if (Access_To_Subprogram_Definition()) {
        Check_Access_To_Subprogram_Name();
        return true;
    }
    if (!this->Accept_Keyword(K::KEYWORD_ALL)) this->Skip_Keyword(K::KEYWORD_CONSTANT);
    Check_Access_Type_Name();
    st_.Class_Attribute_Seen = false;
    this->Must(&Self::Subtype_Indication);
    // The class-wide access rule: a type named with the class-wide suffix
    // designates a class-wide subtype, and only such a type is so named.
    if (style_.Extended_Type_Naming && st_.Name_Saved
        && st_.Class_Attribute_Seen != st_.Type_Is_Class_Name) {
        Restore_Last_Name();
        Signal_Problem(Parser_Problem::Bad_Access_Type_Name, "");
    }
    return true;
}

// access_to_subprogram_definition ::= [PROTECTED] (FUNCTION parameter_and_result_profile
//                                                  | PROCEDURE parameter_profile)
template <class A>
bool Ada95_Parser<A>::Access_To_Subprogram_Definition()
{
    const bool is_protected = this->Accept_Keyword(K::KEYWORD_PROTECTED);
    if (this->Accept_Keyword(K::KEYWORD_FUNCTION)) return Parameter_And_Result_Profile();
    if (this->Accept_Keyword(K::KEYWORD_PROCEDURE)) return Parameter_Profile();
    if (is_protected) this->Expected("");
    return false;
}

// derived_type_definition ::= NEW subtype_indication [WITH (PRIVATE | record_definition)]
template <class A>
bool Ada95_Parser<A>::Derived_Type_Definition()
{
    if (!this->Lead_Keyword(K::KEYWORD_NEW)) return false;
    this->Must(&Self::Subtype_Indication);
    if (this->Accept_Keyword(K::KEYWORD_WITH)) {
        if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
            Check_Private_Type_Name();
        } else {
            this->Must(&Self::Record_Definition);
            Check_Extension_Name();
        }
    }
    return true;
}

// subtype_indication ::= type_mark [constraint]
template <class A>
bool Ada95_Parser<A>::Subtype_Indication()
{
    bool qualified = false;
    if (!Type_Mark_Or_NP(qualified)) return false;
    if (qualified) this->Syntax_Error("Syntax error");
    this->Optional(&Self::Constraint);
    return true;
}

// subtype_mark ::= referenced_name
template <class A>
bool Ada95_Parser<A>::Subtype_Mark()
{
    if (!Referenced_Name()) return false;
    actions_.Use_Name(*this);
    return true;
}

// constraint ::= range_constraint | floating_point_constraint | fixed_point_constraint
//              | index_or_discriminant_constraint
template <class A>
bool Ada95_Parser<A>::Constraint()
{
    return this->Try_Any_Of(&Self::Range_Constraint, &Self::Floating_Point_Constraint,
                            &Self::Fixed_Point_Constraint, &Self::Index_Or_Discriminant_Constraint);
}

// range_constraint ::= RANGE ("<>" | discrete_range)
template <class A>
bool Ada95_Parser<A>::Range_Constraint()
{
    if (!this->Lead_Keyword(K::KEYWORD_RANGE)) return false;
    // A discrete range may take a constraint of its own, so that RANGE
    // can follow RANGE without a bracket between.
    Nesting_Guard guard(*this);
    if (!this->Accept_Symbol(S::Box)) this->Must(&Self::Discrete_Range);
    return true;
}

// index_or_discriminant_constraint ::= "(" discriminant_association
//                                      {, discriminant_association} ")"
template <class A>
bool Ada95_Parser<A>::Index_Or_Discriminant_Constraint()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    Nesting_Guard guard(*this);
    actions_.Granularity_Enter(*this);
    Must_List_Of(&Self::Discriminant_Association);
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// discriminant_association ::= simple_expression
//     ( {"|" selector_name} "=>" expression | constraint | [".." simple_expression] )
template <class A>
bool Ada95_Parser<A>::Discriminant_Association()
{
    if (!Simple_Expression()) return false;
    if (this->Is_Symbol_In({S::Bar, S::Arrow})) {
        while (this->Accept_Symbol(S::Bar)) this->Must(&Self::Selector_Name);
        this->Expect_Symbol(S::Arrow);
        this->Must(&Self::Expression);
    } else if (!Constraint() && this->Accept_Symbol(S::Double_Dot)) {
        actions_.Other_Content(*this);
        this->Must(&Self::Simple_Expression);
    }
    return true;
}

} // namespace Ada95
