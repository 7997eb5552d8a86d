// Grammar: task and protected units and tasking statements.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// task_declaration ::= task_specification ";"
template <class A>
Status Ada95_Parser<A>::Task_Declaration()
{
    Status s = Task_Specification();
    if (s != Status::OK) return s;
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// task_specification ::= TASK BODY ...   (a body: HAS_TASK_BODY)
//     | TASK [TYPE identifier [discriminant_part] | identifier]
//       [IS {pragma ";"} {entry_declaration} [PRIVATE {entry_declaration}]
//        {representation_clause} END [identifier]]
template <class A>
Status Ada95_Parser<A>::Task_Specification()
{
    if (!this->Lead_Keyword(K::KEYWORD_TASK)) return Status::NOT_PARSED;
    if (this->Accept_Keyword(K::KEYWORD_BODY)) {
        st_.Unit_Flag_2 = false;
        return Status::HAS_TASK_BODY;
    }
    if (this->Accept_Keyword(K::KEYWORD_TYPE)) {
        this->Expect_Identifier();
        Check_Prefix(style_.Task_Type_Prefix, false);
        this->Optional(&Self::Discriminant_Part);
    } else {
        this->Expect_Identifier();
    }
    if (this->Accept_Keyword(K::KEYWORD_IS)) {
        (void)Pragma_List();
        this->Zero_Or_More(&Self::Entry_Declaration);
        if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) this->Zero_Or_More(&Self::Entry_Declaration);
        this->Zero_Or_More(&Self::Representation_Clause);
        this->Expect_Keyword(K::KEYWORD_END);
        this->Skip_Identifier(); // not compared with the task's name
    }
    return Status::OK;
}

// task_body ::= TASK BODY task_body_implementation
template <class A>
bool Ada95_Parser<A>::Task_Body()
{
    if (!this->Lead_Keyword(K::KEYWORD_TASK)) return false;
    this->Expect_Keyword(K::KEYWORD_BODY);
    st_.Unit_Flag_2 = false;
    st_.Subunit_Pending = false;
    this->Must(&Self::Task_Body_Implementation);
    return true;
}

// task_body_implementation ::= identifier IS (SEPARATE | body) ";"
template <class A>
bool Ada95_Parser<A>::Task_Body_Implementation()
{
    if (!this->Lead_Identifier()) return false;
    this->Expect_Keyword(K::KEYWORD_IS);
    st_.Opened_Name = st_.Last_Name;
    if (this->Accept_Keyword(K::KEYWORD_SEPARATE))
        actions_.At_Body_Stub(*this);
    else
        Run_Scope(Scope_Kind::Task_Body, [this] { actions_.Task_Body_Scope(*this); });
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// protected_declaration ::= PROTECTED BODY protected_body_continuation
//     | PROTECTED [TYPE] identifier [discriminant_part] IS {pragma ";"}
//       protected_definition ";"
template <class A>
Status Ada95_Parser<A>::Protected_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_PROTECTED)) return Status::NOT_PARSED;
    if (this->Accept_Keyword(K::KEYWORD_BODY)) {
        st_.Unit_Flag_2 = false;
        return Protected_Body_Continuation();
    }
    if (this->Accept_Keyword(K::KEYWORD_TYPE)) {
        this->Expect_Identifier();
        Check_Prefix(style_.Protected_Type_Prefix, false);
    } else {
        this->Expect_Identifier();
    }
    this->Optional(&Self::Discriminant_Part);
    this->Expect_Keyword(K::KEYWORD_IS);
    (void)Pragma_List();
    Status s = this->Must(&Self::Protected_Definition);
    if (s != Status::OK) return s;
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// protected_definition ::= {protected_operation_declaration}
//     [PRIVATE {protected_element_declaration}] END [identifier]
template <class A>
Status Ada95_Parser<A>::Protected_Definition()
{
    Status s = this->Zero_Or_More(&Self::Protected_Operation_Declaration);
    if (s != Status::OK) return s;
    if (this->Accept_Keyword(K::KEYWORD_PRIVATE)) {
        s = this->Zero_Or_More(&Self::Protected_Element_Declaration);
        if (s != Status::OK) return s;
    }
    this->Expect_Keyword(K::KEYWORD_END);
    this->Skip_Identifier(); // not compared with the protected unit's name
    return Status::OK;
}

// protected_operation_declaration ::= subprogram_declaration | entry_declaration
//                                   | representation_clause
template <class A>
Status Ada95_Parser<A>::Protected_Operation_Declaration()
{
    return this->Any_Of(&Self::Subprogram_Declaration, &Self::Entry_Declaration,
                        &Self::Representation_Clause);
}

// protected_element_declaration ::= protected_operation_declaration | component_declaration
template <class A>
Status Ada95_Parser<A>::Protected_Element_Declaration()
{
    return this->Any_Of(&Self::Protected_Operation_Declaration, &Self::Component_Declaration);
}

// protected_body ::= PROTECTED BODY protected_body_continuation
template <class A>
bool Ada95_Parser<A>::Protected_Body()
{
    if (!this->Lead_Keyword(K::KEYWORD_PROTECTED)) return false;
    this->Expect_Keyword(K::KEYWORD_BODY);
    st_.Unit_Flag_2 = false;
    st_.Subunit_Pending = false;
    // A proper body has no place for what a body signal would continue.
    if (this->Must(&Self::Protected_Body_Continuation) != Status::OK)
        this->Syntax_Error("Syntax error");
    return true;
}

// protected_body_continuation ::= identifier IS
//     (SEPARATE | {protected_operation_item} END [name]) ";"
template <class A>
Status Ada95_Parser<A>::Protected_Body_Continuation()
{
    std::string saved_end_name = st_.Expected_End_Name;
    this->Expect_Identifier();
    st_.Expected_End_Name = st_.Last_Name;
    this->Expect_Keyword(K::KEYWORD_IS);
    if (this->Accept_Keyword(K::KEYWORD_SEPARATE)) {
        st_.Opened_Name = st_.Last_Name;
        actions_.At_Body_Stub(*this);
    } else {
        Status s = this->Zero_Or_More(&Self::Protected_Operation_Item);
        if (s != Status::OK) return s;
        End_And_Closing_Name();
    }
    st_.Expected_End_Name = std::move(saved_end_name);
    this->Expect_Symbol(S::Semicolon);
    return Status::OK;
}

// protected_operation_item ::= subprogram_body_or_declaration | entry_body
//                            | representation_clause | pragma ";"
template <class A>
Status Ada95_Parser<A>::Protected_Operation_Item()
{
    return this->Any_Of(&Self::Subprogram_Body_Or_Declaration, &Self::Entry_Body,
                        &Self::Representation_Clause, &Self::Pragma_Item);
}

// entry_declaration ::= ENTRY identifier ["(" discrete_subtype_definition ")"]
//     ["(" parameter_specification {";" parameter_specification} ")"] ";" {pragma ";"}
template <class A>
bool Ada95_Parser<A>::Entry_Declaration()
{
    if (!this->Lead_Keyword(K::KEYWORD_ENTRY)) return false;
    st_.Entry_Parameter_Names.Set_Count(0);
    st_.Function_Profile = false;
    st_.Operator_Profile = false;
    this->Expect_Identifier();
    Take_Token_Text(st_.Entry_Name);
    // The parameter names are recorded for the action. After the first
    // name of a specification: {, identifier} ":" mode type_mark [":=" expression]
    auto names_rest = [this] {
        while (this->Accept_Symbol(S::Comma)) {
            actions_.Granularity_Check(*this);
            this->Expect_Identifier();
            Check_No_Prefix();
            Record_Entry_Parameter(st_.Last_Name);
        }
        this->Expect_Symbol(S::Colon);
        (void)Parameter_Specification_Continuation();
    };
    auto specification = [this, &names_rest] {
        this->Expect_Identifier();
        Check_No_Prefix();
        Record_Entry_Parameter(st_.Last_Name);
        names_rest();
    };
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        actions_.Granularity_Enter(*this);
        this->Expect_Identifier();
        bool parameters = true;
        if (this->Is_Symbol_In({S::Comma, S::Colon})) {
            // The first parameter specification: its first name is taken.
            Record_Entry_Parameter(st_.Last_Name);
            if (this->Accept_Symbol(S::Colon))
                (void)Parameter_Specification_Continuation();
            else
                names_rest();
        } else {
            // An entry family, whose index starts with that identifier, a
            // name as any primary's: the low bound of a range, or else a
            // subtype mark, which may be constrained.
            actions_.Add_Reference(*this);
            actions_.Use_Object(*this);
            Take_Token_Text(st_.Current_Name);
            (void)Simple_Expression_Continuation();
            if (this->Accept_Symbol(S::Double_Dot)) {
                actions_.Other_Content(*this);
                this->Must(&Self::Simple_Expression);
            } else {
                actions_.Use_Name(*this);
                (void)Constraint();
            }
            this->Expect_Symbol(S::Right_Parenthesis);
            actions_.Granularity_Leave(*this);
            parameters = this->Accept_Symbol(S::Left_Parenthesis);
            if (parameters) {
                actions_.Granularity_Enter(*this);
                specification();
            }
        }
        if (parameters) {
            while (this->Accept_Symbol(S::Semicolon)) specification();
            this->Expect_Symbol(S::Right_Parenthesis);
            actions_.Granularity_Leave(*this);
        }
    }
    actions_.At_Entry_Declaration(*this);
    this->Expect_Symbol(S::Semicolon);
    (void)Pragma_List();
    return true;
}

// entry_body ::= ENTRY identifier ["(" entry_index_specification ")"] [formal_part]
//     [WHEN condition] IS body ";"
template <class A>
bool Ada95_Parser<A>::Entry_Body()
{
    if (!this->Lead_Keyword(K::KEYWORD_ENTRY)) return false;
    st_.Function_Profile = false;
    st_.Operator_Profile = false;
    this->Expect_Identifier();
    st_.Opened_Name = st_.Last_Name;
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        actions_.Granularity_Enter(*this);
        if (this->Try(&Self::Entry_Index_Specification)) {
            this->Expect_Symbol(S::Right_Parenthesis);
            actions_.Granularity_Leave(*this);
            this->Optional(&Self::Formal_Part);
        } else {
            this->Must(&Self::Parameter_Specification);
            (void)Formal_Part_Continuation();
        }
    }
    if (this->Accept_Keyword(K::KEYWORD_WHEN)) this->Must(&Self::Condition);
    this->Expect_Keyword(K::KEYWORD_IS);
    Run_Scope(Scope_Kind::Entry_Body, [this] { actions_.Entry_Body_Scope(*this); });
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// entry_index_specification ::= FOR identifier IN discrete_range
template <class A>
bool Ada95_Parser<A>::Entry_Index_Specification()
{
    if (!this->Lead_Keyword(K::KEYWORD_FOR)) return false;
    this->Expect_Identifier();
    this->Expect_Keyword(K::KEYWORD_IN);
    this->Must(&Self::Discrete_Range);
    return true;
}

// accept_statement ::= ACCEPT identifier ["(" entry_index ")"] [formal_part]
//     [DO handled_statements END [identifier]]
template <class A>
bool Ada95_Parser<A>::Accept_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_ACCEPT)) return false;
    Signal_Statement(Statement_Kind::Accept);
    st_.Function_Profile = false;
    st_.Operator_Profile = false;
    this->Expect_Identifier();
    const std::string accept_name(this->Token_Text());
    if (this->Accept_Symbol(S::Left_Parenthesis)) {
        actions_.Granularity_Enter(*this);
        this->Expect_Identifier();
        if (this->Accept_Symbol(S::Comma)) {
            actions_.Granularity_Check(*this);
            if (!this->Accept_Identifier()) this->Expected("");
            while (this->Accept_Symbol(S::Comma)) {
                actions_.Granularity_Check(*this);
                if (!this->Accept_Identifier()) this->Expected("");
            }
            this->Expect_Symbol(S::Colon);
            (void)Parameter_Specification_Continuation();
            (void)Formal_Part_Continuation();
        } else if (this->Accept_Symbol(S::Colon)) {
            (void)Parameter_Specification_Continuation();
            (void)Formal_Part_Continuation();
        } else {
            // An entry index that starts with that identifier.
            (void)Expression_Continuation();
            this->Expect_Symbol(S::Right_Parenthesis);
            actions_.Granularity_Leave(*this);
            this->Optional(&Self::Formal_Part);
        }
    }
    if (this->Accept_Keyword(K::KEYWORD_DO)) {
        this->Must(&Self::Handled_Statements);
        this->Expect_Keyword(K::KEYWORD_END);
        if (style_.Check_End_Names) {
            if (this->Accept_Identifier()) {
                if (!Text::Equal(this->Token_Text(), accept_name, false))
                    Signal_Problem(Parser_Problem::Wrong_Unit_End_Name, accept_name);
            } else if (this->Is_Symbol(S::Semicolon)) {
                Signal_Problem(Parser_Problem::Missing_Unit_End_Name, accept_name);
            }
        } else {
            this->Skip_Identifier();
        }
    }
    return true;
}

// select_statement ::= SELECT {pragma ";"}
//       ( delay_statement ";" [statements] (THEN ABORT [statements]
//                                          | {OR select_alternative} [ELSE statements])
//       | select_alternative {OR select_alternative} [ELSE statements]
//       | entry_call_statement ";" [statements]
//         (THEN ABORT [statements] | ELSE statements
//          | OR {pragma ";"} delay_statement ";" [statements]) )
//     END SELECT
// (a pragma after an alternative's statement is one of its statements)
template <class A>
bool Ada95_Parser<A>::Select_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_SELECT)) return false;
    Signal_Statement(Statement_Kind::Select);
    (void)Pragma_List();
    if (this->Is_Keyword(K::KEYWORD_DELAY)) {
        // A delay alternative first, or the delay trigger of an
        // asynchronous select; either may be followed by statements.
        (void)Delay_Statement();
        this->Expect_Symbol(S::Semicolon);
        this->Optional(&Self::Sequence_Of_Statements);
        if (this->Accept_Keyword(K::KEYWORD_THEN)) {
            this->Expect_Keyword(K::KEYWORD_ABORT);
            this->Optional(&Self::Sequence_Of_Statements);
        } else {
            while (this->Accept_Keyword(K::KEYWORD_OR)) this->Must(&Self::Select_Alternative);
            if (this->Accept_Keyword(K::KEYWORD_ELSE)) this->Must(&Self::Sequence_Of_Statements);
        }
    } else if (this->Is_Keyword_In({K::KEYWORD_ACCEPT, K::KEYWORD_WHEN, K::KEYWORD_TERMINATE})) {
        this->Must(&Self::Select_Alternative);
        while (this->Accept_Keyword(K::KEYWORD_OR)) this->Must(&Self::Select_Alternative);
        if (this->Accept_Keyword(K::KEYWORD_ELSE)) this->Must(&Self::Sequence_Of_Statements);
    } else {
        this->Must(&Self::Entry_Call_Statement);
        this->Expect_Symbol(S::Semicolon);
        this->Optional(&Self::Sequence_Of_Statements);
        if (this->Accept_Keyword(K::KEYWORD_THEN)) {
            this->Expect_Keyword(K::KEYWORD_ABORT);
            this->Optional(&Self::Sequence_Of_Statements);
        } else if (this->Accept_Keyword(K::KEYWORD_ELSE)) {
            this->Must(&Self::Sequence_Of_Statements);
        } else {
            this->Expect_Keyword(K::KEYWORD_OR);
            (void)Pragma_List();
            this->Must(&Self::Delay_Statement);
            this->Expect_Symbol(S::Semicolon);
            this->Optional(&Self::Sequence_Of_Statements);
        }
    }
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_SELECT);
    return true;
}

// select_alternative ::= {pragma ";"} [WHEN condition "=>" {pragma ";"}]
//     (TERMINATE ";" {pragma ";"} | (accept_statement | delay_statement) ";" [statements])
template <class A>
bool Ada95_Parser<A>::Select_Alternative()
{
    (void)Pragma_List();
    if (this->Accept_Keyword(K::KEYWORD_WHEN)) {
        // The guard ends at the "=>" after its last name.
        st_.Guard_Depth = depth_;
        (void)Condition();
        st_.Guard_Depth = -1;
        actions_.Add_Reference(*this);
        this->Expect_Symbol(S::Arrow);
        (void)Pragma_List();
    }
    if (this->Accept_Keyword(K::KEYWORD_TERMINATE)) {
        this->Expect_Symbol(S::Semicolon);
        (void)Pragma_List();
        return true;
    }
    if (!this->Any_Of(&Self::Accept_Statement, &Self::Delay_Statement)) return false;
    this->Expect_Symbol(S::Semicolon);
    this->Optional(&Self::Sequence_Of_Statements);
    return true;
}

// delay_statement ::= DELAY [UNTIL] expression
template <class A>
bool Ada95_Parser<A>::Delay_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_DELAY)) return false;
    Signal_Statement(Statement_Kind::Delay);
    this->Skip_Keyword(K::KEYWORD_UNTIL);
    this->Must(&Self::Expression);
    return true;
}

// abort_statement ::= ABORT referenced_name {, referenced_name}
template <class A>
bool Ada95_Parser<A>::Abort_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_ABORT)) return false;
    Signal_Statement(Statement_Kind::Abort);
    Must_List_Of(&Self::Referenced_Name);
    return true;
}

// requeue_statement ::= REQUEUE referenced_name [WITH ABORT]
template <class A>
bool Ada95_Parser<A>::Requeue_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_REQUEUE)) return false;
    this->Must(&Self::Referenced_Name);
    if (this->Accept_Keyword(K::KEYWORD_WITH)) this->Expect_Keyword(K::KEYWORD_ABORT);
    return true;
}

// entry_call_statement ::= referenced_name
template <class A>
bool Ada95_Parser<A>::Entry_Call_Statement()
{
    if (!Referenced_Name()) return false;
    Signal_Statement(Statement_Kind::Entry_Call);
    return true;
}

} // namespace Ada95
