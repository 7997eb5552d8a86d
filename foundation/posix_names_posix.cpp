#include "foundation/posix_names.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace Posix_Names {

namespace {

bool Exists(const std::string& Name)
{
    struct stat Info;
    return ::lstat(Name.empty() ? "." : Name.c_str(), &Info) == 0;
}

std::string Join(const std::string& Folder, std::string_view Component)
{
    if (Folder.empty()) return std::string(Component);
    std::string Result = Folder;
    if (Result.back() != '/') Result += '/';
    Result += Component;
    return Result;
}

// The entry of Folder that equals Component ignoring case; the first in
// name order when several do; empty when none does.
std::string Find_Ignoring_Case(const std::string& Folder, std::string_view Component)
{
    DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Dir) return std::string();
    std::string Best;
    while (const dirent* Entry = ::readdir(Dir)) {
        std::string_view Name(Entry->d_name);
        if (Equal_Ignoring_Case(Name, Component) && (Best.empty() || Name_Before(Name, Best)))
            Best.assign(Name);
    }
    ::closedir(Dir);
    return Best;
}

} // namespace

std::string Slashed(std::string_view Name)
{
    std::string Result(Name);
    for (char& Ch : Result)
        if (Ch == '\\') Ch = '/';
    return Result;
}

char Lower_Of(char Ch)
{
    unsigned char C = static_cast<unsigned char>(Ch);
    if ((C >= 'A' && C <= 'Z') || (C >= 0xC0 && C <= 0xDE && C != 0xD7))
        return static_cast<char>(C + 0x20);
    return Ch;
}

namespace {

char Upper_Of(char Ch)
{
    unsigned char C = static_cast<unsigned char>(Ch);
    if ((C >= 'a' && C <= 'z') || (C >= 0xE0 && C <= 0xFE && C != 0xF7)) return static_cast<char>(C - 0x20);
    return Ch;
}

} // namespace

bool Equal_Ignoring_Case(std::string_view Left, std::string_view Right)
{
    if (Left.size() != Right.size()) return false;
    for (std::size_t I = 0; I < Left.size(); ++I)
        if (Lower_Of(Left[I]) != Lower_Of(Right[I])) return false;
    return true;
}

bool Name_Before(std::string_view Left, std::string_view Right)
{
    std::size_t N = Left.size() < Right.size() ? Left.size() : Right.size();
    for (std::size_t I = 0; I < N; ++I) {
        unsigned char L = static_cast<unsigned char>(Upper_Of(Left[I]));
        unsigned char R = static_cast<unsigned char>(Upper_Of(Right[I]));
        if (L != R) return L < R;
    }
    if (Left.size() != Right.size()) return Left.size() < Right.size();
    return Left < Right;
}

std::string Resolve(std::string_view Name)
{
    std::string Path = Slashed(Name);
    if (Path.empty() || Exists(Path)) return Path;

    std::string Result = Path[0] == '/' ? "/" : "";
    std::size_t Start = 0;
    bool Resolving = true;
    while (Start <= Path.size()) {
        std::size_t Stop = Path.find('/', Start);
        if (Stop == std::string::npos) Stop = Path.size();
        std::string_view Component(Path.data() + Start, Stop - Start);
        if (!Component.empty()) {
            std::string Candidate = Join(Result, Component);
            if (Resolving && Component != "." && Component != ".." && !Exists(Candidate)) {
                std::string Found = Find_Ignoring_Case(Result, Component);
                if (Found.empty())
                    Resolving = false;
                else
                    Candidate = Join(Result, Found);
            }
            Result = Candidate;
        }
        Start = Stop + 1;
    }
    if (Path.back() == '/' && Result.back() != '/') Result += '/';
    return Result;
}

std::string Folder_Of(const std::string& Slashed_Name)
{
    std::size_t Slash = Slashed_Name.rfind('/');
    if (Slash == std::string::npos) return std::string();
    if (Slash == 0) return "/";
    return Slashed_Name.substr(0, Slash);
}

std::string Last_Component(const std::string& Slashed_Name)
{
    std::size_t Slash = Slashed_Name.rfind('/');
    return Slash == std::string::npos ? Slashed_Name : Slashed_Name.substr(Slash + 1);
}

} // namespace Posix_Names
