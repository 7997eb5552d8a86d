#pragma once
// The style record of a check in the windowed program, built from the
// Style menu's switches and the rule book chosen under "Default Rule Book".

#include "parser/style_options.hpp"
#include "windowed/options.hpp"

#include <array>

namespace Scrutor {

// The switches that decide the record: the Style items of every kind but
// NO_STYLE_CHECKS, whether the "List Unchecked Style" item exists (without
// it the rule book is ignored) and the rule book.
struct Style_Switches {
    std::array<bool, Control::Style_Item_Count> Styles{};
    bool Unchecked_Style_Item = false;
    Control::Rule_Book_Mode Mode = Control::Rule_Book_Mode::USER;
};

// The NONE record with the rules of the basic Style items (Item_Of,
// engine/finding_kinds.hpp) as the menu has them; with the "List Unchecked
// Style" item, the rule book decides: NONE the bare NONE record, TORVANE
// and TORVANE_95 their presets, USER and USER_95 the user's rules over the
// preset of that name.
Ada95::Style_Options Build_Style_Options(const Style_Switches& Switches);

// The same from the program's current switches.
Ada95::Style_Options Build_Style_Options();

// The user's rules of the rule book's Style items applied to R: a rule
// that is on sets its switch and takes its fields from Preset, one that is
// off clears its switch and keeps R's fields.
void Apply_User_Rules(Ada95::Style_Options& R, const Ada95::Style_Options& Preset,
                      const Style_Switches& Switches);

// The current switches of the program.
Style_Switches Current_Style_Switches();

} // namespace Scrutor
