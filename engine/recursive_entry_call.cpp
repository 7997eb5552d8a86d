#include "engine/recursive_entry_call.hpp"

#include "engine/declarations.hpp"
#include "engine/generic_list.hpp"
#include "engine/name_entry.hpp"
#include "engine/reporting.hpp"
#include "foundation/text_list.hpp"

#include <array>
#include <unordered_map>

namespace Scrutor::Vorn {

// An entry as declared or as called: for a declaration, the names of its
// formal parameters; for a call, per actual parameter the formal's name of
// a named association, "" for a positional one.
struct Entry_Profile {
    std::string Name;
    Text::List Parameters;
};

// Names equal ignoring case and as many parameters; then a positional
// actual matches any formal, and named ones must match in order.
bool Entry_Profile_Equal(const Entry_Profile& Left, const Entry_Profile& Right)
{
    if (!Text::Equal(Left.Name, Right.Name, false)) return false;
    if (Left.Parameters.Length() != Right.Parameters.Length()) return false;
    if (Left.Parameters.Contains("", true) || Right.Parameters.Contains("", true)) return true;
    return Left.Parameters.Equal(Right.Parameters, false);
}

struct Entry_Traits : Generic_List::Default_Traits<Entry_Profile> {
    static constexpr const char* Name = "SCRUTOR.VORN.ENTRY_LIST";
    static bool Equal(const Entry_Profile& In_List, const Entry_Profile& Given)
    {
        return Entry_Profile_Equal(In_List, Given);
    }
};
using Entry_List = Generic_List::Item<Entry_Profile, Entry_Traits>;

} // namespace Scrutor::Vorn

namespace Scrutor::Vorn::Recursive_Entry_Call {

namespace {

enum Task_Body_State : std::uint8_t {
    No_Task_Body,
    In_Task_Declarations, // the depth is a task body's, before its BEGIN
    In_Task_Statements,   // past that BEGIN
};

constexpr int Depths = Declarations::Max_Depth + 1;

// The entries declared at one depth, by the lower-case form of their name:
// a call is compared only with the entries of its name.
using Entries_By_Name = std::unordered_map<std::string, Entry_List>;

struct Entry_Call_State {
    std::array<Entries_By_Name, Depths> Entry_Lists; // entries declared at each depth
    std::array<std::uint8_t, Depths> Task_States{};
    std::string Key; // the buffer of Key_Of
};

Entry_Call_State& The_State()
{
    // Never destroyed: the program's end has nothing of it to release.
    static Entry_Call_State& state = *new Entry_Call_State;
    return state;
}

Entry_Profile Profile_Of(std::string_view Name, Parameter_Names Parameters)
{
    Entry_Profile profile;
    profile.Name.assign(Name.data(), Name.size());
    for (const std::string& p : Parameters) profile.Parameters.Append(p);
    return profile;
}

} // namespace

void Reset()
{
    Entry_Call_State& s = The_State();
    for (Entries_By_Name& l : s.Entry_Lists) l.clear();
    s.Task_States.fill(No_Task_Body);
}

Task_Body_Guard::Task_Body_Guard() : Depth(Declarations::Depth())
{
    std::uint8_t& state = The_State().Task_States[static_cast<size_t>(Depth)];
    Saved_State = state;
    state = In_Task_Declarations;
}

Task_Body_Guard::~Task_Body_Guard() { The_State().Task_States[static_cast<size_t>(Depth)] = Saved_State; }

void At_Statements()
{
    std::uint8_t& state = The_State().Task_States[static_cast<size_t>(Declarations::Depth())];
    if (state == In_Task_Declarations) state = In_Task_Statements;
}

void At_Entry(std::string_view Name, Parameter_Names Parameters)
{
    Entry_Call_State& s = The_State();
    s.Entry_Lists[static_cast<size_t>(Declarations::Depth())][Key_Of(Name, s.Key)].Append(Profile_Of(Name, Parameters));
}

void At_Call(std::string_view Name, Parameter_Names Parameters)
{
    Entry_Call_State& s = The_State();
    const int d = Declarations::Depth();
    // Only calls among the statements of a task body itself: blocks, FOR
    // loops and nested bodies open depths of their own.
    if (s.Task_States[static_cast<size_t>(d)] != In_Task_Statements || d == 0) return;
    const Entries_By_Name& entries = s.Entry_Lists[static_cast<size_t>(d - 1)];
    const auto named = entries.find(Key_Of(Name, s.Key));
    if (named != entries.end() && named->second.Contains(Profile_Of(Name, Parameters)))
        Report_Defect_Here(Defect_Kind::RECURSIVE_ENTRY_CALL);
}

} // namespace Scrutor::Vorn::Recursive_Entry_Call
