#pragma once
// What the parses of unit analysis note for the subunits of the analysed
// file's body stubs: the stubs of the file, in their order, each with the
// full name of its subunit (the full name of the unit it stands in, ".",
// its own name: P.Q.R for the stub of R in the subunit separate (P) Q), and
// each subunit that a file read holds, with the names it uses. Unit
// analysis reads the analysed file, and then the file of each subunit not
// yet met, with the same parser instance, one file at a time; the reader
// takes the events of those parses alone.
//
// A subunit's uses are its proper body's uses of objects, type marks and
// raised exceptions that no declaration of its own in a region open at the
// use declares (as the declaration check resolves a use: the innermost
// region, the category of the use; nothing of a private part is filed),
// each counted, and every name it refers to. A subunit counts as read only
// when its parse reached its end.

#include "engine/subunit_uses.hpp"
#include "parser/event_code_types.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Torvane_Unit {

class Subunit_Reader {
public:
    // A subunit met in a file read.
    struct Subunit {
        Scrutor::Subunit_Names Uses;
        // The full names of the subunits of its own body stubs.
        std::vector<std::string> Stubs;
        // The file that holds it (an index of Files_Read).
        std::size_t File = 0;
        // Its parse reached its end.
        bool Complete = false;
    };

    // Forgets the files read before: a new analysed file.
    void Clear();
    // The parse of File begins: the analysed file (whose stubs are noted in
    // their order) or a subunit's file. The reader takes events until
    // End_File.
    void Start_File(const std::string& File, bool Analysed);
    void End_File();

    // What the files read so far hold: the analysed file's stubs (full names
    // in lower case, in their order), its subunits and those of every
    // subunit's file, by full name in lower case (the first met of a name).
    const std::vector<std::string>& Stubs_Of_File() const { return File_Stubs; }
    const Subunit* Find(std::string_view Full_Name) const;
    const std::vector<std::string>& Files_Read() const { return Files; }

    // The events of the parse. A body: a package, subprogram or task body
    // named Name; Subunit_Parent is the parser's Subunit_Parent_Name.
    class Body_Guard {
    public:
        Body_Guard(Subunit_Reader& Reader, std::string_view Name, std::string_view Subunit_Parent);
        ~Body_Guard();
        // The body's parse has reached its end.
        void Completed() { Complete_ = true; }
        Body_Guard(const Body_Guard&) = delete;
        Body_Guard& operator=(const Body_Guard&) = delete;

    private:
        Subunit_Reader& Reader_;
        bool Taken_ = false;
        bool Complete_ = false;
        std::size_t Chain_Length_ = 0;
    };
    // Any other region of declarations: a block, a loop, an entry body.
    class Region_Guard {
    public:
        explicit Region_Guard(Subunit_Reader& Reader);
        ~Region_Guard();
        Region_Guard(const Region_Guard&) = delete;
        Region_Guard& operator=(const Region_Guard&) = delete;

    private:
        Subunit_Reader& Reader_;
        bool Taken_ = false;
    };
    // The private part of a package specification.
    class Private_Part_Guard {
    public:
        explicit Private_Part_Guard(Subunit_Reader& Reader);
        ~Private_Part_Guard();
        Private_Part_Guard(const Private_Part_Guard&) = delete;
        Private_Part_Guard& operator=(const Private_Part_Guard&) = delete;

    private:
        Subunit_Reader& Reader_;
        bool Taken_ = false;
        bool Saved_ = false;
    };

    // A unit declared by a simple name (the parser's Add_Declared_Unit);
    // In_Subunit: the compilation unit is a subunit. Outside every body of a
    // subunit it is an operation of a protected body, and the bodies of the
    // compilation unit are then none of a subunit's own.
    void Unit_Declared(bool In_Subunit)
    {
        if (Reading && In_Subunit && Body_Depth == 0) Protected_Operations = true;
    }
    void Declare_Name(std::string_view Name)
    {
        if (Collecting()) Declare_Pending(Name);
    }
    void At_Declaration(Ada95::Declaration_Kind Class)
    {
        if (Collecting()) File_Pending(Class);
    }
    void Declare_Type(std::string_view Name)
    {
        if (Collecting()) Declare(&Region::Types, Name);
    }
    void Declare_Loop_Parameter(std::string_view Name)
    {
        if (Collecting()) Declare(&Region::Objects, Name);
    }
    void Use_Object(std::string_view Name)
    {
        if (Collecting()) Use(&Region::Objects, Name);
    }
    void Use_Type(std::string_view Name)
    {
        if (Collecting()) Use(&Region::Types, Name);
    }
    void Use_Exception(std::string_view Name)
    {
        if (Collecting()) Use(&Region::Exceptions, Name);
    }
    void Reference(std::string_view Name)
    {
        if (Collecting()) Refer(Name);
    }
    // A body stub named Name.
    void At_Body_Stub(std::string_view Name);

private:
    struct Region {
        std::unordered_set<std::string> Objects;
        std::unordered_set<std::string> Types;
        std::unordered_set<std::string> Exceptions;
        bool In_Private_Part = false;
    };

    bool Collecting() const { return Current != nullptr; }
    void Declare_Pending(std::string_view Name);
    void File_Pending(Ada95::Declaration_Kind Class);
    using Names = std::unordered_set<std::string>;
    void Declare(Names Region::*Category, std::string_view Name);
    void Use(Names Region::*Category, std::string_view Name);
    void Refer(std::string_view Name);
    void Open_Region();
    void Close_Region();
    Region& Innermost() { return Regions[Open_Regions - 1]; }
    const std::string& Key_Of(std::string_view Name);

    // Between Start_File and End_File.
    bool Reading = false;
    bool Analysed = false;
    // Bodies open, and the full name of the innermost (the names of the
    // open bodies joined by ".", a subunit's after its parent's).
    int Body_Depth = 0;
    std::string Chain;
    // The library-level bodies of the compilation unit are a protected
    // body's operations.
    bool Protected_Operations = false;
    // The subunit whose proper body is being read; null outside it.
    Subunit* Current = nullptr;
    // Its open regions, the first its proper body's; a region is made when
    // its depth is first opened and kept for the next.
    std::vector<Region> Regions;
    std::size_t Open_Regions = 0;
    // The identifiers of the object or exception declaration being read.
    std::vector<std::string> Pending;
    std::size_t Pending_Count = 0;

    std::vector<std::string> File_Stubs;
    std::map<std::string, Subunit, std::less<>> Subunits;
    std::vector<std::string> Files;
    std::string Key; // lookup buffer
};

} // namespace Torvane_Unit
