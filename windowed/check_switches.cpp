/*
 * Works in two passes over the same switch array: the basic items are applied to a copy of
 * Default_Style, and only then is the rule book consulted. The building reads nothing but its
 * argument; the overload without one first takes a snapshot of the program's switches.
 */
#include "windowed/check_switches.hpp"

#include "windowed/findings_store.hpp"

namespace Scrutor {

using Control::Rule_Book_Mode;

namespace {

bool On(const Style_Switches& S, Style_Kind K) { return S.Styles[static_cast<int>(K)]; }

} // namespace

void Apply_User_Rules(Ada95::Style_Options& R, const Ada95::Style_Options& Preset, const Style_Switches& S)
{
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const Style_Kind Kind = Control::Style_Kind_Of(K);
        if (Item_Of(Kind) == Style_Item::RULE_BOOK) Set_Style_Rule(R, Kind, On(S, Kind), Preset);
    }
}

Ada95::Style_Options Build_Style_Options(const Style_Switches& S)
{
    Ada95::Style_Options R = Ada95::Default_Style;
    for (int K = 0; K < Control::Style_Item_Count; ++K) {
        const Style_Kind Kind = Control::Style_Kind_Of(K);
        if (Item_Of(Kind) == Style_Item::BASIC) Set_Style_Rule(R, Kind, On(S, Kind), Ada95::Default_Style);
    }
    if (!S.Unchecked_Style_Item) return R;
    switch (S.Mode) {
    // The three preset modes return a whole record and drop R, so the basic items count for
    // nothing: with NO_GOTO_STATEMENTS on, mode NONE still gives Default_Style. The user modes
    // keep R and add to it.
    case Rule_Book_Mode::NONE: return Ada95::Default_Style;
    case Rule_Book_Mode::TORVANE: return Ada95::TORVANE;
    case Rule_Book_Mode::TORVANE_95: return Ada95::TORVANE_95;
    case Rule_Book_Mode::USER: Apply_User_Rules(R, Ada95::TORVANE, S); break;
    case Rule_Book_Mode::USER_95: Apply_User_Rules(R, Ada95::TORVANE_95, S); break;
    }
    return R;
}

Style_Switches Current_Style_Switches()
{
    Style_Switches S;
    for (int K = 0; K < Control::Style_Item_Count; ++K) S.Styles[K] = Control::Style_Enabled(Control::Style_Kind_Of(K));
    S.Unchecked_Style_Item = Error::Unchecked_Style_Item_Exists();
    S.Mode = Control::Style_Mode();
    return S;
}

Ada95::Style_Options Build_Style_Options() { return Build_Style_Options(Current_Style_Switches()); }

} // namespace Scrutor
