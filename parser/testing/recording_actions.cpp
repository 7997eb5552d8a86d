/*
 * Turns a parse into one text that a test can compare. Set_Source cuts the inline source into
 * lines, the parser pulls them through Read_Source_Line, and the actions it calls append to the
 * trace through the Record overloads. The trace only grows while a parse runs, so Recorder::Parse
 * empties it and rewinds the source before each run.
 */
#include "parser/testing/recording_actions.hpp"

#include "parser/ada95_parser_impl.hpp"
#include "parser/event_codes.hpp"

// Pairs with the extern template declaration in the header: without it, tests that use the parser
// would not link.
template class Ada95::Ada95_Parser<Ada95::Testing::Recording_Actions>;

namespace Ada95::Testing {

void Recording_Actions::Set_Source(const std::string& source)
{
    lines.clear();
    next_line = 0;
    std::string line;
    // A final newline adds no line: "a\n\nb\n" gives three lines, the second empty, and an empty
    // source gives none.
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
            // Jumps to the closing quote of a character literal, so that '"' does not open a
            // string and hide a later comment.
            if (!in_string && text[i] == '\'' && i + 2 < text.size() && text[i + 2] == '\'') {
                i += 2;
                continue;
            }
            if (!in_string && text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
                // One blank stays, so a line holding only a comment becomes " ", passes the empty
                // check below and is still delivered.
                text.resize(i + 1);
                text[i] = ' ';
                break;
            }
        }
        if (text.empty()) continue;
        line = text;
        // next_line has already moved past this line, so it is the line's number counted from 1,
        // skipped lines included.
        line_number = static_cast<int>(next_line);
        if (on_line) on_line(p, line_number);
        return;
    }
    // At the end the text is empty, which no delivered line can be, and on_line is not called.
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
    // Tested before the separator is added, so a muted event leaves no stray blank.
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

void Recording_Actions::Record(const char* name, Statement_Kind code)
{
    Record(name, Name_Of(code));
}

void Recording_Actions::Record(const char* name, If_Point code)
{
    Record(name, Name_Of(code));
}

void Recording_Actions::Record(const char* name, Declaration_Kind code)
{
    Record(name, Name_Of(code));
}

void Recording_Actions::Record_Data(Recording_Parser& p, const char* name, Statement_Kind code)
{
    Record(name, code);
    if (on_statement) on_statement(p);
}

void Recording_Actions::Record_Data(Recording_Parser& p, const char* name, const Entry_Names& names)
{
    std::string text = p.Entry_Name();
    text += ':';
    bool first = true;
    for (const std::string& n : names) {
        if (!first) text += ',';
        text += n;
        first = false;
    }
    Record(name, text);
}

Recorder::Recorder() : parser(actions, Standard_Word_Lists(), "TEST.A95") {}

std::string Recorder::Parse(const std::string& source, const Style_Options& style,
                            Parse_Mode mode, bool is_adq)
{
    // Muted names and hooks are kept from one parse to the next.
    actions.trace.clear();
    actions.Set_Source(source);
    Parse_Switches switches;
    switches.Is_Adq = is_adq;
    parser.Parse(mode, style, switches);
    return actions.trace;
}

} // namespace Ada95::Testing
