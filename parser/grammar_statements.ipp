// Grammar: statements.
// Included by ada95_parser.hpp.

namespace Ada95 {

// sequence_of_statements ::= statement {statement}   (through Statements_Scope)
template <class A>
bool Ada95_Parser<A>::Sequence_Of_Statements()
{
    Nesting_Guard guard(*this);
    return Run_Scope(Scope_Kind::Statements, [this] { actions_.Statements_Scope(*this); });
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
    return false; // not written yet
}

// null_statement ::= NULL
template <class A>
bool Ada95_Parser<A>::Null_Statement()
{
    if (!this->Lead_Keyword(K::KEYWORD_NULL)) return false;
    Signal_Statement(14);
    return true;
}

// MINIMAL (for the frame's tests; the grammar replaces it): a name of
// identifiers and selectors, then ":=" expression or nothing.
// assignment_or_procedure_call ::= identifier ":" (loop | block) | name ":=" expression | name
template <class A>
bool Ada95_Parser<A>::Assignment_Or_Procedure_Call_Statement()
{
    if (!Accept_Referenced_Identifier()) return false;
    st_.Current_Name.assign(this->Token_Text());
    (void)Name_Continuation();
    if (this->Accept_Symbol(S::Assign)) {
        Signal_Statement(2);
        actions_.Start_Condition(*this);
        this->Must(&Self::Expression);
        actions_.End_Condition(*this);
    } else {
        Signal_Statement(15);
    }
    return true;
}

// exit_statement ::= EXIT [name] [WHEN condition]
template <class A>
bool Ada95_Parser<A>::Exit_Statement()
{
    return false; // not written yet
}

// goto_statement ::= GOTO name
template <class A>
bool Ada95_Parser<A>::Goto_Statement()
{
    return false; // not written yet
}

// return_statement ::= RETURN [expression]
template <class A>
bool Ada95_Parser<A>::Return_Statement()
{
    return false; // not written yet
}

// raise_statement ::= RAISE [name]
template <class A>
bool Ada95_Parser<A>::Raise_Statement()
{
    return false; // not written yet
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
    return false; // not written yet
}

// case_statement ::= CASE expression IS alternative {alternative} END CASE
template <class A>
bool Ada95_Parser<A>::Case_Statement()
{
    return false; // not written yet
}

// case_statement_alternative ::= WHEN choice {"|" choice} "=>" statements
template <class A>
bool Ada95_Parser<A>::Case_Statement_Alternative()
{
    return false; // not written yet
}

// loop_statement ::= WHILE condition LOOP statements END LOOP | FOR ... END LOOP
//                  | LOOP statements END LOOP
template <class A>
bool Ada95_Parser<A>::Loop_Statement()
{
    return false; // not written yet
}

// block_statement ::= [DECLARE] block body   (through Block_Scope)
template <class A>
bool Ada95_Parser<A>::Block_Statement()
{
    if (!this->Accept_Keyword(K::KEYWORD_DECLARE) && !this->Is_Keyword(K::KEYWORD_BEGIN))
        return false;
    Signal_Statement(3);
    Run_Scope(Scope_Kind::Block, [this] { actions_.Block_Scope(*this); });
    return true;
}

// exception_handler ::= WHEN exception_choice {"|" exception_choice} "=>" statements
template <class A>
bool Ada95_Parser<A>::Exception_Handler()
{
    return false; // not written yet
}

// exception_choice ::= identifier ":" (OTHERS | name) | name | OTHERS
template <class A>
bool Ada95_Parser<A>::Exception_Choice()
{
    return false; // not written yet
}

// condition ::= expression   (between Start_Condition and End_Condition)
template <class A>
bool Ada95_Parser<A>::Condition()
{
    return false; // not written yet
}

} // namespace Ada95
