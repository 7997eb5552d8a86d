// Grammar: declarative parts and declarations.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// declarative_part ::= {basic_declarative_item | body | body_stub | instantiation}
template <class A>
bool Ada95_Parser<A>::Declarative_Part()
{
    Nesting_Guard guard(*this);
    const Declarative_Guard region(*this);
    for (;;) {
        switch (Basic_Declarative_Item()) {
        case Status::OK: break;
        case Status::NOT_PARSED: return true;
        case Status::HAS_PACKAGE_BODY: (void)Package_Body_Implementation(); break;
        case Status::HAS_SUBPROGRAM_BODY: (void)Subprogram_Body_Implementation(); break;
        case Status::HAS_TASK_BODY: this->Must(&Self::Task_Body_Implementation); break;
        case Status::HAS_GENERIC_INSTANTIATION:
            if (!Generic_Instantiation()) return false;
            break;
        }
    }
}

// basic_declarative_items ::= {basic_declarative_item | instantiation}
template <class A>
Status Ada95_Parser<A>::Basic_Declarative_Items()
{
    Nesting_Guard guard(*this);
    const Declarative_Guard region(*this);
    for (;;) {
        Status s = Basic_Declarative_Item();
        if (s == Status::OK) continue;
        if (s == Status::NOT_PARSED) return Status::OK;
        if (s != Status::HAS_GENERIC_INSTANTIATION) return s;
        if (!Generic_Instantiation()) return Status::NOT_PARSED;
    }
}

// basic_declarative_item ::= basic_declaration | representation_clause | use_clause
template <class A>
Status Ada95_Parser<A>::Basic_Declarative_Item()
{
    return this->Any_Of(&Self::Basic_Declaration, &Self::Representation_Clause, &Self::Use_Clause);
}

// basic_declaration ::= sql_statement | type_declaration | subtype_declaration
//     | subprogram_declaration | package_declaration | task_declaration
//     | generic_declaration | identifier_declaration | pragma ";" | protected_declaration
template <class A>
Status Ada95_Parser<A>::Basic_Declaration()
{
    return this->Any_Of(&Self::Sql_Statement, &Self::Type_Declaration, &Self::Subtype_Declaration,
                        &Self::Subprogram_Declaration, &Self::Basic_Package_Declaration,
                        &Self::Task_Declaration, &Self::Generic_Declaration,
                        &Self::Basic_Identifier_Declaration, &Self::Pragma_Item,
                        &Self::Protected_Declaration);
}

// identifier_declaration ::= declared_identifier {, declared_identifier} ":"
//     ( EXCEPTION [RENAMES name] | subtype_mark ['attribute] [RENAMES name | [constraint] [":=" expression]]
//     | [ALIASED] [CONSTANT] (array_type_definition | subtype_indication) [":=" expression]
//     | [ALIASED] CONSTANT [":=" expression] ) ";"
template <class A>
bool Ada95_Parser<A>::Basic_Identifier_Declaration()
{
    if (!Declared_Identifier()) return false;
    st_.First_Declared_Name = st_.Last_Name;
    st_.First_Declared_Line = st_.Last_Name_Line;
    st_.First_Declared_Column = st_.Last_Name_Column;
    bool single = true;
    if (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        Must_List_Of(&Self::Declared_Identifier);
        single = false;
    }
    this->Expect_Symbol(S::Colon);

    if (this->Accept_Keyword(K::KEYWORD_EXCEPTION)) {
        Check_Prefix(style_.Exception_Prefix, false);
        if (single && this->Accept_Keyword(K::KEYWORD_RENAMES)) {
            Signal_Declaration(Declaration_Kind::Exception_Renaming);
            this->Must(&Self::Referenced_Name);
        } else {
            Signal_Declaration(Declaration_Kind::Exception);
        }
        this->Expect_Symbol(S::Semicolon);
        return true;
    }

    if (Type_Mark_Name()) {
        // An object of a subtype mark: the actions see the first identifier.
        st_.Last_Name = st_.First_Declared_Name;
        st_.Last_Name_Line = st_.First_Declared_Line;
        st_.Last_Name_Column = st_.First_Declared_Column;
        Check_No_Prefix();
        Signal_Declaration(Declaration_Kind::Variable);
        if (this->Accept_Symbol(S::Apostrophe) && !Accept_Attribute())
            this->Syntax_Error("Syntax error");
        if (single && this->Accept_Keyword(K::KEYWORD_RENAMES)) {
            this->Must(&Self::Referenced_Name);
        } else {
            this->Optional(&Self::Constraint);
            if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
        }
        this->Expect_Symbol(S::Semicolon);
        return true;
    }

    this->Skip_Keyword(K::KEYWORD_ALIASED);
    if (this->Accept_Keyword(K::KEYWORD_CONSTANT)) {
        Check_Prefix(style_.Constant_Prefix, false);
        Signal_Declaration(Declaration_Kind::Constant);
        if (this->Accept_Symbol(S::Assign)) {
            // A named number.
            this->Must(&Self::Expression);
            this->Expect_Symbol(S::Semicolon);
            return true;
        }
        if (this->Accept_Symbol(S::Semicolon)) return true;
    } else {
        Check_No_Prefix();
        Signal_Declaration(Declaration_Kind::Variable);
    }
    if (!Array_Type_Definition()) this->Must(&Self::Subtype_Indication);
    if (this->Accept_Symbol(S::Assign)) this->Must(&Self::Expression);
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// type_declaration ::= TYPE identifier [discriminant_part] [IS type_definition] ";"
template <class A>
bool Ada95_Parser<A>::Type_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_TYPE)) return false;
    st_.Class_Name_Seen = false;
    this->Expect_Identifier();
    Declared_In_Specification_Check();
    st_.Type_Is_Class_Name = st_.Class_Name_Seen;
    Save_Last_Name();
    actions_.Declare_Type(*this);
    this->Optional(&Self::Discriminant_Part);
    if (this->Accept_Keyword(K::KEYWORD_IS))
        this->Must(&Self::Type_Definition);
    else
        Check_Private_Type_Name(); // an incomplete type
    Forget_Saved_Name();
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// subtype_declaration ::= SUBTYPE identifier IS subtype_indication ";"
template <class A>
bool Ada95_Parser<A>::Subtype_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_SUBTYPE)) return false;
    this->Expect_Identifier();
    Declared_In_Specification_Check();
    Check_Any_Type_Prefix();
    this->Expect_Keyword(K::KEYWORD_IS);
    this->Must(&Self::Subtype_Indication);
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// representation_clause ::= FOR name USE
//     ( AT expression
//     | RECORD {pragma ";"} [AT MOD simple_expression ";" {pragma ";"}]
//         {identifier AT simple_expression [RANGE simple_expression ".." simple_expression] ";"
//          {pragma ";"}}
//       END RECORD
//     | aggregate expression_continuation | expression ) ";"
template <class A>
bool Ada95_Parser<A>::Representation_Clause()
{
    if (!this->Lead_Keyword(K::KEYWORD_FOR)) return false;
    this->Must(&Self::Name);
    this->Expect_Keyword(K::KEYWORD_USE);
    if (this->Accept_Keyword(K::KEYWORD_AT)) {
        this->Must(&Self::Expression);
    } else if (this->Accept_Keyword(K::KEYWORD_RECORD)) {
        // Pragmas may stand among the clauses, as anywhere between clauses.
        (void)Pragma_List();
        if (this->Accept_Keyword(K::KEYWORD_AT)) {
            this->Expect_Keyword(K::KEYWORD_MOD);
            (void)Simple_Expression();
            this->Expect_Symbol(S::Semicolon);
            (void)Pragma_List();
        }
        while (this->Accept_Identifier()) {
            this->Expect_Keyword(K::KEYWORD_AT);
            (void)Simple_Expression();
            if (this->Accept_Keyword(K::KEYWORD_RANGE)) {
                (void)Simple_Expression();
                this->Expect_Symbol(S::Double_Dot);
                actions_.Other_Content(*this);
                (void)Simple_Expression();
            }
            this->Expect_Symbol(S::Semicolon);
            (void)Pragma_List();
        }
        this->Expect_Keyword(K::KEYWORD_END);
        this->Expect_Keyword(K::KEYWORD_RECORD);
    } else if (Aggregate()) {
        (void)Expression_Continuation();
    } else if (!Expression()) {
        return false;
    }
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// defining_identifier ::= identifier
template <class A>
bool Ada95_Parser<A>::Defining_Identifier()
{
    if (!this->Lead_Identifier()) return false;
    Declared_In_Specification_Check();
    return true;
}

// declared_identifier ::= defining_identifier
template <class A>
bool Ada95_Parser<A>::Declared_Identifier()
{
    if (!Defining_Identifier()) return false;
    actions_.Declare_Name(*this);
    return true;
}

// defining_unit_name ::= identifier {. identifier}
template <class A>
bool Ada95_Parser<A>::Defining_Unit_Name()
{
    this->Expect_Identifier();
    if (!this->Is_Symbol(S::Dot) && !st_.Subunit_Pending) {
        Declared_In_Specification_Check();
        actions_.Add_Declared_Unit(*this);
    }
    st_.Subunit_Pending = false;
    Read_Dotted_Name();
    return true;
}

} // namespace Ada95
