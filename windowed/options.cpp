#include "windowed/options.hpp"

#include "foundation/strings.hpp"

#include <array>
#include <atomic>

namespace Control {

namespace {

constexpr const char* Option_Images[] = {
    "GNAT_EXTENSIONS", "PREPARATION_PHASE", "SKIP_READ_ONLY_FILES", "SEARCH_SUBFOLDERS", "RELAXED_STYLES",
};
static_assert(sizeof Option_Images / sizeof *Option_Images == Option_Count);

constexpr const char* Mode_Images[] = {"NONE", "USER", "USER_95", "TORVANE", "TORVANE_95"};
static_assert(sizeof Mode_Images / sizeof *Mode_Images == Mode_Count);

constexpr bool Initial_Options[] = {false, false, false, true, false};
static_assert(sizeof Initial_Options / sizeof *Initial_Options == Option_Count);

struct Switches {
    std::array<std::atomic<bool>, Option_Count> Options{};
    std::array<std::atomic<bool>, Style_Item_Count> Styles{};
    std::atomic<Rule_Book_Mode> Mode{Rule_Book_Mode::USER};

    Switches() { Reset(); }
    void Reset()
    {
        for (int I = 0; I < Option_Count; ++I) Options[I] = Initial_Options[I];
        for (auto& S : Styles) S = false;
        Mode = Rule_Book_Mode::USER;
    }
};

Switches& The_Switches()
{
    static Switches S;
    return S;
}

} // namespace

const char* Image(Option O) { return Option_Images[static_cast<int>(O)]; }
const char* Image(Rule_Book_Mode M) { return Mode_Images[static_cast<int>(M)]; }

std::string Caption(Option O) { return Strings::Image_To_Title(Image(O)); }
std::string Caption(Rule_Book_Mode M) { return Strings::Image_To_Title(Image(M)); }
std::string Caption(Scrutor::Style_Kind K) { return Strings::Image_To_Title(Scrutor::Image(K)); }

bool Option_Set(Option O) { return The_Switches().Options[static_cast<int>(O)]; }
void Set_Option(Option O, bool Value) { The_Switches().Options[static_cast<int>(O)] = Value; }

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
