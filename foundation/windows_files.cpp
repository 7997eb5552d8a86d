#include "foundation/windows_files.hpp"

namespace Windows::Files {

namespace {

bool Is_Separator(char Ch) { return Ch == '\\' || Ch == '/'; }

// The first entry that a search for Name finds, when there is one.
bool First_Match(const std::string& Name, Find_Entry& Entry)
{
    Search Match(Name);
    return Match.Next(Entry);
}

// The stored name of the match must equal the end of Name exactly; the tail
// is not anchored at a separator, so only the last component counts.
bool Tail_Equals(const std::string& Name, const std::string& Found)
{
    return Found.size() <= Name.size()
        && Name.compare(Name.size() - Found.size(), Found.size(), Found) == 0;
}

// Whether Name exists, and is a directory: a probe without an exception.
bool Probe(const std::string& Name, bool& Directory)
{
    File_Attributes Info;
    if (!Try_Get_Attributes(Name, Info)) return false;
    Directory = Has_Directory_Flag(Info.Attributes);
    return true;
}

} // namespace

File_Attributes Get_Attributes(const std::string& Name)
{
    File_Attributes Info;
    if (!Try_Get_Attributes(Name, Info)) throw File_Not_Found();
    return Info;
}

bool Is_Directory(const std::string& Name)
{
    return Has_Directory_Flag(Get_Attributes(Name).Attributes);
}

bool File_Exists(const std::string& Name, bool Exact_Case)
{
    if (!Exact_Case) {
        bool Directory = false;
        return Probe(Name, Directory) && !Directory;
    }
    try {
        Find_Entry Entry;
        if (!First_Match(Name, Entry) || Is_Directory_Entry(Entry)) return false;
        return Tail_Equals(Name, Entry.Name);
    } catch (const File_Not_Found&) {
        return false;
    }
}

bool Directory_Exists(const std::string& Name, bool Exact_Case)
{
    bool Directory = false;
    if (!Probe(Name, Directory) || !Directory) return false;
    if (!Exact_Case) return true;
    try {
        // A root ("C:\", "/") or a name ending in a separator has no stored
        // last component to compare.
        std::string Bare = Name;
        while (!Bare.empty() && Is_Separator(Bare.back())) Bare.pop_back();
        if (Bare.size() != Name.size() || Bare.empty() || Bare.back() == ':') return true;
        Find_Entry Entry;
        return First_Match(Bare, Entry) && Is_Directory_Entry(Entry) && Tail_Equals(Bare, Entry.Name);
    } catch (const File_Not_Found&) {
        return false;
    }
}

} // namespace Windows::Files
