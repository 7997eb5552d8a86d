// Checks every Ada source below a folder the way the console checks one
// file: a body with the specification of the same name in its folder as a
// pair, any other file alone, with the console's switches. Prints the number
// of files and of findings per kind, every INTERNAL_ERROR with its place,
// and the whole run's time. With -v it prints every finding.
//
//     check_corpus [-v] FOLDER

#include "console/findings_store.hpp"
#include "engine/check_driver.hpp"
#include "engine/initialise.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    Counting_Sink sink;
    int a = 1;
    if (a < argc && std::string(argv[a]) == "-v") {
        sink.Verbose = true;
        ++a;
    }
    if (a + 1 != argc) {
        std::fprintf(stderr, "usage: check_corpus [-v] FOLDER\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(argv[a]))
        if (e.is_regular_file() && Is_Ada(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());

    Scrutor::Initialise();
    const Ada95::Style_Options options = Scrutor::Console_Options();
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
        Scrutor::Check_Switches switches;
        switches.Options = options;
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
