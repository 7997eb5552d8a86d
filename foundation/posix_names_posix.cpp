/*
 * Turns a name written the Windows way into the spelling that stands on disk. Resolve replaces
 * backslashes, tries the name as it is, and otherwise walks it from the left, looking up each
 * component that does not exist as spelled in the folder resolved so far. These lookups share one
 * process-wide cache of folder listings guarded by a mutex, so repeated lookups in an unchanged
 * folder cost a stat instead of a directory scan. The result describes the disk at the time of the
 * call only.
 */
#include "foundation/posix_names.hpp"

#include "foundation/text.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Posix_Names {

namespace {

// Uses lstat, so a symbolic link counts as existing even when its target is gone. An empty name
// stands for the current folder.
bool Exists(const std::string& Name)
{
    struct stat Info;
    return ::lstat(Name.empty() ? "." : Name.c_str(), &Info) == 0;
}

std::string Join(const std::string& Folder, std::string_view Component)
{
    if (Folder.empty()) return std::string(Component);
    std::string Result = Folder;
    // The root already ends in a slash, so "/" and "usr" give "/usr" and not "//usr".
    if (Result.back() != '/') Result += '/';
    Result += Component;
    return Result;
}

// The entries of one folder by their lower-case forms, each the first in
// name order of the entries that share that form.
struct Listing {
    dev_t Device = 0;
    ino_t Inode = 0;
    timespec Changed{};
    std::unordered_map<std::string, std::string> By_Lower;
};

// An inode number is unique only within its device, so both are compared; the nanoseconds tell
// apart changes made within one second.
bool Same_State(const Listing& L, const struct stat& Info)
{
    return L.Device == Info.st_dev && L.Inode == Info.st_ino && L.Changed.tv_sec == Info.st_mtim.tv_sec
        && L.Changed.tv_nsec == Info.st_mtim.tv_nsec;
}

bool Read_Listing(const std::string& Folder, const struct stat& Info, Listing& Result)
{
    DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Dir) return false;
    Result.Device = Info.st_dev;
    Result.Inode = Info.st_ino;
    // This time was taken before the folder was opened, so a change that moves the folder's time
    // during the reading makes the next comparison fail.
    Result.Changed = Info.st_mtim;
    while (const dirent* Entry = ::readdir(Dir)) {
        std::string_view Name(Entry->d_name);
        std::string& Best = Result.By_Lower[Text::To_Lower(Name)];
        // Empty means the key was just inserted, as no entry has an empty name. The order in which
        // readdir delivers the entries therefore does not affect the result.
        if (Best.empty() || Name_Before(Name, Best)) Best.assign(Name);
    }
    ::closedir(Dir);
    return true;
}

// Listings of the folders looked into lately. A folder's listing is used
// again only while the folder keeps its identity and modification time, and
// only when that time lay well in the past when the listing was read: a
// change within the file system's timestamp granularity could otherwise go
// unseen.
class Listing_Cache {
public:
    std::string Find(const std::string& Folder, std::string_view Component)
    {
        struct stat Info;
        if (::stat(Folder.empty() ? "." : Folder.c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode)) return std::string();
        std::string Key = Text::To_Lower(Component);
        {
            std::lock_guard<std::mutex> Hold(Lock);
            auto Known = Listings.find(Folder);
            if (Known != Listings.end() && Same_State(Known->second, Info)) return Lookup(Known->second, Key);
        }
        // The folder is read without the lock, so a slow disk does not hold up other threads; two
        // threads may read the same folder, and the later one replaces the listing.
        Listing Fresh;
        if (!Read_Listing(Folder, Info, Fresh)) return std::string();
        // Must precede the move below, which gives the contents of Fresh away.
        std::string Found = Lookup(Fresh, Key);
        timespec Now;
        ::clock_gettime(CLOCK_REALTIME, &Now);
        // A folder changed at second 100 is kept from second 103 on, as 100 + 2 must be less than
        // the present second.
        if (Info.st_mtim.tv_sec + Settled_Seconds < Now.tv_sec) {
            std::lock_guard<std::mutex> Hold(Lock);
            // Bounds the memory by dropping every listing at once; the folders are simply read
            // again when needed.
            if (Listings.size() >= Largest_Count) Listings.clear();
            Listings[Folder] = std::move(Fresh);
        }
        return Found;
    }

private:
    static constexpr time_t Settled_Seconds = 2;
    static constexpr std::size_t Largest_Count = 512;

    static std::string Lookup(const Listing& L, const std::string& Key)
    {
        auto Found = L.By_Lower.find(Key);
        return Found == L.By_Lower.end() ? std::string() : Found->second;
    }

    std::mutex Lock;
    std::unordered_map<std::string, Listing> Listings;
};

// The entry of Folder that equals Component ignoring case; the first in
// name order when several do; empty when none does.
std::string Find_Ignoring_Case(const std::string& Folder, std::string_view Component)
{
    // Never deleted, so names can still be resolved while static objects are being destroyed.
    static Listing_Cache* Cache = new Listing_Cache;
    return Cache->Find(Folder, Component);
}

} // namespace

std::string Slashed(std::string_view Name)
{
    std::string Result(Name);
    for (char& Ch : Result)
        if (Ch == '\\') Ch = '/';
    return Result;
}

bool Name_Before(std::string_view Left, std::string_view Right)
{
    std::size_t N = Left.size() < Right.size() ? Left.size() : Right.size();
    for (std::size_t I = 0; I < N; ++I) {
        // Compared as unsigned, so that Latin-1 letters sort after the ASCII ones even where char
        // is signed.
        unsigned char L = static_cast<unsigned char>(Text::Upper_Of(Left[I]));
        unsigned char R = static_cast<unsigned char>(Text::Upper_Of(Right[I]));
        if (L != R) return L < R;
    }
    if (Left.size() != Right.size()) return Left.size() < Right.size();
    return Left < Right;
}

std::string Resolve(std::string_view Name)
{
    bool May_Exist = true;
    return Resolve(Name, May_Exist);
}

std::string Resolve(std::string_view Name, bool& May_Exist)
{
    May_Exist = true;
    std::string Path = Slashed(Name);
    if (Path.empty() || Exists(Path)) return Path;

    std::string Result = Path[0] == '/' ? "/" : "";
    std::size_t Start = 0;
    bool Resolving = true;
    // A trailing slash leads to one last pass with an empty component, which is skipped; after the
    // last component Start is size + 1 and the loop ends.
    while (Start <= Path.size()) {
        std::size_t Stop = Path.find('/', Start);
        if (Stop == std::string::npos) Stop = Path.size();
        std::string_view Component(Path.data() + Start, Stop - Start);
        if (!Component.empty()) {
            std::string Candidate = Join(Result, Component);
            // The whole name as spelled is known not to exist.
            if (Resolving && Component != "." && Component != ".." && (Candidate == Path || !Exists(Candidate))) {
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
    // The walk drops empty components, so the trailing slash has to be put back.
    if (Path.back() == '/' && Result.back() != '/') Result += '/';
    May_Exist = Resolving;
    return Result;
}

std::string Folder_Of(const std::string& Slashed_Name)
{
    // A trailing slash counts too: "a/b/" has the folder "a/b" and an empty last component.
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
