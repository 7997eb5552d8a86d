// Grammar: compilation units, context clauses, bodies and the continuations
// that the scope actions call back.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// compilation_unit ::= {pragma ;} context_clause (library_item | subunit) {pragma ;}
template <class A>
bool Ada95_Parser<A>::Compilation_Unit()
{
    st_.Subunit_Pending = false;
    st_.Subunit_Parent_Name.clear();
    st_.Unit_Flag_2 = true;
    this->Zero_Or_More(&Self::Pragma_Item);
    // A source may end after its configuration pragmas.
    if (this->At_End()) return true;
    (void)Context_Clause();
    Status s = Library_Item();
    if (s == Status::NOT_PARSED) s = To_Status(Subunit());
    switch (s) {
    case Status::OK:
        break;
    case Status::NOT_PARSED:
        this->Expected("");
    case Status::HAS_PACKAGE_BODY:
        // PACKAGE BODY is consumed; the body ends the compilation unit.
        (void)Package_Body_Implementation();
        return true;
    default:
        this->Syntax_Error("Syntax error");
    }
    this->Zero_Or_More(&Self::Pragma_Item);
    return true;
}

// context_clause ::= [with_clause {context_item}]
// (a use clause before the first with clause starts no context clause)
template <class A>
bool Ada95_Parser<A>::Context_Clause()
{
    if (!With_Clause()) return true;
    this->Zero_Or_More(&Self::Context_Item);
    return true;
}

// context_item ::= with_clause | use_clause | pragma ";"
template <class A>
bool Ada95_Parser<A>::Context_Item()
{
    return this->Any_Of(&Self::With_Clause, &Self::Use_Clause, &Self::Pragma_Item);
}

// with_clause ::= WITH with_unit_name {, with_unit_name} ";"
template <class A>
bool Ada95_Parser<A>::With_Clause()
{
    if (!this->Lead_Keyword(K::KEYWORD_WITH)) return false;
    (void)With_Unit_Name();
    while (this->Accept_Symbol(S::Comma)) {
        actions_.Granularity_Check(*this);
        (void)With_Unit_Name();
    }
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// with_unit_name ::= identifier name_continuation
template <class A>
bool Ada95_Parser<A>::With_Unit_Name()
{
    this->Expect_Identifier();
    if (!this->Is_Symbol(S::Dot)) {
        With_List.Add(st_.Last_Name);
        actions_.Add_With_Unit(*this);
    }
    st_.Current_Name = st_.Last_Name;
    (void)Name_Continuation();
    actions_.At_With_Clause_Name(*this);
    return true;
}

// use_clause ::= USE TYPE subtype_mark {, subtype_mark} ";"
//              | USE use_package_name {, use_package_name} ";"
template <class A>
bool Ada95_Parser<A>::Use_Clause()
{
    if (!this->Lead_Keyword(K::KEYWORD_USE)) return false;
    if (this->Accept_Keyword(K::KEYWORD_TYPE)) {
        Must_List_Of(&Self::Subtype_Mark);
    } else {
        if (style_.No_Package_Use_Clause)
            Signal_Problem(Parser_Problem::Package_Use_Clause_Used, "");
        Must_List_Of(&Self::Use_Package_Name);
    }
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// use_package_name ::= referenced_name
template <class A>
bool Ada95_Parser<A>::Use_Package_Name()
{
    if (!Referenced_Name()) return false;
    actions_.Add_Reference(*this);
    return true;
}

// library_item ::= PRIVATE library_declaration | library_declaration_or_body
template <class A>
Status Ada95_Parser<A>::Library_Item()
{
    if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
        st_.Unit_Flag_1 = false;
        return this->Must(&Self::Library_Declaration);
    }
    return Library_Declaration_Or_Body();
}

// library_declaration ::= sql_statement | subprogram_declaration
//     | package_declaration_or_renaming | generic_declaration | pragma ";"
template <class A>
Status Ada95_Parser<A>::Library_Declaration()
{
    Status s = this->Any_Of(&Self::Sql_Statement, &Self::Subprogram_Declaration,
                            &Self::Package_Declaration_Or_Renaming, &Self::Generic_Declaration,
                            &Self::Pragma_Item);
    if (s == Status::HAS_GENERIC_INSTANTIATION) return To_Status(Generic_Instantiation());
    return s;
}

// library_declaration_or_body ::= sql_statement | subprogram_body_or_declaration
//     | package_declaration_or_renaming_or_body | generic_declaration | pragma ";"
template <class A>
Status Ada95_Parser<A>::Library_Declaration_Or_Body()
{
    Status s = this->Any_Of(&Self::Sql_Statement, &Self::Subprogram_Body_Or_Declaration,
                            &Self::Package_Declaration_Or_Renaming_Or_Body,
                            &Self::Generic_Declaration, &Self::Pragma_Item);
    if (s == Status::HAS_GENERIC_INSTANTIATION) return To_Status(Generic_Instantiation());
    return s;
}

// subunit ::= SEPARATE "(" name ")" proper_body
template <class A>
bool Ada95_Parser<A>::Subunit()
{
    if (!this->Lead_Keyword(K::KEYWORD_SEPARATE)) return false;
    // The proper body's own name is no declared unit.
    st_.Subunit_Pending = true;
    st_.Unit_Flag_1 = false;
    this->Expect_Symbol(S::Left_Parenthesis);
    actions_.Granularity_Enter(*this);
    // The parent's name ends at ")", where it becomes the operand name.
    st_.Operand_Name.clear();
    this->Must(&Self::Name);
    st_.Subunit_Parent_Name = st_.Operand_Name;
    this->Expect_Symbol(S::Right_Parenthesis);
    actions_.Granularity_Leave(*this);
    this->Must(&Self::Proper_Body);
    return true;
}

// proper_body ::= subprogram_body | package_body | task_body | protected_body
template <class A>
bool Ada95_Parser<A>::Proper_Body()
{
    return this->Any_Of(&Self::Subprogram_Body, &Self::Package_Body, &Self::Task_Body,
                        &Self::Protected_Body);
}

// handled_statements ::= sequence_of_statements
//     [EXCEPTION {pragma ";"} exception_handler {exception_handler}]
// (a pragma after a handler is a statement of that handler)
template <class A>
bool Ada95_Parser<A>::Handled_Statements()
{
    if (!Sequence_Of_Statements()) return false;
    st_.Others_Handler_Seen = false;
    if (this->Accept_Keyword(K::KEYWORD_EXCEPTION)) {
        actions_.At_Exception_Part(*this);
        (void)Pragma_List();
        this->One_Or_More(&Self::Exception_Handler);
    }
    return true;
}

// body_part ::= [declarative_part] (BEGIN handled_statements END | END) [closing_name]
template <class A>
void Ada95_Parser<A>::Body_Part(Body_Kind kind, bool end_without_begin)
{
    std::string saved_end_name = st_.Expected_End_Name;
    st_.Expected_End_Name = st_.Opened_Name;
    (void)Declarative_Part();
    if (this->Accept_Keyword(K::KEYWORD_BEGIN)) {
        actions_.At_Statements(*this);
        this->Must(&Self::Handled_Statements);
        this->Expect_Keyword(K::KEYWORD_END);
        if (kind == Body_Kind::Task_Body && style_.Handle_Task_Exceptions && !st_.Others_Handler_Seen)
            Signal_Problem(Parser_Problem::Task_Body_Without_Handler, "");
    } else if (end_without_begin) {
        this->Expect_Keyword(K::KEYWORD_END);
    } else {
        this->Expect_Keyword(K::KEYWORD_BEGIN);
    }
    Closing_Name();
    st_.Expected_End_Name = std::move(saved_end_name);
}

// --- Continuations -------------------------------------------------------------

template <class A>
bool Ada95_Parser<A>::Statements_Continuation()
{
    Open_Scope& scope = Enter_Continuation(Scope_Kind::Statements);
    scope.result = this->Lead_One_Or_More(&Self::Statement);
    return scope.result;
}

template <class A>
void Ada95_Parser<A>::Block_Continuation()
{
    Enter_Continuation(Scope_Kind::Block);
    st_.Opened_Name.clear();
    Body_Part(Body_Kind::Block, false);
}

template <class A>
void Ada95_Parser<A>::Entry_Body_Continuation()
{
    Enter_Continuation(Scope_Kind::Entry_Body);
    Body_Part(Body_Kind::Entry_Body, false);
}

// loop_parameter ::= identifier IN [REVERSE] discrete_range LOOP sequence_of_statements
template <class A>
void Ada95_Parser<A>::Loop_Parameter_Continuation()
{
    Enter_Continuation(Scope_Kind::Loop);
    this->Expect_Identifier();
    actions_.Declare_Loop_Parameter(*this);
    this->Expect_Keyword(K::KEYWORD_IN);
    this->Skip_Keyword(K::KEYWORD_REVERSE);
    this->Must(&Self::Discrete_Range);
    this->Expect_Keyword(K::KEYWORD_LOOP);
    this->Must(&Self::Sequence_Of_Statements);
}

template <class A>
void Ada95_Parser<A>::Package_Body_Continuation()
{
    Enter_Continuation(Scope_Kind::Package_Body);
    Body_Part(Body_Kind::Package_Body, true);
}

template <class A>
void Ada95_Parser<A>::Task_Body_Continuation()
{
    Enter_Continuation(Scope_Kind::Task_Body);
    Body_Part(Body_Kind::Task_Body, false);
}

template <class A>
void Ada95_Parser<A>::Subprogram_Body_Continuation()
{
    Enter_Continuation(Scope_Kind::Subprogram_Body);
    Body_Part(Body_Kind::Subprogram_Body, false);
}

} // namespace Ada95
