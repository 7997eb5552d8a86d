// process_timer RUNS PROGRAM [ARGUMENT...]: runs PROGRAM RUNS times in the
// current folder, its output thrown away, and prints the wall time of one
// whole run (start to exit): median, minimum, 90th percentile and mean.
// RUNS is a whole number above 0 and PROGRAM the path of an executable file
// (PATH is not searched); else it runs nothing, gives the usage and ends
// with status 2.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <vector>

extern char** environ;

namespace {

// One run; its wall time in microseconds, or a negative value when it
// could not be run.
double Run_Once(char** Argv, const posix_spawn_file_actions_t& Actions)
{
    const auto Start = std::chrono::steady_clock::now();
    pid_t Child;
    if (posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv, environ) != 0) return -1;
    int Status;
    if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status)) return -1;
    const auto Stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(Stop - Start).count();
}

// The count of runs that Text gives: digits alone, above 0, as an int
// holds; 0 when it is none.
int Runs_Of(const char* Text)
{
    long long Value = 0;
    for (const char* C = Text; *C != '\0'; ++C) {
        if (*C < '0' || *C > '9') return 0;
        Value = Value * 10 + (*C - '0');
        if (Value > INT_MAX) return 0;
    }
    return static_cast<int>(Value);
}

// Why Program cannot be run; null when it can.
const char* Cannot_Run(const char* Program)
{
    struct stat Info;
    if (::stat(Program, &Info) != 0) return std::strerror(errno);
    if (S_ISDIR(Info.st_mode)) return "a folder";
    if (!S_ISREG(Info.st_mode)) return "no regular file";
    return ::access(Program, X_OK) == 0 ? nullptr : "not executable";
}

int Usage()
{
    std::fprintf(stderr, "usage: process_timer RUNS PROGRAM [ARGUMENT...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return Usage();
    const int Runs = Runs_Of(argv[1]);
    if (Runs == 0) {
        std::fprintf(stderr, "process_timer: RUNS must be a whole number above 0, not \"%s\"\n", argv[1]);
        return Usage();
    }
    char** Argv = argv + 2;
    if (const char* Why = Cannot_Run(Argv[0])) {
        std::fprintf(stderr, "process_timer: cannot run %s: %s\n", Argv[0], Why);
        return Usage();
    }
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);

    for (int I = 0; I < std::min(Runs, 20); ++I) Run_Once(Argv, Actions); // warm the caches
    std::vector<double> Times;
    Times.reserve(static_cast<std::size_t>(Runs));
    for (int I = 0; I < Runs; ++I) {
        const double T = Run_Once(Argv, Actions);
        if (T < 0) {
            std::fprintf(stderr, "process_timer: cannot run %s\n", Argv[0]);
            return 1;
        }
        Times.push_back(T);
    }
    std::sort(Times.begin(), Times.end());
    const double Median = Times[Times.size() / 2];
    const double P90 = Times[Times.size() * 9 / 10];
    const double Mean = std::accumulate(Times.begin(), Times.end(), 0.0) / static_cast<double>(Times.size());
    std::printf("runs %d  median %.3f ms  min %.3f ms  p90 %.3f ms  mean %.3f ms\n", Runs, Median / 1000,
                Times.front() / 1000, P90 / 1000, Mean / 1000);
    posix_spawn_file_actions_destroy(&Actions);
    return 0;
}
