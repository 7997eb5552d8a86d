// Grammar: statements.
// Included by ada95_parser_impl.hpp.

namespace Ada95 {

// sequence_of_statements ::= statement {statement}   (through Statements_Scope)
template <class A>
bool Ada95_Parser<A>::Sequence_Of_Statements()
{
    Nesting_Guard guard(*this);
    return Run_Scope(Scope_Kind::Statements, [this] { actions_.Statements_Scope(*this); }).result;
}

// statement ::= {label} (sql_statement | simple_statement | compound_statement)
template <class A>
bool Ada95_Parser<A>::Statement()
{
    this->Zero_Or_More(&Self::Label);
    return this->Any_Of(&Self::Sql_Statement, &Self::Simple_Statement, &Self::Compound_Statement);
}

// simple_statement ::= (assignment_or_procedure_call | abort | code | delay | entry_call
//                      | exit | goto | null | raise | requeue | return | pragma) ";"
template <class A>
bool Ada95_Parser<A>::Simple_Statement()
{
    if (!this->Any_Of(&Self::Assignment_Or_Procedure_Call_Statement, &Self::Abort_Statement,
                      &Self::Code_Statement, &Self::Delay_Statement, &Self::Entry_Call_Statement,
                      &Self::Exit_Statement, &Self::Goto_Statement, &Self::Null_Statement,
                      &Self::Raise_Statement, &Self::Requeue_Statement, &Self::Return_Statement,
                      &Self::Pragma_Statement))
        return false;
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// compound_statement ::= (if | case | loop | block | accept | select) ";"
template <class A>
bool Ada95_Parser<A>::Compound_Statement()
{
    if (!this->Any_Of(&Self::If_Statement, &Self::Case_Statement, &Self::Loop_Statement,
                      &Self::Block_Statement, &Self::Accept_Statement, &Self::Select_Statement))
        return false;
    this->Expect_Symbol(S::Semicolon);
    return true;
}

// label ::= "<<" identifier ">>"
template <class A>
bool Ada95_Parser<A>::Label()
{
    if (!this->Lead_Symbol(S::Left_Label)) return false;
    this->Expect_Identifier();
    Signal_Statement(Statement_Kind::Label);
    this->Expect_Symbol(S::Right_Label);
    return true;
}

// null_statement ::= NULL
template <class A>
bool Ada95_Parser<A>::Null_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_NULL)) return false;
    Signal_Statement(Statement_Kind::Null);
    return true;
}

// assignment_or_procedure_call ::= identifier ":" (loop | block) | name ":=" expression | name
template <class A>
bool Ada95_Parser<A>::Assignment_Or_Procedure_Call_Statement()
{
    if (!Accept_Referenced_Identifier()) {
        // An operator symbol or a character literal in front.
        if (!Name()) return false;
    } else {
        if (this->Accept_Symbol(S::Colon)) {
            // A statement identifier: a named loop or block.
            const std::string label = st_.Last_Name;
            this->Must_Any_Of(&Self::Loop_Statement, &Self::Block_Statement);
            Check_Statement_End_Name(label);
            return true;
        }
        Take_Token_Text(st_.Current_Name);
        // X; and X (...) may call an entry of the enclosing task.
        const bool call = this->Is_Symbol_In({S::Semicolon, S::Left_Parenthesis});
        if (call) st_.Entry_Name = st_.Last_Name;
        (void)Name_Continuation();
        if (call) actions_.At_Call(*this);
    }
    if (this->Accept_Symbol(S::Assign)) {
        Signal_Statement(Statement_Kind::Assignment);
        actions_.Start_Condition(*this);
        this->Must(&Self::Expression);
        actions_.End_Condition(*this);
    } else {
        Signal_Statement(Statement_Kind::Call);
    }
    return true;
}

// exit_statement ::= EXIT [name] [WHEN condition]
template <class A>
bool Ada95_Parser<A>::Exit_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_EXIT)) return false;
    this->Optional(&Self::Name);
    if (this->Accept_Keyword(K::KEYWORD_WHEN)) {
        Signal_Statement(Statement_Kind::Exit_When);
        this->Must(&Self::Condition);
    } else {
        Signal_Statement(Statement_Kind::Exit);
    }
    return true;
}

// goto_statement ::= GOTO name
template <class A>
bool Ada95_Parser<A>::Goto_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_GOTO)) return false;
    if (style_.No_Goto_Statements) Signal_Problem(Parser_Problem::Goto_Statement_Used, "");
    Signal_Statement(Statement_Kind::Goto);
    this->Must(&Self::Name);
    return true;
}

// return_statement ::= RETURN [expression]
template <class A>
bool Ada95_Parser<A>::Return_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_RETURN)) return false;
    actions_.At_Return(*this);
    Signal_Statement(Statement_Kind::Return);
    actions_.Start_Condition(*this);
    this->Optional(&Self::Expression);
    actions_.End_Condition(*this);
    return true;
}

// raise_statement ::= RAISE [name]
template <class A>
bool Ada95_Parser<A>::Raise_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_RAISE)) return false;
    Signal_Statement(Statement_Kind::Raise);
    if (this->Accept_Identifier()) {
        // A simple exception name is raised; the prefix of an expanded name
        // is only referenced.
        if (this->Is_Symbol(S::Dot))
            actions_.Add_Reference(*this);
        else
            actions_.Use_Exception(*this);
        (void)Name_Continuation();
    }
    return true;
}

// code_statement ::= (never: a code statement is read as a name)
template <class A>
bool Ada95_Parser<A>::Code_Statement()
{
    return false;
}

// if_statement ::= IF condition THEN statements {ELSIF condition THEN statements}
//                  [ELSE statements] END IF
template <class A>
bool Ada95_Parser<A>::If_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_IF)) return false;
    Signal_Statement(Statement_Kind::If);
    Signal_If(If_Point::If);
    this->Must(&Self::Condition);
    this->Expect_Keyword(K::KEYWORD_THEN);
    Signal_If(If_Point::Then);
    this->Must(&Self::Sequence_Of_Statements);
    while (this->Accept_Keyword(K::KEYWORD_ELSIF)) {
        Signal_If(If_Point::Elsif);
        this->Must(&Self::Condition);
        this->Expect_Keyword(K::KEYWORD_THEN);
        Signal_If(If_Point::Then);
        this->Must(&Self::Sequence_Of_Statements);
    }
    if (this->Accept_Keyword(K::KEYWORD_ELSE)) {
        Signal_If(If_Point::Else);
        this->Must(&Self::Sequence_Of_Statements);
    }
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_IF);
    Signal_If(If_Point::End_If);
    return true;
}

// case_statement ::= CASE expression IS {pragma ";"} alternative {alternative} END CASE
// (a pragma after an alternative is a statement of that alternative)
template <class A>
bool Ada95_Parser<A>::Case_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_CASE)) return false;
    Signal_Statement(Statement_Kind::Case);
    this->Must(&Self::Expression);
    this->Expect_Keyword(K::KEYWORD_IS);
    (void)Pragma_List();
    this->One_Or_More(&Self::Case_Statement_Alternative);
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_CASE);
    return true;
}

// case_statement_alternative ::= WHEN choice {"|" choice} "=>" statements
template <class A>
bool Ada95_Parser<A>::Case_Statement_Alternative()
{
    if (!this->Lead_Keyword(K::KEYWORD_WHEN)) return false;
    this->Must(&Self::Choice);
    while (this->Accept_Symbol(S::Bar)) this->Must(&Self::Choice);
    this->Expect_Symbol(S::Arrow);
    this->Must(&Self::Sequence_Of_Statements);
    return true;
}

// loop_statement ::= WHILE condition LOOP statements END LOOP | FOR ... END LOOP
//                  | LOOP statements END LOOP
template <class A>
bool Ada95_Parser<A>::Loop_Statement()
{
    if (this->Accept_Keyword(K::KEYWORD_WHILE)) {
        Signal_Statement(Statement_Kind::While_Loop);
        this->Must(&Self::Condition);
        this->Expect_Keyword(K::KEYWORD_LOOP);
        this->Must(&Self::Sequence_Of_Statements);
    } else if (this->Accept_Keyword(K::KEYWORD_FOR)) {
        Signal_Statement(Statement_Kind::For_Loop);
        Run_Scope(Scope_Kind::Loop, [this] { actions_.Loop_Scope(*this); });
    } else {
        if (!this->Lead_Keyword(K::KEYWORD_LOOP)) return false;
        Signal_Statement(Statement_Kind::Loop);
        this->Must(&Self::Sequence_Of_Statements);
    }
    this->Expect_Keyword(K::KEYWORD_END);
    this->Expect_Keyword(K::KEYWORD_LOOP);
    return true;
}

// block_statement ::= [DECLARE] block body   (through Block_Scope)
template <class A>
bool Ada95_Parser<A>::Block_Statement()
{
    if (!this->Accept_Keyword(K::KEYWORD_DECLARE) && !this->Is_Keyword(K::KEYWORD_BEGIN))
        return false;
    Signal_Statement(Statement_Kind::Block);
    Run_Scope(Scope_Kind::Block, [this] { actions_.Block_Scope(*this); });
    return true;
}

// exception_handler ::= WHEN exception_choice {"|" exception_choice} "=>" statements
template <class A>
bool Ada95_Parser<A>::Exception_Handler()
{
    if (!this->Lead_Keyword(K::KEYWORD_WHEN)) return false;
    this->Must(&Self::Exception_Choice);
    while (this->Accept_Symbol(S::Bar)) this->Must(&Self::Exception_Choice);
    this->Expect_Symbol(S::Arrow);
    actions_.At_Exception_Handler(*this);
    // The handled sequence around keeps its own flag: the handled sequences
    // nested in this handler's statements clear and set theirs.
    const bool others_seen = st_.Others_Handler_Seen;
    this->Must(&Self::Sequence_Of_Statements);
    st_.Others_Handler_Seen = others_seen;
    return true;
}

// exception_choice ::= identifier ":" (OTHERS | name) | name | OTHERS
template <class A>
bool Ada95_Parser<A>::Exception_Choice()
{
    if (Accept_Unit_Reference()) {
        if (this->Accept_Symbol(S::Colon)) {
            // A choice parameter.
            if (this->Accept_Keyword(K::KEYWORD_OTHERS))
                st_.Others_Handler_Seen = true;
            else
                this->Must(&Self::Name);
        } else {
            Take_Token_Text(st_.Current_Name);
            (void)Name_Continuation();
        }
        return true;
    }
    this->Expect_Keyword(K::KEYWORD_OTHERS);
    st_.Others_Handler_Seen = true;
    return true;
}

// condition ::= expression   (between Start_Condition and End_Condition)
template <class A>
bool Ada95_Parser<A>::Condition()
{
    actions_.Start_Condition(*this);
    if (!Expression()) return false;
    actions_.End_Condition(*this);
    return true;
}

} // namespace Ada95
