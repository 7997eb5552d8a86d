// Grammar: declarative parts and declarations.
// Included by ada95_parser.hpp.

namespace Ada95 {

// declarative_part ::= {basic_declarative_item | body | body_stub | instantiation}
template <class A>
bool Ada95_Parser<A>::Declarative_Part()
{
    Nesting_Guard guard(*this);
    for (;;) {
        switch (Basic_Declarative_Item()) {
        case Status::OK: break;
        case Status::NOT_PARSED: return true;
        case Status::HAS_PACKAGE_BODY: (void)Package_Body_Implementation(); break;
        case Status::HAS_SUBPROGRAM_BODY: (void)Subprogram_Body_Implementation(); break;
        case Status::HAS_TASK_BODY: (void)Task_Body_Implementation(); break;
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

// identifier_declaration ::= declared_identifier {, declared_identifier} ":" (object | exception ...)
template <class A>
bool Ada95_Parser<A>::Basic_Identifier_Declaration()
{
    return false; // not written yet
}

// type_declaration ::= TYPE identifier [discriminant_part] [IS type_definition] ";"
template <class A>
bool Ada95_Parser<A>::Type_Declaration()
{
    return false; // not written yet
}

// subtype_declaration ::= SUBTYPE identifier IS subtype_indication ";"
template <class A>
bool Ada95_Parser<A>::Subtype_Declaration()
{
    return false; // not written yet
}

// representation_clause ::= FOR name USE (AT expression | record ... | aggregate | expression) ";"
template <class A>
bool Ada95_Parser<A>::Representation_Clause()
{
    return false; // not written yet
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
