#pragma once
// What the parse of one file shows of its library units, as far as the
// choice of how the file is checked needs it: whether the file ends with a
// library package body, and whether one of its library units is that
// package's specification (what other units declare counts for nothing).
// Followed through the events of the unit-analysis parser, so that the
// file is parsed once.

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
    // A library unit that is a package specification begins (a generic
    // package's, a private child's too), named Name: the file holds that
    // package's specification, whatever it declares.
    void Specification_Begins(std::string_view Name);
    // A unit declared by a simple name (not the proper body of a subunit)
    // after a body has begun in the compilation unit: that of a package
    // body (or of an operation of a protected body).
    void Unit_Declared_In_Body(std::string_view Name);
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
    // A library unit of the file is the specification of the package
    // Name (any letter case).
    bool Holds_Specification_Of(std::string_view Name) const;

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
    int Body_Depth = 0;
    // The package body last declared at library level, until a body
    // begins there.
    std::string Declared_Body;
    // The library package body that began last at library level; empty
    // when another body began there after it.
    std::string Package_Body;
    // The names of the library package specifications, each followed by
    // a line end: one text, which keeps its storage from one parse to the
    // next.
    std::string Specification_Names;
};

} // namespace Torvane_Unit
