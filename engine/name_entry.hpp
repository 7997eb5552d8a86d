#pragma once
// Names of declarations, units and references, with the place where they
// were written. The declaration and unit checks compare names ignoring
// letter case (Latin-1).

#include "engine/generic_list.hpp"
#include "foundation/text.hpp"

#include <string>
#include <string_view>

namespace Scrutor::Vorn {

// A name with its line, the column of its first character and the text of
// its source line, which becomes the text of a finding about it.
struct Name_Entry {
    std::string Name;
    int Line = 0;
    int Column = 0;
    std::string Source_Line;
};

// Two entries are equal when their names are, ignoring letter case.
inline bool Name_Entry_Equal(const Name_Entry& Left, const Name_Entry& Right)
{
    return Text::Equal(Left.Name, Right.Name, false);
}

struct Name_Traits : Generic_List::Default_Traits<Name_Entry> {
    static constexpr const char* Name = "SCRUTOR.VORN.NAME_LIST";
    static bool Equal(const Name_Entry& In_List, const Name_Entry& Given)
    {
        return Name_Entry_Equal(In_List, Given);
    }
};
using Name_List = Generic_List::Item<Name_Entry, Name_Traits>;

// The token an action is about, as the parser holds it: it becomes a
// Name_Entry only when a check keeps it.
struct Token_Place {
    std::string_view Name;
    int Line = 0;
    int Column = 0;
    std::string_view Source_Line;

    Name_Entry Entry() const { return {std::string(Name), Line, Column, std::string(Source_Line)}; }
};

// The lookup key of a name: its Latin-1 lower-case form, built into Key so
// that a lookup reuses one buffer.
inline const std::string& Key_Of(std::string_view Name, std::string& Key)
{
    Key.resize(Name.size());
    for (size_t i = 0; i < Name.size(); ++i) Key[i] = Text::Lower_Of(Name[i]);
    return Key;
}

} // namespace Scrutor::Vorn
