/*
 * Keeps the switches of the program in one shared object and gives out their images and captions.
 * Setters and readers reach that object through The_Switches, while two constant tables supply the
 * images and, for the options, the initial values. An enumerator's position serves as the index,
 * so the tables have to stay in the order of their enumerations.
 */
#include "windowed/options.hpp"

#include "foundation/enum_rows.hpp"
#include "foundation/strings.hpp"

#include <array>
#include <atomic>

namespace Control {

namespace {

// Each option's image and its initial value.
struct Option_Row {
    Option Key;
    const char* Image;
    bool Initially_Set;
};
constexpr Option_Row Option_Rows[] = {
    {Option::GNAT_EXTENSIONS, "GNAT_EXTENSIONS", false},
    {Option::PREPARATION_PHASE, "PREPARATION_PHASE", false},
    {Option::SKIP_READ_ONLY_FILES, "SKIP_READ_ONLY_FILES", false},
    {Option::SEARCH_SUBFOLDERS, "SEARCH_SUBFOLDERS", true},
    {Option::RELAXED_STYLES, "RELAXED_STYLES", false},
};
// Reset reads Option_Rows[I] by position, so a row out of place would give its initial value to
// another option.
static_assert(Enum_Rows::In_Order(Option_Rows, Option_Count), "one row per option, in its order");

constexpr Enum_Rows::Row<Rule_Book_Mode, const char*> Mode_Images[] = {
    {Rule_Book_Mode::NONE, "NONE"},       {Rule_Book_Mode::USER, "USER"},
    {Rule_Book_Mode::USER_95, "USER_95"}, {Rule_Book_Mode::TORVANE, "TORVANE"},
    {Rule_Book_Mode::TORVANE_95, "TORVANE_95"},
};
static_assert(Enum_Rows::In_Order(Mode_Images, Mode_Count), "one image per rule book, in its order");

// Each switch is atomic by itself, but Reset sets them one after another, so a reader meanwhile
// can see some old and some new values.
struct Switches {
    std::array<std::atomic<bool>, Option_Count> Options{};
    std::array<std::atomic<bool>, Style_Item_Count> Styles{};
    std::atomic<Rule_Book_Mode> Mode{Rule_Book_Mode::USER};

    Switches() { Reset(); }
    void Reset()
    {
        for (int I = 0; I < Option_Count; ++I) Options[I] = Option_Rows[I].Initially_Set;
        for (auto& S : Styles) S = false;
        Mode = Rule_Book_Mode::USER;
    }
};

// Made at the first call; the language lets one thread do this while others wait.
Switches& The_Switches()
{
    static Switches S;
    return S;
}

} // namespace

const char* Image(Option O) { return Enum_Rows::Row_Of(Option_Rows, O).Image; }
const char* Image(Rule_Book_Mode M) { return Enum_Rows::Row_Of(Mode_Images, M).Data; }

std::string Caption(Option O) { return Strings::Image_To_Title(Image(O)); }
std::string Caption(Rule_Book_Mode M) { return Strings::Image_To_Title(Image(M)); }
std::string Caption(Scrutor::Style_Kind K) { return Strings::Image_To_Title(Scrutor::Image(K)); }

bool Option_Set(Option O) { return The_Switches().Options[static_cast<int>(O)]; }
void Set_Option(Option O, bool Value) { The_Switches().Options[static_cast<int>(O)] = Value; }

// NO_STYLE_CHECKS is at position 19, one past the array. The test in front of the index makes it
// read as off, and Set_Style ignores it.
bool Style_Enabled(Scrutor::Style_Kind K)
{
    const int Position = static_cast<int>(K);
    return Position < Style_Item_Count && The_Switches().Styles[Position];
}

void Set_Style(Scrutor::Style_Kind K, bool Value)
{
    const int Position = static_cast<int>(K);
    if (Position < Style_Item_Count) The_Switches().Styles[Position] = Value;
}

Rule_Book_Mode Style_Mode() { return The_Switches().Mode; }
void Set_Style_Mode(Rule_Book_Mode M) { The_Switches().Mode = M; }

void Reset_Switches() { The_Switches().Reset(); }

} // namespace Control
