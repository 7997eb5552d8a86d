// The standard vocabulary of the Ada parser instances.

#include "parser/word_lists.hpp"

#include "foundation/text.hpp"

namespace Ada95 {

namespace {

// The language-defined attribute designators.
constexpr std::string_view Attribute_Names[] = {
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
constexpr std::string_view Extended_Attribute_Names[] = {
    "abort_signal", "address_size", "asm_input", "asm_output", "ast_entry", "bit", "bit_position",
    "code_address", "default_bit_order", "elab_body", "elab_spec", "elaborated", "emax", "enum_rep",
    "epsilon", "fixed_value", "has_access_value", "has_discriminants", "img", "integer_value",
    "large", "machine_size", "mantissa", "max_interrupt_priority", "max_priority",
    "maximum_alignment", "mechanism_code", "null_parameter", "object_size", "passed_by_reference",
    "range_length", "safe_emax", "safe_large", "storage_unit", "target_name", "tick", "to_address",
    "type_class", "uet_address", "unconstrained_array", "universal_literal_string",
    "unrestricted_access", "vads_sizs", "value_size", "wchar_t_size", "word_size",
};
// A word moved by mistake from one array to the other changes both counts and stops the build.
static_assert(sizeof Extended_Attribute_Names / sizeof *Extended_Attribute_Names == 46);

// A single word still needs an array, because Fixed_Words takes its count from the array's type,
// here 1.
constexpr std::string_view SQL_Exec_Words[] = {"exec"};
// "exec" also stands in SQL_Exec_Words: a word may be in several lists, but only once in each.
constexpr std::string_view SQL_Clause_Words[] = {"exec", "group", "having", "order", "set", "union", "update", "where"};
constexpr std::string_view SQL_From_Words[] = {"from"};
constexpr std::string_view SQL_Insert_Words[] = {"insert"};
constexpr std::string_view SQL_Into_Words[] = {"into"};

constexpr std::string_view Boolean_Names[] = {"false", "true"};

constexpr std::string_view Predefined_Type_Names[] = {
    "boolean", "character", "duration", "float", "integer", "long_float", "long_integer",
    "natural", "positive", "short_integer", "string", "wide_character", "wide_string",
};
static_assert(sizeof Predefined_Type_Names / sizeof *Predefined_Type_Names == 13);


// The values are matched to the members of Word_Lists by position. All have the same type, so two
// swapped lines would still compile. Each Fixed_Words keeps only a pointer to its array, which
// therefore has to live as long as the program.
constexpr Word_Lists Standard_Lists{
    Fixed_Words(Attribute_Names),
    Fixed_Words(Extended_Attribute_Names),
    Fixed_Words(Boolean_Names),
    Fixed_Words(Predefined_Type_Names),
    Fixed_Words(SQL_Exec_Words),
    Fixed_Words(SQL_Clause_Words),
    Fixed_Words(SQL_From_Words),
    Fixed_Words(SQL_Insert_Words),
    Fixed_Words(SQL_Into_Words),
};
// The binary search relies on this order and could miss a word that is out of place. Order goes by
// character code, in which the underscore comes before the small letters: "elab_spec" stands
// before "elaborated".
static_assert(Standard_Lists.Attribute_Names.Well_Formed() && Standard_Lists.Extended_Attribute_Names.Well_Formed()
                  && Standard_Lists.Boolean_Literal_Names.Well_Formed()
                  && Standard_Lists.Predefined_Type_Names.Well_Formed() && Standard_Lists.SQL_Exec_Words.Well_Formed()
                  && Standard_Lists.SQL_Clause_Words.Well_Formed() && Standard_Lists.SQL_From_Words.Well_Formed()
                  && Standard_Lists.SQL_Insert_Words.Well_Formed() && Standard_Lists.SQL_Into_Words.Well_Formed(),
              "every list in lower case, sorted, each word once");

} // namespace

// Makes a lower-case copy of the word on the stack and looks it up by binary search, without
// allocating memory.
bool Fixed_Words::Contains_Ignoring_Case(std::string_view Word) const
{
    char key[Longest_Word];
    // Keeps the copy within the buffer. No match is lost, since no list holds a word above 64
    // characters; one of exactly 64 still fits.
    if (Word.size() > sizeof key) return false;
    for (std::size_t i = 0; i < Word.size(); ++i) key[i] = Text::Lower_Of(Word[i]);
    // The buffer has no terminating zero, so the length has to be given.
    const std::string_view k(key, Word.size());
    const std::string_view* found = std::lower_bound(begin(), end(), k);
    // The search gives the first word not below the key, which need not be equal: in the Boolean
    // list "tru" lands on "true". A key above all words, such as "truex", lands on the end, which
    // must be ruled out before it is read.
    return found != end() && *found == k;
}

// The reference stays valid for the whole run, and the lists are constants set at build time, so
// static initializers elsewhere can use them too.
const Word_Lists& Standard_Word_Lists() { return Standard_Lists; }

} // namespace Ada95
