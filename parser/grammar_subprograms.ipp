// Grammar: subprograms and packages.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// subprogram_specification ::= PROCEDURE defining_unit_name [formal_part]
//     | FUNCTION (operator_symbol | defining_unit_name) [formal_part] RETURN type_mark
template <class A>
Status Ada95_Parser<A>::Subprogram_Specification(bool& has_profile)
{
    if (this->Accept_Keyword(K::KEYWORD_PROCEDURE)) {
        st_.Function_Profile = false;
        st_.Operator_Profile = false;
        (void)Defining_Unit_Name();
        st_.Opened_Name = st_.Operand_Name;
        has_profile = this->Try(&Self::Formal_Part);
        if (has_profile) st_.Unit_Flag_1 = false;
        return Status::OK;
    }
    if (!this->Lead_Keyword(K::KEYWORD_FUNCTION)) return Status::NOT_PARSED;
    st_.Unit_Flag_1 = false;
    st_.Function_Profile = true;
    has_profile = true;
    if (Operator_Symbol()) {
        st_.Operator_Profile = true;
        st_.Declared_Operator = st_.Operator_Symbol_Text;
        st_.Opened_Name = st_.Declared_Operator;
    } else {
        st_.Operator_Profile = false;
        (void)Defining_Unit_Name();
        st_.Opened_Name = st_.Operand_Name;
    }
    if (this->Accept_Keyword(K::KEYWORD_IS)) {
        this->Expect_Keyword(K::KEYWORD_NEW);
        return Status::HAS_GENERIC_INSTANTIATION;
    }
    this->Optional(&Self::Formal_Part);
    this->Expect_Keyword(K::KEYWORD_RETURN);
    Unqualified_Type_Mark();
    return Status::OK;
}

// subprogram_specification_only ::= subprogram_specification
template <class A>
Status Ada95_Parser<A>::Subprogram_Specification_Only()
{
    bool has_profile = false;
    return Subprogram_Specification(has_profile);
}

// subprogram_declaration ::= subprogram_specification [IS ABSTRACT | RENAMES name] ";"
// (IS followed by anything else is a body, a stub or an instantiation)
template <class A>
Status Ada95_Parser<A>::Subprogram_Declaration()
{
    bool has_profile = false;
    Status s = Subprogram_Specification(has_profile);
    if (s != Status::OK) return s;
    if (this->Accept_Keyword(K::KEYWORD_IS)) {
        if (!has_profile && this->Accept_Keyword(K::KEYWORD_NEW))
            return Status::HAS_GENERIC_INSTANTIATION;
        if (!this->Accept_Keyword(K::KEYWORD_ABSTRACT)) return Status::HAS_SUBPROGRAM_BODY;
    } else if (this->Accept_Keyword(K::KEYWORD_RENAMES)) {
        st_.Unit_Flag_1 = false;
        Renamed_Subprogram_Name();
    }
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// The name after RENAMES of a subprogram renaming, and the renaming rule of
// operators: an operator symbol renamed as another operator symbol is
// illogical (case ignored). Only an operator symbol read in the renamed
// name itself is compared.
template <class A>
void Ada95_Parser<A>::Renamed_Subprogram_Name()
{
    st_.Operator_Symbol_Text.clear();
    this->Must(&Self::Referenced_Name);
    if (st_.Operator_Profile && !st_.Operator_Symbol_Text.empty()
        && !Text::Equal(st_.Operator_Symbol_Text, st_.Declared_Operator, false))
        Signal_Problem(Parser_Problem::Operator_Rename_Mismatch, "");
}

// subprogram_declaration_or_renaming ::=
//       PROCEDURE defining_unit_name (RENAMES name | [formal_part]) ";"
//     | FUNCTION (operator_symbol | defining_unit_name)
//       (RENAMES name | [formal_part] RETURN type_mark) ";"
template <class A>
bool Ada95_Parser<A>::Subprogram_Declaration_Or_Renaming()
{
    if (this->Accept_Keyword(K::KEYWORD_PROCEDURE)) {
        st_.Function_Profile = false;
        st_.Operator_Profile = false;
        (void)Defining_Unit_Name();
        if (this->Accept_Keyword(K::KEYWORD_RENAMES))
            this->Must(&Self::Referenced_Name);
        else
            this->Optional(&Self::Formal_Part);
    } else {
        if (!this->Lead_Keyword(K::KEYWORD_FUNCTION)) return false;
        st_.Function_Profile = true;
        if (Operator_Symbol()) {
            st_.Operator_Profile = true;
            st_.Declared_Operator = st_.Operator_Symbol_Text;
        } else {
            st_.Operator_Profile = false;
            (void)Defining_Unit_Name();
        }
        if (this->Accept_Keyword(K::KEYWORD_RENAMES)) {
            Renamed_Subprogram_Name();
        } else {
            this->Optional(&Self::Formal_Part);
            this->Expect_Keyword(K::KEYWORD_RETURN);
            Unqualified_Type_Mark();
        }
    }
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// subprogram_body_or_declaration ::= subprogram_specification (";" | IS subprogram_body_implementation)
template <class A>
Status Ada95_Parser<A>::Subprogram_Body_Or_Declaration()
{
    bool has_profile = false;
    Status s = Subprogram_Specification(has_profile);
    if (s != Status::OK) return s;
    if (this->Accept_Symbol(S::Semicolon)) return Status::OK;
    this->Expect_Keyword(K::KEYWORD_IS);
    if (!has_profile && this->Accept_Keyword(K::KEYWORD_NEW))
        return Status::HAS_GENERIC_INSTANTIATION;
    this->Must(&Self::Subprogram_Body_Implementation);
    return Status::OK;
}

// subprogram_body ::= subprogram_specification IS subprogram_body_implementation
template <class A>
bool Ada95_Parser<A>::Subprogram_Body()
{
    Status s = Subprogram_Specification_Only();
    if (s == Status::NOT_PARSED) return false;
    // A function instantiation cannot be the proper body of a subunit.
    if (s == Status::HAS_GENERIC_INSTANTIATION) this->Syntax_Error("Syntax error");
    this->Expect_Keyword(K::KEYWORD_IS);
    this->Must(&Self::Subprogram_Body_Implementation);
    return true;
}

// subprogram_body_implementation ::= (SEPARATE | body) ";"
template <class A>
bool Ada95_Parser<A>::Subprogram_Body_Implementation()
{
    if (this->Accept_Keyword(K::KEYWORD_SEPARATE))
        actions_.At_Body_Stub(*this);
    else
        Run_Scope(Scope_Kind::Subprogram_Body, [this] { actions_.Subprogram_Body_Scope(*this); });
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// designator ::= identifier {. identifier} | operator_symbol
template <class A>
bool Ada95_Parser<A>::Designator()
{
    if (this->Accept_Identifier()) {
        Read_Dotted_Name();
        return true;
    }
    return Operator_Symbol();
}

// formal_part ::= "(" parameter_specification formal_part_continuation
template <class A>
bool Ada95_Parser<A>::Formal_Part()
{
    if (!this->Lead_Symbol(S::Left_Parenthesis)) return false;
    actions_.Granularity_Enter(*this);
    this->Must(&Self::Parameter_Specification);
    return Formal_Part_Continuation();
}

// formal_part_continuation ::= {";" parameter_specification} ")"
template <class A>
bool Ada95_Parser<A>::Formal_Part_Continuation()
{
    while (this->Accept_Symbol(S::Semicolon)) this->Must(&Self::Parameter_Specification);
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    return true;
}

// parameter_specification ::= defining_identifier {, defining_identifier} ":"
//                             parameter_specification_continuation
template <class A>
bool Ada95_Parser<A>::Parameter_Specification()
{
    if (!List_Of(&Self::Defining_Identifier)) return false;
    Check_No_Prefix();
    this->Expect_Symbol(S::Colon);
    return Parameter_Specification_Continuation();
}

// parameter_specification_continuation ::= (ACCESS type_mark | parameter_mode type_mark)
//                                          [":=" expression]
template <class A>
bool Ada95_Parser<A>::Parameter_Specification_Continuation()
{
    if (!this->Accept_Keyword(K::KEYWORD_ACCESS)) (void)Parameter_Mode();
    Unqualified_Type_Mark();
    if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
    return true;
}

// parameter_profile ::= [formal_part]
template <class A>
bool Ada95_Parser<A>::Parameter_Profile()
{
    st_.Function_Profile = false;
    st_.Operator_Profile = false;
    this->Optional(&Self::Formal_Part);
    return true;
}

// parameter_and_result_profile ::= [formal_part] RETURN subtype_mark
template <class A>
bool Ada95_Parser<A>::Parameter_And_Result_Profile()
{
    st_.Function_Profile = true;
    st_.Operator_Profile = false;
    this->Optional(&Self::Formal_Part);
    this->Expect_Keyword(K::KEYWORD_RETURN);
    this->Must(&Self::Subtype_Mark);
    return true;
}

// package_declaration ::= PACKAGE BODY ...   (a body: HAS_PACKAGE_BODY)
//     | PACKAGE identifier (RENAMES name | IS package_specification_implementation) ";"
template <class A>
Status Ada95_Parser<A>::Basic_Package_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_PACKAGE)) return Status::NOT_PARSED;
    if (this->Accept_Keyword(K::KEYWORD_BODY)) {
        st_.Unit_Flag_2 = false;
        return Status::HAS_PACKAGE_BODY;
    }
    if (!this->Is_Identifier()) this->Expected("");
    // The package's name passes its own checks, once each, instead of the
    // identifier checks of the kernel.
    this->Advance();
    Take_Token_Text(st_.Last_Name);
    st_.Last_Name_Line = this->Token_Line();
    st_.Last_Name_Column = this->Token_Column();
    Declared_In_Specification_Check();
    if (style_.Check_Portable_Characters) Check_Portability(st_.Last_Name);
    actions_.Add_Declared_Unit(*this);
    if (this->Accept_Keyword(K::KEYWORD_RENAMES)) {
        With_List.Add(st_.Last_Name);
        if (!style_.Relaxed_Package_Casing) Check_Identifier_Casing(st_.Last_Name);
        actions_.Renaming_Start(*this);
        this->Must(&Self::Referenced_Name);
        actions_.Renaming_End(*this);
    } else {
        st_.Opened_Name = st_.Last_Name;
        this->Expect_Keyword(K::KEYWORD_IS);
        if (this->Is_Keyword(K::KEYWORD_NEW)) {
            With_List.Add(st_.Last_Name);
            if (!style_.Relaxed_Package_Casing) Check_Identifier_Casing(st_.Last_Name);
        } else {
            Check_Identifier_Casing(st_.Last_Name);
        }
        Status s = Package_Specification_Implementation();
        if (s != Status::OK) return s;
    }
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// package_declaration_or_renaming ::= PACKAGE defining_unit_name
//     (RENAMES name | IS package_specification_implementation) ";"
template <class A>
Status Ada95_Parser<A>::Package_Declaration_Or_Renaming()
{
    if (!this->Lead_Keyword(K::KEYWORD_PACKAGE)) return Status::NOT_PARSED;
    (void)Defining_Unit_Name();
    if (this->Accept_Keyword(K::KEYWORD_RENAMES)) {
        this->Must(&Self::Referenced_Name);
    } else {
        st_.Opened_Name = st_.Operand_Name;
        this->Expect_Keyword(K::KEYWORD_IS);
        Library_Package_Specification_Check();
        Status s = Package_Specification_Implementation();
        if (s != Status::OK) return s;
    }
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// package_declaration_or_renaming_or_body ::= PACKAGE BODY package_body_implementation
//                                           | package_declaration_or_renaming
template <class A>
Status Ada95_Parser<A>::Package_Declaration_Or_Renaming_Or_Body()
{
    if (!this->Lead_Keyword(K::KEYWORD_PACKAGE)) return Status::NOT_PARSED;
    st_.Unit_Flag_1 = false;
    if (this->Accept_Keyword(K::KEYWORD_BODY)) {
        st_.Unit_Flag_2 = false;
        (void)Package_Body_Implementation();
        return Status::OK;
    }
    (void)Defining_Unit_Name();
    if (this->Accept_Keyword(K::KEYWORD_RENAMES)) {
        this->Must(&Self::Referenced_Name);
    } else {
        st_.Opened_Name = st_.Operand_Name;
        this->Expect_Keyword(K::KEYWORD_IS);
        Library_Package_Specification_Check();
        Status s = Package_Specification_Implementation();
        if (s != Status::OK) return s;
    }
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// package_specification_implementation ::= basic_declarative_items
//     [PRIVATE basic_declarative_items] END [name]
template <class A>
Status Ada95_Parser<A>::Package_Specification_Implementation()
{
    std::string saved_end_name = st_.Expected_End_Name;
    if (this->Accept_Keyword(K::KEYWORD_NEW)) return Status::HAS_GENERIC_INSTANTIATION;
    st_.Expected_End_Name = st_.Opened_Name;
    Status s = Basic_Declarative_Items();
    if (s != Status::OK) return s;
    if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
        s = Private_Part();
        if (s != Status::OK) return s;
    }
    End_And_Closing_Name();
    st_.Expected_End_Name = std::move(saved_end_name);
    return Status::OK;
}

// private_part ::= (after PRIVATE) basic_declarative_items
// The private part's declarations are read inside its scope action, which
// ends at the package's END.
template <class A>
Status Ada95_Parser<A>::Private_Part()
{
    actions_.At_Private_Part(*this);
    return Run_Scope(Scope_Kind::Private_Part, [this] { actions_.Private_Part_Scope(*this); }).status;
}

template <class A>
void Ada95_Parser<A>::Private_Part_Continuation()
{
    Open_Scope& scope = Enter_Continuation(Scope_Kind::Private_Part);
    scope.status = Basic_Declarative_Items();
}

// package_body ::= PACKAGE BODY package_body_implementation
template <class A>
bool Ada95_Parser<A>::Package_Body()
{
    if (!this->Lead_Keyword(K::KEYWORD_PACKAGE)) return false;
    this->Expect_Keyword(K::KEYWORD_BODY);
    st_.Unit_Flag_2 = false;
    return Package_Body_Implementation();
}

// package_body_implementation ::= defining_unit_name IS (SEPARATE | body) ";"
template <class A>
bool Ada95_Parser<A>::Package_Body_Implementation()
{
    (void)Defining_Unit_Name();
    st_.Opened_Name = st_.Operand_Name;
    this->Expect_Keyword(K::KEYWORD_IS);
    if (this->Accept_Keyword(K::KEYWORD_SEPARATE))
        actions_.At_Body_Stub(*this);
    else
        Run_Scope(Scope_Kind::Package_Body, [this] { actions_.Package_Body_Scope(*this); });
    this->Expect_Symbol(S::Semicolon);
    return true;
}

} // namespace Ada95
