#pragma once
// The switches of the windowed program as its menus show them: the options,
// the rule books and the style rules that have a Style item, with the
// captions made from their images. The captions are also the names of their
// registry values.
//
// The switches themselves (Option_Set, Style_Enabled, Style_Mode) are state
// of package Control: written by the menu actions on the action task, read
// by the search job; each is read and written atomically.

#include "engine/finding_kinds.hpp"
#include "foundation/enum_rows.hpp"

#include <cstdint>
#include <string>

namespace Control {

enum class Option : std::uint8_t {
    GNAT_EXTENSIONS,
    PREPARATION_PHASE,
    SKIP_READ_ONLY_FILES,
    SEARCH_SUBFOLDERS,
    RELAXED_STYLES,
};
constexpr int Option_Count = static_cast<int>(Option::RELAXED_STYLES) + 1;
static_assert(Enum_Rows::Counts<Option, Option_Count>(), "Option_Count counts every enumerator");

// The rule book chosen under "Default Rule Book".
enum class Rule_Book_Mode : std::uint8_t { NONE, USER, USER_95, TORVANE, TORVANE_95 };
constexpr int Mode_Count = static_cast<int>(Rule_Book_Mode::TORVANE_95) + 1;
static_assert(Enum_Rows::Counts<Rule_Book_Mode, Mode_Count>(), "Mode_Count counts every enumerator");

// The style kinds before NO_STYLE_CHECKS (0 to 18) have a Style item;
// NO_STYLE_CHECKS has none.
constexpr int Style_Item_Count = static_cast<int>(Scrutor::Style_Kind::NO_STYLE_CHECKS);
// The first Scrutor::Basic_Item_Count() of them are always in the Style
// menu; the others come with the rule book (Scrutor::Item_Of).

const char* Image(Option O);
const char* Image(Rule_Book_Mode M);

// "Search Subfolders", "User 95", "Line Too Long".
std::string Caption(Option O);
std::string Caption(Rule_Book_Mode M);
std::string Caption(Scrutor::Style_Kind K);

inline Scrutor::Style_Kind Style_Kind_Of(int Position) { return static_cast<Scrutor::Style_Kind>(Position); }

// The switches.
bool Option_Set(Option O);
void Set_Option(Option O, bool Value);
bool Style_Enabled(Scrutor::Style_Kind K);
void Set_Style(Scrutor::Style_Kind K, bool Value);
Rule_Book_Mode Style_Mode();
void Set_Style_Mode(Rule_Book_Mode M);

// The initial values: only SEARCH_SUBFOLDERS on, no style rule, mode USER.
void Reset_Switches();

} // namespace Control
