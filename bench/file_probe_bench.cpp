// What a specification probe and a log record cost on Linux: File_Exists on
// a file spelled as stored, spelled in another case, and on a missing name
// in a folder of 1000 files (unit analysis makes many such probes); and
// Log.Put into a file without a record limit.

#include "foundation/log.hpp"
#include "foundation/windows_files.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder()
{
    static const fs::path Path = [] {
        fs::path P = fs::temp_directory_path() / "scrutor-file-probe-bench";
        fs::create_directories(P);
        for (int I = 0; I < 1000; ++I) std::ofstream(P / ("unit_" + std::to_string(I) + ".ads"));
        // Listings of folders changed a moment ago are not kept; an old
        // folder shows the steady cost.
        fs::last_write_time(P, fs::file_time_type::clock::now() - std::chrono::hours(1));
        return P;
    }();
    return Path;
}

void Probe(benchmark::State& State, const std::string& Name)
{
    std::string Path = Folder().string() + "\\" + Name;
    for (auto _ : State) benchmark::DoNotOptimize(Windows::Files::File_Exists(Path, false));
}

void Exact_Hit(benchmark::State& State) { Probe(State, "unit_500.ads"); }
void Other_Case_Hit(benchmark::State& State) { Probe(State, "UNIT_500.ADS"); }
void Miss(benchmark::State& State) { Probe(State, "pkg-util.ads"); }

void Log_Put(benchmark::State& State)
{
    fs::path Registry = Folder() / "registry.reg";
    std::ofstream(Registry) << "[Software\\Ossory\\file_probe_bench]\n\"Log\"=\"" << (Folder() / "bench.log").string()
                            << "\"\n\"Log Limit\"=dword:00000000\n";
    ::setenv("OSSORY_REGISTRY_CURRENT_USER", Registry.c_str(), 1);
    ::setenv("OSSORY_REGISTRY_LOCAL_MACHINE", (Folder() / "none.reg").c_str(), 1);
    Log::Log_Object Log;
    Log.Start(false);
    for (auto _ : State) Log.Put("Check: D:\\src\\some_package-child.adb");
}

BENCHMARK(Exact_Hit);
BENCHMARK(Other_Case_Hit);
BENCHMARK(Miss);
BENCHMARK(Log_Put);

} // namespace

BENCHMARK_MAIN();
