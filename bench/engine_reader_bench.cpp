// Throughput of the engine's source line reader over a generated Ada-like
// file, and the cost of one comment command.

#include "engine/check_driver.hpp"
#include "engine/comment_commands.hpp"
#include "engine/engine_state.hpp"
#include "engine/initialise.hpp"
#include "engine/line_reader.hpp"
#include "engine/source_guard.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Both benchmarks drive the engine through the one state object that State() returns by reference,
// with a sink that drops what it is given. Each makes sure the engine is initialised, calls Start,
// then sets by hand the state fields its call works with. The reader benchmark writes generated
// text to a temporary file, reads it to the end once per iteration and removes it; the command
// benchmark processes one fixed comment text.
class Null_Sink : public Scrutor::Findings_Sink {
public:
    void Set_Current_File(std::string_view) override {}
    void Add_Defect(Scrutor::Defect_Kind, int, int, std::string_view) override {}
    void Add_Style_Violation(Scrutor::Style_Kind, int, int, std::string_view) override {}
    void Note_Style_Command() override {}
};

// The library may call a benchmark function several times while it settles the iteration count, so
// the flag keeps initialisation to once per process.
void Initialise_Once()
{
    static bool done = false;
    if (!done) {
        Scrutor::Initialise();
        done = true;
    }
}

// About Megabytes MB of code lines, comments, blank lines and commands,
// with CR LF line ends.
std::string Make_Source(int Megabytes)
{
    const char* const lines[] = {
        "   procedure Update (Item : in out Element_Type; Count : Natural) is\r\n",
        "      Result : constant String := \"a -- not a comment\" & Name; -- trailing note\r\n",
        "\r\n",
        "   -- A comment line that explains the following statements in some detail.\r\n",
        "      if Item.Next /= null and then Item.Next.all.Count > Count then\r\n",
        "         Item.Count := Item.Count + 1; --> NP: checked by the caller\r\n",
        "\tC := '\"'; X := Y (1 .. 10);\r\n",
        "      end if;\r\n",
    };
    std::string text;
    const size_t size = static_cast<size_t>(Megabytes) << 20;
    // The size is tested only between whole blocks of eight lines, so the text ends on a complete
    // line and can run past the 8,388,608 bytes that 8 gives.
    while (text.size() < size)
        for (const char* l : lines) text += l;
    return text;
}

void BM_Read_Source_Line(benchmark::State& St)
{
    Initialise_Once();
    const std::string path = (std::filesystem::temp_directory_path() / "scrutor_reader_bench.adb").string();
    const std::string text = Make_Source(8);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first read.
    std::ofstream(path, std::ios::binary) << text;
    Null_Sink sink;
    Scrutor::Vorn::Engine_State& s = Scrutor::Vorn::State();
    std::string_view line;
    for (auto _ : St) {
        Scrutor::Start(0, sink);
        s.Style_Checks = true;
        // Without these resets, marks and the line count would carry over from the previous pass.
        s.Mark_List_Of_File.Clear();
        s.Line_Count = 0;
        s.Current_Style = s.File_Style = Ada95::TORVANE;
        int number = 0;
        {
            const Scrutor::Vorn::Source_Guard Open(s.Source, path);
            do {
                // Blank source lines are skipped by the reader, so an empty view means the end of
                // the file.
                Scrutor::Vorn::Read_Source_Line(400, "\"", line, number);
            } while (!line.empty());
        }
        benchmark::DoNotOptimize(number);
    }
    St.SetBytesProcessed(static_cast<int64_t>(St.iterations()) * static_cast<int64_t>(text.size()));
    std::remove(path.c_str());
}
BENCHMARK(BM_Read_Source_Line)->Unit(benchmark::kMillisecond);

void BM_Comment_Command(benchmark::State& St)
{
    Initialise_Once();
    Null_Sink sink;
    Scrutor::Start(0, sink);
    Scrutor::Vorn::Engine_State& s = Scrutor::Vorn::State();
    s.Style_Checks = true;
    for (auto _ : St) {
        // Clearing inside the loop, and so inside the timing, lets every command start from an
        // empty list.
        s.Mark_List_Of_File.Clear();
        Scrutor::Vorn::Process_Comment_Command(" NP, UD: checked by the caller");
    }
}
BENCHMARK(BM_Comment_Command);

} // namespace

BENCHMARK_MAIN();
