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

#include "console/findings_store.hpp"
#include "engine/check_driver.hpp"
#include "engine/initialise.hpp"
#include "engine/instances.hpp"
#include "engine/line_scan.hpp"
#include "foundation/named_error.hpp"
#include "parser/ada95_parser_impl.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    std::string_view rest; // the part of the file not yet delivered
    int line_count = 0;
    bool syntax_error = false;
    int error_line = 0;
    int error_column = 0;

    void Read_Source_Line(Bench_Parser&, int, std::string_view quotes, std::string& line,
                          int& line_number)
    {
        std::string_view raw;
        while (raw.empty() && !rest.empty()) {
            const std::size_t end = rest.find('\n');
            raw = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            ++line_count;
            while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= ' ')
                raw.remove_suffix(1);
        }
        line_number = line_count;
        if (raw.empty()) {
            line.clear(); // the end of the file
            return;
        }
        line.assign(raw.data(), raw.size());
        line.resize(Scrutor::Vorn::Scan_Line(line.data(), line.size(), quotes).Length);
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
    long long lines = 0;
    for (char c : text) lines += c == '\n';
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
        actions.rest = contents;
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
    std::printf("files %zu, checks %ld, findings %ld, internal errors %ld, %.2f s\n", files.size(), checks, total,
                sink.Internal_Errors, seconds);
    return sink.Internal_Errors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string_view(argv[1]) == "--check") return Check_Folder(argc - 2, argv + 2);
    if (argc < 2) {
        std::fprintf(stderr, "usage: parse_bench FILE...\n       parse_bench --check [-v] FOLDER\n");
        return 2;
    }
    return Parse_Files(argc - 1, argv + 1);
}
