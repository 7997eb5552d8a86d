/*
 * Remembers the specifications begun since the last Clear and the latest package body. A name from
 * Unit_Declared_In_Body waits in Declared_Body until the next body begins, which uses it up.
 */
#include "unit_analysis/library_units.hpp"

#include "foundation/text.hpp"

namespace Torvane_Unit {

namespace {

bool Is_Dotted(std::string_view Name) { return Name.find('.') != std::string_view::npos; }

} // namespace

void Library_Units::Clear()
{
    Body_Depth = 0;
    Declared_Body.clear();
    Package_Body.clear();
    Specification_Names.clear();
}

void Library_Units::Specification_Begins(std::string_view Name)
{
    Specification_Names.append(Name);
    Specification_Names += '\n';
}

void Library_Units::Unit_Declared_In_Body(std::string_view Name) { Declared_Body.assign(Name); }

void Library_Units::Package_Body_Begins(std::string_view Name)
{
    // A subunit's proper body names itself by a simple name, and the
    // parser declares no unit for it.
    if (Is_Dotted(Name) || Text::Equal(Name, Declared_Body, false))
        Package_Body.assign(Name);
    else
        Package_Body.clear();
    // Left in place, the name could vouch for a later subunit's simple name.
    Declared_Body.clear();
}

void Library_Units::Other_Body_Begins()
{
    Package_Body.clear();
    Declared_Body.clear();
}

std::string_view Library_Units::Last_Package_Body() const
{
    // A declared name whose body has not begun yet goes before the previous package body.
    if (!Declared_Body.empty()) return Declared_Body;
    return Package_Body;
}

bool Library_Units::Holds_Specification_Of(std::string_view Name) const
{
    if (Name.empty()) return false;
    const std::string_view All = Specification_Names;
    // Each name ends in a newline, so End is never npos, whose successor 0 would restart the loop;
    // for "A\nB\n" From goes 0, 2, 4.
    for (std::size_t From = 0; From < All.size();) {
        const std::size_t End = All.find('\n', From);
        if (Text::Equal(All.substr(From, End - From), Name, false)) return true;
        From = End + 1;
    }
    return false;
}

} // namespace Torvane_Unit
