// Grammar: task and protected units and tasking statements.
// Included by ada95_parser.hpp.

namespace Ada95 {

// task_declaration ::= task_specification ";"
template <class A>
Status Ada95_Parser<A>::Task_Declaration()
{
    return Status::NOT_PARSED; // not written yet
}

// task_specification ::= TASK [TYPE] identifier [discriminant_part] [IS {pragma ;} {entry_declaration} [PRIVATE {entry_declaration}] {representation_clause} END [identifier]]
template <class A>
Status Ada95_Parser<A>::Task_Specification()
{
    return Status::NOT_PARSED; // not written yet
}

// task_body ::= TASK BODY task_body_implementation
template <class A>
bool Ada95_Parser<A>::Task_Body()
{
    return false; // not written yet
}

// task_body_implementation ::= identifier IS (SEPARATE | body) ";"
template <class A>
bool Ada95_Parser<A>::Task_Body_Implementation()
{
    return false; // not written yet
}

// protected_declaration ::= PROTECTED BODY ... | PROTECTED [TYPE] identifier [discriminant_part] IS {pragma ;} protected_definition ";"
template <class A>
Status Ada95_Parser<A>::Protected_Declaration()
{
    return Status::NOT_PARSED; // not written yet
}

// protected_definition ::= {protected_operation_declaration} [PRIVATE {protected_element_declaration}] END [identifier]
template <class A>
Status Ada95_Parser<A>::Protected_Definition()
{
    return Status::NOT_PARSED; // not written yet
}

// protected_operation_declaration ::= subprogram_declaration | entry_declaration | representation_clause
template <class A>
Status Ada95_Parser<A>::Protected_Operation_Declaration()
{
    return Status::NOT_PARSED; // not written yet
}

// protected_element_declaration ::= protected_operation_declaration | component_declaration
template <class A>
Status Ada95_Parser<A>::Protected_Element_Declaration()
{
    return Status::NOT_PARSED; // not written yet
}

// protected_body ::= PROTECTED BODY protected_body_continuation
template <class A>
bool Ada95_Parser<A>::Protected_Body()
{
    return false; // not written yet
}

// protected_body_continuation ::= identifier IS (SEPARATE | {protected_operation_item} END [name]) ";"
template <class A>
Status Ada95_Parser<A>::Protected_Body_Continuation()
{
    return Status::NOT_PARSED; // not written yet
}

// protected_operation_item ::= subprogram_body_or_declaration | entry_body | representation_clause
template <class A>
Status Ada95_Parser<A>::Protected_Operation_Item()
{
    return Status::NOT_PARSED; // not written yet
}

// entry_declaration ::= ENTRY identifier [family_index] [formal_part] ";" {pragma ;}
template <class A>
bool Ada95_Parser<A>::Entry_Declaration()
{
    return false; // not written yet
}

// entry_body ::= ENTRY identifier ["(" entry_index_specification ")"] [formal_part] [WHEN condition] IS body ";"
template <class A>
bool Ada95_Parser<A>::Entry_Body()
{
    return false; // not written yet
}

// entry_index_specification ::= FOR identifier IN discrete_range
template <class A>
bool Ada95_Parser<A>::Entry_Index_Specification()
{
    return false; // not written yet
}

// accept_statement ::= ACCEPT identifier [index] [formal_part] [DO handled_statements END [identifier]]
template <class A>
bool Ada95_Parser<A>::Accept_Statement()
{
    return false; // not written yet
}

// select_statement ::= SELECT ... END SELECT
template <class A>
bool Ada95_Parser<A>::Select_Statement()
{
    return false; // not written yet
}

// select_alternative ::= [WHEN condition "=>"] (TERMINATE ";" | (accept_statement | delay_statement) ";" [statements])
template <class A>
bool Ada95_Parser<A>::Select_Alternative()
{
    return false; // not written yet
}

// delay_statement ::= DELAY [UNTIL] expression
template <class A>
bool Ada95_Parser<A>::Delay_Statement()
{
    return false; // not written yet
}

// abort_statement ::= ABORT name {, name}
template <class A>
bool Ada95_Parser<A>::Abort_Statement()
{
    return false; // not written yet
}

// requeue_statement ::= REQUEUE name [WITH ABORT]
template <class A>
bool Ada95_Parser<A>::Requeue_Statement()
{
    return false; // not written yet
}

// entry_call_statement ::= referenced_name
template <class A>
bool Ada95_Parser<A>::Entry_Call_Statement()
{
    return false; // not written yet
}

} // namespace Ada95
