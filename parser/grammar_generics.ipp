// Grammar: generic units.
// Included by ada95_parser.hpp.

namespace Ada95 {

// generic_declaration ::= GENERIC {generic_parameter_declaration} (subprogram_declaration_or_renaming | package_declaration_or_renaming)
template <class A>
Status Ada95_Parser<A>::Generic_Declaration()
{
    return Status::NOT_PARSED; // not written yet
}

// generic_parameter_declaration ::= {pragma ;} (TYPE ... | WITH ... | USE ... | identifier_list ":" mode type_mark [":=" expression]) ";"
template <class A>
bool Ada95_Parser<A>::Generic_Parameter_Declaration()
{
    return false; // not written yet
}

// formal_type_definition ::= "(" "<>" ")" | DELTA "<>" [DIGITS "<>"] | RANGE "<>" | DIGITS "<>" | MOD "<>" | ... private, array, access, derived
template <class A>
bool Ada95_Parser<A>::Formal_Type_Definition()
{
    return false; // not written yet
}

// formal_subprogram_declaration ::= subprogram_specification [IS ("<>" | name)]
template <class A>
bool Ada95_Parser<A>::Formal_Subprogram_Declaration()
{
    return false; // not written yet
}

// formal_package_declaration ::= PACKAGE identifier IS NEW identifier {. identifier} ["(" ("<>" | generic_association {, generic_association}) ")"]
template <class A>
bool Ada95_Parser<A>::Formal_Package_Declaration()
{
    return false; // not written yet
}

// generic_instantiation ::= (after IS NEW) generic_unit_name [generic_actual_part] ";"
template <class A>
bool Ada95_Parser<A>::Generic_Instantiation()
{
    return false; // not written yet
}

// generic_actual_part ::= "(" generic_association {, generic_association} ")"
template <class A>
bool Ada95_Parser<A>::Generic_Actual_Part()
{
    return false; // not written yet
}

// generic_association ::= [(identifier | operator_symbol) "=>"] expression
template <class A>
bool Ada95_Parser<A>::Generic_Association()
{
    return false; // not written yet
}

} // namespace Ada95
