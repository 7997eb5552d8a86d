#include "parser/testing/recording_actions.hpp"

#include "parser/ada95_parser_impl.hpp"

template class Ada95::Ada95_Parser<Ada95::Testing::Recording_Actions>;

namespace Ada95::Testing {

namespace {

Text::List List_Of(std::initializer_list<const char*> words)
{
    Text::List list;
    for (const char* w : words) list.Append(w);
    return list;
}

} // namespace

Word_Lists Standard_Word_Lists()
{
    Word_Lists w;
    w.Attribute_Names = List_Of({
        "address", "adjacent", "aft", "alignment", "base", "bit_order", "body_version",
        "callable", "caller", "ceiling", "class", "component_size", "compose", "constrained",
        "copy_sign", "count", "definite", "denorm", "digits", "exponent", "external_tag",
        "first", "first_bit", "floor", "fore", "fraction", "identity", "image", "input",
        "last", "last_bit", "leading_part", "length", "machine", "machine_emax",
        "machine_emin", "machine_mantissa", "machine_overflows", "machine_radix",
        "machine_rounds", "max", "max_size_in_storage_elements", "min", "model",
        "model_emin", "model_epsilon", "model_mantissa", "model_small", "modulus", "output",
        "partition_id", "pos", "position", "pred", "read", "remainder", "round", "rounding",
        "safe_first", "safe_last", "scale", "scaling", "signed_zeros", "size", "small",
        "storage_pool", "storage_size", "succ", "tag", "terminated", "truncation",
        "unbiased_rounding", "unchecked_access", "val", "valid", "value", "version",
        "wide_image", "wide_value", "width", "write",
    });
    w.Extended_Attribute_Names = List_Of({
        "abort_signal", "address_size", "asm_input", "asm_output", "ast_entry", "bit",
        "bit_position", "code_address", "default_bit_order", "elaborated", "elab_body",
        "elab_spec", "emax", "enum_rep", "epsilon", "fixed_value", "has_access_value",
        "has_discriminants", "img", "integer_value", "large", "machine_size", "mantissa",
        "max_interrupt_priority", "max_priority", "maximum_alignment", "mechanism_code",
        "null_parameter", "object_size", "passed_by_reference", "range_length", "safe_emax",
        "safe_large", "storage_unit", "target_name", "tick", "to_address", "type_class",
        "uet_address", "unconstrained_array", "universal_literal_string",
        "unrestricted_access", "vads_sizs", "value_size", "wchar_t_size", "word_size",
    });
    w.Boolean_Literal_Names = List_Of({"FALSE", "TRUE"});
    w.Predefined_Type_Names = List_Of({
        "BOOLEAN", "CHARACTER", "DURATION", "FLOAT", "INTEGER", "LONG_FLOAT", "LONG_INTEGER",
        "NATURAL", "POSITIVE", "SHORT_INTEGER", "STRING", "WIDE_CHARACTER", "WIDE_STRING",
    });
    w.SQL_Exec_Words = List_Of({"exec"});
    w.SQL_Clause_Words = List_Of({"exec", "group", "having", "set", "order", "union", "update", "where"});
    w.SQL_From_Words = List_Of({"from"});
    w.SQL_Insert_Words = List_Of({"insert"});
    w.SQL_Into_Words = List_Of({"into"});
    return w;
}

void Recording_Actions::Set_Source(const std::string& source)
{
    lines.clear();
    next_line = 0;
    std::string line;
    std::istringstream in(source);
    while (std::getline(in, line)) lines.push_back(line);
}

// As the owners' readers do: control characters become blanks, a "--"
// outside literals ends the line (its first hyphen a blank), and lines with
// no character at all are skipped.
void Recording_Actions::Read_Source_Line(Recording_Parser& p, int, std::string_view,
                                         std::string& line, int& line_number)
{
    while (next_line < lines.size()) {
        std::string text = lines[next_line++];
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 32) c = ' ';
        bool in_string = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"') in_string = !in_string;
            if (!in_string && text[i] == '\'' && i + 2 < text.size() && text[i + 2] == '\'') {
                i += 2;
                continue;
            }
            if (!in_string && text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
                text.resize(i + 1);
                text[i] = ' ';
                break;
            }
        }
        if (text.empty()) continue;
        line = text;
        line_number = static_cast<int>(next_line);
        if (on_line) on_line(p, line_number);
        return;
    }
    line.clear();
    line_number = static_cast<int>(lines.size());
}

void Recording_Actions::Report_Problem(Recording_Parser& p)
{
    const Parser_Problem code = p.Problem_Code();
    const bool at_name = At_Last_Name(code);
    std::ostringstream data;
    data << Image(code) << '@' << (at_name ? p.Last_Name_Line() : p.Token_Line())
         << ':' << (at_name ? p.Last_Name_Column() : p.Token_Column());
    Record("Problem", data.str());
    if (on_problem) on_problem(p);
}

void Recording_Actions::Record(const char* name)
{
    if (muted.count(name)) return;
    if (!trace.empty()) trace += ' ';
    trace += name;
}

void Recording_Actions::Record(const char* name, std::string_view data)
{
    if (muted.count(name)) return;
    if (!trace.empty()) trace += ' ';
    trace += name;
    trace += '(';
    trace += data;
    trace += ')';
}

void Recording_Actions::Record(const char* name, int data)
{
    Record(name, std::to_string(data));
}

std::string Recording_Actions::Entry_Text(Recording_Parser& p)
{
    std::string text = p.Entry_Name();
    text += ':';
    bool first = true;
    for (const std::string& n : p.Entry_Parameter_Names()) {
        if (!first) text += ',';
        text += n;
        first = false;
    }
    return text;
}

Recorder::Recorder() : parser(actions, Standard_Word_Lists(), "TEST.A95") {}

std::string Recorder::Parse(const std::string& source, const Style_Options& style,
                            Parse_Mode mode, bool is_adq)
{
    actions.trace.clear();
    actions.Set_Source(source);
    parser.Parse(mode, style, false, Text::List(), is_adq);
    return actions.trace;
}

} // namespace Ada95::Testing
