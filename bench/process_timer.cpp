// process_timer RUNS PROGRAM [ARGUMENT...]: runs PROGRAM RUNS times in the
// current folder, its output thrown away, and prints the wall time of one
// whole run (start to exit): median, minimum, 90th percentile and mean.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: process_timer RUNS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int Runs = std::max(1, std::atoi(argv[1]));
    char** Argv = argv + 2;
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
