// Grammar: generic units.
// Included by ada95_parser_impl.hpp.
//
// An instantiation has no production of its own that recognises it: the
// package and subprogram productions read as far as IS NEW and answer
// HAS_GENERIC_INSTANTIATION, and the catcher runs Generic_Instantiation on
// the rest.

namespace Ada95 {

// generic_declaration ::= GENERIC {generic_parameter_declaration}
//     (subprogram_declaration_or_renaming | package_declaration_or_renaming)
template <class A>
Status Ada95_Parser<A>::Generic_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_GENERIC)) return Status::NOT_PARSED;
    st_.Unit_Flag_1 = false;
    this->Zero_Or_More(&Self::Generic_Parameter_Declaration);
    return this->Must_Any_Of(&Self::Subprogram_Declaration_Or_Renaming,
                             &Self::Package_Declaration_Or_Renaming);
}

// generic_parameter_declaration ::= {pragma ";"}
//     ( TYPE identifier [discriminant_part] IS formal_type_definition
//     | WITH (formal_subprogram_declaration | formal_package_declaration)
//     | USE [TYPE] subtype_mark {, subtype_mark}
//     | identifier {, identifier} ":" generic_parameter_mode type_mark [":=" expression] ) ";"
template <class A>
bool Ada95_Parser<A>::Generic_Parameter_Declaration()
{
    (void)Pragma_List();
    if (this->Accept_Keyword(K::KEYWORD_TYPE)) {
        // The formal type's own name decides the class-wide access rule.
        st_.Class_Name_Seen = false;
        this->Expect_Identifier();
        st_.Type_Is_Class_Name = st_.Class_Name_Seen;
        Save_Last_Name();
        this->Optional(&Self::Discriminant_Part);
        this->Expect_Keyword(K::KEYWORD_IS);
        this->Must(&Self::Formal_Type_Definition);
        Forget_Saved_Name();
    } else if (this->Accept_Keyword(K::KEYWORD_WITH)) {
        this->Must_Any_Of(&Self::Formal_Subprogram_Declaration, &Self::Formal_Package_Declaration);
    } else if (this->Accept_Keyword(K::KEYWORD_USE)) {
        this->Skip_Keyword(K::KEYWORD_TYPE);
        Must_List_Of(&Self::Subtype_Mark);
    } else {
        // A formal object; its names are no declared names.
        if (!this->Lead_Identifier()) return false;
        while (this->Accept_Symbol(S::Comma)) {
            actions_.Granularity_Check(*this);
            if (!this->Accept_Identifier()) this->Expected("");
        }
        this->Expect_Symbol(S::Colon);
        (void)Generic_Parameter_Mode();
        Unqualified_Type_Mark();
        if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
    }
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// formal_type_definition ::= "(" "<>" ")" | DELTA "<>" [DIGITS "<>"]
//     | (RANGE | DIGITS | MOD) "<>" | LIMITED PRIVATE | PRIVATE
//     | ABSTRACT (TAGGED [LIMITED] PRIVATE | access_type_definition | derived_type_definition)
//     | TAGGED [LIMITED] PRIVATE
//     | array_type_definition | access_type_definition | derived_type_definition
template <class A>
bool Ada95_Parser<A>::Formal_Type_Definition()
{
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        this->Expect_Symbol(S::Box);
        this->Expect_Symbol(S::Right_Parenthesis);
    } else if (this->Accept_Keyword(K::KEYWORD_DELTA)) {
        this->Expect_Symbol(S::Box);
        if (this->Accept_Keyword(K::KEYWORD_DIGITS)) this->Expect_Symbol(S::Box);
    } else if (this->Accept_Keyword_In({K::KEYWORD_RANGE, K::KEYWORD_DIGITS, K::KEYWORD_MOD})) {
        this->Expect_Symbol(S::Box);
    } else if (this->Accept_Keyword(K::KEYWORD_LIMITED)) {
        this->Expect_Keyword(K::KEYWORD_PRIVATE);
    } else if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
        // a private formal type
    } else if (this->Accept_Keyword(K::KEYWORD_ABSTRACT)) {
        if (this->Accept_Keyword(K::KEYWORD_TAGGED)) {
            this->Skip_Keyword(K::KEYWORD_LIMITED);
            this->Expect_Keyword(K::KEYWORD_PRIVATE);
        } else {
            this->Must_Any_Of(&Self::Access_Type_Definition, &Self::Derived_Type_Definition);
        }
    } else if (this->Accept_Keyword(K::KEYWORD_TAGGED)) {
        this->Skip_Keyword(K::KEYWORD_LIMITED);
        this->Expect_Keyword(K::KEYWORD_PRIVATE);
    } else {
        this->Must_Any_Of(&Self::Array_Type_Definition, &Self::Access_Type_Definition,
                          &Self::Derived_Type_Definition);
    }
    return true;
}

// formal_subprogram_declaration ::= subprogram_specification [IS ("<>" | name)]
template <class A>
bool Ada95_Parser<A>::Formal_Subprogram_Declaration()
{
    Status s = Subprogram_Specification_Only();
    if (s == Status::NOT_PARSED) return false;
    if (s != Status::OK) this->Syntax_Error("Syntax error"); // a formal is no instantiation
    if (this->Accept_Keyword(K::KEYWORD_IS)) {
        if (this->Accept_Symbol(S::Box)) {
            // The action reads the formal subprogram's own name.
            st_.Operand_Name = st_.Opened_Name;
            actions_.At_Box_Default(*this);
        } else {
            // The default names the subprogram it stands for: a use.
            this->Must(&Self::Referenced_Name);
        }
    }
    return true;
}

// formal_package_declaration ::= PACKAGE identifier IS NEW identifier {. identifier}
//     ["(" ("<>" | generic_association {, generic_association}) ")"]
template <class A>
bool Ada95_Parser<A>::Formal_Package_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_PACKAGE)) return false;
    this->Expect_Identifier();
    this->Expect_Keyword(K::KEYWORD_IS);
    this->Expect_Keyword(K::KEYWORD_NEW);
    // The generic unit's name refers to it, as an instantiation's does.
    Expect_Unit_Reference();
    while (this->Accept_Symbol(S::Dot)) Expect_Unit_Reference();
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        actions_.Granularity_Enter(*this);
        if (!this->Accept_Symbol(S::Box)) Must_List_Of(&Self::Generic_Association);
        this->Expect_Symbol(S::Right_Parenthesis);
        actions_.Granularity_Leave(*this);
    }
    return true;
}

// generic_instantiation ::= (after IS NEW) generic_unit_name [generic_actual_part] ";"
template <class A>
bool Ada95_Parser<A>::Generic_Instantiation()
{
    actions_.Instantiation_Start(*this);
    if (!Unit_Reference_Or_NP()) return false;
    Read_Referenced_Dotted_Name();
    actions_.Instantiation_End(*this);
    this->Optional(&Self::Generic_Actual_Part);
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// generic_actual_part ::= "(" generic_association {, generic_association} ")"
template <class A>
bool Ada95_Parser<A>::Generic_Actual_Part()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    Must_List_Of(&Self::Generic_Association);
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// generic_association ::= [(identifier | operator_symbol) "=>"] expression
// The actual's last name is used as a type mark is. The formal's name before
// "=>" names no use, and an actual that reads no name uses none.
template <class A>
bool Ada95_Parser<A>::Generic_Association()
{
    auto last_name_place = [this] { return std::make_pair(st_.Last_Name_Line, st_.Last_Name_Column); };
    auto before_actual = last_name_place();
    if (Accept_Referenced_Identifier() || Operator_Symbol()) {
        if (this->Accept_Symbol(S::Arrow)) {
            before_actual = last_name_place();
            this->Must(&Self::Expression);
        } else {
            (void)Expression_Continuation(); // the identifier began the expression
        }
    } else if (!Expression()) {
        return false;
    }
    if (last_name_place() != before_actual) actions_.Use_Name(*this);
    return true;
}

} // namespace Ada95
