#include "tests/console/program_runner.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace End_To_End {

namespace {

std::string Read_Whole(const std::string& File)
{
    std::ifstream In(File, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

} // namespace

Run_Result Run_Program(const std::string& Program, const std::vector<std::string>& Arguments,
                       const std::string& Folder,
                       const std::vector<std::pair<std::string, std::string>>& Environment)
{
    char Out_Name[] = "/tmp/scrutor-run-out-XXXXXX";
    char Err_Name[] = "/tmp/scrutor-run-err-XXXXXX";
    const int Out = ::mkstemp(Out_Name);
    const int Err = ::mkstemp(Err_Name);
    Run_Result Result;
    if (Out < 0 || Err < 0) return Result;

    std::vector<char*> Argv;
    Argv.push_back(const_cast<char*>(Program.c_str()));
    for (const std::string& A : Arguments) Argv.push_back(const_cast<char*>(A.c_str()));
    Argv.push_back(nullptr);

    const pid_t Child = ::fork();
    if (Child == 0) {
        ::dup2(Out, 1);
        ::dup2(Err, 2);
        for (const auto& [Name, Value] : Environment) ::setenv(Name.c_str(), Value.c_str(), 1);
        if (!Folder.empty() && ::chdir(Folder.c_str()) != 0) ::_exit(127);
        ::execv(Program.c_str(), Argv.data());
        ::_exit(127);
    }
    int Status = 0;
    if (Child > 0 && ::waitpid(Child, &Status, 0) == Child && WIFEXITED(Status))
        Result.Status = WEXITSTATUS(Status);
    ::close(Out);
    ::close(Err);
    Result.Output = Read_Whole(Out_Name);
    Result.Errors = Read_Whole(Err_Name);
    std::remove(Out_Name);
    std::remove(Err_Name);
    return Result;
}

std::string Platform_Name(const std::string& Build_Name) { return Build_Name; }

} // namespace End_To_End
