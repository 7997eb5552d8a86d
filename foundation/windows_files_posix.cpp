// Linux backend of Windows.Files: the results of the Windows file functions
// over POSIX calls, with names resolved ignoring letter case.

#include "foundation/windows_files.hpp"

#include "foundation/posix_names.hpp"
#include "foundation/text.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace Windows::Files {

namespace {

// Seconds between 1 January 1601 and 1 January 1970.
constexpr std::uint64_t Epoch_Difference = 11644473600ULL;

// Converts to the Windows count of 100-nanosecond steps since 1601. One second and 500 nanoseconds
// after the start of 1970 gives (1 + 11644473600) * 10000000 + 5 = 116444736010000005. Times
// before 1970 become 0.
std::uint64_t File_Time(const timespec& Time)
{
    if (Time.tv_sec < 0) return 0;
    return (static_cast<std::uint64_t>(Time.tv_sec) + Epoch_Difference) * 10000000ULL
        + static_cast<std::uint64_t>(Time.tv_nsec) / 100;
}

File_Attributes Attributes_Of(const struct stat& Info)
{
    File_Attributes Result;
    if (S_ISDIR(Info.st_mode)) Result.Attributes |= Directory_Attribute;
    // Only the owner's write bit decides, whatever the group and others may do.
    if ((Info.st_mode & S_IWUSR) == 0) Result.Attributes |= Read_Only_Attribute;
    // The normal attribute stands alone: it is set only when neither of the other two applies.
    if (Result.Attributes == 0) Result.Attributes = Normal_Attribute;
    // POSIX stat has no creation time, so the time of the last write is given in its place.
    Result.Creation_Time = File_Time(Info.st_mtim);
    Result.Last_Access_Time = File_Time(Info.st_atim);
    Result.Last_Write_Time = File_Time(Info.st_mtim);
    Result.Size = S_ISDIR(Info.st_mode) ? 0 : static_cast<std::uint64_t>(Info.st_size);
    return Result;
}

bool Stat(const std::string& Path, struct stat& Info)
{
    // An empty path means the current folder, which is what the folder of a bare file name comes
    // to. Callers that must refuse an empty name therefore test for it themselves. Links are
    // followed, so a link to nothing counts as missing.
    return ::stat(Path.empty() ? "." : Path.c_str(), &Info) == 0;
}

// Windows wildcard match of Name against Pattern, ignoring letter case.
bool Wildcard_Match(std::string_view Name, std::string_view Pattern)
{
    std::size_t N = 0, P = 0;
    // Star remembers the last '*' seen and Star_Name where the text after it was last tried. On a
    // mismatch that '*' takes one more character and matching resumes behind it. For "abcbd"
    // against "*bd", the "b" at index 1 fails on "c", the star grows to "abc", and "bd" then
    // matches. Earlier stars need no second try, so one pair of indexes is enough.
    std::size_t Star = std::string_view::npos, Star_Name = 0;
    while (N < Name.size()) {
        if (P < Pattern.size()
            && (Pattern[P] == '?' || Text::Lower_Of(Pattern[P]) == Text::Lower_Of(Name[N]))) {
            ++N;
            ++P;
        } else if (P < Pattern.size() && Pattern[P] == '*') {
            Star = P++;
            Star_Name = N;
        } else if (Star != std::string_view::npos) {
            P = Star + 1;
            N = ++Star_Name;
        } else {
            return false;
        }
    }
    while (P < Pattern.size() && Pattern[P] == '*') ++P;
    // With the name used up, what is left of the pattern may only be stars, which match nothing.
    return P == Pattern.size();
}

bool Pattern_Matches(std::string_view Name, std::string_view Pattern)
{
    if (Wildcard_Match(Name, Pattern)) return true;
    // "Prog*.*" also matches "Prog" and "Program": a final ".*" may match the
    // end of a name without a ".".
    return Pattern.size() >= 2 && Pattern.substr(Pattern.size() - 2) == ".*"
        && Name.find('.') == std::string_view::npos
        && Wildcard_Match(Name, Pattern.substr(0, Pattern.size() - 2));
}

} // namespace

bool Try_Get_Attributes(const std::string& Name, File_Attributes& Attributes)
{
    // Without this test an empty name would report the current folder. On every false result
    // Attributes stays as it was.
    if (Name.empty()) return false;
    bool May_Exist = true;
    const std::string Path = Posix_Names::Resolve(Name, May_Exist);
    struct stat Info;
    if (!May_Exist || !Stat(Path, Info)) return false;
    Attributes = Attributes_Of(Info);
    return true;
}

void Rename(const std::string& Old_Name, const std::string& New_Name)
{
    std::string From = Posix_Names::Resolve(Old_Name);
    // A new name that differs from an existing one only in case resolves to that file, so the
    // rename replaces it and creates no second one beside it.
    std::string To = Posix_Names::Resolve(New_Name);
    struct stat Info;
    if (Old_Name.empty() || New_Name.empty() || !Stat(From, Info)) throw File_Not_Found();
    // Windows refuses to replace a directory by renaming onto it.
    struct stat Target;
    if (Stat(To, Target) && S_ISDIR(Target.st_mode)) throw File_Not_Found();
    // POSIX rename replaces an existing file in one step, so the target needs no deleting first.
    if (std::rename(From.c_str(), To.c_str()) != 0) throw File_Not_Found();
}

void Delete(const std::string& Name)
{
    std::string Path = Posix_Names::Resolve(Name);
    struct stat Info;
    if (Name.empty()) throw Access_Denied();
    // lstat looks at a link itself and not at its target, so a link to nothing can still be
    // deleted.
    if (::lstat(Path.c_str(), &Info) != 0) {
        // Only "file not found" is accepted; a missing folder on the way is
        // "path not found" on Windows, which is refused.
        struct stat Folder;
        std::string Parent = Posix_Names::Folder_Of(Path);
        // errno is tested before Stat runs, because that call may change it.
        if (errno == ENOENT && Stat(Parent, Folder) && S_ISDIR(Folder.st_mode)) return;
        throw Access_Denied();
    }
    // Windows does not delete a read-only file; neither do we.
    if (!S_ISLNK(Info.st_mode) && (S_ISDIR(Info.st_mode) || (Info.st_mode & S_IWUSR) == 0))
        throw Access_Denied();
    // ENOENT here means that the file went between lstat and unlink, which gives the wanted
    // result.
    if (::unlink(Path.c_str()) != 0 && errno != ENOENT) throw Access_Denied();
}

std::string Current_Directory()
{
    std::vector<char> Buffer(4096);
    // getcwd reports a buffer that is too small as ERANGE; the buffer then doubles, from 4096 to
    // 8192 and so on. Any other failure gives an empty string.
    while (::getcwd(Buffer.data(), Buffer.size()) == nullptr) {
        if (errno != ERANGE) return std::string();
        Buffer.resize(Buffer.size() * 2);
    }
    return std::string(Buffer.data());
}

// The constructor collects all matches and Next only walks through them, so later changes in the
// folder do not show in a running search.
struct Search::State {
    std::vector<Find_Entry> Entries;
    std::size_t Next = 0;
};

Search::Search(const std::string& Pattern, bool Directories_Only) : Data(new State)
{
    std::string Path = Posix_Names::Slashed(Pattern);
    std::string Folder = Posix_Names::Folder_Of(Path);
    std::string Mask = Posix_Names::Last_Component(Path);
    if (Mask.empty()) return;
    struct stat Info;
    if (Mask.find_first_of("*?") == std::string::npos) {
        // A plain name finds that one entry, spelled as stored.
        std::string Found = Posix_Names::Resolve(Path);
        if (Stat(Found, Info) && (!Directories_Only || S_ISDIR(Info.st_mode)))
            Data->Entries.push_back({Posix_Names::Last_Component(Found), Attributes_Of(Info)});
        return;
    }
    std::string Dir_Name = Folder.empty() ? std::string(".") : Posix_Names::Resolve(Folder);
    DIR* Dir = ::opendir(Dir_Name.c_str());
    // A folder that cannot be opened gives an empty search and no exception.
    if (!Dir) return;
    while (const dirent* Entry = ::readdir(Dir)) {
        std::string Name(Entry->d_name);
        if (!Pattern_Matches(Name, Mask)) continue;
        // An entry that has gone since it was read, or a link to nothing, is left out.
        if (!Stat(Dir_Name + "/" + Name, Info)) continue;
        if (Directories_Only && !S_ISDIR(Info.st_mode)) continue;
        Data->Entries.push_back({Name, Attributes_Of(Info)});
    }
    ::closedir(Dir);
    // readdir promises no order, so sorting is what makes the listing repeatable.
    std::sort(Data->Entries.begin(), Data->Entries.end(),
              [](const Find_Entry& L, const Find_Entry& R) { return Posix_Names::Name_Before(L.Name, R.Name); });
}

Search::~Search() { delete Data; }

bool Search::Next(Find_Entry& Entry)
{
    // At the end Entry keeps its last value, and further calls go on returning false.
    if (Data->Next >= Data->Entries.size()) return false;
    Entry = Data->Entries[Data->Next++];
    return true;
}

} // namespace Windows::Files
