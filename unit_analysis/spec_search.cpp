#include "unit_analysis/spec_search.hpp"

#include "unit_analysis/folder_identity.hpp"
#include "unit_analysis/torvane_unit.hpp"

#include "engine/source_file.hpp"
#include "foundation/text.hpp"
#include "foundation/text_parser.hpp"
#include "foundation/windows_files.hpp"

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace Torvane_Unit {

namespace {

// What is looked for: a unit's specification, or the proper body of a
// subunit.
enum class Looked_For : std::uint8_t { Specification, Subunit };

// The suffixes tried after the file stem of a specification, in this order.
const char* const Specification_Suffixes[] = {".ads", "_.ada", "_.adq"};

// The probes in one folder.
std::string Find_In_Folder(std::string_view Unit, std::string_view Folder, Looked_For What)
{
    if (What == Looked_For::Specification) return Find_Spec_In_Folder(Unit, Folder);
    const std::string Probe = Joined(Folder, Text::To_Lower(Unit_File_Name(Unit))) + ".adb";
    if (Windows::Files::File_Exists(Probe, false) && !Scrutor::Vorn::Is_Special_File(Probe)) return Probe;
    return {};
}

bool Is_Tree_Element(std::string_view Element)
{
    return Element.size() > 3 && Element.back() == '*' &&
           Text_Parser::Is_Folder_Separator(Element[Element.size() - 2]);
}

// One walk of a folder tree: the folders entered so far.
class Tree_Walk {
public:
    Tree_Walk(std::string_view Unit, Looked_For What) : Unit_(Unit), What_(What) {}

    std::string Search(const std::string& Folder, int Depth)
    {
        Folder_Id Id;
        if (Identify_Folder(Folder, Id) && !Visited_.insert(Id).second) return {};
        std::string Found = Find_In_Folder(Unit_, Folder, What_);
        if (!Found.empty() || Depth >= Max_Tree_Depth) return Found;

        Windows::Files::Search Entries(Joined(Folder, "*.*"), true);
        Windows::Files::Find_Entry Entry;
        while (Entries.Next(Entry)) {
            if (!Windows::Files::Is_Directory_Entry(Entry) || Windows::Files::Is_Dot_Entry(Entry.Name))
                continue;
            Found = Search(Joined(Folder, Entry.Name), Depth + 1);
            if (!Found.empty()) return Found;
        }
        return {};
    }

private:
    std::string_view Unit_;
    Looked_For What_;
    std::set<Folder_Id> Visited_;
};

std::string Find_In_Tree(std::string_view Unit, std::string_view Folder, Looked_For What)
{
    try {
        return Tree_Walk(Unit, What).Search(std::string(Folder), 0);
    } catch (const std::exception&) {
        return {}; // a file-system failure finds nothing
    }
}

std::string Find_In_Element(std::string_view Unit, std::string_view Element, Looked_For What)
{
    if (Is_Tree_Element(Element)) return Find_In_Tree(Unit, Element.substr(0, Element.size() - 2), What);
    return Find_In_Folder(Unit, Element, What);
}

// The elements of one search: a plain folder already probed (the file's
// own, or an element before) is not probed again, as it would find nothing
// again; a file's folder named again on its search path, as the empty
// element names the current folder, is the usual case.
class Path_Search {
public:
    Path_Search(std::string_view Unit, std::string_view Folder, Looked_For What) : Unit_(Unit), What_(What)
    {
        Probed_.push_back(Folder);
    }

    std::string In_Element(std::string_view Element)
    {
        if (Is_Tree_Element(Element)) return Find_In_Tree(Unit_, Element.substr(0, Element.size() - 2), What_);
        if (std::find(Probed_.begin(), Probed_.end(), Element) != Probed_.end()) return {};
        Probed_.push_back(Element);
        return Find_In_Folder(Unit_, Element, What_);
    }

private:
    std::string_view Unit_;
    Looked_For What_;
    std::vector<std::string_view> Probed_;
};

std::string Find_On_Path(std::string_view Unit, std::string_view Folder, std::string_view Search_Path, Looked_For What)
{
    std::string Found = Find_In_Folder(Unit, Folder, What);
    if (!Found.empty()) return Found;
    Path_Search Search(Unit, Folder, What);

    const Text::List& References = Reference_Folders();
    if (!References.Is_Empty()) {
        for (const std::string& Element : References) {
            Found = Search.In_Element(Element);
            if (!Found.empty()) return Found;
        }
        return {};
    }

    // Every element is tried, an empty one too: "" is one empty element,
    // and a ";" at either end or twice in a row makes another.
    for (const std::string_view Element : Text::Trimmed_Elements(Search_Path, ';')) {
        Found = Search.In_Element(Element);
        if (!Found.empty()) return Found;
    }
    return {};
}

} // namespace

std::string Find_Spec_On_Path(std::string_view Unit, std::string_view Folder, std::string_view Search_Path)
{
    return Find_On_Path(Unit, Folder, Search_Path, Looked_For::Specification);
}

std::string Find_Subunit_On_Path(std::string_view Unit, std::string_view Folder, std::string_view Search_Path)
{
    return Find_On_Path(Unit, Folder, Search_Path, Looked_For::Subunit);
}

std::string Find_Spec_In_Element(std::string_view Unit, std::string_view Element)
{
    return Find_In_Element(Unit, Element, Looked_For::Specification);
}

std::string Find_Spec_In_Tree(std::string_view Unit, std::string_view Folder)
{
    return Find_In_Tree(Unit, Folder, Looked_For::Specification);
}

std::string Find_Spec_In_Folder(std::string_view Unit, std::string_view Folder)
{
    const std::string Stem = Joined(Folder, Unit_File_Name(Unit));
    for (const char* Suffix : Specification_Suffixes) {
        std::string Probe = Stem + Suffix;
        // A FIFO or a device of the name is no specification: the source
        // reader would refuse it.
        if (Windows::Files::File_Exists(Probe, false) && !Scrutor::Vorn::Is_Special_File(Probe)) return Probe;
    }
    return {};
}

std::string Unit_File_Name(std::string_view Unit)
{
    std::string Stem(Unit);
    for (char& Ch : Stem)
        if (Ch == '.') Ch = '-';
    return Stem;
}

std::string Joined(std::string_view Folder, std::string_view Name)
{
    std::string Result;
    Result.reserve(Folder.size() + 1 + Name.size());
    Result.append(Folder);
    if (!Folder.empty() && !Text_Parser::Is_Folder_Separator(Folder.back())) Result += Folder_Separator;
    Result.append(Name);
    return Result;
}

std::string Folder_Of(std::string_view File)
{
    std::string Folder = Text_Parser::Directory(File);
    if (Folder.empty() && !File.empty() && Text_Parser::Is_Folder_Separator(File.front()))
        Folder.assign(1, File.front());
    return Folder;
}

std::string File_Extension(std::string_view Name) { return Text::To_Lower(Text_Parser::Extension(Name)); }

bool Is_Adq_File(std::string_view Name) { return File_Extension(Name) == "adq"; }

bool Is_Ada_Source(std::string_view Name)
{
    const std::string X = File_Extension(Name);
    return X == "adq" || X == "ada" || X == "ads" || X == "adb";
}

} // namespace Torvane_Unit
