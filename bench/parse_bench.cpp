// parse_bench: the parser's and the checks' corpus runs.
//
//     parse_bench FILE...
//
// parses the Ada source files named on the command line with a parser
// instance of its own and says how each parse ended, then how much it read
// and how long that took. It is how the parser is measured on real code
// bases. One line per file, tab-separated: the path, then OK, or
// SYNTAX_ERROR with the line and column of the syntax error, or ERROR with
// the name of the exception that ended the parse. Then one last line:
//
//     files N lines N bytes N seconds S
//
// (S in microseconds: 0.000123). A path that names no regular file (a
// folder, a FIFO, a device) is not read, and its line says what it is. The
// exit status is 1 when a file could not be read (its line says so), else 0.
// The instance's actions do nothing; its line source delivers the lines as
// the checks' line reader does (trailing blanks removed, blank lines skipped,
// control characters blanked, comments cut off), and a file named *.adq is
// parsed as Ada with embedded SQL. The time is that of reading and parsing
// the files, without the output.
//
//     parse_bench --check [-v] FOLDER
//
// checks every Ada source below FOLDER the way the console checks one file:
// a body with the specification of the same name in its folder as a pair,
// any other file alone, with the console's switches, and the subunits of its
// body stubs read from its folder first. Prints the number of
// files and of findings per kind, every INTERNAL_ERROR with its place, and
// the whole run's time; exit status 1 when there was an INTERNAL_ERROR, and
// 2, checking nothing, when a folder below FOLDER (or FOLDER itself) cannot
// be read, which it names. With -v it prints every finding.
//
//     parse_bench --console [-v] [--path SEARCH_PATH] FILE...
//
// does for each FILE, in this one process, all that the console program
// does for it: the main procedure with FILE and SEARCH_PATH (default ""),
// the specification lookup, unit analysis and the check. Then the line
// "files N lines N bytes N seconds S" as above (a file that cannot be read
// counts no lines), S the time of that work alone; with -v first every
// line the console would print, in order.
//
//     parse_bench --stage read|lines|tokens FILE...
//
// times the stages under the parser over the FILEs, each with the one
// before it: read reads every file whole (as the first form does), lines
// also hands out each file's lines through the checks' line reader (as the
// console's check has them), tokens also reads every token of those lines
// with the parsers' tokenizer. Then the same last line.

#include "console/findings_store.hpp"
#include "console/vorn.hpp"
#include "engine/check_driver.hpp"
#include "engine/engine_state.hpp"
#include "engine/initialise.hpp"
#include "engine/instances.hpp"
#include "engine/line_reader.hpp"
#include "engine/line_scan.hpp"
#include "engine/source_guard.hpp"
#include "foundation/named_error.hpp"
#include "parser/ada95_parser_impl.hpp"
#include "parser/keyword_parser.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Bench_Actions;
using Bench_Parser = Ada95::Ada95_Parser<Bench_Actions>;

struct Bench_Actions : Ada95::Null_Actions {
    // The part of the file not yet delivered: the file's text, which the
    // line source changes in place as the checks' line reader changes its
    // copy of a line, and hands out as views.
    char* rest = nullptr;
    char* rest_end = nullptr;
    int line_count = 0;
    bool syntax_error = false;
    int error_line = 0;
    int error_column = 0;

    void Read_Source_Line(Bench_Parser&, int, std::string_view quotes, std::string_view& line,
                          int& line_number)
    {
        char* raw = rest;
        std::size_t length = 0;
        while (length == 0 && rest != rest_end) {
            raw = rest;
            char* end = static_cast<char*>(std::memchr(rest, '\n', static_cast<std::size_t>(rest_end - rest)));
            if (end == nullptr) end = rest_end;
            rest = end == rest_end ? rest_end : end + 1;
            ++line_count;
            length = static_cast<std::size_t>(end - raw);
            while (length != 0 && static_cast<unsigned char>(raw[length - 1]) <= ' ') --length;
        }
        line_number = line_count;
        if (length == 0) {
            line = {}; // the end of the file
            return;
        }
        line = std::string_view(raw, Scrutor::Vorn::Scan_Line(raw, length, quotes).Length);
    }

    void Report_Problem(Bench_Parser& p)
    {
        if (p.Problem_Code() != Ada95::Parser_Problem::Syntax_Error_Found) return;
        syntax_error = true;
        error_line = p.Token_Line();
        error_column = p.Token_Column();
    }
};

// Reads the whole regular file at Path into Contents, whose capacity is
// kept from file to file. Null when it was read, else why not, as the
// file's line says it. What the path names is looked up before it is
// opened: a FIFO's open would wait for a writer, and a folder has no size.
const char* Read_File(const char* path, std::string& contents)
{
    std::error_code error;
    switch (fs::status(path, error).type()) {
    case fs::file_type::regular: break;
    case fs::file_type::directory: return "cannot be read: a folder";
    case fs::file_type::fifo: return "cannot be read: a FIFO";
    case fs::file_type::socket: return "cannot be read: a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "cannot be read: a device";
    default: return "cannot be read";
    }
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return "cannot be read";
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        contents.resize(static_cast<std::size_t>(size));
        ok = std::fread(&contents[0], 1, contents.size(), file) == contents.size();
    }
    std::fclose(file);
    return ok ? nullptr : "cannot be read";
}

long long Count_Lines(std::string_view text)
{
    // Line ends found with memchr: counting is not what is measured.
    long long lines = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (found == nullptr) break;
        ++lines;
        at = static_cast<const char*>(found) + 1;
    }
    if (!text.empty() && text.back() != '\n') ++lines;
    return lines;
}

bool Ends_With(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

// The parse of the Count files named by Paths.
int Parse_Files(int Count, char** Paths)
{
    Bench_Actions actions;
    Bench_Parser parser(actions, Scrutor::Vorn::Word_Tables(), "PARSE_BENCH.A95");
    const Text::List no_names;

    std::vector<std::string> results;
    results.reserve(static_cast<std::size_t>(Count));
    long long lines = 0;
    long long bytes = 0;
    std::string contents;
    bool unread = false;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Count; ++i) {
        const char* path = Paths[i];
        std::string result = path;
        if (const char* unread_because = Read_File(path, contents)) {
            result += "\tERROR\t";
            result += unread_because;
            results.push_back(std::move(result));
            unread = true;
            continue;
        }
        lines += Count_Lines(contents);
        bytes += static_cast<long long>(contents.size());
        actions.rest = contents.data();
        actions.rest_end = contents.data() + contents.size();
        actions.line_count = 0;
        actions.syntax_error = false;
        try {
            Ada95::Parse_Switches parse;
            parse.Is_Adq = Ends_With(path, ".adq");
            parser.Parse(Ada95::Parse_Mode::Single_File, Ada95::NONE, parse, no_names);
            if (actions.syntax_error)
                result += "\tSYNTAX_ERROR\t" + std::to_string(actions.error_line) + '\t' +
                          std::to_string(actions.error_column);
            else
                result += "\tOK";
        } catch (const std::exception& e) {
            result += "\tERROR\t";
            result += Exceptions::Name_Of(e);
        } catch (...) {
            result += "\tERROR\tunknown exception";
        }
        results.push_back(std::move(result));
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    for (const std::string& r : results) std::printf("%s\n", r.c_str());
    std::printf("files %d lines %lld bytes %lld seconds %.6f\n", Count, lines, bytes,
                seconds.count());
    return unread ? 1 : 0;
}

class Counting_Sink : public Scrutor::Findings_Sink {
public:
    bool Verbose = false;
    std::map<std::string, long> Counts;
    long Internal_Errors = 0;

    void Set_Current_File(std::string_view File) override { Current.assign(File); }
    void Add_Defect(Scrutor::Defect_Kind Kind, int Line, int Column, std::string_view) override
    {
        if (Kind == Scrutor::Defect_Kind::INTERNAL_ERROR) {
            ++Internal_Errors;
            std::printf("INTERNAL_ERROR %s:%d\n", Current.c_str(), Line);
        }
        Count(Scrutor::Image(Kind), Line, Column);
    }
    void Add_Style_Violation(Scrutor::Style_Kind Kind, int Line, int Column, std::string_view) override
    {
        Count(Scrutor::Image(Kind), Line, Column);
    }
    void Note_Style_Command() override {}

private:
    void Count(const char* Kind, int Line, int Column)
    {
        ++Counts[Kind];
        if (Verbose) {
            if (Column == Scrutor::No_Column) std::printf("%s:%d: %s\n", Current.c_str(), Line, Kind);
            else std::printf("%s:%d:%d: %s\n", Current.c_str(), Line, Column, Kind);
        }
    }
    std::string Current;
};

bool Is_Ada(const fs::path& P)
{
    const std::string e = P.extension().string();
    return e == ".ads" || e == ".adb" || e == ".ada";
}

// Every Ada source below Folder, in name order. False when a folder cannot
// be read; Unread then names it and Error says why.
bool Ada_Sources_Below(const fs::path& Folder, std::vector<fs::path>& Files, fs::path& Unread, std::error_code& Error)
{
    Unread = Folder;
    fs::recursive_directory_iterator entry(Folder, Error);
    for (const fs::recursive_directory_iterator end; !Error && entry != end; entry.increment(Error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && Is_Ada(entry->path())) Files.push_back(entry->path());
        // The next step enters this entry when it is a folder, else reads
        // on in the folder that holds it.
        const bool enters = entry->is_directory(ignored) && !entry->is_symlink(ignored);
        Unread = enters ? entry->path() : entry->path().parent_path();
    }
    if (Error) return false;
    std::sort(Files.begin(), Files.end());
    return true;
}

// The check of every Ada source below a folder: the Count arguments after
// --check, [-v] FOLDER.
int Check_Folder(int Count, char** Arguments)
{
    Counting_Sink sink;
    int a = 0;
    if (a < Count && std::string(Arguments[a]) == "-v") {
        sink.Verbose = true;
        ++a;
    }
    if (a + 1 != Count) {
        std::fprintf(stderr, "usage: parse_bench --check [-v] FOLDER\n");
        return 2;
    }
    std::vector<fs::path> files;
    fs::path unread;
    std::error_code error;
    if (!Ada_Sources_Below(Arguments[a], files, unread, error)) {
        std::fprintf(stderr, "parse_bench: the folder %s cannot be read: %s\n", unread.string().c_str(),
                     error.message().c_str());
        return 2;
    }

    Torvane_Unit::Initialise();
    Scrutor::Initialise();
    Scrutor::Check_Switches switches = Scrutor::Console_Switches(false);
    switches.Subunits = &Torvane_Unit::Stub_Subunits();
    const Text::List none;
    const auto start = std::chrono::steady_clock::now();
    long checks = 0;
    for (const fs::path& f : files) {
        fs::path spec = f;
        spec.replace_extension(".ads");
        const bool paired_body = f.extension() == ".adb" && fs::exists(spec);
        fs::path body = f;
        body.replace_extension(".adb");
        if (f.extension() == ".ads" && fs::exists(body)) continue; // checked with its body
        Scrutor::Start(0, sink);
        Torvane_Unit::Read_Subunits(f.string(), "");
        if (paired_body)
            Scrutor::Check_Pair(spec.string(), f.string(), none, none, switches);
        else
            Scrutor::Check_File(f.string(), none, switches);
        ++checks;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The note on a file without a style command is no finding of the
    // console's.
    long total = 0;
    for (const auto& [kind, count] : sink.Counts) {
        std::printf("%-36s %8ld\n", kind.c_str(), count);
        if (kind != "NO_STYLE_CHECKS") total += count;
    }
    std::printf("files %zu, checks %ld, findings %ld, internal errors %ld, %.3f s\n", files.size(), checks, total,
                sink.Internal_Errors, seconds);
    return sink.Internal_Errors == 0 ? 0 : 1;
}

// What the timed work of the last two forms reads: the lines and bytes of
// the Count files named by Paths, read beforehand. False, naming the file,
// when one cannot be read, unless Skip_Unread (the console's work, which
// says so itself): such a file then counts as empty.
bool Measure_Files(int Count, char** Paths, bool Skip_Unread, long long& Lines, long long& Bytes)
{
    std::string contents;
    Lines = Bytes = 0;
    for (int i = 0; i < Count; ++i) {
        if (const char* unread_because = Read_File(Paths[i], contents)) {
            if (Skip_Unread) continue;
            std::fprintf(stderr, "parse_bench: %s %s\n", Paths[i], unread_because);
            return false;
        }
        Lines += Count_Lines(contents);
        Bytes += static_cast<long long>(contents.size());
    }
    return true;
}

void Print_Totals(int Count, long long Lines, long long Bytes, double Seconds)
{
    std::printf("files %d lines %lld bytes %lld seconds %.6f\n", Count, Lines, Bytes, Seconds);
}

// The console's work for each file: the arguments after --console.
int Console_Files(int Count, char** Arguments)
{
    bool verbose = false;
    std::string search_path;
    int a = 0;
    for (; a < Count; ++a) {
        const std::string_view option = Arguments[a];
        if (option == "-v") {
            verbose = true;
        } else if (option == "--path" && a + 1 < Count) {
            search_path = Arguments[++a];
        } else {
            break;
        }
    }
    if (a == Count) {
        std::fprintf(stderr, "usage: parse_bench --console [-v] [--path SEARCH_PATH] FILE...\n");
        return 2;
    }
    long long lines = 0, bytes = 0;
    (void)Measure_Files(Count - a, Arguments + a, true, lines, bytes);

    // As the console program starts.
    Torvane_Unit::Initialise();
    Scrutor::Initialise();
    Vorn::Initialise();
    std::string output;
    const auto write_line = [&output](std::string_view Line) {
        output.append(Line.data(), Line.size());
        output += '\n';
    };
    std::vector<std::string> arguments(2);
    arguments[1] = search_path;
    const auto start = std::chrono::steady_clock::now();
    for (int i = a; i < Count; ++i) {
        arguments[0] = Arguments[i];
        (void)Vorn::Main_Procedure(arguments, write_line);
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (verbose) std::fwrite(output.data(), 1, output.size(), stdout);
    Print_Totals(Count - a, lines, bytes, seconds.count());
    return 0;
}

// The tokenizer of the parsers over the checks' line reader.
class Token_Reader : public Ada95::Keyword_Parser<Ada95::Ada_Words, Token_Reader> {
public:
    Token_Reader() : Keyword_Parser("PARSE_BENCH.TOKENS") {}
    // Every token of the file open in the checks' line reader.
    long long Read_All()
    {
        // As a parse ends, however it ends: the views of the lines go.
        struct Keep {
            Token_Reader& r;
            ~Keep() { r.Keep_Lines(); }
        } keep{*this};
        long long tokens = 0;
        for (Restart(); !At_End(); Advance()) ++tokens;
        return tokens;
    }
    void Kernel_Read_Line(int Max, std::string_view Quotes, std::string_view& Line, int& Line_Number)
    {
        Scrutor::Vorn::Read_Source_Line(Max, Quotes, Line, Line_Number);
    }
    void Keyword_Action() {}
    void Identifier_Action() {}
};

// The stages under the parser: the arguments after --stage.
int Stage_Files(int Count, char** Arguments)
{
    const std::string_view stage = Count >= 1 ? Arguments[0] : "";
    if (Count < 2 || (stage != "read" && stage != "lines" && stage != "tokens")) {
        std::fprintf(stderr, "usage: parse_bench --stage read|lines|tokens FILE...\n");
        return 2;
    }
    char** paths = Arguments + 1;
    const int files = Count - 1;
    long long lines = 0, bytes = 0;
    if (!Measure_Files(files, paths, false, lines, bytes)) return 1;

    Scrutor::Initialise();
    Counting_Sink sink;
    Scrutor::Vorn::Engine_State& s = Scrutor::Vorn::State();
    const Ada95::Style_Options options = Scrutor::Console_Options();
    Token_Reader tokens;
    std::string contents;
    std::string_view line;
    long long total = 0; // what was read, so that no stage is left out
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < files; ++i) {
        if (stage == "read") {
            (void)Read_File(paths[i], contents);
            total += Count_Lines(contents);
            continue;
        }
        // As the console's check of the file alone starts.
        Scrutor::Start(0, sink);
        s.Style_Checks = true;
        s.Mark_List_Of_File.Clear();
        s.Line_Count = 0;
        s.Current_Style = s.File_Style = options;
        try {
            const Scrutor::Vorn::Source_Guard open(s.Source, paths[i]);
            if (stage == "tokens") {
                total += tokens.Read_All();
            } else {
                int number = 0;
                do {
                    Scrutor::Vorn::Read_Source_Line(Ada95::Ada_Words::Line_Limit, "\"", line, number);
                    total += static_cast<long long>(line.size());
                } while (!line.empty());
            }
        } catch (const std::exception&) {
            // A line over the limit ends the file, as it ends its check.
        }
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%s: %lld\n", stage == "read" ? "lines" : stage == "lines" ? "characters" : "tokens",
                 total);
    Print_Totals(files, lines, bytes, seconds.count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    if (mode == "--check") return Check_Folder(argc - 2, argv + 2);
    if (mode == "--console") return Console_Files(argc - 2, argv + 2);
    if (mode == "--stage") return Stage_Files(argc - 2, argv + 2);
    if (argc < 2) {
        std::fprintf(stderr, "usage: parse_bench FILE...\n       parse_bench --check [-v] FOLDER\n"
                             "       parse_bench --console [-v] [--path SEARCH_PATH] FILE...\n"
                             "       parse_bench --stage read|lines|tokens FILE...\n");
        return 2;
    }
    return Parse_Files(argc - 1, argv + 1);
}
