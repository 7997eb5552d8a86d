/*
 * Runs a program in a forked child whose standard output and error go to two temporary files, then
 * hands both back as strings with its status and peak memory. Files rather than pipes let the
 * child write any amount without the parent having to drain it. The wait comes first and the
 * reading after it, so the strings hold what was written up to the exit or the kill.
 */
#include "tests/console/program_runner.hpp"

#include "foundation/testing/test_support.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace End_To_End {

namespace {

// Waits for Child, killing it when Time_Limit seconds (above 0) pass first,
// and gives its peak memory. The exit status; -1 when the child did not
// exit by itself.
int Wait_For(pid_t Child, int Time_Limit, bool& Timed_Out, long& Peak_Memory_Kb)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(Time_Limit);
    int Status = 0;
    struct rusage Usage {};
    for (;;) {
        // With a limit, WNOHANG gives 0 while the child still runs, so the loop looks at the clock
        // about every 10 ms. Without one the call blocks, and the deadline, already past, is not
        // consulted.
        const pid_t Done = ::wait4(Child, &Status, Time_Limit > 0 ? WNOHANG : 0, &Usage);
        if (Done == Child) break;
        if (Done < 0) return -1;
        if (std::chrono::steady_clock::now() >= Deadline) {
            ::kill(Child, SIGKILL);
            ::wait4(Child, &Status, 0, &Usage);
            // The second wait reaps the killed child and fills in its usage.
            Peak_Memory_Kb = Usage.ru_maxrss;
            Timed_Out = true;
            return -1;
        }
        ::usleep(10000);
    }
    Peak_Memory_Kb = Usage.ru_maxrss; // in KiB on Linux
    // An exit with 3 gives 3, an end by a signal gives -1.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

} // namespace

Run_Result Run_Program(const std::string& Program, const std::vector<std::string>& Arguments,
                       const std::string& Folder,
                       const std::vector<std::pair<std::string, std::string>>& Environment, int Time_Limit)
{
    char Out_Name[] = "/tmp/scrutor-run-out-XXXXXX";
    char Err_Name[] = "/tmp/scrutor-run-err-XXXXXX";
    const int Out = ::mkstemp(Out_Name);
    const int Err = ::mkstemp(Err_Name);
    Run_Result Result;
    if (Out < 0 || Err < 0) return Result;

    // The pointers lead into the caller's strings, which stay unchanged until execv; it needs the
    // null at the end.
    std::vector<char*> Argv;
    Argv.push_back(const_cast<char*>(Program.c_str()));
    for (const std::string& A : Arguments) Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);

    const pid_t Child = ::fork();
    if (Child == 0) {
        ::dup2(Out, 1);
        ::dup2(Err, 2);
        // Set after the fork, so this process keeps its own environment.
        for (const auto& [Name, Value] : Environment) ::setenv(Name.c_str(), Value.c_str(), 1);
        // _exit skips the exit handlers and the stdio buffers copied from the parent.
        if (!Folder.empty() && ::chdir(Folder.c_str()) != 0) ::_exit(127);
        ::execv(Program.c_str(), Argv.data());
        ::_exit(127);
    }
    if (Child > 0) Result.Status = Wait_For(Child, Time_Limit, Result.Timed_Out, Result.Peak_Memory_Kb);
    ::close(Out);
    ::close(Err);
    // Opened anew by name, since the child moved the offset it shares with Out.
    Result.Output = Test_Support::Read_Bytes(Out_Name);
    Result.Errors = Test_Support::Read_Bytes(Err_Name);
    std::remove(Out_Name);
    std::remove(Err_Name);
    return Result;
}

std::string Platform_Name(const std::string& Build_Name) { return Build_Name; }

} // namespace End_To_End
