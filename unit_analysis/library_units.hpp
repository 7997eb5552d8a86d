#pragma once
// What the parse of one file shows of its library units, as far as the
// choice of how the file is checked needs it: whether the file ends with a
// library package body, and whether it holds that package's specification
// before it. Followed through the events of the unit-analysis parser, so
// that the file is parsed once.

#include <cstddef>
#include <string>
#include <string_view>

namespace Torvane_Unit {

class Library_Units {
public:
    // Forgets the file parsed before; the storage is kept for the next.
    void Clear();

    // True outside every package, subprogram, task and entry body: at
    // library level, in a specification or between bodies.
    bool At_Library_Level() const { return Body_Depth == 0; }

    // The events, each at library level.
    // A unit declared by a simple name (not the proper body of a subunit):
    // in a specification, a name it declares (the library unit's own or one
    // of its items); after a body has begun, that of a package body (or of
    // an operation of a protected body).
    void Unit_Declared(std::string_view Name, bool In_Specification);
    // A name declared in a specification while Opened is the name of the
    // unit being declared: a child unit's dotted name is noted here, as no
    // unit declaration event gives it.
    void Item_Declared(std::string_view Opened);
    // A package body begins, named Name. It is a library unit when it is
    // the body just declared or a child's, else the proper body of a
    // subunit.
    void Package_Body_Begins(std::string_view Name);
    // A subprogram, task or entry body begins.
    void Other_Body_Begins();

    // After the parse, whose last compilation unit holds a body (the
    // parser's Unit_Flag_2 is clear): the name of the library package body
    // that the file ends with, empty when it ends with another unit. A
    // package body declared without a body after it (a stub, or a syntax
    // error before IS) counts as one.
    std::string_view Last_Package_Body() const;
    // Name (any letter case) was noted as declared in a specification.
    bool Declares(std::string_view Name) const;

    // Holds the depth of bodies for the extent of one body.
    class Body_Guard {
    public:
        explicit Body_Guard(Library_Units& Units) : Units_(Units) { ++Units_.Body_Depth; }
        ~Body_Guard() { --Units_.Body_Depth; }
        Body_Guard(const Body_Guard&) = delete;
        Body_Guard& operator=(const Body_Guard&) = delete;

    private:
        Library_Units& Units_;
    };

private:
    void Note(std::string_view Name);

    int Body_Depth = 0;
    // The package body last declared at library level, until a body
    // begins there.
    std::string Declared_Body;
    // The library package body that began last at library level; empty
    // when another body began there after it.
    std::string Package_Body;
    // The names noted in specifications, each followed by a line end: one
    // text, which keeps its storage from one parse to the next, so that a
    // declaration costs no allocation.
    std::string Specification_Names;
    // Where the name noted last begins in Specification_Names.
    std::size_t Last_Noted = 0;
};

} // namespace Torvane_Unit
