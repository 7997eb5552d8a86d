/*
 * Runs a program through CreateProcess with its standard output and error sent to two temporary
 * files, which are read back and deleted after it has ended. The arguments are joined into one
 * quoted command line, which the child's runtime splits again. Extra variables pass through this
 * process's own environment: they are set before the start and removed after the run.
 */
#include "tests/console/program_runner.hpp"

#include "foundation/testing/test_support.hpp"

#include <windows.h>
#include <psapi.h>


namespace End_To_End {

namespace {

// One argument quoted as the C runtime splits a command line: backslashes
// are literal except before a quotation mark.
std::string Quoted(const std::string& Argument)
{
    std::string Result = "\"";
    // Backslashes are held back until the next character shows whether they need doubling.
    std::size_t Backslashes = 0;
    for (char Ch : Argument) {
        if (Ch == '\\') {
            ++Backslashes;
            continue;
        }
        // One backslash before a quotation mark becomes 1 * 2 + 1 = 3: two stand for the
        // backslash, the third escapes the mark.
        if (Ch == '"') Backslashes = Backslashes * 2 + 1;
        Result.append(Backslashes, '\\');
        Backslashes = 0;
        Result += Ch;
    }
    Result.append(Backslashes * 2, '\\');
    return Result + "\"";
}

HANDLE Inheritable_File(const std::string& Name)
{
    // TRUE makes the handle inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES Security{sizeof Security, nullptr, TRUE};
    return ::CreateFileA(Name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &Security,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

Run_Result Run_Program(const std::string& Program, const std::vector<std::string>& Arguments,
                       const std::string& Folder,
                       const std::vector<std::pair<std::string, std::string>>& Environment, int Time_Limit)
{
    Run_Result Result;
    char Temp[MAX_PATH];
    if (::GetTempPathA(MAX_PATH, Temp) == 0) return Result;
    const std::string Stamp = std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(::GetTickCount());
    const std::string Out_Name = std::string(Temp) + "scrutor-run-out-" + Stamp;
    const std::string Err_Name = std::string(Temp) + "scrutor-run-err-" + Stamp;
    HANDLE Out = Inheritable_File(Out_Name);
    HANDLE Err = Inheritable_File(Err_Name);

    std::string Command = Quoted(Program);
    for (const std::string& A : Arguments) Command += " " + Quoted(A);

    // The environment: this process's, with the given variables replaced.
    for (const auto& [Name, Value] : Environment) ::SetEnvironmentVariableA(Name.c_str(), Value.c_str());

    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    // With this flag all three standard handles come from this structure, so the input has to be
    // passed on too.
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    Startup.hStdOutput = Out;
    Startup.hStdError = Err;
    PROCESS_INFORMATION Process{};
    // TRUE lets the child inherit the file handles. The null environment gives it this process's
    // variables, hence the setting above. The command line must be a writable buffer.
    if (::CreateProcessA(Program.c_str(), Command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         Folder.empty() ? nullptr : Folder.c_str(), &Startup, &Process)) {
        // In milliseconds: a limit of 2 becomes 2000.
        const DWORD Limit = Time_Limit > 0 ? static_cast<DWORD>(Time_Limit) * 1000 : INFINITE;
        if (::WaitForSingleObject(Process.hProcess, Limit) == WAIT_TIMEOUT) {
            ::TerminateProcess(Process.hProcess, 1);
            ::WaitForSingleObject(Process.hProcess, INFINITE);
            // TerminateProcess only starts the end, so the second wait comes before the files are
            // read. Status keeps its -1 here.
            Result.Timed_Out = true;
        } else {
            DWORD Code = 0;
            if (::GetExitCodeProcess(Process.hProcess, &Code)) Result.Status = static_cast<int>(Code);
        }
        // The counters can still be read after the exit, as long as the process handle is open.
        PROCESS_MEMORY_COUNTERS Counters{};
        if (::K32GetProcessMemoryInfo(Process.hProcess, &Counters, sizeof Counters))
            Result.Peak_Memory_Kb = static_cast<long>(Counters.PeakWorkingSetSize / 1024);
        ::CloseHandle(Process.hThread);
        ::CloseHandle(Process.hProcess);
    }
    // A null value deletes the variable, so later runs do not inherit it.
    for (const auto& Variable : Environment) ::SetEnvironmentVariableA(Variable.first.c_str(), nullptr);
    ::CloseHandle(Out);
    ::CloseHandle(Err);
    Result.Output = Test_Support::Read_Bytes(Out_Name);
    Result.Errors = Test_Support::Read_Bytes(Err_Name);
    ::DeleteFileA(Out_Name.c_str());
    ::DeleteFileA(Err_Name.c_str());
    return Result;
}

std::string Platform_Name(const std::string& Build_Name)
{
    // Only names from the root are changed; a relative name keeps its forward slashes.
    if (Build_Name.empty() || Build_Name[0] != '/') return Build_Name;
    std::string Name = "Z:" + Build_Name;
    for (char& Ch : Name)
        if (Ch == '/') Ch = '\\';
    return Name;
}

} // namespace End_To_End
