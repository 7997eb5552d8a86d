// The standard vocabulary of the Ada parser instances.

#include "parser/word_lists.hpp"

namespace Ada95 {

namespace {

// The language-defined attribute designators.
const char* const Attribute_Names[] = {
    "address", "adjacent", "aft", "alignment", "base", "bit_order", "body_version", "callable",
    "caller", "ceiling", "class", "component_size", "compose", "constrained", "copy_sign", "count",
    "definite", "denorm", "digits", "exponent", "external_tag", "first", "first_bit", "floor",
    "fore", "fraction", "identity", "image", "input", "last", "last_bit", "leading_part",
    "length", "machine", "machine_emax", "machine_emin", "machine_mantissa", "machine_overflows",
    "machine_radix", "machine_rounds", "max", "max_size_in_storage_elements", "min", "model",
    "model_emin", "model_epsilon", "model_mantissa", "model_small", "modulus", "output",
    "partition_id", "pos", "position", "pred", "read", "remainder", "round", "rounding",
    "safe_first", "safe_last", "scale", "scaling", "signed_zeros", "size", "small", "storage_pool",
    "storage_size", "succ", "tag", "terminated", "truncation", "unbiased_rounding",
    "unchecked_access", "val", "valid", "value", "version", "wide_image", "wide_value", "width",
    "write",
};
static_assert(sizeof Attribute_Names / sizeof *Attribute_Names == 81);

// The implementation-defined designators, accepted only when a check allows
// them. "vads_sizs" is spelled so on purpose.
const char* const Extended_Attribute_Names[] = {
    "abort_signal", "address_size", "asm_input", "asm_output", "ast_entry", "bit", "bit_position",
    "code_address", "default_bit_order", "elaborated", "elab_body", "elab_spec", "emax", "enum_rep",
    "epsilon", "fixed_value", "has_access_value", "has_discriminants", "img", "integer_value",
    "large", "machine_size", "mantissa", "max_interrupt_priority", "max_priority",
    "maximum_alignment", "mechanism_code", "null_parameter", "object_size", "passed_by_reference",
    "range_length", "safe_emax", "safe_large", "storage_unit", "target_name", "tick", "to_address",
    "type_class", "uet_address", "unconstrained_array", "universal_literal_string",
    "unrestricted_access", "vads_sizs", "value_size", "wchar_t_size", "word_size",
};
static_assert(sizeof Extended_Attribute_Names / sizeof *Extended_Attribute_Names == 46);

const char* const SQL_Exec_Words[] = {"exec"};
const char* const SQL_Clause_Words[] = {"exec", "group", "having", "set", "order", "union", "update", "where"};
const char* const SQL_From_Words[] = {"from"};
const char* const SQL_Insert_Words[] = {"insert"};
const char* const SQL_Into_Words[] = {"into"};

const char* const Boolean_Names[] = {"FALSE", "TRUE"};

const char* const Predefined_Type_Names[] = {
    "BOOLEAN", "CHARACTER", "DURATION", "FLOAT", "INTEGER", "LONG_FLOAT", "LONG_INTEGER",
    "NATURAL", "POSITIVE", "SHORT_INTEGER", "STRING", "WIDE_CHARACTER", "WIDE_STRING",
};
static_assert(sizeof Predefined_Type_Names / sizeof *Predefined_Type_Names == 13);

} // namespace

Word_Lists Standard_Word_Lists()
{
    Word_Lists w;
    w.Attribute_Names = Text::List::To_List_From_Strings(Attribute_Names);
    w.Extended_Attribute_Names = Text::List::To_List_From_Strings(Extended_Attribute_Names);
    w.SQL_Exec_Words = Text::List::To_List_From_Strings(SQL_Exec_Words);
    w.SQL_Clause_Words = Text::List::To_List_From_Strings(SQL_Clause_Words);
    w.SQL_From_Words = Text::List::To_List_From_Strings(SQL_From_Words);
    w.SQL_Insert_Words = Text::List::To_List_From_Strings(SQL_Insert_Words);
    w.SQL_Into_Words = Text::List::To_List_From_Strings(SQL_Into_Words);
    w.Boolean_Literal_Names = Text::List::To_List_From_Strings(Boolean_Names);
    w.Predefined_Type_Names = Text::List::To_List_From_Strings(Predefined_Type_Names);
    return w;
}

} // namespace Ada95
