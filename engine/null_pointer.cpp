#include "engine/null_pointer.hpp"

#include "engine/reporting.hpp"
#include "parser/event_codes.hpp"
#include "foundation/text.hpp"

#include <string>
#include <vector>

namespace Scrutor::Vorn::Null_Pointer {

namespace {

enum class Level_State : std::uint8_t {
    In_Condition,   // before any AND THEN or OR ELSE of the condition
    After_And_Then, // the condition's first short circuit was AND THEN
    After_Or_Else,  // ... was OR ELSE
    In_Then_Part,
    In_Else_Part,   // after ELSE, or in a later ELSIF branch
};

using Names = std::vector<std::string>;

struct Condition_Level {
    Level_State State = Level_State::In_Condition;
    // Opened by an ELSIF: closed together with the level below it.
    bool Chained = false;
    Names Null_Names;     // compared with "=" NULL in this level's condition
    Names Non_Null_Names; // compared with "/=" NULL
};

constexpr int Max_Levels = 300;

struct Null_Pointer_State {
    int Level_Count = 0;
    // Level N at index N - 1; a level is made when its depth is first
    // reached and kept for the levels opened there later.
    std::vector<Condition_Level> Levels;
    // The levels opened past the table, innermost last: only whether each
    // is chained, so that their END IFs close them and not the levels of
    // the table. They record no names.
    std::vector<bool> Beyond;

    Condition_Level& Innermost() { return Levels[static_cast<size_t>(Level_Count - 1)]; }
    // The innermost level is one of the table.
    bool Recording() const { return Beyond.empty() && Level_Count > 0; }

    void Open(bool Chained)
    {
        if (!Beyond.empty() || Level_Count == Max_Levels) {
            Beyond.push_back(Chained);
            return;
        }
        ++Level_Count;
        if (static_cast<size_t>(Level_Count) > Levels.size()) Levels.emplace_back();
        Innermost().State = Level_State::In_Condition;
        Innermost().Chained = Chained;
    }

    // Closes the innermost level and the ELSIF levels chained to it.
    void Close()
    {
        for (;;) {
            bool chained;
            if (!Beyond.empty()) {
                chained = Beyond.back();
                Beyond.pop_back();
            } else {
                if (Level_Count == 0) return;
                Condition_Level& level = Innermost();
                level.Null_Names.clear();
                level.Non_Null_Names.clear();
                chained = level.Chained;
                --Level_Count;
            }
            if (!chained) return;
        }
    }
};

Null_Pointer_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Null_Pointer_State& state = *new Null_Pointer_State;
    return state;
}

void Delete_First(Names& List, std::string_view Name)
{
    for (auto i = List.begin(); i != List.end(); ++i) {
        if (Text::Equal(*i, Name, false)) {
            List.erase(i);
            return;
        }
    }
}

} // namespace

bool Leads_To(std::string_view Name, std::string_view Handed)
{
    return Name.size() < Handed.size() && Handed.compare(0, Name.size(), Name) == 0 &&
           Handed[Name.size()] == '.';
}

bool Any_Leads_To(const std::vector<std::string>& List, std::string_view Handed)
{
    for (const std::string& n : List)
        if (Leads_To(n, Handed)) return true;
    return false;
}

void Start_File()
{
    Null_Pointer_State& s = The_State();
    while (s.Level_Count > 0 || !s.Beyond.empty()) s.Close();
}

void At_If(Ada95::If_Point Event)
{
    using Ada95::If_Point;
    Null_Pointer_State& s = The_State();
    switch (Event) {
    case If_Point::If:
        s.Open(false);
        break;
    case If_Point::Then:
        if (s.Recording() && s.Innermost().State != Level_State::In_Else_Part)
            s.Innermost().State = Level_State::In_Then_Part;
        break;
    case If_Point::Elsif: // the earlier conditions were false
        if (s.Recording()) s.Innermost().State = Level_State::In_Else_Part;
        s.Open(true);
        break;
    case If_Point::Else:
        if (s.Recording()) s.Innermost().State = Level_State::In_Else_Part;
        break;
    case If_Point::End_If:
        s.Close();
        break;
    }
}

void At_And_Then()
{
    Null_Pointer_State& s = The_State();
    if (s.Recording() && s.Innermost().State == Level_State::In_Condition)
        s.Innermost().State = Level_State::After_And_Then;
}

void At_Or_Else()
{
    Null_Pointer_State& s = The_State();
    if (s.Recording() && s.Innermost().State == Level_State::In_Condition)
        s.Innermost().State = Level_State::After_Or_Else;
}

void At_Equal_Null(std::string_view Name)
{
    Null_Pointer_State& s = The_State();
    if (s.Recording() && s.Innermost().State == Level_State::In_Condition)
        s.Innermost().Null_Names.emplace_back(Name);
}

void At_Not_Equal_Null(std::string_view Name)
{
    Null_Pointer_State& s = The_State();
    if (s.Recording() && s.Innermost().State == Level_State::In_Condition)
        s.Innermost().Non_Null_Names.emplace_back(Name);
}

void At_Access(std::string_view Name)
{
    Null_Pointer_State& s = The_State();
    // From the innermost level out: the first level that knows the name
    // decides.
    for (int l = s.Level_Count; l >= 1; --l) {
        const Condition_Level& level = s.Levels[static_cast<size_t>(l - 1)];
        bool report = false;
        bool known_safe = false;
        switch (level.State) {
        case Level_State::In_Condition:
            report = Any_Leads_To(level.Null_Names, Name) || Any_Leads_To(level.Non_Null_Names, Name);
            break;
        case Level_State::After_And_Then:
        case Level_State::In_Then_Part:
            report = Any_Leads_To(level.Null_Names, Name);
            known_safe = !report && Any_Leads_To(level.Non_Null_Names, Name);
            break;
        case Level_State::After_Or_Else:
        case Level_State::In_Else_Part:
            report = Any_Leads_To(level.Non_Null_Names, Name);
            known_safe = !report && Any_Leads_To(level.Null_Names, Name);
            break;
        }
        if (report) {
            Report_Defect_Here(Defect_Kind::NULL_POINTER);
            return;
        }
        if (known_safe) return;
    }
}

void At_Name_Reference(std::string_view Name)
{
    Null_Pointer_State& s = The_State();
    for (int l = 1; l <= s.Level_Count; ++l) {
        Condition_Level& level = s.Levels[static_cast<size_t>(l - 1)];
        Delete_First(level.Null_Names, Name);
        Delete_First(level.Non_Null_Names, Name);
    }
    // A component of a value known to be null is still dereferenced.
    At_Access(Name);
}

} // namespace Scrutor::Vorn::Null_Pointer
