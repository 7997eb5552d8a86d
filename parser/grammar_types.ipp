// Grammar: type definitions and constraints.
// Included by ada95_parser.hpp.

namespace Ada95 {

// type_definition ::= array | record | access | enumeration | real | integer | derived type definition
template <class A>
bool Ada95_Parser<A>::Type_Definition()
{
    return false; // not written yet
}

// enumeration_type_definition ::= "(" enumeration_literal {, enumeration_literal} ")"
template <class A>
bool Ada95_Parser<A>::Enumeration_Type_Definition()
{
    return false; // not written yet
}

// enumeration_literal ::= identifier | character_literal
template <class A>
bool Ada95_Parser<A>::Enumeration_Literal()
{
    return false; // not written yet
}

// integer_type_definition ::= MOD expression | range_constraint
template <class A>
bool Ada95_Parser<A>::Integer_Type_Definition()
{
    return false; // not written yet
}

// real_type_definition ::= fixed_point_constraint | floating_point_constraint
template <class A>
bool Ada95_Parser<A>::Real_Type_Definition()
{
    return false; // not written yet
}

// fixed_accuracy_definition ::= DELTA expression
template <class A>
bool Ada95_Parser<A>::Fixed_Accuracy_Definition()
{
    return false; // not written yet
}

// floating_accuracy_definition ::= DIGITS expression
template <class A>
bool Ada95_Parser<A>::Floating_Accuracy_Definition()
{
    return false; // not written yet
}

// fixed_point_constraint ::= fixed_accuracy_definition [floating_accuracy_definition] [range_constraint]
template <class A>
bool Ada95_Parser<A>::Fixed_Point_Constraint()
{
    return false; // not written yet
}

// floating_point_constraint ::= floating_accuracy_definition [range_constraint]
template <class A>
bool Ada95_Parser<A>::Floating_Point_Constraint()
{
    return false; // not written yet
}

// array_type_definition ::= ARRAY "(" discrete_range {, discrete_range} ")" OF component_definition
template <class A>
bool Ada95_Parser<A>::Array_Type_Definition()
{
    return false; // not written yet
}

// component_definition ::= [ALIASED] subtype_indication
template <class A>
bool Ada95_Parser<A>::Component_Definition()
{
    return false; // not written yet
}

// record_type_definition ::= [[ABSTRACT] TAGGED] [LIMITED] (PRIVATE | record_definition)
template <class A>
bool Ada95_Parser<A>::Record_Type_Definition()
{
    return false; // not written yet
}

// record_definition ::= NULL RECORD | RECORD (NULL ";" | component_list) END RECORD
template <class A>
bool Ada95_Parser<A>::Record_Definition()
{
    return false; // not written yet
}

// component_list ::= NULL ";" | variant_part | component_declaration {component_declaration} [variant_part]
template <class A>
bool Ada95_Parser<A>::Component_List()
{
    return false; // not written yet
}

// component_declaration ::= defining_identifier {, defining_identifier} ":" component_definition [":=" expression] ";" {pragma ;}
template <class A>
bool Ada95_Parser<A>::Component_Declaration()
{
    return false; // not written yet
}

// variant_part ::= CASE identifier IS variant {variant} END CASE ";"
template <class A>
bool Ada95_Parser<A>::Variant_Part()
{
    return false; // not written yet
}

// variant ::= WHEN choice {"|" choice} "=>" component_list
template <class A>
bool Ada95_Parser<A>::Variant()
{
    return false; // not written yet
}

// discriminant_part ::= "(" "<>" ")" | "(" discriminant_specification {";" discriminant_specification} ")"
template <class A>
bool Ada95_Parser<A>::Discriminant_Part()
{
    return false; // not written yet
}

// discriminant_specification ::= identifier {, identifier} ":" [ACCESS] type_mark [":=" expression]
template <class A>
bool Ada95_Parser<A>::Discriminant_Specification()
{
    return false; // not written yet
}

// access_type_definition ::= ACCESS (access_to_subprogram_definition | [ALL | CONSTANT] subtype_indication)
template <class A>
bool Ada95_Parser<A>::Access_Type_Definition()
{
    return false; // not written yet
}

// access_to_subprogram_definition ::= [PROTECTED] (FUNCTION parameter_and_result_profile | PROCEDURE parameter_profile)
template <class A>
bool Ada95_Parser<A>::Access_To_Subprogram_Definition()
{
    return false; // not written yet
}

// derived_type_definition ::= NEW subtype_indication [WITH (PRIVATE | record_definition)]
template <class A>
bool Ada95_Parser<A>::Derived_Type_Definition()
{
    return false; // not written yet
}

// subtype_indication ::= type_mark [constraint]
template <class A>
bool Ada95_Parser<A>::Subtype_Indication()
{
    return false; // not written yet
}

// subtype_mark ::= referenced_name
template <class A>
bool Ada95_Parser<A>::Subtype_Mark()
{
    return false; // not written yet
}

// constraint ::= range_constraint | floating_point_constraint | fixed_point_constraint | index_or_discriminant_constraint
template <class A>
bool Ada95_Parser<A>::Constraint()
{
    return false; // not written yet
}

// range_constraint ::= RANGE ("<>" | discrete_range)
template <class A>
bool Ada95_Parser<A>::Range_Constraint()
{
    return false; // not written yet
}

// index_or_discriminant_constraint ::= "(" discriminant_association {, discriminant_association} ")"
template <class A>
bool Ada95_Parser<A>::Index_Or_Discriminant_Constraint()
{
    return false; // not written yet
}

// discriminant_association ::= simple_expression ({"|" selector_name} "=>" expression | discrete range tail)
template <class A>
bool Ada95_Parser<A>::Discriminant_Association()
{
    return false; // not written yet
}

} // namespace Ada95
